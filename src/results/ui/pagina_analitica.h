// "Dettaglio analitico": one scrolling page per thermal zone with its transmission grids, the two
// sentences and the eight monthly tables. A zone's controls are made when its page is first shown and
// kept while the window lives; each activation marks every page to be filled again when shown.
#pragma once

#include "platform/ui/array_controlli.h"

#include <QObject>

#include <vector>

class C1Tab;
class FlexGrid;
class QLabel;
class VSViewPort;
class frmDispersioni;

class DettaglioAnalitico : public QObject {
public:
    DettaglioAnalitico(frmDispersioni &finestra, C1Tab *schede);

    void Imposta(int zone);
    ArrayControlli<VSViewPort> VSViewPortDettaglioAnalitico;

protected:
    // A resize of the window lays the zone's page out again at the new width.
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void Mostra(int pagina);

    frmDispersioni &finestra_;
    C1Tab *schede_;
    std::vector<bool> mostrati_;
};

void RiempiDettaglioAnalitico(frmDispersioni &finestra);
