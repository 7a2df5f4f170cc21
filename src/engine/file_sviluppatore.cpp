// Developer files of the calculation steps.

#include "engine/moduli_acs_rinnovabili.h"

#include "engine/ambiente_calcolo.h"
#include "engine/calcolo.h"
#include "platform/file_sicuro.h"

#include <QDir>
#include <QSaveFile>

bool FileSviluppatoreAttivi()
{
    return ImpostazioniInUso().ModalitaDebug && !ambienteCalcolo().CartellaSviluppatore().isEmpty();
}

void ScriviFileSviluppatore(const QString &nome, const QString &testo)
{
    if (!FileSviluppatoreAttivi())
        return;
    const QString cartella = ambienteCalcolo().CartellaSviluppatore();
    const QByteArray dati = testo.toUtf8();
    QSaveFile f(QDir(cartella).filePath(nome));
    // A dump that cannot be written leaves the previous one; the calculation goes on.
    if (f.open(QIODevice::WriteOnly) && f.write(dati) == dati.size())
        ConfermaFile(f);
}
