// Hot-water need, storage and pipe losses, and the standard system of dwellings.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"
#include "progetti_prova.h"

#include "engine/bilancio_servizi.h"
#include "engine/calcolo.h"
#include "engine/fabbisogno.h"
#include "engine/moduli_acs_rinnovabili.h"
#include "engine/passi_calcolo.h"
#include "engine/riferimento.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_acs_rinnovabili.h"
#include "model/ombreggiamento.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace {

CostruttoreProgetto CasaConAcqua()
{
    CostruttoreProgetto c = CostruttoreProgetto::Casa();
    TipoDatiProgetto &d = c.dati();
    d.acqua_calda = 1;
    d.Volume_acqua_calda = 100;
    d.Progetto_TempRete = 15;
    d.Progetto_TempErog = 45;
    return c;
}

int Tubo(int posizione, int tipo_tubo, int zona = 0)
{
    TipoDatiProgetto &d = DatiProgetto;
    const int n = ++d.numero_tubazioniACS;
    Tubazione &t = elementi_reteACS[std::size_t(n)];
    t.usato = QStringLiteral("S");
    t.lunghezza = 10;
    t.trasmittanza_lineica = 0.2f;
    t.trasmittanza_lineica_di = 0.02f;
    t.posizione_tubazione = posizione;
    t.tipo_tubo = tipo_tubo;
    t.temp_fluido_tipo_regolazione = zona;
    return n;
}

TEST(FabbisognoACS, NeedAndStorageLosses)
{
    AmbienteProva ambiente;
    CostruttoreProgetto c = CasaConAcqua();
    TipoDatiProgetto &d = c.dati();
    d.acqua_calda_accumulo = 1;
    d.acqua_calda_accumulo_Kboll = 2;
    d.acqua_calda_accumulo_theta_s = 60;
    d.acqua_calda_accumulo_theta_a = 20;
    d.acqua_calda_tipo_sistema = 2;
    CalcolaFabbisognoRiscaldamento();

    // 30 K x 100 l x 31 days x 1162 / 10^6 x 3.6
    EXPECT_NEAR(Qh_W_Mese[1], 30 * 100 * 31 * 1162 / 1e6 * 3.6, 1e-3);
    EXPECT_NEAR(Qh_W_tot, 30 * 100 * 365 * 1162 / 1e6 * 3.6, 1e-1);
    // 2 W/K x 40 K x 31 days x 24 x 3.6 / 1000 = 214.3 MJ
    EXPECT_NEAR(QW_s_Mese[1], 214.272, 1e-3);
    EXPECT_NEAR(Q_l_W_s_rec_mese[1], 2 * 40 * GGme[1] * 0.0864, 1e-3);
    EXPECT_EQ(Q_l_W_s_rec_mese[7], 0);   // outside the season nothing is recovered
    // System 2: 8 % lost, 90 % of it recoverable, over the heating days.
    const double QWh = 30 * 100 * GGme[1] * 1162 / 1e6 * 3.6;
    EXPECT_NEAR(Q_l_W_d_rec_mese[1], 0.9 * 0.08 * QWh, 1e-3);
    EXPECT_NEAR(Qlrh_W_Mese[1], Q_l_W_s_rec_mese[1] + Q_l_W_d_rec_mese[1], 1e-3);
    // One zone takes it all: the network's recoverable loss and the store's, once each.
    EXPECT_NEAR(Q_W_recuperate_zona[1][1], 0.9 * 0.08 * QWh + 2 * 40 * GGme[1] * 0.0864, 1e-3);

    d.ubicazione_serbatoio_accumulo = 1;   // storage outside the heated space
    CalcolaFabbisognoRiscaldamento();
    EXPECT_EQ(Q_l_W_s_rec_mese[1], 0);
    EXPECT_NEAR(QW_s_Mese[1], 214.272, 1e-3);
    EXPECT_NEAR(Q_W_recuperate_zona[1][1], 0.9 * 0.08 * QWh, 1e-3);
}

// A store described by its insulation loses (S / d) x lambda x (theta_s - theta_a) x t (UNI/TS 11300-2,
// the storage loss from the insulation's surface, thickness and conductivity): 2 m², 5 cm at
// 0.04 W/(m K) is 1.6 W/K, at 40 K through January's 744 h 47.616 kWh = 171.418 MJ.
TEST(FabbisognoACS, AnInsulatedStoreLosesThroughItsInsulation)
{
    AmbienteProva ambiente;
    CostruttoreProgetto c = CasaConAcqua();
    TipoDatiProgetto &d = c.dati();
    d.acqua_calda_accumulo = 1;
    d.acqua_calda_accumulo_Kboll = 0;
    d.acqua_calda_accumulo_S = 2;
    d.acqua_calda_accumulo_d = 0.05f;
    d.acqua_calda_accumulo_lambda = 0.04f;
    d.acqua_calda_accumulo_theta_s = 60;
    d.acqua_calda_accumulo_theta_a = 20;
    CalcolaFabbisognoRiscaldamento();
    ASSERT_EQ(GGme_acs[1], 31);
    EXPECT_NEAR(QW_s_Mese[1], 1.6 * 40 * 744 * 3.6 / 1000, 1e-3);
    EXPECT_NEAR(Q_l_W_s_rec_mese[1], 1.6 * 40 * GGme[1] * 24 * 3.6 / 1000, 1e-3);
}

TEST(FabbisognoACS, PipeLossesByPlaceAndRecirculation)
{
    AmbienteProva ambiente;
    CostruttoreProgetto c = CasaConAcqua();
    c.dati().DatiClimatici.temperature_esterne[1] = -2;
    const int esterno = Tubo(8, 1);
    const int locale = Tubo(6, 1);
    elementi_reteACS[std::size_t(locale)].locale_non_riscaldato_tipo = 0;
    Tubo(0, 0, 1);   // water standing in a pipe of zone 1
    CalcolaFabbisognoRiscaldamento();

    // Outside, theta_e + 5 = 3 degrees: 45 K.
    const double perdita = 45 * 0.2 * 10 * 31 * 24 / 1000.0 * 3.6;
    EXPECT_NEAR(theta_amb_tubo[1][esterno], 3, 1e-5);
    EXPECT_NEAR(Q_l_W_tubo[1][esterno], perdita, 1e-3);
    EXPECT_EQ(Q_l_W_tubo_rec[1][esterno], 0);
    // An unheated room with b = 0.4 sits at 20 - 0.4 x (20 + 2) degrees.
    EXPECT_NEAR(theta_amb_tubo[1][locale], 20 - 0.4 * 22, 1e-4);
    // Water standing in 10 m of a 0.02 pipe, cooling three times a day, in zone 1 at 20 degrees.
    const double ferma = 28 * (0.02 * 0.02 * 10 / 4 * std::numbers::pi * 3 * 31) * 1.162 * 3.6;
    EXPECT_NEAR(Q_l_W_ristagno_zona[1][1], ferma, 1e-3);
    EXPECT_NEAR(Q_l_W_ristagno_recuperate[1][1], ferma * 0.95 * 0.95, 1e-3);

    // The distribution loss the generator supplies is the pass's own: both recirculation pipes of the
    // whole building and the branch's standing water, once however many passes.
    const double ricircolo = perdita + (48 - (20 - 0.4 * 22)) * 0.2 * 10 * 31 * 24 / 1000.0 * 3.6;
    for (int passo = 0; passo < 2; ++passo) {
        CalcolaGenerazioneACS();
        EXPECT_NEAR(QW_d_Mese[1], ricircolo + ferma, 1e-2) << passo;
        CalcolaFabbisognoRiscaldamento();
    }
    EXPECT_NEAR(Q_l_W_tubo[1][esterno], perdita, 1e-3);
}

// The loop loses heat only while its water circulates: the pump's control sets the hours a day, the
// same share its electricity takes (continuous 24 h, timer 12 h, temperature reading 19.2 h). 10 m of
// loop at 0.2 W/(m K) outdoors, 3 degrees in January: 45 K x 2 W/K x 31 days x the hours, in MJ.
TEST(FabbisognoACS, TheLoopLosesHeatOverTheHoursItCirculates)
{
    const struct {
        int tipo;
        double ore;
    } casi[] = {{0, 24}, {1, 12}, {2, 19.2}};
    for (const auto &c : casi) {
        SCOPED_TRACE(testing::Message() << "pump control " << c.tipo);
        AmbienteProva ambiente;
        CostruttoreProgetto casa = CasaConAcqua();
        casa.dati().DatiClimatici.temperature_esterne[1] = -2;
        casa.dati().acqua_calda_pompa_ricircolo_tipo = c.tipo;
        const int esterno = Tubo(8, 1);
        CalcolaFabbisognoRiscaldamento();
        EXPECT_NEAR(Q_l_W_tubo[1][esterno], 45 * 0.2 * 10 * 31 * c.ore / 1000.0 * 3.6, 1e-3);
        CalcolaGenerazioneACS();
        EXPECT_NEAR(QW_d_Mese[1], 45 * 0.2 * 10 * 31 * c.ore / 1000.0 * 3.6, 1e-2);
    }
}

// What a pipe's place gives back, the same for a branch's standing water as for a recirculation pipe:
// in the rooms all of it, outside a structure's insulation 5 %, outdoors nothing. A branch gives back
// 0.95 x 0.95 of that. The zone at 20 degrees, outdoors -2 in January.
TEST(FabbisognoACS, ABranchIsRecoveredByItsPlace)
{
    AmbienteProva ambiente;
    CostruttoreProgetto c = CasaConAcqua();
    TipoDatiProgetto &d = c.dati();
    d.DatiClimatici.temperature_esterne[1] = -2;
    d.tipo_calcolo_etad = 2;   // the zones take their branches' standing water
    const auto ferma = [](double theta_a) {
        return (48 - theta_a) * (0.02 * 0.02 * 10 / 4 * std::numbers::pi * 3 * 31) * 1.162 * 3.6;
    };
    const struct { int posizione; double theta_a, r; } casi[] = {{0, 20, 1}, {2, -2, 0.05}, {5, -2, 0}};
    for (const auto &k : casi) {
        SCOPED_TRACE(k.posizione);
        d.numero_tubazioniACS = 0;
        Tubo(k.posizione, 0, 1);
        CalcolaFabbisognoRiscaldamento();
        const double recuperata = ferma(k.theta_a) * k.r * 0.95 * 0.95;
        EXPECT_NEAR(Q_l_W_ristagno_zona[1][1], ferma(k.theta_a), 1e-3);
        EXPECT_NEAR(Q_l_W_ristagno_recuperate[1][1], recuperata, 1e-4);
        EXPECT_NEAR(Q_l_W_ristagno_recuperate_mese[1], recuperata, 1e-4);
        // The zone's gain is the recovered share, not the whole loss.
        EXPECT_NEAR(Q_W_recuperate_zona[1][1], recuperata, 1e-4);
    }

    // A recirculation pipe in an unheated room after one in the rooms recovers by its own place.
    d.numero_tubazioniACS = 0;
    Tubo(0, 1);
    const int locale = Tubo(6, 1);
    CalcolaFabbisognoRiscaldamento();
    EXPECT_GT(Q_l_W_tubo[1][locale], 0);
    EXPECT_EQ(Q_l_W_tubo_rec[1][locale], 0);
    EXPECT_NEAR(Q_l_W_tubo_rec[1][1], 28 * 0.2 * 10 * 31 * 24 / 1000.0 * 3.6, 1e-3);
}

// 10 m of 0.2 W/mK recirculation in the rooms at 20 degrees in January: 28 K x 2 W/K x 744 h = 150.0 MJ.
// The hot-water generator heats that water whether the pipe names zone 1 or the whole building: the
// distribution loss, the balance record and the generator's load count it once, and the zone takes
// back 0.8 x 150.0 = 120.0 MJ of it.
TEST(FabbisognoACS, EveryRecirculationPipeIsSuppliedOnceWhateverZoneItNames)
{
    AmbienteProva ambiente;
    CostruttoreProgetto c = CasaConAcqua();
    TipoDatiProgetto &d = c.dati();
    d.tipo_calcolo_etad = 2;
    const double perdita = 28 * 0.2 * 10 * 744 / 1000.0 * 3.6;
    for (const int zona : {0, 1}) {
        SCOPED_TRACE(zona);
        d.numero_tubazioniACS = 0;
        Tubo(0, 1, zona);
        CalcolaFabbisognoRiscaldamento();
        CalcolaGenerazioneACS();
        ASSERT_NEAR(Q_l_W_tubo[1][1], perdita, 1e-3);
        EXPECT_NEAR(QW_d_Mese[1], perdita, 1e-3);
        EXPECT_NEAR(BilancioMese(ServizioBilancio::AcquaCalda, 1).perdite[bilancio::Distribuzione], perdita, 1e-3);
        EXPECT_NEAR(QW_gn_out[1], Qh_W_Mese[1] + QW_s_Mese[1] + perdita, 1e-2);
        EXPECT_NEAR(Q_W_recuperate_zona[1][1], 0.8 * perdita, 1e-3);
    }
}

// A pipe whose place sets no temperature (an unheated zone with no exchange coefficients, a place
// outside the list) loses at the outdoor temperature, -2 degrees in January, first or after a pipe in
// the rooms: 50 K x 2 W/K x 744 h = 267.8 MJ. The note names the pipe.
TEST(FabbisognoACS, APipeLosesAtItsOwnPlacesTemperature)
{
    AmbienteProva ambiente;
    CostruttoreProgetto c = CasaConAcqua();
    TipoDatiProgetto &d = c.dati();
    d.DatiClimatici.temperature_esterne[1] = -2;
    const double perdita = 50 * 0.2 * 10 * 744 / 1000.0 * 3.6;
    const struct { const char *nome; bool dopo_ambiente; int posizione; } casi[] = {
        {"unheated zone without coefficients, first", false, BasePosizioneTubazioneZonaNonRiscaldata + 3},
        {"unheated zone without coefficients, after a pipe in the rooms", true, BasePosizioneTubazioneZonaNonRiscaldata + 3},
        {"place outside the list, after a pipe in the rooms", true, -1},
    };
    for (const auto &k : casi) {
        SCOPED_TRACE(k.nome);
        d.numero_tubazioniACS = 0;
        if (k.dopo_ambiente)
            Tubo(0, 1);
        const int p = Tubo(k.posizione, 1);
        elementi_reteACS[std::size_t(p)].descrizione = QStringLiteral("anello cantina");
        CalcolaFabbisognoRiscaldamento();
        EXPECT_NEAR(theta_amb_tubo[1][p], -2, 1e-5);
        EXPECT_NEAR(Q_l_W_tubo[1][p], perdita, 1e-3);
        if (k.dopo_ambiente) {
            EXPECT_NEAR(theta_amb_tubo[1][1], 20, 1e-5);
        }
        ASSERT_EQ(ElencoNote.Conteggio(), 1);
        EXPECT_TRUE(ElencoNote.Testo(1).contains(
            QStringLiteral("Tubazione n. %1 (anello cantina) della rete dell'acqua calda sanitaria").arg(p)))
            << ElencoNote.Testo(1).toStdString();
    }
}

// A loop through an unheated zone sits between the rooms and outdoors by the zone's coefficients:
// (Hiu theta_i + Hue theta_e) / (Hiu + Hue) = (10 x 20 + 30 x -2) / 40 = 3.5 °C; 10 m at 0.2 W/(m K)
// lose 44.5 K x 2 W/K x 744 h = 238.38 MJ in January, the zone's coefficient 0.6 of it recoverable.
TEST(FabbisognoACS, ALoopThroughAnUnheatedZoneSitsBetweenRoomsAndOutdoors)
{
    AmbienteProva ambiente;
    CostruttoreProgetto c = CasaConAcqua();
    c.dati().DatiClimatici.temperature_esterne[1] = -2;
    CalcolaFabbisognoRiscaldamento();
    ASSERT_NEAR(ZoneTermiche[1].temperatura_interna, 20, 1e-5);
    const int p = Tubo(BasePosizioneTubazioneZonaNonRiscaldata + 2, 1);
    elementi_reteACS[std::size_t(p)].coefficiente_recuperabilita = 0.6f;
    H_ue[2] = 30;
    Hiu[2] = 10;
    CalcolaPerditeReteACS();
    EXPECT_NEAR(theta_amb_tubo[1][p], 3.5, 1e-4);
    EXPECT_NEAR(Q_l_W_tubo[1][p], 238.378, 1e-3);
    EXPECT_NEAR(Q_l_W_tubo_rec[1][p], 0.6 * 238.378, 1e-3);
}

// The reference building has no recirculation: its distribution loss is what its utilisation 0.70
// leaves, (QW - QW,er) x 0.3 / 0.7, whatever pipes the project has; its EPW,nren and the class's do not
// move with them, while the project's own does. The project's pipes are there after the run.
TEST(FabbisognoACS, TheReferenceRunLeavesTheProjectsPipesOut)
{
    AmbienteProva ambiente;
    struct Corsa { bool riferimento; double QWd, Qh, QWer; };
    std::vector<Corsa> corse;
    ambiente.alPasso = [&corse](const QString &passo) {
        if (passo == QLatin1String("CalcolaIndiciPrestazione"))
            corse.push_back({CalcoloRiferimentoInCorso == 1, QW_d_Mese[1], Qh_W_Mese[1], QW_er_Mese[1]});
    };
    struct Esito { double ep_w, ep_w_rif, ep_w_classe; };
    const auto calcola = [&](bool tubi) {
        CasaCaldaia(ambiente);
        if (tubi) {
            Tubo(0, 1);
            Tubo(5, 1, 1);   // outdoors, named to zone 1
            Tubo(0, 0);
        }
        corse.clear();
        EseguiCalcolo();
        return Esito{EPI_nren[0].W, EP_nren_rif.W, EP_nren_rif_classe.W};
    };
    const Esito senza = calcola(false);
    const Esito con = calcola(true);
    ASSERT_GT(senza.ep_w_rif, 1);
    EXPECT_NEAR(con.ep_w_rif, senza.ep_w_rif, 1e-3 * senza.ep_w_rif);
    EXPECT_NEAR(con.ep_w_classe, senza.ep_w_classe, 1e-3 * senza.ep_w_classe);
    EXPECT_GT(con.ep_w, senza.ep_w + 1);

    int riferimenti = 0;
    for (const Corsa &k : corse) {
        if (!k.riferimento)
            continue;
        ++riferimenti;
        EXPECT_NEAR(k.QWd, (k.Qh - k.QWer) * 0.3 / 0.7, 1e-2);
    }
    EXPECT_GE(riferimenti, 2);
    EXPECT_EQ(DatiProgetto.numero_tubazioniACS, 3);
    EXPECT_EQ(elementi_reteACS[2].temp_fluido_tipo_regolazione, 1);
    const double theta_i = ZoneTermiche[1].temperatura_interna;
    EXPECT_GT(QW_d_Mese[1], (48 - theta_i) * 0.2 * 10 * 744 / 1000.0 * 3.6);
}

// The boiler house with solar collectors for its hot water (system 2), a recirculation pipe of the
// whole building and a branch in the rooms: the distribution loss QW,d holds the branch's standing
// water once, and the generator's load and the collectors' load take it once.
TEST(FabbisognoACS, TheDistributionLossHoldsTheBranchesStandingWaterOnce)
{
    AmbienteProva ambiente;
    InizializzaTabelleOmbreggiamento1();
    InizializzaTabelleOmbreggiamento2();
    InizializzaTabelleOmbreggiamento3();
    struct Esito { double QWd, QWgn, Qdin, Qh, ep_nren, solare; };
    const auto calcola = [&](int tubi) {
        CasaCaldaia(ambiente);
        CollettoriSolari();
        TipoDatiProgetto &d = DatiProgetto;
        d.acqua_calda_tipo_sistema = 2;
        Tubo(0, 1);
        Tubo(0, 0);
        d.numero_tubazioniACS = tubi;
        CostruttoreProgetto::DerivaAreeSolariProgetto();
        EseguiCalcolo();
        return Esito{QW_d_Mese[1], QW_gn_out[1], Q_d_in[1], Qh_W_Mese[1], EPI_nren[0].W,
                     DatiProgetto.Percentuale_acs_rinnovabile};
    };
    const Esito senza_rete = calcola(0);
    const Esito ricircolo = calcola(1);
    const Esito con_ramo = calcola(2);
    const double theta_i = ZoneTermiche[1].temperatura_interna;
    const double tubo = (48 - theta_i) * 0.2 * 10 * 31 * 24 / 1000.0 * 3.6;
    const double ferma = (48 - theta_i) * (0.02 * 0.02 * 10 / 4 * std::numbers::pi * 3 * 31) * 1.162 * 3.6;
    ASSERT_GT(ferma, 1);

    // Without a network the system's 8 % of the need; with one, the pipe, then the pipe and the branch.
    EXPECT_NEAR(senza_rete.QWd, 0.08 * senza_rete.Qh, 1e-2);
    EXPECT_NEAR(ricircolo.QWd, tubo, 1e-2);
    EXPECT_NEAR(con_ramo.QWd, tubo + ferma, 1e-2);
    // The generator and the collectors see the branch once.
    EXPECT_NEAR(con_ramo.QWgn - ricircolo.QWgn, ferma, 1e-2);
    EXPECT_NEAR(con_ramo.Qdin - ricircolo.Qdin, ferma, 1e-2);
    EXPECT_NEAR(senza_rete.Qdin, senza_rete.Qh + senza_rete.QWd, 1e-2);
    // More load: more primary energy and a smaller share from the sun.
    EXPECT_GT(con_ramo.ep_nren, ricircolo.ep_nren);
    EXPECT_LT(con_ramo.solare, ricircolo.solare);
}

// The boiler house's solar store of 2 W/K at 60 degrees in a 15 degree room loses
// 45 K x 2 W/K x 31 x 24 h x 3.6 / 1000 MJ in January: the hot water's storage losses take it from the
// first pass, once, and the balance record too; the plant taken away, nothing of it stays.
TEST(FabbisognoACS, TheSolarStoresLossIsTheMonthsOwnOnce)
{
    AmbienteProva ambiente;
    InizializzaTabelleOmbreggiamento1();
    InizializzaTabelleOmbreggiamento2();
    InizializzaTabelleOmbreggiamento3();
    CasaCaldaia(ambiente);
    CollettoriSolari(15);
    TipoDatiProgetto &d = DatiProgetto;
    d.rinnovabili_st_temp_accumulo = 60;
    d.rinnovabili_st_coeff_accumulo = 2;
    CostruttoreProgetto::DerivaAreeSolariProgetto();
    const double solare = 45 * 2 * 31 * 24 * 3.6 / 1000;

    CalcolaFabbisognoRiscaldamento();
    EXPECT_NEAR(QW_s_Mese[1], solare, 1e-3);
    EseguiCalcolo();
    EXPECT_NEAR(Q_l_W_s[1], solare, 1e-3);
    EXPECT_NEAR(QW_s_Mese[1], solare, 1e-3);
    EXPECT_NEAR(BilancioMese(ServizioBilancio::AcquaCalda, 1).perdite[bilancio::Accumulo], solare, 1e-3);

    d.rinnovabili_solare_termico = 0;
    EseguiCalcolo();
    EXPECT_EQ(Q_l_W_s[1], 0);
    EXPECT_EQ(QW_s_Mese[1], 0);
}

// The house as two flats drawing 75 and 25 l a day; system 2 (8 % lost, 90 % recoverable), a store of
// 2 W/K at 60 degrees in a 20 degree heated room. Gives the second flat's zone.
int DueAppartamentiConAccumulo(CostruttoreProgetto &c)
{
    const int z2 = c.Zona(60, 162);
    TipoDatiProgetto &d = c.dati();
    c.zona(1).litri_giorno_acs = 75;
    c.zona(z2).litri_giorno_acs = 25;
    d.acqua_calda_tipo_sistema = 2;
    d.acqua_calda_accumulo = 1;
    d.acqua_calda_accumulo_Kboll = 2;
    d.acqua_calda_accumulo_theta_s = 60;
    d.acqua_calda_accumulo_theta_a = 20;
    return z2;
}

TEST(FabbisognoACS, RecoveredLossesReachEachZoneByItsOwnHotWater)
{
    // Two flats drawing 75 and 25 l a day; system 2 (8 % lost, 90 % recoverable), a store of 2 W/K at
    // 60 degrees in a 20 degree heated room, a recirculation pipe in the second flat and one named to
    // no zone, each 10 m of 0.2 W/mK in the rooms at 20 degrees.
    AmbienteProva ambiente;
    CostruttoreProgetto c = CasaConAcqua();
    const int z2 = DueAppartamentiConAccumulo(c);
    Tubo(0, 1, z2);
    Tubo(0, 1);
    CalcolaFabbisognoRiscaldamento();

    // The network is described by its pipes: the system's share of the need is not its loss, the
    // store's is recovered beside them.
    const double rete = 2 * 40 * GGme[1] * 0.0864;
    // 80 % of a pipe's loss in the rooms, 28 K over the month's 31 days.
    const double tubo = 0.8 * 28 * 0.2 * 10 * 31 * 24 / 1000.0 * 3.6;
    EXPECT_NEAR(Q_W_recuperate_zona[1][1], 0.75 * (rete + tubo), 1e-3);
    EXPECT_NEAR(Q_W_recuperate_zona[1][std::size_t(z2)], 0.25 * (rete + tubo) + tubo, 1e-3);
    // The flats together get back what the building's network and store give and both pipes, once.
    EXPECT_NEAR(Q_W_recuperate_zona[1][1] + Q_W_recuperate_zona[1][std::size_t(z2)], rete + 2 * tubo, 1e-3);

    // Without the flats' own volumes, by their floor: 100 and 60 m2.
    c.zona(1).litri_giorno_acs = 0;
    c.zona(z2).litri_giorno_acs = 0;
    CalcolaFabbisognoRiscaldamento();
    EXPECT_NEAR(Q_W_recuperate_zona[1][1], 100.0 / 160 * (rete + tubo), 1e-3);
}

// A zone recovers the hot water's losses over its own heating days only: the first flat (75 l a day)
// heats all of January's 31 days, the second (25 l) 10 of them. The store of 2 W/K at 40 K in the rooms
// gives 6.912 MJ a day, system 2 recovers 90 % of its 8 % of 30 K x 100 l a day, 0.9036 MJ a day.
TEST(FabbisognoACS, EachZoneRecoversOverItsOwnHeatingDays)
{
    AmbienteProva ambiente;
    CostruttoreProgetto c = CasaConAcqua();
    const int z2 = DueAppartamentiConAccumulo(c);
    StagioneRiscaldamento &st = Stato().stagione;
    st.GGme_zona_salvati = {};
    st.GGme_zona_salvati[1][1] = 31;
    st.GGme_zona_salvati[1][std::size_t(z2)] = 10;
    st.stagioni_imposte = true;
    CalcolaFabbisognoRiscaldamento();
    st.stagioni_imposte = false;

    ASSERT_EQ(GGme[1], 31);
    const double giorno = 2 * 40 * 0.0864 + 0.9 * 0.08 * 30 * 100 * 1162 / 1e6 * 3.6;
    EXPECT_NEAR(Q_W_recuperate_zona[1][1], 0.75 * 31 * giorno, 1e-3);
    EXPECT_NEAR(Q_W_recuperate_zona[1][std::size_t(z2)], 0.25 * 10 * giorno, 1e-3);
    EXPECT_NEAR(Q_W_recuperate_totale, (0.75 * 31 + 0.25 * 10) * giorno, 1e-2);

    // Described by its pipes, a recirculation pipe of the whole building's in the rooms (80 % of its
    // loss, 28 K over 10 m of 0.2 W/mK: 3.871 MJ a day) reaches the second flat over its 10 days too.
    Tubo(0, 1);
    st.stagioni_imposte = true;
    CalcolaFabbisognoRiscaldamento();
    st.stagioni_imposte = false;
    const double tubo = 0.8 * 28 * 0.2 * 10 * 24 / 1000.0 * 3.6;
    EXPECT_NEAR(Q_W_recuperate_zona[1][std::size_t(z2)], 0.25 * 10 * (2 * 40 * 0.0864 + tubo), 1e-3);
}

// The boiler house in Turin, 100 l a day at 30 K, system 2: what each zone's heating need loses to the
// hot water's recovered losses is what the report shows as Qlrh,W, by either distribution method, and
// only over the heating days (Turin heats from 15 October to 15 April). A branch and a recirculation
// pipe, each 10 m in the rooms; without a network the system's 90 % of its 8 %.
TEST(FabbisognoACS, TheHeatingNeedFallsByTheHotWaterLossesTheReportShowsRecovered)
{
    AmbienteProva ambiente;
    const double ore = 24 * 3.6 / 1000;   // W over a day, in MJ
    enum Rete { Nessuna, Ramo, Ricircolo };
    bool parziale = false;
    for (int metodo : {0, 2})
        for (Rete rete : {Nessuna, Ramo, Ricircolo}) {
            SCOPED_TRACE(testing::Message() << "metodo " << metodo << " rete " << int(rete));
            CasaCaldaia(ambiente);
            TipoDatiProgetto &d = DatiProgetto;
            d.Volume_acqua_calda = 100;
            d.Progetto_TempRete = 15;
            d.Progetto_TempErog = 45;
            d.acqua_calda_tipo_sistema = 2;
            d.tipo_calcolo_etad = metodo;
            if (metodo == 2) {
                // The heating network by its pipes: 10 m of 0.3 W/mK in the rooms, its water from the
                // terminals' curve.
                Tubazione &t = elementi_rete[1];
                t.usato = QStringLiteral("S");
                t.lunghezza = 10;
                t.trasmittanza_lineica = 0.3f;
                t.posizione_tubazione = 0;
                t.temp_fluido_tipo = 5;
                t.temp_fluido_tipo_regolazione = 1;
                d.numero_tubazioni = 1;
            }
            if (rete == Ramo)
                Tubo(0, 0);
            else if (rete == Ricircolo)
                Tubo(0, 1);
            EseguiCalcolo();
            const double theta_i = ZoneTermiche[1].temperatura_interna;
            for (int m = 1; m <= 12; ++m) {
                SCOPED_TRACE(m);
                const double giorni = GGme[m], mese = GGme_acs[m];
                parziale = parziale || (giorni > 0 && giorni < mese);
                double atteso = 0;
                if (giorni > 0) {
                    if (rete == Nessuna)
                        atteso = 0.9 * 0.08 * 30 * 100 * giorni * 1162 / 1e6 * 3.6;
                    else if (rete == Ramo)   // the water standing three times a day, 0.95 x 0.95 of it back
                        atteso = (48 - theta_i) * (0.02 * 0.02 * 10 / 4 * std::numbers::pi * 3 * giorni) * 1.162 *
                                 3.6 * 0.95 * 0.95;
                    else                     // 80 % of 10 m of 0.2 W/mK
                        atteso = 0.8 * (48 - theta_i) * 0.2 * 10 * giorni * ore;
                }
                EXPECT_NEAR(Qlrh_W_Mese[m], atteso, 1e-3 * (1 + atteso));
                const double calo = Q_H_impianto_mese[m][1] - Q_H_netto_zona[m][1];
                EXPECT_NEAR(calo, std::min<double>(atteso, Q_H_impianto_mese[m][1]), 1e-3 * (1 + atteso));
            }
        }
    EXPECT_TRUE(parziale);   // a month partly heated was met
}

// A branch of the whole building's hot water is one branch whatever the zones: its standing water's
// loss counted once, and what of it is recovered reaching the flats by their hot water (75 and 25 l a
// day); a branch named to the second flat stays that flat's.
TEST(FabbisognoACS, ABranchOfTheWholeBuildingLosesItsStandingWaterOnce)
{
    AmbienteProva ambiente;
    CostruttoreProgetto c = CasaConAcqua();
    const int z2 = c.Zona(60, 162);
    c.zona(1).litri_giorno_acs = 75;
    c.zona(z2).litri_giorno_acs = 25;
    Tubo(0, 0);
    Tubo(0, 0, z2);
    CalcolaFabbisognoRiscaldamento();

    // 10 m of a 0.02 m pipe emptied of its heat three times a day, 48 against the rooms' 20 degrees.
    const double ferma = 28 * (0.02 * 0.02 * 10 / 4 * std::numbers::pi * 3 * 31) * 1.162 * 3.6;
    const double recupero = 0.95 * 0.95;
    EXPECT_NEAR(Q_l_W_ristagno_mese[1], 2 * ferma, 1e-3);
    EXPECT_NEAR(Q_l_W_ristagno_recuperate_mese[1], 2 * ferma * recupero, 1e-3);
    EXPECT_NEAR(Q_l_W_ristagno_zona[1][1], 0.75 * ferma, 1e-3);
    EXPECT_NEAR(Q_l_W_ristagno_zona[1][std::size_t(z2)], 0.25 * ferma + ferma, 1e-3);
    EXPECT_NEAR(Q_l_W_ristagno_recuperate[1][1], 0.75 * ferma * recupero, 1e-3);
    EXPECT_NEAR(Q_l_W_ristagno_recuperate[1][std::size_t(z2)], 1.25 * ferma * recupero, 1e-3);
}

// Without a network of pipes each kind of system loses its share f_l of the need, of which the share
// f_rec is recovered over the heating days: 0.12 / 0.5, 0.08 / 0.5, 0.08 / 0.9; a kind outside the
// list neither. The generator supplies f_l x QW over the whole month. January of the house, 100 l a
// day at 30 K: QW = 389.038 MJ (tests/engine/mano/fabbisogno_acs_mano.py).
TEST(FabbisognoACS, EachSystemWithoutANetworkLosesAndRecoversItsOwnShares)
{
    const struct { int sistema; double f_l, f_rec; } casi[] = {{0, 0.12, 0.5}, {1, 0.08, 0.5}, {2, 0.08, 0.9}, {3, 0, 0}};
    for (const auto &k : casi) {
        SCOPED_TRACE(testing::Message() << "system " << k.sistema);
        AmbienteProva ambiente;
        CostruttoreProgetto c = CasaConAcqua();
        c.dati().acqua_calda_tipo_sistema = k.sistema;
        CalcolaFabbisognoRiscaldamento();
        ASSERT_NEAR(Qh_W_Mese[1], 389.0376, 1e-3);
        EXPECT_NEAR(Q_l_W_d_rec_mese[1], k.f_rec * k.f_l * 389.0376 * GGme[1] / 31, 1e-3);
        CalcolaACSRinnovabili();
        EXPECT_NEAR(QW_d_Mese[1], k.f_l * 389.0376, 1e-3);
    }
}

// The boiler house in Turin with its hot water made apart by a gas type C heater (0.80): 150 l a day
// from 15 to 45 °C, a store of 2 W/K at 60 °C in an unheated room at 20 °C, a system of kind 1 without
// a network. By hand (tests/engine/mano/generazione_acs_mano.py): January 162.099 kWh of need, 59.520 of
// store, 12.968 of distribution, 293.234 kWh = 1,055.64 MJ of gas; the year 12,429.32 MJ of gas and
// EPW,nren 36.2522 kWh/m² at natural gas's 1.05.
TEST(FabbisognoACS, TheBoilerHousesOwnHeaterBurnsTheNeedTheStoreAndTheNetworkByHand)
{
    AmbienteProva ambiente;
    const auto casa = [&](int apparecchio) {
        CostruisciProgettoProva(ambiente, [apparecchio](AmbienteProva &a) {
            CasaCaldaia(a);
            TipoDatiProgetto &d = DatiProgetto;
            d.ACSInRisc = 0;
            d.acqua_calda_tipo_apparecchio = apparecchio;
            d.acqua_calda_tipo_sistema = 1;
            d.Progetto_TempRete = 15;
            d.Progetto_TempErog = 45;
            d.acqua_calda_accumulo = 1;
            d.acqua_calda_accumulo_Kboll = 2;
            d.acqua_calda_accumulo_theta_s = 60;
            d.acqua_calda_accumulo_theta_a = 20;
            d.ubicazione_serbatoio_accumulo = 1;
        });
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0);
    };
    casa(2);
    ASSERT_FLOAT_EQ(DatiProgetto.area_pavi, 100);
    EXPECT_NEAR(Qh_W_Mese[1], 162.099 * 3.6, 0.01);
    EXPECT_NEAR(QW_s_Mese[1], 59.520 * 3.6, 0.01);
    EXPECT_NEAR(QW_d_Mese[1], 12.968 * 3.6, 0.01);
    EXPECT_NEAR(QW_gn_in[1], 1055.64, 0.05);
    EXPECT_NEAR(QW_gn_in_tot, 12429.32, 0.5);
    EXPECT_NEAR(EPI_nren[0].W, 36.2522, 2e-3);

    // Every fuel heater delivers the year's 2,762.072 kWh = 9,943.459 MJ over its efficiency as fuel, at
    // the efficiencies of UNI/TS 11300-2 as known, both where the generator's input and where the
    // delivered energy are formed.
    const struct { int tipo; double eta; } casi[] = {{0, 0.45}, {1, 0.77}, {3, 0.40}, {4, 0.72}, {5, 0.75},
                                                     {7, 0.70}, {8, 0.90}, {12, 0.80}};
    for (const auto &k : casi) {
        SCOPED_TRACE(testing::Message() << "kind " << k.tipo);
        casa(k.tipo);
        EXPECT_NEAR(QW_gn_in_tot, 9943.459 / k.eta, 1.0);
        EXPECT_NEAR(energia_fossile_nearby[0].W, 9943.459 / k.eta, 1.0);
    }
}

TEST(FabbisognoACS, NoHotWaterGivesNothing)
{
    AmbienteProva ambiente;
    CostruttoreProgetto c = CasaConAcqua();
    Tubo(0, 1);
    CalcolaFabbisognoRiscaldamento();
    ASSERT_GT(Qh_W_tot, 0);
    c.dati().acqua_calda = 0;
    c.dati().categoria = QStringLiteral("E.2");
    CalcolaFabbisognoRiscaldamento();
    EXPECT_EQ(Qh_W_tot, 0);
    EXPECT_EQ(QW_d_tot, 0);
    EXPECT_EQ(Qlrh_W_tot, 0);
    EXPECT_EQ(Qh_W_Mese, SerieMesi{});
}

TEST(FabbisognoACS, StandardSystemOfADwellingLeavesTheProjectAsItWas)
{
    AmbienteProva ambiente;
    CostruttoreProgetto c = CasaConAcqua();
    TipoDatiProgetto &d = c.dati();
    d.acqua_calda = 0;
    d.categoria = QStringLiteral("E.1(2)");
    d.acqua_calda_tipo_sistema = 2;
    d.acqua_calda_accumulo = 1;
    d.acqua_calda_accumulo_Kboll = 3;
    d.acqua_calda_accumulo_theta_s = 55;
    d.acqua_calda_pompa_ricircolo_watt = 40;
    const TipoDatiProgetto prima = d;
    CalcolaFabbisognoRiscaldamento();
    EXPECT_NEAR(Qh_W_Mese[1], 30 * 100 * 31 * 1162 / 1e6 * 3.6, 1e-3);
    EXPECT_EQ(QW_s_tot, 0);   // the standard system has no storage
    // System 0: 12 % lost, half of it recoverable.
    EXPECT_NEAR(Q_l_W_d_rec_mese[1], 0.5 * 0.12 * 30 * 100 * GGme[1] * 1162 / 1e6 * 3.6, 1e-3);
    EXPECT_TRUE(DatiProgetto == prima);
}

} // namespace
