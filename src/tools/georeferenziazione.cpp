#include "tools/georeferenziazione.h"

#include "platform/richieste_web.h"
#include "platform/valori.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <QUrlQuery>

#include <algorithm>
#include <cmath>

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

// ---- The map page ----

namespace {

QString &PercorsoPaginaImpostato()
{
    static QString percorso;
    return percorso;
}

} // namespace

QString TestoCoordinata(double valore) { return Formato(valore, u"####0.0000"); }

double LeggiCoordinata(const QString &testo)
{
    bool ok = false;
    const double v = QString(testo).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

QUrl IndirizzoPaginaMappa(const QString &pagina, double latitudine, double longitudine, bool sviluppatore)
{
    QUrl url = QUrl::fromLocalFile(pagina);
    const auto Virgola = [](double v) {
        return Formato(v, u"####0.0000", SeparatoriInvarianti()).replace(QLatin1Char('.'), QLatin1Char(','));
    };
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("lat"), Virgola(latitudine));
    q.addQueryItem(QStringLiteral("lng"), Virgola(longitudine));
    if (sviluppatore)
        q.addQueryItem(QStringLiteral("db"), QStringLiteral("1"));
    url.setQuery(q);
    return url;
}

bool RichiestaMappaConsentita(const QUrl &richiesta, const QString &tessere)
{
    const QString schema = richiesta.scheme().toLower();
    if (schema == QLatin1String("file") || schema == QLatin1String("qrc") || schema == QLatin1String("data"))
        return true;
    const QString modello = tessere.trimmed();
    if (schema != QLatin1String("https") || !modello.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return false;
    // The template's host, whose "{s}" stands for one label of letters, digits and hyphens.
    QString host = modello.mid(8);
    host = host.left(host.indexOf(QLatin1Char('/')) < 0 ? host.size() : host.indexOf(QLatin1Char('/')));
    if (host.contains(QLatin1Char('@')) || host.contains(QLatin1Char(':')) || host.isEmpty())
        return false;
    const QString espressione = QRegularExpression::escape(host.toLower()).replace(QStringLiteral("\\{s\\}"), QStringLiteral("[a-z0-9-]+"));
    const QRegularExpression re(QRegularExpression::anchoredPattern(espressione));
    return richiesta.port(443) == 443 && re.match(richiesta.host().toLower()).hasMatch();
}

QString PercorsoPaginaMappa()
{
    if (!PercorsoPaginaImpostato().isEmpty())
        return PercorsoPaginaImpostato();
    const QString programma = QCoreApplication::applicationDirPath();
    const QString accanto = programma + QStringLiteral("/data/mappa/mappa.html");
    if (QFileInfo::exists(accanto))
        return accanto;
    return QFileInfo(programma + QStringLiteral("/../data/mappa/mappa.html")).absoluteFilePath();
}

void ImpostaPercorsoPaginaMappa(const QString &percorso) { PercorsoPaginaImpostato() = percorso; }
