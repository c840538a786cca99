/*
 * Checks the report stage by filling the program's global state by hand, answering the file-name
 * question through a ConsoleScript, running Stage_Report and reading the written file back. The
 * fixture makes a fresh temporary directory the working directory, so plain file names land there
 * and are removed afterwards. In the arrays, index 0 carries the bulk fluid and the phase indices
 * carry the phases at 20 °C. Because this state is global, a case must set its figures after the
 * reset and before the stage runs. The last case uses neither fixture nor stage and calls
 * Print_Molefraction on a stream it opens itself.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <iostream>
#include <string>

#include "../support/console_capture.h"
#include "globals/numdef.h"
#include "zozu/report.h"
#include "zozu/zozu.h"

using namespace zozu;

namespace {

const std::string u75(75, '_');
const std::string sep = "\n\n" + u75;

// Zeroes both the mass% and the molality, so a salt table can show only the salts that a case sets
// afterwards.
void Clear_Salts() {
    for (Salt* s : {&NaCl, &KCl, &CaCl2, &MgCl2, &FeCl2}) s->Weight = s->Molality = 0.0;
}

// Reads in binary so that bytes such as \xB0 are compared as written. A file that cannot be opened
// gives an empty string, which would satisfy a check that some text is absent; the cases therefore
// also check for text that must be there.
std::string File(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Each case writes its report in a directory of its own and starts from the
// program's start state.
class Report : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so the name has to be a writable array
        // and not a string literal.
        char dir[] = "/tmp/zozu-report-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        dir_ = dir;
        // The names typed in the cases are relative, so the change of directory decides where the
        // reports are created.
        ASSERT_EQ(chdir(dir), 0);
        Reset_State();
        for (int s = 0; s < 10; s++) Molar_Volume[s] = Density[s] = 0.0;
        Stage_Start();
        // Comes last so that the salts are zero whatever the two stage calls before it leave in
        // them.
        Clear_Salts();
    }
    void TearDown() override {
        // The process leaves the directory before deleting it. If that fails, the assertion
        // returns and the directory is kept. GoogleTest runs this method even after a failed
        // SetUp; dir_ is then empty if no directory was made, and rm gets no operand.
        ASSERT_EQ(chdir("/"), 0);
        std::system(("rm -rf " + dir_).c_str());
    }
    std::string dir_;
};

}  // namespace

// Follows a pure CO2 inclusion through the bulk, room-temperature, liquid and homogenisation
// blocks. Ttotal and Ptotal are set too, yet with system -1 no total homogenisation block is
// expected. The derived units can be checked by hand: 273.15 K is 0 °C, and 3.48504 MPa times 10
// is 34.8504 bar.
TEST_F(Report, GasesWithoutWater) {
    zozu::system = -1;
    methode3 = 1;
    Ttotal = Th = 273.15;
    Ptotal = Ph = 3.48504;
    Molar_Volume[0] = Vh = 47.4551;
    Density[0] = Dh = 0.927399;
    CO2.Molefraction[0] = 1.0;
    P20 = 5.0;
    Present[liq20] = 1;
    Fraction[liq20] = 1.0;
    EoS20 = 56;
    Molar_Volume[liq20] = 47.0;
    Density[liq20] = 0.936;
    CO2.Molefraction[liq20] = 1.0;
    EoShom = 20;
    mode = 2;
    CO2.Molefraction[2] = 1.0;

    // The script must exist before the stage runs, since it supplies the answer to the file-name
    // question.
    ConsoleScript console("gas.txt");
    Stage_Report();
    // The typed name is not part of the captured output, so the closing lines follow the question
    // directly.
    EXPECT_EQ(console.Output(), "\n" + u75 + "\nWrite results in file : \n\n" +
                                    u75 + "\nEnd of program\n");
    // The whole file is compared, so an extra or missing line fails too. The degree sign is split
    // from the C because a hex escape takes as many hex digits as follow, and C is one of them.
    EXPECT_EQ(File("gas.txt"),
              "\n\n\nFilename : gas.txt\n" + u75 +
                  "\nZOZU FLUID INCLUSION"
                  "\n\nVm (cc/mol)\t47.455100\nD (g/cc)\t0.927399"
                  "\n\namount-of-substance fractions\nCO2\t\t1.000000" +
                  sep +
                  "\nFluid inclusion at room temperature (20 \xB0" "C)"
                  "\n\nInternal pressure : 5.000000 MPa"
                  "\n\nFluid phases present :"
                  "\n 1. liquid-like gas mixture 100.000000 vol.%" +
                  sep +
                  "\nLIQUID-LIKE GAS MIXTURE (at 20 \xB0" "C)"
                  "\n\nEquation of state: Span & Wagner (1996)"
                  "\n\nVm (cc/mol)\t47.000000\nD (g/cc)\t0.936000"
                  "\n\namount-of-substance fractions\nCO2\t\t1.000000" +
                  sep +
                  "\nHOMOGENISATION CONDITIONS OF NON-AQUEOUS PHASES"
                  "\n\nEquation of state: Duschek et al. (1990)"
                  "\n\nTh (K)\t\t273.150000 (0.000000 \xB0" "C)"
                  "\nPh (MPa)\t3.485040 (34.850400 bar)"
                  "\nVh (cc/mol)\t47.455100\nDh (g/cc)\t0.927399"
                  "\n\namount-of-substance fractions\nCO2\t\t1.000000\n");
    // Print_Molefraction writes through this global pointer, so the stage must not leave it
    // pointing at the closed report.
    EXPECT_EQ(zozu::stream, nullptr);
}

// With water present the bulk block gains the total homogenisation conditions and its own equation
// of state: 573.15 K gives 300 °C and 8.5879 MPa gives 85.879 bar. The aqueous phase is first in
// the phase list, but its detailed block comes after the vapour block.
TEST_F(Report, PureWaterFromTotalHomogenisation) {
    zozu::system = 0;
    methode3 = 1;
    Ttotal = 573.15;
    Ptotal = 8.5879;
    EoSbulk = 66;
    Molar_Volume[0] = 25.3;
    Density[0] = 0.712;
    H2O.Molefraction[0] = 1.0;
    P20 = 0.0023393;
    Present[aq_liquid] = Present[1] = 1;
    Fraction[aq_liquid] = 0.7;
    Fraction[1] = 0.3;
    Molar_Volume[aq_liquid] = 18.05;
    Density[aq_liquid] = 0.998;
    H2O.Molefraction[aq_liquid] = 1.0;
    Molar_Volume[1] = 1.04e6;
    // Six decimals are written, so this density appears as 0.000017, just as the pressure
    // 0.0023393 appears as 0.002339.
    Density[1] = 1.7e-5;
    H2O.Molefraction[1] = 1.0;
    CO2.Molefraction[1] = 0.5;  // never listed in the water-vapour block
    // EoS20 is not set in this case, yet the vapour block must still name Wagner & Pruss.
    EoS20liq = 66;
    Ph = 1.0;  // no homogenisation block without gases

    ConsoleScript console("water.txt");
    Stage_Report();
    EXPECT_EQ(File("water.txt"),
              "\n\n\nFilename : water.txt\n" + u75 +
                  "\nZOZU FLUID INCLUSION"
                  "\n\nTotal homogenisation conditions:"
                  "\n\nTh (K)\t573.150000 (300.000000 \xB0" "C)"
                  "\nPh (MPa)\t8.587900 (85.879000 bar)"
                  "\n\nEquation of state: Wagner & Pruss (1993)"
                  "\n\nVm (cc/mol)\t25.300000\nD (g/cc)\t0.712000"
                  "\n\namount-of-substance fractions\nH2O\t\t1.000000" +
                  sep +
                  "\nFluid inclusion at room temperature (20 \xB0" "C)"
                  "\n\nInternal pressure : 0.002339 MPa"
                  "\n\nFluid phases present :"
                  "\n 1. liquid rim aqueous solution 70.000000 vol.%"
                  "\n 2. vapour-like gas mixture 30.000000 vol.%" +
                  sep +
                  "\nVAPOUR-LIKE GAS MIXTURE (at 20 \xB0" "C)"
                  "\n\nEquation of state: Wagner & Pruss (1993)"
                  "\n\nVm (cc/mol)\t1040000.000000\nD (g/cc)\t0.000017"
                  "\n\namount-of-substance fractions\nH2O\t\t1.000000" +
                  sep +
                  "\nAQUEOUS SOLUTION (at 20 \xB0" "C)"
                  "\n\nEquation of state for volumetric properties: Wagner & "
                  "Pruss (1993)"
                  "\n\nVm (cc/mol)\t18.050000\nD (g/cc)\t0.998000"
                  "\n\namount-of-substance fractions\nH2O\t\t1.000000\n");
}

// Checks fragments rather than the whole file. Most fragments span several lines, so a line that
// should have been left out would break the match as well.
TEST_F(Report, SaltSolutionFromVolumeFractions) {
    zozu::system = 4;
    methode3 = 2;
    methode2 = 2;  // salinity typed: no ice-melting computation
    Molar_Volume[0] = 20.0;
    Density[0] = 1.1;
    H2O.Molefraction[0] = 0.9;
    iNa.Molefraction[0] = iCl.Molefraction[0] = 0.05;
    iK.Molefraction[0] = -0.01;  // negative: no line
    Present[aq_liquid] = 1;
    Fraction[aq_liquid] = 0.8;
    Present[vap20] = 1;
    Fraction[vap20] = 0.2;
    EoS20 = 48;
    EoS20liq = 0;
    CO2.Molefraction[aq_liquid] = 0.01;
    // A negative fraction must give neither a composition line nor a Henry constant line. The tiny
    // positive C2H6 fraction below must give both, so the test is for greater than zero and not
    // for a rounded figure.
    N2.Molefraction[aq_liquid] = -1e-9;
    C2H6.Molefraction[aq_liquid] = 1e-7;
    iNa.Molefraction[aq_liquid] = 0.02;
    iCl.Molefraction[aq_liquid] = 0.02;
    NaCl.Weight = 5.5;
    NaCl.Molality = 0.996;
    MgCl2.Weight = 1.25;
    MgCl2.Molality = 0.133;
    PmIce = 0.0;
    TmIce = 270.0;
    Ph = 0.0;  // a typed mixture density: no homogenisation block

    ConsoleScript console("salt.txt");
    Stage_Report();
    const std::string f = File("salt.txt");
    // methode3 = 2 puts the sentence about volume fractions where the total homogenisation
    // conditions would otherwise stand.
    EXPECT_NE(f.find("\nZOZU FLUID INCLUSION"
                     "\n\nVolume fraction estimates are used for bulk fluid "
                     "calculations\n\nVm (cc/mol)\t20.000000"),
              std::string::npos);
    EXPECT_EQ(f.find("Total homogenisation conditions"), std::string::npos);
    EXPECT_NE(f.find("\n\namount-of-substance fractions\nH2O\t\t0.900000"
                     "\nNa+\t\t0.050000\nCl-\t\t0.050000" + sep),
              std::string::npos);
    EXPECT_NE(f.find("\n 1. liquid rim aqueous solution 80.000000 vol.%"
                     "\n 2. vapour-like gas mixture 20.000000 vol.%" + sep +
                     "\nVAPOUR-LIKE GAS MIXTURE (at 20 \xB0" "C)"
                     "\n\nEquation of state: Redlich & Kwong (1949)"),
              std::string::npos);
    EXPECT_EQ(f.find("HOMOGENISATION CONDITIONS"), std::string::npos);
    // EoS20liq = 0 selects the combined equation. The CO2 and C2H6 lines must be adjacent, which
    // proves that N2 adds none between them.
    EXPECT_NE(f.find("\n\nEquation of state for volumetric properties: "
                     "Combination of Duan et al. (1992) and Krumgalz et al. "
                     "(1996)"
                     "\nHenry constant CO2: Carroll et al. (1991), Carroll & "
                     "Mather (1992)"
                     "\nHenry constant C2H6: Rettich et al. (1981)"
                     "\n\nVm (cc/mol)"),
              std::string::npos);
    // A fraction of 1e-7 is written, as 0.000000.
    EXPECT_NE(f.find("\nCO2\t\t0.010000\nC2H6\t\t0.000000\nNa+\t\t0.020000"
                     "\nCl-\t\t0.020000" + sep + "\nICE MELTING CONDITIONS"
                     " \n\nNo Tm(ice) calculation with ion interaction model"
                     "\n\nSalinity Aqueous Phase (associated salt molecules)"
                     "\n\n\t\tMolality\tMass%"
                     "\nNaCl\t\t0.996000\t5.500000"
                     "\nMgCl2\t\t0.133000\t1.250000\n"),
              std::string::npos);
    // The file must end with the MgCl2 row and its single newline.
    EXPECT_EQ(f.substr(f.size() - 2), "0\n");
}

// Runs the same code 45 under three systems. System 1 names the empirical equation, system 2 the
// ion interaction model, and system 0 must leave the block out. In the first case the zero mass%
// leads to "No solution!" although a molality of 0.4 is set.
TEST_F(Report, IceMeltingBlockByModel) {
    const struct {
        int system, methode2;
        double weight, pm;
        const char* expected;
    } cases[] = {
        {1, 1, 0.0, 0.0,
         "\nICE MELTING CONDITIONS\n\nPurely empirical equation for salinity "
         "calculation: Potter et al. (1978)\n\nNo solution!\n"},
        {2, 1, 3.0, 0.1,
         "\nICE MELTING CONDITIONS\n\nIon interaction model for salinity "
         "calculation (Osmotic coefficients): Potter et al. (1978)"
         "\n\nTm (K)\t\t270.000000 (-3.150000 \xB0" "C)"
         "\nPm (MPa)\t0.100000 (1.000000 bar)"
         "\n\nSalinity Aqueous Phase (associated salt molecules)"
         "\n\n\t\tMolality\tMass%\nKCl\t\t0.400000\t3.000000\n"},
        {0, 1, 3.0, 0.1, nullptr},  // pure water: no ice block
    };
    for (const auto& c : cases) {
        // The cases share global state, so it is reset here again; SetUp has run only once for the
        // whole loop.
        Reset_State();
        Clear_Salts();
        zozu::system = c.system;
        methode2 = c.methode2;
        EoSion = 45;
        Present[aq_liquid] = 1;
        KCl.Weight = c.weight;
        KCl.Molality = 0.4;
        TmIce = 270.0;
        PmIce = c.pm;
        ConsoleScript console("ice.txt");
        Stage_Report();
        const std::string f = File("ice.txt");
        if (c.expected == nullptr) {
            EXPECT_EQ(f.find("ICE MELTING"), std::string::npos);
        } else {
            // The sizes are unsigned. If the file were shorter than the expected ending, the
            // subtraction below would wrap and substr would throw, so this check has to stop the
            // test first.
            ASSERT_GE(f.size(), std::string(c.expected).size()) << c.system;
            EXPECT_EQ(f.substr(f.size() - std::string(c.expected).size()),
                      c.expected)
                << c.system;
        }
    }
}

// Without an aqueous phase the numbering starts at the liquid. Both gas phases take their equation
// from EoS20, hence the count of two.
TEST_F(Report, TwoGasPhasesAreNumberedInTurn) {
    zozu::system = -1;
    Present[liq20] = Present[vap20] = 1;
    Fraction[liq20] = 0.25;
    Fraction[vap20] = 0.75;
    EoS20 = 63;
    ConsoleScript console("two.txt");
    Stage_Report();
    const std::string f = File("two.txt");
    EXPECT_NE(f.find("\n 1. liquid-like gas mixture 25.000000 vol.%"
                     "\n 2. vapour-like gas mixture 75.000000 vol.%" + sep),
              std::string::npos);
    EXPECT_EQ(Count(f, "\n\nEquation of state: Thiery et al. (1994), Soave "
                       "(1972), Lee & Kesler (1975)"),
              2);
    EXPECT_EQ(f.find("HOMOGENISATION"), std::string::npos);  // Ph is 0
}

TEST_F(Report, FileName) {
    // An existing file is truncated.
    {
        std::ofstream old("old.txt");
        // The old content is a long run of x, so a tail left behind by a report that did not
        // truncate would be found by the search below.
        old << std::string(10000, 'x');
    }
    {
        ConsoleScript console("old.txt");
        Stage_Report();
    }
    EXPECT_EQ(File("old.txt").find("xxx"), std::string::npos);
    EXPECT_EQ(File("old.txt").rfind("\n\n\nFilename : old.txt\n", 0), 0u);

    // 24 characters are taken whole; 25 are refused and asked again.
    const std::string name24 = "abcdefghijklmnopqrst.txt";
    const std::string name25 = "abcdefghijklmnopqrstu.txt";
    // The script holds two answers separated by a space: the stage refuses the first and takes the
    // second when it asks again.
    ConsoleScript console(name25 + " " + name24);
    Stage_Report();
    const std::string out = console.Output();
    EXPECT_EQ(Count(out, "Write results in file : "), 2);
    EXPECT_NE(out.find("ERROR"), std::string::npos);
    EXPECT_EQ(std::string(filename), name24);
    EXPECT_NE(File(name24).find("\nFilename : " + name24 + "\n"),
              std::string::npos);
    // The length is refused before a file is opened, so no file of that name may exist, not even a
    // shortened one's longer namesake.
    EXPECT_FALSE(std::ifstream(name25).good());
}

// Three answers are consumed. The first fails because its directory does not exist, the second
// because it is a directory, and the third is used. The stage still returns 0, since a refused
// name is not a failed report.
TEST_F(Report, FileThatCannotBeCreatedIsAskedAgain) {
    // One line says why; the question comes again and the next name is used.
    ConsoleScript console("missing/dir.txt . ok.txt");
    EXPECT_EQ(Stage_Report(), 0);
    const std::string out = console.Output();
    const std::string question = "Write results in file : ";
    EXPECT_EQ(out, "\n" + u75 + "\n" + question +
                       "\n\tERROR: the file missing/dir.txt cannot be created (No such "
                       "file or directory); give another name\n" + question +
                       "\n\tERROR: the file . cannot be created (Is a directory); give "
                       "another name\n" + question + "\n\n" + u75 + "\nEnd of program\n");
    EXPECT_EQ(std::string(filename), "ok.txt");
    EXPECT_EQ(File("ok.txt").rfind("\n\n\nFilename : ok.txt\n", 0), 0u);
    EXPECT_EQ(zozu::stream, nullptr);
}

// Opening this Linux device succeeds and writing to it fails. As stdio buffers its output, such an
// error may show only when the buffer is flushed, so a successful open proves nothing about the
// report.
TEST_F(Report, WriteErrorEndsWithStatusTwo) {
    // A full device takes the file but not its writes: one line on standard
    // error, then the closing lines, and status 2.
    ConsoleScript console("/dev/full");
    std::ostringstream errors;
    std::streambuf* const cerr_buf = std::cerr.rdbuf(errors.rdbuf());
    const int status = Stage_Report();
    // The old buffer is put back before the checks, because std::cerr must not keep pointing into
    // the local stream once it is destroyed.
    std::cerr.rdbuf(cerr_buf);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(errors.str(), "ERROR: the results could not be written to /dev/full (No space "
                            "left on device)\n");
    EXPECT_EQ(console.Output(), "\n" + u75 + "\nWrite results in file : \n\n" + u75 +
                                    "\nEnd of program\n");
    EXPECT_EQ(zozu::stream, nullptr);
}

// NaN and infinity are written as "no result" while the unit stays, as in "no result MPa", and
// finite figures are unaffected. The status remains 0. The report repeats its own file name, so
// that name must contain neither "nan" nor "inf".
TEST_F(Report, FigureThatIsNotANumberIsNoResult) {
    zozu::system = -1;
    methode3 = 1;
    Molar_Volume[0] = std::numeric_limits<double>::quiet_NaN();
    Density[0] = std::numeric_limits<double>::infinity();
    CO2.Molefraction[0] = 1.0;
    P20 = -std::numeric_limits<double>::quiet_NaN();
    ConsoleScript console("figures.txt");
    EXPECT_EQ(Stage_Report(), 0);
    const std::string f = File("figures.txt");
    EXPECT_NE(f.find("\n\nVm (cc/mol)\tno result\nD (g/cc)\tno result\n"), std::string::npos);
    EXPECT_NE(f.find("\n\nInternal pressure : no result MPa"), std::string::npos);
    EXPECT_NE(f.find("\nCO2\t\t1.000000"), std::string::npos);
    EXPECT_EQ(f.find("nan"), std::string::npos);
    EXPECT_EQ(f.find("inf"), std::string::npos);
}

TEST(PrintMolefraction, OnlyPositiveFractionsOfTheTenGases) {
    // The process number keeps test processes running at the same time from sharing one file.
    const std::string name = "/tmp/zozu-molefraction-" +
                             std::to_string(static_cast<long>(getpid()));
    zozu::stream = std::fopen(name.c_str(), "w");
    ASSERT_NE(zozu::stream, nullptr);
    H2O.Molefraction[8] = 0.25;
    N2.Molefraction[8] = 0.0;
    H2S.Molefraction[8] = -0.1;
    CO.Molefraction[8] = 0.75;
    // The loop goes one step beyond the gas numbers 0 to 9 at both ends. With 0.25, 0, -0.1 and
    // 0.75 set, only the first and last may give a line.
    for (int gas = -1; gas <= 10; gas++) Print_Molefraction(gas, 8);
    // Gas 0 has a positive fraction at index 8, but the indices 10 and -1 lie outside the accepted
    // range and must write nothing.
    Print_Molefraction(0, 10);
    Print_Molefraction(0, -1);
    // Closing flushes the buffered text, so it has to happen before the file is read back.
    std::fclose(zozu::stream);
    zozu::stream = nullptr;
    EXPECT_EQ(File(name), "\nH2O\t\t0.250000\nCO\t\t0.750000");
    std::remove(name.c_str());
}
