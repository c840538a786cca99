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
           "solution"
           "\nNo solution: no bubble point with two distinct phases was found "
           "at this temperature";
}

const std::string question =
    "\n\nDo you want to change the numerical approximation? (y/n) ";

// Pure CH4 at its normal boiling point (0.101324 MPa at 111.667 K): the
// Raoult start is the vapour pressure, K = 1 everywhere, and the stand-in
// model keeps both phases equal, so the first step stops at the trivial
// solution; the search of the pressure range finds no other, and says so. The
// answers test the question (x refused, yes taken as y with
// "es" left for the next prompt) and the sum test of the composition.
TEST(BubbleDewDialogue, TranscriptWithRestart) {
    fake = Fake_Phases();
    double z[10] = {0, 0, 1.0};
    double T = 111.667, P = -5.0;
    const std::string out =
        Transcript("x yes 0.9999 0.9999995 0.2 1e-12 n", [&] {
            BubbleDew_Point(Fake_Volume_Fugacity, 1, 48, 2, 1, z, empty, &T,
                            &P, 2);
        });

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
    const std::string out = Transcript("", [&] {
        BubbleDew_Point(Fake_Volume_Fugacity, 1, 48, 2, 1, empty, empty, &T, &P,
                        2);
    });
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
    const std::string out = Transcript("n", [&] {
        BubbleDew_Point(Fake_Volume_Fugacity, 1, 48, 2, 1, z, salt, &T, &P, 2);
    });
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
    const std::string out = Transcript("n", [&] {
        BubbleDew_Point(Fake_Volume_Fugacity, 0, 48, 2, 1, z, empty, &T, &P, 2);
    });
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
        Transcript("n", [&] {
            BubbleDew_Point(Fake_Volume_Fugacity, 1, 48, 2, 1, z, empty, &T, &P,
                            2);
        });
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
        Transcript("n", [&] {
            BubbleDew_Point(Fake_Volume_Fugacity, 1, 48, 2, 1, z, empty, &T, &P,
                            2);
        });
        const double K_CO2 = 7.38 * std::exp(5.373 * 1.225 * (1 - 304.2 / 250));
        const double K_CH4 = 4.6 * std::exp(5.373 * 1.008 * (1 - 190.6 / 250));
        EXPECT_NEAR(fake.first_y[1] / fake.first_y[2], K_CO2 / K_CH4, 1e-12);
        EXPECT_NEAR(fake.first_y[1] + fake.first_y[2], 1.0, 1e-12);
    }
}

// Pure CH4 at 111.667 K: the Raoult start gives K = 1 and a zero function of
// 0, so the first step is 0 and stops. The stand-in coefficients (2 in the
// liquid, 1 in the vapour) then give K = 2: at the bubble point the liquid
// stays the bulk (x = 1, y = 2, zero function 1 - K z = -1), at the dew point
// the vapour does (x = 0.5, y = 1, zero function z/K - 1 = -0.5). Neither sums
// to 1 in both phases, and the compositions differ.
TEST(BubbleDewRule, BulkPhaseAndZeroFunction) {
    struct Case {
        int mode;
        const char* x;
        const char* y;
        const char* zero;
        double x_written, y_written;
    };
    const Case cases[] = {
        {2, "1", "2", "-1", 1.0, 2.0},
        {1, "0.5", "1", "-0.5", 0.5, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        fake = Fake_Phases();
        fake.phi_liquid = 2.0;
        double z[10] = {0, 0, 1.0};
        double T = 111.667, P = 0;
        const std::string out = Transcript("n", [&] {
            BubbleDew_Point(Fake_Volume_Fugacity, 1, 48, 2, 1, z, empty, &T, &P,
                            c.mode);
        });
        EXPECT_NE(out.find(std::string("\nZero function = ") + c.zero +
                           "\nNumber of iterations : 1\n\nPhase 1\t\t100 "
                           "cc/mol\nx(CH4)\t\t" + c.x + " (f = "),
                  std::string::npos);
        const std::string phase2 =
            std::string("\n\nPhase 2\t\t100 cc/mol\nx(CH4)\t\t") + c.y + " (f = ";
        const auto at = out.find(phase2);
        ASSERT_NE(at, std::string::npos);
        const auto tail = out.find(" MPa)\n", at);
        ASSERT_NE(tail, std::string::npos);
        EXPECT_EQ(out.substr(tail),
                  " MPa)\n"
                  "\nNo solution: summation of a.s.fractions is not equal to 1"
                  "\nWarning: phases have nearly equal densities, possible "
                  "trivial solution"
                  "\nNo solution: no " + std::string(c.mode == 1 ? "dew" : "bubble") +
                  " point with two distinct phases was found at this temperature" +
                  question);
        EXPECT_EQ(CH4.Molefraction[2], c.x_written);
        EXPECT_EQ(CH4.Molefraction[1], c.y_written);
        EXPECT_NEAR(P, 0.101324, 5e-7);
    }
}

// The dew point restarts from a typed liquid composition; X is refused, Y
// and N are taken as y and n. After the restart at 0.2 MPa the zero function stays -0.5, and the
// steps halve until they fall below the precision.
TEST(BubbleDewDialogue, DewPointRestartAsksForTheLiquid) {
    fake = Fake_Phases();
    fake.phi_liquid = 2.0;
    double z[10] = {0, 0, 1.0};
    double T = 111.667, P = 0;
    const std::string out = Transcript("X Y 1 0.2 1e-12 N", [&] {
        BubbleDew_Point(Fake_Volume_Fugacity, 1, 48, 2, 1, z, empty, &T, &P, 1);
    });
    EXPECT_NE(out.find(question + "\nPlease answer with 'y' or 'n'" + question +
                       "\n\tInitial liquid composition (amount-of-substance "
                       "fractions):\n\n\tx(CH4) = "
                       "\n\tNew Pressure Approach (in MPa) = "
                       "\n\tNew Precision (default is 1e-12) = "
                       "\nIteration number:  2 3"),
              std::string::npos);
    EXPECT_EQ(out.find("Initial vapour"), std::string::npos);
    EXPECT_EQ(CH4.Molefraction[2], 0.5);
    EXPECT_EQ(CH4.Molefraction[1], 1.0);
    EXPECT_GT(P, 0.0);
}

// Every result-block label, in component order, for a bulk fluid holding all
// ten gases and all five salts. The stand-in keeps K = 1, so the first step
// stops with x = y = z; salts have no fugacity.
TEST(BubbleDewDialogue, ComponentLabels) {
    fake = Fake_Phases();
    double z[10] = {0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05};
    double salt[5] = {0.1, 0.1, 0.1, 0.1, 0.1};
    double T = 300.0, P = 0;
    const std::string out = Transcript("n", [&] {
        BubbleDew_Point(Fake_Volume_Fugacity, 1, 48, 2, 1, z, salt, &T, &P, 2);
    });
    const char* const gas_labels[10] = {
        "x(H2O)\t\t", "x(CO2)\t\t", "x(CH4)\t\t", "x(N2)\t\t", "x(C2H6)\t",
        "x(H2S)\t\t", "x(NH3)\t\t", "x(H2)\t\t",  "x(O2)\t\t", "x(CO)\t\t"};
    const char* const salt_labels[5] = {"x(NaCl)\t", "x(KCl)\t\t",
                                        "x(CaCl2)\t", "x(MgCl2)\t",
                                        "x(FeCl2)\t"};
    for (const char* phase : {"\n\nPhase 1\t\t100 cc/mol", "\n\nPhase 2\t\t100 cc/mol"}) {
        auto at = out.find(phase);
        ASSERT_NE(at, std::string::npos) << phase;
        ++at;  // the line break before the phase line
        for (const char* label : gas_labels) {
            const std::string line = std::string("\n") + label + "0.05 (f = ";
            const auto next = out.find(line, at);
            ASSERT_NE(next, std::string::npos) << label;
            EXPECT_EQ(out.find("\n", at + 1), next) << label;  // the next line
            at = next;
        }
        for (const char* label : salt_labels) {
            const std::string line =
                std::string("\n") + label + "0.1 (f = 0 MPa)";
            const auto next = out.find(line, at);
            ASSERT_NE(next, std::string::npos) << label;
            EXPECT_EQ(out.find("\n", at + 1), next) << label;
            at = next;
        }
    }
}

// Solving for the temperature, the known pressure decides the start: Raoult
// up to exactly 2 MPa, Wilson above (CO2 and CH4 at 250 K; table constants
// CO2 304.2 K, 0.225; CH4 190.6 K, 0.008).
TEST(BubbleDewStart, TwoMPaIsStillRaoult) {
    struct Case {
        double P;
        double ratio;
    };
    const double K_CO2 = 7.38 * std::exp(5.373 * 1.225 * (1 - 304.2 / 250));
    const double K_CH4 = 4.6 * std::exp(5.373 * 1.008 * (1 - 190.6 / 250));
    const Case cases[] = {
        {2.0, CO2_Psat(250.0) / CH4_Psat(250.0)},
        {std::nextafter(2.0, 3.0), K_CO2 / K_CH4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.P);
        fake = Fake_Phases();
        double z[10] = {0, 0.5, 0.5};
        double T = 250.0, P = c.P;
        Transcript("n", [&] {
            BubbleDew_Point(Fake_Volume_Fugacity, 0, 48, 2, 1, z, empty, &T, &P,
                            2);
        });
        EXPECT_NEAR(fake.first_y[1] / fake.first_y[2], c.ratio,
                    1e-12 * c.ratio);
        EXPECT_EQ(P, c.P);
    }
}

// A model that writes only CH4 (liquid 2, vapour 1): N2 keeps the
// coefficients last written at the two slots (3 and 1.5, K = 2), CO2 has none
// at the vapour slot (K = 1). At the bubble point y = K z.
double Only_CH4(int, int phase, double* x, double*, double, double P) {
    const double phi = (phase == 2) ? 2.0 : 1.0;
    Gas_Coefficients(2, phase, phi);
    Gas_Fugacities(2, phase, phi * x[2] * P);
    return 100.0;
}

TEST(BubbleDewRule, GasesOutsideTheModelKeepTheirCoefficients) {
    N2.Coefficient[2] = 3.0;
    N2.Coefficient[1] = 1.5;
    N2.Fugacity[2] = N2.Fugacity[1] = 9.0;
    CO2.Coefficient[2] = 5.0;
    CO2.Coefficient[1] = 0.0;
    double z[10] = {0, 0.25, 0.5, 0.25};
    double T = 111.667, P = 0;
    Transcript("n", [&] {
        BubbleDew_Point(Only_CH4, 1, 48, 2, 1, z, empty, &T, &P, 2);
    });
    EXPECT_EQ(CH4.Molefraction[2], 0.5);
    EXPECT_EQ(CH4.Molefraction[1], 1.0);
    EXPECT_EQ(N2.Molefraction[2], 0.25);
    EXPECT_EQ(N2.Molefraction[1], 0.5);
    EXPECT_EQ(CO2.Molefraction[2], 0.25);
    EXPECT_EQ(CO2.Molefraction[1], 0.25);
    EXPECT_EQ(N2.Coefficient[2], 3.0);
    EXPECT_EQ(N2.Coefficient[1], 1.5);
    EXPECT_EQ(N2.Fugacity[1], 9.0);
    EXPECT_EQ(CO2.Coefficient[1], 0.0);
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
            const std::string out = Transcript("n", [&] {
                BubbleDew_Point(Volume_Fugacity, 1, code, 2, 1, z, empty, &T,
                                &P, mode);
            });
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

            // Solving for the temperature at that pressure finds 250 K again,
            // from 255 K too, where the Redlich & Kwong bubble point's secant
            // falls into the trivial solution: the range search leaves it.
            double T0 = 255.0, P0 = P;
            const std::string out0 = Transcript("n", [&] {
                EXPECT_TRUE(BubbleDew_Point(Volume_Fugacity, 0, code, 2, 1, z, empty, &T0,
                                            &P0, mode));
            });
            EXPECT_EQ(out0.find("Warning"), std::string::npos);
            EXPECT_EQ(out0.find("No solution"), std::string::npos);
            EXPECT_EQ(P0, P);
            EXPECT_NEAR(T0, 250.0, 1e-6);
        }
    }
}

// Redlich & Kwong, bubble temperature of H2O 0.8/CO2 0.2 at 10 MPa from
// 573.15 K: the iterate turns NaN within a few steps. The search ends there
// with one line instead of running its 10000 steps, and leaves no result:
// temperature 0, no molar volumes, the bulk composition in both phases. So
// does a model whose volume is NaN though its zero function is a number.
TEST(BubbleDewLost, NotANumberEndsTheSearch) {
    const std::string line =
        "\nNo solution found: the iteration reached a value that is not a number";
    struct Case { Volume_Fugacity_Function func; int methode; double T, P; };
    const Case cases[] = {{Volume_Fugacity, 0, 573.15, 10.0},
                          {Nan_Volume_Fugacity, 1, 573.15, 0.0},
                          {Nan_Volume_Fugacity, 0, 573.15, 10.0},
                          {Nan_Volume_Only, 0, 273.15, 12.0}};
    for (const Case& c : cases) {
        double z[10] = {0.8, 0.2};
        double T = c.T, P = c.P;
        const std::string out = Transcript("", [&] {
            BubbleDew_Point(c.func, c.methode, 48, 2, 1, z, empty, &T, &P, 2);
        });
        ASSERT_GE(out.size(), line.size());
        EXPECT_EQ(out.substr(out.size() - line.size()), line);
        EXPECT_EQ(out.find(" 100 "), std::string::npos);  // a few steps only
        EXPECT_EQ(out.find("Result of"), std::string::npos);
        if (c.methode == 0) {
            EXPECT_EQ(T, 0.0);
            EXPECT_EQ(P, c.P);
        } else {
            EXPECT_EQ(P, 0.0);
            EXPECT_EQ(T, c.T);
        }
        for (int slot : {1, 2}) {
            EXPECT_EQ(Molar_Volume[slot], 0.0);
            EXPECT_EQ(Density[slot], 0.0);
            EXPECT_EQ(H2O.Molefraction[slot], 0.8);
            EXPECT_EQ(CO2.Molefraction[slot], 0.2);
        }
    }
}

// The restart's values are asked again until they can start a search:
// fractions within 0..1, a positive pressure, a temperature above 0 K and up
// to 10000 K, a positive precision.
TEST(BubbleDewDialogue, RestartValuesOutsideTheirRangeAreAskedAgain) {
    auto errors = [](const std::string& out, const std::string& line) {
        int n = 0;
        for (std::size_t p = out.find(line); p != std::string::npos; p = out.find(line, p + 1))
            ++n;
        return n;
    };
    for (int methode : {1, 0}) {
        fake = Fake_Phases();
        double z[10] = {0, 0, 1.0};
        double T = 111.667, P = 0.101324;
        const std::string answers = methode == 1 ? "y -0.5 1.5 1 0 -1 20000 0.2 0 1e-12 n"
                                                 : "y -0.5 1.5 1 -300 20000 -161.483 0 1e-12 n";
        const std::string out = Transcript(answers, [&] {
            BubbleDew_Point(Fake_Volume_Fugacity, methode, 48, 2, 1, z, empty, &T, &P, 2);
        });
        EXPECT_EQ(errors(out, "\nERROR: a fraction must lie between 0 and 1\n\tx(CH4) = "), 2)
            << methode;
        if (methode == 1) {
            EXPECT_EQ(errors(out, "\nERROR: the pressure must lie between 0 and 10000 MPa"
                                  "\n\tNew Pressure Approach (in MPa) = "),
                      3);
            EXPECT_NEAR(P, 0.2, 1e-9);
        } else {
            EXPECT_EQ(errors(out, "\nERROR: the temperature must lie between 0 and 10000 Kelvin"
                                  "\n\tNew Temperature Approach (in \xB0" "C) = "),
                      2);
            EXPECT_NEAR(T, 111.667, 1e-9);
        }
        EXPECT_EQ(errors(out, "\nERROR: the precision must be larger than 0"
                              "\n\tNew Precision (default is 1e-12) = "),
                  1)
            << methode;
        EXPECT_EQ(errors(out, "ERROR"), methode == 1 ? 6 : 5) << methode;
    }
}

}  // namespace

namespace {

// Peng & Robinson (code 43), CO2-CH4, saturation temperature at a known
// pressure. Expected values: a Peng & Robinson written apart from this code
// (python, the same Omega_a = (sqrt 3 + 1)/6, Omega_b = sqrt 3/3 - 1/2,
// critical table and k_ij 0.095; liquid the smallest root, vapour the
// largest), K-factors settled by substitution and the temperature bisected.
struct Known_Pressure_Case {
    double co2, ch4, P;
    int mode;         // 1 dew, 2 bubble
    double T, Vx, Vy;  // K, cm3/mol
};
const Known_Pressure_Case known_pressure[] = {
    {0.9, 0.1, 5.0, 1, 281.26480396, 53.5097499, 284.5243348},
    {0.8, 0.2, 6.0, 2, 253.44646618, 47.6493953, 212.7223840},
    {0.5, 0.5, 5.0, 2, 210.27801454, 44.1889332, 187.1661164},
};

}  // namespace

// From every start between -150 and 100 C the temperature search ends on
// the model's point with two phases. The secant alone ended on the trivial
// solution (210 K, both phases 35.6 cm3/mol), on 6.7 K, on 668 K, or on the
// liquid-liquid zero at 163.4 K whose "vapour" has 38 cm3/mol.
TEST(BubbleDewKnownPressure, ModelPointFromAnyStart) {
    for (const auto& c : known_pressure) {
        for (double start : {-150.0, -40.0, 20.0, 100.0}) {
            SCOPED_TRACE(std::to_string(c.co2) + " mode " + std::to_string(c.mode) +
                         " from " + std::to_string(start));
            double z[10] = {0, c.co2, c.ch4};
            double T = start + 273.15, P = c.P;
            bool solved = false;
            const std::string out = Transcript("n", [&] {
                solved = BubbleDew_Point(Volume_Fugacity, 0, 43, 2, 1, z, empty, &T, &P,
                                         c.mode);
            });
            EXPECT_TRUE(solved);
            EXPECT_NEAR(T, c.T, 1e-4);
            EXPECT_EQ(P, c.P);
            EXPECT_NEAR(Molar_Volume[2], c.Vx, 1e-4 * c.Vx);
            EXPECT_NEAR(Molar_Volume[1], c.Vy, 1e-4 * c.Vy);
            EXPECT_EQ(out.find("Warning"), std::string::npos);
            EXPECT_EQ(out.find("No solution"), std::string::npos);
            for (Gas* g : {&CO2, &CH4})
                EXPECT_NEAR(g->Fugacity[2], g->Fugacity[1], 1e-7 * g->Fugacity[1]);
        }
    }
}

// At a known temperature the pressure search gets the same protection: CO2
// 0.95/CH4 0.05 at 25 C, bubble point. The secant ended on the trivial
// solution at 7.834 MPa (both phases 73.46 cm3/mol); the model's two-phase
// region there is 7.3 to 7.5 MPa wide, its bubble point 7.46963 MPa (the
// independent Peng & Robinson above).
TEST(BubbleDewKnownTemperature, TrivialEndGivesWayToTheModelPoint) {
    double z[10] = {0, 0.95, 0.05};
    double T = 298.15, P = 0.0;
    bool solved = false;
    const std::string out = Transcript("n", [&] {
        solved = BubbleDew_Point(Volume_Fugacity, 1, 43, 2, 1, z, empty, &T, &P, 2);
    });
    EXPECT_TRUE(solved);
    EXPECT_NEAR(P, 7.46962642, 1e-6);
    EXPECT_NEAR(Molar_Volume[2], 80.5427541, 1e-3);
    EXPECT_NEAR(Molar_Volume[1], 131.653553, 1e-3);
    EXPECT_EQ(out.find("Warning"), std::string::npos);
}

// Where no point with two phases exists at that pressure (the stand-in
// model keeps both phases one), the search says so in one line after the
// solver's own warnings, and the end is no result.
TEST(BubbleDewKnownPressure, NoPointIsSaidAndIsNoResult) {
    for (int methode : {0, 1}) {
        fake = Fake_Phases();
        double z[10] = {0, 0.5, 0.5};
        double T = 250.0, P = 3.0;
        bool solved = true;
        const std::string out = Transcript("n", [&] {
            solved = BubbleDew_Point(Fake_Volume_Fugacity, methode, 48, 2, 1, z, empty, &T,
                                     &P, 1);
        });
        EXPECT_FALSE(solved) << methode;
        EXPECT_NE(out.find("possible trivial solution\nNo solution: no dew point with two "
                           "distinct phases was found at this " +
                           std::string(methode == 1 ? "temperature" : "pressure") +
                           "\n\nDo you want to change"),
                  std::string::npos)
            << out;
    }
}
