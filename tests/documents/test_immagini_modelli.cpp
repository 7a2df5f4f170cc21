// The stock pictures: one store with every key the documents and the class pictures ask for, each at
// the size the documents lay it out, looked at on one contact sheet.
#include "confronto_classi.h"

#include "documents/classi/immagini_modelli.h"
#include "platform/lista_immagini.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

TEST(ImmaginiModelli, OgniChiaveAllaSuaDimensione)
{
    struct Caso {
        const char *chiave;
        int w, h;
    };
    // Sizes the certificates lay the pictures out at; 0 where the documents stretch them to a box.
    const Caso casi[] = {
        {"riquadro", 20, 20},       {"riquadroOK", 20, 20},           {"termosifone", 32, 33},  {"ventilatore", 32, 33},
        {"illuminazione", 32, 33},  {"condizionatore", 32, 33},       {"acs", 32, 33},          {"ingranaggio", 32, 32},
        {"headerAPE", 1460, 152},   {"headerConvenzionale", 1416, 142}, {"headerAQE", 1460, 152}, {"tabellaFaccine", 1016, 86},
        {"tabellaCodici", 1083, 366}, {"ok", 0, 0},                   {"inverno", 0, 0},        {"estate", 0, 0},
        {"facciaCheRide", 0, 0},    {"facciaSeria", 0, 0},            {"facciaTriste", 0, 0},   {"ape2015", 0, 0},
        {"logoEmiliaRomagna", 0, 0}, {"latoEmiliaRomagna", 0, 0},     {"superbonus", 0, 0},
    };
    EXPECT_EQ(ImmaginiModelli().Count(), int(std::size(casi)));
    for (const Caso &c : casi) {
        const QImage img = ImmagineModello(QString::fromLatin1(c.chiave));
        ASSERT_FALSE(img.isNull()) << c.chiave;
        if (c.w > 0) {
            EXPECT_EQ(img.size(), QSize(c.w, c.h)) << c.chiave;
        }
    }
    EXPECT_TRUE(ImmagineModello(QStringLiteral("nessuna")).isNull());
    // The same picture every time: the store is drawn once.
    EXPECT_EQ(ImmagineModello(QStringLiteral("ok")).cacheKey(), ImmagineModello(QStringLiteral("ok")).cacheKey());

    // Room for the region's picture on the left of the two headers that print it.
    for (const char *chiave : {"headerAPE", "headerAQE"}) {
        const QImage img = ImmagineModello(QString::fromLatin1(chiave));
        for (int y = 10; y < img.height() - 10; y += 20)
            EXPECT_EQ(img.pixelColor(80, y), QColor(Qt::white)) << chiave << " " << y;
        EXPECT_NE(img.pixelColor(400, 76), QColor(Qt::white)) << chiave;
    }
    // The AQE band runs from red on the left to green on the right.
    const QImage aqe = ImmagineModello(QStringLiteral("headerAQE"));
    EXPECT_GT(aqe.pixelColor(170, 140).red(), aqe.pixelColor(170, 140).green());
    EXPECT_GT(aqe.pixelColor(1440, 140).green(), aqe.pixelColor(1440, 140).red());
}

TEST(ImmaginiModelli, FoglioDiProva)
{
    // Every picture on one sheet, in the order of the store, each in a cell of 500 x 170 pixels.
    const QStringList chiavi = ChiaviImmaginiModelli();
    ASSERT_EQ(chiavi.size(), 23);
    const int colonne = 3, cella = 500, alta = 170;
    QImage foglio(colonne * cella, int((chiavi.size() + colonne - 1) / colonne) * alta, QImage::Format_RGB32);
    foglio.fill(QColor(235, 235, 235));
    QPainter p(&foglio);
    for (int i = 0; i < chiavi.size(); ++i) {
        const QImage img = ImmagineModello(chiavi[i]);
        const QRect r((i % colonne) * cella + 5, (i / colonne) * alta + 5, cella - 10, alta - 30);
        // Small icons are shown four times their size, large pictures shrunk into the cell.
        const QSize s = img.size().scaled(r.size(), Qt::KeepAspectRatio).boundedTo(img.size() * 4);
        p.drawImage(QRect(r.topLeft(), s), img);
        p.setPen(Qt::black);
        p.drawText(QRect(r.left(), r.bottom() + 2, r.width(), 20), Qt::AlignLeft, chiavi[i]);
    }
    p.end();
    EXPECT_TRUE(UgualeAlRiferimentoClassi(foglio, QStringLiteral("immagini_modelli.png"), 0.01));
}

} // namespace
