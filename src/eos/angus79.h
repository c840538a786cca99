// Pure nitrogen after Angus, de Reuck & Armstrong (1979), 32-term equation.
#pragma once

// Pressure (MPa) of N2 at TK (K) and Vcm (cm3/mol); 0 unless both are
// positive. Stores Tcrit 126.2 K into the N2 record.
double Pressure_Angus79(double TK, double Vcm);
