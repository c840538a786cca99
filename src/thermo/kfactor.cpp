// Start estimates and updates of the K-factors of the equilibrium solvers.
#include "thermo/kfactor.h"

#include <cmath>

#include "eos/reid.h"
#include "globals/numdef.h"
#include "thermo/saturation.h"

double Kgas[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
double Ksalt[5] = {1, 1, 1, 1, 1};

namespace {

// This order fixes the index of every gas array here; the vapour-pressure list in K_Raoult and the
// callers' fractions must follow it.
Gas* const gases[10] = {&H2O, &CO2, &CH4, &N2, &C2H6,
                        &H2S, &NH3, &H2,  &O2, &CO};
Salt* const salts[5] = {&NaCl, &KCl, &CaCl2, &MgCl2, &FeCl2};

}  // namespace

// K is Ps/P at the estimated pressure. For two gases with w = 0.5 each and Ps = 2 and 8 MPa, the
// bubble point is 5 MPa (K = 0.4 and 1.6) and the dew point 1/(0.25 + 0.0625) = 3.2 MPa.
double K_Raoult(int Fgas, double TK, double* w) {
    for (double& k : Kgas) k = 1.0;
    if (!(TK > 0)) return 0.0;
    const double Ps[10] = {H2O_Psat(TK),  CO2_Psat(TK), CH4_Psat(TK),
                           N2_Psat(TK),   C2H6_Psat(TK), H2S_Psat(TK),
                           NH3_Psat(TK),  H2_Psat(TK),  O2_Psat(TK),
                           CO_Psat(TK)};
    double P = 0.0;
    if (Fgas == 0) {
        for (int i = 0; i < 10; ++i) P += w[i] * Ps[i];
    } else {
        // Gases without a positive vapour pressure are left out, which avoids a division by zero.
        double S = 0.0;
        for (int i = 0; i < 10; ++i)
            if (Ps[i] > 0) S += w[i] / Ps[i];
        P = (S > 0) ? 1.0 / S : 0.0;
    }
    if (P > 0) {
        for (int i = 0; i < 10; ++i) {
            Kgas[i] = Ps[i] / P;
            if (Kgas[i] <= 0) Kgas[i] = 1.0;
        }
    }
    return P;
}

// K is 1 for a gas at its own critical point and falls as the pressure rises. Ksalt is left as it
// was.
void K_Wilson(double TK, double PMPa) {
    for (double& k : Kgas) k = 1.0;
    if (!(TK > 0) || !(PMPa > 0)) return;
    // The saturation curves store their own critical constants; the
    // correlation wants those of the table.
    Reid_Constants();
    for (int i = 0; i < 10; ++i) {
        const Gas& g = *gases[i];
        Kgas[i] = std::exp(std::log(g.Pcrit / PMPa) +
                           5.373 * (1.0 + g.Acentric) * (1.0 - g.Tcrit / TK));
        // The exponential can underflow to 0 far below the critical temperature.
        if (Kgas[i] <= 0) Kgas[i] = 1.0;
    }
}

// Equal fugacity in both phases, x phiX = y phiY, gives K = y/x = phiX/phiY: coefficients 0.8 and
// 0.4 make K = 2.
void New_Kfactors(int phaseX, int phaseY) {
    for (int i = 0; i < 10; ++i) {
        const Gas& g = *gases[i];
        Kgas[i] = (g.Coefficient[phaseY] == 0)
                      ? 1.0
                      : g.Coefficient[phaseX] / g.Coefficient[phaseY];
    }
    for (int j = 0; j < 5; ++j) {
        const Salt& s = *salts[j];
        Ksalt[j] = (s.Coefficient[phaseY] == 0)
                       ? 1.0
                       : s.Coefficient[phaseX] / s.Coefficient[phaseY];
    }
}

double Phase_Density(double* comp1, double* comp2, double Vcm) {
    if (!(Vcm > 0)) return 0.0;
    double mass = 0.0;
    for (int i = 0; i < 10; ++i) mass += comp1[i] * gases[i]->Mole_Weight;
    for (int j = 0; j < 5; ++j) mass += comp2[j] * salts[j]->Mole_Weight;
    return mass / Vcm;
}
