// Dubois & Marignac (1997): freezing-point surface of H2O-NaCl-MgCl2 in the
// molalities of the two salts, inverted by a secant search in the total mass%.
#include "h2o_salt/dubois.h"

#include "globals/equation.h"
#include "globals/numdef.h"
#include "h2o_salt/molality.h"

namespace {

// Model ice-melting temperature at the trial total mass% Wt minus the target
// TK; ratio is the NaCl share. Stores the trial split into the records.
double FX(double Wt, double* nix1, double* nix2, double TK, double ratio) {
    (void)nix1;
    (void)nix2;
    NaCl.Weight = Wt * ratio;
    const double mN = Molality_From_Weight(NaCl.Weight, NaCl.Mole_Weight);
    MgCl2.Weight = (1 - ratio) * Wt;
    const double mM = Molality_From_Weight(MgCl2.Weight, MgCl2.Mole_Weight);
    return FPD_Dubois(mN, mM) - TK;
}

}  // namespace

double FPD_Dubois(double mNaCl, double mMgCl2) {
    const double mN = mNaCl;
    const double mM = mMgCl2;
    return 273.15 - 3.1203 * mN - 0.1813 * mN * mN - 2.8438 * mM -
           3.2935 * mM * mM - 2.843 * mN * mM + 0.0396 * mN * mN * mM * mM +
           0.1581 * mN * mN * mM + 0.4518 * mN * mM * mM;
}

double Weight_Dubois(double TK, double Wt_ratio) {
    double W = 0.0;
    if (TK > 0) {
        // Start at 1.05 and 0.95 times a first guess of 1 mass%.
        W = RootSectant(FX, 1.05, 0.95, empty, empty, TK, Wt_ratio, 1e-12, 100);
    }
    if (W < 0) W = 0.0;
    if (W > 100) W = 100.0;
    return W;
}

double Molality_Dubois(double TK, double Wt_ratio) {
    const double X = Wt_ratio;
    const double W = Weight_Dubois(TK, X);
    NaCl.Weight = W * X;
    MgCl2.Weight = (1 - X) * W;
    if (!(W > 0 && W < 100)) {
        // No solution: never report the molalities of an earlier call.
        NaCl.Molality = 0.0;
        MgCl2.Molality = 0.0;
        return 0.0;
    }
    NaCl.Molality = Molality_From_Weight(NaCl.Weight, NaCl.Mole_Weight);
    MgCl2.Molality = Molality_From_Weight(MgCl2.Weight, MgCl2.Mole_Weight);
    return NaCl.Molality + MgCl2.Molality;
}
