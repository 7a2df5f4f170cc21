// The picture-box drawing surface: what the class pictures are drawn with.
#include "confronto_immagini.h"
#include "platform/colori_ole.h"
#include "platform/superficie_disegno.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

// Bounding box of what is not `sfondo` in the image.
QRect Inchiostro(const QImage &im, QRgb sfondo = qRgb(255, 255, 255))
{
    QRect r;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if ((im.pixel(x, y) & 0xFFFFFF) != (sfondo & 0xFFFFFF))
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

// The six-corner class arrow, corners in twips turned into pixels of the surface.
std::vector<QPoint> Freccia(const SuperficieDisegno &s, float x, float y, float h, float l)
{
    const std::array<QPointF, 6> t = {QPointF(x - 50, y), QPointF(x + 150, y + h / 2), QPointF(x - 50, y + h),
                                      QPointF(x + l, y + h), QPointF(x + l + 200, y + h / 2), QPointF(x + l, y)};
    std::vector<QPoint> p;
    for (const QPointF &v : t)
        p.emplace_back(int(std::lround(s.ScaleX(v.x()))), int(std::lround(s.ScaleY(v.y()))));
    return p;
}

TEST(SuperficieDisegno, DisegnoDiRiferimento)
{
    const std::array<std::uint32_t, 10> colori = {0x247F31, 0x379000, 0x479E56, 0x0DC097, 0x00D2C9,
                                                  0x00EDFF, 0x00C4FC, 0x3C81EE, 0x7863C8, 0x1A00E2};
    SuperficieDisegno s;
    s.SetDimensioni(6000, 7200);
    s.SetBackColor(Qt::white);
    s.SetForeColor(Qt::black);
    for (int i = 0; i < 10; ++i)
        s.Poligono(Freccia(s, 300, 300 + i * 640.f, 560, 1200 + i * 300.f), ColoreOLE(colori[std::size_t(i)]));
    s.SetDrawWidth(2);
    s.Box(100, 100, 5900, 7100, ColoreOLE(0x7F3F00));
    s.BoxFill(4600, 300, 5700, 860, ColoreOLE(0x00EDFF));
    s.Line(4600, 1000, 5700, 1600, Qt::red);
    EXPECT_EQ(s.CurrentX(), 5700);
    EXPECT_EQ(s.CurrentY(), 1600);
    s.LineTo(4600, 2200, Qt::blue);
    QImage tick(8, 8, QImage::Format_RGB32);
    tick.fill(Qt::green);
    s.PaintPicture(tick, 4600, 2400, 1100, 550);
    s.PaintPicture(tick, 4600, 3100);
    EXPECT_TRUE(UgualeAlRiferimento(s.Image(), QStringLiteral("superficie_classi.png"), 0.0));
    // A filled box takes its colour inside; the arrow of class G is red.
    EXPECT_EQ(s.Image().pixelColor(int(s.ScaleX(5000)), int(s.ScaleY(500))), ColoreOLE(0x00EDFF));
    EXPECT_EQ(s.Image().pixelColor(int(s.ScaleX(1000)), int(s.ScaleY(300 + 9 * 640 + 280))), QColor(226, 0, 26));
}

TEST(SuperficieDisegno, PuntoCorrenteTestoEScala)
{
    SuperficieDisegno s;
    s.SetDimensioni(2880, 1440);
    EXPECT_EQ(s.Image().size(), QSize(192, 96));   // 15 twips a pixel
    EXPECT_DOUBLE_EQ(s.ScaleX(1440), 96.0);
    EXPECT_EQ(s.Width(), 2880);

    // A new back colour clears the surface to it.
    s.BoxFill(0, 0, 600, 600, Qt::black);
    s.SetBackColor(QColor(0, 0, 255));
    EXPECT_FALSE(Inchiostro(s.Image(), qRgb(0, 0, 255)).isValid());
    s.SetBackColor(Qt::white);

    // Text at the current point; every line ends at the left edge of the next one.
    s.SetFontSize(12);
    const double riga = s.TextHeight(QStringLiteral("X"));
    s.SetCurrentX(1000);
    s.SetCurrentY(100);
    s.Print(QStringLiteral("Ab\nCd"));
    EXPECT_EQ(s.CurrentX(), 0);
    EXPECT_NEAR(s.CurrentY(), 100 + 2 * riga, 0.01);
    const QRect inchiostro = Inchiostro(s.Image());
    ASSERT_TRUE(inchiostro.isValid());
    EXPECT_LT(inchiostro.left(), s.ScaleX(1000));   // the second line starts at x = 0
    EXPECT_GE(inchiostro.top(), int(s.ScaleY(100)));
    EXPECT_GT(s.TextWidth(QStringLiteral("Abcdef")), s.TextWidth(QStringLiteral("A")));

    // Cls goes back to the scale origin.
    s.SetScaleLeft(-100);
    s.SetScaleTop(-200);
    s.Cls();
    EXPECT_EQ(s.CurrentX(), -100);
    EXPECT_EQ(s.CurrentY(), -200);
    EXPECT_FALSE(Inchiostro(s.Image()).isValid());
    // With the origin moved, (−100, −200) is the surface's corner.
    s.BoxFill(-100, -200, -100 + 150, -200 + 150, Qt::black);
    EXPECT_EQ(s.Image().pixelColor(0, 0), QColor(Qt::black));
}

TEST(SuperficieDisegno, PoligoniTestoRuotatoEImmagine)
{
    SuperficieDisegno s;
    s.SetDimensioni(3000, 3000);
    EXPECT_FALSE(s.Poligono({QPoint(0, 0), QPoint(10, 10)}, Qt::red));
    // Only the first 255 corners count: the corners after them, far away, draw nothing.
    std::vector<QPoint> molti;
    for (int i = 0; i < 255; ++i)
        molti.emplace_back(10 + (i % 2) * 40, 10 + i / 6);
    molti.emplace_back(190, 190);
    molti.emplace_back(195, 150);
    EXPECT_TRUE(s.Poligono(molti, Qt::red));
    EXPECT_EQ(s.Image().pixelColor(190, 185), QColor(Qt::white));

    // Text turned by 90 degrees runs upwards from its point.
    s.Cls();
    s.SetFontSize(14);
    EXPECT_FALSE(s.TestoRuotato(100, 180, QString(), 90));
    EXPECT_TRUE(s.TestoRuotato(100, 180, QStringLiteral("Ruotato"), 90));
    const QRect r = Inchiostro(s.Image());
    ASSERT_TRUE(r.isValid());
    EXPECT_GT(r.height(), 2 * r.width());
    EXPECT_LE(r.bottom(), 181);
    EXPECT_GE(r.left(), 99);

    // Automatic sizing takes the picture's size and keeps it under the drawing.
    QImage stemma(40, 30, QImage::Format_RGB32);
    stemma.fill(Qt::darkGreen);
    s.SetAutoSize(true);
    s.SetPicture(stemma);
    EXPECT_EQ(s.Image().size(), QSize(40, 30));
    s.Line(0, 0, 150, 150, Qt::black);
    s.Cls();
    EXPECT_EQ(s.Image().pixelColor(5, 20), QColor(Qt::darkGreen));
}

TEST(ColoriOLE, ValoriEColoriDiSistema)
{
    EXPECT_EQ(ColoreOLE(0x1A00E2), QColor(226, 0, 26));
    EXPECT_EQ(ValoreOLE(QColor(49, 127, 36)), 0x247F31u);
    EXPECT_EQ(ColoreOLE(0x8000000F), ColoreSistema(15));
    EXPECT_EQ(ColoreSistema(12), QColor(171, 171, 171));
    EXPECT_EQ(PixelDaTwips(1000, 96), 67);
    EXPECT_EQ(TwipsDaPixel(67, 96), 1005);
}

} // namespace
