#include <gtest/gtest.h>

#include <cmath>

#include "eos/friend.h"
#include "helmholtz_checks.h"

// The residual function is private to the model's source; compile it here
// once more, in a namespace of its own, to reach it.
namespace friend_src {
#include "eos/friend.cpp"
}

namespace {

const double Vc = 145.5604075691412;  // cm3/mol

TEST(FriendPressure, KnownStates) {
    struct Case {
        double T, V, P, tol;
    };
    const Case cases[] = {
        {305.33, Vc, 4.87180, 5e-6},  // critical point
        {350.0, 1000.0, 2.55212, 5e-6},
        {400.0, 200.0, 11.4524, 5e-5},
        {300.0, 60.0, 73.8748, 5e-5},  // compressed liquid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.T);
        EXPECT_NEAR(Pressure_Friend(c.T, c.V), c.P, c.tol);
    }
    EXPECT_NEAR(8.31451 * 350.0 / 1000.0, 2.91008, 5e-6);
}

TEST(FriendPressure, NonPositiveOrNanInputsGiveZero) {
    helmholtz_checks::Expect_Zero_Pressure_Outside_Domain(Pressure_Friend);
}

TEST(FriendResidual, GuardsAndUnknownSelectors) {
    helmholtz_checks::Expect_Residual_Guards(friend_src::AResidual_Friend, 1.0, 1.0);
}

// First derivatives against central differences of phi_r, second derivatives
// against central differences of the first ones. Term 4 has a negative tau
// exponent and terms 1, 7 and 10 a zero one: they must come out right too.
TEST(FriendResidual, DerivativesMatchFiniteDifferences) {
    const helmholtz_checks::State states[] = {
        {1.0, 1.0},      // critical point
        {0.872, 0.146},  // 350 K, 1000 cm3/mol
        {0.763, 0.728},  // 400 K, 200 cm3/mol
        {1.018, 2.426},  // compressed liquid, 300 K and 60 cm3/mol
    };
    helmholtz_checks::Expect_Derivatives_Match_Finite_Differences(
        friend_src::AResidual_Friend, states);
}

}  // namespace
