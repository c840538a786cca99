// Redlich, O. & Kwong, J.N.S. (1949) On the thermodynamics of solutions V.
// An equation of state. Fugacities of gaseous solutions. Chem. Rev. 44,
// 233-244. Mixture rules: a = sum y_i y_j sqrt(a_i a_j), b = sum y_i b_i,
// without interaction parameters.
#include "eos/redlich.h"

#include <cmath>

#include "eos/cubic.h"
#include "eos/reid.h"
#include "globals/numdef.h"

namespace {

const double R = 8.31451;  // J/(mol K) = MPa cm3/(mol K)

double A[10];  // a_i, MPa cm6 K^0.5 / mol2
double B[10];  // b_i, cm3/mol

double Amix(double* xgas) {
    Reid_Constants();
    const double Omega = 1.0 / (9.0 * (std::pow(2.0, 1.0 / 3.0) - 1.0));
    for (int i = 0; i < 10; i++)
        A[i] = Omega * R * R * std::pow(Cubic_Gases[i]->Tcrit, 2.5) /
               Cubic_Gases[i]->Pcrit;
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
        B[i] = Omega * R * Cubic_Gases[i]->Tcrit / Cubic_Gases[i]->Pcrit;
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
    return Cubic_Volume(what, c3, c2, c1, c0, b);
}

void Fugacity_Redlich(int phase, double* xgas, double TK, double PMPa,
                      double Vcm) {
    double ygas[10];
    Copy_Composition(xgas, ygas);
    const double b = Bmix(ygas);
    if (!(b > 0) || !(Vcm > b) || !(PMPa > 0) || !(TK > 0)) {
        Write_Invalid(phase);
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
        Write_Fugacity(i, phase, std::exp(lnphi), ygas[i], PMPa);
    }
}
