#include "archive_db/ricerca_generatori.h"

#include "archive_db/base_dati.h"
#include "archive_db/ricerca_localita.h"
#include "archive_db/schema_archivio.h"
#include "platform/connessione_sql.h"

namespace {

QString Colonne()
{
    return ElencoIdentificatoriSQL(TabellaArchivioDaNome(QStringLiteral("Generatori"))->nomiColonne());
}

} // namespace

CondizioneGeneratori CondizioneRicercaGeneratori(const QString &testo, bool esatta)
{
    // Both sides in lower case: LIKE alone ignores letter case on SQLite only.
    const QString t = TestoSenzaJolly(testo.trimmed().toLower());
    const QString contiene = QStringLiteral("%") + t + QStringLiteral("%");
    return {QStringLiteral("COALESCE(\"nascondi\", 0) = 0 AND (LOWER(\"Modello\") LIKE ? ESCAPE '!' "
                           "OR LOWER(\"Marca\") LIKE ? ESCAPE '!')"),
            {esatta ? t : contiene, contiene}};
}

std::optional<std::vector<RigaArchivio>> CercaGeneratori(const QString &testo, bool esatta)
{
    const CondizioneGeneratori c = CondizioneRicercaGeneratori(testo, esatta);
    const RisultatoSQL r = ConnessioneArchivio().Interroga(
        QStringLiteral("SELECT %1 FROM \"Generatori\" WHERE %2 ORDER BY \"Marca\", \"ID_generatore\"")
            .arg(Colonne(), c.condizione),
        c.valori);
    if (!r.riuscito)
        return std::nullopt;
    return RigheArchivio(r);
}

std::optional<RigaArchivio> RigaGeneratorePerId(const QVariant &id)
{
    const RisultatoSQL r = ConnessioneArchivio().Interroga(
        QStringLiteral("SELECT %1 FROM \"Generatori\" WHERE \"ID_generatore\" = ?").arg(Colonne()), {id});
    if (!r.riuscito || r.righe.empty())
        return std::nullopt;
    return RigheArchivio(r).front();
}
