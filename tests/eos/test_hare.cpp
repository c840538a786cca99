#include <gtest/gtest.h>

#include "eos/hare.h"

namespace {

TEST(HareVolume, LiquidAndSupercooledWater) {
    struct Case {
        double T, V;
    };
    const Case cases[] = {
        {273.15, 18.017802},  // density 0.99986 g/cm3 exactly
        {253.15, 18.133364},
        {233.15, 18.712909},
        {298.15, 18.188129},  // no upper limit short of the sign change
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.T);
        EXPECT_NEAR(Volume_Hare(c.T), c.V, 5e-7);
    }
}

TEST(HareVolume, ZeroWhereTheDensityIsNotPositive) {
    EXPECT_EQ(Volume_Hare(373.15), 0.0);
    EXPECT_EQ(Volume_Hare(150.0), 0.0);
    // just inside the sign changes (about 195.4 K and 337.0 K) the volume is
    // positive and large
    EXPECT_GT(Volume_Hare(196.0), 18.017802);
    EXPECT_GT(Volume_Hare(336.5), 18.017802);
}

}  // namespace
