// Developer files of the calculation steps.

#include "engine/moduli_acs_rinnovabili.h"

#include "engine/ambiente_calcolo.h"
#include "engine/calcolo.h"

#include <QDir>
#include <QSaveFile>

void ScriviFileSviluppatore(const QString &nome, const QString &testo)
{
    if (!ImpostazioniInUso().ModalitaDebug)
        return;
    const QString cartella = ambienteCalcolo().CartellaSviluppatore();
    if (cartella.isEmpty())
        return;
    QSaveFile f(QDir(cartella).filePath(nome));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(testo.toUtf8());
        f.commit();
    }
}
