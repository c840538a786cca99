/*
 * Adds a power-series correction to the ideal-gas Z of 1, computing the shared exponential once
 * outside the term loop.
 */
#include "eos/angus.h"

#include <cmath>

double Angus_Z(const Angus_Term* terms, int n, double omega, double tau, double alpha) {
    const double E = std::exp(alpha * omega * omega);
    double Z = 1.0;
    for (int j = 0; j < n; ++j) {
        const Angus_Term& term = terms[j];
        double c = std::pow(omega, term.r) * std::pow(tau, term.t);
        if (term.E) c *= E;
        Z += term.N * c;
    }
    return Z;
}
