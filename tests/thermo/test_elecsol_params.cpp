// Pitzer term tables: cation-chloride second- and third-virial parameters by
// source, Pitzer's J(x), and the cation-cation mixing terms.
#include <gtest/gtest.h>

#include <cmath>

#include "thermo/elecsol.h"

namespace {

// Used as the cation index of BMX, CMX, cPhi and cPsi. Loops over c from 0 to 3 rely on these
// values, as do the arrays below listed in the order Na, K, Ca, Mg.
enum { Na = 0, K = 1, Ca = 2, Mg = 3 };

// beta0, beta1 and beta0_dP of one salt, read back from the osmotic form
// beta0 + beta1 exp(-alpha1 sqrt(I)): at a huge ionic strength the beta1 part
// vanishes, at a tiny one it is beta1 in full.
struct Betas {
    // b0_dP is the pressure derivative of beta0, taken from the vol entry; the other two come from
    // the phi entry.
    double b0, b1, b0_dP;
};

// Binary_Interactions writes its results into the global BMX, so b0 and b0_dP must be copied out
// before the second call overwrites them. On return BMX holds the values for I = 1e-30.
Betas Read_Betas(int ref, double T, double P, int c) {
    Betas b;
    // With alpha1 = 2 the exponent is -2 * 1000, and exp(-2000) underflows to exactly 0. The phi
    // entry is then beta0 itself, which is why tests can compare b0 with EXPECT_EQ.
    Binary_Interactions(ref, T, P, 1e6);
    b.b0 = BMX[phi][c][0];
    b.b0_dP = BMX[vol][c][0];
    Binary_Interactions(ref, T, P, 1e-30);
    // Here the exponential is 1 to about 2e-15, so the entry is beta0 + beta1. The subtraction
    // leaves rounding error, so b1 is mostly compared within a small tolerance.
    b.b1 = BMX[phi][c][0] - b.b0;
    return b;
}

TEST(BinaryInteractions, CombinationSetAt25C) {
    struct Case {
        int c;
        double b0, b1;
    };
    const Case cases[] = {
        {Na, 0.07537, 0.27703},
        {K, 0.04818, 0.22326},
        {Ca, 0.29893, 1.70813},
        {Mg, 0.35225, 1.38891},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.c);
        const Betas b = Read_Betas(0, 298.15, 0.1, k.c);
        // The expected values carry five decimals, so the tolerance is half a unit of the last
        // one.
        EXPECT_NEAR(b.b0, k.b0, 5e-6);
        EXPECT_NEAR(b.b1, k.b1, 5e-6);
    }
    EXPECT_NEAR(Read_Betas(0, 298.15, 0.1, Na).b0_dP, 1.234e-4, 5e-8);
}

TEST(BinaryInteractions, NaClBranchesStepAt33815) {
    const double low = Read_Betas(0, 338.15, 0.1, Na).b0;
    // The polynomials barely move over 1e-9 K, so the difference is the jump between the two
    // branches. It also fixes that 338.15 K itself belongs to the lower branch.
    const double high = Read_Betas(0, 338.15 + 1e-9, 0.1, Na).b0;
    EXPECT_NEAR(high - low, 1.2e-4, 0.05e-4);
}

TEST(BinaryInteractions, NaClOutsideItsRangeKeepsConstants) {
    struct Case {
        double T, P;
    };
    // 227 K, 680 K and a pressure of 0 already count as outside. The last case has an ordinary
    // temperature, so there the pressure alone triggers the constants.
    const Case cases[] = {{200.0, 0.1}, {227.0, 0.1}, {680.0, 100.0},
                          {700.0, 100.0}, {298.15, 0.0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.T);
        const Betas b = Read_Betas(0, k.T, k.P, Na);
        EXPECT_EQ(b.b0, 0.0765);
        EXPECT_NEAR(b.b1, 0.2664, 1e-12);
        EXPECT_EQ(b.b0_dP, 0.0001255);
    }
}

TEST(BinaryInteractions, OtherSaltsFollowTheirPolynomialsOutsideTheNaClRange) {
    // KCl, CaCl2 and MgCl2 of the combination set have no temperature range:
    // at 200 K and 700 K they still take their polynomials in T.
    struct Case {
        double T;
        int c;
        double b0, b1;
    };
    // NaCl falls back to constants at these same two temperatures. If its range check were applied
    // to the other cations as well, these values would no longer be reached.
    const Case cases[] = {
        {200.0, K, -0.1238912, -1.231472},  {200.0, Ca, 0.25705, 1.66694},
        {200.0, Mg, 0.3643828, 0.26},       {700.0, K, 0.4661663, -12.952277},
        {700.0, Ca, 0.022985, 8.26439},     {700.0, Mg, 0.4404313, 5.81},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.T << " " << k.c);
        const Betas b = Read_Betas(0, k.T, 0.1, k.c);
        EXPECT_NEAR(b.b0, k.b0, 1e-9);
        EXPECT_NEAR(b.b1, k.b1, 1e-9);
    }
}

TEST(BinaryInteractions, HarvieConstantsAtAnyTemperature) {
    const double b0[4] = {0.0765, 0.04835, 0.3159, 0.35235};
    const double b1[4] = {0.2664, 0.2122, 1.614, 1.6815};
    for (double T : {273.15, 298.15, 373.15}) {
        SCOPED_TRACE(T);
        for (int c = 0; c < 4; ++c) {
            const Betas b = Read_Betas(29, T, 1.0, c);
            EXPECT_EQ(b.b0, b0[c]);
            EXPECT_NEAR(b.b1, b1[c], 1e-12);
        }
        // The pressure derivative of NaCl stays that of the combination set.
        EXPECT_EQ(Read_Betas(29, T, 1.0, Na).b0_dP, Read_Betas(0, T, 1.0, Na).b0_dP);
    }
}

TEST(BinaryInteractions, HolmesMesmerKClBeta1) {
    // Published KCl beta1 at 25 C: 0.2188 (with ln(T - 260)).
    EXPECT_NEAR(Read_Betas(31, 298.15, 0.1, K).b1, 0.2188, 0.001);
    // The form holds above 260 K only; at 260 K the polynomial stays.
    EXPECT_EQ(Read_Betas(31, 260.0, 0.1, K).b1, Read_Betas(0, 260.0, 0.1, K).b1);
    // Just above the limit ln(T - 260) is ln(0.01), about -4.6: large in effect but finite. The
    // result must therefore be a number and differ from the polynomial that holds at 260 K.
    const double b1 = Read_Betas(31, 260.01, 0.1, K).b1;
    EXPECT_TRUE(std::isfinite(b1));
    EXPECT_NE(b1, Read_Betas(0, 260.01, 0.1, K).b1);
}

TEST(BinaryInteractions, HolmesAlpha1FollowsTemperatureEverywhere) {
    // alpha1 of CaCl2 and MgCl2 read back from beta1 exp(-alpha1) at I = 1.
    for (double T : {300.0, 700.0}) {
        SCOPED_TRACE(T);
        // At 300 K this gives 2 - 0.00181 * 1.85 = 1.99665, and at 700 K 2 - 0.00181 * 401.85 =
        // 1.27265. Na is expected to keep 2.0 at both.
        const double expected = 2.0 - 0.00181 * (T - 298.15);
        for (int c : {Na, Ca, Mg}) {
            const Betas b = Read_Betas(32, T, 0.1, c);
            // Needed again because Read_Betas left BMX at I = 1e-30. At I = 1, sqrt(I) drops out
            // of the exponent and the logarithm below returns alpha1 directly.
            Binary_Interactions(32, T, 0.1, 1.0);
            const double alpha1 = -std::log((BMX[phi][c][0] - b.b0) / b.b1);
            EXPECT_NEAR(alpha1, c == Na ? 2.0 : expected, 1e-9);
        }
    }
    // At 700 K the Holmes et al. functions are out of range.
    for (int c : {Ca, Mg}) {
        // The betas fall back to the combination set while alpha1 keeps following temperature, as
        // checked above. That does not disturb b0 or b1, since both are read where the exponential
        // is 0 or 1.
        const Betas b = Read_Betas(32, 700.0, 0.1, c);
        const Betas b_comb = Read_Betas(0, 700.0, 0.1, c);
        EXPECT_EQ(b.b0, b_comb.b0);
        EXPECT_NEAR(b.b1, b_comb.b1, 1e-12);
        // beta1_dP enters through g(alpha1 sqrt(I)), about 5e-7 here
        EXPECT_NEAR(b.b0_dP, b_comb.b0_dP, 1e-9);
    }
}

TEST(BinaryInteractions, TermKindsAtUnitIonicStrength) {
    Binary_Interactions(0, 298.15, 0.1, 1.0);
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        // The activity form is the sum of the Gibbs and osmotic forms, compared bit for bit.
        EXPECT_EQ(BMX[gam][c][0], BMX[gex][c][0] + BMX[phi][c][0]);
        for (int a = 1; a < 4; ++a) EXPECT_EQ(BMX[gex][c][a], 0.0);
    }
    EXPECT_EQ(BMX[vol][K][0], 0.0);
    EXPECT_EQ(BMX[vol][Ca][0], 0.0);
    // The term kinds serve directly as the first array index, so a reordering of the enum shows up
    // here.
    EXPECT_EQ(gex, 0);
    EXPECT_EQ(vol, 4);
}

// Sources whose parameters and pressure derivatives come from one function:
// the volumetric entry must be the pressure derivative of the Gibbs entry.
struct DerivativeCase {
    int ref;
    double T;
    int c;
};
// The list holds combinations with a nonzero pressure derivative. K is absent: its vol entry is 0
// for source 0, and the tests below reject an analytic value of 0.
const DerivativeCase kDerivativeCases[] = {
    {0, 298.15, Na},  {0, 400.0, Na},   {5, 298.15, Na}, {5, 573.0, Na},
    {32, 298.15, Ca}, {32, 298.15, Mg}, {32, 500.0, Ca}, {32, 500.0, Mg},
};

TEST(BinaryInteractions, VolumetricFormIsPressureDerivative) {
    // A central difference over P = 9.99 and 10.01 cancels the error terms of even order, so the
    // small step suffices for a relative agreement of 1e-7.
    const double P = 10.0, h = 0.01, I = 1.0;
    for (const DerivativeCase& k : kDerivativeCases) {
        SCOPED_TRACE(::testing::Message() << k.ref << " " << k.T << " " << k.c);
        Binary_Interactions(k.ref, k.T, P + h, I);
        const double up = BMX[gex][k.c][0];
        Binary_Interactions(k.ref, k.T, P - h, I);
        const double down = BMX[gex][k.c][0];
        Binary_Interactions(k.ref, k.T, P, I);
        const double analytic = BMX[vol][k.c][0];
        // Without this check a source with no pressure dependence would pass, as 0 compared with 0
        // meets even a tolerance of 0.
        EXPECT_NE(analytic, 0.0);
        EXPECT_NEAR(analytic, (up - down) / (2.0 * h), 1e-7 * std::fabs(analytic));
    }
}

TEST(TernaryInteractions, VolumetricFormIsPressureDerivative) {
    const double P = 10.0, h = 0.01, I = 1.0;
    for (const DerivativeCase& k : kDerivativeCases) {
        SCOPED_TRACE(::testing::Message() << k.ref << " " << k.T << " " << k.c);
        Ternary_Interactions(k.ref, k.T, P + h, I);
        const double up = CMX[gex][k.c][0];
        Ternary_Interactions(k.ref, k.T, P - h, I);
        const double down = CMX[gex][k.c][0];
        Ternary_Interactions(k.ref, k.T, P, I);
        const double analytic = CMX[vol][k.c][0];
        EXPECT_NE(analytic, 0.0);
        EXPECT_NEAR(analytic, (up - down) / (2.0 * h), 1e-7 * std::fabs(analytic));
    }
}

TEST(TernaryInteractions, CombinationSetAt25C) {
    Ternary_Interactions(0, 298.15, 0.1, 1.0);
    EXPECT_NEAR(CMX[gex][Na][0], 7.037e-4, 5e-8);
    EXPECT_NEAR(CMX[vol][Na][0], -6.468e-6, 5e-10);
    EXPECT_NEAR(CMX[gex][K][0], -4.2323e-4, 5e-9);
    EXPECT_NEAR(CMX[gex][Ca][0], -4.324e-5, 5e-9);
    EXPECT_NEAR(CMX[gex][Mg][0], 2.2464e-3, 5e-8);
    EXPECT_EQ(CMX[vol][K][0], 0.0);
    EXPECT_EQ(CMX[vol][Ca][0], 0.0);
}

TEST(TernaryInteractions, HarvieConstants) {
    Ternary_Interactions(29, 298.15, 0.1, 2.0);
    // The divalent salts are divided by sqrt(|z+ z-|) = sqrt(2), so the table must hold -0.00034 /
    // 1.41421 = -2.404e-4 for Ca and 3.670e-3 for Mg.
    const double cphi[4] = {0.00127, -0.00084, -0.00034 / std::sqrt(2.0),
                            0.00519 / std::sqrt(2.0)};
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        EXPECT_NEAR(CMX[phi][c][0], cphi[c], 1e-17);
        // With no dependence on ionic strength gex is half of phi, so gex + phi gives 1.5 phi.
        EXPECT_NEAR(CMX[gam][c][0], 1.5 * CMX[phi][c][0], 1e-18);
        EXPECT_EQ(CMX[der][c][0], 0.0);
    }
}

TEST(TernaryInteractions, OnlyArcherHasAnIonicStrengthDependence) {
    struct Case {
        int ref;
        double T;
    };
    // Source 5 appears at 660 K and 220 K, where its ionic strength term is absent; the check
    // after the loop shows it present at 298.15 K.
    const Case cases[] = {{0, 298.15},  {14, 298.15}, {29, 298.15},
                          {31, 298.15}, {32, 298.15}, {38, 298.15},
                          {41, 298.15}, {44, 298.15}, {57, 298.15},
                          {5, 660.0},   {5, 220.0}};
    for (const Case& k : cases) {
        for (double I : {0.3, 4.0}) {
            SCOPED_TRACE(::testing::Message() << k.ref << " " << k.T << " " << I);
            Ternary_Interactions(k.ref, k.T, 10.0, I);
            for (int c = 0; c < 4; ++c) {
                // Doubling is exact in binary floating point, so equality can be demanded.
                EXPECT_EQ(CMX[phi][c][0], 2.0 * CMX[gex][c][0]);
                EXPECT_EQ(CMX[der][c][0], 0.0);
            }
        }
    }
    Ternary_Interactions(5, 298.15, 10.0, 1.0);
    EXPECT_NE(CMX[der][Na][0], 0.0);
}

TEST(TernaryInteractions, KrumgalzPressureDerivatives) {
    const double dP[4] = {-6.578e-06, -7.131e-06, -1.265e-06, -5.698e-06};
    for (double I : {0.1, 5.0}) {
        Ternary_Interactions(38, 298.15, 0.1, I);
        for (int c = 0; c < 4; ++c) EXPECT_EQ(CMX[vol][c][0], dP[c]);
    }
}

// Pitzer (1975): J(x) = x/4 - 1 + (1/x) int_0^inf (1 - exp(-(x/y) e^-y)) y^2 dy,
// by Simpson's rule; J'(x) from the derivative of the integrand.
void Quadrature_J(double x, double* J, double* dJ) {
    // Simpson's rule needs an even number of intervals; the step is 60 / 400000 = 1.5e-4.
    const int n = 400000;
    // Stands in for infinity: the integrand falls off like x y exp(-y), about 2e-23 at y = 60 for
    // x = 40.
    const double upper = 60.0, h = upper / n;
    double s1 = 0.0, s2 = 0.0;
    // The point y = 0 is left out because x / y would divide by zero there; both integrands tend
    // to 0, so nothing is lost.
    for (int i = 1; i <= n; ++i) {
        const double y = i * h;
        const double w = (i == n) ? 1.0 : (i % 2 ? 4.0 : 2.0);
        const double q = -(x / y) * std::exp(-y);
        // expm1 keeps the digits of 1 - exp(q) when q is tiny at large y, where a plain
        // subtraction would round to 0.
        s1 += w * (-std::expm1(q)) * y * y;
        // The derivative with respect to x brings down exp(-y) / y, which turns the factor y^2
        // into y.
        s2 += w * std::exp(q) * std::exp(-y) * y;
    }
    s1 *= h / 3.0;
    s2 *= h / 3.0;
    *J = 0.25 * x - 1.0 + s1 / x;
    *dJ = 0.25 - s1 / (x * x) + s2 / x;
}

TEST(JFunction, CheckValues) {
    struct Case {
        double x, J, dJ;
    };
    const Case cases[] = {
        {0.5, 0.0435081, 0.1271498},
        {1.5, 0.2016322, 0.1787661},
        {3.0, 0.4928278, 0.2053288},
        {10.0, 2.0632842, 0.2342068},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        double dJ = 0.0;
        EXPECT_NEAR(J_function(c.x, &dJ), c.J, 5e-8);
        EXPECT_NEAR(dJ, c.dJ, 5e-8);
    }
}

TEST(JFunction, AgreesWithDefiningIntegral) {
    for (double x : {0.1, 0.5, 1.0, 2.5, 10.0, 40.0}) {
        SCOPED_TRACE(x);
        double J, dJ, qJ, qdJ;
        J = J_function(x, &dJ);
        Quadrature_J(x, &qJ, &qdJ);
        EXPECT_NEAR(J, qJ, 2e-7);
        EXPECT_NEAR(dJ, qdJ, 2e-7);
    }
}

TEST(JFunction, DerivativeMatchesFiniteDifferenceOnBothBranches) {
    // 0.95 and 1.05 lie close to the change of branch at x = 1, yet their steps of about 1e-5 do
    // not cross it, so each difference stays within one branch.
    for (double x : {0.05, 0.5, 0.95, 1.05, 3.0, 20.0}) {
        SCOPED_TRACE(x);
        const double h = 1e-5 * x;
        double dJ, d1, d2;
        J_function(x, &dJ);
        const double numeric = (J_function(x + h, &d1) - J_function(x - h, &d2)) / (2.0 * h);
        EXPECT_NEAR(dJ, numeric, 1e-8);
    }
}

TEST(JFunction, UnitArgumentTakesTheLowBranch) {
    // Both Chebyshev branches start from z = 2 at x = 1 but differ in their
    // last digits there; x = 1 itself belongs to the x <= 1 branch, so it
    // joins the values just below 1, not those just above.
    double d1, dlow, dhigh;
    const double J1 = J_function(1.0, &d1);
    const double Jlow = J_function(std::nextafter(1.0, 0.0), &dlow);
    const double Jhigh = J_function(std::nextafter(1.0, 2.0), &dhigh);
    // The strict comparison requires the two branches to be distinguishable in the derivative; for
    // J itself the next check allows a tie.
    EXPECT_LT(std::fabs(d1 - dlow), std::fabs(d1 - dhigh));
    EXPECT_LE(std::fabs(J1 - Jlow), std::fabs(J1 - Jhigh));
}

TEST(MixingTerms, EqualChargesHaveNoElectrostaticPart) {
    // For equal charges the three arguments x coincide or enter as equal J values, so J12 - (J11 +
    // J22) / 2 cancels and theta remains exactly.
    Mixing_Terms(0, 298.15, 1.0, 0.3914);
    EXPECT_EQ(cPhi[gex][Na][K], -0.012);
    EXPECT_EQ(cPhi[phi][Na][K], -0.012);
    EXPECT_EQ(cPhi[der][Na][K], 0.0);
    EXPECT_EQ(cPhi[gex][Ca][Mg], 0.007);
    EXPECT_EQ(cPhi[phi][Ca][Mg], 0.007);
    EXPECT_EQ(cPhi[der][Ca][Mg], 0.0);
    EXPECT_EQ(cPhi[gam][Na][Ca], 0.0);
    EXPECT_EQ(cPhi[vol][Na][Ca], 0.0);
}

TEST(MixingTerms, NaCaElectrostaticTermsFromJ) {
    // I = 1, A_phi = 0.3914: x(Na,Ca) = 12 A, x(Na,Na) = 6 A, x(Ca,Ca) = 24 A.
    const double A = 0.3914;
    double J12, dJ12, J11, dJ11, J22, dJ22;
    Quadrature_J(12.0 * A, &J12, &dJ12);
    Quadrature_J(6.0 * A, &J11, &dJ11);
    Quadrature_J(24.0 * A, &J22, &dJ22);
    // The prefactor is z1 z2 / (4 I) with charges 1 and 2. The arguments are about 4.70, 2.35 and
    // 9.39, all on the upper branch of J_function.
    const double Etheta = (2.0 / 4.0) * (J12 - 0.5 * (J11 + J22));
    const double Etheta_prime =
        (2.0 / 8.0) * (12.0 * A * dJ12 - 0.5 * (24.0 * A * dJ22 + 6.0 * A * dJ11)) -
        Etheta;
    Mixing_Terms(0, 298.15, 1.0, A);
    EXPECT_NEAR(cPhi[gex][Na][Ca], 0.07 + Etheta, 1e-6);
    EXPECT_NEAR(cPhi[der][Na][Ca], Etheta_prime, 1e-6);
    EXPECT_NEAR(cPhi[phi][Na][Ca], 0.07 + Etheta + Etheta_prime, 1e-6);
    EXPECT_LT(Etheta, 0.0);
}

TEST(MixingTerms, NoDebyeHueckelTermGivesThetaAlone) {
    // A_phi = 0 makes every x zero, a limit that must yield plain theta and not a division by
    // zero.
    Mixing_Terms(0, 298.15, 1.0, 0.0);
    EXPECT_EQ(cPhi[gex][Na][Ca], 0.07);
    EXPECT_EQ(cPhi[phi][K][Ca], 0.032);
    EXPECT_EQ(cPhi[der][Na][Mg], 0.0);
}

TEST(MixingTerms, SourcesDifferOnlyWhereTheyHaveValues) {
    // Pairs are read with the smaller cation index first; theta and psi below follow this order.
    const int pairs[6][2] = {{Na, K}, {Na, Ca}, {Na, Mg}, {K, Ca}, {K, Mg}, {Ca, Mg}};
    const double theta[6] = {-0.012, 0.07, 0.07, 0.032, 0.0, 0.007};
    const double psi[6] = {-0.0018, -0.007, -0.012, -0.025, -0.022, -0.012};
    for (int ref : {0, 29, 41, 46}) {
        SCOPED_TRACE(ref);
        // A_phi = 0 removes the electrostatic part, so the Gibbs entry can be compared exactly
        // with theta, even for pairs of unequal charge.
        Mixing_Terms(ref, 298.15, 1.0, 0.0);
        Psi_Parameters(ref, 298.15);
        for (int p = 0; p < 6; ++p) {
            const int a = pairs[p][0], b = pairs[p][1];
            // Source 41 has its own Na-Ca values, 0.05 for theta and -0.003 for psi; its other
            // five pairs must match the shared table.
            const bool moller_naca = ref == 41 && p == 1;
            EXPECT_EQ(cPhi[gex][a][b], moller_naca ? 0.05 : theta[p]);
            EXPECT_EQ(cPsi[a][b][0], moller_naca ? -0.003 : psi[p]);
        }
    }
}

}  // namespace
