// Ice-melting salinity of H2O-NaCl-MgCl2 after Dubois & Marignac (1997).
// Temperatures in K, salinities in mol per kg of water or mass%.
#pragma once

// Ice-melting temperature (K) from the molalities of NaCl and MgCl2; no
// guard (273.15 for two zero molalities). Writes no record.
double FPD_Dubois(double mNaCl, double mMgCl2);

// Total mass% from the ice-melting temperature TK and the NaCl mass share
// Wt_ratio of the salt, by a secant search, limited to 0..100; 0 unless TK is
// positive or when the search fails. Every trial stores its split into
// NaCl.Weight and MgCl2.Weight.
double Weight_Dubois(double TK, double Wt_ratio);

// NaCl.Molality + MgCl2.Molality of the solution found by Weight_Dubois, after
// storing Weight and Molality of both salts. A salt without a share gets the
// molality 0; a total salinity outside (0, 100) or a failed search gives 0
// with both molalities set to 0.
double Molality_Dubois(double TK, double Wt_ratio);
