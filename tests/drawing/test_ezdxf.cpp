// Second opinion: drawings written by Python's ezdxf (Debian's python3-ezdxf) read into the same
// entities, layers, blocks and coordinates that ezdxf itself reads back.
#include "drawing/dxf_support.h"
#include "drawing/dxf_writer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>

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

namespace {

// What ezdxf reads of a file, as the fixture script prints it.
QJsonObject ezdxfReads(const QString &dxf)
{
    QProcess p;
    p.start(QLatin1String(Python), {QStringLiteral(DERUVOD_FIXTURES "/drawing/ezdxf_quote.py"), QStringLiteral("read"), dxf});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        ADD_FAILURE() << "ezdxf non legge " << dxf.toStdString() << ": " << p.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// A floor plan with aligned and rotated dimensions, made by ezdxf.
QString madeByEzdxf(const QTemporaryDir &dir, const char *version, const char *names)
{
    const QString dxf = dir.filePath(QStringLiteral("origine_%1_%2.dxf").arg(QLatin1String(version), QLatin1String(names)));
    QProcess p;
    p.start(QLatin1String(Python), {QStringLiteral(DERUVOD_FIXTURES "/drawing/ezdxf_quote.py"), QStringLiteral("make"),
                                    dxf, QLatin1String(version), QLatin1String(names)});
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return dxf;
}

QString rewritten(const QString &from, const QTemporaryDir &dir, int version)
{
    PlanixDrawing d;
    Events ev(d);
    d.ReadDXF(from);
    EXPECT_EQ(ev.failures(), 0);
    const QString out = dir.filePath(QStringLiteral("scritto_%1.dxf").arg(version));
    EXPECT_TRUE(WriteDXF(d, out, false, 12, int16_t(version)));
    return out;
}

}   // namespace

// Another program finds every dimension's insertion point (group 12) and rotation where it looks
// for them, in each version we write.
TEST(EzdxfSecondOpinion, DimensionsKeepTheirInsertionPointAndRotation)
{
    if (!ezdxfPresent())
        GTEST_SKIP() << "python3-ezdxf non installato: confronto con ezdxf saltato";
    QTemporaryDir dir;
    const QString origin = madeByEzdxf(dir, "R2000", "latin");
    const QJsonArray want = ezdxfReads(origin)[QStringLiteral("dims")].toArray();
    ASSERT_EQ(want.size(), 12);
    int withInsert = 0;
    for (const auto &w : want)
        withInsert += !w.toObject()[QStringLiteral("insert")].isNull();
    ASSERT_EQ(withInsert, 12);
    for (const int version : {12, 14, 2000, 2007}) {
        const QJsonArray got = ezdxfReads(rewritten(origin, dir, version))[QStringLiteral("dims")].toArray();
        ASSERT_EQ(got.size(), want.size()) << version;
        for (qsizetype i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i].toObject(), want[i].toObject())
                << version << " quota " << i << ": "
                << QJsonDocument(got[i].toObject()).toJson(QJsonDocument::Compact).toStdString() << " invece di "
                << QJsonDocument(want[i].toObject()).toJson(QJsonDocument::Compact).toStdString();
    }
}

// Layer and block names a release 12 file cannot hold become legal, distinct names, and every
// entity and insert follows its layer and block; a release 2007 file keeps them as they are.
TEST(EzdxfSecondOpinion, NamesOutsideTheCodePageBecomeLegalDistinctNamesInReleaseTwelve)
{
    if (!ezdxfPresent())
        GTEST_SKIP() << "python3-ezdxf non installato: confronto con ezdxf saltato";
    QTemporaryDir dir;
    const QString origin = madeByEzdxf(dir, "R2007", "unicode");
    const QJsonObject source = ezdxfReads(origin);

    const QJsonObject r12 = ezdxfReads(rewritten(origin, dir, 12));
    QSet<QString> layers, blocks;
    for (const auto &l : r12[QStringLiteral("layers")].toArray()) {
        const QJsonObject o = l.toObject();
        const QString n = o[QStringLiteral("name")].toString();
        EXPECT_TRUE(o[QStringLiteral("valid")].toBool()) << n.toStdString();
        EXPECT_FALSE(n.contains(u'?')) << n.toStdString();
        EXPECT_FALSE(layers.contains(n.toUpper())) << "nome di layer ripetuto " << n.toStdString();
        layers.insert(n.toUpper());
    }
    for (const auto &b : r12[QStringLiteral("blocks")].toArray()) {
        const QJsonObject o = b.toObject();
        const QString n = o[QStringLiteral("name")].toString();
        EXPECT_TRUE(o[QStringLiteral("valid")].toBool()) << n.toStdString();
        EXPECT_FALSE(n.contains(u'?')) << n.toStdString();
        blocks.insert(n.toUpper());
    }
    // The five named layers and 0 (Defpoints too when the plan has it), the two named blocks.
    EXPECT_EQ(layers.size(), source[QStringLiteral("layers")].toArray().size());
    EXPECT_TRUE(layers.contains(QStringLiteral("GIÀ_FATTO")));
    for (const auto &l : r12[QStringLiteral("entity_layers")].toArray())
        EXPECT_TRUE(layers.contains(l.toString().toUpper())) << "layer senza tabella " << l.toString().toStdString();
    QSet<QString> inserted;
    for (const auto &b : r12[QStringLiteral("inserted")].toArray()) {
        EXPECT_TRUE(blocks.contains(b.toString().toUpper())) << "blocco mancante " << b.toString().toStdString();
        inserted.insert(b.toString().toUpper());
    }
    EXPECT_EQ(inserted.size(), 2);

    // The same plan in release 2007 keeps its Unicode names.
    const QJsonObject r2007 = ezdxfReads(rewritten(origin, dir, 2007));
    QSet<QString> wantLayers, gotLayers;
    for (const auto &l : source[QStringLiteral("layers")].toArray())
        wantLayers.insert(l.toObject()[QStringLiteral("name")].toString().toUpper());
    for (const auto &l : r2007[QStringLiteral("layers")].toArray())
        gotLayers.insert(l.toObject()[QStringLiteral("name")].toString().toUpper());
    EXPECT_EQ(gotLayers, wantLayers);
    QStringList wantInserted, gotInserted;
    for (const auto &b : source[QStringLiteral("inserted")].toArray())
        wantInserted << b.toString().toUpper();
    for (const auto &b : r2007[QStringLiteral("inserted")].toArray())
        gotInserted << b.toString().toUpper();
    EXPECT_EQ(gotInserted, wantInserted);
}
