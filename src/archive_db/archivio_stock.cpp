#include "archive_db/archivio_stock.h"

#include "archive_db/aggiornamento_archivio.h"
#include "archive_db/base_dati.h"
#include "model/messaggi.h"
#include "platform/connessione_sql.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString &PercorsoImpostato()
{
    static QString percorso;
    return percorso;
}

// Copies the stock to `provvisorio` and checks that the copy is an archive of this program; `motivo`
// says what is wrong with the stock (empty when the copy could not be written).
bool CopiaStock(const QString &stock, const QString &provvisorio, QString &motivo)
{
    QFile::remove(provvisorio);
    if (!QFileInfo(stock).isReadable()) {
        motivo = QStringLiteral("il file non è leggibile");
        return false;
    }
    if (!QFile::copy(stock, provvisorio))
        return false;
    // The copy is the user's archive: writable whatever the stock's permissions.
    QFile::setPermissions(provvisorio, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                           QFileDevice::ReadOther);
    ConnessioneSQL c;
    if (!c.ApriSQLite(provvisorio, ConnessioneSQL::ModoFile::Esistente)) {
        motivo = c.UltimoErrore();
        return false;
    }
    if (!c.TabellaEsiste(QString::fromLatin1(TabellaVersioni)) || !c.TabellaEsiste(QStringLiteral("DatiClimatici"))) {
        motivo = QStringLiteral("il file non è un archivio del programma");
        return false;
    }
    return true;
}

} // namespace

QString PercorsoArchivioStock()
{
    if (!PercorsoImpostato().isEmpty())
        return PercorsoImpostato();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data/") + QString::fromLatin1(NomeFileArchivioStock);
}

void ImpostaPercorsoArchivioStock(const QString &percorso) { PercorsoImpostato() = percorso; }

bool CreaArchivioMancante(const QString &percorso, QString *errore)
{
    const QFileInfo info(percorso);
    const QString stock = PercorsoArchivioStock();
    if (info.exists() || !QFileInfo(stock).isFile())
        return CreaArchivioVuoto(percorso, errore);

    const QString provvisorio = info.absoluteFilePath() + QStringLiteral(".creazione");
    QString motivo;
    if (CopiaStock(stock, provvisorio, motivo)) {
        // A rename never replaces a file that appeared meanwhile.
        if (QFile::rename(provvisorio, info.absoluteFilePath()))
            return true;
    }
    QFile::remove(provvisorio);
    // A folder that takes no file, or a file that appeared meanwhile: the empty archive's creation
    // says so.
    if (motivo.isEmpty())
        return CreaArchivioVuoto(percorso, errore);
    messaggi().Mostra(QStringLiteral("Attenzione! L'archivio di serie \"%1\" non si può usare (%2).\r\n"
                                     "Viene creato un archivio vuoto, senza i comuni.")
                          .arg(QDir::toNativeSeparators(stock), motivo),
                      Pulsanti::Ok, Icona::Avviso, QStringLiteral("Archivio"));
    return CreaArchivioVuoto(percorso, errore);
}
