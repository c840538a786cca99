// Program state of zozu, the bulk-fluid program, and its stages.
//
// One run of `main` is one pass through ten stages, in this order:
//   1 Stage_Start          clears the mole fractions of the records
//   2 Stage_Banner
//   3 Stage_Components     component switches `Included`
//   4 Stage_Composition    fractions of the non-aqueous phase (only with a
//                          gas other than H2O)
//   5 Stage_NonAqueous     density and homogenisation of the non-aqueous
//                          phase (questions only with a gas other than H2O;
//                          the closing steps and the display always)
//   6 Stage_AqueousModel   aqueous model and salinity entry (H2O only)
//   7 Stage_Salinity       salinity / ice-melting temperature (H2O only)
//   8 Stage_Phases20       phases at 20 C (always)
//   9 Stage_Bulk           total homogenisation, volume fractions, bulk
//   10 Stage_Report        file name, result report, "End of program"
// Every stage tests its own condition and returns at once when it does not
// run, so `main` only calls the ten in turn.
//
// Everything lives in namespace zozu, the state and the stages alike: the
// isochore program keeps globals of the same names (ygas, Th, stream, ...)
// in the same core library, and the two sets must never meet at link time.
// The locals that `main` carries from one stage to a later one are plain
// variables of this namespace as well; `zozu::system` cannot be confused
// with ::system of <cstdlib>, but never bring the namespace into scope
// together with <cstdlib>'s system in the same source (write zozu::system,
// or declare the stage functions inside `namespace zozu { ... }`).
//
// Phase slots: 0 bulk, 1 vapour, 2 liquid (non-aqueous phase at
// homogenisation; slot 1 also the water-vapour bubble of aqueous
// inclusions), 7 liquid-like and 8 vapour-like gas mixture at 20 C,
// 9 aqueous liquid at 20 C.
#pragma once

#include <cstdio>

namespace zozu {

// ---- Globals of the bulk module (start values in state.cpp) ----
extern double T20;      // K, room temperature, 293.15, never changed
extern double P20;      // MPa, internal pressure at 20 C, 0.1 at start
extern double Th;       // K, homogenisation of the non-aqueous phase, 273.15
extern int liq20;       // 7, never changed
extern int vap20;       // 8, never changed
extern int aq_liquid;   // 9, never changed
extern int mode;        // 1 vapour (or critical), 2 liquid; also a phase slot
extern int modetot;     // total homogenisation: 1 vapour (or critical), 2 liquid

// Component order for gases (H2O, CO2, CH4, N2, C2H6, H2S, NH3, H2, O2, CO),
// salt order for salts (NaCl, KCl, CaCl2, MgCl2, FeCl2).
extern double ygas[10];   // fractions of the non-aqueous phase (entry 0: 1 for
                          // H2O as the only gas, otherwise 0)
extern double xgas[10];   // entry 0: fraction of H2O in the H2O-salt solution
extern double moles[10];  // ten gas fractions of one phase (Molefractions)
extern double xsalt[10];  // entries 0-4: salt fractions rel. to H2O + salts
extern double ngas[10];   // bulk amounts of the gases, then fractions
extern double nion[10];   // entries 0-5: bulk Na+, K+, Ca++, Mg++, Fe++, Cl-
extern int Included[2][10];  // row 0 the gases, row 1 the salts (0-4 used)
extern int Present[10];      // by phase slot: 1 where the phase exists at 20 C
extern double Fraction[10];  // by phase slot: volume fraction at 20 C
extern double Weight_ratio[10];  // entries 0-4: mass share of each salt
extern double Mole_ratio[10];    // entries 0-4: amount share of each salt

extern double Vh;       // cc/mol, non-aqueous phase at homogenisation
extern double Ph;       // MPa
extern double Dh;       // g/cc
extern double frac;     // scratch fraction of the phases / bulk stages
extern double TmIce;    // K, final ice melting
extern double PmIce;    // MPa, at ice melting
extern double Ttotal;   // K, total homogenisation
extern double Ptotal;   // MPa, total homogenisation
extern bool Ptotal_approximation;  // Ptotal is Zhang & Frantz's, not the brine's

extern int EoShom;      // model code, homogenisation of the non-aqueous phase
extern int EoSion;      // model code, salinity model / ion-interaction set
extern int EoS20;       // model code, non-aqueous phase(s) at 20 C
extern int EoS20liq;    // model code, aqueous solution at 20 C
extern int EoSbulk;     // model code, total homogenisation

extern std::FILE* stream;   // the open result file (nullptr: none)
extern char filename[25];   // as typed, at most 24 characters

// ---- Locals of main carried from one stage to a later one ----
extern int system;      // -1 gases without H2O, 0 pure H2O, 1 H2O-salts
                        // (empirical), 2 H2O-salts (ion interaction),
                        // 3 H2O-gases, 4 H2O-gases-salts
extern int methode1;    // density source: 1 density, 2 molar volume,
                        // 3 Th, 4 Ph; 0 when not asked
extern int methode2;    // salinity input: 1 Tm ice, 2 molality, 3 mass%,
                        // 4 amount fraction; 0 when not asked
extern int methode3;    // bulk: 1 total homogenisation, 2 volume fraction
extern int sumgas;      // number of included gases besides H2O
extern int sumsalt;     // number of included salts
extern double vx;       // cc/mol, Thiery et al. volume before the Lee &
                        // Kesler recomputation (code 63 only)
extern double summol;   // running sum of the typed fractions
extern bool no_split20; // a non-aqueous phase above its homogenisation
                        // temperature found no two-phase state at 20 C: its
                        // volume fractions at 20 C are not known
extern const char* const no_split20_text;  // what the console and the
                                           // report say instead

// Puts every value above back to its start value (the program does this
// once by static initialisation; tests call it between scripted stages).
void Reset_State();

// True when a gas other than H2O is switched on.
bool Any_Other_Gas();

// ---- The stages of main ----
void Stage_Start();         // 1
void Stage_Banner();        // 2
void Stage_Components();    // 3
void Stage_Composition();   // 4
void Stage_NonAqueous();    // 5
void Stage_AqueousModel();  // 6
void Stage_Salinity();      // 7
void Stage_Phases20();      // 8
void Stage_Bulk();          // 9
int Stage_Report();         // 10; the exit status (2: the result file
                            // could not be written whole)

}  // namespace zozu
