// Powers of one variable to a list of exponents.
#include "eos/powers.h"

#include <cmath>

// x^0 = 1 for every x, NaN included, and x^1 is x exactly: std::pow gives
// these too, so they need no call.
void Take_Powers(double x, const double* exponent, int count, double* out) {
    for (int j = 0; j < count; ++j) {
        const double e = exponent[j];
        out[j] = (e == 0.0) ? 1.0 : (e == 1.0) ? x : std::pow(x, e);
    }
}
