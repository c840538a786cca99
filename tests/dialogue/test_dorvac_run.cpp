// Whole runs of the isochore program: the built DORVAC with a scripted
// standard input, in a working directory of its own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../support/program_run.h"

namespace fs = std::filesystem;

namespace {

const std::string Sep(74, '_');

using Outcome = Program_Run;

class DorvacRun : public ::testing::Test {
 protected:
    void SetUp() override {
        char tmpl[] = "/tmp/dorvac_run_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { fs::remove_all(dir_); }

    Outcome Dorvac(const std::string& input) { return Run_Program("DORVAC", dir_, input); }
    fs::path dir_;
};

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + 1))
        ++n;
    return n;
}

bool Ends_With(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The rows of the result file after its column heading, split into numbers.
std::vector<std::vector<double>> Rows(const std::string& file) {
    const std::string head = "\n\nT(K)\tT(\xB0" "C)\tP(MPa)\tP(bar)\tV(cc/mol)";
    std::vector<std::vector<double>> rows;
    const std::size_t at = file.find(head);
    if (at == std::string::npos) return rows;
    std::istringstream in(file.substr(at + head.size()));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::vector<double> row;
        double v;
        while (fields >> v) row.push_back(v);
        rows.push_back(row);
    }
    return rows;
}

// Nitrogen typed as 0.5 is normalised to 1 and reaches its menu; the number
// 36 is no item there and is taken as the Kerrick & Jacobs code, which for a
// fluid without H2O, CO2 and CH4 is the ideal gas, P = 8.31451 T / V MPa.
// No host mineral: every row keeps the bulk molar volume.
TEST_F(DorvacRun, NitrogenIdealGasWithoutHost) {
    const Outcome r = Dorvac(
        "1\n0 0 0 0.5 0 0 0 0 0 0\n0 0 0 0\n"
        "1 100\n"
        "36 y\n"
        "0\n"
        "100 200 2\nn2.txt\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string banner =
        "\nKESTRANE, package of computer programs for fluid inclusion studies"
        "\n\nProgram 2: DORVAC, version 01/03"
        "\n\nProduct development Calvor M. Trevalan"
        "\n\nIncluded components:"
        "\n\n\t1. Fluids: H2O-CO2-CH4-N2-C2H6-H2S-NH3-H2-O2-CO"
        "\n\t2. Salts: NaCl-KCl-CaCl2-MgCl2"
        "\n\nIsochore calculation in complex fluid systems"
        "\n\nCalculation is based on bulk fluid properties (density and composition)"
        "\nCompressibility and expansion of host mineral are included"
        "\n\nReference:\n\n\t";
    EXPECT_EQ(r.out.compare(0, banner.size(), banner), 0);
    EXPECT_TRUE(Has(r.out, "\n\n" + Sep + "\nSelection of fluid system\n"));
    EXPECT_TRUE(Has(r.out,
                    "\nThe sum of fractions is not equal to 1\n\n\tAutomatic correction!\n"
                    "\nRecalculated composition of fluid, in amount-of-substance fractions:\n"
                    "\n\tx(N2)   = 1\n\n" + Sep + "\nZozu fluid density:\n"));
    // M(N2) = 28.01348 g/mol.
    EXPECT_TRUE(Has(r.out, "\n\tDensity = 0.280135 g/cc\n" + Sep +
                               "\nEquation of state for isochore calculation\n"
                               "\n\t(1)  Redlich & Kwong (1949) : any gas-mixture"));
    EXPECT_TRUE(Ends_With(r.out, "\n\nT(K)\t\tP(MPa)\t\tV(cc/mol)"
                                 "\n373.15\t\t31.0256\t\t100"
                                 "\n423.15\t\t35.1828\t\t100"
                                 "\n473.15\t\t39.3401\t\t100"
                                 "\n" + Sep + "\nEnd of program"
                                 "\n\nYour results are now available in file : n2.txt"));
    EXPECT_EQ(r.File("n2.txt"),
              "KESTRANE, package of computer programs for fluid inclusion studies"
              "\nProgram 2: DORVAC, version 01/03"
              "\nProduct development Calvor M. Trevalan"
              "\n\nFilename : n2.txt\n" + Sep +
              "\nEquation of state : Jacobs & Kerrick (1981), Kerrick &  Jacobs (1981)"
              "\nHost Mineral : not specified"
              "\n\nZozu fluid composition:"
              "\nx(N2) = 1.000000"
              "\n\nMolar Volume = 100.000000 cc/mol"
              "\nDensity = 0.280135 g/cc"
              "\n\nT(K)\tT(\xB0" "C)\tP(MPa)\tP(bar)\tV(cc/mol)"
              "\n373.150000\t100.000000\t31.025594\t310.255941\t100.000000"
              "\n423.150000\t150.000000\t35.182849\t351.828491\t100.000000"
              "\n473.150000\t200.000000\t39.340104\t393.401041\t100.000000");
}

// Model 9 shown and declined, then Redlich & Kwong: the file shows the molar
// volume and density of the density entry, not the zeros of model 9.
TEST_F(DorvacRun, DeclinedModel9KeepsTheDensityEntry) {
    const Outcome r = Dorvac(
        "1\n1 0 0 0 0 0 0 0 0 0\n0 0 0 0\n"
        "1 30\n"
        "12 300 n 1 y\n"
        "0\n"
        "300 400 1\nwater.txt\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Count(r.out, "\nEquation of state for isochore calculation\n"), 2u);
    const std::string file = r.File("water.txt");
    // M(H2O) = 18.01528 g/mol over 30 cc/mol.
    EXPECT_TRUE(Has(file, "\n" + Sep + "\nEquation of state : Redlich & Kwong (1949)"
                          "\nHost Mineral : not specified"
                          "\n\nZozu fluid composition:\nx(H2O) = 1.000000"
                          "\n\nMolar Volume = 30.000000 cc/mol\nDensity = 0.600509 g/cc"
                          "\n\nT(K)\t"));
    const auto rows = Rows(file);
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 5u);
        EXPECT_EQ(row[4], 30.0);
        EXPECT_GT(row[2], 0.0);
    }
    EXPECT_EQ(rows[0][0], 573.15);
    EXPECT_EQ(rows[1][0], 673.15);
}

// H2O-NaCl with Bodnar's model from the homogenisation temperature 300 C:
// no host questions, no molar volume and density in the file, the NaCl row
// alone in the salinity table, the last column 0. The isochore starts at
// Ph = 5.98902 MPa (liquid + vapour + halite curve at 300 C) and rises by
// 1.23708 MPa/K (15.2704 mass% NaCl): 129.697148 MPa at 400 C.
TEST_F(DorvacRun, BodnarIsochoreFromHomogenisation) {
    const Outcome r = Dorvac(
        "1\n0.9 0 0 0 0 0 0 0 0 0\n0.05 0 0 0\n"
        "2 1\n"
        "5 300 y\n"
        "300 400 1\nnacl.txt\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "Volumetric data of both fluid and mineral are not included"));
    EXPECT_FALSE(Has(r.out, "In which mineral group"));
    const std::string file = r.File("nacl.txt");
    EXPECT_TRUE(Has(file, "\nHost Mineral : not specified"
                          "\n\nZozu fluid composition:"
                          "\nx(H2O) = 0.900000\nx(Na+) = 0.050000\nx(Cl-) = 0.050000"
                          "\n\nSalinity Aqueous Phase (associated molecules)"
                          "\n\n\t\tMass%\t\tMolality"
                          "\nNaCl\t15.270393\t3.083802"
                          "\n\nT(K)\t"));
    EXPECT_FALSE(Has(file, "Molar Volume ="));
    EXPECT_FALSE(Has(file, "Density ="));
    const auto rows = Rows(file);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], 573.15);
    EXPECT_NEAR(rows[0][2], 5.98902, 1e-6);
    EXPECT_EQ(rows[1][0], 673.15);
    EXPECT_NEAR(rows[1][2], 129.697148, 1e-6);
    EXPECT_EQ(rows[0][4], 0.0);
    EXPECT_EQ(rows[1][4], 0.0);
}

// Water, CO2 and NaCl with the Bowers & Helgeson model in quartz, 300 to
// 600 C in 6 steps: 7 points 50 K apart, each corrected by the host.
TEST_F(DorvacRun, QuartzHostCorrectsTheVolume) {
    const Outcome r = Dorvac(
        "2\n1\n1 0 0 0\n0.9 0.1 0 0 0 0 0 0 0 0\n"
        "1 25\n"
        "1 y\n"
        "1 1\n"
        "300 600 6\nquartz.txt\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string file = r.File("quartz.txt");
    EXPECT_TRUE(Has(file, "\nEquation of state : Trevalan (1999), Bowers & Helgeson (1983)"
                          "\nHost Mineral : Quartz\n\nZozu fluid composition:"));
    EXPECT_TRUE(Has(file, "\nNaCl\t5.521554\t1.000000\n\nMolar Volume = 25.000000 cc/mol"));
    const auto rows = Rows(file);
    ASSERT_EQ(rows.size(), 7u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 5u);
        EXPECT_NEAR(rows[i][0], 573.15 + 50.0 * i, 5e-7) << i;
        EXPECT_GT(rows[i][2], 0.0) << i;
        EXPECT_NE(rows[i][4], 25.0) << i;  // the cavity follows the quartz
        EXPECT_GT(rows[i][4], 0.0) << i;
    }
}

// Salinity alone (1 mol/kg NaCl) with the density 1 g/cc: Zhang & Frantz
// shown (it replaces the molar volume by its own at homogenisation) and
// declined, then Haar et al. chosen: the file has the composition of the
// salt solution and the molar volume of the density entry, the mean molar
// mass (1000 g of water + 1 mol NaCl) / (55.508 + 2 mol) = 18.404995 g/mol.
TEST_F(DorvacRun, SalinityAloneWithDeclinedZhangFrantz) {
    const Outcome r = Dorvac(
        "3\n1\n1 0 0 0\n"
        "2 1.0\n"
        "3 200 n 1 y\n"
        "0\n"
        "300 400 1\nbrine.txt\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "\n\tMolar volume = 18.405 cc/mol\n" + Sep));
    EXPECT_EQ(Count(r.out, "Homogenisation Temperature"), 1u);
    const std::string file = r.File("brine.txt");
    EXPECT_TRUE(Has(file, "\nEquation of state : Haar et al. (1984)"
                          "\nHost Mineral : not specified"
                          "\n\nZozu fluid composition:"
                          "\nx(H2O) = 0.965222\nx(Na+) = 0.017389\nx(Cl-) = 0.017389"
                          "\n\nSalinity Aqueous Phase (associated molecules)"
                          "\n\n\t\tMass%\t\tMolality"
                          "\nNaCl\t5.521554\t1.000000"
                          "\n\nMolar Volume = 18.404995 cc/mol"
                          "\nDensity = 1.000000 g/cc"
                          "\n\nT(K)\t"));
    EXPECT_EQ(Rows(file).size(), 2u);
}

// The input ends before the dialogue is complete: status 1, one line on
// standard error, no result file, and no question asked for ever.
TEST_F(DorvacRun, EndOfInputEndsTheRun) {
    const char* const inputs[] = {
        "",                                            // at the fluid system
        "1\n0.8 0 0\n",                                // among the fractions
        "1\n1 0 0 0 0 0 0 0 0 0\n0 0 0 0\n",           // at the density menu
        "1\n1 0 0 0 0 0 0 0 0 0\n0 0 0 0\n1 30\n",     // at the model menu
        "1\n1 0 0 0 0 0 0 0 0 0\n0 0 0 0\n1 30\n1\n",  // at the continue question
        "1\n1 0 0 0 0 0 0 0 0 0\n0 0 0 0\n1 30\n1 n 1 n\n",
        "1\n1 0 0 0 0 0 0 0 0 0\n0 0 0 0\n1 30\n1 y\n",          // at the host
        "1\n1 0 0 0 0 0 0 0 0 0\n0 0 0 0\n1 30\n1 y 0 100\n",    // upper limit
        "1\n1 0 0 0 0 0 0 0 0 0\n0 0 0 0\n1 30\n1 y 0 100 200\n",  // steps
        "1\n1 0 0 0 0 0 0 0 0 0\n0 0 0 0\n1 30\n1 y 0 100 200 1\n",  // file name
        "1 x y z\n",  // unreadable answers, then the end
    };
    for (const char* input : inputs) {
        const Outcome r = Dorvac(input);
        EXPECT_EQ(r.status, 1) << input;
        EXPECT_EQ(r.err, "The input ended before the dialogue was complete.\n") << input;
        EXPECT_FALSE(Has(r.out, "End of program")) << input;
        std::size_t files = 0;
        for (const auto& e : fs::directory_iterator(r.dir))
            if (e.path().filename() != "input.txt" && e.path().filename() != "console.txt" &&
                e.path().filename() != "error.txt")
                ++files;
        EXPECT_EQ(files, 0u) << input;
    }
}

// A result file that cannot be created: one line on the console, and the
// isochore and the end messages follow.
TEST_F(DorvacRun, UncreatableFileIsReportedAndTheRunGoesOn) {
    const Outcome r = Dorvac(
        "1\n0 0 0 1 0 0 0 0 0 0\n0 0 0 0\n1 100\n36 y\n0\n"
        "100 200 1\nno_dir/n2.txt\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string ask = "\n\nWrite results in file (drive+filename): ";
    const std::string results = "\n" + Sep + "\n\nResults of the calculations";
    const std::size_t a = r.out.find(ask), b = r.out.find(results);
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    const std::string said = r.out.substr(a + ask.size(), b - a - ask.size());
    EXPECT_FALSE(said.empty());
    EXPECT_LE(Count(said, "\n"), 1u) << said;
    EXPECT_TRUE(Ends_With(r.out, "\n373.15\t\t31.0256\t\t100\n473.15\t\t39.3401\t\t100\n" +
                                     Sep + "\nEnd of program\n\nYour results are now "
                                           "available in file : no_dir/n2.txt"));
    EXPECT_FALSE(fs::exists(r.dir / "no_dir"));
}

// An existing file of the given name is emptied; a name of more than 24
// characters is refused and asked again, one of 24 is stored whole.
TEST_F(DorvacRun, FileNameIsReplacedAndLimitedTo24Characters) {
    const std::string name24 = "abcdefghijklmnopqrst.txt";
    ASSERT_EQ(name24.size(), 24u);
    {
        std::ofstream old(dir_ / name24);
        old << std::string(5000, 'x');
    }
    const Outcome r = Dorvac("1\n0 0 0 1 0 0 0 0 0 0\n0 0 0 0\n1 100\n36 y\n0\n100 200 1\n"
                         "abcdefghijklmnopqrstu.txt " + name24 + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(r.Has_File("abcdefghijklmnopqrstu.txt"));
    const std::string file = r.File(name24);
    EXPECT_EQ(file.compare(0, 8, "KESTRANE"), 0);
    EXPECT_FALSE(Has(file, "xxx"));  // nothing of the old content
    EXPECT_TRUE(Has(file, "\n\nFilename : " + name24 + "\n"));
    EXPECT_EQ(Count(r.out, "Write results in file (drive+filename): "), 2u);
}

// A cation without water gives its salt 100 mass% and an infinite molality;
// the run still reaches its end.
TEST_F(DorvacRun, CationWithoutWaterRunsThrough) {
    const Outcome r = Dorvac(
        "1\n0 0.9 0 0 0 0 0 0 0 0\n0.05 0 0 0\n1 50\n"
        "48 y\n0\n100 200 1\nco2nacl.txt\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "\n\t(1) Bowers & Helgeson (1983), Trevalan (1999) : "
                           "any gas-mixture + NaCl"));
    const std::string file = r.File("co2nacl.txt");
    EXPECT_TRUE(Has(file, "\nEquation of state : Redlich & Kwong (1949)"));
    EXPECT_TRUE(Has(file, "\nNaCl\t100.000000\t"));
    EXPECT_EQ(Rows(file).size(), 2u);
    EXPECT_TRUE(Ends_With(r.out, "Your results are now available in file : co2nacl.txt"));
}

}  // namespace
