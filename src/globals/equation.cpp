// Closed-form quadratic and cubic solvers, the choice of a real cubic root,
// and the safeguarded secant root finder shared by the models.
#include "globals/equation.h"

#include <cmath>

namespace {

// Stored constants: 1/3 and 1/27 enter only as multipliers, never as
// divisions, so the roots reproduce to the last bit.
const double third = 0.3333333333333333;
const double minus_third = -0.3333333333333333;
const double twentyseventh = 0.037037037037037035;
const double half_pi = 1.5707963267948966;
const double two_pi = 6.283185307179586;
const double four_pi = 12.566370614359172;
const double pi = 3.141592653589793;

}  // namespace

void Quadratic_eq(double a, double b, double c, double* re1, double* re2,
                  double* im1, double* im2) {
    if (a == 0) {
        *re1 = (b != 0) ? -c / b : 0.0;
        *re2 = 0.0;
        *im1 = 0.0;
        *im2 = 0.0;
        return;
    }
    const double k = b * b - 4 * a * c;
    if (k < 0) {
        *re1 = -b / (2 * a);
        *re2 = -b / (2 * a);
        *im1 = -std::sqrt(-k) / (2 * a);
        *im2 = std::sqrt(-k) / (2 * a);
    } else {
        *re1 = (-b - std::sqrt(k)) / (2 * a);
        *re2 = (-b + std::sqrt(k)) / (2 * a);
        *im1 = 0.0;
        *im2 = 0.0;
    }
}

void Cubic_eq(double p, double q, double r, double* re1, double* re2,
              double* re3, double* im1, double* im2, double* im3) {
    // x = y - p/3 reduces the cubic to y^3 + a y + b = 0.
    const double a = (3 * q - p * p) * third;
    const double b = (2 * p * p * p - 9 * p * q + 27 * r) * twentyseventh;
    const double sqrt3 = std::sqrt(3.0);
    double real1, real2, real3, imag1, imag2, imag3;

    if (a * b == 0) {
        // Degenerate reduced cubic: solve it exactly, in the same output
        // convention (one real root in re1; three real: re3 largest, re2
        // smallest).
        if (a == 0 && b == 0) {
            real1 = real2 = real3 = 0.0;
            imag1 = imag2 = imag3 = 0.0;
        } else if (a == 0) {  // y^3 = -b
            const double y = std::cbrt(-b);
            real1 = y;
            imag1 = 0.0;
            real2 = real3 = -0.5 * y;
            imag2 = -0.5 * sqrt3 * std::fabs(y);
            imag3 = 0.5 * sqrt3 * std::fabs(y);
        } else if (a < 0) {  // y (y^2 + a) = 0, three real roots
            const double w = std::sqrt(-a);
            real1 = 0.0;
            real2 = -w;
            real3 = w;
            imag1 = imag2 = imag3 = 0.0;
        } else {  // y (y^2 + a) = 0, a > 0: 0 and a pair on the imaginary axis
            const double w = std::sqrt(a);
            real1 = real2 = real3 = 0.0;
            imag1 = 0.0;
            imag2 = -w;
            imag3 = w;
        }
    } else if (a > 0) {
        const double m = 2 * std::sqrt(a * third);
        const double x = 3 * b / (a * m);
        // Cancellation for x far below -1 costs digits; kept for the whole range.
        double s = x + std::sqrt(x * x + 1);
        // From x near -1e8 on the cancellation is total (s = 0), which would
        // give an infinite root: then the same s without the subtraction.
        if (!(s > 0)) s = 1 / (std::sqrt(x * x + 1) - x);
        const double u = std::pow(s, third);
        const double v = std::pow(s, minus_third);
        const double y_im = 0.25 * sqrt3 * (u + v);
        const double y_re = -0.25 * (u - v);
        real1 = 2 * y_re * m;
        real2 = -y_re * m;
        real3 = -y_re * m;
        imag1 = 0.0;
        imag2 = -y_im * m;
        imag3 = y_im * m;
    } else {
        const double m = 2 * std::sqrt(-a * third);
        const double x = 3 * b / (2 * a * std::sqrt(-a * third));
        if (x > 1 || x < -1) {
            const double s = (x < -1) ? -x + std::sqrt(x * x - 1) : x + std::sqrt(x * x - 1);
            const double u = std::pow(s, third);
            const double v = std::pow(s, minus_third);
            if (x < -1) {
                real3 = 0.25 * (u + v) * m;
                imag3 = -0.25 * sqrt3 * (u - v) * m;
            } else {
                real3 = -0.25 * (u + v) * m;
                imag3 = 0.25 * sqrt3 * (u - v) * m;
            }
            real2 = real3;
            imag2 = -imag3;
            real1 = -2 * real3;
            imag1 = 0.0;
        } else {
            double theta;
            if (x == 1) {
                theta = 0.0;
            } else if (x == -1) {
                theta = pi;
            } else {
                theta = half_pi - std::atan(x / std::sqrt(1 - x * x));  // arccos x
            }
            real3 = m * std::cos(theta * third);
            real2 = m * std::cos((two_pi + theta) * third);
            real1 = m * std::cos((four_pi + theta) * third);
            imag1 = imag2 = imag3 = 0.0;
        }
    }

    *re1 = real1 - p * third;
    *re2 = real2 - p * third;
    *re3 = real3 - p * third;
    *im1 = imag1;
    *im2 = imag2;
    *im3 = imag3;
}

double RealChoice3(int what, double re0, double re1, double re2, double im0,
                   double im1, double im2) {
    const double re[3] = {re0, re1, re2};
    const double im[3] = {im0, im1, im2};
    bool (*better)(double, double);
    if (what == 0) {
        better = [](double x, double y) { return x < y; };
    } else if (what == 2) {
        better = [](double x, double y) { return x > y; };
    } else {
        return 0.0;  // no other selector is defined
    }
    int i, j, k;
    if (better(re[0], re[1]) && im[0] == 0) {
        i = 0;
    } else {
        i = 1;
        if (im[1] != 0) i = 0;
    }
    if (better(re[1], re[2]) && im[1] == 0) {
        j = 1;
    } else {
        j = 2;
        if (im[2] != 0) j = 1;
    }
    if (better(re[i], re[j]) && im[i] == 0) {
        k = i;
    } else {
        k = j;
        if (im[j] != 0) k = i;
    }
    return (im[k] == 0) ? re[k] : 0.0;
}

double RootSectant(Residual func, double x1, double x2, double* array1,
                   double* array2, double c1, double c2, double accuracy,
                   int maxit) {
    const Secant_Result r = Secant_Root(
        [&](double x) { return func(x, array1, array2, c1, c2); }, x1, x2, accuracy, maxit,
        false);
    return r.end == Secant_Outcome::Root ? r.x : 0.0;
}
