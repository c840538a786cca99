// Machinery shared by the bubble/dew-point and the liquid-vapour split
// solvers: the composition rule with a fixed vapour fraction, and the pieces
// of their console dialogue (result lines, warnings, the restart question and
// the composition prompts).
#pragma once

// Volume-and-fugacity function handed to the solvers: (model code, phase
// slot, gas fractions, salt fractions, T in K, P in MPa) -> molar volume of
// that phase (cm3/mol), writing Coefficient and Fugacity at the slot.
typedef double (*Volume_Fugacity_Function)(int EoS, int phase, double* xgas,
                                           double* xsalt, double TK,
                                           double PMPa);

// The two phase compositions of one solver call.
struct Phase_Split {
    double xgas[10] = {0};
    double xsalt[5] = {0};
    double ygas[10] = {0};
    double ysalt[5] = {0};
};

// Split of the bulk fractions z with the current K-factors at the vapour
// fraction F: x = z / ((K - 1) F + 1) (z where that is not positive), y = K x,
// ten gases then five salts. With present_only the components of bulk
// fraction 0 are left as they are. Writes the summed x and y.
void Composition_Rule(double F, const double* zgas, const double* zsalt,
                      Phase_Split* s, bool present_only, double* xsum,
                      double* ysum);

// True when some gas or salt has a bulk fraction above 0.
bool Any_Component(const double* zgas, const double* zsalt);

// The "Phase 1" and "Phase 2" blocks of a result and the closing line break.
void Print_Phases(int phaseX, int phaseY, const double* zgas,
                  const double* zsalt, const Phase_Split& s);

// The warnings on nearly equal compositions and nearly equal densities.
void Print_Trivial_Warnings(int phaseX, int phaseY, const double* zgas,
                            const Phase_Split& s);

// The restart question; true for y, false for n.
bool Ask_Change();

// Prompts for the fractions of the components present until they sum to 1;
// the numbers go into gas and salt, other entries are kept.
void Read_Composition(const double* zgas, const double* zsalt, double* gas,
                      double* salt);

// Printed when a solver is handed a composition with nothing in it.
void Print_No_Component();
