// zozu: bulk molar volume, density and composition of one fluid inclusion
// from its microthermometric data, and the properties of its phases at room
// temperature. One pass through the dialogue per run; every stage decides
// itself whether it runs for the fluid system at hand.
#include "zozu/zozu.h"

int main() {
    zozu::Stage_Start();
    zozu::Stage_Banner();
    zozu::Stage_Components();
    zozu::Stage_Composition();
    zozu::Stage_NonAqueous();
    zozu::Stage_AqueousModel();
    zozu::Stage_Salinity();
    zozu::Stage_Phases20();
    zozu::Stage_Bulk();
    return zozu::Stage_Report();
}
