// Potter, Clynne & Brown (1978): freezing-point depression of H2O-NaCl,
// fitted in both directions.
#include "h2o_salt/potter.h"

double FPD_Potter(double mNaCl) {
    if (!(mNaCl > 0)) return 0.0;
    const double m = mNaCl;
    // Leading coefficient 3.2925 K kg/mol: with it the fit agrees with its own
    // inverse below (within 0.015 K from 0.5 to 5 mol/kg) and with the measured
    // depression of 1 mol/kg NaCl (about 3.37 K).
    const double theta = 3.2925 * m + 0.07249 * m * m + 0.013185 * m * m * m;
    return 273.15 - theta;
}

double Molality_Potter(double TK) {
    if (!(TK > 0)) return 0.0;
    const double theta = 273.15 - TK;
    return 0.30604 * theta - 0.0028598 * theta * theta +
           4.869e-06 * theta * theta * theta;
}
