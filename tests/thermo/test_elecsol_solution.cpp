// Entry points of the ion-interaction model: ionic strength, osmotic
// coefficient and molar volume of Na-K-Ca-Mg-Cl solutions.
#include <gtest/gtest.h>

#include <cmath>

#include "globals/numdef.h"
#include "thermo/elecsol.h"

namespace {

// Positions of the cations in the molality arrays. The first four slots of msalt and the first ion
// index of BMX and CMX follow the same order, so one constant serves all of them.
enum { Na = 0, K = 1, Ca = 2, Mg = 3 };

const double kR = 8.31451;
// Coefficient b in 1 + b sqrt(m), shared by the osmotic and the volume expressions below.
const double kB = 1.2;

// Moles of water in 1 kg, about 55.5; molalities refer to this amount, so it converts between
// volume per mole and volume per kg of water.
double nw() { return 1000.0 / H2O.Mole_Weight; }

TEST(IonicStrength, HalfSumOfChargeSquaredTimesMolality) {
    struct Case {
        double cation[4], cl, expected;
    };
    // The second case is 1 molal CaCl2: (1 * 4 + 2 * 1) / 2 = 3. The third mixes all four cations:
    // (0.5 + 0.2 + 0.4 + 1.2 + 1.5) / 2 = 1.9.
    const Case cases[] = {
        {{1.0, 0.0, 0.0, 0.0}, 1.0, 1.0},
        {{0.0, 0.0, 1.0, 0.0}, 2.0, 3.0},
        {{0.5, 0.2, 0.1, 0.3}, 1.5, 1.9},
    };
    for (const Case& c : cases) {
        double m[4] = {c.cation[0], c.cation[1], c.cation[2], c.cation[3]};
        double a[4] = {c.cl, 0.0, 0.0, 0.0};
        EXPECT_NEAR(Ionic_Strength(m, a), c.expected, 1e-15);
    }
}

TEST(OsmoticCoefficient, PureWaterAndInvalidStatesGiveOne) {
    double none[5] = {0, 0, 0, 0, 0};
    double nacl[5] = {1, 0, 0, 0, 0};
    // Stale values, so that the zeros expected below prove that the call overwrites the globals
    // even without salt.
    iNa.Molality = iCl.Molality = 7.0;
    for (int ref : {0, 5, 57}) EXPECT_EQ(Osmotic_Coefficient(ref, 298.15, 0.1, none), 1.0);
    EXPECT_EQ(iNa.Molality, 0.0);
    EXPECT_EQ(iCl.Molality, 0.0);
    EXPECT_EQ(Osmotic_Coefficient(0, 0.0, 0.1, nacl), 1.0);
    EXPECT_EQ(Osmotic_Coefficient(0, 298.15, 0.0, nacl), 1.0);
    EXPECT_EQ(Osmotic_Coefficient(0, 298.15, -1.0, nacl), 1.0);
    // NaN fails every ordered comparison, so a plain T <= 0 test would let it through.
    EXPECT_EQ(Osmotic_Coefficient(0, NAN, 0.1, nacl), 1.0);
    EXPECT_EQ(iNa.Molality, 1.0);  // written before the state is tested
    EXPECT_EQ(iCl.Molality, 1.0);
}

TEST(OsmoticCoefficient, WritesTheIonMolalities) {
    // Chloride follows from the charges: 1.0 + 0.5 + 2 * 0.2 + 2 * 0.1 = 2.1. Counting the last
    // slot would add far more than the tolerance allows.
    double msalt[5] = {1.0, 0.5, 0.2, 0.1, 9.0};
    iFe.Molality = 3.0;
    Osmotic_Coefficient(0, 298.15, 0.1, msalt);
    EXPECT_EQ(iNa.Molality, 1.0);
    EXPECT_EQ(iK.Molality, 0.5);
    EXPECT_EQ(iCa.Molality, 0.2);
    EXPECT_EQ(iMg.Molality, 0.1);
    EXPECT_NEAR(iCl.Molality, 2.1, 1e-15);
    EXPECT_EQ(iFe.Molality, 3.0);  // FeCl2 is not read
    msalt[1] = 0.0;
    // The volume function must refresh the same globals. Without KCl the potassium left by the
    // previous call has to disappear and chloride falls to 1.0 + 0.4 + 0.2 = 1.6.
    Volume_Electrolyte_Solution(38, 298.15, 0.1, msalt);
    EXPECT_EQ(iK.Molality, 0.0);
    EXPECT_NEAR(iCl.Molality, 1.6, 1e-15);
}

TEST(OsmoticCoefficient, HarvieAt25C) {
    double nacl[5] = {1, 0, 0, 0, 0};
    double kcl[5] = {0, 1, 0, 0, 0};
    EXPECT_NEAR(Osmotic_Coefficient(29, 298.15, 0.1, nacl), 0.9359, 5e-5);
    EXPECT_NEAR(Osmotic_Coefficient(29, 298.15, 0.1, kcl), 0.8983, 5e-5);
}

TEST(OsmoticCoefficient, NaClAloneIsThePitzerEquation) {
    for (int ref : {0, 5, 29, 41, 57}) {
        for (double m : {0.5, 3.0}) {
            SCOPED_TRACE(::testing::Message() << ref << " " << m);
            double msalt[5] = {m, 0, 0, 0, 0};
            const double T = 323.15, P = 5.0;
            const double osm = Osmotic_Coefficient(ref, T, P, msalt);
            const double A = Electrostatic_Term(ref, T, P);
            // For a 1:1 salt the ionic strength equals m and the charge and stoichiometric factors
            // are 1. BMX and CMX take no state argument, so they are read after the call, while
            // they hold the values for this ref, T, P and m.
            const double expected = 1.0 - A * std::sqrt(m) / (1.0 + kB * std::sqrt(m)) +
                                    m * BMX[phi][Na][0] + m * m * CMX[phi][Na][0];
            EXPECT_NEAR(osm, expected, 1e-13);
        }
    }
}

TEST(OsmoticCoefficient, ArcherNaClAt573K) {
    // Archer (1992) tabulates 0.7125 (3 mol/kg) and 0.7444 (6 mol/kg) near the
    // saturation pressure.
    double m3[5] = {3, 0, 0, 0, 0};
    double m6[5] = {6, 0, 0, 0, 0};
    EXPECT_NEAR(Osmotic_Coefficient(5, 573.0, 8.6, m3), 0.7125, 0.005);
    EXPECT_NEAR(Osmotic_Coefficient(5, 573.0, 8.6, m6), 0.7444, 0.005);
    // The (650 - T)^3 terms keep it physical close to 650 K.
    EXPECT_GT(Osmotic_Coefficient(5, 623.15, 16.6, m6), 0.0);
}

// ---------------------------------------------------------------------------

TEST(SolutionVolume, NoSaltIsPureWater) {
    double none[5] = {0, 0, 0, 0, 0};
    for (int ref : {0, 5, 32, 38, 46}) {
        SCOPED_TRACE(ref);
        // Water reference equation at 25 C, 0.1 MPa: 18.068377 cm3/mol.
        EXPECT_NEAR(Volume_Electrolyte_Solution(ref, 298.15, 0.1, none), 18.068377, 5e-7);
        // Exact equality needs the same expression on both sides: g/mol over kg/m3, times 1000,
        // gives cm3/mol.
        EXPECT_EQ(Volume_Electrolyte_Solution(ref, 253.15, 0.1, none),
                  1000.0 * H2O.Mole_Weight / Density_pureH2O(253.15, 0.1));
    }
}

TEST(SolutionVolume, NoWaterDensityGivesZero) {
    // Salt is present in every state below, so a result made of the ion volumes alone would not be
    // zero.
    double nacl[5] = {1, 0, 0, 0, 0};
    EXPECT_EQ(Volume_Electrolyte_Solution(38, 298.15, 0.0, nacl), 0.0);
    EXPECT_EQ(Volume_Electrolyte_Solution(38, 0.0, 0.1, nacl), 0.0);
    EXPECT_EQ(Volume_Electrolyte_Solution(38, 190.0, 0.1, nacl), 0.0);
    // Supercooled at zero pressure: only a (negative) density difference.
    EXPECT_EQ(Volume_Electrolyte_Solution(38, 253.15, 0.0, nacl), 0.0);
}

TEST(SolutionVolume, NaClAloneIsThePitzerApparentVolume) {
    const double T = 298.15, P = 0.1;
    double none[5] = {0, 0, 0, 0, 0};
    for (int ref : {0, 38, 41}) {
        for (double m : {1.0, 3.0}) {
            SCOPED_TRACE(::testing::Message() << ref << " " << m);
            double msalt[5] = {m, 0, 0, 0, 0};
            const double VH2O = Volume_Electrolyte_Solution(ref, T, P, none);
            const double V = Volume_Electrolyte_Solution(ref, T, P, msalt);
            // The factor is -4 R, giving the volume slope A_V = -4 R T dA_phi/dP. With P in MPa
            // and R in J/(mol K) the result is in cm3 units, since 1 J = 1 MPa cm3.
            const double Av = -33.25804 * T * dAphi_dP(ref, T, P);
            // Volume of the solution holding 1 kg of water: the water, the ion volumes of Na and
            // Cl, the Debye-Hueckel part and the virial part.
            const double expected =
                nw() * VH2O + m * (-1.2 + 17.82) + m * Av / kB * std::log(1.0 + kB * std::sqrt(m)) +
                2.0 * kR * T * (m * m * BMX[vol][Na][0] + m * m * m * CMX[vol][Na][0]);
            // V is per mole of particles, with the salt counted as separate ions. Multiplying by
            // nw() + 2m turns it back into the volume per kg of water.
            EXPECT_NEAR((nw() + 2.0 * m) * V, expected, 1e-12 * expected);
        }
    }
}

// Archer (1992): volume of 6 mol NaCl in 1 kg of water, cm3.
double Archer_Reference_Volume(double T, double P) {
    // v comes out in dm3 per mole of NaCl, about 0.1885 at 298.15 K and 0.1 MPa. Times 6 mol and
    // 1000 cm3/dm3 this gives about 1131 cm3.
    const double v = 0.173695617448715 + 0.966200843424027 * T / 30000.0 +
                     5.65834170020827e-07 * std::pow(10.0 + P, 1.5) * T / 300.0 +
                     0.00529304128387387 * T * T * T / 27000000.0 -
                     0.0114549171718081 * P / 100.0 + 0.0139613287266584 * P * T / 30000.0 -
                     0.00804750349624935 * P * T * T / 9000000.0 +
                     0.000189614646216723 * P * P * T / 3000000.0;
    return 6000.0 * v;
}

TEST(SolutionVolume, ArcherReferenceSolutionIsReproduced) {
    double m6[5] = {6, 0, 0, 0, 0};
    const double states[][2] = {{298.15, 0.1}, {373.15, 10.0}, {573.0, 8.6}};
    for (const auto& s : states) {
        SCOPED_TRACE(s[0]);
        const double V = Volume_Electrolyte_Solution(5, s[0], s[1], m6);
        const double expected = Archer_Reference_Volume(s[0], s[1]) / (nw() + 12.0);
        EXPECT_NEAR(V, expected, 1e-11 * expected);
    }
}

// Standard volume of one salt: the apparent molar volume extrapolated to
// infinite dilution (quadratic in sqrt(m) through three dilute solutions).
double Standard_Volume(int ref, int salt, double T, double P) {
    double none[5] = {0, 0, 0, 0, 0};
    const double VH2O = Volume_Electrolyte_Solution(ref, T, P, none);
    // CaCl2 and MgCl2 release three ions, the other two salts release two; a wrong count would
    // shift the apparent volume at every molality.
    const double ions = (salt == Ca || salt == Mg) ? 3.0 : 2.0;
    double Vphi[3];
    for (int k = 1; k <= 3; ++k) {
        // Squaring k spaces the points evenly in sqrt(m): 0.01, 0.02 and 0.03. The extrapolation
        // weights in the return statement depend on this.
        const double m = 1e-4 * k * k;
        double msalt[5] = {0, 0, 0, 0, 0};
        msalt[salt] = m;
        const double V = Volume_Electrolyte_Solution(ref, T, P, msalt);
        Vphi[k - 1] = ((nw() + ions * m) * V - nw() * VH2O) / m;
    }
    // Value at zero of the parabola through points at 1, 2 and 3 steps. The weights sum to 1,
    // while linear (3 - 6 + 3) and quadratic (3 - 12 + 9) parts cancel.
    return 3.0 * Vphi[0] - 3.0 * Vphi[1] + Vphi[2];
}

TEST(SolutionVolume, StandardVolumesOfTheSalts) {
    struct Case {
        int ref, salt;
        double expected;
    };
    const Case cases[] = {
        {32, Ca, 17.560},  // Holmes et al. (1997)
        {32, Mg, 13.970},
        {0, Ca, 17.61},    // ion sums -18.03 + 2 17.82, -21.56 + 2 17.82
        {0, Mg, 14.08},
        {38, Na, 16.62},   // -1.2 + 17.82
        {46, K, 26.84},    // 9.02 + 17.82
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ref << " " << c.salt);
        EXPECT_NEAR(Standard_Volume(c.ref, c.salt, 298.15, 0.1), c.expected, 5e-4);
    }
}

TEST(SolutionVolume, HolmesOutsideItsRangeUsesTheIonVolumes) {
    double cacl2[5] = {0, 0, 1.0, 0, 0};
    // Two temperatures on each side of the Holmes range, where ref 32 has to agree with ref 0.
    const double states[][2] = {{220.0, 0.1}, {227.0, 0.1}, {647.0, 100.0}, {660.0, 100.0}};
    for (const auto& s : states) {
        SCOPED_TRACE(s[0]);
        const double V32 = Volume_Electrolyte_Solution(32, s[0], s[1], cacl2);
        const double V0 = Volume_Electrolyte_Solution(0, s[0], s[1], cacl2);
        // If both codes returned 0, the comparison below would pass without testing anything.
        ASSERT_GT(V0, 0.0);
        EXPECT_NEAR(V32, V0, 1e-12 * V0);
    }
}

}  // namespace
