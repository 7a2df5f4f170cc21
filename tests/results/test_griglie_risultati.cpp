// The grids of the results window built without a window: over the four calculated test projects
// (shapes, labels and the relations between rows read back from the texts), and over a store whose
// series each hold their own ramp (every row reads its own series), with the balance's row counts
// and the rules of the efficiency, cooling and cogeneration grids.
#include "common/locale_prova.h"
#include "progetti_prova.h"

#include "engine/bilancio_servizi.h"
#include "engine/calcolo.h"
#include "engine/nomi_risultati.h"
#include "engine/passi_calcolo.h"
#include "engine/stato_acs_rinnovabili.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_energia_primaria.h"
#include "engine/stato_fabbisogno.h"
#include "engine/stato_servizi.h"
#include "model/progetto.h"
#include "results/descrizioni_griglie.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// A number as the grids write it under the C locale: grouping "," dropped, "-" alone is 0.
double Numero(const QString &testo)
{
    QString t = testo.trimmed();
    if (t == QLatin1String("-") || t.isEmpty())
        return 0;
    t.remove(QLatin1Char(','));
    const bool percento = t.endsWith(QLatin1Char('%'));
    if (percento)
        t.chop(1);
    bool ok = false;
    const double v = t.toDouble(&ok);
    EXPECT_TRUE(ok) << testo.toStdString();
    return percento ? v / 100 : v;
}

// ---- The four calculated projects ----

class GriglieProgetti : public testing::TestWithParam<CasoProgetto> {
protected:
    void SetUp() override
    {
        CostruisciProgettoProva(ambiente, GetParam().costruisci);
        EseguiCalcolo();
    }
    AmbienteProva ambiente;
    LocaleProva locale{"C"};
    UnitaRisultati kwh = ScegliUnita(QStringLiteral("kWh"));
};

struct Forma {
    const char *griglia;
    int righe, colonne;   // colonne 0: the zones and the building (zones + 2)
    std::vector<std::pair<int, const char *>> etichette;
};

const Forma Forme[] = {
    {"GridEnergiaTermicaDispersa", 11, 14,
     {{1, "En. term. scamb. per trasmissione QH,D [kWh]"}, {2, "En. term. scamb. per ventilazione QH,v [kWh]"},
      {6, "En. term. scamb. globale per trasm.  QH,tr,adj [kWh]"}, {8, "Extra flusso termico amb. non clim. Extrafl. da U [kWh]"},
      {10, "En. term. totale QH,tr [kWh]"}}},
    {"GridApportiEnergetici", 4, 14,
     {{1, "Apporti energetici interni Qint [kWh]"}, {3, "Apporti di en. term. sol. da comp. vetrati Qsol,w [kWh]"}}},
    {"GridFabbisogno", 15, 14,
     {{1, "Fabbisogno energetico QH,nd [kWh]"}, {2, "Perdite recuperate dall’ACS Qlrh,W [kWh]"},
      {8, "Fabb. di en. in ingr. rete distrib. QH,d,in [kWh]"}, {11, "Fabb. di en. in ingr. al gener. QH,gn,in [kWh]"},
      {12, "Fabb. di en. in ingr. al gener. QH+W,gn,in [kWh]"}, {14, "Fabb. di en. in ingresso alla PDC EH,ph,in [kWh]"}}},
    {"gridFabbisognoRaffrescamento", 5, 14,
     {{1, "Fabbisogno energetico QC,nd [kWh]"}, {4, "Fabb. in uscita alla distribuzione QC,d,out [kWh]"}}},
    {"GridACS", 14, 14,
     {{1, "Fabbisogno energetico QW,nd [kWh]"}, {9, "Fabb. di integrazione Q'W,gn,out [kWh]"},
      {13, "Fabb. ausiliari elettrici EW,aux [kWh]"}}},
    {"gridVentilazione", 4, 14,
     {{1, "Energia per il ventil. di ripresa Eve,rip [kWh]"}, {3, "Fabbisogno energ. per ventilazione Eve,el [kWh]"}}},
    {"gridIlluminazione", 6, 14,
     {{1, "Energia per illuminazione interna EL,int,a [kWh]"}, {3, "Fabbisogno energ. di ill. interna EL,int [kWh]"},
      {5, "Fabbisogno energ. per l'illuminazione EL [kWh]"}}},
    {"gridTrasporto", 7, 14,
     {{1, "Fabb. energ. per ascensori EA [kWh]"}, {2, "Fabb. energ. per piattaforme elev. EH [kWh] - non calcolato"},
      {3, "Fabb. energ. per montacarichi EG [kWh] - non calcolato"},
      {4, "Fabb. energ. per scale mobili ES [kWh] - non calcolato"},
      {5, "Fabb. energ. per marciapiedi mob. EM [kWh] - non calcolato"},
      {6, "Fabb. energ. per trasp. persone o cose ET [kWh]"}}},
    {"VSFlexGridSolareTermico", 9, 14,
     {{4, "Energia irradiata sul piano dei pannelli [kWh/m²]"}, {6, "Copertura del fabbisogno applicato [%]"},
      {8, "Fabbisogno di integrazione [kWh]"}}},
    {"VSFlexGridFotovoltaico", 3, 14,
     {{1, "Energia irradiata sul piano dei moduli [kWh/m²]"}, {2, "Producibilità di energia elettrica [kWh]"}}},
    {"VSFlexGridBiomasse", 6, 14, {{4, "Fabb. all'ingresso Q,gn,in [kWh]"}}},
    {"VSFlexGridTeleriscaldamento", 3, 14, {{1, "En. term. in entrata alla sottostaz. Qss,in [kWh]"}}},
    {"VSFlexGridCogenerazione", 18, 14,
     {{1, "QH,d,out [kWh]"}, {6, "alpha"}, {7, "L'accumulo è congruo?"}, {9, "Potenza termica di picco [kW]"},
      {17, "Fabbisogno di energia elettrica per ausiliari [kWh]"}}},
    {"GridEnergiaPrimariaRinnovabile", 8, 14, {{1, "H [kWh]"}, {7, "Totale [kWh]"}}},
    {"GridEnergiaPrimariaQR", 8, 14, {{1, "H"}, {7, "Totale"}}},
    {"GridRipartizioneTotale", 8, 0, {{1, "H [kWh]"}, {7, "Totale [kWh]"}}},
    {"GridRipartizionePerc", 7, 0, {{1, "H"}, {6, "T"}}},
    {"GridRipartizioneIndiciTOTALE", 8, 0, {{1, "H [kWh/m² anno]"}, {7, "Totale [kWh/m² anno]"}}},
};

TEST_P(GriglieProgetti, ShapesAndLabelsOfEveryGrid)
{
    const int zone = ContaZoneTermiche();
    for (const Forma &f : Forme) {
        SCOPED_TRACE(f.griglia);
        const ContenutoGriglia g = RiempiGriglia(QString::fromLatin1(f.griglia), kwh);
        EXPECT_EQ(g.Righe(), f.righe);
        EXPECT_EQ(g.Colonne(), f.colonne ? f.colonne : zone + 2);
        for (const auto &[r, e] : f.etichette)
            EXPECT_EQ(g.Testo(r, 0), QString::fromUtf8(e)) << r;
    }
    // Every grid of the window builds, and the monthly ones carry the month names.
    for (const DescrizioneGriglia &d : GriglieRisultati()) {
        const ContenutoGriglia g = RiempiGriglia(d, kwh);
        EXPECT_GE(g.Righe(), 2) << d.nome.toStdString();
        if (d.disposizione != Disposizione::Zone) {
            EXPECT_EQ(g.Testo(0, 3), QStringLiteral("Marzo")) << d.nome.toStdString();
        }
    }
    const ContenutoGriglia z = RiempiGriglia(QStringLiteral("GridRipartizioneIndiciTOTALE"), kwh);
    EXPECT_EQ(z.Testo(0, 1), QStringLiteral("Zona 1"));
    EXPECT_EQ(z.Testo(0, zone + 1), QStringLiteral("TOTALE"));
    // The efficiencies: one row per zone, or the heat pump's COP in one row "Globale".
    const ContenutoGriglia e = RiempiGriglia(QStringLiteral("Grid_rendimenti_emissione"), kwh);
    EXPECT_EQ(e.Colonne(), 13);
    if (DatiProgetto.tipog == QLatin1String("P")) {
        EXPECT_EQ(e.Righe(), 2);
        EXPECT_EQ(e.Testo(1, 0), QStringLiteral("Globale"));
    } else {
        EXPECT_EQ(e.Righe(), zone + 1);
        EXPECT_EQ(e.Testo(1, 0), QStringLiteral("Zona  1"));
    }
    EXPECT_EQ(RiempiGriglia(QStringLiteral("Grid_rendimenti_generazione"), kwh).Testo(1, 0), QStringLiteral("Globale"));
}

// Cell (r, c) of a grid as a number.
double Cella(const ContenutoGriglia &g, int r, int c) { return Numero(g.Testo(r, c)); }

TEST_P(GriglieProgetti, RelationsBetweenRowsHoldInTheTexts)
{
    // kWh with one decimal: each text is within 0.05 of its value.
    const ContenutoGriglia inv = RiempiGriglia(QStringLiteral("GridEnergiaTermicaDispersa"), kwh);
    for (int c = 1; c <= 13; ++c)
        EXPECT_NEAR(Cella(inv, 10, c), Cella(inv, 6, c) + Cella(inv, 7, c) + Cella(inv, 8, c) - Cella(inv, 9, c), 0.25) << c;
    EXPECT_GT(Cella(inv, 1, 13), 0);

    const ContenutoGriglia il = RiempiGriglia(QStringLiteral("gridIlluminazione"), kwh);
    for (int c = 1; c <= 13; ++c)
        EXPECT_NEAR(Cella(il, 3, c), Cella(il, 1, c) + Cella(il, 2, c), 0.15) << c;

    const ContenutoGriglia ren = RiempiGriglia(QStringLiteral("GridEnergiaPrimariaRinnovabile"), kwh);
    const ContenutoGriglia nren = RiempiGriglia(QStringLiteral("GridEnergiaPrimariaNonRinnovabile"), kwh);
    const ContenutoGriglia tot = RiempiGriglia(QStringLiteral("GridEnergiaPrimariaTotale"), kwh);
    const ContenutoGriglia qr = RiempiGriglia(QStringLiteral("GridEnergiaPrimariaQR"), kwh);
    EXPECT_GT(Cella(tot, 7, 13), 0);
    for (int r = 1; r <= 7; ++r)
        for (int c = 1; c <= 13; ++c) {
            EXPECT_NEAR(Cella(tot, r, c), Cella(ren, r, c) + Cella(nren, r, c), 0.15) << r << " " << c;
            // The share in whole per cent of renewable over total.
            if (Cella(tot, r, c) > 10) {
                EXPECT_NEAR(Cella(qr, r, c), Cella(ren, r, c) / Cella(tot, r, c), 0.0051) << r << " " << c;
            }
        }

    // The zones' shares of each service add up to the building's column; where a service is wholly
    // divided among the zones, so do its energies.
    const int n = ContaZoneTermiche();
    const ContenutoGriglia perc = RiempiGriglia(QStringLiteral("GridRipartizionePerc"), kwh);
    const ContenutoGriglia zt = RiempiGriglia(QStringLiteral("GridRipartizioneTotale"), kwh);
    for (int r = 1; r <= 6; ++r) {
        double quote = 0, energie = 0;
        for (int z = 1; z <= n; ++z) {
            quote += Cella(perc, r, z);
            energie += Cella(zt, r, z);
        }
        EXPECT_NEAR(quote, Cella(perc, r, n + 1), 0.0001 * n + 1e-6) << r;
        if (std::abs(Cella(perc, r, n + 1) - 1) < 1e-4) {
            EXPECT_NEAR(energie, Cella(zt, r, n + 1), 0.05 * (n + 1)) << r;
        }
    }
    // The building's column of the zone grids is the year of the grids by service.
    for (int r = 1; r <= 7; ++r)
        EXPECT_EQ(zt.Testo(r, n + 1), tot.Testo(r, 13)) << r;
}

// EH,aux and EW,aux are the auxiliaries as the balance by service splits them: a generator making
// both heat and hot water has its auxiliaries shared between the two rows, which add up to them.
TEST_P(GriglieProgetti, AuxiliariesSplitOnceForHeatingAndHotWater)
{
    const ContenutoGriglia h = RiempiGriglia(QStringLiteral("GridFabbisogno"), kwh);
    const ContenutoGriglia w = RiempiGriglia(QStringLiteral("GridACS"), kwh);
    ASSERT_TRUE(h.Testo(13, 0).startsWith(QStringLiteral("Fabb. ausiliari elettrici")));
    for (int m = 1; m <= 12; ++m) {
        EXPECT_NEAR(Cella(h, 13, m), AusiliariPerServizio[std::size_t(m)].H / 3.6, 0.05) << m;
        EXPECT_NEAR(Cella(w, 13, m), AusiliariPerServizio[std::size_t(m)].W / 3.6, 0.05) << m;
    }
    if (DatiProgetto.ACSInRisc == 1) {
        EXPECT_NEAR(Cella(h, 13, 13) + Cella(w, 13, 13), Ene_ele_tot_aux_risc_tot / 3.6, 0.15);
        if (std::string(GetParam().nome) == ProgettiProva[0].nome) {
            EXPECT_GT(Cella(w, 13, 13), 0) << "the boiler's auxiliaries for hot water";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Progetti, GriglieProgetti, testing::ValuesIn(ProgettiProva),
                         [](const testing::TestParamInfo<CasoProgetto> &i) { return std::to_string(i.index); });

// ---- A store of ramps ----

// The store emptied, the legends filled, and each series given here its own ramp k * 1000 + m (MJ).
class GriglieRampe : public testing::Test {
protected:
    void SetUp() override
    {
        auto vuoto = std::make_unique<StatoCalcolo>();
        Stato() = *vuoto;
        NuovoProgettoVuoto();
        InizializzaLegendeBilanci();
        ImpostaEtichetteIlluminazione();
        ImpostaEtichetteUTA();
        InizializzaLegendaAscensori();
    }
    static void NuovoProgettoVuoto()
    {
        auto p = std::make_unique<Progetto>();
        ProgettoAperto() = *p;
    }
    float Rampa(SerieMesi &s)
    {
        const auto it = rampe.find(&s);
        const int k = it != rampe.end() ? it->second : int(rampe.size()) + 1;
        rampe[&s] = k;
        for (int m = 1; m <= 12; ++m)
            s[std::size_t(m)] = float(k * 1000 + m);
        s[0] = float(k * 1000 + 99);
        return float(k * 1000);
    }
    std::map<SerieMesi *, int> rampe;
    LocaleProva locale{"C"};
    UnitaRisultati mj = ScegliUnita(QStringLiteral("MJ"));
};

// Month m of a row reads base + m, and a summed total the twelve months.
void RigaRampa(const ContenutoGriglia &g, int r, float base, const char *griglia)
{
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(Cella(g, r, m), base + m) << griglia << " row " << r << " month " << m;
}

TEST_F(GriglieRampe, EveryRowReadsItsOwnSeries)
{
    struct Riga {
        const char *griglia;
        int riga;
        SerieMesi *serie;
    };
    // The rows as the grids' tables name their quantities.
    const std::vector<Riga> righe = {
        {"GridEnergiaTermicaDispersa", 1, &QH_D_Mese}, {"GridEnergiaTermicaDispersa", 2, &Qv_Mese},
        {"GridEnergiaTermicaDispersa", 3, &Qg_Mese}, {"GridEnergiaTermicaDispersa", 4, &Qu_Mese},
        {"GridEnergiaTermicaDispersa", 5, &Qa_Mese}, {"GridEnergiaTermicaDispersa", 6, &Ql_Mese},
        {"GridEnergiaTermicaDispersa", 7, &Extraflusso_Mese}, {"GridEnergiaTermicaDispersa", 8, &Extraflusso_U_Mese},
        {"GridEnergiaTermicaDispersa", 9, &Qsol_op_Mese},
        {"GridApportiEnergetici", 1, &Qi_Mese}, {"GridApportiEnergetici", 2, &Qsol_op_Mese},
        {"GridApportiEnergetici", 3, &Qsol_w_Mese},
        {"GridFabbisogno", 1, &QH_nd_Mese}, {"GridFabbisogno", 2, &Qlrh_W_Mese}, {"GridFabbisogno", 3, &Q_primo_H_Mese},
        {"GridFabbisogno", 4, &QH_l_e_Mese}, {"GridFabbisogno", 5, &QH_l_rg_Mese}, {"GridFabbisogno", 6, &Qd_out_Mese},
        {"GridFabbisogno", 7, &QH_l_d_Mese}, {"GridFabbisogno", 8, &QH_d_out},
        {"GridFabbisogno", 12, &QHW_gn_in_Mese},
        {"gridFabbisognoRaffrescamento", 1, &QC_nd_Mese}, {"gridFabbisognoRaffrescamento", 2, &QC_l_e_Mese},
        {"gridFabbisognoRaffrescamento", 3, &QC_l_rg_Mese}, {"gridFabbisognoRaffrescamento", 4, &QC_d_out_Mese},
        {"GridACS", 1, &Qh_W_Mese}, {"GridACS", 2, &QW_recupero_docce}, {"GridACS", 3, &QW_netto_recupero},
        {"GridACS", 4, &QW_er_Mese}, {"GridACS", 5, &QW_d_Mese}, {"GridACS", 7, &QW_gn_out_Mese},
        {"GridACS", 8, &Q_sol_out}, {"GridACS", 12, &Qlrh_W_Mese},
        {"gridVentilazione", 1, &EnergiaVentilatoreRipresa}, {"gridVentilazione", 2, &EnergiaVentilatoreMandata},
        {"gridIlluminazione", 1, &EnergiaIlluminazioneInterna}, {"gridIlluminazione", 2, &EnergiaParassitaInterna},
        {"gridIlluminazione", 4, &EnergiaIlluminazioneEsterna}, {"gridIlluminazione", 5, &FabbisognoIlluminazione},
        {"gridTrasporto", 1, &FabbisognoAscensori}, {"gridTrasporto", 2, &FabbisognoPiattaforme},
        {"gridTrasporto", 3, &FabbisognoMontacarichi}, {"gridTrasporto", 4, &FabbisognoScaleMobili},
        {"gridTrasporto", 5, &FabbisognoMarciapiediMobili}, {"gridTrasporto", 6, &FabbisognoTrasporto},
        {"VSFlexGridSolareTermico", 1, &Q_d_in}, {"VSFlexGridSolareTermico", 2, &Q_l_W_s},
        {"VSFlexGridSolareTermico", 3, &QW_gn_out_Mese}, {"VSFlexGridSolareTermico", 4, &Irradiazione_media_mensile_giornaliera_H_st},
        {"VSFlexGridSolareTermico", 5, &Q_sol_out}, {"VSFlexGridSolareTermico", 7, &QW_eccesso_Mese},
        {"VSFlexGridSolareTermico", 8, &QW_integrazione_Mese},
        {"VSFlexGridFotovoltaico", 1, &Irradiazione_media_mensile_giornaliera_H_fv}, {"VSFlexGridFotovoltaico", 2, &E_el_pv_out},
        {"VSFlexGridBiomasse", 1, &Qgn_out_biomasse}, {"VSFlexGridBiomasse", 2, &Ql_gn_biomasse},
        {"VSFlexGridBiomasse", 3, &Ql_gn_s_biomasse}, {"VSFlexGridBiomasse", 4, &Q_gn_in_biomasse},
        {"VSFlexGridBiomasse", 5, &Qgn_aux_el_biomasse},
        {"VSFlexGridTeleriscaldamento", 1, &Qss_in}, {"VSFlexGridTeleriscaldamento", 2, &Qll_ss_env},
        {"VSFlexGridCogenerazione", 1, &QH_d_out}, {"VSFlexGridCogenerazione", 2, &QW_d_out_CG},
        {"VSFlexGridCogenerazione", 3, &Ql_CG_s}, {"VSFlexGridCogenerazione", 4, &QCG_ter_out},
        {"VSFlexGridCogenerazione", 5, &QCG_s_design}, {"VSFlexGridCogenerazione", 6, &alpha_CG},
        {"VSFlexGridCogenerazione", 8, &periodo_attivazione_CG}, {"VSFlexGridCogenerazione", 9, &potenza_termica_picco_CG},
        {"VSFlexGridCogenerazione", 10, &fattore_carico_CG}, {"VSFlexGridCogenerazione", 11, &ore_funzionamento_CG},
        {"VSFlexGridCogenerazione", 12, &energia_elettrica_CG}, {"VSFlexGridCogenerazione", 13, &energia_termica_uscita_CG},
        {"VSFlexGridCogenerazione", 14, &energia_termica_entrata_CG}, {"VSFlexGridCogenerazione", 15, &energia_integrazione_CG},
        {"VSFlexGridCogenerazione", 16, &energia_combustione_CG}, {"VSFlexGridCogenerazione", 17, &energia_ausiliari_CG},
        // Envelope row 10 and EL,int: the calculation's own sums, as the store holds them.
        {"GridEnergiaTermicaDispersa", 10, &Stato().acs_rinnovabili.Q_scambio_netto_edificio},
        {"gridIlluminazione", 3, &Stato().servizi.illuminazione.EnergiaInternaEParassita},
    };
    std::map<const SerieMesi *, float> base;
    for (const Riga &r : righe)
        base[r.serie] = Rampa(*r.serie);
    for (int m = 1; m <= 12; ++m)
        AusiliariPerServizio[std::size_t(m)].V = float(90000 + m);
    for (const Riga &r : righe) {
        const ContenutoGriglia g = RiempiGriglia(QString::fromLatin1(r.griglia), mj);
        RigaRampa(g, r.riga, base[r.serie], r.griglia);
    }
    // The ventilation auxiliaries by service.
    const ContenutoGriglia ve = RiempiGriglia(QStringLiteral("gridVentilazione"), mj);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(Cella(ve, 3, m), 90000 + m);
    // Summed totals are the twelve months; kept totals are the year the store holds.
    const ContenutoGriglia fab = RiempiGriglia(QStringLiteral("GridFabbisogno"), mj);
    EXPECT_EQ(Cella(fab, 1, 13), 12 * base[&QH_nd_Mese] + 78);
}

// A heat pump with a boiler behind it for both services, the boiler's loss and the store's in the
// balance record, each term its own ramp (MJ): the generation rows of the heating's and hot water's
// grids are each service's own terms, whatever the store's series hold.
void RecordRampe()
{
    for (int m = 1; m <= 12; ++m) {
        const float f = float(m);
        for (const ServizioBilancio s : {ServizioBilancio::Riscaldamento, ServizioBilancio::AcquaCalda}) {
            const float k = s == ServizioBilancio::Riscaldamento ? 0 : 50000;
            BilancioServizioMese &b = BilancioMese(s, m);
            b.generatori[bilancio::Principale] = {TipoGeneratoreBilancio::PompaCalore, VettoreBilancio::Elettricita,
                                                  k + 1000 + f, k + 2000 + f};
            b.generatori[bilancio::Integrazione] = {TipoGeneratoreBilancio::Caldaia, VettoreBilancio::Combustibile,
                                                    k + 3000 + f, k + 3500 + 2 * f};
            b.perdite[bilancio::Accumulo] = k + 6000 + f;
        }
    }
}

TEST_F(GriglieRampe, GenerationRowsReadEachServicesOwnRecord)
{
    RecordRampe();
    for (SerieMesi *s : {&Q_gn_out, &QH_l_gn_Mese, &QH_gn_in_Mese, &EH_ph_in_Mese, &Q_l_W_s, &QW_integrazione_Mese,
                         &IntegrazioneMeseACS, &QW_l_gn_Mese, &QW_gn_in})
        Rampa(*s);
    for (int apparecchio : {0, 11}) {
        DatiProgetto.acqua_calda_tipo_apparecchio = apparecchio;
        const ContenutoGriglia h = RiempiGriglia(QStringLiteral("GridFabbisogno"), mj);
        const ContenutoGriglia w = RiempiGriglia(QStringLiteral("GridACS"), mj);
        for (int m = 1; m <= 12; ++m) {
            SCOPED_TRACE(m);
            // Heat of both generators, the boiler's loss, input of both, the pump's electricity.
            EXPECT_EQ(Cella(h, 9, m), 4000 + 2 * m);
            EXPECT_EQ(Cella(h, 10, m), 500 + m);
            EXPECT_EQ(Cella(h, 11, m), 5500 + 3 * m);
            EXPECT_EQ(Cella(h, 14, m), 2000 + m);
            EXPECT_EQ(Cella(w, 6, m), 56000 + m);
            EXPECT_EQ(Cella(w, 9, m), 104000 + 2 * m);
            EXPECT_EQ(Cella(w, 10, m), 500 + m);
            EXPECT_EQ(Cella(w, 11, m), 105500 + 3 * m);
        }
        EXPECT_EQ(Cella(h, 11, 13), 12 * 5500 + 3 * 78);
    }
}

TEST_F(GriglieRampe, KeptTotalsAndYearColumnsReadTheStoresYear)
{
    const float b = Rampa(Q_sol_out);
    Q_sol_out_tot = 4321;
    Q_sol_out_cope[3] = 0.456f;
    Q_sol_out_cope_tot = 0.25f;
    const ContenutoGriglia st = RiempiGriglia(QStringLiteral("VSFlexGridSolareTermico"), mj);
    EXPECT_EQ(Cella(st, 5, 13), 4321);
    EXPECT_EQ(st.Testo(6, 3), QStringLiteral("45.6%"));
    EXPECT_EQ(st.Testo(6, 1), QStringLiteral("0.0%"));   // the percentage has no zero section
    EXPECT_EQ(st.Testo(6, 13), QStringLiteral("25.0%"));
    (void)b;
    for (int m = 0; m <= 12; ++m) {
        energia_primaria_ren[std::size_t(m)].W = float(300 + m);
        QR[std::size_t(m)].W = m == 0 ? 0.3f : 0.456f;
    }
    const ContenutoGriglia ren = RiempiGriglia(QStringLiteral("GridEnergiaPrimariaRinnovabile"), mj);
    EXPECT_EQ(ren.Testo(3, 1), QStringLiteral("301"));
    EXPECT_EQ(ren.Testo(3, 13), QStringLiteral("300"));   // element 0, not a sum
    EXPECT_TRUE(ren.Cella(7, 4).grassetto);
    EXPECT_FALSE(ren.Cella(6, 4).grassetto);
    const ContenutoGriglia qr = RiempiGriglia(QStringLiteral("GridEnergiaPrimariaQR"), mj);
    EXPECT_EQ(qr.Testo(3, 1), QStringLiteral("46%"));
    EXPECT_EQ(qr.Testo(3, 13), QStringLiteral("30%"));
    EXPECT_EQ(qr.Testo(2, 5), QStringLiteral("-"));
}

TEST_F(GriglieRampe, BalanceRowCountByGenerationAndOptionalPlants)
{
    for (const char *tipog : {"C", "P", "T", "B"})
        for (int coge : {0, 1})
            for (int bio : {0, 1}) {
                DatiProgetto.tipog = QString::fromLatin1(tipog);
                DatiProgetto.rinnovabili_cogenerazione = coge;
                DatiProgetto.rinnovabili_biomasse = bio;
                const int extra = tipog[0] == 'T' ? 2 : tipog[0] == 'P' ? 1 : 0;
                const ContenutoGriglia g = RiempiGriglia(QStringLiteral("gridBilancio"), mj);
                // A cogenerator adds its one block of fuel by service (9 rows).
                EXPECT_EQ(g.Righe(), 127 + extra + 9 * coge + 9 * bio) << tipog << coge << bio;
                EXPECT_EQ(g.Testo(g.Righe() - 8, 0), QStringLiteral("Energia elettrica esportata [MJ]"));
                EXPECT_EQ(g.Testo(g.Righe() - 1, 0), QStringLiteral("Totale"));
            }
    DatiProgetto.tipog = QStringLiteral("C");
    DatiProgetto.rinnovabili_cogenerazione = 0;
    DatiProgetto.rinnovabili_biomasse = 0;
    const ContenutoGriglia g = RiempiGriglia(QStringLiteral("gridBilancio"), mj);
    EXPECT_EQ(g.Testo(1, 0), QStringLiteral("Fabb. in uscita dai generatori [MJ]"));
    EXPECT_EQ(g.Testo(2, 0), QStringLiteral("H "));
    EXPECT_EQ(g.Testo(8, 0), QStringLiteral("H (termica)"));
    EXPECT_EQ(g.Testo(13, 0), QStringLiteral("Fabb. di en. el. degli ausiliari [MJ]"));
    EXPECT_EQ(g.Testo(31, 0), QStringLiteral("Fabb. di en. el. ripartizione perc. "));
    // Without cogeneration "Nearby fossile" follows the grid electricity after one blank row.
    EXPECT_EQ(g.Testo(74, 0), QStringLiteral("Energia el. da integrare con la rete [MJ]"));
    EXPECT_EQ(g.Testo(83, 0), QStringLiteral("Nearby fossile [MJ]"));
}

TEST_F(GriglieRampe, BalanceRowsOfTheHeatPumpAndOfTheBoilerMakingHotWater)
{
    DatiProgetto.tipog = QStringLiteral("T");
    RecordRampe();
    for (SerieMesi *s : {&Qgn_out_Mese, &Q_gn_out, &QHW_gn_in_Mese, &QW_gn_in_termica, &EH_ph_in_Mese})
        Rampa(*s);
    for (int m = 0; m <= 12; ++m)
        ripartizione_energia_elettrica[std::size_t(m)].Totale = m % 2 ? 1.0f : 0.0f;
    ripartizione_energia_elettrica[1].H = 0.456f;
    ripartizione_energia_elettrica[1].C = -0.25f;
    ContenutoGriglia g = RiempiGriglia(QStringLiteral("gridBilancio"), mj);
    EXPECT_EQ(g.Testo(2, 0), QStringLiteral("H (caldaia)"));
    EXPECT_EQ(g.Testo(3, 0), QStringLiteral("H (PDC)"));
    // Each generator's own heating heat and input, the boiler's hot water apart.
    const auto righe = [](const ContenutoGriglia &g) {
        EXPECT_EQ(Cella(g, 2, 5), 3005);
        EXPECT_EQ(Cella(g, 3, 5), 1005);
        EXPECT_EQ(Cella(g, 3, 13), 12 * 1000 + 78);
        EXPECT_EQ(g.Testo(9, 0), QStringLiteral("H (caldaia)(termica)"));
        EXPECT_EQ(Cella(g, 9, 5), 3510);
        EXPECT_EQ(g.Testo(10, 0), QStringLiteral("H (PDC)(elettrica)"));
        EXPECT_EQ(Cella(g, 10, 5), 2005);
        EXPECT_EQ(g.Testo(11, 0), QStringLiteral("W (termica)"));
        EXPECT_EQ(Cella(g, 11, 5), 53510);
        EXPECT_EQ(g.Testo(12, 0), QStringLiteral("H+W (termica)"));
        EXPECT_EQ(Cella(g, 12, 2), 3504 + 53504);
    };
    righe(g);
    // The shares: one decimal, no sign, "-" for nothing.
    const int r = 34;
    EXPECT_EQ(g.Testo(r, 0), QStringLiteral("H"));
    EXPECT_EQ(g.Testo(r, 1), QStringLiteral("45.6%"));
    EXPECT_EQ(g.Testo(r + 1, 1), QStringLiteral("25.0%"));
    EXPECT_EQ(g.Testo(r + 6, 1), QStringLiteral("100.0%"));
    EXPECT_EQ(g.Testo(r + 6, 2), QStringLiteral("-"));
    EXPECT_TRUE(g.Cella(r + 6, 3).grassetto);
    // The heating generator also makes the hot water: each service's share as the record splits it.
    DatiProgetto.ACSInRisc = 1;
    righe(RiempiGriglia(QStringLiteral("gridBilancio"), mj));
}

TEST_F(GriglieRampe, EveryBalanceRowAndBlockReadsItsOwnSeries)
{
    DatiProgetto.tipog = QStringLiteral("C");
    DatiProgetto.rinnovabili_cogenerazione = 1;
    DatiProgetto.rinnovabili_biomasse = 1;
    // Single rows, by their labels.
    const std::vector<std::pair<const char *, SerieMesi *>> singole = {
        {"H ", &Qgn_out_Mese}, {"W ", &fab_ACS_out}, {"H+W ", &Qd_outHW}, {"C ", &QC_d_out_Mese},
        {"C (elettrica)", &E_el_C},
        {"Energia termica da solare termico", &Q_sol_out}, {"Energia elettrica da fotovoltaico", &E_el_pv_out},
        {"Energia estratta da PDC", &energia_estratta_PDC}, {"Energia elettrica da cogenerazione", &energia_elettrica_CG},
    };
    std::map<const SerieMesi *, float> base;
    for (const auto &[e, serie] : singole)
        base[serie] = Rampa(*serie);
    // Blocks, by their titles: field k of month m holds n * 10000 + k * 100 + m, the year n * 10000 + k * 100.
    const std::vector<std::pair<const char *, ServiziMesi *>> blocchi = {
        {"Fabb. di en. el. degli ausiliari", &energia_elettrica_ausiliari},
        {"Fabb. di en. el. (ausiliari+gener.)", &energia_elettrica_totale},
        {"Producibilità di impianti in situ per servizio", &producibilita_per_servizio},
        {"En. el. immediatamente utilizzata", &energia_elettrica_utilizzata},
        {"Energia el. in eccesso", &energia_elettrica_eccesso},
        {"Energia el. da integrare con la rete", &energia_elettrica_da_integrare},
        {"Alloc. per usi termici del cogener.", &allocazione_termica_cogeneratore},
        {"Nearby fossile", &energia_fossile_nearby},
        {"Nearby elettrica", &energia_elettrica_nearby},
        {"Energia fossile on site", &energia_termica_onsite},
        {"Energia elettrica on site", &energia_elettrica_onsite},
        {"Energia biomasse on site", &energia_biomasse_onsite},
        {"Energia elettrica esportata", &energia_elettrica_exported},
    };
    using Campo = float ValoriServizi::*;
    const Campo campi[] = {&ValoriServizi::H, &ValoriServizi::C, &ValoriServizi::W, &ValoriServizi::V,
                           &ValoriServizi::L, &ValoriServizi::T, &ValoriServizi::Totale};
    for (std::size_t n = 0; n < blocchi.size(); ++n)
        for (int m = 0; m <= 12; ++m)
            for (int k = 0; k < 7; ++k)
                (*blocchi[n].second)[std::size_t(m)].*campi[k] = float((n + 1) * 10000 + std::size_t(k) * 100 + std::size_t(m));
    const ContenutoGriglia g = RiempiGriglia(QStringLiteral("gridBilancio"), mj);
    std::map<QString, int> righe;
    for (int r = 1; r < g.Righe(); ++r)
        righe.emplace(g.Testo(r, 0), r);
    for (const auto &[e, serie] : singole) {
        ASSERT_TRUE(righe.count(QString::fromUtf8(e))) << e;
        RigaRampa(g, righe[QString::fromUtf8(e)], base[serie], e);
    }
    for (std::size_t n = 0; n < blocchi.size(); ++n) {
        const QString titolo = QString::fromUtf8(blocchi[n].first) + QStringLiteral(" [MJ]");
        ASSERT_TRUE(righe.count(titolo)) << blocchi[n].first;
        const int t = righe[titolo];
        for (int k = 0; k < 7; ++k) {
            for (int m = 1; m <= 12; ++m)
                EXPECT_EQ(Cella(g, t + 1 + k, m), double((n + 1) * 10000 + std::size_t(k) * 100 + std::size_t(m)))
                    << blocchi[n].first << " row " << k << " month " << m;
            EXPECT_EQ(Cella(g, t + 1 + k, 13), double((n + 1) * 10000 + std::size_t(k) * 100)) << blocchi[n].first;
        }
    }
}

TEST_F(GriglieRampe, CoolingTotalsAreTheWindowsOwnAndTheStoreKeepsItsSeasonTotal)
{
    QC_nd_Mese[1] = 50;   // January, outside the cooling season
    QC_nd_Mese[7] = 100;
    Q_C_edificio_totale = 100;
    const ContenutoGriglia g = RiempiGriglia(QStringLiteral("gridFabbisognoRaffrescamento"), mj);
    EXPECT_EQ(g.Testo(1, 13), QStringLiteral("150"));
    EXPECT_FLOAT_EQ(Q_C_edificio_totale, 100);
}

TEST_F(GriglieRampe, EfficienciesOnlyInTheHeatingMonthsOfTheLastSeason)
{
    LocaleProva italiano("it_IT.UTF-8");
    for (int z : {1, 2, 3})
        ZoneTermiche[std::size_t(z)].usato = QStringLiteral("S");
    for (int m = 1; m <= 12; ++m) {
        RendimentoEmissioneZona[std::size_t(m)][2] = 0.9234f;
        RendimentoDistribuzioneMese[std::size_t(m)] = 0.95f;
    }
    const auto Stagione = [](int da, int a) {
        for (int m = 1; m <= 12; ++m)
            GGme[std::size_t(m)] = (m >= da || m <= a) ? 30 : 0;
    };
    Stagione(10, 4);
    ContenutoGriglia e = RiempiGriglia(QStringLiteral("Grid_rendimenti_emissione"), mj);
    ASSERT_EQ(e.Righe(), 4);
    EXPECT_EQ(e.Testo(2, 0), QStringLiteral("Zona  2"));
    EXPECT_EQ(e.Testo(2, 10), QStringLiteral("0,923"));
    EXPECT_EQ(e.Testo(1, 4), QStringLiteral("0,000"));   // no zero section
    EXPECT_EQ(e.Testo(2, 5), QString());
    // A shorter season: October and April are empty, whatever the longer one showed.
    Stagione(11, 3);
    e = RiempiGriglia(QStringLiteral("Grid_rendimenti_emissione"), mj);
    const ContenutoGriglia d = RiempiGriglia(QStringLiteral("Grid_rendimenti_distribuzione"), mj);
    for (int m : {4, 10}) {
        EXPECT_EQ(e.Testo(2, m), QString()) << m;
        EXPECT_EQ(d.Testo(1, m), QString()) << m;
    }
    EXPECT_EQ(d.Testo(1, 11), QStringLiteral("0,950"));
    // In developer mode every month is written.
    UnitaRisultati debug = mj;
    debug.ModalitaDebug = true;
    EXPECT_EQ(RiempiGriglia(QStringLiteral("Grid_rendimenti_distribuzione"), debug).Testo(1, 7), QStringLiteral("0,950"));
    // A heat pump alone: the emission grid shows its COP in one row.
    DatiProgetto.tipog = QStringLiteral("P");
    COPMedioMese[1] = 3.25f;
    e = RiempiGriglia(QStringLiteral("Grid_rendimenti_emissione"), mj);
    EXPECT_EQ(e.Righe(), 2);
    EXPECT_EQ(e.Testo(1, 1), QStringLiteral("3,250"));
}

TEST_F(GriglieRampe, StorageIsAdequateOnlyAboveOne)
{
    alpha_CG[1] = 1.0f;
    alpha_CG[2] = 1.01f;
    alpha_CG[3] = 0;
    periodo_attivazione_CG[1] = 744;
    periodo_attivazione_CG[2] = 672;
    const ContenutoGriglia g = RiempiGriglia(QStringLiteral("VSFlexGridCogenerazione"), mj);
    EXPECT_EQ(g.Testo(7, 1), QString());
    EXPECT_EQ(g.Testo(7, 2), QStringLiteral("si"));
    EXPECT_EQ(g.Testo(7, 13), QString());
    EXPECT_EQ(g.Testo(6, 1), QStringLiteral("1.00"));
    EXPECT_EQ(g.Testo(6, 3), QStringLiteral("-"));
    EXPECT_EQ(g.Testo(6, 13), QString());
    EXPECT_EQ(g.Testo(8, 13), QStringLiteral("1,416"));   // the hours summed, in the energy format
}

TEST_F(GriglieRampe, ZoneGridsFollowTheZonesInUse)
{
    for (int z = 1; z <= 100; ++z)
        ZoneTermiche[std::size_t(z)].usato = QStringLiteral("S");
    ripartizioni_energia_primaria_tot[0].H = 36;
    ripartizioni_energia_primaria_tot[12].H = -12345;
    percentuali_ripartizioni_energia_primaria[3].H = -0.25f;
    EPI_tot[3].C = 1.25f;
    UnitaRisultati kwh = ScegliUnita(QStringLiteral("kWh"));
    ContenutoGriglia g = RiempiGriglia(QStringLiteral("GridRipartizioneTotale"), kwh);
    EXPECT_EQ(g.Colonne(), 102);
    EXPECT_EQ(g.Testo(0, 12), QStringLiteral("Zona 12"));
    EXPECT_EQ(g.Testo(1, 101), QStringLiteral("10.0"));
    EXPECT_EQ(g.Testo(1, 12), QStringLiteral("-3,429.2"));
    EXPECT_TRUE(g.Cella(3, 101).grassetto);
    EXPECT_FALSE(g.Cella(3, 12).grassetto);
    EXPECT_EQ(RiempiGriglia(QStringLiteral("GridRipartizionePerc"), kwh).Testo(1, 3), QStringLiteral("25.00%"));
    EXPECT_EQ(RiempiGriglia(QStringLiteral("GridRipartizioneIndiciTOTALE"), kwh).Testo(2, 3), QStringLiteral("1.3"));
    kwh.ModalitaDebug = true;
    EXPECT_EQ(RiempiGriglia(QStringLiteral("GridRipartizioneIndiciTOTALE"), kwh).Testo(2, 3), QStringLiteral("1.25"));
    // Fewer zones the next time: no stale columns.
    for (int z = 3; z <= 100; ++z)
        ZoneTermiche[std::size_t(z)].usato = QStringLiteral("N");
    g = RiempiGriglia(QStringLiteral("GridRipartizioneTotale"), kwh);
    EXPECT_EQ(g.Colonne(), 4);
    EXPECT_EQ(g.Testo(0, 3), QStringLiteral("Totale"));
}

} // namespace
