// Ammonia equation of state of Haar & Gallagher (1978), J. Phys. Chem. Ref.
// Data 7, 635-792: residual Helmholtz energy R T rho Q(rho, tau),
// Q = sum a_ij rho^(i-1) (tau - tauc)^(j-1), rho in g/cm3, tau = 500 K / T.
#include "eos/haar78.h"

#include "globals/numdef.h"

namespace {

const double tauC = 1.2333498;
const double R = 8.31451;  // J/(mol K) = MPa cm3/(mol K)

// Indexed from 1: row 0 and column 0 are zero.
static const double a[10][7] = {
    {0, 0, 0, 0, 0, 0, 0},
    {0, -6.453022304053, -13.719926770503, -8.100620315713, -4.880096421085, -12.028775626818, 6.806345929616},
    {0, 8.080094367688, 14.356920005615, -45.052976699428, -166.188998570498, 37.908950229818, -40.730208333732},
    {0, 1.032994880724, 55.843955809332, 492.016650817652, 1737.835999472605, -30.874915263766, 71.483530416272},
    {0, -8.948264632008, -169.777744139056, -1236.532371671939, -7812.161168316763, 1.77954826914, -38.974610958503},
    {0, -66.922858820152, -1.75394377532, 208.553371335492, 21348.946614397508, 0, 0},
    {0, 247.341745995422, 299.983915547501, 4509.080578789798, -37980.849881791546, 0, 0},
    {0, -306.557885430971, 24.116551098552, -9323.356799989198, 42724.09853058837, 0, 0},
    {0, 161.791003337459, -507.478070464266, 8139.470397409345, -27458.71062655813, 0, 0},
    {0, -27.821688793683, 298.812917313344, -2772.597352058112, 7668.92867792452, 0, 0},
};

// x^n by repeated multiplication: odd powers keep the sign, x^0 is 1.
double Power(double x, int n) {
    double result = 1.0;
    for (int k = 0; k < n; ++k) result *= x;
    return result;
}

// what 0: Q; what 3: dQ/drho (rho in g/cm3).
double Residual_Haar78(int what, double TK, double Vcm) {
    double result = 0.0;
    if (!(TK > 0) || !(Vcm > 0)) return result;
    const double tau = 500.0 / TK;
    const double rho = NH3.Mole_Weight / Vcm;
    const double x = tau - tauC;
    if (what == 0) {
        for (int i = 1; i <= 9; ++i) {
            for (int j = 1; j <= 6; ++j) {
                result += a[i][j] * Power(rho, i - 1) * Power(x, j - 1);
            }
        }
    } else if (what == 3) {
        for (int i = 2; i <= 9; ++i) {
            for (int j = 1; j <= 6; ++j) {
                result += (i - 1) * a[i][j] * Power(rho, i - 2) * Power(x, j - 1);
            }
        }
    }
    return result;
}

}  // namespace

double Pressure_Haar78(double TK, double Vcm) {
    double result = 0.0;
    if (!(TK > 0) || !(Vcm > 0)) return result;
    const double rho = NH3.Mole_Weight / Vcm;
    const double Q = Residual_Haar78(0, TK, Vcm);
    const double dQ = Residual_Haar78(3, TK, Vcm);
    result = (R * TK / Vcm) * (1 + rho * Q + rho * rho * dQ);
    return result;
}
