#include <gtest/gtest.h>

#include <limits>

#include "eos/haar84.h"
#include "eos/redlich.h"
#include "eos/stern91.h"

namespace {

struct Gases {
    double x[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Gases(double h2o, double co2, double ch4 = 0) {
        x[0] = h2o;
        x[1] = co2;
        x[2] = ch4;
    }
};

// Shmonov & Shmulovich CO2 volume at 873.15 K and 300 MPa, evaluated by hand.
const double kVCO2 = 53.506309105790685;

TEST(Sterner91Volume, EndMembersAndAThirdGas) {
    const double T = 873.15, P = 300.0;
    const double vh2o = Volume_Haar84(20.0, T, P);
    ASSERT_GT(vh2o, 0.0);
    Gases water(1, 0), co2(0, 1);
    EXPECT_EQ(Volume_Sterner91(water.x, T, P), vh2o);
    EXPECT_NEAR(Volume_Sterner91(co2.x, T, P), kVCO2, 1e-12 * kVCO2);
    // CH4 is ignored; the excess term x_H2O x_CO2 (wa + wb x_CO2 + wc x_CO2^2)
    // is 0.2276215715881177 cm3/mol here.
    Gases third(0.5, 0.3, 0.2);
    const double expected = 0.3 * kVCO2 + 0.5 * vh2o + 0.2276215715881177;
    EXPECT_NEAR(Volume_Sterner91(third.x, T, P), expected, 1e-12 * expected);
}

TEST(Sterner91Volume, ZeroAtOrBelowTheLimitAndForNonPositiveTemperature) {
    Gases mix(0.7, 0.3);
    EXPECT_EQ(Volume_Sterner91(mix.x, 873.15, 144.7), 0.0);
    EXPECT_EQ(Volume_Sterner91(mix.x, 873.15, 50.0), 0.0);
    EXPECT_EQ(Volume_Sterner91(mix.x, 0.0, 300.0), 0.0);
    EXPECT_EQ(Volume_Sterner91(mix.x, -5.0, 300.0), 0.0);
    EXPECT_EQ(Volume_Sterner91(mix.x, std::numeric_limits<double>::quiet_NaN(), 300.0), 0.0);
}

TEST(Sterner91Pressure, InvertsTheVolume) {
    const struct {
        double h2o, co2, T, P, first;
    } cases[] = {
        {0.7, 0.3, 873.15, 300.0, 270.0},
        {0.5, 0.5, 973.15, 450.0, 500.0},
        {1.0, 0.0, 873.15, 300.0, 320.0},
        {0.0, 1.0, 773.15, 250.0, 230.0},
    };
    for (const auto& c : cases) {
        Gases g(c.h2o, c.co2);
        const double V = Volume_Sterner91(g.x, c.T, c.P);
        ASSERT_GT(V, 0.0);
        EXPECT_NEAR(Pressure_Sterner91(c.first, g.x, c.T, V), c.P, 1e-9 * c.P)
            << c.h2o << " " << c.T;
    }
}

TEST(Sterner91Pressure, StartBelowTheLimitIsSearchedAgainFromInsideIt) {
    // Trial pressures from 90 and 110 MPa stay below 144.7 MPa, where the
    // residual is the constant -V; the search starts again inside the range
    // and finds the root where there is one, 0 where there is none.
    // At 873.15 K the volume above the limit stays below 36.3 cm3/mol for
    // water and below 25 for the fluid with 0.6 CH4 (which the fit ignores).
    const struct {
        Gases g;
        double V;
        bool root;
    } cases[] = {
        {Gases(0.7, 0.3), 20.0, true},        {Gases(0.7, 0.3), 45.0, true},
        {Gases(1, 0), 20.0, true},            {Gases(1, 0), 45.0, false},
        {Gases(0, 1), 20.0, true},            {Gases(0, 1), 45.0, true},
        {Gases(0.2, 0.2, 0.6), 20.0, true},   {Gases(0.2, 0.2, 0.6), 45.0, false},
        {Gases(0.7, 0.3), 300.0, false},      {Gases(0, 1), 300.0, false},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.g.x[0] << " H2O, " << c.V << " cm3/mol");
        const double P = Pressure_Sterner91(100.0, c.g.x, 873.15, c.V);
        if (!c.root) {
            EXPECT_EQ(P, 0.0);
            continue;
        }
        EXPECT_GT(P, 144.7);
        EXPECT_NEAR(Volume_Sterner91(c.g.x, 873.15, P), c.V, 1e-9 * c.V);
    }
}

TEST(Sterner91Pressure, FailedStartIsSearchedAgainBadStateGivesZero) {
    Gases g(0.7, 0.3);
    for (double first : {0.0, -300.0}) {
        const double P = Pressure_Sterner91(first, g.x, 873.15, 30.0);
        EXPECT_GT(P, 144.7) << first;
        EXPECT_NEAR(Volume_Sterner91(g.x, 873.15, P), 30.0, 3e-8) << first;
    }
    EXPECT_EQ(Pressure_Sterner91(300.0, g.x, 0.0, 30.0), 0.0);
    EXPECT_EQ(Pressure_Sterner91(300.0, g.x, 873.15, 0.0), 0.0);
    EXPECT_EQ(Pressure_Sterner91(300.0, g.x, -873.15, 30.0), 0.0);
    EXPECT_EQ(Pressure_Sterner91(300.0, g.x, 873.15, -30.0), 0.0);
}

// Pure water with the isochore program's start, the Redlich & Kwong pressure,
// which is 0 at 20 cm3/mol (below its co-volume of 21.1). IAPWS-95 pressures
// (python3-iapws 1.5.3): 20 cm3/mol 410.13, 584.43, 752.88 MPa; 21.5 cm3/mol
// 272.54, 422.88, 568.77 MPa. Pure water is the 1984 equation alone, whose
// own pressure at these states lies 0.7 to 5.3 % below IAPWS-95; the search
// reproduces that pressure.
TEST(Sterner91Pressure, PureWaterAtLiquidLikeVolumes) {
    const struct {
        double V, C, iapws, rel;
    } cases[] = {
        {20.0, 400, 410.13, 0.03},  {20.0, 500, 584.43, 0.045}, {20.0, 600, 752.88, 0.06},
        {21.5, 400, 272.54, 0.03},  {21.5, 500, 422.88, 0.03},  {21.5, 600, 568.77, 0.035},
    };
    Gases water(1, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.V << " cm3/mol, " << c.C << " C");
        const double T = c.C + 273.15;
        const double P = Pressure_Sterner91(Pressure_Redlich(water.x, T, c.V), water.x, T, c.V);
        EXPECT_NEAR(P, c.iapws, c.rel * c.iapws);
        EXPECT_NEAR(P, Pressure_Haar84(T, c.V), 1e-9 * P);
    }
    // 45.5 cm3/mol at 550 C is 87.4 MPa by IAPWS-95, below the fit's range.
    EXPECT_EQ(Pressure_Sterner91(Pressure_Redlich(water.x, 823.15, 45.5), water.x, 823.15, 45.5),
              0.0);
}

// Whatever the start, a pressure is a root of the volume above the limit, or 0.
void Expect_Root_Or_Zero(Gases g, double T, double V, double P) {
    if (P == 0.0) return;
    EXPECT_GT(P, 144.7);
    EXPECT_LT(P, 5000.0);
    EXPECT_NEAR(Volume_Sterner91(g.x, T, P), V, 1e-6 * V);
}

TEST(Sterner91Pressure, WaterRichFluidGetsARootOrNothing) {
    Gases mix(0.9, 0.1);
    // 773 K: every volume from 19 to 24 cm3/mol has a pressure.
    for (double V = 19.0; V <= 24.0; V += 0.25) {
        const double P = Pressure_Sterner91(Pressure_Redlich(mix.x, 773.0, V), mix.x, 773.0, V);
        EXPECT_GT(P, 0.0) << V;
        Expect_Root_Or_Zero(mix, 773.0, V, P);
    }
    for (Gases g : {Gases(0.9, 0.1), Gases(1, 0)})
        for (double T = 300.0; T <= 1000.0; T += 25.0)
            for (double V = 18.0; V <= 60.0; V += 1.0) {
                SCOPED_TRACE(testing::Message() << g.x[0] << " H2O, " << T << " K, " << V);
                const double first = Pressure_Redlich(g.x, T, V);
                Expect_Root_Or_Zero(g, T, V, Pressure_Sterner91(first, g.x, T, V));
            }
}

}  // namespace

namespace {

// Pure water at volumes the model cannot reach: below 10 cm3/mol (the water
// equation has no volume there) and above its volume at the fit's lower
// limit of 144.7 MPa. Neither has a pressure; just inside both bounds the
// pressure is the water equation's own (Pressure_Haar84 at the same state).
TEST(Sterner91Pressure, PureWaterOutsideTheReachableVolumesHasNone) {
    double h2o[10] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const double T = 700.0;
    for (double V : {0.001, 5.0, 9.99})
        EXPECT_EQ(Pressure_Sterner91(Pressure_Redlich(h2o, T, V), h2o, T, V), 0.0) << V;
    const double Vlimit = Volume_Sterner91(h2o, T, 144.7 * (1 + 1e-6));
    ASSERT_GT(Vlimit, 20.0);
    EXPECT_EQ(Pressure_Sterner91(Pressure_Redlich(h2o, T, 1.01 * Vlimit), h2o, T, 1.01 * Vlimit),
              0.0);
    for (double V : {12.0, 0.99 * Vlimit}) {
        const double P = Pressure_Sterner91(Pressure_Redlich(h2o, T, V), h2o, T, V);
        EXPECT_NEAR(P, Pressure_Haar84(T, V), 1e-6 * P) << V;
    }
}

}  // namespace
