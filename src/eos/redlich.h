// Redlich & Kwong (1949) equation of state for mixtures of the ten gases
// H2O, CO2, CH4, N2, C2H6, H2S, NH3, H2, O2, CO (component order), with
// critical constants from the Reid table and geometric-mean attraction.
// T in K, P in MPa, V in cm3/mol. The caller's fractions are never written;
// each function works on a copy divided by its sum.
#pragma once

// Pressure (MPa); 0.0 unless Vcm > b and TK > 0.
double Pressure_Redlich(double* xgas, double TK, double Vcm);

// Molar volume (cm3/mol) of the root chosen by what (0 smallest, 2 largest);
// 0.0 for TK <= 0, PMPa <= 0 or a chosen root that is not real.
double Volume_Redlich(int what, double* xgas, double TK, double PMPa);

// Writes Coefficient and Fugacity (MPa) of the ten gases at phase slot phase.
// Expects a consistent state (PMPa and Vcm from the functions above). An
// invalid state writes coefficient 1 and fugacity 0; ln(phi) is not bounded.
void Fugacity_Redlich(int phase, double* xgas, double TK, double PMPa,
                      double Vcm);
