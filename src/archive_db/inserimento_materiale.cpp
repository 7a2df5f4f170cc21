#include "archive_db/inserimento_materiale.h"

#include "model/record_archivio.h"
#include "platform/connessione_sql.h"

std::optional<qint64> InserisciMaterialeInArchivio(ConnessioneSQL &c, const MaterialeArchivio &m, QString *errore)
{
    const QStringList colonne{
        QStringLiteral("tipologia"),        QStringLiteral("Descrizione"),       QStringLiteral("densità"),
        QStringLiteral("permeabilità1"),    QStringLiteral("permeabilità2"),     QStringLiteral("conducibilità"),
        QStringLiteral("capacità_termica"), QStringLiteral("resistenza_vapore"), QStringLiteral("maggiorazione"),
        QStringLiteral("conduttanza"),
    };
    const QVariantList valori{
        m.tipologia.trimmed(),      m.descrizione.trimmed(),       double(m.densita),
        double(m.permeabilita1),    double(m.permeabilita2),       double(m.conducibilita),
        double(m.capacita_termica), double(m.resistenza_vapore),   double(m.maggiorazione),
        double(m.conduttanza),
    };
    const std::optional<qint64> chiave = c.Inserisci(QStringLiteral("Materiali"), colonne, valori,
                                                     QStringLiteral("ID_materiale"));
    if (!chiave && errore)
        *errore = c.UltimoErrore();
    return chiave;
}
