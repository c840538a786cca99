// Belonoshko & Saxena (1991a, H2O; 1991b, CO2, CH4, H2, O2, CO):
// P = a/V + b/V^2 + c/V^n with parameters linear in temperature, extended to
// mixtures of the ten gases.
#pragma once

// Pressure in MPa of the ten-gas fractions xgas (used unchanged, not
// normalised; only strictly positive fractions count) at TK (K) and molar
// volume Vcm (cm3/mol); 0 unless TK > 0 and Vcm > 0. N2, C2H6, H2S and NH3
// carry no parameters. The equation has no R T / V term: at large volume the
// pressure tends to a / V, not to the ideal gas.
double Pressure_Belonoshko(double* xgas, double TK, double Vcm);
