// The pipe and duct networks of the project window: toolbar, grid and card of each list.
#pragma once

#include <QString>

class progetto;
enum class ListaRete : unsigned char;

// Made once with the plant pages: the heating and hot-water networks under "Riscaldamento|ACS", the ducts
// on the air-handling page.
void CostruisciReti(progetto &f);
// The list's grid filled from its table (MostraGrigliaRete, MostraGrigliaReteACS, MostraGrigliaCondotte).
void MostraGrigliaRete(progetto &f, ListaRete lista);
// A toolbar command by its key.
void FunzioniRete(progetto &f, ListaRete lista, const QString &chiave);
// The card boxes the user changed, committed (the window-wide commit).
void ConfermaCaselleReti(progetto &f);
