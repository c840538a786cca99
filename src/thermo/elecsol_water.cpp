// Solvent properties of the Pitzer model: density of pure and supercooled
// water, dielectric constant, and the Debye-Hueckel osmotic parameter A_phi
// with its pressure derivative.
//
// Water density from the Haar, Gallagher & Kell (1984) equation (supercooled
// water from the Hare & Sorensen density polynomial), dielectric constant of
// Bradley & Pitzer (1979); Moller (1988) and Spencer et al. (1990) fitted
// A_phi of their own (their coefficients in elecsol_sets/).
#include "thermo/elecsol.h"

#include <cmath>

#include "eos/haar84.h"
#include "eos/hare.h"
#include "globals/numdef.h"
#include "thermo/elecsol_internal.h"
#include "thermo/elecsol_sets/moller88.h"
#include "thermo/elecsol_sets/spencer90.h"

using namespace elecsol_detail;

namespace {

const double kPi = 3.141592653589793;
const double kFourPi = 12.566370614359172;
const double kThird = 0.3333333333333333;
const double kVacuumPermittivity = 8.854187817e-12;  // F/m
const double kElementaryCharge2 = 2.5669721967659287e-38;  // C^2
const double kBoltzmann = 1.380658e-23;   // J/K
const double kAvogadro = 6.0221367e+23;   // 1/mol

// Start volumes of the water-volume search: 17.5, 18.0, ... up to 35 cm3/mol.
const double kFirstVolume = 17.0;
const double kLastVolume = 35.0;

// Water-volume search from growing start volumes; 0 when none gives a
// positive volume before the start passes kLastVolume (a NaN also ends it).
double Search_Volume(double TK, double PMPa) {
    double first = kFirstVolume;
    double V = 0.0;
    for (;;) {
        first += 0.5;
        if (first > kLastVolume) return 0.0;
        V = Volume_Haar84(first, TK, PMPa);
        if (!(V < 0.0 || V == 0.0)) break;
    }
    return V;
}

}  // namespace

double Density_pureH2O(double TK, double PMPa) {
    const double Mw = H2O.Mole_Weight;
    double result = 0.0;
    if (TK < 273.15) {
        // Supercooled water: the low-pressure density of supercooled water,
        // shifted by the pressure effect of the reference equation at 273.15 K.
        const double V = Search_Volume(273.15, PMPa);
        const double d0 = V > 0.0 ? 1000.0 * Mw / V : 0.0;
        const double d1 = 1000.0 * Mw / Volume_Hare(273.15);
        const double Vs = Volume_Hare(TK);
        // The density polynomial is not positive below about 195.4 K.
        if (!(Vs > 0.0)) return 0.0;
        result = 1000.0 * Mw / Vs + (d0 - d1);
    } else {
        const double V = Search_Volume(TK, PMPa);
        if (V > 0.0) result = 1000.0 * Mw / V;
    }
    return result;
}

double Dielectric_Constant_H2O(double TK, double PMPa) {
    const double T = TK;
    const double e1000 = 342.79 * std::exp(-0.0050866 * T + 9.469e-07 * T * T);
    const double C1 = -2.0525 + 3115.9 / (T - 182.89);
    const double B1 = -8032.5 + 4214200.0 / T + 2.1417 * T;
    return e1000 + C1 * std::log((B1 + 10.0 * PMPa) / (B1 + 1000.0));
}

double Electrostatic_Term(int ref, double TK, double PMPa) {
    double result = 0.39;
    if (!(TK > 182.9 && PMPa > 0.0)) return result;
    const double T = TK;
    // Below about 195.4 K there is no supercooled-water density: the
    // general form keeps the out-of-range value there.
    const bool no_density = T < 273.15 && !(Volume_Hare(T) > 0.0);
    if (!no_density) {
        const double Permittivity =
            kVacuumPermittivity * Dielectric_Constant_H2O(TK, PMPa);
        const double density = Density_pureH2O(TK, PMPa);
        const double x0 =
            kElementaryCharge2 / (kFourPi * Permittivity * kBoltzmann * T);
        result = kThird * std::sqrt(2.0 * density * kPi * kAvogadro) *
                 std::pow(x0, 1.5);
    }
    if (ref == kMoller88) {
        if (T > 263.0 && T < 680.0) {
            const double* a = kMollerAphi;
            result = a[0] + a[1] * T + a[2] / T + a[3] * std::log(T) +
                     a[4] / (T - 263.0) + a[5] * T * T + a[6] / (680.0 - T);
        }
    } else if (ref == kSpencer90) {
        const double* a = kSpencerAphi;
        result = a[0] + a[1] * T + a[2] * T * T + a[3] * T * T * T + a[4] / T +
                 a[5] * std::log(T);
    }
    return result;
}

double dAphi_dP(int ref, double TK, double PMPa) {
    double result = 0.0;
    if (TK > 0.0 && PMPa > 0.0) {
        const double p0 = PMPa;
        const double fp0 = Electrostatic_Term(ref, TK, p0);
        const double p1 = PMPa + 1e-05;
        const double fp1 = Electrostatic_Term(ref, TK, p1);
        result = (fp1 - fp0) / (p1 - p0);
    }
    return result;
}
