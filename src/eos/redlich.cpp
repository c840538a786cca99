// Redlich, O. & Kwong, J.N.S. (1949) On the thermodynamics of solutions V.
// An equation of state. Fugacities of gaseous solutions. Chem. Rev. 44,
// 233-244. Mixture rules: a = sum y_i y_j sqrt(a_i a_j), b = sum y_i b_i,
// without interaction parameters.
#include "eos/redlich.h"

#include <cmath>

#include "eos/reid.h"
#include "globals/equation.h"
#include "globals/numdef.h"

namespace {

const double R = 8.31451;  // J/(mol K) = MPa cm3/(mol K)

Gas* const gases[10] = {&H2O, &CO2, &CH4, &N2, &C2H6,
                        &H2S, &NH3, &H2,  &O2, &CO};

double A[10];  // a_i, MPa cm6 K^0.5 / mol2
double B[10];  // b_i, cm3/mol

// Normalised copy of the caller's fractions; an exact zero sum leaves the
// copy as it is (all zero).
void Copy_Composition(const double* xgas, double* ygas) {
    double sum = 0.0;
    for (int i = 0; i < 10; i++) {
        ygas[i] = xgas[i];
        sum += xgas[i];
    }
    if (sum != 0.0)
        for (int i = 0; i < 10; i++) ygas[i] = xgas[i] / sum;
}

double Amix(double* xgas) {
    Reid_Constants();
    const double Omega = 1.0 / (9.0 * (std::pow(2.0, 1.0 / 3.0) - 1.0));
    for (int i = 0; i < 10; i++)
        A[i] = Omega * R * R * std::pow(gases[i]->Tcrit, 2.5) / gases[i]->Pcrit;
    double a = 0.0;
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++)
            a += xgas[i] * xgas[j] * std::sqrt(A[i] * A[j]);
    return a;
}

double Bmix(double* xgas) {
    Reid_Constants();
    const double Omega = (std::pow(2.0, 1.0 / 3.0) - 1.0) / 3.0;
    double b = 0.0;
    for (int i = 0; i < 10; i++) {
        B[i] = Omega * R * gases[i]->Tcrit / gases[i]->Pcrit;
        b += xgas[i] * B[i];
    }
    return b;
}

}  // namespace

double Pressure_Redlich(double* xgas, double TK, double Vcm) {
    double ygas[10];
    Copy_Composition(xgas, ygas);
    const double b = Bmix(ygas);
    if (!(Vcm > b) || !(TK > 0)) return 0.0;
    const double a = Amix(ygas);
    return R * TK / (Vcm - b) - a / (std::sqrt(TK) * Vcm * (Vcm + b));
}

double Volume_Redlich(int what, double* xgas, double TK, double PMPa) {
    double ygas[10];
    Copy_Composition(xgas, ygas);
    if (!(TK > 0) || !(PMPa > 0)) return 0.0;
    const double a = Amix(ygas);
    const double b = Bmix(ygas);
    const double sT = std::sqrt(TK);
    const double c3 = PMPa;
    const double c2 = -R * TK;
    const double c1 = a / sT - PMPa * b * b - R * TK * b;
    const double c0 = -a * b / sT;
    double re1, re2, re3, im1, im2, im3;
    Cubic_eq(c2 / c3, c1 / c3, c0 / c3, &re1, &re2, &re3, &im1, &im2, &im3);
    return RealChoice3(what, re1, re2, re3, im1, im2, im3);
}

void Fugacity_Redlich(int phase, double* xgas, double TK, double PMPa,
                      double Vcm) {
    double ygas[10];
    Copy_Composition(xgas, ygas);
    const double b = Bmix(ygas);
    if (!(b > 0) || !(Vcm > b) || !(PMPa > 0) || !(TK > 0)) {
        for (int i = 0; i < 10; i++) {
            Gas_Coefficients(i, phase, 1.0);
            Gas_Fugacities(i, phase, 0.0);
        }
        return;
    }
    const double a = Amix(ygas);
    const double V = Vcm;
    const double Z = PMPa * V / (R * TK);
    const double RTsT = R * TK * std::sqrt(TK);
    for (int i = 0; i < 10; i++) {
        const double dBdn = B[i];
        double dAdn = 0.0;
        for (int j = 0; j < 10; j++) dAdn += 2.0 * ygas[j] * std::sqrt(A[j] * A[i]);
        const double lnphi = std::log(V / (V - b)) + dBdn / (V - b) -
                             dAdn * std::log((V + b) / V) / (RTsT * b) +
                             a * dBdn * (std::log((V + b) / V) - b / (V + b)) /
                                 (RTsT * b * b) -
                             std::log(Z);
        // No bound on ln(phi) in this model.
        const double phi = std::exp(lnphi);
        Gas_Coefficients(i, phase, phi);
        Gas_Fugacities(i, phase, phi * ygas[i] * PMPa);
    }
}
