#include "shell/frm_main.h"

#include "drawing/commands/ui/comandi_disegno.h"
#include "drawing/ui/disegni_progetto.h"

#include "archive_db/base_dati.h"
#include "archive_db/origine_dati.h"
#include "engine/ambiente_calcolo.h"
#include "engine/passi_calcolo.h"
#include "model/calcoli.h"
#include "model/finestra_progetto.h"
#include "model/finestre.h"
#include "model/input.h"
#include "model/messaggi.h"
#include "model/nuovo_progetto.h"
#include "model/orologio.h"
#include "model/ombreggiamento.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "platform/caratteri_programma.h"
#include "platform/impostazioni.h"
#include "platform/percorsi.h"
#include "project_file/lettura.h"
#include "project_file/scrittura.h"
#include "servizi_finestre/caselle_testo.h"
#include "servizi_finestre/comandi.h"
#include "servizi_finestre/decorazione_menu.h"
#include "servizi_finestre/finestra_figlia.h"
#include "impostazioni/impostazioni_programma.h"
#include "shell/frm_informazioni.h"
#include "shell/invito_avvio.h"
#include "shell/messaggi_qt.h"
#include "servizi_finestre/sottosistemi.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSaveFile>
#include <QSessionManager>
#include <QShortcut>
#include <QSocketNotifier>
#include <QTimer>
#include <QDir>
#include <QStandardPaths>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinterInfo>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>

#include <csignal>
#include <utility>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QString Titolo() { return QString::fromUtf8(TitoloApplicazione); }
const QString SenzaNome = QStringLiteral("(senza nome)");

Risposta DomandaSalvataggio()
{
    return messaggi().Mostra(QStringLiteral("Il progetto \"") + TitoloProgetto +
                                 QStringLiteral("\" è cambiato.\r\n\r\nSalvare i cambiamenti?"),
                             Pulsanti::SiNoAnnulla, Icona::Avviso, Titolo());
}

bool StampantiPresenti() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

QString CartellaDocumentiUtente()
{
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documenti.isEmpty() && QDir(documenti).exists() ? documenti : QDir::homePath();
}

// A bar never hidden shows with the window: showing it before the window would polish and lay it
// out at once, and again when the window shows.
void MostraBarra(QWidget &barra, bool visibile)
{
    if (!visibile || barra.testAttribute(Qt::WA_WState_ExplicitShowHide) || barra.window()->isVisible())
        barra.setVisible(visibile);
}

double TwipsPerPixel(const QWidget *w)
{
    const qreal dpi = w->screen() ? w->screen()->logicalDotsPerInchX() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

} // namespace

// ---- Construction -------------------------------------------------------------------------------

frmMain::frmMain(QWidget *parent) : QMainWindow(parent), mdi_(new QMdiArea(this))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(Titolo());
    setCentralWidget(mdi_);
    InstallaInvitoAvvio(*mdi_);
    // Ctrl+F4 closes the active window, with its own save question, wherever the platform's close key
    // is another (Ctrl+W on X11): where it is the platform's, the window's own menu has it already, and
    // a second binding would make the key ambiguous and do nothing.
    if (const QKeySequence chiudi(Qt::CTRL | Qt::Key_F4); !QKeySequence::keyBindings(QKeySequence::Close).contains(chiudi)) {
        auto *scorciatoia = new QShortcut(chiudi, this);
        scorciatoia->setObjectName(QStringLiteral("ChiudiFinestraAttiva"));
        connect(scorciatoia, &QShortcut::activated, mdi_, &QMdiArea::closeActiveSubWindow);
    }
    ImpostaBarraStato();
    CostruisciMenu();
    CostruisciToolbar();
    RegistraComandi();
    DecoraMenuPrincipale(voci_);
    // The Edit menu and its Archivio and Strato submenus set their items as they open.
    connect(findChild<QMenu *>(QStringLiteral("mnuEdit")), &QMenu::aboutToShow, this, [this] { mnuEdit_Click(); });
    connect(findChild<QMenu *>(QStringLiteral("mnuEditFile")), &QMenu::aboutToShow, this, [this] { mnuEditFile_Click(); });
    connect(findChild<QMenu *>(QStringLiteral("mnuStrato")), &QMenu::aboutToShow, this, [this] { mnuStrato_Click(); });
    // The Window menu lists the open windows as it opens.
    if (QMenu *finestre = findChild<QMenu *>(QStringLiteral("mnuWindow")))
        connect(finestre, &QMenu::aboutToShow, this, [this, finestre] { ElencoFinestre(*finestre); });
    protocollo_ = std::make_unique<ProtocolloCaselle>(
        mdi_,
        [this](const CasellaTesto *casella) {
            const bool selezione = casella && !casella->Selezione().isEmpty();
            const QMimeData *d = QGuiApplication::clipboard()->mimeData();
            pulsanti_.value(QStringLiteral("Cut"))->setEnabled(selezione);
            pulsanti_.value(QStringLiteral("Copy"))->setEnabled(selezione);
            pulsanti_.value(QStringLiteral("Paste"))->setEnabled(casella && d && d->hasText());
        },
        [this] { annullato_ = false; });

    // The default extension is that of the first filter ("osv" for projects, "xml" for archives).
    auto dialogo = [this](bool salva) {
        return [this, salva](const QString &titolo, const QStringList &filtri, const QString &cartella,
                             const QString &nome) {
            return MostraDialogoFile(this, salva, titolo, filtri, cartella, nome, 0, true);
        };
    };
    apri_ = dialogo(false);
    salva_ = dialogo(true);
    RegistraDialoghiImmagini(true);
    // The project window asks through the same question when it closes.
    sottosistemi().OffriSalvataggioProgetto = [this] { return OffriSalvataggio() != EsitoSalvataggio::Annullato; };
}

frmMain::~frmMain()
{
    sottosistemi().OffriSalvataggioProgetto = nullptr;
    RegistraDialoghiImmagini(false);
    instradatore().Rimuovi(this);
    instradatore().ImpostaTipoAttivo({});
    while (!parti_.empty())
        parti_.pop_back();
}

void frmMain::Affida(std::unique_ptr<Parte> parte) { parti_.push_back(std::move(parte)); }

void frmMain::ImpostaDisegni(std::unique_ptr<DisegniProgetto> disegni, std::unique_ptr<ComandiDisegno> comandi)
{
    // The commands work on the drawings' plan: they go first.
    comandiDisegno_.reset();
    disegni_ = std::move(disegni);
    comandiDisegno_ = std::move(comandi);
}

void frmMain::ImpostaDialoghi(DialogoFile apri, DialogoFile salva)
{
    apri_ = std::move(apri);
    salva_ = std::move(salva);
}

void frmMain::ImpostaBarraStato()
{
    // Panel 1 stretches; panel 2 (drawing coordinates) is 5000 twips wide, panel 3 (progress) 3000.
    if (!pannelli_[0]) {
        for (int i = 0; i < 3; ++i) {
            pannelli_[std::size_t(i)] = new QLabel(this);
            pannelli_[std::size_t(i)]->setObjectName(QStringLiteral("pannello%1").arg(i + 1));
        }
        statusBar()->addWidget(pannelli_[0], 1);
        statusBar()->addPermanentWidget(pannelli_[1]);
        statusBar()->addPermanentWidget(pannelli_[2]);
    }
    const double tpp = TwipsPerPixel(this);
    pannelli_[1]->setFixedWidth(int(5000 / tpp));
    pannelli_[2]->setFixedWidth(int(3000 / tpp));
    for (QLabel *p : pannelli_)
        p->clear();
}

void frmMain::CostruisciMenu()
{
    QHash<QString, QMenu *> menu;
    CostruisciMenuDaTabella(menuBar(), BarraMenu::Principale, style(), menu, voci_, [this](QAction *a, const QString &comando) {
        connect(a, &QAction::triggered, this, [this, comando, a] { Comanda(comando, a->text()); });
    });
}

void frmMain::CostruisciToolbar()
{
    toolbar_ = addToolBar(QStringLiteral("Toolbar"));
    toolbar_->setObjectName(QStringLiteral("tbToolBar"));
    toolbar_->setMovable(false);
    for (const PulsanteComando &p : PulsantiPrincipali()) {
        const QString chiave = QString::fromLatin1(p.chiave);
        QAction *a = nullptr;
        if (!p.suggerimento) {
            a = toolbar_->addSeparator();
        } else {
            a = toolbar_->addAction(QString::fromUtf8(p.suggerimento));
            a->setToolTip(QString::fromUtf8(p.suggerimento));
            a->setStatusTip(QString::fromUtf8(p.suggerimento));
            a->setIcon(IconaMenu(QString::fromLatin1(p.icona), style()));
            const QString comando = QString::fromLatin1(p.comando);
            a->setProperty("comando", comando);
            connect(a, &QAction::triggered, this, [this, comando, a] {
                // A button follows its menu item's enabled state; the print buttons go to the
                // report window even while the main window's own print items are disabled.
                QAction *m = voci_.value(comando);
                if (m && comando != QLatin1String("mnuFilePrint") && comando != QLatin1String("mnuFilePreview"))
                    m->trigger();
                else
                    Comanda(comando, a->text());
            });
        }
        a->setObjectName(chiave);
        pulsanti_.insert(chiave, a);
    }
}

void frmMain::Comanda(const QString &comando, const QString &testo)
{
    if (!instradatore().Esegui(comando))
        ComandoAltrui(testo);
}

void frmMain::RegistraComandi()
{
    QHash<QString, std::function<void()>> propri = {
        {QStringLiteral("menu_nuovo"), [this] { menu_nuovo_Click(); }},
        {QStringLiteral("mnuFileOpen"), [this] { mnuFileOpen_Click(); }},
        {QStringLiteral("menu_salva"), [this] { menu_salva_Click(); }},
        {QStringLiteral("menu_salvan"), [this] { menu_salvan_Click(); }},
        {QStringLiteral("mnuFileExit"), [this] { mnuFileExit_Click(); }},
        {QStringLiteral("Save"), [this] { PulsanteSalva_Click(); }},
        {QStringLiteral("mnuViewToolbar"),
         [this] { toolbar_->setVisible(voci_.value(QStringLiteral("mnuViewToolbar"))->isChecked()); }},
        {QStringLiteral("mnuViewStatusBar"),
         [this] { statusBar()->setVisible(voci_.value(QStringLiteral("mnuViewStatusBar"))->isChecked()); }},
        // The main window's own print commands do nothing: documents print from the report window.
        {QStringLiteral("mnuFilePreview"), [] {}},
        {QStringLiteral("mnuFilePrint"), [] {}},
        {QStringLiteral("mnuHelpContents"), [] {}},
        {QStringLiteral("mnuHelpAbout"), [this] { frmInformazioni(this).exec(); }},
    };
    CollegaComandiFiglie(propri);
    CollegaComandiOnline(propri);
    for (int n = 1; n <= 6; ++n)
        propri.insert(QStringLiteral("mnuFileMRU%1").arg(n), [this, n] { mnuFileMRU_Click(n); });
    for (auto it = propri.begin(); it != propri.end(); ++it)
        instradatore().Registra(this, QString::fromLatin1(TipoPrincipale), it.key(), it.value());
    instradatore().ImpostaTipoAttivo([this] {
        const FinestraFiglia *f = FiglioAttivo();
        return f ? f->Tag() : QString();
    });
}

void frmMain::ComandoAltrui(const QString &testo) { AvvisaComandoNonDisponibile(testo); }

bool frmMain::event(QEvent *evento)
{
    // The rest of the start follows the window's first paint, once the picture is on the screen.
    if (evento->type() == QEvent::Paint && avvioInAttesa_ && !avvioAccodato_) {
        avvioAccodato_ = true;
        QMetaObject::invokeMethod(this, &frmMain::CompletaAvvioRinviato, Qt::QueuedConnection);
    }
    // The help text of menu items and buttons goes into panel 1, as the program's messages do.
    if (evento->type() == QEvent::StatusTip) {
        // Leaving an item sends an empty tip: it clears only the help text, not a message.
        const QString testo = static_cast<QStatusTipEvent *>(evento)->tip();
        if (!testo.isEmpty())
            pannelli_[0]->setText(testo);
        else if (pannelli_[0]->text() == ultimoAiuto_)
            pannelli_[0]->clear();
        ultimoAiuto_ = testo;
        return true;
    }
    return QMainWindow::event(evento);
}

// ---- Start-up -----------------------------------------------------------------------------------

void frmMain::ApplicaGeometria()
{
    const double tpp = TwipsPerPixel(this);
    const ImpostazioniProgramma &i = Impostazioni;
    setGeometry(int(i.MainLeft / tpp), int(i.MainTop / tpp), std::max(200, int(i.MainWidth / tpp)),
                std::max(150, int(i.MainHeight / tpp)));
}

bool frmMain::Avvia(const QStringList &argomenti) { return CompletaAvvio(AvviaFinestra(argomenti)); }

void frmMain::AvviaEMostra(const QStringList &argomenti, std::function<void()> primaDelResto)
{
    argomentiRinviati_ = AvviaFinestra(argomenti);
    primaDelResto_ = std::move(primaDelResto);
    avvioInAttesa_ = true;
    // An input that comes before the window's first paint is over runs the rest of the start first.
    qApp->installEventFilter(this);
    show();
    // A window that is never painted (started minimised, or on a hidden desktop) waits no longer.
    QTimer::singleShot(500, this, &frmMain::CompletaAvvioRinviato);
}

void frmMain::CompletaAvvioRinviato()
{
    if (!avvioInAttesa_)
        return;
    avvioInAttesa_ = false;
    qApp->removeEventFilter(this);
    // A window closed before its start was over has nothing left to start.
    if (chiusa_)
        return;
    if (primaDelResto_)
        std::exchange(primaDelResto_, {})();
    if (!CompletaAvvio(argomentiRinviati_)) {
        // No archive: the window goes without a close of its own (nothing is written back), and
        // main() ends the program.
        chiusa_ = true;
        hide();
        emit AvvioConcluso(false);
        return;
    }
    emit AvvioConcluso(true);
}

bool frmMain::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (avvioInAttesa_) {
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::DragEnter:
        case QEvent::Drop:
        case QEvent::FileOpen:
            CompletaAvvioRinviato();
            // A start that ended the program takes the input with it.
            return chiusa_ || QMainWindow::eventFilter(oggetto, evento);
        default: break;
        }
    }
    return QMainWindow::eventFilter(oggetto, evento);
}

QStringList frmMain::AvviaFinestra(const QStringList &argomentiAvvio)
{
    DisattivaModalitaDebug();
    QStringList argomenti = argomentiAvvio;
    if (OpzioneSviluppatore(argomenti)) {
        // The visible sign of developer mode: a dark green client area.
        ModalitaDebug = true;
        mdi_->setBackground(QColor(0, 0x40, 0));
    }
    ChiusuraPerAggiornamento = false;
    GraficoSelezionato = 0;
    // Documents print from the report window, which shows its own Print and Preview buttons.
    for (const char *n : {"mnuFileBar11", "mnuFilePreview", "mnuFilePrint", "menu_imposta"})
        voci_.value(QString::fromLatin1(n))->setVisible(false);
    for (const char *k : {"Sepa1", "Print", "Preview"})
        pulsanti_.value(QString::fromLatin1(k))->setVisible(false);
    VersioneCENED = 1;
    SoftwareCertificatoCTI = false;
    // Without a conformity certificate the program offers none to read.
    voci_.value(QStringLiteral("mnuHelpGaranziaCTI"))->setVisible(SoftwareCertificatoCTI);
    pulsanti_.value(QStringLiteral("cti"))->setVisible(SoftwareCertificatoCTI);
    ConfermaCampiInCorso = false;
    voci_.value(QStringLiteral("mnuEditFileXML"))->setVisible(false);
    SenzaDisegno = false;
    voci_.value(QStringLiteral("mnuFileExportDeruvod"))->setVisible(false);
    EsportazioneVersionePrecedente = false;
    BloccoVisualizzazioneProgetto = false;
    voci_.value(QStringLiteral("mnuHelpAbout"))->setText(QStringLiteral("&Informazioni su ") + Titolo() + QStringLiteral("..."));
    FinestraRelazioneAperta = false;
    ArchivioMaterialiAperto = ArchivioStruttureAperto = ArchivioPontiTermiciAperto = false;
    ArchivioDatiClimaticiAperto = ArchivioGeneratoriAperto = false;
    RigenerazioneInCorso = false;
    NomeFileDisegno.clear();
    TestoAnnulla.clear();
    TestoRipeti.clear();
    DataDocumento = OraAttuale();
    ImpostaBarraStato();
    setWindowTitle(Titolo());

    ContestoImpostazioni contesto;
    contesto.cartellaProgramma = CartellaAccantoProgramma();
    contesto.cartellaDocumenti = CartellaDocumentiUtente();
    contesto.oggi = DataOdierna();
    const QSize schermo = screen() ? screen()->availableGeometry().size() : QSize(1280, 800);
    const double tpp = TwipsPerPixel(this);
    contesto.larghezzaSchermo = schermo.width() * tpp;
    contesto.altezzaSchermo = schermo.height() * tpp;
    LeggiImpostazioni(contesto);
    ApplicaGeometria();
    AggiornaVociRecenti();

    QAction *vistaToolbar = voci_.value(QStringLiteral("mnuViewToolbar"));
    vistaToolbar->setChecked(Impostazioni.ViewToolBar != 0);
    MostraBarra(*toolbar_, vistaToolbar->isChecked());
    QAction *vistaStato = voci_.value(QStringLiteral("mnuViewStatusBar"));
    vistaStato->setChecked(Impostazioni.ViewStatusBar != 0);
    MostraBarra(*statusBar(), vistaStato->isChecked());

    InizializzaTabelleOmbreggiamento1();
    InizializzaTabelleOmbreggiamento2();
    InizializzaTabelleOmbreggiamento3();
    inizializza_toolbar();
    DisabilitaMenuProgetto();
    InizializzaVariabili();
    AbilitaVoci(Abilitazione::Salvataggio, false);

    ImpostaSceltaArchivioAlternativo([this](const QString &) {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Scegli un altro archivio"), CartellaDatiUtente(),
                                            QStringLiteral("Archivio (*.db);;Tutti (*)"));
    });
    InstallaChiusuraDiSistema();
    return argomenti;
}

bool frmMain::CompletaAvvio(const QStringList &argomenti)
{
    TrasferisciArchivioPrecedente();
    if (!ApriBaseDati())
        return false;
    // The calculation reads the archive just opened and the settings just read.
    InstallaAmbienteCalcolo(nullptr);

    // The separators and the program's version come before any load, so that a project named on the
    // command line reads and migrates as one opened from the menu.
    RilevaSeparatori();
    // The load puts the file in the recent list once it has been read: a path that failed does not go there.
    const auto progetto = ProgettoDaRigaDiComando(argomenti);
    if (progetto)
        CaricaProgetto(*progetto);
    else if (QFileInfo::exists(PercorsoCopiaRecupero()))
        OffriCopiaRecupero();
    AvvisaCopieArchivi();

    // Without the program's font the pictures' texts may run past their frames: said once, at start.
    if (!AvvisoCaratteriProgramma().isEmpty())
        messaggi().ScriviPannello(1, AvvisoCaratteriProgramma());

    if (Impostazioni.OptAggDisp == 1) {
        // The silent check runs from the event loop once the window is shown: a slow server never
        // holds the start, and an update accepted there ends the program like any other close.
        QTimer::singleShot(0, this, [this] {
            if (chiusa_)
                return;
            if (sottosistemi().ControllaAggiornamenti)
                sottosistemi().ControllaAggiornamenti(0);
            else
                ControllaAggiornamenti(0);
        });
    }
    return true;
}

// ---- Enabled sets -------------------------------------------------------------------------------

void frmMain::inizializza_toolbar()
{
    AbilitaVoci(Abilitazione::Appunti, false);
    DisattivaToolbarDisegno();
}

void frmMain::AbilitaMenuProgetto()
{
    AbilitaVoci(Abilitazione::Progetto, true);
    if (StampantiPresenti())
        AbilitaVoci(Abilitazione::ProgettoStampante, true);
}

void frmMain::AbilitaVoci(Abilitazione regola, bool abilitate)
{
    // Save follows the save commands too; it alone also follows the project menus off and Save As.
    auto inRegola = [regola](Abilitazione a) {
        return a == regola || (regola == Abilitazione::Salvataggio && a == Abilitazione::Salva);
    };
    for (const VoceComando &v : TabellaComandi())
        if (v.barra == BarraMenu::Principale && inRegola(v.abilitazione))
            voci_.value(QString::fromLatin1(v.nome))->setEnabled(abilitate);
    for (const PulsanteComando &p : PulsantiPrincipali())
        if (p.suggerimento && inRegola(p.abilitazione))
            pulsanti_.value(QString::fromLatin1(p.chiave))->setEnabled(abilitate);
}

void frmMain::DisabilitaMenuProgetto()
{
    AbilitaVoci(Abilitazione::Progetto, false);
    AbilitaVoci(Abilitazione::ProgettoStampante, false);
    AbilitaVoci(Abilitazione::Salva, false);
}

void frmMain::AttivaToolbarDisegno()
{
    AbilitaVoci(Abilitazione::Disegno, true);
    voci_.value(QStringLiteral("mnuDisegno"))->setVisible(true);
    pulsanti_.value(QStringLiteral("Copy"))->setEnabled(true);
    pulsanti_.value(QStringLiteral("Cut"))->setEnabled(false);
    pulsanti_.value(QStringLiteral("Paste"))->setEnabled(false);
    voci_.value(QStringLiteral("mnuDisegno"))->setEnabled(true);
}

void frmMain::DisattivaToolbarDisegno()
{
    AbilitaVoci(Abilitazione::Disegno, false);
    pannelli_[1]->clear();
    voci_.value(QStringLiteral("mnuDisegno"))->setVisible(false);
    voci_.value(QStringLiteral("mnuDisegno"))->setEnabled(false);
    pulsanti_.value(QStringLiteral("Copy"))->setEnabled(false);
}

void frmMain::AggiornaPulsantiAppunti()
{
    // The charts, results and report windows belong to the project that goes.
    for (QMdiSubWindow *w : mdi_->subWindowList()) {
        const QString nome = w->widget() ? w->widget()->objectName() : QString();
        const auto *figlio = dynamic_cast<const FinestraFiglia *>(w->widget());
        const QString tag = figlio ? figlio->Tag() : QString();
        if (nome == QLatin1String("frmGrafici") || nome == QLatin1String("dispersioni") ||
            nome == QLatin1String("frmRelazioneCalcolo") || tag == QLatin1String("Grafici") ||
            tag == QLatin1String("dispersioni") || tag == QLatin1String("TX"))
            w->close();
    }
    AbilitaVoci(Abilitazione::Salvataggio, false);
    DatiProgetto.volume = 0;
    DatiProgetto.superficie = 0;
    DatiProgetto.area_pavi = 0;
    DisabilitaMenuProgetto();
    DisattivaToolbarDisegno();
    ProgettoSenzaNome = false;
    ProgettoModificato = false;
    AbilitaVoci(Abilitazione::Appunti, false);
    if (finestraProgetto().PaginaPianoVisibile())
        AttivaToolbarDisegno();
}

void frmMain::ImpostaCartellaProgetti()
{
    if (Impostazioni.OpenOsvDir.isEmpty())
        return;
    if (!QDir::setCurrent(Impostazioni.OpenOsvDir))
        QDir::setCurrent(CartellaAccantoProgramma());
}

// ---- Project commands ---------------------------------------------------------------------------

void frmMain::VerificaDisegnoModificato()
{
    if (sottosistemi().DisegnoProgettoModificato && sottosistemi().DisegnoProgettoModificato())
        ProgettoModificato = true;
}

bool frmMain::SalvaDopoSi()
{
    if (ProgettoSenzaNome) {
        SalvataggioEseguito = false;
        menu_salvan_Click();
        return SalvataggioEseguito;
    }
    menu_salva_Click();
    // A failed save keeps the project and stops the command, so no change is lost.
    return !ProgettoModificato;
}

frmMain::EsitoSalvataggio frmMain::OffriSalvataggio()
{
    VerificaDisegnoModificato();
    if (!ProgettoModificato)
        return EsitoSalvataggio::Invariato;
    switch (DomandaSalvataggio()) {
    case Risposta::Si: return SalvaDopoSi() ? EsitoSalvataggio::Salvato : EsitoSalvataggio::Annullato;
    case Risposta::No:
        // The changes go with the project: nothing of it asks again.
        ProgettoModificato = false;
        if (sottosistemi().AzzeraStatoDisegnoProgetto)
            sottosistemi().AzzeraStatoDisegnoProgetto();
        return EsitoSalvataggio::Scartato;
    default: return EsitoSalvataggio::Annullato;
    }
}

void frmMain::AzzeraProgetto(bool conMessaggio)
{
    if (conMessaggio) {
        MostraMessaggioStato(QStringLiteral("Inizializzazione progetto in corso..."));
        messaggi().ElaboraEventi();
    }
    {
        ClessidraAttiva clessidra;
        // A new project is shown in the project window, made now when none is open.
        finestraProgetto().MostraFinestraProgetto();
        NuovoProgetto();
        FileLettoInParte.clear();
        NoteFileLettoInParte.clear();
        // The plan starts anew whether or not a project window shows it.
        if (sottosistemi().NuovoPianoProgetto)
            sottosistemi().NuovoPianoProgetto();
        AbilitaMenuProgetto();
    }
    if (conMessaggio)
        messaggi().ScriviPannello(1, QString());
}

void frmMain::menu_nuovo_Click()
{
    switch (OffriSalvataggio()) {
    case EsitoSalvataggio::Invariato:
    case EsitoSalvataggio::Salvato: AzzeraProgetto(true); return;
    case EsitoSalvataggio::Scartato: AzzeraProgetto(false); return;
    case EsitoSalvataggio::Annullato: return;
    }
}

void frmMain::mnuFileOpen_Click()
{
    if (OffriSalvataggio() == EsitoSalvataggio::Annullato)
        return;
    ApriProgetto();
}

void frmMain::ApriProgetto()
{
    ImpostaCartellaProgetti();
    const QString t = Titolo();
    const QStringList filtri = {QStringLiteral("Progetto ") + t + QStringLiteral(" (*.osv)"),
                                QStringLiteral("Progetto ") + t + QStringLiteral(" senza disegno (*.osv)"),
                                QStringLiteral("Tutti (*)")};
    // The last folder used, while it is there; else the user's documents.
    QString cartella = Impostazioni.OpenOsvDir;
    if (cartella.isEmpty() || !QDir(cartella).exists())
        cartella = CartellaDocumentiUtente();
    const SceltaFile scelta = apri_(QStringLiteral("Apri progetto"), filtri, cartella, QString());
    if (scelta.percorso.isEmpty())
        return;
    if (scelta.filtro == 2)
        SenzaDisegno = true;
    if (CaricaProgetto(scelta.percorso) != 0) {
        messaggi().Mostra(QStringLiteral("Attenzione! Si è verificato un errore sul file durante il caricamento di ") +
                              scelta.percorso + QStringLiteral(". Correggere le anomalie e ripetere l'operazione."),
                          Pulsanti::Ok, Icona::Critico, t);
        return;
    }
    if (!scelta.percorso.trimmed().isEmpty()) {
        Impostazioni.OpenOsvDir = QFileInfo(scelta.percorso).absolutePath();
        ScriviImpostazione(QStringLiteral("Settings"), QStringLiteral("OpenOsvDir"), Impostazioni.OpenOsvDir);
    }
}

void frmMain::menu_salva_Click()
{
    ProgettoModificato = true;
    SalvaProgetto(PercorsoProgetto, false);
}

void frmMain::menu_salvan_Click() { SalvaProgettoConNome(); }

void frmMain::SalvaProgettoConNome()
{
    ImpostaCartellaProgetti();
    const QString t = Titolo();
    const QStringList filtri = {QStringLiteral("Progetto ") + t + QStringLiteral(" (*.osv)"),
                                QStringLiteral("Progetto ") + t + QStringLiteral(" con grafici (*.osv)")};
    QString cartella = QDir::currentPath();
    if (!Impostazioni.SaveOsvDir.isEmpty())
        cartella = QFileInfo(Impostazioni.SaveOsvDir).isDir() ? Impostazioni.SaveOsvDir : CartellaAccantoProgramma();
    const SceltaFile scelta =
        salva_(QStringLiteral("Salva progetto"), filtri, cartella, TitoloProgetto == SenzaNome ? QString() : TitoloProgetto);
    if (scelta.percorso.isEmpty())
        return;

    if (!SalvaProgetto(scelta.percorso, scelta.filtro == 2)) {
        // The path stays the project's own, so that a later Save never writes to the failed file.
        setWindowTitle(t + QStringLiteral(" - ") + TitoloProgetto);
        ProgettoModificato = true;
        ProgettoSenzaNome = true;
        return;
    }
    PercorsoProgetto = scelta.percorso;
    ProgettoModificato = false;
    ProgettoSenzaNome = false;
    AbilitaVoci(Abilitazione::Salva, true);
    SalvataggioEseguito = true;
    TitoloProgetto = QFileInfo(scelta.percorso).fileName();
    finestraProgetto().ImpostaTitoloFinestraProgetto(TitoloProgetto);
    if (!scelta.percorso.trimmed().isEmpty()) {
        Impostazioni.SaveOsvDir = QFileInfo(scelta.percorso).absolutePath();
        ScriviImpostazione(QStringLiteral("Settings"), QStringLiteral("SaveOsvDir"), Impostazioni.SaveOsvDir);
    }
}

void frmMain::mnuFileExit_Click() { close(); }

// ---- Loading ------------------------------------------------------------------------------------

int frmMain::CaricaProgetto(const QString &percorso)
{
    const QString t = Titolo();
    auto pulisci = [] { messaggi().ScriviPannello(1, QString()); };
    int esito = 0;
    Sottosistemi &s = sottosistemi();
    auto interventi = [](bool abilita) { finestraProgetto().AbilitaInterventiMigliorativi(abilita); };
    struct Riabilita {
        std::function<void(bool)> f;
        ~Riabilita() { f(true); }
    } riabilita{interventi};
    // "Senza disegno" is the choice of this one load: a refused load must not hand it to the next.
    struct UnaVolta {
        ~UnaVolta() { SenzaDisegno = false; }
    } unaVolta;
    {
        ClessidraAttiva clessidra;
        messaggi().ScriviPannello(1, QStringLiteral("Caricamento in corso..."));
        interventi(false);
        messaggi().ElaboraEventi();

        QFile file(percorso);
        QByteArray inizio;
        if (!file.open(QIODevice::ReadOnly) || (inizio = file.readLine(4096)).isEmpty()) {
            esito = file.error() == QFileDevice::OpenError && !QFileInfo::exists(percorso) ? 53 : 75;
            const QString motivo = !QFileInfo::exists(percorso) ? QStringLiteral("il file non esiste.")
                                   : file.isOpen()               ? QStringLiteral("il file è vuoto.")
                                                                 : QStringLiteral("il file non può essere letto (") +
                                                                       file.errorString() + QStringLiteral(").");
            pulisci();
            messaggi().Mostra(QStringLiteral("Attenzione! Errore durante il caricamento di ") + percorso +
                                  QStringLiteral("\r\n\r\nMotivo: ") + motivo,
                              Pulsanti::Ok, Icona::Critico, t);
            return esito;
        }
        file.close();
        if (inizio.trimmed().isEmpty() || !PrimaRigaProgetto(inizio.trimmed())) {
            pulisci();
            messaggi().Mostra(QStringLiteral("Attenzione! Il file '") + percorso + QStringLiteral("' non è un file di tipo ") +
                                  t + QStringLiteral("."),
                              Pulsanti::Ok, Icona::Critico, t);
            return 0;
        }

        const RisultatoLettura r = LeggiFileProgetto(percorso, true);
        if (r.codice == 10) {
            pulisci();
            messaggi().Mostra(QStringLiteral("Attenzione! Il file ") + percorso + QStringLiteral(" non è valido"),
                              Pulsanti::Ok, Icona::Critico, t);
            return 0;
        }
        if (!r.Letto()) {
            pulisci();
            messaggi().Mostra(QStringLiteral("Attenzione! Errore durante il caricamento di ") + percorso +
                                  (r.messaggio.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + r.messaggio),
                              Pulsanti::Ok, Icona::Critico, t);
            return 75;
        }

        finestraProgetto().MostraFinestraProgetto();
        // The selections and copies of the previous project name nothing in this one.
        ZonaTermicaCopiata = StrutturaDisperdenteCopiata = PonteDisperdenteCopiato = 0;
        ZonaTermicaCorrente = StrutturaDisperdenteCorrente = PonteDisperdenteCorrente = 1;

        PianoProgetto &piano = ProgettoAperto().PianoDisegno;
        if (SenzaDisegno)
            piano = PianoProgetto{};
        DisegnoPresente = piano.Presente();
        if (DisegnoPresente) {
            const std::pair<const char *, std::optional<bool> PianoProgetto::*> mostra[] = {
                {"mnuShowGrid", &PianoProgetto::ShowGrid},
                {"mnuShowAxes", &PianoProgetto::ShowAxes},
                {"mnuShowBasePoint", &PianoProgetto::ShowBasePoint},
                {"mnuShowLimits", &PianoProgetto::ShowLimits}};
            for (const auto &[voce, membro] : mostra)
                if (const std::optional<bool> &v = piano.*membro)
                    voci_.value(QString::fromLatin1(voce))->setChecked(*v);
            if (s.CaricaPianoProgetto)
                s.CaricaPianoProgetto(piano);
            if (comandiDisegno_)
                comandiDisegno_->ControllaLayers();
        } else if (s.NuovoPianoProgetto) {
            // The previous project's plan must not stay, nor be saved as this one's.
            s.NuovoPianoProgetto();
        }
        SenzaDisegno = false;
        finestraProgetto().RipristinaLayoutFinestraProgetto(r.finestra);

        AbilitaVoci(Abilitazione::Salvataggio, true);
        AbilitaMenuProgetto();
        ProgettoSenzaNome = false;
        TitoloProgetto = QFileInfo(percorso).fileName();
        // A file of the sibling program takes this program's extension in its title.
        if (TitoloProgetto.right(3).toLower() == QLatin1String("tvr"))
            TitoloProgetto = TitoloProgetto.left(TitoloProgetto.size() - 3) + QStringLiteral("osv");
        setWindowTitle(t);
        finestraProgetto().ImpostaTitoloFinestraProgetto(TitoloProgetto);
        finestraProgetto().VisualizzaProgetto();
        ProgettoModificato = false;
        // What the reading dropped or changed is told now, not found later in a shorter file.
        if (!r.rapporto.Vuoto())
            messaggi().Mostra(QStringLiteral("Attenzione! Il file ") + percorso +
                                  QStringLiteral(" è stato letto solo in parte: questi dati sono stati scartati o "
                                                 "modificati.\r\n\r\n") +
                                  RiassuntoRapporto(r.rapporto) +
                                  QStringLiteral("\r\n\r\nControllare il progetto prima di salvarlo."),
                              Pulsanti::Ok, Icona::Avviso, t);
        if (ProgrammaFile == QString::fromLatin1(NomeProgrammaGemello)) {
            messaggi().Mostra(QStringLiteral("ATTENZIONE! Il file proviene dal programma 'Impianti di riscaldamento'.\r\n\r\n"
                                             "Effettuare le opportune integrazioni dei dati prima di procedere nel calcolo"),
                              Pulsanti::Ok, Icona::Avviso, t);
        }
    }
    pulisci();
    PercorsoProgetto = percorso;
    finestraProgetto().AttivaNodo(FormTreeViewNode);
    AggiungiFileRecente(percorso);
    // The hot-water page's controls follow its service and whether the heating generator makes it.
    finestraProgetto().AggiornaPaginaImpianto(PaginaImpianto::ACS);
    return esito;
}

// ---- Recent projects ----------------------------------------------------------------------------

void frmMain::ScriviFileRecente(int n)
{
    ScriviImpostazione(QStringLiteral("Settings"), QStringLiteral("Recent%1").arg(n), FileRecenti[std::size_t(n)]);
}

void frmMain::AggiornaVociRecenti()
{
    bool qualcuna = false;
    for (int n = 1; n <= 6; ++n) {
        QAction *a = voci_.value(QStringLiteral("mnuFileMRU%1").arg(n));
        const QString &percorso = FileRecenti[std::size_t(n)];
        // An "&" of the path is a character of it, not the item's access key.
        a->setText(QStringLiteral("&%1 ").arg(n) + QString(percorso).replace(QLatin1Char('&'), QStringLiteral("&&")));
        a->setVisible(!percorso.isEmpty());
        qualcuna = qualcuna || !percorso.isEmpty();
    }
    // Once shown, the separator above Exit stays for the run.
    if (qualcuna)
        voci_.value(QStringLiteral("mnuFileBar5"))->setVisible(true);
}

void frmMain::AggiungiFileRecente(const QString &percorso)
{
    for (int n = 1; n <= 6; ++n)
        if (FileRecenti[std::size_t(n)] == percorso)
            return;
    for (int n = 1; n <= 6; ++n) {
        if (FileRecenti[std::size_t(n)].isEmpty()) {
            FileRecenti[std::size_t(n)] = percorso;
            ScriviFileRecente(n);
            AggiornaVociRecenti();
            return;
        }
    }
    for (int n = 6; n >= 2; --n) {
        FileRecenti[std::size_t(n)] = FileRecenti[std::size_t(n - 1)];
        ScriviFileRecente(n);
    }
    FileRecenti[1] = percorso;
    ScriviFileRecente(1);
    AggiornaVociRecenti();
}

void frmMain::mnuFileMRU_Click(int indice)
{
    if (indice < 1 || indice > 6 || FileRecenti[std::size_t(indice)].isEmpty())
        return;
    if (indice > 1) {
        std::swap(FileRecenti[1], FileRecenti[std::size_t(indice)]);
        ScriviFileRecente(1);
        ScriviFileRecente(indice);
        AggiornaVociRecenti();
    }
    const QString percorso = FileRecenti[1];
    const QString t = Titolo();

    if (!QFileInfo::exists(percorso)) {
        messaggi().Mostra(QStringLiteral("File non trovato."), Pulsanti::Ok, Icona::Informazione, t);
        for (int n = 1; n <= 5; ++n)
            FileRecenti[std::size_t(n)] = FileRecenti[std::size_t(n + 1)];
        FileRecenti[6].clear();
        for (int n = 1; n <= 6; ++n)
            ScriviFileRecente(n);
        AggiornaVociRecenti();
        return;
    }
    QFile prova(percorso);
    if (!prova.open(QIODevice::ReadOnly)) {
        messaggi().Mostra(QStringLiteral("Il file ") + percorso + QStringLiteral(" esiste ma non può essere letto (") +
                              prova.errorString() + QStringLiteral(")."),
                          Pulsanti::Ok, Icona::Informazione, t);
        return;
    }
    prova.close();

    if (OffriSalvataggio() == EsitoSalvataggio::Annullato)
        return;
    CaricaProgetto(percorso);
}

// ---- Closing ------------------------------------------------------------------------------------

void frmMain::closeEvent(QCloseEvent *evento)
{
    if (chiusa_) {
        evento->accept();
        return;
    }
    // The archive is in the middle of a restore: it closes when the restore is over.
    if (ripristinoInCorso_) {
        evento->ignore();
        return;
    }
    // The update has asked already.
    if (ChiusuraPerAggiornamento) {
        ProgettoModificato = false;
        if (sottosistemi().AzzeraStatoDisegnoProgetto)
            sottosistemi().AzzeraStatoDisegnoProgetto();
    }
    if (OffriSalvataggio() == EsitoSalvataggio::Annullato) {
        evento->ignore();
        return;
    }
    mdi_->closeAllSubWindows();
    if (!mdi_->subWindowList().isEmpty()) {
        evento->ignore();
        return;
    }
    Chiusura();
    evento->accept();
}

void frmMain::Chiusura()
{
    chiusa_ = true;
    const QDir temp(Impostazioni.TempDir);
    if (!Impostazioni.TempDir.isEmpty()) {
        for (const QString &f : temp.entryList({QStringLiteral("~tempqorep*.bmp")}, QDir::Files))
            QFile::remove(temp.filePath(f));
        QFile::remove(temp.filePath(QStringLiteral("~temppicderuvod.dat")));
    }
    // A minimised window keeps the geometry stored before.
    if (!isMinimized()) {
        const double tpp = TwipsPerPixel(this);
        const QRect g = geometry();
        Impostazioni.MainLeft = g.x() * tpp;
        Impostazioni.MainTop = g.y() * tpp;
        Impostazioni.MainWidth = g.width() * tpp;
        Impostazioni.MainHeight = g.height() * tpp;
    }
    Impostazioni.ViewToolBar = voci_.value(QStringLiteral("mnuViewToolbar"))->isChecked() ? 1 : 0;
    Impostazioni.ViewStatusBar = voci_.value(QStringLiteral("mnuViewStatusBar"))->isChecked() ? 1 : 0;
    SalvaImpostazioni();
    ChiudiBaseDati();
}

// ---- Close by the system and recovery copy ------------------------------------------------------

namespace {

int tuboSegnali[2] = {-1, -1};

void SuTerminazione(int)
{
    const char c = 1;
    // Only what is safe in a signal handler: the event loop does the rest.
    [[maybe_unused]] const ssize_t n = ::write(tuboSegnali[1], &c, 1);
}

QString ChiaveOrigineRecupero() { return QStringLiteral("PercorsoCopiaRecupero"); }
QString ChiaveCopieArchivi() { return QStringLiteral("CopieRecuperoArchivi"); }

} // namespace

QString frmMain::PercorsoCopiaRecupero()
{
    return QFileInfo(PercorsoFileSegreti()).absolutePath() + QStringLiteral("/CopiaDiRecupero.osv");
}

void frmMain::InstallaChiusuraDiSistema()
{
    if (tuboSegnali[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, tuboSegnali) != 0)
        return;
    auto *avviso = new QSocketNotifier(tuboSegnali[0], QSocketNotifier::Read, this);
    connect(avviso, &QSocketNotifier::activated, this, [this] {
        char c = 0;
        [[maybe_unused]] const ssize_t n = ::read(tuboSegnali[0], &c, 1);
        ChiusuraDiSistema();
    });
    struct sigaction azione {};
    azione.sa_handler = SuTerminazione;
    sigemptyset(&azione.sa_mask);
    azione.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &azione, nullptr);
    connect(this, &QObject::destroyed, [] { ::signal(SIGTERM, SIG_DFL); });

    // The end of the desktop session asks first, as the window's close does; a session that allows
    // no question gets the recovery copy instead.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &sessione) {
        VerificaDisegnoModificato();
        if (!ProgettoModificato || ChiusuraPerAggiornamento)
            return;
        if (!sessione.allowsInteraction()) {
            ScriviCopiaRecupero();
            return;
        }
        if (OffriSalvataggio() == EsitoSalvataggio::Annullato)
            sessione.cancel();
        sessione.release();
    });
}

bool frmMain::ScriviCopiaRecupero()
{
    // No box may wait for an answer while the system is closing the program.
    Messaggi *prima = &messaggi();
    InstallaMessaggi(nullptr);
    QString errore;
    const QByteArray contenuto = CostruisciFileProgetto(false, &errore);
    InstallaMessaggi(prima);
    if (contenuto.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(PercorsoCopiaRecupero()).absolutePath());
    QSaveFile copia(PercorsoCopiaRecupero());
    if (!copia.open(QIODevice::WriteOnly) || copia.write(contenuto) != contenuto.size() || !copia.commit())
        return false;
    ScriviImpostazione(QStringLiteral("Settings"), ChiaveOrigineRecupero(), ProgettoSenzaNome ? QString() : PercorsoProgetto);
    return true;
}

void frmMain::ChiusuraDiSistema()
{
    if (chiusa_)
        return;
    // A restore holds its transaction open: the program ends as soon as it is over.
    if (ripristinoInCorso_) {
        QTimer::singleShot(100, this, [this] { ChiusuraDiSistema(); });
        return;
    }
    VerificaDisegnoModificato();
    if (ProgettoModificato && !ChiusuraPerAggiornamento)
        ScriviCopiaRecupero();
    // An archive card's edits not yet stored are kept in exchange files beside the copy, told of at
    // the next start: the close asks no store question, whose refusal could not keep them.
    QStringList conservate;
    const QString cartella = QFileInfo(PercorsoCopiaRecupero()).absolutePath();
    for (QMdiSubWindow *s : mdi_->subWindowList())
        if (auto *figlia = dynamic_cast<FinestraFiglia *>(s->widget()))
            if (const QString file = figlia->ConservaModificheNonMemorizzate(cartella); !file.isEmpty())
                conservate << file;
    if (!conservate.isEmpty())
        ScriviImpostazione(QStringLiteral("Settings"), ChiaveCopieArchivi(), conservate.join(QLatin1Char('\n')));
    // Nothing is asked: what was changed is in the copy.
    ProgettoModificato = false;
    if (sottosistemi().AzzeraStatoDisegnoProgetto)
        sottosistemi().AzzeraStatoDisegnoProgetto();
    if (!close()) {
        Chiusura();
        hide();
    }
    QCoreApplication::quit();
}

void frmMain::AvvisaCopieArchivi()
{
    const QString elenco = LeggiImpostazione(QStringLiteral("Settings"), ChiaveCopieArchivi());
    if (elenco.isEmpty())
        return;
    RimuoviImpostazione(QStringLiteral("Settings"), ChiaveCopieArchivi());
    QStringList file;
    for (const QString &f : elenco.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (QFileInfo::exists(f))
            file << QDir::toNativeSeparators(f);
    if (file.isEmpty())
        return;
    messaggi().Mostra(QStringLiteral("Il programma è stato chiuso dal sistema mentre una scheda degli archivi aveva "
                                     "modifiche non memorizzate, conservate nel file:\r\n\r\n") +
                          file.join(QStringLiteral("\r\n")) +
                          QStringLiteral("\r\n\r\nPer riprenderle aprire l'archivio e scegliere \"Importa dati da "
                                         "file...\": il record viene aggiunto come nuovo, accanto a quello "
                                         "dell'archivio."),
                      Pulsanti::Ok, Icona::Informazione, Titolo());
}

void frmMain::OffriCopiaRecupero()
{
    const QString copia = PercorsoCopiaRecupero();
    const QString origine = LeggiImpostazione(QStringLiteral("Settings"), ChiaveOrigineRecupero());
    const QString nome = origine.isEmpty() ? QStringLiteral("(senza nome)") : QFileInfo(origine).fileName();
    const Risposta r = messaggi().Mostra(
        QStringLiteral("Il programma è stato chiuso dal sistema mentre il progetto \"") + nome +
            QStringLiteral("\" aveva modifiche non salvate, conservate in una copia di recupero.\r\n\r\n"
                           "Aprire la copia di recupero? Rispondendo No la copia viene eliminata."),
        Pulsanti::SiNo, Icona::Domanda, Titolo());
    if (r == Risposta::Si) {
        const QStringList recentiPrima(FileRecenti.begin() + 1, FileRecenti.end());
        CaricaProgetto(copia);
        // The copy itself is no project of the user's: the project takes back its own file and title,
        // still marked as changed, and the recent list stays as it was.
        if (!ProgettoModificato && TitoloProgetto == QFileInfo(copia).fileName()) {
            for (int n = 1; n <= 6; ++n)
                if (FileRecenti[std::size_t(n)] != recentiPrima.value(n - 1)) {
                    FileRecenti[std::size_t(n)] = recentiPrima.value(n - 1);
                    ScriviFileRecente(n);
                }
            AggiornaVociRecenti();
            PercorsoProgetto = origine;
            ProgettoSenzaNome = origine.isEmpty();
            TitoloProgetto = nome;
            finestraProgetto().ImpostaTitoloFinestraProgetto(TitoloProgetto);
            ProgettoModificato = true;
        }
    }
    QFile::remove(copia);
    RimuoviImpostazione(QStringLiteral("Settings"), ChiaveOrigineRecupero());
}

// One item a window, numbered, the active one ticked; choosing it brings the window forward.
void frmMain::ElencoFinestre(QMenu &menu)
{
    for (QAction *a : menu.actions())
        if (a->objectName().startsWith(QLatin1String("mnuWindowList")))
            delete a;
    const QList<QMdiSubWindow *> finestre = mdi_->subWindowList();
    if (finestre.isEmpty())
        return;
    QAction *separatore = menu.addSeparator();
    separatore->setObjectName(QStringLiteral("mnuWindowListSep"));
    int n = 0;
    for (QMdiSubWindow *s : finestre) {
        ++n;
        const QString titolo = s->windowTitle().isEmpty() && s->widget() ? s->widget()->windowTitle() : s->windowTitle();
        QAction *a = menu.addAction((n <= 9 ? QStringLiteral("&%1 ").arg(n) : QStringLiteral("%1 ").arg(n)) + titolo);
        a->setObjectName(QStringLiteral("mnuWindowList%1").arg(n));
        a->setCheckable(true);
        a->setChecked(s == mdi_->activeSubWindow());
        QPointer<QMdiSubWindow> finestra(s);
        connect(a, &QAction::triggered, this, [this, finestra] {
            if (!finestra)
                return;
            if (finestra->isMinimized())
                finestra->showNormal();
            mdi_->setActiveSubWindow(finestra);
        });
    }
}
