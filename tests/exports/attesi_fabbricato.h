// The leaves of the calculation section's `fabbricato` (the sub-building, its rooms with their surfaces
// under each boundary and their bridges, ventilation and gains, the building's totals) as the open
// project and the results give them, written out here apart from the writer. The lifts and the PV field
// at its end are tested on their own.
#pragma once

#include "supporto_esportazioni.h"

// Paths start "datiCalcolo/fabbricato/"; the lifts' and PV field's leaves are left out.
Foglie AttesiFabbricato();
