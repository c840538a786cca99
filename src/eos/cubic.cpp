#include "eos/cubic.h"

#include <cmath>

#include "globals/equation.h"

Gas* const Cubic_Gases[10] = {&H2O, &CO2, &CH4, &N2, &C2H6,
                              &H2S, &NH3, &H2,  &O2, &CO};

void Copy_Composition(const double* xgas, double* ygas, int n) {
    double sum = 0.0;
    for (int i = 0; i < n; i++) {
        ygas[i] = xgas[i];
        sum += xgas[i];
    }
    if (sum != 0.0)
        for (int i = 0; i < n; i++) ygas[i] = xgas[i] / sum;
}

double Cubic_Volume(int what, double c3, double c2, double c1, double c0) {
    double re1, re2, re3, im1, im2, im3;
    Cubic_eq(c2 / c3, c1 / c3, c0 / c3, &re1, &re2, &re3, &im1, &im2, &im3);
    return RealChoice3(what, re1, re2, re3, im1, im2, im3);
}

double Bounded_Coefficient(double lnphi) {
    double phi = 1.0;
    if (std::fabs(lnphi) < 227.0) phi = std::exp(lnphi);
    return phi;
}

void Write_Fugacity(int i, int phase, double phi, double y, double PMPa) {
    Gas_Coefficients(i, phase, phi);
    Gas_Fugacities(i, phase, phi * y * PMPa);
}

void Write_Invalid(int phase, int n) {
    for (int i = 0; i < n; i++) {
        Gas_Coefficients(i, phase, 1.0);
        Gas_Fugacities(i, phase, 0.0);
    }
}
