/*
 * Checks two freezing-point models in both directions, one for NaCl alone and one for NaCl and KCl
 * together. The forward functions take mass% and return kelvin; the inverse ones return mass% or
 * molality. The Hall87 inverses also leave each salt's part in the shared globals NaCl and KCl, so
 * the tests read those fields right after the call, before another one overwrites them.
 */
#include <gtest/gtest.h>

#include "globals/numdef.h"
#include "h2o_salt/virginia.h"

namespace {

// Mass% to mol/kg of water: 100 g of solution hold W g of salt and 100 - W g of water. 10 mass%
// with M = 58.44 gives 10000 / (90 * 58.44) = 1.901. W must stay below 100.
double Molal(double W, double M) { return 1000.0 * W / ((100.0 - W) * M); }

TEST(Bodnar93, OutsideTheRange) {
    EXPECT_EQ(FPD_Bodnar93(0.0), 273.15);
    EXPECT_EQ(FPD_Bodnar93(-3.0), 273.15);
    EXPECT_EQ(Molality_Bodnar93(273.15), 0.0);  // strictly below only
    EXPECT_EQ(Molality_Bodnar93(280.0), 0.0);
    EXPECT_EQ(Molality_Bodnar93(-10.0), 0.0);  // mass% far above 100
}

TEST(Bodnar93, MinusTwentyOneDegrees) {
    // theta = 21: 37.38 - 19.4922 + 5.158377 = 23.046177 mass%
    EXPECT_NEAR(Molality_Bodnar93(252.15),
                Molal(23.046177, NaCl.Mole_Weight), 1e-11);
    EXPECT_NEAR(FPD_Bodnar93(23.046177), 252.15, 1e-9);
}

TEST(Bodnar93, MassPercentWhereTheReducedCubicLosesItsConstantTerm) {
    // At this mass% the reduced cubic is y (y^2 + a) = 0: the real root is
    // theta = 0.0442 / 0.000557 / 3 = 26.45122681 K.
    const double W = 26.46631767577847;
    EXPECT_NEAR(FPD_Bodnar93(W), 273.15 - 26.45122681029324, 1e-9);
    // and the result joins its neighbours smoothly
    EXPECT_NEAR(FPD_Bodnar93(W - 1e-6), FPD_Bodnar93(W), 1e-5);
    // The slope here is 1 / (1.78 - 0.0884 * 26.451 + 0.001671 * 26.451^2), about 1.64 K per
    // mass%, so a step of 1e-6 moves the result by only 1.6e-6 K; a jump between solution branches
    // would exceed 1e-5.
    EXPECT_NEAR(FPD_Bodnar93(W + 1e-6), FPD_Bodnar93(W), 1e-5);
}

TEST(Bodnar93, DirectionsInvertEachOther) {
    for (double W = 0.5; W <= 26.0; W += 0.5) {
        SCOPED_TRACE(W);
        const double T = FPD_Bodnar93(W);
        EXPECT_LT(T, 273.15);
        // The tolerance is relative because the molality runs from about 0.086 at 0.5 mass% to 6.0
        // at 26 mass%.
        EXPECT_NEAR(Molality_Bodnar93(T), Molal(W, NaCl.Mole_Weight),
                    1e-9 * Molal(W, NaCl.Mole_Weight));
    }
}

TEST(Hall87, CheckValues) {
    EXPECT_EQ(FPD_Hall87(0.0, 0.0), 273.15);
    EXPECT_EQ(FPD_Hall87(-1.0, 0.5), 273.15);
    EXPECT_NEAR(FPD_Hall87(10.0, 0.0), 266.53177, 5e-6);
    EXPECT_NEAR(Weight_Hall87(266.53177, 1.0), 10.0, 2e-5);
}

TEST(Hall87, ShareOutsideZeroToOneGivesZeroAndClearsTheWeights) {
    for (double X : {1.2, -0.1}) {
        SCOPED_TRACE(X);
        // Nonzero values first, so that the zeros below can only have been written by the call.
        NaCl.Weight = 5.0;
        KCl.Weight = 5.0;
        EXPECT_EQ(Weight_Hall87(263.15, X), 0.0);
        EXPECT_EQ(NaCl.Weight, 0.0);
        EXPECT_EQ(KCl.Weight, 0.0);
    }
    EXPECT_EQ(Weight_Hall87(0.0, 0.5), 0.0);
}

TEST(Hall87, AtTheMeltingPointOfIceTheSalinityIsZero) {
    for (double X : {0.0, 0.5, 1.0}) {
        SCOPED_TRACE(X);
        EXPECT_EQ(Weight_Hall87(273.15, X), 0.0);
    }
}

TEST(Hall87, DirectionsInvertEachOtherAndSplitTheSalt) {
    for (double X : {0.0, 0.5, 1.0}) {
        for (double W = 0.5; W <= 25.0; W += 0.5) {
            SCOPED_TRACE(testing::Message() << "X " << X << " W " << W);
            // X is the NaCl share of the total salt W: X = 1 is all NaCl, X = 0 all KCl.
            const double T = FPD_Hall87(W * X, W * (1 - X));
            EXPECT_NEAR(Weight_Hall87(T, X), W, 1e-9);
            EXPECT_NEAR(NaCl.Weight, W * X, 1e-9);
            EXPECT_NEAR(KCl.Weight, W * (1 - X), 1e-9);
        }
    }
}

TEST(Hall87, MolalitiesOfBothSalts) {
    const double T = FPD_Hall87(6.0, 4.0);
    const double sum = Molality_Hall87(T, 0.6);
    EXPECT_NEAR(NaCl.Molality, Molal(6.0, NaCl.Mole_Weight), 1e-9);
    EXPECT_NEAR(KCl.Molality, Molal(4.0, KCl.Mole_Weight), 1e-9);
    EXPECT_DOUBLE_EQ(sum, NaCl.Molality + KCl.Molality);
}

TEST(Hall87, NoSolutionDoesNotReportAnEarlierCall) {
    ASSERT_GT(Molality_Hall87(263.15, 0.5), 0.0);
    // above 273.15 K the cubic's root is negative
    EXPECT_EQ(Molality_Hall87(275.15, 0.5), 0.0);
    EXPECT_EQ(NaCl.Molality, 0.0);
    EXPECT_EQ(KCl.Molality, 0.0);

    // Fills the molalities again, since the call before cleared them; without this the next zeros
    // would prove nothing.
    ASSERT_GT(Molality_Hall87(263.15, 0.5), 0.0);
    EXPECT_EQ(Molality_Hall87(263.15, 1.2), 0.0);
    EXPECT_EQ(NaCl.Molality, 0.0);
    EXPECT_EQ(KCl.Molality, 0.0);
}

TEST(Hall87, ASaltWithoutShareHasNoMolality) {
    ASSERT_GT(Molality_Hall87(263.15, 0.5), 0.0);
    ASSERT_GT(KCl.Molality, 0.0);
    const double sum = Molality_Hall87(263.15, 1.0);
    EXPECT_EQ(KCl.Molality, 0.0);
    EXPECT_GT(NaCl.Molality, 0.0);
    EXPECT_EQ(sum, NaCl.Molality);
}

}  // namespace
