// The main window driven through its own menu items and buttons: start-up, the project commands, the
// save question, loading, the recent-projects list and the enabled sets of menus and toolbar.
#include "prova_finestra.h"

#include "drawing/dxf_support.h"
#include "drawing/planix_drawing.h"
#include "drawing/ui/disegni_progetto.h"
#include "drawing/ui/planix.h"

#include "archive_db/base_dati.h"
#include "archive_db/origine_dati.h"
#include "archives/controllore_archivio.h"
#include "archives/ui/finestra_archivio.h"
#include "model/finestra_progetto.h"
#include "model/input.h"
#include "model/piano_progetto.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "impostazioni/impostazioni_programma.h"
#include "servizi_finestre/comandi.h"
#include "project_file/scrittura.h"
#include "servizi_finestre/sottosistemi.h"
#include "model/versione.h"
#include "shell/invito_avvio.h"
#include "shell/messaggi_qt.h"

#include "common/quando_aperto.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextBrowser>
#include <QDialog>
#include <QStatusTipEvent>
#include <QTimer>
#include <QTranslator>
#include <QToolBar>

#include <csignal>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

// Tail of the save question, starting with the quote that closes the project's title: "Il progetto
// \"" + title + Domanda gives the whole text. It is compared for equality, so the line breaks
// count as well as the words.
const QString Domanda = QStringLiteral("\" è cambiato.\r\n\r\nSalvare i cambiamenti?");

// The open project without what changes by itself between a save and a load.
std::unique_ptr<Progetto> Istantanea()
{
    // The copy lives in an instance of its own that the caller owns, so it can be held across New,
    // Open or further edits and compared with a later copy.
    auto p = NuovaIstanzaProgetto();
    *p = ProgettoAperto();
    // Both sides of a comparison come from here, so a field cleared here drops out of it. Any
    // other field that a save or a load changes by itself has to be cleared too, or equal projects
    // compare as different.
    p->DataCreazioneProgetto = {};
    p->TempoImpiegato = 0;
    p->Programma.clear();
    return p;
}

// A blank project stops the calculation on its inputs, so every save of one tells that the file goes
// without results; these tests are about the commands around the save.
template <class Box> void TogliAvvisoRisultati(Box &box)
{
    // The notice is found by a part of its text and only matching boxes go; the others keep their
    // order, so box[0] is then the first message that matters. It has to run before a count or an
    // index is checked.
    box.erase(std::remove_if(box.begin(), box.end(),
                             [](const auto &b) { return b.testo.contains(QStringLiteral("senza i risultati del calcolo")); }),
              box.end());
}

// Writes straight into the global project data, then reports the change; the report is what the
// tests rely on for the changed flag and for Save As to come on. The accented name also takes text
// beyond ASCII through the save and load that are compared in full.
void Modifica(const QString &nome)
{
    DatiProgetto.progetto = nome;
    DatiProgetto.committente = QStringLiteral("Comune di Àlà");
    SegnalaProgettoModificato();
}

} // namespace

TEST_F(ProvaFinestra, FirstStartCreatesTheArchiveAndShowsTheIdleWindow)
{
    ASSERT_TRUE(Avvia());
    EXPECT_EQ(f->windowTitle(), "Rododiz Ovuvidedivez 10");
    EXPECT_TRUE(QFileInfo::exists(PercorsoArchivioPredefinito()));
    // The start-up takes the test's folder as the program's folder;
    // OpenStartsInTheLastFolderUsedOrTheUsersDocuments relies on this when it checks that the
    // dialog does not start there.
    EXPECT_EQ(LeggiImpostazione("Settings", "ExePath"), cartella.path());
    for (int p = 1; p <= 3; ++p)
        EXPECT_TRUE(f->pannelloStato(p)->text().isEmpty()) << p;
    EXPECT_EQ(TitoloProgetto, "(senza nome)");
    EXPECT_TRUE(ProgettoSenzaNome);
    EXPECT_FALSE(SoftwareCertificatoCTI);

    // Without a project the window treats its commands in two ways: these stay in sight but
    // greyed, while a second group further down is hidden altogether. The name streamed after each
    // check tells which entry of the loop failed.
    for (const char *n : {"menu_salva", "menu_salvan", "menu_fabbisogno", "menu_dispersioni", "mnuRelazioni",
                          "mnuFileExportRegioni", "mnuFileExportITACA"})
        EXPECT_FALSE(f->Voce(n)->isEnabled()) << n;
    for (const char *k : {"Save", "Cut", "Copy", "Paste", "calc", "graph", "cert", "Pan", "Zin"})
        EXPECT_FALSE(f->Pulsante(k)->isEnabled()) << k;
    for (const char *n : {"mnuFilePreview", "mnuFilePrint", "menu_imposta", "mnuFileExportDeruvod", "mnuDisegno",
                          "mnuEditFile", "mnuFileMRU1", "mnuFileBar5"})
        EXPECT_FALSE(f->Voce(n)->isVisible()) << n;
    for (const char *k : {"Sepa1", "Print", "Preview"})
        EXPECT_FALSE(f->Pulsante(k)->isVisible()) << k;
    // The program claims no conformity certificate, and offers none.
    EXPECT_FALSE(f->Voce("mnuHelpGaranziaCTI")->isVisible());
    EXPECT_FALSE(f->Pulsante("cti")->isVisible());
    EXPECT_TRUE(f->Voce("mnuViewToolbar")->isChecked());
    EXPECT_TRUE(f->tbToolBar()->isVisible());
    EXPECT_TRUE(f->statusBar()->isVisible());
    EXPECT_EQ(f->Voce("mnuHelpAbout")->text(), "&Informazioni su Rododiz Ovuvidedivez 10...");
    EXPECT_EQ(f->Voce("menu_nuovo")->statusTip(), "Crea un nuovo progetto");

    // Start-up tables.
    EXPECT_EQ(GiorniMese[2], 28);
    // The month tables are indexed by the month's number, from 1: entry 2 of the days is
    // February's 28 and entry 12 of the names is December.
    EXPECT_EQ(NomiMesi[12], "dicembre");
    EXPECT_EQ(TabellaClassiVento[4][6], 1);
    EXPECT_FLOAT_EQ(TabellaFattoriVento[4][2], 0.445f);
    EXPECT_FLOAT_EQ(TabellaFattoriVento[2][1], 0.562f);

    // What the user sees: the window with its menus, toolbar and status bar, and the File menu.
    f->resize(1100, 650);
    f->pannelloStato(1)->setText(QStringLiteral("Pronto"));
    // Runs the events that the resize and the new panel text left waiting, so the picture shows
    // the window laid out at 1100 by 650.
    QCoreApplication::processEvents();
    // The pictures go beside the test executable, not into the test's own folder, and replace
    // those of the previous run.
    const QString cartellaProva = QCoreApplication::applicationDirPath();
    EXPECT_TRUE(f->grab().save(cartellaProva + "/frm_main.png"));
    QMenu *file = f->menuBar()->findChild<QMenu *>("mnuFile");
    ASSERT_NE(file, nullptr);
    // The menu has not been opened, so it has had neither its style applied nor a size worked out
    // from its entries. Both are done by hand before the picture is taken.
    file->ensurePolished();
    file->adjustSize();
    EXPECT_TRUE(file->grab().save(cartellaProva + "/frm_main_file.png"));
}

// The empty window at the first start says what to do first; a child window covers the text, and
// the text comes back when the last one closes.
TEST_F(ProvaFinestra, TheEmptyWindowSaysWhatANewUserDoesFirst)
{
    ASSERT_TRUE(Avvia());
    f->resize(1100, 650);
    QCoreApplication::processEvents();
    // The text is looked up by its object name; findChild gives null when there is none, so the
    // check comes before the first use.
    auto *invito = f->mdiArea()->findChild<TestoInvito *>(QStringLiteral("InvitoAvvio"));
    ASSERT_NE(invito, nullptr);
    EXPECT_TRUE(invito->isVisible());
    const QString testo = invito->Testo();
    // Testo() returns rich text, so the ">" of a menu path is looked for in its escaped form. The
    // pieces are converted from UTF-8 because of the accent in "Località".
    for (const char *passo : {"File &gt; Nuovo progetto", "Archivi &gt; Dati climatici", "Località",
                              "Ricerca dati climatici nell'archivio..."})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(passo))) << passo;
    EXPECT_TRUE(f->mdiArea()->viewport()->rect().contains(invito->geometry()));
    // The variable names a folder for an extra picture; when it is not set the string is empty and
    // nothing is written.
    if (const QString cartella = qEnvironmentVariable("DERUVOD_SCREENSHOTS"); !cartella.isEmpty())
        f->grab().save(cartella + QStringLiteral("/frm_main_primo_avvio.png"));
    QMdiSubWindow *figlia = f->mdiArea()->addSubWindow(new QWidget);
    figlia->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(invito->isVisible());
    figlia->close();
    // Deleting at once, without waiting for the event loop, makes sure the area has no child left
    // when the events below run and the text is expected back.
    delete figlia;
    QCoreApplication::processEvents();
    EXPECT_TRUE(invito->isVisible());
}

// The text is laid out when the window first shows, with no resize after it: its box fits its text
// at the area's width and stands in the area's middle.
TEST_F(ProvaFinestra, TheFirstShowLaysTheEmptyWindowsTextOut)
{
    ASSERT_TRUE(Avvia());
    auto *invito = f->mdiArea()->findChild<TestoInvito *>(QStringLiteral("InvitoAvvio"));
    ASSERT_NE(invito, nullptr);
    EXPECT_TRUE(invito->isVisible());
    const QRect area = f->mdiArea()->viewport()->rect();
    // The four checks work together: a good share of the area's width, the height that this width
    // asks for, more than three text lines so the text is really wrapped, and equal margins. An
    // area 1000 wide with a box of 640 would put x at (1000 - 640) / 2 = 180.
    EXPECT_GT(invito->width(), area.width() / 2);
    EXPECT_EQ(invito->height(), invito->heightForWidth(invito->width()));
    EXPECT_GT(invito->height(), 3 * invito->fontMetrics().height());
    EXPECT_EQ(invito->x(), (area.width() - invito->width()) / 2);
    EXPECT_TRUE(area.contains(invito->geometry()));
}

// The start text's box is drawn as a rich-text label in the same style sheet would draw it, at the
// widths the area gives it: the same height for a width and the same pixels.
TEST_F(ProvaFinestra, TheEmptyWindowsTextLooksAsARichTextLabelWouldDrawIt)
{
    ASSERT_TRUE(Avvia());
    auto *invito = f->mdiArea()->findChild<TestoInvito *>(QStringLiteral("InvitoAvvio"));
    ASSERT_NE(invito, nullptr);
    // The label and the start text are children of the same widget, so they take the same font and
    // palette and any difference comes from their own drawing. 700 pixels leave room for the
    // widest case, 640.
    QWidget area;
    area.resize(700, 1000);
    auto *etichetta = new QLabel(&area);
    etichetta->setTextFormat(Qt::RichText);
    etichetta->setText(invito->Testo());
    etichetta->setWordWrap(true);
    // This sheet is the reference for the start text's look: a change to the colours, border or
    // padding that TestoInvito draws has to be made here too, or heights and pixels no longer
    // match.
    etichetta->setStyleSheet(QStringLiteral("QLabel { background: palette(base); color: palette(text); "
                                            "border: 1px solid palette(mid); padding: 12px; }"));
    auto *testo = new TestoInvito(invito->Testo(), &area);
    area.show();
    // The widths the area gives (100 to 640): the height of each, the pixels of a few.
    for (int larghezza = 100; larghezza <= 640; larghezza += 3)
        EXPECT_EQ(testo->heightForWidth(larghezza), etichetta->heightForWidth(larghezza)) << larghezza;
    for (const int larghezza : {640, 433, 200}) {
        SCOPED_TRACE(larghezza);
        // Both boxes get the height worked out by the label, because images of different sizes
        // compare as different whatever they show.
        const int altezza = etichetta->heightForWidth(larghezza);
        etichetta->resize(larghezza, altezza);
        testo->resize(larghezza, altezza);
        EXPECT_TRUE(testo->grab().toImage() == etichetta->grab().toImage());
    }
}

TEST_F(ProvaFinestra, ViewSettingsDecideToolbarAndStatusBar)
{
    ScriviImpostazione("Settings", "ViewToolBar", "0");
    // A value that is neither 0 nor 1 counts as on, and closing writes it back in plain form: 5
    // goes in, the bar is shown, 1 comes out. Both settings are written before the start, which is
    // when they are read.
    ScriviImpostazione("Settings", "ViewStatusBar", "5");
    ASSERT_TRUE(Avvia());
    EXPECT_FALSE(f->Voce("mnuViewToolbar")->isChecked());
    EXPECT_FALSE(f->tbToolBar()->isVisible());
    EXPECT_TRUE(f->Voce("mnuViewStatusBar")->isChecked());
    EXPECT_TRUE(f->statusBar()->isVisible());
    ASSERT_TRUE(Chiudi());
    EXPECT_EQ(LeggiImpostazione("Settings", "ViewToolBar"), "0");
    EXPECT_EQ(LeggiImpostazione("Settings", "ViewStatusBar"), "1");
}

TEST_F(ProvaFinestra, NewSaveAsAndReopenFromTheRecentList)
{
    ASSERT_TRUE(Avvia());
    Esegui("menu_nuovo");
    EXPECT_TRUE(registro->box.empty());
    EXPECT_TRUE(registro->scritture[0].contains("Inizializzazione progetto in corso..."));
    EXPECT_TRUE(f->Voce("menu_fabbisogno")->isEnabled());
    EXPECT_TRUE(f->Pulsante("Save")->isEnabled());
    // The toolbar's Save and the two menu entries follow different rules. The button is on as soon
    // as a project is open; Save needs a file, and Save As a change or a file. A new project, with
    // neither, has the button alone.
    EXPECT_FALSE(f->Voce("menu_salva")->isEnabled());
    EXPECT_FALSE(f->Voce("menu_salvan")->isEnabled());

    Modifica(QStringLiteral("Scuola media"));
    EXPECT_FALSE(f->Voce("menu_salva")->isEnabled());   // no file yet
    EXPECT_TRUE(f->Voce("menu_salvan")->isEnabled());
    // Taken before the save and compared after the file has been read back, so it covers both
    // writing and reading.
    const auto salvato = Istantanea();

    const QString percorso = Percorso("scuola.osv");
    // The dialog's answer has to be queued before the command that opens the dialog. It holds the
    // chosen path and the number of the chosen filter; an empty answer stands for a dialog left
    // without a choice.
    salva.push_back({percorso, 1});
    f->Pulsante("Save")->trigger();   // a project without a file goes to Save As
    ASSERT_EQ(titoliDialoghi, QStringList{"Salva progetto"});
    ASSERT_TRUE(QFileInfo::exists(percorso));
    EXPECT_EQ(TitoloProgetto, "scuola.osv");
    EXPECT_EQ(PercorsoProgetto, percorso);
    EXPECT_FALSE(ProgettoModificato);
    EXPECT_FALSE(ProgettoSenzaNome);
    EXPECT_TRUE(f->Voce("menu_salva")->isEnabled());
    // The recent list counts from 1, with the same number in the array, in the setting's name and
    // in the menu entry's name.
    EXPECT_EQ(FileRecenti[1], percorso);
    EXPECT_EQ(LeggiImpostazione("Settings", "Recent1"), percorso);
    EXPECT_EQ(LeggiImpostazione("Settings", "SaveOsvDir"), cartella.path());
    EXPECT_TRUE(f->Voce("mnuFileMRU1")->isVisible());
    EXPECT_EQ(f->Voce("mnuFileMRU1")->text(), "&1 " + percorso);
    EXPECT_TRUE(f->Voce("mnuFileBar5")->isVisible());

    Esegui("menu_nuovo");
    EXPECT_TRUE(DatiProgetto.progetto.isEmpty());
    EXPECT_EQ(TitoloProgetto, "(senza nome)");

    Esegui("mnuFileMRU1");
    // The boxes have been collected since the start, so the notice of the save above is still
    // among them. Once it is taken out, nothing from New or from the reopening may remain.
    TogliAvvisoRisultati(registro->box);
    EXPECT_TRUE(registro->box.empty()) << registro->testiBox().join("\n").toStdString();
    EXPECT_EQ(TitoloProgetto, "scuola.osv");
    EXPECT_EQ(PercorsoProgetto, percorso);
    EXPECT_FALSE(ProgettoModificato);
    EXPECT_TRUE(f->Voce("menu_salvan")->isEnabled());
    EXPECT_TRUE(Istantanea()->DatiProgetto == salvato->DatiProgetto);
    EXPECT_TRUE(*Istantanea() == *salvato);
    EXPECT_EQ(FileRecenti[1], percorso);
    // Reopening a path that is already listed must not add it a second time.
    EXPECT_TRUE(FileRecenti[2].isEmpty());

    // Save in place writes the same file again.
    Modifica(QStringLiteral("Scuola elementare"));
    EXPECT_TRUE(f->Voce("menu_salva")->isEnabled());
    Esegui("menu_salva");
    EXPECT_FALSE(ProgettoModificato);
    Esegui("menu_nuovo");
    // New has wiped the data in memory, so the name found after this load can only come from the
    // file that Save rewrote.
    apri.push_back({percorso, 1});
    Esegui("mnuFileOpen");
    EXPECT_EQ(DatiProgetto.progetto, "Scuola elementare");
    EXPECT_EQ(LeggiImpostazione("Settings", "OpenOsvDir"), cartella.path());
}

// Apri progetto starts in the last folder used while it exists, else in the user's documents: never
// in the program's folder.
TEST_F(ProvaFinestra, OpenStartsInTheLastFolderUsedOrTheUsersDocuments)
{
    ASSERT_TRUE(Avvia());
    QStringList cartelle;
    // Takes the place of the fixture's dialogs. The open one notes the folder it would start in
    // and returns an empty choice, so each Open ends there without loading anything.
    f->ImpostaDialoghi(
        [&cartelle](const QString &, const QStringList &, const QString &c, const QString &) {
            cartelle << c;
            return frmMain::SceltaFile{};
        },
        [](const QString &, const QStringList &, const QString &, const QString &) { return frmMain::SceltaFile{}; });
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Either folder is accepted as the user's own, so the check does not depend on a documents
    // folder being there.
    const QStringList dellUtente{documenti, QDir::homePath()};
    Esegui("mnuFileOpen");
    QDir usata(cartella.path());
    ASSERT_TRUE(usata.mkdir(QStringLiteral("progetti")));
    // "progetti" has just been created, while "tolta" is never made. The three opens therefore
    // cover no usable last folder, an existing one, and one that does not exist, which must fall
    // back as the first did.
    Impostazioni.OpenOsvDir = usata.filePath(QStringLiteral("progetti"));
    Esegui("mnuFileOpen");
    Impostazioni.OpenOsvDir = usata.filePath(QStringLiteral("tolta"));
    Esegui("mnuFileOpen");
    ASSERT_EQ(cartelle.size(), 3);
    EXPECT_TRUE(dellUtente.contains(cartelle[0])) << cartelle[0].toStdString();
    EXPECT_NE(cartelle[0], cartella.path());
    EXPECT_EQ(cartelle[1], usata.filePath(QStringLiteral("progetti")));
    EXPECT_TRUE(dellUtente.contains(cartelle[2])) << cartelle[2].toStdString();
}

TEST_F(ProvaFinestra, SaveQuestionOnExit)
{
    // One row for each way the question can go. conFile tells whether the project was saved
    // before, risposte holds the answers to the question and dialogo those to Save As; the last
    // two fields say whether the window closes and whether the file is there afterwards.
    struct Caso {
        const char *nome;
        bool conFile;
        std::vector<Risposta> risposte;
        std::vector<frmMain::SceltaFile> dialogo;
        bool chiude;
        bool fileScritto;
    };
    const std::vector<Caso> casi = {
        {"annulla", false, {Risposta::Annulla}, {}, false, false},
        {"no", false, {Risposta::No}, {}, true, false},
        {"si, senza file, dialogo lasciato", false, {Risposta::Si}, {{}}, false, false},
        {"si, senza file", false, {Risposta::Si}, {{"nuovo.osv", 1}}, true, true},
        {"si, con file", true, {Risposta::Si}, {}, true, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Each row needs a new fixture state, so the pair is called by hand inside the body.
        // Teardown comes first because the framework has already set up once, and the last setup
        // is matched by its own teardown after the body.
        TearDown();
        SetUp();
        ASSERT_TRUE(Avvia());
        Esegui("menu_nuovo");
        const QString percorso = Percorso("nuovo.osv");
        // With no file left at the start, and the one of the preparing save removed below, finding
        // the file at the end proves that the answer to the question wrote it.
        QFile::remove(percorso);
        if (c.conFile) {
            Modifica(QStringLiteral("Prima versione"));
            salva.push_back({percorso, 1});
            Esegui("menu_salvan");
            ASSERT_TRUE(QFile::remove(percorso));
        }
        Modifica(QStringLiteral("Da salvare"));
        for (Risposta r : c.risposte)
            registro->risposte.push_back(r);
        for (frmMain::SceltaFile s : c.dialogo) {
            // The name in the table only marks that a file is chosen, and the full path in the
            // test's folder takes its place. An empty choice stays empty, which is the dialog left
            // without saving.
            if (!s.percorso.isEmpty())
                s.percorso = percorso;
            salva.push_back(s);
        }
        // Drops what the preparing save reported, so that exactly one box, the question, may
        // remain.
        registro->box.clear();

        EXPECT_EQ(Chiudi(), c.chiude);
        TogliAvvisoRisultati(registro->box);
        ASSERT_EQ(registro->box.size(), 1u);
        const QString titolo = c.conFile ? QStringLiteral("nuovo.osv") : QStringLiteral("(senza nome)");
        EXPECT_EQ(registro->box[0].testo, "Il progetto \"" + titolo + Domanda);
        EXPECT_EQ(registro->box[0].pulsanti, Pulsanti::SiNoAnnulla);
        EXPECT_EQ(registro->box[0].icona, Icona::Avviso);
        EXPECT_EQ(QFileInfo::exists(percorso), c.fileScritto);
        if (!c.chiude) {
            EXPECT_TRUE(ProgettoModificato);
            EXPECT_EQ(DatiProgetto.progetto, "Da salvare");
            // A null value means the setting was never written, so a refused close must not have
            // stored the window's position.
            EXPECT_TRUE(LeggiImpostazione("Settings", "MainLeft").isNull());
        } else {
            // Closing writes the settings back.
            EXPECT_FALSE(LeggiImpostazione("Settings", "MainLeft").isNull());
        }
    }
}

TEST_F(ProvaFinestra, ExitWithoutChangesAsksNothing)
{
    ASSERT_TRUE(Avvia());
    // A leftover temporary file in the program's temporary folder: leaving the program has to
    // remove it.
    QFile scarto(Impostazioni.TempDir + "/~temppicderuvod.dat");
    ASSERT_TRUE(scarto.open(QIODevice::WriteOnly));
    scarto.close();
    Esegui("menu_nuovo");
    Esegui("mnuFileExit");
    // The window is closed here by its own menu entry and not through Chiudi, so the flag is set
    // by hand from what the window shows.
    chiusa = !f->isVisible();
    EXPECT_TRUE(chiusa);
    EXPECT_TRUE(registro->box.empty());
    EXPECT_FALSE(QFileInfo::exists(scarto.fileName()));
}

TEST_F(ProvaFinestra, FailedLoadsLeaveTheOpenProjectAlone)
{
    ASSERT_TRUE(Avvia());
    Esegui("menu_nuovo");
    Modifica(QStringLiteral("Progetto aperto"));
    const QString aperto = Percorso("aperto.osv");
    salva.push_back({aperto, 1});
    Esegui("menu_salvan");
    ASSERT_EQ(FileRecenti[1], aperto);

    // Returns the full path; the file is flushed and closed when the local object goes, so it is
    // complete before anything loads it.
    auto scrivi = [this](const QString &nome, const QByteArray &contenuto) {
        QFile file(Percorso(nome));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contenuto);
        return file.fileName();
    };
    const QString illeggibile = scrivi("chiuso.osv", "<!-- progetto -->\n<ProgettoDeruvod/>");
    QFile::setPermissions(illeggibile, QFileDevice::Permissions());
    // An administrator can read a file without any permission. Trying to open it tells whether the
    // denial works here, and the unreadable case is added only then.
    const bool siPuoNegare = !QFile(illeggibile).open(QIODevice::ReadOnly);   // not as root

    struct Caso {
        QString percorso;
        QString messaggio;    // start of the first message
        bool erroreApertura;  // the Open command adds its own message
    };
    // The refusals differ in how far the reading gets: no file, text that is no project, a
    // well-formed file with another identifier, a file cut off in the middle. When the file cannot
    // even be opened two boxes are expected, otherwise one.
    std::vector<Caso> casi = {
        {Percorso("manca.osv"), "Attenzione! Errore durante il caricamento di " + Percorso("manca.osv"), true},
        {scrivi("testo.osv", "\n   \nciao"), "Attenzione! Il file '" + Percorso("testo.osv") +
                                                  "' non è un file di tipo Rododiz Ovuvidedivez 10.", false},
        {scrivi("altro.osv", "<!-- altro -->\n<ProgettoDeruvod><IdentificativoXML>ALTRO</IdentificativoXML></ProgettoDeruvod>"),
         "Attenzione! Il file " + Percorso("altro.osv") + " non è valido", false},
        {scrivi("rotto.osv", "<!-- rotto -->\n<ProgettoDeruvod><IdentificativoXML>MORVEK-Deruvod"),
         "Attenzione! Il file " + Percorso("rotto.osv") + " non è valido", false},
    };
    if (siPuoNegare)
        casi.push_back({illeggibile, "Attenzione! Errore durante il caricamento di " + illeggibile, true});

    // Taken once before the loop and compared after every refusal, so a change left behind by one
    // case also shows in the cases after it.
    const auto prima = Istantanea();
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.percorso.toStdString());
        registro->box.clear();
        apri.push_back({c.percorso, 1});
        Esegui("mnuFileOpen");
        ASSERT_GE(registro->box.size(), 1u);
        EXPECT_TRUE(registro->box[0].testo.startsWith(c.messaggio)) << registro->box[0].testo.toStdString();
        EXPECT_EQ(registro->box.size(), c.erroreApertura ? 2u : 1u);
        EXPECT_TRUE(*Istantanea() == *prima);
        EXPECT_EQ(PercorsoProgetto, aperto);
        EXPECT_EQ(TitoloProgetto, "aperto.osv");
        EXPECT_EQ(FileRecenti[1], aperto);
        EXPECT_TRUE(FileRecenti[2].isEmpty());
    }
    QFile::setPermissions(illeggibile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The project's folder made unwritable after the project was saved there: Save says why, keeps the
// file as it was and the project changed; once the folder can be written again, Save writes it.
TEST_F(ProvaFinestra, ASaveIntoAFolderThatCannotBeWrittenSaysWhyAndKeepsTheFile)
{
    ASSERT_TRUE(Avvia());
    Esegui("menu_nuovo");
    Modifica(QStringLiteral("Prima versione"));
    const QString percorso = Percorso("cartella_chiusa.osv");
    salva.push_back({percorso, 1});
    Esegui("menu_salvan");
    QFile prima(percorso);
    ASSERT_TRUE(prima.open(QIODevice::ReadOnly));
    const QByteArray salvato = prima.readAll();
    prima.close();

    const std::string cartellaTesto = cartella.path().toStdString();
    // Makes the folder unwritable or writable again and tells whether it worked. Permission bits
    // do not stop root, so root sets the immutable attribute, which not every file system knows.
    // For other users the read and search rights stay, because the file is read again while the
    // folder is closed.
    const auto blocca = [&](bool si) {
        if (geteuid() == 0)
            return std::system(("chattr " + std::string(si ? "+" : "-") + "i '" + cartellaTesto + "' 2>/dev/null").c_str()) == 0;
        return QFile::setPermissions(cartella.path(), si ? QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                         : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                               QFileDevice::ExeOwner);
    };
    if (!blocca(true))
        GTEST_SKIP() << "cannot make a folder unwritable here";
    // Opens the folder again however the body is left, a failed ASSERT included, since that
    // returns at once; a folder left closed could not be cleaned up. After the explicit unlocking
    // below it runs once more, which changes nothing.
    struct Sblocca {
        std::function<bool(bool)> f;
        ~Sblocca() { f(false); }
    } sblocca{blocca};

    Modifica(QStringLiteral("Seconda versione"));
    registro->box.clear();
    Esegui("menu_salva");
    TogliAvvisoRisultati(registro->box);
    ASSERT_EQ(registro->box.size(), 1u) << registro->testiBox().join("\n").toStdString();
    EXPECT_TRUE(registro->box[0].testo.startsWith("Attenzione! Impossibile salvare il progetto nel file\n" + percorso))
        << registro->box[0].testo.toStdString();
    EXPECT_TRUE(registro->box[0].testo.endsWith("Il file esistente non è stato modificato."));
    EXPECT_EQ(registro->box[0].icona, Icona::Critico);
    EXPECT_TRUE(ProgettoModificato);
    QFile dopo(percorso);
    ASSERT_TRUE(dopo.open(QIODevice::ReadOnly));
    // Compared byte by byte with the content read before the folder was closed: a failed save may
    // not leave the file shortened or half written.
    EXPECT_EQ(dopo.readAll(), salvato);
    dopo.close();

    ASSERT_TRUE(blocca(false));
    registro->box.clear();
    Esegui("menu_salva");
    TogliAvvisoRisultati(registro->box);
    EXPECT_TRUE(registro->box.empty()) << registro->testiBox().join("\n").toStdString();
    EXPECT_FALSE(ProgettoModificato);
    Esegui("menu_nuovo");
    apri.push_back({percorso, 1});
    Esegui("mnuFileOpen");
    EXPECT_EQ(DatiProgetto.progetto, "Seconda versione");
}

TEST_F(ProvaFinestra, RecentListFillsPushesAndSwaps)
{
    ASSERT_TRUE(Avvia());
    // While there is room, paths take the free places in the order they come: A to F fill places 1
    // to 6. They are not put in front.
    for (const char *n : {"A", "B", "C", "D", "E", "F"})
        f->AggiungiFileRecente(Percorso(n));
    f->AggiungiFileRecente(Percorso("D"));   // already listed: no change
    EXPECT_EQ(FileRecenti[4], Percorso("D"));
    f->AggiungiFileRecente(Percorso("G"));
    // With all six places taken, a new path goes to the front and the rest move down one: A B C D
    // E F becomes G A B C D E and F drops out. The array, the settings and the menu texts must
    // agree.
    const QStringList attesi = {Percorso("G"), Percorso("A"), Percorso("B"), Percorso("C"), Percorso("D"), Percorso("E")};
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(FileRecenti[n], attesi[n - 1]) << n;
        EXPECT_EQ(LeggiImpostazione("Settings", QStringLiteral("Recent%1").arg(n)), attesi[n - 1]) << n;
        EXPECT_EQ(f->Voce(QStringLiteral("mnuFileMRU%1").arg(n))->text(), QStringLiteral("&%1 ").arg(n) + attesi[n - 1]);
    }
    // The same path in another case is another entry.
    f->AggiungiFileRecente(Percorso("g"));
    // Paths are compared with case, so "g" does not count as the "G" already listed.
    EXPECT_EQ(FileRecenti[1], Percorso("g"));
    // An "&" of a path is shown as itself, not taken as the item's access key.
    f->AggiungiFileRecente(Percorso("Rossi & Figli.osv"));
    EXPECT_EQ(FileRecenti[1], Percorso("Rossi & Figli.osv"));
    // In a menu text "&&" shows a single "&". Only the displayed text is doubled; the stored path
    // keeps the one it has.
    EXPECT_EQ(f->Voce("mnuFileMRU1")->text(), "&1 " + Percorso("Rossi && Figli.osv"));
}

TEST_F(ProvaFinestra, RecentEntryOfAMissingFileLeavesTheList)
{
    ASSERT_TRUE(Avvia());
    for (const char *n : {"A", "B", "C", "D"}) {
        QFile file(Percorso(n));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        f->AggiungiFileRecente(file.fileName());
    }
    QFile::remove(Percorso("C"));
    // Choosing an entry first swaps it with the first one, and only then is the missing file
    // found: A B C D becomes C B A D, then C is taken out and B A D stays. This is why A and B end
    // up in exchanged places.
    Esegui("mnuFileMRU3");
    ASSERT_EQ(registro->testiBox(), QStringList{"File non trovato."});
    EXPECT_EQ(FileRecenti[1], Percorso("B"));
    EXPECT_EQ(FileRecenti[2], Percorso("A"));
    EXPECT_EQ(FileRecenti[3], Percorso("D"));
    EXPECT_TRUE(FileRecenti[4].isEmpty());
    EXPECT_TRUE(LeggiImpostazione("Settings", "Recent4").isEmpty());
    // Three paths remain, so the third entry is still shown and the fourth is hidden again.
    EXPECT_TRUE(f->Voce("mnuFileMRU3")->isVisible());
    EXPECT_FALSE(f->Voce("mnuFileMRU4")->isVisible());

    // A file that is there but cannot be read is named as such and stays first in the list.
    QFile::setPermissions(Percorso("A"), QFileDevice::Permissions());
    if (!QFile(Percorso("A")).open(QIODevice::ReadOnly)) {
        registro->box.clear();
        // The list is B A D here; choosing the second entry swaps the first two, giving A B D.
        // Unlike a missing file, an unreadable one keeps its place. The branch is skipped where
        // permissions do not stop the user, as for root.
        Esegui("mnuFileMRU2");
        ASSERT_EQ(registro->box.size(), 1u);
        EXPECT_TRUE(registro->box[0].testo.contains("esiste ma non può essere letto"));
        EXPECT_EQ(FileRecenti[1], Percorso("A"));
        EXPECT_EQ(FileRecenti[2], Percorso("B"));
    }
}

TEST_F(ProvaFinestra, CommandLineProjectLoadsAtStart)
{
    // Written by a first run of the program.
    ASSERT_TRUE(Avvia());
    Esegui("menu_nuovo");
    Modifica(QStringLiteral("Da riga di comando"));
    // The extension in capitals shows that a project is recognised whatever the case of its
    // extension, and that title and recent list keep the name as it is written.
    salva.push_back({Percorso("riga.OSV"), 1});
    Esegui("menu_salvan");
    ASSERT_TRUE(Chiudi());

    // The same path goes in with quotes around it and without them, and both have to load the same
    // project.
    for (const QString &argomento : {"\"" + Percorso("riga.OSV") + "\"", Percorso("riga.OSV")}) {
        SCOPED_TRACE(argomento.toStdString());
        Ricrea();
        // The project data is global and outlives the window, so the text of the earlier run is
        // wiped; otherwise a load that did nothing would pass.
        DatiProgetto.progetto.clear();
        ASSERT_TRUE(f->Avvia({argomento}));
        EXPECT_EQ(DatiProgetto.progetto, "Da riga di comando");
        EXPECT_EQ(TitoloProgetto, "riga.OSV");
        EXPECT_EQ(FileRecenti[1], Percorso("riga.OSV"));
        EXPECT_TRUE(f->Voce("menu_fabbisogno")->isEnabled());
        ASSERT_TRUE(Chiudi());
    }
}

TEST_F(ProvaFinestra, CommandLineProjectThatFailsToLoadStaysOutOfTheRecentList)
{
    QFile testo(Percorso("appunti.osv"));
    ASSERT_TRUE(testo.open(QIODevice::WriteOnly));
    testo.write("appunti, non un progetto\n");
    testo.close();
    for (const QString &file : {Percorso("manca.osv"), Percorso("appunti.osv")}) {
        SCOPED_TRACE(file.toStdString());
        Ricrea();
        ASSERT_TRUE(f->Avvia({"\"" + file + "\""}));
        EXPECT_FALSE(registro->box.empty());
        // A path may enter the list only after its project has loaded, so all six places must be
        // empty, for the missing file as for the one that is no project.
        for (int n = 1; n <= 6; ++n)
            EXPECT_TRUE(FileRecenti[std::size_t(n)].isEmpty()) << n;
        EXPECT_EQ(LeggiImpostazione("Settings", "Recent1"), QString());
        ASSERT_TRUE(Chiudi());
    }
}

TEST(RigaDiComando, TakesAProjectPathWithOrWithoutQuotes)
{
    struct Caso {
        QStringList argomenti;
        std::optional<QString> progetto;
    };
    // Surrounding spaces and quotes are taken off and the extension may be in either case, but it
    // has to end the path: "p.osv.bak" gives no project. Of two projects the first is taken, and
    // blank arguments give none.
    const Caso casi[] = {
        {{}, std::nullopt},
        {{"  "}, std::nullopt},
        {{"\"/casa/p 1.OSV\""}, QStringLiteral("/casa/p 1.OSV")},
        {{" /casa/p.osv "}, QStringLiteral("/casa/p.osv")},
        {{"/casa/p.osv.bak"}, std::nullopt},
        {{"\"/casa/p.txt\""}, std::nullopt},
        {{"/casa/a.osv", "/casa/b.osv"}, QStringLiteral("/casa/a.osv")},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(ProgettoDaRigaDiComando(c.argomenti), c.progetto) << c.argomenti.join('|').toStdString();
}

TEST_F(ProvaFinestra, EnableSetsOfMenusAndToolbar)
{
    ASSERT_TRUE(Avvia());
    Esegui("menu_nuovo");
    // Whether printing is possible depends on the machine, so nothing fixed is expected: the
    // menu's Print only has to agree with the toolbar's button.
    const bool stampanti = f->Pulsante("Print")->isEnabled();
    for (const char *n : {"menu_fabbisogno", "mnuFileExportRegioni", "mnuFileExportITACA", "menu_dispersioni", "mnuRelazioni"})
        EXPECT_TRUE(f->Voce(n)->isEnabled()) << n;
    for (const char *k : {"Save", "graph", "calc", "cert"})
        EXPECT_TRUE(f->Pulsante(k)->isEnabled()) << k;
    EXPECT_EQ(f->Voce("mnuFilePrint")->isEnabled(), stampanti);
    EXPECT_FALSE(f->Voce("menu_salva")->isEnabled());

    // Some text is put into the panel first, so that the two calls can be told apart: turning the
    // drawing toolbar on must keep it, turning it off must clear it.
    f->pannelloStato(2)->setText("12.5, 3.0");
    f->AttivaToolbarDisegno();
    EXPECT_EQ(f->pannelloStato(2)->text(), "12.5, 3.0");
    EXPECT_TRUE(f->Voce("mnuDisegno")->isVisible());
    EXPECT_TRUE(f->Voce("mnuDisegno")->isEnabled());
    for (const char *k : {"Pan", "Zprevious", "Zwindow", "Zlimits", "Zextents", "Zin", "Zout", "Copy"})
        EXPECT_TRUE(f->Pulsante(k)->isEnabled()) << k;
    EXPECT_FALSE(f->Pulsante("Cut")->isEnabled());
    EXPECT_FALSE(f->Pulsante("Paste")->isEnabled());

    f->DisattivaToolbarDisegno();
    EXPECT_TRUE(f->pannelloStato(2)->text().isEmpty());
    EXPECT_FALSE(f->Voce("mnuDisegno")->isVisible());
    for (const char *k : {"Pan", "Zout", "Copy"})
        EXPECT_FALSE(f->Pulsante(k)->isEnabled()) << k;

    // Non-zero values and a changed project are prepared so that the effect of the call below
    // shows. With the project in this state AggiornaPulsantiAppunti does more than set buttons: it
    // zeroes the three quantities, clears the changed and unnamed flags and turns the project
    // commands off.
    DatiProgetto.volume = 10;
    DatiProgetto.superficie = 20;
    DatiProgetto.area_pavi = 30;
    Modifica(QStringLiteral("x"));
    f->AggiornaPulsantiAppunti();
    EXPECT_EQ(DatiProgetto.volume, 0);
    EXPECT_EQ(DatiProgetto.superficie, 0);
    EXPECT_EQ(DatiProgetto.area_pavi, 0);
    EXPECT_FALSE(ProgettoModificato);
    EXPECT_FALSE(ProgettoSenzaNome);
    for (const char *n : {"menu_salva", "menu_salvan", "mnuFileExportDeruvod", "menu_fabbisogno", "mnuRelazioni"})
        EXPECT_FALSE(f->Voce(n)->isEnabled()) << n;
    for (const char *k : {"Save", "Cut", "Copy", "Paste", "calc"})
        EXPECT_FALSE(f->Pulsante(k)->isEnabled()) << k;
}

// Developer mode is off at every start and on for the run only with the program's option, which
// turns the client area dark green and is not taken for a project to open.
TEST_F(ProvaFinestra, TheDeveloperOptionTurnsDeveloperModeOnForTheRun)
{
    // Set on purpose before a start without the option, to show that the start itself turns the
    // mode off and does not just find it off.
    ModalitaDebug = true;
    ASSERT_TRUE(Avvia());
    EXPECT_FALSE(ModalitaDebug);
    const QColor normale = f->mdiArea()->background().color();
    Chiudi();
    Ricrea();
    ASSERT_TRUE(Avvia({QStringLiteral("--sviluppatore")}));
    EXPECT_TRUE(ModalitaDebug);
    EXPECT_EQ(f->mdiArea()->background().color(), QColor(0, 0x40, 0));
    EXPECT_NE(normale, QColor(0, 0x40, 0));
    // Had the option been taken for a project path, a failed load would have left a message.
    EXPECT_TRUE(registro->box.empty());
    // The flag is global and would stay on for the tests that follow.
    ModalitaDebug = false;
}

TEST_F(ProvaFinestra, CommandsOfLaterPartsSayTheyAreNotAvailable)
{
    ASSERT_TRUE(Avvia());
    f->Pulsante("options")->trigger();
    ASSERT_EQ(registro->box.size(), 1u);
    EXPECT_EQ(registro->box[0].testo,
              "Il comando \"Opzioni...\" non è ancora disponibile in questa versione del programma.");

    int chiamate = 0;
    {
        // The object stands for the window that offers the command: the handler is tied to it and
        // goes when it is destroyed at the closing brace.
        QObject dialogo;
        // The toolbar's "options" button leads to the command registered here under another name,
        // so it is the command's name that decides which handler runs.
        instradatore().Registra(&dialogo, TipoPrincipale, "menu_esercizio", [&] { ++chiamate; });
        f->Pulsante("options")->trigger();
    }
    f->Pulsante("options")->trigger();
    // Of the three presses only the middle one found a handler: one call is counted, and the first
    // and third each left a message, two in all.
    EXPECT_EQ(chiamate, 1);
    // The window that handled it is gone: the command is not available again.
    EXPECT_EQ(registro->box.size(), 2u);
}

TEST_F(ProvaFinestra, ThePlansShareIsWiredWhileTheWindowLives)
{
    ASSERT_TRUE(Avvia());
    Sottosistemi &s = sottosistemi();
    ASSERT_TRUE(s.CaricaPianoProgetto && s.DisegnoProgettoModificato && s.AzzeraStatoDisegnoProgetto &&
                s.NuovoPianoProgetto);
    EXPECT_TRUE(FornitorePianoInstallato());

    // A loaded plan reaches the plan control, with its North line.
    PianoProgetto piano;
    // A small DXF text with one layer, NORD, and one line on it from (5, 2) to (5, 12). The line
    // is both the single entity expected in the drawing and the source of the North direction,
    // whose Y1 is its end, 12.
    piano.FileDXF = QString::fromLatin1(
        Section("TABLES", Dxf({{0, "TABLE"}, {2, "LAYER"}, {0, "LAYER"}, {2, "NORD"}, {70, "0"}, {62, "1"},
                               {6, "CONTINUOUS"}, {0, "ENDTAB"}})) +
        Section("ENTITIES", Dxf({{0, "LINE"}, {8, "NORD"}, {10, "5"}, {20, "2"}, {11, "5"}, {21, "12"}})) + Eof());
    s.CaricaPianoProgetto(piano);
    // The reference is used again after New, which empties this same drawing and does not put
    // another in its place.
    const PlanixDrawing &d = f->Disegni()->Piano1().drawing();
    ASSERT_EQ(d.Entities.Count(), 1);
    EXPECT_EQ(DirezioneNord.Y1, 12);

    // New empties the plan although no project window shows it: no entity, no North, unchanged.
    ASSERT_FALSE(FinestraProgettoInstallata());
    Esegui("menu_nuovo");
    EXPECT_EQ(d.Entities.Count(), 0);
    EXPECT_EQ(DirezioneNord.Y1, 0);
    EXPECT_FALSE(s.DisegnoProgettoModificato());

    // The entries go with the window, so nothing calls into its drawings once they are gone.
    ProgettoModificato = false;
    // The changed flag was cleared just before, so closing asks nothing. The window is then
    // destroyed, while the table of entries that s refers to stays and can be checked for empty
    // places.
    f->close();
    Distruggi();
    EXPECT_FALSE(s.CaricaPianoProgetto || s.DisegnoProgettoModificato || s.AzzeraStatoDisegnoProgetto ||
                 s.NuovoPianoProgetto);
    EXPECT_FALSE(FornitorePianoInstallato());
}

namespace {

// A line on the project's plan, as a take-off command leaves it.
void Disegna(frmMain &f, double x)
{
    // AddEntity leaves the new entity as the drawing's current one, and the calls after it fill
    // that one in: a line from (x, 0) to (x, 4). The x is what Linee later reads to tell one line
    // from another.
    PlanixDrawing &d = f.Disegni()->Piano1().drawing();
    d.AddEntity(QStringLiteral("0"));
    d.Entity->setEntityType(QStringLiteral("LINE"));
    d.Entity->setX0(x), d.Entity->setY0(0), d.Entity->setX1(x), d.Entity->setY1(4);
}

// The x of the plan's lines.
std::vector<double> Linee(frmMain &f)
{
    // Entities of other types are passed over, and the values come in the drawing's own order, so
    // a plan can be compared as a plain list of numbers.
    std::vector<double> x;
    for (const auto &e : f.Disegni()->Piano1().drawing().Entities)
        if (e->EntityType() == QLatin1String("LINE"))
            x.push_back(e->X0());
    return x;
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray ContenutoFile(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Whatever is drawn on the plan of the open project is saved with it and asked about: on the blank
// drawing of a new project, after New that follows a project with a plan, and on a project opened
// without one.
TEST_F(ProvaFinestra, APlanDrawnOnABlankDrawingIsSavedAndCountsAsAChange)
{
    ASSERT_TRUE(Avvia());
    auto apri1 = [&](const char *nome) {
        apri.push_back({Percorso(QString::fromLatin1(nome)), 1});
        Esegui("mnuFileOpen");
    };
    // Saves under a new name in the test's folder and checks that the change flag went off. A
    // failed ASSERT in a lambda leaves only the lambda, so the test goes on and reports what
    // follows as well.
    auto salvaCome = [&](const char *nome) {
        salva.push_back({Percorso(QString::fromLatin1(nome)), 1});
        Esegui("menu_salvan");
        ASSERT_FALSE(ProgettoModificato) << nome << registro->testiBox().join("|").toStdString();
    };

    Esegui("menu_nuovo");
    EXPECT_FALSE(f->Voce("menu_salvan")->isEnabled());
    // Unlike the other changes made in these tests, nothing is reported to the window by hand
    // here: the drawing itself has to turn Save As on.
    Disegna(*f, 3);
    // The drawing counts as a change: Save As comes on, New asks, Annulla keeps it.
    EXPECT_TRUE(f->Voce("menu_salvan")->isEnabled());
    // Assigning replaces the whole queue of answers, so nothing left from earlier steps can answer
    // this question.
    registro->risposte = {Risposta::Annulla};
    Esegui("menu_nuovo");
    ASSERT_EQ(registro->box.size(), 1u);
    EXPECT_EQ(registro->box[0].testo, "Il progetto \"(senza nome)" + Domanda);
    EXPECT_EQ(Linee(*f), std::vector<double>{3});
    salvaCome("nuovo.osv");
    const QByteArray scritto = ContenutoFile(Percorso("nuovo.osv"));
    EXPECT_TRUE(scritto.contains("<FileDXF>")) << scritto.left(400).toStdString();
    EXPECT_TRUE(scritto.contains("<ImmaginiDXF"));
    // Once saved the plan is no change: closing the project goes without a question.
    registro->box.clear();
    Esegui("menu_nuovo");
    TogliAvvisoRisultati(registro->box);
    EXPECT_TRUE(registro->box.empty()) << registro->testiBox().join("\n").toStdString();
    EXPECT_TRUE(Linee(*f).empty());
    apri1("nuovo.osv");
    EXPECT_EQ(Linee(*f), std::vector<double>{3});

    // New after a project that had a plan: the new drawing is the new project's.
    Esegui("menu_nuovo");
    // Each drawing gets its own x, 3, 7 and 9, so the list read after a load tells which project's
    // plan is on screen.
    Disegna(*f, 7);
    salvaCome("dopo.osv");
    Esegui("menu_nuovo");
    apri1("dopo.osv");
    EXPECT_EQ(Linee(*f), std::vector<double>{7});

    // A project without a plan, opened after one with a plan: its drawing starts blank.
    Esegui("menu_nuovo");
    Modifica(QStringLiteral("Senza pianta"));
    salvaCome("senza.osv");
    EXPECT_FALSE(ContenutoFile(Percorso("senza.osv")).contains("<FileDXF>"));
    // Opening the project with a plan first leaves a line at 3 in the drawing; the next load, of a
    // project without one, has to clear it.
    apri1("nuovo.osv");
    apri1("senza.osv");
    EXPECT_TRUE(Linee(*f).empty());
    Disegna(*f, 9);
    registro->box.clear();
    Esegui("menu_salva");
    Esegui("menu_nuovo");
    // New and a fresh load stand between the save and the check, so the line at 9 must come from
    // the file.
    apri1("senza.osv");
    EXPECT_EQ(Linee(*f), std::vector<double>{9});
    TogliAvvisoRisultati(registro->box);
    EXPECT_TRUE(registro->box.empty()) << registro->testiBox().join("\n").toStdString();
}

TEST_F(ProvaFinestra, ChangedDrawingCountsAsChangeForOpenAndClose)
{
    ASSERT_TRUE(Avvia());
    Esegui("menu_nuovo");
    bool disegnoCambiato = true;
    int azzeramenti = 0;
    sottosistemi().DisegnoProgettoModificato = [&] { return disegnoCambiato; };
    sottosistemi().AzzeraStatoDisegnoProgetto = [&] { ++azzeramenti; disegnoCambiato = false; };

    // New and Open ask alike when only the drawing changed; Annulla keeps the project.
    registro->risposte = {Risposta::Annulla, Risposta::Annulla};
    Esegui("menu_nuovo");
    Esegui("mnuFileOpen");
    EXPECT_EQ(registro->box.size(), 2u);
    EXPECT_TRUE(titoliDialoghi.isEmpty());
    // A refused question must leave the drawing's changed state alone; only going on without
    // saving clears it, once, as the close below shows.
    EXPECT_EQ(azzeramenti, 0);

    registro->risposte.push_back(Risposta::No);
    EXPECT_TRUE(Chiudi());
    EXPECT_EQ(azzeramenti, 1);
    // The functions refer to variables of this body, so they are taken out before those are gone.
    sottosistemi().DisegnoProgettoModificato = nullptr;
    sottosistemi().AzzeraStatoDisegnoProgetto = nullptr;
}

TEST_F(ProvaFinestra, NewOnAChangedProjectFollowsTheAnswer)
{
    ASSERT_TRUE(Avvia());
    Esegui("menu_nuovo");
    Modifica(QStringLiteral("Da tenere"));

    registro->risposte = {Risposta::Annulla};
    Esegui("menu_nuovo");
    EXPECT_EQ(DatiProgetto.progetto, "Da tenere");

    // "Sì" with a project never saved, and the Save As dialog left: nothing changes.
    registro->risposte = {Risposta::Si};
    // The empty choice is the dialog left without a file. The save did not happen, so New has to
    // stop as if the answer had been Annulla.
    salva.push_back({});
    Esegui("menu_nuovo");
    EXPECT_EQ(DatiProgetto.progetto, "Da tenere");
    EXPECT_TRUE(ProgettoModificato);

    registro->risposte = {Risposta::No};
    // The initialising text of the first New is wiped, so the check below sees only what this New
    // writes: the one over an open project does not show that text.
    registro->scritture[0].clear();
    Esegui("menu_nuovo");
    EXPECT_TRUE(DatiProgetto.progetto.isEmpty());
    EXPECT_FALSE(ProgettoModificato);
    EXPECT_FALSE(registro->scritture[0].contains("Inizializzazione progetto in corso..."));
    EXPECT_TRUE(f->Voce("menu_fabbisogno")->isEnabled());
    // Three News on a changed project, one question each: Annulla, then Sì with the dialog left,
    // then No. Only the last goes through, after which nothing is left to ask.
    EXPECT_EQ(registro->box.size(), 3u);

    // Help texts of menu items go into panel 1.
    QStatusTipEvent aiuto(QStringLiteral("Crea un nuovo progetto"));
    // The event is sent directly, as Qt sends it when the mouse passes over a menu entry.
    QCoreApplication::sendEvent(f.get(), &aiuto);
    EXPECT_EQ(f->pannelloStato(1)->text(), "Crea un nuovo progetto");
}

TEST_F(ProvaFinestra, UpdateCheckAtStartOnlyForSettingOne)
{
    // Declared outside the loop so that it gathers the calls of all three starts. Only the last
    // start, with setting 1, may add one, with mode 0, hence the single 0 expected at the end.
    std::vector<int> controlli;
    sottosistemi().ControllaAggiornamenti = [&](int modo) { controlli.push_back(modo); };
    for (const char *valore : {"0", "2", "1"}) {
        SCOPED_TRACE(valore);
        // The state is renewed by hand for each value, since the setting has to be in place before
        // the window starts.
        TearDown();
        SetUp();
        ScriviImpostazione("Settings", "OptAggDisp", valore);
        ASSERT_TRUE(Avvia());
        // The check runs from the event loop, once the window is shown.
        EXPECT_TRUE(controlli.empty() || controlli.size() == 1);
        QCoreApplication::processEvents();
    }
    sottosistemi().ControllaAggiornamenti = nullptr;
    EXPECT_EQ(controlli, std::vector<int>{0});
}

TEST_F(ProvaFinestra, SiblingProgramFileTakesThisProgramsExtensionInItsTitle)
{
    ASSERT_TRUE(Avvia());
    Esegui("menu_nuovo");
    Modifica(QStringLiteral("Impianto"));
    salva.push_back({Percorso("impianto.tvr"), 1});
    Esegui("menu_salvan");
    Esegui("menu_nuovo");
    apri.push_back({Percorso("impianto.tvr"), 1});
    Esegui("mnuFileOpen");
    // Only the title changes its extension, impianto.tvr being shown as impianto.osv; the path
    // keeps the real name of the file.
    EXPECT_EQ(TitoloProgetto, "impianto.osv");
    EXPECT_EQ(PercorsoProgetto, Percorso("impianto.tvr"));
    EXPECT_EQ(DatiProgetto.progetto, "Impianto");
}

TEST_F(ProvaFinestra, PlanGoesToTheDrawingControlUnlessOpenedWithoutIt)
{
    std::vector<QString> piani;
    // The project window's button "Interventi migliorativi..." is off while a file loads.
    struct Interventi : FinestraProgetto {
        // Records each switch in order, so that both the number of loads and the off-then-on order
        // can be checked.
        void AbilitaInterventiMigliorativi(bool a) override { stati.push_back(a); }
        std::vector<bool> stati;
    } progetto;
    InstallaFinestraProgetto(&progetto);
    // Put in place before the start, and still the function that the loads below call: the start
    // does not replace an entry that is already set.
    sottosistemi().CaricaPianoProgetto = [&](const PianoProgetto &p) { piani.push_back(p.FileDXF); };
    ASSERT_TRUE(Avvia());
    Esegui("menu_nuovo");
    Modifica(QStringLiteral("Con pianta"));
    // The shortest text that still counts as a plan: a DXF with an empty entities section. What
    // matters is whether it is handed on, not what it draws.
    ProgettoAperto().PianoDisegno.FileDXF = QStringLiteral("  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n");
    // The two options are given opposite values, so the menu's check marks can match only if each
    // is taken from the loaded plan.
    ProgettoAperto().PianoDisegno.ShowGrid = true;
    ProgettoAperto().PianoDisegno.ShowAxes = false;
    salva.push_back({Percorso("pianta.osv"), 1});
    Esegui("menu_salvan");

    Esegui("menu_nuovo");
    // The second filter leaves the plan out: the other data loads, the plan control is not called
    // and the open project holds no plan. The choice must last for this one load.
    apri.push_back({Percorso("pianta.osv"), 2});   // "senza disegno"
    Esegui("mnuFileOpen");
    EXPECT_EQ(DatiProgetto.progetto, "Con pianta");
    EXPECT_TRUE(piani.empty());
    EXPECT_FALSE(ProgettoAperto().PianoDisegno.Presente());
    EXPECT_FALSE(DisegnoPresente);

    apri.push_back({Percorso("pianta.osv"), 1});   // the next load is a full one again
    Esegui("mnuFileOpen");
    ASSERT_EQ(piani.size(), 1u);
    EXPECT_TRUE(piani[0].contains("ENTITIES"));
    EXPECT_TRUE(f->Voce("mnuShowGrid")->isChecked());
    EXPECT_FALSE(f->Voce("mnuShowAxes")->isChecked());
    // Each load turns the button off and then on again, so two loads give false, true, false,
    // true. New and the save add nothing.
    EXPECT_EQ(progetto.stati, (std::vector<bool>{false, true, false, true}));
    // Both the function and the project window belong to this body, so the global entries are
    // cleared before they go.
    sottosistemi().CaricaPianoProgetto = nullptr;
    InstallaFinestraProgetto(nullptr);
}

// Leaving out the plan is a choice for one load, and it has to end even when that load is refused.
// If it lasted, the next project would open without its plan and a save would then write the file
// without it.
TEST_F(ProvaFinestra, ARefusedLoadWithoutDrawingLeavesTheNextLoadAndSaveWithThePlan)
{
    std::vector<QString> piani;
    sottosistemi().CaricaPianoProgetto = [&](const PianoProgetto &p) { piani.push_back(p.FileDXF); };
    ASSERT_TRUE(Avvia());
    Esegui("menu_nuovo");
    Modifica(QStringLiteral("Con pianta"));
    ProgettoAperto().PianoDisegno.FileDXF = QStringLiteral("  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n");
    const QString pianta = Percorso("pianta.osv");
    salva.push_back({pianta, 1});
    Esegui("menu_salvan");
    ASSERT_TRUE(QFileInfo::exists(pianta));

    // Refused with the filter "senza disegno": a missing file, a file of another program, a file that
    // starts as a project and is none.
    auto scrivi = [&](const char *nome, const QByteArray &testo) {
        QFile f(Percorso(QString::fromLatin1(nome)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
        return f.fileName();
    };
    const QString rifiutati[] = {Percorso("manca.osv"), scrivi("disegno.osv", "  0\nSECTION\n  2\nHEADER\n"),
                                 scrivi("rotto.osv", "<!-- progetto -->\n<Progetto><Dati>")};
    // Exactly one plan must have been handed over since the last check. The list is emptied at the
    // end, so that the next round counts from zero.
    auto caricaConPianta = [&](const char *come) {
        SCOPED_TRACE(come);
        ASSERT_EQ(piani.size(), 1u);
        EXPECT_TRUE(piani[0].contains("ENTITIES"));
        EXPECT_TRUE(ProgettoAperto().PianoDisegno.Presente());
        EXPECT_TRUE(DisegnoPresente);
        piani.clear();
    };
    for (const QString &rifiutato : rifiutati) {
        SCOPED_TRACE(rifiutato.toStdString());
        registro->box.clear();
        apri.push_back({rifiutato, 2});
        Esegui("mnuFileOpen");
        EXPECT_FALSE(registro->box.empty());   // the refusal is told
        EXPECT_TRUE(piani.empty());
    }
    apri.push_back({pianta, 1});
    Esegui("mnuFileOpen");
    caricaConPianta("menu");

    for (const QString &rifiutato : rifiutati) {
        apri.push_back({rifiutato, 2});
        Esegui("mnuFileOpen");
    }
    // The refused files did not enter the recent list, so the first entry is still the good
    // project and can be used to open it the second way.
    ASSERT_EQ(FileRecenti[1], pianta);
    Esegui("mnuFileMRU1");
    caricaConPianta("recent list");

    // The save after such a load writes the plan.
    apri.push_back({rifiutati[1], 2});
    Esegui("mnuFileOpen");
    apri.push_back({pianta, 1});
    Esegui("mnuFileOpen");
    // Forgets the load just made, so that only the one after the save and New is counted. If the
    // save had dropped the plan, that load would hand nothing over.
    piani.clear();
    Esegui("menu_salva");
    Esegui("menu_nuovo");
    apri.push_back({pianta, 1});
    Esegui("mnuFileOpen");
    caricaConPianta("after a save");
    sottosistemi().CaricaPianoProgetto = nullptr;
}

TEST(MessaggiQt, ABoxShowsItsTextAsPlainText)
{
    // A server's reply or a file's text can hold markup: a box shows it as the characters they are.
    QWidget finestra;
    MessaggiQt m(&finestra, {nullptr, nullptr, nullptr});
    // Starts from a value other than the expected one, so the check cannot pass if the timer's
    // function never ran.
    Qt::TextFormat formato = Qt::AutoText;
    QString testo;
    // Mostra does not return until the box is closed. The timer is set before the call and fires
    // inside the box's own event loop, where the box can be read and its first button pressed.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        formato = box->textFormat();
        testo = box->text();
        box->buttons().value(0)->click();
    });
    m.Mostra("<font color=red size=7><a href=\"https://x.example\">aggiorna</a></font>", Pulsanti::Ok, Icona::Avviso, "t", 0);
    EXPECT_EQ(formato, Qt::PlainText);
    EXPECT_EQ(testo, "<font color=red size=7><a href=\"https://x.example\">aggiorna</a></font>");
}

TEST(MessaggiQt, ABoxShownFromADialogBelongsToThatDialog)
{
    // A range message of a dialog opens over the dialog, not over the main window behind it, whatever
    // window is active (offscreen none is once a dialog has closed); with no dialog open, over the
    // main window.
    QWidget finestra;
    MessaggiQt m(&finestra, {nullptr, nullptr, nullptr});
    QWidget *padre = nullptr;
    // Has to be called just before each Mostra, since it sets a timer for one box only: it notes
    // the box's parent and then closes the box.
    const auto rispondi = [&padre] {
        QTimer::singleShot(0, [&padre] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            padre = box->parentWidget();
            box->buttons().value(0)->click();
        });
    };
    QDialog dialogo;
    // Two loops are nested: this timer fires inside the dialog's loop and opens the message, whose
    // own loop fires the second timer. Once the message is answered the dialog is rejected and
    // exec returns.
    QTimer::singleShot(0, [&] {
        rispondi();
        m.Mostra("Valore fuori dai limiti", Pulsanti::Ok, Icona::Avviso, "t", 0);
        dialogo.reject();
    });
    dialogo.exec();
    EXPECT_EQ(padre, &dialogo);
    rispondi();
    m.Mostra("Valore fuori dai limiti", Pulsanti::Ok, Icona::Avviso, "t", 0);
    EXPECT_EQ(padre, &finestra);
}

TEST(TraduzioneQt, QtsOwnDialogsSpeakItalian)
{
    // The file dialogs' and the message boxes' own texts come from Qt's translation.
    ASSERT_TRUE(InstallaTraduzioneQt(QLocale(QLocale::Italian, QLocale::Italy)))
        << "Qt's Italian translation (qt6-translations-l10n) is not installed";
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), "&Apri");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annulla");
    // The translators are installed on the application, so they would change the texts of every
    // later test. The list is a copy of pointers, so deleting the objects while going through it
    // is allowed.
    for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

TEST_F(ProvaFinestra, SigtermKeepsAChangedProjectInARecoveryCopyOfferedAtTheNextStart)
{
    ASSERT_TRUE(Avvia());
    Esegui("menu_nuovo");
    Modifica(QStringLiteral("Chiuso dal sistema"));
    ASSERT_TRUE(ProgettoModificato);
    registro->box.clear();
    // The system's close asks nothing, and loses nothing: the project is in the copy, the settings
    // are written.
    EXPECT_TRUE(ChiudiDalSistema());
    TogliAvvisoRisultati(registro->box);
    EXPECT_TRUE(registro->box.empty()) << registro->testiBox().join('|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(frmMain::PercorsoCopiaRecupero()));
    EXPECT_FALSE(LeggiImpostazione("Settings", "MainWidth").isEmpty());

    Ricrea();
    // The answer is queued before the start, because the offer to recover the project comes during
    // Avvia.
    registro->risposte = {Risposta::Si};
    ASSERT_TRUE(Avvia());
    ASSERT_FALSE(registro->box.empty());
    EXPECT_TRUE(registro->box[0].testo.startsWith("Il programma è stato chiuso dal sistema mentre il progetto "
                                                  "\"(senza nome)\" aveva modifiche non salvate"))
        << registro->box[0].testo.toStdString();
    EXPECT_EQ(DatiProgetto.progetto, "Chiuso dal sistema");
    // The recovered project comes back as it was, changed and without a file. Its path is not that
    // of the copy, so a save asks for a name.
    EXPECT_TRUE(ProgettoModificato);
    EXPECT_TRUE(ProgettoSenzaNome);
    EXPECT_EQ(TitoloProgetto, "(senza nome)");
    // The copy is used once: it is gone after the recovery, which is why the third start has
    // nothing to offer. It also stays out of the recent list.
    EXPECT_FALSE(QFileInfo::exists(frmMain::PercorsoCopiaRecupero()));
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(FileRecenti[std::size_t(n)].isEmpty()) << n;
    // Clears the change so that closing asks no question and the project is not offered once more.
    ProgettoModificato = false;
    ASSERT_TRUE(Chiudi());

    // A third start has nothing to offer.
    Ricrea();
    ASSERT_TRUE(Avvia());
    EXPECT_TRUE(registro->box.empty());
}

// A system close while an archive card has edits not yet stored asks no store question (whose refusal
// could not keep them once the program is gone): the edits go into an exchange file beside the
// recovery copy, the archive keeps its row, and the next start says where the file is; imported, it
// brings the edits back as a new record.
TEST_F(ProvaFinestra, SigtermKeepsAnArchiveCardsEditsInAFileToldOfAtTheNextStart)
{
    // The archive windows as the program registers them, for this test only.
    struct Ripristina {
        // Keeps the list of child windows as it was and puts it back however the body is left, so
        // the registration below does not reach other tests.
        decltype(sottosistemi().finestreFiglie) prima = sottosistemi().finestreFiglie;
        ~Ripristina() { sottosistemi().finestreFiglie = prima; }
    } ripristina;
    RegistraFinestreArchivi();
    ASSERT_TRUE(Avvia());
    ConnessioneSQL &c = ConnessioneArchivio();
    // The table is emptied first, so the card opens on the one row inserted here and the counts
    // further down concern nothing else.
    ASSERT_TRUE(c.Esegui("DELETE FROM \"Materiali\""));
    ASSERT_TRUE(c.Inserisci("Materiali", {"tipologia", "Descrizione", "densità", "nascondi"},
                            {"Intonaci", "Intonaco di calce", 1400.0, 0}, "ID_materiale"));
    // Presses the toolbar button and looks for the archive window among the child windows by its
    // tag. It gives null when none has opened, so callers check the result.
    const auto materiali = [this]() -> FinestraArchivio * {
        f->Pulsante("Materiali")->trigger();
        for (QMdiSubWindow *s : f->mdiArea()->subWindowList())
            if (auto *a = dynamic_cast<FinestraArchivio *>(s->widget()); a && a->Tag() == "Materiali")
                return a;
        return nullptr;
    };
    auto *archivio = materiali();
    ASSERT_TRUE(archivio);
    ControlloreArchivio &k = archivio->Controllore();
    ASSERT_EQ(k.Valore("Descrizione").toString(), "Intonaco di calce");
    // The two values are set on the card but not stored: the row in the database stays as it was,
    // and the edits exist only in the controller until the close.
    k.ImpostaValore("Descrizione", "Intonaco modificato, non memorizzato");
    k.ImpostaValore(QString::fromUtf8("densità"), 1550.0);
    ASSERT_TRUE(k.RecordModificato());
    registro->box.clear();
    EXPECT_TRUE(ChiudiDalSistema());
    TogliAvvisoRisultati(registro->box);
    EXPECT_TRUE(registro->box.empty()) << registro->testiBox().join('|').toStdString();
    // The file stands in the recovery copy's folder and its name ends with the archive's own name.
    const QString file = QFileInfo(frmMain::PercorsoCopiaRecupero()).absoluteDir().filePath("CopiaDiRecupero_Materiali.xml");
    ASSERT_TRUE(QFileInfo::exists(file));

    Ricrea();
    ASSERT_TRUE(Avvia());
    // The original row must still be there under its old description, which shows that the close
    // did not store the edits on its own.
    EXPECT_EQ(ConnessioneArchivio()
                  .Valore("SELECT COUNT(*) FROM \"Materiali\" WHERE \"Descrizione\"=?", {"Intonaco di calce"})
                  .toInt(),
              1);
    ASSERT_EQ(registro->box.size(), 1u) << registro->testiBox().join('|').toStdString();
    EXPECT_TRUE(registro->box[0].testo.startsWith("Il programma è stato chiuso dal sistema mentre una scheda degli "
                                                  "archivi aveva modifiche non memorizzate"))
        << registro->box[0].testo.toStdString();
    EXPECT_TRUE(registro->box[0].testo.contains(QDir::toNativeSeparators(file)));
    // The earlier pointer belonged to the window that has been replaced, so the archive is opened
    // again and looked up anew.
    archivio = materiali();
    ASSERT_TRUE(archivio);
    registro->box.clear();
    // The import reports a failure by its returned text; an empty one means that it went through.
    EXPECT_EQ(archivio->ImportaTabella(file), QString());
    const RisultatoSQL r = ConnessioneArchivio().Interroga(
        "SELECT \"densità\" FROM \"Materiali\" WHERE \"Descrizione\"=?", {"Intonaco modificato, non memorizzato"});
    ASSERT_TRUE(r.riuscito);
    ASSERT_EQ(r.righe.size(), 1u);
    EXPECT_DOUBLE_EQ(r.righe[0][0].toDouble(), 1550);

    // The next start has nothing more to tell.
    ASSERT_TRUE(Chiudi());
    Ricrea();
    ASSERT_TRUE(Avvia());
    EXPECT_TRUE(registro->box.empty()) << registro->testiBox().join('|').toStdString();
}

TEST_F(ProvaFinestra, AboutShowsNameVersionAndTheSourcesAndLicencesOfWhatTheProgramShips)
{
    ASSERT_TRUE(Avvia());
    QString titolo, nome, versione, fonti, archivio;
    bool trovato = false;
    // Set before the command, because the box is modal and Esegui returns only when it is closed.
    // The texts are copied into local variables while the window exists, and accept() lets the
    // command end.
    QuandoAperto([&](QWidget *w) {
        trovato = w->objectName() == QLatin1String("frmInformazioni");
        titolo = w->windowTitle();
        if (auto *l = w->findChild<QLabel *>(QStringLiteral("NomeProgramma")))
            nome = l->text();
        if (auto *l = w->findChild<QLabel *>(QStringLiteral("VersioneProgramma")))
            versione = l->text();
        if (auto *l = w->findChild<QLabel *>(QStringLiteral("ArchivioProgramma")))
            archivio = l->text();
        if (auto *t = w->findChild<QTextBrowser *>(QStringLiteral("FontiDati")))
            fonti = t->toPlainText();
        w->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/informazioni.png"));
        static_cast<QDialog *>(w)->accept();
    });
    Esegui("mnuHelpAbout");
    // Checked before the texts: with no window, or another one, they would be empty or belong to
    // something else.
    ASSERT_TRUE(trovato);
    EXPECT_EQ(titolo, "Informazioni su Rododiz Ovuvidedivez 10");
    EXPECT_EQ(nome, "Rododiz Ovuvidedivez 10");
    // The version the project files and the update check carry.
    const VersioneProgramma v = VersioneCorrente();
    // The minor number is padded to two digits and the revision to four, so 1, 2 and 3 would read
    // "Versione 1.02.0003".
    EXPECT_EQ(versione, QStringLiteral("Versione %1.%2.%3")
                            .arg(v.major)
                            .arg(v.minor, 2, 10, QLatin1Char('0'))
                            .arg(v.revisione, 4, 10, QLatin1Char('0')));
    for (const char *atteso : {"Fonte: ISTAT", "CC BY 3.0 IT", "D.P.R. 26 agosto 1993, n. 412", "D.P.R. 28 giugno 1977, n. 1052",
                               "EUPL-1.2", "Regione Piemonte", "Liberation Sans", "SIL Open Font License 1.1"})
        EXPECT_TRUE(fonti.contains(QString::fromUtf8(atteso))) << atteso;
    // Where the user's archive is, and how to keep a copy.
    EXPECT_TRUE(archivio.contains(PercorsoArchivioAperto())) << archivio.toStdString();
    // Any text contains the empty string, so the search for the path above proves something only
    // if the path is not empty.
    EXPECT_FALSE(PercorsoArchivioAperto().isEmpty());
    EXPECT_TRUE(archivio.contains(QStringLiteral("copia di sicurezza"))) << archivio.toStdString();
    // The About box opens with no message box beside it.
    EXPECT_TRUE(registro->box.empty()) << registro->testiBox().join('|').toStdString();
}

// A file that is read only in part opens with what was dropped or changed, and the first Save over
// it asks; No keeps the file and the project marked as changed.
TEST_F(ProvaFinestra, AFileReadInPartSaysSoOnOpeningAndTheFirstSaveAsks)
{
    ASSERT_TRUE(Avvia());
    Esegui("menu_nuovo");
    Modifica(QStringLiteral("Casa"));
    const QString percorso = Percorso("casa.osv");
    salva.push_back({percorso, 1});
    Esegui("menu_salvan");
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray contenuto = f.readAll();
    f.close();
    const qsizetype fine = contenuto.lastIndexOf("</ProgettoDeruvod>");
    ASSERT_GT(fine, 0);
    // A zone numbered 500 is put in just before the last closing tag. The file stays well formed
    // and everything else in it loads, but this zone is dropped and the message names it.
    contenuto.insert(fine, "<ZoneTermiche><ZonaTermica><Numero>500</Numero><volume>250</volume></ZonaTermica>"
                           "</ZoneTermiche>");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenuto);
    f.close();

    Esegui("menu_nuovo");
    registro->box.clear();
    apri.push_back({percorso, 1});
    Esegui("mnuFileOpen");
    ASSERT_FALSE(registro->box.empty());
    const QString apertura = registro->box.back().testo;
    EXPECT_TRUE(apertura.contains("è stato letto solo in parte")) << apertura.toStdString();
    EXPECT_TRUE(apertura.contains("numero 500 scartato")) << apertura.toStdString();
    // The project keeps the path of the file, so Save would write over the full content with what
    // was read; this is what the question below guards.
    EXPECT_EQ(PercorsoProgetto, percorso);

    registro->box.clear();
    registro->risposte = {Risposta::No};
    Esegui("menu_salva");
    ASSERT_EQ(registro->box.size(), 1u) << registro->testiBox().join("|").toStdString();
    EXPECT_TRUE(registro->box[0].testo.contains("letto solo in parte"));
    QFile dopo(percorso);
    ASSERT_TRUE(dopo.open(QIODevice::ReadOnly));
    // Compared with the bytes as altered above, dropped zone included: the answer No must not
    // touch the file.
    EXPECT_EQ(dopo.readAll(), contenuto);
    EXPECT_TRUE(ProgettoModificato);
}
