// Whole runs of the isochore program with the Sterner & Bodnar equation
// (item 9 of the pure-water menu, code 60) at liquid-like molar volumes, where
// the Redlich & Kwong start pressure is 0 or far off.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../support/program_run.h"

namespace fs = std::filesystem;

namespace {

class DorvacSterner : public ::testing::Test {
 protected:
    void SetUp() override {
        char tmpl[] = "/tmp/dorvac_sterner_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Pure water at Vcm cc/mol, no host mineral, from C1 to C2 (deg C) in
    // `steps` steps; the rows of the result file.
    std::vector<std::vector<double>> Isochore(double Vcm, int C1, int C2, int steps) {
        std::ostringstream answers;
        answers << "1\n1 0 0 0 0 0 0 0 0 0\n0 0 0 0\n1 " << Vcm << "\n9 y\n0\n"
                << C1 << " " << C2 << " " << steps << "\nsb.txt\n";
        const Program_Run r = Run_Program("DORVAC", dir_, answers.str());
        EXPECT_EQ(r.status, 0) << r.err;
        const std::string file = r.File("sb.txt");
        const std::string head = "\n\nT(K)\tT(\xB0" "C)\tP(MPa)\tP(bar)\tV(cc/mol)";
        std::vector<std::vector<double>> rows;
        const std::size_t at = file.find(head);
        EXPECT_NE(at, std::string::npos);
        if (at == std::string::npos) return rows;
        std::istringstream in(file.substr(at + head.size()));
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty()) continue;
            std::istringstream fields(line);
            std::vector<double> row;
            for (double v; fields >> v;) row.push_back(v);
            rows.push_back(row);
        }
        return rows;
    }
    fs::path dir_;
};

// 20 cc/mol, 400 to 600 C: IAPWS-95 (python3-iapws 1.5.3) gives 410.13,
// 584.43 and 752.88 MPa; the water volume of Haar et al. (1984), which the
// model takes for pure water, lies 2.1, 3.7 and 5.3 % below.
TEST_F(DorvacSterner, PureWaterDenserThanTheRedlichKwongCovolume) {
    const auto rows = Isochore(20, 400, 600, 2);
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
// no pressure, so the row is the one of a failed point (25 C, 0.1 MPa).
TEST_F(DorvacSterner, NoPressureBelowTheFitsRange) {
    const auto rows = Isochore(45.5, 550, 600, 1);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0].size(), 5u);
    EXPECT_EQ(rows[0][0], 298.15);
    EXPECT_EQ(rows[0][2], 0.1);
    EXPECT_EQ(rows[0][4], 45.5);
}

}  // namespace
