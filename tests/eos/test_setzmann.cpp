#include <gtest/gtest.h>

#include <cmath>

#include "eos/setzmann.h"
#include "globals/numdef.h"
#include "helmholtz_checks.h"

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
    helmholtz_checks::Expect_Zero_Pressure_Outside_Domain(Pressure_Setzmann);
}

TEST(SetzmannResidual, GuardsAndUnknownSelectors) {
    helmholtz_checks::Expect_Residual_Guards(setzmann_src::AResidual_Setzmann, 1.0, 1.0);
}

// First derivatives against central differences of phi_r, second derivatives
// against central differences of the first ones.
TEST(SetzmannResidual, DerivativesMatchFiniteDifferences) {
    const helmholtz_checks::State states[] = {
        {0.635, 0.986},  // 300 K, 100 cm3/mol
        {1.27, 2.47},    // liquid, 150 K and 40 cm3/mol
        {1.0, 1.0},      // critical point
        {1.11, 1.05},    // where terms 38 to 40 nearly cancel
        {0.476, 0.049},  // dilute gas
    };
    helmholtz_checks::Expect_Derivatives_Match_Finite_Differences(
        setzmann_src::AResidual_Setzmann, states);
}

}  // namespace
