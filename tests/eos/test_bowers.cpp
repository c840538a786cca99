/*
 * Tests a Redlich-Kwong type equation, P = R T / (V - b) - a / (sqrt(T) V (V + b)), for ten gases
 * with NaCl dissolved in the H2O. The pressure is the base: its attractions are compared with
 * series written out here, volumes are put back into it, and fugacity coefficients are compared
 * with integrals of it. Fugacity_Bowers leaves its results in the global gas records under the
 * phase index it was given, so a test reads them there after the call. The like-pair test ties
 * a_from_pressure to the written series, and the mixing tests then build on that helper.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "cubic_checks.h"
#include "eos/bowers.h"
#include "globals/numdef.h"

namespace {

using namespace cubic_checks;

// In MPa cm3/(mol K), so volumes in cm3/mol give pressures in MPa.
const double R = 8.31451;
double no_salt[1] = {0.0};

// Co-volumes in the order of the gas array. The entry for H2O holds without salt only; dissolved
// NaCl lowers it.
const double b[10] = {14.6, 29.7, 29.8, 27.0, 45.1, 30.1, 25.9, 15.34, 22.1, 27.4};
// Attractions that do not depend on temperature. The zeros belong to H2O, CH4 and N2, which have
// none; the CO2 entry serves its cross terms only, because its like-pair value follows a series in
// temperature.
const double Adis[10] = {0, 4660950, 0, 0, 9870323, 8893960, 8679893, 144371, 1739000, 1719236};

// Fixes the salt amount at zero, so that the shared checks, which pass gas amounts only, can drive
// these functions.
const Model salt_free{
    [](double* x, double T, double V) { return Pressure_Bowers(x, no_salt, T, V); },
    [](int what, double* x, double T, double P) { return Volume_Bowers(what, x, no_salt, T, P); },
    R,
    [](int phase, double* x, double T, double P, double V) {
        Fugacity_Bowers(phase, x, no_salt, T, P, V);
    }};

// Attraction of a salt-free pure gas, read back from its pressure.
double a_from_pressure(int gas, double T, double V = 200.0) {
    // The equation of state solved for a. The default volume of 200 lies well above the largest
    // co-volume, 45.1, so R T / (V - b) stays finite and positive for each gas.
    double x[10] = {0};
    x[gas] = 1.0;
    const double P = Pressure_Bowers(x, no_salt, T, V);
    return (R * T / (V - b[gas]) - P) * std::sqrt(T) * V * (V + b[gas]);
}

// Mass% NaCl of a solvent of w mol H2O and s mol NaCl.
double Wt_of(double w, double s) {
    // For w = 0.9 and s = 0.1, with molar masses near 18.02 and 58.44, this is 5.844 / 22.06,
    // about 26.5 mass%.
    return 100 * s * NaCl.Mole_Weight / (s * NaCl.Mole_Weight + w * H2O.Mole_Weight);
}

TEST(BowersFugacity, PureGasesMatchIntegralOfPressure) {
    struct Case { int gas; double T, V; };
    const Case cases[] = {
        {0, 700.0, 30.0}, {0, 1200.0, 25.0}, {1, 350.0, 60.0}, {2, 300.0, 100.0},
        {3, 700.0, 40.0},   // N2 above 326.85 C: negative attraction
        {2, 1700.0, 40.0},  // CH4 above 1301.85 C
        {4, 400.0, 150.0},  {7, 300.0, 50.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "gas " << c.gas << " T " << c.T << " V " << c.V);
        Check_Pure_Gas(salt_free, c.gas, c.T, c.V);
    }
}

// ln(phi_i) against d(N ln phi)/dn_i of the merged fluid at fixed T, P; for
// H2O the derivative is taken at fixed NaCl, so the salt terms are checked.
TEST(BowersFugacity, MixtureComponentsMatchDerivativeOfMixture) {
    struct Case { double n[11]; double T, P; int what; };  // n[10] is NaCl
    const Case cases[] = {
        {{0.6, 0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 673.15, 50.0, 2},
        {{0.3, 0.2, 0.2, 0.1, 0.05, 0.05, 0.02, 0.03, 0.03, 0.02, 0}, 500.0, 30.0, 2},
        {{0.5, 0.2, 0.1, 0.1, 0, 0, 0, 0, 0, 0, 0.1}, 773.15, 100.0, 2},  // with salt
        {{0.8, 0.1, 0.05, 0, 0.05, 0, 0, 0, 0, 0, 0.05}, 623.15, 40.0, 2},
        {{0.9, 0.05, 0, 0, 0, 0, 0, 0, 0, 0, 0.05}, 500.0, 20.0, 0},     // liquid-like
        {{0.4, 0.3, 0.1, 0.2, 0, 0, 0, 0, 0, 0, 0.02}, 1700.0, 200.0, 2}, // negative A22, A33
    };
    // N ln(phi) of the whole fluid at the case's T and P. The volume is solved again for each set
    // of amounts, since the derivative is wanted at fixed pressure, not at fixed volume. NaCl
    // counts in N.
    for (const Case& c : cases) {
        auto G = [&](const double* amounts) {
            double y[10];
            double s[1] = {amounts[10]};
            double N = s[0];
            for (int k = 0; k < 10; k++) N += (y[k] = amounts[k]);
            const double V = Volume_Bowers(c.what, y, s, c.T, c.P);
            return N * LnPhi_From_Pressure(
                           [&](double v) { return Pressure_Bowers(y, s, c.T, v); }, R, c.T, V);
        };
        double n[11];
        for (int k = 0; k < 11; k++) n[k] = c.n[k];
        double s[1] = {n[10]};
        const double V = Volume_Bowers(c.what, n, s, c.T, c.P);
        ASSERT_GT(V, 0.0);
        // The 9 picks the slot of Coefficient and Fugacity that the checks below read.
        Fugacity_Bowers(9, n, s, c.T, c.P, V);
        // Gases with amount zero are compared too, so their coefficients must hold at infinite
        // dilution.
        for (int i = 0; i < 10; i++) {
            EXPECT_NEAR(std::log(gases[i]->Coefficient[9]), Partial_LnPhi(G, n, 11, i), 2e-7)
                << "gas " << i << " T " << c.T << " salt " << n[10];
        }
        // The H2O fugacity uses the merged H2O + NaCl fraction.
        double sum = 0;
        // In the third case the fraction is (0.5 + 0.1) / 1.0 = 0.6, so at 100 MPa the fugacity is
        // 60 times the coefficient.
        for (int k = 0; k < 11; k++) sum += n[k];
        EXPECT_NEAR(H2O.Fugacity[9], H2O.Coefficient[9] * (n[0] + n[10]) / sum * c.P, 1e-12 * c.P);
    }
}

TEST(BowersVolume, InvertsPressureOnBothRoots) {
    double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    Check_Both_Roots(salt_free, x, 280.0, 4.0);
    // Salt-bearing water, both roots.
    double w[10] = {0.95, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    double s[1] = {0.05};
    // Selector 0 asks for the small, liquid-like root and 2 for the large, vapour-like one.
    const double Wl = Volume_Bowers(0, w, s, 500.0, 1.0);
    const double Wv = Volume_Bowers(2, w, s, 500.0, 1.0);
    // Without this, one root returned for both selectors would still pass the two pressure checks.
    ASSERT_GT(Wv, 2.0 * Wl);
    EXPECT_NEAR(Pressure_Bowers(w, s, 500.0, Wl), 1.0, 1e-9);
    EXPECT_NEAR(Pressure_Bowers(w, s, 500.0, Wv), 1.0, 1e-9);
}

TEST(BowersAttraction, LikePairSeries) {
    // The same temperature twice: the pressure function takes kelvin, the series take degrees
    // Celsius.
    const double T = 573.15, TC = 300.0;
    const double e = std::exp(-0.00982646 * TC);
    const double a10 = 111.3057 + 50.70033 * e, a11 = -8.05658 * e;
    EXPECT_NEAR(a_from_pressure(0, T), 0.101325e6 * a10, 1e-7 * 0.101325e6 * a10);
    const double a_co2 = 0.101325 * (73030000 - 71400 * TC + 21.57 * TC * TC);
    EXPECT_NEAR(a_from_pressure(1, T), a_co2, 1e-7 * a_co2);
    // The tolerances here scale with the constant term, because the difference can be much
    // smaller: for N2 it is 1634250 - 1500000 = 134250.
    EXPECT_NEAR(a_from_pressure(2, T), 3124440 - 2400 * TC, 1e-7 * 3124440);
    EXPECT_NEAR(a_from_pressure(3, T), 1634250 - 5000 * TC, 1e-7 * 1634250);
    for (int i = 4; i < 10; i++) EXPECT_NEAR(a_from_pressure(i, T), Adis[i], 1e-7 * Adis[i]) << i;

    // Salt-bearing water: co-volume 14.6 - 0.04420283 Wt, like-pair
    // attraction 0.101325e6 (a10 + a11 Wt).
    double w[10] = {0.9, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    double s[1] = {0.1};
    const double Wt = Wt_of(0.9, 0.1);
    const double bw = 14.6 - 0.04420283 * Wt;
    // These two calls bracket the co-volume. Just inside it the pressure is 0, while just outside
    // R T / (V - b) exceeds 1e11, so an error in bw of more than a few thousandths would fail one
    // of them.
    EXPECT_EQ(Pressure_Bowers(w, s, T, bw * (1 - 1e-9)), 0.0);
    EXPECT_GT(Pressure_Bowers(w, s, T, bw * (1 + 1e-9)), 1e6);
    const double V = 60.0;
    const double expected = RK_Pressure(0.101325e6 * (a10 + a11 * Wt), bw, T, V);
    EXPECT_NEAR(Pressure_Bowers(w, s, T, V), expected, 1e-9 * std::fabs(expected));
    // Without salt the co-volume is 14.6.
    double pure[10] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // A volume equal to the co-volume already counts as inside.
    EXPECT_EQ(Pressure_Bowers(pure, no_salt, T, 14.6), 0.0);
    EXPECT_GT(Pressure_Bowers(pure, no_salt, T, 14.6 * (1 + 1e-9)), 1e6);
}

TEST(BowersAttraction, TemperatureThresholdsAndCrossTerms) {
    // Each threshold is the zero of a linear series: 1634250 / 5000 = 326.85 C, or 600 K, for N2,
    // and 3124440 / 2400 = 1301.85 C, or 1575 K, for CH4. The temperatures lie 1 K to either side.
    struct Sign { int gas; double T; bool negative; };
    // A_33 negative above 326.85 C, A_22 above 1301.85 C.
    const Sign signs[] = {{3, 599.0, false}, {3, 601.0, true}, {2, 1574.0, false}, {2, 1576.0, true}};
    for (const Sign& c : signs)
        EXPECT_EQ(a_from_pressure(c.gas, c.T) < 0, c.negative) << c.gas << " " << c.T;

    // Cross values: Adis for H2O (salt-free: 0.101325e6 exp(a0)) and CO2, the
    // like-pair value for every other gas; 0 for a negative product.
    auto cross_value = [](int k, double T) {
        if (k == 0) {
            const double TC = T - 273.15;
            return 0.101325e6 * std::exp(4.881243 + 0.001823047 * TC - 1.712269e-05 * TC * TC +
                                         6.479419e-09 * TC * TC * TC);
        }
        if (k == 1) return Adis[1];
        return a_from_pressure(k, T);
    };
    struct Case { int i, j; double T; };
    const Case cases[] = {
        {1, 3, 500.0}, {1, 3, 700.0}, {2, 3, 700.0}, {2, 3, 1700.0},  // both negative: sqrt again
        {1, 2, 1700.0}, {0, 3, 700.0}, {0, 2, 900.0}, {4, 7, 600.0},  {5, 3, 800.0},
    };
    const double V = 150.0;
    for (const Case& c : cases) {
        double x[10] = {0};
        x[c.i] = 0.5;
        x[c.j] = 0.5;
        // CH4 with N2 shows both branches. At 700 K the values are 2100000 and -500000, so the
        // cross term is 0; at 1700 K they are -300000 and -5500000, and the root of their product
        // is about 1.28e6, a positive attraction between two gases whose own values are negative.
        const double product = cross_value(c.i, c.T) * cross_value(c.j, c.T);
        const double aij = product < 0 ? 0.0 : std::sqrt(product);
        // With both fractions at 0.5, each like pair weighs 0.25 and the unlike pair, counted
        // twice, 0.5.
        const double a = 0.25 * a_from_pressure(c.i, c.T) + 0.25 * a_from_pressure(c.j, c.T) + 0.5 * aij;
        const double expected = RK_Pressure(a, 0.5 * (b[c.i] + b[c.j]), c.T, V);
        EXPECT_NEAR(Pressure_Bowers(x, no_salt, c.T, V), expected, 1e-9 * std::fabs(expected))
            << c.i << "-" << c.j << " T " << c.T;
    }
    // The H2O-CO2 pair carries the complexing term.
    const double T = 673.15;
    double x[10] = {0.5, 0.5, 0, 0, 0, 0, 0, 0, 0, 0};
    // Dividing by 0.101325 turns a constant per atm into one per MPa, to match the units of R.
    const double Kt = std::exp(-11.071 + 5953 / T - 2746000 / (T * T) + 464600000 / (T * T * T)) / 0.101325;
    const double a12 = std::sqrt(cross_value(0, T) * Adis[1]) + 0.5 * R * R * T * T * std::sqrt(T) * Kt;
    const double a = 0.25 * a_from_pressure(0, T) + 0.25 * a_from_pressure(1, T) + 0.5 * a12;
    const double expected = RK_Pressure(a, 0.5 * (14.6 + 29.7), T, V);
    EXPECT_NEAR(Pressure_Bowers(x, no_salt, T, V), expected, 1e-9 * std::fabs(expected));
}

TEST(BowersComposition, SaltMergingAndCopies) {
    // Salt without H2O is dropped after taking part in the normalisation.
    double co2[10] = {0, 0.5, 0, 0, 0, 0, 0, 0, 0, 0};
    double s[1] = {0.5};
    const double T = 400.0, V = 200.0;
    // CO2 keeps its fraction 0.5 after the salt is dropped; nothing is rescaled to 1. Hence 0.25
    // of its attraction and half its co-volume, but the full R T.
    const double expected = RK_Pressure(0.25 * a_from_pressure(1, T), 0.5 * 29.7, T, V);
    EXPECT_NEAR(Pressure_Bowers(co2, s, T, V), expected, 1e-9 * expected);
    EXPECT_EQ(s[0], 0.5);
    EXPECT_EQ(co2[1], 0.5);

    // Amounts of any scale: 1.8 H2O + 0.2 NaCl behaves as 0.9 + 0.1.
    double w2[10] = {1.8, 0, 0, 0, 0, 0, 0, 0, 0, 0}, s2[1] = {0.2};
    double w1[10] = {0.9, 0, 0, 0, 0, 0, 0, 0, 0, 0}, s1[1] = {0.1};
    EXPECT_EQ(Pressure_Bowers(w2, s2, 700.0, 50.0), Pressure_Bowers(w1, s1, 700.0, 50.0));
    const double Vw = Volume_Bowers(2, w2, s2, 700.0, 30.0);
    EXPECT_EQ(Vw, Volume_Bowers(2, w1, s1, 700.0, 30.0));
    Fugacity_Bowers(1, w2, s2, 700.0, 30.0, Vw);
    const double phi = H2O.Coefficient[1];
    EXPECT_NEAR(H2O.Fugacity[1], phi * 30.0, 1e-12);  // merged fraction 1
    Fugacity_Bowers(1, w1, s1, 700.0, 30.0, Vw);
    EXPECT_EQ(H2O.Coefficient[1], phi);
    // Normalising and merging must work on copies, leaving the caller's amounts as they were.
    EXPECT_EQ(w2[0], 1.8);
    EXPECT_EQ(s2[0], 0.2);

    double raw[10] = {2, 2, 0, 0, 0, 0, 0, 0, 0, 0};
    double half[10] = {0.5, 0.5, 0, 0, 0, 0, 0, 0, 0, 0};
    Check_Copy_Is_Normalised(salt_free, raw, half, 600.0, 30.0, 150.0);
}

TEST(BowersInvalid, NeutralResults) {
    Check_All_Zero_Composition(salt_free);
    CO2.Tcrit = 1.0;  // the critical-constant table is not used
    double x[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Pressure_Bowers(x, no_salt, 0.0, 100.0), 0.0);
    EXPECT_EQ(Pressure_Bowers(x, no_salt, 300.0, 29.7), 0.0);
    EXPECT_EQ(Volume_Bowers(2, x, no_salt, 0.0, 10.0), 0.0);
    EXPECT_EQ(Volume_Bowers(2, x, no_salt, 300.0, 0.0), 0.0);
    for (double P : {0.0, -2.0}) {
        // Set to 5 so that the 1 read back must have been written by this call and cannot be left
        // over from an earlier one.
        CO2.Coefficient[0] = 5.0;
        Fugacity_Bowers(0, x, no_salt, 300.0, P, 100.0);
        EXPECT_EQ(CO2.Coefficient[0], 1.0);
        EXPECT_EQ(CO2.Fugacity[0], 0.0);
    }
    CO2.Coefficient[0] = 5.0;
    Fugacity_Bowers(0, x, no_salt, 300.0, 5.0, 29.7);
    EXPECT_EQ(CO2.Coefficient[0], 1.0);
    // Still the value set at the start, so none of these calls stored a critical temperature.
    EXPECT_EQ(CO2.Tcrit, 1.0);
}

TEST(BowersFugacity, LargeLnPhiIsWrittenAsOne) {
    Check_Large_LnPhi_Written_As_One(salt_free, 7);  // H2
}

TEST(BowersAttraction, SaltBearingWaterInMixtures) {
    // H2O 0.6, NaCl 0.1 and a gas 0.3: the solvent is 0.7 of the fluid with
    // Wt mass% NaCl; its like-pair value 0.101325e6 (a10 + a11 Wt), its cross
    // value 0.101325e6 exp(a0 + a1 Wt + a2 Wt^2 + a3 Wt^3), its co-volume
    // 14.6 - 0.04420283 Wt.
    const double T = 673.15, TC = 400.0, V = 100.0;
    // About 35.1 mass%, which puts the co-volume bw near 13.05 instead of 14.6.
    const double Wt = Wt_of(0.6, 0.1);
    const double e = std::exp(-0.00982646 * TC);
    const double a0 = 4.881243 + 0.001823047 * TC - 1.712269e-05 * TC * TC + 6.479419e-09 * TC * TC * TC;
    const double a1 = 0.02636494 - 0.000536994 * TC + 2.687074e-06 * TC * TC - 4.321741e-09 * TC * TC * TC;
    const double a2 = 0.006802827 - 9.48023e-05 * TC + 3.770339e-07 * TC * TC - 5.075318e-10 * TC * TC * TC;
    const double a3 = 5.235827e-05 - 3.505272e-08 * TC;
    const double A00 = 0.101325e6 * (111.3057 + 50.70033 * e - 8.05658 * e * Wt);
    const double cross0 = 0.101325e6 * std::exp(a0 + a1 * Wt + a2 * Wt * Wt + a3 * Wt * Wt * Wt);
    const double bw = 14.6 - 0.04420283 * Wt;
    const double Kt = std::exp(-11.071 + 5953 / T - 2746000 / (T * T) + 464600000 / (T * T * T)) / 0.101325;
    const double Acomplex = 0.5 * R * R * T * T * std::sqrt(T) * Kt;
    double s[1] = {0.1};
    for (int gas : {1, 2, 4}) {
        double x[10] = {0.6, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        x[gas] = 0.3;
        const double Agg = a_from_pressure(gas, T);
        const double cross_g = (gas == 1) ? Adis[1] : Agg;
        // No test for a negative product is needed here: at 400 C the CH4 value is still 2164440
        // and the other factors are positive.
        const double A0g = std::sqrt(cross0 * cross_g) + (gas == 1 ? Acomplex : 0.0);
        // The solvent's fraction is 0.6 + 0.1 = 0.7, salt included, which gives the weights 0.49,
        // 0.09 and twice 0.21.
        const double a = 0.49 * A00 + 0.09 * Agg + 2 * 0.21 * A0g;
        const double expected = RK_Pressure(a, 0.7 * bw + 0.3 * b[gas], T, V);
        EXPECT_NEAR(Pressure_Bowers(x, s, T, V), expected, 1e-9 * std::fabs(expected)) << "gas " << gas;
    }
}

// Below about 74.64 K the H2O-CO2 complexing constant overflows. A fluid
// lacking H2O or CO2 has no complexing term at any temperature; with both,
// there is no finite attraction and hence no result.
TEST(BowersLowTemperature, ComplexingOnlyWithBothPartners) {
    const double V = 100.0;
    // The temperatures lie on both sides of the overflow. At 74 K the exponent of the complexing
    // constant is about 714, above the limit near 709.8 for a double; at 74.7 K it is about 691.
    // An infinite constant multiplied by a zero fraction would turn the pressure into NaN, so the
    // pure gases must match the plain equation throughout.
    for (double T : {20.0, 50.0, 74.0, 74.7, 90.0}) {
        const double TC = T - 273.15;
        double n2[10] = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
        const double a_n2 = 1634250 - 5000 * TC;
        EXPECT_NEAR(Pressure_Bowers(n2, no_salt, T, V), RK_Pressure(a_n2, 27.0, T, V),
                    1e-9 * std::fabs(RK_Pressure(a_n2, 27.0, T, V)))
            << T;
        double co2[10] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
        const double a_co2 = 0.101325 * (73030000 - 71400 * TC + 21.57 * TC * TC);
        EXPECT_NEAR(Pressure_Bowers(co2, no_salt, T, V), RK_Pressure(a_co2, 29.7, T, V),
                    1e-9 * std::fabs(RK_Pressure(a_co2, 29.7, T, V)))
            << T;
    }
    Check_No_Complexing_Overflow(salt_free);
}

}  // namespace
