// Modified Redlich-Kwong equation of Bowers & Helgeson (1983) for
// H2O-NaCl-gas fluids, extended to the ten gases of the component order
// (Trevalan, 1999). Dissolved NaCl is merged into the H2O component; its
// mass% in the H2O-NaCl solvent shifts the solvent's co-volume and
// attraction. xsalt points to the NaCl amount fraction (only xsalt[0] is
// read). T in K, P in MPa, V in cm3/mol; the caller's arrays are never
// written.
#pragma once

// Pressure (MPa); 0.0 for TK <= 0 or Vcm <= b.
double Pressure_Bowers(double* xgas, double* xsalt, double TK, double Vcm);

// Molar volume (cm3/mol) of the root chosen by what (0 smallest, 2 largest);
// 0.0 for TK <= 0, PMPa <= 0 or a chosen root that is not real.
double Volume_Bowers(int what, double* xgas, double* xsalt, double TK,
                     double PMPa);

// Writes Coefficient and Fugacity (MPa) of the ten gases at phase slot phase
// (for H2O with the merged H2O + NaCl fraction); an invalid state writes
// coefficient 1 and fugacity 0, and a gas with |ln phi| >= 227 gets
// coefficient 1.
void Fugacity_Bowers(int phase, double* xgas, double* xsalt, double TK,
                     double PMPa, double Vcm);
