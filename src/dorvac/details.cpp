// Reference block of the chosen model and the question whether to go on
// with it. Codes 9 (Bodnar & Vityk) and 68 (Zhang & Frantz) build their
// isochore from the homogenisation temperature and ask for it here; 68 also
// makes its molar volume and density at homogenisation those of the run.
#include <cmath>
#include <iostream>

#include "dorvac/dorvac.h"
#include "globals/console.h"
#include "globals/numdef.h"
#include "h2o_salt/bodnar.h"
#include "h2o_salt/zhang.h"
#include "thermo/brinevap.h"

namespace dorvac {

namespace {

// Each block is a list of ready-made lines closed by nullptr, which is the sole sign of its end:
// the printing loop in Stage_Details has no count to go by, so a new line goes in before the
// nullptr. The lines carry no line end of their own because that loop writes one in front of each.
const char* const Block1[] = {
    "\tAnderko & Pitzer (1993a) Geochim.Cosmochim.Acta, 57:1657-1680.",
    "\tAnderko & Pitzer (1993b) Geochim.Cosmochim.Acta, 57:4885-4897.",
    "\tDuan et al. (1995) Geochim. Cosmochim. Acta, 59:2869-2882.",
    "\tComposition : H2O-CO2-NaCl-KCl",
    "\tLimits : 573-973 K and 0.1-500 MPa", nullptr};
const char* const Block2[] = {"\tAngus et al. (1976) IUPAC tables.",
                              "\tComposition : pure CO2",
                              "\tLimits : 210-1100 K and 0-100 MPa", nullptr};
const char* const Block3[] = {"\tAngus et al. (1978) IUPAC tables.",
                              "\tComposition : pure CH4",
                              "\tLimits : 90-620 K and 0-100 MPa", nullptr};
const char* const Block4[] = {"\tAngus et al. (1979) IUPAC tables.",
                              "\tComposition : pure N2",
                              "\tLimits : 50-1100 K and 0-100 MPa", nullptr};
const char* const Block7[] = {
    "\tBelonoshko & Saxena (1991a) Geochim. Cosmochim. Acta, 55:381-387.",
    "\tBelonoshko & Saxena (1991b) Geochim. Cosmochim. Acta, 55:3191-3208.",
    "\tComposition : pure gases (H2O-CO2-CH4-H2-O2-CO)",
    "\tLimits : 400-4000 K and 500-1000 MPa", nullptr};
// The limits are text for the user and are compared with nothing in this file.
// Homogenisation_Bodnar accepts a Th by its own test on the curve, which reaches below the 373 K
// given here.
const char* const Block9[] = {
    "\tBodnar & Vityk (1994) IMA Short Course, 117-130.",
    "\tKnight & Bodnar (1989) Geochim. Cosmocnim. Acta, 53:3-8.",
    "\tComposition : H2O-NaCl.",
    "\tLimits : 373-1073 K and 0-600 MPa, liquid-like fluids.",
    "\tBased on fluid inclusion research.",
    "\tIsochore construction is not based on density, but on Th (liq).", nullptr};
const char* const Block10[] = {
    "\tBowers & Helgeson (1983), Geochim.Cosmochim.Acta, 47:1247-1275.",
    "\tComposition : any gas-mixture + NaCl",
    "\tLimits : 623-873 K and 50-200 MPa (extended by Trevalan, 1999)", nullptr};
const char* const Block12[] = {
    "\tChueh & Prausnitz (1967), Ind.Eng.Chem.Fund., 6:492-498.",
    "\tComposition : CO2-CH4-N2-C2H6-H2S-H2 and higher order Hydrocarbons",
    "\tLimits : low pressure",
    "\tDesigned for vapour phase of non polar gases and quantum-gases, based",
    "\ton volumetric data of saturation curve", nullptr};
const char* const Block17[] = {
    "\tDuan et al. (1992a), Geochim.Cosmochim.Acta, 56:2605-2617.",
    "\tDuan et al. (1992b), Geochim.Cosmochim.Acta, 56:2619-2631.",
    "\tComposition : H2O-CO2-CH4",
    "\tLimits : pure gas species 273-1273 K and 0-800 MPa",
    "\t         mixtures 323-1273 K and 0-100 MPa (less accurate to 300 MPa)",
    "\tDescribes both vapour- and liquid-like materials", nullptr};
const char* const Block18[] = {
    "\tDuan et al. (1992), Geochim.Cosmochim.Acta, 56:3839-3845.",
    "\tDuan et al. (1996), Geochim.Cosmochim.Acta, 60:1209-1216.",
    "\tComposition : H2O-CO2-CH4-N2-CO-H2-O2-H2S",
    "\tLimits : supercritical temp. (up to 2000 K) and 0-2500 MPa",
    "\tDescribes both vapour- and liquid-like materials", nullptr};
const char* const Block22[] = {"\tFriend et al. (1991) J.Phys.Chem.Ref.Data, 20:275-347.",
                               "\tComposition : pure C2H6",
                               "\tLimits : 90-625 K and 0-70 MPa", nullptr};
const char* const Block24[] = {"\tGoodwin (1985) J.Phys.Chem.Ref.Data, 14:849-932.",
                               "\tComposition : pure CO",
                               "\tLimits : 68-1000 K and below 100 MPa", nullptr};
const char* const Block25[] = {"\tHaar & Gallagher (1978) J.Phys.Chem.Ref.Data, 7:635-792.",
                               "\tComposition : pure NH3",
                               "\tLimits : 195-750 K and up to 500 MPa", nullptr};
const char* const Block26[] = {"\tHaar et al. (1984), NBS/NRC Steam Tables.",
                               "\tComposition : pure H2O",
                               "\tLimits : 273-1273 K and 0.1-1000 MPa", nullptr};
const char* const Block30[] = {
    "\tHolloway (1977), in: Thermodynamics in Geology (ed. Fraser).",
    "\tFlowers (1979), Conrib.Petrol.Mineral., 69:315-318.",
    "\tComposition : any gas-mixture, based on critical properties",
    "\tLimits : for H2O 673-1573 K and 50-1000 MPa",
    "\t         for CO2 373-1273 K and 100-1000 MPa",
    "\tNon-polar gases according to Redlich-Kwong", nullptr};
const char* const Block33[] = {"\tJacobsen et al. (1986) J.Phys.Chem.Ref.Data, 15:735-909.",
                               "\tComposition : pure N2",
                               "\tLimits : 63-2000 K and 0.02-1000 MPa", nullptr};
const char* const Block34[] = {
    "\tKell (1967) J.Chem.Eng.Data, 12:66-69.",
    "\tKell & Whalley (1965) Phil.Trans.Roy.Soc.London, 258A:565-613",
    "\tComposition : pure H2O", "\tLimits : 273-423 K and 0-100 MPa",
    "\tDesigned for liquid-like H2O.", nullptr};
const char* const Block36[] = {
    "\tKerrick & Jacobs (1981), Am.J.Sci., 281:735-767.",
    "\tJacobs & Kerrick (1981), Geochim.Cosmochim.Acta, 45:607-614.",
    "\tComposition : H2O-CO2-CH4",
    "\tLimits : pure H2O 293-1173 K and 100-890 MPa",
    "\t         pure CO2 673-1073 K and 50-1500 MPa",
    "\t         pure CH4 320-670 K and 5-860 MPa", nullptr};
const char* const Block39[] = {
    "\tLee & Kesler (1975), AIChE Journal, 21:510-526.",
    "\tComposition : Hydrocarbons-H2S-H2 and any gas, based on crit. prop.",
    "\tLimits : Tr 0.3-4.0 and Pr 0-10", "\tCorresponding State principle from Pitzer",
    nullptr};
// Its composition and limits lines stand at the left margin.
const char* const Block43[] = {"\tPeng & Robinson (1976), Ind.Eng.Chem.Fundam., 15:59-64",
                               "\tConstant values from Gupta et al. (1980)",
                               "Composition : any gas-mixture", "Limits : low pressures",
                               nullptr};
const char* const Block48[] = {"\tRedlich & Kwong (1949), Chem.Rev., 44:233-244.",
                               "\tComposition : any gas-mixture, based on critical properties",
                               "\tLimits : low pressure", "\tDesigned for vapour-like material",
                               nullptr};
const char* const Block53[] = {
    "\tSetzmann & Wagner (1991) J.Phys.Chem.Ref.Data, 10:1061-1155.",
    "\tComposition : pure CH4", "\tLimits : 90-625 K and 0.01-1000 MPa", nullptr};
const char* const Block54[] = {"\tShmonov & Shmulovich (1974) Dokl. Ac. Sci., 217:206-209",
                               "\tComposition : pure CO2",
                               "\tLimits : 373-1273 K and 200-1000 MPa", nullptr};
const char* const Block55[] = {
    "\tSoave (1972), Chem.Eng.Sci., 27:1197-1203.",
    "\tComposition : Hydrocarbons + any gas, based on critical properties",
    "\tLimits : low pressure", "\tDesigned for vapour-like material", nullptr};
const char* const Block56[] = {"\tSpan & Wagner (1996) J.Phys.Chem.Ref.Data, 25:1509-1596.",
                               "\tComposition : pure CO2",
                               "\tLimits : 216-1100 K and 0.5-800 MPa", nullptr};
const char* const Block60[] = {
    "\tSterner & Bodnar (1991) Am.J.Sci., 291:1-54.", "\tComposition : H2O-CO2",
    "\tLimits : supercritical temp. (up to 973 K) and 200-600 MPa",
    "\tBased on fluid inclusion research from gas-mixtures.", nullptr};
const char* const Block68[] = {
    "\tZhang & Frantz (1987), Chem.Geol., 64:335-350.",
    "\tComposition : binary H2O-NaCl, H2O-KCl, H2O-CaCl2",
    "\t              ideal mixture for H2O-NaCl-KCl-CaCl2 fluids.",
    "\tLimits : 453-973 K and 0.1-300 MPa, liquid-like fluids.",
    "\tBased on fluid inclusion research.",
    "\tIsochore construction is based on Th values (liq).", nullptr};

// The digits in an array's name are the model code it belongs to. This switch answers two
// questions at once, which text to print and, through Model_Served, whether the code counts as
// served at all. A case added here therefore also lets that code through as a typed answer, so it
// needs a pressure function as well.
const char* const* Block(int code) {
    switch (code) {
    case 1: return Block1;
    case 2: return Block2;
    case 3: return Block3;
    case 4: return Block4;
    case 7: return Block7;
    case 9: return Block9;
    case 10: return Block10;
    case 12: return Block12;
    case 17: return Block17;
    case 18: return Block18;
    case 22: return Block22;
    case 24: return Block24;
    case 25: return Block25;
    case 26: return Block26;
    case 30: return Block30;
    case 33: return Block33;
    case 34: return Block34;
    case 36: return Block36;
    case 39: return Block39;
    case 43: return Block43;
    case 48: return Block48;
    case 53: return Block53;
    case 54: return Block54;
    case 55: return Block55;
    case 56: return Block56;
    case 60: return Block60;
    case 68: return Block68;
    default: return nullptr;
    }
}

// The literal is split after \xB0 because a hex escape takes in every hex digit that follows, and
// C is one. Written together it would be read as a single escape too large for a char.
const char* const Th_Prompt = "\n\n\t\tHomogenisation Temperature (\xB0" "C) = ";

// Where the brine's liquid-vapour pressure is not computed, the isochore
// starts at the model's own pressure, which one line calls what it is.
void Say_If_Approximation() {
    // Homogenisation_Pressure is described as setting the flag true in the approximate case, with
    // no word of clearing it, so it has to start as false.
    bool approximation = false;
    // The call is made for the flag alone and the returned pressure is dropped. It depends on Th,
    // so both callers come here after their loop has accepted a temperature.
    Homogenisation_Pressure(&approximation);
    if (approximation)
        std::cout << "\n\t" << Brine_Psat_Approximation(Th);
}

// Zhang & Frantz (1987): molar volume at homogenisation, and the density
// from water, Na+, K+ and Ca++ normalised over these four, each cation
// counted as one formula unit of its chloride.
void Homogenisation_Zhang() {
    // Where the density polynomial is not positive (from about 485 degC for
    // pure water) the model has no volume, and an isochore from it none either.
    for (;;) {
        // Th and Vh are overwritten on each attempt, so after the break both belong to the
        // accepted temperature. Ask_Temperature has already turned degC into K.
        Th = Ask_Temperature(Th_Prompt);
        Vh = Volume_Zhang(molal, Th);
        // A NaN fails the first comparison and infinity fails the second test, so neither can
        // reach Vcm, by which the density below is divided.
        if (Vh > 0.0 && std::isfinite(Vh)) break;
        std::cout << "\n\tERROR: Zhang & Frantz (1987) gives no molar volume at this "
                     "temperature\n";
    }
    // This replaces the bulk volume from the density entry. Stage_Isochore later multiplies Vcm by
    // the host ratio at each point, so the whole isochore now hangs on the volume at Th. Vcm_entry
    // and Dens_entry are left alone here.
    Vcm = Vh;
    // Mg++ and Cl- stay out of the sum. The chlorine is already in the mole weights of the
    // chlorides used below, so counting Cl- as well would give its mass a second share.
    const double s = ygas[0] + yion[0] + yion[1] + yion[2];
    // s divides all four fractions, so a fluid without water, Na+, K+ and Ca++ must take the other
    // branch. There xgas and xion keep their former values.
    if (Vcm > 0.0 && s != 0.0) {
        xgas[0] = ygas[0] / s;
        xion[0] = yion[0] / s;
        xion[1] = yion[1] / s;
        xion[2] = yion[2] / s;
        // Mean g/mol over cc/mol gives g/cc. With 0.90 water, 0.05 Na+ and 0.05 Cl-, s is 0.95 and
        // the fractions are 0.9474 and 0.0526. Mole weights of about 18.015 and 58.44 then give
        // 20.14 g/mol, and a Vcm of 20 cc/mol makes Dens about 1.007.
        Dens = (xgas[0] * H2O.Mole_Weight + xion[0] * NaCl.Mole_Weight +
                xion[1] * KCl.Mole_Weight + xion[2] * CaCl2.Mole_Weight) /
               Vcm;
    } else {
        // No volume, or none of the four components (the number 68 typed
        // into the menu of another fluid): no density can be formed.
        Dens = 0.0;
    }
    std::cout << "\n\t\tMolar Volume at homogenisation = " << Vh << " cc/mol"
              << "\n\t\tDensity at homogenisation = " << Dens << " g/cc";
    Say_If_Approximation();
}

// Bodnar & Vityk (1994): the isochore starts at the liquid + vapour + halite
// pressure at Th, which the curve gives only from -21 to 800 degC; outside
// it that pressure is 0 and the straight isochore from it meaningless (Th
// -50 degC gave 900 MPa at 175 degC).
void Homogenisation_Bodnar() {
    for (;;) {
        Th = Ask_Temperature(Th_Prompt);
        // The curve's 0 outside its range serves as the refusal signal. Typing 900 degC gives Th =
        // 1173.15 K, a pressure of 0 and the question again.
        if (Plvh_Bodnar(Th) > 0.0) break;
        std::cout << "\n\tERROR: Bodnar & Vityk (1994) gives no homogenisation pressure at "
                     "this temperature\n";
    }
    // A volume of 0 marks a model that works without one. In One_Point the host ratio is 1, as
    // Stage_Host sets no mineral for code 9, so V is 1 * 0 = 0 and the point counts as settled
    // after its first pass. Stage_Header leaves out its volume and density lines for the same
    // reason. A value left from the density entry would start the passes instead.
    Vcm = 0.0;
    Dens = 0.0;
    Say_If_Approximation();
}

}  // namespace

// Block has no case for 11, for example, so that code is not served, while 9 is.
bool Model_Served(int code) { return Block(code) != nullptr; }

// EoS must be set before this runs, and the answer left in yn decides whether the selection loop
// goes round again. The homogenisation step comes before the question, so for codes 9 and 68 Th,
// Vcm and Dens have already changed when the user answers 'n'.
void Stage_Details() {
    std::cout << "\nDetails Reference:\n";
    // A code without a block prints the heading alone, since the null pointer is tested before it
    // is followed.
    if (const char* const* lines = Block(EoS))
        for (; *lines != nullptr; ++lines) std::cout << '\n' << *lines;
    // Other codes ask no temperature here and leave Th, Vcm and Dens as they were.
    if (EoS == 9) {
        Homogenisation_Bodnar();
    } else if (EoS == 68) {
        Homogenisation_Zhang();
    }
    // The prompt ends without a line end, so it is flushed to be visible before the program waits
    // for input.
    std::cout << "\n\nWould you like to CONTINUE with this equation of state? (y/n) : "
              << std::flush;
    yn = Read_Answer();
}

}  // namespace dorvac
