// Liquid water: the one-atmosphere density of Kell (1967) and the pressure
// dependence of Kell & Whalley (1965),
//   V / V(1 atm) = (1 + a1 dP + a2 dP^2) / (1 + b dP),  dP = P - 1 atm (bar),
// solved as a quadratic in P. Coefficients are polynomials in t (C).
#include "eos/kell.h"

#include "globals/equation.h"
#include "globals/numdef.h"

namespace {

const double P0 = 1.01325;  // bar, one atmosphere

// Sum of c[k] t^k, added in increasing power, each power by one more factor t.
double Poly(const double* c, int n, double t) {
    double sum = 0.0;
    double power = 1.0;
    for (int k = 0; k < n; ++k) {
        sum += c[k] * power;
        power *= t;
    }
    return sum;
}

static const double rho1_coef[6] = {999.8396, 18.224944, -7.92221e-3,
                                    -5.544846e-5, 1.497562e-7, -3.932952e-10};
// The t^3 coefficient reads -0.000212085: the printed -0.000221085 (digits
// swapped) puts the liquid density up to 1.5% off; with -0.000212085 it agrees
// with IAPWS-95 within about 0.01% over 0-150 C and 0-100 MPa.
static const double a1_coef[6] = {55.71454, 2.262165, -1.391722e-2,
                                  -0.000212085, 3.453244e-6, -1.103666e-8};
static const double a2_coef[5] = {2.656276, -0.160334, 0.002690604,
                                  -1.910151e-5, 4.074224e-8};
static const double b_coef[6] = {106.639, 1.895276, -0.006887601,
                                 -0.0002745977, 3.790356e-6, -1.17162e-8};

double kA1(double TK) { return Poly(a1_coef, 6, TK - 273.15) / 1e6; }  // 1/bar
double kA2(double TK) { return Poly(a2_coef, 5, TK - 273.15) / 1e9; }  // 1/bar^2
double kB(double TK) { return Poly(b_coef, 6, TK - 273.15) / 1e6; }    // 1/bar

}  // namespace

double Density1Atm_Kell(double TK) {
    const double t = TK - 273.15;
    double rho = 0.0;  // kg/m3
    if (t > -55) {
        rho = Poly(rho1_coef, 6, t) / (1 + 0.018159725 * t);
    }
    return rho * 0.001;
}

double Pressure_Kell(double TK, double Vcm) {
    double result = 0.0;
    if (!(TK > 273.15) || !(Vcm > 0)) return result;
    const double M = H2O.Mole_Weight;
    const double D1 = Density1Atm_Kell(TK);
    const double a1 = kA1(TK);
    const double a2 = kA2(TK);
    const double b = kB(TK);

    const double x2 = M * a2;
    const double x1 = M * (a1 - 2 * P0 * a2) - b * Vcm * D1;
    const double x0 = M * (1 - a1 * P0 + a2 * P0 * P0) - Vcm * D1 + P0 * b * Vcm * D1;
    double reP1, reP2, imP1, imP2;
    Quadratic_eq(x2, x1, x0, &reP1, &reP2, &imP1, &imP2);
    if (imP1 == 0 && imP2 == 0) {
        // reP1 is the liquid branch (1 atm at Vcm = M / rho1) up to about
        // 280 C; the other root lies far outside the model (above 1.6 GPa
        // below about 26 C, where a2 changes sign, and negative above).
        result = reP1 * 0.1;
    }
    return result;
}
