/*
 * Routes a numeric model code to the equation of state or saturation curve that computes it, so
 * callers need not know the individual models. Mixture and single-phase work goes through switches
 * on the code, while the pure-gas saturation functions share one table of function pointers. Phase
 * slots are first translated into the root or branch number that the called routine expects, and
 * these numbers differ between the two groups. A result of 0 means that no value was found, so
 * callers must test for it before dividing by it or taking its logarithm.
 */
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

// The pure gases with saturation curves, by model code.
struct Saturation_Curve {
    int code;
    double (*Psat)(double TK);
    double (*Vsat)(int phase, double TK);
    double (*Tsat)(int what, double x);
};

// H2 (code 0) has no row: its pressure curve is handled ahead of the table, and the other two
// lookups find nothing for it and give 0. A new gas needs all three functions, as the pointers are
// called without a test.
const Saturation_Curve curves[] = {
    {20, CO2_Psat, CO2_Vsat, CO2_Tsat},
    {22, C2H6_Psat, C2H6_Vsat, C2H6_Tsat},
    {24, CO_Psat, CO_Vsat, CO_Tsat},
    {25, NH3_Psat, NH3_Vsat, NH3_Tsat},
    {33, N2_Psat, N2_Vsat, N2_Tsat},
    {47, H2S_Psat, H2S_Vsat, H2S_Tsat},
    {53, CH4_Psat, CH4_Vsat, CH4_Tsat},
    {61, O2_Psat, O2_Vsat, O2_Tsat},
    {66, H2O_Psat, H2O_Vsat, H2O_Tsat},
};

const Saturation_Curve* Find_Curve(int EoS) {
    for (const Saturation_Curve& c : curves)
        if (c.code == EoS) return &c;
    return nullptr;
}

}  // namespace

// Weight of the two parameter sets of Thiery et al. from the spread of the
// two Soave roots: 1 where they (nearly) meet.
double Thiery_Weight(double Vv, double Vl) {
    // Written as a negated comparison so that a NaN volume is refused along with zero and negative
    // ones, before the division.
    if (!(Vl > 0)) return 0.0;
    const double Vr = Vv / Vl;
    // The two cases join without a step, since the exponential is also 1 at a ratio of 1.05. At
    // Vv/Vl = 3.05 the weight is exp(-2), about 0.135.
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
    // Root selector of the volume routines: 2 for the largest, vapour-like root, 0 for the
    // smallest, liquid-like one.
    int what;
    if (phase == vap20 || phase == 1) {
        what = 2;
    } else if (phase == liq20 || phase == aq_liquid || phase == 2) {
        what = 0;
    } else {
        return 0.0;  // no root selector for this slot
    }
    // Serves codes 17 and 18 as the start volume of their branch search and code 48 as the result
    // itself.
    const double first = Volume_Redlich(what, xgas, TK, PMPa);
    double V = 0.0;
    // In each case the volume comes first because the fugacity routine takes it as input. The
    // volume call gets the root selector, the fugacity call the phase slot; swapping the two would
    // pick a wrong root or slot.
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
            V = Volume_Duan92_Branch(what, first, xgas, TK, PMPa);
            Fugacity_Duan92(phase, xgas, 0.0, TK, PMPa, V);
            break;
        case 18:
            V = Volume_Duan96_Branch(what, first, xgas, TK, PMPa);
            Fugacity_Duan96(phase, xgas, TK, PMPa, V);
            break;
        case 30:
            V = Volume_Holloway(what, xgas, TK, PMPa);
            Fugacity_Holloway(phase, xgas, TK, PMPa, V);
            break;
        case 39:
            V = Volume_Lee_Branch(what, xgas, TK, PMPa);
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
        // Both Soave roots are needed whichever phase is asked for, as the weight depends on their
        // spread. The same Xi must go to the volume and the fugacity call, so that both use the
        // same parameter mix.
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
    if (EoS == 0) return H2_Psat(TK);
    // The comparison is strict: at exactly 273.15 K the liquid-vapour curve of the table is used.
    if (EoS == 66 && TK < 273.15) return Ice_Psat(TK);
    const Saturation_Curve* c = Find_Curve(EoS);
    return c ? c->Psat(TK) : 0.0;
}

double Saturation_Temperatures(int EoS, double PMPa, double Vcm) {
    int kind = 0;
    double X = 0.0;
    // An exact 0 marks the quantity that is not given. PMPa = 5 with Vcm = 0 gives kind 1 and X =
    // 5; two positive values, or two zeros, leave kind at 0 and end in a result of 0.
    if (PMPa == 0 && Vcm > 0) {
        kind = 2;
        X = Vcm;
    } else if (PMPa > 0 && Vcm == 0) {
        kind = 1;
        X = PMPa;
    }
    if (kind == 0) return 0.0;
    // 0 (H2) has no saturation temperature here.
    const Saturation_Curve* c = Find_Curve(EoS);
    return c ? c->Tsat(kind, X) : 0.0;
}

double Saturation_MolarVolumes(int EoS, int mode, double TK) {
    if (!(TK > 0)) return 0.0;
    // The saturation curves number their branches 1 for vapour and 2 for liquid, unlike the root
    // selectors of Volume_Fugacity. Slot 8 thus becomes 1 and slots 7 and 9 become 2, while 1 and
    // 2 pass unchanged.
    int branch = mode;
    if (mode == vap20) branch = 1;
    if (mode == liq20 || mode == aq_liquid) branch = 2;
    const Saturation_Curve* c = Find_Curve(EoS);
    return c ? c->Vsat(branch, TK) : 0.0;
}
