// Thiery, R. et al. (1994): Soave (1972) form with quadratic mixing of a
// and b. The module keeps its own critical constants and does not use the
// Reid table or the critical fields of the gas records.
#include "eos/thiery.h"

#include <cmath>

#include "eos/cubic.h"
#include "globals/numdef.h"

namespace {

const double Rthiery = 83.14511989831328;  // cm3 bar/(mol K)

// H2O, CO2, CH4, N2
static const double Tc[4] = {647.3, 304.21, 190.555, 126.2};   // K
static const double Pc[4] = {217.6, 73.825, 45.95, 33.9};      // bar
static const double Ac[4] = {0.344, 0.225, 0.013, 0.04};       // acentric

const double Omega_a = 0.427480234;
const double Omega_b = 0.086664035;

// Interaction parameters of a: non-critical, critical, centre (K), width (K).
static const double Kanc[4][4] = {
    {0, 0, 0, 0}, {0, 0, 0.1, -0.035}, {0, 0.1, 0, 0.03}, {0, -0.035, 0.03, 0}};
static const double Kacc[4][4] = {
    {0, 0, 0, 0}, {0, 0, 0.06, -0.13}, {0, 0.06, 0, 0.03}, {0, -0.13, 0.03, 0}};
static const double Ta[4][4] = {
    {0, 0, 0, 0}, {0, 0, 255.0, 235.0}, {0, 255.0, 0, 0}, {0, 235.0, 0, 0}};
static const double Sa[4][4] = {
    {0, 0, 0, 0}, {0, 0, 15.0, 15.0}, {0, 15.0, 0, 0}, {0, 15.0, 0, 0}};
// Interaction parameters of b, same layout.
static const double Kbnc[4][4] = {
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
static const double Kbcc[4][4] = {
    {0, 0, 0, 0}, {0, 0, -0.1, -0.08}, {0, -0.1, 0, 0}, {0, -0.08, 0, 0}};
static const double Tb[4][4] = {
    {0, 0, 0, 0}, {0, 0, 255.0, 235.0}, {0, 255.0, 0, 0}, {0, 235.0, 0, 0}};
static const double Sb[4][4] = {
    {0, 0, 0, 0}, {0, 0, 5.0, 15.0}, {0, 5.0, 0, 0}, {0, 15.0, 0, 0}};

double A[4][4];  // a_ij, bar cm6 / mol2
double B[4][4];  // b_ij, cm3/mol

// Blend of the non-critical and the critical parameter; the critical one
// turns from K_nc to K_cc around T0 with width s (no turn when s is 0).
double Interaction(double Xi, double Knc, double Kcc, double T0, double s,
                   double TK) {
    double Kc = Kcc;
    if (s > 0) Kc = (Kcc + Knc) / 2.0 + (Kcc - Knc) * std::tanh((TK - T0) / s) / 2.0;
    return (1.0 - Xi) * Knc + Xi * Kc;
}

double Amix(double Xi, double* ygas, double TK) {
    const double R = Rthiery;
    for (int i = 0; i < 4; i++) {
        const double ac = Omega_a * R * R * Tc[i] * Tc[i] / Pc[i];
        const double m = 0.48 + 1.574 * Ac[i] - 0.176 * Ac[i] * Ac[i];
        const double alpha = 1.0 + m * (1.0 - std::sqrt(TK / Tc[i]));
        A[i][i] = alpha * alpha * ac;
    }
    double a = 0.0;
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) {
            if (i != j) {
                const double k = Interaction(Xi, Kanc[i][j], Kacc[i][j], Ta[i][j], Sa[i][j], TK);
                A[i][j] = std::sqrt(A[i][i] * A[j][j]) * (1.0 - k);
            }
            a += ygas[i] * ygas[j] * A[i][j];
        }
    return a;
}

double Bmix(double Xi, double* ygas, double TK) {
    for (int i = 0; i < 4; i++) B[i][i] = Omega_b * Rthiery * Tc[i] / Pc[i];
    double b = 0.0;
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) {
            if (i != j) {
                const double k = Interaction(Xi, Kbnc[i][j], Kbcc[i][j], Tb[i][j], Sb[i][j], TK);
                B[i][j] = (B[i][i] + B[j][j]) * (1.0 - k) * 0.5;
            }
            b += ygas[i] * ygas[j] * B[i][j];
        }
    return b;
}

}  // namespace

double Volume_Thiery(double Xi, int what, double* xgas, double TK, double PMPa) {
    double ygas[4];
    Copy_Composition(xgas, ygas, 4);  // the first four fractions only
    if (!(TK > 0) || !(PMPa > 0)) return 0.0;
    const double a = Amix(Xi, ygas, TK);
    const double b = Bmix(Xi, ygas, TK);
    const double R = Rthiery;
    const double P = 10.0 * PMPa;  // bar
    const double c3 = P;
    const double c2 = -R * TK;
    const double c1 = a - P * b * b - R * TK * b;
    const double c0 = -a * b;
    return Cubic_Volume(what, c3, c2, c1, c0, b);
}

void Fugacity_Thiery(double Xi, int phase, double* xgas, double TK,
                     double PMPa, double Vcm) {
    double ygas[4];
    Copy_Composition(xgas, ygas, 4);
    const double b = Bmix(Xi, ygas, TK);
    const double a = Amix(Xi, ygas, TK);
    const double R = Rthiery;
    const double V = Vcm;
    const double Zm = 10.0 * PMPa * V / (R * TK);
    if (!(b > 0) || !(Vcm > b) || !(PMPa > 0) || !(TK > 0) || !(Zm > 0)) {
        Write_Invalid(phase, 4);
        return;
    }
    const double RT = R * TK;
    for (int i = 0; i < 4; i++) {
        double dAdn = 0.0, dBdn = 0.0;
        for (int j = 0; j < 4; j++) {
            dAdn += 2.0 * ygas[j] * A[i][j];
            dBdn += 2.0 * ygas[j] * B[i][j];
        }
        dBdn -= b;
        const double lnphi =
            std::log(V / (V - b)) + dBdn / (V - b) +
            (dAdn / (RT * b)) * std::log(V / (V + b)) -
            (a * dBdn / RT) * (std::log(V / (V + b)) / (b * b) + 1.0 / (b * (V + b))) -
            std::log(Zm);
        Write_Fugacity(i, phase, Bounded_Coefficient(lnphi), ygas[i], PMPa);
    }
}
