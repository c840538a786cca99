// Shmonov & Shmulovich (1974): molar volume of CO2 explicit in temperature
// and pressure, valid above 1447 bar only, and its inversion to pressure.
#pragma once

// A start pressure (MPa) inside the fit's range, for a pressure search whose
// caller's start is not positive or leads nowhere; Sterner & Bodnar's
// H2O-CO2 search, whose CO2 volume this is, starts there too.
const double Restart_Pressure = 300.0;

// Molar volume of CO2 in cm3/mol at TK (K) and PMPa (MPa); 0 unless the
// pressure exceeds 144.7 MPa and TK > 0.
double Volume_Shmonov(double TK, double PMPa);

// Pressure in MPa at which Volume_Shmonov equals Vcm (cm3/mol) at TK (K),
// searched from 0.9 and 2.0 times the start pressure `first` (MPa), and from
// 300 MPa when `first` is not positive or that search ends on no root. Only a
// root above 144.7 MPa where the volume falls with pressure is returned (its
// volume within Volume_Match_Shmonov of Vcm); 0 unless TK > 0 and Vcm > 0,
// and 0 where there is none.
double Pressure_Shmonov(double first, double TK, double Vcm);
