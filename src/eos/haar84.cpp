// Haar, Gallagher & Kell (1984) equation of state of water.
#include "eos/haar84.h"

#include <cmath>

#include "eos/powers.h"
#include "globals/equation.h"
#include "globals/numdef.h"

namespace {

const double T0 = 647.073;  // K, reducing temperature of the base function
const double ALPHA = 11.0;
const double BETA = 133.0 / 3.0;
const double GAMMA = 3.5;
const double RBAR = 83.1451;  // cm3 bar/(mol K)

// Terms 1 to 36: (g/k) (T0/T)^l (1 - exp(-rho))^k, g in J/g.
struct PowerTerm {
    double g, k, l;
};
constexpr PowerTerm kPower[36] = {
    {-530.62968529023, 1, 1},   {2274.4901424408, 1, 2},
    {787.79333020687, 1, 4},    {-69.830527374994, 1, 6},
    {17863.832875422, 2, 1},    {-39514.731563338, 2, 2},
    {33803.884280753, 2, 4},    {-13855.050202703, 2, 6},
    {-256374.3661326, 3, 1},    {482125.75981415, 3, 2},
    {-341830.1696966, 3, 4},    {122231.56417448, 3, 6},
    {1179743.3655832, 4, 1},    {-2173481.0110373, 4, 2},
    {1082995.216862, 4, 4},     {-254419.98064049, 4, 6},
    {-3137777.4947767, 5, 1},   {5291191.0757704, 5, 2},
    {-1380257.7177877, 5, 4},   {-251099.14369001, 5, 6},
    {4656182.6115608, 6, 1},    {-7275277.3275387, 6, 2},
    {417742.46148294, 6, 4},    {1401635.8244614, 6, 6},
    {-3155523.1392127, 7, 1},   {4792966.6384584, 7, 2},
    {409126.64781209, 7, 4},    {-1362636.9388386, 7, 6},
    {696252.20862664, 9, 1},    {-1083490.0096447, 9, 2},
    {-227228.27401688, 9, 4},   {383654.8600066, 9, 6},
    {6883.3257944332, 3, 0},    {21757.245522644, 3, 3},
    {-2662.794482977, 1, 3},    {-70730.418082074, 5, 3},
};

// The exponents of terms 1 to 36: l of T0/T and k - 1 of 1 - exp(-rho).
constexpr auto kTempExp = Distinct_Keys<36>([](int i) { return kPower[i].l; });
constexpr auto kDensExp = Distinct_Keys<36>([](int i) { return kPower[i].k - 1.0; });

// Terms 37 to 40: g d^l exp(-a d^k - b t^2), d = (rho - rhoi)/rhoi and
// t = (T - Ti)/Ti; rhoi in g/cm3, Ti in K.
struct LocalTerm {
    double g, k, l, rhoi, Ti, a, b;
};
static const LocalTerm kLocal[4] = {
    {-0.225, 2, 0, 0.319, 640.0, 34, 20000},
    {-1.68, 2, 2, 0.319, 640.0, 40, 20000},
    {0.055, 2, 0, 0.319, 641.6, 30, 40000},
    {-93.0, 4, 0, 1.55, 270.0, 1050, 25},
};

// exp(x), with the +0 that exp gives below ln(2^-1075) = -745.13 returned
// without the call: the bell terms 37 to 39 underflow away from 640 K, and
// exp's underflow path is slow.
double Exp_Of(double x) { return (x < -746.0) ? 0.0 : std::exp(x); }

double Density_Of(double Vcm) { return (Vcm > 0) ? H2O.Mole_Weight / Vcm : 0.0; }

// Base part; what 1 gives the pressure in MPa, any other selector 0.
double ABase(int what, double TK, double Vcm) {
    const double rho = Density_Of(Vcm);
    const double Tr = TK / T0;
    if (!(rho > 0 && Tr > 0.31 && Tr < 8.26)) return 0.0;
    if (what != 1) return 0.0;
    const double b = 0.7478629 - 0.3540782 * std::log(Tr) +
                     0.007159876 / std::pow(Tr, 3) -
                     0.003528426 / std::pow(Tr, 5);  // cm3/g
    const double B = 1.1278334 - 0.5944001 / Tr - 5.010996 / std::pow(Tr, 2) +
                     0.63684256 / std::pow(Tr, 4);  // cm3/g
    const double y = b * rho / 4.0;
    const double x = 1.0 - y;
    const double D = 1.0 / rho +
                     (b / 4.0) * (4.0 * (B / b - GAMMA) + 1.0 / x -
                                  (BETA - 1.0) / (x * x) +
                                  (ALPHA + BETA + 1.0) / (x * x * x));
    const double Rg = RBAR / H2O.Mole_Weight;  // cm3 bar/(g K)
    return 0.1 * Rg * TK * D * rho * rho;
}

// Residual part; what 1 gives the pressure in MPa, any other selector 0.
double AResidual(int what, double TK, double Vcm) {
    const double rho = Density_Of(Vcm);
    if (!(rho > 0 && TK > 0)) return 0.0;
    if (what != 1) return 0.0;
    const double e = std::exp(-rho);
    // each distinct power of T0/TK and of 1 - e once
    double tl[kTempExp.count], ek[kDensExp.count];
    Take_Powers(T0 / TK, kTempExp, tl);
    Take_Powers(1.0 - e, kDensExp, ek);
    double sum = 0.0;
    for (int i = 0; i < 36; ++i) {
        const PowerTerm& p = kPower[i];
        sum += p.g * tl[kTempExp.at[i]] * e * ek[kDensExp.at[i]];
    }
    // Terms 37 to 39 share rhoi, so del and its powers: each taken once.
    double del = 0.0;
    double taken[16], power[16];  // at most four a term
    int count = 0;
    auto del_to = [&](double x) {
        for (int j = 0; j < count; ++j)
            if (taken[j] == x) return power[j];
        Take_Powers(del, &x, 1, &power[count]);
        taken[count] = x;
        return power[count++];
    };
    for (int i = 0; i < 4; ++i) {
        const LocalTerm& q = kLocal[i];
        if (i == 0 || q.rhoi != kLocal[i - 1].rhoi) {
            del = (rho - q.rhoi) / q.rhoi;
            count = 0;
        }
        const double tau = (TK - q.Ti) / q.Ti;
        const double E = Exp_Of(-q.a * del_to(q.k) - q.b * tau * tau);
        double part = -q.a * q.k * del_to(q.k - 1.0) * del_to(q.l) / q.rhoi;
        if (q.l > 0) part += q.l * del_to(q.l - 1.0) / q.rhoi;
        sum += q.g * E * part;
    }
    return sum * rho * rho;
}

double FV(double Vcm, double* nix1, double* nix2, double TK, double PMPa) {
    (void)nix1;
    (void)nix2;
    // Volumes at or below 10 cm3/mol are not evaluated; the zero stops the
    // secant search there.
    if (TK <= 0 || Vcm <= 10.0) return 0.0;
    return Pressure_Haar84(TK, Vcm) - PMPa;
}

}  // namespace

double Pressure_Haar84(double TK, double Vcm) {
    if (!(TK > 0 && Vcm > 0)) return 0.0;
    return ABase(1, TK, Vcm) + AResidual(1, TK, Vcm);
}

double Volume_Haar84(double first, double TK, double PMPa) {
    if (!(TK > 0 && PMPa > 0)) return 0.0;
    return RootSectant(FV, 0.95 * first, 1.05 * first, empty, empty, TK, PMPa,
                       1e-16, 5000);
}
