// The distribution, lighting and renewable pages: the distribution method and its dialog, the
// lighting-zone count, the peak-power factor, the biomass generator's zones and the cogeneration mode.
#include "dialogs/fornitore_dialoghi.h"
#include "editor/progetto.h"
#include "editor/regole_impianti.h"
#include "editor/elenco_reti.h"
#include "editor/regole_impianti_ii.h"
#include "editor/ui/reti_impianti.h"
#include "model/libreria.h"
#include "editor/ui/pagine_impianti_ii.h"
#include "model/input.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "platform/ui/c1_tab.h"

#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "common/stampa_qstring.h"
#include "editor/pagine_prova.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QCoreApplication>
#include <QAction>
#include <QLineEdit>
#include <QToolBar>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <deque>
#include <iterator>

namespace {

// Answers the dialogs in turn and keeps what each was asked.
class DialoghiCopione final : public FornitoreDialoghi {
public:
    // The provider is a single global slot: construction puts this object in it and destruction
    // sets the slot to null, not to whatever was there before, so two instances must not overlap.
    DialoghiCopione() { InstallaFornitoreDialoghi(this); }
    ~DialoghiCopione() override { InstallaFornitoreDialoghi(nullptr); }
    // The request is recorded before the queue is looked at, so a dialog nobody scripted still
    // shows up in nomi. With no reply left it returns a default RispostaDialogo, which lets a test
    // script just the dialogs it cares about.
    RispostaDialogo Mostra(const QString &nome, const QVariantMap &ingresso) override
    {
        nomi.push_back(nome);
        ingressi.push_back(ingresso);
        if (risposte.empty())
            return {};
        RispostaDialogo r = risposte.front();
        risposte.pop_front();
        return r;
    }
    // Queues one reply, first in, first out. Its flag is false when e is empty, which is how the
    // tests play a cancelled dialog. The insert comes last, so an "esito" key already in altri is
    // overwritten by e.
    void Esito(const QString &e, QVariantMap altri = {})
    {
        altri.insert(QStringLiteral("esito"), e);
        risposte.push_back({!e.isEmpty(), altri});
    }
    std::deque<RispostaDialogo> risposte;
    QStringList nomi;
    // Runs parallel to nomi, index for index, until a test clears one of the two alone.
    std::vector<QVariantMap> ingressi;
};

TEST(ZoneIlluminazione, LaRispostaDaIlNumero)
{
    LocaleProva numeri("C");
    // Both separators are globals, so they are kept here and put back at the end. The checks in
    // between are EXPECT ones, which do not leave the function; an ASSERT that failed would skip
    // the restore for later tests.
    const QString decimale = SeparatoreDecimale, migliaia = SeparatoreMigliaia;
    SeparatoreDecimale = QStringLiteral(".");
    SeparatoreMigliaia = QStringLiteral(",");
    RegistroMessaggi registro;
    // A blank reply counts as 0, while a negative or non-numeric one gives nullopt, so a caller
    // can tell "no zones" from "refused". Values are rounded to a whole number, 12.6 to 13, and
    // capped at 100, so 99999999 also ends at 100.
    const struct {
        const char *risposta;
        std::optional<int> numero;
    } casi[] = {
        {"", 0}, {"  ", 0}, {"0", 0}, {"7", 7}, {"12.4", 12}, {"12.6", 13}, {"100", 100}, {"150", 100},
        {"99999999", 100}, {"-3", std::nullopt}, {"abc", std::nullopt},
        // A half to the even neighbour: half a zone opens none.
        {"2.5", 2}, {"3.5", 4}, {"0.5", 0}, {"1.5", 2},
    };
    for (const auto &c : casi)
        EXPECT_EQ(ContaZoneIlluminazioneDaRisposta(QString::fromLatin1(c.risposta)), c.numero) << c.risposta;
    // The "-3" in the table has already been through the function, so the panel is emptied first;
    // text found afterwards can then only come from the call below.
    registro.ScriviPannello(1, QString());
    ContaZoneIlluminazioneDaRisposta(QStringLiteral("-3"));
    EXPECT_FALSE(registro.TestoPannello(1).isEmpty());
    SeparatoreDecimale = decimale;
    SeparatoreMigliaia = migliaia;
}

TEST(ZoneBiomasse, ElencoDaTreCifre)
{
    RiempiCasaProva();   // zones 1..3 in use
    // The list is written in ascending zone order whatever the order given, each number padded to
    // three digits: {3, 1} becomes "001" followed by "003".
    EXPECT_EQ(ElencoZoneBiomasse({3, 1}), QStringLiteral("001003"));
    EXPECT_EQ(ElencoZoneBiomasse({}), QString());
    // Zone 7 is not in use: not listed, not read back.
    EXPECT_EQ(ElencoZoneBiomasse({7, 2}), QStringLiteral("002"));
    // Read in threes this is 001, abc, 000, 003, 007. The second is no number, the third no zone
    // and zone 7 is not in use, which leaves 1 and 3.
    EXPECT_EQ(ZoneBiomasseServite(QStringLiteral("001abc000003007")), (std::vector<int>{1, 3}));
    EXPECT_EQ(ZoneBiomasseServite(QStringLiteral("00")), (std::vector<int>{}));
}

// The project file gives a list back with its leading blanks trimmed ("  1 12" as "1 12"): the page
// reads the same zones from either form, as the calculation does.
TEST(ZoneBiomasse, ElencoRilettoDopoIlFileConGliSpaziTolti)
{
    RiempiCasaProva();   // zones 1..3 in use
    // Zone 12 must be in use, or it would be dropped from the result and the two-digit cases would
    // prove nothing. ZoneTermiche is global, hence the reset at the end.
    ZoneTermiche[12].usato = QStringLiteral("S");
    // The expected zones come out when a list is split in threes from the right: "1 12" gives "
    // 12" and then "1", whereas from the left it would give "1 1" and "2". The result is ascending
    // and without repeats, so "12  1" reads as 1, 12 and "2  2" as just 2.
    const struct {
        const char *elenco;
        std::vector<int> zone;
    } casi[] = {
        {"  1  2", {1, 2}}, {"1  2", {1, 2}},   {"  1 12", {1, 12}}, {"1 12", {1, 12}}, {"12  1", {1, 12}},
        {" 12  1", {1, 12}}, {"  3", {3}},      {"3", {3}},          {"", {}},          {"      ", {}},
        {"2  2", {2}},
    };
    for (const auto &c : casi)
        EXPECT_EQ(ZoneBiomasseServite(QString::fromLatin1(c.elenco)), c.zone) << '"' << c.elenco << '"';
    ZoneTermiche[12].usato = QString();
}

// Fixture for the page tests: a shown window w on a project with photovoltaic and biomass switched
// on, and a scripted dialog provider. The string parameter of the suite is a locale name, so each
// test has to hold with either decimal separator.
class PagineImpiantiII : public ProvaPagine {
protected:
    // The pages are registered before the base SetUp, after which w is ready for use. The project
    // fields are set before VisualizzaProgetto so that the display takes them in, and the modified
    // flag is lowered last so that a test sees it rise from its own actions.
    void SetUp() override
    {
        RegistraPagineImpiantiII();
        ProvaPagine::SetUp();
        DatiProgetto.rinnovabili_fotovoltaico = 1;
        DatiProgetto.rinnovabili_biomasse = 1;
        w->resize(1400, 1000);
        w->show();
        w->VisualizzaProgetto();
        ProgettoModificato = false;
    }
    // Undoes SetUp in reverse: the window goes first, while its pages are still registered, then
    // the registration, then the base state.
    void TearDown() override
    {
        w.reset();
        CancellaPagineImpiantiII();
        ProvaPagine::TearDown();
    }
    // Finds a widget by object name and type; a wrong T fails just like a wrong name. It uses
    // EXPECT because ASSERT cannot be used in a function that returns a value, so after recording
    // the failure it still returns null.
    template <class T> T *Di(const QString &nome) const
    {
        T *c = w->findChild<T *>(nome);
        EXPECT_NE(c, nullptr) << nome.toStdString();
        return c;
    }
    // Looks the box up afresh on each call and returns null without a failure of its own, since
    // boxes can appear while a test runs, as zone 12's does after the tree is reloaded.
    QCheckBox *Zona(int n) const { return w->findChild<QCheckBox *>(QStringLiteral("CheckZonaBiomasse(%1)").arg(n)); }
    // Being a member, it is installed before SetUp runs and removed after TearDown, so it covers
    // the window's whole life.
    DialoghiCopione dialoghi;
};

TEST_P(PagineImpiantiII, MetodoDiDistribuzioneMostraLeReti)
{
    C1Tab *reti = w->Schede(QStringLiteral("C1Tab6Distribuzione"));
    ASSERT_NE(reti, nullptr);
    DatiProgetto.tipog = QStringLiteral("C");   // a combustion generator: the distribution tab is shown
    w->VisualizzaProgetto();
    w->AttivaNodo(QStringLiteral("ImpiantiH"));
    w->Schede(QStringLiteral("vsIndexTab3"))->SetCurrTab(1);
    // The index in the button's name is the value stored: OptionDis(2) writes 2 and reveals the
    // networks, OptionDis(0) writes 0 and hides them.
    Di<QRadioButton>(QStringLiteral("OptionDis(2)"))->click();
    EXPECT_EQ(DatiProgetto.tipo_calcolo_etad, 2);
    EXPECT_TRUE(ProgettoModificato);
    // isHidden() reports the widget's own hide state, not that of its parents, so the check does
    // not depend on which tab or page is in front.
    EXPECT_FALSE(reti->isHidden());
    // Pending layout and paint events must run before the grab, or the picture could show the page
    // half arranged. The file lands beside the test executable, and the run for the second locale
    // overwrites that of the first.
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/progetto_distribuzione.png")));
    Di<QRadioButton>(QStringLiteral("OptionDis(0)"))->click();
    EXPECT_EQ(DatiProgetto.tipo_calcolo_etad, 0);
    EXPECT_TRUE(reti->isHidden());
    // The analytic method fills both networks' grids, by name.
    EXPECT_EQ(RegolaMetodoDistribuzione(2, false).seguiti,
              (std::vector<QString>{QStringLiteral("MostraGrigliaRete"), QStringLiteral("MostraGrigliaReteACS")}));
    // A loaded project shows its method's networks.
    DatiProgetto.tipo_calcolo_etad = 2;
    // The field was set directly, without a click, so the networks can reappear only if the
    // display itself works out their visibility from the stored method.
    w->VisualizzaProgetto();
    EXPECT_FALSE(reti->isHidden());
}

TEST_P(PagineImpiantiII, RendimentoDiDistribuzioneEFattoreDiPicco)
{
    DatiProgetto.etad_11300_2 = 0.9f;
    auto *scegli = Di<QPushButton>(QStringLiteral("Command3(2)"));
    ASSERT_NE(scegli, nullptr);
    // A cancelled dialog must leave both the value and the modified flag as they were; the same
    // button is then clicked again with a real reply, so the two outcomes differ by the reply
    // alone.
    dialoghi.Esito(QString());
    scegli->click();
    EXPECT_FLOAT_EQ(DatiProgetto.etad_11300_2, 0.9f);
    EXPECT_FALSE(ProgettoModificato);
    dialoghi.Esito(L("0,925"));
    scegli->click();
    EXPECT_EQ(dialoghi.nomi.last(), QStringLiteral("frmDistribuzione"));
    EXPECT_FLOAT_EQ(DatiProgetto.etad_11300_2, 0.925f);
    EXPECT_EQ(Di<QLineEdit>(QStringLiteral("Text1(41)"))->text(), L("0,925"));
    EXPECT_TRUE(ProgettoModificato);

    // Lowered again, because the first half left it true and the checks on the peak factor would
    // otherwise say nothing.
    ProgettoModificato = false;
    DatiProgetto.rinnovabili_fv_Kpv = 0.15f;
    auto *picco = Di<QPushButton>(QStringLiteral("Command3(0)"));
    ASSERT_NE(picco, nullptr);
    dialoghi.Esito(QString());
    picco->click();
    EXPECT_FLOAT_EQ(DatiProgetto.rinnovabili_fv_Kpv, 0.15f);
    EXPECT_FALSE(ProgettoModificato);
    // Here the textual result is a name, not a number. The factor travels in the extra key
    // "ValoreEsitoDialogo", so 0.123 must be taken from there, unlike the distribution dialog,
    // whose text is itself the value.
    dialoghi.Esito(QStringLiteral("Silicio"), {{QStringLiteral("ValoreEsitoDialogo"), 0.123}});
    picco->click();
    EXPECT_EQ(dialoghi.nomi.last(), QStringLiteral("frmFotovPicco"));
    EXPECT_FLOAT_EQ(DatiProgetto.rinnovabili_fv_Kpv, 0.123f);
    EXPECT_EQ(Di<QLineEdit>(QStringLiteral("Text1(72)"))->text(), L("0,123"));
    EXPECT_TRUE(ProgettoModificato);
}

TEST_P(PagineImpiantiII, ElencoZoneIlluminazione)
{
    auto *elenco = Di<QPushButton>(QStringLiteral("Command13"));
    ASSERT_NE(elenco, nullptr);
    w->AttivaNodo(QStringLiteral("ImpiantiL"));
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/progetto_illuminazione.png")));
    EXPECT_EQ(Di<QWidget>(QStringLiteral("Text1(125)"))->parentWidget()->objectName(), QStringLiteral("Frame24"));
    DatiProgetto.numero_zone_illuminazione = 4;
    // One reply is queued for two dialogs: "150" answers the count request and is capped at 100,
    // then the zone list opens and gets the default reply from the empty queue.
    dialoghi.Esito(QStringLiteral("150"));
    elenco->click();
    EXPECT_EQ(DatiProgetto.numero_zone_illuminazione, 100);
    ASSERT_EQ(dialoghi.nomi, (QStringList{"inboxs", "frmZoneIlluminazione"}));
    // The stored count, 4, is offered as the starting text of the request, under the same "esito"
    // key that brings the answer back.
    EXPECT_EQ(dialoghi.ingressi[0].value("esito").toString(), QStringLiteral("4"));
    EXPECT_EQ(dialoghi.ingressi[0].value("etichetta").toString(), QStringLiteral("Numero delle zone per l'illuminazione interna"));
    EXPECT_EQ(dialoghi.ingressi[0].value("titolo").toString(), QStringLiteral("Rododiz Ovuvidedivez 10"));
    // A negative count is refused and the count kept; cancelling stores 0; neither opens the list.
    dialoghi.nomi.clear();
    dialoghi.Esito(QStringLiteral("-5"));
    elenco->click();
    EXPECT_EQ(DatiProgetto.numero_zone_illuminazione, 100);
    dialoghi.Esito(QString());
    elenco->click();
    EXPECT_EQ(DatiProgetto.numero_zone_illuminazione, 0);
    EXPECT_EQ(dialoghi.nomi, (QStringList{"inboxs", "inboxs"}));
    EXPECT_FALSE(ProgettoModificato);
    // Without thermal zones only the warning.
    for (ZonaTermica &z : ZoneTermiche)
        z.usato.clear();
    dialoghi.nomi.clear();
    // The check for thermal zones comes before the count is asked for, so no dialog at all is
    // recorded.
    elenco->click();
    EXPECT_TRUE(dialoghi.nomi.isEmpty());
    // back() on an empty container is undefined behaviour, so this one has to stop the test.
    ASSERT_FALSE(registro.box.empty());
    EXPECT_EQ(registro.box.back().testo, QStringLiteral("Occorre definire almeno una zona termica"));
    EXPECT_EQ(registro.box.back().icona, Icona::Avviso);
}

TEST_P(PagineImpiantiII, ZoneServiteDalGeneratoreABiomassa)
{
    ASSERT_NE(Zona(3), nullptr);
    EXPECT_EQ(Zona(1)->text(), QStringLiteral("Zona 1 - Soggiorno"));
    // A zone without a note keeps the dash and the trailing blank in its caption.
    EXPECT_EQ(Zona(2)->text(), QStringLiteral("Zona 2 - "));
    Zona(1)->click();
    EXPECT_TRUE(ProgettoModificato);
    Zona(3)->click();
    // Each click rewrites the list from the ticked boxes: 1 and 3 give "001003", and clearing 1
    // leaves "003".
    EXPECT_EQ(DatiProgetto.biomasse.zone_servite, QStringLiteral("001003"));
    Zona(1)->click();
    EXPECT_EQ(DatiProgetto.biomasse.zone_servite, QStringLiteral("003"));
    // Another project's list: its zones alone are ticked, the stored list unchanged.
    DatiProgetto.biomasse.zone_servite = QStringLiteral("002");
    ZoneTermiche[12].usato = QStringLiteral("S");
    ZoneTermiche[12].Note = QStringLiteral("  Uffici ");
    // Zone 3 is still ticked from the clicks above, so the reload has to untick it. Doing so must
    // not count as a click by the user, or the list just loaded would be rewritten.
    w->carica_albero();
    EXPECT_FALSE(Zona(3)->isChecked());
    EXPECT_TRUE(Zona(2)->isChecked());
    EXPECT_EQ(DatiProgetto.biomasse.zone_servite, QStringLiteral("002"));
    ASSERT_NE(Zona(12), nullptr);
    // The note's outer blanks are trimmed: "  Uffici " is shown as "Uffici".
    EXPECT_EQ(Zona(12)->text(), QStringLiteral("Zona 12 - Uffici"));
    Zona(12)->click();
    EXPECT_EQ(DatiProgetto.biomasse.zone_servite, QStringLiteral("002012"));
    w->AttivaNodo(QStringLiteral("EnergieRinnovabiliBiomasse"));
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/progetto_biomasse.png")));
}

TEST_P(PagineImpiantiII, ModoDiFunzionamentoDellaCogenerazione)
{
    DatiProgetto.rinnovabili_cogenerazione = 0;
    w->VisualizzaProgetto();
    auto *curve = Di<QWidget>(QStringLiteral("PictureReseCoge"));
    auto *imposta = Di<QWidget>(QStringLiteral("CommandCalcola(7)"));
    auto *tipo = Di<QWidget>(QStringLiteral("ComboCogeTipoCurve"));
    ASSERT_TRUE(curve && imposta && tipo);
    // The choice handler is called directly with the combo's name and the new index. Mode 1 shows
    // the curves and enables their controls; mode 0, further down, hides the curves and their
    // chart label but merely disables the button and the curve type.
    w->SceltaImpiantoCambiata(QStringLiteral("ComboTipoCogeFunzionamento"), 1, true);
    EXPECT_EQ(DatiProgetto.cogenerazione.tipo_coge_funzionamento, 1);
    EXPECT_FALSE(curve->isHidden());
    EXPECT_TRUE(imposta->isEnabled());
    EXPECT_TRUE(tipo->isEnabled());
    w->AttivaNodo(QStringLiteral("EnergieRinnovabiliCogenerazione"));
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/progetto_cogenerazione.png")));
    w->SceltaImpiantoCambiata(QStringLiteral("ComboTipoCogeFunzionamento"), 0, true);
    EXPECT_TRUE(curve->isHidden());
    EXPECT_TRUE(Di<QWidget>(QStringLiteral("LabelGraficoCoge"))->isHidden());
    EXPECT_FALSE(imposta->isEnabled());
    EXPECT_FALSE(tipo->isEnabled());
}

// The lift page: its rows in order with their captions, all switched by the installed check but the check.
TEST_P(PagineImpiantiII, PaginaTrasporto)
{
    const std::pair<const char *, const char *> righe[] = {
        {"CheckTrasporto", "Impianto installato"},
        {"CheckAscensoreInverter", "Presenza inverter"},
        {"CheckAscensoreMassaBilanciamento", "Presenza massa di bilanciamento"},
        {"CheckCollegamentoManovraAscensori", "Collegamento in gruppo con manovra collettiva"},
        {"CheckGearless", "Presenza meccanismo gearless"},
        {"CheckSosta", "Spegnimento automatico durante le fasi di sosta"},
        {"ComboAscensore(0)", "Tipo illuminazione cabina"},
        {"ComboAscensore(1)", "Numero ascensori con uguali caratteristiche"},
        {"ComboAscensore(2)", "Tipologia comando"},
        {"ComboAscensore(3)", "Tipologia ascensore"},
        {"Text1(33)", "Portata [kg]"},
        {"Text1(34)", "Altezza media lorda di un piano [m]"},
        {"Text1(61)", "Potenza nominale [kW]"},
        {"Text1(27)", "Fabbisogno energetico giornaliero servizi accessori [kWh]"},
        {"TextAPE(10)", "Codice catasto"},
        {"Text1(53)", "Anno di installazione"},
    };
    auto *spunta = Di<QCheckBox>(QStringLiteral("CheckTrasporto"));
    ASSERT_NE(spunta, nullptr);
    // The form is reached through the check's parent, so the check has to sit directly in the
    // widget that owns the layout.
    auto *form = qobject_cast<QFormLayout *>(spunta->parentWidget()->layout());
    ASSERT_NE(form, nullptr);
    // Further rows below the listed ones are allowed; the loop compares just the first rows,
    // position by position.
    ASSERT_GE(form->rowCount(), int(std::size(righe)));
    for (int r = 0; r < int(std::size(righe)); ++r) {
        const auto &[nome, didascalia] = righe[r];
        SCOPED_TRACE(nome);
        QLayoutItem *campo = form->itemAt(r, QFormLayout::FieldRole);
        ASSERT_NE(campo, nullptr);
        QWidget *c = campo->widget();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->objectName(), QString::fromLatin1(nome));
        // A check box carries its caption as its own text, while other fields have a separate
        // label in the form, so the caption is looked for in two places.
        if (auto *b = qobject_cast<QCheckBox *>(c)) {
            EXPECT_EQ(b->text(), QString::fromUtf8(didascalia));
        } else {
            auto *e = qobject_cast<QLabel *>(form->labelForField(c));
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->text(), QString::fromUtf8(didascalia));
        }
    }
    // The keyboard goes down the page in the same order.
    EXPECT_EQ(spunta->nextInFocusChain(), Di<QWidget>(QStringLiteral("CheckAscensoreInverter")));
    // This is the point where the rows pass from one family of names to another; the tab order
    // must follow the page and not the names.
    EXPECT_EQ(Di<QWidget>(QStringLiteral("Text1(27)"))->nextInFocusChain(), Di<QWidget>(QStringLiteral("TextAPE(10)")));

    // Starting from installed makes the first click switch the page off and the second switch it
    // on again, which is the order 0, 1 the loop expects.
    DatiProgetto.trasporto.impianto_installato = 1;
    w->VisualizzaProgetto();
    ProgettoModificato = false;
    for (const int installato : {0, 1}) {
        SCOPED_TRACE(installato);
        spunta->click();
        EXPECT_EQ(DatiProgetto.trasporto.impianto_installato, installato);
        EXPECT_TRUE(ProgettoModificato);
        EXPECT_TRUE(spunta->isEnabled());
        for (const auto &[nome, didascalia] : righe) {
            QWidget *c = Di<QWidget>(QString::fromLatin1(nome));
            if (c == spunta)
                continue;
            EXPECT_EQ(c->isEnabled(), installato == 1) << nome;
            // Rows without a separate label return null here; where there is a label, it must be
            // greyed together with its field.
            if (QWidget *e = form->labelForField(c)) {
                EXPECT_EQ(e->isEnabled(), installato == 1) << nome;
            }
        }
        // Lowered so that the second click has to raise it by itself.
        ProgettoModificato = false;
    }
    w->AttivaNodo(QStringLiteral("ImpiantiT"));
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/progetto_trasporto.png")));
}

// GoogleTest runs a TEST_P only for the values instantiated here, so each test above runs once per
// locale.
INSTANTIATE_TEST_SUITE_P(Locali, PagineImpiantiII, ::testing::Values("C", "it_IT.UTF-8"));

} // namespace

namespace {

// Adds nothing to its base but a suite of its own. The tests of PagineImpiantiII are not repeated
// under it, and it needs its own instantiation at the end of the file.
class RetiNellaFinestra : public PagineImpiantiII {};

TEST_P(RetiNellaFinestra, CondotteDallaSchedaAllaGriglia)
{
    DatiProgetto.numero_condotte = 0;
    // The ducts live in a global array, so what an earlier test left there is wiped before the
    // project is shown.
    for (Condotta &c : elementi_condotte)
        c = Condotta{};
    DatiProgetto.UTA = 1;
    w->VisualizzaProgetto();
    auto *griglia = Di<QTableWidget>(QStringLiteral("GridCondotte"));
    auto *schede = Di<C1Tab>(QStringLiteral("C1TabCondotte"));
    ASSERT_TRUE(griglia && schede);
    // With no duct there is nothing to edit, so the card's tab stays hidden until the first one is
    // created.
    EXPECT_FALSE(schede->TabVisible(1));
    EXPECT_EQ(griglia->rowCount(), 0);
    // The three toolbars' buttons speak Italian and carry the program's icons; their keys stay in the
    // names, and a click runs the command.
    for (const char *barra : {"ToolbarTubi", "ToolbarTubiACS", "ToolbarCondotte"}) {
        SCOPED_TRACE(barra);
        auto *b = Di<QToolBar>(QString::fromLatin1(barra));
        ASSERT_NE(b, nullptr);
        QStringList testi;
        for (QAction *a : b->actions()) {
            testi << a->text();
            EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();
            EXPECT_EQ(a->toolTip(), a->text());
        }
        EXPECT_EQ(testi, QStringList({"Primo elemento della rete", "Elemento precedente della rete",
                                      "Elemento successivo della rete", "Ultimo elemento della rete",
                                      "Nuovo elemento della rete", "Cancella elemento della rete",
                                      "Salva elemento della rete", "Annulla le modifiche dell'elemento"}));
    }
    // An action's object name is the toolbar's name, an underscore and the command key. Triggering
    // it must have the same effect as the direct FunzioniRete calls that follow.
    Di<QToolBar>(QStringLiteral("ToolbarCondotte"))->findChild<QAction *>(QStringLiteral("ToolbarCondotte_new"))->trigger();
    EXPECT_EQ(DatiProgetto.numero_condotte, 1);
    for (int i = 0; i < 2; ++i)
        FunzioniRete(*w, ListaRete::Condotte, QStringLiteral("new"));
    EXPECT_EQ(DatiProgetto.numero_condotte, 3);
    EXPECT_TRUE(schede->TabVisible(1));
    EXPECT_EQ(schede->TabCaption(1), QStringLiteral("Scheda condotta"));
    // Ducts are numbered from 1 and a new one becomes the current one, so after three "new"
    // commands the card edits elementi_condotte[3].
    EXPECT_EQ(condotta_corrente, 3);
    // The card of duct 3: type the length, tick zones 1 and 3, start after duct 2, on the heat recovery.
    auto *lunghezza = Di<QLineEdit>(QStringLiteral("TextCondotta(0)"));
    lunghezza->setText(L("12,5"));
    Di<QCheckBox>(QStringLiteral("CheckZonaCondotta(1)"))->setChecked(true);
    Di<QCheckBox>(QStringLiteral("CheckZonaCondotta(3)"))->setChecked(true);
    auto *inizio = Di<QComboBox>(QStringLiteral("ComboCondottaInizia"));
    EXPECT_EQ(inizio->currentIndex(), -1);
    EXPECT_EQ(inizio->itemData(inizio->count() - 1).toInt(), 1002);
    Di<QCheckBox>(QStringLiteral("CheckRecuper"))->click();
    w->AttivaNodo(QStringLiteral("ImpiantiV"));
    schede->SetCurrTab(1);
    QApplication::processEvents();
    if (auto *vp = Di<QWidget>(QStringLiteral("Frame25")))
        vp->parentWidget()->parentWidget()->scroll(0, 0);
    EXPECT_TRUE(w->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/progetto_condotta.png")));
    // The typed length and the ticked zones are checked in the record after this command, which
    // carries the card's contents over to it.
    FunzioniRete(*w, ListaRete::Condotte, QStringLiteral("save"));
    EXPECT_FLOAT_EQ(elementi_condotte[3].lunghezza, 12.5f);
    EXPECT_EQ(elementi_condotte[3].zone_servite, QStringLiteral("001003"));
    EXPECT_EQ(elementi_condotte[3].fine, 1);
    // Grid rows count from 0, so duct 3 is row 2. The cell is formatted from the stored value with
    // two decimals, hence 12,50 for a typed 12,5.
    EXPECT_EQ(griglia->item(2, 1)->text(), L("12,50"));
    // "cancel" puts back the duct as its card last showed it.
    FunzioniRete(*w, ListaRete::Condotte, QStringLiteral("first"));
    // Going away and back reloads the card from the saved record, which makes 12.5 the value
    // "cancel" must return to once 99 has been typed.
    FunzioniRete(*w, ListaRete::Condotte, QStringLiteral("last"));
    lunghezza->setText(L("99"));
    FunzioniRete(*w, ListaRete::Condotte, QStringLiteral("cancel"));
    EXPECT_FLOAT_EQ(elementi_condotte[3].lunghezza, 12.5f);
    EXPECT_EQ(lunghezza->text(), L("12,50"));
    // "prev" on the first duct.
    FunzioniRete(*w, ListaRete::Condotte, QStringLiteral("first"));
    FunzioniRete(*w, ListaRete::Condotte, QStringLiteral("prev"));
    EXPECT_EQ(registro.TestoPannello(1), QStringLiteral("Prima condotta della rete"));
    EXPECT_EQ(Di<QLabel>(QStringLiteral("LabelCondotta"))->text(), QStringLiteral("Condotta 1"));
    // The installed check switches the frames, the card and the zone boxes with the page.
    Di<QCheckBox>(QStringLiteral("CheckUTA"))->click();
    EXPECT_EQ(DatiProgetto.UTA, 0);
    for (const char *c : {"Text3(10)", "Text3(17)", "TextCondotta(0)", "ComboCondottaInizia", "CheckZonaCondotta(1)"})
        EXPECT_FALSE(Di<QWidget>(QString::fromLatin1(c))->isEnabled()) << c;
}

TEST_P(RetiNellaFinestra, LeCaselleDelleZoneDiUnaCondottaStannoInOrdineDiZona)
{
    DatiProgetto.numero_condotte = 0;
    for (Condotta &c : elementi_condotte)
        c = Condotta{};
    DatiProgetto.UTA = 1;
    w->VisualizzaProgetto();
    FunzioniRete(*w, ListaRete::Condotte, QStringLiteral("new"));   // the card, with the boxes of zones 1 to 3
    // Zones put in use after the card was first shown, 5 before 4: each box stands at its zone's place.
    ZoneTermiche[5].usato = QStringLiteral("S");
    // Each command shows the card again and brings in the boxes of zones put in use meanwhile.
    // Zone 5 gets its box first, then zone 4 must be slotted in before it; simply appending would
    // give 1, 2, 3, 5, 4.
    FunzioniRete(*w, ListaRete::Condotte, QStringLiteral("new"));
    ZoneTermiche[4].usato = QStringLiteral("S");
    FunzioniRete(*w, ListaRete::Condotte, QStringLiteral("first"));
    auto *zone = Di<QWidget>(QStringLiteral("VSViewPortZoneUTA"));
    ASSERT_NE(zone, nullptr);
    QStringList ordine;
    // Hidden boxes may still be held by the layout, so they are passed over and just what the user
    // would see is compared.
    for (int i = 0; i < zone->layout()->count(); ++i)
        if (QWidget *b = zone->layout()->itemAt(i)->widget(); b && !b->isHidden())
            ordine << b->objectName();
    EXPECT_EQ(ordine, QStringList({"CheckZonaCondotta(1)", "CheckZonaCondotta(2)", "CheckZonaCondotta(3)",
                                   "CheckZonaCondotta(4)", "CheckZonaCondotta(5)"}));
    // The zones are global, so they are taken out of use again.
    ZoneTermiche[4].usato = ZoneTermiche[5].usato = QStringLiteral("N");
}

TEST_P(RetiNellaFinestra, TubazioniDellaDistribuzione)
{
    // The distribution tab needs this generator type and the networks need method 2; both are set
    // before the project is displayed.
    DatiProgetto.tipog = QStringLiteral("C");
    DatiProgetto.tipo_calcolo_etad = 2;
    DatiProgetto.numero_tubazioni = 0;
    DatiProgetto.numero_tubazioniACS = 0;
    for (Tubazione &t : elementi_rete)
        t = Tubazione{};
    w->VisualizzaProgetto();
    FunzioniRete(*w, ListaRete::Tubazioni, QStringLiteral("new"));
    FunzioniRete(*w, ListaRete::TubazioniACS, QStringLiteral("new"));
    EXPECT_EQ(tubazione_corrente, 1);
    auto *posizione = Di<QComboBox>(QStringLiteral("Combo11"));
    ASSERT_NE(posizione, nullptr);
    EXPECT_EQ(posizione->currentIndex(), 0);
    // Location 6 enables the unheated-room kind; the recoverability only from 9.
    posizione->setCurrentIndex(6);
    emit posizione->activated(6);
    EXPECT_EQ(elementi_rete[1].posizione_tubazione, 6);
    EXPECT_TRUE(Di<QComboBox>(QStringLiteral("Combo12"))->isEnabled());
    EXPECT_FALSE(Di<QLineEdit>(QStringLiteral("TextTubo(15)"))->isEnabled());
    // Location 9 (an unheated zone) enables the recoverability; the analytic mean temperature the terminals;
    // the zone served enables the set point only for its first zone.
    elementi_rete[1].posizione_tubazione = 9;
    elementi_rete[1].temp_fluido_tipo = 5;
    FunzioniRete(*w, ListaRete::Tubazioni, QStringLiteral("first"));
    EXPECT_TRUE(Di<QLineEdit>(QStringLiteral("TextTubo(15)"))->isEnabled());
    EXPECT_FALSE(Di<QComboBox>(QStringLiteral("Combo12"))->isEnabled());
    EXPECT_TRUE(Di<QLineEdit>(QStringLiteral("TextTubo(6)"))->isEnabled());
    elementi_rete[1].temp_fluido_tipo = 0;
    FunzioniRete(*w, ListaRete::Tubazioni, QStringLiteral("first"));
    EXPECT_FALSE(Di<QLineEdit>(QStringLiteral("TextTubo(6)"))->isEnabled());
    EXPECT_FALSE(Di<QComboBox>(QStringLiteral("Combo14"))->isEnabled());
    auto *zona = Di<QComboBox>(QStringLiteral("Combo14"));
    // The combo's own index is not moved, so the 2 that is stored must come from the signal's
    // argument. The signal also reaches its handler although the combo is disabled at this point.
    emit zona->activated(2);
    EXPECT_EQ(elementi_rete[1].temp_fluido_tipo_regolazione, 2);
    EXPECT_FALSE(Di<QLineEdit>(QStringLiteral("TextTubo(4)"))->isEnabled());
    emit zona->activated(1);
    EXPECT_TRUE(Di<QLineEdit>(QStringLiteral("TextTubo(4)"))->isEnabled());
    // "Scegli..." writes the dialog's transmittance into the box; the commit stores it.
    dialoghi.Esito(L("0,250"));
    Di<QPushButton>(QStringLiteral("CommandRete(0)"))->click();
    EXPECT_EQ(dialoghi.nomi.last(), QStringLiteral("frmTubazioni"));
    EXPECT_EQ(dialoghi.ingressi.back().value("tubazione").toInt(), 1);
    // The dialog's text goes no further than the edit box; this commit turns "0,250" into the 0.25
    // kept in the pipe's record.
    w->ConfermaCampiProgetto();
    EXPECT_FLOAT_EQ(elementi_rete[1].trasmittanza_lineica, 0.25f);
    w->AttivaNodo(QStringLiteral("ImpiantiH"));
    w->Schede(QStringLiteral("vsIndexTab3"))->SetCurrTab(1);
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/progetto_reti.png")));
}

// The derived suite needs its own list of locales, since the instantiation for the base suite does
// not extend to it.
INSTANTIATE_TEST_SUITE_P(Locali, RetiNellaFinestra, ::testing::Values("C", "it_IT.UTF-8"));

} // namespace
