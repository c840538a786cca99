// Peng & Robinson (1976) equation of state for mixtures of the ten gases of
// the component order, with acentric-factor temperature dependence and
// binary interaction parameters. T in K, P in MPa, V in cm3/mol; the
// caller's fractions are never written.
#pragma once

// Pressure (MPa); 0.0 unless Vcm > b and TK > 0.
double Pressure_Peng(double* xgas, double TK, double Vcm);

// Molar volume (cm3/mol) of the root chosen by what (0 smallest, 2 largest);
// 0.0 for TK <= 0, PMPa <= 0 or a chosen root that is not real.
double Volume_Peng(int what, double* xgas, double TK, double PMPa);

// Writes Coefficient and Fugacity (MPa) of the ten gases at phase slot phase;
// an invalid state writes coefficient 1 and fugacity 0, and a gas with
// |ln phi| >= 227 gets coefficient 1.
void Fugacity_Peng(int phase, double* xgas, double TK, double PMPa,
                   double Vcm);
