#include <gtest/gtest.h>

#include <cmath>

#include "eos/jacobsen.h"
#include "helmholtz_checks.h"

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
    helmholtz_checks::Expect_Zero_Pressure_Outside_Domain(Pressure_Jacobsen);
}

TEST(JacobsenResidual, GuardsAndUnknownSelectors) {
    helmholtz_checks::Expect_Residual_Guards(jacobsen_src::Real_Jacobsen, 1.0, 1.0);
}

// First derivatives against central differences of phi_r, second derivatives
// against central differences of the first ones.
TEST(JacobsenResidual, DerivativesMatchFiniteDifferences) {
    const helmholtz_checks::State states[] = {
        {1.0, 1.0},      // critical point
        {0.421, 0.089},  // 300 K, 1000 cm3/mol
        {0.631, 0.895},  // 200 K, 100 cm3/mol
        {1.262, 2.237},  // liquid, 100 K and 40 cm3/mol
    };
    helmholtz_checks::Expect_Derivatives_Match_Finite_Differences(
        jacobsen_src::Real_Jacobsen, states);
}

}  // namespace
