// Haar, Gallagher & Kell (1984) equation of state of water.
#include "eos/haar84.h"

#include <cmath>

#include "eos/powers.h"
#include "globals/equation.h"
#include "globals/numdef.h"

namespace {

const double T0 = 647.073;  // K, reducing temperature of the base function
const double ALPHA = 11.0;
const double BETA = 133.0 / 3.0;
const double GAMMA = 3.5;
const double RBAR = 83.1451;  // cm3 bar/(mol K)

// Terms 1 to 36: (g/k) (T0/T)^l (1 - exp(-rho))^k, g in J/g.
struct PowerTerm {
    double g, k, l;
};
constexpr PowerTerm kPower[36] = {
    {-530.62968529023, 1, 1},   {2274.4901424408, 1, 2},
    {787.79333020687, 1, 4},    {-69.830527374994, 1, 6},
    {17863.832875422, 2, 1},    {-39514.731563338, 2, 2},
    {33803.884280753, 2, 4},    {-13855.050202703, 2, 6},
    {-256374.3661326, 3, 1},    {482125.75981415, 3, 2},
    {-341830.1696966, 3, 4},    {122231.56417448, 3, 6},
    {1179743.3655832, 4, 1},    {-2173481.0110373, 4, 2},
    {1082995.216862, 4, 4},     {-254419.98064049, 4, 6},
    {-3137777.4947767, 5, 1},   {5291191.0757704, 5, 2},
    {-1380257.7177877, 5, 4},   {-251099.14369001, 5, 6},
    {4656182.6115608, 6, 1},    {-7275277.3275387, 6, 2},
    {417742.46148294, 6, 4},    {1401635.8244614, 6, 6},
    {-3155523.1392127, 7, 1},   {4792966.6384584, 7, 2},
    {409126.64781209, 7, 4},    {-1362636.9388386, 7, 6},
    {696252.20862664, 9, 1},    {-1083490.0096447, 9, 2},
    {-227228.27401688, 9, 4},   {383654.8600066, 9, 6},
    {6883.3257944332, 3, 0},    {21757.245522644, 3, 3},
    {-2662.794482977, 1, 3},    {-70730.418082074, 5, 3},
};

// The exponents of terms 1 to 36: l of T0/T and k - 1 of 1 - exp(-rho).
constexpr auto kTempExp = Distinct_Keys<36>([](int i) { return kPower[i].l; });
constexpr auto kDensExp = Distinct_Keys<36>([](int i) { return kPower[i].k - 1.0; });

// Terms 37 to 40: g d^l exp(-a d^k - b t^2), d = (rho - rhoi)/rhoi and
// t = (T - Ti)/Ti; rhoi in g/cm3, Ti in K.
struct LocalTerm {
    double g, k, l, rhoi, Ti, a, b;
};
static const LocalTerm kLocal[4] = {
    {-0.225, 2, 0, 0.319, 640.0, 34, 20000},
    {-1.68, 2, 2, 0.319, 640.0, 40, 20000},
    {0.055, 2, 0, 0.319, 641.6, 30, 40000},
    {-93.0, 4, 0, 1.55, 270.0, 1050, 25},
};

// exp(x), with the +0 that exp gives below ln(2^-1075) = -745.13 returned
// without the call: the bell terms 37 to 39 underflow away from 640 K, and
// exp's underflow path is slow.
double Exp_Of(double x) { return (x < -746.0) ? 0.0 : std::exp(x); }

double Density_Of(double Vcm) { return (Vcm > 0) ? H2O.Mole_Weight / Vcm : 0.0; }

// Base part; what 1 gives the pressure in MPa, any other selector 0.
double ABase(int what, double TK, double Vcm) {
    const double rho = Density_Of(Vcm);
    const double Tr = TK / T0;
    if (!(rho > 0 && Tr > 0.31 && Tr < 8.26)) return 0.0;
    if (what != 1) return 0.0;
    const double b = 0.7478629 - 0.3540782 * std::log(Tr) +
                     0.007159876 / std::pow(Tr, 3) -
                     0.003528426 / std::pow(Tr, 5);  // cm3/g
    const double B = 1.1278334 - 0.5944001 / Tr - 5.010996 / std::pow(Tr, 2) +
                     0.63684256 / std::pow(Tr, 4);  // cm3/g
    const double y = b * rho / 4.0;
    const double x = 1.0 - y;
    const double D = 1.0 / rho +
                     (b / 4.0) * (4.0 * (B / b - GAMMA) + 1.0 / x -
                                  (BETA - 1.0) / (x * x) +
                                  (ALPHA + BETA + 1.0) / (x * x * x));
    const double Rg = RBAR / H2O.Mole_Weight;  // cm3 bar/(g K)
    return 0.1 * Rg * TK * D * rho * rho;
}

// Residual part; what 1 gives the pressure in MPa, any other selector 0.
double AResidual(int what, double TK, double Vcm) {
    const double rho = Density_Of(Vcm);
    if (!(rho > 0 && TK > 0)) return 0.0;
    if (what != 1) return 0.0;
    const double e = std::exp(-rho);
    // each distinct power of T0/TK and of 1 - e once
    double tl[kTempExp.count], ek[kDensExp.count];
    Take_Powers(T0 / TK, kTempExp, tl);
    Take_Powers(1.0 - e, kDensExp, ek);
    double sum = 0.0;
    for (int i = 0; i < 36; ++i) {
        const PowerTerm& p = kPower[i];
        sum += p.g * tl[kTempExp.at[i]] * e * ek[kDensExp.at[i]];
    }
    // Terms 37 to 39 share rhoi, so del and its powers: each taken once.
    double del = 0.0;
    double taken[16], power[16];  // at most four a term
    int count = 0;
    auto del_to = [&](double x) {
        for (int j = 0; j < count; ++j)
            if (taken[j] == x) return power[j];
        Take_Powers(del, &x, 1, &power[count]);
        taken[count] = x;
        return power[count++];
    };
    for (int i = 0; i < 4; ++i) {
        const LocalTerm& q = kLocal[i];
        if (i == 0 || q.rhoi != kLocal[i - 1].rhoi) {
            del = (rho - q.rhoi) / q.rhoi;
            count = 0;
        }
        const double tau = (TK - q.Ti) / q.Ti;
        const double E = Exp_Of(-q.a * del_to(q.k) - q.b * tau * tau);
        double part = -q.a * q.k * del_to(q.k - 1.0) * del_to(q.l) / q.rhoi;
        if (q.l > 0) part += q.l * del_to(q.l - 1.0) / q.rhoi;
        sum += q.g * E * part;
    }
    return sum * rho * rho;
}

double FV(double Vcm, double* nix1, double* nix2, double TK, double PMPa) {
    (void)nix1;
    (void)nix2;
    // Volumes at or below 10 cm3/mol are not evaluated; the searches below
    // keep their trial volumes above.
    if (TK <= 0 || Vcm <= 10.0) return 0.0;
    return Pressure_Haar84(TK, Vcm) - PMPa;
}

// ---------------------------------------------------------------------------
// Volume search.
//
// Below its critical temperature an isotherm P(V) of this equation falls on
// a liquid branch from 10 cm3/mol to the liquid spinodal and on a vapour
// branch from the vapour spinodal to zero pressure; between them lies a loop,
// which below about 550 K holds a second falling stretch of no physical
// meaning. Above the critical temperature P falls everywhere. The search from
// the caller's start is kept only when it ends on a root of the start's
// branch (liquid for a start at or below the critical volume, vapour above
// it); otherwise that branch is walked from its outer end, where the root
// is bracketed and refined, and where it has none, the other branch.

const double TCRIT = 647.126;  // K, critical point of the 1984 equation
const double RHOCRIT = 0.322;  // g/cm3
const double VMIN = 10.0;      // cm3/mol; the residual is not evaluated below
const double RGAS = 8.31451;   // J/(mol K), that is cm3 MPa/(mol K)
// From 200.6 K (where the base function starts) to TCRIT every isotherm has
// its first pressure maximum above 38.08 cm3/mol and its last minimum below
// 120.5 cm3/mol: a root with dP/dV < 0 below the first bound is liquid, one
// above the second vapour. Roots between them are decided by the walks.
const double TSURE = 0.31 * T0;
const double VLIQUID_SURE = 38.0;
const double VVAPOUR_SURE = 121.0;

enum class Branch { Liquid, Vapour, Fluid };

struct Point {
    double V, f;  // cm3/mol; P(V) - target, MPa
};

Point At(double V, double TK, double PMPa) { return {V, FV(V, empty, empty, TK, PMPa)}; }

// A root as far as the rounding of the cancelling residual sums allows.
bool Is_Root(double f, double PMPa) {
    return std::fabs(f) <= Pressure_Match_Haar84 * PMPa + Pressure_Floor_Haar84;
}

// Secant search from V1 and V2 with full steps, until a step is below 1e-11
// of the volume (the secant then has the root to far better than that).
// With log_steps, while the pressure is more than a factor 2 from the target
// the step is taken on ln P against ln V, on which gas-like isotherms are
// nearly straight; the liquid branch is stepped on P itself, whose logarithm
// bends too much near a low target. `falling` tells whether the last secant
// over a span the rounding cannot blur had dP/dV < 0. A zero volume means
// the search left (Vlo, Vhi) or did not settle in 40 steps.
struct Secant_End {
    Point p;
    bool falling;
};

Secant_End Secant_Volume(double V1, double V2, double Vlo, double Vhi, double TK, double PMPa,
                         bool log_steps) {
    Point a = At(V1, TK, PMPa), b = At(V2, TK, PMPa);
    bool falling = false;
    for (int j = 0; j < 40; ++j) {
        if (a.f == b.f) break;
        if (std::fabs(b.V - a.V) > 1e-9 * b.V) falling = (b.f - a.f) * (b.V - a.V) < 0;
        if (b.f == 0) return {b, falling};
        double V;
        const double Pa = a.f + PMPa, Pb = b.f + PMPa;
        if (log_steps && Pa > 0 && Pb > 0 && (Pb > 2 * PMPa || Pb < 0.5 * PMPa)) {
            const double ya = std::log(Pa / PMPa), yb = std::log(Pb / PMPa);
            double dx = -yb * (std::log(b.V) - std::log(a.V)) / (yb - ya);
            dx = std::fmin(std::fmax(dx, -1.0), 1.0);
            V = b.V * std::exp(dx);
        } else {
            double dV = -b.f * (b.V - a.V) / (b.f - a.f);
            dV = std::fmin(std::fmax(dV, -0.5 * b.V), b.V);
            V = b.V + dV;
        }
        if (!(V > Vlo && V < Vhi)) break;
        a = b;
        b = At(V, TK, PMPa);
        if (std::fabs(b.V - a.V) <= 1e-11 * b.V) return {b, falling};
    }
    return {{0.0, 0.0}, false};
}

// Whether the end e of the secant search is a root on `branch`.
bool On_Branch(Branch branch, const Secant_End& e, double PMPa) {
    const Point& p = e.p;
    if (!(p.V > 0 && Is_Root(p.f, PMPa))) return false;
    if (branch == Branch::Fluid) return true;  // one falling isotherm
    if (!e.falling) return false;
    return branch == Branch::Liquid ? p.V < VLIQUID_SURE : p.V > VVAPOUR_SURE;
}

// Illinois search on ln V between a (P above the target) and b (below).
double Refine(Point a, Point b, double TK, double PMPa) {
    if (a.f == 0) return a.V;
    if (b.f == 0) return b.V;
    Illinois_Options o;
    o.width = 4e-16;
    o.test_first = false;
    const Illinois_Result r = Illinois_Newest(
        [&](double V) { return At(V, TK, PMPa).f; }, [](double V) { return std::log(V); },
        [](double x) { return std::exp(x); }, a.V, a.f, b.V, b.f, o);
    return r.Best().v;
}

// Golden-section search for the extremum of P between two volumes: the
// minimum (sign 1) or the maximum (sign -1).
Point Extremum(double V1, double V2, double sign, double TK, double PMPa) {
    const double g = 0.3819660112501051;
    double lo = std::fmin(V1, V2), hi = std::fmax(V1, V2);
    Point c = At(lo + g * (hi - lo), TK, PMPa), d = At(hi - g * (hi - lo), TK, PMPa);
    for (int j = 0; j < 100 && hi - lo > 1e-10 * hi; ++j) {
        if (sign * c.f < sign * d.f) {
            hi = d.V;
            d = c;
            c = At(lo + g * (hi - lo), TK, PMPa);
        } else {
            lo = c.V;
            c = d;
            d = At(hi - g * (hi - lo), TK, PMPa);
        }
    }
    return sign * c.f < sign * d.f ? c : d;
}

// The liquid root, walked to from the dense end: secant steps from below
// the root stay below it on the convex liquid branch; once the pressure
// stops falling above the target the spinodal is passed, and the root exists
// only if the minimum lies below the target. 0 when there is none.
double Walk_Liquid(double TK, double PMPa) {
    Point a = At(17.0, TK, PMPa);  // below the liquid spinodal from 200 K up
    while (!(a.f > 0)) {
        a = At(VMIN + 0.5 * (a.V - VMIN), TK, PMPa);
        if (a.V - VMIN < 1e-9) return 0.0;
    }
    Point back = a, prev = a, cur = At(1.02 * a.V, TK, PMPa);
    for (int j = 0; j < 200; ++j) {
        if (cur.f <= 0) return Refine(prev, cur, TK, PMPa);
        if (!(cur.f < prev.f)) {
            const Point m = Extremum(back.V, cur.V, 1.0, TK, PMPa);
            return (m.f <= 0) ? Refine(back, m, TK, PMPa) : 0.0;
        }
        double dV = -cur.f * (cur.V - prev.V) / (cur.f - prev.f);
        if (dV < 1e-7 * cur.V) {  // next to the root: step over it
            const Point over = At(cur.V * (1 + 1e-7), TK, PMPa);
            if (over.f <= 0) return Refine(cur, over, TK, PMPa);
        }
        dV = std::fmin(dV, (cur.V < VLIQUID_SURE ? 0.1 : 0.01) * cur.V);
        back = prev;
        prev = cur;
        cur = At(cur.V + dV, TK, PMPa);
    }
    return 0.0;
}

// The vapour root, walked to from the dilute end, in density: secant steps
// from below stay below it where P(1/V) is concave; once the pressure stops
// rising below the target the spinodal is passed. 0 when there is none.
double Walk_Vapour(double TK, double PMPa) {
    // Start beyond the vapour spinodal: dilute enough for any isotherm from
    // 200 K up, or the ideal gas if that is more dilute.
    Point a = At(std::fmax(RGAS * TK / PMPa, 1e6), TK, PMPa);
    for (int k = 0; !(a.f < 0); ++k) {
        if (k == 60) return 0.0;
        a = At(2.0 * a.V, TK, PMPa);
    }
    Point back = a, prev = a, cur = At(a.V / 1.02, TK, PMPa);
    for (int j = 0; j < 200; ++j) {
        if (cur.f >= 0) return Refine(cur, prev, TK, PMPa);
        if (!(cur.f > prev.f)) {
            const Point m = Extremum(back.V, cur.V, -1.0, TK, PMPa);
            return (m.f >= 0) ? Refine(m, back, TK, PMPa) : 0.0;
        }
        const double Dp = 1.0 / prev.V, Dc = 1.0 / cur.V;
        double dD = -cur.f * (Dc - Dp) / (cur.f - prev.f);
        if (dD < 1e-7 * Dc) {  // next to the root: step over it
            const Point over = At(cur.V * (1 - 1e-7), TK, PMPa);
            if (over.f >= 0) return Refine(over, cur, TK, PMPa);
        }
        dD = std::fmin(dD, (cur.V > VVAPOUR_SURE ? 1.0 : 0.01) * Dc);
        back = prev;
        prev = cur;
        cur = At(1.0 / (Dc + dD), TK, PMPa);
        if (!(cur.V > VMIN)) return 0.0;
    }
    return 0.0;
}

// Above the critical temperature: bracket the one root from the start (or
// the ideal gas) and refine it.
double Bracket_Fluid(double first, double TK, double PMPa) {
    const double V0 = (first > VMIN && first < 1e12) ? first : RGAS * TK / PMPa;
    Point a = At(std::fmax(V0, VMIN + 1.0), TK, PMPa), b = a;
    if (a.f == 0) return a.V;
    if (a.f > 0) {
        for (int k = 0; !(b.f < 0); ++k) {
            if (k == 100) return 0.0;
            b = At(2.0 * b.V, TK, PMPa);
        }
    } else {
        for (int k = 0; !(a.f > 0); ++k) {
            if (k == 60) return 0.0;
            a = At(VMIN + 0.5 * (a.V - VMIN), TK, PMPa);
        }
    }
    return Refine(a, b, TK, PMPa);
}

}  // namespace

double Pressure_Haar84(double TK, double Vcm) {
    if (!(TK > 0 && Vcm > 0)) return 0.0;
    return ABase(1, TK, Vcm) + AResidual(1, TK, Vcm);
}

double Volume_Haar84(double first, double TK, double PMPa) {
    if (!(TK > 0 && PMPa > 0)) return 0.0;
    const double Vcrit = H2O.Mole_Weight / RHOCRIT;
    const Branch branch = (TK >= TCRIT)      ? Branch::Fluid
                          : (first > Vcrit) ? Branch::Vapour
                                            : Branch::Liquid;
    // Where a root cannot be told to lie on the branch, the search is not
    // tried: below TSURE, and outside the volumes that are sure.
    const double Vlo = (branch == Branch::Vapour) ? VVAPOUR_SURE : VMIN;
    const double Vhi = (branch == Branch::Liquid) ? VLIQUID_SURE : HUGE_VAL;
    if (0.95 * first > Vlo && 1.05 * first < Vhi &&
        (branch == Branch::Fluid || TK >= TSURE)) {
        const Secant_End e = Secant_Volume(0.95 * first, 1.05 * first, Vlo, Vhi, TK, PMPa,
                                           branch != Branch::Liquid);
        if (On_Branch(branch, e, PMPa)) return e.p.V;
    }
    // Where the start's branch has no root the state has one on the other.
    double V = 0.0;
    switch (branch) {
    case Branch::Liquid:
        V = Walk_Liquid(TK, PMPa);
        return (V > 0) ? V : Walk_Vapour(TK, PMPa);
    case Branch::Vapour:
        V = Walk_Vapour(TK, PMPa);
        return (V > 0) ? V : Walk_Liquid(TK, PMPa);
    case Branch::Fluid: break;
    }
    return Bracket_Fluid(first, TK, PMPa);
}
