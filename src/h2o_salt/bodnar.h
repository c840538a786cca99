// Straight isochores of H2O-NaCl inclusions after Bodnar & Vityk (1994), with
// the liquid + vapour + halite curve of Knight & Bodnar (1989).
#pragma once

// Pressure (MPa) of the liquid + vapour + halite curve at TK (K); 0 unless
// 252.15 K < TK < 1073.15 K.
double Plvh_Bodnar(double TK);

// Pressure (MPa) at TK (K) on the isochore through (Thom in K, Phom in MPa) of
// a fluid with the fractions yH2O and yNaCl; 0 when yH2O is 0.
double Pressure_Bodnar(double TK, double Thom, double Phom, double yH2O,
                       double yNaCl);
