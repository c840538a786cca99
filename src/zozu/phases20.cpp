// Stage 8 of zozu: the phases of the inclusion at room temperature (20 C):
// the non-aqueous phase, as one phase or split into liquid and vapour, the
// aqueous liquid with its salts and dissolved gases, and the water-vapour
// bubble of inclusions without gases; the internal pressure P20.
#include <cmath>
#include <iostream>
#include <string>

#include "eos/duan92.h"
#include "eos/lee.h"
#include "globals/console.h"
#include "globals/numdef.h"
#include "thermo/elecsol.h"
#include "thermo/liqvap.h"
#include "thermo/solubility.h"
#include "zozu/convert.h"
#include "zozu/dispatch.h"
#include "globals/figure.h"
#include "zozu/menu.h"
#include "zozu/zozu.h"

namespace zozu {

namespace {

const std::string separator(75, '_');

// The Thiery et al. (1994) mixture model; Lee & Kesler (1975) corrects its
// volumes.
const int Thiery = 63;
const int LeeKesler = 39;
const int WagnerPruss = 66;

Salt* const salts[5] = {&NaCl, &KCl, &CaCl2, &MgCl2, &FeCl2};
Ion* const ions[6] = {&iNa, &iK, &iCa, &iMg, &iFe, &iCl};

// The model at 20 C of a one-phase non-aqueous fluid: the saturation curves
// without a pressure function take an equation of state of the same fluid.
int Model_At_20(int code) {
    switch (code) {
        case 0: return 30;   // pure H2 (no model): Holloway
        case 20: return 56;  // CO2 saturation: Span & Wagner (1996)
        case 24:             // CO, NH3, H2S, O2 saturation: Holloway
        case 25:
        case 47:
        case 61: return 30;
        case Thiery: return LeeKesler;
        default: return code;
    }
}

void Two_Phases() {
    Present[vap20] = 1;
    Present[liq20] = 1;
    EoS20 = EoShom;
    int j = 0;
    bool split = true;  // the liquid-vapour solver ended on a split
    for (int i = 1; i < 10; i++) {
        if (ygas[i] == 1.0) {
            Gas_Molefractions(i, vap20, ygas[i]);
            Gas_Molefractions(i, liq20, ygas[i]);
            P20 = Saturation_Pressures(EoS20, T20);
            Molar_Volume[vap20] = Saturation_MolarVolumes(EoS20, vap20, T20);
            Density[vap20] = Converted_Density(Molar_Volume[vap20], ygas, empty);
            Molar_Volume[liq20] = Saturation_MolarVolumes(EoS20, liq20, T20);
            Density[liq20] = Converted_Density(Molar_Volume[liq20], ygas, empty);
            const double Vliq = Molar_Volume[liq20];
            const double Vvap = Molar_Volume[vap20];
            // Lever rule: volume fraction of the vapour.
            if (Vh > 0.0 && Vliq - Vvap != 0.0)
                Fraction[vap20] = ((Vliq - Vh) * Vvap) / ((Vliq - Vvap) * Vh);
            else
                Fraction[vap20] = 1.0;
        } else if (ygas[i] > 0.0) {
            j++;
        }
    }
    if (j >= 2) {
        P20 = 0.99 * Ph;
        frac = 0.5;
        const double Vbulk = (EoShom == Thiery) ? vx : Vh;
        split = LiqVap_Equilibrium(Volume_Fugacity, EoS20, liq20, vap20, ygas, empty,
                                   Vbulk, T20, &P20, &frac);
        Fraction[vap20] = frac;
        if (EoShom == Thiery) {
            for (int slot : {liq20, vap20}) {
                Molefractions(slot);
                Molar_Volume[slot] = Volume_Lee(Molar_Volume[slot], moles, T20, P20);
                Density[slot] = Converted_Density(Molar_Volume[slot], moles, empty);
            }
        }
    }
    Fraction[liq20] = 1.0 - Fraction[vap20];
    // A vapour fraction outside 0..1, or a solver that found no pressure or
    // no volume of a phase, or whose end it flags itself (no solution, the
    // trivial solution), is no split: its percentages are not shown as
    // volume fractions.
    const bool phases = Molar_Volume[liq20] > 0.0 && Molar_Volume[vap20] > 0.0;
    if (!(Fraction[vap20] >= 0.0 && Fraction[vap20] <= 1.0) ||
        (j >= 2 && !(split && P20 > 0.0 && P20 <= Highest_Pressure && std::isfinite(P20) &&
                     phases))) {
        no_split20 = true;
        std::cout << "\n\t" << no_split20_text;
    }
}

void One_Phase() {
    EoS20 = Model_At_20(EoShom);
    P20 = Pressures(EoS20, ygas, empty, T20, Vh);
    if (mode == 1 || mode == 2) {
        const int slot = (mode == 1) ? vap20 : liq20;
        Present[slot] = 1;
        Fraction[slot] = 1.0;
        Molar_Volume[slot] = Molar_Volume[mode];
        Density[slot] = Density[mode];
        for (int i = 1; i < 10; i++) Gas_Molefractions(i, slot, ygas[i]);
    }
}

// Duan et al. (1992) volume of the aqueous liquid with its dissolved CO2
// and CH4: the liquid-like root, the search started downwards from `first`;
// 11.0 when no start below it down to 15 cc/mol gives a volume above 10
// cc/mol.
double Duan_Search(double first) {
    double result = 0.0;
    do {
        first = first - 0.1;
        result = Volume_Duan92_Branch(0, first, moles, T20, P20);
        if (first < 15.0) result = 11.0;
    } while (!(result > 10.0 && result <= 1e10));
    return result;
}

// moles: H2O, CO2 and CH4 of the aqueous liquid, normalised to their sum.
void Aqueous_Moles() {
    const double sum = H2O.Molefraction[aq_liquid] + CO2.Molefraction[aq_liquid] +
                       CH4.Molefraction[aq_liquid];
    const double h2o = H2O.Molefraction[aq_liquid];
    const double co2 = CO2.Molefraction[aq_liquid];
    const double ch4 = CH4.Molefraction[aq_liquid];
    for (int i = 0; i < 10; i++) moles[i] = 0.0;
    if (sum > 0.0) {
        moles[0] = h2o / sum;
        moles[1] = co2 / sum;
        moles[2] = ch4 / sum;
    }
}

// The gas partition failed (the internal pressure lies below the vapour
// pressure of water, or the iteration found none): the liquid is the brine.
void No_Partition_Line() {
    std::cout << "\n\tNo gas partition with the aqueous liquid was found at this "
                 "pressure: the liquid is taken without dissolved gas";
}

void Pressure_Display() {
    std::cout << "\n\nPressure calculation of gas mixture at 20 \xB0" "C"
              << "\n\n\tP (MPa) = " << Figure{Positive(P20)} << " ("
              << Figure{10.0 * Positive(P20)} << " bar)";
}

// Mass of the aqueous liquid per mole of its species (slot aq_liquid):
// water, then CO2 and CH4 when asked, then the ions.
double Aqueous_Mass(bool gases) {
    const int a = aq_liquid;
    double M = H2O.Molefraction[a] * H2O.Mole_Weight;
    if (gases) {
        M += CO2.Molefraction[a] * CO2.Mole_Weight;
        M += CH4.Molefraction[a] * CH4.Mole_Weight;
    }
    M += iNa.Molefraction[a] * Sodium.Atomic_Weight;
    M += iK.Molefraction[a] * Potasium.Atomic_Weight;
    M += iCa.Molefraction[a] * Calcium.Atomic_Weight;
    M += iMg.Molefraction[a] * Magnesium.Atomic_Weight;
    M += iFe.Molefraction[a] * Iron.Atomic_Weight;
    M += iCl.Molefraction[a] * Chlorine.Atomic_Weight;
    return M;
}

void Pure_Water() {
    Present[aq_liquid] = 1;
    Present[1] = 1;
    std::cout << "\nEquation of state: Wagner & Pruss (1993) pure H2O";
    EoS20liq = WagnerPruss;
    H2O.Molefraction[aq_liquid] = 1.0;
    H2O.Molefraction[1] = 1.0;
    P20 = Saturation_Pressures(WagnerPruss, T20);
    Molar_Volume[1] = Saturation_MolarVolumes(WagnerPruss, 1, T20);
    if (Molar_Volume[1] > 0.0) Density[1] = H2O.Mole_Weight / Molar_Volume[1];
    Molar_Volume[aq_liquid] = Saturation_MolarVolumes(WagnerPruss, 2, T20);
    if (Molar_Volume[aq_liquid] > 0.0)
        Density[aq_liquid] = H2O.Mole_Weight / Molar_Volume[aq_liquid];
}

void Salt_Solution() {
    const int a = aq_liquid;
    Present[a] = 1;
    Present[1] = 1;
    // Moles of water and ions per mole of water plus associated salts.
    const double sum = (1.0 + xsalt[0] + xsalt[1]) + 2.0 * (xsalt[2] + xsalt[3] + xsalt[4]);
    H2O.Molefraction[a] = xgas[0] / sum;
    iNa.Molefraction[a] = xsalt[0] / sum;
    iK.Molefraction[a] = xsalt[1] / sum;
    iCa.Molefraction[a] = xsalt[2] / sum;
    iMg.Molefraction[a] = xsalt[3] / sum;
    iFe.Molefraction[a] = xsalt[4] / sum;
    iCl.Molefraction[a] = (xsalt[0] + xsalt[1] + 2.0 * (xsalt[2] + xsalt[3] + xsalt[4])) / sum;
    H2O.Molefraction[1] = 1.0;
    for (Ion* ion : ions) ion->Molefraction[1] = 0.0;

    const char* const items[4] = {"\t(1) Oakes et al. (1990): H2O-NaCl-CaCl2",
                                  "\t(2) Archer (1992): H2O-NaCl",
                                  "\t(3) Krumgalz et al. (1996): H2O-NaCl-KCl-CaCl2-MgCl2",
                                  "\t(4) Holmes et al. (1997): H2O-CaCl2-MgCl2"};
    const int code[4] = {46, 5, 38, 32};
    EoS20liq = 0;
    std::cout << "\nEquation of state aqueous system:\n";
    EoS20liq = code[Choose_Item(items, 4, 4, "\n\tERROR: choose a number between 1 and 4") - 1];

    P20 = Saturation_Pressures(WagnerPruss, T20);
    double molal[5];
    for (int s = 0; s < 5; s++) molal[s] = salts[s]->Molality;
    Molar_Volume[a] = Volume_Electrolyte_Solution(EoS20liq, T20, P20, molal);
    if (Molar_Volume[a] < 15.0) Molar_Volume[a] = Saturation_MolarVolumes(WagnerPruss, a, T20);
    if (Molar_Volume[a] > 0.0) Density[a] = Aqueous_Mass(false) / Molar_Volume[a];
    Molar_Volume[1] = Saturation_MolarVolumes(WagnerPruss, 1, T20);
    if (Molar_Volume[1] > 0.0) Density[1] = H2O.Mole_Weight / Molar_Volume[1];
}

void Water_With_Gases() {
    const int a = aq_liquid;
    Present[a] = 1;
    Present[mode] = 1;
    std::cout << "\n\tOnly the solubility of CO2 and CH4 are taken into account for"
                 "\n\tdensity calculations: Duan et al. (1992), H2O-CO2-CH4 system";
    EoS20liq = 17;
    Pressure_Display();
    if (!Gas_Solubility(2, a, mode, T20, P20, 0.0, ygas, empty)) No_Partition_Line();
    Aqueous_Moles();
    Molar_Volume[a] = 0.0;
    Molar_Volume[a] = Duan_Search(20.0);
    if (Molar_Volume[a] == 11.0) Molar_Volume[a] = Saturation_MolarVolumes(WagnerPruss, a, T20);
    if (Molar_Volume[a] > 0.0) Density[a] = Converted_Density(Molar_Volume[a], moles, empty);
}

void Water_With_Gases_And_Salts() {
    const int a = aq_liquid;
    Present[a] = 1;
    Present[mode] = 1;
    std::cout << "\n\tIdeal mixing model between H2O-salt and H2O-gas system"
                 "\n\t - Krumgalz et al. (1993): H2O-NaCl-KCl-CaCl2-MgCl2"
                 "\n\t - Duan et al. (1992): H2O-CO2-CH4";
    EoS20liq = 0;
    Pressure_Display();
    double molal[5];
    for (int s = 0; s < 5; s++) molal[s] = salts[s]->Molality;
    if (!Gas_Solubility(2, a, mode, T20, P20, 0.0, ygas, molal)) No_Partition_Line();
    Aqueous_Moles();

    double Vg = 0.0;
    Vg = Duan_Search(19.0);
    if (Vg == 11.0) Vg = 0.0;
    const double Vs = Volume_Electrolyte_Solution(38, T20, P20, molal);

    const double sum1 = CO2.Molefraction[a] + CH4.Molefraction[a];
    const double sum2 = iNa.Molefraction[a] + iK.Molefraction[a] + iCa.Molefraction[a] +
                        iMg.Molefraction[a] + iFe.Molefraction[a] + iCl.Molefraction[a];
    if (sum1 + sum2 > 0.0) {
        frac = sum1 / (sum1 + sum2);
        Molar_Volume[a] = (1.0 - frac) * Vs + frac * Vg;
    } else {
        // The gas partition left pure water (no gas dissolved, its ions
        // cleared): the volume of pure water goes with that composition.
        frac = 0.0;
        Molar_Volume[a] = 0.0;
    }
    if (Molar_Volume[a] < 15.0) Molar_Volume[a] = Saturation_MolarVolumes(WagnerPruss, a, T20);
    if (Molar_Volume[a] > 0.0) Density[a] = Aqueous_Mass(true) / Molar_Volume[a];
}

}  // namespace

void Stage_Phases20() {
    std::cout << "\n\n" << separator << "\nCalculation fluid inclusion properties at 20 \xB0" "C\n";

    if (system == -1 || system == 3 || system == 4) {
        if (Th > T20)
            Two_Phases();
        else
            One_Phase();
    }

    switch (system) {
        case 0: Pure_Water(); break;
        case 1:
        case 2: Salt_Solution(); break;
        case 3: Water_With_Gases(); break;
        case 4: Water_With_Gases_And_Salts(); break;
        default: break;
    }
    std::cout << std::flush;
}

}  // namespace zozu
