// The leaves of the calculation section's `altriAmbientiConfinanti` as the open project and the results
// give them, written out here apart from the writer: the unheated spaces with their reduction factor,
// monthly temperature and solar flows, the constant-temperature spaces with their temperature.
#pragma once

#include "supporto_esportazioni.h"

// Paths start "datiCalcolo/altriAmbientiConfinanti".
Foglie AttesiAmbientiConfinanti();
