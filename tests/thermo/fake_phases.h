// A stand-in volume-and-fugacity function for the equilibrium solvers: fixed
// molar volumes and one fugacity coefficient per phase, so that every number
// the solvers print follows by hand.
#pragma once

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

#include "globals/console.h"
#include "globals/numdef.h"

struct Fake_Phases {
    double V_liquid = 100.0;  // slots 2, 7, 9
    double V_vapour = 100.0;  // other slots
    double phi_liquid = 1.0;
    double phi_vapour = 1.0;
    int calls = 0;
    double first_y[10] = {0};  // vapour composition at the first vapour call
    bool seen_vapour = false;
    double vapour_y[4][10] = {};  // vapour compositions of the first calls
    int vapour_calls = 0;
};

inline Fake_Phases fake;

inline double Fake_Volume_Fugacity(int, int phase, double* x, double*,
                                   double, double P) {
    ++fake.calls;
    const bool liquid = (phase == 2 || phase == 7 || phase == 9);
    const double phi = liquid ? fake.phi_liquid : fake.phi_vapour;
    if (!liquid && !fake.seen_vapour) {
        fake.seen_vapour = true;
        for (int i = 0; i < 10; ++i) fake.first_y[i] = x[i];
    }
    if (!liquid && fake.vapour_calls < 4) {
        for (int i = 0; i < 10; ++i) fake.vapour_y[fake.vapour_calls][i] = x[i];
        ++fake.vapour_calls;
    }
    for (int i = 0; i < 10; ++i) {
        Gas_Coefficients(i, phase, phi);
        Gas_Fugacities(i, phase, phi * x[i] * P);
    }
    return liquid ? fake.V_liquid : fake.V_vapour;
}

// Console answers for one solver call.
struct Scripted_Input {
    std::istringstream in;
    explicit Scripted_Input(const std::string& answers) : in(answers) {
        Console_Input(&in);
    }
    ~Scripted_Input() { Console_Input(nullptr); }
};

// Runs call with the console answering from answers; returns what it printed.
template <class Call>
std::string Transcript(const std::string& answers, Call call) {
    Scripted_Input script(answers);
    testing::internal::CaptureStdout();
    call();
    return testing::internal::GetCapturedStdout();
}

// A model whose every number is not a number, as a model past its range.
inline double Nan_Volume_Fugacity(int, int phase, double*, double*, double,
                                  double) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int i = 0; i < 10; ++i) {
        Gas_Coefficients(i, phase, nan);
        Gas_Fugacities(i, phase, nan);
    }
    return nan;
}

// A model that has no volume (NaN) but leaves the coefficients 0, so the
// K-factors stay 1 and the zero function is a number.
inline double Nan_Volume_Only(int, int phase, double*, double*, double, double) {
    for (int i = 0; i < 10; ++i) {
        Gas_Coefficients(i, phase, 0.0);
        Gas_Fugacities(i, phase, 0.0);
    }
    return std::numeric_limits<double>::quiet_NaN();
}
