// Anderko & Pitzer (1993) equation of state for H2O-NaCl-KCl, with the CO2
// terms of Duan, Moller & Weare (1995) and CH4 terms of the same form.
//
// Components in this fixed order: H2O, CO2, CH4 (xgas[0], xgas[1], xgas[2] of
// the ten-gas order) and NaCl, KCl (xsalt[0], xsalt[1]). The fractions are
// used as passed, never normalised; salts count as one particle per formula
// unit.
#pragma once

// Pressure in MPa at TK (K) and molar volume Vcm (cm3/mol); 0 unless TK > 0
// and Vcm > 10, and 0 where the hard-sphere packing reaches or passes its
// pole (Vcm <= b_m / 4). Returned as computed otherwise, also when negative.
double Pressure_Anderko(double* xgas, double* xsalt, double TK, double Vcm);

// Compressibility factor Z = 1 + repulsion + dipole + perturbation; 0 (not 1)
// outside the range of Pressure_Anderko.
double Compressibility_Anderko(double* xgas, double* xsalt, double TK,
                               double Vcm);

// The three contributions to Z. `what` 1 is the only selector in use; each
// term returns 0 unless TK > 0 and Vcm > 0.
// Hard-sphere mixture repulsion (Boublik; Mansoori, Carnahan, Starling &
// Leland); 0 also for Vcm <= b_m / 4, where it has no meaning.
double Repulsive_Anderko(int what, double* xgas, double* xsalt, double TK,
                         double Vcm);
// Dipole-dipole term, Pade approximant A2 / (1 - A3 / A2).
double Dipole_Anderko(int what, double* xgas, double* xsalt, double TK,
                      double Vcm);
// Perturbation (attraction) term, worked in bar and cm3.
double Perturbation_Anderko(int what, double* xgas, double* xsalt, double TK,
                            double Vcm);

// Combining factor that the last Perturbation_Anderko call holds in its work
// tables: order 2 (alpha, positions i, j), 3 (gamma, i..k), 4 (delta, i..l)
// or 5 (epsilon, i..m). Positions count the present components (fraction > 0)
// in component order; unused trailing positions are ignored. Returns 0 for an
// order or a position outside the tables.
double Factor_Anderko(int order, int i, int j, int k = 0, int l = 0,
                      int m = 0);
