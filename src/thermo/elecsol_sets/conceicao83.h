// Conceicao et al. (1983): MgCl2 beta0, beta1 and C-phi, each
// q0 + q1 T + q2 T^2 (T in K).
#pragma once

namespace elecsol_detail {

constexpr double kConceicaoMgCl2Beta0[3] = {0.576066, -0.000931654,
                                            5.93915e-07};
constexpr double kConceicaoMgCl2Beta1[3] = {2.60135, -0.0109438, 2.60169e-05};
constexpr double kConceicaoMgCl2Cphi[3] = {0.0657867, -0.000289125,
                                           3.01823e-07};

}  // namespace elecsol_detail
