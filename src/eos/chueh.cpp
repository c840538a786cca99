// Chueh, P.L. & Prausnitz, J.M. (1967) Vapor-liquid equilibria at high
// pressures: calculation of partial molar volumes in nonpolar liquid
// mixtures. AIChE J. 13, 1099-1107. Pair critical constants
//   Vc_ij = ((Vc_i^1/3 + Vc_j^1/3)/2)^3, Zc_ij = 0.291 - 0.08 (w_i + w_j)/2,
//   Tc_ij = sqrt(Tc_i Tc_j)(1 - k_ij), Pc_ij = Zc_ij R Tc_ij / Vc_ij,
// and for H2 the classical constants 43.6 K, 2.046765 MPa corrected by
// 1/(1 + c/(M T)), c = 21.8 K g/mol (Tc) and 44.2 K g/mol (Pc).
#include "eos/chueh.h"

#include <cmath>

#include "eos/cubic.h"
#include "eos/reid.h"
#include "globals/numdef.h"

namespace {

const double R = 8.31451;                 // MPa cm3/(mol K)
// 0.291 is the Zc_ij of a pair whose acentric factors are both 0, as H2's is set in Amix, so the
// H2-H2 pair gets exactly Pc_H2 back before the quantum correction.
const double R_Zc = 2.41952241;           // R * 0.291
const double R_squared = 69.13107654010001;

const int iH2 = 7;
const double Tc_H2 = 43.6;       // K, classical
const double Pc_H2 = 2.046765;   // MPa, classical
const double c1_quantum = 21.8;  // K g/mol
const double c2_quantum = 44.2;  // K g/mol

// Per-gas Omega_a; 0 stands for the Redlich-Kwong value.
static const double Omega_a[10] = {0, 0.447, 0.4278, 0.429, 0.434,
                                   0.434, 0, 0.4278, 0, 0};
// Per-gas Omega_b times R; 0 stands for R times the Redlich-Kwong value.
static const double Omega_b_R[10] = {0,
                                     0.7574518610000001,
                                     0.720868017,
                                     0.7233623699999999,
                                     0.73167688,
                                     0.733339782,
                                     0,
                                     0.720868017,
                                     0,
                                     0};

// Binary interaction parameters, component order.
static const double Kij[10][10] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0.05, 0, 0.08, 0.08, 0, 0, 0, 0},
    {0, 0.05, 0, 0.03, 0.01, 0.05, 0, 0.03, 0, 0},
    {0, 0, 0.03, 0, 0.05, 0, 0, 0, 0, 0},
    {0, 0.08, 0.01, 0.05, 0, 0.06, 0, 0, 0, 0},
    {0, 0.08, 0.05, 0, 0.06, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0.03, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Work tables shared by the calls below: Amix refills A and Bmix refills B, at the temperature of
// that call. Fugacity_Chueh reads both, so it has to call both functions first.
double A[10][10];  // a_ij, MPa cm6 K^0.5 / mol2
double B[10];      // b_i, cm3/mol

double MW(int i) { return (i >= 0 && i < 10) ? Cubic_Gases[i]->Mole_Weight : 0.0; }

double Amix(double* xgas, double TK) {
    // Has to stay ahead of the reads below: the gas records are shared, and Pressure_Angus78, for
    // one, stores its own Tcrit in CH4.
    Reid_Constants();
    const double Oa_RK = 1.0 / (9.0 * (std::pow(2.0, 1.0 / 3.0) - 1.0));
    double Oa[10], Tc[10], Vc[10], w[10];
    for (int i = 0; i < 10; i++) {
        Oa[i] = (Omega_a[i] != 0) ? Omega_a[i] : Oa_RK;
        Tc[i] = Cubic_Gases[i]->Tcrit;
        Vc[i] = Cubic_Gases[i]->Vcrit;
        w[i] = Cubic_Gases[i]->Acentric;
    }
    // These overrides go into the local arrays only; the shared gas records keep their values.
    w[2] = 0.008;  // CH4
    w[4] = 0.105;  // C2H6
    Tc[iH2] = Tc_H2;
    Vc[iH2] = R_Zc * Tc_H2 / Pc_H2;
    w[iH2] = 0.0;

    double cbrtVc[10];
    for (int i = 0; i < 10; i++) cbrtVc[i] = std::pow(Vc[i], 1.0 / 3.0);

    double a = 0.0;
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++) {
            // The pair mass is the harmonic mean, so the lighter gas dominates: masses 2.016 and
            // 44.01 give Mij of about 3.86, and at 300 K Tcij is divided by about 1.019.
            const double invM = (1.0 / MW(i) + 1.0 / MW(j)) / 2.0;
            const double vm = (cbrtVc[i] + cbrtVc[j]) / 2.0;
            const double Vcij = vm * vm * vm;
            const double Zcij = 0.291 - 0.08 * (w[i] + w[j]) / 2.0;
            double Tcij = std::sqrt(Tc[i] * Tc[j]) * (1.0 - Kij[i][j]);
            // Taken from the uncorrected Tcij. Moved below the H2 block, Pcij would carry the Tc
            // correction as well as its own.
            double Pcij = Zcij * R * Tcij / Vcij;
            if (i == iH2 || j == iH2) {
                const double Mij = 1.0 / invM;
                Tcij = Tcij / (1.0 + c1_quantum / (Mij * TK));
                Pcij = Pcij / (1.0 + c2_quantum / (Mij * TK));
            }
            const double Oaij = (Oa[i] + Oa[j]) / 2.0;
            // Filled for every pair, absent gases included, because Fugacity_Chueh needs the whole
            // table. Like pairs also use the Pcij built from Zcij and Vcij; the record's Pcrit
            // enters only through Bmix.
            A[i][j] = Oaij * R_squared * std::pow(Tcij, 2.5) / Pcij;
            a += xgas[i] * xgas[j] * A[i][j];
        }
    return a;
}

double Bmix(double* xgas, double TK) {
    Reid_Constants();
    const double Ob_R_RK = R * ((std::pow(2.0, 1.0 / 3.0) - 1.0) / 3.0);
    double b = 0.0;
    for (int i = 0; i < 10; i++) {
        const double ObR = (Omega_b_R[i] != 0) ? Omega_b_R[i] : Ob_R_RK;
        if (i == iH2) {
            const double M = H2.Mole_Weight;
            // The Pc divisor grows faster than the Tc divisor as TK falls, so the H2 co-volume
            // rises on cooling: about 15.9 cm3/mol at 300 K against 15.36 from the classical
            // constants.
            const double Tc = Tc_H2 / (1.0 + c1_quantum / (M * TK));
            const double Pc = Pc_H2 / (1.0 + c2_quantum / (M * TK));
            B[i] = ObR * Tc / Pc;
        } else {
            B[i] = ObR * Cubic_Gases[i]->Tcrit / Cubic_Gases[i]->Pcrit;
        }
        b += xgas[i] * B[i];
    }
    return b;
}

}  // namespace

double Pressure_Chueh(double* xgas, double TK, double Vcm) {
    double ygas[10];
    Copy_Composition(xgas, ygas);
    const double b = Bmix(ygas, TK);
    // b is computed before TK is tested. At TK = 0 the H2 terms turn it into NaN, and the negated
    // comparisons reject that too.
    if (!(TK > 0) || !(Vcm > b)) return 0.0;
    const double a = Amix(ygas, TK);
    return R * TK / (Vcm - b) - a / (std::sqrt(TK) * Vcm * (Vcm + b));
}

double Volume_Chueh(int what, double* xgas, double TK, double PMPa) {
    double ygas[10];
    Copy_Composition(xgas, ygas);
    if (!(TK > 0) || !(PMPa > 0)) return 0.0;
    const double a = Amix(ygas, TK);
    const double b = Bmix(ygas, TK);
    const double sT = std::sqrt(TK);
    // The pressure equation multiplied by V (V - b)(V + b), in falling powers of V. At V = b the
    // cubic equals -2 R TK b^2, which is negative, so with PMPa > 0 and b > 0 a root above b
    // exists.
    const double c3 = PMPa;
    const double c2 = -R * TK;
    const double c1 = a / sT - PMPa * b * b - R * TK * b;
    const double c0 = -a * b / sT;
    return Cubic_Volume(what, c3, c2, c1, c0, b);
}

void Fugacity_Chueh(int phase, double* xgas, double TK, double PMPa,
                    double Vcm) {
    double ygas[10];
    Copy_Composition(xgas, ygas);
    const double b = Bmix(ygas, TK);
    // b > 0 is required because the expression below divides by b and b^2; all-zero fractions give
    // b = 0 and end here.
    if (!(b > 0) || !(Vcm > b) || !(PMPa > 0) || !(TK > 0)) {
        Write_Invalid(phase);
        return;
    }
    const double a = Amix(ygas, TK);
    const double V = Vcm;
    const double Z = PMPa * V / (R * TK);
    const double RTsT = R * TK * std::sqrt(TK);
    for (int i = 0; i < 10; i++) {
        const double bi = B[i];
        double dAdn = 0.0;
        // Derivative of n^2 a with respect to the amount of gas i; the factor 2 relies on A being
        // symmetric, hence on a symmetric Kij.
        for (int j = 0; j < 10; j++) dAdn += 2.0 * ygas[j] * A[j][i];
        // Z comes from the caller's PMPa and Vcm, so Vcm should be this equation's own volume at
        // TK and PMPa. Weighted by ygas, the bi sum to b and the dAdn to 2a, a handy check after
        // any change.
        const double lnphi = std::log(V / (V - b)) + bi / (V - b) -
                             dAdn * std::log((V + b) / V) / (RTsT * b) +
                             (a * bi / (RTsT * b * b)) *
                                 (std::log((V + b) / V) - b / (V + b)) -
                             std::log(Z);
        Write_Fugacity(i, phase, Bounded_Coefficient(lnphi), ygas[i], PMPa);
    }
}
