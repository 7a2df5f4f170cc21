// What another program needs of our files: attribute sequences closed by SEQEND, subclass markers
// before the groups they hold, no later kinds in R12, handles and code pages that survive a second
// write, and a later version read as the latest we know.
#include "drawing/dxf_support.h"
#include "drawing/dxf_writer.h"
#include "drawing/piano_disegno.h"
#include "common/locale_prova.h"

#include <QElapsedTimer>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <utility>
#include <vector>

namespace {

// The extents are fixed at 0,0 to 100,50; a test varies just the version and the code page. The
// result is one section, so the caller appends the others and closes the file with Eof().
QByteArray headerOf(const char *version, const char *codePage = "ANSI_1252")
{
    return Section("HEADER", Dxf({{9, "$ACADVER"}, {1, version}, {9, "$DWGCODEPAGE"}, {3, codePage}, {9, "$EXTMIN"},
                                 {10, "0"}, {20, "0"}, {9, "$EXTMAX"}, {10, "100"}, {20, "50"}}));
}

// The pairs of a written file.
std::vector<std::pair<int, QString>> pairsOf(const QByteArray &file)
{
    // Group codes and values alternate line by line. trimmed() takes off the "\r" and the padding
    // of codes such as "  0", and Latin-1 turns each byte into one character whatever the file's
    // code page, so letters outside ASCII show here as raw bytes.
    std::vector<std::pair<int, QString>> out;
    const QList<QByteArray> lines = file.split('\n');
    // A pair needs two lines: the empty piece that split() leaves after the last line break has no
    // partner and is dropped.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        out.emplace_back(lines[i].trimmed().toInt(), QString::fromLatin1(lines[i + 1].trimmed()));
    return out;
}

// Writes into a temporary directory that goes away on return, so calls share no file. The drawing
// isn't const: a write also sets its WriteNote, which one test reads afterwards. EXPECT is used
// because a gtest ASSERT can't return from a function with a result; a file that can't be opened
// gives an empty array.
QByteArray written(PlanixDrawing &d, int version)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.dxf"));
    EXPECT_TRUE(WriteDXF(d, path, false, 12, int16_t(version)));
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The pairs of the first entity of `type` in the ENTITIES section, group 0 left out.
std::vector<std::pair<int, QString>> entityPairs(const QByteArray &file, const QString &type)
{
    // Matching starts after the pair 2/ENTITIES, so an entity of the same type inside a block
    // definition earlier in the file is passed over.
    const auto all = pairsOf(file);
    bool inEntities = false;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].first == 2 && all[i].second == QLatin1String("ENTITIES"))
            inEntities = true;
        if (inEntities && all[i].first == 0 && all[i].second == type) {
            std::vector<std::pair<int, QString>> out;
            // The record ends at the next group 0. File order is kept, so an index in the result
            // tells which of two groups was written first.
            for (size_t k = i + 1; k < all.size() && all[k].first != 0; ++k)
                out.push_back(all[k]);
            return out;
        }
    }
    return {};
}

// Where a pair stands in a record; -1 when it is missing.
int at(const std::vector<std::pair<int, QString>> &pairs, int code, const QString &value = {})
{
    // The first match wins where a group code repeats, and an empty value matches any value. The
    // index can be compared with others taken from the same record.
    for (size_t i = 0; i < pairs.size(); ++i)
        if (pairs[i].first == code && (value.isEmpty() || pairs[i].second == value))
            return int(i);
    return -1;
}

// Lists the group 0 records of ENTITIES in file order. SEQEND and VERTEX are records of their own
// and are listed too. The section's own "0 SECTION" comes before its name and so stays out, and
// ENDSEC ends the walk.
QStringList entityTypes(const QByteArray &file)
{
    QStringList out;
    bool inEntities = false;
    for (const auto &p : pairsOf(file)) {
        if (p.first == 2 && p.second == QLatin1String("ENTITIES"))
            inEntities = true;
        if (inEntities && p.first == 0 && p.second == QLatin1String("ENDSEC"))
            break;
        if (inEntities && p.first == 0)
            out << p.second;
    }
    return out;
}

}   // namespace

TEST(DxfWriterLayout, EveryAttributeSequenceIsClosedByASeqend)
{
    // The last ATTRIB repeats group 280, so it is kept as raw pairs; the second INSERT announces
    // attributes and has none.
    PlanixDrawing d;
    d.ReadDXFData(headerOf("AC1032") +
                  Section("ENTITIES", Dxf({{0, "INSERT"}, {5, "A0"}, {100, "AcDbEntity"}, {8, "0"},
                                           {100, "AcDbBlockReference"}, {66, "1"}, {2, "B"}, {10, "0"}, {20, "0"},
                                           {0, "ATTRIB"}, {5, "A1"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbText"},
                                           {10, "0"}, {20, "0"}, {40, "1"}, {1, "12"}, {100, "AcDbAttribute"},
                                           {280, "0"}, {2, "NUM"}, {70, "0"}, {280, "1"}, {0, "SEQEND"}, {5, "A2"},
                                           {0, "INSERT"}, {5, "A3"}, {8, "0"}, {66, "1"}, {2, "B"}, {10, "5"},
                                           {20, "5"}, {0, "LINE"}, {5, "A4"}, {8, "0"}, {10, "0"}, {20, "0"},
                                           {11, "1"}, {21, "1"}})) +
                  Eof());
    // The second INSERT has no SEQEND in the source: group 66 promises attributes and a LINE
    // follows at once. The expected list has one there all the same, in each of the three
    // versions.
    for (int version : {12, 2000, 2007}) {
        const QStringList types = entityTypes(written(d, version));
        EXPECT_EQ(types, (QStringList{"INSERT", "ATTRIB", "SEQEND", "INSERT", "SEQEND", "LINE"})) << version;
    }
}

TEST(DxfWriterLayout, MarkersStandBeforeTheGroupsTheyHold)
{
    // Read from release 12 (no markers) and written as 2000: each kind gets its layout's markers.
    PlanixDrawing d;
    d.ReadDXFData(headerOf("AC1009") +
                  Section("ENTITIES",
                          Dxf({{0, "DIMENSION"}, {8, "0"}, {2, "*D1"}, {10, "0"}, {20, "3"}, {11, "5"}, {21, "3"},
                               {70, "0"}, {13, "1"}, {23, "0"}, {14, "10"}, {24, "0"}, {50, "0"}, {0, "ATTDEF"},
                               {8, "0"}, {10, "0"}, {20, "0"}, {40, "1"}, {1, "x"}, {3, "Numero"}, {2, "NUM"},
                               {70, "0"}, {0, "MTEXT"}, {8, "0"}, {10, "4"}, {20, "5"}, {40, "2"}, {1, "Soggiorno"},
                               {0, "LINE"}, {8, "0"}, {39, "3"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}})) +
                  Eof());
    const QByteArray file = written(d, 2000);
    // The comparisons below are between positions within one record, so they hold whatever other
    // groups the writer puts in between.
    const auto dim = entityPairs(file, QStringLiteral("DIMENSION"));
    EXPECT_LT(at(dim, 100, QStringLiteral("AcDbEntity")), at(dim, 8));
    EXPECT_LT(at(dim, 100, QStringLiteral("AcDbDimension")), at(dim, 10));
    // Group 70 belongs to the part common to all dimensions, so it must come before the marker of
    // the aligned part, which holds the points 13/23 and 14/24.
    EXPECT_LT(at(dim, 70), at(dim, 100, QStringLiteral("AcDbAlignedDimension")));
    EXPECT_LT(at(dim, 100, QStringLiteral("AcDbAlignedDimension")), at(dim, 13));
    // With 70 = 0 the dimension is a rotated one: its marker follows the aligned part, whose last
    // point ends with group 24.
    EXPECT_LT(at(dim, 24), at(dim, 100, QStringLiteral("AcDbRotatedDimension")));
    const auto attdef = entityPairs(file, QStringLiteral("ATTDEF"));
    // Prompt (3) and tag (2) belong to the attribute definition, not to the text part that an
    // ATTDEF also has.
    EXPECT_LT(at(attdef, 100, QStringLiteral("AcDbAttributeDefinition")), at(attdef, 2));
    EXPECT_LT(at(attdef, 100, QStringLiteral("AcDbAttributeDefinition")), at(attdef, 3));
    const auto mtext = entityPairs(file, QStringLiteral("MTEXT"));
    EXPECT_LT(at(mtext, 100, QStringLiteral("AcDbMText")), at(mtext, 10));
    const auto line = entityPairs(file, QStringLiteral("LINE"));
    EXPECT_LT(at(line, 100, QStringLiteral("AcDbLine")), at(line, 39)) << "a thickness belongs to its kind";
}

TEST(DxfWriterLayout, KeptPairsGoBackBesideThePairsTheyStoodBeside)
{
    // The reactors after the handle, an unknown group after the colour, extended data last.
    const QByteArray src = headerOf("AC1015") +
                           Section("ENTITIES", Dxf({{0, "CIRCLE"}, {5, "2F"}, {102, "{ACAD_REACTORS"}, {330, "1A"},
                                                    {102, "}"}, {330, "1F"}, {100, "AcDbEntity"}, {8, "0"},
                                                    {62, "1"}, {370, "25"}, {100, "AcDbCircle"}, {10, "1"},
                                                    {20, "2"}, {30, "0"}, {40, "3"}, {1001, "APP"},
                                                    {1000, "dato"}})) +
                           Eof();
    PlanixDrawing d;
    d.ReadDXFData(src);
    const auto c = entityPairs(written(d, 2000), QStringLiteral("CIRCLE"));
    ASSERT_GE(at(c, 5), 0);
    // The +1 is strict: nothing may come between the handle and the reactors. The next two checks
    // chain on in the same way: closing brace, owner 330, then AcDbEntity.
    EXPECT_EQ(at(c, 102, QStringLiteral("{ACAD_REACTORS")), at(c, 5) + 1);
    EXPECT_EQ(at(c, 330, QStringLiteral("1F")), at(c, 102, QStringLiteral("}")) + 1);
    EXPECT_EQ(at(c, 100, QStringLiteral("AcDbEntity")), at(c, 330, QStringLiteral("1F")) + 1);
    EXPECT_EQ(at(c, 370), at(c, 62) + 1);
    EXPECT_LT(at(c, 370), at(c, 100, QStringLiteral("AcDbCircle")));
    // Two pairs of extended data, 1001 and 1000, make up the tail, so 1001 stands at size - 2.
    EXPECT_EQ(at(c, 1001), int(c.size()) - 2);
    int markers = 0;
    for (const auto &p : c)
        markers += p.first == 100;
    // The two are AcDbEntity and AcDbCircle. Markers kept as raw pairs besides those the layout
    // writes would make the count four.
    EXPECT_EQ(markers, 2) << "the file's markers are not written twice";
}

TEST(DxfWriterLayout, AMarkerIsTheLayoutsInAnyCaseAndOnlyByItsWholeName)
{
    // The layout's marker in another case is the layout's: written once, as the layout spells it. A
    // name one letter shorter or longer, or another letter in its place, is some other marker, kept.
    const struct {
        const char *marker;
        bool layouts;
    } cases[] = {{"AcDbCircle", true},  {"acdbcircle", true},  {"ACDBCIRCLE", true}, {"AcDbCircl", false},
                 {"AcDbCircles", false}, {"AcDbCirclf", false}, {"AcDbCircl\xc5", false}, {"AcDb Circle", false}};
    for (const auto &k : cases) {
        PlanixDrawing d;
        d.ReadDXFData(headerOf("AC1015") +
                      Section("ENTITIES", Dxf({{0, "CIRCLE"}, {5, "2F"}, {100, "ACDBENTITY"}, {8, "0"},
                                               {100, k.marker}, {10, "1"}, {20, "2"}, {30, "0"}, {40, "3"}})) +
                      Eof());
        const auto c = entityPairs(written(d, 2000), QStringLiteral("CIRCLE"));
        int markers = 0;
        for (const auto &p : c)
            markers += p.first == 100;
        // A layout marker leaves AcDbEntity and AcDbCircle, two in all. A foreign one is kept
        // beside them, which makes three.
        EXPECT_EQ(markers, k.layouts ? 2 : 3) << k.marker;
        EXPECT_GE(at(c, 100, QStringLiteral("AcDbEntity")), 0) << k.marker;
        EXPECT_GE(at(c, 100, QStringLiteral("AcDbCircle")), 0) << k.marker;
        // The file's own spelling may be found when the marker is foreign, or when it is already
        // the layout's. For "acdbcircle" both sides are false: it was replaced by AcDbCircle.
        EXPECT_EQ(at(c, 100, QString::fromLatin1(k.marker)) >= 0, !k.layouts || QLatin1String(k.marker) == "AcDbCircle")
            << k.marker;
        EXPECT_EQ(d.Entities.Count(), 1);
    }
}

TEST(DxfWriterLayout, ReleaseTwelveHoldsOnlyItsOwnKinds)
{
    PlanixDrawing d;
    d.ReadDXFData(headerOf("AC1015") +
                  Section("ENTITIES",
                          Dxf({{0, "RAY"}, {5, "30"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"},
                               {0, "XLINE"}, {5, "31"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "0"}, {21, "1"},
                               {0, "IMAGE"}, {5, "32"}, {8, "0"}, {10, "0"}, {20, "0"}, {0, "HATCH"}, {5, "33"},
                               {8, "0"}, {70, "1"}, {0, "VIEWPORT"}, {5, "34"}, {100, "AcDbEntity"}, {8, "0"},
                               {100, "AcDbViewport"}, {10, "0"}, {20, "0"}, {40, "10"}, {41, "5"}, {69, "1"},
                               {0, "LWPOLYLINE"}, {5, "35"}, {8, "0"}, {90, "2"}, {70, "0"}, {10, "0"},
                               {20, "0"}, {10, "1"}, {20, "1"}, {0, "LINE"}, {5, "36"}, {8, "0"}, {10, "0"},
                               {20, "0"}, {11, "1"}, {21, "1"}})) +
                  Eof());
    const QByteArray file = written(d, 12);
    // RAY, XLINE, IMAGE and HATCH are left out. The LWPOLYLINE isn't lost but turned into the
    // older form: a POLYLINE, one VERTEX for each of its two points and a closing SEQEND.
    EXPECT_EQ(entityTypes(file),
              (QStringList{"VIEWPORT", "POLYLINE", "VERTEX", "VERTEX", "SEQEND", "LINE"}));
    const auto vp = entityPairs(file, QStringLiteral("VIEWPORT"));
    EXPECT_EQ(at(vp, 5), -1) << "no handle in a file without handles";
    // Release 12 keeps the view of a VIEWPORT in extended data, where the string MVIEW opens it.
    EXPECT_GE(at(vp, 1000, QStringLiteral("MVIEW")), 0);
    // Group 90 is the vertex count of an LWPOLYLINE and has no place in the POLYLINE that replaces
    // it.
    EXPECT_EQ(at(entityPairs(file, QStringLiteral("POLYLINE")), 90), -1);
}

TEST(DxfWriterLayout, HandSeedIsAboveEveryHandleAndAPlanFromReleaseTwelveWritesTheSameTwice)
{
    PlanixDrawing d;
    QTemporaryDir dir;
    d.ReadDXF(QStringLiteral(DERUVOD_FIXTURES "/drawing/r12_pianta.dxf"));
    for (int version : {12, 2000, 2007}) {
        const QByteArray first = written(d, version);
        PlanixDrawing again;
        again.ReadDXFData(first);
        // The first output is read into a fresh drawing and written again, so whatever reading or
        // writing changes on the way shows as a difference. Comparing inside EXPECT_TRUE keeps a
        // failure from printing both files.
        EXPECT_TRUE(first == written(again, version)) << version;
        // A release 12 file is written without handles, so there is no seed to compare.
        if (version == 12)
            continue;
        const auto pairs = pairsOf(first);
        uint64_t seed = 0, highest = 0;
        for (size_t i = 0; i + 1 < pairs.size(); ++i) {
            if (pairs[i].first == 9 && pairs[i].second == QLatin1String("$HANDSEED")) {
                seed = pairs[i + 1].second.toULongLong(nullptr, 16);
                // The seed's value is itself a group 5 pair. Without this step it would count as a
                // handle: with a seed of 50, highest would be at least 50 and the strict check
                // below would fail.
                ++i;
            } else if (pairs[i].first == 5 || pairs[i].first == 105) {
                highest = std::max<uint64_t>(highest, pairs[i].second.toULongLong(nullptr, 16));
            }
        }
        EXPECT_GT(seed, highest) << version;
    }
}

TEST(DxfWriterLayout, TextsAreWrittenInTheHeadersCodePageAndFloatsInTheirOwnDigits)
{
    PlanixDrawing d;
    d.ReadDXFData(headerOf("AC1012", "ANSI_1250") +
                  Section("TABLES", Dxf({{0, "TABLE"}, {2, "STYLE"}, {70, "1"}, {0, "STYLE"}, {2, "TESTI"},
                                         {70, "0"}, {40, "0.3"}, {41, "1"}, {3, "txt"}, {0, "ENDTAB"}})) +
                  Section("ENTITIES", Dxf({{0, "TEXT"}, {8, "0"}, {10, "0"}, {20, "0"}, {40, "1"},
                                           {1, "Camera \xe8 per\xf2"}})) +
                  Eof());
    ASSERT_EQ(d.Entities.Count(), 1);
    // In code page 1250 the byte 0xE8 is "č" and 0xF2 is "ň"; read as 1252 they would be "è" and
    // "ò". The text therefore shows which page the reader used.
    EXPECT_EQ(d.Entities.Item(1)->Text(), QString::fromUtf8("Camera č perň"));
    const QByteArray v13 = written(d, 13);
    EXPECT_TRUE(v13.contains("Camera \xe8 per\xf2")) << "ANSI_1250 bytes, as the header says";
    // The line breaks on both sides pin the whole value: 0.3, not the start of a longer number.
    EXPECT_TRUE(v13.contains("\r\n0.3\r\n"));
    EXPECT_FALSE(v13.contains("0.300000"));
    {
        // The same digits under a locale whose decimal separator is a comma.
        LocaleProva italiano("it_IT.UTF-8");
        // The comparison runs only where attivo() is true; otherwise this part is passed over
        // without failing.
        if (italiano.attivo()) {
            EXPECT_EQ(written(d, 13), v13);
        }
    }
    PlanixDrawing back;
    back.ReadDXFData(v13);
    EXPECT_EQ(back.Entities.Item(1)->Text(), QString::fromUtf8("Camera č perň"));

    // Release 12 readers know no \U+ escape: the nearest letter or "?", and the note says so.
    d.Entities.Item(1)->setText(QString::fromUtf8("Caffè č € Д"));
    const QByteArray r12 = written(d, 12);
    EXPECT_FALSE(r12.contains("\\U+"));
    // "è" is written as 0xE8 and "€" as 0x80, their places in code page 1252, although the header
    // named 1250, where 0xE8 is "č". "č" falls back to "c" and "Д" to "?". The space after \xe8 is
    // needed: a hex escape would swallow the following "c" as a digit.
    EXPECT_TRUE(r12.contains("Caff\xe8 c \x80 ?"));
    EXPECT_FALSE(d.WriteNote.isEmpty());
    // Called just for its effect on WriteNote: a write that loses no letters clears the note of
    // the write before.
    written(d, 2000);
    EXPECT_TRUE(d.WriteNote.isEmpty());
}

TEST(DxfReaderLater, ALaterVersionIsReadAsAc1021WithANoteAndItsEmbeddedObjectStaysRaw)
{
    PlanixDrawing d;
    d.ReadDXFData(headerOf("AC1032") +
                  Section("TABLES", Dxf({{0, "TABLE"}, {2, "LAYER"}, {5, "2"}, {70, "1"}, {0, "LAYER"}, {5, "10"},
                                         {2, "0"}, {70, "0"}, {62, "7"}, {6, "CONTINUOUS"}, {0, "ENDTAB"}})) +
                  Section("ENTITIES", Dxf({{0, "MTEXT"}, {5, "40"}, {100, "AcDbEntity"}, {8, "0"},
                                           {100, "AcDbMText"}, {10, "1"}, {20, "2"}, {40, "7.5"}, {1, "Cucina"},
                                           {101, "Embedded Object"}, {70, "1"}, {10, "1"}, {11, "1"},
                                           {40, "80"}, {41, "0"}})) +
                  Eof());
    EXPECT_EQ(d.DXFVersionNumber, 2007);
    EXPECT_TRUE(d.ReadNote.contains(QLatin1String("AC1032")));
    ASSERT_EQ(d.Entities.Count(), 1);
    // Groups 10, 11 and 40 come again inside the embedded object. If the reader took those as the
    // entity's own, the height would end as 80 instead of 7.5.
    EXPECT_DOUBLE_EQ(d.Entities.Item(1)->g40(), 7.5);
    const auto m = entityPairs(written(d, 2007), QStringLiteral("MTEXT"));
    const int embedded = at(m, 101);
    ASSERT_GE(embedded, 0);
    ASSERT_LT(size_t(embedded) + 4, m.size());
    // Counting from 101: 70 is at +1, 10 at +2, 11 at +3 and 40 at +4. The object thus comes back
    // in its order, with "80" and not a reformatted "80.0". The ASSERT above keeps the index
    // inside the record.
    EXPECT_EQ(m[size_t(embedded) + 4], std::make_pair(40, QStringLiteral("80")));
}

TEST(DxfReaderLater, AFileOfFortyThousandLayersReadsInLinearTime)
{
    QByteArray body;
    for (int i = 0; i < 40000; ++i)
        body += "  0\r\nPOINT\r\n  8\r\nL" + QByteArray::number(i) + "\r\n 10\r\n0\r\n 20\r\n0\r\n";
    PlanixDrawing d;
    QElapsedTimer t;
    t.start();
    d.ReadDXFData(headerOf("AC1015") + Section("ENTITIES", body) + Eof());
    EXPECT_EQ(d.Layers.Count(), 40001);
    // Searching the list from its start for each name would take about 40000 * 40000 / 2 = 800
    // million comparisons.
    EXPECT_LT(t.elapsed(), 5000) << "quadratic look-ups took " << t.elapsed() << " ms";
}

TEST(PlanTextEncoding, APlanComesBackFromItsProjectTextByteForByte)
{
    // The plan goes into the project file as text decoded with the encoding it was written in.
    for (const int version : {2000, 2007}) {
        for (const char *codePage : {"ANSI_1252", "ANSI_1251"}) {
            PlanixDrawing d;
            d.ReadDXFData(headerOf(version == 2000 ? "AC1015" : "AC1021", codePage) +
                          Section("ENTITIES", Dxf({{0, "POINT"}, {8, "0"}, {10, "0"}, {20, "0"}})) + Eof());
            // No single-byte page used here has all these letters: 1252 lacks "Д", and 1251 lacks
            // "è" and "Á". Whatever the page can't hold must still survive the round trip.
            d.AddLayer(QString::fromUtf8("Cucina è Ángolo € Д"), 7);
            const QByteArray bytes = written(d, version);
            const QString cp = DxfCodePageWritten(d, int16_t(version));
            // The decoder below handles these two encodings, so the test stops at any other. A
            // drawing whose header says ANSI_1251 has to come out as one of them too.
            ASSERT_TRUE(cp == QLatin1String("UTF-8") || cp == QLatin1String("ANSI_1252")) << cp.toStdString();
            QStringDecoder decode(cp == QLatin1String("UTF-8") ? "UTF-8" : "windows-1252");
            const QString text = decode(bytes);
            // BytesDxfDaTesto is handed the text without the name of the encoding, and must still
            // give back exactly the bytes that were decoded.
            EXPECT_TRUE(BytesDxfDaTesto(text) == bytes) << version << " " << codePage;
            PlanixDrawing back;
            back.ReadDXFData(BytesDxfDaTesto(text));
            EXPECT_TRUE(back.LayerExists(QString::fromUtf8("CUCINA È ÁNGOLO € Д"))) << version << " " << codePage;
        }
    }
}

TEST(PlanTextEncoding, APlanInADosCodePageComesBackInIt)
{
    // Version 13 keeps the drawing's own code page; code page 850 writes "È" as 0xD4 and "À" as
    // 0xB7. The project holds the letters themselves and gives the same bytes back.
    PlanixDrawing d;
    d.ReadDXFData(headerOf("AC1012", "dos850") +
                  Section("ENTITIES", Dxf({{0, "POINT"}, {8, "0"}, {10, "0"}, {20, "0"}})) + Eof());
    d.AddLayer(QString::fromUtf8("Caff\u00E8 \u00E0 citt\u00E0"), 7);
    const QByteArray bytes = written(d, 13);
    ASSERT_EQ(DxfCodePageWritten(d, 13).toLower(), QLatin1String("dos850"));
    // The layer name goes out in capitals: "Caffè à città" becomes "CAFFÈ À CITTÀ", with 0xD4 for
    // "È" and 0xB7 for both "À".
    ASSERT_TRUE(bytes.contains("CAFF\xD4 \xB7 CITT\xB7"));
    const QString text = QStringDecoder("IBM850")(bytes);
    // Shows that the decoder knew the page and gave real letters; otherwise the comparison below
    // would say nothing about the way back.
    ASSERT_TRUE(text.contains(QString::fromUtf8("CAFF\u00C8 \u00C0 CITT\u00C0")));
    EXPECT_TRUE(BytesDxfDaTesto(text) == bytes);
}

TEST(DxfWriterLayout, BlockFilePlacesAMirroredNestedArcAsExplodeDoes)
{
    // INNER holds an arc from 0 to 90 degrees; OUTER inserts it mirrored (X scale -1).
    PlanixDrawing d;
    d.ReadDXFData(headerOf("AC1015") +
                  Section("BLOCKS", Dxf({{0, "BLOCK"}, {8, "0"}, {2, "INNER"}, {70, "0"}, {10, "0"}, {20, "0"},
                                         {0, "ARC"}, {8, "0"}, {10, "0"}, {20, "0"}, {40, "1"}, {50, "0"}, {51, "90"},
                                         {0, "ENDBLK"}, {0, "BLOCK"}, {8, "0"}, {2, "OUTER"}, {70, "0"}, {10, "0"},
                                         {20, "0"}, {0, "INSERT"}, {8, "0"}, {2, "INNER"}, {10, "5"}, {20, "0"},
                                         {41, "-1"}, {42, "1"}, {0, "ENDBLK"}})) +
                  Section("ENTITIES", Dxf({{0, "POINT"}, {8, "0"}, {10, "0"}, {20, "0"}})) + Eof());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("blocco.dxf"));
    // OUTER holds nothing but an INSERT of INNER, so an ARC among the entities of the new file
    // means that the nested block was resolved into its parts.
    ASSERT_TRUE(WriteDXFBlock(d, QStringLiteral("OUTER"), path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto arc = entityPairs(f.readAll(), QStringLiteral("ARC"));
    ASSERT_FALSE(arc.empty());
    EXPECT_DOUBLE_EQ(arc[size_t(at(arc, 10))].second.toDouble(), 5);
    // Mirroring X sends the angle 0 to 180 and leaves 90 in place. It also reverses the direction
    // of travel, and since arcs run counterclockwise the ends change places: from 90 to 180. The
    // centre goes to 5 + (-1 * 0) = 5.
    EXPECT_DOUBLE_EQ(arc[size_t(at(arc, 50))].second.toDouble(), 90);
    EXPECT_DOUBLE_EQ(arc[size_t(at(arc, 51))].second.toDouble(), 180);
}

TEST(DxfWriterLayout, GeoreferencedCoordinatesKeepTheirDigits)
{
    PlanixDrawing d;
    d.ReadDXFData(headerOf("AC1015") +
                  Section("BLOCKS", Dxf({{0, "BLOCK"}, {8, "0"}, {2, "UTM"}, {70, "0"}, {10, "1500000.123"},
                                         {20, "5000000.456"}, {0, "ENDBLK"}})) +
                  Section("ENTITIES", Dxf({{0, "SPLINE"}, {8, "0"}, {70, "8"}, {71, "3"}, {72, "8"}, {73, "4"},
                                           {40, "0"}, {40, "0"}, {40, "0"}, {40, "0"}, {40, "1"}, {40, "1"},
                                           {40, "1"}, {40, "1"}, {10, "1500000.123"}, {20, "5000000.456"},
                                           {10, "1500001.123"}, {20, "5000001.456"}, {10, "1500002.123"},
                                           {20, "5000000.456"}, {10, "1500003.123"}, {20, "5000001.456"},
                                           {11, "1500000.123"}, {21, "5000000.456"}})) +
                  Eof());
    ASSERT_EQ(d.Entities.Count(), 1);
    // Single precision would fail here: near 1500000 neighbouring floats are 0.125 apart, and near
    // 5000000 they are 0.5 apart, so the thousandths would be lost.
    EXPECT_DOUBLE_EQ(d.Entities.Item(1)->ControlPoints().Item(1)->X(), 1500000.123);
    EXPECT_DOUBLE_EQ(d.Entities.Item(1)->FitPoints().Item(1)->Y(), 5000000.456);
    EXPECT_DOUBLE_EQ(d.FindBlock(QStringLiteral("UTM"))->X0(), 1500000.123);
    const QByteArray file = written(d, 2000);
    EXPECT_TRUE(file.contains("\r\n1500000.123\r\n"));
    EXPECT_TRUE(file.contains("\r\n5000000.456\r\n"));
}

// Reals are written as they always were: the shortest digits when they fit the decimals asked
// for, else rounded to them (halves away from zero), no "-" before a zero, ".0" after a whole.
TEST(DxfWriterLayout, RealTextsAreTheShortestDigitsOrRoundedHalvesAwayFromZero)
{
    // The rule written out through Qt's own conversion, as the writer always applied it.
    const auto rule = [](double v, int p) {
        // Without decimals the rule differs: nearbyint() takes halves to the even number in the
        // default rounding mode, so 2.5 gives "2", and no ".0" is added. The test for 0 turns a
        // negative zero, as from -0.4, into a plain one.
        if (p == 0) {
            const double r = std::nearbyint(v);
            return QString::number(r == 0 ? 0.0 : r, 'f', 0);
        }
        QString s = QString::number(v, 'f', QLocale::FloatingPointShortest);
        const qsizetype dot = s.indexOf(u'.');
        // Rounding applies only when the shortest form has too many decimals: 0.0078125 has seven,
        // so at p = 6 it becomes 0.007813, while 0.18 stays as it is.
        if (dot >= 0 && s.size() - dot - 1 > p)
            s = QString::number(v, 'f', p);
        if (!s.contains(u'.'))
            s += QLatin1String(".0");
        // Drops trailing zeros but leaves one after the point, so "2.0" keeps its form.
        while (s.endsWith(u'0') && s[s.size() - 2] != u'.')
            s.chop(1);
        // Has to come after the rounding: -0.0000001 at six decimals has by now become "-0.0", and
        // only then is it seen to be zero and loses its sign.
        if (s.startsWith(u'-') && s.mid(1).toDouble() == 0)
            s.remove(0, 1);
        return s;
    };
    const struct {
        double v;
        int p;
        const char *text;
    } cases[] = {
        {2.0, 6, "2.0"},          {0.18, 6, "0.18"},        {-1.0625, 3, "-1.063"}, {0.0078125, 6, "0.007813"},
        {-0.0078125, 6, "-0.007813"}, {2.5, 0, "2"},      {-0.0000001, 6, "0.0"}, {1e-20, 6, "0.0"},
        {123456.789, 12, "123456.789"}, {-0.0, 6, "0.0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DxfRealText(c.v, c.p), QLatin1String(c.text)) << c.v << " " << c.p;
    // And the same texts as the rule for a spread of values at every precision.
    uint64_t x = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 200000; ++i) {
        // A xorshift generator with a fixed start, so each run checks the same values. The start
        // must not be 0, since these steps would then give 0 for ever.
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        const double scale = std::pow(10.0, double(int(x % 19)) - 9);
        // The top 53 bits of x fill a double's precision exactly and give a value from -0.5 up to
        // but not including 0.5. The scale runs from 1e-9 to 1e9.
        double v = (double(x >> 11) / double(1ull << 53) - 0.5) * scale;
        // Multiples of 1/128 are exact in binary, so a final 5 is a true half and not a value
        // slightly to one side of it.
        if (i % 5 == 0)
            v = std::round(v * 128) / 128;   // halves at the fourth to seventh decimal
        const int p = int((x >> 3) % 18);
        // ASSERT stops at the first mismatch instead of reporting thousands, and 17 digits are
        // enough to identify the double that failed.
        ASSERT_EQ(DxfRealText(v, p), rule(v, p)) << std::setprecision(17) << v << " " << p;
    }
}
