// Model menus for the other gas mixtures: which of the two is shown, the
// item texts, and the mapping of item numbers to model codes (an unlisted
// number that is a served model code stays as typed, any other is refused).
#include <gtest/gtest.h>

#include <string>

#include "dorvac/dorvac.h"
#include "isochore_console.h"

namespace {

class DorvacOtherMenu : public ::testing::Test {
protected:
    void SetUp() override {
        dorvac::Reset_State();
        dorvac::ygas[1] = 0.5;  // CO2
        dorvac::ygas[3] = 0.5;  // N2
    }
};

const std::string Prompt = "\n\n\t\t\t\t\t\t\tchoose number : ";
const std::string Salt_Menu = "\n\t(1) Trevalan (1999) : any gas-mixture + NaCl" + Prompt;
const std::string Gas_Menu =
    "\n\t(1) Redlich & Kwong (1949) : any gas-mixture"
    "\n\t(2) Chueh & Prausnitz (1967) : Hydrocarbons"
    "\n\t(3) Soave (1972) : Hydrocarbons"
    "\n\t(4) Lee & Kesler (1975) : Hydrocarbons"
    "\n\t(5) Peng & Robinson (1976) : any gas-mixture"
    "\n\t(6) Holloway (1977), Flowers (1979) : any gas-mixture"
    "\n\t(7) Trevalan (1999) : any gas-mixture + NaCl"
    "\n\t(8) Duan et al. (1992, 1996) : H2O-CO2-CH4-N2-CO-H2-O2-H2S" +
    Prompt;

int Answer(const std::string& input, std::string* out = nullptr) {
    ConsoleScript console(input);
    dorvac::Stage_Menu_Other();
    if (out) *out = console.Output();
    return dorvac::EoS;
}

}  // namespace

TEST_F(DorvacOtherMenu, WithoutSaltEightItems) {
    const struct {
        const char* answer;
        int code;
    } rows[] = {{"1", 48}, {"2", 12}, {"3", 55}, {"4", 39}, {"5", 43},  {"6", 30},
                {"7", 10}, {"8", 18}, {"9", 9},  {"60", 60}};
    for (const auto& r : rows) {
        std::string out;
        EXPECT_EQ(Answer(r.answer, &out), r.code) << r.answer;
        EXPECT_EQ(out, Gas_Menu);
    }
}

TEST_F(DorvacOtherMenu, WithSaltOneItem) {
    dorvac::yion[0] = 0.01;
    const struct {
        const char* answer;
        int code;
    } rows[] = {{"1", 10}, {"2", 2}, {"7", 7}};
    for (const auto& r : rows) {
        std::string out;
        EXPECT_EQ(Answer(r.answer, &out), r.code) << r.answer;
        EXPECT_EQ(out, Salt_Menu);
    }
}

// A number that names no model (0, negative, a code DORVAC does not serve)
// would leave an isochore of 0.1 MPa without a model line: it is refused in
// one line and the menu shown again.
TEST_F(DorvacOtherMenu, NumbersThatNameNoModelAreRefused) {
    const struct {
        double cation;
        const char* answers;
        const char* error;  // the first refusal
        int refused, code;
    } rows[] = {
        {0.0, "0 -3 69 16 1", "\n\tERROR: 0 is no model; choose a number between 1 and 8\n", 4,
         48},
        {0.01, "8 0 1", "\n\tERROR: 8 is no model; choose 1\n", 2, 10},
    };
    for (const auto& r : rows) {
        dorvac::yion[0] = r.cation;
        std::string out;
        EXPECT_EQ(Answer(r.answers, &out), r.code) << r.answers;
        const std::string& menu = r.cation > 0.0 ? Salt_Menu : Gas_Menu;
        EXPECT_EQ(out.compare(0, menu.size() + std::string(r.error).size(),
                              menu + r.error),
                  0)
            << r.answers;
        EXPECT_EQ(Count(out, " is no model; choose "), r.refused)
            << r.answers;
        EXPECT_EQ(Count(out, menu), r.refused + 1) << r.answers;
    }
}

TEST_F(DorvacOtherMenu, AnyCationAboveZeroSelectsTheSaltMenuButNotChloride) {
    const struct {
        int ion;
        double x;
        bool salt;
    } rows[] = {{0, 1e-300, true}, {1, 0.1, true},   {2, 0.1, true},
                {3, 0.1, true},    {4, 0.1, false},  {0, -0.1, false},
                {3, 0.0, false}};
    for (const auto& r : rows) {
        for (double& y : dorvac::yion) y = 0.0;
        dorvac::yion[r.ion] = r.x;
        std::string out;
        Answer("1", &out);
        EXPECT_EQ(out, r.salt ? Salt_Menu : Gas_Menu) << "ion " << r.ion << " x " << r.x;
    }
}

TEST_F(DorvacOtherMenu, NotAnIntegerIsReportedAndAskedAgain) {
    std::string out;
    EXPECT_EQ(Answer("four 4", &out), 39);
    EXPECT_EQ(Count(out, Prompt), 2);
    EXPECT_EQ(Count(out, "\n\t(8) "), 1);  // the items are not repeated
}

// The chain of composition tests reaches these menus for any trace of N2 to
// CO beside H2O, CO2 and CH4, and never without one.
TEST_F(DorvacOtherMenu, TraceOfAnOtherGasLeadsHere) {
    for (int k = 3; k < 10; ++k) {
        dorvac::Reset_State();
        dorvac::ygas[0] = 0.5;
        dorvac::ygas[1] = 0.3;
        dorvac::ygas[2] = 0.2;
        dorvac::ygas[k] = 1e-12;
        ConsoleScript console("4");
        dorvac::Stage_Model_Menu();
        EXPECT_EQ(console.Output(), Gas_Menu) << "gas " << k;
        EXPECT_EQ(dorvac::EoS, 39);
    }
    dorvac::Reset_State();
    dorvac::ygas[0] = 0.5;
    dorvac::ygas[1] = 0.3;
    dorvac::ygas[2] = 0.2;
    ConsoleScript console("1");
    dorvac::Stage_Model_Menu();
    EXPECT_EQ(console.Output().find("(8) Duan et al. (1992, 1996) : H2O-CO2-CH4-N2-CO-H2-O2-H2S" +
                                    Prompt),
              std::string::npos);
}

TEST_F(DorvacOtherMenu, PureNitrogenHasItsOwnMenu) {
    dorvac::ygas[1] = 0.0;
    dorvac::ygas[3] = 1.0;
    ConsoleScript console("1");
    dorvac::Stage_Model_Menu();
    EXPECT_NE(console.Output(), Gas_Menu);
    EXPECT_NE(console.Output(), Salt_Menu);
}
