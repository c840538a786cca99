/*
 * Checks Pressure_Kerrick against fixed pressures, against the ideal gas law where that has to
 * hold, and at the limits where it returns 0. Each test fills a ten-slot composition, passes it
 * with a temperature and a molar volume, and compares the returned pressure; no state carries over
 * between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "eos/kerrick.h"

namespace {

struct Gases {
    double x[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Gases(double h2o, double co2, double ch4, double n2 = 0) {
        x[0] = h2o;
        x[1] = co2;
        x[2] = ch4;
        x[3] = n2;
    }
};

TEST(KerrickPressure, IndependentValues) {
    struct Case {
        Gases g;
        double T, V, P;
    };
    const Case cases[] = {
        // At 400 K the pure D of H2O and E of CO2 are negative: no D and E
        // cross terms, only C mixes.
        {Gases(0.5, 0.5, 0), 400.0, 100.0, 5.8759374570436425},
        {Gases(0.5, 0.5, 0), 400.0, 60.0, 9.004087551014777},
        {Gases(0.3, 0.5, 0.2), 800.0, 50.0, 224.0650458303649},
        // Negative pressures are returned as computed.
        {Gases(1, 0, 0), 300.0, 20.0, -273.5672418543486},
    };
    for (const Case& c : cases) {
        Gases g = c.g;
        // The last case has a negative pressure; without fabs its tolerance would be negative and
        // no difference could meet it.
        EXPECT_NEAR(Pressure_Kerrick(g.x, c.T, c.V), c.P, 1e-12 * std::fabs(c.P))
            << "T " << c.T << " V " << c.V;
    }
}

TEST(KerrickPressure, OnlyWaterCO2AndMethaneCountAndAreRenormalised) {
    // 0.2 of the fluid elsewhere (ions, or another gas) changes nothing.
    Gases half(0.5, 0.5, 0), fourtenths(0.4, 0.4, 0), with_n2(0.4, 0.4, 0, 0.2);
    for (double T : {400.0, 873.15}) {
        const double p = Pressure_Kerrick(half.x, T, 45.0);
        // Exact equality can be asked for because 0.4 / (0.4 + 0.4) gives exactly 0.5 in doubles.
        EXPECT_EQ(Pressure_Kerrick(fourtenths.x, T, 45.0), p);
        EXPECT_EQ(Pressure_Kerrick(with_n2.x, T, 45.0), p);
    }
    // The caller's array stays as it was.
    EXPECT_EQ(fourtenths.x[0], 0.4);
    EXPECT_EQ(fourtenths.x[1], 0.4);
}

TEST(KerrickPressure, NoWaterCO2OrMethaneIsIdealGas) {
    Gases n2(0, 0, 0, 1), none(0, 0, 0, 0);
    for (double V : {5.0, 40.0, 1000.0}) {
        const double ideal = 0.1 * 83.1451 * 700.0 / V;
        EXPECT_NEAR(Pressure_Kerrick(n2.x, 700.0, V), ideal, 1e-14 * ideal);
        EXPECT_NEAR(Pressure_Kerrick(none.x, 700.0, V), ideal, 1e-14 * ideal);
    }
}

TEST(KerrickPressure, IdealGasAtLargeVolume) {
    const Gases fluids[] = {Gases(1, 0, 0), Gases(0.5, 0.5, 0), Gases(0.3, 0.5, 0.2)};
    for (const Gases& c : fluids) {
        Gases g = c;
        const double T = 800.0, V = 1e8;
        // Departures from ideality fade as 1/V: a second virial coefficient of 100 cm3/mol shifts
        // this ratio by 100 / 1e8 = 1e-6, inside the tolerance.
        EXPECT_NEAR(Pressure_Kerrick(g.x, T, V) / (0.1 * 83.1451 * T / V), 1.0, 1e-5);
    }
}

TEST(KerrickPressure, GuardsOnCovolumeAndTemperature) {
    Gases w(1, 0, 0), mix(0.5, 0.5, 0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 7.25 is exact in binary, so this hits the limit itself and shows that equality is rejected
    // too.
    EXPECT_EQ(Pressure_Kerrick(w.x, 673.15, 7.25), 0.0);  // exactly B / 4
    EXPECT_EQ(Pressure_Kerrick(w.x, 673.15, 5.0), 0.0);
    EXPECT_EQ(Pressure_Kerrick(w.x, 673.15, -20.0), 0.0);
    EXPECT_EQ(Pressure_Kerrick(mix.x, 673.15, 10.875), 0.0);  // B_m / 4 = 43.5 / 4
    EXPECT_EQ(Pressure_Kerrick(w.x, 0.0, 20.0), 0.0);
    EXPECT_EQ(Pressure_Kerrick(w.x, -300.0, 20.0), 0.0);
    // Ordered comparisons with NaN are false, so a guard that only asked T <= 0 would let it
    // through.
    EXPECT_EQ(Pressure_Kerrick(w.x, nan, 20.0), 0.0);
    EXPECT_EQ(Pressure_Kerrick(w.x, 673.15, nan), 0.0);
    EXPECT_GT(Pressure_Kerrick(w.x, 673.15, 7.3), 0.0);
}

}  // namespace
