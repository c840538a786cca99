// Powers of one variable to a list of exponents.
#include "eos/powers.h"

#include <cmath>

void Take_Powers(double x, const double* exponent, int count, double* out) {
    for (int j = 0; j < count; ++j) out[j] = std::pow(x, exponent[j]);
}
