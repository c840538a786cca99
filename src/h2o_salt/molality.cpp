/*
 * Converts one salt's mass% to molality, guarding the division at 100.
 */
#include "h2o_salt/molality.h"

double Molality_From_Weight(double W, double mole_weight) {
    if (W > 0 && W < 100) return 1000.0 * W / ((100.0 - W) * mole_weight);
    return 0.0;
}
