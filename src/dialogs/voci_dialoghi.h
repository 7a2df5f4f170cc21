// What the plant dialogs share to fill their lists and keep the stored positions of their items.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>

namespace voci_dialoghi {

inline QString T(const char *t) { return QString::fromUtf8(t); }
inline QString L(const char *t) { return QString::fromLatin1(t); }

// The items of a list, in their order.
template <std::size_t N> QStringList Voci(const std::array<const char *, N> &voci)
{
    QStringList l;
    for (const char *v : voci)
        l << T(v);
    return l;
}
// The items of a table whose rows begin with their text.
template <class R, std::size_t N> QStringList VociDi(const std::array<R, N> &righe)
{
    QStringList l;
    for (const R &r : righe)
        l << T(r.voce);
    return l;
}

// The stored index shown in a list: none when it is no position of the list.
inline int IndiceMostrato(int stored, int voci) { return stored >= 0 && stored < voci ? stored : -1; }
// What Ok stores for a list: the item chosen, or the stored value when none is (a value from elsewhere
// stays until the user picks).
inline int IndiceScelto(int scelto, int stored) { return scelto >= 0 ? scelto : stored; }

} // namespace voci_dialoghi
