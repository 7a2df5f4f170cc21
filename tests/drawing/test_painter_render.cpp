// Rendering fixtures offscreen and comparing them with the reference pictures: one picture per
// entity kind, line type, colour rule, text alignment and block case.
#include "dxf_support.h"
#include "render_support.h"

#include "drawing/painter.h"

#include <QPainter>
#include <QPicture>
#include <QProcess>
#include <QTemporaryDir>

namespace {

void vertex(PlanixDrawing &d, PlanixEntity &e, double x, double y, float bulge = 0, float width = -999999,
            int16_t flags = 0)
{
    auto v = d.make<PlanixVertex>();
    v->setX0(x), v->setY0(y), v->setg42(bulge), v->setg40(width), v->setg70(flags);
    e.Vertexes.Add(v);
}

std::unique_ptr<PlanixDrawing> geometryPlan()
{
    auto d = NewPlan();
    d->AddLayer(QStringLiteral("ROSSO"), 1);
    Line(*d, 1, 1, 30, 20);
    Add(*d, "CIRCLE", [](PlanixEntity &e) { e.setX0(45), e.setY0(12), e.setg40(9); }, QStringLiteral("ROSSO"));
    Add(*d, "ARC", [](PlanixEntity &e) { e.setX0(75), e.setY0(12), e.setg40(9), e.setg50(350), e.setg51(100); });
    Add(*d, "ELLIPSE", [](PlanixEntity &e) {
        e.setX0(12), e.setY0(40), e.setX1(10), e.setY1(4), e.setg40(0.4), e.setg41(0), e.setg42(6.283185307);
    });
    Add(*d, "POINT", [](PlanixEntity &e) { e.setX0(30), e.setY0(40); });
    Add(*d, "SOLID", [](PlanixEntity &e) {
        e.setX0(40), e.setY0(32), e.setX1(55), e.setY1(32), e.setX2(40), e.setY2(47), e.setX3(55), e.setY3(47);
    }, QStringLiteral("0"), 3);
    Add(*d, "3DFACE", [](PlanixEntity &e) {
        e.setX0(62), e.setY0(32), e.setX1(78), e.setY1(32), e.setX2(78), e.setY2(47), e.setX3(62), e.setY3(47);
        e.setg70(5);
    });
    Add(*d, "TRACE", [](PlanixEntity &e) {
        e.setX0(82), e.setY0(32), e.setX1(95), e.setY1(35), e.setX2(82), e.setY2(44), e.setX3(95), e.setY3(47);
    }, QStringLiteral("0"), 5);
    Add(*d, "RAY", [](PlanixEntity &e) { e.setX0(5), e.setY0(60), e.setX1(1), e.setY1(0.1); });
    Add(*d, "XLINE", [](PlanixEntity &e) { e.setX0(90), e.setY0(60), e.setX1(1e-16), e.setY1(1); },
        QStringLiteral("0"), 6);
    return d;
}

}   // namespace

TEST(PainterRender, GeometricEntities)
{
    auto d = geometryPlan();
    ExpectLikeReference(Render(*d, 0, 0, 100, 75), QStringLiteral("geometry"));
}

TEST(PainterRender, Polylines)
{
    auto d = NewPlan();
    // Open with a half-circle bulge and a width of its own.
    PlanixEntity &a = Add(*d, "POLYLINE", [](PlanixEntity &e) { e.setg40(1.5); });
    vertex(*d, a, 5, 5, 1);
    vertex(*d, a, 25, 5);
    vertex(*d, a, 25, 20);
    // Closed LWPOLYLINE, filled.
    PlanixEntity &b = Add(*d, "LWPOLYLINE", [](PlanixEntity &e) { e.setg70(1), e.setAdditionalText("F"); },
                          QStringLiteral("0"), 4);
    vertex(*d, b, 35, 5);
    vertex(*d, b, 50, 5, -0.5f);
    vertex(*d, b, 50, 20);
    vertex(*d, b, 35, 20);
    // A 3 by 4 polygon mesh.
    PlanixEntity &m = Add(*d, "POLYLINE", [](PlanixEntity &e) { e.setg70(16), e.setg71(3), e.setg72(4); });
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            vertex(*d, m, 60 + 5 * j, 5 + 6 * i + j);
    // A polyface of two triangles, its face records at the origin.
    PlanixEntity &f = Add(*d, "POLYLINE", [](PlanixEntity &e) { e.setg70(64), e.setg71(4), e.setg72(2); },
                          QStringLiteral("0"), 1);
    vertex(*d, f, 10, 30, 0, -999999, 192);
    vertex(*d, f, 30, 30, 0, -999999, 192);
    vertex(*d, f, 30, 45, 0, -999999, 192);
    vertex(*d, f, 10, 45, 0, -999999, 192);
    for (auto idx : {std::array<int16_t, 4>{1, 2, 3, 0}, std::array<int16_t, 4>{1, -3, 4, 0}}) {
        vertex(*d, f, 0, 0, 0, -999999, 128);
        auto &v = *f.Vertexes.Last();
        v.setg71(idx[0]), v.setg72(idx[1]), v.setg73(idx[2]), v.setg74(idx[3]);
    }
    const QImage img = Render(*d, 0, 0, 100, 75);
    ExpectLikeReference(img, QStringLiteral("polylines"));
    // The face records at the origin draw nothing there: the chain pass is left out for polyfaces.
    PlanixCanvas probe(*d);
    EXPECT_EQ(Ink(img, QRect(0, img.height() - 6, 6, 6)), 0);
}

TEST(PainterRender, SplinesAndHatches)
{
    auto d = NewPlan();
    PlanixEntity &s = Add(*d, "SPLINE", [](PlanixEntity &e) { e.setg71(3); });
    const double pts[][2] = {{5, 5}, {15, 30}, {30, -5}, {45, 30}};
    for (const auto &p : pts) {
        auto c = d->make<PlanixControlPoint>();
        c->setX(float(p[0])), c->setY(float(p[1]));
        s.ControlPoints().Add(c);
    }
    // A solid hatch: one polyline boundary.
    PlanixEntity &h1 = Add(*d, "HATCH", {}, QStringLiteral("0"), 1);
    h1.RawTags() = {{2, "SOLID"}, {70, "1"}, {71, "0"}, {91, "1"}, {92, "2"}, {72, "0"}, {73, "1"}, {93, "4"},
                  {10, "55"},   {20, "5"}, {10, "75"}, {20, "5"}, {10, "75"}, {20, "25"}, {10, "55"}, {20, "25"},
                  {97, "0"},    {75, "0"}, {76, "1"}, {98, "0"}};
    // A pattern hatch: an edge boundary (lines and an arc) filled with 45-degree lines 2 apart.
    PlanixEntity &h2 = Add(*d, "HATCH", {}, QStringLiteral("0"), 5);
    h2.RawTags() = {{2, "ANSI31"}, {70, "0"}, {71, "0"}, {91, "1"}, {92, "1"},  {93, "3"},  {72, "1"}, {10, "10"},
                  {20, "40"},    {11, "40"}, {21, "40"}, {72, "2"}, {10, "25"}, {20, "40"}, {40, "15"}, {50, "0"},
                  {51, "180"},   {73, "1"},  {72, "1"}, {10, "10"}, {20, "40"}, {11, "10"}, {21, "40"}, {97, "0"},
                  {75, "0"},     {76, "1"},  {52, "0"}, {41, "1"},  {77, "0"},  {78, "1"},  {53, "45"}, {43, "0"},
                  {44, "0"},     {45, "-1.414213562"}, {46, "1.414213562"}, {79, "0"}, {98, "0"}};
    const QImage img = Render(*d, 0, 0, 100, 75);
    ExpectLikeReference(img, QStringLiteral("splines_hatches"));
    // The solid hatch is filled in red; the pattern's lines stay inside its half-disc.
    EXPECT_GT(CountColour(img, 0xFF0000), 1500);
    EXPECT_GT(CountColour(img, 0x0000FF), 100);
}

TEST(PainterRender, LineTypes)
{
    auto d = NewPlan();
    struct Lt {
        const char *name;
        std::vector<float> elements;
    };
    const Lt types[] = {{"TRATTO", {0.5f, -0.25f}},
                        {"PUNTO", {0, -0.25f}},
                        {"TRATTOPUNTO", {0.5f, -0.25f, 0, -0.25f}},
                        {"TRATTODUEPUNTI", {0.5f, -0.25f, 0, -0.25f, 0, -0.25f}}};
    double y = 10;
    Line(*d, 5, y, 95, y);   // continuous
    for (const Lt &t : types) {
        d->AddLineType(QString::fromLatin1(t.name), int16_t(t.elements.size()));
        auto &lt = *d->LineTypes.Last();
        for (size_t i = 0; i < t.elements.size(); ++i)
            lt.LineTypeElements.Item(int(i) + 1)->setDashDotSpaceLength(t.elements[i]);
        y += 12;
        Line(*d, 5, y, 95, y).setLineType(QString::fromLatin1(t.name));
    }
    EXPECT_EQ(GetLineTypePenStyle(*d, QStringLiteral("TRATTO")), 1);
    EXPECT_EQ(GetLineTypePenStyle(*d, QStringLiteral("PUNTO")), 2);
    EXPECT_EQ(GetLineTypePenStyle(*d, QStringLiteral("TRATTOPUNTO")), 3);
    EXPECT_EQ(GetLineTypePenStyle(*d, QStringLiteral("TRATTODUEPUNTI")), 4);
    EXPECT_EQ(GetLineTypePenStyle(*d, QStringLiteral("tratto")), 0);   // names are kept upper-case
    EXPECT_EQ(GetLineTypePenStyle(*d, QStringLiteral("ByLayer")), 0);
    EXPECT_EQ(GetLineTypePenStyle(*d, QStringLiteral("NESSUNO")), 0);
    ExpectLikeReference(Render(*d, 0, 0, 100, 75), QStringLiteral("linetypes"));
}

TEST(PainterRender, TextAlignments)
{
    auto d = NewPlan();
    // One TEXT per horizontal alignment, each with its alignment point marked by a cross.
    for (int h = 0; h <= 5; ++h) {
        const double y = 8 + h * 11;
        Add(*d, "TEXT", [&](PlanixEntity &e) {
            e.setText(QStringLiteral("Muro %1").arg(h));
            e.setX0(20), e.setY0(y), e.setX1(h == 5 ? 45 : 20), e.setY1(y), e.setg40(4), e.setg72(int16_t(h));
        });
        Line(*d, 19, y, 21, y, QStringLiteral("0"), 1);
    }
    // MTEXT attachment points 1, 5 and 9, a rotated one, and one with a font code and a colour.
    const int attach[] = {1, 5, 9};
    for (int i = 0; i < 3; ++i)
        Add(*d, "MTEXT", [&](PlanixEntity &e) {
            e.setText(QStringLiteral("Vano"));
            e.setX0(75), e.setY0(60 - i * 18), e.setg40(4), e.setg71(int16_t(attach[i]));
        });
    Add(*d, "MTEXT", [](PlanixEntity &e) {
        e.setText(QStringLiteral("\\fArial|b1|i0|c1|p34;Su"));
        e.setX0(92), e.setY0(10), e.setg40(4), e.setg50(1.5707963), e.setg71(7);
    });
    const QImage img = Render(*d, 0, 0, 100, 75, 320, 240);
    ExpectLikeReference(img, QStringLiteral("texts"), 0.01);
    // The font code's colour 1 draws the rotated text in red.
    EXPECT_GT(CountColour(img, 0xFF0000), 20);
}

TEST(PainterRender, ColourRules)
{
    auto d = NewPlan();
    d->AddLayer(QStringLiteral("VERDE"), 3);
    d->AddLayer(QStringLiteral("BLU"), 5);
    d->AddBlock(QStringLiteral("B"));
    // A block entity on layer 0 by block, one on another layer by block, one by layer.
    AddToBlock(*d, QStringLiteral("B"), "LINE", [](PlanixEntity &e) { e.setX1(10), e.setY1(0); }, QStringLiteral("0"), 0);
    AddToBlock(*d, QStringLiteral("B"), "LINE", [](PlanixEntity &e) { e.setY0(3), e.setX1(10), e.setY1(3); },
               QStringLiteral("BLU"), 0);
    AddToBlock(*d, QStringLiteral("B"), "LINE", [](PlanixEntity &e) { e.setY0(6), e.setX1(10), e.setY1(6); },
               QStringLiteral("BLU"), 256);
    // Inserted in red, by layer on a green layer, and without colour.
    int row = 0;
    for (auto [layer, colour] : {std::pair{QStringLiteral("0"), 1}, std::pair{QStringLiteral("VERDE"), 256},
                                 std::pair{QStringLiteral("VERDE"), -1}}) {
        Add(*d, "INSERT", [&](PlanixEntity &e) {
            e.setBlockName(QStringLiteral("B"));
            e.setX0(5 + 30 * row), e.setY0(10);
        }, layer, colour);
        ++row;
    }
    // Top-level entities by layer, by block, and an ACI colour out of range (black).
    Line(*d, 5, 40, 95, 40, QStringLiteral("VERDE"), 256);
    Line(*d, 5, 45, 95, 45, QStringLiteral("BLU"), 0);
    Line(*d, 5, 50, 95, 50, QStringLiteral("BLU"), 300);
    const QImage img = Render(*d, 0, 0, 100, 75);
    ExpectLikeReference(img, QStringLiteral("colours"));
    const auto at = [&](double x, double y) {
        PlanixCanvas c(*d);
        c.Resize(240, 180);
        d->MinX = 0, d->MinY = 0, d->MaxX = 100, d->MaxY = 75;
        c.SetupViewChecked();
        return img.pixel(int(std::nearbyint(c.view().WorldToDeviceX(x))), int(std::nearbyint(c.view().WorldToDeviceY(y)))) & 0xFFFFFF;
    };
    // By block on a layer other than 0 takes the insertion's colour (red), not black.
    EXPECT_EQ(at(9, 13), 0xFF0000u);
    EXPECT_EQ(at(9, 10), 0xFF0000u);
    // The second insertion is green by its layer; its by-block entities follow it.
    EXPECT_EQ(at(39, 13), 0x00FF00u);
    EXPECT_EQ(at(39, 16), 0x0000FFu);
    // At the top level, by block takes the layer's colour; 300 is black.
    EXPECT_EQ(at(50, 45), 0x0000FFu);
    EXPECT_EQ(at(50, 50), 0x000000u);
}

TEST(PainterRender, BlockCases)
{
    auto d = NewPlan();
    d->AddBlock(QStringLiteral("PORTA"));
    d->FindBlock(QStringLiteral("PORTA"))->setX0(5);
    d->FindBlock(QStringLiteral("PORTA"))->setY0(5);
    AddToBlock(*d, QStringLiteral("PORTA"), "LINE", [](PlanixEntity &e) { e.setX0(5), e.setY0(5), e.setX1(10), e.setY1(5); });
    AddToBlock(*d, QStringLiteral("PORTA"), "ARC", [](PlanixEntity &e) {
        e.setX0(5), e.setY0(5), e.setg40(5), e.setg50(0), e.setg51(90);
    });
    PlanixEntity &pl = AddToBlock(*d, QStringLiteral("PORTA"), "LWPOLYLINE");
    vertex(*d, pl, 5, 5);
    vertex(*d, pl, 5, 10);
    d->AddBlock(QStringLiteral("DUE"));
    AddToBlock(*d, QStringLiteral("DUE"), "INSERT", [](PlanixEntity &e) {
        e.setBlockName(QStringLiteral("PORTA")), e.setX0(0), e.setY0(0);
    });
    AddToBlock(*d, QStringLiteral("DUE"), "INSERT", [](PlanixEntity &e) {
        e.setBlockName(QStringLiteral("PORTA")), e.setX0(8), e.setY0(0), e.setg50(90);
    });
    // Plain, scaled, rotated, a 3 by 2 array, nested, mirrored, and one of a missing block.
    auto insert = [&](const char *block, double x, double y, std::function<void(PlanixEntity &)> more = {}) {
        Add(*d, "INSERT", [&](PlanixEntity &e) {
            e.setBlockName(QString::fromLatin1(block)), e.setX0(x), e.setY0(y), e.setExtrusionZ(1);
            if (more)
                more(e);
        });
    };
    insert("PORTA", 5, 55);
    insert("PORTA", 25, 55, [](PlanixEntity &e) { e.setg41(2), e.setg42(1.5); });
    insert("PORTA", 60, 55, [](PlanixEntity &e) { e.setg50(45); });
    insert("PORTA", 5, 5, [](PlanixEntity &e) { e.setg70(3), e.setg71(2), e.setg44(10), e.setg45(12); });
    insert("DUE", 50, 10);
    insert("PORTA", 90, 30, [](PlanixEntity &e) { e.setExtrusionZ(-1), e.setX0(-90); });
    insert("MANCANTE", 50, 50);
    const QImage img = Render(*d, 0, 0, 100, 75);
    ExpectLikeReference(img, QStringLiteral("blocks"));
}

TEST(PainterRender, BlockThatHoldsItselfEnds)
{
    auto d = NewPlan();
    d->AddBlock(QStringLiteral("A"));
    d->AddBlock(QStringLiteral("B"));
    AddToBlock(*d, QStringLiteral("A"), "LINE", [](PlanixEntity &e) { e.setX1(10); });
    AddToBlock(*d, QStringLiteral("A"), "INSERT", [](PlanixEntity &e) { e.setBlockName(QStringLiteral("B")), e.setX0(1); });
    AddToBlock(*d, QStringLiteral("B"), "INSERT", [](PlanixEntity &e) { e.setBlockName(QStringLiteral("A")), e.setY0(1); });
    // An entity of the block on a layer the drawing does not have: drawn in the look of layer 0.
    AddToBlock(*d, QStringLiteral("B"), "LINE", [](PlanixEntity &e) { e.setLayerName(QStringLiteral("SPARITO")), e.setY0(5), e.setX1(10), e.setY1(5); });
    Add(*d, "INSERT", [](PlanixEntity &e) { e.setBlockName(QStringLiteral("A")), e.setX0(20), e.setY0(20); });
    const QImage img = Render(*d, 0, 0, 100, 75);
    EXPECT_GT(Ink(img), 40);
    PlanixPainter picker(*d);
    d->MinX = 0, d->MaxX = 100;
    EXPECT_EQ(picker.GetEntity(25, 20), 1);
    EXPECT_EQ(picker.GetEntity(25, 50), 0);
}

TEST(PainterRender, OverlaysAxesBasePointLimitsAndGrid)
{
    auto d = NewPlan();
    d->LIMMINx = -8, d->LIMMINy = -8, d->LIMMAXx = 8, d->LIMMAXy = 8;
    auto vp = d->ViewPorts.Item(1);
    vp->setGridOnOff(1);
    vp->setGridSpacingX(2);
    vp->setGridSpacingY(2);
    d->ShowAxes = d->ShowBasePoint = d->ShowLimits = true;
    d->BaseX = 3, d->BaseY = 3;
    Events ev(*d);
    const QImage img = Render(*d, -10, -10, 10, 10, 200, 200, [](PlanixCanvas &c) {
        c.ShowGrid = true;
        c.GridColor = 0xFF0000;   // blue points
    });
    ExpectLikeReference(img, QStringLiteral("overlays"));
    EXPECT_EQ(CountColour(img, 0x0000FF), 81 - 17);   // 9 by 9 points, less those the axes cover
    // Too dense a grid: Error 113 and no point.
    vp->setGridSpacingX(0.1f);
    const QImage dense = Render(*d, -10, -10, 10, 10, 200, 200, [](PlanixCanvas &c) {
        c.ShowGrid = true;
        c.GridColor = 0xFF0000;
    });
    EXPECT_EQ(ev.count(113), 1);
    EXPECT_EQ(CountColour(dense, 0x0000FF), 0);
}

TEST(PainterRender, TheSameOnTheSurfaceWhileReadingAfterRegenAndInTheMetafileRecords)
{
    // A plan read with the surface attached is painted entity by entity as it is read.
    PlanixDrawing d;
    PlanixCanvas c(d);
    c.Resize(300, 220);
    d.ReadDXF(QStringLiteral(DERUVOD_FIXTURES "/drawing/r12_pianta.dxf"));
    ASSERT_GT(d.Entities.Count(), 3);
    const QImage whileReading = c.Image().copy();
    EXPECT_GT(Ink(whileReading), 100);
    c.Regen();
    const QImage regenerated = c.Image().copy();
    ExpectLikeReference(regenerated, QStringLiteral("r12_pianta"));
    EXPECT_EQ(whileReading, regenerated);
    // The metafile's records, played back on an image of the surface's size, show the same.
    QPicture records;
    ASSERT_TRUE(c.PaintDrawingToMetafile(records));
    QImage played(regenerated.size(), QImage::Format_RGB32);
    played.fill(Qt::white);
    {
        QPainter p(&played);
        p.drawPicture(0, 0, records);
    }
    EXPECT_LE(std::abs(Ink(played) - Ink(regenerated)), Ink(regenerated) / 50);
    EXPECT_EQ(InkBox(played), InkBox(regenerated));
}

TEST(PainterRender, AttributesFramesWrappedAndQuickTexts)
{
    auto d = NewPlan();
    d->ATTMODE = 1;
    Add(*d, "ATTDEF", [](PlanixEntity &e) { e.setTagString(QStringLiteral("SIGLA")), e.setX0(5), e.setY0(60), e.setg40(4); });
    Add(*d, "ATTRIB", [](PlanixEntity &e) { e.setText(QStringLiteral("F1")), e.setX0(5), e.setY0(50), e.setg40(4); });
    Add(*d, "ATTRIB", [](PlanixEntity &e) {
        e.setText(QStringLiteral("NASCOSTO")), e.setX0(5), e.setY0(40), e.setg40(4), e.setg70(1);
    });
    Add(*d, "OLE2FRAME", [](PlanixEntity &e) { e.setX0(55), e.setY0(45), e.setX1(95), e.setY1(65); });
    // An MTEXT word-wrapped into a box 30 units wide, with a paragraph break.
    Add(*d, "MTEXT", [](PlanixEntity &e) {
        e.setText(QStringLiteral("Parete esterna in laterizio\\Pda 30 cm")), e.setX0(5), e.setY0(30), e.setg40(3);
        e.setg41(30), e.setg71(1);
    });
    const QImage img = Render(*d, 0, 0, 100, 75, 320, 240);
    ExpectLikeReference(img, QStringLiteral("texts_frames"), 0.01);
    // The hidden attribute leaves its band empty.
    PlanixCanvas c(*d, nullptr, false);
    c.Resize(320, 240);
    d->MinX = 0, d->MinY = 0, d->MaxX = 100, d->MaxY = 75;
    c.SetupViewChecked();
    const int top = int(c.view().WorldToDeviceY(44)), bottom = int(c.view().WorldToDeviceY(39));
    EXPECT_EQ(Ink(img, QRect(0, top, 150, bottom - top)), 0);
    // Quick text: dotted boxes instead of the texts.
    d->QTEXTMODE = 1;
    const QImage quick = Render(*d, 0, 0, 100, 75, 320, 240);
    EXPECT_LT(Ink(quick), Ink(img));
    EXPECT_GT(Ink(quick), 100);
}

TEST(PainterRender, DashedHatchPattern)
{
    // One family of horizontal lines 2 apart, dashes of 1 with gaps of 1, in a 20 by 20 square.
    auto d = NewPlan();
    Add(*d, "HATCH", {}).RawTags() = {{70, "0"}, {91, "1"}, {92, "2"}, {72, "0"}, {73, "1"}, {93, "4"}, {10, "0"},
                                    {20, "0"}, {10, "20"}, {20, "0"}, {10, "20"}, {20, "20"}, {10, "0"}, {20, "20"},
                                    {97, "0"}, {75, "0"}, {76, "1"}, {78, "1"}, {53, "0"}, {43, "0"}, {44, "0.5"},
                                    {45, "0"}, {46, "2"}, {79, "2"}, {49, "1"}, {49, "-1"}, {98, "0"}};
    const QImage img = Render(*d, 0, 0, 20, 20, 200, 200);
    // Along a line of the pattern, ink and gaps alternate every 10 pixels.
    PlanixCanvas c(*d, nullptr, false);
    c.Resize(200, 200);
    d->MinX = 0, d->MinY = 0, d->MaxX = 20, d->MaxY = 20;
    c.SetupViewChecked();
    const int y = int(std::nearbyint(c.view().WorldToDeviceY(10.5)));
    int changes = 0;
    bool last = false;
    for (int x = 5; x < 195; ++x) {
        const bool ink = Ink(img, QRect(x, y - 1, 1, 3)) > 0;
        changes += ink != last;
        last = ink;
    }
    EXPECT_GE(changes, 16);   // a dash and a gap every 20 pixels
    EXPECT_EQ(Ink(img, QRect(0, y + 3, 200, 3)), 0);   // between two lines of the pattern
}

TEST(PainterRender, ByBlockFollowsTheInsertionAtEveryDepth)
{
    auto d = NewPlan();
    d->AddLayer(QStringLiteral("BLU"), 5);
    d->AddLayer(QStringLiteral("X"), 1);
    d->AddBlock(QStringLiteral("A"));
    d->AddBlock(QStringLiteral("B"));
    AddToBlock(*d, QStringLiteral("B"), "LINE", [](PlanixEntity &e) { e.setX1(40); }, QStringLiteral("0"), 0);
    AddToBlock(*d, QStringLiteral("B"), "LINE", [](PlanixEntity &e) { e.setY0(10), e.setX1(40), e.setY1(10); },
               QStringLiteral("BLU"), 0);
    // A holds B by block, on a red layer; A is inserted in green.
    AddToBlock(*d, QStringLiteral("A"), "INSERT", [](PlanixEntity &e) { e.setBlockName(QStringLiteral("B")); },
               QStringLiteral("X"), 0);
    Add(*d, "INSERT", [](PlanixEntity &e) { e.setBlockName(QStringLiteral("A")), e.setX0(10), e.setY0(20); },
        QStringLiteral("0"), 3);
    const QImage img = Render(*d, 0, 0, 100, 75);
    EXPECT_GT(CountColour(img, 0x00FF00), 140);   // both lines green
    EXPECT_EQ(CountColour(img, 0x0000FF), 0);
    EXPECT_EQ(CountColour(img, 0xFF0000), 0);
}
