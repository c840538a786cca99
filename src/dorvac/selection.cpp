// Choice of the equation of state of the isochore: the loop of menu,
// reference block and continue question, and the chain of composition tests
// that picks one of the model menus.
//
// The composition tests compare doubles exactly, without tolerance: after
// the normalisation a single gas is exactly 1.0 only when nothing of
// ordinary size is beside it, and a fraction is "0" only when it compares
// equal to 0.0 (a NaN fails both tests). A cation counts only when its
// fraction is greater than 0.0; the Cl- fraction is never looked at.
#include <iostream>

#include "dorvac/dorvac.h"
#include "globals/console.h"

namespace dorvac {

namespace {

const char* const Prompt = "\n\n\t\t\t\t\t\t\tchoose number : ";

// Texts that several menus share under the same item number.
const char* const RK1 = "\t(1) Redlich & Kwong (1949) : any gas-mixture";
const char* const Holloway2 = "\t(2) Holloway (1977), Flowers (1979) : any gas-mixture";
const char* const Kerrick3 =
    "\t(3) Jacobs & Kerrick (1981), Kerrick & Jacobs (1981) : H2O-CO2-CH4";

// The same texts in the menus of two-digit item numbers.
const char* const RK1w = "\t(1)  Redlich & Kwong (1949) : any gas-mixture";
const char* const CP2w = "\t(2)  Chueh & Prausnitz (1967) : Hydrocarbons";
const char* const Soave3w = "\t(3)  Soave (1972) : Hydrocarbons";
const char* const Lee4w = "\t(4)  Lee & Kesler (1975) : Hydrocarbons";
const char* const Peng5w = "\t(5)  Peng & Robinson (1976) : any gas-mixture";
const char* const Holloway6w = "\t(6)  Holloway (1977), Flowers (1979) : any gas-mixture";
const char* const Trevalan9w = "\t(9)  Trevalan (1999) : any gas-mixture + NaCl";
const char* const Duan96_13w = "\t(13) Duan et al. (1992, 1996) : H2O-CO2-CH4-N2-CO-H2-O2-H2S";

// Water with salt.
const char* const Menu1[] = {
    "\t(1) Haar et al. (1984) : pure H2O",
    "\t(2) Trevalan (1999) Bowers & Helgeson (1983) : any gas-mixture + NaCl",
    "\t(3) Zhang & Frantz (1987) : H2O-NaCl, H2O-KCl, H2O-CaCl2",
    "\t(4) Anderko & Pitzer (1993) : H2O-NaCl-KCl",
    "\t(5) Bodnar & Vityk (1994) Knight & Bodnar (1989) : H2O-NaCl",
};
const int Codes1[] = {26, 10, 68, 1, 9};

// Pure water.
const char* const Menu2[] = {
    RK1w,
    "\t(2)  Kell (1967), Kell & Whalley (1965) : pure H2O",
    "\t(3)  Holloway (1977), Flowers (1979) : any gas-mixture",
    "\t(4)  Jacobs & Kerrick (1981), Kerrick & Jacobs (1981) : H2O-CO2-CH4",
    "\t(5)  Trevalan (1999), Bowers & Helgeson (1983) : any gas-mixture + NaCl",
    "\t(6)  Haar et al. (1984) : pure H2O",
    "\t(7)  Zhang & Frantz (1987) : H2O-NaCl-KCl-CaCl2",
    "\t(8)  Belonoshko & Saxena (1991a) : pure H2O",
    "\t(9)  Sterner & Bodnar (1991) : H2O-CO2",
    "\t(10) Duan et al. (1992a, 1992b) : H2O-CO2-CH4",
    "\t(11) Anderko & Pitzer (1993) : H2O-NaCl-KCl",
    "\t(12) Bodnar & Vityk (1994) Knight & Bodnar (1989) : H2O-NaCl",
    Duan96_13w,
};
const int Codes2[] = {48, 34, 30, 36, 10, 26, 68, 7, 60, 17, 1, 9, 18};

// Pure CO2.
const char* const Menu3[] = {
    RK1w,
    CP2w,
    Soave3w,
    "\t(4)  Shmonov & Shmulovich (1974) : pure CO2",
    "\t(5)  Lee & Kesler (1975) : Hydrocarbons",
    "\t(6)  Peng & Robinson (1976) : any gas-mixture",
    "\t(7)  Angus et al. (1976) : pure CO2",
    "\t(8)  Holloway (1977), Flowers (1979) : any gas-mixture",
    "\t(9)  Jacobs & Kerrick (1981), Kerrick & Jacobs (1981) : H2O-CO2-CH4",
    "\t(10) Trevalan (1999), Bowers & Helgeson (1983) : any gas-mixture + NaCl",
    "\t(11) Belonoshko & Saxena (1991b) : pure CO2",
    "\t(12) Sterner & Bodnar (1991) : H2O-CO2",
    "\t(13) Duan et al. (1992a, 1992b) : H2O-CO2-CH4",
    "\t(14) Duan et al. (1992, 1996) : H2O-CO2-CH4-N2-CO-H2-O2-H2S",
    "\t(15) Span & Wagner (1996) : pure CO2",
};
const int Codes3[] = {48, 12, 55, 54, 39, 43, 2, 30, 36, 10, 7, 60, 17, 18, 56};

// Pure CH4.
const char* const Menu4[] = {
    RK1w,
    CP2w,
    Soave3w,
    Lee4w,
    Peng5w,
    Holloway6w,
    "\t(7)  Angus et al. (1978) : pure CH4",
    "\t(8)  Jacobs & Kerrick (1981), Kerrick & Jacobs (1981) : H2O-CO2-CH4",
    Trevalan9w,
    "\t(10) Belonoshko & Saxena (1991b) : pure CH4",
    "\t(11) Setzman & Wagner (1991) : pure CH4",
    "\t(12) Duan et al. (1992a, 1992b) : H2O-CO2-CH4",
    Duan96_13w,
};
const int Codes4[] = {48, 12, 55, 39, 43, 30, 3, 36, 10, 7, 53, 17, 18};

// Pure N2.
const char* const Menu5[] = {
    RK1w,
    CP2w,
    Soave3w,
    Lee4w,
    Peng5w,
    Holloway6w,
    "\t(7)  Angus et al. (1979) : pure N2",
    "\t(8)  Jacobsen et al. (1986) : pure N2",
    Trevalan9w,
    "\t(10) Duan et al. (1992, 1996) : H2O-CO2-CH4-N2-CO-H2-O2-H2S",
};
const int Codes5[] = {48, 12, 55, 39, 43, 30, 4, 33, 10, 18};

// Single gases C2H6, H2S and NH3: Chueh & Prausnitz is item 2.
const char* const CP2 = "\t(2) Chueh & Prausnitz (1967) : Hydrocarbons";
const char* const Soave3 = "\t(3) Soave (1972) : Hydrocarbons";
const char* const Lee4 = "\t(4) Lee & Kesler (1975) : Hydrocarbons";
const char* const Peng5 = "\t(5) Peng & Robinson (1976) : any gas-mixture";
const char* const Holloway6 = "\t(6) Holloway (1977), Flowers (1979) : any gas-mixture";
const char* const Trevalan7 = "\t(7) Trevalan (1999) : any gas-mixture + NaCl";

const char* const Menu6[] = {RK1, CP2, Soave3, Lee4, Peng5, Holloway6, Trevalan7,
                             "\t(8) Friend et al. (1991) : pure C2H6"};
const int Codes6[] = {48, 12, 55, 39, 43, 30, 10, 22};

const char* const Menu7[] = {
    RK1, CP2, Soave3, Lee4, Peng5, Holloway6, Trevalan7,
    "\t(8) Duan et al. (1992, 1996) : H2O-CO2-CH4-N2-CO-H2-O2-H2S"};
const int Codes7[] = {48, 12, 55, 39, 43, 30, 10, 18};

const char* const Menu8[] = {RK1, CP2, Soave3, Lee4, Peng5, Holloway6,
                             "\t(7) Haar & Gallagher (1978) : pure NH3",
                             "\t(8) Trevalan (1999) : any gas-mixture + NaCl"};
const int Codes8[] = {48, 12, 55, 39, 43, 30, 25, 10};

// Single gases H2, O2 and CO: no Chueh & Prausnitz item, Soave is item 2.
const char* const Soave2 = "\t(2) Soave (1972) : Hydrocarbons";
const char* const Lee3 = "\t(3) Lee & Kesler (1975) : Hydrocarbons";
const char* const Peng4 = "\t(4) Peng & Robinson (1976) : any gas-mixture";
const char* const Holloway5 = "\t(5) Holloway (1977), Flowers (1979) : any gas-mixture";
const char* const Trevalan6 = "\t(6) Trevalan (1999) : any gas-mixture + NaCl";
const char* const Duan96_8 =
    "\t(8) Duan et al. (1992, 1996) : H2O-CO2-CH4-N2-CO-H2-O2-H2S";

const char* const Menu9[] = {RK1, Soave2, Lee3, Peng4, Holloway5, Trevalan6,
                             "\t(7) Belonoshko & Saxena (1991b) : pure H2", Duan96_8};
const int Codes9[] = {48, 55, 39, 43, 30, 10, 7, 18};

const char* const Menu10[] = {RK1, Soave2, Lee3, Peng4, Holloway5, Trevalan6,
                              "\t(7) Belonoshko & Saxena (1991b) : pure O2", Duan96_8};
const int Codes10[] = {48, 55, 39, 43, 30, 10, 7, 18};

const char* const Menu11[] = {
    RK1, Soave2, Lee3, Peng4, Holloway5, Trevalan6,
    "\t(7) Goodwin (1985) : pure CO",
    "\t(8) Belonoshko & Saxena (1991b) : pure CO",
    "\t(9) Duan et al. (1992, 1996) : H2O-CO2-CH4-N2-CO-H2-O2-H2S"};
const int Codes11[] = {48, 55, 39, 43, 30, 10, 24, 7, 18};

// H2O-CO2 with and without a cation.
const char* const Menu12[] = {
    "\t(1) Bowers & Helgeson (1983), Trevalan (1999) : any gas-mixture + NaCl",
    "\t(2) Anderko & Pitzer (1993), Duan et al. (1995) : H2O-CO2-NaCl-KCl"};
const int Codes12[] = {10, 1};

const char* const Menu13[] = {
    RK1, Holloway2, Kerrick3,
    "\t(4) Bowers & Helgeson (1983), Trevalan (1999) : any gas-mixture + NaCl",
    "\t(5) Sterner & Bodnar (1991) : H2O-CO2",
    "\t(6) Duan et al. (1992a, 1992b) : H2O-CO2-CH4",
    "\t(7) Duan et al. (1992, 1996) : H2O-CO2-CH4-N2-CO-H2-O2-H2S",
    "\t(8) Anderko & Pitzer (1993), Duan et al. (1995) : H2O-CO2-NaCl-KCl"};
const int Codes13[] = {48, 30, 36, 10, 60, 17, 18, 1};

// H2O-CO2-CH4 with and without a cation.
const char* const Menu14[] = {"\t(1) Trevalan (1999) : any gas-mixture + NaCl"};
const int Codes14[] = {10};

const char* const Menu15[] = {
    RK1, Holloway2, Kerrick3,
    "\t(4) Trevalan (1999) : any gas-mixture + NaCl",
    "\t(5) Duan et al. (1992a, 1992b) : H2O-CO2-CH4",
    "\t(6) Duan et al. (1992, 1996) : H2O-CO2-CH4-N2-CO-H2-O2-H2S"};
const int Codes15[] = {48, 30, 36, 10, 17, 18};

template <int N>
void Show(const char* const (&items)[N], const int (&codes)[N]) {
    Model_Menu(items, codes, N);
}

struct Model_List {
    const char* const* items;
    const int* codes;
    int n;
};

template <int N>
constexpr Model_List List(const char* const (&items)[N], const int (&codes)[N]) {
    return {items, codes, N};
}

// The menus of the single gases CO2 .. CO, in the order of ygas[1..9].
constexpr Model_List Single_Gas[9] = {
    List(Menu3, Codes3),  List(Menu4, Codes4), List(Menu5, Codes5),
    List(Menu6, Codes6),  List(Menu7, Codes7), List(Menu8, Codes8),
    List(Menu9, Codes9),  List(Menu10, Codes10), List(Menu11, Codes11)};

// The menu of the first gas among CO2 .. CO whose fraction is exactly 1, or
// nullptr when there is none.
const Model_List* Single_Gas_Menu() {
    for (int k = 1; k < 10; ++k)
        if (ygas[k] == 1.0) return &Single_Gas[k - 1];
    return nullptr;
}

// True when ygas[from..9] all compare equal to 0.0.
bool Gases_Absent(int from) {
    for (int k = from; k < 10; ++k)
        if (!(ygas[k] == 0.0)) return false;
    return true;
}

bool Cation_Present() {
    for (int k = 0; k < 4; ++k)
        if (yion[k] > 0.0) return true;
    return false;
}

}  // namespace

void Model_Menu(const char* const* items, const int* codes, int n) {
    // A number that is neither an item nor a served model code names no
    // model: the isochore would be 0.1 MPa at every temperature and the file
    // would have no model line. A typed code acts as that model.
    for (;;) {
        for (int i = 0; i < n; ++i) std::cout << '\n' << items[i];
        // An answer that is no integer is reported by the console layer and
        // the prompt comes again; the end of the input ends the run there.
        EoS = Ask_Integer(Prompt);
        if (EoS >= 1 && EoS <= n) {
            EoS = codes[EoS - 1];
            return;
        }
        if (Model_Served(EoS)) return;
        std::cout << "\n\tERROR: " << EoS << " is no model; choose ";
        if (n == 1)
            std::cout << "1\n";
        else
            std::cout << "a number between 1 and " << n << "\n";
    }
}

void Stage_Model_Menu() {
    if (ygas[0] > 0.0 && Gases_Absent(1)) {
        if (Cation_Present())
            Show(Menu1, Codes1);
        else
            Show(Menu2, Codes2);
    } else if (const Model_List* single = Single_Gas_Menu()) {
        Model_Menu(single->items, single->codes, single->n);
    } else if (Gases_Absent(2)) {
        if (Cation_Present())
            Show(Menu12, Codes12);
        else
            Show(Menu13, Codes13);
    } else if (Gases_Absent(3)) {
        if (Cation_Present())
            Show(Menu14, Codes14);
        else
            Show(Menu15, Codes15);
    } else {
        Stage_Menu_Other();
    }
}

void Stage_Selection() {
    // What the reference block of a declined model set (models 9 and 68
    // replace the molar volume and density) must not outlive its pass.
    Vcm_entry = Vcm;
    Dens_entry = Dens;
    yn = 'n';
    while (yn == 'n') {
        Vcm = Vcm_entry;
        Dens = Dens_entry;
        std::cout << '\n' << Separator << "\nEquation of state for isochore calculation\n";
        Stage_Model_Menu();
        Stage_Details();
    }
}

}  // namespace dorvac
