// Sterner & Bodnar (1991) H2O-CO2 volume equation.
#include "eos/stern91.h"

#include "eos/haar84.h"
#include "eos/shmonov.h"
#include "globals/equation.h"
#include "globals/numdef.h"

namespace {

const double PLIMIT_BAR = 1447.0;  // lower limit of the fit

double FP(double PMPa, double* xgas, double* /*nix*/, double TK, double Vcm) {
    return Volume_Sterner91(xgas, TK, PMPa) - Vcm;
}

}  // namespace

double Volume_Sterner91(double* xgas, double TK, double PMPa) {
    const double Pbar = 10.0 * PMPa;
    if (!(Pbar > PLIMIT_BAR && TK > 0)) return 0.0;
    const double T = TK, P = PMPa;  // the excess polynomial takes MPa
    const double VCO2 = Volume_Shmonov(T, P);
    double VH2O = Volume_Haar84(20.0, T, P);             // liquid-like start
    if (!(VH2O > 0)) VH2O = Volume_Haar84(1000.0, T, P);  // vapour-like start

    const double a1 = -52.031784, a2 = 14.295593, a3 = -1.0078693, a4 = 0.13979014;
    const double b1 = -20.836507, b2 = 1.5725941, b3 = 99.951041, b4 = 21.634738,
                 b5 = -1.9050654;
    const double c1 = -1.7843788;
    const double wa = a1 + a2 * T / 100 + a3 * T * T / 1e4 + a4 * P * P / 1e4;
    const double wb = b1 * T / 100 + b2 * T * T / 1e4 + 100 * b3 / P + b4 * P / 100 +
                      b5 * P * P / 1e4;
    const double wc = c1 * T / 100;
    const double xH2O = xgas[0], xCO2 = xgas[1];
    const double Vex = xH2O * xCO2 * (wa + wb * xCO2 + wc * xCO2 * xCO2);
    return xCO2 * VCO2 + xH2O * VH2O + Vex;
}

double Pressure_Sterner91(double first, double* xgas, double TK, double Vcm) {
    if (!(TK > 0 && Vcm > 0)) return 0.0;
    const double P = RootSectant(FP, 0.9 * first, 1.1 * first, xgas, empty, TK,
                                 Vcm, 1e-12, 1000);
    // Trial pressures that all stay below the limit see a constant residual;
    // the search then stops at a point that is no root.
    if (!(10.0 * P > PLIMIT_BAR)) return 0.0;
    return P;
}
