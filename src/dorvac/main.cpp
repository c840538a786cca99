// DORVAC: isochore of a fluid inclusion from its bulk composition and molar
// volume or density, with the host-mineral correction. One run is one pass
// through the dialogue; the stages hand everything on in the program state.
#include "dorvac/dorvac.h"

int main() {
    dorvac::Stage_Banner();
    dorvac::Stage_Composition();
    dorvac::Stage_Density();
    dorvac::Stage_Selection();
    dorvac::Stage_Host();
    dorvac::Stage_Range();
    dorvac::Stage_Header();
    dorvac::Stage_Isochore();
    return dorvac::exit_status;
}
