// The leaves of the calculation section's `componenti` as the open project gives them, written out here
// apart from the writer: the build-ups of the opaque types placed in the heated rooms, layer by layer,
// and the glazing of the glazed types placed there (a double window's second window as its own).
#pragma once

#include "supporto_esportazioni.h"

// The document's form (the SACE file's differences are tested on their own). Paths start
// "datiCalcolo/componenti/".
Foglie AttesiComponenti();
