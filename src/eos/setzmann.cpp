// Setzmann & Wagner (1991) reference equation of state of methane: the
// residual part of the reduced Helmholtz energy, phi_r(tau, delta), with
// 13 polynomial, 23 exponential and 4 Gaussian terms.
#include "eos/setzmann.h"

#include <cmath>

#include "globals/numdef.h"

namespace {

const double TC = 190.564;  // K
const double R = 8.31451;   // J/(mol K)
// 1/162.66: the critical density 162.66 kg/m3 as a volume per gram
const double RHOC_INV = 0.006147792942333702;

static const double n[40] = {
    0.04367901028,    0.6709236199,     -1.765577859,    0.8582330241,
    -1.206513052,     0.512046722,      -0.0004000010791, -0.01247842423,
    0.03100269701,    0.001754748522,   -3.171921605e-06, -2.24034684e-06,
    2.947056156e-07,                                          // 1 to 13
    0.1830487909,     0.1511883679,     -0.4289363877,   0.06894002446,
    -0.01408313996,   -0.0306305483,    -0.02969906708,  -0.01932040831,
    -0.1105739959,    0.09952548995,    0.008548437825,  -0.06150555662,
    -0.04291792423,   -0.0181320729,    0.0344590476,    -0.00238591945,
    -0.01159094939,   0.06641693602,    -0.0237154959,   -0.03961624905,
    -0.01387292044,   0.03389489599,    -0.002927378753,          // 14 to 36
    9.324799946e-05,  -6.287171518,     12.71069467,     -6.423953466,  // 37 to 40
};
static const double d[40] = {
    1, 1, 1, 2, 2, 2, 2, 3, 4, 4, 8, 9, 10,                    // 1 to 13
    1, 1, 1, 2, 4, 5, 6,                                       // 14 to 20
    1, 2, 3, 4, 4,                                             // 21 to 25
    3, 5, 5, 8,                                                // 26 to 29
    2, 3, 4, 4, 4, 5, 6,                                       // 30 to 36
    2, 0, 0, 0,                                                // 37 to 40
};
static const double t[40] = {
    -0.5, 0.5, 1, 0.5, 1, 1.5, 4.5, 0, 1, 3, 1, 3, 3,          // 1 to 13
    0, 1, 2, 0, 0, 2, 2,                                       // 14 to 20
    5, 5, 5, 2, 4,                                             // 21 to 25
    12, 8, 10, 10,                                             // 26 to 29
    10, 14, 12, 18, 22, 18, 14,                                // 30 to 36
    2, 0, 1, 2,                                                // 37 to 40
};
// terms 14 to 36, indexed by i - 14
static const double c[23] = {
    1, 1, 1, 1, 1, 1, 1,                                       // 14 to 20
    2, 2, 2, 2, 2,                                             // 21 to 25
    3, 3, 3, 3,                                                // 26 to 29
    4, 4, 4, 4, 4, 4, 4,                                       // 30 to 36
};
// Gaussian terms 37 to 40, indexed by i - 37; 38 to 40 share their factor
// and nearly cancel near tau = 1.11.
static const double alpha[4] = {20, 40, 40, 40};
static const double beta[4] = {200, 250, 250, 250};
static const double gamma[4] = {1.07, 1.11, 1.11, 1.11};
static const double epsilon[4] = {1, 1, 1, 1};

// what: 0 phi_r, 1 d/dtau, 2 d2/dtau2, 3 d/ddelta, 4 d2/ddelta2,
// 5 d2/ddelta dtau; any other value gives 0.
double AResidual_Setzmann(int what, double tau, double delta) {
    if (!(tau > 0 && delta > 0)) return 0.0;
    double phi = 0, phiT = 0, phiTT = 0, phiD = 0, phiDD = 0, phiDT = 0;

    // With a zero exponent the derivative of that power is 0, whatever
    // the negative power it multiplies.
    for (int i = 0; i < 13; ++i) {
        const double v = n[i] * std::pow(delta, d[i]) * std::pow(tau, t[i]);
        const double fd = d[i] / delta;  // d ln(term)/d delta
        const double ft = t[i] / tau;    // d ln(term)/d tau
        phi += v;
        phiT += v * ft;
        phiTT += v * t[i] * (t[i] - 1) / (tau * tau);
        phiD += v * fd;
        phiDD += v * d[i] * (d[i] - 1) / (delta * delta);
        phiDT += v * fd * ft;
    }

    for (int i = 13; i < 36; ++i) {
        const double ci = c[i - 13];
        const double dc = std::pow(delta, ci);
        const double v = n[i] * std::pow(delta, d[i]) * std::pow(tau, t[i]) *
                         std::exp(-dc);
        const double q = d[i] - ci * dc;  // delta * d ln(term)/d delta
        const double ft = t[i] / tau;
        phi += v;
        phiT += v * ft;
        phiTT += v * t[i] * (t[i] - 1) / (tau * tau);
        phiD += v * q / delta;
        phiDD += v * (q * (q - 1) - ci * ci * dc) / (delta * delta);
        phiDT += v * ft * q / delta;
    }

    for (int i = 36; i < 40; ++i) {
        const int j = i - 36;
        const double dd = delta - epsilon[j];
        const double dt = tau - gamma[j];
        const double psi = std::exp(-alpha[j] * dd * dd - beta[j] * dt * dt);
        const double v = n[i] * std::pow(delta, d[i]) * std::pow(tau, t[i]) * psi;
        const double fd = d[i] / delta - 2 * alpha[j] * dd;
        const double ft = t[i] / tau - 2 * beta[j] * dt;
        phi += v;
        phiT += v * ft;
        phiTT += v * (ft * ft - t[i] / (tau * tau) - 2 * beta[j]);
        phiD += v * fd;
        phiDD += v * (fd * fd - d[i] / (delta * delta) - 2 * alpha[j]);
        phiDT += v * fd * ft;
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

double Pressure_Setzmann(double TK, double Vcm) {
    double P = 0.0;
    const double Vc = (1000.0 * CH4.Mole_Weight) * RHOC_INV;
    if (!(TK > 0 && Vcm > 0)) return P;
    const double delta = Vc / Vcm;
    const double tau = TC / TK;
    P = (R * TK / Vcm) * (1.0 + delta * AResidual_Setzmann(3, tau, delta));
    return P;
}
