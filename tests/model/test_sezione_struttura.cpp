#include "model/sezione_struttura.h"

#include "model/calcoli.h"
#include "model/libreria.h"

#include "common/stampa_qstring.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include <cmath>

#include <gtest/gtest.h>

namespace {

StratoProfilo Livello(int numero, float s, float lambda, float delta = 0, float conduttanza = 0, int pattern = 0)
{
    StratoProfilo p;
    p.numero = numero;
    p.spessore = s;
    p.conducibilita = lambda;
    p.conduttanza = conduttanza;
    p.permeabilita = delta;
    p.pattern = pattern;
    return p;
}

// The wall of the worked examples: 0.25 m of λ 0.5 and δ 20, then 0.1 m of λ 0.04 and δ 150.
const std::vector<StratoProfilo> &Parete()
{
    static const std::vector<StratoProfilo> p{Livello(1, 0.25f, 0.5f, 20), Livello(2, 0.1f, 0.04f, 150)};
    return p;
}

CondizioniProfilo Condizioni(float R = 3.17f, float S = 0.35f)
{
    CondizioniProfilo c;
    c.Rsi = 0.13f;
    c.Rse = 0.04f;
    c.R = R;
    c.S = S;
    return c;
}

std::vector<ElementoDisegno> DiColore(const DisegnoStruttura &d, QColor colore)
{
    std::vector<ElementoDisegno> e;
    for (const ElementoDisegno &x : d.elementi)
        if (x.tipo == ElementoDisegno::Tipo::Linea && x.colore == colore && x.spessore == 2)
            e.push_back(x);
    return e;
}

std::vector<ElementoDisegno> Riquadri(const DisegnoStruttura &d)
{
    std::vector<ElementoDisegno> e;
    for (const ElementoDisegno &x : d.elementi)
        if (x.tipo == ElementoDisegno::Tipo::Riquadro)
            e.push_back(x);
    return e;
}

QStringList Testi(const DisegnoStruttura &d)
{
    QStringList t;
    for (const ElementoDisegno &x : d.elementi)
        if (x.tipo == ElementoDisegno::Tipo::Testo)
            t << x.testo;
    return t;
}

// Half to even at three decimals, as the profile rounds (the default rounding mode).
float ArrotondaPariProva(double v, int)
{
    return float(std::nearbyint(v * 1000) / 1000);
}

const QColor Rosso(255, 0, 0), Blu(0, 0, 255), Verde(0, 255, 0);

class SezioneStruttura : public ::testing::Test {
protected:
    void SetUp() override { CaricaTabellaPressioneSaturazione(); }
};

} // namespace

TEST_F(SezioneStruttura, TemperatureProfileOfTheWorkedExample)
{
    const ProfiloTemperature p = CalcolaProfiloTemperature(Condizioni(), Parete());
    ASSERT_TRUE(p.disegnabile);
    EXPECT_EQ(p.N, 3);
    EXPECT_FLOAT_EQ(p.k, 3.2f);
    const float attese[] = {20, 18.975f, 15.032f, -4.684f, -4.9995f, -5};
    ASSERT_EQ(p.T.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(p.T[i], attese[i], 0.0005) << i;
    // The interfaces are rounded to three decimals.
    EXPECT_FLOAT_EQ(p.T[2], 15.032f);
    EXPECT_FLOAT_EQ(p.T[3], -4.684f);

    // The red line: two indoor segments, one per layer ending at 107.14 and 130, two outdoor ones.
    const auto linee = DiColore(DisegnoTemperature(Condizioni(), Parete(), "t", {}), Rosso);
    ASSERT_EQ(linee.size(), 6u);
    const double xFine[] = {46, 50, 50 + 0.25 / 0.35 * 80, 130, 134, 140};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(linee[i].b.x(), xFine[i], 1e-4) << i;
        EXPECT_NEAR(linee[i].b.y(), 3.2 * (attese[i] + 5) + 10, 0.01) << i;
    }
    EXPECT_NEAR(linee[2].b.x(), 107.14, 0.005);
    EXPECT_NEAR(linee[0].a.y(), 90, 1e-4);
}

TEST_F(SezioneStruttura, GlaserPressuresOfTheWorkedExample)
{
    const ProfiloGlaser g = CalcolaProfiloGlaser(Condizioni(), Parete());
    const float ps[] = {2338, 2194, 1709, 413, 402, 402};
    const float pv[] = {1169, 1169, 402.67f, 361.8f, 361.8f, 361.8f};
    ASSERT_EQ(g.Ps.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(g.Ps[i], ps[i]) << i;
        EXPECT_NEAR(g.Pv[i], pv[i], 0.01) << i;
    }
    EXPECT_NEAR(g.Z[1], 1.25e10, 1e4);
    EXPECT_NEAR(g.Z[2], 0.1 / 150e-12, 1e3);
    EXPECT_NEAR(g.sommaZ, 1.3167e10, 1e6);
    EXPECT_TRUE(g.vaporeDisegnabile);
    EXPECT_FLOAT_EQ(g.minimo, 361.8f);
    EXPECT_NEAR(g.kp, 0.040482, 1e-6);

    const DisegnoStruttura d = DisegnoGlaser(Condizioni(), Parete(), "g", {});
    const auto blu = DiColore(d, Blu), verde = DiColore(d, Verde);
    // Six segments each, and the legend's line.
    ASSERT_EQ(blu.size(), 7u);
    ASSERT_EQ(verde.size(), 7u);
    const double yBlu[] = {90, 84.17, 64.54, 12.07, 11.63, 11.63};
    const double yVerde[] = {42.68, 42.68, 11.65, 10, 10, 10};
    const double yb[] = {blu[0].a.y(), blu[1].b.y(), blu[2].b.y(), blu[3].b.y(), blu[4].b.y(), blu[5].b.y()};
    const double yv[] = {verde[0].a.y(), verde[1].b.y(), verde[2].b.y(), verde[3].b.y(), verde[4].b.y(),
                         verde[5].b.y()};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(yb[i], yBlu[i], 0.01) << i;
        EXPECT_NEAR(yv[i], yVerde[i], 0.01) << i;
        EXPECT_LE(yv[i], yb[i]) << "no condensation at point " << i;
    }
    // Within each stretch the green segments follow the blue ones, so green is on top.
    std::vector<QColor> ordine;
    for (const ElementoDisegno &e : d.elementi)
        if (e.tipo == ElementoDisegno::Tipo::Linea && e.spessore == 2)
            ordine.push_back(e.colore);
    const std::vector<QColor> atteso{Blu, Blu, Verde, Verde, Blu, Verde, Blu, Verde, Blu, Blu, Verde, Verde, Blu, Verde};
    EXPECT_EQ(ordine, atteso);
    EXPECT_TRUE(Testi(d).contains("P. vap."));
    EXPECT_TRUE(Testi(d).contains("P. sat."));
    EXPECT_EQ(Testi(d).filter("g").size(), 1);
}

TEST_F(SezioneStruttura, SectionBoxesNumbersAndHatches)
{
    const std::vector<StratoProfilo> tre{Livello(1, 0.02f, 1), Livello(2, 0.30f, 1), Livello(3, 0.015f, 1)};
    const DisegnoStruttura d = DisegnoSezione(tre, 0.335f, {});
    const auto r = Riquadri(d);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_DOUBLE_EQ(r[0].a.x(), 50);
    EXPECT_NEAR(r[0].b.x(), 54.78, 0.005);
    EXPECT_NEAR(r[1].b.x(), 126.42, 0.005);
    EXPECT_NEAR(r[2].b.x(), 130, 1e-4);
    EXPECT_EQ(r[1].a.y(), 10);
    EXPECT_EQ(r[1].b.y(), 90);
    EXPECT_EQ(Testi(d), QStringList({"Interno", "Esterno", "1", "2", "3"}));
    // Each number stands under its box's left edge, beside a blue tick from y 10 to 7.
    for (const ElementoDisegno &e : d.elementi) {
        if (e.tipo == ElementoDisegno::Tipo::Testo && e.testo == "2") {
            EXPECT_NEAR(e.a.x(), r[1].a.x(), 1e-9);
        }
    }

    // Layers without a hatch code take the styles 2..7 in turn, the counter stepping over every layer;
    // a picture layer is tiled and left transparent.
    QImage quadro(4, 4, QImage::Format_RGB32);
    quadro.fill(Qt::red);
    std::vector<StratoProfilo> sette;
    for (int i = 1; i <= 7; ++i)
        sette.push_back(Livello(i, 0.1f, 1, 0, 0, i == 6 ? 2 : 0));
    const std::vector<QImage> retini{quadro};
    const auto rs = Riquadri(DisegnoSezione(sette, 0.7f, retini));
    ASSERT_EQ(rs.size(), 7u);
    const Qt::BrushStyle stili[] = {Qt::HorPattern,   Qt::VerPattern, Qt::BDiagPattern, Qt::FDiagPattern,
                                    Qt::CrossPattern, Qt::NoBrush,    Qt::HorPattern};
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(rs[i].riempimento, stili[i]) << i;
    EXPECT_FALSE(rs[5].immagine.isNull());
    EXPECT_TRUE(rs[0].immagine.isNull());

    // A layer of no thickness gets no box; the next keeps its number and starts where the first ended.
    const std::vector<StratoProfilo> buco{Livello(1, 0.1f, 1), Livello(2, 0, 1), Livello(3, 0.1f, 1)};
    const DisegnoStruttura db = DisegnoSezione(buco, 0.2f, {});
    const auto rb = Riquadri(db);
    ASSERT_EQ(rb.size(), 2u);
    EXPECT_NEAR(rb[1].a.x(), 90, 1e-4);
    EXPECT_EQ(Testi(db), QStringList({"Interno", "Esterno", "1", "3"}));
    EXPECT_EQ(rb[1].riempimento, Qt::VerPattern);

    // A code 1 layer without its own picture, and a code beyond the list, are outlined and empty.
    const std::vector<StratoProfilo> senzaFigura{Livello(1, 0.1f, 1, 0, 0, 1), Livello(2, 0.1f, 1, 0, 0, 9)};
    const auto vuoti = Riquadri(DisegnoSezione(senzaFigura, 0.2f, retini));
    for (const auto &v : vuoti) {
        EXPECT_TRUE(v.immagine.isNull());
        EXPECT_EQ(v.riempimento, Qt::NoBrush);
    }
}

TEST_F(SezioneStruttura, EdgeCasesOfTheProfiles)
{
    // ti equal to te: every point at y 10.
    {
        CondizioniProfilo c = Condizioni();
        c.te = 20;
        const auto linee = DiColore(DisegnoTemperature(c, Parete(), "", {}), Rosso);
        ASSERT_FALSE(linee.empty());
        for (const auto &l : linee) {
            EXPECT_EQ(l.a.y(), 10);
            EXPECT_EQ(l.b.y(), 10);
        }
    }
    // Summer: ti 26, te 32, k 80/6, the profile below te drawn below y 10.
    {
        CondizioniProfilo c = Condizioni();
        c.ti = 26;
        c.te = 32;
        const ProfiloTemperature p = CalcolaProfiloTemperature(c, Parete());
        EXPECT_FLOAT_EQ(p.k, 80.0f / 6);
        EXPECT_EQ(p.T.back(), 32);
        EXPECT_LT(p.T[1], 32);
        EXPECT_EQ(p.T[4], 32) << "the outdoor point is never below te";
        EXPECT_LT(DiColore(DisegnoTemperature(c, Parete(), "", {}), Rosso)[0].a.y(), 10);
    }
    // A layer by conductance drops by (ti - te) / C / R, rounded to three decimals.
    {
        const std::vector<StratoProfilo> s{Livello(1, 0.05f, 0, 10, 5.88f)};
        const ProfiloTemperature p = CalcolaProfiloTemperature(Condizioni(1.0f, 0.05f), s);
        EXPECT_FLOAT_EQ(p.T[2], ArrotondaPariProva(p.T[1] - 25.0 / 5.88, 3));
    }
    // A layer with neither a conductivity nor a conductance adds no drop.
    {
        const std::vector<StratoProfilo> s{Livello(1, 0.1f, 0, 10), Livello(2, 0.1f, 0.5f, 10)};
        const ProfiloTemperature p = CalcolaProfiloTemperature(Condizioni(0.37f, 0.2f), s);
        EXPECT_FLOAT_EQ(p.T[2], ArrotondaPariProva(p.T[1], 3));
    }
    // One layer without permeability: the message once, only the blue line and its legend.
    {
        const std::vector<StratoProfilo> s{Livello(1, 0.1f, 0.5f, 20), Livello(2, 0.1f, 0.5f, 0), Livello(3, 0.1f, 0.5f, 0)};
        const DisegnoStruttura d = DisegnoGlaser(Condizioni(0.77f, 0.3f), s, "", {});
        EXPECT_EQ(Testi(d).count("Diagramma delle pressioni di vapore non visualizzabile"), 1);
        EXPECT_TRUE(DiColore(d, Verde).empty());
        EXPECT_EQ(DiColore(d, Blu).size(), 8u) << "seven segments and the legend";
        EXPECT_FALSE(Testi(d).contains("P. vap."));
    }
    // Twelve layers: the vapour pressure reaches the outdoor value at the outer surface.
    {
        std::vector<StratoProfilo> s;
        for (int i = 1; i <= 12; ++i)
            s.push_back(Livello(i, 0.02f * i, 0.3f + 0.1f * i, 5.0f * i));
        CondizioniProfilo c = Condizioni();
        c.S = SommaStrati(s).spessore;
        c.R = ResistenzaTotale(s, c.Rsi, c.Rse);
        const ProfiloGlaser g = CalcolaProfiloGlaser(c, s);
        ASSERT_EQ(g.temperature.N, 13);
        EXPECT_NEAR(g.Pv[13], g.Pv[15], 0.05);
        EXPECT_FLOAT_EQ(g.Pv[15], 90 * g.Ps[15] / 100);
        EXPECT_FLOAT_EQ(g.Pv[0], 50 * g.Ps[0] / 100);
    }
    // A layer of no thickness between others is left out of both profiles, as the section leaves it out.
    {
        const std::vector<StratoProfilo> s{Livello(1, 0.25f, 0.5f, 20), Livello(2, 0, 1, 1), Livello(3, 0.1f, 0.04f, 150)};
        const ProfiloGlaser g = CalcolaProfiloGlaser(Condizioni(), s);
        const ProfiloGlaser atteso = CalcolaProfiloGlaser(Condizioni(), Parete());
        EXPECT_EQ(g.temperature.T, atteso.temperature.T);
        EXPECT_EQ(g.Pv, atteso.Pv);
        const auto linee = DiColore(DisegnoTemperature(Condizioni(), s, "", {}), Rosso);
        ASSERT_EQ(linee.size(), 6u);
        EXPECT_NEAR(linee[3].b.x(), 130, 1e-4);
    }
    // R not positive: neither profile, the section and the title stay.
    {
        const DisegnoStruttura d = DisegnoGlaser(Condizioni(0), Parete(), "titolo", {});
        EXPECT_TRUE(DiColore(d, Blu).empty());
        EXPECT_EQ(Riquadri(d).size(), 2u);
        EXPECT_TRUE(Testi(d).contains("titolo"));
        EXPECT_FALSE(CalcolaProfiloTemperature(Condizioni(0), Parete()).disegnabile);
    }
    // A thickness of 0: nothing but the captions.
    EXPECT_EQ(DisegnoTemperature(Condizioni(3.17f, 0), Parete(), "t", {}).elementi.size(), 2u);
}

TEST_F(SezioneStruttura, SumsOfTheLayers)
{
    // 0.30 m of λ 0.9 and 0.05 m of λ 0.04 with Rsi 0.13 and Rse 0.04.
    const std::vector<StratoProfilo> s{Livello(1, 0.30f, 0.9f), Livello(2, 0.05f, 0.04f)};
    const float R = ResistenzaTotale(s, 0.13f, 0.04f);
    float atteso = 0.30f / 0.9f;
    atteso += 0.05f / 0.04f;
    atteso += 0.04f;
    atteso += 0.13f;
    EXPECT_EQ(R, atteso);
    EXPECT_NEAR(R, 1.7533, 5e-5);
    EXPECT_NEAR(1 / R, 0.5703, 5e-5);

    struct Caso {
        StratoProfilo strato;
        float resistenza;
    } casi[] = {
        {Livello(1, 0.1f, 0, 0, 2.5f), 0.4f},   // by conductance
        {Livello(1, 0.1f, 0.5f, 0, 2.5f), 0.2f}, // conductivity first
        {Livello(1, 0.1f, 0, 0, 0), 0},          // neither
    };
    for (const auto &c : casi)
        EXPECT_FLOAT_EQ(SommaStrati(std::span(&c.strato, 1)).resistenza, c.resistenza);

    StratoProfilo conDensita = Livello(1, 0.2f, 1), senza = Livello(2, 0.1f, 1);
    conDensita.densita = 1800;
    const std::vector<StratoProfilo> m{conDensita, senza};
    const TotaliStrati t = SommaStrati(m);
    EXPECT_FLOAT_EQ(t.spessore, 0.3f);
    EXPECT_FLOAT_EQ(t.massa, 360);
}

TEST_F(SezioneStruttura, LayersOfAProjectStructureType)
{
    // The project's types carry the same layers: slots in use, numbered by slot, with their hatch.
    StrutturaEdiliziaTipo t;
    t.Strati[1].spessore = 0.25f;
    t.Strati[1].materiale = {"S", "Mattone", "Laterizi", 1800, 20, 20, 0.5f, 0.84f, 10, 0, 0};
    t.Strati[3].spessore = 0.1f;
    t.Strati[3].materiale = {"S", "Isolante", "Isolanti", 30, 150, 150, 0.04f, 1.45f, 1, 0, 0};
    t.Strati[3].pattern = 1;
    t.Strati[3].customPattern = "png";
    t.Strati[5].spessore = 0.1f;   // a slot not in use
    const auto s = StratiProfiloTipo(t);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1].numero, 3);
    EXPECT_EQ(s[1].customPattern, QByteArray("png"));
    const TotaliStrati tot = SommaStrati(s);
    EXPECT_FLOAT_EQ(tot.massa, 1800 * 0.25f + 30 * 0.1f);
    const ProfiloGlaser g = CalcolaProfiloGlaser(Condizioni(), s);
    EXPECT_EQ(g.Ps, CalcolaProfiloGlaser(Condizioni(), Parete()).Ps);
}

namespace {

// The picture against its reference in tests/fixtures/sezioni; DERUVOD_RIGENERA_RIFERIMENTI=1 writes the
// reference instead (to be looked at before it is committed).
void ConfrontaConRiferimento(const QImage &immagine, const QString &nome)
{
    const QString percorso = QStringLiteral(DERUVOD_FIXTURES "/sezioni/") + nome + ".png";
    if (qEnvironmentVariableIntValue("DERUVOD_RIGENERA_RIFERIMENTI") == 1) {
        QDir().mkpath(QStringLiteral(DERUVOD_FIXTURES "/sezioni"));
        ASSERT_TRUE(immagine.save(percorso));
        return;
    }
    const QImage riferimento(percorso);
    ASSERT_FALSE(riferimento.isNull()) << percorso.toStdString();
    ASSERT_EQ(riferimento.size(), immagine.size());
    const QImage a = immagine.convertToFormat(QImage::Format_RGB32), b = riferimento.convertToFormat(QImage::Format_RGB32);
    int diversi = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 96)
                ++diversi;
        }
    // Room for the text's antialiasing of another font build, none for a moved line or box.
    EXPECT_LT(diversi, a.width() * a.height() / 400) << nome.toStdString();
}

} // namespace

TEST_F(SezioneStruttura, PicturesMatchTheirReferences)
{
    const std::vector<StratoProfilo> tre{Livello(1, 0.02f, 0.7f, 18), Livello(2, 0.30f, 0.6f, 25),
                                         Livello(3, 0.015f, 0.9f, 18)};
    CondizioniProfilo c = Condizioni();
    c.S = 0.335f;
    c.R = ResistenzaTotale(tre, c.Rsi, c.Rse);
    QImage quadretti(8, 8, QImage::Format_RGB32);
    quadretti.fill(Qt::white);
    {
        QPainter p(&quadretti);
        p.fillRect(0, 0, 4, 4, QColor(200, 120, 40));
        p.fillRect(4, 4, 4, 4, QColor(200, 120, 40));
    }
    const std::vector<QImage> retini{quadretti};
    std::vector<StratoProfilo> hatch = tre;
    hatch[1].pattern = 2;
    ConfrontaConRiferimento(DipingiDisegno(DisegnoSezione(hatch, c.S, retini), 600, 300), "sezione_tre_strati");
    ConfrontaConRiferimento(
        DipingiDisegno(DisegnoTemperature(c, hatch, TitoloDiagrammaTemperature(" Parete "), retini), 600, 300),
        "temperature_tre_strati");
    ConfrontaConRiferimento(DipingiDisegno(DisegnoGlaser(c, hatch, TitoloDiagrammaGlaser("Parete"), retini), 600, 300),
                            "glaser_tre_strati");
    std::vector<StratoProfilo> sette;
    for (int i = 1; i <= 7; ++i)
        sette.push_back(Livello(i, 0.05f, 1));
    ConfrontaConRiferimento(DipingiDisegno(DisegnoSezione(sette, 0.35f, {}), 600, 300), "sezione_sette_retini");
}
