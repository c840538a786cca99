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

// Pressure (MPa) at which Volume_Lee gives Vcm, searched from the start
// pressure first (normally the Redlich & Kwong pressure); 0.0 for TK <= 0,
// Vcm <= 1, first = 0, or when no search ends on a pressure whose volume
// reproduces Vcm (to 1e-4). Each trial pressure runs two volume searches;
// the search gives up at a trial pressure without a volume and after about
// 5 ms of volume searches (inside the liquid-vapour region, mostly).
double Pressure_Lee(double first, double* xgas, double TK, double Vcm);

// Writes Coefficient and Fugacity (MPa) of the ten gases at phase slot phase;
// Vcm is the volume Volume_Lee gave for PMPa. ln(phi) is not bounded. An
// invalid state writes coefficient 1 and fugacity 0: TK, PMPa not positive,
// Vcm <= 1, a mean acentric factor of exactly 0 (no reference-fluid volume),
// or a model-fluid volume not above 1 cm3/mol.
void Fugacity_Lee(int phase, double* xgas, double TK, double PMPa, double Vcm);
