// Second opinion: drawings written by Python's ezdxf (Debian's python3-ezdxf) read into the same
// entities, layers, blocks and coordinates that ezdxf itself reads back.
#include "drawing/dxf_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <map>

namespace {

const char *const Python = "/usr/bin/python3";

bool ezdxfPresent()
{
    QProcess p;
    p.start(QLatin1String(Python), {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}   // namespace

TEST(EzdxfSecondOpinion, EveryEntityTypeOfEachVersionReadsAsEzdxfReadsIt)
{
    if (!ezdxfPresent())
        GTEST_SKIP() << "python3-ezdxf non installato: confronto con ezdxf saltato";
    QTemporaryDir dir;
    for (const char *version : {"R12", "R2000", "R2004", "R2007", "R2010"}) {
        const QString dxf = dir.filePath(QLatin1String(version) + QStringLiteral(".dxf"));
        const QString json = dir.filePath(QLatin1String(version) + QStringLiteral(".json"));
        QProcess p;
        p.start(QLatin1String(Python), {QStringLiteral(DERUVOD_FIXTURES "/drawing/ezdxf_drawing.py"),
                                        QLatin1String(version), dxf, json});
        ASSERT_TRUE(p.waitForFinished(120000)) << version;
        ASSERT_EQ(p.exitCode(), 0) << version << p.readAllStandardError().toStdString();
        QFile jf(json);
        ASSERT_TRUE(jf.open(QIODevice::ReadOnly));
        const QJsonObject want = QJsonDocument::fromJson(jf.readAll()).object();

        PlanixDrawing d;
        Events ev(d);
        d.ReadDXF(dxf);
        EXPECT_EQ(ev.failures(), 0) << version << (ev.errors.empty() ? "" : ev.errors.front().second.toStdString());
        EXPECT_EQ(d.ACADVersion, want[QStringLiteral("acadver")].toString()) << version;

        std::map<QString, int> got;
        for (const auto &e : d.Entities)
            ++got[e->EntityType()];
        std::map<QString, int> expected;
        const QJsonObject counts = want[QStringLiteral("counts")].toObject();
        for (auto it = counts.begin(); it != counts.end(); ++it)
            expected[it.key()] = it.value().toInt();
        EXPECT_EQ(got, expected) << version;

        QStringList layers, wantLayers;
        for (const auto &l : d.Layers)
            layers << l->LayerName();
        for (const auto &v : want[QStringLiteral("layers")].toArray())
            wantLayers << v.toString().toUpper();
        layers.sort();
        wantLayers.sort();
        EXPECT_EQ(layers, wantLayers) << version;

        QStringList blocks, wantBlocks;
        for (const auto &b : d.Blocks)
            blocks << b->BlockName();
        for (const auto &v : want[QStringLiteral("blocks")].toArray())
            wantBlocks << v.toString().toUpper();
        blocks.sort();
        wantBlocks.sort();
        EXPECT_EQ(blocks, wantBlocks) << version;

        std::vector<std::shared_ptr<PlanixEntity>> lines, circles, lws, texts;
        for (const auto &e : d.Entities) {
            if (e->EntityType() == QLatin1String("LINE"))
                lines.push_back(e);
            else if (e->EntityType() == QLatin1String("CIRCLE"))
                circles.push_back(e);
            else if (e->EntityType() == QLatin1String("LWPOLYLINE"))
                lws.push_back(e);
            else if (e->EntityType() == QLatin1String("TEXT"))
                texts.push_back(e);
        }
        const QJsonArray wantLines = want[QStringLiteral("lines")].toArray();
        ASSERT_EQ(lines.size(), size_t(wantLines.size())) << version;
        for (size_t i = 0; i < lines.size(); ++i) {
            const QJsonArray w = wantLines[qsizetype(i)].toArray();
            const double got6[] = {lines[i]->X0(), lines[i]->Y0(), lines[i]->Z0(),
                                   lines[i]->X1(), lines[i]->Y1(), lines[i]->Z1()};
            for (int k = 0; k < 6; ++k)
                EXPECT_DOUBLE_EQ(got6[k], w[k].toDouble()) << version << " line coordinate " << k;
        }
        const QJsonArray wantCircles = want[QStringLiteral("circles")].toArray();
        ASSERT_EQ(circles.size(), size_t(wantCircles.size())) << version;
        for (size_t i = 0; i < circles.size(); ++i) {
            const QJsonArray w = wantCircles[qsizetype(i)].toArray();
            EXPECT_DOUBLE_EQ(circles[i]->X0(), w[0].toDouble()) << version;
            EXPECT_DOUBLE_EQ(circles[i]->g40(), w[3].toDouble()) << version;
        }
        const QJsonArray wantLw = want[QStringLiteral("lwpolylines")].toArray();
        ASSERT_EQ(lws.size(), size_t(wantLw.size())) << version;
        for (size_t i = 0; i < lws.size(); ++i) {
            const QJsonArray pts = wantLw[qsizetype(i)].toArray();
            ASSERT_EQ(lws[i]->Vertexes.Count(), pts.size()) << version;
            for (int k = 0; k < int(pts.size()); ++k) {
                const QJsonArray p = pts[k].toArray();
                EXPECT_DOUBLE_EQ(lws[i]->Vertexes.Item(k + 1)->X0(), p[0].toDouble()) << version;
                EXPECT_DOUBLE_EQ(lws[i]->Vertexes.Item(k + 1)->Y0(), p[1].toDouble()) << version;
                EXPECT_FLOAT_EQ(lws[i]->Vertexes.Item(k + 1)->g42(), float(p[2].toDouble())) << version;
            }
        }
        const QJsonArray wantTexts = want[QStringLiteral("texts")].toArray();
        ASSERT_EQ(texts.size(), size_t(wantTexts.size())) << version;
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(texts[i]->Text(), wantTexts[qsizetype(i)].toString()) << version;
    }
}
