#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "globals/equation.h"
#include "globals/numdef.h"

namespace {

struct Quad { double re1, re2, im1, im2; };

Quad Solve2(double a, double b, double c) {
    Quad q{-9, -9, -9, -9};
    Quadratic_eq(a, b, c, &q.re1, &q.re2, &q.im1, &q.im2);
    return q;
}

TEST(QuadraticEq, TableOfCases) {
    struct Case { double a, b, c; Quad expected; };
    const Case cases[] = {
        {0, 2, -4, {2, 0, 0, 0}},     // linear
        {0, 0, 5, {0, 0, 0, 0}},      // nothing to solve: four zeros
        {1, 0, 1, {0, 0, -1, 1}},     // conjugate pair
        {-1, 0, 4, {2, -2, 0, 0}},    // a < 0: re1 is the larger root
        {1, -3, 2, {1, 2, 0, 0}},
    };
    for (const Case& c : cases) {
        const Quad q = Solve2(c.a, c.b, c.c);
        EXPECT_NEAR(q.re1, c.expected.re1, 1e-15) << c.a << " " << c.b << " " << c.c;
        EXPECT_NEAR(q.re2, c.expected.re2, 1e-15) << c.a << " " << c.b << " " << c.c;
        EXPECT_NEAR(q.im1, c.expected.im1, 1e-15) << c.a << " " << c.b << " " << c.c;
        EXPECT_NEAR(q.im2, c.expected.im2, 1e-15) << c.a << " " << c.b << " " << c.c;
    }
}

struct Roots { double re1, re2, re3, im1, im2, im3; };

Roots Solve3(double p, double q, double r) {
    Roots x{NAN, NAN, NAN, NAN, NAN, NAN};
    Cubic_eq(p, q, r, &x.re1, &x.re2, &x.re3, &x.im1, &x.im2, &x.im3);
    return x;
}

TEST(CubicEq, TableOfCases) {
    struct Case { const char* what; double p, q, r; Roots expected; double tol; };
    const double h15 = std::sqrt(15.0) / 2;
    const double h3 = std::sqrt(3.0);
    const Case cases[] = {
        {"roots 1 2 4", -7, 14, -8, {2, 1, 4, 0, 0, 0}, 1e-12},
        {"a > 0, real root 1", 0, 3, -4, {1, -0.5, -0.5, 0, -h15, h15}, 1e-12},
        {"a < 0, x < -1", 0, -3, 4, {-2.19582, 1.09791, 1.09791, 0, 0.78500, -0.78500}, 5e-6},
        // Degenerate reduced cubics (a*b == 0): every output is written.
        {"roots 1 2 3 (b = 0, a < 0)", -6, 11, -6, {2, 1, 3, 0, 0, 0}, 1e-12},
        {"all zero", 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0},
        {"triple root -1", 3, 3, 1, {-1, -1, -1, 0, 0, 0}, 1e-15},
        {"x^3 = 8 (a = 0)", 0, 0, -8, {2, -1, -1, 0, -h3, h3}, 1e-12},
        {"x^3 + x (b = 0, a > 0)", 0, 1, 0, {0, 0, 0, 0, -1, 1}, 1e-15},
    };
    for (const Case& c : cases) {
        const Roots x = Solve3(c.p, c.q, c.r);
        EXPECT_NEAR(x.re1, c.expected.re1, c.tol) << c.what;
        EXPECT_NEAR(x.re2, c.expected.re2, c.tol) << c.what;
        EXPECT_NEAR(x.re3, c.expected.re3, c.tol) << c.what;
        EXPECT_NEAR(x.im1, c.expected.im1, c.tol) << c.what;
        EXPECT_NEAR(x.im2, c.expected.im2, c.tol) << c.what;
        EXPECT_NEAR(x.im3, c.expected.im3, c.tol) << c.what;
        EXPECT_EQ(x.im1, 0.0) << c.what;  // the real root is exactly real
    }
}

TEST(CubicEq, DegenerateRootsFeedRealChoice) {
    const Roots x = Solve3(-6, 11, -6);
    EXPECT_NEAR(RealChoice3(0, x.re1, x.re2, x.re3, x.im1, x.im2, x.im3), 1, 1e-12);
    EXPECT_NEAR(RealChoice3(2, x.re1, x.re2, x.re3, x.im1, x.im2, x.im3), 3, 1e-12);
    const Roots y = Solve3(0, 0, -8);
    EXPECT_NEAR(RealChoice3(0, y.re1, y.re2, y.re3, y.im1, y.im2, y.im3), 2, 1e-12);
    EXPECT_NEAR(RealChoice3(2, y.re1, y.re2, y.re3, y.im1, y.im2, y.im3), 2, 1e-12);
}

TEST(CubicEq, HyperbolicFormFarBelowMinusOne) {
    // a = 3 > 0 and x = 3b/(a m) far below -1: s = x + sqrt(x^2 + 1) loses
    // digits by cancellation (about |x| ulps), and the real root keeps only
    // the digits that survive.
    struct Case { double r, root, tol; };
    const Case cases[] = {
        {-2000.0, 12.5198415028983, 1e-8},       // x = -1000
        {-2000000.0, 125.984167984238, 1e-3},  // x = -1e6
        // x = -1e9: the cancellation is total (s would be 0 and the root
        // infinite); s = 1/(sqrt(x^2 + 1) - x) there.
        {-2e9, 1259.92025619435, 1e-9},
    };
    for (const Case& c : cases) {
        const Roots x = Solve3(0, 3, c.r);
        EXPECT_EQ(x.im1, 0.0) << c.r;
        EXPECT_NEAR(x.re1, c.root, c.tol * c.root) << c.r;
        EXPECT_NE(x.im2, 0.0) << c.r;
        EXPECT_EQ(x.im2, -x.im3) << c.r;
    }
}

TEST(RealChoice3, TableOfCases) {
    struct Case { int what; double re0, re1, re2, im0, im1, im2, expected; };
    const Case cases[] = {
        {0, 5, 3, 1, 0, 0, 0, 1},
        {2, 5, 3, 1, 0, 0, 0, 5},
        {0, 4, -0.5, -0.5, 0, 1, -1, 4},
        {2, 4, -0.5, -0.5, 0, 1, -1, 4},
        {0, 1, 2, 3, 1, 1, 1, 0},     // none real
        {2, 1, 2, 3, 1, -1, 1, 0},
        {0, 2, 2, 7, 0, 0, 0, 2},     // equal candidates
        {2, 1, 3, 2, 0, 0, 0, 3},
        {0, 3, 1, 2, 0, 0, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RealChoice3(c.what, c.re0, c.re1, c.re2, c.im0, c.im1, c.im2), c.expected)
            << c.what << ": " << c.re0 << " " << c.re1 << " " << c.re2;
}

// Residuals that record where they were evaluated.
std::vector<double> evaluations;

double Linear(double x, double*, double*, double, double) {
    evaluations.push_back(x);
    return x - 2;
}
double Square(double x, double*, double*, double, double) {
    evaluations.push_back(x);
    return x * x - 2;
}
double Reciprocal(double x, double*, double*, double, double) {
    evaluations.push_back(x);
    return 1 / x - 1;
}
double TwoRoots(double x, double*, double*, double, double) {
    evaluations.push_back(x);
    return (x - 2) * (x - 3);
}
double NoRoot(double x, double*, double*, double, double) {
    evaluations.push_back(x);
    return x * x + 1;
}
double PassThrough(double x, double* a1, double* a2, double c1, double c2) {
    return x - (a1[0] + a2[1] + c1 * c2);
}

double Solve(Residual f, double x1, double x2, double acc, int maxit) {
    evaluations.clear();
    return RootSectant(f, x1, x2, empty, empty, nul, nul, acc, maxit);
}

TEST(RootSectant, SecantLandsOnRootAfterThreeEvaluations) {
    EXPECT_EQ(Solve(Linear, 1, 3, 1e-12, 100), 2.0);
    ASSERT_EQ(evaluations.size(), 3u);
    EXPECT_EQ(evaluations[0], 1.0);
    EXPECT_EQ(evaluations[1], 3.0);
    EXPECT_EQ(evaluations[2], 2.0);
}

TEST(RootSectant, ConvergesToSqrt2) {
    const double root = Solve(Square, 1, 2, 1e-12, 100);
    EXPECT_NEAR(root, std::sqrt(2.0), 1e-11);
    EXPECT_EQ(evaluations.back(), root);  // the last evaluation is at the root
}

TEST(RootSectant, ZeroStepCases) {
    // One start value is a root: the first step is 0 and that value returns.
    EXPECT_EQ(Solve(Linear, 2, 5, 1e-12, 100), 2.0);
    EXPECT_EQ(evaluations.size(), 3u);
    // Equal start values return after the third evaluation whatever the residual.
    EXPECT_EQ(Solve(Linear, 5, 5, 1e-12, 100), 5.0);
    EXPECT_EQ(evaluations.size(), 3u);
    // Both start values roots: the value it would iterate from (x2 on a tie).
    EXPECT_EQ(Solve(TwoRoots, 2, 3, 1e-12, 100), 3.0);
    EXPECT_EQ(evaluations.size(), 2u);
    EXPECT_EQ(Solve(TwoRoots, 3, 2, 1e-12, 100), 2.0);
}

TEST(RootSectant, Failures) {
    EXPECT_EQ(Solve(Linear, 1, 3, 1e-12, 0), 0.0);
    EXPECT_EQ(evaluations.size(), 2u);
    EXPECT_EQ(Solve(Linear, 1, 3, 1e-12, -5), 0.0);
    EXPECT_EQ(Solve(NoRoot, 1, 2, 1e-12, 100), 0.0);
    EXPECT_LE(evaluations.size(), 102u);
}

TEST(RootSectant, DampingFollowsTheLimit) {
    struct Case { int maxit; double first_iterate; };
    const Case cases[] = {{1000, 2.0}, {1001, 2.5}, {2000, 2.5}, {2001, 2.75}};
    for (const Case& c : cases) {
        const double root = Solve(Linear, 1, 3, 1e-12, c.maxit);
        ASSERT_GE(evaluations.size(), 3u);
        EXPECT_EQ(evaluations[2], c.first_iterate) << c.maxit;
        EXPECT_NEAR(root, 2.0, 1e-10) << c.maxit;
    }
}

TEST(RootSectant, NonPositiveIterateIsHalvedPreviousIterate) {
    // From 3 (|f| smaller) toward 4 the secant step is -8, to -5: replaced by 1.5.
    Solve(Reciprocal, 4, 3, 1e-12, 100);
    ASSERT_GE(evaluations.size(), 3u);
    EXPECT_DOUBLE_EQ(evaluations[2], 1.5);
    for (double x : evaluations) EXPECT_GT(x, 0.0);
}

TEST(RootSectant, RelativeStepOfAHalvedIterateUsesTheRejectedStep) {
    // From 3 toward 4 the step -8 is rejected and the iterate becomes 1.5.
    // With accuracy 2 the relative step -8/1.5 does not pass, so the search
    // goes on; the step actually taken (-1.5/1.5) would have passed.
    evaluations.clear();
    RootSectant(Reciprocal, 4, 3, empty, empty, nul, nul, 2.0, 100);
    ASSERT_GE(evaluations.size(), 3u);
    EXPECT_DOUBLE_EQ(evaluations[2], 1.5);
    EXPECT_GT(evaluations.size(), 3u);
}

TEST(RootSectant, HandsItsArgumentsToTheResidual) {
    double a1[10] = {1.0};
    double a2[10] = {0.0, 2.0};
    const double root = RootSectant(PassThrough, 1, 10, a1, a2, 3.0, 4.0, 1e-12, 100);
    EXPECT_NEAR(root, 15.0, 1e-10);
}

// The ends of the secant search, with and without early ends. RootSectant
// gives its root only where the search ends on one.
TEST(SecantSearch, EndsAsReported) {
    struct Case {
        const char* what;
        double (*f)(double);
        double x1, x2, accuracy;
        int maxit;
        Secant_Outcome early, full;  // with and without early ends
        double root;                 // the root where one is found, else 0
    };
    const Case cases[] = {
        {"x^2 - 2", [](double x) { return x * x - 2; }, 1, 2, 1e-12, 100,
         Secant_Outcome::Root, Secant_Outcome::Root, std::sqrt(2.0)},
        // -1/x from 1e200 and 2e200: the secant steps grow as the Fibonacci
        // numbers do and pass 1e300 after some 480 steps.
        {"-1/x", [](double x) { return -1 / x; }, 1e200, 2e200, 1e-12, 1000,
         Secant_Outcome::No_Root, Secant_Outcome::No_Root, 0},
        // The first secant step lands on 5, where the residual is no number.
        {"nan beyond 3", [](double x) { return x > 3 ? std::nan("") : x - 5; }, 1, 2, 1e-12,
         100, Secant_Outcome::Not_Number, Secant_Outcome::Step_Limit, 0},
        // A relative step of 1e-17 is below one ulp: the iteration ends up
        // circling ln 3.000411 within a few ulps.
        {"exp(x) - 3.000411", [](double x) { return std::exp(x) - 3.000411; }, 1, 1.2, 1e-17,
         3000, Secant_Outcome::Cycle, Secant_Outcome::Step_Limit, 0},
        {"two steps", [](double x) { return x * x - 2; }, 1e3, 2e3, 1e-12, 2,
         Secant_Outcome::Step_Limit, Secant_Outcome::Step_Limit, 0},
    };
    for (const Case& c : cases) {
        const Secant_Result early = Secant_Root(c.f, c.x1, c.x2, c.accuracy, c.maxit, true);
        const Secant_Result full = Secant_Root(c.f, c.x1, c.x2, c.accuracy, c.maxit, false);
        EXPECT_EQ(static_cast<int>(early.end), static_cast<int>(c.early)) << c.what;
        EXPECT_EQ(static_cast<int>(full.end), static_cast<int>(c.full)) << c.what;
        if (c.root != 0) {
            EXPECT_NEAR(early.x, c.root, 1e-15 * c.root) << c.what;
            EXPECT_EQ(early.x, full.x) << c.what;
        }
    }
}

TEST(SecantSearch, CycleReportsItsSpanAndBestIterate) {
    const double root = std::log(3.000411);
    const Secant_Result r = Secant_Root([](double x) { return std::exp(x) - 3.000411; }, 1,
                                          1.2, 1e-17, 3000, true);
    ASSERT_EQ(static_cast<int>(r.end), static_cast<int>(Secant_Outcome::Cycle));
    EXPECT_LE(r.lowest, r.best);
    EXPECT_LE(r.best, r.highest);
    EXPECT_NEAR(r.lowest, root, 8e-16);
    EXPECT_NEAR(r.highest, root, 8e-16);
    EXPECT_LE(r.best_f, 1e-15);
    // Without early ends the search runs to its step limit: RootSectant 0.
    EXPECT_EQ(RootSectant([](double x, double*, double*, double, double) {
                  return std::exp(x) - 3.000411;
              }, 1, 1.2, empty, empty, 0, 0, 1e-17, 3000),
              0.0);
}

TEST(IllinoisOrdered, FindsBracketedRoots) {
    EXPECT_NEAR(Illinois_Ordered([](double x) { return x * x * x - 2; }, 1, 2), std::cbrt(2.0),
                2e-15);  // the bracket closes to 1e-15 of b
    EXPECT_NEAR(Illinois_Ordered([](double x) { return std::cos(x); }, 1, 2), 2 * std::atan(1.0),
                2e-15);  // the bracket closes to 1e-15 of b
    // The first secant step lands on the root exactly.
    EXPECT_EQ(Illinois_Ordered([](double x) { return x - 2; }, 1, 4), 2.0);
}

TEST(IllinoisNewest, EndsAsReported) {
    auto log = [](double x) { return std::log(x); };
    auto exp = [](double x) { return std::exp(x); };
    auto id = [](double x) { return x; };
    // A volume falling with pressure, 1/P - 1/7, refined on ln P.
    auto v = [](double P) { return 1 / P - 1.0 / 7; };
    const Illinois_Result r = Illinois_Newest(v, log, exp, 1.0, v(1.0), 100.0, v(100.0), {});
    EXPECT_EQ(static_cast<int>(r.end), static_cast<int>(Illinois_End::Width));
    EXPECT_NEAR(std::exp(r.Best().x), 7.0, 1e-13);
    EXPECT_NEAR(r.Best().v, 7.0, 1e-13);

    auto line = [](double x) { return 2 - x; };
    const Illinois_Result z = Illinois_Newest(line, id, id, 1.0, 1.0, 4.0, -2.0, {});
    EXPECT_EQ(static_cast<int>(z.end), static_cast<int>(Illinois_End::Zero));
    EXPECT_EQ(z.b.v, 2.0);

    // A drop with no root at 2: the bracket closes on it with residuals of 1.
    auto drop = [](double x) { return x < 2 ? 1.0 : -1.0; };
    Illinois_Options o;
    o.floor = 1.0;
    const Illinois_Result w = Illinois_Newest(drop, id, id, 1.0, 1.0, 3.0, -1.0, o);
    EXPECT_EQ(static_cast<int>(w.end), static_cast<int>(Illinois_End::Width));
    EXPECT_EQ(std::fabs(w.Best_True().t), 1.0);
    EXPECT_NEAR(w.Best().v, 2.0, 1e-14);
    o.give_up_width = 1e-9;
    o.give_up_residual = 0.5;
    const Illinois_Result g = Illinois_Newest(drop, id, id, 1.0, 1.0, 3.0, -1.0, o);
    EXPECT_EQ(static_cast<int>(g.end), static_cast<int>(Illinois_End::Gave_Up));
    EXPECT_LT(std::fabs(g.b.x - g.a.x), 1e-9 * 2.0);

    o = Illinois_Options();
    o.maxit = 3;
    const Illinois_Result s = Illinois_Newest(v, log, exp, 1.0, v(1.0), 100.0, v(100.0), o);
    EXPECT_EQ(static_cast<int>(s.end), static_cast<int>(Illinois_End::Step_Limit));
    EXPECT_LT(s.a.v, 100.0);
}

TEST(RootTests, ReproducedPressureAndVolume) {
    EXPECT_TRUE(Reproduces_Pressure(0.99e-6 * 100, 100));
    EXPECT_FALSE(Reproduces_Pressure(1.01e-6 * 100, 100));
    EXPECT_TRUE(Reproduces_Pressure(-0.99e-6 * 100, -100));  // a target below 0
    EXPECT_TRUE(Reproduces_Volume(-0.99e-6 * 50, 50));
    EXPECT_FALSE(Reproduces_Volume(1.01e-6 * 50, 50));
    EXPECT_TRUE(Reproduces_Volume(0.99e-5 * 50, 50, Volume_Match_Shmonov));
    EXPECT_FALSE(Reproduces_Pressure(std::nan(""), 100));
    EXPECT_FALSE(Reproduces_Volume(std::nan(""), 50));
}

}  // namespace
