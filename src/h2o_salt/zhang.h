// H2O-NaCl-KCl-CaCl2 solutions after Zhang & Frantz (1987): density at
// homogenisation and the straight isochore from there. `molal` holds salt
// molalities (mol per kg of water) in component order; only NaCl, KCl and
// CaCl2 (the first three) are read.
#pragma once

// Pressure (MPa) at TK (K) on the isochore of the solution that homogenises
// at Thom (K); 0 unless TK is positive. Thom is not tested.
double Pressure_Zhang(double* molal, double TK, double Thom);

// Molar volume (cm3/mol) of the solution at its homogenisation temperature
// Thom (K); 0 unless Thom is positive and the density is positive.
double Volume_Zhang(double* molal, double Thom);
