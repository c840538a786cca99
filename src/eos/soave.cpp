// Soave, G. (1972) Equilibrium constants from a modified Redlich-Kwong
// equation of state. Chem. Eng. Sci. 27, 1197-1203. Critical constants and
// acentric factors from the Reid table.
#include "eos/soave.h"

#include <cmath>

#include "eos/cubic.h"
#include "eos/reid.h"
#include "globals/numdef.h"

namespace {

// Evaluates a cubic equation of state for a ten-gas mixture, giving pressure, a chosen volume root
// or fugacities. Each entry point works on the copy made by Copy_Composition, then gets the
// mixture's a and b from Amix and Bmix. Those two also leave the per-gas values in the file-level
// A and B, which the fugacity loop reads, so both must run before it.
const double R = 8.31451;  // MPa cm3/(mol K)

// Binary interaction parameters, component order.
static const double Kij[10][10] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0.1, -0.035, 0, 0, 0, 0, 0, 0},
    {0, 0.1, 0, 0.03, 0, 0, 0, 0, 0, 0},
    {0, -0.035, 0.03, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Overwritten by each Amix call, so the entries belong to the last temperature evaluated.
double A[10][10];  // a_ij, MPa cm6 / mol2
double B[10];      // b_i, cm3/mol

double Amix(double* xgas, double TK) {
    Reid_Constants();
    // The Redlich-Kwong value, written with the 9 multiplied out.
    const double Omega = 1.0 / (9.0 * std::pow(2.0, 1.0 / 3.0) - 9.0);
    for (int i = 0; i < 10; i++) {
        const double Tc = Cubic_Gases[i]->Tcrit, Pc = Cubic_Gases[i]->Pcrit;
        const double w = Cubic_Gases[i]->Acentric;
        const double ac = Omega * R * R * Tc * Tc / Pc;
        const double m = 0.48 + 1.574 * w - 0.176 * w * w;
        // At TK = Tc the root term vanishes and alpha is 1, leaving a_ii = ac. For CO2, w = 0.225
        // gives m = 0.82524.
        const double alpha = 1.0 + m * (1.0 - std::sqrt(TK / Tc));
        // Squaring keeps a_ii non-negative even when alpha drops below zero far above Tc, so the
        // square roots below stay real. The whole diagonal must be filled before the pair loop
        // starts.
        A[i][i] = alpha * alpha * ac;
    }
    double a = 0.0;
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++) {
            // CO2 with CH4 has Kij = 0.1, so their geometric mean is scaled by 0.9.
            if (i != j) A[i][j] = std::sqrt(A[i][i] * A[j][j]) * (1.0 - Kij[i][j]);
            a += xgas[i] * xgas[j] * A[i][j];
        }
    return a;
}

double Bmix(double* xgas) {
    Reid_Constants();
    const double Omega = (std::pow(2.0, 1.0 / 3.0) - 1.0) / 3.0;
    double b = 0.0;
    for (int i = 0; i < 10; i++) {
        B[i] = Omega * R * Cubic_Gases[i]->Tcrit / Cubic_Gases[i]->Pcrit;
        b += xgas[i] * B[i];
    }
    return b;
}

}  // namespace

double Pressure_Soave(double* xgas, double TK, double Vcm) {
    double ygas[10];
    Copy_Composition(xgas, ygas);
    const double b = Bmix(ygas);
    // The negated comparisons also reject NaN. TK is checked before Amix takes its square root.
    if (!(Vcm > b) || !(TK > 0)) return 0.0;
    const double a = Amix(ygas, TK);
    return R * TK / (Vcm - b) - a / ((Vcm + b) * Vcm);
}

double Volume_Soave(int what, double* xgas, double TK, double PMPa) {
    double ygas[10];
    Copy_Composition(xgas, ygas);
    if (!(TK > 0) || !(PMPa > 0)) return 0.0;
    const double a = Amix(ygas, TK);
    const double b = Bmix(ygas);
    const double c3 = PMPa;
    const double c2 = -R * TK;
    // The coefficients come from multiplying the pressure equation by V (V - b) (V + b) and
    // collecting powers of V.
    const double c1 = a - PMPa * b * b - R * TK * b;
    const double c0 = -a * b;
    return Cubic_Volume(what, c3, c2, c1, c0, b);
}

void Fugacity_Soave(int phase, double* xgas, double TK, double PMPa,
                    double Vcm) {
    double ygas[10];
    Copy_Composition(xgas, ygas);
    const double b = Bmix(ygas);
    if (!(b > 0) || !(Vcm > b) || !(PMPa > 0) || !(TK > 0)) {
        Write_Invalid(phase);
        return;
    }
    const double a = Amix(ygas, TK);
    const double V = Vcm;
    const double Z = PMPa * V / (R * TK);
    const double RT = R * TK;
    for (int i = 0; i < 10; i++) {
        const double bi = B[i];
        double dAdn = 0.0;
        // Derivative of the quadratic mixing sum by the amount of gas i; the factor 2 relies on A,
        // and so Kij, being symmetric.
        for (int j = 0; j < 10; j++) dAdn += 2.0 * ygas[j] * A[j][i];
        const double lnphi =
            std::log(V / (V - b)) + bi / (V - b) +
            (dAdn / (RT * b)) * std::log(V / (V + b)) -
            (a * bi / RT) * (std::log(V / (V + b)) / (b * b) + 1.0 / (b * (V + b))) -
            std::log(Z);
        Write_Fugacity(i, phase, Bounded_Coefficient(lnphi), ygas[i], PMPa);
    }
}
