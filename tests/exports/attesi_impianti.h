// The leaves of the calculation section's `impianti` as the open project and the results in memory
// give them, written out here apart from the writer: one plant per service, its generators, storage,
// air-handling unit, solar plant, distribution and auxiliaries.
#pragma once

#include "supporto_esportazioni.h"

// Paths start "datiCalcolo/impianti/impianto/".
Foglie AttesiImpianti();
