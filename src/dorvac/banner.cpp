// Console banner of the isochore program.
#include <iostream>

#include "dorvac/dorvac.h"

namespace dorvac {

// Prints the program title, the fluid components and salts it covers and the scope of the
// calculation, then the separator. It reads no input and sets no program state. The component
// lists are plain text, so a change to the gas or salt tables in composition.cpp does not reach
// them.
void Stage_Banner() {
    std::cout << "\nKESTRANE, package of computer programs for fluid inclusion studies"
                 "\n\nProgram 2: DORVAC, version 01/03"
                 "\n\nProduct development Calvor M. Trevalan"
                 "\n\nIncluded components:"
                 "\n\n\t1. Fluids: H2O-CO2-CH4-N2-C2H6-H2S-NH3-H2-O2-CO"
                 "\n\t2. Salts: NaCl-KCl-CaCl2-MgCl2"
                 "\n\nIsochore calculation in complex fluid systems"
                 "\n\nCalculation is based on bulk fluid properties (density and composition)"
                 "\nCompressibility and expansion of host mineral are included"
                 "\n\nReference:"
                 "\n\n\tKESTRANE, a package of computer programs for fluid inclusion studies: see README.md"
                 "\n\n"
              << Separator;
}

}  // namespace dorvac
