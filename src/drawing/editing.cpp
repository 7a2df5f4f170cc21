// Blocks, entities and their editing: adding, transforming, exploding and aligned dimensions.
#include "drawing/planix_drawing.h"

#include "drawing/dxf_lines.h"

#include <QLocale>

#include <cmath>

namespace {

// A vertex width holding this marker means that none was set. copyForExplosion carries it over
// untouched, because a scaled marker would no longer compare equal. The value fits a float
// exactly, so comparing g40 and g41 with it is reliable.
constexpr double NoWidth = -999999;

// The copy of a sub-record collection, each record a new one of `into`'s drawing.
template <class T, class Make>
void copyCollection(const PlanixCollection<T> &from, PlanixCollection<T> &to, Make make)
{
    for (const auto &r : from) {
        // The assignment overwrites every member that make() filled in, so anything that must
        // differ from the source has to be set after this line.
        auto c = make();
        *c = *r;
        to.Add(c);
    }
}

}   // namespace

// --- blocks -------------------------------------------------------------------------------------

void PlanixDrawing::AddBlock(const QString &BlockName)
{
    // Block names are unique whatever their case: a name that only differs in case is refused too.
    if (BlockExists(BlockName) || Blocks.ContainsKey(BlockName)) {
        // A refusal leaves Block and BlockRecord on whatever records were current before, so a
        // caller cannot take Block as the result without checking the name.
        RaiseError(ErrBlockExists, QStringLiteral("Block already exists"));
        return;
    }
    auto b = make<PlanixBlock>();
    Block = b;
    b->setBlockName(BlockName);
    b->setFlag(64);
    Blocks.Add(b, BlockName);
    // Each block gets a block record of the same name, keyed alike. Code that adds or renames one
    // has to keep the other in step.
    auto r = make<PlanixBlockRecord>();
    BlockRecord = r;
    r->setBlockName(BlockName);
    BlockRecords.Add(r, BlockName);
    // AddBlock, AddBlockEntity, AddEntity and AddVertex end with status 2 when they succeed; a
    // write that goes through sets it to 1.
    setFileStatus(2);
}

// Unlike AddEntity, this refuses an unknown layer. By then Entity already points at the new
// record, which was never appended, so success shows only in the block's last entity being Entity.
// AddAlignedDimension tests exactly that.
void PlanixDrawing::AddBlockEntity(const QString &BlockName, const QString &LayerName, int16_t Color)
{
    const auto block = FindBlock(BlockName);
    if (!block) {
        RaiseError(ErrBlockNotFound, QStringLiteral("Block not found"));
        return;
    }
    auto e = make<PlanixEntity>();
    Entity = e;
    // This stays the colour when Color is 0 and the drawing's current colour lies outside 1 to
    // 256.
    e->setColor(-1);
    e->setLayerName(LayerName.isEmpty() ? CurrentLayer : LayerName);
    const auto layer = FindLayer(e->LayerName());
    if (!layer) {
        RaiseError(ErrLayerNotFound, QStringLiteral("Layer not found"));
        return;
    }
    // A nonzero Color is stored as given, without clamping. Only with 0 does the current colour
    // decide: 1 to 255 is copied, and 256 is replaced by the layer's own colour at this moment, so
    // a later change of the layer does not reach the entity.
    if (Color != 0)
        e->setColor(Color);
    else if (currentColor_ >= 1 && currentColor_ <= 255)
        e->setColor(currentColor_);
    else if (currentColor_ == 256)
        e->setColor(layer->Color());
    e->setThickness(CurrentThickness);
    e->setElev(CurrentElevation);
    e->setTextStyle(currentTextStyle_);
    block->Entities.Add(e);
    setFileStatus(2);
}

// --- entities -----------------------------------------------------------------------------------

void PlanixDrawing::AddEntity(const QString &LayerName, int16_t Color_)
{
    // Out-of-range colours are pulled to the nearest end: -5 becomes 0 and 300 becomes 256.
    const int color = std::clamp(int(Color_), 0, 256);
    auto e = make<PlanixEntity>();
    Entity = e;
    e->setColor(-1);
    bool layerGiven = !LayerName.isEmpty();
    e->setLayerName(layerGiven ? LayerName : CurrentLayer);
    std::shared_ptr<PlanixLayer> layer = FindLayer(e->LayerName());
    if (!layer) {
        RaiseError(ErrLayerNotFound, QStringLiteral("Layer not found"));
        // The entity is still appended under the unknown layer name. Clearing the flag sends the
        // colour choice to the branches below that do not touch the null layer.
        layerGiven = false;
    }
    if (layerGiven) {
        // With a layer given, 0 is a real colour and not a request for the current one. On a layer
        // of colour 3, passing 256 stores 3 and passing 0 stores 0.
        e->setColor(color == 256 ? layer->Color() : color);
    } else if (color != 0) {
        // Without a layer given, 256 is stored as it is and not resolved to the layer's colour.
        e->setColor(color);
    } else if (currentColor_ >= 1 && currentColor_ <= 255) {
        e->setColor(currentColor_);
    } else if (currentColor_ == 256 && !CurrentLayer.trimmed().isEmpty()) {
        const auto current = FindLayer(CurrentLayer.toUpper());
        if (current)
            e->setColor(current->Color());
    }
    e->setThickness(CurrentThickness);
    e->setElev(CurrentElevation);
    e->setTextStyle(currentTextStyle_);
    // Appending comes after the colour choice and happens on every path, so after this call Entity
    // is the last of Entities. copyForExplosion and AddAlignedDimension build on that.
    Entities.Add(e);
    setFileStatus(2);
}

// EntityNumber is a position counted from 1, in the named block or, with an empty name, in the
// drawing. The block path raises an error for a missing entity; the drawing path just returns
// here. The vertex takes its layer from the entity that owns it.
void PlanixDrawing::AddVertex(int32_t EntityNumber, const QString &BlockName)
{
    std::shared_ptr<PlanixEntity> target;
    if (!BlockName.isEmpty()) {
        const auto block = FindBlock(BlockName);
        if (!block) {
            RaiseError(ErrBlockNotFound, QStringLiteral("Block not found"));
            return;
        }
        target = block->Entities.Item(EntityNumber);
        if (!target) {
            RaiseError(ErrEntityNotFound, QStringLiteral("Entity not found"));
            return;
        }
    } else {
        target = Entities.Item(EntityNumber);
        if (!target)
            return;
    }
    auto v = make<PlanixVertex>();
    v->setLayerName(target->LayerName());
    target->Vertexes.Add(v);
    setFileStatus(2);
}

void PlanixDrawing::ModifyEntity(int32_t EntityNumber, float BasePointX, float BasePointY, float RotationAngle,
                                 float ScaleX, float ScaleY, float TranslationX, float TranslationY)
{
    const auto e = Entities.Item(EntityNumber);
    if (!e) {
        RaiseError(ErrEntityNotFound, QStringLiteral("Entity not found"));
        return;
    }
    TransformEntity(*e, BasePointX, BasePointY, RotationAngle, ScaleX, ScaleY, TranslationX, TranslationY);
}

// Points are first translated, then scaled about the base point, then turned about it by `a`
// degrees counterclockwise. The order matters: with base (0,0), translation (1,0), factors 2 and a
// quarter turn, (1,0) goes to (2,0), (4,0) and finally (0,4). The base point itself is not
// translated.
void PlanixDrawing::TransformEntity(PlanixEntity &e, float bx, float by, float a, float sx, float sy, float tx,
                                    float ty)
{
    const QString &type = e.EntityType();
    const bool image = type == QLatin1String("IMAGE");
    const bool mtext = type == QLatin1String("MTEXT");
    // Point 1 of these is a direction (an ellipse's axis from its centre, a text's or a line's
    // direction, an image's U vector) and so is an image's point 2 (its V vector): a direction is
    // scaled and turned, never moved by the translation nor about the base point. An image's point 3
    // is its size in pixels: scaled by the factors, neither moved nor turned.
    const bool vectorAt1 = image || mtext || type == QLatin1String("ELLIPSE") || type == QLatin1String("RAY") ||
                           type == QLatin1String("XLINE") || type == QLatin1String("TOLERANCE");
    const float th = float(a * Pi / 180);
    const float c = std::cos(th), s = std::sin(th);
    auto scaleX = [&](float &x) { x = bx + sx * (x - bx); };
    auto scaleY = [&](float &y) { y = by + sy * (y - by); };
    auto turn = [&](float &x, float &y) {
        // Both old coordinates are saved first, since y is computed after x has been overwritten.
        const float x0 = x, y0 = y;
        x = bx + c * (x0 - bx) - s * (y0 - by);
        y = by + s * (x0 - bx) + c * (y0 - by);
    };
    auto turnVector = [&](float &x, float &y) {
        const float x0 = x, y0 = y;
        x = c * x0 - s * y0;
        y = s * x0 + c * y0;
    };

    // Point 0 is translated right here for every type; the loop below deals with points 1 to 3
    // only.
    float px[4] = {float(e.X0()) + tx, float(e.X1()), float(e.X2()), float(e.X3())};
    float py[4] = {float(e.Y0()) + ty, float(e.Y1()), float(e.Y2()), float(e.Y3())};
    const bool ellipse = type == QLatin1String("ELLIPSE");
    const bool direction[4] = {false, vectorAt1, image, false};
    const bool pixels[4] = {false, false, false, image};
    // The condition reads as two cases. Point 1 moves unless it is a direction; points 2 and 3
    // move unless the entity is an IMAGE, MTEXT or ELLIPSE. A RAY therefore keeps its point 1 and
    // has points 2 and 3 moved.
    for (int i = 1; i < 4; ++i)
        if (i == 1 ? !vectorAt1 : !image && !mtext && !ellipse) {
            px[i] += tx;
            py[i] += ty;
        }
    // An image keeps its insertion point and its U and V vectors and grows by its size in pixels.
    auto scaleAxis = [&](float *v, float f, float base) {
        // With base 10 and factor 3, a point at 12 goes to 16, while a direction or pixel size of
        // 12 goes to 36.
        for (int i = 0; i < 4; ++i)
            if (pixels[i] || (direction[i] && !image))
                v[i] *= f;
            else if (!direction[i] && !(image && i == 0))
                v[i] = base + f * (v[i] - base);
    };
    if (sx != 1) {
        scaleAxis(px, sx, bx);
        // For an ellipse g40 is the ratio of its axes, not a length, so it stays. Elsewhere the
        // absolute value keeps a size positive under a mirroring factor: 5 with factor -2 gives
        // 10.
        if (!ellipse)
            e.setg40(std::fabs(sx * e.g40()));
        // The reference width is a length.
        if (mtext)
            e.setg41(std::fabs(sx) * e.g41());
    }
    if (sy != 1)
        scaleAxis(py, sy, by);
    // The angles are added up without wrapping to 0 to 360, so 350 turned by 20 is stored as 370.
    e.setg50(e.g50() + a);
    e.setg51(e.g51() + a);
    // Skipping a zero turn also spares the coordinates the rounding of subtracting and adding back
    // the base point.
    if (a != 0)
        for (int i = 0; i < 4; ++i) {
            if (direction[i])
                turnVector(px[i], py[i]);
            else if (!pixels[i])
                turn(px[i], py[i]);
        }
    e.setX0(px[0]);
    e.setY0(py[0]);
    e.setX1(px[1]);
    e.setY1(py[1]);
    e.setX2(px[2]);
    e.setY2(py[2]);
    e.setX3(px[3]);
    e.setY3(py[3]);

    // This repeats the order used for points 0 to 3: translate, scale, turn. If one is changed the
    // other must follow, or vertices and spline points drift away from their entity.
    auto movePoint = [&](float &x, float &y) {
        x += tx;
        y += ty;
        if (sx != 1)
            scaleX(x);
        if (sy != 1)
            scaleY(y);
        if (a != 0)
            turn(x, y);
    };
    if (type == QLatin1String("LWPOLYLINE") || type == QLatin1String("POLYLINE")) {
        for (const auto &v : e.Vertexes) {
            float x = float(v->X0()), y = float(v->Y0());
            movePoint(x, y);
            v->setX0(x);
            v->setY0(y);
        }
    }
    if (type == QLatin1String("DIMENSION") || type == QLatin1String("INSERT")) {
        e.setg41(sx);
        e.setg42(sy);
    }
    if (type == QLatin1String("SPLINE")) {
        // Fit points and control points describe the same curve, so both lists are carried through
        // the same steps.
        for (const auto &p : e.FitPoints()) {
            float x = p->X(), y = p->Y();
            movePoint(x, y);
            p->setX(x);
            p->setY(y);
        }
        for (const auto &p : e.ControlPoints()) {
            float x = p->X(), y = p->Y();
            movePoint(x, y);
            p->setX(x);
            p->setY(y);
        }
    }
}

// --- explosion ----------------------------------------------------------------------------------

// The copy of block entity `e` placed by `insert`: the whole affine transform of the insert (base
// point, scale factors, rotation, insertion point) applied to its points, vectors, sizes, angles and
// vertices; everything else of the entity, nested block names included, comes along unchanged.
std::shared_ptr<PlanixEntity> PlanixDrawing::copyForExplosion(const PlanixEntity &e, const PlanixBlock &b,
                                                              const PlanixEntity &insert)
{
    const double Ix = insert.X0(), Iy = insert.Y0(), Iz = insert.Z0();
    // A factor of 0 counts as not given and becomes 1, so the block is not flattened and no later
    // division meets a zero factor.
    const double Sx = insert.g41() != 0 ? insert.g41() : 1;
    const double Sy = insert.g42() != 0 ? insert.g42() : 1;
    const double Sz = insert.g43() != 0 ? insert.g43() : 1;
    const double a = insert.g50() * Pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    const double Bx = b.X0(), By = b.Y0(), Bz = b.Z0();
    // True when just one of the two factors is negative. Two negative factors amount to a half
    // turn, which keeps the sense of rotation. Arc ends and vertex bulges depend on this.
    const bool mirrored = Sx * Sy < 0;

    // Base point off, scale, turn, insertion point on. With base (1,1), factors 2, a rotation of
    // 90 and insertion at (10,0), the point (3,1) gives u = 4, v = 0 and lands on (10,4).
    auto point = [&](double x, double y, double &ox, double &oy) {
        const double u = (x - Bx) * Sx, v = (y - By) * Sy;
        ox = Ix + c * u - s * v;
        oy = Iy + s * u + c * v;
    };
    // A direction takes only the scaling and the turn. Adding the base or insertion point would
    // change its length and heading.
    auto vector = [&](double x, double y, double &ox, double &oy) {
        const double u = x * Sx, v = y * Sy;
        ox = c * u - s * v;
        oy = s * u + c * v;
    };
    auto z = [&](double v) { return Iz + (v - Bz) * Sz; };
    // A direction given as an angle, carried through the linear part of the transform.
    auto angle = [&](double deg) {
        double ox, oy;
        // The angle becomes a unit vector because with unequal factors the rotation cannot simply
        // be added: 45 degrees under Sx = 2, Sy = 1 and no rotation comes out as about 26.57. The
        // result lies between 0 and 360.
        const double r = deg * Pi / 180;
        vector(std::cos(r), std::sin(r), ox, oy);
        double out = std::atan2(oy, ox) * 180 / Pi;
        if (out < 0)
            out += 360;
        return out;
    };

    // AddEntity works through the shared Entity member, so the previous one is remembered to tell
    // a new entity from a stale one.
    const auto current = Entity;
    AddEntity({}, 0);
    auto n = Entity;
    if (!n || n == current)
        return nullptr;
    // The copy keeps the collections it was appended with and starts from every member of e.
    {
        PlanixEntity copy = e;
        // Vertices, points, knots and the data records are added again further down, as new
        // records of this copy, so that changing the copy does not change the block's own.
        copy.ClearCollections();
        copy.vis = false;
        // Records keep the drawing they were made in; e belongs to this drawing.
        *n = copy;
    }
    const QString &type = e.EntityType();
    const bool vectorAt1 = type == QLatin1String("ELLIPSE") || type == QLatin1String("MTEXT") ||
                           type == QLatin1String("RAY") || type == QLatin1String("XLINE") ||
                           type == QLatin1String("IMAGE") || type == QLatin1String("TOLERANCE");
    const bool image = type == QLatin1String("IMAGE");
    double x, y;
    point(e.X0(), e.Y0(), x, y);
    n->setX0(x);
    n->setY0(y);
    n->setZ0(z(e.Z0()));
    if (vectorAt1) {
        vector(e.X1(), e.Y1(), x, y);
        // The Z of a direction is scaled only; z() would add the insertion height.
        n->setZ1(e.Z1() * Sz);
    } else {
        point(e.X1(), e.Y1(), x, y);
        n->setZ1(z(e.Z1()));
    }
    n->setX1(x);
    n->setY1(y);
    if (image) {
        vector(e.X2(), e.Y2(), x, y);   // V vector; the size in pixels stays
        n->setX2(x);
        n->setY2(y);
    } else {
        point(e.X2(), e.Y2(), x, y);
        n->setX2(x);
        n->setY2(y);
        n->setZ2(z(e.Z2()));
        point(e.X3(), e.Y3(), x, y);
        n->setX3(x);
        n->setY3(y);
        n->setZ3(z(e.Z3()));
    }
    if (type == QLatin1String("DIMENSION")) {
        point(e.X4(), e.Y4(), x, y);
        n->setX4(x);
        n->setY4(y);
        n->setZ4(z(e.Z4()));
    }

    const double sxa = std::fabs(Sx), sya = std::fabs(Sy);
    if (type == QLatin1String("CIRCLE") || type == QLatin1String("ARC")) {
        n->setg40(e.g40() * sxa);
        if (type == QLatin1String("ARC")) {
            // Arcs run counterclockwise from g50 to g51, and a mirror reverses that. An arc from 0
            // to 90 under Sx = -1 has its ends at 180 and 90, so they are swapped to run from 90
            // to 180. Unswapped, the other three quarters of the circle would be drawn.
            const double a0 = angle(e.g50()), a1 = angle(e.g51());
            n->setg50(mirrored ? a1 : a0);
            n->setg51(mirrored ? a0 : a1);
        }
    } else if (type == QLatin1String("TEXT") || type == QLatin1String("ATTRIB") ||
               type == QLatin1String("ATTDEF") || type == QLatin1String("SHAPE")) {
        // The height follows the Y factor, and the width factor takes up the difference to X.
        // Height 2 and width factor 1 under Sx = 3, Sy = 2 become 4 and 1.5. A width factor of 0
        // counts as 1.
        n->setg40(e.g40() * sya);
        if (type != QLatin1String("SHAPE") && sya != 0)
            n->setg41((e.g41() != 0 ? e.g41() : 1) * sxa / sya);
        n->setg50(angle(e.g50()));
    } else if (type == QLatin1String("MTEXT")) {
        n->setg40(e.g40() * sya);
        n->setg41(e.g41() * sxa);
        n->setg50(angle(e.g50()));
    } else if (type == QLatin1String("INSERT")) {
        // A nested insert stays an insert, with its factors multiplied and their signs kept: 2
        // under -3 gives -6. Zero again counts as 1, since multiplying it would lose the outer
        // factor.
        n->setg41((e.g41() != 0 ? e.g41() : 1) * Sx);
        n->setg42((e.g42() != 0 ? e.g42() : 1) * Sy);
        n->setg43((e.g43() != 0 ? e.g43() : 1) * Sz);
        n->setg44(e.g44() * sxa);
        n->setg45(e.g45() * sya);
        n->setg50(angle(e.g50()));
    } else if (type == QLatin1String("DIMENSION")) {
        n->setg50(angle(e.g50()));
    } else if (type == QLatin1String("POLYLINE")) {
        n->setg40(e.g40() * sxa);
        n->setg41(e.g41() * sxa);
    } else if (type == QLatin1String("LWPOLYLINE")) {
        n->setg43(e.g43() * sxa);
    }

    for (const auto &v : e.Vertexes) {
        // The vertex goes to the entity at position Count(), which is the copy only as long as
        // nothing else is appended to Entities after the AddEntity call above.
        AddVertex(Entities.Count());
        auto nv = n->Vertex();
        if (!nv)
            continue;
        point(v->X0(), v->Y0(), x, y);
        nv->setX0(x);
        nv->setY0(y);
        nv->setZ0(z(v->Z0()));
        nv->setg40(v->g40() == NoWidth ? v->g40() : float(v->g40() * sxa));
        nv->setg41(v->g41() == NoWidth ? v->g41() : float(v->g41() * sxa));
        // The sign of a bulge tells which side the arc swells to, so a mirror flips it: 1, a
        // counterclockwise half circle, becomes -1.
        nv->setg42(mirrored ? -v->g42() : v->g42());
        // Vertex members are carried over one at a time, so a new member of PlanixVertex needs its
        // own line here or explosion drops it.
        nv->setg50(v->g50());
        nv->setg70(v->g70());
        nv->setg71(v->g71());
        nv->setg72(v->g72());
        nv->setg73(v->g73());
        nv->setg74(v->g74());
        nv->setLayerName(v->LayerName());
        nv->setColor(v->Color());
        nv->setHandle({});
    }
    for (const auto &p : e.ControlPoints()) {
        auto np = make<PlanixControlPoint>();
        point(p->X(), p->Y(), x, y);
        np->setX(x);
        np->setY(y);
        np->setz(z(p->z()));
        n->ControlPoint() = np;
        n->ControlPoints().Add(np);
    }
    for (const auto &p : e.FitPoints()) {
        auto np = make<PlanixFitPoint>();
        point(p->X(), p->Y(), x, y);
        np->setX(x);
        np->setY(y);
        np->setz(z(p->z()));
        n->FitPoint() = np;
        n->FitPoints().Add(np);
    }
    // Knots are parameters of the curve, not coordinates; an affine transform leaves them as they
    // are.
    copyCollection(e.Knots(), n->Knots(), [this] { return make<PlanixKnot>(); });
    copyCollection(e.ProprietaryDatas(), n->ProprietaryDatas(), [this] { return make<PlanixPD>(); });
    copyCollection(e.BinaryDatas(), n->BinaryDatas(), [this] { return make<PlanixBinaryData>(); });
    // The copy is a new entity: the writer gives it a handle of its own.
    n->setHandle({});
    n->setSeqEndHandle({});
    // The raw pairs were read for the original entity, and the writer puts such pairs back into
    // the file; the copy must not repeat them.
    n->RawTags().clear();
    return n;
}

// An empty name explodes the one insert at EntityNumber, and nothing when that is 0. With a name,
// every insert of that block is exploded and EntityNumber is only checked for its range, so 0 is
// the natural value to pass.
void PlanixDrawing::ExplodeBlock(int32_t EntityNumber, const QString &BlockName)
{
    if (EntityNumber > Entities.Count() || EntityNumber < 0) {
        RaiseError(ErrEntityNotFound, QStringLiteral("Entity not found"));
        return;
    }
    if (BlockName.isEmpty() && EntityNumber == 0)
        return;
    QString name = BlockName;
    int from, to;
    if (!name.isEmpty()) {
        if (!BlockExists(name)) {
            RaiseError(ErrBlockNotFound, QStringLiteral("Block not found"));
            return;
        }
        from = Entities.Count();
        to = 1;
    } else {
        from = to = EntityNumber;
        name = Entities.Item(EntityNumber)->BlockName();
    }
    // Going backwards keeps the positions still to be visited valid, because copies are appended
    // at the end and a removal shifts only higher positions. With inserts at 2 and 5, handling 5
    // leaves the other at 2. Copies land above n, so nested inserts among them stay unexploded in
    // this call.
    for (int n = from; n >= to; --n) {
        const auto insert = Entities.Item(n);
        if (!insert || insert->EntityType() != QLatin1String("INSERT") || insert->BlockName() != name)
            continue;
        const auto block = FindBlock(name);
        if (!block) {
            RaiseError(ErrBlockNotFound, QStringLiteral("Block not found"));
            return;
        }
        for (const auto &e : block->Entities)
            copyForExplosion(*e, *block, *insert);
        // The insert goes only after its copies are made, as its position, factors and rotation
        // feed each of them.
        Entities.Remove(n);
    }
}

// --- aligned dimensions -------------------------------------------------------------------------

double PlanixDrawing::VectorAngle(double dx, double dy) const
{
    double a = std::atan2(dy, dx) * 180 / Pi;
    if (a < 0)
        a += 360;
    // A tiny negative angle plus 360 can round to exactly 360; this brings it back to 0.
    if (a >= 360)
        a -= 360;
    return a;
}

float PlanixDrawing::SegmentAngle(float X1, float Y1, float X2, float Y2) const
{
    const float dx = X2 - X1, dy = Y2 - Y1;
    // -1 marks two equal points, which have no direction. No real angle collides with it, as the
    // others are not negative.
    if (dx == 0 && dy == 0)
        return -1;
    // Horizontal and vertical segments get their exact angle, free of trigonometric rounding.
    if (dy == 0)
        return dx > 0 ? 0.f : 180.f;
    if (dx == 0)
        return dy > 0 ? 90.f : 270.f;
    return float(VectorAngle(dx, dy));
}

// Builds a new *D block with the drawn parts of the dimension, then a DIMENSION entity that names
// it. DimensionLineLocation is a signed distance from the measured segment, positive to the left
// when going from point 1 to point 2. A DimensionValue of 0 stands for the measured length.
void PlanixDrawing::AddAlignedDimension(float X1, float Y1, float X2, float Y2, float DimensionLineLocation,
                                        const float &DimensionValue, const QString &LayerName, int16_t Color_)
{
    QString layer = LayerName.toUpper();
    if (layer.isEmpty())
        layer = CurrentLayer;
    if (!LayerExists(layer)) {
        RaiseError(ErrLayerNotFound, QStringLiteral("Layer not found"));
        // A missing layer raises the error and is then created, so the dimension is still drawn.
        AddLayer(layer, Color_);
    }
    const float L = std::sqrt((X2 - X1) * (X2 - X1) + (Y2 - Y1) * (Y2 - Y1));
    // Equal points give no direction to draw along. This return comes before any block is made,
    // though a missing layer has been added by now.
    if (L == 0)
        return;

    // Next *D number: one above the greatest in use, counting from -1.
    int64_t highest = -1;
    // Gaps are not filled: with *D0 and *D4 present the next is *D5, and without any it is *D0.
    for (const auto &b : Blocks) {
        const QString &bn = b->BlockName();
        if (!bn.startsWith(QLatin1String("*D"), Qt::CaseInsensitive))
            continue;
        const double v = RoundHalfEven(DxfNumber(bn.mid(2)));
        // A number outside the 32-bit range counts as the highest one, which leads to the return
        // below instead of an overflowing conversion.
        const int64_t k = (v > 2147483647.0 || v < -2147483648.0) ? 2147483647 : int64_t(v);
        highest = std::max(highest, k);
    }
    if (highest >= 2147483647)
        return;   // no number left to give
    const QString blockName = QStringLiteral("*D") + QString::number(highest + 1);
    AddBlock(blockName);
    const auto block = FindBlock(blockName);
    if (!block)
        return;
    // Base point and dimension position are both the origin, so the block's contents can be given
    // directly in drawing coordinates.
    block->setX0(0);
    block->setY0(0);
    block->setZ0(0);

    const float theta = SegmentAngle(X1, Y1, X2, Y2);
    const float a = float(theta * Pi / 180);
    // u points along the measured segment and n is u turned a quarter counterclockwise. From (0,0)
    // to (10,0), u is (1,0) and n is (0,1) up to rounding.
    const double ux = std::cos(a), uy = std::sin(a);
    const double nx = std::cos(a + Pi / 2), ny = std::sin(a + Pi / 2);
    const double d = DimensionLineLocation;
    const double exo = DIMEXO, exe = DIMEXE, asz = DIMASZ, txt = DIMTXT;
    const double sgnD = (d > 0) - (d < 0);
    const double o = std::fabs(d) > exo ? d : d - sgnD * exo;
    const double s = std::fabs(d) > exo ? sgnD : double((o > 0) - (o < 0));
    // Extension line from start to end; arrow tip at the measured point plus tip·n.
    double startOff, endOff, tipOff;
    if (std::fabs(d) > exo) {
        // Offsets run along n from the measured point. With DIMEXO 1, DIMEXE 2 and d = 10, the
        // extension line goes from 1 to 12 and the arrow tip sits at 10; with d = -10 all three
        // change sign.
        startOff = s * exo;
        endOff = d + s * exe;
        tipOff = d;
    } else {
        startOff = s * exo;
        endOff = startOff + s * exe + o;
        tipOff = s * exo + o;
    }
    const double T1x = X1 + tipOff * nx, T1y = Y1 + tipOff * ny;
    const double T2x = X2 + tipOff * nx, T2y = Y2 + tipOff * ny;
    // A and B are the arrow bases, M the middle, C and D the edges of the gap for the text. For a
    // length of 100, DIMASZ 2 and DIMTXT 3 they lie at 2, 98, 50, 41 and 59 along the line.
    const double Ax = T1x + asz * ux, Ay = T1y + asz * uy;
    const double Bx = T2x - asz * ux, By = T2y - asz * uy;
    const double Mx = (Ax + Bx) / 2, My = (Ay + By) / 2;
    const double Cx = Mx - 3 * txt * ux, Cy = My - 3 * txt * uy;
    const double Dx = Mx + 3 * txt * ux, Dy = My + 3 * txt * uy;

    auto add = [&](const char *type) -> std::shared_ptr<PlanixEntity> {
        AddBlockEntity(blockName, layer, 0);
        // AddBlockEntity leaves Entity on an unappended record when the layer is missing, so only
        // the block's last entity proves success. On null the caller skips that shape.
        if (!Entity || block->Entities.isEmpty() || block->Entities.Last() != Entity)
            return nullptr;
        Entity->setEntityType(QLatin1String(type));
        return Entity;
    };
    auto set2 = [](PlanixEntity &e, int i, double x, double y) {
        switch (i) {
        case 0: e.setX0(x), e.setY0(y); break;
        case 1: e.setX1(x), e.setY1(y); break;
        case 2: e.setX2(x), e.setY2(y); break;
        default: e.setX3(x), e.setY3(y); break;
        }
    };
    if (auto e = add("POINT"))
        set2(*e, 0, X1, Y1);
    if (auto e = add("POINT"))
        set2(*e, 0, X2, Y2);
    if (auto e = add("LINE")) {
        set2(*e, 0, X1 + startOff * nx, Y1 + startOff * ny);
        set2(*e, 1, X1 + endOff * nx, Y1 + endOff * ny);
    }
    if (auto e = add("LINE")) {
        set2(*e, 0, X2 + startOff * nx, Y2 + startOff * ny);
        set2(*e, 1, X2 + endOff * nx, Y2 + endOff * ny);
    }
    for (int k = 0; k < 2; ++k) {
        // The second arrow points the other way, so its base is laid off against u and both bases
        // lie between the tips.
        const double tx = k == 0 ? T1x : T2x, ty = k == 0 ? T1y : T2y, dir = k == 0 ? 1 : -1;
        if (auto e = add("SOLID")) {
            set2(*e, 0, tx, ty);
            // The base reaches a sixth of the arrow length to either side, so an arrow 3 long is 1
            // wide.
            set2(*e, 1, tx + dir * asz * ux + asz / 6 * nx, ty + dir * asz * uy + asz / 6 * ny);
            set2(*e, 2, tx + dir * asz * ux - asz / 6 * nx, ty + dir * asz * uy - asz / 6 * ny);
            // A SOLID has four corners; repeating the third makes it a triangle.
            set2(*e, 3, e->X2(), e->Y2());
        }
    }
    if (auto e = add("LINE")) {
        set2(*e, 0, Ax, Ay);
        set2(*e, 1, Cx, Cy);
    }
    if (auto e = add("LINE")) {
        set2(*e, 0, Bx, By);
        set2(*e, 1, Dx, Dy);
    }
    // The measurement text: rounded half away from zero, the user's decimal separator.
    const double value = DimensionValue != 0 ? double(DimensionValue) : double(L);
    const int decimals = std::max<int>(0, DIMDEC);
    const double scale = std::pow(10.0, decimals);
    // With one decimal, 0.25 is scaled to 2.5, rounded to 3 and stored as 0.3. Rounding first
    // leaves the locale formatting nothing to decide.
    const double rounded = std::round(value * scale) / scale;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString number = locale.toString(rounded, 'f', decimals);
    // A small negative value such as -0.004 at two decimals rounds to minus zero; its sign is
    // dropped so that the text reads 0.00.
    if (number == QLatin1String("-0") || (rounded == 0 && number.startsWith(QLatin1Char('-'))))
        number.remove(0, 1);
    // The trimmed text is stored back into the drawing's own setting, not into a local copy.
    DIMPOST = DIMPOST.trimmed();
    QString text;
    if (DIMPOST.isEmpty()) {
        text = number;
    } else {
        const qsizetype at = DIMPOST.indexOf(QLatin1String("<>"));
        // The number replaces the "<>" mark, or goes in front when there is none: 5 with "L=<> mm"
        // gives "L=5 mm", and with "mm" gives "5mm".
        text = at >= 0 ? DIMPOST.left(at) + number + DIMPOST.mid(at + 2) : number + DIMPOST;
    }
    if (auto e = add("TEXT")) {
        set2(*e, 0, Mx, My);
        // Once a TEXT has an alignment other than the default, DXF places it by its second point,
        // so M is set in both.
        set2(*e, 1, Mx, My);
        e->setg40(DIMTXT);
        e->setg72(1);
        e->setg73(2);
        // Only with DIMTIH at 0 does the text turn with the dimension line.
        if (DIMTIH == 0)
            e->setg50(theta);
        e->setText(text);
        e->setTextStyle(DIMTXSTY);
    }
    // This moves Entity from the block's last part to the DIMENSION itself, which is left as the
    // current entity. The test below makes sure that only a newly appended entity is given the
    // type and block name.
    AddEntity(layer, Color_);
    if (Entity && !Entities.isEmpty() && Entities.Last() == Entity) {
        Entity->setEntityType(QStringLiteral("DIMENSION"));
        Entity->setBlockName(blockName);
        Entity->setX0(0);
        Entity->setY0(0);
    }
    Block = block;
}
