// Pressure of one pass of the isochore loop, by the model code in EoS.
//
// On entry the loop has set TK, Vf (the volume this pass starts from) and
// first, the Redlich & Kwong pressure of the same state. A code without a
// pressure function leaves PMPa as it was. Codes 1, 9 and 10 work on
// fractions of another basis than the bulk composition and rebuild them
// from ygas and yion on every pass; when the components they need are all
// absent their basis sum is 0 and they store 0, which the loop treats as a
// state without a positive pressure.
//
// Codes 9 and 68 draw their straight isochore through the pressure at
// homogenisation: the brine's own liquid-vapour pressure at Th where that
// curve is computed, else the model's own approximation (the liquid +
// vapour + halite pressure of Bodnar & Vityk, the Zhang & Frantz line at Th).
// Their slopes are the published ones either way.
#include "dorvac/dorvac.h"
#include "eos/anderko.h"
#include "eos/angus76.h"
#include "eos/angus78.h"
#include "eos/angus79.h"
#include "eos/belonosh.h"
#include "eos/bowers.h"
#include "eos/chueh.h"
#include "eos/duan92.h"
#include "eos/duan96.h"
#include "eos/friend.h"
#include "eos/goodwin.h"
#include "eos/haar78.h"
#include "eos/haar84.h"
#include "eos/holloway.h"
#include "eos/jacobsen.h"
#include "eos/kell.h"
#include "eos/kerrick.h"
#include "eos/lee.h"
#include "eos/peng.h"
#include "eos/setzmann.h"
#include "eos/shmonov.h"
#include "eos/soave.h"
#include "eos/span.h"
#include "eos/stern91.h"
#include "globals/numdef.h"
#include "h2o_salt/bodnar.h"
#include "h2o_salt/zhang.h"
#include "thermo/brinevap.h"

namespace dorvac {

double Homogenisation_Pressure(bool* approximation) {
    double m[4] = {0.0, 0.0, 0.0, 0.0};
    if (EoS == 9) {
        // NaCl of the two-component fluid from the ratio Na+/H2O, as
        // Pressure_Bodnar counts it; without water it gives no pressure,
        // whatever Ph is.
        if (ygas[0] != 0.0) m[0] = 1000.0 * yion[0] / (ygas[0] * H2O.Mole_Weight);
    } else {
        for (int k = 0; k < 4; ++k) m[k] = molal[k];
    }
    const double P = Brine_Psat(Th, m);
    *approximation = !(P > 0.0);
    if (!*approximation) return P;
    return EoS == 9 ? Plvh_Bodnar(Th) : Pressure_Zhang(molal, Th, Th);
}

void Stage_Pressure() {
    switch (EoS) {
    case 1: {  // Anderko & Pitzer: H2O, CO2, Na+ and K+ over their own sum
        const double S = yion[0] + yion[1] + ygas[0] + ygas[1];
        if (S == 0.0) {
            PMPa = 0.0;
            break;
        }
        xsalt[0] = yion[0] / S;
        xsalt[1] = yion[1] / S;
        xgas[0] = ygas[0] / S;
        xgas[1] = ygas[1] / S;
        PMPa = Pressure_Anderko(xgas, xsalt, TK, Vf);
        break;
    }
    case 2: PMPa = Pressure_Angus76(TK, Vf); break;
    case 3: PMPa = Pressure_Angus78(TK, Vf); break;
    case 4: PMPa = Pressure_Angus79(TK, Vf); break;
    case 7: PMPa = Pressure_Belonoshko(ygas, TK, Vf); break;
    case 9: {  // Bodnar: straight isochore through (Th, Ph) from Na+/H2O
        const double S = ygas[0] + yion[0];
        if (S == 0.0) {
            PMPa = 0.0;
            break;
        }
        xsalt[0] = yion[0] / S;
        xgas[0] = ygas[0] / S;
        bool approximation = false;
        Ph = Homogenisation_Pressure(&approximation);
        PMPa = Pressure_Bodnar(TK, Th, Ph, xgas[0], xsalt[0]);
        break;
    }
    case 10: {  // Bowers & Helgeson: Na+ and the ten gases over their sum
        sum = yion[0];
        for (int k = 0; k < 10; ++k) sum = sum + ygas[k];
        if (sum == 0.0) {
            PMPa = 0.0;
            break;
        }
        xsalt[0] = yion[0] / sum;
        for (int k = 0; k < 10; ++k) xgas[k] = ygas[k] / sum;
        PMPa = Pressure_Bowers(xgas, xsalt, TK, Vf);
        break;
    }
    case 12: PMPa = Pressure_Chueh(ygas, TK, Vf); break;
    case 17: PMPa = Pressure_Duan92(ygas, TK, Vf); break;
    case 18: PMPa = Pressure_Duan96(ygas, TK, Vf); break;
    case 22: PMPa = Pressure_Friend(TK, Vf); break;
    case 24: PMPa = Pressure_Goodwin(TK, Vf); break;
    case 25: PMPa = Pressure_Haar78(TK, Vf); break;
    case 26: PMPa = Pressure_Haar84(TK, Vf); break;
    case 30: PMPa = Pressure_Holloway(ygas, TK, Vf); break;
    case 33: PMPa = Pressure_Jacobsen(TK, Vf); break;
    case 34: PMPa = Pressure_Kell(TK, Vf); break;
    case 36: PMPa = Pressure_Kerrick(ygas, TK, Vf); break;
    case 39: PMPa = Pressure_Lee(first, ygas, TK, Vf); break;
    case 43: PMPa = Pressure_Peng(ygas, TK, Vf); break;
    case 48: PMPa = first; break;  // Redlich & Kwong: the loop's own value
    case 53: PMPa = Pressure_Setzmann(TK, Vf); break;
    case 54: PMPa = Pressure_Shmonov(first, TK, Vf); break;
    case 55: PMPa = Pressure_Soave(ygas, TK, Vf); break;
    case 56: PMPa = Pressure_Span(TK, Vf); break;
    case 60: PMPa = Pressure_Sterner91(first, ygas, TK, Vf); break;
    case 68: {  // Zhang & Frantz: their isochore moved to start at Ph
        bool approximation = false;
        Ph = Homogenisation_Pressure(&approximation);
        PMPa = Pressure_Zhang(molal, TK, Th);
        if (!approximation) PMPa = Ph + (PMPa - Pressure_Zhang(molal, Th, Th));
        break;
    }
    default: break;  // no pressure function: PMPa keeps its value
    }
}

}  // namespace dorvac
