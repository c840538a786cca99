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

    double xsum, ysum;
    Composition_Rule(Fgas, zozu_gas, zozu_salt, &s, false, &xsum, &ysum);
    if (xsum <= 0) xsum = 1.0;
    if (ysum <= 0) ysum = 1.0;
    const double f2 = xsum - ysum;
    if (xsum > 1.000001 || xsum < 0.999999) {
        for (double& x : s.xgas) x /= xsum;
        for (double& x : s.xsalt) x /= xsum;
    }
    if (ysum > 1.000001 || ysum < 0.999999) {
        for (double& y : s.ygas) y /= ysum;
        for (double& y : s.ysalt) y /= ysum;
    }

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
    double result, xlow, fhigh, flow;
    if (std::fabs(-1.0) < std::fabs(f2)) {
        result = x1;
        xlow = x2;
        fhigh = -1.0;
        flow = f2;
    } else {
        result = x2;
        xlow = x1;
        fhigh = f2;
        flow = -1.0;
    }
    double dx = 0.5 * (result - xlow);
    int amount = 0;

    std::cout << "\n\nIteration number:";
    int j = 1;
    while (j <= maxit) {
        ++amount;
        std::cout << " " << amount;

        if (fhigh == flow && fhigh != 0) {
            dx = (xlow == result) ? 2.0 * dx : 0.5 * (result - xlow);
        } else if (fhigh == 0 && flow == 0) {
            dx = 2.0 * dx;
        } else {
            dx = 0.5 * fhigh * (xlow - result) / (fhigh - flow);
        }
        xlow = result;
        flow = fhigh;
        result += dx;
        if (result <= 0) result = 0.5 * (result - dx);
        if (methode == 1) {
            Ph = result;
        } else {
            Th = result;
        }

        Molar_Volume[phaseX] = func(EoS, phaseX, s.xgas, s.xsalt, Th, Ph);
        Molar_Volume[phaseY] = func(EoS, phaseY, s.ygas, s.ysalt, Th, Ph);
        New_Kfactors(phaseX, phaseY);
        Composition_Rule(Fgas, zozu_gas, zozu_salt, &s, false, &xsum, &ysum);
        fhigh = xsum - ysum;

        const bool stop = std::fabs(dx) > 1e300 ||
                          std::fabs(dx / result) < precision || fhigh == 0;
        if (!stop) {
            ++j;
            continue;
        }

        std::cout.precision(6);
        std::cout << "\n" << stars
                  << "\nResult of Liquid-Vapour Equilibria Calculations"
                  << "\n\nTemperature = " << Th << " K, " << Th - 273.15
                  << " \xB0" "C"
                  << "\nPressure = " << Ph << " MPa, " << 10.0 * Ph << " bar"
                  << "\nZero function = " << fhigh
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
            Ph = result = Ask_Number("\n\tNew Pressure Approach (in MPa) = ");
        } else {
            Th = result =
                Ask_Number("\n\tNew Temperature Approach (in \xB0" "C) = ") +
                273.15;
        }
        Molar_Volume[phaseX] = func(EoS, phaseX, s.xgas, s.xsalt, Th, Ph);
        Molar_Volume[phaseY] = func(EoS, phaseY, s.ygas, s.ysalt, Th, Ph);
        New_Kfactors(phaseX, phaseY);
        double sx, sy;
        Composition_Rule(Fgas, zozu_gas, zozu_salt, &s, false, &sx, &sy);
        fhigh = sx - sy;
        precision = Ask_Number("\n\tNew Precision (default is 1e-12) = ");
        std::cout << "\nIteration number: ";
        j = 1;
    }

    Density[phaseX] = Phase_Density(s.xgas, s.xsalt, Molar_Volume[phaseX]);
    Density[phaseY] = Phase_Density(s.ygas, s.ysalt, Molar_Volume[phaseY]);
    for (int i = 0; i < 10; ++i) {
        Gas_Molefractions(i, phaseX, s.xgas[i]);
        Gas_Molefractions(i, phaseY, s.ygas[i]);
    }
    for (int k = 0; k < 5; ++k) {
        Salt_Molefractions(k, phaseX, s.xsalt[k]);
        Salt_Molefractions(k, phaseY, s.ysalt[k]);
    }
    if (methode == 1) {
        *Phomo = result;
    } else {
        *Thomo = result;
    }
    std::cout << std::flush;
}
