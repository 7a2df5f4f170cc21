// The legal-check grids and the class scale built without a window, over a store whose every quantity
// holds its own value: the Parts' row tables (labels, order, backgrounds, texts), the verdicts by the
// kind of intervention and the generator code, equality in both senses, and the class bounds.
#include "common/locale_prova.h"

#include "engine/nomi_risultati.h"
#include "engine/indici_verifiche.h"
#include "engine/regole_legge.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_servizi.h"
#include "model/progetto.h"
#include "results/griglie_verifiche.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace {

constexpr ColoreGriglia F = ColoreFacciaPulsante, L = ColoreTestoEvidenziato, D = ColoreAreaLavoro;

struct Attesa {
    const char *etichetta;
    ColoreGriglia sfondo;
    const char *testo;   // the value, or the verdict under ambito2015 0
};

class GriglieVerifiche : public testing::Test {
protected:
    void SetUp() override
    {
        auto vuoto = std::make_unique<StatoCalcolo>();
        Stato() = *vuoto;
        auto p = std::make_unique<Progetto>();
        ProgettoAperto() = *p;
        DatiProgetto.volume = 1234.5f;
        DatiProgetto.tipog = QStringLiteral("C");
        DatiProgetto.RendUtile100 = 0.92f;
        DatiProgetto.COP = 3.2f;
        DatiProgetto.ambito2015 = 0;
        // The rules of a title of 2024 (D.Lgs. 199/2021 All. III for the renewables), a plant for hot
        // water and one for cooling, so that their efficiencies are checked.
        DatiProgetto.DataRichiestaTitolo = QStringLiteral("10/10/2024");
        DatiProgetto.acqua_calda = 1;
        DatiProgetto.dati11300.pompa_calore.CheckPDC_raffrescamento = 1;
        ssuv = 0.456f;
        CO2_equivalenti = 12.34f;
        // The useful needs the rows name, beside the generators' inputs they must not show.
        Q_H_edificio_totale = 36000;
        Qp_H_tot = 45000;
        Q_C_edificio_totale = 0;
        Qh_W_tot = 3600;
        Qp_W_tot = 5400;
        Asol_est = 2.5f;
        Yie = 0.1234f;
        YieCalcolato = 1;
        H_primo_T = 0.55f;
        H_primo_T_lim = 0.6f;
        prestazione_estiva = 0.031f;
        prestazione_estiva_lim = 0.04f;
        EP_H_nd = 45.67f;
        EP_H_nd_lim = 50;
        EP_W_nd = 12.5f;
        EP_W_nd_lim = 13;
        EP_C_nd = 8.25f;
        EP_C_nd_lim = 8.25f;
        eta_2105_H = 0.8f;
        eta_2105_H_lim = 0.7f;
        eta_2105_W = 0.6f;
        eta_2105_W_lim = 0.5f;
        eta_2105_C = 2.5f;
        eta_2105_C_lim = 2.5f;
        eta_2105_T = 0.9f;
        EPI_nren[0] = {30, 4, 10, 1, 2, 0.5f, 47.5f};
        EPI_tot[0] = {28, 6, 15, 1.5f, 2.25f, 0.75f, 53.5f};
        EPI_ren[0] = {-2, 2, 5, 0.5f, 0.25f, 0.25f, 6};   // the renewable part the calculation keeps
        EPI_nren_lim = {35, 5, 12, 1, 2, 0, 55};
        EPI_tot_lim = {40, 7, 14, 2, 3, 0, 66};
        Ep_gl_nren_edi_rif2019_2021 = 100;
        // The services the renewable shares cover take energy.
        ripartizioni_energia_primaria_tot[0].H = 3000;
        ripartizioni_energia_primaria_tot[0].C = 500;
        ripartizioni_energia_primaria_tot[0].W = 1000;
        rinno_perc_acs = 0.6f;
        rinno_perc_acs_lim = 0.5f;
        rinno_perc_tot = -0.1f;
        rinno_perc_tot_lim = 0.5f;
        rinno_P_installata = 0;
        rinno_P_installata_lim = 1.5f;
        eta100 = 0.9433f;
        COP_lim = 3.5f;
    }
    static void Confronta(const ContenutoGriglia &g, const std::vector<Attesa> &attese)
    {
        ASSERT_EQ(g.Colonne(), 2);
        EXPECT_EQ(g.RigheFisse(), 0);
        EXPECT_EQ(g.Larghezza(0), 6000);
        EXPECT_EQ(g.Larghezza(1), 2000);
        ASSERT_EQ(g.Righe(), int(attese.size()));
        for (int r = 0; r < g.Righe(); ++r) {
            const Attesa &a = attese[std::size_t(r)];
            SCOPED_TRACE(testing::Message() << "riga " << r + 1 << " " << a.etichetta);
            EXPECT_EQ(g.Testo(r, 0), QString::fromUtf8(a.etichetta));
            EXPECT_EQ(g.Testo(r, 1), QString::fromUtf8(a.testo));
            EXPECT_EQ(g.Cella(r, 0).sfondo, a.sfondo);
            EXPECT_EQ(g.Cella(r, 1).sfondo, a.sfondo);
            const bool titolo = a.sfondo == D;
            EXPECT_EQ(g.Cella(r, 0).grassetto, titolo);
            EXPECT_EQ(g.Cella(r, 1).grassetto, titolo);
        }
    }
    LocaleProva locale{"C"};
    UnitaRisultati kwh = ScegliUnita(QStringLiteral("kWh"));
};

const char *const HT = "Coefficiente medio globale di scambio termico per trasmissione H'T [W/m² K]";
const char *const ACS = "Copertura ACS tramite impianti alimentati da fonti rinnovabili [%]";
const char *const TOT = "Copertura risc.+ACS+raff. tramite impianti alim. da fonti rinnovabili [%]";
const char *const POT = "Potenza elettrica di impianti alimentati da fonti rinnovabili [kW]";
const char *const REND = "Rendimento termico utile al 100% della potenza utile nominale";
const char *const COP = "COP riferito alla temp. est. nominale";
const char *const ESITO = "Esito sostituzione generatore (DM 26/06/2015 All. 1 § 5.3.1)";

TEST_F(GriglieVerifiche, ComputedValuesFollowTheirTable)
{
    const std::vector<Attesa> attese = {
        {"Volume totale [m³]", F, "1,234.50"},
        {"S/V [1/m]", L, "0.46"},
        {"Emissioni di CO2 [kg/m² anno]", F, "12.3"},
        {"Fabbisogno di energia termica utile per la climatizzazione invernale [kWh]", L, "10,000.0"},
        {"Fabbisogno di energia termica utile per la climatizzazione estiva [kWh]", F, "-"},
        {"Fabbisogno di energia termica utile per la produzione di ACS [kWh]", L, "1,000.0"},
        {"Asol,est", F, "2.50"},
        {"YIE", L, "0.123"},
        {"Involucro edilizio", D, ""},
        {HT, F, "0.55"},
        {"Asol,est/Asup utile", L, "0.031"},
        {"Riscaldamento", D, ""},
        {"EPH,nd [kWh/m²]", F, "45.67"},
        {"EtaH", L, "0.800"},
        {"EPH (nren) [kWh/m²]", F, "30.00"},
        {"EPH (ren) [kWh/m²]", F, "-2.00"},
        {"EPH (tot) [kWh/m²]", L, "28.00"},
        {"Produzione acqua calda sanitaria", D, ""},
        {"EPW,nd [kWh/m²]", F, "12.50"},
        {"EtaW", L, "0.600"},
        {"EPW (nren) [kWh/m²]", F, "10.00"},
        {"EPW (ren) [kWh/m²]", F, "5.00"},
        {"EPW (tot) [kWh/m²]", L, "15.00"},
        {"Raffrescamento", D, ""},
        {"EPC,nd [kWh/m²]", F, "8.25"},
        {"EtaC", L, "2.500"},
        {"EPC (nren) [kWh/m²]", F, "4.00"},
        {"EPC (ren) [kWh/m²]", F, "2.00"},
        {"EPC (tot) [kWh/m²]", L, "6.00"},
        {"Ventilazione", D, ""},
        {"EPV (nren) [kWh/m²]", F, "1.00"},
        {"EPV (ren) [kWh/m²]", F, "0.50"},
        {"EPV (tot) [kWh/m²]", L, "1.50"},
        {"Illuminazione", D, ""},
        {"EPL (nren) [kWh/m²]", F, "2.00"},
        {"EPL (ren) [kWh/m²]", F, "0.25"},
        {"EPL (tot) [kWh/m²]", L, "2.25"},
        {"Trasporto di persone o cose", D, ""},
        {"EtaT", L, "0.900"},
        {"EPT (nren) [kWh/m²]", F, "0.50"},
        {"EPT (ren) [kWh/m²]", F, "0.25"},
        {"EPT (tot) [kWh/m²]", L, "0.75"},
        {"Risc. + raffr. + ACS + vent. + ill. + trasporto", D, ""},
        {"EPgl (nren) [kWh/m²]", F, "47.50"},
        {"EPgl (ren) [kWh/m²]", F, "6.00"},
        {"EPgl (tot) [kWh/m²]", L, "53.50"},
        {"EPgl (nren) (edificio di riferimento - Classe A1) [kWh/m²]", F, "100.00"},
        {"Fonti rinnovabili", D, ""},
        {ACS, F, "60.00"},
        {TOT, L, "10.00"},   // a negative share loses its sign
        {POT, F, "-"},
    };
    Confronta(RiempiGrigliaVerifiche(QStringLiteral("GridValoriCalcolati"), kwh), attese);
}

TEST_F(GriglieVerifiche, MegajoulesItalianLocaleAndYieNotComputed)
{
    LocaleProva italiano{"it_IT.UTF-8"};
    YieCalcolato = 0;
    const ContenutoGriglia g = RiempiGrigliaVerifiche(QStringLiteral("GridValoriCalcolati"), ScegliUnita(QStringLiteral("MJ")));
    EXPECT_EQ(g.Testo(0, 1), QStringLiteral("1.234,50"));
    EXPECT_EQ(g.Testo(3, 0),
              QStringLiteral("Fabbisogno di energia termica utile per la climatizzazione invernale [MJ]"));
    EXPECT_EQ(g.Testo(3, 1), QStringLiteral("36.000"));
    EXPECT_EQ(g.Testo(7, 1), QStringLiteral("Non calcolabile"));
    EXPECT_EQ(g.Testo(15, 1), QStringLiteral("-2,00"));
    EXPECT_EQ(g.Cella(1, 1).allineamento, AllineaDestraCentro);
}

TEST_F(GriglieVerifiche, LimitsFollowTheirTableByGeneratorCode)
{
    std::vector<Attesa> attese = {
        {"Involucro edilizio", D, ""},
        {HT, F, "0.60"},
        {"Asol,est/Asup utile", L, "0.040"},
        {"Riscaldamento", D, ""},
        {"EPH,nd [kWh/m²]", F, "50.00"},
        {"EtaH", L, "0.700"},
        {"EPH (nren) [kWh/m²]", F, "35.00"},
        {"EPH (tot) [kWh/m²]", L, "40.00"},
        {"Produzione acqua calda sanitaria", D, ""},
        {"EPW,nd [kWh/m²]", F, "13.00"},
        {"EtaW", L, "0.500"},
        {"EPW (nren) [kWh/m²]", F, "12.00"},
        {"EPW (tot) [kWh/m²]", L, "14.00"},
        {"Raffrescamento", D, ""},
        {"EPC,nd [kWh/m²]", F, "8.25"},
        {"EtaC", L, "2.500"},
        {"EPC (nren) [kWh/m²]", F, "5.00"},
        {"EPC (tot) [kWh/m²]", L, "7.00"},
        {"Ventilazione", D, ""},
        {"EPV (nren) [kWh/m²]", F, "1.00"},
        {"EPV (tot) [kWh/m²]", L, "2.00"},
        {"Illuminazione", D, ""},
        {"EPL (nren) [kWh/m²]", F, "2.00"},
        {"EPL (tot) [kWh/m²]", L, "3.00"},
        {"Riscaldamento + raffrescamento + ACS + ventilazione + illuminazione", D, ""},
        {"EPgl (nren) [kWh/m²]", F, "55.00"},
        {"EPgl (tot) [kWh/m²]", L, "66.00"},
        {"Fonti rinnovabili", D, ""},
        {ACS, F, "50.00"},
        {TOT, L, "50.00"},
        {POT, F, "1.5"},
        {"Sostituzione generatore", D, ""},
    };
    const QString nome = QStringLiteral("GridLimitiLegge");
    DatiProgetto.tipog = QStringLiteral("T");
    Confronta(RiempiGrigliaVerifiche(nome, kwh), attese);
    attese.push_back({REND, L, "0.943"});
    DatiProgetto.tipog = QStringLiteral("C");
    Confronta(RiempiGrigliaVerifiche(nome, kwh), attese);
    attese.back() = {COP, L, "3.50"};
    DatiProgetto.tipog = QStringLiteral("P");
    Confronta(RiempiGrigliaVerifiche(nome, kwh), attese);
}

// The verdict rows with what their comparison gives for the store of the fixture.
const char *const DataRegole = "Verifiche alla data di richiesta del titolo edilizio";
const char *const EPglNren = "EPgl (nren) [kWh/m²]";
const std::vector<Attesa> Verdetti = {
    {DataRegole, L, "10/10/2024"},
    {"Involucro edilizio", D, ""},
    {HT, F, "VERIFICA"},
    {"Asol,est/Asup utile", L, "VERIFICA"},
    {"Riscaldamento", D, ""},
    {"EPH,nd", F, "VERIFICA"},
    {"EtaH", L, "VERIFICA"},
    {"Produzione acqua calda sanitaria", D, ""},
    {"EtaW", F, "VERIFICA"},
    {"Raffrescamento", D, ""},
    {"EPC,nd", F, "VERIFICA"},   // equal to an upper limit
    {"EtaC", L, "VERIFICA"},     // equal to a lower limit
    {"Riscaldamento + raffrescamento + ACS + ventilazione + illuminazione", D, ""},
    {EPglNren, F, "47.50"},   // a value: the decree checks EPgl,tot
    {"EPgl (tot)", L, "VERIFICA"},
    {"Fonti rinnovabili", D, ""},
    {ACS, F, "VERIFICA"},
    {TOT, L, "NON VERIFICA"},
    {POT, F, "NON VERIFICA"},
    {"Sostituzione generatore", D, ""},
};

struct CasoAmbito {
    int ambito;
    const char *tipog;
    std::set<std::string> richieste;   // the rows whose check is made; "*" all
};

class AmbitiVerifiche : public GriglieVerifiche, public testing::WithParamInterface<CasoAmbito> {};

TEST_P(AmbitiVerifiche, VerdictsByKindOfIntervention)
{
    const CasoAmbito &c = GetParam();
    DatiProgetto.ambito2015 = c.ambito;
    DatiProgetto.tipog = QString::fromLatin1(c.tipog);
    std::vector<Attesa> attese = Verdetti;
    if (DatiProgetto.tipog == QLatin1String("C"))
        attese.push_back({REND, F, "NON VERIFICA"});   // 0.92 against 0.943
    if (DatiProgetto.tipog == QLatin1String("P"))
        attese.push_back({COP, F, "NON VERIFICA"});    // 3.2 against 3.5
    // A replaced generator: its own figure fails, EtaH (0.8 against 0.7) meets DM 26/06/2015 § 5.3.1 a).
    if (c.ambito == 9 || c.ambito == 10)
        attese.push_back({ESITO, L, "VERIFICA"});
    const auto valore = [](const Attesa &a) {
        return a.etichetta == std::string(DataRegole) || a.etichetta == std::string(EPglNren);
    };
    for (Attesa &a : attese)
        if (a.sfondo != D && !valore(a) && !c.richieste.count("*") && !c.richieste.count(a.etichetta))
            a.testo = "Verifica non richiesta";
    const ContenutoGriglia g = RiempiGrigliaVerifiche(QStringLiteral("GridVerificheLegge"), kwh);
    Confronta(g, attese);
    for (int r = 0; r < g.Righe(); ++r) {
        if (attese[std::size_t(r)].sfondo == D || valore(attese[std::size_t(r)]))
            continue;
        EXPECT_EQ(g.Cella(r, 1).coloreTesto, g.Testo(r, 1) == QLatin1String("NON VERIFICA") ? ColoreRosso : ColoreNero);
        EXPECT_EQ(g.Cella(r, 1).allineamento, AllineaCentroCentro);
    }
}

// The rows of the new buildings and the kinds the decree treats as such: all but the generator's.
const std::set<std::string> TuttiTranneGeneratore = {HT,     "Asol,est/Asup utile", "EPH,nd",      "EtaH", "EtaW",
                                                     "EPC,nd", "EtaC",              "EPgl (tot)",
                                                     ACS,    TOT,                   POT};

// A first-level renovation of this house is no "ristrutturazione rilevante" (it is not over 1000 m²
// with the whole envelope renovated): the title of 2024 asks it no renewable share or power.
const std::set<std::string> PrimoLivello = {HT, "Asol,est/Asup utile", "EPH,nd", "EtaH", "EtaW", "EPC,nd", "EtaC",
                                            "EPgl (tot)"};

INSTANTIATE_TEST_SUITE_P(
    Ambiti, AmbitiVerifiche,
    testing::Values(CasoAmbito{0, "C", TuttiTranneGeneratore}, CasoAmbito{1, "C", {}}, CasoAmbito{2, "P", {}},
                    CasoAmbito{3, "T", TuttiTranneGeneratore}, CasoAmbito{4, "C", TuttiTranneGeneratore},
                    CasoAmbito{5, "P", PrimoLivello}, CasoAmbito{6, "C", {HT}}, CasoAmbito{7, "C", {}},
                    CasoAmbito{8, "P", {}}, CasoAmbito{9, "C", {"EtaH", REND, ESITO}}, CasoAmbito{10, "C", {"EtaH", REND, COP, ESITO}},
                    CasoAmbito{11, "P", {"EtaH", "EtaW", "EtaC", REND, COP}}, CasoAmbito{-1, "P", {"*"}},
                    CasoAmbito{12, "T", {"*"}}));

// DM 26/06/2015 All. 1 § 5.3.1: a replaced generator complies where its full-load efficiency reaches
// 90 + 2 log Pn (d), and otherwise where EtaH reaches the reference's (a). The 80 kW boiler: 93.0 %
// against 90 + 2 log10(80) = 93.81 %; EtaH 0.7575 against 0.7413 (tests/engine/mano/matrice_rinnovabili.py).
TEST_F(GriglieVerifiche, AReplacedGeneratorCompliesByEitherRoute)
{
    DatiProgetto.ambito2015 = 9;
    eta100 = (90 + 2 * std::log10(80.0f)) / 100;
    eta_2105_H_lim = 0.7413f;
    struct Caso {
        float rendimento, etaH;
        const char *rend, *eta, *esito;
    };
    const Caso casi[] = {
        {0.930f, 0.7575f, "NON VERIFICA", "VERIFICA", "VERIFICA"},
        {0.930f, 0.7300f, "NON VERIFICA", "NON VERIFICA", "NON VERIFICA"},
        {0.940f, 0.7300f, "VERIFICA", "NON VERIFICA", "VERIFICA"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.rendimento << " " << c.etaH);
        DatiProgetto.RendUtile100 = c.rendimento;
        eta_2105_H = c.etaH;
        const ContenutoGriglia g = RiempiGrigliaVerifiche(QStringLiteral("GridVerificheLegge"), kwh);
        std::map<QString, QString> verdetti;
        for (int r = 0; r < g.Righe(); ++r)
            verdetti[g.Testo(r, 0)] = g.Testo(r, 1);
        EXPECT_EQ(verdetti[QString::fromUtf8(REND)], QString::fromUtf8(c.rend));
        EXPECT_EQ(verdetti[QStringLiteral("EtaH")], QString::fromUtf8(c.eta));
        EXPECT_EQ(verdetti[QString::fromUtf8(ESITO)], QString::fromUtf8(c.esito));
        EXPECT_EQ(EsitoSostituzioneGeneratore().verifica, std::string(c.esito) == "VERIFICA");
    }
    // A plant renovation asks both, as before: no verdict of either route.
    DatiProgetto.ambito2015 = 11;
    const ContenutoGriglia g = RiempiGrigliaVerifiche(QStringLiteral("GridVerificheLegge"), kwh);
    for (int r = 0; r < g.Righe(); ++r)
        EXPECT_NE(g.Testo(r, 0), QString::fromUtf8(ESITO));
}

TEST_F(GriglieVerifiche, BreakingALimitInEitherSense)
{
    EP_C_nd = 8.26f;        // above an upper limit
    eta_2105_C = 2.49f;     // below a lower one
    const ContenutoGriglia g = RiempiGrigliaVerifiche(QStringLiteral("GridVerificheLegge"), kwh);
    EXPECT_EQ(g.Testo(10, 1), QStringLiteral("NON VERIFICA"));
    EXPECT_EQ(g.Testo(11, 1), QStringLiteral("NON VERIFICA"));
    EXPECT_EQ(g.Cella(10, 1).coloreTesto, ColoreRosso);
}

// The cooling's electricity all from the PV: no non-renewable primary energy, an unbounded EtaC (its
// stored number 0) that reads "illimitata" and passes the reference's 1.442; one that the grid still
// feeds is judged by its number.
TEST_F(GriglieVerifiche, AnEfficiencyOverNoNonRenewableEnergyPasses)
{
    const auto riga = [](const ContenutoGriglia &g, const char *etichetta) {
        for (int r = 0; r < g.Righe(); ++r)
            if (g.Testo(r, 0) == QString::fromLatin1(etichetta))
                return g.Testo(r, 1);
        return QStringLiteral("(assente)");
    };
    eta_2105_C_lim = 1.442f;
    for (const bool illimitata : {false, true}) {
        SCOPED_TRACE(illimitata);
        eta_2105_C = 0;
        Stato().indici_prestazione.eta_C_illimitata = illimitata;
        const ContenutoGriglia valori = RiempiGrigliaVerifiche(QStringLiteral("GridValoriCalcolati"), kwh);
        const ContenutoGriglia verdetti = RiempiGrigliaVerifiche(QStringLiteral("GridVerificheLegge"), kwh);
        EXPECT_EQ(riga(valori, "EtaC"), illimitata ? QStringLiteral("illimitata") : QStringLiteral("0.000"));
        EXPECT_EQ(riga(verdetti, "EtaC"), illimitata ? QStringLiteral("VERIFICA") : QStringLiteral("NON VERIFICA"));
    }
}

// A building with no hot water takes no energy for it: the obligation to cover a share of that
// consumption asks nothing and is met; with hot water, a share of 0 against 50 % fails.
TEST_F(GriglieVerifiche, ARenewableShareOfNoConsumptionIsMet)
{
    rinno_perc_acs = 0;
    rinno_perc_acs_lim = 0.5f;
    ripartizioni_energia_primaria_tot[0] = {};
    ripartizioni_energia_primaria_tot[0].H = 100;
    for (const float acs : {0.0f, 10.0f}) {
        SCOPED_TRACE(acs);
        ripartizioni_energia_primaria_tot[0].W = acs;
        const ContenutoGriglia g = RiempiGrigliaVerifiche(QStringLiteral("GridVerificheLegge"), kwh);
        QString esito;
        for (int r = 0; r < g.Righe(); ++r)
            if (g.Testo(r, 0) == QString::fromUtf8(ACS))
                esito = g.Testo(r, 1);
        EXPECT_EQ(esito, acs > 0 ? QStringLiteral("NON VERIFICA") : QStringLiteral("VERIFICA"));
    }
}

// A building whose heating and hot water all come from a district network is not asked the shares:
// their rows say why, and the power's verdict stays.
TEST_F(GriglieVerifiche, TheSharesOfADistrictHeatedBuildingDoNotApply)
{
    rinno_P_installata = 1;
    rinno_P_installata_lim = 2;
    rinno_quote_non_applicabili = true;
    const ContenutoGriglia g = RiempiGrigliaVerifiche(QStringLiteral("GridVerificheLegge"), kwh);
    const auto esito = [&g](const char *etichetta) {
        for (int r = 0; r < g.Righe(); ++r)
            if (g.Testo(r, 0) == QString::fromUtf8(etichetta))
                return g.Testo(r, 1);
        return QStringLiteral("<assente>");
    };
    const QString non_applicabile = QStringLiteral("Obbligo non applicabile: edificio allacciato a rete di teleriscaldamento");
    EXPECT_EQ(esito(ACS), non_applicabile);
    EXPECT_EQ(esito("Copertura risc.+ACS+raff. tramite impianti alim. da fonti rinnovabili [%]"), non_applicabile);
    EXPECT_EQ(esito("Potenza elettrica di impianti alimentati da fonti rinnovabili [kW]"), QStringLiteral("NON VERIFICA"));
}

// A listed building (D.Lgs. 42/2004): a renewable check it does not meet reads as waived on the
// designer's statement, naming the provision of the title's date (D.Lgs. 199/2021 art. 26 c. 2 for the
// 2024 title, D.Lgs. 28/2011 art. 11 c. 2 before 13/6/2022), and the notice beside the grid says why.
TEST_F(GriglieVerifiche, AListedBuildingsRenewablesNotMetAreWaived)
{
    rinno_perc_tot = 0.1f;
    rinno_perc_tot_lim = 0.6f;
    rinno_P_installata = 1;
    rinno_P_installata_lim = 2;
    const auto esito = [this](const char *etichetta) {
        const ContenutoGriglia g = RiempiGrigliaVerifiche(QStringLiteral("GridVerificheLegge"), kwh);
        for (int r = 0; r < g.Righe(); ++r)
            if (g.Testo(r, 0) == QString::fromUtf8(etichetta))
                return g.Testo(r, 1);
        return QStringLiteral("<assente>");
    };
    const char *potenza = "Potenza elettrica di impianti alimentati da fonti rinnovabili [kW]";
    EXPECT_EQ(esito(TOT), QStringLiteral("NON VERIFICA"));
    DatiProgetto.edificio_vincolato = 1;
    EXPECT_EQ(esito(TOT), QStringLiteral("DEROGA (D.Lgs. 199/2021 art. 26 c. 2)"));
    EXPECT_EQ(esito(potenza), QStringLiteral("DEROGA (D.Lgs. 199/2021 art. 26 c. 2)"));
    DatiProgetto.DataRichiestaTitolo = QStringLiteral("01/03/2021");
    EXPECT_EQ(esito(TOT), QStringLiteral("DEROGA (D.Lgs. 28/2011 art. 11 c. 2)"));
    EXPECT_TRUE(AvvisiVerifiche().join(QLatin1Char(' ')).contains(QStringLiteral("Edificio vincolato (D.Lgs. 42/2004)")));
    // Without the tick the same figures fail again.
    DatiProgetto.edificio_vincolato = 0;
    EXPECT_EQ(esito(potenza), QStringLiteral("NON VERIFICA"));
}

TEST_F(GriglieVerifiche, ClassBoundsFromTheReferenceIndex)
{
    for (const char *nome : {"C", "it_IT.UTF-8"}) {
        LocaleProva l{nome};
        const QChar sep = QString::fromLatin1(nome) == QLatin1String("C") ? QLatin1Char('.') : QLatin1Char(',');
        Ep_gl_nren_edi_rif2019_2021 = 100;
        const auto s = ScalaClassiRiferimento();
        const char *const nomi[] = {"A4", "A3", "A2", "A1", "B", "C", "D", "E", "F", "G"};
        const char *const limiti[] = {"40.0", "60.0", "80.0", "100.0", "120.0", "150.0", "200.0", "260.0", "350.0", "350.0"};
        for (std::size_t i = 0; i < 10; ++i) {
            EXPECT_EQ(s[i].classe, QLatin1String(nomi[i]));
            EXPECT_EQ(s[i].limite, QString::fromLatin1(limiti[i]).replace(QLatin1Char('.'), sep)) << nome << i;
            EXPECT_EQ(s[i].grassetto, i == 3);
        }
        EXPECT_EQ(s[0].colore, 0x247F31);    // RGB 49, 127, 36
        EXPECT_EQ(s[9].colore, 0x1A00E2);    // RGB 226, 0, 26
        Ep_gl_nren_edi_rif2019_2021 = 0;
        for (const RigaScalaClassi &r : ScalaClassiRiferimento())
            EXPECT_EQ(r.limite, QStringLiteral("0") + sep + QLatin1Char('0'));
    }
}

} // namespace
