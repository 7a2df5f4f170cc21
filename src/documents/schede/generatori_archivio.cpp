#include "documents/schede/generatori_archivio.h"

#include "documents/schede/diagrammi_glaser.h"
#include "documents/schede/elenchi_archivio.h"
#include "documents/schede/scheda_dati_climatici.h"
#include "documents/schede/schede_lotto.h"
#include "model/dati_climatici.h"
#include "model/grafici_dati_climatici.h"
#include "model/record_archivio.h"
#include "platform/controllo_testo.h"

namespace {

// The tags the archive windows register under.
const QString Materiali = QStringLiteral("Materiali");
const QString Strutture = QStringLiteral("Edilizie");
const QString Clima = QStringLiteral("DatiClimatici");
const QString Ponti = QStringLiteral("PontiTermici");
const QString Generatori = QStringLiteral("Generatori");

// A list of the window of that tag; nothing while the window is closed (the type is not offered then).
GeneratoreDocumento Elenco(const QString &tag, void (*scrivi)(ControlloTesto &, const ElencoArchivioAperto &))
{
    return [tag, scrivi](ContestoGeneratore &c) {
        if (const ElencoArchivioAperto *a = ArchivioAperto(tag))
            scrivi(c.ctl, *a);
    };
}

using Lotto = QStringList (*)(ControlloTesto &, ElencoArchivioAperto &, const QString &, const FileSalvato &);

GeneratoreDocumento GeneratoreLotto(const QString &tag, Lotto lotto)
{
    return [tag, lotto](ContestoGeneratore &c) {
        ElencoArchivioAperto *a = ArchivioAperto(tag);
        if (!a)
            return;
        const QString cartella = CartellaSchedeLotto();
        if (cartella.isEmpty())
            return;
        FinestraGenerazione *f = c.finestra;
        lotto(c.ctl, *a, cartella, [f](const QString &percorso) {
            if (f)
                f->ImpostaTitolo(percorso);
        });
    };
}

// The charts of the climate archive window, drawn by the same routine as the window's.
void SchedaDatiClimaticiArchivio(ControlloTesto &ctl)
{
    const TipoDatiClimatici &d = DatiClimaticiSelezionati;
    GraficiDatiClimatici g;
    if (d.ID > 0) {
        const auto immagini = ImmaginiGraficiDatiClimatici(d, 600, 300);
        g = {immagini[0], immagini[1], immagini[2]};
    }
    ScriviSchedaDatiClimaticiRecord(ctl, d, g);
}

} // namespace

QHash<QString, GeneratoreDocumento> GeneratoriArchivio()
{
    return {
        {QStringLiteral("ScriviElencoMateriali"), Elenco(Materiali, ScriviElencoMateriali)},
        {QStringLiteral("ScriviElencoStrutture"), Elenco(Strutture, ScriviElencoStrutture)},
        {QStringLiteral("ScriviElencoDatiClimatici"), Elenco(Clima, ScriviElencoDatiClimatici)},
        {QStringLiteral("ScriviElencoPontiTermici"), Elenco(Ponti, ScriviElencoPontiTermici)},
        {QStringLiteral("ScriviElencoGeneratori"), Elenco(Generatori, ScriviElencoGeneratori)},
        {QStringLiteral("GeneraSchedeStrutture"), GeneratoreLotto(Strutture, GeneraSchedeStrutture)},
        {QStringLiteral("GeneraSchedePontiTermici"), GeneratoreLotto(Ponti, GeneraSchedePontiTermici)},
        {QStringLiteral("ScriviSchedaDatiClimatici"), [](ContestoGeneratore &c) { SchedaDatiClimaticiArchivio(c.ctl); }},
        {QStringLiteral("GeneraDiagrammiGlaser"), [](ContestoGeneratore &c) { GeneraDiagrammiGlaser(c.ctl); }},
        {QStringLiteral("GeneraPaginaTest"), [](ContestoGeneratore &c) { GeneraPaginaTest(c.ctl); }},
    };
}
