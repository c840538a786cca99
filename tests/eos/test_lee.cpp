// Lee & Kesler (1975) mixture equation: volume and pressure searches, their
// start brackets and failures, the invalid states of the fugacity routine,
// and ln(phi) against the model's own volume.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <initializer_list>

#include "eos/lee.h"
#include "eos/redlich.h"
#include "globals/numdef.h"
#include "lnphi_quadrature.h"

namespace {

const double R = 8.31451;

Gas* const Ten[10] = {&H2O, &CO2, &CH4, &N2, &C2H6,
                      &H2S, &NH3, &H2,  &O2, &CO};

// Acentric factors of the critical-constant table, component order.
const double Omega[10] = {0.344, 0.225, 0.008, 0.04, 0.098,
                          0.1,   0.25,  -0.22, 0.021, 0.049};

// Vapour-like volume as the bulk program obtains it: started from the
// Redlich & Kwong volume of the same state.
double Vapour_Volume(double* x, double T, double P) {
    return Volume_Lee(Volume_Redlich(2, x, T, P), x, T, P);
}

void Expect_Invalid(int phase) {
    for (Gas* g : Ten) {
        EXPECT_EQ(g->Coefficient[phase], 1.0);
        EXPECT_EQ(g->Fugacity[phase], 0.0);
    }
}

void Preset(int phase) {
    for (Gas* g : Ten) {
        g->Coefficient[phase] = 5.0;
        g->Fugacity[phase] = 5.0;
    }
}

struct State {
    const char* name;
    double x[10];
    double T, P;
};

const State Supercritical[] = {
    {"CO2", {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 400.0, 10.0},
    {"CH4", {0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, 250.0, 20.0},
    {"H2O", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 700.0, 30.0},
    {"N2", {0, 0, 0, 1, 0, 0, 0, 0, 0, 0}, 200.0, 10.0},
    {"H2", {0, 0, 0, 0, 0, 0, 0, 1, 0, 0}, 300.0, 50.0},  // omega < 0
    {"H2O-CO2-CH4-N2", {0.2, 0.4, 0.3, 0.1, 0, 0, 0, 0, 0, 0}, 600.0, 50.0},
    {"N2-H2-CO", {0, 0, 0, 0.3, 0, 0, 0, 0.5, 0, 0.2}, 300.0, 20.0},
};

TEST(LeeKesler, PressureAndVolumeInvertEachOther) {
    for (const State& s : Supercritical) {
        SCOPED_TRACE(s.name);
        double x[10];
        for (int i = 0; i < 10; i++) x[i] = s.x[i];
        const double V = Vapour_Volume(x, s.T, s.P);
        ASSERT_GT(V, 1.0);
        const double P = Pressure_Lee(Pressure_Redlich(x, s.T, V), x, s.T, V);
        EXPECT_NEAR(P, s.P, 1e-9 * s.P);
        EXPECT_NEAR(Volume_Lee(V, x, s.T, P), V, 1e-9 * V);
    }
}

// Ordinary supercritical isotherms on which the volume search, asking for a
// relative step below 1e-16 (under one ulp for most mantissas), used to
// circle its root within a few ulps until the step limit and give 0: 9, 12
// and 7 of these 1000 pressures. Every one now has a volume, falling with
// the pressure.
TEST(LeeKesler, VolumeSearchesCirclingTheirRootFindIt) {
    const struct {
        const char* name;
        int gas;
        double T;
    } isotherms[] = {{"CO2", 1, 400.0}, {"CH4", 2, 250.0}, {"H2O", 0, 700.0}};
    for (const auto& c : isotherms) {
        SCOPED_TRACE(c.name);
        double x[10] = {0};
        x[c.gas] = 1.0;
        double previous = HUGE_VAL;
        int missing = 0, rising = 0;
        for (int i = 0; i < 1000; i++) {
            const double P = 0.01 + (10 - 0.01) * i / 999.0;
            const double V = Vapour_Volume(x, c.T, P);
            missing += !(V > 1.0);
            rising += !(V < previous);
            previous = V;
        }
        EXPECT_EQ(missing, 0);
        EXPECT_EQ(rising, 0);
    }
}

TEST(LeeKesler, CirclingVolumesReproduceTheirPressure) {
    // CO2 at 400 K: 3.85 MPa and the nine pressures of the grid above that
    // had no volume.
    double co2[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    const double T = 400.0;
    for (double P : {3.85, 5.95, 6.01, 6.28, 6.45, 7.11, 7.13, 7.19, 7.46, 7.67}) {
        SCOPED_TRACE(P);
        const double V = Vapour_Volume(co2, T, P);
        ASSERT_GT(V, 1.0);
        EXPECT_NEAR(Pressure_Lee(Pressure_Redlich(co2, T, V), co2, T, V), P, 1e-9 * P);
    }
}

// States inside the liquid-vapour region of water, where the pressure search
// wandered among the branches of the isotherm: 136 s for the first, and
// 9.9e-324 MPa (no root) for the second. All give 0, and quickly. At 400 K
// and 300 cm3/mol (IAPWS-95: saturated at 0.2458 MPa, liquid 19.2 and vapour
// 13156 cm3/mol) the simple fluid lies inside its loop (its vapour branch
// ends at 354.9 cm3/mol, 4.42 MPa), so neither branch holds the volume.
TEST(LeeKesler, PressureWithoutARootIsZeroAndQuick) {
    double h2o[10] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    double co2[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    const struct {
        const char* name;
        double* x;
        double T, V, first;
    } cases[] = {
        {"H2O 300 K 150 cm3/mol", h2o, 300.0, 150.0, Pressure_Redlich(h2o, 300.0, 150.0)},
        {"H2O 300 K 100 cm3/mol", h2o, 300.0, 100.0, Pressure_Redlich(h2o, 300.0, 100.0)},
        {"H2O 400 K 300 cm3/mol", h2o, 400.0, 300.0, Pressure_Redlich(h2o, 400.0, 300.0)},
        {"CO2 250 K 140 cm3/mol", co2, 250.0, 140.0, Pressure_Redlich(co2, 250.0, 140.0)},
        {"CO2 250 K 150 cm3/mol", co2, 250.0, 150.0, Pressure_Redlich(co2, 250.0, 150.0)},
        {"CO2 250 K 160 cm3/mol", co2, 250.0, 160.0, Pressure_Redlich(co2, 250.0, 160.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Pressure_Lee(c.first, c.x, c.T, c.V), 0.0);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took.count(), 2.0);
    }
}

// Subcritical states, most of them inside the liquid-vapour region: a
// pressure, where one is given, is one at which the volume of one branch is
// the given one and falls with the pressure. An independent calculation
// (both model fluids' isotherms on a grid, each branch inverted and the
// mixture volume's root bracketed on a fine grid of pressures) finds one at
// 26 of these 72 states; the searches that jumped between branches found
// others inside the loop.
TEST(LeeKesler, PressureIsOneAtWhichTheVolumeIsGiven) {
    double h2o[10] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    double mix[10] = {0.7, 0.3, 0, 0, 0, 0, 0, 0, 0, 0};
    double co2[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    int found = 0;
    for (double* x : {h2o, mix, co2}) {
        for (double T : {250.0, 300.0, 400.0, 550.0}) {
            for (double V : {30.0, 45.0, 60.0, 100.0, 150.0, 300.0}) {
                SCOPED_TRACE(testing::Message() << x[0] << " " << T << " K, " << V << " cm3/mol");
                const double P = Pressure_Lee(Pressure_Redlich(x, T, V), x, T, V);
                if (P == 0.0) continue;
                found++;
                const double VL = Volume_Lee_Branch(0, x, T, P);
                const double VV = Volume_Lee_Branch(2, x, T, P);
                const bool liquid = std::fabs(VL - V) <= 1e-9 * V;
                EXPECT_TRUE(liquid || std::fabs(VV - V) <= 1e-9 * V) << VL << " " << VV;
                EXPECT_LT(Volume_Lee_Branch(liquid ? 0 : 2, x, T, P * (1 + 1e-6)), V);
            }
        }
    }
    EXPECT_EQ(found, 26);
}

// Roots the searches jumping between branches missed. Water at 400 K and
// 700 cm3/mol lies beyond both model fluids' vapour spinodals (354.9 and
// 540.5 cm3/mol, independent calculation): the model's metastable vapour,
// 2.8318 MPa. Without a start pressure, and at or below the Redlich & Kwong
// co-volume where that start is 0, the search starts from the model's own
// estimate: CO2 at 400 K and 100 cm3/mol 23.1348 MPa, pure water at 20
// cm3/mol 3582.93 and 5271.75 MPa at 400 and 600 C (the equation is far
// from water there; IAPWS-95 gives some 410 and 740 MPa); all independent
// values.
TEST(LeeKesler, PressuresTheBranchSearchFinds) {
    double h2o[10] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    double co2[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    const struct {
        const char* name;
        double* x;
        double T, V, first, P;
        int what;
    } cases[] = {
        {"H2O 400 K 700 cm3/mol", h2o, 400.0, 700.0, Pressure_Redlich(h2o, 400.0, 700.0), 2.83177, 2},
        {"CO2 no start pressure", co2, 400.0, 100.0, 0.0, 23.1348135704, 2},
        {"H2O 20 cm3/mol 400 C", h2o, 673.15, 20.0, Pressure_Redlich(h2o, 673.15, 20.0), 3582.93304, 0},
        {"H2O 20 cm3/mol 600 C", h2o, 873.15, 20.0, Pressure_Redlich(h2o, 873.15, 20.0), 5271.75222, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double P = Pressure_Lee(c.first, c.x, c.T, c.V);
        EXPECT_NEAR(P, c.P, 1e-5 * c.P);
        EXPECT_NEAR(Volume_Lee_Branch(c.what, c.x, c.T, P), c.V, 1e-9 * c.V);
    }
    EXPECT_LE(Pressure_Redlich(h2o, 673.15, 20.0), 0.0);
}

// Compressed liquid CO2 at 250 K and 40 cm3/mol: 22.68 MPa, a root of the
// model (Span & Wagner give 18.0 MPa for the real fluid).
TEST(LeeKesler, CompressedLiquidPressureIsARoot) {
    double co2[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    const double T = 250.0, V = 40.0;
    const double P = Pressure_Lee(Pressure_Redlich(co2, T, V), co2, T, V);
    EXPECT_NEAR(P, 22.68, 0.01);
    EXPECT_NEAR(Volume_Lee(Volume_Redlich(0, co2, T, P), co2, T, P), V, 1e-9 * V);
}

TEST(LeeKesler, StartVolumeOf150MovesTheBracketDownwards) {
    // Near-critical CO2 at 200 K and 0.5 MPa has several roots within reach,
    // so the direction of the bracket decides which one is found.
    double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    const double down = Volume_Lee(149.0, x, 200.0, 0.5);
    const double up = Volume_Lee(151.0, x, 200.0, 0.5);
    ASSERT_GT(down, 1.0);
    ASSERT_GT(up, 1.0);
    ASSERT_GT(std::fabs(up - down), 1.0);
    EXPECT_NEAR(Volume_Lee(150.0, x, 200.0, 0.5), down, 1e-9 * down);
    EXPECT_NEAR(Volume_Lee(std::nextafter(150.0, 200.0), x, 200.0, 0.5), up,
                1e-9 * up);
}

TEST(LeeKesler, FailedStartsAndGuardsGiveZero) {
    double co2[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Volume_Lee(0.0, co2, 400.0, 10.0), 0.0);
    EXPECT_EQ(Volume_Lee(270.0, co2, 0.0, 10.0), 0.0);
    EXPECT_EQ(Volume_Lee(270.0, co2, -400.0, 10.0), 0.0);
    EXPECT_EQ(Pressure_Lee(10.0, co2, 0.0, 270.0), 0.0);
    EXPECT_EQ(Pressure_Lee(10.0, co2, 400.0, 1.0), 0.0);
    EXPECT_EQ(Pressure_Lee(10.0, co2, 400.0, -270.0), 0.0);
}

TEST(LeeKesler, VolumeDoesNotTestThePressure) {
    // Liquid water under 1 MPa of tension still has a liquid-like root.
    double h2o[10] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const double V = Volume_Lee(18.0, h2o, 300.0, -1.0);
    EXPECT_GT(V, 15.0);
    EXPECT_LT(V, 25.0);
}

TEST(LeeKesler, FractionsAreNormalisedOnACopy) {
    double x[10] = {0.2, 0.4, 0.6, 0.2, 0, 0, 0, 0.4, 0, 0.2};
    double y[10] = {0.1, 0.2, 0.3, 0.1, 0, 0, 0, 0.2, 0, 0.1};
    const double T = 400.0, P = 15.0;
    const double V = Vapour_Volume(y, T, P);
    ASSERT_GT(V, 1.0);
    EXPECT_EQ(Volume_Lee(V, x, T, P), Volume_Lee(V, y, T, P));
    EXPECT_EQ(Pressure_Lee(P, x, T, V), Pressure_Lee(P, y, T, V));
    Fugacity_Lee(1, y, T, P, V);
    double phi[10], f[10];
    for (int i = 0; i < 10; i++) {
        phi[i] = Ten[i]->Coefficient[1];
        f[i] = Ten[i]->Fugacity[1];
    }
    Fugacity_Lee(1, x, T, P, V);
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(Ten[i]->Coefficient[1], phi[i]) << i;
        EXPECT_EQ(Ten[i]->Fugacity[1], f[i]) << i;
    }
    EXPECT_DOUBLE_EQ(f[1], phi[1] * 0.2 * P);
    EXPECT_EQ(x[2], 0.6);
}

TEST(LeeKesler, FugacityOfAnInvalidStateIsNeutral) {
    double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    const struct {
        double T, P, V;
    } cases[] = {{0.0, 10.0, 270.0}, {400.0, 0.0, 270.0}, {400.0, 10.0, 1.0},
                 {-1.0, 10.0, 270.0}, {400.0, -10.0, 270.0}};
    for (const auto& c : cases) {
        Preset(2);
        Fugacity_Lee(2, x, c.T, c.P, c.V);
        Expect_Invalid(2);
    }
}

TEST(LeeKesler, FugacityWithoutSimpleFluidVolumeIsNeutral) {
    // Water at 520 K and 1e8 MPa: above the simple fluid's pressure at the
    // smallest reduced volume the model holds (0.02; 2.6e7 MPa), so it has
    // no volume on either branch.
    double h2o[10] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(Volume_Lee_Branch(2, h2o, 520.0, 1e8), 0.0);
    Preset(1);
    Fugacity_Lee(1, h2o, 520.0, 1e8, 20.0);
    Expect_Invalid(1);
}

TEST(LeeKesler, FugacityWithoutReferenceFluidVolumeIsNeutral) {
    // CO2 gas at 400 K and 10 MPa has a simple-fluid volume near 270
    // cm3/mol; a mixture volume of 1.5 maps the reference fluid onto a
    // negative volume.
    double co2[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    Preset(1);
    Fugacity_Lee(1, co2, 400.0, 10.0, 1.5);
    Expect_Invalid(1);
}

TEST(LeeKesler, FugacityAtZeroMeanAcentricFactorIsNeutral) {
    // NH3 (0.25) and H2 (-0.22) in fractions whose products cancel exactly
    // and whose sum is exactly 1, so the mean acentric factor is 0.
    double x[10] = {0, 0, 0, 0, 0, 0, 0.46808510638297873, 0.53191489361702127,
                    0, 0};
    ASSERT_EQ(x[6] + x[7], 1.0);
    ASSERT_EQ(x[6] * Omega[6] + x[7] * Omega[7], 0.0);
    const double T = 300.0, P = 10.0;
    const double V = Volume_Lee_Branch(2, x, T, P);
    ASSERT_GT(V, 1.0);  // the volume is the simple fluid's
    // At the simple fluid's own volume and away from it: the reference
    // volume would be 0/0 or infinite.
    for (double Vcm : {V, 1.01 * V, 0.99 * V}) {
        Preset(8);
        Fugacity_Lee(8, x, T, P, Vcm);
        Expect_Invalid(8);
    }

    // One unit in the last place away, the coefficients are real ones.
    x[7] = std::nextafter(x[7], 1.0);
    Fugacity_Lee(8, x, T, P, V);
    EXPECT_NE(H2.Coefficient[8], 1.0);
    EXPECT_GT(H2.Fugacity[8], 0.0);
}

TEST(LeeKesler, ZeroCompositionHasNoState) {
    double x[10] = {0};
    EXPECT_EQ(Volume_Lee(250.0, x, 400.0, 10.0), 0.0);
    EXPECT_EQ(Pressure_Lee(10.0, x, 400.0, 250.0), 0.0);
    Preset(1);
    Fugacity_Lee(1, x, 400.0, 10.0, 250.0);
    Expect_Invalid(1);
}

// Z at pressure p from the model's volume. The volume search asks for a
// relative step below 1e-16, finer than a double resolves near some roots,
// and then gives up although it cycles within one unit in the last place of
// the root; about one pressure in a hundred is hit. A pressure 1e-12 away
// (far below the quadrature's resolution) stands in for it.
double Z_At(double* x, double T, double p, int* failures) {
    for (double shift : {0.0, 1e-12, -1e-12, 2e-12, -2e-12}) {
        const double q = p * (1 + shift);
        const double V = Vapour_Volume(x, T, q);
        if (V > 1.0) return q * V / (R * T);
    }
    ++*failures;
    return 0.0;
}

// G_res/(nRT) of a fixed composition at T and P, from the model's volume.
double Gibbs_Residual(double* x, double T, double P, int* failures) {
    return lnphi_quadrature::Gibbs_Residual(
        [&](double p) { return Z_At(x, T, p, failures); }, P, 20);
}

TEST(LeeKesler, PureGasLnPhiMatchesIntegratedVolume) {
    for (const State& s : Supercritical) {
        int n = 0;
        for (int i = 0; i < 10; i++) n += s.x[i] == 1.0;
        if (n != 1) continue;
        SCOPED_TRACE(s.name);
        double x[10];
        int gas = 0;
        for (int i = 0; i < 10; i++) {
            x[i] = s.x[i];
            if (x[i] == 1.0) gas = i;
        }
        int failures = 0;
        const double expected = Gibbs_Residual(x, s.T, s.P, &failures);
        ASSERT_EQ(failures, 0);
        Fugacity_Lee(1, x, s.T, s.P, Vapour_Volume(x, s.T, s.P));
        EXPECT_NEAR(std::log(Ten[gas]->Coefficient[1]), expected, 1e-8);
    }
}

// The ln(phi_i) are interpolated between the two model fluids with the
// weight omega_m/0.3978 held fixed. They add up to the mixture's G_res, and
// each differs from d(n G_res)/dn_i at fixed T and P only by the derivative
// of that weight, (omega_i - omega_m) (ln phi_ref - ln phi_simple)/0.3978,
// with one factor common to all components.
TEST(LeeKesler, MixtureLnPhiAgainstDerivativeOfResidualGibbsEnergy) {
    const double T = 500.0, P = 20.0;
    double n[10] = {0.2, 0.35, 0.3, 0.1, 0, 0, 0, 0.05, 0, 0};
    int failures = 0;
    auto nG = [&](const double* amounts) {
        double total = 0.0, x[10];
        for (int i = 0; i < 10; i++) total += amounts[i];
        for (int i = 0; i < 10; i++) x[i] = amounts[i];
        return total * Gibbs_Residual(x, T, P, &failures);
    };
    Fugacity_Lee(1, n, T, P, Vapour_Volume(n, T, P));
    double wm = 0.0, sum = 0.0;
    for (int i = 0; i < 10; i++) {
        wm += n[i] * Omega[i];
        if (n[i] > 0) sum += n[i] * std::log(Ten[i]->Coefficient[1]);
    }
    EXPECT_NEAR(sum, nG(n), 1e-8);

    const int present[5] = {0, 1, 2, 3, 7};
    double factor[5];
    for (int k = 0; k < 5; k++) {
        const int i = present[k];
        const double d =
            std::log(Ten[i]->Coefficient[1]) - lnphi_quadrature::Partial(nG, n, i, 1e-4);
        factor[k] = d / (Omega[i] - wm);
    }
    ASSERT_EQ(failures, 0);
    for (int k = 1; k < 5; k++)
        EXPECT_NEAR(factor[k], factor[0], 1e-6) << "gas " << present[k];
}

}  // namespace

namespace {

// CO2 0.9999/CH4 0.0001 at 0 C: the liquid-like and the vapour-like root at
// pressures in the liquid-vapour region, and at 3.887 MPa, where the search
// from the Redlich & Kwong liquid-like root gave 216.4 cm3/mol, a volume
// between the branches. Expected values: an independent calculation (both
// model fluids' isotherms on a grid from the published constants, each
// branch inverted, the volumes interpolated in the acentric factor).
TEST(LeeKesler, EachSlotGetsTheRootOfItsBranch) {
    double x[10] = {0, 0.9999, 0.0001, 0, 0, 0, 0, 0, 0, 0};
    const double T = 273.15;
    const struct {
        double P, liquid, vapour;
    } cases[] = {{3.485, 47.3161365588, 447.654839623},
                 {3.887, 47.1453955865, 364.930304468},
                 {3.42695, 47.3415488082, 460.424809185}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.P);
        const double VL = Volume_Lee_Branch(0, x, T, c.P);
        const double VV = Volume_Lee_Branch(2, x, T, c.P);
        EXPECT_NEAR(VL, c.liquid, 1e-9 * c.liquid);
        EXPECT_NEAR(VV, c.vapour, 1e-9 * c.vapour);
        // Each is a root that falls with the pressure.
        EXPECT_NEAR(Pressure_Lee(0.0, x, T, VL), c.P, 1e-9 * c.P);
        EXPECT_NEAR(Pressure_Lee(0.0, x, T, VV), c.P, 1e-9 * c.P);
        EXPECT_LT(Volume_Lee_Branch(0, x, T, 1.001 * c.P), VL);
        EXPECT_LT(Volume_Lee_Branch(2, x, T, 1.001 * c.P), VV);
    }
    EXPECT_GT(Volume_Lee(Volume_Redlich(0, x, T, 3.887), x, T, 3.887), 200.0);
}

// Above the critical temperature there is one root: both slots get it.
// Where a branch does not reach the pressure, the slot gets the other
// branch's root: water at 520 K and 10 MPa is a liquid for the vapour slot
// too.
TEST(LeeKesler, OneRootServesBothSlots) {
    double co2[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    double h2o[10] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Volume_Lee_Branch(0, co2, 400.0, 10.0), Volume_Lee_Branch(2, co2, 400.0, 10.0));
    const double V = Volume_Lee_Branch(2, h2o, 520.0, 10.0);
    EXPECT_EQ(V, Volume_Lee_Branch(0, h2o, 520.0, 10.0));
    EXPECT_GT(V, 20.0);
    EXPECT_LT(V, 40.0);
    EXPECT_EQ(Volume_Lee_Branch(0, co2, 400.0, 0.0), 0.0);
    EXPECT_EQ(Volume_Lee_Branch(0, co2, 0.0, 10.0), 0.0);
}

}  // namespace
