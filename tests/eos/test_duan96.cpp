// Duan, Moller & Weare (1996) corresponding-states equation with methane as
// the reference fluid: mapping, parameter sets, components without
// parameters, and ln(phi) against the model's own pressure.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <cmath>

#include "eos/duan96.h"
#include "globals/numdef.h"
#include "lnphi_quadrature.h"

namespace {

// The model's gas constant in MPa cm3/(mol K): P V/(R T) is the reference
// fluid's Z.
const double R = 8.314467;

Gas* const Ten[10] = {&H2O, &CO2, &CH4, &N2, &C2H6,
                      &H2S, &NH3, &H2,  &O2, &CO};

double Pure(int i, double* x) {
    for (int k = 0; k < 10; k++) x[k] = 0.0;
    x[i] = 1.0;
    return 0.0;
}

double Z_Of(double* x, double T, double V) {
    return Pressure_Duan96(x, T, V) * V / (R * T);
}

void Expect_Invalid(int phase) {
    for (Gas* g : Ten) {
        EXPECT_EQ(g->Coefficient[phase], 1.0);
        EXPECT_EQ(g->Fugacity[phase], 0.0);
    }
}

TEST(Duan96, MethaneAtNormalConditions) {
    // Methane at 0 C and 1 atm has Z = 0.9976 (second virial coefficient
    // about -53 cm3/mol).
    double x[10];
    Pure(2, x);
    const double V = Volume_Duan96(22400.0, x, 273.15, 0.101325);
    EXPECT_NEAR(0.101325 * V / (R * 273.15), 0.9976, 1e-4);
}

TEST(Duan96, ParameterSetChangesBelow273_15K) {
    double x[10];
    Pure(2, x);
    const double at = Pressure_Duan96(x, 273.15, 150.0);
    const double above = Pressure_Duan96(x, 273.15 + 1e-7, 150.0);
    const double below = Pressure_Duan96(x, 273.15 - 1e-7, 150.0);
    EXPECT_NEAR(at, above, 1e-8 * at);
    EXPECT_GT(std::fabs(below - at), 1e-3 * at);
}

// Pure CO2 at (T, V) is methane at the corresponding state, scaled back by
// the energy and size ratios (both temperatures in the same parameter set).
TEST(Duan96, PureGasIsTheReferenceFluidAtTheCorrespondingState) {
    double co2[10], ch4[10];
    Pure(1, co2);
    Pure(2, ch4);
    const double s = std::pow(3.691 / 3.69, 3.0);
    for (double V : {60.0, 150.0, 1000.0}) {
        const double T = 500.0;
        const double P = Pressure_Duan96(co2, T, V);
        const double Pref = Pressure_Duan96(ch4, 154.0 * T / 247.0, V * s);
        EXPECT_NEAR(P, Pref * (247.0 / 154.0) * s, 1e-12 * P) << V;
    }
}

TEST(Duan96, ComponentsWithoutParametersOnlyDilute) {
    // Half CO2, half C2H6: em and sm are a quarter of CO2's, so the state
    // maps onto pure CO2 at four times T and 64 times V.
    double mix[10] = {0, 0.5, 0, 0, 0.5, 0, 0, 0, 0, 0};
    double co2[10];
    Pure(1, co2);
    const double T = 300.0, V = 50.0;
    const double P = Pressure_Duan96(mix, T, V);
    EXPECT_NEAR(P, 16.0 * Pressure_Duan96(co2, 4 * T, 64 * V), 1e-12 * P);

    Fugacity_Duan96(1, mix, T, P, V);
    EXPECT_EQ(C2H6.Coefficient[1], 1.0);
    EXPECT_EQ(C2H6.Fugacity[1], 0.5 * P);
    EXPECT_EQ(NH3.Coefficient[1], 1.0);
    EXPECT_EQ(NH3.Fugacity[1], 0.0);
    EXPECT_NE(CO2.Coefficient[1], 1.0);
    EXPECT_DOUBLE_EQ(CO2.Fugacity[1], CO2.Coefficient[1] * 0.5 * P);
}

TEST(Duan96, NoEnergyOrSizeGivesNoState) {
    double c2h6[10], nh3[10];
    Pure(4, c2h6);
    Pure(6, nh3);
    double both[10] = {0, 0, 0, 0, 0.3, 0, 0.7, 0, 0, 0};
    for (double* x : {c2h6, nh3, both}) {
        EXPECT_EQ(Pressure_Duan96(x, 400.0, 100.0), 0.0);
        Fugacity_Duan96(2, x, 400.0, 10.0, 100.0);
        Expect_Invalid(2);
    }
}

TEST(Duan96, InvalidInputs) {
    double x[10] = {0.2, 0.2, 0.2, 0.1, 0.1, 0.05, 0.05, 0.05, 0.025, 0.025};
    EXPECT_EQ(Pressure_Duan96(x, 400.0, 0.0), 0.0);
    EXPECT_EQ(Pressure_Duan96(x, 0.0, 100.0), 0.0);
    EXPECT_EQ(Volume_Duan96(100.0, x, 400.0, 0.0), 0.0);
    EXPECT_EQ(Volume_Duan96(100.0, x, 400.0, -5.0), 0.0);
    EXPECT_EQ(Volume_Duan96(0.0, x, 400.0, 20.0), 0.0);  // failed start
    Fugacity_Duan96(8, x, 0.0, 10.0, 100.0);
    Expect_Invalid(8);
    Fugacity_Duan96(7, x, 400.0, 10.0, -1.0);
    Expect_Invalid(7);
}

TEST(Duan96, FractionsAreNormalisedOnACopy) {
    double x[10] = {0.2, 0.4, 0.6, 0.2, 0, 0, 0, 0, 0, 0.6};
    double y[10] = {0.1, 0.2, 0.3, 0.1, 0, 0, 0, 0, 0, 0.3};
    EXPECT_EQ(Pressure_Duan96(x, 450.0, 120.0), Pressure_Duan96(y, 450.0, 120.0));
    EXPECT_EQ(x[1], 0.4);
}

TEST(Duan96, VolumeInvertsPressure) {
    const struct {
        double x[10];
        double T, V;
    } cases[] = {
        {{0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, 250.0, 300.0},
        {{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 400.0, 100.0},
        {{0.3, 0.3, 0.2, 0.1, 0.05, 0.05, 0, 0, 0, 0}, 600.0, 70.0},
        {{0, 0, 0, 0.2, 0, 0, 0, 0.5, 0.2, 0.1}, 300.0, 500.0},
    };
    for (const auto& c : cases) {
        double x[10];
        for (int i = 0; i < 10; i++) x[i] = c.x[i];
        const double P = Pressure_Duan96(x, c.T, c.V);
        ASSERT_GT(P, 0.0);
        EXPECT_NEAR(Volume_Duan96(1.05 * c.V, x, c.T, P), c.V, 1e-9 * c.V)
            << c.T << " K";
    }
}

TEST(Duan96, PureGasLnPhiMatchesIntegratedPressure) {
    const struct {
        int gas;
        double T, V;
    } cases[] = {{2, 250.0, 500.0}, {2, 400.0, 100.0}, {1, 400.0, 100.0},
                 {0, 700.0, 80.0},  {3, 300.0, 100.0}, {7, 300.0, 50.0},
                 {5, 500.0, 150.0}};
    for (const auto& c : cases) {
        double x[10];
        Pure(c.gas, x);
        const double P = Pressure_Duan96(x, c.T, c.V);
        const double Z = Z_Of(x, c.T, c.V);
        const double expected =
            lnphi_quadrature::Helmholtz_Residual(
                [&](double V) { return Z_Of(x, c.T, V); }, c.V) +
            Z - 1 - std::log(Z);
        Fugacity_Duan96(1, x, c.T, P, c.V);
        EXPECT_NEAR(std::log(Ten[c.gas]->Coefficient[1]), expected, 1e-8)
            << "gas " << c.gas << " at " << c.T << " K";
    }
}

// ln(phi_i) = d(n a_res)/dn_i at fixed T and total volume, minus ln Z, for a
// mixture with pair factors and a component without parameters.
TEST(Duan96, MixtureLnPhiMatchesDerivativeOfResidualEnergy) {
    const double T = 500.0, Vt = 90.0;
    double n[10] = {0.3, 0.25, 0.15, 0.1, 0.05, 0.05, 0, 0.05, 0.03, 0.02};
    auto nA = [&](const double* amounts) {
        double total = 0.0, x[10];
        for (int i = 0; i < 10; i++) total += amounts[i];
        for (int i = 0; i < 10; i++) x[i] = amounts[i];
        return total * lnphi_quadrature::Helmholtz_Residual(
                           [&](double V) { return Z_Of(x, T, V); }, Vt / total);
    };
    const double Z = Z_Of(n, T, Vt);
    Fugacity_Duan96(1, n, T, Pressure_Duan96(n, T, Vt), Vt);
    for (int i : {0, 1, 2, 3, 5, 7, 8, 9}) {
        const double expected =
            lnphi_quadrature::Partial(nA, n, i, 1e-5) - std::log(Z);
        EXPECT_NEAR(std::log(Ten[i]->Coefficient[1]), expected, 1e-7)
            << "gas " << i;
    }
}

}  // namespace

namespace {

// Every root of P(V) = P on a fine grid of the model's own pressure, with
// the sign of its slope.
std::vector<std::pair<double, bool>> Scanned_Roots(double* x, double T, double P) {
    std::vector<std::pair<double, bool>> roots;
    double V0 = 20.0, f0 = Pressure_Duan96(x, T, V0) - P;
    for (int k = 1; k <= 200000; k++) {
        const double V = V0 * std::pow(1e6 / 20.0, 1.0 / 200000);
        const double f = Pressure_Duan96(x, T, V) - P;
        if ((f > 0) != (f0 > 0)) roots.push_back({0.5 * (V + V0), f < f0});
        V0 = V;
        f0 = f;
    }
    return roots;
}

// Near-pure CO2 at 0 C: the search from the Redlich & Kwong liquid-like root
// (about 60 cm3/mol) ended on the loop's middle root; each slot gets its
// branch's root, the smallest or the largest falling root of the scan.
TEST(Duan96, EachSlotGetsTheRootOfItsBranch) {
    double x[10] = {0, 0.9999, 0.0001};
    const double T = 273.15, P = 3.49962;
    const auto roots = Scanned_Roots(x, T, P);
    ASSERT_EQ(roots.size(), 3u);
    ASSERT_TRUE(roots[0].second && !roots[1].second && roots[2].second);
    EXPECT_NEAR(Volume_Duan96(60.0, x, T, P), roots[1].first, 1e-4 * roots[1].first);
    const double VL = Volume_Duan96_Branch(0, 60.0, x, T, P);
    const double VV = Volume_Duan96_Branch(2, 60.0, x, T, P);
    EXPECT_NEAR(VL, roots[0].first, 1e-4 * roots[0].first);
    EXPECT_NEAR(VV, roots[2].first, 1e-4 * roots[2].first);
    EXPECT_NEAR(Pressure_Duan96(x, T, VL), P, 1e-9 * P);
    EXPECT_NEAR(Pressure_Duan96(x, T, VV), P, 1e-9 * P);
    // One root above the critical point, kept from the search.
    const double V = Volume_Duan96(100.0, x, 500.0, 20.0);
    EXPECT_EQ(Volume_Duan96_Branch(0, 100.0, x, 500.0, 20.0), V);
    EXPECT_EQ(Volume_Duan96_Branch(2, 100.0, x, 500.0, 20.0), V);
}

}  // namespace
