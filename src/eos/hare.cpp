// Density of supercooled water, polynomial in t (degrees Celsius), g/cm3.
#include "eos/hare.h"

#include "globals/numdef.h"

double Volume_Hare(double TK) {
    const double t = TK - 273.15;
    const double rho = 0.99986 + 6.69e-5 * t - 8.486e-6 * t * t +
                       1.518e-7 * t * t * t - 6.9484e-9 * t * t * t * t -
                       3.6449e-10 * t * t * t * t * t -
                       7.497e-12 * t * t * t * t * t * t;
    if (rho > 0) return H2O.Mole_Weight / rho;
    return 0.0;
}
