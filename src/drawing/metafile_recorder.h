// A paint device that records what a QPainter draws as Windows metafile records (pens, brushes,
// fonts, lines, polylines, polygons, pixels, texts and pictures), in the device pixels it is given:
// the painter draws a metafile exactly as it draws the screen.
#pragma once

#include <QPaintDevice>

#include <memory>

class MetafileWindows;
class PlanixMetafileEngine;

class PlanixMetafileDevice : public QPaintDevice {
public:
    // Records into `records`, on a device of width by height pixels at `dpi`.
    PlanixMetafileDevice(MetafileWindows &records, int width, int height, double dpi = 96);
    ~PlanixMetafileDevice() override;
    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric m) const override;

private:
    std::unique_ptr<PlanixMetafileEngine> engine_;
    int width_, height_;
    double dpi_;
};
