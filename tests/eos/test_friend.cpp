#include <gtest/gtest.h>

#include <cmath>

#include "eos/friend.h"

// The residual function is private to the model's source; compile it here
// once more, in a namespace of its own, to reach it.
namespace friend_src {
#include "eos/friend.cpp"
}

namespace {

const double Vc = 145.5604075691412;  // cm3/mol

TEST(FriendPressure, KnownStates) {
    struct Case {
        double T, V, P, tol;
    };
    const Case cases[] = {
        {305.33, Vc, 4.87180, 5e-6},  // critical point
        {350.0, 1000.0, 2.55212, 5e-6},
        {400.0, 200.0, 11.4524, 5e-5},
        {300.0, 60.0, 73.8748, 5e-5},  // compressed liquid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.T);
        EXPECT_NEAR(Pressure_Friend(c.T, c.V), c.P, c.tol);
    }
    EXPECT_NEAR(8.31451 * 350.0 / 1000.0, 2.91008, 5e-6);
}

TEST(FriendPressure, NonPositiveOrNanInputsGiveZero) {
    EXPECT_EQ(Pressure_Friend(0.0, 100.0), 0.0);
    EXPECT_EQ(Pressure_Friend(-5.0, 100.0), 0.0);
    EXPECT_EQ(Pressure_Friend(300.0, 0.0), 0.0);
    EXPECT_EQ(Pressure_Friend(300.0, -100.0), 0.0);
    EXPECT_EQ(Pressure_Friend(std::nan(""), 100.0), 0.0);
    EXPECT_EQ(Pressure_Friend(300.0, std::nan("")), 0.0);
}

TEST(FriendResidual, GuardsAndUnknownSelectors) {
    EXPECT_EQ(friend_src::AResidual_Friend(6, 1.0, 1.0), 0.0);
    EXPECT_EQ(friend_src::AResidual_Friend(-1, 1.0, 1.0), 0.0);
    for (int what = 0; what <= 5; ++what) {
        EXPECT_EQ(friend_src::AResidual_Friend(what, 0.0, 1.0), 0.0) << what;
        EXPECT_EQ(friend_src::AResidual_Friend(what, 1.0, 0.0), 0.0) << what;
        EXPECT_EQ(friend_src::AResidual_Friend(what, 1.0, -1.0), 0.0) << what;
        EXPECT_EQ(friend_src::AResidual_Friend(what, std::nan(""), 1.0), 0.0) << what;
    }
}

// First derivatives against central differences of phi_r, second derivatives
// against central differences of the first ones. Term 4 has a negative tau
// exponent and terms 1, 7 and 10 a zero one: they must come out right too.
TEST(FriendResidual, DerivativesMatchFiniteDifferences) {
    auto f = [](int w, double t, double d) { return friend_src::AResidual_Friend(w, t, d); };
    struct State {
        double tau, delta;
    };
    const State states[] = {
        {1.0, 1.0},      // critical point
        {0.872, 0.146},  // 350 K, 1000 cm3/mol
        {0.763, 0.728},  // 400 K, 200 cm3/mol
        {1.018, 2.426},  // compressed liquid, 300 K and 60 cm3/mol
    };
    const double h = 1e-6;
    for (const State& s : states) {
        SCOPED_TRACE(testing::Message() << "tau " << s.tau << " delta " << s.delta);
        const double t = s.tau, d = s.delta;
        auto near = [](double a, double fd) { EXPECT_NEAR(a, fd, 1e-6 * (1 + std::fabs(a))); };
        near(f(1, t, d), (f(0, t + h, d) - f(0, t - h, d)) / (2 * h));
        near(f(3, t, d), (f(0, t, d + h) - f(0, t, d - h)) / (2 * h));
        near(f(2, t, d), (f(1, t + h, d) - f(1, t - h, d)) / (2 * h));
        near(f(4, t, d), (f(3, t, d + h) - f(3, t, d - h)) / (2 * h));
        near(f(5, t, d), (f(3, t + h, d) - f(3, t - h, d)) / (2 * h));
        near(f(5, t, d), (f(1, t, d + h) - f(1, t, d - h)) / (2 * h));
    }
}

}  // namespace
