// Closed-form polynomial solvers, the safeguarded secant root finder, the
// Illinois refiner of a bracket, and the root tests the models share.
#pragma once

#include <cmath>

// Residual of a root search: model value at x minus its target. The two
// arrays and two values are handed through unchanged by RootSectant.
typedef double (*Residual)(double x, double* array1, double* array2, double c1,
                           double c2);

// a x^2 + b x + c = 0; writes all four outputs.
void Quadratic_eq(double a, double b, double c, double* re1, double* re2,
                  double* im1, double* im2);

// x^3 + p x^2 + q x + r = 0; writes all six outputs. With a single real root
// it is re1 (im1 = 0); with three, re3 is the largest and re2 the smallest.
void Cubic_eq(double p, double q, double r, double* re1, double* re2,
              double* re3, double* im1, double* im2, double* im3);

// what 0: smallest real root, 2: largest; 0.0 when none is real.
double RealChoice3(int what, double re0, double re1, double re2, double im0,
                   double im1, double im2);

// How a secant search ended.
enum class Secant_Outcome {
    Root,        // a step below the accuracy, or a residual of exactly 0
    No_Root,     // the iterate reached 0, or a step beyond 1e300
    Not_Number,  // a residual that is not a number (early ends only)
    Cycle,       // back at an earlier state exactly (early ends only)
    Step_Limit,  // maxit steps without any of the above
};

struct Secant_Result {
    Secant_Outcome end;
    double x;  // the root, else the last iterate
    double f;  // the residual at x
    // For a Cycle: the smallest and largest iterate of the cycle, and the
    // iterate of the smallest residual with that residual's magnitude.
    double lowest, highest, best, best_f;
};

// The safeguarded secant iteration from x1, x2 on f(x), a callable. A limit
// above 1000 halves every secant step, above 2000 quarters it; an iterate
// that would not be positive is replaced by half the one before. With
// early_ends the search also stops where it can only run on to its step
// limit without a root: at a residual that is not a number (it would enter
// every later iterate; tested before the other ends, so that a residual can
// end a search by giving one), and where the iteration comes back to an
// earlier state exactly (it is periodic from there on; found by Brent's
// power-of-two method). Without early_ends this is RootSectant's iteration
// step for step, which ends only as Root, No_Root or Step_Limit.
template <class F>
Secant_Result Secant_Root(F&& f, double x1, double x2, double accuracy, int maxit,
                            bool early_ends) {
    Secant_Result r = {Secant_Outcome::Not_Number, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    const double f1 = f(x1);
    if (early_ends && std::isnan(f1)) {
        r.x = x1;
        r.f = f1;
        return r;
    }
    const double f2 = f(x2);
    if (early_ends && std::isnan(f2)) {
        r.x = x2;
        r.f = f2;
        return r;
    }
    double result, xlow, fhigh, flow;
    // Iterate from the start value with the smaller residual (x2 on a tie).
    if (std::fabs(f1) < std::fabs(f2)) {
        result = x1;
        xlow = x2;
        fhigh = f1;
        flow = f2;
    } else {
        result = x2;
        xlow = x1;
        fhigh = f2;
        flow = f1;
    }
    double dx = (result - xlow) * 0.5;
    const double damping = (maxit <= 1000) ? 1.0 : (maxit <= 2000) ? 0.5 : 0.25;
    auto end = [&](Secant_Outcome e) {
        r.end = e;
        r.x = result;
        r.f = fhigh;
        return r;
    };

    // The state the iteration is compared with, and the span and the best
    // iterate visited since.
    double saved_result = result, saved_xlow = xlow, saved_dx = dx;
    int power = 1, steps_since = 0;
    double lowest = result, highest = result, best = result, best_f = std::fabs(fhigh);

    for (int j = 1; j <= maxit; ++j) {
        if (fhigh == flow && fhigh != 0) {
            if (xlow == result) {
                dx = 2 * dx;
            } else {
                dx = (result - xlow) * 0.5;
            }
        } else if (fhigh == 0 && flow == 0) {
            // Both start values are roots: the secant step would be 0/0.
            return end(Secant_Outcome::Root);
        } else {
            dx = (xlow - result) * damping * fhigh / (fhigh - flow);
        }
        xlow = result;
        flow = fhigh;
        result = result + dx;
        if (result <= 0) result = (result - dx) * 0.5;
        fhigh = f(result);
        if (early_ends && std::isnan(fhigh)) return end(Secant_Outcome::Not_Number);
        if (result == 0 || std::fabs(dx) > 1e300) return end(Secant_Outcome::No_Root);
        const double relatif = dx / result;
        if (std::fabs(relatif) < accuracy) return end(Secant_Outcome::Root);
        if (fhigh == 0) return end(Secant_Outcome::Root);
        if (!early_ends) continue;

        if (result == saved_result && xlow == saved_xlow && dx == saved_dx) {
            r.lowest = lowest;
            r.highest = highest;
            r.best = best;
            r.best_f = best_f;
            return end(Secant_Outcome::Cycle);
        }
        if (++steps_since == power) {
            saved_result = result;
            saved_xlow = xlow;
            saved_dx = dx;
            power *= 2;
            steps_since = 0;
            lowest = highest = best = result;
            best_f = std::fabs(fhigh);
        } else {
            lowest = std::fmin(lowest, result);
            highest = std::fmax(highest, result);
            if (std::fabs(fhigh) < best_f) {
                best = result;
                best_f = std::fabs(fhigh);
            }
        }
    }
    return end(Secant_Outcome::Step_Limit);
}

// Secant search from x1, x2 (Secant_Root without early ends); returns the
// root or 0.0 on failure.
double RootSectant(Residual func, double x1, double x2, double* array1,
                   double* array2, double c1, double c2, double accuracy,
                   int maxit);

// ------------------------------------------------------------- root tests
// A volume found for a pressure is a root where the model's pressure there
// reproduces the target; a pressure found for a volume, where the model's
// volume reproduces it. The tolerances below are relative to the target.
//
// A relative misfit of 1e-6 is far below the accuracy of any of the models
// (0.1 % at best) and far above the rounding of their sums (1e-12 and less
// away from the critical point): a search that ends inside it has found the
// root, one that ends outside has stopped on a step, a drop of a branch, or
// a flat stretch.
const double Pressure_Match = 1e-6;
const double Volume_Match = 1e-6;
// Shmonov & Shmulovich's pressure search stops at a relative step of 1e-6
// (its steps on a curve as steep as the CO2 isotherm near the fit's limit
// leave up to some 1e-6 in the volume): the volume test allows ten times that.
const double Volume_Match_Shmonov = 1e-5;
// Haar et al.'s residual cancels sums of some 1e3 MPa in the liquid, which
// leaves some 1e-9 MPa of rounding there: 1e-9 relative plus 1e-8 MPa, so
// that a target near 0 still has roots.
const double Pressure_Match_Haar84 = 1e-9;
const double Pressure_Floor_Haar84 = 1e-8;  // MPa

// Whether a residual dP (model pressure minus target P) or dV (model volume
// minus target V) is within `tolerance` of the target.
inline bool Reproduces_Pressure(double dP, double P, double tolerance = Pressure_Match) {
    return std::fabs(dP) <= tolerance * std::fabs(P);
}
inline bool Reproduces_Volume(double dV, double V, double tolerance = Volume_Match) {
    return std::fabs(dV) <= tolerance * V;
}

// ------------------------------------------------------ bracket refiners
// Both refine a bracket of a root by Illinois steps: secant steps inside
// the bracket (a bisection where a step would leave it), the residual of an
// end that stays halved so that the bracket closes from both sides.

// The ordered form: a < b with residuals of opposite sign; every step
// replaces the end of the new residual's sign and halves the other end's.
// Ends where a residual is 0 (that point), or after 200 steps or at a
// bracket below 1e-15 of b: the end of the smaller residual.
template <class F>
double Illinois_Ordered(F&& f, double a, double b) {
    double fa = f(a), fb = f(b);
    for (int j = 0; j < 200 && b - a > 1e-15 * b; j++) {
        double x = b - fb * (b - a) / (fb - fa);
        if (!(x > a && x < b)) x = 0.5 * (a + b);
        const double fx = f(x);
        if (fx == 0) return x;
        if ((fx > 0) == (fa > 0)) {
            a = x;
            fa = fx;
            fb *= 0.5;
        } else {
            b = x;
            fb = fx;
            fa *= 0.5;
        }
    }
    return std::fabs(fa) < std::fabs(fb) ? a : b;
}

// A point of the newest-point form: the caller's variable v, the refined
// variable x = to_x(v), the residual f as halved and its true value t.
struct Illinois_Point {
    double v, x, f, t;
};

enum class Illinois_End { Zero, Width, Gave_Up, Step_Limit };

struct Illinois_Result {
    Illinois_End end;
    Illinois_Point a, b;  // the bracket at the end; b the newest point
    // The end of the smaller residual, as halved or true.
    const Illinois_Point& Best() const { return std::fabs(a.f) < std::fabs(b.f) ? a : b; }
    const Illinois_Point& Best_True() const {
        return std::fabs(a.t) < std::fabs(b.t) ? a : b;
    }
};

struct Illinois_Options {
    // The search ends where |xb - xa| <= width * max(floor, |xb|), tested
    // before every step (before the first too when test_first).
    double width = 1e-15;
    double floor = 0.0;
    bool test_first = true;
    // A bisection where two steps in a row have not halved the bracket.
    bool halve_slow = false;
    // No root where the bracket is below give_up_width * max(floor, |xb|)
    // and both true residuals still above give_up_residual: it closes on a
    // step of the function, not on a root.
    double give_up_width = 0.0;
    double give_up_residual = 0.0;
    int maxit = 200;
};

// The newest-point form on x = to_x(v), from va (residual fa) and vb (fb) of
// opposite signs: each step becomes b; the old b becomes a where the sign
// changed, else a's residual is halved. f is evaluated at from_x(x).
template <class F, class To, class From>
Illinois_Result Illinois_Newest(F&& f, To&& to_x, From&& from_x, double va, double fa,
                                double vb, double fb, const Illinois_Options& o) {
    Illinois_Result r = {Illinois_End::Step_Limit, {va, to_x(va), fa, fa}, {vb, to_x(vb), fb, fb}};
    Illinois_Point& a = r.a;
    Illinois_Point& b = r.b;
    double width = std::fabs(b.x - a.x);
    int slow = 0;
    for (int j = 0; j < o.maxit; ++j) {
        if ((j > 0 || o.test_first) &&
            !(std::fabs(b.x - a.x) > o.width * std::fmax(o.floor, std::fabs(b.x)))) {
            r.end = Illinois_End::Width;
            return r;
        }
        if (std::fabs(b.x - a.x) < o.give_up_width * std::fmax(o.floor, std::fabs(b.x)) &&
            std::fmin(std::fabs(a.t), std::fabs(b.t)) > o.give_up_residual) {
            r.end = Illinois_End::Gave_Up;
            return r;
        }
        double x = b.x - b.f * (b.x - a.x) / (b.f - a.f);
        if (slow >= 2 || !(x > std::fmin(a.x, b.x) && x < std::fmax(a.x, b.x))) {
            x = 0.5 * (a.x + b.x);
            slow = 0;
        }
        const double v = from_x(x);
        const double fx = f(v);
        if (fx == 0) {
            b = {v, x, fx, fx};
            r.end = Illinois_End::Zero;
            return r;
        }
        if ((fx > 0) == (b.f > 0))
            a.f *= 0.5;
        else
            a = b;
        b = {v, x, fx, fx};
        if (o.halve_slow) {
            const double now = std::fabs(b.x - a.x);
            slow = (now > 0.5 * width) ? slow + 1 : 0;
            width = now;
        }
    }
    return r;
}
