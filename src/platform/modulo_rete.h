// The requests to web servers live in a module of their own ("moduli/deruvod_rete.so", opened with
// the first request), so that the program links no Qt Network and a start-up loads none of it. The
// module answers with one table of functions; platform/richieste_web.h says what each does.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QObject;
class QUrl;

// The largest text reply taken; a longer one is cut off and counts as no reply.
inline constexpr qint64 MassimoTestoRete = 4 * 1024 * 1024;

struct FunzioniRete {
    bool (*IndirizzoConsentito)(const QUrl &indirizzo);
    // The body of a 2xx reply as bytes, empty for any failure (the program makes the text).
    QByteArray (*ScaricaDati)(const QString &indirizzo);
    QByteArray (*InviaModulo)(const QString &indirizzo, const QByteArray &corpo);
    void (*ScaricaDatiUrlAsincrono)(const QString &indirizzo, QObject *contesto,
                                    std::function<void(const QByteArray &)> fatto);
    bool (*ScaricaFile)(const QString &indirizzo, const QString &percorso, qint64 massimo,
                        const std::function<void(int)> &avanzamento, QString *errore, const bool *annullato);
    void (*ImpostaAttesaMassimaTesto)(int millisecondi);
    void (*ImpostaAttesaMassimaIntestazioni)(int millisecondi);
};

// The module's one exported function, which gives the table.
inline constexpr const char *NomeEntrataModuloRete = "DeruvodFunzioniRete";
