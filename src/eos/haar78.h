// Pure ammonia after Haar & Gallagher (1978).
#pragma once

// Pressure (MPa) of NH3 at TK (K) and Vcm (cm3/mol); 0 unless both are
// positive. Inside the liquid-vapour region it can be zero or negative.
double Pressure_Haar78(double TK, double Vcm);
