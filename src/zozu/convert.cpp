#include "zozu/convert.h"

#include "globals/numdef.h"
#include "zozu/zozu.h"

namespace {

Gas* const gases[10] = {&H2O, &CO2, &CH4, &N2, &C2H6,
                        &H2S, &NH3, &H2,  &O2, &CO};

// Summed term by term in the component order, gases first, then the ions:
// the order fixes the last digit of every density the program reports.
double Mean_Molar_Mass(const double* ygas, const double* yion) {
    double M = 0.0;
    for (int i = 0; i < 10; i++) M += ygas[i] * gases[i]->Mole_Weight;
    M += yion[0] * Sodium.Atomic_Weight;
    M += yion[1] * Potasium.Atomic_Weight;
    M += yion[2] * Calcium.Atomic_Weight;
    M += yion[3] * Magnesium.Atomic_Weight;
    M += yion[4] * Iron.Atomic_Weight;
    M += yion[5] * Chlorine.Atomic_Weight;
    return M;
}

}  // namespace

double Converted_Density(double Vcm, double* ygas, double* yion) {
    if (!(Vcm > 0.0)) return 0.0;
    return Mean_Molar_Mass(ygas, yion) / Vcm;
}

double Converted_MolarVolume(double Dg, double* ygas, double* yion) {
    if (!(Dg > 0.0)) return 0.0;
    return Mean_Molar_Mass(ygas, yion) / Dg;
}

void Molefractions(int phase) {
    if (phase < 0 || phase > 9) return;
    for (int i = 0; i < 10; i++) zozu::moles[i] = gases[i]->Molefraction[phase];
}
