/*
 * Checks the nitrogen pressure function against its critical point and its dilute limit, and
 * checks how it treats the shared N2 record.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "eos/angus79.h"
#include "globals/numdef.h"

namespace {

TEST(Angus79Pressure, CriticalPoint) {
    // 126.2 K, 11.21 mol/dm3, 3.400 MPa (Angus et al. 1979).
    EXPECT_NEAR(Pressure_Angus79(126.2, 1.0 / 0.01121), 3.400, 0.004);
}

TEST(Angus79Pressure, IdealGasLimit) {
    for (double T : {80.0, 300.0, 1000.0}) {
        // At 1e9 cm3/mol interaction terms are negligible, so P V / (R T) must be 1.
        const double V = 1e9;
        EXPECT_NEAR(Pressure_Angus79(T, V) * V / (8.31434 * T), 1.0, 1e-6) << T;
    }
}

TEST(Angus79Pressure, GuardsLeaveTheRecordAlone) {
    // This marker must survive the four rejected calls; the first valid call replaces it with
    // 126.2.
    N2.Tcrit = 99.0;
    EXPECT_EQ(Pressure_Angus79(0.0, 100.0), 0.0);
    EXPECT_EQ(Pressure_Angus79(300.0, 0.0), 0.0);
    EXPECT_EQ(Pressure_Angus79(300.0, -3.0), 0.0);
    EXPECT_EQ(Pressure_Angus79(std::nan(""), 100.0), 0.0);
    EXPECT_EQ(N2.Tcrit, 99.0);
    Pressure_Angus79(300.0, 100.0);
    EXPECT_EQ(N2.Tcrit, 126.2);
}

TEST(Angus79Pressure, MolarMassCancels) {
    const double P = Pressure_Angus79(150.0, 60.0);
    N2.Mole_Weight *= 0.6;
    EXPECT_NEAR(Pressure_Angus79(150.0, 60.0), P, 1e-12 * P);
}

}  // namespace
