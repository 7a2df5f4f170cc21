#include "platform/richieste_web.h"

#include "platform/libreria_differita.h"
#include "platform/modulo_rete.h"
#include "platform/testo_1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

static_assert(MassimoTestoRisposta == MassimoTestoRete);

namespace {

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

QString &PercorsoImpostato()
{
    static QString percorso;
    return percorso;
}

// The module's functions, from the module opened at the first call; nullptr, with the reason in
// `errore`, when it is not installed or does not load (tried once for each path).
const FunzioniRete *Rete(QString *errore = nullptr)
{
    static QHash<QString, std::pair<const FunzioniRete *, QString>> caricati;
    const QString percorso = PercorsoModuloRete();
    auto it = caricati.find(percorso);
    if (it == caricati.end()) {
        QString motivo;
        using Entrata = const FunzioniRete *(*)();
        const auto entrata = reinterpret_cast<Entrata>(
            FunzioneDifferita(QFile::encodeName(percorso).constData(), NomeEntrataModuloRete, &motivo));
        const FunzioniRete *funzioni = entrata ? entrata() : nullptr;
        if (!funzioni)
            qWarning("Network module not loaded: %s", qUtf8Printable(motivo));
        it = caricati.insert(percorso, {funzioni, motivo});
    }
    if (!it->first && errore)
        *errore = QStringLiteral("il modulo di rete non è installato o non si carica (%1).").arg(it->second);
    return it->first;
}

} // namespace

QString PercorsoModuloRete()
{
    if (!PercorsoImpostato().isEmpty())
        return PercorsoImpostato();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/moduli/deruvod_rete.so");
}

void ImpostaPercorsoModuloRete(const QString &percorso) { PercorsoImpostato() = percorso; }

bool IndirizzoConsentito(const QUrl &u)
{
    const FunzioniRete *r = Rete();
    return r && r->IndirizzoConsentito(u);
}

QString ScaricaTestoUrl(const QString &indirizzo)
{
    const FunzioniRete *r = Rete();
    return r ? TestoRisposta(r->ScaricaDati(indirizzo)) : QString();
}

QString InviaModuloUrl(const QString &indirizzo, const QByteArray &corpo)
{
    const FunzioniRete *r = Rete();
    return r ? TestoRisposta(r->InviaModulo(indirizzo, corpo)) : QString();
}

void ScaricaDatiUrlAsincrono(const QString &indirizzo, QObject *contesto, std::function<void(const QByteArray &)> fatto)
{
    if (const FunzioniRete *r = Rete())
        r->ScaricaDatiUrlAsincrono(indirizzo, contesto, std::move(fatto));
    else
        QTimer::singleShot(0, contesto, [fatto = std::move(fatto)] { fatto(QByteArray()); });
}

void ScaricaTestoUrlAsincrono(const QString &indirizzo, QObject *contesto, std::function<void(const QString &)> fatto)
{
    ScaricaDatiUrlAsincrono(indirizzo, contesto,
                            [fatto = std::move(fatto)](const QByteArray &dati) { fatto(TestoRisposta(dati)); });
}

void ImpostaAttesaMassimaTesto(int millisecondi)
{
    if (const FunzioniRete *r = Rete())
        r->ImpostaAttesaMassimaTesto(millisecondi);
}

void ImpostaAttesaMassimaIntestazioni(int millisecondi)
{
    if (const FunzioniRete *r = Rete())
        r->ImpostaAttesaMassimaIntestazioni(millisecondi);
}

bool ScaricaFile(const QString &indirizzo, const QString &percorso, qint64 massimo,
                 const std::function<void(int)> &avanzamento, QString *errore, const bool *annullato)
{
    QString motivo;
    const FunzioniRete *r = Rete(&motivo);
    if (!r) {
        if (errore)
            *errore = motivo;
        return false;
    }
    return r->ScaricaFile(indirizzo, percorso, massimo, avanzamento, errore, annullato);
}

QString EstraiValoreTag(const QString &testo, const QString &tag)
{
    const QString nome = tag.trimmed();
    if (testo.isEmpty() || nome.isEmpty())
        return {};
    // The opening tag may carry attributes; "<versioneNuova>" is no opening tag of "versione".
    const QString apertura = QLatin1Char('<') + nome;
    qsizetype inizio = -1;
    for (qsizetype p = testo.indexOf(apertura); p >= 0; p = testo.indexOf(apertura, p + 1)) {
        const qsizetype dopo = p + apertura.size();
        if (dopo >= testo.size())
            break;
        const QChar c = testo.at(dopo);
        if (c == QLatin1Char('>')) {
            inizio = dopo + 1;
            break;
        }
        if (c.isSpace()) {
            const qsizetype fine = testo.indexOf(QLatin1Char('>'), dopo);
            if (fine > 0 && testo.at(fine - 1) != QLatin1Char('/'))
                inizio = fine + 1;
            break;
        }
    }
    if (inizio < 0)
        return {};
    const qsizetype q = testo.indexOf(QStringLiteral("</") + nome, inizio);
    if (q < 0)
        return {};
    return testo.mid(inizio, q - inizio);
}
