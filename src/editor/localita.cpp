#include "editor/localita.h"

#include "archive_db/ricerca_localita.h"
#include "dialogs/fornitore_dialoghi.h"
#include "editor/menu_progetto.h"
#include "engine/moduli_acs_rinnovabili.h"
#include "model/applica_clima.h"
#include "model/clima.h"
#include "model/dati_climatici.h"
#include "model/finestra_progetto.h"
#include "model/input.h"
#include "model/messaggi.h"
#include "model/progetto.h"
#include "model/record_archivio.h"
#include "platform/valori.h"
#include "archive_db/base_dati.h"
#include "servizi_finestre/finestra_figlia.h"
#include "servizi_finestre/finestra_principale.h"
#include "servizi_finestre/frm_msg_box.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

QString Titolo() { return QString::fromUtf8(TitoloApplicazione); }

FinestraPrincipale *Principale()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = dynamic_cast<FinestraPrincipale *>(w))
            return p;
    return nullptr;
}

// Replacing the project's site asks first when the project already has a municipality.
bool SostituzioneConsentita(const QString &domanda)
{
    if (DatiProgetto.DatiClimatici.comune.trimmed().isEmpty())
        return true;
    return messaggi().Mostra(domanda, Pulsanti::SiNo, Icona::Domanda, Titolo(), 1) == Risposta::Si;
}

// The record of an archive row as the project takes it: the model's mapping, with the coordinates.
TipoDatiClimatici RecordDaRiga(const RigaArchivio &riga, QStringList &mancanti)
{
    TipoDatiClimatici r;
    RiempiDatiClimaticiDaRiga(r, riga, mancanti);
    r.lat = riga.value(QStringLiteral("lat")).toFloat();
    r.lng = riga.value(QStringLiteral("lng")).toFloat();
    return r;
}

void AbilitaMenuCalcolo()
{
    FinestraPrincipale *p = Principale();
    if (!p)
        return;
    for (const char *voce : {"menu_calcolo", "menu_dispersioni", "mnuRelazioni", "mnuFileExportRegioni"})
        if (QAction *a = p->Voce(QString::fromLatin1(voce)))
            a->setEnabled(true);
}

// The archive row chosen for a text: none, the only one, or the one picked in the list.
std::optional<qint64> RigaScelta(const QString &testo, bool esatta)
{
    const std::optional<std::vector<RigaArchivio>> righe = CercaComuniDatiClimatici(testo, esatta);
    if (!righe) {
        messaggi().Mostra(QStringLiteral("L'archivio dei dati climatici non risponde: la ricerca non è stata eseguita."),
                          Pulsanti::Ok, Icona::Avviso, Titolo());
        return std::nullopt;
    }
    if (righe->empty()) {
        messaggi().Mostra(QStringLiteral("Nessuna località trovata"), Pulsanti::Ok, Icona::Avviso, Titolo());
        return std::nullopt;
    }
    if (righe->size() == 1)
        return righe->front().value(QStringLiteral("ID")).toLongLong();
    const CondizioneComuni c = CondizioneComuniDatiClimatici(testo, esatta);
    const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("frmMultiRecord"),
                                                         {{QStringLiteral("archivio"), QStringLiteral("Dati Climatici")},
                                                          {QStringLiteral("condizione"), c.condizione},
                                                          {QStringLiteral("valori"), c.valori}});
    const qint64 id = r.valori.value(QStringLiteral("IdRecordScelto")).toLongLong();
    if (id <= 0)
        return std::nullopt;
    return id;
}

// A municipality taken without its monthly series or coordinates cannot be calculated: the user is
// told what is missing and where to enter it (the status bar alone goes unseen).
void AvvisaDatiClimaticiAssenti()
{
    const QString avviso = AvvisoDatiClimaticiAssenti(DatiProgetto.DatiClimatici);
    if (!avviso.isEmpty())
        messaggi().Mostra(avviso, Pulsanti::Ok, Icona::Avviso, Titolo());
}

void PrendiRecord(const TipoDatiClimatici &sorgente, const QString &domanda)
{
    if (!SostituzioneConsentita(domanda))
        return;
    if (!ApplicaDatiClimatici(sorgente))
        return;
    SegnalaProgettoModificato();
    AvvisaDatiClimaticiAssenti();
}

} // namespace

QString TestoIrradiazioniRicalcolate(const QString &comune, int numero, float massimo)
{
    return QStringLiteral("Le irradiazioni mensili sulle superfici verticali (Hs, Hso/se, He/o, Hno/ne, Hn) di %1 sono "
                          "calcolate a ogni prelievo dall'archivio dalla latitudine e dalle irradiazioni diffusa e "
                          "diretta sul piano orizzontale, così che restino coerenti con esse: %2 dei valori presenti "
                          "nell'archivio sono stati sostituiti dai valori calcolati (differenza massima %3 MJ/m²), "
                          "nel progetto e nell'archivio.")
        .arg(comune.trimmed().isEmpty() ? QStringLiteral("questa località") : comune.trimmed(),
             Formato(numero, u"##########0"), Formato(massimo, u"##########0.0000"));
}

QString TestoRicercaDatiClimatici()
{
    return QStringLiteral("Per trovare i dati desiderati occorre scrivere una stringa di ricerca corrispondente al comune "
                          "nella casella sottostante e premere il tasto \"Ok\".\r\n\r\nPer effettuare la ricerca "
                          "esclusivamente per la parola inserita basta spuntare la casella \"corrispondenza esatta\".");
}

void TrovaDatiClimatici()
{
    EsitoDialogo.clear();
    const std::optional<TestoCercato> cercato =
        ChiediComuneDaCercare(QStringLiteral("Ricerca dati climatici"), TestoRicercaDatiClimatici());
    if (!cercato)
        return;
    const std::optional<qint64> id = RigaScelta(cercato->testo, cercato->esatta);
    if (!id)
        return;
    if (!SostituzioneConsentita(QStringLiteral(
            "Si vogliono sostituire dati climatici del progetto con quelli selezionati dall'archivio?")))
        return;
    QString errore;
    IrradiazioniSostituite sostituiti;
    if (!CalcolaIrradiazioniDatiClimatici(long(*id), &errore, &sostituiti))
        MostraMessaggioStato(QStringLiteral("Irraggiamenti sulle superfici verticali non ricalcolati: ") + errore);
    // The row read again: the orientations just computed come with it.
    const std::optional<RigaArchivio> riga = RigaDatiClimaticiPerId(ConnessioneArchivio(), *id);
    if (!riga) {
        messaggi().Mostra(QStringLiteral("La località scelta non è più presente nell'archivio dei dati climatici."),
                          Pulsanti::Ok, Icona::Avviso, Titolo());
        return;
    }
    QStringList mancanti;
    const TipoDatiClimatici record = RecordDaRiga(*riga, mancanti);
    if (!ApplicaDatiClimatici(record))
        return;
    SegnalaProgettoModificato();
    SegnalaDatiClimaticiMancanti(record, mancanti);
    AbilitaMenuCalcolo();
    // The vertical irradiations always follow from the horizontal ones: values the row held that the
    // computation changed are said, with why, and not replaced in silence.
    if (sostituiti.numero > 0)
        messaggi().Mostra(TestoIrradiazioniRicalcolate(record.comune, sostituiti.numero, sostituiti.massimo),
                          Pulsanti::Ok, Icona::Informazione, Titolo());
    // Taking a locality replaces the building's own georeferencing.
    CoordinateEffettiveDaClima(DatiProgetto);
    AvvisaDatiClimaticiAssenti();
}

void PrelevaDatiClimaticiArchivio()
{
    if (DatiClimaticiSelezionati.ID == 0) {
        messaggi().Mostra(QStringLiteral("La finestra 'Archivio dati climatici' è chiusa o in essa non è stato selezionato "
                                         "alcun dato.\r\n\r\nAprire l'archivio dati climatici dal menu archivi, "
                                         "selezionare il comune e ripetere l'operazione."),
                          Pulsanti::Ok, Icona::Avviso, Titolo());
        return;
    }
    PrendiRecord(DatiClimaticiSelezionati,
               QStringLiteral("Si vogliono sostituire dati climatici del progetto con quelli selezionati?"));
}

void IncollaDatiClimatici()
{
    PrendiRecord(DatiClimaticiAppunti,
               QStringLiteral("Si vogliono sostituire dati climatici del progetto con quelli presenti negli appunti?"));
}

void CancellaDatiClimatici()
{
    if (messaggi().Mostra(QStringLiteral("Si vogliono cancellare i dati climatici dal progetto?"), Pulsanti::SiNo,
                          Icona::Avviso, Titolo(), 1) != Risposta::Si)
        return;
    ImpostaDatiClimaticiPredefiniti();
    DatiProgetto.DatiClimatici = DatiClimaticiPredefiniti;
    finestraProgetto().VisualizzaProgetto();
    SegnalaProgettoModificato();
}

void InserisciDaticliArchivio()
{
    // A read-only archive refuses before anything is asked.
    if (RifiutaArchivioSolaLettura(Titolo()))
        return;
    if (messaggi().Mostra(QStringLiteral("Inserire in archivio un nuovo record contenente i dati climatici del progetto?"),
                          Pulsanti::SiNo, Icona::Domanda, Titolo(), 1) != Risposta::Si)
        return;
    QString errore;
    if (!InserisciDatiClimaticiArchivio(DatiProgetto.DatiClimatici, &errore)) {
        messaggi().Mostra(QStringLiteral("I dati climatici non sono stati inseriti in archivio.\r\n\r\n") + errore,
                          Pulsanti::Ok, Icona::Avviso, Titolo());
        return;
    }
    // An open climate archive window shows the new row.
    if (FinestraPrincipale *p = Principale(); p && p->mdiArea())
        for (QMdiSubWindow *s : p->mdiArea()->subWindowList())
            if (auto *f = dynamic_cast<FinestraFiglia *>(s->widget()); f && f->Tag() == QLatin1String("DatiClimatici")) {
                f->RiaggiornaRecADO();
                f->FormattaGriglia();
            }
    MostraMessaggioStato(QStringLiteral("Dati climatici inseriti in archivio"));
}

void RegistraMenuLocalita()
{
    RegistraAzioneMenuProgetto(QStringLiteral("mnuPopUpDatiCliRicerca"), [](progetto &) { TrovaDatiClimatici(); });
    RegistraAzioneMenuProgetto(QStringLiteral("mnuPopUpDatiCliPreleva"), [](progetto &) { PrelevaDatiClimaticiArchivio(); });
    RegistraAzioneMenuProgetto(QStringLiteral("mnuPopUpDatiCliPaste"), [](progetto &) { IncollaDatiClimatici(); });
    RegistraAzioneMenuProgetto(QStringLiteral("mnuPopUpDatiCliCancella"), [](progetto &) { CancellaDatiClimatici(); });
    RegistraAzioneMenuProgetto(QStringLiteral("mnuPopUpDatiCliUpdateDB"), [](progetto &) { InserisciDaticliArchivio(); });
}
