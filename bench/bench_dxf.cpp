// Reading and writing a large DXF plan, beside Python's ezdxf reading and writing the same file in
// the same run.
//   bench_dxf [plan.dxf]   (without a file, bench/genera_pianta_dxf.py writes a 50 MB one first)
//   bench_dxf --cold plan.dxf    one read in this process: seconds, peak MB, MB before the read
//   bench_dxf --write plan.dxf [out.dxf]   one read, then one write of version 2000: the write's
//                                          seconds (the file kept at out.dxf when given)
//   bench_dxf --dump plan.dxf out.txt      one read, then every entity of the drawing and of its
//                                          blocks written out field by field, to compare two reads
#include "drawing/dxf_writer.h"
#include "drawing/planix_drawing.h"
#include "drawing/record_fields.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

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

// Peak resident memory of this process so far, in MB (VmHWM of /proc/self/status).
double peakMegabytes()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// One line per field of a record, as the field table gives it back, then its kept pairs.
template <class R>
void dumpRecord(QTextStream &out, const R &r)
{
    for (const DxfField<R> &f : DxfFields<R>()) {
        const DxfValue v = f.load(r);
        out << ' ' << f.code << '=';
        if (f.kind == DxfKind::Text || f.kind == DxfKind::TextUpper)
            out << v.text;
        else
            out << QString::number(v.num, 'g', 17);
    }
    for (const DxfExtraTag &x : r.ExtraTags)
        out << " [" << x.position << ' ' << x.tag.code << ' ' << x.tag.value << ']';
    out << '\n';
}

void dumpEntities(QTextStream &out, const PlanixCollection<PlanixEntity> &entities)
{
    for (const auto &e : entities) {
        out << e->EntityType() << ' ' << e->LayerName() << " text=" << e->Text() << " block=" << e->BlockName()
            << " tag=" << e->TagString() << " seqend=" << e->SeqEndHandle() << " owner-kept=";
        DxfExtraTags scratch;
        for (const DxfExtraTag &x : e->KeptPairs(scratch))
            out << " [" << x.position << ' ' << x.tag.code << ' ' << x.tag.value << ' ' << x.after << ' '
                << x.afterOccurrence << ']';
        dumpRecord(out, *e);
        for (const DxfTag &t : e->RawTags())
            out << "  raw " << t.code << ' ' << t.value << '\n';
        for (const DxfTag &t : e->SeqEndTags())
            out << "  seqend " << t.code << ' ' << t.value << '\n';
        for (const auto &v : e->Vertexes) {
            out << "  vertex";
            dumpRecord(out, *v);
        }
        for (const auto &p : e->ControlPoints())
            out << "  control " << QString::number(p->X(), 'g', 17) << ' ' << QString::number(p->Y(), 'g', 17)
                << ' ' << QString::number(p->z(), 'g', 17) << '\n';
        for (const auto &p : e->FitPoints())
            out << "  fit " << QString::number(p->X(), 'g', 17) << ' ' << QString::number(p->Y(), 'g', 17) << ' '
                << QString::number(p->z(), 'g', 17) << '\n';
        for (const auto &k : e->Knots())
            out << "  knot " << QString::number(k->KnotValue(), 'g', 17) << '\n';
    }
}

// A user's single read in a fresh process: the seconds and the peak memory, measured by a child
// run of this program with --cold.
std::pair<double, double> coldRead(const QString &self, const QString &file)
{
    QProcess p;
    p.start(self, {QStringLiteral("--cold"), file});
    if (!p.waitForFinished(30 * 60 * 1000) || p.exitCode() != 0)
        return {-1, -1};
    const QList<QByteArray> f = p.readAllStandardOutput().trimmed().split(' ');
    return {f.value(0).toDouble(), f.value(1).toDouble()};
}

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--cold") {
        const double before = peakMegabytes();
        PlanixDrawing d;
        QElapsedTimer t;
        t.start();
        d.ReadDXF(QString::fromLocal8Bit(argv[2]));
        const double s = double(t.nsecsElapsed()) / 1e9;
        std::printf("%.3f %.1f %.1f\n", s, peakMegabytes(), before);
        return 0;
    }
    if (argc > 3 && QByteArray(argv[1]) == "--dump") {
        PlanixDrawing d;
        d.ReadDXF(QString::fromLocal8Bit(argv[2]));
        QFile f(QString::fromLocal8Bit(argv[3]));
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        QTextStream out(&f);
        out << d.Entities.Count() << " entities\n";
        dumpEntities(out, d.Entities);
        for (const auto &b : d.Blocks) {
            out << "block " << b->BlockName() << '\n';
            dumpEntities(out, b->Entities);
        }
        return 0;
    }
    if (argc > 2 && QByteArray(argv[1]) == "--write") {
        PlanixDrawing d;
        d.ReadDXF(QString::fromLocal8Bit(argv[2]));
        QTemporaryDir out;
        const QString target = argc > 3 ? QString::fromLocal8Bit(argv[3]) : out.filePath(QStringLiteral("scritta.dxf"));
        QElapsedTimer t;
        t.start();
        if (!WriteDXF(d, target, false, 6, 2000))
            return 1;
        std::printf("%.3f\n", double(t.nsecsElapsed()) / 1e9);
        return 0;
    }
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
    // The cold reads first, before this process has touched the file: the median of five fresh
    // processes, as one alone swings with the load of the machine.
    std::vector<std::pair<double, double>> colds;
    for (int run = 0; run < 5; ++run)
        colds.push_back(coldRead(QCoreApplication::applicationFilePath(), file));
    std::sort(colds.begin(), colds.end());
    const auto [cold, peak] = colds[2];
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
    std::printf("file %.1f MB, %d entities\nreader: cold %.3f s (median of 5 fresh processes), best of 3 %.3f s\n"
                "peak memory of the cold read: %.0f MB (%.1f times the file)\nezdxf:  %.3f s\n"
                "ratio:  %.1f times faster cold, %.1f warm\n",
                mb, entities, cold, best, peak, mb > 0 ? peak / mb : 0.0, ez, ez > 0 && cold > 0 ? ez / cold : 0.0,
                ez > 0 ? ez / best : 0.0);
    std::printf("writer: best of 3 %.3f s (%.1f MB)\nezdxf:  %.3f s\nratio:  %.1f times faster\n", bestWrite,
                double(QFileInfo(written).size()) / 1048576.0, ezWrite, ezWrite > 0 ? ezWrite / bestWrite : 0.0);
    return 0;
}
