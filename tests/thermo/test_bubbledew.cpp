// Bubble and dew points: the console dialogue with a stand-in model whose
// numbers follow by hand, and the start estimates.
#include "thermo/bubbledew.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fake_phases.h"
#include "globals/numdef.h"
#include "thermo/saturation.h"
#include "zozu/dispatch.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

const std::string stars(75, '*');

std::string Result_Block(const std::string& pressure, const std::string& bar,
                         int iterations, const std::string& fugacity) {
    return "\n" + stars + "\nResult of Liquid-Vapour Equilibria Calculations" +
           "\n\nTemperature = 111.667 K, -161.483 \xB0" "C" +
           "\nPressure = " + pressure + " MPa, " + bar + " bar" +
           "\nZero function = 0" +
           "\nNumber of iterations : " + std::to_string(iterations) +
           "\n\nPhase 1\t\t100 cc/mol" +
           "\nx(CH4)\t\t1 (f = " + fugacity + " MPa)" +
           "\n\nPhase 2\t\t100 cc/mol" +
           "\nx(CH4)\t\t1 (f = " + fugacity + " MPa)" + "\n" +
           "\nWarning: phases have nearly equal compositions, possible "
           "trivial solution"
           "\nWarning: phases have nearly equal densities, possible trivial "
           "solution";
}

const std::string question =
    "\n\nDo you want to change the numerical approximation? (y/n) ";

// Pure CH4 at its normal boiling point (0.101324 MPa at 111.667 K): the
// Raoult start is the vapour pressure, K = 1 everywhere, and the stand-in
// model keeps both phases equal, so the first step stops at the trivial
// solution. The answers test the question (Y refused, yes taken as y with
// "es" left for the next prompt) and the sum test of the composition.
TEST(BubbleDewDialogue, TranscriptWithRestart) {
    fake = Fake_Phases();
    double z[10] = {0, 0, 1.0};
    double T = 111.667, P = -5.0;
    Scripted_Input script("Y yes 0.9999 0.9999995 0.2 1e-12 n");
    CaptureStdout();
    BubbleDew_Point(Fake_Volume_Fugacity, 1, 48, 2, 1, z, empty, &T, &P, 2);
    const std::string out = GetCapturedStdout();

    const std::string expected =
        "\n" + stars +
        "\nHomogenisation conditions are numerically analysed. Conversion "
        "depends on"
        "\nthe chosen initial parameters. The trivial solution may regularly "
        "occur,"
        "\nespecially if the temperature exceeds the immiscibility field."
        "\nYou may adjust the initiation until you reach a satisfying result."
        "\n\nIteration number: 1" +
        Result_Block("0.101324", "1.01324", 1, "0.101324") + question +
        "\nPlease answer with 'y' or 'n'" + question +
        "\n\tInitial vapour composition (amount-of-substance fractions):\n\n"
        "\tx(CH4) = "
        "\n\tERROR: \"es\" is not a number\n"
        "\tx(CH4) = "
        "\nERROR: sum of fractions is not equal to 1\n"
        "\tx(CH4) = "
        "\n\tNew Pressure Approach (in MPa) = "
        "\n\tNew Precision (default is 1e-12) = "
        "\nIteration number:  2" +
        Result_Block("0.2", "2", 2, "0.2") + question;
    EXPECT_EQ(out, expected);
    EXPECT_EQ(P, 0.2);
    EXPECT_EQ(T, 111.667);  // the known value is left as it came
    EXPECT_EQ(Molar_Volume[2], 100.0);
    EXPECT_EQ(CH4.Molefraction[2], 1.0);
    EXPECT_EQ(CH4.Molefraction[1], 1.0);
    EXPECT_DOUBLE_EQ(Density[2], CH4.Mole_Weight / 100.0);
    EXPECT_EQ(CO2.Molefraction[1], 0.0);
    for (Salt* s : {&NaCl, &KCl, &CaCl2, &MgCl2, &FeCl2}) {
        EXPECT_EQ(s->Molefraction[2], 0.0);
        EXPECT_EQ(s->Molefraction[1], 0.0);
    }
}

void Run_With_Answers(const char* answers) {
    double z[10] = {0, 0, 1.0};
    double T = 111.667, P = 0;
    Scripted_Input script(answers);
    BubbleDew_Point(Fake_Volume_Fugacity, 1, 48, 2, 1, z, empty, &T, &P, 2);
}

// The console layer ends the program when the input ends: at the question
// and in the middle of the composition prompts.
TEST(BubbleDewDialogue, EndOfInput) {
    EXPECT_EXIT(Run_With_Answers(""), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(Run_With_Answers("y 0.5"), testing::ExitedWithCode(1), "");
}

TEST(BubbleDewDialogue, NoComponentIsReported) {
    double T = 250.0, P = 3.0;
    Molar_Volume[1] = Molar_Volume[2] = -1.0;
    CO2.Molefraction[1] = -1.0;
    Scripted_Input script("");
    CaptureStdout();
    BubbleDew_Point(Fake_Volume_Fugacity, 1, 48, 2, 1, empty, empty, &T, &P,
                    2);
    const std::string out = GetCapturedStdout();
    EXPECT_EQ(out, "\nNo solution: no component has an amount-of-substance "
                   "fraction above 0");
    EXPECT_EQ(T, 250.0);
    EXPECT_EQ(P, 3.0);
    EXPECT_EQ(Molar_Volume[1], -1.0);
    EXPECT_EQ(CO2.Molefraction[1], -1.0);
}

TEST(BubbleDewDialogue, SaltLines) {
    fake = Fake_Phases();
    double z[10] = {0, 0, 0.9};
    double salt[5] = {0.1};
    double T = 111.667, P = 0;
    Scripted_Input script("n");
    CaptureStdout();
    BubbleDew_Point(Fake_Volume_Fugacity, 1, 48, 2, 1, z, salt, &T, &P, 2);
    const std::string out = GetCapturedStdout();
    // One line in each phase block; salt K-factors are 1.
    const std::string line = "\nx(NaCl)\t0.1 (f = 0 MPa)";
    const auto first = out.find(line + "\n\nPhase 2");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(out.find(line + "\n", first + line.size()), std::string::npos);
    EXPECT_EQ(NaCl.Molefraction[2], 0.1);
    EXPECT_EQ(NaCl.Molefraction[1], 0.1);
}

// Solving for the temperature from a start of 0 K begins at 273.15 K; with
// pure CH4 the Raoult start is already the trivial solution there.
TEST(BubbleDewDialogue, StartTemperatureZero) {
    fake = Fake_Phases();
    double z[10] = {0, 0, 1.0};
    double T = 0.0, P = 0.5;
    Scripted_Input script("n");
    CaptureStdout();
    BubbleDew_Point(Fake_Volume_Fugacity, 0, 48, 2, 1, z, empty, &T, &P, 2);
    const std::string out = GetCapturedStdout();
    EXPECT_EQ(T, 273.15);
    EXPECT_EQ(P, 0.5);
    EXPECT_NE(out.find("\n\nTemperature = 273.15 K, 0 \xB0" "C\nPressure = 0.5 "
                       "MPa, 5 bar"),
              std::string::npos);
}

// Up to 2 MPa the start K-factors are Raoult's (y proportional to the vapour
// pressures), above it Wilson's.
TEST(BubbleDewStart, RaoultOrWilson) {
    {
        fake = Fake_Phases();
        double z[10] = {0, 0, 0.5, 0.5};  // CH4, N2 at 111.667 K
        double T = 111.667, P = 0;
        Scripted_Input script("n");
        CaptureStdout();
        BubbleDew_Point(Fake_Volume_Fugacity, 1, 48, 2, 1, z, empty, &T, &P,
                        2);
        GetCapturedStdout();
        EXPECT_NEAR(fake.first_y[2] / fake.first_y[3],
                    CH4_Psat(111.667) / N2_Psat(111.667), 1e-12);
        EXPECT_NEAR(fake.first_y[2] + fake.first_y[3], 1.0, 1e-12);
    }
    {
        // CO2 and CH4 at 250 K: the Raoult estimate is about 10 MPa. Table
        // constants: CO2 304.2 K, 7.38 MPa, 0.225; CH4 190.6 K, 4.6 MPa,
        // 0.008.
        fake = Fake_Phases();
        fake.seen_vapour = false;
        double z[10] = {0, 0.5, 0.5};
        double T = 250.0, P = 0;
        Scripted_Input script("n");
        CaptureStdout();
        BubbleDew_Point(Fake_Volume_Fugacity, 1, 48, 2, 1, z, empty, &T, &P,
                        2);
        GetCapturedStdout();
        const double K_CO2 = 7.38 * std::exp(5.373 * 1.225 * (1 - 304.2 / 250));
        const double K_CH4 = 4.6 * std::exp(5.373 * 1.008 * (1 - 190.6 / 250));
        EXPECT_NEAR(fake.first_y[1] / fake.first_y[2], K_CO2 / K_CH4, 1e-12);
        EXPECT_NEAR(fake.first_y[1] + fake.first_y[2], 1.0, 1e-12);
    }
}

// CO2 0.8, CH4 0.2 at 250 K with Redlich & Kwong (48) and Peng & Robinson
// (43): at the found point each gas has one fugacity in both phases; at the
// bubble point the liquid is the bulk, at the dew point the vapour.
TEST(BubbleDewRealModel, FugacitiesAgree) {
    for (int code : {48, 43}) {
        for (int mode : {2, 1}) {
            SCOPED_TRACE(std::to_string(code) + " mode " + std::to_string(mode));
            double z[10] = {0, 0.8, 0.2};
            double T = 250.0, P = 0.0;
            Scripted_Input script("n");
            CaptureStdout();
            BubbleDew_Point(Volume_Fugacity, 1, code, 2, 1, z, empty, &T, &P,
                            mode);
            const std::string out = GetCapturedStdout();
            EXPECT_EQ(out.find("Warning"), std::string::npos);
            EXPECT_EQ(out.find("No solution"), std::string::npos);
            EXPECT_EQ(T, 250.0);
            ASSERT_GT(P, 1.0);
            for (Gas* g : {&CO2, &CH4})
                EXPECT_NEAR(g->Fugacity[2], g->Fugacity[1],
                            1e-8 * g->Fugacity[1]);
            const int bulk_slot = (mode == 1) ? 1 : 2;
            const int other = 3 - bulk_slot;
            EXPECT_EQ(CO2.Molefraction[bulk_slot], 0.8);
            EXPECT_EQ(CH4.Molefraction[bulk_slot], 0.2);
            EXPECT_NEAR(CO2.Molefraction[other] + CH4.Molefraction[other], 1.0,
                        1e-9);
            // CH4 is the lighter component: richer in the vapour.
            EXPECT_GT(CH4.Molefraction[1], CH4.Molefraction[2]);
            EXPECT_GT(Molar_Volume[1], 2.0 * Molar_Volume[2]);
            EXPECT_GT(Density[2], Density[1]);

            // Solving for the temperature at that pressure finds 250 K again.
            // From 255 K the Redlich & Kwong bubble point falls into the
            // trivial solution; a restart from -23 C with a vapour guess
            // near the answer leaves it.
            double T0 = 255.0, P0 = P;
            Scripted_Input again(code == 48 && mode == 2
                                     ? "y 0.53 0.47 -23 1e-12 n"
                                     : "n");
            CaptureStdout();
            BubbleDew_Point(Volume_Fugacity, 0, code, 2, 1, z, empty, &T0, &P0,
                            mode);
            const std::string out0 = GetCapturedStdout();
            if (code == 48 && mode == 2) {
                EXPECT_NE(out0.find("Warning: phases have nearly equal "
                                    "compositions"),
                          std::string::npos);
                EXPECT_NE(out0.find("\n\tx(CO2) = \tx(CH4) = \n\tNew "
                                    "Temperature Approach (in \xB0" "C) = "),
                          std::string::npos);
            }
            EXPECT_EQ(P0, P);
            EXPECT_NEAR(T0, 250.0, 1e-6);
        }
    }
}

}  // namespace
