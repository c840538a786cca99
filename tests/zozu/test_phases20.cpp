// Phases of the inclusion at 20 C (stage 8 of zozu).
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>

#include "../support/console_capture.h"
#include "globals/numdef.h"
#include "thermo/elecsol.h"
#include "zozu/convert.h"
#include "eos/lee.h"
#include "eos/duan92.h"
#include "zozu/dispatch.h"
#include "zozu/zozu.h"

using namespace zozu;

namespace {

const std::string u75(75, '_');
const std::string heading = "\n\n" + u75 + "\nCalculation fluid inclusion properties at 20 \xB0" "C\n";

Salt* const salts[5] = {&NaCl, &KCl, &CaCl2, &MgCl2, &FeCl2};

class Phases20 : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_State();
        Stage_Start();
        for (Salt* s : salts) s->Molality = s->Weight = 0.0;
        for (int p = 0; p < 10; p++) Molar_Volume[p] = Density[p] = 0.0;
    }
    std::string Stage(const std::string& answers = "") {
        ConsoleScript script(answers);
        Stage_Phases20();
        rest_ = script.Rest();
        return script.Output();
    }
    // A one-gas non-aqueous phase, typed as a density (Th stays 273.15).
    void Gas(int code, int model, double Vh_, int mode_) {
        ygas[code] = 1.0;
        EoShom = model;
        Vh = Vh_;
        mode = mode_;
        Molar_Volume[mode_] = Vh_;
        Density[mode_] = 0.25;
        for (int i = 0; i < 10; i++) Gas_Molefractions(i, mode_, ygas[i]);
    }
    // CO2-CH4 (0.95, 0.05) homogenised into the liquid at 298 K and 6.5 MPa.
    void Co2Ch4_Homogenised(int model, double Vh_) {
        zozu::system = -1;
        ygas[1] = 0.95;
        ygas[2] = 0.05;
        EoShom = model;
        Th = 298.0;
        Ph = 6.5;
        Vh = Vh_;
        mode = 2;
    }
    std::string rest_;
};

TEST_F(Phases20, PureWaterIsSaturatedLiquidAndVapour) {
    zozu::system = 0;
    EXPECT_EQ(Stage(), heading + "\nEquation of state: Wagner & Pruss (1993) pure H2O");
    // Saturation at 20 C: 2.3392 kPa, 998.16 and 0.017314 kg/m3.
    EXPECT_NEAR(P20, 0.0023392, 1e-7);
    EXPECT_NEAR(Density[9], 0.99816, 1e-4);
    EXPECT_NEAR(Density[1], 1.7314e-5, 2e-8);
    EXPECT_DOUBLE_EQ(Density[9], H2O.Mole_Weight / Molar_Volume[9]);
    EXPECT_EQ(Present[9], 1);
    EXPECT_EQ(Present[1], 1);
    EXPECT_EQ(H2O.Molefraction[9], 1.0);
    EXPECT_EQ(H2O.Molefraction[1], 1.0);
    EXPECT_EQ(EoS20liq, 66);
    EXPECT_EQ(Present[7] + Present[8], 0);
}

TEST_F(Phases20, SaltSolutionAsksItsVolumetricModel) {
    zozu::system = 2;
    NaCl.Molality = 1.0;
    xsalt[0] = 1.0 / (1000.0 / H2O.Mole_Weight + 1.0);
    xgas[0] = 1.0 - xsalt[0];
    const std::string out = Stage("0 5 -1 3");
    EXPECT_EQ(rest_, "");
    const std::string menu =
        "\n\t(1) Oakes et al. (1990): H2O-NaCl-CaCl2\n\t(2) Archer (1992): H2O-NaCl"
        "\n\t(3) Krumgalz et al. (1996): H2O-NaCl-KCl-CaCl2-MgCl2"
        "\n\t(4) Holmes et al. (1997): H2O-CaCl2-MgCl2\n\n\t\t\t\t\t\t\tchoose number: ";
    const std::string error = "\n\tERROR: choose a number between 1 and 4\n";
    EXPECT_EQ(out, heading + "\nEquation of state aqueous system:\n" + menu + error + menu + error +
                       menu + error + menu);
    EXPECT_EQ(EoS20liq, 38);

    // Dissociated: water and one Na+ and one Cl- per formula unit.
    const double x = xsalt[0], sum = 1.0 + x;
    EXPECT_DOUBLE_EQ(H2O.Molefraction[9], (1.0 - x) / sum);
    EXPECT_DOUBLE_EQ(iNa.Molefraction[9], x / sum);
    EXPECT_DOUBLE_EQ(iCl.Molefraction[9], x / sum);
    EXPECT_EQ(iK.Molefraction[9], 0.0);
    EXPECT_EQ(H2O.Molefraction[1], 1.0);
    EXPECT_EQ(iNa.Molefraction[1], 0.0);
    EXPECT_EQ(iCl.Molefraction[1], 0.0);
    EXPECT_NEAR(P20, 0.0023392, 1e-7);
    // 1 mol/kg NaCl (5.52 mass%) at 20 C: 1.0378 g/cm3.
    EXPECT_NEAR(Density[9], 1.0378, 0.002);
    EXPECT_DOUBLE_EQ(Density[9],
                     (H2O.Molefraction[9] * H2O.Mole_Weight + iNa.Molefraction[9] * Sodium.Atomic_Weight +
                      iCl.Molefraction[9] * Chlorine.Atomic_Weight) /
                         Molar_Volume[9]);
    EXPECT_NEAR(Density[1], 1.7314e-5, 2e-8);
    EXPECT_EQ(Present[9] + Present[1], 2);
}

TEST_F(Phases20, SaltSolutionVolumeBelow15IsThatOfPureWater) {
    // 10 mol/kg MgCl2 takes the Krumgalz et al. volume below 15 cc/mol; the
    // saturated liquid volume of pure water at 20 C (998.16 kg/m3) stands in,
    // and the density is the solution's mass over it.
    zozu::system = 2;
    MgCl2.Molality = 10.0;
    xsalt[3] = 10.0 / (1000.0 / H2O.Mole_Weight + 10.0);
    xgas[0] = 1.0 - xsalt[3];
    double molal[5] = {0, 0, 0, 10.0, 0};
    ASSERT_LT(Volume_Electrolyte_Solution(38, 293.15, Saturation_Pressures(66, 293.15), molal),
              15.0);
    Stage("3");
    EXPECT_EQ(EoS20liq, 38);
    EXPECT_NEAR(Molar_Volume[9], H2O.Mole_Weight / 0.99816, 2e-3);
    EXPECT_EQ(Molar_Volume[9], Saturation_MolarVolumes(66, 9, 293.15));
    const double sum = 1.0 + 2.0 * xsalt[3];
    EXPECT_DOUBLE_EQ(iMg.Molefraction[9], xsalt[3] / sum);
    EXPECT_DOUBLE_EQ(iCl.Molefraction[9], 2.0 * xsalt[3] / sum);
    EXPECT_DOUBLE_EQ(Density[9], (H2O.Molefraction[9] * H2O.Mole_Weight +
                                  iMg.Molefraction[9] * Magnesium.Atomic_Weight +
                                  iCl.Molefraction[9] * Chlorine.Atomic_Weight) /
                                     Molar_Volume[9]);
}

TEST_F(Phases20, VolumetricModelItems) {
    struct Case { const char* item; int code; };
    for (const Case& c : {Case{"1", 46}, Case{"2", 5}, Case{"3", 38}, Case{"4", 32}}) {
        SetUp();
        zozu::system = 1;
        xgas[0] = 1.0;
        Stage(c.item);
        EXPECT_EQ(EoS20liq, c.code) << c.item;
        // Without salt every model gives pure water.
        EXPECT_NEAR(Density[9], 0.99816, 2e-4) << c.item;
    }
}

TEST_F(Phases20, OnePhaseModelAt20C) {
    // Saturation curves without a pressure function take an equation of
    // state of the same fluid; the rest keep their code.
    struct Case { int gas, model, expected; double Vh; };
    const Case cases[] = {{7, 0, 30, 1000.0}, {1, 20, 56, 300.0}, {9, 24, 30, 500.0},
                          {6, 25, 30, 500.0}, {5, 47, 30, 500.0}, {8, 61, 30, 500.0},
                          {1, 63, 39, 300.0}, {1, 10, 10, 300.0}, {2, 53, 53, 300.0}};
    for (const Case& c : cases) {
        SetUp();
        zozu::system = -1;
        Gas(c.gas, c.model, c.Vh, 1);
        EXPECT_EQ(Stage(), heading) << c.model;
        EXPECT_EQ(EoS20, c.expected) << c.model;
        const double P = Pressures(c.expected, ygas, empty, 293.15, c.Vh);
        EXPECT_GT(P, 0.0) << c.model;
        EXPECT_EQ(P20, P) << c.model;
    }
}

TEST_F(Phases20, OnePhaseIsCopiedFromTheSlotOfItsNature) {
    // Th of exactly 20 C, or the 273.15 K of a typed density: one phase.
    for (double th : {293.15, 273.15}) {
        for (int m : {1, 2}) {
            SetUp();
            zozu::system = -1;
            Gas(1, 20, m == 1 ? 300.0 : 60.0, m);
            Th = th;
            Stage();
            const int slot = (m == 1) ? 8 : 7, other = (m == 1) ? 7 : 8;
            EXPECT_EQ(Present[slot], 1);
            EXPECT_EQ(Present[other], 0);
            EXPECT_EQ(Fraction[slot], 1.0);
            EXPECT_EQ(Molar_Volume[slot], Vh);
            EXPECT_EQ(Density[slot], 0.25);
            EXPECT_EQ(CO2.Molefraction[slot], 1.0);
            EXPECT_EQ(Molar_Volume[other], 0.0);
        }
    }
}

TEST_F(Phases20, PureGasSplitsByTheLeverRule) {
    // CO2 homogenised at 300 K: at 20 C, 5.7291 MPa, liquid 773.39 and
    // vapour 194.20 kg/m3.
    for (double vh : {100.0, 150.0}) {
        SetUp();
        zozu::system = -1;
        ygas[1] = 1.0;
        EoShom = 20;
        Th = 300.0;
        Vh = vh;
        EXPECT_EQ(Stage(), heading);
        EXPECT_EQ(EoS20, 20);
        EXPECT_NEAR(P20, 5.7291, 0.003);
        EXPECT_NEAR(Density[7], 0.77339, 0.004);
        EXPECT_NEAR(Density[8], 0.19420, 0.002);
        EXPECT_EQ(CO2.Molefraction[7], 1.0);
        EXPECT_EQ(CO2.Molefraction[8], 1.0);
        EXPECT_EQ(Present[7] + Present[8], 2);
        // The amounts of the two parts add up to that of the bulk.
        EXPECT_NEAR(Fraction[8] / Molar_Volume[8] + Fraction[7] / Molar_Volume[7], 1.0 / vh, 1e-14);
        EXPECT_GT(Fraction[8], 0.0);
        EXPECT_LT(Fraction[8], 1.0);
        EXPECT_DOUBLE_EQ(Fraction[7], 1.0 - Fraction[8]);
    }
}

TEST_F(Phases20, PureGasLeverRuleLimits) {
    zozu::system = -1;
    ygas[1] = 1.0;
    EoShom = 20;
    Th = 300.0;
    Vh = Saturation_MolarVolumes(20, 7, 293.15);
    Stage();
    EXPECT_NEAR(Fraction[8], 0.0, 1e-15);
    EXPECT_NEAR(Fraction[7], 1.0, 1e-15);

    SetUp();
    zozu::system = -1;
    ygas[1] = 1.0;
    EoShom = 20;
    Th = 300.0;
    Vh = 0.0;
    Stage();
    EXPECT_EQ(Fraction[8], 1.0);
    EXPECT_EQ(Fraction[7], 0.0);
}

TEST_F(Phases20, NearlyPureGasAboveRoomTemperatureComputesNothing) {
    zozu::system = -1;
    ygas[1] = 0.9999995;
    EoShom = 20;
    Th = 300.0;
    Vh = 100.0;
    Stage();
    EXPECT_EQ(Present[7] + Present[8], 2);
    EXPECT_EQ(P20, 0.1);
    EXPECT_EQ(Molar_Volume[7], 0.0);
    EXPECT_EQ(Molar_Volume[8], 0.0);
    EXPECT_EQ(Density[7], 0.0);
    EXPECT_EQ(Fraction[8], 0.0);
    EXPECT_EQ(Fraction[7], 1.0);
}

TEST_F(Phases20, GasMixtureSplitsByTheLiquidVapourSolver) {
    // CO2-CH4 (0.95, 0.05) homogenised at 298 K, Peng & Robinson: the
    // solver's dialogue runs inside the stage; "n" keeps its result.
    Co2Ch4_Homogenised(43, 80.0);
    const std::string out = Stage("n");
    EXPECT_EQ(rest_, "");
    EXPECT_NE(out.find("Do you want to change the numerical approximation? (y/n) "), std::string::npos);
    EXPECT_EQ(EoS20, 43);
    EXPECT_EQ(Present[7] + Present[8], 2);
    EXPECT_GT(P20, 5.0);
    EXPECT_LT(P20, 8.0);
    EXPECT_EQ(Fraction[8], frac);
    EXPECT_DOUBLE_EQ(Fraction[7], 1.0 - frac);
    EXPECT_GT(frac, 0.0);
    EXPECT_LT(frac, 1.0);
    EXPECT_NEAR(Fraction[8] / Molar_Volume[8] + Fraction[7] / Molar_Volume[7], 1.0 / Vh, 1e-9);
    EXPECT_GT(CH4.Molefraction[8], CH4.Molefraction[7]);  // methane goes to the vapour
}

TEST_F(Phases20, ThieryMixtureSplitsOnItsOwnVolumeAndTakesLeeKeslerVolumes) {
    // The solver works on the uncorrected Thiery et al. volume vx; the two
    // phases then get Lee & Kesler volumes from the solver's as start values.
    Co2Ch4_Homogenised(63, 60.0);
    vx = 100.0;
    Stage("n");
    EXPECT_EQ(EoS20, 63);
    double x[2][10];
    for (int k = 0; k < 2; k++) {
        Molefractions(7 + k);
        for (int i = 0; i < 10; i++) x[k][i] = moles[i];
    }
    const double V7 = Volume_Fugacity(63, 7, x[0], empty, 293.15, P20);
    const double V8 = Volume_Fugacity(63, 8, x[1], empty, 293.15, P20);
    EXPECT_NEAR(frac / V8 + (1.0 - frac) / V7, 1.0 / vx, 1e-9);
    EXPECT_EQ(Molar_Volume[7], Volume_Lee(V7, x[0], 293.15, P20));
    EXPECT_EQ(Molar_Volume[8], Volume_Lee(V8, x[1], 293.15, P20));
    EXPECT_DOUBLE_EQ(Density[7], Converted_Density(Molar_Volume[7], x[0], empty));
    EXPECT_DOUBLE_EQ(Density[8], Converted_Density(Molar_Volume[8], x[1], empty));
    EXPECT_EQ(Fraction[8], frac);
}

TEST_F(Phases20, WaterWithCarbonDioxide) {
    zozu::system = 3;
    Gas(1, 20, 300.0, 1);
    const std::string out = Stage();
    ASSERT_GT(P20, 1.0);
    std::ostringstream p;
    p << "\tP (MPa) = " << P20 << " (" << 10.0 * P20 << " bar)";
    EXPECT_EQ(out, heading +
                       "\n\tOnly the solubility of CO2 and CH4 are taken into account for"
                       "\n\tdensity calculations: Duan et al. (1992), H2O-CO2-CH4 system"
                       "\n\nPressure calculation of gas mixture at 20 \xB0" "C\n\n" + p.str());
    EXPECT_EQ(EoS20liq, 17);
    EXPECT_EQ(Present[9], 1);
    EXPECT_EQ(Present[1], 1);
    EXPECT_EQ(Present[8], 1);
    EXPECT_GT(CO2.Molefraction[9], 0.005);
    EXPECT_GT(H2O.Molefraction[1], 0.0);  // water vapour in the gas phase
    const double s = H2O.Molefraction[9] + CO2.Molefraction[9] + CH4.Molefraction[9];
    EXPECT_DOUBLE_EQ(moles[0], H2O.Molefraction[9] / s);
    EXPECT_DOUBLE_EQ(moles[1], CO2.Molefraction[9] / s);
    for (int i = 2; i < 10; i++) EXPECT_EQ(moles[i], 0.0);
    EXPECT_DOUBLE_EQ(Density[9], Converted_Density(Molar_Volume[9], moles, empty));
    // Water with a few percent of CO2 at 20 C.
    EXPECT_GT(Density[9], 0.99);
    EXPECT_LT(Density[9], 1.04);
    // The non-aqueous phase keeps its volume of homogenisation.
    EXPECT_EQ(Molar_Volume[1], 300.0);
}

TEST_F(Phases20, WaterWithNitrogenCountsWaterOnly) {
    zozu::system = 3;
    Gas(3, 33, 200.0, 1);
    Stage();
    EXPECT_GT(N2.Molefraction[9], 0.0);
    EXPECT_EQ(moles[0], 1.0);
    EXPECT_EQ(moles[1], 0.0);
    EXPECT_EQ(moles[3], 0.0);
    EXPECT_DOUBLE_EQ(Density[9], H2O.Mole_Weight / Molar_Volume[9]);
    // Water at 20 C and the 12.3 MPa of this nitrogen: 1003.8 kg/m3.
    EXPECT_NEAR(P20, 12.29, 0.01);
    EXPECT_NEAR(Density[9], 1.0038, 0.002);
}

TEST_F(Phases20, DuanVolumeSearchWithoutResultTakesPureWater) {
    // CO2 squeezed to 10 cc/mol gives a pressure at 20 C far beyond any
    // liquid volume of the Duan et al. (1992) search: after its last start
    // just below 15 cc/mol the liquid gets the saturated volume of water.
    zozu::system = 3;
    Gas(1, 20, 10.0, 1);
    Stage();
    ASSERT_GT(P20, 1e4);
    double first = 20.0;
    for (int k = 0; k < 50; k++) {
        first = first - 0.1;
        const double V = Volume_Duan92_Branch(0, first, moles, 293.15, P20);
        ASSERT_FALSE(V > 10.0 && V <= 1e10) << first;
    }
    EXPECT_LT(first, 15.0);
    EXPECT_GT(first, 14.9);
    EXPECT_EQ(Molar_Volume[9], Saturation_MolarVolumes(66, 9, 293.15));
    EXPECT_NEAR(Density[9], 0.99816, 1e-4);
}

TEST_F(Phases20, DuanVolumeSearchGivesTheAqueousLiquid) {
    // CO2 typed as 0.001 and 0.004 g/cc (44,010 and 11,002 cc/mol): the
    // search took any root above 10 cc/mol, 43,530.86 cc/mol (a vapour) and
    // 566.88 (the loop's middle root). Liquid water at 20 C and these low
    // pressures: 18.05 cc/mol (0.9982 g/cm3, IAPWS-95), a little more with
    // the dissolved CO2.
    for (double Vh_ : {44009.8, 11002.45}) {
        SCOPED_TRACE(Vh_);
        zozu::system = 3;
        Gas(1, 20, Vh_, 1);
        Stage();
        EXPECT_NEAR(Molar_Volume[9], 18.05, 0.03);
        EXPECT_NEAR(Pressure_Duan92(moles, 293.15, Molar_Volume[9]), P20, 1e-9 * P20);
    }
}

TEST_F(Phases20, WaterWithSaltAndNitrogenTakesTheElectrolyteVolume) {
    // Ions but no dissolved CO2 or CH4: the mixing fraction is 0 and the
    // liquid has the Krumgalz et al. (1996) volume of the brine. 1 mol/kg
    // NaCl at 20 C: 1.0378 g/cm3, about 0.5 % denser at the 12.3 MPa of this
    // nitrogen.
    zozu::system = 4;
    Gas(3, 33, 200.0, 1);
    NaCl.Molality = 1.0;
    Stage();
    EXPECT_GT(N2.Molefraction[9], 0.0);
    EXPECT_GT(iNa.Molefraction[9], 0.0);
    EXPECT_EQ(CO2.Molefraction[9] + CH4.Molefraction[9], 0.0);
    EXPECT_EQ(frac, 0.0);
    double molal[5] = {1.0, 0, 0, 0, 0};
    EXPECT_EQ(Molar_Volume[9], Volume_Electrolyte_Solution(38, 293.15, P20, molal));
    EXPECT_NEAR(Density[9], 1.0378 * 1.005, 0.003);
    EXPECT_DOUBLE_EQ(Density[9], (H2O.Molefraction[9] * H2O.Mole_Weight +
                                  iNa.Molefraction[9] * Sodium.Atomic_Weight +
                                  iCl.Molefraction[9] * Chlorine.Atomic_Weight) /
                                     Molar_Volume[9]);
}

TEST_F(Phases20, WaterWithCarbonDioxideAndSalt) {
    zozu::system = 4;
    Gas(1, 20, 300.0, 1);
    NaCl.Molality = 1.0;
    const std::string out = Stage();
    EXPECT_EQ(out.substr(0, out.find("\n\nPressure")),
              heading +
                  "\n\tIdeal mixing model between H2O-salt and H2O-gas system"
                  "\n\t - Krumgalz et al. (1993): H2O-NaCl-KCl-CaCl2-MgCl2"
                  "\n\t - Duan et al. (1992): H2O-CO2-CH4");
    EXPECT_EQ(EoS20liq, 0);
    const double sum1 = CO2.Molefraction[9] + CH4.Molefraction[9];
    const double sum2 = iNa.Molefraction[9] + iCl.Molefraction[9];
    ASSERT_GT(sum1, 0.0);
    ASSERT_GT(sum2, 0.0);
    EXPECT_DOUBLE_EQ(frac, sum1 / (sum1 + sum2));
    EXPECT_DOUBLE_EQ(Density[9],
                     (H2O.Molefraction[9] * H2O.Mole_Weight + CO2.Molefraction[9] * CO2.Mole_Weight +
                      iNa.Molefraction[9] * Sodium.Atomic_Weight +
                      iCl.Molefraction[9] * Chlorine.Atomic_Weight) /
                         Molar_Volume[9]);
    // Brine of 1 mol/kg NaCl with a little CO2.
    EXPECT_GT(Density[9], 1.02);
    EXPECT_LT(Density[9], 1.07);
}

TEST_F(Phases20, WaterWithSaltAndAGasThatDoesNotDissolve) {
    // H2S is not dissolved: the liquid stays the brine of 1 mol/kg NaCl
    // (each ion over water m M(H2O) / 1000), its volume that of the brine
    // (Krumgalz et al. parameters at the inclusion's pressure) and its
    // density the brine's mass over it.
    zozu::system = 4;
    Gas(5, 47, 500.0, 1);
    NaCl.Molality = 1.0;
    Stage();
    const double r = H2O.Mole_Weight / 1000.0;
    EXPECT_NEAR(H2O.Molefraction[9], 1.0 / (1.0 + 2.0 * r), 1e-15);
    EXPECT_NEAR(iNa.Molefraction[9], r / (1.0 + 2.0 * r), 1e-15);
    EXPECT_NEAR(iCl.Molefraction[9], r / (1.0 + 2.0 * r), 1e-15);
    EXPECT_EQ(H2S.Molefraction[9], 0.0);
    EXPECT_EQ(frac, 0.0);
    double molal[5] = {1.0, 0, 0, 0, 0};
    const double Vs = Volume_Electrolyte_Solution(38, 293.15, P20, molal);
    ASSERT_GT(Vs, 15.0);
    EXPECT_DOUBLE_EQ(Molar_Volume[9], Vs);
    const double mass = H2O.Molefraction[9] * H2O.Mole_Weight +
                        iNa.Molefraction[9] * Sodium.Atomic_Weight +
                        iCl.Molefraction[9] * Chlorine.Atomic_Weight;
    EXPECT_DOUBLE_EQ(Density[9], mass / Vs);
    // A 1 mol/kg NaCl solution at 20 C: 1.0381 g/cm3 at 0.1 MPa.
    EXPECT_NEAR(Density[9], 1.0381, 0.003);
}

}  // namespace
