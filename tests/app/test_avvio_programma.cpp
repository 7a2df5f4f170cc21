// The program as a user starts it, offscreen: wired by its composition root, a project named on the
// command line, the report window opened from the menu, a document built there (the window's
// dispatcher calculates first), and the close that writes the settings back.
#include "app/composizione.h"
#include "archive_db/base_dati.h"
#include "programma_prova.h"
#include "common/registro_messaggi.h"
#include "common/stampa_qstring.h"
#include "costruttore_progetto.h"
#include "documents/documento.h"
#include "documents/genera_documento.h"
#include "documents/ui/frm_relazione_calcolo.h"
#include "engine/calcolo.h"
#include "engine/stato_calcolo.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/calcoli.h"
#include "model/stato_progetto.h"
#include "model/valori_predefiniti.h"
#include "platform/caratteri_programma.h"
#include "platform/controllo_testo.h"
#include "platform/impostazioni.h"
#include "platform/ui/selettore_data.h"
#include "project_file/scrittura.h"
#include "servizi_finestre/finestra_figlia.h"
#include "shell/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QCalendarWidget>
#include <QLibraryInfo>
#include <QTranslator>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// The engine tests' detached house: a gas boiler that also makes the hot water, sun on its windows.
void CasaConCaldaia()
{
    CostruttoreProgetto::Casa();
    DatiProgetto.progetto = QStringLiteral("Casa Rossi");
}

TEST(AvvioProgramma, ApreUnProgettoCalcolaCostruisceUnDocumentoEdEsce)
{
    CartellaProgramma cartella;
    // What the options dialog left at the end of the previous run.
    ScriviImpostazione("Stampa", "StampaProgettista", "1");
    ScriviImpostazione("Intestazione", "Name", "Mario Rossi");
    ScriviImpostazione("Intestazione", "Company", "Studio Rossi");

    CasaConCaldaia();
    const QString percorso = cartella.Percorso("casa.osv");
    ASSERT_TRUE(ScriviFileProgetto(percorso, false));
    CostruttoreProgetto vuoto;   // the program starts with nothing open

    auto f = ComponiProgramma();
    // Gone before the window: it puts back what it found installed, the window's own boxes.
    std::optional<RegistroMessaggi> registro;
    registro.emplace();
    ASSERT_TRUE(f->Avvia({percorso}));
    f->show();
    QApplication::setActiveWindow(f.get());
    EXPECT_EQ(PercorsoProgetto, percorso);
    EXPECT_EQ(TitoloProgetto, QStringLiteral("casa.osv"));
    EXPECT_EQ(DatiProgetto.progetto, QStringLiteral("Casa Rossi"));

    f->Voce(QStringLiteral("mnuRelazioni"))->trigger();
    QApplication::processEvents();
    auto *relazione = dynamic_cast<frmRelazioneCalcolo *>(f->FiglioAttivo());
    ASSERT_NE(relazione, nullptr);
    const int i = relazione->Combo1->findText(QStringLiteral("Relazione di calcolo"));
    ASSERT_GE(i, 0);
    relazione->Combo1->setCurrentIndex(i);
    emit relazione->Combo1->activated(i);
    QApplication::processEvents();

    // The calculation report of the loaded project, in the frame of every document.
    ControlloTesto &ctl = relazione->TXTextControl1();
    EXPECT_TRUE(registro->testiBox().isEmpty()) << registro->testiBox().join("\n").toStdString();
    EXPECT_EQ(ctl.Documento(ControlloTesto::Intestazione)->toPlainText(),
              QStringLiteral("Progettista: Mario Rossi Società: Studio Rossi - casa.osv\n"));
    const QString corpo = ctl.Documento(ControlloTesto::Corpo)->toPlainText();
    EXPECT_TRUE(corpo.contains(QStringLiteral("Legge 09/01/1991 n.10")));
    EXPECT_TRUE(corpo.contains(QStringLiteral("Casa Rossi")));
    EXPECT_TRUE(corpo.contains(QStringLiteral("Il progettista")));

    // Nothing changed the project: the close asks nothing and writes the settings back.
    EXPECT_FALSE(ProgettoModificato);
    EXPECT_TRUE(f->close());
    QApplication::processEvents();
    EXPECT_EQ(LeggiImpostazione("Settings", "Recent1"), percorso);
    EXPECT_FALSE(LeggiImpostazione("Settings", "MainWidth").isEmpty());
    EXPECT_EQ(LeggiImpostazione("Stampa", "StampaProgettista"), QStringLiteral("1"));

    registro.reset();
    f.reset();
}

// A file that keeps no window layout (an older version's) opens in a window of a new project's size,
// not in one shrunk to its title bar; a window opened beside it stays inside the main window's frame.
TEST(AvvioProgramma, LeFinestreSiApronoDentroLaCornice)
{
    CartellaProgramma cartella;
    const QString file = cartella.Percorso("senza_layout.osv");
    ASSERT_TRUE(QFile::copy(QStringLiteral(DERUVOD_FIXTURES "/project_file/versione_9_02.osv"), file));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    CostruttoreProgetto vuoto;

    auto f = ComponiProgramma();
    ASSERT_TRUE(f->Avvia({file}));
    f->show();
    ASSERT_EQ(TitoloProgetto, QStringLiteral("senza_layout.osv"));
    ASSERT_EQ(f->mdiArea()->subWindowList().size(), 1);
    const QSize aperta = f->mdiArea()->subWindowList().front()->size();

    // The results window, about as wide as the project's, opens inside the frame beside it.
    f->resize(1600, 1000);
    QApplication::processEvents();
    f->Voce(QStringLiteral("menu_fabbisogno"))->trigger();
    QApplication::processEvents();
    ASSERT_EQ(f->mdiArea()->subWindowList().size(), 2);
    const QRect area = f->mdiArea()->viewport()->rect();
    for (const QMdiSubWindow *s : f->mdiArea()->subWindowList()) {
        SCOPED_TRACE(s->windowTitle().toStdString());
        ASSERT_LE(s->width(), area.width());
        EXPECT_TRUE(area.contains(s->geometry())) << s->x() << " " << s->y() << " in " << area.width() << "x" << area.height();
    }
    f->mdiArea()->subWindowList().back()->close();
    QApplication::processEvents();

    f->Voce(QStringLiteral("menu_nuovo"))->trigger();
    QApplication::processEvents();
    ASSERT_EQ(f->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(aperta, f->mdiArea()->subWindowList().front()->size());
    EXPECT_GT(aperta.width(), 600);
    EXPECT_GT(aperta.height(), 400);

    ProgettoModificato = false;
    f->close();
    f.reset();
}

// On a 1366 x 768 screen a new project's window, larger than the frame, is sized to it: the frame has no
// scroll bars, and the sheets' last rows and scroll bar stay in view.
TEST(AvvioProgramma, UnProgettoNuovoSuUnoSchermoPiccoloStaNellaCornice)
{
    CartellaProgramma cartella;
    CostruttoreProgetto vuoto;
    auto f = ComponiProgramma();
    ASSERT_TRUE(f->Avvia({}));
    f->resize(1366, 768);
    f->show();
    QApplication::processEvents();
    f->Voce(QStringLiteral("menu_nuovo"))->trigger();
    QApplication::processEvents();
    ASSERT_EQ(f->mdiArea()->subWindowList().size(), 1);
    const QRect area = f->mdiArea()->viewport()->rect();
    const QMdiSubWindow *s = f->mdiArea()->subWindowList().front();
    EXPECT_TRUE(area.contains(s->geometry())) << s->width() << "x" << s->height() << " in " << area.width() << "x"
                                              << area.height();
    EXPECT_GT(s->height(), area.height() - 10);
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(f->grab().save(dir + QStringLiteral("/progetto_nuovo_1366x768.png")));

    ProgettoModificato = false;
    f->close();
    f.reset();
}

// Without the program's font files the program starts all the same and says so in its status bar.
TEST(AvvioProgramma, SenzaIlCarattereDelProgrammaPartEELoDice)
{
    CartellaProgramma cartella;
    CostruttoreProgetto vuoto;
    QTemporaryDir senzaCaratteri;
    ASSERT_TRUE(senzaCaratteri.isValid());
    const QString avviso = InstallaCaratteriProgramma(senzaCaratteri.path());
    ASSERT_FALSE(avviso.isEmpty());

    auto f = ComponiProgramma();
    const bool avviato = f->Avvia({});
    const QLabel *pannello = f->findChild<QLabel *>(QStringLiteral("pannello1"));
    const QString scritto = pannello ? pannello->text() : QString();
    ProgettoModificato = false;
    f->close();
    f.reset();
    EXPECT_EQ(InstallaCaratteriProgramma(), QString());

    EXPECT_TRUE(avviato);
    EXPECT_EQ(scritto, avviso);
}

// What the first paint found: was the archive open, was the project of the command line loaded.
class PrimaPittura : public QObject {
public:
    bool dipinta = false, archivioAperto = false, progettoCaricato = false;
    QString progetto;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !dipinta) {
            dipinta = true;
            archivioAperto = ConnessioneArchivio().Aperta();
            progettoCaricato = !PercorsoProgetto.isEmpty();
        }
        return false;
    }
};

// main()'s start: the window is painted before the archive opens and the project named on the
// command line loads; both follow it with nothing asked, after main()'s own first step (the fonts).
// An input before the paint runs them first.
TEST(AvvioProgramma, LaFinestraSiDipingePrimaDellArchivioEDelProgettoDellaRigaDiComando)
{
    CartellaProgramma cartella;
    CasaConCaldaia();
    const QString percorso = cartella.Percorso("casa.osv");
    ASSERT_TRUE(ScriviFileProgetto(percorso, false));

    for (const bool tasto : {false, true}) {
        SCOPED_TRACE(tasto ? "a key pressed at once" : "left alone");
        CostruttoreProgetto vuoto;
        PercorsoProgetto.clear();
        ChiudiBaseDati();
        auto f = ComponiProgramma();
        // After the window, which installs its own message box; gone before it.
        std::optional<RegistroMessaggi> registro;
        registro.emplace();
        PrimaPittura pittura;
        f->installEventFilter(&pittura);
        QSignalSpy concluso(f.get(), &frmMain::AvvioConcluso);
        // main() gives the program's fonts here: after the paint, before the archive and the project.
        int primaDelResto = 0;
        bool restoDopo = false;
        f->AvviaEMostra({percorso}, [&] {
            ++primaDelResto;
            restoDopo = (tasto || pittura.dipinta) && !ConnessioneArchivio().Aperta() && PercorsoProgetto.isEmpty();
        });
        EXPECT_EQ(primaDelResto, 0);
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(ConnessioneArchivio().Aperta());
        EXPECT_TRUE(PercorsoProgetto.isEmpty());
        if (tasto) {
            QTest::keyClick(f.get(), Qt::Key_Shift);
            EXPECT_EQ(concluso.count(), 1);
        } else {
            ASSERT_TRUE(concluso.wait(5000));
            EXPECT_TRUE(pittura.dipinta);
            EXPECT_FALSE(pittura.archivioAperto);
            EXPECT_FALSE(pittura.progettoCaricato);
        }
        ASSERT_EQ(concluso.count(), 1);
        EXPECT_TRUE(concluso.at(0).at(0).toBool());
        EXPECT_EQ(primaDelResto, 1);
        EXPECT_TRUE(restoDopo);
        EXPECT_TRUE(ConnessioneArchivio().Aperta());
        EXPECT_EQ(PercorsoProgetto, percorso);
        EXPECT_EQ(DatiProgetto.progetto, QStringLiteral("Casa Rossi"));
        EXPECT_TRUE(registro->testiBox().isEmpty()) << registro->testiBox().join("\n").toStdString();
        QApplication::processEvents();
        EXPECT_EQ(concluso.count(), 1);   // once only: neither the paint nor the deadline runs it again
        ProgettoModificato = false;
        EXPECT_TRUE(f->close());
        f->removeEventFilter(&pittura);
        registro.reset();
        f.reset();
        EXPECT_EQ(LeggiImpostazione("Settings", "Recent1"), percorso);
    }
}

// An archive that cannot be opened is still told, after the window shows; on Interrompi the window
// goes, the start says so to main() (which ends the program), and nothing is written back.
TEST(AvvioProgramma, UnArchivioCheNonSiApreSiDiceDopoLaFinestraEIlProgrammaFinisce)
{
    CartellaProgramma cartella;
    CostruttoreProgetto vuoto;
    ChiudiBaseDati();
    ScriviImpostazione("OrigineDati", "DatabaseName", cartella.Percorso("manca/archivio.db"));
    auto f = ComponiProgramma();
    std::optional<RegistroMessaggi> registro;
    registro.emplace();
    registro->risposte = {Risposta::Interrompi};
    QSignalSpy concluso(f.get(), &frmMain::AvvioConcluso);
    f->AvviaEMostra({});
    EXPECT_TRUE(registro->box.empty());
    ASSERT_TRUE(concluso.wait(5000));
    EXPECT_FALSE(concluso.at(0).at(0).toBool());
    ASSERT_EQ(registro->box.size(), 1u);
    EXPECT_TRUE(registro->box[0].testo.startsWith(QStringLiteral("Errore nell'apertura della base dati")));
    EXPECT_TRUE(registro->box[0].testo.contains(QStringLiteral("manca")));
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(ConnessioneArchivio().Aperta());
    registro.reset();
    f.reset();
    EXPECT_TRUE(LeggiImpostazione("Settings", "MainWidth").isEmpty());
}

// The project window closes with the results and the report windows open beside it: by its close
// button and by Ctrl+F4, each time after the one save question of a changed project.
TEST(AvvioProgramma, LaFinestraDelProgettoSiChiudeConRisultatiERelazioneAperti)
{
    CartellaProgramma cartella;
    CasaConCaldaia();
    const QString percorso = cartella.Percorso("casa.osv");
    ASSERT_TRUE(ScriviFileProgetto(percorso, false));
    CostruttoreProgetto vuoto;
    auto f = ComponiProgramma();
    std::optional<RegistroMessaggi> registro;
    registro.emplace();
    enum Modo { Chiusura, Clic, Tasti };
    for (const Modo modo : {Chiusura, Clic, Tasti}) {
        SCOPED_TRACE(modo == Tasti ? "Ctrl+F4" : modo == Clic ? "close button clicked" : "close");
        ASSERT_TRUE(f->Avvia({percorso}));
        f->show();
        QApplication::setActiveWindow(f.get());
        f->Voce(QStringLiteral("menu_fabbisogno"))->trigger();
        QApplication::processEvents();
        f->Voce(QStringLiteral("mnuRelazioni"))->trigger();
        QApplication::processEvents();
        QMdiSubWindow *s = nullptr;
        for (QMdiSubWindow *x : f->mdiArea()->subWindowList())
            if (auto *ff = dynamic_cast<FinestraFiglia *>(x->widget()); ff && ff->Tag() == QLatin1String("Progetto"))
                s = x;
        ASSERT_NE(s, nullptr);
        ASSERT_GE(f->mdiArea()->subWindowList().size(), 3);
        ProgettoModificato = true;
        registro->box.clear();
        registro->risposte = {Risposta::No};
        f->mdiArea()->setActiveSubWindow(s);
        QApplication::processEvents();
        if (modo == Tasti) {
            QTest::keyClick(s, Qt::Key_F4, Qt::ControlModifier);
        } else if (modo == Clic) {
            // The close button of its title bar, where the style draws it.
            QStyleOptionTitleBar barra;
            barra.initFrom(s);
            barra.titleBarFlags = s->windowFlags();
            barra.titleBarState = int(s->windowState()) | QStyle::State_Active;
            barra.subControls = QStyle::SC_All;
            barra.rect = QRect(0, 0, s->width(), s->style()->pixelMetric(QStyle::PM_TitleBarHeight, &barra, s));
            const QRect x = s->style()->subControlRect(QStyle::CC_TitleBar, &barra, QStyle::SC_TitleBarCloseButton, s);
            ASSERT_TRUE(x.isValid());
            // The pointer over it first, as a hand moves it: the title bar acts on the control it hovers.
            QTest::mouseMove(s, x.center());
            QTest::qWait(50);
            QTest::mouseClick(s, Qt::LeftButton, {}, x.center());
        } else {
            s->close();
        }
        QApplication::processEvents();
        ASSERT_EQ(registro->box.size(), 1u) << registro->testiBox().join("\n").toStdString();
        EXPECT_TRUE(registro->box[0].testo.endsWith(QStringLiteral("Salvare i cambiamenti?")));
        bool aperta = false;
        for (QMdiSubWindow *x : f->mdiArea()->subWindowList())
            if (auto *ff = dynamic_cast<FinestraFiglia *>(x->widget()); ff && ff->Tag() == QLatin1String("Progetto"))
                aperta = true;
        EXPECT_FALSE(aperta);
        for (QMdiSubWindow *x : f->mdiArea()->subWindowList())
            x->close();
        QApplication::processEvents();
    }
    ProgettoModificato = false;
    f->close();
    registro.reset();
    f.reset();
}

} // namespace

TEST(ProgrammaItaliano, QtsTextsAndDatesAreItalianWhateverTheMachinesLocale)
{
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_it.qm")))
        GTEST_SKIP() << "Qt's Italian translation (qt6-translations-l10n) is not installed";
    const QLocale prima;
    for (const char *macchina : {"C", "en_US"}) {
        SCOPED_TRACE(macchina);
        QLocale::setDefault(QLocale(QString::fromLatin1(macchina)));
        PreparaApplicazione();
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Apri"));
        QFileDialog dialogo;
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        EXPECT_NE(dialogo.labelText(QFileDialog::LookIn), QStringLiteral("Look in:"));
        EXPECT_NE(dialogo.labelText(QFileDialog::Reject), QStringLiteral("Cancel"));
        DTPicker data;
        data.SetValue(QDate(2024, 1, 5));
        EXPECT_EQ(data.text(), QStringLiteral("05/01/2024"));
        EXPECT_EQ(data.calendarWidget()->locale().language(), QLocale::Italian);
        for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    QLocale::setDefault(prima);
}
