// Developer files of the calculation steps.

#include "engine/moduli_acs_rinnovabili.h"

#include "engine/ambiente_calcolo.h"
#include "engine/calcolo.h"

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
    QSaveFile f(QDir(cartella).filePath(nome));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(testo.toUtf8());
        f.commit();
    }
}
