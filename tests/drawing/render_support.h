// Helpers of the painter tests: drawings built through the model, rendered offscreen, and compared
// with the reference pictures kept in tests/fixtures/drawing/render.
#pragma once

#include "drawing/canvas.h"
#include "drawing/planix_drawing.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A drawing with layer "0" (colour 7), the continuous line type and the standard style.
inline std::unique_ptr<PlanixDrawing> NewPlan()
{
    auto d = std::make_unique<PlanixDrawing>();
    d->NewDrawing();
    if (!d->LayerExists(QStringLiteral("0")))
        d->AddLayer(QStringLiteral("0"), 7);
    d->FILLMODE = 1;
    return d;
}

// A new entity of `type` on `layer` with `color` (256 by layer), filled by `set`.
inline PlanixEntity &Add(PlanixDrawing &d, const char *type, const std::function<void(PlanixEntity &)> &set = {},
                         const QString &layer = QStringLiteral("0"), int color = 256)
{
    d.AddEntity(layer, int16_t(0));
    PlanixEntity &e = *d.Entities.Last();
    e.setEntityType(QString::fromLatin1(type));
    e.setColor(color);
    if (set)
        set(e);
    return e;
}

inline PlanixEntity &AddToBlock(PlanixDrawing &d, const QString &block, const char *type,
                                const std::function<void(PlanixEntity &)> &set = {},
                                const QString &layer = QStringLiteral("0"), int color = 256)
{
    d.AddBlockEntity(block, layer, int16_t(0));
    PlanixEntity &e = *d.FindBlock(block)->Entities.Last();
    e.setEntityType(QString::fromLatin1(type));
    e.setColor(color);
    if (set)
        set(e);
    return e;
}

inline PlanixEntity &Line(PlanixDrawing &d, double x0, double y0, double x1, double y1,
                          const QString &layer = QStringLiteral("0"), int color = 256)
{
    return Add(d, "LINE", [&](PlanixEntity &e) { e.setX0(x0), e.setY0(y0), e.setX1(x1), e.setY1(y1); }, layer, color);
}

// Renders the drawing at the window (x0, y0)-(x1, y1) into a surface of w by h pixels.
inline QImage Render(PlanixDrawing &d, float x0, float y0, float x1, float y1, int w = 240, int h = 180,
                     const std::function<void(PlanixCanvas &)> &setup = {})
{
    PlanixCanvas c(d);
    c.BackColor = 0xFFFFFF;
    c.Resize(w, h);
    d.MinX = x0, d.MinY = y0, d.MaxX = x1, d.MaxY = y1;
    if (setup)
        setup(c);
    c.Regen();
    return c.Image().copy();
}

// Pixels not white.
inline int Ink(const QImage &img, const QRect &r = {})
{
    const QRect area = r.isNull() ? img.rect() : r.intersected(img.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
}

inline QRect InkBox(const QImage &img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Pixels of exactly this colour (0xRRGGBB).
inline int CountColour(const QImage &img, QRgb rgb)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF);
    return n;
}

// Compares with the reference picture `name`.png; DERUVOD_WRITE_REFERENCES=1 writes it instead.
// Up to `tolerance` of the pixels may differ by more than a small step in a channel.
inline void ExpectLikeReference(const QImage &img, const QString &name, double tolerance = 0.004)
{
    const QString dir = QStringLiteral(DERUVOD_FIXTURES "/drawing/render");
    const QString file = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    if (qEnvironmentVariableIntValue("DERUVOD_WRITE_REFERENCES") == 1) {
        QDir().mkpath(dir);
        ASSERT_TRUE(img.save(file));
        return;
    }
    QImage ref(file);
    ASSERT_FALSE(ref.isNull()) << "no reference picture " << file.toStdString();
    ASSERT_EQ(ref.size(), img.size());
    ref = ref.convertToFormat(QImage::Format_RGB32);
    const QImage a = img.convertToFormat(QImage::Format_RGB32);
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = ref.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 40 || std::abs(qGreen(p) - qGreen(q)) > 40 ||
                std::abs(qBlue(p) - qBlue(q)) > 40)
                ++differ;
        }
    EXPECT_LE(differ, int(tolerance * a.width() * a.height())) << name.toStdString() << ": " << differ
                                                                 << " pixels differ";
    if (differ > int(tolerance * a.width() * a.height()))
        a.save(QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral("_actual.png"));
}
