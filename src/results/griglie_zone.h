// The monthly heat balances of each thermal zone, heating and cooling: the head block of the balance,
// the whole-month gains and losses, the activation period and its climate, and the need block, as
// row tables read by one filler.
#pragma once

#include "results/contenuto_griglia.h"
#include "results/strumenti_griglia.h"

#include <QString>

// "Zona termica 1|Zona termica 2|..." for `zone` zones; empty for none.
QString DidascalieZoneTermiche(int zone);
// The heating table of thermal zone `zona` (76 rows) and the cooling table (51 rows).
ContenutoGriglia GrigliaScambiZona(int zona, const UnitaRisultati &u);
ContenutoGriglia GrigliaScambiZonaRaff(int zona, const UnitaRisultati &u);
