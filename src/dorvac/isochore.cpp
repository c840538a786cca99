// The isochore: pressure and host-corrected molar volume at steps + 1 evenly
// spaced temperatures from Tlow to Tup, both included.
//
// At each temperature the fluid volume is a fixed point: the model gives the
// pressure at the current volume, and the cavity follows its host, so the
// volume is the bulk volume times the ratio of the mineral's volume at the
// current state to its volume at the reference point (T0, P0). A model
// result that is not positive is not reported: the point is written at
// 298.15 K and 0.1 MPa with the volume its failing pass started from.
#include <cmath>
#include <cstdio>
#include <iostream>

#include "dorvac/dorvac.h"
#include "eos/redlich.h"
#include "globals/console.h"
#include "thermo/berman.h"
#include "thermo/hosieni.h"

namespace dorvac {

namespace {

const int Max_Passes = 100;
const double Tolerance = 1e-9;  // on the relative change of the volume

// Host-mineral volume ratio at the current state (1 without a host).
double Host_Ratio() {
    if (min == 0) return 1.0;
    if (min == 53) return Volume_Hosieni(TK, PMPa) / Volume_Hosieni(T0, P0);
    return Volume_Berman(min, TK, PMPa) / Volume_Berman(min, T0, P0);
}

void One_Point(int i) {
    TK = ((Tup - Tlow) * i) / steps + Tlow;
    Vf = Vcm;
    for (int j = 0; j < Max_Passes; ++j) {
        const double Vf0 = Vf;
        first = Pressure_Redlich(ygas, TK, Vf);
        Stage_Pressure();
        if (PMPa > 0.0) {
            Vf = Host_Ratio() * Vcm;
            if (Vf0 == 0.0) break;
            const double rel = (Vf - Vf0) / Vf0;
            if (std::fabs(rel) < Tolerance) break;
        } else {
            // Zero, negative or not a number.
            PMPa = 0.1;
            TK = 298.15;
            break;
        }
    }
}

}  // namespace

void Stage_Isochore() {
    std::cout << '\n' << Separator << "\n\nResults of the calculations"
              << "\n\nT(K)\t\tP(MPa)\t\tV(cc/mol)";
    // The range dialogue never leaves fewer than one step; with none the
    // temperature formula would divide by zero, so no point is computed.
    if (steps >= 1) {
        for (int i = 0; i <= steps; ++i) {
            One_Point(i);
            if (stream != nullptr)
                std::fprintf(stream, "\n%f\t%f\t%f\t%f\t%f", TK, TK - 273.15, PMPa,
                             10.0 * PMPa, Vf);
            std::cout.precision(6);
            std::cout << '\n' << TK << "\t\t" << PMPa << "\t\t" << Vf;
        }
    }
    if (stream != nullptr) {
        std::fclose(stream);
        stream = nullptr;
        Console_Result_File(nullptr);
    }
    std::cout << '\n' << Separator << "\nEnd of program"
              << "\n\nYour results are now available in file : " << filename
              << std::flush;
}

}  // namespace dorvac
