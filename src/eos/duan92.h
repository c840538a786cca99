// Duan, Moller & Weare (1992) equation of state for mixtures of H2O, CO2,
// CH4 and H2S. Compositions are the ten gas fractions in component order
// (H2O, CO2, CH4, N2, C2H6, H2S, NH3, H2, O2, CO); only H2O, CO2, CH4 and H2S
// enter the equation, the other six count only in the sum the fractions are
// divided by (when it differs from 1 and is positive). The caller's array is
// never written. T in K, P in MPa, V in cm3/mol.
//
// The mixing sums of the last composition and temperature evaluated are kept
// from one call to the next (the volume searches and the fugacities of one
// state evaluate the pressure thousands of times): the one state of the
// model that outlives a call. The results are those of a fresh evaluation,
// bit for bit; the functions are not safe to call from two threads at once.
#pragma once

// Pressure (MPa); 0.0 unless Vcm > 10 and TK > 0.
double Pressure_Duan92(double* xgas, double TK, double Vcm);

// Molar volume (cm3/mol) by a secant search from 0.9 and 2 times first;
// 0.0 for TK <= 0 or a failed search.
double Volume_Duan92(double first, double* xgas, double TK, double PMPa);

// Molar volume (cm3/mol) of the liquid-like (what 0) or the vapour-like (any
// other what) root: the smallest, or the largest, root on a stretch of the
// isotherm where the pressure falls with the volume; where that branch does
// not reach PMPa, the other branch's root; 0.0 where neither has one (or for
// TK, PMPa not positive). The search from first is tried before and its
// volume kept where it is that root.
double Volume_Duan92_Branch(int what, double first, double* xgas, double TK,
                            double PMPa);

// Writes Coefficient and Fugacity (MPa) of H2O, CO2, CH4 and H2S at phase
// slot phase, at the molar volume Vcm of the same state; ln(phi) is not
// bounded. mNaCl (mol/kg) is the NaCl molality of the salting-out factor of
// H2S in the liquid slot 2 of an H2O-bearing fluid. An invalid state writes
// coefficient 1 and fugacity 0 for the four gases. A gas absent from xgas
// gets fugacity 0 and a coefficient from its own last evaluation.
void Fugacity_Duan92(int phase, double* xgas, double mNaCl, double TK,
                     double PMPa, double Vcm);
