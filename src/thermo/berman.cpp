// Volume equation of Berman (1988), J. Petrology 29, 445-522:
// V = V0 (1 + p1 (P - Pr) + p2 (P - Pr)^2 + t1 (T - Tr) + t2 (T - Tr)^2),
// P in bar, reference state 298.15 K and 1 bar.
#include "thermo/berman.h"

namespace {

struct BermanRow {
    int code;   // mineral code
    double V0;  // J/bar (10 cm3/mol)
    double p1;  // 1/bar
    double p2;  // 1/bar^2
    double t1;  // 1/K
    double t2;  // 1/K^2
};

static const BermanRow vol[] = {
    {1, 10.083, -1.945e-06, 4.861e-12, 2.6307e-05, 3.2407e-09},    // albite
    {4, 11.511, -5.58e-07, 3.21e-13, 1.8613e-05, 7.4539e-09},      // almandine
    {5, 5.147, -7.7e-07, 1.923e-12, 2.3443e-05, 7.189e-10},        // andalusite
    {6, 10.075, -1.272e-06, 3.176e-12, 1.0918e-05, 4.1985e-09},    // anorthite
    {7, 26.56, -1.259e-06, 0, 2.706e-05, 3.1325e-09},              // anthophyllite
    {11, 3.69, -1.4e-06, 0, 8.907e-06, 2.27402e-08},               // calcite
    {15, 23.311, -1.158e-06, 0, 3.003e-06, 1.8017e-09},            // cordierite
    {16, 2.558, -3.85e-07, 3.75e-13, 2.1342e-05, 4.718e-09},       // corundum
    {20, 6.62, -8.72e-07, 1.707e-12, 2.7795e-05, 8.3082e-09},      // diopside
    {21, 6.432, -1.07e-06, 0, 1.423e-05, 3.63778e-08},             // dolomite
    {22, 3.131, -7.5e-07, 4.48e-13, 2.1915e-05, 7.492e-09},        // enstatite (clino)
    {23, 3.133, -7.49e-07, 4.47e-13, 2.4656e-05, 7.467e-09},       // enstatite (ortho)
    {25, 4.63, -7.3e-07, 0, 2.6546e-05, 7.9482e-09},               // fayalite
    {26, 3.296, -9.9e-07, 0, 3.1808e-05, 7.585e-09},               // ferrosilite
    {27, 4.366, -7.91e-07, 1.351e-12, 2.9464e-05, 8.8633e-09},     // forsterite
    {29, 12.538, -6.54e-07, 1.635e-12, 1.8994e-05, 7.9756e-09},    // grossular
    {32, 6.034, -8.6e-07, 2.149e-12, 2.3118e-05, 2.5785e-09},      // jadeite
    {34, 4.412, -6.46e-07, 0, 2.3973e-05, 0},                      // kyanite
    {37, 2.803, -8.9e-07, 2.212e-12, 1.8436e-05, 4.15968e-08},     // magnesite
    {45, 1.125, -6.22e-07, 1.511e-12, 3.7477e-05, 3.556e-10},      // periclase
    {47, 10.869, -1.805e-06, 5.112e-12, 1.5145e-05, 5.485e-09},    // K-feldspar
    {51, 11.316, -5.76e-07, 4.42e-13, 2.2519e-05, 3.7044e-09},     // pyrope
    {55, 1.882, -4.54e-07, 5.84e-13, 2.5716e-05, 1.5409e-09},      // rutile
    {56, 4.983, -7.53e-07, 0, 1.3431e-05, 0},                      // sillimanite
    {57, 5.565, -5.9e-07, 0, 2.52e-05, 0},                         // sphene (titanite)
    {58, 3.977, -4.89e-07, 0, 2.1691e-05, 5.0528e-09},             // spinel
    {60, 27.268, -1.392e-06, 3.481e-12, 2.4374e-05, 9.8338e-09},   // tremolite
};

const BermanRow* Find_Row(int mineral) {
    for (const BermanRow& row : vol) {
        if (row.code == mineral) return &row;
    }
    return nullptr;
}

}  // namespace

double Volume_Berman(int mineral, double TK, double PMPa) {
    const double Pbar = 10.0 * PMPa;
    const double Pr = 1.0;     // bar
    const double Tr = 298.15;  // K
    double V = 0.0;
    if (TK > 0 && PMPa > 0) {
        // A code the table does not know has no volume; the isochore loop
        // takes 0 as no correction data.
        const BermanRow* row = Find_Row(mineral);
        if (row != nullptr) {
            const double dP = Pbar - Pr;
            const double dT = TK - Tr;
            V = row->V0 * (1 + row->p1 * dP + row->p2 * dP * dP + row->t1 * dT +
                           row->t2 * dT * dT);
        }
    }
    return 10.0 * V;
}
