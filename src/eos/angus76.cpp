// Carbon dioxide: IUPAC international thermodynamic tables of the fluid
// state 3, Angus, Armstrong & de Reuck (1976). An analytical equation (double
// power sum in reduced density and inverse temperature) and the parametric
// linear model of the critical region (variables r, theta) are blended by a
// switch function of r.
#include "eos/angus76.h"

#include <cmath>

#include "globals/equation.h"
#include "globals/numdef.h"

namespace {

const double Tc = 304.21;               // K
const double Vc = 94.42870632672332;    // cm3/mol
const double Pc = 7.3825;               // MPa
const double R = 8.31451;               // J/(mol K) = MPa cm3/(mol K)

// Parametric linear model of the critical region.
const double beta = 0.347;
const double delta = 4.576;
const double B = 1.9832;
const double C0 = 0.0526;
const double A0 = 4.24;
const double Apm = 5.8;
const double c1 = 6.98;

static const double b[10][7] = {
    {-0.725854437, -1.68332974, 0.259587221, 0.376945574, -0.67075537, -0.871456126, -0.149156928},
    {0.447869183, 1.26050691, 5.96957049, 15.4645885, 19.4449475, 8.64880497, 0},
    {-0.172011999, -1.83458178, -4.61487677, -3.82121926, 3.60171349, 4.92265552, 0},
    {0.00446304911, -1.76300541, -11.1436705, -27.8215466, -27.168572, -6.42177872, 0},
    {0.255491571, 2.37414246, 7.50925141, 6.61133318, -2.4266321, -2.57944032, 0},
    {0.0594667298, 1.16974683, 7.4370641, 15.0646731, 9.57496845, 0, 0},
    {-0.14796001, -1.69233071, -4.68219937, -3.13517448, 0, 0, 0},
    {0.0136710441, -0.10049233, -1.63653806, -1.87082988, 0, 0, 0},
    {0.0392284575, 0.441503812, 0.88674197, 0, 0, 0, 0},
    {-0.0119872097, -0.0846051949, 0.046456437, 0, 0, 0, 0},
};

double B2() { return (delta - 3) / ((1 - 2 * beta) * (delta - 1)); }
double Kpar(double b2) { return B * std::pow(b2 - 1, beta); }

// x^n by repeated multiplication; x^0 is 1.
double Power(double x, int n) {
    double result = 1.0;
    for (int k = 0; k < n; ++k) result *= x;
    return result;
}

double Analytical(int what, double TK, double Vcm) {
    (void)what;  // 1: pressure, the only use
    if (!(Vcm > 0) || !(TK > 0)) return 0.0;
    CO2.Vcrit = Vc;
    CO2.Tcrit = Tc;
    const double omega = CO2.Vcrit / Vcm;
    const double omega_1 = omega - 1;
    const double tau = CO2.Tcrit / TK;
    const double tau_1 = tau - 1;
    double Z = 1.0;
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 7; ++j) {
            Z += omega * b[i][j] * Power(tau_1, j) * Power(omega_1, i);
        }
    }
    return R * TK * Z / Vcm;
}

// Residual whose zero in r is the radius vector; 0 wherever r <= |dT|.
double FX(double r, double* nix1, double* nix2, double TK, double Vcm) {
    (void)nix1;
    (void)nix2;
    if (!(Vcm > 0) || !(TK > 0)) return 0.0;
    CO2.Tcrit = Tc;
    CO2.Vcrit = Vc;
    const double dT = (TK - CO2.Tcrit) / CO2.Tcrit;
    const double dV = CO2.Vcrit / Vcm - 1;
    const double b2 = B2();
    const double k = Kpar(b2);
    if (std::fabs(dT) < r) {
        return std::sqrt(b2) * std::fabs(dV) - k * std::pow(r, beta) * std::sqrt(1 - dT / r);
    }
    return 0.0;
}

// The radius equation without the cut at r <= |dT|.
double Radius_Equation(double r, double dT, double dV) {
    const double b2 = B2();
    const double k = Kpar(b2);
    const double s = 1 - dT / r;
    return std::sqrt(b2) * std::fabs(dV) - k * std::pow(r, beta) * std::sqrt(s > 0 ? s : 0.0);
}

// Whether r is a radius vector of a one-phase state: a root of the radius
// equation with |theta| <= 1. The search also stops at a trial r <= |dT|,
// where FX is 0 by its cut alone; blending the critical-region pressure there
// puts it far from the critical point (230 K and 50000 cm3/mol: 1.54 instead
// of 0.038 MPa). Below Tc, dilute vapour also has a true root with
// |theta| > 1, inside the coexistence region of the scaled model, whose
// pressure means nothing for the homogeneous fluid (250 K and 1e5 cm3/mol:
// 10% high).
bool Genuine_Root(double r, double TK, double Vcm) {
    const double dT = (TK - Tc) / Tc;
    const double dV = Vc / Vcm - 1;
    // Critical isochore at or above Tc: theta = 0 and r = dT.
    if (dV == 0 && dT >= 0) return r == dT;
    if (!(r > std::fabs(dT))) return false;
    const double b2 = B2();
    const double theta = dV / (Kpar(b2) * std::pow(r, beta));
    if (!(theta * theta <= 1)) return false;
    const double g = Radius_Equation(r, dT, dV);
    if (g == 0) return true;
    // A sign change within a relative 1e-9 of r: a root to the search accuracy.
    const double eps = 1e-9;
    const double below = Radius_Equation(r * (1 - eps), dT, dV);
    const double above = Radius_Equation(r * (1 + eps), dT, dV);
    return below == 0 || above == 0 || (below > 0) != (above > 0);
}

// Critical-region pressure for a given radius vector r.
double Critical_Region_At(double r, double TK, double Vcm) {
    const double theta = Vectorial_Angle(r, TK, Vcm);

    const double b2 = B2();
    const double g = Kpar(b2);
    const double a = g / C0;
    const double alpha = 2 - beta * (1 + delta);
    const double P0 = A0 / ((2 - alpha) * (1 - alpha));
    const double Ppm = Apm * P0 / A0;
    const double K0 = a * g / (2 * b2 * (2 - alpha));
    const double K1 = 2 * b2 * beta * delta - 3 - b2;
    const double K2 = (3 - 2 * beta * delta) * b2;
    const double I0 = K0 * (1 - K1 / ((1 - alpha) * b2) -
                            2 * K2 / (alpha * (1 - alpha) * b2 * b2));
    const double I2 = K0 * ((2 - alpha) * K1 / (1 - alpha) +
                            2 * K2 * (2 - alpha) / (alpha * (1 - alpha) * b2));
    const double I4 = -K0 * K2 * (2 - alpha) / alpha;
    const double Ipm = (I0 + I2 + I4) * std::pow(b2 - 1, alpha - 2);

    CO2.Tcrit = Tc;
    const double dT = (TK - CO2.Tcrit) / CO2.Tcrit;
    const double c = (TK > CO2.Tcrit) ? P0 - I0 : Ppm - Ipm;
    const double theta2 = theta * theta;
    double q = I0 + I2 * theta2 + I4 * theta2 * theta2;
    const double x = 1 - b2 * theta2;
    if (x > 0) {
        q += c * std::pow(x, 2 - alpha);
    } else {
        q -= c * std::pow(-x, 2 - alpha);
    }
    CO2.Pcrit = Pc;
    const double dP = c1 * dT + q * std::pow(r, beta * (1 + delta)) +
                      a * theta * (1 - theta2) * std::pow(r, beta * delta);
    return (1 + dP) * CO2.Pcrit;
}

double Critical_Region(double TK, double Vcm) {
    if (!(TK > 0) || !(Vcm > 0)) return 0.0;
    return Critical_Region_At(Radius_Vector(TK, Vcm), TK, Vcm);
}

// The genuine radius vector by bisection on r > |dT|, where the radius
// equation falls monotonically with r; 0 when it has no root there (inside
// the two-phase region below the critical temperature).
double Bracketed_Radius(double TK, double Vcm) {
    const double dT = (TK - Tc) / Tc;
    const double dV = Vc / Vcm - 1;
    double lo = std::fabs(dT);
    const double glo = Radius_Equation(lo, dT, dV);
    // On the critical isochore above Tc the root is r = dT itself (theta 0).
    if (glo == 0) return (dT > 0 && dV == 0) ? lo : 0.0;
    if (!(glo > 0)) return 0.0;
    double hi = 2 * lo;
    int n = 0;
    while (Radius_Equation(hi, dT, dV) > 0) {
        lo = hi;
        hi *= 2;
        if (++n > 60) return 0.0;
    }
    for (int k = 0; k < 200 && hi - lo > 1e-15 * hi; ++k) {
        const double mid = 0.5 * (lo + hi);
        const double gmid = Radius_Equation(mid, dT, dV);
        if (gmid == 0) return mid;
        if (gmid > 0) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return 0.5 * (lo + hi);
}

}  // namespace

double Radius_Vector(double TK, double Vcm) {
    if (!(Vcm > 0) || !(TK > 0)) return 0.0;
    CO2.Tcrit = Tc;
    const double dT = (TK - CO2.Tcrit) / CO2.Tcrit;
    if (dT == 0) {
        // At the critical temperature both start values are 0 and the search
        // has nothing to go on; the radius equation reduces to
        // sqrt(b2) |dV| = k r^beta, the limit of its root as dT -> 0.
        CO2.Vcrit = Vc;
        const double dV = CO2.Vcrit / Vcm - 1;
        const double b2 = B2();
        return std::pow(std::sqrt(b2) * std::fabs(dV) / Kpar(b2), 1 / beta);
    }
    const double r1 = 2 * std::fabs(dT);
    const double r2 = 1.1 * r1;
    return RootSectant(FX, r1, r2, empty, empty, TK, Vcm, 1e-12, 100);
}

double Vectorial_Angle(double r, double TK, double Vcm) {
    if (!(TK > 0) || !(Vcm > 0)) return 0.0;
    CO2.Vcrit = Vc;
    const double dV = CO2.Vcrit / Vcm - 1;
    const double b2 = B2();
    const double k = Kpar(b2);
    if (r <= 0) return 0.0;
    return dV / (k * std::pow(r, beta));
}

double Pressure_Angus76(double TK, double Vcm) {
    if (!(TK > 0) || !(Vcm > 1.0)) return 0.0;
    const double Pa = Analytical(1, TK, Vcm);
    double Ps = Critical_Region(TK, Vcm);
    double range = Radius_Vector(TK, Vcm);
    if (!Genuine_Root(range, TK, Vcm)) {
        // The secant stopped where FX is 0 by its cut alone (near the critical
        // point it nearly always does, at r = |dT|) or on a root outside the
        // one-phase region: take the root by bracketing, and where there is
        // no one-phase root the analytical pressure alone.
        range = Bracketed_Radius(TK, Vcm);
        if (!Genuine_Root(range, TK, Vcm)) return Pa;
        Ps = Critical_Region_At(range, TK, Vcm);
    }
    double fr = 0.0;
    if (range > 0) {
        fr = 1 - (1 - std::exp(-std::pow(0.01 / range, 1.5))) *
                     (1 - std::exp(-std::pow(0.05 / range, 3)));
    }
    return (1 - fr) * Ps + fr * Pa;
}
