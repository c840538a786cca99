// Ice-melting salinity of H2O-NaCl after Bodnar (1993) and of H2O-NaCl-KCl
// after Hall, Sterner & Bodnar (1988). Temperatures in K, salinities in mass%
// or mol per kg of water.
#pragma once

// NaCl molality from the ice-melting temperature TK; 0 unless TK < 273.15 and
// the fitted mass% lies strictly between 0 and 100. Writes no record.
double Molality_Bodnar93(double TK);

// Ice-melting temperature (K) of an NaCl solution of Wt mass% (the largest
// real root of the cubic fit); 273.15 for Wt <= 0. Writes no record.
double FPD_Bodnar93(double Wt);

// Ice-melting temperature (K) from the mass% of NaCl and KCl; 273.15 when
// their sum is not positive. Writes no record.
double FPD_Hall87(double Wt_NaCl, double Wt_KCl);

// Total mass% from the ice-melting temperature TK and the NaCl mass share
// Wt_ratio (0..1) of the salt; 0 unless TK > 0 and 0 <= Wt_ratio <= 1. Stores
// the split into NaCl.Weight and KCl.Weight (also when the result is 0).
double Weight_Hall87(double TK, double Wt_ratio);

// NaCl.Molality + KCl.Molality of the solution found by Weight_Hall87, after
// storing Weight and Molality of both salts. A salt without a share gets the
// molality 0; a total salinity outside (0, 100) gives 0 with both molalities
// set to 0.
double Molality_Hall87(double TK, double Wt_ratio);
