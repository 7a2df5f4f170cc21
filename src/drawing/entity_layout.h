// The record layout of each entity kind, declared once: the ordered groups of the kind with its
// subclass markers. The reader drops the markers it finds in the layout and anchors the pairs it
// keeps raw to the pair before them; the writer puts the groups in the layout's order, writes the
// markers (from version 13) and puts the kept pairs back beside the pairs they stood beside.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

struct DxfLayoutItem {
    int code;             // 100 for a subclass marker
    const char *marker;   // the marker's name; nullptr for a group
};

class DxfEntityLayout {
public:
    DxfEntityLayout(std::vector<DxfLayoutItem> items);
    const std::vector<DxfLayoutItem> &items() const { return items_; }
    // The place of a group code in the layout (its first item); -1 when the kind has no such group.
    int rank(int code) const { return code >= 0 && code < 1072 ? rank_[size_t(code)] : -1; }
    // The first marker item named `name` at `from` or after; -1 when there is none.
    int markerIndex(std::string_view name, int from) const;

private:
    std::vector<DxfLayoutItem> items_;
    // The marker items in order: the place of each and the length of its name.
    struct Marker {
        int16_t at;
        uint8_t length;
    };
    std::vector<Marker> markers_;
    std::array<int16_t, 1072> rank_;
};

// The kinds the program has a descriptor for; every other kind shares the descriptor `Other`.
enum class PlanixKindId : uint8_t {
    None,   // an entity given no type yet
    Other,
    Line, Line3D, Point, Circle, Arc, Trace, Solid, Face3D, Text, Attrib, Attdef, MText, Shape, Insert, Ellipse,
    Ray, Xline, LwPolyline, Spline, Image, Tolerance, Body, Region, Solid3D, OleFrame, Ole2Frame, Polyline,
    Dimension, Hatch, Viewport, Vertex
};

// How the painter draws a kind.
enum class PlanixDraw : uint8_t {
    Nothing, Curve, Ellipse, Line, Ole2Frame, Ray, Xline, Point, Quad, Face, Text, Insert, Polyline, Image, Spline,
    Hatch
};

// The descriptor of an entity kind, shared by every entity of that kind (an entity holds a
// pointer to it, set with its type).
struct PlanixEntityKind {
    PlanixKindId id = PlanixKindId::Other;
    QString name;   // empty for `Other`: the entity keeps its own
    PlanixDraw draw = PlanixDraw::Nothing;
    // Drawn in its object's own plane: seen from below (extrusion along -Z) it is mirrored.
    bool ownPlane = false;
    // The layout of the kind's records; for DIMENSION and POLYLINE by group 70. nullptr for a kind
    // the model keeps as raw pairs.
    const DxfEntityLayout *layout(int g70) const;
    bool known() const { return id != PlanixKindId::Other; }

    const DxfEntityLayout *layouts[7] = {};
};

// The descriptor of an upper-cased kind name (`Other` when the program has none for it).
const PlanixEntityKind &PlanixEntityKindOf(const QString &name);

// The layout of an entity kind (DIMENSION by its type in group 70, POLYLINE by its flags);
// nullptr for a kind the model keeps as raw pairs.
const DxfEntityLayout *DxfLayoutOf(const QString &type, int g70);
