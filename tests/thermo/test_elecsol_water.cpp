// Solvent properties of the ion-interaction model: water density, dielectric
// constant, Debye-Hueckel A_phi and its pressure derivative.
#include <gtest/gtest.h>

#include <cmath>

#include "globals/numdef.h"
#include "thermo/elecsol.h"

namespace {

double Mw() { return H2O.Mole_Weight; }

TEST(WaterDensity, LiquidFromReferenceEquation) {
    // Volume of the water reference equation at 25 C, 0.1 MPa: 18.068377 cm3/mol.
    const double expected = 1000.0 * Mw() / 18.068377;
    EXPECT_NEAR(Density_pureH2O(298.15, 0.1), expected, 3e-8 * expected);
}

TEST(WaterDensity, SupercooledBranchIsShiftedToJoinAt27315) {
    for (double P : {0.1, 50.0}) {
        SCOPED_TRACE(P);
        const double at = Density_pureH2O(273.15, P);
        ASSERT_GT(at, 0.0);
        EXPECT_NEAR(Density_pureH2O(273.15 - 1e-9, P), at, 1e-9 * at);
        // Below 273.15 K the supercooled density (molar volume 18.133364 at
        // 253.15 K, 999.86 kg/m3 at 273.15 K) carries the pressure effect of
        // the reference equation at 273.15 K.
        const double shift = 1000.0 * Mw() / 18.133364 - 999.86;
        EXPECT_NEAR(Density_pureH2O(253.15, P) - at, shift, 1e-4);
    }
}

TEST(WaterDensity, NoVolumeForNonPositivePressureEndsTheSearch) {
    // The reference equation gives no volume here for any start value; the
    // search must end and report no density.
    EXPECT_EQ(Density_pureH2O(298.15, 0.0), 0.0);
    EXPECT_EQ(Density_pureH2O(298.15, -5.0), 0.0);
    EXPECT_EQ(Density_pureH2O(400.0, 0.0), 0.0);
    // Below 273.15 K only the supercooled difference remains.
    const double diff = 1000.0 * Mw() / 18.133364 - 999.86;
    EXPECT_NEAR(Density_pureH2O(253.15, 0.0), diff, 1e-4);
}

TEST(WaterDensity, BelowTheSupercooledPolynomialIsZeroNotInfinite) {
    // The supercooled density polynomial is not positive below about 195.4 K.
    for (double T : {190.0, 183.0, 150.0, 0.0}) {
        SCOPED_TRACE(T);
        EXPECT_EQ(Density_pureH2O(T, 0.1), 0.0);
    }
}

TEST(Dielectric, BradleyPitzerAt25C) {
    EXPECT_NEAR(Dielectric_Constant_H2O(298.15, 0.1), 78.38, 0.005);
}

TEST(DebyeHueckel, AphiAt25CBySource) {
    struct Case {
        int ref;
        double expected, tol;
    };
    const Case cases[] = {
        {0, 0.3914, 5e-5},     // from the dielectric constant and density
        {46, 0.3914, 5e-5},    // any code without a fit of its own
        {41, 0.39148, 5e-6},   // Moller (1988) fit
        {57, 0.39169, 5e-6},   // Spencer et al. (1990) fit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ref);
        EXPECT_NEAR(Electrostatic_Term(c.ref, 298.15, 0.1), c.expected, c.tol);
    }
}

TEST(DebyeHueckel, OutOfRangeGivesFixedValue) {
    for (int ref : {0, 5, 41, 57}) {
        SCOPED_TRACE(ref);
        EXPECT_EQ(Electrostatic_Term(ref, 182.9, 0.1), 0.39);
        EXPECT_EQ(Electrostatic_Term(ref, 150.0, 0.1), 0.39);
        EXPECT_EQ(Electrostatic_Term(ref, 298.15, 0.0), 0.39);
        EXPECT_EQ(Electrostatic_Term(ref, 298.15, -1.0), 0.39);
        EXPECT_EQ(dAphi_dP(ref, 182.9, 0.1), 0.0);
        EXPECT_EQ(dAphi_dP(ref, 298.15, 0.0), 0.0);
        EXPECT_EQ(dAphi_dP(ref, 0.0, 0.1), 0.0);
    }
}

TEST(DebyeHueckel, NoSupercooledDensityGivesFixedValueNotNaN) {
    // Between 182.9 K and about 195.4 K the general form has no water density.
    for (double T : {183.0, 190.0, 195.0}) {
        SCOPED_TRACE(T);
        EXPECT_EQ(Electrostatic_Term(0, T, 0.1), 0.39);
        EXPECT_EQ(Electrostatic_Term(41, T, 0.1), 0.39);
        EXPECT_EQ(dAphi_dP(0, T, 0.1), 0.0);
        EXPECT_TRUE(std::isfinite(Electrostatic_Term(57, T, 0.1)));
    }
}

TEST(DebyeHueckel, MollerFitRangeIsOpenAtBothEnds) {
    for (double T : {263.0, 680.0}) {
        SCOPED_TRACE(T);
        const double P = T < 300.0 ? 0.1 : 100.0;
        EXPECT_EQ(Electrostatic_Term(41, T, P), Electrostatic_Term(0, T, P));
    }
    EXPECT_NE(Electrostatic_Term(41, 263.01, 0.1), Electrostatic_Term(0, 263.01, 0.1));
}

TEST(DebyeHueckel, PressureDerivative) {
    // Debye-Hueckel volume slope A_V = -4RT dA_phi/dP; 1.8743 cm3 kg^1/2
    // mol^-3/2 at 25 C (Rogers & Pitzer 1982).
    const double Av = -4.0 * 8.31451 * 298.15 * dAphi_dP(0, 298.15, 0.1);
    EXPECT_NEAR(Av, 1.8743, 0.005);
    // The fitted forms do not depend on pressure.
    EXPECT_EQ(dAphi_dP(41, 298.15, 0.1), 0.0);
    EXPECT_EQ(dAphi_dP(57, 298.15, 0.1), 0.0);
    EXPECT_NE(dAphi_dP(41, 700.0, 100.0), 0.0);  // outside the Moller fit
}

}  // namespace
