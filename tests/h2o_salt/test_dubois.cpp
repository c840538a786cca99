/*
 * Checks the freezing point of water with NaCl and MgCl2 in both directions: temperature from
 * molalities, and salinity from temperature. The inverse functions return a total and leave each
 * salt's part in the global NaCl and MgCl2 records, so every call overwrites what the last one
 * left.
 */
#include <gtest/gtest.h>

#include "globals/numdef.h"
#include "h2o_salt/dubois.h"

namespace {

// Alone, 1 mol/kg lowers the freezing point by 3.3016 K (NaCl) or 6.1373 K (MgCl2). Together they
// lower it by 11.6324 K, more than the sum of 9.4389 K, so the last case also covers how the
// effects combine.
TEST(Dubois, FreezingPointCheckValues) {
    struct Case {
        double mN, mM, T;
    };
    const Case cases[] = {
        {0.0, 0.0, 273.15},
        {1.0, 0.0, 269.8484},
        {0.0, 1.0, 267.0127},
        {1.0, 1.0, 261.5176},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mN << " " << c.mM);
        EXPECT_NEAR(FPD_Dubois(c.mN, c.mM), c.T, 1e-9);
    }
}

TEST(Dubois, DirectionsInvertEachOther) {
    for (double X : {0.0, 0.5, 1.0}) {
        for (double T = 272.65; T >= 252.0; T -= 1.5) {
            SCOPED_TRACE(testing::Message() << "X " << X << " T " << T);
            // Has to come before the FPD_Dubois check, which reads the molalities this call
            // stores.
            const double sum = Molality_Dubois(T, X);
            EXPECT_GT(sum, 0.0);
            EXPECT_NEAR(FPD_Dubois(NaCl.Molality, MgCl2.Molality), T, 1e-8);
            EXPECT_DOUBLE_EQ(sum, NaCl.Molality + MgCl2.Molality);
            const double W = Weight_Dubois(T, X);
            EXPECT_NEAR(NaCl.Weight, W * X, 1e-9);
            EXPECT_NEAR(MgCl2.Weight, W * (1 - X), 1e-9);
        }
    }
}

TEST(Dubois, SalinityIsLimitedToZeroToHundred) {
    // above 273.15 K no positive salinity melts: the search gives up
    EXPECT_EQ(Weight_Dubois(275.15, 0.5), 0.0);
    // Zero kelvin gives 0, not the upper limit of 100 that a very low temperature reaches.
    EXPECT_EQ(Weight_Dubois(0.0, 0.5), 0.0);
    // below about 241 K at an even split the search ends beyond 100 mass%
    EXPECT_EQ(Weight_Dubois(240.65, 0.5), 100.0);
}

TEST(Dubois, NoSolutionDoesNotReportAnEarlierCall) {
    // Fills both records first, so the zeros checked below must come from the failed call.
    ASSERT_GT(Molality_Dubois(263.15, 0.5), 0.0);
    EXPECT_EQ(Molality_Dubois(275.15, 0.5), 0.0);
    EXPECT_EQ(NaCl.Molality, 0.0);
    EXPECT_EQ(MgCl2.Molality, 0.0);

    // 100 mass% is no solution either
    ASSERT_GT(Molality_Dubois(263.15, 0.5), 0.0);
    EXPECT_EQ(Molality_Dubois(240.65, 0.5), 0.0);
    EXPECT_EQ(NaCl.Molality, 0.0);
    EXPECT_EQ(MgCl2.Molality, 0.0);
}

TEST(Dubois, ASaltWithoutShareHasNoMolality) {
    ASSERT_GT(Molality_Dubois(263.15, 0.5), 0.0);
    const double sum = Molality_Dubois(263.15, 1.0);
    EXPECT_EQ(MgCl2.Molality, 0.0);
    EXPECT_GT(NaCl.Molality, 0.0);
    EXPECT_EQ(sum, NaCl.Molality);
}

}  // namespace
