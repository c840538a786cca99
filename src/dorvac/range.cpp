// Temperature range and number of steps of the isochore, then the name of
// the result file, which is created (or emptied) here.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "dorvac/dorvac.h"
#include "globals/console.h"

namespace dorvac {

void Stage_Range() {
    std::cout << '\n' << Separator << "\nTEMPERATURE RANGE\n"
              << "\nAutomatical correction:\n"
              << "\n\t1. if lower limit is below homogenisation conditions"
              << "\n\t2. if calculation results in negative pressures\n";
    // Equal limits are refused as well.
    do {
        Tlow = Ask_Number("\n\tLower T (\xB0" "C) = ") + 273.15;
        Tup = Ask_Number("\tUpper T (\xB0" "C) = ") + 273.15;
        if (!(Tup > Tlow))
            std::cout << "\nERROR : upper limit should be higher then lower limit !\n";
    } while (!(Tup > Tlow));

    // The loop divides the range by the number of steps.
    for (;;) {
        steps = Ask_Integer("\n\tAmount of steps (integer) : ");
        if (steps >= 1) break;
        std::cout << "\n\tERROR: the amount of steps should be at least 1\n";
    }

    std::cout << '\n' << Separator;
    // One token of at most 24 characters; a longer one is refused and the
    // name asked again, so that it fits filename.
    std::string name;
    do {
        std::cout << "\n\nWrite results in file (drive+filename): " << std::flush;
    } while (!Read_Token(&name, sizeof filename - 1));
    std::memset(filename, 0, sizeof filename);
    std::memcpy(filename, name.data(), name.size());

    stream = std::fopen(filename, "w+");
    Console_Result_File(stream);
    if (stream == nullptr)
        std::cout << "\n\tWARNING: the file " << filename
                  << " could not be created; the results are shown on the console only";
}

}  // namespace dorvac
