// The branch root of a pressure-explicit equation of state: the volume on
// the liquid-like or the vapour-like branch of an isotherm at which the
// model's pressure is a target, for the equations of Duan et al.
#pragma once

#include <cmath>
#include <utility>

#include "globals/equation.h"

// The root of P(V) = target on the liquid-like (what 0) or the vapour-like
// (any other what) branch of the model's isotherm, or 0. The liquid branch is
// walked upwards from Vlow, the vapour branch downwards from twice the
// ideal-gas volume, in steps of 10 %, to the first crossing of the target;
// a walk that steps over a turning point (the pressure stops falling with
// the volume) looks at the extreme it stepped over and otherwise ends: the
// branch does not reach the target. The bracket is refined by Illinois
// steps; `known`, a root found before, is kept where it lies in the bracket.
template <class P_of_V>
inline double Branch_Root(P_of_V P, int what, double Vlow, double TK, double target,
                   double known) {
    const double step = 1.1;
    auto f = [&](double V) { return P(V) - target; };
    // Extreme of f between lo and hi (a minimum when minimum), golden section.
    auto extreme = [&](double lo, double hi, bool minimum) {
        const double g = 0.6180339887498949;
        double c = hi - g * (hi - lo), d = lo + g * (hi - lo);
        double fc = f(c), fd = f(d);
        for (int j = 0; j < 80; j++) {
            if ((fc < fd) == minimum) {
                hi = d;
                d = c;
                fd = fc;
                c = hi - g * (hi - lo);
                fc = f(c);
            } else {
                lo = c;
                c = d;
                fc = fd;
                d = lo + g * (hi - lo);
                fd = f(d);
            }
        }
        return 0.5 * (lo + hi);
    };
    auto refine = [&](double a, double b) {
        if (a > b) std::swap(a, b);
        if (known >= a && known <= b && Reproduces_Pressure(f(known), target)) return known;
        return Illinois_Ordered(f, a, b);
    };
    const double R = 8.31451;
    // Above the volume the walks start from: at pressures where twice the
    // ideal-gas volume lies below Vlow, from just above Vlow.
    double high = std::fmax(2 * R * TK / target, Vlow * step);
    for (int k = 0; !(f(high) < 0); k++) {
        if (k == 60) return 0.0;
        high *= 2;
    }
    if (what == 0) {
        double before = Vlow, a = Vlow, fa = f(a);
        if (!(fa > 0)) return 0.0;
        while (a < high) {
            const double b = std::fmin(a * step, high);
            const double fb = f(b);
            if (!(fb > 0)) return refine(a, b);
            if (fb >= fa) {
                const double end = extreme(before, b, true);
                return f(end) <= 0 ? refine(before, end) : 0.0;
            }
            before = a;
            a = b;
            fa = fb;
        }
        return 0.0;
    }
    double above = high, b = high, fb = f(b);
    while (b > Vlow) {
        const double a = std::fmax(b / step, Vlow);
        const double fa = f(a);
        if (!(fa < 0)) return refine(a, b);
        if (fa <= fb) {
            const double end = extreme(a, above, false);
            return f(end) >= 0 ? refine(end, above) : 0.0;
        }
        above = b;
        b = a;
        fb = fa;
    }
    return 0.0;
}

