// Data of the Duan, Moller & Weare (1992) equation of state for H2O, CO2,
// CH4 and H2S: per-gas critical constants and the fifteen parameters, the
// packing of the gases present into a short list, the temperature-dependent
// interaction factors of the pairs H2O-CO2, H2O-CH4, CO2-CH4 and H2O-H2S, and
// the signed cube root of the combining rules. Only the Duan et al. (1992)
// mixture equation uses these; they live in their own namespace.
#pragma once

namespace duan92_param {

// Packed tables, indexed by packed position 0..3 and rewritten by every call
// of Constanten; entries beyond the packed count keep older values.
extern double mole[4];  // fraction of the packed gas
extern int y[4];        // its component position: 0 H2O, 1 CO2, 2 CH4, 5 H2S
extern double Tc[4];    // K
extern double Pc[4];    // bar
extern double Vc[4];    // scaling volume R Tc / Pc, cm3/mol
extern double Tr[4];    // T / Tc
extern double b0[4], b1[4], b2[4];  // a1..a3
extern double c0[4], c1[4], c2[4];  // a4..a6
extern double d0[4], d1[4], d2[4];  // a7..a9
extern double e0[4], e1[4], e2[4];  // a10..a12
extern double alpha[4], beta[4], gamma[4];  // a13..a15

// Packs H2O, CO2, CH4 and H2S of xgas (ten fractions, component order) whose
// fraction is above 0, in that order, and writes their number through j.
void Constanten(int* j, double* xgas, double TK);

// Real cube root that keeps the sign.
double Drie(double x);

// Interaction factors at TK for gases given by component position (0, 1, 2,
// 5): K1 multiplies the combined second coefficient of a pair, K2 the third
// coefficient and K3 the exponential parameter of a triple. A pair or triple
// made of exactly two of the tabulated gases takes its factor; every other,
// a gas with itself included, takes 1.
double K1(int ga, int gb, double TK);
double K2(int ga, int gb, int gc, double TK);
double K3(int ga, int gb, int gc, double TK);

}  // namespace duan92_param
