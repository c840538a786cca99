// Phutela & Pitzer (1983): CaCl2 beta0, beta1 and C-phi, each
// q0 + q1 T + q2 T^2 (T in K).
#pragma once

namespace elecsol_detail {

constexpr double kPhutelaCaCl2Beta0[3] = {0.11614, 0.0011642, -1.7764e-06};
constexpr double kPhutelaCaCl2Beta1[3] = {3.4787, -0.015417, 3.1791e-05};
constexpr double kPhutelaCaCl2Cphi[3] = {0.082585, -0.0003831, 3.801e-07};

}  // namespace elecsol_detail
