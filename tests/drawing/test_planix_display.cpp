#include "drawing/dxf_support.h"
#include "drawing/planix_class.h"
#include "drawing/planix_display.h"
#include "drawing/canvas.h"
#include "drawing/extents.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct View {
    PlanixDrawing d;
    PlanixDisplay v{d};
    PlanixClass g;
    View() { d.NewDrawing(); }
    void window(float x0, float y0, float x1, float y1) { v.setWindow(x0, y0, x1, y1); }
    void expectWindow(float x0, float y0, float x1, float y1, const char *what)
    {
        EXPECT_NEAR(v.MinX(), x0, 1e-4) << what;
        EXPECT_NEAR(v.MinY(), y0, 1e-4) << what;
        EXPECT_NEAR(v.MaxX(), x1, 1e-4) << what;
        EXPECT_NEAR(v.MaxY(), y1, 1e-4) << what;
    }
    void extents(float &x0, float &y0, float &x1, float &y1)
    {
        v.CalculateExtents(x0, x1, y0, y1);
    }
};

// A full ellipse of ratio 0.5, centre (cx, cy) and axis (ax, ay), in block E inserted at (x, y).
void EllipseInBlock(View &t, float cx, float cy, float ax, float ay, float x, float y, float scale, float angle)
{
    t.d.AddBlock(QStringLiteral("E"));
    t.d.AddBlockEntity(QStringLiteral("E"));
    auto &e = *t.d.Entity;
    e.setEntityType(QStringLiteral("ELLIPSE"));
    e.setX0(cx), e.setY0(cy), e.setX1(ax), e.setY1(ay), e.setg40(0.5), e.setg41(0), e.setg42(2 * M_PI);
    t.g.InsertBlock(t.v, QStringLiteral("E"), x, y, 0, scale, scale, angle);
}

}   // namespace

TEST(DrawingView, ZoomsAndTheirHistory)
{
    View t;
    t.window(0, 0, 90, 60);
    t.v.ResetZoomHistory();
    t.v.ZoomIn();
    t.expectWindow(30, 20, 60, 40, "zoom in");
    t.v.ZoomOut();
    t.expectWindow(0, 0, 90, 60, "zoom out undoes it");
    t.v.ZoomSpotIn(100, 100);
    t.expectWindow(85, 90, 115, 110, "spot in");
    t.v.ZoomWindow(10, 10, 0, 0);
    t.expectWindow(0, 0, 10, 10, "window in order");
    t.v.Pan(0, 0, 5, -5);
    t.expectWindow(5, -5, 15, 5, "pan");
    // Back through the history: window, spot in, zoom out, zoom in, the window read.
    t.v.ZoomPrevious();
    t.expectWindow(0, 0, 10, 10, "back 1");
    t.v.ZoomPrevious();
    t.expectWindow(85, 90, 115, 110, "back 2");
    t.v.ZoomPrevious();
    t.v.ZoomPrevious();
    t.v.ZoomPrevious();
    t.expectWindow(0, 0, 90, 60, "back to the start");
    t.v.ZoomPrevious();   // below slot 1: nothing
    t.expectWindow(0, 0, 90, 60, "nothing below the first");
    EXPECT_EQ(t.v.ZoomHistoryTop, 1);

    // Twelve zooms wrap round: top at 3, and going back stops at slot 1.
    t.v.ResetZoomHistory();
    for (int i = 0; i < 12; ++i)
        t.v.ZoomWindow(0, 0, float(i + 1), float(i + 1));
    EXPECT_EQ(t.v.ZoomHistoryTop, 3);
    t.v.ZoomPrevious();
    t.v.ZoomPrevious();
    t.expectWindow(0, 0, 10, 10, "slot 1 holds the tenth");
    t.v.ZoomPrevious();
    t.expectWindow(0, 0, 10, 10, "no wrap backwards");
}

TEST(DrawingView, ZoomPercentStaysInsideTheOpenRange)
{
    View t;
    t.v.setZoomInOutPercent(-30);
    EXPECT_EQ(t.v.ZoomInOutPercent(), 30);
    t.v.setZoomInOutPercent(100);
    EXPECT_LT(t.v.ZoomInOutPercent(), 100);
    t.window(0, 0, 90, 60);
    t.v.ZoomOut();   // would divide by zero at 100
    EXPECT_TRUE(std::isfinite(t.v.MinX()) && std::isfinite(t.v.MaxX()));
    EXPECT_LT(t.v.MinX(), 0);
    EXPECT_GT(t.v.MaxX(), 90);
    t.v.ZoomIn();
    EXPECT_LT(t.v.MinX(), t.v.MaxX());
    t.v.setZoomInOutPercent(0);
    EXPECT_GT(t.v.ZoomInOutPercent(), 0);
}

TEST(DrawingView, ExtentsOfEntityKinds)
{
    View t;
    float x0, y0, x1, y1;
    t.extents(x0, y0, x1, y1);
    EXPECT_EQ(x0, 0); EXPECT_EQ(x1, 0);

    const struct Case {
        const char *name;
        std::function<void(View &)> build;
        float x0, y0, x1, y1, tol;
    } cases[] = {
        {"point", [](View &t) { t.g.AddPoint(t.v, 3, 4, 0); }, 3, 4, 3, 4, 0},
        {"circle", [](View &t) { t.g.AddCircle(t.v, 0, 0, 0, 2); }, -2, -2, 2, 2, 0},
        {"arc through 0", [](View &t) { t.g.AddArc(t.v, 0, 0, 0, 1, 350, 10); }, float(std::cos(10 * M_PI / 180)),
         float(-std::sin(10 * M_PI / 180)), 1, float(std::sin(10 * M_PI / 180)), 1e-5f},
        // Sampled at ten steps a turn, as the bound of an arc is.
        {"arc 0 to 0 is a circle", [](View &t) { t.g.AddArc(t.v, 0, 0, 0, 1, 0, 0); }, -1, -1, 1, 1, 0.05f},
        {"upper half ellipse",
         [](View &t) {
             t.d.AddEntity();
             auto &e = *t.d.Entity;
             e.setEntityType(QStringLiteral("ELLIPSE"));
             e.setX1(5), e.setg40(0.5), e.setg41(0), e.setg42(M_PI);
         },
         -5, 0, 5, 2.5f, 1e-3f},
        {"text 2.8 long",
         [](View &t) { t.g.AddText(t.v, QStringLiteral("ABCD"), 0, 0, 0, 0, 0, 0, 1, 0); }, 0, 0, 2.8f, 1, 1e-5f},
        {"blank text and hatch bound nothing",
         [](View &t) {
             t.g.AddText(t.v, QStringLiteral("  "), 5, 5, 0, 0, 0, 0, 1, 0);
             t.d.AddEntity();
             t.d.Entity->setEntityType(QStringLiteral("HATCH"));
         },
         0, 0, 0, 0, 0},
        {"insert of a missing block bounds nothing, the rest still counts",
         [](View &t) {
             t.g.InsertBlock(t.v, QStringLiteral("MANCA"), 50, 50, 0);
             t.g.AddPoint(t.v, 1, 2, 0);
         },
         1, 2, 1, 2, 0},
        {"insert scaled and turned",
         [](View &t) {
             t.d.AddBlock(QStringLiteral("B"));
             t.d.AddBlockEntity(QStringLiteral("B"));
             t.d.Entity->setEntityType(QStringLiteral("LINE"));
             t.d.Entity->setX1(1);
             t.g.InsertBlock(t.v, QStringLiteral("B"), 10, 5, 0, 2, 3, 90);
         },
         10, 5, 10, 7, 1e-5f},
        // An ellipse's axis is a direction: the insert moves its centre, scales and turns its axis.
        // ezdxf's boxes of the same inserts (tests/drawing/mano/ellisse_blocco.py).
        {"an ellipse in a block inserted at (100, 50)",
         [](View &t) { EllipseInBlock(t, 0, 0, 5, 0, 100, 50, 1, 0); }, 95, 47.5f, 105, 52.5f, 1e-3f},
        {"an ellipse in a block scaled by 2 and turned by 30",
         [](View &t) { EllipseInBlock(t, 2, 1, 3, 4, 10, 20, 2, 30); }, 7.3567f, 13.7855f, 17.5715f, 33.6786f,
         2e-3f},
        {"an insert inside a block is placed by the outer insert",
         [](View &t) {
             t.d.AddBlock(QStringLiteral("IN"));
             t.d.AddBlockEntity(QStringLiteral("IN"));
             t.d.Entity->setEntityType(QStringLiteral("LINE"));
             t.d.Entity->setX1(1);
             t.d.AddBlock(QStringLiteral("OUT"));
             t.d.AddBlockEntity(QStringLiteral("OUT"));
             t.d.Entity->setEntityType(QStringLiteral("INSERT"));
             t.d.Entity->setBlockName(QStringLiteral("IN"));
             t.d.Entity->setX0(10);
             t.d.Entity->setg41(1), t.d.Entity->setg42(1);
             t.g.InsertBlock(t.v, QStringLiteral("OUT"), 100, 100, 0, 2, 2, 0);
         },
         120, 100, 122, 100, 1e-4f},
        {"an insert of 3 columns by 2 rows bounds its last cell",
         [](View &t) {
             t.d.AddBlock(QStringLiteral("P"));
             t.d.AddBlockEntity(QStringLiteral("P"));
             t.d.Entity->setEntityType(QStringLiteral("POINT"));
             t.g.InsertBlock(t.v, QStringLiteral("P"), 0, 0, 0);
             auto &e = *t.d.Entity;
             e.setg70(3), e.setg71(2), e.setg44(10), e.setg45(5);
         },
         0, 0, 20, 5, 1e-4f},
        // Four characters a height wide, a height and a third tall, from its bottom left corner.
        {"mtext attached at its bottom left, away from the origin",
         [](View &t) {
             t.d.AddEntity();
             auto &e = *t.d.Entity;
             e.setEntityType(QStringLiteral("MTEXT"));
             e.setX0(100), e.setY0(50), e.setg40(1), e.setg71(7), e.setText(QStringLiteral("ABCD"));
         },
         100, 50, 104, 50 + 4.f / 3, 1e-4f},
        // Stored as 0 to 90 clockwise: the quarter from 270 to 360 degrees.
        {"a clockwise arc edge of a hatch bounds its own quarter",
         [](View &t) {
             t.d.AddEntity();
             auto &e = *t.d.Entity;
             e.setEntityType(QStringLiteral("HATCH"));
             for (const auto &[c, v] : std::initializer_list<std::pair<int, const char *>>{
                      {91, "1"}, {92, "1"}, {93, "1"}, {72, "2"}, {10, "0"}, {20, "0"}, {40, "1"}, {50, "0"},
                      {51, "90"}, {73, "0"}, {98, "0"}})
                 e.RawTags().push_back({c, QString::fromLatin1(v)});
         },
         0, -1, 1, 0, 1e-4f},
        {"a block inserting itself is followed once",
         [](View &t) {
             t.d.AddBlock(QStringLiteral("SE"));
             t.d.AddBlockEntity(QStringLiteral("SE"));
             t.d.Entity->setEntityType(QStringLiteral("POINT"));
             t.d.Entity->setX0(2);
             t.d.AddBlockEntity(QStringLiteral("SE"));
             t.d.Entity->setEntityType(QStringLiteral("INSERT"));
             t.d.Entity->setBlockName(QStringLiteral("SE"));
             t.g.InsertBlock(t.v, QStringLiteral("SE"), 0, 0, 0);
         },
         2, 0, 2, 0, 0},
    };
    for (const Case &c : cases) {
        View u;
        c.build(u);
        u.extents(x0, y0, x1, y1);
        EXPECT_NEAR(x0, c.x0, c.tol) << c.name;
        EXPECT_NEAR(y0, c.y0, c.tol) << c.name;
        EXPECT_NEAR(x1, c.x1, c.tol) << c.name;
        EXPECT_NEAR(y1, c.y1, c.tol) << c.name;
    }
}

// A picture turned by 30 degrees, 10 by 5 pixels of unit size: its corners by hand are (0, 0),
// 10 U = (8.660, 5), 5 V = (-2.5, 4.330) and their sum (6.160, 9.330).
TEST(DrawingView, ATurnedPictureIsBoundedByItsFourCorners)
{
    View t;
    t.d.AddEntity();
    auto &e = *t.d.Entity;
    e.setEntityType(QStringLiteral("IMAGE"));
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    e.setX1(c), e.setY1(s), e.setX2(-s), e.setY2(c), e.setX3(10), e.setY3(5);
    float x0, x1, y0, y1;
    ASSERT_TRUE(DrawingExtents(t.d, PlanixPlacement(), x0, x1, y0, y1));
    EXPECT_NEAR(x0, -2.5, 1e-4);
    EXPECT_NEAR(x1, 8.660, 1e-3);
    EXPECT_NEAR(y0, 0, 1e-4);
    EXPECT_NEAR(y1, 9.330, 1e-3);
}

TEST(DrawingView, ZoomExtentsLeavesTheHeaderAndMendsAZeroScale)
{
    View t;
    t.g.AddLine(t.v, -1, 2, 0, 7, 9, 0);
    t.d.EXTMINx = 100;
    t.v.ScaleX = 0;
    t.v.ZoomExtents();
    t.expectWindow(-1, 2, 7, 9, "extents");
    EXPECT_EQ(t.v.ScaleX, 1);
    EXPECT_EQ(t.d.EXTMINx, 100);
    // With a display transform the window follows the transformed drawing.
    t.v.TranslationX = 10;
    t.v.ZoomExtents();
    t.expectWindow(9, 2, 17, 9, "translated");
}

TEST(DrawingView, SurfaceScaleAndConversions)
{
    View t;
    t.v.SurfaceWidth = 200;
    t.v.SurfaceHeight = 100;
    t.window(0, 0, 100, 10);
    ASSERT_TRUE(t.v.SetupScale());
    EXPECT_NEAR(t.v.ScaleWidth, 100.2, 1e-4);
    EXPECT_NEAR(t.v.ScaleHeight, -50.1, 1e-4);
    EXPECT_NEAR(t.v.ScaleTop, 50, 1e-4);
    EXPECT_EQ(t.v.CoordXtoPixel(t.v.ScaleLeft), 0);
    EXPECT_EQ(t.v.CoordYtoPixel(t.v.ScaleTop), 0);
    const float unit = t.v.ScaleWidth / 200;
    EXPECT_NEAR(t.v.PixelXtoCoord(t.v.CoordXtoPixel(40)), 40, unit);
    EXPECT_NEAR(t.v.PixelYtoCoord(t.v.CoordYtoPixel(7)), 7, unit);
    // One drawing unit a pixel: 2.5 pixels give 2, 3.5 give 4 (half to even).
    t.v.SurfaceWidth = t.v.SurfaceHeight = 501;
    t.window(0, 0, 500, 500);
    ASSERT_TRUE(t.v.SetupScale());
    EXPECT_EQ(t.v.CoordXtoPixel(2.5f), 2);
    EXPECT_EQ(t.v.CoordXtoPixel(3.5f), 4);
    EXPECT_EQ(t.v.CoordYtoPixel(501 - 2.5f), 2);
    // Far outside the 32-bit range: held at the edge, no overflow.
    EXPECT_EQ(t.v.CoordXtoPixel(1e30f), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(t.v.CoordYtoPixel(1e30f), std::numeric_limits<int32_t>::min());

    t.window(5, 5, 1, 1);
    EXPECT_FALSE(t.v.SetupScale());
    t.window(0, 0, 0, 0);   // all zero: the limits
    EXPECT_TRUE(t.v.SetupScale());
    t.expectWindow(t.d.LIMMINx, t.d.LIMMINy, t.d.LIMMAXx, t.d.LIMMAXy, "limits");
}

TEST(DrawingView, ShowBlockKeepsTheDrawingsHeader)
{
    View t;
    Events ev(t.d);
    t.d.AddBlock(QStringLiteral("B"));
    t.d.AddBlockEntity(QStringLiteral("B"));
    t.d.Entity->setEntityType(QStringLiteral("CIRCLE"));
    t.d.Entity->setX0(10), t.d.Entity->setg40(1);
    t.d.SetLimits(0, 0, 420, 297);
    t.d.INSBASEx = 3;
    const double extMax = t.d.EXTMAXx;
    t.v.ShowBlock(QStringLiteral("B"));
    t.expectWindow(9, -1, 11, 1, "block extents");
    EXPECT_EQ(t.d.LIMMAXx, 420);
    EXPECT_EQ(t.d.EXTMAXx, extMax);
    EXPECT_EQ(t.d.INSBASEx, 3);
    t.v.ShowBlock(QStringLiteral("NESSUNO"));
    EXPECT_EQ(ev.count(700), 1);
    t.expectWindow(9, -1, 11, 1, "unchanged");
}

TEST(DrawingView, ScrollBarsSlideTheWindowAndViewsAreFound)
{
    View t;
    t.d.EXTMINx = 0, t.d.EXTMAXx = 100, t.d.EXTMINy = 0, t.d.EXTMAXy = 50;
    t.window(0, 0, 10, 5);
    t.v.HScrollChange(3);
    t.expectWindow(30, 0, 40, 5, "horizontal");
    t.v.VScrollChange(10, 8);
    t.expectWindow(30, 35, 40, 40, "vertical");
    t.v.DrawingInProgress = true;
    t.v.HScrollChange(0);
    t.expectWindow(30, 35, 40, 40, "ignored while drawing");
    t.v.DrawingInProgress = false;

    Events ev(t.d);
    t.d.AddView(QStringLiteral("Pianta"));
    const auto view = t.d.Views.Last();
    view->setXc(5), view->setYc(5), view->setViewWidth(4), view->setViewHeight(2);
    t.v.DisplayView(QStringLiteral("pianta"));
    t.expectWindow(3, 4, 7, 6, "view");
    t.v.DisplayView(QStringLiteral("altro"));
    EXPECT_EQ(ev.count(200), 1);
}

TEST(DrawingView, ReadingAFileRestartsTheHistoryWithItsWindow)
{
    View t;
    t.window(0, 0, 1, 1);
    t.v.ZoomIn();
    const QByteArray dxf = Section("HEADER", Dxf({{9, "$ACADVER"}, {1, "AC1009"}, {9, "$EXTMIN"}, {10, "2"}, {20, "3"},
                                                 {9, "$EXTMAX"}, {10, "12"}, {20, "8"}})) +
                           Section("TABLES", Dxf({{0, "TABLE"}, {2, "LAYER"}, {0, "LAYER"}, {2, "0"}, {70, "0"},
                                                  {62, "7"}, {6, "CONTINUOUS"}, {0, "ENDTAB"}})) +
                           Section("ENTITIES", Dxf({{0, "LINE"}, {8, "0"}, {10, "2"}, {20, "3"}, {11, "12"},
                                                    {21, "8"}})) +
                           Eof();
    t.d.ReadDXFData(dxf);
    t.expectWindow(2, 3, 12, 8, "window of the file");
    EXPECT_EQ(t.v.ZoomHistoryTop, 1);
    t.v.ZoomPrevious();
    t.expectWindow(2, 3, 12, 8, "nothing before the read");
}

TEST(DrawingView, ZoomExtentsOfTiltedPlanesTextsAndColumnsAsEzdxfBoundsThem)
{
    // ezdxf 0.18's boxes of these corpus files (bbox.extents; Leica's with its texts measured in a
    // real font), so that the window is checked where ezdxf is not installed.
    struct Caso {
        const char *file;
        double x0, y0, x1, y1;
    } const casi[] = {
        {"ezdxf_POLI-ALL210_12.dxf", -6.0, -11.0, 20.380849764582294, 13.0},
        {"ezdxf_Leica_Disto_S910.dxf", -0.116359, -0.827625, 3.22605059882254, 0.19914799495374264},
        {"ezdxf_mtext_columns_R2007.dxf", 0, -100, 196, 0},
        {"ezdxf_mtext_columns_R2018.dxf", 0, -100, 196, 0},
    };
    for (const Caso &c : casi) {
        View t;
        t.d.ReadDXF(QStringLiteral(DERUVOD_FIXTURES "/dxf_corpus/") + QLatin1String(c.file));
        t.v.ZoomExtents();
        const double near = 0.1 * std::max(c.x1 - c.x0, c.y1 - c.y0);
        EXPECT_NEAR(t.v.MinX(), c.x0, near) << c.file;
        EXPECT_NEAR(t.v.MinY(), c.y0, near) << c.file;
        EXPECT_NEAR(t.v.MaxX(), c.x1, near) << c.file;
        EXPECT_NEAR(t.v.MaxY(), c.y1, near) << c.file;
    }
}

namespace {

// Block B0 is a unit diagonal; block Bk holds the diagonal and two inserts of B(k-1), at x 0 and
// x 1: followed whole, Bk spans x 0..k+1 and y 0..1, and every level doubles the paths to B0. The
// painter draws 32 levels of nesting, so the drawing's single insert of B40 shows B40 down to B9,
// whose own inserts stop: 0..32 by hand. A 2^40-path walk would never end.
QByteArray ChainOfBlocks()
{
    QByteArray blocks;
    const auto diagonal = Dxf({{0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"}});
    for (int k = 0; k <= 40; ++k) {
        const QByteArray name = "B" + QByteArray::number(k), inner = "B" + QByteArray::number(k - 1);
        blocks += Dxf({{0, "BLOCK"}, {8, "0"}, {2, name.constData()}, {70, "0"}, {10, "0"}, {20, "0"}}) + diagonal;
        if (k > 0)
            for (const char *x : {"0", "1"})
                blocks += Dxf({{0, "INSERT"}, {8, "0"}, {2, inner.constData()}, {10, x}, {20, "0"}});
        blocks += Dxf({{0, "ENDBLK"}, {8, "0"}});
    }
    return Section("HEADER", Dxf({{9, "$ACADVER"}, {1, "AC1009"}})) + Section("BLOCKS", blocks) +
           Section("ENTITIES", Dxf({{0, "INSERT"}, {8, "0"}, {2, "B40"}, {10, "0"}, {20, "0"}})) + Eof();
}

}   // namespace

TEST(DrawingView, BlocksNestingEachOtherInAChainAreBoundedAtOnce)
{
    View t;
    QElapsedTimer clock;
    clock.start();
    t.d.ReadDXFData(ChainOfBlocks());
    ASSERT_EQ(t.d.Blocks.Count(), 41);
    float x0, y0, x1, y1;
    t.extents(x0, y0, x1, y1);
    EXPECT_FLOAT_EQ(x0, 0); EXPECT_FLOAT_EQ(y0, 0);
    EXPECT_FLOAT_EQ(x1, 32); EXPECT_FLOAT_EQ(y1, 1);
    PlanixPlacement pl;
    ASSERT_TRUE(DrawingExtents(t.d, pl, x0, x1, y0, y1));
    EXPECT_FLOAT_EQ(x0, 0); EXPECT_FLOAT_EQ(y0, 0);
    EXPECT_FLOAT_EQ(x1, 32); EXPECT_FLOAT_EQ(y1, 1);
    // A block seen from its own insert: B20 followed whole, 0..21.
    ASSERT_TRUE(BlockExtents(t.d, "B20", x0, x1, y0, y1));
    EXPECT_FLOAT_EQ(x1, 21);
    t.v.CalculateBlockExtents("B20");
    EXPECT_FLOAT_EQ(t.v.BlockExtMaxX, 21);
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST(DrawingView, AChainOfNestedBlocksIsReadPaintedAndPickedAtOnce)
{
    // The plan as the window holds it: read (its window from the extents), painted, and a click
    // that touches no line, which tests every path the painter would draw. Followed path by path the
    // chain is 2^40 diagonals (hours); bounded it takes under a second on an idle machine, and the
    // bound below leaves room for a loaded one.
    constexpr qint64 limite = 5000;
    PlanixDrawing d;
    PlanixCanvas c(d);
    c.Resize(240, 180);
    QElapsedTimer clock;
    clock.start();
    d.ReadDXFData(ChainOfBlocks());
    EXPECT_LT(clock.restart(), limite);
    EXPECT_FLOAT_EQ(d.MaxX, 32);
    EXPECT_FLOAT_EQ(d.MaxY, 1);
    c.Regen();
    EXPECT_LT(clock.restart(), limite);
    EXPECT_EQ(c.GetEntity(5, 0.5f), 0);
    EXPECT_LT(clock.restart(), limite);
    // A click on a diagonal finds the insert.
    EXPECT_EQ(c.GetEntity(0.5f, 0.5f), 1);
}
