// Liquid-vapour pressure of an aqueous chloride solution: water's vapour
// pressure lowered by the solution's water activity (Raoult's law with the
// ion-interaction model's activity of the solvent),
//   P = H2O_Psat(T) * a_w,  ln a_w = -phi * M_H2O * (sum of ion molalities) / 1000,
// phi the osmotic coefficient of the combination parameter set at
// (T, H2O_Psat(T)). The ions count dissociated: 2 per NaCl or KCl, 3 per
// CaCl2 or MgCl2.
//
// Range served: 273.16 K to 647.096 K (0.01 to 373.946 degC), water's triple
// point to its critical temperature, within which the parameter set's NaCl
// functions (227 to 680 K) apply; a temperature within 1e-9 K outside an end
// counts as that end (a value typed in degC lands a rounding off it).
// Outside the range, for a molality that is negative or not finite, and
// where the osmotic coefficient is not positive, the result is 0: no
// pressure. With all molalities 0 it is H2O_Psat(TK) itself.
//
// Caveats: the vapour is taken as salt-free ideal water, and near the
// critical temperature of water the lowering is the model's extrapolation
// (the brine's own critical point lies higher); a molality above halite
// saturation extrapolates the activity model.
//
// Units: T in K, molality in mol per kg of water, pressure in MPa.
// Side effects: those of H2O_Psat (the constants of the H2O record) and of
// Osmotic_Coefficient (the ion molalities and the term tables).
#pragma once

#include <string>

// msalt: molalities of NaCl, KCl, CaCl2 and MgCl2 (the first four entries).
double Brine_Psat(double TK, const double* msalt);

// Why Brine_Psat gives no pressure at TK, as the programs print it after
// "the model's approximation at ...": the range served when TK lies outside
// it, else the composition (the model gives no osmotic coefficient there).
// Degree sign as the byte 0xB0.
const char* Brine_Psat_Reason(double TK);

// The line (without its leading line end) that calls the pressure at
// homogenisation at TK the model's approximation, with that reason.
std::string Brine_Psat_Approximation(double TK);
