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

}  // namespace
