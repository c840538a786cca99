// Saturation curves of the pure gases: published check values, the inverse
// searches, and the constants each curve stores into its gas record.
#include "thermo/saturation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "globals/numdef.h"

namespace {

// Ties one gas's three saturation functions to the constants they must reproduce, so the tests
// below can run the same checks over a table instead of repeating them per gas. The int argument
// selects a branch or a search: Vsat takes 1 for vapour and 2 for liquid, and Tsat takes 1 to
// invert a pressure and 2 to invert a volume. The functions write critical and triple constants
// into the shared global record, so tests about stores overwrite those fields before calling.
struct Curve {
    const char* name;
    double (*Psat)(double);
    double (*Vsat)(int, double);
    double (*Tsat)(int, double);
    Gas* record;
    double Tc, Tt, pc;
    double Vb;  // volume at which the branches meet at Tc; 0: from the record
};

// Vb of H2O and CH4 follows from the molar mass of the record.
double Vb_of(const Curve& c) {
    // Molar mass over critical density in kg/m3, times 1000, gives cm3/mol: 1000 * 18.01528 / 322
    // is about 55.948 for water.
    if (c.record == &H2O) return 1000.0 * H2O.Mole_Weight / 322.0;
    if (c.record == &CH4) return 1000.0 * CH4.Mole_Weight / 162.66;
    return c.Vb;
}

// Temperatures are in K, pressures in MPa and volumes in cm3/mol. Tests compare several of these
// constants with EXPECT_EQ, so they must be the very literals the curves use.
const Curve curves[] = {
    {"H2O", H2O_Psat, H2O_Vsat, H2O_Tsat, &H2O, 647.096, 273.16, 22.064, 0},
    {"CO2", CO2_Psat, CO2_Vsat, CO2_Tsat, &CO2, 304.136, 216.592, 7.3773,
     94.118905},
    {"CH4", CH4_Psat, CH4_Vsat, CH4_Tsat, &CH4, 190.564, 90.6941, 4.5992, 0},
    {"N2", N2_Psat, N2_Vsat, N2_Tsat, &N2, 126.193, 63.148, 3.3978,
     1000.0 / 11.177},
    {"C2H6", C2H6_Psat, C2H6_Vsat, C2H6_Tsat, &C2H6, 305.33, 90.352, 4.8718,
     1000.0 / 6.87},
    {"O2", O2_Psat, O2_Vsat, O2_Tsat, &O2, 154.581, 54.361, 5.043,
     1000.0 / 13.63},
    {"CO", CO_Psat, CO_Vsat, CO_Tsat, &CO, 132.85, 68.127, 3.4935,
     1000.0 / 10.85},
    {"NH3", NH3_Psat, NH3_Vsat, NH3_Tsat, &NH3, 405.6, 195.4, 11.28, 72.5},
    {"H2S", H2S_Psat, H2S_Vsat, H2S_Tsat, &H2S, 373.539, 187.6, 9.00455,
     97.6998},
};

TEST(Saturation, PublishedValues) {
    struct Case {
        const char* what;
        double value, expected, tol;  // tol: half a unit of the last digit
    };
    // A tolerance of 0 demands an exact 0 outside the range: 273.15 K is just below the triple
    // point and 647.1 K just above Tc. Pressure differs from volume above Tc, where it continues
    // on an extrapolation, as at 700 K.
    const Case cases[] = {
        {"H2O_Psat(273.16)", H2O_Psat(273.16), 0.000611657, 5e-10},
        {"H2O_Psat(373.15)", H2O_Psat(373.15), 0.101418, 5e-7},
        {"H2O_Psat(700)", H2O_Psat(700), 42.3629, 5e-5},
        {"H2O_Psat(273.15)", H2O_Psat(273.15), 0.0, 0.0},
        {"H2O_Vsat(2, 298.15)", H2O_Vsat(2, 298.15), 18.0695, 5e-5},
        {"H2O_Vsat(1, 373.15)", H2O_Vsat(1, 373.15), 30120.9, 0.05},
        {"H2O_Vsat(1, 647.1)", H2O_Vsat(1, 647.1), 0.0, 0.0},
        {"CO2_Psat(273.15)", CO2_Psat(273.15), 3.48504, 5e-6},
        {"CO2_Vsat(2, 273.15)", CO2_Vsat(2, 273.15), 47.4551, 5e-5},
        {"CO2_Vsat(1, 273.15)", CO2_Vsat(1, 273.15), 450.716, 5e-4},
        {"CH4_Psat(111.667)", CH4_Psat(111.667), 0.101324, 5e-7},
        {"CH4_Psat(190.564)", CH4_Psat(190.564), 4.5992, 5e-5},
        {"N2_Psat(77.355)", N2_Psat(77.355), 0.101410, 5e-7},
        {"O2_Psat(90.188)", O2_Psat(90.188), 0.101325, 5e-7},
        {"CO_Psat(81.64)", CO_Psat(81.64), 0.101354, 5e-7},
        {"CO_Psat(132.85)", CO_Psat(132.85), 3.4935015, 5e-8},
        {"H2_Psat(20)", H2_Psat(20), 0.0927475, 5e-8},
        {"H2_Psat(13.79)", H2_Psat(13.79), 0.0, 0.0},
        // Extrapolation above Tc does not meet the curve.
        {"H2O extrapolated at Tc", std::pow(10.0, -2125.7 / 647.096 + 4.6637),
         23.9175, 5e-5},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, c.tol) << c.what;
    // At Tc itself the pressure is the critical constant, not the 23.9175 MPa of the
    // extrapolation.
    EXPECT_EQ(H2O_Psat(647.096), 22.064);
    EXPECT_EQ(H2O_Vsat(0, 298.15), H2O_Vsat(2, 298.15));
}

// Normal boiling point of oxygen: the reference equation gives 28.04 cm3/mol
// for the saturated liquid (the curve with a linear last term runs 2.3 % low).
TEST(Saturation, OxygenLiquidAtNormalBoilingPoint) {
    // The 0.2 % band is about 0.056 cm3/mol, while a 2.3 % error would be about 0.64, so the two
    // forms of the curve cannot be confused.
    EXPECT_NEAR(O2_Vsat(2, 90.188), 28.04, 0.002 * 28.04);
}

TEST(Saturation, CriticalPointEndsBothBranches) {
    for (const Curve& c : curves) {
        SCOPED_TRACE(c.name);
        const double Vb = Vb_of(c);
        EXPECT_EQ(c.Psat(c.Tt - 1e-9), 0.0);
        EXPECT_EQ(c.Vsat(1, c.Tt - 1e-9), 0.0);
        EXPECT_EQ(c.Vsat(2, c.Tc + 1e-9), 0.0);
        EXPECT_GT(c.Psat(c.Tc + 1e-9), 0.0);  // extrapolation
        EXPECT_NEAR(c.Vsat(2, c.Tc), Vb, 1e-12 * Vb);
        EXPECT_NEAR(c.Vsat(1, c.Tc), Vb, 2e-6 * Vb);  // CO: 2 ppm
        EXPECT_EQ(c.Tsat(2, Vb), c.Tc);
        // CO is left out because its curve ends at 3.4935015 MPa, not exactly at the tabulated
        // 3.4935, so neither equality would hold.
        if (c.record != &CO) {
            EXPECT_EQ(c.Psat(c.Tc), c.pc);
            EXPECT_EQ(c.Tsat(1, c.pc), c.Tc);
        }
    }
}

TEST(Saturation, TsatOutsideTheCurveIsZero) {
    // 30 MPa lies between 22.064 at Tc and 42.3629 at 700 K, so a root exists but must be
    // rejected.
    EXPECT_EQ(H2O_Tsat(1, 30.0), 0.0);  // root on the extrapolation above Tc
    for (const Curve& c : curves) {
        SCOPED_TRACE(c.name);
        // The 0.1 % margin also clears the slight dip of the water volume near 277 K, which falls
        // below the triple-point value by less than that.
        EXPECT_EQ(c.Tsat(2, 0.999 * c.Vsat(2, c.Tt)), 0.0);
        EXPECT_EQ(c.Tsat(2, 1.001 * c.Vsat(1, c.Tt)), 0.0);
        EXPECT_EQ(c.Tsat(1, 0.5 * c.Psat(c.Tt)), 0.0);
        EXPECT_EQ(c.Tsat(0, c.pc), 0.0);
        // Clearing the fields first shows that even a call with an invalid selector, which returns
        // 0, stores both temperatures.
        c.record->Tcrit = 0.0;
        c.record->Ttrip = 0.0;
        EXPECT_EQ(c.Tsat(3, c.pc), 0.0);
        EXPECT_EQ(c.record->Tcrit, c.Tc);
        EXPECT_EQ(c.record->Ttrip, c.Tt);
    }
}

// Inputs where the secant from Tc and Tt overshoots into the flat residual.
TEST(Saturation, TsatFindsRootsTheSecantMisses) {
    const double T19 = H2O_Tsat(2, 19.0);
    const double T20 = H2O_Tsat(2, 20.0);
    // The liquid expands with temperature here, so the larger volume must give the higher root.
    ASSERT_GT(T19, 273.16);
    ASSERT_GT(T20, T19);
    EXPECT_NEAR(H2O_Vsat(2, T19), 19.0, 1e-9);
    EXPECT_NEAR(H2O_Vsat(2, T20), 20.0, 1e-9);
    for (double T = 112.0; T <= 152.0; T += 5.0) {
        const double p = C2H6_Psat(T);
        EXPECT_NEAR(C2H6_Tsat(1, p), T, 1e-9 * T) << T;
    }
}

// Water is densest near 277 K, so below about 290 K a saturated liquid volume
// belongs to two temperatures; there the search must give one of them.
TEST(Saturation, TsatInvertsEveryCurve) {
    for (const Curve& c : curves) {
        for (int i = 0; i < 50; ++i) {
            // The last point is set to Tc directly, since rounding in the sum could land just
            // above it, where the volume functions return 0.
            const double T = (i == 49) ? c.Tc : c.Tt + (c.Tc - c.Tt) * i / 49.0;
            SCOPED_TRACE(std::string(c.name) + " T=" + std::to_string(T));
            EXPECT_NEAR(c.Tsat(1, c.Psat(T)), T, 1e-9 * T);
            EXPECT_NEAR(c.Tsat(2, c.Vsat(1, T)), T, 1e-9 * T);
            const double Vl = c.Vsat(2, T);
            const double Tl = c.Tsat(2, Vl);
            // Comparing volumes accepts either root for cold water; the temperature itself is
            // compared only where the root is unique.
            EXPECT_NEAR(c.Vsat(2, Tl), Vl, 1e-9 * Vl);
            if (c.record != &H2O || T > 290.0) {
                EXPECT_NEAR(Tl, T, 1e-9 * T);
            }
        }
    }
}

// Which constants each function stores, on entry and even when out of range.
TEST(Saturation, RecordStores) {
    // Bit flags, so one int names the stored set: Tc | Tt | Pc is 7.
    enum { Tc = 1, Tt = 2, Pc = 4, Vc = 8 };
    struct Case {
        const char* what;
        Gas* record;
        int fields;
        double Vcrit;
        void (*call)();
    };
    // The calls use 1 K, below each triple point, so the stores must happen before the range check
    // returns. The Vcrit column is read only when Vc is set.
    const Case cases[] = {
        {"H2O_Psat", &H2O, Tc | Tt | Pc, 0, [] { H2O_Psat(1.0); }},
        {"H2O_Vsat", &H2O, Tc | Tt, 0, [] { H2O_Vsat(1, 1.0); }},
        {"CO2_Psat", &CO2, Tc | Tt | Pc, 0, [] { CO2_Psat(1.0); }},
        {"CO2_Vsat", &CO2, Tc | Tt | Vc, 94.118905, [] { CO2_Vsat(1, 1.0); }},
        {"CH4_Psat", &CH4, Tc | Tt | Pc, 0, [] { CH4_Psat(1.0); }},
        {"CH4_Vsat", &CH4, Tc | Tt, 0, [] { CH4_Vsat(1, 1.0); }},
        {"N2_Psat", &N2, Tc | Tt | Pc, 0, [] { N2_Psat(1.0); }},
        {"N2_Vsat", &N2, Tc | Tt, 0, [] { N2_Vsat(1, 1.0); }},
        {"C2H6_Psat", &C2H6, Tc | Tt | Pc, 0, [] { C2H6_Psat(1.0); }},
        {"C2H6_Vsat", &C2H6, Tc | Tt | Pc, 0, [] { C2H6_Vsat(1, 1.0); }},
        {"O2_Psat", &O2, Tc | Tt | Pc, 0, [] { O2_Psat(1.0); }},
        {"O2_Vsat", &O2, Tc | Tt, 0, [] { O2_Vsat(1, 1.0); }},
        {"CO_Psat", &CO, Tc | Tt, 0, [] { CO_Psat(1.0); }},
        {"CO_Vsat", &CO, Tc | Tt | Pc | Vc, 1000.0 / 10.85,
         [] { CO_Vsat(1, 1.0); }},
        {"NH3_Psat", &NH3, Tc | Tt | Pc, 0, [] { NH3_Psat(1.0); }},
        {"NH3_Vsat", &NH3, Tc | Tt | Vc, 72.5, [] { NH3_Vsat(1, 1.0); }},
        {"H2S_Psat", &H2S, Tc | Tt | Pc, 0, [] { H2S_Psat(1.0); }},
        {"H2S_Vsat", &H2S, Tc | Tt | Vc, 97.6998, [] { H2S_Vsat(1, 1.0); }},
        {"H2_Psat", &H2, Tt, 0, [] { H2_Psat(1.0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gas& g = *c.record;
        // No constant is negative, so a field still at -1 was not written; this catches unexpected
        // stores as well as missing ones.
        g.Tcrit = g.Ttrip = g.Pcrit = g.Vcrit = -1.0;
        c.call();
        const Curve* cv = nullptr;
        for (const Curve& k : curves)
            if (k.record == c.record) cv = &k;
        // H2 has no row in curves, so its expected values are written here, and the continue keeps
        // the null pointer from being used below.
        if (cv == nullptr) {  // H2
            EXPECT_EQ(g.Ttrip, 13.8);
            EXPECT_EQ(g.Tcrit, -1.0);
            continue;
        }
        EXPECT_EQ(g.Tcrit, (c.fields & Tc) ? cv->Tc : -1.0);
        EXPECT_EQ(g.Ttrip, (c.fields & Tt) ? cv->Tt : -1.0);
        EXPECT_EQ(g.Pcrit, (c.fields & Pc) ? cv->pc : -1.0);
        EXPECT_EQ(g.Vcrit, (c.fields & Vc) ? c.Vcrit : -1.0);
    }
    // The volume search stores the branch threshold.
    for (const Curve& c : curves) {
        SCOPED_TRACE(c.name);
        c.record->Vcrit = -1.0;
        // This holds for H2O and CH4 too, although their Vsat leaves Vcrit alone.
        c.Tsat(2, 1.0);
        EXPECT_NEAR(c.record->Vcrit, Vb_of(c), 1e-12 * Vb_of(c));
    }
}

TEST(Saturation, IceSublimation) {
    EXPECT_NEAR(Ice_Psat(263.15), 0.000260195, 5e-10);
    EXPECT_NEAR(Ice_Psat(253.15), 0.000103611, 5e-10);
    // The tolerance of 5e-7 still separates the ice value from the 0.000611657 MPa of the liquid
    // curve at the same temperature.
    EXPECT_NEAR(Ice_Psat(273.16), 0.000614, 5e-7);
}

}  // namespace
