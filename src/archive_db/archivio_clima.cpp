#include "archive_db/archivio_clima.h"

#include "archive_db/base_dati.h"
#include "archive_db/ricerca_localita.h"
#include "archive_db/schema_archivio.h"

namespace {

std::optional<std::vector<RigaArchivio>> Righe(const QString &condizione, const QVariantList &parametri)
{
    const TabellaArchivio &t = *TabellaArchivioDaNome(QStringLiteral("DatiClimatici"));
    const RisultatoSQL r = ConnessioneArchivio().Interroga(
        QStringLiteral("SELECT %1 FROM \"DatiClimatici\" WHERE COALESCE(\"nascondi\", 0) = 0 AND %2 ORDER BY \"ID\"")
            .arg(ElencoIdentificatoriSQL(t.nomiColonne()), condizione),
        parametri);
    if (!r.riuscito)
        return std::nullopt;
    return RigheArchivio(r);
}

QVariant Immagine(const QString &sql, const QString &valore)
{
    bool ok = false;
    return ConnessioneArchivio().Valore(sql, {valore}, &ok);
}

} // namespace

std::optional<std::vector<RigaArchivio>> ArchivioDatiClimaticiSQL::RigheComune(const QString &comune)
{
    return Righe(CondizioneRicercaUgualeSQL(QStringLiteral("Comune_ricerca")), ParametriRicercaUguale(comune.trimmed()));
}

std::optional<std::vector<RigaArchivio>> ArchivioDatiClimaticiSQL::RigheIstat(const QString &istat)
{
    return Righe(QStringLiteral("\"Istat\" = ?"), {istat});
}

QVariant ArchivioDatiClimaticiSQL::ImmagineRegione(const QString &regione)
{
    return Immagine(QStringLiteral("SELECT \"immagine\" FROM \"TabellaRegioni\" WHERE \"Regione\" = ? ORDER BY \"ID_regione\""),
                    regione);
}

QVariant ArchivioDatiClimaticiSQL::ImmagineProvincia(const QString &sigla)
{
    return Immagine(QStringLiteral("SELECT \"immagine\" FROM \"TabellaProvince\" WHERE \"Sigla\" = ? ORDER BY \"ID_provincia\""),
                    sigla);
}

ArchivioDatiClimaticiSQL &ArchivioClimaticoAperto()
{
    static ArchivioDatiClimaticiSQL archivio;
    return archivio;
}
