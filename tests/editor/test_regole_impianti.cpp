// The plant pages' rules without a window: from a project state and a choice to the stored fields and
// to the controls' states by name, the pages of later parts included.
#include "editor/regole_impianti.h"

#include "dialogs/fornitore_dialoghi.h"
#include "editor/pagine/liste_fisse.h"
#include "model/dati_progetto.h"
#include "model/legami.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "servizi_finestre/frm_msg_box.h"

#include "archives/dialoghi_copione.h"
#include "editor/progetto_prova.h"

#include <gtest/gtest.h>

namespace {

class RegoleImpianti : public ::testing::Test {
protected:
    void SetUp() override
    {
        RiempiCasaProva();
        ProgettoModificato = false;
    }
    static bool Attivo(const EffettiControlli &e, const char *c)
    {
        const auto v = e.Abilitato(QString::fromLatin1(c));
        EXPECT_TRUE(v.has_value()) << c;
        return v.value_or(false);
    }
    static bool Visto(const EffettiControlli &e, const char *c)
    {
        const auto v = e.Visibile(QString::fromLatin1(c));
        EXPECT_TRUE(v.has_value()) << c;
        return v.value_or(false);
    }
    static QString Schede(const EffettiControlli &e, const char *c) { return e.schede.at(QString::fromLatin1(c)); }
};

int V(const char *elemento)
{
    const CampoLegato c = TrovaCampoLegato(DoveCampo::DatiProgetto, elemento);
    EXPECT_NE(c.indirizzo, nullptr) << elemento;
    return c.indirizzo ? static_cast<int>(ValoreCampoLegato(c)) : -99;
}

// The characteristics tabs a kind offers: those of its visible containers, in order.
QString Caratteristiche(const EffettiControlli &e)
{
    QStringList t;
    const char *pagine[][2] = {{"Frame2(0)", "Generatore a combustione"},
                               {"Frame5", "Rendimento di generazione"},
                               {"C1Tab6", "Pompa di calore"}};
    for (const auto &p : pagine)
        if (e.Visibile(QString::fromLatin1(p[0])).value_or(false))
            t << QString::fromLatin1(p[1]);
    return t.join(QLatin1Char('|'));
}

} // namespace

TEST_F(RegoleImpianti, EachGenerationKindGivesItsTabsFramesAndHotWaterControls)
{
    const struct {
        int indice;
        const char *tipog;
        const char *riscaldamento;
        const char *generatore;
        const char *caratteristiche;
        bool combustioneAttiva;   // Frame2(0) enabled
        bool descrizione;         // description, make, model, fluid, Command1
        bool acsCombustione;      // the hot-water controls of a combustion generator enabled
    } casi[] = {
        {0, "C", "Generatore|Rete di distribuzione", "Dati Generali|Caratteristiche",
         "Generatore a combustione|Rendimento di generazione", true, true, true},
        {1, "P", "Generatore|Rete di distribuzione", "Dati Generali|Caratteristiche", "Pompa di calore", false, true,
         false},
        {2, "A", "Generatore", "Dati generali", "", false, false, false},
        {3, "T", "Generatore|Rete di distribuzione", "Dati Generali|Caratteristiche",
         "Generatore a combustione|Rendimento di generazione|Pompa di calore", true, true, true},
        {4, "B", "Generatore|Rete di distribuzione", "Dati Generali", "", false, true, false},
        {5, "L", "Generatore|Rete di distribuzione", "Dati Generali", "", false, true, false},
    };
    for (int integrato : {0, 1})
        for (const auto &c : casi) {
            SCOPED_TRACE(testing::Message() << c.tipog << " ACSInRisc " << integrato);
            RiempiCasaProva();
            DatiProgetto.ACSInRisc = integrato;
            DatiProgetto.acqua_calda_accumulo = 1;
            ProgettoModificato = false;
            const EffettiControlli e = RegolaTipoGeneratore(c.indice, true);
            EXPECT_EQ(DatiProgetto.tipog, QString::fromLatin1(c.tipog));
            EXPECT_TRUE(ProgettoModificato);
            EXPECT_TRUE(e.caricaAlbero);
            EXPECT_EQ(Schede(e, "vsIndexTab3"), QString::fromLatin1(c.riscaldamento));
            EXPECT_EQ(Schede(e, "vsIndexTab33"), QString::fromLatin1(c.generatore));
            EXPECT_EQ(Caratteristiche(e), QString::fromLatin1(c.caratteristiche));
            if (c.indice == 0 || c.indice == 1 || c.indice == 3) {
                EXPECT_EQ(Attivo(e, "Frame2(0)"), c.combustioneAttiva);
            }
            for (const char *n : {"Text1(14)", "Text1(30)", "Text1(31)", "ComboGeneratore(6)", "Command1"})
                EXPECT_EQ(Attivo(e, n), c.descrizione) << n;
            // The appliance list stays off unless a combustion generator leaves the hot water apart.
            EXPECT_EQ(Attivo(e, "Combo16"), c.acsCombustione && integrato == 0);
            if (c.acsCombustione) {
                EXPECT_EQ(Attivo(e, "Text1(26)"), integrato == 0);
                EXPECT_TRUE(Attivo(e, "CommandCalcola(3)"));
                EXPECT_TRUE(Attivo(e, "Text1(32)"));
            }
            // "P" clears the integrated hot water, "A" only disables it; the others leave it on.
            EXPECT_EQ(DatiProgetto.ACSInRisc, c.indice == 1 ? 0 : integrato);
            EXPECT_EQ(Attivo(e, "CheckACSinRisc"), c.indice != 1 && c.indice != 2);
        }
}

TEST_F(RegoleImpianti, KindsSetTheirOwnFieldsAndTheHotWaterHeatPumpDisablesTheIntegratedCheck)
{
    DatiProgetto.dati11300.pompa_calore.CheckPDC_raffrescamento = 1;
    RegolaTipoGeneratore(3, true);
    EXPECT_EQ(DatiProgetto.dati11300.pompa_calore.CheckPDC_raffrescamento, 1);
    RegolaTipoGeneratore(0, true);
    EXPECT_EQ(DatiProgetto.dati11300.pompa_calore.CheckPDC_raffrescamento, 0);

    DatiProgetto.etad_11300_2 = 0.8f;
    DatiProgetto.tipo_calcolo_etad = 2;
    DatiProgetto.descrizione_generatore = QStringLiteral("Caldaia");
    EffettiControlli e = RegolaTipoGeneratore(2, true);
    EXPECT_FLOAT_EQ(DatiProgetto.etad_11300_2, 0.95f);
    EXPECT_EQ(DatiProgetto.tipo_calcolo_etad, 0);
    EXPECT_EQ(e.testi.at(QStringLiteral("Text1(41)")), QStringLiteral("0.950"));
    EXPECT_EQ(DatiProgetto.descrizione_generatore, QStringLiteral("Caldaia"));
    EXPECT_FALSE(Attivo(e, "TextAPE(44)"));

    DatiProgetto.acqua_calda_tipo_apparecchio = 11;
    for (int k = 0; k < 6; ++k)
        EXPECT_FALSE(Attivo(RegolaTipoGeneratore(k, true), "CheckACSinRisc")) << k;
}

// "Pompa di calore + Generatore a combustione" describes both generators: the heat pump's frame, its
// output and COP boxes are open as under "Pompa di calore", beside the combustion generator's.
TEST_F(RegoleImpianti, TheHeatPumpAndBoilerKindOpensBothGenerators)
{
    DatiProgetto.resa = 8;
    DatiProgetto.COP = 4.2f;
    for (const bool dallUtente : {true, false}) {
        const EffettiControlli e = RegolaTipoGeneratore(3, dallUtente);
        for (const char *n : {"Frame2(0)", "Frame2(1)", "Text1(11)", "Text1(12)"})
            EXPECT_TRUE(Attivo(e, n)) << n << (dallUtente ? " (chosen)" : " (shown)");
        EXPECT_EQ(e.testi.at(QStringLiteral("Text1(12)")), QStringLiteral("4.20"));
    }
    const EffettiControlli pompa = RegolaTipoGeneratore(1, true);
    EXPECT_TRUE(Attivo(pompa, "Frame2(1)"));
    EXPECT_FALSE(Attivo(RegolaTipoGeneratore(0, true), "Frame2(1)"));
}

TEST_F(RegoleImpianti, ShownFromTheProjectAKindLaysOutThePageAndStoresNothing)
{
    DatiProgetto.tipog = QStringLiteral("A");
    DatiProgetto.etad_11300_2 = 0.8f;
    DatiProgetto.ACSInRisc = 1;
    const EffettiControlli e = RegolaTipoGeneratore(2, false);
    EXPECT_FLOAT_EQ(DatiProgetto.etad_11300_2, 0.8f);
    EXPECT_EQ(e.testi.count(QStringLiteral("Text1(41)")), 0u);
    EXPECT_EQ(Schede(e, "vsIndexTab3"), QStringLiteral("Generatore"));
    RegolaTipoGeneratore(1, false);
    EXPECT_EQ(DatiProgetto.tipog, QStringLiteral("A"));
    EXPECT_EQ(DatiProgetto.ACSInRisc, 1);
    EXPECT_FALSE(ProgettoModificato);
}

TEST_F(RegoleImpianti, FluidAndFuel)
{
    EffettiControlli aria = RegolaFluido(1, true);
    EXPECT_EQ(DatiProgetto.fluido, QStringLiteral("N"));
    EXPECT_TRUE(Attivo(aria, "Text1(22)"));
    for (const char *n : {"ComboGeneratore(7)", "Text1(20)", "Text1(21)"})
        EXPECT_FALSE(Attivo(aria, n));
    EffettiControlli acqua = RegolaFluido(0, true);
    EXPECT_EQ(DatiProgetto.fluido, QStringLiteral("H"));
    EXPECT_FALSE(Attivo(acqua, "Text1(22)"));
    EXPECT_TRUE(Attivo(acqua, "Text1(20)"));

    const EffettiControlli gpl = RegolaCombustibile(1, true);
    EXPECT_EQ(DatiProgetto.TipoCombustibile, 1);
    EXPECT_FLOAT_EQ(DatiProgetto.PCI, 49.4f);
    EXPECT_EQ(gpl.testi.at(QStringLiteral("Text1(35)")), QStringLiteral("49.40"));
    // The fuel brings its factors of DM 26/06/2015 All. 1 Tab. 1 into the general page's boxes: gas oil
    // fP,nren 1.07, fP,ren 0, fP,tot 1.07.
    const EffettiControlli gasolio = RegolaCombustibile(2, true);
    EXPECT_FLOAT_EQ(DatiProgetto.fp_n_ren_fossile, 1.07f);
    EXPECT_FLOAT_EQ(DatiProgetto.fp_ren_fossile, 0);
    EXPECT_FLOAT_EQ(DatiProgetto.fp_tot_fossile, 1.07f);
    EXPECT_EQ(gasolio.testi.at(QStringLiteral("Text1(130)")), QStringLiteral("1.07"));
    EXPECT_EQ(gasolio.testi.at(QStringLiteral("Text1(129)")), QStringLiteral("0.00"));
    EXPECT_EQ(gasolio.testi.at(QStringLiteral("Text1(131)")), QStringLiteral("1.07"));
    RegolaCombustibile(1, true);
    EXPECT_FLOAT_EQ(DatiProgetto.fp_n_ren_fossile, 1.05f);
    // While the project is shown, the stored heating values and factors stay (an old file keeps what
    // it stored).
    DatiProgetto.PCI = 33;
    DatiProgetto.fp_n_ren_fossile = 1.2f;
    ProgettoModificato = false;
    VisualizzazioneProgettoInCorso = true;
    RegolaCombustibile(2, true);
    VisualizzazioneProgettoInCorso = false;
    EXPECT_FLOAT_EQ(DatiProgetto.PCI, 33);
    EXPECT_FLOAT_EQ(DatiProgetto.fp_n_ren_fossile, 1.2f);
    EXPECT_EQ(DatiProgetto.TipoCombustibile, 1);
    EXPECT_FALSE(ProgettoModificato);
}

TEST_F(RegoleImpianti, EachTypologyEnablesItsCorrectionsAndTheAuxiliariesButton)
{
    const char *const tutti[] = {"CheckF2", "CheckF3", "CheckF4", "CheckF5", "CheckF6", "Combo10", "Text1(40)"};
    const std::vector<std::vector<const char *>> attesi = {
        {"CheckF2", "CheckF3", "CheckF4"},
        {"CheckF2", "CheckF4"},
        {"CheckF2", "CheckF4", "CheckF5", "CheckF6"},
        {"CheckF2", "CheckF5", "Combo10"},
        {"CheckF2", "CheckF5", "Combo10"},
        {"CheckF2", "CheckF5", "Combo10"},
        {"CheckF2"},
        {"CheckF2"},
        {"CheckF2"},
        {"Text1(40)"},
        {},
        {},
    };
    DatiProgetto.rend_generazione_F3 = 1;
    for (int t = 0; t < 12; ++t) {
        SCOPED_TRACE(t);
        ProgettoModificato = false;
        const EffettiControlli e = RegolaTipologiaGenerazione(t, true);
        for (const char *n : tutti) {
            const bool atteso = std::find_if(attesi[t].begin(), attesi[t].end(),
                                             [n](const char *a) { return std::strcmp(a, n) == 0; }) != attesi[t].end();
            EXPECT_EQ(Attivo(e, n), atteso) << n;
        }
        EXPECT_EQ(Attivo(e, "CommandCalcola(0)"), t != 9);
        EXPECT_EQ(DatiProgetto.rend_generazione_tipo_generatore, t);
        EXPECT_TRUE(ProgettoModificato);
    }
    // A disabled correction keeps its value.
    EXPECT_EQ(DatiProgetto.rend_generazione_F3, 1);
}

TEST_F(RegoleImpianti, MethodsShowTheirFrames)
{
    const struct {
        int metodo;
        bool f8, f13, f16, f17;
    } casi[] = {{0, true, false, false, false}, {1, false, true, true, false}, {2, false, true, false, true}};
    for (const auto &c : casi) {
        const EffettiControlli e = RegolaMetodoGenerazione(c.metodo, true);
        EXPECT_EQ(Visto(e, "Frame8"), c.f8) << c.metodo;
        EXPECT_EQ(Visto(e, "Frame13"), c.f13) << c.metodo;
        EXPECT_EQ(Visto(e, "Frame16"), c.f16) << c.metodo;
        EXPECT_EQ(Visto(e, "Frame17"), c.f17) << c.metodo;
        EXPECT_EQ(DatiProgetto.tipo_calcolo_rendimento_generazione, c.metodo);
    }
}

TEST_F(RegoleImpianti, TheServedZoneShowsItsTerminalData)
{
    ZoneTermiche[2].tipo_terminale = 3;
    ZoneTermiche[2].temp_mandata = 45;
    ZoneTermiche[2].potenza_termica_progetto_terminali = 1234.5f;
    ZoneTermiche[2].esponente_curva_caratteristica = 1.3f;
    const EffettiControlli e = RegolaZonaServita(1, true);
    EXPECT_EQ(DatiProgetto.zona_termica_servita, 2);
    EXPECT_EQ(e.posizioni.at(QStringLiteral("Combo20")), 3);
    EXPECT_EQ(e.testi.at(QStringLiteral("TextTubo(12)")), QStringLiteral("45.0"));
    EXPECT_EQ(e.testi.at(QStringLiteral("TextTubo(9)")), QStringLiteral("1,234.5"));
    EXPECT_EQ(e.testi.at(QStringLiteral("TextTubo(10)")), QStringLiteral("1.3000"));
    EXPECT_TRUE(ProgettoModificato);
}

TEST_F(RegoleImpianti, IntegratedHotWaterChoosesTheKindByTheBoiler)
{
    const struct {
        int caldaia;
        int tipo;
    } casi[] = {{0, 7}, {1, 7}, {2, 8}, {5, 4}};
    for (const auto &c : casi) {
        DatiProgetto.TipoCaldaia = c.caldaia;
        DatiProgetto.acqua_calda_tipo_apparecchio = 4;
        const EffettiControlli e = RegolaACSinRisc(true, true);
        EXPECT_EQ(DatiProgetto.acqua_calda_tipo_apparecchio, c.tipo) << c.caldaia;
        EXPECT_EQ(DatiProgetto.ACSInRisc, 1);
        for (const char *n : {"Combo16", "Text1(26)", "Text1(57)"})
            EXPECT_FALSE(Attivo(e, n));
    }
    const EffettiControlli via = RegolaACSinRisc(false, true);
    EXPECT_EQ(DatiProgetto.ACSInRisc, 0);
    EXPECT_EQ(DatiProgetto.acqua_calda_tipo_apparecchio, 4);
    EXPECT_TRUE(Attivo(via, "Combo16"));
}

// The hot-water power box shows the power the project keeps when the heat pump is chosen and left
// again: the calculation uses that power, the box never says 0 for it.
TEST_F(RegoleImpianti, TheHotWaterPowerBoxShowsWhatIsStored)
{
    DatiProgetto.Potenza_acs = 23;
    for (const int tipo : {11, 6}) {
        const EffettiControlli e = RegolaApparecchioACS(tipo, true);
        EXPECT_EQ(e.testi.at(QStringLiteral("Text1(26)")), QStringLiteral("23.0")) << tipo;
        EXPECT_FLOAT_EQ(DatiProgetto.Potenza_acs, 23) << tipo;
    }
}

TEST_F(RegoleImpianti, TheHotWaterHeatPumpHasALayoutOfItsOwn)
{
    const EffettiControlli pompa = RegolaApparecchioACS(11, true);
    EXPECT_FALSE(Attivo(pompa, "CheckACSinRisc"));
    for (const char *n : {"Text1(26)", "Text1(57)", "Text1(67)", "Text1(82)", "Text1(83)", "Combo17", "Combo27",
                          "Combo3", "CommandCalcola(3)"})
        EXPECT_FALSE(Visto(pompa, n)) << n;
    EXPECT_TRUE(Visto(pompa, "CommandCalcola(10)"));
    EXPECT_EQ(pompa.alti.at(QStringLiteral("Text1(59)")), 3060);
    EXPECT_EQ(pompa.alti.at(QStringLiteral("TextAPE(7)")), 5040);
    EXPECT_EQ(pompa.alti.at(QStringLiteral("Label:Descrizione")), 3960);

    const EffettiControlli bollitore = RegolaApparecchioACS(6, true);
    EXPECT_TRUE(Visto(bollitore, "Combo17"));
    EXPECT_FALSE(Visto(bollitore, "CommandCalcola(10)"));
    EXPECT_EQ(bollitore.alti.at(QStringLiteral("Text1(60)")), 7260);
    EXPECT_EQ(bollitore.alti.at(QStringLiteral("Label:Anno di installazione")), 6060);
    // The standard layout does not enable the integrated check again.
    EXPECT_FALSE(bollitore.Abilitato(QStringLiteral("CheckACSinRisc")).has_value());

    EXPECT_FALSE(Attivo(RegolaAccumuloACS(0), "CommandCalcola(3)"));
    EXPECT_TRUE(Attivo(RegolaAccumuloACS(1), "CommandCalcola(3)"));
}

TEST_F(RegoleImpianti, InstalledChecksSwitchTheDirectControlsOfTheirContainers)
{
    using T = TipoControlloPagina;
    const std::vector<ControlloDiPagina> controlli = {
        {"CheckBiomasse", "VSViewPortRinnoBio", T::Spunta},
        {"ComboGeneratoreBiomasse", "VSViewPortRinnoBio", T::Lista},
        {"CheckZonaBiomasse(1)", "VSViewPort3", T::Spunta},
        {"Text1(90)", "FrameCoeffBio", T::Casella},
        {"FrameCoeffBio", "VSViewPortRinnoBio", T::Cornice},
        {"Text1(91)", "FrameAltro", T::Casella},               // one level deeper: follows its frame
        {"VSViewPortRinnoBio", "C1Tab4", T::Cornice},           // the container itself
        {"Grafico", "VSViewPortRinnoBio", T::Altro},
        {"Text1(24)", "VSViewPortACS", T::Casella},
        {"CheckACSinRisc", "VSViewPortACS", T::Spunta},
        {"FrameACS", "VSViewPortACS", T::Cornice},
        {"C1TabCondotte", "VSViewPortUTA", T::Schede},
        {"Toolbar1", "VSViewPortUTA", T::BarraStrumenti},
        {"Text3(10)", "FramePomp(0)", T::Casella},
        {"Text1(112)", "VSViewPortRinnoCoge", T::Casella},
    };
    EffettiControlli bio = RegolaImpiantoInstallato(PaginaImpianto::Biomasse, false, controlli, true);
    EXPECT_EQ(V("rinnovabili_biomasse"), 0);
    EXPECT_TRUE(ProgettoModificato);
    for (const char *n : {"ComboGeneratoreBiomasse", "CheckZonaBiomasse(1)", "Text1(90)", "FrameCoeffBio"})
        EXPECT_FALSE(Attivo(bio, n)) << n;
    for (const char *n : {"CheckBiomasse", "Text1(91)", "VSViewPortRinnoBio", "Grafico", "Text1(24)"})
        EXPECT_FALSE(bio.Abilitato(QString::fromLatin1(n)).has_value()) << n;
    EXPECT_TRUE(Attivo(RegolaImpiantoInstallato(PaginaImpianto::Biomasse, true, controlli, true), "CheckZonaBiomasse(1)"));

    // Hot water: frames stay as they are; with no heating generator the integrated check stays off.
    DatiProgetto.tipog = QStringLiteral("A");
    EffettiControlli acs = RegolaImpiantoInstallato(PaginaImpianto::ACS, true, controlli, true);
    EXPECT_EQ(V("acqua_calda"), 1);
    EXPECT_TRUE(Attivo(acs, "Text1(24)"));
    EXPECT_FALSE(Attivo(acs, "CheckACSinRisc"));
    EXPECT_FALSE(acs.Abilitato(QStringLiteral("FrameACS")).has_value());
    DatiProgetto.tipog = QStringLiteral("C");
    EXPECT_TRUE(Attivo(RegolaImpiantoInstallato(PaginaImpianto::ACS, true, controlli, true), "CheckACSinRisc"));

    // Air handling: its tab control and toolbar too, the pump frames by their shared name; a user's
    // click marks the project modified, the display's call does not.
    ProgettoModificato = false;
    EffettiControlli uta = RegolaImpiantoInstallato(PaginaImpianto::UTA, false, controlli, false);
    EXPECT_EQ(V("UTA"), 0);
    EXPECT_FALSE(ProgettoModificato);
    for (const char *n : {"C1TabCondotte", "Toolbar1", "Text3(10)"})
        EXPECT_FALSE(Attivo(uta, n)) << n;
    RegolaImpiantoInstallato(PaginaImpianto::UTA, true, controlli, true);
    EXPECT_TRUE(ProgettoModificato);

    // Cogeneration: the operation-mode rule follows the switching, so it can enable a control of the
    // page left disabled.
    EffettiControlli coge = RegolaImpiantoInstallato(PaginaImpianto::Cogenerazione, false, controlli, true);
    EXPECT_FALSE(Attivo(coge, "Text1(112)"));
    ASSERT_EQ(coge.seguiti.size(), 1u);
    EXPECT_EQ(coge.seguiti.front(), QStringLiteral("ComboTipoCogeFunzionamento_Click"));
}

TEST_F(RegoleImpianti, EveryStoredChoiceStoresItsCodeAndMarksTheProject)
{
    for (const SceltaImpianto &s : ScelteImpianti()) {
        if (!s.legame.elemento || s.legame.dove != DoveCampo::DatiProgetto)
            continue;   // stored by their rules (tested above) or in the served zone (window tests)
        SCOPED_TRACE(s.legame.controllo);
        const ListaFissa *f = TrovaListaFissa(s.legame.controllo);
        const bool spunta = s.legame.forma == FormaScelta::Spunta;
        ASSERT_TRUE(spunta || f) << "no items";
        const int codice = spunta ? 1 : static_cast<int>(f->voci.size()) - 1;
        const CampoLegato campo = TrovaCampoLegato(DoveCampo::DatiProgetto, s.legame.elemento);
        ASSERT_NE(campo.indirizzo, nullptr);
        ScriviCampoLegato(campo, 0);
        ProgettoModificato = false;
        EXPECT_FALSE(MemorizzaSceltaImpianto(s, codice, false));
        EXPECT_EQ(ValoreCampoLegato(campo), 0);
        EXPECT_FALSE(ProgettoModificato);
        EXPECT_TRUE(MemorizzaSceltaImpianto(s, codice, true));
        EXPECT_EQ(ValoreCampoLegato(campo), codice);
        EXPECT_TRUE(ProgettoModificato);
    }
    // The lifts count from one, the fouling factor by its position.
    const auto scegli = [](const char *c, const char *voce) {
        const ListaFissa *f = TrovaListaFissa(c);
        const auto it = std::find_if(f->voci.begin(), f->voci.end(), [voce](const char *v) { return std::strcmp(v, voce) == 0; });
        MemorizzaSceltaImpianto(*SceltaImpiantoDi(QString::fromLatin1(c)), static_cast<int>(it - f->voci.begin()), true);
    };
    scegli("ComboAscensore(1)", "1");
    EXPECT_EQ(V("trasporto_numero_ascensori"), 0);
    scegli("ComboAscensore(1)", "20");
    EXPECT_EQ(V("trasporto_numero_ascensori"), 19);
    scegli("ComboFattoreSporcamento", "0,17612");
    EXPECT_EQ(V("dati11300_3_ComboFattoreSporcamento"), 4);
    // The absorption check on the cogeneration page touches no biomass field.
    const int biomasse = V("biomasse_installazione_esterno");
    MemorizzaSceltaImpianto(*SceltaImpiantoDi(QStringLiteral("CheckBiomasseF(5)")), 1, true);
    EXPECT_EQ(V("cogenerazione_sistema_assorbimento"), 1);
    EXPECT_EQ(V("biomasse_installazione_esterno"), biomasse);
}

TEST_F(RegoleImpianti, CalculationButtons)
{
    for (int m = 1; m <= 12; ++m)
        DatiProgetto.DatiClimatici.temperature_esterne[static_cast<std::size_t>(m)] = static_cast<float>(m - 1);
    const EffettiControlli rete = EseguiCommandCalcola(1);
    EXPECT_FLOAT_EQ(DatiProgetto.Progetto_TempRete, 5.5f);
    EXPECT_EQ(rete.testi.at(QStringLiteral("Text1(25)")), QStringLiteral("5.5"));
    EXPECT_TRUE(ProgettoModificato);
    EseguiCommandCalcola(4);
    EXPECT_FLOAT_EQ(DatiProgetto.rinnovabili_st_temp_accumulo_locali, 5.5f);

    // Auxiliaries from the useful power: an atmospheric burner with method 1 is linear.
    DatiProgetto.potenza_utile = 24;
    DatiProgetto.tipo_calcolo_rendimento_generazione = 1;
    DatiProgetto.tipo_bruciatore = 0;
    const EffettiControlli aux = EseguiCommandCalcola(0);
    EXPECT_NEAR(DatiProgetto.potenza_ausiliari, (0.148 * 24 + 40) / 1000, 1e-6);
    EXPECT_EQ(aux.testi.at(QStringLiteral("Text1(9)")), QStringLiteral("0.044"));

    DialoghiCopione dialoghi;
    DatiProgetto.Volume_acqua_calda = 180;
    ProgettoModificato = false;
    // Cancelled: nothing shown, nothing marked.
    const EffettiControlli annullato = EseguiCommandCalcola(2);
    EXPECT_TRUE(annullato.testi.empty());
    EXPECT_FALSE(ProgettoModificato);
    dialoghi.primaDiRispondere = [](const QString &, const QVariantMap &) {
        DatiProgetto.Volume_acqua_calda = 250;
        EsitoDialogo = QStringLiteral("ok");
    };
    const EffettiControlli ok = EseguiCommandCalcola(2);
    EXPECT_EQ(ok.testi.at(QStringLiteral("Text1(32)")), QStringLiteral("250.0"));
    EXPECT_TRUE(ProgettoModificato);
    EXPECT_EQ(dialoghi.chiamate.back().first, QStringLiteral("litrigiorno"));

    // The biomass "Calcola..." opens nothing; "Imposta..." redraws the curves on an answer.
    const std::size_t prima = dialoghi.chiamate.size();
    EXPECT_TRUE(EseguiCommandCalcola(6).testi.empty());
    EXPECT_EQ(dialoghi.chiamate.size(), prima);
    EXPECT_EQ(EseguiCommandCalcola(7).seguiti, std::vector<QString>{QStringLiteral("DisegnaCurveCogeneratore")});
    EXPECT_EQ(dialoghi.chiamate.back().first, QStringLiteral("frmInputCurveCoge"));
    for (const auto &[i, nome] : std::vector<std::pair<int, const char *>>{
             {3, "frmAccumulatore"}, {5, "frmAccumulatoreBio"}, {8, "frmAccumulatoreCoge"}, {9, "frmRecuperoDocce"},
             {10, "frmPDCACS"}}) {
        EseguiCommandCalcola(i);
        EXPECT_EQ(dialoghi.chiamate.back().first, QString::fromLatin1(nome)) << i;
    }
    EsitoDialogo.clear();
}
