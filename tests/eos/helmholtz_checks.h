// Checks shared by the tests of the reference equations written in the
// residual reduced Helmholtz energy phi_r(tau, delta).
#pragma once

#include <gtest/gtest.h>

#include <cmath>

// A model's source, compiled once more inside a test's namespace, finds the
// shared declarations here at global scope.
#include "eos/helmholtz.h"

namespace helmholtz_checks {

using ResidualFn = double (*)(int what, double tau, double delta);
using PressureFn = double (*)(double TK, double Vcm);

struct State {
    double tau, delta;
};

// The pressure is 0 for a temperature or molar volume that is zero,
// negative or not a number.
inline void Expect_Zero_Pressure_Outside_Domain(PressureFn P) {
    const double nan = std::nan("");
    EXPECT_EQ(P(0.0, 100.0), 0.0);
    EXPECT_EQ(P(-5.0, 100.0), 0.0);
    EXPECT_EQ(P(300.0, 0.0), 0.0);
    EXPECT_EQ(P(300.0, -100.0), 0.0);
    EXPECT_EQ(P(nan, 100.0), 0.0);
    EXPECT_EQ(P(300.0, nan), 0.0);
}

// Selectors outside 0 to 5 give 0 at the sound state (tau, delta); every
// selector gives 0 where tau or delta is zero, negative or not a number.
inline void Expect_Residual_Guards(ResidualFn f, double tau, double delta) {
    EXPECT_EQ(f(6, tau, delta), 0.0);
    EXPECT_EQ(f(-1, tau, delta), 0.0);
    for (double bad : {0.0, -1.0, -2.0, std::nan("")}) {
        for (int what = 0; what <= 5; ++what) {
            EXPECT_EQ(f(what, bad, delta), 0.0) << "tau " << bad << " what " << what;
            EXPECT_EQ(f(what, tau, bad), 0.0) << "delta " << bad << " what " << what;
        }
    }
}

// First derivatives against central differences of phi_r, second derivatives
// against central differences of the first ones (both mixed ones), step 1e-6,
// relative tolerance 1e-6.
template <int N>
void Expect_Derivatives_Match_Finite_Differences(ResidualFn f, const State (&states)[N]) {
    const double h = 1e-6;
    for (const State& s : states) {
        SCOPED_TRACE(testing::Message() << "tau " << s.tau << " delta " << s.delta);
        const double t = s.tau, d = s.delta;
        auto near = [](double a, double fd) { EXPECT_NEAR(a, fd, 1e-6 * (1 + std::fabs(a))); };
        near(f(1, t, d), (f(0, t + h, d) - f(0, t - h, d)) / (2 * h));
        near(f(3, t, d), (f(0, t, d + h) - f(0, t, d - h)) / (2 * h));
        near(f(2, t, d), (f(1, t + h, d) - f(1, t - h, d)) / (2 * h));
        near(f(4, t, d), (f(3, t, d + h) - f(3, t, d - h)) / (2 * h));
        near(f(5, t, d), (f(3, t + h, d) - f(3, t - h, d)) / (2 * h));
        near(f(5, t, d), (f(1, t, d + h) - f(1, t, d - h)) / (2 * h));
    }
}

}  // namespace helmholtz_checks
