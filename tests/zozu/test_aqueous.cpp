// Aqueous model and salinity entry of zozu (stage 6).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "../support/console_capture.h"
#include "globals/numdef.h"
#include "zozu/zozu.h"

using namespace zozu;

namespace {

// Rule lines of the console layout: 75 underscores open the stage and 76 asterisks frame a
// warning. The tests compare output character by character, so the lengths matter.
const std::string u75(75, '_');
const std::string a76(76, '*');
const std::string prompt = "\n\n\t\t\t\t\t\t\tchoose number: ";
// Expected at the start of the output once water is included; without water the stage must print
// nothing at all.
const std::string head = "\n" + u75 + "\nAqueous Solution: \n\nThermodynamic model for aqueous solution:\n";
// Expected when water and salts are present without gases. Item 1 leads to the empirical menu and
// sets system to 1, item 2 leads to the ion-interaction menu and sets system to 2.
const std::string water_salt_menu =
    "\n\t(1) H2O-Salts\n\t    Purely empirical,dissolved gases and P neglected"
    "\n\t(2) H2O-Salts\n\t    Ion interaction model, osmotic coefficients (Pitzer, 1992)" + prompt;
const std::string empirical_menu =
    "\n\t(1) Potter et al. (1978) NaCl\n\t(2) Hall et al. (1987) NaCl-KCl"
    "\n\t(3) Oakes et al. (1990) NaCl-CaCl2\n\t(4) Bodnar (1993) NaCl"
    "\n\t(5) Naden (1996) NaCl-CaCl2\n\t(6) Trevalan et al. (1996) KCl or CaCl2"
    "\n\t(7) Dubois & Marignac (1997) NaCl-MgCl2" + prompt;
// Reached by item 2 of the water-salt menu, or directly when gases accompany the salts. The item
// number is not the stored model: item 8, for example, gives EoSion 5.
const std::string ion_menu =
    "\n\t(1) Combination (Trevalan, 1999) NaCl-KCl-CaCl2-MgCl2\n\t(2) Holmes & Mesmer (1983) KCl"
    "\n\t(3) Phutela & Pitzer (1983) CaCl2\n\t(4) Conceicao et al. (1983) MgCl2"
    "\n\t(5) Harvie et al. (1984) NaCl-KCl-CaCl2-MgCl2\n\t(6) Moller (1988) NaCl-CaCl2"
    "\n\t(7) Spencer et al. (1990) NaCl-KCl-CaCl2-MgCl2\n\t(8) Archer (1992) NaCl"
    "\n\t(9) Holmes et al. (1997) CaCl2-MgCl2" + prompt;
// The answer is kept in methode2 and decides which quantity is asked for next, so in the scripts
// below it stands just before the salinity values.
const std::string form_menu =
    "\n\nSalinity of dissolved salts:\n"
    "\n\t(1) ice melting temperature\n\t(2) molality\n\t(3) mass%"
    "\n\t(4) amount-of-substance fraction associated salt (relative to H2O)" + prompt;

// The order fixes the salt index shared by Included[1], xsalt, Weight_ratio and Mole_ratio: index
// 2 is CaCl2 in all of them.
Salt* const salts[5] = {&NaCl, &KCl, &CaCl2, &MgCl2, &FeCl2};

// Includes H2O with the given gases (codes 1..9) and salts (0..4).
void Define(std::initializer_list<int> gases, std::initializer_list<int> salt_codes) {
    // The reset comes first because the flags below are set on top of it. Molality and Weight are
    // zeroed by hand so that salinity entered in one case cannot satisfy or spoil the checks of
    // the next.
    Reset_State();
    Stage_Start();
    for (Salt* s : salts) s->Molality = s->Weight = 0.0;
    Included[0][0] = 1;
    for (int g : gases) Included[0][g] = 1;
    for (int s : salt_codes) Included[1][s] = 1;
}

// Runs the whole stage on scripted answers and returns what it printed. The optional rest receives
// the answers left unread: an empty rest shows that the stage asked for as many values as the
// script holds, an untouched one that it asked nothing.
std::string Stage(const std::string& answers, std::string* rest = nullptr) {
    ConsoleScript script(answers);
    Stage_AqueousModel();
    if (rest) *rest = script.Rest();
    return script.Output();
}

TEST(AqueousModel, NoWaterRunsNothing) {
    Reset_State();
    Stage_Start();
    // Define would add water, so the flags are set directly: one gas and one salt are included
    // while Included[0][0] stays unset.
    Included[0][1] = 1;
    Included[1][0] = 1;
    // A value the stage does not choose for a system with water, so finding it again afterwards
    // shows that the stage left before selecting one. The qualified name keeps it apart from the C
    // library function system.
    zozu::system = -1;
    std::string rest;
    EXPECT_EQ(Stage("1 1 1", &rest), "");
    EXPECT_EQ(rest, "1 1 1");
    EXPECT_EQ(zozu::system, -1);
}

TEST(AqueousModel, PureWater) {
    Define({}, {});
    std::string rest;
    // The 9 is bait: pure water needs neither a model nor a salinity, so it must still be unread
    // afterwards.
    EXPECT_EQ(Stage("9", &rest), head +
                                   "\n\tpure H2O fluid system"
                                   "\n\tmolar volume (density) obtained from total homogenisation");
    EXPECT_EQ(rest, "9");
    EXPECT_EQ(zozu::system, 0);
    // Exact comparison is possible because without salts nothing is subtracted from the water
    // fraction.
    EXPECT_EQ(xgas[0], 1.0);
    EXPECT_EQ(methode2, 0);
    EXPECT_EQ(EoSion, 0);
}

TEST(AqueousModel, WaterWithCarbonDioxideAndMethane) {
    Define({1, 2}, {});
    EXPECT_EQ(Stage(""), head +
                           "\n\tH2O (+ Gases according to Henry's law)\n"
                           "\nHenry's Law:\n"
                           "\n\tCO2  : Carroll et al. (1991), Carroll & Mather (1992)"
                           "\n\tCH4  : Rettich et al. (1981)");
    // System 3 stands for water with gases but no salts; adding a salt makes it 4, as the next
    // test shows. No salinity is asked here, hence methode2 stays 0.
    EXPECT_EQ(zozu::system, 3);
    EXPECT_EQ(sumgas, 2);
    EXPECT_EQ(methode2, 0);
}

TEST(AqueousModel, WaterWithGasesAndSaltGoesStraightToTheIonInteractionMenu) {
    struct Case { const char* item; int code; };
    // Pairs each item of the ion-interaction menu with the EoSion code it must store. The codes
    // follow no order, so a swapped pair would show up only here.
    const Case cases[] = {{"1", 0}, {"2", 31}, {"3", 44}, {"4", 14}, {"5", 29},
                          {"6", 41}, {"7", 57}, {"8", 5}, {"9", 32}};
    for (const Case& c : cases) {
        Define({3}, {0});
        // The script holds no answer for the water-salt menu. The item goes to the ion-interaction
        // menu, then 2 selects molality and 1 is the NaCl value; if the first menu were shown, the
        // answers would shift by one.
        const std::string out = Stage(std::string(c.item) + " 2 1");
        EXPECT_EQ(EoSion, c.code) << c.item;
        EXPECT_EQ(zozu::system, 4);
        // The comparison stops where the salinity form begins, so it covers the headings and the
        // one model menu but not the entry that follows.
        EXPECT_EQ(out.substr(0, out.find("\n\nSalinity")),
                  head +
                      "\n\tH2O + Gases + Salts\n\tCombination of Henry's law and osmotic coefficients\n"
                      "\nHenry's Law:\n\n\tN2   : Benson & Kraus (1976)"
                      "\n\nSalting out coefficients:\n\n\tCramer (1982)\n\tStoessell & Byrne (1982)"
                      "\n\tByrne & Stoessell (1982)\n"
                      "\nIon interaction model:\n" + ion_menu);
    }
}

TEST(AqueousModel, MenusRefuseNumbersOutOfRange) {
    // Water-salt menu 3 then 1, empirical menu 0 and 8 then 6, form menu 5 then 2.
    Define({}, {1});
    std::string rest;
    // The 3 is refused and 1 opens the empirical menu; 0 and 8 are refused and 6 is taken; 5 is
    // refused and 2 selects molality, so 1.5 is the KCl value. Nothing may remain unread.
    const std::string out = Stage("3 1 0 8 6 5 2 1.5", &rest);
    EXPECT_EQ(rest, "");
    EXPECT_EQ(zozu::system, 1);
    EXPECT_EQ(EoSion, 6);
    EXPECT_EQ(methode2, 2);
    EXPECT_EQ(Count(out, "\tERROR: choose a number between 1 and 2\n"), 1);
    EXPECT_EQ(Count(out, "\tERROR: choose a number between 1 and 7\n"), 2);
    EXPECT_EQ(Count(out, "\tERROR: choose a number between 1 and 4\n"), 1);
    // A menu is printed again after each refusal, so its count is one more than its errors: one
    // refusal gives two menus here, two give three below.
    EXPECT_EQ(Count(out, water_salt_menu), 2);
    EXPECT_EQ(Count(out, empirical_menu), 3);

    // The second item of the water-salt menu leads to the ion-interaction
    // menu, whose range is 1 to 9.
    Define({}, {0});
    // The 2 opens the ion-interaction menu, 0 and 10 miss its range from both sides, and 8 is
    // taken as EoSion 5. The last two answers are the molality form and its value.
    const std::string out2 = Stage("2 0 10 8 2 1");
    EXPECT_EQ(zozu::system, 2);
    EXPECT_EQ(EoSion, 5);
    EXPECT_EQ(Count(out2, "\tERROR: choose a number between 1 and 9\n"), 2);
    EXPECT_EQ(Count(out2, ion_menu), 3);
    EXPECT_EQ(out2.find("Purely empirical equation:"), std::string::npos);
}

TEST(AqueousModel, OneSaltWithIceMeltingTemperature) {
    Define({}, {0});
    std::string rest;
    // The answers are the empirical branch, its first model, the ice melting form and -5 degrees
    // C. With a single salt no proportion is asked: the stage prints 100.0 by itself.
    const std::string out = Stage("1 1 1 -5.0", &rest);
    EXPECT_EQ(rest, "");
    // The degree sign is the single byte B0. The literal is split after it because a hexadecimal
    // escape takes in every following hex digit, and the C of "C" or "Celsius" would otherwise
    // become part of it.
    EXPECT_EQ(out, head + water_salt_menu + "\nPurely empirical equation:\n" + empirical_menu +
                       form_menu + "\n" + a76 +
                       "\n WARNING!:\tdo not exceed eutectic temperatures:"
                       "\n\t\t\tpure NaCl solution: -21.2 \xB0" "C\n" + a76 + "\n" +
                       "\nFinal melting temperature of ice (in \xB0" "Celsius) = "
                       "\nRelative mass ratio of salts in solution (number between 0 and 100) as obtained from"
                       "\ne.g. hydrohalite melting:\n"
                       "\n\tNaCl = 100.0\n");
    EXPECT_EQ(EoSion, 45);
    EXPECT_EQ(methode2, 1);
    // Kept in kelvin: -5.0 + 273.15 = 268.15.
    EXPECT_DOUBLE_EQ(TmIce, 268.15);
    // This form yields a temperature and the proportions between salts, but no concentration.
    // Molality, Weight and xsalt therefore stay at zero and water keeps the fraction 1 when the
    // stage ends.
    const double ratio[5] = {1, 0, 0, 0, 0};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(Weight_ratio[i], ratio[i]) << i;
        EXPECT_EQ(Mole_ratio[i], ratio[i]) << i;
        EXPECT_EQ(salts[i]->Molality, 0.0);
        EXPECT_EQ(salts[i]->Weight, 0.0);
        EXPECT_EQ(xsalt[i], 0.0);
    }
    EXPECT_EQ(xgas[0], 1.0);
}

TEST(AqueousModel, MassProportionsOfTwoSalts) {
    struct Case { const char* answers; double w0, w2; };
    // The percentages need not add up to 100. The answers 50 and 30 are stored as 0.5 and 0.3
    // without rescaling, whereas the mole ratios are normalised. Two zeros are accepted as well.
    const Case cases[] = {{"70 30", 0.7, 0.3}, {"50 30", 0.5, 0.3}, {"0 0", 0.0, 0.0}};
    for (const Case& c : cases) {
        Define({}, {0, 2});
        const std::string out = Stage(std::string("2 1 1 -10 ") + c.answers);
        // The eutectic warning belongs to single salts, so a mixture must show none.
        EXPECT_EQ(out.find("WARNING"), std::string::npos);
        const std::string tail = "e.g. hydrohalite melting:\n\n\tNaCl = \tCaCl2 = ";
        EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
        EXPECT_DOUBLE_EQ(Weight_ratio[0], c.w0);
        EXPECT_DOUBLE_EQ(Weight_ratio[2], c.w2);
        EXPECT_EQ(Weight_ratio[1], 0.0);
        // Amount of salt per gram of the entered proportions, the divisor of the mole ratios. For
        // 70 and 30, with about 58.44 and 110.98 g/mol, 0.01198 and 0.00270 mol give ratios near
        // 0.816 and 0.184. When both answers are zero the sum is zero, and the ratios must be 0
        // rather than the result of a division by zero.
        const double S = c.w0 / NaCl.Mole_Weight + c.w2 / CaCl2.Mole_Weight;
        if (S > 0) {
            EXPECT_DOUBLE_EQ(Mole_ratio[0], (c.w0 / NaCl.Mole_Weight) / S);
            EXPECT_DOUBLE_EQ(Mole_ratio[2], (c.w2 / CaCl2.Mole_Weight) / S);
            EXPECT_DOUBLE_EQ(Mole_ratio[0] + Mole_ratio[2], 1.0);
        } else {
            for (int i = 0; i < 5; i++) EXPECT_EQ(Mole_ratio[i], 0.0);
        }
        EXPECT_DOUBLE_EQ(TmIce, 263.15);
    }
}

TEST(AqueousModel, PotassiumChlorideMolality) {
    Define({}, {1});
    const std::string out = Stage("1 6 2 1");
    const std::string block = "\n" + a76 +
                              "\n WARNING!:\tdo not exceed eutectic molalities:"
                              "\n\t\t\tpure KCl solution: 3.295 mol/kgH2O\n" + a76 + "\n";
    // The 20 is the length of the final prompt, newline and tab included. Together with the block
    // it pins the end of the output: warning first, then the question, and nothing after it.
    EXPECT_EQ(out.substr(out.size() - block.size() - 20), block + "\n\tmol(KCl)/kg H2O = ");
    const double M = KCl.Mole_Weight;
    EXPECT_EQ(KCl.Molality, 1.0);
    // One kilogram of water with 1 mol of salt weighs 1000 + M grams. With M near 74.55 the mass
    // percentage is about 6.94.
    EXPECT_DOUBLE_EQ(KCl.Weight, 100.0 * M / (M + 1000.0));
    // One kilogram of water is about 55.51 mol, so 1 mol of undissociated salt makes up 1 / 56.51,
    // near 0.0177, and water holds the remainder.
    const double x = 1.0 / (1000.0 / H2O.Mole_Weight + 1.0);
    EXPECT_DOUBLE_EQ(xsalt[1], x);
    EXPECT_EQ(xsalt[0], 0.0);
    EXPECT_DOUBLE_EQ(xgas[0], 1.0 - x);
    // The proportions belong to the ice melting form; a molality leaves them at zero.
    EXPECT_EQ(Weight_ratio[1], 0.0);
}

TEST(AqueousModel, IronChlorideHasOnlyTheEutecticHeader) {
    struct Case { const char* form; const char* header; };
    // Form 1 is not in this table because FeCl2 does have a eutectic temperature to print, which
    // is checked after the loop. For the other forms the header must be followed at once by the
    // closing asterisks.
    const Case cases[] = {{"2", " WARNING!:\tdo not exceed eutectic molalities:"},
                          {"3", " WARNING!:\tdo not exceed eutectic mass percentages:"},
                          {"4", " WARNING!:\tdo not exceed eutectic composition:"}};
    for (const Case& c : cases) {
        Define({}, {4});
        const std::string out = Stage(std::string("2 1 ") + c.form + " 0.01");
        EXPECT_NE(out.find("\n" + a76 + "\n" + c.header + "\n" + a76 + "\n\n\t"), std::string::npos)
            << c.form;
    }
    Define({}, {4});
    EXPECT_NE(Stage("2 1 1 -3").find("\n\t\t\tpure FeCl2 solution : -35.0 \xB0" "C\n"),
              std::string::npos);
}

TEST(AqueousModel, SodiumChlorideMassPercent) {
    Define({}, {0});
    const std::string out = Stage("1 4 3 10");
    EXPECT_NE(out.find("\n\t\t\tpure NaCl solution: 23.19 mass%\n" + a76 + "\n\n\tMass% NaCl = "),
              std::string::npos);
    const double M = NaCl.Mole_Weight;
    EXPECT_EQ(NaCl.Weight, 10.0);
    // In 100 g of solution, 10 g of salt go with 90 g of water, so the molality is 1000 * 10 / (90
    // * M), about 1.90 mol/kg. The amount fraction is then derived from this molality, not from
    // the mass percentage.
    EXPECT_DOUBLE_EQ(NaCl.Molality, 10000.0 / (90.0 * M));
    const double x = NaCl.Molality / (1000.0 / H2O.Mole_Weight + NaCl.Molality);
    EXPECT_DOUBLE_EQ(xsalt[0], x);
    EXPECT_DOUBLE_EQ(xgas[0], 1.0 - x);
}

TEST(AqueousModel, TwoSaltsAsAmountFractions) {
    Define({}, {0, 1});
    const std::string out = Stage("2 1 4 0.05 0.02");
    EXPECT_EQ(out.find("WARNING"), std::string::npos);
    const std::string tail = "choose number: \n\tx(NaCl) = \tx(KCl) = ";
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
    // The fractions count undissociated salt and water together, so water takes what the salts
    // leave, here 0.93.
    const double xw = 1.0 - 0.05 - 0.02;
    EXPECT_DOUBLE_EQ(xgas[0], xw);
    const double Mw = H2O.Mole_Weight;
    struct Case { Salt* s; double x; };
    for (const Case& c : {Case{&NaCl, 0.05}, Case{&KCl, 0.02}}) {
        const double M = c.s->Mole_Weight;
        // Each mass percentage treats its salt as alone with the water, leaving the other salt
        // out. For NaCl it is 100 * 2.922 / (16.754 + 2.922), about 14.85. The molality on the
        // next line still comes out as 1000 * x / (Mw * xw), near 2.98, since the binary basis
        // cancels.
        const double W = 100.0 * M * c.x / (Mw * xw + M * c.x);
        EXPECT_DOUBLE_EQ(c.s->Weight, W);
        EXPECT_DOUBLE_EQ(c.s->Molality, 1000.0 * W / ((100.0 - W) * M));
    }
    EXPECT_EQ(CaCl2.Weight, 0.0);
    EXPECT_EQ(CaCl2.Molality, 0.0);
}

TEST(AqueousModel, EntriesWithoutWaterAreAskedAgain) {
    // A mass% of 100 or a sum of fractions of 1 leaves no water and would
    // divide the molality by zero.
    Define({}, {0});
    std::string rest;
    // Both 100 and 150 are refused and 20 is taken, so the question appears three times. The bound
    // itself is excluded.
    std::string out = Stage("1 1 3 100 150 20", &rest);
    EXPECT_EQ(rest, "");
    EXPECT_EQ(Count(out, "\n\tERROR: mass% must be below 100\n"), 2);
    EXPECT_EQ(Count(out, "\tMass% NaCl = "), 3);
    EXPECT_EQ(NaCl.Weight, 20.0);
    EXPECT_DOUBLE_EQ(NaCl.Molality, 20000.0 / (80.0 * NaCl.Mole_Weight));

    Define({}, {0, 1});
    // The sum can be judged only once both fractions are in. 0.6 and 0.4 are each acceptable but
    // add up to 1, so both questions return, starting with NaCl.
    out = Stage("2 1 4 0.6 0.4 0.05 0.02", &rest);
    EXPECT_EQ(rest, "");
    EXPECT_EQ(Count(out, "\n\tERROR: sum of the fractions must be below 1\n"), 1);
    EXPECT_EQ(Count(out, "\tx(KCl) = "), 2);
    EXPECT_DOUBLE_EQ(xgas[0], 1.0 - 0.05 - 0.02);
    EXPECT_GT(NaCl.Molality, 0.0);
    EXPECT_LT(NaCl.Weight, 100.0);
}

}  // namespace

TEST(SalinityEntry, AnswersOutsideTheirPhysicalRangeAreAskedAgain) {
    // Ice does not melt above 0 C in a salt solution; ratios lie between 0
    // and 100; molalities, mass% and fractions are not negative. Each
    // refused answer has its line and its prompt again.
    const struct {
        // Each row includes these salts, feeds the answers, and expects its message as many times
        // as errors says, with every answer used up.
        std::initializer_list<int> salts;
        const char* answers;
        const char* error;
        int errors;
    } cases[] = {
        {{0}, "1 1 1 0.5 -300 -5", "\n\tERROR: Tm(ice) must lie between -273.15 and 0 \xB0" "C\n", 2},
        {{0, 1}, "1 1 1 -5 -10 70 120 30", "\n\tERROR: the ratio must lie between 0 and 100\n", 2},
        {{0}, "1 1 2 -1 1", "\n\tERROR: a molality must not be negative\n", 1},
        {{0}, "1 1 3 -1 100 10", "\n\tERROR: mass% must not be negative\n", 1},
        {{0}, "1 1 4 -0.1 0.05", "\n\tERROR: a fraction must not be negative\n", 1},
    };
    // In the first row 0.5 is too warm, -300 is below absolute zero and -5 is taken. In the
    // second, NaCl refuses -10 and takes 70, then KCl refuses 120 and takes 30: a refusal repeats
    // only its own question.
    for (const auto& c : cases) {
        Define({}, c.salts);
        std::string rest;
        const std::string out = Stage(c.answers, &rest);
        EXPECT_EQ(rest, "") << c.answers;
        EXPECT_EQ(Count(out, c.error), c.errors) << c.answers;
        // The total over all messages shows that no other error slipped in. The mass% row has two,
        // since -1 and 100 break different limits with different messages. Converting to
        // std::string makes this a comparison of text, not of pointers.
        EXPECT_EQ(Count(out, "ERROR"), c.answers == std::string("1 1 3 -1 100 10") ? 2 : c.errors)
            << c.answers;
    }
    Define({}, {0});
    Stage("1 1 1 0.5 0");
    EXPECT_EQ(TmIce, 273.15);  // 0 C itself is taken
    Define({}, {0, 1});
    Stage("1 1 1 -5 70 30");
    EXPECT_DOUBLE_EQ(Weight_ratio[0], 0.7);
    EXPECT_DOUBLE_EQ(Weight_ratio[1], 0.3);
}
