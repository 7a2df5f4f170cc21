/*
 * Builds two tables on first use: the ordered DXF groups of each record layout, and the descriptor
 * of each entity kind with its layouts attached. Small helpers join item lists, and makeLayouts()
 * files the results by kind name, adding a suffix such as "/3D" where a kind has several forms.
 * makeKinds() reads that table, so the layouts come into being before the descriptors. Lookups
 * then go from name to descriptor, and from descriptor and group 70 to a layout. The objects are
 * created with new and not deleted here, so callers may keep the pointers but must not free them.
 */
#include "drawing/entity_layout.h"

#include <QHash>

// The list is moved into items_, so the body must read items_ and not the emptied parameter.
// Places are stored as int16_t and name lengths as uint8_t, which limits a layout to 32767 items
// and a marker name to 255 characters.
DxfEntityLayout::DxfEntityLayout(std::vector<DxfLayoutItem> items) : items_(std::move(items))
{
    // -1 stands for "not in this layout"; place 0 is a real one, so zero could not serve.
    rank_.fill(-1);
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].marker)
            markers_.push_back({int16_t(i), uint8_t(std::char_traits<char>::length(items_[i].marker))});
        const int c = items_[i].code;
        // The first item with a code wins, and markers are left out, so rank(100) stays -1. In
        // LINE the eight common items take places 0 to 7 and the marker 8, which gives rank(8) =
        // 3, rank(39) = 9 and rank(10) = 10.
        if (!items_[i].marker && c >= 0 && c < 1072 && rank_[size_t(c)] < 0)
            rank_[size_t(c)] = int16_t(i);
    }
}

// Compares without regard to letter case. `from` lets a caller step past a marker that occurs
// twice: TEXT has AcDbText at 8 and 28, so a search from 0 returns 8 and one from 9 returns 28.
int DxfEntityLayout::markerIndex(std::string_view name, int from) const
{
    // The markers are ASCII: a byte outside it matches none of their letters, in any case.
    const auto same = [&](const char *m) {
        for (size_t k = 0; k < name.size(); ++k) {
            const unsigned char a = static_cast<unsigned char>(name[k]), b = static_cast<unsigned char>(m[k]);
            // Setting bit 0x20 folds upper case onto lower, but it also makes unrelated bytes
            // equal: 0x13 would become '3' (0x33). The range test therefore accepts a folded match
            // for letters only; other bytes must be identical.
            if (a != b && ((a | 0x20) != (b | 0x20) || (b | 0x20) < 'a' || (b | 0x20) > 'z'))
                return false;
        }
        return true;
    };
    // The lengths must be compared before same() runs, because it indexes the marker by the size
    // of `name`. markers_ is in layout order, so the first hit is also the lowest place.
    for (const Marker &m : markers_)
        if (m.at >= from && m.length == name.size() && same(items_[size_t(m.at)].marker))
            return m.at;
    return -1;
}

namespace {

using Items = std::vector<DxfLayoutItem>;

// Only the pointer is kept, so the name must outlive the layout; string literals do.
DxfLayoutItem M(const char *name) { return {100, name}; }
DxfLayoutItem G(int code) { return {code, nullptr}; }

// A point's three groups.
void P(Items &v, int code)
{
    // The second and third groups lie 10 and 20 above the first: 10 gives 10, 20, 30 and 210 gives
    // 210, 220, 230.
    v.push_back(G(code));
    v.push_back(G(code + 10));
    v.push_back(G(code + 20));
}

// Every layout opens with these eight items, so a kind's own part starts at place 8. Adding one
// here shifts the places in all layouts.
Items common()
{
    return {G(5), M("AcDbEntity"), G(67), G(8), G(6), G(62), G(48), G(60)};
}

// Takes the left side by value, so a chain of sums keeps extending one temporary instead of
// altering a named list such as `c`.
Items operator+(Items a, const Items &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each code stands for a whole point here, whereas gs() adds just the code given. pts({10, 11})
// yields six items, gs({10, 11}) two.
Items pts(std::initializer_list<int> codes)
{
    Items v;
    for (int c : codes)
        P(v, c);
    return v;
}

Items gs(std::initializer_list<int> codes)
{
    Items v;
    for (int c : codes)
        v.push_back(G(c));
    return v;
}

Items extrusion() { return pts({210}); }

// Shared by TEXT and ATTRIB. ATTDEF has its own list because its group 3 belongs after the second
// marker, not in the text part.
Items textBody()
{
    return gs({39}) + pts({10}) + gs({40, 3, 1, 50, 41, 51, 7, 71, 72}) + pts({11}) + extrusion();
}

// The insertion point of clones (12) belongs to every kind's AcDbDimension part, after the text's
// middle point: a reader looking for it under AcDbAlignedDimension does not find it there.
Items dimensionBase()
{
    return common() + Items{M("AcDbDimension")} + gs({280, 2}) + pts({10, 11, 12}) +
           gs({70, 71, 72, 41, 42, 73, 74, 75, 1, 53, 51}) + extrusion() + gs({3});
}

QHash<QString, const DxfEntityLayout *> makeLayouts()
{
    QHash<QString, const DxfEntityLayout *> m;
    // The names must be distinct: insert() on an existing key would replace the pointer and lose
    // the earlier layout.
    auto add = [&m](const char *name, Items items) { m.insert(QLatin1String(name), new DxfEntityLayout(std::move(items))); };
    const Items c = common();
    add("LINE", c + Items{M("AcDbLine")} + gs({39}) + pts({10, 11}) + extrusion());
    add("3DLINE", c + Items{M("AcDbLine")} + gs({39}) + pts({10, 11}) + extrusion());
    add("POINT", c + Items{M("AcDbPoint")} + pts({10}) + gs({39}) + extrusion() + gs({50}));
    add("CIRCLE", c + Items{M("AcDbCircle")} + gs({39}) + pts({10}) + gs({40}) + extrusion());
    add("ARC", c + Items{M("AcDbCircle")} + gs({39}) + pts({10}) + gs({40}) + extrusion() + Items{M("AcDbArc")} +
                   gs({50, 51}));
    add("TRACE", c + Items{M("AcDbTrace")} + pts({10, 11, 12, 13}) + gs({39}) + extrusion());
    add("SOLID", c + Items{M("AcDbTrace")} + pts({10, 11, 12, 13}) + gs({39}) + extrusion());
    add("3DFACE", c + Items{M("AcDbFace")} + pts({10, 11, 12, 13}) + gs({70}));
    add("TEXT", c + Items{M("AcDbText")} + textBody() + Items{M("AcDbText")} + gs({73}));
    add("ATTRIB", c + Items{M("AcDbText")} + textBody() + Items{M("AcDbAttribute")} + gs({280, 2, 70, 73, 74}));
    Items attdefText = gs({39}) + pts({10}) + gs({40, 1, 50, 41, 51, 7, 71, 72}) + pts({11}) + extrusion();
    add("ATTDEF", c + Items{M("AcDbText")} + attdefText + Items{M("AcDbAttributeDefinition")} +
                      gs({280, 3, 2, 70, 73, 74}));
    add("MTEXT", c + Items{M("AcDbMText")} + pts({10}) + gs({40, 41, 46, 71, 72, 3, 1, 7}) + extrusion() + pts({11}) +
                     gs({42, 43, 50, 73, 44, 90, 63, 45}));
    add("SHAPE", c + Items{M("AcDbShape")} + gs({39}) + pts({10}) + gs({40, 2, 50, 41, 51}) + extrusion());
    add("INSERT", c + Items{M("AcDbBlockReference")} + gs({66, 2}) + pts({10}) + gs({41, 42, 43, 50, 70, 71, 44, 45}) +
                      extrusion());
    add("ELLIPSE", c + Items{M("AcDbEllipse")} + pts({10, 11}) + extrusion() + gs({40, 41, 42}));
    add("RAY", c + Items{M("AcDbRay")} + pts({10, 11}));
    add("XLINE", c + Items{M("AcDbXline")} + pts({10, 11}));
    // Group 10 is listed through gs(), so it alone has a place: rank(20) is -1 in this layout.
    // SPLINE does the same with 10 and 11.
    add("LWPOLYLINE", c + Items{M("AcDbPolyline")} + gs({90, 70, 43, 38, 39, 10}) + extrusion());
    add("SPLINE", c + Items{M("AcDbSpline")} + extrusion() + gs({70, 71, 72, 73, 74, 42, 43, 44}) + pts({12, 13}) +
                      gs({40, 41, 10, 11}));
    add("IMAGE", c + Items{M("AcDbRasterImage")} + gs({90}) + pts({10, 11, 12}) + gs({13, 23, 340, 70, 280, 281, 282, 283,
                                                                                     360, 71, 91, 14, 24}));
    add("TOLERANCE", c + Items{M("AcDbFcf")} + gs({3}) + pts({10}) + gs({1}) + extrusion() + pts({11}));
    add("BODY", c + Items{M("AcDbModelerGeometry")} + gs({70, 1, 3}));
    add("REGION", c + Items{M("AcDbModelerGeometry")} + gs({70, 1, 3}));
    add("3DSOLID", c + Items{M("AcDbModelerGeometry")} + gs({70, 1, 3}) + Items{M("AcDb3dSolid")} + gs({350}));
    add("OLEFRAME", c + Items{M("AcDbOleFrame")} + gs({70, 90, 310, 1}));
    add("OLE2FRAME", c + Items{M("AcDbOle2Frame")} + gs({70, 3}) + pts({10, 11}) + gs({71, 72, 90, 310, 1}));
    // The four polyline forms share these groups and differ only in the marker before them.
    const Items poly = gs({66}) + pts({10}) + gs({39, 70, 40, 41, 71, 72, 73, 74, 75}) + extrusion();
    add("POLYLINE", c + Items{M("AcDb2dPolyline")} + poly);
    add("POLYLINE/3D", c + Items{M("AcDb3dPolyline")} + poly);
    add("POLYLINE/MESH", c + Items{M("AcDbPolygonMesh")} + poly);
    add("POLYLINE/FACES", c + Items{M("AcDbPolyFaceMesh")} + poly);
    // Types 0 and 1 share this part; type 0 adds a closing marker that has no groups after it.
    const Items aligned = Items{M("AcDbAlignedDimension")} + pts({13, 14}) + gs({50, 52});
    add("DIMENSION/0", dimensionBase() + aligned + Items{M("AcDbRotatedDimension")});
    add("DIMENSION/1", dimensionBase() + aligned);
    add("DIMENSION/2", dimensionBase() + Items{M("AcDb2LineAngularDimension")} + pts({13, 14, 15, 16}));
    add("DIMENSION/3", dimensionBase() + Items{M("AcDbDiametricDimension")} + pts({15}) + gs({40}));
    add("DIMENSION/4", dimensionBase() + Items{M("AcDbRadialDimension")} + pts({15}) + gs({40}));
    add("DIMENSION/5", dimensionBase() + Items{M("AcDb3PointAngularDimension")} + pts({13, 14, 15}));
    add("DIMENSION/6", dimensionBase() + Items{M("AcDbOrdinateDimension")} + pts({13, 14}));
    return m;
}

// The local static is filled by the first call, with initialization guarded by the language
// against concurrent callers.
const QHash<QString, const DxfEntityLayout *> &layouts()
{
    static const QHash<QString, const DxfEntityLayout *> m = makeLayouts();
    return m;
}

QHash<QString, const PlanixEntityKind *> makeKinds()
{
    using K = PlanixKindId;
    using D = PlanixDraw;
    struct Row {
        const char *name;
        K id;
        D draw;
        bool ownPlane;
    };
    static const Row rows[] = {
        {"", K::None, D::Nothing, false},
        {"LINE", K::Line, D::Line, false},
        {"3DLINE", K::Line3D, D::Line, false},
        {"POINT", K::Point, D::Point, false},
        {"CIRCLE", K::Circle, D::Curve, true},
        {"ARC", K::Arc, D::Curve, true},
        {"TRACE", K::Trace, D::Quad, true},
        {"SOLID", K::Solid, D::Quad, true},
        {"3DFACE", K::Face3D, D::Face, false},
        {"TEXT", K::Text, D::Text, false},
        {"ATTRIB", K::Attrib, D::Text, false},
        {"ATTDEF", K::Attdef, D::Text, false},
        {"MTEXT", K::MText, D::Text, false},
        {"SHAPE", K::Shape, D::Nothing, false},
        {"INSERT", K::Insert, D::Insert, false},
        {"ELLIPSE", K::Ellipse, D::Ellipse, false},
        {"RAY", K::Ray, D::Ray, false},
        {"XLINE", K::Xline, D::Xline, false},
        {"LWPOLYLINE", K::LwPolyline, D::Polyline, true},
        {"SPLINE", K::Spline, D::Spline, false},
        {"IMAGE", K::Image, D::Image, false},
        {"TOLERANCE", K::Tolerance, D::Nothing, false},
        {"BODY", K::Body, D::Nothing, false},
        {"REGION", K::Region, D::Nothing, false},
        {"3DSOLID", K::Solid3D, D::Nothing, false},
        {"OLEFRAME", K::OleFrame, D::Nothing, false},
        {"OLE2FRAME", K::Ole2Frame, D::Ole2Frame, false},
        // Only the 2D form is in its own plane (see ownPlane's use).
        {"POLYLINE", K::Polyline, D::Polyline, true},
        {"DIMENSION", K::Dimension, D::Insert, false},
        {"HATCH", K::Hatch, D::Hatch, false},
        {"VIEWPORT", K::Viewport, D::Nothing, false},
        {"VERTEX", K::Vertex, D::Nothing, false},
    };
    const auto &l = layouts();
    QHash<QString, const PlanixEntityKind *> m;
    for (const Row &r : rows) {
        auto *k = new PlanixEntityKind;
        k->id = r.id;
        k->name = QLatin1String(r.name);
        k->draw = r.draw;
        k->ownPlane = r.ownPlane;
        if (r.id == K::Dimension) {
            // The type number is the index into layouts, so slots 0 to 6 must match the
            // "DIMENSION/n" keys.
            for (int t = 0; t <= 6; ++t)
                k->layouts[t] = l.value(QStringLiteral("DIMENSION/%1").arg(t));
        } else if (r.id == K::Polyline) {
            // The order of these four slots is a contract with PlanixEntityKind::layout(), which
            // picks them by number.
            k->layouts[0] = l.value(QStringLiteral("POLYLINE"));
            k->layouts[1] = l.value(QStringLiteral("POLYLINE/3D"));
            k->layouts[2] = l.value(QStringLiteral("POLYLINE/MESH"));
            k->layouts[3] = l.value(QStringLiteral("POLYLINE/FACES"));
        } else {
            // value() gives nullptr for a name without a layout, such as HATCH, VIEWPORT or
            // VERTEX. These kinds are known and still have no layout.
            k->layouts[0] = l.value(k->name);
        }
        m.insert(k->name, k);
    }
    return m;
}

const QHash<QString, const PlanixEntityKind *> &kinds()
{
    static const QHash<QString, const PlanixEntityKind *> m = makeKinds();
    return m;
}

}   // namespace

const DxfEntityLayout *PlanixEntityKind::layout(int g70) const
{
    if (id == PlanixKindId::Dimension) {
        // The low three bits carry the type and higher bits are flags: 162 is 128 + 32 + 2, so it
        // selects type 2. A value of 7 has no slot and falls back to 0.
        const int t = g70 & 7;
        return layouts[t <= 6 ? t : 0];
    }
    // The flags are tested from 64 down, so the highest one decides when several are set: 80 (64 +
    // 16) gives slot 3, not 2.
    if (id == PlanixKindId::Polyline)
        return layouts[(g70 & 64) ? 3 : (g70 & 16) ? 2 : (g70 & 8) ? 1 : 0];
    return layouts[0];
}

const PlanixEntityKind &PlanixEntityKindOf(const QString &name)
{
    // One shared default object answers for all unknown names, so the returned reference is valid
    // in every case. The lookup is case-sensitive: "line" ends up here.
    static const PlanixEntityKind other;
    const auto &k = kinds();
    const auto it = k.constFind(name);
    return it == k.cend() ? other : **it;
}

const DxfEntityLayout *DxfLayoutOf(const QString &type, int g70)
{
    const PlanixEntityKind &k = PlanixEntityKindOf(type);
    // A known kind is settled by its descriptor, even if that means nullptr. Other names are tried
    // as table keys, so "POLYLINE/3D" is found directly while an unlisted name gives nullptr.
    return k.known() ? k.layout(g70) : layouts().value(type);
}
