#include "model/versione.h"

#include "versione_build.h"

VersioneProgramma VersioneCorrente()
{
    return {DERUVOD_VERSIONE_MAJOR, DERUVOD_VERSIONE_MINOR, DERUVOD_VERSIONE_REVISIONE};
}
