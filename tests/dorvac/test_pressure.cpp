// Pressure of one isochore pass by model code: each served code reaches its
// own model with the arguments that model takes (the bulk gas fractions,
// never the working fractions; the pass volume Vf; first for the searched
// equations), the three codes with another basis rebuild their fractions,
// and every other code leaves PMPa alone.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "dorvac/dorvac.h"
#include "eos/anderko.h"
#include "eos/angus76.h"
#include "eos/angus78.h"
#include "eos/angus79.h"
#include "eos/belonosh.h"
#include "eos/bowers.h"
#include "eos/chueh.h"
#include "eos/duan92.h"
#include "eos/duan96.h"
#include "eos/friend.h"
#include "eos/goodwin.h"
#include "eos/haar78.h"
#include "eos/haar84.h"
#include "eos/holloway.h"
#include "eos/jacobsen.h"
#include "eos/kell.h"
#include "eos/kerrick.h"
#include "eos/lee.h"
#include "eos/peng.h"
#include "eos/redlich.h"
#include "eos/setzmann.h"
#include "eos/shmonov.h"
#include "eos/soave.h"
#include "eos/span.h"
#include "eos/stern91.h"
#include "h2o_salt/bodnar.h"
#include "h2o_salt/zhang.h"
#include "thermo/brinevap.h"

namespace {

// A fluid with every component the mixture models read.
void Mixed_Fluid() {
    const double g[10] = {0.50, 0.20, 0.08, 0.04, 0.02, 0.02, 0.01, 0.01, 0.01, 0.01};
    for (int k = 0; k < 10; ++k) dorvac::ygas[k] = g[k];
    dorvac::yion[0] = 0.03;
    dorvac::yion[1] = 0.01;
    dorvac::yion[2] = 0.01;
    dorvac::yion[3] = 0.01;
    dorvac::yion[4] = 0.06;
    dorvac::molal[0] = 1.5;
    dorvac::molal[1] = 0.5;
    dorvac::molal[2] = 0.2;
}

// Runs one pass of the dispatch at (TK, Vf) with first as the loop gives it.
double Pass(int code, double TK, double Vf) {
    dorvac::EoS = code;
    dorvac::TK = TK;
    dorvac::Vf = Vf;
    dorvac::first = Pressure_Redlich(dorvac::ygas, TK, Vf);
    dorvac::PMPa = -12345.0;
    dorvac::Stage_Pressure();
    return dorvac::PMPa;
}

class DorvacPressure : public ::testing::Test {
protected:
    void SetUp() override { dorvac::Reset_State(); }
};

struct Row {
    int code;
    double TK, Vf;
    std::function<double(double first, double* y, double TK, double Vf)> model;
};

}  // namespace

TEST_F(DorvacPressure, EachServedCodeCallsItsModel) {
    using Y = double*;
    const Row rows[] = {
        {2, 400.0, 60.0, [](double, Y, double T, double V) { return Pressure_Angus76(T, V); }},
        {3, 300.0, 80.0, [](double, Y, double T, double V) { return Pressure_Angus78(T, V); }},
        {4, 300.0, 80.0, [](double, Y, double T, double V) { return Pressure_Angus79(T, V); }},
        {7, 1000.0, 30.0, [](double, Y y, double T, double V) { return Pressure_Belonoshko(y, T, V); }},
        {12, 500.0, 100.0, [](double, Y y, double T, double V) { return Pressure_Chueh(y, T, V); }},
        {17, 600.0, 60.0, [](double, Y y, double T, double V) { return Pressure_Duan92(y, T, V); }},
        {18, 600.0, 60.0, [](double, Y y, double T, double V) { return Pressure_Duan96(y, T, V); }},
        {22, 350.0, 100.0, [](double, Y, double T, double V) { return Pressure_Friend(T, V); }},
        {24, 300.0, 100.0, [](double, Y, double T, double V) { return Pressure_Goodwin(T, V); }},
        {25, 500.0, 100.0, [](double, Y, double T, double V) { return Pressure_Haar78(T, V); }},
        {26, 600.0, 25.0, [](double, Y, double T, double V) { return Pressure_Haar84(T, V); }},
        {30, 700.0, 40.0, [](double, Y y, double T, double V) { return Pressure_Holloway(y, T, V); }},
        {33, 300.0, 80.0, [](double, Y, double T, double V) { return Pressure_Jacobsen(T, V); }},
        {34, 323.15, 18.2, [](double, Y, double T, double V) { return Pressure_Kell(T, V); }},
        {36, 700.0, 40.0, [](double, Y y, double T, double V) { return Pressure_Kerrick(y, T, V); }},
        {39, 500.0, 100.0, [](double f, Y y, double T, double V) { return Pressure_Lee(f, y, T, V); }},
        {43, 500.0, 100.0, [](double, Y y, double T, double V) { return Pressure_Peng(y, T, V); }},
        {53, 300.0, 80.0, [](double, Y, double T, double V) { return Pressure_Setzmann(T, V); }},
        {54, 800.0, 40.0, [](double f, Y, double T, double V) { return Pressure_Shmonov(f, T, V); }},
        {55, 500.0, 100.0, [](double, Y y, double T, double V) { return Pressure_Soave(y, T, V); }},
        {56, 400.0, 60.0, [](double, Y, double T, double V) { return Pressure_Span(T, V); }},
        {60, 800.0, 30.0, [](double f, Y y, double T, double V) { return Pressure_Sterner91(f, y, T, V); }},
        {68, 600.0, 25.0, [](double, Y, double T, double) {
             // The Zhang & Frantz line moved to the brine's pressure at Th.
             return Brine_Psat(500.0, dorvac::molal) +
                    (Pressure_Zhang(dorvac::molal, T, 500.0) - Pressure_Zhang(dorvac::molal, 500.0, 500.0));
         }},
    };
    for (const Row& r : rows) {
        dorvac::Reset_State();
        Mixed_Fluid();
        dorvac::Th = 500.0;
        const double got = Pass(r.code, r.TK, r.Vf);
        double y[10];
        for (int k = 0; k < 10; ++k) y[k] = dorvac::ygas[k];
        const double want = r.model(Pressure_Redlich(y, r.TK, r.Vf), y, r.TK, r.Vf);
        // A zero would not tell the models apart.
        EXPECT_NE(want, 0.0) << "code " << r.code;
        EXPECT_EQ(got, want) << "code " << r.code;
    }
}

TEST_F(DorvacPressure, RedlichKwongIsFirstItself) {
    Mixed_Fluid();
    dorvac::EoS = 48;
    dorvac::TK = 500.0;
    dorvac::Vf = 100.0;
    dorvac::first = 7.25;  // whatever the loop computed for this pass
    dorvac::Stage_Pressure();
    EXPECT_EQ(dorvac::PMPa, 7.25);
}

TEST_F(DorvacPressure, PureFluidCodesIgnoreTheComposition) {
    const int codes[] = {2, 3, 4, 22, 24, 25, 26, 33, 34, 53, 56};
    for (int code : codes) {
        dorvac::Reset_State();
        dorvac::ygas[1] = 1.0;
        const double pure = Pass(code, 320.0, 70.0);
        dorvac::Reset_State();
        Mixed_Fluid();
        EXPECT_EQ(Pass(code, 320.0, 70.0), pure) << "code " << code;
    }
}

TEST_F(DorvacPressure, AnderkoRebuildsFractionsOverWaterCo2NaAndK) {
    // No K+; CH4, Ca++ and Cl- are present but not part of the basis.
    dorvac::ygas[0] = 0.80;
    dorvac::ygas[1] = 0.10;
    dorvac::ygas[2] = 0.02;
    dorvac::yion[0] = 0.03;
    dorvac::yion[2] = 0.02;
    dorvac::yion[4] = 0.03;
    const double got = Pass(1, 873.15, 25.0);
    const double S = 0.03 + 0.0 + 0.80 + 0.10;
    EXPECT_EQ(dorvac::xsalt[1], 0.0);
    EXPECT_DOUBLE_EQ(dorvac::xsalt[0], 0.03 / S);
    EXPECT_DOUBLE_EQ(dorvac::xgas[0], 0.80 / S);
    EXPECT_DOUBLE_EQ(dorvac::xgas[1], 0.10 / S);
    EXPECT_NEAR(dorvac::xsalt[0] + dorvac::xgas[0] + dorvac::xgas[1], 1.0, 1e-15);
    EXPECT_EQ(dorvac::xgas[2], 0.0);  // methane never reaches this model
    double xg[10] = {0.80 / S, 0.10 / S};
    double xs[5] = {0.03 / S};
    const double want = Pressure_Anderko(xg, xs, 873.15, 25.0);
    EXPECT_GT(want, 0.0);
    EXPECT_DOUBLE_EQ(got, want);
}

TEST_F(DorvacPressure, BodnarDependsOnThAndTemperatureOnly) {
    dorvac::ygas[0] = 0.9;
    dorvac::yion[0] = 0.05;
    dorvac::yion[4] = 0.05;
    dorvac::Th = 473.15;
    // At TK = Th the isochore passes through the homogenisation pressure,
    // the brine's own: 3.0838 mol/kg NaCl at 200 C, 1.402315 MPa (IAPWS-95
    // water, python3-iapws 1.5.2, times the Pitzer water activity,
    // calculated apart), not the 0.910680 MPa of liquid + vapour + halite.
    const double at_th = Pass(9, 473.15, 0.0);
    EXPECT_NEAR(dorvac::Ph, 1.402315, 1e-3 * 1.402315);
    EXPECT_GT(dorvac::Ph, 0.0);
    EXPECT_NEAR(at_th, dorvac::Ph, 1e-12 * dorvac::Ph);
    EXPECT_DOUBLE_EQ(dorvac::xsalt[0], 0.05 / 0.95);
    EXPECT_DOUBLE_EQ(dorvac::xgas[0], 0.9 / 0.95);
    // The volume (and so first) plays no part.
    const double hot = Pass(9, 673.15, 0.0);
    EXPECT_EQ(Pass(9, 673.15, 55.0), hot);
    EXPECT_DOUBLE_EQ(hot, Pressure_Bodnar(673.15, 473.15, dorvac::Ph, 0.9 / (0.9 + 0.05),
                                          0.05 / (0.9 + 0.05)));
}

TEST_F(DorvacPressure, BodnarOutsideItsWindowStartsFromZeroPressure) {
    dorvac::ygas[0] = 0.9;
    dorvac::yion[0] = 0.05;
    dorvac::yion[4] = 0.05;
    dorvac::Th = 1100.0;  // above 1073.15 K
    const double p = Pass(9, 1200.0, 0.0);
    EXPECT_EQ(dorvac::Ph, 0.0);
    EXPECT_DOUBLE_EQ(p, Pressure_Bodnar(1200.0, 1100.0, 0.0, 0.9 / (0.9 + 0.05), 0.05 / (0.9 + 0.05)));
}

// Above water's critical temperature the brine's liquid-vapour pressure is
// not computed: the isochores start where the models put them, Knight &
// Bodnar's liquid + vapour + halite curve at 400 C (185.1316 bar) and the
// Zhang & Frantz polynomial at 450 C (430.2376 bar), and say so.
TEST_F(DorvacPressure, AboveWatersCriticalPointThePressureIsTheModelsOwn) {
    dorvac::ygas[0] = 0.9;
    dorvac::yion[0] = 0.05;
    dorvac::yion[4] = 0.05;
    dorvac::Th = 673.15;
    const double p9 = Pass(9, 773.15, 0.0);
    EXPECT_NEAR(dorvac::Ph, 18.51316, 1e-9);
    EXPECT_DOUBLE_EQ(p9, Pressure_Bodnar(773.15, 673.15, Plvh_Bodnar(673.15), 0.9 / 0.95, 0.05 / 0.95));
    bool approximation = false;
    EXPECT_EQ(dorvac::Homogenisation_Pressure(&approximation), dorvac::Ph);
    EXPECT_TRUE(approximation);

    dorvac::Reset_State();
    Mixed_Fluid();
    dorvac::Th = 723.15;
    const double p68 = Pass(68, 800.0, 20.0);
    EXPECT_NEAR(dorvac::Ph, 43.02376, 1e-9);
    EXPECT_EQ(p68, Pressure_Zhang(dorvac::molal, 800.0, 723.15));
    approximation = false;
    dorvac::Homogenisation_Pressure(&approximation);
    EXPECT_TRUE(approximation);

    // Within water's curve it is the brine's.
    dorvac::Th = 573.15;
    dorvac::Homogenisation_Pressure(&approximation);
    EXPECT_FALSE(approximation);
}

TEST_F(DorvacPressure, BowersWithoutNaIsTheGasFractionsOverTheirSum) {
    Mixed_Fluid();
    dorvac::yion[0] = 0.0;
    double gsum = 0.0;
    for (int k = 0; k < 10; ++k) gsum += dorvac::ygas[k];
    const double got = Pass(10, 700.0, 40.0);
    EXPECT_EQ(dorvac::xsalt[0], 0.0);
    double xg[10];
    for (int k = 0; k < 10; ++k) {
        EXPECT_DOUBLE_EQ(dorvac::xgas[k], dorvac::ygas[k] / gsum) << k;
        xg[k] = dorvac::ygas[k] / gsum;
    }
    double xs[5] = {0.0};
    EXPECT_DOUBLE_EQ(got, Pressure_Bowers(xg, xs, 700.0, 40.0));
}

TEST_F(DorvacPressure, BowersWithNaCountsNaAndTheGases) {
    dorvac::ygas[0] = 0.85;
    dorvac::ygas[1] = 0.05;
    dorvac::yion[0] = 0.04;
    dorvac::yion[1] = 0.01;  // K+ is not part of the basis
    dorvac::yion[4] = 0.05;
    const double got = Pass(10, 700.0, 22.0);
    const double S = 0.04 + 0.85 + 0.05;
    EXPECT_DOUBLE_EQ(dorvac::xsalt[0], 0.04 / S);
    EXPECT_DOUBLE_EQ(dorvac::xgas[0], 0.85 / S);
    EXPECT_DOUBLE_EQ(dorvac::xgas[1], 0.05 / S);
    double xg[10] = {0.85 / S, 0.05 / S};
    double xs[5] = {0.04 / S};
    const double want = Pressure_Bowers(xg, xs, 700.0, 22.0);
    EXPECT_NE(want, 0.0);
    EXPECT_DOUBLE_EQ(got, want);
}

TEST_F(DorvacPressure, ZhangIsTheSameForAnyVolume) {
    Mixed_Fluid();
    dorvac::Th = 550.0;
    const double p = Pass(68, 700.0, 20.0);
    EXPECT_EQ(Pass(68, 700.0, 35.0), p);
    EXPECT_EQ(Pass(68, 700.0, 0.0), p);
    EXPECT_DOUBLE_EQ(p, dorvac::Ph + (Pressure_Zhang(dorvac::molal, 700.0, 550.0) -
                                      Pressure_Zhang(dorvac::molal, 550.0, 550.0)));
}

TEST_F(DorvacPressure, EmptyBasisStoresZeroNotNaN) {
    // CH4 alone has none of the components of codes 1 and 9; a fluid of K+
    // alone has neither Na+ nor a gas for code 10.
    struct Case {
        int code;
        int gas;     // index of the only gas, -1 for none
        int cation;  // index of the only cation, -1 for none
    } cases[] = {{1, 2, -1}, {9, 1, 1}, {10, -1, 1}};
    for (const Case& c : cases) {
        dorvac::Reset_State();
        if (c.gas >= 0) dorvac::ygas[c.gas] = 1.0;
        if (c.cation >= 0) dorvac::yion[c.cation] = 0.5;
        dorvac::Th = 473.15;
        const double p = Pass(c.code, 500.0, 50.0);
        EXPECT_EQ(p, 0.0) << "code " << c.code;
    }
}

TEST_F(DorvacPressure, CodesWithoutAModelLeavePMPa) {
    Mixed_Fluid();
    const int codes[] = {0, -1, 5, 6, 8, 11, 13, 16, 19, 21, 23, 27, 29, 31, 32, 35,
                         37, 38, 40, 42, 44, 47, 49, 52, 57, 59, 61, 67, 69, 1000};
    for (int code : codes) {
        dorvac::EoS = code;
        dorvac::TK = 500.0;
        dorvac::Vf = 50.0;
        dorvac::first = 3.0;
        dorvac::PMPa = 0.1;
        dorvac::Stage_Pressure();
        EXPECT_EQ(dorvac::PMPa, 0.1) << "code " << code;
    }
    for (int k = 1; k < 10; ++k) EXPECT_EQ(dorvac::xgas[k], 0.0);
    for (double x : dorvac::xsalt) EXPECT_EQ(x, 0.0);
}

TEST_F(DorvacPressure, NegativeBasisSumIsDividedAsIs) {
    // Typed fractions may be negative; only a sum of exactly 0 has no
    // fractions. Code 1: H2O -0.5 beside CH4 1.5, so S = -0.5 and the water
    // fraction of the basis is 1. Code 9: H2O and Na+ each -0.2 beside CO2
    // 1.4, so both fractions are 0.5. Code 10: H2O -0.5 beside K+ 1.5, the
    // basis sum -0.5, water 1 and no Na+.
    dorvac::ygas[0] = -0.5;
    dorvac::ygas[2] = 1.5;
    const double p1 = Pass(1, 873.15, 25.0);
    EXPECT_EQ(dorvac::xgas[0], 1.0);
    EXPECT_EQ(dorvac::xgas[1], 0.0);
    EXPECT_EQ(dorvac::xsalt[0], 0.0);
    EXPECT_EQ(dorvac::xsalt[1], 0.0);
    double water[10] = {1.0};
    double no_salt[5] = {0.0};
    const double want1 = Pressure_Anderko(water, no_salt, 873.15, 25.0);
    EXPECT_GT(want1, 0.0);
    EXPECT_DOUBLE_EQ(p1, want1);

    dorvac::Reset_State();
    dorvac::ygas[0] = -0.2;
    dorvac::ygas[1] = 1.4;
    dorvac::yion[0] = -0.2;
    dorvac::Th = 473.15;
    const double p9 = Pass(9, 573.15, 0.0);
    EXPECT_EQ(dorvac::xgas[0], 0.5);
    EXPECT_EQ(dorvac::xsalt[0], 0.5);
    EXPECT_DOUBLE_EQ(dorvac::Ph, Plvh_Bodnar(473.15));
    const double want9 = Pressure_Bodnar(573.15, 473.15, Plvh_Bodnar(473.15), 0.5, 0.5);
    EXPECT_NE(want9, 0.0);
    EXPECT_DOUBLE_EQ(p9, want9);

    dorvac::Reset_State();
    dorvac::ygas[0] = -0.5;
    dorvac::yion[1] = 1.5;
    const double p10 = Pass(10, 700.0, 22.0);
    EXPECT_EQ(dorvac::xgas[0], 1.0);
    EXPECT_EQ(dorvac::xsalt[0], 0.0);
    const double want10 = Pressure_Bowers(water, no_salt, 700.0, 22.0);
    EXPECT_NE(want10, 0.0);
    EXPECT_DOUBLE_EQ(p10, want10);
}
