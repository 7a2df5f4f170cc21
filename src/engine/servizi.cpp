// Services pass: cooling generation, ventilation, heat pumps, lighting, lifts, energy balance.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"

void CalcolaServizi()
{
    TracciaPasso("CalcolaServizi");
}
