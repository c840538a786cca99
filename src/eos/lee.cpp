// Lee & Kesler (1975): modified Benedict-Webb-Rubin equations of a simple
// fluid (acentric factor 0) and of a reference fluid (n-octane, 0.3978), with
// pseudo-critical constants of the mixture from the Lee-Kesler mixing rules.
// Volume_Lee searches from its start by the secant iteration of RootSectant,
// with early ends where RootSectant could only fail (see Volume_Secant); the
// branch volume and the pressure walk the model fluids'
// isotherms and bracket their roots (Fluid_Root). The volume of the mixture
// and its ln(phi) are interpolated linearly in the mean acentric factor.
// R = 8.31451 MPa cm3/(mol K).
#include "eos/lee.h"

#include <cmath>

#include "eos/reid.h"
#include "globals/equation.h"
#include "globals/numdef.h"

namespace {

const double R = 8.31451;

// Acentric factor of the reference fluid.
const double wRef = 0.3978;

// Constants of the simple fluid (row 0) and of the reference fluid (row 1).
static const double b[2][4] = {{0.1181193, -0.265728, -0.15479, -0.030323},
                               {0.2026579, -0.331511, -0.027655, -0.203488}};
static const double c[2][3] = {{0.0236744, -0.0186984, 0.0},
                               {0.0313385, -0.0503618, 0.016901}};
static const double c4[2] = {0.042724, 0.041577};
static const double d[2][2] = {{1.55488e-05, 6.23689e-05},
                               {4.8736e-05, 7.40336e-06}};
static const double beta[2] = {0.65392, 1.226};
static const double gamma[2] = {0.060167, 0.03754};

Gas* const Records[10] = {&H2O, &CO2, &CH4, &N2, &C2H6,
                          &H2S, &NH3, &H2,  &O2, &CO};

// The state of one public call: the pseudo-critical constants of its
// mixture, the temperature series and the walk starts of its searches, and
// the ln(phi) rows of its fugacities. Each public function works on one of
// its own; nothing outlives the call.
struct Lee_Search {
    // Pseudo-critical constants of the mixture in component order, set by
    // Mixture.
    double Tc[10], Pc[10], Ac[10], Zc[10], Vc[10];
    double Vc3[10];  // cube roots of Vc
    double TcMix, VcMix, ZcMix, wMix;
    double lnphi[2][10];

    // Combined critical volume of a pair, cm3/mol.
    double Vpair(int i, int j) {
        if (i == j) return Vc[i];
        return std::pow((Vc3[j] + Vc3[i]) / 2, 3.0);
    }

    void Mixture(double* xgas) {
        Reid_Constants();
        for (int i = 0; i < 10; i++) {
            Tc[i] = Records[i]->Tcrit;
            Pc[i] = Records[i]->Pcrit;
            Ac[i] = Records[i]->Acentric;
        }
        for (int i = 0; i < 10; i++) {
            Zc[i] = 0.2905 - 0.085 * Ac[i];
            Vc[i] = R * Zc[i] * Tc[i] / Pc[i];
            Vc3[i] = std::pow(Vc[i], 0.3333333333333333);
        }
        wMix = 0.0;
        VcMix = 0.0;
        TcMix = 0.0;
        for (int i = 0; i < 10; i++) {
            wMix += xgas[i] * Ac[i];
            for (int j = 0; j < 10; j++) {
                // A zero product adds nothing; skipping it saves the power.
                if (xgas[i] * xgas[j] == 0.0) continue;
                const double Vij = Vpair(i, j);
                VcMix += xgas[i] * xgas[j] * Vij;
                TcMix += xgas[i] * xgas[j] * Vij * std::sqrt(Tc[i] * Tc[j]);
            }
        }
        TcMix = TcMix / VcMix;
        ZcMix = 0.2905 - 0.085 * wMix;
    }

    // Temperature series of both model fluids for the pseudo-critical
    // temperature of the last Mixture call; they hold for a whole search at one
    // temperature.
    struct Series {
        double Tr, Tr3, B, C, D;
    };
    Series series[2];

    // Points of the model fluids' isotherms that an earlier walk at the same
    // temperature reached on the liquid-like branch (the pressure falling all
    // the way from Vr_Smallest, and above the pressure then sought) and on the
    // vapour-like branch (the pressure rising all the way down from the
    // ideal-gas side, and below it). A walk for a pressure below the liquid
    // point, or above the vapour point, can start there and meets the same
    // first crossing.
    struct Walk_Start {
        double Vr, p;
        bool valid;
    };
    Walk_Start liquid_start[2], vapour_start[2];

    void Temperature_Series(double TK) {
        for (int y = 0; y < 2; y++) {
            liquid_start[y].valid = vapour_start[y].valid = false;
            Series& s = series[y];
            s.Tr = TK / TcMix;
            const double Tr2 = s.Tr * s.Tr;
            s.Tr3 = Tr2 * s.Tr;
            s.B = b[y][0] + b[y][1] / s.Tr + b[y][2] / Tr2 + b[y][3] / s.Tr3;
            s.C = c[y][0] + c[y][1] / s.Tr + c[y][2] / s.Tr3;
            s.D = d[y][0] + d[y][1] / s.Tr;
        }
    }

    // Z of model fluid y at Vcm for the mixture and temperature of the last
    // Mixture and Temperature_Series calls.
    double Compressibility(int y, double Vcm) {
        const Series& s = series[y];
        const double Vr = Vcm * ZcMix / VcMix;
        const double Vr2 = Vr * Vr;
        const double quot = -gamma[y] / Vr2;
        if (!(s.Tr > 0 && Vr > 0 && std::fabs(quot) < 227)) return 1.0;
        // gamma/Vr2 is -quot exactly: a division by the negated numerator.
        const double E = c4[y] * (beta[y] - quot) * std::exp(quot);
        return 1.0 + s.B / Vr + s.C / Vr2 + s.D / (Vr2 * Vr2 * Vr) + E / (s.Tr3 * Vr2);
    }

    // How a volume search ended: on a root, circling within rounding of one, or
    // without a root.
    enum class End { Root, Circled, Failed };

    struct Found {
        double x;  // the root, the circled iterate of the smallest residual, or 0
        End end;
    };

    // The secant search of RootSectant, ended early where it could only run on
    // to its step limit and give 0. A cycle within 1e-13 of its largest iterate,
    // at residuals of rounding size (below 1e-11; up to about 3e-14 in Z seen),
    // circles a root that the volume's relative step bound of 1e-16 cannot
    // resolve (below one ulp for most mantissas; the cycles seen span 2 to about
    // 100 ulps): Circled.
    // The relative step that ends a volume search: below one ulp for most
    // mantissas, so that the search runs to the root's last bit.
    static constexpr double Volume_Step_Bound = 1e-16;

    template <class F>
    static Found Volume_Secant(F&& f, double x1, double x2) {
        const Secant_Result r = Secant_Root(f, x1, x2, Volume_Step_Bound, 3000, true);
        if (r.end == Secant_Outcome::Root) return {r.x, End::Root};
        if (r.end == Secant_Outcome::Cycle && r.highest - r.lowest <= 1e-13 * r.highest &&
            r.best_f <= 1e-11)
            return {r.best, End::Circled};
        return {0.0, End::Failed};
    }

    // Molar volume of model fluid y, or 0, for the mixture and temperature of
    // the last Mixture and Temperature_Series calls. Up to ten brackets, stepped
    // from the start volume downwards (first <= 150) or upwards. A root that
    // only a search circling within rounding of it finds is taken when no
    // bracket ends on a volume above 1 cm3/mol (below it neither caller has a
    // volume; the last brackets start near 0).
    double Seperate_Volume(int y, double first, double TK, double PMPa) {
        Found found = {0.0, End::Failed};
        double circled = 0.0;
        double x1 = first;
        for (int k = 1; k <= 10; k++) {
            if (first <= 150)
                x1 = x1 - 0.1 * first;
            else
                x1 = x1 + 0.1 * first;
            const double x2 = 1.1 * x1;
            found = Volume_Secant(
                [&](double V) { return Compressibility(y, V) - PMPa * V / (R * TK); }, x1, x2);
            if (found.end == End::Root && found.x > 0) break;
            if (found.end == End::Circled && !(circled > 0)) circled = found.x;
        }
        const double result = (found.end == End::Root) ? found.x : 0.0;
        if (result > 1.0 || !(circled > 0)) return result > 0 ? result : 0.0;
        return circled;
    }

    // Branch searches on the reduced isotherm of one model fluid, for the
    // mixture and temperature of the last Mixture and Temperature_Series calls.
    // With Vr = V ZcMix/VcMix the pressure is P = Z R T/V, so P VcMix/(ZcMix R T)
    // = Z/Vr, and the search works on r(Vr) = Z/Vr - p with its analytic slope.

    // Smallest reduced volume the searches look at: below sqrt(gamma/227)
    // (0.0163 and 0.0129) Compressibility gives the ideal gas, and the model's
    // pressure there is some 1e6 times the critical pressure.
    static constexpr double Vr_Smallest = 0.02;

    // Z/Vr and its slope in Vr.
    struct Reduced {
        double p, dp;
    };

    Reduced Reduced_Pressure(int y, double Vr) {
        const Series& s = series[y];
        const double Vr2 = Vr * Vr;
        const double Vr3 = Vr2 * Vr;
        const double u = gamma[y] / Vr2;
        const double e = std::exp(-u);
        const double k = c4[y] / s.Tr3;
        const double Z = 1.0 + s.B / Vr + s.C / Vr2 + s.D / (Vr2 * Vr3) +
                         k * (beta[y] + u) * e / Vr2;
        // dZ/dVr; de/dVr = 2 u e/Vr.
        const double dZ = -s.B / Vr2 - 2 * s.C / Vr3 - 5 * s.D / (Vr3 * Vr3) +
                          k * e * (-2 * beta[y] / Vr3 - 4 * u / Vr3 +
                                   (beta[y] + u) * 2 * u / Vr3);
        return {Z / Vr, (dZ * Vr - Z) / Vr2};
    }

    // Root of r in [a, b], where r(a) and r(b) differ in sign: Newton steps,
    // bisection where a step leaves the bracket.
    double Refine(int y, double p, double a, double b) {
        double ra = Reduced_Pressure(y, a).p - p;
        double x = 0.5 * (a + b);
        for (int j = 0; j < 200; j++) {
            const Reduced q = Reduced_Pressure(y, x);
            const double r = q.p - p;
            if (r == 0) return x;
            if ((r > 0) == (ra > 0)) {
                a = x;
                ra = r;
            } else {
                b = x;
            }
            double next = x - r / q.dp;
            if (!(next > std::fmin(a, b) && next < std::fmax(a, b))) next = 0.5 * (a + b);
            if (std::fabs(next - x) <= 2e-16 * x || next == a || next == b) return next;
            x = next;
        }
        return x;
    }

    // Reduced volume above which the isotherm falls everywhere: the slope of
    // Z/Vr is -(Vr + 2B)/Vr^3 plus terms in C, D and the exponential that are
    // negative or, for C < 0, small there.
    double Monotone_From(int y) { return std::fmax(20.0, -4 * series[y].B); }

    // The turning point of the isotherm between lo and hi that a walk stepped
    // over: bisection on the sign of the slope, which changes there.
    double Turning_Point(int y, double lo, double hi) {
        const bool rising_at_lo = Reduced_Pressure(y, lo).dp > 0;
        for (int j = 0; j < 60; j++) {
            const double mid = 0.5 * (lo + hi);
            if ((Reduced_Pressure(y, mid).dp > 0) == rising_at_lo)
                lo = mid;
            else
                hi = mid;
        }
        return 0.5 * (lo + hi);
    }

    // Where a branch search of one model fluid ended without a root.
    static constexpr double Branch_Below = -2.0;  // the branch lies at smaller volumes
    static constexpr double Branch_Above = -1.0;  // the branch lies at larger volumes

    // The root of model fluid y at reduced pressure p > 0 on its liquid-like
    // (what 0) or vapour-like (any other what) branch, as a reduced volume. The
    // liquid branch is walked upwards from Vr_Smallest, the vapour branch
    // downwards from twice the ideal-gas volume, in steps of 15 % (beyond
    // Monotone_From a single bracket), to the first crossing of p. The walk
    // leaves the branch where the pressure stops falling with the volume: then,
    // and where p lies beyond the model's pressures, the result tells on which
    // side of the volumes reached the branch's root would lie (Branch_Below,
    // Branch_Above).
    double Fluid_Root(int y, int what, double p) {
        const double step = 1.15;
        const double Vm = Monotone_From(y);
        double high = 0.0, phigh = 0.0;
        auto ideal_side = [&]() {
            high = 2.0 / p;
            phigh = Reduced_Pressure(y, high).p;
            for (int k = 0; phigh >= p; k++) {
                if (k == 60) return false;
                high *= 2;
                phigh = Reduced_Pressure(y, high).p;
            }
            return true;
        };
        if (what == 0) {
            double a = Vr_Smallest, pa = 0.0, before = a;
            if (liquid_start[y].valid && p < liquid_start[y].p) {
                a = liquid_start[y].Vr;
                pa = liquid_start[y].p;
                before = a / step;
            } else {
                pa = Reduced_Pressure(y, a).p;
                if (!(pa > p)) return Branch_Below;
            }
            while (a < Vm) {
                const double b = a * step;
                const double pb = Reduced_Pressure(y, b).p;
                if (pb <= p) {
                    liquid_start[y] = {a, pa, true};
                    return Refine(y, p, a, b);
                }
                if (pb >= pa) {
                    // Past the liquid's end, which lies between before and b:
                    // p may dip below the target there.
                    const double end = Turning_Point(y, before, b);
                    if (Reduced_Pressure(y, end).p <= p) return Refine(y, p, before, end);
                    return Branch_Above;
                }
                before = a;
                a = b;
                pa = pb;
            }
            if (!ideal_side()) return Branch_Above;
            return Refine(y, p, a, std::fmax(a, high));
        }
        double b = 0.0, pb = 0.0, above = 0.0;
        if (vapour_start[y].valid && p > vapour_start[y].p) {
            b = vapour_start[y].Vr;
            pb = vapour_start[y].p;
            above = b * step;
        } else {
            if (!ideal_side()) return Branch_Above;
            b = high;
            pb = phigh;
            if (b > Vm) {
                const double pm = Reduced_Pressure(y, Vm).p;
                if (pm >= p) {
                    vapour_start[y] = {b, pb, true};
                    return Refine(y, p, Vm, b);
                }
                b = Vm;
                pb = pm;
            }
            above = (b < high) ? b * step : b;
        }
        while (b > Vr_Smallest) {
            const double a = b / step;
            const double pa = Reduced_Pressure(y, a).p;
            if (pa >= p) {
                vapour_start[y] = {b, pb, true};
                return Refine(y, p, a, b);
            }
            if (pa <= pb) {
                // Past the vapour's end, between a and above.
                const double end = Turning_Point(y, a, above);
                if (Reduced_Pressure(y, end).p >= p) return Refine(y, p, end, above);
                return Branch_Below;
            }
            above = b;
            b = a;
            pb = pa;
        }
        return Branch_Below;
    }

    // Molar volume of model fluid y on the branch what at PMPa, or one of the
    // two ends of Fluid_Root.
    double Branch_Volume(int y, int what, double TK, double PMPa) {
        const double Q = VcMix / ZcMix;
        const double Vr = Fluid_Root(y, what, PMPa * Q / (R * TK));
        return Vr > 0 ? Vr * Q : Vr;
    }

    // Mixture volume with both model fluids on the branch what, or one of the
    // ends of Fluid_Root (that of the simple fluid first), or 0 where a model
    // fluid's volume is not above 1 cm3/mol.
    double Branch_Mixture_Volume(int what, double TK, double PMPa) {
        const double Vsimple = Branch_Volume(0, what, TK, PMPa);
        if (Vsimple < 0) return Vsimple;
        const double Vref = Branch_Volume(1, what, TK, PMPa);
        if (Vref < 0) return Vref;
        if (!(Vsimple > 1.0 && Vref > 1.0)) return 0.0;
        return Vsimple + (Vref - Vsimple) * wMix / wRef;
    }

    // The slot's volume: the mixture on the branch what, else on the other
    // branch (where what's branch has ended at this pressure), else 0.
    double Slot_Volume(int what, double TK, double PMPa) {
        const double V = Branch_Mixture_Volume(what, TK, PMPa);
        if (V > 0) return V;
        const double other = Branch_Mixture_Volume(what == 0 ? 2 : 0, TK, PMPa);
        return other > 0 ? other : 0.0;
    }

    // Copies xgas and divides by the sum; returns false for a sum of 0, which
    // leaves the pseudo-critical constants undefined.
    static bool Normalised_Copy(const double* xgas, double* ygas) {
        double sum = 0.0;
        for (int i = 0; i < 10; i++) {
            ygas[i] = xgas[i];
            sum += xgas[i];
        }
        if (sum == 0.0) return false;
        for (int i = 0; i < 10; i++) ygas[i] = xgas[i] / sum;
        return true;
    }

    // Mixture volume at TK and PMPa searched from first, or 0, for the mixture
    // and temperature of the last Mixture and Temperature_Series calls.
    double Mixture_Volume(double first, double TK, double PMPa) {
        const double Vsimple = Seperate_Volume(0, first, TK, PMPa);
        const double Vref = Seperate_Volume(1, first, TK, PMPa);
        if (Vsimple > 1.0 && Vref > 1.0)
            return Vsimple + (Vref - Vsimple) * wMix / wRef;
        return 0.0;
    }

    // Pressure of the mixture at Vcm with both model fluids on the branch what
    // (see Fluid_Root), or 0. The branch volume falls with the pressure (it
    // drops where a branch ends), so the root is bracketed from start by
    // doubling or halving and refined on ln P (Illinois). Only a pressure whose
    // volume reproduces Vcm and falls with the pressure is a root: at a drop
    // the bracket closes on a step, not on a root.
    double Branch_Pressure(int what, double TK, double Vcm, double start) {
        auto g = [&](double P) {
            const double V = Branch_Mixture_Volume(what, TK, P);
            if (V == Branch_Above) return Vcm;
            if (V == Branch_Below) return -Vcm;
            return V - Vcm;
        };
        double a = start, ga = g(a);
        double b = a, gb = ga;
        if (ga > 0) {
            for (int k = 0; !(gb < 0); k++) {
                if (k == 60) return 0.0;
                a = b;
                ga = gb;
                b *= 2.0;
                gb = g(b);
            }
        } else {
            for (int k = 0; !(ga > 0); k++) {
                if (k == 200) return 0.0;
                b = a;
                gb = ga;
                a *= 0.5;
                ga = g(a);
            }
        }
        // Illinois steps on ln P, a halving where two steps in a row have not
        // halved the bracket. A bracket closing on a drop of the volume keeps
        // residuals of the size of the drop at both ends: no root.
        Illinois_Options o;
        o.floor = 1.0;
        o.halve_slow = true;
        o.give_up_width = 1e-9;
        o.give_up_residual = 1e-2 * Vcm;
        const Illinois_Result r = Illinois_Newest(g, [](double x) { return std::log(x); },
                                                  [](double x) { return std::exp(x); }, a, ga, b,
                                                  gb, o);
        if (r.end == Illinois_End::Gave_Up) return 0.0;
        const Illinois_Point& best = r.Best_True();
        const double P = std::exp(best.x);
        if (!Reproduces_Volume(best.t, Vcm)) return 0.0;
        if (!(g(P * (1 + 1e-6)) < g(P))) return 0.0;
        return P;
    }

    // Row y of lnphi for model fluid y at its own molar volume Vy: the closed
    // form of the residual integral at constant T and total volume, minus ln Z.
    void Coefficients(int y, double* xgas, double TK, double PMPa, double Vy) {
        Mixture(xgas);
        double Z = 0.0;
        if (TK > 0) Z = PMPa * Vy / (R * TK);
        for (int i = 0; i < 10; i++) lnphi[y][i] = 0.0;
        if (!(Vy > 1.0 && TK > 0 && Z > 0)) return;

        const double t = TcMix / TK;
        const double TK2 = TK * TK;
        const double TK3 = TK2 * TK;
        const double Tc2 = TcMix * TcMix;
        const double Tc3 = Tc2 * TcMix;
        const double Qm = VcMix / ZcMix;
        const double Qm2 = Qm * Qm;
        const double Qm3 = Qm2 * Qm;
        const double Qm4 = Qm2 * Qm2;
        const double Qm5 = Qm4 * Qm;
        const double Vy2 = Vy * Vy;
        const double Vy5 = Vy2 * Vy2 * Vy;
        const double g = -gamma[y] * Qm2;
        const double quot = g / Vy2;
        if (std::fabs(quot) >= 227) return;
        const double e = std::exp(quot);

        const double B = b[y][0] + b[y][1] * t + b[y][2] * t * t + b[y][3] * t * t * t;
        const double C = c[y][0] + c[y][1] * t + c[y][2] * t * t * t;
        const double D = d[y][0] + d[y][1] * t;
        const double lnZ = std::log(Z);

        for (int i = 0; i < 10; i++) {
            double dVcdn = 0.0, dT0dn = 0.0;
            for (int j = 0; j < 10; j++) {
                if (xgas[j] == 0.0) continue;  // adds nothing
                const double Vij = Vpair(i, j);
                dVcdn += 2 * xgas[j] * Vij;
                dT0dn += 2 * xgas[j] * Vij * std::sqrt(Tc[i] * Tc[j]);
            }
            // n dTc/dn_i and d(n Qm)/dn_i of the pseudo-critical constants.
            const double dTcdn = (dT0dn - TcMix * dVcdn) / VcMix;
            const double dZdn = Zc[i];
            const double dQmdn = dVcdn / ZcMix - VcMix * dZdn / (ZcMix * ZcMix);

            const double dBdn =
                (b[y][1] / TK + 2 * b[y][2] * TcMix / TK2 + 3 * b[y][3] * Tc2 / TK3) *
                dTcdn;
            const double dCdn = (c[y][1] / TK + 3 * c[y][2] * Tc2 / TK3) * dTcdn;
            const double dDdn = d[y][1] * dTcdn / TK;
            const double dQBdn = Qm * dBdn + B * dQmdn;
            const double dQCdn = Qm2 * dCdn + 2 * C * Qm * dQmdn;
            const double dQDdn = Qm5 * dDdn + 5 * D * Qm4 * dQmdn;

            const double a1 = (c4[y] * beta[y] / TK3) *
                              (Qm2 * Tc3 + 2 * Tc3 * Qm * dQmdn + 3 * Tc2 * Qm2 * dTcdn);
            const double a2 = (c4[y] * gamma[y] * Qm2 / TK3) *
                              (Qm2 * Tc3 + 2 * (2 - beta[y]) * Tc3 * Qm * dQmdn +
                               3 * Tc2 * Qm2 * dTcdn);
            const double a3 =
                -(c4[y] * gamma[y] * Qm2 / TK3) * 2 * gamma[y] * Qm3 * Tc3 * dQmdn;

            const double IntB = (B * Qm + dQBdn) / Vy;
            const double IntC = (C * Qm2 + dQCdn) / (2 * Vy2);
            const double IntD = (D * Qm5 + dQDdn) / (5 * Vy5);
            const double IntE = -(1 - e) * a1 / (2 * g) +
                                (1 - (1 - quot) * e) * a2 / (2 * g * g) -
                                (1 - (1 - quot + quot * quot / 2) * e) * a3 / (g * g * g);
            lnphi[y][i] = IntB + IntC + IntD + IntE - lnZ;
        }
    }

    static void Write_Invalid(int phase) {
        for (int i = 0; i < 10; i++) {
            Gas_Coefficients(i, phase, 1.0);
            Gas_Fugacities(i, phase, 0.0);
        }
    }
};

}  // namespace

double Volume_Lee(double first, double* xgas, double TK, double PMPa) {
    double ygas[10];
    if (!Lee_Search::Normalised_Copy(xgas, ygas)) return 0.0;
    if (!(TK > 0)) return 0.0;
    Lee_Search s;
    s.Mixture(ygas);
    s.Temperature_Series(TK);
    return s.Mixture_Volume(first, TK, PMPa);
}

double Volume_Lee_Branch(int what, double* xgas, double TK, double PMPa) {
    double ygas[10];
    if (!Lee_Search::Normalised_Copy(xgas, ygas)) return 0.0;
    if (!(TK > 0) || !(PMPa > 0)) return 0.0;
    Lee_Search s;
    s.Mixture(ygas);
    s.Temperature_Series(TK);
    return s.Slot_Volume(what == 0 ? 0 : 2, TK, PMPa);
}

double Pressure_Lee(double first, double* xgas, double TK, double Vcm) {
    if (!(TK > 0) || !(Vcm > 1.0)) return 0.0;
    double ygas[10];
    if (!Lee_Search::Normalised_Copy(xgas, ygas)) return 0.0;
    Lee_Search s;
    s.Mixture(ygas);
    s.Temperature_Series(TK);
    // The model fluids' pressures at Vcm interpolated in s.wMix start the
    // search close to the root; the caller's start where that is not
    // positive, and the ideal gas where neither is.
    const double Q = s.VcMix / s.ZcMix;
    const double p0 = s.Reduced_Pressure(0, Vcm / Q).p, p1 = s.Reduced_Pressure(1, Vcm / Q).p;
    double start = (p0 + (p1 - p0) * s.wMix / wRef) * R * TK / Q;
    if (!(start > 0 && std::isfinite(start))) start = first;
    if (!(start > 0 && std::isfinite(start))) start = R * TK / Vcm;
    // The branch on the side of the pseudo-critical volume first.
    const int near = (Vcm <= s.VcMix) ? 0 : 2;
    const double P = s.Branch_Pressure(near, TK, Vcm, start);
    if (P > 0) return P;
    return s.Branch_Pressure(2 - near, TK, Vcm, start);
}

void Fugacity_Lee(int phase, double* xgas, double TK, double PMPa, double Vcm) {
    double ygas[10];
    if (!Lee_Search::Normalised_Copy(xgas, ygas) || !(TK > 0 && PMPa > 0 && Vcm > 1.0)) {
        Lee_Search::Write_Invalid(phase);
        return;
    }
    const bool vapour = (phase == 1 || phase == 8);
    Lee_Search s;
    s.Mixture(ygas);
    s.Temperature_Series(TK);
    // The simple fluid on the branch Volume_Lee_Branch took for the slot.
    const int what = vapour ? 2 : 0;
    double Vsimple = s.Branch_Volume(0, what, TK, PMPa);
    if (!(s.Branch_Mixture_Volume(what, TK, PMPa) > 0))
        Vsimple = s.Branch_Volume(0, 2 - what, TK, PMPa);
    if (!(Vsimple > 1.0)) {
        // No simple-fluid volume: the interpolation below has nothing to
        // start from.
        Lee_Search::Write_Invalid(phase);
        return;
    }
    s.Coefficients(0, ygas, TK, PMPa, Vsimple);
    const double w = s.wMix;
    if (w == 0.0) {
        // The reference-fluid volume follows from dividing by w.
        Lee_Search::Write_Invalid(phase);
        return;
    }
    // The reference fluid's volume is recovered from the mixture volume by
    // inverting the interpolation of Volume_Lee.
    const double Vref = Vsimple + (Vcm - Vsimple) * wRef / w;
    if (!(Vref > 1.0)) {
        Lee_Search::Write_Invalid(phase);
        return;
    }
    s.Coefficients(1, ygas, TK, PMPa, Vref);
    for (int i = 0; i < 10; i++) {
        const double lnphi_i =
            (w / wRef) * s.lnphi[1][i] + (1 - w / wRef) * s.lnphi[0][i];
        const double phi = std::exp(lnphi_i);
        Gas_Coefficients(i, phase, phi);
        Gas_Fugacities(i, phase, phi * ygas[i] * PMPa);
    }
}
