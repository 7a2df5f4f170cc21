#include "drawing/commands/ui/piano_progetto.h"

#include "dialogs/fornitore_dialoghi.h"
#include "drawing/commands/presa_piano.h"
#include "drawing/commands/stato_comandi.h"
#include "drawing/commands/strutture_da_piano.h"
#include "drawing/commands/ui/comandi_disegno.h"
#include "drawing/ui/planix.h"
#include "editor/pagine/griglie.h"
#include "editor/progetto.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/finestra_progetto.h"
#include "model/input.h"
#include "model/legami.h"
#include "model/messaggi.h"
#include "platform/ui/flex_grid.h"
#include "servizi_finestre/frm_msg_box.h"

#include <QColor>

#include <memory>

namespace {

// The picks and the delete of an entity with its element are not there yet: the user is told, and
// the command that waited for a pick ends.
void NonDisponibile()
{
    messaggi().Mostra(QStringLiteral("Attenzione! Il comando sul disegno non è ancora disponibile in questa versione "
                                     "del programma."),
                      Pulsanti::Ok, Icona::Avviso, QString());
}

// The take-off's number box: "inboxs" with picture 1 and, for the height, its check box.
std::pair<QString, bool> ChiediInboxs(const QString &etichetta, const QString &testo, const QString &casella)
{
    QVariantMap in{{QStringLiteral("etichetta"), etichetta},
                   {QStringLiteral("testo"), testo},
                   {QStringLiteral("immagine"), 1}};
    if (!casella.isEmpty()) {
        in.insert(QStringLiteral("mostraCorrispondenza"), true);
        in.insert(QStringLiteral("corrispondenzaEsatta"), false);
        in.insert(QStringLiteral("didascaliaCorrispondenza"), casella);
    }
    const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("inboxs"), in);
    const QString esito = r.confermata ? r.valori.value(QStringLiteral("esito")).toString().trimmed() : QString();
    EsitoDialogo = esito;
    const bool spuntata = r.valori.value(QStringLiteral("corrispondenzaEsatta")).toBool();
    CorrispondenzaEsatta = spuntata;
    return {esito, spuntata};
}

class PianoDelProgetto : public FinestraPianoProgetto {
public:
    explicit PianoDelProgetto(ComandiDisegno &comandi) : comandi_(comandi) {}

    void Planix1_MouseUp(int16_t &, int16_t &, float &, float &) override
    {
        AzzeraStatoComandoDisegno();
        NonDisponibile();
    }
    void CancellaEntita(int32_t NumEnt) override
    {
        if (NumEnt >= 1)
            NonDisponibile();
    }
    void TrovaStrutture() override
    {
        if (const auto esito = ::TrovaStrutture(comandi_.Piano(), &ChiediInboxs, Impostazioni.OptDrawFont.isEmpty()
                                                                                   ? QStringLiteral("Arial")
                                                                                   : Impostazioni.OptDrawFont))
            comandi_.SpuntaViste(esito->vociViste);
    }

private:
    ComandiDisegno &comandi_;
};

// Column `slot` of the structure sheet of the open project window, from the record.
void ScriviColonnaStruttura(int slot, bool stileCodice)
{
    if (!FinestraProgettoInstallata())
        return;
    auto *w = dynamic_cast<progetto *>(&finestraProgetto());
    FlexGrid *g = w ? w->Griglia(QString::fromLatin1(GrigliaStruttureDisperdenti.griglia)) : nullptr;
    if (!g || slot >= g->Cols())
        return;
    for (const CellaSlot &c : CelleSlot(GrigliaStruttureDisperdenti, slot)) {
        if (c.posizione < 1 || c.posizione > 7 || c.posizione >= g->Rows())
            continue;
        g->SetTextMatrix(c.posizione, slot, c.testo);
        if (!stileCodice)
            continue;
        if (c.stile == StileCella::Grassetto)
            g->SetCellFontBold(c.posizione, slot, true);
        if (c.sfondo != NessunoSfondo)
            g->SetCellBackColor(c.posizione, slot, QColor::fromRgb(static_cast<QRgb>(c.sfondo)));
    }
}

} // namespace

void InstallaPianoProgetto(ComandiDisegno &comandi)
{
    static std::unique_ptr<PianoDelProgetto> piano;
    piano = std::make_unique<PianoDelProgetto>(comandi);
    InstallaFinestraPiano(piano.get());
    ServiziStrutturePiano &s = serviziStrutturePiano();
    s.ScriviColonnaStruttura = &ScriviColonnaStruttura;
    s.VisualizzaProgetto = [] { finestraProgetto().VisualizzaProgetto(); };
}
