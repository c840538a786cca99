#include <gtest/gtest.h>

#include <cmath>

#include "eos/goodwin.h"

namespace {

const double Tc = 132.85;
const double Tt = 68.127;
const double Vc = 1000.0 / 10.85;
const double Vt = 33.0581790893794;

TEST(GoodwinSaturation, CriticalAndBoilingPoints) {
    EXPECT_EQ(VsatLiq_Goodwin(Tc), Vc);
    // Critical pressure 3.4935 MPa; normal boiling point 81.64 K.
    EXPECT_NEAR(Psat_Goodwin(Tc), 3.4935, 5e-4);
    EXPECT_NEAR(Psat_Goodwin(81.64), 0.101325, 5e-4);
    // The straight line above Tc starts about 0.001 MPa higher.
    const double step = Psat_Goodwin(std::nextafter(Tc, 200.0)) - Psat_Goodwin(Tc);
    EXPECT_GT(step, 0.0005);
    EXPECT_LT(step, 0.0015);
}

TEST(GoodwinSaturation, InputsThatAreNotPositiveGiveZero) {
    for (double x : {0.0, -1.0, std::nan("")}) {
        EXPECT_EQ(Psat_Goodwin(x), 0.0);
        EXPECT_EQ(VsatLiq_Goodwin(x), 0.0);
        EXPECT_EQ(VsatVap_Goodwin(x), 0.0);
        EXPECT_EQ(TsatV_Goodwin(x), 0.0);
        EXPECT_EQ(Pressure_Goodwin(x, 100.0), 0.0);
        EXPECT_EQ(Pressure_Goodwin(150.0, x), 0.0);
    }
}

TEST(GoodwinSaturation, SaturationTemperatureInvertsBothBranches) {
    // The secant from (Tc - 1, Tt + 1) used to stop at non-roots for vapour
    // volumes of about 1600 to 15000 cm3/mol (1994 cm3/mol gave 128.10 K).
    for (int i = 0; i < 50; ++i) {
        const double T = Tt + (Tc - Tt) * i / 49.0;
        const double Vvap = VsatVap_Goodwin(T);
        EXPECT_NEAR(TsatV_Goodwin(Vvap), T, 1e-7 * T) << "vapour " << T << " K, " << Vvap;
        const double Vliq = VsatLiq_Goodwin(T);
        EXPECT_NEAR(TsatV_Goodwin(Vliq), T, 1e-7 * T) << "liquid " << T << " K, " << Vliq;
    }
    const double T1994 = TsatV_Goodwin(1994.0);
    EXPECT_NEAR(VsatVap_Goodwin(T1994), 1994.0, 1e-8 * 1994.0);
    EXPECT_GT(std::fabs(T1994 - 128.10), 1.0);
}

TEST(GoodwinSaturation, VolumesOutsideTheCurveHaveNoTemperature) {
    // Denser than the triple-point liquid, or more dilute than the
    // triple-point vapour.
    EXPECT_EQ(TsatV_Goodwin(Vt), 0.0);
    EXPECT_EQ(TsatV_Goodwin(30.0), 0.0);
    EXPECT_EQ(Pressure_Goodwin(150.0, Vt), 0.0);
    EXPECT_EQ(TsatV_Goodwin(1.01 * VsatVap_Goodwin(Tt)), 0.0);
}

TEST(GoodwinPressure, SaturationPressureAtTheSaturationTemperature) {
    for (double V : {40.0, 70.0, Vc, 150.0, 500.0, 1994.0, 8000.0, 30000.0}) {
        const double Tsat = TsatV_Goodwin(V);
        ASSERT_GT(Tsat, 0.0) << V;
        EXPECT_NEAR(Pressure_Goodwin(Tsat, V), Psat_Goodwin(Tsat), 1e-12 * Psat_Goodwin(Tsat))
            << V;
    }
}

TEST(GoodwinPressure, CriticalPointAndDiluteGas) {
    EXPECT_NEAR(Pressure_Goodwin(Tc, Vc), 3.4935, 5e-4);
    // Near the ideal gas: the second virial coefficient of CO at 300 K is
    // about -8 cm3/mol.
    const double V = 30000.0;
    EXPECT_NEAR(Pressure_Goodwin(300.0, V) * V / (8.31451 * 300.0), 1.0, 1e-3);
}

}  // namespace
