/*
 * Checks the two helpers for sharing work between repeated exponents: Distinct_Keys, which maps
 * equal keys to one slot, and Take_Powers, which has to give the same bits as std::pow for a list
 * of exponents.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "eos/powers.h"

namespace {

struct Pair {
    double g, l;
    // Has to be constexpr, because the pair keys below are compared during constant evaluation.
    constexpr bool operator==(const Pair& o) const { return g == o.g && l == o.l; }
};

TEST(DistinctKeys, NumbersEachValueByFirstAppearance) {
    constexpr double e[7] = {2, 0.75, 2, 0, 0.75, -0.0, 3};
    constexpr auto d = Distinct_Keys<7>([&](int i) { return e[i]; });
    static_assert(d.count == 4, "2, 0.75, 0 (also -0) and 3");
    const double value[4] = {2, 0.75, 0, 3};
    const int first[4] = {0, 1, 3, 6};
    // at[i] is the slot of input i: -0.0 at index 5 equals the 0 first seen at index 3, so both
    // get slot 2.
    const int at[7] = {0, 1, 0, 2, 1, 2, 3};
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(d.value[j], value[j]) << j;
        EXPECT_EQ(d.first[j], first[j]) << j;
    }
    for (int i = 0; i < 7; ++i) EXPECT_EQ(d.at[i], at[i]) << i;

    // a key of two numbers tells apart what one of them alone would merge
    constexpr Pair p[4] = {{1, 3}, {0, 3}, {1, 3}, {1, 2}};
    constexpr auto k = Distinct_Keys<4, Pair>([&](int i) { return p[i]; });
    static_assert(k.count == 3 && k.at[2] == 0 && k.at[3] == 2, "pairs");
}

// std::pow with an exponent the compiler cannot see.
double Runtime_Pow(double x, double e) {
    // The volatile read keeps the compiler from folding the call or turning a known exponent of 2
    // into x * x.
    volatile double v = e;
    return std::pow(x, v);
}

TEST(TakePowers, AreStdPowBitForBit) {
    const double exponents[] = {0, 1, 2, -1, 0.75, 7, 1.0 / 0.3, -0.125};
    const int n = sizeof exponents / sizeof exponents[0];
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {1.2345678901234567, 0.3, 3.7, 1.0, 0.0, -0.0, -0.6, 5e-324,
                     1e-300, 1e300, inf}) {
        double out[n];
        Take_Powers(x, exponents, n, out);
        for (int j = 0; j < n; ++j) {
            const double want = Runtime_Pow(x, exponents[j]);
            if (std::isnan(want)) {
                EXPECT_TRUE(std::isnan(out[j])) << x << "^" << exponents[j];
            } else {
                // Comparing bytes also checks the sign of zero: (-0.0)^7 is -0.0, which == would
                // accept as 0.0.
                EXPECT_EQ(std::memcmp(&out[j], &want, sizeof want), 0)
                    << x << "^" << exponents[j] << ": " << out[j] << " != " << want;
            }
        }
    }
    double out[1];
    Take_Powers(std::nan(""), exponents, 1, out);
    EXPECT_EQ(out[0], 1.0);  // x^0 is 1 even for NaN
}

}  // namespace
