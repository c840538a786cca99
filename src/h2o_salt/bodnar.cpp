// H2O-NaCl isochores: slope dP/dT (bar/C) of Bodnar & Vityk (1994), a
// quadratic in the homogenisation temperature (C) whose coefficients are
// quartics in the NaCl mass%. Pressures in bar inside, MPa outside.
#include "h2o_salt/bodnar.h"

#include <cmath>

#include "globals/numdef.h"

double Plvh_Bodnar(double TK) {
    if (!(TK > 252.15 && TK < 1073.15)) return 0.0;
    const double t = TK - 273.15;  // C
    const double phi = 0.01 * t;
    double Pbar;
    if (t <= 180) {
        Pbar = std::exp(-5.38 + 0.0688 * t - 2.08e-4 * t * t + 2.96e-7 * t * t * t);
    } else {
        // The two fits do not meet at 180 C; the step (about 0.007 MPa) is left.
        Pbar = -135.99 + 304.37 * phi - 236.18 * phi * phi +
               78.625 * phi * phi * phi - 10.094 * phi * phi * phi * phi +
               0.4244 * phi * phi * phi * phi * phi;
    }
    return Pbar / 10.0;
}

double Pressure_Bodnar(double TK, double Thom, double Phom, double yH2O,
                       double yNaCl) {
    // Without water the salinity is undefined: no valid pressure.
    if (yH2O == 0) return 0.0;
    const double Molal = 1000.0 * yNaCl / (yH2O * H2O.Mole_Weight);
    const double Wt = 100.0 * Molal * NaCl.Mole_Weight /
                      (1000.0 + Molal * NaCl.Mole_Weight);  // mass% NaCl
    const double th = Thom - 273.15;
    const double t = TK - 273.15;
    const double W = Wt;
    const double W2 = W * W;
    const double W3 = W2 * W;
    const double W4 = W3 * W;
    const double as = 18.28 + 1.4413 * W + 0.0047241 * W2 - 0.0024213 * W3 +
                      3.8064e-5 * W4;
    const double bs = 0.019041 - 0.015268 * W + 5.66012e-4 * W2 -
                      4.2329e-6 * W3 - 3.0354e-8 * W4;
    const double cs = -1.5988e-4 + 3.6892e-5 * W - 1.9473e-6 * W2 +
                      4.1674e-8 * W3 - 3.3008e-10 * W4;
    const double dPdT = (as + bs * th + cs * th * th) / 10.0;  // MPa/K
    const double x0 = Phom - dPdT * th;
    return dPdT * t + x0;
}
