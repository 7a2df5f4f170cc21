// The extents of a drawing as it is displayed: every entity through the placement of the drawing,
// and block insertions through their own placement, the way the painter places them.
#include "drawing/extents.h"

#include "drawing/painter.h"
#include "drawing/planix_drawing.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

const double Pi = 4.0 * std::atan(1.0);

// The default values are the identity, which the block walks rely on when they pass Affine().
struct Affine {
    // x' = a x + b y + c, y' = d x + e y + f
    double a = 1, b = 0, c = 0, d = 0, e = 1, f = 0;
    void map(double x, double y, double &ox, double &oy) const
    {
        ox = a * x + b * y + c;
        oy = d * x + e * y + f;
    }
    // Applies this transform first and `o` second, and the order matters: a shift by 5 followed by
    // a scale of 2 has c = 10, the reverse c = 5.
    Affine then(const Affine &o) const
    {
        Affine r;
        r.a = o.a * a + o.b * d;
        r.b = o.a * b + o.b * e;
        r.c = o.a * c + o.b * f + o.c;
        r.d = o.d * a + o.e * d;
        r.e = o.d * b + o.e * e;
        r.f = o.d * c + o.e * f + o.f;
        return r;
    }
};

// Offset, then scale and turn about the pivot.
Affine placementOf(const PlanixPlacement &pl)
{
    const double th = pl.Angle * Pi / 180, cs = std::cos(th), sn = std::sin(th);
    Affine m;
    // p1 = (p + off - pivot) * F; p2 = R p1 + pivot
    const double ox = pl.OffsetX - pl.PivotX, oy = pl.OffsetY - pl.PivotY;
    m.a = cs * pl.FactorX;
    m.b = -sn * pl.FactorY;
    m.d = sn * pl.FactorX;
    m.e = cs * pl.FactorY;
    // The image of the point (0, 0). With offset 3, pivot 1, factor 2 and no turn, c = (3 - 1) * 2
    // + 1 = 5.
    m.c = cs * ox * pl.FactorX - sn * oy * pl.FactorY + pl.PivotX;
    m.f = sn * ox * pl.FactorX + cs * oy * pl.FactorY + pl.PivotY;
    return m;
}

struct Box {
    // The limits start inside out, so the first point added sets all four. Until `any` is true
    // they are not a usable box.
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    bool any = false;
    void add(double x, double y)
    {
        // A NaN or infinite coordinate drops the whole point, so one bad value cannot spoil the
        // extents of everything else.
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        any = true;
    }
};

class Walker {
public:
    // Keeps a reference to the drawing and caches block boxes without ever clearing them. Use one
    // Walker per query, and do not change the drawing while it lives.
    explicit Walker(const PlanixDrawing &d) : d_(d) {}
    void entity(const PlanixEntity &e, const Affine &m, Box &box, int depth);

private:
    void pt(const Affine &m, double x, double y, Box &box)
    {
        double ox, oy;
        m.map(x, y, ox, oy);
        box.add(ox, oy);
    }
    // Takes radians and adds points along the curve, since its end points alone would miss the
    // bulge between them.
    void arc(const Affine &m, double cx, double cy, double r, double a0, double a1, Box &box)
    {
        // Angles that are not finite, or more than a turn apart, become a full circle. This keeps
        // the step count computable and means that adding one turn below is enough to put a1 at or
        // after a0.
        if (!std::isfinite(a0) || !std::isfinite(a1) || a1 - a0 > 2 * Pi || a1 - a0 < -2 * Pi)
            a0 = 0, a1 = 2 * Pi;
        if (a1 < a0)
            a1 += 2 * Pi;
        // From 350 to 10 degrees the span becomes 20, and int(20 / 360 * 64) = 3 is raised to 4
        // steps of 5 degrees. A full turn takes 64 steps, which land on the quarter points.
        const int steps = std::clamp(int((a1 - a0) / (2 * Pi) * 64), 4, 64);
        for (int k = 0; k <= steps; ++k) {
            const double a = a0 + (a1 - a0) * k / steps;
            pt(m, cx + r * std::cos(a), cy + r * std::sin(a), box);
        }
    }
    const PlanixDrawing &d_;
    // Names of the blocks being walked at the moment, outermost first; entity() uses it to refuse
    // a block that is already open.
    std::vector<QString> stack_;
    // A block's own box, by name and depth: the same for every insert of it, so that blocks nesting
    // each other in a chain cost one walk each, not one per path to them.
    std::map<std::pair<QString, int>, Box> blockBoxes_;
};

// Widens `box` by one entity and calls itself for the contents of blocks. `depth` counts the
// blocks entered so far. A type without a branch here adds nothing.
void Walker::entity(const PlanixEntity &e, const Affine &placed, Box &box, int depth)
{
    const QString &t = e.EntityType();
    Affine m = placed;
    if (PlanixOcsMirrored(e)) {
        Affine mirror;
        mirror.a = -1;
        // The mirror has to come first: it flips x in the entity's own coordinates, before the
        // placement turns or moves anything.
        m = mirror.then(placed);
    }
    if (t == QLatin1String("LINE") || t == QLatin1String("3DLINE")) {
        pt(m, e.X0(), e.Y0(), box);
        pt(m, e.X1(), e.Y1(), box);
    } else if (t == QLatin1String("CIRCLE")) {
        arc(m, e.X0(), e.Y0(), e.g40(), 0, 2 * Pi, box);
    } else if (t == QLatin1String("ARC")) {
        double a0 = e.g50() * Pi / 180, a1 = e.g51() * Pi / 180;
        // Equal angles mean a whole circle here; arc() would see a span of zero and add a single
        // spot.
        if (a0 == a1)
            a0 = 0, a1 = 2 * Pi;
        arc(m, e.X0(), e.Y0(), e.g40(), a0, a1, box);
    } else if (t == QLatin1String("ELLIPSE")) {
        // (X1, Y1) is used as the major axis relative to the center, so L is the half length and
        // phi the tilt. Group 40 scales the minor axis against it.
        const double L = std::hypot(e.X1(), e.Y1()), phi = std::atan2(e.Y1(), e.X1());
        double a0 = e.g41(), a1 = e.g42();
        // The comparisons are negated so that NaN also fails them. A range that does not increase,
        // such as 5 to 1, is taken as the whole ellipse.
        if (!(a1 > a0) || !(a1 - a0 <= 2 * Pi))
            a0 = 0, a1 = 2 * Pi;
        for (int k = 0; k <= 64; ++k) {
            const double a = a0 + (a1 - a0) * k / 64;
            const double lx = L * std::cos(a), ly = e.g40() * L * std::sin(a);
            pt(m, e.X0() + lx * std::cos(phi) - ly * std::sin(phi), e.Y0() + lx * std::sin(phi) + ly * std::cos(phi),
               box);
        }
    } else if (t == QLatin1String("POINT")) {
        pt(m, e.X0(), e.Y0(), box);
    } else if (t == QLatin1String("SOLID") || t == QLatin1String("TRACE") || t == QLatin1String("3DFACE")) {
        pt(m, e.X0(), e.Y0(), box);
        pt(m, e.X1(), e.Y1(), box);
        pt(m, e.X2(), e.Y2(), box);
        pt(m, e.X3(), e.Y3(), box);
    } else if (t == QLatin1String("TEXT") || t == QLatin1String("ATTDEF") || t == QLatin1String("ATTRIB") ||
               t == QLatin1String("MTEXT")) {
        const double h = e.g40();
        // Without a positive width from group 41 the width is estimated from the character count:
        // 10 characters of height 2 give 13.
        const double w = t == QLatin1String("MTEXT") && e.g41() > 0 ? e.g41()
                                                                      : e.Text().size() * h * 0.65;
        // Group 50 is taken as radians for MTEXT and as degrees for the other text kinds.
        const double a = t == QLatin1String("MTEXT") ? e.g50() : e.g50() * Pi / 180;
        pt(m, e.X0(), e.Y0(), box);
        pt(m, e.X0() + w * std::cos(a) - h * std::sin(a), e.Y0() + w * std::sin(a) + h * std::cos(a), box);
    } else if (t == QLatin1String("POLYLINE") || t == QLatin1String("LWPOLYLINE")) {
        // Bulges are bounded by their vertices, as before; a tilted plane's points seen from above.
        const PlanixOcsPlane plane = PlanixPolylinePlane(e);
        // Vertices flagged 16 are skipped. In a polyline whose group 70 is 64, so are those with
        // 128 but not 64: a vertex of 192 counts, one of 128 does not.
        for (const auto &v : e.Vertexes)
            if (!(v->g70() & 16) && !(e.g70() == 64 && (v->g70() & 128) && !(v->g70() & 64))) {
                double x = v->X0(), y = v->Y0();
                if (plane.tilted)
                    plane.ToWorld(x, y, x, y);
                // ToWorld() has already taken a tilted plane into account, so its points use the
                // placement alone; `m` could mirror them a second time.
                pt(plane.tilted ? placed : m, x, y, box);
            }
    } else if (t == QLatin1String("SPLINE")) {
        // A spline stays within the hull of its control points, so the curve is not evaluated; the
        // box may be larger than the curve itself.
        for (const auto &c : e.ControlPoints())
            pt(m, c->X(), c->Y(), box);
        for (const auto &f : e.FitPoints())
            pt(m, f->X(), f->Y(), box);
    } else if (t == QLatin1String("IMAGE")) {
        // The U vector (11, 21) times the width in pixels (13), the V vector (12, 22) times the height (23).
        const double ux = e.X3() * e.X1(), uy = e.X3() * e.Y1(), vx = e.Y3() * e.X2(), vy = e.Y3() * e.Y2();
        // Its four corners: a turned picture's box is not that of two of them.
        pt(m, e.X0(), e.Y0(), box);
        pt(m, e.X0() + ux, e.Y0() + uy, box);
        pt(m, e.X0() + vx, e.Y0() + vy, box);
        pt(m, e.X0() + ux + vx, e.Y0() + uy + vy, box);
    } else if (t == QLatin1String("INSERT") || t == QLatin1String("DIMENSION")) {
        const auto block = d_.Blocks.Item(e.BlockName());
        // The stack check stops blocks that contain themselves, directly or through others, and
        // the depth limit bounds long chains. In each of these cases the insert adds nothing.
        if (!block || depth >= 32 || std::find(stack_.begin(), stack_.end(), e.BlockName()) != stack_.end())
            return;
        Affine inner;
        std::vector<std::pair<double, double>> cells;
        if (t == QLatin1String("DIMENSION")) {
            // A dimension's block is only moved, with its base point going to (X2, Y2); it is not
            // scaled or turned.
            inner.c = e.X2() - block->X0();
            inner.f = e.Y2() - block->Y0();
            cells.emplace_back(0, 0);
        } else {
            // A scale that is zero as a float counts as 1, so the block does not collapse to a
            // line or a point.
            double sx = float(e.g41()) == 0 ? 1 : float(e.g41()), sy = float(e.g42()) == 0 ? 1 : float(e.g42());
            double px = e.X0(), ang = e.g50();
            // Mirroring in x equals negating the position, the x scale and the angle together:
            // flipping a turn by th is the same as turning a flipped shape by -th.
            if (e.ExtrusionZ() < 0)
                px = -px, sx = -sx, ang = -ang;
            const double th = ang * Pi / 180, cs = std::cos(th), sn = std::sin(th);
            // block point b -> P + R S (b - base)
            inner.a = cs * sx, inner.b = -sn * sy, inner.d = sn * sx, inner.e = cs * sy;
            // Chosen so that the base point lands on the insertion point: with base x 2, scale 3,
            // no turn and px 10, c = 10 - 6 = 4, and 3 * 2 + 4 = 10.
            inner.c = px - (inner.a * block->X0() + inner.b * block->Y0());
            inner.f = e.Y0() - (inner.d * block->X0() + inner.e * block->Y0());
            // A count of zero means a single row or column; a negative one leaves no cells, so
            // nothing is added.
            const int cols = e.g70() == 0 ? 1 : e.g70(), rows = e.g71() == 0 ? 1 : e.g71();
            for (int c = 0; c < cols && c < 1000; ++c)
                for (int r = 0; r < rows && r < 1000; ++r)
                    if (c == 0 || r == 0 || c == cols - 1 || r == rows - 1)
                        cells.emplace_back(c * e.g44(), r * e.g45());
        }
        // Depth is part of the key because the nesting limit can cut off the same block at a
        // different level when it is entered deeper.
        const auto key = std::make_pair(e.BlockName(), depth);
        auto found = blockBoxes_.find(key);
        if (found == blockBoxes_.end()) {
            Box inside;
            stack_.push_back(e.BlockName());
            // The contents are measured in the block's own coordinates, without the insert's
            // transform, so the box can serve every other insert. The push and pop must enclose
            // the whole walk for the cycle check to work.
            for (const auto &be : block->Entities)
                entity(*be, Affine(), inside, depth + 1);
            stack_.pop_back();
            found = blockBoxes_.emplace(key, inside).first;
        }
        const Box inside = found->second;
        // An empty box still holds its starting limits of 1e300, which are finite and would pass
        // the test in Box::add().
        if (!inside.any)
            return;
        for (const auto &cell : cells) {
            Affine shift;
            shift.c = cell.first, shift.f = cell.second;
            const Affine full = shift.then(inner).then(m);
            // All four corners are needed, because after a turn any of them may be the outermost.
            // The result encloses the turned box, so it can exceed the contents.
            pt(full, inside.x0, inside.y0, box);
            pt(full, inside.x1, inside.y0, box);
            pt(full, inside.x0, inside.y1, box);
            pt(full, inside.x1, inside.y1, box);
        }
    }
}

}   // namespace

// Returns false with all four outputs at zero when no entity gave a usable point; a caller must
// check the result to tell this from a real extent at the origin.
bool DrawingExtents(const PlanixDrawing &d, const PlanixPlacement &pl, float &minX, float &maxX, float &minY,
                    float &maxY)
{
    Walker w(d);
    Box box;
    const Affine m = placementOf(pl);
    for (const auto &e : d.Entities)
        w.entity(*e, m, box, 0);
    minX = maxX = minY = maxY = 0;
    if (!box.any)
        return false;
    // Reached only with a filled box; the starting limits do not fit in a float.
    minX = float(box.x0), maxX = float(box.x1), minY = float(box.y0), maxY = float(box.y1);
    return true;
}

// Measures in the block's own coordinates: no placement is applied and the base point is not
// subtracted. A block that is not found and one without usable points both give false and zeros.
bool BlockExtents(const PlanixDrawing &d, const QString &BlockName, float &minX, float &maxX, float &minY, float &maxY)
{
    const auto block = d.Blocks.Item(BlockName);
    minX = maxX = minY = maxY = 0;
    if (!block)
        return false;
    Walker w(d);
    Box box;
    for (const auto &e : block->Entities)
        w.entity(*e, Affine(), box, 0);
    if (!box.any)
        return false;
    minX = float(box.x0), maxX = float(box.x1), minY = float(box.y0), maxY = float(box.y1);
    return true;
}
