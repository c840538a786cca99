// Host mineral and the reference point of its correction: the group menu
// with its range check, the sub-menus read once without one, the groups
// that need no answer, and the reference point.
#include <gtest/gtest.h>

#include <string>

#include "dorvac/dorvac.h"
#include "isochore_console.h"

namespace {

// Feeds typed answers to the host-mineral stage and checks both the console text and the globals
// it leaves behind. SetUp resets the shared dorvac state and picks equation code 48, for which the
// menus appear. Run scripts the console, runs the stage once and hands back the output and, on
// request, the input left unread. Answers are consumed in order: group, then mineral if the group
// has a sub-menu, then the reference-point choice, then a temperature and pressure if that choice
// is 2. The unread rest therefore shows exactly how many questions were asked.
class DorvacHost : public ::testing::Test {
protected:
    void SetUp() override {
        dorvac::Reset_State();
        dorvac::EoS = 48;
    }
    std::string Run(const std::string& input, std::string* rest = nullptr) {
        ConsoleScript console(input);
        dorvac::Stage_Host();
        // The unread input has to be fetched here, while the scripted console still exists; it is
        // local to this call.
        if (rest) *rest = console.Rest();
        return console.Output();
    }
};

// Groups and Reference append this string while they are being initialised, so it must stay
// defined above them.
const std::string Prompt = "\n\n\t\t\t\t\t\t\tchoose number : ";
const std::string Intro = "\nVOLUMETRIC DATA of HOST MINERAL (Compressibility, Expansion)"
                          "\n\n\tQuartz : Hosieni et al. (1985)"
                          "\n\tother minerals : Berman (1988)";
const std::string Groups =
    "\n\t(0)  not specified\n\t(1)  Quartz\n\t(2)  Carbonate\n\t(3)  Olivine"
    "\n\t(4)  Al2SiO5\n\t(5)  Garnet\n\t(6)  Feldspar\n\t(7)  Pyroxene"
    "\n\t(8)  Amphibole\n\t(9)  Oxides\n\t(10) Cyclo-silicate\n\t(11) Sphene" +
    Prompt;
const std::string Group_Error = "\n\tERROR: choose a number between 0 and 11\n";
// The literal is split after \xB0 because a hex escape takes every hex digit that follows, and the
// C of Celsius would be read as part of it.
const std::string Reference = "\nIsochore corrections starting point:\n"
                              "\n\t(1) Default (25 \xB0" "C and 1 bar)"
                              "\n\t(2) Other temperature/pressure" +
                              Prompt;
const std::string Further = "\nFurther specification of mineral:\n";

}  // namespace

// With code 9 the stage prints its heading and one notice, then returns with mineral code 0, so
// the reference point is not asked for either.
TEST_F(DorvacHost, BodnarSkipsEveryMenu) {
    dorvac::EoS = 9;
    std::string rest;
    const std::string out = Run("1 1", &rest);
    EXPECT_EQ(out, "\n" + Sep() + Intro +
                       "\n\nVolumetric data of both fluid and mineral are not included");
    EXPECT_EQ(dorvac::min, 0);
    EXPECT_EQ(dorvac::Mineral, 0);
    EXPECT_EQ(rest, "1 1");  // nothing read
}

TEST_F(DorvacHost, PyroxeneWithTypedReferencePoint) {
    // Group 7, item 5 (jadeite, code 32), then choice 2 with 100 Celsius and 2000 bar. They are
    // stored in kelvin and MPa: 100 + 273.15 = 373.15 and 2000 / 10 = 200.
    const std::string out = Run("7 5 2 100 2000");
    EXPECT_EQ(out, "\n" + Sep() + Intro + "\n\nIn which mineral group is the fluid trapped:\n" +
                       Groups + Further +
                       "\n\t(1) enstatite (clino)\n\t(2) enstatite (ortho)\n\t(3) diopside"
                       "\n\t(4) ferrosilite\n\t(5) jadeite" +
                       Prompt + Reference + "\n\tTemperature (\xB0" "Celsius) =  " +
                       "\tPressure (bar) =  ");
    EXPECT_EQ(dorvac::Group, 7);
    EXPECT_EQ(dorvac::Mineral, 5);
    EXPECT_EQ(dorvac::min, 32);
    EXPECT_DOUBLE_EQ(dorvac::T0, 373.15);
    EXPECT_DOUBLE_EQ(dorvac::P0, 200.0);
}

TEST_F(DorvacHost, GroupOutOfRangeShowsTheMenuAgain) {
    std::string rest;
    // 12 and -1 are refused, each with an error and a fresh menu; 3 is accepted, 1 picks fayalite
    // (code 25) and the last 1 takes the default reference point.
    const std::string out = Run("12 -1 3 1 1", &rest);
    EXPECT_EQ(Count(out, Group_Error), 2);
    EXPECT_EQ(Count(out, Groups), 3);
    EXPECT_NE(out.find(Groups + Group_Error + Groups + Group_Error + Groups + Further +
                       "\n\t(1) fayalite\n\t(2) forsterite" + Prompt),
              std::string::npos);
    EXPECT_EQ(dorvac::min, 25);
    EXPECT_EQ(rest, "");
}

TEST_F(DorvacHost, GroupZeroAsksNothingMore) {
    std::string rest;
    const std::string out = Run("0 1", &rest);
    // The output ends with the group menu, so neither a sub-menu nor the reference-point menu
    // followed; the default reference values are still in place.
    EXPECT_EQ(out.substr(out.size() - Groups.size()), Groups);
    EXPECT_EQ(dorvac::min, 0);
    EXPECT_DOUBLE_EQ(dorvac::T0, 298.15);
    EXPECT_DOUBLE_EQ(dorvac::P0, 0.1);
    EXPECT_EQ(rest, "1");
}

TEST_F(DorvacHost, GroupsWithoutSubMenu) {
    const struct {
        const char* group;
        const char* line;
        int min;
    } rows[] = {{"1", "\n\talpha-beta transition is included in calculations\n", 53},
                {"10", "\n\tCordierite\n", 15},
                {"11", "\n\tSphene (Titanite)\n", 57}};
    for (const auto& r : rows) {
        dorvac::Reset_State();
        std::string rest;
        // The 1 after the group must go to the reference-point menu. If a group did ask for a
        // mineral, that 1 would be used up there and the 9 would not be left over.
        const std::string out = Run(std::string(r.group) + " 1 9", &rest);
        // No answer is read before the reference-point menu.
        EXPECT_EQ(out.substr(out.find(Further)), Further + r.line + Reference) << r.group;
        EXPECT_EQ(dorvac::min, r.min);
        EXPECT_EQ(dorvac::choice, 1);
        EXPECT_EQ(rest, "9");
    }
}

// The middle number is the sub-menu answer. Unlisted ones, such as 6 in group 7 or -1 in group 5,
// give code 0 and are not asked again, so the final 1 still reaches the reference-point menu.
TEST_F(DorvacHost, SubMenuAnswers) {
    const struct {
        const char* input;
        int min;
    } rows[] = {{"2 1 1", 11},  {"2 3 1", 37}, {"3 2 1", 27},  {"4 2 1", 34},
                {"5 3 1", 51},  {"6 1 1", 1},  {"6 3 1", 47},  {"7 5 1", 32},
                {"7 6 1", 0},   {"8 1 1", 7},  {"8 2 1", 60},  {"9 4 1", 58},
                {"4 0 1", 0},   {"5 -1 1", 0}, {"2 4 1", 0}};
    for (const auto& r : rows) {
        dorvac::Reset_State();
        const std::string out = Run(r.input);
        EXPECT_EQ(dorvac::min, r.min) << r.input;
        // An unlisted answer gives no message; the reference point follows.
        EXPECT_EQ(out.substr(out.size() - Reference.size()), Reference) << r.input;
        EXPECT_EQ(out.find("ERROR"), std::string::npos) << r.input;
    }
}

TEST_F(DorvacHost, ReferencePointMenuRangeCheck) {
    const std::string out = Run("1 0 3 1");
    const std::string error = "\n\tERROR: choose a number between 1 and 2\n";
    EXPECT_EQ(Count(out, error), 2);
    // The search text starts at the first option, leaving out the heading, so the count of three
    // holds whether or not the heading is repeated after an error.
    EXPECT_EQ(Count(out, Reference.substr(Reference.find("\n\t(1) Default"))), 3);
    EXPECT_EQ(dorvac::choice, 1);
    EXPECT_DOUBLE_EQ(dorvac::T0, 298.15);
    EXPECT_DOUBLE_EQ(dorvac::P0, 0.1);
}

TEST_F(DorvacHost, TypedDefaultEqualsTheDefault) {
    Run("1 2 25 1");
    EXPECT_DOUBLE_EQ(dorvac::T0, 298.15);
    EXPECT_DOUBLE_EQ(dorvac::P0, 0.1);
}

TEST_F(DorvacHost, ReferencePointWithoutVolumeIsAskedAgain) {
    // The Berman volume is 0 at 0 K or 0 bar, and the loop divides by it.
    const std::string out = Run("2 1 2 -273.15 1 25 0 25 1");
    EXPECT_EQ(Count(out, "\n\tTemperature (\xB0" "Celsius) =  "), 3);
    EXPECT_DOUBLE_EQ(dorvac::T0, 298.15);
    EXPECT_DOUBLE_EQ(dorvac::P0, 0.1);
    EXPECT_EQ(dorvac::min, 11);
}

TEST_F(DorvacHost, EndOfInputInTheGroupMenuEndsTheRun) {
    // The stage ends the process when input runs out, so it runs in a death-test child; both
    // numbers are out of range, which leaves the menu waiting for a third.
    EXPECT_EXIT(
        {
            ConsoleScript console("13 12");
            dorvac::Stage_Host();
        },
        ::testing::ExitedWithCode(1), "");
}

// Every sub-menu lists its minerals in order; each item sets its code.
TEST_F(DorvacHost, SubMenuItemsAndCodes) {
    const struct {
        int group;
        const char* items;
        // Shorter lists are filled up with zeros, which mark their end; a mineral code of 0
        // therefore cannot be listed here.
        int codes[5];
    } rows[] = {
        {2,
         "\n\t(1) calcite"
         "\n\t(2) dolomite"
         "\n\t(3) magnesite",
         {11, 21, 37}},
        {3,
         "\n\t(1) fayalite"
         "\n\t(2) forsterite",
         {25, 27}},
        {4,
         "\n\t(1) andalusite"
         "\n\t(2) kyanite"
         "\n\t(3) sillimanite",
         {5, 34, 56}},
        {5,
         "\n\t(1) almandine"
         "\n\t(2) grossular"
         "\n\t(3) pyrope",
         {4, 29, 51}},
        {6,
         "\n\t(1) albite"
         "\n\t(2) anorthite"
         "\n\t(3) potasium-feldspar",
         {1, 6, 47}},
        {7,
         "\n\t(1) enstatite (clino)"
         "\n\t(2) enstatite (ortho)"
         "\n\t(3) diopside"
         "\n\t(4) ferrosilite"
         "\n\t(5) jadeite",
         {22, 23, 20, 26, 32}},
        {8,
         "\n\t(1) Anthophyllite"
         "\n\t(2) Tremolite",
         {7, 60}},
        {9,
         "\n\t(1) Corundum"
         "\n\t(2) Periclase"
         "\n\t(3) Rutile"
         "\n\t(4) Spinel",
         {16, 45, 55, 58}},
    };
    for (const auto& r : rows) {
        // The bound of 5 is needed for group 7, which fills the array and has no closing zero.
        int n = 0;
        while (n < 5 && r.codes[n] != 0) ++n;
        for (int item = 1; item <= n; ++item) {
            // Without a reset for each item, the code set by the previous one could hide an item
            // that sets nothing.
            dorvac::Reset_State();
            dorvac::EoS = 48;
            const std::string out =
                Run(std::to_string(r.group) + " " + std::to_string(item) + " 1");
            EXPECT_NE(out.find(Further + r.items + Prompt + Reference), std::string::npos)
                << "group " << r.group;
            EXPECT_EQ(dorvac::min, r.codes[item - 1]) << "group " << r.group << " item " << item;
        }
    }
}
