// Stage 6 of zozu: the thermodynamic model of the aqueous solution, the
// salinity model, and the salinity as typed (ice-melting temperature with
// the mass proportions of the salts, molality, mass% or amount fraction).
#include <iostream>
#include <string>

#include "globals/console.h"
#include "globals/numdef.h"
#include "zozu/menu.h"
#include "zozu/zozu.h"

namespace zozu {

namespace {

const std::string separator(75, '_');
const std::string stars(76, '*');

// This order is the salt index used throughout: Included[1], xsalt, Weight_ratio, Mole_ratio,
// salt_name and the columns of eutectic_line all follow it, so a change here must be made in each
// of them.
Salt* const salts[5] = {&NaCl, &KCl, &CaCl2, &MgCl2, &FeCl2};

const char* const salt_name[5] = {"NaCl", "KCl", "CaCl2", "MgCl2", "FeCl2"};

// Indexed like Included[0], where entry 0 is water; the printing loop starts at 1, so the empty
// first string only keeps the indices aligned.
const char* const henry_line[10] = {
    "",
    "\tCO2  : Carroll et al. (1991), Carroll & Mather (1992)",
    "\tCH4  : Rettich et al. (1981)",
    "\tN2   : Benson & Kraus (1976)",
    "\tC2H6 : Rettich et al. (1981)",
    "\tH2S  : neglected",
    "\tNH3  : neglected",
    "\tH2   : neglected",
    "\tO2   : neglected",
    "\tCO   : neglected"};

const char* const empirical_item[7] = {
    "\t(1) Potter et al. (1978) NaCl",
    "\t(2) Hall et al. (1987) NaCl-KCl",
    "\t(3) Oakes et al. (1990) NaCl-CaCl2",
    "\t(4) Bodnar (1993) NaCl",
    "\t(5) Naden (1996) NaCl-CaCl2",
    "\t(6) Trevalan et al. (1996) KCl or CaCl2",
    "\t(7) Dubois & Marignac (1997) NaCl-MgCl2"};
// Parallel to empirical_item: menu choice n stores entry n - 1 in EoSion, so choice 3 gives 46.
// Reordering one array without the other selects the wrong equation.
const int empirical_code[7] = {45, 27, 46, 9, 42, 6, 19};

const char* const ion_item[9] = {
    "\t(1) Combination (Trevalan, 1999) NaCl-KCl-CaCl2-MgCl2",
    "\t(2) Holmes & Mesmer (1983) KCl",
    "\t(3) Phutela & Pitzer (1983) CaCl2",
    "\t(4) Conceicao et al. (1983) MgCl2",
    "\t(5) Harvie et al. (1984) NaCl-KCl-CaCl2-MgCl2",
    "\t(6) Moller (1988) NaCl-CaCl2",
    "\t(7) Spencer et al. (1990) NaCl-KCl-CaCl2-MgCl2",
    "\t(8) Archer (1992) NaCl",
    "\t(9) Holmes et al. (1997) CaCl2-MgCl2"};
// Parallel to ion_item in the same way. Choice 1 yields 0, which is also the value EoSion is reset
// to before the menu, so 0 alone does not tell that no choice was made.
const int ion_code[9] = {0, 31, 44, 14, 29, 41, 57, 5, 32};

const char* const form_item[4] = {
    "\t(1) ice melting temperature",
    "\t(2) molality",
    "\t(3) mass%",
    "\t(4) amount-of-substance fraction associated salt (relative to H2O)"};

// Eutectic limits of the one-salt solutions, by salinity form (ice melting,
// molality, mass%, fraction); nullptr where none is given.
const char* const eutectic_header[4] = {
    " WARNING!:\tdo not exceed eutectic temperatures:",
    " WARNING!:\tdo not exceed eutectic molalities:",
    " WARNING!:\tdo not exceed eutectic mass percentages:",
    " WARNING!:\tdo not exceed eutectic composition:"};
// Rows are the salinity form, columns the salt index. The literals are split after \xB0 because a
// hex escape takes every hex digit that follows, and the C would become part of it.
const char* const eutectic_line[4][5] = {
    {"\t\t\tpure NaCl solution: -21.2 \xB0" "C",
     "\t\t\tpure KCl solution: -10.7 \xB0" "C",
     "\t\t\tpure CaCl2 solution : -50.4 \xB0" "C",
     "\t\t\tpure MgCl2 solution : -33.0 \xB0" "C",
     "\t\t\tpure FeCl2 solution : -35.0 \xB0" "C"},
    {"\t\t\tpure NaCl solution: 5.166 mol/kgH2O",
     "\t\t\tpure KCl solution: 3.295 mol/kgH2O",
     "\t\t\tpure CaCl2 solution : 3.993 mol/kgH2O",
     "\t\t\tpure MgCl2 solution : 2.836 mol/kgH2O", nullptr},
    {"\t\t\tpure NaCl solution: 23.19 mass%",
     "\t\t\tpure KCl solution: 19.72 mass%",
     "\t\t\tpure CaCl2 solution : 30.71 mass%",
     "\t\t\tpure MgCl2 solution : 21.26 mass%", nullptr},
    {"\t\t\tpure NaCl solution: 0.0851 amount-of-substance fraction",
     "\t\t\tpure KCl solution: 0.056 amount-of-substance fraction",
     "\t\t\tpure CaCl2 solution : 0.0671 amount-of-substance fraction",
     "\t\t\tpure MgCl2 solution : 0.0486 amount-of-substance fraction",
     nullptr}};

bool Present_Salt(int i) { return Included[1][i] == 1; }

// Warning block for a solution of one salt; form 0 to 3 as methode2 - 1.
void Eutectic_Warning(int form) {
    // The limits hold for one salt in water, so a mixture prints no block. sumsalt must already be
    // counted, which the stage does before any entry runs.
    if (sumsalt != 1) return;
    std::cout << "\n" << stars << "\n" << eutectic_header[form];
    for (int i = 0; i < 5; i++)
        if (Present_Salt(i) && eutectic_line[form][i] != nullptr)
            std::cout << "\n" << eutectic_line[form][i];
    std::cout << "\n" << stars << "\n";
}

// xsalt from the molalities of the five salts, xgas[0] as the rest.
void Fractions_From_Molalities() {
    // Moles in the solution per kg of water, each salt counted as one formula unit and not as
    // ions. For 1 mol/kg NaCl, S is about 55.51 + 1 = 56.51, giving xsalt[0] = 0.0177 and xgas[0]
    // = 0.9823.
    const double S = 1000.0 / H2O.Mole_Weight + NaCl.Molality + KCl.Molality +
                     CaCl2.Molality + MgCl2.Molality + FeCl2.Molality;
    // Salts that are not present take part too, while the entry loops write only those present;
    // the absent ones must therefore hold a Molality of 0 beforehand.
    for (int i = 0; i < 5; i++) xsalt[i] = salts[i]->Molality / S;
    xgas[0] = 1.0 - xsalt[0] - xsalt[1] - xsalt[2] - xsalt[3] - xsalt[4];
}

// Stores only the melting temperature and the salt proportions. Molality, Weight and xsalt are not
// set here, and xgas[0] keeps the 1.0 given by the stage.
void Ice_Melting_Entry() {
    Eutectic_Warning(0);
    // Ice melts in a salt solution below 0 C, never above; nothing lies at
    // or below 0 K.
    const char* const prompt = "\nFinal melting temperature of ice (in \xB0" "Celsius) = ";
    const std::string refusal = "\n\tERROR: Tm(ice) must lie between -273.15 and 0 \xB0" "C\n";
    // The bounds are in kelvin, 0 excluded and 273.15 included, with the offset to the typed
    // Celsius value as third argument. The answer is converted afterwards: -10 becomes 263.15 K.
    TmIce = Ask_Within(prompt, Above(0.0, refusal, 273.15), At_Most(273.15, refusal, 273.15)) +
            273.15;
    std::cout << "\nRelative mass ratio of salts in solution (number between 0 "
                 "and 100) as obtained from"
                 "\ne.g. hydrohalite melting:\n";
    // With one salt there is nothing to ask: the presence flags themselves serve as ratios, 1 for
    // that salt and 0 for the others.
    if (sumsalt == 1) {
        for (int i = 0; i < 5; i++) {
            if (Present_Salt(i)) std::cout << "\n\t" << salt_name[i] << " = 100.0";
            Weight_ratio[i] = Included[1][i];
        }
        std::cout << "\n";
    } else {
        std::cout << "\n";
        for (int i = 0; i < 5; i++) {
            if (!Present_Salt(i)) continue;
            const std::string prompt = std::string("\t") + salt_name[i] + " = ";
            const std::string refusal = "\n\tERROR: the ratio must lie between 0 and 100\n";
            const double r =
                Ask_Within(prompt.c_str(), At_Least(0.0, refusal), At_Most(100.0, refusal));
            // Ratios are kept as 0 to 1 and are not forced to add up to 1; the division by S below
            // makes the mole ratios independent of their sum.
            Weight_ratio[i] = r / 100.0;
        }
    }
    // Mass ratios become mole ratios through the molar weights. Equal masses of NaCl and KCl give
    // 0.5/58.44 and 0.5/74.55, hence mole ratios of about 0.561 and 0.439. If every ratio is 0, S
    // is 0 and Mole_ratio keeps its former values instead of being divided by zero.
    double S = 0.0;
    for (int i = 0; i < 5; i++) S += Weight_ratio[i] / salts[i]->Mole_Weight;
    if (S > 0.0)
        for (int i = 0; i < 5; i++)
            Mole_ratio[i] = (Weight_ratio[i] / salts[i]->Mole_Weight) / S;
}

void Molality_Entry() {
    Eutectic_Warning(1);
    std::cout << "\n";
    for (int i = 0; i < 5; i++) {
        if (!Present_Salt(i)) continue;
        const std::string prompt = std::string("\tmol(") + salt_name[i] + ")/kg H2O = ";
        const double m = Ask_Within(
            prompt.c_str(), At_Least(0.0, "\n\tERROR: a molality must not be negative\n"),
            No_End());
        const double M = salts[i]->Mole_Weight;
        salts[i]->Molality = m;
        // Mass% relative to water plus this salt alone, the convention of the mass% and fraction
        // entries as well. 1 mol/kg NaCl gives 5844 / 1058.44 = 5.52.
        salts[i]->Weight = 100.0 * m * M / (m * M + 1000.0);
    }
    // Must follow the loop, because each fraction depends on the molalities of all the salts.
    Fractions_From_Molalities();
}

void Mass_Entry() {
    Eutectic_Warning(2);
    std::cout << "\n";
    for (int i = 0; i < 5; i++) {
        if (!Present_Salt(i)) continue;
        const std::string prompt = std::string("\tMass% ") + salt_name[i] + " = ";
        // A solution of 100 mass% or more holds no water: its molality
        // would divide by zero or come out negative.
        const double W =
            Ask_Within(prompt.c_str(), At_Least(0.0, "\n\tERROR: mass% must not be negative\n"),
                       Below(100.0, "\n\tERROR: mass% must be below 100\n"));
        salts[i]->Weight = W;
        // Inverse of the conversion in Molality_Entry: 20 mass% NaCl leaves 80 g water per 100 g,
        // so 20000 / (80 * 58.44) = 4.28 mol/kg.
        salts[i]->Molality = 1000.0 * W / ((100.0 - W) * salts[i]->Mole_Weight);
    }
    Fractions_From_Molalities();
}

void Fraction_Entry() {
    Eutectic_Warning(3);
    std::cout << "\n";
    // A single fraction has no upper limit at its prompt; only the sum can be judged, so a refused
    // set is asked again from the first salt.
    for (;;) {
        for (int i = 0; i < 5; i++) {
            if (!Present_Salt(i)) continue;
            const std::string prompt = std::string("\tx(") + salt_name[i] + ") = ";
            xsalt[i] = Ask_Within(prompt.c_str(),
                                  At_Least(0.0, "\n\tERROR: a fraction must not be negative\n"),
                                  No_End());
        }
        xgas[0] = 1.0 - xsalt[0] - xsalt[1] - xsalt[2] - xsalt[3] - xsalt[4];
        // Fractions that leave no water make every molality infinite.
        if (xgas[0] > 0.0) break;
        std::cout << "\n\tERROR: sum of the fractions must be below 1\n";
    }
    // Runs over all five salts, so a fraction of 0 also resets Weight and Molality to 0. xsalt and
    // xgas[0] are final already and need no call of Fractions_From_Molalities.
    for (int i = 0; i < 5; i++) {
        const double M = salts[i]->Mole_Weight;
        const double x = xsalt[i];
        // Mass of salt over mass of water plus this salt. x = 0.05 NaCl with xgas[0] = 0.95 gives
        // about 14.58 mass%, and from that 2.92 mol/kg.
        const double W = 100.0 * M * x / (H2O.Mole_Weight * xgas[0] + M * x);
        salts[i]->Weight = W;
        salts[i]->Molality = 1000.0 * W / ((100.0 - W) * M);
    }
}

}  // namespace

// Counts the gases and salts present, derives system from the counts, then asks for the models and
// the salinity that this system needs. The order matters: the menus and entry functions read
// sumsalt and system. Without water it returns at once and leaves all shared values as they were.
void Stage_AqueousModel() {
    if (Included[0][0] != 1) return;

    std::cout << "\n" << separator << "\nAqueous Solution: "
              << "\n\nThermodynamic model for aqueous solution:\n";

    sumgas = 0;
    // Starts at 1 because entry 0 is water, which must not count as a dissolved gas.
    for (int i = 1; i < 10; i++) sumgas += Included[0][i];
    sumsalt = 0;
    for (int i = 0; i < 5; i++) sumsalt += Included[1][i];

    system = 0;
    if (sumgas == 0 && sumsalt == 0) {
        std::cout << "\n\tpure H2O fluid system"
                     "\n\tmolar volume (density) obtained from total homogenisation";
        system = 0;
    } else if (sumgas > 0 && sumsalt == 0) {
        std::cout << "\n\tH2O (+ Gases according to Henry's law)\n";
        system = 3;
    } else if (sumgas > 0 && sumsalt > 0) {
        std::cout << "\n\tH2O + Gases + Salts"
                     "\n\tCombination of Henry's law and osmotic coefficients\n";
        system = 4;
    } else {
        // Only salts without gases get here. Two choices are spread over four printed lines, hence
        // the separate arguments 4 and 2; the number chosen is itself the value of system.
        const char* const items[4] = {
            "\t(1) H2O-Salts", "\t    Purely empirical,dissolved gases and P neglected",
            "\t(2) H2O-Salts",
            "\t    Ion interaction model, osmotic coefficients (Pitzer, 1992)"};
        system = Choose_Item(items, 4, 2, "\n\tERROR: choose a number between 1 and 2");
    }
    // Pure water as the starting point; the molality, mass% and fraction entries replace it with
    // the water left beside the salts.
    xgas[0] = 1.0;

    if (system == 3 || system == 4) {
        std::cout << "\nHenry's Law:\n";
        for (int i = 1; i < 10; i++)
            if (Included[0][i] == 1) std::cout << "\n" << henry_line[i];
        if (system == 4)
            std::cout << "\n\nSalting out coefficients:\n"
                         "\n\tCramer (1982)"
                         "\n\tStoessell & Byrne (1982)"
                         "\n\tByrne & Stoessell (1982)"
                         "\n";
    }

    if (system == 1) {
        std::cout << "\nPurely empirical equation:\n";
        EoSion = 0;
        EoSion = empirical_code[Choose_Item(empirical_item, 7, 7,
                                            "\n\tERROR: choose a number between 1 and 7") -
                                1];
    }
    // Gases with salts also need this model, so system 4 passes through both the Henry listing and
    // this menu.
    if (system == 2 || system == 4) {
        std::cout << "\nIon interaction model:\n";
        EoSion = 0;
        EoSion =
            ion_code[Choose_Item(ion_item, 9, 9, "\n\tERROR: choose a number between 1 and 9") - 1];
    }

    // Stays 0 when there is no salt, so an earlier choice cannot linger. Otherwise it is 1 to 4,
    // one more than the row of the eutectic tables.
    methode2 = 0;
    if (sumsalt == 0) return;
    std::cout << "\n\nSalinity of dissolved salts:\n";
    methode2 = Choose_Item(form_item, 4, 4, "\n\tERROR: choose a number between 1 and 4");
    switch (methode2) {
        case 1: Ice_Melting_Entry(); break;
        case 2: Molality_Entry(); break;
        case 3: Mass_Entry(); break;
        case 4: Fraction_Entry(); break;
    }
}

}  // namespace zozu
