// Pure carbon monoxide after Goodwin (1985), an equation built on the
// saturation curve. Temperatures in K, pressures in MPa, volumes in cm3/mol.
#pragma once

// Vapour pressure; above the critical temperature a straight extension.
double Psat_Goodwin(double TK);
// Molar volume of the saturated liquid.
double VsatLiq_Goodwin(double TK);
// Molar volume of the saturated vapour.
double VsatVap_Goodwin(double TK);
// Saturation temperature at which the saturated liquid (Vcm up to the critical
// volume) or vapour has the molar volume Vcm; 0 when there is none between
// the triple point and the critical point.
double TsatV_Goodwin(double Vcm);
// Pressure at TK and Vcm; 0 for inputs that are not positive or a volume
// without a saturation temperature.
double Pressure_Goodwin(double TK, double Vcm);
