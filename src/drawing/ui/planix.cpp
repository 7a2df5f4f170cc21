/*
 * Puts a drawing on screen as a Qt widget, keeps its settings in a property bag and turns mouse
 * and key input into the control's own signals. The settings live in the control; Refresh, Regen
 * and DrawBlock size the surface, copy the settings into the canvas with syncCanvas and then let
 * the canvas paint. SurfaceImage puts the visible picture together from the canvas image, a layer
 * of pixel fills and a layer of rubber bands. Input takes the opposite way: a pixel goes through
 * the canvas view to drawing coordinates and out in a signal. Rubber bands depend on the last
 * mouse position, which SurfaceMouse updates after the signal has been handled.
 */
#include "drawing/ui/planix.h"

#include "drawing/ui/plot_preview.h"

#include "drawing/canvas.h"
#include "drawing/dxf_writer.h"
#include "drawing/painter.h"
#include "drawing/planix_class.h"
#include "drawing/shared_routines.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>

#include <cmath>

// --- property bag -------------------------------------------------------------------------------

QVariant PlanixPropertyMap::ReadProperty(const QString &key, const QVariant &def)
{
    // The default stands in for a missing key only. A key stored with an invalid or empty value
    // gives back that value.
    const auto it = values.constFind(key);
    return it == values.constEnd() ? def : *it;
}

// A value equal to its default is left out of the bag, and the reader's own default brings it
// back. The default given here and the one given to ReadProperty must therefore agree, or the
// property changes on a round trip. Without a valid default the value is stored whatever it is.
void PlanixPropertyMap::WriteProperty(const QString &key, const QVariant &value, const QVariant &def)
{
    if (def.isValid() && value == def) {
        // The bag may hold an earlier value of this key. Returning without removing it would bring
        // the old value back at the next read.
        values.remove(key);
        order.removeAll(key);
        return;
    }
    // order holds a key once, at the place of its first write; a later value replaces the stored
    // one without moving it.
    if (!values.contains(key))
        order.append(key);
    values.insert(key, value);
}

// --- colours --------------------------------------------------------------------------------------

QColor PlanixColore(int32_t colour)
{
    // Unsigned, so that the top bit can be tested and the bytes shifted without the sign getting
    // in the way.
    const uint32_t c = uint32_t(colour);
    // The top bit marks a system colour, whose index is in the low byte: 0x80000005 has index 5
    // and gives the palette's Base colour. It is looked up at each call, so a change of the
    // application palette shows at the next painting. An index not listed gives the window text
    // colour.
    if (c & 0x80000000u) {
        const QPalette pal = QApplication::palette();
        switch (c & 0xFF) {
        case 4: return pal.color(QPalette::Window);        // menu bar
        case 5: return pal.color(QPalette::Base);          // window background
        case 8: return pal.color(QPalette::Text);          // window text
        case 0x12: return pal.color(QPalette::ButtonText);
        default: return pal.color(QPalette::WindowText);
        }
    }
    // Red is in the lowest byte: 255 is pure red, 0xFF0000 is pure blue.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// --- the surface ----------------------------------------------------------------------------------

class PlanixSurfaceWidget : public QWidget {
public:
    // The owner is the Qt parent as well, so the control deletes this widget and owner_ needs no
    // deletion here.
    explicit PlanixSurfaceWidget(Planix *owner) : QWidget(owner), owner_(owner)
    {
        setObjectName(QStringLiteral("Picture1"));
        // Without tracking Qt reports moves only while a button is held; the control's MouseMove
        // and its last mouse position need the others too.
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        // paintEvent covers the widget with an image of its full size, so Qt need not erase the
        // background first, which would flicker.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawImage(0, 0, owner_->SurfaceImage());
    }
    void mousePressEvent(QMouseEvent *e) override { owner_->SurfaceMouse(0, e->buttons() | e->button(), e->modifiers(), e->position()); }
    void mouseMoveEvent(QMouseEvent *e) override { owner_->SurfaceMouse(1, e->buttons(), e->modifiers(), e->position()); }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        // At a release buttons() no longer holds the button let go, so button() is passed instead:
        // releasing the left button while the right one is down gives the mask 1.
        owner_->SurfaceMouse(2, e->button(), e->modifiers(), e->position());
        // A click is a release inside the surface, and it comes after MouseUp. Dragging out and
        // letting go there gives MouseUp without Click.
        if (rect().contains(e->position().toPoint()))
            owner_->SurfaceClick(false);
    }
    // Qt sends this in place of the second press. A double click thus arrives as MouseDown,
    // MouseUp, Click, DblClick, MouseUp, Click, with no second MouseDown.
    void mouseDoubleClickEvent(QMouseEvent *) override { owner_->SurfaceClick(true); }
    void keyPressEvent(QKeyEvent *e) override { owner_->SurfaceKey(0, e->key(), e->modifiers(), e->text()); }
    void keyReleaseEvent(QKeyEvent *e) override { owner_->SurfaceKey(2, e->key(), e->modifiers(), e->text()); }

private:
    Planix *owner_;
};

// The painter's surface of the control: the drawing's reads fit the view and restart the history
// through the control's own view.
class PlanixControlCanvas : public PlanixCanvas {
public:
    PlanixControlCanvas(PlanixDrawing &d, Planix &owner) : PlanixCanvas(d), owner_(owner) {}
    bool CalculateExtents(float &minX, float &maxX, float &minY, float &maxY) override
    {
        // The qualified name calls the view's own computation directly, so the result is that of
        // the control and not of the canvas base class.
        return owner_.PlanixDisplay::CalculateExtents(minX, maxX, minY, maxY);
    }
    void ResetZoomHistory() override
    {
        // Canvas and view each have a zoom history. Both restart together, or one would still lead
        // back to windows of the previous drawing.
        PlanixCanvas::ResetZoomHistory();
        owner_.PlanixDisplay::ResetZoomHistory();
    }

private:
    Planix &owner_;
};

// --- construction ---------------------------------------------------------------------------------

Planix::Planix(QWidget *parent)
    : QWidget(parent), PlanixDisplay(drawing_), surfaceWidget_(new PlanixSurfaceWidget(this)),
      hScroll_(new QScrollBar(Qt::Horizontal, this)), vScroll_(new QScrollBar(Qt::Vertical, this))
{
    setObjectName(QStringLiteral("Planix"));
    hScroll_->setObjectName(QStringLiteral("HScroll1"));
    vScroll_->setObjectName(QStringLiteral("VScroll1"));
    hScroll_->hide();
    vScroll_->hide();
    surfaceFont_ = QFont(QStringLiteral("Arial"));
    surfaceFont_.setPointSizeF(8.25);
    // Falls back on 96 dots per inch when the widget reports no usable resolution.
    DotsPerInch = logicalDpiX() > 0 ? logicalDpiX() : 96;
    connect(&drawing_, &PlanixDrawing::Error, this, &Planix::Error);
    connect(&drawing_, &PlanixDrawing::ReadStatus, this, &Planix::ReadStatus);
    connect(&drawing_, &PlanixDrawing::PropertyChanged, this, &Planix::PropertyChanged);
    // Made before layoutSurface is called below, so that the first layout already gives the canvas
    // its size.
    canvas_ = std::make_unique<PlanixControlCanvas>(drawing_, *this);
    canvas_->Dpi = DotsPerInch;
    // QWidget::update has several overloads; the empty qOverload picks the one without arguments,
    // which repaints the whole surface.
    connect(canvas_.get(), &PlanixCanvas::Changed, surfaceWidget_, qOverload<>(&QWidget::update));
    connect(canvas_.get(), &PlanixCanvas::ScrollBarsChanged, this, &Planix::applyScrollBars);
    connect(canvas_.get(), &PlanixCanvas::RefreshEnded, this, &Planix::RefreshEnded);
    connect(canvas_.get(), &PlanixCanvas::RegenEnded, this, &Planix::RegenEnded);
    connect(canvas_.get(), &PlanixCanvas::RegenStatus, this, &Planix::RegenStatus);
    connect(canvas_.get(), &PlanixCanvas::PlotStatus, this, &Planix::PlotStatus);
    connect(hScroll_, &QScrollBar::valueChanged, this, [this](int v) { HScrollChange(v); });
    connect(vScroll_, &QScrollBar::valueChanged, this, [this](int v) { VScrollChange(vScroll_->minimum(), v); });
    layoutSurface();
}

Planix::~Planix()
{
    // The canvas lets go of the drawing first; the view after it.
    canvas_.reset();
    drawing_.setSurface(this);
}

PlanixCanvas &Planix::canvas() const { return *canvas_; }

QWidget *Planix::Picture1() const { return surfaceWidget_; }

QString Planix::Version() { return ComponiVersione(); }

void Planix::changed(const QString &key) { emit PropertyChanged(key); }

void Planix::designRedraw()
{
    // In design mode a changed property shows at once. In user mode it waits for the next Refresh
    // or Regen, and during a read nothing is drawn from a half-filled drawing.
    if (!UserMode && !drawing_.ReadInProgress())
        Refresh();
}

// Values for a control that has no saved bag. They are not the fallbacks of ReadProperties:
// PlotMode is 4 here and 0 there, PlotScale 1 and 0, AutoRedraw true and false. Changing a default
// in one method does not change it in the other.
void Planix::InitProperties()
{
    enabled_ = true;
    setAutoRedraw(true);
    PlotScale = 1;
    PictureScaleX = PictureScaleY = 1;
    ScaleX = ScaleY = 1;
    drawing_.BaseX = drawing_.BaseY = 0;
    drawing_.setFileStatus(0);
    GridColor = int32_t(0x80000004u);
    PlotMode = 4;
    PictureBaseX = PictureBaseY = 0;
    PictureScaleMode = 3;
    TranslationX = TranslationY = 0;
    setRotationAngle(0);
    plotPenWidth_ = 1;
    PlotRotation = 0;
    PlanixDisplay::setWindow(0, 0, 100, 100);
    setZoomInOutPercent(50);
    PlanixPalette() = PlanixPaletteSettings{};
    PlotMarginLeft = PlotMarginRight = PlotMarginTop = PlotMarginBottom = 0;
    ShowPlotMargins = true;
    AxesColor = 255;
    drawing_.ShowAxes = drawing_.ShowBasePoint = false;
    ShowGrid = false;
    DrawingComment.clear();
    drawing_.ShowLimits = false;
    PlotDocumentName = QStringLiteral("Morvek Planix ActiveX Control");
    ScrollBars = false;
    toolTipText_.clear();
    PlotAspectRatio = DisplayAspectRatio = 1;
    drawing_.setCurrentColor(256);
    drawing_.setCurrentTextStyle(QStringLiteral("0"));
    PlotOriginX = PlotOriginY = 0;
    // The values of a new control leave it a new drawing.
    drawing_.state()->FileStatus = 0;
}

// --- persistence ----------------------------------------------------------------------------------

void Planix::ReadProperties(PlanixPropertyBag &bag)
{
    // The helpers read a QVariant and convert it. The default covers a missing key; a stored value
    // that cannot be converted to a number becomes 0, not the default.
    auto f = [&](const char *k, double def) { return bag.ReadProperty(QLatin1String(k), def).toFloat(); };
    auto d = [&](const char *k, double def) { return bag.ReadProperty(QLatin1String(k), def).toDouble(); };
    auto i = [&](const char *k, int def) { return bag.ReadProperty(QLatin1String(k), def).toInt(); };
    auto b = [&](const char *k, bool def) { return bag.ReadProperty(QLatin1String(k), def).toBool(); };
    auto s = [&](const char *k, const QString &def) { return bag.ReadProperty(QLatin1String(k), def).toString(); };
    // The name is fetched here but the file is read near the end, once the other values are in
    // place.
    const QString file = s("FileName", {});
    PlotScale = f("PlotScale", 0);
    PictureScaleMode = i("PictureScaleMode", 0);
    PictureScaleX = f("PictureScaleX", 1);
    PictureScaleY = f("PictureScaleY", 1);
    PlotMode = i("PlotMode", 0);
    PlotRotation = i("PlotRotation", 0);
    PlotRendering = i("PlotRendering", 0);
    plotPenWidth_ = int16_t(i("PlotPenWidth", 1));
    // Written into the state directly, without the setter, because this restores a saved value and
    // is no change to the drawing.
    drawing_.state()->FileStatus = int16_t(i("FileStatus", 0));
    // The system colours do not fit a positive int. The cast keeps their bits, and PlanixColore
    // turns them back to unsigned before it tests them.
    backColor_ = i("BackColor", int(0x80000005u));
    GridColor = i("GridColor", int(0x80000004u));
    foreColor_ = i("ForeColor", int(0x80000012u));
    // foreColor_ was assigned without its setter, so the canvas has to be told here.
    canvas_->setForeColor(foreColor_);
    borderStyle_ = int16_t(i("BorderStyle", 1));
    mousePointer_ = int16_t(i("MousePointer", 0));
    Picture = bag.ReadProperty(QStringLiteral("Picture"), QImage()).value<QImage>();
    drawing_.MinX = f("MinX", 0);
    drawing_.MinY = f("MinY", 0);
    drawing_.MaxX = f("MaxX", 0);
    drawing_.MaxY = f("MaxY", 0);
    setZoomInOutPercent(f("ZoomInOutPercent", 50));
    drawing_.BaseX = d("BaseX", 0);
    drawing_.BaseY = d("BaseY", 0);
    PictureBaseX = f("PictureBaseX", 0);
    PictureBaseY = f("PictureBaseY", 0);
    PictureWidth = f("PictureWidth", 0);
    PictureHeight = f("PictureHeight", 0);
    // A bag saved without the scale factors shows the drawing at its own scale, not collapsed.
    ScaleX = f("ScaleX", 1);
    ScaleY = f("ScaleY", 1);
    TranslationX = f("TranslationX", 0);
    TranslationY = f("TranslationY", 0);
    setRotationAngle(f("RotationAngle", 0));
    autoRedraw_ = b("AutoRedraw", false);
    PlanixPaletteSettings &pal = PlanixPalette();
    pal.PaletteCaption = s("PaletteCaption", QStringLiteral("Select Color"));
    pal.PaletteCancelButtonText = s("PaletteCancelButtonText", QStringLiteral("Cancel"));
    pal.PaletteOkButtonText = s("PaletteOkButtonText", QStringLiteral("Ok"));
    pal.PaletteWindowLeft = i("PaletteWindowLeft", 1000);
    pal.PaletteWindowTop = i("PaletteWindowTop", 1000);
    pal.PaletteWindowPos = int16_t(i("PaletteWindowPos", 1));
    PlotMarginLeft = f("PlotMarginLeft", 0);
    PlotMarginRight = f("PlotMarginRight", 0);
    PlotMarginTop = f("PlotMarginTop", 0);
    PlotMarginBottom = f("PlotMarginBottom", 0);
    ShowPlotMargins = b("ShowPlotMargins", true);
    AxesColor = i("AxesColor", 255);
    drawing_.ShowAxes = b("ShowAxes", false);
    drawing_.ShowBasePoint = b("ShowBasePoint", false);
    ShowGrid = b("ShowGrid", false);
    DrawingComment = s("DrawingComment", {});
    drawing_.ShowLimits = b("ShowLimits", false);
    setMouseIcon(bag.ReadProperty(QStringLiteral("MouseIcon"), QImage()).value<QImage>());
    setFont(bag.ReadProperty(QStringLiteral("Font"), font()).value<QFont>());
    PlotDocumentName = s("PlotDocumentName", QStringLiteral("Morvek Planix ActiveX Control"));
    ScrollBars = b("ScrollBars", false);
    pal.PaletteButtonsWidth = i("PaletteButtonsWidth", 1000);
    toolTipText_ = s("ToolTipText", {});
    PlotAspectRatio = f("PlotAspectRatio", 1);
    DisplayAspectRatio = f("DisplayAspectRatio", 1);
    const int colour = i("CurrentColor", 256);
    const QString style = s("CurrentTextStyle", QStringLiteral("0"));
    PlotOriginX = f("PlotOriginX", 0);
    PlotOriginY = f("PlotOriginY", 0);
    // Colour and style are restored as saved, without their setters' checks.
    const int status = drawing_.FileStatus();
    // A number outside the range is brought to its nearest end: 300 becomes 256, -5 becomes 0. In
    // DXF these ends stand for BYBLOCK (0) and BYLAYER (256).
    drawing_.setCurrentColor(std::clamp(colour, 0, 256));
    {
        // The flag is put back to what it was, not simply cleared: if the properties are loaded
        // during a read, that read must still count as running afterwards.
        const bool reading = drawing_.state()->ReadInProgress;
        drawing_.state()->ReadInProgress = true;   // no style check while loading
        drawing_.setCurrentTextStyle(style);
        drawing_.state()->ReadInProgress = reading;
    }
    // The two setters above may mark the drawing as changed. The status from the bag is put back,
    // so that loading properties does not count as an edit.
    drawing_.state()->FileStatus = status;
    // A read fits the view to the drawing, through PlanixControlCanvas. Done before the limits and
    // scales of the bag were restored, that fit would be overwritten by them.
    if (!file.isEmpty())
        drawing_.ReadDXF(file);
    drawMode_ = int16_t(i("DrawMode", 13));
    enabled_ = true;
}

// A third argument is the default at which a value is left out, and has to match the fallback in
// ReadProperties: CurrentColor 256 is not stored and comes back as 256. Values without a third
// argument are stored at each save, as the fallback there may differ from what a new control
// holds.
void Planix::WriteProperties(PlanixPropertyBag &bag) const
{
    // The default of this parameter is an invalid QVariant, which WriteProperty takes as a value
    // to be stored unconditionally.
    auto w = [&](const char *k, const QVariant &v, const QVariant &def = {}) { bag.WriteProperty(QLatin1String(k), v, def); };
    const PlanixPaletteSettings &pal = PlanixPalette();
    w("FileName", drawing_.filename(), QString());
    w("BackColor", backColor_, int(0x80000005u));
    w("ForeColor", foreColor_, int(0x80000012u));
    w("GridColor", GridColor, int(0x80000004u));
    w("BorderStyle", borderStyle_, 1);
    w("MousePointer", mousePointer_, 0);
    w("Picture", Picture);
    w("PlotMode", PlotMode);
    w("PictureScaleMode", PictureScaleMode);
    w("PlotRendering", PlotRendering);
    w("PlotRotation", PlotRotation);
    w("PlotPenWidth", plotPenWidth_);
    w("FileStatus", drawing_.FileStatus());
    w("MinX", MinX());
    w("MinY", MinY());
    w("MaxX", MaxX());
    w("MaxY", MaxY());
    w("ScaleX", ScaleX);
    w("ScaleY", ScaleY);
    w("TranslationX", TranslationX);
    w("TranslationY", TranslationY);
    w("PlotScale", PlotScale);
    w("BaseX", BaseX());
    w("BaseY", BaseY());
    w("PictureBaseX", PictureBaseX);
    w("PictureBaseY", PictureBaseY);
    w("PictureWidth", PictureWidth);
    w("PictureHeight", PictureHeight);
    w("PictureScaleX", PictureScaleX);
    w("PictureScaleY", PictureScaleY);
    w("RotationAngle", RotationAngle());
    // Stored for information; ReadProperties does not read it back.
    w("Version", Version(), QStringLiteral("0"));
    w("ZoomInOutPercent", ZoomInOutPercent());
    w("AutoRedraw", autoRedraw_, false);
    w("PaletteCaption", pal.PaletteCaption, 0);
    w("PaletteCancelButtonText", pal.PaletteCancelButtonText, 0);
    w("PaletteOkButtonText", pal.PaletteOkButtonText, 0);
    w("PaletteWindowLeft", pal.PaletteWindowLeft, 1000);
    w("PaletteWindowTop", pal.PaletteWindowTop, 1000);
    w("PaletteWindowPos", pal.PaletteWindowPos, 1);
    w("PlotMarginLeft", PlotMarginLeft, 0.0f);
    w("PlotMarginRight", PlotMarginRight, 0.0f);
    w("PlotMarginTop", PlotMarginTop, 0.0f);
    w("PlotMarginBottom", PlotMarginBottom, 0.0f);
    w("ShowPlotMargins", ShowPlotMargins, true);
    w("AxesColor", AxesColor, 255);
    w("ShowAxes", drawing_.ShowAxes, false);
    w("ShowBasePoint", drawing_.ShowBasePoint, false);
    w("ShowGrid", ShowGrid, false);
    w("DrawingComment", DrawingComment, QString());
    w("ShowLimits", drawing_.ShowLimits, false);
    w("MouseIcon", mouseIcon_, 0);
    w("Font", surfaceFont_, 0);
    w("PlotDocumentName", PlotDocumentName, QStringLiteral("Morvek Planix ActiveX Control"));
    w("ScrollBars", ScrollBars, false);
    w("PaletteButtonsWidth", pal.PaletteButtonsWidth, 1000);
    w("ToolTipText", toolTipText_, QString());
    w("PlotAspectRatio", PlotAspectRatio, 1.0f);
    w("DisplayAspectRatio", DisplayAspectRatio, 1.0f);
    w("CurrentColor", drawing_.CurrentColor(), 256);
    w("CurrentTextStyle", drawing_.CurrentTextStyle(), QStringLiteral("0"));
    w("PlotOriginX", PlotOriginX, 0.0f);
    w("PlotOriginY", PlotOriginY, 0.0f);
    w("DrawMode", drawMode_, 13);
}

// --- property setters -----------------------------------------------------------------------------

void Planix::setBackColor(int32_t c)
{
    // The setters that redraw share an order: store, announce, redraw. A listener to
    // PropertyChanged thus finds the new value already in place, and a further change it makes is
    // included in the redraw that follows.
    backColor_ = c;
    changed(QStringLiteral("BackColor"));
    designRedraw();
}

void Planix::setForeColor(int32_t c)
{
    foreColor_ = c;
    // ACI colours 7 and 255 follow it, for every control.
    if (canvas_)
        canvas_->setForeColor(c);
    changed(QStringLiteral("ForeColor"));
    designRedraw();
}

void Planix::setBorderStyle(int32_t v)
{
    borderStyle_ = int16_t(v);
    // The border width follows the style: style 1 takes 2 pixels, any other takes none.
    BorderPixels = borderStyle_ == 1 ? 2 : 0;
    changed(QStringLiteral("BorderStyle"));
}

void Planix::setMousePointer(int32_t v)
{
    // Pointer 3 is stored as 99, the value that stands for the icon in mouseIcon_, so the property
    // reads back as 99. Without an icon 99 falls through to the last branch and the surface shows
    // the inherited cursor.
    mousePointer_ = v == 3 ? 99 : v;
    if (mousePointer_ == 99 && !mouseIcon_.isNull())
        surfaceWidget_->setCursor(QCursor(QPixmap::fromImage(mouseIcon_)));
    else if (mousePointer_ == 11)
        surfaceWidget_->setCursor(Qt::WaitCursor);
    else if (mousePointer_ == 2)
        surfaceWidget_->setCursor(Qt::CrossCursor);
    else
        surfaceWidget_->unsetCursor();
    changed(QStringLiteral("MousePointer"));
}

void Planix::setMouseIcon(const QImage &i)
{
    mouseIcon_ = i;
    changed(QStringLiteral("MouseIcon"));
}

void Planix::setFont(const QFont &f)
{
    surfaceFont_ = f;
    surfaceWidget_->setFont(f);
    changed(QStringLiteral("Font"));
}

void Planix::setAutoRedraw(bool v)
{
    autoRedraw_ = v;
    changed(QStringLiteral("AutoRedraw"));
}

void Planix::setDrawMode(int16_t v)
{
    drawMode_ = v;
    changed(QStringLiteral("DrawMode"));
}

void Planix::setMinX(float v)
{
    // The base class is named because this method hides the one it extends; without the prefix it
    // would call itself endlessly.
    PlanixDisplay::setMinX(v);
    changed(QStringLiteral("MinX"));
    designRedraw();
}
void Planix::setMinY(float v)
{
    PlanixDisplay::setMinY(v);
    changed(QStringLiteral("MinY"));
    designRedraw();
}
void Planix::setMaxX(float v)
{
    PlanixDisplay::setMaxX(v);
    changed(QStringLiteral("MaxX"));
    designRedraw();
}
void Planix::setMaxY(float v)
{
    PlanixDisplay::setMaxY(v);
    changed(QStringLiteral("MaxY"));
    designRedraw();
}

void Planix::setBaseXProperty(double v)
{
    setBaseX(v);
    changed(QStringLiteral("BaseX"));
    designRedraw();
}

void Planix::setBaseYProperty(double v)
{
    setBaseY(v);
    changed(QStringLiteral("BaseY"));
}

void Planix::setRotationAngleProperty(float v)
{
    setRotationAngle(v);
    changed(QStringLiteral("RotationAngle"));
    designRedraw();
}

void Planix::setScaleXProperty(float v)
{
    ScaleX = v;
    changed(QStringLiteral("ScaleX"));
    designRedraw();
}

void Planix::setScaleYProperty(float v)
{
    ScaleY = v;
    changed(QStringLiteral("ScaleY"));
    designRedraw();
}

void Planix::setTranslationXProperty(float v)
{
    TranslationX = v;
    changed(QStringLiteral("TranslationX"));
    designRedraw();
}

void Planix::setTranslationYProperty(float v)
{
    TranslationY = v;
    changed(QStringLiteral("TranslationY"));
    designRedraw();
}

void Planix::setZoomInOutPercentProperty(float v)
{
    setZoomInOutPercent(v);
    changed(QStringLiteral("ZoomInOutPercent"));
}

// With object false this redraws like the other setters, in design mode. With object true it
// regenerates at once in user mode as well; the one case held back is a read in progress while in
// user mode.
void Planix::setPictureProperty(const QImage &p, bool object)
{
    setPicture(p);
    changed(QStringLiteral("Picture"));
    if (!object)
        designRedraw();
    else if (!drawing_.ReadInProgress() || !UserMode)
        Regen();
}

void Planix::setFilename(const QString &name)
{
    // A name reads that file; an empty name means a new, empty drawing.
    if (!name.isEmpty()) {
        drawing_.ReadDXF(name);
    } else {
        Clear();
        drawing_.NewDrawing();
        // syncCanvas finds pictures by handle. Left here, they would turn up in a later drawing
        // that happens to use the same handles.
        ImmaginiDisegno.clear();
    }
    changed(QStringLiteral("FileName"));
}

bool Planix::setVersion(const QString &v)
{
    if (v != Version())
        return false;   // read only: only its own text is accepted
    changed(QStringLiteral("Version"));
    return true;
}

bool Planix::setToolTipText(const QString &t)
{
    // The text can be changed in design mode only; in user mode it stays as it was and the caller
    // gets false.
    if (UserMode)
        return false;
    toolTipText_ = t;
    changed(QStringLiteral("ToolTipText"));
    return true;
}

void Planix::setEnabledProperty(bool v)
{
    enabled_ = v;
    changed(QStringLiteral("Enabled"));
    // The surface and the two bars stop taking input; the Qt enabled state of the control widget
    // itself is left alone.
    surfaceWidget_->setEnabled(v);
    hScroll_->setEnabled(v);
    vScroll_->setEnabled(v);
}

// --- surface, painting ----------------------------------------------------------------------------

void Planix::layoutSurface()
{
    // Brings the surface, the canvas and the layers to the size of the control. It runs on a
    // resize and again before each redraw, so painting starts from the current size.
    surfaceWidget_->setGeometry(0, 0, width(), height());
    SurfaceWidth = width();
    SurfaceHeight = height();
    if (canvas_)
        canvas_->Resize(width(), height());
    // At least one pixel each way: a QImage with a zero side is null and cannot be painted on.
    layerSize_ = QSize(std::max(1, width()), std::max(1, height()));
    // A layer of another size is dropped with its content, not scaled, because it was drawn in
    // pixels of the old surface. It is made again when next needed.
    if (!fills_.isNull() && fills_.size() != layerSize_)
        fills_ = QImage();
    if (!rubber_.isNull() && rubber_.size() != layerSize_)
        rubber_ = QImage();
}

QImage &Planix::fillsLayer()
{
    // Made on first use, so a control that never fills a shape holds no such image. It starts
    // transparent, so the canvas shows through wherever nothing was filled.
    if (fills_.isNull()) {
        fills_ = QImage(layerSize_, QImage::Format_ARGB32_Premultiplied);
        fills_.fill(Qt::transparent);
    }
    return fills_;
}

QImage &Planix::rubberLayer()
{
    if (rubber_.isNull()) {
        // Black is the neutral colour here: XOR with white turns it white, and the difference
        // taken in SurfaceImage leaves the picture unchanged under it.
        rubber_ = QImage(layerSize_, QImage::Format_RGB32);
        rubber_.fill(Qt::black);
    }
    return rubber_;
}

void Planix::resizeEvent(QResizeEvent *)
{
    layoutSurface();
}

// The canvas has fields of its own for these settings, and a change in the control reaches them
// here, before a redraw. A new setting that affects painting must be copied here too, or the
// canvas goes on painting with its old value.
void Planix::syncCanvas()
{
    PlanixCanvas &c = *canvas_;
    c.ScaleX = ScaleX, c.ScaleY = ScaleY, c.RotationAngle = RotationAngle();
    c.TranslationX = TranslationX, c.TranslationY = TranslationY;
    c.DisplayAspectRatio = DisplayAspectRatio;
    c.BackColor = backColor_;
    if (c.ForeColor() != foreColor_)
        c.setForeColor(foreColor_);
    c.AxesColor = AxesColor, c.GridColor = GridColor, c.ShowGrid = ShowGrid;
    c.ScrollBars = ScrollBars;
    c.BorderStyle = borderStyle_;
    c.Picture = Picture, c.PictureScaleMode = PictureScaleMode;
    c.PictureBaseX = PictureBaseX, c.PictureBaseY = PictureBaseY;
    c.PictureWidth = PictureWidth, c.PictureHeight = PictureHeight;
    c.PictureScaleX = PictureScaleX, c.PictureScaleY = PictureScaleY;
    c.PlotMode = PlotMode, c.PlotRotation = PlotRotation, c.PlotRendering = PlotRendering;
    c.PlotScale = PlotScale, c.PlotMarginLeft = PlotMarginLeft, c.PlotMarginRight = PlotMarginRight;
    c.PlotMarginTop = PlotMarginTop, c.PlotMarginBottom = PlotMarginBottom, c.ShowPlotMargins = ShowPlotMargins;
    c.PlotOriginX = PlotOriginX, c.PlotOriginY = PlotOriginY, c.PlotAspectRatio = PlotAspectRatio;
    c.setPlotPenWidth(plotPenWidth_);
    c.PlotDocumentName = PlotDocumentName;
    // Pictures of IMAGE entities: the private picture folder, then the control's memory.
    c.painter().PictureFolders = QStringList{CartellaImmaginiDisegno()};
    // The picture is looked up when the painter asks, so later changes to ImmaginiDisegno are
    // seen. The dot after the handle keeps handle 1A from matching a name made for 1A2. Case is
    // ignored, as handles are hexadecimal text. No match gives an empty array. The lambda holds
    // this, which is one reason the canvas must not outlive the control.
    c.painter().ProjectPicture = [this](const QString &name) -> QByteArray {
        for (const auto &[handle, bytes] : ImmaginiDisegno)
            if (name.contains(QStringLiteral("~temppicDXF_") + handle + QLatin1Char('.'), Qt::CaseInsensitive))
                return bytes;
        return {};
    };
}

// Both layers go back to their neutral colour but stay allocated for the next use.
void Planix::clearLayers()
{
    if (!fills_.isNull())
        fills_.fill(Qt::transparent);
    if (!rubber_.isNull())
        rubber_.fill(Qt::black);
}

QImage Planix::SurfaceImage() const
{
    // A deep copy, so that the fills and bands painted below stay out of the canvas's own picture
    // and can be cleared apart from it.
    QImage out = canvas_->Image().copy();
    // Until the canvas has painted at the current size its image may differ from the surface. It
    // is laid at the top left over the background colour: a smaller one is padded, a larger one
    // cut.
    if (out.size() != layerSize_) {
        QImage full(layerSize_, QImage::Format_RGB32);
        full.fill(PlanixColore(backColor_));
        QPainter p(&full);
        p.drawImage(0, 0, out);
        out = full;
    }
    // A layer not yet made is clear (transparent fills, black rubber bands): drawing it changes nothing.
    if (fills_.isNull() && rubber_.isNull())
        return out;
    QPainter p(&out);
    if (!fills_.isNull())
        p.drawImage(0, 0, fills_);
    // The difference with black leaves a pixel as it is, and with white inverts it: 200 becomes
    // 55. Bands therefore show on light and dark ground alike. They come after the fills and so
    // cross them visibly.
    p.setCompositionMode(QPainter::CompositionMode_Difference);
    if (!rubber_.isNull())
        p.drawImage(0, 0, rubber_);
    return out;
}

void Planix::applyScrollBars()
{
    const PlanixScrollBar &h = canvas_->HScroll(), &v = canvas_->VScroll();
    // The calls below change range and value. Without the blockers the bars would report that as
    // scrolling, and HScrollChange and VScrollChange would move the view that is being shown.
    const QSignalBlocker bh(hScroll_), bv(vScroll_);
    const int bar = canvas_->ScrollBarSizePx;
    hScroll_->setVisible(h.Visible);
    vScroll_->setVisible(v.Visible);
    // The vertical bar runs from its Min at the top down to 0: shown inverted.
    hScroll_->setRange(std::min(h.Min, h.Max), std::max(h.Min, h.Max));
    hScroll_->setSingleStep(h.SmallChange);
    hScroll_->setPageStep(h.LargeChange);
    hScroll_->setValue(h.Value);
    // Min may be the larger end, while QScrollBar wants the smaller first: Min 500 and Max 0 give
    // the range 0 to 500.
    vScroll_->setRange(std::min(v.Min, v.Max), std::max(v.Min, v.Max));
    vScroll_->setInvertedAppearance(true);
    vScroll_->setSingleStep(v.SmallChange);
    vScroll_->setPageStep(v.LargeChange);
    vScroll_->setValue(v.Value);
    // When both bars show, each stops short of the corner they would share: with bars of 16 pixels
    // in a control 800 wide, the horizontal one is 784 long.
    hScroll_->setGeometry(0, height() - bar, width() - (v.Visible ? bar : 0), bar);
    vScroll_->setGeometry(width() - bar, 0, bar, height() - (h.Visible ? bar : 0));
}

void Planix::ClearSurface()
{
    if (canvas_)
        canvas_->ClearSurface();
    clearLayers();
    surfaceWidget_->update();
}

void Planix::Clear() { ClearSurface(); }

void Planix::Refresh()
{
    DrawingInProgress = true;
    // The order matters: the size first, then the settings, then the scale worked out from both,
    // and only then the painting. Fills and rubber bands do not survive this, so a caller that
    // wants them must draw them again afterwards.
    layoutSurface();
    syncCanvas();
    clearLayers();
    SetupScale();
    canvas_->Refresh();
    DrawingInProgress = false;
    surfaceWidget_->update();
}

void Planix::Regen()
{
    DrawingInProgress = true;
    // The same preparation as in Refresh, with the canvas regenerating in place of refreshing. A
    // step added to one is needed in the other, since both rely on the canvas having current
    // settings.
    layoutSurface();
    syncCanvas();
    clearLayers();
    SetupScale();
    canvas_->Regen();
    DrawingInProgress = false;
    surfaceWidget_->update();
}

void Planix::DrawBlock(const QString &BlockName)
{
    // The painter's block display also moves the drawing's limits and extents to the block's: the
    // view shows the block, the drawing keeps its own.
    const double e[4] = {drawing_.EXTMINx, drawing_.EXTMINy, drawing_.EXTMAXx, drawing_.EXTMAXy};
    const float l[4] = {drawing_.LIMMINx, drawing_.LIMMINy, drawing_.LIMMAXx, drawing_.LIMMAXy};
    layoutSurface();
    syncCanvas();
    clearLayers();
    canvas_->ShowBlock(BlockName);
    // The saved values must go back as soon as the block is shown. An early return between the
    // call and these lines would leave the drawing with the block's limits, and a later save would
    // write them.
    drawing_.EXTMINx = e[0], drawing_.EXTMINy = e[1], drawing_.EXTMAXx = e[2], drawing_.EXTMAXy = e[3];
    drawing_.LIMMINx = l[0], drawing_.LIMMINy = l[1], drawing_.LIMMAXx = l[2], drawing_.LIMMAXy = l[3];
    // The view's window is set after the restore and from the block's extents, so coordinates and
    // later zooming refer to the block on screen.
    PlanixDisplay::setWindow(BlockExtMinX, BlockExtMinY, BlockExtMaxX, BlockExtMaxY);
    surfaceWidget_->update();
}

int32_t Planix::GetRGBColor(int ACIColor) { return PlanixColors::GetRGBColor(ACIColor); }

int32_t Planix::GetEntity(float X, float Y) { return canvas_->GetEntity(X, Y); }

bool Planix::WriteDXF(const QString &DXFFileName, bool OnlyEntities, int16_t Precision, int16_t DXFVersion)
{
    // The leading colons reach the free function; without them the name would be that of this
    // method.
    return ::WriteDXF(drawing_, DXFFileName, OnlyEntities, Precision, DXFVersion, [this](int32_t total, int32_t done) {
        // A handler of WriteStatus may itself cause another report, for instance by starting a
        // second write. Such a report is dropped, not queued. WriteDXFBlock uses the same flag, so
        // the guard holds across both.
        if (writeStatusBusy_)
            return;
        writeStatusBusy_ = true;
        emit WriteStatus(total, done);
        writeStatusBusy_ = false;
    });
}

bool Planix::WriteDXFBlock(const QString &BlockName, const QString &DXFFileName, int16_t Precision, int16_t DXFVersion)
{
    return ::WriteDXFBlock(drawing_, BlockName, DXFFileName, Precision, DXFVersion, [this](int32_t total, int32_t done) {
        if (writeStatusBusy_)
            return;
        writeStatusBusy_ = true;
        emit WriteStatus(total, done);
        writeStatusBusy_ = false;
    });
}

bool Planix::SaveBMP(const QString &BMPFileName)
{
    QString name = BMPFileName;
    // The ending is compared without regard to case: plan.BMP is kept, plan becomes plan.bmp, and
    // plan.png becomes plan.png.bmp.
    if (name.right(4).toLower() != QLatin1String(".bmp"))
        name += QStringLiteral(".bmp");
    // What is saved is the composed surface, including fills and any rubber band still showing.
    if (!SurfaceImage().save(name, "BMP")) {
        // The error is raised through the drawing, whose Error signal the constructor passes on as
        // the control's own.
        drawing_.RaiseError(124, QStringLiteral("Impossibile scrivere l'immagine '%1'").arg(name));
        return false;
    }
    return true;
}

void Planix::DrawLine(float X1, float Y1, float X2, float Y2, int32_t Color) { canvas_->DrawLine(X1, Y1, X2, Y2, Color); }

void Planix::DrawText(const QString &Text, float X1, float Y1, int32_t Color) { canvas_->DrawText(Text, X1, Y1, Color); }

int32_t Planix::CoordXtoPixel(float X) const
{
    const PlanixViewTransform &v = canvas_->view();
    // A zero width means the canvas has no view to convert with yet; the view's own formula takes
    // over and a division by zero is avoided.
    if (v.ScaleWidth == 0)
        return PlanixDisplay::CoordXtoPixel(X);
    const double px = std::nearbyint(v.WorldToDeviceX(X));
    // At a strong zoom a far point can lie beyond the range of int32_t, and converting such a
    // double would be undefined. The clamp keeps it at the nearest end, still far outside the
    // surface.
    return int32_t(std::clamp(px, -2147483648.0, 2147483647.0));
}

int32_t Planix::CoordYtoPixel(float Y) const
{
    const PlanixViewTransform &v = canvas_->view();
    // ScaleWidth answers for both axes, so X and Y change over to the canvas view at the same
    // moment.
    if (v.ScaleWidth == 0)
        return PlanixDisplay::CoordYtoPixel(Y);
    const double py = std::nearbyint(v.WorldToDeviceY(Y));
    return int32_t(std::clamp(py, -2147483648.0, 2147483647.0));
}

float Planix::PixelXtoCoord(int32_t X) const
{
    const PlanixViewTransform &v = canvas_->view();
    // The inverse of CoordXtoPixel, with the same fallback. The result is computed in double and
    // narrowed to float at the end.
    return v.ScaleWidth == 0 ? PlanixDisplay::PixelXtoCoord(X) : float(v.DeviceToWorldX(X));
}

float Planix::PixelYtoCoord(int32_t Y) const
{
    const PlanixViewTransform &v = canvas_->view();
    return v.ScaleWidth == 0 ? PlanixDisplay::PixelYtoCoord(Y) : float(v.DeviceToWorldY(Y));
}

void Planix::PopupMenu(QMenu *menu, const QVariant &X, const QVariant &Y)
{
    if (!menu)
        return;
    // The position is in pixels of the control and counts only when both values are given;
    // otherwise the menu opens at the mouse pointer. exec returns once the menu is closed.
    const QPoint at = X.isValid() && Y.isValid() ? mapToGlobal(QPoint(X.toInt(), Y.toInt())) : QCursor::pos();
    menu->exec(at);
}

void Planix::FillPolygonPixels(const std::vector<QPoint> &points, uint32_t rgb)
{
    // The points are surface pixels, not drawing coordinates. The fill lies on its own layer, so
    // it stays in place until the next redraw or resize and does not follow the drawing.
    QPainter p(&fillsLayer());
    // The mask clears the top byte, so a value with its high bit set is not taken for a system
    // colour.
    p.setBrush(PlanixColore(int32_t(rgb & 0xFFFFFF)));
    // No pen is set, so the painter's default one adds a thin black outline.
    p.drawPolygon(points.data(), int(points.size()));
    surfaceWidget_->update();
}

void Planix::FillEllipsePixels(const QRect &box, uint32_t rgb)
{
    QPainter p(&fillsLayer());
    p.setBrush(PlanixColore(int32_t(rgb & 0xFFFFFF)));
    p.drawEllipse(box);
    surfaceWidget_->update();
}

// --- rubber bands ---------------------------------------------------------------------------------

void Planix::rubber(const std::function<void(QPainter &, const std::function<QPointF(double, double)> &)> &draw)
{
    // The layer is drawn with XOR: a first stroke turns black to white, the same stroke again
    // turns it back to black. The callers below use this by drawing the previous band, which
    // vanishes, and then the new one. It works only if both strokes hit the same pixels, so keep
    // the pen and the order of the points the same for old and new.
    QPainter p(&rubberLayer());
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen pen(Qt::white);
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Coordinates are rounded to whole pixels by the same conversion for both strokes, so an
    // erased band leaves no remains from rounding.
    const auto px = [this](double x, double y) {
        return QPointF(CoordXtoPixel(float(x)), CoordYtoPixel(float(y)));
    };
    draw(p, px);
    surfaceWidget_->update();
}

void Planix::ShowRubberBox(float X1, float Y1, float X2, float Y2)
{
    rubber([&](QPainter &p, const auto &px) {
        // The previous box, up to the last mouse position, goes first and is erased; the next line
        // draws the box to the new corner. normalized() turns the negative sizes of a drag to the
        // left or upwards into positive ones.
        p.drawRect(QRectF(px(X1, Y1), px(LastMouseX, LastMouseY)).normalized());
        p.drawRect(QRectF(px(X1, Y1), px(X2, Y2)).normalized());
    });
}

void Planix::ShowRubberLine(float X1, float Y1, float X2, float Y2)
{
    rubber([&](QPainter &p, const auto &px) {
        p.drawLine(px(X1, Y1), px(LastMouseX, LastMouseY));
        p.drawLine(px(X1, Y1), px(X2, Y2));
    });
}

void Planix::ShowRubberCircle(float Xc, float Yc, float X2, float Y2, float StartAngle, float EndAngle)
{
    // The old radius is the distance from the centre to the last mouse position, the new one the
    // distance to the given point.
    const double rOld = std::hypot(LastMouseX - Xc, LastMouseY - Yc), rNew = std::hypot(double(X2) - Xc, double(Y2) - Yc);
    rubber([&](QPainter &p, const auto &px) {
        for (double r : {rOld, rNew}) {
            // Drawing coordinates grow upwards and pixels downwards, so the top left corner of the
            // box is at Yc + r.
            const QRectF box(px(Xc - r, Yc + r), px(Xc + r, Yc - r));
            // Both angles at 0 ask for a full circle.
            if (StartAngle == 0 && EndAngle == 0) {
                p.drawEllipse(box);
            } else {
                // The arc runs anticlockwise from start to end and may pass through 0: from 350 to
                // 10 the difference is -340, and 360 more gives a span of 20 degrees.
                double span = EndAngle - StartAngle;
                if (span <= 0)
                    span += 360;
                // Qt takes arc angles in sixteenths of a degree: 90 degrees are passed as 1440.
                p.drawArc(box, int(StartAngle * 16), int(span * 16));
            }
        }
    });
}

void Planix::ShowRubberAlignedDimension(float X1, float Y1, float X2, float Y2, float DimensionLineLocation)
{
    const double L = std::hypot(double(X2) - X1, double(Y2) - Y1);
    // Two equal points give no direction, and L is a divisor below.
    if (L == 0)
        return;
    const double alpha = drawing_.SegmentAngle(X1, Y1, X2, Y2);
    // The direction at right angles to the measured segment, in radians; the dimension line is
    // moved along it.
    const double beta = alpha * drawing_.Pi / 180 + drawing_.Pi / 2;
    // The signed distance of the last mouse position from the line through the two points,
    // positive to the left of the way from first to second. For (0,0), (10,0) and a mouse at (3,4)
    // it is (4 * 10) / 10 = 4. It gives the previous band, so the caller must have worked out
    // DimensionLineLocation in the same way for that band to be erased.
    const double e = ((LastMouseY - Y1) * X2 + (Y2 - LastMouseY) * X1 + (Y1 - Y2) * LastMouseX) / L;
    rubber([&](QPainter &p, const auto &px) {
        // Two extension lines and the dimension line between their ends, first at the old
        // distance, then at the new.
        for (double D : {e, double(DimensionLineLocation)}) {
            const double ax = X1 + D * std::cos(beta), ay = Y1 + D * std::sin(beta);
            const double bx = X2 + D * std::cos(beta), by = Y2 + D * std::sin(beta);
            p.drawLine(px(X1, Y1), px(ax, ay));
            p.drawLine(px(X2, Y2), px(bx, by));
            p.drawLine(px(ax, ay), px(bx, by));
        }
    });
}

// --- palette --------------------------------------------------------------------------------------

int16_t Planix::ShowPalette(int16_t ACIColor)
{
    // The dialog runs an event loop, so a handler could ask for it again. The second call returns
    // 0 at once, not the colour it was given.
    if (paletteOpen_)
        return 0;
    selectedPaletteColor_ = ACIColor;
    paletteOpen_ = true;
    // A dialog supplied by the host takes the place of the built-in one; the palette settings are
    // then not consulted here.
    if (DialogoPalette) {
        selectedPaletteColor_ = DialogoPalette(ACIColor);
    } else {
        // The painter's palette dialog, with this program's palette settings.
        const PlanixPaletteSettings &mine = PlanixPalette();
        // Copied at each opening, so a setting changed since the last time takes effect.
        PaletteSettings &dlg = PaletteOptions();
        dlg.Caption = mine.PaletteCaption;
        dlg.OkButtonText = mine.PaletteOkButtonText;
        dlg.CancelButtonText = mine.PaletteCancelButtonText;
        dlg.ButtonsWidthTwips = mine.PaletteButtonsWidth;
        dlg.WindowPos = mine.PaletteWindowPos;
        dlg.WindowLeftTwips = mine.PaletteWindowLeft;
        dlg.WindowTopTwips = mine.PaletteWindowTop;
        selectedPaletteColor_ = int16_t(::ShowPalette(ACIColor, this));
    }
    paletteOpen_ = false;
    return selectedPaletteColor_;
}

// --- surface events -------------------------------------------------------------------------------

namespace {

int16_t buttonMask(Qt::MouseButtons b)
{
    // The bits add up: left and right held together give 3.
    return int16_t((b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0));
}

int16_t shiftMask(Qt::KeyboardModifiers m)
{
    // Shift is 1, Control 2, Alt 4, so Control with Shift gives 3.
    return int16_t((m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0));
}

// The key codes the host knows (letters and digits as their upper-case character).
int16_t keyCode(int key)
{
    switch (key) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default:
        // The function keys follow one another in Qt as in the result: F1 gives 112, F5 gives 116.
        if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
            return int16_t(112 + key - Qt::Key_F1);
        // For digits and letters Qt's key value is already the character code, A being 65.
        // Anything not covered gives 0, and KeyDown and KeyUp are still sent with that code.
        if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
            return int16_t(key);
        return 0;
    }
}

}   // namespace

void Planix::SurfaceMouse(int kind, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods, QPointF pixel)
{
    int16_t button = buttonMask(buttons), shift = shiftMask(mods);
    // The position is rounded to a whole pixel before the conversion, so the coordinates sent out
    // are those of a pixel and lead back to it.
    float x = PixelXtoCoord(int32_t(std::lround(pixel.x()))), y = PixelYtoCoord(int32_t(std::lround(pixel.y())));
    // busy_ has one flag for each signal: 0 to 2 for the mouse, 3 Click, 4 DblClick, 5 KeyDown, 6
    // KeyPress, 7 KeyUp. A handler that opens a menu or dialog lets further events in; the same
    // signal is then dropped instead of entering the handler again, while the others still go out.
    bool &flag = busy_[size_t(kind)];
    if (!flag) {
        flag = true;
        if (kind == 0)
            emit MouseDown(button, shift, x, y);
        else if (kind == 1)
            emit MouseMove(button, shift, x, y);
        else
            emit MouseUp(button, shift, x, y);
        flag = false;
    }
    // Set after the signal on purpose: while a MouseMove handler runs, LastMouseX and LastMouseY
    // still hold the previous position, which the rubber bands need to erase the old shape. Moved
    // before the signal, old and new would coincide and cancel out. A release leaves them
    // unchanged.
    if (kind == 0 || kind == 1) {
        LastMouseX = x;
        LastMouseY = y;
    }
}

void Planix::SurfaceClick(bool doubleClick)
{
    bool &flag = busy_[doubleClick ? 4 : 3];
    if (flag)
        return;
    flag = true;
    if (doubleClick)
        emit DblClick();
    else
        emit Click();
    flag = false;
}

void Planix::SurfaceKey(int kind, int key, Qt::KeyboardModifiers mods, const QString &text)
{
    int16_t code = keyCode(key), shift = shiftMask(mods);
    // A press sends KeyDown and then, if the key yields a character, KeyPress. The two have
    // separate flags, so a KeyDown dropped as re-entrant does not hold back its KeyPress.
    if (kind == 0) {
        if (!busy_[5]) {
            busy_[5] = true;
            emit KeyDown(code, shift);
            busy_[5] = false;
        }
        const ushort ch = text.isEmpty() ? 0 : text.at(0).unicode();
        // Only the first character counts, and only from 1 to 255: an arrow key has no text and
        // the euro sign is 8364, so neither sends KeyPress.
        if (ch > 0 && ch < 256 && !busy_[6]) {
            int16_t ascii = int16_t(ch);
            busy_[6] = true;
            emit KeyPress(ascii);
            busy_[6] = false;
        }
    } else if (!busy_[7]) {
        busy_[7] = true;
        emit KeyUp(code, shift);
        busy_[7] = false;
    }
}
