// Pure ethane: equation of state of Friend et al. (1991), residual
// Helmholtz energy only.
#pragma once

// Pressure in MPa at TK (K) and molar volume Vcm (cm3/mol); 0 unless both are
// positive. No range check: inside the two-phase region it can be negative.
double Pressure_Friend(double TK, double Vcm);
