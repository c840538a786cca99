// Holloway, J.R. (1977, 1981) and Flowers, G.C. (1979): Redlich-Kwong form
// with fixed co-volumes, a(T) series for H2O, CO2, CH4 and N2 and the
// H2O-CO2 complexing term of the pair. No critical constants are used.
//
// The CH4 series uses -1055000 as its 1/T^2 coefficient: with -1155000 the
// density of pure CH4 falls 17% below the Setzmann & Wagner (1991) reference
// equation at 300 K and 20 MPa; with -1055000 it stays within about 2% up to
// 100 MPa above 300 K and agrees with the CH4 line of Bowers & Helgeson.
#include "eos/holloway.h"

#include <cmath>

#include "eos/cubic.h"
#include "globals/numdef.h"

namespace {

const double R = 8.31451;  // MPa cm3/(mol K)
const double R_squared = 69.13107654010001;

// Co-volumes (cm3/mol) and fixed attraction (MPa cm6 K^0.5 / mol2).
static const double B[10] = {14.6, 29.7, 29.7, 26.8, 45.1,
                             30.1, 25.9, 15.34, 22.1, 27.4};
static const double A0[10] = {3546400, 4661000, 3200900, 1558600, 9870300,
                              8900000, 8680000, 360700,  1739000, 1720000};

double A[10][10];  // a_ij, MPa cm6 K^0.5 / mol2

double a_H2O(double T) {
    return 1e6 * (2.2218 + 12539 / T - 5536800 / (T * T) + 688510000 / (T * T * T));
}
double a_CO2(double T) {
    return 1e6 * (-1.2887 + 5936.3 / T - 1412400 / (T * T) + 117670000 / (T * T * T));
}
double a_CH4(double T) {
    return 1e6 * (-1.1764 + 3521.6 / T - 1055000 / (T * T) + 117670000 / (T * T * T));
}
double a_N2(double T) {
    return 1e6 * (0.060191 - 200.59 / T + 153860 / (T * T));
}

// H2O-CO2 complexing constant (1/MPa; the factor converts from 1/atm).
double K_complex(double T) {
    return 9.869232667160128 *
           std::exp(-11.071 + 5953 / T - 2746000 / (T * T) + 464600000 / (T * T * T));
}

double Bmix(double* xgas) {
    double b = 0.0;
    for (int i = 0; i < 10; i++) b += xgas[i] * B[i];
    return b;
}

double Amix(double* xgas, double TK) {
    double At[10], Dispersion[10];
    for (int i = 0; i < 10; i++) At[i] = Dispersion[i] = A0[i];
    At[0] = a_H2O(TK);
    At[1] = a_CO2(TK);
    At[2] = Dispersion[2] = a_CH4(TK);
    At[3] = Dispersion[3] = a_N2(TK);
    const double complexing = 0.5 * R_squared * std::pow(TK, 2.5) * K_complex(TK);
    double a = 0.0;
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++) {
            double Aij;
            if (i == j) {
                Aij = At[i];
            } else {
                const double product = Dispersion[i] * Dispersion[j];
                Aij = (product < 0) ? 0.0 : std::sqrt(product);
            }
            if ((i == 0 && j == 1) || (i == 1 && j == 0)) Aij += complexing;
            A[i][j] = Aij;
            // A pair with an absent member adds nothing: below about 74.64 K
            // the complexing constant overflows, and 0 * inf is not 0.
            if (xgas[i] != 0.0 && xgas[j] != 0.0) a += xgas[i] * xgas[j] * Aij;
        }
    return a;
}

}  // namespace

double Pressure_Holloway(double* xgas, double TK, double Vcm) {
    double ygas[10];
    Copy_Composition(xgas, ygas);
    const double Bm = Bmix(ygas);
    if (!(TK > 0) || !(Vcm > Bm)) return 0.0;
    const double Am = Amix(ygas, TK);
    // H2O with CO2 below about 74.64 K: the complexing term is infinite.
    if (!std::isfinite(Am)) return 0.0;
    return R * TK / (Vcm - Bm) - Am / (std::sqrt(TK) * Vcm * (Vcm + Bm));
}

double Volume_Holloway(int what, double* xgas, double TK, double PMPa) {
    double ygas[10];
    Copy_Composition(xgas, ygas);
    if (!(TK > 0) || !(PMPa > 0)) return 0.0;
    const double Am = Amix(ygas, TK);
    const double Bm = Bmix(ygas);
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

void Fugacity_Holloway(int phase, double* xgas, double TK, double PMPa,
                       double Vcm) {
    double ygas[10];
    Copy_Composition(xgas, ygas);
    const double Bm = Bmix(ygas);
    if (!(Bm > 0) || !(Vcm > Bm) || !(PMPa > 0) || !(TK > 0)) {
        Write_Invalid(phase);
        return;
    }
    const double Am = Amix(ygas, TK);
    if (!std::isfinite(Am)) {
        Write_Invalid(phase);
        return;
    }
    const double V = Vcm;
    const double Z = PMPa * V / (R * TK);
    const double TsT = TK * std::sqrt(TK);
    for (int i = 0; i < 10; i++) {
        const double dBdn = B[i];
        double dAdn = 0.0;
        for (int j = 0; j < 10; j++)
            if (ygas[j] != 0.0) dAdn += 2.0 * ygas[j] * A[j][i];
        const double lnphi = std::log(V / (V - Bm)) + dBdn / (V - Bm) -
                             dAdn * std::log((V + Bm) / V) / (R * Bm * TsT) +
                             Am * dBdn * (std::log((V + Bm) / V) - Bm / (V + Bm)) /
                                 (Bm * Bm * R * TsT) -
                             std::log(Z);
        Write_Fugacity(i, phase, Bounded_Coefficient(lnphi), ygas[i], PMPa);
    }
}
