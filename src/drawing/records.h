// Record classes of the in-memory drawing: table entries, classes, objects, blocks and entities.
// Each property is a getter and a setter; every setter marks the drawing changed (FileStatus 2) in
// the drawing that made the record, except those noted. The DXF group codes of each class are
// declared once, in its field table (record_fields.h), which the reader and the writer walk.
#pragma once

#include "drawing/collection.h"
#include "drawing/entity_layout.h"
#include "drawing/record_pool.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// A handle's text as a number, so that a record holds it in 8 bytes and no text: the number plus one
// when the text is the number's own upper-case hex form (at most 15 digits, no leading zero), as
// nearly every file writes them; 0 otherwise.
uint64_t PlanixHandleNumber(QStringView text);
uint64_t PlanixHandleNumber(std::string_view text);
// The text of a PlanixHandleNumber other than 0.
QString PlanixHandleText(uint64_t number);

// One group-code/value pair as it stood in the file, value untrimmed and decoded.
struct DxfTag {
    int code = 0;
    QString value;
    bool operator==(const DxfTag &) const = default;
};
using DxfTags = std::vector<DxfTag>;

// A pair the model does not hold, with the number of known pairs of its record that came before
// it, so that a writer can put it back in its place.
struct DxfExtraTag {
    int position = 0;
    DxfTag tag;
    // Of an entity: the pair it followed in the file, a group code and its occurrence (1 for the
    // first), or 100 and the item of the kind's layout for a marker; -1 at the record's start.
    int after = -1;
    int afterOccurrence = 0;
};
// An owned part that copies with its owner, from the pool.
template <class T>
class PlanixPart {
public:
    PlanixPart() = default;
    PlanixPart(const PlanixPart &o) : p_(o.p_ ? PlanixPoolNew<T>(*o.p_) : nullptr) {}
    PlanixPart &operator=(const PlanixPart &o)
    {
        if (this != &o)
            reset(o.p_ ? PlanixPoolNew<T>(*o.p_) : nullptr);
        return *this;
    }
    PlanixPart(PlanixPart &&o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    PlanixPart &operator=(PlanixPart &&o) noexcept
    {
        if (this != &o)
            reset(std::exchange(o.p_, nullptr));
        return *this;
    }
    ~PlanixPart() { PlanixPoolDelete(p_); }
    explicit operator bool() const { return p_ != nullptr; }
    T *operator->() const { return p_; }
    T &operator*() const { return *p_; }
    T *get() const { return p_; }
    T &make()
    {
        if (!p_)
            p_ = PlanixPoolNew<T>();
        return *p_;
    }
    void reset(T *p = nullptr)
    {
        PlanixPoolDelete(std::exchange(p_, p));
    }

private:
    T *p_ = nullptr;
};

// A name that many records hold (a layer, a block, a style): one copy of each distinct text for the
// whole program, so that a record holds a pointer to it. The copies stay until the program ends:
// drawings name few layers, blocks and styles.
class PlanixName {
public:
    PlanixName() : p_(&none()) {}
    explicit PlanixName(const QString &text);
    const QString &text() const { return *p_; }
    bool isEmpty() const { return p_->isEmpty(); }

private:
    static const QString &none()
    {
        static const QString empty;
        return empty;
    }
    const QString *p_;
};

// An ordered, 1-based list of shared records in one pointer (from the pool, made with its first
// item): most entities have no vertices and hold 8 bytes for them. As PlanixCollection without keys.
template <class T>
class PlanixList {
public:
    using Ptr = std::shared_ptr<T>;

private:
    using Items = std::vector<Ptr, PlanixPoolAllocator<Ptr>>;

public:
    using const_iterator = typename Items::const_iterator;

    int Count() const { return p_ ? int(p_->size()) : 0; }
    bool isEmpty() const { return !p_ || p_->empty(); }
    // Position 1 to Count; nullptr outside.
    Ptr Item(int index) const
    {
        if (index < 1 || index > Count())
            return nullptr;
        return (*p_)[size_t(index - 1)];
    }
    void Add(Ptr item) { p_.make().push_back(std::move(item)); }
    // Removes entry `index` (1-based); the entries after it move down by one.
    void Remove(int index)
    {
        if (index >= 1 && index <= Count())
            p_->erase(p_->begin() + (index - 1));
    }
    void Clear() { p_.reset(); }
    void Reserve(int n)
    {
        if (n > 0)
            p_.make().reserve(size_t(n));
    }
    const_iterator begin() const { return p_ ? p_->cbegin() : const_iterator(); }
    const_iterator end() const { return p_ ? p_->cend() : const_iterator(); }
    const Ptr &Last() const { return p_->back(); }

private:
    PlanixPart<Items> p_;
};

// The kept pairs of a record, as a vector of them, in one pointer: the list (from the pool, as the
// records themselves) is made with its first pair, so that the many records that keep none (most
// vertices, and entities whose only kept pair is their owner) hold 8 bytes for it.
class DxfExtraTags {
    using List = std::vector<DxfExtraTag, PlanixPoolAllocator<DxfExtraTag>>;

public:
    using value_type = DxfExtraTag;
    using iterator = List::iterator;
    using const_iterator = List::const_iterator;

    bool empty() const { return !p_ || p_->empty(); }
    std::size_t size() const { return p_ ? p_->size() : 0; }
    const DxfExtraTag &operator[](std::size_t i) const { return (*p_)[i]; }
    DxfExtraTag &operator[](std::size_t i) { return (*p_)[i]; }
    const_iterator begin() const { return p_ ? const_iterator(p_->begin()) : const_iterator(); }
    const_iterator end() const { return p_ ? const_iterator(p_->end()) : const_iterator(); }
    iterator begin() { return p_ ? p_->begin() : iterator(); }
    iterator end() { return p_ ? p_->end() : iterator(); }
    void push_back(const DxfExtraTag &t) { p_.make().push_back(t); }
    void push_back(DxfExtraTag &&t) { p_.make().push_back(std::move(t)); }
    void reserve(std::size_t n)
    {
        if (n)
            p_.make().reserve(n);
    }
    template <class It>
    void append(It first, It last)
    {
        if (first != last)
            p_.make().insert(p_->end(), first, last);
    }
    iterator erase(iterator it) { return p_->erase(it); }
    void clear() { p_.reset(); }

private:
    PlanixPart<List> p_;
};

// The drawing state one drawing shares with its records (never module-wide: two drawings open at
// once each report their own).
struct DrawingState {
    int FileStatus = 0;   // 0 new drawing, 1 equals a file, 2 changed
    bool ReadInProgress = false;
    // Counts the changes made through the records' setters (what is built from the records, such
    // as the picking index, compares it to know it is stale).
    uint64_t Changes = 0;
};

class PlanixRecord {
public:
    explicit PlanixRecord(std::shared_ptr<DrawingState> state = {}) : state_(std::move(state)) {}

    // Pairs of the record that the model does not hold (subclass markers, owners, reactors,
    // extended data ...), kept for writing back.
    DxfExtraTags ExtraTags;

protected:
    void touch()
    {
        if (state_) {
            state_->FileStatus = 2;
            ++state_->Changes;
        }
    }

private:
    std::shared_ptr<DrawingState> state_;
};

#define PLANIX_PROP(Type, Name)                                                                    \
public:                                                                                            \
    Type Name() const { return m_##Name; }                                                         \
    void set##Name(Type v)                                                                         \
    {                                                                                              \
        m_##Name = v;                                                                              \
        touch();                                                                                   \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    Type m_##Name{};

// A setter that leaves the drawing state alone.
#define PLANIX_PROP_QUIET(Type, Name)                                                              \
public:                                                                                            \
    Type Name() const { return m_##Name; }                                                         \
    void set##Name(Type v) { m_##Name = v; }                                                       \
                                                                                                   \
private:                                                                                           \
    Type m_##Name{};

#define PLANIX_TEXT_IMPL(Name, Store, Touch)                                                       \
public:                                                                                            \
    const QString &Name() const { return m_##Name; }                                               \
    void set##Name(const QString &v)                                                               \
    {                                                                                              \
        m_##Name = Store;                                                                          \
        Touch;                                                                                     \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    QString m_##Name;

// A text held as a PlanixName; the second setter takes one already made.
#define PLANIX_SHARED_IMPL(Name, Store)                                                            \
public:                                                                                            \
    const QString &Name() const { return m_##Name.text(); }                                        \
    void set##Name(const QString &v)                                                               \
    {                                                                                              \
        m_##Name = PlanixName(Store);                                                              \
        touch();                                                                                   \
    }                                                                                              \
    void set##Name(PlanixName v)                                                                   \
    {                                                                                              \
        m_##Name = v;                                                                              \
        touch();                                                                                   \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    PlanixName m_##Name;

#define PLANIX_TEXT(Name) PLANIX_TEXT_IMPL(Name, v, touch())
#define PLANIX_TEXT_QUIET(Name) PLANIX_TEXT_IMPL(Name, v, (void)0)
// Names stored upper-cased (the whole string, not trimmed).
#define PLANIX_NAME(Name) PLANIX_TEXT_IMPL(Name, v.toUpper(), touch())
#define PLANIX_SHARED_TEXT(Name) PLANIX_SHARED_IMPL(Name, v)
#define PLANIX_SHARED_NAME(Name) PLANIX_SHARED_IMPL(Name, v.toUpper())

// ---------------------------------------------------------------------------------------------
// Classes and objects

class ClassDXF : public PlanixRecord {
public:
    using PlanixRecord::PlanixRecord;
    PLANIX_PROP_QUIET(int16_t, InstanceCount)
    PLANIX_TEXT(RecordName)
    PLANIX_TEXT(CppClassName)
    PLANIX_TEXT(ApplicationName)
    PLANIX_PROP(int32_t, ProxyFlags)
    PLANIX_PROP(int16_t, WasAProxyFlag)
    PLANIX_PROP(int16_t, IsAnEntityFlag)
};

class PlanixObject : public PlanixRecord {
public:
    using PlanixRecord::PlanixRecord;
    PLANIX_TEXT(Handle)
    PLANIX_TEXT(g1)
    PLANIX_NAME(ObjectType)
public:
    // Every pair of the object after its group 0, as read; the writer writes an object from these.
    DxfTags RawTags;
};

// ---------------------------------------------------------------------------------------------
// Table records

class PlanixLayer : public PlanixRecord {
public:
    using PlanixRecord::PlanixRecord;
    PLANIX_NAME(LayerName)
    PLANIX_NAME(LineType)
    PLANIX_PROP(int16_t, Flag)
    PLANIX_TEXT(Handle)
    PLANIX_PROP(int16_t, Color)
public:
    bool Frozen() const { return m_Frozen; }
    // Keeps bit 1 of Flag in step.
    void setFrozen(bool v)
    {
        m_Frozen = v;
        touch();
        setFlag(int16_t(v ? (Flag() | 1) : (Flag() & ~1)));
    }
    bool LayerOn() const { return m_LayerOn; }
    // On makes the colour positive, off negative (the DXF form of an off layer): off twice stays off.
    void setLayerOn(bool v)
    {
        m_LayerOn = v;
        touch();
        const int c = std::abs(int(Color()));
        setColor(int16_t(v ? c : -c));
    }

private:
    bool m_Frozen = false;
    bool m_LayerOn = false;
};

class PlanixLineTypeEl : public PlanixRecord {
public:
    using PlanixRecord::PlanixRecord;
    PLANIX_PROP(int16_t, Complex)
    PLANIX_PROP(int16_t, ShapeNumber)
    PLANIX_PROP(float, XOffset)
    PLANIX_PROP(float, YOffset)
    PLANIX_PROP(float, DashDotSpaceLength)
public:
    // Groups of a complex element the model does not name (scale 46, rotation 50, text 9).
    DxfTags ComplexTags;
};

class PlanixLineType : public PlanixRecord {
public:
    using PlanixRecord::PlanixRecord;
    std::shared_ptr<PlanixLineTypeEl> LineTypeElement;
    PlanixCollection<PlanixLineTypeEl> LineTypeElements;
    PLANIX_NAME(LineTypeName)
    PLANIX_PROP(int16_t, Flag)
    PLANIX_TEXT(DescriptiveText)
    PLANIX_PROP(int16_t, AlignmentCode)
    PLANIX_PROP(int16_t, ElementsNumber)
    PLANIX_PROP(float, PatternLength)
    PLANIX_TEXT(Handle)
};

class PlanixStyle : public PlanixRecord {
public:
    using PlanixRecord::PlanixRecord;
    PLANIX_TEXT(StyleName)
    PLANIX_TEXT(FontFileName)
    PLANIX_TEXT(BigFontName)
    PLANIX_PROP(int16_t, Flag)
    PLANIX_PROP(int16_t, TextGenerationFlags)
    PLANIX_TEXT(Handle)
    PLANIX_PROP(float, FixedTextHeight)
    PLANIX_PROP(float, WidthFactor)
    PLANIX_PROP(float, LastHeightUsed)
    PLANIX_PROP(float, Angle)
};

class PlanixUCS : public PlanixRecord {
public:
    using PlanixRecord::PlanixRecord;
    PLANIX_NAME(UCSName)
    PLANIX_PROP(float, X0)
    PLANIX_PROP(float, Y0)
    PLANIX_PROP(float, Z0)
    PLANIX_PROP(float, X1)
    PLANIX_PROP(float, Y1)
    PLANIX_PROP(float, Z1)
    PLANIX_PROP(float, X2)
    PLANIX_PROP(float, Y2)
    PLANIX_PROP(float, Z2)
    PLANIX_TEXT(Handle)
    PLANIX_PROP(int16_t, Flag)
};

class PlanixView : public PlanixRecord {
public:
    using PlanixRecord::PlanixRecord;
    PLANIX_NAME(ViewName)
    PLANIX_PROP(float, Xc)
    PLANIX_PROP(float, Yc)
    PLANIX_PROP(float, ViewDirectionX)
    PLANIX_PROP(float, ViewDirectionY)
    PLANIX_PROP(float, ViewDirectionZ)
    PLANIX_PROP(float, ViewTargetX)
    PLANIX_PROP(float, ViewTargetY)
    PLANIX_PROP(float, ViewTargetZ)
    PLANIX_PROP(float, ViewHeight)
    PLANIX_PROP(float, ViewWidth)
    PLANIX_PROP(float, LensLength)
    PLANIX_PROP(float, FrontClippingPlane)
    PLANIX_PROP(float, BackClippingPlane)
    PLANIX_PROP(float, ViewTwistAngle)
    PLANIX_PROP(int16_t, ViewMode)
    PLANIX_TEXT(Handle)
    PLANIX_PROP(int16_t, Flag)
};

class PlanixAppID : public PlanixRecord {
public:
    using PlanixRecord::PlanixRecord;
    PLANIX_PROP(int16_t, Flag)
    PLANIX_TEXT(ApplicationName)
    PLANIX_TEXT(Handle)
};

class PlanixBlockRecord : public PlanixRecord {
public:
    using PlanixRecord::PlanixRecord;
    PLANIX_NAME(BlockName)
    PLANIX_TEXT(Handle)
};

class PlanixDimstyle : public PlanixRecord {
public:
    using PlanixRecord::PlanixRecord;
    // The ten newer variables leave the drawing state alone.
    PLANIX_PROP_QUIET(int16_t, DIMTMOVE)
    PLANIX_PROP_QUIET(int16_t, DIMLWE)
    PLANIX_PROP_QUIET(int16_t, DIMLWD)
    PLANIX_PROP_QUIET(int16_t, DIMLUNIT)
    PLANIX_TEXT_QUIET(DIMLDRBLK)
    PLANIX_PROP_QUIET(int16_t, DIMDSEP)
    PLANIX_PROP_QUIET(int16_t, DIMAZIN)
    PLANIX_PROP_QUIET(int16_t, DIMATFIT)
    PLANIX_PROP_QUIET(float, DIMALTRND)
    PLANIX_PROP_QUIET(int16_t, DIMADEC)
    PLANIX_TEXT(Handle)
    PLANIX_PROP(int16_t, Flag)
    PLANIX_NAME(DimStyleName)
    PLANIX_TEXT(DIMPOST)
    PLANIX_TEXT(DIMAPOST)
    PLANIX_TEXT(DIMBLK)
    PLANIX_TEXT(DIMBLK1)
    PLANIX_TEXT(DIMBLK2)
    PLANIX_PROP(float, DIMSCALE)
    PLANIX_PROP(float, DIMASZ)
    PLANIX_PROP(float, DIMEXO)
    PLANIX_PROP(float, DIMDLI)
    PLANIX_PROP(float, DIMEXE)
    PLANIX_PROP(float, DIMRND)
    PLANIX_PROP(float, DIMDLE)
    PLANIX_PROP(float, DIMTP)
    PLANIX_PROP(float, DIMTM)
    PLANIX_PROP(float, DIMTXT)
    PLANIX_PROP(float, DIMCEN)
    PLANIX_PROP(float, DIMTSZ)
    PLANIX_PROP(float, DIMALTF)
    PLANIX_PROP(float, DIMLFAC)
    PLANIX_PROP(float, DIMTVP)
    PLANIX_PROP(float, DIMTFAC)
    PLANIX_PROP(float, DIMGAP)
    PLANIX_PROP(int16_t, DIMTOL)
    PLANIX_PROP(int16_t, DIMLIM)
    PLANIX_PROP(int16_t, DIMTIH)
    PLANIX_PROP(int16_t, DIMTOH)
    PLANIX_PROP(int16_t, DIMSE1)
    PLANIX_PROP(int16_t, DIMSE2)
    PLANIX_PROP(int16_t, DIMTAD)
    PLANIX_PROP(int16_t, DIMZIN)
    PLANIX_PROP(int32_t, DIMALT)
    PLANIX_PROP(int32_t, DIMALTD)
    PLANIX_PROP(int32_t, DIMTOFL)
    PLANIX_PROP(int32_t, DIMSAH)
    PLANIX_PROP(int32_t, DIMTIX)
    PLANIX_PROP(int32_t, DIMSOXD)
    PLANIX_PROP(int32_t, DIMDLRD)
    PLANIX_PROP(int32_t, DIMCLRE)
    PLANIX_PROP(int32_t, DIMCLRT)
    PLANIX_PROP(int32_t, DIMUNIT)
    PLANIX_PROP(int32_t, DIMDEC)
    PLANIX_PROP(int32_t, DIMTDEC)
    PLANIX_PROP(int32_t, DIMALTU)
    PLANIX_PROP(int32_t, DIMALTTD)
    PLANIX_PROP(int32_t, DIMTXSTY)
    PLANIX_PROP(int32_t, DIMAUNIT)
    PLANIX_PROP(int16_t, DIMJUST)
    PLANIX_PROP(int16_t, DIMSD1)
    PLANIX_PROP(int16_t, DIMSD2)
    PLANIX_PROP(int16_t, DIMTOLJ)
    PLANIX_PROP(int16_t, DIMTZIN)
    PLANIX_PROP(int16_t, DIMALTZ)
    PLANIX_PROP(int16_t, DIMALTTZ)
    PLANIX_PROP(int16_t, DIMFIT)
    PLANIX_PROP(int16_t, DIMUPT)
};

class PlanixViewport : public PlanixRecord {
public:
    using PlanixRecord::PlanixRecord;
    PLANIX_PROP(float, ViewWidth)
    PLANIX_TEXT(Handle)
    PLANIX_NAME(ViewPortName)
    PLANIX_PROP(float, Xl)
    PLANIX_PROP(float, Yl)
    PLANIX_PROP(float, Xr)
    PLANIX_PROP(float, Yr)
    PLANIX_PROP(float, Xc)
    PLANIX_PROP(float, Yc)
    PLANIX_PROP(float, SnapBasePointX)
    PLANIX_PROP(float, SnapBasePointY)
    PLANIX_PROP(float, SnapSpacingX)
    PLANIX_PROP(float, SnapSpacingY)
    PLANIX_PROP(float, GridSpacingX)
    PLANIX_PROP(float, GridSpacingY)
    PLANIX_PROP(float, ViewDirectionX)
    PLANIX_PROP(float, ViewDirectionY)
    PLANIX_PROP(float, ViewDirectionZ)
    PLANIX_PROP(float, ViewTargetX)
    PLANIX_PROP(float, ViewTargetY)
    PLANIX_PROP(float, ViewTargetZ)
    PLANIX_PROP(float, ViewHeight)
    PLANIX_PROP(float, ViewPortAspectRatio)
    PLANIX_PROP(float, LensLength)
    PLANIX_PROP(float, FrontClippingPlane)
    PLANIX_PROP(float, BackClippingPlane)
    PLANIX_PROP(float, SnapRotationAngle)
    PLANIX_PROP(float, ViewTwistAngle)
    PLANIX_PROP(int16_t, ViewMode)
    PLANIX_PROP(int16_t, CircleZoomPercent)
    PLANIX_PROP(int16_t, FastZoomSetting)
    PLANIX_PROP(int16_t, UCSICONSetting)
    PLANIX_PROP(int16_t, SnapOnOff)
    PLANIX_PROP(int16_t, GridOnOff)
    PLANIX_PROP(int16_t, SNAPSTYLE)
    PLANIX_PROP(int16_t, SNAPISOPAIR)
    PLANIX_PROP(int16_t, Flag)
};

// ---------------------------------------------------------------------------------------------
// Entities and their sub-records

// A member of a record's part (an entity's `rare` or `more`, a vertex's `more`): reads its default while the part is absent.
#define PLANIX_PART_PROP(Type, Name, Part)                                                         \
public:                                                                                            \
    Type Name() const                                                                              \
    {                                                                                              \
        const auto *p = Part##_();                                                                 \
        return p ? p->Name : Type{};                                                               \
    }                                                                                              \
    void set##Name(Type v)                                                                         \
    {                                                                                              \
        if (Part##_() || v != Type{})                                                              \
            Part().Name = v;                                                                       \
        touch();                                                                                   \
    }

// The text of a member held as a QString or as a PlanixName.
inline const QString &PlanixTextOf(const QString &s) { return s; }
inline const QString &PlanixTextOf(const PlanixName &n) { return n.text(); }

#define PLANIX_PART_TEXT_IMPL(Name, Part, Store)                                                   \
public:                                                                                            \
    const QString &Name() const                                                                    \
    {                                                                                              \
        const auto *p = Part##_();                                                                 \
        return p ? PlanixTextOf(p->Name) : noText();                                               \
    }                                                                                              \
    void set##Name(const QString &v)                                                               \
    {                                                                                              \
        if (Part##_() || !v.isEmpty())                                                             \
            Part().Name = std::remove_reference_t<decltype(Part().Name)>(Store);                   \
        touch();                                                                                   \
    }

#define PLANIX_PART_TEXT(Name, Part) PLANIX_PART_TEXT_IMPL(Name, Part, v)
#define PLANIX_PART_NAME(Name, Part) PLANIX_PART_TEXT_IMPL(Name, Part, v.toUpper())

// A PlanixName member of a part; the second setter takes one already made.
#define PLANIX_PART_SHARED_IMPL(Name, Part, Store)                                                 \
    PLANIX_PART_TEXT_IMPL(Name, Part, Store)                                                       \
    void set##Name(PlanixName v)                                                                   \
    {                                                                                              \
        if (Part##_() || !v.isEmpty())                                                             \
            Part().Name = v;                                                                       \
        touch();                                                                                   \
    }

#define PLANIX_PART_SHARED_TEXT(Name, Part) PLANIX_PART_SHARED_IMPL(Name, Part, v)
#define PLANIX_PART_SHARED_NAME(Name, Part) PLANIX_PART_SHARED_IMPL(Name, Part, v.toUpper())

// The members of a vertex that only the VERTEX records of a POLYLINE give: the vertices of a
// LWPOLYLINE, most of a plan's, hold their point, widths and bulge alone.
struct PlanixVertexMore {
    QString Handle;
    int32_t Color = 0;
    float Elev = 0, g50 = 0;
    int16_t g70 = 0, g71 = 0, g72 = 0, g73 = 0, g74 = 0;
};

class PlanixVertex : public PlanixRecord {
public:
    using PlanixRecord::PlanixRecord;
    PLANIX_PROP(double, X0)
    PLANIX_PROP(double, Y0)
    PLANIX_PROP(double, Z0)
    PLANIX_SHARED_TEXT(LayerName)
    PLANIX_PART_PROP(int32_t, Color, more)
    PLANIX_PART_PROP(float, Elev, more)
    PLANIX_PART_TEXT(Handle, more)
    PLANIX_PROP(float, g40)
    PLANIX_PROP(float, g41)
    PLANIX_PROP(float, g42)
    PLANIX_PART_PROP(float, g50, more)
    PLANIX_PART_PROP(int16_t, g70, more)
    PLANIX_PART_PROP(int16_t, g71, more)
    PLANIX_PART_PROP(int16_t, g72, more)
    PLANIX_PART_PROP(int16_t, g73, more)
    PLANIX_PART_PROP(int16_t, g74, more)

private:
    const PlanixVertexMore *more_() const { return part_.get(); }
    PlanixVertexMore &more() { return part_.make(); }
    static const QString &noText();
    PlanixPart<PlanixVertexMore> part_;
};

class PlanixKnot : public PlanixRecord {
public:
    using PlanixRecord::PlanixRecord;
    PLANIX_PROP(double, KnotValue)
};

class PlanixFitPoint : public PlanixRecord {
public:
    using PlanixRecord::PlanixRecord;
    PLANIX_PROP(double, X)
    PLANIX_PROP(double, Y)
    PLANIX_PROP(double, z)
};

class PlanixControlPoint : public PlanixRecord {
public:
    using PlanixRecord::PlanixRecord;
    PLANIX_PROP(double, X)
    PLANIX_PROP(double, Y)
    PLANIX_PROP(double, z)
};

class PlanixBinaryData : public PlanixRecord {
public:
    using PlanixRecord::PlanixRecord;
    PLANIX_TEXT(BinaryDataLine)
};

class PlanixPD : public PlanixRecord {
public:
    using PlanixRecord::PlanixRecord;
    PLANIX_TEXT(ProprietaryDataString)
    PLANIX_TEXT(AdditionalLine)
};

// The members of an entity that few kinds use, in a part of their own that an entity allocates
// only when one of them is given a value other than its default: most records of a plan (lines,
// circles, polylines, texts) never hold one.
struct PlanixEntityLists {
    std::shared_ptr<PlanixControlPoint> ControlPoint;
    PlanixCollection<PlanixControlPoint> ControlPoints;
    std::shared_ptr<PlanixFitPoint> FitPoint;
    PlanixCollection<PlanixFitPoint> FitPoints;
    std::shared_ptr<PlanixKnot> Knot;
    PlanixCollection<PlanixKnot> Knots;
    std::shared_ptr<PlanixPD> ProprietaryData;
    PlanixCollection<PlanixPD> ProprietaryDatas;
    std::shared_ptr<PlanixBinaryData> BinaryData;
    PlanixCollection<PlanixBinaryData> BinaryDatas;
};

// Members of the rarer kinds still (solids, faces, dimensions, images, kinds kept raw).
struct PlanixEntityMore {
    double X2 = 0, Y2 = 0, Z2 = 0, X3 = 0, Y3 = 0, Z3 = 0, X4 = 0, Y4 = 0, Z4 = 0;
    double g44 = 0, g45 = 0;
    int32_t g91 = 0;
    QString g340, PromptString, AdditionalText, DimensionStyle;
    // The name of a kind without a descriptor of its own.
    QString TypeName;
    // A handle whose text is not the upper-case hex form of its number, and a SEQEND's.
    QString HandleText, SeqEndText;
    DxfTags RawTags;
    PlanixPart<PlanixEntityLists> lists;
};

// Members of the inserts, attributes and texts of a plan, beside their common ones.
struct PlanixEntityRare {
    PlanixName BlockName, TagString, LineType, TextStyle;
    // The handle of the SEQEND that closes the entity, as PlanixHandleNumber makes it (its text in
    // `more` when of another form), and its other pairs: the same few in every insert's SEQEND,
    // shared while equal.
    uint64_t SeqEndNumber = 0;
    std::shared_ptr<const DxfTags> SeqEndTags;
    double Thickness = 0, Elev = 0;
    // Given by few files: the default scale and extrusion are left out.
    float LineTypeScale = 0, ExtrusionX = 0, ExtrusionY = 0, ExtrusionZ = 0;
    int16_t g280 = 0, g281 = 0, g282 = 0, g283 = 0;
    // Of viewports, polyline meshes and hatches.
    int16_t g68 = 0, g69 = 0, g75 = 0, g76 = 0;
    PlanixPart<PlanixEntityMore> more;
};


// A collection of the lists part with its current item: the const forms read an empty one while
// the part is absent, the others make it.
#define PLANIX_RARE_LIST(Type, One, Many)                                                          \
public:                                                                                            \
    const std::shared_ptr<Type> &One() const { return lists_() ? lists_()->One : noItem<Type>(); }  \
    std::shared_ptr<Type> &One() { return lists().One; }                                           \
    const PlanixCollection<Type> &Many() const { return lists_() ? lists_()->Many : noItems<Type>(); } \
    PlanixCollection<Type> &Many() { return lists().Many; }

class PlanixEntity : public PlanixRecord {
public:
    explicit PlanixEntity(std::shared_ptr<DrawingState> state = {});

    PlanixList<PlanixVertex> Vertexes;
    // The current vertex: the last one added (null without vertices).
    std::shared_ptr<PlanixVertex> Vertex() const { return Vertexes.isEmpty() ? nullptr : Vertexes.Last(); }
    PLANIX_RARE_LIST(PlanixControlPoint, ControlPoint, ControlPoints)
    PLANIX_RARE_LIST(PlanixFitPoint, FitPoint, FitPoints)
    PLANIX_RARE_LIST(PlanixKnot, Knot, Knots)
    PLANIX_RARE_LIST(PlanixPD, ProprietaryData, ProprietaryDatas)
    PLANIX_RARE_LIST(PlanixBinaryData, BinaryData, BinaryDatas)

    // The whole record as read, for an entity the model cannot hold whole (a type it does not
    // model, or a group it holds once given more than once); empty otherwise. The fields are
    // filled all the same.
    const DxfTags &RawTags() const { return more_() ? more_()->RawTags : noTags(); }
    DxfTags &RawTags() { return more().RawTags; }
    // Pairs of the SEQEND that closes a POLYLINE or an INSERT's attributes, other than its handle.
    const DxfTags &SeqEndTags() const { return rare_() && rare_()->SeqEndTags ? *rare_()->SeqEndTags : noTags(); }
    void setSeqEndTags(std::shared_ptr<const DxfTags> tags)
    {
        if (rare_() || (tags && !tags->empty()))
            rare().SeqEndTags = std::move(tags);
    }
    // Drops the lists part, the vertices and the current vertex.
    void ClearCollections();

    // The kind's descriptor, set with the type: never null.
    const PlanixEntityKind &Kind() const { return *kind_; }
    const QString &EntityType() const
    {
        return kind_->known() ? kind_->name : (more_() ? more_()->TypeName : noText());
    }
    // Upper-cased, as every name.
    void setEntityType(const QString &v);
    // The same, for a name already upper-cased whose descriptor the caller has looked up.
    void setEntityType(const QString &upper, const PlanixEntityKind &kind);

    PLANIX_PROP(double, X0)
    PLANIX_PROP(double, Y0)
    PLANIX_PROP(double, Z0)
    PLANIX_PROP(double, X1)
    PLANIX_PROP(double, Y1)
    PLANIX_PROP(double, Z1)
    PLANIX_PART_PROP(double, X2, more)
    PLANIX_PART_PROP(double, Y2, more)
    PLANIX_PART_PROP(double, Z2, more)
    PLANIX_PART_PROP(double, X3, more)
    PLANIX_PART_PROP(double, Y3, more)
    PLANIX_PART_PROP(double, Z3, more)
    PLANIX_PART_PROP(double, X4, more)
    PLANIX_PART_PROP(double, Y4, more)
    PLANIX_PART_PROP(double, Z4, more)
    PLANIX_PROP(double, g40)
    PLANIX_PROP(double, g41)
    PLANIX_PROP(double, g42)
    PLANIX_PROP(double, g43)
    PLANIX_PART_PROP(double, g44, more)
    PLANIX_PART_PROP(double, g45, more)
    PLANIX_PROP(double, g50)
    PLANIX_PROP(double, g51)
    PLANIX_PART_PROP(double, Elev, rare)
    PLANIX_PART_PROP(int16_t, g68, rare)
    PLANIX_PART_PROP(int16_t, g69, rare)
    PLANIX_PROP(int16_t, g70)
    PLANIX_PROP(int16_t, g71)
    PLANIX_PROP(int16_t, g72)
    PLANIX_PROP(int16_t, g73)
    PLANIX_PROP(int16_t, g74)
    PLANIX_PART_PROP(int16_t, g75, rare)
    PLANIX_PART_PROP(int16_t, g76, rare)
    PLANIX_PROP(int16_t, Visibility)
    PLANIX_PROP(int16_t, Space)
public:
    // Render cache, written only by the painter (beside the short members: no padding).
    bool vis = false;
    int32_t Col = 0;
    int32_t tipol = 0;
    PLANIX_PROP(int32_t, g90)
    PLANIX_PART_PROP(int32_t, g91, more)
    PLANIX_PART_PROP(int16_t, g280, rare)
    PLANIX_PART_PROP(int16_t, g281, rare)
    PLANIX_PART_PROP(int16_t, g282, rare)
    PLANIX_PART_PROP(int16_t, g283, rare)
    PLANIX_PROP(int32_t, Color)
    PLANIX_PART_PROP(float, LineTypeScale, rare)
    PLANIX_PART_PROP(float, ExtrusionX, rare)
    PLANIX_PART_PROP(float, ExtrusionY, rare)
    PLANIX_PART_PROP(float, ExtrusionZ, rare)
    PLANIX_PART_TEXT(g340, more)
public:
    // Held apart: most entities have none.
    const QString &Text() const { return m_Text ? *m_Text : noText(); }
    void setText(const QString &v)
    {
        if (m_Text || !v.isEmpty())
            m_Text.make() = v;
        touch();
    }

private:
    PlanixPart<QString> m_Text;
    PLANIX_PART_SHARED_NAME(BlockName, rare)
    PLANIX_PART_SHARED_NAME(TagString, rare)
    PLANIX_PART_TEXT(PromptString, more)
    PLANIX_PART_TEXT(AdditionalText, more)
public:
    QString Handle() const
    {
        return handle_ ? PlanixHandleText(handle_) : (more_() ? more_()->HandleText : QString());
    }
    void setHandle(const QString &v);
    // setHandle of a text of that form, without making a text; false (nothing set) for another.
    bool setHandleIfNumber(std::string_view text);
    // The handle's number, 0 without one (as DxfHandleValue reads the text).
    uint64_t HandleNumber() const;

    // The owner (330) that followed the handle in the file, nearly every entity's only kept pair, is
    // held as a number rather than in ExtraTags: false (and nothing held) for any other form.
    bool setOwnerAfterHandle(std::string_view value);
    void DropOwner() { owner_ = 0; }
    // ExtraTags with that owner put back in front, as the file had them; `scratch` holds them.
    const DxfExtraTags &KeptPairs(DxfExtraTags &scratch) const;
    QString SeqEndHandle() const;
    void setSeqEndHandle(const QString &v);
    PLANIX_SHARED_NAME(LayerName)
    PLANIX_PART_SHARED_NAME(LineType, rare)
    PLANIX_PART_TEXT(DimensionStyle, more)
    PLANIX_PART_SHARED_TEXT(TextStyle, rare)
public:
    // Held in single precision.
    double Thickness() const { return rare_() ? rare_()->Thickness : 0.0; }
    void setThickness(double v)
    {
        v = double(float(v));
        if (rare_() || v != 0)
            rare().Thickness = v;
        touch();
    }

private:
    const PlanixEntityRare *rare_() const { return part_.get(); }
    PlanixEntityRare &rare() { return part_.make(); }
    const PlanixEntityMore *more_() const { return part_ ? part_->more.get() : nullptr; }
    PlanixEntityMore &more() { return rare().more.make(); }
    const PlanixEntityLists *lists_() const { return more_() ? more_()->lists.get() : nullptr; }
    PlanixEntityLists &lists() { return more().lists.make(); }
    static const QString &noText();
    static const DxfTags &noTags();
    template <class T>
    static const std::shared_ptr<T> &noItem()
    {
        static const std::shared_ptr<T> none;
        return none;
    }
    template <class T>
    static const PlanixCollection<T> &noItems()
    {
        static const PlanixCollection<T> none;
        return none;
    }

    const PlanixEntityKind *kind_;
    PlanixPart<PlanixEntityRare> part_;
    // PlanixHandleNumber of the handle's text and of the owner's; 0 for none (or, for the handle,
    // a text of another form, kept in the `more` part).
    uint64_t handle_ = 0;
    uint64_t owner_ = 0;
};

class PlanixBlock : public PlanixRecord {
public:
    using PlanixRecord::PlanixRecord;
    std::shared_ptr<PlanixEntity> Entity;
    PlanixCollection<PlanixEntity> Entities;
    PLANIX_NAME(LayerName)
    PLANIX_NAME(BlockName)
    PLANIX_PROP(int16_t, Flag)
    PLANIX_TEXT(EndBlockHandle)
    PLANIX_TEXT(Handle)
    PLANIX_PROP(double, X0)
    PLANIX_PROP(double, Y0)
    PLANIX_PROP(double, Z0)
    PLANIX_TEXT(Xref)
public:
    // Pairs of the ENDBLK record other than its handle.
    DxfTags EndBlockTags;
};
