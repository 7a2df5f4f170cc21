// The report window as the dispatcher sees it, without a window: a text control and four drawing
// surfaces, no title, every long document confirmed.
#pragma once

#include "documents/genera_documento.h"
#include "platform/controllo_testo.h"
#include "platform/superficie_disegno.h"

#include <array>

class FinestraProva final : public FinestraGenerazione {
public:
    ControlloTesto ctl;
    std::array<SuperficieDisegno, 4> superfici;
    ControlloTesto &Controllo() override { return ctl; }
    std::array<SuperficieDisegno *, 4> Superfici() override
    {
        return {&superfici[0], &superfici[1], &superfici[2], &superfici[3]};
    }
    void ImpostaTitolo(const QString &t) override { titolo = t; }
    QString titolo;
    bool ConfermaGenerazioneLunga() override { return true; }
};
