// Salinity and ice-melting temperature by model (stage 7 of zozu).
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>

#include "../support/console_capture.h"
#include "globals/numdef.h"
#include "zozu/zozu.h"

using namespace zozu;

namespace {

const std::string u75(75, '_');
const std::string empirical_head = "\n" + u75 +
                                   "\nPurely empirical equations\n"
                                   "\nSuccesfull calculation of salinity of aqueous solution\n";

// The order matters: a salt's position here is also its index in xsalt and, for the first three,
// in Weight_ratio.
Salt* const salts[5] = {&NaCl, &KCl, &CaCl2, &MgCl2, &FeCl2};

// Sublimation pressure of ice (MPa) below 273.15 K: the polynomial is
// log10 of the pressure in Pa (402 Pa at -5 C).
double Ice_Pressure(double T) {
    return std::pow(10.0, -33.909 + 0.30094 * T - 8.5995e-4 * T * T + 9.1544e-7 * T * T * T) /
           1e6;
}

// Water with salts; the salinity form and model as stage 6 leaves them.
void Prepare(int sys, int code, int form) {
    Reset_State();
    Stage_Start();
    for (Salt* s : salts) s->Molality = s->Weight = 0.0;
    Included[0][0] = 1;
    zozu::system = sys;
    EoSion = code;
    methode2 = form;
    xgas[0] = 1.0;
}

std::string Stage() {
    // The script is empty because the stage asks nothing; it serves to capture what is shown.
    ConsoleScript script("");
    Stage_Salinity();
    return script.Output();
}

TEST(Salinity, PotterFromIceMeltingAtMinusFive) {
    Prepare(1, 45, 1);
    Included[1][0] = 1;
    TmIce = 268.15;
    Weight_ratio[0] = 1.0;
    const std::string out = Stage();
    const double m = NaCl.Molality;
    EXPECT_NEAR(m, 1.459314, 5e-7);
    const double M = NaCl.Mole_Weight;
    // Molality counts moles per 1000 g of water, so the solution weighs 1000 + m * M grams. With m
    // = 1.459314 and M near 58.44 the salt is about 85.3 g of 1085.3 g, or 7.86 mass%.
    EXPECT_DOUBLE_EQ(NaCl.Weight, 100.0 * m * M / (m * M + 1000.0));
    // 1000 g of water is about 55.51 mol, so x is about 1.459 / 56.97 = 0.0256, and the water
    // fraction falls to 0.9744.
    const double x = m / (1000.0 / H2O.Mole_Weight + m);
    EXPECT_DOUBLE_EQ(xsalt[0], x);
    for (int i = 1; i < 5; i++) EXPECT_EQ(xsalt[i], 0.0);
    EXPECT_DOUBLE_EQ(xgas[0], 1.0 - x);
    EXPECT_NEAR(PmIce, Ice_Pressure(268.15), 1e-12);
    EXPECT_NEAR(PmIce, 401.7e-6, 2e-6);  // measured: 401.7 Pa at -5 C
    // A default stream rounds to six significant digits, which is the form the console line is
    // expected to have.
    std::ostringstream w;
    w << NaCl.Weight;
    EXPECT_EQ(out, empirical_head + "\n\tMass% NaCl = " + w.str());
}

TEST(Salinity, FromIceMeltingByModel) {
    // Check values of the salinity models at the given melting temperatures.
    struct Case { int code; double TmK; double ratio[3]; Salt* salt; bool weight; double expected, tol; };
    const Case cases[] = {
        {9, 252.15, {1, 0, 0}, &NaCl, true, 23.046177, 2e-6},   // Bodnar (1993), mass%
        {6, 263.15, {0, 1, 0}, &KCl, false, 3.18284, 5e-6},     // Trevalan et al., KCl
        {27, 266.53177, {1, 0, 0}, &NaCl, true, 10.0, 5e-5},    // Hall et al., NaCl alone
    };
    for (const Case& c : cases) {
        Prepare(1, c.code, 1);
        TmIce = c.TmK;
        for (int i = 0; i < 3; i++) Weight_ratio[i] = c.ratio[i];
        const std::string out = Stage();
        EXPECT_NEAR(c.weight ? c.salt->Weight : c.salt->Molality, c.expected, c.tol) << c.code;
        // Only the salt of the model gets a mass% line.
        EXPECT_EQ(Count(out, "\tMass% "), 1) << c.code;
        EXPECT_EQ(KCl.Weight > 0 ? 1 : 0, c.salt == &KCl ? 1 : 0) << c.code;
        EXPECT_NEAR(PmIce, Ice_Pressure(c.TmK), 1e-12) << c.code;
    }
}

// The ratio alone selects the salt: index 1 gives KCl and index 2 gives CaCl2. The mass% must
// agree with the molality by the usual conversion.
TEST(Salinity, TrevalanKeepsItsMassPercentWithWaterAlone) {
    struct Case { double ratio1, ratio2; Salt* salt; };
    for (const Case& c : {Case{1, 0, &KCl}, Case{0, 1, &CaCl2}}) {
        Prepare(1, 6, 1);
        TmIce = 263.15;
        Weight_ratio[1] = c.ratio1;
        Weight_ratio[2] = c.ratio2;
        Stage();
        const double m = c.salt->Molality, M = c.salt->Mole_Weight;
        EXPECT_GT(m, 0.0);
        EXPECT_DOUBLE_EQ(c.salt->Weight, 100.0 * m * M / (m * M + 1000.0));
        EXPECT_DOUBLE_EQ(xsalt[c.salt == &KCl ? 1 : 2], m / (1000.0 / H2O.Mole_Weight + m));
    }
}

// Code 6 handles a single salt. With a 0.4 to 0.6 mixture the heading is still shown, but
// molalities, salt fractions and the water fraction keep their starting values.
TEST(Salinity, TrevalanWithTwoSaltsComputesNothing) {
    Prepare(1, 6, 1);
    TmIce = 263.15;
    Weight_ratio[0] = 0.4;
    Weight_ratio[1] = 0.6;
    EXPECT_EQ(Stage(), empirical_head);
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(xsalt[i], 0.0);
        EXPECT_EQ(salts[i]->Molality, 0.0);
    }
    EXPECT_EQ(xgas[0], 1.0);
}

TEST(Salinity, HallWithSodiumChlorideOnly) {
    Prepare(1, 27, 1);
    TmIce = 263.15;
    Weight_ratio[0] = 1.0;
    const std::string out = Stage();
    EXPECT_EQ(KCl.Weight, 0.0);
    EXPECT_EQ(KCl.Molality, 0.0);
    EXPECT_GT(NaCl.Weight, 0.0);
    // The two counts together show that the one mass% line belongs to NaCl.
    EXPECT_EQ(Count(out, "\tMass% "), 1);
    EXPECT_EQ(Count(out, "\n\tMass% NaCl = "), 1);
}

// 275.15 K is 2 °C above melting. The negative result is stored without being clamped to zero, but
// no mass% line is shown for it.
TEST(Salinity, MeltingAboveZeroGivesNegativeSalinity) {
    Prepare(1, 45, 1);
    TmIce = 275.15;
    Weight_ratio[0] = 1.0;
    EXPECT_EQ(Stage(), empirical_head);
    EXPECT_LT(NaCl.Molality, 0.0);
    EXPECT_LT(NaCl.Weight, 0.0);
    EXPECT_LT(xsalt[0], 0.0);
}

// The reverse direction: 10 mass% NaCl gives back the 266.53177 K used above for code 27. Code 45
// gets only a molality, codes 27 and 9 only a mass%, which shows the figure they read.
TEST(Salinity, IceMeltingFromTypedSalinity) {
    struct Case { int code; double m[5]; double w[5]; double expected, tol; };
    const Case cases[] = {
        // Potter et al. with the corrected leading coefficient 3.2925.
        {45, {1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 269.771825, 5e-7},
        {27, {0, 0, 0, 0, 0}, {10, 0, 0, 0, 0}, 266.53177, 5e-6},
        {9, {0, 0, 0, 0, 0}, {23.046177, 0, 0, 0, 0}, 252.15, 2e-6},
        // A typed KCl solution names its salt by being the only one.
        {6, {0, 3.18284, 0, 0, 0}, {0, 19.2, 0, 0, 0}, 263.14899, 3e-5},
    };
    for (const Case& c : cases) {
        // The three typed forms must give the same temperature. The state is prepared anew for
        // each, since the stage overwrites TmIce.
        for (int form : {2, 3, 4}) {
            Prepare(1, c.code, form);
            for (int i = 0; i < 5; i++) {
                salts[i]->Molality = c.m[i];
                salts[i]->Weight = c.w[i];
            }
            EXPECT_EQ(Stage(), "") << c.code;
            EXPECT_NEAR(TmIce, c.expected, c.tol) << c.code << " " << form;
            EXPECT_NEAR(PmIce, Ice_Pressure(TmIce), 1e-12) << c.code;
        }
    }
}

TEST(Salinity, TypedSalinityWithoutTheModelsSalt) {
    // Potter et al. without NaCl, and Trevalan et al. with two salts: no
    // ice-melting temperature, so no pressure either.
    struct Case { int code; double mNaCl, mKCl, mCaCl2; };
    // The two code 6 cases differ in whether NaCl is one of the two salts; neither may give a
    // temperature.
    for (const Case& c : {Case{45, 0, 1, 0}, Case{6, 0, 1, 1}, Case{6, 1, 1, 0}}) {
        Prepare(1, c.code, 2);
        NaCl.Molality = c.mNaCl;
        KCl.Molality = c.mKCl;
        CaCl2.Molality = c.mCaCl2;
        EXPECT_EQ(Stage(), "");
        EXPECT_EQ(TmIce, 0.0) << c.code;
        EXPECT_EQ(PmIce, 0.0) << c.code;
    }
}

// The same notice is expected for both systems, and the typed molality must survive the call.
TEST(Salinity, IonInteractionWithTypedSalinityOnlyNotifies) {
    for (int sys : {2, 4}) {
        Prepare(sys, 0, 3);
        NaCl.Weight = 10.0;
        NaCl.Molality = 1.9;
        EXPECT_EQ(Stage(), "\n\n\tTm(ice) calculation in construction!");
        EXPECT_EQ(TmIce, 0.0);
        EXPECT_EQ(PmIce, 0.0);
        EXPECT_EQ(NaCl.Molality, 1.9);
    }
}

TEST(Salinity, IonInteractionFromIceMelting) {
    Prepare(2, 0, 1);
    TmIce = 268.15;
    Mole_ratio[0] = 1.0;
    const std::string out = Stage();
    EXPECT_NEAR(PmIce, Ice_Pressure(268.15), 1e-12);
    // The heading is compared separately from the mass% line, whose figure comes from the solver.
    // The molality is checked below with a tolerance of 0.03, close to the 1.459 of code 45 at
    // this temperature.
    EXPECT_EQ(out.substr(0, out.find("\n\tMass%")),
              "\n" + u75 + "\nOsmotic coefficients\n"
                           "\nSuccesfull calculation of salinity of aqueous solution\n");
    EXPECT_NEAR(NaCl.Molality, 1.46, 0.03);

    // At 273.15 K the saturation dispatcher gives no pressure: the solver is
    // not run and shows nothing.
    Prepare(2, 0, 1);
    TmIce = 273.15;
    Mole_ratio[0] = 1.0;
    EXPECT_EQ(Stage(), "");
    EXPECT_EQ(PmIce, 0.0);
    EXPECT_EQ(NaCl.Molality, 0.0);
}

// Code, form and melting temperature are the ones that give a salinity under system 1, so the
// system number alone must stop the calculation.
TEST(Salinity, OtherSystemsDoNothing) {
    for (int sys : {-1, 0, 3}) {
        Prepare(sys, 45, 1);
        TmIce = 268.15;
        EXPECT_EQ(Stage(), "");
        EXPECT_EQ(PmIce, 0.0);
        EXPECT_EQ(NaCl.Molality, 0.0);
    }
}

}  // namespace
