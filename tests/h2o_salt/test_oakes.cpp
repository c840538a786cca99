#include <gtest/gtest.h>

#include "globals/numdef.h"
#include "h2o_salt/oakes.h"

namespace {

TEST(Oakes90, IceLiquidusAtMinusTenDegrees) {
    struct Case {
        double R, W;
    };
    const Case cases[] = {{0.0, 14.1849}, {0.5, 14.0141}, {1.0, 13.9905}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.R);
        EXPECT_NEAR(Weight_Oakes90(263.15, c.R), c.W, 5e-5);
        EXPECT_NEAR(NaCl.Weight, c.W * c.R, 5e-5);
        EXPECT_NEAR(CaCl2.Weight, c.W * (1 - c.R), 5e-5);
    }
}

TEST(Oakes90, NoIceAboveTheMeltingPoint) {
    for (double T : {273.15, 280.0}) {
        SCOPED_TRACE(T);
        NaCl.Weight = 5.0;
        CaCl2.Weight = 5.0;
        EXPECT_EQ(Weight_Oakes90(T, 0.5), 0.0);
        EXPECT_EQ(NaCl.Weight, 0.0);
        EXPECT_EQ(CaCl2.Weight, 0.0);
    }
    EXPECT_EQ(FPD_Oakes90(0.0, 0.0), 273.15);
    EXPECT_EQ(FPD_Oakes90(-1.0, 0.5), 273.15);
}

TEST(Oakes90, DirectionsInvertEachOther) {
    for (double R : {0.0, 0.5, 1.0}) {
        for (double W = 0.5; W <= 25.0 + 1e-9; W += 0.25) {
            SCOPED_TRACE(testing::Message() << "R " << R << " W " << W);
            const double T = FPD_Oakes90(W * R, W * (1 - R));
            EXPECT_GT(T, 0.0);
            EXPECT_LT(T, 273.15);
            // records keep the given mass%
            EXPECT_NEAR(NaCl.Weight, W * R, 1e-7);
            EXPECT_NEAR(CaCl2.Weight, W * (1 - R), 1e-7);
            EXPECT_NEAR(Weight_Oakes90(T, R), W, 1e-7);
        }
    }
}

TEST(Oakes90, NoPositiveSalinityMeltsAboveZeroDegrees) {
    // Dilute solutions, where the plain secant search used to end on the flat
    // fit above 273.15 K, and two cases it sent far off: 3.3 mass% CaCl2
    // and a 30 mass% NaCl-rich solution.
    struct Case {
        double wn, wc;
    };
    const Case cases[] = {
        {0.0, 1e-4}, {1e-4, 0.0}, {0.0, 0.01}, {0.05, 0.05}, {0.0, 0.3},
        {0.3, 0.0},  {0.5, 0.5},  {0.0, 1.0},  {1.0, 0.0},   {1.2, 0.6},
        {0.0, 3.3},  {27.0, 3.0}, {30.0, 0.0}, {0.0, 30.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wn << " " << c.wc);
        const double T = FPD_Oakes90(c.wn, c.wc);
        EXPECT_LE(T, 273.15);
        if (T > 0) {
            const double W = c.wn + c.wc;
            EXPECT_NEAR(Weight_Oakes90(T, c.wn / W), W, 1e-6 * W + 1e-3);
        }
    }
    // the fit starts at 0.000793 mass% just below 273.15 K, so a more dilute
    // solution melts at 273.15 K
    EXPECT_NEAR(FPD_Oakes90(0.0, 1e-4), 273.15, 1e-6);
    // 1 mass% CaCl2: 273.15 K minus about 0.43 K
    EXPECT_NEAR(FPD_Oakes90(0.0, 1.0), 272.72, 0.03);
}

TEST(Oakes90, SalinityBeyondTheFitHasNoMeltingTemperature) {
    // NaCl alone: the fit peaks near 26.5 mass% around 245 K
    EXPECT_EQ(FPD_Oakes90(30.0, 0.0), 0.0);
}

TEST(Oakes90, NoSolutionDoesNotReportAnEarlierCall) {
    ASSERT_GT(Molality_Oakes90(263.15, 0.5), 0.0);
    ASSERT_GT(NaCl.Molality, 0.0);
    for (double T : {273.15, 280.0}) {
        SCOPED_TRACE(T);
        EXPECT_EQ(Molality_Oakes90(T, 0.5), 0.0);
        EXPECT_EQ(NaCl.Molality, 0.0);
        EXPECT_EQ(CaCl2.Molality, 0.0);
        EXPECT_EQ(NaCl.Weight, 0.0);
        EXPECT_EQ(CaCl2.Weight, 0.0);
    }
}

TEST(Oakes90, MolalitiesOfBothSalts) {
    const double W = 14.0141;  // the fit at 263.15 K, R = 0.5
    const double sum = Molality_Oakes90(263.15, 0.5);
    const double w = 0.5 * W;
    EXPECT_NEAR(NaCl.Molality, 1000.0 * w / ((100.0 - w) * NaCl.Mole_Weight),
                2e-5);
    EXPECT_NEAR(CaCl2.Molality, 1000.0 * w / ((100.0 - w) * CaCl2.Mole_Weight),
                2e-5);
    EXPECT_DOUBLE_EQ(sum, NaCl.Molality + CaCl2.Molality);

    // a salt without share
    const double only = Molality_Oakes90(263.15, 1.0);
    EXPECT_EQ(CaCl2.Molality, 0.0);
    EXPECT_EQ(only, NaCl.Molality);
}

}  // namespace
