// Molar Gibbs energy of a pure phase from its enthalpy and entropy at a
// reference temperature and a ten-term heat-capacity function.
#pragma once

// G(TK) = H0 - TK S0 + int(T0..TK) Cp dT - TK int(T0..TK) Cp/T dT, with
// Cp = p0 + p1 T^-1/2 + p2 T^-1 + p3 T^-2 + p4 T^-3 + p5 T^-4 + p6 T^1/2
//      + p7 T + p8 T^2 + p9 T^3 and p_i = parameter[i].
// Temperatures in K; the result is in the energy unit of H0. 0 unless TK and
// T0 are positive.
double Gibbs_1b(double* parameter, double TK, double T0, double H0, double S0);
