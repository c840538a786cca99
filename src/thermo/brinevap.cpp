// Vapour pressure of Na-K-Ca-Mg-Cl solutions from water's saturation curve
// and the osmotic coefficient of the ion-interaction model.
#include "thermo/brinevap.h"

#include <cmath>

#include "globals/numdef.h"
#include "thermo/elecsol.h"
#include "thermo/saturation.h"

namespace {

// Water's triple point and critical temperature (K): the ends of the
// ancillary curve of H2O_Psat, which above Tc is a closed-form extension.
const double kTtrip = 273.16;
const double kTcrit = 647.096;
const double kRounding = 1e-9;  // K

// The combination parameter set of the ion-interaction model.
const int kCombination = 0;

}  // namespace

double Brine_Psat(double TK, const double* msalt) {
    if (TK < kTtrip && TK >= kTtrip - kRounding) TK = kTtrip;
    if (TK > kTcrit && TK <= kTcrit + kRounding) TK = kTcrit;
    if (!(TK >= kTtrip && TK <= kTcrit)) return 0.0;
    double m[4];
    for (int k = 0; k < 4; ++k) {
        if (!(msalt[k] >= 0.0) || !std::isfinite(msalt[k])) return 0.0;
        m[k] = msalt[k];
    }
    const double Psat = H2O_Psat(TK);
    const double ions = 2.0 * (m[0] + m[1]) + 3.0 * (m[2] + m[3]);
    if (ions == 0.0) return Psat;
    const double phi = Osmotic_Coefficient(kCombination, TK, Psat, m);
    // A coefficient that is not positive would put the pressure at or above
    // water's: the model has failed there.
    if (!(phi > 0.0) || !std::isfinite(phi)) return 0.0;
    const double P = Psat * std::exp(-phi * H2O.Mole_Weight * ions / 1000.0);
    return P > 0.0 ? P : 0.0;
}

const char* Brine_Psat_Reason(double TK) {
    if (TK >= kTtrip - kRounding && TK <= kTcrit + kRounding)
        return "(the ion-interaction model gives no water activity for this brine there)";
    return "(the brine's liquid-vapour pressure is computed from 0.01 to 373.946 \xB0" "C)";
}

std::string Brine_Psat_Approximation(double TK) {
    return std::string("Pressure at homogenisation: the model's approximation at this temperature ") +
           Brine_Psat_Reason(TK);
}
