#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "globals/console.h"
#include "globals/resultfile.h"

namespace {

// Scripted standard input, and the console text it produces.
class Console : public ::testing::Test {
protected:
    void Script(const std::string& text) {
        in_.str(text);
        in_.clear();
        Console_Input(&in_);
    }
    void SetUp() override { saved_ = std::cout.rdbuf(out_.rdbuf()); }
    void TearDown() override {
        std::cout.rdbuf(saved_);
        Console_Input(nullptr);
        Console_Result_File(nullptr);
    }
    std::string Printed() const { return out_.str(); }

    std::istringstream in_;
    std::ostringstream out_;
    std::streambuf* saved_ = nullptr;
};

TEST_F(Console, NumbersBadTokensAreConsumedAndReported) {
    struct Case { const char* token; bool ok; double value; };
    const Case cases[] = {
        {"25.5", true, 25.5}, {"-3", true, -3.0},   {"1e3", true, 1000.0},
        {".5", true, 0.5},    {"abc", false, 0},    {"12x", false, 0},
        {"nan", false, 0},    {"inf", false, 0},    {"-INF", false, 0},
        {"1e999", false, 0},  {"+2.5", true, 2.5},  {"5.", true, 5.0},
        {"-0", true, 0.0},    {"1E-5", true, 1e-5}, {"2.2250738585072014e-308", true, 2.2250738585072014e-308},
        // Over- and underflow, and forms that are not decimal numbers.
        {"1e400", false, 0},  {"-1e400", false, 0}, {"1.7976931348623159e308", false, 0},
        {"1e-400", false, 0}, {"-1e-400", false, 0}, {"5e-324", false, 0},
        {"1e-310", false, 0}, {"0x1p3", false, 0},  {"0x10", false, 0},
        {"0X1P-2", false, 0}, {"1,5", false, 0},    {"1e", false, 0},
        {".", false, 0},      {"+", false, 0},      {"--1", false, 0},
        {"1e+", false, 0},    {"infinity", false, 0}, {"1.5.2", false, 0},
    };
    for (const Case& c : cases) {
        Script(std::string(c.token) + " 7");
        out_.str("");
        double x = -1;
        EXPECT_EQ(Read_Number(&x), c.ok) << c.token;
        if (c.ok) {
            EXPECT_EQ(x, c.value) << c.token;
            EXPECT_EQ(Printed(), "") << c.token;
        } else {
            EXPECT_EQ(x, -1) << c.token;  // unchanged
            EXPECT_EQ(Printed(), "\n\tERROR: \"" + std::string(c.token) + "\" is not a number\n");
            // The bad token is gone: the next read takes the next one.
            ASSERT_TRUE(Read_Number(&x));
            EXPECT_EQ(x, 7.0) << c.token;
        }
    }
}

// A locale whose decimal sign is a comma, built for the test (none is
// installed here); "" when it cannot be built.
std::string Comma_Locale_Path() {
    const std::string dir = ::testing::TempDir() + "kestrane_locale";
    const std::string command = "mkdir -p '" + dir + "' && localedef -i de_DE -f UTF-8 '" + dir +
                                "/de_DE.UTF-8' > /dev/null 2>&1";
    return std::system(command.c_str()) == 0 ? dir : "";
}

// The reader takes the decimal point whatever the process's locale, also
// where a program would have set one with a comma.
TEST_F(Console, NumbersIgnoreTheLocale) {
    const std::string path = Comma_Locale_Path();
    if (path.empty()) GTEST_SKIP() << "no comma locale can be built here";
    setenv("LOCPATH", path.c_str(), 1);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    EXPECT_EQ(std::strtod("1,5", nullptr), 1.5);  // the locale reads a comma
    Script("1.5 1,5 2.5e3 7");
    double x = 0;
    EXPECT_TRUE(Read_Number(&x));
    EXPECT_EQ(x, 1.5);
    EXPECT_FALSE(Read_Number(&x));
    EXPECT_TRUE(Read_Number(&x));
    EXPECT_EQ(x, 2500.0);
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
}

TEST_F(Console, Integers) {
    struct Case { const char* token; bool ok; int value; };
    const Case cases[] = {
        {"3", true, 3},           {"-12", true, -12},      {"2147483647", true, 2147483647},
        {"2147483648", false, 0}, {"-2147483649", false, 0}, {"99999999999999999999", false, 0},
        {"2.5", false, 0},        {"y", false, 0},
    };
    for (const Case& c : cases) {
        Script(c.token);
        int n = -1;
        EXPECT_EQ(Read_Integer(&n), c.ok) << c.token;
        if (c.ok) {
            EXPECT_EQ(n, c.value) << c.token;
        }
    }
}

TEST_F(Console, AskAgainUntilValid) {
    Script("x 2.5 rest");
    EXPECT_EQ(Ask_Number("\tT : "), 2.5);
    EXPECT_EQ(Printed(), "\tT : \n\tERROR: \"x\" is not a number\n\tT : ");
    out_.str("");
    Script("one 4");
    EXPECT_EQ(Ask_Integer("\tchoose number: "), 4);
    EXPECT_EQ(Printed(), "\tchoose number: \n\tERROR: \"one\" is not an integer\n\tchoose number: ");
}

// Each end refuses with its own line and asks again; an end is taken or not
// as the dialogues had it, and a shifted end bounds a temperature typed in
// degrees Celsius in kelvin while the typed number comes back.
TEST_F(Console, AskWithinRefusesBeyondEitherEnd) {
    const std::string below = "\n\tERROR: mass% must not be negative\n";
    const std::string above = "\n\tERROR: mass% must be below 100\n";
    const std::string kelvin = "\n\tERROR: the temperature should be above -273.15 \xB0"
                               "C and at most 9726.85 \xB0" "C\n";
    struct Case {
        const char* typed;
        Number_End low, high;
        double value;
        std::string refusals;  // printed between the prompts
    };
    const Case cases[] = {
        {"0 5", At_Least(0.0, below), Below(100.0, above), 0.0, ""},
        {"-1e-300 100 99.999 7", At_Least(0.0, below), Below(100.0, above), 99.999,
         below + "\tW = " + above},
        {"0 0.5", Above(0.0, below), At_Most(1.0, above), 0.5, below},
        {"1 1.0000001 2", Above(0.0, below), At_Most(1.0, above), 1.0, ""},
        {"1.0000001 1", Above(0.0, below), At_Most(1.0, above), 1.0, above},
        {"-5 12 3", No_End(), At_Most(3.0, above), -5.0, ""},
        {"-5 12 3", At_Least(12.0, below), No_End(), 12.0, below},
        {"-273.15 9726.86 9726.85", Above(0.0, kelvin, 273.15),
         At_Most(Highest_Temperature, kelvin, 273.15), 9726.85, kelvin + "\tW = " + kelvin},
        {"x -20 1 -5", Above(-10.0, below), Below(0.0, above), -5.0, ""},
    };
    for (const Case& c : cases) {
        out_.str("");
        Script(c.typed);
        const double x = Ask_Within("\tW = ", c.low, c.high);
        EXPECT_EQ(x, c.value) << c.typed;
        if (std::string(c.typed) == "x -20 1 -5") {
            // A token that is no number is the number reader's refusal; the
            // low end is tested before the high one.
            EXPECT_EQ(Printed(), "\tW = \n\tERROR: \"x\" is not a number\n\tW = " + below +
                                     "\tW = " + above + "\tW = ") << c.typed;
            continue;
        }
        EXPECT_EQ(Printed(), "\tW = " + (c.refusals.empty() ? "" : c.refusals + "\tW = "))
            << c.typed;
    }
}

TEST_F(Console, AskWithinOnceGivesTheRefusedNumber) {
    const Number_End low = Above(0.0, "low\n");
    const Number_End high = At_Most(
        Highest_Pressure, "\tERROR: Ph must not exceed " + Bound_Text(Highest_Pressure) + " MPa\n");
    Script("1e4 10000.000000000002 -0");
    double x = 0.0;
    EXPECT_TRUE(Ask_Within_Once("\tPh = ", low, high, &x));  // the end is taken
    EXPECT_EQ(x, 1e4);
    EXPECT_FALSE(Ask_Within_Once("\tPh = ", low, high, &x));
    EXPECT_EQ(x, 10000.000000000002);
    EXPECT_FALSE(Ask_Within_Once("\tPh = ", low, high, &x));
    EXPECT_EQ(Printed(), "\tPh = \tPh = \tERROR: Ph must not exceed 10000 MPa\n\tPh = low\n");
}

TEST_F(Console, FractionsAndIntegersWithinBounds) {
    Script("-0.1 1.5 1");
    EXPECT_EQ(Ask_Fraction("\tx(CO2) = "), 1.0);
    const std::string refusal = "\n\tERROR: a fraction must lie between 0 and 1\n";
    EXPECT_EQ(Printed(), "\tx(CO2) = " + refusal + "\tx(CO2) = " + refusal + "\tx(CO2) = ");
    out_.str("");
    Script("0 100001 100000");
    EXPECT_EQ(Ask_Integer_Within("\tsteps : ", 1, "\tat least 1\n", 100000, "\tat most 100000\n"),
              100000);
    EXPECT_EQ(Printed(), "\tsteps : \tat least 1\n\tsteps : \tat most 100000\n\tsteps : ");
}

// The bounds as the refusal lines print them.
TEST(ConsoleBounds, Texts) {
    EXPECT_EQ(Bound_Text(Highest_Temperature), "10000");
    EXPECT_EQ(Bound_Text(Highest_Pressure), "10000");
    EXPECT_EQ(Bound_Text(Highest_Temperature - 273.15), "9726.85");
    EXPECT_EQ(Bound_Text(0.5), "0.5");
}

TEST_F(Console, AnswerTakesOneCharacterAndLeavesTheRest) {
    Script("  yes\n n");
    EXPECT_EQ(Read_Answer(), 'y');
    EXPECT_EQ(Read_Answer(), 'e');
    EXPECT_EQ(Read_Answer(), 's');
    EXPECT_EQ(Read_Answer(), 'n');
}

// Capitals Y and N mean what their small letters mean; every other
// character is given back as typed, so the callers keep their own rules.
TEST_F(Console, AnswerTakesCapitalYAndNAsSmall) {
    Script("Y N Yes No x 0 \xB0 n y");
    for (const char expected : {'y', 'n', 'y', 'e', 's', 'n', 'o', 'x', '0', '\xB0', 'n', 'y'})
        EXPECT_EQ(Read_Answer(), expected);
}

TEST_F(Console, TokensHaveALengthLimit) {
    Script("result.txt abcdefghijklmnopqrstuvwxy abcdefghijklmnopqrstuvwx");
    std::string name;
    ASSERT_TRUE(Read_Token(&name, 24));
    EXPECT_EQ(name, "result.txt");
    EXPECT_FALSE(Read_Token(&name, 24));  // 25 characters
    EXPECT_EQ(name, "result.txt");
    ASSERT_TRUE(Read_Token(&name, 24));
    EXPECT_EQ(name, "abcdefghijklmnopqrstuvwx");
}

using ConsoleDeathTest = Console;

TEST_F(ConsoleDeathTest, EndOfInputEndsTheProgram) {
    double x;
    int n;
    std::string s;
    Script("");
    // One line on standard error, nothing before it.
    EXPECT_EXIT(Read_Number(&x), ::testing::ExitedWithCode(1),
                ::testing::Eq(std::string(
                    "The input ended before the dialogue was complete.\n")));
    Script("   \n\t ");
    EXPECT_EXIT(Read_Integer(&n), ::testing::ExitedWithCode(1), "input ended");
    Script(" ");
    EXPECT_EXIT(Read_Answer(), ::testing::ExitedWithCode(1), "input ended");
    Script("");
    EXPECT_EXIT(Read_Token(&s, 24), ::testing::ExitedWithCode(1), "input ended");
    // Bad tokens up to the end: no endless re-asking.
    Script("a b c");
    EXPECT_EXIT(Ask_Number("\tP : "), ::testing::ExitedWithCode(1), "input ended");
}

// Refused numbers up to the end of the input end the program, as bad tokens do.
TEST_F(ConsoleDeathTest, EndOfInputEndsAskWithin) {
    Script("-1 2 -3");
    EXPECT_EXIT(Ask_Within("\tx = ", At_Least(0.0, "low\n"), At_Most(1.0, "high\n")),
                ::testing::ExitedWithCode(1), "input ended");
    Script("0 7");
    EXPECT_EXIT(Ask_Integer_Within("\tn = ", 1, "low\n", 5, "high\n"),
                ::testing::ExitedWithCode(1), "input ended");
}

TEST_F(ConsoleDeathTest, EndOfInputClosesTheResultFile) {
    const std::string path = ::testing::TempDir() + "console_result.txt";
    std::remove(path.c_str());
    Script("");
    EXPECT_EXIT(
        {
            std::FILE* f = std::fopen(path.c_str(), "w");
            std::fprintf(f, "header line\n");
            Console_Result_File(f);
            double x;
            Read_Number(&x);
        },
        ::testing::ExitedWithCode(1), "input ended");
    std::ifstream written(path);
    std::string line;
    ASSERT_TRUE(std::getline(written, line));
    EXPECT_EQ(line, "header line");
}

TEST_F(ConsoleDeathTest, EndOfInputRemovesAnUnfinishedResult) {
    const std::string path = ::testing::TempDir() + "console_unfinished.txt";
    {
        std::ofstream earlier(path);
        earlier << "earlier result\n";
    }
    Script("");
    EXPECT_EXIT(
        {
            std::FILE* f = Result_Open(path.c_str());
            std::fprintf(f, "half a report");
            Console_Result_File(f);
            double x;
            Read_Number(&x);
        },
        ::testing::ExitedWithCode(1), "input ended");
    std::ifstream kept(path);
    std::string line;
    ASSERT_TRUE(std::getline(kept, line));
    EXPECT_EQ(line, "earlier result");
    EXPECT_FALSE(std::ifstream(path + ".tmp").good());
    std::remove(path.c_str());
}

}  // namespace
