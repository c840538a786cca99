// Bubble and dew point of a mixture: the saturation pressure at a known
// temperature (methode 1) or temperature at a known pressure (methode 0), by a
// damped secant on the difference of the summed liquid and vapour fractions.
// mode 1: dew point (the bulk is the vapour); any other: bubble point.
// Phase properties come from func at the liquid slot phaseX and the vapour
// slot phaseY. Talks to the user: progress, result, warnings, restarts.
// On return: Molar_Volume, Density and the gas and salt mole fractions of
// both slots, and the found value in *Phomo (methode 1) or *Thomo (0). An
// iterate that is not a finite number ends the search with one line; the
// found value is then 0 and both molar volumes 0.
// When the secant stops anywhere but on a point with two phases (K = 1, a
// step that merely became small, a value no fluid has), the K-factors are
// settled at trial states on a grid outwards from the start and the nearest
// sign change of the zero function is refined; where the range holds none,
// one line says so. Returns true only when the end state is a result: a
// stop on such a point, whose phases sum to 1, differ and have volumes.
#pragma once

#include "thermo/lvshared.h"

bool BubbleDew_Point(Volume_Fugacity_Function func, int methode, int EoS,
                     int phaseX, int phaseY, double* zozu_gas,
                     double* zozu_salt, double* Thomo, double* Phomo,
                     int mode);
