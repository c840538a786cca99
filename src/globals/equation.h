// Closed-form polynomial solvers and the safeguarded secant root finder.
#pragma once

// Residual of a root search: model value at x minus its target. The two
// arrays and two values are handed through unchanged by RootSectant.
typedef double (*Residual)(double x, double* array1, double* array2, double c1,
                           double c2);

// a x^2 + b x + c = 0; writes all four outputs.
void Quadratic_eq(double a, double b, double c, double* re1, double* re2,
                  double* im1, double* im2);

// x^3 + p x^2 + q x + r = 0; writes all six outputs. With a single real root
// it is re1 (im1 = 0); with three, re3 is the largest and re2 the smallest.
void Cubic_eq(double p, double q, double r, double* re1, double* re2,
              double* re3, double* im1, double* im2, double* im3);

// what 0: smallest real root, 2: largest; 0.0 when none is real.
double RealChoice3(int what, double re0, double re1, double re2, double im0,
                   double im1, double im2);

// Secant search from x1, x2; returns the root or 0.0 on failure. A limit above
// 1000 halves every secant step, above 2000 quarters it.
double RootSectant(Residual func, double x1, double x2, double* array1,
                   double* array2, double c1, double c2, double accuracy,
                   int maxit);
