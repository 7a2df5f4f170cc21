/*
 * Drives a Planix control the way a host program would, through its properties, signals, surface
 * events and view calls, and checks what it stores, reports and paints. The tests build on a small
 * plan in DXF and on a control of fixed size, so window and pixel results can be worked out by
 * hand. Coordinates go from drawing units to pixels and back through the control's own
 * conversions, and the painted image is then sampled at those pixels. Colour and palette settings
 * reach beyond one control, so the tests that change them put them back.
 */
#include "drawing/dxf_support.h"
#include "drawing/planix_class.h"
#include "drawing/shared_routines.h"
#include "drawing/ui/planix.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// A plan of two walls and a circle, 0..40 by 0..20.
QByteArray plan()
{
    // The tests rely on the order of the entities: 1 and 2 are the walls, 3 is the circle, centred
    // on (20, 10) with radius 5. Extents and limits are both 0..40 by 0..20, which is the window
    // expected after a read.
    return Section("HEADER", Dxf({{9, "$ACADVER"}, {1, "AC1009"}, {9, "$EXTMIN"}, {10, "0"}, {20, "0"}, {9, "$EXTMAX"},
                                  {10, "40"}, {20, "20"}, {9, "$LIMMIN"}, {10, "0"}, {20, "0"}, {9, "$LIMMAX"},
                                  {10, "40"}, {20, "20"}})) +
           Section("TABLES", Dxf({{0, "TABLE"}, {2, "LAYER"}, {0, "LAYER"}, {2, "0"}, {70, "0"}, {62, "7"},
                                  {6, "CONTINUOUS"}, {0, "LAYER"}, {2, "NORD"}, {70, "0"}, {62, "1"},
                                  {6, "CONTINUOUS"}, {0, "ENDTAB"}})) +
           Section("ENTITIES", Dxf({{0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "40"}, {21, "0"},
                                    {0, "LINE"}, {8, "0"}, {10, "40"}, {20, "0"}, {11, "40"}, {21, "20"},
                                    {0, "CIRCLE"}, {8, "0"}, {10, "20"}, {20, "10"}, {40, "5"}})) +
           Eof();
}

// A control ready for use, with a 400 by 200 surface. That has the plan's 2 to 1 shape, so a
// drawing unit is about ten pixels both ways. Black on white is set each time because the fore
// colour is shared with other controls.
struct Control {
    Planix c;
    Control()
    {
        c.resize(400, 200);
        c.InitProperties();
        c.setBackColor(0xFFFFFF);
        c.setForeColor(0);
    }
    // Takes the lower left corner, then the upper right. The small tolerance absorbs the rounding
    // of windows such as 40/3, which a float can't hold exactly.
    bool window(float x0, float y0, float x1, float y1) const
    {
        return std::fabs(c.MinX() - x0) < 1e-3 && std::fabs(c.MinY() - y0) < 1e-3 && std::fabs(c.MaxX() - x1) < 1e-3 &&
               std::fabs(c.MaxY() - y1) < 1e-3;
    }
};

}   // namespace

TEST(DrawingControl, NewControlValues)
{
    Control t;
    EXPECT_TRUE(t.window(0, 0, 100, 100));
    EXPECT_EQ(t.c.ScaleX, 1);
    EXPECT_EQ(t.c.ZoomInOutPercent(), 50);
    EXPECT_EQ(t.c.PlotMode, 4);
    EXPECT_EQ(t.c.PictureScaleMode, 3);
    EXPECT_EQ(t.c.CurrentColor(), 256);
    EXPECT_EQ(t.c.CurrentTextStyle(), QStringLiteral("0"));
    EXPECT_EQ(t.c.FileStatus(), 0);
    EXPECT_EQ(t.c.drawing().Entities.Count(), 0);
    // Whole turns are dropped and the sign is kept: 725 - 720 gives 5, and -400 + 360 gives -40,
    // not 320.
    t.c.setRotationAngleProperty(725);
    EXPECT_EQ(t.c.RotationAngle(), 5);
    t.c.setRotationAngleProperty(-400);
    EXPECT_EQ(t.c.RotationAngle(), -40);
    t.c.setMousePointer(3);
    EXPECT_EQ(t.c.MousePointer(), 3);
    EXPECT_TRUE(t.c.setVersion(Planix::Version()));
    EXPECT_FALSE(t.c.setVersion(QStringLiteral("9.99")));
    EXPECT_FALSE(t.c.setToolTipText(QStringLiteral("x")));   // only while the host designs
    // ACI colours 7 and 255 follow the fore colour, for every control.
    Planix other;
    t.c.setForeColor(0x00FF00);
    EXPECT_EQ(other.GetRGBColor(7), 0x00FF00);
    EXPECT_EQ(other.GetRGBColor(255), 0x00FF00);
    t.c.setForeColor(0);
}

TEST(DrawingControl, WriterReportsItsProgress)
{
    Control t;
    t.c.drawing().ReadDXFData(plan());
    std::vector<std::pair<int, int>> steps;
    QObject::connect(&t.c, &Planix::WriteStatus, [&](int32_t &total, int32_t &done) { steps.emplace_back(total, done); });
    QTemporaryDir dir;
    ASSERT_TRUE(t.c.WriteDXF(dir.filePath(QStringLiteral("out.dxf"))));
    // Stops the test here when no report came, since back() on an empty vector is undefined.
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), std::make_pair(3, 3));
    EXPECT_EQ(t.c.FileStatus(), 1);
}

TEST(DrawingControl, PropertiesRoundTripThroughTheBag)
{
    Control a;
    // Window, scale, zoom percentage and plot mode all move off a new control's values (0..100, 1,
    // 50 and 4), so a key lost on the way would show up in b as its default.
    a.c.setWindow(1, 2, 30, 40);
    a.c.setScaleXProperty(2);
    a.c.setTranslationYProperty(-3);
    a.c.setBaseXProperty(7);
    a.c.setRotationAngleProperty(30);
    a.c.setZoomInOutPercentProperty(25);
    a.c.PlotMode = 2;
    a.c.setPlotPenWidth(0);   // below 1: 1
    a.c.ShowGrid = true;
    a.c.setShowAxes(true);
    a.c.DrawingComment = QStringLiteral("pianta piano terra");
    a.c.setDrawMode(6);
    a.c.setMousePointer(3);
    PlanixPropertyMap bag;
    a.c.WriteProperties(bag);
    EXPECT_EQ(bag.values.value(QStringLiteral("Version")).toString(), Planix::Version());
    // A different version in the bag must neither stop the other keys from being read nor replace
    // the program's own.
    bag.values[QStringLiteral("Version")] = QStringLiteral("1.00.0000");

    Control b;
    b.c.ReadProperties(bag);
    EXPECT_TRUE(b.window(1, 2, 30, 40));
    EXPECT_EQ(b.c.ScaleX, 2);
    EXPECT_EQ(b.c.TranslationY, -3);
    EXPECT_EQ(b.c.BaseX(), 7);
    EXPECT_EQ(b.c.RotationAngle(), 30);
    EXPECT_EQ(b.c.ZoomInOutPercent(), 25);
    EXPECT_EQ(b.c.PlotMode, 2);
    EXPECT_EQ(b.c.PlotPenWidth(), 1);
    EXPECT_TRUE(b.c.ShowGrid);
    EXPECT_TRUE(b.c.ShowAxes());
    EXPECT_EQ(b.c.DrawingComment, QStringLiteral("pianta piano terra"));
    EXPECT_EQ(b.c.DrawMode(), 6);
    EXPECT_EQ(b.c.MousePointer(), 3);
    EXPECT_EQ(Planix::Version(), ComponiVersione());
    // Every key comes back as it was saved (the version as the running program's).
    PlanixPropertyMap again;
    b.c.WriteProperties(again);
    bag.values[QStringLiteral("Version")] = Planix::Version();
    EXPECT_EQ(again.values, bag.values);
    EXPECT_EQ(again.order, bag.order);

    // A bag saved without the scale factors shows the drawing at its own scale.
    bag.values.remove(QStringLiteral("ScaleX"));
    bag.values.remove(QStringLiteral("ScaleY"));
    Control c;
    c.c.ReadProperties(bag);
    // The bag held 2 for ScaleX before the key was removed, so a 1 here can only be the fallback.
    EXPECT_EQ(c.c.ScaleX, 1);
    EXPECT_EQ(c.c.ScaleY, 1);

    // A saved file name is read after every other key: the window is the file's.
    TempDxf file(plan());
    bag.values[QStringLiteral("FileName")] = file.path();
    Control d;
    d.c.ReadProperties(bag);
    EXPECT_EQ(d.c.drawing().Entities.Count(), 3);
    // The bag still holds the window 1, 2 to 30, 40. Were the file read before those keys, that
    // window would win.
    EXPECT_TRUE(d.window(0, 0, 40, 20));
    EXPECT_EQ(d.c.FileStatus(), 1);
    EXPECT_EQ(d.c.DrawMode(), 6);
}

// Load, zoom to extents, zoom in and out, pan, and back through the history: the window stays
// consistent and the painter draws what the conversions say.
TEST(DrawingControl, ViewStaysConsistentThroughZoomPanAndHistory)
{
    Control t;
    Events ev(t.c.drawing());
    int refreshes = 0;
    QObject::connect(&t.c, &Planix::RefreshEnded, [&] { ++refreshes; });
    t.c.drawing().ReadDXFData(plan());
    ASSERT_EQ(t.c.drawing().Entities.Count(), 3);
    EXPECT_EQ(ev.failures(), 0);
    // The read has already set the window to the plan's, so it is wiped first; otherwise
    // ZoomExtents could do nothing and still pass.
    t.c.setWindow(0, 0, 0, 0);
    t.c.ZoomExtents();
    EXPECT_TRUE(t.window(0, 0, 40, 20));
    EXPECT_EQ(refreshes, 1);

    // The wall along the bottom is painted where the conversions put it.
    const QImage img = t.c.SurfaceImage();
    img.save(QStringLiteral("planix_control.png"));   // to look at
    // The background is sampled from the picture itself, so the wall is found by contrast and not
    // by an exact colour.
    const QColor back = img.pixelColor(img.width() - 2, 2);
    const int px = t.c.CoordXtoPixel(20), py = t.c.CoordYtoPixel(0);
    bool found = false;
    // The line may land a pixel off, so three rows are tried. Y 0 is the window's bottom edge, and
    // the clamp keeps py + 1 inside the image.
    for (int dy = -1; dy <= 1 && !found; ++dy)
        found = img.pixelColor(px, std::clamp(py + dy, 0, img.height() - 1)) != back;
    EXPECT_TRUE(found) << px << "," << py;
    EXPECT_NEAR(t.c.PixelXtoCoord(px), 20, 0.2);
    EXPECT_NEAR(t.c.PixelYtoCoord(py), 0, 0.2);

    // At 50 percent ZoomIn keeps the middle third, so 40 units become 13.33, and ZoomOut triples
    // the width back to 40.
    t.c.ZoomIn();
    EXPECT_TRUE(t.window(40.f / 3, 20.f / 3, 80.f / 3, 40.f / 3));
    t.c.Pan(0, 0, 10, 0);
    EXPECT_NEAR(t.c.MinX(), 40.f / 3 + 10, 1e-3);
    t.c.ZoomOut();
    EXPECT_NEAR(t.c.MaxX() - t.c.MinX(), 40, 1e-3);
    t.c.ZoomPrevious();
    EXPECT_NEAR(t.c.MinX(), 40.f / 3 + 10, 1e-3);
    // Pan has a history slot of its own: the first step back undoes it, the second undoes ZoomIn.
    t.c.ZoomPrevious();
    t.c.ZoomPrevious();
    EXPECT_TRUE(t.window(0, 0, 40, 20));
    t.c.ZoomPrevious();
    t.c.ZoomPrevious();
    EXPECT_TRUE(t.window(0, 0, 40, 20));   // the read's window is the first one

    // Showing a block leaves the drawing's own limits alone.
    t.c.drawing().AddBlock(QStringLiteral("PORTA"));
    t.c.drawing().AddBlockEntity(QStringLiteral("PORTA"), QStringLiteral("0"));
    t.c.drawing().Entity->setEntityType(QStringLiteral("LINE"));
    // The setters act on the entity just added to the block. Its line, from (100, 0) to (110, 5),
    // lies outside the plan's 0..40, so any leak into the limits or extents would show.
    t.c.drawing().Entity->setX0(100); t.c.drawing().Entity->setX1(110); t.c.drawing().Entity->setY1(5);
    t.c.ShowBlock(QStringLiteral("PORTA"));
    EXPECT_TRUE(t.window(100, 0, 110, 5));
    EXPECT_EQ(t.c.drawing().LIMMAXx, 40);
    EXPECT_EQ(t.c.drawing().EXTMAXx, 40);
}

TEST(DrawingControl, SurfaceEventsInDrawingUnits)
{
    Control t;
    t.c.drawing().ReadDXFData(plan());
    t.c.ZoomExtents();
    std::vector<std::pair<float, float>> downs;
    int nested = 0;
    // The arguments are references, so the handler can change what the control keeps. The nested
    // press carries no Shift: if it were delivered, s would be 0 and the handler would call itself
    // again.
    QObject::connect(&t.c, &Planix::MouseDown, [&](int16_t &b, int16_t &s, float &x, float &y) {
        EXPECT_EQ(b, 1);
        EXPECT_EQ(s, 1);
        downs.emplace_back(x, y);
        // A second press while the first is handled is dropped.
        t.c.SurfaceMouse(0, Qt::LeftButton, Qt::NoModifier, QPointF(1, 1));
        ++nested;
        x = 5;   // the handler snaps; the control keeps what it left
        y = 6;
    });
    const int px = t.c.CoordXtoPixel(20), py = t.c.CoordYtoPixel(10);
    t.c.SurfaceMouse(0, Qt::LeftButton, Qt::ShiftModifier, QPointF(px, py));
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_NEAR(downs[0].first, 20, 0.2);
    EXPECT_NEAR(downs[0].second, 10, 0.2);
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(t.c.LastMouseX, 5);
    EXPECT_EQ(t.c.LastMouseY, 6);

    std::vector<int> keys;
    QObject::connect(&t.c, &Planix::KeyDown, [&](int16_t &k, int16_t &) { keys.push_back(k); });
    // The offset of 1000 tells the two signals apart in one list, which also proves their order.
    // For "a", KeyDown gives the key code 65 and KeyPress the character 97, stored as 1097.
    QObject::connect(&t.c, &Planix::KeyPress, [&](int16_t &a) { keys.push_back(1000 + a); });
    t.c.SurfaceKey(0, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    t.c.SurfaceKey(0, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_EQ(keys, (std::vector<int>{27, 1027, 65, 1097}));
}

TEST(DrawingControl, RubberBandsUndoThemselvesAndRedrawClearsThem)
{
    Control t;
    t.c.drawing().ReadDXFData(plan());
    t.c.ZoomExtents();
    const QImage clean = t.c.SurfaceImage();
    t.c.LastMouseX = 5;
    t.c.LastMouseY = 5;
    t.c.ShowRubberBox(5, 5, 30, 15);
    // Without this check, a box that paints nothing would pass the comparison below.
    EXPECT_NE(t.c.SurfaceImage(), clean);
    t.c.ShowRubberBox(5, 5, 30, 15);   // same arguments: the two undo each other
    EXPECT_EQ(t.c.SurfaceImage(), clean);
    // This line is left on the surface on purpose, so that Refresh has something to clear.
    t.c.ShowRubberLine(0, 0, 30, 15);
    t.c.ShowRubberAlignedDimension(1, 1, 1, 1, 3);   // both points equal: nothing
    t.c.Refresh();
    EXPECT_EQ(t.c.SurfaceImage(), clean);
}

TEST(DrawingControl, PaletteChoiceAndCurrentColour)
{
    Control t;
    t.c.drawing().NewDrawing();
    // Starts at a value the nested call isn't expected to return, so the 0 checked later shows
    // that the call was made and refused.
    int16_t reentrant = -5;
    t.c.DialogoPalette = [&](int16_t pre) -> int16_t {
        reentrant = t.c.ShowPalette(3);   // a second dialog while one is open
        return pre == 256 ? 5 : -1;
    };
    Geometria().SelectCurrentColor(t.c);
    EXPECT_EQ(reentrant, 0);
    EXPECT_EQ(t.c.CurrentColor(), 5);
    // An answer of -1 means no choice, and the colour picked before must stay.
    t.c.DialogoPalette = [](int16_t) -> int16_t { return -1; };
    Geometria().SelectCurrentColor(t.c);
    EXPECT_EQ(t.c.CurrentColor(), 5);
    PlanixPalette() = PlanixPaletteSettings{};
}

TEST(DrawingControl, SolidFillsLiveOnTheSurfaceOnly)
{
    Control t;
    t.c.drawing().ReadDXFData(plan());
    PlanixClass &g = Geometria();
    const int32_t p = g.AddPolyLine(t.c, true, 0, 256, {}, QStringLiteral("0"));
    // The square covers 2..8 and the circle 15..25 in x, so neither fill can colour the other's
    // sample point.
    for (auto [x, y] : {std::pair{2.f, 2.f}, {8.f, 2.f}, {8.f, 8.f}, {2.f, 8.f}})
        g.AddVertex(t.c, x, y, 0, p);
    t.c.ZoomExtents();
    // Taken after the polyline is added, so that only the fills could change it.
    const int status = t.c.FileStatus();
    g.FillPolyLine(t.c, p, 0x0000FF);   // red, as 0xBBGGRR
    g.FillCircle(t.c, 3, 0xFF0000);     // the circle, blue
    g.FillCircle(t.c, 1, 0x00FF00);     // a line: nothing
    const QImage img = t.c.SurfaceImage();
    EXPECT_EQ(img.pixelColor(t.c.CoordXtoPixel(5), t.c.CoordYtoPixel(5)), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(t.c.CoordXtoPixel(20), t.c.CoordYtoPixel(10)), QColor(0, 0, 255));
    EXPECT_EQ(t.c.FileStatus(), status);
    t.c.Refresh();
    EXPECT_NE(t.c.SurfaceImage().pixelColor(t.c.CoordXtoPixel(5), t.c.CoordYtoPixel(5)), QColor(255, 0, 0));
    // An index with no entity throws, whereas an entity of the wrong kind, like the line above, is
    // ignored.
    EXPECT_THROW(g.FillCircle(t.c, 99, 0), PlanixLookupError);
}
