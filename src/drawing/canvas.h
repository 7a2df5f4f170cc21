// The drawing surface of the drawing control without its window: a persistent image that the
// painter fills (Regen, Refresh, single entities, immediate drawings, overlays), its view, the scroll
// bars' state, pan, picking, pictures and plotting. The control widget shows Image() and forwards its
// members here; everything works offscreen as well.
#pragma once

#include "drawing/planix_drawing.h"
#include "drawing/painter.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class QPaintDevice;
class QPainter;
class QPicture;
class MetafileWindows;

// The state of one scroll bar as the control must show it.
struct PlanixScrollBar {
    bool Visible = false;
    int Min = 0, Max = 0, SmallChange = 1, LargeChange = 1, Value = 0;
};

// A page to plot on: any paged device (a printer, a PDF writer) with its geometry.
struct PlanixPlotPage {
    QPaintDevice *device = nullptr;
    double WidthTwips = 0, HeightTwips = 0;   // the page in its orientation
    double PrintableFractionX = 1, PrintableFractionY = 1;
    double DpiX = 0, DpiY = 0;
    bool Raster = true;
    int32_t ForeColor = 0;
    bool Printer = true;   // false: a preview sheet
};

class PlanixCanvas : public QObject, public PlanixSurface {
    Q_OBJECT
public:
    // `attach`: the drawing paints its reads on this surface (the control's own); a surface made
    // only to draw the plan somewhere else (a report, a picture) leaves the drawing's alone.
    explicit PlanixCanvas(PlanixDrawing &d, QObject *parent = nullptr, bool attach = true);
    ~PlanixCanvas() override;

    PlanixDrawing &drawing() const { return d_; }
    PlanixPainter &painter() { return painter_; }
    const PlanixViewTransform &view() const { return view_; }

    // --- the surface: its size in pixels (the bars' room included), dots per inch, border
    void Resize(int widthPx, int heightPx);
    int WidthPx() const { return widthPx_; }
    int HeightPx() const { return heightPx_; }
    double Dpi = 96;
    int BorderStyle = 0;
    // The persistent image of the drawing area (without the bars).
    const QImage &Image();
    int32_t BackColor = 0xFFFFFF;

    // --- control properties of the painting
    float ScaleX = 1, ScaleY = 1, RotationAngle = 0, TranslationX = 0, TranslationY = 0;
    float DisplayAspectRatio = 1;
    int32_t ForeColor() const { return foreColor_; }
    void setForeColor(int32_t c);
    int32_t AxesColor = 255;
    int32_t GridColor = int32_t(0x80000004u);
    bool ShowGrid = false;
    bool ScrollBars = false;
    int ScrollBarSizePx = 17;
    // Background picture and its placement (PictureScaleMode: 0 user units, 3 pixels, ...).
    QImage Picture;
    int PictureScaleMode = 3;
    float PictureBaseX = 0, PictureBaseY = 0, PictureWidth = 0, PictureHeight = 0;
    float PictureScaleX = 1, PictureScaleY = 1;

    // --- plot properties
    int PlotMode = 4, PlotRotation = 0, PlotRendering = 2;
    float PlotScale = 1, PlotMarginLeft = 0, PlotMarginRight = 0, PlotMarginTop = 0, PlotMarginBottom = 0;
    bool ShowPlotMargins = false;
    float PlotOriginX = 0, PlotOriginY = 0, PlotAspectRatio = 1;
    int16_t PlotPenWidth() const { return plotPenWidth_; }
    void setPlotPenWidth(int v) { plotPenWidth_ = int16_t(v > 0 ? v : 1); }
    QString PlotDocumentName = QStringLiteral("Morvek Planix ActiveX Control");

    // --- the render pipeline
    // The reader's set-up: the scroll bars it moves do not repaint meanwhile.
    void SetupView() override
    {
        const bool was = redrawing_;
        redrawing_ = true;
        setupView(true, nullptr);
        redrawing_ = was;
    }
    // False when nothing can be drawn.
    bool SetupViewChecked() { return setupView(true, nullptr); }
    void Regen() override;
    void Refresh();
    void DrawEntity(int32_t EntityNumber);
    void InvertEntity(int32_t EntityNumber, int DrawMode = 0, int32_t Color = 0);
    // Clears the surface and shows one block at its extents.
    void ShowBlock(const QString &BlockName);
    void ClearSurface() override;
    int32_t GetRGBColor(int ACIColor) override { return PlanixColors::GetRGBColor(ACIColor); }
    int GetLineTypePenStyle(const QString &LineTypeName) override;
    void PaintEntity(PlanixEntity &entity, int32_t rgb, int penStyle) override;

    // Immediate drawings in drawing units; colour 0 is the fore colour. Gone at the next repaint.
    void DrawLine(float X1, float Y1, float X2, float Y2, int32_t Color = 0);
    void DrawCircle(float X1, float Y1, float Radius, int32_t Color = 0);
    void DrawArc(float X1, float Y1, float Radius, float StartAngle, float EndAngle, int32_t Color = 0);
    void DrawPoint(float X1, float Y1, int32_t Color = 0);
    void DrawText(const QString &Text, float X1, float Y1, int32_t Color = 0);

    // --- overlays
    void DrawGrid() override;
    void DrawAxes() override;
    void DrawBasePoint() override;
    void DrawLimits() override;

    // --- extents, scroll bars, pan
    bool CalculateExtents(float &minX, float &maxX, float &minY, float &maxY) override;
    void ResetZoomHistory() override;
    void Pan(float X1, float Y1, float X2, float Y2);
    void NormalizeWindow();
    void RecordWindow();
    const PlanixScrollBar &HScroll() const { return hScroll_; }
    const PlanixScrollBar &VScroll() const { return vScroll_; }
    // A new position of a bar, as the user moved it (clamped to the bar's range).
    void HScrollChanged(int value);
    void VScrollChanged(int value);
    float ViewHistory[11][4] = {};
    int ViewHistoryTop = 1;

    // --- picking
    int32_t GetEntity(float X, float Y);
    int32_t BlockEntityNumber() const { return painter_.BlockEntityNumber; }
    // A pixel of the surface in drawing units.
    double PixelToWorldX(double px) const { return view_.DeviceToWorldX(px); }
    double PixelToWorldY(double py) const { return view_.DeviceToWorldY(py); }

    // --- pictures
    // False (and Error) when the file cannot be written.
    bool SaveBMP(QString BMPFileName);
    bool Copy();
    // A placeable metafile of the drawing; false (and Error) when it cannot be recorded or written.
    bool SaveWMF(QString WMFFileName);
    // The drawing recorded through the surface's view, in its device pixels; false when the view
    // cannot be set up.
    bool PaintDrawingToMetafile(MetafileWindows &records);
    // The same records as Qt's own picture (for playing them back).
    bool PaintDrawingToMetafile(QPicture &records);

    // --- plotting
    // One page on `page`; false (and Error) when nothing could be plotted.
    bool PlotOn(const PlanixPlotPage &page);
    // The same page drawn on a preview sheet of widthPx by heightPx pixels.
    bool PlotPreviewOn(QPaintDevice &sheet, const PlanixPlotPage &printerPage, int widthPx, int heightPx);
    QString PenAssignmentsFileName;

    // Why the last regeneration stopped before the end (too much to paint); empty when it did not.
    QString RegenNote;

signals:
    void RegenStatus(int32_t &TotalEntities, int32_t &ProcessedEntities);
    void PlotStatus(int32_t &TotalEntities, int32_t &ProcessedEntities);
    void RegenEnded();
    void RefreshEnded();
    // The surface changed (the widget repaints) and the scroll bars changed.
    void Changed();
    void ScrollBarsChanged();

private:
    bool setupView(bool clear, QPainter *metafile);
    void regenerate();
    void drawOverlays();  // axes, base point and limits, as the drawing asks
    void setPlotOffsets();
    void redraw();
    void updateScrollBars();
    void raiseError(int16_t code, const QString &text);
    void raiseOk();
    PlanixTarget surfaceTarget(QPainter &p);
    PlanixPlacement placement() const;
    QPainter &livePainter();
    void endLive();
    bool preparePlotTarget(QPainter &p, PlanixTarget &t, const PlanixPlotPage &page, double widthPx, double heightPx);
    void plotEntities(PlanixTarget &t, bool preview, const PlanixPlotPage &page);
    void readPenAssignments();
    void drawBackgroundPicture(QPainter &p, const PlanixViewTransform &v);
    bool paintDrawingTo(QPainter &p);

    PlanixDrawing &d_;
    PlanixPainter painter_;
    PlanixViewTransform view_;
    // The image is made when first drawn on or read, filled with the colour it had when it was sized:
    // a control that is never shown (the report's hidden plan) allocates no screen-sized image.
    QImage &surface();
    QSize surfaceSize() const { return surfacePending_ ? pendingSize_ : image_.size(); }
    void fillSurface(const QColor &colour);
    QImage image_;
    QSize pendingSize_;
    QColor pendingColour_;
    bool surfacePending_ = false;
    int widthPx_ = 0, heightPx_ = 0;
    int32_t foreColor_ = 0;
    int16_t plotPenWidth_ = 1;
    bool redrawing_ = false;
    bool attached_ = true;
    bool regenStatusBusy_ = false, plotStatusBusy_ = false;
    float plotOffsetX_ = 0, plotOffsetY_ = 0;
    PlanixScrollBar hScroll_, vScroll_;
    int16_t penStyle_[256] = {};
    int32_t penWidth_[256] = {};
    std::unique_ptr<QPainter> live_;
};
