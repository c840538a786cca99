// Start-up data of the component records: element table (IUPAC standard
// atomic weights of the mid-1990s), molar masses from formula sums, ion charges
// from oxidation states.
#include "globals/numdef.h"

#include <cstdint>

// Constant-initialised, so the table exists before any dynamic initialiser.
Element Hydrogen(1, 1.00794, 1, -1, 0);
Element Helium(2, 4.002602, 0, 0, 0);
Element Lithium(3, 6.941, 1, 0, 0);
Element Beryllium(4, 9.012182, 2, 0, 0);
Element Boron(5, 10.811, 3, 0, 0);
// Slot order matters in the oxidation states: Init_Component_Tables reads carbon's second slot, 4,
// for the charges of iHCO3 and iCO3. Moving the 4 to another slot would change both charges.
Element Carbon(6, 12.011, 2, 4, -4);
Element Nitrogen(7, 14.00674, 1, 2, 3);
// The first slot, -2, enters the charge of iOH and of the four oxygen-bearing sums built at
// start-up, so it has to stay the oxide state.
Element Oxygen(8, 15.9994, -2, 0, 0);
Element Fluorine(9, 18.9984032, -1, 0, 0);
Element Neon(10, 20.1797, 0, 0, 0);
Element Sodium(11, 22.989768, 1, 0, 0);
Element Magnesium(12, 24.305, 2, 0, 0);
Element Aluminium(13, 26.981539, 3, 0, 0);
Element Silicon(14, 28.0855, -4, 2, 4);
Element Phosphorus(15, 30.973762, -3, 3, 5);
// The third slot, 6, is the state that iHSO4 and iSO4 are built from; the -2 in the first slot
// plays no part in any charge here.
Element Sulphur(16, 32.066, -2, 4, 6);
Element Chlorine(17, 35.4527, -1, 1, 5);
Element Argon(18, 39.948, 0, 0, 0);
Element Potasium(19, 39.0983, 1, 0, 0);
Element Calcium(20, 40.078, 2, 0, 0);
Element Scandium(21, 44.95591, 3, 0, 0);
Element Titanium(22, 47.867, 2, 3, 4);
Element Vanadium(23, 50.9415, 2, 3, 4);
Element Chromium(24, 51.9961, 2, 3, 6);
Element Manganese(25, 54.93805, 2, 3, 4);
// The first slot, 2, becomes the charge of iFe, so the ion record stands for ferrous iron,
// although FeCl3 is among the salts.
Element Iron(26, 55.845, 2, 3, 0);
Element Cobalt(27, 58.9332, 2, 3, 0);
Element Nickel(28, 58.6934, 2, 3, 0);
Element Copper(29, 63.546, 1, 2, 0);
Element Zinc(30, 65.39, 2, 0, 0);
Element Gallium(31, 69.723, 3, 0, 0);
Element Germanium(32, 72.61, 2, 4, 0);
Element Arsenic(33, 74.92159, -3, 3, 5);
Element Selenium(34, 78.96, -2, 4, 6);
Element Bromine(35, 79.904, -1, 1, 5);
Element Krypton(36, 83.8, 0, 0, 0);
Element Rubidium(37, 85.4678, 1, 0, 0);
Element Strontium(38, 87.62, 2, 0, 0);
Element Yttrium(39, 88.90585, 3, 0, 0);
Element Zirconium(40, 91.224, 4, 0, 0);
Element Niobium(41, 92.90638, 3, 5, 0);
Element Molybdenum(42, 95.94, 6, 0, 0);
// A whole mass number is entered where an element has no stable isotope to give a standard weight;
// the int literal converts to double without loss.
Element Technetium(43, 98, 4, 6, 7);
Element Ruthenium(44, 101.07, 3, 0, 0);
Element Rhodium(45, 102.9055, 3, 0, 0);
Element Palladium(46, 106.42, 2, 4, 0);
Element Silver(47, 107.8682, 1, 0, 0);
Element Cadmium(48, 112.411, 2, 0, 0);
Element Indium(49, 114.818, 3, 0, 0);
Element Tin(50, 118.71, 2, 4, 0);
Element Antimony(51, 121.76, -3, 3, 5);
Element Tellurium(52, 127.6, -2, 4, 6);
Element Iodine(53, 126.90447, -1, 1, 5);
Element Xenon(54, 131.29, 0, 0, 0);
Element Cesium(55, 132.90543, 1, 0, 0);
Element Barium(56, 137.327, 2, 0, 0);
Element Lanthanum(57, 138.9055, 3, 0, 0);
Element Cerium(58, 140.115, 3, 4, 0);
Element Praseodymium(59, 140.90765, 3, 0, 0);
Element Neodymium(60, 144.24, 3, 0, 0);
Element Promethium(61, 145, 3, 0, 0);
Element Samarium(62, 150.36, 2, 3, 0);
Element Europium(63, 151.965, 2, 3, 0);
Element Gadolinium(64, 157.25, 3, 0, 0);
Element Terbium(65, 158.92534, 3, 0, 0);
Element Dysprosium(66, 162.5, 3, 0, 0);
Element Holmium(67, 164.93032, 3, 0, 0);
Element Erbium(68, 167.26, 3, 0, 0);
Element Thulium(69, 168.93421, 3, 0, 0);
Element Ytterbium(70, 173.04, 2, 3, 0);
Element Lutetium(71, 174.967, 3, 0, 0);
Element Hafnium(72, 178.49, 4, 0, 0);
Element Tantalum(73, 180.9479, 5, 0, 0);
Element Tungsten(74, 183.84, 6, 0, 0);
Element Rhenium(75, 186.207, 4, 6, 7);
Element Osmium(76, 190.23, 3, 4, 0);
Element Iridium(77, 192.217, 3, 4, 0);
Element Platinum(78, 195.08, 2, 4, 0);
Element Gold(79, 196.96654, 1, 3, 0);
Element Mercury(80, 200.59, 1, 2, 0);
Element Thallium(81, 204.3833, 1, 3, 0);
Element Lead(82, 207.2, 2, 4, 0);
Element Bismuth(83, 208.98037, 3, 5, 0);
Element Polonium(84, 209, 2, 4, 0);
Element Astatine(85, 210, 0, 0, 0);
Element Radon(86, 222, 0, 0, 0);
Element Francium(87, 223, 1, 0, 0);
Element Radium(88, 226.025, 2, 0, 0);
Element Actinium(89, 227.028, 3, 0, 0);
Element Thorium(90, 232.0381, 4, 0, 0);
Element Protactinium(91, 231.03588, 5, 4, 0);
Element Uranium(92, 238.0289, 3, 4, 5);
Element Neptunium(93, 237.048, 3, 4, 5);
Element Plutonium(94, 244, 3, 4, 5);
Element Americium(95, 243, 3, 4, 5);
Element Curium(96, 247, 3, 0, 0);
Element Berkelium(97, 247, 3, 4, 0);
Element Californium(98, 251, 3, 0, 0);
Element Einsteinium(99, 252, 3, 0, 0);
Element Fermium(100, 257, 3, 0, 0);
Element Mendelevium(101, 258, 2, 3, 0);
Element Nobelium(102, 259, 2, 3, 0);
Element Lawrencium(103, 260, 3, 0, 0);
Element Unq(104, 261, 4, 0, 0);
Element Unp(105, 262, 0, 0, 0);
Element Unh(106, 263, 0, 0, 0);
Element Uns(107, 262, 0, 0, 0);
Element Uno(108, 265, 0, 0, 0);
Element Une(109, 266, 0, 0, 0);
Element Uun(110, 269, 0, 0, 0);
// These records have static storage and no constructor, so every field is zero before any
// initialiser runs. Init_Component_Tables then fills only Mole_Weight and the first four mole
// fractions; critical and triple point data are still zero when it returns.
Gas H2O, CO2, CH4, N2, C2H6, H2S, NH3, H2, O2, CO, Ar, He, Propane, Butane, Pentane, Hexane, Heptane, Octane, Nonane, Decane, isoButane, isoPentane, neoPentane, Ethene, Propene, Butene_1, Pentene_1, Hexene_1, Heptene_1, Octene_1, Nonene_1, Decene_1, Ethyne, Propyne, Butyne_1, Pentyne_1, cycloPropane, cycloButane, cycloPentane, cycloHexane, cycloHeptane, Benzene;

// Acids and hydroxides share the Salt record with the true salts. As with the gases, everything
// the start-up routine does not write begins at zero.
Salt NaCl, KCl, CaCl2, MgCl2, FeCl2, FeCl3, LiCl, HCl, Na2SO4, K2SO4, CaSO4, MgSO4, FeSO4, Li2SO4, H2SO4, NaOH, KOH, CaO2H2, MgO2H2, FeO2H2, LiOH, NaHCO3, KHCO3, Na2CO3, K2CO3, CaCO3, MgCO3, FeCO3, Li2CO3;

Ion iNa, iK, iCa, iMg, iFe, iLi, iH, iCl, iHSO4, iSO4, iOH, iHCO3, iCO3;

// The array is writable and shared, so a routine that stored into it would change what every later
// user reads as zeros.
double empty[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
double nul = 0.0;
// Element 0 supplies the starting mole fraction of 1 in Init_Component_Tables. The constant
// initialiser guarantees it is set before the start-up object runs.
double one[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// Element 0 is the zero that start-up copies into slot 2 of each gas, so changing it here changes
// that default.
double Exp[13] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

double Density[10];
double Molar_Volume[10];

namespace {

// Position in this table defines the code accepted by the gas setters: indices 0 to 11 are codes 0
// to 11, and indices 12 to 41 are codes 100 to 129. Inserting a record in the middle shifts the
// codes of all that follow. CH4 and C2H6 are hydrocarbons too, but keep the low codes 2 and 4.
Gas* const gas_table[] = {&H2O, &CO2, &CH4, &N2, &C2H6, &H2S, &NH3, &H2, &O2, &CO, &Ar, &He, &Propane, &Butane, &Pentane, &Hexane, &Heptane, &Octane, &Nonane, &Decane, &isoButane, &isoPentane, &neoPentane, &Ethene, &Propene, &Butene_1, &Pentene_1, &Hexene_1, &Heptene_1, &Octene_1, &Nonene_1, &Decene_1, &Ethyne, &Propyne, &Butyne_1, &Pentyne_1, &cycloPropane, &cycloButane, &cycloPentane, &cycloHexane, &cycloHeptane, &Benzene};
// The index is the salt code itself, without a gap: NaCl is 0, NaOH is 15 and Li2CO3 is 28. A
// record appended here also needs the limit in Salt_Molefractions raised, or its code is ignored.
Salt* const salt_table[] = {&NaCl, &KCl, &CaCl2, &MgCl2, &FeCl2, &FeCl3, &LiCl, &HCl, &Na2SO4, &K2SO4, &CaSO4, &MgSO4, &FeSO4, &Li2SO4, &H2SO4, &NaOH, &KOH, &CaO2H2, &MgO2H2, &FeO2H2, &LiOH, &NaHCO3, &KHCO3, &Na2CO3, &K2CO3, &CaCO3, &MgCO3, &FeCO3, &Li2CO3};
// The index is the ion code, from iNa at 0 to iCO3 at 12; the limit in Ion_Molefractions has to
// match the last index.
Ion* const ion_table[] = {&iNa, &iK, &iCa, &iMg, &iFe, &iLi, &iH, &iCl,
                          &iHSO4, &iSO4, &iOH, &iHCO3, &iCO3};

// Gas code -> record: 0..11 in declaration order, 100..129 the hydrocarbons.
Gas* Gas_By_Code(int what) {
    // The conversion turns a negative code into a very large number, so the single upper
    // comparison below rejects it as well: -1 becomes 4294967295 with a 32-bit unsigned.
    const unsigned code = static_cast<unsigned>(what);
    if (code <= 11u) return gas_table[code];
    // The hydrocarbon block follows the first twelve entries directly, so code 100 gives index 12
    // (Propane) and code 129 gives index 41 (Benzene).
    if (code >= 100u && code <= 129u) return gas_table[12u + (code - 100u)];
    // Codes 12 to 99, those above 129 and negative ones end here; the setters test for the null
    // pointer and do nothing.
    return nullptr;
}

// Constructing this one object runs the start-up during dynamic initialisation. The elements,
// pointer tables and constant arrays are ready by then because they are constant-initialised. The
// order relative to dynamic initialisers in other source files is not fixed, so such an
// initialiser must not rely on the molar masses.
struct Startup {
    Startup() { Init_Component_Tables(); }
} startup;

}  // namespace

// Calling this again recomputes the same masses and charges, but also puts the default mole
// fractions back over values stored by the setters in the slots it writes.
void Init_Component_Tables() {
    // The element records were constructed at constant initialisation, in
    // order of atomic number.
    H2O.Mole_Weight = 2.0 * Hydrogen.Atomic_Weight + Oxygen.Atomic_Weight;
    // Each mass is the formula sum in g/mol; here 12.011 + 2 x 15.9994 = 44.0098.
    CO2.Mole_Weight = Carbon.Atomic_Weight + 2.0 * Oxygen.Atomic_Weight;
    CH4.Mole_Weight = Carbon.Atomic_Weight + 4.0 * Hydrogen.Atomic_Weight;
    N2.Mole_Weight = 2.0 * Nitrogen.Atomic_Weight;
    C2H6.Mole_Weight = 2.0 * Carbon.Atomic_Weight + 6.0 * Hydrogen.Atomic_Weight;
    H2S.Mole_Weight = 2.0 * Hydrogen.Atomic_Weight + Sulphur.Atomic_Weight;
    NH3.Mole_Weight = Nitrogen.Atomic_Weight + 3.0 * Hydrogen.Atomic_Weight;
    H2.Mole_Weight = 2.0 * Hydrogen.Atomic_Weight;
    O2.Mole_Weight = 2.0 * Oxygen.Atomic_Weight;
    CO.Mole_Weight = Carbon.Atomic_Weight + Oxygen.Atomic_Weight;
    Ar.Mole_Weight = Argon.Atomic_Weight;
    He.Mole_Weight = Helium.Atomic_Weight;
    // The open-chain alkanes follow CnH2n+2; for n = 3 the sum is 36.033 + 8.06352 = 44.09652.
    Propane.Mole_Weight = 3.0 * Carbon.Atomic_Weight + 8.0 * Hydrogen.Atomic_Weight;
    Butane.Mole_Weight = 4.0 * Carbon.Atomic_Weight + 10.0 * Hydrogen.Atomic_Weight;
    Pentane.Mole_Weight = 5.0 * Carbon.Atomic_Weight + 12.0 * Hydrogen.Atomic_Weight;
    Hexane.Mole_Weight = 6.0 * Carbon.Atomic_Weight + 14.0 * Hydrogen.Atomic_Weight;
    Heptane.Mole_Weight = 7.0 * Carbon.Atomic_Weight + 16.0 * Hydrogen.Atomic_Weight;
    Octane.Mole_Weight = 8.0 * Carbon.Atomic_Weight + 18.0 * Hydrogen.Atomic_Weight;
    Nonane.Mole_Weight = 9.0 * Carbon.Atomic_Weight + 20.0 * Hydrogen.Atomic_Weight;
    Decane.Mole_Weight = 10.0 * Carbon.Atomic_Weight + 22.0 * Hydrogen.Atomic_Weight;
    // Isomers have equal masses: this is the Butane sum again, 58.1234, and the two branched
    // pentanes repeat Pentane.
    isoButane.Mole_Weight = 4.0 * Carbon.Atomic_Weight + 10.0 * Hydrogen.Atomic_Weight;
    isoPentane.Mole_Weight = 5.0 * Carbon.Atomic_Weight + 12.0 * Hydrogen.Atomic_Weight;
    neoPentane.Mole_Weight = 5.0 * Carbon.Atomic_Weight + 12.0 * Hydrogen.Atomic_Weight;
    // The alkenes follow CnH2n, two hydrogens fewer than the alkane with as many carbons.
    Ethene.Mole_Weight = 2.0 * Carbon.Atomic_Weight + 4.0 * Hydrogen.Atomic_Weight;
    Propene.Mole_Weight = 3.0 * Carbon.Atomic_Weight + 6.0 * Hydrogen.Atomic_Weight;
    Butene_1.Mole_Weight = 4.0 * Carbon.Atomic_Weight + 8.0 * Hydrogen.Atomic_Weight;
    Pentene_1.Mole_Weight = 5.0 * Carbon.Atomic_Weight + 10.0 * Hydrogen.Atomic_Weight;
    Hexene_1.Mole_Weight = 6.0 * Carbon.Atomic_Weight + 12.0 * Hydrogen.Atomic_Weight;
    Heptene_1.Mole_Weight = 7.0 * Carbon.Atomic_Weight + 14.0 * Hydrogen.Atomic_Weight;
    Octene_1.Mole_Weight = 8.0 * Carbon.Atomic_Weight + 16.0 * Hydrogen.Atomic_Weight;
    Nonene_1.Mole_Weight = 9.0 * Carbon.Atomic_Weight + 18.0 * Hydrogen.Atomic_Weight;
    Decene_1.Mole_Weight = 10.0 * Carbon.Atomic_Weight + 20.0 * Hydrogen.Atomic_Weight;
    // The alkynes follow CnH2n-2, so n = 2 has two hydrogens and n = 5 has eight.
    Ethyne.Mole_Weight = 2.0 * Carbon.Atomic_Weight + 2.0 * Hydrogen.Atomic_Weight;
    Propyne.Mole_Weight = 3.0 * Carbon.Atomic_Weight + 4.0 * Hydrogen.Atomic_Weight;
    Butyne_1.Mole_Weight = 4.0 * Carbon.Atomic_Weight + 6.0 * Hydrogen.Atomic_Weight;
    Pentyne_1.Mole_Weight = 5.0 * Carbon.Atomic_Weight + 8.0 * Hydrogen.Atomic_Weight;
    // A ring closes with CnH2n, so each cycloalkane weighs the same as the alkene of equal carbon
    // number: 42.08064 here and for Propene.
    cycloPropane.Mole_Weight = 3.0 * Carbon.Atomic_Weight + 6.0 * Hydrogen.Atomic_Weight;
    cycloButane.Mole_Weight = 4.0 * Carbon.Atomic_Weight + 8.0 * Hydrogen.Atomic_Weight;
    cycloPentane.Mole_Weight = 5.0 * Carbon.Atomic_Weight + 10.0 * Hydrogen.Atomic_Weight;
    cycloHexane.Mole_Weight = 6.0 * Carbon.Atomic_Weight + 12.0 * Hydrogen.Atomic_Weight;
    cycloHeptane.Mole_Weight = 7.0 * Carbon.Atomic_Weight + 14.0 * Hydrogen.Atomic_Weight;
    Benzene.Mole_Weight = 6.0 * Carbon.Atomic_Weight + 6.0 * Hydrogen.Atomic_Weight;
    NaCl.Mole_Weight = Sodium.Atomic_Weight + Chlorine.Atomic_Weight;
    KCl.Mole_Weight = Potasium.Atomic_Weight + Chlorine.Atomic_Weight;
    CaCl2.Mole_Weight = Calcium.Atomic_Weight + 2.0 * Chlorine.Atomic_Weight;
    MgCl2.Mole_Weight = Magnesium.Atomic_Weight + 2.0 * Chlorine.Atomic_Weight;
    FeCl2.Mole_Weight = Iron.Atomic_Weight + 2.0 * Chlorine.Atomic_Weight;
    FeCl3.Mole_Weight = Iron.Atomic_Weight + 3.0 * Chlorine.Atomic_Weight;
    LiCl.Mole_Weight = Lithium.Atomic_Weight + Chlorine.Atomic_Weight;
    HCl.Mole_Weight = Hydrogen.Atomic_Weight + Chlorine.Atomic_Weight;
    Na2SO4.Mole_Weight = 2.0 * Sodium.Atomic_Weight + Sulphur.Atomic_Weight + 4.0 * Oxygen.Atomic_Weight;
    K2SO4.Mole_Weight = 2.0 * Potasium.Atomic_Weight + Sulphur.Atomic_Weight + 4.0 * Oxygen.Atomic_Weight;
    CaSO4.Mole_Weight = Calcium.Atomic_Weight + Sulphur.Atomic_Weight + 4.0 * Oxygen.Atomic_Weight;
    MgSO4.Mole_Weight = Magnesium.Atomic_Weight + Sulphur.Atomic_Weight + 4.0 * Oxygen.Atomic_Weight;
    FeSO4.Mole_Weight = Iron.Atomic_Weight + Sulphur.Atomic_Weight + 4.0 * Oxygen.Atomic_Weight;
    Li2SO4.Mole_Weight = 2.0 * Lithium.Atomic_Weight + Sulphur.Atomic_Weight + 4.0 * Oxygen.Atomic_Weight;
    H2SO4.Mole_Weight = 2.0 * Hydrogen.Atomic_Weight + Sulphur.Atomic_Weight + 4.0 * Oxygen.Atomic_Weight;
    NaOH.Mole_Weight = Sodium.Atomic_Weight + Oxygen.Atomic_Weight + Hydrogen.Atomic_Weight;
    KOH.Mole_Weight = Potasium.Atomic_Weight + Oxygen.Atomic_Weight + Hydrogen.Atomic_Weight;
    // The names ending in O2H2 are hydroxides with two OH groups, hence two oxygens and two
    // hydrogens: 40.078 + 31.9988 + 2.01588 = 74.09268.
    CaO2H2.Mole_Weight = Calcium.Atomic_Weight + 2.0 * Oxygen.Atomic_Weight + 2.0 * Hydrogen.Atomic_Weight;
    MgO2H2.Mole_Weight = Magnesium.Atomic_Weight + 2.0 * Oxygen.Atomic_Weight + 2.0 * Hydrogen.Atomic_Weight;
    FeO2H2.Mole_Weight = Iron.Atomic_Weight + 2.0 * Oxygen.Atomic_Weight + 2.0 * Hydrogen.Atomic_Weight;
    LiOH.Mole_Weight = Lithium.Atomic_Weight + Oxygen.Atomic_Weight + Hydrogen.Atomic_Weight;
    NaHCO3.Mole_Weight = Sodium.Atomic_Weight + Hydrogen.Atomic_Weight + Carbon.Atomic_Weight + 3.0 * Oxygen.Atomic_Weight;
    KHCO3.Mole_Weight = Potasium.Atomic_Weight + Hydrogen.Atomic_Weight + Carbon.Atomic_Weight + 3.0 * Oxygen.Atomic_Weight;
    Na2CO3.Mole_Weight = 2.0 * Sodium.Atomic_Weight + Carbon.Atomic_Weight + 3.0 * Oxygen.Atomic_Weight;
    K2CO3.Mole_Weight = 2.0 * Potasium.Atomic_Weight + Carbon.Atomic_Weight + 3.0 * Oxygen.Atomic_Weight;
    CaCO3.Mole_Weight = Calcium.Atomic_Weight + Carbon.Atomic_Weight + 3.0 * Oxygen.Atomic_Weight;
    MgCO3.Mole_Weight = Magnesium.Atomic_Weight + Carbon.Atomic_Weight + 3.0 * Oxygen.Atomic_Weight;
    FeCO3.Mole_Weight = Iron.Atomic_Weight + Carbon.Atomic_Weight + 3.0 * Oxygen.Atomic_Weight;
    Li2CO3.Mole_Weight = 2.0 * Lithium.Atomic_Weight + Carbon.Atomic_Weight + 3.0 * Oxygen.Atomic_Weight;

    // These are placeholders, not a composition: every gas gets 1 in slot 0, so the fractions do
    // not sum to 1 until real values are stored. Slots 4 to 9 are left untouched.
    for (Gas* g : gas_table) {
        g->Molefraction[0] = one[0];
        g->Molefraction[1] = one[0];
        // Slot 2 is the liquid, where every gas record starts as absent; this includes H2O, which
        // is in the same table.
        g->Molefraction[2] = Exp[0];
        g->Molefraction[3] = one[0];
    }
    // Salts differ from the gases in starting at 1 in the liquid slot too, and slot 3 is not
    // written.
    for (Salt* s : salt_table) {
        s->Molefraction[0] = one[0];
        s->Molefraction[1] = one[0];
        s->Molefraction[2] = one[0];
    }

    // A single-atom ion takes the first oxidation state of its element, so the order of the states
    // in the element table decides the sign and size: 1 for iNa, 2 for iCa, -1 for iCl.
    iNa.Charge = Sodium.Oxidation_State1;
    iK.Charge = Potasium.Oxidation_State1;
    iCa.Charge = Calcium.Oxidation_State1;
    iMg.Charge = Magnesium.Oxidation_State1;
    iFe.Charge = Iron.Oxidation_State1;
    iLi.Charge = Lithium.Oxidation_State1;
    iH.Charge = Hydrogen.Oxidation_State1;
    iCl.Charge = Chlorine.Oxidation_State1;
    // Sums with a multiple are formed in double and truncated toward zero.
    iHSO4.Charge = static_cast<int>(static_cast<double>(Hydrogen.Oxidation_State1) +
                                    static_cast<double>(Sulphur.Oxidation_State3) +
                                    4.0 * static_cast<double>(Oxygen.Oxidation_State1));
    // 4 x (-2) + 6 = -2. The terms are whole numbers that double holds exactly, so the truncation
    // loses nothing.
    iSO4.Charge = static_cast<int>(4.0 * static_cast<double>(Oxygen.Oxidation_State1) +
                                   static_cast<double>(Sulphur.Oxidation_State3));
    // -2 + 1 = -1, with no multiple and so no detour through double.
    iOH.Charge = Oxygen.Oxidation_State1 + Hydrogen.Oxidation_State1;
    // 1 + 4 + 3 x (-2) = -1, using carbon's second state.
    iHCO3.Charge = static_cast<int>(static_cast<double>(Hydrogen.Oxidation_State1) +
                                    static_cast<double>(Carbon.Oxidation_State2) +
                                    3.0 * static_cast<double>(Oxygen.Oxidation_State1));
    // 3 x (-2) + 4 = -2; without the hydrogen of iHCO3 the charge is one lower.
    iCO3.Charge = static_cast<int>(3.0 * static_cast<double>(Oxygen.Oxidation_State1) +
                                   static_cast<double>(Carbon.Oxidation_State2));
    // Ions are preset like the salts, with 1 in slots 0 to 2.
    for (Ion* i : ion_table) {
        i->Molefraction[0] = one[0];
        i->Molefraction[1] = one[0];
        i->Molefraction[2] = one[0];
    }
}

// The phase slot ph indexes a ten-element array directly, so the caller must keep it within 0 to
// 9; only the component code is checked. The number is stored as given, without normalising the
// other fractions.
void Gas_Molefractions(int what, int ph, double number) {
    if (Gas* g = Gas_By_Code(what)) g->Molefraction[ph] = number;
}

// Finds the record by the same codes as Gas_Molefractions and needs the same range of ph. Storing
// a coefficient does not update the fugacity, so a caller that needs both consistent sets both.
void Gas_Coefficients(int what, int ph, double number) {
    if (Gas* g = Gas_By_Code(what)) g->Coefficient[ph] = number;
}

// The value is in MPa, as the Fugacity field expects; no conversion takes place.
void Gas_Fugacities(int what, int ph, double number) {
    if (Gas* g = Gas_By_Code(what)) g->Fugacity[ph] = number;
}

void Salt_Molefractions(int what, int ph, double number) {
    // 28 is the last index of the salt table. The unsigned comparison also rejects negative codes,
    // so the plain index that follows stays inside the table.
    if (static_cast<unsigned>(what) <= 28u) salt_table[what]->Molefraction[ph] = number;
}

void Ion_Molefractions(int what, int ph, double number) {
    // Same scheme as for the salts, with 12 as the last ion index; for example, code 7 writes to
    // iCl and code 13 is ignored.
    if (static_cast<unsigned>(what) <= 12u) ion_table[what]->Molefraction[ph] = number;
}
