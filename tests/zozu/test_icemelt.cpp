// Ice-melting salinity of the ion-interaction model and the volume integrals
// of water and ice.
#include "zozu/icemelt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>

#include "eos/haar84.h"
#include "eos/hare.h"
#include "globals/numdef.h"
#include "zozu/dispatch.h"
#include "zozu/zozu.h"

namespace {

const std::string underscores(75, '_');

// Runs the solver with the console captured.
std::string Solve(int ref, int mode, double* ygas, double* ratio, double TK,
                  double PMPa) {
    std::ostringstream out;
    std::streambuf* old = std::cout.rdbuf(out.rdbuf());
    Ice_Melting_Molality(ref, mode, ygas, ratio, TK, PMPa);
    std::cout.rdbuf(old);
    return out.str();
}

// Liquid volume of the Haar et al. equation; its search is local and misses
// from some start volumes, so a few are tried.
double Liquid(double TK, double p) {
    for (double first : {18.0, 17.5, 18.5, 17.0}) {
        const double V = Volume_Haar84(first, TK, p);
        if (V > 0.0) return V;
    }
    ADD_FAILURE() << "no liquid volume at " << TK << " K, " << p << " MPa";
    return 0.0;
}

// Simpson's rule over the liquid volume, independent of the Gauss rule.
double Simpson_Water(double TK, double P0, double P1, int n) {
    const double h = (P1 - P0) / n;
    double s = Liquid(TK, P0) + Liquid(TK, P1);
    for (int i = 1; i < n; ++i) s += (i % 2 ? 4.0 : 2.0) * Liquid(TK, P0 + i * h);
    return s * h / 3.0;
}

TEST(VdPIce, ClosedFormOfConstantCompressibility) {
    // V0 (1 - exp(-k dP)) / k with the thermal-expansion polynomial of V0.
    struct Case { double TK, P, P0, expected; };
    const Case cases[] = {
        {263.15, 50.0, 0.1, 976.6640552367456},
        {273.15, 200.0, 0.1, 3889.4700087415213},
        {253.15, 0.0005, 0.1, -1.9493901498458266},  // below P0: negative
        {263.15, 7.0, 7.0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(VdP_ice(c.TK, c.P, c.P0), c.expected, 1e-9 * (1 + std::fabs(c.expected)))
            << c.TK << " " << c.P;
}

TEST(VdPWaterAndIce, ZeroOutsideTheirRange) {
    struct Case { double TK, P, P0; };
    const Case cases[] = {{0.0, 10.0, 0.1}, {-5.0, 10.0, 0.1}, {273.15, 0.0, 0.1},
                          {273.15, 10.0, 0.0}, {273.15, -1.0, 0.1}, {298.15, 5.0, 5.0}};
    for (const Case& c : cases) {
        EXPECT_EQ(VdP_water(c.TK, c.P, c.P0), 0.0) << c.TK << " " << c.P << " " << c.P0;
        EXPECT_EQ(VdP_ice(c.TK, c.P, c.P0), 0.0) << c.TK << " " << c.P << " " << c.P0;
    }
}

TEST(VdPWater, GaussRuleMatchesAFineSimpsonIntegral) {
    const double expected = Simpson_Water(298.15, 0.1, 100.0, 400);
    EXPECT_NEAR(VdP_water(298.15, 100.0, 0.1), expected, 1e-6 * expected);
    // Reversed limits change the sign.
    EXPECT_NEAR(VdP_water(298.15, 0.1, 100.0), -expected, 1e-6 * expected);
}

TEST(VdPWater, LowPressureIntegralIsTheVolumeOfLiquidWater) {
    // 25 C: 997.05 kg/m3, so 18.0685 cm3/mol; over 0.9 MPa the integral is
    // V dp to within the compressibility (4.5e-4 per MPa).
    EXPECT_NEAR(VdP_water(298.15, 1.0, 0.1), 18.0685 * 0.9, 0.005);
}

TEST(VdPWater, SupercooledWaterTakesThePressureEffectAt273K) {
    // V(T, p) = Hare(T) + V84(273.15, p) - Hare(273.15): the shift is constant
    // in p, so it integrates to (Hare(T) - Hare(273.15)) (P - P0).
    for (double TK : {263.15, 250.0}) {
        const double shift = Volume_Hare(TK) - Volume_Hare(273.15);
        EXPECT_NEAR(VdP_water(TK, 50.0, 0.1),
                    VdP_water(273.15, 50.0, 0.1) + shift * (50.0 - 0.1), 1e-7)
            << TK;
    }
}

TEST(IceMeltingMolality, NoPressureOrTemperatureLeavesEverythingAsItWas) {
    double ygas[10] = {0};
    double ratio[5] = {1, 0, 0, 0, 0};
    struct Case { int mode; double TK, P; };
    const Case cases[] = {{1, 268.15, 0.0}, {1, 0.0, 0.0004}, {1, 268.15, -1.0},
                          {10, 268.15, 0.0004}, {-1, 268.15, 0.0004}};
    for (const Case& c : cases) {
        NaCl.Molality = 2.5;
        NaCl.Weight = 12.75;
        zozu::xsalt[0] = 0.04;
        EXPECT_EQ(Solve(0, c.mode, ygas, ratio, c.TK, c.P), "");
        EXPECT_EQ(NaCl.Molality, 2.5);
        EXPECT_EQ(NaCl.Weight, 12.75);
        EXPECT_EQ(zozu::xsalt[0], 0.04);
    }
}

TEST(IceMeltingMolality, NoSaltRepeatsTheResidualAndFails) {
    // Without salt every evaluation sees pure water: the second residual
    // equals the first and the search gives up. The residual is
    // G_liq - G_ice at 268.15 K and 0.1 MPa (Simpson integration of the heat
    // capacities), and x the first secant step from (1, 1) to (1.01, f).
    double ygas[10] = {0};
    double ratio[5] = {0, 0, 0, 0, 0};
    iNa.Molefraction[9] = 0.3;
    NaCl.Weight = 5.0;
    const std::string out = Solve(0, 1, ygas, ratio, 268.15, 0.1);
    EXPECT_EQ(out, "\n" + underscores +
                       "\nOsmotic coefficients\n"
                       "\nNo convergence for molality calculation of aqueous solution!"
                       "\n\nLast parameters:"
                       "\n\n\tx = 0.999908"
                       "\n\tf(x) = 109.398");
    for (Salt* s : {&NaCl, &KCl, &CaCl2, &MgCl2, &FeCl2}) {
        EXPECT_EQ(s->Molality, 0.0);
        EXPECT_EQ(s->Weight, 0.0);
    }
    for (Ion* i : {&iNa, &iK, &iCa, &iMg, &iFe, &iCl}) EXPECT_EQ(i->Molefraction[9], 0.0);
    EXPECT_EQ(H2O.Molefraction[9], 1.0);
    EXPECT_EQ(H2O.Activity[9], 1.0);
    EXPECT_EQ(zozu::xgas[0], 1.0);
}

TEST(IceMeltingMolality, LiquidHeatCapacitySwitchesAbove293K) {
    // At 293.15 K the supercooled set applies, just above it the other; the
    // two residuals (Simpson integration) differ in the sixth digit.
    double ygas[10] = {0};
    double ratio[5] = {0, 0, 0, 0, 0};
    struct Case { double TK; const char* tail; };
    const Case cases[] = {{293.15, "\n\n\tx = 1.00002\n\tf(x) = -466.301"},
                          {293.16, "\n\n\tx = 1.00002\n\tf(x) = -466.546"}};
    for (const Case& c : cases) {
        const std::string out = Solve(0, 1, ygas, ratio, c.TK, 0.1);
        const std::string tail = c.tail;
        ASSERT_GE(out.size(), tail.size());
        EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << c.TK;
    }
}

// The number that follows `label` in the solver's text.
double After(const std::string& out, const std::string& label) {
    const std::size_t p = out.find(label);
    if (p == std::string::npos) return -1e300;
    return std::stod(out.substr(p + label.size()));
}

TEST(IceMeltingMolality, SecantStepsStayWithinZeroAndSeven) {
    double ygas[10] = {0};
    double ratio[5] = {1, 0, 0, 0, 0};
    // At -50 C water in the solution must have an activity near
    // exp(-(6010 / R) (1 / 223.15 - 1 / 273.15)) = 0.55, beyond any NaCl
    // molality up to 7: every step above 7 becomes the mid-point towards 7,
    // so the search creeps up to 7 and stops once (7 - m) / (2 m) < 1e-8.
    std::string out = Solve(0, 1, ygas, ratio, 223.15, 0.1);
    EXPECT_NE(out.find("Succesfull calculation"), std::string::npos);
    EXPECT_LT(NaCl.Molality, 7.0);  // mid-points never reach 7 itself
    EXPECT_GT(NaCl.Molality, 7.0 - 2e-8 * 7.0);

    // Ice melting above 0 C has no positive molality: every step at or below
    // 0 becomes half the last value, the search runs out of steps and the
    // last value shown is still positive.
    out = Solve(0, 1, ygas, ratio, 275.15, 0.1);
    EXPECT_NE(out.find("\nNo convergence for molality calculation of aqueous solution!"),
              std::string::npos);
    const double x = After(out, "\n\n\tx = ");
    EXPECT_GT(x, 0.0);
    EXPECT_LT(x, 1e-6);
    EXPECT_EQ(NaCl.Molality, 0.0);
    EXPECT_EQ(NaCl.Weight, 0.0);
}

TEST(IceMeltingMolality, GasPartitionWithoutResultKeepsTheBrine) {
    // At 1e5 MPa no CO2 dissolves: the partition leaves the liquid as the
    // brine of the molality being evaluated (not pure water), so the search
    // takes the same steps as without any gas and ends the same way.
    double none[10] = {0};
    double co2[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    double ratio[5] = {1, 0, 0, 0, 0};
    const std::string plain = Solve(0, 1, none, ratio, 263.15, 1e5);
    const std::string out = Solve(0, 1, co2, ratio, 263.15, 1e5);
    EXPECT_EQ(CO2.Molefraction[9], 0.0);
    EXPECT_EQ(out, plain);
}

TEST(IceMeltingMolality, SodiumChlorideWithoutGases) {
    // -5 C: measured freezing points put 1.45-1.47 mol/kg NaCl there.
    double ygas[10] = {0};
    double ratio[5] = {1, 0, 0, 0, 0};
    const double TK = 268.15;
    const double P = Saturation_Pressures(66, TK);
    ASSERT_GT(P, 0.0);
    const std::string out = Solve(0, 1, ygas, ratio, TK, P);

    const double m = NaCl.Molality;
    EXPECT_NEAR(m, 1.46, 0.03);
    EXPECT_EQ(KCl.Molality, 0.0);
    const double x = m / (1000.0 / H2O.Mole_Weight + m);
    EXPECT_NEAR(zozu::xsalt[0], x, 1e-15);
    EXPECT_NEAR(zozu::xgas[0], 1.0 - x, 1e-15);
    // Dissociated: (1 - x) / (1 + x) water, x / (1 + x) of each ion, so that
    // each ion over water is m M(H2O) / 1000.
    EXPECT_NEAR(iNa.Molefraction[9], x / (1.0 + x), 1e-15);
    EXPECT_NEAR(iCl.Molefraction[9], x / (1.0 + x), 1e-15);
    EXPECT_NEAR(H2O.Molefraction[9], (1.0 - x) / (1.0 + x), 1e-15);
    EXPECT_NEAR(iNa.Molefraction[9] / H2O.Molefraction[9], m * H2O.Mole_Weight / 1000.0,
                1e-14);
    EXPECT_EQ(H2O.Molefraction[1], 1.0);  // the gas slot: water alone
    // The mass% is that of the molality found.
    EXPECT_NEAR(NaCl.Weight, 100.0 * m * NaCl.Mole_Weight / (m * NaCl.Mole_Weight + 1000.0),
                1e-12);
    EXPECT_EQ(KCl.Weight, 0.0);
    // Activity of water at ice melting: ln a = -(G_liq - G_ice) / RT.
    EXPECT_NEAR(std::log(H2O.Activity[9]), -109.398 / (8.31451 * TK), 2e-4);

    std::ostringstream mass;
    mass << NaCl.Weight;
    EXPECT_EQ(out, "\n" + underscores +
                       "\nOsmotic coefficients\n"
                       "\nSuccesfull calculation of salinity of aqueous solution\n"
                       "\n\tMass% NaCl = " + mass.str());
}

// Bodnar (1993), the fit of measured freezing points of H2O-NaCl: 0.6000,
// 1.4606, 2.7709 and 4.9324 mol/kg at -2, -5, -10 and -20 C. The default set
// lies within 2 % of them, with or without N2 over the solution (almost
// nothing dissolves at the sublimation pressure of ice), and the mass% is
// that of the molality.
TEST(IceMeltingMolality, SodiumChlorideAgainstBodnar1993) {
    struct Case { double t, bodnar; };
    const Case cases[] = {{-2, 0.6000}, {-5, 1.4606}, {-10, 2.7709}, {-20, 4.9324}};
    for (const Case& c : cases) {
        const double TK = 273.15 + c.t;
        const double P = Saturation_Pressures(66, TK);
        double none[10] = {0};
        double n2[10] = {0, 0, 0, 1.0};
        double ratio[5] = {1, 0, 0, 0, 0};
        double m[2];
        int k = 0;
        for (double* ygas : {none, n2}) {
            const std::string out = Solve(0, 1, ygas, ratio, TK, P);
            ASSERT_NE(out.find("Succesfull calculation"), std::string::npos) << c.t;
            m[k++] = NaCl.Molality;
            EXPECT_NEAR(NaCl.Molality, c.bodnar, 0.02 * c.bodnar) << c.t;
            const double w = 100.0 * NaCl.Molality * NaCl.Mole_Weight /
                             (NaCl.Molality * NaCl.Mole_Weight + 1000.0);
            EXPECT_NEAR(NaCl.Weight, w, 1e-9) << c.t;
        }
        EXPECT_GT(N2.Molefraction[9], 0.0) << c.t;
        EXPECT_NEAR(m[1], m[0], 0.002 * m[0]) << c.t;
    }
}

TEST(IceMeltingMolality, DissolvedCarbonDioxideWithCalciumAndMagnesium) {
    double ygas[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    double ratio[5] = {0, 0, 0.5, 0.5, 0};
    const double TK = 253.15;
    const std::string out = Solve(0, 2, ygas, ratio, TK, 2.0);
    ASSERT_NE(out.find("Succesfull calculation"), std::string::npos) << out;

    EXPECT_GT(CO2.Molefraction[9], 0.0);
    EXPECT_EQ(CaCl2.Molality, MgCl2.Molality);
    EXPECT_GT(CaCl2.Molality, 0.0);
    const double W = 1.0 - iCl.Molefraction[9] - CO2.Molefraction[9] -
                     CH4.Molefraction[9] - N2.Molefraction[9] - C2H6.Molefraction[9];
    EXPECT_DOUBLE_EQ(zozu::xsalt[2], iCa.Molefraction[9] / W);
    EXPECT_DOUBLE_EQ(zozu::xsalt[3], iMg.Molefraction[9] / W);
    EXPECT_DOUBLE_EQ(zozu::xgas[0], H2O.Molefraction[9] / W);
    EXPECT_NEAR(zozu::xgas[0] + zozu::xsalt[2] + zozu::xsalt[3], 1.0, 1e-14);
    EXPECT_EQ(zozu::xsalt[0], 0.0);
    const double xw = H2O.Molefraction[9];
    const double xc = iCa.Molefraction[9];
    EXPECT_DOUBLE_EQ(CaCl2.Weight,
                     100.0 * xc * CaCl2.Mole_Weight / (xc * CaCl2.Mole_Weight + xw * H2O.Mole_Weight));
    EXPECT_NE(out.find("\n\tMass% CaCl2 = "), std::string::npos);
    EXPECT_NE(out.find("\n\tMass% MgCl2 = "), std::string::npos);
    EXPECT_EQ(out.find("NaCl"), std::string::npos);
    // The gas phase of slot 2 now holds water vapour with the CO2.
    EXPECT_GT(CO2.Molefraction[2], 0.9);
}

}  // namespace
