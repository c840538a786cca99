#include <gtest/gtest.h>

#include <cmath>

#include "eos/setzmann.h"
#include "globals/numdef.h"

// The residual function is private to the model's source; compile it here
// once more, in a namespace of its own, to reach it.
namespace setzmann_src {
#include "eos/setzmann.cpp"
}

namespace {

const double R = 8.31451;
double Vc() { return (1000.0 * CH4.Mole_Weight) * 0.006147792942333702; }

TEST(SetzmannPressure, KnownStates) {
    EXPECT_NEAR(Vc(), 98.6276, 5e-5);
    struct Case {
        double T, V, P, tol;
    };
    const Case cases[] = {
        {190.564, Vc(), 4.59921, 5e-6},  // critical point
        {195.0, 100.0, 5.23913, 5e-6},   // near it: Gaussian terms 38 to 40 matter
        {192.0, 95.0, 4.81470, 5e-6},
        {300.0, 100.0, 20.7554, 5e-5},
        {150.0, 40.0, 30.5142, 5e-5},    // liquid
        {400.0, 2000.0, 1.65075, 5e-6},  // near the ideal gas
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.T);
        EXPECT_NEAR(Pressure_Setzmann(c.T, c.V), c.P, c.tol);
    }
    EXPECT_NEAR(R * 400.0 / 2000.0, 1.66290, 5e-6);
}

TEST(SetzmannPressure, NonPositiveOrNanInputsGiveZero) {
    EXPECT_EQ(Pressure_Setzmann(0.0, 100.0), 0.0);
    EXPECT_EQ(Pressure_Setzmann(-5.0, 100.0), 0.0);
    EXPECT_EQ(Pressure_Setzmann(300.0, 0.0), 0.0);
    EXPECT_EQ(Pressure_Setzmann(300.0, -100.0), 0.0);
    EXPECT_EQ(Pressure_Setzmann(std::nan(""), 100.0), 0.0);
    EXPECT_EQ(Pressure_Setzmann(300.0, std::nan("")), 0.0);
}

TEST(SetzmannResidual, GuardsAndUnknownSelectors) {
    EXPECT_EQ(setzmann_src::AResidual_Setzmann(6, 1.0, 1.0), 0.0);
    EXPECT_EQ(setzmann_src::AResidual_Setzmann(-1, 1.0, 1.0), 0.0);
    for (int what = 0; what <= 5; ++what) {
        EXPECT_EQ(setzmann_src::AResidual_Setzmann(what, 0.0, 1.0), 0.0) << what;
        EXPECT_EQ(setzmann_src::AResidual_Setzmann(what, 1.0, 0.0), 0.0) << what;
        EXPECT_EQ(setzmann_src::AResidual_Setzmann(what, 1.0, -2.0), 0.0) << what;
        EXPECT_EQ(setzmann_src::AResidual_Setzmann(what, 1.0, std::nan("")), 0.0) << what;
    }
}

// First derivatives against central differences of phi_r, second derivatives
// against central differences of the first ones.
TEST(SetzmannResidual, DerivativesMatchFiniteDifferences) {
    auto f = [](int w, double t, double d) {
        return setzmann_src::AResidual_Setzmann(w, t, d);
    };
    struct State {
        double tau, delta;
    };
    const State states[] = {
        {0.635, 0.986},  // 300 K, 100 cm3/mol
        {1.27, 2.47},    // liquid, 150 K and 40 cm3/mol
        {1.0, 1.0},      // critical point
        {1.11, 1.05},    // where terms 38 to 40 nearly cancel
        {0.476, 0.049},  // dilute gas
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
