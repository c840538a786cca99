/*
 * Checks a pair of freezing-point functions that take a salt number, 1 for KCl and 2 for CaCl2,
 * and give zero for 0 and 3. One direction turns molality into kelvin; the other solves a
 * quadratic for the molality, so the tests also fix which root comes back.
 */
#include <gtest/gtest.h>

#include "h2o_salt/trevalan.h"

namespace {

TEST(Trevalan, OutsideTheRangeOrAnotherSaltGivesZero) {
    EXPECT_EQ(FPD_Trevalan(1, 0.0), 0.0);
    EXPECT_EQ(FPD_Trevalan(2, -1.0), 0.0);
    EXPECT_EQ(FPD_Trevalan(3, 1.0), 0.0);
    EXPECT_EQ(FPD_Trevalan(0, 1.0), 0.0);
    EXPECT_EQ(Molality_Trevalan(1, 0.0), 0.0);
    EXPECT_EQ(Molality_Trevalan(3, 263.15), 0.0);
    EXPECT_EQ(Molality_Trevalan(0, 263.15), 0.0);
}

TEST(Trevalan, KClRoots) {
    // first root of 0.047678 m^2 - 3.2936 m = 0
    EXPECT_EQ(Molality_Trevalan(1, 273.15), 0.0);
    // a depression beyond about 56.9 K has no real root
    EXPECT_EQ(Molality_Trevalan(1, 273.15 - 57.0), 0.0);
}

TEST(Trevalan, KClDirectionsDifferByTheirQuadraticTerm) {
    // 10 K of depression: 3.2936 m - 0.047678 m^2 = 10.483 - 0.483 = 10 at m = 3.18284. Going back
    // lands 1.01 mK lower, so KCl cannot be held to the 1e-9 used for CaCl2.
    const double m = Molality_Trevalan(1, 263.15);
    EXPECT_NEAR(m, 3.18284, 5e-6);
    EXPECT_NEAR(FPD_Trevalan(1, m), 263.14899, 5e-6);
}

TEST(Trevalan, CaCl2AboveTheMeltingPointGivesTheNegativeRoot) {
    // (4.4362 - sqrt(4.4362^2 - 4 * 1.5929 * 2)) / (-2 * 1.5929)
    EXPECT_NEAR(Molality_Trevalan(2, 275.15), -0.565774, 5e-7);
}

TEST(Trevalan, CaCl2DirectionsInvertEachOther) {
    for (double T = 272.15; T >= 230.0; T -= 3.0) {
        SCOPED_TRACE(T);
        const double m = Molality_Trevalan(2, T);
        EXPECT_GT(m, 0.0);
        EXPECT_NEAR(FPD_Trevalan(2, m), T, 1e-9);
    }
}

}  // namespace
