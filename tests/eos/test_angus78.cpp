#include <gtest/gtest.h>

#include <cmath>

#include "eos/angus78.h"
#include "globals/numdef.h"

namespace {

// Molar volume at which the pressure is P, by bisection between lo and hi
// (the pressure falls with the volume there).
double VolumeAt(double TK, double P, double lo, double hi) {
    for (int k = 0; k < 200; ++k) {
        const double mid = 0.5 * (lo + hi);
        if (Pressure_Angus78(TK, mid) > P) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return 0.5 * (lo + hi);
}

TEST(Angus78Pressure, LiquidVolumesAgainstTheReferenceEquation) {
    // Setzmann & Wagner (1991) volumes; with N32 negative the liquid was up
    // to 14% off.
    EXPECT_NEAR(VolumeAt(110.0, 10.0, 35.0, 40.0), 37.0388, 3e-3 * 37.0388);
    EXPECT_NEAR(VolumeAt(150.0, 5.0, 40.0, 47.0), 43.7522, 3e-3 * 43.7522);
}

TEST(Angus78Pressure, CriticalPoint) {
    // 190.555 K, 10.1095 mol/dm3, 4.595 MPa (Angus et al. 1978).
    EXPECT_NEAR(Pressure_Angus78(190.555, 1000.0 / 10.1095), 4.595, 0.005);
}

TEST(Angus78Pressure, IdealGasLimit) {
    for (double T : {100.0, 300.0, 600.0}) {
        const double V = 1e9;
        EXPECT_NEAR(Pressure_Angus78(T, V) * V / (8.3143 * T), 1.0, 1e-6) << T;
    }
}

TEST(Angus78Pressure, GuardsLeaveTheRecordAlone) {
    CH4.Tcrit = 123.0;
    EXPECT_EQ(Pressure_Angus78(0.0, 100.0), 0.0);
    EXPECT_EQ(Pressure_Angus78(-5.0, 100.0), 0.0);
    EXPECT_EQ(Pressure_Angus78(200.0, 0.0), 0.0);
    EXPECT_EQ(Pressure_Angus78(200.0, -1.0), 0.0);
    EXPECT_EQ(Pressure_Angus78(std::nan(""), 100.0), 0.0);
    EXPECT_EQ(CH4.Tcrit, 123.0);
    Pressure_Angus78(200.0, 100.0);
    EXPECT_EQ(CH4.Tcrit, 190.555);
}

TEST(Angus78Pressure, MolarMassCancels) {
    const double P = Pressure_Angus78(200.0, 80.0);
    CH4.Mole_Weight *= 1.7;
    EXPECT_NEAR(Pressure_Angus78(200.0, 80.0), P, 1e-12 * P);
}

}  // namespace
