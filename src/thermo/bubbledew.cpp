#include "thermo/bubbledew.h"

#include <cmath>
#include <iostream>
#include <string>

#include "globals/console.h"
#include "globals/numdef.h"
#include "thermo/kfactor.h"

namespace {

const std::string stars(75, '*');

}  // namespace

void BubbleDew_Point(Volume_Fugacity_Function func, int methode, int EoS,
                     int phaseX, int phaseY, double* zozu_gas,
                     double* zozu_salt, double* Thomo, double* Phomo,
                     int mode) {
    // Nothing to split: the restart prompts would have nothing to read.
    if (!Any_Component(zozu_gas, zozu_salt)) {
        Print_No_Component();
        return;
    }
    double Th = *Thomo, Ph = *Phomo;
    double precision = 1e-12;
    const int maxit = 10000;
    const double Fgas = (mode == 1) ? 1.0 : 0.0;
    Phase_Split s;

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
        if (!stop) {
            ++j;
            continue;
        }

        Print_Result_Head(Th, " \xB0" "C", Ph);
        std::cout << "\nZero function = " << q.fhigh
                  << "\nNumber of iterations : " << amount;
        Print_Phases(phaseX, phaseY, zozu_gas, zozu_salt, s);
        if (std::fabs(xsum - 1.0) > 1e-6 || std::fabs(ysum - 1.0) > 1e-6)
            std::cout << "\nNo solution: summation of a.s.fractions is not "
                         "equal to 1";
        Print_Trivial_Warnings(phaseX, phaseY, zozu_gas, s);

        if (!Ask_Change()) break;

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
}
