// Krumgalz, Pogorelsky & Pitzer (1996): pressure derivatives per MPa of
// beta0, beta1 and C, rows NaCl, KCl, CaCl2, MgCl2.
#pragma once

namespace elecsol_detail {

constexpr double kKrumgalzBeta0dP[4] = {0.00012335, 0.00012793, 0.00013107,
                                        0.00016933};
constexpr double kKrumgalzBeta1dP[4] = {4.3543e-05, 8.948e-05, -0.00024575,
                                        -0.00052068};
constexpr double kKrumgalzCdP[4] = {-6.578e-06, -7.131e-06, -1.265e-06,
                                    -5.698e-06};

}  // namespace elecsol_detail
