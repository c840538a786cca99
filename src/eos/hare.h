// Liquid (also supercooled) water at low pressure: density polynomial in
// degrees Celsius.
#pragma once

// Molar volume in cm3/mol at TK (K); 0 where the polynomial density is not
// positive (below about 195.4 K and above about 337.0 K). No other range check.
double Volume_Hare(double TK);
