// One-salt freezing-point fits of Trevalan et al. (1996) for H2O-KCl
// (what 1) and H2O-CaCl2 (what 2). Temperatures in K, molality in mol/kg.
#pragma once

// Molality from the ice-melting temperature TK: the first root of the
// quadratic fit that is real and below 5.0 mol/kg, else the second, else 0.
// The root is not required to be positive. 0 unless TK is positive, and 0 for
// any other `what`.
double Molality_Trevalan(int what, double TK);

// Ice-melting temperature (K) of a solution of molality `molal`; 0 unless
// `molal` is positive, and 0 for any other `what`.
double FPD_Trevalan(int what, double molal);
