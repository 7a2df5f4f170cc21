// The report window's frame: load, activation, the list of document types and the dispatcher,
// saving, printing, paste and the control's notifications. The menus are in comandi_relazione.cpp.

#include "documents/ui/frm_relazione_calcolo.h"

#include "documents/documento.h"
#include "documents/salvataggio_documento.h"
#include "documents/schede/schede_lotto.h"
#include "documents/ui/dialoghi_relazione.h"
#include "documents/ui/vista_testo.h"
#include "model/input.h"
#include "model/messaggi.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "platform/controllo_testo.h"
#include "platform/impaginazione.h"
#include "platform/impostazioni.h"
#include "platform/percorsi.h"
#include "platform/superficie_disegno.h"
#include "servizi_finestre/decorazione_menu.h"
#include "servizi_finestre/finestra_principale.h"
#include "servizi_finestre/frm_msg_box.h"
#include "impostazioni/impostazioni_programma.h"
#include "servizi_finestre/sottosistemi.h"
#include "servizi_finestre/variabili_avvio.h"
#include "platform/ui/genitore_dialoghi.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

QString Titolo() { return QString::fromUtf8(TitoloApplicazione); }

// An empty document the view shows while a generator writes: the control's document then has no
// layout to keep up to date.
QTextDocument &DocumentoVuoto()
{
    static QTextDocument d;
    return d;
}

} // namespace

QString AvvisoTabelleTagliate(const ControlloTesto &ctl, bool incollato)
{
    const ControlloTesto::TaglioEsterno &t = ctl.UltimoTaglio();
    const QString participio = incollato ? QStringLiteral("incollat") : QStringLiteral("inserit");
    QStringList parti;
    if (t.annidate)
        parti << QStringLiteral("le tabelle annidate oltre %1 livelli e i blocchi annidati oltre %2 livelli sono stati %3i "
                                "nel testo che li contiene")
                     .arg(ControlloTesto::TabelleAnnidateMassime)
                     .arg(ControlloTesto::BlocchiAnnidatiMassimi)
                     .arg(participio);
    if (t.righe)
        parti << QStringLiteral("il testo può avere al più %1 righe di tabella e ciò che segue non è stato %2o")
                     .arg(ControlloTesto::RigheEsterneMassime)
                     .arg(participio);
    if (t.caratteri)
        parti << QStringLiteral("il testo può avere al più %1 caratteri e il resto non è stato %2o")
                     .arg(QLocale(QLocale::Italian).toString(ControlloTesto::CaratteriEsterniMassimi))
                     .arg(participio);
    if (t.altezza || parti.isEmpty())
        parti << QStringLiteral("le tabelle del documento possono occupare al più circa %1 pagine e le righe oltre non "
                                "sono state %2e")
                     .arg(ctl.PagineMassimeTabelle())
                     .arg(participio);
    return QStringLiteral("Testo %1o in parte: ").arg(participio) + parti.join(QStringLiteral("; ")) + u'.';
}

frmRelazioneCalcolo::frmRelazioneCalcolo(QWidget *parent) : QWidget(parent), ctl_(std::make_unique<ControlloTesto>())
{
    setObjectName(QStringLiteral("frmRelazioneCalcolo"));
    setWindowTitle(QStringLiteral("Relazione di calcolo"));
    for (auto &p : picture_)
        p = std::make_unique<SuperficieDisegno>();

    // Load.
    resize(1024, 700); // 15360 twips wide
    FinestraRelazioneAperta = true;

    Text1 = new QLabel(QStringLiteral("Elaborato/Attestato: "), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumContentsLength(40);
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    // Each document is built when chosen: on the closed list the arrow keys and the wheel open the
    // list instead of stepping through it (each step would build its document).
    Combo1->installEventFilter(this);

    vista_ = new VistaTesto(*ctl_, this);
    vista_->setDocument(ctl_->Documento(ControlloTesto::Corpo));
    vista_->incolla = [this](const QMimeData *d) { Incolla(d); };
    vista_->installEventFilter(this);
    righello_ = new RighelloTesto(*ctl_, *vista_, this);
    parti_ = new QTabBar(this);
    parti_->setObjectName(QStringLiteral("partiIntestazione"));
    parti_->addTab(QStringLiteral("Intestazione"));
    parti_->addTab(QStringLiteral("Piè di pagina"));
    parti_->hide();
    connect(parti_, &QTabBar::currentChanged, this, [this](int i) {
        if (HeaderFooterActive == 0)
            return;
        ctl_->ImpostaDestinazioneModifica(i == 0 ? ControlloTesto::Intestazione : ControlloTesto::PiePagina);
        HeaderFooterActive = i == 0 ? 1 : 2;
        MostraParte();
    });
    stato_ = new QLabel(this);
    stato_->setObjectName(QStringLiteral("TXStatusBar1"));
    stato_->setFrameShape(QFrame::StyledPanel);

    CostruisciMenu();
    CostruisciBarraPulsanti();
    connect(vista_, &QTextEdit::cursorPositionChanged, this, &frmRelazioneCalcolo::AggiornaStato);

    auto *scelta = new QHBoxLayout;
    scelta->addWidget(Text1);
    scelta->addWidget(Combo1, 1);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->setMenuBar(barraMenu_);
    l->addLayout(scelta);
    l->addWidget(pulsanti_);
    l->addWidget(righello_);
    l->addWidget(parti_);
    l->addWidget(vista_, 1);
    l->addWidget(stato_);

    // The control: centred page layout, no grid lines, the page of the user's country.
    vista_->SetModoVista(2);
    grigliaTabelle_ = false;
    if (QLocale().territory() == QLocale::Italy) {
        ctl_->SetPageWidth(11906);
        ctl_->SetPageHeight(16837);
    } else {
        ctl_->SetPageWidth(12240);
        ctl_->SetPageHeight(15840);
    }
    vista_->AggiornaPagina();
    HeaderFooterActive = 0;
    ctl_->AbilitaAnnulla(true);
    AggiornaRecenti();
    AggiornaStato();

    // Progress of a document being built: how far the caret is along the expected length.
    connect(ctl_.get(), &ControlloTesto::cambiato, this, [this] {
        if (LunghezzaPrevistaDocumento <= 0)
            return;
        // While a document is built its body is not asked for (that would end the build's change
        // group): the control's caret is where the text is written.
        const int posizione = !ctl_->ModificaUnicaAperta() && vista_->document() == ctl_->Documento(ControlloTesto::Corpo)
                                  ? vista_->textCursor().selectionStart()
                                  : ctl_->SelStart();
        MostraAvanzamento(float(posizione) / float(LunghezzaPrevistaDocumento) * 100.0f);
    });
}

frmRelazioneCalcolo::~frmRelazioneCalcolo()
{
    // Unload.
    FinestraRelazioneAperta = false;
    if (ControlloTestoCorrente == ctl_.get())
        ControlloTestoCorrente = nullptr;
    // The view lets go of the control's documents before they go.
    vista_->setDocument(&DocumentoVuoto());
}

std::array<SuperficieDisegno *, 4> frmRelazioneCalcolo::Superfici()
{
    return {picture_[0].get(), picture_[1].get(), picture_[2].get(), picture_[3].get()};
}

FinestraPrincipale *frmRelazioneCalcolo::Principale() const { return FinestraPrincipaleDi(parentWidget()); }

QMdiSubWindow *frmRelazioneCalcolo::Sottofinestra() const { return qobject_cast<QMdiSubWindow *>(parentWidget()); }

// ---- Activation ----

void frmRelazioneCalcolo::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    QMdiSubWindow *s = Sottofinestra();
    if (collegata_ || !s || !s->mdiArea())
        return;
    collegata_ = true;
    connect(s->mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *attiva) {
        if (attiva && attiva == Sottofinestra())
            Attiva();
        else if (attiva_)
            Disattiva();
    });
    if (s->mdiArea()->activeSubWindow() == s)
        Attiva();
}

void frmRelazioneCalcolo::ChiudiGrafici()
{
    if (!FinestraGraficiAperta)
        return;
    if (FinestraPrincipale *m = Principale())
        for (QMdiSubWindow *s : m->mdiArea()->subWindowList())
            if (auto *f = dynamic_cast<FinestraFiglia *>(s->widget()); f && f->Tag() == QLatin1String("Grafici"))
                s->close();
}

void frmRelazioneCalcolo::PulsantiStampa(bool visibili)
{
    if (FinestraPrincipale *m = Principale())
        for (const char *k : {"Sepa1", "Print", "Preview"})
            if (QAction *a = m->Pulsante(QString::fromLatin1(k)))
                a->setVisible(visibili);
}

void frmRelazioneCalcolo::MenuNellaBarraPrincipale(bool propri)
{
    if (propri) {
        FinestraPrincipale *m = Principale();
        if (!m || barraPrincipale_)
            return;
        barraPrincipale_ = m->BarraMenuPrincipale();
        menuPrincipali_ = barraPrincipale_->actions();
        for (QAction *a : menuPrincipali_)
            barraPrincipale_->removeAction(a);
        barraPrincipale_->addActions(barraMenu_->actions());
        barraMenu_->hide();
        return;
    }
    if (barraPrincipale_) {
        for (QAction *a : barraMenu_->actions())
            barraPrincipale_->removeAction(a);
        barraPrincipale_->addActions(menuPrincipali_);
    }
    barraPrincipale_ = nullptr;
    menuPrincipali_.clear();
    barraMenu_->show();
}

void frmRelazioneCalcolo::Attiva()
{
    attiva_ = true;
    MenuNellaBarraPrincipale(true);
    ChiudiGrafici();
    // The list follows the archive windows, the developer mode and the project; the document shown
    // stays as the user left it: a document is built only when the user chooses its type.
    RiempiElenco();
    PulsantiStampa(true);
}

void frmRelazioneCalcolo::Disattiva()
{
    attiva_ = false;
    MenuNellaBarraPrincipale(false);
    PulsantiStampa(false);
}

void frmRelazioneCalcolo::RiempiElenco()
{
    CondizioniElencoDocumenti c;
    c.apeConvenzionale = DatiProgetto.datiApe.ApeConvenzionale == 1;
    c.debug = ModalitaDebug;
    c.materiali = ArchivioMaterialiAperto;
    c.strutture = ArchivioStruttureAperto;
    c.clima = ArchivioDatiClimaticiAperto;
    c.ponti = ArchivioPontiTermiciAperto;
    c.generatori = ArchivioGeneratoriAperto;
    const QString scelto = Combo1->currentText();
    const QSignalBlocker blocco(Combo1);
    Combo1->clear();
    Combo1->addItems(ElencoTipiDocumento(c));
    Combo1->setCurrentIndex(Combo1->findText(scelto));
}

void frmRelazioneCalcolo::Combo1_Click()
{
    if (Combo1->currentIndex() < 0)
        return;
    const QString tipo = Combo1->currentText();
    {
        const ClessidraAttiva clessidra;
        // While the generator writes, the view shows nothing and the control keeps no undo steps.
        if (HeaderFooterActive != 0)
            IntestazioniPiePagina();
        vista_->setDocument(&DocumentoVuoto());
        // The view's layout of the document would follow every cell written: it goes, and the
        // view lays the finished document out once.
        for (ControlloTesto::Parte parte : {ControlloTesto::Corpo, ControlloTesto::Intestazione, ControlloTesto::PiePagina})
            ctl_->Documento(parte)->setDocumentLayout(nullptr);
        ctl_->AbilitaAnnulla(false);
        GeneraDocumento(*this, tipo);
        ctl_->AbilitaAnnulla(true);
        MostraParte();
        SegnaDocumentoIntatto();
    }
}

bool frmRelazioneCalcolo::DocumentoModificato() const
{
    for (ControlloTesto::Parte parte : {ControlloTesto::Corpo, ControlloTesto::Intestazione, ControlloTesto::PiePagina})
        if (ctl_->Documento(parte)->isModified())
            return true;
    return false;
}

void frmRelazioneCalcolo::SegnaDocumentoIntatto()
{
    for (ControlloTesto::Parte parte : {ControlloTesto::Corpo, ControlloTesto::Intestazione, ControlloTesto::PiePagina})
        ctl_->Documento(parte)->setModified(false);
}

void frmRelazioneCalcolo::MostraParte()
{
    QTextDocument *doc = ctl_->Documento(ctl_->DestinazioneModifica());
    if (vista_->document() != doc)
        vista_->setDocument(doc);
    QTextOption o = doc->defaultTextOption();
    o.setFlags(caratteriControllo_ ? (QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators)
                                   : QTextOption::Flags());
    doc->setDefaultTextOption(o);
    vista_->setTextCursor(ctl_->Cursore());
    vista_->AggiornaPagina();
    righello_->update();
    AggiornaStato();
}

void frmRelazioneCalcolo::ImpostaTitolo(const QString &titolo) { setWindowTitle(titolo); }

bool frmRelazioneCalcolo::ConfermaGenerazioneLunga()
{
    EsitoDialogo.clear();
    frmMsgBoxCheck d(this);
    d.setWindowTitle(QStringLiteral("Generazione report"));
    d.Label1->setText(QStringLiteral("Attenzione! A causa dell'elevato numero di tabelle presenti nel report, "
                                     "l'elaborazione può richiedere un tempo di svariati minuti in funzione della "
                                     "potenza di calcolo del sistema di elaborazione in uso.\r\n\r\n"
                                     "Si vuole procedere con la generazione del report?"));
    Esegui(&d);
    return EsitoDialogo == QLatin1String("ok");
}

void frmRelazioneCalcolo::FocusElenco() { Combo1->setFocus(); }

int frmRelazioneCalcolo::Esegui(QWidget *dialogo)
{
    auto *d = qobject_cast<QDialog *>(dialogo);
    if (mostraDialogo) {
        mostraDialogo(dialogo);
        return d ? d->result() : 0;
    }
    return d ? d->exec() : 0;
}

void frmRelazioneCalcolo::closeEvent(QCloseEvent *e)
{
    // Closing is never refused.
    ChiudiGrafici();
    PulsantiStampa(false);
    MenuNellaBarraPrincipale(false);
    attiva_ = false;
    FinestraRelazioneAperta = false;
    QWidget::closeEvent(e);
}

// ---- Commands on the control ----

void frmRelazioneCalcolo::PrendiCursoreVista()
{
    if (vista_->document() == ctl_->Documento(ctl_->DestinazioneModifica()))
        ctl_->Cursore() = vista_->textCursor();
}

void frmRelazioneCalcolo::SulControllo(const std::function<void()> &f)
{
    PrendiCursoreVista();
    try {
        f();
    } catch (const ErroreControllo &e) {
        // An invalid value is never reported; the control says what else went wrong.
        if (e.numero != ErroreArgomento)
            messaggi().Mostra(QString::fromUtf8(e.what()), Pulsanti::Ok, Icona::Avviso, Titolo());
    } catch (const std::exception &e) {
        messaggi().Mostra(QString::fromUtf8(e.what()), Pulsanti::Ok, Icona::Critico, Titolo());
    }
    MostraParte();
}

void frmRelazioneCalcolo::AggiornaStato()
{
    const QTextCursor c = vista_->textCursor();
    // The button bar shows the font at the caret.
    const QTextCharFormat f = c.charFormat();
    if (auto *nome = pulsanti_->findChild<QFontComboBox *>(QStringLiteral("nomeCarattere"))) {
        const QSignalBlocker blocco(nome);
        const QStringList famiglie = f.fontFamilies().toStringList();
        nome->setCurrentFont(QFont(famiglie.isEmpty() ? vista_->document()->defaultFont().family() : famiglie.first()));
    }
    if (auto *dimensione = pulsanti_->findChild<QComboBox *>(QStringLiteral("dimensioneCarattere"))) {
        const QSignalBlocker blocco(dimensione);
        const double punti = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize()
                                                                         : vista_->document()->defaultFont().pointSizeF();
        dimensione->setEditText(QLocale().toString(punti, 'g', 4));
    }
    stato_->setText(QStringLiteral("Riga %1   Colonna %2   %3")
                        .arg(c.blockNumber() + 1)
                        .arg(c.positionInBlock() + 1)
                        .arg(vista_->overwriteMode() ? QStringLiteral("SSC") : QStringLiteral("INS")));
}

bool frmRelazioneCalcolo::eventFilter(QObject *o, QEvent *e)
{
    if (o == vista_ && e->type() == QEvent::KeyRelease)
        AggiornaStato();
    if (o == Combo1 && e->type() == QEvent::Wheel)
        return true;
    if (o == Combo1 && e->type() == QEvent::KeyPress) {
        const auto *tasto = static_cast<QKeyEvent *>(e);
        // A letter searches the list: on the open one, where it only moves the highlight.
        if (!tasto->text().isEmpty() && tasto->text()[0].isPrint()) {
            Combo1->showPopup();
            return true;
        }
        switch (tasto->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            Combo1->showPopup();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(o, e);
}

void frmRelazioneCalcolo::Incolla(const QMimeData *d)
{
    if (!d)
        return;
    SulControllo([&] {
        if (d->hasImage()) {
            const QImage immagine = qvariant_cast<QImage>(d->imageData());
            if (!immagine.isNull()) {
                ctl_->ObjectInsertAsChar(immagine, -1, 100, 100);
                return;
            }
        }
        for (const char *tipo : {"text/rtf", "application/rtf", "text/richtext"}) {
            bool ridotte = false, tagliate = false;
            if (d->hasFormat(QString::fromLatin1(tipo)) &&
                ctl_->IncollaRtf(d->data(QString::fromLatin1(tipo)), &ridotte, &tagliate)) {
                QStringList note;
                if (ridotte)
                    note << QStringLiteral("Testo incollato: i caratteri più grandi di %1 punti sono stati ridotti a %1 punti.")
                                .arg(ControlloTesto::DimensioneMassimaEsterna);
                if (tagliate)
                    note << AvvisoTabelleTagliate(*ctl_, true);
                if (!note.isEmpty())
                    MostraMessaggioStato(note.join(u' '));
                return;
            }
        }
        if (d->hasHtml()) {
            bool tagliate = false;
            ctl_->IncollaHtml(d->html(), &tagliate);
            if (tagliate)
                MostraMessaggioStato(AvvisoTabelleTagliate(*ctl_, true));
            return;
        }
        if (d->hasText())
            ctl_->InserisciTesto(d->text());
    });
}

// ---- Saving ----

void frmRelazioneCalcolo::SaveFile(QString &filename)
{
    const QString nome = filename;
    QString errore;
    {
        const ClessidraAttiva clessidra;
        errore = SalvaDocumento(*ctl_, nome);
    }
    if (!errore.isEmpty())
        messaggi().Mostra(errore, Pulsanti::Ok, Icona::Critico, Titolo());
    else {
        setWindowTitle(nome);
        SegnaDocumentoIntatto();
    }
    filename = nome;
}

QString frmRelazioneCalcolo::GetSaveFileName(const QString &fn)
{
    QString cartella = Impostazioni.SaveFolder;
    if (!cartella.isEmpty() && !QDir(cartella).exists())
        cartella = CartellaAccantoProgramma();
    const QString filtro = QStringLiteral("Microsoft Word (*.doc);;Rich Text Format (*.rtf);;HTML (*.htm *.html);;"
                                          "Documento di testo (*.txt)");
    const QString nome = NormalizzaNomeFile(EstraiNomeFile(fn));
    QString scelto;
    if (dialogoSalva) {
        scelto = dialogoSalva(QStringLiteral("Salva con nome"), filtro, cartella, nome);
    } else {
        QFileDialog d(this, QStringLiteral("Salva con nome"), cartella, filtro);
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        d.setDefaultSuffix(QStringLiteral("doc"));
        d.selectFile(nome);
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
            scelto = d.selectedFiles().constFirst();
    }
    Impostazioni.SaveFolder = GetPathFromFile(scelto);
    ScriviImpostazione(QStringLiteral("Settings"), QStringLiteral("SaveFolder"), Impostazioni.SaveFolder);
    return scelto;
}

void frmRelazioneCalcolo::EsportaDocumento()
{
    QString percorso = GetSaveFileName(windowTitle().trimmed());
    if (!percorso.isEmpty())
        SaveFile(percorso);
}

// ---- Printing ----

void frmRelazioneCalcolo::mnuFile_Print_Click() { StampaDocumento(); }

namespace {
// The pages stop short of the document (beyond their maximum, or at a table cell too tall to lay
// out): the status bar says so before they are printed or shown.
void AvvisaSeTroncata(const Impaginazione &pagine)
{
    if (pagine.Troncata())
        MostraMessaggioStato(QStringLiteral("Attenzione: il documento non è stato impaginato per intero (le pagine "
                                            "sono al più %1 e una cella di tabella troppo alta viene tagliata).")
                                 .arg(Impaginazione::MassimoPagine));
}

void PreparaStampante(QPrinter &s, const Impaginazione &pagine)
{
    s.setPageSize(QPageSize(QSizeF(pagine.LarghezzaPagina() / 1440.0, pagine.AltezzaPagina() / 1440.0), QPageSize::Inch,
                            QString(), QPageSize::ExactMatch));
    s.setPageOrientation(QPageLayout::Portrait);
    s.setFullPage(true);
    s.setPageMargins(QMarginsF(0, 0, 0, 0));
}
} // namespace

void StampaImpaginata(const ControlloTesto &ctl, QWidget *padre,
                      const std::function<bool(QPrinter &stampante, int pagine)> &dialogoStampa)
{
    const Impaginazione impaginazione(ctl);
    AvvisaSeTroncata(impaginazione);
    const int pagine = impaginazione.Pagine();
    QPrinter stampante(QPrinter::HighResolution);
    PreparaStampante(stampante, impaginazione);
    stampante.setCopyCount(1);
    stampante.setFromTo(1, pagine);
    bool confermato = false;
    if (dialogoStampa) {
        confermato = dialogoStampa(stampante, pagine);
    } else {
        QPrintDialog d(&stampante, padre);
        d.setOption(QAbstractPrintDialog::PrintSelection, false);
        // Printing to a file is how a PDF is made here, so the dialog keeps it.
        d.setOption(QAbstractPrintDialog::PrintToFile, true);
        d.setOption(QAbstractPrintDialog::PrintPageRange, true);
        d.setMinMax(1, pagine);
        confermato = d.exec() == QDialog::Accepted;
    }
    if (!confermato)
        return;
    int da = 1, a = pagine;
    if (stampante.printRange() == QPrinter::PageRange && stampante.fromPage() > 0) {
        da = std::clamp(stampante.fromPage(), 1, pagine);
        a = std::clamp(stampante.toPage() > 0 ? stampante.toPage() : pagine, da, pagine);
    }
    // Each copy is printed page by page here.
    const int copie = std::max(1, stampante.copyCount());
    stampante.setCopyCount(1);
    const ClessidraAttiva clessidra;
    QPainter p;
    const QString nomeStampante = stampante.outputFormat() == QPrinter::PdfFormat ? stampante.outputFileName()
                                                                                    : stampante.printerName();
    if (!p.begin(&stampante)) {
        messaggi().Mostra(QStringLiteral("Non è possibile aprire la stampante \"") + nomeStampante +
                              QStringLiteral("\": il documento non è stato stampato."),
                          Pulsanti::Ok, Icona::Critico, Titolo());
        return;
    }
    for (int copia = 1; copia <= copie; ++copia) {
        for (int pagina = da; pagina <= a; ++pagina) {
            impaginazione.DisegnaPagina(p, pagina, stampante.resolution());
            if ((copia < copie || pagina < a) && !stampante.newPage()) {
                p.end();
                messaggi().Mostra(QStringLiteral("La stampa si è interrotta alla pagina %1.").arg(pagina), Pulsanti::Ok,
                                  Icona::Critico, Titolo());
                return;
            }
        }
    }
    if (!p.end())
        messaggi().Mostra(QStringLiteral("La stampa non è stata completata: ") + nomeStampante, Pulsanti::Ok,
                          Icona::Critico, Titolo());
}

void frmRelazioneCalcolo::StampaDocumento()
{
    StampaImpaginata(*ctl_, this, dialogoStampa);
}

namespace {
AperturaAnteprima &Anteprima()
{
    static AperturaAnteprima apertura;
    return apertura;
}
} // namespace

void ImpostaAnteprimaStampa(AperturaAnteprima apertura) { Anteprima() = std::move(apertura); }

void frmRelazioneCalcolo::mnuFile_PrintPreview_Click()
{
    if (Anteprima()) {
        const std::unique_ptr<QWidget> d(Anteprima()(this, *ctl_, [this] { StampaDocumento(); }));
        if (d)
            Esegui(d.get());
        return;
    }
    const Impaginazione impaginazione(*ctl_);
    AvvisaSeTroncata(impaginazione);
    QPrinter stampante(QPrinter::HighResolution);
    PreparaStampante(stampante, impaginazione);
    QPrintPreviewDialog d(&stampante, this);
    d.setWindowTitle(QStringLiteral("Anteprima di stampa"));
    connect(&d, &QPrintPreviewDialog::paintRequested, this, [&impaginazione](QPrinter *s) {
        QPainter p(s);
        for (int pagina = 1; pagina <= impaginazione.Pagine(); ++pagina) {
            if (pagina > 1)
                s->newPage();
            impaginazione.DisegnaPagina(p, pagina, s->resolution());
        }
    });
    Esegui(&d);
}

// ---- Recent projects ----

void frmRelazioneCalcolo::AggiornaRecenti()
{
    bool alcuno = false;
    QString icona;
    for (int i = 1; i <= 6; ++i) {
        QAction *a = voci_.value(QStringLiteral("mnuFileMRU%1").arg(i));
        if (!a)
            continue;
        const QString percorso = FileRecenti.at(std::size_t(i));
        a->setVisible(!percorso.isEmpty());
        if (percorso.isEmpty())
            continue;
        alcuno = true;
        a->setText(QStringLiteral("&%1 %2").arg(i).arg(percorso));
        const QString fine = percorso.right(3).toLower();
        if (fine == QLatin1String("doc") || fine == QLatin1String("rtf"))
            icona = QStringLiteral("word");
        else if (fine == QLatin1String("osv"))
            icona = QStringLiteral("doc9");
        else if (fine == QLatin1String("htm") || fine == QLatin1String("tml"))
            icona = QStringLiteral("ie");
        else if (fine == QLatin1String("txt"))
            icona = QStringLiteral("txt");
        // An ending of no known kind keeps the icon of the entry before it.
        a->setData(icona);
        a->setIcon(IconaMenu(icona, style()));
    }
    if (QAction *s = voci_.value(QStringLiteral("mnuFileBar5")))
        s->setVisible(alcuno);
}

// ---- Into the program ----

void RegistraFinestraRelazione()
{
    sottosistemi().finestreFiglie.insert(QStringLiteral("TX"), [] { return new frmRelazioneCalcolo; });
    // The folder of the batch files of archive sheets, asked once; the documents folder offered first.
    InstallaSceltaCartellaLotto([](const QString &proposta) {
        const QString inizio =
            proposta.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : proposta;
        return QFileDialog::getExistingDirectory(GenitoreDialoghi(),
                                                 QStringLiteral("Cartella delle schede degli archivi"), inizio);
    });
}
