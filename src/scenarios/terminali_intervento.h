// The five terminal values of the zone the scenario's generator serves (boxes 9 to 13 of the zones
// frame), typed into the project's own zone record.
#pragma once

#include <QString>

#include <optional>

struct RigaTerminaleZona {
    int indice;
    const char *elemento;       // the zone's field, whose range the ranges' table holds
    const char *etichetta;      // the range check's label
    double minimo, massimo;
    int genere;                 // 1: feminine ending
    const char *modello;        // the box's pattern after leaving it
    bool conSegno;              // "+" and "-" admitted
};
const RigaTerminaleZona *TrovaTerminaleZona(int indice);

// The text of box `indice` left on the zone in list position `posizione` (slot posizione + 1): the
// number held in its range, stored, and written in the box's pattern. A text that is no number keeps
// the stored value; with no zone picked (-1) nothing is stored and the box shows the value typed, held.
QString ConfermaTerminaleZona(int indice, int posizione, const QString &testo);
