// Gas solubility in water. The gas phase is the Redlich & Kwong mixture; water
// follows Raoult's law with a Poynting correction, the gases Henry's law.
#include "thermo/solubility.h"

#include <cmath>

#include "eos/redlich.h"
#include "globals/numdef.h"
#include "thermo/saturation.h"

namespace {

const double R = 8.31451;  // J/(mol K) = MPa cm3/(mol K)
const double ln10 = std::log(10.0);

double Poynting(double TK, double PMPa, double P0, double V) {
    return (PMPa - P0) * V / (R * TK);
}

}  // namespace

// The salting-out constants are Setschenow constants of the log10 form
// (k = 0.10 for CO2-NaCl at 25 C), hence the factor ln 10 on ln H.
double HenryCO2(double TK, double PMPa, double P0, double* molal) {
    if (!(TK > 0) || !(PMPa > 0)) return 0.0;
    const double T = TK, t = TK - 273.15;
    double lnH = -6.8346 + 12817.0 / T - 3766800.0 / (T * T) +
                 299700000.0 / (T * T * T);
    lnH += Poynting(TK, PMPa, P0, 58.9 - 0.08 * T);
    const double k = 0.11572 - 0.00060293 * t + 3.5817e-6 * t * t -
                     3.7772e-9 * t * t * t;
    const double salt = k * molal[0] + (k - 0.04) * molal[1] +
                        (k + 0.075) * (molal[2] + molal[3] + molal[4]);
    return std::exp(lnH + ln10 * salt);
}

double HenryCH4(double TK, double PMPa, double P0, double* molal) {
    if (!(TK > 0) || !(PMPa > 0)) return 0.0;
    const double T = TK, t = TK - 273.15;
    double lnH = 9.881539 + 9864.392 / T - 2150246.0 / (T * T) +
                 88102410.0 / (T * T * T) + std::log(1e-6);
    lnH += Poynting(TK, PMPa, P0, std::exp(0.00123 * t + 3.541));
    const double k = 3.38828 - 0.0318765 * T + 0.000122003 * T * T -
                     2.31891e-7 * std::pow(T, 3.0) +
                     2.22938e-10 * std::pow(T, 4.0) -
                     8.83764e-14 * std::pow(T, 5.0);
    const double salt = k * molal[0] + (k - 0.026) * molal[1] +
                        3.0 * (k - 0.066) * molal[2] +
                        3.0 * (k - 0.074) * (molal[3] + molal[4]);
    return std::exp(lnH + ln10 * salt);
}

double HenryC2H6(double TK, double PMPa, double P0) {
    if (!(TK > 0) || !(PMPa > 0)) return 0.0;
    const double T = TK, t = TK - 273.15;
    double lnH = -205.6101 + 262490.1 / T - 112830300.0 / (T * T) +
                 21598750000.0 / std::pow(T, 3.0) -
                 1569604000000.0 / std::pow(T, 4.0) + std::log(1e-6);
    lnH += Poynting(TK, PMPa, P0, std::exp(0.00122 * t + 3.914));
    return std::exp(lnH);
}

double HenryN2(double TK, double PMPa, double P0) {
    if (!(TK > 0) || !(PMPa > 0)) return 0.0;
    const double u = 162.02 / TK - 1.0;
    double lnH = -(36.855 * u * u + 41.712 * u) + std::log(0.101325);
    lnH += Poynting(TK, PMPa, P0, 35.7);
    return std::exp(lnH);
}

bool Gas_Solubility(int methode, int phaseX, int phaseY, double TK,
                    double PMPa, double Vcm, double* bulk, double* molal) {
    Gas* const gases[10] = {&H2O, &CO2, &CH4, &N2, &C2H6,
                            &H2S, &NH3, &H2,  &O2, &CO};
    const int ion_code[6] = {0, 1, 2, 3, 4, 7};  // Na+ K+ Ca++ Mg++ Fe++ Cl-
    double ygas[10] = {0}, xgas[10] = {0}, xion[6] = {0}, Henry[10] = {0};
    if (!(TK > 0)) return false;

    const double Psat = (TK > 273.16) ? H2O_Psat(TK) : Ice_Psat(TK);
    double P0 = PMPa, V0 = Vcm;
    if (methode == 2) {
        Henry[1] = HenryCO2(TK, PMPa, Psat, molal);
        Henry[2] = HenryCH4(TK, PMPa, Psat, molal);
        Henry[3] = HenryN2(TK, PMPa, Psat);
        Henry[4] = HenryC2H6(TK, PMPa, Psat);
    }

    // Secant on the water fraction of the gas phase.
    double X0 = 0, X1 = 0, X2 = 0.001, FX0 = 0, FX1 = 0.1;
    bool converged = false, nothing = false;
    for (int pass = 0; pass <= 1000 && !converged; ++pass) {
        X0 = X1;
        FX0 = FX1;
        X1 = X2;
        ygas[0] = X1;
        for (int j = 1; j < 10; ++j) ygas[j] = (1.0 - X1) * bulk[j];
        if (methode == 2) {
            V0 = Volume_Redlich(2, ygas, TK, PMPa);
        } else if (methode == 1) {
            P0 = Pressure_Redlich(ygas, TK, Vcm);
        }
        Fugacity_Redlich(phaseY, ygas, TK, P0, V0);

        const double VH2O = H2O_Vsat(2, TK);
        const double corr = std::exp((P0 - Psat) * VH2O / (R * TK));
        if (Psat * corr > 0) xgas[0] = H2O.Fugacity[phaseY] / (Psat * corr);

        if (methode == 1) {
            Henry[1] = HenryCO2(TK, P0, Psat, molal);
            Henry[2] = HenryCH4(TK, P0, Psat, molal);
            Henry[3] = HenryN2(TK, P0, Psat);
            Henry[4] = HenryC2H6(TK, P0, Psat);
        }
        for (int k = 1; k <= 4; ++k)
            if (Henry[k] > 0) xgas[k] = gases[k]->Fugacity[phaseY] / Henry[k];

        double s = xgas[1] + xgas[2] + xgas[3] + xgas[4];
        if (s == 0) {
            nothing = true;  // no gas of the bulk dissolves
            break;
        }
        s += xgas[0];
        for (int j = 0; j < 5; ++j) {
            xion[j] = xgas[0] * molal[j] * H2O.Mole_Weight * 0.001;
            s += xion[j];
        }
        xion[5] = xion[0] + xion[1] + 2.0 * (xion[2] + xion[3] + xion[4]);
        s += xion[5];
        FX1 = 1.0 - s;

        if (FX1 == FX0) {
            if (FX1 != 0) break;  // stuck
            X2 = 0.5 * (X1 + X0);
            continue;
        }
        X2 = X1 - (X1 - X0) * FX1 / (FX1 - FX0);
        if (X2 <= 0) X2 = 0.5 * X1;
        if (X2 >= 1) X2 = 0.5 * (1.0 + X1);
        const double rel = (X1 - X2) / X1;
        // Below the vapour pressure of water even a gas of water vapour
        // alone leaves the liquid short (x(H2O) = P / Psat): the steps
        // shrink against the bound 1 while the fractions sum to less than 1.
        // That is no partition.
        if (rel > -1e-12 && rel < 1e-12) {
            converged = std::fabs(FX1) < 1e-9;
            if (!converged) break;
        }
    }

    if (converged) {
        for (int i = 0; i < 10; ++i) {
            Gas_Molefractions(i, phaseX, xgas[i]);
            Gas_Molefractions(i, phaseY, ygas[i]);
        }
        for (int j = 0; j < 6; ++j) {
            Ion_Molefractions(ion_code[j], phaseX, xion[j]);
            Ion_Molefractions(ion_code[j], phaseY, 0.0);
        }
        return true;
    }
    // Without a partition the liquid is the gas-free brine: each cation
    // x(H2O) m M(H2O) / 1000, Cl- by charge, normalised. The salinity of the
    // caller stays in the liquid (pure water when no salt is given).
    double brine[6] = {0};
    double total = 1.0;
    for (int j = 0; j < 5; ++j) {
        brine[j] = molal[j] * H2O.Mole_Weight * 0.001;
        total += brine[j];
    }
    brine[5] = brine[0] + brine[1] + 2.0 * (brine[2] + brine[3] + brine[4]);
    total += brine[5];
    Gas_Molefractions(0, phaseX, 1.0 / total);
    Gas_Molefractions(0, phaseY, 0.0);
    for (int i = 1; i < 10; ++i) {
        Gas_Molefractions(i, phaseX, 0.0);
        Gas_Molefractions(i, phaseY, bulk[i]);
    }
    for (int j = 0; j < 6; ++j) {
        Ion_Molefractions(ion_code[j], phaseX, brine[j] / total);
        Ion_Molefractions(ion_code[j], phaseY, 0.0);
    }
    return nothing;
}
