/*
 * Checks the Naden fits for water with NaCl and CaCl2, where a field number from 1 to 3 picks the
 * fit and R is the NaCl share of the salt mass. Weight_Naden goes from temperature to total mass%,
 * FPD_Naden goes back, and Molality_Naden converts to molalities. The parts of each salt are left
 * in the global records, which the tests read after the call.
 */
#include <gtest/gtest.h>

#include "globals/numdef.h"
#include "h2o_salt/naden.h"

namespace {

TEST(Naden, IceFieldAtMinusTenDegrees) {
    struct Case {
        double R, W;
    };
    const Case cases[] = {{0.0, 14.1726}, {0.5, 14.0146}, {1.0, 13.9916}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.R);
        EXPECT_NEAR(Weight_Naden(1, 263.15, c.R), c.W, 5e-5);
        EXPECT_NEAR(NaCl.Weight, c.W * c.R, 5e-5);
        EXPECT_NEAR(CaCl2.Weight, c.W * (1 - c.R), 5e-5);
    }
}

TEST(Naden, NegativeSalinityGivesNoMolality) {
    // The fit does not pass through zero at 273.15 K, and Weight_Naden hands out the negative
    // value unchanged. Molality_Naden treats it as no solution and clears both records, which is
    // why they are preset to nonzero values here.
    EXPECT_NEAR(Weight_Naden(1, 273.15, 1.0), -0.401572, 5e-7);
    NaCl.Molality = 3.0;
    CaCl2.Molality = 2.0;
    EXPECT_EQ(Molality_Naden(1, 273.15, 1.0), 0.0);
    EXPECT_EQ(NaCl.Molality, 0.0);
    EXPECT_EQ(CaCl2.Molality, 0.0);
}

TEST(Naden, UnknownFieldGivesZero) {
    EXPECT_EQ(Weight_Naden(0, 263.15, 0.5), 0.0);
    EXPECT_EQ(Weight_Naden(4, 263.15, 0.5), 0.0);
    EXPECT_EQ(FPD_Naden(1, 0.0, 0.0), 0.0);
    // The sum counts: -2 + 1 = -1 mass% is no salinity, although one part is positive.
    EXPECT_EQ(FPD_Naden(1, -2.0, 1.0), 0.0);
}

TEST(Naden, MolalitiesOfBothSalts) {
    const double W = Weight_Naden(1, 263.15, 0.5);
    const double sum = Molality_Naden(1, 263.15, 0.5);
    // At R = 0.5 both salts have the same mass%, so wn serves for both. With W = 14.0146 it is
    // 7.0073, which gives about 1.289 for NaCl and 0.679 for CaCl2.
    const double wn = 0.5 * W;
    EXPECT_NEAR(NaCl.Molality, 1000.0 * wn / ((100.0 - wn) * NaCl.Mole_Weight),
                1e-12);
    EXPECT_NEAR(CaCl2.Molality,
                1000.0 * wn / ((100.0 - wn) * CaCl2.Mole_Weight), 1e-12);
    EXPECT_DOUBLE_EQ(sum, NaCl.Molality + CaCl2.Molality);
}

TEST(Naden, IceFieldDirectionsInvertEachOther) {
    for (double R : {0.0, 0.5, 1.0}) {
        for (double W = 0.5; W <= 25.0; W += 0.5) {
            SCOPED_TRACE(testing::Message() << "R " << R << " W " << W);
            const double T = FPD_Naden(1, W * R, W * (1 - R));
            // Zero is the answer for no result, so this makes sure a temperature was found before
            // it is used.
            EXPECT_GT(T, 0.0);
            EXPECT_LT(T, 273.15);
            EXPECT_NEAR(Weight_Naden(1, T, R), W, 1e-9);
            // the records keep the given mass%
            EXPECT_NEAR(NaCl.Weight, W * R, 1e-9);
            EXPECT_NEAR(CaCl2.Weight, W * (1 - R), 1e-9);
        }
    }
}

TEST(Naden, OtherFieldsSearchNearTheirOwnStart) {
    // field 2 starts around 263.15 K, field 3 around 373.15 K; field 3 is
    // quadratic in T, so a search from elsewhere could find its other root
    struct Case {
        int field;
        double T;
    };
    // Each temperature lies 5 K to one side of its field's start, so the search is tried in both
    // directions.
    const Case cases[] = {{2, 258.15}, {2, 268.15}, {3, 368.15}, {3, 378.15}};
    for (const Case& c : cases) {
        for (double R : {0.2, 0.5, 0.8}) {
            SCOPED_TRACE(testing::Message() << c.field << " " << c.T << " " << R);
            const double W = Weight_Naden(c.field, c.T, R);
            ASSERT_GT(W, 0.0);
            EXPECT_NEAR(FPD_Naden(c.field, W * R, W * (1 - R)), c.T, 1e-7);
        }
    }
}

}  // namespace
