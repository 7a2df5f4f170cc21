// A second opinion on rendering: the same fixture drawn by python3-ezdxf's drawing add-on, compared
// by the bounding box of the inked pixels.
#include "render_support.h"

#include "drawing/dxf_writer.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

const char *const Script = R"(import sys, ezdxf, matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt
from ezdxf.addons.drawing import RenderContext, Frontend
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
src, out, w, h, x0, x1, y0, y1 = sys.argv[1:9]
doc = ezdxf.readfile(src)
fig = plt.figure(figsize=(int(w) / 100, int(h) / 100), dpi=100)
ax = fig.add_axes([0, 0, 1, 1])
ctx = RenderContext(doc)
msp = doc.modelspace()
ctx.set_current_layout(msp)
ctx.current_layout_properties.set_colors("#ffffff")  # a white sheet: colour 7 inks black, as on our screen
Frontend(ctx, MatplotlibBackend(ax)).draw_entities(msp)
ax.set_xlim(float(x0), float(x1))
ax.set_ylim(float(y0), float(y1))
ax.set_axis_off()
fig.savefig(out, dpi=100, facecolor="white")
)";

bool drawingAddOnWorks()
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"), QStringLiteral("import matplotlib\nfrom ezdxf.addons.drawing import matplotlib")});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}   // namespace

TEST(PainterEzdxf, InkedBoundingBoxesAgree)
{
    if (!drawingAddOnWorks())
        GTEST_SKIP() << "python3-ezdxf's drawing add-on cannot run here (it needs matplotlib, which is not "
                        "installed): the second opinion on rendering is skipped";
    auto d = NewPlan();
    d->AddLayer(QStringLiteral("ROSSO"), 1);
    Line(*d, 10, 10, 40, 30);
    Add(*d, "CIRCLE", [](PlanixEntity &e) { e.setX0(60), e.setY0(30), e.setg40(12); }, QStringLiteral("ROSSO"));
    Add(*d, "ARC", [](PlanixEntity &e) { e.setX0(30), e.setY0(50), e.setg40(8), e.setg50(0), e.setg51(180); });
    QTemporaryDir dir;
    const QString dxf = dir.filePath(QStringLiteral("prova.dxf")), png = dir.filePath(QStringLiteral("ezdxf.png"));
    ASSERT_TRUE(WriteDXF(*d, dxf, false, 6, 2000));
    PlanixCanvas c(*d);
    c.Resize(400, 300);
    d->MinX = 0, d->MinY = 0, d->MaxX = 100, d->MaxY = 75;
    c.Regen();
    const PlanixViewTransform &v = c.view();
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"), QString::fromLatin1(Script), dxf, png, QStringLiteral("400"), QStringLiteral("300"),
             QString::number(v.ViewPortMinX()), QString::number(v.ViewPortMaxX()), QString::number(v.ViewPortMinY()),
             QString::number(v.ViewPortMaxY())});
    ASSERT_TRUE(p.waitForFinished(120000)) << "ezdxf did not finish";
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QImage theirs(png);
    ASSERT_FALSE(theirs.isNull());
    const QRect a = InkBox(c.Image()), b = InkBox(theirs.scaled(400, 300));
    EXPECT_NEAR(a.left(), b.left(), 6);
    EXPECT_NEAR(a.right(), b.right(), 6);
    EXPECT_NEAR(a.top(), b.top(), 6);
    EXPECT_NEAR(a.bottom(), b.bottom(), 6);
}
