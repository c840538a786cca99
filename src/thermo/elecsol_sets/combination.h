// Combination set of the Pitzer model, the default for every source code
// without parameters of its own: cation-chloride beta0, beta1 and C-phi of
// NaCl, KCl, CaCl2 and MgCl2 with their pressure derivatives, and the
// cation-cation theta and psi.
#pragma once

namespace elecsol_detail {

// NaCl beta0 and C-phi, 227 < T < 680 K: the sum over rows of
// f(T) (k0 + k1 P + k2 P^2 + k3 P^3), P in bar, with the rows 1, 1/T, ln T,
// T, T^2, 1/(T - 227), 1/(680 - T); the low branch up to 338.15 K, the high
// branch above.
constexpr int kNaClRows = 7;

constexpr double kNaClBeta0Low[kNaClRows][4] = {
    {24.879183, -2.1552731e-05, 5.0166855e-08, 0.0},
    {-656.81518, 0.0, 0.0, 0.0},
    {-4.4640952, 0.0, 0.0, 0.0},
    {0.011087099, -6.4479761e-08, -2.3234032e-10, 0.0},
    {-5.2194871e-06, 2.444521e-10, 2.8527066e-13, 0.0},
    {-1.5696231, 0.0022337864, -6.3933891e-07, 4.5270573e-11},
    {5.4151933, 0.0, 0.0, 0.0},
};

constexpr double kNaClBeta0High[kNaClRows][4] = {
    {24.86913, 5.3812753e-05, -5.588747e-08, 6.5893263e-12},
    {-656.81518, 0.0, 0.0, 0.0},
    {-4.4640952, 0.0, 0.0, 0.0},
    {0.011109914, -2.6573399e-07, 1.746007e-10, 1.0462619e-14},
    {-5.3070129e-06, 8.6340233e-10, -4.1785962e-13, 0.0},
    {-1.579366, 0.0022022821, -1.3105503e-07, -6.3813683e-11},
    {9.70658, -0.026860396, 1.5344744e-05, -3.2153983e-09},
};

// C-phi of NaCl, same rows, k0 + k1 P.
constexpr double kNaClCphiLow[kNaClRows][2] = {
    {0.40743803, -6.815243e-06},
    {-6.1084589, 0.0},
    {-0.075354649, 0.0},
    {0.00012609014, 6.2480692e-08},
    {1.8994373e-08, -1.0731284e-10},
    {0.32136572, -0.00025382945},
    {0.0, 0.0},
};

constexpr double kNaClCphiHigh[kNaClRows][2] = {
    {0.40217793, 2.2902837e-05},
    {-6.1084589, 0.0},
    {-0.075354649, 0.0},
    {0.00015317673, -9.0550901e-08},
    {-1.5386008e-08, 8.69266e-11},
    {0.35310414, -0.00043314252},
    {-0.091871455, 0.00051904777},
};

// NaCl beta1, 227 < T < 680 K: k0/T + k1 + k2 T + k3/(T - 227).
constexpr double kNaClBeta1[4] = {119.31966, -0.48309327, 0.0014068095,
                                  -4.2345814};

// NaCl outside 227-680 K (and at a pressure that is not positive): beta0,
// beta1 and C at 25 C, the pressure derivatives of beta0 and C per MPa.
constexpr double kNaClBeta0At25C = 0.0765;
constexpr double kNaClBeta1At25C = 0.2664;
constexpr double kNaClBeta0dPAt25C = 0.0001255;
constexpr double kNaClCAt25C = 0.000635;
constexpr double kNaClCdPAt25C = -6.88e-06;

// MgCl2 pressure derivatives per MPa at every temperature: beta0, beta1 and
// C-phi (divided by 2 sqrt 2 where it is used).
constexpr double kMgCl2Beta0dP = 0.0001843;
constexpr double kMgCl2Beta1dP = -0.000846;
constexpr double kMgCl2CphidP = -1.948e-05;

// Polynomials in T (K), constant term first.
constexpr double kKClBeta0[6] = {-3.7764, 0.044416, -0.00020783, 4.906e-07,
                                 -5.8159e-10, 2.7579e-13};
constexpr double kKClBeta1[7] = {-111.41, 1.7091, -0.010842, 3.6427e-05,
                                 -6.8301e-08, 6.7757e-11, -2.7783e-14};
constexpr double kCaCl2Beta0[3] = {0.038938, 0.0015359, -2.2267e-06};
constexpr double kCaCl2Beta1[3] = {3.4787, -0.015417, 3.1791e-05};
constexpr double kMgCl2Beta0[4] = {0.05105, 0.0032419, -1.0192e-05,
                                   9.0791e-09};
constexpr double kMgCl2Beta1[3] = {-2.1, 0.012, -1e-06};
constexpr double kKClCphi[6] = {0.43863, -0.005148, 2.4269e-05, -5.7606e-08,
                                6.8529e-11, -3.2559e-14};
constexpr double kCaCl2Cphi[5] = {0.13597, -0.0013652, 5.5317e-06,
                                  -1.0592e-08, 7.5849e-12};
constexpr double kMgCl2Cphi[3] = {0.063245, -0.00027587, 2.8528e-07};

// Cation-cation theta and psi (with Cl-), pairs Na-K, Na-Ca, Na-Mg, K-Ca,
// K-Mg, Ca-Mg; independent of temperature and pressure.
constexpr double kThetaCombined[6] = {-0.012, 0.07, 0.07, 0.032, 0.0, 0.007};
constexpr double kPsiCombined[6] = {-0.0018, -0.007, -0.012,
                                    -0.025,  -0.022, -0.012};

}  // namespace elecsol_detail
