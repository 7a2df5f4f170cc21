#include "project_file/scrittura_valori.h"

#include <QDate>
#include <QLocale>
#include <QTime>

// Number texts come from the model's old-format values module once it is in place; until then the
// plain shortest text stands in.
QString TestoNumeroFile(int v) { return QString::number(v); }
QString TestoNumeroFile(float v) { return QString::number(v, 'g', 7); }
QString TestoNumeroFile(double v) { return QString::number(v, 'g', 15); }
QString TestoBooleanoFile(int v) { return v != 0 ? QStringLiteral("True") : QStringLiteral("False"); }
QString TestoConteggioFile(long long v) { return QString::number(v); }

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
    const int minuti = static_cast<int>(secondi / 60 % 60);
    const int sec = static_cast<int>(secondi % 60);
    return QStringLiteral("%1:%2:%3")
        .arg(ore, 2, 10, QLatin1Char('0'))
        .arg(minuti, 2, 10, QLatin1Char('0'))
        .arg(sec, 2, 10, QLatin1Char('0'));
}
