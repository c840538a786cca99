// The model line of the result file: one line per served model code, worded
// for the file, and nothing for any other number a menu may leave in EoS.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "dorvac/dorvac.h"
#include "isochore_console.h"

namespace {

std::string Line_Of(int code) {
    dorvac::EoS = code;
    dorvac::stream = std::fopen("line.txt", "w+");
    if (dorvac::stream == nullptr) return "<no file>";
    dorvac::Stage_Model_Line();
    std::fclose(dorvac::stream);
    dorvac::stream = nullptr;
    return Read_File("line.txt");
}

const std::set<int> Served = {1,  2,  3,  4,  7,  9,  10, 12, 17, 18, 22, 24, 25, 26,
                              30, 33, 34, 36, 39, 43, 48, 53, 54, 55, 56, 60, 68};

}  // namespace

TEST(DorvacModelLine, TextsThatDifferFromMenusAndBlocks) {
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
    };
    for (const auto& r : rows) EXPECT_EQ(Line_Of(r.code), r.text) << "code " << r.code;
}

TEST(DorvacModelLine, OneLineForEveryServedCodeAndNoneOtherwise) {
    Enter_Temp_Dir();
    std::set<std::string> texts;
    for (int code = -2; code <= 70; ++code) {
        const std::string line = Line_Of(code);
        if (Served.count(code)) {
            const std::string head = "\nEquation of state : ";
            EXPECT_EQ(line.substr(0, head.size()), head) << "code " << code;
            EXPECT_GT(line.size(), head.size() + 5) << "code " << code;
            // One line, without a line end of its own and no conversion.
            EXPECT_EQ(line.find('\n', 1), std::string::npos) << "code " << code;
            EXPECT_EQ(line.find('%'), std::string::npos) << "code " << code;
            texts.insert(line);
        } else {
            EXPECT_EQ(line, "") << "code " << code;
        }
    }
    EXPECT_EQ(texts.size(), Served.size());  // no two codes share a text
}
