// Nitrogen: IUPAC international thermodynamic tables of the fluid state 6,
// Angus, de Reuck & Armstrong (1979), 32-term equation of state,
// Z = 1 + sum N_j omega^r tau^t [exp(alpha omega^2)], omega = rho / rhoc,
// tau = Tc / T.
#include "eos/angus79.h"

#include "eos/angus.h"
#include "globals/numdef.h"

namespace {

const double Rangus = 8.31434;  // J/(mol K) = MPa cm3/(mol K)

static const Angus_Term terms[32] = {
    {1, 0, false, 0.185927462121},
    {1, 0.5, false, 1.30155934655},
    {1, 1, false, -2.64054394027},
    {1, 2, false, 0.292709245322},
    {1, 3, false, -0.287482987766},
    {2, 0, false, 0.161225592835},
    {2, 1, false, -0.135129830972},
    {2, 2, false, 1.37262707287e-05},
    {2, 3, false, 13.6860808703},
    {3, 0, false, 0.0012897330086},
    {3, 1, false, 0.315240491447},
    {3, 2, false, -0.548670430729},
    {4, 1, false, 0.0744966916902},
    {5, 2, false, -0.151712926147},
    {5, 3, false, -0.728119881405},
    {6, 2, false, 0.112790673192},
    {7, 2, false, -0.0187922799332},
    {7, 3, false, 0.0460360632178},
    {8, 3, false, -0.00251321896106},
    {2, 3, true, -12.5428246147},
    {2, 4, true, -0.722843603762},
    {4, 3, true, -9.07779852949},
    {4, 5, true, 0.333590008958},
    {6, 3, true, -2.10175282124},
    {6, 4, true, -0.24475274962},
    {8, 3, true, -0.611651799016},
    {8, 5, true, -0.0244254052253},
    {10, 3, true, -0.0230295508018},
    {10, 4, true, 0.0157620487302},
    {12, 3, true, -0.0126428070667},
    {12, 4, true, -0.00146576723582},
    {12, 5, true, 9.15063203408e-05},
};

// what 1: compressibility factor at TK (K) and mass density Rho (g/cm3).
double General_Summation(int what, double TK, double Rho) {
    (void)what;
    N2.Tcrit = 126.2;
    const double RhoC = 0.01121 * N2.Mole_Weight;  // 11.21 mol/dm3
    const double omega = Rho / RhoC;
    const double tau = N2.Tcrit / TK;
    const double alpha = -0.70371896;
    return Angus_Z(terms, 32, omega, tau, alpha);
}

}  // namespace

double Pressure_Angus79(double TK, double Vcm) {
    if (!(TK > 0) || !(Vcm > 0)) return 0.0;
    const double Rho = N2.Mole_Weight / Vcm;
    const double Z = General_Summation(1, TK, Rho);
    return Z * Rangus * TK / Vcm;
}
