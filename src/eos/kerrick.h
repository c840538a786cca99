// Kerrick & Jacobs (1981) hard-sphere modified Redlich-Kwong equation for
// H2O-CO2, with the CH4 parameters of Jacobs & Kerrick (1981).
#pragma once

// Pressure in MPa of the H2O-CO2-CH4 part of the ten-gas fractions xgas
// (entries 0 to 2, renormalised on a copy; the other gases are ignored) at
// TK (K) and molar volume Vcm (cm3/mol). 0 unless TK > 0 and Vcm exceeds a
// quarter of the mixture covolume; returned as computed otherwise, also when
// negative.
double Pressure_Kerrick(double* xgas, double TK, double Vcm);
