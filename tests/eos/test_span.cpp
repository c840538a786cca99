#include <gtest/gtest.h>

#include <cmath>

#include "eos/span.h"
#include "globals/numdef.h"
#include "helmholtz_checks.h"

// The residual function is private to the model's source; compile it here
// once more, in a namespace of its own, to reach it.
namespace span_src {
#include "eos/span.cpp"
}

namespace {

const double R = 8.31451;
double Vc() { return (1000.0 * CO2.Mole_Weight) * 0.00213857998289136; }

TEST(SpanPressure, KnownStates) {
    struct Case {
        double T, V, P, tol;
    };
    const Case cases[] = {
        {350.0, 2000.0, 1.39504, 5e-6},   // near the ideal gas
        {400.0, 100.0, 22.8280, 5e-5},
        {500.0, 40.0, 311.566, 5e-4},
        {293.15, 60.0, 4.99114, 5e-6},    // liquid at 20 C
        {304.0, 100.0, 7.35605, 5e-6},    // where the non-analytic terms weigh most
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.T);
        EXPECT_NEAR(Pressure_Span(c.T, c.V), c.P, c.tol);
    }
    EXPECT_NEAR(R * 350.0 / 2000.0, 1.45504, 5e-6);
}

TEST(SpanPressure, FiniteAtTheCriticalPoint) {
    // delta = tau = 1 exactly: the non-analytic terms take their limit 0
    EXPECT_NEAR(Vc(), 94.1185, 5e-5);
    const double p = Pressure_Span(304.1282, Vc());
    EXPECT_TRUE(std::isfinite(p));
    EXPECT_NEAR(p, 7.3773, 5e-5);
    for (int what = 0; what <= 5; ++what) {
        if (what == 2) continue;  // the heat-capacity term diverges there
        EXPECT_TRUE(std::isfinite(span_src::AResidual_Span(what, 1.0, 1.0))) << what;
    }
    EXPECT_FALSE(std::isnan(span_src::AResidual_Span(2, 1.0, 1.0)));
    // and the pressure is continuous through it
    EXPECT_NEAR(Pressure_Span(304.1282 * (1 + 1e-9), Vc() * (1 + 1e-9)), p, 1e-6);
    EXPECT_NEAR(Pressure_Span(304.1282 * (1 - 1e-9), Vc() * (1 - 1e-9)), p, 1e-6);
}

TEST(SpanPressure, NonPositiveOrNanInputsGiveZero) {
    helmholtz_checks::Expect_Zero_Pressure_Outside_Domain(Pressure_Span);
}

TEST(SpanResidual, GuardsAndUnknownSelectors) {
    helmholtz_checks::Expect_Residual_Guards(span_src::AResidual_Span, 1.2, 0.5);
}

// First derivatives against central differences of phi_r, second derivatives
// against central differences of the first ones.
TEST(SpanResidual, DerivativesMatchFiniteDifferences) {
    const helmholtz_checks::State states[] = {
        {1.2, 0.5},        // gas
        {0.608, 2.35},     // dense supercritical fluid
        {1.037, 1.7},      // liquid
        {1.00042, 0.941},  // close to the critical point
        {0.99, 1.0},       // exactly on the critical isochore
        {1.01, 1.0005},    // just above it
        {1.02, 0.9995},    // just below it
        {1.0005, 0.999},   // near the critical point on both axes
    };
    helmholtz_checks::Expect_Derivatives_Match_Finite_Differences(
        span_src::AResidual_Span, states);
}

}  // namespace
