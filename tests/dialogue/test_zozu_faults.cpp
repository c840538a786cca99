// Whole runs of zozu where an answer or a model leads nowhere: the salt of a
// brine that dissolves no gas, the salinity of an ice-melting temperature,
// gas mixtures without a split or a homogenisation point, answers off a
// saturation curve or outside their physical range, and the end of input at
// every prompt. Reference values: Bodnar (1993) for the freezing points of
// H2O-NaCl (0.6000, 1.4606, 2.7709, 4.9324 mol/kg at -2, -5, -10, -20 C).
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "zozu_run.h"

namespace {

const std::string u75(75, '_');
const double M_NaCl = 22.989768 + 35.4527;  // the element table's weights

// The part of the report from `title` to the next separator.
std::string Block(const std::string& f, const std::string& title) {
    const std::size_t p = f.find(title);
    if (p == std::string::npos) return "";
    return f.substr(p, f.find(u75, p) - p);
}

// Every "vol.%" figure of a report lies within 0 and 100.
void Expect_Volume_Fractions_In_Range(const std::string& f, const std::string& what) {
    for (std::size_t p = f.find(" vol.%"); p != std::string::npos; p = f.find(" vol.%", p + 1)) {
        const std::size_t b = f.rfind(' ', p - 1);
        const double v = std::stod(f.substr(b + 1, p - b - 1));
        EXPECT_GE(v, 0.0) << what;
        EXPECT_LE(v, 100.0) << what;
    }
}

// A whole run that ends normally with its report and no number that is not
// one.
void Expect_Complete(const RunResult& run, const std::string& file, const std::string& what) {
    EXPECT_EQ(run.status, 0) << what << run.err;
    EXPECT_EQ(run.err, "") << what;
    EXPECT_TRUE(Has(run.out, "\nEnd of program")) << what;
    const std::string f = run.File(file);
    EXPECT_TRUE(Has(f, "\nZOZU FLUID INCLUSION")) << what;
    for (const char* bad : {"nan", "inf"}) {
        EXPECT_FALSE(Has(run.out, bad)) << what << " " << bad;
        EXPECT_FALSE(Has(f, bad)) << what << " " << bad;
    }
    Expect_Volume_Fractions_In_Range(f, what);
}

}  // namespace

// H2S and O2 do not dissolve: the brine keeps its salt. The aqueous solution
// has the ion fractions of the same answers for H2O-NaCl alone (Krumgalz et
// al. volumes there too), and its volume differs only by the compression at
// the inclusion's pressure; the bulk holds Na+ and Cl-.
TEST(ZozuFaults, BrineWithAGasThatDoesNotDissolveKeepsItsSalt) {
    const RunResult alone = Zozu("1 2 2 1 1 -5 3 2 80 r.txt");
    Expect_Complete(alone, "r.txt", "H2O-NaCl");
    const std::string ref = Block(alone.File("r.txt"), "\nAQUEOUS SOLUTION");
    const std::string ref_ions = ref.substr(ref.find("\n\namount-of-substance fractions"));
    const double ref_vm = After(ref, "\n\nVm (cc/mol)\t");
    const double ref_d = After(ref, "\nD (g/cc)\t");
    ASSERT_GT(ref_vm, 15.0);
    EXPECT_TRUE(Has(ref_ions, "\nNa+\t\t"));

    const struct {
        const char* what;
        std::string answers;
    } cases[] = {
        {"H2O-H2S-NaCl", "2 y n n n n y n n n n y n n n n 3 10 1 1 1 -5 80 r.txt"},
        {"H2O-O2-NaCl", "2 y n n n n n n n y n y n n n n 3 -150 1 1 1 -5 80 r.txt"},
    };
    for (const auto& c : cases) {
        const RunResult run = Zozu(c.answers);
        Expect_Complete(run, "r.txt", c.what);
        const std::string f = run.File("r.txt");
        const std::string aq = Block(f, "\nAQUEOUS SOLUTION");
        EXPECT_EQ(aq.substr(aq.find("\n\namount-of-substance fractions")), ref_ions) << c.what;
        const double vm = After(aq, "\n\nVm (cc/mol)\t");
        const double d = After(aq, "\nD (g/cc)\t");
        const double P = After(f, "\n\nInternal pressure : ");
        ASSERT_GT(P, 0.1) << c.what;
        EXPECT_LT(vm, ref_vm) << c.what;  // compressed, by about 4.3e-4 per MPa
        EXPECT_GT(vm, ref_vm * (1.0 - 0.01)) << c.what;
        EXPECT_NEAR(vm / ref_vm, 1.0 - 4.3e-4 * P, 2e-4 * P) << c.what;
        EXPECT_NEAR(d / ref_d, ref_vm / vm, 2e-6) << c.what;
        const std::string bulk = Block(f, "\nZOZU FLUID INCLUSION");
        EXPECT_GT(After(bulk, "\nNa+\t\t"), 0.02) << c.what;
        EXPECT_EQ(After(bulk, "\nNa+\t\t"), After(bulk, "\nCl-\t\t")) << c.what;
    }
}

// One ice-melting temperature gives one salinity, with or without N2, close
// to Bodnar (1993), and the printed mass% is that of the printed molality.
TEST(ZozuFaults, IceMeltingSalinityAgainstBodnar1993) {
    const struct {
        const char* t;
        double bodnar;
    } cases[] = {{"-2", 0.6000}, {"-5", 1.4606}, {"-10", 2.7709}, {"-20", 4.9324}};
    for (const auto& c : cases) {
        double m[2];
        int k = 0;
        for (const std::string& system :
             {std::string("1 2 2 1 1 ") + c.t + " 3 2 80 r.txt",
              std::string("2 y n n y n n n n n n y n n n n 3 -150 1 1 1 ") + c.t + " 80 r.txt"}) {
            const RunResult run = Zozu(system);
            Expect_Complete(run, "r.txt", system);
            const std::string f = run.File("r.txt");
            const std::size_t p = f.find("\t\tMolality\tMass%\nNaCl\t\t");
            ASSERT_NE(p, std::string::npos) << system;
            std::istringstream line(f.substr(p + 22));
            double molality = 0, mass = 0;
            line >> molality >> mass;
            EXPECT_NEAR(molality, c.bodnar, 0.02 * c.bodnar) << system;
            // Both figures are printed to 1e-6: the molality's rounding moves
            // the mass% by its slope, about 5 mass% per mol/kg.
            const double slope = 1e5 * M_NaCl / std::pow(molality * M_NaCl + 1000.0, 2);
            EXPECT_NEAR(mass, 100.0 * molality * M_NaCl / (molality * M_NaCl + 1000.0),
                        5e-7 * (1.0 + slope) + 1e-9)
                << system;
            EXPECT_NEAR(After(run.out, "\n\tMass% NaCl = "), mass, 1e-4 * mass) << system;
            m[k++] = molality;
        }
        EXPECT_NEAR(m[1], m[0], 0.002 * m[0]) << c.t;
    }
}

// CO2 0.95/CH4 0.05 homogenised into the liquid at 25 C (Holloway) or 22 C
// (Bowers & Helgeson): at 20 C the split gives a vapour fraction of
// thousands. No percentages of it are shown: one line on the console and in
// the report, and no blocks of its two phases.
TEST(ZozuFaults, SplitWithoutTwoPhasesAt20CIsNoVolumeFraction) {
    const std::string line = "No two-phase state of the gas mixture was found at 20 \xB0" "C";
    for (const std::string& answers :
         {std::string("1 7 0.95 0.05 3 25 2 6 n n r.txt"),
          std::string("1 8 0.95 0.05 3 25 2 6 n n 40 r.txt"),
          std::string("1 7 0.95 0.05 3 22 2 7 n n r.txt")}) {
        const RunResult run = Zozu(answers);
        Expect_Complete(run, "r.txt", answers);
        // The solver's own text stays as it is.
        EXPECT_TRUE(Has(run.out, "\nNo solution: volume fraction is not a value between 0 and 1"))
            << answers;
        EXPECT_EQ(Count(run.out, "\n\t" + line), 1) << answers;
        const std::string f = run.File("r.txt");
        EXPECT_TRUE(Has(f, "\n\nFluid phases present :" +
                               std::string(answers[2] == '8'
                                               ? "\n 1. liquid rim aqueous solution 40.000000 vol.%"
                                               : "") +
                               "\n " + line + "\n\n" + u75))
            << answers;
        EXPECT_FALSE(Has(f, "gas mixture -")) << answers;
        EXPECT_FALSE(Has(f, "liquid-like gas mixture 1")) << answers;
        // Nor are the phases of a split that was not found described.
        EXPECT_FALSE(Has(f, "LIQUID-LIKE GAS MIXTURE")) << answers;
        EXPECT_FALSE(Has(f, "VAPOUR-LIKE GAS MIXTURE")) << answers;
    }
    // The gas-only bulk is the non-aqueous phase at homogenisation.
    const RunResult run = Zozu("1 7 0.95 0.05 3 25 2 6 n n r.txt");
    const std::string f = run.File("r.txt");
    EXPECT_EQ(After(f, "\n\nVm (cc/mol)\t"), After(f, "\nVh (cc/mol)\t"));
}

// Duan et al. (1996), CO2 0.9/CH4 0.1 homogenised into the liquid at 25 C:
// with the search from the Redlich & Kwong start both phases had one volume
// (142.727 cc/mol), no bubble point was found and the split at 20 C had a
// vapour fraction of -5e8; with each slot's root the bubble point has two
// phases and the split a vapour fraction between 0 and 1.
TEST(ZozuFaults, DuanSplitAt20CHasBothPhases) {
    const RunResult run = Zozu("1 7 0.9 0.1 3 25 2 10 n n r.txt");
    Expect_Complete(run, "r.txt", "Duan et al. (1996)");
    const double fraction = After(run.out, "\nVolume fraction vapour = ");
    EXPECT_GT(fraction, 0.0);
    EXPECT_LT(fraction, 1.0);
    EXPECT_FALSE(Has(run.out, "\nNo solution: volume fraction is not a value between 0 and 1"));
    EXPECT_GT(After(run.out, "\nPhase 1\t\t"), 10.0);
    EXPECT_GT(After(run.out, "\nPhase 2\t\t"), 10.0);
}

// Lee & Kesler bubble temperature of CO2 0.5/CH4 0.5 at 5 MPa from 20 C: the
// secant's first step lands where the model has no volume; the search of the
// range from the start then ends on the model's bubble point, two distinct
// phases below 20 C, without asking again and without a trivial warning.
TEST(ZozuFaults, MixtureBubblePointFromAFarStart) {
    const RunResult run = Zozu("1 7 0.5 0.5 4 5 2 4 20 n r.txt");
    Expect_Complete(run, "r.txt", "Lee & Kesler");
    EXPECT_FALSE(Has(run.out, "ERROR: no homogenisation conditions were found"));
    EXPECT_FALSE(Has(run.out, "nan"));
    EXPECT_FALSE(Has(run.out, "possible trivial solution"));
    EXPECT_EQ(Count(run.out, "First temperature approximation"), 1);
    const double v1 = After(run.out, "\nPhase 1\t\t"), v2 = After(run.out, "\nPhase 2\t\t");
    EXPECT_GT(v2, 1.5 * v1);
    const std::string f = run.File("r.txt");
    EXPECT_GT(After(f, "\n\nTh (K)\t\t"), 0.0);
    EXPECT_LT(After(f, "\n\nTh (K)\t\t"), 293.15);
    EXPECT_GT(After(f, "\nVh (cc/mol)\t"), 0.0);
}

// A homogenisation temperature off the saturation curve would give a bulk
// molar volume of 0: refused with one line giving the curve's range. The
// printed ends belong to the curve.
TEST(ZozuFaults, TemperaturesOffTheSaturationCurveAreAskedAgain) {
    const struct {
        const char* what;
        std::string answers, error;
        double th;
    } cases[] = {
        {"pure CO2 at 40 C", "2 n y n n n n n n n n n n n n n 3 40 20 2 r.txt",
         "\n\tERROR: Th lies outside the saturation curve of pure CO2 : from -56.6 to 31.0 "
         "\xB0" "C\n",
         293.15},
        {"water at 400 C", "1 1 1 400 300 2 r.txt",
         "\tERROR: Th lies outside the saturation curve of pure H2O : from 0.01 to 373.946 "
         "\xB0" "C\n",
         573.15},
        {"water at 0.01 C", "1 1 1 0.01 2 r.txt", "", 273.16},
    };
    for (const auto& c : cases) {
        const RunResult run = Zozu(c.answers);
        Expect_Complete(run, "r.txt", c.what);
        EXPECT_EQ(Count(run.out, "ERROR"), c.error.empty() ? 0 : 1) << c.what;
        if (!c.error.empty()) {
            EXPECT_TRUE(Has(run.out, c.error)) << c.what;
        }
        const std::string f = run.File("r.txt");
        EXPECT_GT(After(f, "\n\nVm (cc/mol)\t"), 15.0) << c.what;
        EXPECT_GT(After(f, "\nD (g/cc)\t"), 0.1) << c.what;
        const double th = After(f, c.th > 280 && c.answers[0] == '2' ? "\n\nTh (K)\t\t"
                                                                       : "\n\nTh (K)\t");
        EXPECT_NEAR(th, c.th, 5e-7) << c.what;
    }
}

// Answers that lead nowhere are refused and asked again: fractions outside
// 0..1, a mixture model that is none, ice melting above 0 C.
TEST(ZozuFaults, AnswersThatLeadNowhereAreAskedAgain) {
    const struct {
        const char* what;
        std::string answers, error;
        int errors;
    } cases[] = {
        {"fractions 1.5 and -0.5", "1 7 1.5 -0.5 0.9 0.1 3 10 2 5 n r.txt",
         "\n\tERROR: a fraction must lie between 0 and 1\n", 2},
        {"mixture models 0, 11 and 64", "1 7 0.9 0.1 3 10 2 0 11 64 5 n r.txt",
         "\n\tERROR: choose a number between 1 and 10\n", 3},
        {"ice melting at 1 C", "1 2 2 1 1 1 -5 3 2 80 r.txt",
         "\n\tERROR: Tm(ice) must lie between -273.15 and 0 \xB0" "C\n", 1},
        {"a density of 0", "1 7 0.9 0.1 1 0 0.8 2 5 r.txt",
         "\n\tERROR: the density must be larger than 0\n", 1},
    };
    for (const auto& c : cases) {
        const RunResult run = Zozu(c.answers);
        Expect_Complete(run, "r.txt", c.what);
        EXPECT_EQ(Count(run.out, c.error), c.errors) << c.what;
        EXPECT_EQ(Count(run.out, "ERROR"), c.errors) << c.what;
        EXPECT_GT(After(run.File("r.txt"), "\n\nVm (cc/mol)\t"), 15.0) << c.what;
    }
}

// A typed density above 3 g/cc (1e300, or 8.5 for 0.85) is no fluid of an
// inclusion: refused in one line naming the bound, and asked again.
TEST(ZozuFaults, FigureWithoutAValueIsNoResult) {
    const RunResult run = Zozu("1 3 1 1e300 8.5 0.85 2 40 r.txt");
    Expect_Complete(run, "r.txt", "1e300 g/cc");
    EXPECT_EQ(Count(run.out, "\n\tERROR: the density must be at most 3 g/cc\n"), 2);
    EXPECT_EQ(Count(run.out, "ERROR"), 2);
    EXPECT_TRUE(Has(run.out, "\n\tDensity = 0.85 g/cc"));

    // H2S typed at 1.2 g/cc, denser than its liquid anywhere on the curve:
    // no saturation temperature, and the Holloway pressure at 20 C is 0
    // (the volume lies below its co-volume). Neither is shown as a figure.
    const RunResult h2s = Zozu("2 n n n n n y n n n n n n n n n 1 1.2 1 r.txt");
    Expect_Complete(h2s, "r.txt", "H2S at 1.2 g/cc");
    EXPECT_TRUE(Has(h2s.out, "\n\tTotal homogenisation at no result K (no result \xB0" "C)"));
    EXPECT_TRUE(Has(h2s.File("r.txt"), "\n\nInternal pressure : no result MPa"));
}

// An ice-melting temperature far below the eutectic with CO2 dissolving at
// every step: the search ends quickly (it took 9 to 12 s).
TEST(ZozuFaults, IceMeltingSearchWithoutSolutionEndsQuickly) {
    const RunResult run = Zozu("1 4 3 25 2 1 1 -100 70 r.txt");
    Expect_Complete(run, "r.txt", "-100 C");
    EXPECT_TRUE(Has(run.out, "No convergence for molality calculation of aqueous solution!"));
    EXPECT_TRUE(Has(run.File("r.txt"), "\n\nNo solution!"));
    EXPECT_LT(run.seconds, 5.0);
}

// The input ending after any answer of these runs: one line on standard
// error, status 1, no result file.
TEST(ZozuFaults, EndOfInputAtEveryPromptExitsOne) {
    const char* const scripts[] = {
        "1 4 3 25 2 1 1 -3.5 70 r.txt",
        "1 7 0.95 0.05 3 25 2 5 n n r.txt",
        "1 7 0.5 0.5 4 5 2 4 20 5 -30 n n r.txt",
        "1 2 1 4 1 -5 2 2 80 r.txt",
        "2 y n n n n y n n n n y n n n n 3 10 1 1 1 -5 80 r.txt",
        "1 1 1 400 300 2 no/dir.txt r.txt",
    };
    for (const char* script : scripts) {
        std::istringstream in(script);
        std::vector<std::string> tokens;
        for (std::string t; in >> t;) tokens.push_back(t);
        std::string prefix;
        for (std::size_t n = 0; n + 1 < tokens.size(); ++n) {
            const RunResult run = Zozu(prefix);
            EXPECT_EQ(run.status, 1) << "[" << prefix << "]";
            EXPECT_EQ(run.err, "The input ended before the dialogue was complete.\n")
                << "[" << prefix << "]";
            EXPECT_FALSE(run.Has_File("r.txt")) << "[" << prefix << "]";
            prefix += tokens[n] + " ";
        }
    }
}

// A homogenisation the solver flags, or one outside any fluid's bounds, is
// no homogenisation: one line, and the homogenisation is asked again; no
// report is written from it. The secant alone ended on Th 44,891,558 K (Duan
// et al. 1996, Vm 1.09e10 cm3/mol), on 10.96 K with a gas of 4.59 g/cc, and
// on the trivial solution at 5.7e-8 MPa with a liquid of -19.03 cm3/mol.
TEST(ZozuFaults, FlaggedHomogenisationIsAskedAgain) {
    const char* const scripts[] = {
        "1 7 0.176339 0.823661 4 0.03423 3 10 -81.4 n n r.txt",
        "1 9 0.7622 0.2378 4 11.2048 1 10 -89.9 n 7 4 0 84.7 r.txt",
        "2 y n y n n n n y n n n n n n n 0.038 0.962 3 -85.83 2 5 n 29.83 n n 70 r.txt",
    };
    const std::string again =
        "\n\tERROR: no homogenisation conditions were found; give another value\n";
    for (const char* answers : scripts) {
        const RunResult run = Zozu(answers);
        EXPECT_EQ(run.status, 1) << answers;  // the script ends where it is asked again
        EXPECT_GE(Count(run.out, again), 1) << answers;
        EXPECT_FALSE(run.Has_File("r.txt")) << answers;
        EXPECT_FALSE(Has(run.out, "Gas mixture calculations:")) << answers;
    }
}

// Peng & Robinson CO2 0.9/CH4 0.1, dew point at 5 MPa from 20 C, and CO2
// 0.5/CH4 0.5, bubble point at 5 MPa from 20 C: the secant ended on "No
// solution" (293.15 K) and on 6.67 K, and declining a restart wrote those
// states as the inclusion's (1.157 and 1.125 g/cc, 114 and 20,373 MPa at
// 20 C). The report now holds the model's points (281.265 and 210.278 K by
// a Peng & Robinson written apart, vapour 284.524 cm3/mol at the dew point,
// liquid 44.1889 cm3/mol at the bubble point).
TEST(ZozuFaults, DeclinedRestartReportsTheModelPoint) {
    const struct {
        const char* answers;
        double Th, Vh;
    } cases[] = {
        {"1 7 0.9 0.1 4 5 1 5 20 n r.txt", 281.264804, 284.524335},
        {"1 7 0.5 0.5 4 5 2 5 20 n r.txt", 210.278015, 44.1889332},
    };
    for (const auto& c : cases) {
        const RunResult run = Zozu(c.answers);
        Expect_Complete(run, "r.txt", c.answers);
        const std::string f = run.File("r.txt");
        EXPECT_NEAR(After(f, "\n\nTh (K)\t\t"), c.Th, 2e-6) << c.answers;
        EXPECT_NEAR(After(f, "\nVh (cc/mol)\t"), c.Vh, 2e-6 * c.Vh) << c.answers;
        EXPECT_FALSE(Has(run.out, "possible trivial solution")) << c.answers;
        EXPECT_FALSE(Has(run.out, "No solution")) << c.answers;
    }
}

// H2O-CO2-CH4-NaCl whose gas homogenises at -116 C (Holloway): at 20 C the
// internal pressure (0.0014 MPa) lies below water's vapour pressure (0.0023
// MPa), where no gas partition exists. The aqueous fractions summed to 0.62
// (a density of 0.643 g/cc for 1 mol/kg NaCl); now the liquid is the
// gas-free brine, said so in one line, its fractions summing to 1.
TEST(ZozuFaults, AqueousFractionsBelowTheVapourPressureOfWaterSumToOne) {
    const RunResult run = Zozu("1 9 0.6 0.4 3 -116 3 6 n 5 2 1 80 r.txt");
    Expect_Complete(run, "r.txt", "gas at -116 C");
    EXPECT_EQ(Count(run.out, "\n\tNo gas partition with the aqueous liquid was found at this "
                             "pressure: the liquid is taken without dissolved gas"),
              1);
    const std::string aq = Block(run.File("r.txt"), "AQUEOUS SOLUTION (at 20");
    ASSERT_NE(aq, "");
    const double xw = After(aq, "\nH2O\t\t"), na = After(aq, "\nNa+\t\t"), cl = After(aq, "\nCl-\t\t");
    EXPECT_NEAR(xw + na + cl, 1.0, 3e-6);
    EXPECT_NEAR(na, 1.0 / (1000.0 / (2 * 1.00794 + 15.9994) + 2.0), 2e-6);
    EXPECT_GT(After(aq, "\nD (g/cc)\t"), 1.0);
    EXPECT_FALSE(Has(aq, "\nCO2\t"));
}

// Zhang & Frantz far beyond its salinities (23.7 mol/kg KCl beside 19.8
// mol/kg CaCl2, Th 345 C) gives a bulk of 128.77 g/cc: no fluid is denser
// than 3 g/cc, so its volume and density are no result, with one line why
// in the report and on the console.
TEST(ZozuFaults, DensityAboveThreeIsNoResult) {
    const RunResult run = Zozu("2 y n n n n n n n n n n y y n n 2 7 4 0.2395 0.2003 4 1 345 3 r.txt");
    Expect_Complete(run, "r.txt", "Zhang & Frantz at 23.7 mol/kg KCl");
    const std::string line =
        "a density above 3 g/cc, which no fluid has: its volume and density are no result";
    EXPECT_EQ(Count(run.out, "\n\tZOZU FLUID INCLUSION: " + line), 1);
    const std::string f = run.File("r.txt");
    EXPECT_TRUE(Has(f, "\n\nVm (cc/mol)\tno result\nD (g/cc)\tno result\n" + line + "\n"));
    EXPECT_FALSE(Has(f, "128.77"));
}
