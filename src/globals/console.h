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

// One end of the numbers a prompt takes. A number beyond it is refused with
// `refusal`, printed as it stands (its line ends with it), and asked again.
// The end applies to the typed number plus `shift` (273.15: a temperature
// typed in degrees Celsius and bounded in kelvin), the number given back is
// the one typed.
struct Number_End {
    bool bounded;
    double value;
    bool included;  // the end itself is taken
    std::string refusal;
    double shift;
};
Number_End At_Least(double value, std::string refusal, double shift = 0.0);
Number_End Above(double value, std::string refusal, double shift = 0.0);
Number_End At_Most(double value, std::string refusal, double shift = 0.0);
Number_End Below(double value, std::string refusal, double shift = 0.0);
Number_End No_End();

// Prompt and read until the number lies within both ends (the low end is
// tested first); the number as typed.
double Ask_Within(const char* prompt, const Number_End& low, const Number_End& high);
// One prompt and read, a token that is no number asked again as Ask_Number
// does; false after the refusal line of a number beyond an end, for callers
// that show more than the prompt before they ask again.
bool Ask_Within_Once(const char* prompt, const Number_End& low, const Number_End& high,
                     double* x);
// An amount-of-substance fraction, from 0 to 1: a negative one or one above
// 1 is no amount of anything, and far out of that range the sums overflow.
double Ask_Fraction(const char* prompt);
// An integer from low to high, both taken.
int Ask_Integer_Within(const char* prompt, int low, const std::string& below, int high,
                       const std::string& above);

// A bound as the refusal lines print it: "10000" for Highest_Temperature,
// "9726.85" for Highest_Temperature - 273.15 (six significant digits, as
// "%g" in the C locale).
std::string Bound_Text(double value);

// The result file to close when the input ends early (nullptr: none).
void Console_Result_File(std::FILE* file);
// Input stream of the dialogues (standard input unless a test sets another).
void Console_Input(std::istream* in);
