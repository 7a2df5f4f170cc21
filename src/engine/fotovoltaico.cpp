// Photovoltaic irradiation and production.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"

void CalcolaIrradiazioneFotovoltaico()
{
    TracciaPasso("CalcolaIrradiazioneFotovoltaico");
}

void CalcolaProduzioneFotovoltaico()
{
    TracciaPasso("CalcolaProduzioneFotovoltaico");
}
