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
    // From a start of 10.2 the lower start value 9.69 has the residual 0
    // and is returned as it is.
    EXPECT_EQ(Volume_Haar84(10.2, 298.15, 0.1), 0.95 * 10.2);
}

}  // namespace
