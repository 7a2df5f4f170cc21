#include "drawing/dxf_support.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

std::shared_ptr<PlanixEntity> addEntity(PlanixDrawing &d, const char *type)
{
    d.AddEntity();
    d.Entity->setEntityType(QLatin1String(type));
    return d.Entity;
}

// A block DOOR with base point (1, 1) and its entities, built through the add methods.
void doorBlock(PlanixDrawing &d)
{
    d.AddBlock(QStringLiteral("DOOR"));
    d.Block->setX0(1);
    d.Block->setY0(1);
    d.AddBlockEntity(QStringLiteral("DOOR"));
    d.Entity->setEntityType(QStringLiteral("LINE"));
    d.Entity->setX0(1);
    d.Entity->setY0(1);
    d.Entity->setX1(2);
    d.Entity->setY1(1);
    d.Entity->setZ0(4);
}

std::shared_ptr<PlanixEntity> insert(PlanixDrawing &d, const char *block, double x, double y, double sx, double sy,
                                     double angle)
{
    auto e = addEntity(d, "INSERT");
    e->setBlockName(QLatin1String(block));
    e->setX0(x);
    e->setY0(y);
    e->setg41(sx);
    e->setg42(sy);
    e->setg50(angle);
    return e;
}

}   // namespace

TEST(EntityEditing, ModifyEntityTurnsScalesAndMovesByType)
{
    PlanixDrawing d;
    d.NewDrawing();
    auto line = addEntity(d, "LINE");
    line->setX0(1);
    line->setX1(2);
    auto arc = addEntity(d, "ARC");
    arc->setg50(0);
    arc->setg51(45);
    auto circle = addEntity(d, "CIRCLE");
    circle->setX0(3);
    circle->setg40(2);
    auto ellipse = addEntity(d, "ELLIPSE");
    ellipse->setX0(1);
    ellipse->setX1(2);
    auto image = addEntity(d, "IMAGE");
    image->setX0(4);
    image->setX1(1);
    image->setX3(640);

    d.ModifyEntity(1, 0, 0, 90, 1, 1, 0, 0);
    EXPECT_NEAR(line->X0(), 0, 1e-6);
    EXPECT_NEAR(line->Y0(), 1, 1e-6);
    EXPECT_NEAR(line->Y1(), 2, 1e-6);
    d.ModifyEntity(2, 0, 0, 90, 1, 1, 0, 0);
    EXPECT_EQ(arc->g51(), 135);
    d.ModifyEntity(3, 0, 0, 0, -1, 1, 0, 0);
    EXPECT_EQ(circle->X0(), -3);
    EXPECT_EQ(circle->g40(), 2) << "a mirrored radius stays positive";
    d.ModifyEntity(4, 0, 0, 0, 1, 1, 5, 5);
    EXPECT_EQ(ellipse->X0(), 6);
    EXPECT_EQ(ellipse->X1(), 2);
    d.ModifyEntity(4, 0, 0, 0, 2, 2, 0, 0);
    EXPECT_EQ(ellipse->X1(), 4);
    d.ModifyEntity(5, 0, 0, 0, 2, 1, 0, 0);
    EXPECT_EQ(image->X0(), 4);
    EXPECT_EQ(image->X1(), 1);
    EXPECT_EQ(image->X3(), 1280);

    Events ev(d);
    d.ModifyEntity(0);
    d.ModifyEntity(6);
    EXPECT_EQ(ev.count(99), 2);
}

// A direction (an ellipse's axis, a text's or a line's direction, an image's U and V vectors) is
// scaled and turned, never moved, whatever the base point; an image's size in pixels and a text's
// reference width are sizes. Expected: the vector turned by the angle or multiplied by the factors.
TEST(EntityEditing, DirectionsAreScaledAndTurnedNeverMoved)
{
    struct Caso {
        const char *tipo;
        float x1, y1, x2, y2, x3, y3;                  // as stored
        float angolo, sx, sy, tx, ty;                  // base point (10, 10)
        float ex1, ey1, ex2, ey2, ex3, ey3, larghezza; // expected (points 2, 3 of an image only);
                                                       // width -1 where not a text
    } const casi[] = {
        {"MTEXT", 1, 0, 0, 0, 0, 0, 90, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 5},
        {"MTEXT", 1, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0, 2, 0, 0, 0, 0, 0, 10},
        {"RAY", 0.6f, 0.8f, 0, 0, 0, 0, 0, 1, 1, 5, 5, 0.6f, 0.8f, 0, 0, 0, 0, -1},
        {"XLINE", 1, 0, 0, 0, 0, 0, 90, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, -1},
        {"ELLIPSE", 2, 0, 0, 0, 0, 0, 90, 1, 1, 0, 0, 0, 2, 0, 0, 0, 0, -1},
        {"IMAGE", 1, 0, 0, 1, 640, 480, 90, 1, 1, 0, 0, 0, 1, -1, 0, 640, 480, -1},
        {"IMAGE", 1, 0, 0, 1, 640, 480, 0, 2, 2, 0, 0, 1, 0, 0, 1, 1280, 960, -1},
    };
    for (const Caso &c : casi) {
        PlanixDrawing d;
        d.NewDrawing();
        auto e = addEntity(d, c.tipo);
        e->setX1(c.x1), e->setY1(c.y1), e->setX2(c.x2), e->setY2(c.y2), e->setX3(c.x3), e->setY3(c.y3);
        e->setg41(5);
        d.ModifyEntity(1, 10, 10, c.angolo, c.sx, c.sy, c.tx, c.ty);
        const std::string caso = std::string(c.tipo) + " by " + std::to_string(c.angolo) + " degrees, x" +
                                 std::to_string(c.sx) + ", moved " + std::to_string(c.tx);
        EXPECT_NEAR(e->X1(), c.ex1, 1e-4) << caso;
        EXPECT_NEAR(e->Y1(), c.ey1, 1e-4) << caso;
        if (c.tipo == std::string("IMAGE")) {
            EXPECT_NEAR(e->X2(), c.ex2, 1e-4) << caso;
            EXPECT_NEAR(e->Y2(), c.ey2, 1e-4) << caso;
            EXPECT_NEAR(e->X3(), c.ex3, 1e-3) << caso;
            EXPECT_NEAR(e->Y3(), c.ey3, 1e-3) << caso;
        }
        if (c.larghezza >= 0)
            EXPECT_NEAR(e->g41(), c.larghezza, 1e-4) << caso;
    }
}

TEST(EntityEditing, AddEntityTakesItsColourFromTheLayerOrTheCurrentColour)
{
    PlanixDrawing d;
    d.NewDrawing();
    d.AddLayer(QStringLiteral("red"), 1);
    d.AddEntity(QStringLiteral("red"), 300);
    EXPECT_EQ(d.Entity->Color(), 1);
    d.setCurrentColor(5);
    d.AddEntity({}, -5);
    EXPECT_EQ(d.Entity->Color(), 5);
    Events ev(d);
    d.AddEntity(QStringLiteral("missing"));
    EXPECT_EQ(ev.count(300), 1);
    EXPECT_EQ(d.Entities.Last()->LayerName(), QStringLiteral("MISSING"));
    d.AddVertex(0);
    EXPECT_TRUE(ev.errors.size() == 1);
    d.AddVertex(1, QStringLiteral("NOBLOCK"));
    EXPECT_EQ(ev.count(700), 1);
    d.AddVertex(3);
    EXPECT_EQ(d.Entities.Item(3)->Vertexes.Count(), 1);
    EXPECT_EQ(d.Entities.Item(3)->Vertexes.Item(1)->LayerName(), QStringLiteral("MISSING"));

    d.setCurrentColor(0);
    d.AddBlock(QStringLiteral("B"));
    d.AddBlockEntity(QStringLiteral("B"));
    EXPECT_EQ(d.Entity->Color(), -1);
    d.setCurrentColor(256);
    d.AddBlockEntity(QStringLiteral("B"), QStringLiteral("RED"));
    EXPECT_EQ(d.Entity->Color(), 1);
    d.AddBlockEntity(QStringLiteral("b"));
    EXPECT_EQ(ev.count(700), 2);
}

TEST(BlockExplosion, AppliesTheWholeTransformOfTheInsert)
{
    PlanixDrawing d;
    d.NewDrawing();
    doorBlock(d);
    d.AddBlockEntity(QStringLiteral("DOOR"));
    d.Entity->setEntityType(QStringLiteral("CIRCLE"));
    d.Entity->setX0(1);
    d.Entity->setY0(1);
    d.Entity->setg40(1);
    d.AddBlockEntity(QStringLiteral("DOOR"));
    d.Entity->setEntityType(QStringLiteral("INSERT"));
    d.Entity->setBlockName(QStringLiteral("INNER"));
    d.Entity->setg41(1);
    d.Entity->setg42(1);
    d.Entity->setg50(10);
    insert(d, "DOOR", 10, 20, 2, 3, 90);
    d.ExplodeBlock(1);
    ASSERT_EQ(d.Entities.Count(), 3);
    const auto &line = *d.Entities.Item(1);
    EXPECT_NEAR(line.X0(), 10, 1e-9);
    EXPECT_NEAR(line.Y0(), 20, 1e-9);
    EXPECT_NEAR(line.X1(), 10, 1e-9);
    EXPECT_NEAR(line.Y1(), 22, 1e-9);
    EXPECT_EQ(line.Z0(), 4) << "Z is kept";
    EXPECT_EQ(d.Entities.Item(2)->g40(), 2) << "the radius scales";
    const auto &nested = *d.Entities.Item(3);
    EXPECT_EQ(nested.BlockName(), QStringLiteral("INNER")) << "a nested insert keeps its block";
    EXPECT_EQ(nested.g41(), 2);
    EXPECT_EQ(nested.g42(), 3);
    // The nested insert's X axis, stretched by 2 and 3, then turned by 90.
    const double pi = 4 * std::atan(1.0);
    EXPECT_NEAR(nested.g50(), 90 + std::atan2(3 * std::sin(10 * pi / 180), 2 * std::cos(10 * pi / 180)) * 180 / pi,
                1e-9);
}

TEST(BlockExplosion, PolylineVerticesTurnAndOnlyTheNamedBlocksInsertsGo)
{
    PlanixDrawing d;
    d.NewDrawing();
    d.AddBlock(QStringLiteral("P"));
    d.AddBlockEntity(QStringLiteral("P"));
    d.Entity->setEntityType(QStringLiteral("POLYLINE"));
    for (int i = 0; i < 2; ++i) {
        d.AddVertex(1, QStringLiteral("P"));
        d.FindBlock(QStringLiteral("P"))->Entities.Item(1)->Vertexes.Last()->setY0(i);
    }
    doorBlock(d);
    insert(d, "P", 5, 5, 1, 1, 90);
    insert(d, "DOOR", 0, 0, 1, 1, 0);
    insert(d, "P", 0, 0, 0, 0, 0);
    addEntity(d, "LINE");
    d.ExplodeBlock(4);
    EXPECT_EQ(d.Entities.Count(), 4) << "a LINE is left alone";
    d.ExplodeBlock(0, QStringLiteral("P"));
    ASSERT_EQ(d.Entities.Count(), 4);
    EXPECT_EQ(d.Entities.Item(1)->BlockName(), QStringLiteral("DOOR"));
    // The copies of the last insert come first.
    const auto &fromLast = *d.Entities.Item(3);
    EXPECT_NEAR(fromLast.Vertexes.Item(2)->X0(), 0, 1e-9) << "scale factors 0 act as 1";
    EXPECT_NEAR(fromLast.Vertexes.Item(2)->Y0(), 1, 1e-9);
    const auto &turned = *d.Entities.Item(4);
    EXPECT_NEAR(turned.Vertexes.Item(1)->X0(), 5, 1e-9);
    EXPECT_NEAR(turned.Vertexes.Item(1)->Y0(), 5, 1e-9);
    EXPECT_NEAR(turned.Vertexes.Item(2)->X0(), 4, 1e-9);
    EXPECT_NEAR(turned.Vertexes.Item(2)->Y0(), 5, 1e-9);

    Events ev(d);
    d.ExplodeBlock(-1);
    d.ExplodeBlock(0, QStringLiteral("NONE"));
    auto orphan = insert(d, "GONE", 0, 0, 1, 1, 0);
    d.ExplodeBlock(d.Entities.Count());
    EXPECT_EQ(ev.count(99), 1);
    EXPECT_EQ(ev.count(700), 2);
    EXPECT_EQ(d.Entities.Last(), orphan);
}

TEST(AlignedDimension, BuildsItsBlockFromTheHeaderVariables)
{
    QLocale::setDefault(QLocale::c());
    PlanixDrawing d;
    d.NewDrawing();
    d.AddAlignedDimension(0, 0, 10, 0, 1, 0, QStringLiteral("0"));
    const auto block = d.FindBlock(QStringLiteral("*D0"));
    ASSERT_TRUE(block);
    ASSERT_EQ(block->Entities.Count(), 9);
    auto e = [&](int i) { return block->Entities.Item(i); };
    EXPECT_EQ(e(1)->EntityType(), QStringLiteral("POINT"));
    EXPECT_NEAR(e(3)->Y0(), 0.0625, 1e-6);
    EXPECT_NEAR(e(3)->Y1(), 1.18, 1e-6);
    EXPECT_NEAR(e(5)->X1(), 0.18, 1e-6);
    EXPECT_NEAR(e(5)->Y1(), 1.03, 1e-6);
    EXPECT_NEAR(e(6)->X2(), 9.82, 1e-6);
    EXPECT_NEAR(e(7)->X1(), 4.46, 1e-5);
    EXPECT_NEAR(e(8)->X1(), 5.54, 1e-5);
    EXPECT_EQ(e(9)->Text(), QStringLiteral("10"));
    EXPECT_NEAR(e(9)->X0(), 5, 1e-6);
    EXPECT_EQ(e(9)->g50(), 0);
    EXPECT_EQ(d.Entity->EntityType(), QStringLiteral("DIMENSION"));
    EXPECT_EQ(d.Entity->BlockName(), QStringLiteral("*D0"));

    d.DIMTIH = 0;
    d.DIMDEC = 2;
    d.DIMPOST = QStringLiteral(" <> m ");
    d.AddAlignedDimension(10, 0, 0, 0, 1);
    const auto second = d.FindBlock(QStringLiteral("*D1"));
    ASSERT_TRUE(second);
    EXPECT_NEAR(second->Entities.Item(7)->Y0(), -1, 1e-5) << "the left of a reversed segment is below";
    EXPECT_EQ(second->Entities.Item(9)->g50(), 180);
    EXPECT_EQ(second->Entities.Item(9)->Text(), QStringLiteral("10.00 m"));
    EXPECT_EQ(d.DIMPOST, QStringLiteral("<> m"));
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    d.AddAlignedDimension(0, 0, 1234.5f, 0, 1);
    EXPECT_EQ(d.Entities.Last()->BlockName(), QStringLiteral("*D2"));
    EXPECT_EQ(d.FindBlock(QStringLiteral("*D2"))->Entities.Item(9)->Text(), QStringLiteral("1234,50 m"))
        << "the user's decimal separator, no grouping";
    QLocale::setDefault(QLocale::c());

    d.AddBlock(QStringLiteral("*D7"));
    d.DIMDEC = 0;
    d.DIMPOST.clear();
    const float value = 12.5f;
    d.AddAlignedDimension(0, 0, 0, 5, -1, value);
    ASSERT_TRUE(d.FindBlock(QStringLiteral("*D8")));
    EXPECT_EQ(d.FindBlock(QStringLiteral("*D8"))->Entities.Item(9)->Text(), QStringLiteral("13"));

    Events ev(d);
    const int blocks = d.Blocks.Count();
    d.AddAlignedDimension(1, 1, 1, 1, 1, 0, QStringLiteral("new"), 3);
    EXPECT_EQ(ev.count(300), 1);
    EXPECT_EQ(d.FindLayer(QStringLiteral("NEW"))->Color(), 3);
    EXPECT_EQ(d.Blocks.Count(), blocks) << "nothing is built between equal points";
    QLocale::setDefault(QLocale::system());
}

TEST(AlignedDimension, VectorAngleCoversEveryQuadrant)
{
    PlanixDrawing d;
    struct C {
        double dx, dy, angle;
    };
    for (const C &c : {C{1, 1, 45}, C{-1, -1, 225}, C{1, -1, 315}, C{-1, 1, 135}, C{0, -2, 270}, C{0, 2, 90}})
        EXPECT_NEAR(d.VectorAngle(c.dx, c.dy), c.angle, 1e-9) << c.dx << "," << c.dy;
    EXPECT_EQ(d.SegmentAngle(0, 0, 0, -3), 270.f);
    EXPECT_EQ(d.SegmentAngle(1, 1, 1, 1), -1.f);
}
