// Pure nitrogen: equation of state of Jacobsen et al. (1986), residual
// Helmholtz energy only.
#pragma once

// Pressure in MPa at TK (K) and molar volume Vcm (cm3/mol); 0 unless both are
// positive. No range check: inside the two-phase region it can be negative.
double Pressure_Jacobsen(double TK, double Vcm);
