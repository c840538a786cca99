// Osmotic coefficient and molar volume of Na-K-Ca-Mg-Cl solutions by the
// Pitzer model: the sums over the term tables that elecsol_params fills, on
// the solvent properties of elecsol_water.
#include <cmath>

#include "globals/numdef.h"
#include "thermo/elecsol.h"
#include "thermo/elecsol_internal.h"

using namespace elecsol_detail;

namespace {

const double kR = 8.31451;  // J/(mol K)
const double kPitzerB = 1.2;  // (kg/mol)^1/2

// Standard partial molar volumes of the ions, cm3/mol.
static const double kV0Cation[4] = {-1.2, 9.02, -18.03, -21.56};
// Single-ion volumes rest on a convention, so only charge-balanced sums have a meaning: NaCl is
// -1.2 + 17.82 = 16.62 cm3/mol, CaCl2 -18.03 + 35.64 = 17.61.
const double kV0Chloride = 17.82;

double Charge_Chloride() { return static_cast<double>(Chlorine.Oxidation_State1); }

// Ion molalities from the salt molalities; also written to the ion records.
void Ion_Molalities(const double* msalt, double* mCation, double* mAnion) {
    for (int c = 0; c < 4; ++c) {
        mCation[c] = msalt[c];
        mAnion[c] = 0.0;
    }
    // Each CaCl2 or MgCl2 gives two chlorides: 1 mol/kg NaCl with 0.5 mol/kg CaCl2 makes 2 mol/kg.
    mAnion[0] = msalt[0] + msalt[1] + 2.0 * msalt[2] + 2.0 * msalt[3];
    // The ion records are shared state: they keep the molalities of the latest call, whichever
    // function made it.
    iNa.Molality = mCation[Na];
    iK.Molality = mCation[K];
    iCa.Molality = mCation[Ca];
    iMg.Molality = mCation[Mg];
    iCl.Molality = mAnion[0];
}

}  // namespace

// Half the sum of m z^2. The charges enter squared, so the sign of the chloride charge does not
// matter; with charges 2 and -1, 1 mol/kg CaCl2 gives 0.5 (4 + 2) = 3.
double Ionic_Strength(double* mCation, double* mAnion) {
    const double zNa = Charge_Cation(Na), zK = Charge_Cation(K),
                 zCa = Charge_Cation(Ca), zMg = Charge_Cation(Mg);
    const double zCl = Charge_Chloride();
    return 0.5 * (zNa * mCation[0] * zNa + zK * mCation[1] * zK +
                  zCa * mCation[2] * zCa + zMg * mCation[3] * zMg +
                  zCl * mAnion[0] * zCl);
}

// S collects the Debye-Hueckel, cation-chloride and cation-cation terms and is scaled by 2 over
// the total ion molality to give phi - 1. Without ions, or at a temperature or pressure that is
// not positive, the result is the ideal value 1.
double Osmotic_Coefficient(int ref, double TK, double PMPa, double* msalt) {
    double m[4], mA[4];
    Ion_Molalities(msalt, m, mA);
    const double mCl = mA[0];
    const double I = Ionic_Strength(m, mA);
    double S = 0.0;
    if (I > 0.0 && TK > 0.0 && PMPa > 0.0) {
        const double Aphi = Electrostatic_Term(ref, TK, PMPa);
        const double sI = std::sqrt(I);
        S = -Aphi * I * sI / (1.0 + kPitzerB * sI);
        // The sums below read shared tables, which must first be set for this ref, temperature,
        // pressure and ionic strength.
        Binary_Interactions(ref, TK, PMPa, I);
        Ternary_Interactions(ref, TK, PMPa, I);
        Mixing_Terms(ref, TK, I, Aphi);
        Psi_Parameters(ref, TK);
        double Z = 0.0;
        for (int c = 0; c < 4; ++c) Z += Charge_Cation(c) * m[c];
        for (int c = 0; c < 4; ++c)
            S += m[c] * mCl * (BMX[phi][c][0] + Z * CMX[phi][c][0]);
        // Each pair of unlike cations is counted once, with c < c2.
        for (int c = 0; c < 3; ++c)
            for (int c2 = c + 1; c2 < 4; ++c2)
                S += m[c] * m[c2] * (cPhi[phi][c][c2] + mCl * cPsi[c][c2][0]);
        const double Sm = m[Na] + m[K] + m[Ca] + m[Mg] + mCl;
        S = (2.0 / Sm) * S;
    }
    return 1.0 + S;
}

// Adds up the volume of the solution that holds 1 kg of water, then divides by the moles of water
// plus ions, so the result is per mole of dissolved particles and solvent together. Without ions
// it is the molar volume of pure water.
double Volume_Electrolyte_Solution(int ref, double TK, double PMPa,
                                   double* msalt) {
    const double Mw = H2O.Mole_Weight;
    double result = 0.0;
    double dVexcess = 0.0;
    double V0[4][4] = {};
    double m[4], mA[4];
    Ion_Molalities(msalt, m, mA);
    const double mCl = mA[0];
    V0[Na][0] = kV0Cation[Na] + kV0Chloride;
    V0[Ca][0] = kV0Cation[Ca] + 2.0 * kV0Chloride;
    V0[Mg][0] = kV0Cation[Mg] + 2.0 * kV0Chloride;

    const double dH2O = Density_pureH2O(TK, PMPa);
    // Without a water density there is no solution volume.
    if (!(dH2O > 0.0)) return 0.0;
    const double VH2O = 1000.0 * Mw / dH2O;
    result = VH2O;

    const double I = Ionic_Strength(m, mA);
    if (!(TK > 0.0 && PMPa > 0.0 && I > 0.0)) return result;

    const double nw = 1000.0 / Mw;
    const double ni = m[Na] + m[K] + m[Ca] + m[Mg] + mCl;
    const double dAdP = dAphi_dP(ref, TK, PMPa);
    const double Av = -33.25804 * TK * dAdP;  // 4 R: Debye-Hueckel slope
    // J/mol times 1/MPa is cm3/mol, so the pressure derivatives need no conversion factor.
    const double RT = kR * TK;

    if (ref == kHolmes97 && TK > 227.0 && TK < 647.0)
        Holmes97_Standard_Volumes(TK, PMPa, &V0[Ca][0], &V0[Mg][0]);
    if (ref == kArcher92) {
        // Standard volume of NaCl from Archer's 6 mol/kg reference solution.
        const double Vref = Archer92_Reference_Volume(TK, PMPa);
        // Apparent molar volume of NaCl at 6 mol/kg: the solution volume less that of 1 kg of
        // water, shared among 6 mol of salt. Taking off the excess part at that molality leaves
        // the standard volume.
        const double Vphi = (Vref - nw * VH2O) * 0.16666666666666666;
        const double ISref = 6.0;
        Binary_Interactions(ref, TK, PMPa, ISref);
        Ternary_Interactions(ref, TK, PMPa, ISref);
        double sum = (Av / (2.0 * kPitzerB)) * std::log(1.0 + kPitzerB * std::sqrt(ISref));
        sum += RT * 2.0 * 6.0 * BMX[vol][0][0] * 0.5;
        sum += RT * 2.0 * 6.0 * 6.0 * CMX[vol][0][0] * 0.5;
        const double nu = 2.0;
        sum = sum * nu;
        V0[Na][0] = Vphi - sum;
    }

    // Must follow the Archer branch, which leaves the tables at 6 mol/kg instead of the ionic
    // strength of this solution.
    Binary_Interactions(ref, TK, PMPa, I);
    Ternary_Interactions(ref, TK, PMPa, I);
    dVexcess = -dAdP * std::log(1.0 + kPitzerB * std::sqrt(I)) * 4.0 * I / kPitzerB;
    double Z = 0.0;
    for (int c = 0; c < 4; ++c) {
        dVexcess += 2.0 * m[c] * mCl * BMX[vol][c][0];
        Z += Charge_Cation(c) * m[c];
    }
    for (int c = 0; c < 4; ++c) dVexcess += 2.0 * m[c] * mCl * Z * CMX[vol][c][0];
    // The excess is spread evenly over the ions, so below each salt takes it once per ion: 2 for
    // NaCl, 3 for CaCl2 and MgCl2.
    dVexcess = (RT / ni) * dVexcess;

    result = nw * VH2O;
    // Chloride not yet covered by a whole-salt volume; each salt added as a unit takes its share
    // off, so none is counted twice.
    double xCl = mCl;
    if (ref == kArcher92) {
        xCl -= m[Na];
        result += msalt[0] * (V0[Na][0] + 2.0 * dVexcess);
    } else {
        result += m[Na] * (kV0Cation[Na] + dVexcess);
    }
    result += m[K] * (kV0Cation[K] + dVexcess);
    if (ref == kHolmes97) {
        xCl -= 2.0 * m[Ca];
        result += msalt[2] * (V0[Ca][0] + 3.0 * dVexcess);
        xCl -= 2.0 * m[Mg];
        result += msalt[3] * (V0[Mg][0] + 3.0 * dVexcess);
    } else {
        result += m[Ca] * (kV0Cation[Ca] + dVexcess);
        result += m[Mg] * (kV0Cation[Mg] + dVexcess);
    }
    result += xCl * (kV0Chloride + dVexcess);
    return result / (nw + ni);
}
