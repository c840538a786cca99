/*
 * Checks the global element, gas, salt and ion records and the setters that write into them by
 * number. The StartUp tests read values as they stand before anything has changed them, while the
 * Setters tests write to the same globals and put nothing back. The StartUp tests therefore have
 * to run first, which GoogleTest's default order of definition gives. Shuffled, the 0.25 written
 * to CO2.Molefraction[8] or the 1.0 written to Li2CO3.Molefraction[9] would fail the preset test.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "globals/numdef.h"

namespace {

// The expected values follow from the atomic weights. H2 at 2.01588 gives H = 1.00794 and O2 at
// 31.9988 gives O = 15.9994, so H2O is 2 * 1.00794 + 15.9994 = 18.01528.
TEST(StartUp, MolarMassesFromFormulaSums) {
    struct Case { const char* name; double value; double expected; };
    const Case cases[] = {
        {"H2O", H2O.Mole_Weight, 18.01528},   {"CO2", CO2.Mole_Weight, 44.0098},
        {"CH4", CH4.Mole_Weight, 16.04276},   {"N2", N2.Mole_Weight, 28.01348},
        {"C2H6", C2H6.Mole_Weight, 30.06964}, {"H2S", H2S.Mole_Weight, 34.08188},
        {"NH3", NH3.Mole_Weight, 17.03056},   {"H2", H2.Mole_Weight, 2.01588},
        {"O2", O2.Mole_Weight, 31.9988},      {"CO", CO.Mole_Weight, 28.0104},
        {"NaCl", NaCl.Mole_Weight, 58.442468}, {"KCl", KCl.Mole_Weight, 74.551},
        {"CaCl2", CaCl2.Mole_Weight, 110.9834}, {"MgCl2", MgCl2.Mole_Weight, 95.2104},
        {"FeCl2", FeCl2.Mole_Weight, 126.7504},
        {"He", He.Mole_Weight, 4.002602},     {"Ar", Ar.Mole_Weight, 39.948},
    };
    // Summing doubles may leave an error in the last bits, so the comparison allows 1e-9, far
    // below the last digit listed.
    for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-9) << c.name;
}

TEST(StartUp, IonChargesFromOxidationStates) {
    struct Case { const char* name; int charge; int expected; };
    const Case cases[] = {
        {"Na+", iNa.Charge, 1},    {"K+", iK.Charge, 1},      {"Ca++", iCa.Charge, 2},
        {"Mg++", iMg.Charge, 2},   {"Fe++", iFe.Charge, 2},   {"Li+", iLi.Charge, 1},
        {"H+", iH.Charge, 1},      {"Cl-", iCl.Charge, -1},   {"HSO4-", iHSO4.Charge, -1},
        {"SO4--", iSO4.Charge, -2}, {"OH-", iOH.Charge, -1},  {"HCO3-", iHCO3.Charge, -1},
        {"CO3--", iCO3.Charge, -2},
    };
    for (const Case& c : cases) EXPECT_EQ(c.charge, c.expected) << c.name;
}

TEST(StartUp, MolefractionPresets) {
    // Gases start with 1 in slots 0, 1 and 3, salts and ions with 1 in slots 0, 1 and 2. Only
    // slots 2 and 3 tell the two presets apart.
    const double gas[10] = {1, 1, 0, 1, 0, 0, 0, 0, 0, 0};
    const double other[10] = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    for (int s = 0; s < 10; ++s) {
        EXPECT_EQ(CO2.Molefraction[s], gas[s]) << s;
        EXPECT_EQ(Benzene.Molefraction[s], gas[s]) << s;
        EXPECT_EQ(KCl.Molefraction[s], other[s]) << s;
        EXPECT_EQ(Li2CO3.Molefraction[s], other[s]) << s;
        EXPECT_EQ(iK.Molefraction[s], other[s]) << s;
        EXPECT_EQ(iCO3.Molefraction[s], other[s]) << s;
        EXPECT_EQ(H2O.Fugacity[s], 0.0);
        EXPECT_EQ(H2O.Coefficient[s], 0.0);
        EXPECT_EQ(Density[s], 0.0);
        EXPECT_EQ(Molar_Volume[s], 0.0);
    }
}

// Holds only while nothing in the same process has filled in the critical constants before this
// test runs.
TEST(StartUp, CriticalConstantsZeroUntilLoaded) {
    const Gas* gases[] = {&H2O, &CO2, &CH4, &N2, &C2H6, &H2S, &NH3, &H2, &O2, &CO, &Ar, &He, &Benzene};
    for (const Gas* g : gases) {
        EXPECT_EQ(g->Tcrit, 0.0);
        EXPECT_EQ(g->Pcrit, 0.0);
        EXPECT_EQ(g->Vcrit, 0.0);
        EXPECT_EQ(g->Acentric, 0.0);
        EXPECT_EQ(g->Ttrip, 0.0);
    }
}

TEST(StartUp, ElementRecords) {
    EXPECT_EQ(Hydrogen.Atomic_Number, 1);
    EXPECT_EQ(Hydrogen.Oxidation_State2, -1);
    EXPECT_EQ(Uun.Atomic_Number, 110);
    EXPECT_EQ(Uun.Atomic_Weight, 269.0);
    EXPECT_EQ(Curium.Atomic_Weight, 247.0);
    EXPECT_EQ(Berkelium.Atomic_Weight, 247.0);
    EXPECT_EQ(Protactinium.Oxidation_State1, 5);
    EXPECT_EQ(Protactinium.Oxidation_State2, 4);
    EXPECT_EQ(Helium.Oxidation_State1, 0);
    EXPECT_EQ(Silicon.Oxidation_State1, -4);
    // Pins the constructor's argument order: number, weight, then the three oxidation states. A
    // new argument in between would shift the values checked here.
    const Element e(7, 1.5, 1, 2, 3);
    EXPECT_EQ(e.Atomic_Number, 7);
    EXPECT_EQ(e.Atomic_Weight, 1.5);
    EXPECT_EQ(e.Oxidation_State3, 3);
    EXPECT_EQ(empty[9], 0.0);
    EXPECT_EQ(nul, 0.0);
}

TEST(Setters, GasCodesSelectRecords) {
    Gas_Molefractions(1, 8, 0.25);
    EXPECT_EQ(CO2.Molefraction[8], 0.25);
    // The neighbouring slot and another gas must stay as they were, so a wrong index or a wrong
    // record shows up.
    EXPECT_EQ(CO2.Molefraction[7], 0.0);
    EXPECT_EQ(CH4.Molefraction[8], 0.0);

    Gas_Coefficients(129, 0, 0.5);
    EXPECT_EQ(Benzene.Coefficient[0], 0.5);
    Gas_Fugacities(100, 2, 3.0);
    EXPECT_EQ(Propane.Fugacity[2], 3.0);
    Gas_Fugacities(11, 2, 4.0);
    EXPECT_EQ(He.Fugacity[2], 4.0);
}

// The codes tried lie next to valid ones (12 after 11, 99 before 100, 130 after 129) or are
// negative. Whole records are compared, so a write to a different field or slot of these three
// gases counts as well.
TEST(Setters, CodesWithoutRecordChangeNothing) {
    const Gas before_benzene = Benzene;
    const Gas before_he = He;
    const Gas before_propane = Propane;
    Gas_Fugacities(12, 2, 5.0);
    Gas_Coefficients(99, 2, 5.0);
    Gas_Molefractions(-1, 0, 5.0);
    Gas_Coefficients(130, 0, 0.5);
    Gas_Molefractions(-100, 0, 5.0);
    EXPECT_EQ(0, std::memcmp(&before_benzene, &Benzene, sizeof(Gas)));
    EXPECT_EQ(0, std::memcmp(&before_he, &He, sizeof(Gas)));
    EXPECT_EQ(0, std::memcmp(&before_propane, &Propane, sizeof(Gas)));
}

TEST(Setters, SaltAndIonCodes) {
    Salt_Molefractions(28, 9, 1.0);
    EXPECT_EQ(Li2CO3.Molefraction[9], 1.0);
    const Salt li = Li2CO3;
    // The value differs from the 1.0 stored just before, so a write that landed in Li2CO3 would
    // change the bytes compared.
    Salt_Molefractions(29, 9, 2.0);
    Salt_Molefractions(-1, 9, 2.0);
    EXPECT_EQ(0, std::memcmp(&li, &Li2CO3, sizeof(Salt)));

    Ion_Molefractions(7, 0, 0.1);
    EXPECT_EQ(iCl.Molefraction[0], 0.1);
    Ion_Molefractions(5, 0, 0.1);
    EXPECT_EQ(iLi.Molefraction[0], 0.1);
    // Slot 0 of iCO3 still holds its preset 1, which a stray 0.7 would replace.
    const Ion co3 = iCO3;
    Ion_Molefractions(13, 0, 0.7);
    Ion_Molefractions(-1, 0, 0.7);
    EXPECT_EQ(0, std::memcmp(&co3, &iCO3, sizeof(Ion)));
}

}  // namespace
