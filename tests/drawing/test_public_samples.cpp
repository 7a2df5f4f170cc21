// Public sample drawings of other projects, read from the folder that DERUVOD_DXF_SAMPLES names
// (not kept in the repository); every file must read without an error. Samples used so far: the
// test data of the MIT-licensed dxf-parser JavaScript project (gdsestimating/dxf-parser, test/data).
#include "drawing/dxf_support.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(PublicSamples, EveryFileReadsWithoutAnError)
{
    const QString folder = qEnvironmentVariable("DERUVOD_DXF_SAMPLES");
    if (folder.isEmpty())
        GTEST_SKIP() << "DERUVOD_DXF_SAMPLES non impostata: nessun campione pubblico da leggere";
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.dxf"), QStringLiteral("*.DXF")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << folder.toStdString();
    for (const QFileInfo &f : files) {
        PlanixDrawing d;
        Events ev(d);
        d.ReadDXF(f.filePath());
        EXPECT_EQ(ev.failures(), 0) << f.fileName().toStdString() << ": "
                                    << (ev.errors.empty() ? "" : ev.errors.front().second.toStdString());
        EXPECT_FALSE(d.ReadInProgress());
    }
}
