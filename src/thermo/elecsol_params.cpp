// Parameter sets of the Pitzer model by source: cation-chloride second- and
// third-virial terms (BMX, CMX), Pitzer's J(x) and the cation-cation mixing
// terms (cPhi, cPsi), and the standard volumes two sources publish with
// their sets. Tables are kept by source so that each can be read against its
// publication; the combination set is the default for every code without
// parameters of its own.
#include <cmath>

#include "globals/numdef.h"
#include "thermo/elecsol.h"
#include "thermo/elecsol_internal.h"

using namespace elecsol_detail;

int gex = 0;
int der = 1;
int phi = 2;
int gam = 3;
int vol = 4;

double BMX[5][4][4];
double CMX[5][4][4];
double cPhi[5][4][4];
double cPsi[4][4][4];

namespace {

double Sum(const double* c, const double* f, int n) {
    double s = 0.0;
    for (int i = 0; i < n; ++i) s += c[i] * f[i];
    return s;
}

// c[0] + c[1] T + c[2] T^2 + ...
double Poly(const double* c, int n, double T) {
    double s = c[0];
    double t = 1.0;
    for (int i = 1; i < n; ++i) {
        t *= T;
        s += c[i] * t;
    }
    return s;
}

// ---------------------------------------------------------------------------
// Combination set, NaCl: sum over rows of f(T) (k0 + k1 P + k2 P^2 + k3 P^3),
// P in bar; rows 1, 1/T, ln T, T, T^2, 1/(T - 227), 1/(680 - T).
const int kNaClRows = 7;

static const double kNaClBeta0Low[kNaClRows][4] = {
    {24.879183, -2.1552731e-05, 5.0166855e-08, 0.0},
    {-656.81518, 0.0, 0.0, 0.0},
    {-4.4640952, 0.0, 0.0, 0.0},
    {0.011087099, -6.4479761e-08, -2.3234032e-10, 0.0},
    {-5.2194871e-06, 2.444521e-10, 2.8527066e-13, 0.0},
    {-1.5696231, 0.0022337864, -6.3933891e-07, 4.5270573e-11},
    {5.4151933, 0.0, 0.0, 0.0},
};

static const double kNaClBeta0High[kNaClRows][4] = {
    {24.86913, 5.3812753e-05, -5.588747e-08, 6.5893263e-12},
    {-656.81518, 0.0, 0.0, 0.0},
    {-4.4640952, 0.0, 0.0, 0.0},
    {0.011109914, -2.6573399e-07, 1.746007e-10, 1.0462619e-14},
    {-5.3070129e-06, 8.6340233e-10, -4.1785962e-13, 0.0},
    {-1.579366, 0.0022022821, -1.3105503e-07, -6.3813683e-11},
    {9.70658, -0.026860396, 1.5344744e-05, -3.2153983e-09},
};

// C-phi of NaCl, same rows, k0 + k1 P.
static const double kNaClCphiLow[kNaClRows][2] = {
    {0.40743803, -6.815243e-06},
    {-6.1084589, 0.0},
    {-0.075354649, 0.0},
    {0.00012609014, 6.2480692e-08},
    {1.8994373e-08, -1.0731284e-10},
    {0.32136572, -0.00025382945},
    {0.0, 0.0},
};

static const double kNaClCphiHigh[kNaClRows][2] = {
    {0.40217793, 2.2902837e-05},
    {-6.1084589, 0.0},
    {-0.075354649, 0.0},
    {0.00015317673, -9.0550901e-08},
    {-1.5386008e-08, 8.69266e-11},
    {0.35310414, -0.00043314252},
    {-0.091871455, 0.00051904777},
};

void NaClRows(double T, double* f) {
    f[0] = 1.0;
    f[1] = 1.0 / T;
    f[2] = std::log(T);
    f[3] = T;
    f[4] = T * T;
    f[5] = 1.0 / (T - 227.0);
    f[6] = 1.0 / (680.0 - T);
}

// Combination set, polynomials in T (K), constant term first.
static const double kKClBeta0[6] = {-3.7764, 0.044416, -0.00020783, 4.906e-07,
                                    -5.8159e-10, 2.7579e-13};
static const double kKClBeta1[7] = {-111.41, 1.7091, -0.010842, 3.6427e-05,
                                    -6.8301e-08, 6.7757e-11, -2.7783e-14};
static const double kCaCl2Beta0[3] = {0.038938, 0.0015359, -2.2267e-06};
static const double kCaCl2Beta1[3] = {3.4787, -0.015417, 3.1791e-05};
static const double kMgCl2Beta0[4] = {0.05105, 0.0032419, -1.0192e-05,
                                      9.0791e-09};
static const double kMgCl2Beta1[3] = {-2.1, 0.012, -1e-06};
static const double kKClCphi[6] = {0.43863, -0.005148, 2.4269e-05, -5.7606e-08,
                                   6.8529e-11, -3.2559e-14};
static const double kCaCl2Cphi[5] = {0.13597, -0.0013652, 5.5317e-06,
                                     -1.0592e-08, 7.5849e-12};
static const double kMgCl2Cphi[3] = {0.063245, -0.00027587, 2.8528e-07};

// ---------------------------------------------------------------------------
// Archer (1992), NaCl, 225 < T < 650 K, P in MPa: coefficient per term.
// beta0 terms: 1, T^2/250000, 1/(T-200), 1/T^2, sqrt(1/(650-T)), P,
// P/(T-225), P/(650-T)^3, P^2, P^2/(T-225), P^2/(650-T)^3, P^2 T/500,
// P T^2/250000, P^3/(T-225), P^3/(650-T)^3, 1/(650-T)^3.
static const double kArcherBeta0[16] = {
    0.242408292826506,
    -0.162683350691532,
    1.38092472558595,
    -13456.587791362901,
    0.625057580755179,
    -0.000212229227815693,
    0.016368484712973863,
    -159.406444547912,
    2.86950512789644e-06,
    -8.8674050074654e-05,
    1.92540008303069,
    -3.27614200872551e-06,
    0.000309810098813807,
    4.939111459163701e-08,
    -0.00725462987197141,
    2030.50076425052,
};

// beta1 terms: 1, T/1000, 1/(T-200), 1/T^2, T^3/125000000, P/(T-225),
// P T/500, P^2/(T-225).
static const double kArcherBeta1[8] = {
    -1.90196616618343,
    5.45706235080812,
    -40.5376417191367,
    97013.05463395061,
    -0.661657744698137,
    0.0484412385854018,
    -0.000990388993875343,
    -0.00011916311270125679,
};

// C0 terms: T/1000, T^2/250000, 1/(T-200), 1/(T-200)^2, 1/T^2,
// T^3/125000000, P, P/(T-225), P/(650-T)^3, P/(650-T), P^2, P^2/(T-225),
// P^2 T/500, 1/(650-T)^3.
static const double kArcherC0[14] = {
    -0.0412678780636594,
    0.0193288071168756,
    -0.338020294958017,
    4.2673501591191005,
    829.045231203766,
    -0.00296587329276653,
    1.39697497853107e-05,
    -0.00076028103977129,
    6.62202508439582,
    -0.00337777883272758,
    -2.49300473562086e-07,
    6.286795142753019e-06,
    2.79586652877114e-07,
    -100.5417961399422,
};

// C1 terms: 1, T/1000, T^2/250000, 1/(T-200)^2, 1/(650-T)^3.
static const double kArcherC1[5] = {
    0.78898797421857,
    -3.67121085194744,
    1.12604294979204,
    -1010.8917264472201,
    3330.0699105657995,
};

// Volume of 6 mol NaCl in 1 kg of water divided by 6000, cm3. Terms: 1,
// T/30000, (10+P)^1.5 T/300, T^3/27000000, P/100, P T/30000, P T^2/9000000,
// P^2 T/3000000.
static const double kArcherVref[8] = {
    0.173695617448715,
    0.966200843424027,
    5.65834170020827e-07,
    0.00529304128387387,
    -0.0114549171718081,
    0.0139613287266584,
    -0.00804750349624935,
    0.000189614646216723,
};

struct ArcherTerms {
    double b0[16], b0_dP[16];
    double b1[8], b1_dP[8];
    double c0[14], c0_dP[14];
    double c1[5];
};

void Archer_Terms(double T, double P, ArcherTerms* a) {
    const double u = 650.0 - T;
    const double u3 = u * u * u;
    const double t200 = T - 200.0;
    const double t225 = T - 225.0;
    const double T2 = T * T;
    const double P2 = P * P;
    const double P3 = P2 * P;

    const double b0[16] = {1.0,
                           T2 / 250000.0,
                           1.0 / t200,
                           1.0 / T2,
                           std::sqrt(1.0 / u),
                           P,
                           P / t225,
                           P / u3,
                           P2,
                           P2 / t225,
                           P2 / u3,
                           P2 * T / 500.0,
                           P * T2 / 250000.0,
                           P3 / t225,
                           P3 / u3,
                           1.0 / u3};
    const double b0_dP[16] = {0.0,
                              0.0,
                              0.0,
                              0.0,
                              0.0,
                              1.0,
                              1.0 / t225,
                              1.0 / u3,
                              2.0 * P,
                              2.0 * P / t225,
                              2.0 * P / u3,
                              2.0 * P * T / 500.0,
                              T2 / 250000.0,
                              3.0 * P2 / t225,
                              3.0 * P2 / u3,
                              0.0};
    const double b1[8] = {1.0,        T / 1000.0,    1.0 / t200,
                          1.0 / T2,   T2 * T / 125000000.0,
                          P / t225,   P * T / 500.0, P2 / t225};
    const double b1_dP[8] = {0.0, 0.0, 0.0, 0.0, 0.0,
                             1.0 / t225, T / 500.0, 2.0 * P / t225};
    const double c0[14] = {T / 1000.0,
                           T2 / 250000.0,
                           1.0 / t200,
                           1.0 / (t200 * t200),
                           1.0 / T2,
                           T2 * T / 125000000.0,
                           P,
                           P / t225,
                           P / u3,
                           P / u,
                           P2,
                           P2 / t225,
                           P2 * T / 500.0,
                           1.0 / u3};
    const double c0_dP[14] = {0.0,
                              0.0,
                              0.0,
                              0.0,
                              0.0,
                              0.0,
                              1.0,
                              1.0 / t225,
                              1.0 / u3,
                              1.0 / u,
                              2.0 * P,
                              2.0 * P / t225,
                              2.0 * P * T / 500.0,
                              0.0};
    const double c1[5] = {1.0, T / 1000.0, T2 / 250000.0,
                          1.0 / (t200 * t200), 1.0 / u3};
    for (int i = 0; i < 16; ++i) {
        a->b0[i] = b0[i];
        a->b0_dP[i] = b0_dP[i];
    }
    for (int i = 0; i < 8; ++i) {
        a->b1[i] = b1[i];
        a->b1_dP[i] = b1_dP[i];
    }
    for (int i = 0; i < 14; ++i) {
        a->c0[i] = c0[i];
        a->c0_dP[i] = c0_dP[i];
    }
    for (int i = 0; i < 5; ++i) a->c1[i] = c1[i];
}

// ---------------------------------------------------------------------------
// Holmes, Busey, Simonson & Mesmer (1997), CaCl2 and MgCl2, 227 < T < 647 K.
// Each quantity is F0 + F1 p + F2 p^2 with p the pressure in bar.
// F0 terms: 1, T/2, T^2/6, T^3/12, h1, h2, h3 with
//   h1 = (1 + 2 Ty/T) ln Ty, h2 = (ln T - 5/6) T^2/6,
//   h3 = 227 Tx ln(Tx)/T + 3 227^2/(2T) + T/2, Tx = T - 227, Ty = 647 - T.
// F1 and F2 terms: 1, 1/T, T, T^2, 1/Tx, 1/Ty.
struct HolmesForm {
    double f0[7];
    double f1[6];
    double f2[6];
};

static const HolmesForm kHolmesCaCl2Beta0 = {
    {0.0, 0.00414544383, -2.76747461e-05, 3.37946704e-08, 0.00118276629, 0.0,
     0.0},
    {0.00126084149, -0.158424548, -3.2972643e-06, 3.37768212e-09,
     0.00241466763, -0.0229175172},
    {0.0, 0.0, -1.2497591e-10, 3.54502058e-13, 0.0, 0.0}};
static const HolmesForm kHolmesCaCl2Beta1 = {
    {0.0, -0.16737337, 0.0195851174, 7.51975973e-06, 0.0, -0.00367501519,
     -0.0239198164},
    {0.0, 0.0, 1.07765583e-06, -3.96914481e-09, 0.0, 0.0},
    {0.0, 0.0, 0.0, 0.0, 0.0, 0.0}};
static const HolmesForm kHolmesMgCl2Beta0 = {
    {0.405500216, 0.00414544383, -0.000228457183, -6.33122986e-08,
     -0.00171244107, 4.01087176e-05, 0.0},
    {0.00126084149, -0.152128885, -3.46378859e-06, 3.70249437e-09,
     0.00241466763, -0.0229175172},
    {0.0, 0.0, -1.2497591e-10, 3.05038432e-13, 0.0, 0.0}};
static const HolmesForm kHolmesMgCl2Beta1 = {
    {0.0, -0.16737337, 0.0197283577, 7.53743526e-06, 0.0, -0.00369607146,
     -0.0250381123},
    {0.0, 0.0, 1.07765583e-06, -3.96914481e-09, 0.0, 0.0},
    {0.0, 0.0, 0.0, 0.0, 0.0, 0.0}};
static const HolmesForm kHolmesCaCl2Cphi = {
    {-0.131583284, 0.0, 0.000289257572, 1.28494802e-07, 0.0, -5.6273069e-05,
     -0.000594574164},
    {-9.58297102e-07, 0.0, 0.0, 6.34029223e-12, 0.0, 0.0},
    {-5.60197799e-09, 1.7747878e-06, 0.0, 0.0, 0.0, 0.0}};
static const HolmesForm kHolmesMgCl2Cphi = {
    {-0.131583284, -0.000958990984, 0.00034108859, 1.28494802e-07,
     0.000798749531, -6.44255467e-05, -0.000673759733},
    {-1.18509329e-06, 0.0, 0.0, 6.34029223e-12, 0.0, 0.0},
    {-5.60197799e-09, 1.7747878e-06, 0.0, 1.31968399e-14, 0.0, 0.0}};

// Standard volumes V1 + V2 p + V3 p^2 in J/(bar mol), terms 1, 1/T, T, T^2,
// 1/Tx, 1/Ty for each of V1, V2, V3.
static const double kHolmesVolCaCl2[3][6] = {
    {52.8444257, -4295.72657, -0.127472817, 0.00018914925, -76.1133887,
     -5030.1803},
    {-0.102744655, 10.1105277, 0.00029217918, -3.84715211e-07, 0.0,
     5.72397675},
    {0.0, 0.0, 1.81254274e-08, 0.0, 0.0, -0.00191527935}};
static const double kHolmesVolMgCl2[3][6] = {
    {40.7423472, -2724.44581, -0.0972127233, 0.000160473548, -76.1133887,
     -5030.1803},
    {-0.0838148908, 9.10259737, 0.000220213237, -2.60875181e-07, 0.0,
     3.94904571},
    {0.0, 0.0, 1.81254274e-08, 0.0, 0.0, -0.00191527935}};

struct HolmesTerms {
    double f0[7];
    double f1[6];
};

void Holmes_Terms(double T, HolmesTerms* h) {
    const double Tx = T - 227.0;
    const double Ty = 647.0 - T;
    const double T2 = T * T;
    const double h1 = (1.0 + 2.0 * Ty / T) * std::log(Ty);
    const double h2 = (std::log(T) - 0.8333333333333334) * T2 / 6.0;
    const double h3 = 227.0 * Tx * std::log(Tx) / T +
                      3.0 * 227.0 * 227.0 / (2.0 * T) + T / 2.0;
    const double f0[7] = {1.0, T / 2.0, T2 / 6.0, T2 * T / 12.0, h1, h2, h3};
    const double f1[6] = {1.0, 1.0 / T, T, T2, 1.0 / Tx, 1.0 / Ty};
    for (int i = 0; i < 7; ++i) h->f0[i] = f0[i];
    for (int i = 0; i < 6; ++i) h->f1[i] = f1[i];
}

// Value and pressure derivative (per MPa) of a Holmes et al. form.
void Holmes_Eval(const HolmesForm& form, const HolmesTerms& h, double PMPa,
                 double* value, double* dP) {
    const double p = PMPa / 0.1;
    const double F0 = Sum(form.f0, h.f0, 7);
    const double F1 = Sum(form.f1, h.f1, 6);
    const double F2 = Sum(form.f2, h.f1, 6);
    *value = F0 + F1 * p + F2 * p * p;
    *dP = (F1 + 2.0 * F2 * p) / 0.1;
}

// ---------------------------------------------------------------------------
// Moller (1988). Terms: 1, T, 1/T, ln T, T^2, 1/(680 - T), 1/(T - Tl) with
// Tl = 227 K for NaCl and 263 K for CaCl2.
static const double kMollerNaClBeta0[7] = {14.3783204,  0.00560767406,
                                           -422.185236, -2.51226677,
                                           -2.61718135e-06, 4.43854508,
                                           -1.70502337};
static const double kMollerNaClBeta1[7] = {-0.483060685, 0.00140677479,
                                           119.311989,   0.0,
                                           0.0,          0.0,
                                           -4.23433299};
static const double kMollerNaClCphi[7] = {-0.100588714, -1.80529413e-05,
                                          8.61185543,   0.0124880954,
                                          3.41172108e-08, 0.0683040995,
                                          0.293922611};
static const double kMollerCaCl2Beta0[7] = {-94.1895832, -0.0404750026,
                                            2345.50368,  17.09123,
                                            1.51488122e-05, -1.39082,
                                            -0.922885841};
static const double kMollerCaCl2Cphi[7] = {-30.3578731, -0.0136264728,
                                           764.582238,  5.50458061,
                                           5.69405869e-06, -0.536231106,
                                           -0.327377782};

void Moller_Terms(double T, double Tl, double* f) {
    f[0] = 1.0;
    f[1] = T;
    f[2] = 1.0 / T;
    f[3] = std::log(T);
    f[4] = T * T;
    f[5] = 1.0 / (680.0 - T);
    f[6] = 1.0 / (T - Tl);
}

// ---------------------------------------------------------------------------
// Spencer, Moller & Weare (1990): a1 + a2 T + a3 T^2 + a4 T^3 + a5/T + a6 ln T,
// rows NaCl, KCl, CaCl2, MgCl2.
static const double kSpencerBeta0[4][6] = {
    {7.87239712, -0.0083864096, 1.44137774e-05, -8.7820301e-09, -496.920671,
     -0.82097256},
    {26.5718766, 0.00992715099, -3.6232333e-06, -6.2842718e-11, -755.70722,
     -4.6730077},
    {-56.2764702, -0.0300771997, 1.056304e-05, 3.3331626e-09, 1117.30349,
     10.6664743},
    {313.852913, 0.261769099, -0.00024626846, 1.15764787e-07, -5531.33381,
     -62.1616862}};
static const double kSpencerBeta1[4][6] = {
    {866.915291, 0.606166931, -0.00048048921, 1.88503857e-07, -17046.0145,
     -167.171296},
    {1697.42977, 1.22270943, -0.00099904449, 4.04786721e-07, -32868.4422,
     -328.813848},
    {3.4787, -0.015417, 3.1791e-05, 0.0, 0.0, 0.0},
    {-31843.2525, -28.6710358, 0.0278892838, -1.3279705e-05, 524032.958,
     6407.70396}};
static const double kSpencerCphi[4][6] = {
    {1.70761824, 0.00232970177, -2.46665619e-06, 1.2154338e-09, -1.35583596,
     -0.387767714},
    {-3.2757168, -0.00127222054, 4.71374283e-07, 1.1162507e-11, 90.7747666,
     0.580513562},
    {26.4231655, 0.0246922993, -2.4829851e-05, 1.22421864e-08, -418.098427,
     -5.35350322},
    {0.059532, -0.000249949, 2.41831e-07, 0.0, 0.0, 0.0}};

void Spencer_Terms(double T, double* f) {
    f[0] = 1.0;
    f[1] = T;
    f[2] = T * T;
    f[3] = T * T * T;
    f[4] = 1.0 / T;
    f[5] = std::log(T);
}

// ---------------------------------------------------------------------------
// Krumgalz, Pogorelsky & Pitzer (1996): pressure derivatives per MPa of
// beta0, beta1 and C, rows NaCl, KCl, CaCl2, MgCl2.
static const double kKrumgalzBeta0dP[4] = {0.00012335, 0.00012793, 0.00013107,
                                           0.00016933};
static const double kKrumgalzBeta1dP[4] = {4.3543e-05, 8.948e-05, -0.00024575,
                                           -0.00052068};
static const double kKrumgalzCdP[4] = {-6.578e-06, -7.131e-06, -1.265e-06,
                                       -5.698e-06};

// Harvie, Moller & Weare (1984), 25 C: beta0, beta1, C-phi.
static const double kHarvieBeta0[4] = {0.0765, 0.04835, 0.3159, 0.35235};
static const double kHarvieBeta1[4] = {0.2664, 0.2122, 1.614, 1.6815};
static const double kHarvieCphi[4] = {0.00127, -0.00084, -0.00034, 0.00519};

// ---------------------------------------------------------------------------
// Cation-cation theta and psi (with Cl-), pairs Na-K, Na-Ca, Na-Mg, K-Ca,
// K-Mg, Ca-Mg.
const int kPairs = 6;
static const int kPair[kPairs][2] = {{Na, K}, {Na, Ca}, {Na, Mg},
                                     {K, Ca}, {K, Mg},  {Ca, Mg}};
static const double kThetaCombined[kPairs] = {-0.012, 0.07, 0.07,
                                              0.032,  0.0,  0.007};
static const double kPsiCombined[kPairs] = {-0.0018, -0.007, -0.012,
                                            -0.025,  -0.022, -0.012};

// Chebyshev coefficients of J(x) (Harvie 1981): column 0 for x <= 1,
// column 1 for x > 1.
static const double kJcheb[21][2] = {
    {1.925154014814667, 0.628023320520852},
    {-0.060076477753119, 0.462762985338493},
    {-0.029779077456514, 0.150044637187895},
    {-0.007299499690937, -0.028796057604906},
    {0.000388260636404, -0.036552745910311},
    {0.000636874599598, -0.001668087945272},
    {3.6583601823e-05, 0.006519840398744},
    {-4.5036975204e-05, 0.001130378079086},
    {-4.53789571e-06, -0.000887171310131},
    {2.937706971e-06, -0.000242107641309},
    {3.96566462e-07, 8.7294451594e-05},
    {-2.02099617e-07, 3.4682122751e-05},
    {-2.5267769e-08, -4.583768938e-06},
    {1.352261e-08, -3.548684306e-06},
    {1.229405e-09, -2.5045388e-07},
    {-8.21969e-10, 2.16991779e-07},
    {-5.0847e-11, 8.077957e-08},
    {4.6333e-11, 4.558555e-09},
    {1.943e-12, -6.944757e-09},
    {-2.563e-12, -2.849257e-09},
    {-1.0991e-11, 2.37816e-10},
};

// Pitzer's ionic-strength functions of the second-virial terms.
double g_fn(double x) { return 2.0 * (1.0 - (1.0 + x) * std::exp(-x)) / (x * x); }
double gprime_fn(double x) {
    return -2.0 * (1.0 - (1.0 + x + x * x / 2.0) * std::exp(-x)) / (x * x);
}

}  // namespace

// ===========================================================================
// Binary (cation-chloride) parameters

double Charge_Cation(int i) {
    switch (i) {
        case 0: return static_cast<double>(Sodium.Oxidation_State1);
        case 1: return static_cast<double>(Potasium.Oxidation_State1);
        case 2: return static_cast<double>(Calcium.Oxidation_State1);
        case 3: return static_cast<double>(Magnesium.Oxidation_State1);
        default: return 0.0;
    }
}

void Binary_Interactions(int ref, double TK, double PMPa, double IS) {
    const double T = TK;
    const double Pbar = 10.0 * PMPa;
    double beta0[4] = {0, 0, 0, 0}, beta1[4] = {0, 0, 0, 0},
           beta2[4] = {0, 0, 0, 0};
    double beta0_dP[4] = {0, 0, 0, 0}, beta1_dP[4] = {0, 0, 0, 0},
           beta2_dP[4] = {0, 0, 0, 0};
    double alpha1[4] = {2.0, 2.0, 2.0, 2.0};
    const double alpha2 = 12.0;

    // Combination set.
    beta0[Na] = 0.0765;
    beta1[Na] = 0.2664;
    beta0_dP[Na] = 0.0001255;
    beta0_dP[Mg] = 0.0001843;
    beta1_dP[Mg] = -0.000846;

    if (T > 227.0 && T < 680.0 && PMPa > 0.0) {
        const double(*k)[4] = T <= 338.15 ? kNaClBeta0Low : kNaClBeta0High;
        double f[kNaClRows];
        NaClRows(T, f);
        double b = 0.0, db = 0.0;
        for (int i = 0; i < kNaClRows; ++i) {
            b += f[i] * (k[i][0] + k[i][1] * Pbar + k[i][2] * Pbar * Pbar +
                         k[i][3] * Pbar * Pbar * Pbar);
            db += f[i] * (k[i][1] + 2.0 * k[i][2] * Pbar +
                          3.0 * k[i][3] * Pbar * Pbar);
        }
        beta0[Na] = b;
        beta0_dP[Na] = 10.0 * db;
        beta1[Na] = 119.31966 / T - 0.48309327 + 0.0014068095 * T -
                    4.2345814 / (T - 227.0);
    }
    beta0[K] = Poly(kKClBeta0, 6, T);
    beta1[K] = Poly(kKClBeta1, 7, T);
    beta0[Ca] = Poly(kCaCl2Beta0, 3, T);
    beta1[Ca] = Poly(kCaCl2Beta1, 3, T);
    beta0[Mg] = Poly(kMgCl2Beta0, 4, T);
    beta1[Mg] = Poly(kMgCl2Beta1, 3, T);

    switch (ref) {
        case kArcher92:
            if (T > 225.0 && T < 650.0) {
                ArcherTerms a;
                Archer_Terms(T, PMPa, &a);
                beta0[Na] = Sum(kArcherBeta0, a.b0, 16);
                beta0_dP[Na] = Sum(kArcherBeta0, a.b0_dP, 16);
                beta1[Na] = Sum(kArcherBeta1, a.b1, 8);
                beta1_dP[Na] = Sum(kArcherBeta1, a.b1_dP, 8);
            }
            break;
        case kConceicao83:
            beta0[Mg] = 0.576066 - 0.000931654 * T + 5.93915e-07 * T * T;
            beta1[Mg] = 2.60135 - 0.0109438 * T + 2.60169e-05 * T * T;
            break;
        case kHarvie84:
            for (int c = 0; c < 4; ++c) {
                beta0[c] = kHarvieBeta0[c];
                beta1[c] = kHarvieBeta1[c];
            }
            break;
        case kHolmesMesmer83:
            beta0[K] = 0.04808 - 758.48 * (1.0 / T - 1.0 / 298.15) -
                       4.7062 * std::log(T * (1.0 / 298.15)) +
                       0.010072 * (T - 298.15) -
                       3.7599e-06 * (T * T - 298.15 * 298.15);
            // ln(T - 260): the published form; it needs T > 260 K.
            if (T > 260.0) {
                beta1[K] = 0.0476 + 303.9 * (1.0 / T - 1.0 / 298.15) +
                           1.066 * std::log(T * (1.0 / 298.15)) +
                           0.047 * std::log(T - 260.0);
            }
            break;
        case kHolmes97:
            alpha1[Ca] = 2.0 - 0.00181 * (T - 298.15);
            alpha1[Mg] = alpha1[Ca];
            if (T > 227.0 && T < 647.0) {
                HolmesTerms h;
                Holmes_Terms(T, &h);
                Holmes_Eval(kHolmesCaCl2Beta0, h, PMPa, &beta0[Ca], &beta0_dP[Ca]);
                Holmes_Eval(kHolmesCaCl2Beta1, h, PMPa, &beta1[Ca], &beta1_dP[Ca]);
                Holmes_Eval(kHolmesMgCl2Beta0, h, PMPa, &beta0[Mg], &beta0_dP[Mg]);
                Holmes_Eval(kHolmesMgCl2Beta1, h, PMPa, &beta1[Mg], &beta1_dP[Mg]);
            }
            break;
        case kKrumgalz96:
            for (int c = 0; c < 4; ++c) {
                beta0_dP[c] = kKrumgalzBeta0dP[c];
                beta1_dP[c] = kKrumgalzBeta1dP[c];
            }
            break;
        case kMoller88:
            if (T > 227.0 && T < 680.0) {
                double f[7];
                Moller_Terms(T, 227.0, f);
                beta0[Na] = Sum(kMollerNaClBeta0, f, 7);
                beta1[Na] = Sum(kMollerNaClBeta1, f, 7);
            }
            if (T > 263.0 && T < 680.0) {
                double f[7];
                Moller_Terms(T, 263.0, f);
                beta0[Ca] = Sum(kMollerCaCl2Beta0, f, 7);
                beta1[Ca] = 3.4787 - 0.015417 * T + 3.1791e-05 * T * T;
            }
            break;
        case kPhutelaPitzer83:
            beta0[Ca] = 0.11614 + 0.0011642 * T - 1.7764e-06 * T * T;
            beta1[Ca] = 3.4787 - 0.015417 * T + 3.1791e-05 * T * T;
            break;
        case kSpencer90: {
            double f[6];
            Spencer_Terms(T, f);
            for (int c = 0; c < 4; ++c) {
                beta0[c] = Sum(kSpencerBeta0[c], f, 6);
                beta1[c] = Sum(kSpencerBeta1[c], f, 6);
            }
            break;
        }
        default:
            break;
    }

    const double sI = std::sqrt(IS);
    for (int c = 0; c < 4; ++c) {
        const double x1 = alpha1[c] * sI;
        const double x2 = alpha2 * sI;
        BMX[gex][c][0] = beta0[c] + beta1[c] * g_fn(x1) + beta2[c] * g_fn(x2);
        BMX[vol][c][0] =
            beta0_dP[c] + beta1_dP[c] * g_fn(x1) + beta2_dP[c] * g_fn(x2);
        BMX[der][c][0] =
            (beta1[c] * gprime_fn(x1) + beta2[c] * gprime_fn(x2)) / IS;
        BMX[phi][c][0] =
            beta0[c] + beta1[c] * std::exp(-x1) + beta2[c] * std::exp(-x2);
        BMX[gam][c][0] = BMX[gex][c][0] + BMX[phi][c][0];
    }
}

// ===========================================================================
// Ternary (cation-chloride) parameters; c0 holds C = C-phi / (2 sqrt|zM zX|).

void Ternary_Interactions(int ref, double TK, double PMPa, double IS) {
    const double T = TK;
    const double Pbar = 10.0 * PMPa;
    const double two_sqrt2 = std::sqrt(2.0) * 2.0;
    double c0[4] = {0, 0, 0, 0}, c1[4] = {0, 0, 0, 0};
    double c0_dP[4] = {0, 0, 0, 0}, c1_dP[4] = {0, 0, 0, 0};
    const double alpha = 2.5;

    c0[Na] = 0.000635;
    c0_dP[Na] = -6.88e-06;
    c0_dP[Mg] = -1.948e-05 / two_sqrt2;

    if (T > 227.0 && T < 680.0 && PMPa > 0.0) {
        const double(*k)[2] = T <= 338.15 ? kNaClCphiLow : kNaClCphiHigh;
        double f[kNaClRows];
        NaClRows(T, f);
        double s = 0.0, ds = 0.0;
        for (int i = 0; i < kNaClRows; ++i) {
            s += f[i] * (k[i][0] + k[i][1] * Pbar);
            ds += f[i] * k[i][1];
        }
        c0[Na] = s / 2.0;
        c0_dP[Na] = 10.0 * ds / 2.0;
    }
    c0[K] = Poly(kKClCphi, 6, T) / 2.0;
    c0[Ca] = Poly(kCaCl2Cphi, 5, T) / two_sqrt2;
    c0[Mg] = Poly(kMgCl2Cphi, 3, T) / two_sqrt2;

    switch (ref) {
        case kArcher92:
            if (T > 225.0 && T < 650.0) {
                ArcherTerms a;
                Archer_Terms(T, PMPa, &a);
                c0[Na] = Sum(kArcherC0, a.c0, 14);
                c0_dP[Na] = Sum(kArcherC0, a.c0_dP, 14);
                c1[Na] = Sum(kArcherC1, a.c1, 5);
            }
            break;
        case kConceicao83:
            c0[Mg] = (0.0657867 - 0.000289125 * T + 3.01823e-07 * T * T) /
                     two_sqrt2;
            break;
        case kHarvie84:
            c0[Na] = 0.000635;
            c0[K] = -0.00042;
            c0[Ca] = kHarvieCphi[Ca] / two_sqrt2;
            c0[Mg] = kHarvieCphi[Mg] / two_sqrt2;
            break;
        case kHolmesMesmer83:
            c0[K] = (-0.000788 + 91.27 * (1.0 / T - 1.0 / 298.15) +
                     0.58643 * std::log(T * (1.0 / 298.15)) -
                     0.001298 * (T - 298.15) +
                     4.9567e-07 * (T * T - 298.15 * 298.15)) /
                    2.0;
            break;
        case kHolmes97:
            if (T > 227.0 && T < 647.0) {
                HolmesTerms h;
                Holmes_Terms(T, &h);
                double v, dv;
                Holmes_Eval(kHolmesCaCl2Cphi, h, PMPa, &v, &dv);
                c0[Ca] = v / two_sqrt2;
                c0_dP[Ca] = dv / two_sqrt2;
                Holmes_Eval(kHolmesMgCl2Cphi, h, PMPa, &v, &dv);
                c0[Mg] = v / two_sqrt2;
                c0_dP[Mg] = dv / two_sqrt2;
            }
            break;
        case kKrumgalz96:
            for (int c = 0; c < 4; ++c) c0_dP[c] = kKrumgalzCdP[c];
            break;
        case kMoller88:
            if (T > 227.0 && T < 680.0) {
                double f[7];
                Moller_Terms(T, 227.0, f);
                c0[Na] = Sum(kMollerNaClCphi, f, 7) / 2.0;
            }
            if (T > 263.0 && T < 680.0) {
                double f[7];
                Moller_Terms(T, 263.0, f);
                c0[Ca] = Sum(kMollerCaCl2Cphi, f, 7) / two_sqrt2;
            }
            break;
        case kPhutelaPitzer83:
            c0[Ca] = (0.082585 - 0.0003831 * T + 3.801e-07 * T * T) / two_sqrt2;
            break;
        case kSpencer90: {
            double f[6];
            Spencer_Terms(T, f);
            c0[Na] = Sum(kSpencerCphi[Na], f, 6) / 2.0;
            c0[K] = Sum(kSpencerCphi[K], f, 6) / 2.0;
            c0[Ca] = Sum(kSpencerCphi[Ca], f, 6) / two_sqrt2;
            c0[Mg] = Sum(kSpencerCphi[Mg], f, 6) / two_sqrt2;
            break;
        }
        default:
            break;
    }

    const double x = alpha * std::sqrt(IS);
    const double ex = std::exp(-x);
    const double x2 = x * x, x3 = x2 * x, x4 = x3 * x;
    const double h = 4.0 * (6.0 - (6.0 + 6.0 * x + 3.0 * x2 + x3) * ex) / x4;
    const double hprime =
        -8.0 * (6.0 - (6.0 + 6.0 * x + 3.0 * x2 + x3 + x4 / 4.0) * ex) / x4;
    for (int c = 0; c < 4; ++c) {
        CMX[gex][c][0] = c0[c] + c1[c] * h;
        CMX[vol][c][0] = c0_dP[c] + c1_dP[c] * h;
        CMX[der][c][0] = c1[c] * hprime / IS;
        CMX[phi][c][0] = 2.0 * (c0[c] + c1[c] * ex);
        CMX[gam][c][0] = 3.0 * CMX[phi][c][0] * 0.5;
    }
}

// ===========================================================================
// Unsymmetrical mixing terms (Pitzer 1975), J(x) by the Chebyshev series of
// Harvie (1981).

double J_function(double x, double* dJ) {
    int col;
    double z, dz;
    if (x <= 1.0) {
        col = 0;
        z = 4.0 * std::pow(x, 0.2) - 2.0;
        dz = 0.8 * std::pow(x, -0.8);
    } else {
        col = 1;
        z = 4.444444444444445 * std::pow(x, -0.1) - 2.4444444444444446;
        dz = -(4.0 / 9.0) * std::pow(x, -1.1);
    }
    double b[23] = {0}, d[23] = {0};
    for (int n = 20; n >= 0; --n) {
        b[n] = z * b[n + 1] - b[n + 2] + kJcheb[n][col];
        d[n] = z * d[n + 1] + b[n + 1] - d[n + 2];
    }
    *dJ = 0.25 + (d[0] - d[2]) * dz * 0.5;
    return 0.25 * x - 1.0 + (b[0] - b[2]) * 0.5;
}

void Mixing_Terms(int ref, double TK, double IS, double Af) {
    const double T = TK;
    double Theta0[4][4] = {}, ThetaE[4][4] = {}, dThetaE[4][4] = {};
    double x[4][4] = {}, Jx[4][4] = {}, Jdx[4][4] = {};
    const int kinds[3] = {gex, phi, der};
    for (int k : kinds)
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) cPhi[k][i][j] = 0.0;

    for (int p = 0; p < kPairs; ++p)
        Theta0[kPair[p][0]][kPair[p][1]] = kThetaCombined[p];
    if (ref == kMoller88) {
        Theta0[Na][Ca] = 0.05;
    } else if (ref == kSpencer90) {
        Theta0[Na][K] = -18.2266741 - 0.0036903847 * T + 612.415011 / T +
                        3.02994981 * std::log(T);
        Theta0[Na][Ca] = 0.05;
        Theta0[Na][Mg] = 0.07;
        Theta0[K][Ca] = 2.36571 - 0.00454 * T - 284.94 / T;
        Theta0[K][Mg] = 0.1167;
        Theta0[Ca][Mg] = 5.31274136 - 0.0063424248 * T - 983.113847 / T;
    }
    // Harvie et al. (1984) carry the combination-set values.

    double z[4];
    for (int c = 0; c < 4; ++c) z[c] = Charge_Cation(c);
    const double sI = std::sqrt(IS);
    for (int c1 = 0; c1 < 4; ++c1) {
        for (int c2 = 0; c2 < 4; ++c2) {
            x[c1][c2] = z[c1] * 6.0 * z[c2] * Af * sI;
            if (x[c1][c2] > 0.0) {
                Jx[c1][c2] = J_function(x[c1][c2], &Jdx[c1][c2]);
            } else {
                Jx[c1][c2] = 0.0;
                Jdx[c1][c2] = 0.0;
            }
        }
    }
    for (int p = 0; p < kPairs; ++p) {
        const int c1 = kPair[p][0], c2 = kPair[p][1];
        ThetaE[c1][c2] = (z[c1] * z[c2] / (4.0 * IS)) *
                         (Jx[c1][c2] - (Jx[c1][c1] + Jx[c2][c2]) * 0.5);
        dThetaE[c1][c2] =
            (z[c1] * z[c2] / (8.0 * IS * IS)) *
                (x[c1][c2] * Jdx[c1][c2] -
                 (x[c2][c2] * Jdx[c2][c2] + x[c1][c1] * Jdx[c1][c1]) * 0.5) -
            ThetaE[c1][c2] / IS;
        cPhi[gex][c1][c2] = Theta0[c1][c2] + ThetaE[c1][c2];
        cPhi[phi][c1][c2] = Theta0[c1][c2] + ThetaE[c1][c2] + IS * dThetaE[c1][c2];
        cPhi[der][c1][c2] = dThetaE[c1][c2];
    }
}

void Psi_Parameters(int ref, double TK) {
    const double T = TK;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) cPsi[i][j][0] = 0.0;
    for (int p = 0; p < kPairs; ++p)
        cPsi[kPair[p][0]][kPair[p][1]][0] = kPsiCombined[p];
    if (ref == kMoller88) {
        cPsi[Na][Ca][0] = -0.003;
    } else if (ref == kSpencer90) {
        cPsi[Na][K][0] = 6.48108127 + 0.00146803468 * T - 204.354019 / T -
                         1.09448043 * std::log(T);
        cPsi[Na][Ca][0] = -7.6398 - 0.01299 * T + 1.106e-05 * T * T +
                          1.8475 * std::log(T);
        cPsi[Na][Mg][0] = -0.0310987 + 5.446478e-05 * T + 1.9940421 / T;
        cPsi[K][Ca][0] = -0.0593 + 0.00025428 * T - 13.439 / T;
        cPsi[K][Mg][0] = 0.05036223 - 8.75082e-06 * T - 28.9909 / T;
        cPsi[Ca][Mg][0] = 41.579022 + 0.0130377312 * T - 981.658526 / T -
                          7.4061986 * std::log(T);
    }
}

// ===========================================================================
// Standard volumes of the sources

namespace elecsol_detail {

// Standard volumes of CaCl2 and MgCl2 in cm3/mol, 227 < T < 647 K.
void Holmes97_Standard_Volumes(double TK, double PMPa, double* VCaCl2,
                               double* VMgCl2) {
    const double T = TK;
    const double p = PMPa / 0.1;
    const double f[6] = {1.0,     1.0 / T,           T,
                         T * T,   1.0 / (T - 227.0), 1.0 / (647.0 - T)};
    *VCaCl2 = 10.0 * (Sum(kHolmesVolCaCl2[0], f, 6) +
                      Sum(kHolmesVolCaCl2[1], f, 6) * p +
                      Sum(kHolmesVolCaCl2[2], f, 6) * p * p);
    *VMgCl2 = 10.0 * (Sum(kHolmesVolMgCl2[0], f, 6) +
                      Sum(kHolmesVolMgCl2[1], f, 6) * p +
                      Sum(kHolmesVolMgCl2[2], f, 6) * p * p);
}

// Volume in cm3 of Archer's reference solution, 6 mol NaCl in 1 kg of water.
double Archer92_Reference_Volume(double TK, double PMPa) {
    const double T = TK, P = PMPa;
    const double sP = std::sqrt(10.0 + P) * (10.0 + P);
    const double f[8] = {1.0,
                         T / 30000.0,
                         sP * T / 300.0,
                         T * T * T / 27000000.0,
                         P / 100.0,
                         P * T / 30000.0,
                         P * T * T / 9000000.0,
                         P * P * T / 3000000.0};
    return 6000.0 * Sum(kArcherVref, f, 8);
}

}  // namespace elecsol_detail
