#include "servizi_finestre/immagini_finestre.h"

#include "impostazioni/impostazioni_programma.h"
#include "model/immagini.h"
#include "model/input.h"
#include "platform/impostazioni.h"
#include "servizi_finestre/finestra_figlia.h"

#include <QImage>

namespace {

using F = FonteImmagine;
constexpr const char *Grafico = "Grafico copiato negli appunti";
constexpr const char *Diagramma = "Diagramma copiato negli appunti";

constexpr CondizioneSchede Pagina(const char *schede, int pagina) { return {schede, pagina, nullptr, false}; }
constexpr CondizioneSchede Titolo(const char *schede, const char *titolo) { return {schede, -1, titolo, false}; }
constexpr CondizioneSchede NonPagina(const char *schede, int pagina) { return {schede, pagina, nullptr, true}; }

// Rows in the order the commands visit them; the project window's drawing and its heat-pump chart both
// apply when both are shown (the chart is copied last, so it is what the clipboard keeps).
const RigaImmagineFinestra Tabella[] = {
    {"Grafici", {Pagina("vsIndexTab1", 0), Pagina("vsIndexTab2", 0)}, nullptr, F::Controllo, "FWGraphPie1", nullptr, Grafico, true, true},
    {"Grafici", {Pagina("vsIndexTab1", 0), Pagina("vsIndexTab2", 1)}, nullptr, F::Controllo, "FWGraphBar1", nullptr, Grafico, true, true},
    {"Grafici", {Pagina("vsIndexTab1", 0), Pagina("vsIndexTab2", 2)}, nullptr, F::ControlloIndicizzato, "FWGraphBar2",
     "C1TabScambiTermiciZoneTermiche", Grafico, true, true},
    {"Grafici", {Pagina("vsIndexTab1", 0), Pagina("vsIndexTab2", 3)}, nullptr, F::Controllo, "FWGraphBar3", nullptr, Grafico, true, true},
    {"Grafici", {Pagina("vsIndexTab1", 1)}, nullptr, F::Controllo, "FWGraphPie2", nullptr, Grafico, true, true},
    {"Grafici", {Pagina("vsIndexTab1", 2)}, nullptr, F::Controllo, "FWGraphBar4", nullptr, Grafico, true, true},
    {"Grafici", {Pagina("vsIndexTab1", 3), Pagina("C1Tab1", 0)}, nullptr, F::Controllo, "FWGraphBar5", nullptr, Grafico, true, true},
    {"Grafici", {Pagina("vsIndexTab1", 3), Pagina("C1Tab1", 1)}, nullptr, F::Controllo, "FWGraphBar13", nullptr, Grafico, true, true},
    {"Grafici", {Pagina("vsIndexTab1", 4), Pagina("C1TabRinnovabili", 0)}, nullptr, F::Controllo, "FWGraphBarSolareTermico",
     nullptr, Grafico, true, true},
    {"Grafici", {Pagina("vsIndexTab1", 4), Pagina("C1TabRinnovabili", 1)}, nullptr, F::Controllo, "FWGraphBarFotovoltaico",
     nullptr, Grafico, true, true},
    {"Grafici", {Pagina("vsIndexTab1", 5)}, nullptr, F::Selezionato,
     "FWGraphBarEPHnd|FWGraphBarEPCnd|FWGraphBarEPglnd|FWGraphBarEtaH|FWGraphBarEtaC|FWGraphBarEtaW|FWGraphBarHt|FWGraphBarA",
     nullptr, Grafico, true, true},
    // Off its charts page the climate archive copies the text selected, as the plain Copy does.
    {"DatiClimatici", {NonPagina("vsIndexTab1", 1)}, nullptr, F::TestoSelezionato, nullptr, nullptr, nullptr, true, false},
    {"DatiClimatici", {Pagina("vsIndexTab1", 1), Pagina("vsIndexTab2", 0)}, nullptr, F::Controllo, "FWGraphBar1", nullptr, Grafico, true, true},
    {"DatiClimatici", {Pagina("vsIndexTab1", 1), Pagina("vsIndexTab2", 1)}, nullptr, F::Controllo, "FWGraphBar2", nullptr, Grafico, true, true},
    {"DatiClimatici", {Pagina("vsIndexTab1", 1), Pagina("vsIndexTab2", 2)}, nullptr, F::Controllo, "FWGraphBar3", nullptr, Grafico, true, true},
    {"Edilizie", {Titolo("vsIndexTab1", "Temperature")}, nullptr, F::Controllo, "Picture1(3)", nullptr, Diagramma, true, true},
    {"Edilizie", {Titolo("vsIndexTab1", "Glaser")}, nullptr, F::Controllo, "Picture1(4)", nullptr, Diagramma, true, true},
    {"dispersioni", {Titolo("vsIndexTab2", "Verifiche")}, nullptr, F::Controllo, "PicPrestazioneGlobale2015", nullptr, Diagramma,
     true, true},
    {"Progetto", {}, "mnuDisegno", F::Controllo, "Planix1", nullptr, "Disegno copiato negli appunti", true, false},
    // The heat pump's chart page, found by the caption of the generator's page whichever pages the
    // generator kind shows.
    {"Progetto",
     {Pagina("vsIndexTab1", 2), Pagina("C1TabImpianti", 0), Pagina("vsIndexTab3", 0), Pagina("vsIndexTab33", 1),
      Titolo("vsIndexTab10", "Pompa di calore"), Pagina("C1Tab6", 2)},
     nullptr, F::Controllo, "PictureEER", nullptr, Grafico, true, true},
};

bool Vale(const CondizioneSchede &c, const FinestraFiglia &f)
{
    if (!c.schede)
        return true;
    const QString schede = QString::fromLatin1(c.schede);
    if (c.titolo)
        return f.PaginaSchede(schede) >= 0 && f.TitoloPaginaSchede(schede) == QString::fromUtf8(c.titolo);
    const int pagina = f.PaginaSchede(schede);
    return c.diversa ? pagina != c.pagina : pagina == c.pagina;
}

QString ControlloDi(const RigaImmagineFinestra &r, const FinestraFiglia &f)
{
    switch (r.fonte) {
    case F::Controllo:
        return QString::fromLatin1(r.controllo);
    case F::ControlloIndicizzato: {
        const int k = f.PaginaSchede(QString::fromLatin1(r.schedeIndice));
        return k < 0 ? QString() : QStringLiteral("%1(%2)").arg(QLatin1String(r.controllo)).arg(k + 1);
    }
    case F::Selezionato: {
        const QString scelto = f.ControlloSelezionato();
        for (const QString &c : QString::fromLatin1(r.controllo).split(QLatin1Char('|')))
            if (!scelto.isEmpty() && c == scelto)
                return c;
        return {};
    }
    case F::TestoSelezionato:
        return {};
    }
    return {};
}

} // namespace

std::span<const RigaImmagineFinestra> TabellaImmaginiFinestre() { return Tabella; }

std::vector<ImmagineTrovata> ImmaginiFinestra(const FinestraFiglia &finestra, UsoImmagine uso,
                                              const std::function<bool(const QString &voce)> &voceVisibile)
{
    std::vector<ImmagineTrovata> trovate;
    const QString tag = finestra.Tag();
    for (const RigaImmagineFinestra &r : Tabella) {
        if (tag != QLatin1String(r.tag) || !(uso == UsoImmagine::Copia ? r.copia : r.salva))
            continue;
        bool vale = true;
        for (const CondizioneSchede &c : r.condizioni)
            vale = vale && Vale(c, finestra);
        if (vale && r.voceVisibile)
            vale = voceVisibile && voceVisibile(QString::fromLatin1(r.voceVisibile));
        if (!vale)
            continue;
        const QString controllo = ControlloDi(r, finestra);
        if (r.fonte != F::TestoSelezionato && controllo.isEmpty())
            continue;
        trovate.push_back({&r, controllo});
    }
    return trovate;
}

bool CopiaImmagineFinestra(const FinestraFiglia *finestra, const AmbienteImmagini &ambiente)
{
    if (!finestra)
        return false;
    bool copiata = false;
    for (const ImmagineTrovata &t : ImmaginiFinestra(*finestra, UsoImmagine::Copia, ambiente.voceVisibile)) {
        if (t.riga->fonte == F::TestoSelezionato) {
            const QString testo = ambiente.testoSelezionato ? ambiente.testoSelezionato() : QString();
            if (!testo.isEmpty() && ambiente.mettiTesto) {
                ambiente.mettiTesto(testo);
                copiata = true;
            }
            continue;
        }
        const QImage immagine = finestra->ImmagineControllo(t.controllo);
        if (immagine.isNull() || !ambiente.mettiImmagine)
            continue;
        ambiente.mettiImmagine(immagine);
        copiata = true;
        if (t.riga->messaggio)
            MostraMessaggioStato(QString::fromUtf8(t.riga->messaggio));
    }
    return copiata;
}

bool SalvaImmagineFinestra(const FinestraFiglia *finestra, const AmbienteImmagini &ambiente)
{
    if (!finestra || !ambiente.sceltaFile)
        return false;
    QImage immagine;
    for (const ImmagineTrovata &t : ImmaginiFinestra(*finestra, UsoImmagine::Salva, ambiente.voceVisibile)) {
        immagine = finestra->ImmagineControllo(t.controllo);
        if (!immagine.isNull())
            break;
    }
    if (immagine.isNull())
        return false;
    const QString percorso = ambiente.sceltaFile(Impostazioni.SaveImageDir);
    if (percorso.isEmpty())
        return false;
    QString cartella = Impostazioni.SaveImageDir;
    if (!SalvaImmagineSuFile(CodificaImmagine(immagine), percorso, cartella))
        return false;
    Impostazioni.SaveImageDir = cartella;
    ScriviImpostazione(QStringLiteral("Settings"), QStringLiteral("SaveImageDir"), cartella);
    MostraMessaggioStato(QStringLiteral("Immagine salvata"));
    return true;
}
