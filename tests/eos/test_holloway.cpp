#include <gtest/gtest.h>

#include <cmath>

#include "cubic_checks.h"
#include "eos/holloway.h"
#include "globals/numdef.h"

namespace {

using namespace cubic_checks;

const double R = 8.31451;
const Model holloway{Pressure_Holloway, Volume_Holloway, R, Fugacity_Holloway};

const double b[10] = {14.6, 29.7, 29.7, 26.8, 45.1, 30.1, 25.9, 15.34, 22.1, 27.4};
const double a0[10] = {3546400, 4661000, 3200900, 1558600, 9870300,
                       8900000, 8680000, 360700, 1739000, 1720000};

// The attraction parameter of a pure gas, read back from its pressure.
double a_from_pressure(int gas, double T, double V) {
    double x[10] = {0};
    x[gas] = 1.0;
    const double P = Pressure_Holloway(x, T, V);
    return (R * T / (V - b[gas]) - P) * std::sqrt(T) * V * (V + b[gas]);
}

TEST(HollowayFugacity, PureGasesMatchIntegralOfPressure) {
    struct Case { int gas; double T, V; };
    const Case cases[] = {
        {0, 700.0, 30.0},  {0, 1200.0, 25.0}, {1, 350.0, 60.0},  {2, 300.0, 100.0},
        {3, 1500.0, 40.0},  // N2 with a negative attraction
        {2, 2800.0, 40.0},  // CH4 with a negative attraction
        {4, 400.0, 150.0}, {7, 300.0, 50.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "gas " << c.gas << " T " << c.T << " V " << c.V);
        Check_Pure_Gas(holloway, c.gas, c.T, c.V);
    }
}

TEST(HollowayFugacity, MixtureComponentsMatchDerivativeOfMixture) {
    struct Case { double n[10]; double T, P; int what; };
    const Case cases[] = {
        {{0.6, 0.4, 0, 0, 0, 0, 0, 0, 0, 0}, 673.15, 50.0, 2},       // complexing pair
        {{0.3, 0.2, 0.2, 0.1, 0.05, 0.05, 0.02, 0.03, 0.03, 0.02}, 500.0, 30.0, 2},
        {{0.2, 0.3, 0.2, 0.3, 0, 0, 0, 0, 0, 0}, 1500.0, 200.0, 2},  // N2 a(T) < 0
        {{0.9, 0.1, 0, 0, 0, 0, 0, 0, 0, 0}, 500.0, 20.0, 0},        // liquid-like
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "T " << c.T << " P " << c.P << " root " << c.what);
        Check_Mixture_Against_Derivative(holloway, c.n, c.T, c.P, c.what, 9, 10);
    }
}

TEST(HollowayVolume, InvertsPressureOnBothRoots) {
    double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    Check_Both_Roots(holloway, x, 280.0, 4.0);
    EXPECT_EQ(Volume_Holloway(0, x, 500.0, 50.0), Volume_Holloway(2, x, 500.0, 50.0));
}

TEST(HollowayVolume, MethaneNearReferenceDensity) {
    // 103.3 cm3/mol for CH4 at 300 K and 20 MPa (Setzmann & Wagner, 1991).
    // With -1155000 as the 1/T^2 coefficient of the CH4 series the volume
    // would be about 17% too large.
    double x[10] = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_NEAR(Volume_Holloway(2, x, 300.0, 20.0), 103.3, 0.03 * 103.3);
}

TEST(HollowayAttraction, TemperatureSeries) {
    // Like-pair parameters of the four gases against their published series.
    const double T = 500.0;
    const double t = 1.0 / T;
    const double expected[4] = {
        1e6 * (2.2218 + 12539 * t - 5536800 * t * t + 688510000 * t * t * t),
        1e6 * (-1.2887 + 5936.3 * t - 1412400 * t * t + 117670000 * t * t * t),
        1e6 * (-1.1764 + 3521.6 * t - 1055000 * t * t + 117670000 * t * t * t),
        1e6 * (0.060191 - 200.59 * t + 153860 * t * t),
    };
    for (int i = 0; i < 4; i++)
        EXPECT_NEAR(a_from_pressure(i, T, 200.0), expected[i], 1e-7 * std::fabs(expected[i]))
            << "gas " << i;
    // The other six gases keep their fixed values at every temperature.
    for (int i = 4; i < 10; i++)
        for (double T2 : {300.0, 1500.0})
            EXPECT_NEAR(a_from_pressure(i, T2, 200.0), a0[i], 1e-7 * a0[i]) << "gas " << i;
}

TEST(HollowayAttraction, SignChangesOfTheNitrogenAndMethaneSeries) {
    // N2 negative between about 1196.93 K and 2135.63 K; CH4 above about
    // 2671.9 K (2635.39 K with the uncorrected 1/T^2 coefficient).
    struct Case { int gas; double T; bool negative; };
    const Case cases[] = {
        {3, 1190.0, false}, {3, 1200.0, true}, {3, 2130.0, true}, {3, 2140.0, false},
        {2, 2650.0, false}, {2, 2665.0, false}, {2, 2680.0, true},
        // The roots of the series: 1196.9288 K, 2135.6292 K (N2) and
        // 2671.9090 K (CH4).
        {3, 1196.92, false}, {3, 1196.94, true}, {3, 2135.62, true}, {3, 2135.64, false},
        {2, 2671.90, false}, {2, 2671.92, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(a_from_pressure(c.gas, c.T, 200.0) < 0, c.negative)
            << "gas " << c.gas << " T " << c.T;
}

TEST(HollowayAttraction, CrossTermsAndComplexing) {
    const double V = 150.0;
    struct Case { int i, j; double T; };
    // Cross values: a0 for H2O, CO2 and the fixed gases, a(T) for CH4 and N2;
    // 0 when their product is negative.
    const Case cases[] = {
        {1, 3, 1000.0}, {1, 3, 1500.0}, {2, 3, 1500.0}, {2, 3, 2800.0}, {2, 3, 1000.0},
        {1, 2, 2660.0}, {1, 2, 2690.0}, {0, 2, 700.0},  {4, 7, 600.0},  {0, 5, 900.0},
    };
    auto cross_value = [](int k, double T) {
        return (k == 2 || k == 3) ? a_from_pressure(k, T, 200.0) : a0[k];
    };
    for (const Case& c : cases) {
        double x[10] = {0};
        x[c.i] = 0.5;
        x[c.j] = 0.5;
        const double ai = a_from_pressure(c.i, c.T, 200.0);
        const double aj = a_from_pressure(c.j, c.T, 200.0);
        const double product = cross_value(c.i, c.T) * cross_value(c.j, c.T);
        const double aij = product < 0 ? 0.0 : std::sqrt(product);
        const double a = 0.25 * ai + 0.25 * aj + 0.5 * aij;
        const double expected = RK_Pressure(a, 0.5 * b[c.i] + 0.5 * b[c.j], c.T, V);
        EXPECT_NEAR(Pressure_Holloway(x, c.T, V), expected, 1e-9 * std::fabs(expected) + 1e-12)
            << c.i << "-" << c.j << " T " << c.T;
    }
    // H2O-CO2 adds 0.5 R^2 T^2.5 K(T), K in 1/MPa from 1/atm.
    for (double T : {500.0, 900.0}) {
        double x[10] = {0.5, 0.5, 0, 0, 0, 0, 0, 0, 0, 0};
        const double K = std::exp(-11.071 + 5953 / T - 2746000 / (T * T) +
                                  464600000 / (T * T * T)) / 0.101325;
        const double a12 = std::sqrt(a0[0] * a0[1]) + 0.5 * R * R * std::pow(T, 2.5) * K;
        const double a = 0.25 * a_from_pressure(0, T, 200.0) +
                         0.25 * a_from_pressure(1, T, 200.0) + 0.5 * a12;
        const double expected = RK_Pressure(a, 0.5 * (14.6 + 29.7), T, V);
        EXPECT_NEAR(Pressure_Holloway(x, T, V), expected, 1e-9 * std::fabs(expected)) << T;
    }
}

TEST(HollowayComposition, CopyIsNormalisedAndCallerArrayKept) {
    double raw[10] = {2, 2, 0, 0, 0, 0, 0, 0, 0, 0};
    double half[10] = {0.5, 0.5, 0, 0, 0, 0, 0, 0, 0, 0};
    Check_Copy_Is_Normalised(holloway, raw, half, 600.0, 30.0, 150.0);
}

TEST(HollowayInvalid, NeutralResultsAndCoVolumeBound) {
    Check_All_Zero_Composition(holloway);

    CO2.Tcrit = 1.0;  // the critical-constant table is not used
    double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Pressure_Holloway(x, 300.0, 29.7), 0.0);
    EXPECT_GT(Pressure_Holloway(x, 300.0, 29.7 * (1 + 1e-9)), 1e6);
    EXPECT_EQ(Pressure_Holloway(x, 0.0, 100.0), 0.0);
    EXPECT_EQ(Volume_Holloway(2, x, 0.0, 10.0), 0.0);
    EXPECT_EQ(Volume_Holloway(2, x, 300.0, 0.0), 0.0);
    CO2.Coefficient[0] = 5.0;
    Fugacity_Holloway(0, x, 300.0, 5.0, 29.7);
    EXPECT_EQ(CO2.Coefficient[0], 1.0);
    EXPECT_EQ(CO2.Fugacity[0], 0.0);
    CO2.Coefficient[0] = 5.0;
    Fugacity_Holloway(0, x, 300.0, 0.0, 100.0);
    EXPECT_EQ(CO2.Coefficient[0], 1.0);
    EXPECT_EQ(CO2.Tcrit, 1.0);

    // Where attraction wins at a liquid-like volume the pressure is negative
    // and returned as computed.
    double w[10] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_LT(Pressure_Holloway(w, 400.0, 30.0), 0.0);
}

TEST(HollowayFugacity, LargeLnPhiIsWrittenAsOne) {
    Check_Large_LnPhi_Written_As_One(holloway, 7);  // H2
}

// Below about 74.64 K the H2O-CO2 complexing constant overflows. A fluid
// lacking H2O or CO2 has no complexing term at any temperature; with both,
// there is no finite attraction and hence no result.
TEST(HollowayLowTemperature, ComplexingOnlyWithBothPartners) {
    auto a_N2 = [](double T) { return 1e6 * (0.060191 - 200.59 / T + 153860 / (T * T)); };
    auto a_CH4 = [](double T) {
        return 1e6 * (-1.1764 + 3521.6 / T - 1055000 / (T * T) + 117670000 / (T * T * T));
    };
    const double V = 100.0;
    for (double T : {20.0, 50.0, 74.0, 74.7, 90.0}) {
        double n2[10] = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
        EXPECT_NEAR(Pressure_Holloway(n2, T, V), RK_Pressure(a_N2(T), 26.8, T, V),
                    1e-9 * std::fabs(RK_Pressure(a_N2(T), 26.8, T, V)))
            << T;
        double mix[10] = {0, 0, 0.5, 0.5, 0, 0, 0, 0, 0, 0};
        const double a = 0.25 * a_CH4(T) + 0.25 * a_N2(T) + 0.5 * std::sqrt(a_CH4(T) * a_N2(T));
        EXPECT_NEAR(Pressure_Holloway(mix, T, V), RK_Pressure(a, 0.5 * (29.7 + 26.8), T, V),
                    1e-9 * std::fabs(RK_Pressure(a, 0.5 * (29.7 + 26.8), T, V)))
            << T;
    }
    Check_No_Complexing_Overflow(holloway);
    double wet[10] = {0.5, 0.5, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(std::isfinite(Pressure_Holloway(wet, 80.0, 1e5)));  // K finite again
}

}  // namespace
