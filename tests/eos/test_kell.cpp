#include <gtest/gtest.h>

#include <cmath>

#include "eos/kell.h"
#include "globals/numdef.h"

namespace {

// Molar volume at which the pressure is P (MPa), by bisection on the liquid
// branch between 17 and 20 cm3/mol, where the pressure falls with the volume.
double VolumeAt(double TK, double P) {
    double lo = 17.0, hi = 20.0;
    for (int k = 0; k < 200; ++k) {
        const double mid = 0.5 * (lo + hi);
        if (Pressure_Kell(TK, mid) > P) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return 0.5 * (lo + hi);
}

TEST(KellDensity, OneAtmosphere) {
    EXPECT_EQ(Density1Atm_Kell(273.15 - 55.0), 0.0);
    EXPECT_EQ(Density1Atm_Kell(273.15 - 60.0), 0.0);
    EXPECT_NE(Density1Atm_Kell(273.15 - 54.9), 0.0);  // computed, far outside the fit
    EXPECT_NEAR(Density1Atm_Kell(273.15), 0.9998396, 1e-15);
    // Maximum density near 4 C: 0.999975 g/cm3.
    const double d4 = Density1Atm_Kell(273.15 + 3.98);
    EXPECT_NEAR(d4, 0.999975, 5e-6);
    EXPECT_GT(d4, Density1Atm_Kell(273.15 + 3.5));
    EXPECT_GT(d4, Density1Atm_Kell(273.15 + 4.5));
}

TEST(KellPressure, Guards) {
    EXPECT_EQ(Pressure_Kell(273.15, 18.0), 0.0);
    EXPECT_EQ(Pressure_Kell(250.0, 18.0), 0.0);
    EXPECT_EQ(Pressure_Kell(300.0, 0.0), 0.0);
    EXPECT_EQ(Pressure_Kell(300.0, -18.0), 0.0);
    EXPECT_EQ(Pressure_Kell(std::nan(""), 18.0), 0.0);
    EXPECT_GT(Pressure_Kell(273.16, 18.0), 0.0);
}

TEST(KellPressure, OneAtmosphereAtTheOneAtmosphereVolume) {
    // At Vcm = M / rho1 the roots are 1 atm and 1 atm + (b - a1) / a2; the
    // liquid root is taken on both sides of 26 C, where a2 changes sign.
    for (double tc : {0.5, 10.0, 20.0, 25.0, 27.0, 50.0, 100.0, 150.0}) {
        const double TK = tc + 273.15;
        const double V = H2O.Mole_Weight / Density1Atm_Kell(TK);
        EXPECT_NEAR(Pressure_Kell(TK, V), 0.101325, 1e-9) << tc << " C";
    }
}

TEST(KellPressure, LiquidStatesAgainstIapws95) {
    // Pressures of IAPWS-95 (Wagner & Pruss 2002); the tolerance is the
    // model's 0.012% in density over the compressibility of water. The first
    // state lies below 26 C, where the larger root would be about 12 GPa; the
    // other four have one positive and one negative root.
    struct Case {
        double tc, V, P;
    };
    const Case cases[] = {
        {20.0, 18.0, 5.90215},
        {50.0, 18.0, 30.4436},
        {100.0, 18.0, 102.948},
        {100.0, 18.5, 34.5870},
        {150.0, 19.0, 61.7163},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Pressure_Kell(c.tc + 273.15, c.V), c.P, 0.4) << c.tc << " C " << c.V;
    }
}

TEST(KellPressure, VolumesAgainstIapws95) {
    // IAPWS-95 molar volumes; the printed t^3 coefficient of a1 put them up
    // to 1.5% off.
    struct Case {
        double tc, P, V;
    };
    const Case cases[] = {
        {50.0, 100.0, 17.5343},
        {100.0, 50.0, 18.3779},
        {150.0, 100.0, 18.6716},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(VolumeAt(c.tc + 273.15, c.P), c.V, 5e-4 * c.V) << c.tc << " C";
    }
}

}  // namespace
