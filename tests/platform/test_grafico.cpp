// The chart painter and the chart control: bar and pie charts as the climate archive and the charts
// window draw them.
#include "common/stampa_qstring.h"
#include "confronto_immagini.h"
#include "platform/grafico.h"
#include "platform/ui/controllo_grafico.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

// The match is exact, alpha included, so a pixel blended at an antialiased edge does not count as
// the colour.
bool Contiene(const QImage &im, const QColor &c)
{
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (im.pixelColor(x, y) == c)
                return true;
    return false;
}

// The irradiation chart of a climate record: seven series over twelve months.
void Irradiazioni(Grafico &g)
{
    const QStringList mesi{"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"};
    g.Clear();
    g.Inizia(12, QStringLiteral("Graph"));
    g.SetTitolo(QString::fromUtf8("Irradiazioni solari [MJ/m²] - TORINO"));
    // Order matters: the first entry becomes series 1 and the last series 7, the numbers the loop
    // below uses.
    const std::vector<std::pair<const char *, QColor>> serie = {
        {"Hbh", QColor(0, 0, 255)}, {"Hdh", QColor(255, 0, 0)},     {"Hs", QColor(0, 255, 0)},   {"Hso/se", QColor(255, 0, 255)},
        {"He/o", QColor(255, 255, 0)}, {"Hno/ne", QColor(0, 255, 255)}, {"Hn", QColor(255, 255, 255)}};
    for (const auto &[nome, colore] : serie)
        g.AggiungiSerie(QString::fromLatin1(nome), colore);
    for (int k = 1; k <= 7; ++k)
        for (int m = 1; m <= 12; ++m) {
            // Each series rises to June and July and falls again, and a lower series number gives
            // taller bars. Series 1 peaks at 7 * 6 * 1.7 = 71.4; series 7 starts in January at 1 *
            // 1 * 1.7 = 1.7.
            g.SetValore(k, m, (8 - k) * (6.5 - std::abs(6.5 - m)) * 1.7);
            g.SetEtichetta(m, mesi[m - 1]);
        }
}

TEST(Grafico, ScalaDellAsse)
{
    struct Caso {
        double minimo, massimo, inizio, fine, passo;
    };
    // In these cases the axis always takes in zero and ends on whole steps: -3.2 to 24 with step
    // 10 becomes -10 to 30, and 5 to 7 starts from 0. An empty range still gets a usable axis, 0
    // to 1.
    for (const Caso &c : {Caso{0, 0, 0, 1, 0.2}, Caso{0, 23.5, 0, 25, 5}, Caso{-3.2, 24, -10, 30, 10},
                          Caso{0, 1234, 0, 1250, 250}, Caso{-0.4, -0.1, -0.4, 0, 0.1}, Caso{5, 7, 0, 8, 2}}) {
        const ScalaAsse s = CalcolaScalaAsse(c.minimo, c.massimo);
        EXPECT_DOUBLE_EQ(s.inizio, c.inizio) << c.minimo << " " << c.massimo;
        EXPECT_DOUBLE_EQ(s.fine, c.fine) << c.minimo << " " << c.massimo;
        EXPECT_DOUBLE_EQ(s.passo, c.passo) << c.minimo << " " << c.massimo;
    }
}

TEST(Grafico, PuntiESerieNumeratiDaUno)
{
    Grafico g;
    g.Inizia(12, QStringLiteral("Graph"));
    EXPECT_EQ(g.AggiungiSerie(QStringLiteral("[°C]"), Qt::blue), 1);
    // Point 12 is the last valid one. The refusals below cover both ends of the range, a series
    // that was never added and a value that is not a number.
    EXPECT_TRUE(g.SetValore(1, 12, -2.5));
    EXPECT_FALSE(g.SetValore(1, 13, 1));
    EXPECT_FALSE(g.SetValore(2, 1, 1));
    EXPECT_FALSE(g.SetValore(1, 0, 1));
    EXPECT_FALSE(g.SetValore(1, 1, std::nan("")));
    EXPECT_FALSE(g.SetEtichetta(13, QStringLiteral("x")));
    EXPECT_EQ(g.Valore(1, 12), -2.5);
    EXPECT_EQ(g.Nome(), QStringLiteral("Graph"));
    // A series added before the points are set gets them too.
    g.Inizia(3);
    // No series is added after the second Inizia, so success here means that series 1 outlived
    // that call.
    EXPECT_TRUE(g.SetValore(1, 3, 4));
    g.Clear();
    EXPECT_EQ(g.Serie(), 0);
    EXPECT_EQ(g.Punti(), 0);
    EXPECT_EQ(g.Titolo(), QString());
}

TEST(Grafico, IstogrammaETortaDiRiferimento)
{
    // The default locale applies to the whole process and can change how numbers are written, so
    // it is fixed before drawing and set to the system's at the end.
    QLocale::setDefault(QLocale::c());
    Grafico barre;
    Irradiazioni(barre);
    EXPECT_TRUE(UgualeAlRiferimento(barre.Immagine(640, 360), QStringLiteral("grafico_barre.png")));

    Grafico torta(Grafico::Tipo::Torta);
    torta.SetTitolo(QStringLiteral("Dispersioni per trasmissione e ventilazione [%]"));
    torta.SetMostraValori(true);
    torta.AggiungiFetta(45, QColor(0, 0, 255), QStringLiteral("Strutture opache"));
    torta.AggiungiFetta(25, QColor(255, 0, 0), QStringLiteral("Serramenti"));
    torta.AggiungiFetta(10, QColor(0, 255, 0), QStringLiteral("Ponti termici"));
    torta.AggiungiFetta(0, QColor(255, 0, 255), QStringLiteral("Nessuna"));   // takes no room
    torta.AggiungiFetta(20, QColor(255, 255, 0), QStringLiteral("Ventilazione"));
    EXPECT_TRUE(UgualeAlRiferimento(torta.Immagine(480, 320), QStringLiteral("grafico_torta.png")));
    QLocale::setDefault(QLocale::system());
}

// Where the percentages land: on the slices of a wide pie; for a thin slice, whose label inside
// would cover its neighbour, outside the pie and off the slice itself.
TEST(Grafico, LaPercentualeDiUnaFettaSottileStaFuori)
{
    struct Caso {
        double a, b;
        bool fuori;
    };
    for (const Caso &c : {Caso{50, 50, false}, Caso{99, 1, true}}) {
        SCOPED_TRACE(c.b);
        // The two images differ only in whether percentages are shown, so the pixels that differ
        // between them belong to the labels.
        QImage immagini[2];
        for (int k = 0; k < 2; ++k) {
            Grafico t(Grafico::Tipo::Torta);
            t.SetMostraValori(k == 1);
            t.AggiungiFetta(c.a, QColor(0, 0, 200), QString());
            t.AggiungiFetta(c.b, QColor(0, 200, 0), QString());
            immagini[k] = t.Immagine(300, 300);
        }
        // The corner lies outside the pie, so it gives the background colour.
        const QColor sfondo = immagini[0].pixelColor(0, 0);
        int cambiati = 0, suSfondo = 0, suFettaPiccola = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x)
                if (immagini[0].pixel(x, y) != immagini[1].pixel(x, y)) {
                    ++cambiati;
                    if (immagini[0].pixelColor(x, y) == sfondo)
                        ++suSfondo;
                    if (immagini[0].pixelColor(x, y) == QColor(0, 200, 0))
                        ++suFettaPiccola;
                }
        // Without this check a label that was never drawn would satisfy the zero counts below.
        ASSERT_GT(cambiati, 20);
        if (c.fuori) {
            EXPECT_GT(suSfondo, 10);
            EXPECT_EQ(suFettaPiccola, 0);
        } else {
            EXPECT_EQ(suSfondo, 0);
            EXPECT_GT(suFettaPiccola, 10);
        }
    }
}

TEST(Grafico, ValoriTuttiNulli)
{
    Grafico g;
    g.Inizia(12, QStringLiteral("Graph"));
    g.SetTitolo(QStringLiteral("Temperature esterne - TORINO"));
    g.AggiungiSerie(QStringLiteral("[°C]"), QColor(0, 0, 255));
    // The values are left as Inizia set them. The crop below drops the right 100 columns, and 40
    // rows at top and bottom, to keep the legend's blue square out of the search.
    const QImage barre = g.Immagine(400, 300);
    // The legend shows the series' colour in a small square; no bar has any height.
    QImage piano = barre.copy(0, 40, 300, 220);
    EXPECT_FALSE(Contiene(piano, QColor(0, 0, 255)));

    Grafico t(Grafico::Tipo::Torta);
    t.AggiungiFetta(0, QColor(255, 0, 0), QString());
    // A negative slice must draw nothing, just like a zero one, even though the total is then
    // below zero.
    t.AggiungiFetta(-5, QColor(255, 0, 0), QString());
    EXPECT_FALSE(Contiene(t.Immagine(200, 200), QColor(255, 0, 0)));
}

TEST(ControlloGrafico, LImmagineEQuellaDellUltimoDisegno)
{
    // The page is declared before its child control so that the control is destroyed first and
    // detaches itself. In the opposite order the page would delete an object that lives on the
    // stack.
    QWidget pagina;
    pagina.resize(700, 420);
    ControlloGrafico c(Grafico::Tipo::Barre, &pagina);
    // Move takes units of which 15 make a pixel here: 9000 / 15 = 600 and 5400 / 15 = 360.
    c.Move(0, 0, 9000, 5400);
    EXPECT_EQ(c.geometry(), QRect(0, 0, 600, 360));
    EXPECT_TRUE(c.Picture().isNull());
    Irradiazioni(c.Dati());
    pagina.show();
    c.Draw();
    const QImage prima = c.Picture();
    ASSERT_EQ(prima.size(), QSize(600, 360));
    // New data show only at the next Draw.
    c.Dati().SetTitolo(QStringLiteral("altro"));
    // This value was 71.4, the peak of the first series, so the next Draw has a bar to change as
    // well as the title.
    c.Dati().SetValore(1, 6, 0);
    EXPECT_EQ(c.Picture(), prima);
    QCoreApplication::processEvents();
    // Both images are brought to one format because QImage comparison also takes the format into
    // account.
    const QImage schermo = c.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(schermo, prima.convertToFormat(QImage::Format_RGB32));
    // The result of save is ignored, so a failed write does not fail the test.
    schermo.save(QCoreApplication::applicationDirPath() + QStringLiteral("/grafico_schermo.png"));
    c.Draw();
    EXPECT_NE(c.Picture(), prima);
}

} // namespace
