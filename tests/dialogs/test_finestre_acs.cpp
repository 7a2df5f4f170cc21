// The windows of the plant pages' dialogs and of the climate reference dialogs offscreen: opened through
// the dialog provider by the names their callers use, driven through their controls, photographed into
// the build folder.
#include "dialogs/ui/finestre_acs.h"

#include "common/locale_prova.h"
#include "common/quando_aperto.h"
#include "common/registro_messaggi.h"
#include "dialogs/dialoghi_acs.h"
#include "dialogs/dialoghi_serramenti.h"
#include "dialogs/dialogo_input.h"
#include "dialogs/fornitore_dialoghi.h"
#include "dialogs/supporto_finestre.h"
#include "dialogs/ui/finestra_dialogo.h"
#include "model/dati_progetto.h"
#include "model/input.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "model/zone.h"
#include "servizi_finestre/frm_msg_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Drives both the test that photographs each window and TearDown, which clears the provider under
// these names. A dialog added to the registration needs its name here too, or its entry outlasts
// the test.
const char *const Nomi[] = {"calcolo_te",       "frmInputCurveCoge", "frmAccumulatoreBio", "frmAccumulatore",
                            "frmAccumulatoreCoge", "frmAuxDistrPDC", "frmAuxDistrPDCACS", "frmAuxDistrPDCSostituzione", "litrigiorno",     "litriora",
                            "calcolo_irr",      "calcolo_velven",    "frmFotovPicco",      "frmRecuperoDocce",
                            "frmPDCACS"};

// Gives each test a fresh open project with two used zones, tank data and the dialogs registered.
// Tests either build a window through Apri and drive it directly, or arm QuandoAperto and go
// through the provider as the callers do. The results are then read from the answer and from the
// global project.
class FinestreAcs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new instance replaces the open project before NuovoProgetto runs, so nothing written
        // by an earlier test is carried over.
        SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
        NuovoProgetto();
        // The separators are globals apart from the locale, so they are set to agree with the
        // it_IT of locale_. The expected texts, such as "170,0", depend on both.
        SeparatoreDecimale = QStringLiteral(",");
        SeparatoreMigliaia = QStringLiteral(".");
        // The useful areas, 80 and 45, add up to the 125 of area_pavi, so a volume shared by area
        // is shared out whole.
        for (int z : {1, 2}) {
            ZoneTermiche[std::size_t(z)].usato = QStringLiteral("S");
            ZoneTermiche[std::size_t(z)].superfice_utile = z == 1 ? 80.0f : 45.0f;
        }
        DatiProgetto.area_pavi = 125;
        DatiProgetto.acqua_calda_accumulo_S = 2.5f;
        DatiProgetto.acqua_calda_accumulo_d = 0.05f;
        DatiProgetto.acqua_calda_marca = QStringLiteral("Termoidea");
        RegistraDialoghiAcs();
        // Cleared last, so that a true value seen by a test was set after the preparation.
        ProgettoModificato = false;
    }
    void TearDown() override
    {
        // Puts an empty entry over each one made in SetUp, since the provider is reached through a
        // global function and outlives the fixture.
        for (const char *n : Nomi)
            RegistraDialogo(QString::fromLatin1(n), {});
        SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
        NuovoProgetto();
        ProgettoModificato = false;
    }
    // The window is built on a reference to the controller. Members are destroyed in reverse
    // order, so c has to stay declared before f for the window to go first.
    struct Aperta {
        std::unique_ptr<ControlloreDialogo> c;
        std::unique_ptr<FinestraDialogo> f;
    };
    // Builds controller and window without the provider, so the test keeps control and needs no
    // QuandoAperto. Prepara comes last, once the two are joined.
    Aperta Apri(const char *nome)
    {
        // The answer is a global shared by the dialogs; clearing it keeps the previous window's
        // answer out of this one.
        EsitoDialogo.clear();
        Aperta a;
        a.c = CreaControlloreAcs(QString::fromLatin1(nome));
        a.f = CreaFinestraAcs(QString::fromLatin1(nome), *a.c);
        a.f->Prepara();
        return a;
    }

    RegistroMessaggi registro_;
    // As a member it is in force before SetUp starts and until after TearDown ends.
    LocaleProva locale_{"it_IT.UTF-8"};
};

} // namespace

TEST_F(FinestreAcs, EveryNameIsRegisteredAndEveryWindowPhotographed)
{
    for (const char *n : Nomi) {
        Aperta a = Apri(n);
        ASSERT_TRUE(a.f) << n;
        EXPECT_FALSE(a.c->Chiuso()) << n;
        EXPECT_FALSE(a.f->windowTitle().isEmpty()) << n;
        // A photograph shows just the current tab, so the window with two tabs is taken twice,
        // with the second tab brought forward in between.
        if (QString::fromLatin1(n) == QLatin1String("frmPDCACS")) {
            QTabWidget *schede = Trova<QTabWidget>(*a.f, QStringLiteral("C1Tab6"));
            ASSERT_EQ(schede->count(), 2);
            EXPECT_EQ(schede->tabText(1), "Prestazioni in condizioni di riferimento (UNI/TS 11300 3-4)");
            Scatta(*a.f, QStringLiteral("frmPDCACS_dati_generali"));
            schede->setCurrentIndex(1);
            Scatta(*a.f, QStringLiteral("frmPDCACS_prestazioni"));
        } else {
            Scatta(*a.f, QString::fromLatin1(n));
        }
        // Rejecting the window has to close its controller as well, not just hide the widget.
        a.f->reject();
        EXPECT_TRUE(a.c->Chiuso()) << n;
    }
}

TEST_F(FinestreAcs, DailyVolumeThroughTheProviderAsThePlantPageOpensIt)
{
    // Armed before Mostra, which returns only when the dialog has been answered. The callback must
    // therefore end by closing the window, or the test would hang.
    QuandoAperto([](QWidget *w) {
        EXPECT_EQ(w->objectName(), "litrigiorno");
        EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("csLabel1"))->text(), "170,0");   // one house of 125 m²: 1.067 x 125 + 36.67
        w->findChild<QRadioButton *>(QStringLiteral("Option1(1)"))->click();
        // Qt emits activated for a user's choice and not for setCurrentIndex, so the signal is
        // emitted by hand.
        emit w->findChild<QComboBox *>(QStringLiteral("Combo2"))->activated(1);
        QLineEdit *utenti = w->findChild<QLineEdit *>(QStringLiteral("Text2"));
        EXPECT_TRUE(utenti->isEnabled());
        // The letter is dropped while typing, leaving 50, and the label follows at once: 3000 for
        // 50 is 60 each.
        Digita(utenti, QStringLiteral("5x0"));
        EXPECT_EQ(utenti->text(), "50");
        EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("csLabel1"))->text(), "3000,0");
        w->findChild<QPushButton *>(QStringLiteral("Ok"))->click();
    });
    const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("litrigiorno"), {});
    ASSERT_TRUE(r.confermata);
    EXPECT_EQ(r.valori.value(QStringLiteral("esito")).toString(), "ok");
    EXPECT_DOUBLE_EQ(r.valori.value(QStringLiteral("Volume_acqua_calda")).toDouble(), 3000);
    // 80 and 45 m² of 125 m².
    EXPECT_FLOAT_EQ(ZoneTermiche[1].litri_giorno_acs, 1920);
    // 3000 x 45 / 125 = 1080, and 3000 x 80 / 125 = 1920 for the first zone; together they give
    // back the 3000.
    EXPECT_FLOAT_EQ(ZoneTermiche[2].litri_giorno_acs, 1080);
    EXPECT_TRUE(ProgettoModificato);
}

TEST_F(FinestreAcs, TheTankStoresFromItsCloseBox)
{
    QuandoAperto([](QWidget *w) {
        EXPECT_EQ(w->windowTitle(), "Serbatoio di accumulo");
        QLineEdit *s = w->findChild<QLineEdit *>(QStringLiteral("Text1(0)"));
        EXPECT_EQ(s->text(), "2,50");
        // Typed with a point on purpose: the box turns it into the Italian comma and pads to two
        // decimals.
        Digita(s, QStringLiteral("3.2"));
        EXPECT_EQ(s->text(), "3,20");
        // In this window close() confirms and stores, while reject(), used further down, discards.
        // The two must not be swapped.
        w->close();
    });
    const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("frmAccumulatore"), {});
    EXPECT_TRUE(r.confermata);
    EXPECT_EQ(r.valori.value(QStringLiteral("esito")).toString(), "");
    EXPECT_FLOAT_EQ(DatiProgetto.acqua_calda_accumulo_S, 3.2f);
    // SetUp had filled in a brand, so the close stores more than the box that was typed into.
    EXPECT_EQ(DatiProgetto.acqua_calda_marca, "");

    // Esc is Annulla: nothing stored.
    QuandoAperto([](QWidget *w) {
        Digita(w->findChild<QLineEdit *>(QStringLiteral("Text1(1)")), QStringLiteral("0,2"));
        static_cast<QDialog *>(w)->reject();
    });
    // This name works on the cogeneration tank, which has its own fields; the 0 expected below is
    // what the fresh project holds.
    EXPECT_FALSE(fornitoreDialoghi().Mostra(QStringLiteral("frmAccumulatoreCoge"), {}).confermata);
    EXPECT_FLOAT_EQ(DatiProgetto.cogenerazione.acqua_calda_accumulo_d, 0);
}

TEST_F(FinestreAcs, PeakPowerFactorAnswersItsTextAndValue)
{
    QuandoAperto([this](QWidget *w) {
        QLabel *kpv = w->findChild<QLabel *>(QStringLiteral("Label2"));
        // A QLabel has no click(), so a mouse press is built and delivered. sendEvent runs the
        // handler before returning and does not take ownership, so the event can live on the
        // stack.
        QMouseEvent clic(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(kpv, &clic);
        EXPECT_EQ(registro_.TestoPannello(1), "Campo non editabile");
        // Ok stays disabled until an entry of the list has been chosen.
        EXPECT_FALSE(w->findChild<QPushButton *>(QStringLiteral("Ok"))->isEnabled());
        emit w->findChild<QComboBox *>(QStringLiteral("Combo1"))->activated(1);
        EXPECT_EQ(kpv->text(), "0,130");
        w->findChild<QPushButton *>(QStringLiteral("Ok"))->click();
    });
    const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("frmFotovPicco"), {});
    ASSERT_TRUE(r.confermata);
    EXPECT_EQ(r.valori.value(QStringLiteral("esito")).toString(), "0,130");
    // The answer carries the factor twice, as formatted text and as a number; the tolerance
    // absorbs single-precision rounding.
    EXPECT_NEAR(r.valori.value(QStringLiteral("ValoreEsitoDialogo")).toDouble(), 0.13, 1e-6);
    EXPECT_EQ(DatiProgetto.rinnovabili_fv_Kpv_scelta, 1);
}

TEST_F(FinestreAcs, TheHeatPumpOpensItsPumpDialogAndAnnullaPutsBothBack)
{
    DatiProgetto.dati11300_ACS.pompa_calore.ausiliari_distribuzione_potenza_elettrica = 40;
    // Copied after the 40 is set, so the final comparison covers the value the inner dialog
    // changes as well as the one typed in the outer window.
    const DatiImpianto11300 prima = DatiProgetto.dati11300_ACS;
    QuandoAperto([](QWidget *w) {
        EXPECT_EQ(w->objectName(), "frmPDCACS");
        // The inner callback is armed before Command10 is clicked, because that click is what
        // opens the second window.
        QuandoAperto([w](QWidget *pompa) {
            EXPECT_EQ(pompa->objectName(), "frmAuxDistrPDCACS");
            Digita(pompa->findChild<QLineEdit *>(QStringLiteral("Text3")), QStringLiteral("12000"));
            // 12000 is over the limit and is brought back to 10000.
            EXPECT_EQ(pompa->findChild<QLineEdit *>(QStringLiteral("Text3"))->text(), "10000");
            pompa->findChild<QPushButton *>(QStringLiteral("Ok"))->click();
            // Waits for the event loop to turn after the inner Ok, so that its value is already in
            // the project. With w as context the call is dropped if the window is gone.
            QTimer::singleShot(0, w, [w] {
                EXPECT_FLOAT_EQ(DatiProgetto.dati11300_ACS.pompa_calore.ausiliari_distribuzione_potenza_elettrica, 10000);
                QLineEdit *p = w->findChild<QLineEdit *>(QStringLiteral("TextP(7)"));
                Digita(p, QStringLiteral("150"));
                EXPECT_EQ(p->text(), "150,0");
                w->findChild<QPushButton *>(QStringLiteral("Annulla"))->click();
            });
        });
        w->findChild<QPushButton *>(QStringLiteral("Command10"))->click();
    });
    const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("frmPDCACS"), {});
    EXPECT_FALSE(r.confermata);
    // The inner 10000 had been confirmed, yet the outer Annulla must bring back the 40 along with
    // everything else.
    EXPECT_TRUE(DatiProgetto.dati11300_ACS == prima);
}

TEST_F(FinestreAcs, OutdoorTemperatureDialogAnswersWhatTheClimateArchiveReads)
{
    QuandoAperto([](QWidget *w) {
        QPushButton *ok = w->findChild<QPushButton *>(QStringLiteral("Ok"));
        QLineEdit *testo = w->findChild<QLineEdit *>(QStringLiteral("Text1"));
        testo->setFocus();
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("'"));
        QApplication::sendEvent(testo, &k);
        testo->setText(QStringLiteral("Sant'Oreste"));
        // setText emits textChanged but not textEdited, the signal of a user's typing, so it is
        // sent by hand.
        emit testo->textEdited(testo->text());
        // A name alone does not enable Ok; one of the options must be chosen too.
        EXPECT_FALSE(ok->isEnabled());
        w->findChild<QRadioButton *>(QStringLiteral("Option1(1)"))->click();
        EXPECT_TRUE(ok->isEnabled());
        ok->click();
    });
    // Written before the dialog opens, so that finding the panel empty at the end proves it was
    // cleared.
    registro_.ScriviPannello(1, QStringLiteral("Valore troppo basso"));
    const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("calcolo_te"), {});
    ASSERT_TRUE(r.confermata);
    EXPECT_EQ(r.valori.value(QStringLiteral("esito")).toString(), "Sant'Oreste");
    EXPECT_FALSE(r.valori.value(QStringLiteral("corrispondenzaEsatta")).toBool());
    EXPECT_NEAR(r.valori.value(QStringLiteral("gradiente")).toDouble(), 1.0 / 200, 1e-9);
    // Closing empties the status bar's message panel.
    EXPECT_EQ(registro_.TestoPannello(1), "");
}
