// The isochore loop: temperatures of the points, the fixed point of model
// pressure and host-corrected volume, the correction of a pressure that is
// not positive, the row formats of the file and the console, and the end
// of the run.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <cstdio>
#include <string>

#include "dorvac/dorvac.h"
#include "eos/haar84.h"
#include "eos/kell.h"
#include "eos/redlich.h"
#include "globals/numdef.h"
#include "globals/resultfile.h"
#include "h2o_salt/bodnar.h"
#include "h2o_salt/zhang.h"
#include "isochore_console.h"
#include "thermo/berman.h"
#include "thermo/brinevap.h"
#include "thermo/hosieni.h"

namespace {

class DorvacIsochore : public ::testing::Test {
protected:
    void SetUp() override {
        dorvac::Reset_State();
        Enter_Temp_Dir();
        std::snprintf(dorvac::filename, sizeof dorvac::filename, "iso.txt");
        dorvac::stream = Result_Open("iso.txt");
        ASSERT_NE(dorvac::stream, nullptr);
    }
    // The host mineral `min`, its reference point at 25 C and 1 bar.
    static void Host_From_Room(int min) {
        dorvac::min = min;
        dorvac::T0 = 298.15;
        dorvac::P0 = 0.1;
    }
    // The temperatures of the points (K): from Tlow to Tup in `steps` steps.
    static void Range(double Tlow, double Tup, int steps) {
        dorvac::Tlow = Tlow;
        dorvac::Tup = Tup;
        dorvac::steps = steps;
    }
    // Runs the loop; returns the console text, the file text in *file
    // without the line end that closes it (checked here).
    std::string Run(std::string* file) {
        ConsoleScript console;
        dorvac::Stage_Isochore();
        *file = Read_File("iso.txt");
        if (!file->empty()) {
            EXPECT_EQ(file->back(), '\n') << "the file's last line has no line end";
            if (file->back() == '\n') file->pop_back();
        }
        return console.Output();
    }
};

std::string Row(double TK, double PMPa, double V) {
    char buf[200];
    std::snprintf(buf, sizeof buf, "\n%f\t%f\t%f\t%f\t%f", TK, TK - 273.15, PMPa,
                  10.0 * PMPa, V);
    return buf;
}

}  // namespace

TEST_F(DorvacIsochore, RowsHeadingAndClosingLines) {
    // A code without a pressure function keeps the pressure already there.
    dorvac::EoS = 5;
    dorvac::PMPa = 50.0;
    dorvac::Vcm = 20.0;
    Range(373.15, 473.15, 1);
    std::string file;
    const std::string out = Run(&file);
    EXPECT_EQ(file,
              "\n373.150000\t100.000000\t50.000000\t500.000000\t20.000000"
              "\n473.150000\t200.000000\t50.000000\t500.000000\t20.000000");
    EXPECT_EQ(out, "\n" + Sep() + "\n\nResults of the calculations\n\nT(K)\t\tP(MPa)\t\tV(cc/mol)"
                   "\n373.15\t\t50\t\t20\n473.15\t\t50\t\t20\n" + Sep() +
                   "\nEnd of program\n\nYour results are now available in file : iso.txt\n");
    EXPECT_EQ(dorvac::stream, nullptr);  // closed
}

TEST_F(DorvacIsochore, TemperatureBelowZeroCelsiusGivesNegativeColumn) {
    dorvac::EoS = 5;
    dorvac::PMPa = 2.5;
    dorvac::Vcm = 40.0;
    Range(200.0, 300.0, 4);
    std::string file;
    Run(&file);
    EXPECT_EQ(file.substr(0, file.find('\n', 1)),
              "\n200.000000\t-73.150000\t2.500000\t25.000000\t40.000000");
    EXPECT_EQ(Count(file, "\n"), 5);  // steps + 1 rows
    EXPECT_NE(file.find("\n225.000000\t-48.150000\t"), std::string::npos);
    EXPECT_EQ(file.substr(file.rfind('\n')),
              "\n300.000000\t26.850000\t2.500000\t25.000000\t40.000000");
}

TEST_F(DorvacIsochore, WithoutHostEveryRowReportsTheBulkVolume) {
    dorvac::ygas[1] = 1.0;
    dorvac::EoS = 48;
    dorvac::Vcm = 100.0;
    Range(373.15, 673.15, 3);
    std::string file;
    const std::string out = Run(&file);
    std::string want;
    for (int i = 0; i <= 3; ++i) {
        const double T = 373.15 + 100.0 * i;
        want += Row(T, Pressure_Redlich(dorvac::ygas, T, 100.0), 100.0);
    }
    EXPECT_EQ(file, want);
    EXPECT_EQ(Count(out, "\t\t100\n"), 4);  // each row is followed by a line end
}

TEST_F(DorvacIsochore, PressureNeverPositiveIsCorrectedAtEveryPoint) {
    // Below the Redlich & Kwong co-volume of CO2 first is 0, and so is code 48.
    dorvac::ygas[1] = 1.0;
    dorvac::EoS = 48;
    Host_From_Room(53);
    dorvac::Vcm = 5.0;
    Range(400.0, 700.0, 3);
    std::string file;
    const std::string out = Run(&file);
    // No row is a point: the file holds nothing after its header, and the
    // console says so once, after the empty table.
    EXPECT_EQ(file, "");
    EXPECT_EQ(Count(out, "298.15"), 0);
    EXPECT_NE(out.find("V(cc/mol)\n\n\t4 of the 4 rows are left out: the model gives no "
                       "pressure at 400, 500, 600 and 700 K; no row has a pressure, the file "
                       "holds the header alone\n" + Sep() + "\nEnd of program"),
              std::string::npos);
}

// A pressure that is infinite, or a host correction whose volume is not
// finite (here a reference volume of 0), is no pressure either: the row is
// left out, never inf or nan.
TEST_F(DorvacIsochore, PassWithoutFiniteResultIsAPassWithoutPressure) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        double P_start;  // the pressure a code without a function keeps
        int mineral;
        double T0;
        const char* rows;
        const char* note;
    } cases[] = {
        {"infinite pressure", inf, 0, 298.15,
         "\n473.150000\t200.000000\t0.100000\t1.000000\t20.000000",
         "\n\n\t1 of the 2 rows is left out: the model gives no pressure at 373.15 K\n"},
        {"reference volume 0", 1.0, 11, 0.0,
         "",
         "\n\n\t2 of the 2 rows are left out: the model gives no pressure at 373.15 and "
         "473.15 K; no row has a pressure, the file holds the header alone\n"},
    };
    for (const auto& c : cases) {
        SetUp();
        dorvac::EoS = 5;
        dorvac::PMPa = c.P_start;
        dorvac::min = c.mineral;
        dorvac::T0 = c.T0;
        dorvac::P0 = 0.1;
        dorvac::Vcm = 20.0;
        Range(373.15, 473.15, 1);
        std::string file;
        const std::string out = Run(&file);
        EXPECT_EQ(file, c.rows) << c.name;
        EXPECT_NE(out.find(c.note), std::string::npos) << c.name;
        EXPECT_EQ(out.find("inf"), std::string::npos) << c.name;
        EXPECT_EQ(out.find("nan"), std::string::npos) << c.name;
    }
}

TEST_F(DorvacIsochore, CodeWithoutModelCorrectsOnlyTheFirstPoint) {
    // PMPa is 0 at the first point, which is left out; afterwards the
    // corrected 0.1 MPa stands.
    dorvac::ygas[1] = 1.0;
    dorvac::EoS = 11;
    Host_From_Room(53);
    dorvac::Vcm = 30.0;
    Range(373.15, 573.15, 2);
    std::string file;
    Run(&file);
    const double ref = Volume_Hosieni(298.15, 0.1);
    const std::string want = Row(473.15, 0.1, Volume_Hosieni(473.15, 0.1) / ref * 30.0) +
                             Row(573.15, 0.1, Volume_Hosieni(573.15, 0.1) / ref * 30.0);
    EXPECT_EQ(file, want);
}

TEST_F(DorvacIsochore, BodnarRowsCarryNoVolume) {
    dorvac::ygas[0] = 0.9;
    dorvac::yion[0] = 0.05;
    dorvac::yion[4] = 0.05;
    dorvac::EoS = 9;
    dorvac::Th = 473.15;
    dorvac::Vcm = 0.0;
    Range(473.15, 673.15, 2);
    std::string file;
    Run(&file);
    // The brine's own liquid-vapour pressure: 3.0838 mol/kg NaCl at 200 C.
    const double m[4] = {1000.0 * 0.05 / (0.9 * H2O.Mole_Weight), 0.0, 0.0, 0.0};
    const double Ph = Brine_Psat(473.15, m);
    ASSERT_GT(Ph, 0.0);
    std::string want;
    for (int i = 0; i <= 2; ++i) {
        const double T = 473.15 + 100.0 * i;
        want += Row(T, Pressure_Bodnar(T, 473.15, Ph, 0.9 / (0.9 + 0.05), 0.05 / (0.9 + 0.05)), 0.0);
    }
    EXPECT_EQ(file, want);
    // The first point lies on the homogenisation point itself.
    EXPECT_EQ(file.substr(0, file.find('\n', 1)), Row(473.15, Ph, 0.0));
}

TEST_F(DorvacIsochore, VolumeDependentModelSettlesOnTheHostFixedPoint) {
    const int minerals[] = {53, 11};  // quartz, calcite
    for (int mineral : minerals) {
        dorvac::Reset_State();
        dorvac::ygas[1] = 1.0;
        dorvac::EoS = 48;
        Host_From_Room(mineral);
        dorvac::Vcm = 50.0;
        Range(873.15, 973.15, 1);
        ConsoleScript console;
        dorvac::Stage_Isochore();
        // The globals hold the last point: PMPa from the start volume of the
        // last pass, Vf from that pass, within the 1e-9 stop.
        const double T = dorvac::TK, P = dorvac::PMPa, V = dorvac::Vf;
        EXPECT_EQ(T, 973.15);
        const double ratio = mineral == 53
                                 ? Volume_Hosieni(T, P) / Volume_Hosieni(298.15, 0.1)
                                 : Volume_Berman(mineral, T, P) / Volume_Berman(mineral, 298.15, 0.1);
        EXPECT_NEAR(V, 50.0 * ratio, 1e-9 * V) << mineral;
        EXPECT_NEAR(P, Pressure_Redlich(dorvac::ygas, T, V), 1e-6 * P) << mineral;
        EXPECT_GT(std::fabs(V - 50.0), 1e-3) << mineral;  // a real correction
    }
}

TEST_F(DorvacIsochore, VolumeFreeModelSettlesInTwoPasses) {
    dorvac::ygas[0] = 0.9;
    dorvac::yion[0] = 0.05;
    dorvac::yion[4] = 0.05;
    dorvac::molal[0] = 3.0;
    dorvac::EoS = 68;
    dorvac::Th = 473.15;
    Host_From_Room(11);
    dorvac::Vcm = 19.5;
    Range(573.15, 673.15, 1);
    std::string file;
    Run(&file);
    std::string want;
    const double Ph = Brine_Psat(473.15, dorvac::molal);
    for (double T : {573.15, 673.15}) {
        const double P = Ph + (Pressure_Zhang(dorvac::molal, T, 473.15) -
                               Pressure_Zhang(dorvac::molal, 473.15, 473.15));
        ASSERT_GT(P, 0.0);
        const double dV = Volume_Berman(11, T, P) / Volume_Berman(11, 298.15, 0.1);
        want += Row(T, P, dV * 19.5);
    }
    EXPECT_EQ(file, want);
}

TEST_F(DorvacIsochore, HostVolumeZeroEndsThePointWithoutDividingByZero) {
    // Below 0 K the Berman volume is 0: the ratio is 0, and the pass that
    // starts from a volume of 0 is the last one. A cavity of 0 cc/mol is no
    // point: the row is left out and named.
    dorvac::EoS = 5;
    dorvac::PMPa = 1.0;
    Host_From_Room(11);
    dorvac::Vcm = 30.0;
    Range(-10.0, 290.0, 1);
    std::string file;
    const std::string out = Run(&file);
    EXPECT_EQ(file.find("\n-10.000000"), std::string::npos);
    EXPECT_EQ(file.substr(0, 12), "\n290.000000\t");
    EXPECT_NE(out.find("\n\n\t1 of the 2 rows is left out: the host correction gives no "
                       "positive volume at -10 K\n"),
              std::string::npos)
        << out;
}

// Without a file the closing line that names it is left out.
TEST_F(DorvacIsochore, NoFileStillGivesTheConsoleTable) {
    Result_Discard(dorvac::stream);
    dorvac::stream = nullptr;
    dorvac::EoS = 5;
    dorvac::PMPa = 50.0;
    dorvac::Vcm = 20.0;
    Range(373.15, 473.15, 1);
    ConsoleScript console;
    dorvac::Stage_Isochore();
    const std::string tail = "\n373.15\t\t50\t\t20\n473.15\t\t50\t\t20\n" + Sep() + "\nEnd of program\n";
    const std::string out = console.Output();
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
    EXPECT_EQ(dorvac::exit_status, 0);
}

// A result that cannot be written whole (a full device): no line naming the
// file as available, one line on standard error, and the write-error status.
TEST_F(DorvacIsochore, WriteErrorIsReportedAndGivesItsStatus) {
    Result_Discard(dorvac::stream);
    std::snprintf(dorvac::filename, sizeof dorvac::filename, "/dev/full");
    dorvac::stream = Result_Open("/dev/full");
    ASSERT_NE(dorvac::stream, nullptr);
    dorvac::EoS = 5;
    dorvac::PMPa = 50.0;
    dorvac::Vcm = 20.0;
    Range(373.15, 473.15, 1);
    ConsoleScript console;
    testing::internal::CaptureStderr();
    dorvac::Stage_Isochore();
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string out = console.Output();
    EXPECT_EQ(out.substr(out.size() - 16), "\nEnd of program\n");
    EXPECT_EQ(out.find("Your results are now available"), std::string::npos);
    EXPECT_EQ(err, "The results could not be written to the file /dev/full: No space left on device\n");
    EXPECT_EQ(dorvac::exit_status, kWriteErrorStatus);
    EXPECT_EQ(dorvac::stream, nullptr);
}

TEST_F(DorvacIsochore, PressureTurningNegativeKeepsTheVolumeOfThePassBefore) {
    // Liquid water slightly above 1 atm at 100 C: the quartz cavity expands
    // by about 0.3 % from 25 C, and at the larger volume the liquid is under
    // tension, so the second pass fails.
    dorvac::ygas[0] = 1.0;
    dorvac::EoS = 26;
    Host_From_Room(53);
    dorvac::Vcm = 18.789;
    Range(373.15, 473.15, 1);
    const double P1 = Pressure_Haar84(373.15, 18.789);
    const double V1 = Volume_Hosieni(373.15, P1) / Volume_Hosieni(298.15, 0.1) * 18.789;
    ASSERT_GT(P1, 0.0);
    ASSERT_LE(Pressure_Haar84(373.15, V1), 0.0);
    std::string file;
    const std::string out = Run(&file);
    EXPECT_EQ(file.find(Row(298.15, 0.1, V1)), std::string::npos);
    EXPECT_EQ(file.find("\n373.15"), std::string::npos);
    EXPECT_NE(out.find("\n\n\t1 of the 2 rows is left out: the model gives no pressure at "
                       "373.15 K"),
              std::string::npos);
}

// Rows with a pressure between rows without one (Kell's liquid-water
// equation for water at 30 cc/mol: none at or below 0 C, where the equation
// stops, one at 250 C, none at 300 C): the console line counts them and does
// not claim the whole range between.
TEST_F(DorvacIsochore, RowsWithoutPressureAroundRowsWithOneAreNotCalledARange) {
    dorvac::ygas[0] = 1.0;
    dorvac::EoS = 34;
    dorvac::Vcm = 30.0;
    Range(223.15, 573.15, 7);  // every 50 K
    ASSERT_EQ(Pressure_Kell(223.15, 30.0), 0.0);
    ASSERT_GT(Pressure_Kell(523.15, 30.0), 0.0);
    ASSERT_FALSE(Pressure_Kell(573.15, 30.0) > 0.0);
    std::string file;
    const std::string out = Run(&file);
    int without = 0;
    for (int i = 0; i <= 7; ++i)
        if (!(Pressure_Kell(223.15 + 50.0 * i, 30.0) > 0.0)) ++without;
    ASSERT_GT(without, 5);  // more than are named one by one
    EXPECT_NE(out.find("\n\n\t" + std::to_string(without) +
                       " of the 8 rows are left out: the model gives no pressure at " +
                       std::to_string(without) + " of the temperatures from 223.15 to 573.15 "
                       "K\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(Count(file, "\n"), 8 - without);
}

TEST_F(DorvacIsochore, NoStepsGivesNoPointInsteadOfANaNTemperature) {
    // The range dialogue refuses fewer than one step; called with 0 the loop
    // would divide 0 by 0.
    dorvac::EoS = 48;
    dorvac::ygas[1] = 1.0;
    dorvac::Vcm = 100.0;
    Range(373.15, 473.15, 0);
    std::string file;
    const std::string out = Run(&file);
    EXPECT_EQ(file, "");
    EXPECT_EQ(out, "\n" + Sep() + "\n\nResults of the calculations\n\nT(K)\t\tP(MPa)\t\tV(cc/mol)\n" +
                       Sep() + "\nEnd of program\n\nYour results are now available in file : iso.txt\n");
}

TEST_F(DorvacIsochore, HundredToSixHundredCelsiusInTenSteps) {
    // Limits 100 and 600 C with 10 steps: 11 points 50 K apart, both limits
    // included. A code without a pressure function keeps the 1 MPa given.
    dorvac::EoS = 5;
    dorvac::PMPa = 1.0;
    dorvac::Vcm = 20.0;
    Range(100.0 + 273.15, 600.0 + 273.15, 10);
    std::string file;
    const std::string out = Run(&file);
    const char* const temperatures[] = {
        "373.150000\t100.000000", "423.150000\t150.000000", "473.150000\t200.000000",
        "523.150000\t250.000000", "573.150000\t300.000000", "623.150000\t350.000000",
        "673.150000\t400.000000", "723.150000\t450.000000", "773.150000\t500.000000",
        "823.150000\t550.000000", "873.150000\t600.000000"};
    std::string want;
    for (const char* t : temperatures)
        want += std::string("\n") + t + "\t1.000000\t10.000000\t20.000000";
    EXPECT_EQ(file, want);
    EXPECT_NE(out.find("\nT(K)\t\tP(MPa)\t\tV(cc/mol)\n373.15\t\t1\t\t20\n423.15\t\t1\t\t20"),
              std::string::npos);
    EXPECT_NE(out.find("\n873.15\t\t1\t\t20\n" + Sep()), std::string::npos);
}

TEST_F(DorvacIsochore, ShrinkingCavityCountsTheChangeByItsSize) {
    // Compressed liquid water at 25 C in quartz: the cavity shrinks, so the
    // relative change of every pass is negative. The passes go on until its
    // size is below 1e-9; stopping at the first negative change would report
    // the pressure of the bulk volume beside the volume of the first pass.
    dorvac::ygas[0] = 1.0;
    dorvac::EoS = 26;
    Host_From_Room(53);
    dorvac::Vcm = 17.5;
    Range(298.15, 299.15, 1);
    std::string file;
    Run(&file);
    const double T = dorvac::TK, P = dorvac::PMPa, V = dorvac::Vf;
    EXPECT_EQ(T, 299.15);
    ASSERT_GT(P, 10.0);
    EXPECT_LT(V, 17.5 * (1.0 - 1e-3));  // a real contraction
    EXPECT_NEAR(V, 17.5 * Volume_Hosieni(T, P) / Volume_Hosieni(298.15, 0.1), 1e-9 * V);
    EXPECT_NEAR(P, Pressure_Haar84(T, V), 1e-6 * P);
}
