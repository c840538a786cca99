// Steps shared by the cubic mixture equations of state of the Redlich &
// Kwong (1949) family: the normalised composition copy, the chosen root of
// the cubic in V, and the write-back of fugacity coefficients and
// fugacities to the gas records. The mixing rules stay with each model.
#pragma once

#include "globals/numdef.h"

// The ten gases of the component order: H2O, CO2, CH4, N2, C2H6, H2S, NH3,
// H2, O2, CO.
extern Gas* const Cubic_Gases[10];

// Copies the first n fractions of xgas into ygas and, unless their sum (in
// index order) is exactly 0, divides them by it; a zero sum leaves the plain
// copy. No other check: negative or non-numeric fractions pass as they are.
// xgas is not written.
void Copy_Composition(const double* xgas, double* ygas, int n = 10);

// Real root of c3 V^3 + c2 V^2 + c1 V + c0 = 0 above the co-volume b chosen
// by what (0 the smallest, 2 the largest), in the volume unit of the
// coefficients; 0.0 when there is none (or for another what).
double Cubic_Volume(int what, double c3, double c2, double c1, double c0, double b);

// Fugacity coefficient of the models that bound ln(phi): exp(lnphi) when
// |lnphi| < 227, else 1.0 (also for a lnphi that is not a number).
double Bounded_Coefficient(double lnphi);

// Writes coefficient phi and fugacity phi * y * PMPa (MPa) of gas i at
// phase slot phase; y is the normalised fraction of the gas.
void Write_Fugacity(int i, int phase, double phi, double y, double PMPa);

// Invalid state: coefficient 1 and fugacity 0 for gases 0 .. n-1 at phase
// slot phase; the others are not touched.
void Write_Invalid(int phase, int n = 10);
