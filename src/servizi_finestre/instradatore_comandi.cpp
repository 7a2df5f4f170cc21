#include "servizi_finestre/comandi.h"

#include "model/messaggi.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QObject>

QString VoceComando::Comando() const { return QString::fromLatin1(comando ? comando : nome); }

void AvvisaComandoNonDisponibile(const QString &testo)
{
    QString voce = testo;
    voce.remove(QLatin1Char('&'));
    messaggi().Mostra(QStringLiteral("Il comando \"") + voce.trimmed() +
                          QStringLiteral("\" non è ancora disponibile in questa versione del programma."),
                      Pulsanti::Ok, Icona::Informazione, QString::fromUtf8(TitoloApplicazione));
}

void InstradatoreComandi::Registra(QObject *finestra, const QString &tipo, const QString &comando,
                                   std::function<void()> azione)
{
    QList<Gestore> &lista = gestori_[comando];
    lista.removeIf([&](const Gestore &g) { return g.tipo == tipo; });
    lista.append({finestra, tipo, std::move(azione)});
    // One connection per window is enough to forget all it registered.
    if (finestra && !collegamenti_.contains(finestra))
        collegamenti_.insert(finestra, QObject::connect(finestra, &QObject::destroyed, [this, finestra] { Rimuovi(finestra); }));
}

InstradatoreComandi::~InstradatoreComandi()
{
    for (const QMetaObject::Connection &c : std::as_const(collegamenti_))
        QObject::disconnect(c);
}

void InstradatoreComandi::Rimuovi(QObject *finestra)
{
    if (const auto c = collegamenti_.find(finestra); c != collegamenti_.end()) {
        QObject::disconnect(*c);
        collegamenti_.erase(c);
    }
    for (auto it = gestori_.begin(); it != gestori_.end();) {
        it->removeIf([finestra](const Gestore &g) { return g.finestra == finestra; });
        it = it->isEmpty() ? gestori_.erase(it) : std::next(it);
    }
}

void InstradatoreComandi::ImpostaTipoAttivo(std::function<QString()> tipoAttivo) { tipoAttivo_ = std::move(tipoAttivo); }

const InstradatoreComandi::Gestore *InstradatoreComandi::Trova(const QString &comando, const QString &tipo,
                                                              const QObject *finestra) const
{
    const auto lista = gestori_.constFind(comando);
    if (lista == gestori_.constEnd())
        return nullptr;
    for (const Gestore &g : *lista)
        if ((finestra ? g.finestra == finestra : g.tipo == tipo) && g.azione)
            return &g;
    return nullptr;
}

bool InstradatoreComandi::Esegui(const QString &comando, const QObject *origine) const
{
    const Gestore *g = origine ? Trova(comando, {}, origine) : nullptr;
    const QString attivo = g || !tipoAttivo_ ? QString() : tipoAttivo_();
    if (!g && !attivo.isEmpty())
        g = Trova(comando, attivo);
    if (!g)
        g = Trova(comando, QString::fromLatin1(TipoPrincipale));
    if (!g)
        return false;
    // The action may unregister windows (a window that closes): run a copy.
    const std::function<void()> azione = g->azione;
    azione();
    return true;
}

bool InstradatoreComandi::Gestito(const QString &comando) const { return gestori_.contains(comando); }

InstradatoreComandi &instradatore()
{
    static InstradatoreComandi r;
    return r;
}
