#include <gtest/gtest.h>

#include "h2o_salt/potter.h"

namespace {

TEST(Potter, OutsideTheRangeGivesZero) {
    EXPECT_EQ(FPD_Potter(0.0), 0.0);
    EXPECT_EQ(FPD_Potter(-1.0), 0.0);
    EXPECT_EQ(Molality_Potter(0.0), 0.0);
    EXPECT_EQ(Molality_Potter(-5.0), 0.0);
    EXPECT_EQ(Molality_Potter(273.15), 0.0);
}

TEST(Potter, AboveTheMeltingPointOfIceTheMolalityIsNegative) {
    EXPECT_LT(Molality_Potter(275.15), 0.0);
}

TEST(Potter, OneMolalNaClMeltsNearTheMeasuredTemperature) {
    // 273.15 - (3.2925 + 0.07249 + 0.013185)
    EXPECT_NEAR(FPD_Potter(1.0), 269.771825, 5e-7);
    // measured depression of 1 mol/kg NaCl: about 3.37 K
    EXPECT_NEAR(FPD_Potter(1.0), 273.15 - 3.37, 0.02);
}

TEST(Potter, TheTwoDirectionsAgree) {
    // Two independent fits: they agree within 0.015 K from 0.5 to 5 mol/kg
    // (the largest gap, 0.014 K, near 4.5 mol/kg).
    for (double m = 0.5; m <= 5.0 + 1e-9; m += 0.25) {
        SCOPED_TRACE(m);
        const double T = FPD_Potter(m);
        EXPECT_NEAR(FPD_Potter(Molality_Potter(T)), T, 0.015);
        EXPECT_NEAR(Molality_Potter(T), m, 0.004);
    }
}

}  // namespace
