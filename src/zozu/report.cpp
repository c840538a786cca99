// The result report of zozu: the file-name question, the report written in
// one pass into the named file, and the closing lines on the console.
#include <cstdio>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <iostream>
#include <string>

#include "globals/console.h"
#include "globals/numdef.h"
#include "globals/resultfile.h"
#include "zozu/citations.h"
#include "thermo/brinevap.h"
#include "globals/figure.h"
#include "zozu/report.h"
#include "zozu/zozu.h"

namespace {

Gas* const gases[10] = {&H2O, &CO2, &CH4, &N2, &C2H6,
                        &H2S, &NH3, &H2,  &O2, &CO};
const char* const gas_format[10] = {
    "\nH2O\t\t%f", "\nCO2\t\t%f",  "\nCH4\t\t%f", "\nN2\t\t%f",
    "\nC2H6\t\t%f", "\nH2S\t\t%f", "\nNH3\t\t%f", "\nH2\t\t%f",
    "\nO2\t\t%f",  "\nCO\t\t%f"};

Ion* const ions[6] = {&iNa, &iK, &iCa, &iMg, &iFe, &iCl};
const char* const ion_format[6] = {"\nNa+\t\t%f",  "\nK+\t\t%f",
                                   "\nCa++\t\t%f", "\nMg++\t\t%f",
                                   "\nFe++\t\t%f", "\nCl-\t\t%f"};

Salt* const salts[5] = {&NaCl, &KCl, &CaCl2, &MgCl2, &FeCl2};
const char* const salt_format[5] = {
    "\nNaCl\t\t%f\t%f", "\nKCl\t\t%f\t%f", "\nCaCl2\t\t%f\t%f",
    "\nMgCl2\t\t%f\t%f", "\nFeCl2\t\t%f\t%f"};

// Model names of the aqueous solution; not the citations of Print_EoS.
const char* Aqueous_Model_Name(int EoS) {
    switch (EoS) {
        case 0: return "Combination of Duan et al. (1992) and Krumgalz et al. (1996)";
        case 5: return "Archer (1992)";
        case 17: return "Duan et al. (1992)";
        case 32: return "Holmes et al. (1997)";
        case 38: return "Krumgalz et al. (1996)";
        case 46: return "Oakes et al. (1990)";
        case 66: return "Wagner & Pruss (1993)";
        default: return "";
    }
}

const std::string underscores(75, '_');

// fprintf for the formats of the report (%f, %d and %%), each conversion
// taking the next of values: a figure that is not a finite number is no
// result, and is written as such rather than as nan or inf.
void Put(std::FILE* f, const char* format, std::initializer_list<double> values) {
    const double* v = values.begin();
    for (const char* c = format; *c != '\0'; ++c) {
        if (c[0] != '%' || c[1] == '\0') {
            std::fputc(*c, f);
            continue;
        }
        ++c;
        if (*c == '%') {
            std::fputc('%', f);
        } else if (v == values.end()) {
            continue;
        } else if (*c == 'd') {
            std::fprintf(f, "%d", static_cast<int>(*v++));
        } else if (std::isfinite(*v)) {
            std::fprintf(f, "%f", *v++);
        } else {
            std::fputs("no result", f);
            ++v;
        }
    }
}

// Phases whose computed density lies above Highest_Density: no fluid has
// one, so their molar volume and density are no result.
std::string too_dense;

const char* const too_dense_line =
    "a density above 3 g/cc, which no fluid has: its volume and density are no result";

// The Vm and D lines of a phase (what: its name in the console line).
void Volume_Density(std::FILE* f, const char* vm_format, double Vm, double D,
                    const char* what) {
    if (D > Highest_Density) {
        const double none = std::nan("");
        Put(f, vm_format, {none});
        Put(f, "\nD (g/cc)\t%f", {none});
        std::fprintf(f, "\n%s", too_dense_line);
        too_dense += std::string("\n\t") + what + ": " + too_dense_line;
        return;
    }
    Put(f, vm_format, {Vm});
    Put(f, "\nD (g/cc)\t%f", {D});
}

void Separator(std::FILE* f) { std::fprintf(f, "\n\n%s", underscores.c_str()); }

void Gas_Lines(int phase) {
    for (int gas = 0; gas < 10; gas++) Print_Molefraction(gas, phase);
}

void Ion_Lines(std::FILE* f, int phase) {
    for (int i = 0; i < 6; i++)
        if (ions[i]->Molefraction[phase] > 0.0)
            Put(f, ion_format[i], {ions[i]->Molefraction[phase]});
}

void Phase_Block(std::FILE* f, const char* title, int eos, int slot) {
    Separator(f);
    std::fputs(title, f);
    std::fputs("\n\nEquation of state: ", f);
    Print_EoS(eos);
    Volume_Density(f, "\n\nVm (cc/mol)\t%f", Molar_Volume[slot], Density[slot], title + 1);
    std::fputs("\n\namount-of-substance fractions", f);
}

void Write_Report(std::FILE* f) {
    using namespace zozu;
    const int sys = zozu::system;

    // Block 1, banner.
    std::fputs("", f);
    std::fputs("\n", f);
    std::fputs("\n", f);
    std::fprintf(f, "\nFilename : %s", filename);
    std::fprintf(f, "\n%s", underscores.c_str());

    // Block 2, bulk fluid inclusion.
    std::fputs("\nZOZU FLUID INCLUSION", f);
    if (methode3 == 1 && sys > -1) {
        std::fputs("\n\nTotal homogenisation conditions:", f);
        Put(f, "\n\nTh (K)\t%f (%f \xB0" "C)", {Ttotal, Ttotal - 273.15});
        Put(f, "\nPh (MPa)\t%f (%f bar)", {Ptotal, 10.0 * Ptotal});
        if (Ptotal_approximation)
            std::fprintf(f, "\n%s", Brine_Psat_Approximation(Ttotal).c_str());
        std::fputs("\n\nEquation of state: ", f);
        Print_EoS(EoSbulk);
    }
    if (methode3 == 2)
        std::fputs("\n\nVolume fraction estimates are used for bulk fluid "
                   "calculations", f);
    Volume_Density(f, "\n\nVm (cc/mol)\t%f", Molar_Volume[0], Density[0],
                   "ZOZU FLUID INCLUSION");
    std::fputs("\n\namount-of-substance fractions", f);
    Gas_Lines(0);
    Ion_Lines(f, 0);

    // Block 3, room temperature.
    Separator(f);
    std::fputs("\nFluid inclusion at room temperature (20 \xB0" "C)", f);
    Put(f, "\n\nInternal pressure : %f MPa", {Positive(P20)});
    std::fputs("\n\nFluid phases present :", f);
    int count = 1;
    if (Present[aq_liquid] == 1) {
        Put(f, "\n %d. liquid rim aqueous solution %f vol.%%",
            {double(count), 100.0 * Fraction[aq_liquid]});
        count++;
    }
    if (no_split20 && (Present[liq20] == 1 || Present[vap20] == 1)) {
        std::fprintf(f, "\n %s", no_split20_text);
    } else {
        if (Present[liq20] == 1) {
            Put(f, "\n %d. liquid-like gas mixture %f vol.%%",
                {double(count), 100.0 * Fraction[liq20]});
            count++;
        }
        if (Present[vap20] == 1) {
            Put(f, "\n %d. vapour-like gas mixture %f vol.%%",
                {double(count), 100.0 * Fraction[vap20]});
            count++;
        }
    }
    if (Present[1] == 1)
        Put(f, "\n %d. vapour-like gas mixture %f vol.%%",
            {double(count), 100.0 * Fraction[1]});

    // Blocks 4 and 5, the gas mixture at 20 C; a split that was not found
    // has no phases to describe.
    if (Present[liq20] == 1 && !no_split20) {
        Phase_Block(f, "\nLIQUID-LIKE GAS MIXTURE (at 20 \xB0" "C)", EoS20, liq20);
        Gas_Lines(liq20);
    }
    if (Present[vap20] == 1 && !no_split20) {
        Phase_Block(f, "\nVAPOUR-LIKE GAS MIXTURE (at 20 \xB0" "C)", EoS20, vap20);
        Gas_Lines(vap20);
    }

    // Block 6, the water-vapour bubble: only its water is listed.
    if (Present[1] == 1) {
        Phase_Block(f, "\nVAPOUR-LIKE GAS MIXTURE (at 20 \xB0" "C)", 66, 1);
        if (H2O.Molefraction[1] > 0.0)
            Put(f, "\nH2O\t\t%f", {H2O.Molefraction[1]});
    }

    // Block 7, homogenisation of the non-aqueous phase.
    if ((sys == -1 || sys == 3 || sys == 4) && Ph > 0.0) {
        Separator(f);
        std::fputs("\nHOMOGENISATION CONDITIONS OF NON-AQUEOUS PHASES", f);
        std::fputs("\n\nEquation of state: ", f);
        Print_EoS(EoShom);
        Put(f, "\n\nTh (K)\t\t%f (%f \xB0" "C)", {Th, Th - 273.15});
        Put(f, "\nPh (MPa)\t%f (%f bar)", {Ph, 10.0 * Ph});
        Put(f, "\nVh (cc/mol)\t%f", {Vh});
        Put(f, "\nDh (g/cc)\t%f", {Dh});
        std::fputs("\n\namount-of-substance fractions", f);
        Gas_Lines(mode);
    }

    // Block 8, the aqueous solution, with block 9 inside it.
    if (Present[aq_liquid] == 1) {
        Separator(f);
        std::fputs("\nAQUEOUS SOLUTION (at 20 \xB0" "C)", f);
        std::fputs("\n\nEquation of state for volumetric properties: ", f);
        std::fputs(Aqueous_Model_Name(EoS20liq), f);
        if (CO2.Molefraction[aq_liquid] > 0.0)
            std::fputs("\nHenry constant CO2: Carroll et al. (1991), Carroll & "
                       "Mather (1992)", f);
        if (CH4.Molefraction[aq_liquid] > 0.0)
            std::fputs("\nHenry constant CH4: Rettich et al. (1981)", f);
        if (N2.Molefraction[aq_liquid] > 0.0)
            std::fputs("\nHenry constant N2: Benson & Kraus (1976)", f);
        if (C2H6.Molefraction[aq_liquid] > 0.0)
            std::fputs("\nHenry constant C2H6: Rettich et al. (1981)", f);
        Volume_Density(f, "\n\nVm (cc/mol)\t%f", Molar_Volume[aq_liquid],
                       Density[aq_liquid], "AQUEOUS SOLUTION (at 20 \xB0" "C)");
        std::fputs("\n\namount-of-substance fractions", f);
        Gas_Lines(aq_liquid);
        Ion_Lines(f, aq_liquid);

        if (sys == 1 || sys == 2 || sys == 4) {
            Separator(f);
            std::fputs("\nICE MELTING CONDITIONS", f);
            if (sys == 1) {
                std::fputs("\n\nPurely empirical equation for salinity "
                           "calculation: ", f);
                Print_EoS(EoSion);
            } else if (methode2 == 1) {
                std::fputs("\n\nIon interaction model for salinity calculation "
                           "(Osmotic coefficients): ", f);
                Print_EoS(EoSion);
            } else {
                std::fputs(" \n\nNo Tm(ice) calculation with ion interaction "
                           "model", f);
            }
            if (PmIce > 0.0) {
                Put(f, "\n\nTm (K)\t\t%f (%f \xB0" "C)", {TmIce, TmIce - 273.15});
                Put(f, "\nPm (MPa)\t%f (%f bar)", {PmIce, 10.0 * PmIce});
            }
            double weight = 0.0;
            for (const Salt* s : salts) weight += s->Weight;
            if (!(weight > 0.0)) {
                std::fputs("\n\nNo solution!", f);
            } else {
                std::fputs("\n\nSalinity Aqueous Phase (associated salt "
                           "molecules)", f);
                std::fputs("\n\n\t\tMolality\tMass%", f);
                for (int i = 0; i < 5; i++)
                    if (salts[i]->Weight > 0.0)
                        Put(f, salt_format[i], {salts[i]->Molality, salts[i]->Weight});
            }
        }
    }

    // Block 10, end.
    std::fputs("\n", f);
}

}  // namespace

void Print_Molefraction(int gas, int phase) {
    if (zozu::stream == nullptr || gas < 0 || gas > 9 || phase < 0 || phase > 9)
        return;
    const double x = gases[gas]->Molefraction[phase];
    if (x > 0.0) Put(zozu::stream, gas_format[gas], {x});
}

namespace zozu {

namespace {

// How every report begins (block 1): a temporary that a killed run left and
// that begins so is taken over by the next run of the name.
const char Report_Opening[] = "\n\n\nFilename : ";

// The file name, asked until a result file of that name can be created.
void Ask_File() {
    std::cout << "\n" << underscores << "\nWrite results in file : " << std::flush;
    for (;;) {
        std::string name;
        // A longer name would not fit the 25 characters of `filename`: it is
        // refused with an error line and the question comes again.
        if (Read_Token(&name, sizeof filename - 1)) {
            std::memset(filename, 0, sizeof filename);
            std::memcpy(filename, name.data(), name.size());
            std::string why;
            stream = Result_Open(filename, &why, Report_Opening);
            if (stream != nullptr) return;
            std::cout << "\n\tERROR: the file " << filename << " cannot be created ("
                      << why << "); give another name\n";
        }
        std::cout << "Write results in file : " << std::flush;
    }
}

}  // namespace

int Stage_Report() {
    Ask_File();
    Console_Result_File(stream);
    too_dense.clear();
    Write_Report(stream);
    Console_Result_File(nullptr);
    std::cout << too_dense;
    std::string why;
    const bool written = Result_Commit(stream, &why);
    stream = nullptr;
    // The write error goes to standard error, before the closing line.
    if (!written)
        std::cerr << "ERROR: the results could not be written to " << filename << " ("
                  << why << ")\n"
                  << std::flush;
    std::cout << "\n\n" << underscores << "\nEnd of program\n" << std::flush;
    return written ? 0 : kWriteErrorStatus;
}

}  // namespace zozu
