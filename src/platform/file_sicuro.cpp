#include "platform/file_sicuro.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <cstring>

bool ConfermaFile(QSaveFile &f, QString *motivo)
{
    errno = 0;
    if (!f.flush()) {
        // The flush's reason, before discarding the temporary file puts its own in its place.
        if (motivo)
            *motivo = MotivoErroreScrittura(f, errno);
        // Not committed: the temporary file goes with `f`.
        f.cancelWriting();
        return false;
    }
    errno = 0;
    if (!f.commit()) {
        if (motivo)
            *motivo = MotivoErroreScrittura(f, errno);
        return false;
    }
    return true;
}

QString MotivoErroreScrittura(const QFileDevice &f, int numeroErrore)
{
    const QString sistema = QString::fromLocal8Bit(std::strerror(ENOSPC));
    const QString qt = f.errorString();
    if (numeroErrore == ENOSPC || qt == sistema)
        return QStringLiteral("spazio su disco esaurito");
    // A device that never failed gives the text Qt uses for no reason at all.
    static const QString senzaMotivo = QFile().errorString();
    if ((qt.isEmpty() || qt == senzaMotivo) && numeroErrore != 0)
        return QString::fromLocal8Bit(std::strerror(numeroErrore));
    return qt;
}
