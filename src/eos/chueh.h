// Redlich-Kwong equation with the mixing rules of Chueh & Prausnitz (1967)
// for mixtures of the ten gases of the component order: per-gas Omega_a and
// Omega_b, pair critical constants with interaction parameters, and a
// quantum correction of every pair with H2. T in K, P in MPa, V in cm3/mol;
// the caller's fractions are never written.
#pragma once

// Pressure (MPa); 0.0 unless TK > 0 and Vcm > b.
double Pressure_Chueh(double* xgas, double TK, double Vcm);

// Molar volume (cm3/mol) of the root chosen by what (0 smallest, 2 largest);
// 0.0 for TK <= 0, PMPa <= 0 or a chosen root that is not real.
double Volume_Chueh(int what, double* xgas, double TK, double PMPa);

// Writes Coefficient and Fugacity (MPa) of the ten gases at phase slot phase;
// an invalid state writes coefficient 1 and fugacity 0, and a gas with
// |ln phi| >= 227 gets coefficient 1.
void Fugacity_Chueh(int phase, double* xgas, double TK, double PMPa,
                    double Vcm);
