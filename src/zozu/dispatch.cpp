#include "zozu/dispatch.h"

#include <cmath>

#include "eos/bowers.h"
#include "eos/chueh.h"
#include "eos/duan92.h"
#include "eos/duan96.h"
#include "eos/friend.h"
#include "eos/haar84.h"
#include "eos/holloway.h"
#include "eos/jacobsen.h"
#include "eos/lee.h"
#include "eos/peng.h"
#include "eos/redlich.h"
#include "eos/setzmann.h"
#include "eos/soave.h"
#include "eos/span.h"
#include "eos/thiery.h"
#include "thermo/saturation.h"

namespace {

// Phase slots of the gas mixture and the aqueous liquid at 20 C.
const int liq20 = 7;
const int vap20 = 8;
const int aq_liquid = 9;

}  // namespace

// Weight of the two parameter sets of Thiery et al. from the spread of the
// two Soave roots: 1 where they (nearly) meet.
double Thiery_Weight(double Vv, double Vl) {
    if (!(Vl > 0)) return 0.0;
    const double Vr = Vv / Vl;
    if (Vr <= 1.05) return 1.0;
    return std::exp(-0.5 * (1.05 - Vr) * (1.05 - Vr));
}

double Pressures(int EoS, double* ygas, double* ysalt, double TK, double Vcm) {
    if (!(TK > 0)) return 0.0;
    // Start value of the Lee & Kesler search; the result for code 48.
    const double first = Pressure_Redlich(ygas, TK, Vcm);
    switch (EoS) {
        case 10: return Pressure_Bowers(ygas, ysalt, TK, Vcm);
        case 12: return Pressure_Chueh(ygas, TK, Vcm);
        case 17: return Pressure_Duan92(ygas, TK, Vcm);
        case 18: return Pressure_Duan96(ygas, TK, Vcm);
        case 22: return Pressure_Friend(TK, Vcm);
        case 26: return Pressure_Haar84(TK, Vcm);
        case 30: return Pressure_Holloway(ygas, TK, Vcm);
        case 33: return Pressure_Jacobsen(TK, Vcm);
        case 39: return Pressure_Lee(first, ygas, TK, Vcm);
        case 43: return Pressure_Peng(ygas, TK, Vcm);
        case 48: return first;
        case 53: return Pressure_Setzmann(TK, Vcm);
        case 55: return Pressure_Soave(ygas, TK, Vcm);
        case 56: return Pressure_Span(TK, Vcm);
        default: return 0.0;
    }
}

double Volume_Fugacity(int EoS, int phase, double* xgas, double* xsalt,
                       double TK, double PMPa) {
    if (!(TK > 0) || !(PMPa > 0)) return 0.0;
    int what;
    if (phase == vap20 || phase == 1) {
        what = 2;
    } else if (phase == liq20 || phase == aq_liquid || phase == 2) {
        what = 0;
    } else {
        return 0.0;  // no root selector for this slot
    }
    const double first = Volume_Redlich(what, xgas, TK, PMPa);
    double V = 0.0;
    switch (EoS) {
        case 10:
            V = Volume_Bowers(what, xgas, xsalt, TK, PMPa);
            Fugacity_Bowers(phase, xgas, xsalt, TK, PMPa, V);
            break;
        case 12:
            V = Volume_Chueh(what, xgas, TK, PMPa);
            Fugacity_Chueh(phase, xgas, TK, PMPa, V);
            break;
        case 17:
            V = Volume_Duan92(first, xgas, TK, PMPa);
            Fugacity_Duan92(phase, xgas, 0.0, TK, PMPa, V);
            break;
        case 18:
            V = Volume_Duan96(first, xgas, TK, PMPa);
            Fugacity_Duan96(phase, xgas, TK, PMPa, V);
            break;
        case 30:
            V = Volume_Holloway(what, xgas, TK, PMPa);
            Fugacity_Holloway(phase, xgas, TK, PMPa, V);
            break;
        case 39:
            V = Volume_Lee(first, xgas, TK, PMPa);
            Fugacity_Lee(phase, xgas, TK, PMPa, V);
            break;
        case 43:
            V = Volume_Peng(what, xgas, TK, PMPa);
            Fugacity_Peng(phase, xgas, TK, PMPa, V);
            break;
        case 48:
            V = first;
            Fugacity_Redlich(phase, xgas, TK, PMPa, V);
            break;
        case 55:
            V = Volume_Soave(what, xgas, TK, PMPa);
            Fugacity_Soave(phase, xgas, TK, PMPa, V);
            break;
        case 63: {
            const double Vv = Volume_Soave(2, xgas, TK, PMPa);
            const double Vl = Volume_Soave(0, xgas, TK, PMPa);
            const double Xi = Thiery_Weight(Vv, Vl);
            V = Volume_Thiery(Xi, what, xgas, TK, PMPa);
            Fugacity_Thiery(Xi, phase, xgas, TK, PMPa, V);
            break;
        }
        default:
            return 0.0;
    }
    return V;
}

double Saturation_Pressures(int EoS, double TK) {
    if (!(TK > 0)) return 0.0;
    switch (EoS) {
        case 0: return H2_Psat(TK);
        case 20: return CO2_Psat(TK);
        case 22: return C2H6_Psat(TK);
        case 24: return CO_Psat(TK);
        case 25: return NH3_Psat(TK);
        case 33: return N2_Psat(TK);
        case 47: return H2S_Psat(TK);
        case 53: return CH4_Psat(TK);
        case 61: return O2_Psat(TK);
        case 66: return (TK < 273.15) ? Ice_Psat(TK) : H2O_Psat(TK);
        default: return 0.0;
    }
}

double Saturation_Temperatures(int EoS, double PMPa, double Vcm) {
    int kind = 0;
    double X = 0.0;
    if (PMPa == 0 && Vcm > 0) {
        kind = 2;
        X = Vcm;
    } else if (PMPa > 0 && Vcm == 0) {
        kind = 1;
        X = PMPa;
    }
    if (kind == 0) return 0.0;
    switch (EoS) {
        case 20: return CO2_Tsat(kind, X);
        case 22: return C2H6_Tsat(kind, X);
        case 24: return CO_Tsat(kind, X);
        case 25: return NH3_Tsat(kind, X);
        case 33: return N2_Tsat(kind, X);
        case 47: return H2S_Tsat(kind, X);
        case 53: return CH4_Tsat(kind, X);
        case 61: return O2_Tsat(kind, X);
        case 66: return H2O_Tsat(kind, X);
        default: return 0.0;  // 0 (H2) has no saturation temperature here
    }
}

double Saturation_MolarVolumes(int EoS, int mode, double TK) {
    if (!(TK > 0)) return 0.0;
    int branch = mode;
    if (mode == vap20) branch = 1;
    if (mode == liq20 || mode == aq_liquid) branch = 2;
    switch (EoS) {
        case 20: return CO2_Vsat(branch, TK);
        case 22: return C2H6_Vsat(branch, TK);
        case 24: return CO_Vsat(branch, TK);
        case 25: return NH3_Vsat(branch, TK);
        case 33: return N2_Vsat(branch, TK);
        case 47: return H2S_Vsat(branch, TK);
        case 53: return CH4_Vsat(branch, TK);
        case 61: return O2_Vsat(branch, TK);
        case 66: return H2O_Vsat(branch, TK);
        default: return 0.0;
    }
}
