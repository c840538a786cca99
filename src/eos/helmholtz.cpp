// Shared pieces of the reference equations in the residual reduced Helmholtz
// energy.
#include "eos/helmholtz.h"

#include <cmath>

// Residual terms accumulate in a HelmholtzSums, Add_Gaussian_Terms contributing the bell terms,
// and Helmholtz_Select then picks the one quantity asked for. Helmholtz_Pressure asks the model's
// callback for selector 3 alone; Add_Gaussian_Delta sums the bell part of just that derivative,
// and its arithmetic must stay in step with Add_Gaussian_Terms for both to agree.
double Helmholtz_Select(const HelmholtzSums& s, int what) {
    switch (what) {
        case 0: return s.phi;
        case 1: return s.phiT;
        case 2: return s.phiTT;
        case 3: return s.phiD;
        case 4: return s.phiDD;
        case 5: return s.phiDT;
        default: return 0.0;
    }
}

double Helmholtz_Pressure(HelmholtzResidual residual, double R, double Tc,
                          double Vc, double TK, double Vcm) {
    // The negated form also rejects NaN, which a test for <= 0 would let through.
    if (!(TK > 0 && Vcm > 0)) return 0.0;
    const double delta = Vc / Vcm;
    const double tau = Tc / TK;
    return (R * TK / Vcm) * (1.0 + delta * residual(3, tau, delta));
}

void Add_Gaussian_Terms(HelmholtzSums& s, const GaussianTerm* terms, int count,
                        double tau, double delta) {
    for (int i = 0; i < count; ++i) {
        const GaussianTerm& g = terms[i];
        const double dd = delta - g.epsilon;
        const double dt = tau - g.gamma;
        const double psi = std::exp(-g.alpha * dd * dd - g.beta * dt * dt);
        const double v = g.n * std::pow(delta, g.d) * std::pow(tau, g.t) * psi;
        // Dividing by delta here and by tau below requires both to be nonzero.
        const double fd = g.d / delta - 2 * g.alpha * dd;  // d ln(term)/d delta
        const double ft = g.t / tau - 2 * g.beta * dt;     // d ln(term)/d tau
        s.phi += v;
        s.phiT += v * ft;
        // Second derivative as v (ft^2 + dft/dtau): with t = 2, tau = 1 and beta = 0 the bracket
        // is 4 - 2 = 2, as for tau^2.
        s.phiTT += v * (ft * ft - g.t / (tau * tau) - 2 * g.beta);
        s.phiD += v * fd;
        s.phiDD += v * (fd * fd - g.d / (delta * delta) - 2 * g.alpha);
        s.phiDT += v * fd * ft;
    }
}

double Add_Gaussian_Delta(double phiD, const GaussianTerm* terms, int count,
                          const double* powD, const double* powT, double tau,
                          double delta) {
    double psi = 0.0;
    for (int i = 0; i < count; ++i) {
        const GaussianTerm& g = terms[i];
        const double dd = delta - g.epsilon;
        const GaussianTerm* before = (i > 0) ? &terms[i - 1] : nullptr;
        // Only the immediately preceding term is compared, so equal bells separated in the table
        // are evaluated again.
        if (!before || g.alpha != before->alpha || g.beta != before->beta ||
            g.gamma != before->gamma || g.epsilon != before->epsilon) {
            const double dt = tau - g.gamma;
            psi = std::exp(-g.alpha * dd * dd - g.beta * dt * dt);
        }
        // Both power arrays are indexed by term, not by distinct exponent.
        const double v = g.n * powD[i] * powT[i] * psi;
        const double fd = g.d / delta - 2 * g.alpha * dd;
        phiD += v * fd;
    }
    return phiD;
}
