// Saturation curves of nine pure gases (vapour pressure, saturated vapour and
// liquid molar volumes, saturation temperature from either) and the vapour
// pressure of H2. Temperatures in K, pressures in MPa, volumes in cm3/mol.
//
// X_Psat(TK): 0 below the triple point, the ancillary curve up to Tc, a
//   closed-form extrapolation above Tc.
// X_Vsat(phase, TK): phase 1 the vapour branch, any other the liquid; 0
//   outside Ttrip..Tc.
// X_Tsat(what, x): what 1 from a pressure, 2 from a saturated volume (liquid
//   branch up to the volume where the branches meet at Tc, vapour above); 0
//   for another what, a failed search or a root outside Ttrip..Tc.
// Every call stores the gas's critical and triple-point constants into its
// record (Tcrit, Ttrip and, for some, Pcrit and Vcrit).
#pragma once

double H2O_Psat(double TK);
double H2O_Vsat(int phase, double TK);
double H2O_Tsat(int what, double x);

double CO2_Psat(double TK);
double CO2_Vsat(int phase, double TK);
double CO2_Tsat(int what, double x);

double CH4_Psat(double TK);
double CH4_Vsat(int phase, double TK);
double CH4_Tsat(int what, double x);

double N2_Psat(double TK);
double N2_Vsat(int phase, double TK);
double N2_Tsat(int what, double x);

double C2H6_Psat(double TK);
double C2H6_Vsat(int phase, double TK);
double C2H6_Tsat(int what, double x);

double O2_Psat(double TK);
double O2_Vsat(int phase, double TK);
double O2_Tsat(int what, double x);

double CO_Psat(double TK);
double CO_Vsat(int phase, double TK);
double CO_Tsat(int what, double x);

double NH3_Psat(double TK);
double NH3_Vsat(int phase, double TK);
double NH3_Tsat(int what, double x);

double H2S_Psat(double TK);
double H2S_Vsat(int phase, double TK);
double H2S_Tsat(int what, double x);

// From the triple point 13.8 K on, without upper limit; 0 below.
double H2_Psat(double TK);

// Sublimation pressure of ice (MPa), log10(p/Pa) polynomial in TK; meets the
// water vapour pressure at the triple point. No range test: callers use it
// below 273.16 K.
double Ice_Psat(double TK);
