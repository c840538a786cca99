// Shmonov & Shmulovich (1974) CO2 volume equation.
#include "eos/shmonov.h"

#include <cmath>

#include "globals/equation.h"
#include "globals/numdef.h"

namespace {

static const double a[5] = {17.771, -25.28856, 0.1479286, 27.40306, -0.0354434};
static const double b[2] = {-1233, -1447};  // bar

const double PLIMIT_BAR = 1447.0;  // lower limit of the fit

double FP(double PMPa, double* /*nix1*/, double* /*nix2*/, double TK, double Vcm) {
    return Volume_Shmonov(TK, PMPa) - Vcm;
}

}  // namespace

double Volume_Shmonov(double TK, double PMPa) {
    const double Pbar = 10.0 * PMPa;
    if (!(Pbar > PLIMIT_BAR && TK > 0)) return 0.0;
    return a[0] + a[2] * TK + a[1] * std::log10(Pbar + b[0]) +
           (a[3] + a[4] * TK) * std::log10(Pbar + b[1]);
}

double Pressure_Shmonov(double first, double TK, double Vcm) {
    if (!(TK > 0 && Vcm > 0)) return 0.0;
    const double P = RootSectant(FP, 0.9 * first, 2.0 * first, empty, empty, TK,
                                 Vcm, 1e-6, 3000);
    // Trial pressures that all stay below the limit see a constant residual;
    // the search then stops at a point that is no root.
    if (!(10.0 * P > PLIMIT_BAR)) return 0.0;
    return P;
}
