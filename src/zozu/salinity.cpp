// Stage 7 of zozu: the salinity from the ice-melting temperature, or the
// ice-melting temperature from the typed salinity, by the chosen model; and
// the pressure at ice melting.
#include <iostream>
#include <string>

#include "globals/numdef.h"
#include "h2o_salt/dubois.h"
#include "h2o_salt/naden.h"
#include "h2o_salt/oakes.h"
#include "h2o_salt/potter.h"
#include "h2o_salt/trevalan.h"
#include "h2o_salt/virginia.h"
#include "zozu/dispatch.h"
#include "zozu/icemelt.h"
#include "zozu/zozu.h"

namespace zozu {

namespace {

const std::string separator(75, '_');

Salt* const salts[5] = {&NaCl, &KCl, &CaCl2, &MgCl2, &FeCl2};

// Mass% of one salt with water alone.
double Weight_Of(double m, double M) { return 100.0 * m * M / (m * M + 1000.0); }

// A solution of the one salt i: its molality positive, the other four 0.
bool Only_Salt(int i) {
    for (int s = 0; s < 5; s++) {
        if (s == i && !(salts[s]->Molality > 0.0)) return false;
        if (s != i && salts[s]->Molality != 0.0) return false;
    }
    return true;
}

void Salinity_From_Ice_Melting() {
    switch (EoSion) {
        case 45:
            NaCl.Molality = Molality_Potter(TmIce);
            NaCl.Weight = Weight_Of(NaCl.Molality, NaCl.Mole_Weight);
            break;
        case 27: Molality_Hall87(TmIce, Weight_ratio[0]); break;
        case 46: Molality_Oakes90(TmIce, Weight_ratio[0]); break;
        case 9:
            NaCl.Molality = Molality_Bodnar93(TmIce);
            NaCl.Weight = Weight_Of(NaCl.Molality, NaCl.Mole_Weight);
            break;
        case 42: Molality_Naden(1, TmIce, Weight_ratio[0]); break;
        case 6:
            // One salt only: KCl or CaCl2 by its whole share of the mass.
            if (Weight_ratio[1] == 1.0) {
                KCl.Molality = Molality_Trevalan(1, TmIce);
                KCl.Weight = Weight_Of(KCl.Molality, KCl.Mole_Weight);
            }
            if (Weight_ratio[2] == 1.0) {
                CaCl2.Molality = Molality_Trevalan(2, TmIce);
                CaCl2.Weight = Weight_Of(CaCl2.Molality, CaCl2.Mole_Weight);
            }
            break;
        case 19: Molality_Dubois(TmIce, Weight_ratio[0]); break;
        default: break;
    }

    const double S = 1000.0 / H2O.Mole_Weight + NaCl.Molality + KCl.Molality +
                     CaCl2.Molality + MgCl2.Molality + FeCl2.Molality;
    for (int i = 0; i < 5; i++) xsalt[i] = salts[i]->Molality / S;
    xgas[0] = 1.0 - xsalt[0] - xsalt[1] - xsalt[2] - xsalt[3] - xsalt[4];

    const char* const label[5] = {"\tMass% NaCl = ", "\tMass% KCl = ",
                                  "\tMass% CaCl2 = ", "\tMass% MgCl2 = ",
                                  "\tMass% FeCl2 = "};
    std::cout << "\n" << separator << "\nPurely empirical equations\n"
              << "\nSuccesfull calculation of salinity of aqueous solution\n";
    for (int i = 0; i < 5; i++)
        if (salts[i]->Weight > 0.0) std::cout << "\n" << label[i] << salts[i]->Weight;
    std::cout << std::flush;
}

void Ice_Melting_From_Salinity() {
    switch (EoSion) {
        case 45: TmIce = FPD_Potter(NaCl.Molality); break;
        case 27: TmIce = FPD_Hall87(NaCl.Weight, KCl.Weight); break;
        case 46: TmIce = FPD_Oakes90(NaCl.Weight, CaCl2.Weight); break;
        case 9: TmIce = FPD_Bodnar93(NaCl.Weight); break;
        case 42: TmIce = FPD_Naden(1, NaCl.Weight, CaCl2.Weight); break;
        case 6:
            // The mass shares exist only for a typed ice-melting temperature;
            // a typed salinity names its one salt by being the only one.
            if (Only_Salt(1)) TmIce = FPD_Trevalan(1, KCl.Molality);
            else if (Only_Salt(2)) TmIce = FPD_Trevalan(2, CaCl2.Molality);
            break;
        case 19: TmIce = FPD_Dubois(NaCl.Molality, MgCl2.Molality); break;
        default: break;
    }
}

}  // namespace

void Stage_Salinity() {
    if (Included[0][0] != 1) return;
    if (system == 1) {
        if (methode2 == 1)
            Salinity_From_Ice_Melting();
        else if (methode2 >= 2 && methode2 <= 4)
            Ice_Melting_From_Salinity();
        else
            return;
        // Below 273.15 K the sublimation pressure of ice.
        PmIce = Saturation_Pressures(66, TmIce);
    } else if (system == 2 || system == 4) {
        if (methode2 == 1) {
            PmIce = Saturation_Pressures(66, TmIce);
            Ice_Melting_Molality(EoSion, mode, ygas, Mole_ratio, TmIce, PmIce);
        } else if (methode2 >= 2 && methode2 <= 4) {
            std::cout << "\n\n\tTm(ice) calculation in construction!" << std::flush;
        }
    }
}

}  // namespace zozu
