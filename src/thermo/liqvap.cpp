/*
 * Finds the pressure at which liquid and vapour coexist at a given temperature and bulk molar
 * volume. A secant search proposes a pressure, the equation of state evaluates both phases there,
 * the lever rule turns their molar volumes into a vapour fraction, and the new compositions yield
 * the next residual. Once the search stops, the result is printed and the user may restart it from
 * another composition, fraction, pressure and precision. A value that is not a number ends the
 * search, and the split is abandoned.
 */
#include "thermo/liqvap.h"

#include <cmath>
#include <iostream>
#include <string>

#include "globals/console.h"
#include "globals/numdef.h"
#include "thermo/kfactor.h"

namespace {

const std::string stars(75, '*');

// The restart's mass balance divides by the vapour fraction, so 0 is asked
// again, and so is a number outside 0..1.
double Ask_Vapour_Fraction() {
    const std::string refusal = "\nERROR: the vapour fraction must lie between 0 and 1";
    for (;;) {
        const double f =
            Ask_Within("\n\tNew mass fraction of vapour (number between 0 and 1) = ",
                       At_Least(0.0, refusal), At_Most(1.0, refusal));
        if (f != 0) return f;
        std::cout << "\nERROR: the vapour fraction must not be 0";
    }
}

}  // namespace

// Fvap enters as the fraction for the first split but leaves as the volume fraction of phase Y. An
// empty composition returns false with Plv and Fvap untouched; a lost search sets both to 0.
bool LiqVap_Equilibrium(Volume_Fugacity_Function func, int EoS, int phaseX,
                        int phaseY, double* zozu_gas, double* zozu_salt,
                        double Vbulk, double Tlv, double* Plv, double* Fvap) {
    if (!Any_Component(zozu_gas, zozu_salt)) {
        Print_No_Component();
        return false;
    }
    const double Pfirst = *Plv;
    double Fvol = *Fvap, frac = *Fvap, frac_new = 0.0;
    double precision = 1e-12;
    const int maxit = 10000;
    Phase_Split s;

    K_Wilson(Tlv, Pfirst);
    const double f2 = First_Split(frac, zozu_gas, zozu_salt, &s);

    std::cout << "\n" << stars
              << "\nLiquid-Vapour equilibrium is numerically analysed. "
                 "Conversion depends on"
                 "\nthe chosen initial parameters. The trivial solution may "
                 "regularly occur."
                 "\nYou may adjust the initiation until you reach a "
                 "satisfying result.";

    Secant_Search q = Start_Secant(0.1, Pfirst, f2);
    double xsum = 0.0, ysum = 0.0;
    // Runs on across restarts, whereas j starts again at 1, so maxit limits each run separately.
    int amount = 0;
    bool lost = false;  // the search met a value that is not a number
    bool stopped = false;  // the last run ended on a stop test

    std::cout << "\n\nIteration number:";
    int j = 1;
    while (j <= maxit) {
        ++amount;
        std::cout << " " << amount;

        Secant_Step(&q, 0.5 * q.result);
        // Tested before the phases are evaluated, so that a pressure that is not a number never
        // reaches the equation of state.
        lost = Secant_Lost(q);
        if (lost) break;
        Evaluate_Phases(func, EoS, phaseX, phaseY, &s, Tlv, q.result);

        // Lever rule: the vapour's share of the bulk volume, then its amount
        // fraction.
        const double Vx = Molar_Volume[phaseX], Vy = Molar_Volume[phaseY];
        const double V = Vbulk;
        if (V > 0 && Vx - Vy != 0) {
            // With Vx = 20, Vy = 1000 and V = 510, Fvol is 0.980 and frac_new 0.5: half the amount
            // fills 98 % of the volume.
            Fvol = (Vx - V) * Vy / ((Vx - Vy) * V);
            frac_new = Fvol * Vx / ((Vx - Vy) * Fvol + Vy);
        } else {
            frac_new = 0.5;
        }
        // frac is the entry or restart value, not that of the previous iteration. With frac = 0.4,
        // a result of 2 or more becomes 0.7 and one of -1 or less 0.2.
        if (frac_new >= 2.0) frac_new = 0.5 * (1.0 + frac);
        if (frac_new <= -1.0) frac_new = 0.5 * frac;

        Composition_Rule(frac_new, zozu_gas, zozu_salt, &s, true, &xsum,
                         &ysum);
        q.fhigh = xsum - ysum;
        lost = Secant_Lost(q) || !Finite_Phases(phaseX, phaseY);
        if (lost) break;

        const bool stop = Secant_Done(q, precision);
        if (!stop) {
            ++j;
            continue;
        }
        stopped = true;

        // The literal is split because C is a hex digit and would otherwise be read as part of the
        // escape.
        Print_Result_Head(Tlv, "\xB0" "C", q.result);
        std::cout << "\nVolume fraction vapour = " << Fvol
                  << "\nZero function = " << q.fhigh
                  << "\nNumber of iterations : " << amount;
        Print_Phases(phaseX, phaseY, zozu_gas, zozu_salt, s);
        if (Fvol <= 0 || Fvol >= 1) {
            std::cout << "\nNo solution: volume fraction is not a value "
                         "between 0 and 1";
        } else if (Molar_Volume[phaseX] > Vbulk) {
            // Phase X is the more voluminous one here, so the vapour's share is the complement of
            // Fvol.
            std::cout << "\nWarning: reversed solution, volume fraction "
                         "vapour = "
                      << 1.0 - Fvol;
        }
        // A zero residual only says that the sums agree: 0.9 and 0.9 would pass it, hence the
        // separate test against 1.
        if (std::fabs(xsum - 1.0) > 1e-6 || std::fabs(ysum - 1.0) > 1e-6)
            std::cout << "\nNo solution: summation of a.s. fractions is not "
                         "equal to 1";
        Print_Trivial_Warnings(phaseX, phaseY, zozu_gas, s);

        if (!Ask_Change()) break;
        // Cleared so that a restart that runs out of iterations does not return true.
        stopped = false;

        std::cout << "\n\tInitial liquid composition (amount-of-substance "
                     "fractions):\n\n";
        Read_Composition(zozu_gas, zozu_salt, s.xgas, s.xsalt);
        frac = Ask_Vapour_Fraction();
        // Mass balance z = (1 - f) x + f y solved for y: z = 0.3, x = 0.1 and f = 0.5 give y =
        // 0.5.
        for (int i = 0; i < 10; ++i)
            s.ygas[i] = (zozu_gas[i] - (1.0 - frac) * s.xgas[i]) / frac;
        for (int k = 0; k < 5; ++k)
            s.ysalt[k] = (zozu_salt[k] - (1.0 - frac) * s.xsalt[k]) / frac;
        q.result = Ask_Restart_Pressure();
        Evaluate_Phases(func, EoS, phaseX, phaseY, &s, Tlv, q.result);
        q.fhigh = Split_Residual(frac, zozu_gas, zozu_salt, &s);
        precision = Ask_Restart_Precision();
        std::cout << "\nIteration number: ";
        j = 1;
    }

    if (lost) {
        Abandon_Split(phaseX, phaseY, zozu_gas, zozu_salt, &s);
        q.result = 0.0;
        Fvol = 0.0;
    }
    Store_Phases(phaseX, phaseY, &s);
    *Fvap = Fvol;
    *Plv = q.result;
    std::cout << std::flush;
    return stopped && !lost && Fvol > 0 && Fvol < 1 &&
           Split_Is_Solution(phaseX, phaseY, zozu_gas, s, xsum, ysum);
}
