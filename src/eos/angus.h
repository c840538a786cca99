// The 32-term form shared by the IUPAC tables of methane (Angus, Armstrong &
// de Reuck, 1978) and nitrogen (Angus, de Reuck & Armstrong, 1979):
// Z = 1 + sum N_j omega^r tau^t [exp(alpha omega^2)].
#pragma once

struct Angus_Term {
    double r;   // density exponent
    double t;   // inverse-temperature exponent
    bool E;     // carries the factor exp(alpha omega^2)
    double N;
};

// Compressibility factor at the reduced density omega = rho / rhoc and the
// inverse reduced temperature tau = Tc / T, summed in the order of `terms`.
double Angus_Z(const Angus_Term* terms, int n, double omega, double tau, double alpha);
