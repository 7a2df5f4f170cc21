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

// ---- The map page ----
// A coordinate as the dialog shows it: "####0.0000" with the locale's decimal separator.
QString TestoCoordinata(double valore);
// A coordinate typed in a box: "," read as "."; empty or not a number reads as 0.
double LeggiCoordinata(const QString &testo);
// The program's own map page `pagina` (a local file) asked for a position: the query `lat` and `lng`
// in four decimals with a decimal comma, and "db=1" in developer mode.
QUrl IndirizzoPaginaMappa(const QString &pagina, double latitudine, double longitudine, bool sviluppatore);
// Whether the map page may load `richiesta`: its own local files, and over https only the host of
// the tile address `tessere` (a template such as "https://{s}.tiles.example/{z}/{x}/{y}.png").
bool RichiestaMappaConsentita(const QUrl &richiesta, const QString &tessere);
// The map page in the program's data folder ("data/mappa/mappa.html" beside the program, or beside
// the folder of the tests); tests may point it elsewhere.
QString PercorsoPaginaMappa();
void ImpostaPercorsoPaginaMappa(const QString &percorso);
