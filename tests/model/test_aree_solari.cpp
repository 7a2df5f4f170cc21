#include "model/aree_solari.h"

#include "model/dati_progetto.h"
#include "model/libreria.h"
#include "model/ombreggiamento.h"
#include "model/progetto.h"
#include "model/strutture.h"
#include "platform/valori.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <tuple>
#include <vector>

namespace {

class AreeSolari : public ::testing::Test {
protected:
    void SetUp() override
    {
        InizializzaTabelleOmbreggiamento1();
        InizializzaTabelleOmbreggiamento2();
        InizializzaTabelleOmbreggiamento3();
        DatiProgetto.DatiClimatici.latitudine = 40;
        StrutturaEdiliziaTipo &opaco = StruttureEdilizieTipo[1];
        opaco = StrutturaEdiliziaTipo{};
        opaco.tipos = QStringLiteral("O");
        opaco.trasmittanza = 0.5f;
        opaco.adduttanza_esterna = 25;
        StrutturaEdiliziaTipo &vetro = StruttureEdilizieTipo[2];
        vetro = StrutturaEdiliziaTipo{};
        vetro.tipos = QStringLiteral("V");
        vetro.Serramenti[1].tipo_vetrata = 0;
    }
    void TearDown() override
    {
        InizializzaTabelleOmbreggiamento3();
        StruttureEdilizie[1] = StrutturaEdilizia{};
    }
    static StrutturaEdilizia &Parete(const char *esposizione)
    {
        StrutturaEdilizia &s = StruttureEdilizie[1];
        s = StrutturaEdilizia{};
        s.usato = QStringLiteral("S");
        s.struttura_tipo = 1;
        s.esposizione = QString::fromLatin1(esposizione);
        s.superficie = 10;
        s.colore = 0.6f;
        return s;
    }
    static StrutturaEdilizia &Finestra(const char *esposizione)
    {
        StrutturaEdilizia &s = Parete(esposizione);
        s.struttura_tipo = 2;
        s.superficie = 2;
        s.g = 0.75f;
        s.Fc = 0.5f;
        s.Ft = 0.8f;
        s.tipoAreaequivalente = 1;
        return s;
    }
    static constexpr int slot = 1;
};

} // namespace

TEST_F(AreeSolari, ShadingFactorsAndClampedAngles)
{
    StrutturaEdilizia &s = Parete("SE");
    s.angolo = 25;
    s.angoloOrizz = 35;
    s.angoloVert = 50;
    CalcolaFattoriOmbreggiamento(slot);
    for (int m = 1; m <= 12; ++m) {
        const float h = FattoreOmbreggiamento(FamigliaOmbreggiamento::Ostruzioni, 40, 1, m, 25);
        const float o = FattoreOmbreggiamento(FamigliaOmbreggiamento::AggettiOrizzontali, 40, 1, m, 35);
        const float a = FattoreOmbreggiamento(FamigliaOmbreggiamento::AggettiVerticali, 40, 1, m, 50);
        EXPECT_FLOAT_EQ(FattoriOmbreggiamentoMensili[std::size_t(m)], h * o * a) << m;
    }
    EXPECT_EQ(FattoriOmbreggiamentoMensili[0], 0.0f);

    s.angolo = 200;
    s.angoloOrizz = 120;
    s.angoloVert = -5;
    CalcolaFattoriOmbreggiamento(slot);
    EXPECT_EQ(s.angolo, 180.0f);
    EXPECT_EQ(s.angoloOrizz, 90.0f);
    EXPECT_EQ(s.angoloVert, 0.0f);
    s.angolo = -5;
    CalcolaFattoriOmbreggiamento(slot);
    EXPECT_EQ(s.angolo, 0.0f);
}

// UNI/TS 11300-1 as EN ISO 13790 § 11.4.4: Fsh,ob = Fhor · Fov · Ffin. A south window at 45° 28'
// (two thirds of the way from the 44° tables to the 46° ones) behind a 15° horizon, under a 45°
// overhang and beside a 45° fin. By hand from the tables, 44° / 46°:
//   January: Fhor 10° 0.92 / 0.88, 20° 0.62 / 0.47; Fov 45° 0.80 / 0.84; Ffin 45° 0.87 / 0.87;
//   July:    Fhor 10° 0.92 / 0.91, 20° 0.84 / 0.82; Fov 45° 0.50 / 0.53; Ffin 45° 0.83 / 0.85.
// The smaller of overhang and fin alone would give 0.581 in January and 0.454 in July.
TEST_F(AreeSolari, HorizonOverhangAndFinMultiply)
{
    const double t = (45 + 28.0 / 60 - 44) / 2;
    const auto lat = [t](double a44, double a46) { return a44 + (a46 - a44) * t; };
    const auto atteso = [&](double h10a, double h10b, double h20a, double h20b, double ova, double ovb, double fa,
                            double fb) {
        const double hor = (lat(h10a, h10b) + lat(h20a, h20b)) / 2;
        return hor * lat(ova, ovb) * lat(fa, fb);
    };
    const double gennaio = atteso(0.92, 0.88, 0.62, 0.47, 0.80, 0.84, 0.87, 0.87);
    const double luglio = atteso(0.92, 0.91, 0.84, 0.82, 0.50, 0.53, 0.83, 0.85);
    ASSERT_NEAR(gennaio, 0.505, 5e-4);
    ASSERT_NEAR(luglio, 0.383, 5e-4);

    DatiProgetto.DatiClimatici.latitudine = 45.28f;
    StrutturaEdilizia &s = Finestra("S ");
    s.angolo = 15;
    s.angoloOrizz = 45;
    s.angoloVert = 45;
    CalcolaFattoriOmbreggiamento(slot);
    EXPECT_NEAR(FattoriOmbreggiamentoMensili[1], gennaio, 1e-5);
    EXPECT_NEAR(FattoriOmbreggiamentoMensili[7], luglio, 1e-5);

    // The window's solar area carries the same factor: January 0.978 × 0.75 × 0.595 × 2 × 0.8 × it.
    CalcolaAreaSolareVetrata(slot);
    EXPECT_NEAR(s.aree_equivalenti_Mese[1], 0.978 * 0.75 * (1 - 0.81 + 0.81 * 0.5) * 2 * 0.8 * gennaio, 6e-4);

    // Without a fin the overhang alone stays (the fin's 0° point is 1).
    s.angoloVert = 0;
    CalcolaFattoriOmbreggiamento(slot);
    EXPECT_NEAR(FattoriOmbreggiamentoMensili[1], (lat(0.92, 0.88) + lat(0.62, 0.47)) / 2 * lat(0.80, 0.84), 1e-5);
}

TEST_F(AreeSolari, UnknownExposureGivesNoArea)
{
    for (const char *codice : {"", "XX", "s "}) {
        StrutturaEdilizia &p = Parete(codice);
        CalcolaAreaSolareOpaca(slot);
        EXPECT_EQ(p.areaeq, 0.0f) << codice;
        for (int m = 1; m <= 12; ++m)
            EXPECT_EQ(FattoriOmbreggiamentoMensili[std::size_t(m)], 0.0f);
        StrutturaEdilizia &f = Finestra(codice);
        CalcolaAreaSolareVetrata(slot);
        EXPECT_EQ(f.areaeq, 0.0f) << codice;
    }
}

TEST_F(AreeSolari, OpaqueArea)
{
    StrutturaEdilizia &s = Parete("S ");
    CalcolaAreaSolareOpaca(slot);
    EXPECT_EQ(s.Fer, 1.0f);
    for (int m = 1; m <= 12; ++m)
        EXPECT_FLOAT_EQ(s.aree_equivalenti_Mese[std::size_t(m)], 0.12f); // 10 × 0.6 × 0.5 / 25
    EXPECT_FLOAT_EQ(s.areaeq, 0.12f);
    s.inclinata = 1;
    CalcolaAreaSolareOpaca(slot);
    EXPECT_EQ(s.Fer, 0.9f);
    EXPECT_FLOAT_EQ(s.aree_equivalenti_Mese[5], 0.108f);

    StruttureEdilizieTipo[1].adduttanza_esterna = 0;
    CalcolaAreaSolareOpaca(slot);
    EXPECT_EQ(s.areaeq, 0.0f);
    StruttureEdilizieTipo[1].adduttanza_esterna = 25;

    // An area above the structure's own is cut to it.
    StruttureEdilizieTipo[1].trasmittanza = 100;
    CalcolaAreaSolareOpaca(slot);
    EXPECT_EQ(s.aree_equivalenti_Mese[3], 10.0f);

    s.tipoAreaequivalente = 2;
    CalcolaAreaSolareOpaca(slot);
    EXPECT_EQ(s.areaeq, 0.0f);
    EXPECT_EQ(s.aree_equivalenti_Mese[3], 0.0f);
}

TEST_F(AreeSolari, MonthsWithoutAreaDoNotCountInTheMean)
{
    DatiProgetto.DatiClimatici.latitudine = 36;
    for (std::size_t m = 2; m <= 11; ++m)
        OmbreggiamentoOstruzioni[0][1][1][m] = 0;
    OmbreggiamentoOstruzioni[0][1][1][12] = 3;
    StrutturaEdilizia &s = Parete("S ");
    CalcolaAreaSolareOpaca(slot);
    EXPECT_FLOAT_EQ(s.aree_equivalenti_Mese[1], 0.12f);
    EXPECT_FLOAT_EQ(s.aree_equivalenti_Mese[12], 0.36f);
    EXPECT_FLOAT_EQ(s.areaeq, 0.24f);

    // A steep angle extrapolated below zero gives no area, never a negative one.
    OmbreggiamentoOstruzioni[0][5][1][1] = 0.05f;
    OmbreggiamentoOstruzioni[0][4][1][1] = 0.46f;
    s.angolo = 180;
    CalcolaAreaSolareOpaca(slot);
    EXPECT_EQ(s.aree_equivalenti_Mese[1], 0.0f);
}

TEST_F(AreeSolari, GlazedArea)
{
    const auto atteso = [](float fw, float f) { return ArrotondaPari(fw * 0.75f * (1 - f + f * 0.5f) * 2 * 0.8f, 3); };
    StrutturaEdilizia &s = Finestra("S ");
    CalcolaAreaSolareVetrata(slot);
    EXPECT_FLOAT_EQ(s.aree_equivalenti_Mese[1], 0.698f); // 0.978 × 0.75 × 0.595 × 2 × 0.8
    EXPECT_FLOAT_EQ(s.aree_equivalenti_Mese[7], atteso(0.766f, 0.62f));
    EXPECT_FLOAT_EQ(FattoreSchermatureMobiliLuglio, 1 - 0.62f + 0.62f * 0.5f);

    // Mean rows: south-west takes the mean of the south and west shares and of the south and
    // east/west corrections.
    Finestra("SO");
    CalcolaAreaSolareVetrata(slot);
    EXPECT_FLOAT_EQ(StruttureEdilizie[1].aree_equivalenti_Mese[3], atteso((0.897f + 0.904f) / 2, (0.81f + 0.63f) / 2));

    // East, November, double glazing: 0.871, between its neighbours and below single glazing.
    Finestra("E ");
    CalcolaAreaSolareVetrata(slot);
    EXPECT_FLOAT_EQ(StruttureEdilizie[1].aree_equivalenti_Mese[11], atteso(0.871f, 0.62f));
}

// UNI/TS 11300-1 as EN ISO 13790 § 11.3.3: Asol = Fsh,gl · ggl · (1 - FF) · Aw, FF = Af / Aw of the
// window. A type of frame 0.42 m² and glass 1.2 m²: 1 - 0.42 / 1.62 = 0.741; a double window takes the
// smaller share of its two. A typed Ft (any but the blank 1) stays the user's.
TEST_F(AreeSolari, GlazedShareFromTheWindowTypesAreasUnlessTyped)
{
    struct Caso {
        float Af1, Ag1, Af2, Ag2, Ft;
        double atteso;
    };
    const Caso casi[] = {
        {0.42f, 1.2f, 0, 0, 1, 1.2 / 1.62},
        {0.42f, 1.2f, 0.5f, 1.0f, 1, 1.0 / 1.5},
        {0.42f, 1.2f, 0.2f, 1.0f, 1, 1.2 / 1.62},
        {0.42f, 1.2f, 0, 0, 0.8f, 0.8},     // typed
        {0.42f, 1.2f, 0, 0, 0.0f, 0.0},     // typed: no gains
        {0, 1.2f, 0, 0, 1, 1.0},            // no frame area given
        {0, 0, 0, 0, 1, 1.0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.Af1 << " " << c.Ag1 << " " << c.Af2 << " " << c.Ag2 << " Ft " << c.Ft);
        StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[2];
        t.Serramenti[1].area_telaio = c.Af1;
        t.Serramenti[1].area_vetro = c.Ag1;
        t.Serramenti[2].area_telaio = c.Af2;
        t.Serramenti[2].area_vetro = c.Ag2;
        StrutturaEdilizia &s = Finestra("S ");
        s.Ft = c.Ft;
        EXPECT_NEAR(FattoreTelaio(s), c.atteso, 1e-6);
        CalcolaAreaSolareVetrata(slot);
        // January: 0.978 × 0.75 × 0.595 × 2 m² × the glazed share.
        EXPECT_NEAR(s.aree_equivalenti_Mese[1], 0.978 * 0.75 * 0.595 * 2 * c.atteso, 6e-4);
        EXPECT_EQ(s.Ft, c.Ft) << "the structure keeps what it holds";
    }
    StruttureEdilizieTipo[2].Serramenti = {};
    StruttureEdilizie[1].struttura_tipo = 0;   // no type: its own factor
    EXPECT_EQ(FattoreTelaio(StruttureEdilizie[1]), 1.0f);
}

// The sun enters through the glass alone: an opaque panel in the sash is no glass, so the share is
// Ag / (Ag + Af + Ap) (UNI/TS 11300-1 14.3). Glass 0.95, frame 0.5, panel 0.37: 0.522, where glass over
// glass and frame gave 0.655; January south, g 0.67, Fc 0.6 on 1.82 m²: 0.421 m². A sash of glass
// and panel without a frame typed: 1.2 / 1.6. Figures of tests/engine/mano/serramento_uw.py.
TEST_F(AreeSolari, AnOpaquePanelTakesNoSun)
{
    struct Caso {
        float Ag, Af, Ap;
        double quota, gennaio;
    };
    const Caso casi[] = {
        {0.95f, 0.5f, 0.37f, 0.521978, 0.420808},
        {1.2f, 0, 0.4f, 0.75, 0.978 * 0.67 * (1 - 0.81 + 0.81 * 0.6) * 1.82 * 0.75},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.Ag << " " << c.Af << " " << c.Ap);
        StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[2];
        t.Serramenti[1].area_vetro = c.Ag;
        t.Serramenti[1].area_telaio = c.Af;
        t.Pannelli[1].area_pannello = c.Ap;
        StrutturaEdilizia &s = Finestra("S ");
        s.Ft = 1;
        s.superficie = 1.82f;
        s.g = 0.67f;
        s.Fc = 0.6f;
        EXPECT_NEAR(FattoreTelaio(s), c.quota, 1e-6);
        CalcolaAreaSolareVetrata(slot);
        EXPECT_NEAR(s.aree_equivalenti_Mese[1], c.gennaio, 6e-4);
    }
    StruttureEdilizieTipo[2].Pannelli = {};
}

TEST_F(AreeSolari, MovableShadingAndGlazingKinds)
{
    // North and horizontal glazing never use the movable shading; Fc = 1 makes it neutral anywhere.
    for (const char *e : {"N ", "OZ"}) {
        StrutturaEdilizia &s = Finestra(e);
        s.Fc = 0.1f;
        CalcolaAreaSolareVetrata(slot);
        EXPECT_FLOAT_EQ(FattoreSchermatureMobiliLuglio, 1.0f) << e;
    }
    StrutturaEdilizia &e = Finestra("E ");
    e.Fc = 1;
    CalcolaAreaSolareVetrata(slot);
    EXPECT_FLOAT_EQ(FattoreSchermatureMobiliLuglio, 1.0f);

    // A glazing kind outside 0..2 (a blank window holds -1) takes 0.9 in every month.
    for (int tipo : {3, -1}) {
        StruttureEdilizieTipo[2].Serramenti[1].tipo_vetrata = tipo;
        StrutturaEdilizia &n = Finestra("N ");
        CalcolaAreaSolareVetrata(slot);
        for (std::size_t m = 1; m <= 12; ++m)
            EXPECT_FLOAT_EQ(n.aree_equivalenti_Mese[m], ArrotondaPari(0.9f * 0.75f * 2 * 0.8f, 3)) << tipo << " " << m;
    }

    // No transmittance: no area, and the July factor stays as it was.
    FattoreSchermatureMobiliLuglio = 0.42f;
    StrutturaEdilizia &z = Finestra("S ");
    z.g = 0;
    CalcolaAreaSolareVetrata(slot);
    EXPECT_EQ(z.areaeq, 0.0f);
    EXPECT_EQ(FattoreSchermatureMobiliLuglio, 0.42f);

    StrutturaEdilizia &x = Finestra("S ");
    x.tipoAreaequivalente = 2;
    CalcolaAreaSolareVetrata(slot);
    EXPECT_EQ(x.areaeq, 0.0f);
    for (std::size_t m = 0; m <= 12; ++m)
        EXPECT_EQ(x.aree_equivalenti_Mese[m], 0.0f);
}

TEST(AngoloDirezione, Quadrants)
{
    const struct {
        float x1, y1, x2, y2, angolo;
    } casi[] = {
        {0, 0, 1, 1, 45}, {0, 0, -1, 1, 135}, {0, 0, -1, -1, 225}, {0, 0, 1, -1, 315}, {2, 3, 2, 3, -1},
        {0, 0, 0, 5, 90}, {0, 0, 0, -5, 270}, {0, 0, 5, 0, 0},     {0, 0, -5, 0, 180}, {1, 1, 1 + 1.7320508f, 2, 30},
    };
    for (const auto &c : casi)
        EXPECT_NEAR(CalcolaAngoloDirezione(c.x1, c.y1, c.x2, c.y2), c.angolo, 1e-4) << c.x2 << " " << c.y2;
    const float quasi = CalcolaAngoloDirezione(0, 0, 1e6f, -1e-3f);
    EXPECT_GE(quasi, 0.0f);
    EXPECT_LT(quasi, 360.0f);
}

// The climate record's latitude is degrees and minutes: 39.30 is 39.5°, three quarters of the way
// from the 38° column to the 40° one.
TEST_F(AreeSolari, ShadingLatitudeInDegreesAndMinutes)
{
    DatiProgetto.DatiClimatici.latitudine = 39.30f;
    OmbreggiamentoOstruzioni[1][1][1][1] = 0.5f;
    OmbreggiamentoOstruzioni[2][1][1][1] = 0.9f;
    for (auto *t : {&OmbreggiamentoAggettiOrizzontali, &OmbreggiamentoAggettiVerticali}) {
        (*t)[1][1][1][1] = 1;
        (*t)[2][1][1][1] = 1;
    }
    StrutturaEdilizia &s = Parete("S ");
    CalcolaFattoriOmbreggiamento(slot);
    EXPECT_NEAR(FattoriOmbreggiamentoMensili[1], 0.5f + 0.4f * 0.75f, 1e-5f);
    (void)s;
    InizializzaTabelleOmbreggiamento1();
    InizializzaTabelleOmbreggiamento2();
}

// Within a calculation a window's areas are given again to any window with the same inputs, and only
// then: each input changed in turn gives what the window makes outside a calculation (its areas, their
// mean and the July movable-shading factor, or none where July has no sun), and the first inputs again
// give their first areas.
TEST_F(AreeSolari, RememberedWindowAreasFollowEachOfTheirInputs)
{
    StrutturaEdilizia &s = Finestra("S ");
    const StrutturaEdilizia finestra = s;
    const StrutturaEdiliziaTipo tipo = StruttureEdilizieTipo[2];
    const float latitudine = DatiProgetto.DatiClimatici.latitudine;
    const std::vector<std::function<void()>> cambi = {
        [] {},
        [&] { s.superficie = 3; },
        [&] { s.g = 0.6f; },
        [&] { s.Fc = 0.7f; },
        [&] { s.Ft = 0.7f; },
        [&] { s.esposizione = QStringLiteral("SO"); },
        [&] { s.esposizione = QStringLiteral("O "); },
        [&] { StruttureEdilizieTipo[2].Serramenti[1].tipo_vetrata = 1; },
        [&] { s.angolo = 20; },
        [&] { s.angoloOrizz = 30; },
        [&] { s.angoloVert = 40; },
        [&] { DatiProgetto.DatiClimatici.latitudine = 45.30f; },
        [&] { s.g = 0; },
        [&] { s.tipoAreaequivalente = 2; },
    };
    using Aree = std::tuple<std::array<float, 13>, float, float>;
    const auto aree = [&] {
        FattoreSchermatureMobiliLuglio = -1;
        CalcolaAreaSolareVetrata(slot);
        return Aree{s.aree_equivalenti_Mese, s.areaeq, FattoreSchermatureMobiliLuglio};
    };
    const auto daCapo = [&] {
        s = finestra;
        StruttureEdilizieTipo[2] = tipo;
        DatiProgetto.DatiClimatici.latitudine = latitudine;
    };
    std::vector<Aree> attese;
    for (const auto &cambia : cambi) {
        cambia();
        attese.push_back(aree());
    }
    daCapo();
    {
        const MemoriaOmbreggiamento memoria;
        for (std::size_t k = 0; k < cambi.size(); ++k) {
            cambi[k]();
            EXPECT_EQ(aree(), attese[k]) << "change " << k;
        }
        // Remembered too, a window without sun in July leaves the factor as the window before left it.
        FattoreSchermatureMobiliLuglio = 5;
        CalcolaAreaSolareVetrata(slot);
        EXPECT_EQ(FattoreSchermatureMobiliLuglio, 5);
        daCapo();
        EXPECT_EQ(aree(), attese[0]) << "the first inputs again";
    }
    daCapo();
}


// Within a calculation the factors of a slot are reused only while its angles, exposure and the site
// stay the same; a new calculation starts afresh, so tables loaded since the last one are used.
TEST_F(AreeSolari, RememberedShadingFactorsFollowTheirInputs)
{
    const auto atteso = [](float phi, int classe, float h, float o, float v) {
        std::array<float, 13> f{};
        for (int m = 1; m <= 12; ++m)
            f[std::size_t(m)] = FattoreOmbreggiamento(FamigliaOmbreggiamento::Ostruzioni, phi, classe, m, h) *
                                FattoreOmbreggiamento(FamigliaOmbreggiamento::AggettiOrizzontali, phi, classe, m, o) *
                                FattoreOmbreggiamento(FamigliaOmbreggiamento::AggettiVerticali, phi, classe, m, v);
        return f;
    };
    StrutturaEdilizia &s = Parete("SE");
    s.angolo = 25;
    s.angoloOrizz = 35;
    s.angoloVert = 50;
    {
        const MemoriaOmbreggiamento memoria;
        CalcolaFattoriOmbreggiamento(slot);
        EXPECT_EQ(FattoriOmbreggiamentoMensili, atteso(40, 1, 25, 35, 50));
        CalcolaFattoriOmbreggiamento(slot);
        EXPECT_EQ(FattoriOmbreggiamentoMensili, atteso(40, 1, 25, 35, 50));
        s.angolo = 12;
        CalcolaFattoriOmbreggiamento(slot);
        EXPECT_EQ(FattoriOmbreggiamentoMensili, atteso(40, 1, 12, 35, 50)) << "horizon";
        s.angoloOrizz = 55;
        CalcolaFattoriOmbreggiamento(slot);
        EXPECT_EQ(FattoriOmbreggiamentoMensili, atteso(40, 1, 12, 55, 50)) << "overhang";
        s.angoloVert = 20;
        CalcolaFattoriOmbreggiamento(slot);
        EXPECT_EQ(FattoriOmbreggiamentoMensili, atteso(40, 1, 12, 55, 20)) << "fin";
        s.esposizione = QStringLiteral("NE");
        CalcolaFattoriOmbreggiamento(slot);
        EXPECT_EQ(FattoriOmbreggiamentoMensili, atteso(40, 3, 12, 55, 20)) << "exposure";
        DatiProgetto.DatiClimatici.latitudine = 45.30f;
        CalcolaFattoriOmbreggiamento(slot);
        EXPECT_EQ(FattoriOmbreggiamentoMensili, atteso(45.5f, 3, 12, 55, 20)) << "latitude";
        // A remembered slot still has its angles clamped and stored back.
        s.angolo = 200;
        CalcolaFattoriOmbreggiamento(slot);
        s.angolo = 200;
        CalcolaFattoriOmbreggiamento(slot);
        EXPECT_EQ(s.angolo, 180.0f);
        EXPECT_EQ(FattoriOmbreggiamentoMensili, atteso(45.5f, 3, 180, 55, 20));
        // Another slot with other angles has factors of its own.
        StrutturaEdilizia &altra = StruttureEdilizie[2];
        altra = s;
        altra.angolo = 0;
        CalcolaFattoriOmbreggiamento(2);
        EXPECT_EQ(FattoriOmbreggiamentoMensili, atteso(45.5f, 3, 0, 55, 20));
        CalcolaFattoriOmbreggiamento(slot);
        EXPECT_EQ(FattoriOmbreggiamentoMensili, atteso(45.5f, 3, 180, 55, 20));
        altra = StrutturaEdilizia{};
    }
    const auto prima = FattoriOmbreggiamentoMensili;
    for (auto &latitudine : OmbreggiamentoOstruzioni)
        for (auto &punto : latitudine)
            for (auto &classe : punto)
                for (float &v : classe)
                    v *= 0.5f;
    ASSERT_NE(atteso(45.5f, 3, 180, 55, 20), prima);
    {
        const MemoriaOmbreggiamento memoria;
        CalcolaFattoriOmbreggiamento(slot);
        EXPECT_EQ(FattoriOmbreggiamentoMensili, atteso(45.5f, 3, 180, 55, 20)) << "tables of the new calculation";
    }
}
