#include "tools/ui/modulo_mappa.h"

#include <QCoreApplication>
#include <QHash>
#include <QPluginLoader>
#include <QString>

namespace {

QString &PercorsoImpostato()
{
    static QString percorso;
    return percorso;
}

} // namespace

QString PercorsoModuloMappa()
{
    if (!PercorsoImpostato().isEmpty())
        return PercorsoImpostato();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/moduli/deruvod_mappa.so");
}

void ImpostaPercorsoModuloMappa(const QString &percorso) { PercorsoImpostato() = percorso; }

ModuloMappa *CaricaModuloMappa()
{
    // One attempt per path: a module that failed to load is not tried again at every map shown. A
    // loaded module stays loaded for the life of the process (the web engine cannot be unloaded).
    static QHash<QString, ModuloMappa *> caricati;
    const QString percorso = PercorsoModuloMappa();
    if (const auto it = caricati.constFind(percorso); it != caricati.constEnd())
        return it.value();
    ModuloMappa *modulo = nullptr;
    QPluginLoader caricatore(percorso);
    if (QObject *istanza = caricatore.instance())
        modulo = qobject_cast<ModuloMappa *>(istanza);
    else
        qWarning("Map module not loaded: %s", qUtf8Printable(caricatore.errorString()));
    caricati.insert(percorso, modulo);
    return modulo;
}

QString AvvisoMappaNonDisponibile()
{
    return QStringLiteral("Mappa non disponibile: il modulo della mappa non è installato (%1).")
        .arg(PercorsoModuloMappa());
}
