#include "drawing/dxf_reader.h"
#include "drawing/header_table.h"
#include "drawing/entity_layout.h"

#include "drawing/record_fields.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The literal's length is known where it is written: no strlen for each tag compared.
bool is(std::string_view v, std::string_view s) { return DxfTrim(v) == s; }

// A group code line: an integer and nothing else but blanks.
bool groupCode(std::string_view line, int &code)
{
    // The usual line: blanks, a few digits, perhaps blanks after them.
    const char *q = line.data(), *fine = q + line.size();
    while (q < fine && *q == ' ')
        ++q;
    const char *cifre = q;
    int valore = 0;
    while (q < fine && q - cifre < 9 && unsigned(*q - '0') < 10)
        valore = valore * 10 + (*q++ - '0');
    if (q > cifre && (q == fine || ((*q == ' ' || *q == '\t') && q - cifre < 9))) {
        while (q < fine && (*q == ' ' || *q == '\t'))
            ++q;
        if (q == fine) {
            code = valore;
            return true;
        }
        return false;
    }

    const std::string_view t = DxfTrim(line);
    if (t.empty())
        return false;
    const char *b = t.data(), *e = t.data() + t.size();
    if (*b == '+')
        ++b;
    const auto r = std::from_chars(b, e, code);
    if (r.ec != std::errc())
        return false;
    for (const char *p = r.ptr; p < e; ++p)
        if (*p != ' ' && *p != '\t')
            return false;
    return true;
}

// AC1022 and later ("AC10" and two digits).
bool laterVersion(std::string_view v)
{
    v = DxfTrim(v);
    return v.size() == 6 && v.substr(0, 4) == "AC10" && std::isdigit(uchar(v[4])) && std::isdigit(uchar(v[5])) &&
           v > "AC1021";
}

const QSet<QString> &knownEntityTypes()
{
    static const QSet<QString> s = {
        QStringLiteral("LINE"),      QStringLiteral("POINT"),     QStringLiteral("CIRCLE"),
        QStringLiteral("ARC"),       QStringLiteral("ELLIPSE"),   QStringLiteral("TRACE"),
        QStringLiteral("SOLID"),     QStringLiteral("3DFACE"),    QStringLiteral("TEXT"),
        QStringLiteral("ATTDEF"),    QStringLiteral("ATTRIB"),    QStringLiteral("MTEXT"),
        QStringLiteral("INSERT"),    QStringLiteral("DIMENSION"), QStringLiteral("POLYLINE"),
        QStringLiteral("LWPOLYLINE"), QStringLiteral("SPLINE"),   QStringLiteral("IMAGE"),
        QStringLiteral("SHAPE"),     QStringLiteral("RAY"),       QStringLiteral("XLINE"),
        QStringLiteral("3DSOLID"),   QStringLiteral("BODY"),      QStringLiteral("REGION"),
        QStringLiteral("TOLERANCE"), QStringLiteral("OLEFRAME"),  QStringLiteral("OLE2FRAME"),
        QStringLiteral("VERTEX")};
    return s;
}

}   // namespace

DxfReader::DxfReader(PlanixDrawing &d, const char *data, qint64 size, bool mapped)
    : d_(d), src_(data, size), size_(size)
{
    // A file that starts with a UTF-8 mark says how its text is written.
    if (size >= 3 && uchar(data[0]) == 0xEF && uchar(data[1]) == 0xBB && uchar(data[2]) == 0xBF) {
        src_ = DxfLineSource(data + 3, size - 3);
        dec_.setUtf8(true);
    }
    src_.setReleaseBehind(mapped);
    for (const auto &l : d_.Layers)
        if (!knownLayers_.contains(l->LayerName()))
            knownLayers_.insert(l->LayerName(), l);
}

std::shared_ptr<PlanixLayer> DxfReader::layerNamed(const QString &name)
{
    if (const auto it = knownLayers_.constFind(name); it != knownLayers_.cend())
        return *it;
    auto l = d_.FindLayer(name);
    if (l)
        knownLayers_.insert(name, l);
    return l;
}

QString DxfReader::problemMessage() const
{
    QString m = QStringLiteral("Dati DXF non validi alla riga %1: %2").arg(problemLine).arg(problemText);
    if (problemCount > 1)
        m += QStringLiteral(" (e altri %1 problemi)").arg(problemCount - 1);
    return m;
}

void DxfReader::problem(int line, const QString &text)
{
    if (problemCount++ == 0) {
        problemLine = line;
        problemText = text;
    }
}

void DxfReader::progress()
{
    const int32_t processed = int32_t(src_.position() / 128 * 128);
    if (processed == lastProgress_)
        return;
    const int32_t total = int32_t(std::min<qint64>(size_, std::numeric_limits<int32_t>::max()));
    // A few hundred steps over the file: the progress bar shows no finer ones, and each step repaints
    // the status bar (a step of 128 bytes was 40,000 repaints for a 5 MB plan).
    const int32_t passo = std::max<int32_t>(128, total / 256);
    if (lastProgress_ >= 0 && processed - lastProgress_ < passo)
        return;
    lastProgress_ = processed;
    // The first position whose 128-byte step lies a whole step past this one.
    nextProgress_ = (qint64(processed) + passo + 127) / 128 * 128;
    if (processed <= total)
        d_.raiseReadStatus(total, processed);
}

bool DxfReader::next(Tag &t)
{
    if (hasPeek_) {
        t = peek_;
        hasPeek_ = false;
        return true;
    }
    for (;;) {
        std::string_view codeLine, value;
        if (!src_.next(codeLine))
            return false;
        const int codeLineNumber = src_.lineNumber();
        if (!src_.next(value)) {
            if (!DxfTrim(codeLine).empty())
                problem(codeLineNumber, QStringLiteral("il file finisce a metà di una coppia di righe"));
            return false;
        }
        int code = 0;
        if (!groupCode(codeLine, code)) {
            problem(codeLineNumber, QStringLiteral("codice di gruppo non valido"));
            continue;
        }
        t.code = code;
        t.value = value;
        t.line = src_.lineNumber();
        if (src_.position() >= nextProgress_)
            progress();
        return true;
    }
}

void DxfReader::pushBack(const Tag &t)
{
    peek_ = t;
    hasPeek_ = true;
}

int16_t DxfReader::round16(const Tag &t)
{
    const double r = RoundHalfEven(number(t.value));
    if (r > 32767 || r < -32768 || std::isnan(r)) {
        problem(t.line, QStringLiteral("valore fuori dall'intervallo di un intero a 16 bit"));
        return std::isnan(r) ? 0 : int16_t(r > 0 ? 32767 : -32768);
    }
    return int16_t(r);
}

int32_t DxfReader::round32(const Tag &t)
{
    const double r = RoundHalfEven(number(t.value));
    if (r > 2147483647.0 || r < -2147483648.0 || std::isnan(r)) {
        problem(t.line, QStringLiteral("valore fuori dall'intervallo di un intero a 32 bit"));
        return std::isnan(r) ? 0 : (r > 0 ? 2147483647 : -2147483647 - 1);
    }
    return int32_t(r);
}

// A coordinate or a real whose text has no digit, or names a NaN or an infinity, reads as 0 by the
// leading-number rule: the file is malformed there, and the reading says so.
void DxfReader::noNumber(const Tag &t)
{
    std::string_view v = t.value;
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t'))
        v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r'))
        v.remove_suffix(1);
    if (v.empty())
        return;
    bool digit = false, letter = false;
    for (const char c : v) {
        digit = digit || unsigned(c - '0') < 10;
        letter = letter || c == 'n' || c == 'N' || c == 'i' || c == 'I';
    }
    if (!digit || letter)
        problem(t.line, QStringLiteral("«%1» non è un numero").arg(QString::fromLatin1(v.data(), qsizetype(std::min<size_t>(v.size(), 40)))));
}

DxfValue DxfReader::convert(DxfKind kind, const Tag &t)
{
    switch (kind) {
    case DxfKind::Text: return {0, trimmed(t.value)};
    case DxfKind::TextUpper: return {0, trimmed(t.value).toUpper()};
    case DxfKind::Float: {
        double v;
        if (!DxfPlainNumber(t.value, v)) {
            noNumber(t);
            v = number(t.value);
        }
        if (std::fabs(v) > std::numeric_limits<float>::max()) {
            problem(t.line, QStringLiteral("valore fuori dall'intervallo di un numero a precisione singola"));
            return {v > 0 ? double(std::numeric_limits<float>::max()) : -double(std::numeric_limits<float>::max()), {}};
        }
        return {double(float(v)), {}};
    }
    case DxfKind::Double: {
        // The usual value line is a plain number: nothing to report, nothing to skip.
        double v;
        if (!DxfPlainNumber(t.value, v)) {
            noNumber(t);
            v = number(t.value);
        }
        if (!std::isfinite(v)) {
            problem(t.line, QStringLiteral("numero non valido"));
            return {0, {}};
        }
        return {v, {}};
    }
    case DxfKind::Safe16: return {double(SafeInteger(number(t.value))), {}};
    case DxfKind::Round16: return {double(round16(t)), {}};
    case DxfKind::Round32: return {double(round32(t)), {}};
    }
    return {};
}

template <class R>
bool DxfReader::store(R &r, const Tag &t)
{
    const DxfField<R> *f = DxfFieldOf<R>(t.code);
    if (!f)
        return false;
    f->store(r, convert(f->kind, t));
    return true;
}

bool DxfReader::readRecord(std::vector<Tag> &tags)
{
    tags.clear();
    Tag t;
    while (next(t)) {
        if (t.code == 0) {
            pushBack(t);
            return true;
        }
        tags.push_back(t);
    }
    // A record that runs to the end of the file lost whatever should have followed.
    problem(src_.lineNumber(), QStringLiteral("il file finisce prima della fine della sezione"));
    return false;
}

bool DxfReader::sectionEnd(const Tag &t)
{
    if (t.code != 0)
        return false;
    if (is(t.value, "ENDSEC"))
        return true;
    if (is(t.value, "SECTION") || is(t.value, "EOF")) {
        problem(t.line, QStringLiteral("manca ENDSEC"));
        pushBack(t);
        return true;
    }
    return false;
}

// --- the file -----------------------------------------------------------------------------------

DxfReader::WholeResult DxfReader::readWhole()
{
    WholeResult r;
    Tag t;
    while (next(t)) {
        if (t.code != 0)
            continue;
        if (is(t.value, "EOF"))
            break;
        if (!is(t.value, "SECTION"))
            continue;
        Tag n;
        if (!next(n))
            break;
        if (n.code != 2) {
            pushBack(n);
            continue;
        }
        const std::string_view name = DxfTrim(n.value);
        if (name == "HEADER") {
            readHeader();
            r.incomplete = false;
            r.anySection = true;
        } else if (name == "CLASSES") {
            readClasses();
            r.incomplete = false;
            r.anySection = true;
        } else if (name == "TABLES") {
            readTables();
            r.incomplete = false;
            r.anySection = true;
        } else if (name == "BLOCKS") {
            if (d_.LineTypes.isEmpty())
                d_.AddContinuousLineType();
            if (d_.Styles.isEmpty())
                d_.AddStandardTextStyle();
            readBlocks({});
            r.incomplete = false;
            r.anySection = true;
        } else if (name == "ENTITIES") {
            if (r.incomplete)
                d_.SetHeaderDefaults();
            if (d_.LineTypes.isEmpty())
                d_.AddContinuousLineType();
            if (d_.Styles.isEmpty())
                d_.AddStandardTextStyle();
            if (d_.Layers.isEmpty())
                r.incomplete = true;
            if (!readEntities(false))
                problem(src_.lineNumber(), QStringLiteral("manca ENDSEC"));
        } else if (name == "OBJECTS") {
            readObjects();
            r.incomplete = false;
            r.anySection = true;
        } else {
            skipSection(trimmed(n.value), true);
        }
    }
    return r;
}

void DxfReader::skipSection(const QString &name, bool keep)
{
    PlanixDatabase::RawSection s{name, {}};
    Tag t;
    while (next(t)) {
        if (sectionEnd(t))
            break;
        if (keep)
            s.tags.push_back(raw(t, dec_));
    }
    if (keep)
        d_.ExtraSections.push_back(std::move(s));
}

// The partial reads walk the file's sections and take of its header only the variables that say how
// its texts are encoded and, when `version` is set, the drawing's version; `section` gets the name of
// each section met.
template <class F>
void DxfReader::scanSections(bool version, F &&section)
{
    Tag t;
    while (next(t)) {
        if (t.code == 9 && is(t.value, "$ACADVER")) {
            Tag v;
            if (next(v)) {
                int n = DxfVersionNumberOf(v.value);
                if (!n && laterVersion(v.value))
                    n = 2007;
                if (version && n)
                    d_.DXFVersionNumber = int16_t(n);
                if (DxfTrim(v.value) >= "AC1021")
                    dec_.setUtf8(true);
            }
        } else if (t.code == 9 && is(t.value, "$DWGCODEPAGE")) {
            Tag v;
            if (next(v))
                dec_.setCodePage(trimmed(v.value));
        } else if (t.code == 0 && is(t.value, "EOF")) {
            break;
        } else if (t.code == 0 && is(t.value, "SECTION")) {
            Tag n;
            if (next(n) && n.code == 2)
                section(n.value);
        }
    }
}

void DxfReader::readBlocksOnly(const QString &filter)
{
    scanSections(true, [&](std::string_view name) {
        if (is(name, "BLOCKS"))
            readBlocks(filter);
    });
}

void DxfReader::readEntitiesOnly(bool withBlocks)
{
    scanSections(true, [&](std::string_view name) {
        if (withBlocks && is(name, "BLOCKS"))
            readBlocks({});
        else if (is(name, "ENTITIES"))
            readEntities(false);
    });
}

void DxfReader::readEntitiesIntoCurrentBlock()
{
    scanSections(false, [&](std::string_view name) {
        if (is(name, "ENTITIES"))
            readEntities(true);
    });
}

// --- HEADER -------------------------------------------------------------------------------------

void DxfReader::readHeader()
{
    Tag t;
    QString name;
    bool inVariable = false;
    std::vector<Tag> tags;
    auto flush = [&] {
        if (inVariable)
            headerVariable(name, tags);
        inVariable = false;
        tags.clear();
    };
    while (next(t)) {
        if (sectionEnd(t))
            break;
        if (t.code == 9) {
            flush();
            // A name with a blank before its "$" is no variable.
            if (!t.value.empty() && t.value.front() == '$') {
                name = trimmed(t.value.substr(1));
                inVariable = true;
            }
            continue;
        }
        if (inVariable)
            tags.push_back(t);
    }
    flush();
    d_.BaseX = d_.INSBASEx;
    d_.BaseY = d_.INSBASEy;
    d_.MinX = float(d_.EXTMINx);
    d_.MinY = float(d_.EXTMINy);
    d_.MaxX = float(d_.EXTMAXx);
    d_.MaxY = float(d_.EXTMAXy);
    if (d_.surface_)
        d_.surface_->SetupView();
}

void DxfReader::headerVariable(const QString &name, const std::vector<Tag> &tags)
{
    PlanixHeader &h = d_;
    if (tags.empty()) {
        problem(src_.lineNumber(), QStringLiteral("variabile di intestazione senza valore"));
        return;
    }
    const Tag &v = tags.front();
    const DxfHeaderVariable *x = DxfHeaderVariableNamed(name);
    if (!x) {
        DxfHeaderExtra e{name, {}};
        for (const Tag &t : tags)
            e.tags.push_back(raw(t, dec_));
        h.Extras.push_back(std::move(e));
        return;
    }
    auto at = [&](int i) { return x->at[i] ? x->at[i](h, h.ViewportSettings) : nullptr; };

    if (x->kind == DxfHeaderKind::PointF || x->kind == DxfHeaderKind::PointD) {
        // X, Y and, for a 3D point, Z (only from versions after 10).
        const bool dbl = x->kind == DxfHeaderKind::PointD;
        for (const Tag &t : tags) {
            const int axis = (t.code / 10) - 1;   // 10, 20, 30
            if (t.code % 10 != 0 || axis < 0 || axis > 2)
                continue;
            if (axis == 2 && d_.DXFVersionNumber <= 10)
                continue;
            void *m = at(axis);
            if (!m)
                continue;
            const double n = DxfValueAs<double>(convert(dbl ? DxfKind::Double : DxfKind::Float, t));
            if (dbl)
                *static_cast<double *>(m) = n;
            else
                *static_cast<float *>(m) = float(n);
        }
        return;
    }

    switch (x->rule) {
    case DxfHeaderRule::Version: {
        h.ACADVersion = trimmed(v.value);
        const int n = DxfVersionNumberOf(v.value);
        if (n)
            d_.DXFVersionNumber = int16_t(n);
        if (!n && laterVersion(v.value)) {
            // A later version is read as the latest this reader knows; what it does not know stays raw.
            d_.ReadNote = QStringLiteral("Il file è della versione %1, più recente di AC1021: è letto come AC1021 e "
                                         "quello che questa versione non conosce è conservato com'era.")
                              .arg(h.ACADVersion);
            d_.DXFVersionNumber = 2007;
        }
        if (DxfTrim(v.value) >= "AC1021")
            dec_.setUtf8(true);
        return;
    }
    case DxfHeaderRule::CodePage:
        h.DWGCODEPAGE = trimmed(v.value);
        dec_.setCodePage(h.DWGCODEPAGE);
        return;
    case DxfHeaderRule::TextStyle: d_.setCurrentTextStyle(trimmed(v.value)); return;
    case DxfHeaderRule::Color: d_.setCurrentColor(round16(v)); return;
    case DxfHeaderRule::Number: *static_cast<float *>(at(0)) = float(number(v.value)); return;
    case DxfHeaderRule::UpperName: *static_cast<QString *>(at(0)) = trimmed(v.value).toUpper(); return;
    case DxfHeaderRule::OsMode: {
        const double n = number(v.value);
        if (std::fabs(n) < 32767)
            h.OSMODE = int16_t(RoundHalfEven(n));
        return;
    }
    case DxfHeaderRule::AngDir: h.ANGDIR = SafeInteger(number(v.value)); return;
    case DxfHeaderRule::DateStamp: {
        const double jd = DxfValueAs<double>(convert(DxfKind::Double, v));
        const double serial = jd >= 2415019 ? jd - 2415019 : 0;
        *static_cast<double *>(at(0)) = jd;
        (name == QLatin1String("TDCREATE") ? h.DateCreated : h.DateLastEdited) = serial;
        return;
    }
    case DxfHeaderRule::Duration: {
        const double days = DxfValueAs<double>(convert(DxfKind::Double, v));
        const double whole = std::floor(days);
        const int32_t w = whole > 2147483647.0 ? 2147483647 : (whole < -2147483648.0 ? -2147483647 - 1 : int32_t(whole));
        *static_cast<double *>(at(0)) = days;
        if (name == QLatin1String("TDINDWG")) {
            h.TotalEditTime = days - whole;
            h.TotalEditTimeDays = w;
        } else {
            h.UserTimer = days - whole;
            h.UserTimerDays = w;
        }
        return;
    }
    default: break;
    }
    void *m = at(0);
    switch (x->kind) {
    case DxfHeaderKind::I16: *static_cast<int16_t *>(m) = round16(v); break;
    case DxfHeaderKind::F32: *static_cast<float *>(m) = float(DxfValueAs<double>(convert(DxfKind::Float, v))); break;
    case DxfHeaderKind::F64: *static_cast<double *>(m) = DxfValueAs<double>(convert(DxfKind::Double, v)); break;
    case DxfHeaderKind::Text: *static_cast<QString *>(m) = trimmed(v.value); break;
    default: break;
    }
}

// --- CLASSES ------------------------------------------------------------------------------------

void DxfReader::readClasses()
{
    Tag t;
    std::vector<Tag> tags;
    while (next(t)) {
        if (sectionEnd(t))
            break;
        if (t.code != 0 || !is(t.value, "CLASS"))
            continue;
        auto c = d_.make<ClassDXF>();
        d_.Class = c;
        readRecord(tags);
        int known = 0;
        for (const Tag &g : tags) {
            if (store(*c, g))
                ++known;
            else
                c->ExtraTags.push_back({known, raw(g, dec_)});
        }
        if (!c->RecordName().isEmpty())
            d_.Classes.Add(c);
    }
}

// --- OBJECTS ------------------------------------------------------------------------------------

void DxfReader::readObjects()
{
    Tag t;
    std::vector<Tag> tags;
    while (next(t)) {
        if (sectionEnd(t))
            break;
        if (t.code != 0)
            continue;
        auto o = d_.make<PlanixObject>();
        o->setObjectType(trimmed(t.value));
        readRecord(tags);
        o->RawTags.reserve(tags.size());
        for (const Tag &g : tags) {
            o->RawTags.push_back(raw(g, dec_));
            if (g.code == 5)
                o->setHandle(trimmed(g.value));
            else if (g.code == 1)
                o->setg1(trimmed(g.value));
        }
        d_.Objects.Add(o);
    }
}

// --- TABLES -------------------------------------------------------------------------------------

void DxfReader::readTables()
{
    Tag t;
    while (next(t)) {
        if (sectionEnd(t))
            break;
        if (t.code != 0 || !is(t.value, "TABLE"))
            continue;
        Tag n;
        if (!next(n))
            break;
        if (n.code != 2) {
            pushBack(n);
            continue;
        }
        readTable(trimmed(n.value));
    }
}

void DxfReader::readTable(const QString &name)
{
    static const QSet<QString> known = {
        QStringLiteral("LTYPE"), QStringLiteral("LAYER"), QStringLiteral("VPORT"), QStringLiteral("VIEWPORT"),
        QStringLiteral("STYLE"), QStringLiteral("DIMSTYLE"), QStringLiteral("UCS"), QStringLiteral("VIEW"),
        QStringLiteral("APPID"), QStringLiteral("BLOCK_RECORD")};
    std::vector<Tag> tags;
    readRecord(tags);
    if (!known.contains(name)) {
        // A table the model does not know: kept whole, entries included.
        PlanixDatabase::RawSection s{name, {}};
        for (const Tag &g : tags)
            s.tags.push_back(raw(g, dec_));
        Tag t;
        while (next(t)) {
            if (t.code == 0 && (is(t.value, "ENDTAB") || is(t.value, "ENDSEC") || is(t.value, "EOF"))) {
                if (!is(t.value, "ENDTAB")) {
                    problem(t.line, QStringLiteral("manca ENDTAB"));
                    pushBack(t);
                }
                break;
            }
            s.tags.push_back(raw(t, dec_));
        }
        d_.ExtraTables.push_back(std::move(s));
        return;
    }
    DxfTags &header = d_.TableHeaderTags[name];
    header.clear();
    QString handle;
    for (const Tag &g : tags) {
        header.push_back(raw(g, dec_));
        if (g.code == 5)
            handle = trimmed(g.value);
    }
    if (name == QLatin1String("LAYER"))
        d_.LayerTableHandle = handle;
    else if (name == QLatin1String("LTYPE"))
        d_.LineTypeTableHandle = handle;
    else if (name == QLatin1String("UCS"))
        d_.UCSTableHandle = handle;
    else if (name == QLatin1String("VIEW"))
        d_.ViewTableHandle = handle;
    else if (name == QLatin1String("APPID"))
        d_.AppIDTableHandle = handle;
    else if (name == QLatin1String("BLOCK_RECORD"))
        d_.BlockRecordTableHandle = handle;
    else if (name == QLatin1String("DIMSTYLE"))
        d_.DimStyleTableHandle = handle;
    else if (name == QLatin1String("VPORT") || name == QLatin1String("VIEWPORT"))
        d_.VPortTableHandle = handle;

    Tag t;
    while (next(t)) {
        if (t.code != 0)
            continue;
        if (is(t.value, "ENDTAB"))
            return;
        if (is(t.value, "ENDSEC") || is(t.value, "EOF") || is(t.value, "TABLE")) {
            problem(t.line, QStringLiteral("manca ENDTAB"));
            pushBack(t);
            return;
        }
        const QString type = trimmed(t.value);
        readRecord(tags);
        tableEntry(type, tags);
    }
}

void DxfReader::tableEntry(const QString &type, const std::vector<Tag> &tags)
{
    auto fill = [&](auto &r, auto &&special) {
        int known = 0;
        for (const Tag &g : tags) {
            if (special(g) || store(r, g))
                ++known;
            else
                r.ExtraTags.push_back({known, raw(g, dec_)});
        }
    };
    auto none = [](const Tag &) { return false; };

    if (type == QLatin1String("LAYER")) {
        auto l = d_.make<PlanixLayer>();
        d_.Layer = l;
        l->setColor(-1);
        bool colour = false;
        fill(*l, [&](const Tag &g) {
            colour = colour || g.code == 62;
            return false;
        });
        l->setFrozen((l->Flag() & 1) != 0);
        if (!colour) {
            // A layer that gives no colour is shown in the default colour, not hidden.
            l->setColor(7);
            l->setLayerOn(true);
        } else {
            l->setLayerOn(l->Color() >= 0);
        }
        if (l->LayerName().isEmpty())
            d_.LayerTableHandle = l->Handle();
        else if (d_.Layers.Add(l, l->LayerName()))
            knownLayers_.insert(l->LayerName(), l);
    } else if (type == QLatin1String("LTYPE")) {
        auto lt = d_.make<PlanixLineType>();
        d_.LineType = lt;
        int dashes = 0;
        std::shared_ptr<PlanixLineTypeEl> element;   // the element opened by the last group 49
        fill(*lt, [&](const Tag &g) {
            if (g.code == 73) {
                lt->setElementsNumber(SafeInteger(number(g.value)));
                for (int i = 0; i < lt->ElementsNumber(); ++i)
                    lt->LineTypeElements.Add(d_.make<PlanixLineTypeEl>());
                return true;
            }
            if (g.code == 49) {
                element = lt->LineTypeElements.Item(++dashes);
                if (element)
                    store(*element, g);
                return element != nullptr;
            }
            if (g.code == 74 || g.code == 75 || g.code == 44 || g.code == 45) {
                if (!element)
                    return false;
                store(*element, g);
                return true;
            }
            if (g.code == 46 || g.code == 50 || g.code == 9 || g.code == 340) {
                if (!element)
                    return false;
                element->ComplexTags.push_back(raw(g, dec_));
                return true;
            }
            return false;
        });
        if (lt->LineTypeName().isEmpty())
            d_.LineTypeTableHandle = lt->Handle();
        else if (!d_.LineTypeExists(lt->LineTypeName()))
            d_.LineTypes.Add(lt, lt->LineTypeName());
    } else if (type == QLatin1String("STYLE")) {
        auto s = d_.make<PlanixStyle>();
        d_.Style = s;
        fill(*s, none);
        // A TrueType style names no font file (its font is in its extended data): every entry is
        // kept, a shape file's entry (no name) too.
        if (s->StyleName().isEmpty())
            d_.Styles.Add(s);
        else if (!d_.StyleExists(s->StyleName()))
            d_.Styles.Add(s, s->StyleName());
    } else if (type == QLatin1String("UCS")) {
        auto u = d_.make<PlanixUCS>();
        d_.UCS = u;
        fill(*u, none);
        if (u->UCSName().isEmpty())
            d_.UCSTableHandle = u->Handle();
        else if (!d_.UCSExists(u->UCSName()))
            d_.UCSs.Add(u, u->UCSName());
    } else if (type == QLatin1String("VIEW")) {
        auto v = d_.make<PlanixView>();
        d_.View = v;
        fill(*v, none);
        if (v->ViewName().isEmpty())
            d_.ViewTableHandle = v->Handle();
        else if (!d_.ViewExists(v->ViewName()))
            d_.Views.Add(v, v->ViewName());
    } else if (type == QLatin1String("APPID")) {
        auto a = d_.make<PlanixAppID>();
        d_.AppID = a;
        fill(*a, none);
        if (a->ApplicationName().isEmpty())
            d_.AppIDTableHandle = a->Handle();
        else
            d_.AppIDs.Add(a);
    } else if (type == QLatin1String("BLOCK_RECORD")) {
        auto b = d_.make<PlanixBlockRecord>();
        d_.BlockRecord = b;
        fill(*b, none);
        if (b->BlockName().isEmpty())
            d_.BlockRecordTableHandle = b->Handle();
        else if (d_.BlockRecordExists(b->BlockName()) || !d_.BlockRecords.Add(b, b->BlockName()))
            d_.RaiseError(PlanixDrawing::ErrBlockRecordExists, QStringLiteral("Block Record already exists"));
    } else if (type == QLatin1String("DIMSTYLE")) {
        auto s = d_.make<PlanixDimstyle>();
        d_.DIMSTYLEc = s;
        fill(*s, none);
        if (s->DimStyleName().isEmpty())
            d_.DimStyleTableHandle = s->DIMBLK();
        else
            d_.DimStyles.Add(s, s->DimStyleName());   // a second one of the name is dropped
    } else if (type == QLatin1String("VPORT") || type == QLatin1String("VIEWPORT")) {
        auto v = d_.make<PlanixViewport>();
        d_.ViewPort = v;
        fill(*v, none);
        if (v->ViewPortName().isEmpty())
            d_.VPortTableHandle = v->Handle();
        else if (!d_.ViewPortExists(v->ViewPortName()))
            d_.ViewPorts.Add(v);
    }
}

// --- BLOCKS -------------------------------------------------------------------------------------

void DxfReader::readBlocks(const QString &filter)
{
    Tag t;
    while (next(t)) {
        if (sectionEnd(t))
            break;
        if (t.code == 0 && is(t.value, "BLOCK"))
            readBlock(filter);
    }
}

void DxfReader::readBlock(const QString &filter)
{
    auto b = d_.make<PlanixBlock>();
    d_.Block = b;
    std::vector<Tag> tags;
    readRecord(tags);
    int known = 0;
    for (const Tag &g : tags) {
        if (store(*b, g))
            ++known;
        else
            b->ExtraTags.push_back({known, raw(g, dec_)});
    }
    if (readEntities(true)) {
        readRecord(tags);   // the ENDBLK record
        for (const Tag &g : tags) {
            if (g.code == 5)
                b->setEndBlockHandle(trimmed(g.value));
            else
                b->EndBlockTags.push_back(raw(g, dec_));
        }
    } else {
        problem(src_.lineNumber(), QStringLiteral("manca ENDBLK"));
    }
    QString name = b->BlockName();
    if (name.size() > 5 && name.front() == u'$') {
        const QString word = name.mid(1, 5).toUpper();
        if (word == QLatin1String("MODEL") || word == QLatin1String("PAPER"))
            name[0] = u'*';
    }
    b->setBlockName(name);
    if (name.isEmpty())
        return;
    if (d_.BlockExists(name) || d_.Blocks.ContainsKey(name)) {
        d_.RaiseError(PlanixDrawing::ErrBlockExists, QStringLiteral("Block already exists"));
        return;
    }
    if (filter.isEmpty() || filter == name)
        d_.Blocks.Add(b, name);
    if (!d_.BlockRecordExists(name) && !d_.BlockRecords.ContainsKey(name)) {
        auto r = d_.make<PlanixBlockRecord>();
        r->setBlockName(name);
        d_.BlockRecords.Add(r, name);
        d_.BlockRecord = r;
    }
}

// --- ENTITIES -----------------------------------------------------------------------------------

std::shared_ptr<const DxfTags> DxfReader::sharedSeqEnd(DxfTags &&tags)
{
    if (tags.empty())
        return nullptr;
    if (!lastSeqEnd_ || *lastSeqEnd_ != tags)
        lastSeqEnd_ = std::make_shared<const DxfTags>(std::move(tags));
    return lastSeqEnd_;
}

QString DxfReader::recentValue(std::string_view bytes)
{
    if (bytes.size() > 15)
        return dec_.decode(bytes);
    if (recent_.empty())
        recent_.resize(1024);
    RecentValue &r = recent_[std::hash<std::string_view>{}(bytes) % recent_.size()];
    if (!r.used || r.bytes != bytes) {
        r.bytes.assign(bytes);
        r.text = dec_.decode(bytes);
        r.used = true;
    }
    return r.text;
}

DxfReader::UpperName &DxfReader::sharedUpper(std::string_view bytes)
{
    if (const auto it = upperNames_.find(bytes); it != upperNames_.end())
        return it->second;
    const QString &text = shared(trimmed(bytes).toUpper());
    return upperNames_.emplace(std::string(bytes), UpperName{text, PlanixName(text)}).first->second;
}

bool DxfReader::readEntities(bool blockMode)
{
    Tag t;
    std::vector<Tag> tags;
    lastInsert_.reset();
    upperNames_.clear();
    recent_.clear();
    while (next(t)) {
        if (t.code != 0)
            continue;   // pairs before the first record
        const std::string_view type = DxfTrim(t.value);
        if (type == (blockMode ? "ENDBLK" : "ENDSEC"))
            return true;
        if (type == "ENDSEC" || type == "ENDBLK" || type == "EOF" || type == "SECTION" ||
            (blockMode && type == "BLOCK")) {
            pushBack(t);
            return false;
        }
        UpperName &typeName = sharedUpper(t.value);
        if (typeName.known < 0) {
            typeName.known = knownEntityTypes().contains(typeName.text);
            typeName.kind = &PlanixEntityKindOf(typeName.text);
        }
        // An entity cut short by the end of the file is left out: its geometry is not whole.
        if (!readRecord(tags))
            return false;
        entity(typeName.text, *typeName.kind, typeName.known > 0, tags, blockMode);
    }
    return false;
}

void DxfReader::entity(const QString &type, const PlanixEntityKind &typeKind, bool knownType, std::vector<Tag> &tags,
                       bool blockMode)
{
    if (type == QLatin1String("SEQEND")) {
        // The end of an insert's attributes: its handle belongs to the insert.
        if (lastInsert_) {
            DxfTags kept;
            for (const Tag &g : tags) {
                if (g.code == 5)
                    lastInsert_->setSeqEndHandle(trimmed(g.value));
                else
                    kept.push_back(rawShared(g));
            }
            lastInsert_->setSeqEndTags(sharedSeqEnd(std::move(kept)));
        }
        lastInsert_.reset();
        return;
    }
    auto e = d_.make<PlanixEntity>();
    d_.Entity = e;
    e->setColor(-1);
    e->setEntityType(type, typeKind);
    // The kind's descriptor names the type: no text compared for each record.
    using K = PlanixKindId;
    const K kind = e->Kind().id;
    const bool lw = kind == K::LwPolyline;
    const bool spline = kind == K::Spline;
    const bool mtext = kind == K::MText;
    const bool pd = kind == K::Solid3D || kind == K::Body || kind == K::Region;
    const bool tolerance = kind == K::Tolerance;
    const bool ole = kind == K::OleFrame || kind == K::Ole2Frame;
    const bool insertLike = kind == K::Insert || kind == K::Dimension;
    const bool attrib = kind == K::Attdef || kind == K::Attrib;
    const bool polyline = kind == K::Polyline;
    bool keepRaw = !knownType;

    struct Slot {
        double x = 0, y = 0, z = 0;
        float start = 0, end = 0, bulge = 0;
    };
    std::vector<Slot> vertices;     // LWPOLYLINE vertices, SPLINE control points
    std::vector<Slot> fitPoints;
    std::vector<double> knots;
    std::bitset<1072> seen;
    int known = 0;
    // The pair a kept pair followed, and how often each group was held so far.
    int anchor = -1, anchorOccurrence = 0, lastMarker = -1;
    // On the stack: a read makes no allocation per entity for it.
    std::array<std::pair<int16_t, int32_t>, 48> held;
    size_t heldCount = 0;
    auto occurrence = [&](int code) {
        for (size_t i = 0; i < heldCount; ++i)
            if (held[i].first == code)
                return int(++held[i].second);
        if (heldCount < held.size())
            held[heldCount++] = {int16_t(code), 1};
        return 1;
    };
    bool embedded = false;

    for (const Tag &g : tags) {
        const int c = g.code;
        bool consumed = true;
        // The layout's markers are the writer's to write; the pair after one stands beside it.
        if (c == 100 && !keepRaw && !embedded) {
            const DxfEntityLayout *layout = e->Kind().layout(e->g70());
            int at = layout ? layout->markerIndex(DxfTrim(g.value), lastMarker + 1) : -1;
            // A polyline's marker comes before its flags: each of its forms has the same items.
            for (int flags : {8, 16, 64}) {
                if (at >= 0 || !polyline)
                    break;
                at = e->Kind().layout(flags)->markerIndex(DxfTrim(g.value), lastMarker + 1);
            }
            if (at >= 0) {
                lastMarker = at;
                anchor = 100;
                anchorOccurrence = at;
                continue;
            }
        }
        // What follows an embedded object (MTEXT of recent files) is that object's, kept as it stands.
        if (c == 101)
            embedded = true;
        if (embedded && c < 1000) {
            e->ExtraTags.push_back({known, rawShared(g), anchor, anchorOccurrence});
            continue;
        }
        bool collection = false;
        if (lw && (c == 10 || c == 20 || c == 30 || c == 40 || c == 41 || c == 42 || c == 91)) {
            collection = true;
            if (c == 10)
                vertices.emplace_back();
            if (c == 91) {
                consumed = false;   // vertex identifiers are not held
            } else if (!vertices.empty()) {
                Slot &s = vertices.back();
                const double n = DxfValueAs<double>(convert(DxfKind::Double, g));
                if (c == 10)
                    s.x = n;
                else if (c == 20)
                    s.y = n;
                else if (c == 30)
                    s.z = n;
                else if (c == 40)
                    s.start = float(n > 0 ? n : (e->g43() > 0 ? e->g43() : 0));
                else if (c == 41)
                    s.end = float(n > 0 ? n : (e->g43() > 0 ? e->g43() : 0));
                else
                    s.bulge = float(n);
            }
            if (consumed && c != 91)
                store(*e, g);
        } else if (spline && (c == 10 || c == 20 || c == 30 || c == 11 || c == 21 || c == 31 || c == 40 || c == 41)) {
            collection = true;
            if (c == 41) {
                consumed = false;   // weights are not held
            } else if (c == 40) {
                knots.push_back(DxfValueAs<double>(convert(DxfKind::Double, g)));
                store(*e, g);
            } else {
                std::vector<Slot> &list = (c % 10 == 0) ? vertices : fitPoints;
                if (c == 10 || c == 11)
                    list.emplace_back();
                if (!list.empty()) {
                    const double n = DxfValueAs<double>(convert(DxfKind::Double, g));
                    (c / 10 == 1 ? list.back().x : c / 10 == 2 ? list.back().y : list.back().z) = n;
                }
                store(*e, g);
            }
        } else if (c == 1) {
            if (pd || tolerance) {
                collection = true;
                const QString v = trimmed(g.value);
                if (!v.isEmpty()) {
                    auto p = d_.make<PlanixPD>();
                    p->setProprietaryDataString(v);
                    e->ProprietaryData() = p;
                    e->ProprietaryDatas().Add(p);
                } else {
                    consumed = false;   // an empty line is kept as it stood
                }
            } else {
                e->setText(text(g.value));
            }
        } else if (c == 2) {
            // Block names and tags repeat from record to record: one copy of each.
            if (insertLike)
                e->setBlockName(sharedUpper(g.value).name);
            else if (attrib)
                e->setTagString(sharedUpper(g.value).name);
            else if (kind == K::Shape)
                e->setText(trimmed(g.value));
            else
                consumed = false;
        } else if (c == 3) {
            if (mtext) {
                collection = true;
                // The chunks are joined as they stand: a blank at a chunk's edge is text too.
                e->setAdditionalText(e->AdditionalText() + text(g.value));
            } else if (kind == K::Attdef) {
                e->setPromptString(trimmed(g.value));
            } else if (tolerance || kind == K::Dimension) {
                e->setDimensionStyle(trimmed(g.value));
            } else if (pd) {
                collection = true;
                const QString v = trimmed(g.value);
                if (!v.isEmpty()) {
                    auto p = d_.make<PlanixPD>();
                    p->setAdditionalLine(v);
                    e->ProprietaryData() = p;
                    e->ProprietaryDatas().Add(p);
                } else {
                    consumed = false;
                }
            } else {
                consumed = false;
            }
        } else if (c == 8) {
            UpperName &layer = sharedUpper(g.value);
            const QString &name = layer.text;
            e->setLayerName(layer.name);
            // A layer, once there, stays for the rest of the read: looked up once.
            if (!layer.layerMade) {
                if (!layerNamed(name)) {
                    QString lt;
                    if (d_.CurrentLineType.compare(QLatin1String("BYLAYER"), Qt::CaseInsensitive) != 0)
                        lt = d_.CurrentLineType;
                    else if (!d_.LineTypes.isEmpty())
                        lt = d_.LineTypes.Item(1)->LineTypeName();
                    d_.AddLayer(name, 7, lt);
                }
                layer.layerMade = layerNamed(name) != nullptr;
            }
        } else if (c == 310) {
            if (ole) {
                collection = true;
                const QString v = trimmed(g.value);
                if (!v.isEmpty()) {
                    auto b = d_.make<PlanixBinaryData>();
                    b->setBinaryDataLine(v);
                    e->BinaryData() = b;
                    e->BinaryDatas().Add(b);
                } else {
                    consumed = false;
                }
            } else {
                consumed = false;
            }
        } else if (c == 62) {
            const std::string_view v = DxfTrim(g.value);
            // A colour that is not a number leaves the colour as it was.
            if (!v.empty() && (std::isdigit(uchar(v.front())) || v.front() == '-' || v.front() == '+' || v.front() == '.'))
                e->setColor(round32(g));
        } else if (c == 5) {
            if (!e->setHandleIfNumber(DxfTrim(g.value)))
                consumed = store(*e, g);
        } else {
            consumed = store(*e, g);
        }
        if (!consumed) {
            if (!(c == 330 && known == 1 && anchor == 5 && anchorOccurrence == 1 && e->setOwnerAfterHandle(g.value)))
                e->ExtraTags.push_back({known, rawShared(g), anchor, anchorOccurrence});
            continue;
        }
        ++known;
        anchor = c;
        anchorOccurrence = occurrence(c);
        if (!collection && c >= 0 && c < 1072) {
            if (seen.test(size_t(c)))
                keepRaw = true;   // a group the record holds once, given twice
            seen.set(size_t(c));
        }
    }

    if (lw) {
        e->Vertexes.Reserve(int(vertices.size()));
        for (const Slot &s : vertices) {
            auto v = d_.make<PlanixVertex>();
            v->setX0(s.x);
            v->setY0(s.y);
            v->setZ0(s.z);
            v->setg40(s.start);
            v->setg41(s.end);
            v->setg42(s.bulge);
            e->Vertexes.Add(v);
        }
    } else if (spline) {
        for (const Slot &s : vertices) {
            auto p = d_.make<PlanixControlPoint>();
            p->setX(s.x);
            p->setY(s.y);
            p->setz(s.z);
            e->ControlPoint() = p;
            e->ControlPoints().Add(p);
        }
        for (const Slot &s : fitPoints) {
            auto p = d_.make<PlanixFitPoint>();
            p->setX(s.x);
            p->setY(s.y);
            p->setz(s.z);
            e->FitPoint() = p;
            e->FitPoints().Add(p);
        }
        for (double k : knots) {
            auto p = d_.make<PlanixKnot>();
            p->setKnotValue(k);
            e->Knot() = p;
            e->Knots().Add(p);
        }
    }
    if (keepRaw) {
        e->RawTags().reserve(tags.size());
        for (const Tag &g : tags)
            e->RawTags().push_back({g.code, recentValue(g.value)});
        e->ExtraTags.clear();
        e->DropOwner();
    }

    if (polyline) {
        // Its vertices follow, up to its SEQEND.
        Tag t;
        std::vector<Tag> vtags;
        bool closed = false;
        while (next(t)) {
            if (t.code != 0)
                continue;
            if (is(t.value, "VERTEX")) {
                auto v = d_.make<PlanixVertex>();
                v->setColor(-1);
                v->setg40(-999999);
                v->setg41(-999999);
                readRecord(vtags);
                int vk = 0;
                for (const Tag &g : vtags) {
                    if (store(*v, g))
                        ++vk;
                    else
                        v->ExtraTags.push_back({vk, raw(g, dec_)});
                }
                e->Vertexes.Add(v);
                continue;
            }
            if (is(t.value, "SEQEND")) {
                readRecord(vtags);
                DxfTags kept;
                for (const Tag &g : vtags) {
                    if (g.code == 5)
                        e->setSeqEndHandle(trimmed(g.value));
                    else
                        kept.push_back(rawShared(g));
                }
                e->setSeqEndTags(sharedSeqEnd(std::move(kept)));
                closed = true;
                break;
            }
            pushBack(t);
            break;
        }
        if (!closed)
            problem(src_.lineNumber(), QStringLiteral("POLYLINE senza SEQEND"));
    }

    if (kind == K::Insert)
        lastInsert_ = e;
    else if (kind != K::Attrib)
        lastInsert_.reset();

    if (blockMode) {
        if (d_.Block)
            d_.Block->Entities.Add(e);
        return;
    }
    d_.Entities.Add(e);
    e->vis = false;
    PlanixSurface *surface = d_.surface_;
    if (!surface || e->LayerName().isEmpty() || e->Space() != 0)
        return;
    const auto layer = layerNamed(e->LayerName());
    if (!layer || layer->Frozen() || !layer->LayerOn())
        return;
    const int pen = surface->GetLineTypePenStyle(e->LineType().isEmpty() ? layer->LineType() : e->LineType());
    if (e->Color() <= 0 || e->Color() == 256)
        e->Col = surface->GetRGBColor(layer->Color());
    else
        e->Col = surface->GetRGBColor(e->Color());
    surface->PaintEntity(*e, e->Col, pen);
    e->vis = true;
    e->tipol = pen;
}
