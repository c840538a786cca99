/*
 * Compares the Chueh pressure, volume and fugacity functions with one another and with
 * Redlich-Kwong pressures whose a and b are rebuilt here from critical constants. The three
 * functions and R travel in one Model, which the shared cubic checks take as their first argument.
 * Some pressure tests work out CO2, H2 and H2-CH4 by hand, while Chueh_Aij and Chueh_b apply the
 * same rules to a table of gases and pairs. Those helpers read the global gas records and Reid
 * tables.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "cubic_checks.h"
#include "eos/chueh.h"
#include "globals/numdef.h"

namespace {

using namespace cubic_checks;

// J/(mol K) equals MPa cm3/(mol K), so pressures are in MPa when V is in cm3/mol.
const double R = 8.31451;
const Model chueh{Pressure_Chueh, Volume_Chueh, R, Fugacity_Chueh};

TEST(ChuehFugacity, PureGasesMatchIntegralOfPressure) {
    struct Case { int gas; double T, V; };
    const Case cases[] = {
        {1, 350.0, 200.0}, {2, 300.0, 100.0}, {0, 700.0, 60.0},
        {7, 300.0, 50.0},  {7, 50.0, 400.0},  {3, 150.0, 45.0},
        {4, 400.0, 150.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "gas " << c.gas << " T " << c.T << " V " << c.V);
        Check_Pure_Gas(chueh, c.gas, c.T, c.V);
    }
}

TEST(ChuehFugacity, MixtureComponentsMatchDerivativeOfMixture) {
    struct Case { double n[10]; double T, P; int what; };
    const Case cases[] = {
        {{0, 0, 0.6, 0, 0, 0, 0, 0.4, 0, 0}, 150.0, 5.0, 2},      // CH4-H2, quantum pair
        {{0, 0.4, 0.3, 0.1, 0.1, 0.1, 0, 0, 0, 0}, 350.0, 15.0, 2},
        {{0.5, 0.3, 0, 0, 0, 0, 0.1, 0, 0.05, 0.05}, 600.0, 20.0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "T " << c.T << " P " << c.P << " root " << c.what);
        Check_Mixture_Against_Derivative(chueh, c.n, c.T, c.P, c.what, 8, 10);
    }
}

TEST(ChuehVolume, InvertsPressureOnBothRoots) {
    double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    // 280 K is below the 304.2 K critical temperature of CO2, so at 4 MPa the isotherm has
    // separate liquid and vapour roots. At 400 K and 10 MPa one real root is left, and both
    // selectors must return the same number.
    Check_Both_Roots(chueh, x, 280.0, 4.0);
    EXPECT_EQ(Volume_Chueh(0, x, 400.0, 10.0), Volume_Chueh(2, x, 400.0, 10.0));
}

TEST(ChuehPressure, HydrogenQuantumCorrection) {
    // The expected values below use this mass as a literal, so the test stops here if the record
    // differs.
    ASSERT_DOUBLE_EQ(H2.Mole_Weight, 2.01588);
    double x[10] = {0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    const double V = 500.0;
    // At 50 K the correction is large: Tc = 43.6 / 1.216 = 35.8 K and Pc = 2.046765 / 1.439 = 1.42
    // MPa. At 1e7 K it is a few parts in a million at most.
    for (double T : {50.0, 300.0, 1e7}) {
        const double Tc = 43.6 / (1 + 21.8 / (2.01588 * T));
        const double Pc = 2.046765 / (1 + 44.2 / (2.01588 * T));
        const double b = 0.0867 * R * Tc / Pc;
        // The diagonal Pc_ii = 0.291 R Tc/Vc gives back 2.046765 for H2.
        const double a = 0.4278 * R * R * std::pow(Tc, 2.5) / Pc;
        EXPECT_NEAR(Pressure_Chueh(x, T, V), RK_Pressure(a, b, T, V), 1e-11 * RK_Pressure(a, b, T, V))
            << "T " << T;
    }
    // Far above 43.6 K the constants tend to the classical ones.
    const double b_classical = 0.0867 * R * 43.6 / 2.046765;
    // The remaining correction moves b by about 1e-6 of its value, well inside the 1e-4 margin, so
    // these two volumes lie on either side of the model's co-volume.
    EXPECT_EQ(Pressure_Chueh(x, 1e7, b_classical * (1 - 1e-4)), 0.0);
    EXPECT_GT(Pressure_Chueh(x, 1e7, b_classical * (1 + 1e-4)), 0.0);
}

TEST(ChuehPressure, PairConstantsFromCriticalVolumes) {
    const double T = 320.0, V = 300.0;
    // Pure CO2: attraction with Pc = Zc R Tc/Vc, Zc = 0.291 - 0.08 w; the
    // co-volume with the record's 7.38 MPa.
    {
        double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
        // 0.273 * R * 304.2 / 94 is about 7.35 MPa, near the 7.38 used for b but not equal, so
        // swapping the two pressures would fail the comparison.
        const double Pc_a = (0.291 - 0.08 * 0.225) * R * 304.2 / 94.0;
        const double a = 0.447 * R * R * std::pow(304.2, 2.5) / Pc_a;
        const double b = 0.0911 * R * 304.2 / 7.38;
        EXPECT_NEAR(Pressure_Chueh(x, T, V), RK_Pressure(a, b, T, V), 1e-11);
    }
    // H2-CH4 50:50: k = 0.03 and the quantum correction with the pair mass.
    {
        double x[10] = {0, 0, 0.5, 0, 0, 0, 0, 0.5, 0, 0};
        const double T2 = 100.0;
        const double M_CH4 = CH4.Mole_Weight, M_H2 = 2.01588;
        const double Vc_H2 = 0.291 * R * 43.6 / 2.046765;
        // CH4 alone
        const double Pc_11 = (0.291 - 0.08 * 0.008) * R * 190.6 / 99.0;
        const double a11 = 0.4278 * R * R * std::pow(190.6, 2.5) / Pc_11;
        // H2 alone, corrected with its own mass
        const double Tc_22 = 43.6 / (1 + 21.8 / (M_H2 * T2));
        const double Pc_22 = 2.046765 / (1 + 44.2 / (M_H2 * T2));
        const double a22 = 0.4278 * R * R * std::pow(Tc_22, 2.5) / Pc_22;
        // the pair
        const double M12 = 2.0 / (1.0 / M_CH4 + 1.0 / M_H2);
        const double Vc12 = std::pow((std::cbrt(99.0) + std::cbrt(Vc_H2)) / 2, 3);
        const double Zc12 = 0.291 - 0.08 * 0.008 / 2;
        const double Tc12 = std::sqrt(190.6 * 43.6) * (1 - 0.03);
        // Pc12 must be derived from Tc12 before the quantum division; using Tq here would lower
        // the pressure twice.
        const double Pc12 = Zc12 * R * Tc12 / Vc12;
        const double Tq = Tc12 / (1 + 21.8 / (M12 * T2));
        const double Pq = Pc12 / (1 + 44.2 / (M12 * T2));
        const double a12 = 0.4278 * R * R * std::pow(Tq, 2.5) / Pq;
        // The weights are 0.5 squared for each pure term and 2 * 0.5 * 0.5 for the pair, while b
        // is linear in the fractions.
        const double a = 0.25 * a11 + 0.25 * a22 + 0.5 * a12;
        const double b = 0.5 * 0.0867 * R * 190.6 / 4.6 + 0.5 * 0.0867 * R * Tc_22 / Pc_22;
        EXPECT_NEAR(Pressure_Chueh(x, T2, V), RK_Pressure(a, b, T2, V),
                    1e-11 * std::fabs(RK_Pressure(a, b, T2, V)));
    }
}

TEST(ChuehComposition, CopyIsNormalisedAndCallerArrayKept) {
    double raw[10] = {0, 2, 2, 0, 0, 0, 0, 0, 0, 0};
    double half[10] = {0, 0.5, 0.5, 0, 0, 0, 0, 0, 0, 0};
    Check_Copy_Is_Normalised(chueh, raw, half, 320.0, 8.0, 150.0);
}

TEST(ChuehInvalid, NeutralResultsAndTableReload) {
    Check_All_Zero_Composition(chueh);
    Check_Reid_Reload(chueh);
    double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    // At 0.1% below the co-volume of about 31.2 cm3/mol the Redlich-Kwong formula would turn
    // negative; the model must return 0.
    EXPECT_EQ(Pressure_Chueh(x, 300.0, 0.0911 * R * 304.2 / 7.38 * 0.999), 0.0);
}

TEST(ChuehFugacity, LargeLnPhiIsWrittenAsOne) {
    Check_Large_LnPhi_Written_As_One(chueh, 7);  // H2
}

// Pair attraction of Chueh & Prausnitz from the per-gas constants of the
// model (Omega_a, Omega_b, fixed w of CH4 and C2H6, classical H2) and the
// Reid table, for a 50:50 pair i, j with interaction k.
struct ChuehGas { double Oa, Ob, Tc, Pc, Vc, w; };
ChuehGas Chueh_Gas(int i) {
    // These evaluate to about 0.42748 and 0.08664, the standard Redlich-Kwong constants.
    const double Oa_RK = 1.0 / (9.0 * (std::cbrt(2.0) - 1.0));
    const double Ob_RK = (std::cbrt(2.0) - 1.0) / 3.0;
    const double Oa[10] = {Oa_RK, 0.447, 0.4278, 0.429, 0.434, 0.434, Oa_RK, 0.4278, Oa_RK, Oa_RK};
    const double Ob[10] = {Ob_RK, 0.0911, 0.0867, 0.0870, 0.0880, 0.0882, Ob_RK, 0.0867, Ob_RK, Ob_RK};
    const double Vc[10] = {56, 94, 99, 89.5, 148, 98.5, 72.5, 65, 73.4, 93.1};
    double w = Reid_w[i];
    if (i == 2) w = 0.008;
    if (i == 4) w = 0.105;
    // With w = 0 and this Vc, about 51.5 cm3/mol, Zc R Tc / Vc gives back 2.046765. The quantum
    // correction is left to the callers because it needs T and a mass.
    if (i == 7) return {Oa[7], Ob[7], 43.6, 2.046765, 0.291 * R * 43.6 / 2.046765, 0.0};
    return {Oa[i], Ob[i], Reid_Tc[i], Reid_Pc[i], Vc[i], w};
}
// For i = j and k = 0 each mean collapses to the gas's own value, so this also gives the pure
// term. Even then Pc comes from Vc and w, not from the Reid table.
double Chueh_Aij(int i, int j, double k, double T) {
    const ChuehGas gi = Chueh_Gas(i), gj = Chueh_Gas(j);
    const double M = 2.0 / (1.0 / gases[i]->Mole_Weight + 1.0 / gases[j]->Mole_Weight);
    const double Vc = std::pow((std::cbrt(gi.Vc) + std::cbrt(gj.Vc)) / 2.0, 3);
    const double Zc = 0.291 - 0.08 * (gi.w + gj.w) / 2.0;
    double Tc = std::sqrt(gi.Tc * gj.Tc) * (1.0 - k);
    double Pc = Zc * R * Tc / Vc;
    if (i == 7 || j == 7) {
        Tc /= 1.0 + 21.8 / (M * T);
        Pc /= 1.0 + 44.2 / (M * T);
    }
    return (gi.Oa + gj.Oa) / 2.0 * R * R * std::pow(Tc, 2.5) / Pc;
}
// Unlike the attraction, b uses the tabulated critical pressure directly, and it varies with
// temperature for H2 only.
double Chueh_b(int i, double T) {
    const ChuehGas g = Chueh_Gas(i);
    if (i != 7) return g.Ob * R * g.Tc / g.Pc;
    const double M = gases[7]->Mole_Weight;
    return g.Ob * R * (43.6 / (1 + 21.8 / (M * T))) / (2.046765 / (1 + 44.2 / (M * T)));
}

TEST(ChuehPressure, PerGasConstantsAndInteractionTable) {
    struct Case { int i, j; double k; };
    const Case cases[] = {
        // Pure gases: every Omega pair, the fixed acentric factors of CH4
        // (0.008) and C2H6 (0.105, not the record's 0.098).
        {0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0},
        {5, 5, 0}, {6, 6, 0}, {8, 8, 0}, {9, 9, 0},
        // Every pair with an interaction parameter.
        {1, 2, 0.05}, {1, 4, 0.08}, {1, 5, 0.08}, {2, 3, 0.03}, {2, 4, 0.01},
        {2, 5, 0.05}, {3, 4, 0.05}, {4, 5, 0.06},
        // Pairs without: geometric mean of Tc; with H2 the pair mass.
        {0, 1, 0}, {6, 9, 0}, {3, 8, 0}, {1, 7, 0}, {0, 7, 0},
    };
    const double T = 400.0, V = 300.0;
    for (const Case& c : cases) {
        double x[10] = {0};
        // Adding rather than assigning lets a case with i = j reach a fraction of 1; the weights
        // 0.25 + 0.25 + 0.5 then restore the full pure-gas a.
        x[c.i] += 0.5;
        x[c.j] += 0.5;
        const double a = 0.25 * Chueh_Aij(c.i, c.i, 0, T) + 0.25 * Chueh_Aij(c.j, c.j, 0, T) +
                         0.5 * Chueh_Aij(c.i, c.j, c.k, T);
        const double b = 0.5 * Chueh_b(c.i, T) + 0.5 * Chueh_b(c.j, T);
        const double P = RK_Pressure(a, b, T, V);
        EXPECT_NEAR(Pressure_Chueh(x, T, V), P, 1e-11 * std::fabs(P)) << c.i << "-" << c.j;
    }
}

}  // namespace
