/*
 * Tests the building blocks of a cubic equation of state: normalising a composition, choosing a
 * volume root, bounding ln(phi) and storing results in the gas records. Expected numbers follow by
 * hand from small inputs. The last test writes to slots 4 and 6 of the global records and leaves
 * its values there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "eos/cubic.h"
#include "globals/numdef.h"

namespace {

TEST(CubicComposition, NormalisedCopyOfTheFirstNFractions) {
    const double x[10] = {0, 2, 2, 0, 0, 0, 0, 0, 0, 0};
    double y[10];
    Copy_Composition(x, y);
    for (int i = 0; i < 10; i++) EXPECT_EQ(y[i], (i == 1 || i == 2) ? 0.5 : 0.0) << i;

    // With n = 4 the sum and the copy stop at the fourth entry.
    const double mixed[10] = {1, 1, 1, 1, 4, 4, 4, 4, 4, 4};
    // The nines mark entries that must stay untouched. Summing all ten inputs would give 28, and
    // 1/28 instead of 0.25.
    double y4[10] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    Copy_Composition(mixed, y4, 4);
    for (int i = 0; i < 4; i++) EXPECT_EQ(y4[i], 0.25) << i;
    for (int i = 4; i < 10; i++) EXPECT_EQ(y4[i], 9.0) << i;

    // An exact zero sum leaves the plain copy; negative entries pass.
    const double cancel[10] = {0.5, -0.5, 0, 0, 0, 0, 0, 0, 0, 0};
    // Dividing by this sum of 0 would give infinities.
    Copy_Composition(cancel, y);
    EXPECT_EQ(y[0], 0.5);
    EXPECT_EQ(y[1], -0.5);
    const double negative[10] = {3, -1, 0, 0, 0, 0, 0, 0, 0, 0};
    // The sum is 2, so 3 and -1 become 1.5 and -0.5.
    Copy_Composition(negative, y);
    EXPECT_EQ(y[0], 1.5);
    EXPECT_EQ(y[1], -0.5);
}

TEST(CubicVolume, ChosenRealRootAboveCoVolume) {
    struct Case { const char* what; double c3, c2, c1, c0, b, smallest, largest; };
    const Case cases[] = {
        // 2 (V - 10)(V - 20)(V - 30): three real roots.
        {"three roots above b", 2.0, -120.0, 2200.0, -12000.0, 0.0, 10.0, 30.0},
        // 5 (V - 40)(V^2 + 100): one real root for both selectors.
        {"one real root", 5.0, -200.0, 500.0, -20000.0, 0.0, 40.0, 40.0},
        // (V + 10)(V - 5)(V - 30): the liquid slot skips the negative root,
        // then the root at or below b.
        {"negative root", 1.0, -25.0, -200.0, 1500.0, 0.0, 5.0, 30.0},
        {"root below b", 1.0, -25.0, -200.0, 1500.0, 8.0, 30.0, 30.0},
        {"every root at or below b", 1.0, -25.0, -200.0, 1500.0, 30.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Selector 0 takes the smallest root above b and selector 2 the largest. With b = 8 the
        // root 5 is skipped, so both give 30; with b = 30 nothing qualifies and the result is 0.
        EXPECT_NEAR(Cubic_Volume(0, c.c3, c.c2, c.c1, c.c0, c.b), c.smallest, 1e-9);
        EXPECT_NEAR(Cubic_Volume(2, c.c3, c.c2, c.c1, c.c0, c.b), c.largest, 1e-9);
    }
}

TEST(CubicFugacity, BoundOnLnPhi) {
    EXPECT_EQ(Bounded_Coefficient(0.0), 1.0);
    EXPECT_NEAR(Bounded_Coefficient(226.5), std::exp(226.5), 1e-15 * std::exp(226.5));
    EXPECT_NEAR(Bounded_Coefficient(-226.5), std::exp(-226.5), 1e-15 * std::exp(-226.5));
    // The cut-off lies between 226.5 and 227 in magnitude. NaN needs its own case because a plain
    // "greater than limit" test is false for it.
    const double outside[] = {227.0, -227.0, 500.0, -1e9, std::nan(""), HUGE_VAL};
    for (double lnphi : outside)
        EXPECT_EQ(Bounded_Coefficient(lnphi), 1.0) << lnphi;
}

TEST(CubicFugacity, WriteBackAndInvalidState) {
    Gas* const g[10] = {&H2O, &CO2, &CH4, &N2, &C2H6, &H2S, &NH3, &H2, &O2, &CO};
    for (int i = 0; i < 10; i++) EXPECT_EQ(Cubic_Gases[i], g[i]) << i;

    // The stored fugacity is fraction * coefficient * pressure: 0.25 * 0.8 * 40 = 8.
    Write_Fugacity(3, 6, 0.8, 0.25, 40.0);
    EXPECT_EQ(N2.Coefficient[6], 0.8);
    EXPECT_NEAR(N2.Fugacity[6], 8.0, 1e-14);

    // Filling the slot with 7 shows which records the next call leaves alone.
    for (Gas* gas : g) gas->Coefficient[4] = gas->Fugacity[4] = 7.0;
    Write_Invalid(4, 4);
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(g[i]->Coefficient[4], i < 4 ? 1.0 : 7.0) << i;
        EXPECT_EQ(g[i]->Fugacity[4], i < 4 ? 0.0 : 7.0) << i;
    }
    Write_Invalid(4);
    for (Gas* gas : g) {
        EXPECT_EQ(gas->Coefficient[4], 1.0);
        EXPECT_EQ(gas->Fugacity[4], 0.0);
    }
}

}  // namespace
