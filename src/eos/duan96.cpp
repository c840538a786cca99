// Duan, Moller & Weare (1996): a 14-parameter virial-exponential equation for
// methane, mapped onto mixtures by an energy parameter (epsilon, K) and a size
// parameter (sigma) averaged over the pairs. Works in bar and L/mol inside.
#include "eos/duan96.h"

#include <cmath>

#include "eos/branch.h"
#include "globals/equation.h"
#include "globals/numdef.h"

namespace {

// Potential parameters in component order; C2H6 and NH3 have none.
static const double Epsilon[10] = {510.0, 247.0, 154.0, 101.0, 0.0,
                                   289.5, 0.0,   34.6,  123.7, 98.0};
static const double Sigma[10] = {2.88, 3.69, 3.691, 3.63,  0.0,
                                 3.693, 0.0, 2.91,  3.365, 3.66};

// Pair factors on the energy (k1) and on the size (k2), symmetric.
static const double k1[10][10] = {
    {1.0, 0.84, 0.98, 0.89, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    {0.84, 1.0, 0.8563, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    {0.98, 0.8563, 1.0, 0.9221, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    {0.89, 1.0, 0.9221, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
};
static const double k2[10][10] = {
    {1.0, 1.03, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    {1.03, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
};

// Methane coefficients a1..a14; set 0 below 273.15 K, set 1 from 273.15 K.
static const double a[2][14] = {
    {0.0592712688, -9109.15571, 526110.472, -0.00114465522, 146.264019,
     16081.5415, 5.1865012e-07, 0.0342384124, -112.378624, 2.60952701e-07,
     -0.000516950314, 2.78134012, -73281.6798, 0.15},
    {0.0375504388, -10873.0273, 1109648.61, 0.000541589372, 112.094559,
     -5921.91393, 4.37200027e-06, 0.495790731, -164.902948, -7.07442825e-08,
     0.00965727297, 0.487945175, 16225.7402, 0.00899},
};

// Gas constant of the reduced equation, L bar/(mol K).
const double RDuan = 0.08314467;

bool Has_Parameters(int i) { return i != 4 && i != 6; }

double EpsMixture(double* xgas) {
    double em = 0.0;
    for (int i = 0; i < 10; i++) {
        if (!Has_Parameters(i)) continue;
        for (int j = 0; j < 10; j++) {
            if (!Has_Parameters(j)) continue;
            em += xgas[i] * xgas[j] * k1[i][j] * std::sqrt(Epsilon[i] * Epsilon[j]);
        }
    }
    return em;
}

double SigMixture(double* xgas) {
    double sm = 0.0;
    for (int i = 0; i < 10; i++) {
        if (!Has_Parameters(i)) continue;
        for (int j = 0; j < 10; j++) {
            if (!Has_Parameters(j)) continue;
            sm += xgas[i] * xgas[j] * k2[i][j] * (Sigma[i] + Sigma[j]) * 0.5;
        }
    }
    return sm;
}

struct Virial {
    double B, C, D, E;
};

Virial Coefficients(int i, double Tr) {
    const double* c = a[i];
    const double Tr2 = Tr * Tr;
    const double Tr3 = Tr2 * Tr;
    return {c[0] + c[1] / Tr2 + c[2] / Tr3, c[3] + c[4] / Tr2 + c[5] / Tr3,
            c[6] + c[7] / Tr2 + c[8] / Tr3, c[9] + c[10] / Tr2 + c[11] / Tr3};
}

double Compressibility(int i, double Tr, double Vr) {
    if (!(Tr > 0 && Vr > 0)) return 0.0;
    const double* c = a[i];
    const double Vr2 = Vr * Vr;
    const double u = c[13] / Vr2;
    if (std::fabs(u) >= 227) return 1.0;
    const Virial v = Coefficients(i, Tr);
    const double Tr3 = Tr * Tr * Tr;
    return 1.0 + v.B / Vr + v.C / Vr2 + v.D / (Vr2 * Vr2) + v.E / (Vr2 * Vr2 * Vr) +
           (c[12] / (Tr3 * Vr2)) * (1.0 + c[13] / Vr2) * std::exp(-u);
}

// Parameter set by temperature: the low-temperature set below 273.15 K.
int Parameter_Set(double TK) { return TK < 273.15 ? 0 : 1; }

void Normalised_Copy(const double* xgas, double* ygas) {
    double sum = 0.0;
    for (int i = 0; i < 10; i++) {
        ygas[i] = xgas[i];
        sum += xgas[i];
    }
    if (sum != 0.0)
        for (int i = 0; i < 10; i++) ygas[i] = xgas[i] / sum;
}

// The mixing parameters and the scale factors that depend on them alone:
// fixed for one composition, so a search forms them once (the same
// expressions as a single pressure call, so every result keeps its bits).
struct Mixture {
    double em, sm;
    double volume_scale;    // 1000 (sigma_m/sigma_0)^3, cm3/mol per reduced volume
    double pressure_scale;  // eps_0 sigma_m^3
};

Mixture Mixture_Of(double* ygas) {
    Mixture m;
    m.em = EpsMixture(ygas);
    m.sm = SigMixture(ygas);
    m.volume_scale = 1000.0 * std::pow(m.sm / Sigma[2], 3.0);
    m.pressure_scale = Epsilon[2] * std::pow(m.sm, 3.0);
    return m;
}

double Pressure_Of(const Mixture& m, double TK, double Vcm) {
    if (!(Vcm > 0) || !(TK > 0) || !(m.em > 0) || !(m.sm > 0)) return 0.0;
    const double eps0 = Epsilon[2];
    const double sig0 = Sigma[2];
    const int i = Parameter_Set(TK);
    const double Tr = eps0 * TK / m.em;
    const double Vr = Vcm / m.volume_scale;
    const double Zr = Compressibility(i, Tr, Vr);
    const double Pr = Zr * RDuan * Tr / Vr;
    const double Pbar = Pr * m.em * std::pow(sig0, 3.0) / m.pressure_scale;
    return 0.1 * Pbar;
}

// array2 carries the search's Mixture: em, sm and the two scales.
double FV(double Vcm, double* /*xgas*/, double* mix, double TK, double PMPa) {
    const Mixture m{mix[0], mix[1], mix[2], mix[3]};
    return Pressure_Of(m, TK, Vcm) - PMPa;
}

}  // namespace

double Pressure_Duan96(double* xgas, double TK, double Vcm) {
    double ygas[10];
    Normalised_Copy(xgas, ygas);
    return Pressure_Of(Mixture_Of(ygas), TK, Vcm);
}

double Volume_Duan96(double first, double* xgas, double TK, double PMPa) {
    if (PMPa <= 0) return 0.0;
    double ygas[10];
    Normalised_Copy(xgas, ygas);
    const Mixture m = Mixture_Of(ygas);
    double mix[4] = {m.em, m.sm, m.volume_scale, m.pressure_scale};
    // The secant's early ends stop a search that could only run on to its
    // step limit without a root: the same result, found sooner.
    const Secant_Result r = Secant_Root(
        [&](double V) { return FV(V, xgas, mix, TK, PMPa); }, 0.9 * first, 1.1 * first,
        1e-16, 3000, true);
    return r.end == Secant_Outcome::Root ? r.x : 0.0;
}

double Volume_Duan96_Branch(int what, double first, double* xgas, double TK,
                            double PMPa) {
    if (!(TK > 0) || !(PMPa > 0)) return 0.0;
    double ygas[10];
    Normalised_Copy(xgas, ygas);
    const double sm = SigMixture(ygas);
    if (!(sm > 0)) return 0.0;
    const double known = Volume_Duan96(first, xgas, TK, PMPa);
    const Mixture m = Mixture_Of(ygas);
    auto P = [&](double V) { return Pressure_Of(m, TK, V); };
    // Below the reduced volume sqrt(a14/227) the exponential term is cut
    // off and Z is 1: the model holds above it.
    const double Vlow = 1.01 * std::sqrt(a[Parameter_Set(TK)][13] / 227) * 1000.0 *
                        std::pow(sm / Sigma[2], 3.0);
    const double V = Branch_Root(P, what == 0 ? 0 : 2, Vlow, TK, PMPa, known);
    if (V > 0) return V;
    return Branch_Root(P, what == 0 ? 2 : 0, Vlow, TK, PMPa, known);
}

void Fugacity_Duan96(int phase, double* xgas, double TK, double PMPa,
                     double Vcm) {
    const int i = Parameter_Set(TK);
    double ygas[10];
    Normalised_Copy(xgas, ygas);
    const double em = EpsMixture(ygas);
    const double sm = SigMixture(ygas);
    const double eps0 = Epsilon[2];
    const double sig0 = Sigma[2];
    double Tr = 0.0, Vr = 0.0, Zr = 0.0;
    if (em > 0 && sm > 0) {
        Tr = eps0 * TK / em;
        Vr = Vcm / (1000.0 * std::pow(sm / sig0, 3.0));
        Zr = Compressibility(i, Tr, Vr);
    }
    if (!(Zr > 0)) {
        for (int c = 0; c < 10; c++) {
            Gas_Coefficients(c, phase, 1.0);
            Gas_Fugacities(c, phase, 0.0);
        }
        return;
    }

    // Residual Helmholtz energy of the reference fluid and minus its
    // temperature derivative, both at (Tr, Vr).
    const double* p = a[i];
    const Virial v = Coefficients(i, Tr);
    const double Vr2 = Vr * Vr;
    const double Vr4 = Vr2 * Vr2;
    const double Vr5 = Vr4 * Vr;
    const double Tr3 = Tr * Tr * Tr;
    const double Tr4 = Tr3 * Tr;
    const double u = p[13] / Vr2;
    const double x0 = 2.0 - (2.0 + u) * std::exp(-u);
    const double lnphi = Zr - 1.0 - std::log(Zr) + v.B / Vr + v.C / (2.0 * Vr2) +
                         v.D / (4.0 * Vr4) + v.E / (5.0 * Vr5) +
                         p[12] * x0 / (2.0 * p[13] * Tr3);
    const double lnphi0 = (2.0 * p[1] / Tr3 + 3.0 * p[2] / Tr4) / Vr +
                          (2.0 * p[4] / Tr3 + 3.0 * p[5] / Tr4) / (2.0 * Vr2) +
                          (2.0 * p[7] / Tr3 + 3.0 * p[8] / Tr4) / (4.0 * Vr4) +
                          (2.0 * p[10] / Tr3 + 3.0 * p[11] / Tr4) / (5.0 * Vr5) +
                          3.0 * p[12] * x0 / (2.0 * p[13] * Tr4);

    for (int c = 0; c < 10; c++) {
        if (!Has_Parameters(c)) {
            Gas_Coefficients(c, phase, 1.0);
            Gas_Fugacities(c, phase, ygas[c] * PMPa);
            continue;
        }
        double Sem = 0.0, Ssm = 0.0;
        for (int j = 0; j < 10; j++) {
            if (!Has_Parameters(j)) continue;
            Sem += ygas[j] * k1[c][j] * std::sqrt(Epsilon[c] * Epsilon[j]);
            Ssm += ygas[j] * k2[c][j] * (Sigma[c] + Sigma[j]) * 0.5;
        }
        const double lnphi_c = lnphi - 2.0 * (Tr / em) * lnphi0 * (em - Sem) +
                               (6.0 / sm) * (1.0 - Zr) * (sm - Ssm);
        double coefficient = 1.0;
        if (std::fabs(lnphi_c) < 227) coefficient = std::exp(lnphi_c);
        Gas_Coefficients(c, phase, coefficient);
        Gas_Fugacities(c, phase, coefficient * ygas[c] * PMPa);
    }
}
