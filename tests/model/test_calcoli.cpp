#include "model/calcoli.h"

#include "model/dati_progetto.h"
#include "model/libreria.h"
#include "model/progetto.h"

#include "common/stampa_qstring.h"

#include <gtest/gtest.h>

TEST(Calcoli, LinearInterpolation)
{
    EXPECT_EQ(InterpolaLineare(5, 1, 5, 1, 3), 5.0f);
    EXPECT_EQ(InterpolaLineare(0, 0, 10, 10, 15), 15.0f);
    EXPECT_EQ(InterpolaLineare(0, 0, 10, 10, -5), -5.0f);
    EXPECT_FLOAT_EQ(InterpolaLineare(2, 36, 4, 38, 37), 3.0f);
    // Equal abscissae have no line: the first ordinate, not a sentinel.
    EXPECT_EQ(InterpolaLineare(1, 2, 3, 2, 9), 1.0f);
}

TEST(Calcoli, DecimalLogarithm)
{
    EXPECT_FLOAT_EQ(Log10(1000), 3.0f);
    EXPECT_FLOAT_EQ(Log10(0.01), -2.0f);
    EXPECT_EQ(Log10(0), 0.0f);
    EXPECT_EQ(Log10(-5), 0.0f);
}

TEST(Calcoli, SaturationVapourPressure)
{
    CaricaTabellaPressioneSaturazione();
    const struct {
        float theta;
        int p;
    } casi[] = {
        {0, 610}, {13, 1497}, {20, 2338}, {19.6f, 2282}, {-29, 42}, {29, 4006}, {-0.5f, 586}, {0.5f, 633},
        // Beyond the table, EN ISO 13788 (over ice below 0 °C).
        {30, 4241}, {-30, 38}, {35, 5619}, {-40, 13}, {60, 19919}, {100, 32767}, {-300, 0},
    };
    for (const auto &c : casi)
        EXPECT_EQ(CalcolaPressioneSaturazione(c.theta), c.p) << c.theta;
    // The ends of the table join the formula, so the curve keeps rising through them.
    int precedente = 0;
    for (float t = -35; t <= 35; t += 0.25f) {
        const int p = CalcolaPressioneSaturazione(t);
        EXPECT_GE(p, precedente) << t;
        precedente = p;
    }
    EXPECT_EQ(TabellaPressioneSaturazione[30], 610.0f);
}

// Natural gas at 9.45 kWh/Sm3 x 3.6 = 34.02 MJ/Sm3 (ENEA/CTI's table on UNI 10389-1); the others the program's own.
TEST(Calcoli, FuelHeatingValues)
{
    const struct {
        int codice;
        float pci, pcs;
    } casi[] = {{0, 34.02f, 35.16f}, {1, 49.4f, 49.4f}, {2, 41, 44}, {5, 46.1f, 46.15f},
                {9, 15.9f, 15.9f},   {10, 0, 0},         {11, 9.84f, 15.9f}, {12, 0, 0}, {-1, 0, 0}};
    for (const auto &c : casi) {
        float pci = 99, pcs = 99;
        DatiCombustibile(c.codice, pci, pcs);
        EXPECT_EQ(pci, c.pci) << c.codice;
        EXPECT_EQ(pcs, c.pcs) << c.codice;
    }
}

TEST(Calcoli, LimitUValuesFillOnlyZeroEntries)
{
    for (auto *t : {&TrasmTermStruVertOpache, &TrasmTermStruOrizOpache, &TrasmTermStruOrizOpache2, &TrasmTermChiusure,
                    &TrasmTermVetri})
        t->fill(0);
    TrasmTermVetri[2] = 2.5f;
    InizializzaTabelleCoefficienti();
    EXPECT_EQ(TrasmTermVetri, (TabellaTrasmittanzeLimite{0, 3.7f, 2.5f, 2.1f, 1.9f, 1.7f, 1.3f}));
    EXPECT_EQ(TrasmTermStruVertOpache, (TabellaTrasmittanzeLimite{0, 0.62f, 0.48f, 0.40f, 0.36f, 0.34f, 0.33f}));
    EXPECT_EQ(TrasmTermStruOrizOpache[6], 0.29f);
    EXPECT_EQ(TrasmTermStruOrizOpache2[1], 0.65f);
    EXPECT_EQ(TrasmTermChiusure[2], 3.0f);
}

TEST(Calcoli, HexadecimalHandles)
{
    EXPECT_EQ(EsadecimaleInIntero(u"1F"), 31);
    EXPECT_EQ(EsadecimaleInIntero(u"1f"), 31);
    EXPECT_EQ(EsadecimaleInIntero(u""), 0);
    EXPECT_EQ(EsadecimaleInIntero(u"FFFFFFFF"), 4294967295LL);
    EXPECT_EQ(EsadecimaleInIntero(u"7FFFFFFFFFFFFFFF"), 9223372036854775807LL);
    EXPECT_EQ(EsadecimaleInIntero(u"abcDEF0123"), 0xABCDEF0123LL);
}

TEST(Calcoli, EnergyClassLetters)
{
    SoglieClassiRiscaldamento = {14, 29, 58, 87, 116, 145, 175, 175};
    const struct {
        float v;
        const char *classe;
    } casi[] = {{14, "A+"}, {14.5f, "A"}, {29, "A"}, {30, "B"}, {175, "F"}, {176, "G"}, {6000, "G"},
                {0, ""},    {-1, ""},     {6001, ""}, {1, "A+"}};
    for (const auto &c : casi)
        EXPECT_EQ(CalcolaClasseEnergetica(c.v), QLatin1String(c.classe)) << c.v;
    SoglieClassiACS = {9, 9, 12, 18, 21, 24, 30, 30};
    EXPECT_EQ(CalcolaClasseEnergeticaACS(9), "A+");
    EXPECT_EQ(CalcolaClasseEnergeticaACS(10), "B"); // A's threshold equals A+'s
    SoglieClassiGlobali = {1, 2, 3, 4, 5, 6, 7, 7};
    EXPECT_EQ(CalcolaClasseEnergeticaGlobale(6.5f), "F");
}

TEST(Calcoli, CategoryTests)
{
    EXPECT_TRUE(VerificaCategoriaE1Calcolo());
    const struct {
        const char *categoria;
        bool nonE1;
    } casi[] = {
        {"E.1(1) collegi, case di pena, conventi e caserme", false},
        {"E.1(1) esclusi collegi, case di pena, conventi e caserme", false},
        // DPR 412/93 art. 3: the bare class E.1(1) is residential too.
        {"E.1(2)", false}, {"E.1(3)", false}, {"E.1(1)", false}, {"E.2", true}, {"E.8", true}, {"", true},
        // Blanks a file carries around the category change nothing.
        {" E.1(2)", false}, {"E.1(3) ", false}, {"  E.1(1) esclusi collegi, case di pena, conventi e caserme", false},
        {" E.1(1) ", false}, {" E.2", true},
    };
    for (const auto &c : casi)
        EXPECT_EQ(VerificaCategoriaNonE1(QString::fromUtf8(c.categoria)), c.nonE1) << c.categoria;
}

// DM 26/06/2015, Allegato 1, Tabella 1 (fP,ren, fP,nren, fP,tot): gas naturale 0 / 1.05 / 1.05, GPL the
// same (butane is one), gasolio e olio combustibile 0 / 1.07 / 1.07, carbone 0 / 1.10 / 1.10, biomasse
// solide (wood, pellets) 0.80 / 0.20 / 1.00, biomasse liquide (ethyl alcohol, turpentine) 0.60 / 0.40
// / 1.00. Petrol, "Altro" and electricity have no row: the project's factors stay as the user left them.
// A hot-water heater burns its own kind's fuel (gas or LPG) at that fuel's factors when the boiler
// burns another.
TEST(CalcoliProgetto, EachFuelBringsItsPrimaryEnergyFactors)
{
    const struct {
        int codice;
        float ren, nren, tot;
    } casi[] = {
        {0, 0, 1.05f, 1.05f}, {1, 0, 1.05f, 1.05f}, {2, 0, 1.07f, 1.07f}, {3, 0, 1.10f, 1.10f},
        {4, 0.80f, 0.20f, 1.00f}, {5, 0, 1.05f, 1.05f}, {7, 0.60f, 0.40f, 1.00f}, {8, 0.60f, 0.40f, 1.00f},
        {9, 0.80f, 0.20f, 1.00f},
    };
    TipoDatiProgetto &d = DatiProgetto;
    for (const auto &c : casi) {
        d.fp_ren_fossile = d.fp_n_ren_fossile = d.fp_tot_fossile = 9;
        ImpostaFattoriCombustibile(c.codice);
        EXPECT_FLOAT_EQ(d.fp_ren_fossile, c.ren) << c.codice;
        EXPECT_FLOAT_EQ(d.fp_n_ren_fossile, c.nren) << c.codice;
        EXPECT_FLOAT_EQ(d.fp_tot_fossile, c.tot) << c.codice;
    }
    for (int codice : {6, 10, 11, -1}) {
        d.fp_ren_fossile = 0.1f, d.fp_n_ren_fossile = 1.2f, d.fp_tot_fossile = 1.3f;
        ImpostaFattoriCombustibile(codice);
        EXPECT_FLOAT_EQ(d.fp_n_ren_fossile, 1.2f) << codice;
        EXPECT_FLOAT_EQ(d.fp_tot_fossile, 1.3f) << codice;
    }

    // A gas-oil boiler whose factor the user typed (1.08); the heater's fuel by its kind.
    d.TipoCombustibile = 2;
    d.fp_ren_fossile = 0, d.fp_n_ren_fossile = 1.08f, d.fp_tot_fossile = 1.08f;
    const struct {
        int tipo, combustibile;
        float nren;
    } riscaldatori[] = {{2, 2, 1.05f}, {12, 2, 1.05f}, {8, 2, 1.08f}, {2, 0, 1.08f}, {12, 1, 1.08f}};
    for (const auto &r : riscaldatori) {
        d.acqua_calda_tipo_apparecchio = r.tipo;
        d.TipoCombustibile = r.combustibile;
        EXPECT_FLOAT_EQ(FattoriCombustibileACS().nren, r.nren) << r.tipo << " beside fuel " << r.combustibile;
    }
}

TEST(CalcoliProgetto, FuelOfTheOpenProject)
{
    ImpostaDatiCombustibile(2);
    EXPECT_EQ(DatiProgetto.PCI, 41.0f);
    EXPECT_EQ(DatiProgetto.PCS, 44.0f);
    ImpostaDatiCombustibile(12);
    EXPECT_EQ(DatiProgetto.PCI, 0.0f);
    EXPECT_EQ(DatiProgetto.PCS, 0.0f);
    DatiProgetto.categoria = QStringLiteral("E.1(2)");
    EXPECT_FALSE(VerificaCategoriaNonE1());
    DatiProgetto.categoria = QStringLiteral("E.2");
    EXPECT_TRUE(VerificaCategoriaNonE1());
}

TEST(CalcoliProgetto, WindowTransmittance)
{
    const auto tipo = [](int slot) -> StrutturaEdiliziaTipo & {
        StruttureEdilizieTipo[std::size_t(slot)] = StrutturaEdiliziaTipo{};
        return StruttureEdilizieTipo[std::size_t(slot)];
    };
    // One window: (2.0 × 0.5 + 1.1 × 1.5) / 2 = 1.325; the second slot is computed like the others.
    for (int slot : {1, 2, 200}) {
        StrutturaEdiliziaTipo &t = tipo(slot);
        t.trasmittanza = 9;
        t.Serramenti[1] = {};
        t.Serramenti[1].area_vetro = 1.5f;
        t.Serramenti[1].trasmittanza_vetrata = 1.1f;
        t.Serramenti[1].area_telaio = 0.5f;
        t.Serramenti[1].trasm_telaio = 2.0f;
        CalcolaTrasmittanzaSerramento(slot);
        EXPECT_FLOAT_EQ(t.trasmittanza, 1.325f) << slot;
    }
    // Edges and the opaque panel: (2×0.5 + 1.1×1.5 + 5×0.06 + 2×0.1 + 0.8×1) / 3 = 1.3166.. -> 1.317.
    StrutturaEdiliziaTipo &p = tipo(3);
    p.Serramenti[1] = {1.5f, 0, 0, 0.5f, 0, 2.0f, 0, 0, 5.0f, 0.06f, 1.1f};
    p.Pannelli[1] = {1.0f, 0.8f, 2.0f, 0.1f};
    CalcolaTrasmittanzaSerramento(3);
    EXPECT_FLOAT_EQ(p.trasmittanza, 1.317f);

    // Two windows of 2.0 with a gap of 0.17, by EN ISO 10077-1: 1 / (1/2 - 0.13 + 0.17 - 0.04 + 1/2).
    StrutturaEdiliziaTipo &d = tipo(4);
    d.nserr = 1;
    d.resistenza_interspazio = 0.17f;
    for (int i = 1; i <= 2; ++i) {
        d.Serramenti[std::size_t(i)].area_vetro = 1;
        d.Serramenti[std::size_t(i)].trasmittanza_vetrata = 2;
    }
    CalcolaTrasmittanzaSerramento(4);
    EXPECT_NEAR(d.trasmittanza, 1 / (0.5 - 0.13 + 0.17 - 0.04 + 0.5), 1e-6);
    // Rs 0.156: 1.014, where adding the two sashes' resistances whole gave 1 / 1.156 = 0.865.
    d.resistenza_interspazio = 0.156f;
    CalcolaTrasmittanzaSerramento(4);
    EXPECT_NEAR(d.trasmittanza, 1.014, 5e-4);
    // Sashes of 1.4 and 2.0, Rs 0.18.
    d.Serramenti[1].trasmittanza_vetrata = 1.4f;
    d.resistenza_interspazio = 0.18f;
    CalcolaTrasmittanzaSerramento(4);
    EXPECT_NEAR(d.trasmittanza, 1 / (1 / 1.4 - 0.13 + 0.18 - 0.04 + 0.5), 1e-5);
    // A second sash without glass has its own U from its frame: the same formula with it.
    d.Serramenti[2] = {};
    d.Serramenti[2].area_telaio = 1;
    d.Serramenti[2].trasm_telaio = 2.5f;
    CalcolaTrasmittanzaSerramento(4);
    EXPECT_NEAR(d.trasmittanza, 1 / (1 / 1.4 - 0.13 + 0.18 - 0.04 + 1 / 2.5), 1e-5);
    // A second sash without any area: the window is the first sash; the shutter never stands in for it.
    d.Serramenti[2] = {};
    d.resistenza_tapparella = 0.25f;
    CalcolaTrasmittanzaSerramento(4);
    EXPECT_FLOAT_EQ(d.trasmittanza, 1.4f);

    // A card with its areas but no U values (the U typed on the type, the areas there for the glazed
    // share) keeps the typed U: a closed shutter's ΔR of 0.22 is no window's U (it gave 1 / 0.22 = 4.545).
    for (int nserr : {0, 1}) {
        StrutturaEdiliziaTipo &u = tipo(6);
        u.nserr = nserr;
        u.trasmittanza = 1.8f;
        u.resistenza_tapparella = 0.22f;
        u.Serramenti[1].area_vetro = 1.2f;
        u.Serramenti[1].area_telaio = 0.42f;
        CalcolaTrasmittanzaSerramento(6);
        EXPECT_FLOAT_EQ(u.trasmittanza, 1.8f) << nserr;
    }
    // A double window whose first sash has its areas but no U values: the second sash alone.
    StrutturaEdiliziaTipo &s2 = tipo(7);
    s2.nserr = 1;
    s2.trasmittanza = 1.8f;
    s2.Serramenti[1].area_vetro = 1.2f;
    s2.Serramenti[2].area_vetro = 1;
    s2.Serramenti[2].trasmittanza_vetrata = 2;
    CalcolaTrasmittanzaSerramento(7);
    EXPECT_FLOAT_EQ(s2.trasmittanza, 2.0f);

    // No glass area in window 1: the type keeps its value.
    StrutturaEdiliziaTipo &n = tipo(5);
    n.trasmittanza = 2.7f;
    CalcolaTrasmittanzaSerramento(5);
    EXPECT_EQ(n.trasmittanza, 2.7f);
    // "Non indicato" (nserr 2) whose record still holds full sashes from an earlier "Singolo" or
    // "Doppio" (Uw 1.325 and a double of 1.06) and a shutter: the typed 1.8 stays, through every
    // recompute; so does an out-of-range count.
    for (int nserr : {2, 3, -1}) {
        StrutturaEdiliziaTipo &u = tipo(5);
        u.nserr = nserr;
        u.trasmittanza = 1.8f;
        u.resistenza_tapparella = 0.22f;
        u.resistenza_interspazio = 0.17f;
        for (int j = 1; j <= 2; ++j)
            u.Serramenti[std::size_t(j)] = {1.5f, 0, 0, 0.5f, 0, 2.0f, 0, 0, 0, 0, 1.1f};
        for (int volta = 0; volta < 2; ++volta) {
            CalcolaTrasmittanzaSerramento(5);
            EXPECT_FLOAT_EQ(u.trasmittanza, 1.8f) << nserr;
        }
    }
    CalcolaTrasmittanzaSerramento(0);
    CalcolaTrasmittanzaSerramento(201);
}
