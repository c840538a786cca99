// Lee & Kesler (1975) corresponding-states equation of state for mixtures of
// the ten gases H2O, CO2, CH4, N2, C2H6, H2S, NH3, H2, O2, CO (component
// order): a simple fluid and a reference fluid (acentric factor 0.3978) share
// one modified Benedict-Webb-Rubin form, and the mixture is interpolated
// between them in its mean acentric factor. Critical constants come from the
// Reid table. T in K, P in MPa, V in cm3/mol. The caller's fractions are never
// written; the functions work on a copy divided by its sum.
#pragma once

// Molar volume (cm3/mol) searched from the start volume first (normally the
// Redlich & Kwong volume of the same state); 0.0 for TK <= 0 or when either
// model fluid gives no volume above 1 cm3/mol. The pressure is not tested.
double Volume_Lee(double first, double* xgas, double TK, double PMPa);

// Molar volume (cm3/mol) of the liquid-like (what 0) or the vapour-like
// (any other what) root: each model fluid's smallest, or largest, root on a
// stretch of its isotherm where the pressure falls with the volume. 0.0 for
// TK or PMPa not positive, or where a model fluid has no such root above
// 1 cm3/mol.
double Volume_Lee_Branch(int what, double* xgas, double TK, double PMPa);

// Pressure (MPa) at which Volume_Lee_Branch of one of the two branches gives
// Vcm, with the volume falling as the pressure rises; 0.0 for TK <= 0,
// Vcm <= 1, or where neither branch has such a pressure (inside the loop of
// the model's isotherm). first, the caller's start pressure (normally the
// Redlich & Kwong one), is used only when the model's own estimate at Vcm is
// not positive.
double Pressure_Lee(double first, double* xgas, double TK, double Vcm);

// Writes Coefficient and Fugacity (MPa) of the ten gases at phase slot phase;
// Vcm is the volume Volume_Lee gave for PMPa. ln(phi) is not bounded. An
// invalid state writes coefficient 1 and fugacity 0: TK, PMPa not positive,
// Vcm <= 1, a mean acentric factor of exactly 0 (no reference-fluid volume),
// or a model-fluid volume not above 1 cm3/mol.
void Fugacity_Lee(int phase, double* xgas, double TK, double PMPa, double Vcm);
