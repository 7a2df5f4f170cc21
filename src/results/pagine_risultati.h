// What the results window shows beside its grids, decided without a window: the captions of its tab
// sets by the project, the renewable plants that have a page, the notes grid with the status text, and
// the caption of the class picture.
#pragma once

#include "results/contenuto_griglia.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The grids of the renewables tab, in page order.
inline constexpr const char *GriglieRinnovabili[] = {"VSFlexGridSolareTermico", "VSFlexGridFotovoltaico",
                                                     "VSFlexGridBiomasse", "VSFlexGridTeleriscaldamento",
                                                     "VSFlexGridCogenerazione"};

struct SchedeRisultati {
    QString principale;     // vsIndexTab2
    QString fabbisogno;     // vsIndexTab1
    QString rendimenti;     // vsIndexTab3
    QString rinnovabili;    // C1Tab4
    // Which of GriglieRinnovabili have a page.
    std::array<bool, 5> rinnovabiliPresenti{};
    bool pdc = false, pdcACS = false;
};

// The captions by the project as it stands.
SchedeRisultati CalcolaSchede();

// The notes of the last calculation: one row each, alternating highlighted-text and button-face
// backgrounds, the column as wide as the grid; "Nessuna" alone when there are none.
ContenutoGriglia GrigliaNote();
// The status text that goes with the notes: empty when there are none.
QString AvvisoNote();

// The caption of the class picture by the certificate's scope; nullopt keeps the one shown.
std::optional<QString> DidascaliaAPE();

// The unit of the performance indices shown beside them in the other windows.
QString EtichettaUnitaIndici();
