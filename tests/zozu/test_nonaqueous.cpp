/*
 * Runs the non-aqueous stage as a console dialogue: gas fractions are put into the program's
 * globals, a string of answers is scripted, Stage_NonAqueous runs, and then both the printed text
 * and the resulting globals are compared. Because results live in shared globals, a test that runs
 * the stage more than once resets them before each further run, and the gases are set only after
 * that reset. The script has to exist before the stage starts, and its answers are taken in the
 * order of the prompts: source, value, mode or nature of the fluid, then for mixtures the model
 * and whatever the solver asks. Results are checked twice over, in the scalars (Th, Ph, Vh, Dh,
 * EoShom) and in the per-phase slots indexed by mode.
 */
#include <gtest/gtest.h>

#include <string>

#include "../support/console_capture.h"
#include "globals/numdef.h"
#include "zozu/zozu.h"

using namespace zozu;

namespace {

// The lengths matter, since these rules are matched character for character inside longer expected
// texts: 75 underscores open the summary, 76 asterisks frame the warning.
const std::string underscores(75, '_');
const std::string asterisks(76, '*');

const std::string source_menu =
    "\n\t(1) Density (g/cc)\n\t(2) Molar Volume (cc/mol)"
    "\n\t(3) Homogenisation Temperature\n\t(4) Homogenisation Pressure"
    "\n\n\t\t\t\t\t\t\tchoose number: ";
const std::string mode_menu =
    "\n\t\t(1) Vapour\n\t\t(2) Liquid\n\t\t(3) Critical"
    "\n\n\t\t\t\t\t\t\tchoose number: ";
// The literal is split after \xB0 because a hex escape swallows every hex digit that follows; an
// attached C would be read as part of the escape.
const std::string co2_temperature_warning =
    "\n" + asterisks +
    "\n WARNING!:\tlimited temperature range of saturation curve of pure gases"
    "\n\t\t\tpure CO2 : from -56.6 to 31.0 \xB0" "C\n" +
    asterisks + "\n";

// Pairs the two lists by position, so y needs at least as many entries as which; the iterator is
// not checked. The indices used here are 1 for CO2, 2 for CH4 and 7 for H2. Entries set earlier
// are not cleared, so call it after a reset.
void Gases(std::initializer_list<int> which, std::initializer_list<double> y) {
    auto f = y.begin();
    for (int i : which) {
        Included[0][i] = 1;
        ygas[i] = *f++;
    }
}

// The number that follows `label` in the console text.
double After(const std::string& out, const std::string& label) {
    const std::size_t p = out.find(label);
    // A missing label returns a value far from any expected one, so the EXPECT_NEAR around the
    // call fails instead of an exception ending the test.
    if (p == std::string::npos) return -1e300;
    // stod stops at the first character that cannot belong to a number, so "273.15 K (0" gives
    // 273.15. It throws if no number follows the label.
    return std::stod(out.substr(p + label.size()));
}

}  // namespace

// Every case starts from the program's start state (the test binary may run
// several cases in one process).
class NonAqueous : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_State();
        // Zeroed slots let a test tell a phase the stage filled from one it left alone, as with
        // Molar_Volume[1] after a run into the liquid. Loops that call only Reset_State do not
        // pass through this line.
        for (int s = 0; s < 10; s++) Molar_Volume[s] = Density[s] = 0.0;
        Stage_Start();
    }
};

TEST_F(NonAqueous, HeadingDependsOnWater) {
    {
        Gases({1}, {1.0});
        // Water is only flagged as included; it gets no fraction in ygas, and the flag alone
        // changes the heading to a partial density.
        Included[0][0] = 1;
        // Source 2 (molar volume), 50 cc/mol, nature 1 (vapour-like).
        ConsoleScript console("2 50 1");
        Stage_NonAqueous();
        // A backward search starting at position 0 can match only at 0, so this checks that the
        // output begins with the text.
        EXPECT_EQ(console.Output().rfind(
                      "Partial density of non-aqueous phase is obtained from:\n" +
                          source_menu,
                      0),
                  0u);
        // The qualifier keeps the name apart from the C library's system function, which the using
        // directive could otherwise make ambiguous. Water with a gas gives 0 here, a gas alone
        // gives -1 below.
        EXPECT_EQ(zozu::system, 0);
    }
    Reset_State();
    {
        Gases({1}, {1.0});
        ConsoleScript console("2 50 1");
        Stage_NonAqueous();
        EXPECT_EQ(console.Output().rfind(
                      "Density of non-aqueous phase is obtained from:\n" +
                          source_menu,
                      0),
                  0u);
        EXPECT_EQ(zozu::system, -1);
    }
}

// Saturation curve of CO2 at 0 C: 3.48504 MPa, liquid 47.4551 cm3/mol.
TEST_F(NonAqueous, PureCO2FromHomogenisationTemperatureIntoLiquid) {
    Gases({1}, {1.0});
    // Source 3 (temperature), 0 C, mode 2 (liquid). A pure gas needs no model answer.
    ConsoleScript console("3 0 2");
    Stage_NonAqueous();
    const std::string out = console.Output();
    const std::string expected_start =
        "Density of non-aqueous phase is obtained from:\n" + source_menu +
        co2_temperature_warning +
        "\n\tHomogenisation Temperature (\xB0" "Celsius) = "
        "\n\tMode of homogenisation: \n" + mode_menu +
        "\nEquation of state for homogenisation conditions of the non-aqueous "
        "phases:\n\n\t-Duschek et al. (1990): CO2\n\n" + underscores +
        "\nGas mixture calculations:\n";
    // Only the fixed opening is compared as text; the computed numbers after it are read back with
    // tolerances.
    EXPECT_EQ(out.substr(0, expected_start.size()), expected_start);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(EoShom, 20);
    EXPECT_EQ(Th, 273.15);
    EXPECT_NEAR(Ph, 3.48504, 5e-6);
    EXPECT_NEAR(Vh, 47.4551, 5e-5);
    // Density is molar mass over molar volume: 44.0098 / 47.4551 = 0.927399 g/cc, the figure
    // expected in the printout below.
    EXPECT_NEAR(Dh, 44.0098 / Vh, 1e-12);
    // The slot index equals the mode, so a liquid lands in slot 2 and a vapour in slot 1.
    EXPECT_EQ(Molar_Volume[2], Vh);
    EXPECT_EQ(Density[2], Dh);
    EXPECT_EQ(CO2.Molefraction[2], 1.0);
    EXPECT_NEAR(After(out, "\n\tHomogenisation temperature = "), 273.15, 1e-9);
    EXPECT_NE(out.find(" K (0 \xB0" "C)\n\tHomogenisation pressure = "),
              std::string::npos);
    EXPECT_NEAR(After(out, "\n\tHomogenisation pressure = "), 3.48504, 5e-6);
    // The number in brackets is the same pressure in bar, ten times the MPa value.
    EXPECT_NEAR(After(out, " MPa ("), 34.8504, 5e-5);
    EXPECT_NEAR(After(out, "\n\tMolar volume = "), 47.4551, 5e-5);
    EXPECT_NEAR(After(out, "\n\tDensity = "), 0.927399, 5e-6);
    // The output ends on the unit without a newline, so whatever is printed next has to open its
    // own line.
    EXPECT_EQ(out.substr(out.size() - 5), " g/cc");
}

TEST_F(NonAqueous, NonPositiveTemperatureIsAskedAgainWithTheWarning) {
    Gases({1}, {1.0});
    // -273.15 C is exactly 0 K and -300 C lies below it, so both are refused; 0 C is taken. That
    // makes two errors and three prompts, each prompt with its warning, while the heading is
    // printed once.
    ConsoleScript console("3 -273.15 -300 0 1");
    Stage_NonAqueous();
    const std::string out = console.Output();
    EXPECT_EQ(Count(out, "\n\tERROR: Th must be larger than 0 Kelvin\n"), 2);
    EXPECT_EQ(Count(out, co2_temperature_warning +
                             "\n\tHomogenisation Temperature (\xB0" "Celsius) = "),
              3);
    EXPECT_EQ(Count(out, "Density of non-aqueous phase"), 1);
    EXPECT_EQ(Th, 273.15);
}

TEST_F(NonAqueous, NonPositivePressureIsAskedAgain) {
    Gases({1}, {1.0});
    ConsoleScript console("4 0 -1 3.48504 2");
    Stage_NonAqueous();
    const std::string out = console.Output();
    EXPECT_EQ(Count(out, "\n\tERROR: Ph must be larger than 0 MPa\n"), 2);
    EXPECT_EQ(Count(out, "\n WARNING!:\tlimited pressure range of saturation "
                         "curve of pure gases\n\t\t\tpure CO2 : from 0.51795 to "
                         "7.3773 MPa\n"),
              3);
    // The typed pressure is kept exactly. Temperature and volume are derived from it, hence their
    // wider tolerances.
    EXPECT_EQ(Ph, 3.48504);
    EXPECT_NEAR(Th, 273.15, 1e-3);
    EXPECT_NEAR(Vh, 47.4551, 5e-3);
}

TEST_F(NonAqueous, ModeOfHomogenisation) {
    // 3 (critical) counts as vapour without an error; 4 writes its error
    // right after the answer and shows the three items again.
    {
        Gases({1}, {1.0});
        ConsoleScript console("3 0 3");
        Stage_NonAqueous();
        EXPECT_EQ(mode, 1);
        EXPECT_EQ(Count(console.Output(), "ERROR"), 0);
        EXPECT_EQ(CO2.Molefraction[1], 1.0);
        EXPECT_NEAR(Vh, 450.716, 5e-4);  // the vapour branch
    }
    Reset_State();
    {
        Gases({1}, {1.0});
        // The second 0 answers the mode menu, not the temperature prompt: 4 and 0 are both out of
        // range, and 2 is accepted.
        ConsoleScript console("3 0 4 0 2");
        Stage_NonAqueous();
        EXPECT_EQ(mode, 2);
        // The two error lines follow their answers directly.
        EXPECT_EQ(Count(console.Output(),
                        "\tERROR: choose a number between 1 and 3\n" + mode_menu),
                  2);
        // This count pins the start of the error, directly behind the prompt with no newline
        // between; the count before it pins what follows the error, the repeated menu. The heading
        // above the items is not repeated.
        EXPECT_EQ(Count(console.Output(),
                        "choose number: \tERROR: choose a number between 1 "
                        "and 3\n"),
                  2);
        EXPECT_EQ(Count(console.Output(), "Mode of homogenisation"), 1);
    }
}

TEST_F(NonAqueous, NatureOfFluidMenuForTypedValues) {
    Gases({1}, {1.0});
    // The source menu refuses 0 and 5 and takes 2; 47.4551 is the molar volume; the nature menu
    // refuses 3 and takes 2.
    ConsoleScript console("0 5 2 47.4551 3 2");
    Stage_NonAqueous();
    const std::string out = console.Output();
    EXPECT_EQ(Count(out, "\n\tERROR: choose a number between 1 and 4\n"), 2);
    EXPECT_NE(out.find("\n\tMolar Volume (cc/mol) = \n\tNature of fluid:\n"
                       "\n\t\t(1) vapour-like\n\t\t(2) liquid-like"
                       "\n\n\t\t\t\t\t\t\tchoose number: "
                       "\n\tERROR: choose a number between 1 and 2\n"),
              std::string::npos);
    EXPECT_EQ(mode, 2);
    // methode1 holds the accepted source number, not the refused answers before it.
    EXPECT_EQ(methode1, 2);
    // The pure gas gets its homogenisation from the saturation curve.
    EXPECT_NEAR(Th, 273.15, 1e-3);
    EXPECT_NEAR(Ph, 3.48504, 1e-4);
    EXPECT_EQ(Molar_Volume[2], 47.4551);
    EXPECT_NEAR(Density[2], 44.0098 / 47.4551, 1e-12);
}

TEST_F(NonAqueous, PureGasOutsideItsSaturationCurveIsAskedAgain) {
    // 40 C lies beyond the curve's end at 31.0 C: one line with the range,
    // then the warning and the prompt again; 20 C is taken.
    Gases({1}, {1.0});
    ConsoleScript console("3 40 20 2");
    Stage_NonAqueous();
    const std::string out = console.Output();
    const std::string refused =
        "\n\tERROR: Th lies outside the saturation curve of pure CO2 : from -56.6 "
        "to 31.0 \xB0" "C\n";
    EXPECT_EQ(Count(out, "ERROR"), 1);
    // The leading "= " ties the refusal to the end of the temperature prompt, so the error comes
    // before the mode is asked. The mode is therefore answered once, after 20 C has been accepted.
    EXPECT_NE(out.find("= " + refused + co2_temperature_warning +
                       "\n\tHomogenisation Temperature (\xB0" "Celsius) = "),
              std::string::npos);
    EXPECT_NEAR(Th, 293.15, 1e-12);
    EXPECT_NEAR(Dh, 0.77339, 0.004);
}

TEST_F(NonAqueous, PrintedEndsOfTheCurveAreItsEnds) {
    // The printed ends round the curve's own: 31.0 C and 7.3773 MPa are the
    // critical point (304.136 K, where both branches meet at 94.12 cm3/mol),
    // -56.6 C and 0.51795 MPa the triple point (216.592 K).
    struct Case { const char* answers; double T; };
    // The rounded ends lie slightly outside the curve: 31.0 C is 304.15 K against 304.136, and
    // -56.6 C is 216.55 K against 216.592. They are accepted and Th becomes the true end.
    const Case cases[] = {{"3 31.0 2", 304.136}, {"3 31.0 1", 304.136},
                          {"4 7.3773 1", 304.136}, {"3 -56.6 2", 216.592},
                          {"4 0.51795 2", 216.592}};
    for (const Case& c : cases) {
        // The fixture runs SetUp once per test, so each further case has to call it to drop the
        // previous case's globals.
        SetUp();
        Gases({1}, {1.0});
        ConsoleScript console(c.answers);
        Stage_NonAqueous();
        EXPECT_EQ(Count(console.Output(), "ERROR"), 0) << c.answers;
        EXPECT_DOUBLE_EQ(Th, c.T) << c.answers;
        EXPECT_GT(Ph, 0.0) << c.answers;
        EXPECT_GT(Vh, 0.0) << c.answers;
        // Only the critical-point cases have a known common volume; at the triple point the check
        // stays at a positive one.
        if (c.T > 300.0) {
            EXPECT_NEAR(Vh, 94.12, 0.5) << c.answers;
        }
    }
    // Just beyond the printed ends: refused.
    for (const char* answers : {"3 31.01 -56.61 30 2", "4 7.378 0.5179 6 2"}) {
        SetUp();
        Gases({1}, {1.0});
        ConsoleScript console(answers);
        Stage_NonAqueous();
        // In each script the first two values overstep the upper and the lower end, and the third,
        // 30 C or 6 MPa, lies inside the curve.
        EXPECT_EQ(Count(console.Output(), "ERROR: "), 2) << answers;
        EXPECT_GT(Vh, 0.0) << answers;
    }
}

TEST_F(NonAqueous, AnswersOutsidePhysicalBoundsAreAskedAgain) {
    struct Case { const char* answers; const char* error; int errors; };
    // In the last row 5 MPa, mode 1 and item 5 come first; then -300 and 1e5 C are refused as
    // first temperature, -10 is taken and n answers the solver's question. In the third row 1e6 C
    // is refused before 10 C is accepted.
    const Case cases[] = {
        {"1 0 -0.5 0.5 2 3", "\n\tERROR: the density must be larger than 0\n", 2},
        {"2 0 -3 50 2 3", "\n\tERROR: the molar volume must be larger than 0\n", 2},
        {"3 1e6 10 2 3 n", "\n\tERROR: Th must not exceed 10000 Kelvin\n", 1},
        {"4 5 1 5 -300 1e5 -10 n",
         "\n\tERROR: the temperature must lie between 0 and 10000 Kelvin\n", 2},
    };
    for (const Case& c : cases) {
        SetUp();
        Gases({1, 2}, {0.9, 0.1});
        ConsoleScript console(c.answers);
        Stage_NonAqueous();
        const std::string out = console.Output();
        EXPECT_EQ(Count(out, c.error), c.errors) << c.answers;
        // Counting the bare word as well shows that no other error was printed besides the
        // expected one.
        EXPECT_EQ(Count(out, "ERROR"), c.errors) << c.answers;
        EXPECT_GT(Vh, 0.0) << c.answers;
        EXPECT_GT(Dh, 0.0) << c.answers;
    }
}

TEST_F(NonAqueous, PureHydrogenTakesOnlyADensityOrMolarVolume) {
    // Without a saturation volume of H2 a homogenisation temperature or
    // pressure would give a molar volume of 0: both are refused.
    Gases({7}, {1.0});
    // Sources 4 and 3 are refused on the choice itself, before a value is read, so 2 is the next
    // menu answer, followed by 30 cc/mol and nature 1.
    ConsoleScript console("4 3 2 30 1");
    Stage_NonAqueous();
    const std::string out = console.Output();
    const std::string refused =
        "\n\tERROR: pure H2 has no saturation curve here; give its density or molar volume\n";
    EXPECT_EQ(Count(out, refused + source_menu), 2);
    EXPECT_EQ(Count(out, "ERROR"), 2);
    // No model is assigned to H2, yet the typed volume still reaches Vh and the summary.
    EXPECT_EQ(EoShom, 0);
    EXPECT_EQ(Vh, 30.0);
    // The H2 line stays open; the summary follows on the next line.
    EXPECT_NE(out.find("phases:\n\n\tH2 not yet analysed!\n" + underscores), std::string::npos);
    EXPECT_NE(out.find("\n\tMolar volume = 30 cc/mole"), std::string::npos);
}

TEST_F(NonAqueous, MixtureFromDensityIsNotAnalysed) {
    Gases({1, 2}, {0.5, 0.5});
    // Density 0.5 g/cc, nature 2, model item 3, which is stored as code 55.
    ConsoleScript console("1 0.5 2 3");
    Stage_NonAqueous();
    const std::string out = console.Output();
    const std::string menu =
        "\n\t(1) Redlich & Kwong (1949) any gas mixture"
        "\n\t(2) Chueh & Prausnitz (1967) CO2-CH4-N2-C2H6-H2S-H2"
        "\n\t(3) Soave (1972) any gas mixture"
        "\n\t(4) Lee & Kesler (1975) CH4-C2H6-H2S-H2"
        "\n\t(5) Peng & Robinson (1976) any gas mixture"
        "\n\t(6) Holloway (1977, 1981) Flowers (1979) any gas mixture"
        "\n\t(7) Bowers & Helgeson (1983), Trevalan (1999) any gas mixture"
        "\n\t(8) Duan et al. (1992) H2O-CO2-CH4"
        "\n\t(9) Thiery et al. (1994), Soave (1972) CO2-CH4-N2"
        "\n\t(10) Duan et al. (1996) H2O-CO2-CH4-N2-C2H6-H2S-H2-O2-CO"
        "\n\n\t\t\t\t\t\t\tChoose number : ";
    EXPECT_NE(out.find("\n\tDensity (cc/g) = "), std::string::npos);
    EXPECT_NE(out.find("phases:\n" + menu + "\n\n\tNot yet analysed!\n" +
                       underscores + "\nGas mixture calculations:\n"
                                     "\n\tMolar volume = 60.0526 cc/mole"
                                     "\n\tDensity = 0.5 g/cc"),
              std::string::npos);
    EXPECT_EQ(EoShom, 55);
    EXPECT_EQ(Th, 273.15);
    // A typed density gives a mixture no homogenisation conditions: Ph stays 0 and Th is 273.15 K,
    // while volume and density are still filled.
    EXPECT_EQ(Ph, 0.0);
    // (0.5 x 44.0098 + 0.5 x 16.04276) / 0.5
    EXPECT_NEAR(Vh, 60.05256, 1e-9);
    EXPECT_EQ(Molar_Volume[2], Vh);
    EXPECT_EQ(Density[2], 0.5);
    EXPECT_EQ(CH4.Molefraction[2], 0.5);
}

TEST_F(NonAqueous, MixtureMenuAnswersAreModelCodes) {
    // An answer may be an item number or a model code, and the item wins where they overlap: 10 is
    // the code of item 7, but typing 10 selects item 10 and gives 18. The last field counts how
    // often the menu appears, one more than the refusals; "0 11 -4 5" is refused three times and
    // shows it four times.
    const struct {
        const char* answer;
        int code;
        int menus;
    } cases[] = {{"1", 48, 1}, {"2", 12, 1}, {"3", 55, 1}, {"4", 39, 1}, {"5", 43, 1},
                 {"6", 30, 1}, {"7", 10, 1}, {"8", 17, 1}, {"9", 63, 1}, {"10", 18, 1},
                 {"12", 12, 1}, {"17", 17, 1}, {"18", 18, 1}, {"30", 30, 1},
                 {"39", 39, 1}, {"43", 43, 1}, {"48", 48, 1}, {"55", 55, 1},
                 {"63", 63, 1},
                 // No model: refused, and the menu comes again.
                 {"0 11 -4 5", 43, 4}, {"19 1", 48, 2}};
    for (const auto& c : cases) {
        Reset_State();
        Gases({1, 2}, {0.9, 0.1});
        ConsoleScript console(std::string("2 50 1 ") + c.answer);
        Stage_NonAqueous();
        const std::string out = console.Output();
        EXPECT_EQ(EoShom, c.code) << c.answer;
        EXPECT_EQ(Count(out, "Choose number : "), c.menus) << c.answer;
        EXPECT_EQ(Count(out, "\t(10) Duan et al. (1996)"), c.menus) << c.answer;
        EXPECT_EQ(Count(out, "\n\tERROR: choose a number between 1 and 10\n"), c.menus - 1)
            << c.answer;
        // A typed molar volume never takes the Lee & Kesler recomputation.
        EXPECT_EQ(Vh, 50.0) << c.answer;
        EXPECT_EQ(vx, 0.0) << c.answer;
    }
}

TEST_F(NonAqueous, ThieryVolumeIsRecomputedByLeeKesler) {
    // Item 9 and the typed code 63 take the same path: the solver's Thiery
    // et al. volume is kept in vx and replaced by the Lee & Kesler volume.
    double first_vh = 0.0, first_vx = 0.0;
    for (const char* item : {"9", "63"}) {
        SetUp();
        Gases({1, 2}, {0.9, 0.1});
        ConsoleScript console(std::string("3 10 2 ") + item + " n");
        Stage_NonAqueous();
        EXPECT_EQ(EoShom, 63) << item;
        EXPECT_GT(vx, 0.0) << item;
        EXPECT_GT(Vh, 0.0) << item;
        // Different values show that the replacement took place; with equal ones vx would say
        // nothing about the solver's own volume.
        EXPECT_NE(Vh, vx) << item;
        EXPECT_EQ(Molar_Volume[2], Vh) << item;
        // The density follows the replaced volume, not vx: the mean molar mass is 0.9 x 44.0098 +
        // 0.1 x 16.04276 = 41.2131 g/mol, divided by Vh.
        EXPECT_NEAR(Dh, (0.9 * 44.0098 + 0.1 * 16.04276) / Vh, 1e-12) << item;
        EXPECT_EQ(Density[2], Dh) << item;
        // Zero marks the first pass, as a computed volume is above 0. The second pass must then
        // match exactly, because both answers have to run the same computation.
        if (first_vh == 0.0) {
            first_vh = Vh;
            first_vx = vx;
        } else {
            EXPECT_EQ(Vh, first_vh);
            EXPECT_EQ(vx, first_vx);
        }
    }
}

TEST_F(NonAqueous, MixtureMenuCodeOnHomogenisationTemperature) {
    // Source 3: the typed code 48 is the Redlich & Kwong model of item 1 for
    // the whole computation.
    double item1_ph = 0.0, item1_vh = 0.0;
    for (const char* answer : {"1", "48"}) {
        SetUp();
        Gases({1, 2}, {0.9, 0.1});
        // Source 3, 10 C, mode 2, then the model under test; n declines the solver's offer to
        // change the numerical approximation.
        ConsoleScript console(std::string("3 10 2 ") + answer + " n");
        Stage_NonAqueous();
        EXPECT_EQ(EoShom, 48) << answer;
        EXPECT_GT(Ph, 0.0) << answer;
        EXPECT_GT(Vh, 0.0) << answer;
        EXPECT_EQ(Molar_Volume[2], Vh) << answer;
        // Unlike code 63, this model leaves vx at 0, so Vh is the solver's own volume.
        EXPECT_EQ(vx, 0.0) << answer;
        if (item1_vh == 0.0) {
            item1_ph = Ph;
            item1_vh = Vh;
        } else {
            EXPECT_EQ(Ph, item1_ph);
            EXPECT_EQ(Vh, item1_vh);
        }
    }
}

// Saturated CO2 at 20 C: 5.7291 MPa, liquid 773.39 kg/m3.
TEST_F(NonAqueous, PureCO2HomogenisedIntoLiquidAtRoomTemperature) {
    Gases({1}, {1.0});
    ConsoleScript console("3 20 2");
    Stage_NonAqueous();
    const std::string out = console.Output();
    EXPECT_EQ(Count(out, co2_temperature_warning +
                             "\n\tHomogenisation Temperature (\xB0" "Celsius) = "),
              1);
    EXPECT_NEAR(Th, 293.15, 1e-12);
    EXPECT_NEAR(Ph, 5.7291, 0.003);
    EXPECT_NEAR(Dh, 0.77339, 0.004);
    EXPECT_NEAR(Vh, 44.0098 / Dh, 1e-9);
    EXPECT_EQ(Molar_Volume[2], Vh);
    EXPECT_EQ(Density[2], Dh);
    // The vapour slot keeps the zero from SetUp, since only the slot of the chosen mode is filled.
    EXPECT_EQ(Molar_Volume[1], 0.0);
    for (const char* line : {"\n\tHomogenisation temperature = 293.15 K (20 \xB0" "C)",
                             "\n\tHomogenisation pressure = ", "\n\tMolar volume = ",
                             "\n\tDensity = "})
        EXPECT_EQ(Count(out, line), 1) << line;
}

TEST_F(NonAqueous, MixtureFromPressureAsksAFirstTemperature) {
    // Peng & Robinson dew point of CO2 0.9/CH4 0.1 at 5 MPa from -10 C.
    Gases({1, 2}, {0.9, 0.1});
    // The first 5 is the pressure in MPa and the second is model item 5; -10 C is the starting
    // temperature and n ends the solver's dialogue.
    ConsoleScript console("4 5 1 5 -10 n");
    Stage_NonAqueous();
    const std::string out = console.Output();
    const std::size_t menu = out.find("Choose number : ");
    const std::size_t first =
        out.find("\n\n\tFirst temperature approximation (in \xB0" "C) = ");
    // Asserted because the comparisons below use this position and would mean nothing if the
    // prompt were absent.
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(menu, first);
    EXPECT_GT(out.find("Do you want to change"), first);
    EXPECT_GT(Th, 0.0);
    // The start of -10 C is 263.15 K, so a different Th shows that the solver moved away from it.
    EXPECT_NE(Th, 263.15);
    EXPECT_GT(Vh, 0.0);
    EXPECT_EQ(Molar_Volume[1], Vh);
}

TEST_F(NonAqueous, MixtureBubblePointFromAFarStart) {
    // Lee & Kesler bubble point of CO2 0.5/CH4 0.5 at 5 MPa from 20 C: the
    // secant's first step lands at 5 K, where the model has no volume; the
    // search of the range ends on the model's bubble point below 20 C, and
    // nothing is asked again.
    Gases({1, 2}, {0.5, 0.5});
    // Source 4, 5 MPa, mode 2, model item 4, start at 20 C, then n.
    ConsoleScript console("4 5 2 4 20 n");
    Stage_NonAqueous();
    const std::string out = console.Output();
    EXPECT_EQ(Count(out, "ERROR: no homogenisation conditions were found"), 0);
    EXPECT_EQ(Count(out, "First temperature approximation"), 1);
    // A volume that could not be computed on the way must not reach the printout as a number.
    EXPECT_EQ(Count(out, "nan"), 0);
    EXPECT_EQ(Ph, 5.0);
    EXPECT_GT(Th, 0.0);
    EXPECT_LT(Th, 293.15);
    EXPECT_GT(Vh, 0.0);
    EXPECT_EQ(Molar_Volume[2], Vh);
}

TEST_F(NonAqueous, FractionJustAboveZeroBesidesAPureGas) {
    // CO2 at exactly 1 is the pure gas even with CH4 at 1e-7.
    Gases({1, 2}, {1.0, 1e-7});
    // The script holds no model answer, so the stage must recognise the pure gas without showing
    // the mixture menu.
    ConsoleScript console("3 0 2");
    Stage_NonAqueous();
    const std::string out = console.Output();
    EXPECT_EQ(EoShom, 20);
    EXPECT_NE(out.find("\t-Duschek et al. (1990): CO2\n"), std::string::npos);
    EXPECT_EQ(Count(out, "Choose number : "), 0);
    EXPECT_NEAR(Vh, 47.4551, 5e-5);
    // The tiny fraction is stored as given, with no rescaling of the sum to 1.
    EXPECT_EQ(CH4.Molefraction[2], 1e-7);
}

TEST_F(NonAqueous, NeitherPureNorMixtureComputesNothing) {
    // CO2 falls just short of 1 and CH4 is exactly 0, so neither the pure-gas nor the mixture
    // branch applies. The model is still asked for, but no solver runs and the script needs no
    // closing n.
    Gases({1, 2}, {0.9999995, 0.0});
    ConsoleScript console("3 10 1 1");
    Stage_NonAqueous();
    EXPECT_EQ(EoShom, 48);  // no pure gas: the menu is shown
    EXPECT_EQ(Ph, 0.0);
    EXPECT_EQ(Vh, 0.0);
    EXPECT_EQ(Molar_Volume[1], 0.0);
    EXPECT_EQ(Count(console.Output(), "Homogenisation temperature = "), 0);
}

TEST_F(NonAqueous, WaterWithoutOtherGases) {
    for (int salt : {0, 1}) {
        Reset_State();
        Included[0][0] = 1;
        Included[1][0] = salt;
        // A stale liquid mode is planted so that the later check proves the stage itself sets 1,
        // the vapour.
        mode = 2;
        // The word must still be unread at the end, which shows that this path asks nothing, with
        // or without salt.
        ConsoleScript console("untouched");
        Stage_NonAqueous();
        EXPECT_EQ(console.Output(),
                  "\n" + underscores +
                      "\nGas mixture calculations:\n"
                      "\n\tIf bubble is present at room temperature: H2O vapour");
        // Water is given the whole non-aqueous phase although no gas fraction was set.
        EXPECT_EQ(ygas[0], 1.0);
        EXPECT_EQ(mode, 1);
        EXPECT_EQ(console.Rest(), "untouched");
    }
}

TEST_F(NonAqueous, NothingIncluded) {
    // With an empty script, any prompt would find no answer; the stage goes straight to a summary
    // with zeros.
    ConsoleScript console("");
    Stage_NonAqueous();
    EXPECT_EQ(console.Output(), "\n" + underscores +
                                    "\nGas mixture calculations:\n"
                                    "\n\tMolar volume = 0 cc/mole"
                                    "\n\tDensity = 0 g/cc");
    // The system code is 0 here too, the same as for water with a gas, so 0 alone does not show
    // that water is included.
    EXPECT_EQ(zozu::system, 0);
}
