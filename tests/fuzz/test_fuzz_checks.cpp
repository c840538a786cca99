// The checks of the random runs, on runs made up by hand: each one must
// fail the faults it is there for, and pass a sound run.
#include <string>
#include <vector>

#include "fuzz_harness.h"

namespace {

const std::string U75(75, '_');

// A zozu report of water with NaCl in the layout of the report's blocks:
// banner, bulk, room temperature, the aqueous solution with its ice-melting
// block last.
std::string Zozu_Report() {
    return "\n\n\nFilename : r.txt\n" + U75 +
           "\nZOZU FLUID INCLUSION"
           "\n\nVolume fraction estimates are used for bulk fluid calculations"
           "\n\nVm (cc/mol)\t22.010336\nD (g/cc)\t0.843945"
           "\n\namount-of-substance fractions\nH2O\t\t0.950006\nNa+\t\t0.024997\nCl-\t\t0.024997"
           "\n\n" + U75 +
           "\nFluid inclusion at room temperature (20 \xB0" "C)"
           "\n\nInternal pressure : 0.100000 MPa"
           "\n\nFluid phases present :\n 1. liquid rim aqueous solution 80.000000 vol.%"
           "\n\n" + U75 +
           "\nAQUEOUS SOLUTION (at 20 \xB0" "C)"
           "\n\nEquation of state for volumetric properties: Archer (1992)"
           "\n\nVm (cc/mol)\t18.700000\nD (g/cc)\t1.050000"
           "\n\namount-of-substance fractions\nH2O\t\t0.950006\nNa+\t\t0.024997\nCl-\t\t0.024997"
           "\n\n" + U75 +
           "\nICE MELTING CONDITIONS"
           "\n\nPurely empirical equation for salinity calculation: Bodnar (1993)"
           "\n\nTm (K)\t\t268.150000 (-5.000000 \xB0" "C)"
           "\n\nSalinity Aqueous Phase (associated salt molecules)"
           "\n\n\t\tMolality\tMass%\nNaCl\t\t1.460572\t7.864625\n";
}

fuzz::Run Zozu_Run() {
    fuzz::Run r;
    r.status = 0;
    r.out = "\n" + U75 + "\nWrite results in file : \n\n" + U75 + "\nEnd of program\n";
    return r;
}

TEST(FuzzChecks, ZozuReportMustEndWithItsLastBlockWhole) {
    const std::string whole = Zozu_Report();
    const fuzz::Run run = Zozu_Run();
    EXPECT_TRUE(fuzz::Zozu_Complete(run, "r.txt", whole));
    // Cut after the title, before the last salinity row, inside a line, at
    // the end of the room-temperature block, and without its last line end.
    const std::size_t title = whole.find("ZOZU FLUID INCLUSION") + 20;
    const std::size_t last_row = whole.rfind("\nNaCl");
    const std::size_t aqueous = whole.find("\n\n" + U75 + "\nAQUEOUS");
    const std::string cuts[] = {
        whole.substr(0, title) + "\n",
        whole.substr(0, last_row) + "\n",
        whole.substr(0, whole.size() - 4) + "\n",
        whole.substr(0, aqueous) + "\n",
        whole.substr(0, whole.size() - 1),
        whole + "\n",
    };
    for (const std::string& cut : cuts)
        EXPECT_FALSE(fuzz::Zozu_Complete(run, "r.txt", cut)) << cut.substr(cut.size() - 30);
    // A phase block last: its fraction list whole, the ions closed by Cl-.
    const std::size_t ice = whole.find("\n\n" + U75 + "\nICE MELTING");
    std::string gases = whole.substr(0, ice) + "\n";
    for (const char* salt : {"Na+\t\t0.024997\n", "Cl-\t\t0.024997\n"})
        for (std::size_t p; (p = gases.find(salt)) != std::string::npos;)
            gases.erase(p, std::string(salt).size());
    EXPECT_TRUE(fuzz::Zozu_Complete(run, "r.txt", gases));
    std::string no_chloride = whole.substr(0, ice) + "\n";
    no_chloride.erase(no_chloride.rfind("\nCl-"));
    no_chloride += "\n";
    EXPECT_FALSE(fuzz::Zozu_Complete(run, "r.txt", no_chloride));
    // A run that did not reach its end has no whole report.
    fuzz::Run cut_run = run;
    cut_run.out = "Write results in file : ";
    EXPECT_FALSE(fuzz::Zozu_Complete(cut_run, "r.txt", whole));
}

TEST(FuzzChecks, DorvacFileMustHoldEveryRowWithItsLineEnd) {
    fuzz::Run run;
    run.status = 0;
    run.out = "\n\nT(K)\t\tP(MPa)\t\tV(cc/mol)\n373.15\t\t31.0256\t\t100\n473.15\t\t39.3401\t\t100\n" +
              std::string(74, '_') + "\nEnd of program\n";
    const std::string head = "KESTRANE, package of computer programs for fluid inclusion studies"
                             "\nProgram 2: DORVAC, version 01/03\n\nT(K)\tT(\xB0" "C)\tP(MPa)\tP(bar)\tV(cc/mol)";
    const std::string row1 = "\n373.150000\t100.000000\t31.025594\t310.255941\t100.000000";
    const std::string row2 = "\n473.150000\t200.000000\t39.340104\t393.401041\t100.000000";
    EXPECT_TRUE(fuzz::Dorvac_Complete(run, "d.txt", head + row1 + row2 + "\n"));
    EXPECT_FALSE(fuzz::Dorvac_Complete(run, "d.txt", head + row1 + row2));
    EXPECT_FALSE(fuzz::Dorvac_Complete(run, "d.txt", head + row1 + "\n"));
}

TEST(FuzzChecks, LeftoverTemporaryIsAFailure) {
    fuzz::Run run = Zozu_Run();
    run.files["r.txt"] = Zozu_Report();
    const fuzz::Checker check = fuzz::Checker_Of("zozu");
    EXPECT_EQ(check.Family(run, {"1", "r.txt"}), "");
    for (const char* name : {"r.txt.tmp", "r.txt.tmp7"}) {
        fuzz::Run left = run;
        left.files[name] = Zozu_Report();  // whole, yet left behind
        EXPECT_EQ(check.Family(left, {"1", "r.txt"}), "temporary left beside the result") << name;
    }
    fuzz::Run other = run;
    other.files["r.tmpl"] = "";
    EXPECT_NE(check.Family(other, {"1", "r.txt"}), "temporary left beside the result");
}

// Prompts count wherever they stand, and a long token allows no more than
// a short one.
TEST(FuzzChecks, PromptsAreCountedByTheirTexts) {
    const std::string prompt = "\n\t\t\t\t\t\t\tchoose number : ";
    std::string same_line;
    for (int i = 0; i < 5; ++i) same_line += "\tLower T (\xB0" "C) = ";
    EXPECT_EQ(fuzz::Prompt_Count(same_line).token, 5);
    EXPECT_EQ(fuzz::Prompt_Count("Zero function = 0.25\nIteration number: 12\n(f = -3 MPa)").token, 0);
    EXPECT_EQ(fuzz::Prompt_Count("\tH2O\t\ty/n: \tCO2\t\ty/n: ").one_character, 2);
    EXPECT_EQ(fuzz::Prompt_Count("\tH2O\t\ty/n: \tCO2\t\ty/n: ").token, 0);

    fuzz::Run run;
    run.status = 1;
    run.err = "The input ended before the dialogue was complete.\n";
    for (int i = 0; i < 1000; ++i) run.out += prompt;
    const fuzz::Checker check;
    const std::vector<std::string> long_token = {std::string(100000, '7')};
    EXPECT_EQ(check.Family(run, long_token), "prompt repeated without reading");
    const std::vector<std::string> answers(40, "1");
    EXPECT_EQ(check.Family(run, answers), "");
    // One-character questions read a character each.
    fuzz::Run yn = run;
    yn.out.clear();
    for (int i = 0; i < 3000; ++i) yn.out += "\tH2O\t\ty/n: ";
    EXPECT_EQ(check.Family(yn, {std::string(3000, 'n')}), "");
    EXPECT_EQ(check.Family(yn, {"n", "n"}), "prompt repeated without reading");
}

TEST(FuzzChecks, WhatTheHarnessCouldNotDoIsAFailedRun) {
    fuzz::Run run = Zozu_Run();
    run.harness = "fork failed: Resource temporarily unavailable";
    EXPECT_EQ(fuzz::Checker().Family(run, {"1"}),
              "harness: fork failed: Resource temporarily unavailable");
}

}  // namespace
