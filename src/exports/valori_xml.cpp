#include "exports/valori_xml.h"

#include "platform/valori.h"

#include <QDate>

QString FormattaNumeroXML(float valore, int decimali)
{
    QString modello = QString(25, QLatin1Char('#')) + QLatin1Char('0');
    if (decimali > 0)
        modello += QLatin1Char('.') + QString(decimali, QLatin1Char('0'));
    return Formato(valore, modello, SeparatoriInvarianti());
}

QString TestoNumeroXML(float valore)
{
    return TestoNumero(valore);
}

QString TestoDataXML(const QDate &data)
{
    return data.isValid() ? data.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}
