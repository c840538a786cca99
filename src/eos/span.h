// Pure carbon dioxide: reference equation of Span & Wagner (1996), residual
// Helmholtz energy only.
#pragma once

// Pressure in MPa at TK (K) and molar volume Vcm (cm3/mol); 0 unless both are
// positive. No range check: inside the two-phase region the pressure can be
// negative or fall with the volume.
double Pressure_Span(double TK, double Vcm);
