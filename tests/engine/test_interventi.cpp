// Recommended interventions: applied one after the other on the project, each calculated, with the
// reachable index and the payback; the project comes back as it was.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"

#include "engine/calcolo.h"
#include "engine/riferimento.h"
#include "model/calcoli.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// The house with a better wall type (slot 5) in its library. The primary energy of each real run is
// made proportional to the wall's U, so that what a run saw of the project shows in its results.
struct Interventi {
    AmbienteProva ambiente;
    CostruttoreProgetto casa = CostruttoreProgetto::Casa();
    int isolato = 0;
    int calcoli = 0;
    std::function<void()> allaConferma;   // at each real run, once the project is in place

    Interventi()
    {
        isolato = casa.Tipo("O", 0.15f);
        casa.dati().TipoCombustibile = 0;
        ambiente.alPasso = [this](const QString &passo) {
            if (passo == "EseguiCalcolo")
                ++calcoli;
            if (CalcoloRiferimentoInCorso != 0)
                return;
            if (passo == "ConfermaCampiProgetto" && allaConferma)
                allaConferma();
            if (passo == "CalcolaAreaSolareEstiva") {
                energia_primaria_nren[0].Totale = 1e6f * StruttureEdilizieTipo[1].trasmittanza;
                EPI_nren[0].Totale = energia_primaria_nren[0].Totale / 1e4f;
                // The energy bought, which the costs price, follows the wall as well: the fuel, or a
                // third of it as grid electricity once a heat pump heats the house.
                const bool pompa = DatiProgetto.tipog.trimmed() == QLatin1String("P");
                energia_fossile_nearby[0].Totale = pompa ? 0 : energia_primaria_nren[0].Totale;
                energia_elettrica_nearby[0] = {};
                energia_elettrica_nearby[0].Totale = pompa ? energia_primaria_nren[0].Totale / 3 : 0;
            }
        };
    }
    DatiApe &ape() { return DatiProgetto.datiApe; }
};

float PCI(int combustibile)
{
    float pci = 0, pcs = 0;
    DatiCombustibile(combustibile, pci, pcs);
    return pci;
}

TEST(Interventi, ApplyCumulativelyWithTheArchiveGeneratorAndPayBack)
{
    Interventi t;
    t.ambiente.generatori[7] = QVariantMap{
        {"ID_generatore", 7},  {"TipologiaGenerazione", 4}, {"Tipo", 0},       {"PotenzaNom", 24.0},
        {"PotenzaAusiliariElettrici", 0.1}, {"COP", 0.0},   {"Rend100", 0.98}, {"Rend30", 1.05},
        {"Pf", 0.01},          {"Pfbs", 0.005},             {"Pd", 0.002},     {"TempFluido", 20.0},
        {"Combustibile", "Gasolio"}, {"TipoCombustibile", 2}, {"TipoCombustione", 1}, {"FluidoTermovettore", 1}};
    DatiApe &a = t.ape();
    a.InterventoEpi = {0, 50, 0, 40, 0, 0, 0};
    a.Matrice_sostituzioni[1][1] = t.isolato;   // the walls get the better type
    a.Matrice_sostituzioni[2][1] = 2;           // slot 2 is not active
    a.Costo_investimento = {0, 10000, 99999, 5000, 0, 0, 0};
    a.Extra_costo_manutenzione = {0, 50, 0, 30, 0, 0, 0};
    a.Costo_energia_prima = {0, 1, 0, 1.0, 0, 0, 0};
    a.Costo_energia_dopo = {0, 1, 0, 0.8, 0, 0, 0};
    a.NuovoID_generatore[3] = 7;
    const auto prima = std::make_unique<Progetto>(ProgettoAperto());

    std::vector<TipoDatiProgetto> viste;
    std::vector<float> muri;
    t.allaConferma = [&] {
        viste.push_back(DatiProgetto);
        muri.push_back(StruttureEdilizieTipo[1].trasmittanza);
    };
    CalcolaClasseGeneratoreSostitutivo();

    ASSERT_EQ(t.calcoli, 3);   // the project as it is, then interventions 1 and 3
    EXPECT_EQ(muri, (std::vector<float>{0.30f, 0.15f, 0.15f}));
    EXPECT_EQ(viste[1].TipoCombustibile, 0);
    const TipoDatiProgetto &g = viste[2];
    EXPECT_EQ(g.tipog, "C");
    EXPECT_EQ(g.rend_generazione_tipo_generatore, 2);
    EXPECT_FLOAT_EQ(g.potenza_utile, 24);
    EXPECT_FLOAT_EQ(g.resa, 24);
    EXPECT_FLOAT_EQ(g.potenza_focolare, 26.7f);
    EXPECT_FLOAT_EQ(g.potenza_ausiliari, 0.1f);
    EXPECT_FLOAT_EQ(g.RendUtile100, 0.98f);
    EXPECT_FLOAT_EQ(g.RendUtile30, 1.05f);
    EXPECT_FLOAT_EQ(g.deltateta, 20);
    // The archive's columns as its table spells them (Pf, Pfbs, Pd, Combustibile).
    EXPECT_FLOAT_EQ(g.pf, 0.01f);
    EXPECT_FLOAT_EQ(g.pfbs, 0.005f);
    EXPECT_FLOAT_EQ(g.pd, 0.002f);
    EXPECT_EQ(g.combustibile, "Gasolio");
    EXPECT_EQ(g.TipoCombustibile, 2);
    EXPECT_EQ(g.TipoCaldaia, 1);
    EXPECT_EQ(g.fluido, "N");   // an air heater
    EXPECT_EQ(viste[1].fluido, "H");
    EXPECT_FLOAT_EQ(g.PCI, PCI(2));
    EXPECT_TRUE(MessaggioGeneratoreSostitutivo.isEmpty());

    EXPECT_NEAR(prestazione_raggiungibile, 15, 1e-4);
    // Costs of the last intervention, sums of both; the extra maintenance lowers the saving. The fuel
    // before is methane, in its own unit; after, the gas oil of the new boiler.
    const double q0 = 300000.0 / PCI(0), q1 = 150000.0 / PCI(2);
    const double risparmio = 1.0 * q0 - 0.8 * q1 - 80;
    EXPECT_NEAR(tempo_ritorno_interventi, 15000 / risparmio, 1e-3);
    EXPECT_TRUE(ProgettoAperto() == *prima);
    EXPECT_EQ(t.ambiente.clessidra, 0);
}

// The interventions together take an intervention's generator from the project's copy: the archive's
// row gone changes nothing; with neither the copy nor the row, no reachable index is shown, and a note
// says which intervention cannot be computed.
TEST(Interventi, TheGeneratorOfTheInterventionsTogetherIsTheProjectsCopy)
{
    for (const bool copia : {true, false}) {
        SCOPED_TRACE(copia ? "the copy" : "no copy");
        Interventi t;
        DatiApe &a = t.ape();
        a.InterventoEpi = {0, 0, 0, 40, 0, 0, 0};
        a.NuovoID_generatore[3] = 7;
        if (copia) {
            GeneratoreArchivio &g = a.GeneratoreNew_[3];
            g.id = 7;
            g.PotenzaNom = 24;
            g.Rend100 = 0.98f;
            g.Combustibile = QStringLiteral("Gasolio");
            g.TipoCombustibile = 2;
            g.TipologiaGenerazione = 4;
        }
        std::vector<TipoDatiProgetto> viste;
        t.allaConferma = [&] { viste.push_back(DatiProgetto); };
        CalcolaClasseGeneratoreSostitutivo();
        const QStringList note(ElencoNote.Testi().begin(), ElencoNote.Testi().end());
        const bool nota = note.join(u'\n').contains(QStringLiteral("Raccomandazione 3: il nuovo generatore"));
        ASSERT_EQ(viste.size(), 2u);
        if (copia) {
            EXPECT_FLOAT_EQ(viste[1].potenza_utile, 24);
            EXPECT_FLOAT_EQ(viste[1].RendUtile100, 0.98f);
            EXPECT_EQ(viste[1].combustibile, "Gasolio");
            EXPECT_EQ(viste[1].TipoCombustibile, 2);
            EXPECT_FALSE(nota);
            EXPECT_GT(prestazione_raggiungibile, 0);
        } else {
            EXPECT_TRUE(nota) << note.join(u'\n').toStdString();
            EXPECT_EQ(prestazione_raggiungibile, 0);
            EXPECT_EQ(tempo_ritorno_interventi, 0);
        }
    }
}

TEST(Interventi, PaybackLimits)
{
    struct Caso {
        const char *nome;
        double investimento, prezzoPrima, prezzoDopo, manutenzione;
        float atteso;
    };
    // The wall type halves the primary energy: 300000 MJ before, 150000 after, methane.
    const double q0 = 300000.0 / PCI(0), q1 = 150000.0 / PCI(0);
    const Caso casi[] = {
        {"saving 400 a year: 25 years, never held at 20", 10000, 400 / q0, 0, 0, 25},
        {"saving 100 a year: 100 years", 10000, 100 / q0, 0, 0, 100},
        {"negative saving", 10000, 1, 3, 0, 0},
        {"maintenance eats the saving", 10000, 1, 1, q0 - q1, 0},
        {"no investment", 0, 1, 0.5, 0, 0},
        {"ordinary", 1000, 1, 1, 0, float(1000 / (q0 - q1))},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Interventi t;
        DatiApe &a = t.ape();
        a.InterventoEpi[2] = 30;
        a.Matrice_sostituzioni[2][1] = t.isolato;
        a.Costo_investimento[2] = c.investimento;
        a.Costo_energia_prima[2] = c.prezzoPrima;
        a.Costo_energia_dopo[2] = c.prezzoDopo;
        a.Extra_costo_manutenzione[2] = c.manutenzione;
        CalcolaClasseGeneratoreSostitutivo();
        EXPECT_NEAR(tempo_ritorno_interventi, c.atteso, 1e-3);
    }
}

// A heat pump and then the walls: the gas no longer burnt at the heat pump's price before, the
// electricity it takes at its price after. 300,000 MJ of methane before; after both, 150,000 / 3 MJ of
// electricity: 1.0 x 300000 / 34.02 - 0.25 x 50000 / 3.6 = 8818.3422 - 3472.2222 = 5346.1199 EUR,
// 15,000 EUR over it 2.8058 years (the walls' gas prices, taken for the electricity the heat pump
// buys, gave no saving and 0 years).
TEST(Interventi, HeatPumpThenWallsPricesEachCarrier)
{
    Interventi t;
    t.ambiente.generatori[8] = QVariantMap{{"ID_generatore", 8}, {"TipologiaGenerazione", 0}, {"Tipo", 1},
                                           {"PotenzaNom", 9.0}, {"COP", 3.5}, {"TipoCombustibile", 0}};
    DatiApe &a = t.ape();
    a.InterventoEpi = {0, 40, 30, 0, 0, 0, 0};
    a.Tipo_intervento[1] = 2;
    a.NuovoID_generatore[1] = 8;
    a.Tipo_intervento[2] = 0;
    a.Matrice_sostituzioni[2][1] = t.isolato;
    a.Costo_investimento = {0, 10000, 5000, 0, 0, 0, 0};
    a.Costo_energia_prima = {0, 1.0, 1.0, 0, 0, 0, 0};
    a.Costo_energia_dopo = {0, 0.25, 1.0, 0, 0, 0, 0};
    CalcolaClasseGeneratoreSostitutivo();
    EXPECT_NEAR(tempo_ritorno_interventi, 15000 / (1.0 * 300000 / 34.02 - 0.25 * 50000 / 3.6), 1e-3);
    EXPECT_NEAR(tempo_ritorno_interventi, 2.8058, 1e-3);
}

TEST(Interventi, NoActiveSlotGivesTheCurrentIndex)
{
    Interventi t;
    t.ape().Costo_investimento[1] = 5000;
    t.ape().Matrice_sostituzioni[1][1] = t.isolato;
    tempo_ritorno_interventi = 7;
    CalcolaClasseGeneratoreSostitutivo();
    EXPECT_EQ(t.calcoli, 1);
    EXPECT_FLOAT_EQ(tempo_ritorno_interventi, 0);
    EXPECT_NEAR(prestazione_raggiungibile, 30, 1e-4);
}

TEST(Interventi, FreeTypeSlotsAndMissingOrUnclassifiedGenerators)
{
    Interventi t;
    t.ambiente.generatori[8] = QVariantMap{{"ID_generatore", 8}, {"TipologiaGenerazione", QVariant()}, {"Tipo", 1},
                                           {"PotenzaNom", 9.0}, {"TipoCombustibile", 11}};
    DatiApe &a = t.ape();
    a.InterventoEpi = {0, 50, 40, 0, 0, 0, 0};
    a.Matrice_sostituzioni[1][1] = 9;     // slot 9 holds no type
    a.Matrice_sostituzioni[1][3] = t.isolato;
    a.NuovoID_generatore[1] = 8;
    a.NuovoID_generatore[2] = 99;         // not in the archive
    std::vector<TipoDatiProgetto> viste;
    std::vector<StrutturaEdiliziaTipo> muri;
    t.allaConferma = [&] {
        viste.push_back(DatiProgetto);
        muri.push_back(StruttureEdilizieTipo[1]);
    };
    const StrutturaEdiliziaTipo muro = StruttureEdilizieTipo[1];
    CalcolaClasseGeneratoreSostitutivo();
    ASSERT_EQ(viste.size(), 3u);
    // The walls keep their own type instead of becoming an empty record; the roof's goes through.
    EXPECT_EQ(muri[1], muro);
    EXPECT_EQ(viste[1].tipog, "P");
    EXPECT_EQ(viste[1].rend_generazione_tipo_generatore, 9);
    EXPECT_FLOAT_EQ(viste[2].potenza_utile, 9);   // the missing generator changes nothing
    EXPECT_EQ(MessaggioGeneratoreSostitutivo,
              "Occorre definire la tipologia di generazione per il generatore sostituito nell'ambito delle "
              "raccomandazioni");
    int note = 0;
    for (const QString &n : ElencoNote.Testi())
        if (n.contains("struttura tipo 1 non è stata sostituita") && n.contains("tipo 9"))
            ++note;
    EXPECT_EQ(note, 1);
}

// The archive's heat pump (COP 3.6) on the grid of its own declared point, the table of its size scaled
// to its power and COP at A7/W35 (tests/engine/mano/pompa_dichiarata_mano.py), in place of the replaced
// machine's grid.
TEST(Interventi, AHeatPumpFromTheArchiveRunsOnTheGridOfItsDeclaredPoint)
{
    const struct {
        double potenza;
        float p, cop;
        float p_35_meno7, cop_55_35;
    } casi[] = {{9, 9, 3.6f, 5.43925f, 2.62439f}, {12, 12, 3.6f, 11.2f * 12 / 16.18f, 3.33703f}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.potenza);
        Interventi t;
        t.ambiente.generatori[8] = QVariantMap{{"ID_generatore", 8}, {"TipologiaGenerazione", 0}, {"Tipo", 1},
                                               {"PotenzaNom", c.potenza}, {"COP", 3.6}, {"TipoCombustibile", 11}};
        DatiProgetto.tipog = "P";
        DatiProgetto.dati11300.pompa_calore.potenze_termiche_[1][3] = 5;   // the replaced machine's
        DatiProgetto.dati11300.pompa_calore.COP_[1][3] = 2;
        t.ape().InterventoEpi[1] = 50;
        t.ape().NuovoID_generatore[1] = 8;
        const auto prima = std::make_unique<Progetto>(ProgettoAperto());
        std::vector<TipoDatiProgetto> viste;
        t.allaConferma = [&] { viste.push_back(DatiProgetto); };
        CalcolaClasseGeneratoreSostitutivo();
        ASSERT_EQ(viste.size(), 2u);
        const DatiPompaCalore &g = viste[1].dati11300.pompa_calore;
        EXPECT_FLOAT_EQ(g.temperaturePozzoCaldo[1], 35);
        EXPECT_FLOAT_EQ(g.temperatureSorgenteFredda[3], 7);
        EXPECT_FLOAT_EQ(g.potenze_termiche_[1][3], c.p);
        EXPECT_FLOAT_EQ(g.COP_[1][3], c.cop);
        EXPECT_NEAR(g.potenze_termiche_[1][1], c.p_35_meno7, 1e-4f);
        EXPECT_NEAR(g.COP_[3][7], c.cop_55_35, 1e-4f);
        EXPECT_FLOAT_EQ(viste[0].dati11300.pompa_calore.potenze_termiche_[1][3], 5);   // the building as it is
        EXPECT_TRUE(ProgettoAperto() == *prima);
    }
}

TEST(Interventi, ProjectComesBackAfterAFailure)
{
    Interventi t;
    t.ape().InterventoEpi[1] = 50;
    t.ape().Matrice_sostituzioni[1][1] = t.isolato;
    const auto prima = std::make_unique<Progetto>(ProgettoAperto());
    t.allaConferma = [&] {
        if (t.calcoli == 2)
            throw std::runtime_error("guasto");
    };
    EXPECT_THROW(CalcolaClasseGeneratoreSostitutivo(), std::runtime_error);
    EXPECT_TRUE(ProgettoAperto() == *prima);
    EXPECT_EQ(CalcoloInterventoRinnovabili, 0);
    EXPECT_EQ(InterventoRinnovabiliCorrente, 0);
    EXPECT_EQ(t.ambiente.clessidra, 0);
}

} // namespace
