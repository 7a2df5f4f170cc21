#include "drawing/commands/elimina_entita.h"

#include "drawing/commands/stato_comandi.h"
#include "drawing/planix_drawing.h"
#include "model/tabelle_progetto.h"

bool EliminaEntitaPiano(PlanixDrawing &d, int32_t numero)
{
    if (numero < 1 || numero > d.Entities.Count())
        return false;
    d.Entities.Remove(numero);
    // Numbers first (links without a handle and the zones' outlines), then the handles, which
    // settle whatever the numbers alone could not.
    EntitaRimossa(numero);
    AggiornaNumeriEntita(d);
    return true;
}
