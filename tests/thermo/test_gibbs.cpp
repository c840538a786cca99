/*
 * Checks the Gibbs energy from Gibbs_1b against simple cases worked out directly and against
 * numerical integration of a ten-term heat capacity. Cp evaluates that heat capacity and
 * Gibbs_By_Quadrature integrates it. Both routes receive the same coefficient array, so the order
 * of terms in Cp has to match the one Gibbs_1b uses.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "thermo/gibbs.h"

namespace {

double Cp(const double* p, double T) {
    return p[0] + p[1] / std::sqrt(T) + p[2] / T + p[3] / (T * T) +
           p[4] / (T * T * T) + p[5] / (T * T * T * T) + p[6] * std::sqrt(T) +
           p[7] * T + p[8] * T * T + p[9] * T * T * T;
}

// H0 - T S0 + int Cp dT - T int Cp/T dT by composite Simpson quadrature.
double Gibbs_By_Quadrature(const double* p, double T, double T0, double H0,
                           double S0) {
    // Simpson's rule needs an even number of intervals; an odd n would break the 1, 4, 2, ..., 4,
    // 1 weight pattern.
    const int n = 2000;
    // Negative when T lies below T0, which gives both integrals the right sign: at 250 K, h =
    // -48.15 / 2000.
    const double h = (T - T0) / n;
    double i1 = 0.0, i2 = 0.0;
    for (int k = 0; k <= n; ++k) {
        const double t = T0 + k * h;
        const double w = (k == 0 || k == n) ? 1.0 : (k % 2 ? 4.0 : 2.0);
        i1 += w * Cp(p, t);
        i2 += w * Cp(p, t) / t;
    }
    i1 *= h / 3;
    i2 *= h / 3;
    return H0 - T * S0 + i1 - T * i2;
}

TEST(Gibbs1b, ConstantHeatCapacity) {
    double p[10] = {75.3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // 75.3 (273.15 - 298.15 - 273.15 ln(273.15 / 298.15))
    EXPECT_NEAR(Gibbs_1b(p, 273.15, 298.15, 0.0, 0.0), -81.2276, 5e-5);
}

TEST(Gibbs1b, WithoutHeatCapacity) {
    double p[10] = {};
    EXPECT_NEAR(Gibbs_1b(p, 400.0, 298.15, -285830.0, 69.95),
                -285830.0 - 400.0 * 69.95, 1e-9);
}

TEST(Gibbs1b, AtTheReferenceTemperatureEveryTermVanishes) {
    double p[10] = {75.3, -1.5e3, 2.0e4, -3.0e6, 4.0e8, -5.0e10,
                    6.0,  0.05,   -2e-5, 3e-8};
    const double G = Gibbs_1b(p, 298.15, 298.15, -285830.0, 69.95);
    EXPECT_NEAR(G, -285830.0 - 298.15 * 69.95, 1e-8 * 285830.0);
}

TEST(Gibbs1b, EachTermMatchesTheIntegralOfItsHeatCapacity) {
    // one coefficient at a time, scaled to a heat capacity of order 10-100
    const double scale[10] = {75.3, 500.0, 1.0e4, 1.0e6, 1.0e8,
                              1.0e10, 3.0,  0.1,   1e-4,  1e-7};
    for (int i = 0; i < 10; ++i) {
        for (double T : {250.0, 273.15, 600.0}) {
            SCOPED_TRACE(testing::Message() << "p" << i << " T " << T);
            double p[10] = {};
            p[i] = scale[i];
            const double expect = Gibbs_By_Quadrature(p, T, 298.15, 1000.0, 50.0);
            // The absolute part keeps the tolerance usable if the expected energy comes close to
            // zero.
            EXPECT_NEAR(Gibbs_1b(p, T, 298.15, 1000.0, 50.0), expect,
                        1e-9 * std::fabs(expect) + 1e-9);
        }
    }
}

TEST(Gibbs1b, NonPositiveTemperaturesGiveZero) {
    double p[10] = {75.3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // With H0 = 1 the formula would tend to 1 at T = 0, so the zero must come from a separate
    // check.
    EXPECT_EQ(Gibbs_1b(p, 0.0, 298.15, 1.0, 1.0), 0.0);
    EXPECT_EQ(Gibbs_1b(p, 273.15, 0.0, 1.0, 1.0), 0.0);
    EXPECT_EQ(Gibbs_1b(p, -1.0, 298.15, 1.0, 1.0), 0.0);
}

}  // namespace
