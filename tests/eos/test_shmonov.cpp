#include <gtest/gtest.h>

#include <limits>

#include "eos/redlich.h"
#include "eos/shmonov.h"

namespace {

TEST(ShmonovVolume, IndependentValuesAboveTheLimit) {
    const struct {
        double T, P, V;
    } cases[] = {
        {1000.0, 300.0, 57.923560181252654},
        {673.15, 500.0, 39.501857183161746},
        {800.0, 144.8, 77.12987006011662},  // just above 1447 bar
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Volume_Shmonov(c.T, c.P), c.V, 1e-12 * c.V) << c.T << " " << c.P;
}

TEST(ShmonovVolume, ZeroAtOrBelowTheLimitAndForNonPositiveTemperature) {
    for (double T : {300.0, 673.15, 1200.0}) {
        EXPECT_EQ(Volume_Shmonov(T, 144.7), 0.0) << T;
        EXPECT_EQ(Volume_Shmonov(T, 100.0), 0.0) << T;
        EXPECT_EQ(Volume_Shmonov(T, -200.0), 0.0) << T;
    }
    // Just above the limit the log10(Pbar - 1447) term dominates; it makes the
    // volume positive where its factor 27.40306 - 0.0354434 T is negative,
    // above 773.15 K, and sends it to minus infinity below.
    for (double T : {800.0, 1200.0}) EXPECT_GT(Volume_Shmonov(T, 144.70001), 0.0) << T;
    EXPECT_LT(Volume_Shmonov(300.0, 144.70001), 0.0);
    EXPECT_EQ(Volume_Shmonov(0.0, 300.0), 0.0);
    EXPECT_EQ(Volume_Shmonov(-10.0, 300.0), 0.0);
    EXPECT_EQ(Volume_Shmonov(std::numeric_limits<double>::quiet_NaN(), 300.0), 0.0);
}

TEST(ShmonovPressure, InvertsTheVolume) {
    // The search stops once a quarter secant step is below 1e-6 of the
    // pressure, so the root is good to a few parts in a million.
    const struct {
        double first, T, V, P;
    } cases[] = {
        {250.0, 1000.0, 57.923560181252654, 300.0},
        {400.0, 673.15, 39.501857183161746, 500.0},
        {600.0, 673.15, 39.501857183161746, 500.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Pressure_Shmonov(c.first, c.T, c.V), c.P, 1e-5 * c.P) << c.first;
}

TEST(ShmonovPressure, NoRootBelowTheLimitGivesZero) {
    // Every trial pressure stays at or below 144.7 MPa: the residual is the
    // constant -V and the search ends near 3.1 x first, which is no root;
    // searched again from inside the range, 100 cm3/mol has no root either.
    for (double first : {10.0, 30.0, 45.0})
        for (double T : {400.0, 1000.0})
            EXPECT_EQ(Pressure_Shmonov(first, T, 100.0), 0.0) << first << " " << T;
}

// Below 29.7 cm3/mol, the co-volume of CO2 in the Redlich & Kwong equation,
// the isochore program's start pressure is 0. Volumes from pressures of 150
// to 3000 MPa (on the stretch where the volume falls with pressure) come
// back to their pressure, to the search's accuracy.
TEST(ShmonovPressure, VolumesBelowTheRedlichKwongCovolume) {
    double co2[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    int n = 0;
    for (double T = 373.0; T <= 1273.0; T += 50.0)
        for (double P = 150.0; P <= 3000.0; P += 50.0) {
            const double V = Volume_Shmonov(T, P);
            if (!(V > 0 && V < 29.7) || !(Volume_Shmonov(T, 1.001 * P) < V)) continue;
            ++n;
            const double first = Pressure_Redlich(co2, T, V);
            EXPECT_EQ(first, 0.0);
            EXPECT_NEAR(Pressure_Shmonov(first, T, V), P, 1e-5 * P) << T << " K, " << P << " MPa";
        }
    EXPECT_GT(n, 100);
}

TEST(ShmonovPressure, FailedStartIsSearchedAgainBadStateGivesZero) {
    // 57.923560181252654 cm3/mol is the volume at 1000 K and 300 MPa.
    for (double first : {0.0, -250.0})
        EXPECT_NEAR(Pressure_Shmonov(first, 1000.0, 57.923560181252654), 300.0, 1e-5 * 300.0)
            << first;
    EXPECT_EQ(Pressure_Shmonov(250.0, 0.0, 57.9), 0.0);
    EXPECT_EQ(Pressure_Shmonov(250.0, 1000.0, 0.0), 0.0);
    EXPECT_EQ(Pressure_Shmonov(250.0, -1000.0, 57.9), 0.0);
    EXPECT_EQ(Pressure_Shmonov(250.0, 1000.0, -57.9), 0.0);
}

}  // namespace
