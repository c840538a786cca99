// Solubility of CO2, CH4, N2 and C2H6 in water (Henry's law with Poynting
// and salting-out terms) in equilibrium with a Redlich & Kwong gas phase.
// T in K, pressures in MPa, volumes in cm3/mol, molalities in mol/kg water.
#pragma once

// Henry constants (MPa per unit amount fraction) at TK and PMPa, with P0 the
// reference pressure of the Poynting term (the water vapour pressure); molal
// holds the molalities of NaCl, KCl, CaCl2, MgCl2, FeCl2. 0 unless TK > 0
// and PMPa > 0.
double HenryCO2(double TK, double PMPa, double P0, double* molal);
double HenryCH4(double TK, double PMPa, double P0, double* molal);
double HenryC2H6(double TK, double PMPa, double P0);
double HenryN2(double TK, double PMPa, double P0);

// Splits water and the gases between the aqueous slot phaseX and the gas slot
// phaseY. methode 2: the pressure PMPa is given; 1: the gas-phase molar volume
// Vcm is given. bulk: ten fractions, entries 1..9 the dry gas composition.
// Writes the mole fractions of the ten gases and of Na+, K+, Ca++, Mg++,
// Fe++, Cl- at both slots, and the Redlich & Kwong fugacity data at phaseY.
// When no gas dissolves or the iteration fails, the aqueous slot is the
// gas-free brine of molal (pure water without salt) and the gas slot the dry
// bulk composition. TK <= 0 writes nothing. The fractions of each slot sum
// to 1. Returns false when the partition failed (below the vapour pressure
// of water there is none) and the brine stands in for the liquid; true for
// a partition, or a bulk of which no gas dissolves.
bool Gas_Solubility(int methode, int phaseX, int phaseY, double TK,
                    double PMPa, double Vcm, double* bulk, double* molal);
