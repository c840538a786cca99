// Bulk composition of the fluid and its molar volume or density.
//
// Three ways to give the composition: (1) amount-of-substance fractions of
// the ten gases and the four cations, Cl- from charge balance; (2) the
// salinity of NaCl, KCl, CaCl2, MgCl2 and the fractions of the salt-free
// fluid; (3) the salinity alone. Every way ends in fifteen fractions (ten
// gases, Na+, K+, Ca++, Mg++, Cl-) normalised together to a sum of 1, the
// salts counted as dissociated ions. Each salt's molality and mass% are
// taken with water alone (molality per 1000 g of water).
#include <cmath>
#include <iostream>
#include <string>

#include "dorvac/dorvac.h"
#include "globals/console.h"
#include "globals/numdef.h"

namespace dorvac {

namespace {

const char* const Prompt = "\n\n\t\t\t\t\t\t\tchoose number : ";

Gas* const Gases[10] = {&H2O, &CO2, &CH4, &N2, &C2H6, &H2S, &NH3, &H2, &O2, &CO};
Salt* const Salts[4] = {&NaCl, &KCl, &CaCl2, &MgCl2};

const char* const Gas_Labels[10] = {
    "\tx(H2O)  = ", "\tx(CO2)  = ", "\tx(CH4)  = ", "\tx(N2)   = ", "\tx(C2H6) = ",
    "\tx(H2S)  = ", "\tx(NH3)  = ", "\tx(H2)   = ", "\tx(O2)   = ", "\tx(CO)   = "};
const char* const Ion_Labels[5] = {"\tx(Na+)  = ", "\tx(K+)   = ", "\tx(Ca++) = ",
                                   "\tx(Mg++) = ", "\tx(Cl-)  = "};

// A menu of n items with a range check; a token that is no integer counts as
// out of range and shows the items again.
int Item_Menu(const char* const* items, int n) {
    int answer = 0;
    while (answer < 1 || answer > n) {
        for (int i = 0; i < n; ++i) std::cout << '\n' << items[i];
        std::cout << Prompt << std::flush;
        if (!Read_Integer(&answer)) {  // already reported by the console layer
            answer = 0;
            continue;
        }
        if (answer < 1 || answer > n)
            std::cout << "\n\tERROR: choose a number between 1 and " << n << "\n";
    }
    return answer;
}

void Fluid_System() {
    static const char* const Systems[3] = {
        "\t(1) amount-of-substance fractions of all components",
        "\t(2) molalities-mass% of salts and amount-of-substance fractions of gases",
        "\t(3) molalities-mass% (always relative to H2O)"};
    std::cout << "\nSelection of fluid system\n";
    if (select < 1 || select > 3) select = Item_Menu(Systems, 3);
}

void Salinity() {
    std::cout << "\nSalt composition NaCl-KCl-CaCl2-MgCl2\n";
    choice = 0;
    static const char* const Units[2] = {"\t(1) Molality relative to H2O",
                                         "\t(2) Mass% relative to H2O"};
    choice = Item_Menu(Units, 2);
    static const char* const Molality_Prompts[4] = {
        "\n\tmol(NaCl)/kgH2O = ", "\tmol(KCl)/kgH2O = ", "\tmol(CaCl2)/kgH2O = ",
        "\tmol(MgCl2)/kgH2O = "};
    static const char* const Mass_Prompts[4] = {"\n\tMass% NaCl = ", "\tMass% KCl = ",
                                                "\tMass% CaCl2 = ", "\tMass% MgCl2 = "};
    for (int k = 0; k < 4; ++k) {
        Salt& s = *Salts[k];
        const double M = s.Mole_Weight;
        if (choice == 1) {
            // A negative molality is no salt; one so large that its mass
            // overflows gives no mass%.
            for (;;) {
                const double m = Ask_Within(
                    Molality_Prompts[k],
                    At_Least(0.0, "\n\tERROR: molality must not be negative\n"), No_End());
                const double W = 100.0 * m * M / (m * M + 1000.0);
                if (std::isfinite(W)) {
                    s.Molality = m;
                    s.Weight = W;
                    break;
                }
                std::cout << "\n\tERROR: molality too large\n";
            }
        } else {
            // A salt of 100 mass% or more leaves no water: its molality would
            // be infinite (or negative), and the fractions of the solution
            // derived from it not a number. Such a value is asked again.
            const double W =
                Ask_Within(Mass_Prompts[k], At_Least(0.0, "\n\tERROR: mass% must not be negative\n"),
                           Below(100.0, "\n\tERROR: mass% must be below 100\n"));
            s.Weight = W;
            s.Molality = 1000.0 * W / ((100.0 - W) * M);
        }
        molal[k] = s.Molality;
    }
    const double nH2O = 1000.0 / H2O.Mole_Weight;
    const double total =
        nH2O + 2.0 * (molal[0] + molal[1]) + 3.0 * (molal[2] + molal[3]);
    xgas[0] = nH2O / total;
    for (int k = 0; k < 4; ++k) xion[k] = molal[k] / total;
    xion[4] = (molal[0] + molal[1] + 2.0 * (molal[2] + molal[3])) / total;
}

void Gas_Fractions() {
    if (select == 1)
        std::cout << "\nComposition of fluid, in amount-of-substance fraction (0 to 1),"
                     "\nsalts are introduced as dissociated ions (like Na+ and Cl-)\n";
    else
        std::cout << "\nComposition of salt-free fluid, in amount-of-substance "
                     "fraction (0 to 1)\n";
    std::cout << '\n';
    for (int k = 0; k < 10; ++k) ygas[k] = Ask_Fraction(Gas_Labels[k]);
}

void Ions() {
    if (select == 1) {
        std::cout << '\n';
        for (int k = 0; k < 4; ++k) yion[k] = Ask_Fraction(Ion_Labels[k]);
        yion[4] = (yion[0] + yion[1]) + 2.0 * (yion[2] + yion[3]);
        std::cout << Ion_Labels[4] << yion[4] << " (calculated)\n";
    } else if (select == 2) {
        for (int k = 0; k < 5; ++k) yion[k] = xion[k] * ygas[0] / xgas[0];
    } else {
        ygas[0] = xgas[0];
        for (int k = 0; k < 5; ++k) yion[k] = xion[k];
    }
}

// The fifteen fractions added in component order.
double Fraction_Sum() {
    double total = 0.0;
    for (int k = 0; k < 10; ++k) total += ygas[k];
    for (int k = 0; k < 5; ++k) total += yion[k];
    return total;
}

void Normalise() {
    sum = Fraction_Sum();
    correct = 0;
    if (select == 1 && !(sum == 1.0)) {
        std::cout << "\nThe sum of fractions is not equal to 1\n\n\tAutomatic correction!\n";
        correct = 1;
    }
    if (sum > 0.0) {
        for (int k = 0; k < 10; ++k) ygas[k] /= sum;
        for (int k = 0; k < 5; ++k) yion[k] /= sum;
    }
    if (select != 1) correct = 1;
    if (correct == 1) {
        std::cout << "\nRecalculated composition of fluid, in amount-of-substance fractions:\n";
        for (int k = 0; k < 10; ++k)
            if (ygas[k] > 0.0) std::cout << '\n' << Gas_Labels[k] << ygas[k];
        for (int k = 0; k < 5; ++k)
            if (yion[k] > 0.0) std::cout << '\n' << Ion_Labels[k] << yion[k];
    }
}

// Each cation as one formula unit of its chloride with the water of the
// fluid. Without water there is no solution, hence no mass% or molality: the
// salt keeps its start values and the file no salinity table. So with a
// trace of water too small to give a finite molality.
void Salinity_From_Ions() {
    if (!(ygas[0] > 0.0)) return;
    for (int k = 0; k < 4; ++k) {
        if (!(yion[k] > 0.0)) continue;
        Salt& s = *Salts[k];
        const double M = s.Mole_Weight;
        const double y = yion[k];
        const double W = 100.0 * y * M / (ygas[0] * H2O.Mole_Weight + y * M);
        // So little water that the mass% rounds to 100: no finite molality.
        if (!(W < 100.0)) continue;
        const double m = 1000.0 * W / ((100.0 - W) * M);
        s.Weight = W;
        s.Molality = m;
        molal[k] = m;
    }
}

// The molar volume or the density, asked until it is greater than 0 and the
// other one, Mmean divided by it, is a positive finite number (a value so
// small that the other overflows is refused as well), and the density is at
// most Highest_Density (no fluid of an inclusion is denser).
double Ask_Bulk_Value(const char* prompt, const char* not_positive, const char* overflow,
                      const std::string& too_dense, bool is_density, double Mmean,
                      double* other) {
    const Number_End low = Above(0.0, std::string("\n\tERROR: ") + not_positive + "\n");
    for (;;) {
        const double x = Ask_Within(prompt, low, No_End());
        *other = Mmean / x;
        if (!(*other > 0.0 && std::isfinite(*other))) {
            std::cout << "\n\tERROR: " << overflow << "\n";
            continue;
        }
        if ((is_density ? x : *other) <= Highest_Density) return x;
        std::cout << "\n\tERROR: " << too_dense << "\n";
    }
}

}  // namespace

void Stage_Composition() {
    Fluid_System();
    if (select != 1) Salinity();
    // A fluid of nothing cannot be normalised; its fractions are asked again
    // (a salinity alone always holds water).
    for (;;) {
        if (select != 3) Gas_Fractions();
        Ions();
        if (Fraction_Sum() > 0.0) break;
        std::cout << "\n\tERROR: the fractions are all 0; at least one must be above 0\n";
    }
    Normalise();
    if (select == 1) Salinity_From_Ions();
}

void Stage_Density() {
    std::cout << "\n\n" << Separator << "\nZozu fluid density:\n";
    choice = 0;
    static const char* const Entries[2] = {"\t(1) Value in cc/mol", "\t(2) Value in g/cc"};
    choice = Item_Menu(Entries, 2);
    // Ions enter with the atomic weights of their elements.
    double Mmean = 0.0;
    for (int k = 0; k < 10; ++k) Mmean += ygas[k] * Gases[k]->Mole_Weight;
    Mmean += yion[0] * Sodium.Atomic_Weight + yion[1] * Potasium.Atomic_Weight +
             yion[2] * Calcium.Atomic_Weight + yion[3] * Magnesium.Atomic_Weight +
             yion[4] * Chlorine.Atomic_Weight;
    if (choice == 1) {
        Vcm = Ask_Bulk_Value("\n\tMolar Volume (cc/mol) = ", "molar volume must be larger than 0",
                             "this molar volume gives no finite density",
                             "this molar volume gives a density above " +
                                 Bound_Text(Highest_Density) + " g/cc",
                             false, Mmean, &Dens);
        std::cout << "\n\tDensity = " << Dens << " g/cc";
    } else {
        Dens = Ask_Bulk_Value("\n\tDensity (g/cc) = ", "density must be larger than 0",
                              "this density gives no finite molar volume",
                              "the density must be at most " + Bound_Text(Highest_Density) + " g/cc",
                              true, Mmean, &Vcm);
        std::cout << "\n\tMolar volume = " << Vcm << " cc/mol";
    }
}

}  // namespace dorvac
