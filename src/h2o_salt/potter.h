// H2O-NaCl freezing-point depression after Potter, Clynne & Brown (1978).
// Temperatures in K, molalities in mol per kg of water.
#pragma once

// Ice-melting temperature (K) of an NaCl solution of molality mNaCl; 0 unless
// mNaCl is positive.
double FPD_Potter(double mNaCl);

// NaCl molality from the ice-melting temperature TK (K); 0 unless TK is
// positive. Not limited: above 273.15 K the result is negative.
double Molality_Potter(double TK);
