// Temperature range, number of steps and the result file: the limits asked
// again until the upper is above the lower, the steps, the name as one
// token of at most 24 characters, and the creation of the file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "dorvac/dorvac.h"
#include "globals/resultfile.h"
#include "isochore_console.h"

namespace {

class DorvacRange : public ::testing::Test {
protected:
    void SetUp() override {
        dorvac::Reset_State();
        Enter_Temp_Dir();
    }
    void TearDown() override {
        Result_Discard(dorvac::stream);
        dorvac::stream = nullptr;
        Console_Result_File(nullptr);
    }
    std::string Run(const std::string& input, std::string* rest = nullptr) {
        ConsoleScript console(input);
        dorvac::Stage_Range();
        if (rest) *rest = console.Rest();
        return console.Output();
    }
};

const std::string Lower = "\n\tLower T (\xB0" "C) = ";
const std::string Upper = "\tUpper T (\xB0" "C) = ";
const std::string Limit_Error = "\nERROR : upper limit should be higher then lower limit !\n";
const std::string File_Prompt = "\n\nWrite results in file (drive+filename): ";

}  // namespace

TEST_F(DorvacRange, WholeDialogueAndFileCreated) {
    std::string rest;
    const std::string out = Run("100 600 10 out.txt", &rest);
    EXPECT_EQ(out, "\n" + Sep() + "\nTEMPERATURE RANGE\n\nAutomatical correction:\n"
                       "\n\t1. if lower limit is below homogenisation conditions"
                       "\n\t2. if calculation results in negative pressures\n" +
                       Lower + Upper + "\n\tAmount of steps (integer) : \n" + Sep() +
                       File_Prompt);
    EXPECT_DOUBLE_EQ(dorvac::Tlow, 373.15);
    EXPECT_DOUBLE_EQ(dorvac::Tup, 873.15);
    EXPECT_EQ(dorvac::steps, 10);
    EXPECT_STREQ(dorvac::filename, "out.txt");
    ASSERT_NE(dorvac::stream, nullptr);
    std::fputs("x", dorvac::stream);
    std::string why;
    ASSERT_TRUE(Result_Commit(dorvac::stream, &why)) << why;
    dorvac::stream = nullptr;
    EXPECT_EQ(Read_File("out.txt"), "x");
    EXPECT_EQ(rest, "");
}

TEST_F(DorvacRange, UpperLimitMustBeAboveLower) {
    const struct {
        const char* input;
        int errors;
        double Tlow, Tup;
    } rows[] = {{"20 20 100 100.5 1 f", 1, 373.15, 373.65},
                {"300 100 100 100.5 1 f", 1, 373.15, 373.65},
                {"20 20 300 100 -10 500 1 f", 2, 263.15, 773.15},
                {"100 100.5 1 f", 0, 373.15, 373.65}};
    for (const auto& r : rows) {
        dorvac::Reset_State();
        const std::string out = Run(r.input);
        EXPECT_EQ(Count(out, Limit_Error), r.errors) << r.input;
        EXPECT_EQ(Count(out, Lower), r.errors + 1) << r.input;
        EXPECT_EQ(Count(out, Upper), r.errors + 1) << r.input;
        EXPECT_NEAR(dorvac::Tlow, r.Tlow, 1e-12) << r.input;
        EXPECT_NEAR(dorvac::Tup, r.Tup, 1e-12) << r.input;
        Result_Discard(dorvac::stream);
        dorvac::stream = nullptr;
    }
}

// Temperatures at or below absolute zero, or above 10,000 K, are refused in
// one line and that limit asked again; so are step counts above 100,000
// (a file of about 5 MB), as those below 1 are.
TEST_F(DorvacRange, LimitsAndStepsOutsideTheirBoundsAreAskedAgain) {
    const std::string T_Error = "\n\tERROR: the temperature should be above -273.15 \xB0" "C"
                                " and at most 9726.85 \xB0" "C\n";
    const struct {
        const char* input;
        int lower, upper, T_errors;
        double Tlow, Tup;
        int steps;
    } rows[] = {
        {"-273.15 -300 100 1e308 9726.85 1 f", 3, 2, 3, 373.15, 10000.0, 1},
        {"100 9726.86 200 100000 f", 1, 2, 1, 373.15, 473.15, 100000},
    };
    for (const auto& r : rows) {
        dorvac::Reset_State();
        const std::string out = Run(r.input);
        EXPECT_EQ(Count(out, T_Error), r.T_errors) << r.input;
        EXPECT_EQ(Count(out, Lower), r.lower) << r.input;
        EXPECT_EQ(Count(out, Upper), r.upper) << r.input;
        EXPECT_NEAR(dorvac::Tlow, r.Tlow, 1e-12) << r.input;
        EXPECT_NEAR(dorvac::Tup, r.Tup, 1e-9) << r.input;
        EXPECT_EQ(dorvac::steps, r.steps) << r.input;
        Result_Discard(dorvac::stream);
        dorvac::stream = nullptr;
    }
    dorvac::Reset_State();
    const std::string out = Run("100 200 100001 2147483647 7 f");
    EXPECT_EQ(Count(out, "\n\tERROR: the amount of steps should be at most 100000\n"), 2);
    EXPECT_EQ(dorvac::steps, 7);
}

TEST_F(DorvacRange, StepsBelowOneAreAskedAgain) {
    const std::string out = Run("100 200 0 -2 1 f");
    EXPECT_EQ(Count(out, "\n\tERROR: the amount of steps should be at least 1\n"), 2);
    EXPECT_EQ(Count(out, "\n\tAmount of steps (integer) : "), 3);
    EXPECT_EQ(dorvac::steps, 1);
}

TEST_F(DorvacRange, NameOfTwentyFourCharactersIsKeptWhole) {
    const std::string name = "abcdefghijklmnopqrst.txt";
    ASSERT_EQ(name.size(), 24u);
    Run("100 200 5 " + name);
    EXPECT_EQ(std::string(dorvac::filename), name);
    EXPECT_NE(dorvac::stream, nullptr);
}

TEST_F(DorvacRange, LongerNameIsRefusedAndAskedAgain) {
    std::string rest;
    const std::string out = Run("100 200 5 abcdefghijklmnopqrst.txt1 short.txt", &rest);
    EXPECT_EQ(Count(out, File_Prompt), 2);
    EXPECT_STREQ(dorvac::filename, "short.txt");
    EXPECT_EQ(rest, "");
}

TEST_F(DorvacRange, NameIsTheFirstWordOnly) {
    std::string rest;
    Run("100 200 5 my file.txt", &rest);
    EXPECT_STREQ(dorvac::filename, "my");
    EXPECT_EQ(rest, "file.txt");
}

// The result goes to a temporary file beside the target: an existing file of
// the name stays whole until the new result is complete, and is then
// replaced by it; an unfinished result leaves it as it was.
TEST_F(DorvacRange, ExistingFileStaysUntilTheResultIsComplete) {
    for (bool complete : {false, true}) {
        {
            std::ofstream old("old.txt");
            old << "earlier results";
        }
        dorvac::Reset_State();
        Run("100 200 5 old.txt");
        ASSERT_NE(dorvac::stream, nullptr);
        std::fputs("new results", dorvac::stream);
        std::fflush(dorvac::stream);
        EXPECT_EQ(Read_File("old.txt"), "earlier results");
        std::string why;
        if (complete)
            EXPECT_TRUE(Result_Commit(dorvac::stream, &why)) << why;
        else
            Result_Discard(dorvac::stream);
        dorvac::stream = nullptr;
        EXPECT_EQ(Read_File("old.txt"), complete ? "new results" : "earlier results");
    }
}

TEST_F(DorvacRange, FileThatCannotBeCreatedIsAskedAgain) {
    const std::string out = Run("100 200 5 nodir/x.txt x.txt");
    ASSERT_NE(dorvac::stream, nullptr);
    EXPECT_STREQ(dorvac::filename, "x.txt");
    EXPECT_NE(out.find("\n\tERROR: the file nodir/x.txt cannot be created (No such file or "
                       "directory); give another name\n\nWrite results in file"),
              std::string::npos);
    Result_Discard(dorvac::stream);
    dorvac::stream = nullptr;
}

TEST_F(DorvacRange, NotANumberIsReportedAndAskedAgain) {
    const std::string out = Run("abc 100 200 5 f");
    EXPECT_EQ(Count(out, Lower), 2);
    EXPECT_DOUBLE_EQ(dorvac::Tlow, 373.15);
    EXPECT_DOUBLE_EQ(dorvac::Tup, 473.15);
}

// Where the homogenisation temperature is known and the lower limit lies
// below it, one line says that the rows below it are one-phase pressures in
// the two-phase field; the limits stay as typed.
TEST_F(DorvacRange, LowerLimitBelowHomogenisationIsPointedOut) {
    const std::string Note = "\n\tThe fluid homogenises at ";
    const std::string Tail = " \xB0" "C: the rows below it lie in the two-phase field and give "
                             "the one-phase model's pressure\n\n\tAmount of steps (integer) : ";
    const struct {
        const char* name;
        int gas;  // the pure gas (-1: the mixture of H2O and CO2)
        double Vcm;
        int EoS;
        double Th;  // typed (K), codes 9 and 68
        const char* limits;
        double low, high;  // bounds of the temperature shown (degC); none when equal
    } cases[] = {
        // Saturated liquid CO2: 773 kg/m3 at 20 C and 711 kg/m3 at 25 C
        // (Span & Wagner 1996); 60 cc/mol is 733.5 kg/m3.
        {"CO2 at 60 cc/mol", 1, 60.0, 48, 0.0, "0 100", 20.0, 25.0},
        {"CO2 above Th", 1, 60.0, 48, 0.0, "30 100", 0.0, 0.0},
        // Saturated liquid water: 610.7 kg/m3 at 340 C and 574.7 at 350 C
        // (IAPWS-95); 30 cc/mol is 600.5 kg/m3.
        {"H2O at 30 cc/mol", 0, 30.0, 26, 0.0, "100 600", 340.0, 350.0},
        // Saturated liquids at the normal boiling points: N2 806.1 kg/m3 at
        // -195.80 C, CH4 422.6 kg/m3 at -161.48 C, C2H6 543.8 kg/m3 at
        // -88.6 C (28.0134, 16.043, 30.069 g/mol).
        {"N2 at its boiling point", 3, 34.752, 48, 0.0, "-200 0", -198.0, -193.0},
        {"CH4 at its boiling point", 2, 37.963, 48, 0.0, "-170 0", -164.0, -159.0},
        {"C2H6 at its boiling point", 4, 55.294, 48, 0.0, "-100 0", -91.0, -86.0},
        {"Bodnar from Th", -1, 0.0, 9, 573.15, "100 600", 300.0, 300.0},
        {"Zhang from Th", -1, 19.0, 68, 573.15, "299 600", 300.0, 300.0},
        {"Zhang at Th", -1, 19.0, 68, 573.15, "300 600", 0.0, 0.0},
        {"mixture", -1, 30.0, 48, 0.0, "0 600", 0.0, 0.0},
    };
    for (const auto& c : cases) {
        dorvac::Reset_State();
        if (c.gas >= 0) {
            dorvac::ygas[c.gas] = 1.0;
        } else {
            dorvac::ygas[0] = 0.5;
            dorvac::ygas[1] = 0.5;
        }
        dorvac::Vcm = c.Vcm;
        dorvac::EoS = c.EoS;
        dorvac::Th = c.Th;
        const std::string out = Run(std::string(c.limits) + " 5 f");
        const std::size_t at = out.find(Note);
        Result_Discard(dorvac::stream);
        dorvac::stream = nullptr;
        if (c.high == 0.0) {
            EXPECT_EQ(at, std::string::npos) << c.name;
            continue;
        }
        ASSERT_NE(at, std::string::npos) << c.name;
        char* end = nullptr;
        const double shown = std::strtod(out.c_str() + at + Note.size(), &end);
        EXPECT_EQ(std::string(end).substr(0, Tail.size()), Tail) << c.name;
        if (c.low == c.high)
            EXPECT_DOUBLE_EQ(shown, c.low) << c.name;
        else
            EXPECT_TRUE(shown > c.low && shown < c.high) << c.name << ": " << shown;
        EXPECT_EQ(Count(out, Note), 1) << c.name;
    }
}
