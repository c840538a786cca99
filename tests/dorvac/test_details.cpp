// Reference blocks and the continue question: the layout of a block, the
// homogenisation steps of codes 9 and 68 (molar volume and density of the
// Zhang & Frantz fluid), and how the one-character answer is read.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "dorvac/dorvac.h"
#include "globals/numdef.h"
#include "h2o_salt/zhang.h"
#include "isochore_console.h"

namespace {

// Runs dorvac::Stage_Details on scripted console input and checks both the text it prints and the
// globals it leaves behind. A test sets inputs in namespace dorvac (EoS, ygas, yion, molal),
// creates a ConsoleScript with the typed answers, calls the stage, and compares console.Output()
// and results such as Th, Vcm, Dens and yn. The ConsoleScript must exist before the call, because
// it supplies the answers. Inputs and results are shared globals, so a value set for one loop row
// stays for the next unless the row resets it.
class DorvacDetails : public ::testing::Test {
protected:
    void SetUp() override { dorvac::Reset_State(); }
};

const std::string Head = "\nDetails Reference:\n";
const std::string Question =
    "\n\nWould you like to CONTINUE with this equation of state? (y/n) : ";
// The literal is split after \xB0 because C is a hexadecimal digit: written in one piece, the
// escape would read on as \xB0C. The degree sign is thus a single byte, as in Latin-1, not the two
// bytes of UTF-8.
const std::string Th_Prompt = "\n\n\t\tHomogenisation Temperature (\xB0" "C) = ";

}  // namespace

// The full output is compared, so for these codes nothing may come between heading and question,
// neither a block nor a temperature prompt. The codes cover zero, a negative number, gaps between
// served codes (5 and 11) and numbers above the highest served one, 68.
TEST_F(DorvacDetails, CodeWithoutBlockGoesStraightToTheQuestion) {
    for (int code : {5, 0, -1, 69, 11, 154}) {
        dorvac::EoS = code;
        ConsoleScript console("y");
        dorvac::Stage_Details();
        EXPECT_EQ(console.Output(), Head + Question) << "code " << code;
        EXPECT_EQ(dorvac::yn, 'y');
    }
}

TEST_F(DorvacDetails, EveryServedCodeHasABlock) {
    const int served[] = {1,  2,  3,  4,  7,  9,  10, 12, 17, 18, 22, 24, 25, 26,
                          30, 33, 34, 36, 39, 43, 48, 53, 54, 55, 56, 60, 68};
    for (int code : served) {
        dorvac::Reset_State();
        dorvac::ygas[0] = 1.0;
        dorvac::EoS = code;
        // Codes 9 and 68 read 100 as the homogenisation temperature and then y. The other codes
        // ask for no temperature, so the question takes the single character 1; that does no harm
        // here, because yn is not checked.
        ConsoleScript console("100 y");
        dorvac::Stage_Details();
        const std::string out = console.Output();
        EXPECT_EQ(out.substr(0, Head.size() + 1), Head + "\n") << "code " << code;
        // Line ends are counted: two in the heading, at least three in the block, one for each
        // line, and two before the question. Without a block the count would be 4, below the
        // required 7.
        EXPECT_GE(Count(out, "\n"), 2 + 3 + 2) << "code " << code;  // at least three lines
        EXPECT_EQ(out.substr(out.size() - Question.size()), Question) << "code " << code;
    }
}

// Code 9 works from the homogenisation temperature, so the stage has to wipe a molar volume and
// density entered before. The prompt is followed at once by the question: unlike code 68, no
// volume or density lines are shown.
TEST_F(DorvacDetails, BodnarAsksThAndClearsVolumeAndDensity) {
    dorvac::EoS = 9;
    // Both start non-zero, so the zeros checked below can only come from the stage.
    dorvac::Vcm = 25.0;
    dorvac::Dens = 1.1;
    ConsoleScript console("100 y");
    dorvac::Stage_Details();
    EXPECT_EQ(console.Output(),
              Head +
                  "\n\tBodnar & Vityk (1994) IMA Short Course, 117-130."
                  "\n\tKnight & Bodnar (1989) Geochim. Cosmocnim. Acta, 53:3-8."
                  "\n\tComposition : H2O-NaCl."
                  "\n\tLimits : 373-1073 K and 0-600 MPa, liquid-like fluids."
                  "\n\tBased on fluid inclusion research."
                  "\n\tIsochore construction is not based on density, but on Th (liq)." +
                  Th_Prompt + Question);
    EXPECT_DOUBLE_EQ(dorvac::Th, 373.15);
    // Zero is the value for which the header of the result file leaves out its volume and density
    // lines.
    EXPECT_EQ(dorvac::Vcm, 0.0);
    EXPECT_EQ(dorvac::Dens, 0.0);
    EXPECT_EQ(dorvac::yn, 'y');
}

// Picks blocks whose layout differs: code 43 starts its composition and limits lines at the margin
// without a tab, codes 17 and 36 continue the limits on lines padded with nine spaces, the width
// of "Limits : ", and code 54 is only three lines long.
TEST_F(DorvacDetails, BlockLayoutsWithContinuationAndMarginLines) {
    const struct {
        int code;
        const char* block;
    } rows[] = {
        {43,
         "\n\tPeng & Robinson (1976), Ind.Eng.Chem.Fundam., 15:59-64"
         "\n\tConstant values from Gupta et al. (1980)"
         "\nComposition : any gas-mixture"
         "\nLimits : low pressures"},
        {17,
         "\n\tDuan et al. (1992a), Geochim.Cosmochim.Acta, 56:2605-2617."
         "\n\tDuan et al. (1992b), Geochim.Cosmochim.Acta, 56:2619-2631."
         "\n\tComposition : H2O-CO2-CH4"
         "\n\tLimits : pure gas species 273-1273 K and 0-800 MPa"
         "\n\t         mixtures 323-1273 K and 0-100 MPa (less accurate to 300 MPa)"
         "\n\tDescribes both vapour- and liquid-like materials"},
        {36,
         "\n\tKerrick & Jacobs (1981), Am.J.Sci., 281:735-767."
         "\n\tJacobs & Kerrick (1981), Geochim.Cosmochim.Acta, 45:607-614."
         "\n\tComposition : H2O-CO2-CH4"
         "\n\tLimits : pure H2O 293-1173 K and 100-890 MPa"
         "\n\t         pure CO2 673-1073 K and 50-1500 MPa"
         "\n\t         pure CH4 320-670 K and 5-860 MPa"},
        {54,
         "\n\tShmonov & Shmulovich (1974) Dokl. Ac. Sci., 217:206-209"
         "\n\tComposition : pure CO2"
         "\n\tLimits : 373-1273 K and 200-1000 MPa"},
        {10,
         "\n\tBowers & Helgeson (1983), Geochim.Cosmochim.Acta, 47:1247-1275."
         "\n\tComposition : any gas-mixture + NaCl"
         "\n\tLimits : 623-873 K and 50-200 MPa (extended by Trevalan, 1999)"},
    };
    for (const auto& r : rows) {
        dorvac::EoS = r.code;
        ConsoleScript console("y");
        dorvac::Stage_Details();
        EXPECT_EQ(console.Output(), Head + r.block + Question) << "code " << r.code;
    }
}

// The volume comes from the molalities and the temperature, the density from fractions formed anew
// over water, Na+, K+ and Ca++ alone. With these inputs their sum is 0.80 + 0.04 + 0.01 + 0.01 =
// 0.86, so water goes from 0.80 to about 0.930 and Na+ from 0.04 to about 0.047.
TEST_F(DorvacDetails, ZhangVolumeAndDensityCountWaterAndThreeCations) {
    // Besides water and Na+, K+, Ca++ the fluid holds CO2 and Mg++: neither
    // enters the fractions or the density.
    dorvac::ygas[0] = 0.80;
    dorvac::ygas[1] = 0.05;
    dorvac::yion[0] = 0.04;
    dorvac::yion[1] = 0.01;
    dorvac::yion[2] = 0.01;
    dorvac::yion[3] = 0.02;
    // Cl- has no term of its own in the expected density: each cation is weighed with its whole
    // salt, so the chloride is already in the weights of NaCl, KCl and CaCl2.
    dorvac::yion[4] = 0.07;
    dorvac::molal[0] = 2.0;
    dorvac::molal[1] = 0.5;
    dorvac::molal[2] = 0.4;
    dorvac::molal[3] = 1.0;
    dorvac::EoS = 68;
    ConsoleScript console("300 n");
    dorvac::Stage_Details();

    // Calculated by the model function itself from the same molalities and the typed 300 C in
    // kelvin, which is why the checks on Vh and Vcm below can ask for exact equality.
    const double Vh = Volume_Zhang(dorvac::molal, 573.15);
    // Fatal, because the expected density divides by this volume, and zero is how the model
    // reports that it has none.
    ASSERT_GT(Vh, 0.0);
    const double s = 0.80 + 0.04 + 0.01 + 0.01;
    const double dens = (0.80 / s * H2O.Mole_Weight + 0.04 / s * NaCl.Mole_Weight +
                         0.01 / s * KCl.Mole_Weight + 0.01 / s * CaCl2.Mole_Weight) /
                        Vh;
    EXPECT_DOUBLE_EQ(dorvac::Th, 573.15);
    EXPECT_EQ(dorvac::Vh, Vh);
    EXPECT_EQ(dorvac::Vcm, Vh);
    // The tolerance is relative and leaves room for a few rounding steps, since the stage may add
    // and divide in another order than the expression above.
    EXPECT_NEAR(dorvac::Dens, dens, 1e-14 * dens);
    EXPECT_NEAR(dorvac::xgas[0], 0.80 / s, 1e-15);
    EXPECT_NEAR(dorvac::xion[0], 0.04 / s, 1e-15);
    EXPECT_NEAR(dorvac::xion[1], 0.01 / s, 1e-15);
    EXPECT_NEAR(dorvac::xion[2], 0.01 / s, 1e-15);
    EXPECT_EQ(dorvac::xion[3], 0.0);
    EXPECT_EQ(dorvac::yn, 'n');

    std::ostringstream shown;
    shown << "\n\t\tMolar Volume at homogenisation = " << dorvac::Vh << " cc/mol"
          << "\n\t\tDensity at homogenisation = " << dorvac::Dens << " g/cc";
    const std::string out = console.Output();
    EXPECT_EQ(out.substr(out.size() - Question.size() - shown.str().size()),
              shown.str() + Question);
    EXPECT_NE(out.find("\n\tIsochore construction is based on Th values (liq)." + Th_Prompt +
                       shown.str()),
              std::string::npos);
    EXPECT_NE(out.find("\n\tComposition : binary H2O-NaCl, H2O-KCl, H2O-CaCl2"
                       "\n\t              ideal mixture for H2O-NaCl-KCl-CaCl2 fluids."),
              std::string::npos);
}

// A homogenisation temperature at or below absolute zero (or above 10,000 K),
// for Zhang & Frantz one at which the model has no volume (600 C, where its
// density polynomial is not positive), and for Bodnar & Vityk one outside
// the liquid + vapour + halite curve (252.15 to 1073.15 K, both excluded),
// gives no isochore: each is refused in one line and the temperature asked
// again.
TEST_F(DorvacDetails, HomogenisationTemperatureWithoutIsochoreIsAskedAgain) {
    const std::string Range_Error =
        "\n\tERROR: the temperature should be above -273.15 \xB0" "C and at most 9726.85 \xB0" "C\n";
    const std::string Zhang_Error =
        "\n\tERROR: Zhang & Frantz (1987) gives no molar volume at this temperature\n";
    const std::string Bodnar_Error =
        "\n\tERROR: Bodnar & Vityk (1994) gives no homogenisation pressure at this "
        "temperature\n";
    // Each script lists the refused temperatures first, then 300, which is accepted, then the y
    // for the question. The counts say which check refuses: in the first row -300 fails the range
    // and 600 (873.15 K) the Zhang model; in the last, -50, 800, -21.5 and 1000 pass the range but
    // lie outside the Bodnar curve, 800 being exactly its excluded upper end of 1073.15 K.
    const struct {
        int code;
        const char* answers;
        int range_errors, zhang_errors, bodnar_errors;
    } cases[] = {
        {68, "-300 600 300 y", 1, 1, 0},
        {68, "-273.15 9800 300 y", 2, 0, 0},
        {9, "-273.15 -300 1e308 300 y", 3, 0, 0},
        {9, "-50 800 -21.5 1000 300 y", 0, 0, 4},
    };
    for (const auto& c : cases) {
        dorvac::Reset_State();
        dorvac::ygas[0] = 0.9;
        dorvac::yion[0] = 0.05;
        dorvac::yion[4] = 0.05;
        dorvac::molal[0] = 1.0;
        dorvac::EoS = c.code;
        ConsoleScript console(c.answers);
        dorvac::Stage_Details();
        const std::string out = console.Output();
        // Counting all three messages, also those expected 0 times, fixes one message per refusal:
        // with code 9, -300 is outside both the range and the Bodnar curve, yet only the range
        // error is shown.
        EXPECT_EQ(Count(out, Range_Error), c.range_errors) << c.answers;
        EXPECT_EQ(Count(out, Zhang_Error), c.zhang_errors) << c.answers;
        EXPECT_EQ(Count(out, Bodnar_Error), c.bodnar_errors) << c.answers;
        EXPECT_EQ(Count(out, Th_Prompt), 1 + c.range_errors + c.zhang_errors + c.bodnar_errors)
            << c.answers;
        EXPECT_DOUBLE_EQ(dorvac::Th, 573.15) << c.answers;
        EXPECT_EQ(dorvac::yn, 'y') << c.answers;
        if (c.code == 68) {
            EXPECT_GT(dorvac::Vcm, 0.0) << c.answers;
            EXPECT_GT(dorvac::Dens, 0.0) << c.answers;
        }
    }
    // The temperature at which the model has no volume, as the model gives it.
    EXPECT_EQ(Volume_Zhang(dorvac::molal, 873.15), 0.0);
}

// Water and the three cations sum to zero, so dividing by the sum would give 0/0, a NaN. The stage
// must avoid that and give a density of 0, while the volume, which needs only molalities and
// temperature, is still handed on to Vcm.
TEST_F(DorvacDetails, ZhangForAFluidWithoutItsComponentsHasNoDensity) {
    // The number 68 typed into the menu of a CO2-N2 fluid: no water and no
    // cation, so no fractions can be formed over them.
    dorvac::ygas[1] = 0.5;
    dorvac::ygas[3] = 0.5;
    dorvac::EoS = 68;
    ConsoleScript console("300 y");
    dorvac::Stage_Details();
    EXPECT_EQ(dorvac::Vcm, dorvac::Vh);
    EXPECT_EQ(dorvac::Dens, 0.0);
    EXPECT_FALSE(std::isnan(dorvac::xgas[0]));
    EXPECT_NE(console.Output().find("\n\t\tDensity at homogenisation = 0 g/cc"),
              std::string::npos);
}

// Blanks and line ends before the answer are skipped, N and Y become lower case, and another
// character such as x is returned as it is, without asking again. Characters after it stay unread,
// so "yes 3" gives y and leaves "es 3" for the next reader.
TEST_F(DorvacDetails, ContinueAnswerIsOneCharacter) {
    const struct {
        const char* input;
        char yn;
        const char* rest;
    } rows[] = {
        {"n", 'n', ""},      {"  \n\n   n 7", 'n', "7"}, {"N", 'n', ""}, {"y", 'y', ""},
        {"Y", 'y', ""},      {"x", 'x', ""},          {"no", 'n', "o"}, {"yes 3", 'y', "es 3"},
    };
    for (const auto& r : rows) {
        dorvac::EoS = 48;
        ConsoleScript console(r.input);
        dorvac::Stage_Details();
        EXPECT_EQ(dorvac::yn, r.yn) << r.input;
        EXPECT_EQ(console.Rest(), r.rest) << r.input;
    }
}

TEST_F(DorvacDetails, EndOfInputAtTheQuestionEndsTheRun) {
    dorvac::EoS = 48;
    // The statement runs in a child process, so the exit does not end the test program; the
    // console is created inside it so that the child reads the scripted input.
    EXPECT_EXIT(
        {
            ConsoleScript console("");
            dorvac::Stage_Details();
        },
        ::testing::ExitedWithCode(1), "");
}

// Guards the difference between a zero sum and a negative one: a condition that formed fractions
// only for a sum above 0 would leave this fluid without a density.
TEST_F(DorvacDetails, ZhangDensityWithANegativeBasisSum) {
    // H2O and Na+ typed as -0.2 each beside CO2 1.4: the sum over water and
    // the three cations is -0.4, not 0, so the fractions are formed from it
    // (0.5 each) and the density counts half a mole of water and half a mole
    // of NaCl per molar volume.
    dorvac::ygas[0] = -0.2;
    dorvac::ygas[1] = 1.4;
    dorvac::yion[0] = -0.2;
    dorvac::molal[0] = 1.0;
    dorvac::EoS = 68;
    ConsoleScript console("300 y");
    dorvac::Stage_Details();
    ASSERT_GT(dorvac::Vh, 0.0);
    // Exact equality holds because the sum is the same number doubled: -0.2 / -0.4 is 0.5 without
    // rounding.
    EXPECT_EQ(dorvac::xgas[0], 0.5);
    EXPECT_EQ(dorvac::xion[0], 0.5);
    EXPECT_EQ(dorvac::xion[1], 0.0);
    EXPECT_EQ(dorvac::xion[2], 0.0);
    const double dens = (0.5 * H2O.Mole_Weight + 0.5 * NaCl.Mole_Weight) / dorvac::Vh;
    EXPECT_NEAR(dorvac::Dens, dens, 1e-14 * dens);
}

// The reference blocks line by line, as the model table gives them (the six
// blocks of the layout test above and the block of code 9 are not repeated).
TEST_F(DorvacDetails, ReferenceBlocksLineByLine) {
    const struct {
        int code;
        const char* block;
    } rows[] = {
        {1,
         "\n\tAnderko & Pitzer (1993a) Geochim.Cosmochim.Acta, 57:1657-1680."
         "\n\tAnderko & Pitzer (1993b) Geochim.Cosmochim.Acta, 57:4885-4897."
         "\n\tDuan et al. (1995) Geochim. Cosmochim. Acta, 59:2869-2882."
         "\n\tComposition : H2O-CO2-NaCl-KCl"
         "\n\tLimits : 573-973 K and 0.1-500 MPa"},
        {2,
         "\n\tAngus et al. (1976) IUPAC tables."
         "\n\tComposition : pure CO2"
         "\n\tLimits : 210-1100 K and 0-100 MPa"},
        {3,
         "\n\tAngus et al. (1978) IUPAC tables."
         "\n\tComposition : pure CH4"
         "\n\tLimits : 90-620 K and 0-100 MPa"},
        {4,
         "\n\tAngus et al. (1979) IUPAC tables."
         "\n\tComposition : pure N2"
         "\n\tLimits : 50-1100 K and 0-100 MPa"},
        {7,
         "\n\tBelonoshko & Saxena (1991a) Geochim. Cosmochim. Acta, 55:381-387."
         "\n\tBelonoshko & Saxena (1991b) Geochim. Cosmochim. Acta, 55:3191-3208."
         "\n\tComposition : pure gases (H2O-CO2-CH4-H2-O2-CO)"
         "\n\tLimits : 400-4000 K and 500-1000 MPa"},
        {12,
         "\n\tChueh & Prausnitz (1967), Ind.Eng.Chem.Fund., 6:492-498."
         "\n\tComposition : CO2-CH4-N2-C2H6-H2S-H2 and higher order Hydrocarbons"
         "\n\tLimits : low pressure"
         "\n\tDesigned for vapour phase of non polar gases and quantum-gases, based"
         "\n\ton volumetric data of saturation curve"},
        {18,
         "\n\tDuan et al. (1992), Geochim.Cosmochim.Acta, 56:3839-3845."
         "\n\tDuan et al. (1996), Geochim.Cosmochim.Acta, 60:1209-1216."
         "\n\tComposition : H2O-CO2-CH4-N2-CO-H2-O2-H2S"
         "\n\tLimits : supercritical temp. (up to 2000 K) and 0-2500 MPa"
         "\n\tDescribes both vapour- and liquid-like materials"},
        {22,
         "\n\tFriend et al. (1991) J.Phys.Chem.Ref.Data, 20:275-347."
         "\n\tComposition : pure C2H6"
         "\n\tLimits : 90-625 K and 0-70 MPa"},
        {24,
         "\n\tGoodwin (1985) J.Phys.Chem.Ref.Data, 14:849-932."
         "\n\tComposition : pure CO"
         "\n\tLimits : 68-1000 K and below 100 MPa"},
        {25,
         "\n\tHaar & Gallagher (1978) J.Phys.Chem.Ref.Data, 7:635-792."
         "\n\tComposition : pure NH3"
         "\n\tLimits : 195-750 K and up to 500 MPa"},
        {26,
         "\n\tHaar et al. (1984), NBS/NRC Steam Tables."
         "\n\tComposition : pure H2O"
         "\n\tLimits : 273-1273 K and 0.1-1000 MPa"},
        {30,
         "\n\tHolloway (1977), in: Thermodynamics in Geology (ed. Fraser)."
         "\n\tFlowers (1979), Conrib.Petrol.Mineral., 69:315-318."
         "\n\tComposition : any gas-mixture, based on critical properties"
         "\n\tLimits : for H2O 673-1573 K and 50-1000 MPa"
         "\n\t         for CO2 373-1273 K and 100-1000 MPa"
         "\n\tNon-polar gases according to Redlich-Kwong"},
        {33,
         "\n\tJacobsen et al. (1986) J.Phys.Chem.Ref.Data, 15:735-909."
         "\n\tComposition : pure N2"
         "\n\tLimits : 63-2000 K and 0.02-1000 MPa"},
        {34,
         "\n\tKell (1967) J.Chem.Eng.Data, 12:66-69."
         "\n\tKell & Whalley (1965) Phil.Trans.Roy.Soc.London, 258A:565-613"
         "\n\tComposition : pure H2O"
         "\n\tLimits : 273-423 K and 0-100 MPa"
         "\n\tDesigned for liquid-like H2O."},
        {39,
         "\n\tLee & Kesler (1975), AIChE Journal, 21:510-526."
         "\n\tComposition : Hydrocarbons-H2S-H2 and any gas, based on crit. prop."
         "\n\tLimits : Tr 0.3-4.0 and Pr 0-10"
         "\n\tCorresponding State principle from Pitzer"},
        {48,
         "\n\tRedlich & Kwong (1949), Chem.Rev., 44:233-244."
         "\n\tComposition : any gas-mixture, based on critical properties"
         "\n\tLimits : low pressure"
         "\n\tDesigned for vapour-like material"},
        {53,
         "\n\tSetzmann & Wagner (1991) J.Phys.Chem.Ref.Data, 10:1061-1155."
         "\n\tComposition : pure CH4"
         "\n\tLimits : 90-625 K and 0.01-1000 MPa"},
        {55,
         "\n\tSoave (1972), Chem.Eng.Sci., 27:1197-1203."
         "\n\tComposition : Hydrocarbons + any gas, based on critical properties"
         "\n\tLimits : low pressure"
         "\n\tDesigned for vapour-like material"},
        {56,
         "\n\tSpan & Wagner (1996) J.Phys.Chem.Ref.Data, 25:1509-1596."
         "\n\tComposition : pure CO2"
         "\n\tLimits : 216-1100 K and 0.5-800 MPa"},
        {60,
         "\n\tSterner & Bodnar (1991) Am.J.Sci., 291:1-54."
         "\n\tComposition : H2O-CO2"
         "\n\tLimits : supercritical temp. (up to 973 K) and 200-600 MPa"
         "\n\tBased on fluid inclusion research from gas-mixtures."},
        {68,
         "\n\tZhang & Frantz (1987), Chem.Geol., 64:335-350."
         "\n\tComposition : binary H2O-NaCl, H2O-KCl, H2O-CaCl2"
         "\n\t              ideal mixture for H2O-NaCl-KCl-CaCl2 fluids."
         "\n\tLimits : 453-973 K and 0.1-300 MPa, liquid-like fluids."
         "\n\tBased on fluid inclusion research."
         "\n\tIsochore construction is based on Th values (liq)."},
    };
    for (const auto& r : rows) {
        dorvac::Reset_State();
        dorvac::ygas[0] = 0.9;
        dorvac::yion[0] = 0.05;
        dorvac::yion[4] = 0.05;
        dorvac::molal[0] = 2.9;
        dorvac::EoS = r.code;
        ConsoleScript console("300 y");
        dorvac::Stage_Details();
        const std::string out = console.Output();
        // After the prompt of code 68 come volume and density lines with calculated numbers, so
        // only the start of the output is compared; those lines are covered by the Zhang volume
        // test above.
        if (r.code == 68) {
            // The homogenisation question follows the block directly.
            const std::string head = Head + r.block + Th_Prompt;
            EXPECT_EQ(out.substr(0, head.size()), head);
        } else {
            EXPECT_EQ(out, Head + r.block + Question) << "code " << r.code;
        }
    }
}
