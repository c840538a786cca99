// Saturation curves of the pure gases. Each gas has its own ancillary
// equations; the frame (range tests, record stores, inverse search) is shared.
#include "thermo/saturation.h"

#include <cmath>

#include "globals/equation.h"
#include "globals/numdef.h"

namespace {

const double third = 1.0 / 3.0;
const double two_thirds = 2.0 / 3.0;

// Saturation temperature: the secant search from Tc and Tt. That search can
// overshoot into the flat residual beyond Tc or below Tt and give up on inputs
// the curve does reach, so an input bracketed by the residuals at Tt and at Tc
// is then found by bisection. c is handed to the residual.
double Bisect(Residual f, double Tt, double Tc, double x, double c) {
    double lo = Tt, hi = Tc;
    // The residuals ignore both pointer arguments; they are there to fit the Residual type.
    double flo = f(lo, empty, empty, x, c);
    const double fhi = f(hi, empty, empty, x, c);
    if (flo == 0) return lo;
    if (fhi == 0) return hi;
    // No change of sign means no root to enclose, and 0.0 reports that. Water at 30 MPa is such a
    // case: the residual is negative at Tt and still 22.064 - 30 at Tc.
    if (!((flo < 0 && fhi > 0) || (flo > 0 && fhi < 0))) return 0.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        // The midpoint of two neighbouring doubles rounds onto one of them, so the interval cannot
        // shrink further. With these temperature ranges that happens after some 50 to 60 halvings,
        // well before the loop limit.
        if (mid <= lo || mid >= hi) break;
        const double fm = f(mid, empty, empty, x, c);
        if (fm == 0) return mid;
        // The root lies above mid when mid has the sign of the lower end. Comparing signs instead
        // of testing for a rise lets the same loop serve pressure and liquid volume, which grow
        // with temperature, and vapour volume, which falls. The sign of flo stays the same
        // throughout, so fhi needs no update.
        if ((fm < 0) == (flo < 0)) {
            lo = mid;
            flo = fm;
        } else {
            hi = mid;
        }
    }
    return 0.5 * (lo + hi);
}

// Residuals of the search in the gas's own curves.
template <double (*Psat)(double)>
double Pressure_Residual(double TK, double*, double*, double PMPa, double) {
    // Below Tt the curve returns 0 and the residual is a constant -PMPa. Above Tc it follows the
    // extrapolated pressure, so a root can turn up there that Tsat_Search has to reject.
    return Psat(TK) - PMPa;
}

// Vb is the volume where the branches meet at Tc: the liquid branch up to it,
// the vapour branch above. Stored as the gas's Vcrit.
template <Gas* gas, double (*Vsat)(int, double)>
double Volume_Residual(double TK, double*, double*, double Vcm, double Vb) {
    gas->Vcrit = Vb;
    // The branch depends on the volume sought, not on TK, so one search stays on one branch: 50
    // cm3/mol for CO2 is below 94.118905 and uses the liquid curve. Outside Tt..Tc Vsat gives 0
    // and the residual is a constant -Vcm.
    return Vsat((Vcm <= Vb) ? 2 : 1, TK) - Vcm;
}

template <Gas* gas, double (*Psat)(double), double (*Vsat)(int, double)>
double Tsat_Search(double Tt, double Tc, double Vb, int what, double x) {
    gas->Tcrit = Tc;
    gas->Ttrip = Tt;
    Residual f = (what == 1)   ? Pressure_Residual<Psat>
                 : (what == 2) ? Volume_Residual<gas, Vsat>
                               : nullptr;
    if (f == nullptr) return 0.0;
    double result = RootSectant(f, Tc, Tt, empty, empty, x, Vb, 1e-12, 1000);
    // A root outside the curve counts as none. For water at 30 MPa the extrapolated pressure is
    // met near 667 K, above Tc; that becomes 0 here, and Bisect then confirms that nothing lies in
    // range.
    if (result < Tt || result > Tc) result = 0.0;
    if (result == 0.0) result = Bisect(f, Tt, Tc, x, Vb);
    return result;
}

// ---------------------------------------------------------------- H2O
// Auxiliary equations of Wagner & Pruss (1993).
const double H2O_Tc = 647.096, H2O_Tt = 273.16, H2O_pc = 22.064;
const double H2O_rhoc = 322.0;  // kg/m3

// With Mole_Weight in g/mol and the density in kg/m3 the factor 1000 gives cm3/mol: about 18.015 *
// 1000 / 322 = 55.9. Being a function, it reads the gas record at the call and not during static
// initialisation, whose order between source files is not fixed.
double H2O_Vb() { return 1000.0 * H2O.Mole_Weight / H2O_rhoc; }

// ---------------------------------------------------------------- CO2
const double CO2_Tc = 304.136, CO2_Tt = 216.592, CO2_pc = 7.3773;
const double CO2_Vc = 94.118905;  // cm3/mol

// ---------------------------------------------------------------- CH4
// Ancillary equations of Setzmann & Wagner (1991).
const double CH4_Tc = 190.564, CH4_Tt = 90.6941, CH4_pc = 4.5992;
const double CH4_rhoc = 162.66;  // kg/m3

// Same conversion as for water, about 16.04 * 1000 / 162.66 = 98.6 cm3/mol.
double CH4_Vb() { return 1000.0 * CH4.Mole_Weight / CH4_rhoc; }

// ---------------------------------------------------------------- N2
const double N2_Tc = 126.193, N2_Tt = 63.148, N2_pc = 3.3978;
const double N2_rhoc = 11.177;  // mol/dm3
// A molar density needs no molar weight: 1 dm3 is 1000 cm3, so 1000 / 11.177 = 89.5 cm3/mol.
// Ethane, oxygen and carbon monoxide follow the same way.
const double N2_Vb = 1000.0 / N2_rhoc;

// ---------------------------------------------------------------- C2H6
const double C2H6_Tc = 305.33, C2H6_Tt = 90.352, C2H6_pc = 4.8718;
const double C2H6_rhoc = 6.87;  // mol/dm3
const double C2H6_Vb = 1000.0 / C2H6_rhoc;

// ---------------------------------------------------------------- O2
const double O2_Tc = 154.581, O2_Tt = 54.361, O2_pc = 5.043;
const double O2_rhoc = 13.63;  // mol/dm3
const double O2_Vb = 1000.0 / O2_rhoc;

// ---------------------------------------------------------------- CO
const double CO_Tc = 132.85, CO_Tt = 68.127, CO_pc = 3.4935;
const double CO_rhoc = 10.85;  // mol/dm3
const double CO_Vb = 1000.0 / CO_rhoc;
// In J/(mol K), which equals MPa cm3/(mol K), so R T / P with P in MPa comes out in cm3/mol
// without a factor.
const double CO_R = 8.31451;

// ---------------------------------------------------------------- NH3
const double NH3_Tc = 405.6, NH3_Tt = 195.4, NH3_pc = 11.28;
const double NH3_Vc = 72.5;  // cm3/mol

// ---------------------------------------------------------------- H2S
const double H2S_Tc = 373.539, H2S_Tt = 187.6, H2S_pc = 9.00455;
const double H2S_Vc = 97.6998;  // cm3/mol

}  // namespace

// ==================================================================== H2O

double H2O_Psat(double TK) {
    // The record is filled before the range test, so a call that returns 0 still leaves these
    // constants in H2O. The other gases do the same.
    H2O.Tcrit = H2O_Tc;
    H2O.Ttrip = H2O_Tt;
    H2O.Pcrit = H2O_pc;
    if (TK < H2O_Tt) return 0.0;
    // The fit holds up to Tc inclusive, where tau = 0 gives exactly the critical pressure. Above
    // it tau is negative, and std::pow of a negative base with a fractional exponent is NaN, hence
    // the separate formula.
    if (TK <= H2O_Tc) {
        const double tau = 1.0 - TK / H2O_Tc;
        const double s = -7.85951783 * tau + 1.84408259 * std::pow(tau, 1.5) -
                         11.7866497 * std::pow(tau, 3.0) +
                         22.6807411 * std::pow(tau, 3.5) -
                         15.9618719 * std::pow(tau, 4.0) +
                         1.80122502 * std::pow(tau, 7.5);
        // At 373.15 K tau is 0.4233 and s about -3.104; times Tc / TK that is -5.382, and the
        // result is 0.1014 MPa.
        return H2O_pc * std::exp(H2O_Tc / TK * s);
    }
    // Extrapolation above Tc, with log10 of the pressure in MPa linear in 1 / TK.
    return std::pow(10.0, -2125.7 / TK + 4.6637);
}

double H2O_Vsat(int phase, double TK) {
    H2O.Tcrit = H2O_Tc;
    H2O.Ttrip = H2O_Tt;
    // Unlike the pressure, a saturation volume is not extrapolated: there are no two branches
    // above Tc, and 0 stands for no value.
    if (TK < H2O_Tt || TK > H2O_Tc) return 0.0;
    const double tau = 1.0 - TK / H2O_Tc;
    double density;
    // Phase 1 is the vapour and any other code the liquid. Both expressions give the critical
    // density at tau = 0, so the branches meet at Tc in the volume from H2O_Vb.
    if (phase == 1) {
        density = H2O_rhoc *
                  std::exp(-2.0315024 * std::pow(tau, third) -
                           2.6830294 * std::pow(tau, two_thirds) -
                           5.38626492 * std::pow(tau, 4.0 / 3.0) -
                           17.2991605 * std::pow(tau, 3.0) -
                           44.7586581 * std::pow(tau, 37.0 / 6.0) -
                           63.9201063 * std::pow(tau, 71.0 / 6.0));
    } else {
        density = H2O_rhoc * (1.0 + 1.99274064 * std::pow(tau, third) +
                              1.09965342 * std::pow(tau, two_thirds) -
                              0.510839303 * std::pow(tau, 5.0 / 3.0) -
                              1.75493479 * std::pow(tau, 16.0 / 3.0) -
                              45.5170352 * std::pow(tau, 43.0 / 3.0) -
                              674694.45 * std::pow(tau, 110.0 / 3.0));
    }
    return 1000.0 * H2O.Mole_Weight / density;
}

double H2O_Tsat(int what, double x) {
    // The lower temperature comes first; the range test and Bisect rely on that order. H2O_Tsat(1,
    // 0.1014) leads back to about 373.1 K.
    return Tsat_Search<&H2O, H2O_Psat, H2O_Vsat>(H2O_Tt, H2O_Tc, H2O_Vb(),
                                                 what, x);
}

// ==================================================================== CO2

double CO2_Psat(double TK) {
    CO2.Tcrit = CO2_Tc;
    CO2.Ttrip = CO2_Tt;
    CO2.Pcrit = CO2_pc;
    if (TK < CO2_Tt) return 0.0;
    if (TK <= CO2_Tc) {
        const double tau = 1.0 - TK / CO2_Tc;
        // tau * std::sqrt(tau) is the power 1.5.
        const double s = -7.057346 * tau + 1.932188 * tau * std::sqrt(tau) -
                         1.636312 * tau * tau - 3.31247 * std::pow(tau, 4.0);
        return CO2_pc * std::exp(CO2_Tc / TK * s);
    }
    return std::pow(10.0, -918.2444 / TK + 3.8871);
}

double CO2_Vsat(int phase, double TK) {
    CO2.Tcrit = CO2_Tc;
    // Vcrit is written here and not in CO2_Psat, which writes Pcrit instead; the record holds both
    // after a call of each.
    CO2.Vcrit = CO2_Vc;
    CO2.Ttrip = CO2_Tt;
    if (TK < CO2_Tt || TK > CO2_Tc) return 0.0;
    const double tau = 1.0 - TK / CO2_Tc;
    double s;
    if (phase == 1) {
        s = -1.71482 * std::pow(tau, third) -
            2.131642 * std::pow(tau, two_thirds) -
            3.545734 * std::pow(tau, 7.0 / 6.0) -
            7.271425 * std::pow(tau, 13.0 / 6.0) -
            25.97136 * std::pow(tau, 25.0 / 6.0);
    } else {
        s = 1.778227 * std::pow(tau, third) - 0.4253792 * std::pow(tau, 0.5) -
            0.2671606 * std::pow(tau, 7.0 / 6.0) +
            0.2652934 * std::pow(tau, 1.5);
    }
    // In both branches s is the logarithm of density over critical density, so the volume is
    // divided by exp(s). For the liquid at 298.15 K s is about 0.418 and the volume 94.119 / 1.520
    // = 61.9 cm3/mol.
    return CO2_Vc / std::exp(s);
}

double CO2_Tsat(int what, double x) {
    // CO2_Tsat(2, 61.9) takes the liquid branch, as 61.9 is below CO2_Vc, and leads back to about
    // 298 K.
    return Tsat_Search<&CO2, CO2_Psat, CO2_Vsat>(CO2_Tt, CO2_Tc, CO2_Vc,
                                                 what, x);
}

// ==================================================================== CH4

double CH4_Psat(double TK) {
    CH4.Tcrit = CH4_Tc;
    CH4.Ttrip = CH4_Tt;
    CH4.Pcrit = CH4_pc;
    if (TK < CH4_Tt) return 0.0;
    if (TK <= CH4_Tc) {
        const double th = 1.0 - TK / CH4_Tc;
        // th is 0 at Tc, so the exponent vanishes there and the curve ends in CH4_pc.
        const double s = -6.036219 * th + 1.409353 * std::pow(th, 1.5) -
                         0.4945199 * th * th - 1.443048 * std::pow(th, 4.5);
        return CH4_pc * std::exp(CH4_Tc / TK * s);
    }
    return std::pow(10.0, -492.3749 / TK + 3.2462);
}

double CH4_Vsat(int phase, double TK) {
    CH4.Tcrit = CH4_Tc;
    CH4.Ttrip = CH4_Tt;
    if (TK < CH4_Tt || TK > CH4_Tc) return 0.0;
    const double th = 1.0 - TK / CH4_Tc;
    double density;
    if (phase == 1) {
        // Both methane branches are exponentials of a sum that is 0 at Tc, so the density stays
        // positive and the branches meet in CH4_rhoc.
        density = CH4_rhoc * std::exp(-1.880284 * std::pow(th, 0.354) -
                                      2.8526531 * std::pow(th, 5.0 / 6.0) -
                                      3.000648 * std::pow(th, 1.5) -
                                      5.251169 * std::pow(th, 2.5) -
                                      13.191859 * std::pow(th, 25.0 / 6.0) -
                                      37.553961 * std::pow(th, 47.0 / 6.0));
    } else {
        density = CH4_rhoc * std::exp(1.9906389 * std::pow(th, 0.354) -
                                      0.78756197 * std::pow(th, 0.5) +
                                      0.036976723 * std::pow(th, 2.5));
    }
    // The same mass-density conversion as in CH4_Vb, so the curve ends at Tc in just the volume
    // that Tsat_Search uses to choose the branch.
    return 1000.0 * CH4.Mole_Weight / density;
}

double CH4_Tsat(int what, double x) {
    return Tsat_Search<&CH4, CH4_Psat, CH4_Vsat>(CH4_Tt, CH4_Tc, CH4_Vb(),
                                                 what, x);
}

// ===================================================================== N2

double N2_Psat(double TK) {
    N2.Tcrit = N2_Tc;
    N2.Ttrip = N2_Tt;
    N2.Pcrit = N2_pc;
    if (TK < N2_Tt) return 0.0;
    if (TK <= N2_Tc) {
        // Nitrogen uses u = Tc / TK - 1 in a plain polynomial, not in an exponential. At 77.355 K
        // the bracket is 0.0487, left over from terms as large as 5.7, and the pressure is 0.1014
        // MPa. Shortening the coefficients would therefore spoil the low end first.
        const double u = N2_Tc / TK - 1.0;
        return N2_pc * (TK / N2_Tc) *
               (1.0 - 5.072183802 * u + 13.67990776 * std::pow(u, 1.9) -
                11.94002133 * std::pow(u, 2.4) +
                2.641788411 * std::pow(u, 3.5) -
                0.3781265428 * std::pow(u, 5.5) +
                0.07593697713 * std::pow(u, 7.0));
    }
    return std::pow(10.0, -304.98 / TK + 2.9428);
}

double N2_Vsat(int phase, double TK) {
    N2.Tcrit = N2_Tc;
    N2.Ttrip = N2_Tt;
    if (TK < N2_Tt || TK > N2_Tc) return 0.0;
    const double tau = 1.0 - TK / N2_Tc;
    // This logarithm is also 0 at Tc, so it does not disturb the meeting of the branches.
    const double ln_theta = std::log(N2_Tc / TK);
    double density;
    if (phase == 1) {
        density = N2_rhoc *
                  std::exp(1.345167397 * std::pow(tau, two_thirds) +
                           27.21335451 * tau +
                           118.9562787 * std::pow(tau, 4.0 / 3.0) -
                           268.1972897 * std::pow(tau, 5.0 / 3.0) +
                           329.2110413 * tau * tau -
                           138.1052419 * std::pow(tau, 7.0 / 3.0) +
                           34.47426258 * std::pow(tau, 11.0 / 3.0) -
                           57.24027229 * ln_theta -
                           1.592975033 * std::pow(tau, 0.325));
    } else {
        // Large terms of opposite sign cancel here: at 77.355 K single terms reach about 1575
        // while the sum is near 2.6. Each coefficient needs all its digits.
        density = N2_rhoc * (1.0 + 17.80437699 * std::pow(tau, two_thirds) +
                             1202.958313 * std::pow(tau, 4.0 / 3.0) -
                             4601.087081 * std::pow(tau, 5.0 / 3.0) +
                             10512.65347 * tau * tau -
                             11885.82325 * std::pow(tau, 7.0 / 3.0) +
                             17409.12806 * std::pow(tau, 3.0) -
                             19342.02934 * std::pow(tau, 10.0 / 3.0) +
                             7191.464655 * std::pow(tau, 11.0 / 3.0) +
                             0.8015275102 * std::pow(tau, 0.325) -
                             189.571751 * ln_theta);
    }
    // N2_rhoc is molar, so Mole_Weight does not enter here as it does for water and methane.
    return 1000.0 / density;
}

double N2_Tsat(int what, double x) {
    return Tsat_Search<&N2, N2_Psat, N2_Vsat>(N2_Tt, N2_Tc, N2_Vb,
                                              what, x);
}

// =================================================================== C2H6

double C2H6_Psat(double TK) {
    C2H6.Tcrit = C2H6_Tc;
    C2H6.Ttrip = C2H6_Tt;
    C2H6.Pcrit = C2H6_pc;
    if (TK < C2H6_Tt) return 0.0;
    if (TK <= C2H6_Tc) {
        const double e = (C2H6_Tc - TK) / C2H6_Tc;
        // e / (1 - e) equals (Tc - TK) / TK, so the leading term already carries the factor Tc /
        // TK. That is why exp(s) is taken below without it.
        const double s = -7.955315 * e / (1.0 - e) + 1.532027 * e +
                         14.78068 * std::pow(e, 1.9) - 13.43179 * e * e +
                         4.704891 * std::pow(e, 3.0);
        return C2H6_pc * std::exp(s);
    }
    return std::pow(10.0, -838.52005 / TK + 3.43391);
}

double C2H6_Vsat(int phase, double TK) {
    C2H6.Tcrit = C2H6_Tc;
    C2H6.Ttrip = C2H6_Tt;
    C2H6.Pcrit = C2H6_pc;
    if (TK < C2H6_Tt || TK > C2H6_Tc) return 0.0;
    const double e = (C2H6_Tc - TK) / C2H6_Tc;
    const double beta = 0.355;
    double density;
    if (phase == 1) {
        // The vapour density builds on the vapour pressure, so a change to C2H6_Psat moves this
        // branch as well.
        const double Pr = C2H6_Psat(TK) / C2H6_pc;
        // Equals pc * Vb / (R * Tc) = 4.8718 * 145.56 / (8.3145 * 305.33); it is a literal and has
        // to be changed together with the critical constants of ethane.
        const double Zc = 0.27934;
        const double Tr = 1.0 - e;
        const double x0 =
            (1.0 - 1.0 / Zc) *
            (-0.7483719 * std::pow(e, beta) -
             1.372895 * std::pow(e, 2.0 * beta) -
             1.192597 * (e + std::pow(e, 4.0)) + 1.861505 * e * e) /
            (1.0 + 1.313649 * e);
        // At Tc, Pr and Tr are 1 and x0 is 0, so x1 = 1 and the density is C2H6_rhoc. Far below
        // Tc, Pr is small and Tr^8 / (Pr * Zc) outweighs the rest, which leaves rhoc * Zc * Pr /
        // Tr, the ideal-gas density.
        const double x1 = 1.0 - (1.0 - std::pow(Tr, 8.0) / Pr) / Zc + x0;
        density = C2H6_rhoc * std::pow(Tr, 7.0) / x1;
    } else {
        // e stays below 0.71 down to the triple point, so the denominator stays above 0.72 and
        // cannot reach 0.
        density = C2H6_rhoc *
                  (1.0 + (1.93074 * std::pow(e, beta) - 0.6539856 * e * e +
                          0.8141362 * std::pow(e, 3.0) -
                          0.3838141 * std::pow(e, 4.0)) /
                             (1.0 - 0.339743 * std::pow(e, 1.0 - beta)));
    }
    return 1000.0 / density;
}

double C2H6_Tsat(int what, double x) {
    // With what = 2 and a volume above C2H6_Vb each residual also evaluates C2H6_Psat, through the
    // vapour branch.
    return Tsat_Search<&C2H6, C2H6_Psat, C2H6_Vsat>(C2H6_Tt, C2H6_Tc,
                                                    C2H6_Vb, what, x);
}

// ===================================================================== O2

double O2_Psat(double TK) {
    O2.Tcrit = O2_Tc;
    O2.Ttrip = O2_Tt;
    O2.Pcrit = O2_pc;
    if (TK < O2_Tt) return 0.0;
    if (TK <= O2_Tc) {
        const double tau = (O2_Tc - TK) / O2_Tc;
        const double s = -6.043938 * tau + 1.175627 * std::pow(tau, 1.5) -
                         0.994086 * std::pow(tau, 3.0) -
                         3.456781 * std::pow(tau, 7.0) +
                         3.361499 * std::pow(tau, 9.0);
        return O2_pc * std::exp(O2_Tc / TK * s);
    }
    // From oxygen on, the extrapolations above Tc use the natural exponential and a second term in
    // 1 / TK^2, where the gases before use powers of ten.
    return std::exp(6.75 - 773.12 / TK - 3879.5 / (TK * TK));
}

double O2_Vsat(int phase, double TK) {
    O2.Tcrit = O2_Tc;
    O2.Ttrip = O2_Tt;
    if (TK < O2_Tt || TK > O2_Tc) return 0.0;
    const double tau = (O2_Tc - TK) / O2_Tc;
    double density;
    if (phase == 1) {
        // All powers of tau vanish at Tc, so this branch and the liquid one both end in O2_rhoc.
        density = O2_rhoc * std::exp(-1.498431 * std::pow(tau, third) -
                                     2.116826 * std::pow(tau, two_thirds) -
                                     0.905713 * tau -
                                     5.65999 * std::pow(tau, 5.0 / 3.0) -
                                     18.90964 * std::pow(tau, 4.0) -
                                     53.780774 * std::pow(tau, 9.0));
    } else {
        // The last term goes with tau^3: with tau^1 the liquid runs 2.3 %
        // below the oxygen reference equation of Stewart & Jacobsen.
        density = O2_rhoc * (1.0 + 1.507678 * std::pow(tau, third) +
                             0.85810805 * std::pow(tau, two_thirds) +
                             0.19035504 * std::pow(tau, 3.0));
    }
    return 1000.0 / density;
}

double O2_Tsat(int what, double x) {
    return Tsat_Search<&O2, O2_Psat, O2_Vsat>(O2_Tt, O2_Tc, O2_Vb,
                                              what, x);
}

// ===================================================================== CO

double CO_Psat(double TK) {
    CO.Tcrit = CO_Tc;
    CO.Ttrip = CO_Tt;
    if (TK < CO_Tt) return 0.0;
    if (TK <= CO_Tc) {
        // x is the reduced temperature itself, not the distance from Tc. At x = 1 the terms sum to
        // 3.5535, and 0.1 * exp(3.5535) is 3.4935 MPa, the value of CO_pc. The critical pressure
        // is thus built into the coefficients, and changing CO_pc would not move this curve.
        const double x = TK / CO_Tc;
        // The fit is in bar.
        return 0.1 * std::exp(-7.461267899 / x + 16.516128685 -
                              12.217914523 * x + 9.048182735 * x * x -
                              2.331639377 * std::pow(x, 3.0) +
                              0.892713142 * std::pow(1.0 - x, 1.25));
    }
    return std::exp(6.5881 - 690.21 / TK - 2875.4 / (TK * TK));
}

double CO_Vsat(int phase, double TK) {
    CO.Tcrit = CO_Tc;
    CO.Ttrip = CO_Tt;
    // For carbon monoxide both Pcrit and Vcrit are written here; CO_Psat sets Tcrit and Ttrip.
    CO.Pcrit = CO_pc;
    CO.Vcrit = CO_Vb;
    if (TK < CO_Tt || TK > CO_Tc) return 0.0;
    const double x = TK / CO_Tc;
    const double u = 1.0 - TK / CO_Tc;
    if (phase == 1) {
        const double f = 1.0 - 0.7647888 * std::pow(u, 0.35) -
                         0.5183665 * std::pow(u, 0.7) + 2.0294681 * u -
                         2.0400452 * u * u + 1.7965991 * std::pow(u, 3.0);
        const double P = CO_Psat(TK);
        const double Pr = P / CO_pc;
        const double Zc = CO_pc * CO_Vb / (CO_R * CO_Tc);
        // Compressibility of the vapour. At Tc, Pr, f and x are 1, so Z = Zc, about 0.2915, and
        // the volume is CO_Vb; far below Tc, Pr goes to 0 and Z to 1, the ideal gas. Zc is
        // computed from the constants above and follows them when they change.
        const double Z = 1.0 + (Zc - 1.0) * Pr * f / (x * x);
        return CO_R * Z * TK / P;
    }
    const double density =
        CO_rhoc * (1.0 + 1.85887411 * std::pow(u, 0.35) + 0.78620343 * u -
                   0.34048976 * u * u + 0.35040979 * std::pow(u, 3.0));
    return 1000.0 / density;
}

double CO_Tsat(int what, double x) {
    return Tsat_Search<&CO, CO_Psat, CO_Vsat>(CO_Tt, CO_Tc, CO_Vb,
                                              what, x);
}

// ==================================================================== NH3

double NH3_Psat(double TK) {
    NH3.Tcrit = NH3_Tc;
    NH3.Pcrit = NH3_pc;
    NH3.Ttrip = NH3_Tt;
    if (TK < NH3_Tt) return 0.0;
    if (TK <= NH3_Tc) {
        const double tau = 1.0 - TK / NH3_Tc;
        // The exponent has no factor Tc / TK, unlike water, CO2, methane and oxygen; the
        // coefficients belong to this form.
        return NH3_pc * std::exp(-6.6722 * tau - 9.6203 * tau * tau +
                                 16.201 * std::pow(tau, 3.0) -
                                 55.553 * std::pow(tau, 4.0));
    }
    return std::exp(8.4513 - 2271.3 / TK - 73160.0 / (TK * TK));
}

double NH3_Vsat(int phase, double TK) {
    NH3.Tcrit = NH3_Tc;
    NH3.Ttrip = NH3_Tt;
    NH3.Vcrit = NH3_Vc;
    if (TK < NH3_Tt || TK > NH3_Tc) return 0.0;
    const double tau = 1.0 - TK / NH3_Tc;
    if (phase == 1) {
        const double s = -4.8866 * std::pow(tau, third) +
                         43.01 * std::pow(tau, two_thirds) - 265.02 * tau +
                         769.29 * std::pow(tau, 4.0 / 3.0) -
                         1158.0 * std::pow(tau, 5.0 / 3.0) +
                         729.61 * tau * tau - 204.95 * std::pow(tau, 3.0) +
                         48.216 * std::pow(tau, 3.5);
        // Here s is the logarithm of the density ratio, hence the division.
        return NH3_Vc / std::exp(s);
    }
    const double s = -3.3709 * std::pow(tau, third) +
                     21.102 * std::pow(tau, two_thirds) - 103.91 * tau +
                     269.2 * std::pow(tau, 4.0 / 3.0) -
                     381.06 * std::pow(tau, 5.0 / 3.0) + 280.22 * tau * tau -
                     83.899 * std::pow(tau, 7.0 / 3.0);
    // For the liquid s is the logarithm of the volume ratio, so the sign is opposite to the vapour
    // branch and the volume is multiplied. At 300 K s is about -0.936 and the volume 72.5 * 0.392
    // = 28.4 cm3/mol.
    return NH3_Vc * std::exp(s);
}

double NH3_Tsat(int what, double x) {
    return Tsat_Search<&NH3, NH3_Psat, NH3_Vsat>(NH3_Tt, NH3_Tc, NH3_Vc,
                                                 what, x);
}

// ==================================================================== H2S

double H2S_Psat(double TK) {
    H2S.Tcrit = H2S_Tc;
    H2S.Pcrit = H2S_pc;
    H2S.Ttrip = H2S_Tt;
    if (TK < H2S_Tt) return 0.0;
    if (TK <= H2S_Tc) {
        const double tau = 1.0 - TK / H2S_Tc;
        // Same form as for ammonia. At 300 K tau is 0.1969, the exponent about -1.452 and the
        // pressure 2.11 MPa.
        return H2S_pc * std::exp(-5.7856 * tau - 9.4242 * tau * tau +
                                 16.381 * std::pow(tau, 3.0) -
                                 48.551 * std::pow(tau, 4.0));
    }
    return std::exp(7.4204 - 1806.2 / TK - 55558.0 / (TK * TK));
}

double H2S_Vsat(int phase, double TK) {
    H2S.Tcrit = H2S_Tc;
    H2S.Ttrip = H2S_Tt;
    H2S.Vcrit = H2S_Vc;
    if (TK < H2S_Tt || TK > H2S_Tc) return 0.0;
    const double tau = 1.0 - TK / H2S_Tc;
    if (phase == 1) {
        const double s = 1.1411 * std::pow(tau, third) -
                         22.088 * std::pow(tau, two_thirds) + 35.292 * tau +
                         71.91 * std::pow(tau, 4.0 / 3.0) -
                         332.78 * std::pow(tau, 5.0 / 3.0) +
                         323.15 * tau * tau - 131.37 * std::pow(tau, 3.0);
        // As with ammonia, the vapour divides by exp(s) and the liquid below multiplies; the two
        // sets of coefficients cannot be exchanged without changing the operator too.
        return H2S_Vc / std::exp(s);
    }
    const double s = 1.4933 * std::pow(tau, third) -
                     22.741 * std::pow(tau, two_thirds) + 42.079 * tau +
                     62.138 * std::pow(tau, 4.0 / 3.0) -
                     267.42 * std::pow(tau, 5.0 / 3.0) + 228.43 * tau * tau -
                     51.943 * std::pow(tau, 3.0);
    return H2S_Vc * std::exp(s);
}

double H2S_Tsat(int what, double x) {
    return Tsat_Search<&H2S, H2S_Psat, H2S_Vsat>(H2S_Tt, H2S_Tc, H2S_Vc,
                                                 what, x);
}

// ===================================================================== H2

double H2_Psat(double TK) {
    // Hydrogen gets just its lower limit here; Tcrit and Pcrit are left as they are.
    H2.Ttrip = 13.8;
    if (TK < 13.8) return 0.0;
    // One formula serves all temperatures from 13.8 K up, with no change at a critical point. At
    // 20.3 K the exponent is about -2.286 and the pressure 0.102 MPa.
    return std::exp(4.9017 - 167.65 / TK + 441.17 / (TK * TK));
}

double Ice_Psat(double TK) {
    const double log10_pa = -33.909 + 0.30094 * TK - 8.5995e-4 * TK * TK +
                            9.1544e-7 * TK * TK * TK;
    return std::pow(10.0, log10_pa) / 1e6;
}
