// Conversions between density and molar volume of a fluid of known
// composition, and the copy of one phase's gas fractions into zozu::moles.
#pragma once

// Density (g/cm3) of a fluid of molar volume Vcm (cm3/mol): the mean molar
// mass over Vcm. ygas: the ten gas fractions in the component order; yion:
// six ion fractions Na+, K+, Ca++, Mg++, Fe++, Cl- (the atomic weights serve
// as the ion molar masses), `empty` when there are none. Nothing is
// normalised. 0 when Vcm is not positive.
double Converted_Density(double Vcm, double* ygas, double* yion);

// Molar volume (cm3/mol) of a fluid of density Dg (g/cm3), with the same
// mean molar mass. 0 when Dg is not positive.
double Converted_MolarVolume(double Dg, double* ygas, double* yion);

// Copies Molefraction[phase] of the ten gases H2O .. CO into zozu::moles.
void Molefractions(int phase);
