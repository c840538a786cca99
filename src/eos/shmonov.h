// Shmonov & Shmulovich (1974): molar volume of CO2 explicit in temperature
// and pressure, valid above 1447 bar only, and its inversion to pressure.
#pragma once

// Molar volume of CO2 in cm3/mol at TK (K) and PMPa (MPa); 0 unless the
// pressure exceeds 144.7 MPa and TK > 0.
double Volume_Shmonov(double TK, double PMPa);

// Pressure in MPa at which Volume_Shmonov equals Vcm (cm3/mol) at TK (K),
// searched from 0.9 and 2.0 times the start pressure `first` (MPa). 0 unless
// TK > 0 and Vcm > 0, 0 when the search fails, and 0 when it ends at or below
// 144.7 MPa, where the volume function is not defined and so no root exists.
double Pressure_Shmonov(double first, double TK, double Vcm);
