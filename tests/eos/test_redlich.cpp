#include <gtest/gtest.h>

#include <cmath>

#include "cubic_checks.h"
#include "eos/redlich.h"
#include "globals/numdef.h"

namespace {

using namespace cubic_checks;

const double R = 8.31451;
const Model redlich{Pressure_Redlich, Volume_Redlich, R, Fugacity_Redlich};

TEST(RedlichFugacity, PureGasesMatchIntegralOfPressure) {
    struct Case {
        int gas;
        double T, V;
    };
    const Case cases[] = {
        {1, 350.0, 200.0},  // CO2, dense supercritical
        {2, 300.0, 100.0},  // CH4 near 20 MPa
        {0, 700.0, 60.0},   // H2O, compressed
        {7, 300.0, 50.0},   // H2
        {3, 150.0, 45.0},   // N2, liquid-like
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "gas " << c.gas << " T " << c.T << " V " << c.V);
        Check_Pure_Gas(redlich, c.gas, c.T, c.V);
    }
}

TEST(RedlichFugacity, MixtureComponentsMatchDerivativeOfMixture) {
    const double T = 300.0, P = 10.0;
    // CO2-CH4 with a trace of nothing else: H2O and N2 at infinite dilution.
    const double n[10] = {0, 0.3, 0.7, 0, 0, 0, 0, 0, 0, 0};
    Check_Mixture_Against_Derivative(redlich, n, T, P, 2, 8, 4);
    // Absent gases still get a coefficient but a fugacity of y_i P = 0.
    EXPECT_NE(H2O.Coefficient[8], 1.0);
    EXPECT_EQ(H2O.Fugacity[8], 0.0);
    EXPECT_EQ(N2.Fugacity[8], 0.0);
    EXPECT_NEAR(CO2.Fugacity[8], CO2.Coefficient[8] * 0.3 * P, 1e-12);
}

TEST(RedlichVolume, InvertsPressureOnBothRoots) {
    double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    Check_Both_Roots(redlich, x, 280.0, 4.0);  // CO2 below its critical temperature

    // Supercritical state: a single real root for both selectors.
    EXPECT_EQ(Volume_Redlich(0, x, 400.0, 10.0), Volume_Redlich(2, x, 400.0, 10.0));
    EXPECT_GT(Volume_Redlich(0, x, 400.0, 10.0), 0.0);
}

TEST(RedlichVolume, MethaneNearReferenceDensity) {
    // 103.3 cm3/mol for CH4 at 300 K and 20 MPa (Setzmann & Wagner, 1991);
    // the two-parameter equation is within a few per cent there.
    double x[10] = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_NEAR(Volume_Redlich(2, x, 300.0, 20.0), 103.3, 0.03 * 103.3);
}

TEST(RedlichComposition, CopyIsNormalisedAndCallerArrayKept) {
    double raw[10] = {0, 2, 2, 0, 0, 0, 0, 0, 0, 0};
    double half[10] = {0, 0.5, 0.5, 0, 0, 0, 0, 0, 0, 0};
    Check_Copy_Is_Normalised(redlich, raw, half, 320.0, 8.0, 150.0);
}

TEST(RedlichInvalid, AllZeroCompositionIsIdealPressureAndInvalidFugacity) {
    Check_All_Zero_Composition(redlich);
}

TEST(RedlichInvalid, CoVolumeBoundAndNonPositiveInputs) {
    double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    // b of CO2 from the Reid critical constants, as the mixing rule forms it.
    const double b = (std::pow(2.0, 1.0 / 3.0) - 1.0) / 3.0 * R * 304.2 / 7.38;
    EXPECT_EQ(Pressure_Redlich(x, 300.0, b), 0.0);
    EXPECT_EQ(Pressure_Redlich(x, 300.0, 0.999 * b), 0.0);
    EXPECT_GT(Pressure_Redlich(x, 300.0, b * (1 + 1e-9)), 1e6);
    EXPECT_EQ(Pressure_Redlich(x, 0.0, 100.0), 0.0);
    EXPECT_EQ(Pressure_Redlich(x, NAN, 100.0), 0.0);
    EXPECT_EQ(Pressure_Redlich(x, 300.0, NAN), 0.0);

    // Volume rejects T or P before the critical constants are reloaded.
    CO2.Tcrit = 1.0;
    EXPECT_EQ(Volume_Redlich(2, x, 0.0, 10.0), 0.0);
    EXPECT_EQ(Volume_Redlich(0, x, 300.0, 0.0), 0.0);
    EXPECT_EQ(Volume_Redlich(2, x, 300.0, -1.0), 0.0);
    EXPECT_EQ(CO2.Tcrit, 1.0);

    // Pressure and fugacity reload the table even for an invalid state.
    EXPECT_EQ(Pressure_Redlich(x, 0.0, 100.0), 0.0);
    EXPECT_EQ(CO2.Tcrit, 304.2);
    CO2.Tcrit = 1.0;
    Fill_Slot(0, 5.0);
    Fugacity_Redlich(0, x, 300.0, 0.0, 100.0);
    EXPECT_EQ(CO2.Tcrit, 304.2);
    EXPECT_TRUE(Invalid_Slot(0));
    for (double V : {b, 0.5 * b}) {
        CO2.Coefficient[0] = 5.0;
        Fugacity_Redlich(0, x, 300.0, 5.0, V);
        EXPECT_EQ(CO2.Coefficient[0], 1.0);
    }
    CO2.Coefficient[0] = 5.0;
    Fugacity_Redlich(0, x, 0.0, 5.0, 100.0);
    EXPECT_EQ(CO2.Coefficient[0], 1.0);
}

TEST(RedlichFugacity, IdealGasLimitAndUnboundedCoefficient) {
    double x[10] = {0.1, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0.05, 0.1, 0.05};
    const double T = 500.0, V = 1e7;
    const double P = Pressure_Redlich(x, T, V);
    Fugacity_Redlich(9, x, T, P, V);
    for (Gas* g : gases) EXPECT_NEAR(g->Coefficient[9], 1.0, 1e-4);

    // H2 compressed to 50 GPa: ln phi near b P/RT, far beyond 227, is
    // written as it comes, with no cap.
    double h[10] = {0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    const double Vh = Volume_Redlich(2, h, 300.0, 50000.0);
    ASSERT_GT(Vh, 0.0);
    Fugacity_Redlich(2, h, 300.0, 50000.0, Vh);
    EXPECT_GT(std::log(H2.Coefficient[2]), 227.0);
    EXPECT_TRUE(std::isfinite(H2.Coefficient[2]));
    EXPECT_NEAR(std::log(H2.Coefficient[2]), LnPhi_Mixture(redlich, h, 300.0, Vh),
                1e-6 * std::log(H2.Coefficient[2]));
}

TEST(RedlichPressure, MixingRulesWithoutInteraction) {
    // a_i = Omega_a R^2 Tc^2.5/Pc, b_i = Omega_b R Tc/Pc with the Reid
    // constants; a = (sum y_i sqrt(a_i))^2, b = sum y_i b_i.
    const double Oa = 1.0 / (9.0 * (std::cbrt(2.0) - 1.0));  // 0.4274802335
    const double Ob = (std::cbrt(2.0) - 1.0) / 3.0;          // 0.0866403500
    ASSERT_NEAR(Oa, 0.4274802335, 5e-11);
    ASSERT_NEAR(Ob, 0.0866403500, 5e-11);
    struct Case { double x[10]; double T, V; };
    const Case cases[] = {
        {{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 300.0, 200.0},
        {{0, 0.3, 0.7, 0, 0, 0, 0, 0, 0, 0}, 250.0, 500.0},
        {{0.6, 0, 0, 0, 0, 0, 0, 0.4, 0, 0}, 700.0, 120.0},
        {{0.1, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0.05, 0.1, 0.05}, 450.0, 400.0},
    };
    for (const Case& c : cases) {
        double sa = 0, b = 0;
        for (int i = 0; i < 10; i++) {
            sa += c.x[i] * std::sqrt(Oa * R * R * std::pow(Reid_Tc[i], 2.5) / Reid_Pc[i]);
            b += c.x[i] * Ob * R * Reid_Tc[i] / Reid_Pc[i];
        }
        double x[10];
        for (int i = 0; i < 10; i++) x[i] = c.x[i];
        const double P = RK_Pressure(sa * sa, b, c.T, c.V);
        EXPECT_NEAR(Pressure_Redlich(x, c.T, c.V), P, 1e-12 * std::fabs(P)) << "T " << c.T;
    }
}

TEST(RedlichVolume, AtAndNextToTheTableCriticalPoint) {
    // At Tc and Pc the cubic has the triple root Z = 1/3, V = R Tc/(3 Pc).
    // A triple root moves by the cube root of the rounding of the
    // coefficients, about 1e-5 relative. For CO2 at 304.2 K and 7.38 MPa the
    // reduced coefficients meet a*b == 0 exactly; for H2O a few ulps off its
    // critical point the hyperbolic form meets x far below -1, where
    // x + sqrt(x^2 + 1) cancels completely.
    struct Case { int gas; double T, P, Vc; };
    const Case cases[] = {
        {1, 304.2, 7.38, 114.240015},                            // R Tc/(3 Pc)
        {0, 647.30000000000052, 22.050000000000068, 81.3602770},
    };
    for (const Case& c : cases) {
        double x[10] = {0};
        x[c.gas] = 1.0;
        const double Vl = Volume_Redlich(0, x, c.T, c.P);
        const double Vv = Volume_Redlich(2, x, c.T, c.P);
        EXPECT_NEAR(Vl, c.Vc, 3e-5 * c.Vc) << "gas " << c.gas;
        EXPECT_NEAR(Vv, c.Vc, 3e-5 * c.Vc) << "gas " << c.gas;
        EXPECT_NEAR(Pressure_Redlich(x, c.T, Vv), c.P, 1e-9 * c.P) << "gas " << c.gas;
    }
}

TEST(RedlichFugacity, PureCarbonDioxideAtSlotEight) {
    // Every gas gets its coefficient at infinite dilution in CO2 and a
    // fugacity of phi_i * 0 = 0; CO2 gets phi P.
    const double n[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    Fill_Slot(8, 7.0);
    Check_Mixture_Against_Derivative(redlich, n, 320.0, 6.0, 2, 8, 10);
    EXPECT_NEAR(CO2.Fugacity[8], CO2.Coefficient[8] * 6.0, 1e-12);
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(gases[i]->Fugacity[8], i == 1 ? CO2.Fugacity[8] : 0.0) << "gas " << i;
}

}  // namespace
