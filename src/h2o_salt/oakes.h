// Ice-melting salinity of H2O-NaCl-CaCl2 after Oakes, Bodnar & Simonson
// (1990). Temperatures in K, salinities in mass% or mol per kg of water.
#pragma once

// Total mass% from the ice-melting temperature TK and the NaCl mass share
// Wt_ratio of the salt; 0 unless TK < 273.15. Stores the split into
// NaCl.Weight and CaCl2.Weight (also when the result is 0).
double Weight_Oakes90(double TK, double Wt_ratio);

// NaCl.Molality + CaCl2.Molality of the solution of Weight_Oakes90, after
// storing Weight and Molality of both salts. A salt without a share gets the
// molality 0; a total salinity outside (0, 100) gives 0 with both molalities
// set to 0.
double Molality_Oakes90(double TK, double Wt_ratio);

// Ice-melting temperature (K) from the mass% of NaCl and CaCl2; 273.15 when
// their sum is not positive, 0 when the fit reaches no such salinity between
// 273.15 K and the eutectic (about 221 K). Found by a secant search, backed
// by bisection. On success the records hold the split at the result, that is
// the given mass%.
double FPD_Oakes90(double Wt_NaCl, double Wt_CaCl2);
