// Cogeneration: the monthly balance with the heat following the load, the fuel allocation, the
// storage, the auxiliaries; the performance curves, their scale and their chart.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"

#include "engine/dati_rinnovabili.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_servizi.h"
#include "model/valori_predefiniti.h"

#include <QImage>

#include <string>

#include <gtest/gtest.h>

namespace {

class Cogenerazione : public testing::Test {
protected:
    void SetUp() override
    {
        AzzeraRisultati();   // as at the start of a building run
        DatiCogenerazione &c = p.dati().cogenerazione;
        c.potenza_ele_sezione_coge = 20;
        c.potenza_termica_sezione_coge = 40;
        c.rendimento_temico = 0.5f;
        c.tipo_coge_funzionamento = 1;
        GGme = {0, 31, 28, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        // January: demand below the unit (F < 1); February: above it (F = 1).
        Q_gn_out = {0, 50000, 120000};
        Qd_out_Mese = {0, 45000, 110000};
        Qgn_out_Mese = {0, 48000, 115000};
        Q_gn_out[3] = 7000;   // a month without heating days
        ripartizione_fabbisogno_elettrico[1] = {0.5f, 0, 0.2f, 0.1f, 0.2f, 0, 1};
        ripartizione_fabbisogno_elettrico[2] = {0.4f, 0, 0.3f, 0.1f, 0.2f, 0, 1};
    }
    AmbienteProva ambiente;
    CostruttoreProgetto p;
};

// The unit gives what it is asked up to Pth over the hours it runs, its electricity Pel / Pth of that
// heat; whatever it cannot give is left to the back-up, in every month, so no heat is lost.
TEST_F(Cogenerazione, HeatFollowsTheLoadAndTheRestIsTheBackUps)
{
    CalcolaCogenerazione();
    const double t1 = 31 * 24, t2 = 28 * 24;
    // January: 50,000 MJ asked of 31 x 24 h x 40 kW x 3.6 = 107,136 MJ: all given, F = 0.4667.
    EXPECT_NEAR(CogenerazioneFattoreCarico[1], 50000 / (t1 * 40 * 3.6), 1e-6);
    EXPECT_NEAR(CogenerazioneEnergiaTermica[1], 50000, 0.01);
    EXPECT_NEAR(CogenerazioneEnergiaElettrica[1], 50000 * 20 / 40.0, 0.01);
    EXPECT_NEAR(CogenerazioneEnergiaCombustibile[1], 50000 / 0.5, 0.01);
    EXPECT_NEAR(CogenerazioneEnergiaCombustibileNominale[1], t1 * 40 * 3.6 / 0.5, 0.05);
    EXPECT_EQ(CogenerazioneDeficit[1], 0);
    // February: 120,000 MJ asked of 96,768: full load, 23,232 MJ to the back-up.
    EXPECT_FLOAT_EQ(CogenerazioneFattoreCarico[2], 1);
    EXPECT_FLOAT_EQ(CogenerazioneOreEquivalenti[2], float(t2));
    EXPECT_NEAR(CogenerazioneEnergiaTermica[2], 96768, 0.05);
    EXPECT_NEAR(CogenerazioneEnergiaElettrica[2], 96768 / 2.0, 0.05);
    EXPECT_NEAR(CogenerazioneDeficit[2], 120000 - 96768, 0.05);
    // March, without heating days nor hot water the unit does not run: its 7,000 MJ stay asked.
    EXPECT_EQ(CogenerazioneFattoreCarico[3], 0);
    EXPECT_FLOAT_EQ(Q_gn_out[3], 7000);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(Q_gn_out[m], CogenerazioneDeficit[m]);
        EXPECT_NEAR(CogenerazioneEnergiaTermica[m] + CogenerazioneDeficit[m], CogenerazioneFabbisognoTotale[m], 0.05) << m;
    }
    EXPECT_NEAR(Q_gn_out_tot, 120000 - 96768 + 7000, 0.05);

    // The fuel by service: all of it to heating and hot water, as the record shares the unit's heat
    // (no hot water here: all to heating), the fuel for its electricity with it; the year sums the months.
    for (int m = 1; m <= 2; ++m) {
        const ValoriServizi &th = AllocazioneUsiTermiciCogeneratore[m];
        EXPECT_NEAR(th.H, CogenerazioneEnergiaCombustibile[m], 0.05) << m;
        EXPECT_EQ(th.W, 0);
        EXPECT_FLOAT_EQ(th.H, BilancioMese(ServizioBilancio::Riscaldamento, m).generatori[bilancio::Cogeneratore].ingresso);
    }
    EXPECT_NEAR(AllocazioneUsiTermiciCogeneratore[0].Totale,
                AllocazioneUsiTermiciCogeneratore[1].Totale + AllocazioneUsiTermiciCogeneratore[2].Totale, 0.1);
}

// The back-up's input is what its own generation step made of the heat left to it: the unit never
// overwrites it, at nominal or at variable load.
TEST_F(Cogenerazione, TheBackUpsInputIsItsOwn)
{
    for (const int funzionamento : {0, 1}) {
        p.dati().cogenerazione.tipo_coge_funzionamento = funzionamento;
        Q_gn_out = {0, 50000, 120000};
        Qgn_in_HW = {0, 0, 25000};
        CalcolaCogenerazione();
        EXPECT_FLOAT_EQ(Qgn_in_HW[2], 25000) << funzionamento;
        EXPECT_EQ(Qgn_in_HW[1], 0) << funzionamento;
    }
    AzzeraRisultati();   // each building run starts without deficits or results
    EXPECT_EQ(CogenerazioneDeficit[2], 0);
    EXPECT_EQ(CogenerazioneEnergiaTermica[2], 0);
}

// Hot water: with ACSInRisc the heating load holds it already (never counted twice) and the unit runs
// every day of a month outside the season for it; a unit that makes it apart adds it to its load. The
// tank loses over the hours the unit runs; the fuel of the hot water's share goes to the hot water.
TEST_F(Cogenerazione, HotWaterTankStorageAndAuxiliaries)
{
    TipoDatiProgetto &d = p.dati();
    DatiCogenerazione &c = d.cogenerazione;
    d.ACSInRisc = 1;
    QW_integrazione = {0, 3000, 2800, 0, 0, 0, 0, 2500};
    Q_gn_out[1] = 50000;   // 47,000 heating + 3,000 hot water
    Q_gn_out[3] = 0;
    Q_gn_out[7] = 2500;    // July: hot water alone
    c.acqua_calda_accumulo_theta_s = 60;
    c.acqua_calda_accumulo_theta_a = 20;
    c.acqua_calda_accumulo_S = 2;
    c.acqua_calda_accumulo_d = 0.05f;
    c.acqua_calda_accumulo_lambda = 0.04f;
    c.capacita_accumulo_inerziale = 500;
    c.temperatura_mandata = 80;
    c.temperatura_ritorno = 60;
    c.tipo_funzionamento_ausiliari_elettrici = 1;
    c.potenza_elettrica_ausiliari = 300;
    d.potenza_utile = 0;
    CalcolaCogenerazione();
    const double S1 = 2 / 0.05 * 0.04 * 40 * 744 * 3.6 / 1000;   // 2 W/K x 40 K x 744 h
    EXPECT_EQ(CogenerazioneFabbisognoACS[1], 0);
    EXPECT_NEAR(CogenerazionePerditeAccumulo[1], S1, 1e-4);
    EXPECT_NEAR(CogenerazionePerditeAccumulo[7], S1, 1e-4);
    EXPECT_NEAR(CogenerazioneFabbisognoTotale[1], 50000 + S1, 0.01);
    EXPECT_NEAR(CogenerazioneEnergiaTermica[7], 2500 + S1, 0.01);
    EXPECT_EQ(CogenerazioneDeficit[7], 0);
    const double R = (0.29 * 0 + 0.25 * 45000) / 31;
    EXPECT_NEAR(CogenerazioneAccumuloRichiesto[1], std::min(R, 3 * 40 * 3.6), 1e-3);
    EXPECT_NEAR(CogenerazioneEnergiaAccumulo, 500 * 987 / 1000.0 * 4.186 * 20 / 3600 * 3.6, 1e-3);
    EXPECT_NEAR(CogenerazioneRapportoAccumulo[1], CogenerazioneEnergiaAccumulo / CogenerazioneAccumuloRichiesto[1], 1e-5);
    EXPECT_NEAR(CogenerazioneEnergiaAusiliari[1], 0.6 * 300 * 31 * 24 / 1000.0 * 3.6, 1e-3);   // g = 1
    EXPECT_NEAR(CogenerazioneEnergiaAusiliari[7], 0.6 * 300 * 31 * 24 / 1000.0 * 3.6, 1e-3);
    EXPECT_NEAR(CogenerazioneEnergiaTermica[3], S1, 0.01);   // March: the tank's loss alone, still supplied
    // Thermal fuel by service: January (3,000 + S) / (50,000 + S) to the hot water, July all of it.
    const ValoriServizi &th1 = AllocazioneUsiTermiciCogeneratore[1], &th7 = AllocazioneUsiTermiciCogeneratore[7];
    EXPECT_NEAR(th1.W, th1.Totale * (3000 + S1) / (50000 + S1), 0.05);
    EXPECT_NEAR(th1.H + th1.W, th1.Totale, 0.05);
    EXPECT_EQ(th7.H, 0);
    EXPECT_GT(th7.W, 0);

    c.acqua_calda_accumulo_Kboll = 1.5f;   // a declared coefficient takes precedence
    d.acqua_calda_tipo_apparecchio = 10;   // hot water made by the unit apart from the heating load
    d.ACSInRisc = 0;
    Q_gn_out = {0, 47000, 120000};
    CalcolaCogenerazione();
    const double S2 = 1.5 * 40 * 744 * 3.6 / 1000;
    EXPECT_NEAR(CogenerazionePerditeAccumulo[1], S2, 1e-4);
    EXPECT_FLOAT_EQ(CogenerazioneFabbisognoACS[1], 3000);
    EXPECT_NEAR(CogenerazioneFabbisognoTotale[1], 47000 + 3000 + S2, 0.01);
    EXPECT_NEAR(CogenerazioneEnergiaTermica[7], 2500 + S2, 0.01);
}

// The unit covers each load in the hours it exists (UNI/TS 11300-4): in April, 15 heating days of 30,
// a 0.5 kW unit gives heating and hot water up to 0.5 kW x 24 h x 15 d, and the other 15 days' hot
// water, half the month's, up to 0.5 kW x 24 h x 15 d; the whole month's 720 h set against the
// heating load would give it 1,296 MJ. October, 17 heating days of 31, likewise.
TEST_F(Cogenerazione, InAMonthPartlyInTheSeasonEachLoadHasItsOwnHours)
{
    TipoDatiProgetto &d = p.dati();
    DatiCogenerazione &c = d.cogenerazione;
    c.potenza_ele_sezione_coge = 0.2f;
    c.potenza_termica_sezione_coge = 0.5f;
    c.rendimento_temico = 0.6f;
    c.rendimento_elettrico = 0.24f;
    d.ACSInRisc = 1;
    GGme = {0, 31, 28, 31, 15, 0, 0, 0, 0, 0, 17, 30, 31};
    QW_integrazione = {};
    QW_integrazione[4] = 527;
    QW_integrazione[10] = 540;
    Q_gn_out = {};
    Q_gn_out[4] = 1000 + 527;    // heating + hot water
    Q_gn_out[10] = 1200 + 540;
    CalcolaCogenerazione();
    const double pth = 0.5 * 3.6;   // MJ per hour at full output
    const double aprile = std::min(1000 + 527 * 15 / 30.0, pth * 24 * 15) + std::min(527 * 15 / 30.0, pth * 24 * 15);
    const double ottobre = std::min(1200 + 540 * 17 / 31.0, pth * 24 * 17) + std::min(540 * 14 / 31.0, pth * 24 * 14);
    // Hand figures: tests/engine/mano/cogenerazione_mano.py.
    EXPECT_NEAR(aprile, 911.5, 0.05);
    EXPECT_NEAR(ottobre, 978.271, 0.005);
    EXPECT_NEAR(CogenerazioneEnergiaTermica[4], aprile, 0.01);
    EXPECT_NEAR(CogenerazioneDeficit[4], 1527 - aprile, 0.01);
    EXPECT_NEAR(CogenerazioneEnergiaTermica[10], ottobre, 0.01);
    EXPECT_NEAR(CogenerazioneDeficit[10], 1740 - ottobre, 0.01);
    // Fuel at the thermal efficiency, electricity at the electric: 0.24 / 0.6 of the heat.
    EXPECT_NEAR(CogenerazioneEnergiaCombustibile[4], aprile / 0.6, 0.01);
    EXPECT_NEAR(CogenerazioneEnergiaElettrica[4], aprile / 0.6 * 0.24, 0.01);
    // A month wholly in the season is as before: its whole load against its hours.
    Q_gn_out = {};
    Q_gn_out[1] = 1000;
    QW_integrazione = {};
    CalcolaCogenerazione();
    EXPECT_NEAR(CogenerazioneEnergiaTermica[1], 1000, 0.01);
}

// UNI/TS 11300-4 takes the unit's heat and electricity from its fuel at its thermal and electric
// efficiencies; at nominal load their ratio is the powers', etaE = Pel x etaT / Pth. Data whose heat
// and electricity pass the fuel (etaT x (1 + Pel / Pth) > 1) are refused with a note that stops the
// calculation, the whole load left to the back-up; a stated etaE apart from the powers' is noted and
// the powers' used; without an electric power the stated etaE gives the electricity.
TEST_F(Cogenerazione, TheUnitsDataAreHeldToTheFirstLaw)
{
    DatiCogenerazione &c = p.dati().cogenerazione;
    struct Caso {
        const char *nome;
        float Pel, Pth, etaT, etaE;
        bool rifiutato;
        const char *nota;     // the start of the note, nullptr when none
        double elettrica;     // per MJ of heat
    };
    const Caso casi[] = {
        {"2 kW + 2.5 kW at 0.6: 1.08 of the fuel", 2, 2.5f, 0.6f, 0.48f, true, "Cogenerazione: i dati dell'unità", 0},
        {"1 kW + 2.5 kW at 0.6, stated 0.30", 1, 2.5f, 0.6f, 0.30f, false,
         "Cogenerazione: il rendimento elettrico indicato", 1 * 0.6 / 2.5 / 0.6},
        {"1 kW + 2.5 kW at 0.6, stated 0.24", 1, 2.5f, 0.6f, 0.24f, false, nullptr, 0.24 / 0.6},
        {"no electric power, stated 0.30", 0, 2.5f, 0.6f, 0.30f, false, nullptr, 0.30 / 0.6},
        {"no electric power, stated 0.45 with 0.6", 0, 2.5f, 0.6f, 0.45f, true, "Cogenerazione: i dati dell'unità", 0},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        ElencoNote.Azzera();
        CalcoloNonValido = 0;
        c.potenza_ele_sezione_coge = k.Pel;
        c.potenza_termica_sezione_coge = k.Pth;
        c.rendimento_temico = k.etaT;
        c.rendimento_elettrico = k.etaE;
        Q_gn_out = {0, 1000};
        CalcolaCogenerazione();
        EXPECT_EQ(CalcoloNonValido, k.rifiutato ? -1 : 0);
        EXPECT_EQ(ElencoNote.Conteggio(), k.nota ? 1 : 0);
        if (k.nota && ElencoNote.Conteggio() == 1) {
            EXPECT_TRUE(ElencoNote.Testo(1).startsWith(QString::fromUtf8(k.nota))) << ElencoNote.Testo(1).toStdString();
        }
        if (k.rifiutato) {
            EXPECT_EQ(CogenerazioneEnergiaTermica[1], 0);
            EXPECT_FLOAT_EQ(CogenerazioneDeficit[1], 1000);
        } else {
            EXPECT_NEAR(CogenerazioneEnergiaTermica[1], 1000, 0.01);
            EXPECT_NEAR(CogenerazioneEnergiaElettrica[1], 1000 * k.elettrica, 0.01);
        }
    }
}

TEST(CurveCogeneratore, StandardSetsDerivedCurvesAndScale)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    DatiCogenerazione &c = p.dati().cogenerazione;
    c.potenza_ele_sezione_coge = 50;
    c.potenza_termica_sezione_coge = 80;
    c.rendimento_temico = 0.6f;
    PreparaCurveCogeneratore();
    EXPECT_FLOAT_EQ(CurvaFattoreCarico[10], 0.1f);
    EXPECT_FLOAT_EQ(CurvaPotenzaElettrica[2], 45);
    EXPECT_NEAR(CurvaPotenzaTermica[2], 1.011 * 0.929 * 130 - 45, 1e-4);
    EXPECT_NEAR(CurvaPotenzaCombustibile[1], 80 / 0.6, 1e-4);
    // b = 133.3: r = 1.3, axis 140 kW.
    EXPECT_FLOAT_EQ(MassimoAsseCurveCogeneratore(), 140);

    c.tipo_coge = 1;
    PreparaCurveCogeneratore();
    EXPECT_EQ(CurvaFattoreCarico[10], 0);
    EXPECT_FLOAT_EQ(CurvaGamma[7], 0.931f);
    c.tipo_coge = 2;   // Stirling: no standard set, the last one stays
    PreparaCurveCogeneratore();
    EXPECT_FLOAT_EQ(CurvaGamma[7], 0.931f);

    // b = 157 gives 170; everything below 5 kW gives 10.
    c.tipo_coge = 0;
    c.rendimento_temico = 0;
    c.potenza_termica_sezione_coge = 0;
    c.potenza_ele_sezione_coge = 157;
    PreparaCurveCogeneratore();
    EXPECT_FLOAT_EQ(MassimoAsseCurveCogeneratore(), 170);
    EXPECT_EQ(CurvaPotenzaCombustibile[1], 0);
    c.potenza_ele_sezione_coge = 4;
    PreparaCurveCogeneratore();
    EXPECT_FLOAT_EQ(MassimoAsseCurveCogeneratore(), 10);
}

TEST(CurveCogeneratore, TheMakersCurvesTakeTheLoadFactorsOfTheirOwnTenPoints)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    DatiCogenerazione &c = p.dati().cogenerazione;
    c.tipo_curve = 1;
    c.potenza_ele_sezione_coge = 50;
    c.potenza_termica_sezione_coge = 80;
    c.rendimento_temico = 0.6f;
    for (int k = 1; k <= 10; ++k) {
        c.curva_prestazionale_gamma_[std::size_t(k)] = 1.0f - 0.01f * float(k - 1);
        c.curva_prestazionale_delta_[std::size_t(k)] = 1.0f - 0.07f * float(k - 1);
    }
    // A run that computed no standard set before, and one whose last set was the nine-point turbine.
    for (const char *prima : {"none", "gas turbine"}) {
        SCOPED_TRACE(prima);
        CurvaFattoreCarico = {};
        if (std::string(prima) == "gas turbine")
            ImpostaCurveCogeneratoreB();
        PreparaCurveCogeneratore();
        for (int k = 1; k <= 10; ++k) {
            const double FC = (11 - k) / 10.0;   // the entry dialog's 100 % down to 10 %
            EXPECT_NEAR(CurvaPotenzaElettrica[k], 50 * FC, 1e-4) << k;
            EXPECT_NEAR(CurvaPotenzaTermica[k],
                        (1 - 0.01 * (k - 1)) * (1 - 0.07 * (k - 1)) * 130 - 50 * FC, 1e-3) << k;
        }
    }
}

// The colour of the chart at a point of the 0..100 plot in user units.
QRgb Punto(const QImage &img, double x, double y)
{
    return img.pixel(int((x + 10) * img.width() / 120.0), int((y + 10) * img.height() / 120.0));
}

int PixelDi(const QImage &img, QRgb colore, int daX = 0)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = daX; x < img.width(); ++x)
            n += img.pixel(x, y) == colore;
    return n;
}

TEST(CurveCogeneratore, ChartDrawsEachCurveWhereItsValuesAre)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    DatiCogenerazione &c = p.dati().cogenerazione;
    c.potenza_ele_sezione_coge = 100;
    c.potenza_termica_sezione_coge = 150;
    c.rendimento_temico = 0.6f;
    QImage img(480, 480, QImage::Format_RGB32);
    DisegnaCurveCogeneratore(img);
    const double Ymax = 260;   // b = 250
    const QRgb colori[3] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    const double FC[11] = {0, 1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1};
    const double g[11] = {0, 1.0, 1.011, 1.0, 0.992, 0.991, 0.991, 0.988, 0.986, 0.983, 0.981};
    const double dl[11] = {0, 1.0, 0.929, 0.881, 0.832, 0.774, 0.716, 0.664, 0.592, 0.486, 0.317};
    for (int k = 1; k <= 9; ++k) {
        const double val[3][2] = {{100 * FC[k], 100 * FC[k + 1]},
                                  {g[k] * dl[k] * 250 - 100 * FC[k], g[k + 1] * dl[k + 1] * 250 - 100 * FC[k + 1]},
                                  {150 * dl[k] / 0.6, 150 * dl[k + 1] / 0.6}};
        for (int curva = 0; curva < 3; ++curva) {
            const double x = 100 * (FC[k] + FC[k + 1]) / 2;
            const double y = 100 - (val[curva][0] + val[curva][1]) / 2 * 100 / Ymax;
            EXPECT_EQ(Punto(img, x, y), colori[curva]) << "curve " << curva << " segment " << k;
        }
    }
    for (QRgb colore : colori)
        EXPECT_GT(PixelDi(img, colore), 9 * 3 * 8);   // nine segments, about three pixels thick
    EXPECT_EQ(Punto(img, 55, 55.5), qRgb(255, 255, 255));   // between grid lines, away from the curves

    // Gas turbine: the curves stop at FC = 0.2; nothing of theirs left of it but the legend.
    c.tipo_coge = 1;
    DisegnaCurveCogeneratore(img);
    const int dopoLegenda = int((10 + 16) * 480 / 120.0);
    const int limite = int((10 + 19) * 480 / 120.0);
    for (QRgb colore : colori) {
        EXPECT_GT(PixelDi(img, colore, limite), 0);
        int sinistra = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = dopoLegenda; x < limite; ++x)
                sinistra += img.pixel(x, y) == colore;
        EXPECT_EQ(sinistra, 0);
    }

    // Manufacturer's curves all zero: only the electric line.
    c.tipo_curve = 1;
    DisegnaCurveCogeneratore(img);
    EXPECT_GT(PixelDi(img, colori[0], dopoLegenda), 0);
    EXPECT_EQ(PixelDi(img, colori[1], dopoLegenda), 0);
    EXPECT_EQ(PixelDi(img, colori[2], dopoLegenda), 0);
}

TEST(DatiRinnovabili, NewProjectHasTheDefaultsAndButtonRules)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    ImpostaDatiRinnovabiliPredefiniti();
    DatiProgetto.biomasse = DatiProgettoPredefiniti.biomasse;
    DatiProgetto.teleriscaldamento = DatiProgettoPredefiniti.teleriscaldamento;
    DatiProgetto.cogenerazione = DatiProgettoPredefiniti.cogenerazione;
    EXPECT_FLOAT_EQ(DatiProgetto.cogenerazione.rendimento_elettrico, 0.3f);
    EXPECT_FLOAT_EQ(DatiProgetto.cogenerazione.rendimento_temico, 0.6f);

    StatoPulsantiRinnovabili s = StatoPulsantiDatiRinnovabili();
    EXPECT_FALSE(s.datiAccumuloBiomasse);
    EXPECT_EQ(s.curveCostruttore, false);
    DatiProgetto.biomasse.serbatoio_accumulo_inerziale = 1;
    DatiProgetto.cogenerazione.tipo_curve = 1;
    s = StatoPulsantiDatiRinnovabili();
    EXPECT_TRUE(s.datiAccumuloBiomasse);
    EXPECT_EQ(s.curveCostruttore, true);
    DatiProgetto.cogenerazione.tipo_curve = 5;
    EXPECT_FALSE(StatoPulsantiDatiRinnovabili().curveCostruttore.has_value());
}

} // namespace
