// Critical temperature (K), pressure (MPa), volume (cm3/mol) and acentric
// factor of the 42 gases (Reid, Prausnitz & Poling, The Properties of Gases
// and Liquids). The mixing rules reload them on every evaluation, because the
// saturation curves and some isochore equations store their own values in
// the same fields.
#include "eos/reid.h"

#include "globals/numdef.h"

namespace {

struct Critical_Row {
    Gas* gas;
    double Tcrit, Pcrit, Vcrit, Acentric;
};

const Critical_Row reid_table[42] = {
    {&H2O, 647.3, 22.05, 56, 0.344},
    {&CO2, 304.2, 7.38, 94, 0.225},
    {&CH4, 190.6, 4.6, 99, 0.008},
    {&N2, 126.2, 3.37, 89.5, 0.04},
    {&C2H6, 305.4, 4.88, 148, 0.098},
    {&H2S, 373.2, 8.94, 98.5, 0.1},
    {&NH3, 405.6, 11.28, 72.5, 0.25},
    {&H2, 33.2, 1.3, 65, -0.22},
    {&O2, 154.6, 5.05, 73.4, 0.021},
    {&CO, 132.9, 3.5, 93.1, 0.049},
    {&Ar, 150.8, 4.87, 74.9, -0.004},
    {&He, 5.19, 0.227, 57.3, -0.387},
    {&Propane, 369.8, 4.24, 203, 0.152},
    {&Butane, 425.2, 3.8, 225, 0.193},
    {&Pentane, 469.6, 3.37, 304, 0.251},
    {&Hexane, 507.4, 2.97, 370, 0.296},
    {&Heptane, 540.2, 2.74, 432, 0.351},
    {&Octane, 568.8, 2.48, 492, 0.394},
    {&Nonane, 594.6, 2.28, 548, 0.444},
    {&Decane, 617.6, 2.08, 603, 0.49},
    {&isoButane, 408.1, 3.65, 263, 0.176},
    {&isoPentane, 460.4, 3.38, 306, 0.227},
    {&neoPentane, 433.8, 3.2, 303, 0.197},
    {&Ethene, 282.4, 5.04, 129, 0.085},
    {&Propene, 365, 4.62, 181, 0.148},
    {&Butene_1, 419.6, 4.02, 240, 0.187},
    {&Pentene_1, 464.7, 4, 300, 0.245},
    {&Hexene_1, 504, 3.13, 350, 0.285},
    {&Heptene_1, 537.2, 2.8, 440, 0.358},
    {&Octene_1, 566.6, 2.59, 464, 0.386},
    {&Nonene_1, 592, 2.31, 580, 0.43},
    {&Decene_1, 615, 2.18, 650, 0.491},
    {&Ethyne, 308.3, 6.14, 113, 0.184},
    {&Propyne, 402.4, 5.55, 164, 0.218},
    {&Butyne_1, 463.7, 4.65, 220, 0.05},
    {&Pentyne_1, 493.4, 4, 278, 0.164},
    {&cycloPropane, 397.8, 5.49, 170, 0.264},
    {&cycloButane, 459.9, 4.98, 210, 0.209},
    {&cycloPentane, 511.6, 4.45, 260, 0.192},
    {&cycloHexane, 553.4, 4.07, 308, 0.213},
    {&cycloHeptane, 589, 3.67, 390, 0.336},
    {&Benzene, 562.1, 4.89, 259, 0.212},
};

}  // namespace

void Reid_Constants() {
    for (const Critical_Row& row : reid_table) {
        row.gas->Tcrit = row.Tcrit;
        row.gas->Pcrit = row.Pcrit;
        row.gas->Vcrit = row.Vcrit;
        row.gas->Acentric = row.Acentric;
    }
}
