// Independent checks of fugacity coefficients for the corresponding-states
// and virial-type mixture equations. For a fluid of fixed composition,
//   ln(phi) = integral from 0 to rho of (Z - 1)/rho' drho' + Z - 1 - ln Z
// (explicit pressure, at fixed T), or
//   ln(phi) = integral from 0 to P of (Z - 1)/P' dP'
// (explicit volume). The ln(phi_i) of a component is then the derivative of
// n times the residual function of the mixture with respect to n_i, at fixed
// T and total volume or at fixed T and P.
#pragma once

#include <functional>

namespace lnphi_quadrature {

// Integral of f over (0, b] by composite five-point Gauss-Legendre; no node
// sits on 0, where (Z - 1)/rho is only a limit.
inline double Integrate(const std::function<double(double)>& f, double b,
                        int panels = 40) {
    static const double x[5] = {-0.9061798459386640, -0.5384693101056831, 0.0,
                                0.5384693101056831, 0.9061798459386640};
    static const double w[5] = {0.2369268850561891, 0.4786286704993665,
                                0.5688888888888889, 0.4786286704993665,
                                0.2369268850561891};
    const double h = b / panels;
    double sum = 0.0;
    for (int k = 0; k < panels; k++) {
        const double mid = (k + 0.5) * h;
        for (int g = 0; g < 5; g++) sum += w[g] * f(mid + 0.5 * h * x[g]);
    }
    return 0.5 * h * sum;
}

// Residual Helmholtz energy A_res/(nRT) of a fluid whose compressibility
// factor at molar volume V is Z(V), at molar volume V.
inline double Helmholtz_Residual(const std::function<double(double)>& Z,
                                 double V, int panels = 40) {
    return Integrate([&](double rho) { return (Z(1.0 / rho) - 1.0) / rho; },
                     1.0 / V, panels);
}

// Residual Gibbs energy G_res/(nRT) = ln(phi) of a fluid whose
// compressibility factor at pressure P is Z(P), at pressure P.
inline double Gibbs_Residual(const std::function<double(double)>& Z, double P,
                             int panels = 40) {
    return Integrate([&](double p) { return (Z(p) - 1.0) / p; }, P, panels);
}

// Central difference of f(n) with respect to n[i].
inline double Partial(const std::function<double(const double*)>& f,
                      const double* n, int i, double h) {
    double up[10], down[10];
    for (int k = 0; k < 10; k++) up[k] = down[k] = n[k];
    up[i] += h;
    down[i] -= h;
    return (f(up) - f(down)) / (2 * h);
}

}  // namespace lnphi_quadrature
