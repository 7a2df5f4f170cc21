// The main window's commands that reach the active child window: the routing of the Archivio and
// Strato submenus, the Archivi and Calcolo menus, the toolbar's Save, Print and Preview, the Edit
// menu with the clipboard and the one-level undo, and the archive maintenance. Also the page setup,
// the window arrangement and the help documents.

#include "shell/frm_main.h"

#include "archive_db/base_dati.h"
#include "model/input.h"
#include "model/messaggi.h"
#include "model/stato_progetto.h"
#include "platform/connessione_sql.h"
#include "platform/impostazioni.h"
#include "servizi_finestre/caselle_testo.h"
#include "servizi_finestre/finestra_figlia.h"
#include "impostazioni/impostazioni_programma.h"
#include "servizi_finestre/sottosistemi.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMarginsF>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

QString Titolo() { return QString::fromUtf8(TitoloApplicazione); }

bool AppuntiConTesto()
{
    // Text and picture are tested apart because the clipboard can offer both at once;
    // mnuEditPaste_Click relies on that.
    const QMimeData *d = QGuiApplication::clipboard()->mimeData();
    return d && d->hasText();
}

bool AppuntiConImmagine()
{
    const QMimeData *d = QGuiApplication::clipboard()->mimeData();
    return d && d->hasImage();
}

// Which operation of the active child an item of the Archivio or Strato submenu calls.
enum class Operazione { Funzioni, Funzioni2, IncollaMateriale, InserisciMaterialeArchivio };
// One row of the routing table. The word in parola reaches only Funzioni and Funzioni2; the other
// two operations take no argument, so their rows leave it empty.
struct VoceInstradata {
    const char *voce;
    Operazione operazione;
    const char *parola;
};
// CollegaComandiFiglie makes one handler from each row, so a new routed item needs only a new row.
// The same word can appear twice because the operation tells the two submenus apart: "first" goes
// to Funzioni for the Archivio item and to Funzioni2 for the Strato item.
const VoceInstradata Instradamento[] = {
    {"mnuEditFileFirst", Operazione::Funzioni, "first"},
    {"mnuEditFilePrev", Operazione::Funzioni, "prev"},
    {"mnuEditFileNext", Operazione::Funzioni, "next"},
    {"mnuEditFileLast", Operazione::Funzioni, "last"},
    {"mnuEditFileNew", Operazione::Funzioni, "new"},
    {"mnuEditFileDelete", Operazione::Funzioni, "delete"},
    {"mnuEditFileFind", Operazione::Funzioni, "find"},
    {"mnuEditFileFilter", Operazione::Funzioni, "filter"},
    {"mnuEditFileMem", Operazione::Funzioni, "save"},
    {"mnuEditFileCan", Operazione::Funzioni, "cancel"},
    {"mnuEditFileCut", Operazione::Funzioni, "cut"},
    {"mnuEditFileCopy", Operazione::Funzioni, "copy"},
    {"mnuEditFilePaste", Operazione::Funzioni, "paste"},
    {"mnuStratoFirst", Operazione::Funzioni2, "first"},
    {"mnuStratoPrev", Operazione::Funzioni2, "prev"},
    {"mnuStratoNext", Operazione::Funzioni2, "next"},
    {"mnuStratoLast", Operazione::Funzioni2, "last"},
    {"mnuStratoNew", Operazione::Funzioni2, "new"},
    {"mnuStratoDelete", Operazione::Funzioni2, "delete"},
    {"mnuStratoDeleteAll", Operazione::Funzioni2, "deleteall"},
    {"mnuStratoFind", Operazione::Funzioni2, "muro"},
    {"mnuStratoPaste", Operazione::IncollaMateriale, ""},
    {"mnuStratoUpdateDB", Operazione::InserisciMaterialeArchivio, ""},
    {"mnuStratoMem", Operazione::Funzioni2, "save"},
    {"mnuStratoCan", Operazione::Funzioni2, "cancel"},
    {"mnuStratoUp", Operazione::Funzioni2, "up"},
    {"mnuStratoDown", Operazione::Funzioni2, "down"},
    // The picture menu asks the active child, whichever window opened it.
    {"mnuPopUpImageCar", Operazione::Funzioni, "image"},
    {"mnuPopUpImageCan", Operazione::Funzioni, "imagedel"},
    {"mnuPopUpImageCopy", Operazione::Funzioni, "imagecopy"},
    {"mnuPopUpImagePaste", Operazione::Funzioni, "imagepaste"},
};

// The archive of each archive window kind.
struct ArchivioFinestra {
    // Compared with the window's Tag(), and not interchangeable with the table name: the window
    // "Edilizie" works on the table "StruttureEdilizie".
    const char *tag;
    const char *tabella;
    const char *avviso;
    const char *suffissoTitolo;
    const char *filtroVecchio;   // the old archive files, or nullptr
};
const ArchivioFinestra Archivi[] = {
    {"Materiali", "Materiali", "ATTENZIONE! Verranno cancellati tutti i record dell'archivio materiali.",
     " nell'archivio materiali", "Archivio materiali Deruvod Daruvorezuzi ver. 2/3 (*.qom)"},
    {"DatiClimatici", "DatiClimatici",
     "ATTENZIONE! Verranno cancellati tutti i record dell'archivio dati climatici.", " nell'archivio dati climatici",
     "Archivio dati climatici Deruvod Daruvorezuzi ver. 2/3 (*.qod)"},
    {"Edilizie", "StruttureEdilizie",
     "ATTENZIONE! Verranno cancellati tutti i record dell'archivio strutture edilizie.",
     " nell'archivio strutture edilizie", "Archivio strutture edilizie Deruvod Daruvorezuzi ver. 2/3 (*.qop)"},
    {"PontiTermici", "PontiTermici", "ATTENZIONE! Verranno cancellati tutti i record dell'archivio ponti termici.",
     " nell'archivio ponti termici", "Archivio ponti termici Deruvod Daruvorezuzi ver. 2/3 (*.qob)"},
    {"Generatori", "Generatori",
     "ATTENZIONE! Verranno cancellati tutti i record dell'archivio generatori di calore.",
     " nell'archivio generatori di calore", nullptr},
};

// Gives the row for the window's tag, or null when there is no window or it has no archive. The
// row belongs to a static table, so the caller may keep the pointer and must not free it.
const ArchivioFinestra *ArchivioDi(const FinestraFiglia *figlio)
{
    if (!figlio)
        return nullptr;
    const QString tag = figlio->Tag();
    for (const ArchivioFinestra &a : Archivi)
        if (tag == QLatin1String(a.tag))
            return &a;
    return nullptr;
}

// The folder of a chosen file, without its trailing separator.
QString CartellaDi(const QString &file) { return QFileInfo(file).absolutePath(); }

// Hundredths of a millimetre from twips and back (567 twips to the centimetre).
int CentesimiDaTwips(double twips) { return int(std::lround(twips / 567.0 * 10.0 * 100.0)); }
// 1134 twips become 2000 hundredths, that is 20 mm, and come back as 1134. The trip is not exact
// for all values, because the way out rounds to a whole hundredth: 1000 twips give 1764 and return
// as 1000.188.
double TwipsDaCentesimi(double centesimi) { return centesimi * 567.0 / 1000.0; }

// This array and the next run in parallel, in the order left, top, right, bottom.
// menu_imposta_Click uses one index for both and for the four margins of the dialog, so a change
// of order has to be made in all of them.
const char *const ChiaviMargini[] = {"MarginLeft", "MarginTop", "MarginRight", "MarginBottom"};
double ImpostazioniProgramma::*const MembriMargini[] = {&ImpostazioniProgramma::MarginLeft, &ImpostazioniProgramma::MarginTop,
                                                        &ImpostazioniProgramma::MarginRight,
                                                        &ImpostazioniProgramma::MarginBottom};

} // namespace

// ---- Child windows ------------------------------------------------------------------------------

QMdiSubWindow *frmMain::SottofinestraAttiva() const { return mdi_->currentSubWindow(); }

// Null when no child is open or when the widget inside the frame is not a FinestraFiglia, so
// callers test the result before using it.
FinestraFiglia *frmMain::FiglioAttivo() const
{
    QMdiSubWindow *s = SottofinestraAttiva();
    return s ? dynamic_cast<FinestraFiglia *>(s->widget()) : nullptr;
}

QMdiSubWindow *frmMain::AggiungiFiglio(QWidget *finestra)
{
    // Closing the window destroys it. A pointer to a child must therefore not be kept across
    // events; MostraFinestraFiglia searches the list afresh each time for this reason.
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    // A window that set its own size keeps it inside the frame.
    const bool dimensionata = finestra->testAttribute(Qt::WA_Resized);
    // Read before the window enters the frame, because adding and showing it can change its size.
    const QSize dimensione = finestra->size();
    // Among maximized windows a new one opens maximized too, not small behind them.
    const QMdiSubWindow *attiva = mdi_->activeSubWindow();
    // Also asked before the addition, since afterwards the new window itself could be the active
    // one.
    const bool massimizzate = attiva && attiva->isMaximized();
    QMdiSubWindow *s = mdi_->addSubWindow(finestra);
    if (massimizzate) {
        s->showMaximized();
        return s;
    }
    s->show();
    // The wanted size is that of the content, so the border and title bar are added to it. With a
    // wanted 600 x 400, a frame of 510 x 340 around a content of 500 x 300 adds 10 x 40 and gives
    // 610 x 440.
    if (dimensionata)
        s->resize(dimensione + (s->size() - finestra->size()));
    // Qt places a new window where it overlaps the others least, even outside the frame; it stays
    // inside, as far as its size allows.
    const QRect area = mdi_->viewport()->rect();
    const QRect g = s->geometry();
    // The lower bound is applied last, so a window larger than the area starts at 0 and keeps its
    // top left corner in view. In an area 1000 wide, a window 400 wide at 800 moves to 600; one
    // 1200 wide gives -200, then 0.
    const int x = std::max(0, std::min(g.x(), area.width() - g.width()));
    const int y = std::max(0, std::min(g.y(), area.height() - g.height()));
    if (x != g.x() || y != g.y())
        s->move(x, y);
    return s;
}

// Keeps one window per tag: an open one is reused, otherwise the factory registered under the tag
// creates it. The text in voce is used only when no window can be made, and then goes to
// ComandoAltrui.
void frmMain::MostraFinestraFiglia(const QString &tag, const QString &voce)
{
    QMdiSubWindow *sotto = nullptr;
    for (QMdiSubWindow *s : mdi_->subWindowList()) {
        const auto *f = dynamic_cast<const FinestraFiglia *>(s->widget());
        if (f && f->Tag() == tag)
            sotto = s;
    }
    if (!sotto) {
        const auto crea = sottosistemi().finestreFiglie.constFind(tag);
        // Three cases end in a null window: no entry for the tag, an entry that holds nothing to
        // call, and a factory that returns null. The entry is tested before the call for the
        // second of them.
        QWidget *w = crea != sottosistemi().finestreFiglie.constEnd() && *crea ? (*crea)() : nullptr;
        if (!w) {
            ComandoAltrui(voce);
            return;
        }
        sotto = AggiungiFiglio(w);
    }
    if (sotto->isMinimized()) {
        sotto->showNormal();
        return;
    }
    if (sotto->isMaximized())
        return;
    sotto->show();
    // Activating a child brings it to the front and gives it the focus.
    mdi_->setActiveSubWindow(sotto);
    // The focus goes to the content and not to its frame, because CasellaAttiva looks for the text
    // box through the content's own focusWidget.
    sotto->widget()->setFocus();
}

void frmMain::MostraFinestraElaborati()
{
    // The entry must already be in voci_, as the action found is used without a test.
    MostraFinestraFiglia(QStringLiteral("TX"), voci_.value(QStringLiteral("mnuRelazioni"))->text());
}

// Adds this file's handlers to propri under the names of the menu items. Inserting a name that is
// already there replaces its handler, so the order of registration matters for a name used twice.
// The handlers hold this and are valid only while the main window exists.
void frmMain::CollegaComandiFiglie(QHash<QString, std::function<void()>> &propri)
{
    for (const VoceInstradata &v : Instradamento) {
        const Operazione op = v.operazione;
        const QString parola = QString::fromLatin1(v.parola);
        propri.insert(QString::fromLatin1(v.voce), [this, op, parola] {
            // The active child is looked up when the command runs, not when it is connected, so
            // one handler serves whichever window is in front at that moment. With no child the
            // command does nothing.
            FinestraFiglia *f = FiglioAttivo();
            if (!f)
                return;
            switch (op) {
            case Operazione::Funzioni: f->Funzioni(parola); break;
            case Operazione::Funzioni2: f->Funzioni2(parola); break;
            case Operazione::IncollaMateriale: f->IncollaMateriale(); break;
            case Operazione::InserisciMaterialeArchivio: f->InserisciMaterialeArchivio(); break;
            }
        });
    }
    // The position in this list is the number in the menu item's name: mnuArchivDati3 opens
    // "DatiClimatici". The order differs from that of the Archivi table, so the two lists cannot
    // be swapped for one another, and the loop bound must follow the length of this one.
    const char *const tagArchivi[] = {"Materiali", "Edilizie", "PontiTermici", "DatiClimatici", "Generatori"};
    for (int i = 0; i < 5; ++i) {
        const QString nome = QStringLiteral("mnuArchivDati%1").arg(i);
        const QString tag = QString::fromLatin1(tagArchivi[i]);
        // The item's text is read at the click, so a caption changed after the connection is the
        // one passed on.
        propri.insert(nome, [this, nome, tag] { MostraFinestraFiglia(tag, voci_.value(nome)->text()); });
    }
    propri.insert(QStringLiteral("menu_fabbisogno"), [this] {
        MostraFinestraFiglia(QStringLiteral("dispersioni"), voci_.value(QStringLiteral("menu_fabbisogno"))->text());
    });
    propri.insert(QStringLiteral("mnuRelazioni"), [this] { MostraFinestraElaborati(); });
    // The names cross here: menu_dispersioni opens the window tagged "Grafici", while the window
    // tagged "dispersioni" belongs to menu_fabbisogno above.
    propri.insert(QStringLiteral("menu_dispersioni"), [this] {
        MostraFinestraFiglia(QStringLiteral("Grafici"), voci_.value(QStringLiteral("menu_dispersioni"))->text());
    });
    const std::pair<const char *, void (FinestraFiglia::*)()> clima[] = {
        {"menu_calcoloGG", &FinestraFiglia::CalcoloGradiGiorno},
        {"menu_calcoloTe", &FinestraFiglia::CalcoloTemperatureEsterne},
        {"menu_calcoloIrr", &FinestraFiglia::CalcoloIrradiazioni},
        {"menu_calcoloVv", &FinestraFiglia::CalcoloVelocitaVento}};
    for (const auto &[voce, operazione] : clima) {
        // A plain copy is needed because, before C++20, a lambda may not capture a name introduced
        // by a structured binding.
        auto op = operazione;
        propri.insert(QString::fromLatin1(voce), [this, op] {
            FinestraFiglia *f = FiglioAttivo();
            // These calculations run only when the climate archive window is the active one; with
            // another child in front the command has no effect.
            if (f && f->Tag() == QLatin1String("DatiClimatici"))
                (f->*op)();
        });
    }

    propri.insert(QStringLiteral("mnuEditUndo"), [this] { mnuEditUndo_Click(); });
    propri.insert(QStringLiteral("mnuEditRedo"), [this] { mnuEditRedo_Click(); });
    propri.insert(QStringLiteral("mnuEditCut"), [this] { mnuEditCut_Click(); });
    propri.insert(QStringLiteral("mnuEditCopy"), [this] { mnuEditCopy_Click(); });
    propri.insert(QStringLiteral("mnuEditPaste"), [this] { mnuEditPaste_Click(); });
    propri.insert(QStringLiteral("mnuEditCopiaImg"), [this] { mnuEditCopiaImg_Click(); });
    propri.insert(QStringLiteral("mnuEditSalvaImg"), [this] { mnuEditSalvaImg_Click(); });
    propri.insert(QStringLiteral("mnuEditFileDeleteAll"), [this] { mnuEditFileDeleteAll_Click(); });
    propri.insert(QStringLiteral("mnuEditFileImportXML"), [this] { mnuEditFileImportXML_Click(); });
    propri.insert(QStringLiteral("mnuEditFileXML"), [this] { mnuEditFileXML_Click(); });
    propri.insert(QStringLiteral("mnuEditFileRefresh"), [this] { mnuEditFileRefresh_Click(); });

    propri.insert(QStringLiteral("menu_imposta"), [this] { menu_imposta_Click(); });
    propri.insert(QStringLiteral("mnuWindowCascade"), [this] { mdi_->cascadeSubWindows(); });
    propri.insert(QStringLiteral("mnuWindowTileHorizontal"), [this] { AffiancaFinestre(true); });
    propri.insert(QStringLiteral("mnuWindowTileVertical"), [this] { AffiancaFinestre(false); });
    propri.insert(QStringLiteral("mnuWindowArrangeIcons"), [this] { DisponiIcone(); });
    propri.insert(QStringLiteral("mnuHelpManuale"),
                  [this] { ApriDocumentoGuida(QStringLiteral("DeruvodZoduzezerazo10Manuale.pdf")); });
    propri.insert(QStringLiteral("mnuHelpVerbale"), [this] { ApriDocumentoGuida(QStringLiteral("VerbaleSopralluogo.pdf")); });
    propri.insert(QStringLiteral("mnuHelpGaranziaCTI"), [this] { ApriDocumentoGuida(QStringLiteral("CertificatoCTI79.pdf")); });
}

// ---- Toolbar ------------------------------------------------------------------------------------

void frmMain::PulsanteSalva_Click()
{
    // The project window is brought to the front first, whichever child was active when the button
    // was pressed. If it is not open, the active child stays as it is and the save goes on all the
    // same.
    for (QMdiSubWindow *s : mdi_->subWindowList()) {
        const auto *f = dynamic_cast<const FinestraFiglia *>(s->widget());
        if (f && f->Tag() == QLatin1String("Progetto"))
            mdi_->setActiveSubWindow(s);
    }
    // The project's own flag, not the window's caption, tells whether it has a file yet.
    if (ProgettoSenzaNome)
        menu_salvan_Click();
    else
        menu_salva_Click();
}

void frmMain::PulsanteStampa_Click(bool anteprima)
{
    FinestraFiglia *f = FiglioAttivo();
    // Only the window tagged "TX" answers the toolbar's Print and Preview.
    if (f && f->Tag() == QLatin1String("TX")) {
        if (anteprima)
            f->mnuFile_PrintPreview_Click();
        else
            f->mnuFile_Print_Click();
        return;
    }
    // The main window's own print commands do nothing.
}

// ---- Edit menu ----------------------------------------------------------------------------------

namespace {

// The focused text box of the active child, if the focus is in one.
CasellaTesto CasellaAttiva(QMdiSubWindow *s)
{
    // The empty CasellaTesto tests as false, which is how the callers learn that there is no text
    // box to work on.
    if (!s || !s->widget())
        return {};
    // focusWidget gives the child of this window that last took the focus, even while a menu or
    // the toolbar is in use. Asking the application for its focus widget instead could miss the
    // text box the user was typing in.
    return CasellaTesto::Di(s->widget()->focusWidget());
}

// The project window shows a page whose picture takes a pasted bitmap.
bool PaginaImmagineProgetto(const FinestraFiglia &f)
{
    // The tab controls are nested, so a page number means something only once the outer pages are
    // known. The tests go from the outside in: vsIndexTab1 and vsIndexTab2 first, then
    // vsIndexTab7, then the inner C1Tab controls.
    auto pagina = [&f](const char *schede) { return f.PaginaSchede(QString::fromLatin1(schede)); };
    if (pagina("vsIndexTab1") == 1 && pagina("vsIndexTab2") == 0)
        return true;
    if (pagina("vsIndexTab1") != 1 || pagina("vsIndexTab2") != 2)
        return false;
    if (pagina("vsIndexTab7") == 0 && pagina("C1Tab1(0)") == 1) {
        // Two inner tab controls can stand on this page, and the visible one decides. With C1Tab2
        // shown, pages 1 and 2 take a picture; otherwise only page 1 of C1Tab3 does.
        if (f.SchedeVisibili(QStringLiteral("C1Tab2")))
            return pagina("C1Tab2") == 1 || pagina("C1Tab2") == 2;
        return pagina("C1Tab3") == 1;
    }
    return pagina("vsIndexTab7") == 1 && pagina("C1Tab1(1)") == 1;
}

} // namespace

// Sets the state of the five items in two passes: first by the kind of the active window and its
// current page, then by the focused text box. The second pass only switches items on, so a Copy
// allowed by the page stays allowed when the box has no selection.
void frmMain::mnuEdit_Click()
{
    QAction *taglia = voci_.value(QStringLiteral("mnuEditCut"));
    QAction *copia = voci_.value(QStringLiteral("mnuEditCopy"));
    QAction *incolla = voci_.value(QStringLiteral("mnuEditPaste"));
    QAction *annulla = voci_.value(QStringLiteral("mnuEditUndo"));
    QAction *ripeti = voci_.value(QStringLiteral("mnuEditRedo"));
    // Everything is switched off first, so an early return below leaves no item enabled from the
    // last time the menu was opened.
    for (QAction *a : {taglia, copia, incolla, annulla, ripeti})
        a->setEnabled(false);
    QMdiSubWindow *s = SottofinestraAttiva();
    FinestraFiglia *f = FiglioAttivo();
    if (!s || !f || s->isMinimized() || s->isMaximized())
        return;
    const QString tag = f->Tag();
    auto pagina = [f](const char *schede) { return f->PaginaSchede(QString::fromLatin1(schede)); };
    if (tag == QLatin1String("Grafici"))
        copia->setEnabled(true);
    else if (tag == QLatin1String("DatiClimatici"))
        copia->setEnabled(pagina("vsIndexTab1") == 1);
    else if (tag == QLatin1String("Edilizie"))
        copia->setEnabled(pagina("vsIndexTab1") == 1 || pagina("vsIndexTab1") == 2);
    else if (tag == QLatin1String("Progetto")) {
        copia->setEnabled(voci_.value(QStringLiteral("mnuDisegno"))->isVisible());
        // Both conditions are needed: a picture on the clipboard and a page that accepts one.
        // mnuEditPaste_Click repeats them before it sends "imagepaste".
        incolla->setEnabled(AppuntiConImmagine() && PaginaImmagineProgetto(*f));
    } else if (tag == QLatin1String("dispersioni"))
        copia->setEnabled(pagina("vsIndexTab2") == 2 && pagina("vsIndexTab4") == 3);

    const CasellaTesto casella = CasellaAttiva(s);
    if (!casella)
        return;
    if (!casella.Selezione().isEmpty()) {
        copia->setEnabled(true);
        taglia->setEnabled(true);
    }
    if (AppuntiConTesto())
        incolla->setEnabled(true);
    // A text made only of blanks counts as nothing to restore, here and for Ripeti below.
    if (!TestoAnnulla.trimmed().isEmpty())
        annulla->setEnabled(true);
    if (!TestoRipeti.trimmed().isEmpty())
        ripeti->setEnabled(true);
}

void frmMain::mnuEditFile_Click()
{
    FinestraFiglia *f = FiglioAttivo();
    if (!f)
        return;
    // The active child itself decides whether its Paste item is available; the clipboard is not
    // consulted here.
    voci_.value(QStringLiteral("mnuEditFilePaste"))->setEnabled(f->PulsanteIncollaAbilitato());
    // Only the structures window changes the Strato submenu, which is open to use on page 1 of
    // C1Tab1. For another window the submenu keeps the state it had.
    if (f->Tag() == QLatin1String("Edilizie"))
        voci_.value(QStringLiteral("mnuStrato"))->setEnabled(f->PaginaSchede(QStringLiteral("C1Tab1")) == 1);
}

void frmMain::mnuStrato_Click()
{
    // The function may be unset; an id of 0 then stands for no copied material, and Paste stays
    // disabled. Only ids above 0 enable it.
    const int id = sottosistemi().IdAppuntiMateriale ? sottosistemi().IdAppuntiMateriale() : 0;
    voci_.value(QStringLiteral("mnuStratoPaste"))->setEnabled(id > 0);
}

namespace {

// The change mark of a cut or a paste into a text box, by the kind of the window.
void SegnaModifica(FinestraFiglia *f)
{
    // Null is accepted because mnuEditCut_Click passes the result of FiglioAttivo straight on.
    if (!f)
        return;
    // The project has one change flag for the whole document, while the other windows mark the
    // record being edited.
    if (f->Tag() == QLatin1String("Progetto"))
        SegnalaProgettoModificato();
    else
        f->SegnaRecordModificato();
}

} // namespace

void frmMain::mnuEditUndo_Click()
{
    CasellaTesto casella = CasellaAttiva(SottofinestraAttiva());
    if (!casella)
        return;
    // A second Annulla in a row puts back what the first one took away, as a one-level undo does.
    if (annullato_ && casella.Testo() == TestoAnnulla) {
        casella.ImpostaTesto(TestoRipeti);
        annullato_ = false;
        return;
    }
    // The present text must be saved before it is overwritten, since it is the only copy from
    // which Ripeti can restore it.
    TestoRipeti = casella.Testo();
    casella.ImpostaTesto(TestoAnnulla);
    annullato_ = true;
}

void frmMain::mnuEditRedo_Click()
{
    CasellaTesto casella = CasellaAttiva(SottofinestraAttiva());
    if (!casella)
        return;
    casella.ImpostaTesto(TestoRipeti);
    // Clearing the flag makes the next Annulla a first one, which stores the text anew instead of
    // swapping back.
    annullato_ = false;
}

void frmMain::mnuEditCut_Click()
{
    CasellaTesto casella = CasellaAttiva(SottofinestraAttiva());
    if (casella) {
        QClipboard *appunti = QGuiApplication::clipboard();
        appunti->clear();
        // Read before the replacement below, which removes the selection from the box.
        const QString selezione = casella.Selezione();
        if (!selezione.isEmpty())
            appunti->setText(selezione);
        // Replacing the selection with an empty string is what deletes it.
        casella.SostituisciSelezione(QString());
        SegnaModifica(FiglioAttivo());
    }
    // Done even when no text box had the focus, so the toolbar button matches what the clipboard
    // holds now.
    pulsanti_.value(QStringLiteral("Paste"))->setEnabled(AppuntiConTesto());
}

void frmMain::mnuEditCopy_Click()
{
    QMdiSubWindow *s = SottofinestraAttiva();
    if (!s)
        return;
    QClipboard *appunti = QGuiApplication::clipboard();
    const CasellaTesto casella = CasellaAttiva(s);
    if (casella) {
        appunti->clear();
        const QString selezione = casella.Selezione();
        if (!selezione.isEmpty())
            appunti->setText(selezione);
    } else {
        // Without a focused text box, Copy means the window's picture, so one command and one
        // button serve both kinds of content.
        mnuEditCopiaImg_Click();
    }
    pulsanti_.value(QStringLiteral("Paste"))->setEnabled(AppuntiConTesto());
}

void frmMain::mnuEditPaste_Click()
{
    QMdiSubWindow *s = SottofinestraAttiva();
    FinestraFiglia *f = FiglioAttivo();
    if (!s || !f)
        return;
    // Text and picture are handled one after the other, not as alternatives: a clipboard that
    // offers both can fill the focused box and also send the picture to the project page.
    CasellaTesto casella = CasellaAttiva(s);
    if (casella) {
        casella.SostituisciSelezione(QGuiApplication::clipboard()->text());
        SegnaModifica(f);
    }
    // The same conditions under which mnuEdit_Click enables Paste for a picture, tested again here
    // because the clipboard or the page may have changed since the menu was opened.
    if (!s->isMinimized() && !s->isMaximized() && f->Tag() == QLatin1String("Progetto") && AppuntiConImmagine() &&
        PaginaImmagineProgetto(*f))
        f->Funzioni(QStringLiteral("imagepaste"));
}

// ---- Archive maintenance ------------------------------------------------------------------------

void frmMain::mnuEditFileDeleteAll_Click()
{
    FinestraFiglia *f = FiglioAttivo();
    const ArchivioFinestra *a = ArchivioDi(f);
    // ArchivioDi returns null for a null window, so a row found here also proves that f can be
    // used below. The read-only check comes second and is not reached for a window without an
    // archive.
    if (!a || RifiutaArchivioSolaLettura(Titolo()))
        return;
    const QString domanda = QString::fromUtf8(a->avviso) +
                            QStringLiteral("\r\n\r\nQuesta operazione non è reversibile. Si vuole procedere?");
    // Any reply other than Si, including closing the question, leaves the archive as it is.
    if (messaggi().Mostra(domanda, Pulsanti::SiNo, Icona::Critico, Titolo(), 1) != Risposta::Si)
        return;
    QString errore;
    {
        // Lives until the end of this block, so it is gone before the error message is shown.
        ClessidraAttiva clessidra;
        // One transaction: a failure leaves every row where it was. The layers of the structures go
        // with them through the cascading key.
        ConnessioneSQL &c = ConnessioneArchivio();
        // Each step runs only if the one before it succeeded, and an errore still empty at the end
        // means the rows are gone. A failed start needs no rollback, as no transaction is open
        // then.
        if (!c.Aperta()) {
            errore = QStringLiteral("l'archivio non è aperto.");
        } else if (!c.InizioTransazione()) {
            errore = c.UltimoErrore();
        } else if (!c.Esegui(QStringLiteral("DELETE FROM \"%1\"").arg(QString::fromLatin1(a->tabella)))) {
            // The error text is taken before the rollback, which is itself a database operation
            // and could replace it.
            errore = c.UltimoErrore();
            c.AnnullaTransazione();
        } else if (!c.ConfermaTransazione()) {
            errore = c.UltimoErrore();
            c.AnnullaTransazione();
        }
        // The window is reloaded after a failure too, so it shows what the table really holds. The
        // records are read before the grid is formatted.
        f->RiaggiornaRecADO();
        f->FormattaGriglia();
        f->AggiornaSchedeArchivio();
    }
    if (!errore.isEmpty())
        messaggi().Mostra(QStringLiteral("Attenzione! Non è stato possibile cancellare i record dell'archivio: "
                                         "nessun record è stato cancellato.\r\n\r\n") + errore,
                          Pulsanti::Ok, Icona::Critico, Titolo());
}

void frmMain::mnuEditFileImportXML_Click()
{
    FinestraFiglia *f = FiglioAttivo();
    if (!f || RifiutaArchivioSolaLettura(Titolo()))
        return;
    // Unlike the deletion, the import goes on without a row: the dialog then offers only XML and
    // all files, under the short title.
    const ArchivioFinestra *a = ArchivioDi(f);
    QString titolo = QStringLiteral("Importa dati da file esterno");
    QStringList filtri{QStringLiteral("File XML (*.xml)")};
    if (a) {
        if (a->filtroVecchio)
            filtri << QString::fromUtf8(a->filtroVecchio);
        // The suffix starts with a blank, so the title reads "Importa dati da file esterno
        // nell'archivio materiali".
        titolo += QString::fromUtf8(a->suffissoTitolo);
    }
    filtri << QStringLiteral("Tutti (*.*)");
    // An empty path in the result means that no file was chosen.
    const SceltaFile scelta = apri_(titolo, filtri, CartellaInizialeDialogo(Impostazioni.OpenXMLDir), QString());
    if (scelta.percorso.isEmpty())
        return;
    QString errore;
    {
        ClessidraAttiva clessidra;
        // The window does the import and returns the error text, empty on success. The reload
        // below follows in both cases.
        errore = f->ImportaTabella(scelta.percorso);
        f->RiaggiornaRecADO();
        f->FormattaGriglia();
    }
    if (!errore.isEmpty())
        messaggi().Mostra(QStringLiteral("Attenzione! Il file \"") + QFileInfo(scelta.percorso).fileName() +
                              QStringLiteral("\" non è stato importato: l'archivio non è cambiato.\r\n\r\n") + errore,
                          Pulsanti::Ok, Icona::Critico, Titolo());
    // The folder is remembered even after a failed import, so the next dialog opens where the user
    // was looking.
    if (!scelta.percorso.trimmed().isEmpty()) {
        Impostazioni.OpenXMLDir = CartellaDi(scelta.percorso);
        ScriviImpostazione(QStringLiteral("Settings"), QStringLiteral("OpenXMLDir"), Impostazioni.OpenXMLDir);
    }
}

void frmMain::mnuEditFileXML_Click()
{
    FinestraFiglia *f = FiglioAttivo();
    if (!f)
        return;
    // The order is part of the logic: scelta.filtro counts from 1, so 1 exports the whole archive,
    // 2 the selected record, and 3 is the entry that names no content.
    const QStringList filtri{QStringLiteral("File XML contenente tutto l'archivio (*.xml)"),
                             QStringLiteral("File XML contenente solo il record selezionato (*.xml)"),
                             QStringLiteral("Tutti (*.*)")};
    const SceltaFile scelta =
        salva_(QStringLiteral("Esporta dati"), filtri, CartellaInizialeDialogo(Impostazioni.SaveXMLDir), nomeEsportazione_);
    if (scelta.percorso.isEmpty())
        return;
    // Stored before the type is checked, so the next dialog proposes the same name even if nothing
    // was written this time.
    nomeEsportazione_ = QFileInfo(scelta.percorso).fileName();
    if (scelta.filtro != 1 && scelta.filtro != 2) {
        // "Tutti (*.*)" names no content: nothing is written, and the user is told what to choose.
        messaggi().Mostra(QStringLiteral("Il file \"") + nomeEsportazione_ +
                              QStringLiteral("\" non è stato scritto: scegliere come tipo di file se esportare tutto "
                                             "l'archivio o solo il record selezionato."),
                          Pulsanti::Ok, Icona::Avviso, Titolo());
        return;
    }
    QString errore;
    // Only 1 and 2 can arrive here, so the second branch stands for the selected record alone.
    if (scelta.filtro == 1)
        errore = f->EsportaTabella(scelta.percorso);
    else
        errore = f->EsportaRecordCorrente(scelta.percorso);
    if (!errore.isEmpty())
        messaggi().Mostra(QStringLiteral("Attenzione! Il file \"") + nomeEsportazione_ +
                              QStringLiteral("\" non è stato scritto.\r\n\r\n") + errore,
                          Pulsanti::Ok, Icona::Critico, Titolo());
    // Reached after a failed write as well; only a cancelled dialog or a choice without content
    // leaves the old folder.
    Impostazioni.SaveXMLDir = CartellaDi(scelta.percorso);
    ScriviImpostazione(QStringLiteral("Settings"), QStringLiteral("SaveXMLDir"), Impostazioni.SaveXMLDir);
}

void frmMain::mnuEditFileRefresh_Click()
{
    FinestraFiglia *f = FiglioAttivo();
    if (!f)
        return;
    // The same order as after a deletion or an import: first the records, then the format of the
    // grid that shows them.
    f->RiaggiornaRecADO();
    f->FormattaGriglia();
}

// ---- Page setup, windows, help ------------------------------------------------------------------

void frmMain::menu_imposta_Click()
{
    const QString sezione = QStringLiteral("Settings");
    double centesimi[4];
    // The settings keep twips, while the dialog function works in hundredths of a millimetre; the
    // conversion happens only here and after the dialog.
    for (int i = 0; i < 4; ++i)
        centesimi[i] = CentesimiDaTwips(Impostazioni.*MembriMargini[i]);
    QMarginsF margini(centesimi[0], centesimi[1], centesimi[2], centesimi[3]);
    // The standard dialog is installed on first use and only if no other function is set, so a
    // replacement given earlier is kept. Such a function must change the margins in place and
    // return false when the user cancels.
    if (!dialogoPagina_) {
        dialogoPagina_ = [this](QMarginsF &m) {
            QPrinter stampante;
            // The printer object only carries the margins into the dialog and back out; it is
            // local to the call.
            stampante.setPageMargins(m / 100.0, QPageLayout::Millimeter);
            QPageSetupDialog d(&stampante, this);
            if (d.exec() != QDialog::Accepted)
                return false;
            const QMarginsF scelti = stampante.pageLayout().margins(QPageLayout::Millimeter) * 100.0;
            // Rounding to whole hundredths removes the small remainders left by the dialog's own
            // unit conversions.
            m = QMarginsF(std::round(scelti.left()), std::round(scelti.top()), std::round(scelti.right()),
                          std::round(scelti.bottom()));
            return true;
        };
    }
    if (!dialogoPagina_(margini))
        return;
    const double scelti[4] = {margini.left(), margini.top(), margini.right(), margini.bottom()};
    // One index picks the value, the setting and its key, so the order left, right, top, bottom
    // affects only the sequence of writing. A left margin of 20 mm arrives as 2000 and is stored
    // as 1134 twips.
    for (int i : {0, 2, 1, 3}) {
        Impostazioni.*MembriMargini[i] = TwipsDaCentesimi(scelti[i]);
        ScriviImpostazione(sezione, QString::fromLatin1(ChiaviMargini[i]), TestoFormaLocale(Impostazioni.*MembriMargini[i]));
    }
}

void frmMain::AffiancaFinestre(bool orizzontale)
{
    // Horizontal tiling stacks the windows one above the other, vertical tiling puts them side by side.
    QList<QMdiSubWindow *> finestre;
    for (QMdiSubWindow *s : mdi_->subWindowList())
        if (s->isVisible() && !s->isMinimized())
            finestre << s;
    // Besides having nothing to arrange, an empty list would make the divisions below divide by
    // zero.
    if (finestre.isEmpty())
        return;
    const QRect area = mdi_->viewport()->rect();
    const int n = int(finestre.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow *s = finestre.at(i);
        // A maximized window is restored first, so that the geometry set below applies to a window
        // in its normal state.
        if (s->isMaximized())
            s->showNormal();
        if (orizzontale) {
            // Whole-number division: three windows in a height of 1000 get 333 each, and the last
            // pixel row stays free.
            const int h = area.height() / n;
            s->setGeometry(0, i * h, area.width(), h);
        } else {
            const int w = area.width() / n;
            s->setGeometry(i * w, 0, w, area.height());
        }
    }
}

void frmMain::DisponiIcone()
{
    // The minimised windows in a row along the bottom of the frame.
    const QRect area = mdi_->viewport()->rect();
    int x = 0;
    for (QMdiSubWindow *s : mdi_->subWindowList()) {
        if (!s->isMinimized())
            continue;
        const QSize d = s->size();
        if (x > 0 && x + d.width() > area.width())
            x = 0;
        // The top is worked out from the window's own height, so the bottoms line up even if the
        // heights differ.
        s->move(x, area.height() - d.height());
        x += d.width();
    }
}

void frmMain::ApriDocumentoGuida(const QString &nomeFile)
{
    // Built from the folder of the executable, because the current directory depends on how the
    // program was started.
    const QString percorso = QDir(QCoreApplication::applicationDirPath()).filePath(nomeFile);
    // isFile also refuses a folder of that name. Testing first lets the user read that the
    // document is not installed, instead of the message about a viewer below.
    if (!QFileInfo(percorso).isFile()) {
        messaggi().Mostra(QStringLiteral("Attenzione! Il documento \"") + nomeFile +
                              QStringLiteral("\" non è installato nella cartella del programma (") +
                              QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QStringLiteral(")."),
                          Pulsanti::Ok, Icona::Avviso, Titolo());
        return;
    }
    // fromLocalFile turns the path into a proper file URL, blanks and drive letter included. A
    // false result means the desktop could not hand the document to a program.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(percorso)))
        messaggi().Mostra(QStringLiteral("Attenzione! Non è stato possibile aprire il documento \"") + nomeFile +
                              QStringLiteral("\": nessun programma per visualizzare i file PDF risulta installato."),
                          Pulsanti::Ok, Icona::Avviso, Titolo());
}
