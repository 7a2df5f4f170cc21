// The grids of the project window as tables: the two library lists (a row per slot) and the five zone
// and element sheets (a column per slot, a row per property), with their headings, widths and the
// text of every cell.
#pragma once

#include "model/legami.h"

extern const TabellaGriglia GrigliaStruttureTipo;        // VSFlexGrid1
extern const TabellaGriglia GrigliaPontiTipo;            // VSFlexGrid2
extern const TabellaGriglia GrigliaZoneTermiche;         // VSGrid1(0)
extern const TabellaGriglia GrigliaZoneTempCostante;     // VSGrid1(3)
extern const TabellaGriglia GrigliaZoneNonRiscaldate;    // VSGrid1(4)
extern const TabellaGriglia GrigliaStruttureDisperdenti; // VSFlexGrid3(1)
extern const TabellaGriglia GrigliaPontiDisperdenti;     // VSFlexGrid3(2)

// The size of a sheet, the widths of its title column and of its slot columns, and its corner cell.
struct IntestazioniFoglio {
    const char *angolo;                // cell (0, 0), "" none
    int righe;                         // heading row included
    int larghezzaTitoli;               // column 0, twips
    int larghezzaSlot;                 // columns 1.., twips
};
const IntestazioniFoglio &IntestazioniDi(const TabellaGriglia &foglio);

// Size pattern of the sheets: "#####0" from 10000 up, otherwise the given one.
QString FormatoDimensione(float valore, const char *modello);
