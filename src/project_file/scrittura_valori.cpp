/*
 * Turns numbers, amounts, flags, dates and durations into the texts of the project file. The plain
 * number functions hand over to TestoNumero; the blank-led and locale forms build on that text,
 * and the amount form falls back on it. Invalid dates and times give an empty text, and no
 * function keeps state.
 */
#include "project_file/scrittura_valori.h"

#include "platform/valori.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <cmath>

QString TestoNumeroFile(int v) { return TestoNumero(v); }
QString TestoNumeroFile(float v) { return TestoNumero(v); }
QString TestoNumeroFile(double v) { return TestoNumero(v); }
QString TestoImportoFile(double v, int decimali)
{
    const double scala = std::pow(10.0, decimali);
    // With two decimals 2.5 scales to 250, prints as "2.50" and ends as "2.5"; 0.5 ends as ".5".
    const double unita = std::nearbyint(v * scala);
    // Catches infinities, NaN and a product that overflowed.
    if (!std::isfinite(unita))
        return TestoNumeroFile(v);
    QString t = QString::number(unita / scala, 'f', decimali);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    // With two decimals -0.004 prints as "-0.00" and shrinks to "-0", which must not keep its
    // sign.
    if (t == QLatin1String("-0"))
        t = QStringLiteral("0");
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    else if (t.startsWith(QLatin1String("-0.")))
        t.remove(1, 1);
    return t;
}

QString TestoBooleanoFile(int v) { return TestoBooleano(v != 0); }
QString TestoConteggioFile(long long v) { return TestoConteggio(v); }

QString TestoNumeroNonTagliato(int v)
{
    const QString t = TestoNumeroFile(v);
    return v >= 0 ? QLatin1Char(' ') + t : t;
}

QString TestoNumeroLocale(float v)
{
    QString t = TestoNumeroFile(v);
    const QString separatore = QLocale().decimalPoint();
    if (separatore != QLatin1String("."))
        t.replace(QLatin1Char('.'), separatore);
    return t;
}

QString TestoDataFile(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

QString TestoOraFile(const QTime &t) { return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString(); }

QString TestoOraBreveFile(const QTime &t) { return t.isValid() ? t.toString(QStringLiteral("HH:mm")) : QString(); }

QString TestoDurataFile(long long secondi)
{
    if (secondi < 0)
        secondi = 0;
    const long long ore = secondi / 3600;
    // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds: "01:02:05".
    const int minuti = static_cast<int>(secondi / 60 % 60);
    const int sec = static_cast<int>(secondi % 60);
    return QStringLiteral("%1:%2:%3")
        .arg(ore, 2, 10, QLatin1Char('0'))
        .arg(minuti, 2, 10, QLatin1Char('0'))
        .arg(sec, 2, 10, QLatin1Char('0'));
}
