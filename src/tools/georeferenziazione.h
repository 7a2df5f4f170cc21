// The building's position from its address through the geocoding service, and the bounds of a
// position in Italy, without a window. The map dialog and the climate archive call them.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>
#include <utility>

// The request to the endpoint `servizio`: `address` (the address followed by " italy"), `sensor`
// "false" and, when not empty, `key`, each encoded by QUrlQuery.
QUrl RichiestaGeocodifica(const QString &servizio, const QString &indirizzo, const QString &chiave);
// The first `lat` and `lng` of the reply, read with a point; nothing when either is missing or no number.
std::optional<std::pair<double, double>> LeggiRispostaGeocodifica(const QString &risposta);

struct EsitoGeocodifica {
    bool riuscita = false;
    double latitudine = 0, longitudine = 0;
    QString messaggio;   // why it failed, for the user; never holds the key
};
// Sends the request (nothing when `servizio` is empty) and reads the reply.
EsitoGeocodifica GeocodificaIndirizzo(const QString &servizio, const QString &indirizzo, const QString &chiave);

// Ok takes a position without asking within 35.40 .. 47.15 N and 6.55 .. 18.60 E.
bool PosizioneInItalia(double latitudine, double longitudine);
// The coordinates button holds a typed position within 35.0 .. 47.5 N and 6.0 .. 19.0 E; each
// answer tells whether that coordinate was moved.
std::pair<bool, bool> LimitaCoordinate(double &latitudine, double &longitudine);
