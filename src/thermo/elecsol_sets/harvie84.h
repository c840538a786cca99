// Harvie, Moller & Weare (1984), 25 C: beta0, beta1 and C-phi, rows NaCl,
// KCl, CaCl2, MgCl2; theta and psi are those of the combination set.
#pragma once

namespace elecsol_detail {

constexpr double kHarvieBeta0[4] = {0.0765, 0.04835, 0.3159, 0.35235};
constexpr double kHarvieBeta1[4] = {0.2664, 0.2122, 1.614, 1.6815};
constexpr double kHarvieCphi[4] = {0.00127, -0.00084, -0.00034, 0.00519};
// C = C-phi/2 of NaCl and KCl, as the values are given.
constexpr double kHarvieC[2] = {0.000635, -0.00042};

}  // namespace elecsol_detail
