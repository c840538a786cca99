#include <gtest/gtest.h>

#include <cmath>

#include "cubic_checks.h"
#include "eos/peng.h"
#include "globals/numdef.h"

namespace {

using namespace cubic_checks;

const double R = 8.31451;
const Model peng{Pressure_Peng, Volume_Peng, R, Fugacity_Peng};

// Pure-gas parameters with this system's Omega_a = (sqrt 3 + 1)/6 and
// Omega_b = sqrt 3/3 - 1/2.
const double Oa = (std::sqrt(3.0) + 1.0) / 6.0;
const double Ob = std::sqrt(3.0) / 3.0 - 0.5;
double a_pure(int i, double T) {
    const double m = 0.37464 + 1.54226 * Reid_w[i] - 0.26992 * Reid_w[i] * Reid_w[i];
    const double alpha = 1.0 + m * (1.0 - std::sqrt(T / Reid_Tc[i]));
    return Oa * R * R * Reid_Tc[i] * Reid_Tc[i] / Reid_Pc[i] * alpha * alpha;
}
double b_pure(int i) { return Ob * R * Reid_Tc[i] / Reid_Pc[i]; }

TEST(PengFugacity, PureGasesMatchIntegralOfPressure) {
    struct Case { int gas; double T, V; };
    const Case cases[] = {
        {1, 350.0, 200.0}, {2, 300.0, 100.0}, {0, 700.0, 60.0},
        {7, 300.0, 50.0},  {3, 150.0, 45.0},  {5, 400.0, 80.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "gas " << c.gas << " T " << c.T << " V " << c.V);
        Check_Pure_Gas(peng, c.gas, c.T, c.V);
    }
}

TEST(PengFugacity, MixtureComponentsMatchDerivativeOfMixture) {
    struct Case { double n[10]; double T, P; int what; };
    const Case cases[] = {
        {{0, 0.3, 0.5, 0.1, 0.1, 0, 0, 0, 0, 0}, 300.0, 10.0, 2},  // every k pair
        {{0.2, 0.8, 0, 0, 0, 0, 0, 0, 0, 0}, 500.0, 30.0, 2},
        {{0, 0.9, 0.1, 0, 0, 0, 0, 0, 0, 0}, 250.0, 10.0, 0},    // liquid-like
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "T " << c.T << " P " << c.P << " root " << c.what);
        Check_Mixture_Against_Derivative(peng, c.n, c.T, c.P, c.what, 7, 5);
    }
}

TEST(PengVolume, InvertsPressureOnBothRoots) {
    double x[10] = {0, 0.9, 0.1, 0, 0, 0, 0, 0, 0, 0};
    Check_Both_Roots(peng, x, 260.0, 3.0);
    // One-root region: both selectors give the same volume.
    EXPECT_EQ(Volume_Peng(0, x, 400.0, 20.0), Volume_Peng(2, x, 400.0, 20.0));
}

TEST(PengPressure, AttractionParametersAndInteractionPairs) {
    struct Case { int i, j; double k, T; };
    const Case cases[] = {
        {1, 1, 0.0, 304.2},     // CO2 at its Tc: alpha is exactly 1
        {7, 7, 0.0, 3000.0},    // H2 far above Tc: alpha < 0, squared
        {1, 2, 0.095, 320.0},   // CO2-CH4
        {1, 3, -0.013, 320.0},  // CO2-N2
        {2, 3, 0.036, 320.0},   // CH4-N2
        {2, 4, 0.021, 320.0},   // CH4-C2H6
        {3, 4, 0.08, 320.0},    // N2-C2H6
        {0, 1, 0.0, 600.0},     // H2O-CO2: plain geometric mean
        {1, 4, 0.0, 400.0},     // CO2-C2H6
        {4, 5, 0.0, 400.0},     // C2H6-H2S
    };
    const double V = 300.0;
    for (const Case& c : cases) {
        double x[10] = {0};
        x[c.i] += 0.5;
        x[c.j] += 0.5;
        const double ai = a_pure(c.i, c.T), aj = a_pure(c.j, c.T);
        const double a = 0.25 * ai + 0.25 * aj + 0.5 * std::sqrt(ai * aj) * (1 - c.k);
        const double b = 0.5 * b_pure(c.i) + 0.5 * b_pure(c.j);
        const double P = R * c.T / (V - b) - a / (V * V + 2 * b * V - b * b);
        EXPECT_NEAR(Pressure_Peng(x, c.T, V), P, 1e-12 * std::fabs(P) + 1e-12)
            << c.i << "-" << c.j;
    }
}

TEST(PengComposition, CopyIsNormalisedAndCallerArrayKept) {
    double raw[10] = {0, 2, 2, 0, 0, 0, 0, 0, 0, 0};
    double half[10] = {0, 0.5, 0.5, 0, 0, 0, 0, 0, 0, 0};
    Check_Copy_Is_Normalised(peng, raw, half, 320.0, 8.0, 150.0);
}

TEST(PengInvalid, NeutralResultsAndTableReload) {
    Check_All_Zero_Composition(peng);
    Check_Reid_Reload(peng);
    double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Pressure_Peng(x, 300.0, 0.9 * b_pure(1)), 0.0);
}

TEST(PengFugacity, LargeLnPhiIsWrittenAsOne) {
    // H2 compressed to 50 GPa: ln phi near b P/RT is far beyond 227.
    Check_Large_LnPhi_Written_As_One(peng, 7);  // H2
}

TEST(PengVolume, CriticalPointOfTheseConstants) {
    // With Omega_a and Omega_b above, the cubic in Z at Tc and Pc has a
    // double root 0.288675 and a single root 0.345299, not a triple root.
    for (int gas : {1, 2, 0}) {
        double x[10] = {0};
        x[gas] = 1.0;
        const double T = Reid_Tc[gas], P = Reid_Pc[gas];
        const double Zl = Volume_Peng(0, x, T, P) * P / (R * T);
        const double Zv = Volume_Peng(2, x, T, P) * P / (R * T);
        EXPECT_NEAR(Zl, 0.288675, 5e-7) << "gas " << gas;
        EXPECT_NEAR(Zv, 0.345299, 5e-7) << "gas " << gas;
    }
}

TEST(PengPressure, FiniteJustAboveCoVolume) {
    double x[10] = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    const double b = b_pure(2);
    for (double V : {b * (1 + 1e-6), 1.5 * b, 3 * b, 1e6}) {
        const double P = Pressure_Peng(x, 250.0, V);
        EXPECT_TRUE(std::isfinite(P)) << V;
    }
    EXPECT_GT(Pressure_Peng(x, 250.0, b * (1 + 1e-6)), 1e5);
}

TEST(PengFugacity, IdealGasLimit) {
    // At a large volume every phi_i tends to 1 and Z to 1.
    double x[10] = {0.1, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0.05, 0.1, 0.05};
    const double T = 500.0, V = 1e7;
    const double P = Pressure_Peng(x, T, V);
    EXPECT_NEAR(P * V / (R * T), 1.0, 1e-4);
    Fugacity_Peng(9, x, T, P, V);
    for (int i = 0; i < 10; i++) {
        EXPECT_NEAR(gases[i]->Coefficient[9], 1.0, 1e-4) << "gas " << i;
        EXPECT_NEAR(gases[i]->Fugacity[9], gases[i]->Coefficient[9] * x[i] * P, 1e-12 * P)
            << "gas " << i;
    }
}

TEST(PengVolume, LiquidSlotTakesTheSmallestRootAboveCoVolume) {
    // Roots of the cubic from an independent solution (numpy); above the
    // critical temperature the smallest real root is negative and the
    // vapour root is the only one above b; at 1e-7 MPa the closed form loses
    // the liquid root's digits.
    struct Case { double n[10]; double T, P, V; };
    const Case cases[] = {
        {{0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, 600.0, 10.0, 504.7672568022273},   // -35.25 below
        {{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 600.0, 50.0, 106.53804530036692},  // -27.09, -6.18 below
        {{0, 0.038, 0.962, 0, 0, 0, 0, 0, 0, 0}, 150.0, 1e-7, 40.542507002010666},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "T " << c.T << " P " << c.P);
        double x[10];
        for (int i = 0; i < 10; i++) x[i] = c.n[i];
        EXPECT_NEAR(Volume_Peng(0, x, c.T, c.P), c.V, 1e-9 * c.V);
    }
}

}  // namespace
