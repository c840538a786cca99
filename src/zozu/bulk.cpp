// Stage 9 of zozu: the bulk fluid of the inclusion (slot 0) from its total
// homogenisation or from the volume fraction of the aqueous liquid at 20 C,
// and the volume fractions of the phases at 20 C within the inclusion.
#include <cmath>
#include <iostream>
#include <string>

#include "globals/console.h"
#include "globals/numdef.h"
#include "h2o_salt/zhang.h"
#include "thermo/brinevap.h"
#include "zozu/convert.h"
#include "zozu/dispatch.h"
#include "globals/figure.h"
#include "zozu/zozu.h"

namespace zozu {

namespace {

const std::string separator(75, '_');
const std::string stars(76, '*');

const int WagnerPruss = 66;
const int ZhangFrantz = 68;

Gas* const gases[10] = {&H2O, &CO2, &CH4, &N2, &C2H6, &H2S, &NH3, &H2, &O2, &CO};
Salt* const salts[5] = {&NaCl, &KCl, &CaCl2, &MgCl2, &FeCl2};
Ion* const ions[6] = {&iNa, &iK, &iCa, &iMg, &iFe, &iCl};

void Gases_Only() {
    methode3 = 1;
    std::cout << "\nGas mixture:\n"
              << "\n\tTotal homogenisation at " << Figure{Positive(Th)} << " K ("
              << Figure{Positive(Th) - 273.15} << " \xB0" "C)"
              << "\n\tMolar Volume = " << Figure{Vh} << " cc/mol";
    for (int i = 1; i < 10; i++) gases[i]->Molefraction[0] = gases[i]->Molefraction[mode];
    Molar_Volume[0] = Vh;
    Density[0] = Dh;
    Ttotal = Th;
    Ptotal = Ph;
}

int Way_Menu() {
    for (;;) {
        std::cout << "\n\t(1) Homogenisation Temperature"
                     "\n\t(2) Volume Fraction"
                     "\n\n\t\t\t\t\t\t\tchoose number: "
                  << std::flush;
        int k = 0;
        if (!Read_Integer(&k)) continue;
        if (k == 1 || k == 2) return k;
        std::cout << "\n\tERROR: choose a number between 1 and 2\n";
    }
}

void Homogenisation_Entry() {
    if (system == 0)
        std::cout << "\n" << stars
                  << "\n WARNING!:\tlimited temperature range of saturation curve of pure gases"
                     "\n\t\t\tpure H2O : from 0.01 to 373.946 \xB0" "C"
                  << "\n" << stars << "\n";
    // Pure water is bounded by its saturation curve, far below the highest
    // temperature, and is refused with the curve's line.
    const Number_End high =
        system == 0 ? No_End()
                    : At_Most(Highest_Temperature,
                              "\tERROR: the temperature must not exceed " +
                                  Bound_Text(Highest_Temperature) + " Kelvin\n",
                              273.15);
    for (;;) {
        const double t = Ask_Within("\n\tHomogenisation temperature (\xB0" "C) = ",
                                    Above(0.0, "\tERROR: temperature must exceed 0 \xB0" "C\n"),
                                    high);
        Ttotal = t + 273.15;
        if (system != 0 || (t >= 0.01 && t <= 373.946)) break;
        std::cout << "\tERROR: Th lies outside the saturation curve of pure H2O : "
                     "from 0.01 to 373.946 \xB0" "C\n";
    }
    if (system == 0) {
        // The printed ends stand for the triple and the critical point.
        Saturation_Pressures(WagnerPruss, Ttotal);
        if (Ttotal < H2O.Ttrip) Ttotal = H2O.Ttrip;
        if (Ttotal > H2O.Tcrit) Ttotal = H2O.Tcrit;
    }

    std::cout << "\n\tMode of homogenisation: \n";
    for (;;) {
        std::cout << "\n\t\t(1) Vapour"
                     "\n\t\t(2) Liquid"
                     "\n\t\t(3) Critical"
                     "\n\n\t\t\t\t\t\t\tchoose number: "
                  << std::flush;
        int k = 0;
        if (!Read_Integer(&k)) continue;
        if (k == 3) k = 1;  // critical homogenisation counts as vapour
        if (k == 1 || k == 2) {
            modetot = k;
            break;
        }
        std::cout << "\tERROR: choose a number between 1 and 3\n";
    }
    std::cout << "\nEquation of state to analyse total homogenisation:\n";
}

// Volume fractions at 20 C of a liquid-vapour inclusion of bulk molar
// volume Molar_Volume[0] (lever rule, not clamped).
void Fractions_From_Bulk_Volume() {
    const double V0 = Molar_Volume[0];
    const double V1 = Molar_Volume[1];
    const double Vaq = Molar_Volume[aq_liquid];
    if (V0 > 0.0 && V1 - Vaq != 0.0)
        Fraction[aq_liquid] = ((V1 - V0) * Vaq) / ((V1 - Vaq) * V0);
    else
        Fraction[aq_liquid] = 1.0;
    // A bulk denser than the liquid at 20 C (homogenised into the liquid
    // below 20 C) is all liquid there, one lighter than the vapour all
    // vapour: no volume fraction lies outside 0..1.
    if (Fraction[aq_liquid] > 1.0) Fraction[aq_liquid] = 1.0;
    if (Fraction[aq_liquid] < 0.0) Fraction[aq_liquid] = 0.0;
    Fraction[1] = 1.0 - Fraction[aq_liquid];
}

void Pure_Water_Homogenisation() {
    EoSbulk = WagnerPruss;
    std::cout << "\n\tWagner & Pruss (1993) : pure H2O";
    H2O.Molefraction[0] = 1.0;
    Molar_Volume[0] = Saturation_MolarVolumes(WagnerPruss, modetot, Ttotal);
    if (Molar_Volume[0] > 0.0) Density[0] = H2O.Mole_Weight / Molar_Volume[0];
    Ptotal = Saturation_Pressures(WagnerPruss, Ttotal);
    Fractions_From_Bulk_Volume();
}

void Salt_Solution_Homogenisation() {
    EoSbulk = ZhangFrantz;
    std::cout << "\n\tZhang & Frantz (1987) : H2O-NaCl-KCl-CaCl2";
    if (sumsalt > 1) std::cout << "\n\tIdeal mixture of binary H2O-salt fluid systems";
    double molal[5];
    for (int s = 0; s < 5; s++) molal[s] = salts[s]->Molality;
    // The pressure is the brine's own liquid-vapour pressure (NaCl, KCl,
    // CaCl2 and MgCl2); where that is not computed, the Zhang & Frantz
    // value, which is one polynomial in Th for every composition.
    Ptotal = Brine_Psat(Ttotal, molal);
    Ptotal_approximation = !(Ptotal > 0.0);
    if (Ptotal_approximation) Ptotal = Pressure_Zhang(molal, Ttotal, Ttotal);
    Molar_Volume[0] = Volume_Zhang(molal, Ttotal);
    if (Ptotal_approximation && Molar_Volume[0] > 0.0)
        std::cout << "\n\t" << Brine_Psat_Approximation(Ttotal);
    if (Molar_Volume[0] > 0.0) {
        double M = xgas[0] * H2O.Mole_Weight;
        for (int s = 0; s < 5; s++) M += xsalt[s] * salts[s]->Mole_Weight;
        Density[0] = M / Molar_Volume[0];
        // The model counts each salt as one formula unit; the bulk and the
        // phases at 20 C count water and ions. Same mass over more particles:
        // the density stays.
        static const double ions_per_salt[5] = {2, 2, 3, 3, 3};
        double formula = xgas[0], particles = xgas[0];
        for (int s = 0; s < 5; s++) {
            formula += xsalt[s];
            particles += ions_per_salt[s] * xsalt[s];
        }
        if (formula > 0.0 && particles > 0.0)
            Molar_Volume[0] = Molar_Volume[0] * formula / particles;
    }
    Fractions_From_Bulk_Volume();

    // Zozu composition counted in ions, from the liquid and the vapour.
    const double Vaq = Molar_Volume[aq_liquid];
    const double V1 = Molar_Volume[1];
    if (Vaq > 0.0 && V1 > 0.0) {
        const double Faq = Fraction[aq_liquid];
        const double F1 = Fraction[1];
        ngas[0] = (H2O.Molefraction[aq_liquid] * Faq) / Vaq + (H2O.Molefraction[1] * F1) / V1;
        for (int k = 0; k < 6; k++) nion[k] = (ions[k]->Molefraction[aq_liquid] * Faq) / Vaq;
        double n = ngas[0];
        for (int k = 0; k < 6; k++) n += nion[k];
        // n is the total amount per volume, 1 / V0 (or 1 / Vaq), so positive.
        H2O.Molefraction[0] = ngas[0] / n;
        for (int k = 0; k < 6; k++) ions[k]->Molefraction[0] = nion[k] / n;
    }
}

void Percentage_Entry() {
    frac = 0.0;
    const char* const prompt =
        "\n\n\tPercentage of aqueous liquid phase at 20\xB0" "C (0-100 vol%) = ";
    const std::string refusal = "\n\tERROR: percentage should have a value between 0 and 100%\n";
    frac = Ask_Within(prompt, Above(0.0, refusal), Below(100.0, refusal));
    frac = frac / 100.0;
    Fraction[aq_liquid] = frac;
    Fraction[1] = 1.0 - frac;
}

void Bulk_From_Fractions() {
    if (system == 3 || system == 4) {
        Fraction[vap20] = (1.0 - Fraction[aq_liquid]) * Fraction[vap20];
        Fraction[liq20] = (1.0 - Fraction[aq_liquid]) * Fraction[liq20];
        Present[2] = 0;
        Present[1] = 0;
    }
    // Without a split at 20 C the non-aqueous phase enters as a whole: its
    // share of the volume at its homogenisation molar volume and composition.
    const bool whole = no_split20 && (system == 3 || system == 4);
    double quot[10] = {0};
    double sum = 0.0;
    double nonaqueous = 0.0;
    if (whole && Vh > 0.0) {
        nonaqueous = (1.0 - Fraction[aq_liquid]) / Vh;
        sum = nonaqueous;
    }
    for (int p = 0; p < 10; p++) {
        if (whole && (p == vap20 || p == liq20)) continue;
        if (Present[p] == 1 && Molar_Volume[p] > 0.0) {
            quot[p] = Fraction[p] / Molar_Volume[p];
            sum = sum + quot[p];
        }
    }
    if (!(sum > 0.0)) return;
    Molar_Volume[0] = 1.0 / sum;

    for (int i = 1; i < 10; i++) ngas[i] = ngas[i] + ygas[i] * nonaqueous;
    for (int p : {vap20, liq20, 1, 2, aq_liquid}) {
        if (Present[p] != 1) continue;
        if (whole && (p == vap20 || p == liq20)) continue;
        Molefractions(p);
        for (int i = 0; i < 10; i++) ngas[i] = ngas[i] + moles[i] * quot[p];
        if (p == aq_liquid)
            for (int k = 0; k < 6; k++) nion[k] = ions[k]->Molefraction[aq_liquid] * quot[p];
    }
    double total = 0.0;
    for (int i = 0; i < 10; i++) total += ngas[i];
    for (int k = 0; k < 6; k++) total += nion[k];
    if (!(total > 0.0)) return;
    for (int i = 0; i < 10; i++) ngas[i] /= total;
    for (int k = 0; k < 6; k++) nion[k] /= total;
    for (int i = 0; i < 10; i++) gases[i]->Molefraction[0] = ngas[i];
    for (int k = 0; k < 6; k++) ions[k]->Molefraction[0] = nion[k];
    Density[0] = Converted_Density(Molar_Volume[0], ngas, nion);
}

}  // namespace

void Stage_Bulk() {
    std::cout << "\n" << separator << "\nTotal Homogenisation and Volume Fractions\n";
    methode3 = 0;

    if (system == -1) {
        Gases_Only();
    } else if (system >= 0 && system <= 4) {
        if (system <= 2) {
            methode3 = Way_Menu();
        } else {
            methode3 = 2;
            std::cout << "\n" << stars << "\n WARNING!"
                      << "\n Accurate equations of state are not available for H2O-Gas-Salt systems."
                      << "\n Volume % of the aqueous liquid phase wetting the inclusion wall has to be"
                      << "\n introduced for bulk fluid calculation!"
                      << "\n" << stars;
        }
        if (methode3 == 1) {
            for (;;) {
                Homogenisation_Entry();
                if (system == 0)
                    Pure_Water_Homogenisation();
                else
                    Salt_Solution_Homogenisation();
                if (Molar_Volume[0] > 0.0 && std::isfinite(Molar_Volume[0]) &&
                    Ptotal > 0.0 && std::isfinite(Ptotal))
                    break;
                // The model has no volume there (Zhang & Frantz above about
                // 560 C): no bulk, so the temperature is asked again.
                std::cout << "\n\tERROR: no total homogenisation conditions were "
                             "found; give another temperature\n";
            }
        } else {
            Percentage_Entry();
            Bulk_From_Fractions();
        }
    }
    std::cout << "\n" << std::flush;
}

}  // namespace zozu
