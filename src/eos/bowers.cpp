// Bowers, T.S. & Helgeson, H.C. (1983): Redlich-Kwong form for H2O-CO2-NaCl
// with the salt merged into the solvent, extended to CH4, N2 and the fixed
// gases by Trevalan (1999). The H2O-NaCl and CO2 series are in bar and
// converted by 0.101325; TC is the temperature in degrees C. No critical
// constants are used.
#include "eos/bowers.h"

#include <cmath>

#include "eos/cubic.h"
#include "globals/numdef.h"

namespace {

const double R = 8.31451;  // MPa cm3/(mol K)
const double R_squared = 69.13107654010001;
const double b1 = -0.04420283;  // salt slope of the H2O co-volume, per mass%

// Co-volumes (cm3/mol); the H2O entry is the salt-free value.
static const double B[10] = {14.6, 29.7, 29.8, 27.0, 45.1,
                             30.1, 25.9, 15.34, 22.1, 27.4};

// Cross-term attraction (MPa cm6 K^0.5 / mol2); the first element is
// rewritten by every Amix call, those of CH4 and N2 are not used.
double Adis[10] = {0, 4660950, 0, 0, 9870323, 8893960, 8679893, 144371, 1739000, 1719236};

double ahol[12];   // H2O-NaCl series at the current temperature
double A[10][10];  // a_ij, MPa cm6 K^0.5 / mol2

// Normalised copy with the NaCl merged into H2O; Wt is the mass% NaCl of
// the H2O-NaCl solvent. Returns the normalised salt fraction; merged tells
// whether any salt went into H2O (a salt fraction without H2O is dropped).
double Merge_Composition(const double* xgas, const double* xsalt, double* ygas,
                         double* Wt, bool* merged = nullptr) {
    double ysalt = xsalt[0];
    double sum = ysalt;
    for (int i = 0; i < 10; i++) {
        ygas[i] = xgas[i];
        sum += xgas[i];
    }
    if (sum != 0.0) {
        ysalt = ysalt / sum;
        for (int i = 0; i < 10; i++) ygas[i] = xgas[i] / sum;
    }
    *Wt = 0.0;
    if (merged) *merged = false;
    if (ygas[0] > 0 && ysalt > 0) {
        if (merged) *merged = true;
        *Wt = 100.0 * ysalt * NaCl.Mole_Weight /
              (ysalt * NaCl.Mole_Weight + ygas[0] * H2O.Mole_Weight);
        ygas[0] = ygas[0] + ysalt;
    }
    return ysalt;
}

double Bmix(double* xgas, double Wt) {
    double b = xgas[0] * (B[0] + b1 * Wt);
    for (int i = 1; i < 10; i++) b += xgas[i] * B[i];
    return b;
}

double Amix(double* xgas, double Wt, double TK) {
    const double TC = TK - 273.15;
    ahol[0] = 4.881243 + 0.001823047 * TC - 1.712269e-05 * TC * TC + 6.479419e-09 * TC * TC * TC;
    ahol[1] = 0.02636494 - 0.000536994 * TC + 2.687074e-06 * TC * TC - 4.321741e-09 * TC * TC * TC;
    ahol[2] = 0.006802827 - 9.48023e-05 * TC + 3.770339e-07 * TC * TC - 5.075318e-10 * TC * TC * TC;
    ahol[3] = 5.235827e-05 - 3.505272e-08 * TC;
    ahol[10] = 111.3057 + 50.70033 * std::exp(-0.00982646 * TC);
    ahol[11] = -8.05658 * std::exp(-0.00982646 * TC);

    A[0][0] = 0.101325 * 1e6 * (ahol[10] + ahol[11] * Wt);
    Adis[0] = 0.101325 * 1e6 *
              std::exp(ahol[0] + ahol[1] * Wt + ahol[2] * Wt * Wt + ahol[3] * Wt * Wt * Wt);
    A[1][1] = 0.101325 * (73030000 - 71400 * TC + 21.57 * TC * TC);
    A[2][2] = 3124440 - 2400 * TC;
    A[3][3] = 1634250 - 5000 * TC;
    for (int i = 4; i < 10; i++) A[i][i] = Adis[i];

    const double T = TK;
    const double Kt = std::exp(-11.071 + 5953 / T - 2746000 / (T * T) + 464600000 / (T * T * T)) /
                      0.101325;
    const double Acomplex = 0.5 * R_squared * T * T * std::sqrt(T) * Kt;

    // Cross values: Adis for H2O and CO2, the like-pair value for the others.
    double cross[10];
    for (int k = 0; k < 10; k++) cross[k] = (k < 2) ? Adis[k] : A[k][k];

    double a = 0.0;
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++) {
            if (i != j) {
                const double product = cross[i] * cross[j];
                A[i][j] = (product < 0) ? 0.0 : std::sqrt(product);
                if ((i == 0 && j == 1) || (i == 1 && j == 0)) A[i][j] += Acomplex;
            }
            // A pair with an absent member adds nothing: below about 74.64 K
            // the complexing constant overflows, and 0 * inf is not 0.
            if (xgas[i] != 0.0 && xgas[j] != 0.0) a += xgas[i] * xgas[j] * A[i][j];
        }
    return a;
}

}  // namespace

double Pressure_Bowers(double* xgas, double* xsalt, double TK, double Vcm) {
    double ygas[10], Wt;
    Merge_Composition(xgas, xsalt, ygas, &Wt);
    const double Bm = Bmix(ygas, Wt);
    if (!(TK > 0) || !(Vcm > Bm)) return 0.0;
    const double Am = Amix(ygas, Wt, TK);
    // H2O with CO2 below about 74.64 K: the complexing term is infinite.
    if (!std::isfinite(Am)) return 0.0;
    return R * TK / (Vcm - Bm) - Am / (std::sqrt(TK) * Vcm * (Vcm + Bm));
}

double Volume_Bowers(int what, double* xgas, double* xsalt, double TK,
                     double PMPa) {
    double ygas[10], Wt;
    Merge_Composition(xgas, xsalt, ygas, &Wt);
    if (!(TK > 0) || !(PMPa > 0)) return 0.0;
    const double Bm = Bmix(ygas, Wt);
    const double Am = Amix(ygas, Wt, TK);
    if (!std::isfinite(Am)) return 0.0;
    const double sT = std::sqrt(TK);
    const double y3 = PMPa;
    const double y2 = -R * TK;
    const double y1 = Am / sT - R * TK * Bm - PMPa * Bm * Bm;
    const double y0 = -Am * Bm / sT;
    // Just above the overflow (H2O with CO2 up to about 75.3 K) the
    // complexing term is finite but the cubic's terms are not: no root.
    const double V = Cubic_Volume(what, y3, y2, y1, y0, Bm);
    return std::isfinite(V) ? V : 0.0;
}

void Fugacity_Bowers(int phase, double* xgas, double* xsalt, double TK,
                     double PMPa, double Vcm) {
    double ygas[10], Wt;
    bool merged;
    const double ysalt = Merge_Composition(xgas, xsalt, ygas, &Wt, &merged);
    // Change of Wt per unit amount of water at fixed salt.
    double dWdn = 0.0;
    if (merged)
        dWdn = -Wt * Wt * H2O.Mole_Weight / (100.0 * ysalt * NaCl.Mole_Weight);
    const double Bm = Bmix(ygas, Wt);
    if (!(Bm > 0) || !(Vcm > Bm) || !(TK > 0) || !(PMPa > 0)) {
        Write_Invalid(phase);
        return;
    }
    const double Am = Amix(ygas, Wt, TK);
    if (!std::isfinite(Am)) {
        Write_Invalid(phase);
        return;
    }
    const double V = Vcm;
    const double Zm = PMPa * V / (R * TK);
    const double TsT = TK * std::sqrt(TK);
    const double dA0dn = (ahol[1] + 2.0 * ahol[2] * Wt + 3.0 * ahol[3] * Wt * Wt) * dWdn;
    for (int i = 0; i < 10; i++) {
        double dBdn = B[i];
        double dAdn = 0.0;
        for (int j = 0; j < 10; j++)
            if (ygas[j] != 0.0) dAdn += 2.0 * ygas[j] * A[i][j];
        if (i == 0) {
            dBdn = B[0] + b1 * Wt + b1 * ygas[0] * dWdn;
            dAdn += ygas[0] * ygas[0] * 0.101325 * 1e6 * ahol[11] * dWdn;
            dAdn += ygas[0] * ygas[1] * std::sqrt(Adis[0] * Adis[1]) * dA0dn;
            for (int j = 2; j < 10; j++) dAdn += ygas[0] * ygas[j] * A[0][j] * dA0dn;
        }
        const double lnphi = std::log(V / (V - Bm)) + dBdn / (V - Bm) -
                             dAdn * std::log((V + Bm) / V) / (R * Bm * TsT) +
                             Am * dBdn * (std::log((V + Bm) / V) - Bm / (V + Bm)) /
                                 (Bm * Bm * R * TsT) -
                             std::log(Zm);
        Write_Fugacity(i, phase, Bounded_Coefficient(lnphi), ygas[i], PMPa);
    }
}
