// Pitzer ion-interaction model of aqueous Na-K-Ca-Mg-Cl solutions: solvent
// properties (elecsol_water.cpp), the parameter sets of the sources with the
// cation-chloride and cation-cation term tables they fill
// (elecsol_params.cpp, the coefficients of each source in elecsol_sets/),
// and the two entry points, osmotic coefficient and molar volume of the
// solution (elecsol_solution.cpp).
//
// `ref` is the parameter source, a model code: 5 Archer (1992), 14 Conceicao
// et al. (1983), 29 Harvie et al. (1984), 31 Holmes & Mesmer (1983),
// 32 Holmes et al. (1997), 38 Krumgalz et al. (1996), 41 Moller (1988),
// 44 Phutela & Pitzer (1983), 57 Spencer et al. (1990). Every other code
// (0 and 46 among them) takes the combination set.
//
// Units: T in K, P in MPa, molality in mol/kg of water, volumes in cm3/mol,
// water density in kg/m3. None of these routines is re-entrant: they rewrite
// the global term tables and the ion records on every call.
#pragma once

// Term kinds, the first index of BMX, CMX and cPhi: excess Gibbs energy,
// derivative by ionic strength, osmotic, activity and volumetric (pressure
// derivative) forms.
constexpr int gex = 0;
constexpr int der = 1;
constexpr int phi = 2;
constexpr int gam = 3;
constexpr int vol = 4;

// [term kind][cation Na, K, Ca, Mg][anion, 0 = Cl-]
extern double BMX[5][4][4];
extern double CMX[5][4][4];
// [term kind][cation][cation], pairs c1 < c2
extern double cPhi[5][4][4];
// [cation][cation][anion, 0 = Cl-]
extern double cPsi[4][4][4];

// Density of pure (also supercooled) water in kg/m3; 0 without a volume.
double Density_pureH2O(double TK, double PMPa);

// Dielectric constant of water, Bradley & Pitzer (1979).
double Dielectric_Constant_H2O(double TK, double PMPa);

// Debye-Hueckel osmotic parameter A_phi in (kg/mol)^1/2 (0.39 out of range).
double Electrostatic_Term(int ref, double TK, double PMPa);

// dA_phi/dP in 1/MPa (forward difference).
double dAphi_dP(int ref, double TK, double PMPa);

// Charge of cation 0 Na+, 1 K+, 2 Ca++, 3 Mg++ from the element records.
double Charge_Cation(int i);

// Fill BMX (second virial) and CMX (third virial); IS > 0.
void Binary_Interactions(int ref, double TK, double PMPa, double IS);
void Ternary_Interactions(int ref, double TK, double PMPa, double IS);

// Pitzer's J(x) of the unsymmetrical mixing terms, x > 0; J'(x) to *dJ.
double J_function(double x, double* dJ);

// Fill cPhi (theta with E-theta) for A_phi Af; IS > 0.
void Mixing_Terms(int ref, double TK, double IS, double Af);
// Fill cPsi.
void Psi_Parameters(int ref, double TK);

// 0.5 * sum of z^2 m over the four cations and chloride (mAnion[0]).
double Ionic_Strength(double* mCation, double* mAnion);

// msalt: molalities of NaCl, KCl, CaCl2, MgCl2. Both write the Molality of
// iNa, iK, iCa, iMg and iCl.
double Osmotic_Coefficient(int ref, double TK, double PMPa, double* msalt);
// cm3 per mole of water plus ions.
double Volume_Electrolyte_Solution(int ref, double TK, double PMPa,
                                   double* msalt);
