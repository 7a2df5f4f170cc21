// Helpers the table writers share: skipping a failing control call, and selecting a cell's text.
#pragma once

#include "platform/controllo_testo.h"

// Runs `f`; a failure of the control skips only this call.
template <class F> void Salta(F &&f)
{
    try {
        f();
    } catch (const ErroreControllo &) {
    }
}

// Selects the whole text of the cell of the current table.
void SelezionaCella(ControlloTesto &ctl, int riga, int colonna);
// Caret to the position after the selection's cell: the next cell's first position, the next row's
// after the last cell of a row.
void OltreCella(ControlloTesto &ctl);
// Deletes the rows of the current table from the first not written (RigaTabellaCorrente) to its end.
void EliminaRigheNonScritte(ControlloTesto &ctl);
// The four table-wide attributes, the column widths 1..n from `larghezze` (index from 1), the three
// closing attributes.
void AttributiChiusura(ControlloTesto &ctl, int colonne, const int *larghezze, bool salta);
// The same for the table of that id.
void AttributiChiusura(ControlloTesto &ctl, int id, int colonne, const int *larghezze, bool salta);
