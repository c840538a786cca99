// K-factors of the liquid-vapour solvers: K = y/x, the fraction of a
// component in phase Y (vapour) over its fraction in phase X (liquid).
// Temperatures in K, pressures in MPa, volumes in cm3/mol.
#pragma once

// One entry per gas in component order and per salt (NaCl, KCl, CaCl2, MgCl2,
// FeCl2); 1.0 at start, kept between calls.
extern double Kgas[10];
extern double Ksalt[5];

// Raoult estimate from the vapour pressures of the pure gases. Fgas 0: the
// bubble-point pressure sum(w Ps); any other: the dew-point pressure
// 1/sum(w/Ps). Returns that pressure (0 when none) and rewrites Kgas.
double K_Raoult(int Fgas, double TK, double* w);

// Wilson estimate from the critical constants of the table; rewrites Kgas.
void K_Wilson(double TK, double PMPa);

// K from the fugacity coefficients at the two phase slots (1 where the
// phase-Y coefficient is 0); rewrites Kgas and Ksalt.
void New_Kfactors(int phaseX, int phaseY);

// Mass density (g/cm3) of ten gas and five salt fractions at molar volume
// Vcm, the fractions taken as they are; 0 for Vcm <= 0.
double Phase_Density(double* comp1, double* comp2, double Vcm);
