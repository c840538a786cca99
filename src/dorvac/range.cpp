// Temperature range and number of steps of the isochore, then the name of
// the result file, which is opened here. The result is written to a
// temporary file beside the target and put under the name only when it is
// complete (globals/resultfile.h), so an earlier file of that name stays
// until then.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "dorvac/dorvac.h"
#include "globals/console.h"
#include "globals/numdef.h"
#include "globals/resultfile.h"
#include "thermo/saturation.h"

namespace dorvac {

namespace {

// 100,000 steps make a file of about 5 MB; far more would only fill the disk
// (and beyond 2^31 - 1 the point counter could not count them).
const int Max_Steps = 100000;

// How every result file begins (the header's first lines): a temporary that
// a killed run left and that begins so is taken over by the next run.
const char Report_Opening[] =
    "KESTRANE, package of computer programs for fluid inclusion studies"
    "\nProgram 2: DORVAC, version 01/03";

// Saturation temperature (K) at the bulk molar volume of a pure fluid that
// has its own saturation curve, 0 when there is none. The curves store
// their constants into the gas record; the record is put back as it was, so
// that the isochore sees the same record with and without this look-up.
double Tsat_At(Gas& gas, double (*Tsat)(int, double), double V) {
    const Gas saved = gas;
    const double T = Tsat(2, V);
    gas = saved;
    return T;
}

// The homogenisation temperature (K) that DORVAC knows, 0 when it knows none:
// the typed one of codes 9 and 68, else that of a pure H2O, CO2, CH4, N2 or
// C2H6 fluid at its bulk molar volume.
double Known_Th() {
    if (EoS == 9 || EoS == 68) return Th;
    if (!(Vcm > 0.0)) return 0.0;
    if (ygas[0] == 1.0) return Tsat_At(H2O, H2O_Tsat, Vcm);
    if (ygas[1] == 1.0) return Tsat_At(CO2, CO2_Tsat, Vcm);
    if (ygas[2] == 1.0) return Tsat_At(CH4, CH4_Tsat, Vcm);
    if (ygas[3] == 1.0) return Tsat_At(N2, N2_Tsat, Vcm);
    if (ygas[4] == 1.0) return Tsat_At(C2H6, C2H6_Tsat, Vcm);
    return 0.0;
}

}  // namespace

bool Temperature_Allowed(double TK) { return TK > 0.0 && TK <= Highest_Temperature; }

std::string Temperature_Refusal() {
    return "\n\tERROR: the temperature should be above -273.15 \xB0" "C and at most " +
           Bound_Text(Highest_Temperature - 273.15) + " \xB0" "C\n";
}

double Ask_Temperature(const char* prompt) {
    const std::string refusal = Temperature_Refusal();
    return Ask_Within(prompt, Above(0.0, refusal, 273.15),
                      At_Most(Highest_Temperature, refusal, 273.15)) +
           273.15;
}

void Stage_Range() {
    std::cout << '\n' << Separator << "\nTEMPERATURE RANGE\n"
              << "\nAutomatical correction:\n"
              << "\n\t1. if lower limit is below homogenisation conditions"
              << "\n\t2. if calculation results in negative pressures\n";
    // Equal limits are refused as well.
    do {
        Tlow = Ask_Temperature("\n\tLower T (\xB0" "C) = ");
        Tup = Ask_Temperature("\tUpper T (\xB0" "C) = ");
        if (!(Tup > Tlow))
            std::cout << "\nERROR : upper limit should be higher then lower limit !\n";
    } while (!(Tup > Tlow));

    // No limit is moved: the rows below Th keep the one-phase model's
    // pressure, and the user is told so.
    const double Thom = Known_Th();
    if (Thom > 0.0 && Tlow < Thom)
        std::cout << "\n\tThe fluid homogenises at " << Thom - 273.15
                  << " \xB0" "C: the rows below it lie in the two-phase field and give "
                     "the one-phase model's pressure\n";

    // The loop divides the range by the number of steps.
    steps = Ask_Integer_Within(
        "\n\tAmount of steps (integer) : ", 1,
        "\n\tERROR: the amount of steps should be at least 1\n", Max_Steps,
        "\n\tERROR: the amount of steps should be at most " + std::to_string(Max_Steps) + "\n");

    std::cout << '\n' << Separator;
    // One token of at most 24 characters; a longer one is refused and the
    // name asked again, so that it fits filename. A name that cannot be
    // created is asked again with its reason, as zozu does.
    for (;;) {
        std::string name;
        do {
            std::cout << "\n\nWrite results in file (drive+filename): " << std::flush;
        } while (!Read_Token(&name, sizeof filename - 1));
        std::memset(filename, 0, sizeof filename);
        std::memcpy(filename, name.data(), name.size());
        std::string why;
        stream = Result_Open(filename, &why, Report_Opening);
        if (stream != nullptr) break;
        std::cout << "\n\tERROR: the file " << filename << " cannot be created (" << why
                  << "); give another name";
    }
    Console_Result_File(stream);
}

}  // namespace dorvac
