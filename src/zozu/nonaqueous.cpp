// Density and homogenisation of the non-aqueous phase of an inclusion: from
// a typed density or molar volume, or from a homogenisation temperature or
// pressure by the saturation curve of a pure gas or the bubble/dew-point
// solver of a mixture.
#include <cmath>
#include <iostream>
#include <string>

#include "eos/lee.h"
#include "globals/console.h"
#include "globals/numdef.h"
#include "thermo/bubbledew.h"
#include "zozu/convert.h"
#include "zozu/dispatch.h"
#include "globals/figure.h"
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
    // The ends of the two ranges as printed (C and MPa): answers between
    // them are taken, the ends themselves as the ends of the curve.
    double t_low, t_high, p_low, p_high;
};
const PureGas pure_gas[10] = {
    {nullptr, nullptr, nullptr, 0, 0, 0, 0, 0},  // H2O: never a pure gas here
    {"\t\t\tpure CO2 : from -56.6 to 31.0 \xB0" "C",
     "\t\t\tpure CO2 : from 0.51795 to 7.3773 MPa",
     "\t-Duschek et al. (1990): CO2", 20,
     -56.6, 31.0, 0.51795, 7.3773},
    {"\t\t\tpure CH4 : from -182.5 to -82.6 \xB0" "C",
     "\t\t\tpure CH4 : from 0.011696 to 4.5922 MPa",
     "\t-Setzmann & Wagner (1991): CH4", 53,
     -182.5, -82.6, 0.011696, 4.5922},
    {"\t\t\tpure N2 : from -210.0 to -146.9 \xB0" "C",
     "\t\t\tpure N2 : from 0.01253 to 3.3978 MPa",
     "\t-Jacobsen et al. (1986): N2", 33,
     -210.0, -146.9, 0.01253, 3.3978},
    {"\t\t\tpure C2H6 : from -182.8 to 32.2 \xB0" "C",
     "\t\t\tpure C2H6 : from 0.00000113 to 4.8718 MPa",
     "\t-Friend et al. (1991): C2H6", 22,
     -182.8, 32.2, 0.00000113, 4.8718},
    {"\t\t\tpure H2S : from -85.6 to 100.4 \xB0" "C",
     "\t\t\tpure H2S : from 0.0227 to 8.94 MPa",
     "\t- Reamer et al. (1950) Trevalan (2003): H2S", 47,
     -85.6, 100.4, 0.0227, 8.94},
    {"\t\t\tpure NH3 : from -77.8 to 132.5 \xB0" "C",
     "\t\t\tpure NH3 : from 0.00612 to 11.28 MPa",
     "\t-Haar & Gallagher (1978) Trevalan (2003): NH3", 25,
     -77.8, 132.5, 0.00612, 11.28},
    {"\t\t\tpure H2 : from -259.4 to -240.2 \xB0" "C",
     "\t\t\tpure H2 : from 0.007042 to 1.293 MPa",
     "\tH2 not yet analysed!", 0,
     -259.4, -240.2, 0.007042, 1.293},
    {"\t\t\tpure O2 : from -218.8 to -118.6 \xB0" "C",
     "\t\t\tpure O2 : from 0.0001463 to 5.043 MPa",
     "\t-Stewart & Jacobsen (1991): O2", 61,
     -218.8, -118.6, 0.0001463, 5.043},
    {"\t\t\tpure CO : from -205.0 to -140.2 \xB0" "C",
     "\t\t\tpure CO : from 0.0154 to 3.499 MPa",
     "\t-Goodwin (1985): CO", 24,
     -205.0, -140.2, 0.0154, 3.499},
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

Gas* const gas_record[10] = {&H2O, &CO2, &CH4, &N2, &C2H6,
                             &H2S, &NH3, &H2,  &O2, &CO};

// The pure gas has a saturation curve of its own (pure H2 has none here).
bool Has_Curve(int pure) { return pure != 0 && pure_gas[pure].code != 0; }

// Triple point and critical temperature (K) of the curve of the pure gas, as
// the curve stores them in the gas record.
void Curve_Ends(int pure, double* Tlow, double* Thigh) {
    Saturation_Pressures(pure_gas[pure].code, 300.0);
    *Tlow = gas_record[pure]->Ttrip;
    *Thigh = gas_record[pure]->Tcrit;
}

// An answer x for the pure gas against the range its warning block prints
// (range: that line): outside it, refused with one line.
bool In_Printed_Range(double x, double low, double high, const char* quantity,
                      const char* range) {
    if (x >= low && x <= high) return true;
    std::cout << "\n\tERROR: " << quantity << " lies outside the saturation curve of "
              << range + 3 << "\n";
    return false;
}

// A typed homogenisation temperature t (C) of the pure gas: refused outside
// the printed range; inside it, Th is kept on the curve (the printed ends
// round the triple and critical points).
bool Temperature_On_Curve(int pure, double t) {
    if (!Has_Curve(pure)) return true;
    const PureGas& g = pure_gas[pure];
    if (!In_Printed_Range(t, g.t_low, g.t_high, "Th", g.temperature_range)) return false;
    double Tlow, Thigh;
    Curve_Ends(pure, &Tlow, &Thigh);
    if (Th < Tlow) Th = Tlow;
    if (Th > Thigh) Th = Thigh;
    return true;
}

bool Pressure_On_Curve(int pure) {
    if (!Has_Curve(pure)) return true;
    const PureGas& g = pure_gas[pure];
    return In_Printed_Range(Ph, g.p_low, g.p_high, "Ph", g.pressure_range);
}

// Saturation temperature of the pure gas at Ph; a pressure between a
// printed end and the curve's own end is taken as that end.
double Temperature_At_Pressure(int pure) {
    const int code = pure_gas[pure].code;
    const double T = Saturation_Temperatures(code, Ph, 0.0);
    if (T > 0.0 || !Has_Curve(pure)) return T;
    double Tlow, Thigh;
    Curve_Ends(pure, &Tlow, &Thigh);
    if (Ph <= Saturation_Pressures(code, Tlow)) return Tlow;
    if (Ph >= Saturation_Pressures(code, Thigh)) return Thigh;
    return T;
}

// 3. The value of the chosen source, asked until it is acceptable.
void Ask_Value(int pure) {
    switch (methode1) {
        case 1:
            Dh = Ask_Within("\n\tDensity (cc/g) = ",
                            Above(0.0, "\n\tERROR: the density must be larger than 0\n"),
                            At_Most(Highest_Density, "\n\tERROR: the density must be at most " +
                                                         Bound_Text(Highest_Density) + " g/cc\n"));
            Vh = Converted_MolarVolume(Dh, ygas, empty);
            break;
        case 2:
            for (;;) {
                Vh = Ask_Within("\n\tMolar Volume (cc/mol) = ",
                                Above(0.0, "\n\tERROR: the molar volume must be larger than 0\n"),
                                No_End());
                if (!(Converted_Density(Vh, ygas, empty) > Highest_Density)) break;
                std::cout << "\n\tERROR: this molar volume gives a density above " +
                                 Bound_Text(Highest_Density) + " g/cc\n";
            }
            Dh = Converted_Density(Vh, ygas, empty);
            break;
        case 3: {
            // The warning stands before every prompt of a refused value.
            const Number_End low = Above(0.0, "\n\tERROR: Th must be larger than 0 Kelvin\n", 273.15);
            const Number_End high = At_Most(
                Highest_Temperature,
                "\n\tERROR: Th must not exceed " + Bound_Text(Highest_Temperature) + " Kelvin\n",
                273.15);
            Th = 0.0;
            for (;;) {
                if (pure)
                    Warning_Block("temperature", pure_gas[pure].temperature_range);
                double t = 0.0;
                const bool within = Ask_Within_Once(
                    "\n\tHomogenisation Temperature (\xB0" "Celsius) = ", low, high, &t);
                Th = t + 273.15;
                if (within && Temperature_On_Curve(pure, t)) break;
            }
            break;
        }
        case 4: {
            const Number_End low = Above(0.0, "\n\tERROR: Ph must be larger than 0 MPa\n");
            const Number_End high = At_Most(
                Highest_Pressure,
                "\n\tERROR: Ph must not exceed " + Bound_Text(Highest_Pressure) + " MPa\n");
            Ph = 0.0;
            for (;;) {
                if (pure) Warning_Block("pressure", pure_gas[pure].pressure_range);
                const bool within =
                    Ask_Within_Once("\n\tHomogenisation Pressure (MPa) = ", low, high, &Ph);
                if (within && Pressure_On_Curve(pure)) break;
            }
            break;
        }
    }
}

// 5. Model of a mixture: an item of the menu, or one of the mixture models'
// own codes; any other number is asked again.
int Mixture_Model() {
    static const int codes[9] = {12, 17, 18, 30, 39, 43, 48, 55, 63};
    for (;;) {
        for (const char* item : mixture_item) std::cout << "\n" << item;
        const int k = Ask_Integer("\n\n\t\t\t\t\t\t\tChoose number : ");
        if (k >= 1 && k <= 10) return mixture_code[k - 1];
        for (int code : codes)
            if (k == code) return k;
        std::cout << "\n\tERROR: choose a number between 1 and 10\n";
    }
}

double Ask_First_Temperature() {
    const char* const prompt = "\n\n\tFirst temperature approximation (in \xB0" "C) = ";
    const std::string refusal = "\n\tERROR: the temperature must lie between 0 and " +
                                Bound_Text(Highest_Temperature) + " Kelvin\n";
    return Ask_Within(prompt, Above(0.0, refusal, 273.15),
                      At_Most(Highest_Temperature, refusal, 273.15)) +
           273.15;
}

bool Finite_Positive(double x) { return std::isfinite(x) && x > 0.0; }

// A homogenisation state some fluid can have: temperature and pressure
// within the bounds of a typed value, a molar volume, a density of at most
// Highest_Density.
bool Physical_State() {
    return Finite_Positive(Th) && Th <= Highest_Temperature && Finite_Positive(Ph) &&
           Ph <= Highest_Pressure && Finite_Positive(Vh) &&
           !(Converted_Density(Vh, ygas, empty) > Highest_Density);
}

// 6. and 7. The homogenisation conditions of the source. false when a
// homogenisation temperature or pressure gave none: no volume, a state
// outside the bounds of a fluid, or a solver end that is no result (no
// solution, the trivial solution, no molar volume): the value is asked
// again.
bool Homogenisation(int pure, bool mixture) {
    bool solved = true;  // the bubble/dew-point solver ended on a result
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
            return true;
        case 3:
            if (pure) {
                Ph = Saturation_Pressures(EoShom, Th);
                Vh = Saturation_MolarVolumes(EoShom, mode, Th);
            }
            if (mixture) {
                solved = BubbleDew_Point(Volume_Fugacity, 1, EoShom, 2, 1, ygas, empty,
                                         &Th, &Ph, mode);
                Vh = Molar_Volume[mode];
            }
            if (pure || mixture) Store_Homogenisation_Volume();
            break;
        case 4:
            if (pure) {
                Th = Temperature_At_Pressure(pure);
                Vh = Saturation_MolarVolumes(EoShom, mode, Th);
            }
            if (mixture) {
                Th = Ask_First_Temperature();
                solved = BubbleDew_Point(Volume_Fugacity, 0, EoShom, 2, 1, ygas, empty,
                                         &Th, &Ph, mode);
                Vh = Molar_Volume[mode];
            }
            if (pure || mixture) Store_Homogenisation_Volume();
            break;
        default:
            return true;
    }
    // 7. The Thiery et al. (1994) volume is replaced by the Lee & Kesler
    // (1975) volume of the same state; vx keeps the former for 20 C.
    if (EoShom == 63) {
        vx = Vh;
        Vh = Volume_Lee(Vh, ygas, Th, Ph);
        Molar_Volume[mode] = Vh;
        Dh = Converted_Density(Vh, ygas, empty);
        Density[mode] = Dh;
    }
    if (!mixture && !Has_Curve(pure)) return true;  // pure H2: no model
    return solved && Physical_State();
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
    const int pure = Pure_Gas();
    methode1 = Choose_Item(sources, 4, 4, "\n\tERROR: choose a number between 1 and 4");
    // Pure H2 has no saturation volume here: a homogenisation temperature or
    // pressure would give it a molar volume of 0.
    while (pure != 0 && !Has_Curve(pure) && methode1 >= 3) {
        std::cout << "\n\tERROR: pure H2 has no saturation curve here; give its "
                     "density or molar volume\n";
        methode1 = Choose_Item(sources, 4, 4, "\n\tERROR: choose a number between 1 and 4");
    }

    // 3. The value.
    Ask_Value(pure);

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
        EoShom = Mixture_Model();
    }

    // 6. Homogenisation conditions, and 7. for the Thiery et al. model.
    const bool mixture = Mixture_Count() > 1;
    while (!Homogenisation(pure, mixture)) {
        std::cout << "\n\tERROR: no homogenisation conditions were found; "
                     "give another value\n";
        Ask_Value(pure);
    }
}

}  // namespace

void Stage_NonAqueous() {
    if (Any_Other_Gas()) Dialogue_And_Computation();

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
        std::cout << "\n\tHomogenisation temperature = " << Figure{Th} << " K ("
                  << Figure{Th - 273.15} << " \xB0" "C)"
                  << "\n\tHomogenisation pressure = " << Figure{Ph} << " MPa ("
                  << Figure{10.0 * Ph} << " bar)";
    }
    std::cout << "\n\tMolar volume = " << Figure{Vh} << " cc/mole"
              << "\n\tDensity = " << Figure{Dh} << " g/cc";
}

}  // namespace zozu
