// Anderko & Pitzer (1993) equation of state for H2O-NaCl-KCl fluids, with the
// CO2 parameters of Duan, Moller & Weare (1995) and CH4 parameters of the
// same form. Z = 1 + Z_rep + Z_dip + Z_per.
#include "eos/anderko.h"

#include <algorithm>
#include <cmath>

namespace {

const int NC = 5;  // H2O, CO2, CH4, NaCl, KCl
// The values serve as indices into be, mu, Counts::c and the array written by Fractions, so these
// must all keep one order.
enum Kind { kH2O = 0, kCO2 = 1, kCH4 = 2, kNaCl = 3, kKCl = 4 };

// Covolumes b_i, cm3/mol.
static const double be[NC] = {28.4959, 49.52, 44.0, 60.0124, 81.783};
// Dipole moments, debye.
static const double mu[NC] = {1.85, 0.0, 0.0, 6.4, 7.3};

const double THIRD = 0.3333333333333333;
// Two gas constants for two unit systems: R_SI turns Z into MPa in Pressure_Anderko, since 1 J/cm3
// is 1 MPa, while R_BAR matches the attraction parameters of Perturbation_Anderko, held in bar and
// cm3.
const double R_SI = 8.31451;     // J/(mol K)
const double R_BAR = 83.1451;    // cm3 bar/(mol K)
const double BOLTZMANN = 1.380658e-23;  // J/K
// One debye is 1e-18 esu cm, so its square is 1e-36 erg cm3 or 1e-43 J cm3, and the root of 1e-43
// is 3.162e-22. A squared moment divided by sigma^3 in cm3 then comes out in J.
const double TRANS = 3.16227766e-22;    // debye -> (J cm3)^(1/2)

void Fractions(const double* xgas, const double* xsalt, double* x) {
    x[0] = xgas[0];
    x[1] = xgas[1];
    x[2] = xgas[2];
    x[3] = xsalt[0];
    x[4] = xsalt[1];
}

// Hard-sphere diameter in cm: (2/3) pi N_A sigma^3 = b, N_A = 6.0221367e23.
double Sigma(int i) {
    // Solves the formula above for sigma^3 = 3 b / (2 pi N_A). For H2O, 3 * 28.4959 * 2.64283e-25
    // = 2.2593e-23 cm3, so sigma is 2.83e-8 cm.
    return std::pow(3.0 * be[i] * 2.6428317891205517e-25, THIRD);
}

// Moments D, E, F of the diameters and the linear-mixing covolume b_m
// (pi N_A * F * 2/3, cm3/mol) of the hard-sphere mixture.
double HardSphere(const double* x, double* D, double* E, double* F) {
    *D = 0.0;
    *E = 0.0;
    *F = 0.0;
    for (int i = 0; i < NC; ++i) {
        const double s = Sigma(i);
        *D += x[i] * s;
        *E += x[i] * (s * s);
        *F += x[i] * (s * s * s);
    }
    // Undoes the cube root in Sigma: the result is the sum of x_i b_i, so pure H2O with x = 1
    // gives back 28.4959. Fractions that do not add up to 1 scale it.
    return 1.8919100415633478e24 * *F * 2.0 * THIRD;
}

// Signed N-th root: p^(1/N) for p >= 0, -((-p)^(1/N)) otherwise.
double SignedRoot(double p, double exponent) {
    // std::pow returns NaN for a negative base with a fractional exponent, and products of the
    // negative c and e parameters do arrive here. A product of -8 with exponent 1/3 gives -2.
    return p >= 0 ? std::pow(p, exponent) : -std::pow(-p, exponent);
}

// ---- Perturbation term: combining factors and their work tables ----------

// Indexed by positions of the present components (0 .. nummer-1).
static double alpha[NC][NC];
// alpha and the tables below are static and outlive the call that fills them: Perturbation_Anderko
// overwrites the part it needs, and Factor_Anderko reads it afterwards. Calls from several threads
// therefore have to be serialised.
static double gamma3[NC][NC][NC];
static double delta[NC][NC][NC][NC];
static double epsilon[NC][NC][NC][NC][NC];

// One temperature in the forms the fits use: T in K, theta = T / 100 and the two salt factors,
// computed once per Perturbation_Anderko call and shared by the factor functions.
struct Conditions {
    double T, theta, tauNaCl, tauKCl;
};

// Occurrences of each component kind in a combination.
struct Counts {
    int c[NC] = {0, 0, 0, 0, 0};
    int distinct() const {
        int d = 0;
        for (int v : c) d += (v > 0);
        return d;
    }
};

// Reduces a combination to counts, which makes the factor functions independent of the order of
// its members: H2O, NaCl, H2O and H2O, H2O, NaCl both give c = {2, 0, 0, 1, 0}. The entries of
// kinds index c unchecked and must lie in 0 to NC - 1.
Counts CountKinds(const int* kinds, int n) {
    Counts k;
    for (int i = 0; i < n; ++i) ++k.c[kinds[i]];
    return k;
}

// The counts of a pair add up to 2, so two counts of 1 identify it fully. Like pairs have a single
// count of 2 and fall through to 1.0, as do CO2-CH4, CO2-KCl and CH4-KCl.
double PairFactor(const Counts& k, const Conditions& s) {
    const double T = s.T, th = s.theta;
    const int* c = k.c;
    if (c[kH2O] == 1 && c[kCO2] == 1) return 0.88868 - 0.00017347 * T + 4.038e-07 * T * T;
    if (c[kH2O] == 1 && c[kCH4] == 1) {
        if (T < 623.15)
            return -9.66938 + 0.017232 * T - 8.0121744e-06 * T * T + 1856.526 / T;
        // The two CH4 fits nearly meet: at 623.15 K the lower one would give 0.937 and this one
        // gives 0.934.
        return 1.8132932 - 0.0004084253 * T + 1.11761627e-07 * T * T - 416.07276 / T;
    }
    if (c[kH2O] == 1 && c[kNaCl] == 1)
        return (-3.0873 + 1.2688 * th - 0.1185 * th * th + 0.0036853 * th * th * th +
                0.4213 * std::exp(-1.3614 * (th - 5.491) * (th - 5.491))) *
               s.tauNaCl;
    if (c[kH2O] == 1 && c[kKCl] == 1)
        return (1.7748 - 0.05493 * th + 0.03794 * std::exp(0.4159 * (th - 5.107))) *
               s.tauKCl;
    if (c[kCO2] == 1 && c[kNaCl] == 1)
        return -1.73355444 + 0.00560408826 * T - 2.70381422e-06 * T * T;
    if (c[kCH4] == 1 && c[kNaCl] == 1)
        return -9.91854 + 0.0154923 * T - 6.1422041e-06 * T * T + 2219.4295 / T;
    if (c[kNaCl] == 1 && c[kKCl] == 1) return 1.0308;
    return 1.0;
}

// Tabulated triple factors; H2O-NaCl-KCl is derived later from the tables.
double TripleFactor(const Counts& k, const Conditions& s) {
    const double T = s.T, th = s.theta;
    const int* c = k.c;
    const bool h2o_co2 = (c[kH2O] == 2 && c[kCO2] == 1) || (c[kH2O] == 1 && c[kCO2] == 2);
    const bool co2_nacl = (c[kCO2] == 2 && c[kNaCl] == 1) || (c[kCO2] == 1 && c[kNaCl] == 2);
    if (h2o_co2 || co2_nacl) {
        // The published fit jumps slightly upward at 773 K.
        if (T < 773.0) return 1.41683554 - 0.000702857143 * T;
        // At 773 K this gives 0.8800 against 0.8735 from the line above, so a solver stepping
        // across that temperature meets a small discontinuity.
        return 1.03463 - 0.0002 * T;
    }
    if (c[kH2O] == 2 && c[kNaCl] == 1)
        return (0.7865 + 0.1487 * th +
                0.2537 * std::exp(-1.162e-06 * std::pow(th - 0.57315, 8.0))) *
               s.tauNaCl;
    if (c[kH2O] == 1 && c[kNaCl] == 2)
        return (1.4194 + 0.06552 * th +
                0.2058 * std::exp(-1.604 * (th - 5.667) * (th - 5.667))) *
               s.tauNaCl;
    if (c[kH2O] == 2 && c[kKCl] == 1) return (1.6227 + 0.04733 * th) * s.tauKCl;
    if (c[kH2O] == 1 && c[kKCl] == 2)
        return (2.12 + 2.403e-05 * std::exp(2.371 * (th - 6.177))) * s.tauKCl;
    if ((c[kCH4] == 2 && c[kNaCl] == 1) || (c[kCH4] == 1 && c[kNaCl] == 2)) return 0.9;
    if (c[kNaCl] == 2 && c[kKCl] == 1) return 0.9886;
    if (c[kH2O] == 1 && c[kCO2] == 1 && c[kNaCl] == 1)
        return -0.207 + 0.00227 * T - 1.051e-06 * T * T;
    if (c[kH2O] == 1 && c[kCH4] == 1 && c[kNaCl] == 1)
        return 2.1535 - 0.0027075 * T + 1.25e-06 * T * T;
    // Like triples end here, and so do H2O-NaCl-KCl triples, for which 1.0 is a placeholder until
    // FillFactors replaces it.
    return 1.0;
}

// Tabulated quadruple factors; the H2O-NaCl-KCl ones are derived later.
double QuadrupleFactor(const Counts& k, const Conditions& s) {
    const int* c = k.c;
    const double th = s.theta;
    // With a sum of 4 and both counts above 0, just the splits 3+1, 2+2 and 1+3 remain, so the
    // last return needs no test. Four like molecules, or a set with CO2 or CH4, take 1.0.
    if (c[kH2O] + c[kNaCl] == 4 && c[kH2O] > 0 && c[kNaCl] > 0) {
        if (c[kH2O] == 3) return 1.293 * s.tauNaCl;
        if (c[kH2O] == 2) return 1.389 * s.tauNaCl;
        return (1.306 + 0.091 * std::exp(-1.72 * (th - 5.7315) * (th - 5.7315))) *
               s.tauNaCl;
    }
    if (c[kH2O] + c[kKCl] == 4 && c[kH2O] > 0 && c[kKCl] > 0) {
        if (c[kH2O] == 3) return 1.34 * s.tauKCl;
        if (c[kH2O] == 2) return 1.49 * s.tauKCl;
        return 1.43 * s.tauKCl;
    }
    return 1.0;
}

double QuintupleFactor(const Counts& k, const Conditions& s) {
    const int* c = k.c;
    const double T = s.T;
    // Sets of H2O with a single salt are settled first. Sets of H2O, NaCl and KCl match no case
    // and take 1.0; FillFactors derives nothing at order five, so that value stands.
    if (c[kH2O] > 0 && c[kNaCl] > 0 && c[kH2O] + c[kNaCl] == 5) return s.tauNaCl;
    if (c[kH2O] > 0 && c[kKCl] > 0 && c[kH2O] + c[kKCl] == 5) return s.tauKCl;
    // CO2 (or CH4) with H2O, NaCl or both, and nothing else.
    if (c[kCO2] > 0 && c[kCO2] < 5 && c[kCH4] == 0 && c[kKCl] == 0)
        return 1.28262 - 0.000732919762 * T + 3.51190476e-07 * T * T;
    // The bound below 5 leaves five like molecules to the final 1.0. Sets with both CO2 and CH4,
    // or with either of them and KCl, end there too.
    if (c[kCH4] > 0 && c[kCH4] < 5 && c[kCO2] == 0 && c[kKCl] == 0)
        return -1.24172253 + 0.00255545498 * T - 8.0087098e-07 * T * T + 477.226866 / T;
    return 1.0;
}

// Writes v into every permutation of the non-decreasing position tuple p.
void Store3(int i, int j, int k, double v) {
    // std::next_permutation stops after the last ascending order, so an unsorted start would leave
    // orders unwritten. From (0, 0, 1) the loop writes 001, 010 and 100 once each; the do form is
    // what stores the start tuple itself.
    int p[3] = {i, j, k};
    do gamma3[p[0]][p[1]][p[2]] = v;
    while (std::next_permutation(p, p + 3));
}
void Store4(int i, int j, int k, int l, double v) {
    int p[4] = {i, j, k, l};
    do delta[p[0]][p[1]][p[2]][p[3]] = v;
    while (std::next_permutation(p, p + 4));
}
void Store5(int i, int j, int k, int l, int m, double v) {
    int p[5] = {i, j, k, l, m};
    do epsilon[p[0]][p[1]][p[2]][p[3]][p[4]] = v;
    while (std::next_permutation(p, p + 5));
}

// Combination of kinds holding H2O, NaCl and KCl together and nothing else.
bool HoldsH2ONaClKCl(const Counts& k, int n) {
    return k.c[kH2O] > 0 && k.c[kNaCl] > 0 && k.c[kKCl] > 0 &&
           k.c[kH2O] + k.c[kNaCl] + k.c[kKCl] == n;
}

// Product delta(u,u,u,v) delta(u,u,v,v) delta(u,v,v,v) of two positions.
double DeltaPair(int u, int v) {
    return delta[u][u][u][v] * delta[u][u][v][v] * delta[u][v][v][v];
}

// Works in two passes over non-decreasing positions, which kind turns into components: with H2O
// and NaCl alone, position 1 is NaCl. The first pass must be complete before the second starts,
// because the mixed factors are built from binary entries whose first position can be larger than
// the current i.
void FillFactors(const int* kind, int n, const Conditions& s) {
    for (int i = 0; i < n; ++i)
        for (int j = i; j < n; ++j) {
            const int kij[2] = {kind[i], kind[j]};
            alpha[i][j] = alpha[j][i] = PairFactor(CountKinds(kij, 2), s);
            for (int k = j; k < n; ++k) {
                const int t3[3] = {kind[i], kind[j], kind[k]};
                Store3(i, j, k, TripleFactor(CountKinds(t3, 3), s));
                for (int l = k; l < n; ++l) {
                    const int t4[4] = {kind[i], kind[j], kind[k], kind[l]};
                    Store4(i, j, k, l, QuadrupleFactor(CountKinds(t4, 4), s));
                    for (int m = l; m < n; ++m) {
                        const int t5[5] = {kind[i], kind[j], kind[k], kind[l], kind[m]};
                        Store5(i, j, k, l, m, QuintupleFactor(CountKinds(t5, 5), s));
                    }
                }
            }
        }
    // Mixed H2O-NaCl-KCl factors from those of the binary combinations.
    for (int i = 0; i < n; ++i)
        for (int j = i; j < n; ++j)
            for (int k = j; k < n; ++k) {
                const int t3[3] = {kind[i], kind[j], kind[k]};
                if (HoldsH2ONaClKCl(CountKinds(t3, 3), 3)) {
                    // Geometric mean of the six binary triples, two for each of the three pairs;
                    // i, j and k are H2O, NaCl and KCl here, as kind is ascending. Only binary
                    // entries are read, so the mixed ones stored in this pass do not feed back.
                    const double p = gamma3[i][i][j] * gamma3[i][j][j] * gamma3[i][i][k] *
                                     gamma3[i][k][k] * gamma3[j][j][k] * gamma3[j][k][k];
                    Store3(i, j, k, std::pow(p, 1.0 / 6.0));
                }
                for (int l = k; l < n; ++l) {
                    const int t4[4] = {kind[i], kind[j], kind[k], kind[l]};
                    if (!HoldsH2ONaClKCl(CountKinds(t4, 4), 4)) continue;
                    // Only the first three members enter, as in the published rule.
                    const double p = DeltaPair(i, j) * DeltaPair(i, k) * DeltaPair(j, k);
                    // Three pairs with three factors each make nine, hence the ninth root. For
                    // H2O, H2O, NaCl, KCl the positions i and j coincide, so DeltaPair(i, j) is 1,
                    // both other pairs are H2O-NaCl, and KCl has no influence on the value.
                    Store4(i, j, k, l, std::pow(p, 1.0 / 9.0));
                }
            }
}

}  // namespace

double Repulsive_Anderko(int /*what*/, double* xgas, double* xsalt, double TK,
                         double Vcm) {
    double x[NC], D, E, F;
    Fractions(xgas, xsalt, x);
    const double bm = HardSphere(x, &D, &E, &F);
    // Written as a negation so that NaN is turned away too.
    if (!(TK > 0 && Vcm > 0)) return 0.0;
    if (F == 0.0) return 0.0;  // no particles: no repulsion
    // The covolume is four times the volume of the spheres themselves, so eta is the fraction of
    // space they fill.
    const double eta = bm / (4.0 * Vcm);
    if (eta >= 1.0) return 0.0;  // at and beyond the pole of the packing
    // For one component with x = 1, y0 is 1 and y1 is 3, and the result reduces to the
    // Carnahan-Starling form (4 eta - 2 eta^2) / (1 - eta)^3. At eta = 0.25 that is 0.875 /
    // 0.421875 = 2.074.
    const double y0 = E * E * E / (F * F);
    const double y1 = 3.0 * D * E / F;
    const double om = 1.0 - eta;
    return ((1.0 - y0) * eta * eta * eta + (3.0 * y0 - y1 - 2.0) * eta * eta +
            (y1 + 1.0) * eta) /
           (om * om * om);
}

double Dipole_Anderko(int /*what*/, double* xgas, double* xsalt, double TK,
                      double Vcm) {
    if (!(TK > 0 && Vcm > 0)) return 0.0;
    double x[NC], redmu[NC], cb[NC], bij[NC][NC];
    Fractions(xgas, xsalt, x);
    for (int i = 0; i < NC; ++i) {
        const double s = Sigma(i);
        // The reduced moment mu / sqrt(sigma^3 k T), free of units.
        redmu[i] = 0.0;
        if (s > 0)
            redmu[i] = std::sqrt((((TRANS * mu[i]) * TRANS) * mu[i]) /
                                 (((s * s * s) * BOLTZMANN) * TK));
        cb[i] = std::pow(be[i], THIRD);
    }
    double bm = 0.0;
    for (int i = 0; i < NC; ++i)
        for (int j = 0; j < NC; ++j) {
            const double s = cb[i] + cb[j];
            // Cube of the mean of two cube roots, 0.125 being (1/2)^3, so bij[i][i] is b_i. The bm
            // summed from it is quadratic in the fractions, unlike the linear one of HardSphere,
            // so for mixtures the eta below differs from that in Repulsive_Anderko.
            bij[i][j] = s * s * s * 0.125;
            bm += x[i] * x[j] * bij[i][j];
        }
    const double V = Vcm;
    const double eta = bm / (4.0 * V);
    const double c1 = 1.6054, c2 = 0.35147, c3 = -4.4521, c4 = -1.83943,
                 c5 = 10.0368, c6 = 5.95676;
    const double e2 = eta * eta, e3 = e2 * eta;
    const double I2 = 1.0 + c1 * eta + c3 * e2 + c5 * e3;
    const double I0 = 1.0 + c2 * eta + c4 * e2 + c6 * e3;
    const double I3 = I2 * I0;
    // eta is proportional to 1/V, so d(eta)/dV = -eta/V and a power eta^n contributes -n eta^n /
    // V. A change to the polynomials above has to be carried into these derivatives.
    const double I2V = -(c1 * eta + 2.0 * c3 * e2 + 3.0 * c5 * e3) / V;
    const double I0V = -(c2 * eta + 2.0 * c4 * e2 + 3.0 * c6 * e3) / V;
    const double I3V = I2 * I0V + I2V * I0;

    double mu2[NC];
    for (int i = 0; i < NC; ++i) mu2[i] = redmu[i] * redmu[i];
    // mu2 is a factor for each index, so CO2 and CH4, with no dipole moment, add nothing to s2 or
    // s3 and act on this term only through bm.
    double s2 = 0.0, s3 = 0.0;
    for (int i = 0; i < NC; ++i)
        for (int j = 0; j < NC; ++j) {
            s2 += x[i] * x[j] * (bij[i][i] * bij[j][j] / bij[i][j]) * mu2[i] * mu2[j];
            for (int k = 0; k < NC; ++k)
                s3 += x[i] * x[j] * x[k] *
                      (bij[i][i] * bij[j][j] * bij[k][k] /
                       std::pow(bij[i][j] * bij[j][k] * bij[i][k], THIRD)) *
                      mu2[i] * mu2[j] * mu2[k];
        }
    const double A2 = -1.3333333333333333 * I2 * s2 / (4.0 * V);
    const double A3 = 1.1111111111111112 * I3 * s3 / (16.0 * V * V);
    // No polar component; A2 = 0 is also the limit of A2^2 / (A2 - A3).
    if (A2 == 0.0) return 0.0;
    // Product rule in V, with A2 proportional to I2 / V and A3 to I3 / V^2.
    const double A2V = -1.3333333333333333 * s2 * (I2V / (4.0 * V) - I2 / (4.0 * V * V));
    const double A3V = 1.1111111111111112 * s3 *
                       (I3V / (16.0 * V * V) - 2.0 * I3 / (16.0 * V * V * V));
    const double r = 1.0 - A3 / A2;
    // This is -V dA/dV for A = A2 / (1 - A3 / A2), differentiated in closed form.
    return -V * ((1.0 - 2.0 * A3 / A2) * A2V + A3V) / (r * r);
}

double Perturbation_Anderko(int /*what*/, double* xgas, double* xsalt, double TK,
                            double Vcm) {
    if (!(TK > 0 && Vcm > 0)) return 0.0;
    const double T = TK;
    const double theta = T * 0.01;
    double xall[NC];
    Fractions(xgas, xsalt, xall);

    // Present components, in component order.
    int nummer = 0;
    int kind[NC];
    double x[NC], a[NC], b[NC], ac[NC], ad[NC], ae[NC];
    for (int i = 0; i < NC; ++i) {
        // Skips zero, negative and NaN fractions, so the sums below run over nummer components
        // only: two of them take 32 steps at fifth order, where all five take 3125.
        if (!(xall[i] > 0)) continue;
        double ai, ci, di, ei;
        switch (i) {
            case kH2O: {
                const double Tr = T * 0.001545435016775697;  // T / 647.067 K
                const double Tr2 = Tr * Tr, Tr4 = Tr2 * Tr2;
                ai = 1e6 * (1.718248 + 1.828379 / Tr + 1.546648 / Tr2 + 0.107189 / Tr4);
                ci = 2.953548 - 8.874823 / Tr + 3.179334 / Tr2 - 0.168698 / Tr4;
                di = 2.139339 + 9.442203 / Tr - 3.144017 / Tr2 + 0.149539 / Tr4;
                ei = -9.0;
                break;
            }
            case kCO2: {
                const double Tr = T * 0.003287310979618672;  // T / 304.2 K
                const double Tr2 = Tr * Tr, Tr4 = Tr2 * Tr2;
                ai = 1e6 * (3.86491553 - 2.36222839 / Tr + 3.51977858 / Tr2 -
                            1.01456034 / Tr4);
                // The CO2 and CH4 fits give the products a c, a d and a e; the division by ai is
                // undone by the multiplication after the switch. A change to ai thus alters those
                // products for H2O and the salts, but not for these two gases.
                ci = (-4185084.6 + 518786.559 / Tr) / ai;
                di = (14954846.2 + 1402327.39 / Tr) / ai;
                ei = -30473228.4 / ai;
                break;
            }
            case kCH4: {
                const double Tr = T * 0.005247828710870877;  // T / 190.555 K
                const double Tr2 = Tr * Tr, Tr4 = Tr2 * Tr2;
                ai = 1e6 * (2.33095273 - 1.54707798 / Tr + 3.47647637 / Tr2 -
                            2.26654635 / Tr4);
                ci = (-2799223.67 - 1555225.57 / Tr) / ai;
                di = (10407940.3 + 10029429.1 / Tr) / ai;
                ei = -43158952.2 / ai;
                break;
            }
            case kNaCl: {
                // The distance is taken without its sign because std::pow with the exponent 3.206
                // returns NaN for a negative base.
                const double s = theta > 5.403 ? theta - 5.403 : 5.403 - theta;
                ai = 13332237.0 *
                     (1.081 + 0.4233 * std::exp(-0.4817 * (theta - 8.959) * (theta - 8.959)) -
                      0.7501 * std::exp(-0.6154 * std::pow(s, 3.206)));
                ci = -2.7501;
                di = 8.0969;
                ei = -9.0;
                break;
            }
            default: {  // KCl
                ai = 13332237.0 *
                     (20.7185 - 7.50117 * theta + 0.551338 * theta * theta +
                      6.5886 * std::exp(-0.11208 * (theta - 7.1188) * (theta - 7.1188)));
                ci = -2.7501;
                di = 8.0969;
                ei = -9.0;
                break;
            }
        }
        kind[nummer] = i;
        x[nummer] = xall[i];
        a[nummer] = ai;
        b[nummer] = be[i];
        ac[nummer] = ai * ci;
        ad[nummer] = ai * di;
        ae[nummer] = ai * ei;
        ++nummer;
    }

    // Salt factors; below 573.15 K they keep their values at 573.15 K.
    double q = 0.1 * (theta - 5.7315);
    // A negative q would also make std::pow return NaN. At q = 0, tauNaCl is 0.10119 + 6.4313 =
    // 6.53249 and tauKCl is 1 + 2 = 3.
    if (!(q > 0)) q = 0.0;
    Conditions s;
    s.T = T;
    s.theta = theta;
    s.tauNaCl = (0.10119 + 6.4313 * std::exp(-6.1456 * std::pow(q, 0.79026))) *
                (1.0 + 6.1005 * q - 27.15 * q * q + 141.3 * q * q * q -
                 136.43 * q * q * q * q);
    s.tauKCl = 1.0 + 2.0 * std::exp(-5.083 * q);

    // Needs the complete kind list and has to run before the sums, which read all four tables.
    FillFactors(kind, nummer, s);

    double cb[NC];
    for (int i = 0; i < nummer; ++i) cb[i] = std::pow(b[i], THIRD);

    // Mixture sums of orders two to five, carrying the covolume to the powers 0, 1, 2 and 3. The
    // loops visit ordered tuples, so an unlike pair counts twice and yields 2 x_i x_j without an
    // explicit factor.
    double am = 0.0, acb = 0.0, adbb = 0.0, aebbb = 0.0;
    for (int i = 0; i < nummer; ++i)
        for (int j = 0; j < nummer; ++j) {
            const double xij = x[i] * x[j];
            am += xij * (std::sqrt(a[i] * a[j]) * alpha[i][j]);
            for (int k = 0; k < nummer; ++k) {
                const double xijk = xij * x[k];
                // The mean of the cube roots is cubed again, so three equal members give back b_i;
                // orders four and five do the same.
                const double s3 = (cb[i] + cb[j] + cb[k]) / 3.0;
                const double b3 = s3 * s3 * s3;
                const double acijk =
                    SignedRoot(ac[i] * ac[j] * ac[k], THIRD) * gamma3[i][j][k];
                acb += xijk * acijk * b3;
                for (int l = 0; l < nummer; ++l) {
                    const double xijkl = xijk * x[l];
                    const double s4 = (cb[i] + cb[j] + cb[k] + cb[l]) / 4.0;
                    const double b4 = s4 * s4 * s4;
                    const double adijkl =
                        SignedRoot(ad[i] * ad[j] * ad[k] * ad[l], 0.25) * delta[i][j][k][l];
                    adbb += xijkl * adijkl * (b4 * b4);
                    for (int m = 0; m < nummer; ++m) {
                        const double s5 = (cb[i] + cb[j] + cb[k] + cb[l] + cb[m]) / 5.0;
                        const double b5 = s5 * s5 * s5;
                        const double aeijklm =
                            SignedRoot(ae[i] * ae[j] * ae[k] * ae[l] * ae[m], 0.2) *
                            epsilon[i][j][k][l][m];
                        aebbb += xijkl * x[m] * aeijklm * (b5 * b5 * b5);
                    }
                }
            }
        }
    const double V = Vcm;
    const double V2 = V * V;
    // Taking -V d/dV of an energy term in V^-n brings down the factor n, hence 1, 2, 3 and 4; the
    // divisors 4, 16 and 64 come from powers of b / (4 V). R_BAR cancels the bar and cm3 of the
    // numerator.
    return -(am / V + 2.0 * acb / (4.0 * V2) + 3.0 * adbb / (16.0 * V2 * V) +
             4.0 * aebbb / (64.0 * V2 * V2)) /
           (R_BAR * T);
}

double Factor_Anderko(int order, int i, int j, int k, int l, int m) {
    // The check is against NC, not the number of components present. Callers must stay below that
    // number themselves, as entries beyond it date from earlier calls or are still 0.
    auto in = [](int p) { return p >= 0 && p < NC; };
    switch (order) {
        case 2:
            return in(i) && in(j) ? alpha[i][j] : 0.0;
        case 3:
            return in(i) && in(j) && in(k) ? gamma3[i][j][k] : 0.0;
        case 4:
            return in(i) && in(j) && in(k) && in(l) ? delta[i][j][k][l] : 0.0;
        case 5:
            return in(i) && in(j) && in(k) && in(l) && in(m) ? epsilon[i][j][k][l][m]
                                                               : 0.0;
        default:
            return 0.0;
    }
}

double Compressibility_Anderko(double* xgas, double* xsalt, double TK,
                               double Vcm) {
    if (!(TK > 0 && Vcm > 10.0)) return 0.0;
    // The hard-sphere term has a pole at eta = 1: no state there or beyond.
    double x[NC], D, E, F;
    Fractions(xgas, xsalt, x);
    // Tested here as well because Repulsive_Anderko returns 0 at the pole, which the sum below
    // would take for a fluid without repulsion.
    if (HardSphere(x, &D, &E, &F) / (4.0 * Vcm) >= 1.0) return 0.0;
    const double zrep = Repulsive_Anderko(1, xgas, xsalt, TK, Vcm);
    const double zdip = Dipole_Anderko(1, xgas, xsalt, TK, Vcm);
    const double zper = Perturbation_Anderko(1, xgas, xsalt, TK, Vcm);
    // With all fractions 0 the three terms vanish and Z is 1, the ideal gas.
    return ((1.0 + zrep) + zdip) + zper;
}

double Pressure_Anderko(double* xgas, double* xsalt, double TK, double Vcm) {
    // Repeats the test of Compressibility_Anderko so that a volume of 0 never reaches the division
    // below.
    if (!(TK > 0 && Vcm > 10.0)) return 0.0;
    const double Z = Compressibility_Anderko(xgas, xsalt, TK, Vcm);
    // For Z = 1, 1000 K and 8314.51 cm3/mol this gives 1 MPa.
    return R_SI * Z * TK / Vcm;
}
