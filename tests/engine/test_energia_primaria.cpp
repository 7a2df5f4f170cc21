// Energy balance by carrier and primary energy: small balances set by hand in the result store, in the
// form of the worked examples of ISO/TR 52000-2 (an all-electric building on the grid, grid plus PV
// used on site, a gas boiler with PV), with the Italian factors; exported energy that does not lower
// the non-renewable primary energy; the hot-water generator; the division among zones.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"

#include "engine/freddo_pdc.h"
#include "engine/nomi_risultati.h"
#include "engine/passi_calcolo.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_servizi.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using Campo = float ValoriServizi::*;

// Factors of the national rules: grid electricity, natural gas, PV.
constexpr float fRenEle = 0.47f, fNrenEle = 1.95f, fTotEle = 2.42f;
constexpr float fNrenGas = 1.05f;

void Vicino(float atteso, float valore, const char *cosa)
{
    EXPECT_NEAR(valore, atteso, 1e-4f * std::max(1.0f, std::fabs(atteso))) << cosa;
}

class BilancioVettori : public ::testing::Test {
protected:
    void SetUp() override
    {
        AzzeraRisultati();
        Servizi().illuminazione = {};
        Servizi().trasporto = {};
        Servizi().uta = {};
        ElencoAvvisiFabbisogno.Azzera();
        ElencoNote.Azzera();
        p.Zona(100, 270);
        TipoDatiProgetto &d = DatiProgetto;
        d.categoria = QStringLiteral("E.2");   // offices: lighting and lifts count in the totals
        d.area_pavi = 100;
        d.Volume_acqua_calda = 200;
        d.acqua_calda_tipo_apparecchio = 9;   // solar: no generator input of its own
        d.fp_ren_ele = fRenEle;
        d.fp_n_ren_ele = fNrenEle;
        d.fp_tot_ele = fTotEle;
        d.fp_n_ren_fossile = fNrenGas;
        d.fp_tot_fossile = fNrenGas;
        d.fp_ren_foto = 1;
        d.fp_tot_foto = 1;
        d.fp_ren_sole = 1;
        d.fp_tot_sole = 1;
    }

    void Fotovoltaico(int mese, float E)
    {
        DatiProgetto.rinnovabili_fotovoltaico = 1;
        E_el_pv_out[mese] = E;
        E_el_pv_out_tot += E;
    }

    // As the passes do: the second execution assigns PV with the shares the first one left, and each
    // pass starts with empty message lists.
    static void Calcola()
    {
        CalcolaEnergiaPrimaria();
        ElencoAvvisiFabbisogno.Azzera();
        CalcolaEnergiaPrimaria();
    }

    AmbienteProva ambiente;
    CostruttoreProgetto p;
};

TEST_F(BilancioVettori, AllElectricBuildingOnTheGrid)
{
    // A heat pump: January and December, 40 MJ of auxiliaries, 160 MJ to the compressor, 480 MJ taken
    // from the outdoor air; 50 MJ of lighting every month.
    DatiProgetto.tipog = QStringLiteral("P");
    for (int m : {1, 12}) {
        Ene_ele_tot_aux_risc[m] = 40;
        Stato().freddo_pdc.pdc.E_ingresso[m] = 160;
        energia_ambiente_PDC[m] = 480;
    }
    for (int m = 1; m <= 12; ++m)
        FabbisognoIlluminazione[m] = 50;
    Q_e_in_anno[1] = 1;   // the one zone takes all the heating
    Calcola();

    // Everything comes from the grid: delivered = need, nothing on site, nothing exported.
    Vicino(200, energia_elettrica_nearby[1].H, "grid H January");
    Vicino(50, energia_elettrica_nearby[6].L, "grid L June");
    Vicino(400 + 600, energia_elettrica_nearby[0].Totale, "grid year");
    EXPECT_EQ(energia_elettrica_exported[0], ValoriServizi{});
    EXPECT_EQ(energia_elettrica_onsite[0], ValoriServizi{});

    // Heating: nren 1.95 x 200; ren 0.47 x 200 plus the ambient heat, month by month.
    Vicino(fNrenEle * 200, energia_primaria_nren[1].H, "nren H January");
    Vicino(fRenEle * 200 + 480, energia_primaria_ren[1].H, "ren H January");
    Vicino(2 * (fRenEle * 200 + 480), energia_primaria_ren[0].H, "ren H year");
    // The carrier's year entry holds no ambient heat; the service's year does.
    Vicino(0, energia_primaria_ren_termica_onsite[0].H, "ambient heat not in the carrier's year");
    Vicino(12 * fNrenEle * 50, energia_primaria_nren[0].L, "nren L year");
    const float ren = 2 * (fRenEle * 200 + 480) + 12 * fRenEle * 50;
    const float nren = fNrenEle * (400 + 600);
    Vicino(ren, energia_primaria_ren[0].Totale, "ren year");
    Vicino(nren + ren, energia_primaria_tot[0].Totale, "tot year");
    Vicino(ren / (ren + nren), QR[0].Totale, "QR year");
    Vicino(0, QR[6].H, "QR of a month without heating");

    // Indices over the 100 m2 of floor, in kWh.
    Vicino(nren / 100 / 3.6f, EPgl_nren(), "EPgl,nren");
    Vicino(ren / 100 / 3.6f, EPgl_ren(), "EPgl,ren");
    Vicino(EPgl_nren(), EPI_nren[1].Totale, "one zone of the whole floor");
}

TEST_F(BilancioVettori, ResidentialTotalsLeaveOutLightingAndLifts)
{
    // DM 26/06/2015: a residential building's global index counts heating, cooling, hot water and
    // ventilation; lighting and lifts count outside the residential uses only (colleges, convents,
    // prisons and barracks are not residential to the decree, nor are hotels). January: 100 MJ of
    // heating auxiliaries, 50 of lighting, 30 of lifts, 90 MJ of PV; grid electricity at 1.95, PV at 0.
    struct Caso {
        const char *categoria;
        bool conta;
    };
    const Caso casi[] = {
        {"E.1(1) esclusi collegi, case di pena, conventi e caserme", false},
        {"E.1(2)", false},
        {"E.1(1) collegi, case di pena, conventi e caserme", true},
        {"E.1(3)", true},
        {"E.2", true},
        {"E.8", true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.categoria);
        AzzeraRisultati();
        Servizi().illuminazione = {};
        Servizi().trasporto = {};
        DatiProgetto.categoria = QString::fromLatin1(c.categoria);
        Ene_ele_tot_aux_risc[1] = 100;
        FabbisognoIlluminazione[1] = 50;
        FabbisognoTrasporto[1] = 30;
        Q_e_in_anno[1] = 1;
        Fotovoltaico(1, 90);
        Calcola();

        // The PV serves the services counted, by their share of the counted need.
        const float contato = c.conta ? 180.0f : 100.0f;
        Vicino(100 - 90 * 100 / contato, energia_elettrica_nearby[1].H, "grid H");
        Vicino(c.conta ? 50 - 90 * 50 / contato : 50, energia_elettrica_nearby[1].L, "grid L");
        Vicino(c.conta ? 30 - 90 * 30 / contato : 30, energia_elettrica_nearby[1].T, "grid T");
        // Lighting and lifts keep their own primary energy, shown by service.
        Vicino(fNrenEle * energia_elettrica_nearby[1].L, energia_primaria_nren[0].L, "nren L");
        Vicino(fNrenEle * energia_elettrica_nearby[1].T, energia_primaria_nren[0].T, "nren T");
        const float nren = fNrenEle * (contato - 90);
        Vicino(nren, energia_primaria_nren[0].Totale, "nren year");
        Vicino(nren / 100 / 3.6f, EPgl_nren(), "EPgl,nren");
        Vicino(EPgl_nren(), EPI_nren[1].Totale, "the zone's index");
        const float ren = fRenEle * (contato - 90) + 90;
        Vicino(ren / 100 / 3.6f, EPgl_ren(), "EPgl,ren");
        Vicino((nren + ren) / 100 / 3.6f, EPgl_tot(), "EPgl,tot");
    }
}

TEST_F(BilancioVettori, GridPlusPVUsedOnSite)
{
    // January: 40 MJ of auxiliaries and 160 MJ of compressor; 100 MJ of PV, all of it used on site.
    DatiProgetto.tipog = QStringLiteral("P");
    Ene_ele_tot_aux_risc[1] = 40;
    Stato().freddo_pdc.pdc.E_ingresso[1] = 160;
    Fotovoltaico(1, 100);
    Calcola();

    Vicino(100, energia_elettrica_utilizzata[1].H, "PV used");
    Vicino(100, energia_elettrica_onsite[1].H, "PV delivered on site");
    Vicino(100, energia_elettrica_nearby[1].H, "grid: 200 - 100");
    // PV beyond the auxiliaries' own 40 MJ runs the compressor: nothing is exported.
    Vicino(60, fv_eccedente_H[1], "PV beyond the auxiliaries");
    EXPECT_EQ(energia_elettrica_exported[1], ValoriServizi{});
    Vicino(fNrenEle * 100, energia_primaria_nren[1].H, "nren H");
    Vicino(100 + fRenEle * 100, energia_primaria_ren[1].H, "ren H: PV plus the grid's renewable part");
    EXPECT_EQ(ElencoAvvisiFabbisogno.Conteggio(), 0);
}

// ISO/TR 52000-2 Annex J: 100 kWh of electricity, 50 of them from PV used on site, the rest from the
// grid at 0.5 renewable and 2.0 non-renewable: 75 kWh renewable, 100 non-renewable, whatever the
// service that uses the electricity.
TEST_F(BilancioVettori, OnSitePVIsRenewableForEveryService)
{
    struct Caso {
        const char *nome;
        Campo k;
        std::function<void()> fabbisogno;
    };
    const float kWh = 3.6f;
    const Caso casi[] = {
        {"heating", &ValoriServizi::H, [&] { Ene_ele_tot_aux_risc[1] = 100 * kWh; }},
        {"lighting", &ValoriServizi::L, [&] { FabbisognoIlluminazione[1] = 100 * kWh; }},
        {"lifts", &ValoriServizi::T, [&] { FabbisognoTrasporto[1] = 100 * kWh; }},
        {"ventilation", &ValoriServizi::V, [&] {
             DatiProgetto.UTA = 1;
             EnergiaVentilatoreMandata[1] = 100 * kWh;
         }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        AzzeraRisultati();
        Servizi().illuminazione = {};
        Servizi().trasporto = {};
        Servizi().uta = {};
        TipoDatiProgetto &d = DatiProgetto;
        d.UTA = 0;
        d.fp_ren_ele = 0.5f, d.fp_n_ren_ele = 2.0f, d.fp_tot_ele = 2.5f;
        d.fp_ren_foto = 1, d.fp_n_ren_foto = 0, d.fp_tot_foto = 1;
        c.fabbisogno();
        Fotovoltaico(1, 50 * kWh);
        Calcola();
        Vicino(50 * kWh, energia_elettrica_nearby[1].*c.k, "grid");
        Vicino(50 * kWh, energia_elettrica_onsite[1].*c.k, "PV on site");
        Vicino(75 * kWh, energia_primaria_ren[1].*c.k, "renewable");
        Vicino(100 * kWh, energia_primaria_nren[1].*c.k, "non-renewable");
        Vicino(75.0f / 175, QR[1].*c.k, "renewable share");
        Vicino(50 * kWh, energia_elettrica_onsite[0].*c.k, "PV on site, year");
        EXPECT_EQ(energia_elettrica_exported[1], ValoriServizi{});
    }
}

// Solar heat above the month's hot-water need serves nothing and is not credited.
TEST_F(BilancioVettori, SolarHeatAboveTheNeedIsNotDelivered)
{
    Q_sol_out[6] = 600;
    QW_eccesso_solare[6] = 100;   // the need was 500
    Q_sol_out[1] = 200;           // January: all of it used
    Calcola();
    Vicino(500, energia_termica_onsite[6].W, "June");
    Vicino(200, energia_termica_onsite[1].W, "January");
    Vicino(700, energia_termica_onsite[0].W, "year");
    Vicino(500, energia_primaria_ren[6].W, "renewable June");
}

TEST_F(BilancioVettori, GasBoilerWithPV)
{
    // January: the boiler takes 1000 MJ of gas for heating; hot water from an instantaneous type-B
    // heater without pilot (0.77): 77 MJ asked, 100 MJ of gas. Auxiliaries 30 (H) and 10 (W), PV 20.
    TipoDatiProgetto &d = DatiProgetto;
    d.acqua_calda_tipo_apparecchio = 1;
    Qgn_in_HW[1] = 1000;
    QW_gn_out[1] = 77;
    Ene_ele_tot_aux_risc[1] = 30;
    Ene_ele_tot_aux_acs[1] = 10;
    Fotovoltaico(1, 20);
    Calcola();

    Vicino(100, fab_ACS_in[1], "hot-water generator input");
    Vicino(1000, energia_fossile_nearby[1].H, "gas H");
    Vicino(100, energia_fossile_nearby[1].W, "gas W");
    // PV divided 3:1 like the need (30:10), all of it used by the auxiliaries.
    Vicino(15, energia_elettrica_onsite[1].H, "PV H");
    Vicino(5, energia_elettrica_onsite[1].W, "PV W");
    Vicino(15, energia_elettrica_nearby[1].H, "grid H");
    Vicino(5, energia_elettrica_nearby[1].W, "grid W");
    Vicino(fNrenGas * 1000 + fNrenEle * 15, energia_primaria_nren[1].H, "nren H");
    Vicino(15 + fRenEle * 15, energia_primaria_ren[1].H, "ren H");
    Vicino(fNrenGas * 100 + fNrenEle * 5, energia_primaria_nren[1].W, "nren W");
    Vicino(5 + fRenEle * 5, energia_primaria_ren[1].W, "ren W");
    // The year's PV share is that of the year's need: the same 3:1 here.
    Vicino(15, energia_elettrica_onsite[0].H, "PV H year");
    Vicino(fNrenGas * 1100 + fNrenEle * 20, energia_primaria_nren[0].Totale, "nren year");
}

TEST_F(BilancioVettori, AuxiliariesOfOneGeneratorForBothServicesFollowItsOutputShares)
{
    // Hot water from the heating generator, its output 70:30 in January: the boiler's own auxiliaries
    // (60) split so, the network's pump (30) and the emitters' fans (10) the heating's whole (UNI/TS
    // 11300-2 W_H,d, W_H,e): H 40 + 0.7 x 60 = 82, W 0.3 x 60 = 18 beside the hot-water plant's own
    // pumps (25 a month). February the generator is idle and draws nothing. Fans without an
    // air-handling unit count nowhere.
    DatiProgetto.ACSInRisc = 1;
    Q_gn_aux_mese[1] = 60;
    Qaux_d_ele[1] = 30;
    Ene_ele_ausiliari_emisssione[1] = 10;
    Ene_ele_tot_aux_risc[1] = 100;
    for (int m : {1, 2}) {
        Ene_ele_tot_aux_acs[m] = 25;
        EnergiaVentilatoreMandata[m] = 10;
    }
    proporzione_H[1] = 0.7f;
    proporzione_W[1] = 0.3f;
    Calcola();
    for (const ServiziMesi *t : {&fabbisogno_elettrico_ausiliari, &fabbisogno_elettrico_totale}) {
        Vicino(82, (*t)[1].H, "H January");
        Vicino(18 + 25, (*t)[1].W, "W January");
        EXPECT_EQ((*t)[2].H, 0);
        Vicino(25, (*t)[2].W, "W February");
        EXPECT_EQ((*t)[0].V, 0);
        Vicino(100 + 2 * 25, (*t)[0].Totale, "year");
    }
}

TEST_F(BilancioVettori, ExportedElectricityDoesNotLowerTheNonRenewablePrimaryEnergy)
{
    // January: a boiler (1000 MJ of gas) whose auxiliaries take 100 MJ, and 300 MJ of PV: 200 exported.
    Qgn_in_HW[1] = 1000;
    Ene_ele_tot_aux_risc[1] = 100;
    Fotovoltaico(1, 300);
    // July: PV and the CHP unit produce with no need at all; all of it is exported.
    Fotovoltaico(7, 500);
    Servizi().cogenerazione.CogenerazioneEnergiaElettrica[7] = 50;
    Calcola();

    Vicino(200, energia_elettrica_eccesso[1].H, "excess");
    Vicino(200, energia_elettrica_exported[1].H, "exported H: the excess, once");
    Vicino(200, energia_elettrica_exported[1].Totale, "exported January");
    Vicino(550, energia_elettrica_exported[7].Totale, "exported July: PV and CHP");
    Vicino(750, energia_elettrica_exported[0].Totale, "exported year");
    EXPECT_EQ(energia_elettrica_exported[7].H, 0);
    // The export takes nothing off the gas: nren is the gas's alone.
    Vicino(fNrenGas * 1000, energia_primaria_nren[1].H, "nren H");
    Vicino(fNrenGas * 1000, energia_primaria_nren[0].Totale, "nren year");
    // Renewable: the 100 MJ of PV used on site, not the 200 exported.
    Vicino(100, energia_primaria_ren[1].H, "ren H");
    Vicino(0, energia_primaria_ren[7].Totale, "ren July");
    EXPECT_EQ(ElencoAvvisiFabbisogno.Conteggio(), 0);
}

TEST_F(BilancioVettori, CoolingCoveredExactlyOnSiteAndTheYearShareOfPV)
{
    // January: 100 MJ of heating auxiliaries, no PV. July: chillers take 100 MJ and the PV gives
    // exactly 100. The year's need is half heating, half cooling.
    DatiProgetto.fp_n_ren_foto = 0.2f;
    Ene_ele_tot_aux_risc[1] = 100;
    Stato().freddo_pdc.Qe_l[7] = 100;
    Stato().freddo_pdc.Ene_ele_raff_zone[7] = 100;
    Fotovoltaico(7, 100);
    Calcola();

    // Need equal to production: nothing from the grid, nothing exported; the cooling's non-renewable
    // primary energy is the PV's alone, and the cooling efficiency is over that: 250 / (0.2 x 100).
    Vicino(100, energia_elettrica_utilizzata[7].C, "used C");
    EXPECT_EQ(energia_elettrica_da_integrare[7].C, 0);
    EXPECT_EQ(energia_elettrica_exported[7], ValoriServizi{});
    Vicino(0, energia_elettrica_nearby[0].C, "C from the grid, year");
    Vicino(0.2f * 100, energia_primaria_nren[7].C, "nren C: the PV alone");
    Vicino(0.2f * 100, energia_primaria_nren[0].C, "nren C, year");
    Q_C_edificio_mese[7] = 250;
    CalcolaIndiciPrestazione();
    Vicino(250 / (0.2f * 100), eta_2105_C, "EtaC");

    // PV to the auxiliaries: the year's share of the year's production (0.5 x 100 each), not the sum
    // of the months (0 for heating, 100 for cooling); the year's surplus of cooling goes negative.
    Vicino(100, fv_ausiliari_C[7], "PV to the chillers in July");
    Vicino(0, fv_ausiliari_H[7], "no PV to heating in July");
    Vicino(0.5f * 100, fv_ausiliari_H[0], "PV to heating, year");
    Vicino(0.5f * 100, fv_ausiliari_C[0], "PV to cooling, year");
    Vicino(100, fv_utilizzata_C[0], "PV used by cooling, year");
    Vicino(0.5f * 100 - 100, fv_eccedente_C[0], "cooling surplus, year, not clamped");
    Vicino(0.5f * 100, fv_eccedente_H[0], "heating surplus, year");
    Vicino(100 - 100, fv_eccedente[0], "plant surplus, year");
    Vicino(0.5f * 100, energia_elettrica_onsite[0].H, "on site H, year share");
    Vicino(100, energia_elettrica_onsite[0].Totale, "on site, year: sum of the months");
}

// June of an office: its chillers take 300 MJ and its lighting 100, the PV gives 200. The PV goes to
// each use by its share of the month's need, 300 / 400 and 100 / 400: 150 and 50 MJ, each used whole,
// the rest of each need from the grid. July: the same uses and 600 MJ of PV, 450 and 150 by the
// shares, each use covered and 150 + 50 MJ exported. A month only partly covered lowers the cooling's
// non-renewable primary energy by what the PV covers, and the cooling efficiency is over that figure:
// QC,nd 900 MJ over 1.95 x 150.
TEST_F(BilancioVettori, CoolingAndLightingShareTheMonthsPV)
{
    DatiProgetto.fp_n_ren_foto = 0;
    for (int m : {6, 7}) {
        Stato().freddo_pdc.Qe_l[m] = 300;
        Stato().freddo_pdc.Ene_ele_raff_zone[m] = 300;
        Servizi().illuminazione.FabbisognoIlluminazione[m] = 100;
        Q_C_edificio_mese[m] = 450;
    }
    Fotovoltaico(6, 200);
    Fotovoltaico(7, 600);
    Calcola();

    struct Caso {
        int mese;
        Campo k;
        float produzione, usata, rete, esportata;
    };
    const Caso casi[] = {
        {6, &ValoriServizi::C, 0.75f * 200, 0.75f * 200, 300 - 0.75f * 200, 0},
        {6, &ValoriServizi::L, 0.25f * 200, 0.25f * 200, 100 - 0.25f * 200, 0},
        {7, &ValoriServizi::C, 0.75f * 600, 300, 0, 0.75f * 600 - 300},
        {7, &ValoriServizi::L, 0.25f * 600, 100, 0, 0.25f * 600 - 100},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.mese);
        Vicino(c.produzione, produzione_in_situ_servizi[c.mese].*c.k, "on-site share");
        Vicino(c.usata, energia_elettrica_utilizzata[c.mese].*c.k, "used");
        Vicino(c.rete, energia_elettrica_nearby[c.mese].*c.k, "from the grid");
        Vicino(c.esportata, energia_elettrica_exported[c.mese].*c.k, "exported");
        Vicino(fNrenEle * c.rete, energia_primaria_nren[c.mese].*c.k, "nren");
    }
    Vicino(fNrenEle * 150, energia_primaria_nren[0].C, "nren C, year");
    CalcolaIndiciPrestazione();
    Vicino(900 / (fNrenEle * 150), eta_2105_C, "EtaC");
}

TEST_F(BilancioVettori, NegativeRenewablePrimaryEnergyIsClampedWithOneWarning)
{
    // More exported than delivered in two months: both clamp, one warning; none in a reference run. A
    // cogenerator declared renewable exports 200 of its 300 MJ at its factor, with nothing renewable
    // delivered: ren goes negative.
    TipoDatiProgetto &d = DatiProgetto;
    d.rinnovabili_cogenerazione = 1;
    d.fp_ren_coge = 1;
    for (int m : {1, 2}) {
        Ene_ele_tot_aux_risc[m] = 100;
        CogenerazioneEnergiaElettrica[m] = 300;
    }
    Calcola();
    Vicino(0, energia_primaria_ren_elettrica_onsite[1].H, "no PV on site");
    Vicino(200, energia_primaria_ren_elettrica_exported[1].H, "exported at the cogenerator's factor");
    EXPECT_EQ(energia_primaria_ren[1].H, 0);
    EXPECT_EQ(energia_primaria_ren[2].H, 0);
    EXPECT_EQ(energia_primaria_ren[0].H, 0);
    ASSERT_EQ(ElencoAvvisiFabbisogno.Conteggio(), 1);
    EXPECT_EQ(ElencoAvvisiFabbisogno.Testo(1), "Gli impianti di energia rinnovabile sono probabilmente sovrastimati");
    // The same export at a non-renewable factor: 200 x 0.5 taken off nothing delivered stops at 0.
    d.fp_n_ren_coge = 0.5f;
    Calcola();
    Vicino(100, energia_primaria_nren_elettrica_exported[1].H, "exported nren");
    EXPECT_EQ(energia_primaria_nren[1].H, 0);
    EXPECT_EQ(energia_primaria_nren[0].Totale, 0);
    d.fp_n_ren_coge = 0;
    Calcola();

    ElencoAvvisiFabbisogno.Azzera();
    CalcoloRiferimentoInCorso = 1;
    d.Volume_acqua_calda = 0;
    CalcolaEnergiaPrimaria();
    CalcoloRiferimentoInCorso = 0;
    ASSERT_EQ(ElencoAvvisiFabbisogno.Conteggio(), 1);
    EXPECT_EQ(ElencoAvvisiFabbisogno.Testo(1), "Occorre indicare l'acqua calda richiesta per ACS");
}

TEST_F(BilancioVettori, TheCogeneratorsFuelIsChargedAsTheRecordSharesIt)
{
    // January: 1000 MJ of the unit's fuel, 600 in the heating's record and 400 in the hot water's (its
    // heat's shares). Each service is charged the fuel its record holds, at the fuel's factor, and no
    // other use any of it: nothing of it is lost or counted twice.
    DatiProgetto.rinnovabili_cogenerazione = 1;
    const auto unita = [](float ingresso) {
        QuotaGeneratoreBilancio g;
        g.tipo = TipoGeneratoreBilancio::Cogeneratore;
        g.vettore = VettoreBilancio::Combustibile;
        g.calore = 0.5f * ingresso;
        g.ingresso = ingresso;
        return g;
    };
    BilancioMese(ServizioBilancio::Riscaldamento, 1).generatori[bilancio::Cogeneratore] = unita(600);
    BilancioMese(ServizioBilancio::AcquaCalda, 1).generatori[bilancio::Cogeneratore] = unita(400);
    Calcola();
    Vicino(600, energia_fossile_nearby[1].H, "fuel H");
    Vicino(400, energia_fossile_nearby[1].W, "fuel W");
    Vicino(0, energia_fossile_nearby[1].L, "fuel L");
    Vicino(1000, energia_fossile_nearby[0].Totale, "the unit's whole fuel");
    Vicino(fNrenGas * 600, energia_primaria_nren[1].H, "nren H");
    Vicino(fNrenGas * 400, energia_primaria_nren[1].W, "nren W");
    Vicino(fNrenGas * 1000, energia_primaria_nren[0].Totale, "nren year");
}

TEST_F(BilancioVettori, OnSiteAndExportedElectricityFactorsFollowThePlantFlags)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.fp_ren_foto = 1, d.fp_n_ren_foto = 0.1f, d.fp_tot_foto = 1.1f;
    d.fp_ren_coge = 0.2f, d.fp_n_ren_coge = 0.9f, d.fp_tot_coge = 1.3f;
    d.fp_ren_bio = 0.8f;
    Ene_ele_tot_aux_risc[1] = 100;
    E_el_pv_out[1] = E_el_pv_out_tot = 300;   // 300 on site, 200 exported
    // On-site electricity is the PV's, at the PV's factors. Exported electricity leaves at the factors
    // of the carrier that made it, PV covering the need first: beside a cogenerator of 100 MJ, 200 of PV
    // and all the unit's 100 are exported, ren 200 x 1 + 100 x 0.2 = 220, nren 200 x 0.1 + 100 x 0.9
    // = 110; a unit that makes nothing leaves the PV's figures.
    struct Caso {
        int fv, coge, bio;
        float chp, ren_onsite, nren_onsite, tot_onsite, ren_exp, nren_exp;
    };
    const Caso casi[] = {
        {0, 0, 0, 0, 300, 0, 0, 0, 0},
        {1, 0, 0, 0, 300, 30, 330, 200, 20},
        {1, 1, 0, 0, 300, 30, 330, 200, 20},
        {1, 1, 0, 100, 300, 30, 330, 220, 110},
        // A biomass generator makes no electricity: the exported keeps the factor of the carrier that made it.
        {1, 0, 1, 0, 300, 30, 330, 200, 20},
        {1, 1, 1, 100, 300, 30, 330, 220, 110},
    };
    for (const Caso &c : casi) {
        d.rinnovabili_fotovoltaico = c.fv, d.rinnovabili_cogenerazione = c.coge, d.rinnovabili_biomasse = c.bio;
        CogenerazioneEnergiaElettrica[1] = c.chp;
        Calcola();
        SCOPED_TRACE(testing::Message() << "flags " << c.fv << c.coge << c.bio << ", cogenerated " << c.chp);
        Vicino(c.ren_onsite, energia_primaria_ren_elettrica_onsite[1].H, "ren on site");
        Vicino(c.nren_onsite, energia_primaria_nren_elettrica_onsite[1].H, "nren on site");
        Vicino(c.tot_onsite, energia_primaria_tot_elettrica_onsite[1].H, "tot on site");
        Vicino(c.ren_exp, energia_primaria_ren_elettrica_exported[1].H, "ren exported");
        Vicino(c.nren_exp, energia_primaria_nren_elettrica_exported[1].H, "nren exported");
    }
}

TEST_F(BilancioVettori, HotWaterGeneratorInput)
{
    TipoDatiProgetto &d = DatiProgetto;
    struct Caso {
        int apparecchio, acs_in_risc, riferimento;
        const char *tipog;
        float in, gas_H, gas_W;
    };
    // 45 MJ asked of the generator in January; the heating generator takes 1000 MJ, 10 % for hot water.
    const Caso casi[] = {
        {0, 0, 0, "C", 100, 1000, 100},     // 45 / 0.45
        {9, 0, 0, "C", 0, 1000, 0},         // solar: no efficiency of its own
        {9, 0, 1, "C", 45 / 0.85f, 1000, 45 / 0.85f},
        {6, 0, 0, "C", 60, 1000, 0},        // electric storage heater: not gas
        {2, 1, 0, "C", 45, 900, 100},       // from the heating generator: split by output
        {2, 1, 0, "B", 45, 0, 0},           // biomass makes the hot water: its own carrier, none of it gas
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << "kind " << c.apparecchio << " " << c.tipog);
        AzzeraRisultati();
        d.acqua_calda_tipo_apparecchio = c.apparecchio;
        d.ACSInRisc = c.acs_in_risc;
        d.tipog = QString::fromLatin1(c.tipog);
        CalcoloRiferimentoInCorso = c.riferimento;
        QW_gn_out[1] = 45;
        Qgn_in_HW[1] = 1000;
        proporzione_H[1] = 0.9f;
        proporzione_W[1] = 0.1f;
        Calcola();
        CalcoloRiferimentoInCorso = 0;
        Vicino(c.in, fab_ACS_in[1], "generator input");
        Vicino(c.gas_H, energia_fossile_nearby[1].H, "gas H");
        Vicino(c.gas_W, energia_fossile_nearby[1].W, "gas W");
        if (c.apparecchio == 6)   // the heater's input is electricity, a pass later
            Vicino(60, energia_elettrica_nearby[1].W, "electricity W");
    }

    // A hot-water heat pump: what it leaves to the back-up plus the back-up's losses.
    AzzeraRisultati();
    d.acqua_calda_tipo_apparecchio = 11;
    d.ACSInRisc = 0;
    d.tipog = QStringLiteral("C");
    Stato().freddo_pdc.pdc_acs.Q_integrazione[1] = 30;
    QW_gn_Mese[1] = 5;
    Stato().freddo_pdc.pdc_acs.E_ingresso[1] = 12;
    Calcola();
    Vicino(35, fab_ACS_in[1], "heat pump's back-up input");
    Vicino(12, fabbisogno_elettrico_totale[1].W, "heat pump electricity");
}

TEST_F(BilancioVettori, PrimaryEnergyDividedAmongZones)
{
    // Zones in slots 1 and 3 (slot 2 empty), 60 and 40 m2; the building's floor left at 0. Each zone
    // takes each service by its own base, never by the number of zones.
    ZoneTermiche[1].superfice_utile = 60;
    p.Zona(40, 108, 20, 0.5f, 3);
    DatiProgetto.area_pavi = 0;
    Q_e_in_anno[1] = 3000;
    Q_e_in_anno[3] = 1000;
    QC_r_zona_tot[1] = 0;
    QC_r_zona_tot[3] = 500;
    ZoneTermiche[1].litri_giorno_acs = 150;   // the zones' daily volumes: 3 to 1, not 60 to 40
    ZoneTermiche[3].litri_giorno_acs = 50;
    Qgn_in_HW[1] = 1000;                      // gas for heating
    Ene_ele_tot_aux_acs[1] = 100;             // hot-water auxiliaries
    Stato().freddo_pdc.Qe_l[7] = 200;         // cooling
    // Lighting of the zones' own plants (lamps + controls) 32 and 8 MJ, 10 MJ outside.
    EnergiaIlluminazioneZone[1][1] = 30;
    EnergiaParassitaZone[1][1] = 2;
    EnergiaIlluminazioneZone[1][3] = 6;
    EnergiaParassitaZone[1][3] = 2;
    EnergiaIlluminazioneEsterna[1] = 10;
    FabbisognoIlluminazione[1] = 50;
    FabbisognoTrasporto[1] = 20;
    // The unit's fans move 100 m3/h for zone 1 and 300 for zone 3.
    DatiProgetto.UTA = 1;
    EnergiaVentilatoreMandata[1] = 10;
    PortataUTAZona[1] = 100;
    PortataUTAZona[3] = 300;
    QTemporaryDir cartella;
    ambiente.impostazioni.ModalitaDebug = 1;
    ambiente.cartella = cartella.path();
    Calcola();

    // Zone 1's shares written out: the exterior lighting goes by floor, 6 of its 10 MJ to zone 1.
    struct Quota {
        Campo servizio;
        float zona1;
        const char *cosa;
    };
    const Quota quote[] = {
        {&ValoriServizi::H, 3000.0f / 4000, "H by the heat given to the emitters"},
        {&ValoriServizi::C, 0, "C by the cooling need: zone 1 has none"},
        {&ValoriServizi::W, 150.0f / 200, "W by the daily volume"},
        {&ValoriServizi::V, 100.0f / 400, "V by the air the fans move"},
        {&ValoriServizi::L, (32 + 10 * 0.6f) / 50, "L by the zone's own lighting, the exterior by floor"},
        {&ValoriServizi::T, 60.0f / 100, "T by floor"},
    };
    const ValoriServizi &anno = energia_primaria_nren[0];
    for (const Quota &q : quote) {
        SCOPED_TRACE(q.cosa);
        ASSERT_GT(anno.*q.servizio, 0);
        Vicino(q.zona1, percentuali_ripartizioni_energia_primaria[1].*q.servizio, "zone 1's share");
        Vicino(1 - q.zona1, percentuali_ripartizioni_energia_primaria[3].*q.servizio, "zone 3's share");
        Vicino(1, percentuali_ripartizioni_energia_primaria[0].*q.servizio, "entry 0: the sum of the shares");
        for (const ServiziZone *r : {&ripartizioni_energia_primaria_ren, &ripartizioni_energia_primaria_nren,
                                     &ripartizioni_energia_primaria_tot}) {
            const ServiziMesi &edificio = r == &ripartizioni_energia_primaria_ren ? energia_primaria_ren
                                          : r == &ripartizioni_energia_primaria_nren ? energia_primaria_nren
                                                                                     : energia_primaria_tot;
            Vicino(q.zona1 * (edificio[0].*q.servizio), (*r)[1].*q.servizio, "zone 1's energy");
            Vicino(edificio[0].*q.servizio, (*r)[1].*q.servizio + (*r)[3].*q.servizio, "zones add up to the building");
        }
    }
    EXPECT_EQ(ripartizioni_energia_primaria_nren[2], ValoriServizi{});
    EXPECT_EQ(ripartizioni_energia_primaria_nren[0], anno);
    Vicino(anno.Totale, ripartizioni_energia_primaria_nren[1].Totale + ripartizioni_energia_primaria_nren[3].Totale,
           "the zones' totals add up to the building's");
    // Indices: each zone over its floor, the building over 1 when its floor is 0.
    Vicino(0.75f * anno.H / 60 / 3.6f, EPI_nren[1].H, "zone 1 EPI H");
    Vicino(0.25f * anno.W / 40 / 3.6f, EPI_nren[3].W, "zone 3 EPI W");
    Vicino(0.75f * anno.V / 40 / 3.6f, EPI_nren[3].V, "zone 3 EPI V");
    Vicino(anno.Totale / 3.6f, EPI_nren[0].Totale, "building EPI with no floor");
    Vicino(energia_primaria_tot[0].Totale / 3.6f, EPI_tot[0].Totale, "building EPI tot");

    QFile f(cartella.filePath("ripartizioniEnergiaPrimaria.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList righe = QString::fromUtf8(f.readAll()).split("\r\n");
    ASSERT_GE(righe.size(), 16);
    EXPECT_EQ(righe[0], "Zona 1");
    EXPECT_EQ(righe[1], "");
    EXPECT_EQ(righe[2], "H " + QString::number(std::lround(0.75f * anno.H / 3.6f)));
    EXPECT_EQ(righe[5], "L " + QString::number(std::lround(0.76f * anno.L / 3.6f)));
    EXPECT_EQ(righe[6], "V " + QString::number(std::lround(0.25f * anno.V / 3.6f)));
    EXPECT_EQ(righe[8], "Zona 3");
}

TEST_F(BilancioVettori, ZonesWithNoBaseOfTheirOwnShareByFloor)
{
    // Zones of 60 and 40 m2 in slots 1 and 3. Lighting zones of their own, numbered from 0 to their
    // thermal zone: lighting zone 1 (20 MJ) serves zone 3, lighting zone 2 (10 MJ) names a zone not in
    // use and serves the building by floor. No daily volume per zone, no cooling need: hot water and
    // cooling go by floor; the unit's fans give no flow and serve the one mechanically ventilated zone.
    ZoneTermiche[1].superfice_utile = 60;
    p.Zona(40, 108, 20, 0.5f, 3);
    ZoneTermiche[3].tipo_ventilazione = 1;
    DatiProgetto.UTA = 1;
    DatiProgetto.numero_zone_illuminazione = 2;
    for (int i : {1, 2}) {
        ZonaIlluminazione &l = ZoneIlluminazione[std::size_t(i)];
        l.usato = QStringLiteral("S");
        l.impianto_installato_illuminazione = 1;
        l.zona_termica = i == 1 ? 2 : 1;
    }
    EnergiaIlluminazioneZone[1][1] = 20;
    EnergiaIlluminazioneZone[1][2] = 10;
    FabbisognoIlluminazione[1] = 30;
    Q_e_in_anno[1] = 1000;
    Ene_ele_tot_aux_acs[1] = 100;
    EnergiaVentilatoreMandata[1] = 10;
    Stato().freddo_pdc.Qe_l[7] = 200;
    Calcola();

    const ServiziZone &q = percentuali_ripartizioni_energia_primaria;
    Vicino((20 + 10 * 0.4f) / 30, q[3].L, "zone 3: its lighting zone and its floor's share of the other");
    Vicino(10 * 0.6f / 30, q[1].L, "zone 1: its floor's share of the lighting zone placed nowhere");
    for (Campo k : {&ValoriServizi::W, &ValoriServizi::C}) {
        ASSERT_GT(energia_primaria_nren[0].*k, 0);
        Vicino(0.6f, q[1].*k, "zone 1 by floor");
        Vicino(0.4f, q[3].*k, "zone 3 by floor");
    }
    ASSERT_GT(energia_primaria_nren[0].V, 0);
    Vicino(0, q[1].V, "fans: zone 1 is not mechanically ventilated");
    Vicino(1, q[3].V, "fans: all to zone 3");
    // Services the building does not have give no share.
    EXPECT_EQ(q[1].T, 0);
    EXPECT_EQ(q[0].T, 0);
}

TEST_F(BilancioVettori, AHouseYearByHand)
{
    // A dwelling of 120 m2: gas boiler, solar collectors with a gas instantaneous heater of type C
    // without pilot, split units in summer, a small PV array that covers the electricity in some months
    // and exports in others. Expected values from tests/engine/mano/energia_primaria_mano.py (the method
    // and its sources at the script's top), not from the program.
    const float boiler_gas[12] = {9000, 7200, 5000, 2000, 0, 0, 0, 0, 0, 1800, 5200, 8400};
    const float aux_h[12] = {180, 150, 120, 60, 0, 0, 0, 0, 0, 50, 120, 170};
    const float chillers[12] = {0, 0, 0, 0, 0, 250, 500, 450, 100, 0, 0, 0};
    const float aux_w[12] = {8, 10, 14, 16, 18, 18, 18, 18, 14, 12, 8, 6};
    const float heater_out[12] = {420, 380, 330, 220, 120, 60, 40, 50, 150, 260, 360, 410};
    const float solar_out[12] = {120, 160, 250, 330, 420, 460, 500, 470, 360, 240, 130, 100};
    const float solar_excess[12] = {0, 0, 0, 0, 0, 20, 60, 40, 0, 0, 0, 0};
    const float pv[12] = {70, 95, 140, 165, 190, 200, 210, 190, 145, 110, 75, 60};
    const float lighting[12] = {60, 50, 45, 40, 35, 30, 30, 35, 40, 50, 55, 60};
    TipoDatiProgetto &d = DatiProgetto;
    d.categoria = QStringLiteral("E.1(1)");
    d.area_pavi = 120;
    d.tipog = QStringLiteral("C");
    d.ACSInRisc = 0;
    d.acqua_calda_tipo_apparecchio = 2;
    d.rinnovabili_solare_termico = 1;
    d.fp_ren_fossile = 0;
    for (int m = 1; m <= 12; ++m) {
        Qgn_in_HW[m] = boiler_gas[m - 1];
        Ene_ele_tot_aux_risc[m] = aux_h[m - 1];
        Qe_l[m] = Ene_ele_raff_zone[m] = chillers[m - 1];
        Ene_ele_tot_aux_acs[m] = aux_w[m - 1];
        QW_integrazione[m] = heater_out[m - 1];
        Q_sol_out[m] = solar_out[m - 1];
        QW_eccesso_solare[m] = solar_excess[m - 1];
        FabbisognoIlluminazione[m] = lighting[m - 1];
        Fotovoltaico(m, pv[m - 1]);
    }
    Calcola();

    const ValoriServizi &ren = energia_primaria_ren[0], &nren = energia_primaria_nren[0];
    Vicino(672.1059f, ren.H, "EP,ren H");
    Vicino(967.1400f, ren.C, "EP,ren C");
    Vicino(3557.5741f, ren.W, "EP,ren W");
    Vicino(41184.5159f, nren.H, "EP,nren H");
    Vicino(1224.6738f, nren.C, "EP,nren C");
    Vicino(3757.5103f, nren.W, "EP,nren W");
    Vicino(1033.5f, nren.L, "EP,nren L: computed, shown");
    Vicino(5196.82f, ren.Totale, "EP,ren: lighting left out");
    Vicino(46166.70f, nren.Totale, "EP,nren: lighting left out");
    Vicino(0.101177f, QR[0].Totale, "QR");
    Vicino(3420, energia_termica_onsite[0].W, "solar heat delivered");
    Vicino(3500, energia_fossile_nearby[0].W, "the heater's gas");
    Vicino(1006, energia_elettrica_nearby[0].Totale, "grid");
    Vicino(346, energia_elettrica_exported[0].Totale, "exported");
    Vicino(106.8674f, EPI_nren[0].Totale, "EPgl,nren");
    Vicino(12.0297f, EPI_ren[0].Totale, "EPgl,ren");
    Vicino(157.7551f, energia_primaria_ren_senza_fotovoltaico[0].H, "ren H without PV");
    Vicino(295.1778f, energia_primaria_ren_senza_fotovoltaico[0].C, "ren C without PV");
    Vicino(3439.8871f, energia_primaria_ren_senza_fotovoltaico[0].W, "ren W without PV");
    // February, PV short of the need; August, the cooling partly covered.
    Vicino(117.7031f, energia_primaria_ren[2].H, "February ren H");
    Vicino(7678.8281f, energia_primaria_nren[2].H, "February nren H");
    Vicino(506.6719f, energia_primaria_nren[2].W, "February nren W");
    Vicino(308.3269f, energia_primaria_ren[8].C, "August ren C");
    Vicino(521.25f, energia_primaria_nren[8].C, "August nren C");
    Vicino(442.3331f, energia_primaria_ren[8].W, "August ren W");
    // What each service uses of the PV on site, as the certificate's export writes it: May's hot water
    // 18 MJ of 190, 172 exported; July's 210 MJ all used, 202.7027 by the cooling and 7.2973 by the
    // hot water's pumps.
    const ValoriServizi maggio = FotovoltaicoUtilizzatoMese(5), luglio = FotovoltaicoUtilizzatoMese(7);
    Vicino(18, maggio.W, "May, used by W");
    Vicino(18, maggio.Totale, "May, used");
    Vicino(202.7027f, luglio.C, "July, used by C");
    Vicino(7.2973f, luglio.W, "July, used by W");
    Vicino(210, luglio.Totale, "July, used");
    // Every month, two services sharing a surplus (April, September, October) among them: used by H, C,
    // W and exported, from tests/engine/mano/seconda_lettura_fotovoltaico.py; used and exported make the
    // production.
    const float usata[12][4] = {
        {67.0213f, 0, 2.9787f, 0},   {89.0625f, 0, 5.9375f, 0}, {120, 0, 14, 6},  {60, 0, 16, 89},
        {0, 0, 18, 172},             {0, 186.5672f, 13.4328f, 0}, {0, 202.7027f, 7.2973f, 0},
        {0, 182.6923f, 7.3077f, 0},  {0, 100, 14, 31},          {50, 0, 12, 48},  {70.3125f, 0, 4.6875f, 0},
        {57.9545f, 0, 2.0455f, 0},
    };
    for (int m = 1; m <= 12; ++m) {
        const ValoriServizi u = FotovoltaicoUtilizzatoMese(m);
        const std::string mese = "month " + std::to_string(m);
        Vicino(usata[m - 1][0], u.H, (mese + ", used by H").c_str());
        Vicino(usata[m - 1][1], u.C, (mese + ", used by C").c_str());
        Vicino(usata[m - 1][2], u.W, (mese + ", used by W").c_str());
        Vicino(usata[m - 1][3], energia_elettrica_exported[m].Totale, (mese + ", exported").c_str());
        Vicino(pv[m - 1], u.Totale + energia_elettrica_exported[m].Totale, (mese + ", used and exported").c_str());
    }
}

// A month's PV export and use by service as functions of the month's own figures, no project: the twelve
// months of tests/engine/mano/seconda_lettura_fotovoltaico.py (needs of H, C, W and the production, MJ),
// each service's share of the production by its need and the balance's export its share above its need.
// Used by H, C, W and exported as the script writes them; a month without need exports its production.
TEST(FotovoltaicoMese, ExportAndUseByServiceOfAMonthsFigures)
{
    const float fabbisogni[12][3] = {{180, 0, 8}, {150, 0, 10}, {120, 0, 14}, {60, 0, 16}, {0, 0, 18}, {0, 250, 18},
                                     {0, 500, 18}, {0, 450, 18}, {0, 100, 14}, {50, 0, 12}, {120, 0, 8}, {170, 0, 6}};
    const float pv[12] = {70, 95, 140, 165, 190, 200, 210, 190, 145, 110, 75, 60};
    const float attesi[12][4] = {
        {67.0213f, 0, 2.9787f, 0},   {89.0625f, 0, 5.9375f, 0}, {120, 0, 14, 6},  {60, 0, 16, 89},
        {0, 0, 18, 172},             {0, 186.5672f, 13.4328f, 0}, {0, 202.7027f, 7.2973f, 0},
        {0, 182.6923f, 7.3077f, 0},  {0, 100, 14, 31},          {50, 0, 12, 48},  {70.3125f, 0, 4.6875f, 0},
        {57.9545f, 0, 2.0455f, 0},
    };
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE("month " + std::to_string(i + 1));
        ValoriServizi fabbisogno{}, quota{}, esportata{}, in_situ{};
        fabbisogno.H = fabbisogni[i][0];
        fabbisogno.C = fabbisogni[i][1];
        fabbisogno.W = fabbisogni[i][2];
        fabbisogno.Totale = fabbisogno.H + fabbisogno.C + fabbisogno.W;
        for (float ValoriServizi::*k : {&ValoriServizi::H, &ValoriServizi::C, &ValoriServizi::W}) {
            quota.*k = fabbisogno.*k / fabbisogno.Totale;
            in_situ.*k = quota.*k * pv[i];
            esportata.*k = std::max(in_situ.*k - fabbisogno.*k, 0.0f);
            esportata.Totale += esportata.*k;
        }
        quota.Totale = 1;
        const ValoriServizi fv = FotovoltaicoEsportatoMese(pv[i], fabbisogno, quota, esportata);
        const ValoriServizi u = FotovoltaicoUtilizzatoMese(in_situ, fv, false);
        EXPECT_NEAR(u.H, attesi[i][0], 1e-3);
        EXPECT_NEAR(u.C, attesi[i][1], 1e-3);
        EXPECT_NEAR(u.W, attesi[i][2], 1e-3);
        EXPECT_NEAR(fv.Totale, attesi[i][3], 1e-3);
        EXPECT_NEAR(u.Totale + fv.Totale, pv[i], 1e-3);
    }
    // A month without any electricity need exports its whole production, within the balance's export.
    ValoriServizi nulla{}, esportata{};
    esportata.Totale = 120;
    EXPECT_FLOAT_EQ(FotovoltaicoEsportatoMese(100, nulla, nulla, esportata).Totale, 100);
    esportata.Totale = 80;
    EXPECT_FLOAT_EQ(FotovoltaicoEsportatoMese(100, nulla, nulla, esportata).Totale, 80);
    // Lighting and lifts count in the total only where the building's category takes them.
    ValoriServizi luce{};
    luce.L = 30;
    luce.T = 5;
    luce.H = 10;
    EXPECT_FLOAT_EQ(FotovoltaicoUtilizzatoMese(luce, nulla, true).Totale, 45);
    EXPECT_FLOAT_EQ(FotovoltaicoUtilizzatoMese(luce, nulla, false).Totale, 10);
}

} // namespace
