/*
 * Checks that loading the critical constants fills the global gas records, and that a second load
 * resets only those constants, leaving other fields alone.
 */
#include <gtest/gtest.h>

#include "eos/reid.h"
#include "globals/numdef.h"

namespace {

TEST(ReidConstants, LoadsTableIntoRecords) {
    // Holds only while nothing in this process has loaded the table yet, so this test must run
    // first.
    EXPECT_EQ(CO2.Tcrit, 0.0);
    Reid_Constants();
    EXPECT_EQ(CO2.Tcrit, 304.2);
    EXPECT_EQ(H2O.Pcrit, 22.05);  // MPa
    EXPECT_EQ(N2.Vcrit, 89.5);
    EXPECT_EQ(H2.Acentric, -0.22);
    EXPECT_EQ(Ar.Acentric, -0.004);
    EXPECT_EQ(He.Acentric, -0.387);
    EXPECT_EQ(Benzene.Tcrit, 562.1);
    EXPECT_EQ(Benzene.Acentric, 0.212);
    EXPECT_EQ(He.Pcrit, 0.227);
}

TEST(ReidConstants, RestoresOverwrittenValuesAndTouchesNothingElse) {
    // Differs from the table's 304.2, so the check after the reload fails if Tcrit is not
    // rewritten.
    CO2.Tcrit = 304.1282;  // as a saturation curve would store its own
    CO2.Ttrip = 216.592;
    CO2.Fugacity[3] = 2.5;
    const double mw = CO2.Mole_Weight;
    Reid_Constants();
    EXPECT_EQ(CO2.Tcrit, 304.2);
    EXPECT_EQ(CO2.Ttrip, 216.592);
    EXPECT_EQ(CO2.Fugacity[3], 2.5);
    EXPECT_EQ(CO2.Mole_Weight, mw);
    EXPECT_EQ(CO2.Molefraction[0], 1.0);
    EXPECT_EQ(CO2.Molefraction[2], 0.0);
}

}  // namespace
