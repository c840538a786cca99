// Oakes, Bodnar & Simonson (1990): the ice liquidus of H2O-NaCl-CaCl2 as a
// polynomial in the temperature and the NaCl share of the salt, inverted by a
// secant search with a bisection fallback.
#include "h2o_salt/oakes.h"

#include <cmath>

#include "globals/equation.h"
#include "globals/numdef.h"
#include "h2o_salt/molality.h"

namespace {

// Powers 0..6 of Tf = (T - 273.15) / 10.
static const double a[7] = {0.000793,    -23.60559803, -14.28248382, -6.28485097,
                            -1.63493939, -0.22344814,  -0.0123308};
static const double b[5] = {0.0, 5.93722121, 8.52707977, 3.58341351, 0.50474224};
static const double c[7] = {0.0, 0.0, 1.46447853, 1.42997903, 0.0, -0.34061248,
                            -0.08075286};

// Lowest temperature of the ice field, the eutectic of the system (about
// -52 C); the fallback search for the ice-melting temperature stops there.
const double Lowest_TK = 221.15;
// Step of the downward scan that brackets the highest root below 273.15 K.
const double Scan_Step = 0.1;

// Model mass% at the trial temperature minus the given total.
double FT_Oakes90(double temp, double* nix1, double* nix2, double Wt_NaCl,
                  double Wt_CaCl2) {
    (void)nix1;
    (void)nix2;
    const double wt = Wt_NaCl + Wt_CaCl2;
    if (!(wt > 0)) return 0.0;
    return Weight_Oakes90(temp, Wt_NaCl / wt) - wt;
}

// The fit is 0 from 273.15 K up, so a secant step that lands there sees a flat
// residual and may wander off. Scan down from 273.15 K for the first sign
// change, then bisect it; 0 when there is none above Lowest_TK.
double Bisect_Oakes90(double Wt_NaCl, double Wt_CaCl2) {
    double hi = 273.15;  // residual -wt < 0: the fit is 0 here
    double lo = hi;
    double flo = FT_Oakes90(hi, empty, empty, Wt_NaCl, Wt_CaCl2);
    while (flo < 0) {
        if (lo - Scan_Step < Lowest_TK) return 0.0;
        hi = lo;
        lo = hi - Scan_Step;
        flo = FT_Oakes90(lo, empty, empty, Wt_NaCl, Wt_CaCl2);
    }
    if (flo != 0) {
        for (int k = 0; k < 200; ++k) {
            const double mid = 0.5 * (lo + hi);
            if (!(mid > lo && mid < hi)) break;  // interval down to rounding
            const double fmid = FT_Oakes90(mid, empty, empty, Wt_NaCl, Wt_CaCl2);
            if (fmid == 0) {
                lo = mid;
                break;
            }
            if (fmid > 0) {
                lo = mid;
            } else {
                hi = mid;
            }
            if (hi - lo < 1e-12 * lo) break;
        }
    }
    // Leave the records with the split at the result.
    FT_Oakes90(lo, empty, empty, Wt_NaCl, Wt_CaCl2);
    return lo;
}

}  // namespace

double Weight_Oakes90(double TK, double Wt_ratio) {
    const double X = Wt_ratio;
    double W = 0.0;
    if (TK < 273.15) {
        const double Tf = (TK - 273.15) * 0.1;
        double pw[7];
        pw[0] = 1.0;
        for (int i = 1; i < 7; ++i) pw[i] = pw[i - 1] * Tf;
        double sa = 0.0, sb = 0.0, sc = 0.0;
        for (int i = 0; i <= 6; ++i) sa += a[i] * pw[i];
        for (int i = 1; i <= 4; ++i) sb += b[i] * pw[i];
        for (int i = 2; i <= 6; ++i) sc += c[i] * pw[i];
        W = sa + X * sb + X * X * sc;
    }
    NaCl.Weight = X * W;
    CaCl2.Weight = W - NaCl.Weight;
    return W;
}

double Molality_Oakes90(double TK, double Wt_ratio) {
    const double X = Wt_ratio;
    const double W = Weight_Oakes90(TK, X);
    NaCl.Weight = W * X;
    CaCl2.Weight = (1 - X) * W;
    if (!(W > 0 && W < 100)) {
        // No solution: never report the molalities of an earlier call.
        NaCl.Molality = 0.0;
        CaCl2.Molality = 0.0;
        return 0.0;
    }
    NaCl.Molality = Molality_From_Weight(NaCl.Weight, NaCl.Mole_Weight);
    CaCl2.Molality = Molality_From_Weight(CaCl2.Weight, CaCl2.Mole_Weight);
    return NaCl.Molality + CaCl2.Molality;
}

double FPD_Oakes90(double Wt_NaCl, double Wt_CaCl2) {
    const double wt = Wt_NaCl + Wt_CaCl2;
    if (!(wt > 0)) return 273.15;
    // First guess 263.15 K, plus and minus 1 K.
    const double T = RootSectant(FT_Oakes90, 264.15, 262.15, empty, empty,
                                 Wt_NaCl, Wt_CaCl2, 1e-12, 100);
    if (T > 0 && T < 273.15) {
        // Accept a true root only; the evaluation also leaves the split at T.
        const double f = FT_Oakes90(T, empty, empty, Wt_NaCl, Wt_CaCl2);
        if (std::fabs(f) <= 1e-6 * wt) return T;
    }
    return Bisect_Oakes90(Wt_NaCl, Wt_CaCl2);
}
