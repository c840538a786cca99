// Kerrick & Jacobs (1981) equation of state, evaluated in bar.
#include "eos/kerrick.h"

#include <cmath>

namespace {

const double R = 83.1451;  // cm3 bar/(mol K)

// Covolumes of H2O, CO2, CH4, cm3/mol.
static const double B[3] = {29.0, 58.0, 60.0};

// Rows H2O, CO2, CH4; X(T) = X0 + X1 T + X2 T^2, with V in cm3/mol and T in
// K: C in bar cm6 K^0.5 mol^-2, D in bar cm9 K^0.5 mol^-3, E in bar cm12
// K^0.5 mol^-4.
static const double Ckj[3][3] = {
    {2.9078e8, -302760, 147.74},
    {2.831e7, 107210, -8.81},
    {1.3403e7, 9.28e4, 2.7},
};
static const double Dkj[3][3] = {
    {-8.374e9, 1.9437e7, -8148},
    {9.38e9, -8.53e6, 1189},
    {5.216e9, -6.8e6, 3280},
};
static const double Ekj[3][3] = {
    {7.66e10, -1.339e8, 1.071e5},
    {-3.68654e11, 7.159e8, 1.534e5},
    {-2.3322e11, 6.738e8, 3.179e5},
};

// Pure values on the diagonal, cross values off it, at the last temperature.
static double C[3][3], D[3][3], E[3][3];

double Bmix(const double* y) { return y[0] * B[0] + y[1] * B[1] + y[2] * B[2]; }

// Geometric-mean cross terms; a pure value that is not positive gives no
// cross term (the pure D of H2O and E of CO2 turn negative in the range of use).
void CrossTerms(double (*X)[3]) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (i == j) continue;
            const double p = X[i][i] * X[j][j];
            X[i][j] = p > 0 ? std::sqrt(p) : 0.0;
        }
}

double MixSum(double (*X)[3], const double* y) {
    double s = 0.0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) s += y[i] * y[j] * X[i][j];
    return s;
}

void CDEmixture(const double* y, double T, double* Cm, double* Dm, double* Em) {
    for (int k = 0; k < 3; ++k) {
        for (int j = 0; j < 3; ++j) C[k][j] = D[k][j] = E[k][j] = 0.0;
        C[k][k] = Ckj[k][0] + Ckj[k][1] * T + Ckj[k][2] * T * T;
        D[k][k] = Dkj[k][0] + Dkj[k][1] * T + Dkj[k][2] * T * T;
        E[k][k] = Ekj[k][0] + Ekj[k][1] * T + Ekj[k][2] * T * T;
    }
    CrossTerms(C);
    CrossTerms(D);
    CrossTerms(E);
    *Cm = MixSum(C, y);
    *Dm = MixSum(D, y);
    *Em = MixSum(E, y);
}

}  // namespace

double Pressure_Kerrick(double* xgas, double TK, double Vcm) {
    double y[3] = {xgas[0], xgas[1], xgas[2]};
    const double sum = y[0] + y[1] + y[2];
    if (sum != 0.0)
        for (double& v : y) v /= sum;
    const double Bm = Bmix(y);
    double P = 0.0;  // bar
    if (0.25 * Bm < Vcm && TK > 0) {
        double Cm, Dm, Em;
        CDEmixture(y, TK, &Cm, &Dm, &Em);
        const double yy = Bm / (4.0 * Vcm);
        const double A = Cm + Dm / Vcm + Em / (Vcm * Vcm);
        const double om = 1.0 - yy;
        P = R * TK * (1.0 + yy + yy * yy - yy * yy * yy) / (Vcm * om * om * om) -
            A / (std::sqrt(TK) * Vcm * (Vcm + Bm));
    }
    return 0.1 * P;
}
