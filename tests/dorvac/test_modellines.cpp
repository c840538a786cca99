// The model line of the result file: one line per served model code, worded
// for the file, and nothing for any other number a menu may leave in EoS.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "dorvac/dorvac.h"
#include "isochore_console.h"

namespace {

// Runs the stage for one code and returns the exact bytes it wrote. The stage takes its input and
// output through the globals EoS and stream, so both are set before the call. If the file can't be
// opened, the returned marker matches neither a model line nor the empty text expected for other
// codes, so the tests fail instead of passing by accident.
std::string Line_Of(int code) {
    dorvac::EoS = code;
    // Mode w+ empties the file on each call; otherwise a code that writes nothing would read back
    // the line of the code before it.
    dorvac::stream = std::fopen("line.txt", "w+");
    if (dorvac::stream == nullptr) return "<no file>";
    dorvac::Stage_Model_Line();
    // Closing flushes the buffered text, so it has to come before the file is read back by name.
    std::fclose(dorvac::stream);
    dorvac::stream = nullptr;
    return Read_File("line.txt");
}

// Kept apart from the table of texts below: a newly served code has to be entered in both.
const std::set<int> Served = {1,  2,  3,  4,  7,  9,  10, 12, 17, 18, 22, 24, 25, 26,
                              30, 33, 34, 36, 39, 43, 48, 53, 54, 55, 56, 60, 68};

}  // namespace

TEST(DorvacModelLine, TextOfEveryServedCode) {
    Enter_Temp_Dir();
    const struct {
        int code;
        const char* text;
    } rows[] = {
        {9, "\nEquation of state : Bodnar & Vityk (1991) Knight & Bodnar (1989), Vm not specified"},
        {36, "\nEquation of state : Jacobs & Kerrick (1981), Kerrick &  Jacobs (1981)"},
        {1, "\nEquation of state : Anderko & Pitzer (1993a, 1993b), Duan et al. (1995)"},
        {7, "\nEquation of state : Belonoshko & Saxena (1991a,b)"},
        {17, "\nEquation of state : Duan et al. (1992a, b)"},
        {18, "\nEquation of state : Duan et al. (1992, 1996)"},
        {10, "\nEquation of state : Trevalan (1999), Bowers & Helgeson (1983)"},
        {43, "\nEquation of state : Peng & Robinson (1976), Gupta et al. (1980)"},
        {34, "\nEquation of state : Kell (1967), Kell & Whalley (1965)"},
        {54, "\nEquation of state : Shmonov & Shmulovich (1974)"},
        {68, "\nEquation of state : Zhang & Frantz (1987)"},
        // The texts that read like the menu items.
        {2, "\nEquation of state : Angus et al. (1976)"},
        {3, "\nEquation of state : Angus et al. (1978)"},
        {4, "\nEquation of state : Angus et al. (1979)"},
        {12, "\nEquation of state : Chueh & Prausnitz (1967)"},
        {22, "\nEquation of state : Friend et al. (1991)"},
        {24, "\nEquation of state : Goodwin (1985)"},
        {25, "\nEquation of state : Haar & Gallagher (1978)"},
        {26, "\nEquation of state : Haar et al. (1984)"},
        {30, "\nEquation of state : Holloway (1977), Flowers (1979)"},
        {33, "\nEquation of state : Jacobsen et al. (1986)"},
        {39, "\nEquation of state : Lee & Kesler (1975)"},
        {48, "\nEquation of state : Redlich & Kwong (1949)"},
        {53, "\nEquation of state : Setzmann & Wagner (1991)"},
        {55, "\nEquation of state : Soave (1972)"},
        {56, "\nEquation of state : Span & Wagner (1996)"},
        {60, "\nEquation of state : Sterner & Bodnar (1991)"},
    };
    // The whole text is compared, including the leading line break and the double space in the
    // line of code 36.
    for (const auto& r : rows) EXPECT_EQ(Line_Of(r.code), r.text) << "code " << r.code;
}

TEST(DorvacModelLine, OneLineForEveryServedCodeAndNoneOtherwise) {
    Enter_Temp_Dir();
    std::set<std::string> texts;
    // The range runs past both ends of Served (1 and 68), so negative numbers, zero, the gaps and
    // 69 to 70 are tried too.
    for (int code = -2; code <= 70; ++code) {
        const std::string line = Line_Of(code);
        if (Served.count(code)) {
            const std::string head = "\nEquation of state : ";
            EXPECT_EQ(line.substr(0, head.size()), head) << "code " << code;
            // The head has 21 characters, so a line needs at least 27; a head with no model name
            // after it fails.
            EXPECT_GT(line.size(), head.size() + 5) << "code " << code;
            // One line, without a line end of its own and no conversion.
            EXPECT_EQ(line.find('\n', 1), std::string::npos) << "code " << code;
            EXPECT_EQ(line.find('%'), std::string::npos) << "code " << code;
            // Equal texts collapse into one entry, which the size check after the loop detects.
            texts.insert(line);
        } else {
            EXPECT_EQ(line, "") << "code " << code;
        }
    }
    EXPECT_EQ(texts.size(), Served.size());  // no two codes share a text
}
