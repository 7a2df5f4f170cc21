#include "archive_db/ricerca_localita.h"

#include "archive_db/base_dati.h"
#include "archive_db/schema_archivio.h"
#include "platform/connessione_sql.h"

namespace {

// "!" escapes the wildcards: a backslash would need doubling in some engines' literals.
QString SenzaJolly(const QString &testo)
{
    QString s;
    s.reserve(testo.size());
    for (QChar c : testo) {
        if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            s += QLatin1Char('!');
        s += c;
    }
    return s;
}

} // namespace

std::vector<RigaArchivio> RigheArchivio(const RisultatoSQL &r)
{
    std::vector<RigaArchivio> righe;
    righe.reserve(r.righe.size());
    for (const QVariantList &riga : r.righe) {
        RigaArchivio m;
        for (int i = 0; i < r.colonne.size(); ++i)
            m.insert(r.colonne[i], riga.value(i));
        righe.push_back(std::move(m));
    }
    return righe;
}

std::optional<std::vector<RigaArchivio>> CercaComuniDatiClimatici(const QString &testo, bool esatta,
                                                                 const OrdineRicercaComuni &ordine)
{
    const TabellaArchivio &t = *TabellaArchivioDaNome(QStringLiteral("DatiClimatici"));
    const QStringList colonne = t.nomiColonne();
    // The sort column is one of the table's own names, never the caller's text.
    QString perColonna = QStringLiteral("Comune");
    for (const QString &c : colonne)
        if (c.compare(ordine.colonna, Qt::CaseInsensitive) == 0)
            perColonna = c;
    QString condizione;
    QVariantList parametri;
    if (esatta) {
        condizione = CondizioneRicercaUgualeSQL(QStringLiteral("Comune_ricerca"));
        parametri = ParametriRicercaUguale(testo.trimmed());
    } else {
        condizione = QStringLiteral("\"Comune_ricerca\" LIKE ? ESCAPE '!'");
        parametri = {QStringLiteral("%") + SenzaJolly(TestoRicerca(testo.trimmed())) + QStringLiteral("%")};
    }
    const RisultatoSQL r = ConnessioneArchivio().Interroga(
        QStringLiteral("SELECT %1 FROM \"DatiClimatici\" WHERE COALESCE(\"nascondi\", 0) = 0 AND %2 ORDER BY %3 %4, \"ID\"")
            .arg(ElencoIdentificatoriSQL(colonne), condizione, ElencoIdentificatoriSQL({perColonna}),
                 ordine.discendente ? QStringLiteral("DESC") : QStringLiteral("ASC")),
        parametri);
    if (!r.riuscito)
        return std::nullopt;
    return RigheArchivio(r);
}
