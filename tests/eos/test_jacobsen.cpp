#include <gtest/gtest.h>

#include <cmath>

#include "eos/jacobsen.h"

// The residual function is private to the model's source; compile it here
// once more, in a namespace of its own, to reach it.
namespace jacobsen_src {
#include "eos/jacobsen.cpp"
}

namespace {

const double Vc = 89.46944618412812;  // cm3/mol

TEST(JacobsenPressure, KnownStates) {
    struct Case {
        double T, V, P, tol;
    };
    const Case cases[] = {
        {126.193, Vc, 3.39780, 5e-6},  // critical point: term 50 vanishes there
        {300.0, 1000.0, 2.48638, 5e-6},
        // the sign of term 50 shows here: +0.0503 would give 14.1970
        {200.0, 100.0, 14.0455, 5e-5},
        {100.0, 40.0, 2.73078, 5e-6},  // liquid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.T);
        EXPECT_NEAR(Pressure_Jacobsen(c.T, c.V), c.P, c.tol);
    }
    // ideal gas with the equation's own gas constant 8.31434
    EXPECT_NEAR(8.31434 * 300.0 / 1000.0, 2.49430, 5e-6);
}

TEST(JacobsenPressure, AgreesWithTheModernNitrogenEquation) {
    // within 0.1% of Span et al. (2000) in the gas and supercritical fluid
    struct Case {
        double T, V, P;
    };
    const Case cases[] = {{150.0, 100.0, 6.8631}, {200.0, 100.0, 14.0451},
                          {250.0, 100.0, 21.1007}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.T);
        EXPECT_NEAR(Pressure_Jacobsen(c.T, c.V), c.P, 1e-3 * c.P);
    }
}

TEST(JacobsenPressure, NonPositiveOrNanInputsGiveZero) {
    EXPECT_EQ(Pressure_Jacobsen(0.0, 100.0), 0.0);
    EXPECT_EQ(Pressure_Jacobsen(-5.0, 100.0), 0.0);
    EXPECT_EQ(Pressure_Jacobsen(300.0, 0.0), 0.0);
    EXPECT_EQ(Pressure_Jacobsen(300.0, -100.0), 0.0);
    EXPECT_EQ(Pressure_Jacobsen(std::nan(""), 100.0), 0.0);
    EXPECT_EQ(Pressure_Jacobsen(300.0, std::nan("")), 0.0);
}

TEST(JacobsenResidual, GuardsAndUnknownSelectors) {
    EXPECT_EQ(jacobsen_src::Real_Jacobsen(6, 1.0, 1.0), 0.0);
    EXPECT_EQ(jacobsen_src::Real_Jacobsen(-1, 1.0, 1.0), 0.0);
    for (int der = 0; der <= 5; ++der) {
        EXPECT_EQ(jacobsen_src::Real_Jacobsen(der, 0.0, 1.0), 0.0) << der;
        EXPECT_EQ(jacobsen_src::Real_Jacobsen(der, 1.0, 0.0), 0.0) << der;
        EXPECT_EQ(jacobsen_src::Real_Jacobsen(der, -1.0, 1.0), 0.0) << der;
        EXPECT_EQ(jacobsen_src::Real_Jacobsen(der, std::nan(""), 1.0), 0.0) << der;
    }
}

// First derivatives against central differences of phi_r, second derivatives
// against central differences of the first ones.
TEST(JacobsenResidual, DerivativesMatchFiniteDifferences) {
    auto f = [](int w, double t, double d) { return jacobsen_src::Real_Jacobsen(w, t, d); };
    struct State {
        double tau, delta;
    };
    const State states[] = {
        {1.0, 1.0},      // critical point
        {0.421, 0.089},  // 300 K, 1000 cm3/mol
        {0.631, 0.895},  // 200 K, 100 cm3/mol
        {1.262, 2.237},  // liquid, 100 K and 40 cm3/mol
    };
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

}  // namespace
