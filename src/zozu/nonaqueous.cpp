// Density and homogenisation of the non-aqueous phase of an inclusion: from
// a typed density or molar volume, or from a homogenisation temperature or
// pressure by the saturation curve of a pure gas or the bubble/dew-point
// solver of a mixture.
#include <iostream>
#include <string>

#include "eos/lee.h"
#include "globals/console.h"
#include "globals/numdef.h"
#include "thermo/bubbledew.h"
#include "zozu/convert.h"
#include "zozu/dispatch.h"
#include "zozu/menu.h"
#include "zozu/zozu.h"

namespace zozu {

namespace {

const std::string asterisks(76, '*');

// The nine gases CO2 .. CO (entries 1 to 9 of ygas), in the order in which
// the pure gas is sought.
struct PureGas {
    const char* temperature_range;
    const char* pressure_range;
    const char* model_line;
    int code;
};
const PureGas pure_gas[10] = {
    {nullptr, nullptr, nullptr, 0},  // H2O: never a pure gas here
    {"\t\t\tpure CO2 : from -56.6 to 31.0 \xB0" "C",
     "\t\t\tpure CO2 : from 0.51795 to 7.3773 MPa",
     "\t-Duschek et al. (1990): CO2", 20},
    {"\t\t\tpure CH4 : from -182.5 to -82.6 \xB0" "C",
     "\t\t\tpure CH4 : from 0.011696 to 4.5922 MPa",
     "\t-Setzmann & Wagner (1991): CH4", 53},
    {"\t\t\tpure N2 : from -210.0 to -146.9 \xB0" "C",
     "\t\t\tpure N2 : from 0.01253 to 3.3978 MPa",
     "\t-Jacobsen et al. (1986): N2", 33},
    {"\t\t\tpure C2H6 : from -182.8 to 32.2 \xB0" "C",
     "\t\t\tpure C2H6 : from 0.00000113 to 4.8718 MPa",
     "\t-Friend et al. (1991): C2H6", 22},
    {"\t\t\tpure H2S : from -85.6 to 100.4 \xB0" "C",
     "\t\t\tpure H2S : from 0.0227 to 8.94 MPa",
     "\t- Reamer et al. (1950) Trevalan (2003): H2S", 47},
    {"\t\t\tpure NH3 : from -77.8 to 132.5 \xB0" "C",
     "\t\t\tpure NH3 : from 0.00612 to 11.28 MPa",
     "\t-Haar & Gallagher (1978) Trevalan (2003): NH3", 25},
    {"\t\t\tpure H2 : from -259.4 to -240.2 \xB0" "C",
     "\t\t\tpure H2 : from 0.007042 to 1.293 MPa",
     "\tH2 not yet analysed!", 0},
    {"\t\t\tpure O2 : from -218.8 to -118.6 \xB0" "C",
     "\t\t\tpure O2 : from 0.0001463 to 5.043 MPa",
     "\t-Stewart & Jacobsen (1991): O2", 61},
    {"\t\t\tpure CO : from -205.0 to -140.2 \xB0" "C",
     "\t\t\tpure CO : from 0.0154 to 3.499 MPa",
     "\t-Goodwin (1985): CO", 24},
};

const char* const mixture_item[10] = {
    "\t(1) Redlich & Kwong (1949) any gas mixture",
    "\t(2) Chueh & Prausnitz (1967) CO2-CH4-N2-C2H6-H2S-H2",
    "\t(3) Soave (1972) any gas mixture",
    "\t(4) Lee & Kesler (1975) CH4-C2H6-H2S-H2",
    "\t(5) Peng & Robinson (1976) any gas mixture",
    "\t(6) Holloway (1977, 1981) Flowers (1979) any gas mixture",
    "\t(7) Bowers & Helgeson (1983), Trevalan (1999) any gas mixture",
    "\t(8) Duan et al. (1992) H2O-CO2-CH4",
    "\t(9) Thiery et al. (1994), Soave (1972) CO2-CH4-N2",
    "\t(10) Duan et al. (1996) H2O-CO2-CH4-N2-C2H6-H2S-H2-O2-CO",
};
const int mixture_code[10] = {48, 12, 55, 39, 43, 30, 10, 17, 63, 18};

// The gas among CO2 .. CO whose fraction is exactly 1, or 0 for none.
int Pure_Gas() {
    for (int i = 1; i < 10; i++)
        if (ygas[i] == 1.0) return i;
    return 0;
}

int Mixture_Count() {
    int n = 0;
    for (int i = 1; i < 10; i++)
        if (ygas[i] > 0.0 && ygas[i] != 1.0) n++;
    return n;
}

void Warning_Block(const char* what, const char* line) {
    std::cout << "\n" << asterisks << "\n WARNING!:\tlimited " << what
              << " range of saturation curve of pure gases\n"
              << line << "\n"
              << asterisks << "\n";
}

void Store_Homogenisation_Volume() {
    if (Vh > 0.0) {
        Molar_Volume[mode] = Vh;
        Dh = Converted_Density(Vh, ygas, empty);
        Density[mode] = Dh;
    }
}

void Dialogue_And_Computation() {
    // 1. Heading.
    if (Included[0][0] == 1) {
        std::cout << "Partial density of non-aqueous phase is obtained from:\n";
    } else {
        std::cout << "Density of non-aqueous phase is obtained from:\n";
        system = -1;
    }

    // 2. Source of the density.
    static const char* const sources[4] = {
        "\t(1) Density (g/cc)", "\t(2) Molar Volume (cc/mol)",
        "\t(3) Homogenisation Temperature", "\t(4) Homogenisation Pressure"};
    methode1 = Choose_Item(sources, 4, 4, "\n\tERROR: choose a number between 1 and 4");

    // 3. The value.
    const int pure = Pure_Gas();
    switch (methode1) {
        case 1:
            Dh = Ask_Number("\n\tDensity (cc/g) = ");
            Vh = Converted_MolarVolume(Dh, ygas, empty);
            break;
        case 2:
            Vh = Ask_Number("\n\tMolar Volume (cc/mol) = ");
            Dh = Converted_Density(Vh, ygas, empty);
            break;
        case 3:
            Th = 0.0;
            while (!(Th > 0.0)) {
                if (pure)
                    Warning_Block("temperature", pure_gas[pure].temperature_range);
                Th = Ask_Number("\n\tHomogenisation Temperature (\xB0"
                                "Celsius) = ") +
                     273.15;
                if (!(Th > 0.0))
                    std::cout << "\n\tERROR: Th must be larger than 0 Kelvin\n";
            }
            break;
        case 4:
            Ph = 0.0;
            while (!(Ph > 0.0)) {
                if (pure) Warning_Block("pressure", pure_gas[pure].pressure_range);
                Ph = Ask_Number("\n\tHomogenisation Pressure (MPa) = ");
                if (!(Ph > 0.0))
                    std::cout << "\n\tERROR: Ph must be larger than 0 MPa\n";
            }
            break;
    }

    // 4. Nature of the fluid or mode of homogenisation.
    if (methode1 <= 2) {
        static const char* const nature[2] = {"\t\t(1) vapour-like",
                                              "\t\t(2) liquid-like"};
        std::cout << "\n\tNature of fluid:\n";
        mode = Choose_Item(nature, 2, 2, "\n\tERROR: choose a number between 1 and 2");
    } else {
        static const char* const kinds[3] = {"\t\t(1) Vapour", "\t\t(2) Liquid",
                                             "\t\t(3) Critical"};
        std::cout << "\n\tMode of homogenisation: \n";
        mode = Choose_Item(kinds, 3, 3, "\tERROR: choose a number between 1 and 3");
        if (mode == 3) mode = 1;  // critical counts as vapour
    }
    for (int i = 0; i < 10; i++) Gas_Molefractions(i, mode, ygas[i]);

    // 5. Model.
    std::cout << "\nEquation of state for homogenisation conditions of the "
                 "non-aqueous phases:\n";
    if (pure) {
        std::cout << "\n" << pure_gas[pure].model_line;
        if (pure != 7) std::cout << "\n";  // the H2 line stays open
        EoShom = pure_gas[pure].code;
    } else {
        for (const char* item : mixture_item) std::cout << "\n" << item;
        // Read once, without a range check: any number is taken as a code.
        EoShom = Ask_Integer("\n\n\t\t\t\t\t\t\tChoose number : ");
        if (EoShom >= 1 && EoShom <= 10) EoShom = mixture_code[EoShom - 1];
    }

    // 6. Homogenisation conditions.
    const bool mixture = Mixture_Count() > 1;
    switch (methode1) {
        case 1:
        case 2:
            if (pure) {
                Th = Saturation_Temperatures(EoShom, 0.0, Vh);
                Ph = Saturation_Pressures(EoShom, Th);
            }
            if (mixture) std::cout << "\n\n\tNot yet analysed!";
            Molar_Volume[mode] = Vh;
            Density[mode] = Dh;
            break;
        case 3:
            if (pure) {
                Ph = Saturation_Pressures(EoShom, Th);
                Vh = Saturation_MolarVolumes(EoShom, mode, Th);
            }
            if (mixture) {
                BubbleDew_Point(Volume_Fugacity, 1, EoShom, 2, 1, ygas, empty,
                                &Th, &Ph, mode);
                Vh = Molar_Volume[mode];
            }
            if (pure || mixture) Store_Homogenisation_Volume();
            break;
        case 4:
            if (pure) {
                Th = Saturation_Temperatures(EoShom, Ph, 0.0);
                Vh = Saturation_MolarVolumes(EoShom, mode, Th);
            }
            if (mixture) {
                Th = Ask_Number("\n\n\tFirst temperature approximation (in \xB0"
                                "C) = ") +
                     273.15;
                BubbleDew_Point(Volume_Fugacity, 0, EoShom, 2, 1, ygas, empty,
                                &Th, &Ph, mode);
                Vh = Molar_Volume[mode];
            }
            if (pure || mixture) Store_Homogenisation_Volume();
            break;
    }
}

}  // namespace

void Stage_NonAqueous() {
    if (Any_Other_Gas()) Dialogue_And_Computation();

    // 7. The Thiery et al. (1994) volume is replaced by the Lee & Kesler
    // (1975) volume of the same state; vx keeps the former for 20 C.
    if (EoShom == 63 && (methode1 == 3 || methode1 == 4)) {
        vx = Vh;
        Vh = Volume_Lee(Vh, ygas, Th, Ph);
        Molar_Volume[mode] = Vh;
        Dh = Converted_Density(Vh, ygas, empty);
        Density[mode] = Dh;
    }

    // 8. Without other gases the non-aqueous phase is water vapour, slot 1.
    if (Included[0][0] == 1 && !Any_Other_Gas()) {
        ygas[0] = 1.0;
        mode = 1;
    }

    // 9. Summary.
    std::cout << "\n" << std::string(75, '_') << "\nGas mixture calculations:\n";
    if (ygas[0] == 1.0) {
        std::cout << "\n\tIf bubble is present at room temperature: H2O vapour";
        return;
    }
    if (Ph > 0.0) {
        std::cout << "\n\tHomogenisation temperature = " << Th << " K ("
                  << Th - 273.15 << " \xB0" "C)"
                  << "\n\tHomogenisation pressure = " << Ph << " MPa ("
                  << 10.0 * Ph << " bar)";
    }
    std::cout << "\n\tMolar volume = " << Vh << " cc/mole"
              << "\n\tDensity = " << Dh << " g/cc";
}

}  // namespace zozu
