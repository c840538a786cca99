// Pure carbon dioxide after Angus, Armstrong & de Reuck (1976): the analytical
// equation joined to the scaled equation of the critical region.
// Temperatures in K, molar volumes in cm3/mol, pressures in MPa.
#pragma once

// Pressure of CO2; 0 unless TK > 0 and Vcm > 1. Stores the critical
// temperature, volume and pressure into the CO2 record.
double Pressure_Angus76(double TK, double Vcm);

// Radius vector r of the parametric model of the critical region; 0 when the
// search gives up.
double Radius_Vector(double TK, double Vcm);

// Angle variable theta of the parametric model for the radius r.
double Vectorial_Angle(double r, double TK, double Vcm);
