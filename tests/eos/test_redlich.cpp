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

}  // namespace
