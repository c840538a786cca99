// Liquid-vapour split: the dialogue and the lever rule with a stand-in model
// whose numbers follow by hand.
#include "thermo/liqvap.h"

#include <gtest/gtest.h>

#include <string>

#include "fake_phases.h"
#include "eos/peng.h"
#include "eos/redlich.h"
#include "globals/numdef.h"
#include "thermo/bubbledew.h"
#include "zozu/dispatch.h"

namespace {

const std::string stars(75, '*');

// Pure CH4 at the table's critical point (190.6 K, 4.6 MPa): the Wilson
// K-factor is exactly 1, so the start is the trivial solution and the first
// step stops; the lever rule alone decides the volume fraction.
struct Split_Run {
    std::string out;
    double P, Fvap;
};

Split_Run Split(double Vx, double Vy, double Vbulk, const char* answers) {
    fake = Fake_Phases();
    fake.V_liquid = Vx;
    fake.V_vapour = Vy;
    double z[10] = {0, 0, 1.0};
    Split_Run r{"", 4.6, 0.5};
    r.out = Transcript(answers, [&] {
        LiqVap_Equilibrium(Fake_Volume_Fugacity, 48, 7, 8, z, empty, Vbulk,
                           190.6, &r.P, &r.Fvap);
    });
    return r;
}

std::string Result_Block(const std::string& pressure, const std::string& bar,
                         const std::string& fvol, int iterations) {
    return "\n" + stars + "\nResult of Liquid-Vapour Equilibria Calculations" +
           "\n\nTemperature = 190.6 K, -82.55\xB0" "C" +
           "\nPressure = " + pressure + " MPa, " + bar + " bar" +
           "\nVolume fraction vapour = " + fvol + "\nZero function = 0" +
           "\nNumber of iterations : " + std::to_string(iterations) +
           "\n\nPhase 1\t\t50 cc/mol" + "\nx(CH4)\t\t1 (f = " + pressure +
           " MPa)" + "\n\nPhase 2\t\t150 cc/mol" + "\nx(CH4)\t\t1 (f = " +
           pressure + " MPa)" + "\n" +
           "\nWarning: phases have nearly equal compositions, possible "
           "trivial solution";
}

const std::string question =
    "\n\nDo you want to change the numerical approximation? (y/n) ";

// Restart with a vapour fraction of 0 refused; after it both zero functions
// are 0, so the step is half the typed pressure: 5 -> 7.5 MPa.
TEST(LiqVapDialogue, TranscriptWithRestart) {
    const Split_Run r = Split(50, 150, 100, "y 1 0 0.5 5 1e-10 n");
    const std::string expected =
        "\n" + stars +
        "\nLiquid-Vapour equilibrium is numerically analysed. Conversion "
        "depends on"
        "\nthe chosen initial parameters. The trivial solution may regularly "
        "occur."
        "\nYou may adjust the initiation until you reach a satisfying result."
        "\n\nIteration number: 1" +
        Result_Block("4.6", "46", "0.75", 1) + question +
        "\n\tInitial liquid composition (amount-of-substance fractions):\n\n"
        "\tx(CH4) = "
        "\n\tNew mass fraction of vapour (number between 0 and 1) = "
        "\nERROR: the vapour fraction must not be 0"
        "\n\tNew mass fraction of vapour (number between 0 and 1) = "
        "\n\tNew Pressure Approach (in MPa) = "
        "\n\tNew Precision (default is 1e-12) = "
        "\nIteration number:  2" +
        Result_Block("7.5", "75", "0.75", 2) + question;
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.P, 7.5);
    EXPECT_EQ(r.Fvap, 0.75);
    EXPECT_EQ(Molar_Volume[7], 50.0);
    EXPECT_EQ(Molar_Volume[8], 150.0);
    EXPECT_DOUBLE_EQ(Density[8], CH4.Mole_Weight / 150.0);
    EXPECT_EQ(CH4.Molefraction[7], 1.0);
    EXPECT_EQ(CH4.Molefraction[8], 1.0);
}

// Volume fraction (Vx - V) Vy / ((Vx - Vy) V) and the message after the
// result block: none, the reversed reading, or no solution, never two.
TEST(LiqVapLeverRule, VolumeFractionMessages) {
    const std::string none = "";
    const std::string no_solution =
        "\nNo solution: volume fraction is not a value between 0 and 1";
    struct Case {
        double Vx, Vy, V;
        const char* fvol;
        double Fvap;
        std::string message;
    };
    const Case cases[] = {
        {50, 150, 100, "0.75", 0.75, none},
        {150, 50, 100, "0.25", 0.25,
         "\nWarning: reversed solution, volume fraction vapour = 0.75"},
        {150, 120, 100, "2", 2.0, no_solution},
        {50, 80, 100, "1.33333", 4.0 / 3.0, no_solution},
        // Equal volumes or no bulk volume: the lever rule does not apply and
        // the start fraction stays (with no bulk volume the liquid is larger).
        {100, 100, 100, "0.5", 0.5, none},
        {50, 150, 0, "0.5", 0.5,
         "\nWarning: reversed solution, volume fraction vapour = 0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Vx) + " " + std::to_string(c.Vy) + " " +
                     std::to_string(c.V));
        const Split_Run r = Split(c.Vx, c.Vy, c.V, "n");
        EXPECT_NE(r.out.find(std::string("\nVolume fraction vapour = ") +
                             c.fvol + "\n"),
                  std::string::npos);
        const auto block_end = r.out.find("\nx(CH4)\t\t1 (f = 4.6 MPa)\n",
                                          r.out.find("Phase 2"));
        ASSERT_NE(block_end, std::string::npos);
        const auto after = block_end + std::string("\nx(CH4)\t\t1 (f = 4.6 MPa)\n").size();
        const auto warning = r.out.find("\nWarning: phases", after);
        EXPECT_EQ(r.out.substr(after, warning - after), c.message);
        EXPECT_DOUBLE_EQ(r.Fvap, c.Fvap);
        EXPECT_EQ(r.P, 4.6);
    }
}

// With K = 2 (liquid coefficient 2, vapour 1) the split of pure CH4 is
// x = 1 / (F + 1) at the vapour fraction F of the lever rule,
// F = (Vx - V) / (Vx - Vy); from 2 on it becomes (1 + 0.5) / 2, from -1 down
// 0.5 / 2 (start fraction 0.5). The first step stops (its step is 0).
TEST(LiqVapLeverRule, GuardsOnTheVapourFraction) {
    struct Case {
        double Vx, Vy, V, x;
    };
    const Case cases[] = {
        {150, 130, 100, 1 / 1.75},  // F = 2.5
        {150, 125, 100, 1 / 1.75},  // F = 2
        {150, 120, 100, 0.375},     // F = 5/3 passes
        {50, 40, 55, 2.0},          // F = -0.5 passes
        {60, 20, 100, 0.8},         // F = -1
        {50, 40, 100, 0.8},         // F = -5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Vx) + " " + std::to_string(c.Vy) + " " +
                     std::to_string(c.V));
        fake = Fake_Phases();
        fake.V_liquid = c.Vx;
        fake.V_vapour = c.Vy;
        fake.phi_liquid = 2.0;
        double z[10] = {0, 0, 1.0};
        double P = 4.6, F = 0.5;
        Transcript("n", [&] {
            LiqVap_Equilibrium(Fake_Volume_Fugacity, 48, 7, 8, z, empty, c.V,
                               190.6, &P, &F);
        });
        EXPECT_NEAR(CH4.Molefraction[7], c.x, 1e-12);
        EXPECT_NEAR(CH4.Molefraction[8], 2.0 * c.x, 1e-12);
    }
}

// With K = 2 and the lever rule at 0.75 by volume (0.5 by amount), x = 2/3
// and y = 4/3 of pure CH4: the summation message, with its blank after
// "a.s.", is the only one after the phase blocks.
TEST(LiqVapDialogue, SummationMessage) {
    fake = Fake_Phases();
    fake.V_liquid = 50;
    fake.V_vapour = 150;
    fake.phi_liquid = 2.0;
    double z[10] = {0, 0, 1.0};
    double P = 4.6, F = 0.5;
    const std::string out = Transcript("n", [&] {
        LiqVap_Equilibrium(Fake_Volume_Fugacity, 48, 7, 8, z, empty, 100, 190.6,
                           &P, &F);
    });
    const std::string phase2 = "\n\nPhase 2\t\t150 cc/mol\nx(CH4)\t\t1.33333 (f = ";
    const auto at = out.find(phase2);
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(out.find("\nVolume fraction vapour = 0.75\nZero function = -0.666667"
                       "\nNumber of iterations : 1\n\nPhase 1\t\t50 cc/mol"
                       "\nx(CH4)\t\t0.666667 (f = "),
              std::string::npos);
    const auto tail = out.find(" MPa)\n", at);
    ASSERT_NE(tail, std::string::npos);
    EXPECT_EQ(out.substr(tail),
              " MPa)\n"
              "\nNo solution: summation of a.s. fractions is not equal to 1" +
                  question);
    EXPECT_NEAR(CH4.Molefraction[7], 2.0 / 3.0, 1e-15);
    EXPECT_EQ(F, 0.75);
}

// At a restart the vapour follows from the typed liquid by the mass balance
// y = (z - (1 - frac) x) / frac: the bulk itself when the liquid is typed as
// the bulk with frac 0.5, and (0.4, 0.6) from a liquid of (0.8, 0.2).
TEST(LiqVapDialogue, RestartVapourFromTheMassBalance) {
    struct Case {
        const char* answers;
        double y_CH4, y_N2;
    };
    const Case cases[] = {
        {"y 0.6 0.4 0.5 5 1e-10 n", 0.6, 0.4},
        {"y 0.8 0.2 0.5 5 1e-10 n", 0.4, 0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        fake = Fake_Phases();
        fake.V_liquid = 50;
        fake.V_vapour = 150;
        double z[10] = {0, 0, 0.6, 0.4};
        double P = 4.6, F = 0.5;
        const std::string out = Transcript(c.answers, [&] {
            LiqVap_Equilibrium(Fake_Volume_Fugacity, 48, 7, 8, z, empty, 100,
                               190.6, &P, &F);
        });
        EXPECT_NE(out.find("\tx(CH4) = \tx(N2) = \n\tNew mass fraction"),
                  std::string::npos);
        ASSERT_GE(fake.vapour_calls, 2);
        // The first vapour call is the first step; the second the restart.
        EXPECT_NEAR(fake.vapour_y[1][2], c.y_CH4, 1e-15);
        EXPECT_NEAR(fake.vapour_y[1][3], c.y_N2, 1e-15);
        for (int i : {0, 1, 4, 5, 6, 7, 8, 9})
            EXPECT_EQ(fake.vapour_y[1][i], 0.0) << i;
    }
}

TEST(LiqVapDialogue, NoComponentIsReported) {
    double P = 4.0, F = 0.5;
    const std::string out = Transcript("", [&] {
        LiqVap_Equilibrium(Fake_Volume_Fugacity, 48, 7, 8, empty, empty, 100,
                           293.15, &P, &F);
    });
    EXPECT_EQ(out,
              "\nNo solution: no component has an amount-of-substance "
              "fraction above 0");
    EXPECT_EQ(P, 4.0);
    EXPECT_EQ(F, 0.5);
}

void Run_With_Answers(const char* answers) { Split(50, 150, 100, answers); }

TEST(LiqVapDialogue, EndOfInput) {
    EXPECT_EXIT(Run_With_Answers(""), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(Run_With_Answers("y 1 0"), testing::ExitedWithCode(1), "");
}

// CO2 0.8, CH4 0.2 at 250 K and 150 cm3/mol, between the liquid and the
// vapour volumes: equal fugacities in the two phases, a volume fraction
// inside 0..1 that reproduces the bulk volume, phase volumes that belong to
// the written compositions, and a pressure between the dew and bubble points.
TEST(LiqVapRealModel, SplitReproducesTheBulk) {
    struct Model {
        int code;
        double (*volume)(int, double*, double, double);
    };
    for (const Model& m : {Model{48, Volume_Redlich}, Model{43, Volume_Peng}}) {
        SCOPED_TRACE(m.code);
        double z[10] = {0, 0.8, 0.2};
        const double T = 250.0, Vbulk = 150.0;
        double P = 4.0, F = 0.5;
        const std::string out = Transcript("n", [&] {
            LiqVap_Equilibrium(Volume_Fugacity, m.code, 7, 8, z, empty, Vbulk,
                               T, &P, &F);
        });
        EXPECT_EQ(out.find("Warning"), std::string::npos);
        EXPECT_EQ(out.find("No solution"), std::string::npos);
        for (Gas* g : {&CO2, &CH4})
            EXPECT_NEAR(g->Fugacity[7], g->Fugacity[8], 1e-8 * g->Fugacity[8]);
        ASSERT_GT(F, 0.0);
        ASSERT_LT(F, 1.0);
        const double Vx = Molar_Volume[7], Vy = Molar_Volume[8];
        const double a = F * Vbulk / Vy;  // vapour amount fraction
        EXPECT_NEAR((1 - a) * Vx + a * Vy, Vbulk, 1e-9 * Vbulk);
        double x[10] = {0}, y[10] = {0};
        for (int i : {1, 2}) {
            x[i] = (i == 1 ? CO2 : CH4).Molefraction[7];
            y[i] = (i == 1 ? CO2 : CH4).Molefraction[8];
            EXPECT_NEAR((1 - a) * x[i] + a * y[i], z[i], 1e-9);
        }
        EXPECT_NEAR(x[1] + x[2], 1.0, 1e-9);
        EXPECT_NEAR(y[1] + y[2], 1.0, 1e-9);
        EXPECT_NEAR(m.volume(0, x, T, P), Vx, 1e-7 * Vx);
        EXPECT_NEAR(m.volume(2, y, T, P), Vy, 1e-7 * Vy);

        double Tb = T, Pbubble = 0, Pdew = 0;
        Transcript("n n", [&] {
            BubbleDew_Point(Volume_Fugacity, 1, m.code, 2, 1, z, empty, &Tb,
                            &Pbubble, 2);
            BubbleDew_Point(Volume_Fugacity, 1, m.code, 2, 1, z, empty, &Tb,
                            &Pdew, 1);
        });
        EXPECT_GT(P, Pdew);
        EXPECT_LT(P, Pbubble);
    }
}

// A model that gives no numbers: the split ends after its first step with
// one line, and leaves pressure 0, vapour fraction 0 and no volumes.
TEST(LiqVapLost, NotANumberEndsTheSearch) {
    double z[10] = {0, 0.95, 0.05};
    double P = 5.0, F = 0.5;
    const std::string out = Transcript("", [&] {
        LiqVap_Equilibrium(Nan_Volume_Fugacity, 43, 7, 8, z, empty, 60.0,
                           293.15, &P, &F);
    });
    const std::string tail =
        "\n\nIteration number: 1"
        "\nNo solution found: the iteration reached a value that is not a number";
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
    EXPECT_EQ(P, 0.0);
    EXPECT_EQ(F, 0.0);
    for (int slot : {7, 8}) {
        EXPECT_EQ(Molar_Volume[slot], 0.0);
        EXPECT_EQ(CO2.Molefraction[slot], 0.95);
        EXPECT_EQ(CH4.Molefraction[slot], 0.05);
    }
}

TEST(LiqVapDialogue, VapourFractionOutsideZeroToOneIsAskedAgain) {
    const Split_Run r = Split(50, 150, 100, "y 1 2 -0.1 0 0.5 5 1e-12 n");
    const std::string prompt = "\n\tNew mass fraction of vapour (number between 0 and 1) = ";
    const std::string outside = "\nERROR: the vapour fraction must lie between 0 and 1" + prompt;
    const std::string zero = "\nERROR: the vapour fraction must not be 0" + prompt;
    int n_outside = 0, n_zero = 0;
    for (std::size_t p = r.out.find(outside); p != std::string::npos; p = r.out.find(outside, p + 1))
        ++n_outside;
    for (std::size_t p = r.out.find(zero); p != std::string::npos; p = r.out.find(zero, p + 1))
        ++n_zero;
    EXPECT_EQ(n_outside, 2);
    EXPECT_EQ(n_zero, 1);
}

}  // namespace

// Whether the end is a split the caller may use: a volume fraction inside
// 0..1, phases that sum to 1 and are not one phase twice (both warnings).
TEST(LiqVapVerdict, OnlyASplitIsASplit) {
    const struct {
        double Vx, Vy, V, phi_liquid;
        bool split;
    } cases[] = {
        {50, 150, 100, 1.0, true},    // pure CH4, volume fraction 0.75
        {100, 100, 100, 1.0, false},  // one phase twice, fraction kept at 0.5
        {50, 150, 100, 2.0, false},   // sums 2/3 and 4/3
        {50, 150, 40, 1.0, false},    // fraction below 0
    };
    for (const auto& c : cases) {
        fake = Fake_Phases();
        fake.V_liquid = c.Vx;
        fake.V_vapour = c.Vy;
        fake.phi_liquid = c.phi_liquid;
        double z[10] = {0, 0, 1.0};
        double P = 4.6, F = 0.5;
        bool split = !c.split;
        Transcript("n", [&] {
            split = LiqVap_Equilibrium(Fake_Volume_Fugacity, 48, 7, 8, z, empty, c.V, 190.6,
                                       &P, &F);
        });
        EXPECT_EQ(split, c.split) << c.Vx << " " << c.Vy << " " << c.V << " " << c.phi_liquid;
    }
}
