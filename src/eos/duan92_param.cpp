// Parameters of Duan, Moller & Weare (1992) for H2O, CO2, CH4 and H2S, with
// the interaction factors fitted to the binary data. The fitted pieces do
// not join: each temperature range has its own formula and the factors jump
// at the range limits.
#include "eos/duan92_param.h"

#include <cmath>

namespace duan92_param {

// Element p of each of these arrays describes the same gas. Mix reads them right after calling
// Constanten and keeps its own copy of the positions, because the next call overwrites the tables.
double mole[4];
int y[4];
double Tc[4];
double Pc[4];
double Vc[4];
double Tr[4];
double b0[4], b1[4], b2[4];
double c0[4], c1[4], c2[4];
double d0[4], d1[4], d2[4];
double e0[4], e1[4], e2[4];
double alpha[4], beta[4], gamma[4];

namespace {

// Gas constant, cm3 bar/(mol K), for the scaling volumes.
const double Rbar = 83.1451;

// One row per gas in packing order H2O, CO2, CH4, H2S: component position,
// Tc (K), Pc (bar) and a1..a15.
struct Gas_Row {
    // Index into the ten-fraction composition, not into Table: H2S is the fourth row but has
    // position 5. Constanten stores it in y, where the factor functions and the per-gas results of
    // the model pick it up.
    int position;
    double Tc, Pc;
    // Zero-based, so a[0] is a1. The first twelve form four groups of three: a constant, a 1/Tr^2
    // term and a 1/Tr^3 term.
    double a[15];
};

static const Gas_Row Table[4] = {
    {0, 647.25, 221.19,
     {0.086444922, -0.396918955, -0.0573334886, -0.000293893, -0.00415775512,
      0.0199496791, 0.000118901426, 0.000155212063, -0.000106855859,
      -4.93197687e-06, -2.73739155e-06, 2.65571238e-06, 0.00896079018, 4.02,
      0.0257}},
    {1, 304.2, 73.825,
     {0.0899288497, -0.494783127, 0.0477922245, 0.0103808883, -0.0282516861,
      0.0949887563, 0.00052060088, -0.000293540971, -0.00177265112,
      -2.51101973e-05, 8.93353441e-05, 7.88998563e-05, -0.0166727022, 1.398,
      0.0296}},
    {2, 190.6, 46.41,
     {0.0872553928, -0.752599476, 0.375419887, 0.0107291342, 0.0054962636,
      -0.0184772802, 0.000318993183, 0.000211079375, 2.01682801e-05,
      -1.65606189e-05, 0.000119614546, -0.000108087289, 0.0448262295, 0.75397,
      0.077167}},
    {5, 375.55, 89.0,
     {0.151743382, -0.706584137, 0.222560492, -0.0297785078, 0.0945572292,
      0.024977063, 0.00142719562, -0.00311004493, 0.000482481431,
      -8.177151e-05, 0.000271307041, -8.02424647e-05, -0.0420778924, 1.0,
      0.02}},
};

// CO2-H2S and CH4-H2S have no entry of their own; they fall under NONE and keep the factor 1.
enum Pair { NONE, H2O_CO2, H2O_CH4, CO2_CH4, H2O_H2S };

// Sorting the positions first makes the result independent of argument order: (5, 0) becomes (0,
// 5) and gives H2O_H2S. The factors 2 and 3 in the composition derivatives of Mix rely on this
// symmetry.
Pair Pair_Of(int ga, int gb) {
    if (ga > gb) {
        const int t = ga;
        ga = gb;
        gb = t;
    }
    if (ga == 0 && gb == 1) return H2O_CO2;
    if (ga == 0 && gb == 2) return H2O_CH4;
    if (ga == 1 && gb == 2) return CO2_CH4;
    if (ga == 0 && gb == 5) return H2O_H2S;
    return NONE;
}

// A triple qualifies when it holds exactly two different gases.
Pair Pair_Of(int ga, int gb, int gc) {
    if (ga == gb && gb == gc) return NONE;
    if (ga != gb && gb != gc && ga != gc) return NONE;
    // For (0, 1, 0) the first and third agree, so other is 1 and twice is 0, which gives H2O_CO2.
    // The pair lookup sorts its arguments, so H2O-H2O-CO2 and H2O-CO2-CO2 share one factor.
    const int other = (ga == gb) ? gc : (ga == gc ? gb : ga);
    const int twice = (ga == gb || ga == gc) ? ga : gb;
    return Pair_Of(twice, other);
}

}  // namespace

void Constanten(int* j, double* xgas, double TK) {
    int count = 0;
    for (int g = 0; g < 4; g++) {
        const Gas_Row& row = Table[g];
        const double x = xgas[row.position];
        // Written as a negation so that a fraction that is not a number is skipped along with zero
        // and negative ones. Skipped gases leave no gap: with only CO2 and H2S present, they take
        // packed positions 0 and 1, with y = 1 and 5.
        if (!(x > 0)) continue;
        const int p = count;
        mole[p] = x;
        y[p] = row.position;
        Tc[p] = row.Tc;
        Pc[p] = row.Pc;
        // Bar cancels against the gas constant, leaving cm3/mol. For H2O, 83.1451 * 647.25 /
        // 221.19 is about 243.3.
        Vc[p] = Rbar * Tc[p] / Pc[p];
        Tr[p] = TK / Tc[p];
        b0[p] = row.a[0];
        b1[p] = row.a[1];
        b2[p] = row.a[2];
        c0[p] = row.a[3];
        c1[p] = row.a[4];
        c2[p] = row.a[5];
        d0[p] = row.a[6];
        d1[p] = row.a[7];
        d2[p] = row.a[8];
        e0[p] = row.a[9];
        e1[p] = row.a[10];
        e2[p] = row.a[11];
        alpha[p] = row.a[12];
        beta[p] = row.a[13];
        gamma[p] = row.a[14];
        count++;
    }
    *j = count;
}

double Drie(double x) {
    const double third = 0.3333333333333333;
    // std::pow gives no real result for a negative base with a fractional exponent, so the sign is
    // taken out first. Negative input does occur: alpha of CO2, -0.0166727, has the root -0.2555,
    // and cubing the averaged roots in Mix restores the sign.
    if (x < 0) return -std::pow(-x, third);
    if (x == 0) return 0.0;
    return std::pow(x, third);
}

// Each limit belongs to the range above it, so CO2-CH4 takes 0.38 just below 304.15 K and 1.1 at
// 304.15 K. A volume search runs at one temperature and never crosses such a jump.
double K1(int ga, int gb, double T) {
    switch (Pair_Of(ga, gb)) {
        case H2O_CO2:
            if (T < 373.15) return 0.20611 + 0.0006 * T;
            // Large terms nearly cancel here: at 400 K the sum of terms up to about 10900 is only
            // about 0.52. Shortening any coefficient would shift the factor noticeably.
            if (T < 495.15)
                return -10084.5042 - 4.27134485 * T + 0.00166997474 * T * T +
                       256477.783 / T + 1816.78 * std::log(T);
            if (T < 623.15) return -0.3568 + 0.00078888 * T + 333.399 / T;
            return -4.53122 + 0.0042133 * T + 1619.7 / T;
        case H2O_CH4:
            if (T < 513.15) return -0.108948 + 0.00035 * T;
            if (T < 643.15) return -288.48617 + 0.293374 * T + 71329.6552 / T;
            return 42.1575 - 0.05 * T;
        case CO2_CH4:
            if (T < 304.15) return 0.38;
            if (T < 498.15) return 1.1;
            return 1.0;
        case H2O_H2S:
            if (T < 360.15)
                return -14964.895 - 8.978206 * T + 0.0047 * T * T +
                       299444.144 / T + 2846.856 * std::log(T);
            if (T < 384.15)
                return 3251.516 - 8.79153235 * T + 0.00791994 * T * T -
                       400394.523 / T;
            if (T < 519.15)
                return -6298.857 - 2.57966 * T + 0.00097984228 * T * T +
                       164346.4 / T + 1128.8915 * std::log(T);
            if (T < 593.15)
                return 237.6566 - 0.41384368 * T + 0.000241604586 * T * T -
                       45263.47 / T;
            return 1.0;
        case NONE:
            break;
    }
    return 1.0;
}

// The range limits are specific to each factor and pair: for H2O-CH4 the first limit is 363.15 K
// here but 513.15 K in K1.
double K2(int ga, int gb, int gc, double T) {
    switch (Pair_Of(ga, gb, gc)) {
        case H2O_CO2:
            if (T < 373.15) return 0.8023278 - 0.0022206 * T + 184.76824 / T;
            if (T < 495.15) return 9.000263 - 0.00623494 * T - 2307.7125 / T;
            if (T < 623.15) return -19.97444 + 0.0192515 * T + 5707.4229 / T;
            return -163.4855 + 0.190552 * T - 7.228514e-05 * T * T +
                   46082.885 / T;
        case H2O_CH4:
            if (T < 363.15)
                return 72992.5023 + 41.0912234 * T - 0.020488391 * T * T -
                       1532639.28 / T - 13739.4496 * std::log(T);
            if (T < 513.15)
                return -36.3512 + 0.08256278 * T - 6.175e-05 * T * T +
                       5515.0249 / T;
            if (T < 643.15) return -10.7536 + 0.0135537 * T + 2171.139 / T;
            return 1.0;
        case CO2_CH4:
            if (T < 304.15) return 1.74094 - 0.0058903 * T;
            if (T < 498.15) return 3.211 - 0.00158 * T - 537.814 / T;
            return 1.0;
        // This pair has fitted formulas in K1 and K3 but none here, so its triples keep the plain
        // combined coefficient.
        case H2O_H2S:
        case NONE:
            break;
    }
    return 1.0;
}

double K3(int ga, int gb, int gc, double T) {
    switch (Pair_Of(ga, gb, gc)) {
        case H2O_CO2:
            if (T < 373.15) return 1.80544 - 0.0032605 * T;
            if (T < 495.15)
                return -74.1163 + 0.1800496 * T - 0.000140904946 * T * T +
                       10130.5246 / T;
            if (T < 623.15) return 12.1308 - 0.0099489 * T - 3042.09583 / T;
            return 1.7137 - 0.00067136 * T;
        case H2O_CH4:
            if (T < 363.15) return 16.6726 - 0.0215979 * T - 2845.934 / T;
            if (T < 513.15) return 0.5038515 + 0.00102381 * T;
            if (T < 643.15) return -0.0559 + 0.00163397258 * T;
            return 1.0;
        case CO2_CH4:
            if (T < 304.15) return 1.59;
            // A negative factor makes the mixed CO2-CH4 triples count against the pure ones in
            // GVmix, which can then reach exactly 0. Modified_LK tests for that before dividing by
            // GVmix.
            if (T < 498.15) return -0.7;
            return 1.0;
        case H2O_H2S:
            if (T < 360.15)
                return 10.519382 - 0.0572267 * T + 8.88888889e-05 * T * T;
            if (T < 384.15)
                return -31.1 + 0.1785823 * T - 0.00024478215 * T * T;
            if (T < 593.15)
                return 3.056323 - 0.0058706224 * T + 4.09873172e-06 * T * T;
            return 1.0;
        case NONE:
            break;
    }
    return 1.0;
}

}  // namespace duan92_param
