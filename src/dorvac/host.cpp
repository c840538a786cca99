// Host mineral of the inclusion and the reference point from which the
// volume correction of the isochore starts. Quartz has its own volume
// function (Hosieni et al. 1985); every other mineral is a row of the
// Berman (1988) table, addressed by its mineral code.
#include <iostream>

#include "dorvac/dorvac.h"
#include "globals/console.h"

namespace dorvac {

namespace {

const char* const Prompt = "\n\n\t\t\t\t\t\t\tchoose number : ";

const char* const Groups[12] = {
    "\t(0)  not specified", "\t(1)  Quartz",   "\t(2)  Carbonate",
    "\t(3)  Olivine",       "\t(4)  Al2SiO5",  "\t(5)  Garnet",
    "\t(6)  Feldspar",      "\t(7)  Pyroxene", "\t(8)  Amphibole",
    "\t(9)  Oxides",        "\t(10) Cyclo-silicate", "\t(11) Sphene"};

struct Item {
    const char* text;
    int code;  // mineral code of the Berman table
};

const Item Carbonate[] = {{"\t(1) calcite", 11}, {"\t(2) dolomite", 21}, {"\t(3) magnesite", 37}};
const Item Olivine[] = {{"\t(1) fayalite", 25}, {"\t(2) forsterite", 27}};
const Item Al2SiO5[] = {{"\t(1) andalusite", 5}, {"\t(2) kyanite", 34}, {"\t(3) sillimanite", 56}};
const Item Garnet[] = {{"\t(1) almandine", 4}, {"\t(2) grossular", 29}, {"\t(3) pyrope", 51}};
const Item Feldspar[] = {{"\t(1) albite", 1}, {"\t(2) anorthite", 6}, {"\t(3) potasium-feldspar", 47}};
const Item Pyroxene[] = {{"\t(1) enstatite (clino)", 22}, {"\t(2) enstatite (ortho)", 23},
                         {"\t(3) diopside", 20},          {"\t(4) ferrosilite", 26},
                         {"\t(5) jadeite", 32}};
const Item Amphibole[] = {{"\t(1) Anthophyllite", 7}, {"\t(2) Tremolite", 60}};
const Item Oxides[] = {{"\t(1) Corundum", 16}, {"\t(2) Periclase", 45},
                       {"\t(3) Rutile", 55},   {"\t(4) Spinel", 58}};

struct SubMenu {
    const Item* items;
    int n;
};

// Groups 2 to 9.
const SubMenu Sub[8] = {{Carbonate, 3}, {Olivine, 2},  {Al2SiO5, 3},  {Garnet, 3},
                        {Feldspar, 3},  {Pyroxene, 5}, {Amphibole, 2}, {Oxides, 4}};

// Shows the items until an answer from lo to hi is typed; the console layer
// asks again by itself for a token that is no integer.
int Ask_Item(const char* const* items, int n, int lo, int hi) {
    int answer = lo - 1;
    while (answer < lo || answer > hi) {
        for (int i = 0; i < n; ++i) std::cout << '\n' << items[i];
        answer = Ask_Integer(Prompt);
        if (answer < lo || answer > hi)
            std::cout << "\n\tERROR: choose a number between " << lo << " and " << hi << "\n";
    }
    return answer;
}

const char* const Further = "\nFurther specification of mineral:\n";

// The sub-menu answer is read once without a range check: an answer that
// names no item leaves no host correction, without a message.
void Mineral_Choice() {
    min = 0;
    switch (Group) {
    case 0: break;
    case 1:
        std::cout << Further << "\n\talpha-beta transition is included in calculations\n";
        min = 53;
        break;
    case 10:
        std::cout << Further << "\n\tCordierite\n";
        min = 15;
        break;
    case 11:
        std::cout << Further << "\n\tSphene (Titanite)\n";
        min = 57;
        break;
    default: {
        const SubMenu& sub = Sub[Group - 2];
        std::cout << Further;
        for (int k = 0; k < sub.n; ++k) std::cout << '\n' << sub.items[k].text;
        Mineral = Ask_Integer(Prompt);
        if (Mineral >= 1 && Mineral <= sub.n) min = sub.items[Mineral - 1].code;
        break;
    }
    }
}

// The Berman volume is 0 at a temperature or pressure that is not above 0,
// and the loop divides by the volume at the reference point, so such a
// reference point is asked again.
void Reference_Point() {
    std::cout << "\nIsochore corrections starting point:\n";
    static const char* const Points[2] = {"\t(1) Default (25 \xB0" "C and 1 bar)",
                                          "\t(2) Other temperature/pressure"};
    choice = Ask_Item(Points, 2, 1, 2);
    if (choice != 2) return;
    for (;;) {
        T0 = Ask_Number("\n\tTemperature (\xB0" "Celsius) =  ") + 273.15;
        P0 = Ask_Number("\tPressure (bar) =  ") / 10.0;
        if (Temperature_Allowed(T0) && P0 > 0.0) break;
        if (T0 > 0.0 && P0 > 0.0)
            std::cout << Temperature_Refusal();
        else
            std::cout << "\n\tERROR: the temperature should be above -273.15 \xB0" "C"
                         " and the pressure above 0 bar\n";
    }
}

}  // namespace

void Stage_Host() {
    std::cout << '\n' << Separator
              << "\nVOLUMETRIC DATA of HOST MINERAL (Compressibility, Expansion)"
              << "\n\n\tQuartz : Hosieni et al. (1985)"
              << "\n\tother minerals : Berman (1988)";
    if (EoS == 9) {
        // Bodnar & Vityk: the isochore comes from Th, without a host.
        std::cout << "\n\nVolumetric data of both fluid and mineral are not included";
        Mineral = 0;
        min = 0;
        return;
    }
    std::cout << "\n\nIn which mineral group is the fluid trapped:\n";
    Group = Ask_Item(Groups, 12, 0, 11);
    Mineral_Choice();
    T0 = 298.15;
    P0 = 0.1;
    if (Group >= 1) Reference_Point();
}

}  // namespace dorvac
