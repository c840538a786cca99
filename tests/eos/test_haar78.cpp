#include <gtest/gtest.h>

#include <cmath>

#include "eos/haar78.h"
#include "globals/numdef.h"

namespace {

TEST(Haar78Pressure, InputsThatAreNotPositiveGiveZero) {
    const double nan = std::nan("");
    const double states[][2] = {{0.0, 100.0}, {-300.0, 100.0}, {300.0, 0.0},
                                {300.0, -100.0}, {nan, 100.0}, {300.0, nan}};
    for (const auto& s : states) {
        EXPECT_EQ(Pressure_Haar78(s[0], s[1]), 0.0) << s[0] << " " << s[1];
    }
}

TEST(Haar78Pressure, CriticalPoint) {
    // Critical point of ammonia: 405.40 K, 0.235 g/cm3, 11.333 MPa
    // (Haar & Gallagher 1978).
    EXPECT_NEAR(Pressure_Haar78(405.40, NH3.Mole_Weight / 0.235), 11.333, 0.02);
}

TEST(Haar78Pressure, IdealGasLimit) {
    for (double T : {250.0, 405.4, 700.0}) {
        const double V = 1e9;
        EXPECT_NEAR(Pressure_Haar78(T, V) * V / (8.31451 * T), 1.0, 1e-6) << T;
    }
}

TEST(Haar78Pressure, ZeroTemperatureVariableAndHighTemperatureSide) {
    // At 500 / 1.2333498 K the series variable is 0: only x^0 terms remain,
    // still a finite pressure near the critical one at the critical density.
    const double Tx0 = 500.0 / 1.2333498;
    const double P = Pressure_Haar78(Tx0, NH3.Mole_Weight / 0.235);
    EXPECT_TRUE(std::isfinite(P));
    EXPECT_NEAR(P, 11.333, 0.1);
    // Above it x < 0: the isochore keeps rising with temperature.
    EXPECT_GT(Pressure_Haar78(500.0, NH3.Mole_Weight / 0.235), P);
}

TEST(Haar78Pressure, LoopInsideTheTwoPhaseRegionIsReturnedAsIs) {
    EXPECT_LT(Pressure_Haar78(300.0, NH3.Mole_Weight / 0.3), 0.0);
}

}  // namespace
