/*
 * Checks the pressure on the liquid-vapour-halite curve and the straight isochore that starts at
 * the homogenisation point. Temperatures go in as kelvin and pressures are in MPa, though the
 * slope formula works in Celsius. Both functions answer 0.0 where they have no result, so a caller
 * has to tell that apart from a real pressure.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "globals/numdef.h"
#include "h2o_salt/bodnar.h"

namespace {

// Both ends of the window are excluded. NaN fails every ordered comparison, so the range check has
// to turn it away as well.
TEST(BodnarLvh, WindowAndBranchStep) {
    EXPECT_EQ(Plvh_Bodnar(252.15), 0.0);
    EXPECT_EQ(Plvh_Bodnar(1073.15), 0.0);
    EXPECT_EQ(Plvh_Bodnar(200.0), 0.0);
    EXPECT_EQ(Plvh_Bodnar(std::nan("")), 0.0);
    EXPECT_GT(Plvh_Bodnar(252.16), 0.0);
    // At 180 C the exponential fit applies; just above it the polynomial,
    // about 0.007 MPa lower.
    EXPECT_NEAR(Plvh_Bodnar(453.15), 0.7323380219, 5e-11);
    // nextafter gives the closest double above 453.15, so the difference is the jump between the
    // two fits and not the slope of either.
    const double step = Plvh_Bodnar(453.15) - Plvh_Bodnar(std::nextafter(453.15, 1000.0));
    EXPECT_NEAR(step, 0.0073028, 5e-7);
}

TEST(BodnarIsochore, PassesThroughTheHomogenisationPoint) {
    const double Thom = 573.15;
    const double Phom = 8.0;
    EXPECT_NEAR(Pressure_Bodnar(Thom, Thom, Phom, 0.95, 0.05), Phom, 1e-12);
    EXPECT_NEAR(Pressure_Bodnar(Thom, Thom, Phom, 1.0, 0.0), Phom, 1e-12);
}

TEST(BodnarIsochore, SlopeFromSalinityAndHomogenisationTemperature) {
    struct Case {
        double yH2O, yNaCl, th;  // th in C
        double slope;            // MPa/K
    };
    const Case cases[] = {
        // no salt: (18.28 + 0.019041 th - 1.5988e-4 th^2) / 10
        {1.0, 0.0, 300.0, 0.96031},
        // 0.05 NaCl: 2.92150 mol/kg, 14.5839 mass%
        {0.95, 0.05, 200.0, 1.8099679458909},
        // same ratio, other scale
        {1.9, 0.1, 200.0, 1.8099679458909},
    };
    for (const Case& c : cases) {
        const double Thom = c.th + 273.15;
        const double Phom = 5.0;
        // The line is straight, so the rise over 50 K divided by 50 gives back the slope, whatever
        // Phom is.
        const double P = Pressure_Bodnar(Thom + 50.0, Thom, Phom, c.yH2O, c.yNaCl);
        EXPECT_NEAR((P - Phom) / 50.0, c.slope, 1e-10) << c.yH2O << " " << c.yNaCl;
    }
}

TEST(BodnarIsochore, BelowHomogenisationTheLineGoesOnToNegativePressures) {
    const double Thom = 573.15;
    const double below = Pressure_Bodnar(Thom - 20.0, Thom, 8.0, 1.0, 0.0);
    EXPECT_LT(below, 8.0);
    // The slope at 300 C without salt is 0.96031 MPa/K, so 100 K lower the pressure is 8 - 96.031
    // = -88.031 MPa, not cut off at zero.
    EXPECT_NEAR(Pressure_Bodnar(Thom - 100.0, Thom, 8.0, 1.0, 0.0), 8.0 - 96.031, 1e-9);
}

TEST(BodnarIsochore, NoWaterGivesNoPressure) {
    EXPECT_EQ(Pressure_Bodnar(600.0, 573.15, 8.0, 0.0, 1.0), 0.0);
    EXPECT_EQ(Pressure_Bodnar(600.0, 573.15, 8.0, 0.0, 0.0), 0.0);
}

}  // namespace
