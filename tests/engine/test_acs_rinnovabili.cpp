// The hot-water and renewables pass, the hot-water generation, the generator output by service and the
// auxiliary electricity, on store values set by the tests.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"

#include "engine/ausiliari_elettrici.h"
#include "engine/moduli_acs_rinnovabili.h"
#include "engine/passi_calcolo.h"
#include "engine/stato_calcolo.h"
#include "model/stato_progetto.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct PassoACS : ::testing::Test {
    AmbienteProva ambiente;
    CostruttoreProgetto c = CostruttoreProgetto::Casa();
    void SetUp() override
    {
        AzzeraRisultati();
        etasen = 0.4f;
        GGme = {0, 31, 28, 31, 15, 0, 0, 0, 0, 0, 0, 15, 31};
    }
};

TEST_F(PassoACS, CO2FuelAndReferenceEfficiency)
{
    TipoDatiProgetto &d = c.dati();
    d.TipoCombustibile = 9;
    d.PCI = 0;
    d.tipog = "C";
    d.potenza_utile = 500;
    energia_fossile_nearby[0].Totale = 3600;
    CalcolaACSRinnovabili();
    // 1000 kWh of pellets at solid biomass's 0.0412 kg/kWh (ENEA/CTI's table).
    EXPECT_NEAR(CO2_equivalenti_totali, 41.2f, 1e-3f);
    EXPECT_NEAR(CO2_equivalenti, 41.2f / d.area_pavi, 1e-5f);
    EXPECT_EQ(FabbisognoCombustibile, 0);
    EXPECT_EQ(FabbisognoCombustibile_acs, 0);
    EXPECT_NEAR(eta100, 0.952f, 1e-3f);
}

// Every fuel the generator can burn emits: a fuel with no factor would give a certificate 0 kg of CO2.
// Petrol (code 6) is not in ENEA/CTI's table: the IPCC 2006 Guidelines' default for motor gasoline,
// 69 300 kg/TJ, is 0.069 3 kg/MJ x 3.6 = 0.24948 kg/kWh.
TEST_F(PassoACS, EveryFuelEmitsAndPetrolAtItsFactor)
{
    TipoDatiProgetto &d = c.dati();
    d.tipog = "C";
    d.potenza_utile = 20;
    for (int combustibile = 0; combustibile <= 10; ++combustibile) {
        AzzeraRisultati();
        d.TipoCombustibile = combustibile;
        energia_fossile_nearby[0].Totale = 3600;   // 1000 kWh
        CalcolaACSRinnovabili();
        EXPECT_GT(CO2_equivalenti_totali, 0) << combustibile;
        if (combustibile == 6)
            EXPECT_NEAR(CO2_equivalenti_totali, 249.48f, 0.05f);
    }
}

// Each service's emissions from its own fuel and grid electricity; together they make the building's.
TEST_F(PassoACS, CO2ByServiceFromItsOwnFuelAndElectricity)
{
    TipoDatiProgetto &d = c.dati();
    d.TipoCombustibile = 0;   // natural gas, 0.1969 kg/kWh; grid electricity 0.4332 (ENEA/CTI's table)
    d.tipog = "C";
    d.potenza_utile = 20;
    energia_fossile_nearby[0].H = 3600 * 10;
    energia_fossile_nearby[0].W = 3600 * 2;
    energia_fossile_nearby[0].Totale = 3600 * 12;
    energia_elettrica_nearby[0].H = 360;
    energia_elettrica_nearby[0].L = 720;
    energia_elettrica_nearby[0].Totale = 1080;
    CalcolaACSRinnovabili();
    const float area = d.area_pavi;
    ASSERT_GT(area, 0);
    EXPECT_NEAR(CO2Servizio(&ValoriServizi::H), (0.1969f * 10000 + 0.4332f * 100) / area, 1e-4f);
    EXPECT_NEAR(CO2Servizio(&ValoriServizi::W), 0.1969f * 2000 / area, 1e-4f);
    EXPECT_NEAR(CO2Servizio(&ValoriServizi::L), 0.4332f * 200 / area, 1e-4f);
    EXPECT_EQ(CO2Servizio(&ValoriServizi::C), 0);
    EXPECT_FLOAT_EQ(CO2Servizio(&ValoriServizi::Totale), CO2_equivalenti);
    // No floor area to divide by gives 0, not infinity.
    d.area_pavi = 0;
    EXPECT_EQ(CO2Servizio(&ValoriServizi::W), 0);
}

TEST_F(PassoACS, HeatPumpCOPAtTheMonthsTemperature)
{
    TipoDatiProgetto &d = c.dati();
    d.tipog = "P";
    d.COP = 3;
    d.TestNom = 7;
    d.fluido = "N";
    d.resa = 10;
    d.dati11300.ComboTipologiaSistema = 2;
    d.DatiClimatici.temperature_esterne[1] = 2;
    Q_H_impianto_mese[1][1] = 1000;
    // A zone of the air unit whose gains exceed its losses this month: it takes nothing from the
    // other zone's heat.
    Q_H_impianto_mese[1][c.Zona(50, 135)] = -200;
    CalcolaACSRinnovabili();
    EXPECT_NEAR(COPMese[1], 3 * 22.0 / 27 * 87 / 82, 1e-4);
    EXPECT_NEAR(Qp_H_Mese[1], 1000 / COPMese[1] / 0.4f, 1e-2);
    EXPECT_NEAR(Qp_H_tot, Qp_H_Mese[1], 1e-2);
    EXPECT_EQ(COPMese[6], 0) << "no heating days, no COP";
    EXPECT_FLOAT_EQ(COP_riferimento, 3.8f);
    // The report's reference COP by kind, 3.8 below 35 kW only (the program's own figures).
    const struct { int tipo; float resa, cop; } riferimenti[] = {{2, 34.9f, 3.8f}, {2, 35, 3.5f}, {0, 10, 3.5f},
                                                                 {1, 10, 4.2f}, {3, 500, 4.2f}};
    for (const auto &k : riferimenti) {
        d.dati11300.ComboTipologiaSistema = k.tipo;
        d.resa = k.resa;
        CalcolaACSRinnovabili();
        EXPECT_FLOAT_EQ(COP_riferimento, k.cop) << k.tipo << " " << k.resa;
    }
    d.dati11300.ComboTipologiaSistema = 2;
    d.resa = 10;
    d.fluido = "H";
    Qp_H_tot = 0;   // the heating pass starts the plant's year values
    CalcolaACSRinnovabili();
    EXPECT_FLOAT_EQ(COPMese[1], 3);
}

TEST_F(PassoACS, SubsystemLossesChainZoneByZone)
{
    Q_H_netto_zona[1][1] = 900;
    rendimento_emissioneMese[1][1] = 0.9f;
    rendimento_regolazioneMese[1][1] = 0.95f;
    rendimento_distribuzioneMese[1][1] = 0.8f;
    Q_H_netto_zona[2][1] = 500;   // efficiencies 0: no loss rather than a division by zero
    CalcolaACSRinnovabili();
    EXPECT_NEAR(Q_l_e_zona[1][1], 100, 1e-3);
    EXPECT_NEAR(Q_l_rg_zona[1][1], 1000 * 0.05 / 0.95, 1e-3);
    const float in_d = 1000 / 0.95f;
    EXPECT_NEAR(Q_l_d_zona[1][1], in_d * 0.25f, 1e-2);
    EXPECT_NEAR(Q_d_in_zona[1][1], in_d / 0.8f, 1e-2);
    EXPECT_EQ(Q_l_e_zona[2][1], 0);
    EXPECT_EQ(Q_l_d_mese[2], 0);
    EXPECT_FLOAT_EQ(Q_l_e_anno, Q_l_e_mese[1]);
    EXPECT_FLOAT_EQ(rendimento_distribuzione_mese_riepilogo[1], 0.8f);
}

TEST_F(PassoACS, NetworkCalculationSetsTheDistributionEfficiency)
{
    c.dati().tipo_calcolo_etad = 2;
    Qd_l_mese[1] = 150;
    Qd_l_rh_mese[1] = 30;
    Ene_ele_pompa_collegamento_recuperata[1] = 20;
    Qd_out_Mese[1] = 900;
    Qd_l_mese[7] = 50;   // no heating days: untouched
    CalcolaACSRinnovabili();
    EXPECT_FLOAT_EQ(Q_l_d_mese[1], 100);
    EXPECT_FLOAT_EQ(Qd_rh_netto[1], 100);
    EXPECT_FLOAT_EQ(rendimento_distribuzioneMese[1][1], 0.9f);
    EXPECT_FLOAT_EQ(rendimento_distribuzione_mese_riepilogo[1], 0.9f);
    EXPECT_EQ(Q_l_d_mese[7], 0);
}

TEST_F(PassoACS, PassCallsTheStepsInOrder)
{
    TipoDatiProgetto &d = c.dati();
    d.rinnovabili_solare_termico = 1;
    d.rinnovabili_cogenerazione = 1;
    d.acqua_calda = 1;
    d.acqua_calda_tipo_apparecchio = 11;
    CalcolaACSRinnovabili();
    EXPECT_EQ(ambiente.TracciaDi({"CalcolaFabbisognoRaffrescamento", "CalcolaPDCBinACS", "CalcolaGenerazioneACS",
                                  "CalcolaIrradiazioneCollettori", "CalcolaSolareTermico", "CalcolaPerditeAccumuloSolare",
                                  "CalcolaProporzioniGenerazione", "CalcolaAusiliariElettrici", "CalcolaCogenerazione"}),
              (QStringList{"CalcolaFabbisognoRaffrescamento", "CalcolaGenerazioneACS", "CalcolaPDCBinACS",
                           "CalcolaIrradiazioneCollettori", "CalcolaSolareTermico", "CalcolaPerditeAccumuloSolare",
                           "CalcolaProporzioniGenerazione", "CalcolaAusiliariElettrici", "CalcolaCogenerazione"}));
}

TEST_F(PassoACS, WithoutSolarPlantTheGeneratorsGetTheWholeHotWater)
{
    TipoDatiProgetto &d = c.dati();
    d.acqua_calda = 1;
    d.acqua_calda_tipo_apparecchio = 2;
    d.ACSInRisc = 1;
    d.numero_tubazioniACS = 0;
    d.acqua_calda_tipo_sistema = 0;
    Qh_W_Mese[1] = 500;
    QW_er_Mese[1] = 100;
    Qgn_out_Mese[1] = 2000;
    fab_ACS_out[1] = 500;
    d.Percentuale_acs_rinnovabile = 67.7f;   // a solar plant since removed
    Q_W_recuperate_zona[1][1] = 21;          // what the zone's need was lowered by
    CalcolaACSRinnovabili();
    EXPECT_EQ(d.Percentuale_acs_rinnovabile, 0);
    // Standing water of the pipes: 12 % of the need at the distribution; the losses reported recovered
    // are the ones the zone's heating need was lowered by.
    EXPECT_NEAR(Q_l_W_ristagno_mese[1], 48, 1e-3);
    EXPECT_NEAR(Qlrh_W_Mese[1], 21, 1e-3);
    EXPECT_NEAR(QW_gn_out[1], 548, 1e-3);
    EXPECT_FLOAT_EQ(QW_integrazione[1], QW_gn_out[1]);
    EXPECT_FLOAT_EQ(Q_gn_out[1], 2548);
    EXPECT_FLOAT_EQ(Qd_outHW[1], 2548);
    // The shares take this pass's hot water, 548 of 2548 MJ, not the 500 an earlier pass left.
    EXPECT_FLOAT_EQ(proporzione_W[1], 548 / 2548.0f);
    EXPECT_FLOAT_EQ(proporzione_H[1], 1 - 548 / 2548.0f);
}

TEST_F(PassoACS, CoolingDayQuantitiesAndOpaqueSolarGains)
{
    const int opaca = c.Struttura(1, AdiacenzaEsterno, c.Tipo("O", 0.5f), 10);
    const int terreno = c.Struttura(1, AdiacenzaTerreno, c.Tipo("O", 0.5f), 10);
    const int vetro = c.Struttura(1, AdiacenzaEsterno, c.Tipo("V", 2.0f), 2);
    Q_sol_struttura[opaca][7] = 100;    // W
    Q_sol_struttura[terreno][7] = 1000;
    Q_sol_struttura[vetro][7] = 1000;
    Q_sol_znr_zona[7][1] = 50;
    GGme_raffrescamento[7][1] = 20;
    Q_sol_w_zona[7][1] = 200;
    Qh_int_c_mese[7][1] = 30;
    Q_r_zona_convenzionale[7][1] = 31;
    Qc_tr_netto[7][1] = 400;
    Qc_ve_mese[7][1] = 100;
    Q_sol_op_raffrescamento[7][1] = 999;   // the previous pass's, refilled here
    CalcolaACSRinnovabili();
    const double E = 24 / 1000.0 * 3.6;
    EXPECT_NEAR(Q_sol_op_mese[7][1], 150 * 31 * E, 1e-3);
    EXPECT_NEAR(Q_sol_op_raffrescamento[7][1], 150 * 20 * E, 1e-3);
    EXPECT_NEAR(Q_r_zona_raffrescamento[7][1], 20, 1e-4);
    EXPECT_NEAR(Q_sol_w_raffrescamento[7][1], 200 * 20 * E, 1e-3);
    // The cooling need, which the pass runs first, recomputes the internal gains and the heat transfer
    // of the cooling days of this zone: the sums take what it left.
    EXPECT_NEAR(Q_gn_C[7][1], 200 * 20 * E + Qh_int_c_mese[7][1], 1e-3);
    EXPECT_NEAR(Q_ht_C[7][1], 20 + Qc_ve_mese[7][1] + Qc_tr_netto[7][1], 1e-3);
    EXPECT_NEAR(Q_ht_C_tr[7][1], 20 + Qc_tr_netto[7][1], 1e-3);
}

TEST_F(PassoACS, ProportionsOfTheGeneratorOutput)
{
    // A boiler with a biomass generator beside it, which takes its own share of the heating away.
    c.dati().tipog = "C";
    c.dati().rinnovabili_biomasse = 1;
    Qd_outHW[1] = 1000;
    QW_integrazione[1] = 250;
    Qd_outHW[7] = 300;
    QW_integrazione[7] = 300;
    QW_integrazione[8] = 50;   // no output at all
    Qd_outHW[9] = 100;
    Q_gn_out_bio[9] = 60;
    QW_integrazione[9] = 80;
    // The hot water of an earlier pass is no share of this one's.
    fab_ACS_out[1] = 999;
    CalcolaProporzioniGenerazione();
    EXPECT_FLOAT_EQ(proporzione_W[1], 0.25f);
    EXPECT_FLOAT_EQ(proporzione_H[1], 0.75f);
    EXPECT_FLOAT_EQ(proporzione_W[7], 1);
    EXPECT_FLOAT_EQ(proporzione_H[7], 0);
    EXPECT_EQ(proporzione_W[8], 0);
    EXPECT_EQ(proporzione_H[8], 0);
    EXPECT_FLOAT_EQ(proporzione_W[9], 2) << "shares are not limited";

    // Developer mode: the file's last two lines hold the shares as percentages.
    QTemporaryDir cartella;
    ambiente.cartella = cartella.path();
    ambiente.impostazioni.ModalitaDebug = 1;
    CalcolaProporzioniGenerazione();
    QFile f(cartella.filePath("proporzioni.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList righe = QString::fromUtf8(f.readAll()).split("\r\n");
    ASSERT_GE(righe.size(), 10);
    const QString dec = QLocale().decimalPoint();
    EXPECT_TRUE(righe[8].startsWith("75" + dec + "0% ")) << righe[8].toStdString();
    EXPECT_TRUE(righe[9].startsWith("25" + dec + "0% ")) << righe[9].toStdString();
    EXPECT_EQ(righe[0], "Qgn_out");
}

TEST_F(PassoACS, AMainBiomassGeneratorSharesItsOwnOutput)
{
    // The biomass boiler is the main generator and makes the hot water: 750 MJ of heating and 250 of
    // hot water leave it, so the hot water's share is 250 / (750 + 250) whatever the biomass gives.
    c.dati().tipog = "B";
    c.dati().rinnovabili_biomasse = 1;
    c.dati().ACSInRisc = 1;
    Qd_outHW[1] = 1000;
    Q_gn_out_bio[1] = 750;
    QW_integrazione[1] = 250;
    CalcolaProporzioniGenerazione();
    EXPECT_FLOAT_EQ(proporzione_W[1], 0.25f);
    EXPECT_FLOAT_EQ(proporzione_H[1], 0.75f);
}

struct GenerazioneACS : PassoACS {
    void SetUp() override
    {
        PassoACS::SetUp();
        TipoDatiProgetto &d = c.dati();
        d.acqua_calda = 1;
        d.ACSInRisc = 0;
        for (int m = 1; m <= 12; ++m)
            Qh_W_Mese[m] = 300;
    }
};

TEST_F(GenerazioneACS, ShowerRecoveryShareCountsEveryShower)
{
    TipoDatiProgetto &d = c.dati();
    d.acqua_calda_tipo_apparecchio = 2;
    d.acqua_calda_docce_recupero = 1;
    d.acqua_calda_docce_recupero_efficenza = 0.5f;
    struct Caso { float con, senza, vasche, quota; };
    const Caso casi[] = {
        {2, 0, 0, 1},                          // every shower recovers
        {1, 1, 0, 0.5f},
        {1, 0, 1, 0.4f / 1.4f},
        {0, 0, 0, 0},                          // no shower, no bath
    };
    for (const Caso &k : casi) {
        d.acqua_calda_docce_recupero_numero_docce_con = k.con;
        d.acqua_calda_docce_recupero_numero_docce_senza = k.senza;
        d.acqua_calda_docce_recupero_numero_vasche = k.vasche;
        CalcolaGenerazioneACS();
        EXPECT_NEAR(QW_recupero_docce[1], k.quota * 0.85f * 0.5f * 300, 1e-3) << k.con << k.senza << k.vasche;
        EXPECT_NEAR(QW_gn_out[1], 300 - QW_recupero_docce[1], 1e-3);
    }
}

TEST_F(GenerazioneACS, EfficiencyByGeneratorKind)
{
    TipoDatiProgetto &d = c.dati();
    // 300 MJ the generator gives, 100 of them from the sun: the heater makes the other 200.
    QW_integrazione[1] = 200;
    d.acqua_calda_tipo_apparecchio = 2;   // 0.80
    CalcolaGenerazioneACS();
    EXPECT_NEAR(QW_gn_out[1], 300, 1e-3);
    EXPECT_NEAR(QW_gn_Mese[1], 200 * (1 - 0.80) / 0.80, 1e-3);
    // It burns what it makes over its efficiency, and the fuel is what goes in.
    EXPECT_NEAR(Qp_W_Mese[1], 200 / 0.80, 1e-3);
    EXPECT_NEAR(QW_gn_in[1], 200 / 0.80, 1e-3);

    d.acqua_calda_tipo_apparecchio = 6;   // electric boiler: 0.75, then to primary energy
    CalcolaGenerazioneACS();
    EXPECT_NEAR(Qp_W_Mese[1], 200 / 0.75f / 0.4f, 1e-2);
    etasen = 0;
    CalcolaGenerazioneACS();
    EXPECT_EQ(QW_gn_Mese[1], 0);
    EXPECT_EQ(Qp_W_Mese[1], 0);

    d.acqua_calda_tipo_apparecchio = 9;   // solar plant only
    CalcolaGenerazioneACS();
    EXPECT_EQ(Qp_W_tot, 0);
    EXPECT_FLOAT_EQ(QW_gn_in[1], 200);

    d.ACSInRisc = 1;                     // from the heating generator, no month with an efficiency
    Q_l_gn_W_mese[1] = 33;
    CalcolaGenerazioneACS();
    EXPECT_EQ(Qp_W_Mese[1], 0);
    EXPECT_FLOAT_EQ(QW_gn_Mese[1], 33);
    rendimento_generazione_mese[1] = 0.8f;
    rendimento_generazione_mese[2] = 0.9f;
    CalcolaGenerazioneACS();
    EXPECT_NEAR(Qp_W_Mese[1], 200 / 0.85f, 1e-3);

    // Pipes: those in use of kind 1 add their losses, the whole building's and a zone's alike.
    d.numero_tubazioniACS = 3;
    const struct { const char *usato; int tipo, zona; } tubi[] = {{"S", 1, 0}, {"S", 2, 0}, {"S", 1, 2}};
    for (int t = 1; t <= 3; ++t) {
        elementi_reteACS[t].usato = tubi[t - 1].usato;
        elementi_reteACS[t].tipo_tubo = tubi[t - 1].tipo;
        elementi_reteACS[t].temp_fluido_tipo_regolazione = tubi[t - 1].zona;
        Q_l_W_tubo[1][t] = float(10 * t);
    }
    CalcolaGenerazioneACS();
    EXPECT_NEAR(QW_gn_out[1], 300 + 10 + 30, 1e-3);
    d.numero_tubazioniACS = 0;
    CalcolaGenerazioneACS();

    d.acqua_calda = 0;
    Qh_W_Mese[1] = 1;
    CalcolaGenerazioneACS();
    EXPECT_NEAR(QW_gn_out[1], 300, 1e-3) << "without hot water the step changes nothing";
}

// Every heater of its own at UNI/TS 11300-2's generation efficiency for generators of hot water only
// (gas instantaneous type B with pilot 0.45, without 0.77, type C 0.80; gas storage 0.40, 0.72, 0.75;
// electric storage 0.75; direct-fired storage open chamber 0.70, condensing 0.90), as the standard is
// known and trade guides quote it; the LPG type C heater as the gas one. Hand figures:
// tests/engine/mano/generazione_acs_mano.py.
TEST_F(GenerazioneACS, EveryHeaterKindBurnsAtTheStandardsEfficiency)
{
    TipoDatiProgetto &d = c.dati();
    QW_integrazione[1] = 200;
    const struct { int tipo; double ingresso; } casi[] = {
        {0, 444.444}, {1, 259.740}, {2, 250.000}, {3, 500.000}, {4, 277.778},
        {5, 266.667}, {6, 266.667}, {7, 285.714}, {8, 222.222}, {12, 250.000},
        {9, 200.000}, {10, 200.000},   // the solar plant alone, a kind with no efficiency: nothing burnt
    };
    for (const auto &k : casi) {
        d.acqua_calda_tipo_apparecchio = k.tipo;
        CalcolaGenerazioneACS();
        EXPECT_NEAR(QW_gn_in[1], k.ingresso, 1e-2) << "kind " << k.tipo;
        EXPECT_NEAR(QW_gn_Mese[1], k.ingresso - 200, 1e-2) << "kind " << k.tipo;
        // The electric heater's input is electricity, to primary energy over the national efficiency.
        const double primaria = k.tipo == 6 ? k.ingresso / 0.4 : k.ingresso > 200 ? k.ingresso : 0;
        EXPECT_NEAR(Qp_W_Mese[1], primaria, 2e-2) << "kind " << k.tipo;
    }
}

// In a reference run the heater of its own is the reference's hot-water generator, at DM 26/06/2015
// App. A Tab. 8's hot-water column for the building's fuel: gaseous 0.85, liquid 0.80, solid biomass
// 0.65 (a type B storage heater's 0.40 left aside).
TEST_F(GenerazioneACS, AReferenceRunBurnsAtTheReferencesHotWaterEfficiency)
{
    TipoDatiProgetto &d = c.dati();
    QW_integrazione[1] = 200;
    d.acqua_calda_tipo_apparecchio = 3;
    const struct { const char *tipog; int combustibile; double ingresso; } casi[] = {
        {"C", 0, 200 / 0.85}, {"C", 2, 200 / 0.80}, {"B", 4, 200 / 0.65}};
    CalcoloRiferimentoInCorso = 1;
    for (const auto &k : casi) {
        d.tipog = k.tipog;
        d.TipoCombustibile = k.combustibile;
        CalcolaGenerazioneACS();
        EXPECT_NEAR(QW_gn_in[1], k.ingresso, 1e-2) << k.tipog << k.combustibile;
    }
    CalcoloRiferimentoInCorso = 0;
    CalcolaGenerazioneACS();
    EXPECT_NEAR(QW_gn_in[1], 200 / 0.40, 1e-2);
}

TEST_F(PassoACS, AuxiliaryPumps)
{
    TipoDatiProgetto &d = c.dati();
    d.acqua_calda = 1;
    d.acqua_calda_pompa_ricircolo_tipo = 1;
    d.acqua_calda_pompa_ricircolo_watt = 50;
    d.rinnovabili_st_potenza_elettrica_circolo = 40;
    for (int m = 1; m <= 12; ++m)
        Irradiazione_media_mensile_giornaliera_H_st[m] = float(m * 10);
    d.acqua_calda_pompa_collegamento_watt = 60;
    d.acqua_calda_pompa_collegamento_termica = 500;
    QW_integrazione[1] = 5000;   // 1867 W asked: above the exchanger
    QW_integrazione[2] = 100;
    QW_integrazione[7] = 100;
    CalcolaAusiliariElettrici();
    EXPECT_NEAR(Ene_ele_pompa_ricircolo[1], 66.96f, 1e-3f);
    float solare = 0;
    for (int m = 1; m <= 12; ++m)
        solare += Ene_ele_pompa_solare[m];
    EXPECT_NEAR(solare, 40 * 2000 / 1000.0 * 3.6, 1e-3);
    EXPECT_EQ(ScambiatoreNonCongruente, -1);
    EXPECT_NEAR(Ene_ele_pompa_collegamento[1], 31 * 24 * 60 / 1000.0 * 3.6, 1e-3);
    const double f2 = 100 / (28 * 24.0) * 1000 / 3.6 / 500;
    EXPECT_NEAR(Ene_ele_pompa_collegamento[2], f2 * 28 * 24 * 60 / 1000 * 3.6, 1e-4);
    EXPECT_FLOAT_EQ(Ene_ele_pompa_collegamento_recuperata[2], 0.85f * Ene_ele_pompa_collegamento[2]);
    // Without heating days the store is still charged: July's pump runs for the hot water it carries.
    const double f7 = 100 / (31 * 24.0) * 1000 / 3.6 / 500;
    EXPECT_NEAR(Ene_ele_pompa_collegamento[7], f7 * 31 * 24 * 60 / 1000 * 3.6, 1e-4);

    d.acqua_calda_pompa_ricircolo_tipo = 3;
    CalcolaAusiliariElettrici();
    EXPECT_EQ(Ene_ele_pompa_ricircolo[1], 0);
}

// The recirculation pump runs every hour of the month by its kind: continuously 1, on a timer 0.5, by
// the water's temperature 0.8 (50 W over January's 744 h: 133.92, 66.96 and 107.136 MJ); an unknown
// kind nothing.
TEST_F(PassoACS, RecirculationPumpRunsItsKindsShareOfTheHours)
{
    TipoDatiProgetto &d = c.dati();
    d.acqua_calda = 1;
    d.acqua_calda_pompa_ricircolo_watt = 50;
    const std::pair<int, double> casi[] = {{0, 1.0}, {1, 0.5}, {2, 0.8}, {3, 0}, {-1, 0}};
    for (const auto &[tipo, quota] : casi) {
        d.acqua_calda_pompa_ricircolo_tipo = tipo;
        CalcolaAusiliariElettrici();
        EXPECT_NEAR(Ene_ele_pompa_ricircolo[1], quota * 50 * 744 / 1000 * 3.6, 1e-3) << tipo;
        EXPECT_NEAR(Ene_ele_pompa_ricircolo[6], quota * 50 * 720 / 1000 * 3.6, 1e-3) << tipo;   // no heating, still hot water
    }
}

// The services' auxiliaries add up each month: the hot water's its recirculation pump (50 W on end) and
// its store connection pump (60 W, the exchanger asked more than its 500 W), 110 W x 744 h = 294.624 MJ
// in January; heating's its distribution pump (45 W at constant speed, 120.528 MJ) and the generator's
// 10 MJ; what the PV's 500 MJ leaves them.
TEST_F(PassoACS, EachServicesAuxiliariesAddUp)
{
    TipoDatiProgetto &d = c.dati();
    d.acqua_calda = 1;
    d.acqua_calda_pompa_ricircolo_tipo = 0;
    d.acqua_calda_pompa_ricircolo_watt = 50;
    d.acqua_calda_pompa_collegamento_watt = 60;
    d.acqua_calda_pompa_collegamento_termica = 500;
    QW_integrazione[1] = 5000;
    d.potenza_elettrica_distribuzione = 45;
    d.tipo_pompa_elettrica_distribuzione = 0;
    Q_gn_aux_mese[1] = 10;
    E_el_pv_out[1] = 500;
    CalcolaAusiliariElettrici();
    EXPECT_NEAR(Ene_ele_tot_aux_acs[1], 110.0 * 744 / 1000 * 3.6, 1e-3);
    EXPECT_NEAR(Ene_ele_tot_aux_risc[1], 45.0 * 744 / 1000 * 3.6 + 10, 1e-3);
    EXPECT_NEAR(Ene_ele_tot_aux[1], 155.0 * 744 / 1000 * 3.6 + 10, 1e-3);
    EXPECT_NEAR(Ele_eccesso[1], 500 - (155.0 * 744 / 1000 * 3.6 + 10), 1e-3);
}

// The auxiliaries' rules as functions of their own inputs, no project: the figures of
// tests/engine/mano/ausiliari_elettrici_mano.py (January, 744 h).
TEST(AusiliariPompe, EmittersAndRecirculationByTheirKindAndLoad)
{
    const float pieno = 321.408f;   // 120 W × 744 h
    const float kw = 744 * 3.6f;    // 1 kW over January's hours, MJ
    struct Pannelli {
        const char *nome;
        float potenza, potenza_pannelli;
        bool per_carico;
        int giorni;
        float calore, attesa;
    };
    const Pannelli pannelli[] = {
        {"continuous, whatever the load", 120, 10, false, 31, 2 * kw, pieno},
        {"by the load, 2 of 10 kW", 120, 10, true, 31, 2 * kw, 0.2f * pieno},
        {"by the load, 15 of 10 kW: held at 1", 120, 10, true, 31, 15 * kw, pieno},
        {"by the load, no need", 120, 10, true, 31, 0, 0},
        {"by the load, no panels' power: all the hours", 120, 0, true, 31, 2 * kw, pieno},
        {"no auxiliary power", 0, 10, false, 31, 2 * kw, 0},
        {"no heating day", 120, 10, false, 0, 2 * kw, 0},
    };
    for (const Pannelli &c : pannelli)
        EXPECT_NEAR(ausiliari::EnergiaAusiliariPannelli(c.potenza, c.potenza_pannelli, c.per_carico, c.giorni, c.calore),
                    c.attesa, 1e-3)
            << c.nome;

    // 50 W over 744 h: 133.920 MJ continuous, 66.960 by timer, 107.136 by temperature; other kinds none.
    const std::pair<int, float> ricircolo[] = {{0, 133.92f}, {1, 66.96f}, {2, 107.136f}, {3, 0}, {-1, 0}};
    for (const auto &[tipo, attesa] : ricircolo)
        EXPECT_NEAR(ausiliari::EnergiaPompaRicircolo(tipo, 50, 31), attesa, 1e-3) << "kind " << tipo;
    EXPECT_EQ(ausiliari::EnergiaPompaRicircolo(0, 50, 0), 0);
}

TEST(AusiliariPompe, SolarPumpSharesItsYearByTheSunAndTheConnectionPumpByTheLoad)
{
    // The same daily sun every month: each month's share is its days over 365 of the 2000 h,
    // February 153.42 h; 40 W over the year 288 MJ.
    const int giorni[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    SerieMesi sole{};
    for (int m = 1; m <= 12; ++m)
        sole[m] = 10.0f * float(giorni[m]);
    const SerieMesi e = ausiliari::EnergiaPompaSolare(40, sole);
    double anno = 0;
    for (int m = 1; m <= 12; ++m) {
        EXPECT_NEAR(e[m], 40 * 2000.0 * giorni[m] / 365 / 1000 * 3.6, 1e-3) << "month " << m;
        anno += e[m];
    }
    EXPECT_NEAR(e[2], 40 * 153.42 / 1000 * 3.6, 1e-3);
    EXPECT_NEAR(anno, 288, 1e-2);
    // A month of negative irradiation counts as none; a year without sun has no pump.
    sole[7] = -50;
    EXPECT_EQ(ausiliari::EnergiaPompaSolare(40, sole)[7], 0);
    EXPECT_NEAR(ausiliari::EnergiaPompaSolare(40, sole)[1], 40 * 2000.0 * 310 / (3650 - 310) / 1000 * 3.6, 1e-3);
    EXPECT_EQ(ausiliari::EnergiaPompaSolare(40, SerieMesi{})[1], 0);

    // The connection pump, 60 W, a 10,000 W exchanger: the factor is the store's mean load over the
    // exchanger's power, f × hours × 60 W; held at 1, which marks the exchanger, above it.
    SerieMesiInt g{};
    g[1] = 31;
    g[2] = 28;
    SerieMesi calore{};
    calore[1] = 5 * 744 * 3.6f;    // 5 kW over January: f 0.5
    calore[2] = 15 * 672 * 3.6f;   // 15 kW over February: f held at 1
    ausiliari::PompaCollegamento p = ausiliari::EnergiaPompaCollegamentoAccumulo(10000, 60, g, calore);
    EXPECT_NEAR(p.energia[1], 0.5 * 744 * 60 / 1000 * 3.6, 1e-3);
    EXPECT_NEAR(p.energia[2], 672 * 60 / 1000.0 * 3.6, 1e-3);
    EXPECT_EQ(p.energia[3], 0) << "no day of hot water";
    EXPECT_TRUE(p.scambiatore_non_congruente);
    calore[2] = 2 * 672 * 3.6f;
    p = ausiliari::EnergiaPompaCollegamentoAccumulo(10000, 60, g, calore);
    EXPECT_NEAR(p.energia[2], 0.2 * 672 * 60 / 1000 * 3.6, 1e-3);
    EXPECT_FALSE(p.scambiatore_non_congruente);
    // Without an exchanger's power there is no factor.
    EXPECT_EQ(ausiliari::EnergiaPompaCollegamentoAccumulo(0, 60, g, calore).energia[1], 0);
}

// The emitters' auxiliaries of 120 W run through the heating hours, continuously at their power; run
// by the load ("Intermittente") at the zone's mean power over the terminals' 10 kW: 2 kW in January is
// 0.2, 321.408 x 0.2 MJ; a load above the terminals' power no more than their full power.
TEST_F(PassoACS, EmittersAuxiliariesContinuousOrByTheLoad)
{
    ZonaTermica &z = c.zona(1);
    z.potenza_ausiliari_pannelli_radianti = 120;
    z.potenza_totale_pannelli_radianti = 10;
    // The emitters run over their zone's heating days.
    for (int m = 1; m <= 12; ++m)
        GGme_zona[m][1] = float(GGme[m]);
    const double pieno = 120.0 * 744 / 1000 * 3.6;   // 321.408 MJ
    struct Caso {
        int modo;
        double kw, atteso;
    };
    for (const Caso &k : {Caso{0, 2, pieno}, {1, 2, 0.2 * pieno}, {1, 15, pieno}, {1, 0, 0}}) {
        z.modalita_funzionamento_ausiliari_pannelli_radianti = k.modo;
        Q_H_netto_zona[1][1] = float(k.kw * 744 * 3.6);
        CalcolaAusiliariElettrici();
        EXPECT_NEAR(Ene_ele_ausiliari_emisssione[1], k.atteso, 1e-2) << k.modo << " " << k.kw;
        EXPECT_EQ(Ene_ele_ausiliari_emisssione[6], 0) << "no heating days";
    }
}

// The loop pump's 2000 hours a year follow the sun each month brings to the collectors: the month's
// mean daily irradiation times its days, which is what the collectors' step holds for the month.
TEST_F(PassoACS, SolarPumpHoursAreTheMonthsShareOfTheYearsSun)
{
    const int giorni[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const struct {
        const char *nome;
        double giornaliera[13];   // mean daily irradiation on the collectors, MJ/m² a day
        int mese;                 // a month whose hours are worked out by hand
        double ore_mese;
    } casi[] = {
        // The same sun every day: 2000 x 28 / 365 h in February.
        {"the same daily sun all year", {0, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15}, 2, 153.42},
        // Collectors at 45° facing south: 5454.7 MJ/m² a year, July's 21.3 x 31 = 660.3 of them.
        {"a typical year", {0, 8.6, 11.3, 14.9, 17.5, 19.4, 20.2, 21.3, 20.0, 16.8, 12.6, 9.0, 7.5}, 7, 242.10},
    };
    for (const auto &c0 : casi) {
        SCOPED_TRACE(c0.nome);
        AzzeraRisultati();
        TipoDatiProgetto &d = c.dati();
        d.acqua_calda = 1;
        d.rinnovabili_st_potenza_elettrica_circolo = 40;
        double anno_sole = 0;
        for (int m = 1; m <= 12; ++m) {
            Irradiazione_media_mensile_giornaliera_H_st[m] = float(c0.giornaliera[m] * giorni[m]);
            anno_sole += c0.giornaliera[m] * giorni[m];
        }
        CalcolaAusiliariElettrici();
        double anno = 0;
        for (int m = 1; m <= 12; ++m) {
            const double ore = 2000 * c0.giornaliera[m] * giorni[m] / anno_sole;
            EXPECT_NEAR(Ene_ele_pompa_solare[m], 40 * ore / 1000 * 3.6, 1e-4) << "month " << m;
            anno += Ene_ele_pompa_solare[m];
        }
        EXPECT_NEAR(Ene_ele_pompa_solare[c0.mese], 40 * c0.ore_mese / 1000 * 3.6, 1e-3);
        EXPECT_NEAR(anno, 40 * 2000 / 1000.0 * 3.6, 1e-3);
    }
}

TEST_F(PassoACS, PhotovoltaicCoveringAMonthTakesOutThatMonthOnly)
{
    TipoDatiProgetto &d = c.dati();
    d.usaFotovoltaico = 1;
    d.potenza_elettrica_distribuzione = 100;
    d.potenza_utile = 0;
    for (int m = 1; m <= 12; ++m) {
        Qaux_d_Mese[m] = GGme[m] > 0 ? 10.0f : 0.0f;
        Q_gn_aux_prim_mese[m] = GGme[m] > 0 ? 4.0f : 0.0f;   // the burner's fan, primary
    }
    Qaux_d_tot = 60;
    E_el_pv_out[1] = 1000;   // January's pump: 100 W x 744 h = 267.84 MJ
    E_el_pv_out[2] = 10;
    CalcolaAusiliariElettrici();
    EXPECT_NEAR(Qaux_d_ele[1], 267.84f, 1e-2f);
    EXPECT_GT(Ele_eccesso[1], 0);
    EXPECT_LT(Ele_eccesso[2], 0);
    EXPECT_EQ(Qaux_d_Mese[1], 0);
    EXPECT_FLOAT_EQ(Qaux_d_Mese[2], 10);
    EXPECT_EQ(Q_gn_aux_prim_mese[1], 0) << "the generator's auxiliaries of the covered month go too";
    EXPECT_FLOAT_EQ(Q_gn_aux_prim_mese[2], 4);
    EXPECT_FLOAT_EQ(Qaux_d_tot, 50) << "the year is the sum of its months";
    float risc = 0;
    for (int m = 1; m <= 12; ++m)
        risc += Ene_ele_tot_aux_risc[m];
    EXPECT_FLOAT_EQ(Ene_ele_tot_aux_risc_tot, risc);
}

} // namespace
