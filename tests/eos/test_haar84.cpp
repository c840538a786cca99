#include <gtest/gtest.h>

#include <cmath>

#include "eos/haar84.h"
#include "eos/powers.h"
#include "globals/equation.h"
#include "globals/numdef.h"

// The base and residual parts are private to the model's source; compile it
// here once more, in a namespace of its own, to reach them.
namespace haar84_src {
#include "eos/haar84.cpp"
}

namespace {

TEST(Haar84Pressure, SplitsIntoBaseAndResidualAt25C) {
    EXPECT_NEAR(haar84_src::ABase(1, 298.15, 18.0), 23.6538, 5e-5);
    EXPECT_NEAR(haar84_src::AResidual(1, 298.15, 18.0), -15.0721, 5e-5);
    EXPECT_NEAR(Pressure_Haar84(298.15, 18.0), 8.58167, 5e-6);
}

TEST(Haar84Pressure, KnownStates) {
    struct Case {
        double T, V, P, tol;
    };
    const Case cases[] = {
        // liquid at 25 C and 0.1 MPa; the volume's last digit moves P by 6e-5
        {298.15, 18.068377, 0.1000, 1.2e-4},
        {1000.0, 100.0, 69.9705, 5e-5},
        // below 200.59 K and above 5344.8 K the base part drops out
        {180.0, 18.0, -4421.05, 5e-3},
        {5400.0, 50.0, 31.5509, 5e-5},
        // the published critical point of the 1984 equation: 647.126 K,
        // 0.322 g/cm3, 22.055 MPa; every one of its 40 terms acts here
        {647.126, 18.01528 / 0.322, 22.055, 1e-3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.T);
        EXPECT_NEAR(Pressure_Haar84(c.T, c.V), c.P, c.tol);
    }
}

TEST(Haar84Pressure, BaseVanishesOutsideItsTemperatureRange) {
    // T0 = 647.073 K: 0.31 T0 = 200.593 K, 8.26 T0 = 5344.82 K, bounds strict
    EXPECT_EQ(haar84_src::ABase(1, 180.0, 18.0), 0.0);
    EXPECT_EQ(haar84_src::ABase(1, 5400.0, 50.0), 0.0);
    EXPECT_EQ(Pressure_Haar84(180.0, 18.0), haar84_src::AResidual(1, 180.0, 18.0));
    EXPECT_NE(haar84_src::ABase(1, 201.0, 18.0), 0.0);
    EXPECT_NE(haar84_src::ABase(1, 5340.0, 50.0), 0.0);
}

TEST(Haar84Pressure, OnlyThePressureSelectorIsBuilt) {
    for (int what : {0, 4, 5, 10, 100, 101}) {
        EXPECT_EQ(haar84_src::ABase(what, 298.15, 18.0), 0.0) << what;
        EXPECT_EQ(haar84_src::AResidual(what, 298.15, 18.0), 0.0) << what;
    }
}

TEST(Haar84Pressure, NonPositiveOrNanInputsGiveZero) {
    const double nan = std::nan("");
    EXPECT_EQ(Pressure_Haar84(0.0, 18.0), 0.0);
    EXPECT_EQ(Pressure_Haar84(-10.0, 18.0), 0.0);
    EXPECT_EQ(Pressure_Haar84(298.15, 0.0), 0.0);
    EXPECT_EQ(Pressure_Haar84(298.15, -18.0), 0.0);
    EXPECT_EQ(Pressure_Haar84(nan, 18.0), 0.0);
    EXPECT_EQ(Pressure_Haar84(298.15, nan), 0.0);
}

TEST(Haar84Volume, FindsTheRootFromALiquidStart) {
    struct Case {
        double T, P, V, tol;
    };
    const Case cases[] = {
        {298.15, 0.1, 18.068377, 5e-7},
        {373.15, 0.101325, 18.797391, 5e-7},
        {298.15, 100.0, 17.358504, 5e-7},
        // supercritical: the search walks from 17 cm3/mol out to the fluid
        {700.0, 10.0, 509.0272, 5e-5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.T);
        const double v = Volume_Haar84(17.0, c.T, c.P);
        EXPECT_NEAR(v, c.V, c.tol);
        // the root is as good as the rounding of the cancelling sums allows
        EXPECT_NEAR(Pressure_Haar84(c.T, v), c.P, 1e-8);
    }
}

TEST(Haar84Volume, NonPositiveTemperatureOrPressureGiveZero) {
    EXPECT_EQ(Volume_Haar84(17.0, 0.0, 0.1), 0.0);
    EXPECT_EQ(Volume_Haar84(17.0, 298.15, 0.0), 0.0);
    EXPECT_EQ(Volume_Haar84(17.0, -5.0, 0.1), 0.0);
    EXPECT_EQ(Volume_Haar84(17.0, 298.15, -1.0), 0.0);
    // whatever the start value
    EXPECT_EQ(Volume_Haar84(0.0, 298.15, 0.0), 0.0);
    EXPECT_EQ(Volume_Haar84(-3.0, 0.0, 0.1), 0.0);
}

TEST(Haar84Volume, ResidualStopsTheSearchAtOrBelowTenCm3) {
    EXPECT_EQ(haar84_src::FV(10.0, empty, empty, 298.15, 0.1), 0.0);
    EXPECT_EQ(haar84_src::FV(5.0, empty, empty, 298.15, 0.1), 0.0);
    EXPECT_EQ(haar84_src::FV(18.0, empty, empty, 0.0, 0.1), 0.0);
    EXPECT_NEAR(haar84_src::FV(18.0, empty, empty, 298.15, 0.1), 8.48167, 5e-6);
    // From a start of 10.2 the lower start value 9.69 has the residual 0,
    // which is no root: the liquid root is found instead.
    EXPECT_NEAR(Volume_Haar84(10.2, 298.15, 0.1), 18.068377, 5e-7);
}

// States where the plain secant search from the caller's start ended on no
// root or on the wrong branch: 9.5 cm3/mol (283.15 K, start 20), the
// unstable 21.4 cm3/mol (273.16 K, start 20), 0.6 to 0.84 cm3/mol (start
// 1000). Reference volumes from IAPWS-95 (python3-iapws 1.5.3), M = 18.01528
// g/mol; the 1984 equation keeps within 1e-4 of it for the liquid at low
// pressure and within 0.6 % at the supercritical states.
TEST(Haar84Volume, AgreesWithIapws95WhereTheSecantFailed) {
    const struct {
        double first, T, P, V, rel;
    } cases[] = {
        {20.0, 283.15, 0.1, 18.020653, 1e-4},
        {20.0, 273.16, 0.1, 18.018107, 1e-4},
        {20.0, 298.15, 0.1, 18.068636, 1e-4},
        {20.0, 473.15, 50.0, 20.084584, 1e-4},
        {20.0, 573.15, 100.0, 21.885216, 1e-4},
        {1000.0, 773.15, 450.0, 21.196820, 6e-3},
        {1000.0, 700.0, 245.05, 22.564461, 6e-3},
        {1000.0, 1000.0, 145.0, 47.769633, 6e-3},
        {20.0, 873.15, 300.0, 26.056081, 6e-3},
        {1000.0, 500.0, 0.1, 41401.105141, 1e-4},
        {1000.0, 1273.15, 0.1, 105847.787961, 1e-4},
    };
    for (const auto& c : cases) {
        const double V = Volume_Haar84(c.first, c.T, c.P);
        EXPECT_NEAR(V, c.V, c.rel * c.V) << c.first << " " << c.T << " " << c.P;
    }
}

// The side of the saturation curve: IAPWS-95 saturation states (python3-iapws
// 1.5.3), T in K, Psat in MPa, saturated liquid and vapour in cm3/mol. 20 MPa
// above Psat the liquid start gives a liquid denser than the saturated one;
// at half of Psat the vapour start gives a vapour more dilute than it.
TEST(Haar84Volume, OnTheStartsSideOfTheSaturationCurve) {
    const struct {
        double T, Psat, Vliq, Vvap;
    } sat[] = {
        {300.0, 0.00353681, 18.078319, 704005.851081},
        {400.0, 0.245769, 19.216585, 13155.528548},
        {500.0, 2.6392, 21.670863, 1364.907008},
        {600.0, 12.3448, 27.740936, 247.318876},
        {640.0, 20.2652, 37.412880, 101.697671},
    };
    for (const auto& s : sat) {
        EXPECT_LT(Volume_Haar84(20.0, s.T, s.Psat + 20.0), s.Vliq) << s.T;
        EXPECT_GT(Volume_Haar84(20.0, s.T, s.Psat + 20.0), 10.0) << s.T;
        EXPECT_GT(Volume_Haar84(1000.0, s.T, 0.5 * s.Psat), s.Vvap) << s.T;
    }
}

// The liquid spinodal (first minimum of P on the isotherm) and the vapour
// spinodal (last maximum), from a fine scan of the isotherm; 0 above the
// critical temperature, where the isotherm falls everywhere.
struct Spinodals {
    double liquid = 0, vapour = 0;
};

Spinodals Scan_Isotherm(double T) {
    Spinodals s;
    double Vp = 10.001, Pp = Pressure_Haar84(T, Vp), dp = 0;
    for (double x = std::log(Vp) + 1e-3; x < std::log(1e8); x += 1e-3) {
        const double V = std::exp(x), P = Pressure_Haar84(T, V), d = P - Pp;
        if (dp != 0 && (d > 0) != (dp > 0)) {
            if (d > 0 && s.liquid == 0) s.liquid = Vp;
            if (d < 0) s.vapour = Vp;
        }
        dp = d;
        Pp = P;
        Vp = V;
    }
    return s;
}

// On a grid of 40 temperatures from 273.15 to 1273.15 K and 25 pressures
// from 0.1 to 500 MPa, from the liquid-like start 20 and the vapour-like
// start 1000: always a root with dP/dV < 0; below the critical temperature
// on the start's branch (left of the liquid spinodal, right of the vapour
// spinodal) wherever that branch has a root, and on the other one otherwise.
TEST(Haar84Volume, RootOnTheStartsBranchAcrossTheGrid) {
    for (int i = 0; i < 40; ++i) {
        const double T = 273.15 + 1000.0 * i / 39;
        const Spinodals s = Scan_Isotherm(T);
        for (int j = 0; j < 25; ++j) {
            const double P = (j == 0) ? 0.1 : 500.0 * j / 24;
            for (double first : {20.0, 1000.0}) {
                SCOPED_TRACE(testing::Message() << T << " K, " << P << " MPa from " << first);
                const double V = Volume_Haar84(first, T, P);
                ASSERT_GT(V, 10.0);
                EXPECT_NEAR(Pressure_Haar84(T, V), P, 1e-9 * P + 1e-8);
                EXPECT_LT(Pressure_Haar84(T, V * (1 + 1e-6)), Pressure_Haar84(T, V));
                if (s.liquid == 0) continue;
                ASSERT_GT(s.vapour, s.liquid);
                const bool has_liquid = P > Pressure_Haar84(T, s.liquid);
                const bool has_vapour = P < Pressure_Haar84(T, s.vapour);
                const bool liquid = (first < 50) ? has_liquid : !has_vapour;
                if (liquid)
                    EXPECT_LT(V, s.liquid);
                else
                    EXPECT_GT(V, s.vapour);
            }
        }
    }
}

}  // namespace
