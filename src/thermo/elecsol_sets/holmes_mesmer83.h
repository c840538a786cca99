// Holmes & Mesmer (1983), KCl: beta0 and C-phi as
// q0 + q1 (1/T - 1/Tr) + q2 ln(T/Tr) + q3 (T - Tr) + q4 (T^2 - Tr^2),
// and beta1 as q0 + q1 (1/T - 1/Tr) + q2 ln(T/Tr) + q3 ln(T - T0),
// Tr = 298.15 K.
#pragma once

namespace elecsol_detail {

constexpr double kHolmesMesmerTr = 298.15;
constexpr double kHolmesMesmerKClBeta0[5] = {0.04808, -758.48, -4.7062,
                                             0.010072, -3.7599e-06};
constexpr double kHolmesMesmerKClCphi[5] = {-0.000788, 91.27, 0.58643,
                                            -0.001298, 4.9567e-07};
constexpr double kHolmesMesmerKClBeta1[4] = {0.0476, 303.9, 1.066, 0.047};
// ln(T - 260): the published form; it needs T > 260 K.
constexpr double kHolmesMesmerKClBeta1T0 = 260.0;

}  // namespace elecsol_detail
