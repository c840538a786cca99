// Program state of DORVAC: every value starts at 0, the name empty, no file.
#include "dorvac/dorvac.h"

#include <cstring>

namespace dorvac {

double ygas[10] = {0};
double yion[5] = {0};
double xgas[10] = {0};
double xion[5] = {0};
double xsalt[5] = {0};
double molal[5] = {0};

double Th = 0.0;
double Vh = 0.0;
double Ph = 0.0;
double TK = 0.0;
double PMPa = 0.0;
double Vcm = 0.0;
double Dens = 0.0;

int EoS = 0;
int Group = 0;
int Mineral = 0;
int min = 0;

std::FILE* stream = nullptr;
// Room for 24 characters and the terminating null.
char filename[25] = {0};

int select = 0;
int choice = 0;
int correct = 0;
double sum = 0.0;
char yn = 0;
double Tlow = 0.0;
double Tup = 0.0;
int steps = 0;
double T0 = 0.0;
double P0 = 0.0;
double Vf = 0.0;
double first = 0.0;
double Vcm_entry = 0.0;
double Dens_entry = 0.0;
int exit_status = 0;

const char* const Separator =
    "__________________________________________________________________________";

// Assigns the variables above their start values again. One added there needs a line here too, or
// it carries its value over into the next use.
void Reset_State() {
    for (double& v : ygas) v = 0.0;
    for (double& v : yion) v = 0.0;
    for (double& v : xgas) v = 0.0;
    for (double& v : xion) v = 0.0;
    for (double& v : xsalt) v = 0.0;
    for (double& v : molal) v = 0.0;
    Th = Vh = Ph = TK = PMPa = Vcm = Dens = 0.0;
    EoS = Group = Mineral = min = 0;
    // Only forgets the pointer: an open file has to be closed before this call, or its handle is
    // lost unless the caller kept a copy.
    stream = nullptr;
    std::memset(filename, 0, sizeof filename);
    select = choice = correct = steps = 0;
    sum = Tlow = Tup = T0 = P0 = Vf = first = 0.0;
    Vcm_entry = Dens_entry = 0.0;
    exit_status = 0;
    yn = 0;
}

}  // namespace dorvac
