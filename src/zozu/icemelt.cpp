// Ice-melting salinity of the ion-interaction model. The Gibbs energies of
// liquid water and ice come from heat-capacity functions integrated from
// 298.15 K and 0.1 MPa, their pressure terms from the volume integrals below;
// the activity of water from the Pitzer osmotic coefficient.
#include "zozu/icemelt.h"

#include <cmath>
#include <iostream>

#include "eos/haar84.h"
#include "eos/hare.h"
#include "globals/numdef.h"
#include "thermo/elecsol.h"
#include "thermo/gibbs.h"
#include "thermo/solubility.h"
#include "globals/figure.h"
#include "zozu/zozu.h"

namespace {

const double R = 8.31451;      // J/(mol K)
const double Tref = 298.15;    // K, reference of the Gibbs energies
const double Pref = 0.1;       // MPa, reference of the volume integrals

// Standard enthalpy (J/mol) and entropy (J/(mol K)) at 298.15 K and 0.1 MPa.
const double H0_water = -285830.0;
const double S0_water = 69.95;
const double H0_ice = -292734.487;
const double S0_ice = 44.8114;

// Search on the total molality (mol/kg).
const double m_start = 1.0;
const double m_lower = 0.0;
const double m_upper = 7.0;
const double precision = 1e-08;
const int limit = 1000;

const char* const separator =
    "___________________________________________________________________________";

// Positive nodes of the 20-point Gauss-Legendre rule on [-1, 1] and their
// weights, from the node nearest 0 outwards.
const double node[10] = {0.0765265211, 0.2277858511, 0.3737060887,
                         0.5108670020, 0.6360536807, 0.7463319065,
                         0.8391169718, 0.9122344283, 0.9639719273,
                         0.9931285992};
const double weight[10] = {0.1527533871, 0.1491729865, 0.1420961093,
                           0.1316886384, 0.1181945320, 0.1019301198,
                           0.0832767416, 0.0626720483, 0.0406014298,
                           0.0176140071};

// Liquid water at TK >= 273.15 K and p: the first start volume from 17.5 to
// 35 cm3/mol from which the Haar et al. (1984) search finds a volume.
double Volume_Liquid(double TK, double p) {
    for (int k = 0; k <= 35; ++k) {
        const double V = Volume_Haar84(17.5 + 0.5 * k, TK, p);
        if (V > 0.0) return V;
    }
    return 18.0;
}

// Below the melting point the equation of state is not used at its own
// temperature: the supercooled volume at 0.1 MPa (Hare & Sorensen) takes the
// pressure effect found at 273.15 K.
double Volume_Water(double TK, double p) {
    if (TK >= 273.15) return Volume_Liquid(TK, p);
    return Volume_Hare(TK) + Volume_Liquid(273.15, p) - Volume_Hare(273.15);
}

Salt* const salt[5] = {&NaCl, &KCl, &CaCl2, &MgCl2, &FeCl2};
// The cation of each salt; Cl- apart.
Ion* const cation[5] = {&iNa, &iK, &iCa, &iMg, &iFe};

}  // namespace

double VdP_water(double TK, double PMPa, double P0) {
    if (!(TK > 0.0) || !(PMPa > 0.0) || !(P0 > 0.0)) return 0.0;
    const double x = (PMPa + P0) / 2.0;
    const double z = (PMPa - P0) / 2.0;
    double sum = 0.0;
    for (int k = 0; k < 10; ++k) {
        sum += weight[k] * (Volume_Water(TK, x + z * node[k]) +
                            Volume_Water(TK, x - z * node[k]));
    }
    return z * sum;
}

double VdP_ice(double TK, double PMPa, double P0) {
    if (!(TK > 0.0) || !(PMPa > 0.0) || !(P0 > 0.0)) return 0.0;
    const double t = TK - 273.15;
    const double V0 =
        19.6522 * (1.0 + 1.607e-4 * t + 3.4619e-7 * t * t - 2.637e-11 * t * t * t);
    const double k = 1e-4;  // compressibility of ice, 1/MPa
    return V0 * (1.0 - std::exp(-k * (PMPa - P0))) / k;
}

void Ice_Melting_Molality(int ref, int mode, double* ygas, double* mole_ratio,
                          double TK, double PMPa) {
    if (!(PMPa > 0.0) || !(TK > 0.0)) return;
    if (mode < 0 || mode > 9) return;
    const int aq = zozu::aq_liquid;
    double* const xgas = zozu::xgas;
    double* const xsalt = zozu::xsalt;

    // Heat capacities, J/(mol K): liquid water above 20 C, liquid water at
    // and below 20 C (supercooled range), ice.
    double cp_warm[10] = {104.39, 0, -18471.0, 2.9301e6, 0, 0, 0, 0, 0, 0};
    double cp_cold[10] = {23741.0228, 0,         -2.7166e7, 1.1677e10, -2.2275e12,
                          1.5911e14,  0,         0,         0,         0};
    double cp_ice[10] = {0.384, 0, 0, 0, 0, 0, 0, 0.1406, 0, 0};
    double* const cp_liquid = (TK > 293.15) ? cp_warm : cp_cold;
    // Pure liquid water and ice do not depend on the molality: once per call.
    const double G2 = Gibbs_1b(cp_liquid, TK, Tref, H0_water, S0_water) +
                      VdP_water(TK, PMPa, Pref);
    const double G3 =
        Gibbs_1b(cp_ice, TK, Tref, H0_ice, S0_ice) + VdP_ice(TK, PMPa, Pref);

    double m0 = 0.0, fx0 = 0.0;
    double m1 = m_start;
    double fx1 = 1.0;  // assumed, never evaluated
    double m2 = 1.01 * m1;
    double molal[5];
    bool success = false;

    for (int count = 0; count < limit; ++count) {
        m0 = m1;
        fx0 = fx1;
        m1 = m2;

        for (int s = 0; s < 5; ++s) {
            salt[s]->Molality = mole_ratio[s] * m1;
            molal[s] = mole_ratio[s] * m1;
        }

        if (ygas[1] > 0.0 || ygas[2] > 0.0 || ygas[3] > 0.0 || ygas[4] > 0.0) {
            Gas_Solubility(2, aq, mode, TK, PMPa, 0.0, ygas, molal);
            // Water plus cations: the associated salts counted by their cation.
            const double W = 1.0 - iCl.Molefraction[aq] - CO2.Molefraction[aq] -
                             CH4.Molefraction[aq] - N2.Molefraction[aq] -
                             C2H6.Molefraction[aq];
            xgas[0] = H2O.Molefraction[aq] / W;
            for (int s = 0; s < 5; ++s) xsalt[s] = cation[s]->Molefraction[aq] / W;
        } else {
            double w = 1.0;
            for (int i = 1; i < 10; ++i) w -= ygas[i];
            H2O.Molefraction[mode] = w;
            for (int s = 0; s < 5; ++s) cation[s]->Molefraction[mode] = 0.0;
            iCl.Molefraction[mode] = 0.0;

            double S = 1000.0 / H2O.Mole_Weight;
            for (int s = 0; s < 5; ++s) S += molal[s];
            for (int s = 0; s < 5; ++s) xsalt[s] = molal[s] / S;
            xgas[0] = 1.0 - xsalt[0] - xsalt[1] - xsalt[2] - xsalt[3] - xsalt[4];

            // The dissociated brine of the molality m: per mole of water plus
            // associated salt there are 1 + x (1:1 salts) or 1 + 2x (2:1)
            // moles of water and ions, so each ion over water is nu m M/1000,
            // as in the branch with dissolved gases.
            const double n = (1.0 + xsalt[0] + xsalt[1]) +
                             2.0 * (xsalt[2] + xsalt[3] + xsalt[4]);
            H2O.Molefraction[aq] = xgas[0] / n;
            for (int s = 0; s < 5; ++s) cation[s]->Molefraction[aq] = xsalt[s] / n;
            iCl.Molefraction[aq] =
                (xsalt[0] + xsalt[1] + 2.0 * (xsalt[2] + xsalt[3] + xsalt[4])) / n;
        }

        const double osmotic = Osmotic_Coefficient(ref, TK, PMPa, molal);

        // Activity of water in the gas-free salt solution, carried over to
        // the solution with its dissolved gases at the same activity
        // coefficient.
        const double ions = iNa.Molefraction[aq] + iK.Molefraction[aq] +
                            iCa.Molefraction[aq] + iMg.Molefraction[aq] +
                            iFe.Molefraction[aq] + iCl.Molefraction[aq];
        const double xw = H2O.Molefraction[aq];
        const double a = std::exp(-osmotic * ions / xw);
        const double xb = xw / (ions + xw);
        const double gamma = a / xb;
        H2O.Activity[aq] = gamma * xw;

        const double G1 =
            (H2O.Activity[aq] > 0.0) ? R * TK * std::log(H2O.Activity[aq]) : 0.0;
        fx1 = G1 + G2 - G3;
        if (!std::isfinite(fx1)) break;  // no step can follow from it

        if (fx1 == fx0) {
            if (fx1 != 0.0) break;
            m2 = (m1 + m0) / 2.0;
        } else {
            m2 = m1 - (m1 - m0) * fx1 / (fx1 - fx0);
            if (m2 <= m_lower) m2 = (m1 + m_lower) / 2.0;
            if (m2 > m_upper) m2 = (m1 + m_upper) / 2.0;
            const double rel = (m2 - m1) / m1;
            if (std::fabs(rel) < precision) {
                success = true;
                break;
            }
        }
    }

    std::cout << "\n" << separator;
    std::cout << "\nOsmotic coefficients\n";
    if (success) {
        const double xw = H2O.Molefraction[aq];
        for (int s = 0; s < 5; ++s) {
            const double xc = cation[s]->Molefraction[aq];
            salt[s]->Weight = 100.0 * xc * salt[s]->Mole_Weight /
                              (xc * salt[s]->Mole_Weight + xw * H2O.Mole_Weight);
        }
        std::cout << "\nSuccesfull calculation of salinity of aqueous solution\n";
        const char* const label[5] = {"\tMass% NaCl = ", "\tMass% KCl = ",
                                      "\tMass% CaCl2 = ", "\tMass% MgCl2 = ",
                                      "\tMass% FeCl2 = "};
        for (int s = 0; s < 5; ++s) {
            if (salt[s]->Weight > 0.0) std::cout << "\n" << label[s] << salt[s]->Weight;
        }
    } else {
        for (int s = 0; s < 5; ++s) {
            salt[s]->Weight = 0.0;
            salt[s]->Molality = 0.0;
            cation[s]->Molefraction[aq] = 0.0;
        }
        iCl.Molefraction[aq] = 0.0;
        std::cout << "\nNo convergence for molality calculation of aqueous solution!";
        std::cout << "\n\nLast parameters:";
        std::cout << "\n\n\tx = " << Figure{m1};
        std::cout << "\n\tf(x) = " << Figure{fx1};
    }
    std::cout << std::flush;
}
