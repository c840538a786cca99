// Console input of the dialogues: whitespace-separated tokens. A token that
// is not the value asked for is consumed and reported, and the caller asks
// again; the end of the input ends the program, since no answer can follow.
#include "globals/console.h"

#include "globals/resultfile.h"

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <utility>

namespace {

std::istream* input = &std::cin;
std::FILE* result_file = nullptr;

[[noreturn]] void Input_Ended() {
    std::cout << std::flush;
    std::cerr << "The input ended before the dialogue was complete.\n";
    // An unfinished result is no result: it is removed, and a file that held
    // the name before stays as it was.
    Result_Discard(result_file);
    result_file = nullptr;
    std::exit(1);
}

// A decimal number as typed by hand: a sign, digits with at most one point
// (at least one digit), an exponent; no hexadecimal form, inf or nan.
bool Is_Decimal(const std::string& t) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i - from;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t mantissa = digits();
    if (i < t.size() && t[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == t.size();
}

std::string Next_Token() {
    std::string token;
    if (!(*input >> token)) Input_Ended();
    return token;
}

}  // namespace

void Console_Input(std::istream* in) { input = (in != nullptr) ? in : &std::cin; }

void Console_Result_File(std::FILE* file) { result_file = file; }

bool Read_Number(double* x) {
    const std::string token = Next_Token();
    double value = 0.0;
    bool ok = Is_Decimal(token);
    if (ok) {
        // from_chars reads the C locale's form whatever the locale of the
        // process, and says when the value is out of the double's range.
        const char* first = token.c_str();
        const char* last = first + token.size();
        if (*first == '+') ++first;
        const std::from_chars_result r = std::from_chars(first, last, value);
        // A result below the smallest normal double (other than zero) has
        // lost digits in the underflow, as 1e-400 lost all of them.
        ok = r.ec == std::errc() && r.ptr == last && std::isfinite(value) &&
             (value == 0.0 || std::fabs(value) >= DBL_MIN);
    }
    if (!ok) {
        std::cout << "\n\tERROR: \"" << token << "\" is not a number\n";
        return false;
    }
    *x = value;
    return true;
}

bool Read_Integer(int* n) {
    const std::string token = Next_Token();
    const char* begin = token.c_str();
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    if (end == begin || *end != '\0' || errno == ERANGE || value < INT_MIN ||
        value > INT_MAX) {
        std::cout << "\n\tERROR: \"" << token << "\" is not an integer\n";
        return false;
    }
    *n = static_cast<int>(value);
    return true;
}

char Read_Answer() {
    *input >> std::ws;
    const int c = input->get();
    if (c == std::char_traits<char>::eof()) Input_Ended();
    if (c == 'Y') return 'y';
    if (c == 'N') return 'n';
    return static_cast<char>(c);
}

bool Read_Token(std::string* token, std::size_t maxlen) {
    const std::string t = Next_Token();
    if (t.size() > maxlen) {
        std::cout << "\n\tERROR: at most " << maxlen << " characters\n";
        return false;
    }
    *token = t;
    return true;
}

double Ask_Number(const char* prompt) {
    double x = 0.0;
    do {
        std::cout << prompt << std::flush;
    } while (!Read_Number(&x));
    return x;
}

int Ask_Integer(const char* prompt) {
    int n = 0;
    do {
        std::cout << prompt << std::flush;
    } while (!Read_Integer(&n));
    return n;
}

Number_End At_Least(double value, std::string refusal, double shift) {
    return {true, value, true, std::move(refusal), shift};
}
Number_End Above(double value, std::string refusal, double shift) {
    return {true, value, false, std::move(refusal), shift};
}
Number_End At_Most(double value, std::string refusal, double shift) {
    return {true, value, true, std::move(refusal), shift};
}
Number_End Below(double value, std::string refusal, double shift) {
    return {true, value, false, std::move(refusal), shift};
}
Number_End No_End() { return {false, 0.0, true, std::string(), 0.0}; }

bool Ask_Within_Once(const char* prompt, const Number_End& low, const Number_End& high,
                     double* x) {
    const double typed = Ask_Number(prompt);
    *x = typed;
    if (low.bounded) {
        const double v = typed + low.shift;
        if (low.included ? v < low.value : !(v > low.value)) {
            std::cout << low.refusal;
            return false;
        }
    }
    if (high.bounded) {
        const double v = typed + high.shift;
        if (high.included ? v > high.value : !(v < high.value)) {
            std::cout << high.refusal;
            return false;
        }
    }
    return true;
}

double Ask_Within(const char* prompt, const Number_End& low, const Number_End& high) {
    double x = 0.0;
    while (!Ask_Within_Once(prompt, low, high, &x)) {
    }
    return x;
}

double Ask_Fraction(const char* prompt) {
    static const std::string refusal = "\n\tERROR: a fraction must lie between 0 and 1\n";
    return Ask_Within(prompt, At_Least(0.0, refusal), At_Most(1.0, refusal));
}

int Ask_Integer_Within(const char* prompt, int low, const std::string& below, int high,
                       const std::string& above) {
    for (;;) {
        const int n = Ask_Integer(prompt);
        if (n < low)
            std::cout << below;
        else if (n > high)
            std::cout << above;
        else
            return n;
    }
}

std::string Bound_Text(double value) {
    // As "%g" writes it in the C locale, whatever the locale of the process.
    char text[32];
    const std::to_chars_result r =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    return std::string(text, r.ptr);
}
