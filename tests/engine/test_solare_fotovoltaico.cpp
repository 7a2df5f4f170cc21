// Photovoltaic production and the solar thermal plant on hand-set store values.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"

#include "engine/irradiazione_solare.h"
#include "engine/moduli_acs_rinnovabili.h"
#include "engine/passi_calcolo.h"
#include "engine/stato_calcolo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Fotovoltaico : ::testing::Test {
    AmbienteProva ambiente;
    CostruttoreProgetto c = CostruttoreProgetto::Casa();
    void SetUp() override
    {
        AzzeraRisultati();
        etasen = 0.4f;
        TipoDatiProgetto &d = c.dati();
        d.rinnovabili_fotovoltaico = 1;
        d.rinnovabili_fv_Kpv = 0.15f;
        d.rinnovabili_fv_sup_tot = 20;
        d.rinnovabili_fv_tipo_ventilazione = 1;
    }
};

TEST_F(Fotovoltaico, ProductionOfAMonthAndOfAReferenceRun)
{
    Irradiazione_media_mensile_giornaliera_H_fv = {};
    Irradiazione_media_mensile_giornaliera_H_fv[5] = 100;
    CalcolaProduzioneFotovoltaico();
    EXPECT_FLOAT_EQ(E_el_pv_out[5], 225);
    EXPECT_FLOAT_EQ(E_el_pv_out_tot, 225);
    EXPECT_FLOAT_EQ(E_el_pv_out_prim[5], 225 / 0.4f);
    EXPECT_FLOAT_EQ(E_el_pv_out_prim_tot, 225 / 0.4f);

    CalcoloRiferimentoInCorso = 1;
    c.dati().rinnovabili_fv_tipo_ventilazione = 7;
    CalcolaProduzioneFotovoltaico();
    CalcoloRiferimentoInCorso = 0;
    EXPECT_FLOAT_EQ(E_el_pv_out[5], 200);

    etasen = 0;
    CalcolaProduzioneFotovoltaico();
    EXPECT_EQ(E_el_pv_out[5], 0) << "an unlisted ventilation code produces nothing";
    EXPECT_EQ(E_el_pv_out_prim_tot, 0);
}

// E = fpv x Kpv x S x H with UNI/TS 11300-4's system factor by the modules' ventilation (not
// ventilated 0.70, moderately 0.75, strongly or forced 0.80, as the standard is known): 20 m² of
// 0.15 kW/m² under 100 kWh/m² (tests/engine/mano/solare_fotovoltaico_mano.py).
TEST_F(Fotovoltaico, EachVentilationTakesItsSystemFactor)
{
    Irradiazione_media_mensile_giornaliera_H_fv = {};
    Irradiazione_media_mensile_giornaliera_H_fv[5] = 100;
    const struct { int ventilazione; double energia; } casi[] = {{0, 210}, {1, 225}, {2, 240}, {3, 0}, {-1, 0}};
    for (const auto &k : casi) {
        c.dati().rinnovabili_fv_tipo_ventilazione = k.ventilazione;
        CalcolaProduzioneFotovoltaico();
        EXPECT_NEAR(E_el_pv_out[5], k.energia, 1e-3) << "ventilation " << k.ventilazione;
    }
}

TEST_F(Fotovoltaico, IrradiationOfTheModulePlaneFromTheSiteRecord)
{
    TipoDatiProgetto &d = c.dati();
    d.DatiClimatici.latitudine = 45;
    for (int m = 1; m <= 12; ++m) {
        d.DatiClimatici.irraggiamenti[m][1] = 3;   // direct
        d.DatiClimatici.irraggiamenti[m][2] = 2;   // diffuse
    }
    d.rinnovabili_fv_inclinazione = 30;
    d.rinnovabili_fv_azimut = 0;
    d.rinnovabili_fv_tipo_superficie = 0;
    CalcolaIrradiazioneFotovoltaico();
    float anno = 0;
    for (int m = 1; m <= 12; ++m) {
        const IrradiazioneMese r = CalcolaIrradiazioneMese(m, 45, 30, 0, 0.75f, 2, 3, VarianteIrradiazione::Fotovoltaico);
        EXPECT_FLOAT_EQ(Irradiazione_media_mensile_giornaliera_H_fv[m], r.H * float(GGme_acs[m])) << m;
        anno += Irradiazione_media_mensile_giornaliera_H_fv[m];
    }
    EXPECT_FLOAT_EQ(Irradiazione_media_mensile_giornaliera_H_fv_tot, anno);
    EXPECT_FLOAT_EQ(AngoloOrarioTramontoMese[1], 67.55f);
    // A south plane tilted 30° gets more than the horizontal in January.
    EXPECT_GT(Irradiazione_media_mensile_giornaliera_H_fv[1], 5 * 31);
}

// The site's latitude is degrees and minutes (45.59 is 45° 59'): the irradiation routine takes it in
// decimal degrees, for the PV modules and for the collectors alike.
TEST_F(Fotovoltaico, LatitudeInDegreesAndMinutes)
{
    TipoDatiProgetto &d = c.dati();
    d.DatiClimatici.latitudine = 45.59f;
    const float phi = 45 + 59 / 60.0f;
    for (int m = 1; m <= 12; ++m) {
        d.DatiClimatici.irraggiamenti[m][1] = 2.5f + 0.3f * float(6 - std::abs(m - 6));
        d.DatiClimatici.irraggiamenti[m][2] = 2;
    }
    d.rinnovabili_fv_inclinazione = 90;   // a facade
    d.rinnovabili_fv_azimut = 0;
    d.rinnovabili_fv_tipo_superficie = 0;
    CalcolaIrradiazioneFotovoltaico();
    d.rinnovabili_st_inclinazione = 60;
    d.rinnovabili_st_azimut = 0;
    d.rinnovabili_st_tipo_superficie = 0;
    CalcolaIrradiazioneCollettori();
    float Rb = 0;
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        const float dir = d.DatiClimatici.irraggiamenti[m][1];
        const IrradiazioneMese fv = CalcolaIrradiazioneMese(m, phi, 90, 0, 0.75f, 2, dir, VarianteIrradiazione::Fotovoltaico);
        EXPECT_FLOAT_EQ(Irradiazione_media_mensile_giornaliera_H_fv[m], fv.H * float(GGme_acs[m]));
        const IrradiazioneMese st =
            CalcolaIrradiazioneMese(m, phi, 60, 0, 0.75f, 2, dir, VarianteIrradiazione::Collettori, Rb);
        Rb = st.Rb;
        EXPECT_FLOAT_EQ(Irradiazione_media_mensile_giornaliera_H_st[m], st.risultato);
    }
    // Read as 45.59°, the facade would get a visibly different January.
    const IrradiazioneMese errata = CalcolaIrradiazioneMese(1, 45.59f, 90, 0, 0.75f, 2, 2.8f, VarianteIrradiazione::Fotovoltaico);
    EXPECT_GT(std::abs(Irradiazione_media_mensile_giornaliera_H_fv[1] - errata.H * 31), 1e-3f * errata.H * 31);
}

struct SolareTermico : ::testing::Test {
    AmbienteProva ambiente;
    CostruttoreProgetto c = CostruttoreProgetto::Casa();
    void SetUp() override
    {
        AzzeraRisultati();
        TipoDatiProgetto &d = c.dati();
        d.rinnovabili_solare_termico = 1;
        d.rinnovabili_st_tipo_sistema = 0;
        d.rinnovabili_st_tipo_collettore = 2;
        d.rinnovabili_numero_pannelli = 4;
        d.rinnovabili_st_sup_tot = 2;
        d.rinnovabili_st_V_nom = 300;
        d.rinnovabili_st_f_aux = 0.4f;
        d.rinnovabili_st_temp_accumulo_locali = 20;   // the store's room, not the cold water
        d.Progetto_TempRete = 12;
        for (int m = 1; m <= 12; ++m)
            d.DatiClimatici.temperature_esterne[m] = 10;
        ElencoNote.Azzera();
    }
};

TEST_F(SolareTermico, FChartWithTheWholeApertureInTheStorageCorrection)
{
    QW_gn_out = {};
    Irradiazione_media_mensile_giornaliera_H_st = {};
    QW_gn_out[1] = 400;
    Irradiazione_media_mensile_giornaliera_H_st[1] = 150;
    CalcolaSolareTermico();

    // Written out from the correlation (EN 15316-4-3 method B): glazed flat collectors, system with
    // storage; the loop's loss 5 + 0.5 W/K per m² of the whole field, the reference temperature
    // 11.6 + 1.18·θw + 3.86·θcw − 1.32·θe with the 12 °C cold water.
    const double NA = 8, Uloop = 3.5 + 40 * 0.015 + (5 + 0.5 * NA) / NA;
    const double fst = std::pow(75 * NA / (0.6 * 300), 0.25);   // 1.347, inside 0.25..2
    const double dT = 11.6 + 1.18 * 40 + 3.86 * 12 - 1.32 * 10 - 10;
    const double X = std::min(NA * 0.8 * Uloop * dT * fst * 31 * 24 / (400 * 1000 / 3.6), 18.0);
    const double Y = std::min(NA * 0.94 * 0.78 * 0.8 * 150 / 400, 3.0);
    const double Q = (1.029 * Y - 0.065 * X - 0.245 * Y * Y + 0.0018 * X * X + 0.0215 * Y * Y * Y) * 400;
    EXPECT_NEAR(Xw[1], X, 1e-4 * X);
    EXPECT_NEAR(Yw[1], Y, 1e-5);
    EXPECT_NEAR(Q_sol_out[1], std::max(Q, 0.0), 1e-3);
    EXPECT_NEAR(QW_integrazione[1], std::max(400 - std::max(Q, 0.0), 0.0), 1e-3);
    EXPECT_EQ(Xw[2], 0) << "a month without need keeps 0";
    // A need large enough that X stays below its bound of 18, so that the loop's loss, the storage
    // correction and the reference temperature all reach the heat: 3000 MJ under 600 MJ/m²,
    // X = 3.30469, Y = 0.938496, f = 0.572548 (tests/engine/mano/solare_fotovoltaico_mano.py).
    QW_gn_out[3] = 3000;
    Irradiazione_media_mensile_giornaliera_H_st[3] = 600;
    CalcolaSolareTermico();
    EXPECT_NEAR(Xw[3], 3.30469, 1e-4);
    EXPECT_NEAR(Yw[3], 0.938496, 1e-5);
    EXPECT_NEAR(Q_sol_out[3], 1717.64, 0.02);
    QW_gn_out[3] = 0;
    Irradiazione_media_mensile_giornaliera_H_st[3] = 0;
    CalcolaSolareTermico();

    // The same 8 m² field gives the same heat however it is divided into collectors.
    const float q = Q_sol_out[1];
    for (const auto &[n, a] : {std::pair{8, 1.0f}, std::pair{2, 4.0f}, std::pair{1, 8.0f}}) {
        SCOPED_TRACE(testing::Message() << n << " collectors of " << a << " m²");
        c.dati().rinnovabili_numero_pannelli = n;
        c.dati().rinnovabili_st_sup_tot = a;
        CalcolaSolareTermico();
        EXPECT_NEAR(Q_sol_out[1], q, 1e-3f);
    }
}

TEST_F(SolareTermico, YearlyCoverageIsWeightedByTheNeed)
{
    // Need in six months only, a large plant covers all of it.
    QW_gn_out = {};
    Irradiazione_media_mensile_giornaliera_H_st = {};
    for (int m = 4; m <= 9; ++m) {
        QW_gn_out[m] = 5000;
        Irradiazione_media_mensile_giornaliera_H_st[m] = 2000;
    }
    c.dati().rinnovabili_numero_pannelli = 10;
    CalcolaSolareTermico();
    for (int m = 4; m <= 9; ++m) {
        EXPECT_FLOAT_EQ(Q_sol_out_cope[m], 1);
        EXPECT_EQ(QW_integrazione[m], 0);
        EXPECT_GT(QW_eccesso_solare[m], 0);
    }
    EXPECT_FLOAT_EQ(c.dati().Percentuale_acs_rinnovabile, 100);

    // A month covered whole and a month with three times its need and no sun: a quarter of the year.
    QW_gn_out = {};
    QW_gn_out[1] = 15000;
    QW_gn_out[7] = 5000;
    Irradiazione_media_mensile_giornaliera_H_st = {};
    Irradiazione_media_mensile_giornaliera_H_st[7] = 2000;
    CalcolaSolareTermico();
    EXPECT_FLOAT_EQ(c.dati().Percentuale_acs_rinnovabile, 25);
}

TEST_F(SolareTermico, DirectSystemProducesNothingAndSaysSo)
{
    c.dati().rinnovabili_st_tipo_sistema = 1;
    QW_gn_out = {};
    QW_gn_out[3] = 200;
    Irradiazione_media_mensile_giornaliera_H_st[3] = 500;
    CalcolaSolareTermico();
    EXPECT_EQ(Q_sol_out_tot, 0);
    EXPECT_FLOAT_EQ(QW_integrazione[3], 200);
    EXPECT_EQ(c.dati().Percentuale_acs_rinnovabile, 0);
    ASSERT_EQ(ElencoNote.Conteggio(), 1);
    EXPECT_EQ(ElencoNote.Testo(1), "Il Sistema diretto (riscaldamento a pannelli) per ACS non può essere utilizzato");
}

TEST_F(SolareTermico, StorageLoss)
{
    TipoDatiProgetto &d = c.dati();
    d.rinnovabili_st_temp_accumulo = 60;
    d.rinnovabili_st_temp_accumulo_locali = 20;
    d.rinnovabili_st_coeff_accumulo = 2;
    CalcolaPerditeAccumuloSolare();
    EXPECT_NEAR(Q_l_W_s[1], 214.272f, 1e-3f);
    EXPECT_NEAR(Q_l_W_s[2], 40 * 672 * 2 / 1000.0 * 3.6, 1e-3);
    EXPECT_NEAR(Q_l_W_s_tot, 40 * 8760 * 2 / 1000.0 * 3.6, 0.05);
}

// The solar store's loss as a function of its own inputs, no project: the figures of
// tests/engine/mano/solare_fotovoltaico_mano.py (2 W/K at 60 °C in a room at 15 °C).
TEST(AccumuloSolare, LossByTemperaturesCoefficientAndDays)
{
    struct Caso {
        const char *nome;
        float accumulo, locale, coefficiente;
        int giorni;
        float attesa;
    };
    const Caso casi[] = {
        {"January", 60, 15, 2, 31, 241.056f},
        {"February", 60, 15, 2, 28, 217.728f},
        {"June at 4 W/K", 60, 15, 4, 30, 466.560f},
        {"no day", 60, 15, 2, 0, 0},
        {"no coefficient", 60, 15, 0, 31, 0},
    };
    for (const Caso &c : casi)
        EXPECT_NEAR(PerditaAccumuloSolare(c.accumulo, c.locale, c.coefficiente, c.giorni), c.attesa, 1e-3) << c.nome;
}

} // namespace
