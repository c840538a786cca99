#include <gtest/gtest.h>

#include <cmath>

#include "eos/angus76.h"
#include "globals/equation.h"
#include "globals/numdef.h"

// The analytical and critical-region pressures are private to the model's
// source; compile it here once more, in a namespace of its own, to reach them.
namespace angus76_src {
#include "eos/angus76.cpp"
}

namespace {

const double Tc = 304.21;
const double Vc = 94.42870632672332;
const double Pc = 7.3825;

double Pa(double T, double V) { return angus76_src::Analytical(1, T, V); }
double Ps(double T, double V) { return angus76_src::Critical_Region(T, V); }

TEST(Angus76Pressure, GuardsLeaveTheRecordAlone) {
    CO2.Tcrit = 1.0;
    CO2.Vcrit = 2.0;
    CO2.Pcrit = 3.0;
    EXPECT_EQ(Pressure_Angus76(300.0, 1.0), 0.0);
    EXPECT_EQ(Pressure_Angus76(0.0, 100.0), 0.0);
    EXPECT_EQ(Pressure_Angus76(-1.0, 100.0), 0.0);
    EXPECT_EQ(Pressure_Angus76(std::nan(""), 100.0), 0.0);
    EXPECT_EQ(CO2.Tcrit, 1.0);
    EXPECT_EQ(CO2.Vcrit, 2.0);
    EXPECT_EQ(CO2.Pcrit, 3.0);
    EXPECT_NE(Pressure_Angus76(300.0, 1.01), 0.0);  // just above the guard
}

TEST(Angus76Pressure, StoresTheCriticalConstants) {
    Pressure_Angus76(350.0, 200.0);
    EXPECT_EQ(CO2.Tcrit, 304.21);
    EXPECT_EQ(CO2.Vcrit, 94.42870632672332);
    EXPECT_EQ(CO2.Pcrit, 7.3825);
}

TEST(Angus76Pressure, CriticalPointAndIdealGas) {
    EXPECT_NEAR(Pressure_Angus76(Tc, Vc), Pc, 1e-12);
    // Dilute gas; |B|/V is below 2e-3 here. At 250 K the radius equation
    // has a root inside the coexistence region of the scaled model, whose
    // pressure once put this state 10% high.
    for (double T : {250.0, 400.0, 1000.0}) {
        const double V = 1e5;
        EXPECT_NEAR(Pressure_Angus76(T, V) * V / (8.31451 * T), 1.0, 2e-3) << T;
    }
}

TEST(Angus76Pressure, NearTheCriticalPointBothEquationsAgreeAndAreBlended) {
    const double T = 310.0, V = 94.4;
    const double a = Pa(T, V), s = Ps(T, V);
    EXPECT_NEAR(a, s, 0.01 * s);
    const double P = Pressure_Angus76(T, V);
    EXPECT_GE(P, std::fmin(a, s));
    EXPECT_LE(P, std::fmax(a, s));
    // Closer in, the radius vector is small and the critical-region equation
    // carries the pressure.
    for (const auto& st : {std::pair<double, double>{304.5, 94.4}, {305.0, 94.0},
                           {304.22, Vc}}) {
        const double pa = Pa(st.first, st.second), ps = Ps(st.first, st.second);
        const double p = Pressure_Angus76(st.first, st.second);
        EXPECT_LT(std::fabs(p - ps), 0.1 * std::fabs(ps - pa)) << st.first << " " << st.second;
    }
}

TEST(Angus76Radius, SearchEndsAtTheCutInsideTheTwoPhaseRegion) {
    // The first secant step falls below zero and is replaced by half the
    // trial value 2 |dT|, where FX is 0 by the strict test.
    const double dT = std::fabs((303.0 - Tc) / Tc);
    EXPECT_EQ(Radius_Vector(303.0, 80.0), dT);
    EXPECT_EQ(Radius_Vector(0.0, 80.0), 0.0);
    EXPECT_EQ(Vectorial_Angle(0.0, 303.0, 80.0), 0.0);
}

TEST(Angus76Pressure, SpuriousRadiusFarFromTheCriticalPointIsNotBlended) {
    // The search stopping at r <= |dT| used to blend in the critical-region
    // pressure: 1.54 MPa instead of 0.0383 MPa, and +32% at 900 K.
    EXPECT_NEAR(Pressure_Angus76(230.0, 50000.0), 0.0383, 0.01 * 0.0383);
    EXPECT_NEAR(Pressure_Angus76(900.0, 133.0), Pa(900.0, 133.0), 0.01 * Pa(900.0, 133.0));
    EXPECT_NEAR(Pressure_Angus76(303.0, 80.0), Pa(303.0, 80.0), 1e-12);
}

TEST(Angus76Pressure, FiniteLimitAtTheCriticalTemperature) {
    // 31.06 C typed gives exactly 304.21 K, where both start values of the
    // radius search are 0.
    for (double V : {50.0, 80.0, 94.0, 100.0, 120.0, 200.0, 1000.0}) {
        const double P = Pressure_Angus76(Tc, V);
        ASSERT_TRUE(std::isfinite(P)) << V;
        EXPECT_NEAR(P, Pressure_Angus76(Tc + 1e-6, V), 1e-5 * P) << V;
        EXPECT_NEAR(P, Pressure_Angus76(Tc - 1e-6, V), 1e-5 * P) << V;
    }
}

}  // namespace
