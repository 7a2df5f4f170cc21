// Public DXF files of other projects (tests/fixtures/dxf_corpus, sources in its README) read, written
// in their own version, in R12, R2000 and R2007, and given to Debian's python3-ezdxf: every written
// file must be read by ezdxf with nothing lost, and the first write must equal the second.
#include "drawing/dxf_support.h"
#include "drawing/dxf_writer.h"
#include "drawing/planix_display.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

const char *const Python = "/usr/bin/python3";

bool ezdxfPresent()
{
    QProcess p;
    p.start(QLatin1String(Python), {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QFileInfoList corpus()
{
    return QDir(QStringLiteral(DERUVOD_FIXTURES "/dxf_corpus"))
        .entryInfoList({QStringLiteral("*.dxf")}, QDir::Files, QDir::Name);
}

// Writes every corpus file in its own version, R12, R2000 and R2007, reads each back and writes it
// again; returns the lines of the judge's plan (original, first write, target).
QByteArray writeCorpus(QTemporaryDir &dir, bool checkSecond)
{
    QByteArray plan;
    for (const QFileInfo &f : corpus()) {
        PlanixDrawing d;
        Events ev(d);
        d.ReadDXF(f.filePath());
        EXPECT_EQ(ev.failures(), 0) << f.fileName().toStdString() << " "
                                    << (ev.errors.empty() ? "" : ev.errors.front().second.toStdString());
        const int own = d.DXFVersionNumber;
        EXPECT_NE(own, 0) << f.fileName().toStdString();
        for (const int version : {own, 12, 2000, 2007}) {
            const QString first = dir.filePath(f.baseName() + QStringLiteral(".v%1.dxf").arg(version));
            EXPECT_TRUE(WriteDXF(d, first, false, 12, int16_t(version))) << f.fileName().toStdString();
            if (checkSecond) {
                PlanixDrawing again;
                again.ReadDXF(first);
                const QString second = dir.filePath(f.baseName() + QStringLiteral(".v%1.again.dxf").arg(version));
                EXPECT_TRUE(WriteDXF(again, second, false, 12, int16_t(version)));
                EXPECT_TRUE(fileBytes(first) == fileBytes(second))
                    << f.fileName().toStdString() << " version " << version << ": the second write differs";
            }
            plan += (f.filePath() + u'\t' + first + u'\t' +
                     (version <= 12 ? QStringLiteral("R12") : QStringLiteral("NEW")) + u'\n')
                        .toUtf8();
        }
    }
    return plan;
}

}   // namespace

TEST(DxfCorpus, EveryFileReadsAndItsFirstWriteEqualsTheSecondInEachVersion)
{
    ASSERT_GE(corpus().size(), 20);
    QTemporaryDir dir;
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("DERUVOD_KEEP_CORPUS"));
    writeCorpus(dir, true);
    if (!dir.autoRemove())
        std::fprintf(stderr, "written files kept in %s\n", qPrintable(dir.path()));
}

TEST(DxfCorpus, EzdxfReadsEveryWriteWithNothingLost)
{
    if (!ezdxfPresent())
        GTEST_SKIP() << "python3-ezdxf non installato: confronto del corpus con ezdxf saltato";
    QTemporaryDir dir;
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("DERUVOD_KEEP_CORPUS"));
    const QByteArray plan = writeCorpus(dir, false);
    QFile pf(dir.filePath(QStringLiteral("plan.txt")));
    ASSERT_TRUE(pf.open(QIODevice::WriteOnly));
    pf.write(plan);
    pf.close();
    const QString out = dir.filePath(QStringLiteral("judge.json"));
    QProcess p;
    p.start(QLatin1String(Python),
            {QStringLiteral(DERUVOD_FIXTURES "/drawing/ezdxf_judge.py"), pf.fileName(), out});
    ASSERT_TRUE(p.waitForFinished(600000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    if (!dir.autoRemove())
        std::fprintf(stderr, "written files kept in %s\n", qPrintable(dir.path()));
    const QJsonObject verdict = QJsonDocument::fromJson(fileBytes(out)).object();
    int judged = 0;
    for (auto it = verdict.begin(); it != verdict.end(); ++it) {
        if (it.key().startsWith(QLatin1String("bbox:")) || it.key().startsWith(QLatin1String("unread:")))
            continue;
        ++judged;
        for (const QJsonValue &l : it.value().toArray())
            ADD_FAILURE() << QFileInfo(it.key()).fileName().toStdString() << ": " << l.toString().toStdString();
    }
    // Zoom to extents after the read holds the drawing as ezdxf bounds it: each side of the window
    // within a tenth of the drawing's size of ezdxf's box (a dimension's block scaled by its text
    // spacing and measurement made the window hundreds of times too large; a plan of hatches alone
    // gave a point).
    int boxes = 0;
    for (auto it = verdict.begin(); it != verdict.end(); ++it) {
        if (!it.key().startsWith(QLatin1String("bbox:")) || !it.value().isArray())
            continue;
        const QJsonArray b = it.value().toArray();
        const double w = b[2].toDouble() - b[0].toDouble(), h = b[3].toDouble() - b[1].toDouble();
        if (w <= 0 || h <= 0)
            continue;
        ++boxes;
        PlanixDrawing d;
        PlanixDisplay v(d);
        d.ReadDXF(it.key().mid(5));
        v.ZoomExtents();
        const std::string name = QFileInfo(it.key().mid(5)).fileName().toStdString();
        // These files stay within three times ezdxf's box only: texts are estimated at 0.7 of
        // their height a character (ezdxf: 1), entities in a plane whose extrusion is not along Z
        // are bounded in their own plane's coordinates as they are drawn, and MTEXT columns are
        // bounded as one column.
        static const QSet<QString> roughly = {QStringLiteral("ezdxf_Leica_Disto_S910.dxf"),
                                              QStringLiteral("ezdxf_POLI-ALL210_12.dxf"),
                                              QStringLiteral("ezdxf_mtext_columns_R2007.dxf"),
                                              QStringLiteral("ezdxf_mtext_columns_R2018.dxf")};
        if (roughly.contains(QString::fromStdString(name))) {
            EXPECT_LT(v.MaxX() - v.MinX(), 3 * w) << name;
            EXPECT_LT(v.MaxY() - v.MinY(), 3 * h) << name;
            continue;
        }
        const double near = 0.1 * std::max(w, h);
        EXPECT_NEAR(v.MinX(), b[0].toDouble(), near) << name;
        EXPECT_NEAR(v.MinY(), b[1].toDouble(), near) << name;
        EXPECT_NEAR(v.MaxX(), b[2].toDouble(), near) << name;
        EXPECT_NEAR(v.MaxY(), b[3].toDouble(), near) << name;
    }
    EXPECT_GE(boxes, 10);
    // A file of version 2000 or 2007 has its own version written once.
    QSet<QByteArray> written;
    for (const QByteArray &line : plan.split('\n'))
        if (!line.isEmpty())
            written.insert(line.split('\t').value(1));
    EXPECT_EQ(judged, written.size());
}
