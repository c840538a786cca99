#include <gtest/gtest.h>

#include "globals/numdef.h"
#include "zozu/convert.h"
#include "zozu/zozu.h"

// Mean molar mass by hand from the element weights:
// 0.9 H2O (18.01528) + 0.1 CO2 (44.0098) + Na 0.01, K 0.02, Ca 0.03,
// Mg 0.04, Fe 0.05, Cl 0.06 = 28.72054768 g/mol. The ion order is the
// sodium .. iron, chlorine order of the six entries, not the ion codes.
TEST(Conversions, MeanMolarMassCountsGasesAndSixIons) {
    double ygas[10] = {0.9, 0.1, 0, 0, 0, 0, 0, 0, 0, 0};
    double yion[10] = {0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0, 0, 0, 0};
    EXPECT_NEAR(Converted_Density(20.0, ygas, yion), 1.436027384, 1e-12);
    EXPECT_NEAR(Converted_MolarVolume(1.25, ygas, yion), 22.976438144, 1e-10);
}

TEST(Conversions, NothingIsNormalised) {
    // Fractions summing to 2 give twice the molar mass of the gas.
    double ygas[10] = {0, 1.0, 1.0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_NEAR(Converted_Density(1.0, ygas, empty), 44.0098 + 16.04276, 1e-9);
}

TEST(Conversions, NonPositiveInputGivesZero) {
    double ygas[10] = {0, 1.0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (double x : {0.0, -1.0, -1e-300}) {
        EXPECT_EQ(Converted_Density(x, ygas, empty), 0.0) << x;
        EXPECT_EQ(Converted_MolarVolume(x, ygas, empty), 0.0) << x;
    }
}

TEST(Conversions, MolefractionsCopiesOneSlotOfTheTenGases) {
    Gas* gases[10] = {&H2O, &CO2, &CH4, &N2, &C2H6, &H2S, &NH3, &H2, &O2, &CO};
    for (int i = 0; i < 10; i++) {
        gases[i]->Molefraction[7] = 0.01 * (i + 1);
        gases[i]->Molefraction[8] = 0.5;
    }
    Molefractions(7);
    for (int i = 0; i < 10; i++) EXPECT_EQ(zozu::moles[i], 0.01 * (i + 1)) << i;
    Molefractions(8);
    for (int i = 0; i < 10; i++) EXPECT_EQ(zozu::moles[i], 0.5) << i;
}
