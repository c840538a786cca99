// Methane: IUPAC international thermodynamic tables of the fluid state 5,
// Angus, Armstrong & de Reuck (1978), 32-term equation of state,
// Z = 1 + sum N_j omega^r tau^t [exp(alpha omega^2)], omega = rho / rhoc,
// tau = Tc / T.
#include "eos/angus78.h"

#include "eos/angus.h"
#include "globals/numdef.h"

namespace {

const double Rangus = 8.3143;  // J/(mol K) = MPa cm3/(mol K)

// N32 is +0.00057222052999: with the minus sign the liquid density is up to
// 14% off the reference equation of Setzmann & Wagner (1991).
static const Angus_Term terms[32] = {
    {1, 0, false, -0.133485595546},
    {1, 0.5, false, 2.57395483665},
    {1, 1, false, -4.21259560708},
    {1, 2, false, 1.21838193459},
    {1, 3, false, -0.567664713645},
    {2, 0, false, 0.14135782061},
    {2, 1, false, 0.218272994555},
    {2, 2, false, -1.67854271263},
    {2, 3, false, 11.9046702802},
    {3, 0, false, -0.055049624997},
    {3, 1, false, 0.222991427494},
    {3, 2, false, 0.989983917221},
    {4, 1, false, 0.0895580146022},
    {5, 2, false, -0.40886564015},
    {5, 3, false, -1.35937683339},
    {6, 2, false, 0.147116126108},
    {7, 2, false, -0.0135078041807},
    {7, 3, false, 0.214314159875},
    {8, 3, false, -0.0359787643676},
    {2, 3, true, -9.19269130423},
    {2, 4, true, -1.36468925696},
    {4, 3, true, -11.669982483},
    {4, 5, true, 0.485346197864},
    {6, 3, true, -3.3840871158},
    {6, 4, true, 0.16922194059},
    {8, 3, true, -1.51553322986},
    {8, 5, true, -0.0806250313879},
    {10, 3, true, -0.0369326536783},
    {10, 4, true, 0.0528555059265},
    {12, 3, true, -0.0478198692008},
    {12, 4, true, -0.00692834320138},
    {12, 5, true, 0.00057222052999},
};

// what 1: compressibility factor at TK (K) and mass density Rho (g/cm3).
double General_Summation(int what, double TK, double Rho) {
    (void)what;
    CH4.Tcrit = 190.555;
    const double RhoC = 10.1095 * CH4.Mole_Weight * 0.001;  // 10.1095 mol/dm3
    const double omega = Rho / RhoC;
    const double tau = CH4.Tcrit / TK;
    const double alpha = -0.98113911;
    return Angus_Z(terms, 32, omega, tau, alpha);
}

}  // namespace

double Pressure_Angus78(double TK, double Vcm) {
    if (!(TK > 0) || !(Vcm > 0)) return 0.0;
    const double Rho = CH4.Mole_Weight / Vcm;
    const double Z = General_Summation(1, TK, Rho);
    return Z * Rangus * TK / Vcm;
}
