// Quartz volume polynomials of Hosieni, Howald & Scanlon (1985), Am. Mineral.
// 70, 782-793. Entry [i][j] multiplies P^i (T - 1000)^j, P in MPa, T in K;
// [0][0] is the volume scale in cm3/mol. Below the transition the beta volume
// is lowered by a square-root (Pippard-type) term over the last 60 K.
#include "thermo/hosieni.h"

#include <cmath>

namespace {

static const double Calpha[7][5] = {
    {24.340296, 0.0003238095, 7.85545e-07, 1.018418e-09, 5.083011e-13},
    {-0.0001218243, -5.371956e-07, -1.357596e-09, -1.73248e-12, -8.66629e-16},
    {1.170823e-07, 5.474543e-10, 1.376992e-12, 1.886086e-15, 9.986443e-19},
    {-7.9976e-11, -3.38035e-13, -8.22533e-16, -1.14072e-18, -6.00664e-22},
    {3.031544e-14, 1.203374e-16, 2.743039e-19, 3.586603e-22, 1.754802e-25},
    {-5.78773e-18, -2.23346e-20, -4.71042e-23, -5.49837e-26, -2.30557e-29},
    {4.329322e-22, 1.658714e-24, 3.241953e-27, 3.236415e-30, 1.010065e-33},
};

static const double Cbeta[5][5] = {
    {23.701266, -1.058728e-06, 8.54633e-09, -1.88601e-11, 1.440728e-14},
    {-1.520712e-05, 2.042034e-08, -5.19449e-11, 9.74922e-14, -7.14101e-17},
    {2.441776e-09, -8.06657e-12, 1.837775e-14, -4.90703e-17, 4.9283e-20},
    {-1.1629e-12, 3.979281e-15, -3.68804e-18, 9.17195e-21, -1.27623e-23},
    {2.140223e-16, -8.0183e-19, 5.96339e-22, -7.01148e-25, 1.175194e-27},
};

const double T_lambda0 = 846.0;  // K, transition at zero pressure
const double width = 60.0;       // K, range of the correction below it
const double T_centre = 1000.0;  // K

// x^n by repeated multiplication; x^0 is 1 for every x, zero included.
double Power(double x, int n) {
    double result = 1.0;
    for (int k = 0; k < n; ++k) result *= x;
    return result;
}

}  // namespace

double Tlambda_Hosieni(double PMPa) {
    const double P = PMPa;
    if (P > 0) {
        return T_lambda0 + 0.265 * P - 1.1303229e-05 * P * P -
               2.4632558e-09 * P * P * P;
    }
    return T_lambda0;
}

double Volume_Hosieni(double TK, double PMPa) {
    const double T = TK;
    const double P = PMPa;
    const double dT = T - T_centre;

    double Valpha = 0.0;
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 5; ++j) {
            if (i == 0 && j == 0) continue;
            Valpha += Calpha[i][j] * Power(P, i) * Power(dT, j);
        }
    }
    double Vbeta = 0.0;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            if (i == 0 && j == 0) continue;
            Vbeta += Cbeta[i][j] * Power(P, i) * Power(dT, j);
        }
    }

    const double Transition = Tlambda_Hosieni(P);
    const double T60 = Transition - width;

    if (T > T60) {
        double V = Cbeta[0][0] * (1 + Vbeta);
        if (T < Transition) {
            const double Theta = Transition - T;  // 0 to 60 K
            const double f = std::sqrt(0.00351508 * Theta -
                                       1.58514e-05 * Theta * Theta +
                                       7.3366e-08 * Theta * Theta * Theta -
                                       1.16609e-10 * Theta * Theta * Theta * Theta);
            // Slope of the transition line (K/MPa) at P and at zero pressure.
            const double r = 0.265 - 2.2606458e-05 * P - 7.3897674e-09 * P * P;
            const double r0 = 0.265;
            const double Pippard = f * r / r0;
            V -= Pippard;
        }
        return V;
    }
    return Calpha[0][0] * (1 + Valpha);
}
