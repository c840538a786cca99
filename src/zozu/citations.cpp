/*
 * Turns a model code into its literature text by a linear search of a fixed table and writes that
 * text to the result file. Printing goes through the lookup, so both entry points agree on which
 * codes have a text. The texts are string literals: a caller may keep the pointer for the whole
 * run and must not free it.
 */
#include "zozu/citations.h"

#include <cstdio>

#include "zozu/zozu.h"

namespace {

struct Citation {
    int code;
    const char* text;
};

// One row per model code that zozu can cite. Code 0 stands for three
// things at once (pure H2, the combined ion-interaction set of Trevalan
// 1999, the combined aqueous model) and all three are cited alike.
static const Citation citations[] = {
    {0, "pers. comm. C.M. Trevalan"},
    {5, "Archer (1992)"},
    {6, "Trevalan et al. (1996)"},
    {9, "Bodnar (1993)"},
    {10, "Trevalan (1999) Bowers & Helgeson (1983)"},
    {12, "Chueh & Prausnitz (1967)"},
    {14, "Conceicao et al. (1983)"},
    {17, "Duan et al. (1992)"},
    {18, "Duan et al. (1996)"},
    {19, "Dubois & Marignac (1997)"},
    {20, "Duschek et al. (1990)"},
    {22, "Friend et al. (1991)"},
    {24, "Goodwin (1985)"},
    {25, "Haar & Gallagher (1978)"},
    {27, "Hall et al. (1988)"},
    {29, "Harvie et al. (1984)"},
    {30, "Holloway (1977, 1981) Flowers (1979)"},
    {31, "Holmes & Mesmer (1983)"},
    {32, "Holmes et al. (1997)"},
    {33, "Jacobsen et al. (1986)"},
    {38, "Krumgalz et al. (1996)"},
    {39, "Lee & Kesler (1975)"},
    {41, "Moller (1988)"},
    {42, "Naden (1996)"},
    {43, "Peng & Robinson (1976)"},
    {44, "Phutela & Pitzer (1983)"},
    {45, "Potter et al. (1978)"},
    {46, "Oakes et al. (1990)"},
    {47, "Reamer et al. (1950), West (1948)"},
    {48, "Redlich & Kwong (1949)"},
    {53, "Setzmann & Wagner (1991)"},
    {55, "Soave (1972)"},
    {56, "Span & Wagner (1996)"},
    {57, "Spencer et al. (1990)"},
    {61, "Stewart & Jacobsen (1991)"},
    {63, "Thiery et al. (1994), Soave (1972), Lee & Kesler (1975)"},
    {66, "Wagner & Pruss (1993)"},
    {68, "Zhang & Frantz (1987)"},
};

}  // namespace

const char* EoS_Citation(int EoS) {
    // Codes are matched by equality, so gaps and row order do not matter; with a duplicate code
    // the first row would win. Code 26, for example, meets no row and ends at nullptr.
    for (const Citation& c : citations)
        if (c.code == EoS) return c.text;
    return nullptr;
}

void Print_EoS(int EoS) {
    const char* text = EoS_Citation(EoS);
    // Tested before the write because fputs needs a valid string and an open file. The caller gets
    // no sign that nothing was written.
    if (text == nullptr || zozu::stream == nullptr) return;
    std::fputs(text, zozu::stream);
}
