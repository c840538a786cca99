// Internals shared by the three sources of the ion-interaction model:
// elecsol_water (solvent properties), elecsol_params (the parameter sets of
// the sources and the term tables they fill) and elecsol_solution (the
// osmotic coefficient and the solution volume). Not for other callers.
#pragma once

namespace elecsol_detail {


// Source codes with parameters of their own.
const int kArcher92 = 5;
const int kConceicao83 = 14;
const int kHarvie84 = 29;
const int kHolmesMesmer83 = 31;
const int kHolmes97 = 32;
const int kKrumgalz96 = 38;
const int kMoller88 = 41;
const int kPhutelaPitzer83 = 44;
const int kSpencer90 = 57;

// Cation index of the term tables.
enum { Na = 0, K = 1, Ca = 2, Mg = 3 };

// Standard volumes that two sources publish with their parameter sets
// (T in K, P in MPa):
// Archer (1992): volume of 6 mol NaCl in 1 kg of water, cm3.
double Archer92_Reference_Volume(double TK, double PMPa);
// Holmes et al. (1997): CaCl2 and MgCl2, cm3/mol, for 227 < T < 647 K.
void Holmes97_Standard_Volumes(double TK, double PMPa, double* VCaCl2,
                               double* VMgCl2);

}  // namespace elecsol_detail
