// Duan, Moller & Weare (1996) corresponding-states equation of state for
// mixtures of the ten gases H2O, CO2, CH4, N2, C2H6, H2S, NH3, H2, O2, CO
// (component order), with methane as the reference fluid. C2H6 and NH3 have
// no parameters and are left out of the mixing sums.
// T in K, P in MPa, V in cm3/mol. The caller's fractions are never written;
// each function works on a copy divided by its sum.
#pragma once

// Pressure (MPa); 0.0 unless Vcm > 0, TK > 0 and the mixture has a positive
// energy and size parameter.
double Pressure_Duan96(double* xgas, double TK, double Vcm);

// Molar volume (cm3/mol) by a secant search from 0.9 and 1.1 times first;
// 0.0 for PMPa <= 0 or a failed search.
double Volume_Duan96(double first, double* xgas, double TK, double PMPa);

// Molar volume (cm3/mol) of the liquid-like (what 0) or the vapour-like (any
// other what) root: the smallest, or the largest, root on a stretch of the
// isotherm where the pressure falls with the volume; where that branch does
// not reach PMPa, the other branch's root; 0.0 where neither has one (or for
// TK, PMPa not positive). The search from first is tried before and its
// volume kept where it is that root.
double Volume_Duan96_Branch(int what, double first, double* xgas, double TK,
                            double PMPa);

// Writes Coefficient and Fugacity (MPa) of the ten gases at phase slot phase,
// evaluated at the volume Vcm. An invalid state (reference compressibility
// factor not positive) writes coefficient 1 and fugacity 0; a component whose
// |ln(phi)| is 227 or more, or not a number, gets coefficient 1.
void Fugacity_Duan96(int phase, double* xgas, double TK, double PMPa,
                     double Vcm);
