// The zone heat-balance tables over a store given its own values (day counts, temperatures, ratios,
// irradiations, two zones with their own series), and the season ratios the calculation now keeps,
// checked against their definition over the four calculated projects.
#include "common/locale_prova.h"
#include "progetti_prova.h"

#include "engine/calcolo.h"
#include "engine/nomi_risultati.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_fabbisogno.h"
#include "model/progetto.h"
#include "results/griglie_zone.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class GriglieZone : public testing::Test {
protected:
    void SetUp() override
    {
        auto vuoto = std::make_unique<StatoCalcolo>();
        Stato() = *vuoto;
        auto p = std::make_unique<Progetto>();
        ProgettoAperto() = *p;
        // 15 October to 15 April: 183 heating days, the zone's own season the same.
        GGme = {0, 31, 28, 31, 15, 0, 0, 0, 0, 0, 17, 30, 31};
        for (int m = 1; m <= 12; ++m)
            GG_H_calcolo_mese[std::size_t(m)][1] = float(GGme[m]);
        // January wholly heated: its heating days' temperature is the month's mean.
        DatiProgetto.DatiClimatici.temperature_esterne[1] = -2.5f;
        a_H[1] = 2;
        a_H[2] = 4;
        Stato().freddo_pdc.a_C[1] = 3;
        auto &I = DatiProgetto.DatiClimatici.irraggiamenti;
        for (int m = 1; m <= 12; ++m) {
            I[std::size_t(m)][3] = 10;
            I[std::size_t(m)][1] = 2.5f;
            I[std::size_t(m)][2] = 3.5f;
        }
        f_C_mese[7][1] = 0.5f;
        GGme_raffrescamento[7][1] = 15;
        Q_H_mese[1][1] = 3600;
        Q_H_mese[1][2] = 7200;
        Q_H_tot[1] = 3600;
        Q_H_tot[2] = 7200;
        Qh_trasm_mese_intero[1][1] = 720;
        Qh_sol_op_mese_intero[1][1] = 360;
        Stato().fabbisogno.Q_tr_netto_convenzionale[1][1] = 720 - 360;   // the calculation's difference
        T_attivazione_mese[1][1] = -1;
        T_attivazione_mese[6][1] = 22;   // outside the heating season: not shown
    }
    LocaleProva locale{"C"};
    UnitaRisultati kwh = ScegliUnita(QStringLiteral("kWh"));
};

TEST_F(GriglieZone, HeatingTableRowsAndValues)
{
    const ContenutoGriglia g = GrigliaScambiZona(1, kwh);
    ASSERT_EQ(g.Righe(), 76);
    ASSERT_EQ(g.Colonne(), 14);
    const std::pair<int, const char *> etichette[] = {
        {1, "Fabbisogni"}, {2, "t [Ms]"}, {4, "QH,tr [kWh]"}, {10, "QH,nd [kWh]"}, {12, "Apporti"}, {13, "gg"},
        {14, "h"}, {19, "Totale guadagni [kWh]"}, {21, "Dispersioni"}, {24, "Trasmissioni-Qsol,op [kWh]"},
        {28, "Totale dispersioni [kWh]"}, {30, "Calcolo periodo"}, {32, "Gamma H lim"}, {40, "GG di calcolo"},
        {42, "Dati climatici per i periodi di attivazione"}, {43, "T est. [°C]"}, {49, "Orizzontale [W/m²]"},
        {51, "Fabbisogno energetico"}, {52, "gg"}, {57, "App. sol da U"}, {69, "Energ. term. ut. effettiva QH,nd eff [kWh]"},
        {75, "QH,d,in [kWh]"}};
    for (const auto &[r, testo] : etichette)
        EXPECT_EQ(g.Testo(r, 0), QString::fromUtf8(testo)) << r;
    for (int r : {11, 20, 29, 41, 50})
        EXPECT_EQ(g.Testo(r, 0), QString()) << r;
    EXPECT_EQ(g.Testo(2, 13), QStringLiteral("15.81"));    // 183 days in megaseconds
    EXPECT_EQ(g.Testo(2, 6), QStringLiteral("-"));
    EXPECT_EQ(g.Testo(3, 1), QStringLiteral("-2.5"));
    EXPECT_EQ(g.Testo(13, 13), QStringLiteral("365"));
    EXPECT_EQ(g.Testo(14, 13), QStringLiteral("8760"));
    EXPECT_EQ(g.Testo(14, 2), QStringLiteral("672"));
    EXPECT_EQ(g.Testo(10, 1), QStringLiteral("1,000.0"));
    EXPECT_TRUE(g.Cella(10, 0).grassetto);
    EXPECT_FALSE(g.Cella(10, 1).grassetto);
    EXPECT_TRUE(g.Cella(10, 13).grassetto);
    // Transmission less the opaque solar gains: 720 - 360 MJ.
    EXPECT_EQ(g.Testo(24, 1), QStringLiteral("100.0"));
    EXPECT_EQ(g.Testo(24, 13), QStringLiteral("100.0"));
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(g.Testo(32, m), QStringLiteral("1.50")) << m;
    EXPECT_EQ(g.Testo(32, 13), QString());
    EXPECT_EQ(g.Testo(43, 1), QStringLiteral("-1.0"));
    EXPECT_EQ(g.Testo(43, 6), QStringLiteral("-"));
    EXPECT_EQ(g.Testo(44, 1), QStringLiteral("115.7"));    // 10 MJ/m² a day
    EXPECT_EQ(g.Testo(44, 6), QStringLiteral("-"));
    EXPECT_EQ(g.Testo(49, 1), QStringLiteral("69.4"));     // 2.5 + 3.5 MJ/m²
    EXPECT_EQ(g.Testo(52, 1), QStringLiteral("31"));
    EXPECT_EQ(g.Testo(52, 13), QStringLiteral("183.0"));   // the zone's 183 days, in the energy format
    EXPECT_EQ(g.Testo(53, 1), QStringLiteral("744"));
    EXPECT_EQ(g.Testo(53, 6), QStringLiteral("-"));
    EXPECT_TRUE(g.Cella(58, 0).grassetto);
    EXPECT_FALSE(g.Cella(59, 0).grassetto);

    const ContenutoGriglia mj = GrigliaScambiZona(1, ScegliUnita(QStringLiteral("MJ")));
    EXPECT_EQ(mj.Testo(10, 0), QStringLiteral("QH,nd [MJ]"));
    EXPECT_EQ(mj.Testo(10, 1), QStringLiteral("3,600"));
    EXPECT_EQ(mj.Testo(52, 13), QStringLiteral("183"));
}

TEST_F(GriglieZone, EachZoneReadsItsOwnSeries)
{
    LocaleProva it{"it_IT.UTF-8"};
    const ContenutoGriglia z2 = GrigliaScambiZona(2, kwh);
    EXPECT_EQ(z2.Testo(10, 1), QStringLiteral("2.000,0"));
    EXPECT_EQ(z2.Testo(10, 13), QStringLiteral("2.000,0"));
    EXPECT_EQ(z2.Testo(32, 1), QStringLiteral("1,25"));
    EXPECT_EQ(z2.Testo(24, 1), QStringLiteral("-"));
    EXPECT_EQ(DidascalieZoneTermiche(1), QStringLiteral("Zona termica 1"));
    EXPECT_EQ(DidascalieZoneTermiche(3), QStringLiteral("Zona termica 1|Zona termica 2|Zona termica 3"));
}

TEST_F(GriglieZone, CoolingTableRowsAndValues)
{
    const ContenutoGriglia g = GrigliaScambiZonaRaff(1, kwh);
    ASSERT_EQ(g.Righe(), 51);
    const std::pair<int, const char *> etichette[] = {
        {1, "t [Ms]"}, {9, "QC,nd [kWh]"}, {11, "Calcolo periodo"}, {13, "1/Gamma C lim"}, {19, "GG C Reali"},
        {21, "GG C di calcolo"}, {23, "Dati climatici per i periodi di attivazione"}, {30, "Orizzontale [W/m²]"},
        {32, "Fabbisogno energetico"}, {33, "gg"}, {34, "h"}, {48, "Fatt. util. dispersioni"},
        {50, "Energ. term. ut. effettiva QC,nd eff [kWh]"}};
    for (const auto &[r, testo] : etichette)
        EXPECT_EQ(g.Testo(r, 0), QString::fromUtf8(testo)) << r;
    EXPECT_EQ(g.Testo(1, 7), QStringLiteral("1.30"));      // 15 days
    EXPECT_EQ(g.Testo(13, 1), QStringLiteral("1.33"));
    EXPECT_EQ(g.Testo(19, 7), QStringLiteral("15.50"));
    EXPECT_EQ(g.Testo(20, 7), QStringLiteral("15.00"));
    EXPECT_EQ(g.Testo(21, 7), QStringLiteral("15.00"));
    EXPECT_EQ(g.Testo(25, 7), QStringLiteral("115.7"));    // July is cooled
    EXPECT_EQ(g.Testo(25, 1), QStringLiteral("-"));
    EXPECT_EQ(g.Testo(34, 7), QStringLiteral("360"));
    EXPECT_FALSE(g.Cella(39, 0).grassetto);
}

// The head block's glazing gains are the cooling balance's, the series the need block shows, in
// every project with a cooling season.
TEST(GriglieZoneCalcolate, CoolingHeadBlockShowsTheGlazingGainsOfTheNeedBlock)
{
    LocaleProva locale{"C"};
    const UnitaRisultati mj = ScegliUnita(QStringLiteral("MJ"));
    int stagioni = 0;
    for (const CasoProgetto &p : ProgettiProva) {
        SCOPED_TRACE(p.nome);
        AmbienteProva ambiente;
        CostruisciProgettoProva(ambiente, p.costruisci);
        EseguiCalcolo();
        for (int z = 1; z <= ContaZoneTermiche(); ++z) {
            const ContenutoGriglia g = GrigliaScambiZonaRaff(z, mj);
            int testa = -1, bisogno = -1;
            for (int r = 0; r < g.Righe(); ++r) {
                if (g.Testo(r, 0) == QLatin1String("Qsol,w [MJ]"))
                    testa = r;
                if (g.Testo(r, 0) == QLatin1String("App. sol da W [MJ]"))
                    bisogno = r;
            }
            ASSERT_GT(testa, 0);
            ASSERT_GT(bisogno, testa);
            float somma = 0;
            for (int m = 1; m <= 12; ++m) {
                if (!(GGme_raffrescamento[std::size_t(m)][std::size_t(z)] > 0))
                    continue;
                EXPECT_EQ(g.Testo(testa, m), g.Testo(bisogno, m)) << "zone " << z << " month " << m;
                somma += Qc_sol_w_mese[std::size_t(m)][std::size_t(z)];
            }
            EXPECT_FLOAT_EQ(Qh_sol_c_tot[std::size_t(z)], somma);
            if (somma > 0) {
                ++stagioni;
                EXPECT_NE(g.Testo(testa, 13), QStringLiteral("-"));
            }
        }
    }
    EXPECT_GT(stagioni, 0) << "some project has glazing gains in summer";
}

// The zone's table shows the zone's own heating days, not the legal period's: October's 10 days of its
// own season (the period's 17) are 10 x 0.0864 = 0.86 Ms, the year's 176 days 15.21 Ms.
TEST_F(GriglieZone, HeatingDaysAreTheZonesOwn)
{
    GG_H_calcolo_mese[10][1] = 10;
    const ContenutoGriglia g = GrigliaScambiZona(1, kwh);
    EXPECT_EQ(g.Testo(2, 10), QStringLiteral("0.86"));
    EXPECT_EQ(g.Testo(2, 13), QStringLiteral("15.21"));
}

// The ratios at the start and end of each month, and their smaller and larger, as the season
// fractions use them: means of the month with the one before and after, December and January paired.
class RapportiStagione : public testing::TestWithParam<CasoProgetto> {};

TEST_P(RapportiStagione, KeptAsTheirDefinition)
{
    AmbienteProva ambiente;
    CostruisciProgettoProva(ambiente, GetParam().costruisci);
    EseguiCalcolo();
    bool qualcuno = false;
    for (int z = 1; z <= ContaZoneTermiche(); ++z)
        for (int m = 1; m <= 12; ++m) {
            const auto r = [z](const MesiZone &s, int mese) {
                return s[std::size_t((mese + 11) % 12 + 1)][std::size_t(z)];
            };
            const float s = (r(gamma_H_mese_intero, m - 1) + r(gamma_H_mese_intero, m)) / 2;
            const float e = (r(gamma_H_mese_intero, m) + r(gamma_H_mese_intero, m + 1)) / 2;
            EXPECT_EQ(gamma_H_inizio_mese[m][z], s) << z << " " << m;
            EXPECT_EQ(gamma_H_fine_mese[m][z], e);
            EXPECT_EQ(gamma_H1_mese[m][z], std::min(s, e));
            EXPECT_EQ(gamma_H2_mese[m][z], std::max(s, e));
            const float c = (r(inv_gamma_C_mese_intero, m) + r(inv_gamma_C_mese_intero, m + 1)) / 2;
            EXPECT_EQ(inv_gamma_C_fine_mese[m][z], c);
            EXPECT_LE(inv_gamma_C1_mese[m][z], inv_gamma_C2_mese[m][z]);
            qualcuno = qualcuno || s != 0;
        }
    EXPECT_TRUE(qualcuno);
}

INSTANTIATE_TEST_SUITE_P(Progetti, RapportiStagione, testing::ValuesIn(ProgettiProva),
                         [](const testing::TestParamInfo<CasoProgetto> &i) { return std::to_string(i.index); });

} // namespace
