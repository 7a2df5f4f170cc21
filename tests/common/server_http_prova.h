// A small HTTP/1.1 server on 127.0.0.1 for the tests of the online services: each path answers
// what the test set for it (404 otherwise), and every request is recorded. It runs in the test's
// own thread: the requests under test wait in an event loop, which serves it.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <vector>

class QTcpServer;
class QTcpSocket;

class ServerHttpProva : public QObject {
public:
    struct Risposta {
        int stato = 200;
        QByteArray corpo;
        QList<QPair<QByteArray, QByteArray>> intestazioni;
        // A Content-Length larger than the body, then the connection closes: a cut download.
        qint64 lunghezzaDichiarata = -1;
        // A slow server: with `goccia` above 0 the reply goes out one byte every `goccia` ms; with
        // `muto` the request is read and never answered.
        int goccia = 0;
        bool muto = false;
        // No Content-Length; with `senzaFine` the body is sent again and again until the client
        // goes away.
        bool senzaLunghezza = false;
        bool senzaFine = false;
    };
    struct Richiesta {
        QByteArray metodo;
        QByteArray percorso;   // with its query
        QHash<QByteArray, QByteArray> intestazioni;   // names in lower case
        QByteArray corpo;
    };

    ServerHttpProva();
    ~ServerHttpProva() override;

    // "http://127.0.0.1:<port>"
    QString Base() const;
    // The answer of a path (without its query).
    void Imposta(const QByteArray &percorso, const Risposta &risposta);
    void Imposta(const QByteArray &percorso, int stato, const QByteArray &corpo) { Imposta(percorso, Risposta{stato, corpo, {}, -1}); }
    // Stops listening: later requests find no server.
    void Chiudi();

    std::vector<Richiesta> richieste;

private:
    void Leggi(QTcpSocket *s);

    QTcpServer *server_;
    quint16 porta_ = 0;
    QHash<QByteArray, Risposta> risposte_;
    QHash<QTcpSocket *, QByteArray> ricevuti_;
};
