#include "eos/cubic.h"

#include <algorithm>
#include <cmath>

#include "globals/equation.h"

Gas* const Cubic_Gases[10] = {&H2O, &CO2, &CH4, &N2, &C2H6,
                              &H2S, &NH3, &H2,  &O2, &CO};

void Copy_Composition(const double* xgas, double* ygas, int n) {
    double sum = 0.0;
    for (int i = 0; i < n; i++) {
        ygas[i] = xgas[i];
        sum += xgas[i];
    }
    if (sum != 0.0)
        for (int i = 0; i < n; i++) ygas[i] = xgas[i] / sum;
}

namespace {

double Cubic_Value(double c3, double c2, double c1, double c0, double V) {
    return ((c3 * V + c2) * V + c1) * V + c0;
}

// Smallest real root above lo, by bisection on the cubic's monotone
// stretches between lo, its turning points and the Cauchy bound on its
// roots; 0.0 when there is none. Used where the closed-form roots lost
// their digits or fell at or below lo.
double Smallest_Root_Above(double c3, double c2, double c1, double c0, double lo) {
    const double hi = 1.0 + std::fmax(std::fabs(c2 / c3),
                                      std::fmax(std::fabs(c1 / c3), std::fabs(c0 / c3)));
    if (!(hi > lo) || !std::isfinite(hi)) return 0.0;
    double edge[4];
    int n = 0;
    edge[n++] = lo;
    // Turning points: 3 c3 V^2 + 2 c2 V + c1 = 0, in the cancellation-free form.
    const double A = 3.0 * c3, B = 2.0 * c2, C = c1;
    const double D = B * B - 4.0 * A * C;
    if (D > 0) {
        const double q = -0.5 * (B + std::copysign(std::sqrt(D), B));
        double t1 = q / A, t2 = (q != 0) ? C / q : t1;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > lo && t1 < hi) edge[n++] = t1;
        if (t2 > lo && t2 < hi && t2 != t1) edge[n++] = t2;
    }
    edge[n++] = hi;
    for (int k = 0; k + 1 < n; k++) {
        double a = edge[k], c = edge[k + 1];
        const double fa = Cubic_Value(c3, c2, c1, c0, a);
        const double fc = Cubic_Value(c3, c2, c1, c0, c);
        if (fa == 0 && a > lo) return a;
        if (fc != 0 && (fa < 0) == (fc < 0)) continue;
        if (fc == 0) return c;
        for (int it = 0; it < 2200; it++) {
            const double m = 0.5 * (a + c);
            if (!(m > a && m < c)) break;
            const double fm = Cubic_Value(c3, c2, c1, c0, m);
            if (fm == 0) return m;
            if ((fm < 0) == (fa < 0)) a = m; else c = m;
        }
        return 0.5 * (a + c);
    }
    return 0.0;
}

}  // namespace

double Cubic_Volume(int what, double c3, double c2, double c1, double c0, double b) {
    double re1, re2, re3, im1, im2, im3;
    Cubic_eq(c2 / c3, c1 / c3, c0 / c3, &re1, &re2, &re3, &im1, &im2, &im3);
    const double V = RealChoice3(what, re1, re2, re3, im1, im2, im3);
    if (V > b) return V;
    if (what != 0) return 0.0;
    // Roots at or below the co-volume lie beyond the pole of P(V) (above
    // the critical temperature the smallest is often negative): no fluid
    // has them. At a positive pressure the cubic always has a root above b.
    return Smallest_Root_Above(c3, c2, c1, c0, b);
}

double Bounded_Coefficient(double lnphi) {
    double phi = 1.0;
    if (std::fabs(lnphi) < 227.0) phi = std::exp(lnphi);
    return phi;
}

void Write_Fugacity(int i, int phase, double phi, double y, double PMPa) {
    Gas_Coefficients(i, phase, phi);
    Gas_Fugacities(i, phase, phi * y * PMPa);
}

void Write_Invalid(int phase, int n) {
    for (int i = 0; i < n; i++) {
        Gas_Coefficients(i, phase, 1.0);
        Gas_Fugacities(i, phase, 0.0);
    }
}
