// The line of the result file that names the equation of state of the
// isochore. Its citations are worded for the file and differ from the menu
// items and the reference blocks (Bodnar & Vityk, for one, carries 1991).
#include <cstdio>

#include "dorvac/dorvac.h"

namespace dorvac {

namespace {

const char* Model_Text(int code) {
    switch (code) {
    case 1: return "\nEquation of state : Anderko & Pitzer (1993a, 1993b), Duan et al. (1995)";
    case 2: return "\nEquation of state : Angus et al. (1976)";
    case 3: return "\nEquation of state : Angus et al. (1978)";
    case 4: return "\nEquation of state : Angus et al. (1979)";
    case 7: return "\nEquation of state : Belonoshko & Saxena (1991a,b)";
    case 9: return "\nEquation of state : Bodnar & Vityk (1991) Knight & Bodnar (1989), Vm not specified";
    case 10: return "\nEquation of state : Trevalan (1999), Bowers & Helgeson (1983)";
    case 12: return "\nEquation of state : Chueh & Prausnitz (1967)";
    case 17: return "\nEquation of state : Duan et al. (1992a, b)";
    case 18: return "\nEquation of state : Duan et al. (1992, 1996)";
    case 22: return "\nEquation of state : Friend et al. (1991)";
    case 24: return "\nEquation of state : Goodwin (1985)";
    case 25: return "\nEquation of state : Haar & Gallagher (1978)";
    case 26: return "\nEquation of state : Haar et al. (1984)";
    case 30: return "\nEquation of state : Holloway (1977), Flowers (1979)";
    case 33: return "\nEquation of state : Jacobsen et al. (1986)";
    case 34: return "\nEquation of state : Kell (1967), Kell & Whalley (1965)";
    case 36: return "\nEquation of state : Jacobs & Kerrick (1981), Kerrick &  Jacobs (1981)";
    case 39: return "\nEquation of state : Lee & Kesler (1975)";
    case 43: return "\nEquation of state : Peng & Robinson (1976), Gupta et al. (1980)";
    case 48: return "\nEquation of state : Redlich & Kwong (1949)";
    case 53: return "\nEquation of state : Setzmann & Wagner (1991)";
    case 54: return "\nEquation of state : Shmonov & Shmulovich (1974)";
    case 55: return "\nEquation of state : Soave (1972)";
    case 56: return "\nEquation of state : Span & Wagner (1996)";
    case 60: return "\nEquation of state : Sterner & Bodnar (1991)";
    case 68: return "\nEquation of state : Zhang & Frantz (1987)";
    default: return nullptr;  // no model of this program: no line
    }
}

}  // namespace

void Stage_Model_Line() {
    const char* text = Model_Text(EoS);
    // Written as plain text: none of the citations holds a conversion.
    if (text != nullptr && stream != nullptr) std::fputs(text, stream);
}

}  // namespace dorvac
