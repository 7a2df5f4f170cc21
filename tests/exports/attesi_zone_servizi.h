// The leaves of the calculation section's hot-water, ventilation and lighting zones (`zoneWater`,
// `zoneVentilation`, `zoneLighting`) as the open project and the results give them, written out here
// apart from the writer.
#pragma once

#include "supporto_esportazioni.h"

// Paths start "datiCalcolo/zone/zoneWater", "…/zoneVentilation", "…/zoneLighting".
Foglie AttesiZoneServizi();
