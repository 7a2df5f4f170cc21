// The heating plant: emission, distribution, generation, biomass and district heating, energy chain.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"

#include "engine/calcolo.h"
#include "engine/impianto_comune.h"
#include "engine/moduli_acs_rinnovabili.h"
#include "engine/posizione_tubazione.h"
#include "engine/stato_acs_rinnovabili.h"
#include "engine/passi_calcolo.h"
#include "engine/stato_calcolo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>

namespace {

// A one-zone project (20 °C, 337.5 m³ gross) with a store cleared as at the start of a building run
// and a season of January alone (31 days) unless the test sets other days.
struct Impianto {
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    int z = 0;

    Impianto()
    {
        z = p.Zona(100, 270);
        AzzeraRisultati();
        ElencoNote.Azzera();
        CalcoloNonValido = 0;
        CalcoloRiferimentoInCorso = 0;
        etasen = 0.4f;
        GGme = {};
        GGme[1] = 31;
        GGme_zona = {};
        GGme_zona[1][z] = 31;   // the one zone heats the plant's days
    }
    ~Impianto()
    {
        CalcoloNonValido = 0;
        CalcoloRiferimentoInCorso = 0;
    }
};

// The zone's emission data and a January load in W/m³: need / 3.6 / (744 hours x gross volume) x 1000.
void ZonaEmissione(Impianto &im, int altezza, int terminale, int parete, int min65, float fattore, float mandata,
                   float carico)
{
    ZonaTermica &zt = im.p.zona(im.z);
    zt.tipo_altezza_interna = altezza;
    zt.tipo_terminale_erogazione = terminale;
    zt.tipo_parete = parete;
    zt.temp_mandata_min_65 = min65;
    zt.fattore_correzione_pannelli_radianti = fattore;
    DatiProgetto.generatore_temperatura_mandata = mandata;
    Q_H_impianto_tot[im.z] = carico * 3.6f * 744 * zt.volume_lordo / 1000;
}

Tubazione &NuovoTubo(int n, int posizione, float lunghezza, float psi)
{
    DatiProgetto.numero_tubazioni = std::max(DatiProgetto.numero_tubazioni, n);
    Tubazione &t = elementi_rete[std::size_t(n)];
    t.usato = QStringLiteral("S");
    t.posizione_tubazione = posizione;
    t.lunghezza = lunghezza;
    t.trasmittanza_lineica = psi;
    t.temp_fluido_tipo = 5;   // the water temperature from the terminals' curve unless a test fixes it
    return t;
}

// ---- Emission ------------------------------------------------------------------------------------

TEST(Emissione, TableBandsTerminalsAndCorrections)
{
    struct Caso {
        const char *nome;
        int altezza, terminale;
        float carico;   // W/m³
        int parete, min65;
        float mandata, fattore, atteso;
    };
    const Caso casi[] = {
        {"radiator, 90 °C, uninsulated wall, 65 °C box", 0, 0, 2, 2, 1, 90, 1, 0.95f},
        {"same with a correction factor", 0, 0, 2, 2, 1, 90, 0.9f, 0.855f},
        {"radiator below 85 °C", 0, 0, 2, 0, 0, 80, 1, 0.98f},
        {"radiator at 85 °C", 0, 0, 2, 0, 0, 85, 1, 0.96f},
        {"load 4 is band A", 0, 1, 4, 0, 0, 60, 1, 0.96f},
        {"load 4.01 is band B", 0, 1, 4.01f, 0, 0, 60, 1, 0.95f},
        {"load 10 is band B", 0, 1, 10, 0, 0, 60, 1, 0.95f},
        {"load 10.01 is band C", 0, 1, 10.01f, 0, 0, 60, 1, 0.92f},
        {"convectors: no wall correction", 0, 3, 12, 1, 0, 60, 1, 0.92f},
        {"class 0 terminal 9 has only band A", 0, 9, 5, 0, 0, 60, 1, 0},
        {"class 0 terminal 9 band A", 0, 9, 1, 0, 0, 60, 1, 0.99f},
        {"class 0 has no terminal 10", 0, 10, 1, 0, 0, 60, 1, 0},
        {"class 1 band A terminal 0", 1, 0, 1, 2, 1, 90, 1, 0.96f},   // no corrections above 4 m
        {"class 3 band C terminal 10", 3, 10, 50, 0, 0, 60, 1, 0.95f},
        {"class 2 band B terminal 7", 2, 7, 6, 0, 0, 60, 1, 0.97f},
        {"class 3 band C terminal 1", 3, 1, 50, 0, 0, 60, 1, 0.86f},
        {"class 4 has no table", 4, 0, 1, 0, 0, 60, 1, 0},
        {"negative load", 0, 0, -1, 0, 0, 60, 1, 0},
        {"radiator at 90 °C on an uninsulated wall", 0, 0, 2, 2, 0, 90, 1, 0.92f},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Impianto im;
        ZonaEmissione(im, c.altezza, c.terminale, c.parete, c.min65, c.fattore, c.mandata, c.carico);
        CalcolaRendimentoEmissione();
        for (int m = 1; m <= 12; ++m)
            EXPECT_NEAR(rendimento_emissioneMese[m][im.z], c.atteso, 1e-5f) << m;
        EXPECT_EQ(rendimento_emissioneMese[1][2], 0);
    }
}

// The emission table's own structure (UNI/TS 11300-2, the table of emission efficiencies): a terminal
// loses no less as the room's specific load rises, so no column rises from band to band; and infrared
// heaters up to 4 m lose no more than the same heaters in a room of 4 to 6 m (0.98 / 0.97 / 0.96).
TEST(Emissione, NoTerminalGainsWithTheLoadAndLowRoomsLoseNoMore)
{
    const float carichi[3] = {2, 6, 20};   // one load in each band, W/m³
    const auto eta = [](int altezza, int terminale, float carico) {
        Impianto im;
        ZonaEmissione(im, altezza, terminale, 0, 0, 1, 60, carico);
        CalcolaRendimentoEmissione();
        return rendimento_emissioneMese[1][im.z];
    };
    for (int altezza = 0; altezza <= 3; ++altezza)
        for (int terminale = 0; terminale < (altezza == 0 ? 9 : 11); ++terminale) {
            SCOPED_TRACE(testing::Message() << "height class " << altezza << ", terminal " << terminale);
            float prima = 2;
            for (const float c : carichi) {
                const float e = eta(altezza, terminale, c);
                EXPECT_GT(e, 0);
                EXPECT_LE(e, prima) << c << " W/m3";
                prima = e;
            }
        }
    for (const float c : carichi)
        EXPECT_GE(eta(0, 8, c), eta(1, 8, c)) << c << " W/m3";
    // The infrared heaters up to 4 m: 0.99 / 0.98 / 0.97.
    EXPECT_FLOAT_EQ(eta(0, 8, 2), 0.99f);
    EXPECT_FLOAT_EQ(eta(0, 8, 6), 0.98f);
    EXPECT_FLOAT_EQ(eta(0, 8, 20), 0.97f);
}

// A cell of the table with no efficiency stays without one whatever the corrections, and the
// calculation stops naming the zone and the terminal; the wall behind and the delivery at most 65 °C
// correct the radiators on an outside wall only, even where the file keeps them from an earlier
// choice of radiators.
TEST(Emissione, EmptyCellsAreRefusedAndTheWallCorrectsRadiatorsOnly)
{
    struct Caso {
        const char *nome;
        int altezza, terminale;
        float carico;   // W/m³
        int parete, min65;
        float atteso;
        const char *nota;   // the terminal as the blocking note names it; none where the cell has a value
    };
    const Caso casi[] = {
        {"terminal 9 above 4 W/m³, reflecting wall", 0, 9, 5, 1, 0, 0, "terminale n. 9"},
        {"terminal 9 above 10 W/m³, delivery at most 65 °C", 0, 9, 12, 0, 1, 0, "terminale n. 9"},
        {"terminal 10 up to 4 m, both corrections", 0, 10, 1, 1, 1, 0, "terminale n. 10"},
        {"no table for height class 4", 4, 0, 1, 1, 1, 0, "\"Radiatori su parete esterna isolata\""},
        {"floor panels under a wall kept from radiators", 0, 5, 2, 2, 1, 0.99f, nullptr},
        {"fan coils under a reflecting wall", 0, 2, 6, 1, 0, 0.95f, nullptr},
        {"radiators on an uninsulated wall, delivery at most 65 °C", 0, 0, 6, 2, 1, 0.97f - 0.04f + 0.03f, nullptr},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Impianto im;
        ZonaEmissione(im, c.altezza, c.terminale, c.parete, c.min65, 1, 70, c.carico);
        CalcolaRendimentoEmissione();
        EXPECT_NEAR(rendimento_emissioneMese[1][im.z], c.atteso, 1e-5f);
        const QString note = QStringList(ElencoNote.Testi().begin(), ElencoNote.Testi().end()).join(QLatin1Char('\n'));
        EXPECT_EQ(CalcoloNonValido == -1, c.nota != nullptr) << note.toStdString();
        if (c.nota) {
            EXPECT_TRUE(note.contains(QStringLiteral("Zona termica %1:").arg(im.z))) << note.toStdString();
            EXPECT_TRUE(note.contains(QString::fromUtf8(c.nota))) << note.toStdString();
        }
    }
    // Without a generator the emission is 1 and nothing is refused.
    Impianto im;
    im.p.zona(im.z).tipo_terminale_erogazione = 10;
    DatiProgetto.tipog = QStringLiteral("A");
    CalcolaRendimentoEmissione();
    EXPECT_EQ(rendimento_emissioneMese[1][im.z], 1);
    EXPECT_EQ(CalcoloNonValido, 0);
}

// A second zone beside the fixture's, heating `giorni` of January; both zones' convectors in rooms up to
// 4 m, no panel correction.
int SecondaZonaConvettori(Impianto &im, float area, float volume, float giorni)
{
    const int z2 = im.p.Zona(area, volume);
    GGme_zona[1][z2] = giorni;
    for (const int z : {im.z, z2}) {
        ZonaTermica &zt = im.p.zona(z);
        zt.tipo_altezza_interna = 0;
        zt.tipo_terminale_erogazione = 1;
        zt.fattore_correzione_pannelli_radianti = 1;
    }
    return z2;
}

// Each zone's band comes from its own load, (need / 3.6) / (hours x gross volume) x 1000 W/m³: never
// from the zone before it. A zone with heat and no gross volume has no load, and the calculation stops
// naming it; a zone without heat emits nothing and keeps the first band.
TEST(Emissione, EachZoneTakesTheBandOfItsOwnLoad)
{
    for (const bool calore : {false, true}) {
        SCOPED_TRACE(calore ? "the second zone asks heat" : "the second zone asks none");
        Impianto im;
        const int z2 = SecondaZonaConvettori(im, 50, 0, 31);
        // 10.01 W/m³ over 744 hours in the first zone: band C.
        Q_H_impianto_tot[im.z] = 10.01f * 3.6f * 744 * im.p.zona(im.z).volume_lordo / 1000;
        Q_H_impianto_tot[z2] = calore ? 1000.0f : 0.0f;
        CalcolaRendimentoEmissione();
        EXPECT_NEAR(rendimento_emissioneMese[1][im.z], 0.92f, 1e-5f);
        const QString note = QStringList(ElencoNote.Testi().begin(), ElencoNote.Testi().end()).join(QLatin1Char('\n'));
        if (calore) {
            EXPECT_EQ(CalcoloNonValido, -1);
            EXPECT_TRUE(note.contains(QStringLiteral("Zona termica %1: il volume lordo della zona è nullo").arg(z2)))
                << note.toStdString();
        } else {
            EXPECT_EQ(CalcoloNonValido, 0) << note.toStdString();
            EXPECT_NEAR(rendimento_emissioneMese[1][z2], 0.96f, 1e-5f);   // band A
        }
    }
}

// A zone's load is its heat over its own heating hours, not over the plant's: zone 2 heats 10 of
// January's 31 days the first zone heats. 6 W/m³ over its 240 h is band B (convectors 0.95); spread over
// the plant's 744 h it would read 1.94 W/m³, band A (0.96).
TEST(Emissione, AZonesLoadIsOverItsOwnHeatingHours)
{
    Impianto im;
    const int z2 = SecondaZonaConvettori(im, 60, 162, 10);
    // 6 W/m³ in both zones, each over its own hours.
    Q_H_impianto_tot[im.z] = 6 * 3.6f * 744 * 270 / 1000.0f;
    Q_H_impianto_tot[z2] = 6 * 3.6f * 240 * 162 / 1000.0f;
    CalcolaRendimentoEmissione();
    EXPECT_NEAR(rendimento_emissioneMese[1][im.z], 0.95f, 1e-5f);
    EXPECT_NEAR(rendimento_emissioneMese[1][z2], 0.95f, 1e-5f);
}

TEST(Emissione, DirectValueIsLimitedAndNoGeneratorGivesOne)
{
    for (const auto &[valore, atteso] : {std::pair{1.2f, 1.0f}, {-0.1f, 0.0f}, {0.93f, 0.93f}}) {
        Impianto im;
        im.p.zona(im.z).tipo_rendimento_emissione = 1;
        im.p.zona(im.z).rendimento_emissione = valore;
        CalcolaRendimentoEmissione();
        EXPECT_FLOAT_EQ(rendimento_emissioneMese[7][im.z], atteso);
        DatiProgetto.tipog = QStringLiteral("A");
        CalcolaRendimentoEmissione();
        EXPECT_FLOAT_EQ(rendimento_emissioneMese[7][im.z], 1);
    }
}

// ---- Distribution --------------------------------------------------------------------------------

TEST(Distribuzione, SimplifiedValueReferenceRunAndNoGenerator)
{
    struct Caso {
        float etad;
        int riferimento;
        const char *tipog;
        float atteso;
    };
    // A reference run takes the value its set-up wrote from App. A Tab. 7 (0.81 by water, 0.83 by air).
    for (const Caso &c : {Caso{1.1f, 0, "C", 1}, {-0.2f, 0, "C", 0}, {0.9f, 0, "C", 0.9f}, {0.81f, 1, "C", 0.81f},
                          {0.83f, 1, "P", 0.83f}, {0.9f, 0, "A", 0.81f}}) {
        Impianto im;
        DatiProgetto.tipo_calcolo_etad = 0;
        DatiProgetto.etad_11300_2 = c.etad;
        DatiProgetto.tipog = QString::fromLatin1(c.tipog);
        CalcoloRiferimentoInCorso = c.riferimento;
        CalcolaDistribuzione();
        for (int m = 1; m <= 12; ++m)
            EXPECT_FLOAT_EQ(rendimento_distribuzioneMese[m][im.z], c.atteso);
    }
}

TEST(Distribuzione, UnknownMethodStopsTheCalculationWithANote)
{
    Impianto im;
    DatiProgetto.tipo_calcolo_etad = 1;
    DatiProgetto.etad_11300_2 = 0.9f;
    CalcolaDistribuzione();
    EXPECT_EQ(rendimento_distribuzioneMese[1][im.z], 0);
    EXPECT_EQ(CalcoloNonValido, -1);
    ASSERT_EQ(ElencoNote.Conteggio(), 1);
    EXPECT_TRUE(ElencoNote.Testo(1).contains("tipo_calcolo_etad"));
    CalcolaDistribuzione();   // a second pass does not repeat it
    EXPECT_EQ(ElencoNote.Conteggio(), 1);

    // A reference run takes its own value and says nothing.
    Impianto rif;
    DatiProgetto.tipo_calcolo_etad = 1;
    DatiProgetto.etad_11300_2 = 0.83f;
    CalcoloRiferimentoInCorso = 1;
    CalcolaDistribuzione();
    EXPECT_FLOAT_EQ(rendimento_distribuzioneMese[1][rif.z], 0.83f);
    EXPECT_EQ(CalcoloNonValido, 0);
    EXPECT_EQ(ElencoNote.Conteggio(), 0);
}

// A pipe's loss and the water of the terminals it feeds as functions of their own inputs, no project:
// the figures of tests/engine/mano/distribuzione_mano.py (January, 744 h).
TEST(Distribuzione, PipeLossAndTerminalsWaterAsFunctionsOfTheirInputs)
{
    struct Perdita {
        float theta_m, theta_a, psi, lunghezza, ore, attesa;
    };
    const Perdita perdite[] = {
        {35, 20, 0.3f, 10, 744, 120.528f},     // one zone's pipe in its room
        {46, 4, 0.3f, 10, 744, 337.478f},      // regime 1 outdoors
        {38.810f, 4, 0.25f, 20, 744, 466.18f}, // the whole house's circuit outdoors
        {46, 4, 0.3f, 10, 0, 0},               // no heating hours
    };
    for (const Perdita &c : perdite)
        EXPECT_NEAR(PerditaTubazione(c.theta_m, c.theta_a, c.psi, c.lunghezza, c.ore), c.attesa, 2e-2)
            << c.theta_m << " over " << c.theta_a;

    struct Curva {
        float theta_i, salto, phi, pn, n, attesa;
    };
    const Curva curve[] = {
        {20, 30, 5, 10, 1.3f, 37.602f},   // radiators 60/40, half load
        {20, 40, 3, 8, 1.3f, 38.810f},    // radiators 70/50, 3 kW of 8
        {20, 30, 10, 10, 1.3f, 50},       // full load: the design mean water
        {20, 30, 5, 10, 1, 35},           // n 1: the load's share of the rise
        {20, 30, 0, 10, 1.3f, 20},        // no load: the room's temperature
    };
    for (const Curva &c : curve)
        EXPECT_NEAR(TemperaturaMediaCurvaTerminali(c.theta_i, c.salto, c.phi, c.pn, c.n), c.attesa, 1e-3)
            << c.phi << " of " << c.pn << " kW, n " << c.n;
}

TEST(Distribuzione, PipeLossOfOneZoneAndItsParts)
{
    Impianto im;
    GGme[1] = 30;   // 720 hours
    GGme_zona[1][im.z] = 30;
    DatiProgetto.tipo_calcolo_etad = 2;
    rendimento_emissioneMese[1][im.z] = 1;
    rendimento_regolazioneMese[1][im.z] = 1;
    Q_H_impianto_mese[1][im.z] = 1000;
    // Terminals at full load (the month's power equals Pn): the mean water temperature is the design one, 50 °C.
    Tubazione &t = NuovoTubo(1, 0, 10, 0.3f);
    t.temp_fluido_temperatura_mandata = 55;
    t.temp_fluido_temperatura_ritorno = 45;
    t.temp_fluido_potenza_nominale_terminali = 10;
    t.temp_fluido_esponente_curva_caratteristica = 1.3f;
    t.temp_fluido_tipo_regolazione = 1;
    t.portata_acqua = 860;
    Qd_out_Mese[1] = 10 * 3.6f * 720;
    Q_e_in[1][im.z] = Qd_out_Mese[1];   // the zone the pipe feeds takes the whole load
    CalcolaDistribuzione();
    EXPECT_NEAR(T_media_tubo(1, im.z, 1), 50, 1e-4);
    EXPECT_NEAR(Qd_l_mese[1], 233.28f, 1e-3);
    EXPECT_NEAR(Qd_l_rb_mese[1], 233.28f, 1e-3);              // heated room: all recoverable
    EXPECT_NEAR(Qd_l_rh_mese[1], 0.95f * 233.28f, 1e-3);
    EXPECT_NEAR(Qd_l_zona_mese[1][im.z], 233.28f, 1e-3);
    EXPECT_NEAR(Qd_l_tubo_zona(1, im.z, 1), 233.28f, 1e-3);
    const float dT = 10 / (860 * 0.001162f);
    EXPECT_NEAR(DT_tubo[1][1], dT, 1e-4);
    EXPECT_NEAR(T_ritorno_tubo(1, im.z, 1), 50 - dT / 2, 1e-4);
    EXPECT_NEAR(T_mandata_tubo(1, im.z, 1), 50 + dT / 2, 1e-4);
    EXPECT_NEAR(teta_gn_w_mese[1], 50 - dT / 2, 1e-4);
    EXPECT_FLOAT_EQ(FC_uex_tubo[1][1], 1);
    EXPECT_FLOAT_EQ(rendimento_distribuzioneMese[1][im.z], 1);
    EXPECT_EQ(Qd_l_mese[2], 0);   // no heating days
}

// A zone's own circuit is hot over its zone's heating days, the network of the whole building over the
// plant's (the most days any zone heats): zone 2 heats 10 of January's 31 days. Each pipe 10 m of
// 0.3 W/mK in the heated rooms at 20 °C, the water at the radiators' 46 °C: 26 K x 3 W/K = 78 W, over
// 240 h 67.392 MJ, over 744 h 208.915 MJ. A zone that does not heat in a month has no circuit loss in it.
TEST(Distribuzione, AZonesCircuitLosesOverItsOwnHeatingDays)
{
    Impianto im;
    const int z2 = im.p.Zona(60, 162);
    DatiProgetto.tipo_calcolo_etad = 2;
    GGme[2] = 28;
    GGme_zona[1][z2] = 10;
    GGme_zona[2][im.z] = 28;   // zone 2 does not heat in February
    for (int m = 1; m <= 2; ++m)
        for (const int z : {im.z, z2}) {
            rendimento_emissioneMese[m][z] = 1;
            rendimento_regolazioneMese[m][z] = 1;
        }
    Q_H_impianto_mese[1][im.z] = Q_H_impianto_mese[1][z2] = Q_H_impianto_mese[2][im.z] = 1000;
    const int zone[3] = {im.z, z2, 0};
    for (int n = 1; n <= 3; ++n) {
        Tubazione &t = NuovoTubo(n, 0, 10, 0.3f);
        t.temp_fluido_tipo = 1;
        t.temp_fluido_tipo_regolazione = zone[n - 1];
    }
    CalcolaDistribuzione();
    const float giorno = 78 * 24 / 1000.0f * 3.6f;   // MJ a day
    EXPECT_NEAR(Qd_l_tubo_zona(1, im.z, 1), 31 * giorno, 1e-3);
    EXPECT_NEAR(Qd_l_tubo_zona(2, z2, 1), 10 * giorno, 1e-3);
    EXPECT_NEAR(Qd_l_zona_mese[1][z2], 10 * giorno, 1e-3);
    EXPECT_NEAR(Qd_l_tubo[3][1], 31 * giorno, 1e-3);
    EXPECT_NEAR(Qd_l_mese[1], (31 + 10 + 31) * giorno, 1e-2);
    EXPECT_NEAR(Qd_l_tubo_zona(1, im.z, 2), 28 * giorno, 1e-3);
    EXPECT_EQ(Qd_l_tubo_zona(2, z2, 2), 0);
    EXPECT_NEAR(Qd_l_mese[2], (28 + 28) * giorno, 1e-2);
}

TEST(Distribuzione, AmbientTemperatureAndRecoverableShareByPosition)
{
    struct Caso {
        const char *nome;
        int posizione, locale;
        float theta_a, k;
    };
    // theta_e = 4, theta_i = 20; unheated zone 2 with H_ue = 30, H_iu = 10.
    const Caso casi[] = {
        {"heated room", 0, 0, 20, 1},
        {"inside the insulation", 1, 0, 20, 0.95f},
        {"outside the insulation", 2, 0, 4, 0.05f},
        {"uninsulated structure", 3, 0, 4, 0.5f},
        {"outdoors", 5, 0, 4, 0},
        // The room between the zone and outdoors: theta_i - b (theta_i - theta_e).
        {"other unheated room, staircase", 6, 3, 20 - 0.8f * 16, 0},
        {"other unheated room, kind 9 (internal circulation)", 6, 9, 20, 0},
        {"other unheated room, unknown kind", 6, 20, 4, 0},
        {"buried", 7, 0, 4, 0},
        {"boiler room", 8, 0, 9, 0},
        {"unheated zone 2", 10, 0, (4 * 30 + 20 * 10) / 40.0f, 0.6f},
        // No temperature of its own place: outdoors, as an unheated room of unknown kind.
        {"unheated zone 3 without coefficients", 11, 0, 4, 0.6f},
        {"unheated zone beyond the calculation's", BasePosizioneTubazioneZonaNonRiscaldata + MaxZoneNRCalcolo + 1, 0, 4, 0.6f},
        {"place outside the list", -1, 0, 4, 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Impianto im;
        im.p.Temperature({4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4});
        DatiProgetto.tipo_calcolo_etad = 2;
        H_ue[2] = 30;
        Hiu[2] = 10;
        Tubazione &t = NuovoTubo(1, c.posizione, 10, 0.3f);
        t.locale_non_riscaldato_tipo = c.locale;
        t.coefficiente_recuperabilita = 0.6f;
        t.temp_fluido_temperatura_mandata = 60;
        t.temp_fluido_temperatura_ritorno = 40;
        t.temp_fluido_potenza_nominale_terminali = 10;
        t.temp_fluido_esponente_curva_caratteristica = 1;
        t.temp_fluido_tipo_regolazione = 1;
        Qd_out_Mese[1] = 5 * 3.6f * 744;   // half load: theta_m = 20 + 30 x 0.5 = 35
        Q_e_in[1][im.z] = Qd_out_Mese[1];   // the zone the pipe feeds takes the whole load
        CalcolaDistribuzione();
        EXPECT_NEAR(T_ambiente_tubo(1, im.z, 1), c.theta_a, 1e-4);
        const float q = (35 - c.theta_a) * 0.3f * 10 * 744 / 1000 * 3.6f;
        EXPECT_NEAR(Qd_l_tubo[1][1], q, 1e-3);
        EXPECT_NEAR(Qd_l_rb_tubo[1][1], c.k * q, 1e-3);
        EXPECT_EQ(T_mandata_tubo(1, im.z, 1), 0);   // no water flow given
        EXPECT_EQ(DT_tubo[1][1], 0);
    }
}

// A pipe whose place sets no temperature (here an unheated zone with no exchange coefficients) loses
// at the outdoor temperature, not at the pipe's before it in the rooms; the note names it.
TEST(Distribuzione, APipeWithoutItsPlacesTemperatureIsTakenOutdoors)
{
    Impianto im;
    im.p.Temperature({4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4});
    DatiProgetto.tipo_calcolo_etad = 2;
    for (int n : {1, 2}) {
        Tubazione &t = NuovoTubo(n, n == 1 ? 0 : BasePosizioneTubazioneZonaNonRiscaldata + 3, 10, 0.3f);
        t.temp_fluido_tipo = 1;
        t.temp_fluido_tipo_regolazione = 1;
    }
    elementi_rete[2].descrizione = QStringLiteral("montante garage");
    Qd_out_Mese[1] = 5 * 3.6f * 744;
    Q_e_in[1][im.z] = Qd_out_Mese[1];   // the zone the pipe feeds takes the whole load
    CalcolaDistribuzione();
    EXPECT_NEAR(T_ambiente_tubo(1, im.z, 1), 20, 1e-4);
    EXPECT_NEAR(T_ambiente_tubo(2, im.z, 1), 4, 1e-4);
    // Regime 1 at its fixed mean of 46 degrees.
    EXPECT_NEAR(Qd_l_tubo[2][1], (46 - 4) * 0.3f * 10 * 744 / 1000 * 3.6f, 1e-3);
    ASSERT_EQ(ElencoNote.Conteggio(), 1);
    EXPECT_TRUE(ElencoNote.Testo(1).contains(QStringLiteral("Tubazione n. 2 (montante garage) della rete di riscaldamento")))
        << ElencoNote.Testo(1).toStdString();
}

// A pipe serving one zone loses its heat once a month however many zones the building has.
TEST(Distribuzione, PipeOfOneZoneCountsOnceWhateverTheZones)
{
    const float q = (35 - 20) * 0.3f * 10 * 744 / 1000 * 3.6f;   // 120.53 MJ
    for (int zone = 1; zone <= 3; ++zone) {
        SCOPED_TRACE(testing::Message() << zone << " zones");
        Impianto im;
        for (int z = 2; z <= zone; ++z)
            im.p.Zona(50, 135);
        DatiProgetto.tipo_calcolo_etad = 2;
        Tubazione &t = NuovoTubo(1, 0, 10, 0.3f);
        t.temp_fluido_temperatura_mandata = 60;
        t.temp_fluido_temperatura_ritorno = 40;
        t.temp_fluido_potenza_nominale_terminali = 10;
        t.temp_fluido_esponente_curva_caratteristica = 1;
        t.temp_fluido_tipo_regolazione = 1;
        Qd_out_Mese[1] = 5 * 3.6f * 744;   // theta_m = 35
        Q_e_in[1][im.z] = Qd_out_Mese[1];   // the zone the pipe feeds takes the whole load
        CalcolaDistribuzione();
        EXPECT_NEAR(Qd_l_mese[1], q, 1e-3);
        EXPECT_NEAR(Qd_l_rb_mese[1], q, 1e-3);
        EXPECT_NEAR(Qd_l_rh_mese[1], 0.95f * q, 1e-3);
        EXPECT_NEAR(Qd_l_tubo[1][1], q, 1e-3);
        EXPECT_NEAR(Qd_l_zona_mese[1][im.z], q, 1e-3);
    }
}

// A pipe under a fixed regime loses at the regime's mean water temperature, whether it serves every
// zone or one; the analytic regime at the terminals' curve (here 50 °C at full load).
TEST(Distribuzione, PipeLosesAtItsRegimesMeanTemperature)
{
    const struct {
        int tipo;
        float theta_m;
    } regimi[] = {{0, 52}, {1, 46}, {2, 38}, {3, 27}, {4, 70}, {5, 50}};
    for (const auto &r : regimi)
        for (const int servite : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "regime " << r.tipo << ", zone " << servite);
            Impianto im;
            im.p.Zona(50, 135);   // a second zone: the network runs for each and splits the shared pipe
            DatiProgetto.tipo_calcolo_etad = 2;
            Tubazione &t = NuovoTubo(1, 2, 60, 0.3f);   // outdoors
            t.temp_fluido_tipo = r.tipo;
            t.temp_fluido_tipo_regolazione = servite;
            t.temp_fluido_temperatura_mandata = 60;
            t.temp_fluido_temperatura_ritorno = 40;
            t.temp_fluido_potenza_nominale_terminali = 10;
            t.temp_fluido_esponente_curva_caratteristica = 1;
            Qd_out_Mese[1] = 10 * 3.6f * 744;
            Q_e_in[1][im.z] = Qd_out_Mese[1];   // the zone the pipe feeds takes the whole load
            CalcolaDistribuzione();
            const float te = DatiProgetto.DatiClimatici.temperature_esterne[1];
            // (theta_m - theta_e) x 0.3 W/mK x 60 m x 744 h
            const float q = (r.theta_m - te) * 0.3f * 60 * 744 / 1000 * 3.6f;
            EXPECT_NEAR(Qd_l_mese[1], q, 1e-3f * q);
            EXPECT_GT(Qd_l_mese[1], 0);
        }
}

// Radiators (n 1.3, 60/40 °C over a 20 °C room, 10 kW) at half load: their mean water at
// 20 + 30 × 0.5^(1/1.3) = 37.60 °C, the pipe in the room losing (37.60 − 20) × 0.3 W/mK × 10 m over
// January's 744 h (tests/engine/mano/distribuzione_mano.py).
TEST(Distribuzione, PipeOnTheTerminalsCurveAtPartLoad)
{
    Impianto im;
    DatiProgetto.tipo_calcolo_etad = 2;
    Tubazione &t = NuovoTubo(1, 0, 10, 0.3f);
    t.temp_fluido_temperatura_mandata = 60;
    t.temp_fluido_temperatura_ritorno = 40;
    t.temp_fluido_potenza_nominale_terminali = 10;
    t.temp_fluido_esponente_curva_caratteristica = 1.3f;
    Qd_out_Mese[1] = 5 * 3.6f * 744;
    CalcolaDistribuzione();
    EXPECT_NEAR(T_media_tubo(1, im.z, 1), 37.602f, 1e-2f);
    EXPECT_NEAR(Qd_l_mese[1], 141.43f, 0.05f);   // MJ
}

// A circuit's water follows the load of the emitters it feeds: the house cut into two equal zones, each
// with half the circuit (its own 10 m and 4 kW of radiators) and half the load, loses what the whole
// loses. Radiators 70/50 °C, n 1.3, at 3 kW over 8 kW: θm 38.81 °C, 466.18 MJ over 20 m outdoors at
// 4 °C; each half read at the building's load would be at 52.06 °C (tests/engine/mano/distribuzione_mano.py).
TEST(Distribuzione, TwoHalvesOfTheHouseLoseWhatTheWholeLoses)
{
    const float carico = 3 * 3.6f * 744;   // MJ, 3 kW through January
    const auto tubo = [](int n, int zona, float lunghezza, float pn) {
        Tubazione &t = NuovoTubo(n, 5, lunghezza, 0.25f);   // outdoors
        t.temp_fluido_temperatura_mandata = 70;
        t.temp_fluido_temperatura_ritorno = 50;
        t.temp_fluido_potenza_nominale_terminali = pn;
        t.temp_fluido_esponente_curva_caratteristica = 1.3f;
        t.temp_fluido_tipo_regolazione = zona;
        t.portata_acqua = pn * 43;
    };
    float intero = 0, ritorno_intero = 0;
    {
        Impianto im;
        im.p.Temperature({4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4});
        DatiProgetto.tipo_calcolo_etad = 2;
        tubo(1, im.z, 20, 8);
        Q_e_in[1][im.z] = Qd_out_Mese[1] = carico;
        CalcolaDistribuzione();
        EXPECT_NEAR(T_media_tubo(1, im.z, 1), 38.810f, 0.01f);
        intero = Qd_l_mese[1];
        ritorno_intero = T_ritorno_tubo(1, im.z, 1);
        EXPECT_NEAR(intero, 466.18f, 0.5f);
    }
    Impianto im;
    im.p.Temperature({4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4});
    const int z2 = im.p.Zona(100, 270);
    GGme_zona[1][z2] = 31;   // both halves heat all of January
    DatiProgetto.tipo_calcolo_etad = 2;
    tubo(1, im.z, 10, 4);
    tubo(2, z2, 10, 4);
    Q_e_in[1][im.z] = Q_e_in[1][z2] = carico / 2;
    Qd_out_Mese[1] = carico;
    CalcolaDistribuzione();
    EXPECT_NEAR(Qd_l_mese[1], intero, 1e-3f * intero);
    for (int z : {im.z, z2}) {
        SCOPED_TRACE(z);
        EXPECT_NEAR(T_media_tubo(z == im.z ? 1 : 2, z, 1), 38.810f, 0.01f);
        EXPECT_NEAR(Qd_l_zona_mese[1][z], intero / 2, 1e-3f * intero);
        EXPECT_NEAR(T_ritorno_tubo(z == im.z ? 1 : 2, z, 1), ritorno_intero, 0.01f);
    }
    EXPECT_EQ(CalcoloNonValido, 0);
}

// Under "Determinazione analitica" the water temperature needs the terminals' power, their exponent and
// a design water above the room: with any of them blank the calculation is refused, naming the pipe and
// the box, and the pipe loses nothing rather than less than 0 (the house's 20 m outdoors at 70/50 °C,
// which with 8 kW and n 1.3 loses 466 MJ in January).
TEST(Distribuzione, BlankTerminalsDataRefuseTheCalculationNamingThePipeAndTheBox)
{
    const struct {
        const char *casella;
        int regime;
        float pn, n, mandata, ritorno;
    } casi[] = {
        {"Potenza nominale di progetto [kW]", 5, 0, 1.3f, 70, 50},
        {"Esponente della curva caratteristica", 5, 8, 0, 70, 50},
        {"Temperatura di mandata di progetto [°C]", 5, 8, 1.3f, 0, 0},
        // No way chosen (a list left unpicked) and no terminals' data either.
        {"Determinazione della temperatura media delle reti", -1, 0, 0, 70, 50},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.casella);
        Impianto im;
        im.p.Temperature({4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4});
        DatiProgetto.tipo_calcolo_etad = 2;
        // A pipe on a fixed regime first: the blank one must not take its water either.
        Tubazione &fissa = NuovoTubo(1, 0, 5, 0.25f);
        fissa.temp_fluido_tipo = 1;
        fissa.temp_fluido_tipo_regolazione = 1;
        Tubazione &t = NuovoTubo(2, 5, 20, 0.25f);
        t.descrizione = QStringLiteral("dorsale esterna");
        t.temp_fluido_tipo = c.regime;
        t.temp_fluido_temperatura_mandata = c.mandata;
        t.temp_fluido_temperatura_ritorno = c.ritorno;
        t.temp_fluido_potenza_nominale_terminali = c.pn;
        t.temp_fluido_esponente_curva_caratteristica = c.n;
        t.temp_fluido_tipo_regolazione = 1;
        Q_e_in[1][im.z] = Qd_out_Mese[1] = 3 * 3.6f * 744;
        CalcolaDistribuzione();
        EXPECT_EQ(CalcoloNonValido, -1);
        ASSERT_EQ(ElencoNote.Conteggio(), 1);
        const QString nota = ElencoNote.Testo(1);
        EXPECT_TRUE(nota.contains(QStringLiteral("Tubazione n. 2 (dorsale esterna) della rete di riscaldamento")))
            << nota.toStdString();
        EXPECT_TRUE(nota.contains(QString::fromUtf8(c.casella))) << nota.toStdString();
        EXPECT_EQ(Qd_l_tubo[2][1], 0);
        // The fixed-regime pipe indoors at 46 °C still loses its own: (46 - 20) x 0.25 x 5 x 744 h.
        EXPECT_NEAR(Qd_l_mese[1], 26 * 0.25f * 5 * 744 / 1000 * 3.6f, 1e-3);
    }
}

// ---- Generation ----------------------------------------------------------------------------------

// The zone's design load of `kw` kW: its 20 °C against a design outdoor 0 °C over H = kW × 1000 / 20.
void CaricoProgetto(Impianto &im, float kw)
{
    DatiProgetto.DatiClimatici.temprif = 0;
    H_tr_adj_tot[im.z] = kw * 1000 / 20;
    H_ve_adj[im.z] = 0;
}

// A January at the design outdoor temperature: the generator of `pn` kW gives `phi` kW the whole month,
// the zone's design load.
void CaricoGennaio(Impianto &im, float pn, float phi)
{
    im.p.Temperature({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    CaricoProgetto(im, phi);
    DatiProgetto.potenza_utile = pn;
    Q_gn_out[1] = phi * 3.6f * 744;
}

// F1 is the generator's installed power over the design load of the zones it serves, one figure for
// the year: a 24 kW boiler (kind 0, base 90 %) on a 10 kW design load has F1 2.4 and, on the line
// from -2 points at F1 2 to -6 at F1 4, 90 - 2 - 0.4 / 2 × 4 = 87.2 % in a full January and in an
// April of 15 heating days alike, whatever the months' own loads.
TEST(Generazione, OversizingIsThePowerOverTheDesignLoad)
{
    struct Caso {
        const char *nome;
        float pn;
        float H_tr, H_ve;   // zone 1 at 20 °C, W/K
        float H_2;          // a second heated zone at 18 °C, W/K (0: none)
        float atteso;
    };
    const Caso casi[] = {
        // (300 + 100) W/K × (20 + 5) K = 10 kW.
        {"24 kW on 10 kW", 24, 300, 100, 0, 0.872f},
        // A second zone at 18 °C: 200 W/K × 23 K = 4.6 kW more; F1 24 / 14.6 = 1.644,
        // 90 - 2 × 0.644 = 88.71 %.
        {"two zones at their own temperatures", 24, 300, 100, 200, 0.90f - 0.02f * (24 / 14.6f - 1)},
        // No loss to cover and no power typed: no F1 is formed, no oversizing correction.
        {"no design load", 24, 0, 0, 0, 0.90f},
        {"no power typed", 0, 300, 100, 0, 0.90f},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Impianto im;
        im.p.Temperature({3, 5, 8, 12, 16, 20, 23, 22, 18, 13, 8, 4});
        DatiProgetto.DatiClimatici.temprif = -5;
        DatiProgetto.potenza_utile = c.pn;
        DatiProgetto.rend_generazione_tipo_generatore = 0;
        H_tr_adj_tot[im.z] = c.H_tr;
        H_ve_adj[im.z] = c.H_ve;
        if (c.H_2 > 0) {
            const int z2 = im.p.Zona(50, 135, 18);
            H_tr_adj_tot[z2] = c.H_2;
            H_ve_adj[z2] = 0;
        }
        GGme[4] = 15;
        // The months' heat: 400 W/K at January's 3 °C over 744 h, at April's 12 °C over its 360
        // heating hours (spread over the month's 720 h it would read as a far smaller load).
        Q_gn_out[1] = 0.4f * (20 - 3) * 744 * 3.6f;
        Q_gn_out[4] = 0.4f * (20 - 12) * 360 * 3.6f;
        CalcolaGenerazionePrecalcolata();
        EXPECT_NEAR(rendimento_generazione_mese[1], c.atteso, 1e-4f);
        EXPECT_NEAR(rendimento_generazione_mese[4], c.atteso, 1e-4f);
        EXPECT_NEAR(Qgn_in_HW[4], Q_gn_out[4] / c.atteso, 0.05f);
    }
}

TEST(Generazione, PrecalculatedValuesByKind)
{
    struct Caso {
        const char *nome;
        int tipo;
        float f1;
        int F2, F3, F4, F5, F6, F7;
        float atteso;
    };
    const Caso casi[] = {
        {"kind 0, F1 1.5", 0, 1.5f, 0, 0, 0, 0, 0, 0, 0.89f},
        {"kind 0, F1 1.5, F2 and F4", 0, 1.5f, 1, 0, 1, 0, 0, 0, 0.78f},
        {"kind 0, F1 3", 0, 3, 0, 0, 0, 0, 0, 0, 0.86f},
        {"kind 0, F1 5", 0, 5, 0, 1, 0, 0, 0, 0, 0.82f},
        {"kind 10, F1 1", 10, 1, 0, 0, 0, 0, 0, 0, 0.84f},
        {"kind 11, F1 4", 11, 4, 0, 0, 0, 0, 0, 0, 0.82f},
        {"kind 1, F1 3", 1, 3, 0, 0, 0, 0, 0, 0, 0.895f},
        {"kind 1, F1 5, F2, F4", 1, 5, 1, 0, 1, 0, 0, 0, 0.83f},
        {"kind 2, F1 1", 2, 1, 0, 0, 0, 0, 0, 0, 0.90f},
        {"kind 2, F1 1.375 between 90 and 88", 2, 1.375f, 0, 0, 0, 0, 0, 0, 0.89f},
        {"kind 2, F1 2, all corrections", 2, 2, 1, 0, 1, 1, 1, 0, 0.83f},
        {"kind 3, F2, F7 3", 3, 1, 1, 0, 0, 0, 0, 3, 0.96f},
        {"kind 4, F5, F7 1", 4, 1, 0, 0, 0, 1, 0, 1, 0.96f},
        {"kind 5, F2, F5, F7 2", 5, 1, 1, 0, 0, 1, 0, 2, 0.94f},
        {"kind 6, F2", 6, 1, 1, 0, 0, 0, 0, 0, 0.87f},
        {"kind 7", 7, 1, 0, 0, 0, 0, 0, 0, 0.93f},
        {"unknown kind", 12, 1, 0, 0, 0, 0, 0, 0, 1},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Impianto im;
        CaricoGennaio(im, 10 * c.f1, 10);
        TipoDatiProgetto &d = DatiProgetto;
        d.rend_generazione_tipo_generatore = c.tipo;
        d.rend_generazione_F2 = c.F2;
        d.rend_generazione_F3 = c.F3;
        d.rend_generazione_F4 = c.F4;
        d.rend_generazione_F5 = c.F5;
        d.rend_generazione_F6 = c.F6;
        d.rend_generazione_F7 = c.F7;
        CalcolaGenerazionePrecalcolata();
        EXPECT_NEAR(rendimento_generazione_mese[1], c.atteso, 1e-5f);
        EXPECT_NEAR(rendimento_generazione_mese[2], c.atteso, 1e-5f);   // no load: F1 of January stays
        EXPECT_NEAR(Qgn_in_HW[1], Q_gn_out[1] / c.atteso, 0.05f);
        EXPECT_NEAR(Q_l_gn_mese[1], Qgn_in_HW[1] - Q_gn_out[1], 0.05f);
        EXPECT_EQ(CalcoloNonValido, 0);
    }
}

TEST(Generazione, PrecalculatedLimitsNoGeneratorAndUnknownCondensingAirHeater)
{
    Impianto im;
    CaricoGennaio(im, 15, 10);
    DatiProgetto.rend_generazione_tipo_generatore = 9;
    DatiProgetto.rend_generazione = 2.5f;
    CalcolaGenerazionePrecalcolata();
    EXPECT_FLOAT_EQ(rendimento_generazione_mese[1], 1.109f);   // natural gas's Hs/Hi

    DatiProgetto.tipog = QStringLiteral("A");
    CalcolaGenerazionePrecalcolata();
    for (int m = 1; m <= 12; ++m)
        EXPECT_FLOAT_EQ(rendimento_generazione_mese[m], 0.95f);

    // No trusted value for kind 8: nothing is computed, and the note names the kind.
    DatiProgetto.tipog = QStringLiteral("C");
    DatiProgetto.rend_generazione_tipo_generatore = 8;
    CalcolaGenerazionePrecalcolata();
    EXPECT_EQ(rendimento_generazione_mese[1], 0);
    EXPECT_EQ(Qgn_in_HW[1], 0);
    EXPECT_EQ(CalcoloNonValido, -1);
    ASSERT_EQ(ElencoNote.Conteggio(), 1);
    EXPECT_TRUE(ElencoNote.Testo(1).contains("Ad aria calda a gas a condensazione"));
}

TEST(Generazione, AuxiliariesAtConstantAndDefaultPower)
{
    Impianto im;
    // The burner's auxiliaries run while it fires (W_aux FC t, UNI/TS 11300-2), in a heating month as in
    // a month of hot water alone: the hours at full power the month's heat takes. January's 7200 MJ at
    // 20 kW take 100 h, 36 MJ at 0.1 kW; without a generator power, every heating hour.
    DatiProgetto.potenza_ausiliari = 0.1f;
    CalcolaAusiliariGenerazione();
    EXPECT_NEAR(Q_gn_aux_mese[1], 0.1f * 31 * 24 * 3.6f, 1e-3);
    EXPECT_EQ(Q_gn_aux_mese[2], 0);
    DatiProgetto.potenza_utile = 20;
    Q_gn_out[1] = 7200;
    CalcolaAusiliariGenerazione();
    EXPECT_NEAR(Q_gn_aux_mese[1], 0.1 * 100 * 3.6, 1e-3);
    EXPECT_NEAR(Q_gn_aux_tot, Q_gn_aux_mese[1], 1e-3);
    // More heat than the generator gives in the month's hours: no more than those hours.
    Q_gn_out[1] = 20 * 744 * 3.6f * 1.5f;
    CalcolaAusiliariGenerazione();
    EXPECT_NEAR(Q_gn_aux_mese[1], 0.1 * 744 * 3.6, 1e-3);
    // A month that only makes hot water: 600 MJ at 20 kW, that is 8.33 h, 0.1 kW for them.
    DatiProgetto.acqua_calda = 1;
    DatiProgetto.ACSInRisc = 1;
    Q_gn_out[7] = 600;
    CalcolaAusiliariGenerazione();
    EXPECT_NEAR(Q_gn_aux_mese[7], 0.1f * 600 / 3.6f / 20 * 3.6f, 1e-4);
    EXPECT_EQ(Q_gn_aux_mese[2], 0);

    struct Caso {
        int metodo, tipo, bruciatore;
        float atteso;
    };
    const float soffiata = 45 * std::pow(24.0f, 0.48f) / 1000;
    for (const Caso &c : {Caso{0, 0, 1, 0.043552f}, {0, 10, 1, 0.043552f}, {0, 3, 0, soffiata}, {1, 3, 0, 0.043552f},
                          {2, 0, 1, soffiata}, {5, 0, 0, soffiata}}) {
        DatiProgetto.potenza_utile = 24;
        DatiProgetto.tipo_calcolo_rendimento_generazione = c.metodo;
        DatiProgetto.rend_generazione_tipo_generatore = c.tipo;
        DatiProgetto.tipo_bruciatore = c.bruciatore;
        EXPECT_NEAR(CalcolaPotenzaAusiliariGeneratore(), c.atteso, 1e-7) << c.metodo << " " << c.tipo;
    }
}

TEST(Generazione, DirectiveMethodLossesAuxiliariesAndInput)
{
    Impianto im;
    TipoDatiProgetto &d = DatiProgetto;
    d.TipoCaldaia = 0;
    d.ACSInRisc = 0;
    d.potenza_utile = 20;
    theta_Pint = 6;
    d.RendUtile100 = 0.9f;
    d.RendUtile30 = 0.88f;
    d.generatore_teta_gn_w = 60;
    d.ubicazione_generatore = 2;   // heated space: 20 °C, nothing lost to the outside
    d.tipo_bruciatore = 0;
    d.potenza_aux_ele_carico_nullo = 10;
    d.potenza_aux_ele_carico_intermedio = 40;
    d.potenza_aux_ele_pieno_carico = 100;
    const float t = 744;
    Q_gn_out[1] = 3 * 3.6f * t;   // 3 kW: beta = 0.15
    Qd_outHW[1] = Q_gn_out[1];
    CalcolaGenerazioneDirettiva();
    const LavoroGenerazione &w = Stato().generazione;
    EXPECT_FLOAT_EQ(teta_gn_w_mese[1], 60);
    EXPECT_FLOAT_EQ(teta_gn_w_mese[2], 0);   // no heating days, no hot water from this generator
    EXPECT_NEAR(w.W_aux_px[1], 25, 1e-4);
    EXPECT_NEAR(Q_gn_aux_mese[1], 25 * t / 1000 * 3.6f, 1e-3);
    EXPECT_NEAR(Q_gn_aux_prim_mese[1], 25 * t / 1000 * 3.6f / 0.4f, 1e-2);
    // The published formulas, step by step.
    const float eta_pn = 90 + (70 - 60) * 0.04f;
    const float eta_pint = 88 + (50 - 60) * 0.05f;
    const float l_pint = (100 - eta_pint) / eta_pint * 6 * 1000;
    const float l_p0 = 20 * 1000 * 8.5f / 100 * std::pow(20.0f, -0.4f);
    const float l_p0_cor = l_p0 * std::pow((60 - 20) / 50.0f, 1.25f);
    const float l_px = l_p0_cor + (l_pint - l_p0_cor) * 3 / 6;
    EXPECT_NEAR(w.eta_Pn_cor[1], eta_pn, 1e-4);
    EXPECT_NEAR(w.phi_l_Pn[1], (100 - eta_pn) / eta_pn * 20000, 1e-2);
    EXPECT_NEAR(w.phi_l_P0_cor[1], l_p0_cor, 1e-2);
    EXPECT_NEAR(w.phi_l_Px[1], l_px, 1e-2);
    const float perdite = l_px * t / 1000 * 3.6f;
    const float recuperate = 0.25f * 25 * t / 1000 * 3.6f + l_p0_cor * 0.5f * t / 1000 * 3.6f;   // k = 0
    EXPECT_NEAR(Q_gn_l_direttiva_mese[1], perdite, 0.05f);
    EXPECT_NEAR(Qgn_in_HW[1], Qd_outHW[1] + perdite - recuperate, 0.05f);
    EXPECT_NEAR(rendimento_generazione_mese[1], Qd_outHW[1] / Qgn_in_HW[1], 1e-5f);
    EXPECT_EQ(Qgn_in_HW[2], 0);

    // Making the hot water too, in April with 15 heating days the boiler runs 720 h and recovers its
    // losses only over the 360 h of heating.
    d.acqua_calda = 1;
    d.ACSInRisc = 1;
    GGme[4] = 15;
    Qd_outHW[4] = 3 * 3.6f * 720;
    CalcolaGenerazioneDirettiva();
    const float recuperate_aprile = 0.5f * (0.25f * 25 * 720 / 1000 * 3.6f + l_p0_cor * 0.5f * 720 / 1000 * 3.6f);
    EXPECT_NEAR(w.Q_rl[4], recuperate_aprile, 0.05f);
    d.acqua_calda = 0;
    d.ACSInRisc = 0;

    // Zero-load loss above 400 kW is that of 400 kW.
    d.potenza_utile = 500;
    CalcolaGenerazioneDirettiva();
    EXPECT_NEAR(w.phi_l_P0[1], 400000 * 8.5f / 100 * std::pow(400.0f, -0.4f), 0.05f);
}

// The directive method's water follows the served zone's terminals at that zone's own load: 4 kW from
// the generator over the zone's 10 kW (70/55 °C, n 1.3) is FC 0.4, 41.00 °C; the house cut in two equal
// zones, the served one with 5 kW of terminals and half the load, the same, where the generator's whole
// 4 kW over 5 kW would give 55.80 °C (tests/engine/mano/generazione_mano.py).
TEST(Generazione, DirectiveWaterFollowsTheServedZonesOwnLoad)
{
    const auto prepara = [](Impianto &im, float terminali) {
        TipoDatiProgetto &d = DatiProgetto;
        d.TipoCaldaia = 1;
        d.ACSInRisc = 0;
        d.potenza_utile = 20;
        d.zona_termica_servita = im.z;
        ZonaTermica &z = im.p.zona(im.z);
        z.potenza_termica_progetto_terminali = terminali;
        z.esponente_curva_caratteristica = 1.3f;
        z.temp_mandata = 70;
        z.temp_ritorno = 55;
        Qgn_out_Mese[1] = Q_gn_out[1] = Qd_outHW[1] = 4 * 3.6f * 744;
    };
    {
        Impianto im;
        prepara(im, 10);
        Q_e_in[1][im.z] = 3.8f * 3.6f * 744;
        CalcolaGenerazioneDirettiva();
        EXPECT_NEAR(teta_gn_w_mese[1], 41.003f, 0.01f);
    }
    Impianto im;
    const int z2 = im.p.Zona(100, 270);
    prepara(im, 5);
    Q_e_in[1][im.z] = Q_e_in[1][z2] = 1.9f * 3.6f * 744;
    CalcolaGenerazioneDirettiva();
    EXPECT_NEAR(teta_gn_w_mese[1], 41.003f, 0.01f);
    EXPECT_EQ(ElencoNote.Conteggio(), 0);
}

// The analytic method's efficiency of one zone and month from the published formulas, with the heat
// asked of the generator in kWh like the other terms: the heat over the fuel Pn·t·FC alone, the burner's
// fan and the pump being electricity. Without heating (`pompa` false) the heating pump stands still.
float RendimentoAnaliticoAtteso(float q_out_kwh, float pn, float t, float theta_fl, float theta_m, float theta_a,
                                bool pompa = true, float *fc_finale = nullptr)
{
    // categorizzazione 0, wall class 1, jacket 0, heated space, forced circulation off, flue 0, burner 0.
    const float x = 0.05f, k = 0.1f, s = 0.2f, w_aux = 0.148f * pn + 40;
    float fc = 1;
    float p_env_x = 0, p_ch_off = 0;
    for (int i = 0; i < 10; ++i) {
        const float p_ch_on = std::pow(fc, x) * ((theta_fl - theta_m) * 0.045f + 12);
        const float r = (theta_m - theta_a) / (theta_fl - 20);
        p_env_x = k * (1.72f - 0.44f * std::log10(pn)) * r;
        p_ch_off = r * s;
        const float q_p = pompa ? (2 * pn + 100) * 0.8f * t / 1000 : 0.0f;
        const float den = ((w_aux * 0.8f / 1000 + pn) * 100 / pn - p_ch_on) + p_ch_off;
        fc = std::max(((q_out_kwh - q_p) * 100 / (pn * t) + p_ch_off + p_env_x) / den, 0.0f);
    }
    if (fc == 0 && q_out_kwh > 0)
        fc = q_out_kwh / (pn * t);
    if (fc_finale)
        *fc_finale = fc;
    return q_out_kwh / (pn * t * fc);
}

// One generator serving every zone works at their load together: its load factor and losses at the sum
// of the heat the zones ask of it, its water at their temperatures weighted by that heat, one efficiency
// for the month and for each zone. How the building is cut into zones does not move it.
TEST(Generazione, AnalyticMethodWorksInKilowattHoursAtTheGeneratorsWholeLoad)
{
    struct Caso {
        const char *nome;
        float q1, q2;   // MJ the two zones ask in January (0: the zone is not drawn)
        float mandata2, ritorno2;
        float theta_fl, theta_m;   // the generator's water, written out
    };
    const Caso casi[] = {
        {"one zone of 12000 MJ", 12000, 0, 70, 50, 70, 60},
        {"two equal zones", 6000, 6000, 70, 50, 70, 60},
        {"a big zone and a small one", 9000, 3000, 70, 50, 70, 60},
        // (9000·70 + 3000·40) / 12000 and (9000·60 + 3000·35) / 12000
        {"the small zone on low-temperature panels", 9000, 3000, 40, 30, 62.5f, 53.75f},
    };
    const float prodotto = 0.95f * 0.97f * 0.9f;
    float fc_intera = 0;
    const float eta_intera = RendimentoAnaliticoAtteso(12000 / prodotto / 3.6f, 20, 744, 70, 60, 20, true, &fc_intera);
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Impianto im;
        const int z2 = c.q2 > 0 ? im.p.Zona(50, 135) : 0;
        TipoDatiProgetto &d = DatiProgetto;
        d.potenza_utile = 20;
        d.ubicazione_generatore = 2;
        for (int z : {im.z, z2}) {
            if (z == 0)
                continue;
            ZonaTermica &zt = im.p.zona(z);
            zt.temp_mandata = z == im.z ? 70 : c.mandata2;
            zt.temp_ritorno = z == im.z ? 50 : c.ritorno2;
            rendimento_emissioneMese[1][z] = 0.95f;
            rendimento_regolazioneMese[1][z] = 0.97f;
            rendimento_distribuzioneMese[1][z] = 0.9f;
        }
        Q_H_impianto_mese[1][im.z] = c.q1;
        if (z2)
            Q_H_impianto_mese[1][z2] = c.q2;
        Q_gn_out[1] = 13000;
        CalcolaGenerazioneAnalitica();
        const float eta = RendimentoAnaliticoAtteso((c.q1 + c.q2) / prodotto / 3.6f, 20, 744, c.theta_fl, c.theta_m, 20);
        EXPECT_NEAR(rendimento_generazione_mese[1], eta, 1e-4f);
        EXPECT_GT(eta, 0.8f);   // a boiler's efficiency, not the MJ-over-kWh figure
        EXPECT_LT(eta, 1.0f);
        if (c.mandata2 == 70) {
            EXPECT_NEAR(rendimento_generazione_mese[1], eta_intera, 1e-4f);
        }
        EXPECT_FLOAT_EQ(rendimento_generazione_zona[1][im.z], rendimento_generazione_mese[1]);
        if (z2) {
            EXPECT_FLOAT_EQ(rendimento_generazione_zona[1][z2], rendimento_generazione_mese[1]);
        }
        EXPECT_NEAR(Qgn_in_HW[1], 13000 / rendimento_generazione_mese[1], 0.1f);
        EXPECT_EQ(rendimento_generazione_zona[2][im.z], 0);
        // The burner's fan as electricity while it fires, (0.148·Pn + 40) W × FC × 744 h, and the
        // generator's pump every hour, (2·Pn + 100) W × 744 h, in MJ; none in a month off.
        if (c.mandata2 == 70) {
            EXPECT_NEAR(Q_gn_aux_mese[1], ((0.148f * 20 + 40) * fc_intera + (2 * 20 + 100)) * 744 / 1000 * 3.6f, 1e-3f);
        }
        EXPECT_EQ(Q_gn_aux_mese[2], 0);
    }
}

// A 24 kW boiler in the heated space on 70/60 °C water, January: at 3000 kWh its own FC, at 30 kWh the
// pump's recovered heat covers the method's balance and FC is the heat given over Pn t, the fuel that
// heat, never Pn t; the fan runs FC t hours, the pump every hour (tests/engine/mano/generazione_mano.py).
TEST(Generazione, AnalyticBoilerBurnsForTheHeatItGivesAndItsFanForTheHoursItFires)
{
    struct Caso {
        float kwh, combustibile, ausiliari;   // MJ
    };
    const Caso casi[] = {{3000, 11977.427f, 418.1382f}, {30, 108.000f, 396.5992f}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.kwh);
        Impianto im;
        TipoDatiProgetto &d = DatiProgetto;
        d.potenza_utile = 24;
        d.ubicazione_generatore = 2;
        ZonaTermica &zt = im.p.zona(im.z);
        zt.temp_mandata = 70;
        zt.temp_ritorno = 50;
        rendimento_emissioneMese[1][im.z] = rendimento_regolazioneMese[1][im.z] = rendimento_distribuzioneMese[1][im.z] = 1;
        Q_H_impianto_mese[1][im.z] = Q_gn_out[1] = c.kwh * 3.6f;
        CalcolaGenerazioneAnalitica();
        EXPECT_NEAR(Qgn_in_HW[1], c.combustibile, c.combustibile * 1e-4f);
        EXPECT_NEAR(Q_gn_aux_mese[1], c.ausiliari, 1e-3f);
    }
}

// A month without heating days in which the boiler still makes the hot water (July, 31 days, 1 kW on
// average), the boiler in the heated space: fuel for the hot water, no loss recovered into rooms that are
// not heated, a condensing boiler's water at the store's 60 °C and its stand-by loss at that temperature,
// the analytic method's fan as electricity.
TEST(Generazione, BoilerMakingOnlyTheHotWaterInAMonthWithoutHeating)
{
    struct Caso {
        const char *nome;
        int metodo, tipo_caldaia;
    };
    const Caso casi[] = {
        {"directive, standard boiler", 1, 0},
        {"directive, condensing boiler", 1, 2},
        {"analytic method", 2, 0},
    };
    const float t = 744, pn = 20;
    const float q = 1 * 3.6f * t;   // 1 kW of hot water
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Impianto im;
        TipoDatiProgetto &d = DatiProgetto;
        d.acqua_calda = 1;
        d.ACSInRisc = 1;
        d.acqua_calda_accumulo_theta_s = 60;
        d.Progetto_TempErog = 40;
        d.tipo_calcolo_rendimento_generazione = c.metodo;
        d.TipoCaldaia = c.tipo_caldaia;
        d.TipoCombustibile = 0;
        d.potenza_utile = pn;
        theta_Pint = 6;
        d.RendUtile100 = 0.9f;
        d.RendUtile30 = 0.88f;
        d.generatore_teta_gn_w = 70;
        d.ubicazione_generatore = 2;   // heated space, 20 °C: everything recoverable while heating
        d.tipo_bruciatore = 0;
        d.potenza_aux_ele_carico_nullo = 10;
        d.potenza_aux_ele_carico_intermedio = 40;
        d.potenza_aux_ele_pieno_carico = 100;
        im.p.zona(im.z).temp_mandata = 70;
        im.p.zona(im.z).temp_ritorno = 50;
        Q_gn_out[7] = q;
        Qd_outHW[7] = q;
        if (c.metodo == 1)
            CalcolaGenerazioneDirettiva();
        else
            CalcolaGenerazioneAnalitica();
        ASSERT_GT(Qgn_in_HW[7], q);
        if (c.metodo == 1) {
            const LavoroGenerazione &w = Stato().generazione;
            const bool condensazione = c.tipo_caldaia == 2;
            const float theta_w = condensazione ? 60 : 70;
            EXPECT_FLOAT_EQ(teta_gn_w_mese[7], theta_w);
            // Test points: 70 °C and 0.2 per K at Pn, 30 °C and 0.2 at P_int for a condensing boiler;
            // 70, 0.04 and 50, 0.05 for a standard one.
            const float eta_pn = condensazione ? 90 + (70 - 60) * 0.2f : 90 + (70 - 70) * 0.04f;
            const float eta_pint = condensazione ? 88 + (30 - 60) * 0.2f : 88 + (50 - 70) * 0.05f;
            EXPECT_NEAR(w.eta_Pn_cor[7], eta_pn, 1e-4);
            EXPECT_NEAR(w.eta_Pint_cor[7], eta_pint, 1e-4);
            const float l_pint = (100 - eta_pint) / eta_pint * 6 * 1000;
            const float l_p0 = condensazione ? 20 * 1000 * 4.8f / 100 * std::pow(20.0f, -0.35f)
                                             : 20 * 1000 * 8.5f / 100 * std::pow(20.0f, -0.4f);
            // Stand-by loss at the month's water temperature in a 20 °C room, against 50 K at test.
            const float l_p0_cor = l_p0 * std::pow((theta_w - 20) / 50.0f, 1.25f);
            EXPECT_NEAR(w.phi_l_P0_cor[7], l_p0_cor, 1e-2);
            const float l_px = l_p0_cor + (l_pint - l_p0_cor) * 1 / 6;
            const float perdite = l_px * t / 1000 * 3.6f;
            // Nothing recovered: the input is the heat plus the losses.
            EXPECT_EQ(w.Q_rl[7], 0);
            EXPECT_NEAR(Qgn_in_HW[7], q + perdite, 0.05f);
            EXPECT_NEAR(Q_gn_aux_mese[7], (10 + 30 * 0.05f / 0.3f) * t / 1000 * 3.6f, 1e-3);
        } else {
            float fc = 0;
            const float eta = RendimentoAnaliticoAtteso(q / 3.6f, pn, t, 60, 60, 20, false, &fc);
            EXPECT_NEAR(rendimento_generazione_mese[7], eta, 1e-4f);
            EXPECT_LT(eta, 0.9f);   // a plain boiler on a small load, not above its full-load figure
            EXPECT_NEAR(Qgn_in_HW[7], q / eta, 0.1f);
            // The fan runs while the burner fires: (0.148·Pn + 40) W × FC × 744 h.
            EXPECT_NEAR(Q_gn_aux_mese[7], (0.148f * pn + 40) * fc * t / 1000 * 3.6f, 1e-3f);
        }
    }
}

// ---- Biomass and district heating ------------------------------------------------------------------

TEST(Biomasse, EfficiencyByKindAndLoad)
{
    struct Caso {
        const char *nome;
        int tipo;
        float f1, pn, dichiarato;
        float atteso;
    };
    const Caso casi[] = {
        {"kind 0, F1 3", 0, 3, 30, 0, 0.46f},
        {"kind 4, F1 1.5", 4, 1.5f, 15, 0, 0.49f},
        {"kind 1, 10 kW, F1 1", 1, 1, 10, 0, 0.53f},
        {"kind 1, declared 0.8, F1 4", 1, 4, 40, 0.8f, 0.74f},
        {"kind 2, F1 1.25", 2, 1.25f, 12.5f, 0, 0.745f},
        {"kind 2, F1 1.75 between the segments", 2, 1.75f, 17.5f, 0, 0.735f},
        {"kind 5, F1 3", 5, 3, 30, 0, 0.73f},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Impianto im;
        CaricoGennaio(im, 0, 0);
        DatiBiomasse &b = DatiProgetto.biomasse;
        b.tipologia_generatore = c.tipo;
        b.potenza_utile_nominale = c.pn;
        b.rendimento_dichiarato = c.dichiarato;
        b.zone_servite = QStringLiteral("  1");
        DatiProgetto.tipog = QStringLiteral("B");
        CaricoProgetto(im, c.pn / c.f1);   // design load pn / f1
        Q_d_in_catena[1][im.z] = c.pn / c.f1 * 3.6f * 744;
        CalcolaBiomasse();
        EXPECT_NEAR(rendimento_generazione_mese[1], c.atteso, 1e-5f);
        // The losses are the input less the output.
        EXPECT_NEAR(Q_bio_l[1], (1 - c.atteso) / c.atteso * Q_gn_out_bio[1], 0.05f);
        EXPECT_NEAR(Q_bio_in[1], Q_gn_out_bio[1] / c.atteso, 0.05f);
        EXPECT_FLOAT_EQ(Qgn_in_HW[1], Q_bio_in[1]);
    }
}

// The biomass generator's f1 is its power over the design load of the zones it serves, one figure for
// the year: a 15 kW automatic pellet boiler (75 %) on its zone's 10 kW has f1 1.5 and 75 - 1 = 74 %
// in January and in an April of 15 heating days alike. A zone it does not serve adds nothing; f1 is
// held within the tables' 1 to 4.
TEST(Biomasse, OversizingIsThePowerOverItsZonesDesignLoad)
{
    struct Caso {
        const char *nome;
        int tipo;
        float pn;
        const char *zone;
        float atteso;
    };
    const Caso casi[] = {
        {"automatic, 15 kW on 10 kW", 2, 15, "  1", 0.74f},
        // 15 kW on 10 + 8 kW: f1 0.83, held at 1.
        {"automatic, both zones", 2, 15, "  1  2", 0.75f},
        // Manual loading, 30 kW on 10 kW: f1 3, 50 - 2 - 2 = 46 %.
        {"manual, 30 kW on 10 kW", 0, 30, "  1", 0.46f},
        // 60 kW on 10 kW: f1 6, held at 4: 50 - 6 = 44 %.
        {"manual, 60 kW on 10 kW", 0, 60, "  1", 0.44f},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Impianto im;
        im.p.Temperature({3, 5, 8, 12, 16, 20, 23, 22, 18, 13, 8, 4});
        const int z2 = im.p.Zona(80, 216);
        DatiProgetto.DatiClimatici.temprif = -5;
        H_tr_adj_tot[im.z] = 400;   // 400 W/K × 25 K = 10 kW
        H_tr_adj_tot[z2] = 320;     // 8 kW
        H_ve_adj[im.z] = H_ve_adj[z2] = 0;
        DatiBiomasse &b = DatiProgetto.biomasse;
        b.tipologia_generatore = c.tipo;
        b.potenza_utile_nominale = c.pn;
        b.zone_servite = QString::fromLatin1(c.zone);
        DatiProgetto.tipog = QStringLiteral("B");
        GGme[4] = 15;
        Q_d_in_catena[1][im.z] = 0.4f * (20 - 3) * 744 * 3.6f;
        Q_d_in_catena[4][im.z] = 0.4f * (20 - 12) * 360 * 3.6f;
        CalcolaBiomasse();
        EXPECT_NEAR(rendimento_generazione_mese[1], c.atteso, 1e-5f);
        EXPECT_NEAR(rendimento_generazione_mese[4], c.atteso, 1e-5f);
        EXPECT_NEAR(Q_bio_in[4], Q_gn_out_bio[4] / c.atteso, 0.05f);
    }
}

// The main biomass generator gives its zones' heat entering their distribution and the network's net
// losses (800 lost, 300 recovered, 20 back from the connection pump): 10,000 + 800 − 300 − 20 =
// 10,480 MJ; beside a boiler it is asked half of its zones' heat, 5,000 MJ, the boiler the rest and
// the losses.
TEST(Biomasse, TheMainGeneratorAlsoSuppliesTheNetworksNetLosses)
{
    for (const bool principale : {true, false}) {
        SCOPED_TRACE(principale ? "main" : "beside a boiler");
        Impianto im;
        DatiBiomasse &b = DatiProgetto.biomasse;
        b.tipologia_generatore = 2;
        b.potenza_utile_nominale = 15;
        b.zone_servite = QStringLiteral("  1");
        DatiProgetto.tipog = principale ? QStringLiteral("B") : QStringLiteral("C");
        Q_d_in_catena[1][im.z] = 10000;
        Qd_l_mese[1] = 800;
        Qd_l_rh_mese[1] = 300;
        Ene_ele_pompa_collegamento_recuperata[1] = 20;
        CalcolaBiomasse();
        EXPECT_NEAR(Q_gn_out_bio[1], principale ? 10480.0f : 5000.0f, 1e-2f);
    }
}

TEST(Biomasse, ShareStorageAuxiliariesAndMass)
{
    Impianto im;
    CaricoGennaio(im, 0, 0);
    const int z2 = im.p.Zona(50, 135);
    DatiBiomasse &b = DatiProgetto.biomasse;
    b.tipologia_generatore = 0;
    b.potenza_utile_nominale = 10;
    b.serbatoio_inerziale = 1;   // F1 = 1: 50 %
    b.zone_servite = QStringLiteral("  1  2");
    b.serbatoio_accumulo_inerziale = 1;
    b.acqua_calda_accumulo_Kboll = 2;
    b.acqua_calda_accumulo_theta_s = 60;
    b.acqua_calda_accumulo_theta_a = 20;
    b.potenza_ele_ausiliari_carico_nullo = 10;
    b.potenza_ele_ausiliari_carico_parziale = 40;
    // Asked the heat entering the distribution (the emitters' input over the network's 0.95), not the
    // emitters' input alone.
    Q_e_in[1][im.z] = 950;
    Q_e_in[1][z2] = 570;
    rendimento_distribuzioneMese[1][im.z] = rendimento_distribuzioneMese[1][z2] = 0.95f;
    Q_d_in_catena[1][im.z] = 950 / 0.95f;
    Q_d_in_catena[1][z2] = 570 / 0.95f;
    Qgn_in_HW[1] = 123;
    CalcolaBiomasse();   // a second generator beside the boiler: half of the heat
    EXPECT_FLOAT_EQ(Q_gn_out_bio[1], 800);
    EXPECT_FLOAT_EQ(Qgn_in_HW[1], 123);   // the boiler's input is not its to set
    EXPECT_NEAR(Q_bio_accumulo[1], 214.272f, 1e-3);
    const float beta = 800 / 3.6f / 744 / 10;
    EXPECT_NEAR(Q_bio_aux[1], 744 * (10 + 30 * beta / 0.3f) / 1000 * 3.6f, 1e-3);
    EXPECT_NEAR(Q_gn_aux_prim_mese[1], Q_bio_aux[1] / 0.4f, 1e-3);
    EXPECT_NEAR(Q_bio_in[1], 800 + 800 + 214.272f, 1e-2);
    EXPECT_NEAR(kg_di_biomassa, Q_bio_in[1] / (4.88f * 3.6f), 1e-3);

    DatiProgetto.tipog = QStringLiteral("B");
    CalcolaBiomasse();
    EXPECT_FLOAT_EQ(Q_gn_out_bio[1], 1600);

    // The mass: ENEA/CTI's 4.88 kWh (17.568 MJ) of solid biomass per kg, where the supplier declares none.
    b.serbatoio_accumulo_inerziale = 0;
    b.tipologia_generatore = 5;
    b.rendimento_dichiarato = 0.5f;
    b.zone_servite = QStringLiteral("  1");
    Q_d_in_catena[1][im.z] = 795;
    CalcolaBiomasse();
    EXPECT_FLOAT_EQ(Q_bio_in[1], 1590);
    EXPECT_NEAR(kg_di_biomassa, 90.5055f, 1e-3);   // 1590 / 17.568
}

TEST(Teleriscaldamento, SubstationLossesAndEfficiency)
{
    Impianto im;
    im.p.Temperature({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    DatiTeleriscaldamento &t = DatiProgetto.teleriscaldamento;
    t.tipo_rete = 1;
    t.fattore_perdita_sottostazione = 100;
    t.ubicazione_sottostazione = 2;   // outdoors
    DatiProgetto.tipog = QStringLiteral("L");
    Q_gn_out[1] = 5000;
    CalcolaTeleriscaldamento();
    EXPECT_NEAR(Q_tele_l[1], 8.5f * 24 * 31 * 3.6f, 1e-2);
    EXPECT_FLOAT_EQ(Qgn_in_HW[1], Q_tele_l[1] + 5000);
    EXPECT_EQ(Q_tele_l[2], 0);
    EXPECT_FLOAT_EQ(rendimento_generazione_mese[1], 1);
    // July without heating, the substation making the hot water: it loses 8.5 kW the whole month.
    DatiProgetto.acqua_calda = 1;
    DatiProgetto.ACSInRisc = 1;
    Q_gn_out[7] = 500;
    CalcolaTeleriscaldamento();
    EXPECT_NEAR(Q_tele_l[7], (90 - 5) * 100 / 1000.0f * 24 * 31 * 3.6f, 1e-2);
    EXPECT_FLOAT_EQ(Qgn_in_HW[7], Q_tele_l[7] + 500);
    EXPECT_EQ(Q_tele_l[2], 0);
    // The substation loses toward its own room: the plant room at 15 °C, the heated space at the
    // zone's 20 °C, whatever the weather: (90 - 15) x 100 W/K and (90 - 20) x 100 W/K.
    for (const auto &[ubicazione, theta_a] : {std::pair{0, 15.0f}, {1, 20.0f}}) {
        t.ubicazione_sottostazione = ubicazione;
        CalcolaTeleriscaldamento();
        EXPECT_NEAR(Q_tele_l[1], (90 - theta_a) * 100 / 1000 * 24 * 31 * 3.6f, 1e-2) << ubicazione;
    }

    t.fattore_perdita_sottostazione = 0;
    DatiProgetto.tipog = QStringLiteral("A");
    CalcolaTeleriscaldamento();
    EXPECT_EQ(Q_tele_l[1], 0);
    EXPECT_FLOAT_EQ(Qgn_in_HW[1], 5000);
    EXPECT_FLOAT_EQ(rendimento_generazione_mese[1], 1);
    EXPECT_EQ(rendimento_generazione_mese[2], 0);
    CalcoloRiferimentoInCorso = 1;
    CalcolaTeleriscaldamento();
    EXPECT_FLOAT_EQ(rendimento_generazione_mese[2], 0.97f);
}

// ---- Energy chain ----------------------------------------------------------------------------------

// The pump's rule as a function of its own inputs, no project: the figures of
// tests/engine/mano/ausiliari_elettrici_mano.py (50 W × 744 h = 133.92 MJ; 0.6 × 5 / 20 of it, 20.088 MJ).
TEST(PompaDistribuzione, KindPowerDaysAndLoad)
{
    const float cinque_kw = 5 * 744 * 3.6f;   // a 5 kW mean load over January's 744 h, MJ
    struct Caso {
        const char *nome;
        int tipo;
        float potenza;
        int giorni;
        float calore, potenza_utile, attesa;
    };
    const Caso casi[] = {
        {"constant speed", 0, 50, 31, cinque_kw, 20, 133.92f},
        {"constant speed, whatever the load", 0, 50, 31, 0, 20, 133.92f},
        {"variable speed at 5 of 20 kW", 1, 50, 31, cinque_kw, 20, 0.6f * 5 / 20 * 133.92f},
        {"variable speed, 5 kW on 4 kW: held at 1", 1, 50, 31, cinque_kw, 4, 0.6f * 133.92f},
        {"variable speed, no generator power", 1, 50, 31, cinque_kw, 0, 0.6f * 133.92f},
        {"variable speed, heat below 0: held at 0", 1, 50, 31, -cinque_kw, 20, 0},
        {"100 W constant", 0, 100, 31, 0, 0, 267.84f},
        {"another kind", 2, 50, 31, cinque_kw, 20, 0},
        {"no heating day", 0, 50, 0, cinque_kw, 20, 0},
        {"no power", 0, 0, 31, cinque_kw, 20, 0},
    };
    for (const Caso &c : casi)
        EXPECT_NEAR(impianto::EnergiaPompaDistribuzione(c.tipo, c.potenza, c.giorni, c.calore, c.potenza_utile), c.attesa,
                    1e-3)
            << c.nome;
}

// The pumps' heat given back to the heating water as a function of its own inputs, no project: the
// Turin season of tests/engine/mano/calore_recuperato_pompe.py (a 45 W distribution pump over the
// heating hours; a 30 W connection pump over every hour, which gives back 0.85 of its electricity):
// the distribution pump's 0.85 where the network's losses are computed, none with the tabulated
// efficiencies, the connection pump's in either case, nothing without heating days.
TEST(CaloreRecuperatoPompe, NetworkOrTabulatedEfficienciesAndTheHeatingDays)
{
    const int riscaldamento[12] = {31, 28, 31, 15, 0, 0, 0, 0, 0, 17, 30, 31};
    const float pompa[12] = {120.528f, 108.864f, 120.528f, 58.320f, 0, 0, 0, 0, 0, 66.096f, 116.640f, 120.528f};
    const float collegamento[12] = {80.352f, 72.576f, 80.352f, 77.760f, 80.352f, 77.760f,
                                    80.352f, 80.352f, 77.760f, 80.352f, 77.760f, 80.352f};
    const float rete[12] = {170.7480f, 154.2240f, 170.7480f, 115.6680f, 0, 0, 0, 0, 0, 124.4808f, 165.2400f, 170.7480f};
    const float tabellata[12] = {68.2992f, 61.6896f, 68.2992f, 66.0960f, 0, 0, 0, 0, 0, 68.2992f, 66.0960f, 68.2992f};
    float anno_rete = 0, anno_tabellata = 0;
    for (int i = 0; i < 12; ++i) {
        const float calore = 0.85f * collegamento[i];
        const float r = impianto::CaloreRecuperatoPompeRiscaldamento(riscaldamento[i], true, pompa[i], calore);
        const float t = impianto::CaloreRecuperatoPompeRiscaldamento(riscaldamento[i], false, pompa[i], calore);
        EXPECT_NEAR(r, rete[i], 1e-3) << "month " << i + 1;
        EXPECT_NEAR(t, tabellata[i], 1e-3) << "month " << i + 1;
        anno_rete += r;
        anno_tabellata += t;
    }
    EXPECT_NEAR(anno_rete, 1071.857f, 1e-2);
    EXPECT_NEAR(anno_tabellata, 467.078f, 1e-2);
    // The share is an input: a distribution pump that returns nothing leaves the connection pump's heat.
    EXPECT_NEAR(impianto::CaloreRecuperatoPompeRiscaldamento(31, true, 120.528f, 68.2992f, 0.0f), 68.2992f, 1e-4);
}

// A pellet boiler's auxiliaries over the days it runs at the load of the heat it gives in them, no
// project: 15 kW, 10 / 40 / 100 W, the cases of tests/engine/mano/ausiliari_biomassa_acs.py.
TEST(Biomasse, AuxiliariesAtTheLoadOfTheDaysTheyRun)
{
    const struct {
        const char *nome;
        int giorni;
        float calore, mj;
    } casi[] = {
        {"a heating month with its hot water", 31, 10000, 93.45f},
        {"a partly heated month, its days of hot water alone too", 31, 3500, 50.12f},
        {"a month of hot water alone", 31, 600, 30.78f},
        {"a load beyond the power", 31, 40000, 266.83f},
        {"no day of service", 0, 600, 0},
    };
    for (const auto &c : casi)
        EXPECT_NEAR(impianto::EnergiaAusiliariBiomassa(15, 10, 40, 100, c.giorni, c.calore), c.mj, 0.01f) << c.nome;
    EXPECT_EQ(impianto::EnergiaAusiliariBiomassa(0, 10, 40, 100, 31, 600), 0) << "no power, no load factor";
}

// A substation's days by service and its auxiliaries over them, no project: the twelve months of
// tests/engine/mano/sottostazione_ausiliari.py (Turin, 15 October to 15 April, 50 W).
TEST(Sottostazione, DaysByServiceAndTheirAuxiliaries)
{
    const int giorni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int riscaldamento[12] = {31, 28, 31, 15, 0, 0, 0, 0, 0, 17, 30, 31};
    const float mj_riscaldamento[12] = {133.92f, 120.96f, 133.92f, 64.80f, 0, 0, 0, 0, 0, 73.44f, 129.60f, 133.92f};
    const float mj_acqua[12] = {0, 0, 0, 64.80f, 133.92f, 129.60f, 133.92f, 133.92f, 129.60f, 60.48f, 0, 0};
    float anno = 0;
    for (int i = 0; i < 12; ++i) {
        const impianto::GiorniSottostazione g =
            impianto::GiorniServizioSottostazione(riscaldamento[i], giorni[i], true, 1000);
        EXPECT_EQ(g.riscaldamento, riscaldamento[i]) << "month " << i + 1;
        EXPECT_EQ(g.acqua_calda, giorni[i] - riscaldamento[i]) << "month " << i + 1;
        EXPECT_NEAR(impianto::EnergiaAusiliariSottostazione(50.0f, g.riscaldamento), mj_riscaldamento[i], 1e-3)
            << "month " << i + 1;
        EXPECT_NEAR(impianto::EnergiaAusiliariSottostazione(50.0f, g.acqua_calda), mj_acqua[i], 1e-3) << "month " << i + 1;
        anno += impianto::EnergiaAusiliariSottostazione(50.0f, g.Totale());

        // Without the hot water it serves the heating days alone.
        const impianto::GiorniSottostazione solo = impianto::GiorniServizioSottostazione(riscaldamento[i], giorni[i], false, 1000);
        EXPECT_EQ(solo.riscaldamento, riscaldamento[i]) << "month " << i + 1;
        EXPECT_EQ(solo.acqua_calda, 0) << "month " << i + 1;
    }
    EXPECT_NEAR(anno, 1576.80f, 1e-2);

    // A month without heating days it serves only where it makes the hot water and gave heat.
    EXPECT_EQ(impianto::GiorniServizioSottostazione(0, 31, true, 0).Totale(), 0);
    EXPECT_EQ(impianto::GiorniServizioSottostazione(0, 31, false, 1000).Totale(), 0);
    // A heated month counts its hot-water days even where the month's output is nil.
    EXPECT_EQ(impianto::GiorniServizioSottostazione(17, 31, true, 0).acqua_calda, 14);
    // No auxiliaries without a power or a day.
    EXPECT_EQ(impianto::EnergiaAusiliariSottostazione(0.0f, 31), 0);
    EXPECT_EQ(impianto::EnergiaAusiliariSottostazione(50.0f, 0), 0);
}

TEST(CatenaRiscaldamento, PumpAuxiliariesAndWhatAHeatPumpSkips)
{
    Impianto im;
    GGme[1] = 30;
    DatiProgetto.potenza_elettrica_distribuzione = 50;
    DatiProgetto.tipo_pompa_elettrica_distribuzione = 0;
    DatiProgetto.tipo_calcolo_rendimento_generazione = 0;
    DatiProgetto.rend_generazione_tipo_generatore = 0;
    DatiProgetto.potenza_utile = 24;
    Q_H_impianto_mese[1][im.z] = 1000;
    rendimento_emissioneMese[1][im.z] = 0.5f;
    rendimento_regolazioneMese[1][im.z] = 0;   // nothing reaches the distribution
    CalcolaCatenaRiscaldamento();
    EXPECT_NEAR(Q_aux_d[1][im.z], 324, 1e-3);
    EXPECT_NEAR(Qaux_d_Mese[1], 324, 1e-3);
    EXPECT_NEAR(Q_aux_gn_zona[1][im.z], (0.148f * 24 + 40) * 30 * 24 / 1000 / 0.4f * 3.6f, 1e-3);
    EXPECT_EQ(Qd_out_Mese[1], 0);
    EXPECT_EQ(Q_d_in_catena[1][im.z], 0);
    EXPECT_FLOAT_EQ(Q_primo_H_Mese[1], 1000);

    DatiProgetto.tipog = QStringLiteral("P");
    rendimento_regolazioneMese[1][im.z] = 1;
    rendimento_distribuzioneMese[1][im.z] = 0.8f;
    CalcolaCatenaRiscaldamento();
    EXPECT_FLOAT_EQ(Q_d_in_catena[1][im.z], 2500);
    EXPECT_EQ(Qaux_d_Mese[1], 0);
    EXPECT_EQ(Qp_H_Mese[1], 0);
}

TEST(CatenaRiscaldamento, RecoveredHotWaterLossesNeverMakeTheNeedNegative)
{
    Impianto im;
    Q_H_impianto_mese[1][im.z] = 100;
    Q_W_recuperate_zona[1][im.z] = 150;
    CalcolaCatenaRiscaldamento();
    // Recovered losses above the need cover it whole: max(100 - 150, 0), never the need again.
    EXPECT_FLOAT_EQ(Q_H_netto_zona[1][im.z], 0);
    EXPECT_FLOAT_EQ(Q_e_in[1][im.z], 0);

    // With the analytic network too each zone loses what was recovered in it (45 and 15), not the
    // system's share of the need (60 here) by the zones' hot water.
    const int z2 = im.p.Zona(50, 135);
    DatiProgetto.tipo_calcolo_etad = 2;
    Q_H_impianto_mese[1][z2] = 100;
    Q_l_W_d_rec_mese[1] = 60;
    Q_W_recuperate_zona[1][im.z] = 45;
    Q_W_recuperate_zona[1][z2] = 15;
    im.p.zona(im.z).litri_giorno_acs = 30;
    im.p.zona(z2).litri_giorno_acs = 90;
    CalcolaCatenaRiscaldamento();
    EXPECT_FLOAT_EQ(Q_H_netto_zona[1][im.z], 55);
    EXPECT_FLOAT_EQ(Q_H_netto_zona[1][z2], 85);
    EXPECT_FLOAT_EQ(Q_primo_H_tot, 140);
}

// The plant chain of a heating pass on the builder's house, with the need set by the test.
void CatenaCasa()
{
    CalcolaRendimentoEmissione();
    CalcolaRegolazione();
    CalcolaCatenaRiscaldamento();
    CalcolaDistribuzione();
    CalcolaGenerazioneAnalitica();
    CalcolaCatenaRiscaldamento();
}

// A house of 100 m² and 270 m³ in zone E (15 October to 15 April) from the emission table to the boiler's
// input, each month's net need, utilisation factor and gain/loss ratio typed: 22,800 MJ over 4,392 h is
// 5.341 W/m³, radiators on an uninsulated outside wall 0.97 − 0.04; climatic compensation
// 1 − 0.6 η γ; the tabulated distribution 0.93; a standard boiler of 24 kW over (250 + 60) W/K × 25 K,
// F1 3.097, 90 − 2 − 2.194 − 2 (F4) = 83.806 %. Figures of tests/engine/mano/catena_riscaldamento_mano.py.
TEST(CatenaRiscaldamento, TheHousesChainFromTheEmissionTableToTheBoilersInput)
{
    Impianto im;
    TipoDatiProgetto &d = DatiProgetto;
    GGme = {0, 31, 28, 31, 15, 0, 0, 0, 0, 0, 17, 30, 31};
    for (int m = 1; m <= 12; ++m)
        GGme_zona[m][im.z] = float(GGme[m]);   // the one zone heats the plant's days
    const std::array<float, 13> need = {0, 5600, 4400, 3000, 700, 0, 0, 0, 0, 0, 600, 3200, 5300};
    const std::array<float, 13> eta_u = {0, 0.99f, 0.98f, 0.95f, 0.85f, 0, 0, 0, 0, 0, 0.85f, 0.97f, 0.99f};
    const std::array<float, 13> gamma = {0, 0.3f, 0.4f, 0.6f, 0.9f, 0, 0, 0, 0, 0, 0.9f, 0.5f, 0.3f};
    Q_H_impianto_tot[im.z] = 0;
    for (int m = 1; m <= 12; ++m) {
        Q_H_impianto_mese[m][im.z] = need[std::size_t(m)];
        Q_H_impianto_tot[im.z] += need[std::size_t(m)];
        eta_H_gn_mese[m][im.z] = eta_u[std::size_t(m)];
        gamma_H_mese[m][im.z] = gamma[std::size_t(m)];
    }
    ZonaTermica &zt = im.p.zona(im.z);
    zt.tipo_rendimento_emissione = 0;
    zt.tipo_altezza_interna = 0;
    zt.tipo_terminale_erogazione = 0;
    zt.tipo_parete = 2;
    zt.temp_mandata_min_65 = 0;
    zt.fattore_correzione_pannelli_radianti = 1;
    zt.etac = -1;
    d.generatore_temperatura_mandata = 70;
    d.tipo_calcolo_etad = 0;
    d.etad_11300_2 = 0.93f;
    d.tipog = QStringLiteral("C");
    d.tipo_calcolo_rendimento_generazione = 0;
    d.rend_generazione_tipo_generatore = 0;
    d.rend_generazione_F4 = 1;
    d.potenza_utile = 24;
    d.DatiClimatici.temprif = -5;
    H_tr_adj_tot[im.z] = 250;
    H_ve_adj[im.z] = 60;

    CalcolaRendimentoEmissione();
    CalcolaRegolazione();
    CalcolaDistribuzione();
    CalcolaCatenaRiscaldamento();
    for (int m = 1; m <= 12; ++m)
        Q_gn_out[m] = Qgn_out_Mese[m];
    CalcolaGenerazionePrecalcolata();
    EXPECT_EQ(CalcoloNonValido, 0);

    struct Mese {
        int m;
        float eta_rg, uscita, ingresso;   // MJ
    };
    const Mese mesi[] = {
        {1, 0.8218f, 7878.7f, 9401.1f}, {2, 0.7648f, 6651.8f, 7937.1f},  {3, 0.6580f, 5271.4f, 6290.0f},
        {4, 0.5410f, 1496.0f, 1785.1f}, {10, 0.5410f, 1282.3f, 1530.1f}, {11, 0.7090f, 5218.4f, 6226.7f},
        {12, 0.8218f, 7456.7f, 8897.5f},
    };
    float uscita = 0, ingresso = 0;
    for (const Mese &c : mesi) {
        SCOPED_TRACE(c.m);
        EXPECT_NEAR(rendimento_emissioneMese[c.m][im.z], 0.93f, 1e-5f);
        EXPECT_NEAR(rendimento_regolazioneMese[c.m][im.z], c.eta_rg, 1e-4f);
        EXPECT_NEAR(Qgn_out_Mese[c.m], c.uscita, 0.1f);
        EXPECT_NEAR(rendimento_generazione_mese[c.m], 0.83806f, 1e-5f);
        EXPECT_NEAR(Qgn_in_HW[c.m], c.ingresso, 0.1f);
    }
    for (int m = 1; m <= 12; ++m) {
        uscita += Qgn_out_Mese[m];
        ingresso += Qgn_in_HW[m];
    }
    EXPECT_NEAR(uscita, 35255.3f, 0.5f);
    EXPECT_NEAR(ingresso, 42067.6f, 0.5f);   // 116.85 kWh/m²
}

TEST(CatenaRiscaldamento, GeneratorInputIsTheNeedThroughTheEfficienciesAndFallsByTheRecoveredLosses)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p = CostruttoreProgetto::Casa();
    AzzeraRisultati();
    CalcoloRiferimentoInCorso = 0;
    CalcolaPeriodoRiscaldamento();
    etasen = 0.4f;
    TipoDatiProgetto &d = p.dati();
    d.tipog = QStringLiteral("C");
    d.tipo_calcolo_etad = 0;
    d.etad_11300_2 = 0.92f;
    d.tipo_calcolo_rendimento_generazione = 2;
    d.potenza_utile = 18;
    d.ubicazione_generatore = 2;
    ZonaTermica &z = p.zona(1);
    z.tipo_rendimento_emissione = 1;
    z.rendimento_emissione = 0.95f;
    z.etac = 0.97f;
    z.temp_mandata = 70;
    z.temp_ritorno = 55;
    const std::array<float, 13> need = {0, 4200, 3100, 1900, 600, 0, 0, 0, 0, 0, 500, 2300, 3900};
    for (int m = 1; m <= 12; ++m)
        Q_H_impianto_mese[m][1] = need[std::size_t(m)];

    CatenaCasa();
    std::array<float, 13> ingresso{};
    const float prodotto = 0.95f * 0.97f * 0.92f;
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        ingresso[std::size_t(m)] = Q_gn_in_zona[m][1];
        if (GGme[m] == 0) {
            EXPECT_EQ(Q_gn_in_zona[m][1], 0);
            continue;
        }
        const float eta_gn = rendimento_generazione_zona[m][1];
        ASSERT_GT(eta_gn, 0.5f);
        EXPECT_NEAR(Q_gn_in_zona[m][1], need[std::size_t(m)] / (prodotto * eta_gn), 1e-3f * need[std::size_t(m)]);
        EXPECT_FLOAT_EQ(Qgn_out_Mese[m], Q_d_in_catena[m][1]);   // simplified network: no losses of its own
    }

    // Recovered hot-water losses come off the need before the efficiencies.
    const std::array<float, 13> rec = {0, 300, 250, 200, 100, 0, 0, 0, 0, 0, 100, 200, 300};
    for (int m = 1; m <= 12; ++m)
        Q_W_recuperate_zona[m][1] = rec[std::size_t(m)];
    CatenaCasa();
    for (int m = 1; m <= 12; ++m) {
        if (GGme[m] == 0)
            continue;
        SCOPED_TRACE(m);
        const float eta_gn = rendimento_generazione_zona[m][1];
        EXPECT_NEAR(ingresso[std::size_t(m)] - Q_gn_in_zona[m][1], rec[std::size_t(m)] / (prodotto * eta_gn),
                    1e-3f * need[std::size_t(m)]);
    }

    // With the analytic network, what the generator must give falls by the recovered network losses
    // and by what the pumps give back.
    Q_W_recuperate_zona = {};
    d.tipo_calcolo_etad = 2;
    Tubazione &t = NuovoTubo(1, 3, 20, 0.4f);
    t.temp_fluido_temperatura_mandata = 70;
    t.temp_fluido_temperatura_ritorno = 55;
    t.temp_fluido_potenza_nominale_terminali = 15;
    t.temp_fluido_esponente_curva_caratteristica = 1.3f;
    t.temp_fluido_tipo_regolazione = 1;
    Ene_ele_pompa_collegamento_recuperata[1] = 10;
    CatenaCasa();
    ASSERT_GT(Qd_l_rh_mese[1], 0);
    EXPECT_NEAR(Qgn_out_Mese[1], Q_d_in_catena[1][1] + Qd_l_mese[1] - Qd_l_rh_mese[1] - 10, 1e-2);
    EXPECT_NEAR(Qd_l_rh_mese[1], 0.95f * 0.5f * Qd_l_mese[1], 1e-2);
    CalcoloRiferimentoInCorso = 0;
}

} // namespace

namespace {

QString LeggiFile(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(FileSviluppatore, EmissionAndDistributionWriteOnlyInDeveloperMode)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    Impianto im;
    im.ambiente.cartella = cartella.path();
    DatiProgetto.tipo_calcolo_etad = 0;
    Q_H_impianto_tot[im.z] = 3600;   // 1000 kWh
    Qd_out_Mese[1] = 36;
    CalcolaRendimentoEmissione();
    CalcolaDistribuzione();
    EXPECT_TRUE(QDir(cartella.path()).isEmpty());

    im.ambiente.impostazioni.ModalitaDebug = 1;
    CalcolaRendimentoEmissione();
    CalcolaDistribuzione();
    ScriviRisultatiGenerazione();
    const QString emissione = LeggiFile(cartella.filePath("risultatiEmissione.csv"));
    EXPECT_TRUE(emissione.startsWith("Zona  1\n\nQ_H_effettivo_tot: 1000\noreDiRiscaldamento: 744\n")) << emissione.toStdString();
    const QString distribuzione = LeggiFile(cartella.filePath("risultatiDistrubuzione.csv"));
    EXPECT_TRUE(distribuzione.startsWith("gg;31;-;-;-;-;-;-;-;-;-;-;-;31\nh;744;")) << distribuzione.toStdString();
    EXPECT_TRUE(distribuzione.contains("\n\nFabbisogno in uscita alla distribuzione Qd,out;10;")) << distribuzione.toStdString();
    const QString generazione = LeggiFile(cartella.filePath("risultatiGenerazione.csv"));
    EXPECT_TRUE(generazione.contains("\n\nQ,gn,out [kWh];")) << generazione.toStdString();
}

} // namespace

namespace {

TEST(CatenaRiscaldamento, AnUnknownDistributionMethodInvalidatesTheWholeCalculation)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p = CostruttoreProgetto::Casa();
    p.dati().tipo_calcolo_etad = 3;
    EseguiCalcolo();
    EXPECT_EQ(CalcoloNonValido, -1);
    const std::vector<QString> &note = ElencoNote.Testi();
    EXPECT_EQ(std::count_if(note.begin(), note.end(), [](const QString &t) { return t.contains("tipo_calcolo_etad"); }), 1);

    p.dati().tipo_calcolo_etad = 0;
    EseguiCalcolo();
    EXPECT_EQ(CalcoloNonValido, 0);
}

} // namespace

namespace {

TEST(CatenaRiscaldamento, VariableSpeedPumpAndNoGeneratorOfItsOwn)
{
    Impianto im;
    DatiProgetto.potenza_elettrica_distribuzione = 50;
    DatiProgetto.tipo_pompa_elettrica_distribuzione = 1;
    DatiProgetto.potenza_utile = 20;
    Q_H_impianto_mese[1][im.z] = 5 * 3.6f * 744;   // 5 kW through efficiencies of 1: f = 5 / 20
    rendimento_emissioneMese[1][im.z] = 1;
    rendimento_regolazioneMese[1][im.z] = 1;
    rendimento_distribuzioneMese[1][im.z] = 1;
    rendimento_generazione_zona[1][im.z] = 0.9f;
    Qgn_in_HW[1] = 1000;
    Q_gn_aux_prim_mese[1] = 20;
    CalcolaCatenaRiscaldamento();
    const float aux_d = 0.25f * 0.6f * 50 * 744 / 1000 / 0.4f * 3.6f;
    EXPECT_NEAR(Q_aux_d[1][im.z], aux_d, 1e-3);
    EXPECT_NEAR(Q_gn_in_zona[1][im.z], Q_H_impianto_mese[1][im.z] / 0.9f, 0.05f);
    EXPECT_NEAR(Q_tot_zona[1][im.z], Q_gn_in_zona[1][im.z] + aux_d + Q_aux_gn_zona[1][im.z], 0.05f);
    EXPECT_NEAR(Qp_H_Mese[1], aux_d + 1000 + 20, 1e-3);
    EXPECT_NEAR(Qp_H_tot, Qp_H_Mese[1], 1e-3);

    // Without a generator: the corrected need over etasen, and the substation's auxiliaries.
    DatiProgetto.tipog = QStringLiteral("A");
    DatiProgetto.rinnovabili_teleriscaldamento = 1;
    DatiProgetto.teleriscaldamento.potenza_ausiliari_ele = 100;
    CalcolaCatenaRiscaldamento();
    EXPECT_NEAR(Qp_H_Mese[1], Q_H_impianto_mese[1][im.z] / 0.4f, 0.05f);
    EXPECT_NEAR(Qaux_d_Mese[1], 100.0f / 1000 * 3.6f * 31 * 24 / 0.4f, 1e-3);
    EXPECT_EQ(Q_aux_d[1][im.z], 0);
    EXPECT_EQ(Q_gn_in_zona[1][im.z], 0);
}


// One distribution pump serves the zones together: 3 and 2 kW on a 20 kW generator load it at 5 / 20,
// as one zone of 5 kW would; at constant speed it runs at its power all the heating hours. Its
// electricity goes to the zones by the heat each takes (3 : 2) where it follows the load, in equal
// halves where it does not; on a 4 kW generator the 5 kW load is beyond full load, the factor held at 1
// (tests/engine/mano/catena_riscaldamento_mano.py).
TEST(CatenaRiscaldamento, OnePumpRunsForTheZonesTogether)
{
    struct Caso {
        const char *nome;
        int tipo_pompa;
        float potenza_generatore;   // kW
        float atteso;               // W on average over the month
        float quota_prima_zona;     // share of it charged to the 3 kW zone
    };
    const Caso casi[] = {
        {"variable speed", 1, 20, 0.6f * 50 * 5 / 20, 0.6f},
        {"constant speed", 0, 20, 50, 0.5f},
        {"variable speed beyond full load", 1, 4, 0.6f * 50, 0.6f},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Impianto im;
        const int z2 = im.p.Zona(60, 162);
        DatiProgetto.potenza_elettrica_distribuzione = 50;
        DatiProgetto.tipo_pompa_elettrica_distribuzione = c.tipo_pompa;
        DatiProgetto.potenza_utile = c.potenza_generatore;
        Q_H_impianto_mese[1][im.z] = 3 * 3.6f * 744;
        Q_H_impianto_mese[1][z2] = 2 * 3.6f * 744;
        for (int z : {im.z, z2}) {
            rendimento_emissioneMese[1][z] = 1;
            rendimento_regolazioneMese[1][z] = 1;
            rendimento_distribuzioneMese[1][z] = 1;
        }
        CalcolaCatenaRiscaldamento();
        const float mese = c.atteso * 744 / 1000 / 0.4f * 3.6f;
        EXPECT_NEAR(Qaux_d_Mese[1], mese, 1e-3);
        EXPECT_NEAR(Q_aux_d[1][im.z], c.quota_prima_zona * mese, 1e-3);
        EXPECT_NEAR(Q_aux_d[1][z2], (1 - c.quota_prima_zona) * mese, 1e-3);
    }
}

// Climatic compensation alone (UNI/TS 11300-2, regulation efficiencies): 1 - 0.6 eta_u gamma on low-
// inertia terminals, 0.98 - 0.6 eta_u gamma on decoupled panels, 0.94 - 0.6 eta_u gamma on embedded ones,
// each month by its utilisation factor and gain-to-loss ratio: 0.9 x 0.5 gives 0.73, 0.71 and 0.67; a
// month of gains far above the losses no less than 0; a typed value kept; no generator 1.
TEST(CatenaRiscaldamento, ClimaticCompensationByTheMonthsGainsAndLosses)
{
    struct Caso {
        float etac, eta_u, gamma, atteso;
    };
    const Caso casi[] = {
        {-1, 0.9f, 0.5f, 0.73f}, {-2, 0.9f, 0.5f, 0.71f}, {-3, 0.9f, 0.5f, 0.67f},
        {-1, 1.0f, 2.0f, 0.0f},  {0.95f, 0.9f, 0.5f, 0.95f},
    };
    for (const Caso &c : casi) {
        Impianto im;
        im.p.zona(im.z).etac = c.etac;
        eta_H_gn_mese[1][im.z] = c.eta_u;
        gamma_H_mese[1][im.z] = c.gamma;
        CalcolaRegolazione();
        EXPECT_NEAR(rendimento_regolazioneMese[1][im.z], c.atteso, 1e-6) << c.etac << " " << c.gamma;
        DatiProgetto.tipog = QStringLiteral("A");
        CalcolaRegolazione();
        EXPECT_EQ(rendimento_regolazioneMese[1][im.z], 1) << "no generator";
    }
}

// One pump, one rule (the Lombardy procedure's two cases of the distribution pump): a constant-speed
// pump runs at its power through the heating hours, P t = 50 W x 744 h = 133.92 MJ whatever the load;
// a variable-speed one at 0.6 FC of it, FC = 5 / 20, 20.088 MJ. The auxiliaries' step charges to the
// heating index what the chain takes as primary energy (over etasen). Where the network's own losses are
// computed, 0.85 of it comes back to the water and the generator gives the zone's 5 kW less that heat;
// the tabulated distribution efficiencies hold the pump's heat already (UNI/TS 11300-2: k 0 with the
// precalculated efficiencies), so nothing more is taken off. Second reading:
// tests/engine/mano/seconda_lettura_ausiliari.py.
TEST(CatenaRiscaldamento, ThePumpsKindSetsItsHoursAndItGivesBackItsHeat)
{
    struct Caso {
        const char *nome;
        int tipo_pompa;
        double atteso;   // MJ of electricity in January
    };
    const Caso casi[] = {
        {"constant speed", 0, 50.0 * 744 / 1000 * 3.6},
        {"variable speed", 1, 0.6 * 0.25 * 50 * 744 / 1000 * 3.6},
        {"a kind the list does not have", 2, 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Impianto im;
        DatiProgetto.potenza_elettrica_distribuzione = 50;
        DatiProgetto.tipo_pompa_elettrica_distribuzione = c.tipo_pompa;
        DatiProgetto.potenza_utile = 20;
        const double calore = 5 * 3.6 * 744;   // MJ: 5 kW through the month
        Q_H_impianto_mese[1][im.z] = float(calore);
        rendimento_emissioneMese[1][im.z] = 1;
        rendimento_regolazioneMese[1][im.z] = 1;
        rendimento_distribuzioneMese[1][im.z] = 1;
        for (const int metodo : {0, 2}) {
            SCOPED_TRACE(metodo == 2 ? "network losses computed" : "tabulated distribution efficiency");
            DatiProgetto.tipo_calcolo_etad = metodo;
            CalcolaCatenaRiscaldamento();
            CalcolaAusiliariElettrici();
            EXPECT_NEAR(Qaux_d_ele[1], c.atteso, 1e-3);
            EXPECT_NEAR(Qaux_d_Mese[1] * etasen, c.atteso, 1e-3);
            EXPECT_NEAR(Qgn_out_Mese[1], calore - (metodo == 2 ? 0.85 * c.atteso : 0.0), 0.05);
            EXPECT_EQ(Qaux_d_ele[2], 0) << "no heating days, no pump";
        }
    }
}

// Above the generator's full load its auxiliaries draw their full-load power, in the first such month
// as in any other (UNI/TS 11300-2: the power at full load, at 30 % and at zero load, between them by
// the load); below zero load, the zero-load power.
TEST(Generazione, AuxiliariesAboveFullLoadDrawTheirFullLoadPower)
{
    struct Caso {
        float beta, atteso;
    };
    for (const Caso &c : {Caso{1.4f, 120}, {1.0f, 120}, {0.65f, 40 + 80 * 0.35f / 0.7f}, {0.15f, 10 + 30 * 0.5f}, {-0.1f, 10}}) {
        float w = 0;   // no earlier month
        impianto::PotenzaAusiliariCarico(c.beta, 10, 40, 120, w);
        EXPECT_FLOAT_EQ(w, c.atteso) << c.beta;
    }
}

} // namespace

// ---- Served zones --------------------------------------------------------------------------------

// A list of served zones, three places a zone, as the plant pages write it and as the project file
// gives it back with its leading blanks trimmed: the same zones either way.
TEST(ZoneServite, ThreePlacesAZoneWrittenOrTrimmedByTheFile)
{
    Impianto im;
    for (int k = 0; k < 11; ++k)
        im.p.Zona(50, 135);   // zones 2..12 in use
    const struct {
        const char *elenco;
        std::vector<int> zone;
    } casi[] = {
        {"001002", {1, 2}}, {"  1  2", {1, 2}}, {"1  2", {1, 2}}, {"  1 12", {1, 12}}, {"1 12", {1, 12}},
        {" 12  1", {12, 1}}, {"12  1", {12, 1}}, {"2", {2}}, {"", {}}, {"  1  1", {1}}, {" 99", {}},
    };
    for (const auto &c : casi)
        EXPECT_EQ(impianto::ZoneServite(QString::fromLatin1(c.elenco)), c.zone) << '"' << c.elenco << '"';
}
