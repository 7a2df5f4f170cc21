// The structure archive the structure tests work on: the archive made by the program's own creation
// routine with its structures and layers emptied, and the design conditions of the diagrams set.
#pragma once

#include "archives/archivio_vuoto.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/calcoli.h"

inline void ApriArchivioStrutture(const QTemporaryDir &cartella, ConnessioneSQL &c)
{
    ApriArchivioProva(cartella, c);
    ASSERT_TRUE(c.Esegui("DELETE FROM \"Strati\""));
    ASSERT_TRUE(c.Esegui("DELETE FROM \"StruttureEdilizie\""));
    CaricaTabellaPressioneSaturazione();
    Impostazioni.ti = 20;
    Impostazioni.te = -5;
    Impostazioni.um_int = 50;
    Impostazioni.um_est = 90;
}
