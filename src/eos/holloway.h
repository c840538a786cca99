// Modified Redlich-Kwong equation of Holloway (1977, 1981) and Flowers (1979)
// for mixtures of the ten gases of the component order: fixed co-volumes,
// temperature-dependent attraction of H2O, CO2, CH4 and N2, and an H2O-CO2
// complexing term. T in K, P in MPa, V in cm3/mol; the caller's fractions are
// never written.
#pragma once

// Pressure (MPa); 0.0 for TK <= 0 or Vcm <= b. Can be negative at some
// liquid-like volumes; it is returned as computed.
double Pressure_Holloway(double* xgas, double TK, double Vcm);

// Molar volume (cm3/mol) of the root chosen by what (0 smallest, 2 largest);
// 0.0 for TK <= 0, PMPa <= 0 or a chosen root that is not real.
double Volume_Holloway(int what, double* xgas, double TK, double PMPa);

// Writes Coefficient and Fugacity (MPa) of the ten gases at phase slot phase;
// an invalid state writes coefficient 1 and fugacity 0, and a gas with
// |ln phi| >= 227 gets coefficient 1.
void Fugacity_Holloway(int phase, double* xgas, double TK, double PMPa,
                       double Vcm);
