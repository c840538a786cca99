// Molar volume of quartz after Hosieni, Howald & Scanlon (1985), alpha- and
// beta-quartz with the alpha-beta transition.
#pragma once

// Alpha-beta transition temperature of quartz (K) at PMPa (MPa); 846 K for a
// pressure that is not positive.
double Tlambda_Hosieni(double PMPa);

// Molar volume of quartz (cm3/mol) at TK (K) and PMPa (MPa).
double Volume_Hosieni(double TK, double PMPa);
