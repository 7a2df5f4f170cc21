// Public DXF files of other projects (tests/fixtures/dxf_corpus, sources in its README) read, written
// in their own version, in R12, R2000 and R2007, and given to Debian's python3-ezdxf: every written
// file must be read by ezdxf with nothing lost, and the first write must equal the second.
#include "drawing/dxf_support.h"
#include "drawing/dxf_writer.h"
#include "drawing/planix_display.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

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
        if (it.key().startsWith(QLatin1String("bbox:")) || it.key().startsWith(QLatin1String("fontbox:")) ||
            it.key().startsWith(QLatin1String("unread:")))
            continue;
        ++judged;
        for (const QJsonValue &l : it.value().toArray())
            ADD_FAILURE() << QFileInfo(it.key()).fileName().toStdString() << ": " << l.toString().toStdString();
    }
    // Zoom to extents after the read holds the drawing as ezdxf bounds it: each side of the window
    // within a tenth of the drawing's size of ezdxf's box (a dimension's block scaled by its text
    // spacing and measurement made the window hundreds of times too large; a plan of hatches alone
    // gave a point).
    // A file with texts is held to ezdxf's box with its texts measured in a real font as well:
    // the fast box takes every character a text height wide, the zoom 0.7 of it, and a real font
    // lies between.
    auto side = [&](const QString &key, int k) {
        const QJsonArray b = verdict.value(key).toArray();
        return b.size() == 4 ? std::optional<double>(b[k].toDouble()) : std::nullopt;
    };
    int boxes = 0;
    for (auto it = verdict.begin(); it != verdict.end(); ++it) {
        if (!it.key().startsWith(QLatin1String("bbox:")) || !it.value().isArray())
            continue;
        const QJsonArray b = it.value().toArray();
        const double w = b[2].toDouble() - b[0].toDouble(), h = b[3].toDouble() - b[1].toDouble();
        if (w <= 0 || h <= 0)
            continue;
        ++boxes;
        const QString file = it.key().mid(5);
        PlanixDrawing d;
        PlanixDisplay v(d);
        d.ReadDXF(file);
        v.ZoomExtents();
        const std::string name = QFileInfo(file).fileName().toStdString();
        const double near = 0.1 * std::max(w, h);
        const double ours[4] = {v.MinX(), v.MinY(), v.MaxX(), v.MaxY()};
        for (int k = 0; k < 4; ++k) {
            const std::optional<double> font = side(QStringLiteral("fontbox:") + file, k);
            const bool held = std::abs(ours[k] - b[k].toDouble()) <= near ||
                              (font && std::abs(ours[k] - *font) <= near);
            EXPECT_TRUE(held) << name << " side " << k << ": " << ours[k] << " against ezdxf's " << b[k].toDouble()
                              << (font ? " or, texts in a real font, " + std::to_string(*font) : std::string());
        }
    }
    EXPECT_GE(boxes, 10);
    // A file of version 2000 or 2007 has its own version written once.
    QSet<QByteArray> written;
    for (const QByteArray &line : plan.split('\n'))
        if (!line.isEmpty())
            written.insert(line.split('\t').value(1));
    EXPECT_EQ(judged, written.size());
}

// The writer's bytes for every corpus file in four versions, as digests of what it wrote when it
// was last meant to change: a faster writer writes the same files.
TEST(DxfCorpus, EveryWriteIsTheBytesTheWriterHasAlwaysWritten)
{
    static const std::map<std::string, const char *> want = {
#include "drawing/corpus_digests.inc"
    };
    std::map<std::string, std::string> got;
    for (const QFileInfo &fi : corpus()) {
        PlanixDrawing d;
        d.ReadDXF(fi.absoluteFilePath());
        for (const int version : {12, 14, 2000, 2007}) {
            QByteArray bytes;
            QBuffer out(&bytes);
            out.open(QIODevice::WriteOnly);
            ASSERT_TRUE(WriteDXF(d, out, false, 6, int16_t(version)));
            got[QStringLiteral("%1/%2").arg(fi.fileName()).arg(version).toStdString()] =
                QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
        }
    }
    if (qEnvironmentVariableIsSet("DERUVOD_WRITE_DIGESTS")) {
        for (const auto &[k, v] : got)
            std::printf("{\"%s\", \"%s\"},\n", k.c_str(), v.c_str());
        return;
    }
    ASSERT_EQ(got.size(), want.size());
    for (const auto &[k, v] : got)
        EXPECT_EQ(v, want.at(k)) << k;
}
