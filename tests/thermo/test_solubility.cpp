// Henry constants and the split of water and gases between an aqueous liquid
// (slot 9) and a Redlich & Kwong gas phase (slot 1).
#include "thermo/solubility.h"

#include <gtest/gtest.h>

#include <cmath>

#include "eos/redlich.h"
#include "globals/numdef.h"
#include "thermo/saturation.h"

namespace {

Gas* const gases[10] = {&H2O, &CO2, &CH4, &N2, &C2H6,
                        &H2S, &NH3, &H2,  &O2, &CO};
Ion* const ions[6] = {&iNa, &iK, &iCa, &iMg, &iFe, &iCl};

TEST(Henry, TwentyFiveDegrees) {
    const double T = 298.15;
    const double P0 = H2O_Psat(T);
    ASSERT_NEAR(P0, 0.00316982, 5e-9);
    struct Case {
        const char* what;
        double value, expected, tol;
    };
    const Case cases[] = {
        {"CO2 0.1", HenryCO2(T, 0.1, P0, empty), 162.190, 5e-4},
        {"CH4 0.1", HenryCH4(T, 0.1, P0, empty), 3975.43, 5e-3},
        {"N2 0.1", HenryN2(T, 0.1, P0), 8724.30, 5e-3},
        {"C2H6 0.1", HenryC2H6(T, 0.1, P0), 2983.64, 5e-3},
        // No Poynting term at the reference pressure.
        {"CO2 P0", HenryCO2(T, P0, P0, empty), 161.968, 5e-4},
        {"CH4 P0", HenryCH4(T, P0, P0, empty), 3969.91, 5e-3},
        {"N2 P0", HenryN2(T, P0, P0), 8712.14, 5e-3},
        {"C2H6 P0", HenryC2H6(T, P0, P0), 2977.62, 5e-3},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, c.tol) << c.what;
}

// Setschenow constants of the log10 form: one molal NaCl lowers the CO2
// solubility to about 0.79, CH4 to about 0.73 of its pure-water value.
TEST(Henry, SaltingOut) {
    const double T = 298.15;
    const double P0 = H2O_Psat(T);
    double nacl[5] = {1.0};
    double cacl2[5] = {0, 0, 1.0};
    EXPECT_NEAR(HenryCO2(T, 0.1, P0, nacl), 205.52, 1e-4 * 205.52);
    EXPECT_NEAR(HenryCH4(T, 0.1, P0, nacl), 5450.8, 1e-4 * 5450.8);
    EXPECT_NEAR(HenryCO2(T, 0.1, P0, cacl2), 244.26, 1e-4 * 244.26);
    EXPECT_NEAR(HenryCH4(T, 0.1, P0, cacl2), 6495.5, 1e-4 * 6495.5);
}

TEST(Henry, OutOfRange) {
    const double P0 = 0.00316982;
    double nacl[5] = {1.0};
    EXPECT_EQ(HenryCO2(298.15, 0.0, P0, nacl), 0.0);
    EXPECT_EQ(HenryCH4(298.15, -1.0, P0, nacl), 0.0);
    EXPECT_EQ(HenryN2(0.0, 0.1, P0), 0.0);
    EXPECT_EQ(HenryC2H6(0.0, 0.1, P0), 0.0);
}

class Solubility : public ::testing::Test {
protected:
    void Mark() {
        for (Gas* g : gases) g->Molefraction[9] = g->Molefraction[1] = -1.0;
        for (Ion* i : ions) i->Molefraction[9] = i->Molefraction[1] = -1.0;
    }
    void ExpectUndissolved(const double* bulk) {
        EXPECT_EQ(H2O.Molefraction[9], 1.0);
        EXPECT_EQ(H2O.Molefraction[1], 0.0);
        for (int i = 1; i < 10; ++i) {
            EXPECT_EQ(gases[i]->Molefraction[9], 0.0) << i;
            EXPECT_EQ(gases[i]->Molefraction[1], bulk[i]) << i;
        }
        for (Ion* ion : ions) {
            EXPECT_EQ(ion->Molefraction[9], 0.0);
            EXPECT_EQ(ion->Molefraction[1], 0.0);
        }
    }
};

// CO2 at 25 C and 0.1 MPa total: about 0.0325 mol/kg (x = 5.85e-4) from the
// published Henry constant of 0.034 mol/(kg atm) at the CO2 partial pressure.
TEST_F(Solubility, CO2InPureWater) {
    double bulk[10] = {0, 1.0};
    Mark();
    Gas_Solubility(2, 9, 1, 298.15, 0.1, 0, bulk, empty);
    EXPECT_NEAR(CO2.Molefraction[9], 5.85e-4, 0.03 * 5.85e-4);
    EXPECT_NEAR(CO2.Molefraction[9], CO2.Fugacity[1] / 162.190, 1e-9);
    double sum = 0;
    for (Gas* g : gases) sum += g->Molefraction[9];
    EXPECT_NEAR(sum, 1.0, 1e-12);
    // Water in the gas phase: close to the vapour pressure over P (the
    // Redlich & Kwong coefficient of water in CO2 is about 0.99 here).
    EXPECT_NEAR(H2O.Molefraction[1], 0.0316982, 0.02 * 0.0316982);
    EXPECT_NEAR(H2O.Molefraction[1] + CO2.Molefraction[1], 1.0, 1e-15);
    for (Ion* ion : ions) EXPECT_EQ(ion->Molefraction[9], 0.0);
    for (int i = 5; i < 10; ++i) EXPECT_EQ(gases[i]->Molefraction[9], 0.0);
}

TEST_F(Solubility, SaltEntersAsIons) {
    double bulk[10] = {0, 0.5, 0.5};
    double plain[10], salted[10];
    Gas_Solubility(2, 9, 1, 298.15, 10.0, 0, bulk, empty);
    for (int i = 0; i < 10; ++i) plain[i] = gases[i]->Molefraction[9];
    double molal[5] = {1.0, 0, 0.5};
    Gas_Solubility(2, 9, 1, 298.15, 10.0, 0, bulk, molal);
    for (int i = 0; i < 10; ++i) salted[i] = gases[i]->Molefraction[9];
    const double xw = salted[0];
    const double m_per = xw * H2O.Mole_Weight * 0.001;
    EXPECT_NEAR(iNa.Molefraction[9], m_per, 1e-15);
    EXPECT_NEAR(iCa.Molefraction[9], 0.5 * m_per, 1e-15);
    EXPECT_NEAR(iCl.Molefraction[9], 2.0 * m_per, 1e-15);
    EXPECT_EQ(iK.Molefraction[9], 0.0);
    double sum = 0;
    for (double x : salted) sum += x;
    for (Ion* ion : ions) sum += ion->Molefraction[9];
    EXPECT_NEAR(sum, 1.0, 1e-12);
    // Salting-out: less of either gas dissolves.
    EXPECT_LT(salted[1], 0.75 * plain[1]);
    EXPECT_LT(salted[2], 0.7 * plain[2]);
}

// At exactly 273.16 K the ice branch gives the vapour pressure (0.614 kPa
// against 0.612 kPa for the liquid curve), seen in the water of the gas.
TEST_F(Solubility, IceBranchAtTheTriplePoint) {
    double bulk[10] = {0, 0, 0, 1.0};
    Gas_Solubility(2, 9, 1, 273.16, 0.1, 0, bulk, empty);
    const double y_ice = H2O.Molefraction[1];
    Gas_Solubility(2, 9, 1, 273.16 + 1e-9, 0.1, 0, bulk, empty);
    const double y_liq = H2O.Molefraction[1];
    EXPECT_NEAR(y_ice / y_liq, Ice_Psat(273.16) / H2O_Psat(273.16), 1e-5);
    EXPECT_GT(y_ice / y_liq, 1.002);
    // Below the triple point: x(H2O) f = Psat with no Poynting term.
    Gas_Solubility(2, 9, 1, 263.15, 0.1, 0, bulk, empty);
    EXPECT_NEAR(H2O.Fugacity[1] / H2O.Molefraction[9], 0.000260195, 5e-10);
}

TEST_F(Solubility, NothingDissolves) {
    double h2s[10] = {0, 0, 0, 0, 0, 1.0};
    Mark();
    Gas_Solubility(2, 9, 1, 298.15, 0.1, 0, h2s, empty);
    ExpectUndissolved(h2s);

    double co2[10] = {0, 1.0};
    Mark();
    Gas_Solubility(2, 9, 1, 298.15, 0.0, 0, co2, empty);  // P = 0
    ExpectUndissolved(co2);
}

// With salt and nothing that dissolves (H2S only, or no pressure), the liquid
// keeps the brine: 1 mol/kg NaCl and 0.5 mol/kg CaCl2 give x(Na+)/x(H2O) =
// m M(H2O)/1000 = 0.01801528, x(Ca++)/x(H2O) = 0.00900764 and Cl- by charge.
TEST_F(Solubility, NothingDissolvesFromABrine) {
    double molal[5] = {1.0, 0, 0.5};
    const double xw = 1.0 / (1.0 + 0.01801528 + 0.00900764 + 0.03603056);
    for (double P : {10.0, 0.0}) {
        double h2s[10] = {0, 0, 0, 0, 0, 1.0};
        Gas_Solubility(2, 9, 1, 298.15, P, 0, h2s, molal);
        EXPECT_NEAR(H2O.Molefraction[9], xw, 1e-6) << P;
        EXPECT_NEAR(iNa.Molefraction[9], 0.01801528 * xw, 1e-8) << P;
        EXPECT_NEAR(iCa.Molefraction[9], 0.00900764 * xw, 1e-8) << P;
        EXPECT_NEAR(iCl.Molefraction[9], 0.03603056 * xw, 1e-8) << P;
        EXPECT_EQ(iK.Molefraction[9], 0.0) << P;
        double sum = 0;
        for (Gas* g : gases) sum += g->Molefraction[9];
        for (Ion* ion : ions) sum += ion->Molefraction[9];
        EXPECT_NEAR(sum, 1.0, 1e-15) << P;
        EXPECT_EQ(H2S.Molefraction[9], 0.0) << P;
        EXPECT_EQ(H2S.Molefraction[1], 1.0) << P;
        EXPECT_EQ(H2O.Molefraction[1], 0.0) << P;
        for (Ion* ion : ions) EXPECT_EQ(ion->Molefraction[1], 0.0) << P;
    }
}

TEST_F(Solubility, ZeroTemperatureWritesNothing) {
    double co2[10] = {0, 1.0};
    Mark();
    CO2.Fugacity[1] = -3.0;
    Gas_Solubility(2, 9, 1, 0.0, 0.1, 0, co2, empty);
    for (Gas* g : gases) {
        EXPECT_EQ(g->Molefraction[9], -1.0);
        EXPECT_EQ(g->Molefraction[1], -1.0);
    }
    for (Ion* ion : ions) EXPECT_EQ(ion->Molefraction[9], -1.0);
    EXPECT_EQ(CO2.Fugacity[1], -3.0);
}

// Given the gas volume instead of the pressure, the same state results.
TEST_F(Solubility, VolumeGiven) {
    double bulk[10] = {0, 1.0};
    Gas_Solubility(2, 9, 1, 298.15, 5.0, 0, bulk, empty);
    const double x_p = CO2.Molefraction[9];
    const double y_p = H2O.Molefraction[1];
    double ygas[10] = {y_p, 1.0 - y_p};
    const double V = Volume_Redlich(2, ygas, 298.15, 5.0);
    Gas_Solubility(1, 9, 1, 298.15, 0, V, bulk, empty);
    EXPECT_NEAR(CO2.Molefraction[9], x_p, 1e-6 * x_p);
    EXPECT_NEAR(H2O.Molefraction[1], y_p, 1e-6 * y_p);
}

}  // namespace

// Below the vapour pressure of water (3.17 kPa at 25 C by IAPWS-95; 2.34 kPa
// at 20 C) even a gas of water vapour alone leaves the liquid short: x(H2O)
// would be P / Psat and the aqueous fractions sum to that. There is no
// partition: the liquid is the gas-free brine, whose fractions sum to 1,
// and the call says it failed. Just above it a partition is found.
TEST_F(Solubility, BelowTheVapourPressureOfWaterIsNoPartition) {
    const struct {
        double TK, P;
        bool found;
    } cases[] = {{298.15, 0.0014, false}, {293.15, 0.0014, false}, {298.15, 0.0040, true}};
    for (const auto& c : cases) {
        double bulk[10] = {0, 0.6, 0.4};
        double molal[5] = {1.0};
        EXPECT_EQ(Gas_Solubility(2, 9, 1, c.TK, c.P, 0, bulk, molal), c.found) << c.P;
        double sum = 0;
        for (Gas* g : gases) sum += g->Molefraction[9];
        for (Ion* ion : ions) sum += ion->Molefraction[9];
        EXPECT_NEAR(sum, 1.0, 1e-9) << c.TK << " " << c.P;
        if (!c.found) {
            EXPECT_EQ(CO2.Molefraction[9], 0.0);
            // 1 mol/kg NaCl: x(H2O) = 1 / (1 + 2 m M(H2O) / 1000).
            EXPECT_NEAR(H2O.Molefraction[9], 1.0 / (1.0 + 2.0 * 0.0180153), 1e-6);
        }
    }
}
