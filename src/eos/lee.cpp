// Lee & Kesler (1975): modified Benedict-Webb-Rubin equations of a simple
// fluid (acentric factor 0) and of a reference fluid (n-octane, 0.3978), with
// pseudo-critical constants of the mixture from the Lee-Kesler mixing rules.
// Volumes and pressures are found by the secant iteration of RootSectant,
// repeated here with early ends where RootSectant could only fail (see
// Secant); the volume of the mixture and its ln(phi) are interpolated
// linearly in the mean acentric factor. R = 8.31451 MPa cm3/(mol K).
#include "eos/lee.h"

#include <climits>
#include <cmath>

#include "eos/redlich.h"
#include "eos/reid.h"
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

// Work arrays in component order, rewritten by every Mixture call.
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

void Temperature_Series(double TK) {
    for (int y = 0; y < 2; y++) {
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

// Residual evaluations of the volume searches since the pressure search
// began, and the number after which its volume searches stop (none outside
// a pressure search).
long evaluations = 0;
long evaluation_limit = LONG_MAX;

double FS0(double Vcm, double TK, double PMPa) {
    ++evaluations;
    return Compressibility(0, Vcm) - PMPa * Vcm / (R * TK);
}

double FS1(double Vcm, double TK, double PMPa) {
    ++evaluations;
    return Compressibility(1, Vcm) - PMPa * Vcm / (R * TK);
}

// How a secant search ended.
enum class End {
    Root,     // by one of RootSectant's success tests
    Circled,  // periodic within rounding of a root
    Failed,
};

struct Found {
    double x;  // the root, the circled iterate of the smallest residual, or 0
    double f;  // the residual at x (the last one evaluated for a root)
    End end;
};

// The safeguarded secant iteration of RootSectant, step for step: the same
// iterates, and the same root wherever RootSectant finds one. Where
// RootSectant could only run on to its step limit and give 0, the search
// ends early, as Failed unless stated:
// - at a residual that is not a number (RootSectant would carry it into
//   every later iterate);
// - when the iteration comes back to an earlier state exactly: it is
//   periodic from there on (found by Brent's power-of-two method). A cycle
//   within 1e-13 of its largest iterate, at residuals of rounding size
//   (below 1e-11; up to about 3e-14 in Z seen), circles a root that the
//   volume's relative step bound of 1e-16 cannot resolve (below one ulp for
//   most mantissas; the cycles seen span 2 to about 100 ulps): Circled.
template <double (*f)(double, double, double)>
Found Secant(double x1, double x2, double c1, double c2, double accuracy,
             int maxit) {
    const Found failed = {0.0, 0.0, End::Failed};
    const double f1 = f(x1, c1, c2);
    if (std::isnan(f1)) return failed;
    const double f2 = f(x2, c1, c2);
    if (std::isnan(f2)) return failed;
    double result, xlow, fhigh, flow;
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

    // The state the iteration is compared with, and the span and the best
    // iterate visited since.
    double saved_result = result, saved_xlow = xlow, saved_dx = dx;
    int power = 1, steps_since = 0;
    double lowest = result, highest = result, best = result,
           best_f = std::fabs(fhigh);

    for (int j = 1; j <= maxit; ++j) {
        if (fhigh == flow && fhigh != 0) {
            if (xlow == result) {
                dx = 2 * dx;
            } else {
                dx = (result - xlow) * 0.5;
            }
        } else if (fhigh == 0 && flow == 0) {
            return {result, fhigh, End::Root};
        } else {
            dx = (xlow - result) * damping * fhigh / (fhigh - flow);
        }
        xlow = result;
        flow = fhigh;
        result = result + dx;
        if (result <= 0) result = (result - dx) * 0.5;
        fhigh = f(result, c1, c2);
        if (result == 0 || std::fabs(dx) > 1e300) return failed;
        const double relatif = dx / result;
        if (std::fabs(relatif) < accuracy) return {result, fhigh, End::Root};
        if (fhigh == 0) return {result, fhigh, End::Root};
        if (std::isnan(fhigh)) return failed;

        if (result == saved_result && xlow == saved_xlow && dx == saved_dx) {
            if (highest - lowest <= 1e-13 * highest && best_f <= 1e-11)
                return {best, best_f, End::Circled};
            return failed;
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
    return failed;
}

// Molar volume of model fluid y, or 0, for the mixture and temperature of
// the last Mixture and Temperature_Series calls. Up to ten brackets, stepped
// from the start volume downwards (first <= 150) or upwards. A root that
// only a search circling within rounding of it finds is taken when no
// bracket ends on a volume above 1 cm3/mol (below it neither caller has a
// volume; the last brackets start near 0).
double Seperate_Volume(int y, double first, double TK, double PMPa) {
    Found found = {0.0, 0.0, End::Failed};
    double circled = 0.0;
    double x1 = first;
    for (int k = 1; k <= 10; k++) {
        if (evaluations > evaluation_limit) return 0.0;
        if (first <= 150)
            x1 = x1 - 0.1 * first;
        else
            x1 = x1 + 0.1 * first;
        const double x2 = 1.1 * x1;
        found = (y == 0) ? Secant<FS0>(x1, x2, TK, PMPa, 1e-16, 3000)
                         : Secant<FS1>(x1, x2, TK, PMPa, 1e-16, 3000);
        if (found.end == End::Root && found.x > 0) break;
        if (found.end == End::Circled && !(circled > 0)) circled = found.x;
    }
    const double result = (found.end == End::Root) ? found.x : 0.0;
    if (result > 1.0 || !(circled > 0)) return result > 0 ? result : 0.0;
    return circled;
}

// Copies xgas and divides by the sum; returns false for a sum of 0, which
// leaves the pseudo-critical constants undefined.
bool Normalised_Copy(const double* xgas, double* ygas) {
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

// The pressure search gives up when a trial pressure has no volume, and its
// volume searches stop after this many residual evaluations (some 5 ms). A
// search that ends on a root spends about 2e4 (999 in 1000 of a grid of
// 3258 roots under 1.1e5; the five over 1.5e5 were loop pressures of
// water-rich fluids inside the two-phase region, from a negative start). One
// that wanders among the branches of a subcritical isotherm could otherwise
// spend up to 1.8e9 (10 pressure brackets of 3000 steps, each running 20
// volume brackets of 3000 steps).
const long pressure_search_evaluations = 150000;
bool no_residual = false;

// Residual of the pressure search: the volume at the trial pressure, searched
// from the target volume, minus the target. Without a volume there is no
// residual: not a number, which ends the search.
double FP(double PMPa, double TK, double Vcm) {
    const double V = Mixture_Volume(Vcm, TK, PMPa);
    // 0 is a failed search; an interpolated volume can be negative for a
    // mean acentric factor below 0 (H2), and is a residual all the same.
    if (V != 0.0) return V - Vcm;
    no_residual = true;
    return std::nan("");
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

void Write_Invalid(int phase) {
    for (int i = 0; i < 10; i++) {
        Gas_Coefficients(i, phase, 1.0);
        Gas_Fugacities(i, phase, 0.0);
    }
}

}  // namespace

double Volume_Lee(double first, double* xgas, double TK, double PMPa) {
    double ygas[10];
    if (!Normalised_Copy(xgas, ygas)) return 0.0;
    if (!(TK > 0)) return 0.0;
    Mixture(ygas);
    Temperature_Series(TK);
    return Mixture_Volume(first, TK, PMPa);
}

double Pressure_Lee(double first, double* xgas, double TK, double Vcm) {
    if (!(TK > 0) || !(Vcm > 1.0)) return 0.0;
    double ygas[10];
    if (!Normalised_Copy(xgas, ygas)) return 0.0;
    // Every bracket would start and stay at 0.
    if (first == 0.0) return 0.0;
    Mixture(ygas);
    Temperature_Series(TK);
    no_residual = false;
    evaluations = 0;
    // Lifts the limit again on every return.
    struct Limit {
        Limit() { evaluation_limit = pressure_search_evaluations; }
        ~Limit() { evaluation_limit = LONG_MAX; }
    } limit;
    double x1 = first;
    for (int k = 1; k <= 10; k++) {
        x1 = x1 - 0.1 * first;
        const double x2 = 1.1 * x1;
        const Found found = Secant<FP>(x1, x2, TK, Vcm, 1e-12, 3000);
        if (no_residual) return 0.0;
        // A search on a residual that jumps between the branches of an
        // isotherm can also end where it jumps across 0, or on a vanishing
        // pressure; only a pressure whose volume reproduces Vcm is a root.
        // Near a turning point of the isotherm the volume is steep in the
        // pressure, so the bound is not tighter.
        if (found.end == End::Root && found.x > 0 && std::fabs(found.f) <= 1e-4 * Vcm)
            return found.x;
    }
    return 0.0;
}

void Fugacity_Lee(int phase, double* xgas, double TK, double PMPa, double Vcm) {
    double ygas[10];
    if (!Normalised_Copy(xgas, ygas) || !(TK > 0 && PMPa > 0 && Vcm > 1.0)) {
        Write_Invalid(phase);
        return;
    }
    const bool vapour = (phase == 1 || phase == 8);
    double V0 = Volume_Redlich(vapour ? 2 : 0, ygas, TK, PMPa);
    if (V0 < 1.0) V0 = vapour ? 1000.0 : 20.0;

    Mixture(ygas);
    Temperature_Series(TK);
    const double Vsimple = Seperate_Volume(0, V0, TK, PMPa);
    if (!(Vsimple > 1.0)) {
        // No simple-fluid volume: the interpolation below has nothing to
        // start from.
        Write_Invalid(phase);
        return;
    }
    Coefficients(0, ygas, TK, PMPa, Vsimple);
    const double w = wMix;
    if (w == 0.0) {
        // The reference-fluid volume follows from dividing by w.
        Write_Invalid(phase);
        return;
    }
    // The reference fluid's volume is recovered from the mixture volume by
    // inverting the interpolation of Volume_Lee.
    const double Vref = Vsimple + (Vcm - Vsimple) * wRef / w;
    if (!(Vref > 1.0)) {
        Write_Invalid(phase);
        return;
    }
    Coefficients(1, ygas, TK, PMPa, Vref);
    for (int i = 0; i < 10; i++) {
        const double lnphi_i =
            (w / wRef) * lnphi[1][i] + (1 - w / wRef) * lnphi[0][i];
        const double phi = std::exp(lnphi_i);
        Gas_Coefficients(i, phase, phi);
        Gas_Fugacities(i, phase, phi * ygas[i] * PMPa);
    }
}
