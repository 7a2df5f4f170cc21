// The drawing as a placeable metafile: header and checksum recomputed here, the records walked, and
// the colours the painter gave its pens.
#include "dxf_support.h"
#include "render_support.h"

#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <set>

namespace {

uint16_t word(const QByteArray &b, qsizetype at) { return uint16_t(uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8)); }
uint32_t dword(const QByteArray &b, qsizetype at) { return word(b, at) | (uint32_t(word(b, at + 2)) << 16); }

struct Record {
    uint16_t function;
    std::vector<uint16_t> params;
};

}   // namespace

TEST(PainterMetafile, HeaderChecksumRecordsAndByBlockColour)
{
    auto d = NewPlan();
    d->AddLayer(QStringLiteral("BLU"), 5);
    d->AddBlock(QStringLiteral("B"));
    AddToBlock(*d, QStringLiteral("B"), "LINE", [](PlanixEntity &e) { e.setX1(20), e.setY1(10); }, QStringLiteral("BLU"), 0);
    Add(*d, "INSERT", [](PlanixEntity &e) { e.setBlockName(QStringLiteral("B")), e.setX0(110), e.setY0(10); },
        QStringLiteral("0"), 1);
    Line(*d, 100, 50, 300, 50, QStringLiteral("BLU"));
    Add(*d, "SOLID", [](PlanixEntity &e) {
        e.setX0(200), e.setY0(10), e.setX1(220), e.setY1(10), e.setX2(200), e.setY2(30), e.setX3(220), e.setY3(30);
    }, QStringLiteral("0"), 3);
    Add(*d, "TEXT", [](PlanixEntity &e) { e.setText(QStringLiteral("Perché")), e.setX0(150), e.setY0(80), e.setg40(8); });
    PlanixCanvas c(*d);
    c.Resize(400, 200);
    d->MinX = 100, d->MinY = 0, d->MaxX = 300, d->MaxY = 100;
    c.Regen();
    QTemporaryDir dir;
    Events ev(*d);
    ASSERT_TRUE(c.SaveWMF(dir.filePath(QStringLiteral("pianta.WMF"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("pianta.WMF.wmf"))));
    ASSERT_TRUE(c.SaveWMF(dir.filePath(QStringLiteral("pianta"))));
    EXPECT_EQ(ev.failures(), 0);
    QFile f(dir.filePath(QStringLiteral("pianta.wmf")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    ASSERT_GT(b.size(), 22 + 18);

    // The placeable header: key, bounding box, units per inch and its checksum.
    EXPECT_EQ(dword(b, 0), 0x9AC6CDD7u);
    const int width = int(std::nearbyint(std::abs(c.view().WorldToDeviceX(300) - c.view().WorldToDeviceX(100))));
    const int height = int(std::nearbyint(std::abs(c.view().WorldToDeviceY(100) - c.view().WorldToDeviceY(0))));
    EXPECT_EQ(word(b, 6), 0);
    EXPECT_EQ(word(b, 10), width + 1);
    EXPECT_EQ(word(b, 12), height + 1);
    EXPECT_EQ(word(b, 14), 1000);
    uint16_t sum = 0;
    for (int i = 0; i < 20; i += 2)
        sum ^= word(b, i);
    EXPECT_EQ(word(b, 20), sum);

    // The standard header and every record up to the end record.
    const qsizetype m = 22;
    EXPECT_EQ(word(b, m), 1);
    EXPECT_EQ(word(b, m + 2), 9);
    EXPECT_EQ(dword(b, m + 6), uint32_t((b.size() - m) / 2));
    const uint16_t objects = word(b, m + 10);
    std::vector<Record> records;
    uint32_t largest = 0;
    for (qsizetype at = m + 18; at < b.size();) {
        const uint32_t size = dword(b, at);
        ASSERT_GE(size, 3u);
        ASSERT_LE(at + qsizetype(size) * 2, b.size());
        largest = std::max(largest, size);
        Record r{word(b, at + 4), {}};
        for (uint32_t k = 3; k < size; ++k)
            r.params.push_back(word(b, at + qsizetype(k) * 2));
        records.push_back(r);
        at += qsizetype(size) * 2;
        if (r.function == 0) {
            EXPECT_EQ(at, b.size());
        }
    }
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().function, 0);
    EXPECT_EQ(dword(b, m + 12), largest);
    // Objects are selected from slots the header counts.
    std::set<uint32_t> penColours;
    std::map<uint16_t, int> count;
    for (const Record &r : records) {
        ++count[r.function];
        if (r.function == 0x012D || r.function == 0x01F0) {
            EXPECT_LT(r.params.at(0), objects);
        }
        if (r.function == 0x02FA && r.params.at(0) != 5)
            penColours.insert(r.params.at(3) | (uint32_t(r.params.at(4)) << 16));
    }
    // By block inside the block takes the insertion's red, on the metafile as on the screen.
    EXPECT_TRUE(penColours.count(0x0000FF));
    EXPECT_TRUE(penColours.count(0xFF0000));   // the blue line
    EXPECT_GE(count[0x0213] + count[0x0325], 2);   // lines
    EXPECT_EQ(count[0x0324], 1);                   // the solid
    EXPECT_EQ(count[0x0521], 1);                   // the text
    // Coordinates are the surface's device pixels.
    for (const Record &r : records)
        if (r.function == 0x0213) {
            EXPECT_LE(int16_t(r.params[1]), width + 2);
            EXPECT_LE(int16_t(r.params[0]), height + 2);
        }
    // An empty name writes nothing; a folder that does not exist is reported.
    EXPECT_FALSE(c.SaveWMF(QString()));
    EXPECT_FALSE(c.SaveWMF(dir.filePath(QStringLiteral("manca/pianta.wmf"))));
    EXPECT_EQ(ev.count(124), 1);
}
