// Energy balance by carrier: electricity balance, thermal and fuel carriers, primary energy by carrier
// and service, renewable share, division among the zones and the indices per floor area.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"
#include "engine/stato_calcolo.h"

void CalcolaEnergiaPrimaria()
{
    TracciaPasso("CalcolaEnergiaPrimaria");
}
