// The chart models over a store and a project set by hand: the undrawable cases, the sums by type, by
// zone and by exposure, the shares of the pies, the energy unit, the zone colours, the verdicts of the
// legal checks (a value equal to its limit meets it, as in the results window's grid), the formatted
// series names under it_IT and the plants' flags.
#include "common/locale_prova.h"

#include "engine/bilancio_servizi.h"
#include "engine/nomi_risultati.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_indici.h"
#include "model/progetto.h"
#include "results/grafici_risultati.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString NonRappresentabile = QString::fromLatin1(TitoloGraficoNonRappresentabile);

class ModelliGrafici : public testing::Test {
protected:
    void SetUp() override
    {
        auto vuoto = std::make_unique<StatoCalcolo>();
        Stato() = *vuoto;
        auto p = std::make_unique<Progetto>();
        ProgettoAperto() = *p;
        c.u_misura = QStringLiteral("MJ");
        c.mesi = {QString(), "gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno",
                  "luglio", "agosto", "settembre", "ottobre", "novembre", "dicembre"};
        c.unitaIndici = QStringLiteral("[kWh/m² anno]");
    }
    static void Zona(int z, float t)
    {
        ZoneTermiche[std::size_t(z)].usato = QStringLiteral("S");
        ZoneTermiche[std::size_t(z)].temperatura_interna = t;
    }
    // A placed structure in slot s of type t, zone z, towards `adiacenza`, with its U x A.
    static void Struttura(int s, int t, int z, int adiacenza, const char *esposizione, float ua)
    {
        StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
        st.usato = QStringLiteral("S");
        st.struttura_tipo = t;
        st.zona_termica = z;
        st.adiacenza = adiacenza;
        st.esposizione = QString::fromLatin1(esposizione);
        HT_struttura[std::size_t(s)] = ua;
        HT_struttura_zona[std::size_t(z)][std::size_t(s)] = ua;
    }
    ContestoGrafici c;
};

TEST_F(ModelliGrafici, AProjectWithoutZones)
{
    EXPECT_EQ(ZoneGrafici(), 0);
    EXPECT_EQ(GraficoTemperature(c).Titolo(), NonRappresentabile);
    EXPECT_EQ(GraficoTemperature(c).Serie(), 0);
    const Grafico esposizione = GraficoDispersioniEsposizione();
    EXPECT_EQ(esposizione.Titolo(), QStringLiteral("Dispersioni per trasmissione per esposizione  [W/K]"));
    ASSERT_EQ(esposizione.Punti(), 9);
    EXPECT_EQ(esposizione.Valore(1, 9), 0);
    const Grafico mensile = GraficoApportiFabbisogno(c);
    EXPECT_EQ(mensile.Titolo(), QStringLiteral("Apporti termici e fabbisogno termico [MJ]"));
    ASSERT_EQ(mensile.Punti(), 12);
    EXPECT_EQ(mensile.NomeSerie(1), QStringLiteral("Fabbisogno termico"));
    EXPECT_EQ(mensile.NomeSerie(2), QStringLiteral("Apporti termici"));
    EXPECT_EQ(mensile.Etichetta(1), QStringLiteral("gen"));
    EXPECT_EQ(mensile.Etichetta(12), QStringLiteral("dic"));
    // Nothing to draw on the pies or the needs either.
    EXPECT_EQ(GraficoDispersioniGlobali().Titolo(), NonRappresentabile);
    EXPECT_EQ(GraficoApporti().Titolo(), NonRappresentabile);
    EXPECT_EQ(GraficoFabbisogni(c).Titolo(), NonRappresentabile);
    EXPECT_EQ(GraficoDispersioniTipologie().Titolo(), NonRappresentabile);
}

TEST_F(ModelliGrafici, TheSumsByTypeByZoneAndByExposure)
{
    Zona(1, 20);
    Zona(2, 18);
    // One type alone cannot be drawn.
    Struttura(1, 1, 1, 1, "N ", 10);
    Struttura(2, 1, 1, 1, "S ", 5);
    EXPECT_EQ(GraficoDispersioniTipologie().Titolo(), NonRappresentabile);
    // S1 and S3: two bars; a roof "OZ" in the ninth bar; one towards an unheated zone (2001) counted by
    // type and zone but not by exposure; a ground floor (adiacenza 1000 and up) likewise.
    Struttura(3, 3, 2, 1, "OZ", 7);
    Struttura(4, 3, 2, 2001, "NE", 4);
    Struttura(5, 1, 1, 1000, "S ", 2);
    const Grafico tipi = GraficoDispersioniTipologie();
    EXPECT_EQ(tipi.Titolo(), QStringLiteral("Dispersioni per trasmissione per ogni tipologia di struttura [W/K]"));
    ASSERT_EQ(tipi.Punti(), 2);
    EXPECT_EQ(tipi.Etichetta(1), QStringLiteral("S1"));
    EXPECT_EQ(tipi.Etichetta(2), QStringLiteral("S3"));
    EXPECT_FLOAT_EQ(float(tipi.Valore(1, 1)), 10 + 5 + 2);
    EXPECT_FLOAT_EQ(float(tipi.Valore(1, 2)), 7 + 4);
    EXPECT_EQ(tipi.Serie(), 1);

    const Grafico esposizione = GraficoDispersioniEsposizione();
    const QStringList etichette = {"N", "NE", "E", "SE", "S", "SO", "O", "NO", "OZ"};
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(esposizione.Etichetta(i), etichette[i - 1]);
    EXPECT_EQ(esposizione.Valore(1, 1), 10);
    EXPECT_EQ(esposizione.Valore(1, 2), 0);   // the NE structure faces an unheated zone
    EXPECT_EQ(esposizione.Valore(1, 5), 5);   // the ground floor is left out
    EXPECT_EQ(esposizione.Valore(1, 9), 7);

    const Grafico zona2 = GraficoDispersioniZona(2);
    EXPECT_EQ(zona2.Titolo(), QStringLiteral("Dispersioni per trasmissione per ogni struttura disperdente ZT 2 [W/K]"));
    ASSERT_EQ(zona2.Punti(), 2);
    EXPECT_EQ(zona2.Etichetta(1), QStringLiteral("3"));
    EXPECT_EQ(zona2.Etichetta(2), QStringLiteral("4"));
    EXPECT_EQ(zona2.Valore(1, 2), 4);
    EXPECT_EQ(zona2.NomeSerie(1), QString());
    // A zone without positive values: an empty chart with its title, not the undrawable one.
    const Grafico zona3 = GraficoDispersioniZona(3);
    EXPECT_EQ(zona3.Punti(), 0);
    EXPECT_TRUE(zona3.Titolo().endsWith(QStringLiteral("ZT 3 [W/K]")));
    EXPECT_EQ(DidascalieZoneGrafici(ZoneGrafici()), QStringLiteral("Zona termica 1|Zona termica 2"));
}

TEST_F(ModelliGrafici, ThePiesShares)
{
    LocaleProva it("it_IT.UTF-8");
    // Two transmission parts and no ventilation: 100 and 0 per cent, both slices there.
    Qt_Totale = 300;
    Qg_Totale = 100;
    Ql_Totale = 400;
    Qv_Totale = 0;
    const Grafico perdite = GraficoDispersioniGlobali();
    EXPECT_EQ(perdite.Titolo(), QStringLiteral("Dispersioni per trasmissione e ventilazione [%]"));
    ASSERT_EQ(perdite.Fette(), 2);
    EXPECT_TRUE(perdite.MostraValori());
    EXPECT_EQ(perdite.ValoreFetta(1), 100);
    EXPECT_EQ(perdite.EtichettaFetta(1), QStringLiteral("QH,tr\t100,0%"));
    EXPECT_EQ(perdite.ColoreFetta(1), QColor(255, 0, 0));
    EXPECT_EQ(perdite.ValoreFetta(2), 0);
    EXPECT_EQ(perdite.EtichettaFetta(2), QStringLiteral("QH,ve\t0,0%"));
    EXPECT_EQ(perdite.ColoreFetta(2), QColor(255, 100, 100));
    // 400 / 700 = 57.142..%, 300 / 700 = 42.857..%.
    Qv_Totale = 300;
    const Grafico conVentilazione = GraficoDispersioniGlobali();
    EXPECT_DOUBLE_EQ(conVentilazione.ValoreFetta(1), 57.1);
    EXPECT_EQ(conVentilazione.EtichettaFetta(2), QStringLiteral("QH,ve\t42,9%"));

    // Only one gain: undrawable.
    Qi_Totale = 600;
    EXPECT_EQ(GraficoApporti().Titolo(), NonRappresentabile);
    // Internal and glazed gains over the months: two slices, the opaque one left out; then all three,
    // the opaque label with a blank in place of the tab.
    Qsol_w_Mese[1] = 150;
    Qsol_w_Mese[2] = 50;
    const Grafico due = GraficoApporti();
    EXPECT_EQ(due.Titolo(), QStringLiteral("Apporti energetici interni e solari [%]"));
    ASSERT_EQ(due.Fette(), 2);
    EXPECT_EQ(due.EtichettaFetta(1), QStringLiteral("Qint\t75,0%"));
    EXPECT_EQ(due.EtichettaFetta(2), QStringLiteral("Qsol,w\t25,0%"));
    EXPECT_EQ(due.ColoreFetta(2), QColor(135, 135, 255));
    Qsol_op_Mese[7] = 200;   // 600 / 1000, 200 / 1000, 200 / 1000
    const Grafico tre = GraficoApporti();
    ASSERT_EQ(tre.Fette(), 3);
    EXPECT_EQ(tre.EtichettaFetta(2), QStringLiteral("Qsol,op 20,0%"));
    EXPECT_EQ(tre.ColoreFetta(2), QColor(85, 85, 255));
    EXPECT_EQ(tre.ValoreFetta(1), 60);
}

// A share of exactly one half at the second decimal goes to the even digit: 1 / 16 = 6.25 %.
TEST_F(ModelliGrafici, HalvesOfTheSharesGoToTheEvenDigit)
{
    LocaleProva cl("C");
    Qt_Totale = 1;
    Qg_Totale = 14;
    Ql_Totale = 15;
    Qv_Totale = 1;   // 1 / 16 = 0.0625
    const Grafico g = GraficoDispersioniGlobali();
    EXPECT_DOUBLE_EQ(g.ValoreFetta(2), 6.2);
    EXPECT_EQ(g.EtichettaFetta(2), QStringLiteral("QH,ve\t6.2%"));
}

TEST_F(ModelliGrafici, TheEnergyUnitDividesAndNamesTheTitles)
{
    Q_H_edificio_totale = 36;
    // The heating generators' input of the balance record, 72 MJ in the year.
    for (int m = 1; m <= 12; ++m)
        BilancioMese(ServizioBilancio::Riscaldamento, m).generatori[bilancio::Principale] = {
            TipoGeneratoreBilancio::Caldaia, VettoreBilancio::Combustibile, 0, 6};
    for (int m = 1; m <= 12; ++m) {
        Qdisp_Mese[std::size_t(m)] = 3.6f * float(m);
        Qut_Mese[std::size_t(m)] = 7.2f;
        Q_sol_out[std::size_t(m)] = 36;
    }
    DatiProgetto.rinnovabili_solare_termico = 1;
    struct Caso {
        const char *unita;
        float divisore;
    };
    for (const Caso k : {Caso{"MJ", 1}, Caso{"kWh", 3.6f}}) {
        SCOPED_TRACE(k.unita);
        c.u_misura = QString::fromLatin1(k.unita);
        EXPECT_EQ(DivisoreEnergia(c.u_misura), k.divisore);
        const Grafico f = GraficoFabbisogni(c);
        EXPECT_EQ(f.Titolo(), QStringLiteral("Fabbisogni energetici [%1]").arg(c.u_misura));
        // Only the two positive values, in their order.
        ASSERT_EQ(f.Punti(), 2);
        EXPECT_EQ(f.Etichetta(1), QStringLiteral("QH,nd"));
        EXPECT_EQ(f.Etichetta(2), QStringLiteral("QH,gn,in"));
        EXPECT_FLOAT_EQ(float(f.Valore(1, 1)), 36 / k.divisore);
        EXPECT_FLOAT_EQ(float(f.Valore(1, 2)), 72 / k.divisore);
        const Grafico m = GraficoApportiFabbisogno(c);
        EXPECT_FLOAT_EQ(float(m.Valore(1, 5)), 18 / k.divisore);
        EXPECT_FLOAT_EQ(float(m.Valore(2, 5)), 7.2f / k.divisore);
        const Grafico s = GraficoSolareTermico(c);
        EXPECT_EQ(s.Titolo(), QStringLiteral("Energia prodotta dell'impianto [%1]").arg(c.u_misura));
        EXPECT_FLOAT_EQ(float(s.Valore(1, 7)), 36 / k.divisore);
    }
    // "kwh" is not "kWh".
    EXPECT_EQ(DivisoreEnergia(QStringLiteral("kwh")), 1);
}

TEST_F(ModelliGrafici, FourZonesColouredPalerInTurn)
{
    for (int z = 1; z <= 4; ++z)
        Zona(z, 18 + float(z));
    DatiProgetto.DatiClimatici.temperature_esterne[1] = 0.4f;
    const Grafico t = GraficoTemperature(c);
    EXPECT_EQ(t.Titolo(), QStringLiteral("Temperature [°C] *"));
    ASSERT_EQ(t.Serie(), 5);
    EXPECT_EQ(t.NomeSerie(1), QStringLiteral("Te"));
    EXPECT_EQ(t.NomeSerie(5), QStringLiteral("T zona 4"));
    EXPECT_EQ(t.Valore(1, 1), 0.4f);
    EXPECT_EQ(t.Valore(3, 6), 20);
    const QColor attesi[4] = {QColor(255, 0, 0), QColor(255, 64, 64), QColor(255, 128, 128), QColor(255, 191, 191)};
    for (int z = 1; z <= 4; ++z)
        EXPECT_EQ(t.ColoreSerie(z + 1), attesi[z - 1]) << z;
    EXPECT_EQ(t.ColoreSerie(1), QColor(0, 0, 255));
}

struct CasoVerifica {
    int indice;
    float valore, limite;
    bool verde;
    bool calcolabile = true;   // false: the ratio's denominator was 0
};

TEST_F(ModelliGrafici, TheVerdictsOfTheChecks)
{
    const CasoVerifica casi[] = {
        {1, 0, 0, true},           // EPC,nd 0 against 0 meets its limit
        {1, 12, 15, true},         // EPC,nd 12.0 against 15.0
        {1, 15.1f, 15, false},
        {3, 0.8f, 0.8f, true},     // eta_2105_H equal to its minimum
        {3, 0.85f, 0.8f, true},
        {3, 0.79f, 0.8f, false},
        {6, 0.45f, 0.5f, true},    // H'T 0.450 against 0.500
        {7, 0.04f, 0.03f, false},  // Asol,est/Asup utile 0.040 against 0.030
        {6, 0, 0.5f, false, false},    // H'T over no dispersing area: its stored 0 is no value
        {7, 0, 0.03f, false, false},   // Asol,est/Asup utile over no floor area
        {6, 0, 0.5f, true},            // the same 0 calculable passes
        {0, 45.27f, 45.27f, true},
    };
    float *valori[8] = {&EP_H_nd, &EP_C_nd, &EP_gl_tot, &eta_2105_H, &eta_2105_C, &eta_2105_W, &H_primo_T, &prestazione_estiva};
    float *limiti[8] = {&EP_H_nd_lim, &EP_C_nd_lim, &EP_gl_tot_lim, &eta_2105_H_lim, &eta_2105_C_lim,
                        &eta_2105_W_lim, &H_primo_T_lim, &prestazione_estiva_lim};
    for (const CasoVerifica &k : casi) {
        SCOPED_TRACE(testing::Message() << NomiGraficiVerifiche[std::size_t(k.indice)] << " " << k.valore << " " << k.limite);
        *valori[k.indice] = k.valore;
        *limiti[k.indice] = k.limite;
        Stato().indici_prestazione.H_primo_T_non_calcolabile = k.indice == 6 && !k.calcolabile;
        Stato().indici_prestazione.prestazione_estiva_non_calcolabile = k.indice == 7 && !k.calcolabile;
        const Grafico g = GraficoVerifica(k.indice, c);
        ASSERT_EQ(g.Serie(), 2);
        ASSERT_EQ(g.Punti(), 1);
        EXPECT_EQ(g.Valore(1, 1), k.valore);
        EXPECT_EQ(g.Valore(2, 1), k.limite);
        EXPECT_EQ(g.ColoreSerie(1), k.verde ? QColor(0, 255, 0) : QColor(255, 0, 0));
        EXPECT_EQ(g.ColoreSerie(2), QColor(0, 0, 255));
        if (!k.calcolabile) {
            EXPECT_EQ(g.NomeSerie(1), QStringLiteral("Valore calcolato non calcolabile"));
        }
    }
}

TEST_F(ModelliGrafici, TitlesAndFormattedSeriesNamesUnderBothLocales)
{
    EP_H_nd = 45.27f;
    EP_H_nd_lim = 50;
    eta_2105_W = 0.8125f;
    eta_2105_W_lim = 0.7f;
    {
        LocaleProva it("it_IT.UTF-8");
        const Grafico g = GraficoVerifica(0, c);
        EXPECT_EQ(g.Titolo(), QStringLiteral("EPH,nd [kWh/m² anno]"));
        EXPECT_EQ(g.NomeSerie(1), QStringLiteral("Valore calcolato 45,3"));
        EXPECT_EQ(g.NomeSerie(2), QStringLiteral("Limite di legge 50,0"));
        EXPECT_EQ(GraficoVerifica(5, c).NomeSerie(1), QStringLiteral("Valore calcolato 0,813"));
    }
    LocaleProva cl("C");
    EXPECT_EQ(GraficoVerifica(0, c).NomeSerie(1), QStringLiteral("Valore calcolato 45.3"));
    const char *titoli[8] = {"EPH,nd [kWh/m² anno]", "EPC,nd [kWh/m² anno]", "EPgl,nd [kWh/m² anno]", "Eta,H",
                             "Eta,C", "Eta,W", "H'T [W/m² K]", "Asol,est/Asup utile"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(GraficoVerifica(i, c).Titolo(), QString::fromUtf8(titoli[i]));
}

TEST_F(ModelliGrafici, OnlyAFlagOfOneDrawsAPlant)
{
    struct Caso {
        int solare, fotovoltaico;
        bool solareDisegnato, fotovoltaicoDisegnato;
    };
    for (const Caso k : {Caso{1, 0, true, false}, Caso{-1, 1, false, true}, Caso{0, -1, false, false}}) {
        DatiProgetto.rinnovabili_solare_termico = k.solare;
        DatiProgetto.rinnovabili_fotovoltaico = k.fotovoltaico;
        EXPECT_EQ(GraficoSolareTermico(c).Titolo() != NonRappresentabile, k.solareDisegnato) << k.solare;
        EXPECT_EQ(GraficoFotovoltaico(c).Titolo() != NonRappresentabile, k.fotovoltaicoDisegnato) << k.fotovoltaico;
    }
    DatiProgetto.rinnovabili_fotovoltaico = 1;
    const Grafico pv = GraficoFotovoltaico(c);
    EXPECT_EQ(pv.Titolo(), QStringLiteral("Energia elettrica prodotta [MJ]"));
    EXPECT_EQ(pv.NomeSerie(1), QStringLiteral("Eel,pv,out"));
    EXPECT_EQ(pv.Etichetta(8), QStringLiteral("ago"));
}

TEST_F(ModelliGrafici, TheProjectFilesChartsInItsOrder)
{
    const std::vector<GraficoNominato> g = GraficiFileProgetto(c);
    QStringList nomi;
    for (const GraficoNominato &n : g)
        nomi << n.nome;
    EXPECT_EQ(nomi, QStringList({"FWGraphPie1", "FWGraphPie2", "FWGraphBar1", "FWGraphBar2", "FWGraphBar3",
                                 "FWGraphBar4", "FWGraphBar5", "FWGraphBar13"}));
    // The template of the zone charts is never drawn.
    EXPECT_EQ(g[3].grafico.Titolo(), NonRappresentabile);
}

} // namespace
