// The isochore: pressure and host-corrected molar volume at steps + 1 evenly
// spaced temperatures from Tlow to Tup, both included.
//
// At each temperature the fluid volume is a fixed point: the model gives the
// pressure at the current volume, and the cavity follows its host, so the
// volume is the bulk volume times the ratio of the mineral's volume at the
// current state to its volume at the reference point (T0, P0). A model
// result that is not positive and finite (or a corrected volume that is not
// positive and finite) is not reported: the row is left out of the table and
// the file, and named in a console line after the last row.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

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

// Why a row has no point of the isochore: the model gave no pressure that
// is positive and finite (or the corrected volume is not finite), the host
// correction no positive volume, or its passes did not settle.
enum Omission { By_Model = 1, By_Host = 2, By_Passes = 4 };

// Computes row i; returns 0 for a point of the isochore (TK, PMPa, Vf),
// else why there is none. Passes that do not meet the tolerance give a
// pressure of one volume and a volume of another. A host ratio outside a
// tenth to ten times the reference volume is no solid's: its equation is far
// outside its range (quartz at TPa pressures), the passes leap between
// volumes and cannot settle, so they end there.
//
// Each pass maps its volume Vf0 to the corrected volume V; the point is done
// when V differs from Vf0 by less than Tolerance, relative. The next pass
// starts from the secant step on the misfit V - Vf0 of the last two passes
// (the plain step V for the first pass, or where the secant step is not a
// positive finite volume or would go more than a hundred plain steps): the
// plain steps converge only linearly, slowly where the pressure is steep in
// the volume and the host compressible.
int One_Point(int i) {
    // The pressure of the last point, where it had one.
    static double start = 0.0;
    if (i == 0) start = 0.0;
    TK = ((Tup - Tlow) * i) / steps + Tlow;
    Vf = Vcm;
    double Va = 0.0, ra = 0.0;  // the previous pass's volume and misfit
    bool settled = false;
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
        const double ratio = pressure ? Host_Ratio() : 1.0;
        const double V = ratio * Vcm;
        if (!pressure || !std::isfinite(V)) {
            // Zero, negative, infinite or not a number. A code without a
            // pressure function keeps PMPa, so the next point starts from
            // the 0.1 MPa of this one.
            PMPa = 0.1;
            TK = 298.15;
            start = 0.0;
            return By_Model;
        }
        Vf = V;
        if (Vf0 == 0.0) {
            settled = true;
            break;
        }
        if (!(ratio >= 0.1 && ratio <= 10.0)) break;
        if (std::fabs((Vf - Vf0) / Vf0) < Tolerance) {
            settled = true;
            break;
        }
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
    // The models of a fixed homogenisation carry no volume (0); a host
    // volume that is not positive is no cavity at all.
    if (Vcm > 0.0 && !(Vf > 0.0)) return By_Host;
    return settled ? 0 : By_Passes;
}

// Rows without a pressure are no data points: they are left out of the table
// and the file, and one line after the table names their temperatures and
// why. A file without a row holds its header alone.
void Report_Rows_Left_Out(const std::vector<double>& T, int why, bool file) {
    if (T.empty()) return;
    std::cout.precision(6);
    std::cout << "\n\n\t" << T.size() << " of the " << steps + 1
              << (T.size() == 1 ? " rows is" : " rows are") << " left out: ";
    if (why == By_Model)
        std::cout << "the model gives no pressure";
    else if (why == By_Host)
        std::cout << "the host correction gives no positive volume";
    else if (why == (By_Model | By_Host))
        std::cout << "the model gives no pressure or the host correction no positive volume";
    else if (why == By_Passes)
        std::cout << "the host correction does not settle on a volume";
    else
        std::cout << "the model gives no pressure or the host correction no settled, positive "
                     "volume";
    if (T.size() <= 5) {
        std::cout << " at ";
        for (std::size_t k = 0; k < T.size(); ++k) {
            if (k > 0) std::cout << (k + 1 == T.size() ? " and " : ", ");
            std::cout << T[k];
        }
        std::cout << " K";
    } else {
        // Consecutive rows, or some rows with a pressure among them.
        const bool run = T.size() == static_cast<std::size_t>(
                                         std::lround((T.back() - T.front()) /
                                                     ((Tup - Tlow) / steps))) + 1;
        std::cout << (run ? " from " : " at " + std::to_string(T.size()) +
                                           " of the temperatures from ")
                  << T.front() << " to " << T.back() << " K";
    }
    if (T.size() == static_cast<std::size_t>(steps) + 1)
        std::cout << (file ? "; no row has a pressure, the file holds the header alone"
                           : "; no row has a pressure");
}

}  // namespace

void Stage_Isochore() {
    std::cout << '\n' << Separator << "\n\nResults of the calculations"
              << "\n\nT(K)\t\tP(MPa)\t\tV(cc/mol)";
    std::vector<double> left_out;  // temperatures (K) of the rows without a point
    int omitted_why = 0;
    // The range dialogue never leaves fewer than one step; with none the
    // temperature formula would divide by zero, so no point is computed.
    if (steps >= 1) {
        for (int i = 0; i <= steps; ++i) {
            if (const int why = One_Point(i)) {
                left_out.push_back(((Tup - Tlow) * i) / steps + Tlow);
                omitted_why |= why;
                continue;
            }
            if (stream != nullptr)
                std::fprintf(stream, "\n%f\t%f\t%f\t%f\t%f", TK, TK - 273.15, PMPa,
                             10.0 * PMPa, Vf);
            std::cout.precision(6);
            std::cout << '\n' << TK << "\t\t" << PMPa << "\t\t" << Vf;
        }
    }
    Report_Rows_Left_Out(left_out, omitted_why, stream != nullptr);
    bool written = false;
    std::string why;
    if (stream != nullptr) {
        // The last row ends with a line end, as every text line does.
        std::fputs("\n", stream);
        written = Result_Commit(stream, &why);
        stream = nullptr;
        Console_Result_File(nullptr);
        if (!written) exit_status = kWriteErrorStatus;
    }
    // The write error goes to standard error on a line of its own, before
    // the closing lines.
    std::cout << '\n' << std::flush;
    if (exit_status == kWriteErrorStatus)
        std::cerr << "The results could not be written to the file " << filename << ": " << why
                  << "\n"
                  << std::flush;
    std::cout << Separator << "\nEnd of program";
    if (written) std::cout << "\n\nYour results are now available in file : " << filename;
    std::cout << '\n' << std::flush;
}

}  // namespace dorvac
