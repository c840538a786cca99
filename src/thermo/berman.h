// Molar volumes of host minerals other than quartz after Berman (1988).
#pragma once

// Molar volume (cm3/mol) of the mineral with code `mineral` at TK (K) and
// PMPa (MPa); 0 for a state that is not positive or a code without a row.
double Volume_Berman(int mineral, double TK, double PMPa);
