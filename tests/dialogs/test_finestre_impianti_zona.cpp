// The windows of the zone plant and network dialogs offscreen: photographed into the build folder in
// their layouts, driven through their controls, and opened through the dialog provider as their callers
// open them, the nested dialogs included.
#include "app/composizione.h"
#include "dialogs/ui/finestre_impianti_zona.h"

#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "dialogs/dialoghi_impianti_zona.h"
#include "dialogs/dialoghi_rete.h"
#include "dialogs/fornitore_dialoghi.h"
#include "dialogs/supporto_finestre.h"
#include "dialogs/ui/dialoghi_input.h"
#include "dialogs/ui/finestra_dialogo.h"
#include "editor/fogli_proprieta.h"
#include "editor/progetto.h"
#include "model/dati_progetto.h"
#include "model/input.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "platform/ui/flex_grid.h"
#include "platform/valori.h"
#include "servizi_finestre/frm_msg_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Names whose dialog registration TearDown empties. frmTubazioniACS is listed although no test
// here opens it. A dialog added to the registration call in SetUp needs its name here too, or its
// handler stays registered after the fixture is gone.
const char *const Nomi[] = {"forzata2",          "frmRaffrescamento", "frmZoneIlluminazione",
                            "frmIlluminazione2", "frmIlluminazionePenetrazione", "frmDistribuzione",
                            "frmTubazioni",      "frmTubazioniACS",   "isolanti_cond"};

// The dialogs read and write the program's global model, so each test works on real globals
// between a saved copy and its restoration. A test that touches a global outside the saved set
// must put it back itself.
class FinestreImpianti : public ::testing::Test {
protected:
    // The zone and pipe slot under test. Zona is also the upper bound of the save, reset and
    // restore loops, so raising it widens all of them, while the lighting loops stay fixed at 2.
    static constexpr int Zona = 2, Tubo = 3;
    void SetUp() override
    {
        // The copies have to be taken before anything below overwrites the globals. Zones count
        // from 1, so slot 0 is neither saved nor reset.
        for (int n = 1; n <= Zona; ++n)
            zone_[std::size_t(n)] = ZoneTermiche[std::size_t(n)];
        for (int i = 1; i <= 2; ++i)
            luci_[std::size_t(i)] = ZoneIlluminazione[std::size_t(i)];
        // The project data and the pipe are saved but not reset, unlike the zones. A test that
        // depends on one of their fields has to set it first.
        dati_ = DatiProgetto;
        tubo_ = elementi_rete[Tubo];
        // Comes before the loop because ZonaTermicaVuota is copied into every zone there.
        PreparaZonaTermicaVuota();
        for (int n = 1; n <= Zona; ++n) {
            ZonaTermica &z = ZoneTermiche[std::size_t(n)];
            z = ZonaTermicaVuota;
            z.usato = QStringLiteral("S");
            z.volume = 250;
            z.superfice_utile = 100;
        }
        // The lighting zones start as value-initialised entries, so an "S" or an area found in
        // them later was put there by the test or by a dialog.
        for (int i = 1; i <= 2; ++i)
            ZoneIlluminazione[std::size_t(i)] = {};
        // The expected texts, such as "0,500", use these separators. Setting them before every
        // test also keeps the point chosen by the C locale test from reaching the next one.
        SeparatoreDecimale = QStringLiteral(",");
        SeparatoreMigliaia = QStringLiteral(".");
        // Cleared so that the tests which end by expecting it true show that the dialog set it.
        ProgettoModificato = false;
        RegistraDialoghiImpiantiZona();
        // The project window's hooks as the program wires them.
        CollegaPagineProgetto();
    }
    // Undoes SetUp: registrations and hooks are emptied first, then the saved model is copied back
    // over whatever the dialogs wrote.
    void TearDown() override
    {
        for (const char *n : Nomi)
            RegistraDialogo(QString::fromLatin1(n), {});
        serviziPagineProgetto().RaffrescamentoZona = nullptr;
        serviziPagineProgetto().ApeConvenzionale = nullptr;
        serviziPagineProgetto().RaccomandazioniIntervento = nullptr;
        for (int n = 1; n <= Zona; ++n)
            ZoneTermiche[std::size_t(n)] = zone_[std::size_t(n)];
        for (int i = 1; i <= 2; ++i)
            ZoneIlluminazione[std::size_t(i)] = luci_[std::size_t(i)];
        DatiProgetto = dati_;
        elementi_rete[Tubo] = tubo_;
    }
    // The window is built on a reference to the controller, so the member order matters: members
    // are destroyed in reverse, and the window goes before the controller it uses. Returning the
    // pair by value moves only the pointers, so the controller's address, and with it the window's
    // reference, stays valid.
    struct Aperta {
        std::unique_ptr<ControlloreDialogo> c;
        std::unique_ptr<FinestraDialogo> f;
    };
    // Opens a dialog without the provider: the controller gets its input first, then the window is
    // built on it, prepared and shown. The call returns with the dialog still open, so a test can
    // inspect controls, photograph and close it in straight-line code, with no queued handler.
    Aperta Apri(const QString &nome, const QVariantMap &in = {})
    {
        Aperta a;
        a.c = CreaControlloreImpiantiZona(nome);
        EXPECT_NE(a.c, nullptr) << nome.toStdString();
        ApplicaIngresso(*a.c, in);
        // The pipe dialog also needs to know which network element it edits. Through the provider
        // that comes as the "tubazione" input; here the slot is set directly, before the window is
        // created.
        if (auto *t = dynamic_cast<ControlloreTubazioni *>(a.c.get()))
            t->slot = Tubo;
        a.f = CreaFinestraImpiantiZona(nome, *a.c);
        a.f->Prepara();
        a.f->show();
        // Lets the pending show and layout events run, so that visibility and position checks see
        // the finished window.
        QApplication::processEvents();
        return a;
    }

    LocaleProva locale_{"it_IT.UTF-8"};
    RegistroMessaggi registro_;
    // One element more than the zone count, so that the copies use the same 1-based indexes as the
    // globals.
    std::array<ZonaTermica, Zona + 1> zone_{};
    std::array<ZonaIlluminazione, 3> luci_{};
    TipoDatiProgetto dati_;
    Tubazione tubo_;
};

} // namespace

TEST_F(FinestreImpianti, ScreenshotsOfEveryWindow)
{
    DatiProgetto.numero_zone_illuminazione = 2;
    ZoneIlluminazione[1].usato = QStringLiteral("S");
    ZoneIlluminazione[1].superfice = 42.5f;
    ZoneIlluminazione[1].descrizione = QStringLiteral("Uffici");
    // These four choices feed the 0,929 check at the end of the test: 1 − 0.923 = 0.077, times
    // 0.92 gives 0.07084, and 1 − 0.07084 = 0.92916, shown with three decimals.
    DatiProgetto.rend_distr_11300_2_prosp_21_1 = 9;
    DatiProgetto.rend_distr_11300_2_prosp_21_2 = 1;
    DatiProgetto.rend_distr_11300_2_prosp_21_3 = 2;
    DatiProgetto.rend_distr_11300_2_prosp_21_4 = 1;
    elementi_rete[Tubo].trasmittanza_lineica_tipo = 5;
    // Each dialog with the input it is opened with. Only the daylight dialog is passed a zone
    // here; the others work from the model values set above.
    const std::pair<const char *, QVariantMap> finestre[] = {
        {"frmZoneIlluminazione", {}},
        {"frmIlluminazione2", {}},
        {"frmIlluminazionePenetrazione", {{"zona", Zona}}},
        {"frmDistribuzione", {}},
        {"frmTubazioni", {}},
        {"isolanti_cond", {}},
    };
    for (const auto &[nome, in] : finestre) {
        // The current lighting zone is a global and not part of the input map, so it is set again
        // before each window opens.
        ZonaIlluminazioneCorrente = 1;
        Aperta a = Apri(QString::fromLatin1(nome), in);
        EXPECT_EQ(a.f->windowTitle(), a.c->Titolo());
        Scatta(*a.f, QString::fromLatin1(nome));
        a.f->close();
        // Closing the window must also end its controller, otherwise a dialog dismissed from the
        // title bar would still count as open.
        EXPECT_TRUE(a.c->Chiuso()) << nome;
    }
    // The loop has closed its windows, so the dialog is opened afresh. With an empty input map,
    // its picture and result have to come from the selections stored in DatiProgetto.
    Aperta d = Apri(QStringLiteral("frmDistribuzione"));
    EXPECT_TRUE(Trova<QLabel>(*d.f, QStringLiteral("Image1(3)"))->isVisible());
    EXPECT_FALSE(Trova<QLabel>(*d.f, QStringLiteral("Image1(1)"))->isVisible());
    // Type 9, "3 piani", class B, "70-55 [°C]" with its first difference: 1 − 0.92 × (1 − 0.923).
    EXPECT_EQ(Trova<QLabel>(*d.f, QStringLiteral("Label2"))->text(), "0,929");
    d.f->close();
}

TEST_F(FinestreImpianti, VentilationLayouts)
{
    // The building category picks the layout the dialog opens with: E.1(2) shows Combo6 and hides
    // Frame3, while E.2 further down shows Frame3 at once.
    DatiProgetto.categoria = QStringLiteral("E.1(2)");
    {
        // The opening air-change text travels through this global and not through the input map,
        // so it must be set before Apri. Text2 is checked against it below.
        EsitoDialogo = QStringLiteral("0,500");
        Aperta a = Apri(QStringLiteral("forzata2"), {{"zona", Zona}});
        FinestraDialogo &f = *a.f;
        EXPECT_EQ(Trova<QGroupBox>(f, QStringLiteral("Frame2"))->title(), "Zona termica n. 2");
        EXPECT_TRUE(Trova<QComboBox>(f, QStringLiteral("Combo6"))->isVisible());
        EXPECT_FALSE(Trova<QGroupBox>(f, QStringLiteral("Frame3"))->isVisible());
        EXPECT_EQ(Trova<QLineEdit>(f, QStringLiteral("Text2"))->text(), "0,500");
        Scatta(f, QStringLiteral("forzata2_residenziale"));
        // The air-change row under the residential group.
        EXPECT_LT(Trova<QComboBox>(f, QStringLiteral("Combo1(0)"))->mapTo(&f, QPoint()).y(),
                  Trova<QLineEdit>(f, QStringLiteral("Text2"))->mapTo(&f, QPoint()).y());
        // Switching the ventilation type rearranges the dialog while it is open. Events are
        // processed before the checks because the air-change row moves, and its position is
        // compared next.
        Trova<QRadioButton>(f, QStringLiteral("Option1(1)"))->click();
        QApplication::processEvents();
        EXPECT_TRUE(Trova<QGroupBox>(f, QStringLiteral("Frame1(1)"))->isVisible());
        EXPECT_TRUE(Trova<QGroupBox>(f, QStringLiteral("Frame3"))->isVisible());
        EXPECT_FALSE(Trova<QComboBox>(f, QStringLiteral("Combo6"))->isVisible());
        // Between the two frames.
        const int riga = Trova<QLineEdit>(f, QStringLiteral("Text2"))->mapTo(&f, QPoint()).y();
        // The controls may sit in different parents, so their positions are compared only after
        // mapping them to the window's own coordinates.
        EXPECT_GT(riga, Trova<QGroupBox>(f, QStringLiteral("Frame3"))->mapTo(&f, QPoint()).y());
        EXPECT_LT(riga, Trova<QGroupBox>(f, QStringLiteral("Frame1(1)"))->mapTo(&f, QPoint()).y());
        // The field does not keep a 2: the value is brought down to 1 and rewritten with two
        // decimals, hence "1,00".
        Digita(Trova<QLineEdit>(f, QStringLiteral("Text1(3)")), QStringLiteral("2"));
        EXPECT_EQ(Trova<QLineEdit>(f, QStringLiteral("Text1(3)"))->text(), "1,00");
        Scatta(f, QStringLiteral("forzata2_meccanica"));
        Trova<QPushButton>(f, QStringLiteral("Annulla"))->click();
        EXPECT_TRUE(a.c->Chiuso());
        // The mechanical option was clicked, but Annulla discards it: the zone still holds the 0
        // it had from the empty zone.
        EXPECT_EQ(ZoneTermiche[Zona].tipo_ventilazione, 0);
    }
    DatiProgetto.categoria = QStringLiteral("E.2");
    // Set again because the same global also carries a dialog's answer back, so its value after
    // the first dialog is not to be relied on.
    EsitoDialogo = QStringLiteral("0,500");
    Aperta a = Apri(QStringLiteral("forzata2"), {{"zona", Zona}});
    EXPECT_TRUE(Trova<QGroupBox>(*a.f, QStringLiteral("Frame3"))->isVisible());
    EXPECT_FALSE(Trova<QGroupBox>(*a.f, QStringLiteral("Frame1(1)"))->isVisible());
    EXPECT_EQ(Trova<QLabel>(*a.f, QStringLiteral("Etichetta_Text1(2)"))->text(),
              "Portata aria esterna Qve,op  [l/s per persona]");
    Scatta(*a.f, QStringLiteral("forzata2_naturale"));
    a.f->close();
}

TEST_F(FinestreImpianti, CoolingLayouts)
{
    {
        // Unlike the ventilation dialog, this one gets its opening temperature text through the
        // "esito" input.
        Aperta a = Apri(QStringLiteral("frmRaffrescamento"), {{"zona", Zona}, {"esito", "26,0"}});
        EXPECT_TRUE(Trova<QComboBox>(*a.f, QStringLiteral("ComboTipologiaSistema"))->isVisible());
        // The plant's fields stay disabled until the installed box is ticked; the next click ticks
        // it and the same field becomes enabled.
        EXPECT_FALSE(Trova<QLineEdit>(*a.f, QStringLiteral("Text1(1)"))->isEnabled());
        Trova<QCheckBox>(*a.f, QStringLiteral("CheckImpianto"))->click();
        EXPECT_TRUE(Trova<QLineEdit>(*a.f, QStringLiteral("Text1(1)"))->isEnabled());
        // Qt emits activated only for a user's choice, not for an index set from code, so the
        // signal is emitted by hand. The handler receives 3 as its argument; the combo's own
        // current index is not moved by this.
        emit Trova<QComboBox>(*a.f, QStringLiteral("ComboTipologiaSistema"))->activated(3);
        EXPECT_EQ(Trova<QLineEdit>(*a.f, QStringLiteral("Text1(8)"))->text(), "30/35");
        Scatta(*a.f, QStringLiteral("frmRaffrescamento"));
        a.f->close();
        EXPECT_EQ(ZoneTermiche[Zona].raffrescamento.impianto_installato, 0);   // the title bar acts as Annulla
    }
    // Has to be set before the dialog opens. With this flag the installed box and the system type
    // are hidden, and only the reduced set of controls remains.
    DatiProgetto.dati11300.pompa_calore.CheckPDC_raffrescamento = 1;
    Aperta a = Apri(QStringLiteral("frmRaffrescamento"), {{"zona", Zona}, {"esito", "26,0"}});
    EXPECT_FALSE(Trova<QCheckBox>(*a.f, QStringLiteral("CheckImpianto"))->isVisible());
    EXPECT_FALSE(Trova<QComboBox>(*a.f, QStringLiteral("ComboTipologiaSistema"))->isVisible());
    EXPECT_TRUE(Trova<QComboBox>(*a.f, QStringLiteral("ComboTipologiaRegolazione"))->isVisible());
    EXPECT_TRUE(Trova<QPushButton>(*a.f, QStringLiteral("Command2"))->isVisible());
    Scatta(*a.f, QStringLiteral("frmRaffrescamento_ridotto"));
    Trova<QPushButton>(*a.f, QStringLiteral("Ok"))->click();
    // Ok without any edit hands the text back exactly as it came in, through the global answer.
    EXPECT_EQ(EsitoDialogo, "26,0");
}

// The lighting page's list: a row opens the lighting dialog, whose "Determina..." opens the daylight
// dialog; the confirmed zone comes back into the grid.
TEST_F(FinestreImpianti, LightingZonesThroughTheProvider)
{
    DatiProgetto.numero_zone_illuminazione = 2;
    ZoneIlluminazione[2].zona_termica = 1;   // thermal zone 2
    // Each handler is queued before the call that opens its window, because that call returns only
    // after the dialog has closed. Nesting the handlers follows the dialogs: list, then zone, then
    // daylight, each one closed inside its own handler.
    QuandoAperto([](QWidget *lista) {
        auto *griglia = Trova<FlexGrid>(*lista, QStringLiteral("VSFlexGrid1"));
        // One heading row plus the two zones, so grid row 2 is lighting zone 2.
        EXPECT_EQ(griglia->Rows(), 3);
        EXPECT_EQ(griglia->TextMatrix(2, 0), "Zona L2");
        QuandoAperto([](QWidget *zona) {
            Trova<QCheckBox>(*zona, QStringLiteral("CheckImpianto"))->click();
            Digita(Trova<QLineEdit>(*zona, QStringLiteral("Text1(5)")), QStringLiteral("35"));
            // setText does not emit textEdited, the signal of a user's typing, so the test emits
            // it for the dialog to take the description over.
            Trova<QLineEdit>(*zona, QStringLiteral("Text1(4)"))->setText(QStringLiteral("Sala"));
            emit Trova<QLineEdit>(*zona, QStringLiteral("Text1(4)"))->textEdited(QStringLiteral("Sala"));
            QuandoAperto([](QWidget *luce) {
                EXPECT_EQ(Trova<QLineEdit>(*luce, QStringLiteral("Text1(0)"))->text(), "7,5");
                Digita(Trova<QLineEdit>(*luce, QStringLiteral("Text1(0)")), QStringLiteral("3"));
                Digita(Trova<QLineEdit>(*luce, QStringLiteral("Text1(2)")), QStringLiteral("20"));
                Trova<QPushButton>(*luce, QStringLiteral("Command2"))->click();
                EXPECT_EQ(Trova<QLabel>(*luce, QStringLiteral("Label2(2)"))->text(), "Media");
                Trova<QPushButton>(*luce, QStringLiteral("Ok"))->click();
            });
            // Returns only when the daylight dialog is closed, so the result it confirmed can be
            // read from the combo on the next line.
            Trova<QPushButton>(*zona, QStringLiteral("Command2"))->click();
            EXPECT_EQ(Trova<QComboBox>(*zona, QStringLiteral("ComboPenetrazioneLuce"))->currentText(), "Media");
            Trova<QPushButton>(*zona, QStringLiteral("Ok"))->click();
        });
        // The click handler works on the grid's current row, so the row is selected before the
        // signal is emitted.
        griglia->SetRow(2);
        emit griglia->Click();
        EXPECT_EQ(griglia->TextMatrix(2, 1), "35,00");
        EXPECT_EQ(griglia->TextMatrix(2, 2), "Sala");
        Trova<QPushButton>(*lista, QStringLiteral("Ok"))->click();
    });
    const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("frmZoneIlluminazione"), {});
    // Ok on the list gives no confirmed answer to its caller. The outcome is therefore checked in
    // the model, where the zone dialog's values have arrived.
    EXPECT_FALSE(r.confermata);
    const ZonaIlluminazione &z = ZoneIlluminazione[2];
    EXPECT_EQ(z.usato, "S");
    EXPECT_FLOAT_EQ(z.superfice, 35);
    EXPECT_EQ(z.descrizione, "Sala");
    // The choice is stored as an index: 1 is the "Media" shown in the combo.
    EXPECT_EQ(z.penetrazione_luce_illuminazione, 1);
    EXPECT_TRUE(ProgettoModificato);
}

// The list opens every zone it is clicked on, one after the other, as a user clicks its rows with the
// mouse: each zone's dialog opens as the list's own window, over it, and closed (by Ok or Annulla)
// leaves the list ready for the next row.
TEST_F(FinestreImpianti, LightingZonesListOpensEveryZoneClicked)
{
    DatiProgetto.numero_zone_illuminazione = 2;
    QStringList aperte;
    // Capturing by reference is sound because the list opens and closes inside the Mostra call
    // below, while aperte is still in scope.
    QuandoAperto([&aperte](QWidget *lista) {
        auto *griglia = Trova<FlexGrid>(*lista, QStringLiteral("VSFlexGrid1"));
        const auto clic = [griglia, lista](int riga) {
            // The fixed row is the view's header: grid row r is the model's row r - 1. The press goes to
            // whatever widget lies under the point, as a real click's does.
            const QPoint c = griglia->visualRect(griglia->model()->index(riga - griglia->FixedRows(), 1)).center();
            // visualRect answers in viewport coordinates. The point is mapped to the list window
            // to find the widget on top there, then back into that widget's own coordinates for
            // the events.
            const QPoint inLista = griglia->viewport()->mapTo(lista, c);
            QWidget *vista = lista->childAt(inLista);
            // A failed ASSERT leaves only this lambda, not the test; the missing opening then also
            // shows up in the final comparison of aperte.
            ASSERT_NE(vista, nullptr);
            const QPoint p = vista->mapFrom(lista, inLista);
            QMouseEvent premi(QEvent::MouseButtonPress, p, vista->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(vista, &premi);
            QMouseEvent rilascia(QEvent::MouseButtonRelease, p, vista->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                                 Qt::NoModifier);
            QCoreApplication::sendEvent(vista, &rilascia);
        };
        // Each zone's dialog closed by Ok (the zone installed, with its area), Annulla or its title bar.
        const std::pair<int, const char *> clic_[] = {{1, "Ok"}, {2, "Ok"}, {1, "Annulla"}, {2, "X"}, {1, "Ok"}};
        // The handler must be queued before clic, which returns once the zone dialog has closed.
        // The button name is captured as a QString of its own, since C++17 does not let a lambda
        // capture a structured binding by name.
        for (const auto &[riga, pulsante] : clic_) {
            QuandoAperto([&aperte, lista, pulsante = QString::fromLatin1(pulsante)](QWidget *zona) {
                // The box's caption carries the zone number, so the list of captions records which
                // zones opened and in what order.
                aperte << Trova<QCheckBox>(*zona, QStringLiteral("CheckImpianto"))->text();
                // Owned by the list, over which it opens, also when the zone dialog closed just before
                // left no window active (offscreen, no window is given the focus back).
                EXPECT_EQ(zona->parentWidget(), lista) << aperte.back().toStdString();
                // "X" is not a button name: it stands for closing the window from the title bar,
                // and returns before any field is touched.
                if (pulsante == QLatin1String("X")) {
                    zona->close();
                    return;
                }
                Trova<QCheckBox>(*zona, QStringLiteral("CheckImpianto"))->click();
                Digita(Trova<QLineEdit>(*zona, QStringLiteral("Text1(5)")), QStringLiteral("35"));
                Trova<QPushButton>(*zona, pulsante)->click();
            });
            clic(riga);
        }
        // The grid's own click on its current row, as the keyboard makes it.
        for (int riga : {1, 2}) {
            QuandoAperto([&aperte, lista](QWidget *zona) {
                aperte << Trova<QCheckBox>(*zona, QStringLiteral("CheckImpianto"))->text();
                EXPECT_EQ(zona->parentWidget(), lista) << aperte.back().toStdString();
                Trova<QPushButton>(*zona, QStringLiteral("Annulla"))->click();
            });
            griglia->SetRow(riga);
            emit griglia->Click();
        }
        EXPECT_EQ(griglia->TextMatrix(2, 1), "35,00");
        Trova<QPushButton>(*lista, QStringLiteral("Ok"))->click();
    });
    fornitoreDialoghi().Mostra(QStringLiteral("frmZoneIlluminazione"), {});
    QStringList attese;
    // Five mouse clicks on rows 1, 2, 1, 2, 1, then the two grid clicks on rows 1 and 2. A click
    // that opened nothing, opened twice or opened the wrong zone would change this sequence.
    for (int zona : {1, 2, 1, 2, 1, 1, 2})
        attese << QStringLiteral("Zona di illuminazione %1 - Impianto installato").arg(zona);
    EXPECT_EQ(aperte, attese);
    // Both zones keep what Ok stored, although each was later opened and left by Annulla or the
    // title bar.
    for (int i : {1, 2}) {
        EXPECT_EQ(ZoneIlluminazione[std::size_t(i)].usato, "S") << i;
        EXPECT_FLOAT_EQ(ZoneIlluminazione[std::size_t(i)].superfice, 35) << i;
    }
}

// The network page's "Scegli...": the pipe dialog with the insulant picker, answered into the field.
TEST_F(FinestreImpianti, PipeWithTheInsulantPicker)
{
    // A reference into the network, not a copy, so the values the dialog writes can be read
    // through it after the call.
    Tubazione &t = elementi_rete[Tubo];
    // Clears whatever the slot held, so that the fields set below are the only ones the test
    // supplies.
    t = {};
    t.trasmittanza_lineica_tipo = 3;
    t.trasmittanza_lineica_di = 0.02f;
    t.trasmittanza_lineica_spes1 = 0.02f;
    QuandoAperto([](QWidget *d) {
        // The result before an insulant is chosen. The picker's 0,040 then changes it to 0,176 for
        // the same pipe, which shows that the dialog recalculates when the picker returns.
        EXPECT_EQ(Trova<QLabel>(*d, QStringLiteral("Label2"))->text(), "0,251");
        EXPECT_EQ(Trova<QLabel>(*d, QStringLiteral("Label3(0)"))->text(), "Δθ");
        QuandoAperto([](QWidget *p) {
            Trova<QRadioButton>(*p, QStringLiteral("Option1(0)"))->click();
            EXPECT_EQ(Trova<QLabel>(*p, QStringLiteral("Label2"))->text(), "0,040");
            Trova<QPushButton>(*p, QStringLiteral("Ok"))->click();
        });
        // Opens the picker and returns when it is closed; the chosen conductivity is then already
        // in the field.
        Trova<QPushButton>(*d, QStringLiteral("Command3(0)"))->click();
        EXPECT_EQ(Trova<QLineEdit>(*d, QStringLiteral("Text1(3)"))->text(), "0,040");
        EXPECT_EQ(Trova<QLabel>(*d, QStringLiteral("Label2"))->text(), "0,176");
        Trova<QPushButton>(*d, QStringLiteral("Ok"))->click();
    });
    // The caller's side of the exchange: the current value goes in as formatted text under
    // "esito", and the new text comes back under the same key.
    QString campo = Formato(t.trasmittanza_lineica, u"##0.000");
    const RispostaDialogo r =
        fornitoreDialoghi().Mostra(QStringLiteral("frmTubazioni"), {{"esito", campo}, {"tubazione", Tubo}});
    ASSERT_TRUE(r.confermata);
    campo = r.valori.value("esito").toString();
    EXPECT_EQ(campo, "0,176");
    // Besides the returned text, the dialog stores its own inputs in the pipe. The test never set
    // this field, so 0.04 can only have come from the picker.
    EXPECT_FLOAT_EQ(t.trasmittanza_lineica_lambda1, 0.04f);
}

// The zones sheet's air-change cell opens the dialog and stores its answer.
TEST_F(FinestreImpianti, AirChangesThroughTheZonesSheet)
{
    DatiProgetto.categoria = QStringLiteral("E.1(2)");
    ZonaTermica &z = ZoneTermiche[Zona];
    z.temperatura_interna = 20;
    // Given a known value so that the check after Ok can show that the dialog leaves it alone.
    z.ventilazione.ventilazione_naturale_destinazione_uso = 0;
    QuandoAperto([](QWidget *d) {
        EXPECT_EQ(Trova<QGroupBox>(*d, QStringLiteral("Frame2"))->title(), "Zona termica n. 2");
        EXPECT_EQ(Trova<QComboBox>(*d, QStringLiteral("Combo1(0)"))->currentText(), "Tutte le categorie");
        Trova<QRadioButton>(*d, QStringLiteral("Option1(2)"))->click();
        Digita(Trova<QLineEdit>(*d, QStringLiteral("Text2")), QStringLiteral("1,2"));
        Trova<QPushButton>(*d, QStringLiteral("Ok"))->click();
    });
    // Row Zona, column 6 is the air-change cell. The click returns after the dialog has closed, so
    // the zone can be checked straight away.
    ClicFoglio(Foglio::ZoneTermiche, Zona, 6);
    EXPECT_FLOAT_EQ(z.numero_ricambi_aria, 1.2f);
    // The type stored is the index of the option clicked, Option1(2).
    EXPECT_EQ(z.tipo_ventilazione, 2);
    EXPECT_EQ(z.ventilazione.ventilazione_naturale_destinazione_uso, 0);
    EXPECT_TRUE(ProgettoModificato);
}

// The project window's cooling button of a zone through the dialog itself.
TEST_F(FinestreImpianti, CoolingButtonOfAZone)
{
    // The hook is called directly below, so the test stops here if SetUp did not wire it.
    ASSERT_TRUE(serviziPagineProgetto().RaffrescamentoZona);
    // Differs from the 25,5 typed in the dialog, so the later check proves that the new
    // temperature was stored.
    ZoneTermiche[Zona].raffrescamento.temperatura_raffrescamento = 26;
    QuandoAperto([](QWidget *d) {
        EXPECT_EQ(Trova<QGroupBox>(*d, QStringLiteral("Frame2"))->title(), "Zona termica n. 2");
        Trova<QCheckBox>(*d, QStringLiteral("CheckImpianto"))->click();
        Digita(Trova<QLineEdit>(*d, QStringLiteral("Text1(0)")), QStringLiteral("25,5"));
        Trova<QPushButton>(*d, QStringLiteral("Ok"))->click();
    });
    serviziPagineProgetto().RaffrescamentoZona(Zona);
    EXPECT_FLOAT_EQ(ZoneTermiche[Zona].raffrescamento.temperatura_raffrescamento, 25.5f);
    EXPECT_EQ(ZoneTermiche[Zona].raffrescamento.impianto_installato, 1);
    EXPECT_TRUE(ProgettoModificato);
}

// The heating page's "Scegli..." beside the distribution efficiency, under the C locale: the answer
// with a point, read back as the efficiency.
TEST_F(FinestreImpianti, DistributionThroughTheProviderUnderC)
{
    // Nested inside the fixture's Italian locale and destroyed when the test body ends, before
    // TearDown runs.
    LocaleProva c("C");
    // The program keeps its separators in globals of its own, apart from the C library's locale,
    // so both have to be switched.
    SeparatoreDecimale = QStringLiteral(".");
    SeparatoreMigliaia = QString();
    // −1 means nothing chosen yet: the dialog opens with Ok disabled, and Ok is enabled once the
    // four choices below are made.
    for (int *i : {&DatiProgetto.rend_distr_11300_2_prosp_21_1, &DatiProgetto.rend_distr_11300_2_prosp_21_2,
                   &DatiProgetto.rend_distr_11300_2_prosp_21_3, &DatiProgetto.rend_distr_11300_2_prosp_21_4})
        *i = -1;
    QuandoAperto([](QWidget *d) {
        QPushButton *ok = Trova<QPushButton>(*d, QStringLiteral("Ok"));
        EXPECT_FALSE(ok->isEnabled());
        emit Trova<QComboBox>(*d, QStringLiteral("Combo1"))->activated(4);
        emit Trova<QComboBox>(*d, QStringLiteral("Combo2"))->activated(1);
        emit Trova<QComboBox>(*d, QStringLiteral("Combo4"))->activated(2);
        emit Trova<QComboBox>(*d, QStringLiteral("Combo5"))->activated(2);
        EXPECT_EQ(Trova<QLabel>(*d, QStringLiteral("Label2"))->text(), "0.978");
        EXPECT_TRUE(ok->isEnabled());
        ok->click();
    });
    const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("frmDistribuzione"), {});
    ASSERT_TRUE(r.confermata);
    // An answer that cannot be read as a number becomes 0 and fails the next check, for instance a
    // comma where the point is expected.
    DatiProgetto.etad_11300_2 = float(LeggiNumero(r.valori.value("esito").toString()).value_or(0));
    EXPECT_FLOAT_EQ(DatiProgetto.etad_11300_2, 0.978f);
    // Ok also stores the choices themselves, as the indexes the signals carried: 4 from Combo1 and
    // 2 from Combo5.
    EXPECT_EQ(DatiProgetto.rend_distr_11300_2_prosp_21_1, 4);
    EXPECT_EQ(DatiProgetto.rend_distr_11300_2_prosp_21_4, 2);
}
