// Line rules of ASCII DXF: lines, trimming, numbers, rounding, versions and text decoding.
#pragma once

#include <QString>

#include <cstdint>
#include <string_view>

// The number a DXF line begins with: blanks anywhere are skipped, then an optional sign, digits with
// at most one point and an optional exponent (E or D); the first other character ends it; 0 when
// the line does not begin with a number. The locale plays no part.
double DxfNumber(std::string_view line);
// True, with the value, when `text` is a finite number and nothing else (no blank, no D exponent):
// the usual value line, which DxfNumber reads the same.
bool DxfPlainNumber(std::string_view text, double &value);
double DxfNumber(const QString &line);

// Rounded to the nearest integer, halves to the even neighbour.
double RoundHalfEven(double v);

// 0 for a number whose magnitude is above 32768 or that rounds to 32768; otherwise rounded to the
// nearest, halves to even.
int16_t SafeInteger(double v);

// Leading and trailing spaces removed; tabs stay.
std::string_view DxfTrim(std::string_view s);
QString DxfTrim(const QString &s);

// The version number of a $ACADVER value (trimmed, exact), 0 when the table lacks it.
int DxfVersionNumberOf(std::string_view acadver);

// Decodes the text values of one file: the code page of $DWGCODEPAGE up to AC1018, UTF-8 from
// AC1021 on (and for a file that starts with a UTF-8 mark); \U+XXXX escapes become the character.
// The text codec of a $DWGCODEPAGE value ("ANSI_1250", "dos850"); empty for Windows-1252 and for
// a code page without a codec.
QString DxfCodecName(const QString &dwgCodePage);

class DxfTextDecoder {
public:
    void setCodePage(const QString &dwgCodePage);
    void setUtf8(bool on) { utf8_ = on; }
    bool utf8() const { return utf8_; }
    QString decode(std::string_view bytes) const;

private:
    bool utf8_ = false;
    QString codePage_;   // empty: Windows-1252
};

// The first CR or LF from `s` on, or `end`.
const char *DxfLineEnd(const char *s, const char *end);

// Splits a byte buffer into DXF lines: a line ends at CR, LF or CR LF.
class DxfLineSource {
public:
    DxfLineSource(const char *data, qint64 size) : p_(data), begin_(data), end_(data + size) {}
    bool atEnd() const { return p_ >= end_; }
    // The next line without its line end; false at the end of the data.
    bool next(std::string_view &line)
    {
        if (p_ >= end_)
            return false;
        const char *s = p_;
        const char *e = DxfLineEnd(s, end_);
        line = std::string_view(s, size_t(e - s));
        if (e < end_) {
            if (*e == '\r' && e + 1 < end_ && e[1] == '\n')
                e += 2;
            else
                ++e;
        }
        p_ = e;
        ++lineNumber_;
        if (release_ && p_ - released_ >= ReleaseStep)
            releaseBehind();
        return true;
    }
    qint64 position() const { return qint64(p_ - begin_); }
    // For a mapped file only: the pages behind the reading position are given back to the system as
    // the read moves on (read again, they come back from the file), so a large file does not stay
    // resident whole beside the drawing made from it.
    void setReleaseBehind(bool on)
    {
        release_ = on;
        released_ = begin_;
    }
    int lineNumber() const { return lineNumber_; }

private:
    // Fine steps: the pages still held count in the read's peak memory.
    static constexpr qint64 ReleaseStep = 1 << 20;
    void releaseBehind();

    const char *p_;
    const char *begin_;
    const char *end_;
    int lineNumber_ = 0;
    bool release_ = false;
    const char *released_ = nullptr;
};
