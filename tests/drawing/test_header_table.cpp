// The table of header variables serves the reader and the writer: every member of the header the
// writer puts in a file comes back from it into the same member.
#include "drawing/dxf_support.h"
#include "drawing/dxf_writer.h"
#include "drawing/header_table.h"

#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A value of its own for each member: 1, 2, 3 ... (reals in quarters, texts "V1", "V2" ...).
void fill(void *m, DxfHeaderKind kind, int n)
{
    switch (kind) {
    case DxfHeaderKind::I16: *static_cast<int16_t *>(m) = int16_t(n); break;
    case DxfHeaderKind::F32:
    case DxfHeaderKind::PointF: *static_cast<float *>(m) = float(n) * 0.25f; break;
    case DxfHeaderKind::F64:
    case DxfHeaderKind::PointD: *static_cast<double *>(m) = 2451545.0 + n * 0.25; break;
    case DxfHeaderKind::Text: *static_cast<QString *>(m) = QStringLiteral("V%1").arg(n); break;
    }
}

QString text(void *m, DxfHeaderKind kind)
{
    switch (kind) {
    case DxfHeaderKind::I16: return QString::number(*static_cast<int16_t *>(m));
    case DxfHeaderKind::F32:
    case DxfHeaderKind::PointF: return QString::number(*static_cast<float *>(m), 'g', 9);
    case DxfHeaderKind::F64:
    case DxfHeaderKind::PointD: return QString::number(*static_cast<double *>(m), 'g', 17);
    case DxfHeaderKind::Text: return *static_cast<QString *>(m);
    }
    return {};
}

}   // namespace

TEST(HeaderTable, EveryMemberOfTheHeaderComesBackFromAWrite)
{
    // Members the writer does not take from the drawing: the version, code page, handles and the
    // maintenance number it makes itself, the view corners that are no variable, a scale never written.
    const QSet<QString> made = {QStringLiteral("ACADVersion"), QStringLiteral("DWGCODEPAGE"),
                                QStringLiteral("HANDLING"),    QStringLiteral("HANDSEED"),
                                QStringLiteral("ACADMAINTVER"), QStringLiteral("CMLSCALE"),
                                QStringLiteral("ViewPortMinX"), QStringLiteral("ViewPortMinY"),
                                QStringLiteral("ViewPortMaxX"), QStringLiteral("ViewPortMaxY")};
    PlanixDrawing d;
    d.ReadDXFData(SmallDrawing());
    int n = 0;
#define FILL_I16(m) fill(&d.m, DxfHeaderKind::I16, ++n);
#define FILL_F32(m) fill(&d.m, DxfHeaderKind::F32, ++n);
#define FILL_F64(m) fill(&d.m, DxfHeaderKind::F64, ++n);
#define FILL_TEXT(m) fill(&d.m, DxfHeaderKind::Text, ++n);
    PLANIX_HEADER_I16(FILL_I16)
    PLANIX_HEADER_F32(FILL_F32)
    PLANIX_HEADER_F64(FILL_F64)
    PLANIX_HEADER_TEXT(FILL_TEXT)
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("h.dxf"));
    ASSERT_TRUE(WriteDXF(d, file, false, 12, 2007));
    PlanixDrawing back;
    back.ReadDXF(file);
#define SAME(m, kind)                                                                              \
    if (!made.contains(QStringLiteral(#m))) {                                                      \
        EXPECT_EQ(text(&back.m, kind), text(&d.m, kind)) << #m;                                    \
    }
#define SAME_I16(m) SAME(m, DxfHeaderKind::I16)
#define SAME_F32(m) SAME(m, DxfHeaderKind::F32)
#define SAME_F64(m) SAME(m, DxfHeaderKind::F64)
#define SAME_TEXT(m) SAME(m, DxfHeaderKind::Text)
    PLANIX_HEADER_I16(SAME_I16)
    PLANIX_HEADER_F32(SAME_F32)
    PLANIX_HEADER_F64(SAME_F64)
    PLANIX_HEADER_TEXT(SAME_TEXT)
}
