#include "common/server_http_prova.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

ServerHttpProva::ServerHttpProva() : server_(new QTcpServer(this))
{
    server_->listen(QHostAddress::LocalHost, 0);
    porta_ = server_->serverPort();
    connect(server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *s = server_->nextPendingConnection()) {
            connect(s, &QTcpSocket::readyRead, this, [this, s] { Leggi(s); });
            connect(s, &QTcpSocket::disconnected, this, [this, s] {
                ricevuti_.remove(s);
                s->deleteLater();
            });
        }
    });
}

ServerHttpProva::~ServerHttpProva() = default;

QString ServerHttpProva::Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(porta_); }

void ServerHttpProva::Imposta(const QByteArray &percorso, const Risposta &risposta) { risposte_.insert(percorso, risposta); }

void ServerHttpProva::Chiudi() { server_->close(); }

void ServerHttpProva::Leggi(QTcpSocket *s)
{
    QByteArray &dati = ricevuti_[s];
    dati += s->readAll();
    const qsizetype fineIntestazioni = dati.indexOf("\r\n\r\n");
    if (fineIntestazioni < 0)
        return;
    Richiesta r;
    const QList<QByteArray> righe = dati.left(fineIntestazioni).split('\n');
    const QList<QByteArray> prima = righe.value(0).trimmed().split(' ');
    r.metodo = prima.value(0);
    r.percorso = prima.value(1);
    for (qsizetype i = 1; i < righe.size(); ++i) {
        const qsizetype duePunti = righe[i].indexOf(':');
        if (duePunti > 0)
            r.intestazioni.insert(righe[i].left(duePunti).trimmed().toLower(), righe[i].mid(duePunti + 1).trimmed());
    }
    const qsizetype lunghezza = r.intestazioni.value("content-length", "0").toLongLong();
    if (dati.size() < fineIntestazioni + 4 + lunghezza)
        return;
    r.corpo = dati.mid(fineIntestazioni + 4, lunghezza);
    dati.clear();
    richieste.push_back(r);

    const QByteArray percorso = r.percorso.left(r.percorso.indexOf('?') < 0 ? r.percorso.size() : r.percorso.indexOf('?'));
    const Risposta risposta = risposte_.value(percorso, Risposta{404, "non trovato", {}, -1});
    QByteArray uscita = "HTTP/1.1 " + QByteArray::number(risposta.stato) + " Risposta\r\n";
    if (!risposta.senzaLunghezza && !risposta.senzaFine)
        uscita += "Content-Length: " +
                  QByteArray::number(risposta.lunghezzaDichiarata >= 0 ? risposta.lunghezzaDichiarata : risposta.corpo.size()) +
                  "\r\n";
    uscita += "Connection: close\r\n";
    for (const auto &[nome, valore] : risposta.intestazioni)
        uscita += nome + ": " + valore + "\r\n";
    uscita += "\r\n" + risposta.corpo;
    if (risposta.muto)
        return;
    if (risposta.senzaFine) {
        // The body again whenever what is queued runs low: an endless reply at the pace the client reads.
        const QByteArray corpo = risposta.corpo.isEmpty() ? QByteArray(65536, 'x') : risposta.corpo;
        connect(s, &QTcpSocket::bytesWritten, s, [s, corpo] {
            if (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < 4 * corpo.size())
                s->write(corpo);
        });
        s->write(uscita);
        return;
    }
    if (risposta.goccia <= 0) {
        s->write(uscita);
        s->disconnectFromHost();
        return;
    }
    auto *timer = new QTimer(s);
    auto inviati = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, s, [s, timer, uscita, inviati] {
        if (*inviati >= uscita.size()) {
            timer->stop();
            s->disconnectFromHost();
            return;
        }
        s->write(uscita.mid((*inviati)++, 1));
    });
    timer->start(risposta.goccia);
}
