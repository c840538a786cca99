#include <gtest/gtest.h>

#include <cmath>

#include "thermo/hosieni.h"

namespace {

TEST(HosieniTransition, PressureDependence) {
    EXPECT_EQ(Tlambda_Hosieni(0.0), 846.0);
    EXPECT_EQ(Tlambda_Hosieni(-50.0), 846.0);
    EXPECT_EQ(Tlambda_Hosieni(std::nan("")), 846.0);
    EXPECT_GT(Tlambda_Hosieni(0.1), 846.0);
    EXPECT_NEAR(Tlambda_Hosieni(200.0),
                846.0 + 0.265 * 200 - 1.1303229e-05 * 4e4 - 2.4632558e-09 * 8e6, 1e-9);
    EXPECT_GT(Tlambda_Hosieni(200.0), 898.0);
}

TEST(HosieniVolume, BetaQuartzAtTheCentreIsTheScale) {
    // 1000 K and 0 MPa: every other term vanishes, no correction applies.
    EXPECT_EQ(Volume_Hosieni(1000.0, 0.0), 23.701266);
}

TEST(HosieniVolume, AlphaQuartzAtRoomConditions) {
    // Published molar volume of alpha-quartz at 298.15 K and 1 bar:
    // 22.688 cm3/mol (Robie & Hemingway 1995); the high-temperature fit
    // reproduces it within about 0.15%.
    EXPECT_NEAR(Volume_Hosieni(298.15, 0.1), 22.688, 0.035);
}

TEST(HosieniVolume, SmallStepAtTheStartOfTheCorrectedRange) {
    const double P = 0.1;
    const double Tl = Tlambda_Hosieni(P);
    const double T60 = Tl - 60.0;
    const double alpha = Volume_Hosieni(T60, P);
    const double beta = Volume_Hosieni(std::nextafter(T60, 2000.0), P);
    EXPECT_GT(alpha - beta, 0.0);
    EXPECT_LT(alpha - beta, 0.002);
    // The correction vanishes at the transition: no step there.
    EXPECT_NEAR(Volume_Hosieni(Tl - 1e-9, P), Volume_Hosieni(Tl, P), 1e-5);
}

TEST(HosieniVolume, SwitchMovesWithTheTransitionUnderPressure) {
    // At 0.1 MPa the branches switch near 786 K; at 200 MPa (transition above
    // 898 K) 500 C and the same 786 K are still alpha-quartz, so the volume
    // is smooth there, while at 0.1 MPa it steps.
    auto second_difference = [](double T, double P) {
        const double h = 0.5;
        return Volume_Hosieni(T - h, P) - 2 * Volume_Hosieni(T, P) + Volume_Hosieni(T + h, P);
    };
    const double T60_low = Tlambda_Hosieni(0.1) - 60.0;
    EXPECT_GT(std::fabs(second_difference(T60_low + 0.25, 0.1)), 1e-4);
    EXPECT_LT(std::fabs(second_difference(T60_low + 0.25, 200.0)), 1e-5);
    EXPECT_LT(std::fabs(second_difference(773.15, 200.0)), 1e-5);
    // Compression at 500 C.
    EXPECT_LT(Volume_Hosieni(773.15, 200.0), Volume_Hosieni(773.15, 0.1));
}

}  // namespace
