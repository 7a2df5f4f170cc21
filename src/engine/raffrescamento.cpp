// Cooling need, balance and seasons.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"

void CalcolaBilancioRaffrescamento()
{
    TracciaPasso("CalcolaBilancioRaffrescamento");
}
