// The main window's online services: the update check with its offer and download, the web-site
// command, the diagnostic report and the restore of the archives from the maker's package.

#include "shell/frm_main.h"

#include "archive_db/base_dati.h"
#include "archive_db/ripristino_archivio.h"
#include "model/input.h"
#include "model/messaggi.h"
#include "model/stato_progetto.h"
#include "platform/archivio_zip.h"
#include "platform/richieste_web.h"
#include "project_file/scrittura.h"
#include "servizi_finestre/finestra_figlia.h"
#include "shell/frm_agg.h"
#include "servizi_finestre/frm_msg_box.h"
#include "shell/frm_msg_box_diagnostica.h"
#include "impostazioni/impostazioni_programma.h"
#include "shell/messaggi_qt.h"
#include "shell/servizi_online.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

namespace {

QString Titolo() { return QString::fromUtf8(TitoloApplicazione); }
QString TitoloAggiornamenti() { return Titolo() + QStringLiteral(" - Controllo disponibilità aggiornamenti"); }
const QString NessunaConnessione = QStringLiteral("Connessione Internet non disponibile.");

// The archives that can be restored: window kind, the tables replaced in order, the confirmation.
struct Ripristino {
    const char *tag;
    const char *voce;
    std::array<const char *, 2> tabelle;
    const char *conferma;
};
const Ripristino Ripristini[] = {
    {"Materiali", "mnuOpzioniArchiviRipristinoMateriali", {"Materiali", nullptr},
     "ATTENZIONE! Verranno ripristinati tutti i record dell'archivio materiali."},
    {"Edilizie", "mnuOpzioniArchiviRipristinoStruttureEdilizie", {"StruttureEdilizie", "Strati"},
     "ATTENZIONE! Verranno ripristinati tutti i record dell'archivio strutture edilizie."},
    {"PontiTermici", "mnuOpzioniArchiviRipristinoPontiTermici", {"PontiTermici", nullptr},
     "ATTENZIONE! Verranno ripristinati tutti i record dell'archivio ponti termici."},
    {"DatiClimatici", "mnuOpzioniArchiviRipristinoDatiClimatici", {"DatiClimatici", nullptr},
     "ATTENZIONE! Verranno ripristinati tutti i record dell'archivio dati climatici."},
    {"Generatori", "mnuOpzioniArchiviRipristinoGeneratori", {"Generatori", nullptr},
     "ATTENZIONE! Verranno ripristinati tutti i record dell'archivio generatori di calore."},
};

const Ripristino *RipristinoDi(const QString &tag)
{
    for (const Ripristino &r : Ripristini)
        if (tag == QLatin1String(r.tag))
            return &r;
    return nullptr;
}

void AvvisoConnessioneRipristino()
{
    messaggi().Mostra(NessunaConnessione + QStringLiteral("\r\n\r\nPer potere utilizzare questa funzionalità occorre "
                                                          "disporre della connessione Internet attiva"),
                      Pulsanti::Ok, Icona::Avviso, Titolo() + QStringLiteral(" - Ripristino archivi"));
}

// The online commands tell the user when the settings name no server.
bool ServizioPresente(const QString &titolo)
{
    if (ServizioConfigurato())
        return true;
    messaggi().Mostra(MessaggioServizioNonConfigurato(), Pulsanti::Ok, Icona::Informazione, titolo);
    return false;
}

} // namespace

void frmMain::ImpostaServiziDesktop(DialogoOfferta offerta, AperturaDesktop apertura)
{
    offerta_ = std::move(offerta);
    apertura_ = std::move(apertura);
}

void frmMain::CollegaComandiOnline(QHash<QString, std::function<void()>> &propri)
{
    propri.insert(QStringLiteral("mnuHelpAggiornamenti"), [this] { ControllaAggiornamenti(-1); });
    propri.insert(QStringLiteral("mnuHelpMorvek"), [this] { mnuHelpMorvek_Click(); });
    propri.insert(QStringLiteral("mnuHelpDiagnostica"), [this] { mnuHelpDiagnostica_Click(); });
    propri.insert(QStringLiteral("mnuEditFileRestoreAll"), [this] { mnuEditFileRestoreAll_Click(); });
    for (const Ripristino &r : Ripristini) {
        const QString tag = QString::fromLatin1(r.tag);
        propri.insert(QString::fromLatin1(r.voce), [this, tag] { RipristinaArchivio(tag); });
    }
}

// ---- Update check -------------------------------------------------------------------------------

void frmMain::ControllaAggiornamenti(int modo)
{
    const bool interattivo = modo != 0;
    const QString titolo = TitoloAggiornamenti();
    if (!ServizioConfigurato()) {
        if (interattivo)
            messaggi().Mostra(MessaggioServizioNonConfigurato(), Pulsanti::Ok, Icona::Informazione, titolo);
        else
            emit ControlloAggiornamentiConcluso();
        return;
    }
    const VersioneProgramma installata = VersioneCorrente();
    const QString indirizzo = IndirizzoServizio(QString::fromLatin1(PercorsoControlloVersione),
                                                {{QStringLiteral("s"), Impostazioni.NumeroServizio},
                                                 {QStringLiteral("os"), interattivo ? QStringLiteral("0") : QStringLiteral("1")},
                                                 {QStringLiteral("IDp"), Impostazioni.CodiceProdotto},
                                                 {QStringLiteral("vc"), FormaRichiestaVersione(installata)}});
    if (!interattivo) {
        // The silent check does not hold the user: the reply is taken when it comes, or not at all.
        ScaricaTestoUrlAsincrono(indirizzo, this, [this](const QString &risposta) { EsitoControlloSilenzioso(risposta); });
        return;
    }
    QString risposta;
    {
        ClessidraAttiva clessidra;
        risposta = ScaricaTestoUrl(indirizzo);
    }
    EsitoControlloAggiornamenti(true, risposta);
}

void frmMain::EsitoControlloSilenzioso(const QString &risposta)
{
    // The reply waits while a restore holds the archive or a dialog is open: an offer over either
    // would take input that must not reach them.
    if (!chiusa_ && (ripristinoInCorso_ || QApplication::activeModalWidget())) {
        QTimer::singleShot(500, this, [this, risposta] { EsitoControlloSilenzioso(risposta); });
        return;
    }
    if (!chiusa_)
        EsitoControlloAggiornamenti(false, risposta);
    emit ControlloAggiornamentiConcluso();
}

void frmMain::EsitoControlloAggiornamenti(bool interattivo, const QString &risposta)
{
    const QString titolo = TitoloAggiornamenti();
    const VersioneProgramma installata = VersioneCorrente();
    const QString forma = FormaVisualizzataVersione(installata);
    InternetDisponibile = !risposta.isEmpty();
    const QString versione = EstraiValoreTag(risposta, QStringLiteral("versione"));
    const QString messaggio = EstraiValoreTag(risposta, QStringLiteral("msg")).trimmed();
    if (versione.isEmpty()) {
        if (interattivo)
            messaggi().Mostra(NessunaConnessione, Pulsanti::Ok, Icona::Avviso, titolo);
        return;
    }
    const std::optional<qint32> numero = NumeroVersioneServer(versione);
    if (!numero) {
        if (interattivo)
            messaggi().Mostra(QStringLiteral("Attenzione! Il servizio di aggiornamento ha indicato una versione non "
                                             "leggibile (\"") + versione + QStringLiteral("\"): nessun aggiornamento è proposto."),
                              Pulsanti::Ok, Icona::Avviso, titolo);
        return;
    }
    if (*numero <= NumeroConfrontoVersione(installata)) {
        if (interattivo)
            messaggi().Mostra(QStringLiteral("Il programma è aggiornato."), Pulsanti::Ok, Icona::Informazione, titolo);
        return;
    }

    EsitoDialogo.clear();
    {
        frmMsgBox offerta(this);
        offerta.setWindowTitle(titolo);
        QString testo = QStringLiteral("E' disponibile l'aggiornamento alla versione ") + versione +
                        QStringLiteral(" (la versione attualmente installata è la ") + forma +
                        QStringLiteral("). Si vuole procedere con l'aggiornamento?\r\n\r\n");
        if (interattivo) {
            testo += QStringLiteral("\r\n\r\nAttenzione! Procedendo con la procedura di aggiornamento verrà chiuso "
                                    "automaticamente il programma.");
            offerta.Check1->hide();
        }
        // The server's message is shown as the text it is, never as markup.
        offerta.Label1->setTextFormat(Qt::PlainText);
        offerta.LabelMessaggio->setTextFormat(Qt::PlainText);
        offerta.Label1->setText(testo);
        offerta.LabelMessaggio->setText(messaggio);
        if (offerta_)
            offerta_(offerta);
        else
            offerta.exec();
    }
    if (EsitoDialogo != QLatin1String("ok"))
        return;

    // The program closes without asking again: a project that could not be saved stops it.
    if (OffriSalvataggio() == EsitoSalvataggio::Annullato)
        return;

    auto cartella = CartellaPrivataScaricamenti();
    if (!cartella) {
        messaggi().Mostra(QStringLiteral("Attenzione! Non è stato possibile preparare la cartella temporanea per "
                                         "l'aggiornamento: il programma non è stato aggiornato."),
                          Pulsanti::Ok, Icona::Critico, titolo);
        return;
    }
    const QString setup = QDir(cartella->path()).filePath(QString::fromLatin1(NomeSetup));
    QString errore;
    bool verificato = false;
    {
        ClessidraAttiva clessidra;
        frmAgg finestra(this);
        verificato = finestra.Scarica(setup, &errore);
        finestra.hide();
    }
    if (!verificato) {
        messaggi().Mostra(QStringLiteral("Attenzione! L'aggiornamento non è stato installato e il file scaricato è stato "
                                         "eliminato.\r\n\r\n") + errore,
                          Pulsanti::Ok, Icona::Critico, titolo);
        return;
    }
    // The installer of the desktop opens the verified package after this program has ended, so the
    // folder stays.
    cartella->setAutoRemove(false);
    const QUrl pacchetto = QUrl::fromLocalFile(setup);
    const bool aperto = apertura_ ? apertura_(pacchetto) : QDesktopServices::openUrl(pacchetto);
    if (!aperto) {
        messaggi().Mostra(QStringLiteral("Attenzione! Il pacchetto di aggiornamento, verificato, è stato salvato in \"") +
                              QDir::toNativeSeparators(setup) +
                              QStringLiteral("\", ma nessun programma di installazione ha potuto aprirlo."),
                          Pulsanti::Ok, Icona::Avviso, titolo);
        return;
    }
    ChiusuraPerAggiornamento = true;
    // A child window that refuses to close keeps the program open, and its questions again.
    if (!close()) {
        ChiusuraPerAggiornamento = false;
        return;
    }
    // The program ends here, whatever else is still open.
    QCoreApplication::quit();
}

bool frmMain::VerificaConnessioneInternet()
{
    QString risposta;
    {
        ClessidraAttiva clessidra;
        risposta = ScaricaTestoUrl(IndirizzoServizio(QStringLiteral("/")));
    }
    if (risposta.trimmed().isEmpty()) {
        AvvisoConnessioneRipristino();
        return false;
    }
    return true;
}

void frmMain::mnuHelpMorvek_Click()
{
    if (!ServizioPresente(Titolo()))
        return;
    QString risposta;
    if (InternetDisponibile) {
        ClessidraAttiva clessidra;
        risposta = ScaricaTestoUrl(IndirizzoServizio(QString::fromLatin1(PercorsoControlloVersione),
                                                     {{QStringLiteral("s"), Impostazioni.NumeroServizio}}));
    }
    if (EstraiValoreTag(risposta, QStringLiteral("versione")).isEmpty()) {
        messaggi().Mostra(NessunaConnessione, Pulsanti::Ok, Icona::Avviso, Titolo());
        return;
    }
    const QUrl sito(IndirizzoServizio(QStringLiteral("/")));
    if (!(apertura_ ? apertura_(sito) : QDesktopServices::openUrl(sito)))
        messaggi().Mostra(QStringLiteral("Attenzione! Non è stato possibile aprire il sito ") + sito.toString() +
                              QStringLiteral(": nessun browser risulta installato."),
                          Pulsanti::Ok, Icona::Avviso, Titolo());
}

void frmMain::mnuHelpDiagnostica_Click()
{
    frmMsgBoxDiagnostica dialogo(this);
    dialogo.exec();
}

// ---- Archive restore ----------------------------------------------------------------------------

bool frmMain::RipristinoConfermato(const QString &tag)
{
    const Ripristino *r = RipristinoDi(tag);
    return r && !RifiutaArchivioSolaLettura(Titolo()) && messaggi().Mostra(QString::fromUtf8(r->conferma) +
                                      QStringLiteral("\r\n\r\nQuesta operazione cancellerà i dati esistenti. Si vuole procedere?"),
                                  Pulsanti::SiNo, Icona::Critico, Titolo(), 1) == Risposta::Si;
}

void frmMain::EseguiRipristino(const QString &tag)
{
    const Ripristino *r = RipristinoDi(tag);
    if (!r)
        return;
    auto nonEffettuato = [](const QString &motivo) {
        messaggi().Mostra(QStringLiteral("Ripristino dati NON effettuato\r\n\r\n") + motivo, Pulsanti::Ok, Icona::Avviso,
                          Titolo());
    };
    // The package, its signature and the database live in a folder of this user alone, removed
    // with everything in it when the restore ends.
    auto cartella = CartellaPrivataScaricamenti();
    if (!cartella) {
        nonEffettuato(QStringLiteral("La cartella temporanea non può essere creata."));
        return;
    }
    const QDir dir(cartella->path());
    const QString pacchetto = dir.filePath(QString::fromLatin1(NomePacchettoRipristino));
    // From the download to the end of the copy no command may run: the copy holds a transaction of
    // the archive open while it yields to paint its progress.
    struct SenzaComandi {
        frmMain *f;
        MessaggiQt *m;
        bool &inCorso;
        SenzaComandi(frmMain *finestra, MessaggiQt *messaggi, bool &flag) : f(finestra), m(messaggi), inCorso(flag)
        {
            inCorso = true;
            f->setEnabled(false);
            if (m)
                m->SospendiInputUtente(true);
        }
        ~SenzaComandi()
        {
            if (m)
                m->SospendiInputUtente(false);
            f->setEnabled(true);
            inCorso = false;
        }
    };
    const auto avanzamento = [](int percento) {
        MostraAvanzamento(float(percento));
        messaggi().ElaboraEventi();
    };
    QString errore;
    bool pronto = false;
    {
        // The download can be stopped: a modal window shows its progress and its Annulla, and no
        // other command is reached meanwhile.
        QProgressDialog progresso(QStringLiteral("Scaricamento del pacchetto di ripristino in corso..."),
                                  QStringLiteral("Annulla"), 0, 100, this);
        progresso.setObjectName(QStringLiteral("ProgressoRipristino"));
        progresso.setWindowTitle(Titolo() + QStringLiteral(" - Ripristino archivi"));
        progresso.setWindowModality(Qt::ApplicationModal);
        progresso.setMinimumDuration(0);
        progresso.setAutoClose(false);
        progresso.setAutoReset(false);
        bool annullato = false;
        // Annulla, Escape and the window's close all stop it.
        connect(&progresso, &QProgressDialog::canceled, this, [&annullato] { annullato = true; });
        connect(&progresso, &QDialog::rejected, this, [&annullato] { annullato = true; });
        progresso.show();
        ripristinoInCorso_ = true;
        pronto = ScaricaFileVerificato(QString::fromLatin1(PercorsoPacchettoRipristino), pacchetto,
                                       MassimoPacchettoRipristino, [&progresso](int percento) { progresso.setValue(percento); }, &errore, &annullato);
        ripristinoInCorso_ = false;
    }
    if (pronto) {
        SenzaComandi senzaComandi(this, dynamic_cast<MessaggiQt *>(&messaggi()), ripristinoInCorso_);
        ClessidraAttiva clessidra;
        pronto = EstraiVoceUnicaZip(pacchetto, QString::fromLatin1(NomeArchivioRipristino), dir.path(), &errore,
                                    MassimoVoceZip, avanzamento);
        CancellaAvanzamento();
    }
    if (!pronto) {
        nonEffettuato(errore);
        return;
    }
    QStringList tabelle;
    for (const char *t : r->tabelle)
        if (t)
            tabelle << QString::fromLatin1(t);
    bool ripristinato = false;
    {
        SenzaComandi senzaComandi(this, dynamic_cast<MessaggiQt *>(&messaggi()), ripristinoInCorso_);
        ClessidraAttiva clessidra;
        ripristinato = RipristinaTabelleArchivio(ConnessioneArchivio(), dir.filePath(QString::fromLatin1(NomeArchivioRipristino)),
                                                 tabelle, &errore);
    }
    if (!ripristinato) {
        nonEffettuato(QStringLiteral("L'archivio non è stato modificato: ") + errore);
        return;
    }
    // Every open archive window shows the rows as they are now.
    for (QMdiSubWindow *s : mdiArea()->subWindowList()) {
        auto *f = dynamic_cast<FinestraFiglia *>(s->widget());
        if (!f || !RipristinoDi(f->Tag()))
            continue;
        f->RiaggiornaRecADO();
        f->FormattaGriglia();
        f->AggiornaSchedeArchivio();
    }
    cartella.reset();
    messaggi().Mostra(QStringLiteral("Ripristino dati effettuato"), Pulsanti::Ok, Icona::Informazione, Titolo());
}

void frmMain::RipristinaArchivio(const QString &tag)
{
    if (!ServizioPresente(Titolo() + QStringLiteral(" - Ripristino archivi")))
        return;
    if (!VerificaConnessioneInternet())
        return;
    if (!RipristinoConfermato(tag))
        return;
    EseguiRipristino(tag);
}

void frmMain::mnuEditFileRestoreAll_Click()
{
    if (!ServizioPresente(Titolo() + QStringLiteral(" - Ripristino archivi")))
        return;
    QString risposta;
    {
        ClessidraAttiva clessidra;
        risposta = ScaricaTestoUrl(IndirizzoServizio(QStringLiteral("/")));
    }
    if (risposta.trimmed().isEmpty()) {
        AvvisoConnessioneRipristino();
        return;
    }
    const FinestraFiglia *f = FiglioAttivo();
    if (!f || !RipristinoDi(f->Tag()))
        return;
    const QString tag = f->Tag();
    if (!RipristinoConfermato(tag))
        return;
    EseguiRipristino(tag);
}
