// Header of the isochore result file: its fixed pieces, the optional lines
// (written only for values strictly above 0), the salinity block and the
// host-mineral line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "dorvac/dorvac.h"
#include "globals/numdef.h"
#include "isochore_console.h"

namespace {

// Lets dorvac::Stage_Header write to a real file and compares the result with the expected text.
// SetUp clears the shared globals and opens run1.txt, the test fills in model, mineral,
// composition, salts, volume and density, and Write() runs the stage, closes the file and reads it
// back. Since Write() leaves no open stream, a test that writes more than once must call SetUp()
// again before each round.
class DorvacHeader : public ::testing::Test {
protected:
    void SetUp() override {
        dorvac::Reset_State();
        // The salt records are globals outside namespace dorvac, so they are cleared here by hand;
        // a molality left from another test would add a salinity block.
        for (Salt* s : {&NaCl, &KCl, &CaCl2, &MgCl2}) s->Molality = s->Weight = 0.0;
        Enter_Temp_Dir();
        std::snprintf(dorvac::filename, sizeof dorvac::filename, "run1.txt");
        dorvac::stream = std::fopen("run1.txt", "w+");
        ASSERT_NE(dorvac::stream, nullptr);
    }
    // The file is closed before it is read because buffered text may not have reached it earlier.
    // Setting the pointer to null keeps later code from using a closed stream.
    std::string Write() {
        dorvac::Stage_Header();
        std::fclose(dorvac::stream);
        dorvac::stream = nullptr;
        return Read_File("run1.txt");
    }
    // The fixed start of every header, up to and including the separator.
    static std::string Top(const std::string& name) {
        return "KESTRANE, package of computer programs for fluid inclusion studies"
               "\nProgram 2: DORVAC, version 01/03"
               "\nProduct development Calvor M. Trevalan\n\nFilename : " +
               name + "\n" + Sep();
    }
};

const std::string Columns = "\n\nT(K)\tT(\xB0" "C)\tP(MPa)\tP(bar)\tV(cc/mol)";

}  // namespace

// A full header in its fixed order: model, host mineral, composition, salinity, volume, density,
// column titles. The salt row puts Weight before Molality, and numbers have six decimals.
TEST_F(DorvacHeader, WaterNaClFluidWithQuartz) {
    dorvac::EoS = 10;
    dorvac::min = 53;
    dorvac::ygas[0] = 0.9;
    dorvac::yion[0] = 0.05;
    dorvac::yion[4] = 0.05;
    NaCl.Molality = 2.922;
    NaCl.Weight = 14.6;
    dorvac::Vcm = 20.0;
    dorvac::Dens = 1.05;
    EXPECT_EQ(Write(), Top("run1.txt") +
                           "\nEquation of state : Trevalan (1999), Bowers & Helgeson (1983)"
                           "\nHost Mineral : Quartz"
                           "\n\nZozu fluid composition:"
                           "\nx(H2O) = 0.900000\nx(Na+) = 0.050000\nx(Cl-) = 0.050000"
                           "\n\nSalinity Aqueous Phase (associated molecules)"
                           "\n\n\t\tMass%\t\tMolality"
                           "\nNaCl\t14.600000\t2.922000"
                           "\n\nMolar Volume = 20.000000 cc/mol"
                           "\nDensity = 1.050000 g/cc" +
                           Columns);
}

// Vcm and Dens keep their reset values, so neither line is written, and Th, though set, does not
// appear in the file. The column titles still include the volume.
TEST_F(DorvacHeader, BodnarHasNoVolumeLinesAndNoHost) {
    dorvac::EoS = 9;
    dorvac::Th = 573.15;
    dorvac::min = 0;
    dorvac::ygas[0] = 0.8;
    dorvac::yion[0] = 0.1;
    dorvac::yion[4] = 0.1;
    NaCl.Molality = 6.1;
    NaCl.Weight = 26.3;
    EXPECT_EQ(Write(),
              Top("run1.txt") +
                  "\nEquation of state : Bodnar & Vityk (1991) Knight & Bodnar (1989), Vm not specified"
                  "\nHost Mineral : not specified"
                  "\n\nZozu fluid composition:"
                  "\nx(H2O) = 0.800000\nx(Na+) = 0.100000\nx(Cl-) = 0.100000"
                  "\n\nSalinity Aqueous Phase (associated molecules)"
                  "\n\n\t\tMass%\t\tMolality"
                  "\nNaCl\t26.300000\t6.100000" +
                  Columns);
}

// With no salt molality above 0 the whole salinity block goes, heading included, not just its
// rows.
TEST_F(DorvacHeader, PureCo2WritesOneCompositionLineAndNoSalinity) {
    dorvac::EoS = 56;
    dorvac::min = 1;
    dorvac::ygas[1] = 1.0;
    dorvac::Vcm = 44.0;
    dorvac::Dens = 1.000218;
    EXPECT_EQ(Write(), Top("run1.txt") +
                           "\nEquation of state : Span & Wagner (1996)"
                           "\nHost Mineral : Albite"
                           "\n\nZozu fluid composition:\nx(CO2) = 1.000000"
                           "\n\nMolar Volume = 44.000000 cc/mol\nDensity = 1.000218 g/cc" +
                           Columns);
}

TEST_F(DorvacHeader, SaltRowsFollowTheMolalityAlone) {
    // Only KCl has a molality; a mass% without one writes no row.
    dorvac::EoS = 48;
    dorvac::ygas[0] = 0.96;
    dorvac::yion[1] = 0.02;
    dorvac::yion[4] = 0.02;
    KCl.Molality = 1.1;
    KCl.Weight = 7.57;
    NaCl.Weight = 3.0;
    dorvac::Vcm = 18.5;
    dorvac::Dens = 1.02;
    const std::string file = Write();
    EXPECT_NE(file.find("\n\nSalinity Aqueous Phase (associated molecules)"
                        "\n\n\t\tMass%\t\tMolality"
                        "\nKCl\t\t7.570000\t1.100000"
                        "\n\nMolar Volume = 18.500000 cc/mol"),
              std::string::npos);
    EXPECT_EQ(file.find("\nNaCl"), std::string::npos);
}

// Molality runs from 0.5 to 2.0 and weight from 1 to 4, so rows in the wrong order or swapped
// columns would show. KCl takes two tabs and the others one: with tab stops every four columns,
// the mass% then starts at the same place in all four rows.
TEST_F(DorvacHeader, AllFourSaltsInTheirOrder) {
    dorvac::EoS = 48;
    dorvac::ygas[0] = 0.9;
    Salt* salts[] = {&NaCl, &KCl, &CaCl2, &MgCl2};
    for (int k = 0; k < 4; ++k) {
        salts[k]->Molality = 0.5 * (k + 1);
        salts[k]->Weight = 1.0 * (k + 1);
    }
    EXPECT_NE(Write().find("\n\t\tMass%\t\tMolality"
                           "\nNaCl\t1.000000\t0.500000\nKCl\t\t2.000000\t1.000000"
                           "\nCaCl2\t3.000000\t1.500000\nMgCl2\t4.000000\t2.000000" +
                           Columns),
              std::string::npos);
}

// The lines depend on a comparison of the form value > 0: NaN fails it, while a test that skips
// values <= 0 would let NaN through. The CO fraction after the dropped entries is still written,
// so a dropped value does not end the list.
TEST_F(DorvacHeader, ZeroNegativeAndNaNWriteNothing) {
    dorvac::EoS = 48;
    dorvac::ygas[1] = 0.7;
    dorvac::ygas[2] = 0.0;
    dorvac::ygas[3] = -0.1;
    dorvac::ygas[4] = std::nan("");
    dorvac::ygas[9] = 0.4;
    dorvac::yion[2] = -0.0;
    NaCl.Molality = std::nan("");
    KCl.Molality = -1.0;
    dorvac::Vcm = 0.0;
    dorvac::Dens = std::nan("");
    EXPECT_EQ(Write(), Top("run1.txt") +
                           "\nEquation of state : Redlich & Kwong (1949)"
                           "\nHost Mineral : not specified"
                           "\n\nZozu fluid composition:\nx(CO2) = 0.700000\nx(CO) = 0.400000" +
                           Columns);
}

// The fractions are written as stored: they sum to 1.15 here and are not scaled to 1. The ions
// alone bring no salinity block, since the salt molalities are 0, so the column titles follow at
// once.
TEST_F(DorvacHeader, EveryGasAndIonLineInComponentOrder) {
    dorvac::EoS = 48;
    for (int k = 0; k < 10; ++k) dorvac::ygas[k] = 0.01 * (k + 1);
    for (int k = 0; k < 5; ++k) dorvac::yion[k] = 0.1 + 0.01 * k;
    EXPECT_NE(Write().find("\n\nZozu fluid composition:"
                           "\nx(H2O) = 0.010000\nx(CO2) = 0.020000\nx(CH4) = 0.030000"
                           "\nx(N2) = 0.040000\nx(C2H6) = 0.050000\nx(H2S) = 0.060000"
                           "\nx(NH3) = 0.070000\nx(H2) = 0.080000\nx(O2) = 0.090000"
                           "\nx(CO) = 0.100000\nx(Na+) = 0.100000\nx(K+) = 0.110000"
                           "\nx(Ca++) = 0.120000\nx(Mg++) = 0.130000\nx(Cl-) = 0.140000" +
                           Columns),
              std::string::npos);
}

// Mineral number 0 has its own text, "not specified", while a number without an entry, such as 2,
// 153 or -1, writes no host line at all.
TEST_F(DorvacHeader, HostMineralLines) {
    const struct {
        int min;
        const char* text;
    } rows[] = {
        {0, "\nHost Mineral : not specified"},  {7, "\nHost Mineral : Anthopyllite"},
        {22, "\nHost Mineral : clino-Enstatite"}, {23, "\nHost Mineral : ortho-Enstatite"},
        {47, "\nHost Mineral : K-Feldspar"},     {57, "\nHost Mineral : Sphene (Titanite"},
        {15, "\nHost Mineral : Cordierite"},     {60, "\nHost Mineral : Tremolite"},
        {1, "\nHost Mineral : Albite"},
        {4, "\nHost Mineral : Almandine"},
        {5, "\nHost Mineral : Andalusite"},
        {6, "\nHost Mineral : Anorthite"},
        {11, "\nHost Mineral : Calcite"},
        {16, "\nHost Mineral : Corundum"},
        {20, "\nHost Mineral : Diopside"},
        {21, "\nHost Mineral : Dolomite"},
        {25, "\nHost Mineral : Fayalite"},
        {26, "\nHost Mineral : Ferrosilite"},
        {27, "\nHost Mineral : Forsterite"},
        {29, "\nHost Mineral : Grossular"},
        {32, "\nHost Mineral : Jadeite"},
        {34, "\nHost Mineral : Kyanite"},
        {37, "\nHost Mineral : Magnesite"},
        {45, "\nHost Mineral : Periclase"},
        {51, "\nHost Mineral : Pyrope"},
        {53, "\nHost Mineral : Quartz"},
        {55, "\nHost Mineral : Rutile"},
        {56, "\nHost Mineral : Sillimanite"},
        {58, "\nHost Mineral : Spinel"},
        {2, ""}, {153, ""}, {-1, ""}};
    for (const auto& r : rows) {
        // Write() closed the file of the previous row; this opens run1.txt anew, emptied by mode
        // w+, and clears the globals.
        SetUp();
        dorvac::EoS = 26;
        dorvac::min = r.min;
        dorvac::ygas[0] = 1.0;
        const std::string file = Write();
        EXPECT_EQ(file.substr(0, file.find("\n\nZozu")),
                  Top("run1.txt") + "\nEquation of state : Haar et al. (1984)" + r.text)
            << "min " << r.min;
    }
}

// For an unserved code the model line is left out completely, without an empty line in its place,
// so the host mineral follows the separator directly.
TEST_F(DorvacHeader, UnservedModelCodeWritesNoModelLine) {
    for (int code : {0, 5, 11, -3, 69}) {
        SetUp();
        dorvac::EoS = code;
        dorvac::min = 0;
        dorvac::ygas[1] = 1.0;
        const std::string file = Write();
        EXPECT_EQ(file.substr(0, file.find("\n\nZozu")),
                  Top("run1.txt") + "\nHost Mineral : not specified")
            << "code " << code;
    }
}

TEST_F(DorvacHeader, NameOfTwentyFourCharactersAsTyped) {
    std::fclose(dorvac::stream);
    const std::string name = "abcdefghijklmnopqrstu.tx";  // 24 characters
    // snprintf cuts a name that is too long for the buffer, so finding the full name in the file
    // shows that 24 characters and the ending zero fit.
    std::snprintf(dorvac::filename, sizeof dorvac::filename, "%s", name.c_str());
    dorvac::stream = std::fopen(name.c_str(), "w+");
    ASSERT_NE(dorvac::stream, nullptr);
    dorvac::ygas[1] = 1.0;
    // Called directly because Write() reads back run1.txt, not this name.
    dorvac::Stage_Header();
    std::fclose(dorvac::stream);
    dorvac::stream = nullptr;
    const std::string file = Read_File(name);
    EXPECT_EQ(file.substr(0, Top(name).size()), Top(name));
    // The column header ends the file, without a line end.
    EXPECT_EQ(file.substr(file.size() - Columns.size()), Columns);
}

// Writing through a null FILE pointer is undefined in the C library, so both stages have to return
// without using the stream. Reaching the last line is the whole test.
TEST_F(DorvacHeader, NoFileNoCrash) {
    std::fclose(dorvac::stream);
    dorvac::stream = nullptr;
    dorvac::EoS = 10;
    dorvac::ygas[0] = 1.0;
    dorvac::Stage_Header();
    dorvac::Stage_Model_Line();
    SUCCEED();
}
