// Moller (1988): NaCl (227 < T < 680 K) and CaCl2 (263 < T < 680 K) beta0,
// beta1 and C-phi, the Na-Ca theta and psi, and the fitted A_phi.
#pragma once

namespace elecsol_detail {

// Terms: 1, T, 1/T, ln T, T^2, 1/(680 - T), 1/(T - Tl) with Tl = 227 K for
// NaCl and 263 K for CaCl2.
constexpr double kMollerNaClBeta0[7] = {14.3783204,      0.00560767406,
                                        -422.185236,     -2.51226677,
                                        -2.61718135e-06, 4.43854508,
                                        -1.70502337};
constexpr double kMollerNaClBeta1[7] = {-0.483060685, 0.00140677479,
                                        119.311989,   0.0,
                                        0.0,          0.0,
                                        -4.23433299};
constexpr double kMollerNaClCphi[7] = {-0.100588714,   -1.80529413e-05,
                                       8.61185543,     0.0124880954,
                                       3.41172108e-08, 0.0683040995,
                                       0.293922611};
constexpr double kMollerCaCl2Beta0[7] = {-94.1895832,    -0.0404750026,
                                         2345.50368,     17.09123,
                                         1.51488122e-05, -1.39082,
                                         -0.922885841};
constexpr double kMollerCaCl2Cphi[7] = {-30.3578731,    -0.0136264728,
                                        764.582238,     5.50458061,
                                        5.69405869e-06, -0.536231106,
                                        -0.327377782};

// CaCl2 beta1, 263 < T < 680 K: q0 + q1 T + q2 T^2.
constexpr double kMollerCaCl2Beta1[3] = {3.4787, -0.015417, 3.1791e-05};

constexpr double kMollerThetaNaCa = 0.05;
constexpr double kMollerPsiNaCa = -0.003;

// A_phi in (kg/mol)^1/2, 263 < T < 680 K, independent of pressure. Terms: 1,
// T, 1/T, ln T, 1/(T - 263), T^2, 1/(680 - T).
constexpr double kMollerAphi[7] = {0.336901532,   -0.00063210043,
                                   9.14252359,    -0.0135143986,
                                   0.00226089488, 1.92118597e-06,
                                   45.2586464};

}  // namespace elecsol_detail
