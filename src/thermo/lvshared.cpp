/*
 * Splits a bulk mixture into two phase compositions x and y with the current K-factors, offers a
 * damped secant search for the state where both sum to 1, and holds the console dialogue around
 * it. The loop closes through globals: the composition rule reads Kgas and Ksalt, and
 * Evaluate_Phases refreshes Molar_Volume and the K-factors for the next split. The search state
 * sits in a Secant_Search, and the caller has to put the new residual into fhigh after a step.
 * Index i means the same component in every table and array here, ten gases and then five salts.
 */
#include "thermo/lvshared.h"

#include <cmath>
#include <iostream>
#include <string>

#include "globals/console.h"
#include "globals/figure.h"
#include "globals/numdef.h"
#include "thermo/kfactor.h"

namespace {

Gas* const gases[10] = {&H2O, &CO2, &CH4, &N2, &C2H6,
                        &H2S, &NH3, &H2,  &O2, &CO};
Salt* const salts[5] = {&NaCl, &KCl, &CaCl2, &MgCl2, &FeCl2};

const char* const gas_label[10] = {
    "x(H2O)\t\t", "x(CO2)\t\t", "x(CH4)\t\t", "x(N2)\t\t", "x(C2H6)\t",
    "x(H2S)\t\t", "x(NH3)\t\t", "x(H2)\t\t",  "x(O2)\t\t", "x(CO)\t\t"};
const char* const salt_label[5] = {"x(NaCl)\t", "x(KCl)\t\t", "x(CaCl2)\t",
                                   "x(MgCl2)\t", "x(FeCl2)\t"};
const char* const gas_prompt[10] = {
    "\tx(H2O) = ", "\tx(CO2) = ", "\tx(CH4) = ", "\tx(N2) = ", "\tx(C2H6) = ",
    "\tx(H2S) = ", "\tx(NH3) = ", "\tx(H2) = ",  "\tx(O2) = ", "\tx(CO) = "};
const char* const salt_prompt[5] = {"\tx(NaCl) = ", "\tx(KCl) = ",
                                    "\tx(CaCl2) = ", "\tx(MgCl2) = ",
                                    "\tx(FeCl2) = "};

// Solves z = (1 - F) x + F y with y = K x. For z = 0.1, K = 5, F = 0.25: q = 2, x = 0.05, y =
// 0.25, and 0.75 * 0.05 + 0.25 * 0.25 gives 0.1 back.
void Split_One(double F, double z, double K, double* x, double* y) {
    const double q = (K - 1.0) * F + 1.0;
    *x = (q > 0) ? z / q : z;
    *y = K * *x;
}

// Rows are chosen by the bulk fractions, so a component that is present but has 0 in this phase is
// still listed. Fugacities come from the records at the slot, not from the arguments.
void Print_One_Phase(const char* title, int slot, double Vcm,
                     const double* zgas, const double* zsalt,
                     const double* gas, const double* salt) {
    std::cout << "\n\n" << title << "\t\t" << Figure{Vcm, " cc/mol"};
    for (int i = 0; i < 10; ++i)
        if (zgas[i] > 0)
            std::cout << "\n" << gas_label[i] << Figure{gas[i]} << " (f = "
                      << Figure{gases[i]->Fugacity[slot], " MPa"} << ")";
    for (int j = 0; j < 5; ++j)
        if (zsalt[j] > 0)
            std::cout << "\n" << salt_label[j] << Figure{salt[j]} << " (f = "
                      << Figure{salts[j]->Fugacity[slot], " MPa"} << ")";
}

// A restart's fraction of one component, refused with the restart's own line.
double Ask_Phase_Fraction(const char* prompt) {
    static const std::string refusal = "\nERROR: a fraction must lie between 0 and 1\n";
    return Ask_Within(prompt, At_Least(0.0, refusal), At_Most(1.0, refusal));
}

}  // namespace

void Composition_Rule(double F, const double* zgas, const double* zsalt,
                      Phase_Split* s, bool present_only, double* xsum,
                      double* ysum) {
    *xsum = 0.0;
    *ysum = 0.0;
    for (int i = 0; i < 10; ++i) {
        // Skipped entries keep their old values in s and do not enter the sums.
        if (present_only && !(zgas[i] > 0)) continue;
        Split_One(F, zgas[i], Kgas[i], &s->xgas[i], &s->ygas[i]);
        *xsum += s->xgas[i];
        *ysum += s->ygas[i];
    }
    for (int j = 0; j < 5; ++j) {
        if (present_only && !(zsalt[j] > 0)) continue;
        Split_One(F, zsalt[j], Ksalt[j], &s->xsalt[j], &s->ysalt[j]);
        *xsum += s->xsalt[j];
        *ysum += s->ysalt[j];
    }
}

double First_Split(double F, const double* zgas, const double* zsalt,
                   Phase_Split* s) {
    double xsum, ysum;
    Composition_Rule(F, zgas, zsalt, s, false, &xsum, &ysum);
    // An empty phase would otherwise divide by 0 below; with 1 it is left unscaled.
    if (xsum <= 0) xsum = 1.0;
    if (ysum <= 0) ysum = 1.0;
    // Taken before the scaling, since two phases scaled to 1 would give a residual of 0 for any
    // estimate.
    const double f2 = xsum - ysum;
    if (xsum > 1.000001 || xsum < 0.999999) {
        for (double& x : s->xgas) x /= xsum;
        for (double& x : s->xsalt) x /= xsum;
    }
    if (ysum > 1.000001 || ysum < 0.999999) {
        for (double& y : s->ygas) y /= ysum;
        for (double& y : s->ysalt) y /= ysum;
    }
    return f2;
}

// The phases stay unscaled here, unlike in First_Split. Where q is positive, (1 - F) x + F y = z
// holds for each component, so with a bulk sum of 1 a zero residual means that both phases sum to
// 1.
double Split_Residual(double F, const double* zgas, const double* zsalt,
                      Phase_Split* s) {
    double xsum, ysum;
    Composition_Rule(F, zgas, zsalt, s, false, &xsum, &ysum);
    return xsum - ysum;
}

void Evaluate_Phases(Volume_Fugacity_Function func, int EoS, int phaseX,
                     int phaseY, Phase_Split* s, double TK, double PMPa) {
    Molar_Volume[phaseX] = func(EoS, phaseX, s->xgas, s->xsalt, TK, PMPa);
    Molar_Volume[phaseY] = func(EoS, phaseY, s->ygas, s->ysalt, TK, PMPa);
    // Has to follow both func calls, which write the coefficients it works from. The compositions
    // in s still belong to the old K-factors until the next split.
    New_Kfactors(phaseX, phaseY);
}

void Store_Phases(int phaseX, int phaseY, Phase_Split* s) {
    Density[phaseX] = Phase_Density(s->xgas, s->xsalt, Molar_Volume[phaseX]);
    Density[phaseY] = Phase_Density(s->ygas, s->ysalt, Molar_Volume[phaseY]);
    for (int i = 0; i < 10; ++i) {
        Gas_Molefractions(i, phaseX, s->xgas[i]);
        Gas_Molefractions(i, phaseY, s->ygas[i]);
    }
    for (int k = 0; k < 5; ++k) {
        Salt_Molefractions(k, phaseX, s->xsalt[k]);
        Salt_Molefractions(k, phaseY, s->ysalt[k]);
    }
}

// For x1 = 10, x2 = 12, f2 = 0.2 the current estimate is 12, the previous one 10 and dx 1. A NaN
// in f2 fails the comparison and lands in fhigh, where Secant_Lost finds it.
Secant_Search Start_Secant(double x1, double x2, double f2) {
    Secant_Search q;
    if (std::fabs(-1.0) < std::fabs(f2)) {
        q.result = x1;
        q.xlow = x2;
        q.fhigh = -1.0;
        q.flow = f2;
    } else {
        q.result = x2;
        q.xlow = x1;
        q.fhigh = f2;
        q.flow = -1.0;
    }
    q.dx = 0.5 * (q.result - q.xlow);
    return q;
}

void Secant_Step(Secant_Search* q, double flat_dx) {
    // Equal residuals would make the secant divide by 0. The search goes on in the direction of
    // the last move by half its length, or doubles dx when both estimates coincide.
    if (q->fhigh == q->flow && q->fhigh != 0) {
        q->dx = (q->xlow == q->result) ? 2.0 * q->dx
                                       : 0.5 * (q->result - q->xlow);
    } else if (q->fhigh == 0 && q->flow == 0) {
        q->dx = flat_dx;
    } else {
        // Half the secant step: from 10 (residual -1) and 12 (residual 0.2) the full step is
        // -0.333, and dx becomes -0.167.
        q->dx = 0.5 * q->fhigh * (q->xlow - q->result) / (q->fhigh - q->flow);
    }
    q->xlow = q->result;
    // From here fhigh is out of date until the caller stores the residual of the new result.
    q->flow = q->fhigh;
    q->result += q->dx;
    // result - dx is the previous estimate: from 4 with dx = -5 the result becomes 2, not -1. dx
    // keeps its -5, so the cut step does not pass as convergence.
    if (q->result <= 0) q->result = 0.5 * (q->result - q->dx);
}

// A runaway step also counts as done, so true alone does not mean a solution; Split_Is_Solution
// decides that.
bool Secant_Done(const Secant_Search& q, double precision) {
    return std::fabs(q.dx) > 1e300 || std::fabs(q.dx / q.result) < precision ||
           q.fhigh == 0;
}

// Needed beside Secant_Done, whose comparisons are all false for NaN and would let a loop run on.
bool Secant_Lost(const Secant_Search& q) {
    return !std::isfinite(q.result) || !std::isfinite(q.fhigh);
}

bool Finite_Phases(int phaseX, int phaseY) {
    return std::isfinite(Molar_Volume[phaseX]) && std::isfinite(Molar_Volume[phaseY]);
}

void Abandon_Split(int phaseX, int phaseY, const double* zgas,
                   const double* zsalt, Phase_Split* s) {
    std::cout << "\nNo solution found: the iteration reached a value that is "
                 "not a number";
    // Zero volumes pass Finite_Phases but fail the positive-volume test of Split_Is_Solution.
    Molar_Volume[phaseX] = 0.0;
    Molar_Volume[phaseY] = 0.0;
    for (int i = 0; i < 10; ++i) s->xgas[i] = s->ygas[i] = zgas[i];
    for (int j = 0; j < 5; ++j) s->xsalt[j] = s->ysalt[j] = zsalt[j];
}

bool Any_Component(const double* zgas, const double* zsalt) {
    for (int i = 0; i < 10; ++i)
        if (zgas[i] > 0) return true;
    for (int j = 0; j < 5; ++j)
        if (zsalt[j] > 0) return true;
    return false;
}

void Print_Result_Head(double TK, const char* degree, double PMPa) {
    std::cout.precision(6);
    std::cout << "\n" << std::string(75, '*')
              << "\nResult of Liquid-Vapour Equilibria Calculations"
              << "\n\nTemperature = " << Figure{TK, " K"} << ", " << Figure{TK - 273.15, degree}
              << "\nPressure = " << Figure{PMPa, " MPa"} << ", " << Figure{10.0 * PMPa, " bar"};
}

void Print_Phases(int phaseX, int phaseY, const double* zgas,
                  const double* zsalt, const Phase_Split& s) {
    Print_One_Phase("Phase 1", phaseX, Molar_Volume[phaseX], zgas, zsalt,
                    s.xgas, s.xsalt);
    Print_One_Phase("Phase 2", phaseY, Molar_Volume[phaseY], zgas, zsalt,
                    s.ygas, s.ysalt);
    std::cout << "\n";
}

void Print_Trivial_Warnings(int phaseX, int phaseY, const double* zgas,
                            const Phase_Split& s) {
    bool differ = false;
    // Gases alone are compared; a difference in the salts does not suppress the warning.
    for (int i = 0; i < 10; ++i)
        if (zgas[i] > 0 && std::fabs(s.xgas[i] - s.ygas[i]) > 1e-5)
            differ = true;
    if (!differ)
        std::cout << "\nWarning: phases have nearly equal compositions, "
                     "possible trivial solution";
    if (std::fabs(Molar_Volume[phaseX] - Molar_Volume[phaseY]) < 0.1)
        std::cout << "\nWarning: phases have nearly equal densities, "
                     "possible trivial solution";
}

bool Split_Is_Solution(int phaseX, int phaseY, const double* zgas,
                       const Phase_Split& s, double xsum, double ysum) {
    // Written as a negated <= so that a NaN sum is refused too.
    if (!(std::fabs(xsum - 1.0) <= 1e-6) || !(std::fabs(ysum - 1.0) <= 1e-6)) return false;
    const double Vx = Molar_Volume[phaseX], Vy = Molar_Volume[phaseY];
    if (!(Vx > 0) || !(Vy > 0) || !std::isfinite(Vx) || !std::isfinite(Vy)) return false;
    bool differ = false;
    for (int i = 0; i < 10; ++i)
        if (zgas[i] > 0 && std::fabs(s.xgas[i] - s.ygas[i]) > 1e-5) differ = true;
    // One difference is enough: a pure gas has x = y = 1 in both phases, yet volumes of 20 and 900
    // make it a split.
    return differ || std::fabs(Vx - Vy) >= 0.1;
}

bool Ask_Change() {
    std::cout.precision(6);
    for (;;) {
        std::cout << "\n\nDo you want to change the numerical approximation? "
                     "(y/n) "
                  << std::flush;
        const char answer = Read_Answer();
        if (answer == 'y') return true;
        if (answer == 'n') return false;
        std::cout << "\nPlease answer with 'y' or 'n'";
    }
}

double Ask_Restart_Pressure() {
    const std::string refusal = "\nERROR: the pressure must lie between 0 and " +
                                Bound_Text(Highest_Pressure) + " MPa";
    return Ask_Within("\n\tNew Pressure Approach (in MPa) = ", Above(0.0, refusal),
                      At_Most(Highest_Pressure, refusal));
}

double Ask_Restart_Temperature() {
    const std::string refusal = "\nERROR: the temperature must lie between 0 and " +
                                Bound_Text(Highest_Temperature) + " Kelvin";
    // The string is broken after \xB0 because a hex escape takes every hex digit that follows, and
    // C is one. The bounds are in kelvin while the user types Celsius: 25 comes back as 298.15.
    return Ask_Within("\n\tNew Temperature Approach (in \xB0" "C) = ",
                      Above(0.0, refusal, 273.15), At_Most(Highest_Temperature, refusal, 273.15)) +
           273.15;
}

double Ask_Restart_Precision() {
    return Ask_Within("\n\tNew Precision (default is 1e-12) = ",
                      Above(0.0, "\nERROR: the precision must be larger than 0"), No_End());
}

// Needs at least one component above 0, as Any_Component tests; otherwise the sum stays 0 and the
// loop does not end. A refused round has already overwritten gas and salt, and all fractions are
// asked again: 0.3333 three times gives 0.9999 and is refused.
void Read_Composition(const double* zgas, const double* zsalt, double* gas,
                      double* salt) {
    for (;;) {
        double sum = 0.0;
        for (int i = 0; i < 10; ++i)
            if (zgas[i] > 0) {
                gas[i] = Ask_Phase_Fraction(gas_prompt[i]);
                sum += gas[i];
            }
        for (int j = 0; j < 5; ++j)
            if (zsalt[j] > 0) {
                salt[j] = Ask_Phase_Fraction(salt_prompt[j]);
                sum += salt[j];
            }
        if (!(sum > 1.000001) && !(sum < 0.999999)) return;
        std::cout << "\nERROR: sum of fractions is not equal to 1\n";
    }
}

void Print_No_Component() {
    std::cout << "\nNo solution: no component has an amount-of-substance "
                 "fraction above 0";
}
