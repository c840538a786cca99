// The isochore: pressure and host-corrected molar volume at steps + 1 evenly
// spaced temperatures from Tlow to Tup, both included.
//
// At each temperature the fluid volume is a fixed point: the model gives the
// pressure at the current volume, and the cavity follows its host, so the
// volume is the bulk volume times the ratio of the mineral's volume at the
// current state to its volume at the reference point (T0, P0). A model
// result that is not positive and finite (or a corrected volume that is not
// finite) is not reported: the point is written at 298.15 K and 0.1 MPa with
// the volume its failing pass started from, and counted in a console line
// after the last row.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

#include "dorvac/dorvac.h"
#include "eos/redlich.h"
#include "globals/console.h"
#include "globals/resultfile.h"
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

// Returns false when the point has no pressure: the model gave none that is
// positive and finite, or the host correction gave a volume that is not
// finite. Such a point is written at 298.15 K and 0.1 MPa with the volume
// its failing pass started from.
//
// Each pass maps its volume Vf0 to the corrected volume V; the point is done
// when V differs from Vf0 by less than Tolerance, relative. The next pass
// starts from the secant step on the misfit V - Vf0 of the last two passes
// (the plain step V for the first pass, or where the secant step is not a
// positive finite volume or would go more than a hundred plain steps): the
// plain steps converge only linearly, slowly where the pressure is steep in
// the volume and the host compressible.
bool One_Point(int i) {
    // The pressure of the last point, where it had one.
    static double start = 0.0;
    if (i == 0) start = 0.0;
    TK = ((Tup - Tlow) * i) / steps + Tlow;
    Vf = Vcm;
    double Va = 0.0, ra = 0.0;  // the previous pass's volume and misfit
    for (int j = 0; j < Max_Passes; ++j) {
        const double Vf0 = Vf;
        first = Pressure_Redlich(ygas, TK, Vf);
        // Codes 54 and 60 take first only as the start of their searches:
        // the last pass's pressure, or the last point's, is a far closer one.
        if (EoS == 54 || EoS == 60) {
            if (j > 0)
                first = PMPa;
            else if (start > 0)
                first = start;
        }
        Stage_Pressure();
        const bool pressure = PMPa > 0.0 && std::isfinite(PMPa);
        const double V = pressure ? Host_Ratio() * Vcm : Vf0;
        if (!pressure || !std::isfinite(V)) {
            // Zero, negative, infinite or not a number; Vf stays Vf0.
            PMPa = 0.1;
            TK = 298.15;
            start = 0.0;
            return false;
        }
        Vf = V;
        if (Vf0 == 0.0) break;
        const double rel = (Vf - Vf0) / Vf0;
        if (std::fabs(rel) < Tolerance) break;
        const double r = V - Vf0;
        if (j > 0 && j + 1 < Max_Passes && r != ra) {
            const double secant = Vf0 - r * (Vf0 - Va) / (r - ra);
            // Taken where it extrapolates the plain step at most a
            // hundredfold: a pass without pressure keeps a volume of the
            // size of the corrected ones.
            if (secant > 0 && std::isfinite(secant) &&
                std::fabs(secant - Vf0) <= 100 * std::fabs(r))
                Vf = secant;
        }
        Va = Vf0;
        ra = r;
    }
    start = PMPa;
    return true;
}

// Rows without pressure read like data inside the isochore; say how many
// there are and where, once, after the last row. `gaps` is true when rows
// with a pressure lie between the lowest and the highest of them (Kell far
// outside its range), so that the range alone would claim too much.
void Report_Rows_Without_Pressure(int count, double lowest, double highest, bool gaps) {
    if (count == 0) return;
    std::cout << "\n\n\t" << count << " of the " << steps + 1
              << (count == 1 ? " rows has" : " rows have")
              << " no pressure (the model gives none ";
    if (lowest == highest)
        std::cout << "at " << lowest << " K";
    else if (gaps)
        std::cout << "at " << count << " of the temperatures from " << lowest << " to "
                  << highest << " K";
    else
        std::cout << "from " << lowest << " to " << highest << " K";
    std::cout << (count == 1 ? "); it is written" : "); they are written")
              << " as 298.15 K and 0.1 MPa";
}

}  // namespace

void Stage_Isochore() {
    std::cout << '\n' << Separator << "\n\nResults of the calculations"
              << "\n\nT(K)\t\tP(MPa)\t\tV(cc/mol)";
    int without = 0;  // rows without pressure, their temperatures (K) and points
    double lowest = 0.0, highest = 0.0;
    int first_i = 0, last_i = 0;
    // The range dialogue never leaves fewer than one step; with none the
    // temperature formula would divide by zero, so no point is computed.
    if (steps >= 1) {
        for (int i = 0; i <= steps; ++i) {
            if (!One_Point(i)) {
                const double T = ((Tup - Tlow) * i) / steps + Tlow;
                if (without == 0) {
                    lowest = T;
                    first_i = i;
                }
                highest = T;
                last_i = i;
                ++without;
            }
            if (stream != nullptr)
                std::fprintf(stream, "\n%f\t%f\t%f\t%f\t%f", TK, TK - 273.15, PMPa,
                             10.0 * PMPa, Vf);
            std::cout.precision(6);
            std::cout << '\n' << TK << "\t\t" << PMPa << "\t\t" << Vf;
        }
    }
    Report_Rows_Without_Pressure(without, lowest, highest, without != last_i - first_i + 1);
    bool written = false;
    std::string why;
    if (stream != nullptr) {
        written = Result_Commit(stream, &why);
        stream = nullptr;
        Console_Result_File(nullptr);
        if (!written) exit_status = kWriteErrorStatus;
    }
    std::cout << '\n' << Separator << "\nEnd of program";
    if (written) std::cout << "\n\nYour results are now available in file : " << filename;
    std::cout << std::flush;
    if (exit_status == kWriteErrorStatus)
        std::cerr << "The results could not be written to the file " << filename << ": " << why
                  << "\n";
}

}  // namespace dorvac
