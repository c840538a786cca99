// Program state of DORVAC, the isochore program, and its stages.
//
// One run of `main` is one pass through these stages, in this order:
//   Stage_Banner        banner on the console
//   Stage_Composition   fluid system, salinity, fractions, normalisation,
//                       recalculated composition, salinity from the ions
//   Stage_Density       molar volume or density, converted into the other
//   Stage_Selection     model-choice loop: header, Stage_Model_Menu,
//                       Stage_Details (reference block and the continue
//                       question), again while yn is 'n'
//   Stage_Host          host mineral and reference point of the correction
//   Stage_Range         temperature range, steps, file name, file creation
//   Stage_Header        header of the result file (with Stage_Model_Line)
//   Stage_Isochore      console heading, the points (each pass calls
//                       Stage_Pressure), closing of the file, end messages
// No stage takes arguments or returns a value: everything is handed on in
// the variables below.
//
// Everything lives in namespace dorvac: zozu keeps globals of the same names
// (ygas, Th, stream, ...) in the same core library, and `select` would clash
// with ::select of the C library. Never bring the namespace into scope with a
// using-directive (select, min); write the stages inside
// `namespace dorvac { ... }`.
//
// Component order: gases H2O, CO2, CH4, N2, C2H6, H2S, NH3, H2, O2, CO;
// ions Na+, K+, Ca++, Mg++, Cl-; salts NaCl, KCl, CaCl2, MgCl2 (slot 4 unused).
#pragma once

#include <cstdio>
#include <string>

namespace dorvac {

// ---- Globals of the run (all 0, empty name, no file at start) ----
extern double ygas[10];  // bulk fractions of the gases, normalised with yion
extern double yion[5];   // bulk fractions of the ions
extern double xgas[10];  // working gas fractions (slot 0: water of the typed
                         // salt solution; rewritten by the isochore stages)
extern double xion[5];   // ion fractions of the typed salt solution
extern double xsalt[5];  // salt fractions handed to the models with salts
extern double molal[5];  // mol/kg H2O of NaCl, KCl, CaCl2, MgCl2; slot 4 stays 0

extern double Th;    // K, homogenisation temperature (models 9 and 68)
extern double Vh;    // cc/mol, molar volume at homogenisation (model 68)
extern double Ph;    // MPa, pressure at homogenisation (models 9 and 68)
extern double TK;    // K, temperature of the current isochore point
extern double PMPa;  // MPa, pressure of the current pass
extern double Vcm;   // cc/mol, bulk molar volume
extern double Dens;  // g/cc, bulk density

extern int EoS;      // model code of the equation of state
extern int Group;    // answer of the mineral-group menu
extern int Mineral;  // answer of a mineral sub-menu
extern int min;      // mineral code: 0 no host correction, 53 quartz,
                     // any other a row of the Berman table

extern std::FILE* stream;  // the open result file (nullptr: none)
extern char filename[25];  // as typed, at most 24 characters

// ---- Values that main carries from one stage to a later one ----
extern int select;    // answer of the fluid-system menu, 1 to 3
extern int choice;    // answer of the two-item menus
extern int correct;   // 1 when the recalculated composition is shown
extern double sum;    // sum of the fifteen fractions before normalisation
extern char yn;       // answer to the continue question
extern double Tlow;   // K, lower temperature of the isochore
extern double Tup;    // K, upper temperature
extern int steps;     // number of temperature intervals
extern double T0;     // K, reference temperature of the host correction
extern double P0;     // MPa, reference pressure of the host correction
extern double Vf;     // cc/mol, fluid molar volume after the host correction
extern double first;  // MPa, Redlich & Kwong pressure of the current pass
extern double Vcm_entry;   // cc/mol, Vcm as the density entry gave it
extern double Dens_entry;  // g/cc, Dens as the density entry gave it
extern int exit_status;    // what main returns: 0, or kWriteErrorStatus when
                           // the result file could not be written whole

// Back to the start values (for tests; does not close `stream`).
void Reset_State();

// Separator line of the dialogue and of the result file: 74 underscores.
extern const char* const Separator;

// Temperatures a user may type (K): above absolute zero and at most
// Highest_Temperature (10,000 K).
bool Temperature_Allowed(double TK);
// The line that refuses a temperature beyond those bounds.
std::string Temperature_Refusal();
// Asks a temperature in degC until it lies within those bounds; in K.
double Ask_Temperature(const char* prompt);

// True for the model codes that have a pressure function and a reference
// block (1, 2, 3, 4, 7, 9, 10, 12, 17, 18, 22, 24, 25, 26, 30, 33, 34, 36,
// 39, 43, 48, 53, 54, 55, 56, 60, 68).
bool Model_Served(int code);

// A model menu: each item after a line end, two line ends, the prompt; one
// integer into EoS, an item number replaced by its code, a served model code
// kept as typed; any other number is refused in one line and the menu shown
// again.
void Model_Menu(const char* const* items, const int* codes, int n);

// ---- First half ----
void Stage_Banner();
void Stage_Composition();
void Stage_Density();
void Stage_Selection();
void Stage_Model_Menu();  // the chain of composition tests, one menu shown

// ---- Second half ----
void Stage_Menu_Other();  // menus for other gas mixtures, with/without salt
void Stage_Details();     // "Details Reference:", block, continue question
void Stage_Host();
void Stage_Range();
void Stage_Header();
void Stage_Model_Line();  // model line of the result file
void Stage_Pressure();    // pressure of one pass by EoS
void Stage_Isochore();

// Pressure at homogenisation (MPa) of models 9 and 68 at Th: the brine's
// liquid-vapour pressure (Brine_Psat; for 9 of the NaCl that Na+/H2O give,
// for 68 of the four salt molalities) where it is computed; elsewhere the
// model's own, Plvh_Bodnar(Th) or Pressure_Zhang at Th, and *approximation
// is set true.
double Homogenisation_Pressure(bool* approximation);

}  // namespace dorvac
