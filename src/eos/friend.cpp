// Friend et al. (1991) equation of state of ethane: the residual
// reduced Helmholtz energy, 32 terms n delta^r tau^s, the last 19 damped by
// exp(-delta^2) (terms 14 to 24) or exp(-delta^4) (terms 25 to 32).
#include "eos/friend.h"

#include <cmath>

namespace {

const double TC = 305.33;               // K
const double VC = 145.5604075691412;    // cm3/mol, 1000/6.87
const double R = 8.31451;               // J/(mol K)

struct Term {
    double n;
    int r;     // exponent of delta
    double s;  // exponent of tau
};
static const Term kTerms[32] = {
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

// what: 0 phi_r, 1 d/dtau, 2 d2/dtau2, 3 d/ddelta, 4 d2/ddelta2,
// 5 d2/ddelta dtau; any other value gives 0.
double AResidual_Friend(int what, double tau, double delta) {
    if (!(tau > 0 && delta > 0)) return 0.0;
    double phi = 0, phiT = 0, phiTT = 0, phiD = 0, phiDD = 0, phiDT = 0;
    const double d2 = delta * delta;
    const double d4 = d2 * d2;

    auto add = [&](int from, int to, double E, double Ed, double Edd) {
        for (int i = from; i < to; ++i) {
            const Term& k = kTerms[i];
            const double X = std::pow(tau, k.s);
            const double Xt = k.s * std::pow(tau, k.s - 1);
            const double Xtt = k.s * (k.s - 1) * std::pow(tau, k.s - 2);
            const double Y = Ipow(delta, k.r);
            const double Yd = k.r * std::pow(delta, k.r - 1);
            const double Ydd = k.r * (k.r - 1) * std::pow(delta, k.r - 2);
            phi += k.n * X * Y * E;
            phiT += k.n * Xt * Y * E;
            phiTT += k.n * Xtt * Y * E;
            phiD += k.n * X * (Yd * E + Y * Ed);
            phiDD += k.n * X * (Ydd * E + 2 * Yd * Ed + Y * Edd);
            phiDT += k.n * Xt * (Yd * E + Y * Ed);
        }
    };
    add(0, 13, 1.0, 0.0, 0.0);
    {
        const double E = std::exp(-d2);
        const double Ed = -2 * delta * E;
        add(13, 24, E, Ed, -2 * E - 2 * delta * Ed);
    }
    {
        const double E = std::exp(-d4);
        const double Ed = -4 * d2 * delta * E;
        add(24, 32, E, Ed, -12 * d2 * E - 4 * d2 * delta * Ed);
    }

    switch (what) {
        case 0: return phi;
        case 1: return phiT;
        case 2: return phiTT;
        case 3: return phiD;
        case 4: return phiDD;
        case 5: return phiDT;
        default: return 0.0;
    }
}

}  // namespace

double Pressure_Friend(double TK, double Vcm) {
    double P = 0.0;
    if (!(TK > 0 && Vcm > 0)) return P;
    const double delta = VC / Vcm;
    const double tau = TC / TK;
    P = (R * TK / Vcm) * (1.0 + delta * AResidual_Friend(3, tau, delta));
    return P;
}
