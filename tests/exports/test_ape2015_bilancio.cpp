// The national file's heating and hot-water figures against the calculation's balance record, over a
// small table of plants (a boiler by each rating method, a heat pump with a boiler behind it, a biomass
// boiler, a substation making the hot water, hot water apart with a store and from the boiler with
// one, an air unit's coil, a drain-water recovery, solar collectors, a hot-water heat pump with the
// boiler as back-up, a cogenerator before the boiler): the
// record closes by subsystem and month (in = out + losses - recovered), and every figure of the
// heating's and the hot water's blocks, of the two networks' circuits, read back from the written
// text, is the record's term in kWh, month by month and for the year.
#include "supporto_esportazioni.h"

#include "ambiente_prova.h"
#include "costruttore_progetto.h"
#include "progetti_prova.h"

#include "engine/bilancio_servizi.h"
#include "engine/calcolo.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_energia_primaria.h"
#include "exports/ape2015/dati_calcolo.h"
#include "model/progetto.h"
#include "model/valori_predefiniti.h"

#include <cctype>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

using SS = bilancio::Sottosistema;

struct Impianto {
    const char *nome;
    std::function<void(AmbienteProva &)> costruisci;
};

void AcquaCaldaAParte(int apparecchio)
{
    DatiProgetto.ACSInRisc = 0;
    DatiProgetto.acqua_calda_tipo_apparecchio = apparecchio;
}

// A store of 1.8 W/K at 60 degC in a room at 20 degC.
void Accumulo()
{
    AccumuloAcs(1.8f);
}

void PompaCalore()
{
    PompaCaloreAriaAcqua();
}

// The one-zone house ventilated by an air unit with a recovery, its duct to the zone.
void UnitaTrattamentoAria()
{
    VentilazioneMeccanicaZona(ZoneTermiche[1]);
    UnitaTrattamentoAriaCondotta(0.75f);
}

void Sottostazione()
{
    TipoDatiProgetto &d = DatiProgetto;
    d.tipog = QStringLiteral("L");
    d.rinnovabili_teleriscaldamento = 1;
    DatiTeleriscaldamento &t = d.teleriscaldamento;
    t.potenza_nominale_sottostazione = 25;
    t.tipo_rete = 0;
    t.ubicazione_sottostazione = 0;
    t.fattore_perdita_sottostazione = 5;
    t.potenza_ausiliari_ele = 50;
}

const Impianto Impianti[] = {
    {"boiler by the tables (method 0), hot water from it", [](AmbienteProva &a) { CasaCaldaia(a); }},
    {"boiler by the directive (method 1), hot water apart with a store",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         CaldaiaDescritta(1, 2);
         AcquaCaldaAParte(2);
         Accumulo();
     }},
    {"boiler by the analytic method (2), hot water from it with a store",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         CaldaiaDescritta(2, 0);
         Accumulo();
     }},
    {"heat pump with a boiler behind it, hot water from them",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         PompaCalore();
         DatiProgetto.tipog = "T";
         for (auto &riga : DatiProgetto.dati11300.pompa_calore.potenze_termiche_)
             for (float &p : riga)
                 p *= 0.3f;
     }},
    {"heat pump with a boiler behind it and a pellet boiler beside them",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         PompaCalore();
         TipoDatiProgetto &d = DatiProgetto;
         d.tipog = "T";
         d.rinnovabili_biomasse = 1;
         d.biomasse.tipologia_generatore = 2;
         d.biomasse.potenza_utile_nominale = 12;
         d.biomasse.zone_servite = QStringLiteral("  1");
     }},
    {"biomass boiler making the hot water too",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         TipoDatiProgetto &d = DatiProgetto;
         d.tipog = "B";
         d.rinnovabili_biomasse = 1;
         d.biomasse.tipologia_generatore = 2;
         d.biomasse.potenza_utile_nominale = 20;
         d.biomasse.zone_servite = QStringLiteral("  1");
     }},
    {"substation making the hot water",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         Sottostazione();
     }},
    {"boiler, an air unit's coil, electric heater with a store",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         UnitaTrattamentoAria();
         AcquaCaldaAParte(6);
         DatiProgetto.Potenza_acs = 18;
         Accumulo();
     }},
    {"boiler, hot water from it, two of three showers on a drain-water recovery",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         TipoDatiProgetto &d = DatiProgetto;
         d.acqua_calda_docce_recupero = 1;
         d.acqua_calda_docce_recupero_efficenza = 0.5f;
         d.acqua_calda_docce_recupero_numero_docce_con = 2;
         d.acqua_calda_docce_recupero_numero_docce_senza = 1;
     }},
    {"boiler and solar collectors, hot water from both", [](AmbienteProva &a) {
         CasaCaldaia(a);
         CollettoriSolari(20, 50);
     }},
    {"cogenerator before the boiler, hot water from them",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         Cogeneratore();
     }},
    {"boiler, hot water from a heat pump of its own with the boiler behind it",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         AcquaCaldaAParte(11);
         GrigliaPompaCaloreACS();
         Accumulo();
         DatiProgetto.ubicazione_serbatoio_accumulo = 1;
     }},
};

std::string Nome(const testing::TestParamInfo<int> &i)
{
    std::string n;
    for (const char *c = Impianti[i.param].nome; *c; ++c)
        n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return n;
}

// The file's national block, written and read back from its text.
struct FileLetto {
    pugi::xml_document doc;
    pugi::xml_node calcolo;
    void Scrivi()
    {
        pugi::xml_document scritto;
        ScriviDatiCalcoloAPE2015(scritto, QString());
        std::ostringstream testo;
        scritto.save(testo);
        ASSERT_TRUE(doc.load_string(testo.str().c_str()));
        calcolo = doc.child("datiCalcolo");
        ASSERT_TRUE(calcolo);
    }
};

double Numero(const pugi::xml_node &n, const char *percorso)
{
    const pugi::xml_node e = n.first_element_by_path(percorso);
    EXPECT_TRUE(e) << percorso;
    return e.text().as_double();
}

// The blocks of a month (1..12) or the year (0) of the real building's needs.
pugi::xml_node Fabbisogni(const pugi::xml_node &calcolo, int m)
{
    const pugi::xml_node f = calcolo.first_element_by_path("risultatiCalcolo/edificioReale/fabbisogni");
    if (m == 0)
        return f.child("valoriAnnuali");
    pugi::xml_node n = f.child("valoriMensili").child("mese");
    for (int k = 1; k < m && n; ++k)
        n = n.next_sibling("mese");
    return n;
}

// The plant of a service and its network's results of a month or the year.
pugi::xml_node Circuito(const pugi::xml_node &calcolo, const char *servizio, const char *circuito, int m)
{
    for (pugi::xml_node i = calcolo.child("impianti").child("impianto"); i; i = i.next_sibling("impianto")) {
        if (!i.child("servizio").child(servizio))
            continue;
        const pugi::xml_node r = i.first_element_by_path("distribuzione/circuito").child(circuito).child("risultati");
        if (m == 0)
            return r.child("valoriAnnuali");
        pugi::xml_node n = r.child("valoriMensili").child("mese");
        for (int k = 1; k < m && n; ++k)
            n = n.next_sibling("mese");
        return n;
    }
    return {};
}

// A term in MJ against the file's kWh of two decimals; an efficiency of four.
void Energia(const pugi::xml_node &n, const char *percorso, double mj)
{
    EXPECT_NEAR(Numero(n, percorso), mj / 3.6, 0.006 + 2e-6 * std::abs(mj)) << percorso;
}
void Rendimento(const pugi::xml_node &n, const char *percorso, double eta)
{
    EXPECT_NEAR(Numero(n, percorso), eta, 0.00006) << percorso;
}

class BilancioFile : public testing::TestWithParam<int> {};

TEST_P(BilancioFile, TheRecordClosesAndTheFileWritesItsTerms)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, Impianti[GetParam()].costruisci);
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);

    // The record closes by subsystem, and what it writes is not all zero.
    const char *nomi[] = {"emission", "control", "distribution", "storage", "generation"};
    double uscite[2] = {0, 0};
    for (const int s : {int(ServizioBilancio::Riscaldamento), int(ServizioBilancio::AcquaCalda)})
        for (int m = 1; m <= 12; ++m) {
            const BilancioServizioMese &b = BilancioMese(ServizioBilancio(s), m);
            for (int k = 0; k < int(SS::Numero); ++k) {
                const SottosistemaBilancio &x = b.sottosistemi[std::size_t(k)];
                EXPECT_NEAR(x.Scarto(), 0, 0.5 + 1e-3 * x.ingresso) << "service " << s << ", month " << m << ", " << nomi[k];
            }
            uscite[s] += b.Sottosistema(SS::Generazione).uscita;
        }
    EXPECT_GT(uscite[0], 10000);
    EXPECT_GT(uscite[1], 1000);

    FileLetto f;
    f.Scrivi();
    // The heat pumps' year and the solar heat used, as the record holds them.
    const pugi::xml_node spf = f.calcolo.first_element_by_path("risultatiCalcolo/edificioReale/risultatiGenerali/SPF");
    EXPECT_EQ(bool(spf), SPFPompeCalore().has_value());
    if (spf) {
        EXPECT_NEAR(spf.text().as_double(), *SPFPompeCalore(), 0.0051);
    }
    for (pugi::xml_node i = f.calcolo.child("impianti").child("impianto"); i; i = i.next_sibling("impianto"))
        if (const pugi::xml_node sol = i.first_element_by_path("solareTermico/risultati/valoriAnnuali")) {
            Energia(sol, "energiaUtileW", BilancioAnno(ServizioBilancio::AcquaCalda).generatori[bilancio::Solare].calore);
        }
    for (int m = 0; m <= 12; ++m) {
        SCOPED_TRACE(testing::Message() << "month " << m);
        const pugi::xml_node n = Fabbisogni(f.calcolo, m);
        ASSERT_TRUE(n);
        const BilancioServizioMese h = BilancioMeseOAnno(ServizioBilancio::Riscaldamento, m);
        const BilancioServizioMese w = BilancioMeseOAnno(ServizioBilancio::AcquaCalda, m);
        const pugi::xml_node H = n.first_element_by_path("riscaldamento/impianto");
        Energia(H, "emissione/QeOut", h.Sottosistema(SS::Emissione).uscita);
        Energia(H, "emissione/Qle", h.Sottosistema(SS::Emissione).perdite);
        Rendimento(H, "emissione/ETAe", h.Sottosistema(SS::Emissione).Rendimento());
        Energia(H, "regolazione/Qlr", h.Sottosistema(SS::Regolazione).perdite);
        Rendimento(H, "regolazione/ETAr", h.Sottosistema(SS::Regolazione).Rendimento());
        Energia(H, "distribuzione/QdOut", h.Sottosistema(SS::Distribuzione).uscita);
        Energia(H, "distribuzione/Qld", h.Sottosistema(SS::Distribuzione).PerditeNette());
        Rendimento(H, "distribuzione/ETAd", h.Sottosistema(SS::Distribuzione).Rendimento());
        Energia(H, "accumulo/Qla", 0);
        Energia(H, "generazione/QgOut", h.Sottosistema(SS::Generazione).uscita);
        Energia(H, "generazione/Qlg", h.PerditeGeneratori());
        Rendimento(H, "generazione/ETAg", h.RendimentoGenerazione());
        Energia(H, "generazione/Qintegrazione", h.IntegrazioneElettrica());
        Energia(H, "ausiliariElettrici/ausiliariEmissione", h.ausiliari[bilancio::AusiliariEmissione]);
        Energia(H, "ausiliariElettrici/ausiliariDistribuzione", h.ausiliari[bilancio::AusiliariDistribuzione]);
        Energia(H, "ausiliariElettrici/ausiliariGenerazione", h.ausiliari[bilancio::AusiliariGenerazione]);
        // Each carrier the generators take in, once (a cogenerator's fuel among them).
        double cmb = 0, ingresso = 0;
        for (pugi::xml_node c = H.child("combustibile"); c; c = c.next_sibling("combustibile"))
            cmb += c.child("cmb").text().as_double();
        for (const QuotaGeneratoreBilancio &g : h.generatori)
            if (g.Presente() && g.vettore != VettoreBilancio::Sole)
                ingresso += g.ingresso;
        EXPECT_NEAR(cmb, ingresso / 3.6, 0.0051 * 3);

        const pugi::xml_node W = n.first_element_by_path("acs/impianto");
        ASSERT_TRUE(W);
        EXPECT_NEAR(Numero(n, "acs/consumi/VolAcs"), w.volume_acqua, 0.0051);
        Energia(n, "acs/consumi/Qw", w.fabbisogno);
        Energia(W, "QerOut", w.Sottosistema(SS::Emissione).uscita);
        Energia(W, "Qler", w.Sottosistema(SS::Emissione).perdite);
        Energia(W, "distribuzione/QdOut", w.Sottosistema(SS::Distribuzione).uscita);
        Energia(W, "distribuzione/Qld", w.Sottosistema(SS::Distribuzione).perdite);
        Rendimento(W, "distribuzione/ETAd", w.Sottosistema(SS::Distribuzione).Rendimento());
        Energia(W, "accumulo/Qla", w.Sottosistema(SS::Accumulo).perdite);
        Energia(W, "generazione/QgOut", w.Sottosistema(SS::Generazione).uscita);
        Energia(W, "generazione/Qlg", w.PerditeGeneratori());
        Rendimento(W, "generazione/ETAg", w.RendimentoGenerazione());
        Energia(W, "generazione/Qintegrazione", w.IntegrazioneElettrica());
        Energia(W, "ausiliariElettrici/ausiliariDistribuzione", w.ausiliari[bilancio::AusiliariDistribuzione]);
        Energia(W, "ausiliariElettrici/ausiliariGenerazione", w.ausiliari[bilancio::AusiliariGenerazione]);
        cmb = ingresso = 0;
        for (pugi::xml_node c = W.child("combustibile"); c; c = c.next_sibling("combustibile"))
            cmb += c.child("cmb").text().as_double();
        for (const QuotaGeneratoreBilancio &g : w.generatori)
            if (g.Presente() && g.vettore != VettoreBilancio::Sole)
                ingresso += g.ingresso;
        EXPECT_NEAR(cmb, ingresso / 3.6, 0.0051 * 3);

        // The two networks of the plants' section.
        const pugi::xml_node dw = Circuito(f.calcolo, "acs", "circuitoACS", m);
        ASSERT_TRUE(dw);
        Energia(dw, "fabbisogno", w.Sottosistema(SS::Distribuzione).uscita);
        Energia(dw, "energiaInIngresso", w.Sottosistema(SS::Distribuzione).ingresso);
        Energia(dw, "perdite", w.Sottosistema(SS::Distribuzione).perdite);
        Rendimento(dw, "efficienza", w.Sottosistema(SS::Distribuzione).Rendimento());
        Energia(dw, "energiaElettrica", w.ausiliari[bilancio::AusiliariDistribuzione]);
        if (const pugi::xml_node dh = Circuito(f.calcolo, "riscaldamento", "circuitoIdraulico", m)) {
            Energia(dh, "fabbisogno", h.Sottosistema(SS::Distribuzione).uscita);
            Energia(dh, "energiaInIngresso", h.Sottosistema(SS::Distribuzione).ingresso);
            Energia(dh, "perdite", h.Sottosistema(SS::Distribuzione).PerditeNette());
            Energia(dh, "energiaElettrica", h.ausiliari[bilancio::AusiliariDistribuzione]);
            Rendimento(dh, "efficienza", h.Sottosistema(SS::Distribuzione).Rendimento());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Impianti, BilancioFile, testing::Range(0, int(std::size(Impianti))), Nome);

// Emission and control apart, from the zone's typed efficiencies 0.92 and 0.94: Q_l,e = Q'h x 0.086957
// and Q_l,rg = Q'h x 0.069380 each month, ETAe 0.9200 and ETAr 0.9400 (UNI/TS 11300-2; figures of
// tests/engine/mano/sottosistemi_bilancio.py). The hot water drawn, 150 l a day at 45 degC from 12 degC,
// is 4.65 m3 in January and 54.75 m3 a year; before, the file wrote the need over a 25 K rise (6.13 and
// 72.22 m3).
TEST(BilancioFileMano, EmissionAndControlApartAndTheHotWatersVolume)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, [](AmbienteProva &a) {
        CasaCaldaia(a);
        ZonaTermica &z = ZoneTermiche[1];
        z.tipo_rendimento_emissione = 1;
        z.rendimento_emissione = 0.92f;
        z.etac = 0.94f;
        TipoDatiProgetto &d = DatiProgetto;
        d.Volume_acqua_calda = 150;
        d.Progetto_TempErog = 45;
        d.Progetto_TempRete = 12;
    });
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    FileLetto f;
    f.Scrivi();
    double mesi = 0;
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        const BilancioServizioMese &h = BilancioMese(ServizioBilancio::Riscaldamento, m);
        const double q = h.Sottosistema(SS::Emissione).uscita;
        if (q <= 0)
            continue;
        ++mesi;
        EXPECT_NEAR(h.Sottosistema(SS::Emissione).perdite, q * 0.086957, 1e-4 * q);
        EXPECT_NEAR(h.Sottosistema(SS::Regolazione).perdite, q * 0.069380, 1e-4 * q);
        const pugi::xml_node H = Fabbisogni(f.calcolo, m).first_element_by_path("riscaldamento/impianto");
        EXPECT_EQ(std::string(H.first_element_by_path("emissione/ETAe").text().get()), "0.9200");
        EXPECT_EQ(std::string(H.first_element_by_path("regolazione/ETAr").text().get()), "0.9400");
        EXPECT_NEAR(Numero(H, "emissione/Qle"), q * 0.086957 / 3.6, 0.006);
        EXPECT_NEAR(Numero(H, "regolazione/Qlr"), q * 0.069380 / 3.6, 0.006);
    }
    EXPECT_GE(mesi, 6);
    EXPECT_NEAR(Numero(Fabbisogni(f.calcolo, 1), "acs/consumi/VolAcs"), 4.65, 0.0051);
    EXPECT_NEAR(Numero(Fabbisogni(f.calcolo, 0), "acs/consumi/VolAcs"), 54.75, 0.0051);
    EXPECT_NEAR(Numero(Fabbisogni(f.calcolo, 1), "acs/consumi/Qw"), 178.31, 0.01);
}

// What the fuel blocks of a service's block list together, kWh.
double Combustibili(const pugi::xml_node &impianto)
{
    double s = 0;
    for (pugi::xml_node c = impianto.child("combustibile"); c; c = c.next_sibling("combustibile"))
        s += c.child("cmb").text().as_double();
    return s;
}

// A cogenerator of 1 kW electric and 2.5 kW thermal at 0.6 (its electric efficiency 0.24) before the
// boiler: the generation blocks list the unit's fuel and its losses beside the boiler's
// (tests/exports/mano/cogeneratore_blocco_mano.py). July's hot water, all the unit's: QgOut 151.29 kWh,
// the fuel 252.154 kWh (before 0, the boiler's alone), Qlg 40.34 kWh (before 0), ETAg 0.6000. January,
// the unit at its power all month: 3,100.00 kWh of fuel and 496.00 kWh of losses over heating and hot
// water beside the boiler's (before, the boiler's alone). The record's generation subsystem holds the
// same losses and the unit's electricity apart (0.24 of its fuel: July 60.52 kWh, January 744.00 kWh;
// before, its losses held the electricity, July 100.86 kWh), and closes.
TEST(BilancioFileMano, BehindACogeneratorTheBlocksListTheUnitsFuelAndLosses)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, [](AmbienteProva &a) {
        CasaCaldaia(a);
        Cogeneratore();
    });
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    FileLetto f;
    f.Scrivi();

    const pugi::xml_node luglio = Fabbisogni(f.calcolo, 7).first_element_by_path("acs/impianto");
    ASSERT_EQ(Macchina(TipoGeneratoreBilancio::Caldaia, 1, 7).calore, 0) << "July's hot water is the unit's alone";
    EXPECT_NEAR(Numero(luglio, "generazione/QgOut"), 151.29, 151.29 * 0.002);
    EXPECT_NEAR(Combustibili(luglio), 252.154, 252.154 * 0.002);
    EXPECT_NEAR(Numero(luglio, "generazione/Qlg"), 40.34, 40.34 * 0.002);
    EXPECT_EQ(std::string(luglio.first_element_by_path("generazione/ETAg").text().get()), "0.6000");
    // The record's generation subsystem says what the file says: the unit's electricity (60.52 kWh)
    // apart from its losses (before, 100.86 kWh of losses, the electricity among them).
    const SottosistemaBilancio gw = BilancioMese(ServizioBilancio::AcquaCalda, 7).Sottosistema(SS::Generazione);
    EXPECT_NEAR(gw.perdite / 3.6, 40.34, 40.34 * 0.002);
    EXPECT_NEAR(gw.elettricita / 3.6, 60.52, 60.52 * 0.002);
    EXPECT_NEAR(gw.Scarto(), 0, 0.01);

    const pugi::xml_node gennaio = Fabbisogni(f.calcolo, 1);
    const pugi::xml_node H = gennaio.first_element_by_path("riscaldamento/impianto"),
                         W = gennaio.first_element_by_path("acs/impianto");
    const QuotaGeneratoreBilancio caldaia = Macchina(TipoGeneratoreBilancio::Caldaia, 1, 1);
    ASSERT_GT(caldaia.calore, 1) << "the boiler works behind the unit at its power";
    EXPECT_NEAR(Combustibili(H) + Combustibili(W) - caldaia.ingresso / 3.6, 3100.00, 0.02);
    EXPECT_NEAR(Numero(H, "generazione/Qlg") + Numero(W, "generazione/Qlg") - caldaia.PerditeGenerazione() / 3.6, 496.00, 0.02);
    for (const ServizioBilancio servizio : {ServizioBilancio::Riscaldamento, ServizioBilancio::AcquaCalda}) {
        const BilancioServizioMese &b = BilancioMese(servizio, 1);
        EXPECT_NEAR(b.Sottosistema(SS::Generazione).perdite / 3.6,
                    Numero(servizio == ServizioBilancio::Riscaldamento ? H : W, "generazione/Qlg"), 0.01);
        EXPECT_NEAR(b.Sottosistema(SS::Generazione).elettricita, b.ElettricitaGeneratori(), 0.01);
    }
    EXPECT_NEAR((BilancioMese(ServizioBilancio::Riscaldamento, 1).Sottosistema(SS::Generazione).elettricita +
                 BilancioMese(ServizioBilancio::AcquaCalda, 1).Sottosistema(SS::Generazione).elettricita) / 3.6,
                0.24 * 3100.00, 0.05);
}

// The heating plant's generator block of a carrier code in the plants' section.
pugi::xml_node BloccoGeneratore(const pugi::xml_node &calcolo, const char *codice)
{
    for (pugi::xml_node i = calcolo.child("impianti").child("impianto"); i; i = i.next_sibling("impianto")) {
        if (!i.child("servizio").child("riscaldamento"))
            continue;
        for (pugi::xml_node g = i.first_element_by_path("generazione/listaGeneratori").child("generatore"); g;
             g = g.next_sibling("generatore"))
            if (std::string(g.first_element_by_path("datiGeneratore/combustibile").text().get()) == codice)
                return g.child("datiGeneratore");
    }
    return {};
}

// The main pellet boiler making the hot water: its block in the plants' section holds the hot water's
// heat and input beside the heating's, as its machine in the record does. July, the hot water alone,
// 151.29 kWh (tests/exports/mano/bilancio_file_mano.py; before 0, the heating's slot alone); the year the
// heating's and the hot water's together (before the heating's alone).
TEST(BilancioFileMano, TheMainBiomassBoilersBlockHoldsItsHotWater)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, Impianti[5].costruisci);
    ASSERT_EQ(std::string(Impianti[5].nome), "biomass boiler making the hot water too");
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    FileLetto f;
    f.Scrivi();
    const pugi::xml_node b = BloccoGeneratore(f.calcolo, "5");
    ASSERT_TRUE(b);
    pugi::xml_node luglio = b.first_element_by_path("risultati/valoriMensili").child("mese");
    for (int k = 1; k < 7 && luglio; ++k)
        luglio = luglio.next_sibling("mese");
    ASSERT_TRUE(luglio);
    EXPECT_NEAR(Numero(luglio, "fabbisogno"), 151.29, 151.29 * 0.002);
    const BilancioServizioMese h = BilancioAnno(ServizioBilancio::Riscaldamento), w = BilancioAnno(ServizioBilancio::AcquaCalda);
    const QuotaGeneratoreBilancio &gh = h.generatori[bilancio::Principale], &gw = w.generatori[bilancio::Principale];
    ASSERT_EQ(gw.tipo, TipoGeneratoreBilancio::Biomassa);
    const pugi::xml_node anno = b.first_element_by_path("risultati/valoriAnnuali");
    Energia(anno, "fabbisogno", double(gh.calore) + gw.calore);
    Energia(anno, "energiaInIngresso", double(gh.ingresso) + gw.ingresso);
    Energia(anno, "perdite", double(gh.ingresso) + gw.ingresso - gh.calore - gw.calore);
    Rendimento(anno, "efficienza", (double(gh.calore) + gw.calore) / (double(gh.ingresso) + gw.ingresso));
}

// The heating plant's generators in the plants' section: the cogenerator before the boiler is listed
// beside it, its block the unit's as the record holds it (tests/exports/mano/cogeneratore_blocco_mano.py:
// 1 kW electric, 2.5 kW thermal at 0.6, so 0.24 electric). July, the hot water alone, all the unit's:
// its heat 151.29 kWh, its fuel 252.154, its loss 40.34 (neither heat nor electricity), 0.6000;
// January at its power all month: 1,860.00 kWh of heat, 3,100.00 of fuel, 496.00 lost. Before, the
// list held the boiler alone. The three cogenerator plants of the matrix check the whole complete file
// against its schema, by the program and by xmllint.
TEST(BilancioFileMano, TheCogeneratorIsListedAmongTheHeatingGenerators)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, [](AmbienteProva &a) {
        CasaCaldaia(a);
        Cogeneratore();
    });
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    FileLetto f;
    f.Scrivi();
    pugi::xml_node unita, caldaia;
    for (pugi::xml_node i = f.calcolo.child("impianti").child("impianto"); i; i = i.next_sibling("impianto")) {
        if (!i.child("servizio").child("riscaldamento"))
            continue;
        for (pugi::xml_node g = i.first_element_by_path("generazione/listaGeneratori").child("generatore"); g;
             g = g.next_sibling("generatore")) {
            if (g.child("cogeneratore"))
                unita = g;
            if (g.child("generatoreCombustione"))
                caldaia = g;
        }
    }
    ASSERT_TRUE(unita) << "no cogenerator among the heating plant's generators";
    ASSERT_TRUE(caldaia) << "the boiler behind it";
    const pugi::xml_node u = unita.child("cogeneratore");
    EXPECT_EQ(std::string(u.child("numeroUnitaCogenerative").text().get()), "1");
    EXPECT_EQ(std::string(u.child("tipoMotore").text().get()), "0");
    EXPECT_EQ(std::string(u.child("rendimentoElettricoNominale").text().get()), "0.2400");
    EXPECT_EQ(std::string(u.child("rendimentoTermicoNominale").text().get()), "0.6000");
    EXPECT_NEAR(Numero(u, "potenzaElettricaNominale"), 1.00, 1e-9);
    const pugi::xml_node dati = unita.child("datiGeneratore");
    EXPECT_NEAR(Numero(dati, "potenzaNominale"), 2.50, 1e-9);
    EXPECT_EQ(std::string(dati.child("combustibile").text().get()),
              std::string(caldaia.first_element_by_path("datiGeneratore/combustibile").text().get()))
        << "the unit burns the fuel it is charged at, the boiler's";
    const pugi::xml_node gennaio = dati.first_element_by_path("risultati/valoriMensili").child("mese");
    pugi::xml_node luglio = gennaio;
    for (int k = 1; k < 7 && luglio; ++k)
        luglio = luglio.next_sibling("mese");
    ASSERT_TRUE(luglio);
    EXPECT_NEAR(Numero(luglio, "fabbisogno"), 151.29, 151.29 * 0.002);
    EXPECT_NEAR(Numero(luglio, "energiaInIngresso"), 252.154, 252.154 * 0.002);
    EXPECT_NEAR(Numero(luglio, "perdite"), 40.34, 40.34 * 0.002);
    EXPECT_EQ(std::string(luglio.child("efficienza").text().get()), "0.6000");
    EXPECT_NEAR(Numero(gennaio, "fabbisogno"), 1860.00, 0.02);
    EXPECT_NEAR(Numero(gennaio, "energiaInIngresso"), 3100.00, 0.02);
    EXPECT_NEAR(Numero(gennaio, "perdite"), 496.00, 0.02);
    // The year is the record's machine over both services.
    const QuotaGeneratoreBilancio anno = Macchina(TipoGeneratoreBilancio::Cogeneratore, 3, 0);
    const pugi::xml_node a = dati.first_element_by_path("risultati/valoriAnnuali");
    Energia(a, "fabbisogno", anno.calore);
    Energia(a, "energiaInIngresso", anno.ingresso);
    Energia(a, "perdite", anno.Perdite());
}

// The hot water's network draws its distribution auxiliaries: a recirculation pump of 50 W running
// continuously and the hot-water heat pump's own circuit pump of 40 W at constant speed all the time,
// 37.20 + 29.76 = 66.96 kWh in January and 788.40 kWh a year (tests/exports/mano/bilancio_file_mano.py).
// The network's circuit, the plant's auxiliaries and the hot water's balance block write that one
// figure; before, the circuit wrote the recirculation pump alone (37.20 and 438.00 kWh).
TEST(BilancioFileMano, TheHotWaterNetworksElectricityIsItsDistributionAuxiliaries)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, [](AmbienteProva &a) {
        CasaCaldaia(a);
        AcquaCaldaAParte(11);
        GrigliaPompaCaloreACS();
        Accumulo();
        TipoDatiProgetto &d = DatiProgetto;
        d.acqua_calda_pompa_ricircolo_tipo = 0;
        d.acqua_calda_pompa_ricircolo_watt = 50;
        DatiPompaCalore &g = d.dati11300_ACS.pompa_calore;
        g.ausiliari_distribuzione_potenza_elettrica = 40;
        g.ausiliari_distribuzione_modalita_funzionamento = 0;
        g.ausiliari_distribuzione_velocita_funzionamento = 0;
    });
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    FileLetto f;
    f.Scrivi();
    pugi::xml_node impianto;
    for (pugi::xml_node i = f.calcolo.child("impianti").child("impianto"); i; i = i.next_sibling("impianto"))
        if (i.child("servizio").child("acs"))
            impianto = i;
    ASSERT_TRUE(impianto);
    for (const auto &[m, kwh] : {std::pair{1, 66.96}, std::pair{0, 788.40}}) {
        SCOPED_TRACE(m);
        EXPECT_NEAR(Numero(Circuito(f.calcolo, "acs", "circuitoACS", m), "energiaElettrica"), kwh, 0.011);
        const pugi::xml_node aus = impianto.child("ausiliariElettrici");
        EXPECT_NEAR(Numero(m ? aus.child("valoriMensili").child("mese") : aus.child("valoriAnnuali"), "distribuzione"), kwh, 0.011);
        EXPECT_NEAR(Numero(Fabbisogni(f.calcolo, m), "acs/impianto/ausiliariElettrici/ausiliariDistribuzione"), kwh, 0.011);
    }
}

// The renewable shares the complete file gives are the obligations' (D.Lgs. 28/2011 All. 3, the rule
// the Law 10 report and the results check by): the heat-pump house with 20 m² of PV and solar
// collectors under a 2019 title counts its services' renewable primary energy without the PV they use,
// 46.60 % for heating, cooling and hot water together, 85.04 % for the hot water, where the file had
// written the indices' EP,ren over EP,tot with the PV (63.20 % and 91.54 %, the shares of a 2023 title).
// Each of the five is the services' renewable primary energy less the PV they keep (fp,ren of the PV
// times its electricity used on site less exported), over their total.
TEST(BilancioFileMano, RenewableSharesAreTheObligationsOwn)
{
    AmbienteProva ambiente;
    for (const auto &[data, totale, acs] : {std::tuple{"15/03/2019", 46.60, 85.04}, std::tuple{"15/03/2023", 63.20, 91.54}}) {
        SCOPED_TRACE(data);
        Costruisci(ambiente, [data](AmbienteProva &a) {
            CasaPompaCalore(a);
            DatiProgetto.DataRichiestaTitolo = QString::fromLatin1(data);
        });
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0);
        FileLetto f;
        f.Scrivi();
        const pugi::xml_node q = f.calcolo.first_element_by_path("risultatiCalcolo/edificioReale/percentualiFontiRinnovabili");
        ASSERT_TRUE(q);
        EXPECT_NEAR(Numero(q, "riscaldamentoRaffrescamentoAcs"), totale, 0.006);
        EXPECT_NEAR(Numero(q, "acs"), acs, 0.006);
        EXPECT_NEAR(Numero(q, "riscaldamentoRaffrescamentoAcs"), 100 * rinno_perc_tot, 0.0051);
        EXPECT_NEAR(Numero(q, "acs"), 100 * rinno_perc_acs, 0.0051);
        // The PV each service keeps of its own production, at the PV's factor, leaves an earlier title's
        // renewable part.
        const bool senza = std::string(data) == "15/03/2019";
        const auto trattenuto = [senza](float ValoriServizi::*k) {
            float e = 0;
            for (int m = 1; m <= 12; ++m)
                e += energia_elettrica_onsite[std::size_t(m)].*k - energia_elettrica_eccesso[std::size_t(m)].*k;
            return senza ? DatiProgetto.fp_ren_foto * e : 0.0f;
        };
        const ValoriServizi &ren = energia_primaria_ren[0], &tot = energia_primaria_tot[0];
        const auto quota = [&](std::initializer_list<float ValoriServizi::*> servizi) {
            double r = 0, t = 0;
            for (float ValoriServizi::*k : servizi) {
                r += ren.*k - trattenuto(k);
                t += tot.*k;
            }
            return 100 * r / t;
        };
        ASSERT_GT(trattenuto(&ValoriServizi::H), senza ? 0.1f * ren.H : -1.0f);
        EXPECT_NEAR(Numero(q, "riscaldamento"), quota({&ValoriServizi::H}), 0.02);
        EXPECT_NEAR(Numero(q, "acs"), quota({&ValoriServizi::W}), 0.02);
        EXPECT_NEAR(Numero(q, "riscaldamentoACS"), quota({&ValoriServizi::H, &ValoriServizi::W}), 0.02);
        EXPECT_NEAR(Numero(q, "riscaldamentoRaffrescamentoAcs"), quota({&ValoriServizi::H, &ValoriServizi::C, &ValoriServizi::W}), 0.02);
        EXPECT_NEAR(Numero(q, "raffrescamento"), tot.C > 0 ? quota({&ValoriServizi::C}) : 0.0, 0.02);
    }
}

} // namespace
