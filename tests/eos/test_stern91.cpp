#include <gtest/gtest.h>

#include <limits>

#include "eos/haar84.h"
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

TEST(Sterner91Pressure, NoRootBelowTheLimitGivesZero) {
    // Trial pressures from 90 and 110 MPa stay below 144.7 MPa: the residual
    // is the constant -V and the search ends near 130 MPa, which is no root.
    const Gases fluids[] = {Gases(0.7, 0.3), Gases(1, 0), Gases(0, 1), Gases(0.2, 0.2, 0.6)};
    for (const Gases& f : fluids) {
        Gases g = f;
        for (double V : {20.0, 45.0, 300.0})
            EXPECT_EQ(Pressure_Sterner91(100.0, g.x, 873.15, V), 0.0) << V;
    }
}

TEST(Sterner91Pressure, FailedStartOrBadStateGivesZero) {
    Gases g(0.7, 0.3);
    EXPECT_EQ(Pressure_Sterner91(0.0, g.x, 873.15, 30.0), 0.0);
    EXPECT_EQ(Pressure_Sterner91(-300.0, g.x, 873.15, 30.0), 0.0);
    EXPECT_EQ(Pressure_Sterner91(300.0, g.x, 0.0, 30.0), 0.0);
    EXPECT_EQ(Pressure_Sterner91(300.0, g.x, 873.15, 0.0), 0.0);
    EXPECT_EQ(Pressure_Sterner91(300.0, g.x, -873.15, 30.0), 0.0);
    EXPECT_EQ(Pressure_Sterner91(300.0, g.x, 873.15, -30.0), 0.0);
}

}  // namespace
