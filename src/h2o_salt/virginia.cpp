// Cubic freezing-point fits: H2O-NaCl after Bodnar (1993) and H2O-NaCl-KCl
// after Hall, Sterner & Bodnar (1988). Both are inverted through the closed
// cubic solver, taking the largest real root.
#include "h2o_salt/virginia.h"

#include "globals/equation.h"
#include "globals/numdef.h"
#include "h2o_salt/molality.h"

namespace {

// theta = c S + e S^3 (K) for a total salinity S in mass%, X the NaCl share.
double Hall_c(double X) { return 0.4597 + 0.144 * X; }

double Hall_e(double X) {
    return 0.0002227 + 0.0001999 * X + 4.633e-05 * X * X +
           0.0001123 * X * X * X;
}

}  // namespace

double Molality_Bodnar93(double TK) {
    if (!(TK < 273.15)) return 0.0;
    const double theta = 273.15 - TK;
    const double W = 1.78 * theta - 0.0442 * theta * theta +
                     0.000557 * theta * theta * theta;
    return Molality_From_Weight(W, NaCl.Mole_Weight);
}

double FPD_Bodnar93(double Wt) {
    if (!(Wt > 0)) return 273.15;
    // 0.000557 theta^3 - 0.0442 theta^2 + 1.78 theta - W = 0, made monic.
    const double p = -0.0442 / 0.000557;
    const double q = 1.78 / 0.000557;
    const double r = -Wt / 0.000557;
    double re1, re2, re3, im1, im2, im3;
    Cubic_eq(p, q, r, &re1, &re2, &re3, &im1, &im2, &im3);
    // The fit has a single real root for every W; at W near 26.4663 mass% the
    // reduced cubic loses its constant term and the solver's exact form of
    // y (y^2 + a) = 0 still returns that root.
    const double theta = RealChoice3(2, re1, re2, re3, im1, im2, im3);
    return 273.15 - theta;
}

double FPD_Hall87(double Wt_NaCl, double Wt_KCl) {
    const double S = Wt_NaCl + Wt_KCl;
    if (!(S > 0)) return 273.15;
    const double X = Wt_NaCl / S;
    return 273.15 - (Hall_c(X) * S + Hall_e(X) * S * S * S);
}

double Weight_Hall87(double TK, double Wt_ratio) {
    const double X = Wt_ratio;
    double S = 0.0;
    if (TK > 0 && X >= 0 && X <= 1) {
        const double theta = 273.15 - TK;
        const double c = Hall_c(X);
        const double e = Hall_e(X);
        double re1, re2, re3, im1, im2, im3;
        // At theta = 0 the constant term vanishes; the solver then gives the
        // one real root S = 0.
        Cubic_eq(0.0, c / e, -theta / e, &re1, &re2, &re3, &im1, &im2, &im3);
        S = RealChoice3(2, re1, re2, re3, im1, im2, im3);
    }
    NaCl.Weight = S * X;
    KCl.Weight = (1 - X) * S;
    return S;
}

double Molality_Hall87(double TK, double Wt_ratio) {
    const double X = Wt_ratio;
    const double W = Weight_Hall87(TK, X);
    NaCl.Weight = W * X;
    KCl.Weight = (1 - X) * W;
    if (!(W > 0 && W < 100)) {
        // No solution: never report the molalities of an earlier call.
        NaCl.Molality = 0.0;
        KCl.Molality = 0.0;
        return 0.0;
    }
    NaCl.Molality = Molality_From_Weight(NaCl.Weight, NaCl.Mole_Weight);
    KCl.Molality = Molality_From_Weight(KCl.Weight, KCl.Mole_Weight);
    return NaCl.Molality + KCl.Molality;
}
