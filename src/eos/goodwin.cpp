// Carbon monoxide after Goodwin (1985), J. Phys. Chem. Ref. Data 14, 849-932:
// the pressure at (T, V) is the vapour pressure at the saturation temperature
// of V plus terms in the distance of T from that temperature.
#include "eos/goodwin.h"

#include <cmath>

#include "globals/equation.h"
#include "globals/numdef.h"

namespace {

const double Tc = 132.85;               // K
const double Tt = 68.127;               // K, triple point
const double Vc = 92.16589861751153;    // cm3/mol, 1000/10.85
const double Vt = 33.0581790893794;     // cm3/mol, liquid at the triple point
const double Pc = 3.4935;               // MPa

// Saturated molar volume at TK of the branch that Vcm belongs to, minus Vcm.
double FTsatV(double TK, double* empty1, double* empty2, double Vcm, double nul1) {
    (void)empty1;
    (void)empty2;
    (void)nul1;
    if (Vcm <= Vc) return VsatLiq_Goodwin(TK) - Vcm;
    return VsatVap_Goodwin(TK) - Vcm;
}

// Whether T is a saturation temperature of Vcm to 1e-8 relative.
bool Inverts(double T, double Vcm) {
    return std::fabs(FTsatV(T, empty, empty, Vcm, nul)) <= 1e-8 * Vcm;
}

// Bisection for the saturation temperature between Tt and Tc; both branches
// are monotonic in temperature there. 0 when Vcm is outside the branch.
double Bisect_TsatV(double Vcm) {
    double lo = Tt;
    double hi = Tc;
    double flo = FTsatV(lo, empty, empty, Vcm, nul);
    const double fhi = FTsatV(hi, empty, empty, Vcm, nul);
    if (flo == 0) return lo;
    if (fhi == 0) return hi;
    if ((flo > 0) == (fhi > 0)) return 0.0;
    for (int k = 0; k < 200 && hi - lo > 1e-13 * hi; ++k) {
        const double mid = 0.5 * (lo + hi);
        const double fmid = FTsatV(mid, empty, empty, Vcm, nul);
        if (fmid == 0) return mid;
        if ((fmid > 0) == (flo > 0)) {
            lo = mid;
            flo = fmid;
        } else {
            hi = mid;
        }
    }
    return 0.5 * (lo + hi);
}

}  // namespace

double Psat_Goodwin(double TK) {
    if (!(TK > 0)) return 0.0;
    if (TK <= Tc) {
        const double a = -7.461267899, b = 16.516128685, c = -12.217914523,
                     d = 9.048182735, e = -2.331639377, f = 0.892713142,
                     p = 1.25;
        const double x = TK / Tc;
        const double lnP = a / x + b + c * x + d * x * x + e * x * x * x +
                           f * std::pow(1 - x, p);
        if (std::fabs(lnP) < 227) return 0.1 * std::exp(lnP);  // bar -> MPa
        return 0.0;
    }
    return 0.16053 * TK - 17.8319;
}

double VsatLiq_Goodwin(double TK) {
    if (!(TK > 0)) return 0.0;
    const double a = 1.85887411, beta = 0.35, b = 0.78620343, c = -0.34048976,
                 d = 0.35040979;
    const double u = 1 - TK / Tc;
    const double s = (u >= 0) ? a * std::pow(u, beta) : -a * std::pow(-u, beta);
    const double Vr = s + b * u + c * u * u + d * u * u * u;  // reduced density - 1
    return 1000.0 / ((1 + Vr) * 10.85);
}

double VsatVap_Goodwin(double TK) {
    if (!(TK > 0)) return 0.0;
    const double R = 8.31451;
    const double Psat = Psat_Goodwin(TK);
    // No vapour pressure (below about 4 K): no volume, so no search stops here.
    if (!(Psat > 0)) return 0.0;
    const double beta = 0.35, gamma = 0.7, A1 = -0.7647888, A2 = -0.5183665,
                 A3 = 2.0294681, A4 = -2.0400452, A5 = 1.7965991;
    const double x = TK / Tc;
    const double u = 1 - x;
    double fx;
    if (u >= 0) {
        fx = 1 + A1 * std::pow(u, beta) + A2 * std::pow(u, gamma) + A3 * u +
             A4 * u * u + A5 * u * u * u;
    } else {
        fx = 1 - A1 * std::pow(-u, beta) - A2 * std::pow(-u, gamma) + A3 * u +
             A4 * u * u + A5 * u * u * u;
    }
    const double Zc = Pc * Vc / (R * Tc);
    const double Z = 1 + (Psat / Pc) * (Zc - 1) * fx / (x * x);
    return R * Z * TK / Psat;
}

double TsatV_Goodwin(double Vcm) {
    if (!(Vcm > 0)) return 0.0;
    double T = RootSectant(FTsatV, Tc - 1, Tt + 1, empty, empty, Vcm, nul,
                           1e-10, 1000);
    // The secant can stop on a tiny step far from the root (vapour volumes of
    // about 1600 to 15000 cm3/mol); such a result is replaced by bisection.
    if (!(T >= Tt && T <= Tc) || !Inverts(T, Vcm)) T = Bisect_TsatV(Vcm);
    if (!(T >= Tt && T <= Tc)) return 0.0;
    return T;
}

double Pressure_Goodwin(double TK, double Vcm) {
    const double R = 8.31451;
    const double Tsat = TsatV_Goodwin(Vcm);
    const double Psat = Psat_Goodwin(Tsat);
    if (!(TK > 0) || !(Vcm > 0) || !(Tsat > 0) || !(Psat > 0)) return 0.0;

    const double sigma = Vc / Vcm;
    const double x = TK / Tc;
    const double xsat = Tsat / Tc;
    const double F1 = x - xsat;
    const double b = 0.5 + std::sqrt(0.5);
    const double F2 = std::sqrt(x) * std::exp(b * (1 - Tsat / TK)) - std::sqrt(xsat);
    const double F3 = std::exp(2 * (1 - Tsat / TK)) - 1;

    const double sigmaT = Vc / Vt;
    const double g = std::fabs(std::pow((sigma - 1) / (sigmaT - 1), 3));
    const double alpha = 1.0;
    const double theta = Tsat * std::exp(-alpha * g);

    const double eta = 1.1;
    auto psi_of = [eta](double w) {
        if (w >= 0) return 1 - (w - std::pow(w, eta) / eta) / (1 - 1 / eta);
        return 1 - (w + std::pow(-w, eta) / eta) / (1 - 1 / eta);
    };
    const double omega = 1 - theta / TK;
    const double omegaS = 1 - theta / Tsat;
    const double psi = psi_of(omega);
    const double psiS = psi_of(omegaS);
    const double F4 = psi / psiS - 1;

    const double sigma0 = 1.9;
    const double fr = (sigma - sigma0) * (sigma - sigmaT) * (sigma - 1);
    const double A1 = 0.49072512028, A2 = 0.16613464874, A3 = 0.0375765775,
                 A4 = 0.13810146746;
    const double F = A1 * F1 + A2 * sigma * F2 + A3 * sigma * sigma * F3 + A4 * fr * F4;
    return Psat + (R / Vcm) * (TK - Tsat) + (R / Vcm) * sigma * Tc * F;
}
