// Reading a large DXF plan, beside Python's ezdxf reading the same file in the same run.
//   bench_dxf [plan.dxf]   (without a file, bench/genera_pianta_dxf.py writes a 50 MB one first)
#include "drawing/planix_drawing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

const char *const Python = "/usr/bin/python3";

double ezdxfSeconds(const QString &file)
{
    QProcess p;
    p.start(QLatin1String(Python),
            {QStringLiteral("-c"),
             QStringLiteral("import sys,time,ezdxf\nt=time.perf_counter()\ndoc=ezdxf.readfile(sys.argv[1])\n"
                            "print(time.perf_counter()-t, len(doc.modelspace()))"),
             file});
    if (!p.waitForFinished(30 * 60 * 1000) || p.exitCode() != 0)
        return -1;
    return p.readAllStandardOutput().split(' ').value(0).toDouble();
}

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (file.isEmpty()) {
        file = dir.filePath(QStringLiteral("pianta.dxf"));
        QProcess gen;
        gen.setProcessChannelMode(QProcess::ForwardedChannels);
        gen.start(QLatin1String(Python), {QStringLiteral(DERUVOD_BENCH_DIR "/genera_pianta_dxf.py"), file});
        if (!gen.waitForFinished(60 * 60 * 1000) || gen.exitCode() != 0) {
            std::fprintf(stderr, "the plan could not be generated (python3-ezdxf missing?)\n");
            return 1;
        }
    }
    const double mb = double(QFileInfo(file).size()) / 1048576.0;
    double best = 1e9;
    int entities = 0;
    for (int run = 0; run < 3; ++run) {
        PlanixDrawing d;
        QElapsedTimer t;
        t.start();
        d.ReadDXF(file);
        best = std::min(best, double(t.nsecsElapsed()) / 1e9);
        entities = d.Entities.Count();
    }
    const double ez = ezdxfSeconds(file);
    std::printf("file %.1f MB, %d entities\nreader: best of 3 %.3f s\nezdxf:  %.3f s\nratio:  %.1f times faster\n", mb,
                entities, best, ez, ez > 0 ? ez / best : 0.0);
    return 0;
}
