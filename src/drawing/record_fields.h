// The DXF group codes of each record class, declared once: the reader stores a pair through its
// field, the writer takes the value back through the same field.
#pragma once

#include "drawing/records.h"

#include <QString>

#include <array>
#include <type_traits>
#include <vector>

// How the value line of a group becomes the member's value.
enum class DxfKind {
    Text,        // trimmed
    TextUpper,   // trimmed, upper-cased
    Float,       // the line's number in single precision
    Double,      // the line's number
    Safe16,      // SafeInteger: 0 when it does not fit 16 bits
    Round16,     // rounded, halves to even; out of range clamped and reported
    Round32      // the same into 32 bits
};

struct DxfValue {
    double num = 0;
    QString text;
};

template <class R>
struct DxfField {
    int code;
    DxfKind kind;
    void (*store)(R &, const DxfValue &);
    DxfValue (*load)(const R &);
};

template <class T>
T DxfValueAs(const DxfValue &v)
{
    if constexpr (std::is_same_v<T, QString>)
        return v.text;
    else
        return static_cast<T>(v.num);
}
inline DxfValue DxfValueOf(const QString &s) { return {0, s}; }
template <class T>
DxfValue DxfValueOf(T n)
{
    return {double(n), {}};
}

#define DXF_FIELD(R, Code, Kind, Name)                                                             \
    DxfField<R>                                                                                    \
    {                                                                                              \
        Code, DxfKind::Kind,                                                                       \
            [](R &r, const DxfValue &v) { r.set##Name(DxfValueAs<std::decay_t<decltype(r.Name())>>(v)); }, \
            [](const R &r) { return DxfValueOf(r.Name()); }                                        \
    }

// The field table of a record class; the field of a group code, nullptr when the class has none.
template <class R>
const std::vector<DxfField<R>> &DxfFields();

template <class R>
const DxfField<R> *DxfFieldOf(int code)
{
    static const auto index = [] {
        std::array<const DxfField<R> *, 1072> a{};
        for (const DxfField<R> &f : DxfFields<R>())
            a[size_t(f.code)] = &f;
        return a;
    }();
    return (code >= 0 && code < 1072) ? index[size_t(code)] : nullptr;
}
