// Sterner & Bodnar (1991) H2O-CO2 volume equation.
#include "eos/stern91.h"

#include <cmath>

#include "eos/haar84.h"
#include "eos/shmonov.h"
#include "globals/equation.h"
#include "globals/numdef.h"

namespace {

const double PLIMIT_BAR = 1447.0;  // lower limit of the fit

double FP(double PMPa, double* xgas, double* /*nix*/, double TK, double Vcm) {
    return Volume_Sterner91(xgas, TK, PMPa) - Vcm;
}

// A pressure above the limit whose volume reproduces Vcm, on a stretch where
// the volume falls with pressure.
bool Is_Root(double P, double* xgas, double TK, double Vcm) {
    if (!(10.0 * P > PLIMIT_BAR && P < 1e300)) return false;
    const double V = Volume_Sterner91(xgas, TK, P);
    if (!Reproduces_Volume(V - Vcm, Vcm)) return false;
    return Volume_Sterner91(xgas, TK, P * (1 + 1e-6)) < V;
}

// The root on the falling stretch of V(P), bracketed from Restart_Pressure: upward
// by doubling when the volume there is still above Vcm, else down toward the
// limit by halving the distance, which ends when the volume stops rising
// (below 773.15 K the CO2 volume turns down to minus infinity just above the
// limit) or 0.1 % above the limit; then an Illinois search on ln P. 0 when
// no root is bracketed.
double Bracket_Search(double* xgas, double TK, double Vcm) {
    const double Plim = 0.1 * PLIMIT_BAR;
    double a = Restart_Pressure, fa = FP(a, xgas, empty, TK, Vcm);  // fa > 0 below the root
    double b = a, fb = fa;
    if (fa > 0) {
        for (int k = 0; !(fb < 0); ++k) {
            if (k == 40) return 0.0;
            b *= 2.0;
            fb = FP(b, xgas, empty, TK, Vcm);
        }
    } else {
        const double Pnear = Plim * (1 + 1e-3);
        for (int k = 0; !(fa > 0); ++k) {
            if (k == 12) return 0.0;
            b = a;
            fb = fa;
            a = (k == 11) ? Pnear : Plim + 0.5 * (a - Plim);
            fa = FP(a, xgas, empty, TK, Vcm);
            if (!(fa > fb)) return 0.0;
        }
    }
    auto f = [&](double P) { return FP(P, xgas, empty, TK, Vcm); };
    auto to_x = [](double P) { return std::log(P); };
    auto from_x = [](double x) { return std::exp(x); };
    const Illinois_Result r = Illinois_Newest(f, to_x, from_x, a, fa, b, fb, {});
    return std::exp(r.Best().x);
}

}  // namespace

double Volume_Sterner91(double* xgas, double TK, double PMPa) {
    const double Pbar = 10.0 * PMPa;
    if (!(Pbar > PLIMIT_BAR && TK > 0)) return 0.0;
    const double T = TK, P = PMPa;  // the excess polynomial takes MPa
    const double xH2O = xgas[0], xCO2 = xgas[1];
    // A component that is absent adds nothing, and its volume is not
    // searched (the water search is the costly one at pressures beyond its
    // range, where it gives none).
    const double VCO2 = (xCO2 != 0.0) ? Volume_Shmonov(T, P) : 0.0;
    double VH2O = 0.0;
    if (xH2O != 0.0) {
        VH2O = Volume_Haar84(20.0, T, P);                     // liquid-like start
        if (!(VH2O > 0)) VH2O = Volume_Haar84(1000.0, T, P);  // vapour-like start
    }

    const double a1 = -52.031784, a2 = 14.295593, a3 = -1.0078693, a4 = 0.13979014;
    const double b1 = -20.836507, b2 = 1.5725941, b3 = 99.951041, b4 = 21.634738,
                 b5 = -1.9050654;
    const double c1 = -1.7843788;
    const double wa = a1 + a2 * T / 100 + a3 * T * T / 1e4 + a4 * P * P / 1e4;
    const double wb = b1 * T / 100 + b2 * T * T / 1e4 + 100 * b3 / P + b4 * P / 100 +
                      b5 * P * P / 1e4;
    const double wc = c1 * T / 100;
    const double Vex = xH2O * xCO2 * (wa + wb * xCO2 + wc * xCO2 * xCO2);
    return xCO2 * VCO2 + xH2O * VH2O + Vex;
}

double Pressure_Sterner91(double first, double* xgas, double TK, double Vcm) {
    if (!(TK > 0 && Vcm > 0)) return 0.0;
    // Without CO2 the volume is x(H2O) times the water volume, which is
    // above 10 cm3/mol wherever the water equation has one: a volume that
    // no root reproduces (to the Volume_Match of Is_Root) has no pressure.
    if (xgas[1] == 0.0 && Vcm * (1 + 1e-6) < 10.0 * xgas[0]) return 0.0;
    // Without CO2 the volume also falls with the pressure all the way from
    // the fit's lower limit: a volume above the one at the limit would need
    // a pressure below it.
    if (xgas[1] == 0.0) {
        const double Vlimit = Volume_Sterner91(xgas, TK, 0.1 * PLIMIT_BAR * (1 + 1e-9));
        if (Vlimit > 0 && Vcm > Vlimit * (1 + 1e-6)) return 0.0;
    }
    // Trial pressures that all stay below the limit see a constant residual
    // and the search stops at a point that is no root; a start from the
    // Redlich & Kwong pressure is 0 at or below that equation's co-volume.
    // A secant search from a fair start settles within a few tens of steps;
    // one that has not by 40 is left to the bracketing search.
    if (first > 0) {
        const double P = RootSectant(FP, 0.9 * first, 1.1 * first, xgas, empty, TK, Vcm,
                                     1e-12, 40);
        if (Is_Root(P, xgas, TK, Vcm)) return P;
    }
    const double P = Bracket_Search(xgas, TK, Vcm);
    return Is_Root(P, xgas, TK, Vcm) ? P : 0.0;
}
