// Start of a zozu run: clearing of the records, the banner, the definition
// of the fluid system and the composition of its non-aqueous phase.
#include <iostream>
#include <string>

#include "globals/console.h"
#include "globals/numdef.h"
#include "zozu/zozu.h"

namespace zozu {

namespace {

const std::string separator(75, '_');

// Names and prompts of the ten gases and five salts, in the component order.
const char* const gas_prompt[10] = {
    "\tH2O\t\ty/n: ",  "\tCO2\t\ty/n: ", "\tCH4\t\ty/n: ", "\tN2\t\ty/n: ",
    "\tC2H6\ty/n: ",   "\tH2S\t\ty/n: ", "\tNH3\t\ty/n: ", "\tH2\t\ty/n: ",
    "\tO2\t\ty/n: ",   "\tCO\t\ty/n: "};
const char* const salt_prompt[5] = {"\tNaCl\ty/n: ", "\tKCl\t\ty/n: ",
                                    "\tCaCl2\ty/n: ", "\tMgCl2\ty/n: ",
                                    "\tFeCl2\ty/n: "};
const char* const gas_name[10] = {"H2O", "CO2", "CH4", "N2", "C2H6",
                                  "H2S", "NH3", "H2",  "O2", "CO"};
const char* const fraction_prompt[10] = {
    "",            "\tx(CO2) = ", "\tx(CH4) = ", "\tx(N2) = ",
    "\tx(C2H6) = ", "\tx(H2S) = ", "\tx(NH3) = ", "\tx(H2) = ",
    "\tx(O2) = ",  "\tx(CO) = "};

// The predefined systems: menu text and switches (gases H2O CO2 CH4, NaCl).
struct Predefined {
    const char* text;
    int h2o, co2, ch4, nacl;
};
const Predefined predefined[10] = {
    {"\t(1)  H2O", 1, 0, 0, 0},
    {"\t(2)  H2O-NaCl", 1, 0, 0, 1},
    {"\t(3)  H2O-CO2", 1, 1, 0, 0},
    {"\t(4)  H2O-CO2-NaCl", 1, 1, 0, 1},
    {"\t(5)  H2O-CH4", 1, 0, 1, 0},
    {"\t(6)  H2O-CH4-NaCl", 1, 0, 1, 1},
    {"\t(7)  CO2-CH4", 0, 1, 1, 0},
    {"\t(8)  H2O-CO2-CH4", 1, 1, 1, 0},
    {"\t(9)  H2O-NaCl-CO2-CH4", 1, 1, 1, 1},
    {"\t(10) changed my mind", 0, 0, 0, 0},
};

// One y/n question a component; a y marks it in `row`.
void Ask_Included(const char* const* prompts, int n, int* row) {
    for (int i = 0; i < n; i++) {
        std::cout << prompts[i] << std::flush;
        if (Read_Answer() == 'y') row[i] = 1;
    }
}

// A definition without a fluid, or with salts but no water, has nothing to
// compute: it is refused with one line and asked again.
bool Acceptable_Definition() {
    int fluids = 0, salts = 0;
    for (int i = 0; i < 10; i++) fluids += Included[0][i];
    for (int i = 0; i < 5; i++) salts += Included[1][i];
    if (fluids == 0) {
        std::cout << "\n\tERROR: no fluid component is included\n";
        return false;
    }
    if (salts > 0 && Included[0][0] != 1) {
        std::cout << "\n\tERROR: salts are dissolved in H2O, which is not included\n";
        return false;
    }
    return true;
}

void Ask_Definition() {
    for (int r = 0; r < 2; r++)
        for (int i = 0; i < 10; i++) Included[r][i] = 0;
    std::cout << "\n" << separator
              << "\nGas System: H2O-CO2-CH4-N2-C2H6-H2S-NH3-H2-O2-CO\n\n"
                 "Components included:\n\n";
    Ask_Included(gas_prompt, 10, Included[0]);
    std::cout << "\n\n" << separator
              << "\nSalt System: NaCl-KCl-CaCl2-MgCl2-FeCl2\n\n"
                 "Components included:\n\n";
    Ask_Included(salt_prompt, 5, Included[1]);
}

void Manual_Definition() {
    do {
        Ask_Definition();
    } while (!Acceptable_Definition());
}

}  // namespace

void Stage_Start() {
    methode1 = methode2 = methode3 = 0;
    system = 0;
    sumgas = sumsalt = 0;
    summol = 0.0;
    for (int c = 0; c < 10; c++)
        for (int s = 0; s < 10; s++) {
            Gas_Molefractions(c, s, 0.0);
            Salt_Molefractions(c, s, 0.0);
            Ion_Molefractions(c, s, 0.0);
        }
}

void Stage_Banner() {
    std::cout << "\n\n\n"
                 "\n"
                 "\n\n"
                 "Included components:\n\n"
                 "\t1. Fluids : H2O-CO2-CH4-N2-C2H6-H2S-NH3-H2-O2-CO\n"
                 "\t2. Salts  : NaCl-KCl-CaCl2-MgCl2-FeCl2\n\n"
                 "Zozu fluid V-X properties of inclusions are calculated "
                 "from:\n\n"
                 "\t- Homogenisation temperatures/pressures\n"
                 "\t- Ice melting temperatures\n"
                 "\t- Volume fraction estimates\n\n"
                 "Properties of individual phases are calculated at room "
                 "temperature\n\n"
                 "Reference:\n\n"
                 "\n"
              << separator;
}

void Stage_Components() {
    std::cout << "\nComponent definition:\n";
    int sysdef = 0;
    while (sysdef < 1 || sysdef > 2) {
        std::cout << "\n\t(1) predefined systems\n\t(2) manually defined system"
                     "\n\n\t\t\t\t\t\t\tchoose number: "
                  << std::flush;
        // An unreadable answer has its own error line; the menu comes again.
        if (!Read_Integer(&sysdef)) {
            sysdef = 0;
            continue;
        }
        if (sysdef < 1 || sysdef > 2)
            std::cout << "\n\tERROR: choose a number between 1 and 2\n";
    }
    if (sysdef == 1) {
        std::cout << "\n";
        int def = 0;
        while (def < 1 || def > 10) {
            for (const Predefined& p : predefined) std::cout << "\n" << p.text;
            std::cout << "\n\n\t\t\t\t\t\t\tchoose number: " << std::flush;
            if (!Read_Integer(&def)) def = 0;
        }
        if (def == 10) {
            sysdef = 2;
        } else {
            const Predefined& p = predefined[def - 1];
            Included[0][0] = p.h2o;  // item 7 is the one without water
            if (p.co2) Included[0][1] = 1;
            if (p.ch4) Included[0][2] = 1;
            if (p.nacl) Included[1][0] = 1;
        }
    }
    if (sysdef == 2) Manual_Definition();
}

void Stage_Composition() {
    if (!Any_Other_Gas()) return;
    std::cout << "\n" << separator << "\nNon-aqueous phase: mixture";
    for (int i = 1; i < 10; i++)
        if (Included[0][i] == 1) std::cout << " " << gas_name[i];
    std::cout << "\n\n";
    if (Included[0][0] == 1)
        std::cout << "Relative composition of the homogeneous non-aqueous phase";
    else
        std::cout << "Composition of the homogeneous non-aqueous phase";
    std::cout << "\n(amount-of-substance fraction, a number between 0 and 1):"
                 "\n\n";
    int included = 0;
    for (int i = 1; i < 10; i++) included += Included[0][i];
    for (;;) {
        summol = 0.0;
        for (int i = 1; i < 10; i++) {
            if (Included[0][i] == 1) {
                if (included == 1) {
                    std::cout << fraction_prompt[i] << "1.0\n";
                    ygas[i] = 1.0;
                } else {
                    ygas[i] = Ask_Fraction(fraction_prompt[i]);
                }
            }
            summol += ygas[i];
        }
        if (summol > 1.000001 || summol < 0.999999)
            std::cout << "\n\tERROR: sum of the fractions is not equal to 1\n\n";
        else
            break;
    }
    // One gas within the sum's tolerance of 1 and the others at 0 is that
    // gas alone (else it would be neither a pure gas nor a mixture).
    int above = 0, last = 0;
    for (int i = 1; i < 10; i++)
        if (ygas[i] > 0.0) {
            above++;
            last = i;
        }
    if (above == 1) ygas[last] = 1.0;
    std::cout << "\n";
}

}  // namespace zozu
