// The view and the geometry toolkit on a large plan built in memory: 40,000 rooms (a closed polyline
// with one bulged side, a label, a door inserted from a block), 120,000 entities in all. Times the
// extents (zoom to extents), the areas and perimeters of every room and the explosion of 1,000 doors.
//   bench_geometria
#include "drawing/planix_class.h"
#include "drawing/planix_display.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    PlanixDrawing d;
    PlanixDisplay v(d);
    PlanixClass &g = Geometria();
    d.NewDrawing();
    d.AddBlock(QStringLiteral("PORTA"));
    for (int k = 0; k < 3; ++k) {
        d.AddBlockEntity(QStringLiteral("PORTA"), QStringLiteral("0"));
        d.Entity->setEntityType(QStringLiteral("LINE"));
        d.Entity->setX1(0.9);
        d.Entity->setY0(k * 0.05);
    }
    const int rooms = 40000;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < rooms; ++i) {
        const float x = float(i % 200) * 6, y = float(i / 200) * 5;
        const int32_t p = g.AddPolyLine(v, true, 0, 256, {}, QStringLiteral("0"));
        g.AddVertex(v, x, y, 0, p);
        g.AddVertex(v, x + 5, y, 0, p);
        d.Entities.Item(p)->Vertexes.Last()->setg42(0.2f);
        g.AddVertex(v, x + 5, y + 4, 0, p);
        g.AddVertex(v, x, y + 4, 0, p);
        g.AddText(v, QStringLiteral("Locale %1").arg(i), x + 1, y + 2, 0, 0, 0, 0, 0.3f, 0, 256);
        g.InsertBlock(v, QStringLiteral("PORTA"), x + 2, y, 0, 1, 1, 90);
    }
    const double build = t.nsecsElapsed() / 1e9;

    double extents = 1e9, measures = 1e9;
    double area = 0, perimeter = 0;
    for (int run = 0; run < 3; ++run) {
        t.restart();
        v.ZoomExtents();
        extents = std::min(extents, t.nsecsElapsed() / 1e9);
        t.restart();
        area = perimeter = 0;
        for (int n = 1; n <= d.Entities.Count(); n += 3) {
            area += g.FindArea(v, n);
            perimeter += g.FindPerimeter(v, n);
        }
        measures = std::min(measures, t.nsecsElapsed() / 1e9);
    }
    t.restart();
    // The last 1,000 doors, from the last one down so that the numbers of the others stay.
    const int doors = 1000;
    for (int n = d.Entities.Count(), done = 0; n >= 1 && done < doors; --n)
        if (d.Entities.Item(n)->EntityType() == QLatin1String("INSERT")) {
            g.ExplodeBlock(v, n);
            ++done;
        }
    const double explode = t.nsecsElapsed() / 1e9;
    std::printf("%d rooms, %d entities after explosion; window %.0f x %.0f; area %.0f, perimeter %.0f\n", rooms,
                d.Entities.Count(), double(v.MaxX() - v.MinX()), double(v.MaxY() - v.MinY()), area, perimeter);
    std::printf("build %.3f s, zoom extents (best of 3) %.3f s, area and perimeter of every room %.3f s, "
                "explosion of %d doors %.3f s\n",
                build, extents, measures, doors, explode);
    return 0;
}
