// Independent checks of fugacity coefficients for the cubic mixture
// equations: ln(phi) of a fluid of fixed composition follows from its
// pressure function alone,
//   ln(phi) = Z - 1 - ln Z + integral from V to infinity of (P/RT - 1/V) dV,
// and the ln(phi_i) of a component is the derivative of n ln(phi) of the
// mixture with respect to n_i at fixed T, P and other amounts. Also the
// checks every cubic mixture model shares: the normalised composition copy,
// the invalid state, the bound on ln(phi) and the two roots of the cubic.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "globals/numdef.h"

namespace cubic_checks {

// Pressure of a fixed fluid as a function of its molar volume.
using PressureOfV = std::function<double(double V)>;

// Residual integral by u = 1/V over (0, 1/V], composite five-point
// Gauss-Legendre (no node sits on u = 0).
inline double Residual_Integral(const PressureOfV& P, double RT, double V) {
    static const double x[5] = {-0.9061798459386640, -0.5384693101056831, 0.0,
                                0.5384693101056831, 0.9061798459386640};
    static const double w[5] = {0.2369268850561891, 0.4786286704993665,
                                0.5688888888888889, 0.4786286704993665,
                                0.2369268850561891};
    const int panels = 400;
    const double umax = 1.0 / V;
    const double h = umax / panels;
    double sum = 0.0;
    for (int k = 0; k < panels; k++) {
        const double mid = (k + 0.5) * h;
        for (int g = 0; g < 5; g++) {
            const double u = mid + 0.5 * h * x[g];
            const double Vu = 1.0 / u;
            sum += w[g] * (P(Vu) / RT - u) / (u * u);
        }
    }
    return 0.5 * h * sum;
}

// ln(phi) of a fluid whose pressure function is P, at temperature T and
// molar volume V, with R in the pressure unit of P times cm3/(mol K).
inline double LnPhi_From_Pressure(const PressureOfV& P, double R, double T,
                                  double V) {
    const double RT = R * T;
    const double Z = P(V) * V / RT;
    return Z - 1.0 - std::log(Z) + Residual_Integral(P, RT, V);
}

// n ln(phi) of a mixture given by amounts n, at fixed T and P.
using NLnPhi = std::function<double(const double* n)>;

// Central difference of n ln(phi) in the amount of component i.
inline double Partial_LnPhi(const NLnPhi& G, const double* n, int size, int i,
                            double h = 1e-5) {
    double up[16], down[16];
    for (int k = 0; k < size; k++) up[k] = down[k] = n[k];
    up[i] += h;
    down[i] -= h;
    return (G(up) - G(down)) / (2.0 * h);
}

// The ten gases of the component order.
inline Gas* const gases[10] = {&H2O, &CO2, &CH4, &N2, &C2H6,
                               &H2S, &NH3, &H2,  &O2, &CO};

// Reid critical temperatures (K), pressures (MPa) and acentric factors of
// the ten gases.
inline const double Reid_Tc[10] = {647.3, 304.2, 190.6, 126.2, 305.4,
                                   373.2, 405.6, 33.2,  154.6, 132.9};
inline const double Reid_Pc[10] = {22.05, 7.38, 4.6, 3.37, 4.88,
                                   8.94,  11.28, 1.3, 5.05, 3.5};
inline const double Reid_w[10] = {0.344, 0.225, 0.008, 0.04,  0.098,
                                  0.1,   0.25,  -0.22, 0.021, 0.049};

// Redlich-Kwong pressure (MPa) of a fluid with attraction a (MPa cm6 K^0.5
// / mol2) and co-volume b (cm3/mol).
inline double RK_Pressure(double a, double b, double T, double V) {
    const double R = 8.31451;
    return R * T / (V - b) - a / (std::sqrt(T) * V * (V + b));
}

// A cubic mixture model seen through its public functions, pressure in MPa
// and R in MPa cm3/(mol K). fugacity may be left empty where a check does
// not need it.
struct Model {
    std::function<double(double* x, double T, double V)> pressure;
    std::function<double(int what, double* x, double T, double PMPa)> volume;
    double R;
    std::function<void(int phase, double* x, double T, double PMPa, double V)> fugacity;
};

// ln(phi) of the fluid x (any positive scale) at T and V, from pressure alone.
inline double LnPhi_Mixture(const Model& m, double* x, double T, double V) {
    return LnPhi_From_Pressure([&](double v) { return m.pressure(x, T, v); },
                               m.R, T, V);
}

// d(n ln phi)/dn_i at fixed T and P for amounts n of ten gases, on the root
// chosen by what.
inline double Partial_LnPhi_TP(const Model& m, const double* n, int i,
                               double T, double P, int what) {
    auto G = [&](const double* amounts) {
        double y[10];
        double N = 0;
        for (int k = 0; k < 10; k++) N += (y[k] = amounts[k]);
        const double V = m.volume(what, y, T, P);
        return N * LnPhi_Mixture(m, y, T, V);
    };
    return Partial_LnPhi(G, n, 10, i);
}

// ln(phi) of a pure gas at T and V, written at slot 1, against the integral
// of its pressure; its fugacity is phi P.
inline void Check_Pure_Gas(const Model& m, int gas, double T, double V) {
    double x[10] = {0};
    x[gas] = 1.0;
    const double P = m.pressure(x, T, V);
    ASSERT_GT(P, 0.0);
    m.fugacity(1, x, T, P, V);
    EXPECT_NEAR(std::log(gases[gas]->Coefficient[1]), LnPhi_Mixture(m, x, T, V), 1e-8);
    EXPECT_NEAR(gases[gas]->Fugacity[1], gases[gas]->Coefficient[1] * P, 1e-12 * P);
}

// ln(phi_i) of the first count gases of the mixture n, written at slot,
// against d(n ln phi)/dn_i at fixed T and P on the root chosen by what.
inline void Check_Mixture_Against_Derivative(const Model& m, const double* amounts,
                                             double T, double P, int what, int slot,
                                             int count) {
    double n[10];
    for (int k = 0; k < 10; k++) n[k] = amounts[k];
    const double V = m.volume(what, n, T, P);
    ASSERT_GT(V, 0.0);
    m.fugacity(slot, n, T, P, V);
    for (int i = 0; i < count; i++)
        EXPECT_NEAR(std::log(gases[i]->Coefficient[slot]),
                    Partial_LnPhi_TP(m, n, i, T, P, what), 2e-7)
            << "gas " << i;
}

// In the three-root region the smallest and the largest root lie well
// apart, and both give back the pressure P.
inline void Check_Both_Roots(const Model& m, double* x, double T, double P) {
    const double Vl = m.volume(0, x, T, P);
    const double Vv = m.volume(2, x, T, P);
    ASSERT_GT(Vl, 0.0);
    ASSERT_GT(Vv, 2.0 * Vl);
    EXPECT_NEAR(m.pressure(x, T, Vl), P, 1e-9 * P);
    EXPECT_NEAR(m.pressure(x, T, Vv), P, 1e-9 * P);
}

// Sets coefficient and fugacity of the ten gases at slot phase to value.
inline void Fill_Slot(int phase, double value) {
    for (Gas* g : gases) g->Coefficient[phase] = g->Fugacity[phase] = value;
}

// Coefficient 1 and fugacity 0 at slot phase for gases 0 .. n-1.
inline ::testing::AssertionResult Invalid_Slot(int phase, int n = 10) {
    for (int i = 0; i < n; i++)
        if (gases[i]->Coefficient[phase] != 1.0 || gases[i]->Fugacity[phase] != 0.0)
            return ::testing::AssertionFailure()
                   << "gas " << i << " at slot " << phase << ": coefficient "
                   << gases[i]->Coefficient[phase] << ", fugacity "
                   << gases[i]->Fugacity[phase];
    return ::testing::AssertionSuccess();
}

// An all-zero composition is not normalised: a = b = 0, so the pressure is
// R T/V, and every gas gets the invalid fugacity state.
inline void Check_All_Zero_Composition(const Model& m) {
    double zero[10] = {0};
    EXPECT_DOUBLE_EQ(m.pressure(zero, 300.0, 1000.0), m.R * 300.0 / 1000.0);
    Fill_Slot(2, 7.0);
    m.fugacity(2, zero, 300.0, 1.0, 1000.0);
    EXPECT_TRUE(Invalid_Slot(2));
}

// Amounts raw and their normalised fractions half give the same pressure,
// volume and fugacities at T, P (and V for the pressure); raw is kept.
inline void Check_Copy_Is_Normalised(const Model& m, double* raw, double* half,
                                     double T, double P, double V) {
    double kept[10];
    for (int k = 0; k < 10; k++) kept[k] = raw[k];
    const double Vraw = m.volume(2, raw, T, P);
    EXPECT_EQ(Vraw, m.volume(2, half, T, P));
    EXPECT_EQ(m.pressure(raw, T, V), m.pressure(half, T, V));
    m.fugacity(1, raw, T, P, Vraw);
    double phi[10], f[10];
    for (int i = 0; i < 10; i++) {
        phi[i] = gases[i]->Coefficient[1];
        f[i] = gases[i]->Fugacity[1];
    }
    m.fugacity(1, half, T, P, Vraw);
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(gases[i]->Coefficient[1], phi[i]) << "gas " << i;
        EXPECT_EQ(gases[i]->Fugacity[1], f[i]) << "gas " << i;
        EXPECT_EQ(raw[i], kept[i]) << "gas " << i;
    }
}

// For a model on the Reid critical-constant table: the volume rejects a
// non-positive T or P before reloading the table, while the pressure and
// the fugacities reload it even for an invalid state.
inline void Check_Reid_Reload(const Model& m) {
    double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    CO2.Tcrit = 1.0;
    EXPECT_EQ(m.volume(2, x, 0.0, 10.0), 0.0);
    EXPECT_EQ(m.volume(2, x, 300.0, 0.0), 0.0);
    EXPECT_EQ(CO2.Tcrit, 1.0);  // rejected before any reload
    EXPECT_EQ(m.pressure(x, 0.0, 100.0), 0.0);
    EXPECT_EQ(CO2.Tcrit, 304.2);
    CO2.Tcrit = 1.0;
    CO2.Coefficient[0] = 5.0;
    m.fugacity(0, x, 300.0, -1.0, 100.0);
    EXPECT_EQ(CO2.Tcrit, 304.2);
    EXPECT_EQ(CO2.Coefficient[0], 1.0);
    EXPECT_EQ(CO2.Fugacity[0], 0.0);
}

// A pure gas compressed to 50 GPa at 300 K, where ln(phi) from the pressure
// alone is far beyond 227: the coefficient is written as 1 and the
// fugacity as P.
inline void Check_Large_LnPhi_Written_As_One(const Model& m, int gas) {
    double x[10] = {0};
    x[gas] = 1.0;
    const double P = 50000.0;
    const double V = m.volume(2, x, 300.0, P);
    ASSERT_GT(V, 0.0);
    ASSERT_GT(LnPhi_Mixture(m, x, 300.0, V), 227.0);
    m.fugacity(2, x, 300.0, P, V);
    EXPECT_EQ(gases[gas]->Coefficient[2], 1.0);
    EXPECT_EQ(gases[gas]->Fugacity[2], P);
}

// Below about 74.64 K the H2O-CO2 complexing constant of the Holloway and
// Bowers & Helgeson attraction overflows to inf. A fluid lacking H2O or CO2
// has no complexing term, so its volumes at 1 MPa and its fugacity
// coefficients stay finite; with both present there is no attraction, and
// pressure, volume and fugacity give their invalid results.
inline void Check_No_Complexing_Overflow(const Model& m) {
    const double compositions[][10] = {{0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
                                       {0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
                                       {1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                       {0, 0.5, 0.5, 0, 0, 0, 0, 0, 0, 0},
                                       {0.5, 0, 0, 0.5, 0, 0, 0, 0, 0, 0},
                                       {0, 0.4, 0.3, 0.2, 0, 0, 0.05, 0.05, 0, 0}};
    for (const auto& c : compositions)
        for (double T : {30.0, 60.0, 74.0}) {
            double x[10];
            for (int i = 0; i < 10; i++) x[i] = c[i];
            for (int what : {0, 2}) {
                const double v = m.volume(what, x, T, 1.0);
                EXPECT_TRUE(std::isfinite(v) && v > 0.0) << T << " K, root " << what;
            }
            m.fugacity(1, x, T, 1.0, 200.0);
            for (Gas* g : gases) EXPECT_TRUE(std::isfinite(g->Coefficient[1])) << T << " K";
        }
    double wet[10] = {0.5, 0.5, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(m.pressure(wet, 60.0, 100.0), 0.0);
    EXPECT_EQ(m.volume(2, wet, 60.0, 1.0), 0.0);
    Fill_Slot(1, 5.0);
    m.fugacity(1, wet, 60.0, 1.0, 100.0);
    EXPECT_TRUE(Invalid_Slot(1));
    // Just above the overflow the complexing term is finite, yet too large
    // for the cubic: no volume, never NaN.
    for (double T : {74.65, 74.7, 75.0, 75.23})
        for (double P : {0.001, 0.1, 1.0, 10.0, 100.0, 1000.0})
            for (int what : {0, 2}) {
                const double v = m.volume(what, wet, T, P);
                EXPECT_TRUE(std::isfinite(v) && v >= 0.0) << T << " K, " << P << " MPa, root " << what;
            }
}

}  // namespace cubic_checks
