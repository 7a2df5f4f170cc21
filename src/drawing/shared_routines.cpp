#include "drawing/shared_routines.h"

#include "project_file/scrittura.h"

#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace {

QString squeezed(const QString &s)
{
    QString out;
    for (const QChar c : s)
        if (c.isLetterOrNumber())
            out += c.toLower();
    return out;
}

}   // namespace

QString LeggiNomeFontTrueType(const QString &FontFile)
{
    if (!QGuiApplication::instance())
        return {};
    // Only the name counts: a Windows path is split at its backslashes too.
    QString base = FontFile;
    base = base.mid(std::max(base.lastIndexOf(u'\\'), base.lastIndexOf(u'/')) + 1);
    const QString suffix = QFileInfo(base).suffix().toLower();
    if (suffix != QLatin1String("ttf") && suffix != QLatin1String("otf") && suffix != QLatin1String("ttc"))
        return {};
    const QString key = squeezed(QFileInfo(base).completeBaseName());
    if (key.isEmpty())
        return {};
    // A family the program draws with another (Arial) counts as installed.
    const QStringList families = QFontDatabase::families() + QFont::substitutions();
    for (const QString &f : families)
        if (squeezed(f) == key)
            return f;
    return {};
}

QString ComponiVersione()
{
    const VersioneProgramma v = VersioneCorrente();
    return QStringLiteral("%1.%2.%3")
        .arg(v.major)
        .arg(v.minor, 2, 10, QLatin1Char('0'))
        .arg(v.revisione, 4, 10, QLatin1Char('0'));
}

int16_t BSplineUniforme::CalcolaNodoUniforme(int16_t i) const
{
    if (i < k)
        return 0;
    if (i <= n)
        return int16_t(i - k + 1);
    return int16_t(n - k + 2);
}

double BSplineUniforme::CalcolaBaseBSpline(int16_t i, int16_t order, double t) const
{
    const double xi = CalcolaNodoUniforme(i);
    const double xi1 = CalcolaNodoUniforme(int16_t(i + 1));
    if (order <= 1)
        return (xi <= t && t < xi1) ? 1.0 : 0.0;
    double r = 0;
    const double xik1 = CalcolaNodoUniforme(int16_t(i + order - 1));
    const double xik = CalcolaNodoUniforme(int16_t(i + order));
    if (xik1 != xi)
        r += (t - xi) * CalcolaBaseBSpline(i, int16_t(order - 1), t) / (xik1 - xi);
    if (xik != xi1)
        r += (xik - t) * CalcolaBaseBSpline(int16_t(i + 1), int16_t(order - 1), t) / (xik - xi1);
    return r;
}

QString ConvertiInBinario(int32_t value)
{
    QString digits;
    int64_t v = value < 0 ? 0 : value;
    while (v > 1) {
        const int64_t d = v % 2;
        digits.prepend(QLatin1Char(char('0' + d)));
        v = (v - d) / 2;
    }
    digits.prepend(QLatin1Char(char('0' + v)));
    return QString(16, QLatin1Char('0')) + digits;
}

QString SostituisciVirgolaPunto(const QString &text)
{
    QString s = text;
    const qsizetype i = s.indexOf(u',');
    if (i >= 0)
        s[i] = u'.';
    return s;
}
