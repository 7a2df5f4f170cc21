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
    std::array<int16_t, 1072> rank_;
};

// The layout of an entity kind (DIMENSION by its type in group 70, POLYLINE by its flags);
// nullptr for a kind the model keeps as raw pairs.
const DxfEntityLayout *DxfLayoutOf(const QString &type, int g70);
