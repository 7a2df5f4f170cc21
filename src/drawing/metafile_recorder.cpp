/*
 * Records what a QPainter draws as Windows metafile records. The device reports size and
 * resolution to Qt and owns the engine, which maps points through the current transform, clamps
 * them to 16 bits and appends records to a metafile owned by the caller. Pens wait until a line or
 * polygon needs them, brushes are made as soon as they change, and each text item makes its own
 * font. These objects are known by slot number, so the engine keeps a slot table that must stay in
 * step with the create and delete records.
 */
#include "drawing/metafile_recorder.h"

#include "platform/colori_ole.h"
#include "platform/metafile_windows.h"
#include "platform/testo_1252.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPixmap>
#include <QTextItem>

#include <algorithm>
#include <cmath>

namespace {

// Record functions beyond those the metafile class names.
enum : std::uint16_t {
    // The low byte identifies the function; these values go into the file, so they are fixed by
    // the format.
    SetBkMode = 0x0102,
    SetTextAlign = 0x012E,
    SetTextColor = 0x0209,
    SetPixel = 0x041F,
    Polygon = 0x0324,
    TextOut = 0x0521,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    StretchDib = 0x0F43,
};

// Rounds to the nearest integer and pins what does not fit: 40000 becomes 32767. The first test is
// negated so that a NaN, which fails every comparison, ends as -32768 and never reaches lround.
std::int16_t clamp16(double v)
{
    if (!(v > -32768))
        return -32768;
    if (v > 32767)
        return 32767;
    return std::int16_t(std::lround(v));
}

// A 32-bit value is stored low word first, so callers write lo before hi: 0x00CC0020 gives 0x0020,
// then 0x00CC.
std::int16_t lo(std::uint32_t v) { return std::int16_t(v & 0xFFFF); }
std::int16_t hi(std::uint32_t v) { return std::int16_t(v >> 16); }

// Bytes as the little-endian words of a record.
void appendBytes(std::vector<std::int16_t> &words, const QByteArray &bytes)
{
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        // An odd last byte is paired with zero: the bytes 41 42 43 become the words 0x4241 and
        // 0x0043.
        const std::uint8_t a = std::uint8_t(bytes[i]), b = i + 1 < bytes.size() ? std::uint8_t(bytes[i + 1]) : 0;
        words.push_back(std::int16_t(a | (b << 8)));
    }
}

}   // namespace

class PlanixMetafileEngine : public QPaintEngine {
public:
    // With these two features declared, Qt passes coordinates untransformed and leaves the mapping
    // to the engine; every drawing method must therefore go through transform_.
    explicit PlanixMetafileEngine(MetafileWindows &mf)
        : QPaintEngine(QPaintEngine::PrimitiveTransform | QPaintEngine::PixmapTransform), mf_(mf)
    {
    }

    bool begin(QPaintDevice *) override
    {
        // Room in the metafile's header for every object held at once; the slots are free again.
        int held[MostObjects];
        // All four pens are created before any is deleted, so that four are held at the same
        // moment. Creating and deleting them in turn would hold only one. These calls bypass
        // create(), so slots_ is not affected.
        for (int &h : held)
            h = mf_.CreatePenIndirect(5, 0, 0);
        for (int h : held)
            mf_.DeleteObject(h);
        mf_.AggiungiRecord(SetBkMode, {1});               // transparent
        mf_.AggiungiRecord(SetTextAlign, {24});           // base line, left
        // A device context starts with a white brush, which would fill polygons; the hollow one
        // prevents that until the painter sets its own.
        selectBrush(Qt::NoBrush);
        return true;
    }
    bool end() override
    {
        // Only objects that were really made are released, and the slot goes back to -1 so that a
        // later begin() does not release it again.
        for (int *slot : {&pen_, &brush_, &font_})
            if (*slot >= 0) {
                release(*slot);
                *slot = -1;
            }
        return true;
    }
    Type type() const override { return QPaintEngine::User; }

    // Qt sends only what changed, so each part is taken over only when its flag is set. A pen is
    // just remembered here: several pen changes without a drawing in between leave no records.
    void updateState(const QPaintEngineState &s) override
    {
        const QPaintEngine::DirtyFlags f = s.state();
        if (f & DirtyTransform)
            transform_ = s.transform();
        if (f & DirtyPen) {
            pen_q_ = s.pen();
            penDirty_ = true;
        }
        if (f & DirtyBrush)
            selectBrush(s.brush());
    }

    void drawLines(const QLineF *lines, int n) override
    {
        applyPen();
        for (int i = 0; i < n; ++i) {
            const QPointF a = transform_.map(lines[i].p1()), b = transform_.map(lines[i].p2());
            // Each segment sets its own start point, so the lines need not be connected.
            mf_.MoveTo(clamp16(a.x()), clamp16(a.y()));
            mf_.LineTo(clamp16(b.x()), clamp16(b.y()));
        }
    }
    void drawLines(const QLine *lines, int n) override
    {
        for (int i = 0; i < n; ++i) {
            const QLineF l(lines[i]);
            drawLines(&l, 1);
        }
    }
    void drawPolygon(const QPointF *points, int n, PolygonDrawMode mode) override
    {
        // Leaving before applyPen means an empty polygon records nothing, not even a pen.
        if (n <= 0)
            return;
        applyPen();
        std::vector<QPoint> pts;
        pts.reserve(size_t(n));
        for (int i = 0; i < n; ++i) {
            const QPointF q = transform_.map(points[i]);
            pts.emplace_back(clamp16(q.x()), clamp16(q.y()));
        }
        // An open polyline is neither closed nor filled; every other mode becomes a Polygon
        // record, which closes the outline and fills it with the selected brush.
        if (mode == PolylineMode) {
            mf_.Polyline(pts);
            return;
        }
        // The point count comes first, then the pairs with x before y, unlike the pixel, text and
        // image records, which put y first.
        std::vector<std::int16_t> w{std::int16_t(pts.size())};
        for (const QPoint &q : pts) {
            w.push_back(std::int16_t(q.x()));
            w.push_back(std::int16_t(q.y()));
        }
        mf_.AggiungiRecord(Polygon, w);
    }
    void drawPolygon(const QPoint *points, int n, PolygonDrawMode mode) override
    {
        std::vector<QPointF> f(points, points + n);
        drawPolygon(f.data(), n, mode);
    }
    void drawPoints(const QPointF *points, int n) override
    {
        // A pixel carries its own colour, so no pen object is needed and a pending pen change
        // stays pending.
        const std::uint32_t c = ValoreOLE(pen_q_.color());
        for (int i = 0; i < n; ++i) {
            const QPointF q = transform_.map(points[i]);
            mf_.AggiungiRecord(SetPixel, {lo(c), hi(c), clamp16(q.y()), clamp16(q.x())});
        }
    }
    void drawPoints(const QPoint *points, int n) override
    {
        for (int i = 0; i < n; ++i) {
            const QPointF f(points[i]);
            drawPoints(&f, 1);
        }
    }

    void drawTextItem(const QPointF &p, const QTextItem &ti) override
    {
        const QString text = ti.text();
        if (text.isEmpty())
            return;
        const QFont f = ti.font();
        // The length of the transformed X unit vector, used as the one scale factor for both
        // height and width of the letters.
        const double scale = std::hypot(transform_.m11(), transform_.m12());
        const double angle = std::atan2(transform_.m12(), transform_.m11()) * 180 / M_PI;
        // pixelSize() is -1 for a font set in points, which is then converted at 96 dots per inch:
        // 12 points give 16 pixels, and 32 at scale 2.
        const double height = (f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * 96 / 72) * scale;
        const double width = QFontMetricsF(f).averageCharWidth() * scale;
        // The negative height asks for the height of the characters without internal leading.
        // Angles are in tenths of a degree and counter-clockwise, while Qt's grow clockwise with Y
        // pointing down, hence the minus: a turn of 30 degrees is written as -300.
        std::vector<std::int16_t> w{std::int16_t(-std::lround(height)), std::int16_t(std::lround(width)),
                                    std::int16_t(std::lround(-angle * 10)), std::int16_t(std::lround(-angle * 10)),
                                    std::int16_t(f.weight() >= QFont::Bold ? 700 : 400),
                                    std::int16_t((f.italic() ? 1 : 0) | ((f.underline() ? 1 : 0) << 8)),
                                    std::int16_t(0 | (1 << 8)),    // no strike-out, default character set
                                    std::int16_t(7 | (16 << 8)),   // TrueType only, left-hand angles
                                    std::int16_t(0)};
        // The face name field is exactly 32 bytes, at most 31 characters and a closing zero,
        // padded with zeros. Another length would spoil the layout of the font record.
        QByteArray face = f.family().toLatin1().left(31);
        face.append('\0');
        face.resize(32, '\0');
        appendBytes(w, face);
        const int slot = create(CreateFontIndirect, w);
        // The new font is selected before the old one is deleted, so the object in use is never
        // the one removed. Pens and brushes follow the same order.
        mf_.SelectObject(slot);
        if (font_ >= 0)
            release(font_);
        font_ = slot;
        const std::uint32_t c = ValoreOLE(pen_q_.color());
        mf_.AggiungiRecord(SetTextColor, {lo(c), hi(c)});
        QByteArray bytes;
        for (QChar ch : text) {
            // Converts one UTF-16 unit to one byte, with a question mark for what code page 1252
            // lacks, so the byte count equals the length of the string.
            const int b = ByteCp1252(ch.unicode());
            bytes.append(char(b < 0 ? '?' : b));
        }
        const QPointF q = transform_.map(p);
        // The count is that of the real bytes; the padding byte of an odd length is not included.
        // The position is the left end of the base line, matching the alignment set in begin().
        std::vector<std::int16_t> t{std::int16_t(bytes.size())};
        appendBytes(t, bytes);
        t.push_back(clamp16(q.y()));
        t.push_back(clamp16(q.x()));
        mf_.AggiungiRecord(TextOut, t);
    }

    void drawImage(const QRectF &r, const QImage &image, const QRectF &sr, Qt::ImageConversionFlags) override
    {
        const QImage img = image.copy(sr.toRect()).convertToFormat(QImage::Format_RGB888);
        if (img.isNull())
            return;
        // The bounding box of the mapped rectangle: the image record knows only an upright target,
        // so a rotated image is stretched over that box.
        const QRectF dest = transform_.mapRect(r);
        const int w = img.width(), h = img.height();
        // Bitmap rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and the row 16.
        const int row = (3 * w + 3) / 4 * 4;
        QByteArray dib;
        auto u32 = [&](std::uint32_t v) {
            for (int k = 0; k < 4; ++k)
                dib.append(char((v >> (8 * k)) & 0xFF));
        };
        auto u16 = [&](std::uint16_t v) {
            dib.append(char(v & 0xFF));
            dib.append(char(v >> 8));
        };
        // The 40-byte bitmap header: one plane, 24 bits per pixel, no compression. A positive
        // height means that rows run from bottom to top, which is why the loop below starts at the
        // last line.
        u32(40), u32(std::uint32_t(w)), u32(std::uint32_t(h)), u16(1), u16(24), u32(0), u32(std::uint32_t(row * h));
        u32(0), u32(0), u32(0), u32(0);
        for (int y = h - 1; y >= 0; --y) {
            const uchar *line = img.constScanLine(y);
            QByteArray out(row, '\0');
            for (int x = 0; x < w; ++x) {
                // Qt holds red, green, blue; the bitmap wants blue, green, red. The padding bytes
                // keep the zeros the row was filled with.
                out[3 * x] = char(line[3 * x + 2]);
                out[3 * x + 1] = char(line[3 * x + 1]);
                out[3 * x + 2] = char(line[3 * x]);
            }
            dib += out;
        }
        const std::uint32_t srcCopy = 0x00CC0020u;
        // The parameters stand in reverse order of the call they replay: operation, colour use,
        // source height, width, y and x, then the target's height, width, y and x. The bitmap
        // follows them.
        std::vector<std::int16_t> p{lo(srcCopy), hi(srcCopy), 0,
                                    std::int16_t(h), std::int16_t(w), 0, 0,
                                    clamp16(dest.height()), clamp16(dest.width()), clamp16(dest.top()), clamp16(dest.left())};
        appendBytes(p, dib);
        mf_.AggiungiRecord(StretchDib, p);
    }
    void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &sr) override
    {
        drawImage(r, pm.toImage(), sr, Qt::AutoColor);
    }

private:
    // Objects take the lowest free slot of the table, as a device context playing the records
    // hands them out. The table is kept here; the metafile's own count of slots was raised to
    // the most this recorder ever holds at once when it began.
    static constexpr int MostObjects = 4;
    // The slot is never written to the file; it is worked out just as playback will assign it.
    // With the brush in 0 and a pen in 1, a new pen takes 2, then 1 is freed, and the next pen
    // gets 1 again. An object created without this method would shift all later numbers.
    int create(std::uint16_t function, const std::vector<std::int16_t> &params)
    {
        mf_.AggiungiRecord(function, params);
        const auto free = std::find(slots_.begin(), slots_.end(), false);
        const int n = int(free - slots_.begin());
        if (free == slots_.end())
            slots_.push_back(true);
        else
            *free = true;
        return n;
    }
    void release(int slot)
    {
        mf_.DeleteObject(slot);
        // The range check protects the table only; the delete record is written in either case.
        if (slot >= 0 && slot < int(slots_.size()))
            slots_[size_t(slot)] = false;
    }

    void applyPen()
    {
        if (!penDirty_)
            return;
        penDirty_ = false;
        int style = 0;
        // The numbers are the Windows pen styles; a solid line and any custom dash pattern both
        // end as 0.
        switch (pen_q_.style()) {
        case Qt::DashLine: style = 1; break;
        case Qt::DotLine: style = 2; break;
        case Qt::DashDotLine: style = 3; break;
        case Qt::DashDotDotLine: style = 4; break;
        case Qt::NoPen: style = 5; break;
        default: style = 0; break;
        }
        const double scale = std::hypot(transform_.m11(), transform_.m12());
        // Cosmetic pens and widths up to 1 stay one unit wide at any scale; a pen of width 3 at
        // scale 2 becomes 6.
        const int width = pen_q_.isCosmetic() || pen_q_.widthF() <= 1 ? 1 : int(std::lround(pen_q_.widthF() * scale));
        const std::uint32_t c = ValoreOLE(pen_q_.color());
        const int slot = create(MetafileWindows::CreaPenna, {std::int16_t(style), std::int16_t(width), 0, lo(c), hi(c)});
        mf_.SelectObject(slot);
        if (pen_ >= 0)
            release(pen_);
        pen_ = slot;
    }
    void selectBrush(const QBrush &b)
    {
        const bool none = b.style() == Qt::NoBrush;
        const std::uint32_t c = ValoreOLE(b.color());
        // Style 1 is hollow and 0 solid. Hatches, gradients and textures are all recorded as a
        // solid fill in the brush's colour.
        const int slot = create(CreateBrushIndirect, {std::int16_t(none ? 1 : 0), lo(c), hi(c), 0});
        mf_.SelectObject(slot);
        if (brush_ >= 0)
            release(brush_);
        brush_ = slot;
    }
    // Held by reference, so the metafile must outlive the engine and the device that owns it.
    MetafileWindows &mf_;
    QTransform transform_;
    QPen pen_q_;
    // Starts true so that the first line or polygon makes a pen even if none was ever set.
    bool penDirty_ = true;
    // Slots of the objects currently selected; -1 means none yet.
    int pen_ = -1, brush_ = -1, font_ = -1;
    std::vector<bool> slots_;
};

PlanixMetafileDevice::PlanixMetafileDevice(MetafileWindows &records, int width, int height, double dpi)
    : engine_(std::make_unique<PlanixMetafileEngine>(records)), width_(width), height_(height), dpi_(dpi)
{
}

// Defined here because destroying the unique_ptr needs the complete engine class, which only this
// file has.
PlanixMetafileDevice::~PlanixMetafileDevice() = default;

QPaintEngine *PlanixMetafileDevice::paintEngine() const { return engine_.get(); }

int PlanixMetafileDevice::metric(PaintDeviceMetric m) const
{
    switch (m) {
    case PdmWidth: return width_;
    case PdmHeight: return height_;
    // Millimetres follow from pixels and resolution, so 960 pixels at 96 dpi give 254. The
    // resolution must not be zero.
    case PdmWidthMM: return int(std::lround(width_ * 25.4 / dpi_));
    case PdmHeightMM: return int(std::lround(height_ * 25.4 / dpi_));
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return int(std::lround(dpi_));
    case PdmDepth: return 24;
    case PdmNumColors: return 1 << 24;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
    default: return 0;
    }
}
