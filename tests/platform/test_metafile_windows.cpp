// Placeable metafiles: the 22-byte header with box, resolution and checksum, and the replayed
// ordinary metafile behind it, read back word by word.
#include "platform/metafile_windows.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::uint16_t W(const QByteArray &b, int offset)
{
    return std::uint16_t(std::uint8_t(b[offset]) | (std::uint8_t(b[offset + 1]) << 8));
}

std::uint32_t D(const QByteArray &b, int offset) { return W(b, offset) | (std::uint32_t(W(b, offset + 2)) << 16); }

QByteArray Leggi(const QString &percorso)
{
    QFile f(percorso);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

struct Record {
    std::uint32_t parole;
    std::uint16_t funzione;
    std::vector<std::int16_t> parametri;
};

// The records of the ordinary metafile that starts at `inizio`, after its 18-byte header.
std::vector<Record> Records(const QByteArray &b, int inizio)
{
    std::vector<Record> r;
    int p = inizio + 18;
    while (p + 6 <= b.size()) {
        Record x{D(b, p), W(b, p + 4), {}};
        for (std::uint32_t i = 3; i < x.parole; ++i)
            x.parametri.push_back(std::int16_t(W(b, p + int(i) * 2)));
        r.push_back(x);
        if (x.parole < 3)
            break;
        p += int(x.parole) * 2;
    }
    return r;
}

TEST(MetafilePiazzabile, HeaderChecksumAndReplayedRecords)
{
    // A view of a few lines drawn with one pen.
    MetafileWindows vista;
    const int penna = vista.CreatePenIndirect(0, 1, 0x0000FF);
    vista.SelectObject(penna);
    vista.MoveTo(10, 20);
    vista.LineTo(290, 20);
    vista.Polyline({{0, 0}, {150, 199}, {299, 0}});
    vista.DeleteObject(penna);

    QTemporaryDir dir;
    const QString percorso = dir.filePath("vista.wmf");
    ASSERT_TRUE(SalvaMetafilePiazzabile(percorso, &vista, 299, 199, 0, 0));
    const QByteArray b = Leggi(percorso);
    ASSERT_GE(b.size(), 22 + 18);

    EXPECT_EQ(D(b, 0), 0x9AC6CDD7u);
    EXPECT_EQ(W(b, 4), 0);
    EXPECT_EQ(W(b, 6), 0);
    EXPECT_EQ(W(b, 8), 0);
    EXPECT_EQ(W(b, 10), 300);
    EXPECT_EQ(W(b, 12), 200);
    EXPECT_EQ(W(b, 14), 1000);
    EXPECT_EQ(D(b, 16), 0u);
    EXPECT_EQ(W(b, 20), 0x5711 ^ 300 ^ 200 ^ 1000);

    // The ordinary metafile: memory type, 9-word header, version 3.0, size in words, one object.
    EXPECT_EQ(W(b, 22), 1);
    EXPECT_EQ(W(b, 24), 9);
    EXPECT_EQ(W(b, 26), 0x0300);
    EXPECT_EQ(D(b, 28) * 2, std::uint32_t(b.size() - 22));
    EXPECT_EQ(W(b, 32), 1);
    EXPECT_EQ(D(b, 34), 3u + 7u);   // the polyline's record is the largest

    const std::vector<Record> r = Records(b, 22);
    ASSERT_EQ(r.size(), 9u);
    EXPECT_EQ(r[0].funzione, 0x020C);   // window extent (y, x)
    EXPECT_EQ(r[0].parametri, (std::vector<std::int16_t>{200, 300}));
    EXPECT_EQ(r[1].funzione, 0x0103);   // anisotropic mapping
    EXPECT_EQ(r[1].parametri, (std::vector<std::int16_t>{8}));
    EXPECT_EQ(r[2].funzione, 0x02FA);
    EXPECT_EQ(r[2].parametri, (std::vector<std::int16_t>{0, 1, 0, 0x00FF, 0}));
    EXPECT_EQ(r[3].funzione, 0x012D);
    EXPECT_EQ(r[4].funzione, 0x0214);
    EXPECT_EQ(r[4].parametri, (std::vector<std::int16_t>{20, 10}));
    EXPECT_EQ(r[5].funzione, 0x0213);
    EXPECT_EQ(r[6].funzione, 0x0325);
    EXPECT_EQ(r[6].parametri, (std::vector<std::int16_t>{3, 0, 0, 150, 199, 299, 0}));
    EXPECT_EQ(r[7].funzione, 0x01F0);
    EXPECT_EQ(r[8].funzione, 0x0000);   // end record
    EXPECT_EQ(r[8].parole, 3u);
}

TEST(MetafilePiazzabile, OffsetBoxAndNullMetafile)
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath("vista.wmf");
    MetafileWindows vuoto;
    ASSERT_TRUE(SalvaMetafilePiazzabile(percorso, &vuoto, 99, 49, -10, 5));
    QByteArray b = Leggi(percorso);
    EXPECT_EQ(std::int16_t(W(b, 6)), -10);
    EXPECT_EQ(W(b, 8), 5);
    std::uint16_t somma = 0;
    for (int i = 0; i < 20; i += 2)
        somma ^= W(b, i);
    EXPECT_EQ(W(b, 20), somma);
    EXPECT_EQ(Records(b, 22).size(), 3u);   // extent, mapping, end

    // A null metafile replaces the old file with an empty one.
    SalvaMetafilePiazzabile(percorso, nullptr, 99, 49, 0, 0);
    EXPECT_TRUE(QFile::exists(percorso));
    EXPECT_EQ(Leggi(percorso).size(), 0);

    // A file that cannot be created is not written, and nothing fails.
    EXPECT_FALSE(SalvaMetafilePiazzabile(dir.filePath("manca/vista.wmf"), &vuoto, 9, 9, 0, 0));
}

TEST(MetafileWindows, ObjectSlotsAreReused)
{
    MetafileWindows m;
    const int a = m.CreatePenIndirect(0, 1, 0);
    const int b = m.CreatePenIndirect(0, 2, 0);
    m.DeleteObject(a);
    const int c = m.CreatePenIndirect(0, 3, 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(W(m.Bits(), 10), 2);   // never more than two at once
}

} // namespace
