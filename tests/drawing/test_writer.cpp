// The DXF writer: what it writes reads back into the same drawing, in every version, with nothing
// lost; handles never repeat; a failed write leaves the old file; ezdxf accepts what we write.
#include "drawing/dxf_support.h"
#include "drawing/dxf_writer.h"
#include "drawing/record_fields.h"

#include <QBuffer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>
#include <set>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char *const Python = "/usr/bin/python3";
const int16_t Versions[] = {2, 9, 10, 12, 13, 14, 2000, 2004, 2007};

bool ezdxfPresent()
{
    QProcess p;
    p.start(QLatin1String(Python), {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

template <class R>
QString fields(const R &r, bool handles, bool collection = false)
{
    QString s;
    for (const DxfField<R> &f : DxfFields<R>()) {
        if (!handles && f.code == 5)
            continue;
        // The reader also leaves the last vertex or point of a collection in these.
        if (collection && (f.code % 10 == 0 || f.code % 10 == 1) && f.code >= 10 && f.code <= 42)
            continue;
        const DxfValue v = f.load(r);
        s += QStringLiteral("%1=%2%3 ").arg(f.code).arg(v.num, 0, 'g', 17).arg(v.text);
    }
    return s;
}

QString extras(const DxfExtraTags &x, int version)
{
    QString s;
    for (const auto &e : x)
        // Subclass markers are the writer's own from version 13 on.
        if (e.tag.code != 100 && (version >= 13 || e.tag.code < 100 || e.tag.code >= 1000))
            s += QStringLiteral("[%1:%2]").arg(e.tag.code).arg(e.tag.value);
    return s;
}

QString entityDump(const PlanixEntity &e, bool handles, int version)
{
    const bool collection = e.EntityType() == QLatin1String("LWPOLYLINE") || e.EntityType() == QLatin1String("SPLINE");
    DxfExtraTags kept;
    QString s = e.EntityType() + QLatin1Char(' ') + fields(e, handles, collection) + e.LayerName() + QLatin1Char('|') + e.Text() +
                QLatin1Char('|') + e.AdditionalText() + QLatin1Char('|') + e.BlockName() + QLatin1Char('|') +
                e.TagString() + QLatin1Char('|') + e.PromptString() + QLatin1Char('|') + e.DimensionStyle() +
                extras(e.KeptPairs(kept), version);
    if (handles)
        s += QStringLiteral(" seq=") + e.SeqEndHandle();
    for (const auto &v : e.Vertexes)
        s += QStringLiteral("\n  V ") + fields(*v, handles) + extras(v->ExtraTags, version);
    for (const auto &p : e.ControlPoints())
        s += QStringLiteral(" C%1,%2,%3").arg(p->X()).arg(p->Y()).arg(p->z());
    for (const auto &p : e.FitPoints())
        s += QStringLiteral(" F%1,%2,%3").arg(p->X()).arg(p->Y()).arg(p->z());
    for (const auto &k : e.Knots())
        s += QStringLiteral(" K%1").arg(k->KnotValue(), 0, 'g', 17);
    for (const auto &p : e.ProprietaryDatas())
        s += QStringLiteral(" P") + p->ProprietaryDataString() + p->AdditionalLine();
    for (const auto &b : e.BinaryDatas())
        s += QStringLiteral(" B") + b->BinaryDataLine();
    for (const DxfTag &t : e.RawTags())
        s += QStringLiteral(" R%1:%2").arg(t.code).arg(t.value);
    return s;
}

// The drawing as text: entities, blocks, tables, objects and what was kept raw.
QString dump(const PlanixDrawing &d, int version)
{
    const bool handles = version >= 13;
    QStringList out;
    for (const auto &e : d.Entities)
        out << entityDump(*e, handles, version);
    for (const auto &b : d.Blocks) {
        // The space blocks a version 13 file needs are added by the writer when missing.
        if (b->BlockName().endsWith(QLatin1String("_SPACE")) && b->Entities.isEmpty())
            continue;
        QString s = QStringLiteral("BLOCK ") + fields(*b, handles) + extras(b->ExtraTags, version);
        for (const auto &e : b->Entities)
            s += QStringLiteral("\n ") + entityDump(*e, handles, version);
        out << s;
    }
    for (const auto &l : d.Layers)
        out << QStringLiteral("LAYER ") + fields(*l, handles) + QString::number(l->Frozen()) +
                   QString::number(l->LayerOn()) + extras(l->ExtraTags, version);
    // BYBLOCK and BYLAYER are the writer's own: left out up to version 12, added from 13 on.
    for (const auto &l : d.LineTypes)
        if (l->LineTypeName() != QLatin1String("BYBLOCK") && l->LineTypeName() != QLatin1String("BYLAYER"))
            out << QStringLiteral("LTYPE ") + fields(*l, handles) + extras(l->ExtraTags, version);
    for (const auto &s : d.Styles)
        out << QStringLiteral("STYLE ") + fields(*s, handles) + extras(s->ExtraTags, version);
    if (version > 10) {
        for (const auto &s : d.DimStyles)
            out << QStringLiteral("DIMSTYLE ") + s->DimStyleName() + extras(s->ExtraTags, version);
        for (const auto &s : d.AppIDs)
            out << QStringLiteral("APPID ") + fields(*s, handles);
    }
    if (version >= 13) {
        for (const auto &o : d.Objects) {
            QString s = QStringLiteral("OBJECT ") + o->ObjectType();
            for (const DxfTag &t : o->RawTags)
                s += QStringLiteral(" %1:%2").arg(t.code).arg(t.value);
            out << s;
        }
        for (const auto &c : d.Classes)
            out << QStringLiteral("CLASS ") + c->RecordName() + c->CppClassName();
    }
    out << QStringLiteral("HEADER %1 %2 %3").arg(d.EXTMAXx).arg(d.LTSCALE).arg(d.CurrentLayer);
    return out.join(QLatin1Char('\n'));
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file without the lines that carry the date of the write.
QByteArray withoutDates(QByteArray b)
{
    QList<QByteArray> lines = b.split('\n');
    for (int i = 0; i + 2 < lines.size(); ++i)
        if (lines[i].startsWith("$TDCREATE") || lines[i].startsWith("$TDUPDATE"))
            lines[i + 2] = "date";
    return lines.join('\n');
}

std::vector<QString> sourceDrawings(QTemporaryDir &dir)
{
    std::vector<QString> files;
    const QString small = dir.filePath(QStringLiteral("small.dxf"));
    QFile f(small);
    if (f.open(QIODevice::WriteOnly))
        f.write(SmallDrawing());
    f.close();
    files.push_back(small);
    files.push_back(QStringLiteral(DERUVOD_FIXTURES "/drawing/r12_pianta.dxf"));
    if (ezdxfPresent()) {
        for (const char *version : {"R12", "R2000", "R2007"}) {
            const QString dxf = dir.filePath(QStringLiteral("ez_%1.dxf").arg(QLatin1String(version)));
            QProcess p;
            p.start(QLatin1String(Python), {QStringLiteral(DERUVOD_FIXTURES "/drawing/ezdxf_drawing.py"),
                                            QLatin1String(version), dxf, dir.filePath(QStringLiteral("x.json"))});
            if (p.waitForFinished(120000) && p.exitCode() == 0)
                files.push_back(dxf);
        }
    }
    const QByteArray samples = qgetenv("DERUVOD_DXF_SAMPLES");
    if (!samples.isEmpty())
        for (const QFileInfo &fi : QDir(QString::fromLocal8Bit(samples)).entryInfoList({QStringLiteral("*.dxf")}))
            files.push_back(fi.filePath());
    return files;
}

// Every handle defined in a written file (groups 5 and 105).
std::vector<QString> definedHandles(const QByteArray &file)
{
    std::vector<QString> h;
    const QList<QByteArray> lines = file.split('\n');
    QByteArray record;
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        const QByteArray code = lines[i].trimmed();
        if (code == "0")
            record = lines[i + 1].trimmed();
        if (code == "105" || (code == "5" && record != "DIMSTYLE")) {
            // Group 5 of a DIMSTYLE record is an arrow block name, not a handle.
            const QString v = QString::fromLatin1(lines[i + 1].trimmed()).toUpper();
            if (!v.isEmpty())
                h.push_back(v);
        }
    }
    return h;
}

}   // namespace

TEST(DxfWriter, ReadWriteReadKeepsTheDrawingInEveryVersionAndASecondWriteIsIdentical)
{
    QTemporaryDir dir;
    for (const QString &source : sourceDrawings(dir)) {
        PlanixDrawing original;
        original.ReadDXF(source);
        ASSERT_GT(original.Entities.Count() + original.Blocks.Count(), 0) << source.toStdString();
        for (int16_t v : Versions) {
            SCOPED_TRACE(source.toStdString() + " version " + std::to_string(v));
            const QString first = dir.filePath(QStringLiteral("first.dxf")), second = dir.filePath(QStringLiteral("second.dxf"));
            PlanixDrawing d;
            d.ReadDXF(source);
            ASSERT_TRUE(WriteDXF(d, first, false, 17, v));
            PlanixDrawing back;
            Events ev(back);
            back.ReadDXF(first);
            EXPECT_EQ(ev.failures(), 0) << (ev.errors.empty() ? "" : ev.errors.front().second.toStdString());
            // The same version as the source keeps everything; another keeps what it can carry.
            const bool sameFamily = (v >= 13) == (original.DXFVersionNumber >= 13);
            if (sameFamily && (v == 12 || v >= 14)) {   // 13 writes LWPOLYLINE as POLYLINE
                EXPECT_EQ(dump(back, v).toStdString(), dump(d, v).toStdString());
            }
            // A second cycle changes nothing.
            ASSERT_TRUE(WriteDXF(back, second, false, 17, v));
            PlanixDrawing again;
            again.ReadDXF(second);
            EXPECT_EQ(dump(again, v).toStdString(), dump(back, v).toStdString());
            const QString third = dir.filePath(QStringLiteral("third.dxf"));
            ASSERT_TRUE(WriteDXF(again, third, false, 17, v));
            EXPECT_EQ(withoutDates(readAll(third)), withoutDates(readAll(second)));
            if (v >= 13) {
                std::vector<QString> h = definedHandles(readAll(second));
                std::set<QString> unique(h.begin(), h.end());
                EXPECT_EQ(unique.size(), h.size()) << "a handle repeats";
            }
        }
    }
}

TEST(DxfWriter, TenCyclesLoseNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cycle.dxf"));
    PlanixDrawing d;
    d.ReadDXFData(SmallDrawing());
    ASSERT_TRUE(WriteDXF(d, path, false, 16, 2000));
    PlanixDrawing first;
    first.ReadDXF(path);
    const QString want = dump(first, 2000);
    for (int i = 0; i < 10; ++i) {
        PlanixDrawing next;
        next.ReadDXF(path);
        ASSERT_TRUE(WriteDXF(next, path, false, 16, 2000));
    }
    PlanixDrawing last;
    last.ReadDXF(path);
    EXPECT_EQ(dump(last, 2000).toStdString(), want.toStdString());
}

// The project file's plan is written into memory: the same text as the file, in every version.
TEST(DxfWriter, ADeviceInMemoryGetsTheTextOfTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("piano.dxf"));
    for (int16_t v : Versions) {
        SCOPED_TRACE(v);
        PlanixDrawing d;
        d.ReadDXFData(SmallDrawing());
        ASSERT_TRUE(WriteDXF(d, path, false, 6, v));
        d.setFileStatus(2);
        QBuffer memoria;
        memoria.open(QIODevice::WriteOnly);
        ASSERT_TRUE(WriteDXF(d, memoria, false, 6, v));
        EXPECT_EQ(d.FileStatus(), 1);
        EXPECT_EQ(withoutDates(memoria.data()), withoutDates(readAll(path)));
    }
    PlanixDrawing d;
    QBuffer chiuso;
    EXPECT_FALSE(WriteDXF(d, chiuso)) << "a device not open for writing";
}

TEST(DxfWriter, NumbersAndIntegersTakeTheWriterForms)
{
    struct Case {
        double v;
        int precision;
        const char *want;
    } cases[] = {{2, 3, "2.0"},      {0.18, 3, "0.18"}, {-1.23456, 3, "-1.235"}, {123.5, 3, "123.5"},
                 {2.4, 0, "2"},      {0.06, 1, "0.1"},  {3, 6, "3.0"},           {1.0 / 3, 6, "0.333333"},
                 {-0.0001, 2, "0.0"}, {1e20, 2, "100000000000000000000.0"}};
    for (const Case &c : cases)
        EXPECT_EQ(DxfRealText(c.v, c.precision).toStdString(), c.want) << c.v << " " << c.precision;
    EXPECT_EQ(DxfIntText(0).toStdString(), " 0");
    EXPECT_EQ(DxfIntText(-7).toStdString(), "-7");
}

// The value line after a group code in a DIMSTYLE record, and after a header variable.
TEST(DxfWriter, DimStyleRoundingIsSignBlankAndTheFileIsSavedByThisProgram)
{
    PlanixDrawing d;
    d.NewDrawing();
    d.AddDimStyle(QStringLiteral("QUOTE"));
    d.DIMSTYLEc->setDIMALTRND(0.5f);
    d.LASTSAVEDBY = QStringLiteral("ezdxf");   // as read from another program's file
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WriteDXF(d, memoria, false, 6, 2004));
    const QStringList righe = QString::fromLatin1(memoria.data()).split(QRegularExpression(QStringLiteral("\\r?\\n")));
    const qsizetype stile = righe.indexOf(QStringLiteral("QUOTE"));
    ASSERT_GT(stile, 0);
    const qsizetype arrotondamento = righe.indexOf(QStringLiteral("148"), stile);
    ASSERT_GT(arrotondamento, 0);
    EXPECT_EQ(righe.value(arrotondamento + 1), " .5");
    const qsizetype salvato = righe.indexOf(QStringLiteral("$LASTSAVEDBY"));
    ASSERT_GT(salvato, 0);
    EXPECT_EQ(righe.value(salvato + 1), "  1");
    EXPECT_EQ(righe.value(salvato + 2), "Planix ActiveX Control");
}

TEST(DxfWriter, WritingLeavesTheModelAsItWas)
{
    QTemporaryDir dir;
    PlanixDrawing d;
    d.ReadDXFData(Section("ENTITIES", Dxf({{0, "LWPOLYLINE"}, {8, "0"}, {38, "2.5"}, {90, "2"}, {70, "0"},
                                           {10, "0"}, {20, "0"}, {10, "1"}, {20, "1"}, {0, "TEXT"}, {8, "0"},
                                           {10, "1"}, {20, "2"}, {40, "1"}, {1, "x"}, {11, "5"}, {21, "6"}})) +
                  Eof());
    const QString before = dump(d, 12);
    const QString acad = d.ACADVersion;
    const float limmax = d.LIMMAXx;
    const QString path = dir.filePath(QStringLiteral("out.dxf"));
    for (int16_t v : {12, 2000}) {
        ASSERT_TRUE(WriteDXF(d, path, false, 6, v));
        EXPECT_EQ(dump(d, 12), before);
        EXPECT_EQ(d.ACADVersion, acad);
        EXPECT_EQ(d.LIMMAXx, limmax);
        PlanixDrawing back;
        back.ReadDXF(path);
        ASSERT_EQ(back.Entities.Count(), 2);
        EXPECT_EQ(back.Entities.Item(1)->Elev(), 2.5) << "elevation in group 38";
        EXPECT_EQ(back.Entities.Item(2)->X1(), 5);
    }
}

TEST(DxfWriter, OldVersionsGetTextsPolylinesAndAtan2Angles)
{
    QTemporaryDir dir;
    PlanixDrawing d;
    d.ReadDXFData(Section("ENTITIES",
                          Dxf({{0, "MTEXT"}, {8, "0"}, {10, "1"}, {20, "1"}, {40, "2"}, {1, "uno\\Pdue"},
                               // an arc of an ellipse whose major axis points to the upper left
                               {0, "ELLIPSE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "-2"}, {21, "2"}, {40, "0.5"},
                               {41, "0"}, {42, "0.5"},
                               // a spline crossing the axes
                               {0, "SPLINE"}, {8, "0"}, {70, "0"}, {71, "3"}, {73, "4"}, {10, "-1"}, {20, "0"},
                               {10, "0"}, {20, "2"}, {10, "2"}, {20, "2"}, {10, "3"}, {20, "0"}})) +
                  Eof());
    const QString path = dir.filePath(QStringLiteral("r12.dxf"));
    ASSERT_TRUE(WriteDXF(d, path, false, 6, 12));
    PlanixDrawing back;
    back.ReadDXF(path);
    ASSERT_EQ(back.Entities.Count(), 4);
    EXPECT_EQ(back.Entities.Item(1)->Text(), QStringLiteral("uno"));
    EXPECT_EQ(back.Entities.Item(2)->Text(), QStringLiteral("due"));
    EXPECT_FALSE(readAll(path).contains("uno\rdue")) << "no carriage return inside a value";
    const auto &ell = *back.Entities.Item(3);
    ASSERT_EQ(ell.EntityType(), QStringLiteral("POLYLINE"));
    // The first vertex lies on the major axis, up and to the left.
    EXPECT_NEAR(ell.Vertexes.Item(1)->X0(), -2, 1e-6);
    EXPECT_NEAR(ell.Vertexes.Item(1)->Y0(), 2, 1e-6);
    const auto &sp = *back.Entities.Item(4);
    ASSERT_EQ(sp.EntityType(), QStringLiteral("POLYLINE"));
    EXPECT_NEAR(sp.Vertexes.Item(1)->X0(), -1, 1e-6);
    EXPECT_NEAR(sp.Vertexes.Item(1)->Y0(), 0, 1e-6) << "a point on an axis is kept";
    EXPECT_NEAR(sp.Vertexes.Last()->X0(), 3, 1e-6);
    EXPECT_NEAR(sp.Vertexes.Last()->Y0(), 0, 1e-6);
}

TEST(DxfWriter, HatchOleAndUnknownEntitiesGoBackAsRead)
{
    QTemporaryDir dir;
    PlanixDrawing d;
    d.ReadDXFData(Section("HEADER", Dxf({{9, "$ACADVER"}, {1, "AC1015"}})) +
                  Section("ENTITIES", Dxf({{0, "HATCH"}, {5, "A1"}, {8, "0"}, {100, "AcDbHatch"}, {2, "SOLID"},
                                           {0, "OLE2FRAME"}, {5, "A2"}, {8, "0"}, {310, "AAAA"}, {310, "BBBB"},
                                           {1, "OLE"}})) +
                  Eof());
    const QString path = dir.filePath(QStringLiteral("raw.dxf"));
    ASSERT_TRUE(WriteDXF(d, path, false, 6, 2000));
    const QByteArray file = readAll(path);
    EXPECT_TRUE(file.contains("HATCH\r\n  5\r\nA1\r\n"));
    EXPECT_TRUE(file.contains("310\r\nAAAA\r\n310\r\nBBBB\r\n"));
}

TEST(DxfWriter, AFailedWriteKeepsTheOldFileAndReportsIt)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/plan.dxf");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    PlanixDrawing d;
    d.ReadDXFData(SmallDrawing());
    d.setFileStatus(2);
    Events ev(d);
    const bool writable = QFileInfo(folder).isWritable();   // root writes anyway
    if (!writable) {
        EXPECT_FALSE(WriteDXF(d, path));
        EXPECT_EQ(ev.count(0), 0);
        EXPECT_EQ(ev.failures(), 1);
        EXPECT_EQ(d.FileStatus(), 2);
        EXPECT_EQ(readAll(path), QByteArray("old"));
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(WriteDXF(d, QString()));
    EXPECT_EQ(ev.count(PlanixDrawing::ErrSpecifyFileName), 1);
}

// A full disk, modelled by a file size limit in a child process: the write past the limit fails
// with EFBIG instead of the signal, as a write into a full folder fails with ENOSPC.
TEST(DxfWriter, AWriteThatRunsOutOfSpaceKeepsTheOldFileAndReportsIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.dxf"));
    const QByteArray old = "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    const rlim_t limit = 2048;
    PlanixDrawing d;
    d.ReadDXFData(SmallDrawing());
    {
        PlanixDrawing probe;
        probe.ReadDXFData(SmallDrawing());
        const QString full = dir.filePath(QStringLiteral("full.dxf"));
        ASSERT_TRUE(WriteDXF(probe, full, false, 17, 2000));
        ASSERT_GT(QFileInfo(full).size(), qint64(limit) * 2) << "the drawing must pass the limit";
        QFile::remove(full);
    }
    const QByteArray probePath = dir.filePath(QStringLiteral("probe")).toLocal8Bit();
    const pid_t pid = fork();
    ASSERT_NE(pid, -1) << "fork non disponibile";
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit rl{};
        if (getrlimit(RLIMIT_FSIZE, &rl) != 0)
            _exit(77);
        rl.rlim_cur = limit;
        if (setrlimit(RLIMIT_FSIZE, &rl) != 0)
            _exit(77);
        // The limit must really stop a write, or the check proves nothing.
        const int fd = ::open(probePath.constData(), O_WRONLY | O_CREAT, 0600);
        const bool stops = fd >= 0 && pwrite(fd, "x", 1, off_t(limit)) == -1 && errno == EFBIG;
        if (fd >= 0)
            ::close(fd);
        if (!stops)
            _exit(77);
        d.setFileStatus(2);
        Events ev(d);
        if (WriteDXF(d, path, false, 17, 2000))
            _exit(1);
        if (ev.count(PlanixDrawing::ErrCannotOpen) != 1 || ev.count(0) != 0)
            _exit(2);
        _exit(d.FileStatus() == 2 ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by a signal";
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "limite alla dimensione dei file non disponibile: controllo del disco pieno saltato";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write went through, 2: not Error 2 alone, 3: FileStatus changed";
    EXPECT_EQ(readAll(path), old);
    QFile::remove(QString::fromLocal8Bit(probePath));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("plan.dxf")})
        << "the partial file must not stay";
}

TEST(DxfWriter, BlockFileDrawsNestedInsertsThroughTheirTransform)
{
    QTemporaryDir dir;
    PlanixDrawing d;
    d.ReadDXFData(Section("BLOCKS", Dxf({{0, "BLOCK"}, {8, "0"}, {2, "B2"}, {70, "0"}, {10, "0"}, {20, "0"},
                                         {0, "CIRCLE"}, {8, "0"}, {10, "1"}, {20, "0"}, {40, "1"}, {0, "ENDBLK"},
                                         {0, "BLOCK"}, {8, "0"}, {2, "B1"}, {70, "0"}, {10, "0"}, {20, "0"},
                                         {0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"},
                                         {0, "INSERT"}, {8, "0"}, {2, "B2"}, {10, "10"}, {20, "0"}, {41, "2"},
                                         {42, "2"}, {50, "90"}, {0, "ENDBLK"}})) +
                  Eof());
    Events ev(d);
    const QString path = dir.filePath(QStringLiteral("block.dxf"));
    std::vector<std::pair<int, int>> status;
    ASSERT_TRUE(WriteDXFBlock(d, QStringLiteral("B1"), path, 6, 2000,
                              [&](int32_t t, int32_t p) { status.emplace_back(t, p); }));
    EXPECT_EQ(status, (std::vector<std::pair<int, int>>{{2, 0}, {2, 1}, {2, 2}}));
    PlanixDrawing back;
    back.ReadDXF(path);
    ASSERT_EQ(back.Entities.Count(), 2);
    const auto &c = *back.Entities.Item(2);
    EXPECT_EQ(c.EntityType(), QStringLiteral("CIRCLE"));
    EXPECT_NEAR(c.X0(), 10, 1e-9);
    EXPECT_NEAR(c.Y0(), 2, 1e-9);
    EXPECT_NEAR(c.g40(), 2, 1e-9);
    EXPECT_FALSE(WriteDXFBlock(d, QStringLiteral("NONE"), QString()));
    EXPECT_EQ(ev.count(PlanixDrawing::ErrBlockNotFound), 1);
    EXPECT_EQ(ev.count(PlanixDrawing::ErrSpecifyFileName), 0);
}

TEST(DxfWriter, EzdxfReadsAndAuditsWhatWeWriteInEveryVersion)
{
    if (!ezdxfPresent())
        GTEST_SKIP() << "python3-ezdxf non installato: controllo con ezdxf saltato";
    QTemporaryDir dir;
    const std::vector<QString> sources = sourceDrawings(dir);
    for (const QString &source : sources) {
        for (int16_t v : {12, 13, 14, 2000, 2004, 2007}) {
            SCOPED_TRACE(source.toStdString() + " version " + std::to_string(v));
            PlanixDrawing d;
            d.ReadDXF(source);
            const QString path = dir.filePath(QStringLiteral("ez.dxf"));
            ASSERT_TRUE(WriteDXF(d, path, false, 12, v));
            QProcess p;
            p.start(QLatin1String(Python),
                    {QStringLiteral("-c"),
                     QStringLiteral("import sys, ezdxf\n"
                                    "doc = ezdxf.readfile(sys.argv[1])\n"
                                    "a = doc.audit()\n"
                                    "for e in a.errors: print(e.message)\n"
                                    "sys.exit(1 if a.has_errors else 0)\n"),
                     path});
            ASSERT_TRUE(p.waitForFinished(120000));
            EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString()
                                       << p.readAllStandardError().toStdString();
        }
    }
}
