// Radiation to the sky, solar gains and dynamic thermal properties of the structures.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"

void CalcolaRadiazioneVersoCielo()
{
    TracciaPasso("CalcolaRadiazioneVersoCielo");
}

void CalcolaApportiSolari()
{
    TracciaPasso("CalcolaApportiSolari");
}

void CalcolaProprietaDinamiche()
{
    TracciaPasso("CalcolaProprietaDinamiche");
}
