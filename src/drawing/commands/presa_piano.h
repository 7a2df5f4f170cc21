// The automatic take-off of a plan drawn on the standard layers: zones from the outlines on "ZONE",
// "ZNR" and "ZTCOST", walls from the lines on "STRUTTUR" with their exposure against the longest line
// on "NORD", floors and roofs from "PAVIMENT" and "SOLAIO", bridges from "PONTI", the building volume
// from "VOLUME". One scale gives every length of the plan in metres (the north line alone stays as
// drawn). Windowless: the project window gives the dialogs and is refilled through
// serviziStrutturePiano().VisualizzaProgetto.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <map>
#include <vector>

class PlanixDisplay;

struct OpzioniPresa {
    double scala = 1;            // metres of one drawing unit
    float altezza = 0;           // default height [m]
    bool imponiAltezza = false;  // the default height for every element, whatever its thickness
    QString fontTesto = QStringLiteral("Arial");   // font of the text style "STRUTXT"
};

// How many elements of each kind a take-off takes at most.
struct CapacitaPresa {
    int muri = 2000;
    int pavimenti = 2000;
    int solai = 2000;
    int ponti = 2000;
    int zoneTermiche = 100;
    int zoneNonRiscaldate = 100;
    int zoneTemperaturaCostante = 100;
    int volumi = 100;
};

// Counts of one kind of element: created, and left out because a list or a table was full.
struct ContoPresa {
    int presi = 0;
    int esclusi = 0;
};

struct EsitoPresa {
    ContoPresa muri, pavimenti, solai, ponti, zoneTermiche, zoneNonRiscaldate, zoneTemperaturaCostante, volumi;
    bool nordTrovato = false;
    // Left out for what they are, not for room: lines on "STRUTTUR" of no length and lines drawn
    // again over a wall already taken, polylines on "STRUTTUR" (walls are read from lines), elements
    // on the take-off's layers inside blocks (INSERT); outlines inside another of their kind, taken
    // as its courtyards.
    int muriNulli = 0, muriDoppi = 0, polilineeMuri = 0, elementiNeiBlocchi = 0, cortili = 0;
    // Every other entity of the plan the take-off does not read (a window block, a text, a line on a
    // layer of its own), by its layer.
    std::map<QString, int> nonLettiPerLayer;
    // View-menu items of the standard layers the take-off added, which the caller checks.
    std::vector<QString> vociViste;
    // The notice of what was left out and of the courtyards; empty when everything was taken as drawn.
    QString MessaggioEsclusi() const;
    // The notice after a take-off: how many elements of each kind it created, then MessaggioEsclusi.
    QString MessaggioPresa() const;
};

// The take-off proper, without dialogs: scans the plan once, creates zones, then walls, floors, roofs
// and bridges, sets the building volume (or, without a "VOLUME" outline, the useful area from the
// zones), adds the standard layers the plan lacks, marks the project modified and refills the window.
// The structure and zone tables must be empty (TrovaStrutture asks first).
EsitoPresa PresaDalPiano(PlanixDisplay &piano, const OpzioniPresa &opzioni, const CapacitaPresa &capacita = {});

// The number box of the take-off (the "inboxs" dialog with picture 1): prompt, initial text and, when
// not empty, the caption of its check box. The trimmed answer (empty for Annulla) and the tick.
using ChiediPresa =
    std::function<std::pair<QString, bool>(const QString &etichetta, const QString &testo, const QString &casella)>;

// The take-off after a DXF import: the scale (Annulla leaves the drawing imported and nothing else),
// the default height with "Imponi sempre altezza indicata", the question on the structures and zones
// already defined (Yes clears them, keeping the bridges detached; No or Annulla stop), then
// PresaDalPiano with its notice of what it made and left out. nullopt when it stopped before the take-off.
std::optional<EsitoPresa> TrovaStrutture(PlanixDisplay &piano, const ChiediPresa &chiedi,
                                         const QString &fontTesto = QStringLiteral("Arial"));
