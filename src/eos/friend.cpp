// Friend et al. (1991) equation of state of ethane: the residual
// reduced Helmholtz energy, 32 terms n delta^r tau^s, the last 19 damped by
// exp(-delta^2) (terms 14 to 24) or exp(-delta^4) (terms 25 to 32).
#include "eos/friend.h"

#include <cmath>

#include "eos/helmholtz.h"

namespace {

const double TC = 305.33;               // K
const double VC = 145.5604075691412;    // cm3/mol, 1000/6.87
const double R = 8.31451;               // J/(mol K)

struct Term {
    double n;
    int r;     // exponent of delta
    double s;  // exponent of tau
};
constexpr Term kTerms[32] = {
    {0.4621543056, 1, 0},          {-1.9236936387, 1, 1.5},
    {0.39878604003, 1, 2.5},       {0.016054532372, 2, -0.5},
    {0.12895242219, 2, 1.5},       {0.035458320491, 2, 2},
    {0.03492784554, 3, 0},         {-0.01130618338, 3, 1},
    {-0.039809032779, 3, 2.5},     {0.00083031936834, 6, 0},
    {0.00045921575183, 7, 2},      {1.7530287917e-07, 7, 5},
    {-7.0919516126e-05, 8, 2},                                   // 1 to 13
    {-0.23436162249, 1, 5},        {0.084574697645, 1, 6},
    {0.1486105201, 2, 3.5},        {-0.10016857867, 2, 5.5},
    {-0.059264824388, 3, 3},       {-0.041263514217, 3, 7},
    {0.021855161869, 5, 6},        {-7.4552720958e-05, 6, 8.5},
    {-0.0098859085572, 7, 4},      {0.0010208416499, 8, 6.5},
    {-0.00052189655847, 10, 5.5},                                // 14 to 24
    {9.859216203e-05, 2, 22},      {0.046865140856, 3, 11},
    {-0.019558011646, 3, 18},      {-0.046557161651, 4, 11},
    {0.0032877905376, 4, 23},      {0.13572090185, 5, 17},
    {-0.10846471455, 5, 18},       {-0.0067502836903, 5, 23},    // 25 to 32
};

// Integer power by repeated multiplication.
double Ipow(double x, int k) {
    double p = 1.0;
    for (int i = 0; i < k; ++i) p *= x;
    return p;
}

// The real exponents r - 1 of delta and s of tau, and the largest r.
constexpr auto kDeltaExp = Distinct_Keys<32>([](int i) { return double(kTerms[i].r - 1); });
constexpr auto kTauExp = Distinct_Keys<32>([](int i) { return kTerms[i].s; });
constexpr int kMaxR = 10;
static_assert([] {
    for (const Term& k : kTerms)
        if (k.r < 1 || k.r > kMaxR) return false;
    return true;
}(), "delta exponents out of 1 to kMaxR");

// d phi_r/d delta alone, for the pressure: the terms of the phiD sum of
// AResidual_Friend, each formed by the same operations and added in the same
// order, with each power and exponential taken once.
double Residual_Delta_Friend(double tau, double delta) {
    double pd[kDeltaExp.count], pt[kTauExp.count];
    Take_Powers(delta, kDeltaExp, pd);
    Take_Powers(tau, kTauExp, pt);
    // ipow[r] = Ipow(delta, r): the same products in the same order
    double ipow[kMaxR + 1];
    ipow[0] = 1.0;
    for (int r = 1; r <= kMaxR; ++r) ipow[r] = ipow[r - 1] * delta;

    const double d2 = delta * delta;
    const double d4 = d2 * d2;
    double phiD = 0.0;
    auto add = [&](int from, int to, double E, double Ed) {
        for (int i = from; i < to; ++i) {
            const Term& k = kTerms[i];
            const double Y1 = k.r * pd[kDeltaExp.at[i]];
            phiD += k.n * pt[kTauExp.at[i]] * (Y1 * E + ipow[k.r] * Ed);
        }
    };
    add(0, 13, 1.0, 0.0);
    {
        const double E = std::exp(-d2);
        add(13, 24, E, -2 * delta * E);
    }
    {
        const double E = std::exp(-d4);
        add(24, 32, E, -4 * d2 * delta * E);
    }
    return phiD;
}

// what: the selector of Helmholtz_Select; 3, the pressure's, takes the sum above.
double AResidual_Friend(int what, double tau, double delta) {
    if (!(tau > 0 && delta > 0)) return 0.0;
    if (what == 3) return Residual_Delta_Friend(tau, delta);
    HelmholtzSums sum;
    const double d2 = delta * delta;
    const double d4 = d2 * d2;

    // delta^r as an integer power, its derivatives as real powers
    auto add = [&](int from, int to, const TermFactor& E) {
        for (int i = from; i < to; ++i) {
            const Term& k = kTerms[i];
            const TermFactor Y = {Ipow(delta, k.r), k.r * std::pow(delta, k.r - 1),
                                  k.r * (k.r - 1) * std::pow(delta, k.r - 2)};
            Add_Product_Term(sum, k.n, Power_Factor(tau, k.s), Y, E);
        }
    };
    add(0, 13, {1.0, 0.0, 0.0});
    {
        const double E = std::exp(-d2);
        const double Ed = -2 * delta * E;
        add(13, 24, {E, Ed, -2 * E - 2 * delta * Ed});
    }
    {
        const double E = std::exp(-d4);
        const double Ed = -4 * d2 * delta * E;
        add(24, 32, {E, Ed, -12 * d2 * E - 4 * d2 * delta * Ed});
    }

    return Helmholtz_Select(sum, what);
}

}  // namespace

double Pressure_Friend(double TK, double Vcm) {
    return Helmholtz_Pressure(AResidual_Friend, R, TC, VC, TK, Vcm);
}
