// Trevalan et al. (1996): quadratic freezing-point fits of H2O-KCl and
// H2O-CaCl2.
//
// Caveat: the KCl quadratic term is 0.047578 K kg2/mol2 in the temperature
// function but 0.047678 in the salinity function, as published; the two KCl
// directions therefore differ by about 1 mK at 263 K. The CaCl2 pair is
// consistent.
#include "h2o_salt/trevalan.h"

#include "globals/equation.h"

double Molality_Trevalan(int what, double TK) {
    if (!(TK > 0)) return 0.0;
    double a, b;
    if (what == 1) {
        a = 0.047678;
        b = -3.2936;
    } else if (what == 2) {
        a = -1.5929;
        b = -4.4362;
    } else {
        return 0.0;
    }
    const double d = 273.15 - TK;
    double re1, re2, im1, im2;
    Quadratic_eq(a, b, d, &re1, &re2, &im1, &im2);
    if (re1 < 5.0 && im1 == 0) return re1;
    if (re2 < 5.0 && im2 == 0) return re2;
    return 0.0;
}

double FPD_Trevalan(int what, double molal) {
    if (!(molal > 0)) return 0.0;
    const double m = molal;
    if (what == 1) return 273.15 - 3.2936 * m + 0.047578 * m * m;
    if (what == 2) return 273.15 - 4.4362 * m - 1.5929 * m * m;
    return 0.0;
}
