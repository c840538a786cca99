// Salinity of an aqueous inclusion fluid from its final ice melting, with
// the Pitzer ion-interaction model: the total salt molality at which water
// in the solution and ice have the same molar Gibbs energy.
//
// Units: T in K, P in MPa, molar volumes in cm3/mol, energies in J/mol.
#pragma once

// Total molality m (salts in the fixed amount shares mole_ratio[0..4] of
// NaCl, KCl, CaCl2, MgCl2, FeCl2) solving R T ln a_w(m) + G_liq - G_ice = 0
// at TK, PMPa by a secant search on 0 < m <= 7 mol/kg. ref: parameter set of
// the osmotic coefficient (a model code); mode: slot of the gas phase in
// equilibrium with the solution (1 or 2); ygas: ten gas fractions of the
// non-aqueous phase (entries 1..9 read). With CO2, CH4, N2 or C2H6 present
// the dissolved gases enter every step. Writes the salt Molality and Weight,
// slots aq_liquid and mode, H2O Activity[aq_liquid], zozu::xgas[0] and
// zozu::xsalt[0..4], and prints its result or its failure on the console.
// Returns at once, silently, unless TK and PMPa are positive and mode is a
// phase slot (0 to 9).
void Ice_Melting_Molality(int ref, int mode, double* ygas, double* mole_ratio,
                          double TK, double PMPa);

// Integral of the molar volume of liquid water over pressure from P0 to PMPa
// at TK (20-point Gauss-Legendre rule), J/mol. Below 273.15 K the
// supercooled-water volume at 0.1 MPa is shifted by the pressure effect of
// the water equation at 273.15 K. 0 unless TK, PMPa and P0 are positive.
double VdP_water(double TK, double PMPa, double P0);

// The same for ice (a constant compressibility of 1e-4 per MPa), J/mol;
// 0 unless TK, PMPa and P0 are positive.
double VdP_ice(double TK, double PMPa, double P0);
