// Jacobsen et al. (1986) equation of state of nitrogen: the
// residual reduced Helmholtz energy, 28 terms n delta^d tau^t exp(-g delta^l)
// picked from the authors' bank of 99 candidate terms.
#include "eos/jacobsen.h"

#include <cmath>

#include "eos/helmholtz.h"

namespace {

const double TC = 126.193;              // K
const double VC = 89.46944618412812;    // cm3/mol, 1000/11.177
double Rjac = 8.31434;                  // J/(mol K), the equation's own value

struct BankTerm {
    int k;  // number in the bank of candidate terms
    double n, d, t, l, g;
};
// Term 50 carries -0.05032519699 as published; with the opposite sign the
// pressure at 200 K and 100 cm3/mol comes out 1.1% high and the second
// virial coefficient at 300 K is about 20% off.
constexpr BankTerm kBank[28] = {
    {1, 0.9499541827, 1, 0.25, 0, 0},
    {4, -2.049741504, 1, 1, 0, 0},
    {6, 0.2650110798, 1, 1.5, 0, 0},
    {10, -0.3785445194, 1, 3, 0, 0},
    {15, 0.2481718513, 2, 0.25, 0, 0},
    {16, -0.1748429008, 2, 0.5, 0, 0},
    {20, 0.07311459372, 2, 2, 0, 0},
    {22, 0.1895290433, 2, 3, 0, 0},
    {24, -0.2046287122, 3, 0.25, 0, 0},
    {25, 0.6387017148, 3, 0.5, 0, 0},
    {26, -0.5272986168, 3, 0.75, 0, 0},
    {31, 0.05551383553, 4, 1, 0, 0},
    {32, -0.0281308071, 4, 2, 0, 0},
    {33, -0.007001895093, 4, 3, 0, 0},
    {36, -0.0008191106396, 6, 1, 0, 0},
    {37, 0.001659823569, 6, 2, 0, 0},
    {42, -0.04927710927, 1, 3, 3, 1},
    {43, 0.1138121942, 1, 4, 3, 1},
    {50, -0.05032519699, 2, 1, 2, 1},
    {51, 0.06012817812, 2, 2, 2, 1},
    {54, -0.09551409802, 2, 5, 2, 1},
    {57, -0.01100721771, 2, 8, 4, 1},
    {63, -0.0001484600538, 2, 20, 4, 1},
    {79, -0.005806483467, 3, 22, 3, 1},
    {80, 0.06512013679, 4, 4, 2, 1},
    {82, 0.0211835414, 4, 6, 2, 1},
    {89, 0.0128443221, 4, 14, 4, 1},
    {91, -0.0105447491, 4, 18, 4, 1},
};

// The exponents of delta the derivative in delta takes, four a term: d,
// d - 1, l and l - 1 (d twice for the plain power terms); of tau: t.
constexpr auto kDeltaExp = Distinct_Keys<112>([](int i) {
    const BankTerm& b = kBank[i / 4];
    switch (i % 4) {
        case 0: return b.d;
        case 1: return b.d - 1;
        case 2: return (b.g != 0.0) ? b.l : b.d;
        default: return (b.g != 0.0) ? b.l - 1 : b.d;
    }
});
constexpr auto kTauExp = Distinct_Keys<28>([](int i) { return kBank[i].t; });

// Terms with the same g and l share their damping factor exp(-g delta^l).
struct Damping {
    double g, l;
    constexpr bool operator==(const Damping& o) const { return g == o.g && l == o.l; }
};
constexpr auto kDamping = Distinct_Keys<28, Damping>(
    [](int i) { return Damping{kBank[i].g, kBank[i].l}; });

// d phi_r/d delta alone, for the pressure: the terms of the phiD sum of
// Real_Jacobsen, each formed by the same operations and added in the same
// order, with each power and exponential taken once.
double Residual_Delta_Jacobsen(double tau, double delta) {
    double pd[kDeltaExp.count], pt[kTauExp.count];
    Take_Powers(delta, kDeltaExp, pd);
    Take_Powers(tau, kTauExp, pt);

    // E and dE/ddelta of each distinct damping factor
    double E[kDamping.count], E1[kDamping.count];
    for (int j = 0; j < kDamping.count; ++j) {
        const int i = kDamping.first[j];
        const BankTerm& b = kBank[i];
        E[j] = 1.0;
        E1[j] = 0.0;
        if (b.g != 0.0) {
            E[j] = std::exp(-b.g * pd[kDeltaExp.at[4 * i + 2]]);
            E1[j] = -b.g * b.l * pd[kDeltaExp.at[4 * i + 3]] * E[j];
        }
    }

    double phiD = 0.0;
    for (int i = 0; i < 28; ++i) {
        const BankTerm& b = kBank[i];
        const int* at = &kDeltaExp.at[4 * i];
        const double Y = pd[at[0]];
        const double Y1 = b.d * pd[at[1]];
        const int j = kDamping.at[i];
        phiD += b.n * pt[kTauExp.at[i]] * (Y1 * E[j] + Y * E1[j]);
    }
    return phiD;
}

// der: the selector of Helmholtz_Select; 3, the pressure's, takes the sum above.
double Real_Jacobsen(int der, double tau, double delta) {
    if (!(tau > 0 && delta > 0)) return 0.0;
    if (der == 3) return Residual_Delta_Jacobsen(tau, delta);
    HelmholtzSums sum;
    for (const BankTerm& b : kBank) {
        TermFactor E = {1.0, 0.0, 0.0};
        if (b.g != 0.0) {
            E.f = std::exp(-b.g * std::pow(delta, b.l));
            E.f1 = -b.g * b.l * std::pow(delta, b.l - 1) * E.f;
            E.f2 = -b.g * b.l * (b.l - 1) * std::pow(delta, b.l - 2) * E.f -
                   b.g * b.l * std::pow(delta, b.l - 1) * E.f1;
        }
        Add_Product_Term(sum, b.n, Power_Factor(tau, b.t), Power_Factor(delta, b.d), E);
    }
    return Helmholtz_Select(sum, der);
}

}  // namespace

double Pressure_Jacobsen(double TK, double Vcm) {
    return Helmholtz_Pressure(Real_Jacobsen, Rjac, TC, VC, TK, Vcm);
}
