// Model-code dispatchers of zozu: which model serves which code, the root
// chosen by phase slot, the gases whose fugacity data a code writes, and the
// saturation curves by code.
#include "zozu/dispatch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "eos/bowers.h"
#include "eos/chueh.h"
#include "eos/duan92.h"
#include "eos/duan96.h"
#include "eos/friend.h"
#include "eos/haar84.h"
#include "eos/holloway.h"
#include "eos/jacobsen.h"
#include "eos/lee.h"
#include "eos/peng.h"
#include "eos/redlich.h"
#include "eos/setzmann.h"
#include "eos/soave.h"
#include "eos/span.h"
#include "eos/thiery.h"
#include "globals/numdef.h"
#include "thermo/saturation.h"

namespace {

Gas* const gases[10] = {&H2O, &CO2, &CH4, &N2, &C2H6,
                        &H2S, &NH3, &H2,  &O2, &CO};

void Mark_Slot(int slot) {
    for (Gas* g : gases) {
        g->Coefficient[slot] = -1.0;
        g->Fugacity[slot] = -1.0;
    }
}

bool Slot_Untouched(int slot) {
    for (Gas* g : gases)
        if (g->Coefficient[slot] != -1.0 || g->Fugacity[slot] != -1.0)
            return false;
    return true;
}

TEST(Pressures, CodesAndTheirModels) {
    double x[10] = {0.1, 0.5, 0.3, 0.1};
    const double T = 700.0, V = 200.0;  // every pure fluid supercritical
    const double first = Pressure_Redlich(x, T, V);
    ASSERT_GT(first, 0.0);
    struct Case {
        int code;
        double expected;
    };
    const Case cases[] = {
        {12, Pressure_Chueh(x, T, V)},    {17, Pressure_Duan92(x, T, V)},
        {18, Pressure_Duan96(x, T, V)},   {22, Pressure_Friend(T, V)},
        {26, Pressure_Haar84(T, V)},      {30, Pressure_Holloway(x, T, V)},
        {33, Pressure_Jacobsen(T, V)},    {39, Pressure_Lee(first, x, T, V)},
        {43, Pressure_Peng(x, T, V)},     {48, first},
        {53, Pressure_Setzmann(T, V)},    {55, Pressure_Soave(x, T, V)},
        {56, Pressure_Span(T, V)},
    };
    for (const Case& c : cases) {
        EXPECT_GT(c.expected, 0.0) << c.code;
        EXPECT_EQ(Pressures(c.code, x, empty, T, V), c.expected) << c.code;
    }
    // Codes of saturation curves alone and Thiery et al. have no pressure.
    for (int code : {-1, 0, 20, 24, 25, 47, 61, 63, 66, 69})
        EXPECT_EQ(Pressures(code, x, empty, T, V), 0.0) << code;
}

// The salt fractions reach only the Bowers & Helgeson equation (code 10),
// which reads the first one as NaCl.
TEST(Pressures, SaltReachesOnlyBowersHelgeson) {
    double x[10] = {0.8, 0.2};
    double salt[5] = {0.05};
    const double T = 700.0, V = 100.0;
    const double with_salt = Pressure_Bowers(x, salt, T, V);
    const double without = Pressure_Bowers(x, empty, T, V);
    ASSERT_GT(with_salt, 0.0);
    ASSERT_GT(without, 0.0);
    EXPECT_NE(with_salt, without);
    EXPECT_EQ(Pressures(10, x, salt, T, V), with_salt);
    EXPECT_EQ(Pressures(10, x, empty, T, V), without);
    EXPECT_EQ(Pressures(43, x, salt, T, V), Pressures(43, x, empty, T, V));

    const double P = 50.0;
    for (int slot : {8, 2}) {
        const int what = (slot == 8) ? 2 : 0;
        const double Vs = Volume_Bowers(what, x, salt, T, P);
        ASSERT_GT(Vs, 0.0);
        EXPECT_EQ(Volume_Fugacity(10, slot, x, salt, T, P), Vs) << slot;
        const double phi = H2O.Coefficient[slot];
        Fugacity_Bowers(slot, x, salt, T, P, Vs);
        EXPECT_EQ(H2O.Coefficient[slot], phi) << slot;
    }
}

TEST(Pressures, ZeroTemperatureCallsNoModel) {
    double x[10] = {0, 1.0};
    for (int code = -1; code <= 69; ++code) {
        CO2.Tcrit = -1.0;  // a Redlich & Kwong call would reload the table
        EXPECT_EQ(Pressures(code, x, empty, 0.0, 100.0), 0.0) << code;
        EXPECT_EQ(CO2.Tcrit, -1.0) << code;
    }
}

// CO2 at 250 K and 1.5 MPa lies inside the three-root region of the cubics.
TEST(VolumeFugacity, RootBySlot) {
    double x[10] = {0, 1.0};
    const double T = 250.0, P = 1.5;
    const double rk_vap = Volume_Redlich(2, x, T, P);
    const double rk_liq = Volume_Redlich(0, x, T, P);
    const double pr_vap = Volume_Peng(2, x, T, P);
    const double pr_liq = Volume_Peng(0, x, T, P);
    ASSERT_GT(rk_vap, 5.0 * rk_liq);
    ASSERT_GT(pr_vap, 5.0 * pr_liq);
    for (int slot : {1, 8}) {
        EXPECT_EQ(Volume_Fugacity(48, slot, x, empty, T, P), rk_vap) << slot;
        EXPECT_EQ(Volume_Fugacity(43, slot, x, empty, T, P), pr_vap) << slot;
    }
    for (int slot : {2, 7, 9}) {
        EXPECT_EQ(Volume_Fugacity(48, slot, x, empty, T, P), rk_liq) << slot;
        EXPECT_EQ(Volume_Fugacity(43, slot, x, empty, T, P), pr_liq) << slot;
    }
    // The fugacity written is phi y P of the chosen phase.
    Volume_Fugacity(48, 1, x, empty, T, P);
    EXPECT_DOUBLE_EQ(CO2.Fugacity[1], CO2.Coefficient[1] * P);
    EXPECT_EQ(CH4.Fugacity[1], 0.0);
}

TEST(VolumeFugacity, CodesAndTheirModels) {
    double x[10] = {0.1, 0.5, 0.3, 0.1};
    const double T = 400.0, P = 10.0;
    const double first = Volume_Redlich(2, x, T, P);
    struct Case {
        int code;
        double expected;
    };
    const Case cases[] = {
        {12, Volume_Chueh(2, x, T, P)},      {17, Volume_Duan92(first, x, T, P)},
        {18, Volume_Duan96(first, x, T, P)}, {30, Volume_Holloway(2, x, T, P)},
        {39, Volume_Lee_Branch(2, x, T, P)},    {43, Volume_Peng(2, x, T, P)},
        {48, first},                         {55, Volume_Soave(2, x, T, P)},
    };
    for (const Case& c : cases) {
        EXPECT_GT(c.expected, 0.0) << c.code;
        EXPECT_EQ(Volume_Fugacity(c.code, 8, x, empty, T, P), c.expected)
            << c.code;
    }
    EXPECT_GT(Volume_Fugacity(10, 8, x, empty, T, P), 0.0);
    // One real Soave root at this state: the weight is 1.
    EXPECT_EQ(Volume_Soave(2, x, T, P), Volume_Soave(0, x, T, P));
    EXPECT_EQ(Volume_Fugacity(63, 8, x, empty, T, P),
              Volume_Thiery(1.0, 2, x, T, P));

    // Fractions that do not sum to 1 are normalised on copies only.
    double twice[10] = {0.2, 1.0, 0.6, 0.2};
    for (int code : {10, 12, 17, 18, 30, 39, 43, 48, 55, 63}) {
        Volume_Fugacity(code, 8, twice, empty, T, P);
        Volume_Fugacity(code, 2, twice, empty, T, P);
        EXPECT_EQ(twice[0], 0.2) << code;
        EXPECT_EQ(twice[1], 1.0) << code;
        EXPECT_EQ(twice[2], 0.6) << code;
        EXPECT_EQ(twice[3], 0.2) << code;
    }
}

TEST(VolumeFugacity, NothingWrittenOutsideRange) {
    double x[10] = {0, 0.5, 0.5};
    struct Case {
        int code, slot;
        double T, P;
    };
    const Case cases[] = {
        {48, 1, 300.0, 0.0},   // no pressure
        {48, 1, 0.0, 1.0},     // no temperature
        {20, 1, 300.0, 1.0},   // a saturation curve, no mixture model
        {-1, 1, 300.0, 1.0},   {69, 1, 300.0, 1.0},
        {48, 0, 300.0, 1.0},   // slots without a root: bulk and 3 to 6
        {48, 3, 300.0, 1.0},   {43, 6, 300.0, 1.0},
    };
    for (const Case& c : cases) {
        Mark_Slot(c.slot);
        EXPECT_EQ(Volume_Fugacity(c.code, c.slot, x, empty, c.T, c.P), 0.0)
            << c.code << " " << c.slot;
        EXPECT_TRUE(Slot_Untouched(c.slot)) << c.code << " " << c.slot;
    }
}

// No valid volume: the result is 0 and the model's fugacity routine writes
// its invalid state. Lee & Kesler water at 520 K has no volume at 1e8 MPa:
// both model fluids' pressures at the smallest reduced volume where the
// model holds (0.02; below sqrt(gamma/227) its Z is the ideal gas's) are
// 2.6e7 and 1.6e7 MPa.
TEST(VolumeFugacity, NoVolumeWritesTheInvalidState) {
    double h2o[10] = {1.0};
    Mark_Slot(1);
    EXPECT_EQ(Volume_Fugacity(39, 1, h2o, empty, 520.0, 1e8), 0.0);
    for (Gas* g : gases) {
        EXPECT_EQ(g->Coefficient[1], 1.0);
        EXPECT_EQ(g->Fugacity[1], 0.0);
    }
}

TEST(VolumeFugacity, CoveredGases) {
    double x[10] = {0.25, 0.25, 0.25, 0.25};
    struct Case {
        int code;
        bool covered[10];
    };
    const Case cases[] = {
        {17, {true, true, true, false, false, true}},
        {63, {true, true, true, true}},
        {48, {true, true, true, true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        Mark_Slot(8);
        EXPECT_GT(Volume_Fugacity(c.code, 8, x, empty, 600.0, 50.0), 0.0);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(gases[i]->Coefficient[8] != -1.0, c.covered[i])
                << c.code << " gas " << i;
    }
}

TEST(VolumeFugacity, ThieryWeight) {
    EXPECT_EQ(Thiery_Weight(105.0, 100.0), 1.0);  // ratio 1.05
    EXPECT_EQ(Thiery_Weight(100.0, 100.0), 1.0);  // one real root
    EXPECT_NEAR(Thiery_Weight(205.0, 100.0), std::exp(-0.5), 1e-15);
    EXPECT_EQ(Thiery_Weight(205.0, 0.0), 0.0);  // smallest root not real
}

TEST(Saturation, CodesAndTheirCurves) {
    struct Case {
        int code;
        double (*Psat)(double);
        double (*Vsat)(int, double);
        double (*Tsat)(int, double);
        double T;
    };
    const Case cases[] = {
        {20, CO2_Psat, CO2_Vsat, CO2_Tsat, 273.15},
        {22, C2H6_Psat, C2H6_Vsat, C2H6_Tsat, 200.0},
        {24, CO_Psat, CO_Vsat, CO_Tsat, 100.0},
        {25, NH3_Psat, NH3_Vsat, NH3_Tsat, 300.0},
        {33, N2_Psat, N2_Vsat, N2_Tsat, 100.0},
        {47, H2S_Psat, H2S_Vsat, H2S_Tsat, 300.0},
        {53, CH4_Psat, CH4_Vsat, CH4_Tsat, 150.0},
        {61, O2_Psat, O2_Vsat, O2_Tsat, 120.0},
        {66, H2O_Psat, H2O_Vsat, H2O_Tsat, 373.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const double p = c.Psat(c.T);
        EXPECT_EQ(Saturation_Pressures(c.code, c.T), p);
        EXPECT_EQ(Saturation_Temperatures(c.code, p, 0), c.Tsat(1, p));
        EXPECT_NEAR(Saturation_Temperatures(c.code, p, 0), c.T, 1e-9 * c.T);
        for (int mode : {1, 8})
            EXPECT_EQ(Saturation_MolarVolumes(c.code, mode, c.T), c.Vsat(1, c.T));
        for (int mode : {2, 7, 9, 0, 3})
            EXPECT_EQ(Saturation_MolarVolumes(c.code, mode, c.T), c.Vsat(2, c.T));
        const double Vv = c.Vsat(1, c.T);
        EXPECT_NEAR(Saturation_Temperatures(c.code, 0, Vv), c.T, 1e-9 * c.T);
    }
    EXPECT_NEAR(Saturation_MolarVolumes(20, 8, 273.15), 450.716, 5e-4);
    EXPECT_NEAR(Saturation_MolarVolumes(20, 7, 273.15), 47.4551, 5e-5);
}

TEST(Saturation, HydrogenAndUnservedCodes) {
    EXPECT_NEAR(Saturation_Pressures(0, 20.0), 0.0927475, 5e-8);
    EXPECT_EQ(Saturation_Temperatures(0, 0.1, 0), 0.0);
    EXPECT_EQ(Saturation_MolarVolumes(0, 1, 20.0), 0.0);
    for (int code : {-1, 1, 26, 48, 69}) {
        EXPECT_EQ(Saturation_Pressures(code, 300.0), 0.0) << code;
        EXPECT_EQ(Saturation_Temperatures(code, 1.0, 0), 0.0) << code;
        EXPECT_EQ(Saturation_MolarVolumes(code, 1, 300.0), 0.0) << code;
    }
    EXPECT_EQ(Saturation_Pressures(20, 0.0), 0.0);
    EXPECT_EQ(Saturation_MolarVolumes(20, 1, -1.0), 0.0);
}

// Exactly one of pressure and volume must be given, and be positive.
TEST(Saturation, TemperatureInputKind) {
    EXPECT_NEAR(Saturation_Temperatures(20, 3.48504, 0), 273.15, 1e-3);
    EXPECT_NEAR(Saturation_Temperatures(20, 0, 47.4551), 273.15, 1e-3);
    EXPECT_EQ(Saturation_Temperatures(20, 0, 0), 0.0);
    EXPECT_EQ(Saturation_Temperatures(20, 3.0, 100.0), 0.0);
    EXPECT_EQ(Saturation_Temperatures(20, -3.0, 0), 0.0);
    EXPECT_EQ(Saturation_Temperatures(20, 0, -47.0), 0.0);
}

// Below 273.15 K water gives the sublimation pressure of ice (611 Pa near
// the triple point); its liquid curve starts at 273.16 K.
TEST(Saturation, IceBelowTheMeltingPoint) {
    const double p = Saturation_Pressures(66, 273.14);
    EXPECT_NEAR(p, 0.000611, 0.01 * 0.000611);
    EXPECT_EQ(p, Ice_Psat(273.14));
    EXPECT_EQ(Saturation_Pressures(66, 273.15), 0.0);
    EXPECT_NEAR(Saturation_Pressures(66, 263.15), 0.000260195, 5e-10);
}

}  // namespace
