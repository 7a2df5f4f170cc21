#include "tools/georeferenziazione.h"

#include "platform/richieste_web.h"

#include <QUrlQuery>

#include <algorithm>

QUrl RichiestaGeocodifica(const QString &servizio, const QString &indirizzo, const QString &chiave)
{
    QUrl url(servizio);
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("address"), indirizzo + QStringLiteral(" italy"));
    q.addQueryItem(QStringLiteral("sensor"), QStringLiteral("false"));
    if (!chiave.isEmpty())
        q.addQueryItem(QStringLiteral("key"), chiave);
    // Every character that would change the query is encoded.
    QString testo;
    for (const auto &[nome, valore] : q.queryItems(QUrl::FullyDecoded)) {
        if (!testo.isEmpty())
            testo += QLatin1Char('&');
        testo += QString::fromLatin1(QUrl::toPercentEncoding(nome)) + QLatin1Char('=') +
                 QString::fromLatin1(QUrl::toPercentEncoding(valore));
    }
    url.setQuery(testo, QUrl::StrictMode);
    return url;
}

std::optional<std::pair<double, double>> LeggiRispostaGeocodifica(const QString &risposta)
{
    bool okLat = false, okLng = false;
    const double lat = EstraiValoreTag(risposta, QStringLiteral("lat")).trimmed().toDouble(&okLat);
    const double lng = EstraiValoreTag(risposta, QStringLiteral("lng")).trimmed().toDouble(&okLng);
    if (!okLat || !okLng)
        return std::nullopt;
    return std::make_pair(lat, lng);
}

EsitoGeocodifica GeocodificaIndirizzo(const QString &servizio, const QString &indirizzo, const QString &chiave)
{
    EsitoGeocodifica e;
    if (servizio.trimmed().isEmpty()) {
        e.messaggio = QStringLiteral("Il servizio di georeferenziazione non è configurato.");
        return e;
    }
    const QString risposta = ScaricaTestoUrl(RichiestaGeocodifica(servizio.trimmed(), indirizzo, chiave).toString(QUrl::FullyEncoded));
    if (risposta.isEmpty()) {
        e.messaggio = QStringLiteral("Connessione Internet non disponibile.");
        return e;
    }
    const auto posizione = LeggiRispostaGeocodifica(risposta);
    if (!posizione) {
        e.messaggio = QStringLiteral("Indirizzo non trovato.");
        return e;
    }
    e.riuscita = true;
    e.latitudine = posizione->first;
    e.longitudine = posizione->second;
    return e;
}

bool PosizioneInItalia(double latitudine, double longitudine)
{
    return latitudine >= 35.40 && latitudine <= 47.15 && longitudine >= 6.55 && longitudine <= 18.60;
}

std::pair<bool, bool> LimitaCoordinate(double &latitudine, double &longitudine)
{
    const double lat = std::clamp(latitudine, 35.0, 47.5), lng = std::clamp(longitudine, 6.0, 19.0);
    const std::pair<bool, bool> mosse{lat != latitudine, lng != longitudine};
    latitudine = lat;
    longitudine = lng;
    return mosse;
}
