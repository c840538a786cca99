// Pure water: Helmholtz-energy equation of Haar, Gallagher & Kell (1984),
// a base function plus a 40-term residual function.
#pragma once

// Pressure in MPa at TK (K) and molar volume Vcm (cm3/mol); 0 unless both are
// positive. Below 200.59 K and above 5344.8 K only the residual part counts.
double Pressure_Haar84(double TK, double Vcm);

// Molar volume in cm3/mol at TK (K) and PMPa (MPa), searched from the start
// volume `first` (cm3/mol); 0 unless TK and PMPa are positive, and 0 when the
// search fails. The search is local: from 17 to 35 cm3/mol it finds the liquid.
double Volume_Haar84(double first, double TK, double PMPa);
