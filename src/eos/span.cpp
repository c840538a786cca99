// Span & Wagner (1996) reference equation of state of carbon dioxide: the
// residual part of the reduced Helmholtz energy, phi_r(tau, delta), with
// 7 polynomial, 27 exponential, 5 Gaussian and 3 non-analytic terms.
#include "eos/span.h"

#include <cmath>

#include "eos/helmholtz.h"
#include "globals/numdef.h"

namespace {

const double TC = 304.1282;  // K
const double R = 8.31451;    // J/(mol K)
// 1/467.6: the critical density 467.6 kg/m3 as a volume per gram
const double RHOC_INV = 0.00213857998289136;

// Terms 1 to 7: n delta^d tau^t; terms 8 to 34 carry exp(-delta^c).
constexpr ResidualTerm kTerms[34] = {
    {0.38856823203161, 1, 0, 0},            // 1
    {2.938547594274, 1, 0.75, 0},           // 2
    {-5.5867188534934, 1, 1, 0},            // 3
    {-0.76753199592477, 1, 2, 0},           // 4
    {0.31729005580416, 2, 0.75, 0},         // 5
    {0.54803315897767, 2, 2, 0},            // 6
    {0.12279411220335, 3, 0.75, 0},         // 7
    {2.165896154322, 1, 1.5, 1},            // 8
    {1.5841735109724, 2, 1.5, 1},           // 9
    {-0.23132705405503, 4, 2.5, 1},         // 10
    {0.058116916431436, 5, 0, 1},           // 11
    {-0.55369137205382, 5, 1.5, 1},         // 12
    {0.48946615909422, 5, 2, 1},            // 13
    {-0.024275739843501, 6, 0, 1},          // 14
    {0.062494790501678, 6, 1, 1},           // 15
    {-0.12175860225246, 6, 2, 1},           // 16
    {-0.37055685270086, 1, 3, 2},           // 17
    {-0.016775879700426, 1, 6, 2},          // 18
    {-0.11960736637987, 4, 3, 2},           // 19
    {-0.045619362508778, 4, 6, 2},          // 20
    {0.035612789270346, 4, 8, 2},           // 21
    {-0.0074427727132052, 7, 6, 2},         // 22
    {-0.0017395704902432, 8, 0, 2},         // 23
    {-0.021810121289527, 2, 7, 3},          // 24
    {0.024332166559236, 3, 12, 3},          // 25
    {-0.037440133423463, 3, 16, 3},         // 26
    {0.14338715756878, 5, 22, 4},           // 27
    {-0.13491969083286, 5, 24, 4},          // 28
    {-0.02315122505348, 6, 16, 4},          // 29
    {0.012363125492901, 7, 24, 4},          // 30
    {0.002105832197294, 8, 8, 4},           // 31
    {-0.00033958519026368, 10, 2, 4},       // 32
    {0.0055993651771592, 4, 28, 5},         // 33
    {-0.00030335118055646, 8, 14, 6},       // 34
};
// Gaussian terms 35 to 39: n, d, t, alpha, beta, gamma, epsilon
constexpr GaussianTerm kGauss[5] = {
    {-213.6548868832, 2, 1, 25, 325, 1.16, 1},      // 35
    {26641.569149272, 2, 0, 25, 300, 1.19, 1},      // 36
    {-24027.212204557, 2, 1, 25, 300, 1.19, 1},     // 37
    {-283.41603423999, 3, 3, 15, 275, 1.25, 1},     // 38
    {212.47284400179, 3, 3, 20, 275, 1.22, 1},      // 39
};
// Non-analytic terms 40 to 42: n Delta^b delta psi (betax is not the
// Gaussian beta).
struct NonAnalyticTerm {
    double n, ax, bx, betax, Ax, Bx, Cx, Dx;
};
constexpr NonAnalyticTerm kCrit[3] = {
    {-0.66642276540751, 3.5, 0.875, 0.3, 0.7, 0.3, 10, 275},    // 40
    {0.72608632349897, 3.5, 0.925, 0.3, 0.7, 0.3, 10, 275},     // 41
    {0.055068668612842, 3, 0.875, 0.3, 0.7, 1, 12.5, 275},      // 42
};

// The exponents of delta the derivative in delta takes: d - 1 of terms 1 to
// 34, c of terms 8 to 34, d of terms 35 to 39; and of tau: t of terms 1 to 39.
constexpr auto kDeltaExp = Distinct_Keys<66>([](int i) {
    return (i < 34) ? kTerms[i].d - 1 : (i < 61) ? kTerms[i - 27].c : kGauss[i - 61].d;
});
constexpr auto kTauExp = Distinct_Keys<39>(
    [](int i) { return (i < 34) ? kTerms[i].t : kGauss[i - 34].t; });
// Of |delta - 1| in terms 40 to 42, four a term: 1/betax, 1/betax - 1, 2 ax,
// 2 ax - 1.
constexpr auto kCritExp = Distinct_Keys<12>([](int i) {
    const NonAnalyticTerm& x = kCrit[i / 4];
    const double p = 1.0 / x.betax;
    switch (i % 4) {
        case 0: return p;
        case 1: return p - 1;
        case 2: return 2 * x.ax;
        default: return 2 * x.ax - 1;
    }
});

// d phi_r/d delta alone, for the pressure: the terms of the phiD sum of
// AResidual_Span, each formed by the same operations and added in the same
// order, with each power and exponential taken once.
double Residual_Delta_Span(double tau, double delta) {
    double pd[kDeltaExp.count], pt[kTauExp.count];
    Take_Powers(delta, kDeltaExp, pd);
    Take_Powers(tau, kTauExp, pt);
    double phiD = 0.0;

    for (int i = 0; i < 7; ++i) {
        const ResidualTerm& k = kTerms[i];
        phiD += k.n * k.d * pd[kDeltaExp.at[i]] * pt[kTauExp.at[i]];
    }

    double dc = 0.0, e = 0.0;
    for (int i = 7; i < 34; ++i) {
        const ResidualTerm& k = kTerms[i];
        const double ci = k.c;
        if (i == 7 || ci != kTerms[i - 1].c) {
            dc = pd[kDeltaExp.at[27 + i]];
            e = std::exp(-dc);
        }
        const double q = k.d - ci * dc;
        const double base = k.n * pt[kTauExp.at[i]] * e;
        phiD += base * pd[kDeltaExp.at[i]] * q;
    }

    double gd[5], gt[5];
    for (int i = 0; i < 5; ++i) {
        gd[i] = pd[kDeltaExp.at[61 + i]];
        gt[i] = pt[kTauExp.at[34 + i]];
    }
    phiD = Add_Gaussian_Delta(phiD, kGauss, 5, gd, gt, tau, delta);

    // Terms 40 to 42: |delta - 1| to 1/betax, 1/betax - 1, 2 ax and 2 ax - 1,
    // taken once for the three; neighbours with the same damping constants
    // share the exponential.
    const double u = delta - 1.0;
    const double s = std::fabs(u);
    const double sg = (u > 0) ? 1.0 : (u < 0) ? -1.0 : 0.0;
    double ps[kCritExp.count];
    Take_Powers(s, kCritExp, ps);
    double psi = 0;
    for (int i = 0; i < 3; ++i) {
        const NonAnalyticTerm& x = kCrit[i];
        const double a = x.ax, b = x.bx, A = x.Ax, B = x.Bx;
        const double p = 1.0 / x.betax;
        const int* at = &kCritExp.at[4 * i];
        if (i == 0 || x.Cx != kCrit[i - 1].Cx || x.Dx != kCrit[i - 1].Dx)
            psi = std::exp(-x.Cx * u * u - x.Dx * (tau - 1) * (tau - 1));
        const double theta = (1.0 - tau) + A * ps[at[0]];
        const double Delta = theta * theta + B * ps[at[2]];
        const double thetaD = A * p * ps[at[1]] * sg;
        const double DeltaD = 2 * theta * thetaD + 2 * a * B * ps[at[3]] * sg;
        const double psiD = -2 * x.Cx * u * psi;
        double F = 0, FD = 0;
        if (Delta > 0) {
            const double exponent[2] = {b - 1, b};
            double pD[2];
            Take_Powers(Delta, exponent, 2, pD);
            F = pD[1];
            FD = b * pD[0] * DeltaD;
        }
        phiD += x.n * (F * (psi + delta * psiD) + FD * delta * psi);
    }
    return phiD;
}

// what: the selector of Helmholtz_Select; 3, the pressure's, takes the sum above.
double AResidual_Span(int what, double tau, double delta) {
    if (!(tau > 0 && delta > 0)) return 0.0;
    if (what == 3) return Residual_Delta_Span(tau, delta);
    HelmholtzSums sum;

    for (int i = 0; i < 7; ++i) {
        const ResidualTerm& k = kTerms[i];
        const double v = k.n * std::pow(delta, k.d) * std::pow(tau, k.t);
        sum.phi += v;
        sum.phiT += k.n * k.t * std::pow(delta, k.d) * std::pow(tau, k.t - 1);
        sum.phiTT += k.n * k.t * (k.t - 1) * std::pow(delta, k.d) *
                     std::pow(tau, k.t - 2);
        sum.phiD += k.n * k.d * std::pow(delta, k.d - 1) * std::pow(tau, k.t);
        sum.phiDD += k.n * k.d * (k.d - 1) * std::pow(delta, k.d - 2) *
                     std::pow(tau, k.t);
        sum.phiDT += k.n * k.d * k.t * std::pow(delta, k.d - 1) *
                     std::pow(tau, k.t - 1);
    }

    for (int i = 7; i < 34; ++i) {
        const ResidualTerm& k = kTerms[i];
        const double ci = k.c;
        const double dc = std::pow(delta, ci);
        const double e = std::exp(-dc);
        const double q = k.d - ci * dc;  // delta * d ln(delta^d e)/d delta
        const double base = k.n * std::pow(tau, k.t) * e;
        sum.phi += base * std::pow(delta, k.d);
        sum.phiT += k.n * k.t * std::pow(tau, k.t - 1) * e * std::pow(delta, k.d);
        sum.phiTT += k.n * k.t * (k.t - 1) * std::pow(tau, k.t - 2) * e *
                     std::pow(delta, k.d);
        sum.phiD += base * std::pow(delta, k.d - 1) * q;
        sum.phiDD += base * std::pow(delta, k.d - 2) *
                     (q * (q - 1) - ci * ci * dc);
        sum.phiDT += k.n * k.t * std::pow(tau, k.t - 1) * e *
                     std::pow(delta, k.d - 1) * q;
    }

    Add_Gaussian_Terms(sum, kGauss, 5, tau, delta);

    // Non-analytic terms. Powers of (delta - 1)^2 are taken as powers of
    // |delta - 1| (all exponents that occur are positive), so they are defined
    // at delta = 1. At delta = tau = 1 the distance function is 0; the terms
    // then contribute their limits (0) except to the second tau-derivative,
    // which diverges there and is handled after the loop.
    double critB = 0.0;   // smallest exponent b among terms with Delta = 0
    double critN = 0.0;   // sum of n delta psi over the terms with that b
    for (const NonAnalyticTerm& x : kCrit) {
        const double a = x.ax, b = x.bx, A = x.Ax, B = x.Bx;
        const double p = 1.0 / x.betax;
        const double u = delta - 1.0;
        const double s = std::fabs(u);
        const double sg = (u > 0) ? 1.0 : (u < 0) ? -1.0 : 0.0;
        const double theta = (1.0 - tau) + A * std::pow(s, p);
        const double Delta = theta * theta + B * std::pow(s, 2 * a);
        const double thetaD = A * p * std::pow(s, p - 1) * sg;
        const double thetaDD = A * p * (p - 1) * std::pow(s, p - 2);
        const double DeltaD = 2 * theta * thetaD + 2 * a * B * std::pow(s, 2 * a - 1) * sg;
        const double DeltaDD = 2 * thetaD * thetaD + 2 * theta * thetaDD +
                               2 * a * (2 * a - 1) * B * std::pow(s, 2 * a - 2);
        const double DeltaT = -2 * theta;
        const double DeltaDT = -2 * thetaD;

        const double psi = std::exp(-x.Cx * u * u - x.Dx * (tau - 1) * (tau - 1));
        const double psiD = -2 * x.Cx * u * psi;
        const double psiDD = (2 * x.Cx * u * u - 1) * 2 * x.Cx * psi;
        const double psiT = -2 * x.Dx * (tau - 1) * psi;
        const double psiTT = (2 * x.Dx * (tau - 1) * (tau - 1) - 1) * 2 * x.Dx * psi;
        const double psiDT = 4 * x.Cx * x.Dx * u * (tau - 1) * psi;

        // F = Delta^b and its derivatives
        double F = 0, FD = 0, FDD = 0, FT = 0, FTT = 0, FDT = 0;
        if (Delta > 0) {
            const double b1 = b * std::pow(Delta, b - 1);
            const double b2 = b * (b - 1) * std::pow(Delta, b - 2);
            F = std::pow(Delta, b);
            FD = b1 * DeltaD;
            FDD = b1 * DeltaDD + b2 * DeltaD * DeltaD;
            FT = b1 * DeltaT;
            FTT = b1 * 2 + b2 * DeltaT * DeltaT;
            FDT = b1 * DeltaDT + b2 * DeltaT * DeltaD;
        } else if (critN == 0.0 || b < critB) {
            critB = b;
            critN = x.n * delta * psi;
        } else if (b == critB) {
            critN += x.n * delta * psi;
        }

        sum.phi += x.n * F * delta * psi;
        sum.phiT += x.n * delta * (FT * psi + F * psiT);
        sum.phiTT += x.n * delta * (FTT * psi + 2 * FT * psiT + F * psiTT);
        sum.phiD += x.n * (F * (psi + delta * psiD) + FD * delta * psi);
        sum.phiDD += x.n * (F * (2 * psiD + delta * psiDD) +
                             2 * FD * (psi + delta * psiD) + FDD * delta * psi);
        sum.phiDT += x.n * (F * (psiT + delta * psiDT) + delta * FD * psiT +
                             FT * (psi + delta * psiD) + FDT * delta * psi);
    }
    // At the critical point 2 b Delta^(b-1) grows without bound; the term with
    // the smallest b wins, so phi_tau_tau tends to infinity with its sign.
    if (critN != 0.0) sum.phiTT = (critN > 0) ? HUGE_VAL : -HUGE_VAL;

    return Helmholtz_Select(sum, what);
}

}  // namespace

double Pressure_Span(double TK, double Vcm) {
    const double Vc = (1000.0 * CO2.Mole_Weight) * RHOC_INV;
    return Helmholtz_Pressure(AResidual_Span, R, TC, Vc, TK, Vcm);
}
