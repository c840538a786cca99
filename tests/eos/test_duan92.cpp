// Duan, Moller & Weare (1992) H2O-CO2-CH4-H2S equation: check values,
// interaction factors and their range limits, and ln(phi) against the
// model's own pressure.
#include <gtest/gtest.h>

#include <vector>

#include <cmath>

#include "eos/duan92.h"
#include "eos/duan92_param.h"
#include "globals/numdef.h"
#include "lnphi_quadrature.h"

namespace {

const double R = 8.31451;

Gas* const Four[4] = {&H2O, &CO2, &CH4, &H2S};

double Z_Of(double* x, double T, double V) {
    return Pressure_Duan92(x, T, V) * V / (R * T);
}

// ---------------------------------------------------------------- packing

TEST(Duan92Constanten, PacksOnlyThePresentModelGases) {
    using namespace duan92_param;
    int n = -1;
    double none[10] = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0};  // N2 only
    Constanten(&n, none, 400);
    EXPECT_EQ(n, 0);

    double co2_n2[10] = {0, 0.7, 0, 0.3, 0, 0, 0, 0, 0, 0};
    Constanten(&n, co2_n2, 400);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(y[0], 1);
    EXPECT_EQ(mole[0], 0.7);
    EXPECT_NEAR(Vc[0], 342.6040, 1e-3);  // 83.1451 * 304.2 / 73.825
    EXPECT_NEAR(Tr[0], 400 / 304.2, 1e-15);

    double h2s[10] = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    Constanten(&n, h2s, 400);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(y[0], 5);
    EXPECT_EQ(Tc[0], 375.55);
    EXPECT_EQ(Pc[0], 89.0);
    EXPECT_EQ(duan92_param::gamma[0], 0.02);

    // Packing follows H2O, CO2, CH4, H2S; zero and negative fractions and
    // the other six gases are skipped.
    double mix[10] = {0.1, 0, 0.5, 0.2, -0.1, 0.3, 0.1, 0.1, 0.1, 0.1};
    Constanten(&n, mix, 400);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(y[0], 0);
    EXPECT_EQ(y[1], 2);
    EXPECT_EQ(y[2], 5);
    EXPECT_EQ(mole[1], 0.5);
    EXPECT_EQ(duan92_param::beta[1], 0.75397);
}

// ------------------------------------------------------ interaction factors

struct FactorCase {
    int a, b;
    double T;
    double expected;
    double tol;
};

TEST(Duan92Factors, PairFactorPiecesAndJumps) {
    const double below = 1e-9;
    const FactorCase cases[] = {
        // H2O-CO2: 373.15 K already takes the second piece.
        {0, 1, 373.15, 0.4396, 5e-5},
        {0, 1, 373.15 - below, 0.43, 1e-6},
        {1, 0, 373.15, 0.4396, 5e-5},
        // H2O-CH4 jumps from about 0.0707 to about 1.0622 at 513.15 K, and
        // falls through 0 at 843.15 K.
        {0, 2, 513.15 - below, 0.0707, 5e-5},
        {0, 2, 513.15, 1.0622, 5e-5},
        {2, 0, 513.15, 1.0622, 5e-5},
        {0, 2, 843.15, 0.0, 1e-9},
        {0, 2, 900.0, -2.8425, 1e-9},
        // CO2-CH4 steps 0.38, 1.1, 1.0.
        {1, 2, 304.15 - below, 0.38, 0.0},
        {1, 2, 304.15, 1.1, 0.0},
        {2, 1, 498.15 - below, 1.1, 0.0},
        {1, 2, 498.15, 1.0, 0.0},
        // Untabulated pairs and a gas with itself.
        {1, 5, 400.0, 1.0, 0.0},
        {2, 5, 400.0, 1.0, 0.0},
        {0, 0, 400.0, 1.0, 0.0},
        {5, 5, 300.0, 1.0, 0.0},
    };
    for (const FactorCase& c : cases) {
        EXPECT_NEAR(duan92_param::K1(c.a, c.b, c.T), c.expected, c.tol)
            << "pair " << c.a << "-" << c.b << " at " << c.T << " K";
    }
}

TEST(Duan92Factors, TripleFactorsNeedExactlyTwoGases) {
    using duan92_param::K2;
    using duan92_param::K3;
    // The six orderings of two CO2 and one CH4, or one CO2 and two CH4.
    const int orders[6][3] = {{1, 1, 2}, {1, 2, 1}, {2, 1, 1},
                              {2, 2, 1}, {2, 1, 2}, {1, 2, 2}};
    for (const auto& o : orders) {
        EXPECT_EQ(K3(o[0], o[1], o[2], 304.15 - 1e-9), 1.59);
        EXPECT_EQ(K3(o[0], o[1], o[2], 304.15), -0.7);
        EXPECT_EQ(K3(o[0], o[1], o[2], 498.15 - 1e-9), -0.7);
        EXPECT_EQ(K3(o[0], o[1], o[2], 498.15), 1.0);
        EXPECT_EQ(K2(o[0], o[1], o[2], 498.15), 1.0);
        EXPECT_EQ(K2(o[0], o[1], o[2], 400.0), K2(1, 1, 2, 400.0));
    }
    // Three different gases, or one gas three times: no factor.
    for (double T : {280.0, 350.0, 400.0, 550.0, 700.0}) {
        EXPECT_EQ(K2(0, 1, 2, T), 1.0);
        EXPECT_EQ(K3(0, 1, 2, T), 1.0);
        EXPECT_EQ(K3(2, 0, 5, T), 1.0);
        EXPECT_EQ(K2(1, 1, 1, T), 1.0);
        EXPECT_EQ(K3(0, 0, 0, T), 1.0);
        // H2O-H2S has a factor on the exponential parameter only.
        EXPECT_EQ(K2(0, 5, 5, T), 1.0);
    }
    EXPECT_NE(K3(0, 5, 5, 400.0), 1.0);
    // H2O-CH4 factors are 1 from 643.15 K.
    EXPECT_EQ(K2(0, 2, 2, 643.15), 1.0);
    EXPECT_EQ(K3(2, 0, 0, 643.15), 1.0);
    EXPECT_NE(K3(2, 0, 0, 643.15 - 1e-9), 1.0);
}

TEST(Duan92Factors, SignedCubeRoot) {
    EXPECT_NEAR(duan92_param::Drie(-8.0), -2.0, 1e-15);
    EXPECT_EQ(duan92_param::Drie(0.0), 0.0);
    EXPECT_NEAR(duan92_param::Drie(27.0), 3.0, 1e-15);
    EXPECT_NEAR(duan92_param::Drie(-1e-6), -0.01, 1e-17);
}

// ------------------------------------------------------------ check values

struct StateCase {
    const char* name;
    double x[10];
    double T, V;
    double P, Z;
    double lnphi[4];  // H2O, CO2, CH4, H2S; NAN where absent
};

const StateCase States[] = {
    {"pure CO2",
     {0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
     400.0, 100.0, 22.7439, 0.683861,
     {NAN, -0.391961, NAN, NAN}},
    {"H2O-CO2",
     {0.5, 0.5, 0, 0, 0, 0, 0, 0, 0, 0},
     573.15, 100.0, 32.5816, 0.683702,
     {-0.840968, 0.123407, NAN, NAN}},
};

TEST(Duan92, PressureAndFugacityCheckValues) {
    for (const StateCase& s : States) {
        SCOPED_TRACE(s.name);
        double x[10];
        for (int i = 0; i < 10; i++) x[i] = s.x[i];
        const double P = Pressure_Duan92(x, s.T, s.V);
        EXPECT_NEAR(P, s.P, 5e-5);
        EXPECT_NEAR(P * s.V / (R * s.T), s.Z, 5e-7);
        Fugacity_Duan92(1, x, 0.0, s.T, P, s.V);
        for (int g = 0; g < 4; g++) {
            if (std::isnan(s.lnphi[g])) continue;
            const double phi = Four[g]->Coefficient[1];
            EXPECT_NEAR(std::log(phi), s.lnphi[g], 5e-7) << "gas " << g;
            const int pos[4] = {0, 1, 2, 5};
            EXPECT_DOUBLE_EQ(Four[g]->Fugacity[1], x[pos[g]] * phi * P);
        }
    }
}

TEST(Duan92, FractionsAreNormalisedOnACopy) {
    double twice[10] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    double half[10] = {0.5, 0.5, 0, 0, 0, 0, 0, 0, 0, 0};
    const double P = Pressure_Duan92(twice, 573.15, 100.0);
    EXPECT_EQ(P, Pressure_Duan92(half, 573.15, 100.0));
    EXPECT_NEAR(P, 32.5816, 5e-5);
    Fugacity_Duan92(2, twice, 0.0, 573.15, P, 100.0);
    EXPECT_NEAR(std::log(CO2.Coefficient[2]), 0.123407, 5e-7);
    EXPECT_DOUBLE_EQ(CO2.Fugacity[2], 0.5 * CO2.Coefficient[2] * P);
    EXPECT_EQ(twice[0], 1.0);
    EXPECT_EQ(twice[1], 1.0);
}

TEST(Duan92, PressureGuards) {
    double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Pressure_Duan92(x, 400.0, 10.0), 0.0);
    EXPECT_GT(Pressure_Duan92(x, 400.0, 10.0001), 0.0);
    EXPECT_EQ(Pressure_Duan92(x, 0.0, 100.0), 0.0);
    EXPECT_EQ(Pressure_Duan92(x, -300.0, 100.0), 0.0);
    EXPECT_EQ(Volume_Duan92(100.0, x, 0.0, 20.0), 0.0);
}

TEST(Duan92, GasWithoutModelGasesIsIdealAndKeepsEarlierTerms) {
    // One evaluation of pure CO2 leaves its per-gas term ln(phi) + ln(Z).
    double co2[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    const double P = Pressure_Duan92(co2, 400.0, 100.0);
    Fugacity_Duan92(1, co2, 0.0, 400.0, P, 100.0);

    double n2[10] = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Pressure_Duan92(n2, 400.0, 100.0), R * 400.0 / 100.0);
    N2.Coefficient[8] = 0.25;
    N2.Fugacity[8] = 0.5;
    Fugacity_Duan92(8, n2, 0.0, 400.0, R * 4.0, 100.0);
    // Z = 1, so the retained term alone gives CO2's coefficient.
    EXPECT_NEAR(CO2.Coefficient[8], std::exp(-0.391961) * 0.683861, 2e-6);
    // None of the four is present, so every fugacity is 0.
    for (Gas* g : Four) EXPECT_EQ(g->Fugacity[8], 0.0);
    EXPECT_EQ(N2.Coefficient[8], 0.25);
    EXPECT_EQ(N2.Fugacity[8], 0.5);
}

TEST(Duan92, InvalidStateWritesNeutralValuesForTheFourGases) {
    double x[10] = {0.4, 0.3, 0.2, 0.05, 0, 0.05, 0, 0, 0, 0};
    for (double T : {0.0, -10.0}) {
        CO2.Coefficient[2] = 7.0;
        N2.Coefficient[2] = 7.0;
        N2.Fugacity[2] = 7.0;
        Fugacity_Duan92(2, x, 1.0, T, 10.0, 100.0);
        for (Gas* g : Four) {
            EXPECT_EQ(g->Coefficient[2], 1.0);
            EXPECT_EQ(g->Fugacity[2], 0.0);
        }
        EXPECT_EQ(N2.Coefficient[2], 7.0);
        EXPECT_EQ(N2.Fugacity[2], 7.0);
    }
    Fugacity_Duan92(1, x, 0.0, 400.0, 10.0, 0.0);
    for (Gas* g : Four) {
        EXPECT_EQ(g->Coefficient[1], 1.0);
        EXPECT_EQ(g->Fugacity[1], 0.0);
    }
}

// Between 304.15 and 498.15 K the CO2-CH4 triples take k3 = -0.7, and the
// mixture's combined gamma changes sign near a CO2 share of 0.7947. In this
// composition (normalised, i-j-k summation order) it is exactly 0, where the
// per-gas terms would divide by it; Z itself stays defined.
TEST(Duan92, ZeroCombinedGammaWritesTheInvalidState) {
    const double T = 400.0, V = 100.0;
    double x[10] = {0, 0.79359488770901132, 0.20500511229098861, 0.0014,
                    0, 0, 0, 0, 0, 0};
    double next[10] = {0, std::nextafter(x[1], 1.0), x[2], x[3],
                       0, 0, 0, 0, 0, 0};
    const double P = Pressure_Duan92(x, T, V);
    ASSERT_GT(P, 0.0);
    EXPECT_NEAR(P, Pressure_Duan92(next, T, V), 1e-12 * P);

    for (Gas* g : Four) g->Coefficient[1] = g->Fugacity[1] = 7.0;
    N2.Coefficient[1] = N2.Fugacity[1] = 7.0;
    Fugacity_Duan92(1, x, 0.0, T, P, V);
    for (Gas* g : Four) {
        EXPECT_EQ(g->Coefficient[1], 1.0);
        EXPECT_EQ(g->Fugacity[1], 0.0);
    }
    EXPECT_EQ(N2.Coefficient[1], 7.0);
    EXPECT_EQ(N2.Fugacity[1], 7.0);

    // One unit in the last place away the terms are computed (and finite).
    Fugacity_Duan92(1, next, 0.0, T, P, V);
    EXPECT_TRUE(std::isfinite(CO2.Coefficient[1]));
    EXPECT_NE(CO2.Coefficient[1], 1.0);
    EXPECT_GT(CO2.Fugacity[1], 0.0);
}

TEST(Duan92, SaltingOutOfH2SInTheLiquidSlot) {
    const double T = 298.15, V = 1000.0;
    double x[10] = {0.9, 0, 0, 0, 0, 0.1, 0, 0, 0, 0};
    const double P = Pressure_Duan92(x, T, V);
    ASSERT_GT(P, 0.0);

    Fugacity_Duan92(1, x, 0.0, T, P, V);
    const double phi = H2S.Coefficient[1];
    const double f = H2S.Fugacity[1];

    Fugacity_Duan92(2, x, 1.0, T, P, V);  // factor exp(0.190263)
    EXPECT_NEAR(H2S.Coefficient[2] / phi, 1.20957, 5e-6);
    EXPECT_NEAR(H2S.Fugacity[2] / f, 1.20957, 5e-6);
    EXPECT_EQ(H2O.Coefficient[2], H2O.Coefficient[1]);

    Fugacity_Duan92(2, x, 0.0, T, P, V);
    EXPECT_EQ(H2S.Coefficient[2], phi);

    Fugacity_Duan92(1, x, 1.0, T, P, V);  // never in the vapour slot
    EXPECT_EQ(H2S.Coefficient[1], phi);

    // Without H2O there is no aqueous salting-out.
    double h2s[10] = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    const double Ph = Pressure_Duan92(h2s, T, V);
    Fugacity_Duan92(1, h2s, 0.0, T, Ph, V);
    const double phi_pure = H2S.Coefficient[1];
    Fugacity_Duan92(2, h2s, 1.0, T, Ph, V);
    EXPECT_EQ(H2S.Coefficient[2], phi_pure);
}

TEST(Duan92, VolumeInvertsPressure) {
    const struct {
        double x[10];
        double T, V;
    } cases[] = {
        {{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 400.0, 100.0},
        {{0.5, 0.5, 0, 0, 0, 0, 0, 0, 0, 0}, 573.15, 100.0},
        {{0.3, 0.3, 0.2, 0.1, 0, 0.1, 0, 0, 0, 0}, 650.0, 60.0},
        {{0, 0, 0.6, 0, 0, 0.4, 0, 0, 0, 0}, 450.0, 400.0},
    };
    for (const auto& c : cases) {
        double x[10];
        for (int i = 0; i < 10; i++) x[i] = c.x[i];
        const double P = Pressure_Duan92(x, c.T, c.V);
        ASSERT_GT(P, 0.0);
        EXPECT_NEAR(Volume_Duan92(1.05 * c.V, x, c.T, P), c.V, 1e-8 * c.V)
            << c.T << " K";
    }
    double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Volume_Duan92(0.0, x, 400.0, 22.7439), 0.0);  // no start
}

// The pressure is flat (0) at 10 cm3/mol and below: a search that ends
// there, or anywhere off a root, has no volume. These starts used to return
// 4.9e-324, 5.3e-15 or 9.9 cm3/mol.
TEST(Duan92, VolumeIsARootAboveTenOrNothing) {
    const struct {
        double x[10];
        double T, P, first;
    } cases[] = {
        {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 293.15, 5.0, 18.0},
        {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 250.0, 1000.0, 11.0},
        {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 250.0, 0.1, 11.0},
        {{0.999, 0.0005, 0.0005, 0, 0, 0, 0, 0, 0, 0}, 293.15, 300.0, 15.0},
        {{0.9, 0.1, 0, 0, 0, 0, 0, 0, 0, 0}, 293.15, 20.0, 18.0},
        {{0.999, 0.0005, 0.0005, 0, 0, 0, 0, 0, 0, 0}, 293.15, 12175.0, 19.9},
    };
    for (const auto& c : cases) {
        double x[10];
        for (int i = 0; i < 10; i++) x[i] = c.x[i];
        const double V = Volume_Duan92(c.first, x, c.T, c.P);
        if (V == 0.0) continue;
        EXPECT_GT(V, 10.0) << c.T << " K " << c.P << " MPa";
        EXPECT_NEAR(Pressure_Duan92(x, c.T, V), c.P, 1e-6 * c.P) << c.T << " K " << c.P;
    }
    // Above the highest pressure of the liquid branch (about 11600 MPa at
    // 10.01 cm3/mol) there is no root at all.
    double wet[10] = {0.999, 0.0005, 0.0005, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Volume_Duan92(19.9, wet, 293.15, 12175.0), 0.0);
    // Where the search finds the liquid root, it is still found (water at
    // 20 C and 0.1 MPa, IAPWS-95: 18.048 cm3/mol).
    EXPECT_NEAR(Volume_Duan92(18.9, wet, 293.15, 0.1), 18.048, 0.02);
}

// ln(phi) of each pure gas is the residual integral of its own pressure.
TEST(Duan92, PureGasLnPhiMatchesIntegratedPressure) {
    const struct {
        int pos;
        double T, V;
    } cases[] = {{0, 700.0, 60.0}, {1, 400.0, 100.0}, {1, 320.0, 70.0},
                 {2, 300.0, 150.0}, {5, 500.0, 120.0}};
    for (const auto& c : cases) {
        double x[10] = {0};
        x[c.pos] = 1.0;
        const double P = Pressure_Duan92(x, c.T, c.V);
        const double Z = P * c.V / (R * c.T);
        const double expected =
            lnphi_quadrature::Helmholtz_Residual(
                [&](double V) { return Z_Of(x, c.T, V); }, c.V) +
            Z - 1 - std::log(Z);
        Fugacity_Duan92(1, x, 0.0, c.T, P, c.V);
        const int g = c.pos == 5 ? 3 : c.pos;
        EXPECT_NEAR(std::log(Four[g]->Coefficient[1]), expected, 1e-8)
            << "gas " << c.pos << " at " << c.T << " K";
    }
}

// ln(phi_i) = d(n a_res)/dn_i at fixed T and total volume, minus ln Z; N2
// dilutes the four model gases without entering the equation.
TEST(Duan92, MixtureLnPhiMatchesDerivativeOfResidualEnergy) {
    const double T = 573.15, Vt = 80.0;
    double n[10] = {0.35, 0.25, 0.15, 0.1, 0, 0.15, 0, 0, 0, 0};
    auto nA = [&](const double* amounts) {
        double total = 0.0, x[10];
        for (int i = 0; i < 10; i++) total += amounts[i];
        for (int i = 0; i < 10; i++) x[i] = amounts[i];
        return total * lnphi_quadrature::Helmholtz_Residual(
                           [&](double V) { return Z_Of(x, T, V); }, Vt / total,
                           20);
    };
    const double Z = Z_Of(n, T, Vt);
    Fugacity_Duan92(1, n, 0.0, T, Pressure_Duan92(n, T, Vt), Vt);
    const int pos[4] = {0, 1, 2, 5};
    for (int g = 0; g < 4; g++) {
        const double expected =
            lnphi_quadrature::Partial(nA, n, pos[g], 1e-5) - std::log(Z);
        EXPECT_NEAR(std::log(Four[g]->Coefficient[1]), expected, 1e-7)
            << "gas " << pos[g];
    }
}

}  // namespace

namespace {

// Every root of P(V) = P above 10 cm3/mol on a fine grid of the model's own
// pressure, with the sign of its slope: an exhaustive search apart from the
// volume searches.
struct Root {
    double V;
    bool falling;
};
std::vector<Root> Scanned_Roots(double* x, double T, double P) {
    std::vector<Root> roots;
    double V0 = 10.0001, f0 = Pressure_Duan92(x, T, V0) - P;
    for (int k = 1; k <= 200000; k++) {
        const double V = V0 * std::pow(1e6 / 10.0001, 1.0 / 200000);
        const double f = Pressure_Duan92(x, T, V) - P;
        if ((f > 0) != (f0 > 0)) roots.push_back({0.5 * (V + V0), f < f0});
        V0 = V;
        f0 = f;
    }
    return roots;
}

// Near-pure CO2 at 0 C and water with a little CO2 at 20 C: the searches
// from these starts ended on the middle root of the loop (115.27 and 542.98
// cm3/mol); each slot gets its branch's root, the smallest or the largest
// falling root of the scan.
TEST(Duan92, EachSlotGetsTheRootOfItsBranch) {
    const struct {
        const char* name;
        double x[10];
        double T, P, first;
    } cases[] = {
        {"CO2 0.9999 CH4 0.0001", {0, 0.9999, 0.0001}, 273.15, 3.68847, 97.5},
        {"aqueous", {0.999627, 0.000373}, 293.15, 0.055222, 17.9},
        {"aqueous", {0.999627, 0.000373}, 293.15, 0.2, 18.9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double x[10];
        for (int i = 0; i < 10; i++) x[i] = c.x[i];
        const std::vector<Root> roots = Scanned_Roots(x, c.T, c.P);
        ASSERT_EQ(roots.size(), 3u);
        ASSERT_TRUE(roots[0].falling && !roots[1].falling && roots[2].falling);
        const double old = Volume_Duan92(c.first, x, c.T, c.P);
        EXPECT_NEAR(old, roots[1].V, 1e-4 * roots[1].V);  // the fault
        const double VL = Volume_Duan92_Branch(0, c.first, x, c.T, c.P);
        const double VV = Volume_Duan92_Branch(2, c.first, x, c.T, c.P);
        EXPECT_NEAR(VL, roots[0].V, 1e-4 * roots[0].V);
        EXPECT_NEAR(VV, roots[2].V, 1e-4 * roots[2].V);
        EXPECT_NEAR(Pressure_Duan92(x, c.T, VL), c.P, 1e-9 * c.P);
        EXPECT_NEAR(Pressure_Duan92(x, c.T, VV), c.P, 1e-9 * c.P);
    }
}

// A search from a start that ends on the right root keeps it exactly.
TEST(Duan92, RootOfTheRightBranchIsKept) {
    double x[10] = {0, 1};
    const double T = 400.0, P = 22.7439;
    const double V = Volume_Duan92(105.0, x, T, P);
    ASSERT_GT(V, 10.0);
    EXPECT_EQ(Volume_Duan92_Branch(0, 105.0, x, T, P), V);
    EXPECT_EQ(Volume_Duan92_Branch(2, 105.0, x, T, P), V);
    EXPECT_EQ(Volume_Duan92_Branch(0, 105.0, x, T, 0.0), 0.0);
}

}  // namespace
