// The leaves of the calculation section's heating and cooling zones (`zoneHeating`, `zoneCooling`) as
// the open project and the results give them, written out here apart from the writer: size, emitters
// and regulation, the envelope balance month by month and the emission and regulation subsystems.
#pragma once

#include "supporto_esportazioni.h"

// Paths start "datiCalcolo/zone/zoneHeating", "…/zoneCooling".
Foglie AttesiZoneClimatizzate();
