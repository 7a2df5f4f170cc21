// The picking index: for the tolerance of the window in force, the box of the points that can pick
// each entity (what PlanixPainter::hit answers true for lies inside it), filed in a uniform grid.
// GetEntity tries in drawing order only the entities filed in the point's cell and those whose
// region has no bound, so it answers what the walk over every entity answers. The index is rebuilt
// when the window's width, the entities, the blocks or any record field has changed.
#include "drawing/painter.h"

#include "drawing/entity_layout.h"
#include "drawing/planix_drawing.h"

#include <algorithm>
#include <cmath>
#include <QHash>

#include <map>

namespace {

// The half-width of the region where dist(P, A) + dist(P, B) < |AB| + tol: an ellipse about the
// segment, inside the segment's box widened by its semi-minor axis (never below tol / 2).
double lineReach(double L, double tol) { return 0.5 * std::sqrt(std::max(0.0, (L + tol) * (L + tol) - L * L)); }

}   // namespace

struct PlanixPainter::PickBounds {
    enum State { Empty, Bounded, Unbounded } state = Empty;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    void add(double ax, double ay, double bx, double by)
    {
        if (state == Unbounded)
            return;
        if (!(std::isfinite(ax) && std::isfinite(ay) && std::isfinite(bx) && std::isfinite(by))) {
            state = Unbounded;
            return;
        }
        if (state == Empty) {
            x0 = std::min(ax, bx), x1 = std::max(ax, bx), y0 = std::min(ay, by), y1 = std::max(ay, by);
            state = Bounded;
            return;
        }
        x0 = std::min({x0, ax, bx}), x1 = std::max({x1, ax, bx});
        y0 = std::min({y0, ay, by}), y1 = std::max({y1, ay, by});
    }
    void add(const PickBounds &o)
    {
        if (o.state == Unbounded)
            state = Unbounded;
        else if (o.state == Bounded)
            add(o.x0, o.y0, o.x1, o.y1);
    }
    // A segment picked within dist + dist < length + tol.
    void addSegment(double ax, double ay, double bx, double by, double tol)
    {
        // (pad() covers the last bit that this length may differ by from the test's hypot.)
        const double r = lineReach(std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay)), tol);
        add(std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r);
    }
    // Widened for the rounding of the tests (single-precision corners and block coordinates).
    void pad(double tol)
    {
        if (state != Bounded)
            return;
        const double m = 1e-5 * (1 + std::max({std::abs(x0), std::abs(x1), std::abs(y0), std::abs(y1)})) + 1e-3 * tol;
        x0 -= m, y0 -= m, x1 += m, y1 += m;
    }
};

namespace {

using Bounds = PlanixPainter::PickBounds;   // (private: reached only from the painter's members)

}   // namespace

struct PlanixPainter::PickIndex {
    double tol = 0;
    const DrawingState *state = nullptr;
    uint64_t changes = 0;
    int maxBlockDepth = 0;
    // What the index was built from: the entities (their number and a digest of their addresses
    // in order) and the blocks with their number of entities.
    size_t entityCount = 0;
    uint64_t entityDigest = 0;
    std::vector<const PlanixBlock *> blocks;
    std::vector<int> blockSizes;
    // The grid: cell (i, j) holds items[start[c] .. start[c + 1]) with c = j * nx + i, positions
    // 1-based and ascending.
    double gx = 0, gy = 0, cw = 1, ch = 1;
    int nx = 0, ny = 0;
    std::vector<int32_t> start, items;
    // Entities whose region has no bound (or spans too many cells): tried wherever the point is.
    std::vector<int32_t> everywhere;
    // Inserts and dimensions (their test leaves BlockEntityNumber set), ascending.
    std::vector<int32_t> blockUsers;
    // While building: the region of each block met at the top, by tolerance (most inserts share a
    // few blocks at one scale).
    std::map<std::pair<double, const PlanixBlock *>, PickBounds> blockMemo;
    QHash<QString, std::shared_ptr<PlanixBlock>> blockNamed;
    QString lastBlockName;
    std::shared_ptr<PlanixBlock> lastBlock;

    // (Finite coordinates only.)
    int cellX(double x) const { return int(std::clamp(std::floor((x - gx) / cw), 0.0, double(nx - 1))); }
    int cellY(double y) const { return int(std::clamp(std::floor((y - gy) / ch), 0.0, double(ny - 1))); }
};

namespace {

// The bound of the points where the quad test |A - S| < tol holds, S being the sum of the four
// triangles from the point to the outline's sides: S is convex in the point, so the region is a
// convex polygon whose corners lie on the sides' lines (where one triangle vanishes); on each
// line S is convex and piecewise linear, and the ends of its stretch below A + tol bound it.
Bounds quadBounds(const float q[8], double tol)
{
    const double Qx[4] = {q[0], q[2], q[4], q[6]}, Qy[4] = {q[1], q[3], q[5], q[7]};
    const int side[4][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
    // Twice each triangle's signed area: a . P + c.
    double ax[4], ay[4], c[4];
    for (int i = 0; i < 4; ++i) {
        const double x1 = Qx[side[i][0]], y1 = Qy[side[i][0]], x2 = Qx[side[i][1]], y2 = Qy[side[i][1]];
        ax[i] = -(y2 - y1);
        ay[i] = x2 - x1;
        c[i] = -(x2 - x1) * y1 + (y2 - y1) * x1;
    }
    auto tri = [](double x1, double y1, double x2, double y2, double x3, double y3) {
        return std::abs(x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2)) / 2;
    };
    const double A = tri(Qx[0], Qy[0], Qx[3], Qy[3], Qx[2], Qy[2]) + tri(Qx[0], Qy[0], Qx[1], Qy[1], Qx[3], Qy[3]);
    const double K = A + tol;
    Bounds b;
    bool anyLine = false;
    for (int i = 0; i < 4; ++i) {
        const double n2 = ax[i] * ax[i] + ay[i] * ay[i];
        if (!(n2 > 0))
            continue;
        anyLine = true;
        const double n = std::sqrt(n2);
        const double p0x = -c[i] * ax[i] / n2, p0y = -c[i] * ay[i] / n2, dx = -ay[i] / n, dy = ax[i] / n;
        // S(t) = sum |alpha t + beta| / 2 along P0 + t d.
        double alpha[4], beta[4], slope = 0;
        for (int j = 0; j < 4; ++j) {
            alpha[j] = ax[j] * dx + ay[j] * dy;
            beta[j] = ax[j] * p0x + ay[j] * p0y + c[j];
            slope += std::abs(alpha[j]) / 2;
        }
        auto S = [&](double t) {
            double s = 0;
            for (int j = 0; j < 4; ++j)
                s += std::abs(alpha[j] * t + beta[j]) / 2;
            return s;
        };
        double kinks[4], v[4];
        size_t nk = 0;
        for (int j = 0; j < 4; ++j)
            if (alpha[j] != 0)
                kinks[nk++] = -beta[j] / alpha[j];
        if (nk == 0 || slope < 1e-9 * std::max(1.0, K)) {
            // S does not grow along this line: where it is low enough, the region has no end.
            if (S(0) < K + 1e-9 * std::max(1.0, K))
                return Bounds{Bounds::Unbounded};
            continue;
        }
        std::sort(kinks, kinks + nk);
        for (size_t k = 0; k < nk; ++k)
            v[k] = S(kinks[k]);
        const size_t m = size_t(std::min_element(v, v + nk) - v);
        if (v[m] > K)
            continue;
        size_t l = m, r = m;
        while (l > 0 && v[l - 1] <= K)
            --l;
        while (r + 1 < nk && v[r + 1] <= K)
            ++r;
        double tl, tr;
        if (l == 0)
            tl = kinks[0] - (K - v[0]) / slope;
        else
            tl = kinks[l - 1] + (v[l - 1] - K) / (v[l - 1] - v[l]) * (kinks[l] - kinks[l - 1]);
        if (r + 1 == nk)
            tr = kinks[r] + (K - v[r]) / slope;
        else
            tr = kinks[r + 1] - (v[r + 1] - K) / (v[r + 1] - v[r]) * (kinks[r + 1] - kinks[r]);
        b.add(p0x + tl * dx, p0y + tl * dy, p0x + tr * dx, p0y + tr * dy);
    }
    if (!anyLine)
        return Bounds{Bounds::Unbounded};   // all four corners at one point: S is 0 everywhere
    if (b.state == Bounds::Bounded) {
        // The test's sums are rounded differently from these: a margin of the outline's size.
        const double m = 1e-7 * (1 + std::max(b.x1 - b.x0, b.y1 - b.y0));
        b.x0 -= m, b.y0 -= m, b.x1 += m, b.y1 += m;
    }
    return b;
}

}   // namespace

// What hit() can answer true for, kind by kind as it tests them.
PlanixPainter::PickBounds PlanixPainter::pickBounds(const PlanixEntity &e, double tol, bool inBlock,
                                                     std::vector<QString> &stack, long &budget)
{
    Bounds b;
    if (--budget < 0)
        return Bounds{Bounds::Unbounded};
    // The kinds by their descriptor: a known kind's name is the one hit() compares.
    const PlanixKindId kind = e.Kind().id;
    const bool polyline = kind == PlanixKindId::Polyline || kind == PlanixKindId::LwPolyline;
    const PlanixOcsPlane plane = polyline ? PlanixPolylinePlane(e) : PlanixOcsPlane{};
    const bool mirrored = !plane.tilted && PlanixOcsMirrored(e);
    if (kind == PlanixKindId::Line) {
        b.addSegment(e.X0(), e.Y0(), e.X1(), e.Y1(), tol);
    } else if (kind == PlanixKindId::Circle || kind == PlanixKindId::Arc) {
        const double r = std::max(0.0, e.g40()) + tol;
        b.add(e.X0() - r, e.Y0() - r, e.X0() + r, e.Y0() + r);
    } else if (kind == PlanixKindId::Point) {
        b.add(e.X0() - tol, e.Y0() - tol, e.X0() + tol, e.Y0() + tol);
    } else if (polyline) {
        bool first = true;
        double px = 0, py = 0;
        for (const auto &v : e.Vertexes) {
            double x = v->X0(), y = v->Y0();
            if (plane.tilted)
                plane.ToWorld(x, y, x, y);
            if (!first)
                b.addSegment(px, py, x, y, tol);
            first = false;
            px = x, py = y;
        }
    } else if (float q[8]; (kind == PlanixKindId::Text || kind == PlanixKindId::MText || kind == PlanixKindId::Solid ||
                            kind == PlanixKindId::Trace) &&
                           quadOf(e, q)) {
        b = quadBounds(q, tol);
    } else if (kind == PlanixKindId::Insert) {
        const auto block = pickBlock(e.BlockName());
        if (!block)
            return b;
        const InsertPick ip = insertPick(e, tol);
        const double sx = ip.sx, sy = ip.sy, px = ip.px, py = ip.py, c = ip.c, s = ip.s;
        const int columns = ip.columns, rows = ip.rows;
        if (columns < 1 || rows < 1)
            return b;   // no cell is tried
        const Bounds r = blockPickBounds(e.BlockName(), ip.blockTol, stack, budget);
        if (r.state != Bounds::Bounded)
            return r;
        // The cells' offsets in the block, then the block's point carried out of it.
        const double spanX = (columns - 1) * e.g44(), spanY = (rows - 1) * e.g45();
        const double m = 1e-6 * (1 + std::max({std::abs(r.x0), std::abs(r.x1), std::abs(r.y0), std::abs(r.y1)}));
        const double lx0 = r.x0 - block->X0() + std::min(0.0, spanX) - m, lx1 = r.x1 - block->X0() + std::max(0.0, spanX) + m;
        const double ly0 = r.y0 - block->Y0() + std::min(0.0, spanY) - m, ly1 = r.y1 - block->Y0() + std::max(0.0, spanY) + m;
        for (const double lx : {lx0, lx1})
            for (const double ly : {ly0, ly1}) {
                const double u = lx * sx, v = ly * sy;
                const double x = px + c * u + s * v, y = py - s * u + c * v;
                b.add(x, y, x, y);
            }
    } else if (kind == PlanixKindId::Dimension && !inBlock) {
        const auto block = pickBlock(e.BlockName());
        if (!block)
            return b;
        const Bounds r = blockPickBounds(e.BlockName(), tol, stack, budget);
        if (r.state != Bounds::Bounded)
            return r;
        const double ox = e.X2() - block->X0(), oy = e.Y2() - block->Y0();
        b.add(r.x0 + ox, r.y0 + oy, r.x1 + ox, r.y1 + oy);
    }
    if (b.state == Bounds::Bounded && mirrored) {
        const double x0 = b.x0;
        b.x0 = -b.x1;
        b.x1 = -x0;
    }
    b.pad(tol);
    return b;
}

PlanixPainter::PickBounds PlanixPainter::blockPickBounds(const QString &BlockName, double tol,
                                                          std::vector<QString> &stack, long &budget)
{
    const auto block = pickBlock(BlockName);
    if (!block || int(stack.size()) >= MaxBlockDepth || std::find(stack.begin(), stack.end(), BlockName) != stack.end())
        return {};
    const bool top = stack.empty() && building_;
    if (top) {
        const auto it = building_->blockMemo.find({tol, block.get()});
        if (it != building_->blockMemo.end())
            return it->second;
    }
    stack.push_back(BlockName);
    Bounds b;
    for (const auto &e : block->Entities) {
        b.add(pickBounds(*e, tol, true, stack, budget));
        if (b.state == Bounds::Unbounded)
            break;
    }
    stack.pop_back();
    if (top)
        building_->blockMemo[{tol, block.get()}] = b;
    return b;
}

namespace {

uint64_t entityDigest(const PlanixCollection<PlanixEntity> &entities)
{
    uint64_t h = 0x9E3779B97F4A7C15ull;
    for (const auto &e : entities) {
        h ^= uint64_t(reinterpret_cast<uintptr_t>(e.get()));
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    return h;
}

}   // namespace

// The drawing's block of that name (found once for each spelling while the index is built).
std::shared_ptr<PlanixBlock> PlanixPainter::pickBlock(const QString &BlockName)
{
    if (!building_)
        return d_.Blocks.Item(BlockName);
    // Inserts of one block follow one another, their names shared: the last answer first.
    if (building_->lastBlock && BlockName == building_->lastBlockName)
        return building_->lastBlock;
    const auto it = building_->blockNamed.constFind(BlockName);
    auto block = it != building_->blockNamed.cend() ? *it : d_.Blocks.Item(BlockName);
    if (it == building_->blockNamed.cend())
        building_->blockNamed.insert(BlockName, block);
    building_->lastBlockName = BlockName;
    building_->lastBlock = block;
    return block;
}

bool PlanixPainter::pickIndexCurrent(double tol) const
{
    const PickIndex *ix = pick_.get();
    if (!ix || ix->tol != tol || ix->state != d_.state().get() || ix->changes != d_.state()->Changes ||
        ix->maxBlockDepth != MaxBlockDepth || ix->entityCount != size_t(d_.Entities.Count()) ||
        ix->blocks.size() != size_t(d_.Blocks.Count()))
        return false;
    size_t i = 0;
    for (const auto &b : d_.Blocks) {
        if (ix->blocks[i] != b.get() || ix->blockSizes[i] != b->Entities.Count())
            return false;
        ++i;
    }
    return ix->entityDigest == entityDigest(d_.Entities);
}

namespace {

double pickTolerance(const PlanixDrawing &d) { return float(std::abs(double(d.MaxX) - double(d.MinX)) / 1000); }

}   // namespace

void PlanixPainter::PreparePicking()
{
    const double tol = pickTolerance(d_);
    if (pickIndexCurrent(tol))
        return;
    auto ix = std::make_shared<PickIndex>();
    ix->tol = tol;
    ix->state = d_.state().get();
    ix->changes = d_.state()->Changes;
    ix->maxBlockDepth = MaxBlockDepth;
    ix->entityCount = size_t(d_.Entities.Count());
    ix->entityDigest = entityDigest(d_.Entities);
    for (const auto &b : d_.Blocks) {
        ix->blocks.push_back(b.get());
        ix->blockSizes.push_back(b->Entities.Count());
    }

    // The regions, the blocks' own measured once for each tolerance they are met with.
    struct Region {
        float x0, y0, x1, y1;
    };
    std::vector<Region> regions(ix->entityCount);
    std::vector<int32_t> bounded;
    bounded.reserve(ix->entityCount);
    std::vector<QString> stack;
    building_ = ix.get();
    double gx0 = 0, gy0 = 0, gx1 = 0, gy1 = 0;
    const auto first = d_.Entities.begin();
    for (size_t k = 0; k < ix->entityCount; ++k) {
        const PlanixEntity &e = *first[ptrdiff_t(k)];
        const int32_t n = int32_t(k + 1);
        if (e.Kind().id == PlanixKindId::Insert || e.Kind().id == PlanixKindId::Dimension)
            ix->blockUsers.push_back(n);
        long budget = 200000;
        const Bounds b = pickBounds(e, tol, false, stack, budget);
        if (b.state == Bounds::Empty)
            continue;
        if (b.state == Bounds::Unbounded) {
            ix->everywhere.push_back(n);
            continue;
        }
        // (The margin of pad() is far wider than the rounding to single precision.)
        regions[k] = {float(b.x0), float(b.y0), float(b.x1), float(b.y1)};
        if (!std::isfinite(regions[k].x0) || !std::isfinite(regions[k].y0) || !std::isfinite(regions[k].x1) ||
            !std::isfinite(regions[k].y1)) {
            ix->everywhere.push_back(n);
            continue;
        }
        if (bounded.empty())
            gx0 = b.x0, gy0 = b.y0, gx1 = b.x1, gy1 = b.y1;
        gx0 = std::min(gx0, double(regions[k].x0)), gy0 = std::min(gy0, double(regions[k].y0));
        gx1 = std::max(gx1, double(regions[k].x1)), gy1 = std::max(gy1, double(regions[k].y1));
        bounded.push_back(n);
    }

    building_ = nullptr;
    ix->blockMemo.clear();
    ix->blockNamed.clear();
    ix->lastBlock.reset();

    // Cells about as large as the middle region: each region is filed in a few cells and a cell
    // holds a few regions, whatever the drawing's extent and the window's width.
    if (!bounded.empty()) {
        const double w = std::max(gx1 - gx0, 1e-9), h = std::max(gy1 - gy0, 1e-9);
        std::vector<float> sizes;
        const size_t every = std::max<size_t>(1, bounded.size() / 4096);
        for (size_t k = 0; k < bounded.size(); k += every) {
            const Region &r = regions[size_t(bounded[k] - 1)];
            sizes.push_back(std::max(r.x1 - r.x0, r.y1 - r.y0));
        }
        std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
        const double cell = std::max({double(sizes[sizes.size() / 2]), w / 4096, h / 4096, 1e-9});
        ix->nx = std::clamp(int(std::ceil(w / cell)), 1, 4096);
        ix->ny = std::clamp(int(std::ceil(h / cell)), 1, 4096);
        ix->gx = gx0, ix->gy = gy0;
        ix->cw = w / ix->nx, ix->ch = h / ix->ny;
        const size_t ncell = size_t(ix->nx) * size_t(ix->ny);
        // A region over more cells than this is tried everywhere instead.
        const long wide = 4096;
        std::vector<int32_t> count(ncell + 1, 0);
        // Each filed region's cells, kept over its box (the grid has at most 4096 cells a side).
        struct Cells {
            int32_t n;
            uint16_t i0, i1, j0, j1;
        };
        std::vector<Cells> filed;
        filed.reserve(bounded.size());
        for (const int32_t n : bounded) {
            const Region &r = regions[size_t(n - 1)];
            const int i0 = ix->cellX(r.x0), i1 = ix->cellX(r.x1), j0 = ix->cellY(r.y0), j1 = ix->cellY(r.y1);
            if (long(i1 - i0 + 1) * long(j1 - j0 + 1) > wide) {
                ix->everywhere.push_back(n);
                continue;
            }
            filed.push_back({n, uint16_t(i0), uint16_t(i1), uint16_t(j0), uint16_t(j1)});
            for (int j = j0; j <= j1; ++j)
                for (int i = i0; i <= i1; ++i)
                    ++count[size_t(j) * size_t(ix->nx) + size_t(i) + 1];
        }
        std::vector<Region>().swap(regions);
        for (size_t c = 1; c <= ncell; ++c)
            count[c] += count[c - 1];
        ix->start = count;
        ix->items.resize(size_t(count[ncell]));
        for (const Cells &f : filed)
            for (int j = f.j0; j <= f.j1; ++j)
                for (int i = f.i0; i <= f.i1; ++i)
                    ix->items[size_t(count[size_t(j) * size_t(ix->nx) + size_t(i)]++)] = f.n;
    }
    std::sort(ix->everywhere.begin(), ix->everywhere.end());
    pick_ = std::move(ix);
}

int32_t PlanixPainter::GetEntity(float X, float Y)
{
    if (!std::isfinite(X) || !std::isfinite(Y))
        return GetEntityByWalk(X, Y);
    PreparePicking();
    const PickIndex &ix = *pick_;
    const double tol = ix.tol;
    blockStack_.clear();
    ForgetLayers();

    const int32_t *a = nullptr, *aEnd = nullptr;
    // (A point off the grid falls in a border cell, as the regions beyond the grid's rounded edge do.)
    if (ix.nx > 0) {
        const size_t c = size_t(ix.cellY(Y)) * size_t(ix.nx) + size_t(ix.cellX(X));
        a = ix.items.data() + ix.start[c];
        aEnd = ix.items.data() + ix.start[c + 1];
    }
    const int32_t *b = ix.everywhere.data(), *bEnd = b + ix.everywhere.size();

    // The candidates in drawing order, as the walk meets them.
    const auto first = d_.Entities.begin();
    int32_t result = 0, limit = int32_t(ix.entityCount);
    while (a != aEnd || b != bEnd) {
        int32_t n;
        if (b == bEnd || (a != aEnd && *a < *b))
            n = *a++;
        else if (a == aEnd || *b < *a)
            n = *b++;
        else
            n = *a++, ++b;
        const PlanixEntity &e = *first[n - 1];
        const PlanixLayer &l = LayerOf(e.LayerName());
        if (!l.LayerOn() || l.Frozen())
            continue;
        if (!hit(e, X, Y, tol, false))
            continue;
        result = n;
        if (e.EntityType() != QLatin1String("TEXT")) {
            limit = n;
            break;
        }
    }

    // The walk tries every shown entity up to the answer: BlockEntityNumber is what the last insert
    // or dimension of those left it.
    auto u = std::upper_bound(ix.blockUsers.begin(), ix.blockUsers.end(), limit);
    while (u != ix.blockUsers.begin()) {
        --u;
        const PlanixEntity &e = *first[*u - 1];
        const PlanixLayer &l = LayerOf(e.LayerName());
        if (!l.LayerOn() || l.Frozen())
            continue;
        if (e.EntityType() == QLatin1String("INSERT") && !d_.Blocks.Item(e.BlockName()))
            continue;   // its test leaves the number alone
        blockStack_.clear();
        hit(e, X, Y, tol, false);
        break;
    }
    return result;
}
