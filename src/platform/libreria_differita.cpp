#include "platform/libreria_differita.h"

#include <QHash>

#include <dlfcn.h>

void *FunzioneDifferita(const char *libreria, const char *funzione, QString *errore)
{
    // Opened once and kept open: the functions taken from it stay valid for the whole run.
    static QHash<QByteArray, void *> aperte;
    void *&maniglia = aperte[QByteArray(libreria)];
    if (!maniglia)
        maniglia = dlopen(libreria, RTLD_NOW | RTLD_LOCAL);
    if (!maniglia) {
        if (errore)
            *errore = QStringLiteral("la libreria di sistema %1 non può essere caricata (%2)")
                          .arg(QString::fromLatin1(libreria), QString::fromLocal8Bit(dlerror()));
        return nullptr;
    }
    void *indirizzo = dlsym(maniglia, funzione);
    if (!indirizzo && errore)
        *errore = QStringLiteral("la libreria di sistema %1 non ha la funzione %2")
                      .arg(QString::fromLatin1(libreria), QString::fromLatin1(funzione));
    return indirizzo;
}
