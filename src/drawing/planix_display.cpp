#include "drawing/planix_display.h"

#include "drawing/painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float SentinelMin = 1e12f;
constexpr float SentinelMax = -1e12f;
// Entities bounded one by one before repeated inserts are bounded by their block's box moved: an
// ordinary plan stays within it; blocks nesting each other in a chain would double the walk at
// every level.
constexpr long long ExactExtentVisits = 200000;
// Nesting followed no deeper than the painter draws.
constexpr int MaxExtentBlockDepth = 32;

// A point through a placement: shifted, scaled about the base point, turned about it.
void PlacePoint(double x, double y, float tx, float ty, float rotation, float sx, float sy, double bx, double by,
                double ca, double sa, float &ox, float &oy)
{
    float fx = float(x + tx), fy = float(y + ty);
    if (sx != 1)
        fx = float(bx + (fx - bx) * sx);
    if (sy != 1)
        fy = float(by + (fy - by) * sy);
    if (rotation != 0) {
        const double x0 = fx, y0 = fy;
        fx = float(bx + ca * (x0 - bx) - sa * (y0 - by));
        fy = float(by + sa * (x0 - bx) + ca * (y0 - by));
    }
    ox = fx;
    oy = fy;
}

// Half to even, held inside the 32-bit range (a far point off the surface gives the edge value).
int32_t toPixel(double v)
{
    if (std::isnan(v))
        return 0;
    const double r = std::nearbyint(v);
    if (r >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (r <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return int32_t(r);
}

// P + d/(1 + d)·(Q − P).
void ratioPoint(float px, float py, float qx, float qy, float d, float &ox, float &oy)
{
    const long double ld = d;
    ox = float((ld * qx + px) / (ld + 1));
    oy = float((ld * qy + py) / (ld + 1));
}

// The frame of an MTEXT in columns, from its kept pairs: an R2018 record's embedded object (71 the
// column type, 42 the total width, 43 the total height, 72 the count, 44 a column's width, 45 the
// gutter) or an R2007 record's column extended data (1070 codes 75, 76, 48, 49 each before its
// value), and the defined height (46, or 1070 46 before its 1040). Zero where the record says nothing.
struct MTextColumns {
    int type = 0, count = 0;
    double totalWidth = 0, totalHeight = 0, width = 0, gutter = 0, definedHeight = 0;
};

MTextColumns mtextColumns(const PlanixEntity &e)
{
    MTextColumns m;
    bool embedded = false;
    int key = 0;       // the extended-data code whose value comes next
    int heights = 0;   // the column heights still to come (1070 50, the count, then a 1040 each)
    double tallest = 0;
    for (const DxfExtraTag &t : e.ExtraTags) {
        const int c = t.tag.code;
        bool ok = false;
        const double v = t.tag.value.trimmed().toDouble(&ok);
        if (c == 1040 && key == 0 && heights > 0 && ok) {
            --heights;
            tallest = std::max(tallest, v);
            continue;
        }
        if (c == 101) {
            embedded = true;
            continue;
        }
        if (c == 1070 && key == 0 && ok) {
            key = int(v);
            continue;
        }
        if ((c == 1070 || c == 1040) && key != 0 && ok) {
            if (key == 75)
                m.type = int(v);
            else if (key == 76)
                m.count = int(v);
            else if (key == 48)
                m.width = v;
            else if (key == 49)
                m.gutter = v;
            else if (key == 46)
                m.definedHeight = v;
            else if (key == 50)
                heights = int(v);
            key = 0;
            continue;
        }
        key = 0;
        if (!ok)
            continue;
        if (!embedded && c == 46)
            m.definedHeight = v;
        else if (embedded && c == 71)
            m.type = int(v);
        else if (embedded && c == 42)
            m.totalWidth = v;
        else if (embedded && c == 43)
            m.totalHeight = v;
        else if (embedded && c == 72)
            m.count = int(v);
        else if (embedded && c == 44)
            m.width = v;
        else if (embedded && c == 45)
            m.gutter = v;
    }
    if (m.type == 0) {
        MTextColumns none;
        none.definedHeight = m.definedHeight;
        return none;
    }
    if (m.count > 0 && m.totalWidth <= 0 && m.width > 0)
        m.totalWidth = m.count * m.width + (m.count - 1) * m.gutter;
    if (m.totalHeight <= 0)
        m.totalHeight = tallest > 0 ? tallest : m.definedHeight;
    return m;
}

}   // namespace

PlanixPaletteSettings &PlanixPalette()
{
    static PlanixPaletteSettings s;
    return s;
}

PlanixDisplay::PlanixDisplay(PlanixDrawing &drawing) : EllipseStep(2 * (4 * std::atan(1.0)) / 1000), d_(drawing)
{
    d_.setSurface(this);
}

PlanixDisplay::~PlanixDisplay() { d_.setSurface(nullptr); }

void PlanixDisplay::setWindow(float x0, float y0, float x1, float y1)
{
    setMinX(x0);
    setMinY(y0);
    setMaxX(x1);
    setMaxY(y1);
}

void PlanixDisplay::setRotationAngle(float v)
{
    if (!std::isfinite(v))
        v = 0;
    while (v > 360)
        v -= 360;
    while (v < -360)
        v += 360;
    rotation_ = v;
}

void PlanixDisplay::setBaseX(double v)
{
    d_.BaseX = v;
    d_.INSBASEx = v;
}

void PlanixDisplay::setBaseY(double v)
{
    d_.BaseY = v;
    d_.INSBASEy = v;
}

void PlanixDisplay::setZoomInOutPercent(float v)
{
    v = std::fabs(v);
    if (!std::isfinite(v))
        v = 50;
    zoomPercent_ = std::clamp(v, 1.0f, 99.0f);
}

double PlanixDisplay::FromHimetric(double himetric, int32_t mode, bool vertical) const
{
    const double inches = himetric / 2540.0;
    switch (mode) {
    case 0: {   // the surface's own scale: pixels turned into drawing units
        const double px = inches * DotsPerInch;
        if (vertical)
            return InnerHeight() > 0 ? px * std::fabs(ScaleHeight) / InnerHeight() : 0;
        return InnerWidth() > 0 ? px * ScaleWidth / InnerWidth() : 0;
    }
    case 1: return inches * 1440;
    case 2: return inches * 72;
    case 3: return inches * DotsPerInch;
    case 4: return inches * 1440 / (vertical ? 240 : 120);   // characters of 120 by 240 twips
    case 5: return inches;
    case 6: return himetric / 100;
    case 7: return himetric / 1000;
    default: return himetric;
    }
}

void PlanixDisplay::setPicture(const QImage &p)
{
    Picture = p;
    if (p.isNull() || PictureScaleX == 0 || PictureScaleY == 0)
        return;
    const double dpmX = p.dotsPerMeterX() > 0 ? p.dotsPerMeterX() : DotsPerInch / 0.0254;
    const double dpmY = p.dotsPerMeterY() > 0 ? p.dotsPerMeterY() : DotsPerInch / 0.0254;
    const double wHim = p.width() / dpmX * 100000, hHim = p.height() / dpmY * 100000;
    PictureWidth = float(FromHimetric(wHim, PictureScaleMode, false) / PictureScaleX);
    PictureHeight = float(FromHimetric(hHim, PictureScaleMode, true) / PictureScaleY);
}

// --- surface scale ------------------------------------------------------------------------------

bool PlanixDisplay::SetupScale()
{
    if (MinX() == 0 && MaxX() == 0 && MinY() == 0 && MaxY() == 0)
        setWindow(d_.LIMMINx, d_.LIMMINy, d_.LIMMAXx, d_.LIMMAXy);
    if (MinX() > MaxX() || MinY() > MaxY())
        return false;
    const double Wd = std::fabs(double(MaxX()) - MinX()), Hd = std::fabs(double(MaxY()) - MinY());
    const double W = SurfaceWidth, H = SurfaceHeight;
    if (W == 0 || H == 0 || Wd == 0 || Hd == 0 || !std::isfinite(Wd) || !std::isfinite(Hd))
        return false;
    double width, height, top;
    if (Hd * W / H > Wd) {
        width = Hd * W / H;
        height = Hd;
        top = MinY() + Hd;
    } else {
        width = Wd;
        height = Wd * H / W;
        top = MinY() + Wd * H / W;
    }
    ScaleWidth = float(width + width / 500);
    ScaleHeight = float(-(height + height / 500));
    ScaleLeft = MinX();
    ScaleTop = float(top);
    const double extW = std::fabs(d_.EXTMAXx - d_.EXTMINx), extH = std::fabs(d_.EXTMAXy - d_.EXTMINy);
    if (ScrollBars && extW != 0 && extH != 0) {
        // The bar's room plus 10 twips, in drawing units.
        const double room = ScrollBarPixels + 10.0 * DotsPerInch / 1440;
        if (std::fabs(ScaleHeight) < extH && InnerWidth() > 0)
            ScaleWidth -= float(room * ScaleWidth / InnerWidth());
        if (std::fabs(ScaleWidth) < extW && InnerHeight() > 0)
            ScaleHeight -= float(room * std::fabs(ScaleHeight) / InnerHeight());
    }
    d_.ViewPortMinX = ScaleLeft;
    d_.ViewPortMinY = ScaleTop + ScaleHeight;
    d_.ViewPortMaxX = ScaleLeft + ScaleWidth;
    d_.ViewPortMaxY = ScaleTop;
    EllipseStep = 2 * d_.Pi / 1000;
    return true;
}

int32_t PlanixDisplay::CoordXtoPixel(float X) const
{
    if (ScaleWidth == 0)
        return 0;
    return toPixel((double(X) - ScaleLeft) * InnerWidth() / ScaleWidth);
}

int32_t PlanixDisplay::CoordYtoPixel(float Y) const
{
    if (ScaleHeight == 0)
        return 0;
    return toPixel((double(Y) - ScaleTop) * InnerHeight() / ScaleHeight);
}

float PlanixDisplay::PixelXtoCoord(int32_t X) const
{
    if (InnerWidth() == 0)
        return ScaleLeft;
    return float(double(X) * ScaleWidth / InnerWidth() + ScaleLeft);
}

float PlanixDisplay::PixelYtoCoord(int32_t Y) const
{
    if (InnerHeight() == 0)
        return ScaleTop;
    return float(double(Y) * ScaleHeight / InnerHeight() + ScaleTop);
}

int32_t PlanixDisplay::GetRGBColor(int) { return 0; }

// --- extents ------------------------------------------------------------------------------------

void PlanixDisplay::addPoint(float x, float y)
{
    if (x > WorkExtMaxX)
        WorkExtMaxX = x;
    if (x < WorkExtMinX)
        WorkExtMinX = x;
    if (y > WorkExtMaxY)
        WorkExtMaxY = y;
    if (y < WorkExtMinY)
        WorkExtMinY = y;
}

void PlanixDisplay::AccumulateEntityExtents(const PlanixEntity &e, float &tx, float &ty, float &rotation, float &sx,
                                            float &sy, double &bx, double &by)
{
    if (sx == 0)
        sx = 1;
    if (sy == 0)
        sy = 1;
    const double pi = d_.Pi;
    const double a = rotation * pi / 180;
    const double ca = std::cos(a), sa = std::sin(a);
    ++extentVisits_;
    auto transform = [&](double x, double y, float &ox, float &oy) {
        PlacePoint(x, y, tx, ty, rotation, sx, sy, bx, by, ca, sa, ox, oy);
    };
    auto addTransformed = [&](double x, double y) {
        float ox, oy;
        transform(x, y, ox, oy);
        addPoint(ox, oy);
    };
    auto rotateAbout = [](float &x, float &y, double cx, double cy, double rad) {
        const double c = std::cos(rad), s = std::sin(rad);
        const double x0 = x - cx, y0 = y - cy;
        x = float(cx + c * x0 - s * y0);
        y = float(cy + s * x0 + c * y0);
    };

    const QString &type = e.EntityType();
    float radius = float(e.g40());
    if (sx != 1)
        radius *= sx;

    if (type == QLatin1String("LINE")) {
        addTransformed(e.X0(), e.Y0());
        addTransformed(e.X1(), e.Y1());
    } else if (type == QLatin1String("SOLID") || type == QLatin1String("3DFACE") || type == QLatin1String("TRACE")) {
        addTransformed(e.X0(), e.Y0());
        addTransformed(e.X1(), e.Y1());
        addTransformed(e.X2(), e.Y2());
        addTransformed(e.X3(), e.Y3());
    } else if (type == QLatin1String("CIRCLE")) {
        float cx, cy;
        transform(e.X0(), e.Y0(), cx, cy);
        addPoint(cx, cy);
        addPoint(cx + radius, cy + radius);
        addPoint(cx - radius, cy - radius);
    } else if (type == QLatin1String("ARC")) {
        float cx, cy;
        transform(e.X0(), e.Y0(), cx, cy);
        auto sample = [&](double deg) {
            const double r = deg * pi / 180;
            addPoint(float(cx + radius * std::cos(r)), float(cy + radius * std::sin(r)));
        };
        const double s = e.g50() + rotation, en = e.g51() + rotation;
        if (s < en) {
            const double step = (en - s) / 10;
            for (int k = 0; k <= 10; ++k) {
                const double ang = s + step * k;
                if (ang > en + 1e-9)
                    break;
                sample(ang);
            }
        } else {
            if (360 - s > 0.00001) {
                const double step = (360 - s) / 10;
                for (int k = 0; k <= 10; ++k)
                    sample(s + step * k);
            }
            if (en > 0) {
                const double step = en / 10;
                for (int k = 0; k <= 10; ++k)
                    sample(step * k);
            }
        }
    } else if (type == QLatin1String("ELLIPSE")) {
        // The axis (11, 21) is a direction from the centre: each point of the curve is formed in the
        // entity's own coordinates and only then placed, so the block's shift moves the centre alone
        // and its scale and turn reach the axis.
        addTransformed(e.X0(), e.Y0());
        const double ax = std::fabs(e.X1()) < 1e-8 ? 0 : e.X1(), ay = std::fabs(e.Y1()) < 1e-8 ? 0 : e.Y1();
        const double ratio = e.g40();
        const double t0 = e.g41(), t1 = e.g42();
        auto point = [&](double t) {
            const double c = std::cos(t), s = ratio * std::sin(t);
            addTransformed(e.X0() + c * ax - s * ay, e.Y0() + c * ay + s * ax);
        };
        // A step count bound keeps a huge parameter range from running for ever.
        long long guard = 0;
        for (double t = t0; t <= t1 && guard < 1000000; t += EllipseStep, ++guard) {
            point(t);
            point(std::min(t + EllipseStep, t1));
        }
    } else if (type == QLatin1String("POLYLINE") || type == QLatin1String("LWPOLYLINE") ||
               type == QLatin1String("SPLINE")) {
        // A flat polyline in a tilted plane is bounded as it is drawn, seen from above.
        const PlanixOcsPlane plane = PlanixPolylinePlane(e);
        for (const auto &v : e.Vertexes) {
            double x = v->X0(), y = v->Y0();
            if (plane.tilted)
                plane.ToWorld(x, y, x, y);
            addTransformed(x, y);
        }
    } else if (type == QLatin1String("TEXT")) {
        if (e.Text().trimmed().isEmpty())
            return;
        // Its box in its own coordinates, then through the block placement.
        const float h = float(e.g40());
        const float x0 = float(e.X0());
        float y0 = float(e.Y0());
        if (e.g73() == 2)
            y0 -= h / 2;
        else if (e.g73() == 3)
            y0 -= h;
        const double n = e.Text().size();
        const float w = LastFitTextWidth > 0 ? LastFitTextWidth : float(n * e.g40() * (IsNTPlatform ? 0.7 : 1));
        float left = x0, right = x0 + w;
        switch (e.g72()) {
        case 1: case 4: left -= w / 2; right -= w / 2; break;
        case 2: left = float(x0 - n * h); right = x0; break;
        // Aligned and fitted: between its two points.
        case 3: case 5: right = float(e.X1()); break;
        default: break;
        }
        float xs[4] = {left, right, right, left}, ys[4] = {y0, y0, y0 + h, y0 + h};
        const double ang = e.g50();
        for (int k = 0; k < 4; ++k) {
            if (ang != 0)
                rotateAbout(xs[k], ys[k], x0, y0, ang * pi / 180);
            addTransformed(xs[k], ys[k]);
        }
    } else if (type == QLatin1String("MTEXT")) {
        // The box of its lines: a line per paragraph (\P), wrapped at the reference width (41)
        // when there is one, each character a text height wide; the first line a height and a
        // third tall (the descenders), each further one 5/3 of the height times the spacing
        // factor (44) below it. Placed by the attachment point (71), turned by the direction
        // (11, 21) or the rotation (50, radians), then through the block placement.
        const double h = e.g40(), spacing = e.g44() > 0 ? e.g44() : 1;
        const double width = e.g41() > 0 ? e.g41() : 0;
        double longest = 0;
        int lines = 0;
        QString plain = StripMTextCodes(e.AdditionalText() + e.Text());
        plain.replace(QChar(10), QChar(13));
        for (const QString &line : plain.split(QChar(13))) {
            // A caret and its letter are one control character.
            const double w = double(line.size() - line.count(QLatin1Char('^'))) * h;
            longest = std::max(longest, width > 0 ? std::min(w, width) : w);
            lines += width > 0 && w > width ? int(std::ceil(w / width)) : 1;
        }
        double boxW = width > 0 ? width : longest;
        double boxH = lines > 0 ? h * 4 / 3 + (lines - 1) * h * 5 / 3 * spacing : 0;
        // Text in columns fills the frame the record gives; so does a column of its own (a linked
        // column of an R2007 record) with a width and a defined height.
        const MTextColumns columns = mtextColumns(e);
        if (columns.totalWidth > 0 && columns.totalHeight > 0)
            boxW = columns.totalWidth, boxH = columns.totalHeight;
        else if (columns.type == 0 && width > 0 && columns.definedHeight > 0)
            boxH = columns.definedHeight;
        const int at = e.g71() >= 1 && e.g71() <= 9 ? e.g71() - 1 : 0;
        const double left = -boxW * (at % 3) / 2, top = boxH * (at / 3) / 2;
        double ang = e.g50();
        if (e.X1() != 0 || e.Y1() != 0)
            ang = std::atan2(e.Y1(), e.X1());
        const double c = std::cos(ang), sn = std::sin(ang);
        const double xs[4] = {left, left + boxW, left + boxW, left}, ys[4] = {top, top, top - boxH, top - boxH};
        for (int k = 0; k < 4; ++k)
            addTransformed(e.X0() + c * xs[k] - sn * ys[k], e.Y0() + sn * xs[k] + c * ys[k]);
    } else if (type == QLatin1String("INSERT") || type == QLatin1String("DIMENSION")) {
        const QString name = e.BlockName().trimmed();
        if (name.isEmpty())
            return;
        // A block the drawing lacks bounds nothing; a block reached again inside itself is not
        // followed a second time.
        const auto block = d_.Blocks.Item(name);
        if (!block || int(blockStack_.size()) >= MaxExtentBlockDepth ||
            std::find(blockStack_.begin(), blockStack_.end(), block.get()) != blockStack_.end())
            return;
        blockStack_.push_back(block.get());
        const bool insert = type == QLatin1String("INSERT");
        // An insert of columns (70) by rows (71), spaced by 44 and 45 as the painter places its
        // cells: the corner cells bound them all.
        const int columns = insert && e.g70() > 1 ? e.g70() : 1, rows = insert && e.g71() > 1 ? e.g71() : 1;
        for (int c = 0; c < columns; c += std::max(1, columns - 1)) {
            for (int r = 0; r < rows; r += std::max(1, rows - 1)) {
                // A dimension's block is drawn as it stands, in the placement of the dimension
                // itself: its groups 41 and 42 are the text's line spacing and the measured
                // value, no scale. An insert's placement follows the one it stands in (a block
                // inserted inside a block): its point placed by it, scales multiplied and angles
                // added.
                float ptx = tx, pty = ty, pr = rotation, psx = sx, psy = sy;
                double pbx = bx, pby = by;
                if (insert) {
                    const float ux = e.g41() == 0 ? 1 : float(e.g41()), uy = e.g42() == 0 ? 1 : float(e.g42());
                    float wx, wy;
                    transform(e.X0(), e.Y0(), wx, wy);
                    ptx = float(wx - block->X0() + c * e.g44() / ux);
                    pty = float(wy - block->Y0() + r * e.g45() / uy);
                    pr = float(rotation + e.g50());
                    psx = sx * ux;
                    psy = sy * uy;
                    pbx = wx;
                    pby = wy;
                }
                // The block's entities depend on the placement's shift only through where the
                // block's origin lands: with the same turn and scales the box is the same, moved.
                const float usx = psx == 0 ? 1 : psx, usy = psy == 0 ? 1 : psy;
                const double pa = pr * pi / 180;
                float ox, oy;
                PlacePoint(0, 0, ptx, pty, pr, usx, usy, pbx, pby, std::cos(pa), std::sin(pa), ox, oy);
                const auto key = std::make_tuple(block.get(), pr, usx, usy);
                const auto known = blockBoxes_.find(key);
                if (known != blockBoxes_.end() && extentVisits_ > ExactExtentVisits) {
                    const BlockBox &b = known->second;
                    if (b.minX != SentinelMin || b.maxX != SentinelMax || b.minY != SentinelMin ||
                        b.maxY != SentinelMax) {
                        addPoint(b.minX + (ox - b.originX), b.minY + (oy - b.originY));
                        addPoint(b.maxX + (ox - b.originX), b.maxY + (oy - b.originY));
                    }
                    continue;
                }
                const float outer[4] = {WorkExtMinX, WorkExtMaxX, WorkExtMinY, WorkExtMaxY};
                WorkExtMinX = WorkExtMinY = SentinelMin;
                WorkExtMaxX = WorkExtMaxY = SentinelMax;
                for (const auto &child : block->Entities) {
                    float ctx = ptx, cty = pty, cr = pr, csx = psx, csy = psy;
                    double cbx = pbx, cby = pby;
                    AccumulateEntityExtents(*child, ctx, cty, cr, csx, csy, cbx, cby);
                }
                if (known == blockBoxes_.end())
                    blockBoxes_.emplace(key, BlockBox{WorkExtMinX, WorkExtMaxX, WorkExtMinY, WorkExtMaxY, ox, oy});
                WorkExtMinX = std::min(WorkExtMinX, outer[0]);
                WorkExtMaxX = std::max(WorkExtMaxX, outer[1]);
                WorkExtMinY = std::min(WorkExtMinY, outer[2]);
                WorkExtMaxY = std::max(WorkExtMaxY, outer[3]);
            }
        }
        blockStack_.pop_back();
    } else if (type == QLatin1String("HATCH")) {
        // Kept as raw pairs: its boundary points (from group 91 to the seed points of group 98),
        // an arc edge's centre widened by its radius. A plan of hatches alone is not left blank.
        // An arc edge (72 = 2: centre, radius 40, angles 50 and 51, 73 counter-clockwise) bounds
        // by its own points; a clockwise one stores its angles as 360 less the angle, swapped.
        bool boundary = false;
        int edge = 0;
        double x = 0, cx = 0, cy = 0, r = 0, a0 = 0, a1 = 360;
        bool centre = false;
        for (const DxfTag &t : e.RawTags()) {
            if (t.code == 91)
                boundary = true;
            else if (t.code == 98)
                break;
            if (!boundary)
                continue;
            const double n = t.value.trimmed().toDouble();
            if (t.code == 72) {
                edge = t.value.trimmed().toInt();
            } else if (t.code == 10) {
                x = n;
            } else if (t.code == 20) {
                cx = x, cy = n;
                centre = true;
                if (edge != 2)
                    addTransformed(cx, cy);
            } else if (edge == 2 && centre && t.code == 40) {
                r = std::fabs(n);
            } else if (edge == 2 && centre && t.code == 50) {
                a0 = n;
            } else if (edge == 2 && centre && t.code == 51) {
                a1 = n;
            } else if (edge == 2 && centre && t.code == 73) {
                if (t.value.trimmed().toInt() == 0) {
                    const double s0 = 360 - a1;
                    a1 = 360 - a0;
                    a0 = s0;
                }
                if (a1 < a0)
                    a1 += 360;
                const int steps = std::max(1, int(std::ceil((a1 - a0) / 10)));
                for (int k = 0; k <= steps; ++k) {
                    const double ang = (a0 + (a1 - a0) * k / steps) * pi / 180;
                    addTransformed(cx + r * std::cos(ang), cy + r * std::sin(ang));
                }
                centre = false;
                a0 = 0, a1 = 360;
            }
        }
    } else {
        addTransformed(e.X0(), e.Y0());
    }
}

void PlanixDisplay::CalculateExtents(float &tx, float &ty, float &rotation, float &sx, float &sy, double &bx,
                                     double &by)
{
    if (d_.Entities.isEmpty()) {
        WorkExtMinX = WorkExtMaxX = WorkExtMinY = WorkExtMaxY = 0;
        return;
    }
    WorkExtMinX = WorkExtMinY = SentinelMin;
    WorkExtMaxX = WorkExtMaxY = SentinelMax;
    resetExtentWalk();
    for (const auto &e : d_.Entities)
        AccumulateEntityExtents(*e, tx, ty, rotation, sx, sy, bx, by);
    if (WorkExtMinX == SentinelMin && WorkExtMinY == SentinelMin && WorkExtMaxX == SentinelMax &&
        WorkExtMaxY == SentinelMax)
        WorkExtMinX = WorkExtMaxX = WorkExtMinY = WorkExtMaxY = 0;
}

bool PlanixDisplay::CalculateExtents(float &minX, float &maxX, float &minY, float &maxY)
{
    float tx = TranslationX, ty = TranslationY, r = rotation_, sx = ScaleX, sy = ScaleY;
    double bx = BaseX(), by = BaseY();
    CalculateExtents(tx, ty, r, sx, sy, bx, by);
    ScaleX = sx;
    ScaleY = sy;
    minX = WorkExtMinX;
    maxX = WorkExtMaxX;
    minY = WorkExtMinY;
    maxY = WorkExtMaxY;
    return true;
}

void PlanixDisplay::CalculateBlockExtents(const QString &BlockName)
{
    BlockExtMinX = BlockExtMinY = WorkExtMinX = WorkExtMinY = SentinelMin;
    BlockExtMaxX = BlockExtMaxY = WorkExtMaxX = WorkExtMaxY = SentinelMax;
    const auto block = d_.FindBlock(BlockName);
    resetExtentWalk();
    if (block) {
        blockStack_.push_back(block.get());
        for (const auto &e : block->Entities) {
            float tx = 0, ty = 0, r = 0, sx = 1, sy = 1;
            double bx = 0, by = 0;
            AccumulateEntityExtents(*e, tx, ty, r, sx, sy, bx, by);
            BlockExtMinX = WorkExtMinX;
            BlockExtMinY = WorkExtMinY;
            BlockExtMaxX = WorkExtMaxX;
            BlockExtMaxY = WorkExtMaxY;
        }
        blockStack_.clear();
    }
    if (BlockExtMinX == SentinelMin && BlockExtMinY == SentinelMin && BlockExtMaxX == SentinelMax &&
        BlockExtMaxY == SentinelMax)
        BlockExtMinX = BlockExtMinY = BlockExtMaxX = BlockExtMaxY = 0;
}

void PlanixDisplay::resetExtentWalk()
{
    blockStack_.clear();
    blockBoxes_.clear();
    extentVisits_ = 0;
}

// --- zoom and history ---------------------------------------------------------------------------

void PlanixDisplay::NormaliseWindow()
{
    if (MinX() > MaxX()) {
        const float t = MinX();
        setMinX(MaxX());
        setMaxX(t);
    }
    if (MinY() > MaxY()) {
        const float t = MinY();
        setMinY(MaxY());
        setMaxY(t);
    }
}

void PlanixDisplay::RecordWindow()
{
    ++ZoomHistoryTop;
    if (ZoomHistoryTop == 11)
        ZoomHistoryTop = 1;
    ZoomHistory[size_t(ZoomHistoryTop)] = {MinX(), MinY(), MaxX(), MaxY()};
}

void PlanixDisplay::ResetZoomHistory()
{
    ZoomHistoryTop = 1;
    ZoomHistory[1] = {MinX(), MinY(), MaxX(), MaxY()};
}

void PlanixDisplay::commonEnding()
{
    NormaliseWindow();
    RecordWindow();
    Refresh();
}

void PlanixDisplay::zoomAbout(float loX, float loY, float hiX, float hiY, float d)
{
    float x, y;
    ratioPoint(loX, loY, hiX, hiY, d, x, y);
    setMinX(x);
    setMinY(y);
    ratioPoint(hiX, hiY, loX, loY, d, x, y);
    setMaxX(x);
    setMaxY(y);
    commonEnding();
}

void PlanixDisplay::ZoomIn() { zoomAbout(MinX(), MinY(), MaxX(), MaxY(), zoomPercent_ / 100); }

void PlanixDisplay::ZoomOut() { zoomAbout(MinX(), MinY(), MaxX(), MaxY(), -zoomPercent_ / 100); }

void PlanixDisplay::ZoomSpotIn(float X, float Y)
{
    const float W = MaxX() - MinX(), H = MaxY() - MinY();
    zoomAbout(X - W / 2, Y - H / 2, X + W / 2, Y + H / 2, zoomPercent_ / 100);
}

void PlanixDisplay::ZoomSpotOut(float X, float Y)
{
    const float W = MaxX() - MinX(), H = MaxY() - MinY();
    zoomAbout(X - W / 2, Y - H / 2, X + W / 2, Y + H / 2, -zoomPercent_ / 100);
}

void PlanixDisplay::ZoomLimits()
{
    setWindow(d_.LIMMINx, d_.LIMMINy, d_.LIMMAXx, d_.LIMMAXy);
    commonEnding();
}

void PlanixDisplay::ZoomPicture()
{
    if (Picture.isNull())
        return;
    if (PictureScaleMode <= 0) {
        setWindow(PictureBaseX, PictureBaseY, PictureBaseX + PictureWidth, PictureBaseY + PictureHeight);
    } else {
        const double dpmX = Picture.dotsPerMeterX() > 0 ? Picture.dotsPerMeterX() : DotsPerInch / 0.0254;
        const double dpmY = Picture.dotsPerMeterY() > 0 ? Picture.dotsPerMeterY() : DotsPerInch / 0.0254;
        const double w = FromHimetric(Picture.width() / dpmX * 100000, PictureScaleMode, false);
        const double h = FromHimetric(Picture.height() / dpmY * 100000, PictureScaleMode, true);
        setWindow(PictureBaseX, PictureBaseY, float(w * PictureScaleX + PictureBaseX),
                  float(h * PictureScaleY + PictureBaseY));
    }
    RecordWindow();
    Refresh();
}

void PlanixDisplay::ZoomUser() { commonEnding(); }

void PlanixDisplay::ZoomWindow(float X1, float Y1, float X2, float Y2)
{
    setWindow(X1, Y1, X2, Y2);
    commonEnding();
}

void PlanixDisplay::DisplayView(const QString &ViewName)
{
    const QString wanted = ViewName.toUpper();
    for (const auto &v : d_.Views) {
        if (v->ViewName() == wanted) {
            ZoomWindow(v->Xc() - v->ViewWidth() / 2, v->Yc() - v->ViewHeight() / 2, v->Xc() + v->ViewWidth() / 2,
                       v->Yc() + v->ViewHeight() / 2);
            return;
        }
    }
    d_.RaiseError(200, QStringLiteral("View not found"));
}

void PlanixDisplay::ZoomExtents()
{
    float tx = TranslationX, ty = TranslationY, r = rotation_, sx = ScaleX, sy = ScaleY;
    double bx = BaseX(), by = BaseY();
    CalculateExtents(tx, ty, r, sx, sy, bx, by);
    ScaleX = sx;
    ScaleY = sy;
    setMaxX(WorkExtMaxX);
    setMaxY(WorkExtMaxY);
    setMinX(WorkExtMinX);
    setMinY(WorkExtMinY);
    commonEnding();
}

void PlanixDisplay::ZoomPrevious()
{
    --ZoomHistoryTop;
    if (ZoomHistoryTop <= 0) {
        ZoomHistoryTop = 1;
        return;
    }
    const auto &w = ZoomHistory[size_t(ZoomHistoryTop)];
    setWindow(w[0], w[1], w[2], w[3]);
    Refresh();
}

void PlanixDisplay::Pan(float X1, float Y1, float X2, float Y2)
{
    const float dx = X2 - X1, dy = Y2 - Y1;
    setWindow(MinX() + dx, MinY() + dy, MaxX() + dx, MaxY() + dy);
    commonEnding();
}

void PlanixDisplay::HScrollChange(int value)
{
    if (DrawingInProgress)
        return;
    const float w = std::fabs(MaxX() - MinX());
    setMinX(float(value * double(w) + d_.EXTMINx));
    setMaxX(MinX() + w);
    Refresh();
}

void PlanixDisplay::VScrollChange(int minimum, int value)
{
    if (DrawingInProgress)
        return;
    const float h = std::fabs(MaxY() - MinY());
    const int16_t steps = int16_t(std::clamp(minimum - value, -32768, 32767));
    setMaxY(float(d_.EXTMAXy - double(steps) * h));
    setMinY(MaxY() - h);
    Refresh();
}

void PlanixDisplay::ShowBlock(const QString &BlockName)
{
    if (!d_.BlockExists(BlockName)) {
        d_.RaiseError(PlanixDrawing::ErrBlockNotFound, QStringLiteral("Block not found"));
        return;
    }
    ClearSurface();
    CalculateBlockExtents(BlockName);
    // Only the view shows the block: the drawing's limits, extents and base stay the drawing's.
    setWindow(BlockExtMinX, BlockExtMinY, BlockExtMaxX, BlockExtMaxY);
    DrawBlock(BlockName);
}
