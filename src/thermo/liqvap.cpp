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
// again.
double Ask_Vapour_Fraction() {
    for (;;) {
        const double f = Ask_Number(
            "\n\tNew mass fraction of vapour (number between 0 and 1) = ");
        if (f != 0) return f;
        std::cout << "\nERROR: the vapour fraction must not be 0";
    }
}

}  // namespace

void LiqVap_Equilibrium(Volume_Fugacity_Function func, int EoS, int phaseX,
                        int phaseY, double* zozu_gas, double* zozu_salt,
                        double Vbulk, double Tlv, double* Plv, double* Fvap) {
    if (!Any_Component(zozu_gas, zozu_salt)) {
        Print_No_Component();
        return;
    }
    const double Pfirst = *Plv;
    double Fvol = *Fvap, frac = *Fvap, frac_new = 0.0;
    double precision = 1e-12;
    const int maxit = 10000;
    Phase_Split s;

    K_Wilson(Tlv, Pfirst);
    double xsum, ysum;
    Composition_Rule(frac, zozu_gas, zozu_salt, &s, false, &xsum, &ysum);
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
              << "\nLiquid-Vapour equilibrium is numerically analysed. "
                 "Conversion depends on"
                 "\nthe chosen initial parameters. The trivial solution may "
                 "regularly occur."
                 "\nYou may adjust the initiation until you reach a "
                 "satisfying result.";

    const double x1 = 0.1, x2 = Pfirst;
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
            dx = 0.5 * result;
        } else {
            dx = 0.5 * fhigh * (xlow - result) / (fhigh - flow);
        }
        xlow = result;
        flow = fhigh;
        result += dx;
        if (result <= 0) result = 0.5 * (result - dx);

        Molar_Volume[phaseX] = func(EoS, phaseX, s.xgas, s.xsalt, Tlv, result);
        Molar_Volume[phaseY] = func(EoS, phaseY, s.ygas, s.ysalt, Tlv, result);
        New_Kfactors(phaseX, phaseY);

        // Lever rule: the vapour's share of the bulk volume, then its amount
        // fraction.
        const double Vx = Molar_Volume[phaseX], Vy = Molar_Volume[phaseY];
        const double V = Vbulk;
        if (V > 0 && Vx - Vy != 0) {
            Fvol = (Vx - V) * Vy / ((Vx - Vy) * V);
            frac_new = Fvol * Vx / ((Vx - Vy) * Fvol + Vy);
        } else {
            frac_new = 0.5;
        }
        if (frac_new >= 2.0) frac_new = 0.5 * (1.0 + frac);
        if (frac_new <= -1.0) frac_new = 0.5 * frac;

        Composition_Rule(frac_new, zozu_gas, zozu_salt, &s, true, &xsum,
                         &ysum);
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
                  << "\n\nTemperature = " << Tlv << " K, " << Tlv - 273.15
                  << "\xB0" "C"
                  << "\nPressure = " << result << " MPa, " << 10.0 * result
                  << " bar"
                  << "\nVolume fraction vapour = " << Fvol
                  << "\nZero function = " << fhigh
                  << "\nNumber of iterations : " << amount;
        Print_Phases(phaseX, phaseY, zozu_gas, zozu_salt, s);
        if (Fvol <= 0 || Fvol >= 1) {
            std::cout << "\nNo solution: volume fraction is not a value "
                         "between 0 and 1";
        } else if (Molar_Volume[phaseX] > Vbulk) {
            std::cout << "\nWarning: reversed solution, volume fraction "
                         "vapour = "
                      << 1.0 - Fvol;
        }
        if (std::fabs(xsum - 1.0) > 1e-6 || std::fabs(ysum - 1.0) > 1e-6)
            std::cout << "\nNo solution: summation of a.s. fractions is not "
                         "equal to 1";
        Print_Trivial_Warnings(phaseX, phaseY, zozu_gas, s);

        if (!Ask_Change()) break;

        std::cout << "\n\tInitial liquid composition (amount-of-substance "
                     "fractions):\n\n";
        Read_Composition(zozu_gas, zozu_salt, s.xgas, s.xsalt);
        frac = Ask_Vapour_Fraction();
        for (int i = 0; i < 10; ++i)
            s.ygas[i] = (zozu_gas[i] - (1.0 - frac) * s.xgas[i]) / frac;
        for (int k = 0; k < 5; ++k)
            s.ysalt[k] = (zozu_salt[k] - (1.0 - frac) * s.xsalt[k]) / frac;
        result = Ask_Number("\n\tNew Pressure Approach (in MPa) = ");
        Molar_Volume[phaseX] = func(EoS, phaseX, s.xgas, s.xsalt, Tlv, result);
        Molar_Volume[phaseY] = func(EoS, phaseY, s.ygas, s.ysalt, Tlv, result);
        New_Kfactors(phaseX, phaseY);
        double sx, sy;
        Composition_Rule(frac, zozu_gas, zozu_salt, &s, false, &sx, &sy);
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
    *Fvap = Fvol;
    *Plv = result;
    std::cout << std::flush;
}
