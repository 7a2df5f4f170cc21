// The drawing control: a widget holding one drawing and its view, made of the drawing surface
// Picture1 and the scroll bars HScroll1 and VScroll1. It offers the host its properties (saved and
// loaded through a property bag), the zoom and view methods, the rubber bands, the block and palette
// display, and its events as Qt signals whose arguments a handler may change. The drawing model, the
// view arithmetic and the geometry toolkit work without it.
#pragma once

#include "drawing/planix_display.h"

#include <memory>

#include <QFont>
#include <QImage>
#include <QVariant>
#include <QWidget>

#include <array>
#include <functional>

class QMenu;
class QScrollBar;
class PlanixSurfaceWidget;
class PlanixCanvas;
class PlanixControlCanvas;

// Where the control's properties are kept with its host: a key read with a default, a key written
// with a value and a default (a value equal to its default may be left out; no default: always kept).
class PlanixPropertyBag {
public:
    virtual ~PlanixPropertyBag() = default;
    virtual QVariant ReadProperty(const QString &key, const QVariant &def) = 0;
    virtual void WriteProperty(const QString &key, const QVariant &value, const QVariant &def = {}) = 0;
};

// A bag in memory, in the order of writing.
class PlanixPropertyMap : public PlanixPropertyBag {
public:
    QVariant ReadProperty(const QString &key, const QVariant &def) override;
    void WriteProperty(const QString &key, const QVariant &value, const QVariant &def = {}) override;
    QVariantMap values;
    QStringList order;
};

// Holds the drawing so that it exists before the view that refers to it.
struct PlanixDrawingHolder {
    PlanixDrawing drawing_;
};

class Planix : public QWidget, private PlanixDrawingHolder, public PlanixDisplay {
    Q_OBJECT
public:
    explicit Planix(QWidget *parent = nullptr);
    ~Planix() override;

    PlanixDrawing &drawing() { return drawing_; }
    QWidget *Picture1() const;
    QScrollBar *HScroll1() const { return hScroll_; }
    QScrollBar *VScroll1() const { return vScroll_; }

    // False while the host designs its form (then property changes redraw at once).
    bool UserMode = true;

    // --- life cycle
    // The values of a newly placed control.
    void InitProperties();
    void ReadProperties(PlanixPropertyBag &bag);
    void WriteProperties(PlanixPropertyBag &bag) const;
    void Clear();
    void PopupMenu(QMenu *menu, const QVariant &X = {}, const QVariant &Y = {});
    void About() {}

    // --- properties of the surface
    int32_t BackColor() const { return backColor_; }
    void setBackColor(int32_t c);
    int32_t ForeColor() const { return foreColor_; }
    void setForeColor(int32_t c);
    int32_t BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int32_t v);
    // 3 shows the custom pointer (held as 99) and reads back as 3.
    int32_t MousePointer() const { return mousePointer_ == 99 ? 3 : mousePointer_; }
    void setMousePointer(int32_t v);
    const QImage &MouseIcon() const { return mouseIcon_; }
    void setMouseIcon(const QImage &i);
    QFont Font() const { return surfaceFont_; }
    void setFont(const QFont &f);
    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool v);
    int16_t DrawMode() const { return drawMode_; }
    void setDrawMode(int16_t v);

    // --- view window and transform (the host is told of each change)
    void setMinX(float v) override;
    void setMinY(float v) override;
    void setMaxX(float v) override;
    void setMaxY(float v) override;
    void setBaseXProperty(double v);
    void setBaseYProperty(double v);
    void setRotationAngleProperty(float v);
    void setScaleXProperty(float v);
    void setScaleYProperty(float v);
    void setTranslationXProperty(float v);
    void setTranslationYProperty(float v);
    void setZoomInOutPercentProperty(float v);
    void setPictureProperty(const QImage &p, bool object);

    // --- plot settings
    int32_t PlotMode = 4, PlotRotation = 0, PlotRendering = 0;
    float PlotScale = 1;
    int16_t PlotPenWidth() const { return plotPenWidth_; }
    void setPlotPenWidth(int v) { plotPenWidth_ = int16_t(v < 1 ? 1 : std::min(v, 32767)); }
    float PlotMarginLeft = 0, PlotMarginRight = 0, PlotMarginTop = 0, PlotMarginBottom = 0;
    bool ShowPlotMargins = true;
    float PlotAspectRatio = 1;
    float PlotOriginX = 0, PlotOriginY = 0;
    QString PlotDocumentName = QStringLiteral("Morvek Planix ActiveX Control");

    // --- display switches and colours
    int32_t GridColor = int32_t(0x80000004u);
    int32_t AxesColor = 255;
    bool ShowAxes() const { return drawing_.ShowAxes; }
    void setShowAxes(bool v) { drawing_.ShowAxes = v; changed(QStringLiteral("ShowAxes")); }
    bool ShowBasePoint() const { return drawing_.ShowBasePoint; }
    void setShowBasePoint(bool v) { drawing_.ShowBasePoint = v; changed(QStringLiteral("ShowBasePoint")); }
    bool ShowLimits() const { return drawing_.ShowLimits; }
    void setShowLimits(bool v) { drawing_.ShowLimits = v; changed(QStringLiteral("ShowLimits")); }

    // --- drawing and file
    const QString &filename() const { return drawing_.filename(); }
    void setFilename(const QString &name);
    int32_t FileStatus() const { return drawing_.FileStatus(); }
    void setFileStatus(int32_t v) { drawing_.setFileStatus(v); }
    int16_t CurrentColor() const { return drawing_.CurrentColor(); }
    void setCurrentColor(int v) { drawing_.setCurrentColor(v); }
    const QString &CurrentTextStyle() const { return drawing_.CurrentTextStyle(); }
    void setCurrentTextStyle(const QString &s) { drawing_.setCurrentTextStyle(s); }
    QString DrawingComment;
    static QString Version();
    // Error 383 (false) for any other text than the program's version.
    bool setVersion(const QString &v);
    const QString &ToolTipText() const { return toolTipText_; }
    // Error 393 (false) while the program runs.
    bool setToolTipText(const QString &t);
    bool Enabled() const { return enabled_; }
    void setEnabledProperty(bool v);

    // --- drawing (through the painter's surface)
    PlanixCanvas &canvas() const;
    void Refresh() override;
    void Regen() override;
    void ClearSurface() override;
    void DrawBlock(const QString &BlockName) override;
    int32_t GetRGBColor(int ACIColor) override;
    void ReadDXF(const QString &DXFFileName = {}) { drawing_.ReadDXF(DXFFileName); }
    // The DXF writer, raising WriteStatus as it goes.
    bool WriteDXF(const QString &DXFFileName, bool OnlyEntities = false, int16_t Precision = 6,
                  int16_t DXFVersion = 14);
    bool WriteDXFBlock(const QString &BlockName, const QString &DXFFileName, int16_t Precision = 6,
                       int16_t DXFVersion = 14);
    int32_t GetEntity(float X, float Y);
    bool SaveBMP(const QString &BMPFileName);
    void DrawLine(float X1, float Y1, float X2, float Y2, int32_t Color = 0);
    void DrawText(const QString &Text, float X1, float Y1, int32_t Color = 0);
    // What the control shows: the drawing, the fills and the rubber bands.
    QImage SurfaceImage() const;

    // --- conversions through the view the painter set up
    int32_t CoordXtoPixel(float X) const override;
    int32_t CoordYtoPixel(float Y) const override;
    float PixelXtoCoord(int32_t X) const override;
    float PixelYtoCoord(int32_t Y) const override;

    // --- rubber bands, palette, block
    void ShowRubberBox(float X1, float Y1, float X2, float Y2);
    void ShowRubberLine(float X1, float Y1, float X2, float Y2);
    void ShowRubberAlignedDimension(float X1, float Y1, float X2, float Y2, float DimensionLineLocation);
    void ShowRubberCircle(float Xc, float Yc, float X2, float Y2, float StartAngle = 0, float EndAngle = 0);
    int16_t ShowPalette(int16_t ACIColor = 0) override;
    // The palette dialog; tests replace it. It answers the colour chosen, -1 for Cancel.
    std::function<int16_t(int16_t preselected)> DialogoPalette;
    double LastMouseX = 0, LastMouseY = 0;

    // --- solid fills on the surface
    void FillPolygonPixels(const std::vector<QPoint> &points, uint32_t rgb) override;
    void FillEllipsePixels(const QRect &box, uint32_t rgb) override;

    // --- what the surface reports (called by Picture1; tests call them too), in surface pixels
    void SurfaceMouse(int kind, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods, QPointF pixel);
    void SurfaceClick(bool doubleClick);
    void SurfaceKey(int kind, int key, Qt::KeyboardModifiers mods, const QString &text);

signals:
    void MouseDown(int16_t &Button, int16_t &Shift, float &X, float &Y);
    void MouseMove(int16_t &Button, int16_t &Shift, float &X, float &Y);
    void MouseUp(int16_t &Button, int16_t &Shift, float &X, float &Y);
    void Click();
    void DblClick();
    void KeyDown(int16_t &KeyCode, int16_t &Shift);
    void KeyPress(int16_t &KeyAscii);
    void KeyUp(int16_t &KeyCode, int16_t &Shift);
    void Error(int16_t &ErrorCode, QString &ErrorString);
    void RegenStatus(int32_t &TotalEntities, int32_t &ProcessedEntities);
    void PlotStatus(int32_t &TotalEntities, int32_t &ProcessedEntities);
    void WriteStatus(int32_t &TotalEntities, int32_t &ProcessedEntities);
    void ReadStatus(int32_t &TotalBytes, int32_t &ProcessedBytes);
    void RefreshEnded();
    void RegenEnded();
    // The host's property-changed notification, by persistence key.
    void PropertyChanged(const QString &key);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    friend class PlanixSurfaceWidget;
    friend class PlanixControlCanvas;
    void changed(const QString &key);
    void designRedraw();
    void layoutSurface();
    void syncCanvas();
    void clearLayers();
    void applyScrollBars();
    // Runs `draw` on the surface with inverted pixels, dotted lines.
    void rubber(const std::function<void(class QPainter &, const std::function<QPointF(double, double)> &)> &draw);

    PlanixSurfaceWidget *surfaceWidget_;
    QScrollBar *hScroll_, *vScroll_;
    std::unique_ptr<PlanixControlCanvas> canvas_;
    // Both layers are made when first drawn on, clear: until then they add nothing to the picture.
    QImage &fillsLayer();
    QImage &rubberLayer();
    QImage fills_;    // solid fills, gone at the next repaint
    QImage rubber_;   // rubber bands, white on black, shown inverting what lies below
    QSize layerSize_{1, 1};
    int32_t backColor_ = int32_t(0x80000005u), foreColor_ = int32_t(0x80000012u);
    int32_t borderStyle_ = 1, mousePointer_ = 0;
    QImage mouseIcon_;
    QFont surfaceFont_;
    bool autoRedraw_ = false;
    int16_t drawMode_ = 13;
    int16_t plotPenWidth_ = 1;
    QString toolTipText_;
    bool enabled_ = true;
    std::array<bool, 8> busy_{};
    bool writeStatusBusy_ = false;
    bool paletteOpen_ = false;
    int16_t selectedPaletteColor_ = 0;
};

// The colour of a control property as Qt draws it (system colours resolved).
QColor PlanixColore(int32_t colour);
