#include "editor/generatore_archivio.h"

#include "archive_db/ricerca_generatori.h"
#include "dialogs/fornitore_dialoghi.h"
#include "documents/controllore_raccomandazioni.h"
#include "editor/menu_progetto.h"
#include "model/dati_progetto.h"
#include "model/finestra_progetto.h"
#include "model/generatore_progetto.h"
#include "model/input.h"
#include "model/limiti_campi.h"
#include "model/messaggi.h"
#include "model/progetto.h"
#include "model/record_archivio.h"
#include "model/valori_predefiniti.h"
#include "servizi_finestre/frm_msg_box.h"
#include "servizi_finestre/variabili_avvio.h"

bool RicercaPerGeneratoreSostitutivo = false;
int IdGeneratoreSostitutivo = 0;

namespace {

QString Titolo() { return QString::fromUtf8(TitoloApplicazione); }

// With a generator already described, replacing it asks first (No is the default).
bool SostituzioneConsentita(const QString &domanda)
{
    if (DatiProgetto.descrizione_generatore.trimmed().isEmpty())
        return true;
    return messaggi().Mostra(domanda, Pulsanti::SiNo, Icona::Avviso, Titolo(), 1) == Risposta::Si;
}

void Avviso(const QString &testo) { messaggi().Mostra(testo, Pulsanti::Ok, Icona::Avviso, Titolo()); }

} // namespace

QString TestoRicercaGeneratore()
{
    return QStringLiteral("Modello o marca del generatore di calore da ricercare\r\n\r\nPer effettuare la ricerca "
                          "esclusivamente per la parola inserita basta spuntare la casella \"corrispondenza esatta\".");
}

bool CopiaGeneratoreInProgetto(const GeneratoreArchivio &g, const QByteArray &immagine)
{
    // A row the project could not hold stays out of it: the saved file would not open again.
    CopiaDaArchivio controllo;
    const QByteArray immaginePrima = immagineGeneratore;
    ScriviGeneratoreNelProgetto(g, immagine);
    // A heat pump runs on the grid of its own declared point, in place of the machine it replaces.
    if (g.tipo == 1)
        PompaCaloreDaArchivio(DatiProgetto.dati11300, g.PotenzaNom, g.COP, g.TipologiaSistema);
    if (const std::optional<QString> rifiuto =
            controllo.Rifiuto(NomeArchivioGeneratori, NomeRigaGeneratore(g))) {
        immagineGeneratore = immaginePrima;
        messaggi().Mostra(*rifiuto, Pulsanti::Ok, Icona::Critico, Titolo());
        return false;
    }
    finestraProgetto().VisualizzaProgetto();
    return true;
}

void PrelevaGeneratoreArchivio()
{
    if (GeneratoreSelezionato.id == 0) {
        Avviso(QStringLiteral("La finestra 'Generatori di calore' è chiusa o in essa non è stato selezionato alcun "
                              "dato.\r\n\r\nAprire l'archivio generatori di calore dal menu archivi, selezionare il "
                              "generatore e ripetere l'operazione."));
        return;
    }
    if (!SostituzioneConsentita(QStringLiteral("Sostituire il generatore di calore del progetto con quello selezionato?")))
        return;
    if (CopiaGeneratoreInProgetto(GeneratoreSelezionato, ImmagineGeneratoreSelezionato))
        SegnalaProgettoModificato();
}

void IncollaGeneratore()
{
    if (GeneratoreAppunti.id <= 0)
        return;
    if (!SostituzioneConsentita(
            QStringLiteral("Sostituire il generatore di calore del progetto con quello presente negli appunti?")))
        return;
    if (CopiaGeneratoreInProgetto(GeneratoreAppunti, ImmagineGeneratoreAppunti))
        SegnalaProgettoModificato();
}

void RicercaGeneratore()
{
    EsitoDialogo.clear();
    const RispostaDialogo chiesto = fornitoreDialoghi().Mostra(
        QStringLiteral("inboxs"), {{QStringLiteral("titolo"), QStringLiteral("Ricerca generatore di calore")},
                                   {QStringLiteral("etichetta"), TestoRicercaGeneratore()},
                                   {QStringLiteral("testo"), QString()},
                                   {QStringLiteral("mostraCorrispondenza"), true},
                                   {QStringLiteral("corrispondenzaEsatta"), false},
                                   {QStringLiteral("immagine"), 1},
                                   {QStringLiteral("lunghezzaMassima"), 0}});
    const QString testo =
        chiesto.confermata ? chiesto.valori.value(QStringLiteral("testo")).toString().trimmed() : QString();
    if (testo.isEmpty())
        return;
    const bool esatta = chiesto.valori.value(QStringLiteral("corrispondenzaEsatta")).toBool();
    CorrispondenzaEsatta = esatta;

    const std::optional<std::vector<RigaArchivio>> righe = CercaGeneratori(testo, esatta);
    if (!righe) {
        Avviso(QStringLiteral("L'archivio dei generatori di calore non risponde: la ricerca non è stata eseguita."));
        return;
    }
    if (righe->empty()) {
        Avviso(QStringLiteral("Nessun generatore trovato"));
        return;
    }
    RigaArchivio riga = righe->front();
    if (righe->size() > 1) {
        const CondizioneGeneratori c = CondizioneRicercaGeneratori(testo, esatta);
        const RispostaDialogo r = fornitoreDialoghi().Mostra(
            QStringLiteral("frmMultiRecord"), {{QStringLiteral("archivio"), QStringLiteral("Generatori di calore")},
                                               {QStringLiteral("condizione"), c.condizione},
                                               {QStringLiteral("valori"), c.valori}});
        const qint64 id = r.valori.value(QStringLiteral("IdRecordScelto")).toLongLong();
        if (id < 1)
            return;
        const std::optional<RigaArchivio> scelta = RigaGeneratorePerId(id);
        if (!scelta) {
            Avviso(QStringLiteral("Il generatore scelto non si trova più nell'archivio."));
            return;
        }
        riga = *scelta;
    }
    if (!RicercaPerGeneratoreSostitutivo &&
        !SostituzioneConsentita(
            QStringLiteral("Sostituire il generatore di calore del progetto con quello selezionato dall'archivio?")))
        return;
    const GeneratoreArchivio g = GeneratoreDaRigaRicerca(riga);
    if (RicercaPerGeneratoreSostitutivo) {
        IdGeneratoreSostitutivo = g.id;
        return;
    }
    if (CopiaGeneratoreInProgetto(g, g.immagine))
        SegnalaProgettoModificato();
}

void CancellaGeneratore()
{
    if (messaggi().Mostra(QStringLiteral("Cancellare il generatore dal progetto?"), Pulsanti::SiNo, Icona::Avviso,
                          Titolo(), 1) != Risposta::Si)
        return;
    AzzeraGeneratoreProgetto();
    finestraProgetto().VisualizzaProgetto();
    SegnalaProgettoModificato();
}

void RegistraMenuGeneratore()
{
    // The item searches in the mode its opener set: the generator page's button clears it, the
    // recommendations window sets it while its pop-up is open (the key found is then only published).
    RegistraAzioneMenuProgetto(QStringLiteral("mnuPopUpGeneratoreRicerca"), [](progetto &) { RicercaGeneratore(); });
    RegistraAzioneMenuProgetto(QStringLiteral("mnuPopUpGeneratorePreleva"), [](progetto &) { PrelevaGeneratoreArchivio(); });
    // The recommendations window's "Sostituito con..." runs the same search in the mode that only
    // publishes the chosen key; its generator pop-up keeps that mode while it is open.
    ricercaGeneratoreRaccomandazioni().CercaGeneratore = [] {
        RicercaPerGeneratoreSostitutivo = true;
        IdGeneratoreSostitutivo = 0;
        RicercaGeneratore();
        RicercaPerGeneratoreSostitutivo = false;
        return IdGeneratoreSostitutivo;
    };
    ricercaGeneratoreRaccomandazioni().ModoIntervento = [](bool attiva) { RicercaPerGeneratoreSostitutivo = attiva; };
    RegistraAzioneMenuProgetto(QStringLiteral("mnuPopUpGeneratorePaste"), [](progetto &) { IncollaGeneratore(); });
    RegistraAzioneMenuProgetto(QStringLiteral("mnuPopUpGeneratoreCancella"), [](progetto &) { CancellaGeneratore(); });
}
