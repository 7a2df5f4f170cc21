#include "archive_db/inserimento_materiale.h"

#include "model/record_archivio.h"
#include "platform/connessione_sql.h"

std::optional<qint64> InserisciMaterialeInArchivio(ConnessioneSQL &c, const MaterialeArchivio &m, QString *errore)
{
    const QStringList colonne{QStringLiteral("tipologia"),        QStringLiteral("Descrizione"),
                              QStringLiteral("densità"),          QStringLiteral("permeabilità1"),
                              QStringLiteral("permeabilità2"),    QStringLiteral("conducibilità"),
                              QStringLiteral("capacità_termica"), QStringLiteral("resistenza_vapore"),
                              QStringLiteral("maggiorazione"),    QStringLiteral("conduttanza")};
    const QVariantList valori{m.tipologia.trimmed(),
                              m.descrizione.trimmed(),
                              RealePerArchivio(m.densita),
                              RealePerArchivio(m.permeabilita1),
                              RealePerArchivio(m.permeabilita2),
                              RealePerArchivio(m.conducibilita),
                              RealePerArchivio(m.capacita_termica),
                              RealePerArchivio(m.resistenza_vapore),
                              RealePerArchivio(m.maggiorazione),
                              RealePerArchivio(m.conduttanza)};
    const auto chiave = c.Inserisci(QStringLiteral("Materiali"), colonne, valori, QStringLiteral("ID_materiale"));
    if (!chiave && errore)
        *errore = c.UltimoErrore();
    return chiave;
}
