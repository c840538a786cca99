// Parameter sets of the Pitzer model by source: cation-chloride second- and
// third-virial terms (BMX, CMX), Pitzer's J(x) and the cation-cation mixing
// terms (cPhi, cPsi), and the standard volumes two sources publish with
// their sets. The coefficients of each source are in a table file of its own
// (elecsol_sets/), so that each can be read against its publication; the
// combination set is the default for every code without parameters of its
// own.
#include <cmath>

#include "globals/numdef.h"
#include "thermo/elecsol.h"
#include "thermo/elecsol_internal.h"
#include "thermo/elecsol_sets/archer92.h"
#include "thermo/elecsol_sets/combination.h"
#include "thermo/elecsol_sets/conceicao83.h"
#include "thermo/elecsol_sets/harvie81.h"
#include "thermo/elecsol_sets/harvie84.h"
#include "thermo/elecsol_sets/holmes97.h"
#include "thermo/elecsol_sets/holmes_mesmer83.h"
#include "thermo/elecsol_sets/krumgalz96.h"
#include "thermo/elecsol_sets/moller88.h"
#include "thermo/elecsol_sets/phutela_pitzer83.h"
#include "thermo/elecsol_sets/spencer90.h"

using namespace elecsol_detail;

// These globals are the only output of the fill routines below, and each call overwrites the
// previous source, temperature and ionic strength. Only anion index 0 is written here. The cation
// pairs of cPhi and cPsi carry values only where the first index is the smaller, and the mirrored
// entries stay 0, so a reader must order the pair first.
double BMX[5][4][4];
double CMX[5][4][4];
double cPhi[5][4][4];
double cPsi[4][4][4];

namespace {

// Coefficients and terms are matched by position alone, so a coefficient table and the routine
// that builds its terms must keep the same order and length.
double Sum(const double* c, const double* f, int n) {
    double s = 0.0;
    for (int i = 0; i < n; ++i) s += c[i] * f[i];
    return s;
}

// c[0] + c[1] T + c[2] T^2 + ...
double Poly(const double* c, int n, double T) {
    // The constant is read before the loop, so n must be at least 1. With kCaCl2Beta0 at 300 K the
    // sum is 0.038938 + 0.46077 - 0.200403 = 0.2993.
    double s = c[0];
    double t = 1.0;
    for (int i = 1; i < n; ++i) {
        t *= T;
        s += c[i] * t;
    }
    return s;
}

// Rows of the combination-set NaCl functions.
void NaClRows(double T, double* f) {
    f[0] = 1.0;
    f[1] = 1.0 / T;
    f[2] = std::log(T);
    f[3] = T;
    f[4] = T * T;
    // These two rows have poles at 227 and 680 K, so both callers test for a temperature strictly
    // between them before they build the rows.
    f[5] = 1.0 / (T - 227.0);
    f[6] = 1.0 / (680.0 - T);
}

// Archer (1992): the terms of beta0, beta1, C0 and C1 and their pressure
// derivatives, in the order of the coefficient tables.
struct ArcherTerms {
    // Each _dP array holds the pressure derivative of the array beside it, slot by slot, so one
    // coefficient table gives both the value and its derivative. The c1 terms contain no pressure
    // and need no such partner.
    double b0[16], b0_dP[16];
    double b1[8], b1_dP[8];
    double c0[14], c0_dP[14];
    double c1[5];
};

// Takes P in MPa, unlike the combination set, which works in bar. The terms have poles at 200, 225
// and 650 K and a square root that fails above 650 K, so the callers enter only for 225 < T < 650.
void Archer_Terms(double T, double P, ArcherTerms* a) {
    const double u = 650.0 - T;
    const double u3 = u * u * u;
    const double t200 = T - 200.0;
    const double t225 = T - 225.0;
    const double T2 = T * T;
    const double P2 = P * P;
    const double P3 = P2 * P;

    const double b0[16] = {1.0,
                           T2 / 250000.0,
                           1.0 / t200,
                           1.0 / T2,
                           std::sqrt(1.0 / u),
                           P,
                           P / t225,
                           P / u3,
                           P2,
                           P2 / t225,
                           P2 / u3,
                           P2 * T / 500.0,
                           P * T2 / 250000.0,
                           P3 / t225,
                           P3 / u3,
                           1.0 / u3};
    // The order must follow b0 exactly. For example, slot 11 is P2 * T / 500 above and 2 P T / 500
    // here, and slots without pressure are 0. A term changed in one list has to be changed in the
    // other.
    const double b0_dP[16] = {0.0,
                              0.0,
                              0.0,
                              0.0,
                              0.0,
                              1.0,
                              1.0 / t225,
                              1.0 / u3,
                              2.0 * P,
                              2.0 * P / t225,
                              2.0 * P / u3,
                              2.0 * P * T / 500.0,
                              T2 / 250000.0,
                              3.0 * P2 / t225,
                              3.0 * P2 / u3,
                              0.0};
    const double b1[8] = {1.0,        T / 1000.0,    1.0 / t200,
                          1.0 / T2,   T2 * T / 125000000.0,
                          P / t225,   P * T / 500.0, P2 / t225};
    const double b1_dP[8] = {0.0, 0.0, 0.0, 0.0, 0.0,
                             1.0 / t225, T / 500.0, 2.0 * P / t225};
    const double c0[14] = {T / 1000.0,
                           T2 / 250000.0,
                           1.0 / t200,
                           1.0 / (t200 * t200),
                           1.0 / T2,
                           T2 * T / 125000000.0,
                           P,
                           P / t225,
                           P / u3,
                           P / u,
                           P2,
                           P2 / t225,
                           P2 * T / 500.0,
                           1.0 / u3};
    // Same pairing as for b0: the six leading terms and the last one are free of pressure, hence
    // their zeros.
    const double c0_dP[14] = {0.0,
                              0.0,
                              0.0,
                              0.0,
                              0.0,
                              0.0,
                              1.0,
                              1.0 / t225,
                              1.0 / u3,
                              1.0 / u,
                              2.0 * P,
                              2.0 * P / t225,
                              2.0 * P * T / 500.0,
                              0.0};
    const double c1[5] = {1.0, T / 1000.0, T2 / 250000.0,
                          1.0 / (t200 * t200), 1.0 / u3};
    for (int i = 0; i < 16; ++i) {
        a->b0[i] = b0[i];
        a->b0_dP[i] = b0_dP[i];
    }
    for (int i = 0; i < 8; ++i) {
        a->b1[i] = b1[i];
        a->b1_dP[i] = b1_dP[i];
    }
    for (int i = 0; i < 14; ++i) {
        a->c0[i] = c0[i];
        a->c0_dP[i] = c0_dP[i];
    }
    for (int i = 0; i < 5; ++i) a->c1[i] = c1[i];
}

// Holmes et al. (1997): the F0 and F1/F2 terms of one temperature.
struct HolmesTerms {
    // f0 serves the pressure-free part F0; f1 serves both the linear part F1 and the quadratic
    // part F2, which differ only in their coefficients.
    double f0[7];
    double f1[6];
};

// The logarithms of T - 227 and 647 - T and the reciprocals in f1 require 227 < T < 647. Nothing
// is tested here, so the caller must do it.
void Holmes_Terms(double T, HolmesTerms* h) {
    const double Tx = T - 227.0;
    const double Ty = 647.0 - T;
    const double T2 = T * T;
    const double h1 = (1.0 + 2.0 * Ty / T) * std::log(Ty);
    // The decimal constant is 5/6.
    const double h2 = (std::log(T) - 0.8333333333333334) * T2 / 6.0;
    const double h3 = 227.0 * Tx * std::log(Tx) / T +
                      3.0 * 227.0 * 227.0 / (2.0 * T) + T / 2.0;
    const double f0[7] = {1.0, T / 2.0, T2 / 6.0, T2 * T / 12.0, h1, h2, h3};
    const double f1[6] = {1.0, 1.0 / T, T, T2, 1.0 / Tx, 1.0 / Ty};
    for (int i = 0; i < 7; ++i) h->f0[i] = f0[i];
    for (int i = 0; i < 6; ++i) h->f1[i] = f1[i];
}

// Value and pressure derivative (per MPa) of a Holmes et al. form.
void Holmes_Eval(const HolmesForm& form, const HolmesTerms& h, double PMPa,
                 double* value, double* dP) {
    // The form is a polynomial in units of 0.1 MPa, so 20 MPa enters as p = 200. The derivative by
    // p is divided by the same 0.1 to come out per MPa.
    const double p = PMPa / 0.1;
    const double F0 = Sum(form.f0, h.f0, 7);
    const double F1 = Sum(form.f1, h.f1, 6);
    const double F2 = Sum(form.f2, h.f1, 6);
    *value = F0 + F1 * p + F2 * p * p;
    *dP = (F1 + 2.0 * F2 * p) / 0.1;
}

// Moller (1988): terms 1, T, 1/T, ln T, T^2, 1/(680 - T), 1/(T - Tl).
void Moller_Terms(double T, double Tl, double* f) {
    // Tl is the lower pole, 227 K for NaCl and 263 K for CaCl2 at the calls below. T has to lie
    // strictly between Tl and 680 K.
    f[0] = 1.0;
    f[1] = T;
    f[2] = 1.0 / T;
    f[3] = std::log(T);
    f[4] = T * T;
    f[5] = 1.0 / (680.0 - T);
    f[6] = 1.0 / (T - Tl);
}

// Spencer et al. (1990): terms 1, T, T^2, T^3, 1/T, ln T.
void Spencer_Terms(double T, double* f) {
    // Every term is computed whatever its coefficient, so ln T and 1/T require T > 0 even for a
    // salt whose fit does not use them.
    f[0] = 1.0;
    f[1] = T;
    f[2] = T * T;
    f[3] = T * T * T;
    f[4] = 1.0 / T;
    f[5] = std::log(T);
}

// Spencer et al. (1990) form of theta and psi: only the terms whose
// coefficient is not 0, added in the order of the form, so that a term the
// fit lacks adds nothing (not even the NaN of ln T at T <= 0).
double Spencer_Pair(const double* a, double T) {
    double s = a[0];
    if (a[1] != 0.0) s += a[1] * T;
    if (a[2] != 0.0) s += a[2] * T * T;
    if (a[3] != 0.0) s += a[3] * T * T * T;
    if (a[4] != 0.0) s += a[4] / T;
    if (a[5] != 0.0) s += a[5] * std::log(T);
    return s;
}

// q0 + q1 T + q2 T^2, the form of the sources that publish quadratics.
double Quadratic(const double* q, double T) { return q[0] + q[1] * T + q[2] * T * T; }

// Holmes & Mesmer (1983) forms about Tr = 298.15 K: beta0 and C-phi, and
// beta1 with its ln(T - 260) term.
double HolmesMesmer_Form(const double* q, double T) {
    // All terms but the first vanish at T = Tr, so q[0] is the value of the parameter at the
    // reference temperature.
    const double Tr = kHolmesMesmerTr;
    return q[0] + q[1] * (1.0 / T - 1.0 / Tr) + q[2] * std::log(T * (1.0 / Tr)) +
           q[3] * (T - Tr) + q[4] * (T * T - Tr * Tr);
}
double HolmesMesmer_Beta1(const double* q, double T) {
    // The last term is not taken relative to Tr, so q[0] alone is not the value at Tr here. T must
    // exceed kHolmesMesmerKClBeta1T0, which the caller checks.
    const double Tr = kHolmesMesmerTr;
    return q[0] + q[1] * (1.0 / T - 1.0 / Tr) + q[2] * std::log(T * (1.0 / Tr)) +
           q[3] * std::log(T - kHolmesMesmerKClBeta1T0);
}

// Cation-cation pairs of theta and psi, in the order of the tables.
const int kPairs = 6;
// Each pair has the smaller index first, which is what confines cPhi and cPsi to the upper
// triangle. The theta and psi tables are indexed by the row number here, so reordering the pairs
// would assign their values to the wrong ions.
const int kPair[kPairs][2] = {{Na, K}, {Na, Ca}, {Na, Mg},
                              {K, Ca}, {K, Mg},  {Ca, Mg}};

// Pitzer's ionic-strength functions of the second-virial terms.
double g_fn(double x) { return 2.0 * (1.0 - (1.0 + x) * std::exp(-x)) / (x * x); }
double gprime_fn(double x) {
    return -2.0 * (1.0 - (1.0 + x + x * x / 2.0) * std::exp(-x)) / (x * x);
}

}  // namespace

// ===========================================================================
// Binary (cation-chloride) parameters

double Charge_Cation(int i) {
    // The element records must hold their oxidation states before Mixing_Terms runs, since it
    // takes all its charges from here. An index outside 0 to 3 gives charge 0.
    switch (i) {
        case 0: return static_cast<double>(Sodium.Oxidation_State1);
        case 1: return static_cast<double>(Potasium.Oxidation_State1);
        case 2: return static_cast<double>(Calcium.Oxidation_State1);
        case 3: return static_cast<double>(Magnesium.Oxidation_State1);
        default: return 0.0;
    }
}

// Works in layers: the combination set is loaded for all four salts, the chosen source then
// replaces just the parameters it has, and the last loop turns the result into the BMX forms.
// Whatever a source lacks, or has no value for at this temperature, therefore keeps its
// combination value instead of becoming 0.
void Binary_Interactions(int ref, double TK, double PMPa, double IS) {
    const double T = TK;
    // Only the combination NaCl table is in bar; the Archer and Holmes forms below are given PMPa
    // itself. 10 MPa is 100 bar.
    const double Pbar = 10.0 * PMPa;
    double beta0[4] = {0, 0, 0, 0}, beta1[4] = {0, 0, 0, 0},
           beta2[4] = {0, 0, 0, 0};
    double beta0_dP[4] = {0, 0, 0, 0}, beta1_dP[4] = {0, 0, 0, 0},
           beta2_dP[4] = {0, 0, 0, 0};
    double alpha1[4] = {2.0, 2.0, 2.0, 2.0};
    const double alpha2 = 12.0;

    // Combination set.
    beta0[Na] = kNaClBeta0At25C;
    beta1[Na] = kNaClBeta1At25C;
    beta0_dP[Na] = kNaClBeta0dPAt25C;
    beta0_dP[Mg] = kMgCl2Beta0dP;
    beta1_dP[Mg] = kMgCl2Beta1dP;

    // Outside this range, or when the pressure is not positive, the constants loaded above stay in
    // force, so NaCl then no longer varies with temperature or pressure.
    if (T > 227.0 && T < 680.0 && PMPa > 0.0) {
        // The two branches meet at 338.15 K, which itself belongs to the low one.
        // Ternary_Interactions splits at the same temperature, so the two limits should move
        // together.
        const double(*k)[4] = T <= 338.15 ? kNaClBeta0Low : kNaClBeta0High;
        double f[kNaClRows];
        NaClRows(T, f);
        double b = 0.0, db = 0.0;
        for (int i = 0; i < kNaClRows; ++i) {
            b += f[i] * (k[i][0] + k[i][1] * Pbar + k[i][2] * Pbar * Pbar +
                         k[i][3] * Pbar * Pbar * Pbar);
            // Differentiates the cubic in pressure row by row; the temperature factor f[i] is
            // common to both sums.
            db += f[i] * (k[i][1] + 2.0 * k[i][2] * Pbar +
                          3.0 * k[i][3] * Pbar * Pbar);
        }
        beta0[Na] = b;
        // Converts from per bar to per MPa: a slope of 1e-5 per bar is 1e-4 per MPa. Without the
        // factor BMX[vol] would be ten times too small for NaCl.
        beta0_dP[Na] = 10.0 * db;
        beta1[Na] = kNaClBeta1[0] / T + kNaClBeta1[1] + kNaClBeta1[2] * T +
                    kNaClBeta1[3] / (T - 227.0);
    }
    // These polynomials are evaluated at any temperature, with no range test. They carry no
    // pressure, so the derivatives of KCl and CaCl2 stay 0 unless a source below sets them.
    beta0[K] = Poly(kKClBeta0, 6, T);
    beta1[K] = Poly(kKClBeta1, 7, T);
    beta0[Ca] = Poly(kCaCl2Beta0, 3, T);
    beta1[Ca] = Poly(kCaCl2Beta1, 3, T);
    beta0[Mg] = Poly(kMgCl2Beta0, 4, T);
    beta1[Mg] = Poly(kMgCl2Beta1, 3, T);

    switch (ref) {
        case kArcher92:
            // Outside its range the Archer source falls back on the combination NaCl values
            // already in place.
            if (T > 225.0 && T < 650.0) {
                ArcherTerms a;
                Archer_Terms(T, PMPa, &a);
                beta0[Na] = Sum(kArcherBeta0, a.b0, 16);
                beta0_dP[Na] = Sum(kArcherBeta0, a.b0_dP, 16);
                beta1[Na] = Sum(kArcherBeta1, a.b1, 8);
                beta1_dP[Na] = Sum(kArcherBeta1, a.b1_dP, 8);
            }
            break;
        case kConceicao83:
            beta0[Mg] = Quadratic(kConceicaoMgCl2Beta0, T);
            beta1[Mg] = Quadratic(kConceicaoMgCl2Beta1, T);
            break;
        case kHarvie84:
            // Constants for all four salts, so beta0 and beta1 no longer follow T. The pressure
            // derivatives remain those of the combination set.
            for (int c = 0; c < 4; ++c) {
                beta0[c] = kHarvieBeta0[c];
                beta1[c] = kHarvieBeta1[c];
            }
            break;
        case kHolmesMesmer83:
            beta0[K] = HolmesMesmer_Form(kHolmesMesmerKClBeta0, T);
            // Guards the logarithm of T - kHolmesMesmerKClBeta1T0. At or below that temperature
            // beta1 keeps the combination polynomial, while beta0 is already replaced.
            if (T > kHolmesMesmerKClBeta1T0)
                beta1[K] = HolmesMesmer_Beta1(kHolmesMesmerKClBeta1, T);
            break;
        case kHolmes97:
            // Linear in T about 298.15 K, where it equals kHolmesAlpha1[0]. CaCl2 and MgCl2 share
            // the value; NaCl and KCl keep 2.0.
            alpha1[Ca] = kHolmesAlpha1[0] + kHolmesAlpha1[1] * (T - 298.15);
            alpha1[Mg] = alpha1[Ca];
            if (T > 227.0 && T < 647.0) {
                HolmesTerms h;
                Holmes_Terms(T, &h);
                Holmes_Eval(kHolmesCaCl2Beta0, h, PMPa, &beta0[Ca], &beta0_dP[Ca]);
                Holmes_Eval(kHolmesCaCl2Beta1, h, PMPa, &beta1[Ca], &beta1_dP[Ca]);
                Holmes_Eval(kHolmesMgCl2Beta0, h, PMPa, &beta0[Mg], &beta0_dP[Mg]);
                Holmes_Eval(kHolmesMgCl2Beta1, h, PMPa, &beta1[Mg], &beta1_dP[Mg]);
            }
            break;
        case kKrumgalz96:
            // Replaces pressure derivatives only, so among the BMX forms just the volumetric one
            // differs from the combination set.
            for (int c = 0; c < 4; ++c) {
                beta0_dP[c] = kKrumgalzBeta0dP[c];
                beta1_dP[c] = kKrumgalzBeta1dP[c];
            }
            break;
        case kMoller88:
            // NaCl and CaCl2 are tested separately because their lower poles differ. At 250 K NaCl
            // takes the Moller fit while CaCl2 stays with the combination set.
            if (T > 227.0 && T < 680.0) {
                double f[7];
                Moller_Terms(T, 227.0, f);
                beta0[Na] = Sum(kMollerNaClBeta0, f, 7);
                beta1[Na] = Sum(kMollerNaClBeta1, f, 7);
            }
            if (T > 263.0 && T < 680.0) {
                double f[7];
                Moller_Terms(T, 263.0, f);
                beta0[Ca] = Sum(kMollerCaCl2Beta0, f, 7);
                beta1[Ca] = Quadratic(kMollerCaCl2Beta1, T);
            }
            break;
        case kPhutelaPitzer83:
            beta0[Ca] = Quadratic(kPhutelaCaCl2Beta0, T);
            beta1[Ca] = Quadratic(kPhutelaCaCl2Beta1, T);
            break;
        case kSpencer90: {
            double f[6];
            Spencer_Terms(T, f);
            for (int c = 0; c < 4; ++c) {
                beta0[c] = Sum(kSpencerBeta0[c], f, 6);
                beta1[c] = Sum(kSpencerBeta1[c], f, 6);
            }
            break;
        }
        default:
            break;
    }

    // IS must be positive: g_fn and gprime_fn divide by x squared and the der form divides by IS.
    const double sI = std::sqrt(IS);
    for (int c = 0; c < 4; ++c) {
        const double x1 = alpha1[c] * sI;
        const double x2 = alpha2 * sI;
        BMX[gex][c][0] = beta0[c] + beta1[c] * g_fn(x1) + beta2[c] * g_fn(x2);
        BMX[vol][c][0] =
            beta0_dP[c] + beta1_dP[c] * g_fn(x1) + beta2_dP[c] * g_fn(x2);
        // Derivative of the gex form by ionic strength. Because g + g' = exp(-x), the phi form
        // below equals gex + IS * der, a useful check after any change to these lines.
        BMX[der][c][0] =
            (beta1[c] * gprime_fn(x1) + beta2[c] * gprime_fn(x2)) / IS;
        BMX[phi][c][0] =
            beta0[c] + beta1[c] * std::exp(-x1) + beta2[c] * std::exp(-x2);
        BMX[gam][c][0] = BMX[gex][c][0] + BMX[phi][c][0];
    }
}

// ===========================================================================
// Ternary (cation-chloride) parameters; c0 holds C = C-phi / (2 sqrt|zM zX|).

void Ternary_Interactions(int ref, double TK, double PMPa, double IS) {
    // Layered like Binary_Interactions: combination values first, then the overrides of the
    // source, then the CMX forms. The pressure derivatives c0_dP follow the same convention for C
    // as c0 and need the same divisor.
    const double T = TK;
    const double Pbar = 10.0 * PMPa;
    // Divisor from C-phi to C for the 2:1 salts CaCl2 and MgCl2, about 2.828; the 1:1 salts NaCl
    // and KCl use 2.
    const double two_sqrt2 = std::sqrt(2.0) * 2.0;
    double c0[4] = {0, 0, 0, 0}, c1[4] = {0, 0, 0, 0};
    double c0_dP[4] = {0, 0, 0, 0}, c1_dP[4] = {0, 0, 0, 0};
    const double alpha = 2.5;

    c0[Na] = kNaClCAt25C;
    c0_dP[Na] = kNaClCdPAt25C;
    // This constant is a C-phi derivative and becomes -6.887e-06 after the division, whereas the
    // two NaCl constants above are already in terms of C and are taken as they are.
    c0_dP[Mg] = kMgCl2CphidP / two_sqrt2;

    if (T > 227.0 && T < 680.0 && PMPa > 0.0) {
        const double(*k)[2] = T <= 338.15 ? kNaClCphiLow : kNaClCphiHigh;
        double f[kNaClRows];
        NaClRows(T, f);
        double s = 0.0, ds = 0.0;
        for (int i = 0; i < kNaClRows; ++i) {
            s += f[i] * (k[i][0] + k[i][1] * Pbar);
            ds += f[i] * k[i][1];
        }
        c0[Na] = s / 2.0;
        // Two conversions at once: 10 takes per bar to per MPa, and the half takes C-phi to C.
        c0_dP[Na] = 10.0 * ds / 2.0;
    }
    c0[K] = Poly(kKClCphi, 6, T) / 2.0;
    c0[Ca] = Poly(kCaCl2Cphi, 5, T) / two_sqrt2;
    c0[Mg] = Poly(kMgCl2Cphi, 3, T) / two_sqrt2;

    switch (ref) {
        case kArcher92:
            if (T > 225.0 && T < 650.0) {
                ArcherTerms a;
                Archer_Terms(T, PMPa, &a);
                // The Archer tables are used as C directly, with no divisor. This is the one
                // source that sets c1, so only its NaCl third-virial term depends on ionic
                // strength.
                c0[Na] = Sum(kArcherC0, a.c0, 14);
                c0_dP[Na] = Sum(kArcherC0, a.c0_dP, 14);
                c1[Na] = Sum(kArcherC1, a.c1, 5);
            }
            break;
        case kConceicao83:
            c0[Mg] = Quadratic(kConceicaoMgCl2Cphi, T) / two_sqrt2;
            break;
        case kHarvie84:
            // The Harvie values come in two conventions: NaCl and KCl from a table used as C,
            // CaCl2 and MgCl2 from one of C-phi that still needs the divisor.
            c0[Na] = kHarvieC[Na];
            c0[K] = kHarvieC[K];
            c0[Ca] = kHarvieCphi[Ca] / two_sqrt2;
            c0[Mg] = kHarvieCphi[Mg] / two_sqrt2;
            break;
        case kHolmesMesmer83:
            c0[K] = HolmesMesmer_Form(kHolmesMesmerKClCphi, T) / 2.0;
            break;
        case kHolmes97:
            if (T > 227.0 && T < 647.0) {
                HolmesTerms h;
                Holmes_Terms(T, &h);
                double v, dv;
                // Value and derivative are both in terms of C-phi, so both are divided before they
                // are stored.
                Holmes_Eval(kHolmesCaCl2Cphi, h, PMPa, &v, &dv);
                c0[Ca] = v / two_sqrt2;
                c0_dP[Ca] = dv / two_sqrt2;
                Holmes_Eval(kHolmesMgCl2Cphi, h, PMPa, &v, &dv);
                c0[Mg] = v / two_sqrt2;
                c0_dP[Mg] = dv / two_sqrt2;
            }
            break;
        case kKrumgalz96:
            // Used without a divisor, as derivatives of C itself; only CMX[vol] is affected.
            for (int c = 0; c < 4; ++c) c0_dP[c] = kKrumgalzCdP[c];
            break;
        case kMoller88:
            if (T > 227.0 && T < 680.0) {
                double f[7];
                Moller_Terms(T, 227.0, f);
                c0[Na] = Sum(kMollerNaClCphi, f, 7) / 2.0;
            }
            if (T > 263.0 && T < 680.0) {
                double f[7];
                Moller_Terms(T, 263.0, f);
                c0[Ca] = Sum(kMollerCaCl2Cphi, f, 7) / two_sqrt2;
            }
            break;
        case kPhutelaPitzer83:
            c0[Ca] = Quadratic(kPhutelaCaCl2Cphi, T) / two_sqrt2;
            break;
        case kSpencer90: {
            double f[6];
            Spencer_Terms(T, f);
            c0[Na] = Sum(kSpencerCphi[Na], f, 6) / 2.0;
            c0[K] = Sum(kSpencerCphi[K], f, 6) / 2.0;
            c0[Ca] = Sum(kSpencerCphi[Ca], f, 6) / two_sqrt2;
            c0[Mg] = Sum(kSpencerCphi[Mg], f, 6) / two_sqrt2;
            break;
        }
        default:
            break;
    }

    const double x = alpha * std::sqrt(IS);
    const double ex = std::exp(-x);
    const double x2 = x * x, x3 = x2 * x, x4 = x3 * x;
    // h tends to 1 as x goes to 0, but the expression itself is 0/0 there, so IS must be positive.
    // The numerator is a small difference of nearly equal numbers at low ionic strength and loses
    // digits.
    const double h = 4.0 * (6.0 - (6.0 + 6.0 * x + 3.0 * x2 + x3) * ex) / x4;
    // This is IS times dh/dIS, hence the division by IS in the der form. With it, phi equals 2 gex
    // + IS * der. Where c1 is 0, gex is c0, der is 0 and phi is 2 c0.
    const double hprime =
        -8.0 * (6.0 - (6.0 + 6.0 * x + 3.0 * x2 + x3 + x4 / 4.0) * ex) / x4;
    for (int c = 0; c < 4; ++c) {
        CMX[gex][c][0] = c0[c] + c1[c] * h;
        CMX[vol][c][0] = c0_dP[c] + c1_dP[c] * h;
        CMX[der][c][0] = c1[c] * hprime / IS;
        CMX[phi][c][0] = 2.0 * (c0[c] + c1[c] * ex);
        CMX[gam][c][0] = 3.0 * CMX[phi][c][0] * 0.5;
    }
}

// ===========================================================================
// Unsymmetrical mixing terms (Pitzer 1975), J(x) by the Chebyshev series of
// Harvie (1981).

double J_function(double x, double* dJ) {
    int col;
    double z, dz;
    // Each range has its own column of coefficients and its own mapping of x to z, the doubled
    // Chebyshev argument, which should lie in -2 to 2. Below 1, z runs from -2 to 2; above, it
    // falls from 2 at x = 1 to -2 at x = 1e10. dz is dz/dx, which is infinite at x = 0.
    if (x <= 1.0) {
        col = 0;
        z = 4.0 * std::pow(x, 0.2) - 2.0;
        dz = 0.8 * std::pow(x, -0.8);
    } else {
        col = 1;
        z = 4.444444444444445 * std::pow(x, -0.1) - 2.4444444444444446;
        dz = -(4.0 / 9.0) * std::pow(x, -1.1);
    }
    // The two extra zero elements, 21 and 22, start the downward recurrence at n = 20 without a
    // special case.
    double b[23] = {0}, d[23] = {0};
    for (int n = 20; n >= 0; --n) {
        b[n] = z * b[n + 1] - b[n + 2] + kJcheb[n][col];
        // The recurrence for b differentiated by z, which brings in b[n + 1]. That element is
        // ready because n runs downwards.
        d[n] = z * d[n + 1] + b[n + 1] - d[n + 2];
    }
    *dJ = 0.25 + (d[0] - d[2]) * dz * 0.5;
    // Half the difference b[0] - b[2] is the Chebyshev sum with its first coefficient halved. The
    // derivative above uses d in the same way, times dz by the chain rule.
    return 0.25 * x - 1.0 + (b[0] - b[2]) * 0.5;
}

// Adds to each constant theta the electrostatic part E-theta, which follows from charges, Af and
// ionic strength alone. TK matters only for the Spencer source. IS must be positive because it is
// divided by, also squared.
void Mixing_Terms(int ref, double TK, double IS, double Af) {
    const double T = TK;
    double Theta0[4][4] = {}, ThetaE[4][4] = {}, dThetaE[4][4] = {};
    double x[4][4] = {}, Jx[4][4] = {}, Jdx[4][4] = {};
    const int kinds[3] = {gex, phi, der};
    for (int k : kinds)
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) cPhi[k][i][j] = 0.0;

    for (int p = 0; p < kPairs; ++p)
        Theta0[kPair[p][0]][kPair[p][1]] = kThetaCombined[p];
    // Only the Na-Ca pair is replaced; the other five keep the combination values.
    if (ref == kMoller88) {
        Theta0[Na][Ca] = kMollerThetaNaCa;
    } else if (ref == kSpencer90) {
        for (int p = 0; p < kPairs; ++p)
            Theta0[kPair[p][0]][kPair[p][1]] = Spencer_Pair(kSpencerTheta[p], T);
    }
    // Harvie et al. (1984) carry the combination-set values.

    double z[4];
    for (int c = 0; c < 4; ++c) z[c] = Charge_Cation(c);
    const double sI = std::sqrt(IS);
    for (int c1 = 0; c1 < 4; ++c1) {
        for (int c2 = 0; c2 < 4; ++c2) {
            // The argument 6 zi zj A_phi sqrt(I) is needed for like pairs too, since E-theta
            // subtracts them. With Af = 0.39, IS = 1 and charges 1 and 2, x is 4.68 for the mixed
            // pair, 2.34 and 9.36 for the like ones.
            x[c1][c2] = z[c1] * 6.0 * z[c2] * Af * sI;
            // J_function needs x > 0, so a zero charge or zero Af gives no electrostatic
            // contribution instead of an infinite derivative.
            if (x[c1][c2] > 0.0) {
                Jx[c1][c2] = J_function(x[c1][c2], &Jdx[c1][c2]);
            } else {
                Jx[c1][c2] = 0.0;
                Jdx[c1][c2] = 0.0;
            }
        }
    }
    for (int p = 0; p < kPairs; ++p) {
        const int c1 = kPair[p][0], c2 = kPair[p][1];
        // For two cations of equal charge the three J values are the same and E-theta is exactly
        // 0. It therefore acts only between cations of different charge.
        ThetaE[c1][c2] = (z[c1] * z[c2] / (4.0 * IS)) *
                         (Jx[c1][c2] - (Jx[c1][c1] + Jx[c2][c2]) * 0.5);
        // Since x grows with the square root of IS, dx/dIS = x / (2 IS), which turns the prefactor
        // 4 IS into 8 IS squared. The last term comes from the 1/IS in E-theta itself, so ThetaE
        // must be computed first.
        dThetaE[c1][c2] =
            (z[c1] * z[c2] / (8.0 * IS * IS)) *
                (x[c1][c2] * Jdx[c1][c2] -
                 (x[c2][c2] * Jdx[c2][c2] + x[c1][c1] * Jdx[c1][c1]) * 0.5) -
            ThetaE[c1][c2] / IS;
        cPhi[gex][c1][c2] = Theta0[c1][c2] + ThetaE[c1][c2];
        // The osmotic form is the gex form plus IS times its derivative, as with BMX.
        cPhi[phi][c1][c2] = Theta0[c1][c2] + ThetaE[c1][c2] + IS * dThetaE[c1][c2];
        cPhi[der][c1][c2] = dThetaE[c1][c2];
    }
}

void Psi_Parameters(int ref, double TK) {
    const double T = TK;
    // Clears the whole chloride layer, then reloads the combination set, so that no override from
    // an earlier call with another source survives.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) cPsi[i][j][0] = 0.0;
    for (int p = 0; p < kPairs; ++p)
        cPsi[kPair[p][0]][kPair[p][1]][0] = kPsiCombined[p];
    if (ref == kMoller88) {
        cPsi[Na][Ca][0] = kMollerPsiNaCa;
    } else if (ref == kSpencer90) {
        for (int p = 0; p < kPairs; ++p)
            cPsi[kPair[p][0]][kPair[p][1]][0] = Spencer_Pair(kSpencerPsi[p], T);
    }
}

// ===========================================================================
// Standard volumes of the sources

namespace elecsol_detail {

// Standard volumes of CaCl2 and MgCl2 in cm3/mol, 227 < T < 647 K.
void Holmes97_Standard_Volumes(double TK, double PMPa, double* VCaCl2,
                               double* VMgCl2) {
    // T is not tested here: at 227 or 647 K a term divides by zero, and beyond them the result is
    // a meaningless extrapolation, so the caller must check the range.
    const double T = TK;
    // Pressure in units of 0.1 MPa, as in Holmes_Eval; the three coefficient rows are the
    // constant, linear and quadratic parts in p.
    const double p = PMPa / 0.1;
    const double f[6] = {1.0,     1.0 / T,           T,
                         T * T,   1.0 / (T - 227.0), 1.0 / (647.0 - T)};
    *VCaCl2 = 10.0 * (Sum(kHolmesVolCaCl2[0], f, 6) +
                      Sum(kHolmesVolCaCl2[1], f, 6) * p +
                      Sum(kHolmesVolCaCl2[2], f, 6) * p * p);
    *VMgCl2 = 10.0 * (Sum(kHolmesVolMgCl2[0], f, 6) +
                      Sum(kHolmesVolMgCl2[1], f, 6) * p +
                      Sum(kHolmesVolMgCl2[2], f, 6) * p * p);
}

// Volume in cm3 of Archer's reference solution, 6 mol NaCl in 1 kg of water.
double Archer92_Reference_Volume(double TK, double PMPa) {
    const double T = TK, P = PMPa;
    // This is (10 + P) to the power 1.5, about 31.62 at P = 0. It is not a number for P below -10
    // MPa.
    const double sP = std::sqrt(10.0 + P) * (10.0 + P);
    // The order must match kArcherVref. The divisors keep the terms moderate: T cubed is scaled as
    // (T / 300) cubed, which is 1 at 300 K.
    const double f[8] = {1.0,
                         T / 30000.0,
                         sP * T / 300.0,
                         T * T * T / 27000000.0,
                         P / 100.0,
                         P * T / 30000.0,
                         P * T * T / 9000000.0,
                         P * P * T / 3000000.0};
    return 6000.0 * Sum(kArcherVref, f, 8);
}

}  // namespace elecsol_detail
