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

// The split at the start of a search, with the K-factors of the first
// estimate: returns the zero function xsum - ysum (a sum that is not positive
// taken as 1), and scales each phase to sum 1 where its sum is off by more
// than 1e-6.
double First_Split(double F, const double* zgas, const double* zsalt,
                   Phase_Split* s);

// The zero function xsum - ysum of a split of all components at F.
double Split_Residual(double F, const double* zgas, const double* zsalt,
                      Phase_Split* s);

// Molar volumes of both phases at TK and PMPa, then the K-factors from their
// fugacity coefficients.
void Evaluate_Phases(Volume_Fugacity_Function func, int EoS, int phaseX,
                     int phaseY, Phase_Split* s, double TK, double PMPa);

// Densities and mole fractions of both phases into the records.
void Store_Phases(int phaseX, int phaseY, Phase_Split* s);

// Secant search on the zero function with halved steps: result is the
// current estimate, xlow the previous one, fhigh and flow their residuals.
struct Secant_Search {
    double result, xlow, fhigh, flow, dx;
};

// Starts from x1 (residual -1) and x2 (residual f2), the smaller residual as
// the current estimate.
Secant_Search Start_Secant(double x1, double x2, double f2);

// One step; flat_dx is the step taken when both residuals are 0. A step
// below 0 is pulled back to half the previous estimate.
void Secant_Step(Secant_Search* q, double flat_dx);

// Converged (relative step below precision or a zero residual) or run away.
bool Secant_Done(const Secant_Search& q, double precision);

// An iterate or a zero function that is not a finite number: no step can
// follow from it, so the search ends at once.
bool Secant_Lost(const Secant_Search& q);
// Both phases have molar volumes that are finite numbers.
bool Finite_Phases(int phaseX, int phaseY);

// After a lost search: one line on the console, both molar volumes 0 and
// both phases the bulk composition, so that nothing of it looks like a
// result.
void Abandon_Split(int phaseX, int phaseY, const double* zgas,
                   const double* zsalt, Phase_Split* s);

// True when some gas or salt has a bulk fraction above 0.
bool Any_Component(const double* zgas, const double* zsalt);

// The head of a result: the title, the temperature (degree: what follows the
// Celsius figure, the solvers differ in a blank before the degree sign) and
// the pressure line. Sets six significant digits.
void Print_Result_Head(double TK, const char* degree, double PMPa);

// The "Phase 1" and "Phase 2" blocks of a result and the closing line break.
void Print_Phases(int phaseX, int phaseY, const double* zgas,
                  const double* zsalt, const Phase_Split& s);

// The warnings on nearly equal compositions and nearly equal densities.
void Print_Trivial_Warnings(int phaseX, int phaseY, const double* zgas,
                            const Phase_Split& s);

// The end of a search stands as a result: both phases sum to 1 (within
// 1e-6), they are not one phase twice (both trivial-solution warnings), and
// both have a positive finite molar volume.
bool Split_Is_Solution(int phaseX, int phaseY, const double* zgas,
                       const Phase_Split& s, double xsum, double ysum);

// The restart question; true for y, false for n.
bool Ask_Change();

// Prompts for the fractions of the components present until they sum to 1;
// the numbers go into gas and salt, other entries are kept.
void Read_Composition(const double* zgas, const double* zsalt, double* gas,
                      double* salt);

// The new start values of a restart, asked until they can be: a pressure
// above 0 and up to Highest_Pressure (MPa), a temperature (typed in C,
// returned in K) above 0 and up to Highest_Temperature, a precision above 0.
double Ask_Restart_Pressure();
double Ask_Restart_Temperature();
double Ask_Restart_Precision();

// Printed when a solver is handed a composition with nothing in it.
void Print_No_Component();
