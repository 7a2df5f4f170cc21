// Hot-water and renewables pass, hot-water need and losses.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"

void CalcolaACSRinnovabili()
{
    TracciaPasso("CalcolaACSRinnovabili");
}
