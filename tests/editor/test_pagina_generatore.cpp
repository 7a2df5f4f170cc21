// The generator, efficiency and hot-water pages in the project window: the rules applied to the real
// controls, every plant choice stored by its widget, the served zone's boxes, the search button and its
// menu, and screenshots of the pages as a user sees them.
#include "editor/generatore_archivio.h"
#include "editor/menu_progetto.h"
#include "editor/pagine/liste_fisse.h"
#include "editor/progetto.h"
#include "editor/regole_impianti.h"
#include "model/input.h"
#include "model/legami.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/legatore.h"

#include "archives/dialoghi_copione.h"
#include "editor/eventi_utente.h"
#include "editor/pagine_prova.h"
#include "engine/passi_calcolo.h"
#include "engine/stato_calcolo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class PaginaGeneratore : public ProvaPagine {
protected:
    template <class T = QWidget> T *Di(const char *nome) const
    {
        T *c = qobject_cast<T *>(w->ControlloImpianto(QString::fromLatin1(nome)));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
    void Scegli(const char *lista, int i)
    {
        QComboBox *c = Di<QComboBox>(lista);
        ASSERT_NE(c, nullptr);
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    void Scatto(const char *nodo, std::vector<std::pair<const char *, int>> pagine, const char *file)
    {
        if (QString::fromLatin1(GetParam()) == QLatin1String("C"))
            return;   // taken once, under it_IT
        w->AttivaNodo(QString::fromLatin1(nodo));
        for (const auto &[schede, pagina] : pagine)
            w->Schede(QString::fromLatin1(schede))->SetCurrTab(pagina);
        QApplication::processEvents();
        const QString percorso = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString::fromLatin1(file);
        EXPECT_TRUE(w->grab().save(percorso)) << percorso.toStdString();
    }
    void Mostra()
    {
        w->resize(1400, 1000);
        w->show();
        w->VisualizzaProgetto();
        ProgettoModificato = false;
    }
    C1Tab *T(const char *n) const { return w->Schede(QString::fromLatin1(n)); }
};

} // namespace

TEST_P(PaginaGeneratore, EachKindShowsItsTabsOnTheWindow)
{
    DatiProgetto.potenza_utile = 24.5f;
    DatiProgetto.resa = 9.5f;
    DatiProgetto.COP = 3.4f;
    DatiProgetto.descrizione_generatore = QStringLiteral("Caldaia a condensazione");
    DatiProgetto.acqua_calda = 1;
    Mostra();
    const struct {
        int indice;
        const char *file;
        std::vector<bool> caratteristiche;   // pages of vsIndexTab10 offered
        bool distribuzione;
        const char *primaScheda;
    } casi[] = {
        {0, "generatore_C.png", {true, true, false}, true, "Dati Generali"},
        {1, "generatore_P.png", {false, false, true}, true, "Dati Generali"},
        {3, "generatore_T.png", {true, true, true}, true, "Dati Generali"},
        {2, "generatore_A.png", {false, false, false}, false, "Dati generali"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.file);
        ProgettoModificato = false;
        Scegli("ComboGeneratore(5)", c.indice);
        EXPECT_TRUE(ProgettoModificato);
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(T("vsIndexTab10")->TabVisible(p), c.caratteristiche[static_cast<std::size_t>(p)]) << p;
        EXPECT_EQ(T("vsIndexTab3")->TabVisible(1), c.distribuzione);
        EXPECT_EQ(T("vsIndexTab33")->TabCaption(0), QString::fromLatin1(c.primaScheda));
        EXPECT_EQ(Di("Command1")->isEnabled(), c.indice != 2);
        if (c.indice != 2) {
            EXPECT_EQ(Di("Frame2(0)")->isEnabled(), c.indice == 0 || c.indice == 3);
        }
        Scatto("ImpiantiH", {{"vsIndexTab3", 0}, {"vsIndexTab33", c.indice == 2 ? 0 : 1}}, c.file);
    }
    // The data of the kinds not chosen stay.
    EXPECT_FLOAT_EQ(DatiProgetto.resa, 9.5f);
    EXPECT_EQ(DatiProgetto.descrizione_generatore, QStringLiteral("Caldaia a condensazione"));
    EXPECT_FALSE(Di("Text1(14)")->isEnabled());
    // Without the hot-water service its page stays off whatever the kind enables.
    Di<QCheckBox>("Check2")->click();
    ASSERT_EQ(DatiProgetto.acqua_calda, 0);
    Scegli("ComboGeneratore(5)", 0);
    EXPECT_FALSE(Di("Combo17")->isEnabled());
    EXPECT_FALSE(Di("Text1(32)")->isEnabled());
    EXPECT_TRUE(Di("Check2")->isEnabled());
}

TEST_P(PaginaGeneratore, TheMethodsShowTheirFramesAndTheServedZoneItsBoxes)
{
    DatiProgetto.tipog = QStringLiteral("C");
    DatiProgetto.tipo_calcolo_rendimento_generazione = 0;
    ZoneTermiche[2].temp_mandata = 55;
    ZoneTermiche[2].tipo_terminale = 2;
    Mostra();
    const char *file[] = {"rendimento_precalcolato.png", "rendimento_B2.png", "rendimento_B3.png"};
    for (int m = 0; m < 3; ++m) {
        SCOPED_TRACE(m);
        Di<QRadioButton>(QStringLiteral("OptionGen(%1)").arg(m).toLatin1().constData())->click();
        EXPECT_EQ(DatiProgetto.tipo_calcolo_rendimento_generazione, m);
        EXPECT_EQ(!Di("Frame8")->isHidden(), m == 0);
        EXPECT_EQ(!Di("Frame13")->isHidden(), m != 0);
        EXPECT_EQ(!Di("Frame16")->isHidden(), m == 1);
        EXPECT_EQ(!Di("Frame17")->isHidden(), m == 2);
        Scatto("ImpiantiH", {{"vsIndexTab3", 0}, {"vsIndexTab33", 1}, {"vsIndexTab10", 1}}, file[m]);
    }
    // Beside the zone list, the frame says that the zone picked sets the water of every zone.
    QLabel *nota = Di<QLabel>("LabelZonaServita");
    EXPECT_EQ(nota->parentWidget(), Di("Frame14"));
    EXPECT_EQ(nota->text(), TestoZonaServitaGeneratore());
    EXPECT_TRUE(nota->text().contains(QStringLiteral("vale per tutte le zone servite")));
    // The second zone: its slot stored, its data shown, a typed box and the terminal kind reach it.
    Scegli("Combo9", 1);
    EXPECT_EQ(DatiProgetto.zona_termica_servita, 2);
    EXPECT_EQ(Di<QLineEdit>("TextTubo(12)")->text(), L("55,0"));
    EXPECT_EQ(Di<QComboBox>("Combo20")->currentIndex(), 2);
    QLineEdit *ritorno = Di<QLineEdit>("TextTubo(13)");
    ritorno->setText(L("300"));
    w->legatore().Conferma(ritorno);
    EXPECT_FLOAT_EQ(ZoneTermiche[2].temp_ritorno, 200);
    Scegli("Combo20", 4);
    EXPECT_EQ(ZoneTermiche[2].tipo_terminale, 4);
    // With no zone chosen the terminal kind reaches none.
    Di<QComboBox>("Combo9")->setCurrentIndex(-1);
    const auto zone = ZoneTermiche;
    Scegli("Combo20", 1);
    EXPECT_EQ(ZoneTermiche, zone);
}

// The B2 method on a new project: the list "Zona termica" shows zone 1 while nothing was picked, and the
// terminals typed under it are zone 1's. The generation step computes that zone: the water temperature
// of each month from its terminals, theta = theta_i + FC^(1/n) ((theta_flow + theta_return) / 2 - theta_i)
// with FC = Q / (days x 24 h x P), is the same as once the user picks the zone in the list.
TEST_P(PaginaGeneratore, TheServedZoneShownIsTheZoneComputed)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.tipog = QStringLiteral("C");
    d.tipo_calcolo_rendimento_generazione = 1;
    d.TipoCaldaia = 2;
    d.zona_termica_servita = 0;
    Mostra();
    w->AttivaNodo(QStringLiteral("ImpiantiH"));
    T("vsIndexTab3")->SetCurrTab(0);
    T("vsIndexTab33")->SetCurrTab(1);
    T("vsIndexTab10")->SetCurrTab(1);
    QApplication::processEvents();
    QComboBox *zone = Di<QComboBox>("Combo9");
    ASSERT_EQ(zone->currentIndex(), 0);
    ASSERT_TRUE(zone->currentText().startsWith(QStringLiteral("1 - ")));
    const std::pair<const char *, const char *> terminali[] = {
        {"TextTubo(9)", "12"}, {"TextTubo(10)", "1,3"}, {"TextTubo(12)", "70"}, {"TextTubo(13)", "55"}};
    for (const auto &[nome, testo] : terminali) {
        QLineEdit *b = Di<QLineEdit>(nome);
        Clicca(b);
        ASSERT_EQ(QApplication::focusWidget(), b) << nome;
        b->selectAll();
        Digita(L(testo));
    }
    Clicca(Di<QLineEdit>("TextTubo(9)"));
    const ZonaTermica &z = ZoneTermiche[1];
    EXPECT_FLOAT_EQ(z.potenza_termica_progetto_terminali, 12);
    EXPECT_FLOAT_EQ(z.esponente_curva_caratteristica, 1.3f);
    EXPECT_FLOAT_EQ(z.temp_mandata, 70);
    EXPECT_FLOAT_EQ(z.temp_ritorno, 55);
    EXPECT_EQ(d.zona_termica_servita, 0);

    // From an empty result store: the served zone's terminals carry its share of the emitters' load,
    // which an earlier test's calculation may have left for other zones.
    RipristinaStatoIniziale();
    GGme = {0, 31, 28, 31, 15, 0, 0, 0, 0, 0, 17, 30, 31};
    Qgn_out_Mese = {0, 9000, 7000, 4500, 900, 0, 0, 0, 0, 0, 1500, 6000, 8500};
    Qd_outHW = Qgn_out_Mese;
    Q_gn_out = Qgn_out_Mese;
    CalcolaGenerazioneDirettiva();
    const SerieMesi acqua = teta_gn_w_mese, rendimento = rendimento_generazione_mese, ingresso = Qgn_in_HW;
    for (int m : {1, 4, 11}) {
        const double FC = Qgn_out_Mese[m] / 3.6 / (GGme[m] * 24.0 * 12);
        EXPECT_NEAR(acqua[m], 20 + std::pow(FC, 1 / 1.3) * ((70 + 55) / 2.0 - 20), 1e-3) << m;
    }

    // The user picks the zone shown: the list opened with a click, the item taken with Return.
    Clicca(zone);
    ASSERT_TRUE(zone->view()->isVisible());
    QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(zone->view(), &invio);
    QApplication::processEvents();
    EXPECT_EQ(d.zona_termica_servita, 1);
    CalcolaGenerazioneDirettiva();
    EXPECT_EQ(teta_gn_w_mese, acqua);
    EXPECT_EQ(rendimento_generazione_mese, rendimento);
    EXPECT_EQ(Qgn_in_HW, ingresso);
}

TEST_P(PaginaGeneratore, TheHotWaterPageHasTwoLayouts)
{
    DatiProgetto.acqua_calda = 1;
    DatiProgetto.tipog = QStringLiteral("C");
    DatiProgetto.acqua_calda_tipo_apparecchio = 6;
    DatiProgetto.acqua_calda_accumulo = 1;
    Mostra();
    EXPECT_FALSE(Di("Text1(26)")->isHidden());
    EXPECT_TRUE(Di("CommandCalcola(10)")->isHidden());
    EXPECT_TRUE(Di("CommandCalcola(3)")->isEnabled());
    Scatto("ImpiantiW", {}, "acqua_calda_standard.png");
    Scegli("Combo16", 11);
    EXPECT_EQ(DatiProgetto.acqua_calda_tipo_apparecchio, 11);
    for (const char *n : {"Text1(26)", "Text1(57)", "Text1(67)", "Combo17", "Combo27", "Combo3", "CommandCalcola(3)"})
        EXPECT_TRUE(Di(n)->isHidden()) << n;
    EXPECT_FALSE(Di("CommandCalcola(10)")->isHidden());
    EXPECT_FALSE(Di("CheckACSinRisc")->isEnabled());
    Scatto("ImpiantiW", {}, "acqua_calda_pompa_di_calore.png");
    Scegli("Combo16", 6);
    EXPECT_FALSE(Di("Combo17")->isHidden());
    EXPECT_FALSE(Di("CheckACSinRisc")->isEnabled());
    // A condensing boiler's integrated hot water chooses its kind.
    DatiProgetto.TipoCaldaia = 2;
    Scegli("ComboGeneratore(5)", 0);
    ASSERT_TRUE(Di("CheckACSinRisc")->isEnabled());
    Di<QCheckBox>("CheckACSinRisc")->click();
    EXPECT_EQ(DatiProgetto.ACSInRisc, 1);
    EXPECT_EQ(DatiProgetto.acqua_calda_tipo_apparecchio, 8);
    EXPECT_EQ(Di<QComboBox>("Combo16")->currentIndex(), 8);
    EXPECT_FALSE(Di("Combo16")->isEnabled());
    Scegli("Combo17", 0);
    EXPECT_FALSE(Di("CommandCalcola(3)")->isEnabled());
}

// A heat pump making the hot water (as a file may hold it): the disabled appliance list shows no gas
// appliance; a boiler chosen afterwards shows its kind again.
TEST_P(PaginaGeneratore, AHeatPumpMakingTheHotWaterShowsNoAppliance)
{
    DatiProgetto.acqua_calda = 1;
    DatiProgetto.tipog = QStringLiteral("P");
    DatiProgetto.ACSInRisc = 1;
    DatiProgetto.acqua_calda_tipo_apparecchio = 7;
    Mostra();
    auto *apparecchio = Di<QComboBox>("Combo16");
    EXPECT_FALSE(apparecchio->isEnabled());
    EXPECT_EQ(apparecchio->currentIndex(), -1);
    EXPECT_EQ(apparecchio->currentText(), QString());
    EXPECT_EQ(DatiProgetto.acqua_calda_tipo_apparecchio, 7);
    DatiProgetto.TipoCaldaia = 0;
    Scegli("ComboGeneratore(5)", 0);
    EXPECT_EQ(apparecchio->currentIndex(), 7);
}

TEST_P(PaginaGeneratore, EveryPlantChoiceOnItsWidgetStoresAndMarksTheDisplayNothing)
{
    Mostra();
    for (const SceltaImpianto &s : ScelteImpianti()) {
        if (!s.legame.elemento || s.legame.dove != DoveCampo::DatiProgetto)
            continue;
        SCOPED_TRACE(s.legame.controllo);
        QWidget *c = w->ControlloImpianto(QString::fromLatin1(s.legame.controllo));
        if (!c)
            continue;   // a control of a page another part of the window brings
        const CampoLegato campo = TrovaCampoLegato(DoveCampo::DatiProgetto, s.legame.elemento);
        ProgettoModificato = false;
        int atteso = 1;
        if (auto *l = qobject_cast<QComboBox *>(c)) {
            atteso = l->count() - 1;
            l->setCurrentIndex(atteso);
            emit l->activated(atteso);
        } else if (auto *t = qobject_cast<QCheckBox *>(c)) {
            t->setEnabled(true);
            t->setChecked(false);
            t->click();
        }
        EXPECT_EQ(ValoreCampoLegato(campo), atteso);
        EXPECT_TRUE(ProgettoModificato);
    }
    ProgettoModificato = false;
    w->VisualizzaProgetto();
    EXPECT_FALSE(ProgettoModificato);
}

TEST_P(PaginaGeneratore, TheSearchButtonSearchesForTheProject)
{
    DatiProgetto.tipog = QStringLiteral("C");
    Mostra();
    DialoghiCopione dialoghi;
    RicercaPerGeneratoreSostitutivo = true;
    Di<QPushButton>("Command1")->click();
    ASSERT_EQ(dialoghi.chiamate.size(), 1u);
    EXPECT_EQ(dialoghi.chiamate[0].first, QStringLiteral("inboxs"));
    EXPECT_FALSE(RicercaPerGeneratoreSostitutivo);
    Scatto("Dati generali", {}, "dati_generali_fattori.png");
}

TEST_P(PaginaGeneratore, TheCogenerationRuleCanEnableAControlOfItsDisabledPage)
{
    DatiProgetto.rinnovabili_cogenerazione = 1;
    Mostra();
    progetto::RegistraSeguitoImpianto(QStringLiteral("ComboTipoCogeFunzionamento_Click"), [](progetto &f, int, bool) {
        f.ControlloImpianto(QStringLiteral("ComboCogeTipoCurve"))->setEnabled(true);
    });
    Di<QCheckBox>("CheckCogenerazione")->click();
    EXPECT_EQ(DatiProgetto.rinnovabili_cogenerazione, 0);
    EXPECT_FALSE(Di("Text1(112)")->isEnabled());
    EXPECT_TRUE(Di("ComboCogeTipoCurve")->isEnabled());
    EXPECT_TRUE(ProgettoModificato);
    progetto::RegistraSeguitoImpianto(QStringLiteral("ComboTipoCogeFunzionamento_Click"), {});
}

INSTANTIATE_TEST_SUITE_P(Locali, PaginaGeneratore, ::testing::Values("C", "it_IT.UTF-8"));
