#include "drawing/dxf_support.h"

#include <gtest/gtest.h>

namespace {

QByteArray withHeader(const char *version, const QByteArray &rest)
{
    return Section("HEADER", Dxf({{9, "$ACADVER"}, {1, version}})) + rest + Eof();
}

QByteArray entities(std::initializer_list<Pair> pairs) { return Section("ENTITIES", Dxf(pairs)); }

}   // namespace

TEST(ReadDXF, ACompleteFileFillsEveryCollectionAndEndsWithOk)
{
    TempDxf f(SmallDrawing());
    PlanixDrawing d;
    Events ev(d);
    d.ReadDXF(f.path());
    EXPECT_EQ(d.DXFVersionNumber, 2000);
    EXPECT_EQ(d.FileStatus(), 1);
    ASSERT_EQ(ev.errors.size(), 1u);
    EXPECT_EQ(ev.errors.back(), (std::pair<int, QString>(0, QStringLiteral("Ok"))));
    ASSERT_GE(ev.status.size(), 2u);
    const int total = int(SmallDrawing().size());
    EXPECT_EQ(ev.status.front(), (std::pair<int, int>(total, 0)));
    EXPECT_EQ(ev.status.back(), (std::pair<int, int>(total, total)));
    for (const auto &s : ev.status)
        EXPECT_TRUE(s.second % 128 == 0 || s.second == total);

    EXPECT_EQ(d.Classes.Count(), 1);
    EXPECT_EQ(d.LayerTableHandle, QStringLiteral("2"));
    ASSERT_EQ(d.Layers.Count(), 2);
    EXPECT_EQ(d.Layers.Item(2)->LayerName(), QStringLiteral("WALLS"));
    // An off layer (negative colour in the file) stays off with its colour's sign, as the layers dialog
    // shows it.
    EXPECT_EQ(d.Layers.Item(2)->Color(), -3);
    EXPECT_FALSE(d.Layers.Item(2)->LayerOn());
    ASSERT_TRUE(d.FindBlock(QStringLiteral("DOOR")));
    EXPECT_EQ(d.FindBlock(QStringLiteral("DOOR"))->Entities.Count(), 1);
    EXPECT_EQ(d.FindBlock(QStringLiteral("DOOR"))->EndBlockHandle(), QStringLiteral("21"));
    EXPECT_TRUE(d.BlockRecordExists(QStringLiteral("DOOR")));
    ASSERT_EQ(d.Entities.Count(), 2);
    EXPECT_EQ(d.Entities.Item(1)->X1(), 10);
    EXPECT_EQ(d.Entities.Item(2)->BlockName(), QStringLiteral("DOOR"));
    ASSERT_EQ(d.Objects.Count(), 2);
    EXPECT_EQ(d.Objects.Item(2)->ObjectType(), QStringLiteral("IMAGEDEF"));
    EXPECT_EQ(d.Objects.Item(2)->g1(), QStringLiteral("C:\\img\\plan.png"));
    EXPECT_EQ(d.MaxX, 100.f);
    // The groups the model does not hold stay with their record.
    const auto &extra = d.Layers.Item(1)->ExtraTags;
    ASSERT_EQ(extra.size(), 1u);
    EXPECT_EQ(extra[0].tag, (DxfTag{100, QStringLiteral("AcDbSymbolTableRecord")}));
    EXPECT_EQ(extra[0].position, 1);
    EXPECT_FALSE(d.ReadInProgress());
}

TEST(ReadDXF, EveryVersionFromR12ToR2007Reads)
{
    struct V {
        const char *acadver;
        int number;
    };
    for (const V &v : {V{"AC1009", 12}, V{"AC1012", 13}, V{"AC1014", 14}, V{"AC1015", 2000}, V{"AC1018", 2004},
                       V{"AC1021", 2007}}) {
        const QByteArray data = Section("HEADER", Dxf({{9, "$ACADVER"}, {1, v.acadver}, {9, "$INSBASE"}, {10, "1"},
                                                       {20, "2"}, {30, "3"}})) +
                                Section("TABLES", Dxf({{0, "TABLE"}, {2, "LAYER"}, {70, "1"}, {0, "LAYER"},
                                                       {2, "0"}, {70, "0"}, {62, "7"}, {6, "CONTINUOUS"},
                                                       {0, "ENDTAB"}})) +
                                entities({{0, "CIRCLE"}, {8, "0"}, {10, "5"}, {20, "5"}, {40, "2"}}) + Eof();
        PlanixDrawing d;
        Events ev(d);
        d.ReadDXFData(data);
        EXPECT_EQ(d.DXFVersionNumber, v.number) << v.acadver;
        EXPECT_EQ(d.INSBASEz, 3) << v.acadver;
        ASSERT_EQ(d.Entities.Count(), 1) << v.acadver;
        EXPECT_EQ(d.Entities.Item(1)->g40(), 2);
        EXPECT_EQ(ev.failures(), 0) << v.acadver;
    }
}

TEST(ReadDXF, OldVersionsReadNoZOfHeaderPoints)
{
    PlanixDrawing d;
    d.INSBASEz = 9;
    d.ReadDXFData(Section("HEADER", Dxf({{9, "$ACADVER"}, {1, "AC1006"}, {9, "$INSBASE"}, {10, "1"}, {20, "2"},
                                          {30, "3"}, {9, "$LUNITS"}, {70, "4"}})) +
                  entities({{0, "POINT"}, {8, "0"}}) + Eof());
    EXPECT_EQ(d.INSBASEx, 1);
    EXPECT_EQ(d.INSBASEz, 9);
    EXPECT_EQ(d.LUNITS, 4);
}

TEST(ReadDXF, HeaderVariablesWithTheirOwnTreatment)
{
    PlanixDrawing d;
    d.OSMODE = 7;
    d.DIMTP = 0.25f;
    d.ReadDXFData(Section("HEADER",
                          Dxf({{9, "$ACADVER"}, {1, "AC2000"}, {9, "$TDCREATE"}, {40, "2451545.5"},
                               {9, "$TDINDWG"}, {40, "2.25"}, {9, "$OSMODE"}, {70, "40000"}, {9, "$CECOLOR"},
                               {62, "300"}, {9, "$UCSNAME"}, {2, "world"}, {9, "$CUSTOMVAR"}, {1, "kept"},
                               {9, " $LUNITS"}, {70, "3"}})) +
                  entities({{0, "POINT"}, {8, "0"}}) + Eof());
    EXPECT_EQ(d.ACADVersion, QStringLiteral("AC2000"));
    EXPECT_EQ(DateFromSerial(d.DateCreated), QDateTime(QDate(2000, 1, 1), QTime(12, 0)));
    EXPECT_EQ(d.TotalEditTimeDays, 2);
    EXPECT_DOUBLE_EQ(d.TotalEditTime, 0.25);
    EXPECT_EQ(d.OSMODE, 7);
    EXPECT_EQ(d.UCSName, QStringLiteral("WORLD"));
    EXPECT_EQ(d.DIMTP, 0.25f) << "a variable the file lacks keeps the previous value";
    ASSERT_EQ(d.Extras.size(), 1u);
    EXPECT_EQ(d.Extras[0].name, QStringLiteral("CUSTOMVAR"));
    EXPECT_EQ(d.Extras[0].tags, (DxfTags{{1, QStringLiteral("kept")}}));
    EXPECT_NE(d.LUNITS, 3) << "a name with a blank before its $ is no variable";
}

TEST(ReadDXF, EntitiesOnlyFileIsCompletedWithLayerZero)
{
    PlanixDrawing d;
    Events ev(d);
    d.ReadDXFData(entities({{0, "LINE"}, {8, "walls"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"}}) + Eof());
    EXPECT_TRUE(d.LayerExists(QStringLiteral("0")));
    EXPECT_TRUE(d.LayerExists(QStringLiteral("WALLS")));
    EXPECT_EQ(d.FindLayer(QStringLiteral("WALLS"))->Color(), 7);
    EXPECT_EQ(d.CurrentLayer, QStringLiteral("0"));
    EXPECT_EQ(d.DXFVersionNumber, 0);
    EXPECT_EQ(ev.count(0), 0) << "a repaired drawing gets no Ok";
    EXPECT_EQ(d.FileStatus(), 1);
}

TEST(ReadDXF, WhatIsNoDrawingLeavesThePreviousDrawingUntouched)
{
    struct C {
        const char *what;
        QByteArray data;
    };
    const C cases[] = {
        {"text", "hello\nworld\n"},
        {"empty entities", entities({}) + Eof()},
        {"binary", QByteArray("AutoCAD Binary DXF\r\n\x1a\x00", 22) + QByteArray(40, '\x01')},
        {"empty", QByteArray()},
    };
    for (const C &c : cases) {
        PlanixDrawing d;
        d.ReadDXFData(SmallDrawing(), QStringLiteral("first.dxf"));
        d.Layers.Item(1)->setColor(5);   // FileStatus 2
        Events ev(d);
        d.ReadDXFData(c.data, QStringLiteral("second.dxf"));
        EXPECT_EQ(ev.count(999), 1) << c.what;
        EXPECT_EQ(ev.failures(), 1) << c.what;
        EXPECT_EQ(d.Entities.Count(), 2) << c.what;
        EXPECT_EQ(d.Layers.Count(), 2) << c.what;
        EXPECT_EQ(d.DXFVersionNumber, 2000) << c.what;
        EXPECT_EQ(d.FileStatus(), 2) << c.what;
        EXPECT_EQ(d.filename(), QStringLiteral("first.dxf")) << c.what;
        EXPECT_FALSE(d.ReadInProgress()) << c.what;
    }
}

TEST(ReadDXF, MalformedFilesRecoverWithOneErrorNamingTheLine)
{
    const QByteArray full = SmallDrawing();
    struct C {
        const char *what;
        QByteArray data;
        int entities;
    };
    const C cases[] = {
        {"truncated inside a record", full.left(full.indexOf("INSERT") + 20), 1},
        {"16-bit overflow", withHeader("AC1015", entities({{0, "LINE"}, {8, "0"}, {280, "99999"}})), 1},
        {"header overflow", Section("HEADER", Dxf({{9, "$LUNITS"}, {70, "40000"}})) +
                                entities({{0, "LINE"}, {8, "0"}}) + Eof(), 1},
        {"missing ENDSEC", Dxf({{0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {8, "0"}}) + Eof(), 1},
        {"bad group code", withHeader("AC1015", entities({{0, "LINE"}, {8, "0"}}) + "x1\r\n5\r\n"), 1},
    };
    for (const C &c : cases) {
        PlanixDrawing d;
        Events ev(d);
        d.ReadDXFData(c.data);
        EXPECT_EQ(ev.count(998), 1) << c.what;
        EXPECT_EQ(ev.failures(), 1) << c.what;
        if (ev.count(998)) {
            EXPECT_TRUE(ev.errors.front().second.contains(QStringLiteral("riga"))) << c.what;
        }
        EXPECT_EQ(d.Entities.Count(), c.entities) << c.what;
        EXPECT_EQ(d.FileStatus(), 1) << c.what;
        EXPECT_FALSE(d.ReadInProgress()) << c.what;
    }
    PlanixDrawing d;
    d.ReadDXFData(withHeader("AC1015", entities({{0, "LINE"}, {8, "0"}, {280, "99999"}})));
    EXPECT_EQ(d.Entities.Item(1)->g280(), 32767) << "clamped";
}

TEST(ReadDXF, DuplicateTableEntriesAreDroppedAndBlockRecordsReported)
{
    const QByteArray data =
        withHeader("AC1015",
                   Section("TABLES",
                           Dxf({{0, "TABLE"}, {2, "LAYER"}, {0, "LAYER"}, {2, "a"}, {62, "1"}, {0, "LAYER"},
                                {2, "A"}, {62, "2"}, {0, "LAYER"}, {2, "nocolour"}, {0, "ENDTAB"}, {0, "TABLE"},
                                {2, "DIMSTYLE"}, {5, "A"}, {0, "DIMSTYLE"}, {2, "Standard"}, {271, "2.5"},
                                {70, "40000"}, {0, "DIMSTYLE"}, {2, "STANDARD"}, {0, "ENDTAB"}, {0, "TABLE"},
                                {2, "BLOCK_RECORD"}, {0, "BLOCK_RECORD"}, {2, "*Model_Space"}, {0, "BLOCK_RECORD"},
                                {2, "*MODEL_SPACE"}, {0, "ENDTAB"}, {0, "TABLE"}, {2, "APPID"}, {0, "APPID"},
                                {2, "ACAD"}, {0, "APPID"}, {2, "ACAD"}, {0, "ENDTAB"}, {0, "TABLE"}, {2, "VPORT"},
                                {0, "VPORT"}, {2, " *Active"}, {41, "7"}, {0, "VPORT"}, {2, "*ACTIVE"},
                                {0, "ENDTAB"}})) +
                       entities({{0, "POINT"}, {8, "A"}}));
    PlanixDrawing d;
    Events ev(d);
    d.ReadDXFData(data);
    EXPECT_EQ(ev.count(751), 1);
    EXPECT_EQ(ev.failures(), 1);
    ASSERT_EQ(d.Layers.Count(), 2);
    EXPECT_EQ(d.Layers.Item(1)->Color(), 1);
    EXPECT_EQ(d.Layers.Item(2)->Color(), 7) << "a layer without colour is shown in colour 7";
    EXPECT_TRUE(d.Layers.Item(2)->LayerOn());
    ASSERT_EQ(d.DimStyles.Count(), 1);
    EXPECT_EQ(d.DimStyleTableHandle, QStringLiteral("A"));
    EXPECT_EQ(d.DimStyles.Item(1)->DIMDEC(), 2);
    EXPECT_EQ(d.DimStyles.Item(1)->Flag(), 0);
    EXPECT_EQ(d.AppIDs.Count(), 2);
    ASSERT_EQ(d.ViewPorts.Count(), 1);
    EXPECT_EQ(d.ViewPorts.Item(1)->ViewPortName(), QStringLiteral("*ACTIVE"));
    EXPECT_EQ(d.ViewPorts.Item(1)->ViewPortAspectRatio(), 7.f);
    EXPECT_EQ(d.ViewPorts.Item(1)->ViewWidth(), 0.f);
}

TEST(ReadDXF, LineTypeElementsTakeTheirComplexGroups)
{
    const QByteArray data = withHeader(
        "AC1015",
        Section("TABLES", Dxf({{0, "TABLE"}, {2, "LTYPE"}, {0, "LTYPE"}, {2, "gas"}, {72, "65"}, {73, "3"},
                               {40, "1.5"}, {49, "0.5"}, {74, "0"}, {49, "-0.25"}, {74, "2"}, {75, "0"},
                               {340, "11"}, {46, "0.1"}, {50, "0"}, {44, "-0.1"}, {45, "-0.05"}, {9, "GAS"},
                               {49, "-0.25"}, {74, "0"}, {0, "ENDTAB"}})) +
            entities({{0, "POINT"}, {8, "0"}}));
    PlanixDrawing d;
    d.ReadDXFData(data);
    ASSERT_TRUE(d.LineTypeExists(QStringLiteral("GAS")));
    const auto &lt = *d.LineTypes.Item(1);
    ASSERT_EQ(lt.LineTypeElements.Count(), 3);
    EXPECT_EQ(lt.LineTypeElements.Item(1)->DashDotSpaceLength(), 0.5f);
    EXPECT_EQ(lt.LineTypeElements.Item(2)->Complex(), 2);
    EXPECT_EQ(lt.LineTypeElements.Item(2)->XOffset(), -0.1f);
    EXPECT_EQ(lt.LineTypeElements.Item(2)->YOffset(), -0.05f);
    EXPECT_EQ(lt.LineTypeElements.Item(2)->ComplexTags.size(), 4u);
    EXPECT_EQ(lt.LineTypeElements.Item(3)->XOffset(), 0.f);
    EXPECT_EQ(lt.PatternLength(), 1.5f);
}

TEST(ReadDXF, EachEntityKindLandsInItsFields)
{
    const QByteArray data = withHeader(
        "AC1015",
        entities({{0, "ARC"},        {8, "0"},         {10, "1"},       {20, "2"},      {40, "3"},
                  {50, "10"},        {51, "80"},       {0, "ELLIPSE"},  {8, "0"},       {11, "4"},
                  {21, "0"},         {40, "0.5"},      {0, "TEXT"},     {8, "0"},       {1, "  hi  "},
                  {7, "  Notes  "},  {40, "2.5"},      {72, "1"},       {0, "ATTDEF"},  {8, "0"},
                  {2, " tag "},      {3, " prompt "},  {1, "def"},      {0, "DIMENSION"}, {8, "0"},
                  {2, "*d1"},        {3, "std"},       {14, "9"},       {70, "33"},     {0, "3DSOLID"},
                  {8, "0"},          {1, "line one"},  {3, "more"},     {1, ""},        {0, "OLE2FRAME"},
                  {8, "0"},          {310, "ABCD"},    {310, "EF"},     {0, "IMAGE"},   {8, "0"},
                  {340, "1F"},       {13, "640"},      {23, "480"},     {0, "LINE"},    {8, "0"},
                  {62, "abc"},       {0, "SOLID"},     {8, "0"},        {13, "4"},      {23, "5"},
                  {0, "HATCH"},      {8, "0"},         {2, "SOLID"},    {10, "1"},      {20, "1"},
                  {10, "2"},         {20, "2"},        {1001, "APP"},   {1000, "x"}}));
    PlanixDrawing d;
    Events ev(d);
    d.ReadDXFData(data);
    EXPECT_EQ(ev.failures(), 0);
    ASSERT_EQ(d.Entities.Count(), 11);
    auto e = [&](int i) { return d.Entities.Item(i); };
    EXPECT_EQ(e(1)->g51(), 80);
    EXPECT_EQ(e(2)->X1(), 4);
    EXPECT_EQ(e(3)->Text(), QStringLiteral("  hi  "));
    EXPECT_EQ(e(3)->TextStyle(), QStringLiteral("Notes"));
    EXPECT_EQ(e(4)->TagString(), QStringLiteral("TAG"));
    EXPECT_EQ(e(4)->PromptString(), QStringLiteral("prompt"));
    EXPECT_EQ(e(5)->BlockName(), QStringLiteral("*D1"));
    EXPECT_EQ(e(5)->DimensionStyle(), QStringLiteral("std"));
    EXPECT_EQ(e(5)->X4(), 9);
    ASSERT_EQ(e(6)->ProprietaryDatas().Count(), 2);
    EXPECT_EQ(e(6)->ProprietaryDatas().Item(2)->AdditionalLine(), QStringLiteral("more"));
    EXPECT_EQ(e(7)->BinaryDatas().Count(), 2);
    EXPECT_EQ(e(8)->g340(), QStringLiteral("1F"));
    EXPECT_EQ(e(8)->X3(), 640);
    EXPECT_EQ(e(9)->Color(), -1) << "a colour that is no number leaves the start value";
    EXPECT_EQ(e(10)->Y3(), 5);
    // A type the model does not know keeps its whole record, extended data included.
    const auto &hatch = *d.Entities.Item(11);
    EXPECT_EQ(hatch.EntityType(), QStringLiteral("HATCH"));
    EXPECT_EQ(hatch.LayerName(), QStringLiteral("0"));
    ASSERT_EQ(hatch.RawTags().size(), 8u);
    EXPECT_EQ(hatch.RawTags().back(), (DxfTag{1000, QStringLiteral("x")}));
    EXPECT_TRUE(d.Entities.Item(3)->RawTags().empty());
}

TEST(ReadDXF, PolylinesKeepTheirVertices)
{
    const QByteArray data = withHeader(
        "AC1014", entities({{0, "POLYLINE"}, {5, "40"}, {8, "0"}, {66, "1"}, {70, "1"}, {0, "VERTEX"}, {8, "0"},
                            {10, "0"},      {20, "0"}, {42, "0.5"}, {0, "VERTEX"}, {8, "0"}, {10, "1"}, {20, "0"},
                            {0, "VERTEX"},  {8, "0"}, {10, "1"}, {20, "1"}, {0, "SEQEND"}, {5, "44"}, {8, "0"},
                            {0, "LWPOLYLINE"}, {8, "0"}, {90, "4"}, {70, "1"}, {43, "0.2"}, {10, "0"},
                            {20, "0"},      {10, "5"}, {20, "0"}, {42, "1"}, {10, "5"}, {20, "5"}, {40, "0.7"},
                            {10, "0"},      {20, "5"}, {0, "LINE"}, {8, "0"}}));
    PlanixDrawing d;
    d.ReadDXFData(data);
    ASSERT_EQ(d.Entities.Count(), 3);
    const auto &p = *d.Entities.Item(1);
    ASSERT_EQ(p.Vertexes.Count(), 3);
    EXPECT_EQ(p.SeqEndHandle(), QStringLiteral("44"));
    EXPECT_EQ(p.Vertexes.Item(1)->g42(), 0.5f);
    EXPECT_EQ(p.Vertexes.Item(1)->Color(), -1);
    EXPECT_EQ(p.Vertexes.Item(2)->g40(), -999999.f);
    const auto &lw = *d.Entities.Item(2);
    ASSERT_EQ(lw.Vertexes.Count(), 4);
    EXPECT_EQ(lw.Vertexes.Item(2)->g42(), 1.f);
    EXPECT_FLOAT_EQ(lw.Vertexes.Item(3)->g40(), 0.7f);
    EXPECT_FLOAT_EQ(lw.Vertexes.Item(1)->g40(), 0.f);
    EXPECT_EQ(lw.X0(), 0);
    EXPECT_EQ(lw.Y0(), 5);
    EXPECT_TRUE(lw.RawTags().empty());
}

// The pairs of an insert's SEQEND are shared with the next insert's while they are the same, and
// two hatches whose pairs the model keeps whole each keep their own values, the same texts at the
// same places included.
TEST(ReadDXF, EachInsertAndEachKeptRecordReadsItsOwnPairs)
{
    const QByteArray data = withHeader(
        "AC1015",
        entities({{0, "INSERT"}, {5, "A1"}, {8, "PORTE"}, {66, "1"}, {2, "porta"}, {0, "ATTRIB"}, {8, "PORTE"},
                  {1, "1"},      {2, "n"},  {0, "SEQEND"}, {5, "A2"}, {8, "PORTE"}, {0, "INSERT"}, {8, "PORTE"},
                  {66, "1"},     {2, "porta"}, {0, "SEQEND"}, {5, "a3"}, {8, "PORTE"}, {0, "INSERT"}, {8, "0"},
                  {66, "1"},     {2, "porta"}, {0, "SEQEND"}, {8, "0"}, {0, "HATCH"}, {8, "0"}, {10, "1.0"},
                  {20, "2.0"},   {2, "SOLID"}, {0, "HATCH"}, {8, "0"}, {10, "2.0"}, {20, "1.0"}, {2, "SOLID"}}));
    PlanixDrawing d;
    d.ReadDXFData(data);
    ASSERT_EQ(d.Entities.Count(), 6);
    const auto e = [&](int i) { return d.Entities.Item(i); };
    EXPECT_EQ(e(1)->SeqEndHandle(), QStringLiteral("A2"));
    EXPECT_EQ(e(3)->SeqEndHandle(), QStringLiteral("a3"));
    EXPECT_TRUE(e(4)->SeqEndHandle().isEmpty());
    EXPECT_EQ(e(1)->SeqEndTags(), (DxfTags{{8, QStringLiteral("PORTE")}}));
    EXPECT_EQ(e(3)->SeqEndTags(), (DxfTags{{8, QStringLiteral("PORTE")}}));
    EXPECT_EQ(e(4)->SeqEndTags(), (DxfTags{{8, QStringLiteral("0")}}));
    EXPECT_EQ(e(2)->TagString(), QStringLiteral("N"));
    EXPECT_EQ(e(1)->BlockName(), QStringLiteral("PORTA"));
    const DxfTags first = {{8, QStringLiteral("0")}, {10, QStringLiteral("1.0")}, {20, QStringLiteral("2.0")},
                           {2, QStringLiteral("SOLID")}};
    const DxfTags second = {{8, QStringLiteral("0")}, {10, QStringLiteral("2.0")}, {20, QStringLiteral("1.0")},
                            {2, QStringLiteral("SOLID")}};
    EXPECT_EQ(e(5)->RawTags(), first);
    EXPECT_EQ(e(6)->RawTags(), second);

    // More distinct values than the table of recent ones holds: each still reads as written.
    QByteArray many = Dxf({{0, "HATCH"}, {8, "0"}});
    DxfTags want = {{8, QStringLiteral("0")}};
    for (int k = 0; k < 3000; ++k) {
        const QByteArray v = QByteArray::number(k) + ".5";
        many += " 10\r\n" + v + "\r\n";
        want.push_back({10, QString::fromLatin1(v)});
    }
    PlanixDrawing m;
    m.ReadDXFData(withHeader("AC1015", Section("ENTITIES", many)));
    ASSERT_EQ(m.Entities.Count(), 1);
    EXPECT_EQ(m.Entities.Item(1)->RawTags(), want);
}

TEST(ReadDXF, SplineKeepsKnotsControlAndFitPoints)
{
    PlanixDrawing d;
    d.ReadDXFData(withHeader("AC1015", entities({{0, "SPLINE"}, {8, "0"}, {70, "8"}, {71, "3"}, {72, "8"},
                                                 {73, "4"}, {74, "2"}, {40, "0"}, {40, "0"}, {40, "0"},
                                                 {40, "0"}, {40, "1"}, {40, "1"}, {40, "1"}, {40, "1"},
                                                 {10, "0"}, {20, "0"}, {10, "1"}, {20, "2"}, {10, "3"},
                                                 {20, "2"}, {10, "4"}, {20, "0"}, {11, "0"}, {21, "0"},
                                                 {11, "4"}, {21, "0"}})));
    ASSERT_EQ(d.Entities.Count(), 1);
    const auto &s = *d.Entities.Item(1);
    EXPECT_EQ(s.Knots().Count(), 8);
    EXPECT_EQ(s.Knots().Item(5)->KnotValue(), 1);
    ASSERT_EQ(s.ControlPoints().Count(), 4);
    EXPECT_EQ(s.ControlPoints().Item(2)->Y(), 2.f);
    EXPECT_EQ(s.FitPoints().Count(), 2);
    EXPECT_EQ(s.X0(), 4) << "the scalar fields hold the last point";
    EXPECT_TRUE(s.RawTags().empty());
}

TEST(ReadDXF, LongMTextKeepsTheBlanksAtItsChunkEdges)
{
    const std::string first(249, 'a');
    const std::string chunk1 = first + " ";
    const std::string chunk2 = " " + std::string(249, 'b');
    const std::string last = " end ";
    PlanixDrawing d;
    d.ReadDXFData(withHeader("AC1015", entities({{0, "MTEXT"}, {8, "0"}, {3, chunk1.c_str()}, {3, chunk2.c_str()},
                                                 {1, last.c_str()}})));
    ASSERT_EQ(d.Entities.Count(), 1);
    const auto &m = *d.Entities.Item(1);
    EXPECT_EQ((m.AdditionalText() + m.Text()).toStdString(), chunk1 + chunk2 + last);
}

TEST(ReadDXF, TextIsDecodedByTheFilesCodePageOrAsUtf8FromR2007)
{
    PlanixDrawing a;
    a.ReadDXFData(Section("HEADER", Dxf({{9, "$ACADVER"}, {1, "AC1015"}, {9, "$DWGCODEPAGE"}, {3, "ANSI_1252"}})) +
                  entities({{0, "TEXT"}, {8, "0"}, {1, "perch\xe9 \x80 \\U+0161"}}) + Eof());
    ASSERT_EQ(a.Entities.Count(), 1);
    EXPECT_EQ(a.Entities.Item(1)->Text(), QString::fromUtf8("perché € š"));
    PlanixDrawing b;
    b.ReadDXFData(Section("HEADER", Dxf({{9, "$ACADVER"}, {1, "AC1021"}, {9, "$DWGCODEPAGE"}, {3, "ANSI_1252"}})) +
                  entities({{0, "TEXT"}, {8, "Piano terra \xc3\xa8"}, {1, "perch\xc3\xa9 \xe2\x82\xac"}}) + Eof());
    ASSERT_EQ(b.Entities.Count(), 1);
    EXPECT_EQ(b.Entities.Item(1)->Text(), QString::fromUtf8("perché €"));
    EXPECT_EQ(b.Entities.Item(1)->LayerName(), QString::fromUtf8("PIANO TERRA È"));
}

TEST(ReadDXF, BlocksNestedAndRenamedAndDuplicates)
{
    const QByteArray data = withHeader(
        "AC1009",
        Section("BLOCKS", Dxf({{0, "BLOCK"}, {8, "0"}, {2, "$MODEL_SPACE"}, {70, "0"}, {0, "ENDBLK"}, {8, "0"},
                               {0, "BLOCK"}, {8, "0"}, {2, "INNER"}, {10, "0"}, {20, "0"}, {0, "CIRCLE"}, {8, "0"},
                               {40, "1"}, {0, "ENDBLK"}, {8, "0"}, {0, "BLOCK"}, {8, "0"}, {2, "OUTER"},
                               {0, "INSERT"}, {8, "0"}, {2, "INNER"}, {66, "1"}, {0, "ATTRIB"}, {8, "0"},
                               {2, "N"}, {1, "1"}, {0, "SEQEND"}, {8, "0"}, {0, "ENDBLK"}, {8, "0"},
                               {0, "BLOCK"}, {8, "0"}, {2, "INNER"}, {0, "LINE"}, {8, "0"}, {0, "ENDBLK"},
                               {0, "BLOCK"}, {8, "0"}, {0, "LINE"}, {8, "0"}, {0, "ENDBLK"}})) +
            entities({{0, "INSERT"}, {8, "0"}, {2, "OUTER"}}));
    PlanixDrawing d;
    Events ev(d);
    d.ReadDXFData(data);
    EXPECT_EQ(ev.count(701), 1);
    ASSERT_EQ(d.Blocks.Count(), 3);
    EXPECT_EQ(d.Blocks.Item(1)->BlockName(), QStringLiteral("*MODEL_SPACE"));
    EXPECT_EQ(d.FindBlock(QStringLiteral("INNER"))->Entities.Item(1)->EntityType(), QStringLiteral("CIRCLE"));
    const auto outer = d.FindBlock(QStringLiteral("OUTER"));
    ASSERT_EQ(outer->Entities.Count(), 2);
    EXPECT_EQ(outer->Entities.Item(2)->EntityType(), QStringLiteral("ATTRIB"));
    EXPECT_EQ(d.BlockRecords.Count(), 3);
}

TEST(ReadDXF, EntitiesAreShownOnlyOnVisibleLayersThroughTheSurface)
{
    struct Recorder : PlanixSurface {
        std::vector<QString> painted;
        void ClearSurface() override {}
        void SetupView() override {}
        int32_t GetRGBColor(int aci) override { return aci; }
        int GetLineTypePenStyle(const QString &) override { return 0; }
        void PaintEntity(PlanixEntity &e, int32_t, int) override { painted.push_back(e.Handle()); }
        void Regen() override {}
        void DrawGrid() override {}
        void DrawAxes() override {}
        void DrawBasePoint() override {}
        void DrawLimits() override {}
        bool CalculateExtents(float &, float &, float &, float &) override { return false; }
        void ResetZoomHistory() override {}
    } surface;
    PlanixDrawing d;
    d.setSurface(&surface);
    d.ReadDXFData(withHeader(
        "AC1015",
        Section("TABLES", Dxf({{0, "TABLE"}, {2, "LAYER"}, {0, "LAYER"}, {2, "0"}, {62, "7"}, {0, "LAYER"}, {2, "F"},
                               {70, "1"}, {62, "1"}, {0, "LAYER"}, {2, "OFF"}, {62, "-2"}, {0, "ENDTAB"}})) +
            entities({{0, "LINE"}, {5, "A"}, {8, "0"}, {0, "LINE"}, {5, "B"}, {8, "F"}, {0, "LINE"}, {5, "C"},
                      {8, "OFF"}, {0, "LINE"}, {5, "D"}, {8, "0"}, {67, "1"}, {0, "LINE"}, {5, "E"}, {0, "LINE"},
                      {5, "F"}, {8, "0"}, {62, "3"}})));
    EXPECT_EQ(surface.painted, (std::vector<QString>{"A", "F"}));
    EXPECT_EQ(d.Entities.Item(1)->Col, 7);
    EXPECT_EQ(d.Entities.Item(6)->Col, 3);
    EXPECT_FALSE(d.Entities.Item(5)->vis);
}

TEST(ReadDXF, PartialReadsAddBlocksOrEntities)
{
    TempDxf door(SmallDrawing(), QStringLiteral("Door.dxf"));
    PlanixDrawing d;
    d.NewDrawing();
    d.DXFVersionNumber = 14;
    d.ReadDXFBlocks(door.path(), QStringLiteral("door"));
    EXPECT_FALSE(d.BlockExists(QStringLiteral("DOOR"))) << "the filter compares exactly";
    EXPECT_TRUE(d.BlockRecordExists(QStringLiteral("DOOR")));
    EXPECT_EQ(d.DXFVersionNumber, 14);
    EXPECT_EQ(d.FileStatus(), 2);

    PlanixDrawing e;
    e.NewDrawing();
    Events ev(e);
    e.LoadBlock(door.path());
    ASSERT_TRUE(e.FindBlock(QStringLiteral("DOOR")) != nullptr);
    EXPECT_EQ(e.FindBlock(QStringLiteral("DOOR"))->Entities.Count(), 1) << "the file's own block DOOR";
    EXPECT_EQ(ev.count(701), 1) << "its entities cannot become a second DOOR";

    TempDxf plan(SmallDrawing(), QStringLiteral("plan.dxf"));
    PlanixDrawing f;
    f.NewDrawing();
    f.LoadBlock(plan.path());
    ASSERT_TRUE(f.FindBlock(QStringLiteral("PLAN")) != nullptr);
    EXPECT_EQ(f.FindBlock(QStringLiteral("PLAN"))->Entities.Count(), 2);
    Events fe(f);
    f.LoadBlock(plan.path());
    EXPECT_EQ(fe.count(701), 1);

    PlanixDrawing g;
    g.NewDrawing();
    g.AddEntity();
    g.Entity->setEntityType(QStringLiteral("LINE"));
    g.Entity->setX1(1);
    g.ReadDXFEntities(plan.path(), 0, 2, 2);
    ASSERT_EQ(g.Entities.Count(), 3);
    EXPECT_EQ(g.Entities.Item(1)->X1(), 1);
    EXPECT_EQ(g.Entities.Item(2)->X1(), 20);
    EXPECT_EQ(g.Entities.Item(2)->Y1(), 10);

    PlanixDrawing h;
    Events he(h);
    h.ReadDXF();
    h.ReadDXFBlocks({});
    EXPECT_EQ(he.count(1), 2);
    h.ReadDXF(door.path() + QStringLiteral(".missing"));
    EXPECT_EQ(he.count(2), 1);
}

TEST(ReadDXF, ReadStatusNeverNests)
{
    TempDxf f(SmallDrawing());
    PlanixDrawing d;
    int depth = 0, deepest = 0;
    QObject::connect(&d, &PlanixDrawing::ReadStatus, [&](int32_t &, int32_t &) {
        ++depth;
        deepest = std::max(deepest, depth);
        if (depth == 1) {
            PlanixDrawing other;
            d.ReadDXFBlocks(f.path());   // raises ReadStatus of d inside the handler
        }
        --depth;
    });
    d.ReadDXF(f.path());
    EXPECT_EQ(deepest, 1);
}

TEST(ReadDXF, StyleUcsAndViewTables)
{
    PlanixDrawing d;
    d.ReadDXFData(withHeader(
        "AC1015",
        Section("TABLES", Dxf({{0, "TABLE"}, {2, "STYLE"}, {5, "3"}, {0, "STYLE"}, {2, "nofont"}, {70, "0"},
                               {0, "STYLE"}, {2, "Arch"}, {3, "arial.ttf"}, {41, "0.8"}, {50, "15"}, {0, "STYLE"},
                               {2, "ARCH"}, {3, "other.ttf"}, {0, "ENDTAB"}, {0, "TABLE"}, {2, "UCS"}, {5, "7"},
                               {0, "UCS"}, {2, "north"}, {10, "1"}, {11, "0"}, {21, "1"}, {0, "ENDTAB"},
                               {0, "TABLE"}, {2, "VIEW"}, {0, "VIEW"}, {2, "front"}, {40, "30"}, {41, "40"},
                               {12, "5"}, {71, "40000"}, {0, "ENDTAB"}})) +
            entities({{0, "POINT"}, {8, "0"}})));
    // A style without a font file (a TrueType style keeps its font in its extended data) stays; a
    // second ARCH is dropped.
    ASSERT_EQ(d.Styles.Count(), 2);
    EXPECT_EQ(d.Styles.Item(1)->StyleName(), QStringLiteral("NOFONT"));
    EXPECT_EQ(d.Styles.Item(2)->StyleName(), QStringLiteral("ARCH"));
    EXPECT_EQ(d.Styles.Item(2)->FontFileName(), QStringLiteral("arial.ttf"));
    EXPECT_FLOAT_EQ(d.Styles.Item(2)->WidthFactor(), 0.8f);
    ASSERT_EQ(d.UCSs.Count(), 1);
    EXPECT_EQ(d.UCSs.Item(1)->UCSName(), QStringLiteral("NORTH"));
    EXPECT_EQ(d.UCSs.Item(1)->Y1(), 1.f);
    EXPECT_EQ(d.UCSTableHandle, QStringLiteral("7"));
    ASSERT_EQ(d.Views.Count(), 1);
    EXPECT_EQ(d.Views.Item(1)->ViewWidth(), 40.f);
    EXPECT_EQ(d.Views.Item(1)->ViewTargetX(), 5.f);
    EXPECT_EQ(d.Views.Item(1)->ViewMode(), 0) << "a value that does not fit 16 bits reads as 0";
}

TEST(ReadDXF, HandWrittenRelease12Plan)
{
    PlanixDrawing d;
    Events ev(d);
    d.ReadDXF(QStringLiteral(DERUVOD_FIXTURES "/drawing/r12_pianta.dxf"));
    EXPECT_EQ(ev.errors, (std::vector<std::pair<int, QString>>{{0, QStringLiteral("Ok")}}));
    EXPECT_EQ(d.DXFVersionNumber, 12);
    EXPECT_EQ(d.CurrentLayer, QStringLiteral("MURI"));
    EXPECT_EQ(d.MaxX, 12.f);
    ASSERT_EQ(d.Layers.Count(), 3);
    EXPECT_TRUE(d.FindLayer(QStringLiteral("QUOTE"))->Frozen());
    EXPECT_FALSE(d.FindLayer(QStringLiteral("QUOTE"))->LayerOn());
    EXPECT_EQ(d.FindLayer(QStringLiteral("QUOTE"))->LineType(), QStringLiteral("TRATTEGGIO"));
    EXPECT_EQ(d.LayerTableHandle, QString());
    EXPECT_TRUE(d.BlockExists(QStringLiteral("*MODEL_SPACE")));
    EXPECT_TRUE(d.BlockExists(QStringLiteral("*PAPER_SPACE")));
    EXPECT_EQ(d.FindBlock(QStringLiteral("FINESTRA"))->Entities.Item(2)->TagString(), QStringLiteral("SIGLA"));
    ASSERT_EQ(d.Entities.Count(), 5);
    const auto &wall = *d.Entities.Item(1);
    ASSERT_EQ(wall.Vertexes.Count(), 4);
    EXPECT_FLOAT_EQ(wall.Vertexes.Item(3)->g42(), -0.41421356f);
    EXPECT_EQ(wall.g40(), 0.3);
    EXPECT_EQ(d.Entities.Item(3)->EntityType(), QStringLiteral("ATTRIB"));
    EXPECT_EQ(d.Entities.Item(4)->Text(), QString::fromUtf8("Soggiorno - superficie 96 m², perché"));
    EXPECT_EQ(d.Entities.Item(5)->Color(), 5);
    EXPECT_EQ(d.AppIDs.Count(), 0);
}
