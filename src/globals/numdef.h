// Component records shared by every model and by both programs: 110 elements,
// 42 gases, 29 salts, 13 ions, and the per-phase arrays of the drivers.
// Per-phase arrays are indexed by phase slot: 0 bulk, 1 vapour, 2 liquid,
// 7 liquid-like and 8 vapour-like gas mixture at 20 C, 9 aqueous liquid at 20 C.
#pragma once

struct Element {
    int Atomic_Number;
    double Atomic_Weight;  // g/mol
    int Oxidation_State1;
    int Oxidation_State2;
    int Oxidation_State3;
    constexpr Element(int no, double wt, int os1, int os2, int os3)
        : Atomic_Number(no), Atomic_Weight(wt), Oxidation_State1(os1),
          Oxidation_State2(os2), Oxidation_State3(os3) {}
};

struct Gas {
    double Mole_Weight;  // g/mol
    double Tcrit;        // K
    double Pcrit;        // MPa
    double Vcrit;        // cm3/mol
    double Acentric;
    double Ttrip;        // K
    double Ptrip;
    double Vtrip_liq;
    double Vtrip_vap;
    double Vtrip_sol;
    double Molefraction[10];
    double Fugacity[10];     // MPa
    double Coefficient[10];  // fugacity coefficient
    double Activity[10];
};

struct Salt {
    double Mole_Weight;  // g/mol
    double Molality;     // mol per kg of water
    double Weight;       // mass%
    double Molefraction[10];
    double Fugacity[10];
    double Coefficient[10];
};

struct Ion {
    int Charge;
    double Molality;
    double Weight;
    double Molefraction[10];
    double Fugacity[10];
    double Coefficient[10];
};

extern Gas H2O, CO2, CH4, N2, C2H6, H2S, NH3, H2, O2, CO, Ar, He, Propane,
    Butane, Pentane, Hexane, Heptane, Octane, Nonane, Decane, isoButane,
    isoPentane, neoPentane, Ethene, Propene, Butene_1, Pentene_1, Hexene_1,
    Heptene_1, Octene_1, Nonene_1, Decene_1, Ethyne, Propyne, Butyne_1,
    Pentyne_1, cycloPropane, cycloButane, cycloPentane, cycloHexane,
    cycloHeptane, Benzene;

extern Salt NaCl, KCl, CaCl2, MgCl2, FeCl2, FeCl3, LiCl, HCl, Na2SO4, K2SO4,
    CaSO4, MgSO4, FeSO4, Li2SO4, H2SO4, NaOH, KOH, CaO2H2, MgO2H2, FeO2H2,
    LiOH, NaHCO3, KHCO3, Na2CO3, K2CO3, CaCO3, MgCO3, FeCO3, Li2CO3;

extern Ion iNa, iK, iCa, iMg, iFe, iLi, iH, iCl, iHSO4, iSO4, iOH, iHCO3, iCO3;

extern Element Hydrogen, Helium, Lithium, Beryllium, Boron, Carbon, Nitrogen,
    Oxygen, Fluorine, Neon, Sodium, Magnesium, Aluminium, Silicon, Phosphorus,
    Sulphur, Chlorine, Argon, Potasium, Calcium, Scandium, Titanium, Vanadium,
    Chromium, Manganese, Iron, Cobalt, Nickel, Copper, Zinc, Gallium,
    Germanium, Arsenic, Selenium, Bromine, Krypton, Rubidium, Strontium,
    Yttrium, Zirconium, Niobium, Molybdenum, Technetium, Ruthenium, Rhodium,
    Palladium, Silver, Cadmium, Indium, Tin, Antimony, Tellurium, Iodine,
    Xenon, Cesium, Barium, Lanthanum, Cerium, Praseodymium, Neodymium,
    Promethium, Samarium, Europium, Gadolinium, Terbium, Dysprosium, Holmium,
    Erbium, Thulium, Ytterbium, Lutetium, Hafnium, Tantalum, Tungsten,
    Rhenium, Osmium, Iridium, Platinum, Gold, Mercury, Thallium, Lead,
    Bismuth, Polonium, Astatine, Radon, Francium, Radium, Actinium, Thorium,
    Protactinium, Uranium, Neptunium, Plutonium, Americium, Curium, Berkelium,
    Californium, Einsteinium, Fermium, Mendelevium, Nobelium, Lawrencium, Unq,
    Unp, Unh, Uns, Uno, Une, Uun;

// Ten zeros, passed where a routine takes an array that carries nothing.
extern double empty[10];
// Zero, passed where a residual function needs no second value.
extern double nul;
extern double one[10];
extern double Exp[13];

extern double Density[10];       // g/cm3 per phase slot
extern double Molar_Volume[10];  // cm3/mol per phase slot

// Runs once before main (from a static initialiser in numdef.cpp).
void Init_Component_Tables();

// Setters by component code; a code without a record is ignored.
void Gas_Molefractions(int what, int ph, double number);
void Gas_Coefficients(int what, int ph, double number);
void Gas_Fugacities(int what, int ph, double number);
void Salt_Molefractions(int what, int ph, double number);
void Ion_Molefractions(int what, int ph, double number);
