// Critical constants and acentric factors of the 42 gas records (Reid,
// Prausnitz & Poling tables), copied into Tcrit, Pcrit (MPa), Vcrit (cm3/mol)
// and Acentric on every call.
#pragma once

void Reid_Constants();
