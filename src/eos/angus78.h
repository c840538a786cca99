// Pure methane after Angus, Armstrong & de Reuck (1978), 32-term equation.
#pragma once

// Pressure (MPa) of CH4 at TK (K) and Vcm (cm3/mol); 0 unless both are
// positive. Stores Tcrit 190.555 K into the CH4 record.
double Pressure_Angus78(double TK, double Vcm);
