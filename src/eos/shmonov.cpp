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

double Search(double first, double TK, double Vcm) {
    return RootSectant(FP, 0.9 * first, 2.0 * first, empty, empty, TK, Vcm, 1e-6, 3000);
}

// A pressure above the limit whose volume reproduces Vcm to the search's accuracy,
// on a stretch where the volume falls with pressure (below 773.15 K the
// volume rises from minus infinity just above the limit).
bool Is_Root(double P, double TK, double Vcm) {
    if (!(10.0 * P > PLIMIT_BAR && P < 1e300)) return false;
    const double V = Volume_Shmonov(TK, P);
    if (!Reproduces_Volume(V - Vcm, Vcm, Volume_Match_Shmonov)) return false;
    return Volume_Shmonov(TK, P * (1 + 1e-6)) < V;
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
    // Trial pressures that all stay below the limit see a constant residual
    // and the search stops at a point that is no root; a start from the
    // Redlich & Kwong pressure is 0 at or below that equation's co-volume.
    if (first > 0) {
        const double P = Search(first, TK, Vcm);
        if (Is_Root(P, TK, Vcm)) return P;
    }
    const double P = Search(Restart_Pressure, TK, Vcm);
    return Is_Root(P, TK, Vcm) ? P : 0.0;
}
