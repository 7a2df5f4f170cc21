/*
 * Writes a PlanixDrawing as ASCII DXF of a chosen version, as group-code/value pairs gathered in a
 * buffer and sent on to a QIODevice. Each entry point at the end builds one DxfWriter, which first
 * seeds the handle counter and reserves the names, then gives the sections. In a whole write the
 * sections after the header go to memory first, because the header names the next free handle.
 * Table records pass through Rec and modelled entities through EntityOut; both put the pairs kept
 * from the read back among the modelled ones. The write also changes the drawing: missing handles,
 * the save note and the error state are stored in it. A failure travels as a WriteFailure, which
 * the entry points that take a file name turn into an error of the drawing.
 */
#include "drawing/dxf_writer.h"
#include "drawing/dxf_lines.h"
#include "drawing/entity_layout.h"
#include "drawing/header_table.h"

#include "drawing/planix_drawing.h"
#include "drawing/record_fields.h"
#include "drawing/shared_routines.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include "platform/file_sicuro.h"

#include <QSaveFile>
#include <QSet>
#include <QStringEncoder>

#include <algorithm>
#include <bitset>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

// A failure that ends the write; the text is the message the user sees.
struct WriteFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Entry k is the character written as byte 0x80 + k: 0x20AC, at index 0, becomes byte 0x80. An
// entry equal to its own byte, such as 0x81, fills a position without a character; encode and
// encodable refuse characters from 0x80 to 0x9F, so such an entry is never matched.
constexpr char16_t Cp1252High[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                     0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

// A kind's name against a literal: the length first, as most kinds differ in it.
template <size_t N>
bool isType(const QString &t, const char (&name)[N])
{
    // N counts the literal's closing zero, hence N - 1: "ATTRIB" has N = 7 and is compared over 6
    // characters. The comparison is case-sensitive, so types are expected in capitals.
    return t.size() == qsizetype(N - 1) && t == QLatin1String(name, qsizetype(N - 1));
}

// The version text a write names. 11 and 12 share one text; a number that is not listed keeps the
// text stored in the drawing, so the result then depends on the file that was read.
QString versionText(int v, const QString &stored)
{
    switch (v) {
    case 2: return QStringLiteral("AC1003");
    case 9: return QStringLiteral("AC1004");
    case 10: return QStringLiteral("AC1006");
    case 11:
    case 12: return QStringLiteral("AC1009");
    case 13: return QStringLiteral("AC1012");
    case 14: return QStringLiteral("AC1014");
    case 2000: return QStringLiteral("AC1015");
    case 2004: return QStringLiteral("AC1018");
    case 2007: return QStringLiteral("AC1021");
    default: return stored;
    }
}

// The space blocks carry "$" names up to version 12 and "*" names from 13 on.
QString spaceName(const QString &name, int v)
{
    // Just these two names in capitals are changed, and the rest of the name is kept: *MODEL_SPACE
    // written for version 12 becomes $MODEL_SPACE, while a name such as *D5 or a lone "*" comes
    // back as it is.
    if (name.size() > 1 && (name.front() == u'*' || name.front() == u'$')) {
        const QString rest = name.mid(1);
        if (rest == QLatin1String("MODEL_SPACE") || rest == QLatin1String("PAPER_SPACE"))
            return (v <= 12 ? QLatin1Char('$') : QLatin1Char('*')) + rest;
    }
    return name;
}

// The texts are compared as strings, which orders them rightly because they have the same form and
// length: AC1018 is below AC1021, so 2004 is not UTF-8 and 2007 is. An unlisted version is judged
// by the drawing's stored text.
bool writesUtf8(const PlanixDrawing &d, int v) { return versionText(v, d.ACADVersion) >= QLatin1String("AC1021"); }

// The $DWGCODEPAGE a write names.
QString headerCodePage(const PlanixDrawing &d, int v)
{
    // Version 13 and unlisted numbers keep the code page of the drawing; the versions tested below
    // get a fixed one, whatever the file that was read named.
    QString cp = d.DWGCODEPAGE;
    if (v == 11 || v == 12)
        cp = QStringLiteral("iso8859-1");
    else if (v == 14 || v == 2000 || v == 2004 || v == 2007)
        cp = QStringLiteral("ANSI_1252");
    // Reached by an unlisted version whose stored text is AC1021 or later: its texts go out as
    // UTF-8, but the header still needs a page to name when the drawing has none.
    if (writesUtf8(d, v) && v != 2007 && cp.isEmpty())
        cp = QStringLiteral("ANSI_1252");
    return cp;
}

}   // namespace

// Tells a caller the encoding of the bytes, which may differ from the page the header names: for
// 2007 the header says ANSI_1252 and the texts are UTF-8. It uses the same two helpers as the
// DxfWriter constructor, so that the two agree.
QString DxfCodePageWritten(const PlanixDrawing &d, int16_t DXFVersion)
{
    return writesUtf8(d, DXFVersion) ? QStringLiteral("UTF-8") : headerCodePage(d, DXFVersion);
}

namespace {

// A number's text as the writer gives it, held without an allocation (a fixed text of a huge value,
// which is rare, goes to `big`).
struct DxfNum {
    char s[48];
    int n = 0;
    std::string big;
    // A non-empty `big` wins over `s`, so a text is held in one or the other. The view points into
    // this object and must not outlive it; a temporary passed straight to pair() lives long
    // enough.
    std::string_view view() const { return big.empty() ? std::string_view(s, size_t(n)) : std::string_view(big); }
};

// A blank stands where a minus sign would: 5 gives " 5" and -5 gives "-5". The 48 characters of
// DxfNum hold the longest 64-bit number with room to spare.
DxfNum intChars(int64_t v)
{
    DxfNum t;
    char *b = t.s;
    if (v >= 0)
        *b++ = ' ';
    t.n = int(std::to_chars(b, t.s + sizeof t.s, v).ptr - t.s);
    return t;
}

// The text of a real through Qt's own conversion, as every real was once written: kept for the
// values the fast path below does not take.
std::string qtRealText(double v, int p)
{
    if (p == 0) {
        const double r = std::nearbyint(v);
        return QString::number(r == 0 ? 0.0 : r, 'f', 0).toStdString();
    }
    // The shortest digits that read back as the same value are taken first; just when they have
    // more than p decimals is the value rounded to p. With p = 4, 1.25 stays 1.25 and 1.23456
    // becomes 1.2346.
    QString s = QString::number(v, 'f', QLocale::FloatingPointShortest);
    const qsizetype dot = s.indexOf(u'.');
    if (s.contains(u'e') || (dot >= 0 && s.size() - dot - 1 > p))
        s = QString::number(v, 'f', p);
    // A real carries a point and at least one decimal, so 3 becomes 3.0; the loop below stops at
    // the zero after the point, turning 1.2500 into 1.25 and 2.0000 into 2.0.
    if (!s.contains(u'.'))
        s += QLatin1String(".0");
    while (s.endsWith(u'0') && s[s.size() - 2] != u'.')
        s.chop(1);
    // Rounding can leave a sign on nothing: -0.00001 at four decimals ends as "-0.0", and loses
    // its sign here.
    if (s.startsWith(u'-') && s.mid(1).toDouble() == 0)
        s.remove(0, 1);
    return s.toStdString();
}

// The same text without Qt's conversion: the shortest digits when they fit the decimals asked for,
// else the digits rounded to them. The two round alike but for a value half-way between two
// texts, which Qt rounds away from zero: a value whose own digits end one place after the last
// asked for may be such a half, and goes through Qt's rounding; so do values of 1e15 and more.
DxfNum realChars(double v, int precision)
{
    DxfNum t;
    // Infinities and NaN have no digits to write, so they are written as zero.
    if (!std::isfinite(v))
        v = 0;
    // The clamp also bounds the text: at most 17 decimals are ever asked for, whatever precision
    // the caller passed.
    const int p = std::clamp(precision, 0, 17);
    if (std::fabs(v) >= 1e15) {
        t.big = qtRealText(v, p);
        return t;
    }
    // A tiny value's shortest digits run to hundreds of decimals.
    char buffer[400];
    char *const b = buffer;
    char *const end = buffer + sizeof buffer;
    const auto done = [&t, b](const char *e) {
        const size_t n = size_t(e - b);
        if (n <= sizeof t.s) {
            std::copy(static_cast<const char *>(b), e, t.s);
            t.n = int(n);
        } else {
            t.big.assign(b, n);
        }
        return t;
    };
    // Precision 0 gives a whole number without a point. nearbyint takes halves to the even
    // neighbour in the default rounding mode, so 2.5 gives 2; the comparison with 0 turns a
    // negative zero into a plain one, which would otherwise keep its sign.
    if (p == 0) {
        const double r = std::nearbyint(v);
        return done(std::to_chars(b, end, r == 0 ? 0.0 : r, std::chars_format::fixed, 0).ptr);
    }
    char *e = std::to_chars(b, end, v, std::chars_format::fixed).ptr;
    char *dot = std::find(b, e, '.');
    const int decimals = dot == e ? 0 : int(e - dot - 1);
    // With p = 2, 0.125 has three decimals, one more than asked, and goes to Qt's rounding because
    // it may be an exact half; 0.1234 has four and is rounded here to 0.12; 0.5 has fewer and
    // keeps its digits.
    if (decimals > p) {
        if (decimals == p + 1) {
            t.big = qtRealText(v, p);
            return t;
        }
        e = std::to_chars(b, end, v, std::chars_format::fixed, p).ptr;
        dot = std::find(b, e, '.');
    }
    // A value without decimals has no point yet; `e` is the end of the text and moves on with each
    // character added.
    if (dot == e) {
        *e++ = '.';
        *e++ = '0';
    }
    // Trailing zeros go, but one digit stays after the point, as in qtRealText, so that both paths
    // give one form: 1.2500 becomes 1.25 and 2.0000 stays at 2.0.
    while (e - b > 2 && e[-1] == '0' && e[-2] != '.')
        --e;
    // A text of nothing but zeros loses its minus sign by moving the digits one place to the left
    // over it; the end returned by the copy is one less.
    if (b[0] == '-' && std::all_of(b + 1, e, [](char c) { return c == '0' || c == '.'; }))
        e = std::copy(b + 1, e, b);
    return done(e);
}

// The digits, sign, blank and point are ASCII, so Latin-1 converts them exactly.
QString numText(const DxfNum &t)
{
    const std::string_view v = t.view();
    return QString::fromLatin1(v.data(), qsizetype(v.size()));
}

}   // namespace

// Keeps the blank of a number that is not negative, so 7 gives " 7". DxfWriter::intText uses this
// to bring the integers of raw records to the form of the modelled ones.
QString DxfIntText(int64_t v)
{
    return numText(intChars(v));
}

// The precision is a number of decimals and is limited to 0 to 17; at 0 the text has no point.
QString DxfRealText(double v, int precision)
{
    return numText(realChars(v, precision));
}

namespace {

// Sign-blank text of a real: at most 15 significant digits, no zero before the point.
QString signBlankReal(double v)
{
    // Built from the absolute value, the sign or blank being put in front at the end: 0.25 gives "
    // .25", -0.5 gives "-.5" and 0 gives " 0". The 'g' form switches to an exponent for very large
    // or very small values.
    QString s = QString::number(std::fabs(v), 'g', 15);
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    return (v < 0 ? QLatin1Char('-') : QLatin1Char(' ')) + s;
}

// The same of a 4-byte real: at most 7 significant digits.
QString signBlankRealF(float v)
{
    // The float is widened for the conversion, and digits past the seventh would show the error of
    // its binary form: 0.1 held in 4 bytes comes out as " .1" this way.
    QString s = QString::number(std::fabs(double(v)), 'g', 7);
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    return (v < 0 ? QLatin1Char('-') : QLatin1Char(' ')) + s;
}

// One write of one drawing. The handle counter and the names must be prepared before the first
// section, and flush() must be called at the end, since nothing writes the buffered rest when the
// object goes. The drawing and the device are held by reference and pointer and must outlive it.
class DxfWriter {
public:
    DxfWriter(PlanixDrawing &d, int v, int precision, QIODevice &out) : d_(d), v_(v), prec_(precision), out_(&out)
    {
        utf8_ = writesUtf8(d, v);
        buf_.reserve(1 << 16);
        // Kept for the header, which names this page, and used below to choose the encoder, so
        // that what the header says and the bytes written come from one value.
        codePage_ = headerCodePage(d, v);
        // Texts are encoded in the code page the header names.
        const QString codec = utf8_ ? QString() : DxfCodecName(codePage_);
        // An empty codec name leaves encoder_ unset; encode and encodable then use UTF-8 or the
        // built-in table above.
        if (!codec.isEmpty())
            encoder_.emplace(codec.toLatin1().constData());
    }

    // --- lines and values
    void pair(int code, const QString &value)
    {
        groupCode(code);
        encode(value, buf_);
        endPair();
    }
    // A value already in the file's bytes (numbers, texts encoded before).
    void pair(int code, std::string_view bytes)
    {
        groupCode(code);
        buf_.append(bytes);
        endPair();
    }
    void pair(int code, const DxfNum &value) { pair(code, value.view()); }
    void flush()
    {
        if (buf_.empty())
            return;
        // A short write counts as a failure and ends the whole write by the exception, with the
        // device's own message as its text.
        if (out_->write(buf_.data(), qint64(buf_.size())) != qint64(buf_.size()))
            throw WriteFailure(out_->errorString().toStdString());
        buf_.clear();
    }
    DxfNum real(double x) const { return realChars(x, prec_); }
    // Single-precision values through their own shortest digits.
    DxfNum realF(float x) const
    {
        // The float's own shortest digits (0.3, not the 0.30000001192 of its double).
        // Read back with from_chars: strtod follows the C locale, and under a comma locale
        // "340.77" read as 340.
        char b[32];
        const auto r = std::to_chars(b, b + sizeof b, x);
        double v = 0;
        std::from_chars(b, r.ptr, v);
        return realChars(v, prec_);
    }
    static DxfNum num(int64_t x) { return intChars(x); }

    // --- handles
    void seedHandles();
    // Handles are upper-case hexadecimal without leading zeros, so 255 gives FF. The counter only
    // moves up: a handle once taken is not given again in this write.
    QString take() { return QString::number(next_++, 16).toUpper(); }
    void give(QString current, const std::function<void(const QString &)> &store)
    {
        // A handle already there is kept, because other records may refer to it; just an empty or
        // blank one is replaced. `current` is a copy, so `store` may overwrite the field it came
        // from.
        if (current.trimmed().isEmpty())
            store(take());
    }

    // --- sections
    void prepare(bool onlyEntities);
    void header();
    void classes();
    void tables();
    void blocks();
    void entitiesSection(bool onlyEntities, const DxfWriteStatus &status);
    void objects();
    void extraSections();
    void blockFile(const QString &name, const DxfWriteStatus &status);
    void eof() { pair(0, QStringLiteral("EOF")); }
    // What is written from here on goes to `out` (what is buffered is written first where it was going).
    void setDevice(QIODevice &out)
    {
        flush();
        out_ = &out;
    }
    uint64_t nextHandle() const { return next_; }
    // Characters of a release 12 file written as their nearest letter or "?".
    int replaced() const { return replaced_; }
    // Layer and block names a release 12 file got in place of ones its code page lacks.
    int renamed() const { return renamed_; }
    // Replaces the provisional seed that prepare() leaves. To have an effect it must be called
    // before header().
    void setHandSeed(uint64_t seed) { handSeed_ = QString::number(seed, 16).toUpper(); }

private:
    class Rec;
    class EntityOut;
    // The group code right-aligned in three places, as printf's "%3d" puts it, and its line end.
    void groupCode(int code)
    {
        char c[16];
        char *e = c;
        // The common codes are padded by hand: 5 gives "  5" and 70 gives " 70".
        if (code >= 0 && code < 1000) {
            *e++ = code >= 100 ? char('0' + code / 100) : ' ';
            *e++ = code >= 10 ? char('0' + code / 10 % 10) : ' ';
            *e++ = char('0' + code % 10);
        } else {
            // Codes of four digits or more and negative ones: 1040 goes out unpadded, -1 gets one
            // blank in front.
            char d[12];
            char *de = std::to_chars(d, d + sizeof d, code).ptr;
            for (qsizetype pad = 3 - (de - d); pad > 0; --pad)
                *e++ = ' ';
            e = std::copy(d, de, e);
        }
        *e++ = '\r';
        *e++ = '\n';
        buf_.append(c, size_t(e - c));
    }
    void endPair()
    {
        buf_.append("\r\n", 2);
        // The buffer is sent on at 64 KB, and just here, so a flush for size falls between two
        // pairs.
        if (buf_.size() >= (1 << 16))
            flush();
    }
    // A text in the file's encoding, appended to `to`.
    void encode(const QString &s, std::string &to);
    void unencodable(char16_t c, std::string &to);
    bool encodable(char16_t c) const;
    // The name a layer or a block is written with. A release 12 file knows no escape for a
    // character its code page lacks, and "?" is no legal name: such a name becomes a legal one
    // (the letter without its accent, else "_"), distinct from every other name of its table, and
    // the same at each use. Later versions write every name as it is.
    enum NameKind { LayerNames, BlockNames };
    QString tableName(NameKind kind, const QString &name);
    void reserveNames();
    // What a release 12 file may hold of the kept pairs: codes below 100, 210 to 230, and extended
    // data from 1000 on. A marker (100) or a reference such as 330 is left out there; from version
    // 13 everything passes.
    bool keepExtra(int code) const { return v_ >= 13 || code < 100 || code >= 1000 || (code >= 210 && code <= 230); }
    // A release 12 file is written with $HANDLING 0: a raw record's handle is left out.
    void writeTags(const DxfTags &tags, bool noHandle = false)
    {
        // With noHandle, layer names go through tableName, so that a raw record names its layer
        // exactly as the LAYER table writes it. Without it the values go out as they were read.
        for (const DxfTag &t : tags)
            if (keepExtra(t.code) && !(noHandle && t.code == 5))
                pair(t.code, noHandle ? (t.code == 8 ? tableName(LayerNames, t.value) : intText(t)) : t.value);
    }
    // An integer group in the writer's own form, as a modelled one is written, so that a record
    // kept raw and written to release 12, and the same record modelled after reading that file
    // back, write alike.
    static QString intText(const DxfTag &t)
    {
        // These ranges are the group codes treated as whole numbers; codes outside them, and texts
        // in them that do not parse, pass unchanged. "1" under code 70 becomes " 1", the same as
        // num(1) gives.
        const int c = t.code;
        const bool integer = (c >= 60 && c <= 79) || (c >= 90 && c <= 99) || (c >= 170 && c <= 179) ||
                             (c >= 270 && c <= 289) || (c >= 370 && c <= 389) || (c >= 400 && c <= 409);
        if (!integer)
            return t.value;
        bool ok = false;
        const qlonglong n = t.value.trimmed().toLongLong(&ok);
        return ok ? DxfIntText(n) : t.value;
    }
    static bool hasCode(const DxfExtraTags &x, int code)
    {
        for (const auto &e : x)
            if (e.tag.code == code)
                return true;
        return false;
    }
    // Kept markers mean that the record brings its own 100 pairs; the record writers then set
    // markersFromFile_, which silences the fixed markers that would double them.
    static bool hasMarkers(const DxfExtraTags &x) { return hasCode(x, 100); }
    void tableHead(const char *name, const QString &handle, int count);
    template <class R, class F>
    void table(const char *name, const char *marker, const QString &handle, const PlanixCollection<R> &c,
               F body, int handleCode = 5);
    void entity(const PlanixEntity &e, const PlanixCollection<PlanixEntity> *list, int position,
                const PlanixEntity *owner);
    void vertices(const PlanixEntity &e, bool lw, bool threeD);
    void closeAttributes(const PlanixEntity &e, const PlanixCollection<PlanixEntity> *list, int position,
                         const PlanixEntity *owner);
    static bool announcesAttributes(const PlanixEntity &e);
    bool handleInUse(const QString &handle) const;
    std::shared_ptr<PlanixEntity> placedCopy(const PlanixEntity &e, const PlanixBlock &b, const PlanixEntity &insert);
    std::unique_ptr<PlanixDrawing> scratch_;
    // The extended data that makes a release 12 viewport one, from the viewport's later groups.
    void mviewData(const DxfTags &tags = {})
    {
        // The first pair with the code wins, and a missing one gives the default. Called without
        // tags, as for a modelled viewport, every value below is its default.
        const auto value = [&tags](int code, double otherwise) {
            for (const DxfTag &t : tags)
                if (t.code == code)
                    return t.value.trimmed().toDouble();
            return otherwise;
        };
        // Group 90 is a set of bits, while the extended data wants a 0 or 1 for each of them:
        // 0x180 gives 1 for 0x80 and 0x100, and 0 for 0x200.
        const int status = int(value(90, 0));
        const auto flag = [status](int bit) { return (status & bit) ? 1 : 0; };
        pair(1001, QStringLiteral("ACAD"));
        pair(1000, QStringLiteral("MVIEW"));
        pair(1002, QStringLiteral("{"));
        pair(1070, num(16));
        // The point from 17, 27, 37 comes first, then the one from 16, 26, 36. Just the missing 36
        // defaults to 1, so an absent second point becomes 0, 0, 1 and not a vector without
        // direction.
        for (const int base : {17, 16}) {
            pair(1010, real(value(base, 0)));
            pair(1020, real(value(base + 10, 0)));
            pair(1030, real(value(base + 20, base == 16 ? 1 : 0)));
        }
        // These numbers share one group code and are told apart by their place alone, here and in
        // the two lists below: adding, dropping or swapping one changes the meaning of those after
        // it.
        for (const double x : {value(51, 0), value(45, 1), value(12, 0), value(22, 0), value(42, 50), value(43, 0),
                               value(44, 0)})
            pair(1040, real(x));
        for (const int x : {int(value(281, 0)), int(value(72, 1000)), flag(0x80), int(value(74, 3)), flag(0x100),
                            flag(0x200), flag(0x400), 0})
            pair(1070, num(x));
        for (const double x : {value(50, 0), value(13, 0), value(23, 0), value(14, 10), value(24, 10), value(15, 10),
                               value(25, 10)})
            pair(1040, real(x));
        pair(1070, num(flag(0x800)));
        // The inner braces are an empty list; the last one closes the list opened before the first
        // number.
        pair(1002, QStringLiteral("{"));
        pair(1002, QStringLiteral("}"));
        pair(1002, QStringLiteral("}"));
    }
    void seqEnd(const QString &handle, const DxfTags &tags, const QString &layer);
    void mtextAsText(const PlanixEntity &e);
    void ellipseAsPolyline(const PlanixEntity &e);
    void splineAsPolyline(const PlanixEntity &e);
    void polylineHead(const PlanixEntity &e, int flags);
    void blockEntities(const PlanixBlock &b, const PlanixEntity *insert, QSet<QString> &open, int depth);

    PlanixDrawing &d_;
    int v_;
    int prec_;
    QIODevice *out_;
    // What an entity's write needs for itself, kept from one entity to the next (an attribute is
    // written while its insert's scratch is still held, so each takes one of its own).
    struct EntityScratch {
        // A pair waiting to be put in order. It holds an offset into `values_`, not a pointer,
        // since that string may move while later values are appended. `rank` is its place in the
        // layout and `seq` the order of giving, which decides between equal ranks.
        struct Out {
            int code;
            uint32_t at, size;   // the encoded value in the writer's `values_`
            int rank;
            int seq;
            int extra;   // index of the kept pair, -1 for a modelled one
        };
        std::vector<Out> out;
        // Indexes of the kept pairs that the layout gives no place of their own, and that follow
        // another pair instead; `done` marks the kept pairs already dealt with.
        std::vector<int> anchored;
        std::vector<char> done;
        // Group code and how many times it has been written so far in this entity, to find "after
        // the second 10" and the like.
        std::vector<std::pair<int, int>> held;
        DxfExtraTags kept;
    };
    // Scratches given back and ready for reuse. Each is allocated on its own, so that the
    // references an EntityOut holds into one stay good while others are added here or taken out.
    std::vector<std::unique_ptr<EntityScratch>> spare_;
    std::string buf_;
    // The encoded values of the entities being written (an attribute is written while its insert
    // still holds its own, so each entity keeps the part from where it began).
    std::string values_;
    bool utf8_ = false;
    uint64_t next_ = 1;
    int replaced_ = 0;
    int renamed_ = 0;
    // Set by reserveNames() for versions up to 12; while false, tableName returns names untouched.
    bool mapNames_ = false;
    QHash<QString, QString> names_[2];   // a name as the model holds it -> the name written
    QSet<QString> taken_[2];             // upper-cased names in use in the file
    QString codePage_;
    std::optional<QStringEncoder> encoder_;
    QString handSeed_;
    // What the model lacks for a version 13 file, written without adding it to the model.
    bool addModel_ = false, addPaper_ = false, addLayer0_ = false;
    QStringList addLineTypes_;
    QStringList addBlockRecords_;
};

void DxfWriter::encode(const QString &s, std::string &to)
{
    const qsizetype n = s.size();
    const char16_t *u = reinterpret_cast<const char16_t *>(s.constData());
    // Most texts are plain ASCII: one pass copies them.
    qsizetype ascii = 0;
    // Counts the leading ASCII characters; a text that is ASCII to its end has the same bytes in
    // the supported encodings, and is grown to its final size once and filled.
    while (ascii < n && u[ascii] < 0x80)
        ++ascii;
    if (ascii == n) {
        const size_t at = to.size();
        to.resize(at + size_t(n));
        for (qsizetype i = 0; i < n; ++i)
            to[at + size_t(i)] = char(u[i]);
        return;
    }
    if (utf8_) {
        const QByteArray b = s.toUtf8();
        to.append(b.constData(), size_t(b.size()));
        return;
    }
    // Outside UTF-8 each character is tried on its own, so that one the code page lacks affects
    // itself alone and its neighbours keep their bytes.
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = u[i];
        if (c < 0x80) {
            to += char(c);
            continue;
        }
        if (encoder_) {
            const QByteArray b = encoder_->encode(QStringView(s).mid(i, 1));
            // "?" is what an encoder puts in place of a character it lacks; a real question mark
            // is ASCII and was copied above, so seeing one here means failure.
            if (!encoder_->hasError() && !b.isEmpty() && b != "?") {
                to.append(b.constData(), size_t(b.size()));
                continue;
            }
            // The error state of an encoder persists, and every later character would seem to
            // fail; a new encoder of the same name starts clean.
            encoder_.emplace(encoder_->name());
        } else {
            if (c >= 0xA0 && c <= 0xFF) {
                to += char(c);
                continue;
            }
            int hi = -1;
            // Characters from 0xA0 to 0xFF were written as their own byte above. Of the others,
            // 0x2019 stands at index 18 and is written as byte 0x92.
            for (int k = 0; k < 32; ++k)
                if (Cp1252High[k] == c && !(c >= 0x80 && c <= 0x9F)) {
                    hi = k;
                    break;
                }
            if (hi >= 0) {
                to += char(0x80 + hi);
                continue;
            }
        }
        unencodable(c, to);
    }
}

// A character the file's code page lacks: from version 13 its \U+ escape; a release 12 reader knows
// none, so it gets the letter without its accent where there is one, else "?", and is counted.
void DxfWriter::unencodable(char16_t c, std::string &to)
{
    if (v_ > 12) {
        // Four hexadecimal digits in capitals, padded with zeros: 0x20AC gives \U+20AC and 0x151
        // gives \U+0151.
        to += QStringLiteral("\\U+%1").arg(int(c), 4, 16, QLatin1Char('0')).toUpper().toStdString();
        return;
    }
    ++replaced_;
    // The canonical decomposition puts the base letter first and the accent after it: 0x151, an o
    // with a double acute, gives "o". A letter that does not decompose has no ASCII base and
    // becomes "?".
    const QString base = QString(QChar(c)).normalized(QString::NormalizationForm_D);
    if (!base.isEmpty() && base[0].unicode() < 0x80 && base[0].unicode() >= 0x20)
        to += char(base[0].unicode());
    else
        to += '?';
}

bool DxfWriter::encodable(char16_t c) const
{
    if (c < 0x80)
        return true;
    if (encoder_) {
        // A fresh encoder for each test keeps this method const and leaves no error state in the
        // one that encode uses. The conditions are those of encode: a character that passes here
        // is one that encode writes without a replacement.
        QStringEncoder e(encoder_->name());
        const QByteArray b = e.encode(QStringView(&c, 1));
        return !e.hasError() && !b.isEmpty() && b != "?";
    }
    if (c >= 0xA0 && c <= 0xFF)
        return true;
    return std::find(std::begin(Cp1252High), std::end(Cp1252High), c) != std::end(Cp1252High) &&
           !(c >= 0x80 && c <= 0x9F);
}

QString DxfWriter::tableName(NameKind kind, const QString &name)
{
    if (!mapNames_)
        return name;
    QHash<QString, QString> &names = names_[kind];
    // A name already met gets the same answer, whatever has been taken since; this is what keeps
    // the table entry and the references to it equal.
    const auto it = names.constFind(name);
    if (it != names.cend())
        return *it;
    QSet<QString> &taken = taken_[kind];
    // The same name in other letter cases is the same table entry.
    const QString upper = name.toUpper();
    // Searched once for each new spelling, as the result is stored under it: when "Muri" is known,
    // "MURI" is written as "Muri" was, and no second entry appears.
    for (auto i = names.cbegin(); i != names.cend(); ++i)
        if (i.key().toUpper() == upper)
            return names.insert(name, *i).value();
    if (std::all_of(name.begin(), name.end(), [this](QChar c) { return encodable(c.unicode()); })) {
        taken.insert(upper);
        return names.insert(name, name).value();
    }
    QString legal;
    for (const QChar c : name) {
        if (encodable(c.unicode())) {
            legal += c;
            continue;
        }
        // The letter is changed and the rest kept: in a code page without the two letters, "Łódź"
        // becomes "_ódz", as ź decomposes to z and Ł does not decompose.
        const QString base = QString(c).normalized(QString::NormalizationForm_D);
        const char16_t b = base.isEmpty() ? 0 : base[0].unicode();
        legal += (b < 0x80 && QChar(b).isLetterOrNumber()) ? QChar(b) : QChar(u'_');
    }
    QString written = legal;
    // Numbers are tried from 2 until the name is free in any letter case: with "_A" in use,
    // another name that turns into "_A" is written "_A_2", and the next "_A_3".
    for (int n = 2; taken.contains(written.toUpper()); ++n)
        written = legal + QLatin1Char('_') + QString::number(n);
    taken.insert(written.toUpper());
    // Counted once for each changed name, not at each use: later uses return from the lookup, and
    // other letter cases from the search.
    ++renamed_;
    return names.insert(name, written).value();
}

// The names that stay as they are are taken before any is changed, and the changed ones are
// given in the order of their tables, so that the same plan is written the same way each time.
void DxfWriter::reserveNames()
{
    mapNames_ = v_ <= 12;
    if (!mapNames_)
        return;
    const auto keep = [this](NameKind kind, const QString &name) {
        if (std::all_of(name.begin(), name.end(), [this](QChar c) { return encodable(c.unicode()); }))
            taken_[kind].insert(name.toUpper());
    };
    for (const auto &l : d_.Layers)
        keep(LayerNames, l->LayerName());
    for (const auto &b : d_.Blocks)
        keep(BlockNames, b->BlockName());
    // The second pass gives every table name its written form. A name that occurs just in an
    // entity gets its form at first use, when the names of the tables already have theirs.
    for (const auto &l : d_.Layers)
        tableName(LayerNames, l->LayerName());
    for (const auto &b : d_.Blocks)
        tableName(BlockNames, b->BlockName());
}

// One record's pairs: each pair the model holds is counted, and the pairs it does not hold go back
// after as many held pairs as stood before them in the file.
class DxfWriter::Rec {
public:
    Rec(DxfWriter &w, const DxfExtraTags *extras) : w_(w), x_(extras) {}
    // The remaining kept pairs are written on destruction, so a Rec must end before the next group
    // 0 is written; otherwise they would land in the following record.
    ~Rec() { end(); }
    template <class V>
    void k(int code, const V &value)
    {
        // A point stays whole: nothing goes between its x and its y and z.
        const bool yz = (code >= 20 && code <= 28) || (code >= 30 && code <= 37) || code == 220 || code == 230;
        if (!yz)
            flushTo(known_);
        w_.pair(code, value);
        ++known_;
        // Group codes end at 1071, which sets the size of the bitset; a code outside it is written
        // but not remembered.
        if (code >= 0 && code < 1072)
            seen_.set(size_t(code));
    }
    // A pair that is no field of the model (markers, fixed lines).
    template <class V>
    void fixed(int code, const V &value)
    {
        // A fixed pair is not counted in known_: the kept pairs' positions count modelled pairs
        // alone, and counting this one would bring them out too early. Markers are dropped when
        // the record brings its own.
        if (!markersFromFile_ || code != 100)
            w_.pair(code, value);
    }
    bool seen(int code) const { return seen_.test(size_t(code)); }
    void end()
    {
        // Larger than any position, so that every kept pair not yet written goes out, in its
        // order.
        flushTo(1 << 30);
    }
    // To be set before the first fixed() call, when the kept pairs hold 100 groups of their own.
    bool markersFromFile_ = false;

private:
    void flushTo(int n)
    {
        if (!x_)
            return;
        // A kept pair at position 2 waits until two modelled pairs are out and goes before the
        // third. The list is walked once from front to back, so the positions have to be in rising
        // order.
        while (next_ < x_->size() && (*x_)[next_].position <= n) {
            const DxfTag &t = (*x_)[next_++].tag;
            if (w_.keepExtra(t.code))
                w_.pair(t.code, t.value);
        }
    }
    DxfWriter &w_;
    const DxfExtraTags *x_;
    size_t next_ = 0;
    int known_ = 0;
    std::bitset<1072> seen_;
};

// One entity's pairs in the order of its kind's layout: the modelled pairs and the kept pairs
// whose group the layout declares go to their place, the layout's markers are written from version
// 13, and every other kept pair goes back after the pair it followed in the file. Extended data
// stays last.
class DxfWriter::EntityOut {
public:
    // The members are initialised in the order of their declaration: the scratch is taken first,
    // because x_ and out_ refer into it. base_ marks where this entity's values begin, after those
    // of an entity still being written.
    EntityOut(DxfWriter &w, const DxfEntityLayout *layout, const PlanixEntity &e)
        : w_(w), l_(layout), s_(take(w)), x_(e.KeptPairs(s_->kept)), out_(s_->out), base_(w.values_.size())
    {
    }
    ~EntityOut()
    {
        // Cuts `values_` back to where this entity began, so nested entities must end in reverse
        // order of their start. The vectors are emptied but keep their memory, and the scratch
        // goes back for the next entity. Nothing is written here: without end() the entity's pairs
        // are lost.
        w_.values_.resize(base_);
        s_->out.clear();
        s_->anchored.clear();
        s_->held.clear();
        w_.spare_.push_back(std::move(s_));
    }
    // The value is encoded at once but goes to the file in end(), when the order is known.
    void k(int code, const QString &value)
    {
        const size_t at = w_.values_.size();
        w_.encode(value, w_.values_);
        add(code, at);
    }
    void k(int code, const DxfNum &value)
    {
        const size_t at = w_.values_.size();
        w_.values_.append(value.view());
        add(code, at);
    }
    template <class V>
    void fixed(int code, const V &value) { k(code, value); }
    // The pairs up to endList() are one collection: they keep their order at the place of `code`.
    void list(int code)
    {
        // Gives the pairs that follow one shared rank. A light polyline's vertices depend on it:
        // 10, 20, 42, 10, 20 stay in that order, where ranks of their own would gather the 10s,
        // then the 20s, then the 42s.
        const int r = l_ ? l_->rank(code) : -1;
        listRank_ = r < 0 ? Unranked : r;
    }
    void endList() { listRank_ = -1; }
    bool seen(int code) const { return seen_.test(size_t(code)); }
    void end();

private:
    // Sorts after every place of a layout. It has to stay above the number of items of any layout,
    // since ranks and item indexes are compared with it.
    static constexpr int Unranked = 1 << 20;
    using Out = EntityScratch::Out;
    static std::unique_ptr<EntityScratch> take(DxfWriter &w)
    {
        if (w.spare_.empty())
            return std::make_unique<EntityScratch>();
        std::unique_ptr<EntityScratch> s = std::move(w.spare_.back());
        w.spare_.pop_back();
        return s;
    }
    void add(int code, size_t at)
    {
        // An open list decides first, then the layout. A code that the layout lacks gets Unranked
        // and so follows the placed pairs, in the order of giving.
        const int rank = listRank_ >= 0 ? listRank_ : (l_ ? l_->rank(code) : -1);
        out_.push_back({code, uint32_t(at), uint32_t(w_.values_.size() - at), rank < 0 ? Unranked : rank,
                        int(out_.size()), -1});
        if (code >= 0 && code < 1072)
            seen_.set(size_t(code));
    }
    DxfWriter &w_;
    // May be null, for a kind without a layout: the pairs then leave in the order they were given,
    // and no markers are written.
    const DxfEntityLayout *l_;
    std::unique_ptr<EntityScratch> s_;
    const DxfExtraTags &x_;
    std::vector<Out> &out_;
    size_t base_;
    int listRank_ = -1;
    std::bitset<1072> seen_;
};

// Puts the entity into the buffer. It sorts the modelled and the placed kept pairs, walks them
// while writing the layout's markers at their places, lets each anchored pair follow its
// predecessor, and adds the leftovers and the extended data. It must be called once, before
// anything else of the file is written after this entity.
void DxfWriter::EntityOut::end()
{
    // Extended data (from the first group 1000 or above) is written last, as it stood.
    size_t tail = x_.size();
    for (size_t i = 0; i < x_.size(); ++i)
        if (x_[i].tag.code >= 1000) {
            tail = i;
            break;
        }
    std::vector<int> &anchored = s_->anchored;
    bool group102 = false, embedded = false;
    for (size_t i = 0; i < tail; ++i) {
        const DxfTag &t = x_[i].tag;
        // From a group 101 on, the pairs belong to an embedded object that reuses the entity's
        // group codes; they stay anchored, so that none is pulled to the place of its namesake.
        if (t.code == 101)
            embedded = true;
        // The pairs between 102 "{" and 102 "}" move together with their braces: a 330 in such a
        // group must not go to the layout's place for 330.
        const bool chained = embedded || group102 || t.code == 102;
        if (t.code == 102)
            group102 = t.value.startsWith(u'{');
        const int r = l_ ? l_->rank(t.code) : -1;
        // The large sequence number puts a kept pair after the modelled pairs of the same rank,
        // and i keeps the kept ones in file order.
        if (!chained && r >= 0)
            out_.push_back({t.code, 0, 0, r, 1000000 + int(i), int(i)});
        else
            anchored.push_back(int(i));
    }
    const auto before = [](const Out &a, const Out &b) { return a.rank != b.rank ? a.rank < b.rank : a.seq < b.seq; };
    // The writer gives most records in their layout's order already.
    if (!std::is_sorted(out_.begin(), out_.end(), before))
        std::stable_sort(out_.begin(), out_.end(), before);
    std::vector<char> &done = s_->done;
    done.assign(x_.size(), 0);
    // The pair is marked as done even when the version leaves it out, so that no later pass takes
    // it up again.
    auto emitExtra = [&](int i) {
        done[size_t(i)] = 1;
        const DxfTag &t = x_[size_t(i)].tag;
        if (w_.keepExtra(t.code))
            w_.pair(t.code, t.value);
    };
    // The kept pairs after (code, occurrence); with `before`, also those whose pair is missing
    // and would stand before that place of the layout.
    auto flush = [&](int code, int occurrence, int before) {
        // Walks in file order, so that several pairs kept after the same one come out in the order
        // they had.
        for (int i : anchored) {
            if (done[size_t(i)])
                continue;
            const DxfExtraTag &x = x_[size_t(i)];
            bool due = x.after == code && x.afterOccurrence == occurrence;
            // The pair it followed may not be written this time, for instance a value that is now
            // zero. Once the walk passes that pair's place in the layout, waiting longer would
            // bring the kept pair out too late. Markers and pairs at the very start are matched by
            // the first test alone.
            if (!due && before >= 0 && l_ && x.after != 100 && x.after >= 0) {
                const int r = l_->rank(x.after);
                due = r >= 0 && r < before;
            }
            if (due)
                emitExtra(i);
        }
    };
    // The kept pairs whose `after` is -1 open the entity, ahead of the first marker.
    flush(-1, 0, -1);
    size_t mi = 0;
    auto markersBefore = [&](size_t limit) {
        if (!l_)
            return;
        const auto &items = l_->items();
        // Ranks and item indexes are on one scale, and `mi` never goes back, so each marker is
        // handled once. For markers the occurrence handed to flush is the item's index, not a
        // count.
        for (; mi < items.size() && mi < limit; ++mi) {
            if (!items[mi].marker)
                continue;
            // The marker itself needs version 13, but the pairs anchored to it are released for
            // older versions as well; emitExtra decides whether they are written.
            if (w_.v_ >= 13)
                w_.pair(100, QLatin1String(items[mi].marker));
            flush(100, int(mi), -1);
        }
    };
    std::vector<std::pair<int, int>> &held = s_->held;
    for (const Out &o : out_) {
        markersBefore(size_t(o.rank));
        // -2 matches no pair's `after`, so this call releases just those whose predecessor is
        // missing and whose place is now past.
        if (o.rank != Unranked)
            flush(-2, 0, o.rank);
        if (o.extra >= 0) {
            emitExtra(o.extra);
            continue;
        }
        w_.pair(o.code, std::string_view(w_.values_).substr(o.at, o.size));
        // n is which occurrence of this code has just been written: the second group 10 gives 2
        // and releases the kept pairs with after = 10 and afterOccurrence = 2. The list of codes
        // is short, so it is searched in line.
        int n = 0;
        for (auto &h : held)
            if (h.first == o.code)
                n = ++h.second;
        if (n == 0)
            held.emplace_back(o.code, n = 1);
        flush(o.code, n, -1);
    }
    // Markers that stand behind the last written pair of the layout are still due.
    markersBefore(size_t(Unranked));
    // What found no place by now goes here, ahead of the extended data, so that no kept pair is
    // lost.
    for (int i : anchored)
        if (!done[size_t(i)])
            emitExtra(i);
    // Codes below 1000 can stand in this part too, and release 12 may not take them, hence the
    // test.
    for (size_t i = tail; i < x_.size(); ++i)
        if (w_.keepExtra(x_[i].tag.code))
            w_.pair(x_[i].tag.code, x_[i].tag.value);
}

// --- handles ---------------------------------------------------------------------------------------

void DxfWriter::seedHandles()
{
    // $HANDSEED itself is left out: it is no handle in use, and counting it would move the next
    // write's handles up each time.
    const QString seed = d_.HANDSEED;
    d_.HANDSEED.clear();
    uint64_t h = d_.HighestHandle();
    d_.HANDSEED = seed;
    // Records kept raw hold their handle in their own pairs, under 5 or 105. They are searched as
    // well, so that take() gives no handle that stands in one of them.
    auto scan = [&h](const DxfTags &tags) {
        for (const DxfTag &t : tags)
            if (t.code == 5 || t.code == 105)
                h = std::max(h, DxfHandleValue(t.value));
    };
    for (const auto &o : d_.Objects)
        scan(o->RawTags);
    for (const auto &s : d_.ExtraTables)
        scan(s.tags);
    for (const auto &s : d_.ExtraSections)
        scan(s.tags);
    for (const auto &[name, tags] : d_.TableHeaderTags)
        scan(tags);
    auto entities = [&](const PlanixCollection<PlanixEntity> &c) {
        for (const auto &e : c)
            scan(e->RawTags());
    };
    entities(d_.Entities);
    for (const auto &b : d_.Blocks)
        entities(b->Entities);
    next_ = h + 1;
}

// True when a record of the model holds `handle` (its own, not a reference).
bool DxfWriter::handleInUse(const QString &handle) const
{
    // Handles are compared as numbers and not as texts. The search covers objects, block records,
    // blocks with their ends, and the drawing's own entities.
    const uint64_t h = DxfHandleValue(handle);
    auto same = [h](const QString &x) { return DxfHandleValue(x) == h; };
    for (const auto &o : d_.Objects)
        if (same(o->Handle()))
            return true;
    for (const auto &r : d_.BlockRecords)
        if (same(r->Handle()))
            return true;
    for (const auto &b : d_.Blocks)
        if (same(b->Handle()) || same(b->EndBlockHandle()))
            return true;
    for (const auto &e : d_.Entities)
        if (e->HandleNumber() == h)
            return true;
    return false;
}

// Gives every record that is written with a handle one of its own, before the header is written,
// so that $HANDSEED can name the next free handle.
void DxfWriter::prepare(bool onlyEntities)
{
    // Seeding comes first, since give() takes from the counter it sets. The handles given here are
    // stored in the model, so the next write finds and keeps them.
    seedHandles();
    reserveNames();
    const bool h13 = v_ >= 13;
    auto entityHandles = [&](const PlanixCollection<PlanixEntity> &list) {
        for (int i = 1; i <= list.Count(); ++i) {
            // Collections are counted from 1. An entity with raw pairs is passed over, because it
            // writes the handle that stands among them.
            PlanixEntity &e = *list.Item(i);
            if (e.RawTags().empty())
                give(e.Handle(), [&](const QString &s) { e.setHandle(s); });
            if (!h13)
                continue;
            // A light polyline written for version 13 becomes a POLYLINE with VERTEX records and a
            // SEQEND, and these need handles that the light form does without.
            const bool poly = isType(e.EntityType(), "POLYLINE") || (isType(e.EntityType(), "LWPOLYLINE") && v_ == 13);
            if (poly) {
                for (const auto &vx : e.Vertexes)
                    give(vx->Handle(), [&](const QString &s) { vx->setHandle(s); });
                give(e.SeqEndHandle(), [&](const QString &s) { e.setSeqEndHandle(s); });
            }
            // Past the last entity the item is null, which the test allows for. An insert's SEQEND
            // needs a handle when attributes follow the insert.
            const auto nextE = list.Item(i + 1);
            if (isType(e.EntityType(), "INSERT") && nextE && isType(nextE->EntityType(), "ATTRIB"))
                give(e.SeqEndHandle(), [&](const QString &s) { e.setSeqEndHandle(s); });
        }
    };
    entityHandles(d_.Entities);
    if (!onlyEntities && h13) {
        for (const auto &b : d_.Blocks) {
            give(b->Handle(), [&](const QString &s) { b->setHandle(s); });
            give(b->EndBlockHandle(), [&](const QString &s) { b->setEndBlockHandle(s); });
            entityHandles(b->Entities);
        }
        auto records = [&](auto &c) {
            for (const auto &r : c)
                give(r->Handle(), [&](const QString &s) { r->setHandle(s); });
        };
        // A block record without a handle whose layout names the handle it should have (files of
        // release 12 that carry objects): it takes that handle, so that the layout finds it.
        for (const auto &br : d_.BlockRecords) {
            if (!br->Handle().trimmed().isEmpty())
                continue;
            QString layout;
            // Group 340 among the kept pairs of a block record names its layout.
            for (const auto &x : br->ExtraTags)
                if (x.tag.code == 340)
                    layout = x.tag.value.trimmed();
            if (layout.isEmpty())
                continue;
            for (const auto &o : d_.Objects) {
                if (o->Handle().compare(layout, Qt::CaseInsensitive) != 0 ||
                    o->ObjectType().compare(QLatin1String("LAYOUT"), Qt::CaseInsensitive) != 0)
                    continue;
                bool inLayout = false;
                QString owner;
                for (const DxfTag &t : o->RawTags) {
                    // Group 330 occurs in more than one part of a layout object. The one wanted
                    // stands after the AcDbLayout marker, so the flag is set and cleared at each
                    // marker.
                    if (t.code == 100)
                        inLayout = t.value.trimmed() == QLatin1String("AcDbLayout");
                    else if (inLayout && t.code == 330)
                        owner = t.value.trimmed();
                }
                const uint64_t h = DxfHandleValue(owner);
                // Below next_ the counter cannot give this handle again, and no other record may
                // hold it. This has to come before records(d_.BlockRecords), which would fill the
                // gap with a fresh handle.
                if (h != 0 && h < next_ && !handleInUse(owner))
                    br->setHandle(owner);
            }
        }
        records(d_.ViewPorts);
        records(d_.LineTypes);
        records(d_.Layers);
        records(d_.Styles);
        records(d_.Views);
        records(d_.UCSs);
        records(d_.AppIDs);
        records(d_.DimStyles);
        records(d_.BlockRecords);
        // The STYLE table is not among these, because the model has no field for its handle;
        // tableHead finds or takes one for it.
        for (QString *t : {&d_.VPortTableHandle, &d_.LineTypeTableHandle, &d_.LayerTableHandle, &d_.ViewTableHandle,
                           &d_.UCSTableHandle, &d_.AppIDTableHandle, &d_.DimStyleTableHandle,
                           &d_.BlockRecordTableHandle})
            give(*t, [t](const QString &s) { *t = s; });

        // What a version 13 file needs and the model lacks.
        addModel_ = !d_.BlockExists(QStringLiteral("*MODEL_SPACE")) && !d_.BlockExists(QStringLiteral("$MODEL_SPACE"));
        addPaper_ = !d_.BlockExists(QStringLiteral("*PAPER_SPACE")) && !d_.BlockExists(QStringLiteral("$PAPER_SPACE"));
        addLayer0_ = !d_.LayerExists(QStringLiteral("0"));
        for (const char *n : {"BYBLOCK", "BYLAYER", "CONTINUOUS"})
            if (!d_.LineTypeExists(QLatin1String(n)))
                addLineTypes_ << QLatin1String(n);
        // Names are compared in the version 13 spelling and in capitals, so that $MODEL_SPACE and
        // *Model_Space count as one and no second record is added.
        QSet<QString> named;
        for (const auto &r : d_.BlockRecords)
            named.insert(spaceName(r->BlockName(), 13).toUpper());
        for (const auto &b : d_.Blocks) {
            const QString n = spaceName(b->BlockName(), 13).toUpper();
            if (!named.contains(n)) {
                named.insert(n);
                addBlockRecords_ << n;
            }
        }
        // Both spaces need a record, even when the drawing has neither the block nor the record;
        // those that the blocks already brought in are skipped.
        for (const char *n : {"*MODEL_SPACE", "*PAPER_SPACE"})
            if (!named.contains(QLatin1String(n)))
                addBlockRecords_ << QLatin1String(n);
    } else if (!onlyEntities) {
        // Of the additions, a release 12 file gets layer 0 alone; the lists of line types and
        // block records stay empty for it.
        addLayer0_ = !d_.LayerExists(QStringLiteral("0"));
    }
    // A drawing read from another program's file is saved by this one.
    if (!onlyEntities)
        d_.LASTSAVEDBY = QStringLiteral("Planix ActiveX Control");
    // The handles given from here on are not kept; none of them reaches this margin.
    handSeed_ = QString::number(next_ + 256, 16).toUpper();
}

// --- file frame ----------------------------------------------------------------------------------

void DxfWriter::header()
{
    const PlanixDrawing &d = d_;
    const int v = v_;
    pair(0, QStringLiteral("SECTION"));
    pair(2, QStringLiteral("HEADER"));
    QSet<QString> written;
    // Remembers the names written, so that a variable also present among the drawing's extras does
    // not appear twice.
    auto var = [&](const char *name) {
        pair(9, QLatin1Char('$') + QLatin1String(name));
        written.insert(QLatin1String(name));
    };
    const bool o10 = v > 10;
    // The viewport settings of the oldest versions: the drawing's own when it is that old, else
    // those of its active viewport.
    std::optional<PlanixViewportSettings> old;
    if (v <= 10) {
        const auto vp = d.ViewPorts.Item(1);
        // When neither case applies, `old` stays empty and the loop leaves out the variables
        // marked OldViewport.
        if (d.DXFVersionNumber <= 10) {
            old = d.ViewportSettings;
        } else if (vp && vp->ViewPortName() == QLatin1String("*ACTIVE")) {
            PlanixViewportSettings s;
            s.FASTZOOM = vp->FastZoomSetting();
            s.GRIDMODE = vp->GridOnOff();
            s.GRIDUNITx = vp->GridSpacingX();
            s.GRIDUNITy = vp->GridSpacingY();
            s.SNAPANG = vp->SnapRotationAngle();
            s.SNAPBASEx = vp->SnapBasePointX();
            s.SNAPBASEy = vp->SnapBasePointY();
            s.SNAPMODE = vp->SnapOnOff();
            s.SNAPSTYLE = vp->SNAPSTYLE();
            s.SNAPUNITx = vp->SnapSpacingX();
            s.SNAPUNITy = vp->SnapSpacingY();
            s.VIEWCTRx = vp->Xc();
            s.VIEWCTRy = vp->Yc();
            s.VIEWDIRx = vp->ViewDirectionX();
            s.VIEWDIRy = vp->ViewDirectionY();
            s.VIEWDIRz = vp->ViewDirectionZ();
            s.VIEWSIZE = vp->ViewHeight();
            old = s;
        }
    }
    PlanixViewportSettings none;
    // The header table's accessors want a mutable header; here they are just read through.
    PlanixHeader &h = const_cast<PlanixDrawing &>(d);
    // Whole days, without the time; used for a date of the drawing that is still 0.
    const double today = std::floor(SerialNow()) + 2415019;

    // The table fixes the order of the variables. In the switch, `continue` goes on with the next
    // variable of the loop, while `break` goes on to write this one.
    for (const DxfHeaderVariable &x : DxfHeaderVariables()) {
        switch (x.when) {
        case DxfHeaderWhen::Always: break;
        case DxfHeaderWhen::After10: if (!o10) continue; break;
        case DxfHeaderWhen::After2000: if (v <= 2000) continue; break;
        case DxfHeaderWhen::OldViewport: if (!old) continue; break;
        case DxfHeaderWhen::WhenSet: if (v < 13) continue; break;
        case DxfHeaderWhen::Never: continue;
        }
        PlanixViewportSettings &s = old ? *old : none;
        // Gives the address of component i of a variable, or null when it has no such component;
        // the kind says which type to read there.
        auto at = [&](int i) { return x.at[i] ? x.at[i](h, s) : nullptr; };
        if (x.when == DxfHeaderWhen::WhenSet) {
            // "Set" means different from zero or not empty. The point kinds have no test here and
            // count as not set, so they would be left out.
            const void *m = at(0);
            const bool set = x.kind == DxfHeaderKind::I16    ? *static_cast<const int16_t *>(m) != 0
                             : x.kind == DxfHeaderKind::F32  ? *static_cast<const float *>(m) != 0
                             : x.kind == DxfHeaderKind::F64  ? *static_cast<const double *>(m) != 0
                             : x.kind == DxfHeaderKind::Text ? !static_cast<const QString *>(m)->isEmpty()
                                                             : false;
            if (!set)
                continue;
        }
        var(x.name);
        if (x.kind == DxfHeaderKind::PointF || x.kind == DxfHeaderKind::PointD) {
            const bool dbl = x.kind == DxfHeaderKind::PointD;
            double c[3] = {0, 0, 0};
            for (int i = 0; i < 3; ++i)
                if (void *m = at(i))
                    c[i] = dbl ? *static_cast<double *>(m) : double(*static_cast<float *>(m));
            // A direction of 0, 0, 0 is no direction: under the UnitX rule it is written 1, 0, 0,
            // and under UnitY 0, 1, 0. Any other value is left alone.
            const bool zero = c[0] == 0 && c[1] == 0 && c[2] == 0;
            if (zero && x.rule == DxfHeaderRule::UnitX)
                c[0] = 1;
            if (zero && x.rule == DxfHeaderRule::UnitY)
                c[1] = 1;
            // The third coordinate needs both a field to read and a version above 10, unless the
            // variable asks for it in every version. The codes follow from i: 10, 20, 30.
            const int n = x.at[2] && (o10 || x.zAlways) ? 3 : 2;
            for (int i = 0; i < n; ++i)
                pair(10 * (i + 1), dbl ? real(c[i]) : realF(float(c[i])));
            continue;
        }
        // The rules that work out their value write it and go on to the next variable; the others
        // fall through to the plain writing by kind below.
        switch (x.rule) {
        case DxfHeaderRule::Version: pair(x.code, versionText(v, d.ACADVersion)); continue;
        case DxfHeaderRule::CodePage: pair(x.code, codePage_); continue;
        case DxfHeaderRule::TextStyle:
            pair(x.code, d.CurrentTextStyle().isEmpty() ? QStringLiteral("STANDARD") : d.CurrentTextStyle());
            continue;
        case DxfHeaderRule::Layer: {
            QString layer = d.CurrentLayer;
            if (layer.isEmpty())
                layer = d.Layers.isEmpty() ? QStringLiteral("0") : d.Layers.Item(1)->LayerName();
            // Goes through tableName, so that the header names the layer in the form its table
            // entry has.
            pair(x.code, tableName(LayerNames, layer));
            continue;
        }
        case DxfHeaderRule::LineType:
            pair(x.code, d.CurrentLineType.isEmpty() ? QStringLiteral("BYLAYER") : d.CurrentLineType);
            continue;
        case DxfHeaderRule::Color: pair(x.code, num(d.CurrentColor())); continue;
        // Handles are written from version 13 on.
        case DxfHeaderRule::Handling: pair(x.code, num(v <= 12 ? 0 : 1)); continue;
        // Up to version 12 the drawing's own text is written back; later versions get the seed
        // worked out for this write.
        case DxfHeaderRule::HandSeed: pair(x.code, v <= 12 ? d.HANDSEED : handSeed_); continue;
        case DxfHeaderRule::DateStamp: {
            const double t = *static_cast<double *>(at(0));
            pair(x.code, signBlankReal(t == 0 ? today : t));
            continue;
        }
        case DxfHeaderRule::Duration:
        case DxfHeaderRule::SignBlank: pair(x.code, signBlankReal(*static_cast<double *>(at(0)))); continue;
        default: break;
        }
        const void *m = at(0);
        switch (x.kind) {
        case DxfHeaderKind::I16: pair(x.code, num(*static_cast<const int16_t *>(m))); break;
        case DxfHeaderKind::F32: pair(x.code, realF(*static_cast<const float *>(m))); break;
        case DxfHeaderKind::F64: pair(x.code, real(*static_cast<const double *>(m))); break;
        case DxfHeaderKind::Text: pair(x.code, *static_cast<const QString *>(m)); break;
        default: break;
        }
    }
    // Variables of the file that the model does not hold, as they stood.
    for (const DxfHeaderExtra &x : d.Extras) {
        // A variable whose pairs would all be dropped for this version is left out whole;
        // otherwise its name would stand in the header without a value.
        if (written.contains(x.name) ||
            std::none_of(x.tags.begin(), x.tags.end(), [&](const DxfTag &t) { return keepExtra(t.code); }))
            continue;
        pair(9, QLatin1Char('$') + x.name);
        writeTags(x.tags);
    }
    pair(0, QStringLiteral("ENDSEC"));
}

void DxfWriter::classes()
{
    pair(0, QStringLiteral("SECTION"));
    pair(2, QStringLiteral("CLASSES"));
    for (const auto &c : d_.Classes) {
        pair(0, QStringLiteral("CLASS"));
        Rec r(*this, &c->ExtraTags);
        r.k(1, c->RecordName());
        r.k(2, c->CppClassName());
        r.k(3, c->ApplicationName());
        r.k(90, num(c->ProxyFlags()));
        // The instance count is a group of the versions after 2000.
        if (v_ > 2000)
            r.k(91, num(c->InstanceCount()));
        r.k(280, num(c->WasAProxyFlag()));
        r.k(281, num(c->IsAnEntityFlag()));
    }
    pair(0, QStringLiteral("ENDSEC"));
}

// --- tables ----------------------------------------------------------------------------------------

void DxfWriter::tableHead(const char *name, const QString &handle, int count)
{
    pair(0, QStringLiteral("TABLE"));
    pair(2, QLatin1String(name));
    // Two ways: with pairs kept from the read, the head is rebuilt around them; without, a plain
    // one is written at the end of the method.
    const auto it = d_.TableHeaderTags.find(QLatin1String(name));
    if (it != d_.TableHeaderTags.end() && !it->second.empty()) {
        // The table's own pairs as read, with the count of the records written now; its handle is
        // the one the model holds (given before the write when the file had none).
        QString own = handle;
        bool marker = false;
        for (const DxfTag &t : it->second) {
            // The model's handle comes first, then the one among the kept pairs, and a new one is
            // the last resort.
            if (t.code == 5 && own.isEmpty())
                own = t.value;
            marker = marker || t.code == 100;
        }
        if (v_ >= 13)
            pair(5, own.isEmpty() ? take() : own);
        bool counted = false;
        for (const DxfTag &t : it->second) {
            // The first 70 is the number of records and is replaced, as records may have come or
            // gone since the read. A missing symbol table marker is put just before it; a later 70
            // passes as it stands.
            if (t.code == 70 && !counted) {
                if (v_ >= 13 && !marker)
                    pair(100, QStringLiteral("AcDbSymbolTable"));
                pair(70, num(count));
                counted = true;
            } else if (t.code != 5 && keepExtra(t.code)) {
                pair(t.code, t.value);
            }
        }
        // The kept pairs had no count: it is added at the end, with the marker in front when that
        // is missing too.
        if (!counted) {
            if (v_ >= 13 && !marker)
                pair(100, QStringLiteral("AcDbSymbolTable"));
            pair(70, num(count));
        }
        return;
    }
    if (v_ >= 13) {
        pair(5, handle.isEmpty() ? take() : handle);
        pair(100, QStringLiteral("AcDbSymbolTable"));
        // A table of dimension styles carries a second marker from the versions after 14.
        if (v_ > 14 && std::strcmp(name, "DIMSTYLE") == 0)
            pair(100, QStringLiteral("AcDbDimStyleTable"));
    }
    pair(70, num(count));
}

template <class R, class F>
void DxfWriter::table(const char *name, const char *marker, const QString &handle, const PlanixCollection<R> &c,
                      F body, int handleCode)
{
    tableHead(name, handle, c.Count());
    for (const auto &rec : c) {
        pair(0, QLatin1String(name));
        Rec r(*this, &rec->ExtraTags);
        r.markersFromFile_ = hasMarkers(rec->ExtraTags);
        if (v_ >= 13) {
            // The code is a parameter because a DIMSTYLE record uses 5 for DIMBLK; its handle goes
            // under 105.
            r.k(handleCode, rec->Handle());
            r.fixed(100, QStringLiteral("AcDbSymbolTableRecord"));
            r.fixed(100, QLatin1String(marker));
        }
        body(r, *rec);
    }
    pair(0, QStringLiteral("ENDTAB"));
}

void DxfWriter::tables()
{
    pair(0, QStringLiteral("SECTION"));
    pair(2, QStringLiteral("TABLES"));
    const int v = v_;
    // The tables are written in a fixed order, each with a count that has to match the records
    // after it. VPORT, UCS, APPID and DIMSTYLE need a version above 10, BLOCK_RECORD version 13.
    if (v > 10)
        table("VPORT", "AcDbViewportTableRecord", d_.VPortTableHandle, d_.ViewPorts, [&](Rec &r, const PlanixViewport &p) {
            r.k(2, p.ViewPortName());
            r.k(70, num(p.Flag()));
            r.k(10, realF(p.Xl()));
            r.k(20, realF(p.Yl()));
            r.k(11, realF(p.Xr()));
            r.k(21, realF(p.Yr()));
            r.k(12, realF(p.Xc()));
            r.k(22, realF(p.Yc()));
            r.k(13, realF(p.SnapBasePointX()));
            r.k(23, realF(p.SnapBasePointY()));
            r.k(14, realF(p.SnapSpacingX()));
            r.k(24, realF(p.SnapSpacingY()));
            r.k(15, realF(p.GridSpacingX()));
            r.k(25, realF(p.GridSpacingY()));
            r.k(16, realF(p.ViewDirectionX()));
            r.k(26, realF(p.ViewDirectionY()));
            r.k(36, realF(p.ViewDirectionZ()));
            r.k(17, realF(p.ViewTargetX()));
            r.k(27, realF(p.ViewTargetY()));
            r.k(37, realF(p.ViewTargetZ()));
            r.k(40, realF(p.ViewHeight()));
            r.k(41, realF(p.ViewPortAspectRatio()));
            r.k(42, realF(p.LensLength()));
            r.k(43, realF(p.FrontClippingPlane()));
            r.k(44, realF(p.BackClippingPlane()));
            r.k(50, realF(p.SnapRotationAngle()));
            r.k(51, realF(p.ViewTwistAngle()));
            r.k(71, num(p.ViewMode()));
            r.k(72, num(p.CircleZoomPercent()));
            r.k(73, num(p.FastZoomSetting()));
            r.k(74, num(p.UCSICONSetting()));
            r.k(75, num(p.SnapOnOff()));
            r.k(76, num(p.GridOnOff()));
            r.k(77, num(p.SNAPSTYLE()));
            r.k(78, num(p.SNAPISOPAIR()));
        });

    // LTYPE, with the standard line types a version 13 file needs and the model lacks.
    // A release 12 file holds no BYBLOCK and BYLAYER entries: the head counts what is written.
    const auto byName = [](const PlanixLineType &lt) {
        return lt.LineTypeName() == QLatin1String("BYBLOCK") || lt.LineTypeName() == QLatin1String("BYLAYER");
    };
    // The added types plus the drawing's own, less the two that the loop below skips for release
    // 12; both use byName, so that count and records agree.
    int lineTypes = int(addLineTypes_.size());
    for (const auto &lt : d_.LineTypes)
        lineTypes += !(v <= 12 && byName(*lt));
    tableHead("LTYPE", d_.LineTypeTableHandle, lineTypes);
    // Written before the drawing's own types. The list is filled by prepare() from version 13 on,
    // which is why handle and markers need no test here.
    for (const QString &n : addLineTypes_) {
        pair(0, QStringLiteral("LTYPE"));
        pair(5, take());
        pair(100, QStringLiteral("AcDbSymbolTableRecord"));
        pair(100, QStringLiteral("AcDbLinetypeTableRecord"));
        pair(2, n);
        pair(70, num(0));
        pair(3, n == QLatin1String("CONTINUOUS") ? QStringLiteral("Solid line") : QString());
        pair(72, num(65));
        pair(73, num(0));
        pair(40, real(0));
    }
    for (const auto &lt : d_.LineTypes) {
        if (v <= 12 && byName(*lt))
            continue;
        pair(0, QStringLiteral("LTYPE"));
        Rec r(*this, &lt->ExtraTags);
        r.markersFromFile_ = hasMarkers(lt->ExtraTags);
        if (v >= 13) {
            r.k(5, lt->Handle());
            r.fixed(100, QStringLiteral("AcDbSymbolTableRecord"));
            r.fixed(100, QStringLiteral("AcDbLinetypeTableRecord"));
        }
        r.k(2, lt->LineTypeName());
        r.k(70, num(lt->Flag()));
        r.k(3, lt->DescriptiveText());
        r.k(72, num(lt->AlignmentCode()));
        r.k(73, num(lt->ElementsNumber()));
        r.k(40, realF(lt->PatternLength()));
        for (int i = 1; i <= lt->ElementsNumber(); ++i) {
            const auto el = lt->LineTypeElements.Item(i);
            if (!el)
                break;
            r.k(49, realF(el->DashDotSpaceLength()));
            // Version 13 gets the 74 of an element, but the shape, its pairs and the offsets are
            // written from 14 on.
            if (v >= 13)
                r.k(74, num(el->Complex()));
            if (v >= 14 && el->Complex() != 0) {
                r.k(75, num(el->ShapeNumber()));
                for (const DxfTag &t : el->ComplexTags)
                    r.k(t.code, t.value);
                r.k(44, realF(el->XOffset()));
                r.k(45, realF(el->YOffset()));
            }
        }
    }
    pair(0, QStringLiteral("ENDTAB"));

    // LAYER: plotted layers (no plot-style reference of our own).
    tableHead("LAYER", d_.LayerTableHandle, d_.Layers.Count() + (addLayer0_ ? 1 : 0));
    if (addLayer0_) {
        pair(0, QStringLiteral("LAYER"));
        if (v >= 13) {
            pair(5, take());
            pair(100, QStringLiteral("AcDbSymbolTableRecord"));
            pair(100, QStringLiteral("AcDbLayerTableRecord"));
        }
        pair(2, QStringLiteral("0"));
        pair(70, num(0));
        pair(62, num(7));
        pair(6, QStringLiteral("CONTINUOUS"));
    }
    for (const auto &l : d_.Layers) {
        pair(0, QStringLiteral("LAYER"));
        Rec r(*this, &l->ExtraTags);
        r.markersFromFile_ = hasMarkers(l->ExtraTags);
        if (v >= 13) {
            r.k(5, l->Handle());
            r.fixed(100, QStringLiteral("AcDbSymbolTableRecord"));
            r.fixed(100, QStringLiteral("AcDbLayerTableRecord"));
        }
        r.k(2, tableName(LayerNames, l->LayerName()));
        int flag = l->Flag();
        // The lowest bit of the flags follows the Frozen property, which may have changed since
        // the read: flags 4 on a frozen layer give 5, and 5 on a thawed one gives 4.
        flag = l->Frozen() ? (flag | 1) : (flag & ~1);
        r.k(70, num(flag));
        // The sign of the colour says whether the layer is on: colour 7 is written 7 when on and
        // -7 when off. The absolute value drops any sign already stored.
        const int colour = std::abs(int(l->Color()));
        r.k(62, num(l->LayerOn() ? colour : -colour));
        // A layer without a line type gets CONTINUOUS from version 13; older versions simply get
        // no group 6.
        if (!l->LineType().isEmpty())
            r.k(6, l->LineType());
        else if (v >= 13)
            r.k(6, QStringLiteral("CONTINUOUS"));
    }
    pair(0, QStringLiteral("ENDTAB"));

    // STYLE: the model keeps no handle of this table's own.
    tableHead("STYLE", {}, d_.Styles.Count());
    for (const auto &s : d_.Styles) {
        pair(0, QStringLiteral("STYLE"));
        Rec r(*this, &s->ExtraTags);
        r.markersFromFile_ = hasMarkers(s->ExtraTags);
        if (v >= 13) {
            r.k(5, s->Handle());
            r.fixed(100, QStringLiteral("AcDbSymbolTableRecord"));
            r.fixed(100, QStringLiteral("AcDbTextStyleTableRecord"));
        }
        r.k(2, s->StyleName());
        r.k(70, num(s->Flag()));
        r.k(40, realF(s->FixedTextHeight()));
        r.k(41, realF(s->WidthFactor()));
        r.k(42, realF(s->LastHeightUsed()));
        r.k(50, realF(s->Angle()));
        r.k(71, num(s->TextGenerationFlags()));
        r.k(3, s->FontFileName().trimmed());
        r.k(4, s->BigFontName().trimmed());
    }
    pair(0, QStringLiteral("ENDTAB"));

    table("VIEW", "AcDbViewTableRecord", d_.ViewTableHandle, d_.Views, [&](Rec &r, const PlanixView &w) {
        QString name = w.ViewName();
        // Up to version 13 a view's name may hold no blank: "Piano terra" is written Piano_terra.
        // The copy is changed, not the view.
        if (v <= 13)
            name.replace(u' ', u'_');
        r.k(2, name);
        r.k(70, num(w.Flag()));
        r.k(10, realF(w.Xc()));
        r.k(20, realF(w.Yc()));
        r.k(11, realF(w.ViewDirectionX()));
        r.k(21, realF(w.ViewDirectionY()));
        r.k(31, realF(w.ViewDirectionZ()));
        if (v > 10) {
            r.k(12, realF(w.ViewTargetX()));
            r.k(22, realF(w.ViewTargetY()));
            r.k(32, realF(w.ViewTargetZ()));
        }
        r.k(40, realF(w.ViewHeight()));
        r.k(41, realF(w.ViewWidth()));
        if (v > 10) {
            r.k(42, realF(w.LensLength()));
            r.k(43, realF(w.FrontClippingPlane()));
            r.k(44, realF(w.BackClippingPlane()));
            r.k(50, realF(w.ViewTwistAngle()));
            r.k(71, num(w.ViewMode()));
        }
    });
    if (v > 10) {
        table("UCS", "AcDbUCSTableRecord", d_.UCSTableHandle, d_.UCSs, [&](Rec &r, const PlanixUCS &u) {
            r.k(2, u.UCSName());
            r.k(70, num(u.Flag()));
            r.k(10, realF(u.X0()));
            r.k(20, realF(u.Y0()));
            r.k(30, realF(u.Z0()));
            r.k(11, realF(u.X1()));
            r.k(21, realF(u.Y1()));
            r.k(31, realF(u.Z1()));
            r.k(12, realF(u.X2()));
            r.k(22, realF(u.Y2()));
            r.k(32, realF(u.Z2()));
        });
        table("APPID", "AcDbRegAppTableRecord", d_.AppIDTableHandle, d_.AppIDs, [&](Rec &r, const PlanixAppID &a) {
            r.k(2, a.ApplicationName());
            r.k(70, num(a.Flag()));
        });
        table("DIMSTYLE", "AcDbDimStyleTableRecord", d_.DimStyleTableHandle, d_.DimStyles,
              [&](Rec &r, const PlanixDimstyle &s) {
                  r.k(2, s.DimStyleName());
                  r.k(70, num(s.Flag()));
                  r.k(3, s.DIMPOST());
                  r.k(4, s.DIMAPOST());
                  r.k(5, s.DIMBLK());
                  r.k(6, s.DIMBLK1());
                  r.k(7, s.DIMBLK2());
                  // In these arrays the place gives the group code: DIMSCALE is 40, DIMASZ 41, and
                  // so on to DIMTM at 48. An entry put in the middle would shift the codes of
                  // those behind it.
                  const float reals[] = {s.DIMSCALE(), s.DIMASZ(), s.DIMEXO(), s.DIMDLI(), s.DIMEXE(), s.DIMRND(),
                                         s.DIMDLE(),   s.DIMTP(),  s.DIMTM()};
                  for (int i = 0; i < 9; ++i)
                      r.k(40 + i, realF(reals[i]));
                  const float reals2[] = {s.DIMTXT(),  s.DIMCEN(), s.DIMTSZ(), s.DIMALTF(),
                                          s.DIMLFAC(), s.DIMTVP(), s.DIMTFAC(), s.DIMGAP()};
                  for (int i = 0; i < 8; ++i)
                      r.k(140 + i, realF(reals2[i]));
                  const int ints[] = {s.DIMTOL(), s.DIMLIM(), s.DIMTIH(), s.DIMTOH(),
                                      s.DIMSE1(), s.DIMSE2(), s.DIMTAD(), s.DIMZIN()};
                  for (int i = 0; i < 8; ++i)
                      r.k(71 + i, num(ints[i]));
                  // Also by place, from 170 for DIMALT to 178 for DIMCLRT; the next code, 179, is
                  // written by itself from version 14.
                  const int32_t ints2[] = {s.DIMALT(),  s.DIMALTD(), s.DIMTOFL(), s.DIMSAH(), s.DIMTIX(),
                                           s.DIMSOXD(), s.DIMDLRD(), s.DIMCLRE(), s.DIMCLRT()};
                  for (int i = 0; i < 9; ++i)
                      r.k(170 + i, num(ints2[i]));
                  if (v >= 14) {
                      const int32_t a[] = {s.DIMUNIT(), s.DIMDEC(), s.DIMTDEC(), s.DIMALTU(), s.DIMALTTD(), s.DIMAUNIT()};
                      for (int i = 0; i < 6; ++i)
                          r.k(270 + i, num(a[i]));
                      const int b[] = {s.DIMJUST(), s.DIMSD1(),  s.DIMSD2(),   s.DIMTOLJ(), s.DIMTZIN(),
                                       s.DIMALTZ(), s.DIMALTTZ(), s.DIMFIT(), s.DIMUPT()};
                      for (int i = 0; i < 9; ++i)
                          r.k(280 + i, num(b[i]));
                      r.k(148, signBlankRealF(s.DIMALTRND()));
                      r.k(179, num(s.DIMADEC()));
                      r.k(277, num(s.DIMLUNIT()));
                      r.k(278, num(s.DIMDSEP()));
                      r.k(279, num(s.DIMTMOVE()));
                      r.k(289, num(s.DIMATFIT()));
                      // Group 341 is a reference, so it is left out when blank.
                      if (!s.DIMLDRBLK().trimmed().isEmpty())
                          r.k(341, s.DIMLDRBLK().trimmed());
                      r.k(371, num(s.DIMLWD()));
                      r.k(372, num(s.DIMLWE()));
                  }
              }, 105);
    }
    if (v >= 13) {
        // The count includes the records that prepare() found missing; the two loops below write
        // exactly these.
        tableHead("BLOCK_RECORD", d_.BlockRecordTableHandle, d_.BlockRecords.Count() + int(addBlockRecords_.size()));
        for (const auto &b : d_.BlockRecords) {
            pair(0, QStringLiteral("BLOCK_RECORD"));
            Rec r(*this, &b->ExtraTags);
            r.markersFromFile_ = hasMarkers(b->ExtraTags);
            r.k(5, b->Handle());
            r.fixed(100, QStringLiteral("AcDbSymbolTableRecord"));
            r.fixed(100, QStringLiteral("AcDbBlockTableRecord"));
            r.k(2, spaceName(b->BlockName(), v));
        }
        // These names are already in the version 13 spelling, so they do not pass through
        // spaceName.
        for (const QString &n : addBlockRecords_) {
            pair(0, QStringLiteral("BLOCK_RECORD"));
            pair(5, take());
            pair(100, QStringLiteral("AcDbSymbolTableRecord"));
            pair(100, QStringLiteral("AcDbBlockTableRecord"));
            pair(2, n);
        }
        pair(0, QStringLiteral("ENDTAB"));
    }
    // Tables the model does not know, as read.
    for (const auto &t : d_.ExtraTables) {
        if (v < 13)
            break;
        pair(0, QStringLiteral("TABLE"));
        pair(2, t.name);
        writeTags(t.tags);
        pair(0, QStringLiteral("ENDTAB"));
    }
    pair(0, QStringLiteral("ENDSEC"));
}

// --- blocks ----------------------------------------------------------------------------------------

void DxfWriter::blocks()
{
    pair(0, QStringLiteral("SECTION"));
    pair(2, QStringLiteral("BLOCKS"));
    // An empty block with its end, for a space the drawing lacks. Its handles are taken here and
    // not stored in the model.
    auto spaceBlock = [&](const char *name) {
        pair(0, QStringLiteral("BLOCK"));
        pair(5, take());
        pair(100, QStringLiteral("AcDbEntity"));
        pair(8, QStringLiteral("0"));
        pair(100, QStringLiteral("AcDbBlockBegin"));
        pair(2, QLatin1String(name));
        pair(70, num(0));
        pair(10, real(0));
        pair(20, real(0));
        pair(30, real(0));
        pair(3, QLatin1String(name));
        pair(0, QStringLiteral("ENDBLK"));
        pair(5, take());
        pair(100, QStringLiteral("AcDbEntity"));
        pair(8, QStringLiteral("0"));
        pair(100, QStringLiteral("AcDbBlockEnd"));
    };
    if (v_ >= 13 && addModel_)
        spaceBlock("*MODEL_SPACE");
    if (v_ >= 13 && addPaper_)
        spaceBlock("*PAPER_SPACE");
    for (const auto &b : d_.Blocks) {
        pair(0, QStringLiteral("BLOCK"));
        {
            // The inner scope makes the Rec write its last kept pairs before the first entity of
            // the block; later they would fall into that entity or the ENDBLK.
            Rec r(*this, &b->ExtraTags);
            r.markersFromFile_ = hasMarkers(b->ExtraTags);
            if (v_ >= 13) {
                r.k(5, b->Handle());
                r.fixed(100, QStringLiteral("AcDbEntity"));
            }
            if (!b->LayerName().isEmpty())
                r.k(8, tableName(LayerNames, b->LayerName()));
            if (v_ >= 13)
                r.fixed(100, QStringLiteral("AcDbBlockBegin"));
            // The spelling for the version comes first, then the legal form for release 12; group
            // 3 repeats the result, so that both groups name the same block.
            const QString name = tableName(BlockNames, spaceName(b->BlockName(), v_));
            r.k(2, name);
            if (!b->Xref().isEmpty() && v_ > 10)
                r.k(1, b->Xref());
            r.k(70, num(b->Flag()));
            r.k(10, real(b->X0()));
            r.k(20, real(b->Y0()));
            r.k(30, real(b->Z0()));
            // Just when the file brought no 3 of its own, which would otherwise stand twice in the
            // record.
            if (v_ > 10 && !hasCode(b->ExtraTags, 3))
                r.fixed(3, name);
        }
        // Goes by position and passes the list along, because entity() looks at the neighbours to
        // place the SEQEND of attributes.
        for (int i = 1; i <= b->Entities.Count(); ++i)
            entity(*b->Entities.Item(i), &b->Entities, i, nullptr);
        pair(0, QStringLiteral("ENDBLK"));
        if (v_ >= 13)
            pair(5, b->EndBlockHandle());
        // The pairs read with the ENDBLK go back whole, with their own layer and markers; without
        // them a plain end is written, on the block's layer.
        if (!b->EndBlockTags.empty()) {
            writeTags(b->EndBlockTags);
        } else {
            if (v_ >= 13)
                pair(100, QStringLiteral("AcDbEntity"));
            if (!b->LayerName().isEmpty())
                pair(8, tableName(LayerNames, b->LayerName()));
            if (v_ >= 13)
                pair(100, QStringLiteral("AcDbBlockEnd"));
        }
    }
    pair(0, QStringLiteral("ENDSEC"));
}

// --- entities --------------------------------------------------------------------------------------

namespace {

bool any(double a, double b, double c) { return a != 0 || b != 0 || c != 0; }

// Entity types of a release 12 file.
bool oldType(const QString &t)
{
    // Built once, at the first call. The match is exact, so a type in small letters is not found.
    static const QSet<QString> s = {
        QStringLiteral("LINE"),   QStringLiteral("POINT"),   QStringLiteral("CIRCLE"),   QStringLiteral("ARC"),
        QStringLiteral("TRACE"),  QStringLiteral("SOLID"),   QStringLiteral("TEXT"),     QStringLiteral("SHAPE"),
        QStringLiteral("INSERT"), QStringLiteral("ATTDEF"),  QStringLiteral("ATTRIB"),   QStringLiteral("POLYLINE"),
        QStringLiteral("VERTEX"), QStringLiteral("SEQEND"),  QStringLiteral("3DFACE"),   QStringLiteral("VIEWPORT"),
        QStringLiteral("DIMENSION"), QStringLiteral("3DLINE")};
    return s.contains(t);
}

}   // namespace

void DxfWriter::seqEnd(const QString &handle, const DxfTags &tags, const QString &layer)
{
    pair(0, QStringLiteral("SEQEND"));
    if (v_ >= 13)
        pair(5, handle.isEmpty() ? take() : handle);
    // Pairs kept from the read stand for the whole record after its handle; `layer` is used just
    // when there are none, and may be empty.
    if (!tags.empty()) {
        writeTags(tags);
        return;
    }
    if (v_ >= 13)
        pair(100, QStringLiteral("AcDbEntity"));
    if (!layer.isEmpty())
        pair(8, tableName(LayerNames, layer));
}

void DxfWriter::vertices(const PlanixEntity &e, bool lw, bool threeD)
{
    for (const auto &vx : e.Vertexes) {
        pair(0, QStringLiteral("VERTEX"));
        Rec r(*this, &vx->ExtraTags);
        r.markersFromFile_ = hasMarkers(vx->ExtraTags);
        if (v_ >= 13) {
            r.k(5, vx->Handle().isEmpty() ? take() : vx->Handle());
            r.fixed(100, QStringLiteral("AcDbEntity"));
        }
        // The vertices of a light polyline take the polyline's layer, since in their new form each
        // is a record that names one.
        const QString layer = lw ? e.LayerName() : vx->LayerName();
        if (!layer.isEmpty())
            r.k(8, tableName(LayerNames, layer));
        if (vx->Color() >= 0)
            r.k(62, num(vx->Color()));
        if (v_ >= 13) {
            r.fixed(100, QStringLiteral("AcDbVertex"));
            r.fixed(100, threeD ? QStringLiteral("AcDb3dPolylineVertex") : QStringLiteral("AcDb2dVertex"));
        }
        r.k(10, real(vx->X0()));
        r.k(20, real(vx->Y0()));
        if (v_ >= 11)
            r.k(30, real(vx->Z0()));
        // 0 and -999999 both mean that the vertex has no width of its own; the group is then left
        // out, so that the reader falls back on its default.
        const bool none40 = vx->g40() == 0 || vx->g40() == -999999.0f;
        const bool none41 = vx->g41() == 0 || vx->g41() == -999999.0f;
        if (!none40)
            r.k(40, realF(vx->g40()));
        if (!none41)
            r.k(41, realF(vx->g41()));
        if (vx->g42() != 0)
            r.k(42, realF(vx->g42()));
        if (vx->g50() != 0)
            r.k(50, realF(vx->g50()));
        // The place in the array gives the group, 70 to 74, and a zero is not written.
        const int flags[] = {vx->g70(), vx->g71(), vx->g72(), vx->g73(), vx->g74()};
        for (int i = 0; i < 5; ++i)
            if (flags[i] != 0)
                r.k(70 + i, num(flags[i]));
    }
    seqEnd(e.SeqEndHandle(), e.SeqEndTags(), e.LayerName());
}

// The head of a POLYLINE that replaces a later kind in a release 12 file, hence without handle and
// markers. Group 66 announces the vertices, which the caller must write, followed by a SEQEND.
void DxfWriter::polylineHead(const PlanixEntity &e, int flags)
{
    pair(0, QStringLiteral("POLYLINE"));
    pair(8, tableName(LayerNames, e.LayerName()));
    if (!e.LineType().isEmpty())
        pair(6, e.LineType());
    if (e.Color() >= 0)
        pair(62, num(e.Color()));
    pair(66, num(1));
    pair(10, real(0));
    pair(20, real(0));
    if (v_ >= 11)
        pair(30, real(e.Z0()));
    pair(70, num(flags));
}

// One TEXT per paragraph, a line height apart, at the MTEXT's insertion point and direction.
void DxfWriter::mtextAsText(const PlanixEntity &e)
{
    double angle = e.g50() != 0 ? e.g50() * 180 / d_.Pi : 0;
    // A direction vector, when there is one, overrides the angle of group 50. That angle is turned
    // from radians to degrees, the unit TEXT uses.
    if (e.X1() != 0 || e.Y1() != 0)
        angle = d_.VectorAngle(e.X1(), e.Y1());
    const QString full = e.AdditionalText() + e.Text();
    QString plain = full;
    // The paragraph breaks are taken out before the expression below, which leaves \P alone but
    // removes codes that end in a semicolon, and braces: "{\H2.5;Sala}\PCucina" gives the two
    // lines "Sala" and "Cucina".
    plain.replace(QLatin1String("\\P"), QStringLiteral("\n"));
    plain.remove(QRegularExpression(QStringLiteral(R"(\\[A-OQ-Za-oq-z][^;\\]*;|[{}])")));
    const QStringList lines = plain.split(u'\n');
    // A missing height is taken as 1, since a text of height 0 would also put all its lines on one
    // spot.
    const double h = e.g40() != 0 ? e.g40() : 1;
    const double a = angle * d_.Pi / 180;
    for (int i = 0; i < lines.size(); ++i) {
        // Moves at right angles to the writing direction, 1.5 heights a line. At angle 0 and
        // height 2 the third line, i = 2, stands 6 below the first; at 90 degrees it stands 6 to
        // the right.
        const double x = e.X0() + std::sin(a) * h * 1.5 * i;
        const double y = e.Y0() - std::cos(a) * h * 1.5 * i;
        pair(0, QStringLiteral("TEXT"));
        pair(8, tableName(LayerNames, e.LayerName()));
        if (!e.LineType().isEmpty())
            pair(6, e.LineType());
        if (e.Color() >= 0)
            pair(62, num(e.Color()));
        pair(10, real(x));
        pair(20, real(y));
        if (v_ >= 11)
            pair(30, real(e.Z0()));
        pair(40, real(h));
        pair(1, lines[i]);
        if (angle != 0)
            pair(50, real(angle));
        if (!e.TextStyle().isEmpty())
            pair(7, e.TextStyle());
    }
}

void DxfWriter::ellipseAsPolyline(const PlanixEntity &e)
{
    polylineHead(e, 0);
    // X1 and Y1 are the major axis from the centre; a trace of rounding in one of them would tilt
    // the whole curve, so it is taken as 0.
    const double mx = std::fabs(e.X1()) < 1e-8 ? 0 : e.X1();
    const double my = std::fabs(e.Y1()) < 1e-8 ? 0 : e.Y1();
    const double R = std::hypot(mx, my);
    const double theta = std::atan2(my, mx);
    const double ratio = e.g40();
    double t0 = e.g41(), t1 = e.g42();
    // Two zero parameters mean the full ellipse. An end below the start means that the arc passes
    // through 0, and a turn is added so that the steps run forwards.
    if (t0 == 0 && t1 == 0)
        t1 = 2 * d_.Pi;
    if (t1 < t0)
        t1 += 2 * d_.Pi;
    // One step for each fiftieth of a half turn: about 100 for a full ellipse, 25 for a quarter,
    // and at least one, so that even a tiny arc has two vertices.
    const int steps = std::max(1, int(std::ceil((t1 - t0) / (d_.Pi / 50))));
    for (int i = 0; i <= steps; ++i) {
        // The last vertex uses the end parameter itself, free of the rounding in the division. The
        // point is found in the ellipse's own axes, then turned by theta and moved to the centre.
        const double t = i == steps ? t1 : t0 + (t1 - t0) * i / steps;
        const double px = R * std::cos(t), py = ratio * R * std::sin(t);
        pair(0, QStringLiteral("VERTEX"));
        pair(8, tableName(LayerNames, e.LayerName()));
        pair(10, real(e.X0() + px * std::cos(theta) - py * std::sin(theta)));
        pair(20, real(e.Y0() + py * std::cos(theta) + px * std::sin(theta)));
        if (v_ >= 11)
            pair(30, real(e.Z0()));
    }
    seqEnd({}, {}, e.LayerName());
}

// The B-spline over its control points, ten points per span of its parameter range.
void DxfWriter::splineAsPolyline(const PlanixEntity &e)
{
    polylineHead(e, (e.g70() & 1) ? 1 : 0);
    const int m = e.ControlPoints().Count();
    // The order is the degree plus one, at least 2; below it is cut to the number of control
    // points. With fewer than two points the polyline has a head and a SEQEND but no vertices.
    const int k = std::max(2, e.g71() + 1);
    if (m >= 2) {
        BSplineUniforme b;
        const int order = std::min(k, m);
        b.k = int16_t(order);
        b.n = int16_t(m - 1);
        // Five control points of order 4 give a range of 2, so 20 steps and 21 vertices.
        const double tMax = m - order + 1;   // the parameter range of the open uniform knots
        const int steps = int(std::lround(tMax * 10));
        for (int s = 0; s <= steps; ++s) {
            double t = tMax * s / steps;
            // The parameter stays just inside the range at the last step, and the result is then
            // replaced by the last control point, so that the curve ends exactly there.
            if (s == steps)
                t = tMax - 1e-9 * tMax;
            double x = 0, y = 0;
            for (int i = 0; i < m; ++i) {
                const double n = b.CalcolaBaseBSpline(int16_t(i), int16_t(order), t);
                x += n * e.ControlPoints().Item(i + 1)->X();
                y += n * e.ControlPoints().Item(i + 1)->Y();
            }
            if (s == steps) {
                x = e.ControlPoints().Item(m)->X();
                y = e.ControlPoints().Item(m)->Y();
            }
            pair(0, QStringLiteral("VERTEX"));
            pair(8, tableName(LayerNames, e.LayerName()));
            pair(10, real(x));
            pair(20, real(y));
            if (v_ >= 11)
                pair(30, real(0));
        }
    }
    seqEnd({}, {}, e.LayerName());
}

// Writes one entity with what belongs to it: vertices, SEQEND, or the older form of a kind the
// version lacks. `position` counts from 1 in `list`, and the neighbours there tell whether
// attributes follow or end.
void DxfWriter::entity(const PlanixEntity &e, const PlanixCollection<PlanixEntity> *list, int position,
                       const PlanixEntity *owner)
{
    const QString &type = e.EntityType();
    const int v = v_;
    // An empty type counts as blank as well, and the entity is skipped: a group 0 without a name
    // would break the file.
    if (std::all_of(type.begin(), type.end(), [](QChar c) { return c.isSpace(); }))
        return;
    const auto following = [&]() -> QString {
        if (!list || position >= list->Count())
            return {};
        return list->Item(position + 1)->EntityType();
    };
    // A type the model does not hold whole goes back as read.
    if (!e.RawTags().empty()) {
        // Release 12 gets no raw record of a later kind, as there is no model of it to convert.
        if (v <= 12 && !oldType(type))
            return;
        pair(0, type);
        writeTags(e.RawTags(), v <= 12);
        if (isType(type, "VIEWPORT") && v <= 12 &&
            std::none_of(e.RawTags().begin(), e.RawTags().end(), [](const DxfTag &t) { return t.code == 1001; }))
            mviewData(e.RawTags());
        // The VERTEX records of a raw polyline are held by the model and not among its raw pairs,
        // so they are written here.
        if (isType(type, "POLYLINE"))
            vertices(e, false, (e.g70() & 8) != 0);
        closeAttributes(e, list, position, owner);
        return;
    }
    // Left out of version 13 whole, because these two kinds have no older form.
    if (v == 13 && (isType(type, "IMAGE") || isType(type, "OLE2FRAME")))
        return;
    if (v <= 12) {
        // No kind of a later release in a release 12 file: the four that have an older form take it.
        if (!oldType(type) && !isType(type, "SPLINE") && !isType(type, "ELLIPSE") && !isType(type, "MTEXT") &&
            !isType(type, "LWPOLYLINE"))
            return;
        // These three become other entities and return at once, so none of the code below sees
        // them for release 12.
        if (isType(type, "SPLINE"))
            return splineAsPolyline(e);
        if (isType(type, "ELLIPSE"))
            return ellipseAsPolyline(e);
        if (isType(type, "MTEXT"))
            return mtextAsText(e);
    }
    const bool lw = isType(type, "LWPOLYLINE");
    // Up to version 13 a light polyline is written as a POLYLINE with VERTEX records, so its
    // layout below is that of a POLYLINE too.
    const bool converted = lw && v <= 13;
    const bool poly = isType(type, "POLYLINE");
    const bool threeD = poly && (e.g70() & 8) != 0;
    const bool spline = isType(type, "SPLINE");
    const bool mtext = isType(type, "MTEXT");
    const bool text = isType(type, "TEXT"), attrib = isType(type, "ATTRIB"), attdef = isType(type, "ATTDEF");
    const bool insert = isType(type, "INSERT"), dim = isType(type, "DIMENSION"), tol = isType(type, "TOLERANCE");
    const bool pd = isType(type, "3DSOLID") || isType(type, "BODY") || isType(type, "REGION");
    const bool ole = isType(type, "OLEFRAME") || isType(type, "OLE2FRAME");
    const bool image = isType(type, "IMAGE");
    const bool shape = isType(type, "SHAPE");
    const bool textLike = text || attrib || attdef || mtext;

    // Goes straight to the buffer, while the pairs given to `r` wait for r.end(). The layout
    // depends on the flags as well, since one type name can cover several layouts.
    pair(0, converted ? QStringLiteral("POLYLINE") : type);
    EntityOut r(*this, DxfLayoutOf(converted ? QStringLiteral("POLYLINE") : type, converted ? 0 : e.g70()), e);
    if (v >= 13)
        r.k(5, e.Handle());
    r.k(8, tableName(LayerNames, e.LayerName()));
    if (!e.LineType().isEmpty())
        r.k(6, e.LineType());
    if (e.Color() >= 0)
        r.k(62, num(e.Color()));
    if (e.Elev() != 0)
        r.k(38, real(e.Elev()));
    if (e.Thickness() != 0)
        r.k(39, real(e.Thickness()));
    if (e.Space() != 0)
        r.k(67, num(e.Space()));
    // The number of vertices that follow in the same record; it must match the list written below.
    if (lw && v >= 14 && e.Vertexes.Count() != 0)
        r.k(90, num(e.Vertexes.Count()));
    // Group 66 announces attributes. It is added when the next entity is an ATTRIB and the kept
    // pairs do not hold it already.
    if (insert && following() == QLatin1String("ATTRIB") && !hasCode(e.ExtraTags, 66))
        r.fixed(66, num(1));
    if ((poly || converted) && !hasCode(e.ExtraTags, 66))
        r.fixed(66, num(1));
    if (shape)
        r.k(2, e.Text());
    if ((dim || tol) && !e.DimensionStyle().isEmpty())
        r.k(3, e.DimensionStyle());
    if ((insert || dim) && !e.BlockName().isEmpty())
        r.k(2, tableName(BlockNames, e.BlockName()));

    const bool z = v >= 11;
    // A light polyline turned POLYLINE has the POLYLINE's point, as its read-back writes it.
    if (converted && v >= 11) {
        // A POLYLINE's point holds no position, just the elevation in its third coordinate; the
        // general test below leaves light polylines out, so it is not written twice.
        r.k(10, real(0));
        r.k(20, real(0));
        r.k(30, real(e.Z0()));
    }
    if (!spline && !lw && !pd && !isType(type, "SEQEND") && !(poly && v < 11)) {
        r.k(10, real(e.X0()));
        r.k(20, real(e.Y0()));
        if (z || poly)
            r.k(30, real(e.Z0()));
    }
    static const QSet<QString> second = {QStringLiteral("LINE"),  QStringLiteral("3DLINE"),    QStringLiteral("RAY"),
                                         QStringLiteral("XLINE"), QStringLiteral("TRACE"),     QStringLiteral("SOLID"),
                                         QStringLiteral("3DFACE"), QStringLiteral("IMAGE"),   QStringLiteral("OLE2FRAME"),
                                         QStringLiteral("DIMENSION"), QStringLiteral("ELLIPSE")};
    if (second.contains(type) || (tol && any(e.X1(), e.Y1(), e.Z1())) || (textLike && any(e.X1(), e.Y1(), e.Z1()))) {
        r.k(11, real(e.X1()));
        r.k(21, real(e.Y1()));
        if (z)
            r.k(31, real(e.Z1()));
    }
    const bool four = isType(type, "TRACE") || isType(type, "SOLID") || isType(type, "3DFACE") || image;
    if (four || ((dim || spline) && any(e.X2(), e.Y2(), e.Z2()))) {
        r.k(12, real(e.X2()));
        r.k(22, real(e.Y2()));
        if (z || dim || spline)
            r.k(32, real(e.Z2()));
    }
    if (four || ((dim || spline) && any(e.X3(), e.Y3(), e.Z3()))) {
        r.k(13, real(e.X3()));
        r.k(23, real(e.Y3()));
        if (z || dim || spline)
            r.k(33, real(e.Z3()));
    }
    if (dim && any(e.X4(), e.Y4(), e.Z4())) {
        r.k(14, real(e.X4()));
        r.k(24, real(e.Y4()));
        r.k(34, real(e.Z4()));
    }
    // Texts: the chunks before the last piece, as a DXF text is read.
    if (textLike || dim) {
        // Cut into group 3 pieces of at most 250 characters, the closing text following in group
        // 1: 600 characters give 250, 250 and 100.
        const QString &a = e.AdditionalText();
        for (qsizetype i = 0; i < a.size(); i += 250)
            r.k(3, a.mid(i, 250));
        // A dimension without text leaves group 1 out, but a text entity writes it even when
        // empty.
        if (!dim || !e.Text().isEmpty())
            r.k(1, e.Text());
    }
    if (ole && !e.Text().isEmpty())
        r.k(1, e.Text());
    if (image && !e.g340().isEmpty())
        r.k(340, e.g340());
    if (attrib || attdef)
        r.k(2, e.TagString());
    if (attdef)
        r.k(3, e.PromptString());
    if (!e.TextStyle().isEmpty())
        r.k(7, e.TextStyle());
    // These lines use groups 1 and 3 by turns, and a 3 continues the 1 before it; the list keeps
    // them from being sorted apart.
    r.list(1);
    for (const auto &p : e.ProprietaryDatas()) {
        if (!p->ProprietaryDataString().trimmed().isEmpty())
            r.k(1, p->ProprietaryDataString());
        if (!p->AdditionalLine().trimmed().isEmpty())
            r.k(3, p->AdditionalLine());
    }
    r.endList();
    // Every OLE data line, the first included.
    r.list(310);
    for (const auto &b : e.BinaryDatas())
        if (!b->BinaryDataLine().trimmed().isEmpty())
            r.k(310, b->BinaryDataLine());
    r.endList();

    // The numbers the model holds, group by group; a group a record does not carry is zero.
    if (textLike || isType(type, "CIRCLE") || isType(type, "ARC") || shape || isType(type, "VIEWPORT") ||
        isType(type, "ELLIPSE"))
        r.k(40, real(e.g40()));
    if (isType(type, "ARC")) {
        r.k(50, real(e.g50()));
        r.k(51, real(e.g51()));
    }
    if (poly || lw || spline || attrib || attdef)
        r.k(70, num(e.g70()));
    if (lw && v >= 14) {
        // A vertex is recognised by its 10, and the groups up to the next 10 are its own; widths
        // and bulge are left out when zero.
        r.list(10);
        for (const auto &vx : e.Vertexes) {
            r.k(10, real(vx->X0()));
            r.k(20, real(vx->Y0()));
            if (vx->Z0() != 0)
                r.k(30, real(vx->Z0()));
            if (vx->g40() != 0)
                r.k(40, realF(vx->g40()));
            if (vx->g41() != 0)
                r.k(41, realF(vx->g41()));
            if (vx->g42() != 0)
                r.k(42, realF(vx->g42()));
        }
        r.endList();
    }
    if (spline && v >= 13) {
        // Each call of list() ends the one before and opens the next, so that the knots, control
        // points and fit points each stay whole.
        r.list(40);
        for (const auto &kn : e.Knots())
            r.k(40, real(kn->KnotValue()));
        r.list(10);
        for (const auto &p : e.ControlPoints()) {
            r.k(10, real(p->X()));
            r.k(20, real(p->Y()));
            r.k(30, real(p->z()));
        }
        r.list(11);
        for (const auto &p : e.FitPoints()) {
            r.k(11, real(p->X()));
            r.k(21, real(p->Y()));
            r.k(31, real(p->z()));
        }
        r.endList();
    }
    // The rest of the entity's fields that hold a value, through the field table.
    const bool collectionCodes = lw || spline;
    // Picks up the fields that no line above wrote. Already seen codes are skipped, as are those
    // that were left out above on purpose because they were empty or zero; texts are not written
    // from here.
    for (const DxfField<PlanixEntity> &f : DxfFields<PlanixEntity>()) {
        const int c = f.code;
        if (r.seen(c) || c == 5 || c == 62 || c == 6 || c == 7 || c == 38 || c == 39 || c == 340)
            continue;
        // For these kinds the codes belong to vertices, knots or points, and a single value from
        // the entity's fields would be read as one more of them.
        if (collectionCodes && (c == 10 || c == 20 || c == 30 || c == 11 || c == 21 || c == 31 || c == 40 ||
                                c == 41 || c == 42))
            continue;
        if (converted && (c == 42 || c == 43 || c == 90))
            continue;
        // The extrusion is written below as a whole, because a zero in one coordinate must still
        // be given when another is not zero.
        if ((c == 210 || c == 220 || c == 230))
            continue;
        const DxfValue val = f.load(e);
        if (val.num == 0)
            continue;
        switch (f.kind) {
        case DxfKind::Float: r.k(c, realF(float(val.num))); break;
        case DxfKind::Double: r.k(c, real(val.num)); break;
        case DxfKind::Text:
        case DxfKind::TextUpper: break;
        default: r.k(c, num(int64_t(val.num))); break;
        }
    }
    if (any(e.ExtrusionX(), e.ExtrusionY(), e.ExtrusionZ())) {
        r.k(210, realF(e.ExtrusionX()));
        r.k(220, realF(e.ExtrusionY()));
        r.k(230, realF(e.ExtrusionZ()));
    }
    // A release 12 viewport is known by its extended data; one read from a later file has none.
    r.end();
    // After r.end(), since extended data comes last and this goes directly to the buffer.
    if (isType(type, "VIEWPORT") && v <= 12 && !hasCode(e.ExtraTags, 1001))
        mviewData();

    closeAttributes(e, list, position, owner);
    // The vertices are records of their own and start after the polyline's last pair.
    if (poly)
        vertices(e, false, threeD);
    else if (converted)
        vertices(e, true, false);
}

// A SEQEND closes every attribute sequence: after an insert's last ATTRIB, and after an insert
// that announces attributes (66 = 1) and has none.
void DxfWriter::closeAttributes(const PlanixEntity &e, const PlanixCollection<PlanixEntity> *list, int position,
                                const PlanixEntity *owner)
{
    const QString &type = e.EntityType();
    const bool attrib = isType(type, "ATTRIB"), insert = isType(type, "INSERT");
    if (!(attrib || insert) || !(list || owner))
        return;
    // Another ATTRIB means that the sequence goes on, and a SEQEND in the list writes itself; in
    // both cases nothing is closed here.
    const QString n = (list && position < list->Count()) ? list->Item(position + 1)->EntityType() : QString();
    if (n == QLatin1String("ATTRIB") || n == QLatin1String("SEQEND"))
        return;
    if (insert) {
        // 66 = 1 promises a sequence, and a reader would go on looking for its end even though no
        // attribute follows.
        if (announcesAttributes(e))
            seqEnd(e.SeqEndHandle(), e.SeqEndTags(), {});
        return;
    }
    // The insert the attributes belong to holds the SEQEND's handle.
    const PlanixEntity *ins = owner;
    if (!ins && list) {
        // Walks back over the attributes to the entity before them: in INSERT, ATTRIB, ATTRIB,
        // LINE the second ATTRIB stands at 3 and finds the insert at 1. Anything but an INSERT
        // there leaves `ins` null, and seqEnd takes a new handle where the version wants one.
        for (int i = position - 1; i >= 1; --i) {
            const auto &c = list->Item(i);
            if (!isType(c->EntityType(), "ATTRIB")) {
                if (isType(c->EntityType(), "INSERT"))
                    ins = c.get();
                break;
            }
        }
    }
    seqEnd(ins ? ins->SeqEndHandle() : QString(), ins ? ins->SeqEndTags() : DxfTags{}, {});
}

bool DxfWriter::announcesAttributes(const PlanixEntity &e)
{
    // Looked for among raw and kept pairs, where the value is still text and may have blanks in
    // front.
    const auto says = [](int code, const QString &value) { return code == 66 && value.trimmed().toInt() == 1; };
    for (const DxfTag &t : e.RawTags())
        if (says(t.code, t.value))
            return true;
    for (const auto &x : e.ExtraTags)
        if (says(x.tag.code, x.tag.value))
            return true;
    return false;
}

void DxfWriter::entitiesSection(bool onlyEntities, const DxfWriteStatus &status)
{
    pair(0, QStringLiteral("SECTION"));
    pair(2, QStringLiteral("ENTITIES"));
    const int32_t total = d_.Entities.Count();
    // The first report gives the total with nothing done; after that one follows each entity, the
    // skipped inserts included, so the count reaches the total.
    if (total > 0 && status)
        status(total, 0);
    for (int i = 1; i <= total; ++i) {
        const auto &e = d_.Entities.Item(i);
        if (!(onlyEntities && isType(e->EntityType(), "INSERT")))
            entity(*e, &d_.Entities, i, nullptr);
        if (status)
            status(total, i);
    }
    pair(0, QStringLiteral("ENDSEC"));
}

void DxfWriter::objects()
{
    pair(0, QStringLiteral("SECTION"));
    pair(2, QStringLiteral("OBJECTS"));
    if (d_.Objects.isEmpty()) {
        // The least a drawing needs: the root dictionary with its groups and the standard
        // multiline style, each entry naming an object that is written.
        const QString root = take(), group = take(), styles = take(), standard = take();
        // The four handles were taken before the first pair, because the dictionaries name objects
        // that are written after them.
        pair(0, QStringLiteral("DICTIONARY"));
        pair(5, root);
        pair(330, QStringLiteral("0"));
        pair(100, QStringLiteral("AcDbDictionary"));
        pair(3, QStringLiteral("ACAD_GROUP"));
        pair(350, group);
        pair(3, QStringLiteral("ACAD_MLINESTYLE"));
        pair(350, styles);
        pair(0, QStringLiteral("DICTIONARY"));
        pair(5, group);
        pair(330, root);
        pair(100, QStringLiteral("AcDbDictionary"));
        pair(0, QStringLiteral("DICTIONARY"));
        pair(5, styles);
        pair(330, root);
        pair(100, QStringLiteral("AcDbDictionary"));
        pair(3, QStringLiteral("STANDARD"));
        pair(350, standard);
        pair(0, QStringLiteral("MLINESTYLE"));
        pair(5, standard);
        pair(330, styles);
        pair(100, QStringLiteral("AcDbMlineStyle"));
        pair(2, QStringLiteral("STANDARD"));
        pair(70, num(0));
        pair(3, QString());
        pair(62, num(256));
        pair(51, real(90));
        pair(52, real(90));
        pair(71, num(2));
        pair(49, real(0.5));
        pair(62, num(256));
        pair(6, QStringLiteral("BYLAYER"));
        pair(49, real(-0.5));
        pair(62, num(256));
        pair(6, QStringLiteral("BYLAYER"));
    }
    for (const auto &o : d_.Objects) {
        pair(0, o->ObjectType());
        // An object read from a file goes back by its raw pairs, handle included. One made in the
        // model has none and is written with a handle and, for an IMAGEDEF, its file groups.
        if (!o->RawTags.empty()) {
            writeTags(o->RawTags);
        } else if (o->ObjectType() == QLatin1String("IMAGEDEF")) {
            pair(5, o->Handle().isEmpty() ? take() : o->Handle());
            pair(100, QStringLiteral("AcDbRasterImageDef"));
            pair(1, o->g1());
            pair(280, num(1));
        } else {
            pair(5, o->Handle().isEmpty() ? take() : o->Handle());
        }
    }
    pair(0, QStringLiteral("ENDSEC"));
}

void DxfWriter::extraSections()
{
    for (const auto &s : d_.ExtraSections) {
        pair(0, QStringLiteral("SECTION"));
        pair(2, s.name);
        writeTags(s.tags);
        pair(0, QStringLiteral("ENDSEC"));
    }
}


// A block's entity placed by an insert through the one transform that explode uses (mirroring,
// Z, angles, bulges), made in a drawing of its own so that the model stays as it is.
std::shared_ptr<PlanixEntity> DxfWriter::placedCopy(const PlanixEntity &e, const PlanixBlock &b,
                                                   const PlanixEntity &insert)
{
    // Made at the first use and kept for the rest of the write, as a new drawing for every entity
    // would be costly.
    if (!scratch_) {
        scratch_ = std::make_unique<PlanixDrawing>();
        scratch_->NewDrawing();
    }
    auto n = scratch_->copyForExplosion(e, b, insert);
    // Empties the scratch drawing of what the copy left in it; the shared pointer `n` keeps the
    // entity alive.
    scratch_->Entities.Clear();
    if (!n)
        return nullptr;
    n->setHandle({});
    n->DropOwner();
    // Kept pairs with a handle or an owner speak of the original entity; in a copy they would give
    // two records one handle, or an owner it does not have.
    for (auto it = n->ExtraTags.begin(); it != n->ExtraTags.end();)
        it = (it->tag.code == 330 || it->tag.code == 5) ? n->ExtraTags.erase(it) : it + 1;
    return n;
}

// The entities of a block; an insert or dimension is replaced by the entities of its block,
// placed through its transform (nested inserts compose).
void DxfWriter::blockEntities(const PlanixBlock &b, const PlanixEntity *insert, QSet<QString> &open, int depth)
{
    // `open` holds the blocks on the way down to this one. Meeting one of them again, as when A
    // inserts B and B inserts A, would never end, so the write fails with a message.
    if (open.contains(b.BlockName().toUpper()))
        throw WriteFailure(QStringLiteral("Il blocco %1 inserisce se stesso").arg(b.BlockName()).toStdString());
    open.insert(b.BlockName().toUpper());
    PlanixCollection<PlanixEntity> list;
    for (const auto &e : b.Entities) {
        // Without an insert the list holds the block's own entities, not copies; with one it holds
        // placed copies, and an entity that gives no copy is left out.
        if (!insert) {
            list.Add(e);
            continue;
        }
        if (auto n = placedCopy(*e, b, *insert))
            list.Add(n);
    }
    for (int i = 1; i <= list.Count(); ++i) {
        const auto &e = list.Item(i);
        const bool nest = isType(e->EntityType(), "INSERT") || isType(e->EntityType(), "DIMENSION");
        if (nest) {
            const auto inner = d_.FindBlock(e->BlockName());
            if (!inner)
                throw WriteFailure(QStringLiteral("Blocco non trovato: %1").arg(e->BlockName()).toStdString());
            // With an insert above, `e` is already a placed copy, so its own transform includes
            // the outer one. The block of a DIMENSION is taken without a transform.
            blockEntities(*inner, isType(e->EntityType(), "INSERT") ? e.get() : nullptr, open, depth + 1);
            continue;
        }
        if (isType(e->EntityType(), "ATTDEF"))
            continue;   // the definition of an attribute is not drawn
        // An entity of the model keeps its handle, or gets one for good; a copy takes a new one
        // each time, since one original may be placed many times.
        if (!insert)
            give(e->Handle(), [&](const QString &s) { e->setHandle(s); });
        else
            e->setHandle(take());
        entity(*e, &list, i, nullptr);
    }
    // Closed again on the way back, so that the same block may be inserted several times side by
    // side.
    open.remove(b.BlockName().toUpper());
}

void DxfWriter::blockFile(const QString &name, const DxfWriteStatus &status)
{
    // These two steps stand in for prepare(), which would also fill tables that such a file does
    // not have.
    seedHandles();
    reserveNames();
    pair(0, QStringLiteral("SECTION"));
    pair(2, QStringLiteral("ENTITIES"));
    // Used without a test for null: the caller must have checked that the block exists, as
    // WriteDXFBlock does.
    const auto b = d_.FindBlock(name);
    const int32_t total = b->Entities.Count();
    if (total > 0 && status)
        status(total, 0);
    QSet<QString> open;
    // The block being written counts as open from the start, so that an inner block which inserts
    // it is caught.
    open.insert(b->BlockName().toUpper());
    for (int i = 1; i <= total; ++i) {
        const auto &e = b->Entities.Item(i);
        if (isType(e->EntityType(), "INSERT") || isType(e->EntityType(), "DIMENSION")) {
            const auto inner = d_.FindBlock(e->BlockName());
            if (!inner)
                throw WriteFailure(QStringLiteral("Blocco non trovato: %1").arg(e->BlockName()).toStdString());
            blockEntities(*inner, isType(e->EntityType(), "INSERT") ? e.get() : nullptr, open, 1);
        } else {
            give(e->Handle(), [&](const QString &s) { e->setHandle(s); });
            entity(*e, &b->Entities, i, nullptr);
        }
        if (status)
            status(total, i);
    }
    pair(0, QStringLiteral("ENDSEC"));
    eof();
}

// Opens the target through a file beside it that replaces the target only when complete.
bool writeThrough(PlanixDrawing &d, const QString &path, const std::function<void(QIODevice &)> &body)
{
    // Remembered so that a failed write leaves the drawing's status as it was.
    const int status = d.FileStatus();
    QSaveFile f(path);
    try {
        if (!f.open(QIODevice::WriteOnly))
            throw WriteFailure(f.errorString().toStdString());
        // The body must have flushed its writer when it returns, because the file is confirmed
        // right after it.
        body(f);
        if (QString motivo; !ConfermaFile(f, &motivo))
            throw WriteFailure(motivo.toStdString());
    } catch (const WriteFailure &e) {
        // Drops the partial file, so the target keeps its former content. Exceptions of other
        // types are not caught here; the QSaveFile, destroyed without a commit, discards its data
        // then too.
        f.cancelWriting();
        d.state()->FileStatus = status;
        d.RaiseError(PlanixDrawing::ErrCannotOpen,
                     QStringLiteral("Impossibile scrivere il file %1: %2")
                         .arg(QDir::toNativeSeparators(path), QString::fromStdString(e.what())));
        return false;
    }
    return true;
}

}   // namespace

namespace {

struct WriteCounts {
    int replaced = 0;   // characters written as their nearest letter or "?"
    int renamed = 0;    // layer and block names given a legal one
};

// The sections of a whole drawing (or of its entities and objects) into `out`.
WriteCounts writeDrawing(PlanixDrawing &d, QIODevice &out, bool OnlyEntities, int16_t Precision, int16_t DXFVersion,
                 const DxfWriteStatus &status)
{
    DxfWriter w(d, DXFVersion, Precision, out);
    // Before any section, as all of them rely on the handles and names it settles.
    w.prepare(OnlyEntities);
    if (OnlyEntities) {
        w.entitiesSection(true, status);
        if (DXFVersion > 12)
            w.objects();
        w.eof();
        w.flush();
        return {w.replaced(), w.renamed()};
    }
    // $HANDSEED names the handle after the last one the write gives, so that the next write of the
    // file read back gives the same: the sections after the header are written first, into memory.
    QByteArray rest;
    {
        // The body of the file is held in memory until the header is out; the inner scope ends
        // this buffer before `rest` is read.
        QBuffer body(&rest);
        body.open(QIODevice::WriteOnly);
        w.setDevice(body);
        if (DXFVersion > 12)
            w.classes();
        w.tables();
        w.blocks();
        w.entitiesSection(false, status);
        if (DXFVersion > 12) {
            w.objects();
            w.extraSections();
        }
        w.eof();
        // Needed before the scope ends: it leaves the writer's buffer empty, so that
        // setDevice(out) below has nothing left to send to a QBuffer that no longer exists.
        w.flush();
    }
    // By now the last handle has been taken, so next_ is the first free one. This must come before
    // header(), which writes it.
    w.setHandSeed(w.nextHandle());
    w.setDevice(out);
    w.header();
    w.flush();
    if (out.write(rest) != rest.size())
        throw WriteFailure(out.errorString().toStdString());
    return {w.replaced(), w.renamed()};
}

QString replacedNote(const WriteCounts &c)
{
    // Nothing replaced or renamed gives an empty note; otherwise one sentence for each kind of
    // change, joined by a blank.
    QStringList notes;
    if (c.replaced != 0)
        notes << QStringLiteral("%1 caratteri senza codice nella versione del file sono stati scritti come "
                                "la lettera più vicina o \"?\".")
                     .arg(c.replaced);
    if (c.renamed != 0)
        notes << QStringLiteral("%1 nomi di layer o di blocco con caratteri senza codice nella versione del file "
                                "sono stati scritti con un nome valido.")
                     .arg(c.renamed);
    return notes.join(QLatin1Char(' '));
}

}   // namespace

bool WriteDXF(PlanixDrawing &d, const QString &DXFFileName, bool OnlyEntities, int16_t Precision, int16_t DXFVersion,
              const DxfWriteStatus &status)
{
    if (DXFFileName.isEmpty()) {
        d.RaiseError(PlanixDrawing::ErrSpecifyFileName, QStringLiteral("Specify file name"));
        return false;
    }
    // Stays at zero when writeDrawing fails part way, since it is assigned from the value
    // returned.
    WriteCounts replaced;
    const bool ok = writeThrough(d, DXFFileName, [&](QIODevice &out) {
        replaced = writeDrawing(d, out, OnlyEntities, Precision, DXFVersion, status);
    });
    // Set after a failure as well, so that the note of an earlier write does not remain.
    d.WriteNote = replacedNote(replaced);
    if (!ok)
        return false;
    d.RaiseError(PlanixDrawing::ErrOk, QStringLiteral("Ok"));
    d.setFileStatus(1);
    return true;
}

bool WriteDXF(PlanixDrawing &d, QIODevice &out, bool OnlyEntities, int16_t Precision, int16_t DXFVersion,
              const DxfWriteStatus &status)
{
    // The device must already be open for writing; it is neither opened nor closed here.
    if (!out.isWritable()) {
        d.RaiseError(PlanixDrawing::ErrSpecifyFileName, QStringLiteral("Specify file name"));
        return false;
    }
    // There is no file to cancel here and nothing is caught: a WriteFailure passes on to the
    // caller as a std::runtime_error, and what was already sent stays in the device.
    d.WriteNote = replacedNote(writeDrawing(d, out, OnlyEntities, Precision, DXFVersion, status));
    d.RaiseError(PlanixDrawing::ErrOk, QStringLiteral("Ok"));
    d.setFileStatus(1);
    return true;
}

bool WriteDXFBlock(PlanixDrawing &d, const QString &BlockName, const QString &DXFFileName, int16_t Precision,
                   int16_t DXFVersion, const DxfWriteStatus &status)
{
    // Tested before the file is opened, because blockFile uses the block it finds without asking
    // again.
    if (!d.BlockExists(BlockName)) {
        d.RaiseError(PlanixDrawing::ErrBlockNotFound, QStringLiteral("Block not found"));
        return false;
    }
    if (DXFFileName.isEmpty()) {
        d.RaiseError(PlanixDrawing::ErrSpecifyFileName, QStringLiteral("Specify file name"));
        return false;
    }
    // The flush belongs to the body: the writer ends with it, and pairs still buffered would be
    // missing from the file.
    const bool ok = writeThrough(d, DXFFileName, [&](QIODevice &out) {
        DxfWriter w(d, DXFVersion, Precision, out);
        w.blockFile(BlockName, status);
        w.flush();
    });
    if (ok)
        d.RaiseError(PlanixDrawing::ErrOk, QStringLiteral("Ok"));
    return ok;
}
