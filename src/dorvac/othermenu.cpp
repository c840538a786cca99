// Model menus for the fluids that no earlier menu serves: mixtures holding
// any of N2, C2H6, H2S, NH3, H2, O2 or CO that are no single pure gas. A
// cation fraction above 0 (Cl- is not looked at) gives the menu with salt.
#include "dorvac/dorvac.h"

namespace dorvac {

namespace {

const char* const Salt_Items[] = {"\t(1) Trevalan (1999) : any gas-mixture + NaCl"};
const int Salt_Codes[] = {10};

const char* const Gas_Items[] = {
    "\t(1) Redlich & Kwong (1949) : any gas-mixture",
    "\t(2) Chueh & Prausnitz (1967) : Hydrocarbons",
    "\t(3) Soave (1972) : Hydrocarbons",
    "\t(4) Lee & Kesler (1975) : Hydrocarbons",
    "\t(5) Peng & Robinson (1976) : any gas-mixture",
    "\t(6) Holloway (1977), Flowers (1979) : any gas-mixture",
    "\t(7) Trevalan (1999) : any gas-mixture + NaCl",
    "\t(8) Duan et al. (1992, 1996) : H2O-CO2-CH4-N2-CO-H2-O2-H2S",
};
// Item 8 names both Duan et al. papers; the model is the 1996 one.
const int Gas_Codes[] = {48, 12, 55, 39, 43, 30, 10, 18};

}  // namespace

void Stage_Menu_Other() {
    bool salt = false;
    for (int k = 0; k < 4; ++k)
        if (yion[k] > 0.0) salt = true;
    if (salt)
        Model_Menu(Salt_Items, Salt_Codes, 1);
    else
        Model_Menu(Gas_Items, Gas_Codes, 8);
}

}  // namespace dorvac
