/*
 * Checks the density and isochore fits for chloride solutions against sums worked out by hand.
 * Each call takes an array of five molalities, NaCl first. Volume is the mean molar mass over the
 * density; pressure starts from a value at the homogenisation temperature, the last argument, and
 * rises from there with a slope that depends on the salts.
 */
#include <gtest/gtest.h>

#include "globals/numdef.h"
#include "h2o_salt/zhang.h"

namespace {

// Over 10 K a slope in bar/K gives the same figure in MPa, because 10 K * 0.1 MPa/bar = 1:
// 22.15988 bar/K adds 22.15988 MPa.
TEST(Zhang, PureWaterAtOneHundredDegrees) {
    double molal[5] = {0, 0, 0, 0, 0};
    // 1.0094 - 0.052715 + 0.008005 - 0.0081263
    EXPECT_NEAR(Volume_Zhang(molal, 373.15), H2O.Mole_Weight / 0.9565637, 1e-12);
    // 0.1 (0.0061 + 23.85 - 28.55 + 9.888)
    EXPECT_NEAR(Pressure_Zhang(molal, 373.15, 373.15), 0.51941, 1e-12);
    // slope 28.57 - 6.509 + 0.09888 bar/K over 10 K
    EXPECT_NEAR(Pressure_Zhang(molal, 383.15, 373.15), 0.51941 + 22.15988, 1e-9);
}

TEST(Zhang, OneMolalNaClAtOneHundredDegrees) {
    double molal[5] = {1.0, 0, 0, 0, 0};
    // slope 28.73 - 6.477 + 0.09888 - 0.2009 + 0.3186 bar/K over 10 K
    EXPECT_NEAR(Pressure_Zhang(molal, 383.15, 373.15), 0.51941 + 22.46958, 1e-9);
    // 0.9609453 + 0.027139 - 0.0007438 + 0.00048805
    const double density = 0.98782855;
    // Moles of water in 1 kg, about 55.5. The mean molar mass counts NaCl as one undissociated
    // mole: 1058.44 g over 56.5 mol is about 18.73 g/mol.
    const double w = 1000.0 / H2O.Mole_Weight;
    const double mass = (NaCl.Mole_Weight + w * H2O.Mole_Weight) / (w + 1.0);
    EXPECT_NEAR(Volume_Zhang(molal, 373.15), mass / density, 1e-12);
}

TEST(Zhang, PressureAtHomogenisationDoesNotDependOnTheSalts) {
    double water[5] = {0, 0, 0, 0, 0};
    double brine[5] = {1.0, 0.5, 0.2, 0, 0};
    for (double Th : {373.15, 473.15, 673.15}) {
        SCOPED_TRACE(Th);
        // With T equal to Th the slope is multiplied by zero, which leaves only the starting
        // pressure, the same for brine and water.
        EXPECT_NEAR(Pressure_Zhang(brine, Th, Th), Pressure_Zhang(water, Th, Th),
                    1e-9);
    }
}

TEST(Zhang, NegligibleSaltsOrMgCl2AloneArePureWater) {
    double water[5] = {0, 0, 0, 0, 0};
    double tiny[5] = {1e-17, 0, 0, 0, 0};  // xH2O rounds to 1
    double mg[5] = {0, 0, 0, 2.0, 1.0};
    for (double* m : {tiny, mg}) {
        EXPECT_EQ(Volume_Zhang(m, 473.15), Volume_Zhang(water, 473.15));
        EXPECT_EQ(Pressure_Zhang(m, 573.15, 473.15),
                  Pressure_Zhang(water, 573.15, 473.15));
    }
}

TEST(Zhang, OutsideTheRangeGivesZero) {
    double molal[5] = {1.0, 0, 0, 0, 0};
    EXPECT_EQ(Pressure_Zhang(molal, 0.0, 473.15), 0.0);
    EXPECT_EQ(Pressure_Zhang(molal, -5.0, 473.15), 0.0);
    EXPECT_EQ(Volume_Zhang(molal, 0.0), 0.0);
    // a density that is not positive: pure water far above the fit's range
    double water[5] = {0, 0, 0, 0, 0};
    EXPECT_EQ(Volume_Zhang(water, 273.15 + 600.0), 0.0);
}

}  // namespace
