// Whole runs of the isochore program: the built DORVAC with a scripted
// standard input, in a working directory of its own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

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
                                 "\n\nYour results are now available in file : n2.txt\n"));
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
              "\n473.150000\t200.000000\t39.340104\t393.401041\t100.000000\n");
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
// the brine's liquid-vapour pressure, Ph = 7.940453 MPa (3.083802 mol/kg
// NaCl at 300 C: IAPWS-95 water, python3-iapws 1.5.2, times the Pitzer water
// activity, calculated apart; the liquid + vapour + halite curve gave
// 5.98902) and rises by 1.23708 MPa/K (15.2704 mass% NaCl): 131.648581 MPa
// at 400 C.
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
    EXPECT_NEAR(rows[0][2], 7.940453, 1e-3 * 7.940453);
    EXPECT_EQ(rows[1][0], 673.15);
    EXPECT_NEAR(rows[1][2] - rows[0][2], 123.708128, 2e-6);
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

// Salinity alone in mass% NaCl, Bodnar & Vityk from Th, 4 steps of 50 K:
// the isochore starts at the brine's liquid-vapour pressure and keeps the
// published slope (as + bs th + cs th^2) / 10 MPa/K of Bodnar & Vityk
// (1994), so the rows above Th move by the change of Ph alone. Ph (MPa):
// IAPWS-95 water (python3-iapws 1.5.2) times the Pitzer water activity,
// calculated apart.
TEST_F(DorvacRun, BodnarStartsAtTheBrinesVapourPressure) {
    struct Case { int w, th; double ph, slope; };
    const Case cases[] = {
        {5, 150, 0.4624341, 1.83414725625}, {5, 250, 3.874127, 1.32078121875},
        {10, 150, 0.4463551, 2.0073986},    {10, 250, 3.761727, 1.402389},
        {20, 150, 0.4046061, 2.2711806},    {20, 250, 3.481402, 1.603317},
    };
    for (const Case& c : cases) {
        std::ostringstream in;
        in << "3\n2\n" << c.w << " 0 0 0\n1 20\n5 " << c.th << " y\n"
           << c.th << " " << c.th + 200 << " 4\nbv.txt\n";
        const Outcome r = Dorvac(in.str());
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_FALSE(Has(r.out, "approximation")) << c.w << " " << c.th;
        const std::string file = r.File("bv.txt");
        EXPECT_FALSE(Has(file, "approximation")) << c.w << " " << c.th;
        const auto rows = Rows(file);
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_NEAR(rows[0][2], c.ph, 1e-3 * c.ph) << c.w << " " << c.th;
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_NEAR(rows[i][2] - rows[0][2], c.slope * 50.0 * i, 3e-6) << c.w << " " << c.th;
    }
}

// Zhang & Frantz from 10 mass% NaCl: the isochore starts at the brine's
// liquid-vapour pressure, the Ph zozu prints (values as above), and rises
// by Zhang & Frantz's slope A2 (1987), 0.1 (S0 + S1 th + 9.888e-6 th^2 + S2
// + S3 th) MPa/K for 1.901205 mol/kg.
TEST_F(DorvacRun, ZhangFrantzStartsAtTheBrinesVapourPressure) {
    struct Case { int th; double ph, slope; };
    const Case cases[] = {{20, 0.0021883, 2.71777479}, {100, 0.09483685, 2.25756518},
                          {200, 1.463185, 1.70010157}};
    for (const Case& c : cases) {
        std::ostringstream in;
        in << "3\n2\n10 0 0 0\n1 20\n3 " << c.th << " y\n0\n"
           << c.th << " " << c.th + 200 << " 4\nzf.txt\n";
        const Outcome r = Dorvac(in.str());
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_FALSE(Has(r.out, "approximation")) << c.th;
        const auto rows = Rows(r.File("zf.txt"));
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_NEAR(rows[0][2], c.ph, 1e-3 * c.ph + 1e-6) << c.th;
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_NEAR(rows[i][2] - rows[0][2], c.slope * 50.0 * i, 3e-6) << c.th;
    }
}

// Above water's critical temperature the brine's pressure is not computed:
// the isochores start where the models put them, Knight & Bodnar's liquid
// + vapour + halite curve at 400 C (185.1316 bar) and the Zhang & Frantz
// polynomial at 450 C (430.2376 bar), and the console and the file say so
// in one line.
TEST_F(DorvacRun, AboveWatersCriticalPointPhIsTheModelsApproximation) {
    const std::string Console_Line =
        "\n\tPressure at homogenisation: the model's approximation at this temperature "
        "(the brine's liquid-vapour pressure is computed from 0.01 to 373.946 \xB0" "C)";
    struct Case { const char* input; const char* model; const char* th; double ph, slope; };
    const Case cases[] = {
        {"3\n2\n10 0 0 0\n1 20\n5 400 y\n400 600 4\nout.txt\n",
         "\nEquation of state : Bodnar & Vityk (1991) Knight & Bodnar (1989), Vm not specified",
         "400.000000", 18.51316, 0.6924366},
        {"3\n2\n10 0 0 0\n1 20\n3 450 y\n0\n450 650 4\nout.txt\n",
         "\nEquation of state : Zhang & Frantz (1987)", "450.000000", 43.02376, 0.39296255},
    };
    for (const Case& c : cases) {
        const Outcome r = Dorvac(c.input);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(Count(r.out, Console_Line), 1u) << c.model;
        EXPECT_TRUE(Has(r.out, Console_Line + "\n\nWould you like to CONTINUE")) << c.model;
        const std::string file = r.File("out.txt");
        EXPECT_TRUE(Has(file, std::string(c.model) +
                                  "\nPressure at homogenisation: the model's approximation at Th = " +
                                  c.th + " \xB0" "C (the brine's liquid-vapour pressure is computed "
                                  "from 0.01 to 373.946 \xB0" "C)\nHost Mineral : not specified"))
            << c.model;
        const auto rows = Rows(file);
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_NEAR(rows[0][2], c.ph, 1e-6) << c.model;
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_NEAR(rows[i][2] - rows[0][2], c.slope * 50.0 * i, 3e-6) << c.model;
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

// A result file name that cannot be created (a missing folder, a folder):
// one line with the reason, and the name is asked again, as zozu does; the
// next name takes the result.
TEST_F(DorvacRun, UncreatableFileIsAskedAgainWithItsReason) {
    fs::create_directory(dir_ / "folder");
    const Outcome r = Dorvac(
        "1\n0 0 0 1 0 0 0 0 0 0\n0 0 0 0\n1 100\n36 y\n0\n"
        "100 200 1\nno_dir/n2.txt folder n2.txt\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string ask = "\n\nWrite results in file (drive+filename): ";
    EXPECT_TRUE(Has(r.out, ask + "\n\tERROR: the file no_dir/n2.txt cannot be created (No such "
                               "file or directory); give another name" +
                               ask + "\n\tERROR: the file folder cannot be created (Is a "
                               "directory); give another name" + ask + "\n" + Sep +
                               "\n\nResults of the calculations"))
        << r.out;
    EXPECT_TRUE(Ends_With(r.out, "\n373.15\t\t31.0256\t\t100\n473.15\t\t39.3401\t\t100\n" +
                                     Sep + "\nEnd of program"
                                     "\n\nYour results are now available in file : n2.txt\n"));
    EXPECT_TRUE(Has(r.File("n2.txt"), "\n\nFilename : n2.txt\n"));
    EXPECT_FALSE(fs::exists(r.dir / "no_dir"));
    EXPECT_TRUE(fs::is_empty(r.dir / "folder"));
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

// A cation without water: there is no solution, so the file has no mass% or
// molality (not 100 mass% and an infinite molality); the run reaches its end.
TEST_F(DorvacRun, CationWithoutWaterRunsThrough) {
    const Outcome r = Dorvac(
        "1\n0 0.9 0 0 0 0 0 0 0 0\n0.05 0 0 0\n1 50\n"
        "48 y\n0\n100 200 1\nco2nacl.txt\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "\n\t(1) Bowers & Helgeson (1983), Trevalan (1999) : "
                           "any gas-mixture + NaCl"));
    const std::string file = r.File("co2nacl.txt");
    EXPECT_TRUE(Has(file, "\nEquation of state : Redlich & Kwong (1949)"));
    EXPECT_TRUE(Has(file, "\nx(CO2) = 0.900000\nx(Na+) = 0.050000\nx(Cl-) = 0.050000"
                          "\n\nMolar Volume = 50.000000 cc/mol"));
    EXPECT_FALSE(Has(file, "Salinity"));
    EXPECT_FALSE(Has(file, "inf"));
    EXPECT_EQ(Rows(file).size(), 2u);
    EXPECT_TRUE(Ends_With(r.out, "Your results are now available in file : co2nacl.txt\n"));
}

}  // namespace

namespace {

// No number that is not a figure: nan and inf (or -nan) never stand in the
// console text or in the result file.
bool Has_Non_Finite(const std::string& text) {
    return Has(text, "nan") || Has(text, "inf");
}

// The road of one run: water, CO2 and NaCl (1 mol/kg beside x(H2O) 0.9 and
// x(CO2) 0.1) at 25 cc/mol, Bowers & Helgeson, quartz from 25 C and 1 bar,
// 100 to 600 C in 10 steps. The model gives no pressure at 100, 150 and
// 200 C: those rows are no points, left out of the table and the file, and
// one line after the table names them.
TEST_F(DorvacRun, RoadOfOneRunWithItsRowsWithoutPressure) {
    const Outcome r = Dorvac(
        "2\n1\n1 0 0 0\n0.9 0.1 0 0 0 0 0 0 0 0\n"
        "1 25\n"
        "1 y\n"
        "1 1\n"
        "100 600 10\nroad.txt\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string file = r.File("road.txt");
    EXPECT_TRUE(Has(file, "\n\nFilename : road.txt\n" + Sep +
                              "\nEquation of state : Trevalan (1999), Bowers & Helgeson (1983)"
                              "\nHost Mineral : Quartz\n\nZozu fluid composition:"));
    EXPECT_TRUE(Has(file, "\n\nSalinity Aqueous Phase (associated molecules)"
                          "\n\n\t\tMass%\t\tMolality\nNaCl\t5.521554\t1.000000"
                          "\n\nMolar Volume = 25.000000 cc/mol\nDensity = "));
    const auto rows = Rows(file);
    ASSERT_EQ(rows.size(), 8u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 5u);
        EXPECT_NEAR(rows[i][0], 523.15 + 50.0 * i, 5e-7) << i;
        EXPECT_GT(rows[i][2], 0.0) << i;
        EXPECT_GT(rows[i][4], 25.0) << i;  // the quartz cavity has grown
    }
    EXPECT_FALSE(Has(r.out, "\n298.15\t"));
    EXPECT_TRUE(Has(r.out, "\n\nT(K)\t\tP(MPa)\t\tV(cc/mol)\n523.15\t\t"));
    EXPECT_TRUE(Ends_With(r.out, "\t\t25.4523"
                                 "\n\n\t3 of the 11 rows are left out: the model gives no "
                                 "pressure at 373.15, 423.15 and 473.15 K\n" + Sep +
                                 "\nEnd of program"
                                 "\n\nYour results are now available in file : road.txt\n"));
    EXPECT_EQ(Count(r.out, "are left out"), 1u);
    EXPECT_FALSE(Has_Non_Finite(r.out + file));
}

// A model menu answered with a number that is neither an item nor a served
// model code (0, negative, 5 in a one-item menu, 16) is refused in one line
// and the menu shown again: no isochore of 0.1 MPa without a model line.
TEST_F(DorvacRun, NumberThatNamesNoModelIsAskedAgain) {
    const Outcome r = Dorvac(
        "1\n0 0.5 0 0.5 0 0 0 0 0 0\n0.05 0 0 0\n1 50\n"
        "5 0 -2 16 1 y\n0\n100 200 1\nother.txt\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string menu = "\n\t(1) Trevalan (1999) : any gas-mixture + NaCl"
                             "\n\n\t\t\t\t\t\t\tchoose number : ";
    EXPECT_TRUE(Has(r.out, menu + "\n\tERROR: 5 is no model; choose 1\n" +
                               menu + "\n\tERROR: 0 is no model; choose 1\n" +
                               menu + "\n\tERROR: -2 is no model; choose 1\n" +
                               menu + "\n\tERROR: 16 is no model; choose 1\n" +
                               menu + "\nDetails Reference:\n"
                                      "\n\tBowers & Helgeson (1983), Geochim.Cosmochim.Acta"));
    const std::string file = r.File("other.txt");
    EXPECT_TRUE(Has(file, "\n" + Sep + "\nEquation of state : Trevalan (1999), Bowers & Helgeson (1983)"
                          "\nHost Mineral : not specified"));
    const auto rows = Rows(file);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], 373.15);
    EXPECT_EQ(rows[1][0], 473.15);
}

// Homogenisation temperatures that give no isochore are asked again: below
// absolute zero, and below the -21 C where its liquid-vapour-halite curve
// begins, for Bodnar & Vityk (the isochore started at 0 MPa there); 600 C,
// where Zhang & Frantz give pure water no molar volume (and the run went on
// with a volume of 0), for 68.
TEST_F(DorvacRun, HomogenisationTemperatureWithoutIsochoreIsAskedAgain) {
    const std::string Below =
        "\n\tERROR: the temperature should be above -273.15 \xB0" "C and at most 9726.85 \xB0" "C\n";
    const std::string Th_Prompt = "\n\n\t\tHomogenisation Temperature (\xB0" "C) = ";
    {
        const Outcome r = Dorvac(
            "1\n0.9 0 0 0 0 0 0 0 0 0\n0.05 0 0 0\n2 1\n"
            "5 -300 -50 300 y\n300 400 1\nbodnar.txt\n");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(Has(r.out, Th_Prompt + Below + Th_Prompt +
                                   "\n\tERROR: Bodnar & Vityk (1994) gives no homogenisation "
                                   "pressure at this temperature\n" +
                                   Th_Prompt + "\n\nWould you like"));
        const auto rows = Rows(r.File("bodnar.txt"));
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_NEAR(rows[0][2], 7.940453, 1e-3 * 7.940453);  // Ph at 300 C, as for a plain 300
        EXPECT_NEAR(rows[1][2] - rows[0][2], 123.708128, 2e-6);
    }
    {
        const Outcome r = Dorvac(
            "1\n1 0 0 0 0 0 0 0 0 0\n0 0 0 0\n1 30\n"
            "7 600 300 y\n0\n300 400 1\nzhang.txt\n");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(Has(r.out, Th_Prompt +
                                   "\n\tERROR: Zhang & Frantz (1987) gives no molar volume at "
                                   "this temperature\n" +
                                   Th_Prompt + "\n\t\tMolar Volume at homogenisation = "));
        EXPECT_FALSE(Has(r.out, "Molar Volume at homogenisation = 0 cc/mol"));
        const std::string file = r.File("zhang.txt");
        EXPECT_TRUE(Has(file, "\n\nMolar Volume = "));
        EXPECT_TRUE(Has(file, "\nDensity = "));
        for (const auto& row : Rows(file)) {
            ASSERT_EQ(row.size(), 5u);
            EXPECT_GT(row[4], 0.0);
        }
    }
}

// CO2 at 60 cc/mol homogenises (liquid) near 23 C (saturated liquid: 773
// kg/m3 at 20 C, 711 kg/m3 at 25 C): a lower limit of 0 C is pointed out in
// one line, and the rows stay as they were (Span & Wagner: 134.84 MPa at
// 0 C, the one-phase pressure).
TEST_F(DorvacRun, LowerLimitBelowHomogenisationIsPointedOut) {
    const Outcome r = Dorvac(
        "1\n0 1 0 0 0 0 0 0 0 0\n0 0 0 0\n1 60\n15 y\n0\n0 100 1\nco2.txt\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string note = "\n\tThe fluid homogenises at ";
    const std::size_t at = r.out.find(note);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(r.out.compare(at - 16, 16, "\tUpper T (\xB0" "C) = "), 0);
    const double Th = std::strtod(r.out.c_str() + at + note.size(), nullptr);
    EXPECT_GT(Th, 20.0);
    EXPECT_LT(Th, 25.0);
    EXPECT_TRUE(Has(r.out, " \xB0" "C: the rows below it lie in the two-phase field and give "
                           "the one-phase model's pressure\n\n\tAmount of steps (integer) : "));
    const auto rows = Rows(r.File("co2.txt"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], 273.15);
    EXPECT_NEAR(rows[0][2], 134.84, 0.005);
}

// A result file on a full device: the run ends with the write-error status
// and one line on standard error, and does not call the file available.
TEST_F(DorvacRun, WriteErrorEndsWithItsOwnStatus) {
    const Outcome r = Dorvac(
        "1\n0 0 0 1 0 0 0 0 0 0\n0 0 0 0\n1 100\n36 y\n0\n100 200 1\n/dev/full\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "The results could not be written to the file /dev/full: "
                     "No space left on device\n");
    EXPECT_TRUE(Ends_With(r.out, "\n473.15\t\t39.3401\t\t100\n" + Sep + "\nEnd of program\n"));
    EXPECT_FALSE(Has(r.out, "Your results are now available"));
}

// A DORVAC run of 100,000 steps on input.txt in `dir`, its console into a
// pipe that nobody reads: once the pipe is full the run waits inside its
// isochore, with its result file open, however fast the machine is.
struct Held_Run {
    pid_t pid = -1;
    int console = -1;  // the pipe's reading end
};

Held_Run Start_Held(const fs::path& dir) {
    Held_Run run;
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return run;
    run.pid = fork();
    if (run.pid == 0) {
        close(pipe_ends[0]);
        const int in = open((dir / "input.txt").c_str(), O_RDONLY);
        const int err = open((dir / "error.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || err < 0 || chdir(dir.c_str()) != 0) _exit(125);
        dup2(in, 0);
        dup2(pipe_ends[1], 1);
        dup2(err, 2);
        // The test's own dispositions are not the program's.
        for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) signal(sig, SIG_DFL);
        execl(KESTRANE_BINARY_DIR "/DORVAC", "DORVAC", static_cast<char*>(nullptr));
        _exit(126);
    }
    close(pipe_ends[1]);
    run.console = pipe_ends[0];
    if (run.pid < 0) {
        close(run.console);
        run.console = -1;
    }
    return run;
}

// Waits (at most a minute, on the slowest machine) until `path` exists.
bool Appears(const fs::path& path) {
    for (int i = 0; i < 60000; ++i) {
        if (fs::exists(path)) return true;
        usleep(1000);
    }
    return false;
}

// Ends the run with `sig` (0: by closing the pipe, so that its next write
// meets SIGPIPE) and waits for it; the raw wait status.
int Stop(Held_Run& run, int sig) {
    if (sig != 0) kill(run.pid, sig);
    close(run.console);
    int raw = 0;
    while (waitpid(run.pid, &raw, 0) < 0 && errno == EINTR) {
    }
    return raw;
}

const char* const Long_Isochore =
    "1\n0 1 0 0 0 0 0 0 0 0\n0 0 0 0\n1 60\n15 y\n1 1\n0 1000 100000\nkept.txt\n";

// A run stopped by SIGINT, SIGTERM, SIGHUP or SIGPIPE while it writes its
// isochore ends by that signal, removes its temporary and leaves the earlier
// file of the name whole.
TEST_F(DorvacRun, RunStoppedBySignalLeavesNoTemporary) {
    for (const int sig : {SIGINT, SIGTERM, SIGHUP, 0}) {
        {
            std::ofstream old(dir_ / "kept.txt");
            old << "earlier results";
            std::ofstream in(dir_ / "input.txt");
            in << Long_Isochore;
        }
        Held_Run run = Start_Held(dir_);
        ASSERT_GT(run.pid, 0);
        const bool started = Appears(dir_ / "kept.txt.tmp");
        const int raw = Stop(run, sig);
        ASSERT_TRUE(started) << "signal " << sig;
        const int expected = sig != 0 ? sig : SIGPIPE;
        EXPECT_TRUE(WIFSIGNALED(raw) && WTERMSIG(raw) == expected) << "signal " << sig;
        EXPECT_EQ(Slurp(dir_ / "kept.txt"), "earlier results") << "signal " << sig;
        EXPECT_FALSE(fs::exists(dir_ / "kept.txt.tmp")) << "signal " << sig;
        EXPECT_FALSE(fs::exists(dir_ / "kept.txt.tmp1")) << "signal " << sig;
    }
}

// A run killed outright (SIGKILL) leaves the earlier file whole and its
// temporary beside it; the next run of the name takes the temporary over,
// writes its result whole and leaves no temporary.
TEST_F(DorvacRun, RunKilledOutrightDoesNotBlockTheNext) {
    {
        std::ofstream old(dir_ / "kept.txt");
        old << "earlier results";
        std::ofstream in(dir_ / "input.txt");
        in << Long_Isochore;
    }
    for (int k = 0; k < 3; ++k) {
        Held_Run run = Start_Held(dir_);
        ASSERT_GT(run.pid, 0);
        const bool started = Appears(dir_ / "kept.txt.tmp");
        const int raw = Stop(run, SIGKILL);
        ASSERT_TRUE(started);
        EXPECT_TRUE(WIFSIGNALED(raw) && WTERMSIG(raw) == SIGKILL);
        EXPECT_EQ(Slurp(dir_ / "kept.txt"), "earlier results");
        EXPECT_TRUE(fs::exists(dir_ / "kept.txt.tmp"));
        EXPECT_FALSE(fs::exists(dir_ / "kept.txt.tmp1"));  // taken over each time
    }
    const Outcome r = Dorvac("1\n0 1 0 0 0 0 0 0 0 0\n0 0 0 0\n1 60\n15 y\n1 1\n0 100 10\nkept.txt\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string file = r.File("kept.txt");
    EXPECT_EQ(file.compare(0, 8, "KESTRANE"), 0);
    EXPECT_EQ(Rows(file).size(), 11u);
    EXPECT_EQ(file.back(), '\n');
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"console.txt", "error.txt", "input.txt", "kept.txt"}));
}

// Answers far outside what their prompt means are refused and asked again,
// so that no figure of the run is inf or nan: an empty fluid, a step count
// beyond 100,000 (2^31 - 1 made the point counter overflow), temperatures
// of 1e308 or below 0 K, a molar volume whose density overflows, numbers
// that over- or underflow a double or are written in hexadecimal.
TEST_F(DorvacRun, AbsurdAnswersAreAskedAgain) {
    const Outcome r = Dorvac(
        "1\n0 0 0 0 0 0 0 0 0 0\n0 0 0 0\n"
        "0 0 0 2 1 0 0 0 0 0 0\n0 0 0 0\n"
        "1 1e-320 0x1p3 3e-308 100\n36 y\n0\n"
        "-300 1e308 1e400 100 200\n2147483647 100001 1\nabsurd.txt\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Count(r.out, "\n\tERROR: the fractions are all 0; at least one must be above 0\n"), 1u);
    EXPECT_EQ(Count(r.out, "\n\tERROR: a fraction must lie between 0 and 1\n"), 1u);
    EXPECT_EQ(Count(r.out, "\n\tERROR: this molar volume gives no finite density\n"), 1u);
    for (const char* token : {"1e-320", "0x1p3", "1e400"})
        EXPECT_EQ(Count(r.out, "\n\tERROR: \"" + std::string(token) + "\" is not a number\n"), 1u)
            << token;
    EXPECT_EQ(Count(r.out, "\n\tERROR: the temperature should be above -273.15 \xB0" "C and at "
                           "most 9726.85 \xB0" "C\n"), 2u);
    EXPECT_EQ(Count(r.out, "\n\tERROR: the amount of steps should be at most 100000\n"), 2u);
    const std::string file = r.File("absurd.txt");
    EXPECT_TRUE(Has(file, "\nx(N2) = 1.000000\n\nMolar Volume = 100.000000 cc/mol"));
    EXPECT_EQ(Rows(file).size(), 2u);
    EXPECT_FALSE(Has_Non_Finite(r.out + file));
}

// Kell's liquid-water equation far outside its range with a quartz host: the
// pressure runs away and the host volume with it (one pass reached 5.67e90
// cc/mol); with cordierite the host volume turns negative. Such passes give
// no point: the file holds its header alone and the console says so.
TEST_F(DorvacRun, KellFarOutsideItsRangeGivesNoRows) {
    struct Case {
        const char* input;
        const char* line;
    };
    const Case cases[] = {
        {"1\n1 0 0 0 0 0 0 0 0 0\n0 0 0 0\n1 50\n2 y\n1 1\n250 300 1\nkell.txt\n",
         "\n\n\t2 of the 2 rows are left out: the model gives no pressure or the host "
         "correction no settled, positive volume at 523.15 and 573.15 K; no row has a "
         "pressure, the file holds the header alone\n"},
        // Lee & Kesler for an H2-rich gas squeezed to 4.58 cm3/mol: TPa
        // pressures, at which quartz's volume equation gives 1e11 times its
        // volume; the passes leapt between the two volumes for 100 passes
        // and the rows showed 3.6e6 MPa with a cavity of 4.3e11 cm3/mol.
        {"2\n1\n2.00851 5.16055 2.86229 0.33699\n0 0.0553353 0 0 0 0 0 0.660889 0 0\n"
         "2 1.14737\n4 y\n1 1\n442.483 524.78 1000\nkell.txt\n",
         "\n\n\t1001 of the 1001 rows are left out: the host correction does not settle on a "
         "volume from 715.633 to 797.93 K; no row has a pressure, the file holds the header "
         "alone\n"},
        {"1\n1 0 0 0 0 0 0 0 0 0\n0 0 0 0\n1 842.68\n34 y\n10 1\n241.8 250 1\nkell.txt\n",
         " rows are left out: "},
    };
    for (const Case& c : cases) {
        const Outcome r = Dorvac(c.input);
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string file = r.File("kell.txt");
        EXPECT_FALSE(Has_Non_Finite(r.out + file)) << c.input;
        EXPECT_TRUE(Has(file, "\n\nT(K)\tT(\xB0" "C)\tP(MPa)\tP(bar)\tV(cc/mol)")) << c.input;
        EXPECT_TRUE(Rows(file).empty()) << c.input;
        EXPECT_FALSE(Has(file, "298.150000")) << c.input;
        EXPECT_FALSE(Has(r.out, "\n298.15\t")) << c.input;
        EXPECT_FALSE(Has(r.out, "-819")) << c.input;
        EXPECT_TRUE(Has(r.out, c.line)) << c.input;
        EXPECT_TRUE(Has(r.out, "; no row has a pressure, the file holds the header alone\n"))
            << c.input;
    }
}

// The input ends at each prompt of complete runs (every answer script cut
// after each of its answers): always status 1, exactly one line on standard
// error, and no file left behind.
TEST_F(DorvacRun, EndOfInputAtEveryPromptEndsTheRun) {
    const char* const scripts[] = {
        // fractions, host group and sub-menu, typed reference point
        "1 0.9 0.1 0 0 0 0 0 0 0 0 0 0 0 0 1 30 48 y 2 1 2 25 1 100 200 2 a.txt",
        // molalities with gases, density, Zhang & Frantz with its Th
        "2 1 1 0 0 0 0.9 0 0 0 0 0 0 0 0 0 2 1 3 300 y 1 1 300 400 1 b.txt",
        // mass% alone, Bodnar & Vityk (no host questions), refusals on the way
        "3 2 10 0 0 0 1 20 5 -300 300 n 5 300 y 0 -1 300 400 0 1 c.txt",
    };
    for (const char* script : scripts) {
        std::vector<std::string> answers;
        std::istringstream in(script);
        for (std::string a; in >> a;) answers.push_back(a);
        ASSERT_EQ(Dorvac(std::string(script) + "\n").status, 0) << script;
        std::string prefix;
        for (std::size_t k = 0; k < answers.size(); ++k) {
            for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
            const Outcome r = Dorvac(prefix);
            EXPECT_EQ(r.status, 1) << "after " << k << " answers of " << script;
            EXPECT_EQ(r.err, "The input ended before the dialogue was complete.\n")
                << "after " << k << " answers of " << script;
            std::size_t files = 0;
            for (const auto& e : fs::directory_iterator(r.dir)) {
                const auto name = e.path().filename();
                if (name != "input.txt" && name != "console.txt" && name != "error.txt") ++files;
            }
            EXPECT_EQ(files, 0u) << "after " << k << " answers of " << script;
            prefix += answers[k] + "\n";
        }
    }
}

// Sterner & Bodnar (item 9 of the pure-water menu, code 60) without host at
// liquid-like volumes, where the Redlich & Kwong start pressure is 0 or far
// off. 20 cc/mol, 400 to 600 C: IAPWS-95 (python3-iapws 1.5.3) gives 410.13,
// 584.43 and 752.88 MPa; the water volume of Haar et al. (1984), which the
// model takes for pure water, lies 2.1, 3.7 and 5.3 % below.
TEST_F(DorvacRun, SternerBodnarPureWaterDenserThanTheRedlichKwongCovolume) {
    const Outcome r = Dorvac("1\n1 0 0 0 0 0 0 0 0 0\n0 0 0 0\n1 20\n9 y\n0\n400 600 2\nsb.txt\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = Rows(r.File("sb.txt"));
    ASSERT_EQ(rows.size(), 3u);
    const double iapws[] = {410.13, 584.43, 752.88};
    const double rel[] = {0.03, 0.045, 0.06};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(rows[i].size(), 5u);
        EXPECT_NEAR(rows[i][0], 673.15 + 100.0 * i, 1e-6) << i;
        EXPECT_NEAR(rows[i][2], iapws[i], rel[i] * iapws[i]) << i;
        EXPECT_EQ(rows[i][4], 20.0) << i;
    }
}

// 45.5 cc/mol at 550 C is 87.4 MPa by IAPWS-95, below the fit's 144.7 MPa:
// no pressure, so that row is left out and named after the table.
TEST_F(DorvacRun, SternerBodnarGivesNoPressureBelowItsRange) {
    const Outcome r = Dorvac("1\n1 0 0 0 0 0 0 0 0 0\n0 0 0 0\n1 45.5\n9 y\n0\n550 600 1\nsb.txt\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = Rows(r.File("sb.txt"));
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 5u);
        EXPECT_NE(row[0], 823.15);
        EXPECT_NE(row[0], 298.15);
    }
    EXPECT_TRUE(Has(r.out, " left out: the model gives no pressure at 823.15"));
}

}  // namespace
