#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "eos/belonosh.h"

namespace {

struct Gases {
    double x[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
};

Gases Only(int i, double v = 1.0) {
    Gases g;
    g.x[i] = v;
    return g;
}

TEST(BelonoshkoPressure, IndependentValues) {
    Gases h2o = Only(0), co = Only(9), h2 = Only(7), o2 = Only(8);
    Gases ternary, others;
    others.x[1] = 0.25;  // CO2
    others.x[2] = 0.25;  // CH4
    others.x[7] = 0.2;   // H2
    others.x[8] = 0.1;   // O2
    others.x[9] = 0.2;   // CO
    ternary.x[0] = 0.6;
    ternary.x[1] = 0.3;
    ternary.x[2] = 0.1;
    struct Case {
        Gases* g;
        double T, V, P;
    };
    const Case cases[] = {
        {&h2o, 1000.0, 20.0, 893.2355165892814},
        {&co, 800.0, 40.0, 521.0135946253203},
        {&h2, 500.0, 30.0, 310.0310088440096},
        {&o2, 700.0, 25.0, 1050.0043105065888},
        {&others, 900.0, 35.0, 1075.6139946833773},
        {&ternary, 1200.0, 30.0, 1019.6583897132034},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Pressure_Belonoshko(c.g->x, c.T, c.V), c.P, 1e-12 * c.P)
            << "T " << c.T << " V " << c.V;
}

TEST(BelonoshkoPressure, FractionsAreNotNormalised) {
    // H2O 0.5 alone: half the a term, a quarter of the b term, an eighth of
    // the c term of pure water.
    const double T = 1000.0, V = 20.0;
    const double a = 140203 - 41.2336 * T, b = -7727790 + 6701.24 * T,
                 c = 6.52012e9 - 455800 * T;
    const double expected = 0.1 * (a / 2 / V + b / 4 / (V * V) + c / 8 / std::pow(V, 4.586));
    Gases half = Only(0, 0.5);
    EXPECT_NEAR(Pressure_Belonoshko(half.x, T, V), expected, 1e-12 * expected);
    EXPECT_NEAR(Pressure_Belonoshko(half.x, T, V), 265.14237707366016, 1e-12 * 265);
}

TEST(BelonoshkoPressure, GasesWithoutDataAverageIntoCrossTerms) {
    // N2 has no parameters, yet its pairs and triples with H2O enter b and c
    // with averaged values and averaged exponents.
    Gases g = Only(0, 0.5);
    g.x[3] = 0.5;
    EXPECT_NEAR(Pressure_Belonoshko(g.x, 1000.0, 20.0), 793930.7848608295, 1e-12 * 793930.8);
}

TEST(BelonoshkoPressure, NonPositiveFractionsAndGasesWithoutDataGiveNothing) {
    for (int i = 3; i <= 6; ++i) {  // N2, C2H6, H2S, NH3
        Gases g = Only(i);
        EXPECT_EQ(Pressure_Belonoshko(g.x, 800.0, 30.0), 0.0) << i;
    }
    Gases none;
    none.x[3] = none.x[4] = none.x[5] = none.x[6] = 0.25;
    EXPECT_EQ(Pressure_Belonoshko(none.x, 800.0, 30.0), 0.0);

    Gases h2o = Only(0), neg = Only(0);
    neg.x[1] = -0.3;
    neg.x[3] = -1.0;
    EXPECT_EQ(Pressure_Belonoshko(neg.x, 1000.0, 20.0), Pressure_Belonoshko(h2o.x, 1000.0, 20.0));
}

TEST(BelonoshkoPressure, GuardsOnTemperatureAndVolume) {
    Gases h2o = Only(0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Pressure_Belonoshko(h2o.x, 0.0, 20.0), 0.0);
    EXPECT_EQ(Pressure_Belonoshko(h2o.x, -10.0, 20.0), 0.0);
    EXPECT_EQ(Pressure_Belonoshko(h2o.x, 1000.0, 0.0), 0.0);
    EXPECT_EQ(Pressure_Belonoshko(h2o.x, 1000.0, -20.0), 0.0);
    EXPECT_EQ(Pressure_Belonoshko(h2o.x, nan, 20.0), 0.0);
    EXPECT_EQ(Pressure_Belonoshko(h2o.x, 1000.0, nan), 0.0);
}

TEST(BelonoshkoPressure, LargeVolumeLimitIsTheATerm) {
    // No R T / V term: the dilute limit is a / V with a linear in T.
    Gases h2o = Only(0);
    const double T = 1000.0, V = 1e9;
    const double aterm = 0.1 * (140203 - 41.2336 * T) / V;
    EXPECT_NEAR(Pressure_Belonoshko(h2o.x, T, V) / aterm, 1.0, 1e-7);
}

}  // namespace
