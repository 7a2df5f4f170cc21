// The developer results dump.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"

void ScriviRisultatiDebug()
{
    TracciaPasso("ScriviRisultatiDebug");
}
