// Painting a large DXF plan: the whole drawing at its extents into a 1920 x 1080 image (a full
// regeneration), then one pan step (a repaint from the render cache).
//   bench_pittura [plan.dxf]   (without a file, bench/genera_pianta_dxf.py writes a 50 MB one first)
#include "drawing/canvas.h"
#include "drawing/planix_drawing.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (file.isEmpty()) {
        file = dir.filePath(QStringLiteral("pianta.dxf"));
        QProcess gen;
        gen.setProcessChannelMode(QProcess::ForwardedChannels);
        gen.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(DERUVOD_BENCH_DIR "/genera_pianta_dxf.py"), file});
        if (!gen.waitForFinished(60 * 60 * 1000) || gen.exitCode() != 0) {
            std::fprintf(stderr, "the plan could not be generated (python3-ezdxf missing?)\n");
            return 1;
        }
    }
    PlanixDrawing d;
    d.ReadDXF(file);
    PlanixCanvas c(d);
    c.Resize(1920, 1080);
    float x0, x1, y0, y1;
    c.CalculateExtents(x0, x1, y0, y1);
    double regen = 1e9, pan = 1e9;
    for (int run = 0; run < 3; ++run) {
        d.MinX = x0, d.MaxX = x1, d.MinY = y0, d.MaxY = y1;
        QElapsedTimer t;
        t.start();
        c.Regen();
        regen = std::min(regen, double(t.nsecsElapsed()) / 1e9);
        t.restart();
        const float step = (x1 - x0) / 10;
        c.Pan(0, 0, step, 0);
        pan = std::min(pan, double(t.nsecsElapsed()) / 1e9);
    }
    int inked = 0;
    const QImage &img = c.Image();
    for (int y = 0; y < img.height(); y += 4)
        for (int x = 0; x < img.width(); x += 4)
            inked += (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    std::printf("file %.1f MB, %d entities, extents %.0f x %.0f\n", double(QFileInfo(file).size()) / 1048576.0,
                d.Entities.Count(), double(x1 - x0), double(y1 - y0));
    std::printf("regen at full extents, 1920x1080: best of 3 %.3f s\npan step (repaint from cache): best of 3 %.3f s\n",
                regen, pan);
    std::printf("inked samples after the pan: %d of %d\n", inked, (img.width() / 4) * (img.height() / 4));
    if (argc > 2)
        img.save(QString::fromLocal8Bit(argv[2]));
    return 0;
}
