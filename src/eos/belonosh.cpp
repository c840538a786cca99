// Belonoshko & Saxena (1991) equation of state, evaluated in bar.
#include "eos/belonosh.h"

#include <cmath>

namespace {

const int NG = 10;  // ten-gas component order

// Per gas: a = a1 + a2 T (bar cm3/mol), b = b1 + b2 T (bar cm6/mol2),
// c = c1 + c2 T (bar cm^3n/mol^n) and the exponent n. N2, C2H6, H2S and NH3
// have no data.
static const double n[NG] = {4.586, 4.6877, 4.1674, 0, 0, 0, 0, 3.6637, 4.2187, 4.2415};
static const double a1[NG] = {140203, 183050, 217694, 0, 0, 0, 0, 51381, 235710, 84373};
static const double a2[NG] = {-41.2336, -32.756, 4.731, 0, 0, 0, 0, 57.896, -73.095, 56.585};
static const double b1[NG] = {-7727790, -10987600, -13285200, 0, 0, 0, 0,
                              -1083700, -8623400, -5704800};
static const double b2[NG] = {6701.24, 12529.9, 9701.3, 0, 0, 0, 0, 1985.2, 8158.5, 7016.5};
static const double c1[NG] = {6.52012e9, 8.53964e10, 1.84128e10, 0, 0, 0, 0,
                              1.385e8, 6.3861e9, 1.30116e10};
static const double c2[NG] = {-455800, -6454000, -887400, 0, 0, 0, 0, -6600, -347500, -460600};

const double THIRD = 0.3333333333333333;

// Work tables at the last positive temperature.
static double a[NG];
static double b[NG][NG];
static double c[NG][NG][NG];
static double q[NG][NG][NG];

// Linear rule, no cross terms.
double a_mixture(const double* x, double T) {
    if (!(T > 0)) return 0.0;
    double am = 0.0;
    for (int i = 0; i < NG; ++i) {
        a[i] = a1[i] + a2[i] * T;
        if (x[i] > 0) am += x[i] * a[i];
    }
    return am;
}

// Arithmetic-mean cross terms.
double b_mixture(const double* x, double T) {
    if (!(T > 0)) return 0.0;
    for (int i = 0; i < NG; ++i) b[i][i] = b1[i] + b2[i] * T;
    for (int i = 0; i < NG; ++i)
        for (int j = 0; j < NG; ++j)
            if (i != j) b[i][j] = (b[i][i] + b[j][j]) * 0.5;
    double bm = 0.0;
    for (int i = 0; i < NG; ++i)
        for (int j = 0; j < NG; ++j)
            if (x[i] > 0 && x[j] > 0) bm += x[i] * x[j] * b[i][j];
    return bm;
}

// Arithmetic means of the pure c and of the exponents over each triple.
void c_mixture(double T) {
    if (!(T > 0)) return;
    for (int i = 0; i < NG; ++i) {
        c[i][i][i] = c1[i] + c2[i] * T;
        q[i][i][i] = n[i];
    }
    for (int i = 0; i < NG; ++i)
        for (int j = 0; j < NG; ++j)
            for (int k = 0; k < NG; ++k) {
                if (i == j && j == k) continue;
                c[i][j][k] = (c[i][i][i] + c[j][j][j] + c[k][k][k]) * THIRD;
                q[i][j][k] = (n[i] + n[j] + n[k]) * THIRD;
            }
}

}  // namespace

double Pressure_Belonoshko(double* xgas, double TK, double Vcm) {
    if (!(TK > 0 && Vcm > 0)) return 0.0;
    const double am = a_mixture(xgas, TK);
    const double bm = b_mixture(xgas, TK);
    c_mixture(TK);
    double cm = 0.0;
    for (int i = 0; i < NG; ++i) {
        if (!(xgas[i] > 0)) continue;
        for (int j = 0; j < NG; ++j) {
            if (!(xgas[j] > 0)) continue;
            for (int k = 0; k < NG; ++k) {
                if (!(xgas[k] > 0)) continue;
                cm += xgas[i] * xgas[j] * xgas[k] * c[i][j][k] / std::pow(Vcm, q[i][j][k]);
            }
        }
    }
    const double P = (bm / (Vcm * Vcm) + am / Vcm) + cm;  // bar
    return 0.1 * P;
}
