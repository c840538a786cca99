// Liquid water after Kell (1967) and Kell & Whalley (1965).
#pragma once

// Density of liquid water at one atmosphere (g/cm3) at TK (K); 0 at or below
// -55 C.
double Density1Atm_Kell(double TK);

// Pressure (MPa) of liquid water at TK (K) and Vcm (cm3/mol); 0 at or below
// 273.15 K, for Vcm not positive and when the equation has no real root.
double Pressure_Kell(double TK, double Vcm);
