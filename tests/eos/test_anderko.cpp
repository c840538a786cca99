#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "eos/anderko.h"

namespace {

// Fractions of H2O, CO2, CH4 (ten-gas array) and NaCl, KCl (salt array).
struct Fluid {
    double gas[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    double salt[5] = {0, 0, 0, 0, 0};
    Fluid(double h2o, double co2, double ch4, double nacl, double kcl) {
        gas[0] = h2o;
        gas[1] = co2;
        gas[2] = ch4;
        salt[0] = nacl;
        salt[1] = kcl;
    }
};

const double kCovolume[5] = {28.4959, 49.52, 44.0, 60.0124, 81.783};

// The brine of the isochore program's example: H2O 0.9, CO2 0.08, NaCl 0.015,
// KCl 0.005, CH4 0.
Fluid Brine() { return Fluid(0.9, 0.08, 0.0, 0.015, 0.005); }

TEST(AnderkoRepulsion, PureComponentIsCarnahanStarling) {
    const double volumes[] = {12.5, 25.0, 60.0, 400.0};
    for (int c = 0; c < 5; ++c) {
        double x[5] = {0, 0, 0, 0, 0};
        x[c] = 1.0;
        Fluid f(x[0], x[1], x[2], x[3], x[4]);
        for (double V : volumes) {
            const double eta = kCovolume[c] / (4.0 * V);
            if (eta >= 1.0) continue;
            const double cs = (4 * eta - 2 * eta * eta) / std::pow(1 - eta, 3);
            EXPECT_NEAR(Repulsive_Anderko(1, f.gas, f.salt, 700.0, V), cs, 1e-12 * cs)
                << "component " << c << " V " << V;
        }
    }
}

TEST(AnderkoTerms, PureWaterAtLiquidLikeState) {
    // 400 degC, 18 cm3/mol: repulsion positive, dipole and perturbation negative.
    Fluid w(1, 0, 0, 0, 0);
    const double T = 673.15, V = 18.0;
    const double rep = Repulsive_Anderko(1, w.gas, w.salt, T, V);
    const double dip = Dipole_Anderko(1, w.gas, w.salt, T, V);
    const double per = Perturbation_Anderko(1, w.gas, w.salt, T, V);
    EXPECT_GT(rep, 0.0);
    EXPECT_LT(dip, 0.0);
    EXPECT_LT(per, 0.0);
    // Independent evaluation; the dipole value from a numerical derivative of
    // the Pade Helmholtz energy.
    EXPECT_NEAR(rep, 5.756409815396172, 1e-12 * 5.76);
    EXPECT_NEAR(dip, -1.4474871310471427, 1e-8 * 1.45);
    EXPECT_NEAR(per, -2.6287711694606197, 1e-12 * 2.63);
    EXPECT_NEAR(Pressure_Anderko(w.gas, w.salt, T, V), 833.3651813877059, 1e-8 * 833);
}

TEST(AnderkoTerms, BrineTermsAndZeroFractionsAddNothing) {
    Fluid f = Brine();
    const double T = 873.15, V = 25.0;
    EXPECT_NEAR(Repulsive_Anderko(1, f.gas, f.salt, T, V), 3.139428127813836, 1e-12 * 3.14);
    EXPECT_NEAR(Dipole_Anderko(1, f.gas, f.salt, T, V), -0.7012740394773953, 1e-8 * 0.70);
    EXPECT_NEAR(Perturbation_Anderko(1, f.gas, f.salt, T, V), -2.0221093062493667,
                1e-12 * 2.02);
    // Entries beyond the five components are never read.
    Fluid g = Brine();
    for (int i = 3; i < 10; ++i) g.gas[i] = 0.5;
    for (int i = 2; i < 5; ++i) g.salt[i] = 0.5;
    EXPECT_EQ(Pressure_Anderko(g.gas, g.salt, T, V), Pressure_Anderko(f.gas, f.salt, T, V));
}

TEST(AnderkoDipole, NonPolarFluidsGiveZero) {
    const Fluid fluids[] = {Fluid(0, 1, 0, 0, 0), Fluid(0, 0, 1, 0, 0), Fluid(0, 0.4, 0.6, 0, 0)};
    for (const Fluid& c : fluids) {
        Fluid f = c;
        EXPECT_EQ(Dipole_Anderko(1, f.gas, f.salt, 700.0, 30.0), 0.0);
    }
}

TEST(AnderkoTerms, GuardsOnTemperatureAndVolume) {
    Fluid f = Brine();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double states[][2] = {{0.0, 25.0}, {-5.0, 25.0}, {873.15, 0.0}, {873.15, -3.0},
                                {nan, 25.0}, {873.15, nan}};
    for (const auto& s : states) {
        EXPECT_EQ(Repulsive_Anderko(1, f.gas, f.salt, s[0], s[1]), 0.0);
        EXPECT_EQ(Dipole_Anderko(1, f.gas, f.salt, s[0], s[1]), 0.0);
        EXPECT_EQ(Perturbation_Anderko(1, f.gas, f.salt, s[0], s[1]), 0.0);
        EXPECT_EQ(Compressibility_Anderko(f.gas, f.salt, s[0], s[1]), 0.0);
        EXPECT_EQ(Pressure_Anderko(f.gas, f.salt, s[0], s[1]), 0.0);
    }
}

TEST(AnderkoPressure, BrineAtSixHundredDegrees) {
    Fluid f = Brine();
    const double P = Pressure_Anderko(f.gas, f.salt, 873.15, 25.0);
    EXPECT_GT(P, 0.0);
    EXPECT_NEAR(P, 411.2088923697959, 1e-8 * 411);
    EXPECT_NEAR(Compressibility_Anderko(f.gas, f.salt, 873.15, 25.0), 1.4160447820870745,
                1e-8 * 1.42);
    // The volume guard is strict at 10 cm3/mol.
    EXPECT_EQ(Pressure_Anderko(f.gas, f.salt, 873.15, 10.0), 0.0);
    EXPECT_EQ(Compressibility_Anderko(f.gas, f.salt, 873.15, 10.0), 0.0);
    EXPECT_EQ(Pressure_Anderko(f.gas, f.salt, 0.0, 25.0), 0.0);
}

TEST(AnderkoPressure, MixturesOfAllComponentsAgreeWithIndependentValues) {
    struct Case {
        Fluid f;
        double T, V, P;
    };
    const Case cases[] = {
        {Fluid(0.6, 0.15, 0.1, 0.1, 0.05), 773.15, 30.0, 237.27266244722026},
        {Fluid(0.5, 0.2, 0.1, 0.12, 0.08), 973.15, 40.0, 114.33504813404632},
        {Fluid(0, 1, 0, 0, 0), 673.15, 50.0, 238.6245533009638},
        {Fluid(0, 0.5, 0.5, 0, 0), 600.0, 60.0, 139.86935555037678},
        // H2O-CH4 pair factor on both sides of its switch at 623.15 K.
        {Fluid(0.7, 0, 0.3, 0, 0), 600.0, 40.0, 102.83517842863296},
        {Fluid(0.7, 0, 0.3, 0, 0), 650.0, 40.0, 126.23839093269396},
        // Pure salts: negative pressures are returned as computed.
        {Fluid(0, 0, 0, 0, 1), 1000.0, 100.0, -361.70038014264645},
        {Fluid(0, 0, 0, 1, 0), 1000.0, 100.0, -227.03513138630063},
    };
    for (const Case& c : cases) {
        Fluid f = c.f;
        EXPECT_NEAR(Pressure_Anderko(f.gas, f.salt, c.T, c.V), c.P, 1e-8 * std::fabs(c.P))
            << "T " << c.T << " V " << c.V;
    }
}

TEST(AnderkoPressure, NoResultDependsOnAnEarlierCall) {
    Fluid brine = Brine();
    Fluid all(0.6, 0.15, 0.1, 0.1, 0.05);
    Fluid water(1, 0, 0, 0, 0);
    const double first = Pressure_Anderko(brine.gas, brine.salt, 873.15, 25.0);
    Pressure_Anderko(all.gas, all.salt, 500.0, 30.0);
    Pressure_Anderko(water.gas, water.salt, 700.0, 20.0);
    EXPECT_EQ(Pressure_Anderko(brine.gas, brine.salt, 873.15, 25.0), first);
}

TEST(AnderkoPressure, FractionsAreNotNormalised) {
    Fluid one(1, 0, 0, 0, 0), two(2, 0, 0, 0, 0);
    const double p1 = Pressure_Anderko(one.gas, one.salt, 873.15, 25.0);
    const double p2 = Pressure_Anderko(two.gas, two.salt, 873.15, 25.0);
    EXPECT_NEAR(p1, 327.18744804673946, 1e-8 * 327);
    EXPECT_NEAR(p2, 12177.60525152439, 1e-8 * 12178);
}

TEST(AnderkoPressure, PackingPoleGivesNoPressure) {
    // b/4 is 20.45 cm3/mol for KCl and 12.38 for CO2: at or inside it the
    // hard-sphere term has its pole, so there is no pressure.
    struct Case {
        Fluid f;
        double V;
    };
    const Case inside[] = {{Fluid(0, 0, 0, 0, 1), 20.0}, {Fluid(0, 0, 0, 0, 1), 11.0},
                           {Fluid(0, 1, 0, 0, 0), 12.0}, {Fluid(0, 0, 0, 0.5, 0.5), 15.0}};
    for (const Case& c : inside) {
        Fluid f = c.f;
        EXPECT_EQ(Pressure_Anderko(f.gas, f.salt, 873.15, c.V), 0.0) << c.V;
        EXPECT_EQ(Compressibility_Anderko(f.gas, f.salt, 873.15, c.V), 0.0) << c.V;
        EXPECT_EQ(Repulsive_Anderko(1, f.gas, f.salt, 873.15, c.V), 0.0) << c.V;
    }
    // Just outside the pole the pressure is finite and very large.
    Fluid co2(0, 1, 0, 0, 0);
    const double P = Pressure_Anderko(co2.gas, co2.salt, 873.15, 12.5);
    EXPECT_TRUE(std::isfinite(P));
    EXPECT_GT(P, 1e4);
}

TEST(AnderkoPressure, IdealGasAtLargeVolume) {
    const Fluid fluids[] = {Fluid(1, 0, 0, 0, 0), Brine(), Fluid(0.6, 0.15, 0.1, 0.1, 0.05)};
    for (const Fluid& c : fluids) {
        Fluid f = c;
        const double T = 873.15, V = 1e8;
        const double ideal = 8.31451 * T / V;
        EXPECT_NEAR(Pressure_Anderko(f.gas, f.salt, T, V) / ideal, 1.0, 1e-5);
    }
}

TEST(AnderkoPressure, EmptyCompositionIsIdealGas) {
    // No particles: no repulsion, dipole or attraction, so Z = 1.
    Fluid none(0, 0, 0, 0, 0);
    EXPECT_EQ(Repulsive_Anderko(1, none.gas, none.salt, 873.15, 25.0), 0.0);
    EXPECT_EQ(Dipole_Anderko(1, none.gas, none.salt, 873.15, 25.0), 0.0);
    EXPECT_EQ(Perturbation_Anderko(1, none.gas, none.salt, 873.15, 25.0), 0.0);
    EXPECT_DOUBLE_EQ(Pressure_Anderko(none.gas, none.salt, 873.15, 25.0),
                     8.31451 * 873.15 / 25.0);
}

TEST(AnderkoFactors, SaltFactorsBelowTheirThreshold) {
    // At 500 K q = 0: tau_KCl = 1 + 2 exactly, tau_NaCl = 0.10119 + 6.4313.
    // The H2O^4-salt quintuple factor is tau itself.
    Fluid hk(0.9, 0, 0, 0, 0.1);
    Perturbation_Anderko(1, hk.gas, hk.salt, 500.0, 30.0);
    EXPECT_EQ(Factor_Anderko(5, 0, 0, 0, 0, 1), 3.0);
    EXPECT_EQ(Factor_Anderko(5, 1, 0, 0, 0, 0), 3.0);  // permutations hold it too
    EXPECT_EQ(Factor_Anderko(5, 0, 1, 1, 1, 1), 3.0);
    Fluid hn(0.9, 0, 0, 0.1, 0);
    Perturbation_Anderko(1, hn.gas, hn.salt, 500.0, 30.0);
    EXPECT_NEAR(Factor_Anderko(5, 0, 0, 0, 0, 1), 6.53249, 5e-6);
    EXPECT_NEAR(Factor_Anderko(5, 0, 1, 0, 1, 0), 6.53249, 5e-6);
    // Single-component combinations have the factor 1.
    EXPECT_EQ(Factor_Anderko(2, 1, 1), 1.0);
    EXPECT_EQ(Factor_Anderko(4, 0, 0, 0, 0), 1.0);
}

TEST(AnderkoFactors, DerivedWaterNaClKClFactors) {
    // At 600 degC. The derived delta of H2O-H2O-NaCl-KCl and H2O-NaCl-NaCl-KCl
    // is built from H2O-NaCl factors only, so both are equal.
    const double dHHNK = 2.025068691056472, dHNKK = 1.803673370352462,
                 gHNK = 2.359434048420783;
    Fluid f(0.8, 0, 0, 0.15, 0.05);  // positions 0 H2O, 1 NaCl, 2 KCl
    Perturbation_Anderko(1, f.gas, f.salt, 873.15, 25.0);
    EXPECT_NEAR(Factor_Anderko(4, 0, 0, 1, 2), dHHNK, 1e-13);
    EXPECT_NEAR(Factor_Anderko(4, 0, 1, 1, 2), dHHNK, 1e-13);
    EXPECT_NEAR(Factor_Anderko(4, 2, 1, 0, 1), dHHNK, 1e-13);
    EXPECT_NEAR(Factor_Anderko(4, 0, 1, 2, 2), dHNKK, 1e-13);
    EXPECT_NEAR(Factor_Anderko(4, 2, 0, 2, 1), dHNKK, 1e-13);
    EXPECT_NEAR(Factor_Anderko(3, 0, 1, 2), gHNK, 1e-13);
    EXPECT_NEAR(Factor_Anderko(3, 2, 0, 1), gHNK, 1e-13);
    EXPECT_NEAR(Factor_Anderko(2, 0, 1), 3.058472773070202, 1e-13);  // H2O-NaCl

    // With CO2 present the positions shift; the derived factors do not change
    // and a combination with CO2 as well is not derived.
    Fluid g(0.7, 0.1, 0, 0.15, 0.05);  // 0 H2O, 1 CO2, 2 NaCl, 3 KCl
    Perturbation_Anderko(1, g.gas, g.salt, 873.15, 25.0);
    EXPECT_NEAR(Factor_Anderko(4, 0, 0, 2, 3), dHHNK, 1e-13);
    EXPECT_NEAR(Factor_Anderko(4, 0, 2, 3, 3), dHNKK, 1e-13);
    EXPECT_EQ(Factor_Anderko(4, 0, 1, 2, 3), 1.0);
}

TEST(AnderkoFactors, AbsentMethaneTakesNoPosition) {
    // CH4 at 0, as the isochore program passes it: position 2 is NaCl.
    Fluid f = Brine();
    Perturbation_Anderko(1, f.gas, f.salt, 873.15, 25.0);
    EXPECT_NEAR(Factor_Anderko(2, 1, 2), 1.0982918067645815, 1e-13);  // CO2-NaCl
    EXPECT_NEAR(Factor_Anderko(2, 0, 2), 3.058472773070202, 1e-13);   // H2O-NaCl
    EXPECT_EQ(Factor_Anderko(2, 2, 3), 1.0308);                        // NaCl-KCl
}

TEST(AnderkoFactors, WaterCO2TripleJumpsAt773K) {
    Fluid f(0.5, 0.5, 0, 0, 0);
    Perturbation_Anderko(1, f.gas, f.salt, 772.999, 30.0);
    const double below = Factor_Anderko(3, 0, 0, 1);
    EXPECT_NEAR(below, 0.8735276713181429, 1e-14);
    Perturbation_Anderko(1, f.gas, f.salt, 773.0, 30.0);
    const double at = Factor_Anderko(3, 0, 1, 1);
    EXPECT_NEAR(at, 0.88003, 1e-14);
    EXPECT_GT(at, below);
}

TEST(AnderkoFactors, OutOfRangeQueriesGiveZero) {
    EXPECT_EQ(Factor_Anderko(1, 0, 0), 0.0);
    EXPECT_EQ(Factor_Anderko(6, 0, 0), 0.0);
    EXPECT_EQ(Factor_Anderko(2, 5, 0), 0.0);
    EXPECT_EQ(Factor_Anderko(3, 0, -1, 0), 0.0);
}

}  // namespace
