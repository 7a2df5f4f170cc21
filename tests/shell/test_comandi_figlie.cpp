// The main window's commands that reach the active child window, the Edit menu with the clipboard
// and the one-level undo, the archive maintenance, the page setup and the don't-show-again box.

#include "prova_finestra.h"

#include "archive_db/base_dati.h"
#include "model/stato_progetto.h"
#include "platform/connessione_sql.h"
#include "servizi_finestre/finestra_figlia.h"
#include "servizi_finestre/frm_msg_box.h"
#include "impostazioni/impostazioni_programma.h"
#include "servizi_finestre/sottosistemi.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMarginsF>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QToolBar>

namespace {

// A child window of any kind that records every operation called on it.
class FiglioRegistratore : public QWidget, public FinestraFiglia {
public:
    explicit FiglioRegistratore(QString tag, QStringList *registro) : tag_(std::move(tag)), registro_(registro)
    {
        casella = new QLineEdit(this);
        altro = new QPushButton(QStringLiteral("pulsante"), this);
        altro->move(0, 40);
        resize(300, 200);
    }
    QString Tag() const override { return tag_; }
    void Funzioni(const QString &c) override { *registro_ << "Funzioni " + c; }
    void Funzioni2(const QString &c) override { *registro_ << "Funzioni2 " + c; }
    void IncollaMateriale() override { *registro_ << "IncollaMateriale"; }
    void InserisciMaterialeArchivio() override { *registro_ << "InserisciMaterialeArchivio"; }
    QString ImportaTabella(const QString &file) override
    {
        *registro_ << "ImportaTabella " + file;
        return erroreImportazione;
    }
    QString EsportaTabella(const QString &file) override { *registro_ << "EsportaTabella " + file; return {}; }
    QString EsportaRecordCorrente(const QString &file) override
    {
        *registro_ << "EsportaRecordCorrente " + file;
        return {};
    }
    void RiaggiornaRecADO() override { *registro_ << "RecADO"; }
    void FormattaGriglia() override { *registro_ << "FormattaGriglia"; }
    void AggiornaSchedeArchivio() override { *registro_ << "AggiornaSchedeArchivio"; }
    bool PulsanteIncollaAbilitato() const override { return incollaAbilitato; }
    void SegnaRecordModificato() override { *registro_ << "RecordModificato"; }
    int PaginaSchede(const QString &s) const override { return pagine.value(s, -1); }
    bool SchedeVisibili(const QString &s) const override { return visibili.contains(s); }
    void mnuFile_Print_Click() override { *registro_ << "Print"; }
    void mnuFile_PrintPreview_Click() override { *registro_ << "Preview"; }
    void CalcoloGradiGiorno() override { *registro_ << "CalcoloGradiGiorno"; }
    void CalcoloIrradiazioni() override { *registro_ << "CalcoloIrradiazioni"; }
    void CalcoloTemperatureEsterne() override { *registro_ << "CalcoloTemperatureEsterne"; }
    void CalcoloVelocitaVento() override { *registro_ << "CalcoloVelocitaVento"; }

    QLineEdit *casella;
    QPushButton *altro;
    QHash<QString, int> pagine;
    QSet<QString> visibili;
    bool incollaAbilitato = false;
    QString erroreImportazione;

private:
    QString tag_;
    QStringList *registro_;
};

const char *const Tipi[] = {"Progetto", "Materiali", "Edilizie", "PontiTermici", "DatiClimatici",
                            "Generatori", "dispersioni", "Grafici", "TX"};

class ProvaComandi : public ProvaFinestra {
protected:
    void SetUp() override
    {
        ProvaFinestra::SetUp();
        ASSERT_TRUE(Avvia());
        QApplication::setActiveWindow(f.get());
    }
    void TearDown() override
    {
        sottosistemi().finestreFiglie.clear();
        sottosistemi().CopiaImmagineFinestra = nullptr;
        sottosistemi().IdAppuntiMateriale = nullptr;
        ProvaFinestra::TearDown();
    }
    FiglioRegistratore *Apri(const QString &tag)
    {
        auto *w = new FiglioRegistratore(tag, &chiamate);
        f->AggiungiFiglio(w);
        f->mdiArea()->setActiveSubWindow(w->parentWidget() ? qobject_cast<QMdiSubWindow *>(w->parentWidget()) : nullptr);
        return w;
    }
    // Gives `w` the focus afresh, as when the user moves into it.
    void Focus(QWidget *w)
    {
        if (QApplication::focusWidget() == w)
            w->clearFocus();
        QApplication::processEvents();
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    bool Abilitata(const char *voce) { return f->Voce(QString::fromLatin1(voce))->isEnabled(); }

    QStringList chiamate;
};

} // namespace

TEST_F(ProvaComandi, RoutedItemsReachTheActiveChildOfEveryKind)
{
    const std::pair<const char *, const char *> attese[] = {
        {"mnuEditFileFirst", "Funzioni first"},     {"mnuEditFilePrev", "Funzioni prev"},
        {"mnuEditFileNext", "Funzioni next"},       {"mnuEditFileLast", "Funzioni last"},
        {"mnuEditFileNew", "Funzioni new"},         {"mnuEditFileDelete", "Funzioni delete"},
        {"mnuEditFileFind", "Funzioni find"},       {"mnuEditFileFilter", "Funzioni filter"},
        {"mnuEditFileMem", "Funzioni save"},        {"mnuEditFileCan", "Funzioni cancel"},
        {"mnuEditFileCut", "Funzioni cut"},         {"mnuEditFileCopy", "Funzioni copy"},
        {"mnuEditFilePaste", "Funzioni paste"},     {"mnuStratoFirst", "Funzioni2 first"},
        {"mnuStratoPrev", "Funzioni2 prev"},        {"mnuStratoNext", "Funzioni2 next"},
        {"mnuStratoLast", "Funzioni2 last"},        {"mnuStratoNew", "Funzioni2 new"},
        {"mnuStratoDelete", "Funzioni2 delete"},    {"mnuStratoDeleteAll", "Funzioni2 deleteall"},
        {"mnuStratoFind", "Funzioni2 muro"},        {"mnuStratoPaste", "IncollaMateriale"},
        {"mnuStratoUpdateDB", "InserisciMaterialeArchivio"}, {"mnuStratoMem", "Funzioni2 save"},
        {"mnuStratoCan", "Funzioni2 cancel"},       {"mnuStratoUp", "Funzioni2 up"},
        {"mnuStratoDown", "Funzioni2 down"}};
    for (const char *tipo : Tipi) {
        Apri(QString::fromLatin1(tipo));
        for (const auto &[voce, attesa] : attese) {
            chiamate.clear();
            f->Voce(QString::fromLatin1(voce))->setEnabled(true);
            Esegui(voce);
            EXPECT_EQ(chiamate, QStringList{QString::fromUtf8(attesa)}) << tipo << " " << voce;
        }
        // The climate calculations reach only the climate archive.
        chiamate.clear();
        for (const char *voce : {"menu_calcoloGG", "menu_calcoloTe", "menu_calcoloIrr", "menu_calcoloVv"})
            Esegui(voce);
        if (QLatin1String(tipo) == QLatin1String("DatiClimatici"))
            EXPECT_EQ(chiamate, (QStringList{"CalcoloGradiGiorno", "CalcoloTemperatureEsterne", "CalcoloIrradiazioni",
                                             "CalcoloVelocitaVento"}));
        else
            EXPECT_TRUE(chiamate.isEmpty()) << tipo;
        // Print and Preview reach only the report window; elsewhere they do nothing.
        chiamate.clear();
        f->PulsanteStampa_Click(false);
        f->PulsanteStampa_Click(true);
        if (QLatin1String(tipo) == QLatin1String("TX"))
            EXPECT_EQ(chiamate, (QStringList{"Print", "Preview"}));
        else
            EXPECT_TRUE(chiamate.isEmpty()) << tipo;
        f->mdiArea()->closeAllSubWindows();
        QApplication::processEvents();
    }
    // With no child window every routed command does nothing.
    chiamate.clear();
    Esegui("mnuEditFileNext");
    f->mnuEditCopy_Click();
    f->mnuEditFileRefresh_Click();
    EXPECT_TRUE(chiamate.isEmpty());
    EXPECT_TRUE(registro->box.empty());
}

TEST_F(ProvaComandi, ArchivesOpenByTheShowOrRestoreRule)
{
    int create = 0;
    for (const char *tag : {"Materiali", "Edilizie", "PontiTermici", "DatiClimatici", "Generatori"})
        sottosistemi().finestreFiglie.insert(QString::fromLatin1(tag), [this, tag, &create] {
            ++create;
            return new FiglioRegistratore(QString::fromLatin1(tag), &chiamate);
        });
    const char *const pulsanti[] = {"Materiali", "Strutture", "Ponti", "Dati", "Generatori"};
    for (int i = 0; i < 5; ++i) {
        f->Pulsante(pulsanti[i])->trigger();
        QMdiSubWindow *s = f->mdiArea()->currentSubWindow();
        ASSERT_TRUE(s);
        EXPECT_EQ(dynamic_cast<FinestraFiglia *>(s->widget())->Tag(), QString::fromLatin1(Tipi[i + 1]));
        s->showMinimized();
        Esegui(QStringLiteral("mnuArchivDati%1").arg(i).toLatin1().constData());
        EXPECT_FALSE(s->isMinimized());
        EXPECT_FALSE(s->isMaximized());
        s->showMaximized();
        f->Pulsante(pulsanti[i])->trigger();
        EXPECT_TRUE(s->isMaximized());
        s->showNormal();
    }
    EXPECT_EQ(create, 5);
    EXPECT_EQ(f->mdiArea()->subWindowList().size(), 5);
    // An open archive chosen again comes to the front.
    f->Pulsante("Materiali")->trigger();
    EXPECT_EQ(dynamic_cast<FinestraFiglia *>(f->mdiArea()->currentSubWindow()->widget())->Tag(), "Materiali");
    EXPECT_EQ(create, 5);
    EXPECT_TRUE(registro->box.empty());
}

TEST_F(ProvaComandi, TheReportWindowIsMadeBroughtForwardOrOnlyRestored)
{
    int create = 0;
    sottosistemi().finestreFiglie.insert(QStringLiteral("TX"), [this, &create] {
        ++create;
        return new FiglioRegistratore(QStringLiteral("TX"), &chiamate);
    });
    FiglioRegistratore *altra = Apri(QStringLiteral("Materiali"));
    // Missing: made, in front.
    f->MostraFinestraElaborati();
    ASSERT_EQ(create, 1);
    QMdiSubWindow *tx = f->mdiArea()->currentSubWindow();
    ASSERT_TRUE(tx);
    EXPECT_EQ(dynamic_cast<FinestraFiglia *>(tx->widget())->Tag(), QStringLiteral("TX"));
    // Normal behind another: in front again, not made twice.
    f->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(altra->parentWidget()));
    f->MostraFinestraElaborati();
    EXPECT_EQ(f->mdiArea()->currentSubWindow(), tx);
    EXPECT_EQ(create, 1);
    // Minimised: only restored.
    tx->showMinimized();
    f->MostraFinestraElaborati();
    EXPECT_FALSE(tx->isMinimized());
    EXPECT_FALSE(tx->isMaximized());
    // Maximised: left as it is.
    tx->showMaximized();
    f->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(altra->parentWidget()));
    f->MostraFinestraElaborati();
    EXPECT_TRUE(tx->isMaximized());
    EXPECT_EQ(create, 1);
    EXPECT_TRUE(registro->box.empty());
}

TEST_F(ProvaComandi, ToolbarSaveDecidesByTheProjectsFlagNotItsCaption)
{
    Esegui("menu_nuovo");
    // A project whose title looks saved but has no file yet asks for a name.
    TitoloProgetto = QStringLiteral("Villa");
    ASSERT_TRUE(ProgettoSenzaNome);
    f->Pulsante("Save")->trigger();
    EXPECT_EQ(titoliDialoghi, QStringList{"Salva progetto"});
}

namespace {
struct CasoModifica {
    const char *tag;
    std::vector<std::pair<const char *, int>> pagine;
    bool copia;
};
} // namespace

TEST_F(ProvaComandi, EditMenuEnablesByKindAndPage)
{
    const CasoModifica casi[] = {
        {"Grafici", {}, true},
        {"DatiClimatici", {{"vsIndexTab1", 1}}, true},
        {"DatiClimatici", {{"vsIndexTab1", 0}}, false},
        {"Edilizie", {{"vsIndexTab1", 1}}, true},
        {"Edilizie", {{"vsIndexTab1", 2}}, true},
        {"Edilizie", {{"vsIndexTab1", 0}}, false},
        {"dispersioni", {{"vsIndexTab2", 2}, {"vsIndexTab4", 3}}, true},
        {"dispersioni", {{"vsIndexTab2", 2}, {"vsIndexTab4", 1}}, false},
        {"dispersioni", {{"vsIndexTab2", 1}, {"vsIndexTab4", 3}}, false},
        {"Materiali", {}, false},
        {"TX", {}, false},
        {"Progetto", {}, false},
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("testo"));
    for (const CasoModifica &c : casi) {
        FiglioRegistratore *w = Apri(QString::fromLatin1(c.tag));
        for (const auto &[schede, pagina] : c.pagine)
            w->pagine.insert(QString::fromLatin1(schede), pagina);
        Focus(w->altro);
        f->mnuEdit_Click();
        EXPECT_EQ(Abilitata("mnuEditCopy"), c.copia) << c.tag;
        for (const char *v : {"mnuEditCut", "mnuEditPaste", "mnuEditUndo", "mnuEditRedo"})
            EXPECT_FALSE(Abilitata(v)) << c.tag << " " << v;
        // Maximized, nothing is enabled.
        w->parentWidget()->showMaximized();
        f->mnuEdit_Click();
        EXPECT_FALSE(Abilitata("mnuEditCopy")) << c.tag;
        f->mdiArea()->closeAllSubWindows();
        QApplication::processEvents();
    }
    // The plan on screen lets the project window copy it.
    Apri(QStringLiteral("Progetto"));
    f->AttivaToolbarDisegno();
    f->mnuEdit_Click();
    EXPECT_TRUE(Abilitata("mnuEditCopy"));
}

TEST_F(ProvaComandi, TextBoxSelectionClipboardAndUndoTextsEnableTheEditItems)
{
    FiglioRegistratore *w = Apri(QStringLiteral("Materiali"));
    w->casella->setText(QStringLiteral("12,5"));
    Focus(w->casella);
    ASSERT_EQ(TestoAnnulla, "12,5");
    // Focus selects the whole text: Cut and Copy on, on the toolbar too.
    EXPECT_TRUE(f->Pulsante("Cut")->isEnabled());
    f->mnuEdit_Click();
    EXPECT_TRUE(Abilitata("mnuEditCut"));
    EXPECT_TRUE(Abilitata("mnuEditCopy"));
    EXPECT_TRUE(Abilitata("mnuEditUndo"));
    EXPECT_FALSE(Abilitata("mnuEditRedo"));

    // What the user sees: the Edit menu over a field with its text selected.
    f->resize(1000, 600);
    QMenu *modifica = f->menuBar()->findChild<QMenu *>("mnuEdit");
    ASSERT_NE(modifica, nullptr);
    modifica->adjustSize();
    EXPECT_TRUE(f->grab().save(QCoreApplication::applicationDirPath() + "/frm_main_figlio.png"));
    EXPECT_TRUE(modifica->grab().save(QCoreApplication::applicationDirPath() + "/frm_main_modifica.png"));

    w->casella->deselect();
    QGuiApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_RGB32));
    f->mnuEdit_Click();
    EXPECT_FALSE(Abilitata("mnuEditCut"));
    EXPECT_FALSE(Abilitata("mnuEditCopy"));
    EXPECT_FALSE(Abilitata("mnuEditPaste"));   // a picture is not text
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    f->mnuEdit_Click();
    EXPECT_TRUE(Abilitata("mnuEditPaste"));

    // A blank focus-time text offers no undo.
    w->casella->setText(QStringLiteral("  "));
    Focus(w->altro);
    EXPECT_TRUE(TestoAnnulla.isEmpty());
    EXPECT_FALSE(f->Pulsante("Paste")->isEnabled());
    Focus(w->casella);
    w->casella->setText(QStringLiteral("3"));
    f->mnuEdit_Click();
    EXPECT_FALSE(Abilitata("mnuEditUndo"));
}

TEST_F(ProvaComandi, UndoAndRedoOfATypedField)
{
    FiglioRegistratore *w = Apri(QStringLiteral("Progetto"));
    w->casella->setText(QStringLiteral("Via Roma"));
    Focus(w->casella);
    w->casella->setText(QStringLiteral("Via Milano"));

    f->mnuEditUndo_Click();
    EXPECT_EQ(w->casella->text(), "Via Roma");
    EXPECT_EQ(TestoRipeti, "Via Milano");
    f->mnuEditRedo_Click();
    EXPECT_EQ(w->casella->text(), "Via Milano");

    // Annulla twice in a row toggles back to the typed text instead of losing it.
    f->mnuEditUndo_Click();
    f->mnuEditUndo_Click();
    EXPECT_EQ(w->casella->text(), "Via Milano");
    f->mnuEditUndo_Click();
    EXPECT_EQ(w->casella->text(), "Via Roma");

    // Leaving the field forgets both texts; outside a text box the commands do nothing.
    Focus(w->altro);
    EXPECT_TRUE(TestoAnnulla.isEmpty());
    EXPECT_TRUE(TestoRipeti.isEmpty());
    f->mnuEditUndo_Click();
    EXPECT_EQ(w->casella->text(), "Via Roma");
}

TEST_F(ProvaComandi, CutCopyAndPasteOfTextMarkTheChange)
{
    Esegui("menu_nuovo");
    ProgettoModificato = false;
    FiglioRegistratore *progetto = Apri(QStringLiteral("Progetto"));
    progetto->casella->setText(QStringLiteral("Casa Bianchi"));
    Focus(progetto->casella);
    progetto->casella->setSelection(5, 7);
    f->mnuEditCut_Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Bianchi");
    EXPECT_EQ(progetto->casella->text(), "Casa ");
    EXPECT_TRUE(ProgettoModificato);
    EXPECT_TRUE(f->Pulsante("Paste")->isEnabled());
    EXPECT_TRUE(chiamate.isEmpty());

    FiglioRegistratore *materiali = Apri(QStringLiteral("Materiali"));
    materiali->casella->setText(QStringLiteral("Laterizio"));
    Focus(materiali->casella);
    f->mnuEditPaste_Click();
    EXPECT_EQ(materiali->casella->text(), "Bianchi");
    EXPECT_EQ(chiamate, QStringList{"RecordModificato"});
    // Copy changes nothing but the clipboard.
    materiali->casella->setSelection(0, 4);
    f->mnuEditCopy_Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Bian");
    EXPECT_EQ(chiamate, QStringList{"RecordModificato"});
}

TEST_F(ProvaComandi, PicturesTravelThroughTheClipboard)
{
    // Copy outside a text box copies the window's picture; the clipboard then holds no text.
    FiglioRegistratore *grafici = Apri(QStringLiteral("Grafici"));
    Focus(grafici->altro);
    QImage figura(8, 6, QImage::Format_RGB32);
    figura.fill(Qt::red);
    sottosistemi().CopiaImmagineFinestra = [&] { QGuiApplication::clipboard()->setImage(figura); };
    f->Pulsante("Paste")->setEnabled(true);
    f->mnuEditCopy_Click();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), figura.size());
    EXPECT_FALSE(f->Pulsante("Paste")->isEnabled());

    // The project window takes the bitmap on a picture page only.
    FiglioRegistratore *progetto = Apri(QStringLiteral("Progetto"));
    Focus(progetto->altro);
    struct Pagina {
        std::vector<std::pair<const char *, int>> pagine;
        bool c1tab2Visibile;
        bool immagine;
    };
    const Pagina pagine[] = {
        {{{"vsIndexTab1", 1}, {"vsIndexTab2", 0}}, false, true},
        {{{"vsIndexTab1", 1}, {"vsIndexTab2", 2}, {"vsIndexTab7", 0}, {"C1Tab1(0)", 1}, {"C1Tab2", 1}}, true, true},
        {{{"vsIndexTab1", 1}, {"vsIndexTab2", 2}, {"vsIndexTab7", 0}, {"C1Tab1(0)", 1}, {"C1Tab2", 0}}, true, false},
        {{{"vsIndexTab1", 1}, {"vsIndexTab2", 2}, {"vsIndexTab7", 0}, {"C1Tab1(0)", 1}, {"C1Tab3", 1}}, false, true},
        {{{"vsIndexTab1", 1}, {"vsIndexTab2", 2}, {"vsIndexTab7", 1}, {"C1Tab1(1)", 1}}, false, true},
        {{{"vsIndexTab1", 1}, {"vsIndexTab2", 2}, {"vsIndexTab7", 1}, {"C1Tab1(1)", 0}}, false, false},
        {{{"vsIndexTab1", 1}, {"vsIndexTab2", 3}}, false, false},
    };
    for (const Pagina &p : pagine) {
        progetto->pagine.clear();
        progetto->visibili.clear();
        for (const auto &[schede, pagina] : p.pagine)
            progetto->pagine.insert(QString::fromLatin1(schede), pagina);
        if (p.c1tab2Visibile)
            progetto->visibili.insert(QStringLiteral("C1Tab2"));
        chiamate.clear();
        f->mnuEdit_Click();
        EXPECT_EQ(Abilitata("mnuEditPaste"), p.immagine);
        f->mnuEditPaste_Click();
        EXPECT_EQ(chiamate, p.immagine ? QStringList{"Funzioni imagepaste"} : QStringList{});
    }
    // Text on the clipboard is no picture to paste.
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    progetto->pagine = {{"vsIndexTab1", 1}, {"vsIndexTab2", 0}};
    chiamate.clear();
    f->mnuEditPaste_Click();
    EXPECT_TRUE(chiamate.isEmpty());
}

TEST_F(ProvaComandi, ArchivioSubmenuFollowsTheArchiveWindow)
{
    FiglioRegistratore *w = Apri(QStringLiteral("Edilizie"));
    // The structure archive shows its submenus while it is active (a hidden item stays disabled).
    for (const char *v : {"mnuEditSepFile", "mnuEditFile", "mnuEditFileSepStrato", "mnuStrato"})
        f->Voce(v)->setVisible(true);
    w->pagine.insert(QStringLiteral("C1Tab1"), 0);
    f->mnuEditFile_Click();
    EXPECT_FALSE(Abilitata("mnuEditFilePaste"));
    EXPECT_FALSE(Abilitata("mnuStrato"));
    w->pagine.insert(QStringLiteral("C1Tab1"), 1);
    w->incollaAbilitato = true;
    f->mnuEditFile_Click();
    EXPECT_TRUE(Abilitata("mnuEditFilePaste"));
    EXPECT_TRUE(Abilitata("mnuStrato"));

    f->mnuStrato_Click();
    EXPECT_FALSE(Abilitata("mnuStratoPaste"));
    int id = 12;
    sottosistemi().IdAppuntiMateriale = [&] { return id; };
    f->mnuStrato_Click();
    EXPECT_TRUE(Abilitata("mnuStratoPaste"));
    id = 0;
    f->mnuStrato_Click();
    EXPECT_FALSE(Abilitata("mnuStratoPaste"));
}

namespace {
int Righe(const char *tabella)
{
    return ConnessioneArchivio().Valore(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QLatin1String(tabella))).toInt();
}
} // namespace

TEST_F(ProvaComandi, DeleteAllAsksDeletesInOneTransactionAndRefreshes)
{
    ConnessioneSQL &c = ConnessioneArchivio();
    ASSERT_TRUE(c.Aperta());
    ASSERT_TRUE(c.Esegui("INSERT INTO \"StruttureEdilizie\" (\"ID_struttura_edilizia\") VALUES (9001)"));
    ASSERT_TRUE(c.Esegui("INSERT INTO \"StruttureEdilizie\" (\"ID_struttura_edilizia\") VALUES (9002)"));
    ASSERT_TRUE(c.Esegui("INSERT INTO \"Strati\" (\"ID_struttura_edilizia\") VALUES (9001)"));
    Apri(QStringLiteral("Edilizie"));

    // The default answer is No: nothing goes.
    const int prima = Righe("StruttureEdilizie");
    Esegui("mnuEditFileDeleteAll");
    ASSERT_EQ(registro->box.size(), 1u);
    EXPECT_EQ(registro->box[0].testo, "ATTENZIONE! Verranno cancellati tutti i record dell'archivio strutture edilizie."
                                      "\r\n\r\nQuesta operazione non è reversibile. Si vuole procedere?");
    EXPECT_EQ(registro->box[0].icona, Icona::Critico);
    EXPECT_EQ(registro->box[0].risposta, Risposta::No);
    EXPECT_EQ(Righe("StruttureEdilizie"), prima);
    EXPECT_TRUE(chiamate.isEmpty());

    // A failure part of the way leaves every row and says so.
    ASSERT_TRUE(c.Esegui("CREATE TRIGGER blocco BEFORE DELETE ON \"StruttureEdilizie\" "
                         "WHEN old.\"ID_struttura_edilizia\" = 9002 BEGIN SELECT RAISE(ABORT, 'sola lettura'); END"));
    registro->risposte = {Risposta::Si};
    Esegui("mnuEditFileDeleteAll");
    EXPECT_EQ(Righe("StruttureEdilizie"), prima);
    EXPECT_EQ(Righe("Strati"), 1);
    ASSERT_EQ(registro->box.size(), 3u);
    EXPECT_TRUE(registro->box[2].testo.startsWith("Attenzione! Non è stato possibile cancellare"));
    EXPECT_EQ(registro->clessidra, 0);
    EXPECT_FALSE(c.InTransazione());
    ASSERT_TRUE(c.Esegui("DROP TRIGGER blocco"));

    chiamate.clear();
    registro->risposte = {Risposta::Si};
    Esegui("mnuEditFileDeleteAll");
    EXPECT_EQ(Righe("StruttureEdilizie"), 0);
    EXPECT_EQ(Righe("Strati"), 0);
    EXPECT_EQ(chiamate, (QStringList{"RecADO", "FormattaGriglia", "AggiornaSchedeArchivio"}));
    EXPECT_EQ(registro->box.size(), 4u);
    EXPECT_EQ(registro->clessidra, 0);

    // Windows that are no archive have nothing to delete.
    Apri(QStringLiteral("Progetto"));
    Esegui("mnuEditFileDeleteAll");
    EXPECT_EQ(registro->box.size(), 4u);
}

TEST_F(ProvaComandi, ImportAndExportDialogsAndTheirFolders)
{
    QStringList titoli;
    QList<QStringList> filtri;
    std::deque<frmMain::SceltaFile> scelte;
    auto dialogo = [&](const QString &t, const QStringList &fl, const QString &, const QString &) {
        titoli << t;
        filtri << fl;
        frmMain::SceltaFile s;
        if (!scelte.empty()) {
            s = scelte.front();
            scelte.pop_front();
        }
        return s;
    };
    f->ImpostaDialoghi(dialogo, dialogo);
    FiglioRegistratore *w = Apri(QStringLiteral("Generatori"));

    // Cancel: nothing imported, no folder stored.
    Esegui("mnuEditFileImportXML");
    EXPECT_EQ(titoli.last(), "Importa dati da file esterno nell'archivio generatori di calore");
    EXPECT_EQ(filtri.last(), (QStringList{"File XML (*.xml)", "Tutti (*.*)"}));
    EXPECT_TRUE(chiamate.isEmpty());
    EXPECT_TRUE(LeggiImpostazione("Settings", "OpenXMLDir").isEmpty());

    // A refused file is reported; the folder is stored without its trailing separator.
    const QString file = Percorso("dati/gen.xml");
    w->erroreImportazione = QStringLiteral("riga 3: valore non valido");
    scelte.push_back({file, 1});
    Esegui("mnuEditFileImportXML");
    EXPECT_EQ(chiamate, (QStringList{"ImportaTabella " + file, "RecADO", "FormattaGriglia"}));
    ASSERT_EQ(registro->box.size(), 1u);
    EXPECT_TRUE(registro->box[0].testo.contains("non è stato importato"));
    EXPECT_TRUE(registro->box[0].testo.contains("riga 3: valore non valido"));
    EXPECT_EQ(LeggiImpostazione("Settings", "OpenXMLDir"), Percorso("dati"));
    EXPECT_EQ(Impostazioni.OpenXMLDir, Percorso("dati"));

    Apri(QStringLiteral("Materiali"));
    Esegui("mnuEditFileImportXML");
    EXPECT_EQ(filtri.last(), (QStringList{"File XML (*.xml)", "Archivio materiali Deruvod Daruvorezuzi ver. 2/3 (*.qom)",
                                          "Tutti (*.*)"}));

    // Export by the chosen filter; "Tutti (*.*)" names no content: it writes nothing, says so and stores
    // no folder.
    const QString altrove = Percorso("altrove/mat.xml");
    const std::size_t messaggi = registro->box.size();
    chiamate.clear();
    scelte.push_back({altrove, 3});
    Esegui("mnuEditFileXML");
    EXPECT_TRUE(chiamate.isEmpty());
    ASSERT_EQ(registro->box.size(), messaggi + 1);
    EXPECT_TRUE(registro->box.back().testo.contains("non è stato scritto"));
    EXPECT_NE(LeggiImpostazione("Settings", "SaveXMLDir"), Percorso("altrove"));
    const QString uscita = Percorso("esporta/mat.xml");
    for (int filtro : {1, 2}) {
        chiamate.clear();
        scelte.push_back({uscita, filtro});
        Esegui("mnuEditFileXML");
        const QStringList attese[] = {{"EsportaTabella " + uscita}, {"EsportaRecordCorrente " + uscita}};
        EXPECT_EQ(chiamate, attese[filtro - 1]);
    }
    EXPECT_EQ(registro->box.size(), messaggi + 1);
    EXPECT_EQ(titoli.last(), "Esporta dati");
    EXPECT_EQ(LeggiImpostazione("Settings", "SaveXMLDir"), Percorso("esporta"));

    chiamate.clear();
    Esegui("mnuEditFileRefresh");
    EXPECT_EQ(chiamate, (QStringList{"RecADO", "FormattaGriglia"}));
}

TEST_F(ProvaComandi, PageMarginsRoundTripInTwips)
{
    QMarginsF visti;
    bool conferma = true;
    QMarginsF nuovi;
    bool cambia = false;
    f->ImpostaDialogoPagina([&](QMarginsF &m) {
        visti = m;
        if (cambia)
            m = nuovi;
        return conferma;
    });
    Esegui("menu_imposta");
    EXPECT_EQ(visti, QMarginsF(1000, 1000, 1000, 1000));
    for (const char *k : {"MarginLeft", "MarginRight", "MarginTop", "MarginBottom"})
        EXPECT_EQ(LeggiImpostazione("Settings", k), "567") << k;

    cambia = true;
    nuovi = QMarginsF(2500, 1000, 1500, 2000);
    Esegui("menu_imposta");
    EXPECT_EQ(LeggiFormaLocale(LeggiImpostazione("Settings", "MarginLeft"), 0), 1417.5);
    EXPECT_EQ(LeggiFormaLocale(LeggiImpostazione("Settings", "MarginRight"), 0), 850.5);
    EXPECT_EQ(LeggiFormaLocale(LeggiImpostazione("Settings", "MarginBottom"), 0), 1134);
    // The settings record holds them too: the documents and the next page setup read it.
    EXPECT_DOUBLE_EQ(Impostazioni.MarginLeft, 1417.5);
    EXPECT_DOUBLE_EQ(Impostazioni.MarginBottom, 1134);
    cambia = false;
    Esegui("menu_imposta");
    EXPECT_EQ(visti, QMarginsF(2500, 1000, 1500, 2000));

    // A cancel stores nothing.
    conferma = false;
    cambia = true;
    nuovi = QMarginsF(1, 1, 1, 1);
    Esegui("menu_imposta");
    EXPECT_EQ(LeggiFormaLocale(LeggiImpostazione("Settings", "MarginLeft"), 0), 1417.5);
}

TEST_F(ProvaComandi, ViewTogglesAndMissingHelpDocument)
{
    const bool prima = f->tbToolBar()->isVisible();
    Esegui("mnuViewToolbar");
    EXPECT_NE(f->tbToolBar()->isVisible(), prima);
    Esegui("mnuViewToolbar");
    EXPECT_EQ(f->tbToolBar()->isVisible(), prima);
    EXPECT_EQ(f->Voce("mnuViewToolbar")->isChecked(), prima);

    f->Pulsante("manual")->trigger();
    ASSERT_EQ(registro->box.size(), 1u);
    EXPECT_TRUE(registro->box[0].testo.startsWith(
        "Attenzione! Il documento \"DeruvodZoduzezerazo10Manuale.pdf\" non è installato"));
}

TEST_F(ProvaComandi, ChildWindowsTileAndCascade)
{
    FiglioRegistratore *a = Apri(QStringLiteral("Materiali"));
    FiglioRegistratore *b = Apri(QStringLiteral("Generatori"));
    f->resize(900, 700);
    QApplication::processEvents();
    Esegui("mnuWindowTileHorizontal");
    const QRect ga = a->parentWidget()->geometry(), gb = b->parentWidget()->geometry();
    EXPECT_EQ(ga.width(), gb.width());
    EXPECT_NE(ga.top(), gb.top());
    Esegui("mnuWindowTileVertical");
    EXPECT_NE(a->parentWidget()->geometry().left(), b->parentWidget()->geometry().left());
    EXPECT_EQ(a->parentWidget()->geometry().top(), b->parentWidget()->geometry().top());
}

// A window opened while the others are maximized opens maximized, filling the frame like them.
TEST_F(ProvaComandi, AWindowOpenedAmongMaximizedOnesIsMaximized)
{
    f->resize(900, 700);
    FiglioRegistratore *a = Apri(QStringLiteral("Materiali"));
    qobject_cast<QMdiSubWindow *>(a->parentWidget())->showMaximized();
    QApplication::processEvents();
    auto *b = new FiglioRegistratore(QStringLiteral("Generatori"), &chiamate);
    b->resize(300, 200);
    QMdiSubWindow *s = f->AggiungiFiglio(b);
    QApplication::processEvents();
    EXPECT_TRUE(s->isMaximized());
    EXPECT_EQ(s->size(), f->mdiArea()->viewport()->size());
}

// The Window menu lists the open windows, the active one ticked; an item brings its window forward,
// a minimized one back to its size.
TEST_F(ProvaComandi, TheWindowMenuListsTheOpenWindows)
{
    FiglioRegistratore *a = Apri(QStringLiteral("Materiali"));
    a->setWindowTitle(QStringLiteral("Archivio materiali"));
    FiglioRegistratore *b = Apri(QStringLiteral("Generatori"));
    b->setWindowTitle(QStringLiteral("Archivio generatori"));
    QApplication::processEvents();
    auto *menu = f->findChild<QMenu *>(QStringLiteral("mnuWindow"));
    ASSERT_NE(menu, nullptr);
    const auto voci = [&] {
        emit menu->aboutToShow();
        QStringList v;
        for (QAction *x : menu->actions())
            if (x->objectName().startsWith("mnuWindowList") && !x->isSeparator())
                v << x->text() + (x->isChecked() ? "*" : "");
        return v;
    };
    EXPECT_EQ(voci(), (QStringList{"&1 Archivio materiali", "&2 Archivio generatori*"}));
    auto *sa = qobject_cast<QMdiSubWindow *>(a->parentWidget());
    sa->showMinimized();
    EXPECT_EQ(voci().size(), 2) << "no item twice";
    for (QAction *x : menu->actions())
        if (x->objectName() == "mnuWindowList1")
            x->trigger();
    EXPECT_EQ(f->mdiArea()->activeSubWindow(), sa);
    EXPECT_FALSE(sa->isMinimized());
    EXPECT_EQ(voci(), (QStringList{"&1 Archivio materiali*", "&2 Archivio generatori"}));
}

TEST(FinestraMessaggio, ButtonsAnswerAndStoreTheStartUpCheck)
{
    QTemporaryDir cartella;
    ImpostaCartellaAccantoProgramma(cartella.path());
    ImpostaCartellaDatiUtente(cartella.path());
    SvuotaImpostazioni();
    struct Caso {
        int pulsante;
        bool spuntato;
        bool nascosto;
        const char *esito;
        const char *opzione;
    };
    // A hidden box was never offered: the third answer leaves the "0" the second stored.
    const Caso casi[] = {{0, false, false, "ok", "1"}, {1, true, false, "", "0"}, {1, false, true, "", "0"},
                         {0, false, true, "ok", "0"}};
    for (const Caso &c : casi) {
        EsitoDialogo = QStringLiteral("x");
        frmMsgBox m;
        m.Check1->setChecked(c.spuntato);
        m.Check1->setVisible(!c.nascosto);
        m.Command1[std::size_t(c.pulsante)]->click();
        EXPECT_EQ(EsitoDialogo, QString::fromLatin1(c.esito));
        EXPECT_EQ(LeggiImpostazione("Settings", "OptAggDisp"), QString::fromLatin1(c.opzione));
    }
    // Escape is No; Enter presses Si.
    EsitoDialogo = QStringLiteral("x");
    frmMsgBox m;
    m.setWindowTitle(QStringLiteral("Aggiornamento disponibile"));
    m.Label1->setText(QStringLiteral("È disponibile una nuova versione del programma. Installarla ora?"));
    m.LabelMessaggio->setText(QStringLiteral("Il programma verrà chiuso durante l'installazione."));
    EXPECT_TRUE(m.grab().save(QCoreApplication::applicationDirPath() + "/frm_msg_box.png"));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&m, &esc);
    EXPECT_EQ(EsitoDialogo, "");
    EXPECT_TRUE(m.Command1[0]->isDefault());
    ImpostaCartellaAccantoProgramma(QString());
    ImpostaCartellaDatiUtente(QString());
}
