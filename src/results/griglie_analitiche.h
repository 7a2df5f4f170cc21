// The analytic detail of a thermal zone: the transmission of its transparent and opaque components
// and of its thermal bridges element by element, the zone's Htr,adj and Hve,adj, and the eight monthly
// tables of solar areas, solar flows and extra flows to the sky.
#pragma once

#include "results/contenuto_griglia.h"

#include <QString>

#include <array>

// Widths follow the window: each grid is the window less 800 twips wide and its description column
// (column 0 of the monthly tables) takes what the other columns leave, never less than this.
inline constexpr int LarghezzaMinimaDescrizione = 600;

ContenutoGriglia GrigliaAnaliticaTrasparenti(int zona, int larghezzaFinestra);
ContenutoGriglia GrigliaAnaliticaOpachi(int zona, int larghezzaFinestra);
ContenutoGriglia GrigliaAnaliticaPonti(int zona, int larghezzaFinestra);
// The width of the description column of the three transmission grids.
int LarghezzaDescrizioneAnalitica(int larghezzaFinestra, bool ponti);

QString RiepilogoHtrAdj(int zona);
QString RiepilogoHveAdj(int zona);

struct TabellaFlussi {
    QString titolo;
    ContenutoGriglia contenuto;
};
std::array<TabellaFlussi, 8> TabelleFlussi(int zona, int larghezzaFinestra);
