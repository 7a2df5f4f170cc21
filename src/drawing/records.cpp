#include "drawing/records.h"

#include "drawing/planix_drawing.h"

#include <mutex>
#include <unordered_set>

namespace {

template <class Ch>
uint64_t handleNumber(const Ch *s, std::size_t n)
{
    if (n == 0 || n > 15 || (n > 1 && s[0] == Ch('0')))
        return 0;
    uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = s[i];
        if (c >= Ch('0') && c <= Ch('9'))
            v = v << 4 | uint64_t(c - Ch('0'));
        else if (c >= Ch('A') && c <= Ch('F'))
            v = v << 4 | uint64_t(c - Ch('A') + 10);
        else
            return 0;
    }
    return v + 1;
}

}   // namespace

PlanixName::PlanixName(const QString &text) : p_(&none())
{
    if (text.isEmpty())
        return;
    struct Hash {
        size_t operator()(const QString &s) const { return qHash(s); }
    };
    static std::mutex lock;
    // Never destroyed: records may outlive every static object at exit. Its nodes stay where they
    // are as it grows, so a record's pointer holds.
    static auto *names = new std::unordered_set<QString, Hash>;
    std::lock_guard<std::mutex> g(lock);
    p_ = &*names->insert(text).first;
}

uint64_t PlanixHandleNumber(QStringView text) { return handleNumber(text.utf16(), std::size_t(text.size())); }

uint64_t PlanixHandleNumber(std::string_view text) { return handleNumber(text.data(), text.size()); }

QString PlanixHandleText(uint64_t number)
{
    char16_t buf[16];
    std::size_t n = 0;
    uint64_t v = number - 1;
    do {
        buf[15 - n++] = u"0123456789ABCDEF"[v & 15];
        v >>= 4;
    } while (v);
    return QString(reinterpret_cast<const QChar *>(buf + 16 - n), qsizetype(n));
}

namespace {
// The kind of an entity given no type yet, looked up once rather than for every record made.
const PlanixEntityKind &noKind()
{
    static const PlanixEntityKind &k = PlanixEntityKindOf(QString());
    return k;
}
}   // namespace

PlanixEntity::PlanixEntity(std::shared_ptr<DrawingState> state) : PlanixRecord(std::move(state)), kind_(&noKind())
{
}

void PlanixEntity::setEntityType(const QString &v)
{
    const QString name = v.toUpper();
    setEntityType(name, PlanixEntityKindOf(name));
}

void PlanixEntity::setEntityType(const QString &upper, const PlanixEntityKind &kind)
{
    kind_ = &kind;
    if (!kind_->known())
        more().TypeName = upper;
    else if (more_())
        more().TypeName.clear();
    touch();
}

void PlanixEntity::setHandle(const QString &v)
{
    handle_ = PlanixHandleNumber(QStringView(v));
    if (handle_) {
        if (more_())
            more().HandleText.clear();
    } else if (more_() || !v.isEmpty()) {
        more().HandleText = v;
    }
    touch();
}

QString PlanixEntity::SeqEndHandle() const
{
    const PlanixEntityRare *r = rare_();
    if (!r)
        return {};
    if (r->SeqEndNumber)
        return PlanixHandleText(r->SeqEndNumber);
    return more_() ? more_()->SeqEndText : QString();
}

void PlanixEntity::setSeqEndHandle(const QString &v)
{
    const uint64_t n = PlanixHandleNumber(QStringView(v));
    if (n || rare_())
        rare().SeqEndNumber = n;
    if (n) {
        if (more_())
            more().SeqEndText.clear();
    } else if (more_() || !v.isEmpty()) {
        more().SeqEndText = v;
    }
    touch();
}

uint64_t PlanixEntity::HandleNumber() const
{
    if (handle_)
        return handle_ - 1;
    return more_() ? DxfHandleValue(more_()->HandleText) : 0;
}

bool PlanixEntity::setOwnerAfterHandle(std::string_view value)
{
    if (owner_ || !ExtraTags.empty())
        return false;
    owner_ = PlanixHandleNumber(value);
    return owner_ != 0;
}

bool PlanixEntity::setHandleIfNumber(std::string_view text)
{
    const uint64_t n = PlanixHandleNumber(text);
    if (!n)
        return false;
    handle_ = n;
    if (more_())
        more().HandleText.clear();
    touch();
    return true;
}

const DxfExtraTags &PlanixEntity::KeptPairs(DxfExtraTags &scratch) const
{
    if (!owner_)
        return ExtraTags;
    scratch.clear();
    scratch.reserve(ExtraTags.size() + 1);
    // One modelled pair (the handle) before it, and it follows group 5's first occurrence.
    scratch.push_back({1, {330, PlanixHandleText(owner_)}, 5, 1});
    scratch.append(ExtraTags.begin(), ExtraTags.end());
    return scratch;
}

void PlanixEntity::ClearCollections()
{
    Vertexes.Clear();
    if (more_())
        more().lists.reset();
}

const QString &PlanixEntity::noText()
{
    static const QString none;
    return none;
}

const QString &PlanixVertex::noText()
{
    static const QString none;
    return none;
}

const DxfTags &PlanixEntity::noTags()
{
    static const DxfTags none;
    return none;
}
