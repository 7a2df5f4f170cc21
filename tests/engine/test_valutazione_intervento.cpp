// One recommended intervention evaluated on its own: what each kind applies to the project the
// calculation sees, the project put back with only the three kept values, the payback and the colours.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"
#include "progetti_prova.h"

#include "engine/calcolo.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_acs_rinnovabili.h"
#include "engine/valutazione_intervento.h"
#include "model/calcoli.h"
#include "model/valori_predefiniti.h"
#include "platform/valori.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The house with better wall (slot 5) and window types in its library. The primary energy of each real
// run is made proportional to the wall's U, so that what a run saw of the project shows in its results.
struct Valutazione {
    AmbienteProva ambiente;
    CostruttoreProgetto casa = CostruttoreProgetto::Casa();
    int isolato = 0, isolato2 = 0;
    int calcoli = 0;
    std::vector<TipoDatiProgetto> viste;
    std::vector<TabellaStruttureEdilizieTipo> tipi;
    std::vector<int> interruttori;

    Valutazione()
    {
        isolato = casa.Tipo("O", 0.15f);
        isolato2 = casa.Tipo("O", 0.10f);
        casa.dati().TipoCombustibile = 0;
        ambiente.alPasso = [this](const QString &passo) {
            if (passo == "EseguiCalcolo")
                ++calcoli;
            if (CalcoloRiferimentoInCorso != 0)
                return;
            if (passo == "ConfermaCampiProgetto") {
                viste.push_back(DatiProgetto);
                tipi.push_back(StruttureEdilizieTipo);
                interruttori.push_back(CalcoloInterventoRinnovabili);
            }
            if (passo == "CalcolaAreaSolareEstiva") {
                energia_primaria_nren[0].Totale = 1e6f * StruttureEdilizieTipo[1].trasmittanza;
                EPI_nren[0].Totale = energia_primaria_nren[0].Totale / 1e4f;
                EPI_nren[3].Totale = EPI_nren[0].Totale / 2;
                energia_fossile_nearby[0].Totale = energia_primaria_nren[0].Totale / 1.05f;
                etag = 0.5f + StruttureEdilizieTipo[1].trasmittanza;
                CO2_equivalenti_totali = 3 * EPI_nren[0].Totale;
            }
        };
    }
    DatiApe &ape() { return DatiProgetto.datiApe; }
    // The figures before, as the window's opening takes them.
    SituazionePrima Prima()
    {
        EseguiCalcolo();
        return SituazioneDaCalcolo();
    }
};

// The project after an evaluation equals the one before but for the values it keeps.
void UgualeTranneValoriTenuti(const Progetto &prima, int k)
{
    auto atteso = std::make_unique<Progetto>(prima);
    const DatiApe &ora = DatiProgetto.datiApe;
    atteso->DatiProgetto.datiApe.InterventoCO2_[std::size_t(k)] = ora.InterventoCO2_[std::size_t(k)];
    atteso->DatiProgetto.datiApe.Interventoetag_[std::size_t(k)] = ora.Interventoetag_[std::size_t(k)];
    atteso->DatiProgetto.datiApe.GeneratoreNew_[std::size_t(k)] = ora.GeneratoreNew_[std::size_t(k)];
    EXPECT_TRUE(ProgettoAperto() == *atteso);
}

TEST(ValutazioneIntervento, SostituzioniDallaGrigliaSenzaCatena)
{
    Valutazione t;
    t.ape().Tipo_intervento[2] = 0;
    const SituazionePrima prima = t.Prima();
    const StrutturaEdiliziaTipo s2 = StruttureEdilizieTipo[std::size_t(t.isolato)];
    const StrutturaEdiliziaTipo s3 = StruttureEdilizieTipo[std::size_t(t.isolato2)];
    const auto progetto = std::make_unique<Progetto>(ProgettoAperto());
    const int conferme = t.ambiente.conferme;
    CostiIntervento costi{1000, 0, 1, 1, 0};
    // S1 by the better wall, and that wall by a still better one: S1 gets the better wall as it was.
    const std::vector<RigaSostituzione> griglia = {
        {"S1", QStringLiteral("S%1").arg(t.isolato)},
        {QStringLiteral("S%1").arg(t.isolato), QStringLiteral(" S%1 ").arg(t.isolato2)},
        {"S3", "S"},   // one character: skipped
        {"S4", "   "},
    };
    t.viste.clear();
    t.tipi.clear();
    const EsitoIntervento e = CalcolaIntervento(2, prima, costi, griglia);
    ASSERT_EQ(t.tipi.size(), 1u);
    EXPECT_EQ(t.tipi[0][1], s2);
    EXPECT_EQ(t.tipi[0][std::size_t(t.isolato)], s3);
    EXPECT_EQ(t.tipi[0][3], progetto->StruttureEdilizieTipo[3]);
    EXPECT_TRUE(e.sostituzioni);
    EXPECT_NEAR(e.EPglNrenDopo, 15, 1e-4);
    EXPECT_EQ(e.coloreDopo, ColoreEsito::Blu);
    EXPECT_EQ(e.testoDopo, "15.0");
    EXPECT_FLOAT_EQ(e.EtagDopo, 0.65f);
    // The project window's boxes were not committed over the intervention.
    EXPECT_EQ(t.ambiente.conferme, conferme);
    UgualeTranneValoriTenuti(*progetto, 2);
    EXPECT_FLOAT_EQ(DatiProgetto.datiApe.Interventoetag_[2], 0.65f);

    // Twice gives the same figures; an empty grid substitutes nothing.
    CostiIntervento costi2{1000, 0, 1, 1, 0};
    const EsitoIntervento e2 = CalcolaIntervento(2, prima, costi2, griglia);
    EXPECT_EQ(e2.testoDopo, e.testoDopo);
    EXPECT_EQ(e2.testoAnni, e.testoAnni);
    EXPECT_EQ(costi2.risparmio, costi.risparmio);
    EXPECT_FALSE(CalcolaIntervento(2, prima, costi2, {}).sostituzioni);
}

TEST(ValutazioneIntervento, GeneratoreDallArchivio)
{
    Valutazione t;
    t.ambiente.generatori[7] = QVariantMap{
        {"ID_generatore", 7}, {"TipologiaGenerazione", 4}, {"Tipo", 0}, {"PotenzaNom", 24.0},
        {"PotenzaAusiliariElettrici", 0.1}, {"COP", QVariant()}, {"Rend100", 0.98}, {"Rend30", 1.05},
        {"PF", 0.01}, {"pfbs", 0.005}, {"Pd", 0.002}, {"TempFluido", 20.0}, {"Modello", QVariant()},
        {"Marca", "Termo"}, {"combustibile", "Gasolio"}, {"TipoCombustibile", 2}, {"TipoCombustione", 1},
        {"FluidoTermovettore", 1}};
    t.ape().Tipo_intervento[3] = 2;
    t.ape().NuovoID_generatore[3] = 7;
    DatiProgetto.tipog = "A";
    const SituazionePrima prima = t.Prima();
    const auto progetto = std::make_unique<Progetto>(ProgettoAperto());
    CostiIntervento costi;
    t.viste.clear();
    CalcolaIntervento(3, prima, costi, {});
    ASSERT_EQ(t.viste.size(), 1u);
    const TipoDatiProgetto &g = t.viste[0];
    EXPECT_EQ(g.tipog, "C");
    EXPECT_EQ(g.tipo_calcolo_etad, 0);
    EXPECT_FLOAT_EQ(g.etad_11300_2, 0.82f);
    EXPECT_EQ(g.rend_generazione_tipo_generatore, 2);
    EXPECT_FLOAT_EQ(g.potenza_utile, 24);
    EXPECT_FLOAT_EQ(g.resa, 24);
    EXPECT_FLOAT_EQ(g.potenza_focolare, 26.7f);
    EXPECT_FLOAT_EQ(g.COP, 0);             // an empty column counts as 0
    EXPECT_FLOAT_EQ(g.pf, 0.01f);          // columns matched whatever their case
    EXPECT_FLOAT_EQ(g.pd, 0.002f);
    EXPECT_FLOAT_EQ(g.deltateta, 20);
    EXPECT_EQ(g.combustibile, "Gasolio");
    EXPECT_EQ(g.TipoCombustibile, 2);
    EXPECT_EQ(g.TipoCaldaia, 1);
    EXPECT_EQ(g.fluido, "N");              // an air heater
    // The project's generator is its own again; the intervention keeps the archive's record.
    const GeneratoreArchivio &n = DatiProgetto.datiApe.GeneratoreNew_[3];
    EXPECT_EQ(n.id, 7);
    EXPECT_EQ(n.modello, "-");
    EXPECT_EQ(n.marca, "Termo");
    EXPECT_FLOAT_EQ(n.PotenzaNom, 24);
    EXPECT_EQ(DatiProgetto.tipog, "A");
    UgualeTranneValoriTenuti(*progetto, 3);

    // A key neither the project's copy nor the archive holds, or none chosen: the intervention cannot be
    // computed, and the building as it is never reads as its result.
    for (int id : {99, 0}) {
        SCOPED_TRACE(id);
        t.ape().NuovoID_generatore[3] = id;
        t.viste.clear();
        const auto progettoPrima = std::make_unique<Progetto>(ProgettoAperto());
        CostiIntervento c{500, 0, 1, 1, 0};
        const EsitoIntervento e = CalcolaIntervento(3, prima, c, {});
        EXPECT_TRUE(t.viste.empty());
        EXPECT_FALSE(e.calcolabile);
        EXPECT_TRUE(e.motivo.contains(QStringLiteral("Raccomandazione 3"))) << e.motivo.toStdString();
        EXPECT_EQ(e.testoDopo, "Non calcolabile");
        EXPECT_EQ(e.EPglNrenDopo, 0);
        EXPECT_EQ(e.testoAnni, "");
        EXPECT_EQ(e.anni, 0);
        EXPECT_TRUE(ProgettoAperto() == *progettoPrima);
    }
}

// The intervention's generator is the project's own copy, saved with it: the archive's row deleted, or
// another generator put under its key, changes nothing of the intervention.
TEST(ValutazioneIntervento, TheGeneratorIsTheProjectsOwnCopy)
{
    Valutazione t;
    t.ambiente.generatori[7] = QVariantMap{
        {"ID_generatore", 7}, {"TipologiaGenerazione", 4}, {"Tipo", 0}, {"PotenzaNom", 24.0},
        {"PotenzaAusiliariElettrici", 0.1}, {"Rend100", 0.98}, {"Rend30", 1.05}, {"Pf", 0.01}, {"Pfbs", 0.005},
        {"Pd", 0.002}, {"TempFluido", 20.0}, {"Marca", "Termo"}, {"Combustibile", "Gasolio"},
        {"TipoCombustibile", 2}, {"TipoCombustione", 1}, {"FluidoTermovettore", 0}};
    t.ape().Tipo_intervento[2] = 2;
    t.ape().NuovoID_generatore[2] = 7;
    DatiProgetto.tipog = "A";
    const SituazionePrima prima = t.Prima();
    CostiIntervento costi;
    t.viste.clear();
    CalcolaIntervento(2, prima, costi, {});
    ASSERT_EQ(t.viste.size(), 1u);
    const TipoDatiProgetto conArchivio = t.viste[0];
    ASSERT_EQ(DatiProgetto.datiApe.GeneratoreNew_[2].id, 7) << "the copy taken from the archive";

    const QVariantMap altro{{"ID_generatore", 7}, {"Tipo", 1}, {"PotenzaNom", 80.0}, {"COP", 4.1},
                            {"TipoCombustibile", 11}, {"Marca", "Altra"}};
    for (const bool riga : {false, true}) {
        SCOPED_TRACE(riga ? "another generator under the key" : "the archive's row deleted");
        t.ambiente.generatori.erase(7);
        if (riga)
            t.ambiente.generatori[7] = altro;
        t.viste.clear();
        const EsitoIntervento e = CalcolaIntervento(2, prima, costi, {});
        EXPECT_TRUE(e.calcolabile);
        ASSERT_EQ(t.viste.size(), 1u);
        const TipoDatiProgetto &g = t.viste[0];
        EXPECT_EQ(g.tipog, "C");
        EXPECT_FLOAT_EQ(g.potenza_utile, conArchivio.potenza_utile);
        EXPECT_FLOAT_EQ(g.RendUtile100, 0.98f);
        EXPECT_FLOAT_EQ(g.RendUtile30, 1.05f);
        EXPECT_FLOAT_EQ(g.pf, conArchivio.pf);
        EXPECT_FLOAT_EQ(g.pd, conArchivio.pd);
        EXPECT_EQ(g.combustibile, conArchivio.combustibile);
        EXPECT_EQ(g.TipoCombustibile, 2);
        EXPECT_EQ(g.TipoCaldaia, conArchivio.TipoCaldaia);
        EXPECT_EQ(g.rend_generazione_tipo_generatore, conArchivio.rend_generazione_tipo_generatore);
        EXPECT_EQ(g.fluido, conArchivio.fluido);
        EXPECT_EQ(DatiProgetto.datiApe.GeneratoreNew_[2].marca, "Termo");
    }
}

TEST(ValutazioneIntervento, TipologiaGenerazione)
{
    const std::pair<std::optional<int>, int> casi[] = {{0, 10}, {1, 11}, {2, 0}, {9, 7}, {10, 8}, {11, 9}, {std::nullopt, 9}};
    for (const auto &[da, a] : casi)
        EXPECT_EQ(TipoGenerazioneDaArchivio(da), a) << da.value_or(-1);
}

TEST(ValutazioneIntervento, SoloGliImpiantiDellIntervento)
{
    Valutazione t;
    DatiApe &a = t.ape();
    // Interventions 2 and 5 are both photovoltaic plants; evaluating 2 shows its panels alone.
    a.Tipo_intervento[2] = 4;
    a.Tipo_intervento[5] = 4;
    a.InterventoEpi = {0, 0, 20, 0, 0, 18, 0};
    a.rinnovabili[2].fv_sup_tot = 12;
    a.rinnovabili[2].fv_Kpv = 0.15f;
    a.rinnovabili[2].usaFotovoltaico = 1;
    a.rinnovabili[5].fv_sup_tot = 40;
    a.rinnovabili[5].fv_Kpv = 0.2f;
    a.Tipo_intervento[1] = 3;
    a.rinnovabili[1].st_sup_tot = 2.5f;
    a.rinnovabili[1].numero_pannelli = 3;
    a.rinnovabili[1].st_azimut = -15;
    const SituazionePrima prima = t.Prima();
    const auto progetto = std::make_unique<Progetto>(ProgettoAperto());
    CostiIntervento costi;
    t.viste.clear();
    t.interruttori.clear();
    CalcolaIntervento(2, prima, costi, {});
    ASSERT_EQ(t.viste.size(), 1u);
    EXPECT_EQ(t.viste[0].rinnovabili_fotovoltaico, 1);
    EXPECT_FLOAT_EQ(t.viste[0].rinnovabili_fv_sup_tot, 12);
    EXPECT_FLOAT_EQ(t.viste[0].rinnovabili_fv_Kpv, 0.15f);
    EXPECT_EQ(t.viste[0].usaFotovoltaico, 1);
    EXPECT_EQ(t.viste[0].rinnovabili_solare_termico, progetto->DatiProgetto.rinnovabili_solare_termico);
    EXPECT_EQ(t.interruttori, std::vector<int>{0});
    UgualeTranneValoriTenuti(*progetto, 2);

    t.viste.clear();
    CalcolaIntervento(1, prima, costi, {});
    ASSERT_EQ(t.viste.size(), 1u);
    EXPECT_EQ(t.viste[0].rinnovabili_solare_termico, 1);
    EXPECT_FLOAT_EQ(t.viste[0].rinnovabili_st_sup_tot, 2.5f);
    EXPECT_EQ(t.viste[0].rinnovabili_numero_pannelli, 3);
    EXPECT_FLOAT_EQ(t.viste[0].rinnovabili_st_azimut, -15);
    EXPECT_FLOAT_EQ(t.viste[0].rinnovabili_fv_sup_tot, progetto->DatiProgetto.rinnovabili_fv_sup_tot);
}

TEST(ValutazioneIntervento, Colori)
{
    // The wall as it is gives 30 and 90 kg: the figures before decide the colours.
    struct Caso {
        float ep, co2;
        ColoreEsito coloreEp, coloreCO2;
    };
    const Caso casi[] = {
        {40, 100, ColoreEsito::Blu, ColoreEsito::Blu},
        {20, 80, ColoreEsito::Rosso, ColoreEsito::Rosso},
        {30, 90, ColoreEsito::Nero, ColoreEsito::Nero},
    };
    Valutazione t;
    t.ape().Tipo_intervento[1] = 9;   // a kind outside the list applies nothing
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.ep);
        CostiIntervento costi{100, 0, 1, 1, 0};
        SituazionePrima prima;
        prima.EPglNren = c.ep;
        prima.CO2 = c.co2;
        prima.PCI = 10;
        const EsitoIntervento e = CalcolaIntervento(1, prima, costi, {});
        EXPECT_FLOAT_EQ(e.EPglNrenDopo, 30);
        EXPECT_EQ(e.coloreDopo, c.coloreEp);
        EXPECT_EQ(e.coloreCO2, c.coloreCO2);
        EXPECT_EQ(e.testoCO2Prima, Formato(c.co2, u"#############0.0"));
        EXPECT_EQ(e.testoCO2Dopo, "90.0");
    }
}

TEST(ValutazioneIntervento, ZonaDelCertificato)
{
    Valutazione t;
    t.ape().Tipo_intervento[1] = 0;
    t.ape().oggetto_attestato = 1;
    t.ape().zona_termica_attestato = 2;
    CostiIntervento costi;
    const EsitoIntervento e =
        CalcolaIntervento(1, {}, costi, {{"S1", QStringLiteral("S%1").arg(t.isolato)}});
    EXPECT_NEAR(e.EPglNrenDopo, 7.5, 1e-4);   // half of the building's 15, zone 3's
}

TEST(ValutazioneIntervento, TempoDiRitorno)
{
    struct Caso {
        const char *nome;
        double investimento, manutenzione;
        float epDopo;
        double risparmio;
        float anni;
        const char *testo;
    };
    // A yearly saving of 40: the years are investment / (40 - maintenance), never held at 20; above
    // 20 the window says so beside the figure.
    const Caso casi[] = {
        {"oltre i venti anni", 5664, 0, 80, 40, 141.6f, "141.6 (> 20)"},
        {"sotto i venti anni", 400, 0, 80, 40, 10, "10.0"},
        {"esattamente venti", 800, 0, 80, 40, 20, "20.0"},
        {"la manutenzione riduce il risparmio", 300, 10, 80, 40, 10, "10.0"},
        {"risparmio netto nullo", 300, 40, 80, 40, 0, ""},
        {"risparmio negativo", 300, 0, 80, -20, 0, ""},
        {"investimento nullo", 0, 0, 80, 40, 0, "0.0"},
        {"investimento negativo", -100, 0, 80, 40, 0, "0.0"},
        {"nessun miglioramento", 400, 0, 100, 40, 0, ""},
        {"peggioramento", 400, 0, 120, 40, 0, ""},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        CostiIntervento costi{c.investimento, c.manutenzione, 1, 1, 0};
        float anni = -1;
        QString testo = "x";
        TempoRitornoIntervento(100, c.epDopo, c.risparmio, costi, anni, testo);
        EXPECT_NEAR(costi.risparmio, c.risparmio, 1e-9);
        EXPECT_FLOAT_EQ(anni, c.anni);
        EXPECT_EQ(testo, QString::fromLatin1(c.testo));
    }
}

TEST(ValutazioneIntervento, MostraGeneratore)
{
    Valutazione t;
    t.ambiente.generatori[5] = QVariantMap{{"ID_generatore", 5}, {"TipologiaGenerazione", 11}, {"TipoCombustione", 5},
                                           {"Tipo", 1}, {"Modello", "HP 9"}, {"Marca", "Clima"}};
    t.ambiente.generatori[6] = QVariantMap{{"ID_generatore", 6}, {"TipologiaGenerazione", 0},
                                           {"TipoCombustione", QVariant()}, {"Tipo", 0}};
    std::array<QString, 5> etichette{"prima", "Standard", "prima", "prima", "prima"};
    ASSERT_TRUE(MostraGeneratoreIntervento(4, 5, etichette));
    // A heat pump: no combustion generation nor boiler kind, whatever its row's boiler columns hold.
    EXPECT_EQ(etichette[0], "");
    EXPECT_EQ(etichette[1], "");
    EXPECT_EQ(etichette[2], "Pompa di calore");
    EXPECT_EQ(etichette[3], "HP 9");
    EXPECT_EQ(etichette[4], "Clima");
    EXPECT_EQ(DatiProgetto.datiApe.NuovoID_generatore[4], 5);
    ASSERT_TRUE(MostraGeneratoreIntervento(4, 6, etichette));
    EXPECT_EQ(etichette[0], "Atmosferici tipo B antecedenti al 1996");
    EXPECT_EQ(etichette[1], "");
    EXPECT_EQ(etichette[3], "");
    // A generator not in the archive changes nothing.
    const auto copia = etichette;
    EXPECT_FALSE(MostraGeneratoreIntervento(4, 42, etichette));
    EXPECT_EQ(etichette, copia);
    EXPECT_EQ(DatiProgetto.datiApe.NuovoID_generatore[4], 6);
}

// A 12 kW air-water heat pump of COP 3.6 from the archive, as the heat-pump interventions name one.
QVariantMap PompaCaloreArchivio()
{
    return QVariantMap{{"ID_generatore", 9}, {"TipologiaGenerazione", 0}, {"Tipo", 1}, {"PotenzaNom", 12.0},
                       {"PotenzaAusiliariElettrici", 0.0}, {"COP", 3.6}, {"TipoCombustibile", 11},
                       {"TipoPompaCalore", 0}, {"Modello", "AW 12"}, {"Marca", "Clima"}};
}

// The archive's heat pump (12 kW, COP 3.6) runs on the grid of its own declared point, the default
// table's shape scaled to 12 kW and COP 3.6 at A7/W35 (7.84672 kW at 45 °C on -7 °C air, COP 3.33703 at
// 55 °C on 35 °C, tests/engine/mano/pompa_dichiarata_mano.py), in place of the building's own grid of the
// machine it replaces, and the project comes back as it was.
TEST(ValutazioneIntervento, AHeatPumpFromTheArchiveRunsOnTheGridOfItsDeclaredPoint)
{
    for (const bool griglia_propria : {false, true}) {
        SCOPED_TRACE(griglia_propria ? "the building's heat pump has its own grid" : "no grid in the project");
        Valutazione t;
        t.ambiente.generatori[9] = PompaCaloreArchivio();
        t.ape().Tipo_intervento[2] = 2;
        t.ape().NuovoID_generatore[2] = 9;
        if (griglia_propria) {
            DatiProgetto.tipog = "P";
            DatiProgetto.dati11300.pompa_calore.potenze_termiche_[1][3] = 5;
            DatiProgetto.dati11300.pompa_calore.COP_[1][3] = 2;
        }
        const SituazionePrima prima = t.Prima();
        const auto progetto = std::make_unique<Progetto>(ProgettoAperto());
        CostiIntervento costi;
        t.viste.clear();
        CalcolaIntervento(2, prima, costi, {});
        ASSERT_EQ(t.viste.size(), 1u);
        const DatiPompaCalore &g = t.viste[0].dati11300.pompa_calore;
        EXPECT_EQ(t.viste[0].tipog, "P");
        EXPECT_FLOAT_EQ(t.viste[0].resa, 12);
        EXPECT_FLOAT_EQ(g.temperaturePozzoCaldo[1], 35);
        EXPECT_FLOAT_EQ(g.temperatureSorgenteFredda[3], 7);
        EXPECT_FLOAT_EQ(g.potenze_termiche_[1][3], 12);
        EXPECT_FLOAT_EQ(g.COP_[1][3], 3.6f);
        EXPECT_NEAR(g.potenze_termiche_[2][1], 7.84672f, 1e-4f);
        EXPECT_NEAR(g.COP_[3][7], 3.33703f, 1e-4f);
        UgualeTranneValoriTenuti(*progetto, 2);
    }
}

// The whole calculation: the boiler house with the archive's heat pump in its boiler's place gives what
// the same machine typed into the project gives, its data sheet typed into the grid: the larger default
// table scaled to 12 kW over its 16.18 kW and to COP 3.6 over its 3.97 at A7/W35.
TEST(ValutazioneIntervento, TheArchivesHeatPumpGivesWhatTheSameMachineTypedGives)
{
    AmbienteProva ambiente;
    CostruisciProgettoProva(ambiente, CasaCaldaia);
    ambiente.generatori[9] = PompaCaloreArchivio();
    DatiProgetto.datiApe.Tipo_intervento[1] = 2;
    DatiProgetto.datiApe.NuovoID_generatore[1] = 9;
    EseguiCalcolo();
    const SituazionePrima prima = SituazioneDaCalcolo();
    CostiIntervento costi;
    const EsitoIntervento e = CalcolaIntervento(1, prima, costi, {});

    TipoDatiProgetto &d = DatiProgetto;
    d.tipog = "P";
    d.resa = d.potenza_utile = 12;
    d.COP = 3.6f;
    CaricaGrigliaPDCPredefinita(12);
    for (auto &riga : d.dati11300.pompa_calore.potenze_termiche_)
        for (float &v : riga)
            v *= 12 / 16.18f;
    for (auto &riga : d.dati11300.pompa_calore.COP_)
        for (float &v : riga)
            v *= 3.6f / 3.97f;
    EseguiCalcolo();
    ASSERT_NE(DatiProgetto.datiApe.oggetto_attestato, 1);   // the whole building's index
    const float digitata = EPI_nren[0].Totale;
    ASSERT_GT(digitata, 0);
    EXPECT_NEAR(e.EPglNrenDopo, digitata, 0.005f * digitata);
}

TEST(ValutazioneIntervento, CasaVeraDueVolteUguale)
{
    // The complete boiler house: a real calculation, evaluated twice, project back as it was.
    AmbienteProva ambiente;
    CostruisciProgettoProva(ambiente, CasaCaldaia);
    DatiProgetto.datiApe.Tipo_intervento[1] = 4;
    DatiProgetto.datiApe.rinnovabili[1].fv_sup_tot = 20;
    DatiProgetto.datiApe.rinnovabili[1].fv_Kpv = 0.18f;
    DatiProgetto.datiApe.rinnovabili[1].fv_inclinazione = 30;
    EseguiCalcolo();
    const SituazionePrima prima = SituazioneDaCalcolo();
    ASSERT_GT(prima.EPglNren, 0);
    const auto progetto = std::make_unique<Progetto>(ProgettoAperto());
    CostiIntervento c1{6000, 50, 0.9, 0.9, 0}, c2 = c1;
    const EsitoIntervento e1 = CalcolaIntervento(1, prima, c1, {});
    const EsitoIntervento e2 = CalcolaIntervento(1, prima, c2, {});
    EXPECT_LT(e1.EPglNrenDopo, prima.EPglNren);
    EXPECT_EQ(e1.coloreDopo, ColoreEsito::Blu);
    EXPECT_EQ(e1.testoDopo, e2.testoDopo);
    EXPECT_EQ(e1.testoCO2Dopo, e2.testoCO2Dopo);
    EXPECT_EQ(c1.risparmio, c2.risparmio);
    EXPECT_GT(c1.risparmio, 0);
    UgualeTranneValoriTenuti(*progetto, 1);
}

} // namespace
