#include "drawing/dxf_support.h"
#include "drawing/planix_class.h"
#include "drawing/planix_display.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double Pi = 4 * std::atan(1.0);

struct Scene {
    PlanixDrawing d;
    PlanixDisplay v{d};
    PlanixClass g;
    Scene() { d.NewDrawing(); }

    // An open polyline through the points given; bulges per vertex.
    int32_t poly(std::vector<std::array<double, 3>> pts)
    {
        const int32_t n = g.AddPolyLine(v);
        for (const auto &p : pts) {
            g.AddVertex(v, float(p[0]), float(p[1]), 0, n);
            d.Entities.Item(n)->Vertexes.Last()->setg42(float(p[2]));
        }
        return n;
    }
};

}   // namespace

TEST(GeometryMeasures, DistancesAnglesAndIntersections)
{
    PlanixClass g;
    EXPECT_EQ(g.FindDistance(0, 0, 3, 4), 5);
    EXPECT_EQ(g.FindDistance(3, 4, 0, 0), 5);
    const struct {
        float x, y, angle;
    } dirs[] = {{1, 0, 0}, {0, 1, 90}, {-1, 0, 180}, {0, -1, 270}, {1, 1, 45}, {-1, 1, 135}, {1, -1, 315},
                {0, 0, -1}};
    for (const auto &c : dirs)
        EXPECT_NEAR(g.GetLineAngle(0, 0, c.x, c.y), c.angle, 1e-4) << c.x << "," << c.y;

    float xi, yi;
    g.FindIntersection(0, 0, 2, 2, 0, 2, 2, 0, xi, yi);
    EXPECT_FLOAT_EQ(xi, 1);
    EXPECT_FLOAT_EQ(yi, 1);
    // A vertical segment is crossed where it stands, also on x = 0.
    g.FindIntersection(0, -1, 0, 3, -2, 0, 2, 2, xi, yi);
    EXPECT_FLOAT_EQ(xi, 0);
    EXPECT_FLOAT_EQ(yi, 1);
    // Touching at an end point counts.
    g.FindIntersection(0, 0, 1, 0, 1, 0, 1, 5, xi, yi);
    EXPECT_FLOAT_EQ(xi, 1);
    EXPECT_FLOAT_EQ(yi, 0);
    const float none[][8] = {{0, 0, 2, 0, 0, 1, 2, 1},     // parallel
                             {0, 0, 2, 2, 1, 1, 3, 3},     // collinear, overlapping
                             {0, 0, 1, 1, 5, 0, 6, -2},    // lines cross outside both
                             {0, 0, 0, 2, 1, 0, 1, 2}};    // two verticals
    for (const auto &s : none) {
        g.FindIntersection(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], xi, yi);
        EXPECT_EQ(xi, -1e24f);
        EXPECT_EQ(yi, -1e24f);
    }
    EXPECT_TRUE(g.IsPointInsideLine(0, 0, 2, 2, 2, 0));
    EXPECT_FALSE(g.IsPointInsideLine(2, 2, 0, 0, 1, 3));
}

TEST(GeometryMeasures, BulgedSegmentData)
{
    Scene s;
    const float t = float(std::tan(Pi / 8));
    const struct {
        std::vector<std::array<double, 3>> pts;
        float xc, yc, r, start, end, bulge;
    } cases[] = {
        {{{0, 0, t}, {2, 0, 0}}, 1, 1, float(std::sqrt(2.0)), 225, 315, 90},
        {{{0, 0, -t}, {2, 0, 0}}, 1, -1, float(std::sqrt(2.0)), 45, 135, -90},
        {{{0, 1, -t}, {1, 0, 0}}, 0, 0, 1, 0, 90, -90},
    };
    for (const auto &c : cases) {
        const int32_t n = s.poly(c.pts);
        float xc, yc, a0, a1, b, r;
        ASSERT_TRUE(s.g.FindBuldgedPolylineData(s.v, n, 1, xc, yc, a0, a1, b, r));
        EXPECT_NEAR(xc, c.xc, 1e-5);
        EXPECT_NEAR(yc, c.yc, 1e-5);
        EXPECT_NEAR(r, c.r, 1e-5);
        // Angles compare as directions: 360 is 0.
        EXPECT_NEAR(std::fmod(a0 + 360, 360), c.start, 1e-3);
        EXPECT_NEAR(std::fmod(a1 + 360, 360), c.end, 1e-3);
        EXPECT_NEAR(b, c.bulge, 1e-3);
        // The closing segment (from the last vertex) is straight here.
        EXPECT_FALSE(s.g.FindBuldgedPolylineData(s.v, n, 2, xc, yc, a0, a1, b, r));
        EXPECT_EQ(r, 0);
    }
    const int32_t single = s.poly({{0, 0, 1}});
    float o[6];
    EXPECT_FALSE(s.g.FindBuldgedPolylineData(s.v, single, 1, o[0], o[1], o[2], o[3], o[4], o[5]));
    EXPECT_THROW(s.g.FindBuldgedPolylineData(s.v, single, 0, o[0], o[1], o[2], o[3], o[4], o[5]), PlanixLookupError);
}

// Areas, perimeters and lengths of shapes whose answers are known.
TEST(GeometryMeasures, AreasPerimetersAndLengths)
{
    Scene s;
    const double q = std::tan(Pi / 8);   // quarter circle
    struct Case {
        const char *name;
        int32_t entity;
        double area, perimeter, length;
    };
    std::vector<Case> cases;
    cases.push_back({"unit square", s.poly({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), 1, 4, 3});
    cases.push_back({"square clockwise", s.poly({{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}}), 1, 4, 3});
    cases.push_back({"two half circles", s.poly({{0, 0, 1}, {2, 0, 1}}), Pi, 2 * Pi, Pi});
    cases.push_back({"open L", s.poly({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), 0.5, 2 + std::sqrt(2.0), 2});
    // A bridge drawn as a straight run, a quarter circle of radius 1 and another run: its length
    // follows the arc.
    cases.push_back({"bridge with an arc", s.poly({{0, 0, 0}, {2, 0, q}, {3, 1, 0}, {3, 3, 0}}), 0,
                     0, 2 + Pi / 2 + 2});
    // A 2 by 2 square whose top side swells outwards as a half circle.
    cases.push_back({"square with a half-circle side",
                     s.poly({{0, 0, 0}, {2, 0, 0}, {2, 2, 1}, {0, 2, 0}}), 4 + Pi / 2, 6 + Pi, 4 + Pi});
    cases.push_back({"no vertex", s.poly({}), 0, 0, 0});
    cases.push_back({"one vertex", s.poly({{3, 3, 0}}), 0, 0, 0});
    s.g.AddCircle(s.v, 0, 0, 0, 2);
    cases.push_back({"circle r 2", s.d.Entities.Count(), 4 * Pi, 4 * Pi, 0});
    s.g.AddArc(s.v, 0, 0, 0, 1, 0, 90);
    cases.push_back({"arc 0-90", s.d.Entities.Count(), Pi / 4 - 0.5, Pi / 2, 0});
    s.g.AddArc(s.v, 0, 0, 0, 1, 350, 10);
    cases.push_back({"arc 350-10", s.d.Entities.Count(), std::pow(1.0, 2) * (Pi / 18 - std::sin(Pi / 18) * std::cos(Pi / 18)),
                     2 * Pi / 18, 0});
    s.g.AddArc(s.v, 0, 0, 0, 2, 30, 30);
    cases.push_back({"arc full turn", s.d.Entities.Count(), 4 * Pi, 4 * Pi, 0});
    s.g.AddSolid(s.v, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0);
    cases.push_back({"solid", s.d.Entities.Count(), 1, 4, 0});
    s.g.AddLine(s.v, 0, 0, 0, 5, 5, 0);
    cases.push_back({"line", s.d.Entities.Count(), 0, 0, 0});

    for (const Case &c : cases) {
        if (std::string(c.name) != "bridge with an arc") {
            EXPECT_NEAR(s.g.FindArea(s.v, c.entity), c.area, 1e-5) << c.name;
            EXPECT_NEAR(s.g.FindPerimeter(s.v, c.entity), c.perimeter, 1e-5) << c.name;
        }
        EXPECT_NEAR(s.g.FindPolyLineLenght(s.v, c.entity), c.length, 1e-5) << c.name;
    }
    EXPECT_THROW(s.g.FindArea(s.v, 999), PlanixLookupError);

    // A room of 4.35 m x 6 m drawn in millimetres on national-grid coordinates, its top side a half
    // circle: the same area and perimeter as near the origin.
    const int32_t lontano = s.poly({{0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}});
    const double x0 = 1523456789.0, y0 = 5012345678.0;
    const double xy[4][2] = {{x0, y0}, {x0 + 4350, y0}, {x0 + 4350, y0 + 6000}, {x0, y0 + 6000}};
    for (int k = 0; k < 4; ++k) {
        s.d.Entities.Item(lontano)->Vertexes.Item(k + 1)->setX0(xy[k][0]);
        s.d.Entities.Item(lontano)->Vertexes.Item(k + 1)->setY0(xy[k][1]);
    }
    EXPECT_NEAR(s.g.FindArea(s.v, lontano), 4350.0 * 6000 + Pi * 2175 * 2175 / 2, 1);
    EXPECT_NEAR(s.g.FindPerimeter(s.v, lontano), 4350 + 2 * 6000 + Pi * 2175, 0.5);
}

TEST(GeometryMeasures, ArcEnds)
{
    Scene s;
    s.g.AddArc(s.v, 1, 1, 0, 2, 0, 90);
    float x0 = 7, y0 = 7, x1 = 7, y1 = 7;
    ASSERT_TRUE(s.g.FindArcData(s.v, 1, x0, y0, x1, y1));
    EXPECT_NEAR(x0, 3, 1e-6);
    EXPECT_NEAR(y0, 1, 1e-6);
    EXPECT_NEAR(x1, 1, 1e-6);
    EXPECT_NEAR(y1, 3, 1e-6);
    s.g.AddLine(s.v, 0, 0, 0, 1, 1, 0);
    x0 = 7;
    EXPECT_FALSE(s.g.FindArcData(s.v, 2, x0, y0, x1, y1));
    EXPECT_EQ(x0, 7);
}

TEST(GeometryTransforms, ScaleMoveAndNewDrawing)
{
    Scene s;
    s.g.CreateNewDrawing(s.v);
    EXPECT_EQ(s.d.Entities.Count(), 0);
    EXPECT_EQ(s.d.FileStatus(), 0);
    EXPECT_EQ(s.d.CurrentColor(), 7);
    EXPECT_EQ(s.d.FILLMODE, 1);
    EXPECT_EQ(s.d.LIMMAXx, 420);
    EXPECT_EQ(s.v.MaxY(), 297);
    EXPECT_NEAR(s.d.DateCreated, s.d.DateLastEdited, 1e-4);

    s.g.AddLine(s.v, 1, 1, 0, 3, 2, 0, 256);
    s.v.setBaseX(1);
    s.v.setBaseY(1);
    float sx = 2, sy = 0;
    s.g.ScaleDrawing(s.v, sx, sy);
    EXPECT_EQ(sy, 1);   // 0 read as 1 and given back
    const auto &l = s.d.Entities.Item(1);
    EXPECT_DOUBLE_EQ(l->X0(), 1);   // about the base point
    EXPECT_DOUBLE_EQ(l->X1(), 5);
    EXPECT_EQ(s.d.LIMMAXx, 840);    // limits and window about the origin
    EXPECT_EQ(s.v.MaxX(), 840);
    EXPECT_EQ(s.d.LIMMAXy, 297);

    s.g.MoveDrawing(s.v, -1, -1);
    EXPECT_DOUBLE_EQ(l->X0(), 0);
    EXPECT_DOUBLE_EQ(l->Y1(), 1);
    EXPECT_EQ(s.d.LIMMAXx, 840);
    s.g.RotateDrawing(s.v, 90);   // about (1, 1)
    EXPECT_NEAR(l->X0(), 2, 1e-5);
    EXPECT_NEAR(l->Y0(), 0, 1e-5);
}

TEST(GeometryConstructors, CommonProtocolAndShapes)
{
    Scene s;
    s.d.AddLayer(QStringLiteral("muri"), 3);
    s.d.AddLineType(QStringLiteral("DASHED"));
    s.g.AddLine(s.v, 0, 0, 0, 1, 1, 0);
    const auto line = s.d.Entities.Last();
    EXPECT_EQ(line->Color(), 0);                       // omitted: BYBLOCK
    EXPECT_EQ(line->LineType(), s.d.CurrentLineType);   // empty: the current one
    EXPECT_EQ(line->LayerName(), QStringLiteral("0"));
    s.g.AddCircle(s.v, 0, 0, 0, 1, -1, QStringLiteral("dashed"), QStringLiteral("muri"));
    EXPECT_EQ(s.d.Entities.Last()->Color(), 256);   // -1: the current colour
    EXPECT_EQ(s.d.Entities.Last()->LayerName(), QStringLiteral("MURI"));
    EXPECT_EQ(s.d.Entities.Last()->LineType(), QStringLiteral("DASHED"));
    s.g.AddPoint(s.v, 1, 2, 3, 300, {}, QStringLiteral("nessuno"));
    EXPECT_EQ(s.d.Entities.Last()->Color(), 300);
    EXPECT_EQ(s.d.Entities.Last()->LayerName(), QStringLiteral("NESSUNO"));

    // Text and image apply their line type as every other constructor.
    s.g.AddText(s.v, QStringLiteral("N"), 1, 2, 0, 0, 0, 0, 0.5f, 30, 256, {}, QStringLiteral("DASHED"));
    const auto text = s.d.Entities.Last();
    EXPECT_EQ(text->LineType(), QStringLiteral("DASHED"));
    EXPECT_EQ(text->TextStyle(), s.d.CurrentTextStyle());
    EXPECT_EQ(text->g72(), 0);

    s.g.AddTrace(s.v, 0, 0, 0, 10, 0, 0, 2);
    const auto tr = s.d.Entities.Last();
    const double want[4][2] = {{0, 1}, {0, -1}, {10, 1}, {10, -1}};
    const double got[4][2] = {{tr->X0(), tr->Y0()}, {tr->X1(), tr->Y1()}, {tr->X2(), tr->Y2()}, {tr->X3(), tr->Y3()}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(got[k][0], want[k][0], 1e-6) << k;
        EXPECT_NEAR(got[k][1], want[k][1], 1e-6) << k;
    }
    s.g.AddEllipse(s.v, 0, 0, 0, 4, 0, 0, 0, 2, 0);
    EXPECT_DOUBLE_EQ(s.d.Entities.Last()->X1(), -4);
    EXPECT_DOUBLE_EQ(s.d.Entities.Last()->g40(), 0.5);
    EXPECT_DOUBLE_EQ(s.d.Entities.Last()->g42(), 2 * Pi);
    s.g.AddRay(s.v, 0, 0, 0, 0, 5, 0);
    EXPECT_NEAR(s.d.Entities.Last()->X1(), 0, 1e-9);
    EXPECT_NEAR(s.d.Entities.Last()->Y1(), 1, 1e-9);

    s.g.AddRectangle(s.v, 0, 0, 2, 1);
    const auto rect = s.d.Entities.Last();
    ASSERT_EQ(rect->Vertexes.Count(), 4);
    EXPECT_EQ(rect->g70(), 1);
    EXPECT_NEAR(s.g.FindArea(s.v, s.d.Entities.Count()), 2, 1e-9);

    const int32_t p = s.g.AddPolyLine(s.v, true, 0.5f, 256, {}, QStringLiteral("muri"), 3);
    EXPECT_EQ(p, s.d.Entities.Count());
    EXPECT_EQ(s.d.Entities.Last()->g70(), 1);
    EXPECT_DOUBLE_EQ(s.d.Entities.Last()->Z0(), 3);
    EXPECT_THROW(s.g.AddVertex(s.v, 0, 0, 0, 999), PlanixLookupError);
    s.g.InsertBlock(s.v, QStringLiteral("manca"), 1, 1, 0);
    EXPECT_EQ(s.d.Entities.Last()->BlockName(), QStringLiteral("MANCA"));
    EXPECT_DOUBLE_EQ(s.d.Entities.Last()->g41(), 1);
}

// A current layer the drawing lacks: the Error event, and still one whole entity.
TEST(GeometryConstructors, MissingCurrentLayerLeavesNoHalfEntity)
{
    Scene s;
    Events ev(s.d);
    s.d.CurrentLayer = QStringLiteral("SPARITO");
    s.d.setCurrentColor(256);
    const int before = s.d.Entities.Count();
    s.g.AddLine(s.v, 0, 0, 0, 4, 0, 0, 256, {}, QStringLiteral("0"));
    ASSERT_EQ(s.d.Entities.Count(), before + 1);
    const auto e = s.d.Entities.Last();
    EXPECT_EQ(e->EntityType(), QStringLiteral("LINE"));
    EXPECT_DOUBLE_EQ(e->X1(), 4);
    EXPECT_EQ(e->LayerName(), QStringLiteral("0"));
    ASSERT_FALSE(ev.errors.empty());
    EXPECT_EQ(ev.errors.front().first, 300);
}

TEST(GeometryConstructors, LinearDimensionOfALine)
{
    Scene s;
    s.g.AddLine(s.v, 0, 0, 0, 4, 0, 0);
    s.g.AddLinearDimension(s.v, 1);
    ASSERT_EQ(s.d.Entities.Count(), 2);
    const auto dim = s.d.Entities.Last();
    EXPECT_EQ(dim->EntityType(), QStringLiteral("DIMENSION"));
    const auto block = s.d.Blocks.Item(dim->BlockName());
    ASSERT_TRUE(block);
    bool text = false;
    for (const auto &e : block->Entities)
        if (e->EntityType() == QLatin1String("TEXT")) {
            text = true;
            EXPECT_EQ(e->Text().toDouble(), 4);
        }
    EXPECT_TRUE(text);
    // A circle has no straight side to measure.
    s.g.AddCircle(s.v, 0, 0, 0, 1);
    s.g.AddLinearDimension(s.v, 3);
    EXPECT_EQ(s.d.Entities.Count(), 3);
}

TEST(GeometryImage, HandlesFromTheCounterAndPicturesKept)
{
    Scene s;
    QImage pic(20, 10, QImage::Format_RGB32);
    pic.fill(Qt::red);
    pic.setDotsPerMeterX(3780);
    pic.setDotsPerMeterY(3780);
    s.g.AddImage(s.v, 96, 96, pic, 0, 0, 0, 10, 5, 0, QStringLiteral("CONTINUOUS"), QStringLiteral("immagine"));
    s.g.AddImage(s.v, 96, 96, pic, 0, 0, 0, 10, 5, 0);
    ASSERT_EQ(s.d.Entities.Count(), 2);
    const auto a = s.d.Entities.Item(1), b = s.d.Entities.Item(2);
    EXPECT_NE(a->g340(), b->g340());
    EXPECT_EQ(a->LayerName(), QStringLiteral("IMMAGINE"));
    EXPECT_EQ(b->LayerName(), s.d.CurrentLayer);
    EXPECT_EQ(a->LineType(), QStringLiteral("CONTINUOUS"));
    EXPECT_NEAR(a->X3(), 20, 0.01);
    EXPECT_NEAR(a->X1(), 10 / a->X3(), 1e-9);
    EXPECT_NEAR(a->Y2(), 5 / a->Y3(), 1e-9);
    EXPECT_EQ(a->g70(), 7);
    ASSERT_EQ(s.d.Objects.Count(), 2);
    const auto def = s.d.Objects.Item(1);
    EXPECT_EQ(def->ObjectType(), QStringLiteral("IMAGEDEF"));
    EXPECT_EQ(def->Handle(), a->g340());
    EXPECT_EQ(def->g1(), QStringLiteral("~temppicDXF_") + a->g340() + QStringLiteral(".bmp"));
    EXPECT_TRUE(QFile::exists(CartellaImmaginiDisegno() + QLatin1Char('/') + def->g1()));
    EXPECT_FALSE(s.v.ImmaginiDisegno.at(a->g340()).isEmpty());
    // The handles are the drawing's own: a later record never takes them.
    EXPECT_GT(DxfHandleValue(s.d.NewHandle()), DxfHandleValue(b->g340()));
    EXPECT_EQ(QFile(CartellaImmaginiDisegno()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);

    for (const char *bad : {"", "../x", "12345678901234567", "1G", " 1A"})
        EXPECT_TRUE(FileImmagineDisegno(QLatin1String(bad)).isEmpty()) << bad;
    EXPECT_FALSE(FileImmagineDisegno(QStringLiteral("1a2B")).isEmpty());
}

TEST(GeometryGridAndColour, GridNeedsTheActiveViewport)
{
    Scene s;
    s.g.SetGrid(s.v, 5);
    EXPECT_TRUE(s.v.ShowGrid);
    EXPECT_EQ(s.d.ViewPorts.Item(1)->GridOnOff(), 1);
    EXPECT_EQ(s.d.ViewPorts.Item(1)->GridSpacingY(), 5);

    PlanixDrawing empty;
    PlanixDisplay v(empty);
    s.g.SetGrid(v, 5);   // no viewport: nothing switched on
    EXPECT_FALSE(v.ShowGrid);

    struct Palette : PlanixDisplay {
        using PlanixDisplay::PlanixDisplay;
        int16_t answer = -1;
        int16_t asked = -99;
        int16_t ShowPalette(int16_t c) override { return asked = c, answer; }
    };
    PlanixDrawing d;
    d.NewDrawing();
    Palette p(d);
    s.g.SelectCurrentColor(p);   // cancelled
    EXPECT_EQ(d.CurrentColor(), 256);
    EXPECT_EQ(p.asked, 256);
    EXPECT_EQ(PlanixPalette().PaletteCaption, QStringLiteral("Select Current Color"));
    p.answer = 5;
    s.g.SelectCurrentColor(p);
    EXPECT_EQ(d.CurrentColor(), 5);
    PlanixPalette() = PlanixPaletteSettings{};
}

TEST(GeometryCopy, EntityAndAllItsVertices)
{
    Scene s;
    const int32_t src = s.poly({{0, 0, 0.5}, {1, 0, 0}, {1, 1, 0}});
    s.d.Entities.Item(src)->Vertexes.Item(2)->setg40(0.25f);
    s.d.AddEntity();
    const int32_t dst = s.d.Entities.Count();
    s.d.Entities.Item(dst)->setHandle(QStringLiteral("ABC"));
    s.g.CopyEntity(s.v, src, dst);
    const auto t = s.d.Entities.Item(dst);
    EXPECT_EQ(t->EntityType(), QStringLiteral("POLYLINE"));
    EXPECT_EQ(t->Handle(), QStringLiteral("ABC"));
    ASSERT_EQ(t->Vertexes.Count(), 3);
    EXPECT_FLOAT_EQ(t->Vertexes.Item(1)->g42(), 0.5f);
    EXPECT_FLOAT_EQ(t->Vertexes.Item(2)->g40(), 0.25f);
    EXPECT_DOUBLE_EQ(t->Vertexes.Item(3)->Y0(), 1);
    EXPECT_THROW(s.g.CopyEntity(s.v, 999, dst), PlanixLookupError);

    // Beyond what a 16-bit counter holds.
    const int32_t big = s.g.AddLWPolyLine(s.v);
    auto &bigE = *s.d.Entities.Item(big);
    for (int i = 0; i < 33000; ++i) {
        s.d.AddVertex(big);
        bigE.Vertexes.Last()->setX0(i);
    }
    s.d.AddEntity();
    s.g.CopyEntity(s.v, big, s.d.Entities.Count());
    ASSERT_EQ(s.d.Entities.Last()->Vertexes.Count(), 33000);
    EXPECT_DOUBLE_EQ(s.d.Entities.Last()->Vertexes.Item(33000)->X0(), 32999);
}

// An exploded insert equals the same geometry drawn in place: points, radii, angles, bulges and
// heights follow the whole transform; a reference inside stays a reference.
TEST(GeometryExplosion, ScaledAndRotatedInsertsEqualTheGeometryDrawnDirectly)
{
    Scene s;
    s.d.AddBlock(QStringLiteral("PEZZO"));
    const auto block = s.d.FindBlock(QStringLiteral("PEZZO"));
    block->setX0(1);
    block->setY0(0);
    s.d.AddBlock(QStringLiteral("DENTRO"));
    auto add = [&](const char *type) {
        s.d.AddBlockEntity(QStringLiteral("PEZZO"), QStringLiteral("0"));
        s.d.Entity->setEntityType(QLatin1String(type));
        return s.d.Entity;
    };
    auto line = add("LINE");
    line->setX0(1), line->setY0(0), line->setX1(2), line->setY1(0), line->setZ1(3);
    auto circle = add("CIRCLE");
    circle->setX0(2), circle->setY0(1), circle->setg40(1);
    auto arc = add("ARC");
    arc->setX0(1), arc->setY0(0), arc->setg40(1), arc->setg50(0), arc->setg51(90);
    auto pl = add("LWPOLYLINE");
    for (const auto &p : {std::array<double, 3>{1, 0, 1}, std::array<double, 3>{3, 0, 0}}) {
        auto v = s.d.make<PlanixVertex>();
        v->setX0(p[0]), v->setY0(p[1]), v->setg42(float(p[2]));
        pl->Vertexes.Add(v);
    }
    auto nested = add("INSERT");
    nested->setBlockName(QStringLiteral("DENTRO"));
    nested->setX0(2), nested->setY0(0), nested->setg41(1), nested->setg42(1);

    // Insert at (10, 5), uniform scale 2, turned 90 degrees.
    s.g.InsertBlock(s.v, QStringLiteral("PEZZO"), 10, 5, 0, 2, 2, 90);
    s.g.AddPoint(s.v, 0, 0, 0);   // an entity behind the reference moves down by one
    s.g.ExplodeBlock(s.v, 1);
    ASSERT_EQ(s.d.Entities.Count(), 6);
    EXPECT_EQ(s.d.Entities.Item(1)->EntityType(), QStringLiteral("POINT"));

    const auto &L = *s.d.Entities.Item(2);
    EXPECT_NEAR(L.X0(), 10, 1e-9); EXPECT_NEAR(L.Y0(), 5, 1e-9);
    EXPECT_NEAR(L.X1(), 10, 1e-9); EXPECT_NEAR(L.Y1(), 7, 1e-9);
    EXPECT_NEAR(L.Z1(), 3, 1e-9);
    const auto &C = *s.d.Entities.Item(3);
    EXPECT_NEAR(C.X0(), 8, 1e-9); EXPECT_NEAR(C.Y0(), 7, 1e-9);
    EXPECT_NEAR(C.g40(), 2, 1e-9);
    const auto &A = *s.d.Entities.Item(4);
    EXPECT_NEAR(A.g40(), 2, 1e-9);
    EXPECT_NEAR(A.g50(), 90, 1e-9);
    EXPECT_NEAR(A.g51(), 180, 1e-9);
    // The exploded polyline measures as the same polyline drawn in place.
    const int32_t direct = s.poly({{10, 5, 1}, {10, 9, 0}});
    EXPECT_NEAR(s.g.FindArea(s.v, 5), s.g.FindArea(s.v, direct), 1e-6);
    EXPECT_NEAR(s.g.FindPerimeter(s.v, 5), s.g.FindPerimeter(s.v, direct), 1e-6);
    const auto &N = *s.d.Entities.Item(6);
    EXPECT_EQ(N.EntityType(), QStringLiteral("INSERT"));
    EXPECT_EQ(N.BlockName(), QStringLiteral("DENTRO"));
    EXPECT_NEAR(N.X0(), 10, 1e-9); EXPECT_NEAR(N.Y0(), 7, 1e-9);
    EXPECT_NEAR(N.g41(), 2, 1e-9);
    EXPECT_NEAR(N.g50(), 90, 1e-9);

    // A mirrored insert turns bulges round, so the arc still swells the same side.
    s.g.InsertBlock(s.v, QStringLiteral("PEZZO"), 0, 0, 0, -1, 1, 0);
    const int32_t mirrored = s.d.Entities.Count();
    s.g.ExplodeBlock(s.v, mirrored);
    const auto &M = *s.d.Entities.Item(mirrored + 3);
    EXPECT_EQ(M.EntityType(), QStringLiteral("LWPOLYLINE"));
    EXPECT_FLOAT_EQ(M.Vertexes.Item(1)->g42(), -1);
    EXPECT_NEAR(M.Vertexes.Item(2)->X0(), -2, 1e-9);

    EXPECT_THROW(s.g.ExplodeBlock(s.v, 999), PlanixLookupError);
    s.g.InsertBlock(s.v, QStringLiteral("MANCA"), 0, 0, 0);
    const int before = s.d.Entities.Count();
    EXPECT_THROW(s.g.ExplodeBlock(s.v, before), PlanixLookupError);
    EXPECT_EQ(s.d.Entities.Count(), before);
}
