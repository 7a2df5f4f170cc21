// Heating days of the season and internal gains of the zones.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"

#include "engine/freddo_pdc.h"
#include "engine/passi_calcolo.h"
#include "engine/stagione_apporti.h"
#include "engine/stagione_zona.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_acs_rinnovabili.h"
#include "engine/calcolo.h"
#include "engine/ambiente_calcolo.h"
#include "archive_db/stock_comuni.h"
#include "impostazioni/impostazioni_programma.h"

#include <gtest/gtest.h>

namespace {

// DPR 412/93 art. 9, the heating period by climatic zone: A 1/12-15/3, B 1/12-31/3, C 15/11-31/3,
// D 1/11-15/4, E 15/10-15/4; F "nessuna limitazione": the whole year. Each month's days and how many of its days come before the first, written
// out from those dates, in a common year and in a leap year (February 29 days inside every period);
// then user periods of the settings: within one year, inside one month, an end before the start, an
// end on 29 February.
TEST(PeriodoLegale, EachZonesDaysAndPlaceByMonth)
{
    struct Caso {
        const char *nome;
        PeriodoRiscaldamentoZona periodo;
        int anno;
        std::array<int, 13> giorni, prima;
    };
    const auto legale = PeriodiRiscaldamentoPredefiniti();
    //                                       J   F   M   A  M  J  J  A  S   O   N   D
    const Caso casi[] = {
        {"A", legale[1], 2025, {0, 31, 28, 15, 0, 0, 0, 0, 0, 0, 0, 0, 31}, {}},
        {"B", legale[2], 2025, {0, 31, 28, 31, 0, 0, 0, 0, 0, 0, 0, 0, 31}, {}},
        {"C", legale[3], 2025, {0, 31, 28, 31, 0, 0, 0, 0, 0, 0, 0, 16, 31}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 14, 0}},
        {"D", legale[4], 2025, {0, 31, 28, 31, 15, 0, 0, 0, 0, 0, 0, 30, 31}, {}},
        {"E", legale[5], 2025, {0, 31, 28, 31, 15, 0, 0, 0, 0, 0, 17, 30, 31}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 14, 0, 0}},
        {"F", legale[6], 2025, {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}, {}},
        {"A, leap year", legale[1], 2024, {0, 31, 29, 15, 0, 0, 0, 0, 0, 0, 0, 0, 31}, {}},
        {"E, leap year", legale[5], 2024, {0, 31, 29, 31, 15, 0, 0, 0, 0, 0, 17, 30, 31}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 14, 0, 0}},
        {"within one year", {{2026, 2, 10}, {2026, 4, 2}}, 2025, {0, 0, 19, 31, 2, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"inside one month", {{2026, 3, 5}, {2026, 3, 20}}, 2025, {0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"end before the start in one month", {{2026, 3, 20}, {2026, 3, 5}}, 2025, {}, {0, 0, 0, 19, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"ending on 29 February, common year", {{2023, 12, 1}, {2024, 2, 29}}, 2025, {0, 31, 28, 0, 0, 0, 0, 0, 0, 0, 0, 0, 31}, {}},
        {"ending on 29 February, leap year", {{2023, 12, 1}, {2024, 2, 29}}, 2024, {0, 31, 29, 0, 0, 0, 0, 0, 0, 0, 0, 0, 31}, {}},
        {"no dates", {}, 2025, {}, {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        for (int m = 1; m <= 12; ++m)
            EXPECT_EQ(GiorniPeriodoRiscaldamento(c.periodo, c.anno, m),
                      (GiorniPeriodoMese{c.giorni[std::size_t(m)], c.prima[std::size_t(m)]}))
                << "month " << m;
    }
}

// Which zone's period a site takes: its own A-F; zone A, with a note, for any other letter or a climate
// without a heating period; zone A's own letter without one needs no note.
TEST(PeriodoLegale, ZoneOfTheSiteOrZoneAWithANote)
{
    const struct {
        const char *lettera;
        float periodo;
        int zona;
        const char *nota;
    } casi[] = {
        {"A", 105, 1, nullptr}, {"C", 137, 3, nullptr}, {" E ", 183, 5, nullptr}, {"F", 200, 6, nullptr},
        {"G", 200, 1, "non è tra A e F"}, {"", 200, 1, "non è tra A e F"}, {"EF", 183, 1, "non è tra A e F"},
        {"E", 0, 1, "periodo di riscaldamento"}, {"A", 0, 1, nullptr},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.lettera);
        const ZonaPeriodo z = ZonaPeriodoRiscaldamento(QString::fromUtf8(c.lettera), c.periodo);
        EXPECT_EQ(z.zona, c.zona);
        if (c.nota)
            EXPECT_TRUE(z.nota.contains(QString::fromUtf8(c.nota))) << z.nota.toStdString();
        else
            EXPECT_TRUE(z.nota.isEmpty());
    }
}

// UNI/TS 11300-1 § 13.1.1, dwellings: Phi = 7.987 Af - 0.0353 Af^2 W for Af up to 120 m², 450 W above.
// Worked out by hand: 50 m² 399.35 - 88.25 = 311.10; 80 m² 638.96 - 225.92 = 413.04; 100 m² 798.70 -
// 353.00 = 445.70; 120 m² 958.44 - 508.32 = 450.12 (the formula still holds at the edge).
TEST(ApportiInterniFunzioni, DwellingsFlowUpToAndBeyond120SquareMetres)
{
    const struct {
        float Af, phi;
    } casi[] = {{0, 0}, {50, 311.10f}, {80, 413.04f}, {100, 445.70f}, {120, 450.12f}, {120.5f, 450}, {250, 450}};
    for (const auto &c : casi)
        EXPECT_NEAR(FlussoAbitazione(c.Af), c.phi, 2e-3f) << c.Af << " m²";
}

// The standard's table of the other categories' flows per m² (tests/engine/mano/stagione_apporti_mano.py):
// each over a zone of 250 m²; a category outside the table, or a dwelling's (by its own formula), none.
// The gains of a flow over days, Phi x 24 h x days x 3600 s / 1e6: 1,000 W over January's 31 days
// 2,678.4 MJ, over October's 17 legal days 1,468.8 MJ; none over no days.
TEST(ApportiInterniFunzioni, EachCategorysFlowAndTheGainsOverDays)
{
    const struct {
        const char *categoria;
        float q;   // W/m²
    } casi[] = {
        {"E.1(3)", 6}, {"E.2", 6},    {"E.3", 8},     {"E.4(1)", 8}, {"E.4(2)", 8}, {"E.4(3)", 10},
        {"E.5", 8},    {"E.6(1)", 10}, {"E.6(2)", 5}, {"E.6(3)", 4}, {"E.7", 4},    {"E.8", 6},
        {"E.9", 0},    {"", 0},        {"E.1(2)", 0},
    };
    for (const auto &c : casi)
        EXPECT_FLOAT_EQ(FlussoCategoria(QString::fromUtf8(c.categoria), 250), c.q * 250) << c.categoria;

    EXPECT_NEAR(ApportiInterniGiorni(1000, 31), 2678.4f, 1e-3f);
    EXPECT_NEAR(ApportiInterniGiorni(1000, 17), 1468.8f, 1e-3f);
    EXPECT_NEAR(ApportiInterniGiorni(450, 31), 1205.28f, 1e-3f);
    EXPECT_EQ(ApportiInterniGiorni(1000, 0), 0);
    EXPECT_EQ(ApportiInterniGiorni(1000, -3), 0);

    // Each zone's flow, no project: two flats of 100 m² in one zone, 2 x 445.70; offices by area.
    const std::vector<float> due = FlussiZone("E.1(2)", {200}, 2, 200);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_NEAR(due[0], 891.40f, 2e-3f);
    EXPECT_EQ(FlussiZone("E.2", {300, 100}, 1, 400), (std::vector<float>{1800, 600}));
}

struct CasoStagione {
    const char *nome;
    QDate inizio, fine;
    SerieMesiInt giorni;
    int mesi;
};

TEST(Stagione, DaysOfEachMonthWithBothEndsCounted)
{
    const CasoStagione casi[] = {
        {"zone E, across the new year", {2026, 10, 15}, {2027, 4, 15}, {0, 31, 28, 31, 15, 0, 0, 0, 0, 0, 17, 30, 31}, 7},
        {"inside one month", {2026, 3, 5}, {2026, 3, 20}, {0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1},
        {"within one year", {2026, 2, 10}, {2026, 4, 2}, {0, 0, 19, 31, 2, 0, 0, 0, 0, 0, 0, 0, 0}, 3},
        {"February of a leap year", {2023, 12, 1}, {2024, 3, 15}, {0, 31, 28, 15, 0, 0, 0, 0, 0, 0, 0, 0, 31}, 4},
        {"end before start in one month", {2026, 3, 20}, {2026, 3, 5}, {}, 0},
    };
    for (const CasoStagione &c : casi) {
        SCOPED_TRACE(c.nome);
        AmbienteProva ambiente;
        ambiente.impostazioni.Periodi[5] = {c.inizio, c.fine};
        CostruttoreProgetto p;
        p.Zona(80, 220, 20, 0.5f, 7);   // slot 7 alone
        CalcolaPeriodoRiscaldamento();
        EXPECT_EQ(GGme, c.giorni);
        EXPECT_EQ(numero_mesi_riscaldamento, c.mesi);
        for (int m = 1; m <= 12; ++m) {
            EXPECT_EQ(GGme_zona[m][7], float(c.giorni[m]));
            EXPECT_EQ(GGme_zona[m][1], 0);
        }
    }
}

TEST(Stagione, NoHeatingPeriodTakesZoneAAndSaysWhy)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    p.Zona(80, 220);
    p.dati().DatiClimatici.periodo_riscaldamento = 0;
    ElencoNote.Azzera();   // the heating pass empties it before this step
    CalcolaPeriodoRiscaldamento();
    EXPECT_EQ(GGme, (SerieMesiInt{0, 31, 28, 15, 0, 0, 0, 0, 0, 0, 0, 0, 31}));
    ASSERT_EQ(ElencoNote.Conteggio(), 1);
    EXPECT_TRUE(ElencoNote.Testo(1).contains("periodo di riscaldamento"));
    EXPECT_TRUE(ElencoNote.Testo(1).contains("zona A"));

    ElencoNote.Azzera();
    p.dati().DatiClimatici.zona_climatica = "A";
    CalcolaPeriodoRiscaldamento();
    EXPECT_EQ(ElencoNote.Conteggio(), 0);   // zone A's own season: nothing to explain
}

// UNI/TS 11300-1:2014 § 10 (as a technical forum quotes it: "La stagione di riscaldamento è il periodo
// durante il quale è necessario un apporto dell'impianto ... Nel caso di valutazione sul progetto o
// standard, la durata della stagione di calcolo è comunque limitata ... secondo il prospetto 6"): the
// zone's season from its own ratios, limited by DPR 412/93's period. An office in zone B (1/12-31/3),
// gains 1000 MJ a month, a_H = 2 so the limit (a_H + 1) / a_H = 1.5, ratios gamma_H by month:
//   Jan 0.6, Feb 0.9, Mar 1.3, Apr 3.0, May-Sep 6, Oct 4.0, Nov 2.1, Dec 1.2.
// January and February lie below 1.5 at both ends: whole. March: its ends (0.9 + 1.3) / 2 = 1.1 and
// (1.3 + 3.0) / 2 = 2.15, r = 1.3 below the limit, 0.5 + 0.5 (1.5 - 1.3) / (2.15 - 1.3) = 0.6176 of 31
// days = 19.15, 19 days. December: ends (2.1 + 1.2) / 2 = 1.65 and (1.2 + 0.6) / 2 = 0.9, 0.5 + 0.5 x
// 0.3 / 0.45 = 0.8333 of 31 = 25.8, 25 days. November: both ends above 1.5 (3.05, 1.65), none; and none
// in April. Without the legal period's bound March and December would be the same; the period's 0 days
// in November and April bound nothing here, and a zone whose own season is longer keeps the period's.
TEST(Stagione, EachZonesOwnSeasonWithinTheLegalPeriod)
{
    const std::array<float, 13> gamma{0, 0.6f, 0.9f, 1.3f, 3.0f, 6, 6, 6, 6, 6, 4.0f, 2.1f, 1.2f};
    IngressoStagioneZona in;
    in.a_H = 2;
    in.a_C = 8;
    const SerieMesiInt legali{0, 31, 28, 31, 0, 0, 0, 0, 0, 0, 0, 0, 31};
    const SerieMesiInt calendario{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) {
        in.Q_gn[std::size_t(m)] = 1000;
        in.Q_ht_H[std::size_t(m)] = 1000 / gamma[std::size_t(m)];
        in.Q_ht_C[std::size_t(m)] = 5000;   // no cooling
        in.giorni_legali[std::size_t(m)] = legali[m];
        in.giorni_mese[std::size_t(m)] = calendario[m];
    }
    const StagioneZona s = CalcolaStagioneZona(in);
    const std::array<float, 13> attesi{0, 31, 28, 19, 0, 0, 0, 0, 0, 0, 0, 0, 25};
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(s.GG_H[std::size_t(m)], attesi[std::size_t(m)]);
        EXPECT_EQ(s.GG_C[std::size_t(m)], 0);
    }
    EXPECT_NEAR(s.FH[3], 0.5f + 0.5f * 0.2f / 0.85f, 1e-5f);
    EXPECT_NEAR(s.FH[12], 0.5f + 0.5f * 0.3f / 0.45f, 1e-5f);
    EXPECT_NEAR(s.limiti_H[3].inizio, 1.1f, 1e-5f);
    EXPECT_NEAR(s.limiti_H[3].fine, 2.15f, 1e-5f);

    // The legal period bounds a longer season: a colder zone (every ratio 0.5) heats the period's days.
    for (int m = 1; m <= 12; ++m)
        in.Q_ht_H[std::size_t(m)] = 2000;
    const StagioneZona fredda = CalcolaStagioneZona(in);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(fredda.GG_H[std::size_t(m)], float(legali[m])) << m;
}

// A month whose heat transfer is negative needs no heat: it has no heating day, and the half months
// toward it are out of the season as it is (its ratio above any limit, the limit of the ratio's line as
// the losses fall to 0); and the legal period is applied by its dates, zone E's 15 October to 15 April.
// The days by tests/engine/mano/stagione_bordi.py (the ratio's line walked in small steps), the limit
// 1.31 (a_H = 1 / 0.31), gains 1000 MJ a month:
//  - May to September losing heat no more (-100 and -300 MJ): October (2.47 at its middle, its end
//    (2.47 + 0.91) / 2 = 1.69) none, where September's -3.33 had drawn in 9 days; April (1.5, its start
//    1.15) 6.857 of its first days, 6, where 15 had been taken toward May's -10; November 22.693, 22;
//  - the same with every day of the year legal, where the dates hide nothing: October none where 9,
//    April 6 where 21 (its second half toward May's -10 had been 14.4 days);
//  - a cold September (0.2) and an October of 1.6 at its middle: October's 9.079 days below the limit
//    are its first ones, before 15 October: none, where the count (9 no more than the legal 17) had
//    given 9.
TEST(StagioneZonaMesi, NoHeatMonthsAndTheLegalPeriodsDates)
{
    struct Caso {
        const char *nome;
        std::array<float, 13> perdite;   // Q_ht,H, MJ
        bool tutto_legale;
        std::array<float, 13> attesi;
    };
    const std::array<float, 13> negative{0, 2500, 2000, 1250, 666.667f, -100, -100, -100, -100, -300, 404.858f, 1098.901f, 2000};
    const Caso casi[] = {
        {"negative losses from May to September", negative, false, {0, 31, 28, 31, 6, 0, 0, 0, 0, 0, 0, 22, 31}},
        {"the same, every day legal", negative, true, {0, 31, 28, 31, 6, 0, 0, 0, 0, 0, 0, 22, 31}},
        {"a cold September",
         {0, 2500, 2000, 1250, 666.667f, -100, -100, -100, -100, 5000, 625, 833.333f, 2000}, false,
         {0, 31, 28, 31, 6, 0, 0, 0, 0, 0, 0, 23, 31}},
    };
    for (const Caso &c : casi) {
        const SerieMesiInt legali = c.tutto_legale ? GGme_acs : SerieMesiInt{0, 31, 28, 31, 15, 0, 0, 0, 0, 0, 17, 30, 31};
        SCOPED_TRACE(c.nome);
        IngressoStagioneZona in;
        in.a_H = 1 / 0.31f;
        in.a_C = 8;
        for (int m = 1; m <= 12; ++m) {
            const std::size_t k = std::size_t(m);
            in.Q_gn[k] = 1000;
            in.Q_ht_H[k] = c.perdite[k];
            in.Q_ht_C[k] = 100000;   // no cooling
            in.giorni_legali[k] = legali[m];
            in.giorni_mese[k] = GGme_acs[m];
        }
        in.giorni_prima_legali[10] = c.tutto_legale ? 0 : 14;
        const StagioneZona s = CalcolaStagioneZona(in);
        for (int m = 1; m <= 12; ++m)
            EXPECT_EQ(s.GG_H[std::size_t(m)], c.attesi[std::size_t(m)]) << m;
    }
}

// The balance runs over the season the heating pass finds before it, and prints the days it used: a
// house on a mild climate whose own season is shorter than the legal one in its first and last months.
// Its March losses and gains are those of its own heating days, at the outdoor temperature of those
// days, and the heat need is their balance.
TEST(Stagione, TheHeatingBalanceRunsOverTheZonesOwnDays)
{
    AmbienteProva ambiente;
    CostruttoreProgetto casa = CostruttoreProgetto::Casa();
    casa.Impianto();
    casa.Temperature({11.5f, 12.5f, 15.5f, 17.5f, 20.0f, 23.5f, 26.0f, 26.0f, 23.5f, 20.5f, 17.0f, 13.0f});
    casa.dati().DatiClimatici.zona_climatica = "B";
    CostruttoreProgetto::DerivaAreeSolariProgetto();
    CalcolaFabbisognoRiscaldamento();
    const auto &te = DatiProgetto.DatiClimatici.temperature_esterne;
    // Zone B's legal period, 1 December to 31 March.
    const SerieMesiInt legali{0, 31, 28, 31, 0, 0, 0, 0, 0, 0, 0, 0, 31};
    const float D = GGme_zona[3][1];
    ASSERT_GT(D, 0);
    ASSERT_LT(D, 31);   // the zone's own season ends in March
    const float Dfeb = GGme_zona[2][1];
    ASSERT_EQ(Dfeb, 28);
    // The season is the function's on the whole-month terms the pass holds.
    IngressoStagioneZona in;
    for (int m = 1; m <= 12; ++m) {
        in.Q_gn[std::size_t(m)] = Q_gn_mese_intero[m][1];
        in.Q_ht_H[std::size_t(m)] = Q_ls_convenzionale[m][1];
        in.Q_ht_C[std::size_t(m)] = Stato().freddo_pdc.Q_ht_C_mese_intero[m][1];
        in.giorni_legali[std::size_t(m)] = legali[m];
        in.giorni_mese[std::size_t(m)] = GGme_acs[m];
    }
    in.a_H = a_H[1];
    in.a_C = Stato().freddo_pdc.a_C[1];
    const StagioneZona s = CalcolaStagioneZona(in);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(GGme_zona[m][1], s.GG_H[std::size_t(m)]) << m;
    // The plant runs over the one zone's days, not the legal period's.
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(GGme[m], int(GGme_zona[m][1])) << m;
    // March's first D days: their mean on the line through the monthly means at the months' middles
    // (February's 14 days before March's start, March's at 15.5, April's at 31 + 15). Straight on each
    // side of March's middle: each side's stretch averages the line's value at its centre.
    const double prima = std::min(double(D), 15.5), dopo = std::max(D - 15.5, 0.0);
    const double te_D = (prima * (te[2] + (te[3] - te[2]) * (prima / 2 + 14) / 29.5) +
                         dopo * (te[3] + (te[4] - te[3]) * (dopo / 2) / 30.5)) / D;
    const double dT = ZoneTermiche[1].temperatura_interna - te_D;
    EXPECT_NEAR(Q_tr_base_zona[3][1], H_tr_adj_tot[1] * dT * D * 0.0864, 1e-3 * Q_tr_base_zona[3][1]);
    EXPECT_NEAR(Qh_int_mese[3][1], Qh_int_mese_intero[3][1] * D / 31, 1e-4 * Qh_int_mese_intero[3][1]);
    EXPECT_NEAR(Q_sol_w_risc[1][3], Q_sol_w_mese[3][1] * D / 31, 1e-4 * Q_sol_w_mese[3][1] + 1e-6);
    // The balance of the month over those days.
    const double Qls = Q_ls_H[3][1], Qgn = Q_gn_H[3][1];
    const double gamma = Qgn / Qls, a = a_H[1];
    const double eta = (1 - std::pow(gamma, a)) / (1 - std::pow(gamma, a + 1));
    EXPECT_NEAR(Q_H_mese[3][1], std::max(Qls - eta * Qgn, 0.0), 1e-3 * Qls);
    // Outside the zone's own season no heat, within the legal period or not.
    for (int m = 4; m <= 11; ++m)
        EXPECT_EQ(Q_H_mese[m][1], 0) << m;
}

// A house on a mild climate (monthly means 5.5 ... 7 degC) whose own season is shorter than the legal
// one at its ends.
void CasaMite(CostruttoreProgetto &casa, const char *zona, const char *categoria)
{
    casa.Impianto();
    casa.Temperature({5.5f, 7.5f, 10.5f, 14.5f, 18.0f, 22.5f, 25.0f, 25.0f, 21.5f, 16.5f, 11.0f, 7.0f});
    casa.dati().DatiClimatici.zona_climatica = zona;
    casa.dati().categoria = categoria;
    CostruttoreProgetto::DerivaAreeSolariProgetto();
}

// A season starting in November: as an office (E.3) in zone D the house heats November's last 28 days,
// whose mean on the line through the monthly means at the months' middles is 11.01727 degC by
// tests/engine/mano/stagione_bordi.py (the month's last 15 days had given 10.016 degC, whatever its
// heating days); its transmission over those days takes that temperature.
TEST(Stagione, APartMonthTakesTheMeanTemperatureOfItsOwnDays)
{
    AmbienteProva ambiente;
    CostruttoreProgetto casa = CostruttoreProgetto::Casa();
    CasaMite(casa, "D", "E.3");
    CalcolaFabbisognoRiscaldamento();
    ASSERT_EQ(GGme_zona[10][1], 0);
    ASSERT_EQ(GGme_zona[11][1], 28);
    EXPECT_NEAR(temperature_esterne_effettive_zona[11][1], 11.01727, 1e-3);
    const double dT = ZoneTermiche[1].temperatura_interna - 11.01727;
    EXPECT_NEAR(Q_tr_base_zona[11][1], H_tr_adj_tot[1] * dT * 28 * 0.0864, 1e-3 * Q_tr_base_zona[11][1]);
}

// The plant runs over the days its zone heats: the mild house as a dwelling in zone E heats 10 days of
// October (September needs no heat, October's ratio is above the limit at its middle and below it only
// toward its end), not the legal 17. A constant distribution pump of 60 W draws 60 W x 24 h x 10 days =
// 51.84 MJ (88.13 MJ over the legal 17 days), and the zone's emitters' auxiliaries of 50 W, running
// throughout, 50 x 24 x 10 x 3.6 / 1000 = 43.2 MJ (73.44 MJ); a hot-water store in heated space
// (2 W/K, 60 degC in a 20 degC room) gives back 2 x 40 x 10 x 0.0864 = 69.12 MJ (117.50 MJ).
TEST(Stagione, ThePlantRunsOverTheDaysItsZonesHeat)
{
    AmbienteProva ambiente;
    CostruttoreProgetto casa = CostruttoreProgetto::Casa();
    CasaMite(casa, "E", "E.1(2)");
    casa.dati().potenza_elettrica_distribuzione = 60;
    casa.dati().tipo_pompa_elettrica_distribuzione = 0;
    casa.zona(1).potenza_ausiliari_pannelli_radianti = 50;
    casa.zona(1).modalita_funzionamento_ausiliari_pannelli_radianti = 0;
    TipoDatiProgetto &d = casa.dati();
    d.acqua_calda_accumulo = 1;
    d.acqua_calda_accumulo_Kboll = 2;
    d.acqua_calda_accumulo_theta_s = 60;
    d.acqua_calda_accumulo_theta_a = 20;
    d.ubicazione_serbatoio_accumulo = 0;
    CalcolaEdificio();
    ASSERT_EQ(GGme_zona[10][1], 10);
    EXPECT_EQ(GGme[10], 10);
    EXPECT_NEAR(Qaux_d_ele[10], 51.84, 1e-3);
    EXPECT_NEAR(Ene_ele_ausiliari_emisssione[10], 43.2, 1e-3);
    EXPECT_NEAR(Stato().fabbisogno.Q_l_W_s_rec_mese[10], 69.12, 1e-3);
    // A whole month alike: January's 31 days.
    EXPECT_NEAR(Qaux_d_ele[1], 60 * 24 * 31 * 3.6 / 1000, 1e-3);
}

// Zone F: DPR 412/93 art. 9 c. 2 f) "Zona F: nessuna limitazione", and UNI/TS 11300-1:2014 § 10 bounds
// the computed season by that table only: a high mountain site whose house loses heat all year (3 to 5 degC
// in summer, 20 degC inside) heats every day of every month, May to September too, where a period of
// 5 October to 22 April had cut them (the old bound gave July 0 days, April 22 and October 27).
TEST(Stagione, ZoneFHeatsWheneverItsBalanceAsks)
{
    AmbienteProva ambiente;
    CostruttoreProgetto casa = CostruttoreProgetto::Casa();
    casa.Impianto();
    casa.Temperature({-10.0f, -9.0f, -6.0f, -3.0f, 0.0f, 3.0f, 5.0f, 5.0f, 2.0f, -1.0f, -5.0f, -9.0f});
    casa.dati().DatiClimatici.zona_climatica = QStringLiteral("F");
    casa.dati().DatiClimatici.periodo_riscaldamento = 365;
    CostruttoreProgetto::DerivaAreeSolariProgetto();
    CalcolaFabbisognoRiscaldamento();
    const int calendario[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(GGme[m], calendario[m]);
        EXPECT_EQ(GGme_zona[m][1], calendario[m]);
    }
}

// The repeat of a mechanically ventilated building runs on the seasons its first run found: the
// driver gives them, and takes them back when the run ends.
TEST(Stagione, TheRepeatKeepsTheZoneSeasonsOfTheFirstRun)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    p.Zona(80, 220);
    StagioneRiscaldamento &st = Stato().stagione;
    st.GGme_zona_salvati[1][1] = 12;
    st.GGme_raffrescamento_salvati[7][1] = 20;
    st.stagioni_imposte = true;
    CalcolaPeriodoRiscaldamento();
    CalcolaStagioniZona();
    st.stagioni_imposte = false;
    EXPECT_EQ(GGme[1], 31);
    EXPECT_EQ(GGme_zona[1][1], 12);
    EXPECT_EQ(GGme_zona[2][1], 0);
    EXPECT_EQ(GGme_raffrescamento[7][1], 20);

    CostruttoreProgetto casa = CostruttoreProgetto::Casa();
    casa.Impianto();
    casa.zona(1).tipo_ventilazione = 1;
    MesiZone primo{};
    bool primo_preso = false;
    ambiente.alPasso = [&](const QString &passo) {
        if (passo == QLatin1String("Ripetizione")) {
            primo = GGme_zona;
            primo_preso = true;
        }
    };
    CalcolaEdificio();
    ASSERT_TRUE(primo_preso);
    EXPECT_EQ(GGme_zona, primo);
    EXPECT_FALSE(Stato().stagione.stagioni_imposte);

    // The repeat takes what the driver saved, not a season of its own: an October of 9 heating days
    // planted in the saved seasons is the repeat's October (the legal season gives 17).
    ambiente.alPasso = [&](const QString &passo) {
        if (passo == QLatin1String("Ripetizione"))
            Stato().stagione.GGme_zona_salvati[10][1] = 9;
    };
    CalcolaEdificio();
    EXPECT_EQ(GGme_zona[10][1], 9);
    EXPECT_FALSE(Stato().stagione.stagioni_imposte);
}

// After a mechanically ventilated run (which repeats its passes on the seasons of its first round),
// the season step called outside a calculation, as a window does, or by the next run, takes the
// project's season as it is now, not the run's saved one.
TEST(Stagione, AStepAfterAVentilatedRunTakesTheProjectsSeason)
{
    AmbienteProva ambiente;
    CostruttoreProgetto casa = CostruttoreProgetto::Casa();
    casa.zona(1).tipo_ventilazione = 1;
    CalcolaEdificio();
    ASSERT_EQ(GGme_zona[10][1], 17);   // zone E: 15/10-15/4
    casa.dati().DatiClimatici.zona_climatica = "D";   // 1/11-15/4 (DPR 412/93 art. 9)
    CalcolaPeriodoRiscaldamento();
    EXPECT_EQ(GGme_zona[10][1], 0);
    EXPECT_EQ(GGme_zona[11][1], 30);
    EXPECT_EQ(GGme_zona[4][1], 15);
}

// One season for each zone, whoever asks: the settings' defaults, the calculation's own defaults and
// the archive's heating days. DPR 412/93 art. 9 for A to E; zone F, which the decree leaves without a
// limit, the whole year.
TEST(Stagione, EachZonesSeasonByTheLawEverywhere)
{
    const struct {
        const char *zona;
        QDate inizio, fine;
        int giorni;
    } legge[] = {
        {"A", {2000, 12, 1}, {2001, 3, 15}, 105},  {"B", {2000, 12, 1}, {2001, 3, 31}, 121},
        {"C", {2000, 11, 15}, {2001, 3, 31}, 137}, {"D", {2000, 11, 1}, {2001, 4, 15}, 166},
        {"E", {2000, 10, 15}, {2001, 4, 15}, 183}, {"F", {2000, 1, 1}, {2000, 12, 31}, 365},
    };
    const auto calcolo = PeriodiRiscaldamentoPredefiniti();
    for (int z = 1; z <= 6; ++z) {
        const auto &l = legge[z - 1];
        SCOPED_TRACE(l.zona);
        // Counted on common years, as the archive's days are.
        const QDate da(2001, l.inizio.month(), l.inizio.day());
        const QDate a(l.fine.year() > l.inizio.year() ? 2002 : 2001, l.fine.month(), l.fine.day());
        EXPECT_EQ(da.daysTo(a) + 1, l.giorni);
        EXPECT_EQ(calcolo[std::size_t(z)].inizio, l.inizio);
        EXPECT_EQ(calcolo[std::size_t(z)].fine, l.fine);
        const PeriodoRiscaldamento p = PeriodoPredefinito(z, 2000);
        EXPECT_EQ(p.inizio, l.inizio);
        EXPECT_EQ(p.fine, l.fine);
        EXPECT_EQ(GiorniRiscaldamentoZona(QString::fromLatin1(l.zona)), std::optional<double>(l.giorni));
    }
    EXPECT_EQ(GiorniRiscaldamentoZona("G"), std::nullopt);
}

struct CasoApporti {
    const char *nome;
    const char *categoria;
    int appartamenti;
    float area_pavi;
    std::vector<float> zone;     // floor area of each zone
    std::vector<float> phi;      // expected mean heat flow of each zone, W
};

// UNI/TS 11300-1: the mean internal heat flow of one dwelling of floor area Af, W.
float Abitazione(float Af)
{
    return Af > 120 ? 450.0f : 7.987f * Af - 0.0353f * Af * Af;
}

TEST(ApportiInterni, MeanHeatFlowByCategoryAndDwelling)
{
    const char *e11 = "E.1(1) esclusi collegi, case di pena, conventi e caserme";
    const CasoApporti casi[] = {
        {"one dwelling of 100 m²", "E.1(2)", 1, 100, {100}, {445.7f}},
        {"one dwelling of 150 m²", "E.1(2)", 1, 150, {150}, {450}},
        // The dwelling's gains are shared among its zones, not given whole to each.
        {"one dwelling in two zones", "E.1(2)", 1, 100, {60, 40}, {267.42f, 178.28f}},
        {"one large dwelling in two zones", e11, 0, 200, {150, 50}, {337.5f, 112.5f}},
        // A zone holds the dwellings the project counts: each its own flow, Af / n each.
        {"two flats of 100 m² in one zone", e11, 2, 200, {200}, {891.4f}},
        {"ten flats of 80 m² in one zone", e11, 10, 800, {800}, {10 * (7.987f * 80 - 0.0353f * 80 * 80)}},
        {"two flats of 100 m², a zone each", e11, 2, 200, {100, 100}, {445.7f, 445.7f}},
        {"two flats of their own sizes, a zone each", "E.1(2)", 2, 230, {150, 80}, {450, Abitazione(80)}},
        // Four dwellings in two zones: which is how large the project cannot say, so four of 57.5 m²
        // held by the zones in the share of their area.
        {"four dwellings in two zones", "E.1(2)", 4, 230, {150, 80},
         {4 * Abitazione(57.5f) * 150 / 230, 4 * Abitazione(57.5f) * 80 / 230}},
        {"colleges, by the dwelling's formula", "E.1(1) collegi, case di pena, conventi e caserme", 1, 90, {90},
         {Abitazione(90)}},
        {"floor area not given: the zones'", "E.1(2)", 1, 0, {60, 40}, {267.42f, 178.28f}},
        {"hotels", "E.1(3)", 1, 400, {400}, {6 * 400}},
        {"offices", "E.2", 1, 300, {300}, {1800}},
        {"sports halls", "E.6(2)", 1, 500, {500}, {2500}},
        {"category outside the table", "E.9", 1, 100, {100}, {0}},
        {"no category", "", 1, 100, {100}, {0}},
    };
    for (const CasoApporti &c : casi) {
        SCOPED_TRACE(c.nome);
        AmbienteProva ambiente;
        CostruttoreProgetto p;
        p.dati().categoria = QString::fromUtf8(c.categoria);
        p.dati().numero_appartamenti = c.appartamenti;
        p.dati().area_pavi = c.area_pavi;
        for (float a : c.zone)
            p.Zona(a, a * 2.7f);
        CalcolaPeriodoRiscaldamento();
        CalcolaApportiInterni();
        for (std::size_t i = 0; i < c.zone.size(); ++i) {
            const int z = int(i) + 1;
            const double phi = c.phi[i];
            EXPECT_NEAR(Qh_int_mese_intero[1][z], phi * 24 * 31 * 0.0036, 1e-3 * std::max(1.0, phi));
            EXPECT_NEAR(Qh_int_mese_intero[7][z], phi * 24 * 31 * 0.0036, 1e-3 * std::max(1.0, phi));
            // Over the heating days only: 17 in October, none in July.
            EXPECT_NEAR(Qh_int_mese[10][z], phi * 24 * 17 * 0.0036, 1e-3 * std::max(1.0, phi));
            EXPECT_EQ(Qh_int_mese[7][z], 0);
        }
    }
}

// Every category's gains over a zone of 250 m² in zone E, January and October (17 heating days): the
// figures of tests/engine/mano/stagione_apporti_mano.py, from the standard's table of the mean flows.
TEST(ApportiInterni, EachCategoryTakesTheStandardsFlow)
{
    struct Caso {
        const char *categoria;
        double gennaio, ottobre;   // MJ
    };
    const Caso casi[] = {
        {"E.1(3)", 4017.6, 2203.2}, {"E.2", 4017.6, 2203.2},    {"E.3", 5356.8, 2937.6},
        {"E.4(1)", 5356.8, 2937.6}, {"E.4(2)", 5356.8, 2937.6}, {"E.4(3)", 6696.0, 3672.0},
        {"E.5", 5356.8, 2937.6},    {"E.6(1)", 6696.0, 3672.0}, {"E.6(2)", 3348.0, 1836.0},
        {"E.6(3)", 2678.4, 1468.8}, {"E.7", 2678.4, 1468.8},    {"E.8", 4017.6, 2203.2},
        {"E.1(2)", 1205.28, 660.96},   // one dwelling above 120 m²: 450 W
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.categoria);
        AmbienteProva ambiente;
        CostruttoreProgetto p;
        p.dati().categoria = QString::fromUtf8(c.categoria);
        p.dati().numero_appartamenti = 1;
        p.dati().area_pavi = 250;
        p.Zona(250, 250 * 2.7f);
        CalcolaPeriodoRiscaldamento();
        CalcolaApportiInterni();
        EXPECT_NEAR(Qh_int_mese[1][1], c.gennaio, 1e-5 * c.gennaio);
        EXPECT_NEAR(Qh_int_mese[10][1], c.ottobre, 1e-5 * c.ottobre);
    }
}

} // namespace
