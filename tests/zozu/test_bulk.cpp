// Total homogenisation, volume fractions and bulk properties (stage 9 of
// zozu).
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>

#include "../support/console_capture.h"
#include "globals/numdef.h"
#include "zozu/dispatch.h"
#include "zozu/zozu.h"

using namespace zozu;

namespace {

const std::string u75(75, '_');
const std::string a76(76, '*');
// Printed first whatever the system is; the questions that follow, if any, depend on it.
const std::string heading = "\n" + u75 + "\nTotal Homogenisation and Volume Fractions\n";
const std::string prompt = "\n\n\t\t\t\t\t\t\tchoose number: ";
// Offered for pure water and salt solutions. The answer is stored in methode3: 1 asks for
// temperature and mode, 2 for a percentage. Systems with gases do not see this menu.
const std::string way_menu = "\n\t(1) Homogenisation Temperature\n\t(2) Volume Fraction" + prompt;
const std::string mode_menu = "\n\t\t(1) Vapour\n\t\t(2) Liquid\n\t\t(3) Critical" + prompt;
const std::string percent = "\n\n\tPercentage of aqueous liquid phase at 20\xB0" "C (0-100 vol%) = ";

Salt* const salts[5] = {&NaCl, &KCl, &CaCl2, &MgCl2, &FeCl2};
// With the salts, gases and ions in arrays, a test can reset them or add up a whole phase without
// naming each species. Gas index 0 is water.
Gas* const gases[10] = {&H2O, &CO2, &CH4, &N2, &C2H6, &H2S, &NH3, &H2, &O2, &CO};
Ion* const ions[6] = {&iNa, &iK, &iCa, &iMg, &iFe, &iCl};

// The phase index is the key to these tests. Slot 0 is the bulk result, 9 the aqueous liquid at 20
// C, and 7 and 8 gas phases at 20 C. Slots 1 and 2 are the non-aqueous phase at homogenisation,
// but for water and brines slot 1 is the vapour at 20 C.
class Bulk : public ::testing::Test {
protected:
    // Tests with several cases call this again by hand, because the framework runs it once per
    // test and the stage works on globals that would carry over.
    void SetUp() override {
        Reset_State();
        Stage_Start();
        for (Salt* s : salts) s->Molality = s->Weight = 0.0;
        for (int p = 0; p < 10; p++) Molar_Volume[p] = Density[p] = 0.0;
    }
    // Returns the printed text and keeps the unread answers in rest_, which is overwritten by each
    // run.
    std::string Stage(const std::string& answers) {
        ConsoleScript script(answers);
        Stage_Bulk();
        rest_ = script.Rest();
        return script.Output();
    }
    // Pure water or a salt solution at 20 C as stage 8 leaves it.
    void Water_At_20(int sys) {
        // The system has to be set before stage 8 runs. That stage then fills slots 9 and 1, whose
        // molar volumes the bulk calculation needs. Salt amounts are likewise set before this
        // helper is called.
        zozu::system = sys;
        ConsoleScript script("3");
        Stage_Phases20();
    }
    std::string rest_;
};

TEST_F(Bulk, GasesOnlyTakeTheNonAqueousPhase) {
    zozu::system = -1;
    // The mode picks the slot to copy, here 2, so the composition is placed there. Th, Ph, Vh and
    // Dh are the values expected to reappear as the bulk's temperature, pressure, volume and
    // density.
    mode = 2;
    Th = 290.0;
    Ph = 5.2;
    Vh = 62.5;
    Dh = 0.704;
    CO2.Molefraction[2] = 0.8;
    CH4.Molefraction[2] = 0.2;
    // A decoy: without an aqueous phase the water fraction must not be carried into the bulk,
    // which is checked below.
    H2O.Molefraction[2] = 0.25;
    EXPECT_EQ(Stage("7"), heading + "\nGas mixture:\n"
                                    "\n\tTotal homogenisation at 290 K (16.85 \xB0" "C)"
                                    "\n\tMolar Volume = 62.5 cc/mol\n");
    // No question is asked, so the answer is left over; the temperature in the heading is just 290
    // - 273.15 = 16.85.
    EXPECT_EQ(rest_, "7");
    EXPECT_EQ(methode3, 1);
    EXPECT_EQ(CO2.Molefraction[0], 0.8);
    EXPECT_EQ(CH4.Molefraction[0], 0.2);
    EXPECT_EQ(H2O.Molefraction[0], 0.0);
    EXPECT_EQ(Molar_Volume[0], 62.5);
    EXPECT_EQ(Density[0], 0.704);
    EXPECT_EQ(Ttotal, 290.0);
    EXPECT_EQ(Ptotal, 5.2);
}

TEST_F(Bulk, PureWaterHomogenisedAt300C) {
    // Saturated water at 300 C: 8.5879 MPa, liquid 712.14 and vapour
    // 46.168 kg/m3. Critical (3) counts as vapour.
    struct Case { const char* mode; int modetot; double density; };
    for (const Case& c : {Case{"2", 2, 0.71214}, Case{"3", 1, 0.046168}}) {
        SetUp();
        Water_At_20(0);
        // The answers are the homogenisation temperature way, 300 degrees C and the mode under
        // test.
        const std::string out = Stage(std::string("1 300 ") + c.mode);
        EXPECT_EQ(rest_, "");
        EXPECT_EQ(out, heading + way_menu + "\n" + a76 +
                           "\n WARNING!:\tlimited temperature range of saturation curve of pure gases"
                           "\n\t\t\tpure H2O : from 0.01 to 373.946 \xB0" "C\n" + a76 + "\n" +
                           "\n\tHomogenisation temperature (\xB0" "C) = "
                           "\n\tMode of homogenisation: \n" + mode_menu +
                           "\nEquation of state to analyse total homogenisation:\n"
                           "\n\tWagner & Pruss (1993) : pure H2O\n");
        EXPECT_EQ(methode3, 1);
        EXPECT_EQ(modetot, c.modetot);
        EXPECT_EQ(EoSbulk, 66);
        EXPECT_DOUBLE_EQ(Ttotal, 573.15);
        EXPECT_NEAR(Ptotal, 8.5879, 0.001);
        EXPECT_NEAR(Density[0], c.density, 5e-4 * c.density);
        // Density in g/cm3 and molar volume in cm3/mol must describe the same fluid: 0.71214 g/cm3
        // corresponds to about 25.3 cm3/mol.
        EXPECT_DOUBLE_EQ(Density[0], H2O.Mole_Weight / Molar_Volume[0]);
        EXPECT_EQ(H2O.Molefraction[0], 1.0);
        // A liquid-vapour inclusion of that bulk volume at 20 C.
        EXPECT_NEAR(Fraction[9] / Molar_Volume[9] + Fraction[1] / Molar_Volume[1],
                    1.0 / Molar_Volume[0], 1e-12 / Molar_Volume[0]);
        // The two fractions fill the inclusion. The liquid share follows from the amount per
        // volume staying constant on cooling: for 0.712 g/cm3 it is about 0.713, as the liquid at
        // 20 C has 0.998 and the vapour almost nothing; the vapour-like case leaves about 0.046.
        EXPECT_DOUBLE_EQ(Fraction[1], 1.0 - Fraction[9]);
    }
}

TEST_F(Bulk, HomogenisationAnswersAreCheckedAndAskedAgain) {
    Water_At_20(0);
    // The way menu refuses 0 and takes 1; the temperature refuses 0 and -5 and takes 300; the mode
    // refuses 4 and 0 and takes 2. Each refusal repeats its own question and does not return to an
    // earlier one.
    const std::string out = Stage("0 1 0 -5 300 4 0 2");
    EXPECT_EQ(rest_, "");
    EXPECT_EQ(Count(out, "\n\tERROR: choose a number between 1 and 2\n"), 1);
    // The message follows the prompt on the same line, because scripted input puts no newline into
    // the output.
    EXPECT_EQ(Count(out, "= \tERROR: temperature must exceed 0 \xB0" "C\n"), 2);
    EXPECT_EQ(Count(out, "\tHomogenisation temperature (\xB0" "C) = "), 3);
    EXPECT_EQ(Count(out, "choose number: \tERROR: choose a number between 1 and 3\n"), 2);
    EXPECT_EQ(Count(out, mode_menu), 3);
    // The title stands outside the repeated part: two refusals bring the menu three times but the
    // title once.
    EXPECT_EQ(Count(out, "\tMode of homogenisation: "), 1);
    EXPECT_EQ(modetot, 2);
    EXPECT_DOUBLE_EQ(Ttotal, 573.15);
}

TEST_F(Bulk, PureWaterAtTheEndsOfTheSaturationCurve) {
    // 0.01 C is the triple point (saturated liquid 999.79 kg/m3), though
    // 0.01 + 273.15 lies just below 273.16 K in double arithmetic; the
    // inclusion is all liquid at 20 C.
    Water_At_20(0);
    std::string out = Stage("1 0.01 2");
    EXPECT_EQ(Count(out, "ERROR"), 0);
    // Exact equality is intended: the stored temperature must be the triple point itself, not the
    // slightly smaller sum.
    EXPECT_EQ(Ttotal, 273.16);
    EXPECT_NEAR(Density[0], 0.99979, 0.0002);
    EXPECT_NEAR(Ptotal, 611.655e-6, 1e-7);
    // The liquid at 0.01 C is denser than at 20 C, so the balance would ask for more than the
    // whole inclusion; the fraction stops at 1.
    EXPECT_EQ(Fraction[9], 1.0);
    EXPECT_EQ(Fraction[1], 0.0);

    // 373.946 C is the critical point: 322 kg/m3, 22.064 MPa.
    SetUp();
    Water_At_20(0);
    // Mode 3 is treated as vapour, but liquid and vapour have the same density at the critical
    // point, so the choice does not affect the result. Density changes steeply there, hence the
    // wider tolerance.
    Stage("1 373.946 3");
    EXPECT_NEAR(Density[0], 0.322, 0.001);
    EXPECT_NEAR(Ptotal, 22.064, 0.002);

    // Beyond the ends: refused with the range, and asked again.
    SetUp();
    Water_At_20(0);
    // The first three temperatures are all above 0 degrees C, so they pass the plain check and are
    // refused by the range of the curve. Then 300 is taken with mode 2.
    out = Stage("1 0.005 373.95 400 300 2");
    EXPECT_EQ(Count(out, "\tERROR: Th lies outside the saturation curve of pure H2O : from "
                         "0.01 to 373.946 \xB0" "C\n"),
              3);
    EXPECT_EQ(Count(out, "ERROR"), 3);
    EXPECT_EQ(Ttotal, 573.15);
    EXPECT_NEAR(Density[0], 0.71214, 0.0002);
}

TEST_F(Bulk, LiquidHomogenisationBelowRoomTemperature) {
    // Denser than the liquid at 20 C: all liquid there, no vapour bubble.
    Water_At_20(0);
    Stage("1 10 2");
    // A smaller molar volume means a denser fluid, the condition under which the liquid fraction
    // is held at 1. Water at 10 C is denser than at 20 C by roughly 0.15 percent.
    EXPECT_LT(Molar_Volume[0], Molar_Volume[9]);
    EXPECT_EQ(Fraction[9], 1.0);
    EXPECT_EQ(Fraction[1], 0.0);
}

TEST_F(Bulk, PercentageMustLieStrictlyBetween0And100) {
    struct Case { const char* answers; double fraction; int errors; };
    // Both limits are excluded, since the aqueous liquid must share the inclusion with another
    // phase. In the first row 0 and 100 are refused and 0.5 is taken as a percentage, giving the
    // fraction 0.005.
    const Case cases[] = {{"2 0 100 0.5", 0.005, 2}, {"2 -3 99.5", 0.995, 1}, {"2 150 60", 0.6, 1}};
    for (const Case& c : cases) {
        SetUp();
        Water_At_20(0);
        const std::string out = Stage(c.answers);
        EXPECT_EQ(rest_, "");
        EXPECT_EQ(Count(out, "\n\tERROR: percentage should have a value between 0 and 100%\n"), c.errors)
            << c.answers;
        EXPECT_EQ(Count(out, percent), c.errors + 1);
        EXPECT_EQ(methode3, 2);
        EXPECT_DOUBLE_EQ(Fraction[9], c.fraction);
        EXPECT_DOUBLE_EQ(Fraction[1], 1.0 - c.fraction);
        // Amounts add up, volumes per mole do not: each phase contributes its fraction divided by
        // its molar volume. At 60 percent liquid this is about 0.6 / 18.05 mol/cm3 with a
        // negligible share of vapour, so the bulk has about 30.1 cm3/mol.
        const double V = 1.0 / (c.fraction / Molar_Volume[9] + (1.0 - c.fraction) / Molar_Volume[1]);
        EXPECT_NEAR(Molar_Volume[0], V, 1e-12 * V);
        EXPECT_DOUBLE_EQ(H2O.Molefraction[0], 1.0);
        EXPECT_NEAR(Density[0], H2O.Mole_Weight / V, 1e-12);
    }
}

TEST_F(Bulk, SaltSolutionWithoutAZhangFrantzVolumeIsAskedAgain) {
    // The Zhang & Frantz density turns negative above about 560 C: no bulk
    // there, so temperature and mode are asked again; above 10000 K no
    // temperature is taken at all.
    NaCl.Molality = 1.0;
    // The amount fractions are filled in by hand, as the salinity stage does not run here: 1 mol
    // of salt to about 55.51 mol of water gives 0.0177.
    xsalt[0] = 1.0 / (1000.0 / H2O.Mole_Weight + 1.0);
    xgas[0] = 1.0 - xsalt[0];
    sumsalt = 1;
    Water_At_20(1);
    // At 700 the failure is found only after the mode has been answered, so both questions return.
    // 20000 is refused at the temperature itself, before any mode is asked. That is why the mode
    // title is counted twice below and not three times.
    const std::string out = Stage("1 700 2 20000 300 2");
    EXPECT_EQ(Count(out, "\n\tERROR: no total homogenisation conditions were found; give "
                         "another temperature\n"),
              1);
    EXPECT_EQ(Count(out, "\tERROR: the temperature must not exceed 10000 Kelvin\n"), 1);
    EXPECT_EQ(Count(out, "ERROR"), 2);
    EXPECT_EQ(Count(out, "\tMode of homogenisation: "), 2);
    EXPECT_EQ(Ttotal, 573.15);
    EXPECT_GT(Molar_Volume[0], 0.0);
    EXPECT_GT(Ptotal, 0.0);
}

TEST_F(Bulk, SaltSolutionByZhangAndFrantz) {
    // MgCl2 and FeCl2 are outside the Zhang & Frantz model: the volume is
    // that of pure water (0.9565637 g/cm3 at 100 C), while the density
    // counts the salt. The volume is per mole of water and ions (three per
    // salt unit), the basis of the bulk's listed composition. The pressure is
    // the brine's liquid-vapour pressure: 0.5 mol/kg MgCl2 lowers water's
    // 0.101418 MPa to 0.0990321 (IAPWS-95 water, python3-iapws 1.5.2, times
    // the Pitzer water activity, calculated apart); FeCl2, outside the
    // ion-interaction model, not.
    struct Case { int salt; Ion* cation; double ph; };
    // The two salts take different paths to the pressure while sharing the volume model, so both
    // are needed.
    for (const Case& c : {Case{3, &iMg, 0.0990321}, Case{4, &iFe, 0.101418}}) {
        SetUp();
        salts[c.salt]->Molality = 0.5;
        // 0.5 / (55.51 + 0.5) is about 0.00893 and counts whole salt units. The ions are counted
        // separately below.
        xsalt[c.salt] = 0.5 / (1000.0 / H2O.Mole_Weight + 0.5);
        xgas[0] = 1.0 - xsalt[c.salt];
        sumsalt = 1;
        Water_At_20(1);
        const std::string out = Stage("1 100 2");
        EXPECT_EQ(out.substr(out.find("\nEquation of state to analyse")),
                  "\nEquation of state to analyse total homogenisation:\n"
                  "\n\tZhang & Frantz (1987) : H2O-NaCl-KCl-CaCl2\n");
        EXPECT_EQ(out.find(a76), std::string::npos);  // no saturation-curve warning
        EXPECT_EQ(EoSbulk, 68);
        EXPECT_NEAR(Ptotal, c.ph, 1e-3 * c.ph) << c.salt;
        // The pressure must not be flagged as approximate for either salt, even where the salt
        // does not lower it.
        EXPECT_FALSE(Ptotal_approximation) << c.salt;
        const double V_water = H2O.Mole_Weight / 0.9565637;
        // V_water is the volume per mole of water and undissociated salt, about 18.83 cm3.
        // Splitting each salt unit into three ions raises the number of particles to about 1.018
        // per such mole, so the volume per particle falls to about 18.50.
        EXPECT_NEAR(Molar_Volume[0], V_water / (xgas[0] + 3.0 * xsalt[c.salt]), 1e-5) << c.salt;
        // Mass and volume both refer to one mole of water and undissociated salt here, so the ion
        // count does not enter. MgCl2 gives about 0.993 g/cm3, above the 0.957 of water alone.
        EXPECT_NEAR(Density[0], (xgas[0] * H2O.Mole_Weight +
                                 xsalt[c.salt] * salts[c.salt]->Mole_Weight) / V_water,
                    1e-6);
        // Bulk composition in ions, from the brine and the vapour bubble.
        const double nw = H2O.Molefraction[9] * Fraction[9] / Molar_Volume[9] +
                          Fraction[1] / Molar_Volume[1];
        // Only the brine carries ions; the vapour bubble adds water alone.
        const double nM = c.cation->Molefraction[9] * Fraction[9] / Molar_Volume[9];
        const double nCl = iCl.Molefraction[9] * Fraction[9] / Molar_Volume[9];
        // Guards the equalities that follow: with no cation in the brine they would hold as zero
        // equals zero.
        EXPECT_GT(nM, 0.0) << c.salt;
        EXPECT_DOUBLE_EQ(H2O.Molefraction[0], nw / (nw + nM + nCl));
        EXPECT_DOUBLE_EQ(c.cation->Molefraction[0], nM / (nw + nM + nCl));
        // Charge balance: a divalent cation brings two chlorides.
        EXPECT_DOUBLE_EQ(iCl.Molefraction[0], 2.0 * c.cation->Molefraction[0]);
        EXPECT_EQ(iNa.Molefraction[0], 0.0);
    }

    // Two salts add the line on the ideal mixture.
    SetUp();
    NaCl.Molality = 1.0;
    KCl.Molality = 0.5;
    sumsalt = 2;
    Water_At_20(2);
    const std::string out2 = Stage("1 150 2");
    EXPECT_EQ(out2.substr(out2.find("\n\tZhang")),
              "\n\tZhang & Frantz (1987) : H2O-NaCl-KCl-CaCl2"
              "\n\tIdeal mixture of binary H2O-salt fluid systems\n");
}

TEST_F(Bulk, WaterAndGasesAlwaysByVolumeFraction) {
    // Aqueous liquid, one gas phase at 20 C (slot 8), and the non-aqueous
    // phase at homogenisation in slot 1, which no longer counts.
    for (int sys : {3, 4}) {
        SetUp();
        zozu::system = sys;
        // Mode 1 names slot 1 as the phase at homogenisation. It is marked present on purpose, so
        // that the check of Present[1] sees the stage clear it.
        mode = 1;
        Present[9] = Present[8] = Present[1] = 1;
        // On entry the fractions of the gas phases refer to the non-aqueous space alone, so a
        // single phase has 1. The stage rescales it to the 40 percent left by the liquid.
        Fraction[8] = 1.0;
        Molar_Volume[9] = 18.5;
        Molar_Volume[8] = 300.0;
        Molar_Volume[1] = 250.0;
        H2O.Molefraction[9] = 0.96;
        CO2.Molefraction[9] = 0.02;
        iNa.Molefraction[9] = iCl.Molefraction[9] = 0.01;
        H2O.Molefraction[8] = 0.01;
        CO2.Molefraction[8] = 0.99;
        // One answer is enough: there is no choice of way, and the percentage follows the warning
        // directly.
        const std::string out = Stage("60");
        EXPECT_EQ(rest_, "");
        EXPECT_EQ(out, heading + "\n" + a76 + "\n WARNING!"
                                           "\n Accurate equations of state are not available for H2O-Gas-Salt systems."
                                           "\n Volume % of the aqueous liquid phase wetting the inclusion wall has to be"
                                           "\n introduced for bulk fluid calculation!\n" +
                           a76 + percent + "\n");
        EXPECT_EQ(methode3, 2);
        EXPECT_DOUBLE_EQ(Fraction[9], 0.6);
        EXPECT_DOUBLE_EQ(Fraction[8], 0.4);
        EXPECT_EQ(Present[1], 0);
        EXPECT_EQ(Present[2], 0);
        // Moles per cm3 of inclusion in each phase: 0.6 / 18.5 = 0.03243 and 0.4 / 300 = 0.00133,
        // together 0.03377, so the bulk volume is about 29.6 cm3/mol.
        const double q9 = 0.6 / 18.5, q8 = 0.4 / 300.0;
        EXPECT_NEAR(Molar_Volume[0], 1.0 / (q9 + q8), 1e-12);
        // Each species is weighted by the amount of the phase it sits in, not by volume. CO2 gets
        // 0.00065 from the liquid and 0.00132 from the gas, about 0.058 of the total, although the
        // gas fills 40 percent of the space.
        const double nw = 0.96 * q9 + 0.01 * q8, nc = 0.02 * q9 + 0.99 * q8, ni = 0.01 * q9;
        const double n = nw + nc + 2 * ni;
        EXPECT_NEAR(H2O.Molefraction[0], nw / n, 1e-15);
        EXPECT_NEAR(CO2.Molefraction[0], nc / n, 1e-15);
        EXPECT_NEAR(iNa.Molefraction[0], ni / n, 1e-15);
        EXPECT_NEAR(iCl.Molefraction[0], ni / n, 1e-15);
        // Adding up every gas and ion also catches a fraction left in a species this case does not
        // use.
        double sum = 0.0;
        for (Gas* g : gases) sum += g->Molefraction[0];
        for (Ion* i : ions) sum += i->Molefraction[0];
        EXPECT_NEAR(sum, 1.0, 1e-15);
        // Mean molar mass of the bulk. Multiplied by the moles per cm3 it gives the density, so
        // composition, volume and density are tied together.
        const double M = (nw * H2O.Mole_Weight + nc * CO2.Mole_Weight +
                          ni * (Sodium.Atomic_Weight + Chlorine.Atomic_Weight)) / n;
        EXPECT_NEAR(Density[0], M * (q9 + q8), 1e-12);
    }
}

TEST_F(Bulk, TwoGasPhasesShareTheRestOfTheInclusion) {
    zozu::system = 3;
    mode = 2;
    Present[9] = Present[7] = Present[8] = Present[2] = 1;
    // These shares add up to 1 over the gas phases. With half the inclusion liquid they become
    // 0.15 and 0.35.
    Fraction[7] = 0.3;
    Fraction[8] = 0.7;
    Molar_Volume[9] = 18.2;
    Molar_Volume[7] = 60.0;
    Molar_Volume[8] = 0.0;  // a phase without a volume adds nothing
    Molar_Volume[2] = 70.0;
    H2O.Molefraction[9] = 1.0;
    CO2.Molefraction[7] = 1.0;
    CO2.Molefraction[8] = 1.0;
    CO2.Molefraction[2] = 1.0;
    Stage("50");
    EXPECT_DOUBLE_EQ(Fraction[7], 0.15);
    EXPECT_DOUBLE_EQ(Fraction[8], 0.35);
    // Slot 8 keeps its rescaled fraction but is left out of the amounts, because dividing by its
    // zero volume is not possible. The total is 0.02747 + 0.0025 mol/cm3, so CO2 makes up about
    // 0.083 of the bulk.
    const double q9 = 0.5 / 18.2, q7 = 0.15 / 60.0;
    EXPECT_NEAR(Molar_Volume[0], 1.0 / (q9 + q7), 1e-12);
    EXPECT_NEAR(CO2.Molefraction[0], q7 / (q9 + q7), 1e-15);
    EXPECT_NEAR(H2O.Molefraction[0], q9 / (q9 + q7), 1e-15);
}

TEST_F(Bulk, NoPhaseWithAVolumeLeavesTheBulkAsItWas) {
    zozu::system = 3;
    Present[9] = Present[8] = 1;
    Fraction[8] = 1.0;
    // Marker values. With no molar volume in any present phase the total amount is zero and
    // nothing can be divided by it, so the stage must leave these untouched and write no
    // composition.
    Molar_Volume[0] = 5.0;
    Density[0] = 0.5;
    Stage("40");
    EXPECT_EQ(Molar_Volume[0], 5.0);
    EXPECT_EQ(Density[0], 0.5);
    EXPECT_EQ(H2O.Molefraction[0], 0.0);
}

}  // namespace
