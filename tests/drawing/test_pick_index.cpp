// The picked entity through the painter's index against the walk over every entity: the same answer
// and the same block entity number on points at and just inside the edge of what each entity is
// picked by, on the public sample drawings, at three window widths and after entities are added,
// moved, deleted and a layer is switched off.
#include "drawing/dxf_support.h"
#include "drawing/painter.h"
#include "drawing/render_support.h"

#include <QDir>

#include <cmath>
#include <limits>
#include <random>

namespace {

// Points where the entities of a drawing are picked or only just missed.
std::vector<std::pair<float, float>> Probes(const PlanixDrawing &d, double tol, std::mt19937 &rng)
{
    std::vector<std::pair<float, float>> pts;
    std::uniform_real_distribution<double> u(-1, 1);
    auto around = [&](double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        pts.emplace_back(float(x), float(y));
        for (const double r : {0.49, 0.999, 1.001})
            for (int k = 0; k < 8; k += 1 + (r < 0.5))
                pts.emplace_back(float(x + r * tol * std::cos(k * 0.785398)), float(y + r * tol * std::sin(k * 0.785398)));
        pts.emplace_back(float(x + 3 * tol * u(rng)), float(y + 3 * tol * u(rng)));
    };
    const int count = d.Entities.Count();
    const int step = std::max(1, count / 400);
    for (int i = 1; i <= count; i += step) {
        const auto e = d.Entities.Item(i);
        around(e->X0(), e->Y0());
        around(e->X1(), e->Y1());
        around(e->X2(), e->Y2());
        around(e->X3(), e->Y3());
        for (const auto &v : e->Vertexes)
            around(v->X0(), v->Y0());
        if (e->EntityType() == QLatin1String("LINE")) {
            // The pick reaches farthest across a line at its middle: half the ellipse's minor axis.
            const double L = std::hypot(e->X1() - e->X0(), e->Y1() - e->Y0());
            if (L > 0) {
                const double reach = 0.5 * std::sqrt((L + tol) * (L + tol) - L * L);
                const double mx = (e->X0() + e->X1()) / 2, my = (e->Y0() + e->Y1()) / 2;
                const double nx = -(e->Y1() - e->Y0()) / L, ny = (e->X1() - e->X0()) / L;
                for (const double f : {-1.001, -0.999, 0.999, 1.001})
                    pts.emplace_back(float(mx + f * reach * nx), float(my + f * reach * ny));
            }
        }
        if (e->EntityType() == QLatin1String("CIRCLE"))
            for (const double f : {-0.999, 0.999})
                pts.emplace_back(float(e->X0() + e->g40() + f * tol), float(e->Y0()));
    }
    return pts;
}

// Every probe answered alike (the failures listed, at most a few); returns the probes that pick.
int ExpectSame(PlanixPainter &p, const std::vector<std::pair<float, float>> &pts, const std::string &what)
{
    int differ = 0, hits = 0;
    for (const auto &[x, y] : pts) {
        p.BlockEntityNumber = -7;
        const int32_t walked = p.GetEntityByWalk(x, y);
        const int32_t walkedBlock = p.BlockEntityNumber;
        p.BlockEntityNumber = -7;
        const int32_t indexed = p.GetEntity(x, y);
        hits += walked != 0;
        if ((indexed != walked || p.BlockEntityNumber != walkedBlock) && ++differ <= 5)
            ADD_FAILURE() << what << " at (" << x << ", " << y << "): walk " << walked << "/" << walkedBlock
                          << ", index " << indexed << "/" << p.BlockEntityNumber;
    }
    EXPECT_EQ(differ, 0) << what;
    return hits;
}

// Rooms as the large plan of the benchmarks has them: a closed wide polyline and four lines for the
// walls, a door block inserted turned by a quarter more each room, with its attribute, a text and a
// circle.
void Rooms(PlanixDrawing &d, int count)
{
    d.AddLayer(QStringLiteral("PARETI"), 1);
    d.AddLayer(QStringLiteral("PORTE"), 3);
    d.AddBlock(QStringLiteral("PORTA"));
    AddToBlock(d, QStringLiteral("PORTA"), "LINE", [](PlanixEntity &e) { e.setX1(0.9); });
    AddToBlock(d, QStringLiteral("PORTA"), "ARC", [](PlanixEntity &e) { e.setg40(0.9), e.setg50(0), e.setg51(90); });
    for (int room = 0; room < count; ++room) {
        const double x = (room % 20) * 6.0, y = (room / 20) * 5.0;
        Add(
            d, "LWPOLYLINE",
            [&](PlanixEntity &e) {
                e.setg70(1), e.setg43(0.3);
                for (const auto &[vx, vy] : {std::pair{x, y}, {x + 5, y}, {x + 5, y + 4}, {x, y + 4}}) {
                    auto v = d.make<PlanixVertex>();
                    v->setX0(vx), v->setY0(vy);
                    e.Vertexes.Add(v);
                }
            },
            QStringLiteral("PARETI"));
        Line(d, x, y, x + 5, y, QStringLiteral("PARETI"));
        Line(d, x + 5, y, x + 5, y + 4, QStringLiteral("PARETI"));
        Line(d, x + 5, y + 4, x, y + 4, QStringLiteral("PARETI"));
        Line(d, x, y + 4, x, y, QStringLiteral("PARETI"));
        Add(
            d, "INSERT",
            [&](PlanixEntity &e) {
                e.setBlockName(QStringLiteral("PORTA")), e.setX0(x + 1), e.setY0(y), e.setg50(90 * (room % 4));
                e.setExtrusionZ(1);
            },
            QStringLiteral("PORTE"));
        Add(d, "TEXT", [&](PlanixEntity &e) {
            e.setText(QStringLiteral("Vano %1").arg(room)), e.setg40(0.25), e.setX0(x + 2), e.setY0(y + 2);
        });
        Add(d, "CIRCLE", [&](PlanixEntity &e) { e.setX0(x + 4), e.setY0(y + 3), e.setg40(0.3); });
    }
}

}   // namespace

TEST(PickIndex, SameAnswerAsTheWalkOnTheSampleDrawings)
{
    const QFileInfoList files = QDir(QStringLiteral(DERUVOD_FIXTURES "/dxf_corpus"))
                                    .entryInfoList({QStringLiteral("*.dxf")}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 10);
    int hits = 0, probes = 0;
    for (const QFileInfo &f : files) {
        PlanixDrawing d;
        d.ReadDXF(f.filePath());
        if (d.Entities.Count() == 0)
            continue;
        PlanixCanvas c(d);
        float x0, x1, y0, y1;
        if (!c.CalculateExtents(x0, x1, y0, y1))
            continue;
        const std::string name = f.fileName().toStdString();
        PlanixPainter p(d);
        std::mt19937 rng(7);
        // The whole drawing, a tenth of it and ten times it: the tolerance follows the window.
        for (const double zoom : {1.0, 0.1, 10.0}) {
            const double w = std::max(1e-3, double(x1 - x0)) * zoom;
            d.MinX = float(x0), d.MaxX = float(x0 + w), d.MinY = y0, d.MaxY = y1;
            const double tol = float(std::abs(double(d.MaxX) - double(d.MinX)) / 1000);
            const auto pts = Probes(d, tol, rng);
            hits += ExpectSame(p, pts, name + " zoom " + std::to_string(zoom));
            probes += int(pts.size());
        }
    }
    // The probes are worth something only if many of them pick.
    EXPECT_GT(hits, probes / 10);
}

// A plan of rooms at the window of the whole plan and of one room.
TEST(PickIndex, SameAnswerAsTheWalkOnAPlanOfRooms)
{
    auto d = NewPlan();
    Rooms(*d, 60);
    PlanixPainter p(*d);
    std::mt19937 rng(3);
    for (const float w : {120.f, 6.f}) {
        d->MinX = 0, d->MaxX = w, d->MinY = 0, d->MaxY = 50;
        const double tol = float(double(w) / 1000);
        const auto pts = Probes(*d, tol, rng);
        EXPECT_GT(ExpectSame(p, pts, "rooms, window " + std::to_string(w)), int(pts.size() / 5));
    }
}

TEST(PickIndex, FollowsAddedMovedAndDeletedEntities)
{
    PlanixDrawing d;
    d.ReadDXF(QStringLiteral(DERUVOD_FIXTURES "/dxf_corpus/netdxf_sample.dxf"));
    ASSERT_GT(d.Entities.Count(), 50);
    PlanixCanvas c(d);
    float x0, x1, y0, y1;
    ASSERT_TRUE(c.CalculateExtents(x0, x1, y0, y1));
    d.MinX = x0, d.MaxX = x1, d.MinY = y0, d.MaxY = y1;
    const double tol = float(std::abs(double(d.MaxX) - double(d.MinX)) / 1000);
    PlanixPainter p(d);
    std::mt19937 rng(11);
    const auto before = Probes(d, tol, rng);
    EXPECT_GT(ExpectSame(p, before, "as read"), int(before.size() / 10));

    // A line across the whole drawing, drawn last: it wins only where nothing earlier is hit.
    const int n0 = d.Entities.Count();
    Line(d, x0, y0, x1, y1);
    ASSERT_EQ(d.Entities.Count(), n0 + 1);
    std::vector<std::pair<float, float>> across;
    for (int i = 0; i <= 200; ++i)
        across.emplace_back(float(x0 + (x1 - x0) * i / 200.0), float(y0 + (y1 - y0) * i / 200.0));
    ExpectSame(p, across, "after the line is added");
    int lastWins = 0;
    for (const auto &[x, y] : across)
        lastWins += p.GetEntity(x, y) == n0 + 1;
    EXPECT_GT(lastWins, 10);

    // The first line of the drawing moved onto the diagonal's start: it comes before the new line.
    int first = 0;
    for (int i = 1; i <= d.Entities.Count() && !first; ++i)
        if (d.Entities.Item(i)->EntityType() == QLatin1String("LINE"))
            first = i;
    ASSERT_GT(first, 0);
    const auto moved = d.Entities.Item(first);
    const double oldX = moved->X0(), oldY = moved->Y0();
    moved->setX0(x0), moved->setY0(y0), moved->setX1(x0 + (x1 - x0) / 100), moved->setY1(y0 + (y1 - y0) / 100);
    EXPECT_EQ(p.GetEntity(float(x0 + (x1 - x0) / 200), float(y0 + (y1 - y0) / 200)), first);
    ExpectSame(p, across, "after the line is moved");
    std::vector<std::pair<float, float>> where = {{float(oldX), float(oldY)}};
    ExpectSame(p, where, "where the line was");

    // Entities removed from the front: every later one moves down by one, and the deleted is gone.
    d.Entities.Remove(first);
    d.Entities.Remove(1);
    ExpectSame(p, before, "after two are deleted");
    ExpectSame(p, across, "after two are deleted, across");

    // A layer switched off leaves its entities out.
    const auto layer = d.FindLayer(d.Entities.Item(1)->LayerName());
    ASSERT_TRUE(layer);
    layer->setLayerOn(false);
    ExpectSame(p, before, "with a layer off");
}

// Entities whose pick reaches without bound (a text box flattened to a segment: its four triangles
// stay within the tolerance along the whole line) and inserts of blocks that hold them.
TEST(PickIndex, UnboundedAndNestedRegions)
{
    auto d = NewPlan();
    Add(*d, "TEXT", [](PlanixEntity &e) { e.setText(QString()), e.setg40(1), e.setX0(0), e.setY0(0); });
    Line(*d, -50, 20, 50, 20);
    d->AddBlock(QStringLiteral("VUOTO"));
    AddToBlock(*d, QStringLiteral("VUOTO"), "TEXT", [](PlanixEntity &e) { e.setText(QString()), e.setg40(2); });
    d->AddBlock(QStringLiteral("ESTERNO"));
    AddToBlock(*d, QStringLiteral("ESTERNO"), "INSERT", [](PlanixEntity &e) {
        e.setBlockName(QStringLiteral("VUOTO")), e.setX0(30), e.setg50(90);
    });
    AddToBlock(*d, QStringLiteral("ESTERNO"), "LINE", [](PlanixEntity &e) { e.setX1(5); });
    Add(*d, "INSERT", [](PlanixEntity &e) {
        e.setBlockName(QStringLiteral("ESTERNO")), e.setX0(100), e.setY0(-40), e.setg41(2), e.setg42(2),
            e.setExtrusionZ(1), e.setg70(3), e.setg44(20);
    });
    Add(*d, "INSERT", [](PlanixEntity &e) { e.setBlockName(QStringLiteral("MANCANTE")), e.setExtrusionZ(1); });
    d->MinX = -200, d->MaxX = 200;   // tolerance 0.4
    PlanixPainter p(*d);
    std::vector<std::pair<float, float>> pts;
    for (int i = -40; i <= 40; ++i)
        for (int j = -30; j <= 30; ++j)
            pts.emplace_back(float(i * 4.9), float(j * 3.3));
    for (const float y : {-1000.f, 0.f, 1e4f})
        pts.emplace_back(0.1f, y);   // far along the flattened text's line
    // Points no grid cell holds.
    pts.emplace_back(std::numeric_limits<float>::quiet_NaN(), 0.f);
    pts.emplace_back(0.1f, std::numeric_limits<float>::infinity());
    pts.emplace_back(3e38f, -3e38f);
    ExpectSame(p, pts, "flattened texts");
}
