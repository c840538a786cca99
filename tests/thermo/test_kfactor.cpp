// Start estimates and updates of the K-factors, and the phase density.
#include "thermo/kfactor.h"

#include <gtest/gtest.h>

#include "globals/numdef.h"

namespace {

Gas* const gases[10] = {&H2O, &CO2, &CH4, &N2, &C2H6,
                        &H2S, &NH3, &H2,  &O2, &CO};

void Scramble() {
    for (double& k : Kgas) k = -7.0;
}

TEST(KRaoult, NonPositiveTemperature) {
    double w[10] = {0.5, 0.5};
    Scramble();
    EXPECT_EQ(K_Raoult(0, 0.0, w), 0.0);
    for (double k : Kgas) EXPECT_EQ(k, 1.0);
}

// At 111.667 K methane boils at 0.101324 MPa; water, CO2, H2S and NH3 lie
// below their triple points and have no vapour pressure.
TEST(KRaoult, BubbleFormSumsOnlyGasesWithAVapourPressure) {
    double w[10] = {0.5, 0, 0.5};
    Scramble();
    const double P = K_Raoult(0, 111.667, w);
    EXPECT_NEAR(P, 0.5 * 0.101324, 5e-7);
    EXPECT_DOUBLE_EQ(Kgas[2], 2.0);
    for (int i : {0, 1, 5, 6}) EXPECT_EQ(Kgas[i], 1.0) << i;
}

TEST(KRaoult, DewForm) {
    double w[10] = {0, 1.0};
    EXPECT_NEAR(K_Raoult(1, 273.15, w), 3.48504, 5e-6);
    EXPECT_DOUBLE_EQ(Kgas[1], 1.0);
    // Below 13.8 K no gas has a vapour pressure.
    Scramble();
    EXPECT_EQ(K_Raoult(1, 10.0, w), 0.0);
    for (double k : Kgas) EXPECT_EQ(k, 1.0);
    // The fractions are not divided by their sum.
    double w2[10] = {0, 2.0};
    EXPECT_NEAR(K_Raoult(1, 273.15, w2), 3.48504 / 2.0, 5e-6);
}

TEST(KWilson, CriticalTemperatureGivesPcOverP) {
    // Whatever a saturation curve stored, the table's constants count.
    CO2.Tcrit = 304.136;
    CO2.Pcrit = 7.3773;
    Scramble();
    K_Wilson(304.2, 5.0);  // the table's Tc of CO2: 304.2 K, Pc 7.38 MPa
    EXPECT_NEAR(Kgas[1], 7.38 / 5.0, 1e-14);
    EXPECT_GT(Kgas[2], 4.6 / 5.0);    // CH4 above its Tc
    EXPECT_LT(Kgas[0], 22.05 / 5.0);  // H2O below its Tc
}

TEST(KWilson, InvalidStateAndUnderflow) {
    Scramble();
    K_Wilson(300.0, 0.0);
    for (double k : Kgas) EXPECT_EQ(k, 1.0);
    Scramble();
    K_Wilson(-1.0, 1.0);
    for (double k : Kgas) EXPECT_EQ(k, 1.0);
    // At 1 K the water exponent is about -4670: exp underflows to 0.
    K_Wilson(1.0, 1.0);
    EXPECT_EQ(Kgas[0], 1.0);
    EXPECT_GT(Kgas[7], 0.0);
}

TEST(NewKfactors, RatioOfCoefficients) {
    for (Gas* g : gases) {
        g->Coefficient[2] = 0.5;
        g->Coefficient[1] = 0.25;
    }
    CO2.Coefficient[1] = 0.0;  // phase-Y coefficient 0
    CH4.Coefficient[2] = 0.0;  // phase-X coefficient 0
    N2.Coefficient[1] = -0.5;  // divided like any other
    NaCl.Coefficient[2] = 3.0;
    NaCl.Coefficient[1] = 1.5;
    for (double& k : Ksalt) k = -7.0;
    New_Kfactors(2, 1);
    EXPECT_EQ(Kgas[0], 2.0);
    EXPECT_EQ(Kgas[1], 1.0);
    EXPECT_EQ(Kgas[2], 0.0);
    EXPECT_EQ(Kgas[3], -1.0);
    EXPECT_EQ(Ksalt[0], 2.0);
    for (int j = 1; j < 5; ++j) EXPECT_EQ(Ksalt[j], 1.0);  // never written
}

TEST(PhaseDensity, FractionsTakenAsTheyAre) {
    double pure[10] = {0, 1.0};
    double twice[10] = {0, 2.0};
    double salt[5] = {0.5};
    EXPECT_DOUBLE_EQ(Phase_Density(pure, empty, 40.0), CO2.Mole_Weight / 40.0);
    EXPECT_DOUBLE_EQ(Phase_Density(twice, empty, 40.0),
                     2.0 * CO2.Mole_Weight / 40.0);
    EXPECT_DOUBLE_EQ(Phase_Density(pure, salt, 40.0),
                     (CO2.Mole_Weight + 0.5 * NaCl.Mole_Weight) / 40.0);
    EXPECT_EQ(Phase_Density(pure, empty, 0.0), 0.0);
}

}  // namespace
