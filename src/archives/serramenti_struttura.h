// The window data of a glazed structure edited without widgets: a value cell of the window grid
// (rows 1..10 of a sash) through the prompt "inboxs" or the window-data dialogs of the dialog provider,
// and the two resistances chosen through their dialogs. Each answers whether the record changed; the
// caller marks the structure changed and computes U again.
#pragma once

#include <QString>

struct StrutturaEdiliziaArchivio;

// The grid's row after an edit of `riga`, by the row table (the same row when the table says so).
int RigaDopoModificaSerramento(int riga);

// Row 1..10 of sash 1 or 2. "Non indicato" (nserr 2) only says "Griglia non editabile"; a sash not in
// use, a row outside 1..10 or a cancelled dialog change nothing.
bool ModificaCellaSerramento(StrutturaEdiliziaArchivio &s, int riga, int serramento);
// "Scegli..." beside the resistance between the frames (the dialog "gas") and beside the closure's
// additional resistance (the dialog "tapparelle2").
bool ScegliResistenzaInterspazio(StrutturaEdiliziaArchivio &s);
bool ScegliResistenzaChiusura(StrutturaEdiliziaArchivio &s);
