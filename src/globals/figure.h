// A computed figure on the console: the stream's own format for a finite
// number (followed by its unit), "no result" for one that is not (a model
// outside its range), so that nan or inf is never shown as a result.
#pragma once

#include <cmath>
#include <ostream>

struct Figure {
    double x;
    const char* unit = "";
};

inline std::ostream& operator<<(std::ostream& out, Figure f) {
    if (std::isfinite(f.x)) return out << f.x << f.unit;
    return out << "no result";
}

// A temperature or pressure that is not above 0 is no figure of a fluid
// either: NaN, which Figure and the report show as no result.
inline double Positive(double x) {
    return x > 0.0 ? x : std::nan("");
}
