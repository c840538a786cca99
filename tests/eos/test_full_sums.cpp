// The pressures of the five reference equations take d phi_r/d delta from a
// lean sum: each distinct power and exponential taken once, the terms formed
// and added as in the full pass over all six derivative sums. Here that full
// pass's d/d delta is written out once more, term by term with a pow and exp
// call of its own, from the published coefficient tables; lean and full must
// agree bit for bit, in the residual and in the pressure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "eos/friend.h"
#include "eos/haar84.h"
#include "eos/helmholtz.h"
#include "eos/jacobsen.h"
#include "eos/powers.h"
#include "eos/setzmann.h"
#include "eos/span.h"
#include "globals/equation.h"
#include "globals/numdef.h"

// The residual functions are private to the models' sources; compile them
// here once more, each in a namespace of its own, to reach them.
namespace span_src {
#include "eos/span.cpp"
}
namespace setzmann_src {
#include "eos/setzmann.cpp"
}
namespace jacobsen_src {
#include "eos/jacobsen.cpp"
}
namespace friend_src {
#include "eos/friend.cpp"
}
namespace haar84_src {
#include "eos/haar84.cpp"
}

// The tables are not const, so that no pow call here can be folded with an
// exponent the compiler sees: pow(x, 2) as x * x is not always std::pow's
// last bit (about one argument in 1200).
namespace full_sum_tables {

// Span & Wagner (1996), CO2. Terms 1 to 34: n, d, t, c.
double kSpanTerms[34][4] = {
    {0.38856823203161, 1, 0, 0},         {2.938547594274, 1, 0.75, 0},
    {-5.5867188534934, 1, 1, 0},         {-0.76753199592477, 1, 2, 0},
    {0.31729005580416, 2, 0.75, 0},      {0.54803315897767, 2, 2, 0},
    {0.12279411220335, 3, 0.75, 0},      {2.165896154322, 1, 1.5, 1},
    {1.5841735109724, 2, 1.5, 1},        {-0.23132705405503, 4, 2.5, 1},
    {0.058116916431436, 5, 0, 1},        {-0.55369137205382, 5, 1.5, 1},
    {0.48946615909422, 5, 2, 1},         {-0.024275739843501, 6, 0, 1},
    {0.062494790501678, 6, 1, 1},        {-0.12175860225246, 6, 2, 1},
    {-0.37055685270086, 1, 3, 2},        {-0.016775879700426, 1, 6, 2},
    {-0.11960736637987, 4, 3, 2},        {-0.045619362508778, 4, 6, 2},
    {0.035612789270346, 4, 8, 2},        {-0.0074427727132052, 7, 6, 2},
    {-0.0017395704902432, 8, 0, 2},      {-0.021810121289527, 2, 7, 3},
    {0.024332166559236, 3, 12, 3},       {-0.037440133423463, 3, 16, 3},
    {0.14338715756878, 5, 22, 4},        {-0.13491969083286, 5, 24, 4},
    {-0.02315122505348, 6, 16, 4},       {0.012363125492901, 7, 24, 4},
    {0.002105832197294, 8, 8, 4},        {-0.00033958519026368, 10, 2, 4},
    {0.0055993651771592, 4, 28, 5},      {-0.00030335118055646, 8, 14, 6},
};
// Terms 35 to 39: n, d, t, alpha, beta, gamma, epsilon.
double kSpanGauss[5][7] = {
    {-213.6548868832, 2, 1, 25, 325, 1.16, 1},
    {26641.569149272, 2, 0, 25, 300, 1.19, 1},
    {-24027.212204557, 2, 1, 25, 300, 1.19, 1},
    {-283.41603423999, 3, 3, 15, 275, 1.25, 1},
    {212.47284400179, 3, 3, 20, 275, 1.22, 1},
};
// Terms 40 to 42: n, a, b, beta, A, B, C, D.
double kSpanCrit[3][8] = {
    {-0.66642276540751, 3.5, 0.875, 0.3, 0.7, 0.3, 10, 275},
    {0.72608632349897, 3.5, 0.925, 0.3, 0.7, 0.3, 10, 275},
    {0.055068668612842, 3, 0.875, 0.3, 0.7, 1, 12.5, 275},
};

// Setzmann & Wagner (1991), CH4. Terms 1 to 36: n, d, t, c.
double kSetzmannTerms[36][4] = {
    {0.04367901028, 1, -0.5, 0},    {0.6709236199, 1, 0.5, 0},
    {-1.765577859, 1, 1, 0},        {0.8582330241, 2, 0.5, 0},
    {-1.206513052, 2, 1, 0},        {0.512046722, 2, 1.5, 0},
    {-0.0004000010791, 2, 4.5, 0},  {-0.01247842423, 3, 0, 0},
    {0.03100269701, 4, 1, 0},       {0.001754748522, 4, 3, 0},
    {-3.171921605e-06, 8, 1, 0},    {-2.24034684e-06, 9, 3, 0},
    {2.947056156e-07, 10, 3, 0},    {0.1830487909, 1, 0, 1},
    {0.1511883679, 1, 1, 1},        {-0.4289363877, 1, 2, 1},
    {0.06894002446, 2, 0, 1},       {-0.01408313996, 4, 0, 1},
    {-0.0306305483, 5, 2, 1},       {-0.02969906708, 6, 2, 1},
    {-0.01932040831, 1, 5, 2},      {-0.1105739959, 2, 5, 2},
    {0.09952548995, 3, 5, 2},       {0.008548437825, 4, 2, 2},
    {-0.06150555662, 4, 4, 2},      {-0.04291792423, 3, 12, 3},
    {-0.0181320729, 5, 8, 3},       {0.0344590476, 5, 10, 3},
    {-0.00238591945, 8, 10, 3},     {-0.01159094939, 2, 10, 4},
    {0.06641693602, 3, 14, 4},      {-0.0237154959, 4, 12, 4},
    {-0.03961624905, 4, 18, 4},     {-0.01387292044, 4, 22, 4},
    {0.03389489599, 5, 18, 4},      {-0.002927378753, 6, 14, 4},
};
// Terms 37 to 40: n, d, t, alpha, beta, gamma, epsilon.
double kSetzmannGauss[4][7] = {
    {9.324799946e-05, 2, 2, 20, 200, 1.07, 1},
    {-6.287171518, 0, 0, 40, 250, 1.11, 1},
    {12.71069467, 0, 1, 40, 250, 1.11, 1},
    {-6.423953466, 0, 2, 40, 250, 1.11, 1},
};

// Jacobsen et al. (1986), N2: the 28 terms of the bank in bank order, n, d,
// t, l, g. Term 50 carries the published negative sign.
double kJacobsenBank[28][5] = {
    {0.9499541827, 1, 0.25, 0, 0},     {-2.049741504, 1, 1, 0, 0},
    {0.2650110798, 1, 1.5, 0, 0},      {-0.3785445194, 1, 3, 0, 0},
    {0.2481718513, 2, 0.25, 0, 0},     {-0.1748429008, 2, 0.5, 0, 0},
    {0.07311459372, 2, 2, 0, 0},       {0.1895290433, 2, 3, 0, 0},
    {-0.2046287122, 3, 0.25, 0, 0},    {0.6387017148, 3, 0.5, 0, 0},
    {-0.5272986168, 3, 0.75, 0, 0},    {0.05551383553, 4, 1, 0, 0},
    {-0.0281308071, 4, 2, 0, 0},       {-0.007001895093, 4, 3, 0, 0},
    {-0.0008191106396, 6, 1, 0, 0},    {0.001659823569, 6, 2, 0, 0},
    {-0.04927710927, 1, 3, 3, 1},      {0.1138121942, 1, 4, 3, 1},
    {-0.05032519699, 2, 1, 2, 1},      {0.06012817812, 2, 2, 2, 1},
    {-0.09551409802, 2, 5, 2, 1},      {-0.01100721771, 2, 8, 4, 1},
    {-0.0001484600538, 2, 20, 4, 1},   {-0.005806483467, 3, 22, 3, 1},
    {0.06512013679, 4, 4, 2, 1},       {0.0211835414, 4, 6, 2, 1},
    {0.0128443221, 4, 14, 4, 1},       {-0.0105447491, 4, 18, 4, 1},
};

// Friend et al. (1991), C2H6: n, r, s; terms 14 to 24 damped by exp(-delta^2),
// 25 to 32 by exp(-delta^4).
double kFriendTerms[32][3] = {
    {0.4621543056, 1, 0},         {-1.9236936387, 1, 1.5},
    {0.39878604003, 1, 2.5},      {0.016054532372, 2, -0.5},
    {0.12895242219, 2, 1.5},      {0.035458320491, 2, 2},
    {0.03492784554, 3, 0},        {-0.01130618338, 3, 1},
    {-0.039809032779, 3, 2.5},    {0.00083031936834, 6, 0},
    {0.00045921575183, 7, 2},     {1.7530287917e-07, 7, 5},
    {-7.0919516126e-05, 8, 2},    {-0.23436162249, 1, 5},
    {0.084574697645, 1, 6},       {0.1486105201, 2, 3.5},
    {-0.10016857867, 2, 5.5},     {-0.059264824388, 3, 3},
    {-0.041263514217, 3, 7},      {0.021855161869, 5, 6},
    {-7.4552720958e-05, 6, 8.5},  {-0.0098859085572, 7, 4},
    {0.0010208416499, 8, 6.5},    {-0.00052189655847, 10, 5.5},
    {9.859216203e-05, 2, 22},     {0.046865140856, 3, 11},
    {-0.019558011646, 3, 18},     {-0.046557161651, 4, 11},
    {0.0032877905376, 4, 23},     {0.13572090185, 5, 17},
    {-0.10846471455, 5, 18},      {-0.0067502836903, 5, 23},
};

// Haar, Gallagher & Kell (1984), H2O. Terms 1 to 36: g (J/g), k, l.
double kHaarPower[36][3] = {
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
// Terms 37 to 40: g, k, l, rho_i (g/cm3), T_i (K), alpha, beta.
double kHaarLocal[4][7] = {
    {-0.225, 2, 0, 0.319, 640.0, 34, 20000},
    {-1.68, 2, 2, 0.319, 640.0, 40, 20000},
    {0.055, 2, 0, 0.319, 641.6, 30, 40000},
    {-93.0, 4, 0, 1.55, 270.0, 1050, 25},
};

}  // namespace full_sum_tables

namespace {

using namespace full_sum_tables;

// phiD plus d phi_r/d delta of the Gaussian bell terms n delta^d tau^t psi,
// added one by one.
double Gauss_Delta(double phiD, const double (*g)[7], int count, double tau,
                   double delta) {
    for (int i = 0; i < count; ++i) {
        const double n = g[i][0], d = g[i][1], t = g[i][2], alpha = g[i][3],
                     beta = g[i][4], gamma = g[i][5], epsilon = g[i][6];
        const double dd = delta - epsilon;
        const double dt = tau - gamma;
        const double psi = std::exp(-alpha * dd * dd - beta * dt * dt);
        const double v = n * std::pow(delta, d) * std::pow(tau, t) * psi;
        phiD += v * (d / delta - 2 * alpha * dd);
    }
    return phiD;
}

double Span_Delta(double tau, double delta) {
    double phiD = 0.0;
    for (int i = 0; i < 7; ++i) {
        const double n = kSpanTerms[i][0], d = kSpanTerms[i][1], t = kSpanTerms[i][2];
        phiD += n * d * std::pow(delta, d - 1) * std::pow(tau, t);
    }
    for (int i = 7; i < 34; ++i) {
        const double n = kSpanTerms[i][0], d = kSpanTerms[i][1], t = kSpanTerms[i][2],
                     c = kSpanTerms[i][3];
        const double dc = std::pow(delta, c);
        const double base = n * std::pow(tau, t) * std::exp(-dc);
        phiD += base * std::pow(delta, d - 1) * (d - c * dc);
    }
    phiD = Gauss_Delta(phiD, kSpanGauss, 5, tau, delta);
    for (const auto& x : kSpanCrit) {
        const double n = x[0], a = x[1], b = x[2], A = x[4], B = x[5], C = x[6], D = x[7];
        const double p = 1.0 / x[3];
        // powers of (delta - 1)^2 as powers of |delta - 1|, with its sign
        // where an odd power of delta - 1 stands in front
        const double u = delta - 1.0;
        const double s = std::fabs(u);
        const double sg = (u > 0) ? 1.0 : (u < 0) ? -1.0 : 0.0;
        const double theta = (1.0 - tau) + A * std::pow(s, p);
        const double Delta = theta * theta + B * std::pow(s, 2 * a);
        const double thetaD = A * p * std::pow(s, p - 1) * sg;
        const double DeltaD = 2 * theta * thetaD + 2 * a * B * std::pow(s, 2 * a - 1) * sg;
        const double psi = std::exp(-C * u * u - D * (tau - 1) * (tau - 1));
        const double psiD = -2 * C * u * psi;
        double F = 0, FD = 0;
        if (Delta > 0) {
            F = std::pow(Delta, b);
            FD = b * std::pow(Delta, b - 1) * DeltaD;
        }
        phiD += n * (F * (psi + delta * psiD) + FD * delta * psi);
    }
    return phiD;
}

double Setzmann_Delta(double tau, double delta) {
    double phiD = 0.0;
    for (int i = 0; i < 13; ++i) {
        const double n = kSetzmannTerms[i][0], d = kSetzmannTerms[i][1],
                     t = kSetzmannTerms[i][2];
        const double v = n * std::pow(delta, d) * std::pow(tau, t);
        phiD += v * (d / delta);
    }
    for (int i = 13; i < 36; ++i) {
        const double n = kSetzmannTerms[i][0], d = kSetzmannTerms[i][1],
                     t = kSetzmannTerms[i][2], c = kSetzmannTerms[i][3];
        const double dc = std::pow(delta, c);
        const double v = n * std::pow(delta, d) * std::pow(tau, t) * std::exp(-dc);
        phiD += v * (d - c * dc) / delta;
    }
    return Gauss_Delta(phiD, kSetzmannGauss, 4, tau, delta);
}

// X (Y_delta E + Y E_delta) of each term n X(tau) Y(delta) E(delta).
double Jacobsen_Delta(double tau, double delta) {
    double phiD = 0.0;
    for (const auto& k : kJacobsenBank) {
        const double n = k[0], d = k[1], t = k[2], l = k[3], g = k[4];
        double E = 1.0, E1 = 0.0;
        if (g != 0.0) {
            E = std::exp(-g * std::pow(delta, l));
            E1 = -g * l * std::pow(delta, l - 1) * E;
        }
        const double Y = std::pow(delta, d), Y1 = d * std::pow(delta, d - 1);
        phiD += n * std::pow(tau, t) * (Y1 * E + Y * E1);
    }
    return phiD;
}

// delta^r as an integer power by repeated multiplication, its derivative as
// a real power.
double Friend_Delta(double tau, double delta) {
    double phiD = 0.0;
    for (int i = 0; i < 32; ++i) {
        const double n = kFriendTerms[i][0], r = kFriendTerms[i][1], s = kFriendTerms[i][2];
        double Y = 1.0;
        for (int j = 0; j < static_cast<int>(r); ++j) Y *= delta;
        double E = 1.0, E1 = 0.0;
        if (i >= 24) {
            E = std::exp(-(delta * delta) * (delta * delta));
            E1 = -4 * (delta * delta) * delta * E;
        } else if (i >= 13) {
            E = std::exp(-(delta * delta));
            E1 = -2 * delta * E;
        }
        phiD += n * std::pow(tau, s) * (r * std::pow(delta, r - 1) * E + Y * E1);
    }
    return phiD;
}

// Residual pressure in MPa: rho^2 times the density derivative of the
// residual Helmholtz energy, rho in g/cm3.
double Haar_Residual(double TK, double Vcm) {
    const double rho = H2O.Mole_Weight / Vcm;
    const double e = std::exp(-rho);
    double sum = 0.0;
    for (const auto& q : kHaarPower)
        sum += q[0] * std::pow(647.073 / TK, q[2]) * e * std::pow(1.0 - e, q[1] - 1);
    for (const auto& q : kHaarLocal) {
        const double g = q[0], k = q[1], l = q[2], rhoi = q[3], Ti = q[4], alpha = q[5],
                     beta = q[6];
        const double del = (rho - rhoi) / rhoi;
        const double tau = (TK - Ti) / Ti;
        const double E = std::exp(-alpha * std::pow(del, k) - beta * tau * tau);
        const double bell = alpha * k * std::pow(del, k - 1) * std::pow(del, l) / rhoi;
        const double part = (l > 0) ? l * std::pow(del, l - 1) / rhoi - bell : -bell;
        sum += g * E * part;
    }
    return sum * rho * rho;
}

struct Model {
    const char* name;
    double (*pressure)(double TK, double Vcm);
    double (*lean)(int what, double tau, double delta);
    double (*full)(double tau, double delta);
    double R, Tc, Vc;
};

bool Same_Bits(double a, double b) {
    std::uint64_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

struct TV {
    double T, V;
};

// States where lean and full part, the first ten shown in full.
struct Mismatches {
    int count = 0;
    void Check(const TV& s, double lean, double full, double P, double Pfull) {
        if (Same_Bits(lean, full) && Same_Bits(P, Pfull)) return;
        if (++count > 10) return;
        ADD_FAILURE() << G17(s.T) << " K " << G17(s.V) << " cm3/mol: lean " << G17(lean)
                      << ", full " << G17(full) << "; P " << G17(P) << " against "
                      << G17(Pfull);
    }
    static std::string G17(double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.17g", v);
        return b;
    }
};

// Uniform in [0, 1) from a fixed-seed linear congruential sequence.
double Uniform(std::uint64_t& x) {
    x = x * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(x >> 11) / 9007199254740992.0;
}

// States across gas, liquid, supercritical and near-critical fluid: a grid
// in T/Tc and V/Vc with tau = 1 and delta = 1 exactly among them, a closer
// grid around the critical point, and pseudo-random states (enough of them to
// meet the rare argument where a power's last bit would show).
std::vector<TV> States(double Tc, double Vc) {
    std::vector<TV> s;
    const double tr[] = {0.45, 0.6, 0.75, 0.9, 0.97, 1.0, 1.03, 1.1,
                         1.25, 1.5, 2.0, 3.0, 5.0, 8.0};
    const double vr[] = {0.3, 0.4, 0.5, 0.6, 0.8, 0.95, 1.0, 1.05,
                         1.3, 2.0, 4.0, 10.0, 100.0, 5000.0};
    for (double a : tr)
        for (double b : vr) s.push_back({a == 1.0 ? Tc : Tc * a, b == 1.0 ? Vc : Vc * b});
    for (int i = -10; i <= 10; ++i)
        for (int j = -10; j <= 10; ++j) s.push_back({Tc * (1 + 0.005 * i), Vc * (1 + 0.04 * j)});
    std::uint64_t x = 20260101;
    for (int i = 0; i < 3000; ++i) {
        const double T = Tc * (0.4 + 5.0 * Uniform(x));
        const double V = Vc * 0.3 * std::exp(std::log(10000.0) * Uniform(x));
        s.push_back({T, V});
    }
    return s;
}

TEST(FullDerivativeSums, LeanPressuresOfTheFourGasesAreBitIdentical) {
    const Model models[] = {
        {"Span & Wagner CO2", Pressure_Span, span_src::AResidual_Span, Span_Delta, 8.31451,
         304.1282, (1000.0 * CO2.Mole_Weight) * 0.00213857998289136},
        {"Setzmann & Wagner CH4", Pressure_Setzmann, setzmann_src::AResidual_Setzmann,
         Setzmann_Delta, 8.31451, 190.564, (1000.0 * CH4.Mole_Weight) * 0.006147792942333702},
        {"Jacobsen et al. N2", Pressure_Jacobsen, jacobsen_src::Real_Jacobsen, Jacobsen_Delta,
         8.31434, 126.193, 89.46944618412812},
        {"Friend et al. C2H6", Pressure_Friend, friend_src::AResidual_Friend, Friend_Delta,
         8.31451, 305.33, 145.5604075691412},
    };
    for (const Model& m : models) {
        SCOPED_TRACE(m.name);
        const std::vector<TV> states = States(m.Tc, m.Vc);
        ASSERT_GE(states.size(), 300u);
        Mismatches bad;
        for (const TV& s : states) {
            const double tau = m.Tc / s.T, delta = m.Vc / s.V;
            const double full = m.full(tau, delta);
            const double P = (m.R * s.T / s.V) * (1.0 + delta * full);
            ASSERT_TRUE(std::isfinite(P)) << s.T << " K " << s.V << " cm3/mol";
            bad.Check(s, m.lean(3, tau, delta), full, m.pressure(s.T, s.V), P);
        }
        EXPECT_EQ(bad.count, 0) << "of " << states.size() << " states";
    }
}

TEST(FullDerivativeSums, LeanWaterResidualIsBitIdentical) {
    // Vapour, liquid and supercritical water, the bells of terms 37 to 39
    // near 640 K and 0.32 g/cm3, term 40 near 270 K and 1.55 g/cm3 (far
    // compressed), and below 200.59 K, where the pressure is the residual
    // part alone.
    std::vector<TV> states;
    for (double T : {150.0, 190.0, 250.0, 273.16, 298.15, 373.15, 500.0, 600.0, 640.0,
                     647.126, 700.0, 1000.0, 2000.0, 5400.0})
        for (double V : {11.0, 12.0, 15.0, 18.0, 18.068377, 20.0, 25.0, 35.0, 55.9, 80.0,
                         150.0, 1000.0, 30000.0})
            states.push_back({T, V});
    for (double T : {630.0, 636.0, 640.0, 641.6, 644.0, 650.0})
        for (double rho : {0.2, 0.25, 0.3, 0.319, 0.34, 0.38, 0.45})
            states.push_back({T, H2O.Mole_Weight / rho});
    for (double T : {250.0, 265.0, 270.0, 275.0, 290.0})
        for (double rho : {1.3, 1.45, 1.55, 1.65})
            states.push_back({T, H2O.Mole_Weight / rho});
    std::uint64_t x = 20260101;
    for (int i = 0; i < 3000; ++i) {
        const double T = 200.0 + 1300.0 * Uniform(x);
        states.push_back({T, 11.0 * std::exp(8.0 * Uniform(x))});
    }
    ASSERT_GE(states.size(), 300u);
    Mismatches bad;
    for (const TV& s : states) {
        const double full = Haar_Residual(s.T, s.V);
        ASSERT_TRUE(std::isfinite(full)) << s.T << " K " << s.V << " cm3/mol";
        bad.Check(s, haar84_src::AResidual(1, s.T, s.V), full, Pressure_Haar84(s.T, s.V),
                  haar84_src::ABase(1, s.T, s.V) + full);
    }
    EXPECT_EQ(bad.count, 0) << "of " << states.size() << " states";
}

}  // namespace
