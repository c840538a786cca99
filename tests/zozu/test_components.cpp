#include <gtest/gtest.h>

#include <string>

#include "../support/console_capture.h"
#include "globals/numdef.h"
#include "zozu/zozu.h"

using namespace zozu;

namespace {

const std::string underscores(75, '_');

// Switches of row 0 (gases) and row 1 (salts) as one string of 0/1, e.g.
// "1100000000/10000".
std::string Switches() {
    std::string s;
    for (int i = 0; i < 10; i++) s += static_cast<char>('0' + Included[0][i]);
    s += '/';
    for (int i = 0; i < 5; i++) s += static_cast<char>('0' + Included[1][i]);
    return s;
}

}  // namespace

// Every case starts from the program's start state (the test binary may run
// several cases in one process).
class ComponentDefinition : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_State();
        for (int s = 0; s < 10; s++) Molar_Volume[s] = Density[s] = 0.0;
        Stage_Start();
    }
};

// Every case starts from the program's start state (the test binary may run
// several cases in one process).
class Composition : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_State();
        for (int s = 0; s < 10; s++) Molar_Volume[s] = Density[s] = 0.0;
        Stage_Start();
    }
};

TEST(StageStart, ClearsTheStartUpPresetsOfTheFirstTenRecords) {
    // Start-up presets: slots 0 to 3 of every gas hold 1, 1, 0, 1.
    ASSERT_EQ(CO2.Molefraction[0], 1.0);
    ASSERT_EQ(CaSO4.Molefraction[0], 1.0);
    ASSERT_EQ(iOH.Molefraction[0], 1.0);
    Stage_Start();
    Gas* gases[10] = {&H2O, &CO2, &CH4, &N2, &C2H6, &H2S, &NH3, &H2, &O2, &CO};
    Salt* salts[10] = {&NaCl, &KCl,  &CaCl2, &MgCl2,  &FeCl2,
                       &FeCl3, &LiCl, &HCl,   &Na2SO4, &K2SO4};
    Ion* ions[10] = {&iNa, &iK, &iCa, &iMg, &iFe, &iLi, &iH, &iCl, &iHSO4, &iSO4};
    for (int c = 0; c < 10; c++)
        for (int s = 0; s < 10; s++) {
            EXPECT_EQ(gases[c]->Molefraction[s], 0.0) << c << " " << s;
            EXPECT_EQ(salts[c]->Molefraction[s], 0.0) << c << " " << s;
            EXPECT_EQ(ions[c]->Molefraction[s], 0.0) << c << " " << s;
        }
    // Codes 10 and above keep theirs.
    EXPECT_EQ(Ar.Molefraction[0], 1.0);
    EXPECT_EQ(CaSO4.Molefraction[0], 1.0);
    EXPECT_EQ(iOH.Molefraction[0], 1.0);
}

TEST_F(ComponentDefinition, PredefinedSystems) {
    const struct {
        const char* answer;
        const char* switches;
    } cases[] = {
        {"1", "1000000000/00000"}, {"2", "1000000000/10000"},
        {"3", "1100000000/00000"}, {"4", "1100000000/10000"},
        {"5", "1010000000/00000"}, {"6", "1010000000/10000"},
        {"7", "0110000000/00000"}, {"8", "1110000000/00000"},
        {"9", "1110000000/10000"},
    };
    for (const auto& c : cases) {
        Reset_State();
        ConsoleScript console(std::string("1 ") + c.answer);
        Stage_Components();
        EXPECT_EQ(Switches(), c.switches) << "item " << c.answer;
        EXPECT_EQ(Count(console.Output(), "Gas System:"), 0) << c.answer;
    }
}

TEST_F(ComponentDefinition, MenuTextsAndOutOfRangeAnswers) {
    // 3 in the first menu: error line and the menu again. 0 and 11 in the
    // predefined menu: the ten items again, without an error line.
    ConsoleScript console("3 1 0 11 1");
    Stage_Components();
    const std::string first_menu =
        "\n\t(1) predefined systems\n\t(2) manually defined system\n\n"
        "\t\t\t\t\t\t\tchoose number: ";
    const std::string items =
        "\n\t(1)  H2O\n\t(2)  H2O-NaCl\n\t(3)  H2O-CO2\n\t(4)  H2O-CO2-NaCl"
        "\n\t(5)  H2O-CH4\n\t(6)  H2O-CH4-NaCl\n\t(7)  CO2-CH4"
        "\n\t(8)  H2O-CO2-CH4\n\t(9)  H2O-NaCl-CO2-CH4\n\t(10) changed my mind"
        "\n\n\t\t\t\t\t\t\tchoose number: ";
    EXPECT_EQ(console.Output(),
              "\nComponent definition:\n" + first_menu +
                  "\n\tERROR: choose a number between 1 and 2\n" + first_menu +
                  "\n" + items + items + items);
    EXPECT_EQ(Switches(), "1000000000/00000");
}

TEST_F(ComponentDefinition, ItemTenLeadsToTheManualDefinition) {
    // Every answer but the lower-case y leaves a component out; nothing at
    // all is refused and the definition is asked again.
    ConsoleScript console("1 10 n n n n n n n n n n n n n n n y n n n n n n n n n n n n n n");
    Stage_Components();
    EXPECT_EQ(Switches(), "1000000000/00000");
    const std::string out = console.Output();
    EXPECT_EQ(Count(out, "(1) predefined systems"), 1);
    EXPECT_EQ(Count(out, "(10) changed my mind"), 1);
    const std::string manual =
        "\n" + underscores +
        "\nGas System: H2O-CO2-CH4-N2-C2H6-H2S-NH3-H2-O2-CO\n\n"
        "Components included:\n\n"
        "\tH2O\t\ty/n: \tCO2\t\ty/n: \tCH4\t\ty/n: \tN2\t\ty/n: "
        "\tC2H6\ty/n: \tH2S\t\ty/n: \tNH3\t\ty/n: \tH2\t\ty/n: "
        "\tO2\t\ty/n: \tCO\t\ty/n: "
        "\n\n" + underscores +
        "\nSalt System: NaCl-KCl-CaCl2-MgCl2-FeCl2\n\n"
        "Components included:\n\n"
        "\tNaCl\ty/n: \tKCl\t\ty/n: \tCaCl2\ty/n: \tMgCl2\ty/n: "
        "\tFeCl2\ty/n: ";
    ASSERT_GE(out.size(), manual.size());
    EXPECT_EQ(out.substr(out.size() - manual.size()), manual);
    EXPECT_EQ(Count(out, manual + "\n\tERROR: no fluid component is included\n" + manual), 1);
}

TEST_F(ComponentDefinition, SaltsWithoutWaterAreAskedAgain) {
    // CO2 with NaCl: salts need the water they dissolve in; NaCl alone has
    // no fluid at all.
    const struct {
        std::string first;
        const char* error;
    } cases[] = {
        {"n y n n n n n n n n y n n n n ", "salts are dissolved in H2O, which is not included"},
        {"n n n n n n n n n n y n n n n ", "no fluid component is included"},
    };
    for (const auto& c : cases) {
        SetUp();
        ConsoleScript console("2 " + c.first + "y y n n n n n n n n y n n n n");
        Stage_Components();
        EXPECT_EQ(Switches(), "1100000000/10000") << c.error;
        const std::string out = console.Output();
        EXPECT_EQ(Count(out, "\n\tERROR: "), 1) << c.error;
        EXPECT_EQ(Count(out, std::string("\n\tERROR: ") + c.error + "\n\n" + underscores +
                                 "\nGas System"),
                  1)
            << c.error;
        EXPECT_EQ(Count(out, "Salt System"), 2) << c.error;
    }
}

TEST_F(ComponentDefinition, OneCharacterPerAnswer) {
    // "yes" at the H2O prompt includes H2O and answers CO2 with e and CH4
    // with s (no); an upper-case Y includes as y does. The salts are asked
    // as well.
    ConsoleScript console("2 yes Y y n n n n y y n y n Y extra");
    Stage_Components();
    EXPECT_EQ(Switches(), "1001100001/10101");
    EXPECT_EQ(console.Rest(), "extra");
}

TEST_F(ComponentDefinition, UnreadableMenuAnswerAsksAgain) {
    ConsoleScript console("one 1 x 3");
    Stage_Components();
    EXPECT_EQ(Switches(), "1100000000/00000");
    EXPECT_EQ(Count(console.Output(), "(2) manually defined system"), 2);
    EXPECT_EQ(Count(console.Output(), "(10) changed my mind"), 2);
}

TEST_F(Composition, GasesWithoutWaterExactText) {
    Included[0][1] = Included[0][2] = 1;
    ConsoleScript console("0.6 0.4");
    Stage_Composition();
    EXPECT_EQ(console.Output(),
              "\n" + underscores +
                  "\nNon-aqueous phase: mixture CO2 CH4\n\n"
                  "Composition of the homogeneous non-aqueous phase\n"
                  "(amount-of-substance fraction, a number between 0 and 1):"
                  "\n\n\tx(CO2) = \tx(CH4) = \n");
    EXPECT_EQ(ygas[1], 0.6);
    EXPECT_EQ(ygas[2], 0.4);
    EXPECT_EQ(ygas[0], 0.0);
}

TEST_F(Composition, OneGasBesidesWaterIsNotAsked) {
    Included[0][0] = Included[0][2] = 1;
    ConsoleScript console("next");
    Stage_Composition();
    const std::string out = console.Output();
    EXPECT_NE(out.find("\nNon-aqueous phase: mixture CH4\n\n"
                       "Relative composition of the homogeneous non-aqueous "
                       "phase\n"),
              std::string::npos);
    EXPECT_NE(out.find("\tx(CH4) = 1.0\n\n"), std::string::npos);
    EXPECT_EQ(ygas[2], 1.0);
    EXPECT_EQ(ygas[0], 0.0);
    EXPECT_EQ(console.Rest(), "next");
}

TEST_F(Composition, SumTolerance) {
    const struct {
        const char* answers;
        int errors;
        double co2, n2;
    } cases[] = {
        {"0.5 0.5000005", 0, 0.5, 0.5000005},
        {"0.5 0.4999995", 0, 0.5, 0.4999995},
        {"0.5 0.49 0.3 0.7", 1, 0.3, 0.7},     // both asked again
        {"0.5 0.500002 0 0 1 0", 2, 1.0, 0.0},
    };
    for (const auto& c : cases) {
        Reset_State();
        Included[0][1] = Included[0][3] = 1;
        ConsoleScript console(c.answers);
        Stage_Composition();
        const std::string out = console.Output();
        EXPECT_EQ(Count(out, "\n\tERROR: sum of the fractions is not equal to 1"
                             "\n\n"),
                  c.errors)
            << c.answers;
        EXPECT_EQ(Count(out, "\tx(CO2) = "), c.errors + 1) << c.answers;
        EXPECT_EQ(Count(out, "\tx(N2) = "), c.errors + 1) << c.answers;
        EXPECT_EQ(Count(out, "Composition of the homogeneous"), 1) << c.answers;
        EXPECT_EQ(ygas[1], c.co2) << c.answers;
        EXPECT_EQ(ygas[3], c.n2) << c.answers;
    }
}

TEST_F(Composition, FractionsOutsideZeroToOneAreAskedAgain) {
    // 1.5 and -0.5 add up to 1 but are no fractions: each is refused at its
    // own prompt, which comes again.
    Included[0][1] = Included[0][3] = 1;
    ConsoleScript console("1.5 -0.5 0.25 1.0001 0.75");
    Stage_Composition();
    const std::string out = console.Output();
    EXPECT_EQ(Count(out, "\n\tERROR: a fraction must lie between 0 and 1\n"), 3);
    EXPECT_EQ(Count(out, "ERROR"), 3);
    EXPECT_EQ(Count(out, "\tx(CO2) = "), 3);
    EXPECT_EQ(Count(out, "\tx(N2) = "), 2);
    EXPECT_EQ(ygas[1], 0.25);
    EXPECT_EQ(ygas[3], 0.75);
}

TEST_F(Composition, OneGasWithinTheToleranceIsThatGasAlone) {
    // 0.9999995 and 0 pass the sum test; without a fraction of exactly 1 the
    // gas would be neither a pure gas nor a mixture, so it becomes 1.
    Included[0][1] = Included[0][3] = 1;
    ConsoleScript console("0.9999995 0");
    Stage_Composition();
    EXPECT_EQ(ygas[1], 1.0);
    EXPECT_EQ(ygas[3], 0.0);
}

TEST_F(Composition, SkippedWithoutGasesBesidesWater) {
    for (int salts : {0, 1}) {
        Reset_State();
        Included[0][0] = 1;
        Included[1][0] = salts;
        ConsoleScript console("untouched");
        Stage_Composition();
        EXPECT_EQ(console.Output(), "");
        EXPECT_EQ(console.Rest(), "untouched");
    }
}
