// The per-zone pages of the heat balances: each activation makes every zone's table stale; a table is
// built from the store when its page is shown, on a grid made when the page is first shown and kept
// while the window lives. (Building the tables of 100 zones up front costs more than the activation's
// whole budget.)
#pragma once

#include "platform/ui/array_controlli.h"
#include "results/contenuto_griglia.h"

#include <QObject>

#include <functional>
#include <vector>

class C1Tab;
class FlexGrid;
class frmDispersioni;

class PagineZone : public QObject {
public:
    PagineZone(frmDispersioni &finestra, C1Tab *schede, const QString &nomeGriglia);

    using Costruttore = std::function<ContenutoGriglia(int zona)>;
    // `zone` pages with their captions, whose tables `costruisci` builds; the page shown gets its
    // table now.
    void Imposta(int zone, Costruttore costruisci, const QString &didascalie);
    ArrayControlli<FlexGrid> &Griglie() { return griglie_; }

private:
    void Mostra(int pagina);

    frmDispersioni &finestra_;
    C1Tab *schede_;
    QString nome_;
    ArrayControlli<FlexGrid> griglie_;
    Costruttore costruisci_;
    std::vector<bool> mostrati_;   // whether the grid of a page shows the current results
};

// "Dettaglio riscaldamento" and "Dettaglio raffrescamento".
void RiempiDettaglioZone(frmDispersioni &finestra);
