// Whole runs of the zozu program with scripted answers, each in a working
// directory of its own. Reference values of water are those of the IAPWS
// formulation at saturation (20 C: 2.3393 kPa, 998.16 and 0.017314 kg/m3;
// 300 C: 8.5879 MPa, 712.14 kg/m3), of CO2 at 0 C (3.48504 MPa, 47.4551
// cm3/mol) and the Bodnar (1993) salinity of ice melting at -5 C.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

#include "zozu_run.h"

namespace {

const std::string u75(75, '_');

const std::string banner =
    "\n\n\n\n\n\nIncluded components:\n\n"
    "\t1. Fluids : H2O-CO2-CH4-N2-C2H6-H2S-NH3-H2-O2-CO\n"
    "\t2. Salts  : NaCl-KCl-CaCl2-MgCl2-FeCl2\n\n"
    "Zozu fluid V-X properties of inclusions are calculated from:\n\n"
    "\t- Homogenisation temperatures/pressures\n"
    "\t- Ice melting temperatures\n"
    "\t- Volume fraction estimates\n\n"
    "Properties of individual phases are calculated at room temperature\n\n"
    "Reference:\n\n\n" +
    u75 + "\nComponent definition:\n";

const std::string end_lines =
    "\n" + u75 + "\nWrite results in file : \n\n" + u75 + "\nEnd of program\n";

}  // namespace

TEST(ZozuRun, PureWaterFromTotalHomogenisation) {
    // Predefined H2O; total homogenisation at 300 C into the liquid.
    const RunResult run = Zozu("1 1 1 300 2 result.txt\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.substr(0, banner.size()), banner);
    ASSERT_GT(run.out.size(), end_lines.size());
    EXPECT_EQ(run.out.substr(run.out.size() - end_lines.size()), end_lines);
    EXPECT_TRUE(Has(run.out, "\n" + u75 + "\nGas mixture calculations:\n"
                             "\n\tIf bubble is present at room temperature: H2O "
                             "vapour"));
    EXPECT_TRUE(Has(run.out, "\n\tpure H2O fluid system"));
    EXPECT_TRUE(Has(run.out, "Calculation fluid inclusion properties at 20 \xB0" "C"));
    EXPECT_TRUE(Has(run.out, "Total Homogenisation and Volume Fractions"));

    const std::string f = run.File("result.txt");
    EXPECT_EQ(f.rfind("\n\n\nFilename : result.txt\n" + u75 +
                          "\nZOZU FLUID INCLUSION\n\nTotal homogenisation "
                          "conditions:\n\nTh (K)\t573.150000 (300.000000 \xB0" "C)",
                      0),
              0u);
    EXPECT_NEAR(After(f, "\nPh (MPa)\t"), 8.5879, 8.5879e-3);
    EXPECT_TRUE(Has(f, "\n\nEquation of state: Wagner & Pruss (1993)\n\nVm (cc/mol)\t"));
    const double vm = After(f, "\n\nVm (cc/mol)\t");
    EXPECT_NEAR(vm, 18.01528 / 0.71214, 25.3e-3);
    EXPECT_NEAR(After(f, "\nD (g/cc)\t"), 18.01528 / vm, 5e-7);
    EXPECT_TRUE(Has(f, "\n\namount-of-substance fractions\nH2O\t\t1.000000\n\n" + u75));
    EXPECT_NEAR(After(f, "\n\nInternal pressure : "), 0.0023393, 2e-6);
    // Liquid at 20 C 18.0485, vapour 1.0405e6 cm3/mol: 71.34 vol.% liquid.
    EXPECT_NEAR(After(f, "\n 1. liquid rim aqueous solution "), 71.34, 0.05);
    EXPECT_NEAR(After(f, "\n 2. vapour-like gas mixture "), 100 - 71.34, 0.05);
    EXPECT_NEAR(After(f, "\nVAPOUR-LIKE GAS MIXTURE (at 20 \xB0" "C)"
                         "\n\nEquation of state: Wagner & Pruss (1993)"
                         "\n\nVm (cc/mol)\t"),
                1.0405e6, 1.0405e3);
    EXPECT_TRUE(Has(f, "\nAQUEOUS SOLUTION (at 20 \xB0" "C)\n\nEquation of state "
                       "for volumetric properties: Wagner & Pruss (1993)\n\n"
                       "Vm (cc/mol)\t"));
    EXPECT_NEAR(After(f, "\nAQUEOUS SOLUTION (at 20 \xB0" "C)\n\nEquation of state "
                         "for volumetric properties: Wagner & Pruss (1993)\n\n"
                         "Vm (cc/mol)\t"),
                18.0485, 18.0485e-4);
    EXPECT_FALSE(Has(f, "ICE MELTING"));
    EXPECT_FALSE(Has(f, "HOMOGENISATION CONDITIONS"));
    EXPECT_EQ(f.substr(f.size() - 15), "\nH2O\t\t1.000000\n");
}

TEST(ZozuRun, PureWaterFromVolumeFraction) {
    const RunResult run = Zozu("1 1 2 50 r.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string f = run.File("r.txt");
    EXPECT_TRUE(Has(f, "\nZOZU FLUID INCLUSION\n\nVolume fraction estimates are "
                       "used for bulk fluid calculations\n\nVm (cc/mol)\t"));
    EXPECT_FALSE(Has(f, "Total homogenisation conditions"));
    // 1 / (0.5 / 18.0485 + 0.5 / 1.0405e6)
    const double vm = After(f, "\n\nVm (cc/mol)\t");
    EXPECT_NEAR(vm, 36.0964, 36.0964e-4);
    EXPECT_NEAR(After(f, "\nD (g/cc)\t"), 18.01528 / vm, 5e-7);
    EXPECT_TRUE(Has(f, "\n 1. liquid rim aqueous solution 50.000000 vol.%"
                       "\n 2. vapour-like gas mixture 50.000000 vol.%"));
}

TEST(ZozuRun, PureCarbonDioxideInclusion) {
    // Manual definition: CO2 only. Homogenisation at 0 C into the liquid.
    const RunResult run = Zozu("2 n y n n n n n n n n n n n n n 3 0 2 co2.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Has(run.out, "\nNon-aqueous phase: mixture CO2\n\n"
                             "Composition of the homogeneous non-aqueous phase\n"
                             "(amount-of-substance fraction, a number between 0 "
                             "and 1):\n\n\tx(CO2) = 1.0\n\n"
                             "Density of non-aqueous phase is obtained from:\n"));
    EXPECT_FALSE(Has(run.out, "Aqueous Solution"));
    EXPECT_TRUE(Has(run.out, "\nGas mixture:\n\n\tTotal homogenisation at 273.15 K "
                             "(0 \xB0" "C)\n\tMolar Volume = 47.455"));

    const std::string f = run.File("co2.txt");
    EXPECT_NEAR(After(f, "\n\nVm (cc/mol)\t"), 47.4551, 5e-5);
    EXPECT_TRUE(Has(f, "\n\namount-of-substance fractions\nCO2\t\t1.000000\n\n" + u75));
    EXPECT_FALSE(Has(f, "Total homogenisation conditions"));
    EXPECT_FALSE(Has(f, "Volume fraction estimates"));
    // One phase at 20 C, liquid-like, denser than the saturated liquid at
    // 20 C (773 kg/m3 at 5.73 MPa), so its pressure lies above 5.73 MPa.
    EXPECT_TRUE(Has(f, "\n 1. liquid-like gas mixture 100.000000 vol.%\n\n" + u75 +
                       "\nLIQUID-LIKE GAS MIXTURE (at 20 \xB0" "C)\n\nEquation of "
                       "state: Span & Wagner (1996)\n\nVm (cc/mol)\t"));
    EXPECT_GT(After(f, "\n\nInternal pressure : "), 5.73);
    EXPECT_TRUE(Has(f, "\nHOMOGENISATION CONDITIONS OF NON-AQUEOUS PHASES"
                       "\n\nEquation of state: Duschek et al. (1990)"
                       "\n\nTh (K)\t\t273.150000 (0.000000 \xB0" "C)\nPh (MPa)\t"));
    EXPECT_NEAR(After(f, "\nPh (MPa)\t"), 3.48504, 5e-6);
    EXPECT_NEAR(After(f, "\nVh (cc/mol)\t"), 47.4551, 5e-5);
    EXPECT_NEAR(After(f, "\nDh (g/cc)\t"), 44.0098 / 47.4551, 1e-6);
    EXPECT_FALSE(Has(f, "AQUEOUS SOLUTION"));
    EXPECT_FALSE(Has(f, "VAPOUR-LIKE"));
    EXPECT_EQ(f.substr(f.size() - 15), "\nCO2\t\t1.000000\n");
}

TEST(ZozuRun, WaterAndSaltWithAnEmpiricalModel) {
    // H2O-NaCl, empirical, Bodnar (1993), ice melting at -5 C: 7.8646 mass%
    // NaCl (1.78 T - 0.0442 T^2 + 0.000557 T^3 with T = 5), 1.46057 mol/kg.
    // Archer (1992) for the solution at 20 C, bulk from 80 vol.% liquid.
    const RunResult run = Zozu("1 2 1 4 1 -5 2 2 80 salt.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string f = run.File("salt.txt");
    EXPECT_TRUE(Has(f, "\nICE MELTING CONDITIONS\n\nPurely empirical equation for "
                       "salinity calculation: Bodnar (1993)"));
    EXPECT_TRUE(Has(f, "\nAQUEOUS SOLUTION (at 20 \xB0" "C)\n\nEquation of state "
                       "for volumetric properties: Archer (1992)"));
    EXPECT_TRUE(Has(f, "\n\nSalinity Aqueous Phase (associated salt molecules)"
                       "\n\n\t\tMolality\tMass%\nNaCl\t\t"));
    EXPECT_NEAR(After(f, "\nNaCl\t\t"), 1.46057, 5e-4);
    const std::size_t p = f.find("\nNaCl\t\t");
    ASSERT_NE(p, std::string::npos);
    EXPECT_NEAR(After(f.substr(p + 7), "\t"), 7.8646, 2e-3);
    // Bulk: water and the ions of the salt, summing to 1.
    EXPECT_TRUE(Has(f, "\nVolume fraction estimates are used for bulk fluid "
                       "calculations"));
    const double h2o = After(f, "\n\namount-of-substance fractions\nH2O\t\t");
    const double na = After(f, "\nNa+\t\t");
    const double cl = After(f, "\nCl-\t\t");
    EXPECT_NEAR(h2o + na + cl, 1.0, 2e-6);
    EXPECT_NEAR(na, cl, 1e-6);
    EXPECT_TRUE(Has(f, "\n 1. liquid rim aqueous solution 80.000000 vol.%"
                       "\n 2. vapour-like gas mixture 20.000000 vol.%"));
}

TEST(ZozuRun, WaterAndCarbonDioxideFromVolumeFraction) {
    // H2O-CO2; CO2 homogenises into the liquid at 25 C (6.4342 MPa, 710.5
    // kg/m3), so at 20 C it splits into saturated liquid (773.39 kg/m3) and
    // vapour (194.20 kg/m3) at 5.7291 MPa: 10.85 % vapour by the lever rule,
    // of the 60 vol.% left beside 40 vol.% aqueous liquid.
    const RunResult run = Zozu("1 3 3 25 2 40 h2oco2.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Has(run.out, "\n\tx(CO2) = 1.0\n\nPartial density of non-aqueous "
                             "phase is obtained from:\n"));
    EXPECT_TRUE(Has(run.out, "\n\tH2O (+ Gases according to Henry's law)\n"
                             "\nHenry's Law:\n\n\tCO2  : Carroll et al. (1991), "
                             "Carroll & Mather (1992)\n"));
    EXPECT_NEAR(After(run.out, "\n\tP (MPa) = "), 5.7291, 5.7e-3);
    const std::string warning =
        "\n" + std::string(76, '*') +
        "\n WARNING!\n Accurate equations of state are not available for "
        "H2O-Gas-Salt systems.\n Volume % of the aqueous liquid phase wetting "
        "the inclusion wall has to be\n introduced for bulk fluid calculation!\n" +
        std::string(76, '*');
    EXPECT_TRUE(Has(run.out, warning));

    const std::string f = run.File("h2oco2.txt");
    EXPECT_NEAR(After(f, "\n\nInternal pressure : "), 5.7291, 5.7e-3);
    EXPECT_TRUE(Has(f, "\n 1. liquid rim aqueous solution 40.000000 vol.%"
                       "\n 2. liquid-like gas mixture "));
    EXPECT_NEAR(After(f, "\n 2. liquid-like gas mixture "), 60 * (1 - 0.1085), 0.1);
    EXPECT_NEAR(After(f, "\n 3. vapour-like gas mixture "), 60 * 0.1085, 0.1);
    // Both gas phases at 20 C cite the saturation curve of homogenisation.
    EXPECT_EQ(Count(f, "\n\nEquation of state: Duschek et al. (1990)"), 3);
    EXPECT_NEAR(After(f, "\nLIQUID-LIKE GAS MIXTURE (at 20 \xB0" "C)\n\nEquation of "
                         "state: Duschek et al. (1990)\n\nVm (cc/mol)\t"),
                44.0098 / 0.77339, 0.06);
    EXPECT_NEAR(After(f, "\nVAPOUR-LIKE GAS MIXTURE (at 20 \xB0" "C)\n\nEquation of "
                         "state: Duschek et al. (1990)\n\nVm (cc/mol)\t"),
                44.0098 / 0.19420, 0.3);
    EXPECT_NEAR(After(f, "\nPh (MPa)\t"), 6.4342, 6.4e-3);
    EXPECT_NEAR(After(f, "\nDh (g/cc)\t"), 0.7105, 1e-3);
    EXPECT_TRUE(Has(f, "\nAQUEOUS SOLUTION (at 20 \xB0" "C)\n\nEquation of state "
                       "for volumetric properties: Duan et al. (1992)\nHenry "
                       "constant CO2: Carroll et al. (1991), Carroll & Mather "
                       "(1992)\n\nVm (cc/mol)\t"));
    EXPECT_FALSE(Has(f, "Total homogenisation conditions"));
    EXPECT_FALSE(Has(f, "ICE MELTING"));
    // Bulk of water and CO2 only.
    const std::string bulk = f.substr(0, f.find(u75, f.find("ZOZU FLUID")));
    const double h2o = After(bulk, "\n\namount-of-substance fractions\nH2O\t\t");
    const double co2 = After(bulk, "\nCO2\t\t");
    EXPECT_GT(co2, 0.0);
    EXPECT_NEAR(h2o + co2, 1.0, 2e-6);
}

TEST(ZozuRun, GasMixtureBubblePointWithPengRobinson) {
    // CO2-CH4 0.9/0.1 homogenising into the liquid at 10 C: the solver finds
    // the bubble pressure (answered n to its restart question). Methane
    // raises it above the vapour pressure of pure CO2 there (4.50 MPa).
    const RunResult run = Zozu("1 7 0.9 0.1 3 10 2 5 n mix.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::size_t menu = run.out.find("\t\t\t\t\t\t\tChoose number : ");
    const std::size_t restart =
        run.out.find("Do you want to change the numerical approximation? (y/n) ");
    const std::size_t summary = run.out.find("\nGas mixture calculations:\n");
    ASSERT_NE(restart, std::string::npos);
    EXPECT_LT(menu, restart);
    EXPECT_LT(restart, summary);
    const double ph = After(run.out, "\n\tHomogenisation pressure = ");
    EXPECT_GT(ph, 4.6);
    EXPECT_LT(ph, 10.0);
    EXPECT_TRUE(Has(run.out, "\nGas mixture:\n\n\tTotal homogenisation at 283.15 K "
                             "(10 \xB0" "C)\n\tMolar Volume = "));

    const std::string f = run.File("mix.txt");
    // Th 283.15 K lies below 20 C: one liquid-like phase, the model kept.
    EXPECT_TRUE(Has(f, "\n 1. liquid-like gas mixture 100.000000 vol.%\n\n" + u75 +
                       "\nLIQUID-LIKE GAS MIXTURE (at 20 \xB0" "C)\n\nEquation of "
                       "state: Peng & Robinson (1976)"));
    EXPECT_TRUE(Has(f, "\nHOMOGENISATION CONDITIONS OF NON-AQUEOUS PHASES\n\n"
                       "Equation of state: Peng & Robinson (1976)\n\nTh (K)\t\t"
                       "283.150000 (10.000000 \xB0" "C)"));
    EXPECT_NEAR(After(f, "\nPh (MPa)\t"), ph, 5e-6 * ph);
    const double vh = After(f, "\nVh (cc/mol)\t");
    EXPECT_NEAR(After(f, "\n\nVm (cc/mol)\t"), vh, 1e-9);
    EXPECT_NEAR(After(f, "\nDh (g/cc)\t"),
                (0.9 * 44.0098 + 0.1 * 16.04276) / vh, 1e-6);
    EXPECT_EQ(Count(f, "\nCO2\t\t0.900000\nCH4\t\t0.100000"), 3);
}

TEST(ZozuRun, ThieryMixtureOfOnePhaseAt20CIsCitedWithLeeKesler) {
    // CO2-CH4 by Thiery et al. (item 9), homogenising into the liquid at
    // 10 C: one liquid-like phase at 20 C, whose model is Lee & Kesler, while
    // the homogenisation keeps the Thiery et al. citation.
    const RunResult run = Zozu("1 7 0.9 0.1 3 10 2 9 n thiery.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string f = run.File("thiery.txt");
    EXPECT_TRUE(Has(f, "\n 1. liquid-like gas mixture 100.000000 vol.%\n\n" + u75 +
                       "\nLIQUID-LIKE GAS MIXTURE (at 20 \xB0" "C)\n\nEquation of "
                       "state: Lee & Kesler (1975)\n\nVm (cc/mol)\t"));
    EXPECT_TRUE(Has(f, "\nHOMOGENISATION CONDITIONS OF NON-AQUEOUS PHASES\n\n"
                       "Equation of state: Thiery et al. (1994), Soave (1972), "
                       "Lee & Kesler (1975)\n\nTh (K)\t\t283.150000 (10.000000 \xB0" "C)"));
    EXPECT_EQ(Count(f, "Equation of state: "), 2);
    // The same liquid at a higher temperature and the same volume.
    EXPECT_GT(After(f, "\n\nInternal pressure : "), After(f, "\nPh (MPa)\t"));
}

TEST(ZozuRun, SaltsWithoutWaterAreAskedAgain) {
    // Salts alone, or gases with salts but without water, are refused with
    // one line and the definition is asked again; the run then goes on as
    // the second definition alone: same report.
    const std::string no15 = "n n n n n n n n n n n n n n n ";
    const std::string no10 = "n n n n n n n n n n ";
    const std::string co2 = "n y n n n n n n n n n n n n n 3 0 2 r.txt";
    const struct {
        const char* what;
        std::string refused, error;
    } cases[] = {
        {"NaCl and CaCl2 alone", no10 + "y n y n n ", "no fluid component is included"},
        {"CO2 with NaCl", "n y n n n n n n n n y n n n n ",
         "salts are dissolved in H2O, which is not included"},
        {"nothing at all", no15, "no fluid component is included"},
    };
    const RunResult plain = Zozu("2 " + co2);
    ASSERT_EQ(plain.status, 0) << plain.err;
    for (const auto& c : cases) {
        const RunResult run = Zozu("2 " + c.refused + co2);
        ASSERT_EQ(run.status, 0) << c.what << run.err;
        EXPECT_EQ(Count(run.out, "\n\tERROR: " + c.error + "\n"), 1) << c.what;
        EXPECT_EQ(Count(run.out, "ERROR"), 1) << c.what;
        EXPECT_EQ(Count(run.out, "\nSalt System: "), 2) << c.what;
        EXPECT_EQ(run.File("r.txt"), plain.File("r.txt")) << c.what;
        EXPECT_FALSE(Has(run.out, "Salinity")) << c.what;
    }
}

// Each text found after the one before it in `text`.
void ExpectInOrder(const std::string& text, std::initializer_list<std::string> parts) {
    std::size_t at = 0;
    for (const std::string& part : parts) {
        const std::size_t p = text.find(part, at);
        EXPECT_NE(p, std::string::npos) << "missing or out of order: " << part;
        if (p == std::string::npos) return;
        at = p + part.size();
    }
}

TEST(ZozuRun, WaterCarbonDioxideAndSaltWithTheIonInteractionModel) {
    // Predefined H2O-CO2-NaCl. CO2 homogenises into the liquid at 25 C
    // (6.4342 MPa, 710.5 kg/m3); combined ion-interaction set; ice melts at
    // -3.5 C, where Bodnar (1993) puts 5.7124 mass% NaCl, 1.0366 mol/kg; the
    // sublimation pressure of ice there is 457 Pa. At 20 C the CO2 splits
    // into saturated liquid and vapour (773.39 and 194.20 kg/m3): 10.86 % of
    // the 30 vol.% beside the aqueous liquid is vapour.
    const RunResult run = Zozu("1 4 3 25 2 1 1 -3.5 70 sys4.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectInOrder(run.out, {"\t(1) predefined systems", "\t(10) changed my mind",
                            "\tx(CO2) = 1.0\n",
                            "Partial density of non-aqueous phase is obtained from:",
                            "\tHomogenisation Temperature (\xB0" "Celsius) = ",
                            "\t\t(3) Critical", "\t-Duschek et al. (1990): CO2",
                            "Gas mixture calculations:", "\tH2O + Gases + Salts",
                            "Henry's Law:", "\tCO2  : Carroll et al. (1991)",
                            "\tCramer (1982)", "Ion interaction model:",
                            "\t(9) Holmes et al. (1997) CaCl2-MgCl2",
                            "Salinity of dissolved salts:",
                            " WARNING!:\tdo not exceed eutectic temperatures:",
                            "Final melting temperature of ice (in \xB0" "Celsius) = ",
                            "\n\tNaCl = 100.0\n", "\nOsmotic coefficients\n",
                            "Calculation fluid inclusion properties at 20 \xB0" "C",
                            "\tIdeal mixing model between H2O-salt and H2O-gas system",
                            "\tP (MPa) = ", "Total Homogenisation and Volume Fractions",
                            " WARNING!\n Accurate equations of state",
                            "Percentage of aqueous liquid phase at 20\xB0" "C (0-100 vol%) = ",
                            "Write results in file : ", "End of program"});
    EXPECT_FALSE(Has(run.out, "H2O-Salts"));
    EXPECT_FALSE(Has(run.out, "Purely empirical"));
    EXPECT_FALSE(Has(run.out, "(1) Homogenisation Temperature\n\t(2) Volume Fraction"));

    const std::string f = run.File("sys4.txt");
    EXPECT_TRUE(Has(f, "\n 1. liquid rim aqueous solution 70.000000 vol.%"
                       "\n 2. liquid-like gas mixture "));
    EXPECT_NEAR(After(f, "\n 2. liquid-like gas mixture "), 30 * (1 - 0.1086), 0.05);
    EXPECT_NEAR(After(f, "\n 3. vapour-like gas mixture "), 30 * 0.1086, 0.05);
    EXPECT_NEAR(After(f, "\nPh (MPa)\t"), 6.4342, 6.4e-3);
    EXPECT_TRUE(Has(f, "\nAQUEOUS SOLUTION (at 20 \xB0" "C)\n\nEquation of state "
                       "for volumetric properties: Combination of Duan et al. (1992) "
                       "and Krumgalz et al. (1996)\nHenry constant CO2: Carroll et al. "
                       "(1991), Carroll & Mather (1992)\n\nVm (cc/mol)\t"));
    EXPECT_TRUE(Has(f, "\n\n" + u75 + "\nICE MELTING CONDITIONS\n\nIon interaction "
                       "model for salinity calculation (Osmotic coefficients): pers. "
                       "comm. C.M. Trevalan\n\nTm (K)\t\t269.650000 (-3.500000 \xB0" "C)"
                       "\nPm (MPa)\t"));
    EXPECT_NEAR(After(f, "\nPm (MPa)\t"), 457e-6, 2e-6);
    EXPECT_TRUE(Has(f, "\n\nSalinity Aqueous Phase (associated salt molecules)"
                       "\n\n\t\tMolality\tMass%\nNaCl\t\t"));
    EXPECT_NEAR(After(f, "\nNaCl\t\t"), 1.0366, 0.03);
    // The aqueous liquid holds dissolved CO2 and the ions of the salt; the
    // bulk counts water, CO2 and the two ions, summing to 1.
    const std::string aq = f.substr(f.find("\nAQUEOUS SOLUTION"));
    EXPECT_GT(After(aq, "\nCO2\t\t"), 0.0);
    EXPECT_NEAR(After(aq, "\nNa+\t\t"), After(aq, "\nCl-\t\t"), 1e-6);
    const std::string bulk = f.substr(0, f.find(u75, f.find("ZOZU FLUID")));
    const double sum = After(bulk, "\n\namount-of-substance fractions\nH2O\t\t") +
                       After(bulk, "\nCO2\t\t") + After(bulk, "\nNa+\t\t") +
                       After(bulk, "\nCl-\t\t");
    EXPECT_NEAR(sum, 1.0, 3e-6);
    EXPECT_FALSE(Has(bulk, "Total homogenisation conditions"));
    EXPECT_TRUE(Has(bulk, "Volume fraction estimates are used"));
}

// 10 mass% NaCl (empirical, Bodnar 1993), total homogenisation into the
// liquid by Zhang & Frantz. The pressure at homogenisation is the brine's
// liquid-vapour pressure: IAPWS-95 water (python3-iapws 1.5.2) times the
// Pitzer water activity, calculated apart (MPa). The bulk density stays
// Zhang & Frantz's (1987) fit at Th for 1.901205 mol/kg (g/cc, from their
// coefficients). Above water's critical point (400 C) Ph is their
// polynomial, 0.0061 + 0.2385 th - 0.002855 th^2 + 9.888e-6 th^3 bar, and
// one line on the console and in the report says so.
TEST(ZozuRun, ZhangFrantzHomogenisationAtTheBrinesVapourPressure) {
    const std::string Line =
        "Pressure at homogenisation: the model's approximation at this temperature "
        "(the brine's liquid-vapour pressure is computed from 0.01 to 373.946 \xB0" "C)";
    struct Case { int th; double ph, density; bool approximation; };
    const Case cases[] = {{20, 0.0021883, 1.05543604, false},
                          {100, 0.09483685, 1.01320749, false},
                          {200, 1.463185, 0.94386201, false},
                          {400, 27.14381, 0.0, true}};
    for (const Case& c : cases) {
        const RunResult run =
            Zozu("1 2 1 4 3 10 2 1 " + std::to_string(c.th) + " 2 zf.txt");
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string f = run.File("zf.txt");
        EXPECT_NEAR(After(f, "\nPh (MPa)\t"), c.ph, 1e-3 * c.ph + 1e-6) << c.th;
        if (c.density > 0.0) {
            EXPECT_NEAR(After(f, "\nD (g/cc)\t"), c.density, 1e-6) << c.th;
        }
        EXPECT_EQ(Count(run.out, "\tZhang & Frantz (1987) : H2O-NaCl-KCl-CaCl2\n\t" + Line),
                  c.approximation ? 1 : 0)
            << c.th;
        EXPECT_EQ(Has(f, " bar)\n" + Line + "\n\nEquation of state: Zhang & Frantz (1987)"),
                  c.approximation)
            << c.th;
        EXPECT_EQ(Count(f, Line), c.approximation ? 1 : 0) << c.th;
    }
}

TEST(ZozuRun, WaterAndSaltWithTheIonInteractionModelAndZhangFrantz) {
    // H2O-NaCl by the ion-interaction model (Archer 1992 set), ice melting at
    // -5 C (Bodnar 1993: 1.46057 mol/kg; ice sublimation 401.7 Pa), Archer
    // volumes at 20 C, total homogenisation into the liquid at 300 C.
    const RunResult run = Zozu("1 2 2 8 1 -5 2 1 300 2 sys2.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectInOrder(run.out, {"\t    Ion interaction model, osmotic coefficients (Pitzer, 1992)",
                            "Ion interaction model:", "\t(8) Archer (1992) NaCl",
                            "Salinity of dissolved salts:",
                            "Final melting temperature of ice (in \xB0" "Celsius) = ",
                            "\nOsmotic coefficients\n",
                            "Calculation fluid inclusion properties at 20 \xB0" "C",
                            "Equation of state aqueous system:",
                            "\t(2) Archer (1992): H2O-NaCl",
                            "Total Homogenisation and Volume Fractions",
                            "\t(1) Homogenisation Temperature\n\t(2) Volume Fraction",
                            "\tHomogenisation temperature (\xB0" "C) = ",
                            "\tMode of homogenisation: ",
                            "Equation of state to analyse total homogenisation:",
                            "\tZhang & Frantz (1987) : H2O-NaCl-KCl-CaCl2",
                            "Write results in file : ", "End of program"});
    EXPECT_FALSE(Has(run.out, "Purely empirical equation"));
    EXPECT_FALSE(Has(run.out, "pure H2O : from 0.01"));  // no water-curve warning

    const std::string f = run.File("sys2.txt");
    EXPECT_EQ(f.rfind("\n\n\nFilename : sys2.txt\n" + u75 +
                          "\nZOZU FLUID INCLUSION\n\nTotal homogenisation "
                          "conditions:\n\nTh (K)\t573.150000 (300.000000 \xB0" "C)"
                          "\nPh (MPa)\t",
                      0),
              0u);
    // Below the vapour pressure of pure water at 300 C (8.5879 MPa).
    EXPECT_LT(After(f, "\nPh (MPa)\t"), 8.5879);
    EXPECT_TRUE(Has(f, "\n\nEquation of state: Zhang & Frantz (1987)\n\nVm (cc/mol)\t"));
    const double liquid = After(f, "\n 1. liquid rim aqueous solution ");
    const double vapour = After(f, "\n 2. vapour-like gas mixture ");
    EXPECT_NEAR(liquid + vapour, 100.0, 2e-6);
    EXPECT_TRUE(Has(f, "\nVAPOUR-LIKE GAS MIXTURE (at 20 \xB0" "C)\n\nEquation of state: "
                       "Wagner & Pruss (1993)"));
    EXPECT_TRUE(Has(f, "\nAQUEOUS SOLUTION (at 20 \xB0" "C)\n\nEquation of state for "
                       "volumetric properties: Archer (1992)\n\nVm (cc/mol)\t"));
    EXPECT_TRUE(Has(f, "\nICE MELTING CONDITIONS\n\nIon interaction model for salinity "
                       "calculation (Osmotic coefficients): Archer (1992)\n\nTm (K)\t\t"
                       "268.150000 (-5.000000 \xB0" "C)\nPm (MPa)\t"));
    EXPECT_NEAR(After(f, "\nPm (MPa)\t"), 401.7e-6, 2e-6);
    EXPECT_NEAR(After(f, "\nNaCl\t\t"), 1.46057, 0.03);
    EXPECT_FALSE(Has(f, "HOMOGENISATION CONDITIONS"));
}

TEST(ZozuRun, InputEndingEarlyStopsWithStatusOne) {
    for (const char* answers : {"", "1", "1 1 1 300", "2 y n", "1 7 0.5"}) {
        const RunResult run = Zozu(answers);
        EXPECT_EQ(run.status, 1) << answers;
        EXPECT_NE(run.err, "") << answers;
        EXPECT_EQ(run.err.find("End of program"), std::string::npos) << answers;
    }
}

TEST(ZozuRun, UnreadableAnswersAreAskedAgain) {
    const RunResult run = Zozu("one 1 x 1 y 1 hot 300 2 again.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.Has_File("again.txt"));
    EXPECT_NEAR(After(run.File("again.txt"), "\n\nTh (K)\t"), 573.15, 1e-6);
}

TEST(ZozuRun, ResultFileThatCannotBeCreatedIsAskedAgain) {
    // One line says why, and the name is asked again: no answer is lost.
    const RunResult run = Zozu("1 1 2 50 no/such/dir.txt r.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string end =
        "\n" + u75 + "\nWrite results in file : \n\tERROR: the file no/such/dir.txt cannot "
        "be created (No such file or directory); give another name\nWrite results in "
        "file : \n\n" + u75 + "\nEnd of program\n";
    ASSERT_GT(run.out.size(), end.size());
    EXPECT_EQ(run.out.substr(run.out.size() - end.size()), end);
    EXPECT_TRUE(Has(run.File("r.txt"), "\nFilename : r.txt\n"));
}

TEST(ZozuRun, WriteErrorOfTheResultFileEndsWithStatusTwo) {
    // One line on standard error, then the closing lines on the console.
    const RunResult run = Zozu("1 1 2 50 /dev/full");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "ERROR: the results could not be written to /dev/full (No space left "
                       "on device)\n");
    const std::string end = "\nWrite results in file : \n\n" + u75 + "\nEnd of program\n";
    ASSERT_GT(run.out.size(), end.size());
    EXPECT_EQ(run.out.substr(run.out.size() - end.size()), end);
}

// Zhang & Frantz counts each salt as one formula unit; the bulk lists water
// and ions. H2O-NaCl from Bodnar (1993) ice melting at 5, 10 and 20 mass%,
// homogenised into the liquid at 100 and 200 C. Expected: the published
// density fit evaluated apart (python, the same atomic weights), and the
// molar volume per mole of water plus ions, sum(x M) / D. The 20 C volume
// fractions follow from that volume and the report's own phase volumes.
TEST(ZozuRun, ZhangFrantzBulkCountsWaterAndIons) {
    const struct {
        const char* tm;
        const char* th;
        double D, Vm, xw;
    } cases[] = {
        {"-3.0279713404861095", "100", 0.9851391, 18.6445382, 0.9685717},
        {"-3.0279713404861095", "200", 0.9068861, 20.2533297, 0.9685717},
        {"-6.613568243743989", "100", 1.0132075, 18.4894924, 0.9358901},
        {"-6.613568243743989", "200", 0.9438620, 19.8479142, 0.9358901},
        {"-16.708746212600477", "100", 1.1016306, 17.7117288, 0.8664548},
        {"-16.708746212600477", "200", 1.0108443, 19.3024603, 0.8664548},
    };
    const double MW = 2 * 1.00794 + 15.9994, MNa = 22.989768, MCl = 35.4527;
    for (const auto& c : cases) {
        const RunResult run =
            Zozu(std::string("1 2 1 4 1 ") + c.tm + " 2 1 " + c.th + " 2 zf.txt");
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string f = run.File("zf.txt");
        const std::string bulk = f.substr(0, f.find("Fluid inclusion at room temperature"));
        const double Vm = After(bulk, "\nVm (cc/mol)\t");
        const double D = After(bulk, "\nD (g/cc)\t");
        const double xw = After(bulk, "\nH2O\t\t"), xna = After(bulk, "\nNa+\t\t"),
                     xcl = After(bulk, "\nCl-\t\t");
        EXPECT_NEAR(D, c.D, 1.5e-6) << c.tm << " " << c.th;
        EXPECT_NEAR(Vm, c.Vm, 2e-5 * c.Vm) << c.tm << " " << c.th;
        EXPECT_NEAR(xw, c.xw, 1.5e-6) << c.tm << " " << c.th;
        EXPECT_NEAR(D, (xw * MW + xna * MNa + xcl * MCl) / Vm, 3e-6) << c.tm << " " << c.th;
        // Lever rule on one basis with the phases the report lists at 20 C.
        const std::string aq = f.substr(f.find("\nAQUEOUS SOLUTION (at 20"));
        const std::string vap = f.substr(f.find("\nVAPOUR-LIKE GAS MIXTURE (at 20"));
        const double Vaq = After(aq, "\nVm (cc/mol)\t"), Vv = After(vap, "\nVm (cc/mol)\t");
        const double liquid = After(f, "\n 1. liquid rim aqueous solution ");
        const double lever = 100.0 * (Vv - Vm) * Vaq / ((Vv - Vaq) * Vm);
        EXPECT_NEAR(liquid, lever, 2e-4) << c.tm << " " << c.th;
        // The bulk is lighter than the liquid it holds at 20 C.
        EXPECT_LT(D, After(aq, "\nD (g/cc)\t")) << c.tm << " " << c.th;
    }
}
