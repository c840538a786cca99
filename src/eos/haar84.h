// Pure water: Helmholtz-energy equation of Haar, Gallagher & Kell (1984),
// a base function plus a 40-term residual function.
#pragma once

// Pressure in MPa at TK (K) and molar volume Vcm (cm3/mol); 0 unless both are
// positive. Below 200.59 K and above 5344.8 K only the residual part counts.
double Pressure_Haar84(double TK, double Vcm);

// Molar volume in cm3/mol at TK (K) and PMPa (MPa), searched from the start
// volume `first` (cm3/mol); 0 unless TK and PMPa are positive. Always a root
// with dP/dV < 0: below the critical temperature on the liquid branch for a
// start at or below the critical volume (55.9 cm3/mol), on the vapour branch
// above it, and on the other branch where the start's has no root; 0 only
// when there is no root above 10 cm3/mol.
double Volume_Haar84(double first, double TK, double PMPa);
