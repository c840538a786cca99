// Choice of the equation of state: the chain of composition tests, the model
// menus with their item-to-code mapping, and the loop of menu, reference
// block and continue question.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "dorvac/dorvac.h"
#include "globals/console.h"
#include "../support/console_capture.h"

namespace {

// Used through Head, whose 74 underscores are compared byte for byte with the console output.
const std::string Sep(74, '_');
// Closes a menu listing. After an answer that is no integer it is expected once more on its own,
// without the items.
const std::string Prompt = "\n\n\t\t\t\t\t\t\tchoose number : ";

// items and codes run in parallel: codes[i - 1] belongs to the item printed as (i). A new item
// therefore needs its code at the same position, because Listing walks items while the mapping
// test takes its item count from codes.
struct Menu {
    // Key that Fluid::menu refers to. It is a label of these tests and does not appear in the
    // expected output.
    int number;
    std::vector<const char*> items;
    // The same code can sit behind different item numbers: 10 is item 2 of menu 1 but item 5 of
    // menu 2.
    std::vector<int> codes;
};

// The seventeen model menus, item texts and model codes. The menu for other
// fluids without salt (17) has the same items as the one for pure H2S (7).
const Menu Menus[] = {
    {1, {"\t(1) Haar et al. (1984) : pure H2O",
      "\t(2) Trevalan (1999) Bowers & Helgeson (1983) : any gas-mixture + NaCl",
      "\t(3) Zhang & Frantz (1987) : H2O-NaCl, H2O-KCl, H2O-CaCl2",
      "\t(4) Anderko & Pitzer (1993) : H2O-NaCl-KCl",
      "\t(5) Bodnar & Vityk (1994) Knight & Bodnar (1989) : H2O-NaCl"},
     {26, 10, 68, 1, 9}},
    {2, {"\t(1)  Redlich & Kwong (1949) : any gas-mixture",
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
      "\t(13) Duan et al. (1992, 1996) : H2O-CO2-CH4-N2-CO-H2-O2-H2S"},
     {48, 34, 30, 36, 10, 26, 68, 7, 60, 17, 1, 9, 18}},
    {3, {"\t(1)  Redlich & Kwong (1949) : any gas-mixture",
      "\t(2)  Chueh & Prausnitz (1967) : Hydrocarbons",
      "\t(3)  Soave (1972) : Hydrocarbons",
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
      "\t(15) Span & Wagner (1996) : pure CO2"},
     {48, 12, 55, 54, 39, 43, 2, 30, 36, 10, 7, 60, 17, 18, 56}},
    {4, {"\t(1)  Redlich & Kwong (1949) : any gas-mixture",
      "\t(2)  Chueh & Prausnitz (1967) : Hydrocarbons",
      "\t(3)  Soave (1972) : Hydrocarbons",
      "\t(4)  Lee & Kesler (1975) : Hydrocarbons",
      "\t(5)  Peng & Robinson (1976) : any gas-mixture",
      "\t(6)  Holloway (1977), Flowers (1979) : any gas-mixture",
      "\t(7)  Angus et al. (1978) : pure CH4",
      "\t(8)  Jacobs & Kerrick (1981), Kerrick & Jacobs (1981) : H2O-CO2-CH4",
      "\t(9)  Trevalan (1999) : any gas-mixture + NaCl",
      "\t(10) Belonoshko & Saxena (1991b) : pure CH4",
      "\t(11) Setzman & Wagner (1991) : pure CH4",
      "\t(12) Duan et al. (1992a, 1992b) : H2O-CO2-CH4",
      "\t(13) Duan et al. (1992, 1996) : H2O-CO2-CH4-N2-CO-H2-O2-H2S"},
     {48, 12, 55, 39, 43, 30, 3, 36, 10, 7, 53, 17, 18}},
    {5, {"\t(1)  Redlich & Kwong (1949) : any gas-mixture",
      "\t(2)  Chueh & Prausnitz (1967) : Hydrocarbons",
      "\t(3)  Soave (1972) : Hydrocarbons",
      "\t(4)  Lee & Kesler (1975) : Hydrocarbons",
      "\t(5)  Peng & Robinson (1976) : any gas-mixture",
      "\t(6)  Holloway (1977), Flowers (1979) : any gas-mixture",
      "\t(7)  Angus et al. (1979) : pure N2",
      "\t(8)  Jacobsen et al. (1986) : pure N2",
      "\t(9)  Trevalan (1999) : any gas-mixture + NaCl",
      "\t(10) Duan et al. (1992, 1996) : H2O-CO2-CH4-N2-CO-H2-O2-H2S"},
     {48, 12, 55, 39, 43, 30, 4, 33, 10, 18}},
    {6, {"\t(1) Redlich & Kwong (1949) : any gas-mixture",
      "\t(2) Chueh & Prausnitz (1967) : Hydrocarbons",
      "\t(3) Soave (1972) : Hydrocarbons",
      "\t(4) Lee & Kesler (1975) : Hydrocarbons",
      "\t(5) Peng & Robinson (1976) : any gas-mixture",
      "\t(6) Holloway (1977), Flowers (1979) : any gas-mixture",
      "\t(7) Trevalan (1999) : any gas-mixture + NaCl",
      "\t(8) Friend et al. (1991) : pure C2H6"},
     {48, 12, 55, 39, 43, 30, 10, 22}},
    {7, {"\t(1) Redlich & Kwong (1949) : any gas-mixture",
      "\t(2) Chueh & Prausnitz (1967) : Hydrocarbons",
      "\t(3) Soave (1972) : Hydrocarbons",
      "\t(4) Lee & Kesler (1975) : Hydrocarbons",
      "\t(5) Peng & Robinson (1976) : any gas-mixture",
      "\t(6) Holloway (1977), Flowers (1979) : any gas-mixture",
      "\t(7) Trevalan (1999) : any gas-mixture + NaCl",
      "\t(8) Duan et al. (1992, 1996) : H2O-CO2-CH4-N2-CO-H2-O2-H2S"},
     {48, 12, 55, 39, 43, 30, 10, 18}},
    {8, {"\t(1) Redlich & Kwong (1949) : any gas-mixture",
      "\t(2) Chueh & Prausnitz (1967) : Hydrocarbons",
      "\t(3) Soave (1972) : Hydrocarbons",
      "\t(4) Lee & Kesler (1975) : Hydrocarbons",
      "\t(5) Peng & Robinson (1976) : any gas-mixture",
      "\t(6) Holloway (1977), Flowers (1979) : any gas-mixture",
      "\t(7) Haar & Gallagher (1978) : pure NH3",
      "\t(8) Trevalan (1999) : any gas-mixture + NaCl"},
     {48, 12, 55, 39, 43, 30, 25, 10}},
    {9, {"\t(1) Redlich & Kwong (1949) : any gas-mixture",
      "\t(2) Soave (1972) : Hydrocarbons",
      "\t(3) Lee & Kesler (1975) : Hydrocarbons",
      "\t(4) Peng & Robinson (1976) : any gas-mixture",
      "\t(5) Holloway (1977), Flowers (1979) : any gas-mixture",
      "\t(6) Trevalan (1999) : any gas-mixture + NaCl",
      "\t(7) Belonoshko & Saxena (1991b) : pure H2",
      "\t(8) Duan et al. (1992, 1996) : H2O-CO2-CH4-N2-CO-H2-O2-H2S"},
     {48, 55, 39, 43, 30, 10, 7, 18}},
    {10, {"\t(1) Redlich & Kwong (1949) : any gas-mixture",
      "\t(2) Soave (1972) : Hydrocarbons",
      "\t(3) Lee & Kesler (1975) : Hydrocarbons",
      "\t(4) Peng & Robinson (1976) : any gas-mixture",
      "\t(5) Holloway (1977), Flowers (1979) : any gas-mixture",
      "\t(6) Trevalan (1999) : any gas-mixture + NaCl",
      "\t(7) Belonoshko & Saxena (1991b) : pure O2",
      "\t(8) Duan et al. (1992, 1996) : H2O-CO2-CH4-N2-CO-H2-O2-H2S"},
     {48, 55, 39, 43, 30, 10, 7, 18}},
    {11, {"\t(1) Redlich & Kwong (1949) : any gas-mixture",
      "\t(2) Soave (1972) : Hydrocarbons",
      "\t(3) Lee & Kesler (1975) : Hydrocarbons",
      "\t(4) Peng & Robinson (1976) : any gas-mixture",
      "\t(5) Holloway (1977), Flowers (1979) : any gas-mixture",
      "\t(6) Trevalan (1999) : any gas-mixture + NaCl",
      "\t(7) Goodwin (1985) : pure CO",
      "\t(8) Belonoshko & Saxena (1991b) : pure CO",
      "\t(9) Duan et al. (1992, 1996) : H2O-CO2-CH4-N2-CO-H2-O2-H2S"},
     {48, 55, 39, 43, 30, 10, 24, 7, 18}},
    {12, {"\t(1) Bowers & Helgeson (1983), Trevalan (1999) : any gas-mixture + NaCl",
      "\t(2) Anderko & Pitzer (1993), Duan et al. (1995) : H2O-CO2-NaCl-KCl"},
     {10, 1}},
    {13, {"\t(1) Redlich & Kwong (1949) : any gas-mixture",
      "\t(2) Holloway (1977), Flowers (1979) : any gas-mixture",
      "\t(3) Jacobs & Kerrick (1981), Kerrick & Jacobs (1981) : H2O-CO2-CH4",
      "\t(4) Bowers & Helgeson (1983), Trevalan (1999) : any gas-mixture + NaCl",
      "\t(5) Sterner & Bodnar (1991) : H2O-CO2",
      "\t(6) Duan et al. (1992a, 1992b) : H2O-CO2-CH4",
      "\t(7) Duan et al. (1992, 1996) : H2O-CO2-CH4-N2-CO-H2-O2-H2S",
      "\t(8) Anderko & Pitzer (1993), Duan et al. (1995) : H2O-CO2-NaCl-KCl"},
     {48, 30, 36, 10, 60, 17, 18, 1}},
    {14, {"\t(1) Trevalan (1999) : any gas-mixture + NaCl"},
     {10}},
    {15, {"\t(1) Redlich & Kwong (1949) : any gas-mixture",
      "\t(2) Holloway (1977), Flowers (1979) : any gas-mixture",
      "\t(3) Jacobs & Kerrick (1981), Kerrick & Jacobs (1981) : H2O-CO2-CH4",
      "\t(4) Trevalan (1999) : any gas-mixture + NaCl",
      "\t(5) Duan et al. (1992a, 1992b) : H2O-CO2-CH4",
      "\t(6) Duan et al. (1992, 1996) : H2O-CO2-CH4-N2-CO-H2-O2-H2S"},
     {48, 30, 36, 10, 17, 18}},
    {16, {"\t(1) Trevalan (1999) : any gas-mixture + NaCl"}, {10}},
    {17, {"\t(1) Redlich & Kwong (1949) : any gas-mixture",
      "\t(2) Chueh & Prausnitz (1967) : Hydrocarbons",
      "\t(3) Soave (1972) : Hydrocarbons",
      "\t(4) Lee & Kesler (1975) : Hydrocarbons",
      "\t(5) Peng & Robinson (1976) : any gas-mixture",
      "\t(6) Holloway (1977), Flowers (1979) : any gas-mixture",
      "\t(7) Trevalan (1999) : any gas-mixture + NaCl",
      "\t(8) Duan et al. (1992, 1996) : H2O-CO2-CH4-N2-CO-H2-O2-H2S"},
     {48, 12, 55, 39, 43, 30, 10, 18}},
};

// Searches by the number field rather than by index, since the numbers start at 1 and the array at
// 0. The reference points into the static table and stays valid for the whole run.
const Menu& Menu_Of(int number) {
    for (const Menu& m : Menus)
        if (m.number == number) return m;
    // A row of Fluids with a mistyped menu number ends here, and GoogleTest reports the exception
    // as a failure of the running test.
    throw std::logic_error("no such menu");
}

// Builds the exact text of one menu display. The line break stands before an item, not after it,
// so the last item runs straight into the line breaks that open Prompt.
std::string Listing(const Menu& m) {
    std::string s;
    for (const char* item : m.items) s += std::string("\n") + item;
    return s + Prompt;
}

// Any ordered or equality comparison with this value is false, so a composition test that has to
// hold for CO2 cannot hold for it.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// One composition and the menu it must lead to. The rows rely on aggregate initialisation: array
// elements that are left out become 0, so {0, 1} sets the second gas and leaves the other nine at
// zero.
struct Fluid {
    const char* name;
    // Order as the pure-gas rows show it: H2O, CO2, CH4, N2, C2H6, H2S, NH3, H2, O2, CO.
    double ygas[10];
    // Na, K, Ca, Mg, then Cl. Chloride balances the charge of the cations: 0.02 Ca goes with 0.04
    // Cl, and with 0.94 water the sum is 1.
    double yion[5];
    int menu;
};

// Compositions as the normalisation leaves them.
const Fluid Fluids[] = {
    {"water alone", {1}, {0}, 2},
    {"water with MgCl2", {0.97}, {0, 0, 0, 0.01, 0.02}, 1},
    {"water with KCl", {0.9}, {0, 0.05, 0, 0, 0.05}, 1},
    {"negative cation counts as absent", {1.1}, {-0.1}, 2},
    {"negative zero counts as zero", {1, -0.0}, {0}, 2},
    {"pure CO2", {0, 1}, {0}, 3},
    {"pure CH4", {0, 0, 1}, {0}, 4},
    {"pure N2", {0, 0, 0, 1}, {0}, 5},
    {"pure C2H6", {0, 0, 0, 0, 1}, {0}, 6},
    {"pure H2S", {0, 0, 0, 0, 0, 1}, {0}, 7},
    {"pure NH3", {0, 0, 0, 0, 0, 0, 1}, {0}, 8},
    {"pure H2", {0, 0, 0, 0, 0, 0, 0, 1}, {0}, 9},
    {"pure O2", {0, 0, 0, 0, 0, 0, 0, 0, 1}, {0}, 10},
    {"pure CO", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {0}, 11},
    {"CO2 just below 1 is no pure gas", {0, 0.9999999999999999}, {0}, 13},
    {"CO2 with NaCl, no water", {0, 0.9}, {0.05, 0, 0, 0, 0.05}, 12},
    {"H2O-CO2 with KCl", {0.5, 0.4}, {0, 0.05, 0, 0, 0.05}, 12},
    {"H2O-CO2 with CaCl2", {0.5, 0.44}, {0, 0, 0.02, 0, 0.04}, 12},
    {"ions alone", {0}, {0.5, 0, 0, 0, 0.5}, 12},
    {"every fraction zero", {0}, {0}, 13},
    {"H2O-CO2", {0.6, 0.4}, {0}, 13},
    {"not-a-number CO2 fails the water and CO2 tests", {0.5, NaN}, {0}, 13},
    {"H2O-CO2-CH4 with KCl", {0.5, 0.3, 0.1}, {0, 0.05, 0, 0, 0.05}, 14},
    {"CH4 with NaCl", {0, 0, 0.9}, {0.05, 0, 0, 0, 0.05}, 14},
    {"H2O-CO2-CH4", {0.5, 0.3, 0.2}, {0}, 15},
    {"H2O-CH4", {0.5, 0, 0.5}, {0}, 15},
    {"CO2-CH4", {0, 0.5, 0.5}, {0}, 15},
    {"H2O-CO2-CH4 with a trace of N2", {0.5, 0.3, 0.2, 1e-12}, {0}, 17},
    {"the same with salt", {0.5, 0.3, 0.1, 1e-12}, {0.05, 0, 0, 0, 0.05}, 16},
    {"C2H6 with 1e-6 CH4", {0, 0, 1e-6 / (1 + 1e-6), 0, 1 / (1 + 1e-6)}, {0}, 17},
    {"CO2-N2", {0, 0.5, 0, 0.5}, {0}, 17},
    {"N2 with NaCl", {0, 0, 0, 0.9}, {0.05, 0, 0, 0, 0.05}, 16},
    {"H2S with NaCl", {0, 0, 0, 0, 0, 0.9}, {0.05, 0, 0, 0, 0.05}, 16},
    {"water with NaCl", {0.9}, {0.05, 0, 0, 0, 0.05}, 1},
    {"water with CaCl2", {0.94}, {0, 0, 0.02, 0, 0.04}, 1},
    {"H2O-CO2 with NaCl", {0.5, 0.4}, {0.05, 0, 0, 0, 0.05}, 12},
    {"H2O-CO2 with MgCl2", {0.5, 0.44}, {0, 0, 0, 0.02, 0.04}, 12},
    {"H2O-CO2 with a trace of N2", {0.6, 0.4, 0, 1e-12}, {0}, 17},
};

// The order of the rows in Fluids matters here: the first row of a menu stands for that menu in
// the other tests. For menu 13 this is the CO2 just below 1, for menu 12 the CO2 with NaCl and no
// water. A new row placed earlier changes the fluid those tests run on.
const Fluid& First_Fluid(int menu) {
    for (const Fluid& f : Fluids)
        if (f.menu == menu) return f;
    throw std::logic_error("no fluid for this menu");
}

// The stages take their input from and leave their results in variables of the dorvac namespace,
// which outlive a test. The fixture therefore resets them, and the tests read EoS, Th and the
// others directly after Run.
class Selection : public ::testing::Test {
 protected:
    void SetUp() override { dorvac::Reset_State(); }
    // Resets again because SetUp runs once per test while most tests loop over several cases. The
    // reset comes before the copying so that it cannot undo the composition; for the same reason
    // tests assign Vcm and Dens after calling Set.
    void Set(const Fluid& f) {
        dorvac::Reset_State();
        for (int k = 0; k < 10; ++k) dorvac::ygas[k] = f.ygas[k];
        for (int k = 0; k < 5; ++k) dorvac::yion[k] = f.yion[k];
    }
    // Runs one stage with answers as its whole console input and returns what it printed. Each
    // call has its own ConsoleScript, so the text holds the output of this stage alone, while the
    // dorvac variables carry over to the next call.
    std::string Run(void (*stage)(), const std::string& answers) {
        ConsoleScript console(answers);
        stage();
        return console.Output();
    }
};

// Each composition reaches exactly its menu; item 1 gives the first code.
TEST_F(Selection, CompositionPicksItsMenu) {
    for (const Fluid& f : Fluids) {
        Set(f);
        // Item 1 exists in all menus, even in those with a single item, so one answer serves all
        // the fluids.
        const std::string out = Run(dorvac::Stage_Model_Menu, "1\n");
        // Compares the complete output, so a missing, additional or reordered item fails too.
        // Menus 14 and 16 print the same single item, as 7 and 17 print the same eight.
        EXPECT_EQ(out, Listing(Menu_Of(f.menu))) << f.name;
        EXPECT_EQ(dorvac::EoS, Menu_Of(f.menu).codes[0]) << f.name;
    }
}

// Every item number gives its model code; any other number stays as typed.
TEST_F(Selection, ItemNumbersMapToModelCodes) {
    for (const Menu& m : Menus) {
        const Fluid* fluid = &First_Fluid(m.number);
        const int n = static_cast<int>(m.codes.size());
        for (int i = 1; i <= n; ++i) {
            Set(*fluid);
            // No line break follows the number; the end of the input ends the token.
            Run(dorvac::Stage_Model_Menu, std::to_string(i));
            EXPECT_EQ(dorvac::EoS, m.codes[i - 1]) << "menu " << m.number << " item " << i;
        }
        // A number that names no model is refused and the menu shown again.
        for (int other : {0, -3, 69, 1000}) {
            // Starts from the reset state again, so that the result does not depend on the answers
            // tried before.
            Set(*fluid);
            const std::string out =
                Run(dorvac::Stage_Model_Menu, std::to_string(other) + " 1");
            // The refused number must leave no mark: the 1 that follows it is taken as item 1.
            EXPECT_EQ(dorvac::EoS, m.codes[0]) << "menu " << m.number << " answer " << other;
            // The wording depends on the item count: "choose a number between 1 and 5" for menu 1,
            // but "choose 1" for the one-item menus 14 and 16.
            const std::string choose =
                n == 1 ? "1" : "a number between 1 and " + std::to_string(n);
            // Here the complete listing is expected a second time, unlike after an unreadable
            // token, where the prompt alone returns. The message names the range of items although
            // served model codes are accepted as well.
            EXPECT_EQ(out, Listing(m) + "\n\tERROR: " + std::to_string(other) +
                               " is no model; choose " + choose + "\n" + Listing(m))
                << "menu " << m.number << " answer " << other;
        }
    }
}

// Answers that are no item but a served model code are taken as that model,
// whatever the fluid.
TEST_F(Selection, UnlistedAnswersAreKeptAsCodes) {
    // An answer is first matched against the item numbers and then against the model codes. In
    // menu 3 the answer 12 is within the fifteen items and gives codes[11] = 60, although 12 is
    // itself the code of item 2.
    struct Case {
        int menu;
        const char* answer;
        int code;
    } const cases[] = {
        {1, "9", 9},    // no item of five: Bodnar's model all the same
        {3, "12", 60},  // item 12 is Sterner & Bodnar, not code 12
        {5, "56", 56},  // the CO2 equation of Span & Wagner for nitrogen
        {7, "10", 10},  // the code of item 7
        {14, "2", 2},   // the one-item menu maps only 1
        {13, "34", 34},
    };
    // No second answer is supplied, so a code must be accepted at the first prompt.
    for (const Case& c : cases) {
        Set(First_Fluid(c.menu));
        Run(dorvac::Stage_Model_Menu, c.answer);
        EXPECT_EQ(dorvac::EoS, c.code) << "menu " << c.menu << " answer " << c.answer;
    }
}

// A token that is no integer is reported and the prompt comes again.
TEST_F(Selection, UnreadableAnswerIsAskedAgain) {
    Set(First_Fluid(12));  // the H2O-CO2 menu with salt
    const std::string out = Run(dorvac::Stage_Model_Menu, "abc 2\n");
    // The message quotes the offending token as a whole, and that token is consumed: the next read
    // finds the 2.
    EXPECT_EQ(out, Listing(Menu_Of(12)) + "\n\tERROR: \"abc\" is not an integer\n" + Prompt);
    // Item 2 of menu 12 has model code 1.
    EXPECT_EQ(dorvac::EoS, 1);
}

// Counts occurrences of part in text. The search resumes one character after the last hit, so
// overlapping hits count separately: "aa" occurs twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + 1))
        ++n;
    return n;
}

// Printed at the start of a pass through the selection loop, so the number of its occurrences in
// the output is the number of passes.
const std::string Head = "\n" + Sep + "\nEquation of state for isochore calculation\n";

// Model 9 declined with n, then Redlich & Kwong chosen: the second pass shows
// the same menu, and the molar volume and density of the density entry come
// back although the reference block of model 9 had set both to 0.
TEST_F(Selection, DeclinedModelLeavesNoTrace) {
    Set(First_Fluid(2));  // pure water
    dorvac::Vcm = 30.0;
    dorvac::Dens = 0.6;
    // Item 12 of menu 2 is model 9, 300 is its homogenisation temperature in °C, and n declines
    // it. Item 1 is then model 48, which asks for nothing before the y.
    const std::string out = Run(dorvac::Stage_Selection, "12 300 n 1 y\n");
    const std::string pass = Head + Listing(Menu_Of(2));
    // The output must begin with the heading and menu; the count below then shows that the second
    // pass repeats both unchanged.
    EXPECT_EQ(out.compare(0, pass.size(), pass), 0);
    EXPECT_EQ(Count(out, pass), 2u);
    EXPECT_EQ(dorvac::EoS, 48);
    // Exact comparison is right here, since the values are to be put back and not calculated
    // again.
    EXPECT_EQ(dorvac::Vcm, 30.0);
    EXPECT_EQ(dorvac::Dens, 0.6);
    // Th is not put back with the volume and density: the 300 °C typed for the declined model
    // stays, as 300 + 273.15 K.
    EXPECT_NEAR(dorvac::Th, 573.15, 1e-12);
}

// Model 9 accepted: its reference block leaves no molar volume and density.
TEST_F(Selection, AcceptedModel9ClearsVolumeAndDensity) {
    Set(First_Fluid(1));  // water with salt: item 5 is model 9
    dorvac::Vcm = 30.0;
    dorvac::Dens = 0.6;
    // The same 300 °C as in the test before, but accepted at once, so one heading is expected.
    const std::string out = Run(dorvac::Stage_Selection, "5 300 y\n");
    EXPECT_EQ(Count(out, Head), 1u);
    EXPECT_EQ(dorvac::EoS, 9);
    // These zeros come from the reference block; with y there is no new pass to bring back 30.0
    // and 0.6.
    EXPECT_EQ(dorvac::Vcm, 0.0);
    EXPECT_EQ(dorvac::Dens, 0.0);
    EXPECT_NEAR(dorvac::Th, 573.15, 1e-12);
}

// Model 68 declined and chosen again asks the homogenisation temperature
// again; the last answer holds.
TEST_F(Selection, Model68AsksAgainInTheNewPass) {
    Set(First_Fluid(1));
    dorvac::Vcm = 30.0;
    dorvac::Dens = 0.6;
    // Item 3 of menu 1 is model 68. The input holds one temperature per pass, 200 and then 250.
    const std::string out = Run(dorvac::Stage_Selection, "3 200 n 3 250 y\n");
    EXPECT_EQ(Count(out, Head), 2u);
    // The literal is split after \xB0 because a hex escape takes in all hex digits that follow,
    // and C is one.
    EXPECT_EQ(Count(out, "\t\tHomogenisation Temperature (\xB0" "C) = "), 2u);
    EXPECT_EQ(dorvac::EoS, 68);
    // 250 + 273.15; the 200 of the declined pass is overwritten.
    EXPECT_NEAR(dorvac::Th, 523.15, 1e-12);
    // The accepted model sets the molar volume to Vh, where model 9 leaves 0.
    EXPECT_EQ(dorvac::Vcm, dorvac::Vh);
}

// Only n (or N) repeats the loop; of "no" the o stays in the input and is
// the next answer to the menu, which is no integer.
TEST_F(Selection, OnlyNRepeats) {
    // yn is the expected content of the answer variable: Y is stored in lower case, x is kept as
    // it is, and of "yes" the first letter alone is read.
    const struct {
        const char* answer;
        char yn;
    } rows[] = {{"y", 'y'}, {"Y", 'y'}, {"x", 'x'}, {"yes", 'y'}};
    for (const auto& r : rows) {
        Set(First_Fluid(13));
        // 26 lies beyond the eight items of menu 13 and is taken as a model code. Its reference
        // block reads no input, so the next character already answers the continue question.
        const std::string out = Run(dorvac::Stage_Selection, std::string("26 ") + r.answer);
        EXPECT_EQ(Count(out, Head), 1u) << r.answer;
        EXPECT_EQ(dorvac::EoS, 26) << r.answer;
        EXPECT_EQ(dorvac::yn, r.yn) << r.answer;
    }
    Set(First_Fluid(13));
    // The n declines model 26, the o is rejected at the second menu, 5 selects model 60 and y ends
    // the loop.
    std::string out = Run(dorvac::Stage_Selection, "26 no 5 y");
    EXPECT_EQ(Count(out, Head), 2u);
    EXPECT_EQ(Count(out, "\n\tERROR: \"o\" is not an integer\n"), 1u);
    EXPECT_EQ(dorvac::EoS, 60);
    Set(First_Fluid(13));
    // A capital N leaves nothing behind in the input, so the 5 directly answers the second menu.
    out = Run(dorvac::Stage_Selection, "26 N 5 y");
    EXPECT_EQ(Count(out, Head), 2u);
    EXPECT_EQ(dorvac::EoS, 60);
}

}  // namespace

namespace {

// A single gas typed as 0.5 with every other answer 0 is normalised to
// exactly 1 and reaches its own menu; beside 1e-6 of CH4, or with NaCl, it
// reaches no single-gas menu.
TEST_F(Selection, SingleGasTypedAsHalfReachesItsMenu) {
    const struct {
        // Fifteen tokens: the system, then the gases in the order of ygas, then Na, K, Ca and Mg.
        // Chloride is not among the answers.
        const char* answers;  // fluid system 1: ten gases, four cations
        int menu;
    } cases[] = {
        {"1 0 0.5 0 0 0 0 0 0 0 0 0 0 0 0", 3},  {"1 0 0 0.5 0 0 0 0 0 0 0 0 0 0 0", 4},
        {"1 0 0 0 0.5 0 0 0 0 0 0 0 0 0 0", 5},  {"1 0 0 0 0 0.5 0 0 0 0 0 0 0 0 0", 6},
        {"1 0 0 0 0 0 0.5 0 0 0 0 0 0 0 0", 7},  {"1 0 0 0 0 0 0 0.5 0 0 0 0 0 0 0", 8},
        {"1 0 0 0 0 0 0 0 0.5 0 0 0 0 0 0", 9},  {"1 0 0 0 0 0 0 0 0 0.5 0 0 0 0 0", 10},
        {"1 0 0 0 0 0 0 0 0 0 0.5 0 0 0 0", 11}, {"1 0 0 1e-6 0 1 0 0 0 0 0 0 0 0 0", 17},
        {"1 0 0 0 0 0 1 0 0 0 0 0.05 0 0 0", 16},
    };
    for (const auto& c : cases) {
        // The composition comes from the typed answers here and not from Set, so the loop has to
        // reset the state itself.
        dorvac::Reset_State();
        // Must run before the menu stage, which picks its menu from the fractions left in the
        // shared variables. 0.5 divided by the sum 0.5 is exactly 1 in floating point, whereas 1
        // beside 1e-6 ends below 1 and leads to menu 17. The text printed by this stage is
        // dropped.
        Run(dorvac::Stage_Composition, c.answers);
        const std::string out = Run(dorvac::Stage_Model_Menu, "1");
        EXPECT_EQ(out, Listing(Menu_Of(c.menu))) << c.answers;
    }
}

}  // namespace
