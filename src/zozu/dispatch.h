// Dispatchers of zozu from a model code to the equation of state or the
// saturation curve that serves it. T in K, P in MPa, V in cm3/mol; every
// dispatcher gives 0 for a code it does not serve or a state outside range.
#pragma once

// Pressure of a gas-mixture equation of state or a pure-fluid reference
// equation (codes 10, 12, 17, 18, 22, 26, 30, 33, 39, 43, 48, 53, 55, 56).
double Pressures(int EoS, double* ygas, double* ysalt, double TK, double Vcm);

// Molar volume of one phase of a gas mixture, writing the fugacity
// coefficients and fugacities of the slot into the gas records (codes 10, 12,
// 17, 18, 30, 39, 43, 48, 55, 63). Slots 1 and 8 take the vapour-like root,
// 2, 7 and 9 the liquid-like one; any other slot gives 0 and writes nothing.
double Volume_Fugacity(int EoS, int phase, double* xgas, double* xsalt,
                       double TK, double PMPa);

// Weight Xi of the Thiery et al. parameter sets for code 63 from the largest
// (Vv) and smallest (Vl) Soave roots of the state: 0 when Vl is not
// positive, 1 up to Vv/Vl = 1.05, exp(-0.5 (1.05 - Vv/Vl)^2) above.
double Thiery_Weight(double Vv, double Vl);

// Saturation curves of the pure gases by code: 0 H2 (pressure only), 20 CO2,
// 22 C2H6, 24 CO, 25 NH3, 33 N2, 47 H2S, 53 CH4, 61 O2, 66 H2O (with the
// sublimation curve of ice below 273.15 K).
double Saturation_Pressures(int EoS, double TK);
// From the pressure when Vcm is 0 and PMPa positive, from a saturated molar
// volume when PMPa is 0 and Vcm positive; 0 otherwise.
double Saturation_Temperatures(int EoS, double PMPa, double Vcm);
// mode: slot 8 or 1 the vapour branch, 7, 9 or 2 the liquid branch (any other
// value is handed on: 1 vapour, the rest liquid).
double Saturation_MolarVolumes(int EoS, int mode, double TK);
