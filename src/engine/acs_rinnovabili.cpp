// Hot-water need and losses.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"

void CalcolaFabbisognoACS()
{
    TracciaPasso("CalcolaFabbisognoACS");
}
