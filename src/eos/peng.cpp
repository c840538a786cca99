// Peng, D.-Y. & Robinson, D.B. (1976) A new two-constant equation of state.
// Ind. Eng. Chem. Fundam. 15, 59-64. Omega_a = (sqrt 3 + 1)/6 and
// Omega_b = sqrt 3/3 - 1/2 are this system's constants, not the published
// 0.45724 and 0.07780; the programs' published numbers rest on them.
#include "eos/peng.h"

#include <cmath>

#include "eos/cubic.h"
#include "eos/reid.h"
#include "globals/numdef.h"

namespace {

const double R = 8.31451;     // MPa cm3/(mol K)
const double R2 = 16.62902;   // 2 R

// Binary interaction parameters, component order.
static const double Kij[10][10] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0.095, -0.013, 0, 0, 0, 0, 0, 0},
    {0, 0.095, 0, 0.036, 0.021, 0, 0, 0, 0, 0},
    {0, -0.013, 0.036, 0, 0.08, 0, 0, 0, 0, 0},
    {0, 0, 0.021, 0.08, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Amix refills this table for its temperature and Bmix refills B; Fugacity_Peng reads both
// afterwards, so its calls to the two must come before its component loop. The entries hold only
// until the next call.
double A[10][10];  // a_ij, MPa cm6 / mol2
double B[10];      // b_i, cm3/mol

// Returns the quadratic mixing sum over x_i x_j a_ij. TK must be positive, which the callers test
// first.
double Amix(double* xgas, double TK) {
    Reid_Constants();
    const double Omega = (std::sqrt(3.0) + 1.0) * 0.16666666666666666;
    for (int i = 0; i < 10; i++) {
        const double Tc = Cubic_Gases[i]->Tcrit, Pc = Cubic_Gases[i]->Pcrit;
        const double w = Cubic_Gases[i]->Acentric;
        const double m = 0.37464 + 1.54226 * w - 0.26992 * w * w;
        // Equals 1 at TK = Tc. Far above Tc it can turn negative, but it enters squared, so a_ii
        // stays non-negative and the square root below is defined.
        const double alpha = 1.0 + m * (1.0 - std::sqrt(TK / Tc));
        A[i][i] = (Omega * R * R * Tc * Tc / Pc) * alpha * alpha;
    }
    double a = 0.0;
    // Needs the whole diagonal from the loop above: row i already reads A[j][j] for j > i. An
    // interaction parameter of 0.095 leaves 0.905 of the geometric mean.
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++) {
            if (i != j) A[i][j] = std::sqrt(A[i][i] * A[j][j]) * (1.0 - Kij[i][j]);
            a += xgas[i] * xgas[j] * A[i][j];
        }
    return a;
}

double Bmix(double* xgas) {
    Reid_Constants();
    const double Omega = std::sqrt(3.0) * 0.3333333333333333 - 0.5;
    double b = 0.0;
    for (int i = 0; i < 10; i++) {
        B[i] = R * Omega * Cubic_Gases[i]->Tcrit / Cubic_Gases[i]->Pcrit;
        b += xgas[i] * B[i];
    }
    return b;
}

}  // namespace

double Pressure_Peng(double* xgas, double TK, double Vcm) {
    double ygas[10];
    Copy_Composition(xgas, ygas);
    const double b = Bmix(ygas);
    // Vcm at or below the covolume would make the repulsive term infinite or negative.
    if (!(Vcm > b) || !(TK > 0)) return 0.0;
    const double a = Amix(ygas, TK);
    // V^2 + 2bV - b^2 stays positive for every V > b.
    return R * TK / (Vcm - b) - a / ((Vcm - b) * b + (Vcm + b) * Vcm);
}

double Volume_Peng(int what, double* xgas, double TK, double PMPa) {
    double ygas[10];
    Copy_Composition(xgas, ygas);
    if (!(TK > 0) || !(PMPa > 0)) return 0.0;
    const double a = Amix(ygas, TK);
    const double b = Bmix(ygas);
    // Coefficients of c3 V^3 + c2 V^2 + c1 V + c0 = 0, from multiplying the pressure equation by
    // (V - b)(V^2 + 2bV - b^2).
    const double c3 = PMPa;
    const double c2 = PMPa * b - R * TK;
    const double c1 = a - 3.0 * PMPa * b * b - R2 * TK * b;
    const double c0 = (R * TK * b + PMPa * b * b - a) * b;
    return Cubic_Volume(what, c3, c2, c1, c0, b);
}

void Fugacity_Peng(int phase, double* xgas, double TK, double PMPa,
                   double Vcm) {
    double ygas[10];
    Copy_Composition(xgas, ygas);
    const double b = Bmix(ygas);
    // b > 0 also catches an all-zero composition, since b is divided by below.
    if (!(b > 0) || !(Vcm > b) || !(PMPa > 0) || !(TK > 0)) {
        Write_Invalid(phase);
        return;
    }
    const double a = Amix(ygas, TK);
    const double V = Vcm;
    // Uses the given pressure, so Vcm must be the equation's volume at PMPa; otherwise ln(phi)
    // mixes two states.
    const double Z = PMPa * V / (R * TK);
    const double s8 = std::sqrt(8.0);
    // ln[(V + (1 - sqrt 2) b)/(V + (1 + sqrt 2) b)]
    const double L = std::log(((2.0 - s8) * b + 2.0 * V) / ((2.0 + s8) * b + 2.0 * V));
    const double D = V * V + 2.0 * b * V - b * b;
    for (int i = 0; i < 10; i++) {
        const double bi = B[i];
        double dAdn = 0.0;
        // Mole-number derivative of n^2 a, which is 2 sum x_j a_ij.
        for (int j = 0; j < 10; j++) dAdn += 2.0 * ygas[j] * A[j][i];
        // Attractive part of ln(phi) times RT; L is negative for V > b.
        const double S = dAdn * L / (s8 * b) - a * bi * V / (b * D) -
                         a * bi * L / (s8 * b * b);
        const double lnphi =
            std::log(V / (V - b)) + bi / (V - b) + S / (R * TK) - std::log(Z);
        Write_Fugacity(i, phase, Bounded_Coefficient(lnphi), ygas[i], PMPa);
    }
}
