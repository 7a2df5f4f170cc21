#include "platform/richieste_web.h"

#include "platform/testo_1252.h"

#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QUrl>

#include <cmath>
#include <memory>

namespace {

constexpr int AttesaTestoMs = 15000;
constexpr int AttesaFileMs = 60000;   // without any byte received
constexpr qint64 Blocco = 1024;

bool Loopback(const QUrl &u)
{
    QHostAddress h;
    return h.setAddress(u.host()) && h.isLoopback();
}

QString TestoRisposta(const QByteArray &corpo)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString testo = utf8.decode(corpo);
    if (!utf8.hasError())
        return testo;
    testo.clear();
    testo.reserve(corpo.size());
    for (const char b : corpo)
        testo += QChar(CarattereCp1252(static_cast<unsigned char>(b)));
    return testo;
}

QNetworkRequest Richiesta(const QUrl &u, int attesa)
{
    QNetworkRequest r(u);
    r.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("ZazaDerovoz"));
    r.setRawHeader("Cache-Control", "no-cache");
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    r.setTransferTimeout(attesa);
    return r;
}

std::unique_ptr<QNetworkAccessManager> Gestore(const QUrl &u)
{
    static const bool sistema = [] {
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        return true;
    }();
    (void)sistema;
    auto g = std::make_unique<QNetworkAccessManager>();
    // A proxy of the environment must never see the requests to this machine.
    if (Loopback(u))
        g->setProxy(QNetworkProxy::NoProxy);
    return g;
}

// Follows a redirection only to an allowed address.
void ControllaRedirezioni(QNetworkReply *r)
{
    QObject::connect(r, &QNetworkReply::redirected, r, [r](const QUrl &destinazione) {
        if (IndirizzoConsentito(r->url().resolved(destinazione)))
            emit r->redirectAllowed();
        else
            r->abort();
    });
}

int Stato(const QNetworkReply *r) { return r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

void Attendi(QNetworkReply *r)
{
    if (r->isFinished())
        return;
    QEventLoop ciclo;
    QObject::connect(r, &QNetworkReply::finished, &ciclo, &QEventLoop::quit);
    ciclo.exec(QEventLoop::ExcludeUserInputEvents);
}

QString Testo(const QUrl &u, const QByteArray *corpo)
{
    if (!IndirizzoConsentito(u))
        return {};
    auto gestore = Gestore(u);
    QNetworkRequest richiesta = Richiesta(u, AttesaTestoMs);
    QNetworkReply *r = nullptr;
    if (corpo) {
        richiesta.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        r = gestore->post(richiesta, *corpo);
    } else {
        r = gestore->get(richiesta);
    }
    std::unique_ptr<QNetworkReply> proprietario(r);
    ControllaRedirezioni(r);
    Attendi(r);
    const int stato = Stato(r);
    if (r->error() != QNetworkReply::NoError || stato < 200 || stato > 299)
        return {};
    return TestoRisposta(r->readAll());
}

} // namespace

bool IndirizzoConsentito(const QUrl &u)
{
    if (!u.isValid() || u.host().isEmpty())
        return false;
    const QString schema = u.scheme().toLower();
    if (schema == QLatin1String("https"))
        return true;
    return schema == QLatin1String("http") && Loopback(u);
}

QString ScaricaTestoUrl(const QString &indirizzo) { return Testo(QUrl(indirizzo), nullptr); }

QString InviaModuloUrl(const QString &indirizzo, const QByteArray &corpo) { return Testo(QUrl(indirizzo), &corpo); }

bool ScaricaFile(const QString &indirizzo, const QString &percorso, const std::function<void(int)> &avanzamento,
                 QString *errore)
{
    auto fallisce = [errore](const QString &motivo) {
        if (errore)
            *errore = motivo;
        return false;
    };
    const QUrl u(indirizzo);
    if (!IndirizzoConsentito(u))
        return fallisce(QStringLiteral("l'indirizzo \"%1\" non è consentito (solo connessioni https).").arg(indirizzo));

    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fallisce(QStringLiteral("il file \"%1\" non può essere scritto (%2).").arg(percorso, file.errorString()));

    auto gestore = Gestore(u);
    QNetworkRequest richiesta = Richiesta(u, AttesaFileMs);
    richiesta.setRawHeader("Range", "bytes=0-");
    std::unique_ptr<QNetworkReply> r(gestore->get(richiesta));
    ControllaRedirezioni(r.get());

    qint64 dimensione = -1, ricevuti = 0;
    bool intestazioni = false, scritturaFallita = false;
    auto leggi = [&] {
        if (!intestazioni) {
            intestazioni = true;
            bool ok = false;
            const qint64 n = r->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
            dimensione = ok && n > 0 ? n : -1;
        }
        while (r->bytesAvailable() > 0 && !scritturaFallita) {
            const QByteArray pezzo = r->read(Blocco);
            if (pezzo.isEmpty())
                break;
            if (file.write(pezzo) != pezzo.size()) {
                scritturaFallita = true;
                r->abort();
                break;
            }
            ricevuti += pezzo.size();
            if (avanzamento && dimensione > 0)
                avanzamento(int(std::nearbyint(double(ricevuti) / double(dimensione) * 100.0)));
        }
    };
    QObject::connect(r.get(), &QNetworkReply::readyRead, r.get(), leggi);
    Attendi(r.get());
    const int stato = Stato(r.get());
    if (r->error() == QNetworkReply::NoError && stato >= 200 && stato <= 299)
        leggi();

    QString motivo;
    if (scritturaFallita)
        motivo = QStringLiteral("il file \"%1\" non può essere scritto (%2).").arg(percorso, file.errorString());
    else if (r->error() != QNetworkReply::NoError && stato == 0)
        motivo = QStringLiteral("nessuna risposta dal server (%1).").arg(r->errorString());
    else if (stato < 200 || stato > 299)
        motivo = QStringLiteral("il server ha risposto con il codice %1.").arg(stato);
    else if (r->error() != QNetworkReply::NoError)
        motivo = QStringLiteral("lo scaricamento si è interrotto (%1).").arg(r->errorString());
    else if (dimensione > 0 && ricevuti != dimensione)
        motivo = QStringLiteral("sono stati ricevuti %1 byte dei %2 attesi.").arg(ricevuti).arg(dimensione);
    else if (!file.flush())
        motivo = QStringLiteral("il file \"%1\" non può essere scritto (%2).").arg(percorso, file.errorString());
    file.close();
    if (!motivo.isEmpty()) {
        QFile::remove(percorso);
        return fallisce(motivo);
    }
    return true;
}
