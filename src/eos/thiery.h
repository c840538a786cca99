// Equation of state of Thiery et al. (1994) for mixtures of H2O, CO2, CH4
// and N2 (the first four gases of the component order): a Soave-Redlich-
// Kwong equation with its own critical data, quadratic mixing of a and b,
// and temperature-dependent interaction parameters blended by the weight Xi
// between a non-critical set (Xi = 0) and a critical set (Xi = 1).
// T in K, P in MPa at the interface (bar inside), V in cm3/mol. Only the
// first four fractions of the ten-gas array are read; it is never written.
#pragma once

// Molar volume (cm3/mol) of the root chosen by what (0 smallest, 2 largest);
// 0.0 for TK <= 0, PMPa <= 0 or a chosen root that is not real.
double Volume_Thiery(double Xi, int what, double* xgas, double TK, double PMPa);

// Writes Coefficient and Fugacity (MPa) of H2O, CO2, CH4 and N2 at phase slot
// phase; an invalid state writes coefficient 1 and fugacity 0 for these four,
// and a gas with |ln phi| >= 227 gets coefficient 1. The other six gases are
// not touched.
void Fugacity_Thiery(double Xi, int phase, double* xgas, double TK,
                     double PMPa, double Vcm);
