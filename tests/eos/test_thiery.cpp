#include <gtest/gtest.h>

#include <cmath>

#include "cubic_checks.h"
#include "eos/thiery.h"
#include "globals/numdef.h"

namespace {

using namespace cubic_checks;

const double Rbar = 83.14511989831328;  // cm3 bar/(mol K)

// The published parameters of the four gases (K, bar).
const double Tc[4] = {647.3, 304.21, 190.555, 126.2};
const double Pc[4] = {217.6, 73.825, 45.95, 33.9};
const double w[4] = {0.344, 0.225, 0.013, 0.04};

double a_pure(int i, double T) {
    const double m = 0.48 + 1.574 * w[i] - 0.176 * w[i] * w[i];
    const double alpha = 1 + m * (1 - std::sqrt(T / Tc[i]));
    return 0.427480234 * Rbar * Rbar * Tc[i] * Tc[i] / Pc[i] * alpha * alpha;
}
double b_pure(int i) { return 0.086664035 * Rbar * Tc[i] / Pc[i]; }

// A pressure (MPa) of the Soave form built from those parameters, for a
// mixture of gases i and j with given interaction parameters of a and b.
struct Pair {
    int i, j;
    double ka, kb;
};
double Pressure_Built(const Pair& p, const double* x, double T, double V) {
    double y[4] = {x[0], x[1], x[2], x[3]};
    const double s = y[0] + y[1] + y[2] + y[3];
    for (double& v : y) v /= s;
    double a = 0, b = 0;
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) {
            double ka = 0, kb = 0;
            if ((i == p.i && j == p.j) || (i == p.j && j == p.i)) {
                ka = p.ka;
                kb = p.kb;
            }
            const double aij = (i == j) ? a_pure(i, T)
                                        : std::sqrt(a_pure(i, T) * a_pure(j, T)) * (1 - ka);
            const double bij = (i == j) ? b_pure(i) : (b_pure(i) + b_pure(j)) * (1 - kb) / 2;
            a += y[i] * y[j] * aij;
            b += y[i] * y[j] * bij;
        }
    const double Pbar = Rbar * T / (V - b) - a / (V * (V + b));
    return Pbar / 10.0;
}

Model Built(const Pair& p, double Xi) {
    return Model{[p](double* x, double T, double V) { return Pressure_Built(p, x, T, V); },
                 [Xi](int what, double* x, double T, double P) {
                     return Volume_Thiery(Xi, what, x, T, P);
                 },
                 Rbar / 10.0,
                 [Xi](int phase, double* x, double T, double P, double V) {
                     Fugacity_Thiery(Xi, phase, x, T, P, V);
                 }};
}

TEST(ThieryFugacity, PureGasesMatchIntegralOfPressure) {
    struct Case { int gas; double T, V; };
    const Case cases[] = {
        {0, 700.0, 60.0}, {1, 350.0, 200.0}, {2, 300.0, 100.0},
        {3, 150.0, 60.0}, {1, 250.0, 40.0},
    };
    // A pure gas has no interaction: any Xi gives the built pressure.
    const Model m = Built({0, 1, 0, 0}, 0.3);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "gas " << c.gas << " T " << c.T << " V " << c.V);
        Check_Pure_Gas(m, c.gas, c.T, c.V);
    }
}

// The interaction rule: the published check values of the blend, and the
// fugacities of the binary against the derivative of the built mixture.
TEST(ThieryFugacity, InteractionParametersAndMixtureDerivative) {
    struct Case {
        double Xi, T;
        Pair pair;
        double n[4];
        double P;
        int what;
    };
    const Case cases[] = {
        {0.0, 300.0, {1, 2, 0.1, 0.0}, {0, 0.5, 0.5, 0}, 10.0, 2},     // non-critical set
        {0.0, 600.0, {1, 2, 0.1, 0.0}, {0, 0.5, 0.5, 0}, 30.0, 2},     // ... at any T
        {1.0, 255.0, {1, 2, 0.08, -0.05}, {0, 0.4, 0.6, 0}, 5.0, 2},   // at T0
        {1.0, 255.0, {1, 2, 0.08, -0.05}, {0, 0.9, 0.1, 0}, 10.0, 0},  // liquid-like
        {1.0, 700.0, {1, 2, 0.06, -0.1}, {0, 0.5, 0.5, 0}, 50.0, 2},   // far above T0
        {1.0, 100.0, {1, 2, 0.1, 0.0}, {0, 0.2, 0.8, 0}, 0.1, 2},      // far below T0
        {1.0, 235.0, {1, 3, -0.0825, -0.04}, {0, 0.5, 0, 0.5}, 5.0, 2},
        {0.0, 235.0, {1, 3, -0.035, 0.0}, {0, 0.5, 0, 0.5}, 5.0, 2},
        {1.0, 200.0, {2, 3, 0.03, 0.0}, {0, 0, 0.5, 0.5}, 5.0, 2},     // CH4-N2, sigma 0
        {0.4, 900.0, {2, 3, 0.03, 0.0}, {0, 0, 0.5, 0.5}, 50.0, 2},
        {0.7, 600.0, {0, 2, 0.0, 0.0}, {0.5, 0, 0.5, 0}, 20.0, 2},     // H2O pairs: 0
        // Off T0 and inside the tanh turn, where the widths of a (15 K) and
        // of b (5 K for CO2-CH4) differ.
        {1.0, 265.0, {1, 2, 0.08 - 0.02 * std::tanh(10.0 / 15.0), -0.05 - 0.05 * std::tanh(10.0 / 5.0)},
         {0, 0.5, 0.5, 0}, 10.0, 2},
        {0.5, 250.0, {1, 2, 0.05 + 0.5 * (0.08 + 0.02 * std::tanh(5.0 / 15.0)),
                      0.5 * (-0.05 + 0.05 * std::tanh(5.0 / 5.0))},
         {0, 0.6, 0.4, 0}, 5.0, 2},
        {0.5, 245.0, {1, 3, 0.5 * -0.035 + 0.5 * (-0.0825 - 0.0475 * std::tanh(10.0 / 15.0)),
                      0.5 * (-0.04 - 0.04 * std::tanh(10.0 / 15.0))},
         {0, 0.5, 0, 0.5}, 5.0, 2},
    };
    for (const Case& c : cases) {
        const Model m = Built(c.pair, c.Xi);
        double n[10] = {c.n[0], c.n[1], c.n[2], c.n[3], 0, 0, 0, 0, 0, 0};
        const double V = Volume_Thiery(c.Xi, c.what, n, c.T, c.P);
        ASSERT_GT(V, 0.0);
        // The volume solves the built pressure: the parameters agree.
        EXPECT_NEAR(m.pressure(n, c.T, V), c.P, 1e-9 * c.P) << "Xi " << c.Xi << " T " << c.T;
        Fugacity_Thiery(c.Xi, 2, n, c.T, c.P, V);
        // The built pressure carries the interaction of this pair only, so
        // only its two gases are compared.
        for (int i : {c.pair.i, c.pair.j}) {
            EXPECT_NEAR(std::log(gases[i]->Coefficient[2]),
                        Partial_LnPhi_TP(m, n, i, c.T, c.P, c.what), 2e-7)
                << "gas " << i << " Xi " << c.Xi << " T " << c.T;
        }
    }
}

TEST(ThieryVolume, InvertsBuiltPressureOnBothRootsInBar) {
    double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    const Model m = Built({0, 1, 0, 0}, 0.0);
    Check_Both_Roots(m, x, 280.0, 4.0);  // 40 bar
    // 10 MPa is solved as 100 bar.
    const double V10 = Volume_Thiery(0.0, 2, x, 400.0, 10.0);
    EXPECT_NEAR(m.pressure(x, 400.0, V10), 10.0, 1e-9);
    EXPECT_EQ(V10, Volume_Thiery(0.0, 0, x, 400.0, 10.0));
}

TEST(ThieryComposition, FourGasCopyIgnoresOtherGases) {
    double mixed[10] = {0, 0.5, 0, 0, 0.5, 0, 0, 0, 0, 0};  // C2H6 + CO2
    double pure[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    double raw[10] = {0, 2, 2, 0, 0, 0, 0, 0, 0, 0};
    double half[10] = {0, 0.5, 0.5, 0, 0, 0, 0, 0, 0, 0};
    const double V = Volume_Thiery(0.5, 2, mixed, 320.0, 8.0);
    EXPECT_EQ(V, Volume_Thiery(0.5, 2, pure, 320.0, 8.0));
    Fugacity_Thiery(0.5, 1, mixed, 320.0, 8.0, V);
    const double phi = CO2.Coefficient[1];
    EXPECT_EQ(CO2.Fugacity[1], phi * 8.0);
    Fugacity_Thiery(0.5, 1, pure, 320.0, 8.0, V);
    EXPECT_EQ(CO2.Coefficient[1], phi);
    EXPECT_EQ(mixed[4], 0.5);

    const double Vr = Volume_Thiery(1.0, 2, raw, 320.0, 8.0);
    EXPECT_EQ(Vr, Volume_Thiery(1.0, 2, half, 320.0, 8.0));
    Fugacity_Thiery(1.0, 1, raw, 320.0, 8.0, Vr);
    const double f = CH4.Fugacity[1];
    Fugacity_Thiery(1.0, 1, half, 320.0, 8.0, Vr);
    EXPECT_EQ(CH4.Fugacity[1], f);
    EXPECT_EQ(raw[1], 2.0);
    EXPECT_EQ(raw[2], 2.0);
}

TEST(ThieryInvalid, WritesOnlyTheFourGasesAndLeavesRecords) {
    Fill_Slot(2, 7.0);
    double others[10] = {0, 0, 0, 0, 0.5, 0.5, 0, 0, 0, 0};  // no H2O, CO2, CH4, N2
    Fugacity_Thiery(0.0, 2, others, 300.0, 1.0, 1000.0);
    EXPECT_TRUE(Invalid_Slot(2, 4));
    for (int i = 4; i < 10; i++) {
        EXPECT_EQ(gases[i]->Coefficient[2], 7.0) << i;
        EXPECT_EQ(gases[i]->Fugacity[2], 7.0) << i;
    }
    double x[10] = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    CH4.Tcrit = 1.0;  // the module never reads or writes critical fields
    for (double V : {b_pure(2), 0.5 * b_pure(2)}) {
        CH4.Coefficient[3] = 5.0;
        Fugacity_Thiery(0.0, 3, x, 300.0, 5.0, V);
        EXPECT_EQ(CH4.Coefficient[3], 1.0);
        EXPECT_EQ(CH4.Fugacity[3], 0.0);
    }
    for (double P : {0.0, -1.0}) {
        CH4.Coefficient[3] = 5.0;
        Fugacity_Thiery(0.0, 3, x, 300.0, P, 100.0);
        EXPECT_EQ(CH4.Coefficient[3], 1.0);
    }
    CH4.Coefficient[3] = 5.0;
    Fugacity_Thiery(0.0, 3, x, 0.0, 5.0, 100.0);
    EXPECT_EQ(CH4.Coefficient[3], 1.0);
    EXPECT_EQ(Volume_Thiery(0.0, 2, x, 0.0, 5.0), 0.0);
    EXPECT_EQ(Volume_Thiery(0.0, 2, x, 300.0, 0.0), 0.0);
    EXPECT_GT(Volume_Thiery(0.0, 2, x, 300.0, 5.0), 0.0);
    EXPECT_EQ(CH4.Tcrit, 1.0);
    EXPECT_EQ(CO2.Tcrit, 0.0);
}

TEST(ThieryFugacity, LargeLnPhiIsWrittenAsOne) {
    Check_Large_LnPhi_Written_As_One(Built({0, 1, 0, 0}, 0.0), 2);  // CH4
}

}  // namespace
