// Energy classes, the reference-building tables, the reference building made from a project, and the
// reference runs' results.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"
#include "progetti_prova.h"
#include "progetto_grande.h"

#include "engine/bilancio_servizi.h"
#include "engine/calcolo.h"
#include "engine/classi_energetiche.h"
#include "engine/freddo_pdc.h"
#include "engine/indici_verifiche.h"
#include "engine/nomi_risultati.h"
#include "engine/stato_calcolo.h"
#include "engine/parametri_riferimento.h"
#include "engine/passi_calcolo.h"
#include "engine/riferimento.h"
#include "engine/stato_indici.h"
#include "engine/stato_riferimento.h"
#include "model/aree_solari.h"
#include "model/calcoli.h"
#include "model/ombreggiamento.h"

#include <QDate>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

// DM 26/06/2015, national guidelines § 5.1, Tab. 2: A4 <= 0.40 EPgl,nren,rif,standard (2019/21), A3 up to
// 0.60, A2 0.80, A1 1.00, B 1.20, C 1.50, D 2.00, E 2.60, F 3.50, G above; each upper bound in its band.
// The bounds are written out by hand for a reference of 100 and of 57.30 kWh/m² (0.40 x 57.30 = 22.92 ..
// 3.50 x 57.30 = 200.55), each with the index a cent above it. No calculation or document comes first:
// the scale is there from the start (ctest runs this suite alone too).
TEST(ClassiEnergetiche, BandsHaveInclusiveUpperBounds)
{
    struct Caso {
        float ep, rif;
        const char *classe;
    };
    const Caso casi[] = {
        {40, 100, "A4"},     {40.01f, 100, "A3"}, {60, 100, "A3"},    {60.01f, 100, "A2"}, {80, 100, "A2"},
        {80.01f, 100, "A1"}, {94.5f, 100, "A1"},  {100, 100, "A1"},   {100.01f, 100, "B"}, {120, 100, "B"},
        {120.01f, 100, "C"}, {150, 100, "C"},     {150.01f, 100, "D"}, {200, 100, "D"},    {200.01f, 100, "E"},
        {260, 100, "E"},     {260.01f, 100, "F"}, {350, 100, "F"},    {350.01f, 100, "G"}, {0, 100, "A4"},

        {22.92f, 57.3f, "A4"},  {22.93f, 57.3f, "A3"},  {34.38f, 57.3f, "A3"},  {34.39f, 57.3f, "A2"},
        {45.84f, 57.3f, "A2"},  {45.85f, 57.3f, "A1"},  {57.30f, 57.3f, "A1"},  {57.31f, 57.3f, "B"},
        {68.76f, 57.3f, "B"},   {68.77f, 57.3f, "C"},   {85.95f, 57.3f, "C"},   {85.96f, 57.3f, "D"},
        {114.60f, 57.3f, "D"},  {114.61f, 57.3f, "E"},  {148.98f, 57.3f, "E"},  {148.99f, 57.3f, "F"},
        {200.55f, 57.3f, "F"},  {200.56f, 57.3f, "G"},

        {0, 0, ""},          {5, 0, "G"},         {-5, 0, "A4"},      {-1, -10, "G"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.ep << " / " << c.rif);
        EXPECT_EQ(DeterminaClasseEnergetica(c.ep, c.rif), QString::fromLatin1(c.classe));
    }
}

// DM 26/06/2015 gives each band as EPgl,nren <= n x EPgl,nren,rif without rounding: 4.94 against
// 12.34 is above 0.40 x 12.34 = 4.936 (A3), whatever two decimals would make of the bound; an index on
// a bound, as single precision holds both, is in the band below.
TEST(ClassiEnergetiche, BoundsCompareTheIndexAsComputed)
{
    EXPECT_EQ(DeterminaClasseEnergetica(4.94f, 12.34f), "A3");
    EXPECT_EQ(DeterminaClasseEnergetica(4.936f, 12.34f), "A4");
    EXPECT_EQ(DeterminaClasseEnergetica(4.937f, 12.34f), "A3");
    EXPECT_EQ(DeterminaClasseEnergetica(15.30f, 10.20f), "C");
    EXPECT_EQ(DeterminaClasseEnergetica(15.301f, 10.20f), "D");
    EXPECT_EQ(DeterminaClasseEnergetica(260, 100), "E");
    const char *nomi[] = {"A4", "A3", "A2", "A1", "B", "C", "D", "E", "F", "G"};
    const double fattori[] = {0.40, 0.60, 0.80, 1.00, 1.20, 1.50, 2.00, 2.60, 3.50};
    int errori = 0;
    for (long long rif = 10; rif <= 20000 && errori < 10; rif += 7) {
        const float r = float(rif) / 100;
        for (int i = 0; i < 9; ++i) {
            const double bordo = fattori[i] * double(r);
            // On the bound, and a hundred-thousandth of it above.
            const QString su = DeterminaClasseEnergetica(float(bordo), r);
            const QString sopra = DeterminaClasseEnergetica(float(bordo * (1 + 1e-5)), r);
            if (su != nomi[i] || sopra != nomi[i + 1]) {
                ++errori;
                ADD_FAILURE() << "reference " << r << ", bound " << bordo << ": " << su.toStdString() << " "
                              << sopra.toStdString();
            }
        }
    }
}

TEST(ClassiEnergetiche, ScaleAndColours)
{
    EXPECT_EQ(NomeClasse(0), "A4");
    EXPECT_EQ(NomeClasse(9), "G");
    EXPECT_FLOAT_EQ(LimitiClassi[8], 3.5f);
    EXPECT_FLOAT_EQ(LimitiClassi[9], 3.5f);
    EXPECT_EQ(RicavaColoreClasse(0, 0), 0x247F31);   // A4, no special case for zero
    EXPECT_EQ(RicavaColoreClasse(130, 100), 0x00EDFF);   // C
    EXPECT_EQ(RicavaColoreClasse(400, 100), 0x1A00E2);   // G
}

// The reference's sets and columns (DM 26/06/2015 App. A Tab. 1-4: zone E walls 0.30, roofs 0.25 in
// 2015, 0.26 and 0.22 from 2019; zone F windows 1.50; Lombardia's 2015 zone E walls 0.28, zone F windows
// 1.00, zone D as national; column (2) national in Lombardia too), and the tax-deduction limits of
// DM 06/08/2020 All. E (zone C windows 1.75, zone A floors 0.40) in a Lombardia project as elsewhere.
TEST(TabelleRiferimento, EachSetAndColumnAndTheDeductionLimits)
{
    const TabelleRiferimento &nazionali2015 = TabelleRiferimentoPer(false, true);
    const TabelleRiferimento &lombardia2015 = TabelleRiferimentoPer(true, true);
    EXPECT_FLOAT_EQ(nazionali2015.pareti[4], 0.30f);
    EXPECT_FLOAT_EQ(nazionali2015.coperture[4], 0.25f);
    EXPECT_FLOAT_EQ(nazionali2015.chiusure_trasparenti[5], 1.50f);
    EXPECT_FLOAT_EQ(lombardia2015.pareti[4], 0.28f);
    EXPECT_FLOAT_EQ(lombardia2015.chiusure_trasparenti[5], 1.00f);
    EXPECT_FLOAT_EQ(lombardia2015.pavimenti[3], 0.32f);   // zone D as national
    for (const bool lombardia : {false, true}) {
        const TabelleRiferimento &t = TabelleRiferimentoPer(lombardia, false);
        EXPECT_FLOAT_EQ(t.pareti[4], 0.26f);
        EXPECT_FLOAT_EQ(t.coperture[4], 0.22f);
    }
    CaricaParametriRiferimentoLombardia();
    const LimitiDetrazione detrazione = LimitiDetrazionePerData(QDate(2021, 1, 1));
    EXPECT_FLOAT_EQ((*detrazione.chiusure_trasparenti)[2], 1.75f);
    EXPECT_FLOAT_EQ((*detrazione.pavimenti)[0], 0.40f);
    const LimitiRiqualificazione *b = LimitiRiqualificazionePerData(QDate(2021, 1, 1));
    ASSERT_NE(b, nullptr);
    for (const TabellaUZone *t : std::initializer_list<const TabellaUZone *>{
             &nazionali2015.pareti, &TabelleRiferimentoPer(false, false).coperture, &b->chiusure_trasparenti,
             detrazione.coperture})
        EXPECT_FLOAT_EQ((*t)[0], (*t)[1]);   // zones A and B alike

    // Appendice B by the permit's date: nothing before the decree, its two columns after.
    EXPECT_EQ(LimitiRiqualificazionePerData(QDate(2015, 9, 30)), nullptr);
    EXPECT_EQ(LimitiRiqualificazionePerData(QDate()), nullptr);
    EXPECT_FLOAT_EQ(LimitiRiqualificazionePerData(QDate(2015, 10, 1))->pavimenti[5], 0.30f);
    EXPECT_FLOAT_EQ(LimitiRiqualificazionePerData(QDate(2020, 12, 31))->pareti[3], 0.36f);
    EXPECT_FLOAT_EQ(b->pavimenti[5], 0.28f);

    EXPECT_EQ(IndiceZonaClimatica("E"), 4);
    EXPECT_EQ(IndiceZonaClimatica(" a "), 0);
    EXPECT_EQ(IndiceZonaClimatica("G"), -1);
    EXPECT_EQ(IndiceZonaClimatica(" "), -1);
}

// A small project for the reference values: zone E, a wall type shared by a north wall and a roof,
// windows facing north-east and south-west, a floor on the ground, a partition, a floor toward an
// unheated zone.
struct ProgettoRiferimento {
    CostruttoreProgetto c;
    int muro = 0, finestra = 0, pavimento = 0, divisorio = 0, solaio = 0;
    int nord = 0, tetto = 0, ne = 0, so = 0;

    ProgettoRiferimento()
    {
        CaricaParametriRiferimentoNazionali();
        const int z = c.Zona(100, 270);
        muro = c.Tipo("O", 0.9f);
        finestra = c.Tipo("V", 2.8f);
        pavimento = c.Tipo("O", 1.1f);
        divisorio = c.Tipo("O", 1.5f);
        solaio = c.Tipo("O", 1.2f);
        StruttureEdilizieTipo[std::size_t(muro)].Strati[1].spessore = 0.3f;
        StruttureEdilizieTipo[std::size_t(muro)].Strati[1].materiale.usato = "S";
        nord = c.Struttura(z, AdiacenzaEsterno, muro, 30, "N ");
        tetto = c.Struttura(z, AdiacenzaEsterno, muro, 100, "OZ");
        ne = c.Struttura(z, AdiacenzaEsterno, finestra, 4, "NE");
        so = c.Struttura(z, AdiacenzaEsterno, finestra, 6, "SO");
        c.Struttura(z, AdiacenzaTerreno, pavimento, 100, "OZ");
        c.Struttura(z, AdiacenzaInterno, divisorio, 20, "E ");
        c.Struttura(z, CodiceZonaNonRiscaldata(1), solaio, 30, "OZ");
        c.struttura(ne).g = 0.6f;
        c.struttura(so).g = 0.6f;
        c.ZonaNonRiscaldata(50, 0.5f, 0.1f);
        const int ponte = c.TipoPonte(0.2f);
        c.Ponte(nord, ponte, 3);
    }
};

// DM 26/06/2015 Appendice A § 1.1, zone C (where walls, roofs and floors differ in both columns),
// columns (1) and (2): walls 0.38 / 0.34 (Tabella 1, the vertical structures toward outside, unheated
// spaces or "contro terra"), roofs 0.36 / 0.33 (Tabella 2), floors 0.40 / 0.38 (Tabella 3), windows
// 2.40 / 2.20 (Tabella 4), 0.8 between units (Tabella 5); toward
// an unheated space the table's U "diviso per il fattore di correzione dello scambio termico" of
// UNI/TS 11300-1; the values include the thermal bridges. § 1.2 Tabella 6: ggl+sh 0.35 for the windows
// facing E through S to W, with their mobile shading. Each placed structure takes its own value, whatever
// type it shares with others.
TEST(ValoriRiferimento, EnvelopeTakesTheTablesOfTheSiteZone)
{
    for (int v2015 : {-1, 0}) {
        SCOPED_TRACE(v2015);
        AmbienteProva ambiente;
        ProgettoRiferimento p;
        DatiProgetto.DatiClimatici.zona_climatica = "C";
        const float pareti = v2015 ? 0.38f : 0.34f, coperture = v2015 ? 0.36f : 0.33f,
                    pavimenti = v2015 ? 0.40f : 0.38f;
        // A ceiling under an attic whose factor is given (0.8): its heat flows upward (Rsi 0.10).
        const int soffitto = p.c.Tipo("O", 0.33f);
        StruttureEdilizieTipo[std::size_t(soffitto)].resistenza_termica_sup_interna = 0.10f;
        const int attico = p.c.ZonaNonRiscaldata(60, 1, 0);
        ZoneNonRiscaldate[std::size_t(attico)].tipo_calcolo = 1;
        ZoneNonRiscaldate[std::size_t(attico)].Btrx = 0.8f;
        const int sottotetto = p.c.Struttura(1, CodiceZonaNonRiscaldata(attico), soffitto, 100, "  ");
        // A basement wall against the ground ("Parete controterra" of the ground dialog) of the wall
        // type, with its own equivalent U, and a floor over a portico (heat flowing down, Rsi 0.17).
        const int controterra = p.c.Struttura(1, AdiacenzaTerreno, p.muro, 25, "N ");
        p.c.struttura(controterra).terreno_metodo_calcolo = 1;
        p.c.struttura(controterra).terreno_ambiente_confinante = 1;
        p.c.struttura(controterra).trasm_pavi = 0.7f;
        // A basement wall whose equivalent U the analytic method gave, of a type whose heat flows
        // horizontally: a wall too.
        const int tipoInterrato = p.c.Tipo("O", 0.9f);
        StruttureEdilizieTipo[std::size_t(tipoInterrato)].resistenza_termica_sup_interna = 0.13f;
        const int analitica = p.c.Struttura(1, AdiacenzaTerreno, tipoInterrato, 25, "N ");
        p.c.struttura(analitica).terreno_metodo_calcolo = 0;
        p.c.struttura(analitica).trasm_pavi = 0.6f;
        const int solettaPortico = p.c.Tipo("O", 0.9f);
        StruttureEdilizieTipo[std::size_t(solettaPortico)].resistenza_termica_sup_interna = 0.17f;
        const int portico = p.c.Struttura(1, AdiacenzaEsterno, solettaPortico, 20, "OZ");
        // The ground floor's own equivalent U, bridges as a share of U, and blinds on the windows.
        const int suolo = 5;
        ASSERT_EQ(p.c.struttura(suolo).adiacenza, AdiacenzaTerreno);
        p.c.struttura(suolo).trasm_pavi = 0.9f;
        for (int s = 1; s <= 10; ++s)
            p.c.struttura(s).Fpt = 20;
        p.c.struttura(p.ne).Fc = p.c.struttura(p.so).Fc = 0.7f;
        ApplicaValoriRiferimento(v2015);
        const auto U = [](int s) {
            const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
            return TrasmittanzaStruttura(st, StruttureEdilizieTipo[std::size_t(st.struttura_tipo)]);
        };
        // The wall type serves a north wall, a roof and a basement wall: each its own table.
        EXPECT_FLOAT_EQ(U(p.nord), pareti);
        EXPECT_FLOAT_EQ(U(p.tetto), coperture);
        EXPECT_FLOAT_EQ(U(controterra), pareti);
        EXPECT_FLOAT_EQ(p.c.struttura(controterra).trasm_pavi, pareti);
        EXPECT_FLOAT_EQ(p.c.struttura(analitica).trasm_pavi, pareti);
        EXPECT_FLOAT_EQ(U(portico), pavimenti);
        EXPECT_FLOAT_EQ(U(p.ne), v2015 ? 2.40f : 2.20f);
        EXPECT_FLOAT_EQ(U(p.so), v2015 ? 2.40f : 2.20f);
        EXPECT_FLOAT_EQ(U(suolo), pavimenti);
        EXPECT_FLOAT_EQ(p.c.struttura(suolo).trasm_pavi, pavimenti);
        EXPECT_FLOAT_EQ(U(6), 0.8f);
        // The floor over the cellar, whose factor its balance gives with the project's own floor:
        // H_ue = 0.5 x 50 / 3, H_iu = 1.2 x 30 + 0.1 x 50 / 3; the reference run keeps that factor.
        const float btr = (0.5f * 50 / 3) / (0.5f * 50 / 3 + 1.2f * 30 + 0.1f * 50 / 3);
        EXPECT_NEAR(U(7), pavimenti / btr, 1e-4f);
        EXPECT_EQ(ZoneNonRiscaldate[1].tipo_calcolo, 1);
        EXPECT_NEAR(ZoneNonRiscaldate[1].Btrx, btr, 1e-6f);
        // The ceiling under the attic takes the roofs' table: 0.36 / 0.8, 0.33 / 0.8.
        EXPECT_FLOAT_EQ(U(sottotetto), coperture / 0.8f);
        EXPECT_FLOAT_EQ(ZoneNonRiscaldate[std::size_t(attico)].Btrx, 0.8f);
        // The structures keep their types, which lose their layers.
        EXPECT_EQ(p.c.struttura(p.tetto).struttura_tipo, p.muro);
        EXPECT_EQ(StruttureEdilizieTipo[std::size_t(p.muro)].Strati[1], Strato{});
        EXPECT_FLOAT_EQ(p.c.struttura(p.ne).g, 0.6f);
        EXPECT_FLOAT_EQ(p.c.struttura(p.ne).Fc, 0.7f);
        EXPECT_FLOAT_EQ(p.c.struttura(p.so).g * p.c.struttura(p.so).Fc, 0.35f);
        EXPECT_FLOAT_EQ(PontiTermiciTipo[1].trasm_lin, 0);
        for (int s = 1; s <= 10; ++s)
            EXPECT_FLOAT_EQ(p.c.struttura(s).Fpt, 0) << s;
    }
}

// DM 26/06/2015 All. 1 App. A Tab. 8, heating column: a generator on gaseous fuel (natural gas, LPG,
// butane) 0.95, on liquid fuel 0.82, on solid fuel 0.72, on solid biomass 0.72. The requirements'
// reference keeps the building's generator kind, fuel and energy-production plants ("si considera dotato
// degli stessi impianti di produzione di energia dell'edificio reale"); the class's has the standard
// plants whatever the building has: natural gas at 0.95 (fP,nren 1.05, fP,ren 0 by Tab. 1 of
// All. 1), "escludendo quindi gli eventuali impianti a fonti rinnovabili presenti nell'edificio reale".
TEST(ValoriRiferimento, GeneratorEfficiencyByFuelAndGeneration)
{
    struct Caso {
        const char *tipog;
        int combustibile, biomasse, teleriscaldamento;
        float atteso;
    };
    const Caso casi[] = {
        {"C", 0, 0, 0, 0.95f}, {"C", 1, 0, 0, 0.95f}, {"C", 5, 0, 0, 0.95f}, {"C", 3, 0, 0, 0.72f},
        {"C", 9, 0, 0, 0.72f}, {"C", 2, 0, 0, 0.82f}, {"C", 8, 0, 0, 0.82f}, {"A", 0, 0, 0, 0.95f},
        {"A", 2, 0, 1, 0.97f}, {"L", 2, 0, 1, 1.0f},  {"L", 2, 0, 0, 0.82f}, {"C", 11, 0, 0, 0.5f},
        {"B", 11, 1, 0, 0.72f}, {"P", 0, 0, 0, 0.95f},
    };
    for (const Caso &c : casi)
        for (const int standard : {0, -1}) {
            SCOPED_TRACE(testing::Message() << c.tipog << " fuel " << c.combustibile << (standard ? " class" : " limits"));
            AmbienteProva ambiente;
            ProgettoRiferimento p;
            TipoDatiProgetto &d = DatiProgetto;
            d.tipog = c.tipog;
            d.TipoCombustibile = c.combustibile;
            d.rinnovabili_biomasse = c.biomasse;
            d.rinnovabili_teleriscaldamento = c.teleriscaldamento;
            d.rend_generazione = 0.5f;
            d.fp_n_ren_fossile = 0.2f;
            d.fp_ren_fossile = 0.8f;
            d.acqua_calda_tipo_apparecchio = 11;
            d.rinnovabili_fotovoltaico = d.rinnovabili_solare_termico = d.rinnovabili_cogenerazione = 1;
            d.tipo_calcolo_rendimento_generazione = 2;
            ApplicaValoriRiferimento(0, standard);
            EXPECT_EQ(d.rend_generazione_tipo_generatore, 9);
            EXPECT_EQ(d.tipo_calcolo_rendimento_generazione, 0);
            if (standard) {
                EXPECT_EQ(d.tipog, "C");
                EXPECT_EQ(d.TipoCombustibile, 0);
                EXPECT_FLOAT_EQ(d.rend_generazione, 0.95f);
                EXPECT_FLOAT_EQ(d.fp_n_ren_fossile, 1.05f);
                EXPECT_FLOAT_EQ(d.fp_ren_fossile, 0);
                EXPECT_EQ(d.rinnovabili_fotovoltaico + d.rinnovabili_solare_termico + d.rinnovabili_cogenerazione +
                              d.rinnovabili_biomasse + d.rinnovabili_teleriscaldamento,
                          0);
                EXPECT_EQ(d.acqua_calda_tipo_apparecchio, 0);
                EXPECT_EQ(d.ACSInRisc, 0) << "gas hot water at its own column";
                continue;
            }
            if (QString(c.tipog) != "P") {
                EXPECT_FLOAT_EQ(d.rend_generazione, c.atteso);
            }
            EXPECT_EQ(d.tipog, c.tipog);
            EXPECT_EQ(d.TipoCombustibile, c.combustibile);
            EXPECT_FLOAT_EQ(d.fp_n_ren_fossile, 0.2f);
            EXPECT_EQ(d.rinnovabili_fotovoltaico + d.rinnovabili_solare_termico + d.rinnovabili_cogenerazione, 3);
            EXPECT_EQ(d.rinnovabili_biomasse, QString(c.tipog) == "B" ? 1 : c.biomasse);
        }
}

// Tab. 8, hot-water column, in a reference run: gaseous 0.85, liquid 0.80, solid 0.70, solid biomass
// 0.65, a heat pump 2.50; a fuel boiler that makes both services makes the hot water at that column,
// not at its heating one.
TEST(ValoriRiferimento, HotWaterAtTheColumnOfTheFuel)
{
    struct Caso {
        const char *tipog;
        int combustibile;
        float atteso;
    };
    for (const Caso &c : {Caso{"C", 0, 0.85f}, Caso{"C", 1, 0.85f}, Caso{"C", 5, 0.85f}, Caso{"C", 2, 0.80f},
                          Caso{"C", 3, 0.70f}, Caso{"C", 4, 0.65f}, Caso{"C", 9, 0.65f}, Caso{"B", 11, 0.65f}}) {
        SCOPED_TRACE(testing::Message() << c.tipog << " fuel " << c.combustibile);
        AmbienteProva ambiente;
        ProgettoRiferimento p;
        DatiProgetto.tipog = c.tipog;
        DatiProgetto.TipoCombustibile = c.combustibile;
        DatiProgetto.ACSInRisc = 1;
        ApplicaValoriRiferimento(0);
        EXPECT_FLOAT_EQ(RendimentoGenerazioneACSRiferimento(), c.atteso);
        if (QString(c.tipog) == "C") {
            EXPECT_EQ(DatiProgetto.ACSInRisc, 0);
        }
    }
}

// DM 26/06/2015 App. A Tab. 8: the reference's hot water at the hot-water column of the carrier of what
// makes it, the building's own water heater where it has one burning a fuel (gas or LPG: 0.85 whatever
// the boiler beside it burns), else the heating generator (gas oil 0.80, biomass 0.65); the class run's
// standard gas generator makes both (0.85). Once the project is put back, nothing of it stays.
TEST(ValoriRiferimento, HotWaterByTheCarrierOfTheBuildingsOwnHeater)
{
    const struct {
        const char *nome;
        const char *tipog;
        int combustibile, acs_in_risc, apparecchio, impianti_standard;
        float atteso;
    } casi[] = {
        {"gas oil boiler beside a gas heater", "C", 2, 0, 2, 0, 0.85f},
        {"biomass boiler beside an LPG heater", "B", 11, 0, 12, 0, 0.85f},
        {"coal boiler beside a gas storage heater", "C", 3, 0, 5, 0, 0.85f},
        {"gas oil boiler making the hot water too", "C", 2, 1, 2, 0, 0.80f},
        {"gas oil boiler beside an electric storage heater", "C", 2, 0, 6, 0, 0.80f},
        {"biomass boiler making the hot water too", "B", 11, 1, 0, 0, 0.65f},
        {"the class run's standard plants", "B", 11, 0, 12, -1, 0.85f},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        AmbienteProva ambiente;
        ProgettoRiferimento p;
        TipoDatiProgetto &d = DatiProgetto;
        d.tipog = c.tipog;
        d.TipoCombustibile = c.combustibile;
        d.acqua_calda = 1;
        d.ACSInRisc = c.acs_in_risc;
        d.acqua_calda_tipo_apparecchio = c.apparecchio;
        ValoriRiferimento precedenti = ApplicaValoriRiferimento(0, c.impianti_standard);
        EXPECT_FLOAT_EQ(RendimentoGenerazioneACSRiferimento(), c.atteso);
        ScriviValoriRiferimento(std::move(precedenti));
        EXPECT_EQ(DatiProgetto.acqua_calda_tipo_apparecchio, c.apparecchio);
    }
}

TEST(ValoriRiferimento, PlantHotWaterAuxiliariesAndLighting)
{
    AmbienteProva ambiente;
    ProgettoRiferimento p;
    TipoDatiProgetto &d = DatiProgetto;
    ZonaTermica &z = p.c.zona(1);
    z.rendimento_emissione = 0.9f;
    z.etac = 0.93f;
    z.raffrescamento.EER1 = 3.1f;
    z.impianto_installato_illuminazione = 1;
    ZoneTermiche[5].impianto_installato_illuminazione = 1;   // not in use, changed all the same
    ZoneTermiche[5].superfice_utile = 10;
    ZoneIlluminazione[2].impianto_installato_illuminazione = 1;
    d.tipog = "P";
    d.dati11300.ComboTipologiaMacchina = 0;
    d.dati11300.pompa_calore.COP_[2][3] = 4.2f;
    d.dati11300_ACS.pompa_calore.COP_[1][1] = 3.3f;
    d.acqua_calda = 0;
    d.acqua_calda_tipo_apparecchio = 4;
    d.acqua_calda_accumulo = 1;
    d.acqua_calda_accumulo_theta_s = 48;
    d.potenza_ausiliari = 0.2f;
    d.potenza_elettrica_distribuzione = 60;
    ApplicaValoriRiferimento(0);
    EXPECT_EQ(z.tipo_rendimento_emissione, 1);
    EXPECT_FLOAT_EQ(z.rendimento_emissione, 1);
    EXPECT_FLOAT_EQ(z.etac, 1);
    EXPECT_FLOAT_EQ(z.raffrescamento.EER1, 2.5f);
    EXPECT_FLOAT_EQ(z.raffrescamento.EER4, 2.5f);
    EXPECT_FLOAT_EQ(d.dati11300.EER[10], 2.5f);
    EXPECT_FLOAT_EQ(d.etad_11300_2, 0.83f);
    EXPECT_EQ(d.tipo_calcolo_etad, 0);
    // The grids stay: the runs take the pump at its seasonal table values.
    EXPECT_FLOAT_EQ(d.dati11300.pompa_calore.COP_[2][3], 4.2f);
    EXPECT_FLOAT_EQ(d.dati11300_ACS.pompa_calore.COP_[1][1], 3.3f);
    EXPECT_EQ(d.acqua_calda, 1);
    EXPECT_EQ(d.ACSInRisc, 1);
    EXPECT_EQ(d.acqua_calda_tipo_apparecchio, 0);
    EXPECT_EQ(d.acqua_calda_accumulo, 0);
    EXPECT_FLOAT_EQ(d.acqua_calda_accumulo_theta_s, 60);
    EXPECT_FLOAT_EQ(d.acqua_calda_accumulo_theta_a, 20);
    EXPECT_FLOAT_EQ(d.potenza_ausiliari, 0);
    EXPECT_FLOAT_EQ(d.potenza_elettrica_distribuzione, 0);
    EXPECT_EQ(z.controllo_luce_illuminazione, 1);
    EXPECT_FLOAT_EQ(z.potenza_elettrica_illuminazione, 2000);
    EXPECT_FLOAT_EQ(ZoneTermiche[5].potenza_elettrica_illuminazione, 200);
    EXPECT_EQ(ZoneIlluminazione[2].controllo_luce_illuminazione, 1);

    // A hot-water heat pump keeps its kind and leaves the heating generator out of hot water.
    ProgettoRiferimento q;
    DatiProgetto.acqua_calda_tipo_apparecchio = 11;
    DatiProgetto.tipog = "C";
    ApplicaValoriRiferimento(0);
    EXPECT_EQ(DatiProgetto.acqua_calda_tipo_apparecchio, 11);
    EXPECT_EQ(DatiProgetto.ACSInRisc, 0);
    EXPECT_FLOAT_EQ(DatiProgetto.etad_11300_2, 0.81f);

    // App. A Tab. 7: a heat pump that heats through water, 0.81.
    ProgettoRiferimento idronica;
    DatiProgetto.tipog = "P";
    DatiProgetto.dati11300.ComboTipologiaSistema = 2;
    ApplicaValoriRiferimento(0);
    EXPECT_FLOAT_EQ(DatiProgetto.etad_11300_2, 0.81f);
}

TEST(CorseRiferimento, RestorePutsTheSolarQuantitiesBackAndTheCalculationRefreshesStaleOnes)
{
    AmbienteProva ambiente;
    InizializzaTabelleOmbreggiamento1();
    InizializzaTabelleOmbreggiamento2();
    InizializzaTabelleOmbreggiamento3();
    ProgettoRiferimento p;
    StrutturaEdilizia &so = StruttureEdilizie[std::size_t(p.so)];
    so.Ft = 0.8f;
    so.Fc = 0.5f;
    p.c.DerivaAreeSolari();
    const float areaReale = so.areaeq;
    ASSERT_GT(areaReale, 0);
    const auto prima = std::make_unique<Progetto>(ProgettoAperto());
    const std::vector<DerivatiStruttura> derivati = LeggiDerivatiStrutture();
    ValoriRiferimento precedenti = ApplicaValoriRiferimento(0);
    EXPECT_LT(so.areaeq, areaReale);   // g 0.35 in the reference building
    ScriviValoriRiferimento(std::move(precedenti));
    RipristinaDerivatiStrutture(derivati);
    EXPECT_TRUE(ProgettoAperto() == *prima);
    // A stale area in the project is replaced by the one its data give, once for the whole
    // calculation, before the reference runs save the project.
    so.areaeq = 99;
    std::vector<float> viste;
    ambiente.alPasso = [&](const QString &passo) {
        if (passo == "CalcolaEdificio")
            viste.push_back(so.areaeq);
    };
    EseguiCalcolo();
    EXPECT_FLOAT_EQ(so.areaeq, areaReale);
    ASSERT_EQ(viste.size(), 5u);
    EXPECT_LT(viste[0], areaReale);
    EXPECT_FLOAT_EQ(viste[4], areaReale);
}

TEST(CorseRiferimento, EverySlotARunChangesComesBack)
{
    AmbienteProva ambiente;
    ProgettoRiferimento p;
    // Lighting installed in a zone slot not in use, and a structure naming a type slot not flagged.
    ZoneTermiche[7].impianto_installato_illuminazione = 1;
    ZoneTermiche[7].superfice_utile = 10;
    ZoneTermiche[7].potenza_elettrica_illuminazione = 3;
    ZoneIlluminazione[9].impianto_installato_illuminazione = 1;
    const int tipo = p.c.Tipo("O", 0.7f);
    StruttureEdilizieTipo[std::size_t(tipo)].usato = "N";
    p.c.Struttura(1, AdiacenzaEsterno, tipo, 12, "S ");
    p.c.DerivaAreeSolari();
    const auto prima = std::make_unique<Progetto>(ProgettoAperto());
    EseguiCalcolo();
    prima->DatiProgetto.datiApe.EPgl_nren_simili_nuovi = DatiProgetto.datiApe.EPgl_nren_simili_nuovi;
    // The structures' periodic properties are the calculation's results, whatever the zone's capacity.
    for (std::size_t i = 0; i < StruttureEdilizie.size(); ++i) {
        StrutturaEdilizia &s = prima->StruttureEdilizie[i];
        const StrutturaEdilizia &r = StruttureEdilizie[i];
        s.capacita_interna = r.capacita_interna;
        s.capacita_esterna = r.capacita_esterna;
        s.trasmittanza_periodica = r.trasmittanza_periodica;
        s.fattore_attenuazione = r.fattore_attenuazione;
        s.sfasamento = r.sfasamento;
    }
    EXPECT_TRUE(ZoneTermiche == prima->ZoneTermiche);
    EXPECT_TRUE(ZoneIlluminazione == prima->ZoneIlluminazione);
    EXPECT_TRUE(StruttureEdilizieTipo == prima->StruttureEdilizieTipo);
    EXPECT_TRUE(PontiTermiciTipo == prima->PontiTermiciTipo);
    EXPECT_TRUE(StruttureEdilizie == prima->StruttureEdilizie);
    EXPECT_TRUE(ZoneNonRiscaldate == prima->ZoneNonRiscaldate);
}

// Two references written one over the other (the limits' and the class's, as a document makes them)
// come off in the reverse order: the second hands back the first's values, the first the project's,
// its bridges among them, not the zeroed ones of the first.
TEST(CorseRiferimento, TwoReferencesWrittenInTurnComeOffInTurn)
{
    AmbienteProva ambiente;
    ProgettoRiferimento p;
    const int secondo = p.c.TipoPonte(0.35f);
    p.c.DerivaAreeSolari();
    const auto prima = std::make_unique<Progetto>(ProgettoAperto());
    const std::vector<DerivatiStruttura> derivati = LeggiDerivatiStrutture();
    ValoriRiferimento limiti = ApplicaValoriRiferimento(0);
    ValoriRiferimento classe = ApplicaValoriRiferimento(0, -1);
    EXPECT_FLOAT_EQ(PontiTermiciTipo[1].trasm_lin, 0);
    EXPECT_FLOAT_EQ(classe.ponti.front().trasm_lin, 0);
    ScriviValoriRiferimento(std::move(classe));
    ScriviValoriRiferimento(std::move(limiti));
    RipristinaDerivatiStrutture(derivati);
    EXPECT_FLOAT_EQ(PontiTermiciTipo[1].trasm_lin, 0.2f);
    EXPECT_FLOAT_EQ(PontiTermiciTipo[std::size_t(secondo)].trasm_lin, 0.35f);
    EXPECT_TRUE(PontiTermiciTipo == prima->PontiTermiciTipo);
    EXPECT_TRUE(ProgettoAperto() == *prima);
}

// The boiler house with a garage beside it whose correction factor is given (0.4). One build-up serves
// where users put it: the outside walls' type also makes the wall toward the garage, the roof's slab
// type also the floor over the garage and the floor on the ground (whose heat flow is its own
// equivalent U), the windows' type also a window facing north. With `tipiPropri` each of those four
// structures has a type of its own, equal to the shared one.
void CasaConGarage(AmbienteProva &a, bool tipiPropri)
{
    CostruisciProgettoProva(a, [&](AmbienteProva &b) {
        CasaCaldaia(b);
        const auto libero = [](const auto &tabella) {
            int n = 1;
            while (SlotUsato(tabella[std::size_t(n)].usato))
                ++n;
            return n;
        };
        const auto tipo = [&](int da) {
            if (!tipiPropri)
                return da;
            const int n = libero(StruttureEdilizieTipo);
            StruttureEdilizieTipo[std::size_t(n)] = StruttureEdilizieTipo[std::size_t(da)];
            return n;
        };
        // A structure like the one in slot `come`, of type t.
        const auto struttura = [&](int come, int adiacenza, int t, float area, const char *esposizione) {
            StrutturaEdilizia &st = StruttureEdilizie[std::size_t(libero(StruttureEdilizie))];
            st = StruttureEdilizie[std::size_t(come)];
            st.adiacenza = adiacenza;
            st.struttura_tipo = t;
            st.superficie = area;
            st.esposizione = esposizione;
        };
        ZonaNonRiscaldata &garage = ZoneNonRiscaldate[1];
        garage.usato = "S";
        garage.volume = 60;
        garage.numero_ricambi_aria = 1;
        garage.zona_termica = 1;
        garage.tipo_calcolo = 1;
        garage.Btrx = 0.4f;
        ASSERT_EQ(StruttureEdilizie[8].adiacenza, AdiacenzaTerreno);
        StruttureEdilizie[8].superficie = 70;
        StruttureEdilizie[8].struttura_tipo = tipo(3);
        struttura(1, CodiceZonaNonRiscaldata(1), tipo(1), 15, "E ");
        struttura(7, CodiceZonaNonRiscaldata(1), tipo(3), 30, "OZ");
        struttura(5, AdiacenzaEsterno, tipo(2), 3, "N ");
        // The floor over the garage entered before the roof: the first structure of the slab type is not
        // the one facing the sun.
        ASSERT_EQ(StruttureEdilizie[10].adiacenza, CodiceZonaNonRiscaldata(1));
        std::swap(StruttureEdilizie[7], StruttureEdilizie[10]);
    });
}

// DM 26/06/2015 App. A § 1.1 sets the reference value by the structure, its kind and what it faces: the
// reference building, its indices and the class are the same whether the project's structures share
// their types or have one each.
TEST(CorseRiferimento, IndicesAndClassDoNotDependOnSharedTypes)
{
    struct Risultati {
        float rifClasse, similiNuovi, quasiZero, EPHndRif, EPHndRifClasse, reale;
        ValoriServizi totRif, nrenRif;
        QString classe;
    };
    const auto calcola = [](bool tipiPropri) {
        AmbienteProva ambiente;
        CasaConGarage(ambiente, tipiPropri);
        const auto prima = std::make_unique<Progetto>(ProgettoAperto());
        EseguiCalcolo();
        EXPECT_TRUE(StruttureEdilizieTipo == prima->StruttureEdilizieTipo);
        for (int s = 1; s <= MaxStruttureEdilizie; ++s) {
            EXPECT_EQ(StruttureEdilizie[std::size_t(s)].struttura_tipo, prima->StruttureEdilizie[std::size_t(s)].struttura_tipo);
            EXPECT_EQ(StruttureEdilizie[std::size_t(s)].trasmittanza_propria, 0) << s;
        }
        const float reale = EPI_nren[0].Totale;
        return Risultati{Ep_gl_nren_edi_rif2019_2021, EPgl_nren_rif_simili_nuovi, EP_gl_tot_rif_qz, EP_H_nd_rif,
                         EP_H_nd_rif_classe, reale, EP_tot_rif, EP_nren_rif,
                         DeterminaClasseEnergetica(reale, Ep_gl_nren_edi_rif2019_2021)};
    };
    const Risultati condivisi = calcola(false), propri = calcola(true);
    ASSERT_GT(propri.rifClasse, 10);
    const auto uguali = [](float a, float b, const char *nome) { EXPECT_NEAR(a, b, 1e-5f * std::abs(b) + 1e-6f) << nome; };
    uguali(condivisi.reale, propri.reale, "EPgl,nren");
    uguali(condivisi.rifClasse, propri.rifClasse, "EPgl,nren,rif,standard");
    uguali(condivisi.similiNuovi, propri.similiNuovi, "similar new buildings");
    uguali(condivisi.quasiZero, propri.quasiZero, "nearly-zero reference");
    uguali(condivisi.EPHndRif, propri.EPHndRif, "EPH,nd,lim");
    uguali(condivisi.EPHndRifClasse, propri.EPHndRifClasse, "EPH,nd of the class reference");
    uguali(condivisi.totRif.Totale, propri.totRif.Totale, "EPgl,tot,lim");
    uguali(condivisi.nrenRif.H, propri.nrenRif.H, "EPH,nren,lim");
    EXPECT_EQ(condivisi.classe, propri.classe);
}

TEST(CorseRiferimento, ResultsOfTheLimitAndClassRuns)
{
    AmbienteProva ambiente;
    ProgettoRiferimento p;
    p.c.dati().area_pavi = 100;
    p.c.dati().TipoCombustibile = 0;
    // Each building run ends with its indices in place; runs 3 and 4 are those with the 2019 tables.
    int corse = 0;
    ambiente.alPasso = [&](const QString &passo) {
        if (passo != "CalcolaAreaSolareEstiva")
            return;
        ++corse;
        EPI_tot[0] = corse == 4 ? ValoriServizi{20, 4, 6, 0, 0, 0, 30} : ValoriServizi{10, 2, 3, 0, 0, 0, 15};
        EPI_nren[0] = {-4, 1, 2, 0, 0, 0, corse == 4 ? 44.0f : -1.0f};
        // The renewable part as the run has it: more than the total where the non-renewable one is
        // negative (exported electricity).
        EPI_ren[0] = corse == 4 ? ValoriServizi{24, 3, 4, 0, 0, 0, -2} : ValoriServizi{14, 1, 1, 0, 0, 0, 16};
        // Methane for heating and grid electricity for lighting, twice as much in the class run.
        const float k = corse == 4 ? 2.0f : 1.0f;
        energia_fossile_nearby[0] = {360 * k, 0, 0, 0, 0, 0, 360 * k};   // 100 kWh
        energia_elettrica_nearby[0] = {0, 0, 0, 0, 360 * k, 0, 360 * k};
        EP_H_nd = corse == 4 ? -3.0f : 7.0f;
        EP_W_nd = corse == 4 ? 2.0f : 9.0f;
        eta_2105_H = corse == 4 ? 0.7f : 0.1f;
    };
    EseguiCalcolo();
    EXPECT_EQ(corse, 5);
    EXPECT_EQ(EP_tot_rif, (ValoriServizi{10, 2, 3, 0, 0, 0, 15}));
    EXPECT_EQ(EP_nren_rif, (ValoriServizi{0, 1, 2, 0, 0, 0, 0}));   // negatives become 0
    // The run's own renewable part, not the total less the non-renewable part held at 0 (10, 1, 1, 15).
    EXPECT_EQ(EP_ren_rif, (ValoriServizi{14, 1, 1, 0, 0, 0, 16}));
    EXPECT_FLOAT_EQ(Ep_gl_nren_edi_rif2019_2021, 44);
    EXPECT_FLOAT_EQ(EPgl_nren_rif_simili_nuovi, 0);   // 2015 class run's -1, stored as 0
    // The limits are the limit run's (the third), the class run keeps its own (the fourth).
    EXPECT_FLOAT_EQ(EP_H_nd_rif, 7.0f);
    EXPECT_FLOAT_EQ(EP_W_nd_rif, 9.0f);
    EXPECT_FLOAT_EQ(eta_H_rif, 0.1f);
    EXPECT_FLOAT_EQ(EP_H_nd_rif_classe, 0);   // negative, stored as 0
    EXPECT_FLOAT_EQ(EP_W_nd_rif_classe, 2.0f);
    EXPECT_FLOAT_EQ(eta_H_rif_classe, 0.7f);
    EXPECT_FLOAT_EQ(EP_gl_tot_rif_classe, 30);
    // The class run keeps its own indices by service, and both runs their emissions by service
    // (ENEA/CTI's 0.1969 kg/kWh of natural gas and 0.4332 kg/kWh of grid electricity, per 100 m²).
    EXPECT_EQ(EP_tot_rif_classe, (ValoriServizi{20, 4, 6, 0, 0, 0, 30}));
    EXPECT_EQ(EP_nren_rif_classe, (ValoriServizi{0, 1, 2, 0, 0, 0, 44}));
    EXPECT_EQ(EP_ren_rif_classe, (ValoriServizi{24, 3, 4, 0, 0, 0, 0}));
    EXPECT_NEAR(CO2_rif.H, 0.1969f, 1e-5f);
    EXPECT_NEAR(CO2_rif.L, 0.4332f, 1e-5f);
    EXPECT_NEAR(CO2_rif.Totale, 0.1969f + 0.4332f, 1e-5f);
    EXPECT_NEAR(CO2_rif_classe.H, 2 * 0.1969f, 1e-5f);
    EXPECT_NEAR(CO2_rif_classe.L, 2 * 0.4332f, 1e-5f);

    // A zone letter without reference values skips the runs and leaves no reference of the run before.
    DatiProgetto.DatiClimatici.zona_climatica = "G";
    corse = 0;
    EseguiCalcolo();
    EXPECT_EQ(corse, 1);
    EXPECT_FLOAT_EQ(Ep_gl_nren_edi_rif2019_2021, 0);
    EXPECT_EQ(EP_nren_rif, ValoriServizi{});
    EXPECT_EQ(EP_nren_rif_classe, ValoriServizi{});
    EXPECT_EQ(CO2_rif, ValoriServizi{});
    EXPECT_EQ(CalcoloNonValido, -1);
}

// DM 26/06/2015 Appendice A Tabelle 1-4, zone E: the reference building that sets the limits takes
// column (1) (walls 0.30, roofs 0.25, floors 0.30, windows 1.80) until 31/12/2018 for public buildings
// and 31/12/2020 for the others, column (2) (0.26, 0.22, 0.26, 1.40) after, by the permit's date; the
// calculation is dated 2026.
TEST(CorseRiferimento, TheLimitsRunTakesTheColumnOfThePermitsDate)
{
    AmbienteProva ambiente;
    CostruttoreProgetto::Casa();
    const int muro = 1, finestra = 5, tetto = 7, pavimento = 8;
    struct U {
        float pareti, coperture, pavimenti, finestre;
        bool operator==(const U &) const = default;
    };
    const U colonna1{0.30f, 0.25f, 0.30f, 1.80f}, colonna2{0.26f, 0.22f, 0.26f, 1.40f};
    struct Caso {
        int pubblico;
        const char *richiesta;
        U atteso;
    };
    const Caso casi[] = {
        {0, "10/10/2016", colonna1}, {0, "31/12/2020", colonna1}, {0, "01/01/2021", colonna2},
        {1, "31/12/2018", colonna1}, {1, "01/01/2019", colonna2}, {0, "", colonna2},
    };
    const auto tipo = [](int s) {
        return StruttureEdilizieTipo[std::size_t(StruttureEdilizie[std::size_t(s)].struttura_tipo)].trasmittanza;
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.richiesta << (c.pubblico ? " public" : ""));
        DatiProgetto.EdificioPubblico = c.pubblico;
        DatiProgetto.DataRichiestaTitolo = QString::fromLatin1(c.richiesta);
        // The third run is the one of the limits (after the two of similar new buildings).
        int corse = 0;
        U visto{};
        ambiente.alPasso = [&](const QString &passo) {
            if (passo == QLatin1String("CalcolaAreaSolareEstiva") && ++corse == 3)
                visto = {tipo(muro), tipo(tetto), tipo(pavimento), tipo(finestra)};
        };
        EseguiCalcolo();
        // A title on column (1) adds the nearly-zero-energy building's run on column (2).
        EXPECT_EQ(corse, c.atteso == colonna1 ? 6 : 5);
        EXPECT_FLOAT_EQ(visto.pareti, c.atteso.pareti);
        EXPECT_FLOAT_EQ(visto.coperture, c.atteso.coperture);
        EXPECT_FLOAT_EQ(visto.pavimenti, c.atteso.pavimenti);
        EXPECT_FLOAT_EQ(visto.finestre, c.atteso.finestre);
        EXPECT_FLOAT_EQ(tipo(muro), 0.30f) << "the project's own type is back";
    }
}

// The regions that brought the nearly-zero-energy requirements forward take column (2) from their own
// dates: Lombardia every building from 1/1/2016 (DGR X/3868/2015), Emilia-Romagna public buildings from
// 1/1/2017 and the others from 1/1/2019 (DGR 967/2015, 1715/2016 B.8); elsewhere the decree's dates.
// Zone E, the values of App. A Tab. 1-4 written out as in the test above.
TEST(CorseRiferimento, TheRegionsThatBroughtNearlyZeroForwardTakeColumnTwoFromTheirDates)
{
    AmbienteProva ambiente;
    ambiente.righe.push_back(RigaClimatica("BOLOGNA", "BO", "Emilia Romagna", true, "E",
                                           {2.1f, 4.6f, 9.4f, 13.8f, 18.1f, 22.6f, 25.2f, 24.6f, 20.4f, 14.8f, 8.6f, 3.5f}));
    CostruttoreProgetto::Casa();
    const int muro = 1, finestra = 5, tetto = 7, pavimento = 8;
    const float colonna2[4] = {0.26f, 0.22f, 0.26f, 1.40f}, colonna1[4] = {0.30f, 0.25f, 0.30f, 1.80f};
    struct Caso {
        const char *provincia;
        int pubblico;
        const char *richiesta;
        const float *atteso;   // none: column (1) with the region's own values, only the column is checked
    };
    const Caso casi[] = {
        {"MI", 0, "31/12/2015", nullptr},  {"MI", 0, "01/01/2016", colonna2}, {"MI", 1, "10/10/2016", colonna2},
        {"MI", 0, "31/12/2020", colonna2}, {"BO", 0, "31/12/2018", colonna1}, {"BO", 0, "01/01/2019", colonna2},
        {"BO", 1, "31/12/2016", colonna1}, {"BO", 1, "01/01/2017", colonna2}, {"AT", 0, "01/01/2019", colonna1},
    };
    const auto tipo = [](int s) {
        return StruttureEdilizieTipo[std::size_t(StruttureEdilizie[std::size_t(s)].struttura_tipo)].trasmittanza;
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.provincia << " " << c.richiesta << (c.pubblico ? " public" : ""));
        DatiProgetto.DatiClimatici.provincia = QString::fromLatin1(c.provincia);
        DatiProgetto.EdificioPubblico = c.pubblico;
        DatiProgetto.DataRichiestaTitolo = QString::fromLatin1(c.richiesta);
        int corse = 0;
        float visto[4] = {};
        ambiente.alPasso = [&](const QString &passo) {
            if (passo == QLatin1String("CalcolaAreaSolareEstiva") && ++corse == 3) {
                visto[0] = tipo(muro);
                visto[1] = tipo(tetto);
                visto[2] = tipo(pavimento);
                visto[3] = tipo(finestra);
            }
        };
        EseguiCalcolo();
        // A title on column (1) adds the nearly-zero-energy building's run on column (2).
        EXPECT_EQ(corse, c.atteso == colonna2 ? 5 : 6);
        for (int k = 0; c.atteso && k < 4; ++k)
            EXPECT_FLOAT_EQ(visto[k], c.atteso[k]) << k;
    }
}

// The box house as a new building with a title of 1/3/2021 (column (2) of Appendice A), zone E,
// outside Lombardia. Its slots: walls 1-4 (93 m²), windows 5 and 6 (S and W), roof 7, floor on the
// ground 8 (100 m² each).
CostruttoreProgetto CasaTitolo2021()
{
    CostruttoreProgetto c = CostruttoreProgetto::Casa();
    c.dati().ambito2015 = 0;
    c.dati().DataRichiestaTitolo = QStringLiteral("01/03/2021");
    return c;
}

// The box house over an unheated cellar (btr 0.5) and under an unheated attic (btr 0.8), both factors
// as UNI/TS 11300-1 tabulates them; the ceiling (U 0.33) has the surface resistance of an upward flow.
CostruttoreProgetto CasaCantinaSottotetto()
{
    CostruttoreProgetto c = CasaTitolo2021();
    const auto zonaNR = [&c](float btr) {
        const int n = c.ZonaNonRiscaldata(80, 0.5f, 0.1f);
        ZoneNonRiscaldate[std::size_t(n)].tipo_calcolo = 1;
        ZoneNonRiscaldate[std::size_t(n)].Btrx = btr;
        return n;
    };
    c.struttura(8).adiacenza = CodiceZonaNonRiscaldata(zonaNR(0.5f));
    c.struttura(8).esposizione = QStringLiteral("OZ");
    c.struttura(7).adiacenza = CodiceZonaNonRiscaldata(zonaNR(0.8f));
    c.struttura(7).esposizione = QStringLiteral("  ");   // as the page leaves it once an unheated zone is chosen
    StrutturaEdiliziaTipo &soffitto = StruttureEdilizieTipo[std::size_t(c.struttura(7).struttura_tipo)];
    soffitto.trasmittanza = 0.33f;
    soffitto.resistenza_termica_sup_interna = 0.10f;
    c.DerivaAreeSolari();
    return c;
}

// What the reference building's opaque envelope exchanges, from App. A Tabelle 1-3 column (2) in zone E
// (walls 0.26, roofs 0.22, floors 0.26), the tables' values holding the bridges: toward an unheated
// space b x (U / b) = U; the ground floor at the table's U, not at the project's equivalent U; no bridge,
// entered one by one or as a share of U.
TEST(EdificioRiferimento, TheOpaqueEnvelopeExchangesWhatTheTablesSay)
{
    struct Caso {
        const char *nome;
        std::function<CostruttoreProgetto()> progetto;
        float H_D_opachi, H_g_opachi;
    };
    const Caso casi[] = {
        {"ground floor with its own 0.60 and bridges as 20 % of U",
         [] {
             CostruttoreProgetto c = CasaTitolo2021();
             c.struttura(8).trasm_pavi = 0.60f;
             c.dati().metodo_pt = 1;
             for (int s = 1; s <= 8; ++s)
                 c.struttura(s).Fpt = 20;
             return c;
         },
         0.26f * 93 + 0.22f * 100, 0.26f * 100},
        // The house's own floor on the ground carries its 0.08 W/mK x 40 m edge bridge.
        {"ground floor with its edge bridge placed", CasaTitolo2021, 0.26f * 93 + 0.22f * 100, 0.26f * 100},
        // Beside the structures, the air each unheated space of 80 m³ exchanges with the house,
        // 0.1 x 80 / 3 W/K, reduced by its btr (EN ISO 13789: H_U = (H_tr,iu + H_ve,iu) btr).
        {"unheated cellar and attic", CasaCantinaSottotetto,
         0.26f * 93 + 0.8f * (0.22f / 0.8f) * 100 + 0.5f * (0.26f / 0.5f) * 100 + (0.8f + 0.5f) * 0.1f * 80 / 3, 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        AmbienteProva ambiente;
        c.progetto();
        // The fourth run is the class run with column (2); the limits run before it is the same building.
        int corse = 0;
        float opachi = -1, terreno = -1, ponti = -1;
        ambiente.alPasso = [&](const QString &passo) {
            if (passo == QLatin1String("CalcolaAreaSolareEstiva") && ++corse == 4) {
                opachi = H_D[1][ComponenteOpaco];
                terreno = H_g[1][ComponenteOpaco];
                ponti = H_D[1][ComponentePontiTermici] + H_g[1][ComponentePontiTermici];
            }
        };
        EseguiCalcolo();
        EXPECT_NEAR(opachi, c.H_D_opachi, 1e-3f);
        EXPECT_NEAR(terreno, c.H_g_opachi, 1e-3f);
        EXPECT_FLOAT_EQ(ponti, 0);
    }
}

// The same house, checked as an upgrade of its envelope by App. B (column from 1/1/2021, zone E): the
// ceiling under the attic is a roof, 0.24 / 0.8 = 0.30, which its 0.33 exceeds; the floor over the
// cellar is a floor, 0.29 / 0.5 = 0.58.
TEST(EdificioRiferimento, TheCeilingUnderAnAtticIsCheckedAsARoof)
{
    AmbienteProva ambiente;
    CasaCantinaSottotetto();
    DatiProgetto.ambito2015 = 7;
    EseguiCalcolo();
    EXPECT_FLOAT_EQ(trasmittanza_limite[7], 0.24f / 0.8f);
    EXPECT_EQ(verifica_trasmittanza[7], 0);
    EXPECT_FLOAT_EQ(trasmittanza_limite[8], 0.29f / 0.5f);
    EXPECT_EQ(verifica_trasmittanza[8], -1);
    // A ceiling whose heat flows sideways (Rsi 0.13) is not taken for one: the walls' 0.28 / 0.8.
    StruttureEdilizieTipo[std::size_t(StruttureEdilizie[7].struttura_tipo)].resistenza_termica_sup_interna = 0.13f;
    EseguiCalcolo();
    EXPECT_FLOAT_EQ(trasmittanza_limite[7], 0.28f / 0.8f);
}

// The reference building is the project's geometry with the decree's values: what the reference
// replaces (the ground floor's equivalent U, bridges as a share of U, the windows' blinds, the cooling
// plant's terminals, control, machine and EER) leaves every reference figure as it is.
TEST(EdificioRiferimento, WhatTheReferenceReplacesDoesNotMoveIt)
{
    const auto freddo = [](int sistema, int regolazione, float eer) {
        RaffrescamentoZona &r = ZoneTermiche[1].raffrescamento;
        r.impianto_installato = 1;
        r.temperatura_raffrescamento = 26;
        r.ComboTipologiaSistema = sistema;
        r.ComboTipologiaRegolazione = regolazione;
        r.ComboTipologiaTerminali = 0;
        r.PotenzaMacchinaFrigorifera = 6;
        r.EER1 = eer;
        r.EER2 = eer * 1.1f;
        r.EER3 = eer * 1.15f;
        r.EER4 = eer * 1.05f;
    };
    struct Caso {
        const char *nome;
        std::function<void()> cambia;
    };
    const Caso casi[] = {
        {"as built", [] {}},
        {"uninsulated ground floor", [] { StruttureEdilizie[8].trasm_pavi = 0.60f; }},
        {"bridges as 20 % of U",
         [] {
             DatiProgetto.metodo_pt = 1;
             for (int s = 1; s <= 8; ++s)
                 StruttureEdilizie[std::size_t(s)].Fpt = 20;
         }},
        {"darker blinds", [] { StruttureEdilizie[5].Fc = StruttureEdilizie[6].Fc = 0.3f; }},
        {"another split unit and control", [&freddo] { freddo(0, 3, 4.5f); }},
    };
    struct Riferimento {
        float EPH_nd, EPC_nd, EPgl_nren_classe, EPgl_nren_limiti, EPC_nren;
    } primo{};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        AmbienteProva ambiente;
        CasaTitolo2021();
        freddo(0, 0, 3.0f);
        c.cambia();
        CostruttoreProgetto::DerivaAreeSolariProgetto();
        EseguiCalcolo();
        const Riferimento r{EP_H_nd_lim, EP_C_nd_lim, Ep_gl_nren_edi_rif2019_2021, EP_nren_rif.Totale, EP_nren_rif_classe.C};
        if (&c == &casi[0]) {
            primo = r;
            ASSERT_GT(r.EPC_nren, 0);
            continue;
        }
        EXPECT_NEAR(r.EPH_nd, primo.EPH_nd, 1e-3f);
        EXPECT_NEAR(r.EPC_nd, primo.EPC_nd, 1e-3f);
        EXPECT_NEAR(r.EPgl_nren_classe, primo.EPgl_nren_classe, 1e-3f);
        EXPECT_NEAR(r.EPgl_nren_limiti, primo.EPgl_nren_limiti, 1e-3f);
        EXPECT_NEAR(r.EPC_nren, primo.EPC_nren, 1e-3f);
    }
}

// App. A Tabelle 7 and 8: the reference building cools with a utilisation subsystem of 0.83 (air
// distribution, the direct-expansion kinds) or 0.81 (hydronic) and an electric chiller of EER 2.50, so
// that EPC,nren,rif = EPC,nd,rif / (eta_u x 2.50) x 1.95 (grid electricity, DM 26/06/2015 All. 1
// Tab. 1), whatever the project's machine.
TEST(EdificioRiferimento, CoolingAtTheDecreesEfficiencies)
{
    struct Caso {
        int sistema;
        float eta_u;
    };
    for (const Caso &c : {Caso{0, 0.83f}, Caso{1, 0.83f}, Caso{2, 0.81f}, Caso{3, 0.81f}}) {
        SCOPED_TRACE(c.sistema);
        AmbienteProva ambiente;
        CasaTitolo2021();
        RaffrescamentoZona &r = ZoneTermiche[1].raffrescamento;
        r.impianto_installato = 1;
        r.temperatura_raffrescamento = 26;
        r.ComboTipologiaSistema = c.sistema;
        r.PotenzaMacchinaFrigorifera = 6;
        r.EER1 = 3.0f;
        r.EER2 = 3.3f;
        r.EER3 = 3.5f;
        r.EER4 = 3.2f;
        EseguiCalcolo();
        ASSERT_GT(EP_C_nd_rif, 1);
        EXPECT_NEAR(EP_nren_rif_classe.C, EP_C_nd_rif / (c.eta_u * 2.5f) * 1.95f, 0.01f);
    }
}

// App. A Tabella 8: a gas generator makes the reference building's hot water at 0.85 (the hot-water
// column), also when the project's boiler makes heating and hot water together (0.95 is its heating
// column).
TEST(EdificioRiferimento, ACombinedGasBoilersReferenceHotWaterTakesTheHotWaterColumn)
{
    AmbienteProva ambiente;
    CasaTitolo2021();
    ASSERT_EQ(DatiProgetto.ACSInRisc, 1);
    int corse = 0;
    float uscita = 0, ingresso = 0;
    ambiente.alPasso = [&](const QString &passo) {
        if (passo == QLatin1String("CalcolaAreaSolareEstiva") && ++corse == 4)
            for (int m = 1; m <= 12; ++m) {
                uscita += fab_ACS_out[std::size_t(m)];
                ingresso += fab_ACS_in[std::size_t(m)];
            }
    };
    EseguiCalcolo();
    ASSERT_GT(uscita, 0);
    EXPECT_NEAR(uscita / ingresso, 0.85f, 1e-4f);
    EXPECT_EQ(DatiProgetto.ACSInRisc, 1) << "the project's own boiler is back";
}

// The whole calculation: a gas-oil boiler heats the house and a gas heater of its own makes the hot water;
// every reference run but the class's (its standard gas generator) keeps that heater: the hot water at
// the gas column's 0.85 (not gas oil's 0.80) and at natural gas's fP,nren 1.05 (DM 26/06/2015 All. 1
// Tab. 1; gas oil's is 1.07).
TEST(EdificioRiferimento, AGasHeaterBesideAnOilBoilerGivesTheReferenceTheGasColumn)
{
    AmbienteProva ambiente;
    CasaTitolo2021();
    TipoDatiProgetto &d = DatiProgetto;
    d.TipoCombustibile = 2;
    ImpostaDatiCombustibile(2);
    ImpostaFattoriCombustibile(2);
    d.ACSInRisc = 0;
    d.acqua_calda_tipo_apparecchio = 2;
    ASSERT_NEAR(d.fp_n_ren_fossile, 1.07f, 1e-6f);
    std::vector<float> rapporti, fattori;
    ambiente.alPasso = [&](const QString &passo) {
        if (passo != QLatin1String("CalcolaAreaSolareEstiva") || CalcoloRiferimentoInCorso != 1)
            return;
        float uscita = 0, ingresso = 0;
        for (int m = 1; m <= 12; ++m) {
            uscita += fab_ACS_out[std::size_t(m)];
            ingresso += fab_ACS_in[std::size_t(m)];
        }
        rapporti.push_back(ingresso > 0 ? uscita / ingresso : 0);
        fattori.push_back(ingresso > 0 ? energia_primaria_nren_fossile_nearby[0].W / ingresso : 0);
    };
    EseguiCalcolo();
    ASSERT_FALSE(rapporti.empty());
    for (const float r : rapporti)
        EXPECT_NEAR(r, 0.85f, 1e-4f);
    for (const float f : fattori)
        EXPECT_NEAR(f, 1.05f, 1e-3f);
    EXPECT_EQ(DatiProgetto.ACSInRisc, 0);
    EXPECT_EQ(DatiProgetto.acqua_calda_tipo_apparecchio, 2);
}

// DM 26/06/2015 All. 1 § 3.3 point 2 b): EPH,nd, EPC,nd, EPgl,tot and the efficiencies are all limited
// by the one reference building of the title's column, never mixed with the class run's, which stays
// on column (2) whatever the date (the certificate's scale and envelope quality read it). The house's
// EPH,nd lies between the two columns' limits: it meets the 2016 title's limit, not the 2021 one's.
TEST(CorseRiferimento, EveryLimitFromTheReferenceBuildingOfTheTitlesColumn)
{
    AmbienteProva ambiente;
    CostruttoreProgetto::Casa();
    struct Corsa {
        float H_nd = 0, C_nd = 0, etaH = 0, etaW = 0, gl_tot = 0, W_nd = 0, etaC = 0;
    };
    struct Visto {
        Corsa limite, classe;
        float H_nd_lim, C_nd_lim, etaH_lim, etaW_lim, gl_tot_lim, H_nd_classe;
    };
    const auto calcola = [&](const char *richiesta) {
        DatiProgetto.DataRichiestaTitolo = QString::fromLatin1(richiesta);
        Visto v{};
        int corse = 0;
        ambiente.alPasso = [&](const QString &passo) {
            if (passo != QLatin1String("CalcolaAreaSolareEstiva"))
                return;
            ++corse;
            if (corse == 3 || corse == 4)
                (corse == 3 ? v.limite : v.classe) = {EP_H_nd, EP_C_nd, eta_2105_H, eta_2105_W, EPI_tot[0].Totale,
                                                     EP_W_nd, eta_2105_C};
        };
        EseguiCalcolo();
        EXPECT_EQ(corse, QString(richiesta).endsWith("2016") ? 6 : 5);
        ambiente.alPasso = nullptr;
        v.H_nd_lim = EP_H_nd_lim, v.C_nd_lim = EP_C_nd_lim, v.etaH_lim = eta_2105_H_lim, v.etaW_lim = eta_2105_W_lim;
        v.gl_tot_lim = EP_gl_tot_lim, v.H_nd_classe = EP_H_nd_rif_classe;
        EXPECT_FLOAT_EQ(v.H_nd_lim, v.limite.H_nd) << richiesta;
        EXPECT_FLOAT_EQ(v.C_nd_lim, v.limite.C_nd) << richiesta;
        EXPECT_FLOAT_EQ(v.etaH_lim, v.limite.etaH) << richiesta;
        EXPECT_FLOAT_EQ(v.etaW_lim, v.limite.etaW) << richiesta;
        EXPECT_FLOAT_EQ(v.gl_tot_lim, v.limite.gl_tot) << richiesta;
        EXPECT_FLOAT_EQ(EP_W_nd_lim, v.limite.W_nd) << richiesta;
        EXPECT_FLOAT_EQ(eta_2105_C_lim, v.limite.etaC) << richiesta;
        EXPECT_FLOAT_EQ(EP_H_nd_rif_classe, v.classe.H_nd) << richiesta;
        EXPECT_FLOAT_EQ(EP_C_nd_rif_classe, v.classe.C_nd) << richiesta;
        EXPECT_FLOAT_EQ(eta_H_rif_classe, v.classe.etaH) << richiesta;
        EXPECT_FLOAT_EQ(EP_gl_tot_rif_classe, v.classe.gl_tot) << richiesta;
        return v;
    };
    const Visto t2016 = calcola("15/03/2016"), t2021 = calcola("01/03/2021");
    // Column (1) (walls 0.30, roofs 0.25, floors 0.30, windows 1.80 in zone E) lets more heat through
    // than column (2) (0.26, 0.22, 0.26, 1.40).
    EXPECT_GT(t2016.H_nd_lim, t2021.H_nd_lim * 1.05f);
    // The 2021 title's limits are the class run's own building; the class run is the same for both.
    EXPECT_FLOAT_EQ(t2021.H_nd_lim, t2021.H_nd_classe);
    EXPECT_FLOAT_EQ(t2016.H_nd_classe, t2021.H_nd_classe);
    EXPECT_LE(EP_H_nd, t2016.H_nd_lim);
    EXPECT_GT(EP_H_nd, t2021.H_nd_lim);
}

// The reference building's plant is its table efficiencies alone, auxiliaries and lighting of a
// dwelling left out: a gas-boiler house's reference buys gas only (no renewable share), so its
// EPgl,tot equals its EPgl,nren, while the building itself pays grid electricity for its pump and
// burner. Where the reference does buy electricity (a heat pump), its EPgl,tot carries the
// renewable share of it.
TEST(CorseRiferimento, TheGasBoilersReferenceBuysNoGridElectricityAHeatPumpsDoes)
{
    AmbienteProva ambiente;
    CostruisciProgettoProva(ambiente, CasaCaldaia);
    EseguiCalcolo();
    EXPECT_GT(energia_elettrica_nearby[0].Totale, 0) << "the building's auxiliaries";
    EXPECT_GT(EPI_ren[0].Totale, 0.1);
    EXPECT_GT(EP_gl_tot, EPI_nren[0].Totale);
    EXPECT_GT(EP_nren_rif.Totale, 50);
    EXPECT_EQ(EP_tot_rif.Totale, EP_nren_rif.Totale);
    EXPECT_EQ(EP_gl_tot_lim, EP_tot_rif.Totale) << "the limit the report compares EPgl,tot with";

    CostruisciProgettoProva(ambiente, CasaPompaCalore);
    EseguiCalcolo();
    EXPECT_GT(EP_tot_rif.Totale, EP_nren_rif.Totale + 1);
}

// Hot water by the heat pump: need over non-renewable primary energy is above 1 for the house and for
// its reference building, and both stand as they are, as the heating one does.
TEST(CorseRiferimento, HotWaterEfficienciesAboveOneAsTheyAre)
{
    AmbienteProva ambiente;
    CostruisciProgettoProva(ambiente, CasaPompaCalore);
    EseguiCalcolo();
    ASSERT_GT(energia_primaria_nren[0].W, 0);
    EXPECT_FLOAT_EQ(eta_2105_W, Qh_W_tot / energia_primaria_nren[0].W);
    EXPECT_GT(eta_2105_W, 1.5f);
    EXPECT_GT(eta_2105_W_lim, 1.05f);
}

// The box house under each fuel and as a heat pump, a new building with a title of 1/3/2021 (column (2)),
// zone E. Primary-energy factors of DM 26/06/2015 All. 1 Tab. 1 (fP,nren): natural gas and LPG 1.05, gas
// oil 1.07, coal 1.10, solid biomass 0.20, grid electricity 1.95.
struct CasaCombustibile {
    const char *nome;
    int combustibile;
    float fp_nren;
    bool pompa_calore, rinnovabili;
};

void CostruisciCasa(AmbienteProva &ambiente, const CasaCombustibile &c)
{
    CostruisciProgettoProva(ambiente, c.pompa_calore ? CasaPompaCalore : CasaCaldaia);
    TipoDatiProgetto &d = DatiProgetto;
    d.ambito2015 = 0;
    d.DataRichiestaTitolo = QStringLiteral("01/03/2021");
    if (!c.pompa_calore) {
        d.TipoCombustibile = c.combustibile;
        ImpostaDatiCombustibile(c.combustibile);
        d.fp_n_ren_fossile = c.fp_nren;
    }
    if (!c.rinnovabili)
        d.rinnovabili_fotovoltaico = d.rinnovabili_solare_termico = 0;
}

// National guidelines for the certificate § 5.1 (2): the class's reference "si considera dotato degli
// impianti standard di cui alla Tabella 1, escludendo quindi gli eventuali impianti a fonti rinnovabili
// presenti nell'edificio reale": a natural-gas generator (App. A Tab. 8: 0.95 heating, 0.85 hot water;
// Tab. 7: 0.81 and 0.70), whatever the house burns or makes. Its heating and hot-water indices are
// EPnd / (eta_u x eta_gn) x 1.05, and the scale is the same for every house.
TEST(EdificioRiferimento, TheClassReferenceHasTheStandardPlantsWhateverTheBuildingHas)
{
    const CasaCombustibile case_[] = {
        {"natural gas", 0, 1.05f, false, false}, {"LPG", 1, 1.05f, false, false},  {"gas oil", 2, 1.07f, false, false},
        {"coal", 3, 1.10f, false, false},        {"pellets", 9, 0.20f, false, false},
        {"heat pump with PV and solar thermal", 0, 0, true, true},
    };
    float scala = 0;
    for (const CasaCombustibile &c : case_) {
        SCOPED_TRACE(c.nome);
        AmbienteProva ambiente;
        CostruisciCasa(ambiente, c);
        EseguiCalcolo();
        ASSERT_GT(EP_H_nd_rif_classe, 10);
        EXPECT_NEAR(EP_nren_rif_classe.H, EP_H_nd_rif_classe / (0.81f * 0.95f) * 1.05f, 0.015f * EP_nren_rif_classe.H);
        EXPECT_NEAR(EP_nren_rif_classe.W, EP_W_nd_rif_classe / (0.70f * 0.85f) * 1.05f, 0.015f * EP_nren_rif_classe.W);
        if (&c == &case_[0])
            scala = Ep_gl_nren_edi_rif2019_2021;
        EXPECT_NEAR(Ep_gl_nren_edi_rif2019_2021, scala, 1e-3f);
    }
}

// The standard plants cool with an electric chiller (App. A Tab. 8: 2.50; Tab. 7: 0.81 hydronic) also
// where the house's heat pump does the cooling: EPC,nren = EPC,nd / (0.81 x 2.50) x 1.95.
TEST(EdificioRiferimento, TheClassReferenceCoolsWithTheStandardChillerWhereTheHeatPumpCools)
{
    AmbienteProva ambiente;
    CostruisciCasa(ambiente, {"heat pump", 0, 1.95f, true, false});
    ASSERT_EQ(DatiProgetto.dati11300.ComboTipologiaSistema, 2);
    DatiProgetto.dati11300.pompa_calore.CheckPDC_raffrescamento = 1;
    EseguiCalcolo();
    ASSERT_GT(EP_C_nd_rif_classe, 1);
    EXPECT_NEAR(EP_nren_rif_classe.C, EP_C_nd_rif_classe / (0.81f * 2.5f) * 1.95f, 0.01f);
    EXPECT_EQ(DatiProgetto.dati11300.pompa_calore.CheckPDC_raffrescamento, 1) << "the project's own pump is back";
}

// Each run's heating need, the hot-water losses it recovered and its EPH, as its indices take them.
struct CorsaRiscaldamento {
    double QH = 0, recuperate = 0, EP = 0;
    // UNI/TS 11300-2: the heating plant supplies the need less the hot-water losses it recovers,
    // Q'H = QH,nd - QW,lrh; in a reference run through emission 1, the utilisation eta_u of App. A Tab. 7
    // and the generator's eta_gn of Tab. 8: EPH = Q'H / (eta_u x eta_gn) x fP,nren, eta_H = QH,nd / EPH.
    double EPAtteso(double eta_u, double eta_gn, double fp) const { return (QH - recuperate) / (eta_u * eta_gn) * fp; }
    double EtaAttesa(double eta_u, double eta_gn, double fp) const { return QH / EPAtteso(eta_u, eta_gn, fp); }
};

void RegistraCorse(AmbienteProva &ambiente, std::vector<CorsaRiscaldamento> &corse)
{
    ambiente.alPasso = [&corse](const QString &passo) {
        if (passo != QLatin1String("CalcolaIndiciPrestazione"))
            return;
        CorsaRiscaldamento k;
        for (int m = 1; m <= 12; ++m) {
            k.QH += QH_nd_Mese[std::size_t(m)];
            k.recuperate += BilancioMese(ServizioBilancio::Riscaldamento, m).recuperato;
        }
        k.EP = energia_primaria_nren[0].H;
        corse.push_back(k);
    };
}

// The run whose eta_H is the limit; null when none is.
const CorsaRiscaldamento *CorsaDeiLimiti(const std::vector<CorsaRiscaldamento> &corse)
{
    for (const CorsaRiscaldamento &k : corse)
        if (k.EP > 0 && std::abs(k.QH / k.EP - eta_2105_H_lim) <= 1e-6 * eta_2105_H_lim)
            return &k;
    return nullptr;
}

// The run whose EPH is the class reference's; null when none is.
const CorsaRiscaldamento *CorsaDellaClasse(const std::vector<CorsaRiscaldamento> &corse)
{
    for (const CorsaRiscaldamento &k : corse)
        if (k.EP > 0 && std::abs(k.EP / DatiProgetto.area_pavi / 3.6 - EP_nren_rif_classe.H) <= 1e-5 * EP_nren_rif_classe.H)
            return &k;
    return nullptr;
}

// The requirements' reference keeps the house's generator kind and fuel, at App. A Tab. 7 and 8: the
// limits eta_H,lim = 0.81 x eta_gn,H / fP,nren and eta_W,lim = 0.70 x eta_gn,W / fP,nren (LPG and butane
// are gaseous fuels: 0.95 and 0.85; gas oil 0.82 and 0.80; coal 0.72 and 0.70; the heat pump's seasonal
// 3.00 and 2.50 on grid electricity), EPgl,tot,lim the reference's own. The houses' verdicts follow.
TEST(EdificioRiferimento, TheLimitsTakeTheHousesOwnGeneratorAtTheTableValues)
{
    struct Caso {
        CasaCombustibile casa;
        float eta_gn_H, eta_gn_W;
        bool etaH_verificata, EPgl_tot_verificata;
    };
    const Caso casi[] = {
        {{"natural gas", 0, 1.05f, false, false}, 0.95f, 0.85f, true, true},
        {{"LPG", 1, 1.05f, false, false}, 0.95f, 0.85f, true, true},
        {{"gas oil", 2, 1.07f, false, false}, 0.82f, 0.80f, true, true},
        {{"coal", 3, 1.10f, false, false}, 0.72f, 0.70f, true, true},
        {{"pellets", 9, 0.20f, false, false}, 0.72f, 0.65f, true, true},
        {{"heat pump", 0, 1.95f, true, false}, 3.00f, 2.50f, false, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.casa.nome);
        AmbienteProva ambiente;
        CostruisciCasa(ambiente, c.casa);
        std::vector<CorsaRiscaldamento> corse;
        RegistraCorse(ambiente, corse);
        EseguiCalcolo();
        const CorsaRiscaldamento *limiti = CorsaDeiLimiti(corse);
        ASSERT_NE(limiti, nullptr) << "no run gives eta_H,lim";
        ASSERT_GT(limiti->recuperate, 0);
        const double etaH_lim = limiti->EtaAttesa(0.81, c.eta_gn_H, c.casa.fp_nren);
        EXPECT_NEAR(eta_2105_H_lim, etaH_lim, 1e-3 * etaH_lim);
        EXPECT_GT(eta_2105_H_lim, 0.81f * c.eta_gn_H / c.casa.fp_nren);
        EXPECT_NEAR(eta_2105_W_lim, 0.70f * c.eta_gn_W / c.casa.fp_nren, 0.005f);
        EXPECT_EQ(eta_2105_H >= eta_2105_H_lim, c.etaH_verificata) << eta_2105_H << " " << eta_2105_H_lim;
        EXPECT_EQ(EPI_tot[0].Totale <= EP_gl_tot_lim, c.EPgl_tot_verificata) << EPI_tot[0].Totale << " " << EP_gl_tot_lim;
    }
}

// App. A Tab. 7 by the house's own distribution: 0.83 where its heat reaches the rooms by air (a
// direct-expansion heat pump, a generator whose heat carrier is air), 0.81 by water. The limits run
// keeps the house's generator; the class run has the standard gas generator (0.95) on the house's
// distribution.
TEST(EdificioRiferimento, TheReferencesTakeTheUtilisationOfTheHousesDistribution)
{
    struct Caso {
        CasaCombustibile casa;
        int sistema;          // the heat pump's system type, -1 as built
        const char *fluido;   // the heat carrier
        double eta_u, eta_gn_H, fp;
    };
    const Caso casi[] = {
        {{"direct-expansion heat pump, air to air", 0, 1.95f, true, false}, 0, "H", 0.83, 3.00, 1.95},
        {{"direct-expansion heat pump, water to air", 0, 1.95f, true, false}, 1, "H", 0.83, 3.00, 1.95},
        {{"hydronic heat pump", 0, 1.95f, true, false}, 2, "H", 0.81, 3.00, 1.95},
        {{"warm-air gas generator", 0, 1.05f, false, false}, -1, "N", 0.83, 0.95, 1.05},
        {{"gas boiler", 0, 1.05f, false, false}, -1, "H", 0.81, 0.95, 1.05},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.casa.nome);
        AmbienteProva ambiente;
        CostruisciCasa(ambiente, c.casa);
        if (c.sistema >= 0)
            DatiProgetto.dati11300.ComboTipologiaSistema = c.sistema;
        DatiProgetto.fluido = QString::fromLatin1(c.fluido);
        std::vector<CorsaRiscaldamento> corse;
        RegistraCorse(ambiente, corse);
        EseguiCalcolo();
        const CorsaRiscaldamento *limiti = CorsaDeiLimiti(corse);
        ASSERT_NE(limiti, nullptr) << "no run gives eta_H,lim";
        const double etaH_lim = limiti->EtaAttesa(c.eta_u, c.eta_gn_H, c.fp);
        EXPECT_NEAR(eta_2105_H_lim, etaH_lim, 1e-3 * etaH_lim);
        const CorsaRiscaldamento *classe = CorsaDellaClasse(corse);
        ASSERT_NE(classe, nullptr) << "no run gives the class reference's EPH";
        EXPECT_NEAR(classe->EP, classe->EPAtteso(c.eta_u, 0.95, 1.05), 1e-3 * classe->EP);
    }
}

// The reference heat pump at its seasonal values, whatever its grid: the electricity the limits run buys
// for heating and hot water is the heat asked over 3.00 and 2.50, with nothing left to a back-up.
TEST(EdificioRiferimento, TheReferenceHeatPumpAtItsSeasonalEfficiencies)
{
    AmbienteProva ambiente;
    CostruisciCasa(ambiente, {"heat pump", 0, 1.95f, true, false});
    int corse = 0;
    float calore = 0, calore_W = 0, elettricita = 0, elettricita_W = 0, integrazione = 0;
    ambiente.alPasso = [&](const QString &passo) {
        if (passo == QLatin1String("CalcolaAreaSolareEstiva") && ++corse == 3)
            for (int m = 1; m <= 12; ++m) {
                calore += Q_PDC_soddisfatto[std::size_t(m)];
                calore_W += Q_PDC_soddisfatto_W[std::size_t(m)];
                elettricita += E_PDC_ingresso[std::size_t(m)];
                elettricita_W += E_PDC_ingresso_W[std::size_t(m)];
                integrazione += Q_PDC_integrazione[std::size_t(m)];
            }
    };
    EseguiCalcolo();
    ASSERT_GT(calore_W, 0);
    EXPECT_NEAR(elettricita_W, calore_W / 2.50f, 1e-3f * elettricita_W);
    EXPECT_NEAR(elettricita - elettricita_W, (calore - calore_W) / 3.00f, 1e-3f * elettricita);
    EXPECT_FLOAT_EQ(integrazione, 0);
}

// The requirements' reference has the house's own PV and solar collectors ("gli stessi impianti di
// produzione di energia dell'edificio reale"), which lower what its heat pump buys; the class's has none.
TEST(EdificioRiferimento, TheLimitsKeepTheHousesProductionPlantsTheClassDoesNot)
{
    AmbienteProva ambiente;
    CostruisciCasa(ambiente, {"heat pump", 0, 1.95f, true, false});
    EseguiCalcolo();
    const float senza_nren = EP_nren_rif.Totale, senza_classe = Ep_gl_nren_edi_rif2019_2021;
    CostruisciCasa(ambiente, {"heat pump with PV and solar thermal", 0, 1.95f, true, true});
    EseguiCalcolo();
    EXPECT_LT(EP_nren_rif.Totale, senza_nren - 5);
    EXPECT_NEAR(Ep_gl_nren_edi_rif2019_2021, senza_classe, 1e-3f);
}

// DM 26/06/2015 All. 1 § 3.4: the nearly-zero-energy building's reference is on column (2) whatever the
// title's date, with the house's own plant kinds: a gas-oil house of a 2016 title is measured against a
// gas-oil reference (0.81 x 0.82 / 1.07), not the class's gas one (0.81 x 0.95 / 1.05); on a 2021 title it
// is the limits' own reference.
TEST(EdificioRiferimento, TheNearlyZeroReferenceIsColumnTwoWithTheHousesPlantKinds)
{
    AmbienteProva ambiente;
    CostruisciCasa(ambiente, {"gas oil", 2, 1.07f, false, false});
    DatiProgetto.DataRichiestaTitolo = QStringLiteral("15/03/2016");
    EseguiCalcolo();
    EXPECT_NEAR(eta_H_rif_qz, 0.81f * 0.82f / 1.07f, 0.015f * eta_H_rif_qz);
    EXPECT_NEAR(eta_W_rif_qz, 0.70f * 0.80f / 1.07f, 0.005f);
    EXPECT_FLOAT_EQ(EP_H_nd_rif_qz, EP_H_nd_rif_classe);
    EXPECT_GT(EP_H_nd_lim, EP_H_nd_rif_qz * 1.05f) << "column (1) for the title's own limits";
    DatiProgetto.DataRichiestaTitolo = QStringLiteral("01/03/2021");
    EseguiCalcolo();
    EXPECT_FLOAT_EQ(EP_H_nd_rif_qz, EP_H_nd_lim);
    EXPECT_FLOAT_EQ(EP_gl_tot_rif_qz, EP_gl_tot_lim);
    EXPECT_FLOAT_EQ(eta_H_rif_qz, eta_2105_H_lim);
}

// DM 26/06/2015 All. 1 App. A § 1.1, zones A-B, C, D, E, F (index 0 and 1 share the first value),
// column (1) then column (2), written out from the decree (GU SG n. 162 of 15/7/2015 SO n. 39):
// Tab. 1 walls, Tab. 2 roofs, Tab. 3 floors, Tab. 4 windows; Tab. 5 partitions 0.8 in every zone.
struct ColonneAppendiceA {
    std::array<float, 5> pareti, coperture, pavimenti, chiusure;
};
const ColonneAppendiceA Colonna1{{0.45f, 0.38f, 0.34f, 0.30f, 0.28f},
                                 {0.38f, 0.36f, 0.30f, 0.25f, 0.23f},
                                 {0.46f, 0.40f, 0.32f, 0.30f, 0.28f},
                                 {3.20f, 2.40f, 2.00f, 1.80f, 1.50f}};
const ColonneAppendiceA Colonna2{{0.43f, 0.34f, 0.29f, 0.26f, 0.24f},
                                 {0.35f, 0.33f, 0.26f, 0.22f, 0.20f},
                                 {0.44f, 0.38f, 0.29f, 0.26f, 0.24f},
                                 {3.00f, 2.20f, 1.80f, 1.40f, 1.10f}};

enum class Genere { Parete, Copertura, Pavimento, Finestra, Divisorio };

float AttesoAppendiceA(const ColonneAppendiceA &c, int zona, Genere g)
{
    const std::size_t i = std::size_t(zona <= 1 ? 0 : zona - 1);
    switch (g) {
    case Genere::Parete: return c.pareti[i];
    case Genere::Copertura: return c.coperture[i];
    case Genere::Pavimento: return c.pavimenti[i];
    case Genere::Finestra: return c.chiusure[i];
    case Genere::Divisorio: return 0.8f;
    }
    return 0;
}

// What each project's builder put in each placed structure, as the fixture says it: the house's slots
// one by one; the block's by what the structure faces and which of its four type families (walls,
// roofs, floors and partitions, windows; type slot n of family (n - 1) % 4) it was given.
Genere GenereCasa(int s)
{
    if (s <= 4)
        return Genere::Parete;
    if (s <= 6)
        return Genere::Finestra;
    return s == 7 ? Genere::Copertura : Genere::Pavimento;
}

Genere GenereCondominio(const StrutturaEdilizia &st)
{
    const int famiglia = (st.struttura_tipo - 1) % 4;
    if (famiglia == 3)
        return Genere::Finestra;
    if (st.adiacenza == AdiacenzaInterno)
        return Genere::Divisorio;
    if (st.adiacenza == AdiacenzaTerreno || st.adiacenza > BaseCodiceZonaTemperaturaCostante && st.adiacenza < BaseCodiceZonaNonRiscaldata)
        return Genere::Pavimento;   // on the ground, or over the shop kept at 18 °C
    if (famiglia == 1)
        return Genere::Copertura;
    return Genere::Parete;   // outer walls, and the flats' walls toward the stairwells
}

struct ProgettoValore {
    const char *nome;
    std::function<void()> costruisci;
    std::function<Genere(int)> genere;
    std::function<float(int)> area_zona;   // each zone's useful floor, as the builder gave it
};

const ProgettoValore ProgettiValore[] = {
    {"house", [] { CostruttoreProgetto::Casa(); }, GenereCasa, [](int) { return 100.0f; }},
    {"block of flats", [] { bench::Condominio(); },
     [](int s) { return GenereCondominio(StruttureEdilizie[std::size_t(s)]); },
     [](int z) { return 60.0f + 5.0f * float((z - 1) % 10); }},
};

// The fields of `v`'s slots as the open project holds them, so that what the writer wrote is checked
// against the decree as the calculation will read it.
ValoriRiferimento LettoDalProgetto(ValoriRiferimento v)
{
    for (RiferimentoStruttura &r : v.strutture) {
        const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(r.slot)];
        r = {r.slot, s.trasmittanza_propria, s.trasm_pavi, s.Fpt, s.g, s.Fc};
    }
    for (RiferimentoTipo &t : v.tipi) {
        const StrutturaEdiliziaTipo &p = StruttureEdilizieTipo[std::size_t(t.slot)];
        t.trasmittanza = p.trasmittanza;
        t.Ci = p.Ci;
        t.Strati = p.Strati;
    }
    for (RiferimentoPonteTipo &b : v.ponti)
        b.trasm_lin = PontiTermiciTipo[std::size_t(b.slot)].trasm_lin;
    for (RiferimentoEmissioneZona &e : v.emissioni) {
        const ZonaTermica &z = ZoneTermiche[std::size_t(e.slot)];
        e = {e.slot, z.tipo_rendimento_emissione, z.rendimento_emissione, z.etac,
             {z.raffrescamento.EER1, z.raffrescamento.EER2, z.raffrescamento.EER3, z.raffrescamento.EER4}};
    }
    for (RiferimentoIlluminazioneZona &l : v.illuminazione) {
        const ZonaTermica &z = ZoneTermiche[std::size_t(l.slot)];
        l = {l.slot, z.controllo_luce_illuminazione, z.potenza_elettrica_illuminazione};
    }
    for (RiferimentoZonaNonRiscaldata &u : v.zone_non_riscaldate) {
        const ZonaNonRiscaldata &z = ZoneNonRiscaldate[std::size_t(u.slot)];
        u = {u.slot, z.tipo_calcolo, z.Btrx};
    }
    RiferimentoDatiEdificio &e = v.edificio;
    const TipoDatiProgetto &d = DatiProgetto;
    e.tipog = d.tipog;
    e.TipoCombustibile = d.TipoCombustibile;
    e.rend_generazione = d.rend_generazione;
    e.tipo_calcolo_rendimento_generazione = d.tipo_calcolo_rendimento_generazione;
    e.etad_11300_2 = d.etad_11300_2;
    e.tipo_calcolo_etad = d.tipo_calcolo_etad;
    e.EER = d.dati11300.EER;
    e.acqua_calda = d.acqua_calda;
    e.ACSInRisc = d.ACSInRisc;
    e.numero_tubazioniACS = d.numero_tubazioniACS;
    e.acqua_calda_accumulo = d.acqua_calda_accumulo;
    e.potenza_ausiliari = d.potenza_ausiliari;
    e.potenza_elettrica_distribuzione = d.potenza_elettrica_distribuzione;
    e.rinnovabili_st_potenza_elettrica_circolo = d.rinnovabili_st_potenza_elettrica_circolo;
    e.fp_n_ren_fossile = d.fp_n_ren_fossile;
    e.rinnovabili_fotovoltaico = d.rinnovabili_fotovoltaico;
    e.rinnovabili_solare_termico = d.rinnovabili_solare_termico;
    return v;
}

// The reference as a value, for the house and the block of flats, in every zone and column, with and
// without the standard plants: each structure's U (toward a stairwell the table's / its factor 0.6,
// given here), the types' layers gone, no bridges, every zone's emission, control and EER, the
// building's gas boiler at App. A Tab. 8 (heating 0.95, hot water 0.85), the water distribution at
// Tab. 7 (0.81), the class's standard plants; the project untouched while it is computed, and put back
// whole by writing what the writer handed back.
TEST(ValoreRiferimento, TheTestProjectsFieldByFieldAgainstAppendixA)
{
    for (const ProgettoValore &p : ProgettiValore) {
        AmbienteProva ambiente;
        p.costruisci();
        const auto prima = std::make_unique<Progetto>(ProgettoAperto());
        int strutture = 0, zone = 0;
        for (int s = 1; s <= MaxStruttureEdilizie; ++s)
            strutture += SlotUsato(StruttureEdilizie[std::size_t(s)].usato);
        for (int z = 1; z <= MaxZoneTermiche; ++z)
            zone += SlotUsato(ZoneTermiche[std::size_t(z)].usato);
        for (int zona = 0; zona <= 5; ++zona)
            for (const bool v2015 : {true, false})
                for (const bool standard : {false, true}) {
                    SCOPED_TRACE(testing::Message() << p.nome << ", zone " << char('A' + zona)
                                                    << (v2015 ? ", column (1)" : ", column (2)")
                                                    << (standard ? ", standard plants" : ""));
                    const ColonneAppendiceA &colonna = v2015 ? Colonna1 : Colonna2;
                    IngressoRiferimento in;
                    in.zona_climatica = zona;
                    in.impianti_standard = standard;
                    in.btr.fill(0.6f);
                    const ValoriRiferimento v =
                        CalcolaValoriRiferimento(in, ProgettoAperto(), TabelleRiferimentoPer(false, v2015));
                    ASSERT_TRUE(ProgettoAperto() == *prima);
                    ASSERT_TRUE(v.presente);
                    ASSERT_EQ(int(v.strutture.size()), strutture);
                    const auto verifica = [&](const ValoriRiferimento &v) {
                        for (const RiferimentoStruttura &r : v.strutture) {
                            SCOPED_TRACE(testing::Message() << "structure " << r.slot);
                            const StrutturaEdilizia &st = prima->StruttureEdilizie[std::size_t(r.slot)];
                            const Genere g = p.genere(r.slot);
                            const bool scala = st.adiacenza > BaseCodiceZonaNonRiscaldata && st.adiacenza < AdiacenzaTerreno;
                            const float atteso = AttesoAppendiceA(colonna, zona, g) / (scala ? 0.6f : 1.0f);
                            EXPECT_NEAR(r.trasmittanza_propria, atteso, 1e-6f);
                            EXPECT_FLOAT_EQ(r.Fpt, 0);
                            if (st.adiacenza == AdiacenzaTerreno) {
                                EXPECT_NEAR(r.trasm_pavi, atteso, 1e-6f);
                            } else {
                                EXPECT_FLOAT_EQ(r.trasm_pavi, st.trasm_pavi);
                            }
                            // App. B Tab. 5's 0.35 for the glass and its shading, east through south to west.
                            const bool sole = g == Genere::Finestra && st.esposizione != "N ";
                            EXPECT_FLOAT_EQ(r.g, sole ? 0.35f : st.g);
                            EXPECT_FLOAT_EQ(r.Fc, sole ? 1.0f : st.Fc);
                        }
                        for (const RiferimentoTipo &t : v.tipi) {
                            EXPECT_TRUE(t.Strati == decltype(t.Strati){}) << "type " << t.slot;
                        }
                        for (const RiferimentoPonteTipo &b : v.ponti)
                            EXPECT_FLOAT_EQ(b.trasm_lin, 0);
                        ASSERT_EQ(int(v.emissioni.size()), zone);
                        for (const RiferimentoEmissioneZona &e : v.emissioni) {
                            EXPECT_EQ(e.tipo_rendimento_emissione, 1);
                            EXPECT_FLOAT_EQ(e.rendimento_emissione, 1);
                            EXPECT_FLOAT_EQ(e.etac, 1);
                            for (const float eer : e.EER)
                                EXPECT_FLOAT_EQ(eer, 2.5f);   // Tab. 8, electric chiller
                        }
                        for (const RiferimentoIlluminazioneZona &l : v.illuminazione) {
                            EXPECT_EQ(l.controllo_luce_illuminazione, 1);
                            EXPECT_FLOAT_EQ(l.potenza_elettrica_illuminazione, 20 * p.area_zona(l.slot));
                        }
                        for (const RiferimentoZonaNonRiscaldata &u : v.zone_non_riscaldate) {
                            EXPECT_EQ(u.tipo_calcolo, 1);
                            EXPECT_FLOAT_EQ(u.Btrx, 0.6f);
                        }
                        const RiferimentoDatiEdificio &d = v.edificio;
                        EXPECT_EQ(d.tipog, "C");
                        EXPECT_EQ(d.TipoCombustibile, 0);
                        EXPECT_FLOAT_EQ(d.rend_generazione, 0.95f);
                        EXPECT_EQ(d.tipo_calcolo_rendimento_generazione, 0);
                        EXPECT_FLOAT_EQ(d.etad_11300_2, 0.81f);
                        EXPECT_EQ(d.tipo_calcolo_etad, 0);
                        for (std::size_t i = 1; i <= 10; ++i)
                            EXPECT_FLOAT_EQ(d.EER[i], 2.5f);
                        EXPECT_EQ(d.acqua_calda, 1);
                        EXPECT_EQ(d.ACSInRisc, 0);
                        EXPECT_EQ(d.numero_tubazioniACS, 0);
                        EXPECT_EQ(d.acqua_calda_accumulo, 0);
                        EXPECT_FLOAT_EQ(d.potenza_ausiliari + d.potenza_elettrica_distribuzione +
                                            d.rinnovabili_st_potenza_elettrica_circolo,
                                        0);
                        EXPECT_FLOAT_EQ(d.fp_n_ren_fossile, standard ? 1.05f : prima->DatiProgetto.fp_n_ren_fossile);
                        EXPECT_EQ(d.rinnovabili_fotovoltaico, standard ? 0 : prima->DatiProgetto.rinnovabili_fotovoltaico);
                        EXPECT_EQ(d.rinnovabili_solare_termico,
                                  standard ? 0 : prima->DatiProgetto.rinnovabili_solare_termico);

                    };
                    verifica(v);
                    // Written, the project is that reference; what the writer handed back undoes it.
                    ValoriRiferimento precedenti = ScriviValoriRiferimento(v);
                    {
                        SCOPED_TRACE("as written into the project");
                        verifica(LettoDalProgetto(v));
                    }
                    EXPECT_FLOAT_EQ(RendimentoGenerazioneACSRiferimento(), 0.85f);
                    ScriviValoriRiferimento(std::move(precedenti));
                    ASSERT_TRUE(ProgettoAperto() == *prima);
                }
    }
}

// Lombardia's reference of column (1) in zones E and F is the decree's App. B column (2) (Tab. 1-4:
// walls 0.28 / 0.26, roofs 0.24 / 0.22, floors 0.29 / 0.28, windows 1.40 / 1.00), zones A-D App. A's
// column (1) as everywhere; column (2) is the national one.
TEST(ValoreRiferimento, LombardiaColumnOneInZonesEAndFIsAppendixBColumnTwo)
{
    AmbienteProva ambiente;
    CostruttoreProgetto::Casa();
    const std::array<float, 4> E{0.28f, 0.24f, 0.29f, 1.40f}, F{0.26f, 0.22f, 0.28f, 1.00f};
    for (int zona = 0; zona <= 5; ++zona)
        for (const bool v2015 : {true, false}) {
            SCOPED_TRACE(testing::Message() << "zone " << char('A' + zona) << (v2015 ? ", column (1)" : ", column (2)"));
            IngressoRiferimento in;
            in.zona_climatica = zona;
            const ValoriRiferimento v =
                CalcolaValoriRiferimento(in, ProgettoAperto(), TabelleRiferimentoPer(true, v2015));
            for (const RiferimentoStruttura &r : v.strutture) {
                const Genere g = GenereCasa(r.slot);
                float atteso = AttesoAppendiceA(v2015 ? Colonna1 : Colonna2, zona, g);
                if (v2015 && zona >= 4) {
                    const std::array<float, 4> &b = zona == 4 ? E : F;
                    atteso = b[g == Genere::Parete ? 0 : g == Genere::Copertura ? 1 : g == Genere::Pavimento ? 2 : 3];
                }
                EXPECT_FLOAT_EQ(r.trasmittanza_propria, atteso) << "structure " << r.slot;
            }
        }
}

// The reference is a value of its record, project and tables alone: the house in zone E on column (1)
// gives the decree's App. A values (walls 0.30, roofs 0.25, floors 0.30, windows 1.80) whichever
// region's calculation chose its tables before, and Lombardia's (walls 0.28, roofs 0.24, floors 0.29,
// windows 1.40) where its tables are passed. The runs take the set the calculation chose: a limits run
// on column (1) after the national choice and after Lombardia's.
TEST(ValoreRiferimento, TheSameRecordGivesTheSameValuesWhateverWasChosenBefore)
{
    AmbienteProva ambiente;
    CostruttoreProgetto::Casa();
    DatiProgetto.DatiClimatici.zona_climatica = "E";
    const std::array<float, 4> lombardia{0.28f, 0.24f, 0.29f, 1.40f};
    const auto atteso = [&](bool regione, int s) {
        const Genere g = GenereCasa(s);
        if (!regione || g == Genere::Divisorio)
            return AttesoAppendiceA(Colonna1, 4, g);
        return lombardia[g == Genere::Parete ? 0 : g == Genere::Copertura ? 1 : g == Genere::Pavimento ? 2 : 3];
    };
    IngressoRiferimento in;
    in.zona_climatica = 4;
    for (void (*scelta)() : {CaricaParametriRiferimentoNazionali, CaricaParametriRiferimentoLombardia,
                             CaricaParametriRiferimentoNazionali}) {
        scelta();
        const bool scelta_lombardia = Stato().tabelle_riferimento_lombardia;
        SCOPED_TRACE(scelta_lombardia ? "after Lombardia's choice" : "after the national choice");
        for (const bool regione : {false, true}) {
            const ValoriRiferimento v = CalcolaValoriRiferimento(in, ProgettoAperto(), TabelleRiferimentoPer(regione, true));
            ASSERT_EQ(v.strutture.size(), 8u);
            for (const RiferimentoStruttura &r : v.strutture)
                EXPECT_FLOAT_EQ(r.trasmittanza_propria, atteso(regione, r.slot))
                    << (regione ? "Lombardia's tables, " : "national tables, ") << "structure " << r.slot;
        }
        // The run's step writes the chosen set into the project and hands back what it replaced.
        ValoriRiferimento precedenti = ApplicaValoriRiferimento(1);
        for (int s = 1; s <= 8; ++s)
            EXPECT_FLOAT_EQ(StruttureEdilizie[std::size_t(s)].trasmittanza_propria, atteso(scelta_lombardia, s))
                << "the limits run, structure " << s;
        ScriviValoriRiferimento(std::move(precedenti));
    }
}

// Heat capacity is no reference value: a type of 0.3 m of a material of 0.8 W/mK, 1800 kg/m3 and
// 1 kJ/kgK between Rsi 0.13 and Rse 0.04 keeps its areal internal capacity of 71.8 kJ/m2K (UNI EN ISO
// 13786 written out: kappa1 = T / 2 pi |(Z11 - 1) / Z12|, as the dynamic properties' test has it)
// once the reference has taken its layers away.
TEST(ValoreRiferimento, ATypeKeepsTheCapacityOfItsLayersWithoutThem)
{
    AmbienteProva ambiente;
    CostruttoreProgetto c;
    const int z = c.Zona(100, 270);
    const int tipo = c.Tipo("O", 1 / 0.545f);
    StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(tipo)];
    t.resistenza_termica_sup_interna = 0.13f;
    t.resistenza_termica_sup_esterna = 0.04f;
    Strato &strato = t.Strati[1];
    strato.spessore = 0.3f;
    strato.materiale.usato = "S";
    strato.materiale.conducibilita = 0.8f;
    strato.materiale.densita = 1800;
    strato.materiale.capacita_termica = 1.0f;
    c.Struttura(z, AdiacenzaEsterno, tipo, 10, "N ");
    IngressoRiferimento in;
    in.zona_climatica = 4;
    ValoriRiferimento v = CalcolaValoriRiferimento(in, ProgettoAperto(), TabelleRiferimentoPer(false, false));
    ASSERT_EQ(v.tipi.size(), 1u);
    EXPECT_NEAR(v.tipi[0].Ci, 71.8, 0.05);
    ScriviValoriRiferimento(std::move(v));
    EXPECT_EQ(t.Strati[1], Strato{});
    EXPECT_NEAR(CapacitaInternaStrati(t), 71.8, 0.05);
}

// No reference run leaves anything in the project: the real building's run starts from the project
// exactly as the user left it (the solar areas made from its data first, a calculation before), for
// each test project, the block of flats and a house whose walls have layers; and after the whole calculation the project differs only in what the real
// building's run itself writes (the similar new buildings' index, the hot water's renewable share, the
// heat pump's EER at the lighter loads, the structures' periodic properties).
// A calculation keeps each column's reference envelope, with the solar quantities it gives, for its
// later runs of that column, and what its first run read of the project (the unheated zones' factors,
// the structures' derived quantities). Each run must still start from the reference a run alone makes:
// the project as every reference run of a calculation starts (its reference written, its solar
// quantities made) is compared whole with the reference applied outside any calculation. The permit's
// dates give the limits' run either column, so that the kept envelopes are met in both orders.
TEST(CorseRiferimento, EachRunStartsFromTheReferenceARunAloneMakes)
{
    struct Caso {
        const char *nome;
        std::function<void()> costruisci;
        const char *richiesta;
    };
    const Caso casi[] = {
        {"block of flats, title of 2021", [] { bench::Condominio(); }, "01/01/2021"},
        {"block of flats, title of 2016", [] { bench::Condominio(); }, "10/10/2016"},
        {"house, title of 2016", [] { CostruttoreProgetto::Casa(); }, "10/10/2016"},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        AmbienteProva ambiente;
        caso.costruisci();
        DatiProgetto.DataRichiestaTitolo = QString::fromLatin1(caso.richiesta);
        // As the user's second calculation finds the project.
        EseguiCalcolo();
        struct Corsa {
            int colonna = 0, standard = 0;
            std::unique_ptr<Progetto> progetto;
        };
        std::vector<Corsa> corse;
        int standard = 0;
        ambiente.alPasso = [&](const QString &passo) {
            if (passo.startsWith(QLatin1String("CalcolaIndiceRiferimentoClasse")))
                standard = -1;
            else if (passo.startsWith(QLatin1String("CalcolaValoriLimiteRiferimento")) ||
                     passo.startsWith(QLatin1String("CalcolaValoriRiferimentoQuasiZero")))
                standard = 0;
            else if (passo.startsWith(QLatin1String("ApplicaValoriRiferimento(")))
                corse.push_back({passo.section(QLatin1Char('('), 1).chopped(1).toInt(), standard, nullptr});
            else if (passo == QLatin1String("CalcolaEdificio") && CalcoloRiferimentoInCorso == 1)
                corse.back().progetto = std::make_unique<Progetto>(ProgettoAperto());
        };
        EseguiCalcolo();
        ambiente.alPasso = nullptr;
        ASSERT_EQ(corse.size(), QString::fromLatin1(caso.richiesta).endsWith(QLatin1String("2016")) ? 5u : 4u);
        for (const Corsa &c : corse) {
            SCOPED_TRACE(testing::Message() << "column " << c.colonna << ", standard plants " << c.standard);
            ASSERT_TRUE(c.progetto);
            const std::vector<DerivatiStruttura> derivati = LeggiDerivatiStrutture();
            ValoriRiferimento precedenti = ApplicaValoriRiferimento(c.colonna, c.standard);
            EXPECT_TRUE(ProgettoAperto() == *c.progetto);
            ScriviValoriRiferimento(std::move(precedenti));
            RipristinaDerivatiStrutture(derivati);
        }
    }
}

// The reference building's own papers run the reference alone, the project left its reference, after
// the user's calculation: that run keeps its structures' transmittance checks and its zones' record,
// which the reference runs inside a calculation leave to the real building's run. The house's one zone
// holds the whole hot water and the reference's own heating need, which is not the house's.
TEST(CorseRiferimento, AReferenceRunAloneKeepsItsChecksAndZonesRecord)
{
    AmbienteProva ambiente;
    CostruttoreProgetto::Casa();
    EseguiCalcolo();
    int zona = 0;
    for (int z = 1; z <= MaxZoneTermiche && !zona; ++z)
        if (ZoneTermiche[std::size_t(z)].usato == QLatin1String("S"))
            zona = z;
    ASSERT_GT(zona, 0);
    const std::size_t j = std::size_t(zona);
    double fabbisognoEdificio = 0;
    for (std::size_t k = 1; k <= 12; ++k)
        fabbisognoEdificio += Q_H_mese[k][j];

    CalcolaIndiceRiferimentoClasse(0, 0);
    const BilancioPerZona &b = Stato().bilancio_zone;
    double fabbisogno = 0, acs = 0;
    for (std::size_t k = 1; k <= 12; ++k) {
        EXPECT_NEAR(b.acs[k][j], Qh_W_Mese[k], 1e-3f * std::max(1.0f, Qh_W_Mese[k])) << k;
        fabbisogno += Q_H_mese[k][j];
        acs += Qh_W_Mese[k];
    }
    EXPECT_GT(acs, 0);
    ASSERT_GT(fabbisogno, 0);
    EXPECT_GT(std::abs(fabbisogno - fabbisognoEdificio), 1e-3 * fabbisogno) << "the reference's envelope is not the house's";
    EXPECT_NEAR(b.riscaldamento.fabbisogno[0][j], fabbisogno, 1e-4 * fabbisogno);
    int controllate = 0;
    for (int s = 1; s <= MaxStruttureEdilizie; ++s) {
        const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
        if (st.usato != QLatin1String("S") || st.adiacenza != AdiacenzaEsterno)
            continue;
        const QString &tipos = StruttureEdilizieTipo[std::size_t(st.struttura_tipo)].tipos;
        if (tipos != QLatin1String("O") && tipos != QLatin1String("V"))
            continue;
        ++controllate;
        EXPECT_GT(trasmittanza_limite[std::size_t(s)], 0) << s;
        EXPECT_GT(trasmittanza_con_ponti[std::size_t(s)], 0) << s;
    }
    EXPECT_GT(controllate, 0);
}

TEST(CorseRiferimento, TheRealBuildingsRunStartsFromTheUsersProject)
{
    std::vector<CasoProgetto> casi(ProgettiProva.begin(), ProgettiProva.end());
    casi.push_back({"block of flats", [](AmbienteProva &) { bench::Condominio(); }});
    // Walls of a layer of their own, whose periodic properties the reference (no layers) cannot have.
    casi.push_back({"house with massive walls", [](AmbienteProva &) {
                        CostruttoreProgetto::Casa();
                        Strato &s = StruttureEdilizieTipo[1].Strati[1];
                        s.spessore = 0.3f;
                        s.materiale.usato = "S";
                        s.materiale.conducibilita = 0.8f;
                        s.materiale.densita = 1800;
                        s.materiale.capacita_termica = 1.0f;
                    }});
    for (const CasoProgetto &caso : casi) {
        SCOPED_TRACE(caso.nome);
        AmbienteProva ambiente;
        CostruisciProgettoProva(ambiente, caso.costruisci);
        // A calculation before, as the user's second one finds the project (the structures' periodic
        // properties its real run made), and a solar share as a file of another calculation holds it.
        EseguiCalcolo();
        DatiProgetto.Percentuale_acs_rinnovabile = 12.5f;
        const auto prima = std::make_unique<Progetto>(ProgettoAperto());
        int corse = 0;
        bool uguale = false;
        ambiente.alPasso = [&](const QString &passo) {
            if (passo == "CalcolaEdificio" && ++corse == 5)
                uguale = ProgettoAperto() == *prima;
        };
        EseguiCalcolo();
        ASSERT_EQ(corse, 5);
        EXPECT_TRUE(uguale);
        prima->DatiProgetto.datiApe.EPgl_nren_simili_nuovi = DatiProgetto.datiApe.EPgl_nren_simili_nuovi;
        prima->DatiProgetto.Percentuale_acs_rinnovabile = DatiProgetto.Percentuale_acs_rinnovabile;
        // The heat pump's EER at the lighter loads, made from the declared ones at each run.
        for (std::size_t k = 5; k <= 10; ++k)
            prima->DatiProgetto.dati11300.EER[k] = DatiProgetto.dati11300.EER[k];
        for (std::size_t i = 0; i < StruttureEdilizie.size(); ++i) {
            StrutturaEdilizia &s = prima->StruttureEdilizie[i];
            const StrutturaEdilizia &r = StruttureEdilizie[i];
            s.capacita_interna = r.capacita_interna;
            s.capacita_esterna = r.capacita_esterna;
            s.trasmittanza_periodica = r.trasmittanza_periodica;
            s.fattore_attenuazione = r.fattore_attenuazione;
            s.sfasamento = r.sfasamento;
        }
        EXPECT_TRUE(ProgettoAperto() == *prima);
    }
}

} // namespace
