#include "exports/valori_xml.h"

#include "platform/valori.h"

#include <QDate>

#include <cmath>

QString FormattaNumeroXML(float valore, int decimali)
{
    QString modello = QString(25, QLatin1Char('#')) + QLatin1Char('0');
    if (decimali > 0)
        modello += QLatin1Char('.') + QString(decimali, QLatin1Char('0'));
    return Formato(valore, modello, SeparatoriInvarianti());
}

QString TestoNumeroXML(float valore)
{
    // The project file's stand-ins for a value that is not a number ("0", "1E+39") are no figure of an
    // export: such a value has no text, which the schemas' number types refuse.
    return std::isfinite(valore) ? TestoNumero(valore) : QString();
}

QString TestoDataXML(const QDate &data)
{
    return data.isValid() ? data.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}
