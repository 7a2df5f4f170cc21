// The ground heat-transfer coefficient against EN ISO 13370 written out here, and the ground dialog's
// controller on a placed floor of the project.
#include "engine/calcolo_terreno.h"
#include "dialogs/dialogo_terreno.h"

#include "common/locale_prova.h"
#include "dialogs/supporto_dialoghi.h"
#include "common/registro_messaggi.h"
#include "model/dati_progetto.h"
#include "model/input.h"
#include "model/libreria.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "model/strutture.h"
#include "platform/valori.h"
#include "servizi_finestre/frm_msg_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// A slab on the ground, EN ISO 13370 9.1.
double Lastra(double lambda, double B, double dt)
{
    return dt < B ? 2 * lambda / (pi * B + dt) * std::log(pi * B / dt + 1) : lambda / (0.457 * B + dt);
}

DatiTerreno LastraBase(double A, double P, double Rt)
{
    DatiTerreno d;
    d.metodo = 0;
    d.collocazione = 0;
    d.A = A;
    d.P = P;
    d.w = 0.3;
    d.lambda = 1.5;
    d.Rt = Rt;
    return d;
}

} // namespace

TEST(CalcoloTerreno, SlabOnTheGroundAsTabledInApprovedDocumentC)
{
    // Table C1: U of a ground floor without edge insulation, by P/A (rows) and the insulation's Rf.
    const double rapporti[] = {0.05, 0.5, 1.0};
    const double resistenze[] = {0, 1, 2};
    const double tabella[3][3] = {{0.13, 0.10, 0.08}, {0.70, 0.40, 0.28}, {1.05, 0.50, 0.33}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double A = 100, P = rapporti[i] * A, Rt = 0.17 + resistenze[j] + 0.04;
            const double B = 2 / rapporti[i];
            const double atteso = Lastra(1.5, B, 0.3 + 1.5 * Rt);
            EXPECT_NEAR(atteso, tabella[i][j], 0.005) << "P/A " << rapporti[i] << " Rf " << resistenze[j];
            EXPECT_NEAR(CalcolaTrasmittanzaTerreno(LastraBase(A, P, Rt)), atteso, 1e-9);
        }
}

TEST(CalcoloTerreno, TheCasesOfTheMethodSteps)
{
    DatiTerreno s;
    s.metodo = 1;
    s.Ut = 1.0;
    // A floor and a wall against the ground 0.45 of the type's U, a floor over a crawl space 0.8.
    s.ambiente = 0;
    EXPECT_DOUBLE_EQ(CalcolaTrasmittanzaTerreno(s), 0.45);
    s.ambiente = 1;
    EXPECT_DOUBLE_EQ(CalcolaTrasmittanzaTerreno(s), 0.45);
    s.ambiente = 2;
    EXPECT_DOUBLE_EQ(CalcolaTrasmittanzaTerreno(s), 0.8);
    s.ambiente = 3;
    EXPECT_DOUBLE_EQ(CalcolaTrasmittanzaTerreno(s), 0);
    s.ambiente = -1;
    EXPECT_DOUBLE_EQ(CalcolaTrasmittanzaTerreno(s), 0);
    // A basement placement left in the analytic data does not replace the simplified result.
    s.ambiente = 0;
    s.collocazione = 3;
    s.A = 100;
    s.P = 40;
    s.z = 2;
    s.Uf = 1;
    s.lambda = 1.5;
    EXPECT_DOUBLE_EQ(CalcolaTrasmittanzaTerreno(s), 0.45);

    // No exposed perimeter: B' is 0 and U = lambda / dt.
    EXPECT_NEAR(CalcolaTrasmittanzaTerreno(LastraBase(100, 0, 0.21)), 1.5 / 0.615, 1e-9);

    // Edge insulation lowers U by 2 dPsi / B'.
    DatiTerreno bordo = LastraBase(100, 50, 0.21);
    EXPECT_NEAR(CalcolaTrasmittanzaTerreno(bordo), 0.698, 0.0005);
    bordo.isolamento = 1;
    bordo.Rn = 1;
    bordo.dn = 0.05;
    bordo.D = 1;
    const double dt = 0.615, dp = 1.5 * (1 - 0.05 / 1.5);
    const double dPsi = -(1.5 / pi) * (std::log(1 / dt + 1) - std::log(1 / (dt + dp) + 1));
    EXPECT_NEAR(CalcolaTrasmittanzaTerreno(bordo), Lastra(1.5, 4, dt) + 2 * dPsi / 4, 1e-9);
    EXPECT_NEAR(CalcolaTrasmittanzaTerreno(bordo), 0.561, 0.0005);
}

TEST(CalcoloTerreno, EdgeInsulationHorizontalByItsWidthVerticalByItsDepth)
{
    // EN ISO 13370 9.1: a vertical band of depth D acts as a horizontal one of width 2D. Figures of
    // tests/dialogs/mano/terreno_13370.py: lambda 2, w 0.3, Rt 0.5, B' 5, Rn 1.8, dn 0.06.
    DatiTerreno d = LastraBase(100, 40, 0.5);
    d.lambda = 2.0;
    d.Rn = 1.8;
    d.dn = 0.06;
    struct Caso {
        int isolamento;
        double D, atteso;
    };
    const Caso casi[] = {{0, 1.0, 0.60473}, {1, 1.0, 0.50727}, {1, 0.5, 0.54690},
                         {2, 1.0, 0.45559}, {2, 0.5, 0.50727}};
    for (const Caso &c : casi) {
        d.isolamento = c.isolamento;
        d.D = c.D;
        EXPECT_NEAR(CalcolaTrasmittanzaTerreno(d), c.atteso, 5e-6) << c.isolamento << " D " << c.D;
    }
}

TEST(CalcoloTerreno, UnheatedBasementFloorTakesItsOwnSlabNotTheFloorAbove)
{
    // EN ISO 13370 9.4, figures of tests/dialogs/mano/terreno_13370.py: the placed structure is the
    // floor over the basement (Uf 0.8, its type's Rt 1.25); the basement's plain concrete slab has
    // Rsi 0.17 + Rf 0.087 + Rse 0.04.
    DatiTerreno d = LastraBase(100, 40, 1.25);
    d.lambda = 2.0;
    d.collocazione = 3;
    d.z = 2;
    d.Uw = 1.0;
    d.H = 0.5;
    d.V = 250;
    d.Uf = 0.8;
    d.S = 100;
    d.Rsi = 0.17;
    d.Rf = 0.087;
    d.Rse = 0.04;
    const TrasmittanzeInterrato t = CalcolaTrasmittanzeInterrato(d);
    EXPECT_NEAR(t.Ubf, 0.50661, 5e-6);
    EXPECT_NEAR(t.Ubw, 0.50943, 5e-6);
    EXPECT_NEAR(CalcolaTrasmittanzaTerreno(d), 0.50393, 5e-6);
}

TEST(CalcoloTerreno, SuspendedFloorCountsTheCrawlSpaceInsulationNotTheFloor)
{
    DatiTerreno d;
    d.collocazione = 1;
    d.A = 100;
    d.P = 50; // B' 4
    d.w = 0.3;
    d.lambda = 1.5;
    d.Rsi = 0.17;
    d.Rse = 0.04;
    d.H = 0.3;
    d.Uw = 1.5;
    d.Eps = 0.003;
    d.v = 4;
    d.fv = 0.05;
    d.Uf = 0.5;
    d.Rt = 2.0; // the floor's own resistance enters through Uf only
    const auto sospeso = [](double dg) {
        const double B = 4;
        const double Ug = 2 * 1.5 / (pi * B + dg) * std::log(pi * B / dg + 1);
        const double Ux = 2 * 0.3 * 1.5 / B + 1450 * 0.003 * 4 * 0.05 / B;
        return 1 / (1 / 0.5 + 1 / (Ug + Ux));
    };
    EXPECT_NEAR(sospeso(0.615), 0.348, 0.0005);
    EXPECT_NEAR(CalcolaTrasmittanzaTerreno(d), sospeso(0.615), 1e-9);
    d.Rg = 1;
    EXPECT_NEAR(CalcolaTrasmittanzaTerreno(d), sospeso(0.3 + 1.5 * (0.17 + 1 + 0.04)), 1e-9);
    d.Uf = 0;
    EXPECT_DOUBLE_EQ(CalcolaTrasmittanzaTerreno(d), 0);
}

TEST(CalcoloTerreno, Basements)
{
    DatiTerreno d = LastraBase(100, 40, 0.21);
    d.collocazione = 3;
    // The basement's own slab: its surface resistances and no layer of note, as the type's 0.21.
    d.Rsi = 0.17;
    d.Rse = 0.04;
    d.z = 2;
    d.Uw = 1.5;
    d.H = 0.3;
    d.V = 250;
    d.S = 100;
    // Without Uf the unheated basement keeps the method's result, 0 in the analytic method.
    EXPECT_DOUBLE_EQ(CalcolaTrasmittanzaTerreno(d), 0);
    d.Uf = 1.0;
    // EN ISO 13370 9.3 and 9.4 written out: B' 5, dt 0.615, dw = lambda / Uw = 1.0 >= dt.
    const double B = 5, dt = 0.615, z = 2;
    const double Ubf = 2 * 1.5 / (pi * B + dt + z / 2) * std::log(pi * B / (dt + z / 2) + 1);
    const double Ubw = 2 * 1.5 / (pi * z) * (1 + 0.5 * dt / (dt + z)) * std::log(z / 1.0 + 1);
    const double somma = 100 * Ubf + z * 40 * Ubw + 0.3 * 40 * 1.5 + 0.099 * 250;
    EXPECT_NEAR(CalcolaTrasmittanzaTerreno(d), 1 / (1 / 1.0 + 100 / somma), 1e-9);
    const TrasmittanzeInterrato t = CalcolaTrasmittanzeInterrato(d);
    EXPECT_NEAR(t.Ubf, Ubf, 1e-9);
    EXPECT_NEAR(t.Ubw, Ubw, 1e-9);

    // A heated basement stores its heat flow per square metre of the structure, not its reciprocal.
    EXPECT_NEAR(TrasmittanzaInterratoRiscaldato(100, 40, 2, 0.3, 0.5, 100, -1), 0.70, 1e-12);
    EXPECT_DOUBLE_EQ(TrasmittanzaInterratoRiscaldato(100, 40, 2, 0.3, 0.5, 0, 0.25), 0.25);
    d.collocazione = 2;
    EXPECT_NEAR(CalcolaTrasmittanzaTerreno(d), (100 * Ubf + z * 40 * Ubw) / 100, 1e-9);
    // Placed over a net 90 m² of a gross 100 m²: the same heat flow held over the placed area, so that
    // S x U is the basement's A Ubf + z P Ubw.
    d.S = 90;
    EXPECT_NEAR(CalcolaTrasmittanzaTerreno(d), (100 * Ubf + z * 40 * Ubw) / 90, 1e-9);
    d.S = 0;
    EXPECT_DOUBLE_EQ(CalcolaTrasmittanzaTerreno(d), 0);
}

TEST(CalcoloTerreno, TheTablesOfTheLists)
{
    EXPECT_EQ(ConducibilitaTerreno, (std::array<double, 3>{1.5, 2.0, 3.5}));
    EXPECT_EQ(FattoriProtezioneVento, (std::array<double, 3>{0.02, 0.05, 0.1}));
}

namespace {

class DialogoTerreno : public ::testing::Test {
protected:
    static constexpr int Slot = 5;
    static constexpr int Tipo = 3;

    void SetUp() override
    {
        struttura_ = StruttureEdilizie[Slot];
        tipo_ = StruttureEdilizieTipo[Tipo];
        vento_ = DatiProgetto.DatiClimatici.velocita_del_vento;
        StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[Tipo];
        t = StrutturaEdiliziaTipo{};
        t.usato = QStringLiteral("S");
        t.trasmittanza = 0.8f;
        t.resistenza_termica = 1.25f;
        t.resistenza_termica_sup_interna = 0.17f;
        t.resistenza_termica_sup_esterna = 0.04f;
        t.Strati[1].spessore = 0.08f;
        t.Strati[1].materiale.conducibilita = 0.04f; // insulation: R 2.0
        t.Strati[2].spessore = 0.2f;
        t.Strati[2].materiale.conducibilita = 0.9f;  // not insulation
        StrutturaEdilizia &s = StruttureEdilizie[Slot];
        s = StrutturaEdilizia{};
        s.usato = QStringLiteral("S");
        s.zona_termica = 1;
        s.struttura_tipo = Tipo;
        s.superficie = 80;
        s.superficie_lorda = 0;
        s.Rsi = s.Rse = s.Rf = -1;
        s.terreno_metodo_calcolo = 0;
        s.collocazione = 0;
        s.tipo_terreno = 1;
        s.lambda_ter = 2.0f;
        s.localizzazione = 2;
        s.fv = 0.1f;
        s.p = 36;
        s.w = 0.3f;
        DatiProgetto.DatiClimatici.velocita_del_vento = 4;
        ProgettoModificato = false;
        SeparatoreDecimale = QStringLiteral(",");
        SeparatoreMigliaia = QStringLiteral(".");
    }
    void TearDown() override
    {
        StruttureEdilizie[Slot] = struttura_;
        StruttureEdilizieTipo[Tipo] = tipo_;
        DatiProgetto.DatiClimatici.velocita_del_vento = vento_;
    }
    std::unique_ptr<ControlloreTerreno> Apri()
    {
        auto d = std::make_unique<ControlloreTerreno>();
        d->slotStruttura = Slot;
        d->Carica();
        return d;
    }
    StrutturaEdilizia &S() { return StruttureEdilizie[Slot]; }

    RegistroMessaggi registro_;
    LocaleProva locale_{"it_IT.UTF-8"};
    StrutturaEdilizia struttura_;
    StrutturaEdiliziaTipo tipo_;
    float vento_ = 0;
};

} // namespace

TEST_F(DialogoTerreno, LoadFillsTheDefaultsComputesAndAnnullaPutsThemBack)
{
    auto d = Apri();
    EXPECT_EQ(d->Titolo(), "Calcolo del coefficiente di trasmissione attraverso il terreno");
    EXPECT_FLOAT_EQ(S().superficie_lorda, 80);
    EXPECT_FLOAT_EQ(S().Rsi, 0.17f);
    EXPECT_FLOAT_EQ(S().Rse, 0.04f);
    // Not the type's insulation (R 2.0): that is the floor above an unheated basement, whose own slab
    // Rf describes (EN ISO 13370 9.4).
    EXPECT_FLOAT_EQ(S().Rf, 0);
    EXPECT_EQ(d->Testo(QStringLiteral("superficie_lorda")), "80,0");
    EXPECT_EQ(d->Testo(QStringLiteral("Trasmittanza")), "0,800");
    EXPECT_EQ(d->Testo(QStringLiteral("ResistenzaTermica")), "1,250");
    // The slab of the floor: B' = 80 / 18, dt = w + lambda Rt.
    const double atteso = Lastra(2.0, 80.0 / 18, 0.3 + 2.0 * 1.25);
    EXPECT_NEAR(S().trasm_pavi, atteso, 1e-6);
    EXPECT_EQ(d->Testo(QStringLiteral("trasm_pavi")), Formato(float(atteso), u"##0.000"));
    EXPECT_TRUE(d->Controllo(QStringLiteral("Ok")).abilitato);
    // The stored soil and localisation are shown, their defaults not written.
    EXPECT_EQ(d->Controllo(QStringLiteral("TipoTerreno")).indice, 1);
    EXPECT_EQ(d->Controllo(QStringLiteral("Localizzazione")).indice, 2);
    d->Premi(QStringLiteral("Annulla"));
    EXPECT_FLOAT_EQ(S().superficie_lorda, 0);
    EXPECT_FLOAT_EQ(S().Rsi, -1);
    EXPECT_FLOAT_EQ(S().Rse, -1);
    EXPECT_FLOAT_EQ(S().Rf, -1);
    EXPECT_FLOAT_EQ(S().trasm_pavi, 0);
    EXPECT_EQ(EsitoDialogo, QString());
    EXPECT_FALSE(ProgettoModificato);
}

// A new floor (no conductivity, no wind factor yet) opens on the soil and site its lists show, each
// with its own value, and the coefficient is computed on them at once; Annulla puts the zeros back.
TEST_F(DialogoTerreno, ANewFloorOpensOnItsSoilsOwnConductivity)
{
    const struct {
        int terreno, sito;
        float lambda, fv;
    } casi[] = {{0, 0, 1.5f, 0.02f}, {1, 1, 2.0f, 0.05f}, {2, 2, 3.5f, 0.10f}};
    for (const auto &k : casi) {
        SCOPED_TRACE(k.terreno);
        S().tipo_terreno = k.terreno;
        S().localizzazione = k.sito;
        S().lambda_ter = 0;
        S().fv = 0;
        auto d = Apri();
        EXPECT_EQ(d->Controllo(QStringLiteral("TipoTerreno")).indice, k.terreno);
        EXPECT_FLOAT_EQ(S().lambda_ter, k.lambda);
        EXPECT_FLOAT_EQ(S().fv, k.fv);
        EXPECT_EQ(d->Testo(QStringLiteral("lambda_ter")), Formato(k.lambda, u"#0.00"));
        EXPECT_NEAR(S().trasm_pavi, Lastra(k.lambda, 80.0 / 18, 0.3 + k.lambda * 1.25), 1e-6);
        d->Premi(QStringLiteral("Annulla"));
        EXPECT_FLOAT_EQ(S().lambda_ter, 0);
        EXPECT_FLOAT_EQ(S().fv, 0);
    }
}

TEST_F(DialogoTerreno, TypedConductivityAndWindFactorSurviveReopening)
{
    auto d = Apri();
    DigitaNelDialogo(*d, QStringLiteral("lambda_ter"), QStringLiteral("1,8"));
    DigitaNelDialogo(*d, QStringLiteral("fv"), QStringLiteral("0,5"));
    EXPECT_EQ(S().tipo_terreno, 3);
    d->Premi(QStringLiteral("Ok"));
    EXPECT_EQ(EsitoDialogo, "terreno");
    EXPECT_TRUE(ProgettoModificato);
    auto again = Apri();
    EXPECT_EQ(again->Controllo(QStringLiteral("TipoTerreno")).indice, 3);
    EXPECT_EQ(again->Testo(QStringLiteral("lambda_ter")), "1,80");
    EXPECT_FLOAT_EQ(S().fv, 0.5f);
    EXPECT_EQ(again->Testo(QStringLiteral("fv")), "0,50");
    // Picking a soil or a localisation writes its value.
    again->Scegli(QStringLiteral("TipoTerreno"), 2);
    again->Scegli(QStringLiteral("Localizzazione"), 1);
    EXPECT_FLOAT_EQ(S().lambda_ter, 3.5f);
    EXPECT_EQ(again->Testo(QStringLiteral("lambda_ter")), "3,5");
    EXPECT_FLOAT_EQ(S().fv, 0.05f);
    EXPECT_EQ(again->Testo(QStringLiteral("fv")), "0,05");
}

TEST_F(DialogoTerreno, EnablingByPlacementAndMethod)
{
    auto d = Apri();
    const auto abilitato = [&](const char *n) { return d->Controllo(QString::fromLatin1(n)).abilitato; };
    struct Caso {
        int collocazione;
        std::vector<const char *> spenti;
        std::vector<const char *> accesi;
        bool interrato;
    };
    const Caso casi[] = {
        // Each box on when its placement's formula reads it, off otherwise.
        {0, {"z", "volume_aria_piano_interrato", "H", "Uw", "Eps", "Rg", "Uf", "Localizzazione", "fv", "Rf", "Rsi", "Rse"},
         {"P", "w", "lambda_ter", "superficie_lorda", "TipoIsolamento"}, false},
        {1, {"z", "volume_aria_piano_interrato", "Rf", "TipoIsolamento", "D"},
         {"H", "Uw", "Eps", "Uf", "Rg", "Rsi", "Rse", "fv", "Localizzazione"}, false},
        {2, {"Localizzazione", "fv", "H", "volume_aria_piano_interrato", "Eps", "Rg", "Uf", "Rf", "Rsi", "Rse",
             "TipoIsolamento"},
         {"z", "Uw"}, true},
        {3, {"Eps", "Rg", "Localizzazione", "fv", "TipoIsolamento"},
         {"z", "volume_aria_piano_interrato", "H", "Uw", "Uf", "Rf", "Rsi", "Rse"}, true},
    };
    for (const Caso &c : casi) {
        d->Scegli(QStringLiteral("TipoPavimento"), c.collocazione);
        EXPECT_EQ(S().collocazione, c.collocazione);
        for (const char *n : c.spenti) {
            EXPECT_FALSE(abilitato(n)) << c.collocazione << " " << n;
            EXPECT_FALSE(d->Controllo(QStringLiteral("Etichetta_") + QString::fromLatin1(n)).abilitato) << n;
        }
        for (const char *n : c.accesi)
            EXPECT_TRUE(abilitato(n)) << c.collocazione << " " << n;
        EXPECT_EQ(d->Testo(QStringLiteral("Etichetta_Uw")),
                  c.interrato ? "Trasmittanza delle pareti del piano interrato [W/m² K]"
                              : "Trasmittanza delle pareti dell'intercapedine sopra il terreno [W/m² K]");
        EXPECT_EQ(d->Testo(QStringLiteral("Etichetta_Rf")),
                  c.collocazione == 3 ? "Resistenza termica del pavimento del piano interrato [m² K/W]"
                                      : "Resistenza termica dell'isolamento interno [m² K/W]");
    }
    d->Scegli(QStringLiteral("TipoPavimento"), 0);
    EXPECT_FALSE(abilitato("D"));
    EXPECT_EQ(d->Controllo(QStringLiteral("TipoIsolamento")).elementi,
              (QStringList{"Non isolato o unif. isolato", "Con isolamento perimetrale orizzontale",
                           "Con isolamento perimetrale verticale"}));
    for (const int k : {1, 2}) {
        d->Scegli(QStringLiteral("TipoIsolamento"), k);
        EXPECT_TRUE(abilitato("D") && abilitato("dn") && abilitato("Rn")) << k;
    }
    d->Scegli(QStringLiteral("TipoIsolamento"), 1);
    EXPECT_TRUE(abilitato("Schede"));
    EXPECT_FALSE(abilitato("AmbienteConfinante"));
    // The simplified method: its frame only, and its factor on the type's transmittance.
    d->Scegli(QStringLiteral("Metodo"), 1);
    d->Scegli(QStringLiteral("AmbienteConfinante"), 0);
    EXPECT_FALSE(abilitato("Schede"));
    EXPECT_FALSE(abilitato("P"));
    EXPECT_TRUE(abilitato("AmbienteConfinante"));
    EXPECT_FLOAT_EQ(S().trasm_pavi, 0.45f * 0.8f);
    EXPECT_EQ(d->Testo(QStringLiteral("trasm_pavi")), "0,360");
}

// The kind of edge insulation chosen in the dialog reaches the formula (EN ISO 13370 9.1): the slab of
// 80 m², P 36, lambda 2, w 0.3, the type's Rt 1.25, a band of 1 m, dn 0.06, Rn 1.8: none 0.42703,
// horizontal 0.38150, vertical (2D) 0.35117 (tests/engine/mano/seconda_lettura_terreno.py).
TEST_F(DialogoTerreno, TheEdgeInsulationKindChosenSetsItsForm)
{
    auto d = Apri();
    d->Scegli(QStringLiteral("TipoPavimento"), 0);
    const double attesi[] = {0.42703, 0.38150, 0.35117};
    for (const int k : {1, 2, 0}) {
        SCOPED_TRACE(k);
        d->Scegli(QStringLiteral("TipoIsolamento"), k);
        if (k != 0)
            for (const auto &[casella, testo] : {std::pair{"D", "1"}, std::pair{"dn", "0,06"}, std::pair{"Rn", "1,8"}})
                DigitaNelDialogo(*d, QString::fromLatin1(casella), QString::fromUtf8(testo));
        EXPECT_EQ(S().tipo_isolamento, k);
        EXPECT_NEAR(S().trasm_pavi, attesi[k], 5e-5);
    }
}

// A suspended floor over a ventilated crawl space, every box of its formula typed (EN ISO 13370 9.2):
// 80 m², P 36, lambda 2, w 0.3, h 0.5, Uw 1.5, openings 0.003 m²/m, wind 4 m/s, fw 0.05, the crawl
// space's bottom Rg 0.5 with Rsi 0.17 and Rse 0.04, Uf 0.6: U 0.38786
// (tests/engine/mano/seconda_lettura_terreno.py).
TEST_F(DialogoTerreno, TheSuspendedFloorReadsEachOfItsBoxes)
{
    auto d = Apri();
    d->Scegli(QStringLiteral("TipoPavimento"), 1);
    for (const auto &[casella, testo] :
         {std::pair{"H", "0,5"}, std::pair{"Uw", "1,5"}, std::pair{"Eps", "0,003"}, std::pair{"fv", "0,05"},
          std::pair{"Rg", "0,5"}, std::pair{"Rsi", "0,17"}, std::pair{"Rse", "0,04"}, std::pair{"Uf", "0,6"}})
        DigitaNelDialogo(*d, QString::fromLatin1(casella), QString::fromUtf8(testo));
    EXPECT_NEAR(S().trasm_pavi, 0.38786, 5e-5);
}

// An unheated basement under the placed floor: its own slab's resistance is typed in Rf, whose label
// says so, and the result takes it (tests/dialogs/mano/terreno_13370.py: 0.37290).
TEST_F(DialogoTerreno, TheUnheatedBasementTakesTheSlabTypedForIt)
{
    auto d = Apri();
    d->Scegli(QStringLiteral("TipoPavimento"), 3);
    for (const auto &[casella, testo] : {std::pair{"z", "2"}, std::pair{"Uw", "1"}, std::pair{"H", "0,5"},
                                         std::pair{"volume_aria_piano_interrato", "200"}, std::pair{"Uf", "0,5"},
                                         std::pair{"Rsi", "0,17"}, std::pair{"Rse", "0,04"}, std::pair{"Rf", "0,087"}})
        DigitaNelDialogo(*d, QString::fromLatin1(casella), QString::fromUtf8(testo));
    EXPECT_NEAR(S().trasm_pavi, 0.37290, 5e-5);
    EXPECT_EQ(d->Testo(QStringLiteral("trasm_pavi")), "0,373");
}

TEST_F(DialogoTerreno, RangeOfTheResultAndOfTheFloorArea)
{
    auto d = Apri();
    DigitaNelDialogo(*d, QStringLiteral("trasm_pavi"), QStringLiteral("0"));
    EXPECT_FLOAT_EQ(S().trasm_pavi, 0.0001f);
    EXPECT_EQ(registro_.scritture[0].last(), "Trasmittanza globale troppo bassa");
    EXPECT_EQ(d->Testo(QStringLiteral("trasm_pavi")), "0,000");
    // A typed result is kept, not recomputed.
    DigitaNelDialogo(*d, QStringLiteral("trasm_pavi"), QStringLiteral("0,25"));
    EXPECT_FLOAT_EQ(S().trasm_pavi, 0.25f);
    DigitaNelDialogo(*d, QStringLiteral("superficie_lorda"), QStringLiteral("50"));
    EXPECT_FLOAT_EQ(S().superficie_lorda, 80);
    EXPECT_EQ(registro_.scritture[0].last(), "Superficie lorda del pavimento troppo bassa");
    // Leaving another box recomputes over the typed result.
    DigitaNelDialogo(*d, QStringLiteral("P"), QStringLiteral("40"));
    EXPECT_NEAR(S().trasm_pavi, Lastra(2.0, 80.0 / 20, 2.8), 1e-6);
    // The close box puts the snapshot back.
    d->ChiudiDaTitolo();
    EXPECT_FLOAT_EQ(S().p, 36);
    EXPECT_FLOAT_EQ(S().trasm_pavi, 0);
    EXPECT_EQ(EsitoDialogo, QString());
}

TEST_F(DialogoTerreno, ResultAwareFocus)
{
    auto d = Apri();
    d->Entra(QStringLiteral("P"));
    EXPECT_FALSE(d->Controllo(QStringLiteral("Ok")).predefinito);
    d->Cambia(QStringLiteral("P"), QStringLiteral("3"));
    d->Esci(QStringLiteral("P"));
    EXPECT_TRUE(d->Controllo(QStringLiteral("Ok")).predefinito);
    d->Cambia(QStringLiteral("trasm_pavi"), QString());
    EXPECT_FALSE(d->Controllo(QStringLiteral("Ok")).abilitato);
    d->ClicEtichetta(QStringLiteral("Trasmittanza"));
    EXPECT_EQ(registro_.scritture[0].last(), "Campo non editabile");
}

TEST_F(DialogoTerreno, TheRangeTableRowByRow)
{
    struct Riga {
        const char *casella, *etichetta;
        double minimo, massimo;
        int genere;
        const char *modello;
    };
    const Riga righe[] = {
        {"lambda_ter", "Conducibilità del terreno", -0.001, 20, 1, "#0.00"},
        {"fv", "Fattore di protezione dal vento", -0.001, 1, 0, "0.00"},
        {"Rf", "Resistenza termica dell'isolante interno", -0.001, 100000, 1, "###0.000"},
        {"superficie_lorda", "Superficie lorda del pavimento", 80, 1000000, 1, "####0.0#"},
        {"Rsi", "Resistenza superficiale interna", -0.001, 100000, 1, "###0.000"},
        {"Rse", "Resistenza superficiale esterna", -0.001, 100000, 1, "###0.000"},
        {"P", "Perimetro disperdente", -0.001, 1000, 0, "###0.00"},
        {"w", "Spessore delle pareti perimetrali", -0.001, 2, 0, "0.00"},
        {"z", "Profondità del pavimento del piano interrato sotto il livello del terreno esterno", -0.001, 100, 1, "###0.0#"},
        {"volume_aria_piano_interrato", "Volume d'aria del piano interrato", -0.001, 100000, 0, "######0.0#"},
        {"H", "Altezza della superficie superiore del pavimento sopra il terreno", -0.001, 30, 1, "###0.00"},
        {"Uw", "Trasmittanza delle pareti dell'intercapedine sopra il terreno", -0.001, 100000, 1, "###0.000"},
        {"Eps", "Area delle aperture di ventilazione per unità di perimetro", -0.0001, 100000, 1, "###0.000"},
        {"Rg", "Resistenza termica di isolamenti sul fondo dell'intercapedine", -0.001, 100000, 1, "###0.000"},
        {"Uf", "Trasmittanza della parte sospesa del pavimento", -0.001, 100000, 1, "###0.000"},
        {"D", "Profondità dell'isolamento perimetrale", -0.001, 1000, 1, "###0.0#"},
        {"dn", "Spessore dell'isolamento perimetrale", -0.001, 2, 0, "#0.00"},
        {"Rn", "Resistenza dell'isolamento perimetrale", -0.0001, 10000, 1, "####0.000"},
        {"trasm_pavi", "Trasmittanza globale", 0.0001, 1000, 1, "##0.000"},
    };
    auto d = Apri();
    ASSERT_EQ(d->CampiNumerici().size(), std::size(righe));
    for (const Riga &r : righe) {
        const CampoDialogo *c = d->CampoDi(QString::fromLatin1(r.casella));
        ASSERT_NE(c, nullptr) << r.casella;
        EXPECT_STREQ(c->etichetta, r.etichetta);
        EXPECT_DOUBLE_EQ(c->minimo, r.minimo) << r.casella;
        EXPECT_DOUBLE_EQ(c->massimo, r.massimo) << r.casella;
        EXPECT_EQ(c->genere, r.genere) << r.casella;
        EXPECT_STREQ(c->modello, r.modello) << r.casella;
        EXPECT_FALSE(c->assoluto);
    }
    EXPECT_EQ(d->Testo(QStringLiteral("Etichetta_superficie_lorda")),
              "Superficie del pavimento (comprensiva di tramezzi escluso pareti perimetrali) [m²]");
}
