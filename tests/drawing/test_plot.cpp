// Plotting a fixture on a PDF page (read back with pdftoppm) and on a preview sheet.
#include "dxf_support.h"
#include "render_support.h"

#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// A frame 0..100 by 0..75 with a red diagonal.
std::unique_ptr<PlanixDrawing> framePlan()
{
    auto d = NewPlan();
    d->AddLayer(QStringLiteral("ROSSO"), 1);
    Line(*d, 0, 0, 100, 0);
    Line(*d, 100, 0, 100, 75);
    Line(*d, 100, 75, 0, 75);
    Line(*d, 0, 75, 0, 0);
    Line(*d, 0, 0, 100, 75, QStringLiteral("ROSSO"));
    return d;
}

PlanixPlotPage a4Page(QPaintDevice *device, double dpi)
{
    PlanixPlotPage page;
    page.device = device;
    page.WidthTwips = 210.0 / 25.4 * 1440;
    page.HeightTwips = 297.0 / 25.4 * 1440;
    page.DpiX = page.DpiY = dpi;
    return page;
}

}   // namespace

TEST(PainterPlot, PdfPageOfTheCurrentViewReadBackWithPdftoppm)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed: the PDF plot is not read back";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pianta.pdf"));
    auto d = framePlan();
    PlanixCanvas c(*d);
    Events ev(*d);
    d->MinX = 0, d->MinY = 0, d->MaxX = 100, d->MaxY = 75;
    c.Resize(400, 300);
    c.Regen();
    std::vector<std::pair<int, int>> status;
    QObject::connect(&c, &PlanixCanvas::PlotStatus, [&](int32_t &t, int32_t &p) { status.emplace_back(t, p); });
    {
        QPdfWriter pdf(file);
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        c.PlotMode = 4;
        c.PlotRendering = 2;
        ASSERT_TRUE(c.PlotOn(a4Page(&pdf, 300)));
    }
    EXPECT_EQ(ev.count(0), 2);   // the regeneration's and the plot's
    EXPECT_EQ(status.size(), 6u);
    QProcess p;
    p.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                       file, dir.filePath(QStringLiteral("pagina"))});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QImage page(dir.filePath(QStringLiteral("pagina.png")));
    ASSERT_FALSE(page.isNull());
    // The window keeps its width across the page and its lower-left corner: the frame fills the
    // width and the lower 75/141.4 of the height (the page is raised above it).
    const QRect ink = InkBox(page);
    const double sw = 100 * 1.005, sh = 100 * 297.0 / 210 * 1.005;
    EXPECT_NEAR(ink.left(), 0, 2);
    EXPECT_NEAR(ink.right(), page.width() * 100 / sw, 3);
    EXPECT_NEAR(ink.bottom(), page.height() - 1, 2);
    EXPECT_NEAR(ink.top(), page.height() * (1 - 75 / sh) - 1, 3);
    // Colour rendering keeps the red diagonal (a hairline, antialiased by the reader).
    int red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb q = page.pixel(x, y);
            red += qRed(q) > 200 && qRed(q) - qGreen(q) > 60 && std::abs(qGreen(q) - qBlue(q)) < 30;
        }
    EXPECT_GT(red, 50);
}

TEST(PainterPlot, PreviewSheetAndRenderings)
{
    auto d = framePlan();
    PlanixCanvas c(*d);
    d->MinX = 0, d->MinY = 0, d->MaxX = 100, d->MaxY = 75;
    c.Resize(400, 300);
    c.Regen();
    PlanixPlotPage page = a4Page(nullptr, 96);
    QImage sheet(210, 297, QImage::Format_RGB32);
    for (int rendering : {0, 1, 2}) {
        sheet.fill(Qt::white);
        c.PlotRendering = rendering;
        ASSERT_TRUE(c.PlotPreviewOn(sheet, page, sheet.width(), sheet.height()));
        const QRect ink = InkBox(sheet);
        EXPECT_NEAR(ink.width(), 210 / 1.005, 3) << rendering;
        EXPECT_NEAR(ink.bottom(), 296, 2) << rendering;
        // Grey and black and white show no red; colour does.
        EXPECT_EQ(CountColour(sheet, 0xFF0000) > 20, rendering == 2) << rendering;
    }
    EXPECT_FALSE(c.painter().PreviewTarget);
    // Millimetres at scale 1 with margins: the drawing moves by the margins and is clipped.
    c.PlotRendering = 2;
    c.PlotMode = 1;
    c.PlotMarginLeft = 20;
    c.PlotMarginTop = 10;
    sheet.fill(Qt::white);
    ASSERT_TRUE(c.PlotPreviewOn(sheet, page, sheet.width(), sheet.height()));
    const QRect ink = InkBox(sheet);
    EXPECT_NEAR(ink.left(), 20, 2);
    EXPECT_NEAR(ink.width(), 100, 3);
    EXPECT_NEAR(ink.bottom(), 296 - 10, 3);
    // No page at all.
    Events ev(*d);
    EXPECT_FALSE(c.PlotOn(PlanixPlotPage{}));
    EXPECT_EQ(ev.count(889), 1);
}

// Millimetres at scale 1 on an A4 sheet of 2 pixels a millimetre: the 100 by 75 frame measures 100 by
// 75 mm, at the page's lower-left corner; turned by 180 degrees the same frame at the upper-right corner,
// the same size, nothing of it off the sheet.
TEST(PainterPlot, MillimetresAtScaleOneTurnedOrNotIsThePagePlotted)
{
    auto d = framePlan();
    PlanixCanvas c(*d);
    d->MinX = 0, d->MinY = 0, d->MaxX = 100, d->MaxY = 75;
    c.Resize(400, 300);
    c.Regen();
    c.PlotMode = 1;
    c.PlotScale = 1;
    c.PlotRendering = 1;
    QImage sheet(420, 594, QImage::Format_RGB32);
    struct Caso {
        int rotazione;
        int sinistra, alto;   // the frame's upper-left corner on the sheet, pixels
    };
    for (const Caso &k : {Caso{0, 0, 594 - 1 - 150}, Caso{2, 420 - 1 - 200, 0}}) {
        SCOPED_TRACE(k.rotazione);
        c.PlotRotation = k.rotazione;
        sheet.fill(Qt::white);
        ASSERT_TRUE(c.PlotPreviewOn(sheet, a4Page(nullptr, 96), sheet.width(), sheet.height()));
        const QRect ink = InkBox(sheet);
        // 100 mm and 75 mm, two pixels a millimetre, within a pixel for the line's own width.
        EXPECT_NEAR(ink.width(), 200, 1.5);
        EXPECT_NEAR(ink.height(), 150, 1.5);
        EXPECT_NEAR(ink.left(), k.sinistra, 1.5);
        EXPECT_NEAR(ink.top(), k.alto, 1.5);
    }
}

TEST(PainterPlot, PenAssignmentsTurnedPageAndFailures)
{
    auto d = framePlan();
    d->Entities.Item(5)->setColor(5);
    QTemporaryDir dir;
    const QString pens = dir.filePath(QStringLiteral("penne.txt"));
    {
        QFile f(pens);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("005 2 0030\n007 0 0045\nxyz\n");
    }
    PlanixCanvas c(*d);
    d->MinX = 0, d->MinY = 0, d->MaxX = 100, d->MaxY = 75;
    c.Resize(400, 300);
    c.Regen();
    QImage sheet(210, 297, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    c.PlotRendering = 1;
    ASSERT_TRUE(c.PlotPreviewOn(sheet, a4Page(nullptr, 96), sheet.width(), sheet.height()));
    const int thin = CountColour(sheet, 0x000000);
    c.PlotRendering = 3;
    c.PenAssignmentsFileName = pens;
    sheet.fill(Qt::white);
    ASSERT_TRUE(c.PlotPreviewOn(sheet, a4Page(nullptr, 96), sheet.width(), sheet.height()));
    // Every entity is black; the frame (colour 7) has a pen of 45 twips, three pixels.
    EXPECT_EQ(CountColour(sheet, 0xFF0000), 0);
    EXPECT_GT(CountColour(sheet, 0x000000), thin * 3 / 2);   // the frame lies half off the sheet's edges
    // Turned by 180 degrees: the drawing's lower-left corner at the page's upper right, texts turned.
    c.PlotRendering = 2;
    c.PlotRotation = 2;
    sheet.fill(Qt::white);
    ASSERT_TRUE(c.PlotPreviewOn(sheet, a4Page(nullptr, 96), sheet.width(), sheet.height()));
    EXPECT_FLOAT_EQ(c.painter().PlotTextRotation, 180);
    EXPECT_NEAR(InkBox(sheet).top(), 0, 2);
    // A page that cannot be begun is reported, not "Ok".
    Events ev(*d);
    QPdfWriter bad(dir.filePath(QStringLiteral("manca/pianta.pdf")));
    EXPECT_FALSE(c.PlotOn(a4Page(&bad, 300)));
    EXPECT_EQ(ev.count(890), 1);
    EXPECT_EQ(ev.count(0), 0);
    // Nothing to plot in the extents mode of an empty drawing: no "Ok".
    auto empty = NewPlan();
    PlanixCanvas e(*empty);
    Events ev2(*empty);
    e.PlotMode = 3;
    QImage s2(50, 70, QImage::Format_RGB32);
    EXPECT_FALSE(e.PlotPreviewOn(s2, a4Page(nullptr, 96), 50, 70));
    EXPECT_EQ(ev2.count(0), 0);
}
