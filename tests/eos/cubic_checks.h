// Independent checks of fugacity coefficients for the cubic mixture
// equations: ln(phi) of a fluid of fixed composition follows from its
// pressure function alone,
//   ln(phi) = Z - 1 - ln Z + integral from V to infinity of (P/RT - 1/V) dV,
// and the ln(phi_i) of a component is the derivative of n ln(phi) of the
// mixture with respect to n_i at fixed T, P and other amounts.
#pragma once

#include <cmath>
#include <functional>

namespace cubic_checks {

// Pressure of a fixed fluid as a function of its molar volume.
using PressureOfV = std::function<double(double V)>;

// Residual integral by u = 1/V over (0, 1/V], composite five-point
// Gauss-Legendre (no node sits on u = 0).
inline double Residual_Integral(const PressureOfV& P, double RT, double V) {
    static const double x[5] = {-0.9061798459386640, -0.5384693101056831, 0.0,
                                0.5384693101056831, 0.9061798459386640};
    static const double w[5] = {0.2369268850561891, 0.4786286704993665,
                                0.5688888888888889, 0.4786286704993665,
                                0.2369268850561891};
    const int panels = 400;
    const double umax = 1.0 / V;
    const double h = umax / panels;
    double sum = 0.0;
    for (int k = 0; k < panels; k++) {
        const double mid = (k + 0.5) * h;
        for (int g = 0; g < 5; g++) {
            const double u = mid + 0.5 * h * x[g];
            const double Vu = 1.0 / u;
            sum += w[g] * (P(Vu) / RT - u) / (u * u);
        }
    }
    return 0.5 * h * sum;
}

// ln(phi) of a fluid whose pressure function is P, at temperature T and
// molar volume V, with R in the pressure unit of P times cm3/(mol K).
inline double LnPhi_From_Pressure(const PressureOfV& P, double R, double T,
                                  double V) {
    const double RT = R * T;
    const double Z = P(V) * V / RT;
    return Z - 1.0 - std::log(Z) + Residual_Integral(P, RT, V);
}

// n ln(phi) of a mixture given by amounts n, at fixed T and P.
using NLnPhi = std::function<double(const double* n)>;

// Central difference of n ln(phi) in the amount of component i.
inline double Partial_LnPhi(const NLnPhi& G, const double* n, int size, int i,
                            double h = 1e-5) {
    double up[16], down[16];
    for (int k = 0; k < size; k++) up[k] = down[k] = n[k];
    up[i] += h;
    down[i] -= h;
    return (G(up) - G(down)) / (2.0 * h);
}

}  // namespace cubic_checks

namespace cubic_checks {

// A cubic mixture model seen through its public functions, pressure in MPa
// and R in MPa cm3/(mol K).
struct Model {
    std::function<double(double* x, double T, double V)> pressure;
    std::function<double(int what, double* x, double T, double PMPa)> volume;
    double R;
};

// ln(phi) of the fluid x (any positive scale) at T and V, from pressure alone.
inline double LnPhi_Mixture(const Model& m, double* x, double T, double V) {
    return LnPhi_From_Pressure([&](double v) { return m.pressure(x, T, v); },
                               m.R, T, V);
}

// d(n ln phi)/dn_i at fixed T and P for amounts n of ten gases, on the root
// chosen by what.
inline double Partial_LnPhi_TP(const Model& m, const double* n, int i,
                               double T, double P, int what) {
    auto G = [&](const double* amounts) {
        double y[10];
        double N = 0;
        for (int k = 0; k < 10; k++) N += (y[k] = amounts[k]);
        const double V = m.volume(what, y, T, P);
        return N * LnPhi_Mixture(m, y, T, V);
    };
    return Partial_LnPhi(G, n, 10, i);
}

}  // namespace cubic_checks
