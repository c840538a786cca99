/*
 * Holds the one shared copy of the run's state, through which the stages pass their results to one
 * another, with no locking or access checks. Each start value stands twice, in its definition and
 * in Reset_State, and the two must agree, or a repeated run in one process starts differently from
 * the first.
 */
#include "zozu/zozu.h"

#include <cstring>

namespace zozu {

double T20 = 293.15;
double P20 = 0.1;
double Th = 273.15;
int liq20 = 7;
int vap20 = 8;
int aq_liquid = 9;
int mode = 1;
int modetot = 1;

double ygas[10] = {0};
double xgas[10] = {0};
double moles[10] = {0};
double xsalt[10] = {0};
double ngas[10] = {0};
double nion[10] = {0};
int Included[2][10] = {{0}};
int Present[10] = {0};
double Fraction[10] = {0};
double Weight_ratio[10] = {0};
double Mole_ratio[10] = {0};

double Vh = 0.0;
double Ph = 0.0;
double Dh = 0.0;
double frac = 0.0;
double TmIce = 0.0;
// Zero also means not computed: the report prints the melting lines only when this is above 0.
double PmIce = 0.0;
double Ttotal = 0.0;
double Ptotal = 0.0;
bool Ptotal_approximation = false;

int EoShom = 0;
int EoSion = 0;
int EoS20 = 0;
int EoS20liq = 0;
int EoSbulk = 0;

std::FILE* stream = nullptr;
char filename[25] = {0};

int system = 0;
int methode1 = 0;
int methode2 = 0;
int methode3 = 0;
int sumgas = 0;
int sumsalt = 0;
double vx = 0.0;
double summol = 0.0;
bool no_split20 = false;
// The literal is split because \xB0C would be read as one hex escape.
const char* const no_split20_text =
    "No two-phase state of the gas mixture was found at 20 \xB0" "C";

void Reset_State() {
    T20 = 293.15;
    P20 = 0.1;
    Th = 273.15;
    liq20 = 7;
    vap20 = 8;
    aq_liquid = 9;
    mode = 1;
    modetot = 1;
    for (int i = 0; i < 10; i++) {
        ygas[i] = xgas[i] = moles[i] = xsalt[i] = 0.0;
        ngas[i] = nion[i] = 0.0;
        Included[0][i] = Included[1][i] = 0;
        Present[i] = 0;
        Fraction[i] = Weight_ratio[i] = Mole_ratio[i] = 0.0;
    }
    Vh = Ph = Dh = frac = 0.0;
    TmIce = PmIce = Ttotal = Ptotal = 0.0;
    Ptotal_approximation = false;
    EoShom = EoSion = EoS20 = EoS20liq = EoSbulk = 0;
    // Drops the pointer without closing the file, so an open report must be committed first.
    stream = nullptr;
    std::memset(filename, 0, sizeof filename);
    system = methode1 = methode2 = methode3 = sumgas = sumsalt = 0;
    vx = 0.0;
    summol = 0.0;
    no_split20 = false;
}

bool Any_Other_Gas() {
    // Starts at 1 because entry 0 is H2O.
    for (int i = 1; i < 10; i++)
        if (Included[0][i] == 1) return true;
    return false;
}

}  // namespace zozu
