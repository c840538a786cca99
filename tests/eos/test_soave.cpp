#include <gtest/gtest.h>

#include <cmath>

#include "cubic_checks.h"
#include "eos/soave.h"
#include "globals/numdef.h"

namespace {

using namespace cubic_checks;

const double R = 8.31451;
const Model soave{Pressure_Soave, Volume_Soave, R, Fugacity_Soave};

// Soave (1972) pure-gas parameters from the published forms.
double a_pure(int i, double T) {
    const double Oa = 1.0 / (9.0 * (std::cbrt(2.0) - 1.0));
    const double m = 0.48 + 1.574 * Reid_w[i] - 0.176 * Reid_w[i] * Reid_w[i];
    const double alpha = 1.0 + m * (1.0 - std::sqrt(T / Reid_Tc[i]));
    return Oa * R * R * Reid_Tc[i] * Reid_Tc[i] / Reid_Pc[i] * alpha * alpha;
}
double b_pure(int i) { return (std::cbrt(2.0) - 1.0) / 3.0 * R * Reid_Tc[i] / Reid_Pc[i]; }

TEST(SoaveFugacity, PureGasesMatchIntegralOfPressure) {
    struct Case { int gas; double T, V; };
    const Case cases[] = {
        {1, 350.0, 200.0}, {2, 300.0, 100.0}, {0, 700.0, 60.0},
        {7, 300.0, 50.0},  {3, 150.0, 45.0},  {5, 400.0, 80.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "gas " << c.gas << " T " << c.T << " V " << c.V);
        Check_Pure_Gas(soave, c.gas, c.T, c.V);
    }
}

TEST(SoaveFugacity, MixtureComponentsMatchDerivativeOfMixture) {
    struct Case { double n[10]; double T, P; int what; };
    const Case cases[] = {
        {{0, 0.3, 0.6, 0.1, 0, 0, 0, 0, 0, 0}, 300.0, 10.0, 2},  // all three k pairs
        {{0.2, 0.8, 0, 0, 0, 0, 0, 0, 0, 0}, 500.0, 30.0, 2},
        {{0, 0.9, 0.1, 0, 0, 0, 0, 0, 0, 0}, 250.0, 10.0, 0},    // liquid-like
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "T " << c.T << " P " << c.P << " root " << c.what);
        Check_Mixture_Against_Derivative(soave, c.n, c.T, c.P, c.what, 7, 5);
    }
}

TEST(SoaveVolume, InvertsPressureOnBothRoots) {
    double x[10] = {0, 0.9, 0.1, 0, 0, 0, 0, 0, 0, 0};
    Check_Both_Roots(soave, x, 260.0, 3.0);
    // One-root region: both selectors give the same volume.
    EXPECT_EQ(Volume_Soave(0, x, 400.0, 20.0), Volume_Soave(2, x, 400.0, 20.0));
}

TEST(SoavePressure, AttractionParametersAndInteractionPairs) {
    struct Case { int i, j; double k, T; };
    const Case cases[] = {
        {1, 1, 0.0, 304.2},     // CO2 at its Tc: alpha is exactly 1
        {7, 7, 0.0, 3000.0},    // H2 beyond Tc (1 + 1/m)^2: alpha < 0, squared
        {1, 2, 0.1, 320.0},     // CO2-CH4
        {1, 3, -0.035, 320.0},  // CO2-N2
        {2, 3, 0.03, 320.0},    // CH4-N2
        {0, 1, 0.0, 600.0},     // H2O-CO2: plain geometric mean
        {4, 5, 0.0, 400.0},     // C2H6-H2S
        {2, 7, 0.0, 300.0},     // CH4-H2
    };
    const double V = 300.0;
    for (const Case& c : cases) {
        double x[10] = {0};
        x[c.i] += 0.5;
        x[c.j] += 0.5;
        const double ai = a_pure(c.i, c.T), aj = a_pure(c.j, c.T);
        const double a = 0.25 * ai + 0.25 * aj + 0.5 * std::sqrt(ai * aj) * (1 - c.k);
        const double b = 0.5 * b_pure(c.i) + 0.5 * b_pure(c.j);
        const double P = R * c.T / (V - b) - a / (V * (V + b));
        EXPECT_NEAR(Pressure_Soave(x, c.T, V), P, 1e-12 * std::fabs(P) + 1e-12)
            << c.i << "-" << c.j;
    }
}

TEST(SoaveComposition, CopyIsNormalisedAndCallerArrayKept) {
    double raw[10] = {0, 2, 2, 0, 0, 0, 0, 0, 0, 0};
    double half[10] = {0, 0.5, 0.5, 0, 0, 0, 0, 0, 0, 0};
    Check_Copy_Is_Normalised(soave, raw, half, 320.0, 8.0, 150.0);
}

TEST(SoaveInvalid, NeutralResultsAndTableReload) {
    Check_All_Zero_Composition(soave);
    Check_Reid_Reload(soave);
    double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Pressure_Soave(x, 300.0, 0.9 * b_pure(1)), 0.0);
}

TEST(SoaveFugacity, LargeLnPhiIsWrittenAsOne) {
    // H2 compressed to 50 GPa: ln phi near b P/RT is far beyond 227.
    Check_Large_LnPhi_Written_As_One(soave, 7);  // H2
}

TEST(SoavePressure, OmegaAToTheLastBit) {
    // Omega_a = 1/(9 * 2^(1/3) - 9), one unit in the last place above the
    // 1/(9 (2^(1/3) - 1)) of Redlich & Kwong. At T = Tc alpha is exactly 1,
    // so the pressure of pure CO2 follows from the formulas step by step.
    const double Tc = 304.2, Pc = 7.38;
    const double Oa = 1.0 / (9.0 * std::pow(2.0, 1.0 / 3.0) - 9.0);
    const double Oa_RK = 1.0 / (9.0 * (std::pow(2.0, 1.0 / 3.0) - 1.0));
    ASSERT_NE(Oa, Oa_RK);
    const double Ob = (std::pow(2.0, 1.0 / 3.0) - 1.0) / 3.0;
    const double b = R * Ob * Tc / Pc;
    double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    for (double V : {60.0, 100.0, 200.0}) {
        const double P = R * Tc / (V - b) - (Oa * R * R * Tc * Tc / Pc) / ((V + b) * V);
        const double P_RK = R * Tc / (V - b) - (Oa_RK * R * R * Tc * Tc / Pc) / ((V + b) * V);
        ASSERT_NE(P, P_RK) << V;
        EXPECT_EQ(Pressure_Soave(x, Tc, V), P) << V;
    }
}

}  // namespace
