// The per-zone pages of the heat balances: every zone's table is built at each activation, its grid is
// made when its page is first shown and kept while the window lives.
#pragma once

#include "platform/ui/array_controlli.h"
#include "results/contenuto_griglia.h"

#include <QObject>

#include <vector>

class C1Tab;
class FlexGrid;
class frmDispersioni;

class PagineZone : public QObject {
public:
    PagineZone(frmDispersioni &finestra, C1Tab *schede, const QString &nomeGriglia);

    // New contents, one per zone, and the captions; the page shown gets its grid now.
    void Imposta(std::vector<ContenutoGriglia> contenuti, const QString &didascalie);
    ArrayControlli<FlexGrid> &Griglie() { return griglie_; }

private:
    void Mostra(int pagina);

    frmDispersioni &finestra_;
    C1Tab *schede_;
    QString nome_;
    ArrayControlli<FlexGrid> griglie_;
    std::vector<ContenutoGriglia> contenuti_;
    std::vector<bool> mostrati_;   // whether the grid of a page shows the current content
};

// "Dettaglio riscaldamento" and "Dettaglio raffrescamento".
void RiempiDettaglioZone(frmDispersioni &finestra);
