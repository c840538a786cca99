// Span & Wagner (1996) reference equation of state of carbon dioxide: the
// residual part of the reduced Helmholtz energy, phi_r(tau, delta), with
// 7 polynomial, 27 exponential, 5 Gaussian and 3 non-analytic terms.
#include "eos/span.h"

#include <cmath>

#include "globals/numdef.h"

namespace {

const double TC = 304.1282;  // K
const double R = 8.31451;    // J/(mol K)
// 1/467.6: the critical density 467.6 kg/m3 as a volume per gram
const double RHOC_INV = 0.00213857998289136;

// Terms 1 to 7: n delta^d tau^t; terms 8 to 34 carry exp(-delta^c).
static const double n[42] = {
    0.38856823203161,     2.938547594274,        -5.5867188534934,
    -0.76753199592477,    0.31729005580416,      0.54803315897767,
    0.12279411220335,     2.165896154322,        1.5841735109724,
    -0.23132705405503,    0.058116916431436,     -0.55369137205382,
    0.48946615909422,     -0.024275739843501,    0.062494790501678,
    -0.12175860225246,    -0.37055685270086,     -0.016775879700426,
    -0.11960736637987,    -0.045619362508778,    0.035612789270346,
    -0.0074427727132052,  -0.0017395704902432,   -0.021810121289527,
    0.024332166559236,    -0.037440133423463,    0.14338715756878,
    -0.13491969083286,    -0.02315122505348,     0.012363125492901,
    0.002105832197294,    -0.00033958519026368,  0.0055993651771592,
    -0.00030335118055646, -213.6548868832,       26641.569149272,
    -24027.212204557,     -283.41603423999,      212.47284400179,
    -0.66642276540751,    0.72608632349897,      0.055068668612842,
};
static const double d[39] = {
    1, 1, 1, 1, 2, 2, 3,                    // 1 to 7
    1, 2, 4, 5, 5, 5, 6, 6, 6,              // 8 to 16
    1, 1, 4, 4, 4, 7, 8,                    // 17 to 23
    2, 3, 3,                                // 24 to 26
    5, 5, 6, 7, 8, 10,                      // 27 to 32
    4, 8,                                   // 33, 34
    2, 2, 2, 3, 3,                          // 35 to 39
};
static const double t[39] = {
    0, 0.75, 1, 2, 0.75, 2, 0.75,           // 1 to 7
    1.5, 1.5, 2.5, 0, 1.5, 2, 0, 1, 2,      // 8 to 16
    3, 6, 3, 6, 8, 6, 0,                    // 17 to 23
    7, 12, 16,                              // 24 to 26
    22, 24, 16, 24, 8, 2,                   // 27 to 32
    28, 14,                                 // 33, 34
    1, 0, 1, 3, 3,                          // 35 to 39
};
// terms 8 to 34, indexed by i - 8
static const double c[27] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1,              // 8 to 16
    2, 2, 2, 2, 2, 2, 2,                    // 17 to 23
    3, 3, 3,                                // 24 to 26
    4, 4, 4, 4, 4, 4,                       // 27 to 32
    5, 6,                                   // 33, 34
};
// Gaussian terms 35 to 39, indexed by i - 35
static const double alpha[5] = {25, 25, 25, 15, 20};
static const double beta[5] = {325, 300, 300, 275, 275};
static const double gamma[5] = {1.16, 1.19, 1.19, 1.25, 1.22};
static const double epsilon[5] = {1, 1, 1, 1, 1};
// Non-analytic terms 40 to 42, indexed by i - 40
static const double ax[3] = {3.5, 3.5, 3};
static const double bx[3] = {0.875, 0.925, 0.875};
static const double betax[3] = {0.3, 0.3, 0.3};
static const double Ax[3] = {0.7, 0.7, 0.7};
static const double Bx[3] = {0.3, 0.3, 1};
static const double Cx[3] = {10, 10, 12.5};
static const double Dx[3] = {275, 275, 275};

// what: 0 phi_r, 1 d/dtau, 2 d2/dtau2, 3 d/ddelta, 4 d2/ddelta2,
// 5 d2/ddelta dtau; any other value gives 0.
double AResidual_Span(int what, double tau, double delta) {
    if (!(tau > 0 && delta > 0)) return 0.0;
    double phi = 0, phiT = 0, phiTT = 0, phiD = 0, phiDD = 0, phiDT = 0;

    for (int i = 0; i < 7; ++i) {
        const double v = n[i] * std::pow(delta, d[i]) * std::pow(tau, t[i]);
        phi += v;
        phiT += n[i] * t[i] * std::pow(delta, d[i]) * std::pow(tau, t[i] - 1);
        phiTT += n[i] * t[i] * (t[i] - 1) * std::pow(delta, d[i]) *
                 std::pow(tau, t[i] - 2);
        phiD += n[i] * d[i] * std::pow(delta, d[i] - 1) * std::pow(tau, t[i]);
        phiDD += n[i] * d[i] * (d[i] - 1) * std::pow(delta, d[i] - 2) *
                 std::pow(tau, t[i]);
        phiDT += n[i] * d[i] * t[i] * std::pow(delta, d[i] - 1) *
                 std::pow(tau, t[i] - 1);
    }

    for (int i = 7; i < 34; ++i) {
        const double ci = c[i - 7];
        const double dc = std::pow(delta, ci);
        const double e = std::exp(-dc);
        const double q = d[i] - ci * dc;  // delta * d ln(delta^d e)/d delta
        const double base = n[i] * std::pow(tau, t[i]) * e;
        phi += base * std::pow(delta, d[i]);
        phiT += n[i] * t[i] * std::pow(tau, t[i] - 1) * e * std::pow(delta, d[i]);
        phiTT += n[i] * t[i] * (t[i] - 1) * std::pow(tau, t[i] - 2) * e *
                 std::pow(delta, d[i]);
        phiD += base * std::pow(delta, d[i] - 1) * q;
        phiDD += base * std::pow(delta, d[i] - 2) *
                 (q * (q - 1) - ci * ci * dc);
        phiDT += n[i] * t[i] * std::pow(tau, t[i] - 1) * e *
                 std::pow(delta, d[i] - 1) * q;
    }

    for (int i = 34; i < 39; ++i) {
        const int j = i - 34;
        const double dd = delta - epsilon[j];
        const double dt = tau - gamma[j];
        const double psi = std::exp(-alpha[j] * dd * dd - beta[j] * dt * dt);
        const double v = n[i] * std::pow(delta, d[i]) * std::pow(tau, t[i]) * psi;
        const double fd = d[i] / delta - 2 * alpha[j] * dd;  // d ln(term)/d delta
        const double ft = t[i] / tau - 2 * beta[j] * dt;     // d ln(term)/d tau
        phi += v;
        phiT += v * ft;
        phiTT += v * (ft * ft - t[i] / (tau * tau) - 2 * beta[j]);
        phiD += v * fd;
        phiDD += v * (fd * fd - d[i] / (delta * delta) - 2 * alpha[j]);
        phiDT += v * fd * ft;
    }

    // Non-analytic terms. Powers of (delta - 1)^2 are taken as powers of
    // |delta - 1| (all exponents that occur are positive), so they are defined
    // at delta = 1. At delta = tau = 1 the distance function is 0; the terms
    // then contribute their limits (0) except to the second tau-derivative,
    // which diverges there and is handled after the loop.
    double critB = 0.0;   // smallest exponent b among terms with Delta = 0
    double critN = 0.0;   // sum of n delta psi over the terms with that b
    for (int i = 39; i < 42; ++i) {
        const int j = i - 39;
        const double a = ax[j], b = bx[j], A = Ax[j], B = Bx[j];
        const double p = 1.0 / betax[j];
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

        const double psi = std::exp(-Cx[j] * u * u - Dx[j] * (tau - 1) * (tau - 1));
        const double psiD = -2 * Cx[j] * u * psi;
        const double psiDD = (2 * Cx[j] * u * u - 1) * 2 * Cx[j] * psi;
        const double psiT = -2 * Dx[j] * (tau - 1) * psi;
        const double psiTT = (2 * Dx[j] * (tau - 1) * (tau - 1) - 1) * 2 * Dx[j] * psi;
        const double psiDT = 4 * Cx[j] * Dx[j] * u * (tau - 1) * psi;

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
            critN = n[i] * delta * psi;
        } else if (b == critB) {
            critN += n[i] * delta * psi;
        }

        phi += n[i] * F * delta * psi;
        phiT += n[i] * delta * (FT * psi + F * psiT);
        phiTT += n[i] * delta * (FTT * psi + 2 * FT * psiT + F * psiTT);
        phiD += n[i] * (F * (psi + delta * psiD) + FD * delta * psi);
        phiDD += n[i] * (F * (2 * psiD + delta * psiDD) +
                         2 * FD * (psi + delta * psiD) + FDD * delta * psi);
        phiDT += n[i] * (F * (psiT + delta * psiDT) + delta * FD * psiT +
                         FT * (psi + delta * psiD) + FDT * delta * psi);
    }
    // At the critical point 2 b Delta^(b-1) grows without bound; the term with
    // the smallest b wins, so phi_tau_tau tends to infinity with its sign.
    if (critN != 0.0) phiTT = (critN > 0) ? HUGE_VAL : -HUGE_VAL;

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

double Pressure_Span(double TK, double Vcm) {
    double P = 0.0;
    const double Vc = (1000.0 * CO2.Mole_Weight) * RHOC_INV;
    if (!(TK > 0 && Vcm > 0)) return P;
    const double delta = Vc / Vcm;
    const double tau = TC / TK;
    const double phiD = AResidual_Span(3, tau, delta);
    P = (R * TK / Vcm) * (1.0 + delta * phiD);
    return P;
}
