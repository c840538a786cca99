// Zhang & Frantz (1987): PVTX of H2O-NaCl, H2O-KCl and H2O-CaCl2 solutions,
// mixed ideally by the salt ratios. Pressures are computed in bar, densities
// in g/cm3; each salt counts as one undissociated particle.
#include "h2o_salt/zhang.h"

#include "globals/numdef.h"

namespace {

// Isochore slope terms a0..a3; rows H2O, NaCl, KCl, CaCl2.
static const double A[4][4] = {
    {28.57, -0.06509, 0.0, 0.0},
    {28.73, -0.06477, -0.2009, 0.003186},
    {28.46, -0.06403, -0.2306, 0.003166},
    {28.48, -0.06445, -0.4159, 0.007438},
};

// Density terms g0..g9; same rows. The H2O row uses g0..g3 only.
static const double G[4][10] = {
    {1.0094, -0.00052715, 8.005e-07, -8.1263e-09, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    {1.0014, -0.00022323, -1.3472e-06, -4.6597e-09, 0.023547, 0.0045636,
     0.00048805, -6.498e-05, -5.3074e-05, 1.009e-06},
    {0.99332, -6.8142e-05, -2.4507e-06, -2.4031e-09, 0.13685, -0.048163,
     0.011572, -0.00051422, -4.9706e-05, 1.7647e-06},
    {1.0035, -0.00019683, -2.2258e-06, -5.4078e-10, 0.095487, -0.0093761,
     0.0010691, -5.539e-05, -7.1541e-06, 4.4599e-07},
};

// Composition terms: amount fraction of water, salt ratios r (each salt's
// share of the total molality) and salt amount fractions x.
struct Composition {
    double m[3];
    double xH2O;
    double r[3];
    double x[3];
};

Composition Compose(const double* molal) {
    Composition c;
    const double w = 1000.0 / H2O.Mole_Weight;  // mol water per kg
    const double msum = molal[0] + molal[1] + molal[2];
    c.xH2O = w / (w + msum);
    for (int s = 0; s < 3; ++s) {
        c.m[s] = molal[s];
        c.r[s] = (c.xH2O < 1.0) ? molal[s] / msum : 0.0;
        c.x[s] = molal[s] / (w + msum);
    }
    return c;
}

}  // namespace

double Pressure_Zhang(double* molal, double TK, double Thom) {
    if (!(TK > 0)) return 0.0;
    const Composition c = Compose(molal);
    const double t = TK - 273.15;
    const double th = Thom - 273.15;
    double S0 = 0.0, S1 = 0.0, S2 = 0.0, S3 = 0.0;
    if (c.xH2O == 1.0) {
        S0 = A[0][0];
        S1 = A[0][1];
    } else {
        for (int s = 0; s < 3; ++s) {
            S0 += c.r[s] * A[s + 1][0];
            S1 += c.r[s] * A[s + 1][1];
            S2 += c.m[s] * A[s + 1][2];
            S3 += c.m[s] * A[s + 1][3];
        }
    }
    // The line passes through the homogenisation pressure of pure water at
    // t = th, 0.0061 + 0.2385 th - 0.002855 th^2 + 9.888e-06 th^3 bar.
    const double A1 = 0.0061 + (0.2385 - S0) * th - (0.002855 + S1) * th * th -
                      S2 * th - S3 * th * th;
    const double A2 = S0 + S1 * th + 9.888e-06 * th * th + S2 + S3 * th;
    const double Pbar = A1 + A2 * t;
    return 0.1 * Pbar;
}

double Volume_Zhang(double* molal, double Thom) {
    if (!(Thom > 0)) return 0.0;
    const Composition c = Compose(molal);
    const double th = Thom - 273.15;
    double density = 0.0;
    if (c.xH2O == 1.0) {
        density = G[0][0] + G[0][1] * th + G[0][2] * th * th +
                  G[0][3] * th * th * th;
    } else {
        double pure = 0.0, lin = 0.0, sq = 0.0, cub = 0.0;
        for (int s = 0; s < 3; ++s) {
            const double* g = G[s + 1];
            const double m = c.m[s];
            pure += c.r[s] * (g[0] + g[1] * th + g[2] * th * th + g[3] * th * th * th);
            lin += m * (g[4] + g[7] * th + g[9] * th * th);
            sq += m * m * (g[5] + g[8] * th);
            cub += m * m * m * g[6];
        }
        density = pure + lin + sq + cub;
    }
    if (!(density > 0)) return 0.0;
    const double mass = c.x[0] * NaCl.Mole_Weight + c.xH2O * H2O.Mole_Weight +
                        c.x[1] * KCl.Mole_Weight + c.x[2] * CaCl2.Mole_Weight;
    return mass / density;
}
