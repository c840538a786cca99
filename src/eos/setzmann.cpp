// Setzmann & Wagner (1991) reference equation of state of methane: the
// residual part of the reduced Helmholtz energy, phi_r(tau, delta), with
// 13 polynomial, 23 exponential and 4 Gaussian terms.
#include "eos/setzmann.h"

#include <cmath>

#include "eos/helmholtz.h"
#include "globals/numdef.h"

namespace {

const double TC = 190.564;  // K
const double R = 8.31451;   // J/(mol K)
// 1/162.66: the critical density 162.66 kg/m3 as a volume per gram
const double RHOC_INV = 0.006147792942333702;

// Terms 1 to 13: n delta^d tau^t; terms 14 to 36 carry exp(-delta^c).
constexpr ResidualTerm kTerms[36] = {
    {0.04367901028, 1, -0.5, 0},        // 1
    {0.6709236199, 1, 0.5, 0},          // 2
    {-1.765577859, 1, 1, 0},            // 3
    {0.8582330241, 2, 0.5, 0},          // 4
    {-1.206513052, 2, 1, 0},            // 5
    {0.512046722, 2, 1.5, 0},           // 6
    {-0.0004000010791, 2, 4.5, 0},      // 7
    {-0.01247842423, 3, 0, 0},          // 8
    {0.03100269701, 4, 1, 0},           // 9
    {0.001754748522, 4, 3, 0},          // 10
    {-3.171921605e-06, 8, 1, 0},        // 11
    {-2.24034684e-06, 9, 3, 0},         // 12
    {2.947056156e-07, 10, 3, 0},        // 13
    {0.1830487909, 1, 0, 1},            // 14
    {0.1511883679, 1, 1, 1},            // 15
    {-0.4289363877, 1, 2, 1},           // 16
    {0.06894002446, 2, 0, 1},           // 17
    {-0.01408313996, 4, 0, 1},          // 18
    {-0.0306305483, 5, 2, 1},           // 19
    {-0.02969906708, 6, 2, 1},          // 20
    {-0.01932040831, 1, 5, 2},          // 21
    {-0.1105739959, 2, 5, 2},           // 22
    {0.09952548995, 3, 5, 2},           // 23
    {0.008548437825, 4, 2, 2},          // 24
    {-0.06150555662, 4, 4, 2},          // 25
    {-0.04291792423, 3, 12, 3},         // 26
    {-0.0181320729, 5, 8, 3},           // 27
    {0.0344590476, 5, 10, 3},           // 28
    {-0.00238591945, 8, 10, 3},         // 29
    {-0.01159094939, 2, 10, 4},         // 30
    {0.06641693602, 3, 14, 4},          // 31
    {-0.0237154959, 4, 12, 4},          // 32
    {-0.03961624905, 4, 18, 4},         // 33
    {-0.01387292044, 4, 22, 4},         // 34
    {0.03389489599, 5, 18, 4},          // 35
    {-0.002927378753, 6, 14, 4},        // 36
};
// Gaussian terms 37 to 40: n, d, t, alpha, beta, gamma, epsilon; 38 to 40
// share their factor and nearly cancel near tau = 1.11.
constexpr GaussianTerm kGauss[4] = {
    {9.324799946e-05, 2, 2, 20, 200, 1.07, 1},      // 37
    {-6.287171518, 0, 0, 40, 250, 1.11, 1},         // 38
    {12.71069467, 0, 1, 40, 250, 1.11, 1},          // 39
    {-6.423953466, 0, 2, 40, 250, 1.11, 1},         // 40
};

// The exponents of delta the derivative in delta takes: d of terms 1 to 36,
// c of terms 14 to 36, d of terms 37 to 40; and of tau: t of terms 1 to 40.
constexpr auto kDeltaExp = Distinct_Keys<63>([](int i) {
    return (i < 36) ? kTerms[i].d : (i < 59) ? kTerms[i - 23].c : kGauss[i - 59].d;
});
constexpr auto kTauExp = Distinct_Keys<40>(
    [](int i) { return (i < 36) ? kTerms[i].t : kGauss[i - 36].t; });

// d phi_r/d delta alone, for the pressure: the terms of the phiD sum of
// AResidual_Setzmann, each formed by the same operations and added in the
// same order, with each power and exponential taken once.
double Residual_Delta_Setzmann(double tau, double delta) {
    double pd[kDeltaExp.count], pt[kTauExp.count];
    Take_Powers(delta, kDeltaExp, pd);
    Take_Powers(tau, kTauExp, pt);
    double phiD = 0.0;

    for (int i = 0; i < 13; ++i) {
        const ResidualTerm& k = kTerms[i];
        const double v = k.n * pd[kDeltaExp.at[i]] * pt[kTauExp.at[i]];
        const double fd = k.d / delta;
        phiD += v * fd;
    }

    double dc = 0.0, e = 0.0;
    for (int i = 13; i < 36; ++i) {
        const ResidualTerm& k = kTerms[i];
        const double ci = k.c;
        if (i == 13 || ci != kTerms[i - 1].c) {
            dc = pd[kDeltaExp.at[23 + i]];
            e = std::exp(-dc);
        }
        const double v = k.n * pd[kDeltaExp.at[i]] * pt[kTauExp.at[i]] * e;
        const double q = k.d - ci * dc;
        phiD += v * q / delta;
    }

    double gd[4], gt[4];
    for (int i = 0; i < 4; ++i) {
        gd[i] = pd[kDeltaExp.at[59 + i]];
        gt[i] = pt[kTauExp.at[36 + i]];
    }
    return Add_Gaussian_Delta(phiD, kGauss, 4, gd, gt, tau, delta);
}

// what: the selector of Helmholtz_Select; 3, the pressure's, takes the sum above.
double AResidual_Setzmann(int what, double tau, double delta) {
    if (!(tau > 0 && delta > 0)) return 0.0;
    if (what == 3) return Residual_Delta_Setzmann(tau, delta);
    HelmholtzSums sum;

    // With a zero exponent the derivative of that power is 0, whatever
    // the negative power it multiplies.
    for (int i = 0; i < 13; ++i) {
        const ResidualTerm& k = kTerms[i];
        const double v = k.n * std::pow(delta, k.d) * std::pow(tau, k.t);
        const double fd = k.d / delta;  // d ln(term)/d delta
        const double ft = k.t / tau;    // d ln(term)/d tau
        sum.phi += v;
        sum.phiT += v * ft;
        sum.phiTT += v * k.t * (k.t - 1) / (tau * tau);
        sum.phiD += v * fd;
        sum.phiDD += v * k.d * (k.d - 1) / (delta * delta);
        sum.phiDT += v * fd * ft;
    }

    for (int i = 13; i < 36; ++i) {
        const ResidualTerm& k = kTerms[i];
        const double ci = k.c;
        const double dc = std::pow(delta, ci);
        const double v = k.n * std::pow(delta, k.d) * std::pow(tau, k.t) *
                         std::exp(-dc);
        const double q = k.d - ci * dc;  // delta * d ln(term)/d delta
        const double ft = k.t / tau;
        sum.phi += v;
        sum.phiT += v * ft;
        sum.phiTT += v * k.t * (k.t - 1) / (tau * tau);
        sum.phiD += v * q / delta;
        sum.phiDD += v * (q * (q - 1) - ci * ci * dc) / (delta * delta);
        sum.phiDT += v * ft * q / delta;
    }

    Add_Gaussian_Terms(sum, kGauss, 4, tau, delta);

    return Helmholtz_Select(sum, what);
}

}  // namespace

double Pressure_Setzmann(double TK, double Vcm) {
    const double Vc = (1000.0 * CH4.Mole_Weight) * RHOC_INV;
    return Helmholtz_Pressure(AResidual_Setzmann, R, TC, Vc, TK, Vcm);
}
