// The climate archive's three bar charts of a municipality against reference pictures in
// tests/fixtures/archives. The references were drawn by this routine at 480 x 320 and then checked by
// eye with an image viewer before they were stored: the three titles with the municipality's name,
// the months "gen" to "dic" under twelve groups of bars, the temperatures' January bar below the zero
// line and the July bar the highest, the seven irradiation series in their colours with the legend,
// the pressures rising to their summer top. A drawing that moves a bar, a label or a colour fails here;
// anti-aliased edges may differ by a few pixels. DERUVOD_RIGENERA_IMMAGINI=1 writes them anew (look
// at them before committing).
#include "model/dati_climatici.h"
#include "model/grafici_dati_climatici.h"
#include "platform/confronto_immagini.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <array>

namespace {

// A Po-valley municipality with monthly values of the size its climate has (a January below zero).
TipoDatiClimatici Pianura()
{
    TipoDatiClimatici d;
    d.comune = QStringLiteral("CREMONA ");
    const float te[12] = {-0.6f, 3.2f, 8.4f, 13.2f, 17.4f, 21.8f, 24.2f, 23.4f, 19.6f, 13.4f, 7.2f, 2.0f};
    const float dir[12] = {2.2f, 3.9f, 6.6f, 8.7f, 11.0f, 12.4f, 13.6f, 11.0f, 8.0f, 4.6f, 2.4f, 1.8f};
    const float dif[12] = {1.8f, 2.6f, 3.8f, 5.0f, 6.0f, 6.4f, 6.0f, 5.2f, 4.2f, 3.0f, 2.0f, 1.6f};
    const float sud[12] = {7.4f, 9.3f, 11.0f, 10.4f, 9.5f, 9.0f, 9.6f, 10.6f, 11.7f, 10.3f, 7.5f, 6.8f};
    const float pr[12] = {574, 629, 755, 1018, 1301, 1697, 1906, 1905, 1567, 1191, 857, 636};
    for (int m = 1; m <= 12; ++m) {
        const auto i = std::size_t(m);
        d.temperature_esterne[i] = te[m - 1];
        d.irraggiamenti[i][1] = dir[m - 1];
        d.irraggiamenti[i][2] = dif[m - 1];
        d.irraggiamenti[i][3] = sud[m - 1];
        d.irraggiamenti[i][4] = sud[m - 1] * 0.85f;
        d.irraggiamenti[i][5] = sud[m - 1] * 0.65f;
        d.irraggiamenti[i][6] = sud[m - 1] * 0.40f;
        d.irraggiamenti[i][7] = dif[m - 1] * 1.1f;
        d.pressioni[i] = pr[m - 1];
    }
    return d;
}

long PixelDelColore(const QImage &im, QRgb colore)
{
    const QImage x = im.convertToFormat(QImage::Format_RGB32);
    long n = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c)
            n += (x.pixel(c, r) & 0xFFFFFF) == (colore & 0xFFFFFF);
    return n;
}

const char *const Nomi[3] = {"grafico_clima_temperature.png", "grafico_clima_irradiazioni.png", "grafico_clima_pressioni.png"};

} // namespace

TEST(GraficiClimaticiRiferimento, TheThreeChartsMatchTheirReferences)
{
    const std::array<QImage, 3> immagini = ImmaginiGraficiDatiClimatici(Pianura(), 480, 320);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(UgualeAlRiferimentoIn("archives", immagini[std::size_t(i)], QLatin1String(Nomi[i]), 0.002));
}

TEST(GraficiClimaticiRiferimento, ARecordOfZerosDrawsNoBars)
{
    // The bars of the temperatures and pressures are blue (0, 0, 255); with every value 0 none shows,
    // while the municipality's pictures show them.
    TipoDatiClimatici zero;
    zero.comune = QStringLiteral("CREMONA");
    const std::array<QImage, 3> vuote = ImmaginiGraficiDatiClimatici(zero, 480, 320);
    const std::array<QImage, 3> piene = ImmaginiGraficiDatiClimatici(Pianura(), 480, 320);
    for (int i : {0, 2}) {
        EXPECT_GT(PixelDelColore(piene[std::size_t(i)], qRgb(0, 0, 255)), 500) << Nomi[i];
        EXPECT_LT(PixelDelColore(vuote[std::size_t(i)], qRgb(0, 0, 255)), 100) << Nomi[i];
    }
}
