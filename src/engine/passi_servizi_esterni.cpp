// Steps of the services pass that other units compute: until a unit defines its own, the step here only
// reports its name. Each definition goes when its unit's one arrives.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"
#include "model/progetto.h"

void CalcolaIndiciPrestazione()
{
    TracciaPasso("CalcolaIndiciPrestazione");
}

void CalcolaObblighiRinnovabili()
{
    TracciaPasso("CalcolaObblighiRinnovabili");
}

void CalcolaEntalpiaAriaEsterna()
{
    TracciaPasso("CalcolaEntalpiaAriaEsterna");
}

void CalcolaEnergiaLatenteVentilazione()
{
    TracciaPasso("CalcolaEnergiaLatenteVentilazione");
}

bool VerificaIlluminazioneAutonoma()
{
    if (DatiProgetto.numero_zone_illuminazione == 0)
        return false;
    for (int i = 1; i <= MaxZoneIlluminazione; ++i) {
        const ZonaIlluminazione &z = ZoneIlluminazione[std::size_t(i)];
        if (SlotUsato(z.usato) && z.impianto_installato_illuminazione == 1)
            return true;
    }
    return false;
}
