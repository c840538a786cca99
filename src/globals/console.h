// The one input layer of every dialogue. Answers are whitespace-separated
// tokens on standard input. A token that cannot be read as the value asked
// for is consumed, a one-line error is printed, and the reader returns false
// so that the caller asks again. At end of input the program says so on
// standard error, closes the open result file, and exits with status 1.
#pragma once

#include <cstdio>
#include <istream>
#include <string>

// Number token: a decimal number (sign, digits, point, exponent) read with
// the decimal point whatever the locale; hexadecimal forms, nan and inf are
// refused, and so is a number that overflows or underflows a double (other
// than zero, below the smallest normal double, 2.2e-308).
bool Read_Number(double* x);
// Integer token within the range of int.
bool Read_Integer(int* n);
// First non-blank character of a y/n answer, with Y and N read as y and n
// (a person who types N means no); any other character comes back as it
// is, and the rest of its token stays in the input.
char Read_Answer();
// One token of at most maxlen characters (a longer one is refused).
bool Read_Token(std::string* token, std::size_t maxlen);

// Bounds of the answers a person can mean: no model of either program has
// data beyond them (1e308 typed as a temperature printed inf).
constexpr double Highest_Temperature = 10000.0;  // K
constexpr double Highest_Pressure = 10000.0;     // MPa
// No fluid of an inclusion is denser (brines reach about 1.5 g/cm3); a
// typed density above it is a typing error, and a computed one no result.
constexpr double Highest_Density = 3.0;  // g/cm3

// Loops of prompt and read until the token is valid.
double Ask_Number(const char* prompt);
int Ask_Integer(const char* prompt);

// The result file to close when the input ends early (nullptr: none).
void Console_Result_File(std::FILE* file);
// Input stream of the dialogues (standard input unless a test sets another).
void Console_Input(std::istream* in);
