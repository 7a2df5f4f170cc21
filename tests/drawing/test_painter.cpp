// The painter's rules that pictures do not show by themselves: the colour table, text codes, the
// render pipeline's events and cache, pictures of IMAGE entities, picking, scroll bars and pan.
#include "dxf_support.h"
#include "render_support.h"

#include "drawing/painter.h"
#include "drawing/planix_display.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

QRgb rgbOf(int32_t bgr) { return qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

}   // namespace

TEST(PainterColours, TableRowsAndConversions)
{
    PlanixColors::BuildACIPalette(0x123456);
    const struct {
        int aci, r, g, b;
    } rows[] = {{1, 255, 0, 0},     {8, 85, 85, 85},    {10, 255, 0, 0},    {11, 255, 128, 128}, {12, 166, 0, 0},
                {13, 166, 83, 83},  {15, 128, 64, 64},  {16, 76, 0, 0},     {17, 76, 38, 38},    {19, 38, 19, 19},
                {21, 255, 159, 128}, {22, 166, 41, 0},  {28, 38, 10, 0},    {40, 255, 191, 0},   {60, 191, 255, 0},
                {150, 0, 128, 255}, {230, 255, 0, 128}, {241, 255, 128, 159}, {249, 38, 19, 24}, {251, 118, 118, 118}};
    for (const auto &r : rows)
        EXPECT_EQ(rgbOf(PlanixColors::GetRGBColor(r.aci)) & 0xFFFFFF, qRgb(r.r, r.g, r.b) & 0xFFFFFF) << r.aci;
    EXPECT_EQ(PlanixColors::GetRGBColor(7), 0x123456);
    EXPECT_EQ(PlanixColors::GetRGBColor(255), 0x123456);
    EXPECT_EQ(PlanixColors::GetRGBColor(256), 0);
    EXPECT_EQ(PlanixColors::GetRGBColor(-1), 0);
    EXPECT_EQ(PlanixColors::GetACIColor(0x0000FF), 1);   // red is 1, not 10
    EXPECT_EQ(PlanixColors::GetACIColor(0x00FFFF), 2);
    EXPECT_EQ(PlanixColors::GetACIColor(0x0000FE), 0);   // one unit off
    EXPECT_EQ(PlanixColors::ColorToGray(0x00FF00), 0x969696);   // green gives level 150
    EXPECT_EQ(PlanixColors::ColorToGray(0xFF0000), 0x1C1C1C);   // blue gives 28
    EXPECT_EQ(PlanixColors::ColorToGray(0xFFFFFF), 0xFFFFFF);
    EXPECT_EQ(PlanixColors::HexTextValue(QStringLiteral("FF")), 255);
    EXPECT_EQ(PlanixColors::HexTextValue(QStringLiteral("ff")), 0);   // upper-case digits only
    PlanixColors::BuildACIPalette(0);
}

TEST(PainterText, SpecialCodesAndMTextStripping)
{
    const struct {
        const char16_t *in, *out;
    } codes[] = {{u"%%c25", u"\u00D825"}, {u"%%P0,1", u"\u00B10,1"}, {u"20%%d", u"20\u00B0"},
                 {u"%%065", u"A"},        {u"x%%031y", u"xy"},        {u"\\U+2205", u"\u00D8"},
                 {u"\\U+00E9", u"\u00E9"}, {u"\\U+00B0\\U+00B1", u"\u00B0\u00B1"}, {u"\\u+00E9", u"\\u+00E9"},
                 // The text arrives decoded: characters beyond one byte are left as they are.
                 {u"Perch\u00E9 \u20AC", u"Perch\u00E9 \u20AC"},
                 // Underline, overline and strike-through are three-character switches.
                 {u"%%uGREAT ROOM", u"GREAT ROOM"}, {u"%%oA%%o %%kB%%K", u"A B"}};
    for (const auto &c : codes)
        EXPECT_EQ(ConvertSpecialTextCodes(QString::fromUtf16(c.in)), QString::fromUtf16(c.out))
            << QString::fromUtf16(c.in).toStdString();
    EXPECT_EQ(StripMTextCodes(QStringLiteral("{\\H2.5;uno}\\Pdue\\P")), QStringLiteral("uno\rdue"));
    EXPECT_EQ(StripMTextCodes(QStringLiteral("\\A1;a\\\\b\\Lc")), QStringLiteral("a\\bc"));
    EXPECT_EQ(StripMTextCodes(QStringLiteral("\\fArial;x")), QStringLiteral("\\fArial;x"));
    EXPECT_EQ(StripMTextCodes(QStringLiteral("ab\\H3")), QStringLiteral("ab"));   // a code without its end stops
    // Inline codes after the start are left out as ezdxf's plain text leaves them; a stack reads a/b.
    EXPECT_EQ(StripMTextCodes(QStringLiteral("Cucina\\P{\\fArial|b1;12,5} m\\S2^;\\C1;\\oA\\O\\~B")),
              QStringLiteral("Cucina\r12,5 m2/A B"));
    EXPECT_FLOAT_EQ(SegmentAngle(0, 0, -1, 1), 135);
    EXPECT_FLOAT_EQ(SegmentAngle(0, 0, 0, -5), 270);
    EXPECT_FLOAT_EQ(SegmentAngle(2, 3, 2, 3), -1);
    EXPECT_NEAR(DegreesToRadians(370), 0.1745331, 1e-6);
    EXPECT_NEAR(DegreesToRadians(-30), -0.5235988, 1e-6);
    EXPECT_NEAR(DegreesToRadians(360), 1.75e-7, 1e-7);
}

TEST(PainterPipeline, RegenEventsCacheAndMissingLayer)
{
    auto d = NewPlan();
    d->AddLayer(QStringLiteral("SPENTO"), 2);
    Line(*d, 0, 0, 10, 10);
    Line(*d, 0, 10, 10, 0, QStringLiteral("SPENTO"));
    Line(*d, 5, 0, 5, 10).setLayerName(QStringLiteral("NESSUNO"));
    d->FindLayer(QStringLiteral("SPENTO"))->setLayerOn(false);
    Events ev(*d);
    PlanixCanvas c(*d);
    c.Resize(100, 100);
    std::vector<std::pair<int, int>> status;
    QObject::connect(&c, &PlanixCanvas::RegenStatus, [&](int32_t &t, int32_t &p) { status.emplace_back(t, p); });
    int ended = 0;
    QObject::connect(&c, &PlanixCanvas::RegenEnded, [&] { ++ended; });
    d->MinX = 0, d->MinY = 0, d->MaxX = 10, d->MaxY = 10;
    c.Regen();
    EXPECT_EQ(status, (std::vector<std::pair<int, int>>{{3, 0}, {3, 1}, {3, 2}, {3, 3}}));
    EXPECT_EQ(ev.count(300), 1);
    EXPECT_EQ(ev.count(0), 1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(d->Entities.Item(1)->vis);
    EXPECT_FALSE(d->Entities.Item(2)->vis);
    EXPECT_TRUE(d->Entities.Item(3)->vis);  // its layer is missing: drawn as on layer "0"
    // Switched on, the layer shows only after the next regeneration.
    d->FindLayer(QStringLiteral("SPENTO"))->setLayerOn(true);
    c.Refresh();
    const int before = Ink(c.Image());
    c.Regen();
    EXPECT_GT(Ink(c.Image()), before);
    // Entity numbers out of range.
    c.DrawEntity(0);
    c.DrawEntity(4);
    EXPECT_EQ(ev.count(99), 2);
}

TEST(PainterPipeline, InvertEntityPaintsTheCurrentColourAsRgb)
{
    auto d = NewPlan();
    Line(*d, 0, 5, 10, 5);
    PlanixCanvas c(*d);
    c.Resize(100, 100);
    d->MinX = 0, d->MinY = 0, d->MaxX = 10, d->MaxY = 10;
    c.Regen();
    d->setCurrentColor(1);
    c.InvertEntity(1, 13);
    // Colour 1 is red: as an RGB value the number 1 would be almost black.
    EXPECT_GT(CountColour(c.Image(), 0xFF0000), 50);
    EXPECT_EQ(c.painter().InvertColor, 0);
    EXPECT_EQ(c.painter().InvertDrawMode, 0);
}

TEST(PainterPictures, ImageFileNamesAreBareAndResolvedInTheDrawingsFolder)
{
    QTemporaryDir dir;
    QImage pic(4, 4, QImage::Format_RGB32);
    pic.fill(Qt::red);
    ASSERT_TRUE(pic.save(dir.filePath(QStringLiteral("foto.png"))));
    auto make = [&](const QString &file) {
        auto d = NewPlan();
        d->AddObject();
        d->Obj->setHandle(QStringLiteral("2A"));
        d->Obj->setg1(file);
        Add(*d, "IMAGE", [](PlanixEntity &e) {
            e.setX0(2), e.setY0(2), e.setX1(1.5), e.setY1(0), e.setX2(0), e.setY2(1.5), e.setX3(4), e.setY3(4);
            e.setg340(QStringLiteral("2A")), e.setg70(1);
        });
        return d;
    };
    for (const QString &refused : {dir.filePath(QStringLiteral("foto.png")), QStringLiteral("..\\foto.png"),
                                   QStringLiteral("\\\\server\\share\\foto.png"), QStringLiteral("sub/foto.png")}) {
        auto d = make(refused);
        Events ev(*d);
        const QImage img = Render(*d, 0, 0, 10, 10, 100, 100, [&](PlanixCanvas &c) { c.painter().PictureFolders << dir.path(); });
        EXPECT_EQ(ev.count(123), 1) << refused.toStdString();
        EXPECT_EQ(CountColour(img, 0xFF0000), 0) << refused.toStdString();
    }
    auto d = make(QStringLiteral("foto.png"));
    Events ev(*d);
    const QImage img = Render(*d, 0, 0, 10, 10, 100, 100, [&](PlanixCanvas &c) { c.painter().PictureFolders << dir.path(); });
    EXPECT_EQ(ev.count(123), 0);
    EXPECT_GT(CountColour(img, 0xFF0000), 2000);   // 6 by 6 units at 10 pixels a unit
    // Missing, and larger than the limit.
    auto missing = make(QStringLiteral("altra.png"));
    Events ev2(*missing);
    Render(*missing, 0, 0, 10, 10, 100, 100, [&](PlanixCanvas &c) { c.painter().PictureFolders << dir.path(); });
    EXPECT_EQ(ev2.count(123), 1);
    const QImage big = Render(*d, 0, 0, 10, 10, 100, 100, [&](PlanixCanvas &c) {
        c.painter().PictureFolders << dir.path();
        c.painter().MaxPicturePixels = 10;
    });
    EXPECT_EQ(CountColour(big, 0xFF0000), 0);
}

// A picture of 4 by 2 pixels turned by 90 degrees: U = (0, 1.5) along its 4 pixels, V = (-1.5, 0)
// along its 2, from (8, 2): it covers x 5..8, y 2..8 (by hand: 4 U = (0, 6), 2 V = (-3, 0)).
TEST(PainterPictures, ATurnedPictureSpansItsWidthAlongUAndItsHeightAlongV)
{
    QTemporaryDir dir;
    QImage pic(4, 2, QImage::Format_RGB32);
    pic.fill(Qt::red);
    ASSERT_TRUE(pic.save(dir.filePath(QStringLiteral("foto.png"))));
    auto d = NewPlan();
    d->AddObject();
    d->Obj->setHandle(QStringLiteral("2A"));
    d->Obj->setg1(QStringLiteral("foto.png"));
    Add(*d, "IMAGE", [](PlanixEntity &e) {
        e.setX0(8), e.setY0(2), e.setX1(0), e.setY1(1.5), e.setX2(-1.5), e.setY2(0), e.setX3(4), e.setY3(2);
        e.setg340(QStringLiteral("2A")), e.setg70(1);
    });
    const QImage img = Render(*d, 0, 0, 10, 10, 100, 100, [&](PlanixCanvas &c) { c.painter().PictureFolders << dir.path(); });
    // 10 pixels a unit, y downwards: (6.5, 7) is inside, (3, 3) outside.
    EXPECT_EQ(img.pixel(65, 30) & 0xFFFFFF, 0xFF0000u);
    EXPECT_NE(img.pixel(30, 70) & 0xFFFFFF, 0xFF0000u);
}

TEST(PainterPicking, InsertsScaledTurnedRepeatedAndNested)
{
    auto d = NewPlan();
    d->AddBlock(QStringLiteral("P"));
    d->FindBlock(QStringLiteral("P"))->setX0(10);
    d->FindBlock(QStringLiteral("P"))->setY0(10);
    AddToBlock(*d, QStringLiteral("P"), "LINE", [](PlanixEntity &e) { e.setX0(10), e.setY0(10), e.setX1(20), e.setY1(10); });
    AddToBlock(*d, QStringLiteral("P"), "CIRCLE", [](PlanixEntity &e) { e.setX0(10), e.setY0(10), e.setg40(2); });
    d->AddBlock(QStringLiteral("N"));
    AddToBlock(*d, QStringLiteral("N"), "POINT");
    AddToBlock(*d, QStringLiteral("N"), "INSERT", [](PlanixEntity &e) {
        e.setBlockName(QStringLiteral("P")), e.setX0(100), e.setY0(0), e.setg50(90);
    });
    auto insert = [&](double x, double y, std::function<void(PlanixEntity &)> more) {
        Add(*d, "INSERT", [&](PlanixEntity &e) {
            e.setBlockName(QStringLiteral("P")), e.setX0(x), e.setY0(y), e.setExtrusionZ(1);
            more(e);
        });
    };
    insert(0, 0, [](PlanixEntity &) {});                                            // 1
    insert(0, 100, [](PlanixEntity &e) { e.setg41(3), e.setg42(3); });              // 2
    insert(200, 0, [](PlanixEntity &e) { e.setg50(90); });                          // 3
    insert(0, 300, [](PlanixEntity &e) { e.setg70(2), e.setg71(2), e.setg44(50), e.setg45(40); });   // 4
    Add(*d, "INSERT", [](PlanixEntity &e) { e.setBlockName(QStringLiteral("N")), e.setX0(500), e.setY0(500); });   // 5
    insert(-300, -300, [](PlanixEntity &e) { e.setExtrusionZ(-1), e.setX0(300); });   // 6, at world (-300, -300)
    d->MinX = -1000, d->MaxX = 1000;   // tolerance 2
    PlanixPainter p(*d);
    const struct {
        float x, y;
        int32_t entity, blockEntity;
    } cases[] = {
        {5, 0, 1, 1},        // on the line of the plain insert
        {0, 2, 1, 2},        // on its circle
        {25, 100, 2, 1},     // the line three times as long
        {0, 106, 2, 2},      // the circle three times as large
        {200, 8, 3, 1},      // the line turned upright
        {55, 300, 4, 1},     // second column
        {5, 340, 4, 1},      // second row
        {500, 500, 5, 1},    // the point of the nested block
        {600, 505, 5, 1},    // the nested, turned line: inside the innermost block
        {-305, -300, 6, 1},  // mirrored: the line runs to the left
        {5, 50, 0, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(p.GetEntity(c.x, c.y), c.entity) << c.x << "," << c.y;
        if (c.entity) {
            EXPECT_EQ(p.BlockEntityNumber, c.blockEntity) << c.x << "," << c.y;
        }
    }
    // What is picked is what is drawn: the turned insert's line is inked where it is picked.
    const QImage img = Render(*d, 150, -50, 250, 50, 200, 200);
    EXPECT_GT(Ink(img, QRect(95, 75, 10, 25)), 5);
}

TEST(PainterPicking, TopLevelOrderTextsAndLayers)
{
    auto d = NewPlan();
    d->AddLayer(QStringLiteral("GELO"), 1);
    Line(*d, 0, 0, 10, 0, QStringLiteral("GELO"));
    d->FindLayer(QStringLiteral("GELO"))->setFrozen(true);
    Add(*d, "TEXT", [](PlanixEntity &e) { e.setText(QStringLiteral("abc")), e.setg40(1), e.setX0(0), e.setY0(0); });
    Add(*d, "TEXT", [](PlanixEntity &e) { e.setText(QStringLiteral("abc")), e.setg40(1), e.setX0(0.5), e.setY0(0); });
    d->MinX = 0, d->MaxX = 1000;
    PlanixPainter p(*d);
    EXPECT_EQ(p.GetEntity(1, 0.5), 3);   // the later text; the frozen line is never hit
    Line(*d, 0, 0.5, 10, 0.5);
    EXPECT_EQ(p.GetEntity(1, 0.5), 4);   // anything but a text wins
    Add(*d, "ARC", [](PlanixEntity &e) { e.setX0(100), e.setY0(0), e.setg40(10), e.setg50(350), e.setg51(10); });
    EXPECT_EQ(p.GetEntity(float(100 + 10 * std::cos(0.0872665)), float(10 * std::sin(0.0872665))), 5);
    EXPECT_EQ(p.GetEntity(90, 0), 0);
}

TEST(PainterScroll, BarsFollowTheWindowAndValuesStayInRange)
{
    auto d = NewPlan();
    Line(*d, 0, 0, 1000, 500);
    d->EXTMINx = 0, d->EXTMINy = 0, d->EXTMAXx = 1000, d->EXTMAXy = 500;
    PlanixCanvas c(*d);
    c.ScrollBars = true;
    c.Resize(100, 100);
    d->MinX = 0, d->MinY = 400, d->MaxX = 100, d->MaxY = 500;
    c.Refresh();
    EXPECT_TRUE(c.HScroll().Visible);
    EXPECT_TRUE(c.VScroll().Visible);
    EXPECT_EQ(c.HScroll().Max, 10);
    EXPECT_EQ(c.HScroll().LargeChange, 3);
    EXPECT_EQ(c.VScroll().Min, 5);
    EXPECT_EQ(c.VScroll().LargeChange, 2);
    EXPECT_EQ(c.HScroll().Value, 0);
    EXPECT_EQ(c.VScroll().Value, 5);
    EXPECT_EQ(c.Image().width(), 100 - c.ScrollBarSizePx);
    // Moving the bar moves the window by whole windows.
    c.HScrollChanged(3);
    EXPECT_FLOAT_EQ(d->MinX, 300);
    EXPECT_FLOAT_EQ(d->MaxX, 400);
    c.VScrollChanged(4);
    EXPECT_FLOAT_EQ(d->MaxY, 400);
    // A value beyond the range is held at the end.
    c.HScrollChanged(99);
    EXPECT_EQ(c.HScroll().Value, 10);
    // A ratio of 2.5 rounds to 2: the window at the far end would give 3.
    d->MinX = 1000, d->MaxX = 1400;
    c.Refresh();
    EXPECT_EQ(c.HScroll().Max, 2);
    EXPECT_LE(c.HScroll().Value, c.HScroll().Max);
    // Pan moves the window, keeps it ordered and records it.
    d->MinX = 0, d->MinY = 0, d->MaxX = 100, d->MaxY = 100;
    const int top = c.ViewHistoryTop;
    c.Pan(0, 0, 10, 5);
    EXPECT_FLOAT_EQ(d->MinX, 10);
    EXPECT_FLOAT_EQ(d->MaxY, 105);
    EXPECT_EQ(c.ViewHistoryTop, top % 10 + 1);
    d->MinX = 5, d->MaxX = 2;
    c.NormalizeWindow();
    EXPECT_FLOAT_EQ(d->MinX, 2);
    EXPECT_FLOAT_EQ(d->MaxX, 5);
}

TEST(PainterPictures, BitmapFileClipboardAndBackgroundPicture)
{
    auto d = NewPlan();
    Line(*d, 0, 0, 10, 10);
    QTemporaryDir dir;
    PlanixCanvas c(*d);
    Events ev(*d);
    c.Resize(100, 100);
    d->MinX = 0, d->MinY = 0, d->MaxX = 200, d->MaxY = 200;
    // The background picture in user units: from X 10, 50 units wide at scale 2, so 100 units.
    QImage pic(5, 5, QImage::Format_RGB32);
    pic.fill(Qt::green);
    c.Picture = pic;
    c.PictureScaleMode = 0;
    c.PictureBaseX = 10, c.PictureBaseY = 0, c.PictureWidth = 50, c.PictureHeight = 20, c.PictureScaleX = 2;
    c.Regen();
    const QRect green = [&] {
        QRect r;
        const QImage &img = c.Image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == 0x00FF00)
                    r |= QRect(x, y, 1, 1);
        return r;
    }();
    EXPECT_NEAR(green.left(), c.view().WorldToDeviceX(10), 1);
    EXPECT_NEAR(green.right() + 1, c.view().WorldToDeviceX(110), 1);
    // Names of bitmap files.
    for (auto [given, written] : {std::pair{"pianta", "pianta.bmp"}, std::pair{"PIANTA.BMP", "PIANTA.BMP"},
                                  std::pair{"pianta.jpg", "pianta.jpg.bmp"}}) {
        ASSERT_TRUE(c.SaveBMP(dir.filePath(QString::fromLatin1(given))));
        const QImage back(dir.filePath(QString::fromLatin1(written)));
        EXPECT_EQ(back.size(), c.Image().size()) << written;
    }
    EXPECT_FALSE(c.SaveBMP(dir.filePath(QStringLiteral("manca/pianta"))));
    EXPECT_EQ(ev.count(124), 1);
    ASSERT_TRUE(c.Copy());
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), c.Image().size());
}

TEST(PainterPicking, EntitiesOfAMirroredPlaneAreDrawnAndPickedWhereTheyStand)
{
    // An arc of 0 to 90 degrees in a plane seen from below: centre at X 50 in the world, spanning
    // 90 to 180 degrees there.
    auto d = NewPlan();
    Add(*d, "ARC", [](PlanixEntity &e) {
        e.setX0(-50), e.setY0(50), e.setg40(10), e.setg50(0), e.setg51(90), e.setExtrusionZ(-1);
    });
    PlanixEntity &pl = Add(*d, "LWPOLYLINE", [](PlanixEntity &e) { e.setExtrusionZ(-1); });
    for (double x : {-10.0, -30.0}) {
        auto v = d->make<PlanixVertex>();
        v->setX0(x), v->setY0(20);
        pl.Vertexes.Add(v);
    }
    d->MinX = 0, d->MinY = 0, d->MaxX = 100, d->MaxY = 100;
    PlanixPainter p(*d);
    EXPECT_EQ(p.GetEntity(40, 50), 1);
    EXPECT_EQ(p.GetEntity(50, 60), 1);
    EXPECT_EQ(p.GetEntity(60, 50), 0);
    EXPECT_EQ(p.GetEntity(20, 20), 2);
    const QImage img = Render(*d, 0, 0, 100, 100, 200, 200);
    EXPECT_GT(Ink(img, QRect(76, 96, 8, 8)), 0);    // (40, 50)
    EXPECT_EQ(Ink(img, QRect(116, 96, 8, 8)), 0);   // (60, 50)
    EXPECT_GT(Ink(img, QRect(36, 156, 8, 8)), 0);   // (20, 20)
    float x0, x1, y0, y1;
    PlanixCanvas c(*d);
    ASSERT_TRUE(c.CalculateExtents(x0, x1, y0, y1));
    EXPECT_NEAR(x0, 10, 0.01);
    EXPECT_NEAR(x1, 50, 0.01);
}

TEST(PainterPicking, APolylineOfATiltedPlaneIsDrawnBoundedAndPickedSeenFromAbove)
{
    // The arbitrary axis algorithm, points as ezdxf's OCS.to_wcs gives them.
    struct Case {
        double nx, ny, nz, x, y, elevation, wx, wy;
    } const cases[] = {
        {1, 0, 0, 10, 20, 40, 40, 10},
        {0.6, 0, -0.8, 10, 20, 5, 19, 10},
        {0.0207461631753607, 0.3239633267477399, 0.9458421430852181, -6.255607057780904, -5.555701658860182,
         3.566423464054877, 6.65263233283105, 5.9996838273051605},
    };
    for (const Case &c : cases) {
        auto d = NewPlan();
        PlanixEntity &e = Add(*d, "POLYLINE", [&](PlanixEntity &p) {
            p.setExtrusionX(float(c.nx)), p.setExtrusionY(float(c.ny)), p.setExtrusionZ(float(c.nz));
            p.setZ0(c.elevation);
        });
        const PlanixOcsPlane plane = PlanixPolylinePlane(e);
        ASSERT_TRUE(plane.tilted);
        double wx, wy;
        plane.ToWorld(c.x, c.y, wx, wy);
        EXPECT_NEAR(wx, c.wx, 1e-5) << c.nx;
        EXPECT_NEAR(wy, c.wy, 1e-5) << c.nx;
    }
    // Along Z, either way, and a 3D polyline (its points are the drawing's) are no tilted plane.
    auto d = NewPlan();
    for (auto [z, flags] : {std::pair{1.0f, 0}, std::pair{-1.0f, 0}, std::pair{0.0f, 0}})
        EXPECT_FALSE(PlanixPolylinePlane(Add(*d, "LWPOLYLINE", [&](PlanixEntity &p) {
                         p.setExtrusionZ(z), p.setg70(int16_t(flags));
                     })).tilted);
    EXPECT_FALSE(PlanixPolylinePlane(Add(*d, "POLYLINE", [](PlanixEntity &p) {
                     p.setExtrusionX(1), p.setg70(8);
                 })).tilted);

    // A wall outline in the plane X = 40 (extrusion along X): seen from above it is the line from
    // (40, 10) to (40, 30), not the outline at (10..30, 20).
    d = NewPlan();
    PlanixEntity &wall = Add(*d, "LWPOLYLINE", [](PlanixEntity &p) { p.setExtrusionX(1), p.setElev(40); });
    for (double x : {10.0, 30.0}) {
        auto v = d->make<PlanixVertex>();
        v->setX0(x), v->setY0(20);
        wall.Vertexes.Add(v);
    }
    Line(*d, 0, 0, 1, 1);
    d->MinX = 0, d->MinY = 0, d->MaxX = 100, d->MaxY = 100;
    PlanixPainter p(*d);
    EXPECT_EQ(p.GetEntity(40, 20), 1);
    EXPECT_EQ(p.GetEntity(20, 20), 0);
    const QImage img = Render(*d, 0, 0, 100, 100, 200, 200);
    EXPECT_GT(Ink(img, QRect(76, 136, 8, 8)), 0);   // (40, 30)
    EXPECT_EQ(Ink(img, QRect(36, 156, 8, 8)), 0);   // (20, 20)
    float x0, x1, y0, y1;
    PlanixCanvas c(*d);
    ASSERT_TRUE(c.CalculateExtents(x0, x1, y0, y1));
    EXPECT_NEAR(x1, 40, 0.01);
    EXPECT_NEAR(y1, 30, 0.01);
    PlanixDisplay v(*d);
    v.CalculateExtents(x0, x1, y0, y1);
    EXPECT_NEAR(x1, 40, 0.01);
    EXPECT_NEAR(y1, 30, 0.01);
}

TEST(PainterPipeline, ImmediateDrawingsLastUntilTheNextRepaint)
{
    auto d = NewPlan();
    PlanixCanvas c(*d);
    c.Resize(100, 100);
    c.setForeColor(0x0000FF);   // red
    d->MinX = 0, d->MinY = 0, d->MaxX = 10, d->MaxY = 10;
    c.Refresh();
    c.DrawLine(1, 1, 9, 9);
    c.DrawCircle(5, 5, 2, 0xFF0000);
    EXPECT_GT(CountColour(c.Image(), 0xFF0000), 50);
    EXPECT_GT(CountColour(c.Image(), 0x0000FF), 50);
    c.Refresh();
    EXPECT_EQ(Ink(c.Image()), 0);
    c.setForeColor(0);
}

TEST(PainterRobustness, OddValuesNeitherCrashNorHang)
{
    auto d = NewPlan();
    d->AddBlock(QStringLiteral("B"));
    Line(*d, 0, 0, 1, 1);
    AddToBlock(*d, QStringLiteral("B"), "LINE", [](PlanixEntity &e) { e.setX1(1); });
    const double odd[] = {0, -1, 1e300, -1e300, std::nan(""), std::numeric_limits<double>::infinity(), 1e-300};
    const char *types[] = {"LINE", "CIRCLE", "ARC", "ELLIPSE", "TEXT", "MTEXT", "SOLID", "RAY", "XLINE", "SPLINE",
                           "INSERT", "POLYLINE", "LWPOLYLINE", "3DFACE", "OLE2FRAME", "POINT"};
    int k = 0;
    for (const char *t : types)
        for (double v : odd)
            Add(*d, t, [&](PlanixEntity &e) {
                e.setX0(v), e.setY0(odd[(k + 1) % 7]), e.setX1(odd[(k + 2) % 7]), e.setY1(v), e.setg40(v), e.setg41(v),
                    e.setg42(odd[(k + 3) % 7]), e.setg50(v), e.setg51(odd[(k + 4) % 7]);
                e.setText(QStringLiteral("%%%\\U+\\fA|c9999999;\\H"));
                e.setBlockName(QStringLiteral("B"));
                e.setg70(int16_t(k % 2 ? 32767 : -5)), e.setg71(int16_t(32767));
                auto p = d->make<PlanixVertex>();
                p->setX0(v), p->setY0(v), p->setg42(float(v));
                e.Vertexes.Add(p);
                ++k;
            });
    // Hatches whose numbers are out of all measure.
    for (const char *v : {"1e300", "-1e300", "nan", "inf", "0"})
        Add(*d, "HATCH", {}).RawTags() = {{70, "0"}, {91, "999999"}, {92, "1"}, {93, v}, {72, "2"}, {10, v}, {20, "0"},
                                        {40, v}, {50, v}, {51, "1e300"}, {73, "0"}, {72, "3"}, {11, v}, {40, v},
                                        {92, "2"}, {72, "1"}, {93, "3"}, {10, v}, {20, v}, {42, v}, {10, "1"},
                                        {20, "1"}, {10, "2"}, {20, "0"}, {78, "1"}, {53, v}, {43, v}, {44, "0"},
                                        {45, v}, {46, "1e-300"}, {79, "2"}, {49, v}, {49, "-1e300"}};
    QElapsedTimer timer;
    timer.start();
    const QImage img = Render(*d, 0, 0, 10, 10);
    PlanixPainter p(*d);
    p.GetEntity(0.5f, 0.5f);
    PlanixCanvas c(*d);
    float x0, x1, y0, y1;
    c.CalculateExtents(x0, x1, y0, y1);
    EXPECT_LT(timer.elapsed(), 60000);
    EXPECT_GT(Ink(img), 0);
}

TEST(PainterPipeline, ASurfaceMadeForAPictureLeavesTheDrawingsOwnAlone)
{
    auto d = NewPlan();
    PlanixCanvas own(*d);
    {
        PlanixCanvas picture(*d, nullptr, false);
        EXPECT_EQ(d->surface(), &own);
    }
    EXPECT_EQ(d->surface(), &own);
}

TEST(PainterBudget, NestedBlocksThatMultiplyStopAtTheBudgetWithThePictureSoFar)
{
    // Eight blocks, each inserting the next ten times: 10^8 lines to paint.
    QByteArray blocks;
    for (int b = 1; b <= 8; ++b) {
        const QByteArray name = "B" + QByteArray::number(b);
        blocks += "  0\r\nBLOCK\r\n  8\r\n0\r\n  2\r\n" + name + "\r\n 70\r\n0\r\n 10\r\n0\r\n 20\r\n0\r\n";
        if (b == 8) {
            blocks += "  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n0\r\n 20\r\n0\r\n 11\r\n1\r\n 21\r\n1\r\n";
        } else {
            for (int i = 0; i < 10; ++i)
                blocks += "  0\r\nINSERT\r\n  8\r\n0\r\n  2\r\nB" + QByteArray::number(b + 1) + "\r\n 10\r\n" +
                          QByteArray::number(i) + "\r\n 20\r\n0\r\n";
        }
        blocks += "  0\r\nENDBLK\r\n";
    }
    auto d = std::make_unique<PlanixDrawing>();
    d->ReadDXFData(Section("BLOCKS", blocks) +
                   Section("ENTITIES", Dxf({{0, "INSERT"}, {8, "0"}, {2, "B1"}, {10, "0"}, {20, "0"}})) + Eof());
    ASSERT_LT(blocks.size(), 8000);
    PlanixCanvas c(*d);
    c.Resize(200, 200);
    d->MinX = 0, d->MinY = 0, d->MaxX = 20, d->MaxY = 2;
    c.painter().PrimitiveBudget = 20000;
    QElapsedTimer timer;
    timer.start();
    c.Regen();
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_FALSE(c.RegenNote.isEmpty());
    EXPECT_GT(Ink(c.Image()), 0) << "the picture so far is shown";
    // A drawing within the budget says nothing.
    c.painter().PrimitiveBudget = 1000000000;
    d->Blocks.Item(QStringLiteral("B1"))->Entities.Clear();
    c.Regen();
    EXPECT_TRUE(c.RegenNote.isEmpty());
}

// A chain of blocks each inserting the next once, the last holding a line from (0, 0) to (1, 1), beside
// a line from (5, 5) to (6, 6): 32 levels are drawn and bound the extents in silence; at 33 the
// innermost is neither, and the regeneration says so.
TEST(PainterBudget, BlocksNestedBeyondTheLimitAreToldNotDroppedInSilence)
{
    for (const int livelli : {32, 33}) {
        SCOPED_TRACE(livelli);
        QByteArray blocks;
        for (int b = 1; b <= livelli; ++b) {
            blocks += "  0\r\nBLOCK\r\n  8\r\n0\r\n  2\r\nB" + QByteArray::number(b) +
                      "\r\n 70\r\n0\r\n 10\r\n0\r\n 20\r\n0\r\n";
            if (b == livelli)
                blocks += "  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n0\r\n 20\r\n0\r\n 11\r\n1\r\n 21\r\n1\r\n";
            else
                blocks += "  0\r\nINSERT\r\n  8\r\n0\r\n  2\r\nB" + QByteArray::number(b + 1) +
                          "\r\n 10\r\n0\r\n 20\r\n0\r\n";
            blocks += "  0\r\nENDBLK\r\n";
        }
        auto d = std::make_unique<PlanixDrawing>();
        d->ReadDXFData(Section("BLOCKS", blocks) +
                       Section("ENTITIES", Dxf({{0, "INSERT"}, {8, "0"}, {2, "B1"}, {10, "0"}, {20, "0"}}) +
                                               Dxf({{0, "LINE"}, {8, "0"}, {10, "5"}, {20, "5"}, {11, "6"}, {21, "6"}})) +
                       Eof());
        PlanixCanvas c(*d);
        c.Resize(200, 200);
        float x0, x1, y0, y1;
        ASSERT_TRUE(c.CalculateExtents(x0, x1, y0, y1));
        EXPECT_FLOAT_EQ(x0, livelli == 32 ? 0.f : 5.f);
        EXPECT_FLOAT_EQ(y1, 6.f);
        d->MinX = 0, d->MinY = 0, d->MaxX = 6, d->MaxY = 6;
        c.Regen();
        if (livelli == 32)
            EXPECT_TRUE(c.RegenNote.isEmpty()) << c.RegenNote.toStdString();
        else
            EXPECT_EQ(c.RegenNote, QStringLiteral("Blocchi annidati oltre 32 livelli: la parte più interna non è "
                                                  "disegnata né compresa nell'estensione del disegno."));
    }
}

// The surface is made when first used: its pixels are those of the colour it had when it was sized
// or last cleared, whatever the colour became since.
TEST(PainterCanvas, TheSurfaceKeepsTheColourOfItsSizingAndClearing)
{
    auto d = NewPlan();
    PlanixCanvas c(*d);
    const int32_t blu = 0xFF0000, verde = 0x00FF00, rosso = 0x0000FF;
    const auto colore = [&](int x, int y) { return c.Image().pixelColor(x, y); };

    c.BackColor = blu;
    c.Resize(40, 30);
    c.BackColor = verde;
    EXPECT_EQ(c.Image().size(), QSize(40, 30));
    EXPECT_EQ(colore(39, 29), PlanixColors::ToQColor(blu));

    c.Resize(50, 20);   // sized again: the colour of now
    c.ClearSurface();   // cleared before it is ever made
    c.BackColor = rosso;
    EXPECT_EQ(c.Image().size(), QSize(50, 20));
    EXPECT_EQ(colore(0, 0), PlanixColors::ToQColor(verde));

    c.Resize(50, 20);   // the same size: the image and its pixels stay
    EXPECT_EQ(colore(49, 19), PlanixColors::ToQColor(verde));
    c.Resize(0, 0);     // no room: one pixel
    EXPECT_EQ(c.Image().size(), QSize(1, 1));
    EXPECT_EQ(colore(0, 0), PlanixColors::ToQColor(rosso));
}
