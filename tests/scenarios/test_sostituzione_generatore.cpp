// The replacement generator's rules without a window: the bindings laid onto the scenario group, the
// kind, fuel and method rules, the auxiliaries' power, the archive copy and search, the opening state.
#include "scenarios/sostituzione_generatore.h"

#include "archive_db/archivio_prova.h"
#include "archive_db/base_dati.h"
#include "editor/pagine/caselle.h"
#include "editor/generatore_archivio.h"
#include "model/dati_progetto.h"
#include "model/input.h"
#include "model/legami.h"
#include "model/limiti_campi.h"
#include "model/progetto.h"
#include "model/record_archivio.h"
#include "model/stato_progetto.h"
#include "scenarios/terminali_intervento.h"

#include "archives/dialoghi_copione.h"
#include "common/registro_messaggi.h"
#include "editor/progetto_prova.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

class SostituzioneProva : public ::testing::Test {
protected:
    void SetUp() override
    {
        RiempiCasaProva();
        ProgettoModificato = false;
    }
    void TearDown() override { ProgettoModificato = false; }
    DatiMiglioramenti &M() { return DatiProgetto.miglioramenti; }
    GeneratoreCombustione &G() { return DatiProgetto.miglioramenti.generatoreCombustione; }
    RegistroMessaggi registro;
};

const Legame *Riga(int indice)
{
    for (const Legame *l : CaselleSostitutivo())
        if (l->indice == indice)
            return l;
    return nullptr;
}

using C = ControlloLegame;
using F = FiltroLegame;
struct Attesa {
    int box;
    const char *elemento;
    C controllo;
    double minimo, massimo;
    const char *etichetta;
    int genere;
    const char *modello;
    F tasti;
};
constexpr C CI = C::Semplice;
constexpr C CIS = C::ConSegnale;
constexpr C Txt = C::Nessuno;
constexpr F Num = F::SenzaSegno;
constexpr F Seg = F::ConSegno;
constexpr F Tutti = F::Nessuno;
#define GC "miglioramenti_generatoreCombustione_"

// The rows of the scenario page as the replacement pages list them.
const Attesa Righe[] = {
    {14, "miglioramenti_descrizione_generatore", Txt, 0, 0, "", 0, "", Tutti},
    {30, "miglioramenti_marca_generatore", Txt, 0, 0, "", 0, "", Tutti},
    {31, "miglioramenti_modello_generatore", Txt, 0, 0, "", 0, "", Tutti},
    {10, GC "potenza_utile", CI, -0.0001, 100000, "Potenza utile del generatore", 1, "#####0.0##", Num},
    {8, GC "potenza_focolare", CI, -0.0001, 100000, "Potenza del focolare del generatore", 1, "#####0.0##", Num},
    {9, GC "potenza_ausiliari", CI, -0.0001, 0, "Potenza degli ausiliari elettrici", 1, "#####0.0##", Num},
    {20, GC "RendUtile100", CIS, 0.1, 1.5, "Rendimento termico utile al 100% Pn", 0, "0.000", Num},
    {21, GC "RendUtile30", CIS, 0.1, 1.5, "Rendimento termico utile al 30% Pn", 0, "0.000", Num},
    {22, "miglioramenti_RendComb", CIS, 0.1, 1, "Rendimento di combustione", 0, "0.000", Num},
    {35, GC "PCI", CI, -0.0001, 100000, "Potere calorifico inferiore", 0, "#######0.00", Num},
    {36, GC "Pcs", CI, -0.0001, 100000, "Potere calorifico superiore", 0, "#######0.00", Num},
    {84, GC "generatore_temperatura_mandata", CI, -5, 200, "Temperatura di mandata di progetto", 1, "##0.0", Seg},
    {85, GC "generatore_temperatura_ritorno", CI, -5, 200, "Temperatura di ritorno di progetto", 1, "##0.0", Seg},
    {86, GC "generatore_teta_gn_w", CI, -5, 200, "Temperatura media dell'acqua nel generatore", 1, "##0.0", Seg},
    {3, GC "potenza_aux_ele_pieno_carico", CI, -0.001, 100000, "Potenza elettrica degli ausiliari a pieno carico", 1,
     "#####0", Num},
    {13, GC "potenza_aux_ele_carico_intermedio", CI, -0.001, 100000, "Potenza elettrica ausiliari a carico parziale",
     1, "#####0", Num},
    {16, GC "potenza_aux_ele_carico_nullo", CI, -0.001, 100000, "Potenza elettrica ausiliari a carico nullo", 1,
     "#####0", Num},
    {58, GC "theta_Pint", CI, -0.001, 100000, "Potenza utile ausiliari a carico intermedio", 1, "#####0.0", Num},
    {19, GC "tempo_attivazione", CI, -0.0001, 24.00001, "Tempo di attivazione del generatore", 0, "#0.0#", Num},
    {17, GC "tempo_attesa_bruciatore", CI, -0.0001, 24.00001, "Tempo di attesa a bruciatore spento", 0, "#0.0#", Num},
    {11, "miglioramenti_resa", CI, -0.0001, 100000, "Potenza nominale della pompa di calore", 1, "#####0.0#", Num},
    {23, "miglioramenti_progettovTestNom", CI, -30, 30, "Temperatura esterna nominale", 1, "##0.0", Seg},
    {12, "miglioramenti_COP", CIS, 1, 10, "COP riferito alla temperatura esterna nominale", 0, "#0.00", Num},
    {92, "miglioramenti_dati11300_3_lunghezza_equivalente", CI, 3, 50, "Valore", 0, "######0.0", Tutti},
    {91, "miglioramenti_dati11300_3_percentuale_portata_nominale_interna", CI, 0, 120, "Valore", 0, "######0", Tutti},
    {87, "miglioramenti_dati11300_3_percentuale_portata_nominale_esterna", CI, 0, 120, "Valore", 0, "######0", Num},
    {93, "miglioramenti_dati11300_3_EER4", CI, 0, 10, "Valore", 0, "######0.00", Tutti},
};

} // namespace

TEST_F(SostituzioneProva, TheDerivedTableIsTheReplacementPagesTable)
{
    for (const Attesa &a : Righe) {
        const Legame *l = Riga(a.box);
        ASSERT_NE(l, nullptr) << a.box;
        EXPECT_STREQ(l->elemento, a.elemento) << a.box;
        EXPECT_EQ(l->dove, DoveCampo::DatiProgetto) << a.box;
        EXPECT_EQ(l->controllo, a.controllo) << a.box;
        if (a.controllo != Txt) {
            EXPECT_DOUBLE_EQ(l->minimo, a.minimo) << a.box;
            if (a.box != 9) {
                EXPECT_DOUBLE_EQ(l->massimo, a.massimo) << a.box;
            }
            EXPECT_STREQ(l->etichetta, a.etichetta) << a.box;
            EXPECT_EQ(l->genere, a.genere) << a.box;
            EXPECT_STREQ(l->modello, a.modello) << a.box;
            EXPECT_EQ(l->filtro, a.tasti) << a.box;
        }
    }
    // The project page's boxes the scenario page has not.
    for (int assente : {18, 29, 40, 41})
        EXPECT_EQ(Riga(assente), nullptr) << assente;
    // Every element names a field of the project.
    for (const Legame *l : CaselleSostitutivo())
        EXPECT_TRUE(ElementoRisolto(l->dove, l->elemento)) << l->elemento;
    // Box 9's maximum is 5 % of the scenario's useful power, not the project's.
    G().potenza_utile = 30;
    DatiProgetto.potenza_utile = 100;
    EXPECT_EQ(ConfermaCasella(*Riga(9), QStringLiteral("7")), QStringLiteral("1.5"));
    EXPECT_FLOAT_EQ(G().potenza_ausiliari, 1.5f);

    // The installation rows of the cooling and hot-water pages are the certificate's.
    struct Ape {
        std::span<const Legame> righe;
        int box;
        const char *elemento;
    };
    const Ape ape[] = {{CaselleApeImpiantoC(), 46, "datiApe_anno_raffrescamento"},
                       {CaselleApeImpiantoC(), 6, "datiApe_codice_catasto_impiantiC"},
                       {CaselleApeImpiantoW(), 45, "datiApe_anno_acs"},
                       {CaselleApeImpiantoW(), 7, "datiApe_codice_catasto_impiantiW"}};
    for (const Ape &a : ape) {
        const auto it = std::find_if(a.righe.begin(), a.righe.end(), [&](const Legame &l) { return l.indice == a.box; });
        ASSERT_NE(it, a.righe.end()) << a.box;
        EXPECT_STREQ(it->elemento, a.elemento);
        const Legame e = LegameEffettivo(*it);
        if (a.box == 45 || a.box == 46) {
            EXPECT_EQ(e.controllo, C::ConSegnale);
            EXPECT_DOUBLE_EQ(e.minimo, 0);
            EXPECT_DOUBLE_EQ(e.massimo, 2099);
            EXPECT_STREQ(e.etichetta, "Anno");
            EXPECT_EQ(e.genere, 0);
            EXPECT_STREQ(e.modello, "###########");
            EXPECT_EQ(e.filtro, Num);
            EXPECT_EQ(e.lunghezzaMassima, 4);
        } else {
            EXPECT_EQ(e.tipo, TipoLegame::Testo);
            EXPECT_EQ(e.lunghezzaMassima, 20);
        }
    }
}

// The scenario's boxes are the generator page's rows laid onto the scenario's fields: a file is held to
// the range each box takes, and the zone's emitter boxes of the interventions take the generator
// page's ranges for the same fields.
TEST_F(SostituzioneProva, TheScenarioBoxesAndTheInterventionEmittersTakeTheReadersRanges)
{
    int contate = 0;
    for (const Legame *l : CaselleSostitutivo()) {
        if (l->tipo == TipoLegame::Testo || l->controllo == C::Nessuno || l->massimoDaDati)
            continue;
        SCOPED_TRACE(l->elemento);
        const std::optional<Intervallo> i = IntervalloCampo(l->dove, l->elemento);
        ASSERT_TRUE(i);
        EXPECT_EQ(l->minimo, i->minimo);
        EXPECT_EQ(l->massimo, i->massimo);
        ++contate;
    }
    EXPECT_GT(contate, 20);
    // And no field of the scenario's generator that no box of its page edits takes a range.
    std::set<std::string> caselle;
    for (const Legame *l : CaselleSostitutivo())
        if (l->elemento)
            caselle.insert(l->elemento);
    for (const RunDatiProgetto &run : RunFileDatiProgetto)
        for (const Campo &c : run.campi->campi) {
            std::string nome = c.elemento;
            if (!nome.starts_with("miglioramenti_"))
                continue;
            if (c.conteggio > 0 && c.formatoIndice)
                nome += QString::asprintf(c.formatoIndice, c.primo).toStdString();
            if (IntervalloCampo(DoveCampo::DatiProgetto, nome)) {
                EXPECT_TRUE(caselle.contains(nome)) << nome << " takes a range but no box of the page edits it";
            }
        }
    EXPECT_FALSE(IntervalloCampo(DoveCampo::ZonaCombo9, "miglioramenti_resa"));
    for (int indice = 9; indice <= 13; ++indice) {
        const RigaTerminaleZona *r = TrovaTerminaleZona(indice);
        ASSERT_NE(r, nullptr);
        SCOPED_TRACE(r->elemento);
        const std::optional<Intervallo> i = IntervalloCampo(DoveCampo::ZonaCombo9, r->elemento);
        ASSERT_TRUE(i);
        EXPECT_EQ(r->minimo, i->minimo);
        EXPECT_EQ(r->massimo, i->massimo);
    }
}

TEST_F(SostituzioneProva, BoxesStoreIntoTheScenarioAndLeaveTheProjectAlone)
{
    const float resa = DatiProgetto.resa;
    const float pci = DatiProgetto.PCI;
    // Typed with the decimal separator of the settings.
    const QString dodici = QStringLiteral("12") + SeparatoreDecimale + QStringLiteral("5");
    EXPECT_EQ(ConfermaCasella(*Riga(11), dodici), QStringLiteral("12.5"));   // shown in the C locale
    EXPECT_EQ(ConfermaCasella(*Riga(35), QStringLiteral("40")), QStringLiteral("40.00"));
    EXPECT_EQ(ConfermaCasella(*Riga(14), QStringLiteral("  Caldaia nuova  ")), QStringLiteral("  Caldaia nuova  "));
    EXPECT_FLOAT_EQ(M().resa, 12.5f);
    EXPECT_FLOAT_EQ(G().PCI, 40.0f);
    EXPECT_EQ(M().descrizione_generatore, QStringLiteral("Caldaia nuova"));
    EXPECT_FLOAT_EQ(DatiProgetto.resa, resa);
    EXPECT_FLOAT_EQ(DatiProgetto.PCI, pci);
    // Box 11 loads the scenario's default grid when it has none.
    for (auto &col : M().dati11300.pompa_calore.potenze_termiche_)
        col.fill(0);
    for (auto &col : M().dati11300.pompa_calore.COP_)
        col.fill(0);
    ConfermaCasella(*Riga(11), QStringLiteral("10"));
    bool positivo = false;
    for (const auto &col : M().dati11300.pompa_calore.potenze_termiche_)
        for (float p : col)
            positivo = positivo || p > 0;
    EXPECT_TRUE(positivo);
}

TEST_F(SostituzioneProva, AuxiliariesPowerByMethodTypologyAndBurner)
{
    struct Caso {
        int metodo, tipologia, bruciatore;
        float potenza;
        double atteso;   // kW
    };
    const double forzato24 = 45.0 * std::pow(24.0, 0.48) / 1000.0;
    const Caso casi[] = {
        {1, 9, 0, 24, (0.148 * 24 + 40) / 1000.0},   // 0.043552
        {1, 9, 1, 24, forzato24},                    // 0.20688
        {2, 9, 0, 24, (0.148 * 24 + 40) / 1000.0},
        {0, 10, 1, 24, (0.148 * 24 + 40) / 1000.0},
        {0, 11, 1, 24, (0.148 * 24 + 40) / 1000.0},
        {0, 1, 0, 24, forzato24},
        {3, 0, 0, 24, forzato24},
        {1, 9, 0, 0, 0.04},
        {1, 9, 1, 0, 0},
    };
    for (const Caso &c : casi) {
        G().tipo_calcolo_rendimento_generazione = c.metodo;
        G().rend_generazione_tipo_generatore = c.tipologia;
        G().tipo_bruciatore = c.bruciatore;
        G().potenza_utile = c.potenza;
        EXPECT_NEAR(CalcolaPotenzaAusiliariNuovoGeneratore(), c.atteso, 1e-6)
            << c.metodo << " " << c.tipologia << " " << c.bruciatore;
    }
    EXPECT_NEAR(forzato24, 0.20688, 1e-5);
    // The project's own burner plays no part.
    G().tipo_calcolo_rendimento_generazione = 1;
    G().tipo_bruciatore = 1;
    G().potenza_utile = 24;
    DatiProgetto.tipo_bruciatore = 0;
    EXPECT_NEAR(CalcolaPotenzaAusiliariNuovoGeneratore(), forzato24, 1e-6);
}

TEST_F(SostituzioneProva, FuelIsDerivedOnlyWhenTheUserChoosesIt)
{
    DatiProgetto.PCI = 11;
    DatiProgetto.PCS = 12;
    const EffettiControlli e = RegolaCombustibileSostitutivo(1, true);   // "GPL"
    EXPECT_EQ(G().TipoCombustibile, 1);
    EXPECT_FLOAT_EQ(G().PCI, 49.4f);
    EXPECT_FLOAT_EQ(G().Pcs, 49.4f);
    EXPECT_EQ(e.testi.at(QStringLiteral("Text1(35)")), QStringLiteral("49.40"));
    EXPECT_FLOAT_EQ(DatiProgetto.PCI, 11);
    EXPECT_FLOAT_EQ(DatiProgetto.PCS, 12);
    EXPECT_TRUE(ProgettoModificato);
    // The display sets the list: a typed value stays.
    G().PCI = 40;
    RegolaCombustibileSostitutivo(1, false);
    EXPECT_FLOAT_EQ(G().PCI, 40);
    // No fuel: the code stored, the values kept.
    RegolaCombustibileSostitutivo(-1, true);
    EXPECT_EQ(G().TipoCombustibile, -1);
    EXPECT_FLOAT_EQ(G().PCI, 40);
}

TEST_F(SostituzioneProva, KindTable)
{
    DatiProgetto.tipo_calcolo_etad = 1;
    DatiProgetto.etad_11300_2 = 0.93f;
    struct Caso {
        int posizione;
        const char *tipog;          // stored after the user's choice
        std::optional<bool> frame20, frame5, c1tab6, generali, integrato;
    };
    const Caso casi[] = {
        {-1, "C", false, false, false, std::nullopt, true},
        {0, "A", false, false, false, false, false},
        {1, "C", true, true, false, true, true},
        {2, "P", false, false, true, true, false},
    };
    for (const Caso &c : casi) {
        M().tipog = QStringLiteral("C");
        const EffettiControlli e = RegolaTipoSostitutivo(c.posizione, true);
        EXPECT_EQ(M().tipog, QString::fromLatin1(c.tipog)) << c.posizione;
        EXPECT_EQ(e.Visibile(QStringLiteral("Frame2(0)")), c.frame20) << c.posizione;
        EXPECT_EQ(e.Visibile(QStringLiteral("Frame5")), c.frame5) << c.posizione;
        EXPECT_EQ(e.Visibile(QStringLiteral("C1Tab6")), c.c1tab6) << c.posizione;
        EXPECT_EQ(e.Abilitato(QStringLiteral("Text1(30)")), c.generali) << c.posizione;
        EXPECT_EQ(e.Abilitato(QStringLiteral("CheckACSinRisc")), c.integrato) << c.posizione;
        EXPECT_EQ(e.Abilitato(QStringLiteral("Combo16")), c.posizione == 1 ? std::optional<bool>(true)
                                                                             : std::optional<bool>(false))
            << c.posizione;
    }
    // Captions.
    EXPECT_EQ(RegolaTipoSostitutivo(0, false).schede.at(QStringLiteral("vsIndexTab33")), QStringLiteral("Dati generali"));
    EXPECT_EQ(RegolaTipoSostitutivo(1, false).schede.at(QStringLiteral("vsIndexTab10")),
              QStringLiteral("Generatore a combustione|Rendimento di generazione"));
    EXPECT_EQ(RegolaTipoSostitutivo(2, false).schede.at(QStringLiteral("vsIndexTab10")), QStringLiteral("Pompa di calore"));
    // The project's own distribution is never touched by the scenario.
    EXPECT_EQ(DatiProgetto.tipo_calcolo_etad, 1);
    EXPECT_FLOAT_EQ(DatiProgetto.etad_11300_2, 0.93f);

    // The heat pump clears the integrated hot water and runs its rule when it was ticked.
    DatiProgetto.ACSInRisc = 1;
    const EffettiControlli p = RegolaTipoSostitutivo(2, true);
    EXPECT_EQ(DatiProgetto.ACSInRisc, 0);
    EXPECT_EQ(p.posizioni.at(QStringLiteral("CheckACSinRisc")), 0);
    EXPECT_EQ(p.seguiti, std::vector<QString>{QStringLiteral("CheckACSinRisc")});
    // The combustion kind clears the scenario's summer cooling.
    M().dati11300.pompa_calore.CheckPDC_raffrescamento = 1;
    RegolaTipoSostitutivo(1, true);
    EXPECT_EQ(M().dati11300.pompa_calore.CheckPDC_raffrescamento, 0);
    // An appliance 11 keeps the integrated tick off.
    DatiProgetto.acqua_calda_tipo_apparecchio = 11;
    EXPECT_EQ(RegolaTipoSostitutivo(1, false).Abilitato(QStringLiteral("CheckACSinRisc")), false);
}

TEST_F(SostituzioneProva, MethodAndFluidFrames)
{
    const EffettiControlli b2 = RegolaMetodoSostitutivo(1, true);
    EXPECT_EQ(G().tipo_calcolo_rendimento_generazione, 1);
    EXPECT_EQ(b2.Visibile(QStringLiteral("Frame16")), true);
    EXPECT_EQ(b2.Visibile(QStringLiteral("Frame17")), false);
    const EffettiControlli b3 = RegolaMetodoSostitutivo(2, true);
    EXPECT_EQ(G().tipo_calcolo_rendimento_generazione, 2);
    EXPECT_EQ(b3.Visibile(QStringLiteral("Frame16")), false);
    EXPECT_EQ(b3.Visibile(QStringLiteral("Frame17")), true);
    EXPECT_EQ(b3.Visibile(QStringLiteral("Frame13")), true);

    const EffettiControlli aria = RegolaFluidoSostitutivo(1, true);
    EXPECT_EQ(G().fluido, QStringLiteral("N"));
    EXPECT_EQ(aria.Abilitato(QStringLiteral("Text1(22)")), true);
    EXPECT_EQ(aria.Abilitato(QStringLiteral("ComboGeneratore(7)")), false);
    EXPECT_EQ(aria.Abilitato(QStringLiteral("Text1(20)")), false);
    const EffettiControlli acqua = RegolaFluidoSostitutivo(0, true);
    EXPECT_EQ(G().fluido, QStringLiteral("H"));
    EXPECT_EQ(acqua.Abilitato(QStringLiteral("Text1(22)")), false);
    EXPECT_EQ(acqua.Abilitato(QStringLiteral("Text1(21)")), true);
}

// The archive carries no performance grid: the intervention's heat pump from it takes the grid typing its
// power would load (22 kW, the larger table: 16.18 kW and COP 3.97 at a 35 °C sink on 7 °C air), and a
// grid the user already typed stays.
// The scenario's heat pump from the archive (22 kW, COP 4.1, a water-water row) runs on the grid of its
// declared point, W10/W35 between the 7 and 12 °C columns of the larger table (17.716 kW, COP 4.264),
// over whatever grid the scenario had.
TEST_F(SostituzioneProva, AnArchiveHeatPumpRunsOnTheGridOfItsDeclaredPoint)
{
    GeneratoreArchivio g;
    g.id = 6;
    g.tipo = 1;
    g.PotenzaNom = 22;
    g.COP = 4.1f;
    g.TipologiaSistema = 3;
    DatiPompaCalore &p = M().dati11300.pompa_calore;
    p.potenze_termiche_ = {};
    p.COP_ = {};
    CopiaGeneratoreSostitutivo(g);
    EXPECT_EQ(M().dati11300.ComboTipologiaSistema, 3);
    EXPECT_FLOAT_EQ(p.temperaturePozzoCaldo[1], 35);
    EXPECT_FLOAT_EQ(p.temperatureSorgenteFredda[3], 7);
    EXPECT_NEAR(p.potenze_termiche_[1][3], 16.18f * 22 / 17.716f, 1e-3f);
    EXPECT_NEAR(p.COP_[1][3], 3.97f * 4.1f / 4.264f, 1e-4f);
    p.potenze_termiche_[1][3] = 5;
    CopiaGeneratoreSostitutivo(g);
    EXPECT_NEAR(p.potenze_termiche_[1][3], 16.18f * 22 / 17.716f, 1e-3f);
}

TEST_F(SostituzioneProva, CopyMapOfAnArchiveGenerator)
{
    GeneratoreArchivio g;
    g.id = 5;
    g.tipo = 0;
    g.marca = QStringLiteral("Termo Nord");
    g.modello = QStringLiteral("ABC 24");
    g.PotenzaNom = 22;
    g.Rend100 = 0.93f;
    g.Rend30 = 1.01f;
    g.PotenzaAusiliariElettrici = 0.12f;
    g.TipoCombustione = 2;
    g.TipoCombustibile = 1;
    g.Combustibile = QStringLiteral("GPL");
    g.FluidoTermovettore = 2;
    g.TipoPompaCalore = 1;
    g.COP = 4.1f;
    const TipoDatiProgetto progetto = DatiProgetto;
    M().COP = 3.3f;
    M().resa = 7;

    // Archive typology 10 has the text of the project's entry 8; 11 is "Tipologia non schematizzata".
    const std::pair<int, int> tipologie[] = {{0, 10}, {1, 11}, {2, 0}, {9, 7}, {10, 8}, {11, 9}};
    for (const auto &[archivio, attesa] : tipologie) {
        g.TipologiaGenerazione = archivio;
        CopiaGeneratoreSostitutivo(g);
        EXPECT_EQ(G().rend_generazione_tipo_generatore, attesa) << archivio;
    }
    EXPECT_EQ(M().tipog, QStringLiteral("C"));
    EXPECT_EQ(M().descrizione_generatore, QStringLiteral("Generatore a combustione "));
    EXPECT_EQ(M().marca_generatore, QStringLiteral("Termo Nord"));
    EXPECT_FLOAT_EQ(G().potenza_focolare, 24.4f);   // 22 / 0.9 = 24.44
    EXPECT_FLOAT_EQ(G().potenza_utile, 22);
    EXPECT_EQ(G().fluido, QStringLiteral("N"));
    EXPECT_EQ(G().progettovTipoCaldaia, 2);
    EXPECT_EQ(M().progettovTipoCaldaia, 2);          // the list the page shows
    EXPECT_EQ(G().tipo_pompa, QStringLiteral("C"));
    EXPECT_FLOAT_EQ(G().PCI, 49.4f);
    // A combustion record leaves the heat pump's nominal data.
    EXPECT_FLOAT_EQ(M().COP, 3.3f);
    EXPECT_FLOAT_EQ(M().resa, 7);

    // A heat pump brings its COP and power.
    g.tipo = 1;
    CopiaGeneratoreSostitutivo(g);
    EXPECT_EQ(M().tipog, QStringLiteral("P"));
    EXPECT_EQ(M().descrizione_generatore, QStringLiteral("Pompa di calore "));
    EXPECT_FLOAT_EQ(M().COP, 4.1f);
    EXPECT_FLOAT_EQ(M().resa, 22);
    // Kind 2 keeps the kind and empties the description.
    g.tipo = 2;
    CopiaGeneratoreSostitutivo(g);
    EXPECT_EQ(M().tipog, QStringLiteral("P"));
    EXPECT_TRUE(M().descrizione_generatore.isEmpty());

    // Nothing outside the scenario group changed.
    TipoDatiProgetto dopo = DatiProgetto;
    dopo.miglioramenti = progetto.miglioramenti;
    EXPECT_EQ(dopo, progetto);
}

TEST_F(SostituzioneProva, CancellaGivesBackTheNewProjectGenerator)
{
    M().tipog = QStringLiteral("P");
    M().marca_generatore = QStringLiteral("X");
    G().potenza_utile = 99;
    G().fluido = QStringLiteral("N");
    M().rinnovabili.usaFotovoltaico = 1;
    registro.risposte.push_back(Risposta::No);
    EXPECT_FALSE(CancellaGeneratoreSostitutivo());
    EXPECT_EQ(M().tipog, QStringLiteral("P"));
    registro.risposte.push_back(Risposta::Si);
    EXPECT_TRUE(CancellaGeneratoreSostitutivo());
    EXPECT_EQ(registro.box.back().testo, QStringLiteral("Cancellare il generatore dal progetto?"));
    EXPECT_EQ(M().tipog, QStringLiteral("A"));
    EXPECT_TRUE(M().marca_generatore.isEmpty());
    EXPECT_EQ(G().fluido, QStringLiteral("H"));
    EXPECT_EQ(G().TipoCombustibile, 0);
    EXPECT_FLOAT_EQ(G().PCI, 34.02f);
    EXPECT_FLOAT_EQ(G().Pcs, 35.16f);
    EXPECT_EQ(G().tipo_calcolo_rendimento_generazione, 1);
    EXPECT_FLOAT_EQ(G().potenza_utile, 23);
    EXPECT_FLOAT_EQ(G().potenza_focolare, 25);
    EXPECT_FLOAT_EQ(G().potenza_ausiliari, 0.1f);
    EXPECT_FLOAT_EQ(G().RendUtile100, 0.92f);
    EXPECT_FLOAT_EQ(G().RendUtile30, 0.9f);
    EXPECT_FLOAT_EQ(G().generatore_temperatura_mandata, 80);
    EXPECT_FLOAT_EQ(G().generatore_temperatura_ritorno, 60);
    EXPECT_FLOAT_EQ(G().generatore_teta_gn_w, 48);
    EXPECT_FLOAT_EQ(M().progettovTestNom, 7);
    EXPECT_EQ(G().rend_generazione_tipo_generatore, 9);
    // The scenario's renewables are not the generator.
    EXPECT_EQ(M().rinnovabili.usaFotovoltaico, 1);
}

TEST_F(SostituzioneProva, OpeningStatePutsBackDataZonesAndFlag)
{
    const TipoDatiProgetto prima = DatiProgetto;
    const ZonaTermica zona = ZoneTermiche[2];
    ProgettoModificato = false;
    const StatoAperturaSostituzione stato;
    M().tipog = QStringLiteral("P");
    DatiProgetto.Progetto_TempRete = 3;
    ZoneTermiche[2].temp_mandata = 99;
    SegnalaProgettoModificato();
    stato.Ripristina();
    EXPECT_EQ(DatiProgetto, prima);
    EXPECT_EQ(ZoneTermiche[2], zona);
    EXPECT_FALSE(ProgettoModificato);
}

namespace {

class RicercaSostitutivoProva : public SostituzioneProva {
protected:
    void SetUp() override
    {
        RICHIEDI_ARCHIVIO(archivio);
        ASSERT_TRUE(archivio.Apri());
        struct R {
            const char *marca, *modello;
            int nascosto, tipo;
        };
        const R righe[] = {{"Termo Nord", "ABC", 0, 0}, {"Termo Nord", "ABC 24", 0, 0}, {"Nascosta Z", "Q", 1, 0},
                           {"Fabbrica", "Z 10", 0, 1}};
        for (const R &r : righe) {
            const auto id = ConnessioneArchivio().Inserisci(
                QStringLiteral("Generatori"),
                {QStringLiteral("Marca"), QStringLiteral("Modello"), QStringLiteral("nascondi"), QStringLiteral("Tipo"),
                 QStringLiteral("PotenzaNom"), QStringLiteral("TipoCombustibile"), QStringLiteral("COP")},
                {QString::fromUtf8(r.marca), QString::fromUtf8(r.modello), r.nascosto, r.tipo, 24, 0, 3.9},
                QStringLiteral("ID_generatore"));
            ASSERT_TRUE(id);
            chiavi << *id;
        }
        SostituzioneProva::SetUp();
    }
    void TearDown() override
    {
        SostituzioneProva::TearDown();
        ChiudiBaseDati();
    }
    ArchivioProva archivio{Modo::File};
    DialoghiCopione dialoghi;
    QList<qint64> chiavi;
};

} // namespace

TEST_F(RicercaSostitutivoProva, TheSearchFillsTheScenarioOnly)
{
    const TipoDatiProgetto prima = DatiProgetto;
    // One hit: no chooser; an empty description: no question.
    M().descrizione_generatore.clear();
    dialoghi.Trova("z 10");
    EXPECT_TRUE(RicercaGeneratoreSostitutivo());
    ASSERT_EQ(dialoghi.chiamate.size(), 1u);
    EXPECT_TRUE(registro.box.empty());
    EXPECT_EQ(M().tipog, QStringLiteral("P"));
    EXPECT_EQ(M().marca_generatore, QStringLiteral("Fabbrica"));
    EXPECT_FLOAT_EQ(M().resa, 24);
    EXPECT_FLOAT_EQ(M().COP, 3.9f);
    EXPECT_FALSE(RicercaPerGeneratoreSostitutivo);
    TipoDatiProgetto dopo = DatiProgetto;
    dopo.miglioramenti = prima.miglioramenti;
    EXPECT_EQ(dopo, prima);   // the project's own generator untouched

    // With a description: several hits through the chooser, then the question; No keeps the data.
    const DatiMiglioramenti ora = M();
    dialoghi.Trova("ABC");
    dialoghi.risposte.push_back({true, {{QStringLiteral("IdRecordScelto"), chiavi[1]}}});
    registro.risposte.push_back(Risposta::No);
    EXPECT_FALSE(RicercaGeneratoreSostitutivo());
    EXPECT_EQ(dialoghi.chiamate.back().first, QStringLiteral("frmMultiRecord"));
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_EQ(registro.box[0].testo,
              QStringLiteral("Sostituire il generatore di calore del progetto con quello selezionato dall'archivio?"));
    EXPECT_EQ(M(), ora);
    // A hidden generator is found by neither its model nor its make.
    dialoghi.Trova("Nascosta");
    EXPECT_FALSE(RicercaGeneratoreSostitutivo());
    EXPECT_EQ(registro.box.back().testo, QStringLiteral("Nessun generatore trovato"));
    EXPECT_EQ(M(), ora);
}

