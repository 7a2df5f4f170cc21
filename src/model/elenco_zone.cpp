#include "model/elenco_zone.h"

QString ElencoZoneAllineato(const QString &elenco)
{
    // The fields stay aligned on the right when the leading blanks go: put back as many as the
    // last field's width asks.
    return QString((3 - elenco.size() % 3) % 3, QLatin1Char(' ')) + elenco;
}

std::vector<QString> CampiElencoZone(const QString &elenco)
{
    const QString allineato = ElencoZoneAllineato(elenco);
    std::vector<QString> campi;
    for (qsizetype i = 0; i + 3 <= allineato.size(); i += 3)
        campi.push_back(allineato.mid(i, 3));
    return campi;
}

std::vector<int> NumeriElencoZone(const QString &elenco)
{
    std::vector<int> numeri;
    for (const QString &campo : CampiElencoZone(elenco)) {
        bool ok = false;
        const int n = campo.trimmed().toInt(&ok);
        if (ok)
            numeri.push_back(n);
    }
    return numeri;
}
