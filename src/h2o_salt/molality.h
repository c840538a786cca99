// Mass% and molality of one salt taken with water alone, shared by the
// ice-melting salinity models.
#pragma once

// m = 1000 W / ((100 - W) M) in mol/kg; 0 outside 0 < W < 100 mass%.
double Molality_From_Weight(double W, double mole_weight);
