/*
 * Checks the table that turns an equation-of-state code into a literature citation, and the
 * routine that prints it. Printed points the global stream at a temporary file, calls Print_EoS
 * and reads the text back. The tests compare the texts exactly, expect nothing for codes without
 * an entry, and compare the set of codes that have one with a fixed list. The last test covers
 * printing with no stream set.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "zozu/citations.h"
#include "zozu/zozu.h"

namespace {

std::string Printed(int code) {
    std::FILE* f = std::tmpfile();
    zozu::stream = f;
    Print_EoS(code);
    // Cleared before the file is closed, so that the global never points to a closed file.
    zozu::stream = nullptr;
    std::string text;
    // Going back to the start is also what C requires between writing and reading the same stream.
    std::rewind(f);
    // The int keeps EOF distinct from every byte value; a char could confuse the two.
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    std::fclose(f);
    return text;
}

}  // namespace

TEST(PrintEoS, CitationTexts) {
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {55, "Soave (1972)"},
        {0, "pers. comm. C.M. Trevalan"},
        {20, "Duschek et al. (1990)"},
        {56, "Span & Wagner (1996)"},
        {39, "Lee & Kesler (1975)"},
        {10, "Trevalan (1999) Bowers & Helgeson (1983)"},
        {25, "Haar & Gallagher (1978)"},
        {47, "Reamer et al. (1950), West (1948)"},
        {63, "Thiery et al. (1994), Soave (1972), Lee & Kesler (1975)"},
        {66, "Wagner & Pruss (1993)"},
        {68, "Zhang & Frantz (1987)"},
        {5, "Archer (1992)"},
        {6, "Trevalan et al. (1996)"},
        {9, "Bodnar (1993)"},
        {12, "Chueh & Prausnitz (1967)"},
        {14, "Conceicao et al. (1983)"},
        {17, "Duan et al. (1992)"},
        {18, "Duan et al. (1996)"},
        {19, "Dubois & Marignac (1997)"},
        {22, "Friend et al. (1991)"},
        {24, "Goodwin (1985)"},
        {27, "Hall et al. (1988)"},
        {29, "Harvie et al. (1984)"},
        {30, "Holloway (1977, 1981) Flowers (1979)"},
        {31, "Holmes & Mesmer (1983)"},
        {32, "Holmes et al. (1997)"},
        {33, "Jacobsen et al. (1986)"},
        {38, "Krumgalz et al. (1996)"},
        {41, "Moller (1988)"},
        {42, "Naden (1996)"},
        {43, "Peng & Robinson (1976)"},
        {44, "Phutela & Pitzer (1983)"},
        {45, "Potter et al. (1978)"},
        {46, "Oakes et al. (1990)"},
        {48, "Redlich & Kwong (1949)"},
        {53, "Setzmann & Wagner (1991)"},
        {57, "Spencer et al. (1990)"},
        {61, "Stewart & Jacobsen (1991)"},
    };
    for (const auto& c : cases) EXPECT_EQ(Printed(c.code), c.text) << c.code;
}

TEST(PrintEoS, CodesWithoutTextWriteNothing) {
    // 26 is served by a dispatcher but has no citation; 1, 34 and 60 belong
    // to the isochore program only.
    for (int code : {26, 1, 2, 34, 60, 67, -1, 69, 1000})
        EXPECT_EQ(Printed(code), "") << code;
}

TEST(PrintEoS, EveryCodeZozuCitesHasItsText) {
    const int cited[] = {0,  5,  6,  9,  10, 12, 14, 17, 18, 19, 20, 22, 24,
                         25, 27, 29, 30, 31, 32, 33, 38, 39, 41, 42, 43, 44,
                         45, 46, 47, 48, 53, 55, 56, 57, 61, 63, 66, 68};
    int with_text = 0;
    for (int code = -5; code <= 75; code++)
        if (EoS_Citation(code) != nullptr) with_text++;
    // Equal counts together with the lookups below show that both sets match: an additional entry
    // within the scanned range changes the count, and a missing one returns null. A new citation
    // therefore has to be added to the list as well.
    EXPECT_EQ(with_text, static_cast<int>(sizeof cited / sizeof cited[0]));
    for (int code : cited) EXPECT_NE(EoS_Citation(code), nullptr) << code;
}

TEST(PrintEoS, NoOpenFileIsHarmless) {
    zozu::stream = nullptr;
    Print_EoS(55);  // must not write anywhere or crash
    SUCCEED();
}
