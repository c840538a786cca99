// Duan, Moller & Weare (1992): a modified Lee-Kesler virial-type equation for
// H2O, CO2, CH4 and H2S with combining rules over two to six gases and
// temperature-dependent interaction factors (see duan92_param). Gas constant
// 8.31451 J/(mol K).
#include "eos/duan92.h"

#include <cmath>
#include <cstring>

#include "eos/branch.h"
#include "eos/duan92_param.h"
#include "globals/equation.h"
#include "globals/numdef.h"

namespace {

using namespace duan92_param;

const double R = 8.31451;

// Per-gas ln(phi) + ln(Z) of the last fugacity evaluation, by component
// position 0..5 (only 0, 1, 2 and 5 are used). A gas keeps its entry until an
// evaluation in which it is present.
double dmu[6];

// Set by Modified_LK when the per-gas terms were requested but the mixture's
// exponential parameter is exactly 0, where they divide by zero.
bool Singular_Terms = false;

// The four gases of the model, in packing order.
const int Positions[4] = {0, 1, 2, 5};

Gas* const Records[4] = {&H2O, &CO2, &CH4, &H2S};

void Normalised_Copy(const double* xgas, double* moles) {
    double sum = 0.0;
    for (int i = 0; i < 10; i++) {
        moles[i] = xgas[i];
        sum += xgas[i];
    }
    if (sum != 1.0 && sum > 0)
        for (int i = 0; i < 10; i++) moles[i] = xgas[i] / sum;
}

double Cube(double x) { return std::pow(x, 3.0); }

// The mixing sums of one composition and temperature: they do not depend on
// the volume, so a volume search (thousands of evaluations at one state)
// forms them once. Same expressions in the same order as a fresh evaluation,
// so the results are bit-identical.
struct Mixing {
    int n = 0;
    int pos[4] = {0, 0, 0, 0};  // component position of each packed gas
    double Betam = 0.0;
    double BVmix = 0.0, CVmix = 0.0, DVmix = 0.0, EVmix = 0.0, FVmix = 0.0, GVmix = 0.0;
    double dBdn[4], dCdn[4], dDdn[4], dEdn[4], dFdn[4], dGdn[4], dBetadn[4];
};

// The mixing sums of the last composition and temperature evaluated, with
// that state (compared bit for bit). The one state of this model that
// outlives a call: the searches of one state, and the fugacities after
// them, call the pressure thousands of times through public functions.
struct Mixing_Cache {
    bool valid = false;
    double x[10];
    double TK;
    Mixing sums;
};
Mixing_Cache last_mixing;

const Mixing& Mix(double* xgas, double TK) {
    Mixing_Cache& c = last_mixing;
    if (c.valid && std::memcmp(c.x, xgas, sizeof c.x) == 0 &&
        std::memcmp(&c.TK, &TK, sizeof c.TK) == 0)
        return c.sums;
    std::memcpy(c.x, xgas, sizeof c.x);
    c.TK = TK;
    c.valid = true;

    Mixing& m = c.sums;
    m = Mixing();
    int n = 0;
    Constanten(&n, xgas, TK);
    m.n = n;
    for (int p = 0; p < n; p++) m.pos[p] = y[p];

    // Signed cube roots of the pure-gas coefficients of each packed gas.
    double rB[4], rC[4], rD[4], rE[4], rF[4], rG[4], rV[4];
    double x[4], Betam = 0.0;
    double* dBdn = m.dBdn;
    double* dCdn = m.dCdn;
    double* dDdn = m.dDdn;
    double* dEdn = m.dEdn;
    double* dFdn = m.dFdn;
    double* dGdn = m.dGdn;
    double* dBetadn = m.dBetadn;
    for (int p = 0; p < n; p++) {
        const double t2 = Tr[p] * Tr[p];
        const double t3 = t2 * Tr[p];
        rB[p] = Drie(b0[p] + b1[p] / t2 + b2[p] / t3);
        rC[p] = Drie(c0[p] + c1[p] / t2 + c2[p] / t3);
        rD[p] = Drie(d0[p] + d1[p] / t2 + d2[p] / t3);
        rE[p] = Drie(e0[p] + e1[p] / t2 + e2[p] / t3);
        rF[p] = Drie(alpha[p] / t3);
        rG[p] = Drie(duan92_param::gamma[p]);
        rV[p] = Drie(Vc[p]);
        x[p] = mole[p];
        Betam += x[p] * duan92_param::beta[p];
        dBetadn[p] = duan92_param::beta[p];
        dBdn[p] = dCdn[p] = dDdn[p] = dEdn[p] = dFdn[p] = dGdn[p] = 0.0;
    }
    double BVmix = 0.0, CVmix = 0.0, DVmix = 0.0, EVmix = 0.0, FVmix = 0.0,
           GVmix = 0.0;
    const double third = 0.3333333333333333;
    const double sixth = 0.16666666666666666;
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < n; j++) {
            const double Bij = Cube((rB[i] + rB[j]) * 0.5) * K1(y[i], y[j], TK);
            const double Fij = Cube((rF[i] + rF[j]) * 0.5);
            const double Vij = Cube((rV[i] + rV[j]) * 0.5);
            const double Vij2 = Vij * Vij;
            BVmix += x[i] * x[j] * Bij * Vij;
            FVmix += x[i] * x[j] * Fij * Vij2;
            dBdn[i] += 2 * x[j] * Bij * Vij;
            dFdn[i] += 2 * x[j] * Fij * Vij2;
            for (int k = 0; k < n; k++) {
                const double Cijk =
                    Cube((rC[i] + rC[j] + rC[k]) * third) * K2(y[i], y[j], y[k], TK);
                const double Gijk =
                    Cube((rG[i] + rG[j] + rG[k]) * third) * K3(y[i], y[j], y[k], TK);
                const double Vijk = Cube((rV[i] + rV[j] + rV[k]) * third);
                const double Vijk2 = Vijk * Vijk;
                CVmix += x[i] * x[j] * x[k] * Cijk * Vijk2;
                GVmix += x[i] * x[j] * x[k] * Gijk * Vijk2;
                dCdn[i] += 3 * x[j] * x[k] * Cijk * Vijk2;
                dGdn[i] += 3 * x[j] * x[k] * Gijk * Vijk2;
                // Partial sums and products are built left to right, as the
                // full five- and six-term expressions are.
                const double sD3 = rD[i] + rD[j] + rD[k];
                const double sE3 = rE[i] + rE[j] + rE[k];
                const double sV3 = rV[i] + rV[j] + rV[k];
                for (int l = 0; l < n; l++) {
                    const double sD4 = sD3 + rD[l];
                    const double sE4 = sE3 + rE[l];
                    const double sV4 = sV3 + rV[l];
                    for (int q = 0; q < n; q++) {
                        const double D = Cube((sD4 + rD[q]) * 0.2);
                        const double V5 = Cube((sV4 + rV[q]) * 0.2);
                        const double V5_4 = (V5 * V5) * (V5 * V5);
                        DVmix += x[i] * x[j] * x[k] * x[l] * x[q] * D * V5_4;
                        dDdn[i] += 5 * x[j] * x[k] * x[l] * x[q] * D * V5_4;
                        const double sE5 = sE4 + rE[q];
                        const double sV5 = sV4 + rV[q];
                        const double p5 = x[i] * x[j] * x[k] * x[l] * x[q];
                        const double q5 = 6 * x[j] * x[k] * x[l] * x[q];
                        for (int o = 0; o < n; o++) {
                            const double E = Cube((sE5 + rE[o]) * sixth);
                            const double V6 = Cube((sV5 + rV[o]) * sixth);
                            const double V6_5 = (V6 * V6) * (V6 * V6) * V6;
                            EVmix += p5 * x[o] * E * V6_5;
                            dEdn[i] += q5 * x[o] * E * V6_5;
                        }
                    }
                }
            }
        }
    }

    m.Betam = Betam;
    m.BVmix = BVmix;
    m.CVmix = CVmix;
    m.DVmix = DVmix;
    m.EVmix = EVmix;
    m.FVmix = FVmix;
    m.GVmix = GVmix;
    return m;
}

// Compressibility factor of the mixture at TK and Vcm. what 1 returns Z;
// what 4 returns Z and stores the per-gas terms into dmu; any other value
// returns 0.
double Modified_LK(int what, double* xgas, double TK, double Vcm) {
    if (!(TK > 0) || !(Vcm > 0)) return 0.0;
    Singular_Terms = false;
    const Mixing& m = Mix(xgas, TK);
    const int n = m.n;
    const double V = Vcm;
    const double Betam = m.Betam;
    const double BVmix = m.BVmix, CVmix = m.CVmix, DVmix = m.DVmix, EVmix = m.EVmix,
                 FVmix = m.FVmix, GVmix = m.GVmix;
    const double* dBdn = m.dBdn;
    const double* dCdn = m.dCdn;
    const double* dDdn = m.dDdn;
    const double* dEdn = m.dEdn;
    const double* dFdn = m.dFdn;
    const double* dGdn = m.dGdn;
    const double* dBetadn = m.dBetadn;

    const double V2 = V * V;
    const double V4 = V2 * V2;
    const double V5 = V4 * V;
    const double quot = -GVmix / V2;
    double Z = 1.0;
    double Integral[4] = {0.0, 0.0, 0.0, 0.0};
    if (std::fabs(quot) < 227) {
        const double e = std::exp(quot);
        Z = 1 + BVmix / V + CVmix / V2 + DVmix / V4 + EVmix / V5 +
            (FVmix / V2) * (Betam + GVmix / V2) * e;
        if (what == 4 && n > 0 && GVmix == 0.0) {
            // The closed form divides by GVmix; a negative CO2-CH4 factor can
            // cancel it exactly while gases are present.
            Singular_Terms = true;
        } else if (what == 4) {
            for (int i = 0; i < n; i++) {
                Integral[i] =
                    dBdn[i] / V + dCdn[i] / (2 * V2) + dDdn[i] / (4 * V4) +
                    dEdn[i] / (5 * V5) +
                    (FVmix * dBetadn[i] + Betam * dFdn[i]) * (1 - e) / (2 * GVmix) +
                    (FVmix * Betam * (GVmix - dGdn[i]) + FVmix * dGdn[i] +
                     GVmix * dFdn[i]) *
                        (1 - (1 + GVmix / V2) * e) / (2 * GVmix * GVmix) +
                    FVmix * (GVmix - dGdn[i]) *
                        (1 - (1 + GVmix / V2 + GVmix * GVmix / (2 * V4)) * e) /
                        (GVmix * GVmix);
            }
        }
    }

    if (what == 1) return Z;
    if (what == 4) {
        if (!Singular_Terms)
            for (int p = 0; p < n; p++) dmu[m.pos[p]] = Integral[p];
        return Z;
    }
    return 0.0;
}

// The pressure is defined above 10 cm3/mol only; below, the residual of the
// volume search is the constant -PMPa, and far out on the vapour side it
// approaches -PMPa as well. A secant that keeps landing where the model's
// pressure is a negligible part of the target (a target above the highest
// pressure of the branch has no root) would go on for all its steps without
// finding anything. Such a search is given up after 1000 of these landings
// (successful searches from poor starts were seen to need up to about 540).
const int Flat_Limit = 1000;

}  // namespace

double Pressure_Duan92(double* xgas, double TK, double Vcm) {
    double moles[10];
    Normalised_Copy(xgas, moles);
    if (!(Vcm > 10) || !(TK > 0)) return 0.0;
    return R * Modified_LK(1, moles, TK, Vcm) * TK / Vcm;
}

double Volume_Duan92(double first, double* xgas, double TK, double PMPa) {
    if (!(TK > 0)) return 0.0;
    // The residual of the volume search; not a number once the search has
    // landed Flat_Limit times where the pressure is negligible, which ends it.
    int flat_landings = 0;
    auto residual = [&](double Vcm) {
        const double P = Pressure_Duan92(xgas, TK, Vcm);
        if (!(std::fabs(P) > 1e-3 * std::fabs(PMPa)) && ++flat_landings > Flat_Limit)
            return std::nan("");
        return P - PMPa;
    };
    const Secant_Result r = Secant_Root(residual, 0.9 * first, 2 * first, 1e-12, 3000, true);
    if (r.end != Secant_Outcome::Root) return 0.0;
    const double V = r.x;
    // Only a root of the model where it is defined is a volume: the search
    // can also end on a subnormal or tiny number in the flat region, or on a
    // volume whose pressure is not the one asked for.
    if (!(V > 10) || !std::isfinite(V)) return 0.0;
    const double P = Pressure_Duan92(xgas, TK, V);
    if (!Reproduces_Pressure(P - PMPa, PMPa)) return 0.0;
    return V;
}

double Volume_Duan92_Branch(int what, double first, double* xgas, double TK,
                            double PMPa) {
    if (!(TK > 0) || !(PMPa > 0)) return 0.0;
    const double known = Volume_Duan92(first, xgas, TK, PMPa);
    auto P = [&](double V) { return Pressure_Duan92(xgas, TK, V); };
    // The model holds above 10 cm3/mol.
    const double Vlow = 10.0 * (1 + 1e-12);
    const double V = Branch_Root(P, what == 0 ? 0 : 2, Vlow, TK, PMPa, known);
    if (V > 0) return V;
    return Branch_Root(P, what == 0 ? 2 : 0, Vlow, TK, PMPa, known);
}

void Fugacity_Duan92(int phase, double* xgas, double mNaCl, double TK,
                     double PMPa, double Vcm) {
    double moles[10];
    Normalised_Copy(xgas, moles);
    const double Zm = Modified_LK(4, moles, TK, Vcm);
    if (TK > 0 && Vcm > 0 && Zm > 0 && !Singular_Terms) {
        for (int g = 0; g < 4; g++) {
            const int c = Positions[g];
            const double phi = std::exp(dmu[c] - std::log(Zm));
            Records[g]->Coefficient[phase] = phi;
            Records[g]->Fugacity[phase] = moles[c] * phi * PMPa;
        }
        if (phase == 2 && xgas[0] > 0) {
            // Salting-out of H2S by NaCl, with m(Na+) = m(Cl-) = mNaCl.
            const double lambda = 0.261 - 0.00090988 * TK + 1.2513e-06 * TK * TK;
            const double zeta = -0.01164;
            const double a = 2 * lambda * mNaCl + zeta * mNaCl * mNaCl;
            const double factor = std::exp(a);
            H2S.Coefficient[phase] *= factor;
            H2S.Fugacity[phase] *= factor;
        }
        return;
    }
    for (int g = 0; g < 4; g++) {
        Records[g]->Coefficient[phase] = 1.0;
        Records[g]->Fugacity[phase] = 0.0;
    }
}
