#include "engine/dati_rinnovabili.h"

#include "model/progetto.h"

StatoPulsantiRinnovabili StatoPulsantiDatiRinnovabili()
{
    StatoPulsantiRinnovabili s{DatiProgetto.biomasse.serbatoio_accumulo_inerziale == 1, std::nullopt};
    if (DatiProgetto.cogenerazione.tipo_curve == 0)
        s.curveCostruttore = false;
    else if (DatiProgetto.cogenerazione.tipo_curve == 1)
        s.curveCostruttore = true;
    return s;
}
