// Reading and writing a large DXF plan, beside Python's ezdxf reading and writing the same file in
// the same run.
//   bench_dxf [plan.dxf]   (without a file, bench/genera_pianta_dxf.py writes a 50 MB one first)
#include "drawing/dxf_writer.h"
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

// Seconds ezdxf takes to read the file and to write it again.
std::pair<double, double> ezdxfSeconds(const QString &file, const QString &out)
{
    QProcess p;
    p.start(QLatin1String(Python),
            {QStringLiteral("-c"),
             QStringLiteral("import sys,time,ezdxf\nt=time.perf_counter()\ndoc=ezdxf.readfile(sys.argv[1])\n"
                            "r=time.perf_counter()-t\nt=time.perf_counter()\ndoc.saveas(sys.argv[2])\n"
                            "print(r, time.perf_counter()-t)"),
             file, out});
    if (!p.waitForFinished(30 * 60 * 1000) || p.exitCode() != 0)
        return {-1, -1};
    const QList<QByteArray> f = p.readAllStandardOutput().trimmed().split(' ');
    return {f.value(0).toDouble(), f.value(1).toDouble()};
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
    PlanixDrawing d;
    d.ReadDXF(file);
    const QString written = dir.filePath(QStringLiteral("scritta.dxf"));
    double bestWrite = 1e9;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer t;
        t.start();
        if (!WriteDXF(d, written, false, 6, 2000)) {
            std::fprintf(stderr, "the plan could not be written\n");
            return 1;
        }
        bestWrite = std::min(bestWrite, double(t.nsecsElapsed()) / 1e9);
    }
    const auto [ez, ezWrite] = ezdxfSeconds(file, dir.filePath(QStringLiteral("ezdxf.dxf")));
    std::printf("file %.1f MB, %d entities\nreader: best of 3 %.3f s\nezdxf:  %.3f s\nratio:  %.1f times faster\n", mb,
                entities, best, ez, ez > 0 ? ez / best : 0.0);
    std::printf("writer: best of 3 %.3f s (%.1f MB)\nezdxf:  %.3f s\nratio:  %.1f times faster\n", bestWrite,
                double(QFileInfo(written).size()) / 1048576.0, ezWrite, ezWrite > 0 ? ezWrite / bestWrite : 0.0);
    return 0;
}
