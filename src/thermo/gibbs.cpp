// Gibbs energy by closed-form integration, term by term, of a ten-term
// heat-capacity function in powers of T from T^-4 to T^3 with the two half
// powers.
#include "thermo/gibbs.h"

#include <cmath>

double Gibbs_1b(double* parameter, double TK, double T0, double H0, double S0) {
    if (!(TK > 0) || !(T0 > 0)) return 0.0;
    const double third = 0.3333333333333333;
    const double sixth = 0.16666666666666666;
    const double twelfth = 0.08333333333333333;
    const double* p = parameter;
    const double T = TK;
    const double sT = std::sqrt(T);
    const double sT0 = std::sqrt(T0);
    const double lnT = std::log(T);
    const double lnT0 = std::log(T0);
    const double T0_2 = T0 * T0;
    const double T0_3 = T0_2 * T0;
    const double T0_4 = T0_3 * T0;

    double G = H0 - T0 * S0 - (T - T0) * S0;
    G += -p[0] * (T0 + T * lnT - T - T * lnT0);
    G += -p[1] * (2 * sT0 - 4 * sT + 2 * T / sT0);
    G += -p[2] * (T / T0 - lnT + lnT0 - 1);
    G += -p[3] * (T / (2 * T0_2) + 1 / (2 * T) - 1 / T0);
    G += -p[4] * (third * T / T0_3 + sixth / (T * T) - 1 / (2 * T0_2));
    G += -p[5] * (T / (4 * T0_4) + twelfth / (T * T * T) - third / T0_3);
    G += -p[6] * (4 * third * T * sT - 2 * T * sT0 + 2 * third * T0 * sT0);
    G += -p[7] * (T * T / 2 - T * T0 + T0_2 / 2);
    G += -p[8] * (sixth * T * T * T - T * T0_2 / 2 + third * T0_3);
    G += -p[9] * (twelfth * T * T * T * T - third * T * T0_3 + T0_4 / 4);
    return G;
}
