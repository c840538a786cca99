// Liquid-vapour pressure of chloride solutions: water's vapour pressure
// times the ion-interaction model's water activity.
//
// References:
// - Robinson & Stokes (1959), Electrolyte Solutions, 2nd ed., Appendix 8.10:
//   osmotic coefficients at 25 C of NaCl and KCl.
// - Greenspan (1977), J. Res. Natl. Bur. Stand. 81A, 89-96: relative humidity
//   over saturated NaCl at 25 C, 75.29 %; saturated NaCl at 25 C holds
//   6.146 mol/kg.
// - Water's vapour pressure: IAPWS-95 (python3-iapws 1.5.2), 3.169929 kPa at
//   25 C.
// - Above 25 C: an independent calculation (python3-iapws 1.5.2 for the
//   saturated water and its density, with the published forms of the
//   dielectric constant of Bradley & Pitzer (1979) and of the Pitzer NaCl
//   parameters beta0, beta1 and C of the combination set), written apart
//   from this code.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "globals/numdef.h"
#include "thermo/brinevap.h"
#include "thermo/saturation.h"

namespace {

const double kIapwsPsat25 = 3.169929e-3;  // MPa

// mol/kg of a mass% of NaCl, with water alone.
double Molality_NaCl(double w) { return 1000.0 * w / ((100.0 - w) * NaCl.Mole_Weight); }

double Brine_NaCl(double TK, double m) {
    const double ms[4] = {m, 0.0, 0.0, 0.0};
    return Brine_Psat(TK, ms);
}

// The osmotic coefficient behind a pressure: ln(P / Psat) = -phi M nu m / 1000.
double Phi_From(double P, double TK, double m, double nu) {
    return -std::log(P / H2O_Psat(TK)) * 1000.0 / (H2O.Mole_Weight * nu * m);
}

}  // namespace

TEST(BrinePsat, WithoutSaltItIsWatersCurve) {
    const double none[4] = {0.0, 0.0, 0.0, 0.0};
    for (double TK : {273.16, 298.15, 373.15, 473.15, 573.15, 647.096})
        EXPECT_EQ(Brine_Psat(TK, none), H2O_Psat(TK)) << TK;
    EXPECT_NEAR(Brine_Psat(373.15, none), 0.101418, 1e-6);
    EXPECT_EQ(Brine_Psat(647.096, none), 22.064);
}

TEST(BrinePsat, OsmoticCoefficientsOfNaClAndKClAt25C) {
    // Robinson & Stokes (1959): phi of NaCl and KCl at 25 C.
    struct Case { int salt; double m, phi; };
    const Case cases[] = {
        {0, 0.1, 0.9324}, {0, 0.5, 0.9209}, {0, 1.0, 0.9355}, {0, 2.0, 0.9833},
        {0, 3.0, 1.0453}, {0, 4.0, 1.1158}, {0, 5.0, 1.1916}, {0, 6.0, 1.2706},
        {1, 1.0, 0.8990},
    };
    for (const Case& c : cases) {
        double ms[4] = {0.0, 0.0, 0.0, 0.0};
        ms[c.salt] = c.m;
        const double P = Brine_Psat(298.15, ms);
        EXPECT_NEAR(Phi_From(P, 298.15, c.m, 2.0), c.phi, 0.005 * c.phi) << c.salt << " " << c.m;
        // The pressure itself against IAPWS-95 water and the published activity.
        const double aw = std::exp(-c.phi * H2O.Mole_Weight * 2.0 * c.m / 1000.0);
        EXPECT_NEAR(P, kIapwsPsat25 * aw, 0.03 * kIapwsPsat25 * aw) << c.salt << " " << c.m;
    }
}

TEST(BrinePsat, SaturatedNaClAt25CAgainstItsHumidityFixedPoint) {
    const double want = 0.7529 * kIapwsPsat25;  // Greenspan (1977)
    EXPECT_NEAR(Brine_NaCl(298.15, 6.146), want, 0.03 * want);
}

TEST(BrinePsat, BelowWaterFallingWithSalinityUpTo300C) {
    // Independent values (MPa) for 5, 10 and 20 mass% NaCl.
    const double t[] = {100.0, 150.0, 250.0, 300.0};
    const double w[] = {5.0, 10.0, 20.0};
    const double want[3][4] = {
        {0.09840933, 0.4624341, 3.874127, 8.392191},
        {0.09483685, 0.4463551, 3.761727, 8.187887},
        {0.08537512, 0.4046061, 3.481402, 7.682355},
    };
    for (int j = 0; j < 4; ++j) {
        const double TK = t[j] + 273.15;
        double last = H2O_Psat(TK);
        for (int i = 0; i < 3; ++i) {
            const double P = Brine_NaCl(TK, Molality_NaCl(w[i]));
            EXPECT_LT(P, last) << w[i] << " mass% at " << t[j];
            EXPECT_NEAR(P, want[i][j], 1e-3 * want[i][j]) << w[i] << " mass% at " << t[j];
            last = P;
        }
    }
}

TEST(BrinePsat, TheEndsOfWatersCurveAndNothingOutside) {
    const double m = Molality_NaCl(10.0);
    // Typed in degC, both ends land a rounding off the constants.
    EXPECT_GT(Brine_NaCl(0.01 + 273.15, m), 0.0);
    EXPECT_GT(Brine_NaCl(373.946 + 273.15, m), 0.0);
    EXPECT_LT(Brine_NaCl(647.096, m), 22.064);
    for (double TK : {0.0, 252.15, 273.15, 273.159, 647.1, 700.0, 1073.15, -1.0,
                      std::numeric_limits<double>::quiet_NaN(),
                      std::numeric_limits<double>::infinity()})
        EXPECT_EQ(Brine_NaCl(TK, m), 0.0) << TK;
}

TEST(BrinePsat, MolalitiesThatAreNoSolutionGiveNoPressure) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double bad[][4] = {{-0.1, 0, 0, 0}, {1, -1e-9, 0, 0}, {nan, 0, 0, 0},
                             {0, 0, inf, 0}, {0, 0, 0, nan}};
    for (const auto& ms : bad) EXPECT_EQ(Brine_Psat(473.15, ms), 0.0);
}

// Where the combination set's osmotic coefficient is not positive the model
// would put the brine above water's curve: no pressure. Independent
// coefficients (as above): 1 mol/kg CaCl2 -0.158 at 350 C, 1 mol/kg MgCl2
// -0.095 at 355 C, 1 mol/kg KCl -0.112 at 370 C, 65 mass% NaCl -0.730 at 150 C;
// just short of that 1 mol/kg CaCl2 at 330 C, phi 0.1323, P = 0.992877 Psat.
TEST(BrinePsat, NoPressureWhereTheOsmoticCoefficientIsNotPositive) {
    struct Case { int salt; double m, t; };
    const Case none[] = {{2, 1.0, 350.0}, {3, 1.0, 355.0}, {1, 1.0, 370.0},
                         {0, Molality_NaCl(65.0), 150.0}};
    for (const Case& c : none) {
        double ms[4] = {0.0, 0.0, 0.0, 0.0};
        ms[c.salt] = c.m;
        EXPECT_EQ(Brine_Psat(c.t + 273.15, ms), 0.0) << c.salt << " at " << c.t;
    }
    const double ca[4] = {0.0, 0.0, 1.0, 0.0};
    const double TK = 330.0 + 273.15;
    EXPECT_NEAR(Brine_Psat(TK, ca) / H2O_Psat(TK), 0.992877, 2e-4);
}

TEST(BrinePsat, DivalentChloridesCountThreeIons) {
    // 0.5 mol/kg MgCl2 at 100 C, independent value with the combination
    // set's MgCl2 parameters.
    const double mg[4] = {0.0, 0.0, 0.0, 0.5};
    EXPECT_NEAR(Brine_Psat(373.15, mg), 0.09903210, 1e-3 * 0.09903210);
    // At equal molality CaCl2 and MgCl2 lower the pressure more than NaCl.
    for (int salt : {2, 3}) {
        double ms[4] = {0.0, 0.0, 0.0, 0.0};
        ms[salt] = 1.0;
        const double P = Brine_Psat(373.15, ms);
        EXPECT_GT(P, 0.0);
        EXPECT_LT(P, Brine_NaCl(373.15, 1.0)) << salt;
    }
}

// The line that calls Ph the model's approximation names the true reason:
// outside water's curve the range served, inside it the brine (1 mol/kg
// CaCl2 at 350 C, where the set's osmotic coefficient is negative).
TEST(BrinePsat, ReasonForNoPressureNamesRangeOrBrine) {
    const std::string range =
        "(the brine's liquid-vapour pressure is computed from 0.01 to 373.946 \xB0" "C)";
    const std::string brine =
        "(the ion-interaction model gives no water activity for this brine there)";
    const double cacl2[4] = {0.0, 0.0, 1.0, 0.0};
    ASSERT_EQ(Brine_Psat(623.15, cacl2), 0.0);
    EXPECT_EQ(Brine_Psat_Reason(623.15), brine);
    struct Case { double TK; const std::string* text; };
    for (const Case& c : {Case{273.15, &range}, Case{273.16, &brine}, Case{647.096, &brine},
                          Case{673.15, &range}, Case{1273.15, &range}})
        EXPECT_EQ(Brine_Psat_Reason(c.TK), *c.text) << c.TK;
}
