#include "drawing/dxf_lines.h"

#include <QStringDecoder>
#include <QStringList>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <charconv>
#include <cmath>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// Code points of bytes 0x80..0x9F in Windows-1252; where the code page leaves a byte undefined the
// byte keeps its Latin-1 value.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// \U+XXXX, the way drawings before AC1021 carry characters outside their code page.
QString unescapeUnicode(QString s)
{
    qsizetype i = s.indexOf(QLatin1String("\\U+"), 0, Qt::CaseInsensitive);
    if (i < 0)
        return s;
    QString out;
    out.reserve(s.size());
    qsizetype from = 0;
    while (i >= 0) {
        if (i + 7 <= s.size()) {
            int v = 0;
            bool ok = true;
            for (int k = 0; k < 4 && ok; ++k) {
                const int h = hexValue(s[i + 3 + k]);
                ok = h >= 0;
                v = v * 16 + h;
            }
            if (ok) {
                out += QStringView(s).mid(from, i - from);
                out += QChar(char16_t(v));
                from = i + 7;
            }
        }
        i = s.indexOf(QLatin1String("\\U+"), std::max(i + 1, from), Qt::CaseInsensitive);
    }
    out += QStringView(s).mid(from);
    return out;
}

}   // namespace

bool DxfPlainNumber(std::string_view s, double &v)
{
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // A whole text read to a finite value: "inf" and "nan", which from_chars also takes, are not.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}

double DxfNumber(std::string_view line)
{
    // Fast path: the common clean number.
    size_t b = 0;
    while (b < line.size() && isBlank(line[b]))
        ++b;
    size_t e = line.size();
    while (e > b && isBlank(line[e - 1]))
        --e;
    std::string_view s = line.substr(b, e - b);
    if (s.empty())
        return 0;
    if (double v; DxfPlainNumber(s, v))
        return v;
    // The general rule: blanks skipped anywhere, D as exponent letter, first other character ends.
    char buf[128];
    size_t n = 0;
    bool digits = false, point = false, expo = false, expDigits = false;
    size_t i = 0;
    auto put = [&](char c) {
        if (n < sizeof buf - 1)
            buf[n++] = c;
    };
    auto skip = [&] {
        while (i < s.size() && (isBlank(s[i]) || s[i] == '\n'))
            ++i;
    };
    skip();
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        put(s[i++]);
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (isBlank(c))
            continue;
        if (c >= '0' && c <= '9') {
            put(c);
            if (expo)
                expDigits = true;
            else
                digits = true;
        } else if (c == '.' && !point && !expo) {
            point = true;
            put(c);
        } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && !expo && digits) {
            // An exponent only counts when digits follow it.
            size_t j = i + 1;
            while (j < s.size() && isBlank(s[j]))
                ++j;
            if (j < s.size() && (s[j] == '+' || s[j] == '-'))
                ++j;
            while (j < s.size() && isBlank(s[j]))
                ++j;
            if (j >= s.size() || s[j] < '0' || s[j] > '9')
                break;
            expo = true;
            put('e');
            size_t k = i + 1;
            while (k < s.size() && isBlank(s[k]))
                ++k;
            if (s[k] == '+' || s[k] == '-') {
                put(s[k]);
                i = k;
            }
        } else {
            break;
        }
    }
    (void)expDigits;
    if (!digits)
        return 0;
    buf[n] = 0;
    double v = 0;
    const char *start = buf;
    if (*start == '+')
        ++start;
    const auto r = std::from_chars(start, buf + n, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range)
        return (*start == '-') ? -HUGE_VAL : HUGE_VAL;
    return r.ec == std::errc() ? v : 0;
}

double DxfNumber(const QString &line)
{
    const QByteArray b = line.toLatin1();
    return DxfNumber(std::string_view(b.constData(), size_t(b.size())));
}

double RoundHalfEven(double v) { return std::nearbyint(v); }

int16_t SafeInteger(double v)
{
    if (!(std::fabs(v) <= 32768.0))
        return 0;
    const double r = RoundHalfEven(v);
    if (r >= 32768.0)
        return 0;
    return int16_t(r);
}

std::string_view DxfTrim(std::string_view s)
{
    size_t b = 0;
    while (b < s.size() && s[b] == ' ')
        ++b;
    size_t e = s.size();
    while (e > b && s[e - 1] == ' ')
        --e;
    return s.substr(b, e - b);
}

QString DxfTrim(const QString &s)
{
    qsizetype b = 0;
    while (b < s.size() && s[b] == u' ')
        ++b;
    qsizetype e = s.size();
    while (e > b && s[e - 1] == u' ')
        --e;
    return (b == 0 && e == s.size()) ? s : s.mid(b, e - b);
}

int DxfVersionNumberOf(std::string_view acadver)
{
    struct V {
        const char *name;
        int number;
    };
    static constexpr V table[] = {{"AC1003", 2},    {"AC1004", 9},    {"AC1006", 10},
                                  {"AC1009", 12},   {"AC1012", 13},   {"AC1014", 14},
                                  {"AC1015", 2000}, {"AC1018", 2004}, {"AC1021", 2007}};
    const std::string_view t = DxfTrim(acadver);
    for (const V &v : table)
        if (t == v.name)
            return v.number;
    return 0;
}

QString DxfCodecName(const QString &dwgCodePage)
{
    const QString cp = dwgCodePage.trimmed().toLower();
    if (cp.isEmpty() || cp == QLatin1String("ansi_1252"))
        return {};
    QStringList names;
    if (cp.startsWith(QLatin1String("ansi_")))
        names << QStringLiteral("windows-") + cp.mid(5) << QStringLiteral("cp") + cp.mid(5);
    else if (cp.startsWith(QLatin1String("dos")))
        names << QStringLiteral("IBM") + cp.mid(3) << QStringLiteral("cp") + cp.mid(3);
    for (const QString &name : names)
        if (QStringDecoder(name.toLatin1().constData()).isValid())
            return name;
    return {};
}

void DxfTextDecoder::setCodePage(const QString &dwgCodePage)
{
    codePage_ = DxfCodecName(dwgCodePage);
}

QString DxfTextDecoder::decode(std::string_view bytes) const
{
    bool ascii = true, backslash = false;
    for (char c : bytes) {
        if (uchar(c) >= 0x80)
            ascii = false;
        else if (c == '\\')
            backslash = true;
    }
    QString s;
    if (ascii) {
        s = QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    } else if (utf8_) {
        s = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    } else if (!codePage_.isEmpty()) {
        QStringDecoder d(codePage_.toLatin1().constData());
        s = d.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    } else {
        s.resize(qsizetype(bytes.size()));
        QChar *out = s.data();
        for (char ch : bytes) {
            const uchar c = uchar(ch);
            *out++ = (c >= 0x80 && c <= 0x9F) ? QChar(Cp1252High[c - 0x80]) : QChar(c);
        }
    }
    // A \\U+ escape stands for its character in every version, UTF-8 files included.
    if ((backslash || !ascii) && s.contains(QLatin1String("\\U+"), Qt::CaseInsensitive))
        s = unescapeUnicode(std::move(s));
    return s;
}

const char *DxfLineEnd(const char *s, const char *end)
{
#if defined(__SSE2__)
    // Sixteen bytes at a time while a whole block lies in the buffer: most lines end in the first.
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    for (; end - s >= 16; s += 16) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s));
        if (const int m = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(b, cr), _mm_cmpeq_epi8(b, lf))))
            return s + __builtin_ctz(unsigned(m));
    }
#endif
    while (s < end && *s != '\n' && *s != '\r')
        ++s;
    return s;
}

void DxfLineSource::releaseBehind()
{
#ifdef Q_OS_LINUX
    static const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    // The record being read stays: a margin behind the position.
    const char *upto = p_ - (256 << 10);
    const uintptr_t from = (uintptr_t(released_) + page - 1) & ~(page - 1);
    const uintptr_t to = uintptr_t(upto) & ~(page - 1);
    if (to > from)
        madvise(reinterpret_cast<void *>(from), to - from, MADV_DONTNEED);
    released_ = upto;
#else
    released_ = p_;
#endif
}
