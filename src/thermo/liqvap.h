// Isothermal split of a mixture of bulk molar volume Vbulk at Tlv into a
// liquid (slot phaseX) and a vapour (slot phaseY): the coexistence pressure by
// a damped secant, the vapour fraction following the lever rule at each step.
// *Plv: in the first pressure estimate, out the found pressure (MPa).
// *Fvap: in the start vapour amount fraction, out the vapour volume fraction
// of the last step (not limited to 0..1). Talks to the user like
// BubbleDew_Point. On return: Molar_Volume, Density and the gas and salt mole
// fractions of both slots. An iterate that is not a finite number ends the
// search with one line; *Plv, *Fvap and both molar volumes are then 0.
// Returns true only when the end state is a split: a stop test met, a
// volume fraction inside 0..1, phases that sum to 1, differ and have
// volumes.
#pragma once

#include "thermo/lvshared.h"

bool LiqVap_Equilibrium(Volume_Fugacity_Function func, int EoS, int phaseX,
                        int phaseY, double* zozu_gas, double* zozu_salt,
                        double Vbulk, double Tlv, double* Plv, double* Fvap);
