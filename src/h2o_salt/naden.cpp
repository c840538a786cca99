// Naden (1996): polynomial fits of the ice field and two further phase fields
// of H2O-NaCl-CaCl2 in the temperature and the NaCl share of the salt.
#include "h2o_salt/naden.h"

#include "globals/equation.h"
#include "globals/numdef.h"
#include "h2o_salt/molality.h"

namespace {

// Model mass% at the trial temperature minus the given total; f[0] carries
// the phase field.
double FT_Naden(double temp, double* nix1, double* f, double Wt_NaCl,
                double Wt_CaCl2) {
    (void)nix1;
    const double wt = Wt_NaCl + Wt_CaCl2;
    // Keeps the share below from dividing by zero; a NaN total also ends here.
    if (!(wt > 0)) return 0.0;
    // The solver passes only doubles to its callback, so the field number travels as one; 1, 2 and
    // 3 convert back exactly.
    const int field = static_cast<int>(f[0]);
    const double ratio = Wt_NaCl / wt;
    return Weight_Naden(field, temp, ratio) - wt;
}

}  // namespace

double Weight_Naden(int field, double TK, double Wt_ratio) {
    // Hundreds of degrees C: 263.15 K gives u = -0.1, and field 1 with R = 0 then yields about
    // 14.17 mass%.
    const double u = (TK - 273.15) * 0.01;
    const double R = Wt_ratio;
    double W;
    switch (field) {
        case 1:  // ice
            W = 0.46685 - 205.08125 * u - 1.138304 * R - 899.7493 * u * u +
                0.269882 * R * R + 68.878422 * R * u * u -
                2546.8641 * u * u * u - 3731.9837 * u * u * u * u -
                2147.8861 * u * u * u * u * u + 137.774293 * R * u * u * u * u * u;
            break;
        case 2:
            W = 38.666842 + 8.967907 * u - 62.595465 * R + 118.886866 * R * R -
                68.657555 * R * R * R + 4.59532 * u * R;
            break;
        case 3:
            W = 38.35109 + 8.252421 * u - 65.222188 * R + 1.8086 * u * u +
                121.296429 * R * R + 6.097604 * R * R * u -
                68.266584 * R * R * R - 16.692281 * u * R;
            break;
        default:
            W = 0.0;
            break;
    }
    // Runs for an unknown field too, so both weights become 0 instead of keeping an earlier split.
    NaCl.Weight = W * R;
    CaCl2.Weight = (1 - R) * W;
    return W;
}

double Molality_Naden(int field, double TK, double Wt_ratio) {
    // The total is dropped because the split is read back from the records. Each salt is converted
    // as if alone: with 10 mass% of each, both take 90 as water, not 80.
    Weight_Naden(field, TK, Wt_ratio);
    NaCl.Molality = Molality_From_Weight(NaCl.Weight, NaCl.Mole_Weight);
    CaCl2.Molality = Molality_From_Weight(CaCl2.Weight, CaCl2.Mole_Weight);
    return NaCl.Molality + CaCl2.Molality;
}

double FPD_Naden(int field, double Wt_NaCl, double Wt_CaCl2) {
    double f[10] = {static_cast<double>(field)};
    // Centre of the two starting guesses, which lie 1 K to either side: field 2 starts from 264.15
    // and 262.15 K.
    double T0 = 273.15;
    if (field == 2) T0 = 263.15;
    if (field == 3) T0 = 373.15;
    if (!(Wt_NaCl + Wt_CaCl2 > 0)) return 0.0;
    return RootSectant(FT_Naden, T0 + 1, T0 - 1, empty, f, Wt_NaCl, Wt_CaCl2,
                       1e-12, 100);
}
