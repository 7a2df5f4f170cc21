// The developer results dump.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"

namespace {
// The dump reads the results window's grid descriptions, which stand above the engine.
void (*Scrittore)() = nullptr;
} // namespace

void ImpostaScrittoreRisultatiDebug(void (*scrittore)())
{
    Scrittore = scrittore;
}

void ScriviRisultatiDebug()
{
    TracciaPasso("ScriviRisultatiDebug");
    if (Scrittore)
        Scrittore();
}
