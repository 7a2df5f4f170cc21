// The ACI colour table, line-type pen styles, the small angle routines and the text codes.
#include "drawing/painter.h"

#include "drawing/planix_drawing.h"
#include "platform/colori_ole.h"
#include "platform/testo_1252.h"

#include <QColor>

#include <cmath>

namespace {

struct Palette {
    int32_t v[256] = {};
    bool built = false;
};
Palette &palette()
{
    static Palette p;
    return p;
}

int32_t rgbValue(int r, int g, int b) { return int32_t(r) | (int32_t(g) << 8) | (int32_t(b) << 16); }
int roundEven(double v) { return int(std::nearbyint(v)); }

void ensureBuilt()
{
    if (!palette().built)
        PlanixColors::BuildACIPalette(0);
}

// The leading decimal number of a text (blanks skipped, as the number reading of the program does).
double leadingNumber(const QString &s)
{
    QString t;
    bool dot = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char(' '))
            continue;
        if (c.isDigit() || ((c == QLatin1Char('-') || c == QLatin1Char('+')) && t.isEmpty()) ||
            (c == QLatin1Char('.') && !dot)) {
            dot = dot || c == QLatin1Char('.');
            t += c;
            continue;
        }
        break;
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0;
}

}   // namespace

namespace PlanixColors {

void BuildACIPalette(int32_t foreColor)
{
    Palette &p = palette();
    const int fixed[10][3] = {{0, 0, 0},     {255, 0, 0},   {255, 255, 0}, {0, 255, 0},  {0, 255, 255},
                              {0, 0, 255},   {255, 0, 255}, {0, 0, 0},     {85, 85, 85}, {170, 170, 170}};
    for (int i = 0; i < 10; ++i)
        p.v[i] = rgbValue(fixed[i][0], fixed[i][1], fixed[i][2]);
    static const double shade[5] = {1, 0.65, 0.5, 0.3, 0.15};
    for (int aci = 10; aci <= 249; ++aci) {
        const int h = (aci - 10) / 10, s = (aci - 10) % 10;
        const int angle = 15 * h;
        const double f = (angle % 60) / 60.0;
        double c[3];
        switch (angle / 60) {
        case 0: c[0] = 1, c[1] = f, c[2] = 0; break;
        case 1: c[0] = 1 - f, c[1] = 1, c[2] = 0; break;
        case 2: c[0] = 0, c[1] = 1, c[2] = f; break;
        case 3: c[0] = 0, c[1] = 1 - f, c[2] = 1; break;
        case 4: c[0] = f, c[1] = 0, c[2] = 1; break;
        default: c[0] = 1, c[1] = 0, c[2] = 1 - f; break;
        }
        const double V = 255 * shade[s / 2];
        const double S = s % 2 == 0 ? 1 : 0.5;
        int ch[3];
        for (int k = 0; k < 3; ++k)
            ch[k] = roundEven(V * (1 - S * (1 - c[k])));
        p.v[aci] = rgbValue(ch[0], ch[1], ch[2]);
    }
    const int greys[5] = {84, 118, 152, 187, 221};
    for (int i = 0; i < 5; ++i)
        p.v[250 + i] = rgbValue(greys[i], greys[i], greys[i]);
    p.v[7] = foreColor;
    p.v[255] = foreColor;
    p.built = true;
}

void SetForeColor(int32_t foreColor)
{
    ensureBuilt();
    palette().v[7] = foreColor;
    palette().v[255] = foreColor;
}

int32_t GetRGBColor(int ACIColor)
{
    if (ACIColor < 0 || ACIColor > 255)
        return 0;
    ensureBuilt();
    return palette().v[ACIColor];
}

int16_t GetACIColor(int32_t rgb)
{
    ensureBuilt();
    for (int i = 1; i <= 255; ++i)
        if (palette().v[i] == rgb)
            return int16_t(i);
    return 0;
}

int32_t ColorToGray(int32_t color)
{
    uint32_t c = uint32_t(color);
    if ((c & 0xFF000000u) == 0x80000000u)
        c = ValoreOLE(ColoreSistema(int(c & 0xFFu)));
    const int r = int(c & 0xFF), g = int((c >> 8) & 0xFF), b = int((c >> 16) & 0xFF);
    const double fraction = 0.30 * r / 255 + 0.59 * g / 255 + 0.11 * b / 255;
    const int level = roundEven(fraction * 255);
    return rgbValue(level, level, level);
}

int16_t HexDigitValue(const QString &digit)
{
    static const QString letters = QStringLiteral("ABCDEF");
    if (digit.size() == 1) {
        const qsizetype i = letters.indexOf(digit[0]);
        if (i >= 0)
            return int16_t(10 + i);
    }
    return int16_t(roundEven(leadingNumber(digit)));
}

int32_t HexTextValue(const QString &text)
{
    double sum = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        sum += HexDigitValue(text.mid(i, 1)) * std::pow(16.0, double(text.size() - 1 - i));
    return int32_t(sum);
}

QColor ToQColor(int32_t color) { return ColoreOLE(uint32_t(color)); }

}   // namespace PlanixColors

int GetLineTypePenStyle(const PlanixDrawing &d, const QString &LineTypeName)
{
    const QString up = LineTypeName.toUpper();
    if (LineTypeName.isEmpty() || up == QLatin1String("BYBLOCK") || up == QLatin1String("BYLAYER"))
        return 0;
    for (const auto &lt : d.LineTypes) {
        if (lt->LineTypeName() != LineTypeName)
            continue;
        const int n = lt->ElementsNumber();
        if (n < 2)
            return 0;
        int dots = 0;
        for (int i = 1; i <= n && i <= lt->LineTypeElements.Count(); ++i)
            if (lt->LineTypeElements.Item(i)->DashDotSpaceLength() == 0)
                ++dots;
        if (n == 2)
            return dots == 0 ? 1 : dots == 1 ? 2 : 0;
        return dots == 0 ? 1 : dots == 1 ? 3 : dots == 2 ? 4 : 0;
    }
    return 0;
}

SinglePoint RotatePoint(const DoublePoint &centre, const DoublePoint &point, float angle)
{
    const float rho = float(angle * (4.0 * std::atan(1.0)) / 180.0);
    const double c = std::cos(double(rho)), s = std::sin(double(rho));
    SinglePoint r;
    r.X = float(centre.X + (point.X - centre.X) * c - (point.Y - centre.Y) * s);
    r.Y = float(centre.Y + (point.X - centre.X) * s + (point.Y - centre.Y) * c);
    return r;
}

float DegreesToRadians(double angle)
{
    const double pi = 4.0 * std::atan(1.0);
    float r = float(pi * angle / 180.0);
    const double twoPi = 2 * pi;
    if (r > twoPi) {
        if (!std::isfinite(r))
            return 0;
        if (r > 1e6)
            r = float(std::fmod(double(r), twoPi));   // the same turns, taken off at once
        while (r >= twoPi)
            r = float(r - twoPi);
    }
    return r;
}

float SegmentAngle(double X1, double Y1, double X2, double Y2)
{
    const double pi = 4.0 * std::atan(1.0);
    if (X1 == X2 && Y1 == Y2)
        return -1;
    if (X1 == X2)
        return Y2 > Y1 ? 90 : 270;
    if (Y1 == Y2)
        return X2 > X1 ? 0 : 180;
    const double a = std::atan(std::abs(Y2 - Y1) / std::abs(X2 - X1)) * 180 / pi;
    if (X2 > X1)
        return float(Y2 > Y1 ? a : 360 - a);
    return float(Y2 > Y1 ? 180 - a : 180 + a);
}

QString ConvertSpecialTextCodes(const QString &T)
{
    QString R;
    R.reserve(T.size());
    const qsizetype n = T.size();
    qsizetype p = 0;
    while (p < n) {
        if (p + 1 < n && T[p] == QLatin1Char('%') && T[p + 1] == QLatin1Char('%')) {
            const QChar c = p + 2 < n ? T[p + 2].toLower() : QChar();
            if (c == QLatin1Char('c')) {
                R += QChar(0x00D8);
                p += 3;
                continue;
            }
            if (c == QLatin1Char('p')) {
                R += QChar(0x00B1);
                p += 3;
                continue;
            }
            if (c == QLatin1Char('d')) {
                R += QChar(0x00B0);
                p += 3;
                continue;
            }
            // Underline, overline and strike-through switches: three characters, left out.
            if (c == QLatin1Char('u') || c == QLatin1Char('o') || c == QLatin1Char('k')) {
                p += 3;
                continue;
            }
            qsizetype blank = T.indexOf(QLatin1Char(' '), p + 2);
            const qsizetype k = (blank < 0 ? n : blank) - (p + 2);
            const qsizetype m = std::min<qsizetype>(k + 1, 3);
            const double v = leadingNumber(T.mid(p + 2, m).section(QLatin1Char(' '), 0, 0));
            if (v > 32) {
                const int code = roundEven(v);
                // Codes of one byte are characters of the Western code page.
                R += code < 256 ? QChar(CarattereCp1252(static_cast<unsigned char>(code))) : QChar(char16_t(code));
            }
            p += m + 2;
            continue;
        }
        if (p + 2 < n && T[p] == QLatin1Char('\\') && T[p + 1] == QLatin1Char('U') && T[p + 2] == QLatin1Char('+')) {
            const QString d = T.mid(p + 3, 4);
            if (d == QLatin1String("2205"))
                R += QChar(0x00D8);
            else if (d == QLatin1String("00B1"))
                R += QChar(0x00B1);
            else if (d == QLatin1String("00B0"))
                R += QChar(0x00B0);
            else {
                bool ok = false;
                const uint code = d.toUInt(&ok, 16);
                if (ok && code > 0)
                    R += QChar(char16_t(code));
            }
            p += 7;
            continue;
        }
        R += T[p];
        ++p;
    }
    return R;
}

QString StripMTextCodes(const QString &T)
{
    if (T.isEmpty())
        return {};
    QString R;
    R.reserve(T.size());
    const qsizetype n = T.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = T[i];
        if (c == QLatin1Char('{') || c == QLatin1Char('}'))
            continue;
        if (c == QLatin1Char('\\') && i + 1 < n) {
            const QChar d = T[i + 1];
            if (d == QLatin1Char('P')) {
                R += QChar(13);
                ++i;
                continue;
            }
            if (d == QLatin1Char('\\')) {
                R += QLatin1Char('\\');
                ++i;
                continue;
            }
            if (d == QLatin1Char('L') || d == QLatin1Char('l')) {
                ++i;
                continue;
            }
            if (d == QLatin1Char('H')) {
                const qsizetype e = T.indexOf(QLatin1Char(';'), i);
                if (e < 0)
                    break;   // no end to the code: the rest is dropped
                i = e;
                continue;
            }
            // Overline and strike-through switches; a non-breaking space.
            if (d == QLatin1Char('O') || d == QLatin1Char('o') || d == QLatin1Char('K') || d == QLatin1Char('k')) {
                ++i;
                continue;
            }
            if (d == QLatin1Char('~')) {
                R += QLatin1Char(' ');
                ++i;
                continue;
            }
            // A stacked fraction reads as its two parts with a slash.
            if (d == QLatin1Char('S')) {
                const qsizetype e = T.indexOf(QLatin1Char(';'), i);
                if (e < 0)
                    break;
                QString parts = T.mid(i + 2, e - i - 2);
                parts.replace(QLatin1Char('^'), QLatin1Char('/')).replace(QLatin1Char('#'), QLatin1Char('/'));
                R += parts.trimmed();
                i = e;
                continue;
            }
            // Codes with a value up to ';' (font, colour, alignment, slant, tracking, width, ...);
            // those that open the text are read by the painter, the others are left out.
            static const QString valued = QStringLiteral("fFcCAQTWp");
            if (valued.contains(d) && !R.isEmpty()) {
                const qsizetype e = T.indexOf(QLatin1Char(';'), i);
                if (e < 0)
                    break;
                i = e;
                continue;
            }
        }
        R += c;
    }
    if (R.isEmpty())
        return R;
    if (R.endsWith(QChar(13)))
        R.chop(1);
    if (R.size() >= 2 && R[0] == QLatin1Char('\\') && (R[1] == QLatin1Char('A') || R[1] == QLatin1Char('a')))
        R.remove(0, 4);
    return R;
}

bool FitView(PlanixViewTransform &v, float MinX, float MinY, float MaxX, float MaxY, double widthPx, double heightPx,
             double aspect)
{
    if (MinX > MaxX || MinY > MaxY)
        return false;
    const float dx = std::abs(MaxX - MinX), dy = std::abs(MaxY - MinY);
    if (widthPx <= 0 || heightPx <= 0 || dx == 0 || dy == 0)
        return false;
    const double t = dy * widthPx / heightPx;
    double w, h;
    if (t > dx)
        w = t, h = dy;
    else
        w = dx, h = dx * heightPx / widthPx;
    v.ScaleHeight = float(-h - h / 500);
    v.ScaleWidth = float(w + w / 500);
    v.ScaleLeft = MinX;
    v.ScaleTop = float(MinY + h);
    v.DeviceScaleX = widthPx / v.ScaleWidth;
    v.DeviceOffsetX = v.DeviceScaleX * v.ScaleLeft;
    v.DeviceScaleY = heightPx / v.ScaleHeight * aspect;
    v.DeviceOffsetY = v.DeviceScaleY * v.ScaleTop;
    return true;
}
