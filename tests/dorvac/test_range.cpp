// Temperature range, number of steps and the result file: the limits asked
// again until the upper is above the lower, the steps, the name as one
// token of at most 24 characters, and the creation of the file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "dorvac/dorvac.h"
#include "isochore_console.h"

namespace {

class DorvacRange : public ::testing::Test {
protected:
    void SetUp() override {
        dorvac::Reset_State();
        Enter_Temp_Dir();
    }
    void TearDown() override {
        if (dorvac::stream != nullptr) std::fclose(dorvac::stream);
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
    std::fflush(dorvac::stream);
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
        if (dorvac::stream) std::fclose(dorvac::stream);
        dorvac::stream = nullptr;
    }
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

TEST_F(DorvacRange, ExistingFileIsEmptied) {
    {
        std::ofstream old("old.txt");
        old << "earlier results";
    }
    Run("100 200 5 old.txt");
    ASSERT_NE(dorvac::stream, nullptr);
    std::fflush(dorvac::stream);
    EXPECT_EQ(Read_File("old.txt"), "");
}

TEST_F(DorvacRange, FileThatCannotBeCreatedIsReportedAndTheRunGoesOn) {
    const std::string out = Run("100 200 5 nodir/x.txt");
    EXPECT_EQ(dorvac::stream, nullptr);
    EXPECT_STREQ(dorvac::filename, "nodir/x.txt");
    EXPECT_NE(out.find("\n\tWARNING: the file nodir/x.txt could not be created"), std::string::npos);
}

TEST_F(DorvacRange, NotANumberIsReportedAndAskedAgain) {
    const std::string out = Run("abc 100 200 5 f");
    EXPECT_EQ(Count(out, Lower), 2);
    EXPECT_DOUBLE_EQ(dorvac::Tlow, 373.15);
    EXPECT_DOUBLE_EQ(dorvac::Tup, 473.15);
}
