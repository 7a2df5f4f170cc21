// Steps of the services pass that other units compute: until a unit defines its own, the step here only
// reports its name. Each definition goes when its unit's one arrives.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"

void CalcolaEntalpiaAriaEsterna()
{
    TracciaPasso("CalcolaEntalpiaAriaEsterna");
}

void CalcolaEnergiaLatenteVentilazione()
{
    TracciaPasso("CalcolaEnergiaLatenteVentilazione");
}
