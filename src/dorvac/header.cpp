// Header of the isochore result file: file name, model (for codes 9 and 68
// with a line when the pressure at homogenisation is the model's
// approximation), host mineral, composition, salinity, molar volume and
// density, then the column header.
// Every piece carries its own leading line ends and none ends with one, so
// the file never ends with a line end. Optional lines need a value strictly
// greater than 0 (a NaN writes nothing either).
#include <cstdio>

#include "dorvac/dorvac.h"
#include "globals/numdef.h"
#include "thermo/brinevap.h"

namespace dorvac {

namespace {

const char* Host_Text(int code) {
    switch (code) {
    case 0: return "\nHost Mineral : not specified";
    case 1: return "\nHost Mineral : Albite";
    case 4: return "\nHost Mineral : Almandine";
    case 5: return "\nHost Mineral : Andalusite";
    case 6: return "\nHost Mineral : Anorthite";
    case 7: return "\nHost Mineral : Anthopyllite";
    case 11: return "\nHost Mineral : Calcite";
    case 15: return "\nHost Mineral : Cordierite";
    case 16: return "\nHost Mineral : Corundum";
    case 20: return "\nHost Mineral : Diopside";
    case 21: return "\nHost Mineral : Dolomite";
    case 22: return "\nHost Mineral : clino-Enstatite";
    case 23: return "\nHost Mineral : ortho-Enstatite";
    case 25: return "\nHost Mineral : Fayalite";
    case 26: return "\nHost Mineral : Ferrosilite";
    case 27: return "\nHost Mineral : Forsterite";
    case 29: return "\nHost Mineral : Grossular";
    case 32: return "\nHost Mineral : Jadeite";
    case 34: return "\nHost Mineral : Kyanite";
    case 37: return "\nHost Mineral : Magnesite";
    case 45: return "\nHost Mineral : Periclase";
    case 47: return "\nHost Mineral : K-Feldspar";
    case 51: return "\nHost Mineral : Pyrope";
    case 53: return "\nHost Mineral : Quartz";
    case 55: return "\nHost Mineral : Rutile";
    case 56: return "\nHost Mineral : Sillimanite";
    case 57: return "\nHost Mineral : Sphene (Titanite";
    case 58: return "\nHost Mineral : Spinel";
    case 60: return "\nHost Mineral : Tremolite";
    default: return nullptr;
    }
}

const char* const Gas_Format[10] = {
    "\nx(H2O) = %f", "\nx(CO2) = %f", "\nx(CH4) = %f", "\nx(N2) = %f",
    "\nx(C2H6) = %f", "\nx(H2S) = %f", "\nx(NH3) = %f", "\nx(H2) = %f",
    "\nx(O2) = %f",  "\nx(CO) = %f"};
const char* const Ion_Format[5] = {"\nx(Na+) = %f", "\nx(K+) = %f", "\nx(Ca++) = %f",
                                   "\nx(Mg++) = %f", "\nx(Cl-) = %f"};

}  // namespace

void Stage_Header() {
    if (stream == nullptr) return;  // no file was created
    std::FILE* f = stream;
    std::fputs("KESTRANE, package of computer programs for fluid inclusion studies", f);
    std::fputs("\nProgram 2: DORVAC, version 01/03", f);
    std::fputs("\nProduct development Calvor M. Trevalan", f);
    std::fprintf(f, "\n\nFilename : %s", filename);
    std::fprintf(f, "\n%s", Separator);
    Stage_Model_Line();
    if (EoS == 9 || EoS == 68) {
        bool approximation = false;
        Homogenisation_Pressure(&approximation);
        if (approximation)
            std::fprintf(f,
                         "\nPressure at homogenisation: the model's approximation at Th = %f "
                         "\xB0" "C %s",
                         Th - 273.15, Brine_Psat_Reason(Th));
    }
    if (const char* host = Host_Text(min)) std::fputs(host, f);

    std::fputs("\n\nZozu fluid composition:", f);
    for (int k = 0; k < 10; ++k)
        if (ygas[k] > 0.0) std::fprintf(f, Gas_Format[k], ygas[k]);
    for (int k = 0; k < 5; ++k)
        if (yion[k] > 0.0) std::fprintf(f, Ion_Format[k], yion[k]);

    const Salt* salts[4] = {&NaCl, &KCl, &CaCl2, &MgCl2};
    const char* const salt_format[4] = {"\nNaCl\t%f\t%f", "\nKCl\t\t%f\t%f",
                                        "\nCaCl2\t%f\t%f", "\nMgCl2\t%f\t%f"};
    bool salinity = false;
    for (const Salt* s : salts)
        if (s->Molality > 0.0) salinity = true;
    if (salinity) {
        std::fputs("\n\nSalinity Aqueous Phase (associated molecules)", f);
        std::fputs("\n\n\t\tMass%\t\tMolality", f);  // the percent sign is text
        for (int k = 0; k < 4; ++k)
            if (salts[k]->Molality > 0.0)
                std::fprintf(f, salt_format[k], salts[k]->Weight, salts[k]->Molality);
    }
    if (Vcm > 0.0) std::fprintf(f, "\n\nMolar Volume = %f cc/mol", Vcm);
    if (Dens > 0.0) std::fprintf(f, "\nDensity = %f g/cc", Dens);
    std::fputs("\n\nT(K)\tT(\xB0" "C)\tP(MPa)\tP(bar)\tV(cc/mol)", f);
}

}  // namespace dorvac
