// Sterner & Bodnar (1991): molar volume of H2O-CO2 mixtures above 1447 bar,
// from the CO2 volume of Shmonov & Shmulovich (1974), the water volume of
// Haar, Gallagher & Kell (1984) and an excess-volume polynomial; and its
// inversion to pressure.
#pragma once

// Molar volume in cm3/mol of the mixture xgas (ten-gas order; only H2O and
// CO2 enter, unchanged and not normalised) at TK (K) and PMPa (MPa); 0 unless
// the pressure exceeds 144.7 MPa and TK > 0.
double Volume_Sterner91(double* xgas, double TK, double PMPa);

// Pressure in MPa at which Volume_Sterner91 equals Vcm (cm3/mol) at TK (K),
// searched from 0.9 and 1.1 times the start pressure `first` (MPa), and from
// 300 MPa when `first` is not positive or that search ends on no root. Only a
// root above 144.7 MPa where the volume falls with pressure is returned; 0
// unless TK > 0 and Vcm > 0, and 0 where there is no such root.
double Pressure_Sterner91(double first, double* xgas, double TK, double Vcm);
