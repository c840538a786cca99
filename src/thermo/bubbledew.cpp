#include "thermo/bubbledew.h"

#include <cmath>
#include <iostream>
#include <string>

#include "globals/console.h"
#include "globals/numdef.h"
#include "thermo/kfactor.h"

namespace {

const std::string stars(75, '*');

Gas* const gases[10] = {&H2O, &CO2, &CH4, &N2, &C2H6,
                        &H2S, &NH3, &H2,  &O2, &CO};
Salt* const salts[5] = {&NaCl, &KCl, &CaCl2, &MgCl2, &FeCl2};

// What a search leaves in the shared records and the K-factor tables, so
// that a trial that finds nothing can be undone.
struct Snapshot {
    Phase_Split s;
    double Kg[10], Ks[5], V[2];
    double gphi[10][2], gf[10][2], sphi[5][2], sf[5][2];
};

Snapshot Take(int X, int Y, const Phase_Split& s) {
    Snapshot k;
    k.s = s;
    const int slot[2] = {X, Y};
    for (int p = 0; p < 2; ++p) {
        k.V[p] = Molar_Volume[slot[p]];
        for (int i = 0; i < 10; ++i) {
            k.gphi[i][p] = gases[i]->Coefficient[slot[p]];
            k.gf[i][p] = gases[i]->Fugacity[slot[p]];
        }
        for (int j = 0; j < 5; ++j) {
            k.sphi[j][p] = salts[j]->Coefficient[slot[p]];
            k.sf[j][p] = salts[j]->Fugacity[slot[p]];
        }
    }
    for (int i = 0; i < 10; ++i) k.Kg[i] = Kgas[i];
    for (int j = 0; j < 5; ++j) k.Ks[j] = Ksalt[j];
    return k;
}

void Restore(int X, int Y, const Snapshot& k, Phase_Split* s) {
    *s = k.s;
    const int slot[2] = {X, Y};
    for (int p = 0; p < 2; ++p) {
        Molar_Volume[slot[p]] = k.V[p];
        for (int i = 0; i < 10; ++i) {
            gases[i]->Coefficient[slot[p]] = k.gphi[i][p];
            gases[i]->Fugacity[slot[p]] = k.gf[i][p];
        }
        for (int j = 0; j < 5; ++j) {
            salts[j]->Coefficient[slot[p]] = k.sphi[j][p];
            salts[j]->Fugacity[slot[p]] = k.sf[j][p];
        }
    }
    for (int i = 0; i < 10; ++i) Kgas[i] = k.Kg[i];
    for (int j = 0; j < 5; ++j) Ksalt[j] = k.Ks[j];
}

// One state (T, P) with the K-factors iterated until they settle: the
// phases the model gives there for the bulk composition.
struct Trial {
    bool ok = false;       // both volumes positive, the K-factors settled
    bool trivial = true;   // every gas present has K = 1: one phase twice
    bool distinct = false; // a vapour of at least 1.5 times the liquid volume
    double f = 0.0;        // xsum - ysum of the settled split
    double xsum = 0.0, ysum = 0.0;
    double Kg[10] = {0};
};

struct Problem {
    Volume_Fugacity_Function func;
    int EoS, X, Y;
    double Fgas;
    const double* zg;
    const double* zs;
};

// Successive substitution of the K-factors at fixed T and P, the phases
// handed to the model normalised. fresh: start from Wilson's estimate.
// Collapsing onto K = 1 ends the iteration at once: one phase twice.
// maxit bounds the steps (a grid point needs only the sign).
Trial Settle(const Problem& m, double TK, double PMPa, bool fresh, Phase_Split* s,
             int maxit = 400) {
    Trial t;
    if (!(TK > 0) || !(PMPa > 0) || !std::isfinite(TK) || !std::isfinite(PMPa)) return t;
    if (fresh) K_Wilson(TK, PMPa);
    bool settled = false;
    for (int it = 0; it < maxit && !settled; ++it) {
        double xs, ys;
        Composition_Rule(m.Fgas, m.zg, m.zs, s, false, &xs, &ys);
        if (!(xs > 0) || !(ys > 0) || !std::isfinite(xs) || !std::isfinite(ys)) return t;
        Phase_Split n = *s;
        for (double& v : n.xgas) v /= xs;
        for (double& v : n.xsalt) v /= xs;
        for (double& v : n.ygas) v /= ys;
        for (double& v : n.ysalt) v /= ys;
        double K0[10];
        for (int i = 0; i < 10; ++i) K0[i] = Kgas[i];
        Evaluate_Phases(m.func, m.EoS, m.X, m.Y, &n, TK, PMPa);
        const double Vx = Molar_Volume[m.X], Vy = Molar_Volume[m.Y];
        if (!(Vx > 0) || !(Vy > 0) || !std::isfinite(Vx) || !std::isfinite(Vy)) return t;
        double change = 0.0, largest = 0.0;
        for (int i = 0; i < 10; ++i) {
            if (!(m.zg[i] > 0)) continue;
            if (!(Kgas[i] > 0) || !std::isfinite(Kgas[i])) return t;
            change = std::fmax(change, std::fabs(std::log(Kgas[i] / K0[i])));
            largest = std::fmax(largest, std::fabs(std::log(Kgas[i])));
        }
        if (largest < 1e-4) {
            t.ok = true;  // trivial: f is not used
            return t;
        }
        settled = change < 1e-11;
    }
    if (!settled) return t;
    Composition_Rule(m.Fgas, m.zg, m.zs, s, false, &t.xsum, &t.ysum);
    t.f = t.xsum - t.ysum;
    t.ok = std::isfinite(t.f);
    double largest = 0.0;
    for (int i = 0; i < 10; ++i) {
        t.Kg[i] = Kgas[i];
        if (m.zg[i] > 0) largest = std::fmax(largest, std::fabs(std::log(Kgas[i])));
    }
    t.trivial = largest < 1e-4;
    const double Vx = Molar_Volume[m.X], Vy = Molar_Volume[m.Y];
    // A phase denser than any fluid is no phase of one.
    const bool dense = Phase_Density(s->xgas, s->xsalt, Vx) / t.xsum > Highest_Density ||
                       Phase_Density(s->ygas, s->ysalt, Vy) / t.ysum > Highest_Density;
    if (dense) t.ok = false;
    t.distinct = !t.trivial && Vy >= 1.5 * Vx;
    return t;
}

// A state that can stand as the saturation point: settled, two phases, the
// zero function 0 and both phases summing to 1 within the sums' own test.
bool Root(const Trial& t) {
    return t.ok && !t.trivial && std::fabs(t.f) <= 1e-7 && std::fabs(t.xsum - 1.0) <= 1e-6 &&
           std::fabs(t.ysum - 1.0) <= 1e-6;
}

// Refines a root of the settled zero function between a and b (values of
// the searched variable with zero functions fa and fb of opposite sign) by
// regula falsi with the Illinois halving. Leaves the state of the root.
bool Refine(const Problem& m, bool temperature, double other, double a, double b,
            Trial ta, Trial tb, Phase_Split* s, double* root, Trial* at) {
    double fa = ta.f, fb = tb.f;
    int side = 0;
    for (int it = 0; it < 200; ++it) {
        double c = (a * fb - b * fa) / (fb - fa);
        if (!(c > std::fmin(a, b) && c < std::fmax(a, b))) c = 0.5 * (a + b);
        const Trial& near = (std::fabs(fa) < std::fabs(fb)) ? ta : tb;
        for (int i = 0; i < 10; ++i) Kgas[i] = near.Kg[i];
        Trial tc = temperature ? Settle(m, c, other, false, s) : Settle(m, other, c, false, s);
        if (!tc.ok || tc.trivial)
            tc = temperature ? Settle(m, c, other, true, s) : Settle(m, other, c, true, s);
        if (!tc.ok || tc.trivial) return false;
        if (std::fabs(tc.f) < 1e-14 || std::fabs(b - a) < 1e-13 * std::fabs(c)) {
            *root = c;
            *at = tc;
            return Root(tc);
        }
        if ((tc.f > 0) == (fa > 0)) {
            a = c;
            fa = tc.f;
            ta = tc;
            if (side == -1) fb *= 0.5;
            side = -1;
        } else {
            b = c;
            fb = tc.f;
            tb = tc;
            if (side == 1) fa *= 0.5;
            side = 1;
        }
    }
    return false;
}

// The saturation point nearest to start (K, or MPa) on a grid of even steps
// in its logarithm, searched outwards from it: brackets of the settled zero
// function between neighbours with two phases, each refined. A point whose
// vapour is distinct from its liquid is preferred; one with nearly equal
// phases (two liquids, or the edge of the two-phase region) is taken only
// when there is none. Returns false when the range holds no such point; the
// state is then that of the last trial.
bool Bracket_Search(const Problem& m, bool temperature, double other, double start,
                    Phase_Split* s, double* found, int* evaluations) {
    const double lo = temperature ? 20.0 : 1e-4;
    const double hi = temperature ? 2000.0 : Highest_Pressure;
    const double step = temperature ? 0.01 : 0.02;  // in ln of the variable
    if (!(start > lo) || !(start < hi)) start = temperature ? 300.0 : 1.0;
    const int down = static_cast<int>(std::log(start / lo) / step);
    const int up = static_cast<int>(std::log(hi / start) / step);
    auto value = [&](int k) { return start * std::exp(k * step); };
    auto settle = [&](double v) {
        ++*evaluations;
        return temperature ? Settle(m, v, other, true, s, 40) : Settle(m, other, v, true, s, 40);
    };

    bool have_fallback = false;
    double fallback = 0.0;
    Trial inner_up = settle(start), inner_down = inner_up;
    if (Root(inner_up) && inner_up.distinct) {
        *found = start;
        return true;
    }
    auto two = [](const Trial& t) { return t.ok && !t.trivial; };
    // Tries the bracket between neighbours (v1, t1) and (v2, t2). Where one
    // of them has two phases and the other not, the edge of the two-phase
    // region between them is narrowed first: a region narrower than a step
    // may hold its sign change there.
    auto bracket = [&](double v1, Trial t1, double v2, Trial t2) {
        if (two(t1) != two(t2)) {
            const bool first = two(t1);
            double a = first ? v1 : v2, b = first ? v2 : v1;
            Trial ta = first ? t1 : t2;
            bool split = false;
            for (int k = 0; k < 10 && !split; ++k) {
                const double c = std::sqrt(a * b);
                const Trial tc = settle(c);
                if (!two(tc)) {
                    b = c;
                } else if ((tc.f > 0) == (ta.f > 0)) {
                    a = c;
                    ta = tc;
                } else {
                    v1 = a;
                    t1 = ta;
                    v2 = c;
                    t2 = tc;
                    split = true;
                }
            }
            if (!split) return false;
        }
        if (!two(t1) || !two(t2)) return false;
        if ((t1.f > 0) == (t2.f > 0)) return false;
        double r;
        Trial tr;
        if (!Refine(m, temperature, other, v1, v2, t1, t2, s, &r, &tr)) return false;
        if (tr.distinct) {
            *found = r;
            return true;
        }
        if (!have_fallback) {
            have_fallback = true;
            fallback = r;
        }
        return false;
    };
    for (int k = 1; k <= std::max(up, down); ++k) {
        if (k <= down) {
            const Trial t = settle(value(-k));
            if (bracket(value(-k), t, value(-k + 1), inner_down)) return true;
            inner_down = t;
        }
        if (k <= up) {
            const Trial t = settle(value(k));
            if (bracket(value(k - 1), inner_up, value(k), t)) return true;
            inner_up = t;
        }
    }
    if (!have_fallback) return false;
    const Trial t = temperature ? Settle(m, fallback, other, true, s)
                                : Settle(m, other, fallback, true, s);
    ++*evaluations;
    *found = fallback;
    return Root(t);
}

}  // namespace

bool BubbleDew_Point(Volume_Fugacity_Function func, int methode, int EoS,
                     int phaseX, int phaseY, double* zozu_gas,
                     double* zozu_salt, double* Thomo, double* Phomo,
                     int mode) {
    // Nothing to split: the restart prompts would have nothing to read.
    if (!Any_Component(zozu_gas, zozu_salt)) {
        Print_No_Component();
        return false;
    }
    double Th = *Thomo, Ph = *Phomo;
    double precision = 1e-12;
    const int maxit = 10000;
    const double Fgas = (mode == 1) ? 1.0 : 0.0;
    Phase_Split s;
    const Problem problem{func, EoS, phaseX, phaseY, Fgas, zozu_gas, zozu_salt};

    double Pfirst = 0.0, Tfirst = 0.0;
    if (methode == 1) {
        Pfirst = K_Raoult(static_cast<int>(Fgas), Th, zozu_gas);
        if (Pfirst > 2.0) K_Wilson(Th, Pfirst);
    } else {
        Tfirst = Th;
        if (Tfirst <= 0) Th = Tfirst = 273.15;
        if (Ph > 2.0) {
            K_Wilson(Tfirst, Ph);
        } else {
            K_Raoult(static_cast<int>(Fgas), Tfirst, zozu_gas);
        }
    }

    const double f2 = First_Split(Fgas, zozu_gas, zozu_salt, &s);

    std::cout << "\n" << stars
              << "\nHomogenisation conditions are numerically analysed. "
                 "Conversion depends on"
                 "\nthe chosen initial parameters. The trivial solution may "
                 "regularly occur,"
                 "\nespecially if the temperature exceeds the immiscibility "
                 "field."
                 "\nYou may adjust the initiation until you reach a "
                 "satisfying result.";

    const double x1 = (methode == 1) ? 0.1 : 10.0;
    const double x2 = (methode == 1) ? Pfirst : Tfirst;
    Secant_Search q = Start_Secant(x1, x2, f2);
    double xsum = 0.0, ysum = 0.0;
    int amount = 0;
    bool lost = false;  // the search met a value that is not a number
    bool stopped = false;      // the last run ended on a stop test
    bool none_found = false;   // ... and no point with two phases exists
    double start = x2;         // where a search of the range starts from

    std::cout << "\n\nIteration number:";
    int j = 1;
    while (j <= maxit) {
        ++amount;
        std::cout << " " << amount;

        Secant_Step(&q, 2.0 * q.dx);
        if (methode == 1) {
            Ph = q.result;
        } else {
            Th = q.result;
        }

        lost = Secant_Lost(q);
        if (lost) break;
        Evaluate_Phases(func, EoS, phaseX, phaseY, &s, Th, Ph);
        Composition_Rule(Fgas, zozu_gas, zozu_salt, &s, false, &xsum, &ysum);
        q.fhigh = xsum - ysum;
        lost = Secant_Lost(q) || !Finite_Phases(phaseX, phaseY);
        if (lost) break;

        const bool stop = Secant_Done(q, precision);
        // A run of maxit steps without a stop is no result either.
        const bool exhausted = !stop && j == maxit;
        if (!stop && !exhausted) {
            ++j;
            continue;
        }
        stopped = true;
        none_found = false;

        // The secant can stop on K = 1 (one phase twice), on a step that
        // merely became small, or far outside any fluid's range. Unless its
        // end settles as a point with two phases, the range is searched
        // outwards from the start for the point nearest to it.
        const Snapshot before = Take(phaseX, phaseY, s);
        const bool in_range = methode == 1 ? (q.result > 0 && q.result <= Highest_Pressure)
                                           : (q.result > 0 && q.result <= Highest_Temperature);
        bool good = false;
        if (in_range && !exhausted) {
            const Trial t = methode == 1 ? Settle(problem, Th, q.result, false, &s)
                                         : Settle(problem, q.result, Ph, false, &s);
            good = Root(t) && t.distinct;
        }
        Restore(phaseX, phaseY, before, &s);
        if (!good) {
            double found = 0.0;
            int evaluations = 0;
            const bool ok = Bracket_Search(problem, methode == 0, methode == 1 ? Th : Ph,
                                           start, &s, &found, &evaluations);
            if (ok) {
                amount += evaluations;
                q.result = found;
                if (methode == 1) {
                    Ph = found;
                } else {
                    Th = found;
                }
                Composition_Rule(Fgas, zozu_gas, zozu_salt, &s, false, &xsum, &ysum);
                q.fhigh = xsum - ysum;
            } else {
                Restore(phaseX, phaseY, before, &s);
                none_found = true;
            }
        }
        if (exhausted && none_found) {
            // As after any run without a stop: no result block, no question.
            stopped = false;
            break;
        }

        Print_Result_Head(Th, " \xB0" "C", Ph);
        std::cout << "\nZero function = " << q.fhigh
                  << "\nNumber of iterations : " << amount;
        Print_Phases(phaseX, phaseY, zozu_gas, zozu_salt, s);
        if (std::fabs(xsum - 1.0) > 1e-6 || std::fabs(ysum - 1.0) > 1e-6)
            std::cout << "\nNo solution: summation of a.s.fractions is not "
                         "equal to 1";
        Print_Trivial_Warnings(phaseX, phaseY, zozu_gas, s);
        if (none_found)
            std::cout << (mode == 1 ? "\nNo solution: no dew point" : "\nNo solution: no bubble point")
                      << " with two distinct phases was found at this "
                      << (methode == 1 ? "temperature" : "pressure");

        if (!Ask_Change()) break;
        stopped = false;

        if (mode == 1) {
            std::cout << "\n\tInitial liquid composition (amount-of-substance "
                         "fractions):\n\n";
            Read_Composition(zozu_gas, zozu_salt, s.xgas, s.xsalt);
        } else {
            std::cout << "\n\tInitial vapour composition (amount-of-substance "
                         "fractions):\n\n";
            Read_Composition(zozu_gas, zozu_salt, s.ygas, s.ysalt);
        }
        if (methode == 1) {
            Ph = q.result = Ask_Restart_Pressure();
        } else {
            Th = q.result = Ask_Restart_Temperature();
        }
        start = q.result;
        Evaluate_Phases(func, EoS, phaseX, phaseY, &s, Th, Ph);
        q.fhigh = Split_Residual(Fgas, zozu_gas, zozu_salt, &s);
        precision = Ask_Restart_Precision();
        std::cout << "\nIteration number: ";
        j = 1;
    }

    if (lost) {
        Abandon_Split(phaseX, phaseY, zozu_gas, zozu_salt, &s);
        q.result = 0.0;
    }
    Store_Phases(phaseX, phaseY, &s);
    if (methode == 1) {
        *Phomo = q.result;
    } else {
        *Thomo = q.result;
    }
    std::cout << std::flush;
    return stopped && !lost && !none_found &&
           Split_Is_Solution(phaseX, phaseY, zozu_gas, s, xsum, ysum);
}
