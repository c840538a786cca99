// Composition and density dialogue of the isochore program.
//
// Molar masses used for the expected values (element records):
// H 1.00794, O 15.9994, Na 22.989768, K 39.0983, Ca 40.078, Cl 35.4527;
// M(H2O) 18.01528, M(NaCl) 58.442468, M(KCl) 74.551, M(CaCl2) 111.0034.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <sstream>
#include <string>

#include "dorvac/dorvac.h"
#include "globals/console.h"
#include "../support/console_capture.h"
#include "globals/numdef.h"

namespace {

const std::string Sep(74, '_');
const std::string Prompt = "\n\n\t\t\t\t\t\t\tchoose number : ";

class Composition : public ::testing::Test {
 protected:
    void SetUp() override {
        dorvac::Reset_State();
        for (Salt* s : {&NaCl, &KCl, &CaCl2, &MgCl2}) s->Molality = s->Weight = 0.0;
    }
    // Runs one stage on the scripted answers and returns its console text.
    std::string Run(void (*stage)(), const std::string& answers) {
        ConsoleScript console(answers);
        stage();
        return console.Output();
    }
};

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// x(H2O) 0.8 and x(Na+) 0.1: Cl- from charge balance, the sum is exactly 1,
// no correction and no recalculated composition; the whole console text.
TEST_F(Composition, FractionsWithChargeBalanceNeedNoCorrection) {
    const std::string out = Run(dorvac::Stage_Composition,
                                "1  0.8 0 0 0 0 0 0 0 0 0  0.1 0 0 0\n");
    const std::string expected =
        "\nSelection of fluid system\n"
        "\n\t(1) amount-of-substance fractions of all components"
        "\n\t(2) molalities-mass% of salts and amount-of-substance fractions of gases"
        "\n\t(3) molalities-mass% (always relative to H2O)" +
        Prompt +
        "\nComposition of fluid, in amount-of-substance fraction (0 to 1),"
        "\nsalts are introduced as dissociated ions (like Na+ and Cl-)\n"
        "\n\tx(H2O)  = \tx(CO2)  = \tx(CH4)  = \tx(N2)   = \tx(C2H6) = "
        "\tx(H2S)  = \tx(NH3)  = \tx(H2)   = \tx(O2)   = \tx(CO)   = "
        "\n\tx(Na+)  = \tx(K+)   = \tx(Ca++) = \tx(Mg++) = "
        "\tx(Cl-)  = 0.1 (calculated)\n";
    EXPECT_EQ(out, expected);
    EXPECT_EQ(dorvac::ygas[0], 0.8);
    EXPECT_EQ(dorvac::yion[0], 0.1);
    EXPECT_EQ(dorvac::yion[4], 0.1);
    // Mass% 100 x M(NaCl) / (0.8 M(H2O) + 0.1 M(NaCl)); the molality is then
    // 1000 x 0.1 / (0.8 M(H2O)).
    EXPECT_NEAR(NaCl.Weight, 28.85125872963, 1e-9);
    EXPECT_NEAR(NaCl.Molality, 6.938554382724, 1e-9);
    EXPECT_EQ(dorvac::molal[0], NaCl.Molality);
    // Salts without their cation keep their start values.
    EXPECT_EQ(KCl.Molality, 0.0);
    EXPECT_EQ(KCl.Weight, 0.0);
    EXPECT_EQ(dorvac::molal[1], 0.0);
}

struct SumCase {
    const char* name;
    const char* answers;       // fluid system 1, ten gases, four cations
    const char* recalculated;  // lines after the heading of the recalculated composition
    double h2o, co2, ch4;      // fractions after the normalisation
};

// Sums that are not exactly 1 in double precision are corrected and shown.
TEST_F(Composition, SumNotOneIsCorrectedAndShown) {
    const SumCase cases[] = {
        // 0.7 + 0.2 + 0.1 is just below 1 in double precision.
        {"sum just below 1", "1 0.7 0.2 0.1 0 0 0 0 0 0 0 0 0 0 0",
         "\n\tx(H2O)  = 0.7\n\tx(CO2)  = 0.2\n\tx(CH4)  = 0.1", 0.7 / (0.7 + 0.2 + 0.1),
         0.2 / (0.7 + 0.2 + 0.1), 0.1 / (0.7 + 0.2 + 0.1)},
        {"5/11 and 6/11", "1 0.5 0.6 0 0 0 0 0 0 0 0 0 0 0 0",
         "\n\tx(H2O)  = 0.454545\n\tx(CO2)  = 0.545455", 5.0 / 11.0, 6.0 / 11.0, 0.0},
    };
    for (const SumCase& c : cases) {
        SetUp();
        const std::string out = Run(dorvac::Stage_Composition, c.answers);
        const std::string tail =
            "\nThe sum of fractions is not equal to 1\n\n\tAutomatic correction!\n"
            "\nRecalculated composition of fluid, in amount-of-substance fractions:\n" +
            std::string(c.recalculated);
        ASSERT_GE(out.size(), tail.size()) << c.name;
        EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << c.name;
        EXPECT_NEAR(dorvac::ygas[0], c.h2o, 1e-15) << c.name;
        EXPECT_NEAR(dorvac::ygas[1], c.co2, 1e-15) << c.name;
        EXPECT_NEAR(dorvac::ygas[2], c.ch4, 1e-15) << c.name;
        EXPECT_EQ(dorvac::yion[4], 0.0) << c.name;
    }
}

// A fraction below 0 or above 1 is no amount of anything, and a fluid whose
// fractions are all 0 cannot be normalised: each is refused in one line and
// asked again (the single value, or all the fractions of an empty fluid).
TEST_F(Composition, FractionsOutsideZeroToOneAndEmptyFluidsAreAskedAgain) {
    const std::string Range_Error = "\n\tERROR: a fraction must lie between 0 and 1\n";
    const std::string Empty_Error =
        "\n\tERROR: the fractions are all 0; at least one must be above 0\n";
    const struct {
        const char* name;
        const char* answers;
        const char* asked_twice;  // the prompt shown again
        int range_errors, empty_errors;
        double h2o, co2, na;
    } cases[] = {
        {"negative CH4", "1 0.6 0.6 -0.1 0 0 0 0 0 0 0 0  0 0 0 0", "\tx(CH4)  = ", 1, 0, 0.5,
         0.5, 0.0},
        {"H2O above 1, then 1", "1 1.5 1 0 0 0 0 0 0 0 0 0  0 0 0 0", "\tx(H2O)  = ", 1, 0,
         1.0, 0.0, 0.0},
        {"Na+ of 1e308", "1 0.8 0 0 0 0 0 0 0 0 0  1e308 0.1 0 0 0", "\tx(Na+)  = ", 1, 0,
         0.8, 0.0, 0.1},
        {"all zero, then CO2", "1 0 0 0 0 0 0 0 0 0 0  0 0 0 0  0 1 0 0 0 0 0 0 0 0  0 0 0 0",
         "\nComposition of fluid, in amount-of-substance fraction (0 to 1),", 0, 1, 0.0, 1.0,
         0.0},
    };
    for (const auto& c : cases) {
        SetUp();
        const std::string out = Run(dorvac::Stage_Composition, c.answers);
        EXPECT_EQ(Count(out, Range_Error), c.range_errors) << c.name;
        EXPECT_EQ(Count(out, Empty_Error), c.empty_errors) << c.name;
        EXPECT_EQ(Count(out, c.asked_twice), 2) << c.name;
        EXPECT_FALSE(Has(out, "inf")) << c.name;
        EXPECT_EQ(dorvac::ygas[0], c.h2o) << c.name;
        EXPECT_EQ(dorvac::ygas[1], c.co2) << c.name;
        EXPECT_EQ(dorvac::yion[0], c.na) << c.name;
    }
}

// Salinity with the salt-free fluid: a typed x(H2O) of 0 gives no ions, but
// the salt records keep the typed salinity; the recalculated composition is
// shown although the sum is exactly 1.
TEST_F(Composition, SalinityWithoutWaterGivesNoIons) {
    const std::string out =
        Run(dorvac::Stage_Composition, "2 1  1 0 0 0  0 1 0 0 0 0 0 0 0 0\n");
    EXPECT_TRUE(Has(out, "\nSalt composition NaCl-KCl-CaCl2-MgCl2\n"
                         "\n\t(1) Molality relative to H2O\n\t(2) Mass% relative to H2O" +
                             Prompt +
                             "\n\tmol(NaCl)/kgH2O = \tmol(KCl)/kgH2O = "
                             "\tmol(CaCl2)/kgH2O = \tmol(MgCl2)/kgH2O = "
                             "\nComposition of salt-free fluid, in amount-of-substance "
                             "fraction (0 to 1)\n\n\tx(H2O)  = "));
    EXPECT_FALSE(Has(out, "Automatic correction"));
    EXPECT_TRUE(Has(out, "fractions:\n\n\tx(CO2)  = 1"));
    for (double y : dorvac::yion) EXPECT_EQ(y, 0.0);
    EXPECT_EQ(dorvac::ygas[1], 1.0);
    EXPECT_EQ(NaCl.Molality, 1.0);
    EXPECT_NEAR(NaCl.Weight, 5.521553581503, 1e-9);
    EXPECT_EQ(dorvac::molal[0], 1.0);
}

// Salinity with the salt-free fluid: the ions join the typed gases in the
// proportion to water of the salt solution (1 mol/kg NaCl and 0.5 mol/kg KCl
// beside x(H2O) 0.9 and x(CO2) 0.1), then all fifteen are normalised; no
// correction message in this fluid system, but the recalculated composition.
TEST_F(Composition, SalinityWithGasesJoinsTheIonsToTheWater) {
    const std::string out =
        Run(dorvac::Stage_Composition, "2 1  1 0.5 0 0  0.9 0.1 0 0 0 0 0 0 0 0\n");
    EXPECT_FALSE(Has(out, "Automatic correction"));
    EXPECT_TRUE(Has(out, "\nRecalculated composition of fluid, in amount-of-substance "
                         "fractions:\n\n\tx(H2O)  = 0.858253\n\tx(CO2)  = 0.0953615"
                         "\n\tx(Na+)  = 0.0154617\n\tx(K+)   = 0.00773084"
                         "\n\tx(Cl-)  = 0.0231925"));
    EXPECT_NEAR(dorvac::sum, 1.048641256, 1e-12);
    EXPECT_NEAR(dorvac::ygas[0], 0.8582534731020, 1e-12);
    EXPECT_NEAR(dorvac::ygas[1], 0.0953614970113, 1e-12);
    EXPECT_NEAR(dorvac::yion[0], 0.0154616766289, 1e-12);
    EXPECT_NEAR(dorvac::yion[1], 0.0077308383145, 1e-12);
    EXPECT_EQ(dorvac::yion[2], 0.0);
    EXPECT_NEAR(dorvac::yion[4], 0.0231925149434, 1e-12);
    // The salt records keep the typed salinity.
    EXPECT_EQ(KCl.Molality, 0.5);
    EXPECT_NEAR(KCl.Weight, 3.593596879518, 1e-9);
}

// Salinity alone: no gas prompts; water and ions of the salt solution, the
// salts dissociated (1 mol/kg NaCl, 0.5 mol/kg CaCl2).
TEST_F(Composition, SalinityAloneGivesTheSaltSolution) {
    const std::string out = Run(dorvac::Stage_Composition, "3 1  1 0 0.5 0\n");
    EXPECT_FALSE(Has(out, "x(H2O)  = \t"));
    EXPECT_FALSE(Has(out, "Composition of"));
    EXPECT_TRUE(Has(out, "\nRecalculated composition of fluid, in amount-of-substance "
                         "fractions:\n\n\tx(H2O)  = 0.940686\n\tx(Na+)  = 0.0169467"
                         "\n\tx(Ca++) = 0.00847336\n\tx(Cl-)  = 0.0338935"));
    EXPECT_NEAR(dorvac::xgas[0], 0.9406864459914, 1e-12);
    EXPECT_NEAR(dorvac::xion[4], 0.0338934594335, 1e-12);
    EXPECT_NEAR(dorvac::ygas[0], 0.9406864459914, 1e-12);
    EXPECT_NEAR(dorvac::yion[0], 0.0169467297167, 1e-12);
    EXPECT_NEAR(dorvac::yion[2], 0.0084733648584, 1e-12);
    EXPECT_EQ(dorvac::yion[1], 0.0);
    EXPECT_NEAR(CaCl2.Weight, 5.257426467683, 1e-9);
    EXPECT_EQ(dorvac::molal[2], 0.5);
    EXPECT_EQ(dorvac::molal[4], 0.0);
}

// Mass% typed: molality 1000 W / ((100 - W) M).
TEST_F(Composition, MassPercentGivesMolality) {
    const std::string out = Run(dorvac::Stage_Composition, "3 2  0 10 0 0\n");
    EXPECT_TRUE(Has(out, Prompt + "\n\tMass% NaCl = \tMass% KCl = \tMass% CaCl2 = "
                                  "\tMass% MgCl2 = "));
    EXPECT_EQ(KCl.Weight, 10.0);
    EXPECT_NEAR(KCl.Molality, 1.490404033629, 1e-9);
    EXPECT_EQ(dorvac::molal[1], KCl.Molality);
    EXPECT_EQ(NaCl.Molality, 0.0);
}

// A mass% of 100 or more would leave no water (an infinite molality and
// fractions that are not a number): it is refused and asked again.
TEST_F(Composition, MassPercentOfHundredIsAskedAgain) {
    const std::string out = Run(dorvac::Stage_Composition, "3 2  100 150 20 0 0 0\n");
    const std::string error = "\n\tERROR: mass% must be below 100\n";
    EXPECT_TRUE(Has(out, Prompt + "\n\tMass% NaCl = " + error + "\n\tMass% NaCl = " + error +
                             "\n\tMass% NaCl = \tMass% KCl = "));
    EXPECT_EQ(NaCl.Weight, 20.0);
    // 1000 x 20 / (80 x 58.442468)
    EXPECT_NEAR(NaCl.Molality, 4.277711201382, 1e-9);
    for (double y : dorvac::yion) EXPECT_FALSE(std::isnan(y));
    EXPECT_GT(dorvac::ygas[0], 0.0);
}

// A negative salinity is no salt, and a molality whose mass overflows gives
// no mass% (the fractions of the solution would not be numbers): refused in
// one line each and asked again.
TEST_F(Composition, NegativeOrOverflowingSalinityIsAskedAgain) {
    const struct {
        const char* answers;
        const char* error;
        double weight, molality;
    } cases[] = {
        {"3 1  -1 2 0 0 0", "\n\tERROR: molality must not be negative\n", 0.0, 2.0},
        {"3 1  1e308 2 0 0 0", "\n\tERROR: molality too large\n", 0.0, 2.0},
        {"3 2  -5 20 0 0 0", "\n\tERROR: mass% must not be negative\n", 20.0, 0.0},
    };
    for (const auto& c : cases) {
        SetUp();
        const std::string out = Run(dorvac::Stage_Composition, c.answers);
        EXPECT_EQ(Count(out, c.error), 1) << c.answers;
        if (c.weight > 0.0) {
            EXPECT_EQ(NaCl.Weight, c.weight) << c.answers;
        }
        if (c.molality > 0.0) {
            EXPECT_EQ(NaCl.Molality, c.molality) << c.answers;
        }
        for (double y : dorvac::yion) EXPECT_TRUE(std::isfinite(y)) << c.answers;
    }
}

// A cation without water: no solution, hence no mass% and no molality (not
// 100 mass% and an infinite molality); the salt keeps its start values.
TEST_F(Composition, CationWithoutWaterGetsNoSalinity) {
    // No water, and a trace so small that the mass% rounds to 100.
    for (const char* water : {"0", "1e-300"}) {
        SetUp();
        Run(dorvac::Stage_Composition,
            std::string("1 ") + water + " 0.9 0 0 0 0 0 0 0 0  0.05 0 0 0\n");
        EXPECT_EQ(NaCl.Weight, 0.0) << water;
        EXPECT_EQ(NaCl.Molality, 0.0) << water;
        EXPECT_EQ(dorvac::molal[0], 0.0) << water;
        EXPECT_GT(dorvac::yion[0], 0.0) << water;
    }
}

// Out-of-range answers print the error line and the menu again; a token that
// is no number is reported once by the console layer and asked again.
TEST_F(Composition, MenusRejectOutOfRangeAndUnreadableAnswers) {
    const std::string out =
        Run(dorvac::Stage_Composition, "4 x 3  0 1 0 abc 0.5 0 0\n");
    const std::string menu =
        "\n\t(1) amount-of-substance fractions of all components"
        "\n\t(2) molalities-mass% of salts and amount-of-substance fractions of gases"
        "\n\t(3) molalities-mass% (always relative to H2O)" +
        Prompt;
    EXPECT_TRUE(Has(out, "\nSelection of fluid system\n" + menu +
                             "\n\tERROR: choose a number between 1 and 3\n" + menu +
                             "\n\tERROR: \"x\" is not an integer\n" + menu +
                             "\nSalt composition"));
    const std::string salt_menu =
        "\n\t(1) Molality relative to H2O\n\t(2) Mass% relative to H2O" + Prompt;
    EXPECT_TRUE(Has(out, salt_menu + "\n\tERROR: choose a number between 1 and 2\n" +
                             salt_menu + "\n\tmol(NaCl)/kgH2O = \tmol(KCl)/kgH2O = "
                                         "\n\tERROR: \"abc\" is not a number\n"
                                         "\tmol(KCl)/kgH2O = \tmol(CaCl2)/kgH2O = "));
    EXPECT_EQ(dorvac::select, 3);
    EXPECT_EQ(KCl.Molality, 0.5);
}

// Molar volume 0, then -5, then 50: two error lines, then the density from
// the mean molar mass 0.8 M(H2O) + 0.1 Na + 0.1 Cl = 20.2564708 g/mol.
TEST_F(Composition, MolarVolumeIsAskedUntilPositive) {
    dorvac::ygas[0] = 0.8;
    dorvac::yion[0] = 0.1;
    dorvac::yion[4] = 0.1;
    const std::string out = Run(dorvac::Stage_Density, "1 0 -5 50\n");
    const std::string ask = "\n\tMolar Volume (cc/mol) = ";
    const std::string error = "\n\tERROR: molar volume must be larger than 0\n";
    EXPECT_EQ(out, "\n\n" + Sep + "\nZozu fluid density:\n\n\t(1) Value in cc/mol"
                   "\n\t(2) Value in g/cc" + Prompt + ask + error + ask + error + ask +
                   "\n\tDensity = 0.405129 g/cc");
    EXPECT_EQ(dorvac::Vcm, 50.0);
    EXPECT_NEAR(dorvac::Dens, 0.405129416, 1e-12);
}

// A value so small that the other one overflows is refused in one line and
// asked again: no density or molar volume of inf is shown.
TEST_F(Composition, ValueWhoseCounterpartOverflowsIsAskedAgain) {
    const struct {
        const char* answers;
        const char* error;
    } cases[] = {
        {"1 3e-308 50", "\n\tERROR: this molar volume gives no finite density\n"},
        {"2 3e-308 1", "\n\tERROR: this density gives no finite molar volume\n"},
    };
    for (const auto& c : cases) {
        SetUp();
        dorvac::ygas[0] = 1.0;
        const std::string out = Run(dorvac::Stage_Density, c.answers);
        EXPECT_EQ(Count(out, c.error), 1) << c.answers;
        EXPECT_FALSE(Has(out, "inf")) << c.answers;
        EXPECT_TRUE(std::isfinite(dorvac::Vcm) && dorvac::Vcm > 0.0) << c.answers;
        EXPECT_TRUE(std::isfinite(dorvac::Dens) && dorvac::Dens > 0.0) << c.answers;
    }
}

// Density typed: the ions enter with the atomic weights of their elements,
// not with the molar masses of the salts.
TEST_F(Composition, DensityGivesMolarVolume) {
    dorvac::ygas[0] = 0.9406864459914096;
    dorvac::yion[0] = 0.016946729716740123;
    dorvac::yion[2] = 0.008473364858370061;
    dorvac::yion[4] = 0.033893459433480246;
    const std::string out = Run(dorvac::Stage_Density, "3 2 -1 1.0\n");
    EXPECT_TRUE(Has(out, "\n\tERROR: choose a number between 1 and 2\n"));
    EXPECT_TRUE(Has(out, "\n\tDensity (g/cc) = \n\tERROR: density must be larger than 0\n"
                         "\n\tDensity (g/cc) = \n\tMolar volume = 18.8775 cc/mol"));
    EXPECT_NEAR(dorvac::Vcm, 18.877541267338, 1e-10);
    EXPECT_EQ(dorvac::Dens, 1.0);
}

}  // namespace
