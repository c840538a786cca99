// Pieces shared by the pure-fluid reference equations written in the residual
// reduced Helmholtz energy phi_r(tau, delta), tau = Tc/T and delta = Vc/V:
// the six running sums, the selector over them, the product-rule update of a
// term n X(tau) Y(delta) E(delta), the Gaussian bell terms and the pressure.
// Every function adds in the same order as a loop written out in the model's
// own source would; results do not depend on which model calls them.
#pragma once

#include <cmath>

#include "eos/powers.h"

// phi_r and its first and second partial derivatives, summed term by term.
struct HelmholtzSums {
    double phi = 0, phiT = 0, phiTT = 0, phiD = 0, phiDD = 0, phiDT = 0;
};

// what: 0 phi_r, 1 d/dtau, 2 d2/dtau2, 3 d/ddelta, 4 d2/ddelta2,
// 5 d2/ddelta dtau; any other value gives 0.
double Helmholtz_Select(const HelmholtzSums& s, int what);

// phi_r or one of its derivatives at (tau, delta), selected as above.
typedef double (*HelmholtzResidual)(int what, double tau, double delta);

// P = (R TK / Vcm) (1 + delta dphi_r/ddelta), delta = Vc/Vcm, tau = Tc/TK: MPa
// with R in J/(mol K) and the volumes in cm3/mol. 0 unless TK and Vcm are
// positive.
double Helmholtz_Pressure(HelmholtzResidual residual, double R, double Tc,
                          double Vc, double TK, double Vcm);

// A factor of one variable with its first and second derivatives.
struct TermFactor {
    double f, f1, f2;
};

// x^e and its derivatives in x, as real powers.
inline TermFactor Power_Factor(double x, double e) {
    return {std::pow(x, e), e * std::pow(x, e - 1), e * (e - 1) * std::pow(x, e - 2)};
}

// Adds the term n X(tau) Y(delta) E(delta) to the sums by the product rule.
inline void Add_Product_Term(HelmholtzSums& s, double n, const TermFactor& X,
                             const TermFactor& Y, const TermFactor& E) {
    s.phi += n * X.f * Y.f * E.f;
    s.phiT += n * X.f1 * Y.f * E.f;
    s.phiTT += n * X.f2 * Y.f * E.f;
    s.phiD += n * X.f * (Y.f1 * E.f + Y.f * E.f1);
    s.phiDD += n * X.f * (Y.f2 * E.f + 2 * Y.f1 * E.f1 + Y.f * E.f2);
    s.phiDT += n * X.f1 * (Y.f1 * E.f + Y.f * E.f1);
}

// Term n delta^d tau^t, damped by exp(-delta^c) in the exponential groups;
// c is 0 in the rows of plain power terms, where it is not used.
struct ResidualTerm {
    double n, d, t, c;
};

// Gaussian bell term n delta^d tau^t exp(-alpha (delta - epsilon)^2
// - beta (tau - gamma)^2).
struct GaussianTerm {
    double n, d, t, alpha, beta, gamma, epsilon;
};

// Adds terms[0] to terms[count - 1] to the sums, in that order. A zero d or t
// gives 0 for the derivative of that power.
void Add_Gaussian_Terms(HelmholtzSums& s, const GaussianTerm* terms, int count,
                        double tau, double delta);

// phiD plus the delta-derivatives of terms[0] to terms[count - 1], added in
// that order: bit for bit the phiD of Add_Gaussian_Terms, without the other
// five sums. powD[i] and powT[i] are std::pow(delta, d) and std::pow(tau, t)
// of terms[i]; a term with the bell of the term before it reuses its exponential.
double Add_Gaussian_Delta(double phiD, const GaussianTerm* terms, int count,
                          const double* powD, const double* powT, double tau,
                          double delta);
