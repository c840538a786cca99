// Phase-field salinity of H2O-NaCl-CaCl2 after Naden (1996): field 1 is ice,
// fields 2 and 3 the two further fields of the fit. Temperatures in K,
// salinities in mass% or mol per kg of water.
#pragma once

// Total mass% at TK in phase field `field` for the NaCl mass share Wt_ratio
// of the salt; 0 for another field. No temperature guard and no limit on the
// result. Stores the split into NaCl.Weight and CaCl2.Weight.
double Weight_Naden(int field, double TK, double Wt_ratio);

// NaCl.Molality + CaCl2.Molality of the solution of Weight_Naden; a salt whose
// mass% lies outside (0, 100) gets the molality 0.
double Molality_Naden(int field, double TK, double Wt_ratio);

// Temperature (K) at which the solution of the given mass% lies on the
// boundary of phase field `field`, by a secant search; 0 when the sum of the
// mass% is not positive or the search fails. The last trial's split stays in
// NaCl.Weight and CaCl2.Weight.
double FPD_Naden(int field, double Wt_NaCl, double Wt_CaCl2);
