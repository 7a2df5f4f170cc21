// The entity painter: working points and placement, pens and raster modes, the geometric types,
// block insertions, texts, polylines, splines, hatches and pictures.
#include "drawing/painter.h"

#include "drawing/planix_drawing.h"
#include "drawing/shared_routines.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Computed from the arctangent rather than a platform macro, and used by the angle conversions
// from degrees further down.
const double Pi = 4.0 * std::atan(1.0);

inline int rnd(double v) { return PlanixRound(v); }

// Drawing modes run from 1 to 4 for the broken styles. Zero and out-of-range numbers fall through
// to a solid line, so an odd value still draws something.
Qt::PenStyle qtPenStyle(int s)
{
    switch (s) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

// Turns a pen drawing mode numbered 1 to 16 into the Qt raster operation. Mode 13 has no case of
// its own and lands in the default, plain painting, as do numbers outside the range. PaintEntity
// relies on this when it passes 13 for an InvertDrawMode of zero. Mode 11 leaves the destination
// as it is, so nothing shows.
QPainter::CompositionMode rasterMode(int drawMode)
{
    switch (drawMode) {
    case 1: return QPainter::RasterOp_ClearDestination;
    case 2: return QPainter::RasterOp_NotSourceAndNotDestination;
    case 3: return QPainter::RasterOp_NotSourceAndDestination;
    case 4: return QPainter::RasterOp_NotSource;
    case 5: return QPainter::RasterOp_SourceAndNotDestination;
    case 6: return QPainter::RasterOp_NotDestination;
    case 7: return QPainter::RasterOp_SourceXorDestination;
    case 8: return QPainter::RasterOp_NotSourceOrNotDestination;
    case 9: return QPainter::RasterOp_SourceAndDestination;
    case 10: return QPainter::RasterOp_NotSourceXorDestination;
    case 11: return QPainter::CompositionMode_Destination;
    case 12: return QPainter::RasterOp_NotSourceOrDestination;
    case 14: return QPainter::RasterOp_SourceOrNotDestination;
    case 15: return QPainter::RasterOp_SourceOrDestination;
    case 16: return QPainter::RasterOp_SetDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

// The placement of PaintEntity: offset first, then scale and turn about the pivot.
struct Placer {
    // Held by reference: the placement must outlive the Placer, which holds in paintSpline and
    // paintHatch because both build it from their own parameter.
    const PlanixPlacement &pl;
    double c = 1, s = 0;
    // The sine and cosine are worked out once, since apply runs for every sampled point. With no
    // angle the defaults 1 and 0 stay in place, and apply skips the turn.
    explicit Placer(const PlanixPlacement &p) : pl(p)
    {
        if (pl.Angle != 0) {
            const double th = pl.Angle * Pi / 180;
            c = std::cos(th);
            s = std::sin(th);
        }
    }
    // Works in place and in this order, because the pivot is given in coordinates that already
    // hold the offset. With offset 10, factor 2 and pivot 10, an x of 3 becomes 13 and then 10 + 3
    // * 2 = 16. The map of paintPolyline scales before it offsets, so the two are not
    // interchangeable and paintInsert prepares a different offset for polylines.
    void apply(double &x, double &y) const
    {
        x += pl.OffsetX;
        y += pl.OffsetY;
        if (pl.FactorX != 1)
            x = pl.PivotX + (x - pl.PivotX) * pl.FactorX;
        if (pl.FactorY != 1)
            y = pl.PivotY + (y - pl.PivotY) * pl.FactorY;
        if (pl.Angle != 0) {
            const double dx = x - pl.PivotX, dy = y - pl.PivotY;
            x = pl.PivotX + dx * c - dy * s;
            y = pl.PivotY + dx * s + dy * c;
        }
    }
};

// Strokes gathered for one entity: polylines of device points, drawn with one call each.
struct Strokes {
    std::vector<QPolygon> lines;
    // A segment that starts on the pixel where the last one ended extends that polyline, and
    // another one starts a new polyline. The order of calls therefore matters: segments fed end to
    // end come out as one stroke, with proper joins and a dash pattern that runs on across the
    // vertices.
    void segment(const QPoint &a, const QPoint &b)
    {
        if (!lines.empty() && !lines.back().isEmpty() && lines.back().last() == a) {
            lines.back().append(b);
            return;
        }
        QPolygon p;
        p.reserve(2);
        p << a << b;
        lines.push_back(std::move(p));
    }
    void draw(QPainter &p) const
    {
        for (const QPolygon &l : lines)
            p.drawPolyline(l);
    }
};

// A uniform open (clamped) B-spline or one over its own knots, sampled as device points.
std::vector<QPointF> bsplinePoints(const std::vector<QPointF> &ctrl, int degree, std::vector<double> knots,
                                   bool closed, int samples)
{
    std::vector<QPointF> out;
    const int n = int(ctrl.size());
    // A single point or none has no curve, so the caller gets its input back and must cope with
    // fewer than two points.
    if (n < 2)
        return ctrl;
    // A curve of degree p needs at least p + 1 control points. Two points with degree 3 are
    // therefore drawn with degree 1, a straight line.
    int p = std::clamp(degree, 1, n - 1);
    // A knot list of the wrong length would be indexed past its end below, so it is replaced by a
    // uniform clamped one. Five control points of degree 3 need nine knots and get 0 0 0 0 1 2 2 2
    // 2, which makes the curve start and end on the outer control points.
    if (int(knots.size()) != n + p + 1) {
        knots.clear();
        for (int i = 0; i < n + p + 1; ++i)
            knots.push_back(i <= p ? 0.0 : i >= n ? double(n - p) : double(i - p));
    }
    for (size_t i = 1; i < knots.size(); ++i)
        if (knots[i] < knots[i - 1])
            return ctrl;   // knots out of order: the control polygon stands for the curve
    // The curve is defined between the knots at index p and n; the ones outside only shape its
    // ends. The negated test below also catches a range that is not a number, as well as an empty
    // one.
    const double t0 = knots[size_t(p)], t1 = knots[size_t(n)];
    if (!(t1 > t0))
        return ctrl;
    out.reserve(size_t(samples) + 1);
    std::vector<QPointF> d(size_t(p) + 1);
    // Gives samples + 1 points, both ends included. The division needs a positive count, and both
    // callers pass at least 32.
    for (int k = 0; k <= samples; ++k) {
        double t = t0 + (t1 - t0) * k / samples;
        int span = p;
        // Finds the knot interval that holds t. The search stops at n - 1, so the last sample,
        // where t equals t1, still falls in the last interval and the control points picked next
        // stay within the array.
        while (span < n - 1 && t >= knots[size_t(span + 1)])
            ++span;
        for (int j = 0; j <= p; ++j)
            d[size_t(j)] = ctrl[size_t(span - p + j)];
        // De Boor's scheme: each round blends neighbouring points until the last slot holds the
        // curve point. The inner loop runs downward because a slot needs its lower neighbour's
        // value from the round before, which an upward loop would already have overwritten.
        for (int r = 1; r <= p; ++r)
            for (int j = p; j >= r; --j) {
                const int i = span - p + j;
                const double den = knots[size_t(i + p - r + 1)] - knots[size_t(i)];
                // Repeated knots make the interval empty. A weight of 0 then keeps the lower
                // neighbour and avoids a division by zero.
                const double a = den == 0 ? 0 : (t - knots[size_t(i)]) / den;
                d[size_t(j)] = d[size_t(j - 1)] * (1 - a) + d[size_t(j)] * a;
            }
        out.push_back(d[size_t(p)]);
    }
    // Closing adds the first sample again as a straight chord. Where the curve already ends there,
    // the repeated point falls on the same pixel and paintSpline drops it.
    if (closed && !out.empty())
        out.push_back(out.front());
    return out;
}

// Accepts a plain file name and refuses path separators of either kind, a colon, and the two dot
// names, so that joining the name to a folder cannot lead out of that folder. Both paintImage and
// loadPicture test it, the first in order to report the refusal.
bool bareFileName(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1Char(':')) || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return true;
}

}   // namespace

// Tells whether X values must change sign because the entity is seen from below. It covers kinds
// that live in their own plane, except polylines with bit 8, 16 or 64 set. Insertions are handled
// by PaintEntity and paintInsert as well, since their scale and angle change too.
bool PlanixOcsMirrored(const PlanixEntity &e)
{
    if (!(e.ExtrusionZ() < 0))
        return false;
    const PlanixEntityKind &k = e.Kind();
    return k.ownPlane && (k.id != PlanixKindId::Polyline || (e.g70() & (8 | 16 | 64)) == 0);
}

// Works out the axes of a flat polyline's plane when its extrusion leans away from the Z axis.
// Whenever there is nothing to tilt, the plane is returned untouched, and paintPolyline then falls
// back on the simple mirror test.
PlanixOcsPlane PlanixPolylinePlane(const PlanixEntity &e)
{
    PlanixOcsPlane o;
    const PlanixEntityKind &k = e.Kind();
    if (k.id != PlanixKindId::Polyline && k.id != PlanixKindId::LwPolyline)
        return o;
    if (k.id == PlanixKindId::Polyline && (e.g70() & (8 | 16 | 64)) != 0)
        return o;
    double nx = e.ExtrusionX(), ny = e.ExtrusionY(), nz = e.ExtrusionZ();
    const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
    // A zero vector has no direction and would divide by zero, and an infinite or undefined length
    // is refused as well.
    if (!(len > 0) || !std::isfinite(len))
        return o;
    // Once the length is 1, an extrusion straight down passes the next test like one straight up
    // and counts as not tilted. Seen from below is dealt with by PlanixOcsMirrored instead, so the
    // two corrections do not add up.
    nx /= len, ny /= len, nz /= len;
    // The extrusion is held in single precision: a unit Z read back is off by 1e-7 at most.
    if (std::abs(nx) < 1e-6 && std::abs(ny) < 1e-6)
        return o;
    o.tilted = true;
    o.n[0] = nx, o.n[1] = ny, o.n[2] = nz;
    // Ax = (Wy or Wz) x N, Ay = N x Ax, both made unit.
    double ax[3];
    // The arbitrary axis rule of DXF. Near the Z axis the product with Wz would almost vanish, so
    // Wy is used there; either way the length divided by below stays well above zero. An extrusion
    // of (0, -1, 0) gives Ax = (1, 0, 0) and Ay = (0, 0, 1): a front view, with the vertex Y
    // running up world Z.
    if (std::abs(nx) < 1.0 / 64 && std::abs(ny) < 1.0 / 64)
        ax[0] = nz, ax[1] = 0, ax[2] = -nx;   // Wy x N
    else
        ax[0] = -ny, ax[1] = nx, ax[2] = 0;   // Wz x N
    const double al = std::sqrt(ax[0] * ax[0] + ax[1] * ax[1] + ax[2] * ax[2]);
    for (double &c : ax)
        c /= al;
    double ay[3] = {ny * ax[2] - nz * ax[1], nz * ax[0] - nx * ax[2], nx * ax[1] - ny * ax[0]};
    const double yl = std::sqrt(ay[0] * ay[0] + ay[1] * ay[1] + ay[2] * ay[2]);
    for (int i = 0; i < 3; ++i)
        o.ax[i] = ax[i], o.ay[i] = ay[i] / yl;
    // The height of the plane along its normal is stored in a different field by the two kinds of
    // polyline.
    o.elevation = k.id == PlanixKindId::Polyline ? e.Z0() : e.Elev();
    return o;
}

// ArcStep is the finest step of a curve, a thousand chords to a full turn. The default layer built
// here is the last resort of LayerOf, for a drawing that lacks even a layer "0".
PlanixPainter::PlanixPainter(PlanixDrawing &d) : ArcStep(2 * Pi / 1000), d_(d), defaultLayer_(new PlanixLayer)
{
    defaultLayer_->setLayerName(QStringLiteral("0"));
    defaultLayer_->setColor(7);
    defaultLayer_->setLayerOn(true);
}

PlanixPainter::~PlanixPainter() = default;

// Returns null for an unknown name, and a miss leaves the remembered layer in place. The memory is
// checked by name and by the number of layers, so a change that leaves both as they were needs
// ForgetLayers, which PaintDrawing calls before it starts.
const PlanixLayer *PlanixPainter::FindLayer(const QString &LayerName) const
{
    // Consecutive entities mostly share a layer: the last one found is tried first.
    if (lastLayer_ && LayerName == lastLayerName_ && d_.Layers.Count() == lastLayerCount_)
        return lastLayer_.get();
    auto l = d_.Layers.Item(LayerName);
    if (l) {
        lastLayer_ = l;
        lastLayerName_ = LayerName;
        lastLayerCount_ = d_.Layers.Count();
    }
    return l.get();
}

// Falls back from the named layer to layer "0" and then to the built-in one, so callers can use
// the reference without a test.
const PlanixLayer &PlanixPainter::LayerOf(const QString &LayerName) const
{
    if (auto l = FindLayer(LayerName))
        return *l;
    if (auto l = d_.Layers.Item(QStringLiteral("0")))
        return *l;
    return *defaultLayer_;
}

// A negative layer colour hides the layer just as the off and frozen states do.
bool PlanixPainter::LayerShown(const PlanixLayer &l) const { return l.Color() >= 0 && l.LayerOn() && !l.Frozen(); }

// An entity without a line type of its own takes that of its layer.
int PlanixPainter::PenStyleOf(const PlanixEntity &e) const
{
    return GetLineTypePenStyle(d_, e.LineType().isEmpty() ? LayerOf(e.LayerName()).LineType() : e.LineType());
}

// Colour 256 and values below 1 take the layer's colour. Zero means by block inside a block, but
// this method serves entities painted directly, which have no insertion to take a colour from;
// paintInsert settles the colours of block contents itself.
int32_t PlanixPainter::ColorOf(const PlanixEntity &e) const
{
    const int32_t c = e.Color();
    if (c == 256 || c < 1)
        return PlanixColors::GetRGBColor(LayerOf(e.LayerName()).Color());
    return PlanixColors::GetRGBColor(c);
}

// Paints one entity, and through paintInsert whatever its block holds, calling itself for the
// contents. Color is passed by reference because a text may carry its own colour and write it
// back; PaintDrawing keeps the result for later repaints. PenWidth counts on a preview, where it
// is given in twips.
void PlanixPainter::PaintEntity(PlanixTarget &t, PlanixEntity &e, const PlanixPlacement &pl, int32_t &Color,
                                int PenStyle, bool InBlock, int PenWidth)
{
    const PlanixEntityKind &kind = e.Kind();
    const PlanixKindId id = kind.id;
    const PlanixLayer &layer = LayerOf(e.LayerName());
    if (e.Visibility() == 1 || !LayerShown(layer))
        return;
    // Counts the entities that reach this point, those inside blocks included, so a small drawing
    // with heavily nested blocks still comes to an end. Hidden ones have already returned and cost
    // nothing.
    if (PrimitivesPainted++ >= PrimitiveBudget)
        return;
    QPainter &p = *t.painter;
    const PlanixViewTransform &v = t.view;

    int32_t penColor = Color;
    // Raster modes apply to a live surface. Printers, previews and metafiles keep the painter's
    // mode and the entity's own colour.
    const bool screen = !PreviewTarget && t.kind == PlanixTarget::Surface && !t.metafile;
    if (screen) {
        p.setCompositionMode(rasterMode(InvertDrawMode == 0 ? 13 : InvertDrawMode));
        // An InvertColor of zero means no replacement colour, so the entity keeps its own.
        if (InvertDrawMode != 0 && InvertColor != 0)
            penColor = InvertColor;
    }

    // Working points.
    double x[4] = {e.X0(), e.X1(), e.X2(), e.X3()}, y[4] = {e.Y0(), e.Y1(), e.Y2(), e.Y3()};
    // For these kinds the second point is a direction measured from the first, not a position. It
    // is made absolute before the placement and relative again after it; otherwise the offset
    // would be added to a direction.
    const bool ellipseLike = id == PlanixKindId::Ellipse || id == PlanixKindId::Ray || id == PlanixKindId::Xline;
    const bool image = id == PlanixKindId::Image;
    // Builds the four corners of the frame from its two opposite ones. Points 0 and 1 share one
    // side and 2 and 3 the other, which is why the outline is later drawn in the order 0, 1, 3, 2.
    if (id == PlanixKindId::Ole2Frame) {
        x[0] = e.X1(), y[0] = e.Y1(), x[1] = e.X1(), y[1] = e.Y0(), x[2] = e.X0(), y[2] = e.Y1(), x[3] = e.X0(),
        y[3] = e.Y0();
    }
    // Seen from below (extrusion along -Z), an entity of the object's own plane is mirrored across
    // the Y axis: its X values change sign and its angles run the other way.
    const bool mirrored = (id == PlanixKindId::Insert && e.ExtrusionZ() < 0) || PlanixOcsMirrored(e);
    if (mirrored)
        for (double &xi : x)
            xi = -xi;
    // The offset comes before the scale and turn, as in Placer, since the pivot is expressed in
    // shifted coordinates.
    for (int i = 0; i < 4; ++i)
        x[i] += pl.OffsetX, y[i] += pl.OffsetY;
    if (ellipseLike) {
        x[1] = x[0] + e.X1();
        y[1] = y[0] + e.Y1();
    } else if (image) {
        // The U vector (11, 21) times the width in pixels (13), the V vector (12, 22) times the height (23).
        const double ux = e.X3() * e.X1(), uy = e.X3() * e.Y1(), vx = e.Y3() * e.X2(), vy = e.Y3() * e.Y2();
        // The corners go round the picture from the insertion point: along U, along U and V, along
        // V. With a U of (0.5, 0) and 200 pixels, point 1 lies 100 units to the right of point 0.
        // As plain points, the corners can then take the scale and turn like those of other
        // entities.
        x[1] = x[0] + ux, y[1] = y[0] + uy;
        x[2] = x[0] + ux + vx, y[2] = y[0] + vy + uy;
        x[3] = x[0] + vx, y[3] = y[0] + vy;
    }
    double A1 = e.g50() + pl.Angle, A2 = e.g51() + pl.Angle;
    // Mirroring turns an angle a into 180 - a and reverses the direction, so start and end change
    // places to keep the arc counter-clockwise. An arc from 0 to 90 degrees becomes one from 90 to
    // 180.
    if (mirrored && id == PlanixKindId::Arc)
        A1 = 180 - e.g51() + pl.Angle, A2 = 180 - e.g50() + pl.Angle;
    double H = float(e.g40());
    if (id == PlanixKindId::MText) {
        A1 = 0;
        // The rotation of an MTEXT is read as radians, while the other angles here are degrees:
        // 1.5708 gives 90.
        if (e.g50() != 0)
            A1 = e.g50() * 180 / Pi + pl.Angle;
        // A slanted direction vector takes precedence over the rotation read just before.
        if (e.X1() != 0 && e.Y1() != 0)
            A1 = d_.VectorAngle(e.X1(), e.Y1()) + pl.Angle;
        if (e.X1() == 0 && e.Y1() > 0)
            A1 = 90 + pl.Angle;
    }

    // The pen: one device unit, or the plot pen (twips) on a preview.
    QPen pen(PlanixColors::ToQColor(penColor));
    pen.setStyle(qtPenStyle(PenStyle));
    // Plot widths are in twips, fifteen to a pixel, so 30 gives a pen of 2. A width that rounds to
    // zero is Qt's hairline.
    pen.setWidth(PreviewTarget ? rnd(PenWidth / 15.0) : 1);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    // The painter may still carry a brush from earlier work, and closed outlines would then be
    // filled. Kinds that fill set their own brush and clear it afterwards.
    p.setBrush(Qt::NoBrush);

    if (pl.FactorX != 1)
        for (double &xi : x)
            xi = pl.PivotX + (xi - pl.PivotX) * pl.FactorX;
    if (pl.FactorY != 1) {
        for (double &yi : y)
            yi = pl.PivotY + (yi - pl.PivotY) * pl.FactorY;
        // The text height follows the vertical factor; PaintText then derives the character width
        // from this height.
        H *= pl.FactorY;
    }
    if (pl.Angle != 0) {
        const double th = pl.Angle * Pi / 180, c = std::cos(th), s = std::sin(th);
        for (int i = 0; i < 4; ++i) {
            const double dx = x[i] - pl.PivotX, dy = y[i] - pl.PivotY;
            x[i] = float(pl.PivotX + dx * c - dy * s);
            y[i] = pl.PivotY + dx * s + dy * c;
        }
    }
    // Back to a direction from the first point, now scaled and turned, which is the form the
    // ellipse, ray and xline cases expect.
    if (ellipseLike) {
        x[1] -= x[0];
        y[1] -= y[0];
    }

    auto dev = [&](double wx, double wy) { return QPoint(rnd(v.WorldToDeviceX(wx)), rnd(v.WorldToDeviceY(wy))); };
    auto turn = [](double cx, double cy, double angleDeg, double &px, double &py) {
        const double th = angleDeg * Pi / 180, c = std::cos(th), s = std::sin(th);
        const double dx = px - cx, dy = py - cy;
        px = cx + dx * c - dy * s;
        py = cy + dx * s + dy * c;
    };
    // Draws a closed outline through four working points in the order given. The order is left to
    // the caller because several kinds store their third and fourth corners crosswise.
    auto quad = [&](int a, int b, int c, int d) {
        QPolygon q;
        q << dev(x[a], y[a]) << dev(x[b], y[b]) << dev(x[c], y[c]) << dev(x[d], y[d]);
        p.drawPolygon(q);
    };
    // A curve of chords from parameter t0 to t1 (inclusive end), each point given by `at`.
    // Chords no longer than about a pixel and a half look the same as a thousand a turn, at a
    // fraction of the cost on small curves.
    auto stepFor = [&](double radius) {
        // The radius in pixels sets the step. At 100 pixels it is 1.5 / 100 = 0.015 radians, about
        // 419 chords a turn. The step stays between ArcStep and an eighth of a turn, so ArcStep
        // must not exceed that eighth: std::clamp requires its lower limit to be no larger than
        // the upper one.
        const double rdev = radius * std::max(std::abs(v.DeviceScaleX), std::abs(v.DeviceScaleY));
        return rdev > 0 ? std::clamp(1.5 / rdev, ArcStep, 2 * Pi / 8) : 2 * Pi / 8;
    };
    // Read by the curve routine through its capture, so a case that wants a coarser step has to
    // set it before drawing.
    double step = ArcStep;
    // Samples in device pixels and drops points that fall on the pixel before. The parameter is
    // cut to t1 for the last chord, so the curve ends exactly there, and the guard bounds the work
    // when the range is huge compared with the step.
    auto curve = [&](double t0, double t1, auto at) {
        QPolygon poly;
        double t = t0;
        double px, py;
        at(t, px, py);
        poly << dev(px, py);
        int guard = 0;
        while (t <= t1 && guard++ < 100000) {
            const double tn = std::min(t + step, t1);
            at(tn, px, py);
            const QPoint q = dev(px, py);
            if (q != poly.last())
                poly << q;
            t += step;
        }
        // A curve smaller than a pixel leaves a single point, which a polyline would not show;
        // doubling it keeps the entity visible as a dot.
        if (poly.size() == 1)
            poly << poly.first();
        p.drawPolyline(poly);
    };

    switch (kind.draw) {
    case PlanixDraw::Curve: {
        const double r = e.g40();
        double S = 0, E = 2 * Pi;
        // The placement's angle is taken out again because the points are turned one by one after
        // scaling. Turning first would be wrong when the two factors differ and the circle becomes
        // an ellipse.
        if (id == PlanixKindId::Arc) {
            S = DegreesToRadians(A1 - pl.Angle);
            E = DegreesToRadians(A2 - pl.Angle);
            // Equal angles mean a full circle. An end smaller than the start crosses the zero
            // direction, so a turn is added: 350 to 10 degrees is drawn as 350 to 370.
            if (E == S)
                S = 0, E = 2 * Pi;
            else if (E < S)
                E += 2 * Pi;
        }
        const double cx = x[0], cy = y[0];
        // The larger factor gives the longest radius, so the chords are fine enough along the
        // flatter axis too.
        step = stepFor(r * std::max(std::abs(pl.FactorX), std::abs(pl.FactorY)));
        curve(S, E, [&](double tt, double &px, double &py) {
            px = cx + pl.FactorX * r * std::cos(tt);
            py = cy + pl.FactorY * r * std::sin(tt);
            if (pl.Angle != 0)
                turn(cx, cy, pl.Angle, px, py);
        });
        break;
    }
    case PlanixDraw::Ellipse: {
        // Parts of the axis that are mere rounding remains are set to zero, so a vertical axis
        // takes the exact 90 degree branch instead of a division by almost nothing.
        double ax = std::abs(x[1]) < 1e-8 ? 0 : x[1], ay = std::abs(y[1]) < 1e-8 ? 0 : y[1];
        // The major axis has already been scaled and turned with the working points. Its direction
        // phi therefore includes the placement's angle, which must not be applied a second time
        // here.
        const double L = std::sqrt(ax * ax + ay * ay);
        double phi;
        if (ax == 0)
            phi = ay >= 0 ? 90 : -90;
        else
            phi = std::atan(ay / ax) * 180 / Pi + (ax < 0 ? 180 : 0);
        const double cx = x[0], cy = y[0], ratio = e.g40();
        step = stepFor(L);
        if (e.g42() >= e.g41())
            curve(e.g41(), e.g42(), [&](double tt, double &px, double &py) {
                px = cx + L * std::cos(tt);
                py = cy + ratio * L * std::sin(tt);
                if (phi != 0)
                    turn(cx, cy, phi, px, py);
            });
        break;
    }
    case PlanixDraw::Line:
        p.drawLine(dev(x[0], y[0]), dev(x[1], y[1]));
        break;
    case PlanixDraw::Ole2Frame:
        quad(0, 1, 3, 2);
        // The label sits in the middle of the frame, half as high as the frame. The empty font
        // name makes PaintText use the target's own font.
        PaintText(t, QStringLiteral("OLE Object"), (x[0] + x[2]) / 2, (y[0] + y[1]) / 2, std::abs(y[1] - y[0]) / 2,
                  {}, pl.Angle, 1, 2, nullptr, nullptr, 0, 0, 0, 0, 0, penColor);
        break;
    // A ray ends at the drawing's extent on the side it points to. From (0, 0) in direction (1,
    // 2), with MaxX at 100, it ends at (100, 200). A vertical one has no slope and runs to the top
    // or bottom extent instead.
    case PlanixDraw::Ray: {
        const double dx = x[1], dy = y[1];
        QPointF end;
        if (dx != 0) {
            const float m = float(dy / dx);
            const double ex = dx > 0 ? d_.MaxX : d_.MinX;
            end = QPointF(ex, y[0] + (ex - x[0]) * m);
        } else {
            end = QPointF(x[0], dy > 0 ? d_.MaxY : d_.MinY);
        }
        p.drawLine(dev(x[0], y[0]), dev(end.x(), end.y()));
        break;
    }
    case PlanixDraw::Xline: {
        const double dx = x[1], dy = y[1];
        // Below this threshold the line counts as vertical, which avoids a slope too large to be
        // of use.
        if (std::abs(dx) > 1e-15) {
            const float m = float(dy / dx);
            p.drawLine(dev(d_.MinX, y[0] + (d_.MinX - x[0]) * m), dev(d_.MaxX, y[0] + (d_.MaxX - x[0]) * m));
        } else {
            p.drawLine(dev(x[0], d_.MinY), dev(x[0], d_.MaxY));
        }
        break;
    }
    case PlanixDraw::Point: {
        // A dot gets a plain solid pen one pixel wide, since neither the line style nor the plot
        // width of the entity pen applies to it. The entity pen is put back afterwards.
        QPen dot(PlanixColors::ToQColor(penColor));
        dot.setWidth(1);
        p.setPen(dot);
        p.drawPoint(dev(x[0], y[0]));
        p.setPen(pen);
        break;
    }
    case PlanixDraw::Quad:
        // Filled or outlined according to the drawing's FILLMODE. The third and fourth corners are
        // stored crosswise, hence the order 0, 1, 3, 2; drawn in plain order the shape would be a
        // bow tie.
        if (d_.FILLMODE != 0)
            p.setBrush(PlanixColors::ToQColor(penColor));
        quad(0, 1, 3, 2);
        p.setBrush(Qt::NoBrush);
        break;
    case PlanixDraw::Face: {
        // Each bit hides one edge, starting with the one from point 0 to point 1. A value of 5
        // leaves the second and fourth edges. With no bits set the face is drawn as one closed
        // polygon.
        const int f = e.g70();
        if (f == 0) {
            quad(0, 1, 2, 3);
        } else {
            if (!(f & 1))
                p.drawLine(dev(x[0], y[0]), dev(x[1], y[1]));
            if (!(f & 2))
                p.drawLine(dev(x[1], y[1]), dev(x[2], y[2]));
            if (!(f & 4))
                p.drawLine(dev(x[2], y[2]), dev(x[3], y[3]));
            if (!(f & 8))
                p.drawLine(dev(x[3], y[3]), dev(x[0], y[0]));
        }
        break;
    }
    case PlanixDraw::Text:
        // Color itself is passed on, not the pen colour, so that a colour found in the text can
        // travel back to the caller.
        paintTextEntity(t, e, Color, InBlock, x[0], y[0], x[1], y[1], A1, H);
        break;
    case PlanixDraw::Insert:
        paintInsert(t, e, pl, Color, x[0], y[0], x[2], y[2], A1, PenStyle, InBlock, PenWidth);
        break;
    case PlanixDraw::Polyline:
        // Polylines, splines and hatches hold their geometry outside the four working points, so
        // they receive the placement and apply it to their own points.
        paintPolyline(t, e, pl, penColor, PenStyle);
        break;
    case PlanixDraw::Image:
        paintImage(t, e, x, y);
        break;
    case PlanixDraw::Spline:
        paintSpline(t, e, pl);
        break;
    case PlanixDraw::Hatch:
        paintHatch(t, e, pl, penColor);
        break;
    case PlanixDraw::Nothing:
        break;
    }
    // Puts the normal mode back for whoever paints next. The early returns above happen before the
    // mode is changed, so they have nothing to undo.
    if (screen)
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// ---------------------------------------------------------------------------------------------
// Block insertions

void PlanixPainter::paintInsert(PlanixTarget &t, PlanixEntity &e, const PlanixPlacement &pl, int32_t insertColor,
                                double p1x, double p1y, double p3x, double p3y, double a1, int PenStyle, bool InBlock,
                                int PenWidth)
{
    const QString &name = e.BlockName();
    const auto block = d_.Blocks.Item(name);
    // A missing block is reported and skipped, and painting goes on with the next entity. This and
    // the following checks stand before the block stack is touched, so returning here leaves it
    // balanced.
    if (!block) {
        d_.RaiseError(PlanixDrawing::ErrBlockNotFound, QStringLiteral("Block not found"));
        return;
    }
    if (block->Flag() & 4) {
        d_.RaiseError(702, QStringLiteral("Block '") + name + QStringLiteral("' is an external reference"));
        return;
    }
    // A block that holds itself, directly or further down, or too deep a nesting, stops here.
    if (std::find(blockStack_.begin(), blockStack_.end(), name) != blockStack_.end())
        return;
    // The flag lets the caller know that part of the drawing was left out because of its nesting.
    if (int(blockStack_.size()) >= MaxBlockDepth) {
        DepthLimitReached = true;
        return;
    }

    const bool dimension = e.Kind().id == PlanixKindId::Dimension;
    int columns = 1, rows = 1;
    float sx = 1, sy = 1;
    // A dimension draws its block once, unscaled. For other insertions a count or scale of zero is
    // taken as not given and becomes 1, which also keeps the divisions by sx and sy below valid.
    if (!dimension) {
        columns = e.g70() == 0 ? 1 : e.g70();
        rows = e.g71() == 0 ? 1 : e.g71();
        sx = float(e.g41()) == 0 ? 1 : float(e.g41());
        sy = float(e.g42()) == 0 ? 1 : float(e.g42());
        if (e.ExtrusionZ() < 0) {
            // Seen from below: the plane is mirrored across the Y axis.
            sx = -sx;
            // A turn seen from below runs the other way: 30 degrees becomes -30. The mirroring
            // itself comes from the negative sx, which acts before the turn.
            a1 = pl.Angle - e.g50();
        }
    }
    // Remembers the layer of the outermost insertion. Nested insertions that are themselves on
    // layer "0" look it up for the colour of their contents.
    if (!InBlock)
        InsertLayerName = e.LayerName();
    // The ACI colour the insertion itself resolves to, for the entities drawn by block.
    const int insertAci = e.Color() >= 1 && e.Color() <= 255 ? int(e.Color())
                          : e.Color() == 0 && InBlock       ? blockAci_
                                                            : int(LayerOf(e.LayerName()).Color());
    // Nested insertions with colour 0 read blockAci_, so it must name this insertion while its
    // contents are painted and go back to the outer one afterwards.
    const int outerAci = blockAci_;
    blockAci_ = insertAci;

    // This is what the self-reference test looks through. Push and pop must stay paired: a name
    // left behind would keep the block from being drawn again.
    blockStack_.push_back(name);
    const QString insertLayer = e.LayerName();
    // A corrupt array (thousands of columns by thousands of rows) would keep the painter busy for
    // hours: the cells beyond the limit are left out.
    long cells = 0;
    for (int c = 1; c <= columns; ++c) {
        // The cell counter is part of the loop condition. Once the limit is passed, the remaining
        // columns end at their first test without painting.
        for (int r = 1; r <= rows && ++cells <= MaxInsertCells; ++r) {
            float cs = float(block->X0() - (dimension ? 0 : (c - 1) * e.g44()));
            float rs = float(block->Y0() - (dimension ? 0 : (r - 1) * e.g45()));
            // Divided here and multiplied back in the offsets below. For the first cell with a
            // block base of 2 and sx of 2, cs is 1 and the offset P1 - 2; scaling by 2 about P1
            // then takes block point 5 to P1 + 6.
            cs = cs / sx;
            rs = rs / sy;
            for (const auto &E : block->Entities) {
                const PlanixLayer &el = LayerOf(E->LayerName());
                int aci;
                int32_t colour;
                bool byBlockColour = false;
                const bool onZero = E->LayerName() == QLatin1String("0");
                if (E->Color() == 0) {
                    // By block: the insertion's own colour, on every target and at every depth.
                    aci = insertAci;
                    byBlockColour = true;
                } else if (onZero && InBlock) {
                    // An insertion on layer "0" has no layer colour of its own to lend, so the
                    // layer of the outermost insertion stands in.
                    const QString &ln = insertLayer != QLatin1String("0") ? insertLayer : InsertLayerName;
                    aci = LayerOf(ln).Color();
                } else if (onZero && E->Color() < 1) {
                    aci = insertAci;
                } else if (onZero) {
                    aci = E->Color() == 256 ? int(el.Color()) : int(E->Color());
                } else if (E->Color() < 0 || E->Color() == 256) {
                    aci = el.Color();
                } else {
                    aci = E->Color();
                }
                // By block uses the colour handed in by the caller rather than a fresh lookup, so
                // a colour that has already been changed, for plotting for example, passes down
                // the nesting.
                colour = byBlockColour ? insertColor : PlanixColors::GetRGBColor(aci);
                // Plot rendering 0 turns colours to grey, except colour 7, which takes the
                // target's foreground; 1 and 3 print in black. The change is made per entity,
                // after its own colour has been settled.
                if (PlotRenderingActive) {
                    if (PlotRendering == 0) {
                        colour = PlanixColors::ColorToGray(colour);
                        if (aci == 7)
                            colour = t.ForeColor;
                    } else if (PlotRendering == 1 || PlotRendering == 3) {
                        colour = 0;
                    }
                }
                PlanixPlacement q;
                const bool poly = E->Kind().draw == PlanixDraw::Polyline;
                if (dimension) {
                    // A dimension's block is placed by the third point instead of the insertion
                    // point.
                    q.OffsetX = p3x - cs, q.OffsetY = p3y - rs, q.Angle = pl.Angle, q.PivotX = p3x, q.PivotY = p3y;
                } else if (poly) {
                    // Polylines scale before they are shifted, so their offset must already hold
                    // the scale. With base 2 and sx 2, point 5 becomes 10, and the offset P1 - 4
                    // brings it to P1 + 6, the same place the other kinds reach.
                    q.OffsetX = p1x - pl.FactorX * float(cs * sx * sx);
                    q.OffsetY = p1y - pl.FactorY * float(rs * sy * sy);
                    q.Angle = a1, q.PivotX = p1x, q.PivotY = p1y;
                } else {
                    q.OffsetX = p1x - float(cs * sx), q.OffsetY = p1y - float(rs * sy);
                    q.Angle = a1, q.PivotX = p1x, q.PivotY = p1y;
                }
                // Factors multiply down the nesting: a block at scale 2 inside one at scale 3 is
                // drawn at 6.
                q.FactorX = pl.FactorX * sx;
                q.FactorY = pl.FactorY * sy;
                // The colour is a local copy, so a text that changes it affects neither its
                // neighbours in the block nor the insertion.
                PaintEntity(t, *E, q, colour, PenStyle, true, PenWidth);
            }
        }
    }
    blockStack_.pop_back();
    blockAci_ = outerAci;
}

// ---------------------------------------------------------------------------------------------
// Texts

QString PlanixPainter::GetTextFontName(const QString &StyleName)
{
    // A side result of the lookup: PaintText reads it to choose the character width, so this
    // method has to run before the text it belongs to is painted.
    TextIsShxFont = false;
    auto afterDot = [](const QString &f) { return f.mid(f.indexOf(QLatin1Char('.')) + 1).toLower(); };
    // A font is a family name: a path in the drawing is reduced to its file name.
    auto bare = [](QString f) {
        // Both kinds of separator are brought to one, then the last part is kept:
        // C:\fonts\romans.shx gives romans.shx.
        f.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return f.section(QLatin1Char('/'), -1);
    };
    if (!StyleName.isEmpty()) {
        std::shared_ptr<PlanixStyle> style;
        // Style names are compared without outer blanks and without regard to case.
        const QString key = StyleName.trimmed().toUpper();
        for (const auto &s : d_.Styles)
            if (s->StyleName().trimmed().toUpper() == key) {
                style = s;
                break;
            }
        // A name that is no style comes back as it is. paintTextEntity uses this for names in font
        // codes, which may name a style or a font.
        if (!style)
            return StyleName;
        QString F = bare(style->FontFileName());
        // Without an extension the entry is already a family name. A TrueType file is looked up
        // for the family it holds, and an SHX file loses its four-character ending and sets the
        // flag.
        if (!F.contains(QLatin1Char('.')))
            return F;
        if (afterDot(F) == QLatin1String("ttf"))
            F = LeggiNomeFontTrueType(F);
        if (F.contains(QLatin1Char('.')) && afterDot(F) == QLatin1String("shx")) {
            TextIsShxFont = true;
            return F.left(F.size() - 4);
        }
        return F;
    }
    // A text without a style name uses STANDARD, and only if it is the first style. The empty
    // result makes PaintText fall back on the target's font.
    if (d_.Styles.isEmpty() || d_.Styles.Item(1)->StyleName() != QLatin1String("STANDARD"))
        return {};
    const auto st = d_.Styles.Item(QStringLiteral("STANDARD"));
    const QString F = st ? bare(st->FontFileName()) : QString();
    if (F.contains(QLatin1Char('.')) && afterDot(F) == QLatin1String("ttf"))
        return LeggiNomeFontTrueType(F);
    return F;
}

void PlanixPainter::paintTextEntity(PlanixTarget &t, PlanixEntity &e, int32_t &Color, bool InBlock, double p1x,
                                    double p1y, double p2x, double p2y, double a1, double h)
{
    const PlanixKindId id = e.Kind().id;
    if (id != PlanixKindId::MText) {
        // A value below zero tells PaintText that there is no reference width, so a line text is
        // not word-wrapped with the width left over from an earlier MTEXT.
        LastTextWidth = -1;
        const bool attdef = id == PlanixKindId::Attdef;
        QString S = attdef ? e.TagString() : e.Text();
        // ATTMODE 0 hides the attributes altogether, 1 hides those marked invisible by bit 1, and
        // 2 shows them regardless of the mark.
        if ((attdef || id == PlanixKindId::Attrib) && d_.ATTMODE < 2 && ((e.g70() & 1) || d_.ATTMODE == 0))
            S.clear();
        // Inside a block the definition is just a template; the values shown come from attributes.
        if (attdef && InBlock)
            S.clear();
        if (S.isEmpty())
            return;
        const QString font = GetTextFontName(e.TextStyle());
        const int h72 = e.g72();
        const float italic = float(e.g51()), g41 = float(e.g41());
        const double rot = a1 + PlotTextRotation;
        // The horizontal alignment decides the anchor. Left-aligned text starts at the first
        // point, 3 is centred between the two points, and 5 also hands over the second point so
        // that PaintText can fit the width. Centred and right-aligned texts hang on the second
        // point.
        if (h72 == 0)
            PaintText(t, S, p1x, p1y, h, font, rot, h72, e.g73(), nullptr, nullptr, italic, 0, 0, 0, g41, Color);
        else if (h72 == 3)
            PaintText(t, S, (p1x + p2x) / 2, (p1y + p2y) / 2, h, font, rot, h72, e.g73(), nullptr, nullptr, italic, 0,
                      0, 0, 0, Color);
        else if (h72 == 4)
            PaintText(t, S, p2x, p1y, h, font, rot, h72, e.g73(), &p2x, &p2y, italic, g41, 0, 0, 0, Color);
        else if (h72 == 5)
            PaintText(t, S, p1x, p1y, h, font, rot, h72, e.g73(), &p2x, &p2y, italic, g41, 0, 0, 0, Color);
        else
            PaintText(t, S, p2x, p2y, h, font, rot, h72, e.g73(), nullptr, nullptr, italic, 0, 0, 0, 0, Color);
        return;
    }
    // Gives PaintText the box width for word wrapping. It has to be set before the call, since it
    // travels as a member and not as an argument.
    LastTextWidth = float(e.g41());
    // Long texts are split over two fields, the additional text being the earlier part, so it goes
    // in front before the codes are stripped.
    QString S = StripMTextCodes(e.AdditionalText() + e.Text());
    int32_t override = -1;
    float italic = 0;
    int bold = 0, underline = 0;
    QString font = GetTextFontName(e.TextStyle());
    if (S.isEmpty())
        return;
    // Reads a leading font code. From \fArial|b1|i1;Text it takes the font Arial, bold 1, italic 1
    // and the text after the semicolon. Without a semicolon the code has no end, and nothing is
    // drawn.
    if (S.left(2).toLower() == QLatin1String("\\f")) {
        const qsizetype e1 = S.lastIndexOf(QLatin1Char(';'));
        if (e1 < 0)
            return;
        const qsizetype bar = S.indexOf(QLatin1Char('|'));
        const qsizetype stop = bar >= 0 ? bar : S.indexOf(QLatin1Char(';'));
        QString n = S.mid(2, stop - 2).trimmed();
        if (!n.isEmpty()) {
            // The lookup also refreshes TextIsShxFont for the new font, so the width no longer
            // follows the entity's style.
            n = GetTextFontName(n);
            if (n.contains(QLatin1Char('.'))) {
                auto ext = [&] { return n.mid(n.indexOf(QLatin1Char('.')) + 1).toLower(); };
                if (ext() == QLatin1String("ttf"))
                    n = LeggiNomeFontTrueType(n);
                if (n.contains(QLatin1Char('.')) && ext() == QLatin1String("shx"))
                    n.chop(4);
            }
            font = n;
        }
        // Reads a leading sign and digits and stops at the first other character, so 12ab gives
        // 12. Text without digits gives 0 instead of an error.
        auto number = [](const QString &s) {
            QString digits;
            for (QChar c : s) {
                if (c.isDigit() || c == QLatin1Char('.') || ((c == QLatin1Char('-') || c == QLatin1Char('+')) && digits.isEmpty()))
                    digits += c;
                else
                    break;
            }
            return digits.toDouble();
        };
        for (qsizetype i = 0; i <= e1; ++i) {
            const QChar L = S[i];
            qsizetype end = S.indexOf(QLatin1Char('|'), i);
            if (end < 0)
                end = S.indexOf(QLatin1Char(';'), i);
            if (end >= 0) {
                // The value runs up to the next bar or, after the last bar, the next semicolon.
                // Numbers are limited before they become integers, because converting a double
                // outside the integer range is undefined.
                const QString val = S.mid(i + 1, end - i - 1);
                if (L == QLatin1Char('c') || L == QLatin1Char('C'))
                    override = PlanixColors::GetRGBColor(int(std::clamp(std::nearbyint(number(val)), -1.0, 256.0)));
                else if (L == QLatin1Char('i') || L == QLatin1Char('I'))
                    italic = float(number(val));
                else if (L == QLatin1Char('b') || L == QLatin1Char('B'))
                    bold = int(std::clamp(std::nearbyint(number(val)), -32768.0, 32767.0));
            }
            if (L == QLatin1Char('\\') && i + 1 < S.size() && (S[i + 1] == QLatin1Char('l') || S[i + 1] == QLatin1Char('L')))
                underline = 1;
        }
        S = S.mid(e1 + 1);
    }
    // Writes through the reference to the caller's colour. PaintDrawing stores it with the entity,
    // so a repaint without regeneration starts from the same colour.
    if (override >= 1)
        Color = override;
    // Attachment points 1 to 9 run row by row from the top left. Point 5 gives horizontal 1 and
    // vertical 2, the middle of the text. Values outside that range use slot 0, left-aligned on
    // the baseline.
    static const int ha[10] = {0, 0, 1, 2, 0, 1, 2, 0, 1, 2}, va[10] = {0, 3, 3, 3, 2, 2, 2, 1, 1, 1};
    const int g71 = e.g71() >= 1 && e.g71() <= 9 ? e.g71() : 0;
    PaintText(t, S, p1x, p1y, h, font, a1 + PlotTextRotation, ha[g71], va[g71], nullptr, nullptr, italic, 0, underline,
              bold, 0, Color);
}

void PlanixPainter::PaintText(PlanixTarget &t, QString TextString, double X, double Y, double Height, QString FontName,
                              double Rotation, int HAlign, int VAlign, const double *X2, const double *Y2, float Italic,
                              float MiddleWidthFactor, int Underline, int Bold, float WidthFactor, int32_t Color)
{
    QPainter &p = *t.painter;
    const PlanixViewTransform &v = t.view;
    int weight = 400;
    // On paper or in its preview, a plot pen wider than 3 also makes the texts bold, to match the
    // heavier lines.
    if ((t.kind == PlanixTarget::Printer || PreviewTarget) && PlotPenWidth > 3)
        weight = 700;
    if (Bold > 0)
        weight = 700;
    if (FontName.isEmpty())
        FontName = t.FontName;
    TextString = ConvertSpecialTextCodes(TextString);
    const int len = int(TextString.size());
    const int th = rnd(v.WorldToDeviceY(0) - v.WorldToDeviceY(1.25 * Height) - 1);
    // Too small to see, or so large that one glyph is far wider than any page: nothing to draw.
    if (th < 1 || th > MaxTextPixels)
        return;
    // The width aimed for by one average character, in pixels. It starts from the text height and
    // is reduced to 0.65 of it, or 0.81 for SHX fonts. Fitted text keeps the full height because
    // its width is worked out from the two points below.
    int w = rnd(std::abs(v.DeviceScaleX * Height));
    if (HAlign != 5)
        w = rnd(w * (TextIsShxFont ? 0.81 : 0.65));
    if (WidthFactor != 0)
        w = rnd(WidthFactor * w);
    if (HAlign == 5 && len > 0 && X2 && Y2) {
        // Fitting compares the real distance G with the nominal length F. Five characters of
        // height 10 on a level line have F = 50; over a distance of 100 the width doubles. F also
        // goes into LastTextWidth, which the quick-text box reads further down.
        const double G = std::hypot(*X2 - X, *Y2 - Y);
        const double F = std::sqrt(std::pow(len * Height, 2) + std::pow(*Y2 - Y, 2));
        LastTextWidth = float(F);
        if (G != 0 && F != 0)
            w = rnd(w / (F / G) + 0.5);
    }
    if (HAlign == 4 && len > 0 && MiddleWidthFactor != 0)
        w = rnd(-th * MiddleWidthFactor * 0.8);
    w = std::abs(w);

    QFont font(FontName);
    font.setPixelSize(th);
    font.setWeight(weight >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(Italic != 0);
    font.setUnderline((Underline & 0xFF) != 0);
    font.setStyleStrategy(QFont::PreferOutline);
    // The width is reached by stretching the font in percent, so the natural width must be
    // measured before the stretch is set. A target of 12 on a natural 10 gives 120. The limits 1
    // and 4000 are the range Qt accepts.
    if (w > 0) {
        const double natural = QFontMetricsF(font).averageCharWidth();
        if (natural > 0)
            font.setStretch(std::clamp(int(std::lround(100.0 * w / natural)), 1, 4000));
    }
    p.save();
    p.setFont(font);
    const QColor colour = PlanixColors::ToQColor(Color);
    // The insertion point is kept as the centre of rotation, because the next step may move Y.
    // Text centred vertically is lowered by half its height first and then turned about the
    // original point.
    const double cx = X, cy = Y;
    if (VAlign == 2)
        Y -= Height / 2;

    // Quick text: a dotted box stands for the text on screen and in metafiles, while paper and its
    // preview still get the letters. This branch returns early and so has to restore the painter
    // itself.
    if (d_.QTEXTMODE > 0 && t.kind != PlanixTarget::Printer && !PreviewTarget) {
        QPen dotted(colour);
        dotted.setStyle(Qt::DotLine);
        dotted.setWidth(0);
        p.setPen(dotted);
        // Without a reference width the box is as long as the character count times the height, a
        // rough estimate that needs no font measuring.
        const double b = LastTextWidth > 0 ? LastTextWidth : len * Height;
        double qx[4] = {X, X + b, X + b, X}, qy[4] = {Y, Y, Y + Height, Y + Height};
        if (HAlign == 1 || HAlign == 3 || HAlign == 4) {
            const double half = (qx[1] - qx[0]) / 2;
            for (double &q : qx)
                q -= half;
        } else if (HAlign == 2) {
            qx[0] = qx[3] = X - len * Height;
            qx[1] = qx[2] = X;
        } else if (HAlign == 5 && X2) {
            qx[1] = qx[2] = *X2;
        }
        QPolygon poly;
        for (int i = 0; i < 4; ++i) {
            double px = qx[i], py = qy[i];
            if (Rotation != 0) {
                const SinglePoint r = RotatePoint({X, Y, 0}, {px, py, 0}, float(Rotation));
                px = r.X, py = r.Y;
            }
            poly << QPoint(rnd(v.WorldToDeviceX(px)), rnd(v.WorldToDeviceY(py)));
        }
        p.drawPolygon(poly);
        p.restore();
        return;
    }

    double p1x = X, p1y = Y;
    if (Rotation != 0) {
        const SinglePoint r = RotatePoint({cx, cy, 0}, {p1x, p1y, 0}, float(Rotation));
        p1x = r.X, p1y = r.Y;
    }
    p.setPen(colour);
    const QPointF origin(rnd(v.WorldToDeviceX(p1x)), rnd(v.WorldToDeviceY(p1y)));
    // Origin first, then the turn: the text can now be placed in its own coordinates, with the
    // baseline along the X axis, whatever its angle.
    p.translate(origin);
    // Device Y grows downward, so a counter-clockwise turn is a negative one here; a page turned
    // over (negative scales) turns the other way.
    const bool mirrored = (v.DeviceScaleX < 0) != (v.DeviceScaleY > 0);
    p.rotate(mirrored ? Rotation : -Rotation);
    const QFontMetricsF fm(font);
    QStringList lines = TextString.split(QChar(13));
    if (LastTextWidth > 0 && HAlign != 5) {
        // Word-wrapped into a box as wide as the text's reference width, from its top-left corner.
        const double boxWidth = std::abs(LastTextWidth * v.DeviceScaleX);
        // Qt breaks lines at a newline, so the paragraphs, split at carriage returns, are joined
        // again with that character.
        const QString text = lines.join(QLatin1Char('\n'));
        // No clipping: a clip rectangle a million pixels tall costs far more than the text itself.
        p.drawText(QRectF(0, 0, std::max(boxWidth, 1.0), 1e6), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                   text);
    } else {
        // One line per paragraph (an MTEXT's \P), each a line spacing below the one before.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString &line = lines[i];
            // Measured with the stretched font and per line, so centred and right-aligned
            // paragraphs line up individually.
            const double width = fm.horizontalAdvance(line);
            double dx = 0, dy = 0;
            if (HAlign == 1 || HAlign == 3 || HAlign == 4)
                dx = -width / 2;
            else if (HAlign == 2)
                dx = -width;
            // Device Y grows downward: bottom alignment lifts the baseline by the descent, top
            // alignment lowers it by the ascent. Middle alignment needs nothing here, since the
            // anchor itself was moved before.
            if (VAlign == 1)
                dy = -fm.descent();
            else if (VAlign == 3)
                dy = fm.ascent();
            p.drawText(QPointF(dx, dy + double(i) * fm.lineSpacing()), line);
        }
    }
    p.restore();
}

// ---------------------------------------------------------------------------------------------
// Polylines

void PlanixPainter::paintPolyline(PlanixTarget &t, PlanixEntity &e, const PlanixPlacement &pl, int32_t Color,
                                  int PenStyle)
{
    QPainter &p = *t.painter;
    const PlanixViewTransform &v = t.view;
    // One pen width for the whole polyline.
    double L;
    // The older kind has a width per vertex, and their mean becomes the pen width; a mean of
    // exactly -999999 gives way to the polyline's own g40. An empty vertex list counts as width 0,
    // which avoids a division by zero. The other kind has one constant width.
    if (e.Kind().id == PlanixKindId::Polyline) {
        double sum = 0;
        for (const auto &vx : e.Vertexes)
            sum += vx->g40();
        L = e.Vertexes.isEmpty() ? 0 : sum / e.Vertexes.Count();
        if (L == -999999.0)
            L = e.g40();
    } else {
        L = e.g43();
    }
    int w = 1;
    // Widths below one pixel keep the entity pen. Wider ones are scaled with the smaller of the
    // two factors.
    if (L > 0 && rnd(std::abs(v.WorldToDeviceX(L) - v.WorldToDeviceX(0))) >= 1) {
        const double S = pl.FactorX <= pl.FactorY ? pl.FactorX : pl.FactorY;
        w = rnd(std::abs(v.WorldToDeviceX(L * S) - v.WorldToDeviceX(0)));
    }
    const QPen callerPen = p.pen();
    // Round caps and joins close the notches that separate wide strokes would leave at the
    // corners. The caller's pen is kept so that it can return before the fill is drawn.
    if (w >= 2) {
        QPen wide(PlanixColors::ToQColor(Color));
        wide.setStyle(qtPenStyle(PenStyle));
        wide.setWidth(t.kind == PlanixTarget::Printer ? w * PlotPenWidth : w);
        wide.setCapStyle(Qt::RoundCap);
        wide.setJoinStyle(Qt::RoundJoin);
        p.setPen(wide);
    }

    // A flat polyline seen from below is mirrored across the Y axis.
    // One in a tilted plane is drawn as seen from above.
    const PlanixOcsPlane plane = PlanixPolylinePlane(e);
    // The mirror sign and the tilted plane exclude each other: a tilted plane already places its
    // vertices in the world, and a sign on top would flip them twice.
    const double mx = !plane.tilted && PlanixOcsMirrored(e) ? -1 : 1;
    std::vector<const PlanixVertex *> list;
    list.reserve(size_t(e.Vertexes.Count()));
    // Vertices with bit 16 are left out of everything below. The mesh and face indices therefore
    // count positions in this filtered list, not in the entity's own.
    for (const auto &vx : e.Vertexes)
        if (!(vx->g70() & 16))
            list.push_back(vx.get());
    const int n = int(list.size());
    const double rc = pl.Angle != 0 ? std::cos(double(float(pl.Angle * Pi / 180))) : 1;
    const double rs = pl.Angle != 0 ? std::sin(double(float(pl.Angle * Pi / 180))) : 0;
    // Vertex to world: out of the tilted plane if there is one, then scale about the origin,
    // offset and turn about the pivot. The offset comes after the scale here, and paintInsert
    // builds polyline offsets to match.
    auto map = [&](double x, double y, double &ox, double &oy) {
        if (plane.tilted)
            plane.ToWorld(x, y, x, y);
        x = x * pl.FactorX + pl.OffsetX;
        y = y * pl.FactorY + pl.OffsetY;
        if (pl.Angle != 0) {
            const double dx = x - pl.PivotX, dy = y - pl.PivotY;
            x = float(pl.PivotX + dx * rc - dy * rs);
            y = float(pl.PivotY + dx * rs + dy * rc);
        }
        ox = x, oy = y;
    };
    auto dev = [&](double x, double y) { return QPoint(rnd(v.WorldToDeviceX(x)), rnd(v.WorldToDeviceY(y))); };
    Strokes strokes;
    int count = 0;
    auto straight = [&](const PlanixVertex *a, const PlanixVertex *b) {
        double x1, y1, x2, y2;
        map(a->X0() * mx, a->Y0(), x1, y1);
        map(b->X0() * mx, b->Y0(), x2, y2);
        ++count;
        // With a positive g72, every segment with that number in the count is left out and the
        // count restarts. For a mesh with rows of 4 vertices, this draws 1-2, 2-3 and 3-4 and
        // omits 4-5, the jump from one row to the next.
        if (e.g72() >= 1 && e.g72() == count) {
            count = 0;
            return;
        }
        strokes.segment(dev(x1, y1), dev(x2, y2));
    };
    // Draws an arc between two vertices. The bulge is the tangent of a quarter of the angle, and
    // mirroring reverses its sign. A chord from (0, 0) to (2, 0) with bulge 0.4142 spans 90
    // degrees and gives centre (1, 1) and radius 1.414.
    auto bulge = [&](const PlanixVertex *a, const PlanixVertex *b) {
        const double x1 = a->X0() * mx, y1 = a->Y0(), x2 = b->X0() * mx, y2 = b->Y0();
        const double bb = a->g42() * mx;
        // A bulge of exactly 1 or -1 is a half circle, whose two radii lie on one line. Their
        // slopes would be equal and the centre formula would divide by zero, so the value is moved
        // a hair off.
        double th = 4 * std::atan(bb == 1 ? 0.9999999999 : bb == -1 ? -0.9999999999 : bb);
        const double alpha = x2 != x1 ? std::atan((y2 - y1) / (x2 - x1)) : Pi / 2;
        // The slopes of the radii through the first and the second vertex; the centre is where
        // those lines meet. Slopes that are almost zero are set to zero, so that the branches
        // below can treat a level radius separately.
        double t1 = std::tan(alpha + Pi / 2 - th / 2), t2 = std::tan(alpha + Pi / 2 + th / 2);
        if (std::abs(t1) < 1e-7)
            t1 = 0;
        if (std::abs(t2) < 1e-7)
            t2 = 0;
        const double r = std::abs((std::hypot(y2 - y1, x2 - x1) / 2) / std::sin(th / 2));
        double xc, yc;
        if (th == Pi) {
            xc = (x1 + x2) / 2, yc = (y1 + y2) / 2;
        } else if (t2 != 0) {
            yc = (-(t1 / t2) * y2 + t1 * x2 - t1 * x1 + y1) / (1 - t1 / t2);
            xc = (yc - y2) / t2 + x2;
        } else if (t1 != 0) {
            yc = y2, xc = (y2 - y1) / t1 + x1;
        } else {
            yc = y1, xc = x1 < x2 ? x1 + r : x2 + r;
        }
        double f1;
        // The arctangent covers half a turn, so Pi is added when the vertex lies left of the
        // centre. In the example above, (0, 0) seen from (1, 1) is at 225 degrees.
        if (x1 != xc)
            f1 = std::atan((y1 - yc) / (x1 - xc)) + (x1 < xc ? Pi : 0);
        else
            f1 = y1 > yc ? Pi / 2 : -Pi / 2;
        const double f2 = f1 + th;
        // These names hide the outer mirror sign. They are the placed centre, and the sign is
        // already contained in the vertex coordinates.
        double mx, my;
        map(xc, yc, mx, my);
        const double lo = std::min(f1, f2), hi = std::max(f1, f2);
        const double ac = std::cos(pl.Angle * Pi / 180), as = std::sin(pl.Angle * Pi / 180);
        auto at = [&](double a) {
            // A tilted circle appears as an ellipse, so its points go through the whole map one by
            // one. In the flat case it is enough to scale and turn the radius about the placed
            // centre.
            if (plane.tilted) {
                double px, py;
                map(xc + r * std::cos(a), yc + r * std::sin(a), px, py);
                return dev(px, py);
            }
            double px = mx + r * std::cos(a) * pl.FactorX, py = my + r * std::sin(a) * pl.FactorY;
            if (pl.Angle != 0) {
                const double dx = px - mx, dy = py - my;
                px = mx + dx * ac - dy * as;
                py = my + dx * as + dy * ac;
            }
            return dev(px, py);
        };
        const double rdev = r * std::max(std::abs(pl.FactorX), std::abs(pl.FactorY)) *
                            std::max(std::abs(v.DeviceScaleX), std::abs(v.DeviceScaleY));
        const double step = rdev > 0 ? std::clamp(1.5 / rdev, ArcStep, 2 * Pi / 8) : 2 * Pi / 8;
        int guard = 0;
        // Runs from the smaller to the larger angle, so an arc with a negative bulge is traced
        // from its second vertex back to the first and starts a new stroke. The last chord is cut
        // to end exactly on the vertex.
        for (double a = lo; a <= hi && guard++ < 100000; a += step) {
            const double an = a + step > hi ? hi : a + step;
            strokes.segment(at(a), at(an));
        }
    };

    const int flags = e.g70();
    const bool polyface = flags == 64;
    // Joins neighbouring vertices, for a mesh along its rows too. Polyface meshes are kept out
    // because their list holds corners followed by face records, which form no path.
    if (n > 0 && !polyface) {
        for (int i = 1; i < n; ++i) {
            const PlanixVertex *a = list[size_t(i - 1)], *b = list[size_t(i)];
            if (a->X0() * mx == b->X0() * mx && a->Y0() == b->Y0())
                continue;
            if (a->g42() == 0)
                straight(a, b);
            else
                bulge(a, b);
        }
        // The closing side takes its bulge from the last vertex. A single vertex would be its own
        // partner, and an arc without a chord is not drawn.
        if (flags & 1) {
            const PlanixVertex *a = list[size_t(n - 1)], *b = list[0];
            if (a->g42() == 0)
                straight(a, b);
            else if (a != b)
                bulge(a, b);
        }
    }
    // Adds the lines across the rows of a mesh; those along the rows came from the loop above.
    // With 3 rows of 4, vertex 2 is joined to 6 and 6 to 10. Index pairs beyond the vertices
    // present are skipped, so sizes that do not match the list do no harm.
    if (flags == 16) {
        const int M = e.g71(), N = e.g72();
        for (int i = 1; i <= M - 1; ++i)
            for (int j = 1; j <= N; ++j) {
                const int a = (i - 1) * N + j, b = i * N + j;
                if (a < 1 || b < 1 || a > n || b > n)
                    continue;
                double x1, y1, x2, y2;
                map(list[size_t(a - 1)]->X0() * mx, list[size_t(a - 1)]->Y0(), x1, y1);
                map(list[size_t(b - 1)]->X0() * mx, list[size_t(b - 1)]->Y0(), x2, y2);
                strokes.segment(dev(x1, y1), dev(x2, y2));
            }
    }
    if (polyface) {
        const int V = e.g71(), F = e.g72();
        // The first V entries are corners and the next F are faces, whose g71 to g74 hold corner
        // numbers counted from 1.
        for (int k = V + 1; k <= V + F && k <= n; ++k) {
            const PlanixVertex *f = list[size_t(k - 1)];
            int idx[4] = {f->g71(), f->g72(), f->g73(), f->g74()};
            // A triangle repeats its first corner as the fourth. The third side then closes it,
            // and the fourth has no length and is dropped by the test for equal points.
            if (idx[3] == 0)
                idx[3] = idx[0];
            for (int s = 0; s < 4; ++s) {
                const int a = idx[s], b = idx[(s + 1) % 4];
                // A negative number marks the side starting at that corner as hidden, while the
                // number without its sign still names the corner. Zero means there is no corner.
                if (!(a > 0 && b != 0))
                    continue;
                const int ia = std::abs(a), ib = std::abs(b);
                if (ia > n || ib > n)
                    continue;
                const PlanixVertex *va = list[size_t(ia - 1)], *vb = list[size_t(ib - 1)];
                if (va->X0() * mx == vb->X0() * mx && va->Y0() == vb->Y0())
                    continue;
                double x1, y1, x2, y2;
                map(va->X0() * mx, va->Y0(), x1, y1);
                map(vb->X0() * mx, vb->Y0(), x2, y2);
                strokes.segment(dev(x1, y1), dev(x2, y2));
            }
        }
    }
    strokes.draw(p);
    if (w >= 2)
        p.setPen(callerPen);
    // An additional text beginning with F asks for a fill. The polygon runs straight from vertex
    // to vertex and is outlined with the caller's pen, which has just been restored.
    const QString fill = e.AdditionalText();
    if (n > 0 && !fill.trimmed().isEmpty() && fill.startsWith(QLatin1Char('F'))) {
        QPolygon poly;
        for (const PlanixVertex *vx : list) {
            double x, y;
            map(vx->X0() * mx, vx->Y0(), x, y);
            poly << dev(x, y);
        }
        p.setBrush(PlanixColors::ToQColor(Color));
        p.drawPolygon(poly);
        p.setBrush(Qt::NoBrush);
    }
}

// ---------------------------------------------------------------------------------------------
// Splines, hatches, pictures

void PlanixPainter::paintSpline(PlanixTarget &t, PlanixEntity &e, const PlanixPlacement &pl)
{
    const Placer place(pl);
    std::vector<QPointF> pts;
    // Control points take precedence. Fit points serve when there are fewer than two of them and
    // are joined by straight lines.
    if (e.ControlPoints().Count() >= 2) {
        std::vector<QPointF> ctrl;
        for (const auto &c : e.ControlPoints())
            ctrl.emplace_back(c->X(), c->Y());
        std::vector<double> knots;
        for (const auto &k : e.Knots())
            knots.push_back(k->KnotValue());
        // Sixteen samples per control point, so ten points give 160, within limits that keep short
        // splines smooth and huge ones affordable.
        const int samples = std::clamp(int(ctrl.size()) * 16, 32, 4000);
        pts = bsplinePoints(ctrl, e.g71() > 0 ? e.g71() : 3, knots, (e.g70() & 1) != 0, samples);
    } else {
        for (const auto &f : e.FitPoints())
            pts.emplace_back(f->X(), f->Y());
    }
    if (pts.size() < 2)
        return;
    QPolygon poly;
    poly.reserve(int(pts.size()));
    for (const QPointF &q : pts) {
        double x = q.x(), y = q.y();
        place.apply(x, y);
        const QPoint d(rnd(t.view.WorldToDeviceX(x)), rnd(t.view.WorldToDeviceY(y)));
        // Neighbouring samples often land on the same pixel. They are dropped to keep the polyline
        // short, and a spline that shrinks to one pixel is doubled below to remain visible.
        if (poly.isEmpty() || poly.last() != d)
            poly << d;
    }
    if (poly.size() == 1)
        poly << poly.first();
    t.painter->drawPolyline(poly);
}

void PlanixPainter::paintHatch(PlanixTarget &t, PlanixEntity &e, const PlanixPlacement &pl, int32_t Color)
{
    // A hatch is read straight from its DXF tags, in file order. One index moves forward through
    // the header, the boundary paths and the pattern lines, so each stage must stop exactly where
    // the next one begins.
    const DxfTags &tags = e.RawTags();
    if (tags.empty())
        return;
    const Placer place(pl);
    auto num = [](const DxfTag &g) { return g.value.trimmed().toDouble(); };
    size_t i = 0;
    const size_t n = tags.size();
    bool solid = false;
    QPainterPath path;   // in entity coordinates
    // With the odd-even rule a boundary inside another one becomes a hole, whatever direction the
    // two run in.
    path.setFillRule(Qt::OddEvenFill);
    struct PatternLine {
        double angle = 0, bx = 0, by = 0, ox = 0, oy = 0;
        std::vector<double> dashes;
    };
    std::vector<PatternLine> pattern;
    int paths = 0;
    // Header up to the boundary count.
    for (; i < n; ++i) {
        if (tags[i].code == 70)
            solid = num(tags[i]) == 1;
        if (tags[i].code == 91) {
            paths = int(num(tags[i]));
            ++i;
            break;
        }
    }
    auto arcTo = [&](QPainterPath &pp, double cx, double cy, double rx, double ry, double rot, double a0, double a1,
                     bool ccw, bool first) {
        // Angles that are not finite would spoil the remainder and the step count below, so they
        // give a full turn.
        if (!std::isfinite(a0) || !std::isfinite(a1))
            a0 = 0, a1 = 2 * Pi;
        a0 = std::fmod(a0, 2 * Pi), a1 = std::fmod(a1, 2 * Pi);
        if (!ccw) {
            a0 = -a0, a1 = -a1;
            std::swap(a0, a1);
        }
        if (a1 < a0)
            a1 += 2 * Pi;
        // A full circle from 0 to 360 degrees comes out of the remainder with both ends equal and
        // is opened again to one turn.
        if (a1 <= a0)
            a1 = a0 + 2 * Pi;
        // In proportion to the sweep: a full turn takes 128 chords, a quarter 32, and short arcs
        // at least 8.
        const int steps = std::clamp(int((a1 - a0) / (2 * Pi) * 128), 8, 128);
        const double c = std::cos(rot), s = std::sin(rot);
        for (int k = 0; k <= steps; ++k) {
            double a = a0 + (a1 - a0) * k / steps;
            if (!ccw)
                a = -(a0 + (a1 - a0) * (steps - k) / steps);
            const double lx = rx * std::cos(a), ly = ry * std::sin(a);
            const QPointF q(cx + lx * c - ly * s, cy + lx * s + ly * c);
            // Just the first edge of a path moves the pen. Later ones draw a line to their start,
            // which bridges small gaps between edges and keeps the path in one piece.
            if (first && k == 0)
                pp.moveTo(q);
            else
                pp.lineTo(q);
        }
    };
    for (int b = 0; b < paths && i < n; ++b) {
        // Each path starts with its type flags (92).
        while (i < n && tags[i].code != 92)
            ++i;
        if (i >= n)
            break;
        // Bit 2 of the type tells a boundary stored as a polyline from one made of separate edges.
        const int type = int(num(tags[i++]));
        QPainterPath sub;
        if (type & 2) {
            bool hasBulge = false, closed = false;
            int count = 0;
            // The header ends with the vertex count. Stopping at the first coordinate as well
            // keeps vertices from being swallowed if the count is absent.
            for (; i < n && tags[i].code != 10; ++i) {
                if (tags[i].code == 72)
                    hasBulge = num(tags[i]) != 0;
                else if (tags[i].code == 73)
                    closed = num(tags[i]) != 0;
                else if (tags[i].code == 93) {
                    count = int(num(tags[i]));
                    ++i;
                    break;
                }
            }
            struct V { double x, y, b; };
            std::vector<V> vs;
            // Takes up to count vertices, each an X with an optional Y and bulge, which stay 0
            // when absent. A foreign tag ends the reading, so a count that is too large cannot run
            // into the data after it.
            while (i < n && int(vs.size()) < count) {
                if (tags[i].code == 10) {
                    V vx{num(tags[i]), 0, 0};
                    if (i + 1 < n && tags[i + 1].code == 20)
                        vx.y = num(tags[++i]);
                    if (hasBulge && i + 1 < n && tags[i + 1].code == 42)
                        vx.b = num(tags[++i]);
                    vs.push_back(vx);
                } else if (tags[i].code != 20 && tags[i].code != 42) {
                    break;
                }
                ++i;
            }
            for (size_t k = 0; k < vs.size(); ++k) {
                if (k == 0)
                    sub.moveTo(vs[0].x, vs[0].y);
                const bool last = k + 1 == vs.size();
                // An open outline has no side from the last vertex back to the first.
                if (last && !closed && vs.size() > 1)
                    break;
                const V &a = vs[k], &c = vs[last ? 0 : k + 1];
                if (a.b == 0 || !std::isfinite(a.b)) {
                    sub.lineTo(c.x, c.y);
                } else {
                    // The radius and the distance h carry the sign of the bulge, so the centre
                    // falls on the left of the chord for a positive one and on the right for a
                    // negative one. A chord from (0, 0) to (2, 0) with bulge 0.4142 gives h = 1
                    // and centre (1, 1); the points then use the radius without its sign.
                    const double th = 4 * std::atan(a.b);
                    const double chord = std::hypot(c.x - a.x, c.y - a.y);
                    // Two equal points define no arc and would divide by zero below.
                    if (chord == 0)
                        continue;
                    const double r = chord / (2 * std::sin(th / 2));
                    const double mx = (a.x + c.x) / 2, my = (a.y + c.y) / 2;
                    const double h = r * std::cos(th / 2);
                    const double ux = -(c.y - a.y) / chord, uy = (c.x - a.x) / chord;
                    const double cx = mx + ux * h, cy = my + uy * h;
                    const double s0 = std::atan2(a.y - cy, a.x - cx);
                    const int steps = std::clamp(int(std::abs(th) / (2 * Pi) * 128), 4, 128);
                    for (int k2 = 1; k2 <= steps; ++k2) {
                        const double ang = s0 + th * k2 / steps;
                        sub.lineTo(cx + std::abs(r) * std::cos(ang), cy + std::abs(r) * std::sin(ang));
                    }
                }
            }
        } else {
            int edges = 0;
            if (i < n && tags[i].code == 93)
                edges = int(num(tags[i++]));
            bool first = true;
            for (int k = 0; k < edges && i < n; ++k) {
                while (i < n && tags[i].code != 72)
                    ++i;
                if (i >= n)
                    break;
                const int et = int(num(tags[i++]));
                // Values by tag code. A code absent from the edge reads as 0, because looking it
                // up in the map creates it.
                std::map<int, double> f;
                std::vector<QPointF> ctrl;
                std::vector<double> knots;
                int degree = 3;
                // An edge's values run up to the next edge type or path.
                while (i < n && tags[i].code != 72 && tags[i].code != 92 && tags[i].code != 97 && tags[i].code != 75) {
                    const int c = tags[i].code;
                    // A spline repeats its codes for knots and points, so they are gathered in
                    // lists. The other edges have one value per code. A point starts at its X and
                    // receives its Y from the following tag.
                    if (et == 4) {
                        if (c == 94)
                            degree = int(num(tags[i]));
                        else if (c == 40)
                            knots.push_back(num(tags[i]));
                        else if (c == 10)
                            ctrl.emplace_back(num(tags[i]), 0);
                        else if (c == 20 && !ctrl.empty())
                            ctrl.back().setY(num(tags[i]));
                    } else {
                        f[c] = num(tags[i]);
                    }
                    ++i;
                }
                if (et == 1) {
                    if (first)
                        sub.moveTo(f[10], f[20]);
                    else
                        sub.lineTo(f[10], f[20]);
                    sub.lineTo(f[11], f[21]);
                } else if (et == 2) {
                    arcTo(sub, f[10], f[20], f[40], f[40], 0, f[50] * Pi / 180, f[51] * Pi / 180, f[73] != 0, first);
                } else if (et == 3) {
                    // The second point is the end of the major axis measured from the centre, so
                    // its length is the larger radius and its direction the rotation. Tag 40 holds
                    // the ratio of the minor axis.
                    const double L = std::hypot(f[11], f[21]);
                    arcTo(sub, f[10], f[20], L, L * f[40], std::atan2(f[21], f[11]), f[50] * Pi / 180, f[51] * Pi / 180,
                          f[73] != 0, first);
                } else if (et == 4 && ctrl.size() >= 2) {
                    const auto pts = bsplinePoints(ctrl, degree, knots, false, int(ctrl.size()) * 16);
                    for (size_t q = 0; q < pts.size(); ++q) {
                        if (first && q == 0)
                            sub.moveTo(pts[q]);
                        else
                            sub.lineTo(pts[q]);
                    }
                }
                first = false;
            }
        }
        sub.closeSubpath();
        path.addPath(sub);
        // Source objects of the path.
        if (i < n && tags[i].code == 97) {
            const int refs = int(num(tags[i++]));
            for (int r = 0; r < refs && i < n && tags[i].code == 330; ++r)
                ++i;
        }
    }
    // Pattern lines.
    for (; i < n; ++i) {
        if (tags[i].code == 53) {
            PatternLine l;
            l.angle = num(tags[i]);
            for (++i; i < n; ++i) {
                const int c = tags[i].code;
                if (c == 43) l.bx = num(tags[i]);
                else if (c == 44) l.by = num(tags[i]);
                else if (c == 45) l.ox = num(tags[i]);
                else if (c == 46) l.oy = num(tags[i]);
                else if (c == 49) l.dashes.push_back(num(tags[i]));
                else if (c != 79) break;   // 79 counts the dashes that follow
            }
            pattern.push_back(l);
            // The inner loop stops on a tag that is not its own, perhaps the start of the next
            // pattern line. Stepping back makes up for the outer loop's increment, which would
            // otherwise jump over it.
            --i;
        }
    }
    if (path.isEmpty())
        return;

    // Entity coordinates to device: the placement (affine), then the view.
    double ox = 0, oy = 0, ax = 1, ay = 0, bx = 0, by = 1;
    // Placing the origin and the two unit points yields the whole affine map: the differences from
    // the placed origin are its columns. The path can then be transformed in one go instead of
    // point by point.
    place.apply(ox, oy);
    place.apply(ax, ay);
    place.apply(bx, by);
    const PlanixViewTransform &v = t.view;
    const QTransform toWorld(ax - ox, ay - oy, bx - ox, by - oy, ox, oy);
    // Qt applies the left factor first, so world coordinates come before the view. The offsets are
    // negative because the view subtracts them after scaling.
    const QTransform toDevice = toWorld * QTransform(v.DeviceScaleX, 0, 0, v.DeviceScaleY, -v.DeviceOffsetX, -v.DeviceOffsetY);
    const QPainterPath devPath = toDevice.map(path);
    QPainter &p = *t.painter;
    const QColor colour = PlanixColors::ToQColor(Color);
    if (solid) {
        p.fillPath(devPath, colour);
        return;
    }
    // Neither solid nor patterned: the boundary alone is drawn, with the pen set by PaintEntity.
    if (pattern.empty()) {
        p.drawPath(devPath);
        return;
    }
    // Each pattern line is cut to the boundary (even-odd) here, so that every target, a metafile
    // too, gets only the segments inside.
    const QList<QPolygonF> rings = path.toSubpathPolygons();
    // The diagonal bounds how far pattern lines can reach across the hatch, whatever their angle.
    const QRectF box = path.boundingRect();
    const double diag = std::hypot(box.width(), box.height());
    const QPointF centre = box.center();
    std::vector<double> cuts;
    // Collects where a line meets the boundary, as distances along it, and sorts them. Taken in
    // pairs they are the stretches inside: a level line across a box from 0 to 4 gives 0 and 4.
    // The direction must have length 1, so that the distances compare directly with dash lengths.
    auto inside = [&](double ox, double oy, double ux, double uy) {
        cuts.clear();
        for (const QPolygonF &ring : rings)
            for (qsizetype k = 0; k + 1 < ring.size() || (k + 1 == ring.size() && ring.size() > 2); ++k) {
                const QPointF a = ring[k], b = ring[(k + 1) % ring.size()];
                if (k + 1 == ring.size() && a == ring.first())
                    break;
                const double ex = b.x() - a.x(), ey = b.y() - a.y();
                // Zero when the edge runs parallel to the line. Such an edge has no single
                // crossing, and its neighbours supply the cuts.
                const double den = ux * ey - uy * ex;
                if (std::abs(den) < 1e-12)
                    continue;
                const double ax = a.x() - ox, ay = a.y() - oy;
                const double sAlong = (ax * ey - ay * ex) / den, t = (ax * uy - ay * ux) / den;
                // The far end of an edge is left out because it belongs to the next edge. A line
                // passing through a corner from one side to the other is then cut once there, and
                // the pairs stay in step.
                if (t >= 0 && t < 1)
                    cuts.push_back(sAlong);
            }
        std::sort(cuts.begin(), cuts.end());
    };
    // However fine the pattern, one hatch draws at most this many segments.
    long budget = 2000000;
    auto segment = [&](double ox, double oy, double ux, double uy, double s0, double s1) {
        if (--budget < 0)
            return;
        const QPointF q0 = toDevice.map(QPointF(ox + s0 * ux, oy + s0 * uy));
        // A stretch of no length is a dot of the pattern.
        if (s1 <= s0)
            p.drawPoint(q0);
        else
            p.drawLine(q0, toDevice.map(QPointF(ox + s1 * ux, oy + s1 * uy)));
    };
    for (const PatternLine &l : pattern) {
        const double a = l.angle * Pi / 180, ux = std::cos(a), uy = std::sin(a);
        // The part of the offset that lies across the line: at angle 0 an offset of (1, 3) gives
        // 3. Without such a part the copies would fall on one another, and the line is skipped.
        const double spacing = std::abs(ux * l.oy - uy * l.ox);   // between neighbouring lines
        if (spacing <= 0)
            continue;
        const QPointF dv = toDevice.map(QPointF(spacing, 0)) - toDevice.map(QPointF(0, 0));
        if (std::hypot(dv.x(), dv.y()) < 1.5) {
            // Lines closer than the pixels: the pattern reads as a fill.
            p.fillPath(devPath, colour);
            continue;
        }
        // The line through the base point nearest the centre, then both ways.
        const double nx = -uy, ny = ux;
        const double dist = ((centre.x() - l.bx) * nx + (centre.y() - l.by) * ny);
        const double stepN = l.ox * nx + l.oy * ny;
        // Refuses values that are not finite or too large before they are rounded to an integer.
        if (!std::isfinite(dist / stepN) || !std::isfinite(diag / spacing) || std::abs(dist / stepN) > 1e9)
            continue;
        const long k0 = std::lround(dist / stepN);
        const long half = long(std::min(diag / spacing / 2, 1e6)) + 2;
        // One full period of dashes and gaps, gaps being negative. A sum of zero would never
        // advance, so such a line is drawn unbroken.
        double total = 0;
        for (double d : l.dashes)
            total += std::abs(d);
        for (long k = k0 - half; k <= k0 + half && k - k0 + half < 20000; ++k) {
            const double sx0 = l.bx + k * l.ox, sy0 = l.by + k * l.oy;
            inside(sx0, sy0, ux, uy);
            for (size_t c = 0; c + 1 < cuts.size(); c += 2) {
                const double from = cuts[c], to = cuts[c + 1];
                if (l.dashes.empty() || total <= 0) {
                    segment(sx0, sy0, ux, uy, from, to);
                    continue;
                }
                // Dashes are counted from the line's own origin, not from the boundary. With a
                // period of 3 and a stretch starting at 7, the count begins at 6. Stretches
                // separated by a hole therefore stay in phase.
                double s = std::floor(from / total) * total;
                for (int guard = 0; s < to && guard < 20000 && budget > 0;) {
                    for (double d : l.dashes) {
                        const double len = std::abs(d);
                        // Negative lengths are gaps and just move the position forward. Dashes are
                        // cut to the stretch, and a length of zero sets a dot if it falls inside.
                        if (d >= 0) {
                            const double d0 = std::max(s, from), d1 = std::min(s + len, to);
                            if (d1 > d0 || (len == 0 && s >= from && s <= to))
                                segment(sx0, sy0, ux, uy, d0, len == 0 ? d0 : d1);
                        }
                        s += len;
                        ++guard;
                    }
                }
            }
        }
    }
}

QImage PlanixPainter::loadPicture(const QString &file, bool &found) const
{
    found = false;
    // The size is tested from the picture's header, before its pixels are decoded. Formats that do
    // not announce a size go on to the read, where the allocation limit applies.
    auto decode = [&](QImageReader &r) {
        const QSize s = r.size();
        if (s.isValid() && qint64(s.width()) * s.height() > MaxPicturePixels)
            return QImage();
        // Qt counts this limit in megabytes. At four bytes a pixel, a maximum of 100 million
        // pixels would give 382.
        r.setAllocationLimit(int(std::min<qint64>(MaxPicturePixels * 4 / (1024 * 1024) + 1, 2047)));
        return r.read();
    };
    if (!bareFileName(file))
        return {};
    QStringList folders;
    // The drawing's own folder is searched before the extra ones, and the first file of that name
    // is used. An unnamed drawing has no folder to search.
    if (!d_.filename().isEmpty())
        folders << QFileInfo(d_.filename()).absolutePath();
    folders << PictureFolders;
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(file);
        if (!QFileInfo(path).isFile())
            continue;
        // Set before decoding, so that the caller can tell a file that cannot be read from one
        // that does not exist.
        found = true;
        QImageReader r(path);
        return decode(r);
    }
    // The last resort, when no folder has the file. The buffer works on the byte array without a
    // copy, so the array has to live until the reader is done.
    if (ProjectPicture) {
        QByteArray data = ProjectPicture(file);
        if (!data.isEmpty()) {
            found = true;
            QBuffer b(&data);
            b.open(QIODevice::ReadOnly);
            QImageReader r(&b);
            return decode(r);
        }
    }
    return {};
}

void PlanixPainter::paintImage(PlanixTarget &t, PlanixEntity &e, double x[4], double y[4])
{
    ImagePainted = true;
    // The picture definitions come after the entities in a DXF file, so during reading the loop
    // below may not find its object yet. The flag asks for another pass once everything is loaded.
    if (d_.ReadInProgress())
        d_.RegenAfterRead = true;
    QPainter &p = *t.painter;
    const PlanixViewTransform &v = t.view;
    auto dev = [&](int i) { return QPointF(rnd(v.WorldToDeviceX(x[i])), rnd(v.WorldToDeviceY(y[i]))); };
    // Draws the frame first, so it shows even when the picture cannot be loaded.
    if (e.g70() & 1) {
        QPolygonF q;
        q << dev(0) << dev(1) << dev(2) << dev(3);
        p.drawPolygon(q);
    }
    for (const auto &o : d_.Objects) {
        // The entity refers to its definition by handle, and the definition holds the file name.
        if (o->Handle() != e.g340() || o->g1().isEmpty())
            continue;
        const QString &file = o->g1();
        if (!bareFileName(file)) {
            d_.RaiseError(123, QStringLiteral("Image file '") + file +
                                   QStringLiteral("' refused: only a file name in the drawing's folder is read"));
            continue;
        }
        bool found = false;
        QImage img = loadPicture(file, found);
        if (!found) {
            d_.RaiseError(123, QStringLiteral("Image file '") + file + QStringLiteral("' not found"));
            continue;
        }
        if (img.isNull()) {
            d_.RaiseError(123, QStringLiteral("Image file '") + file + QStringLiteral("' cannot be read"));
            continue;
        }
        // Nothing to draw on a picture of no area, whichever way it is turned.
        if ((x[1] - x[0]) * (y[3] - y[0]) - (y[1] - y[0]) * (x[3] - x[0]) == 0)
            continue;
        // The picture's top-left pixel at P4, its rows running towards P1, its columns towards P3.
        const QPointF o4 = dev(3), o3 = dev(2), o1 = dev(0);
        // Maps picture pixels to device pixels: one pixel to the right is the top edge divided by
        // the width, one pixel down the left edge divided by the height. A picture 200 wide on an
        // edge of 400 gives 2. Turned and mirrored pictures need no special case.
        const QTransform m((o3.x() - o4.x()) / img.width(), (o3.y() - o4.y()) / img.width(),
                           (o1.x() - o4.x()) / img.height(), (o1.y() - o4.y()) / img.height(), o4.x(), o4.y());
        p.save();
        p.setTransform(m, true);
        p.drawImage(QPointF(0, 0), img);
        p.restore();
    }
}

// ---------------------------------------------------------------------------------------------
// Whole drawing and blocks

void PlanixPainter::PaintDrawing(PlanixTarget &t, const PlanixPlacement &pl, bool regen,
                                 const std::function<void(int32_t, int32_t)> &progress)
{
    // Layers may have changed since the last paint, and the remembered one would not show it.
    ForgetLayers();
    const int32_t total = d_.Entities.Count();
    int32_t done = 0;
    for (const auto &e : d_.Entities) {
        // A regeneration decides anew which entities are shown and in what colour and style, and
        // stores this in them. Later repaints reuse the stored values, so one is needed after
        // changes to colours or line types.
        if (regen) {
            e->vis = false;
            const PlanixLayer &l = LayerOf(e->LayerName());
            // Entities of a space other than 0 are not painted here and stay marked as not
            // visible.
            if (LayerShown(l) && e->Space() == 0) {
                int32_t colour = ColorOf(*e);
                const int pen = PenStyleOf(*e);
                PaintEntity(t, *e, pl, colour, pen, false, 0);
                e->vis = true;
                // Stored after painting on purpose: PaintEntity may have replaced the colour with
                // one given inside a text.
                e->Col = colour;
                e->tipol = pen;
            }
        } else if (e->vis) {
            int32_t colour = e->Col;
            PaintEntity(t, *e, pl, colour, e->tipol, false, 0);
        }
        ++done;
        // Called for hidden entities as well, so the count reaches the total.
        if (progress)
            progress(total, done);
    }
}

void PlanixPainter::PaintBlock(PlanixTarget &t, const QString &BlockName, const PlanixPlacement &pl)
{
    const auto block = d_.Blocks.Item(BlockName);
    if (!block)
        return;
    for (const auto &e : block->Entities) {
        int32_t colour = ColorOf(*e);
        const int pen = PenStyleOf(*e);
        // Shown whatever the state of its layer.
        const auto layer = d_.Layers.Item(e->LayerName());
        // PaintEntity refuses entities on layers that are off or frozen, so the layer is opened
        // for the call and its state kept here.
        const bool on = layer ? layer->LayerOn() : true, frozen = layer ? layer->Frozen() : false;
        if (layer) {
            layer->setLayerOn(true);
            layer->setFrozen(false);
        }
        PaintEntity(t, *e, pl, colour, pen, false, 0);
        // Put back after each entity rather than at the end, because the next one may share the
        // layer and must find its true state when it saves it.
        if (layer) {
            layer->setLayerOn(on);
            layer->setFrozen(frozen);
        }
    }
}
