#include "archive_db/ricerca_localita.h"

#include "archive_db/base_dati.h"
#include "archive_db/schema_archivio.h"
#include "platform/connessione_sql.h"

// "!" escapes the wildcards: a backslash would need doubling in some engines' literals.
QString TestoSenzaJolly(const QString &testo)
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

std::vector<RigaArchivio> RigheComuniRiferimento(ConnessioneSQL &connessione, const CondizioneComuni &condizione)
{
    const TabellaArchivio &t = *TabellaArchivioDaNome(QStringLiteral("DatiClimatici"));
    const QStringList nomi = t.nomiColonne();
    const RisultatoSQL r = connessione.Interroga(QStringLiteral("SELECT %1 FROM \"DatiClimatici\" WHERE %2 ORDER BY \"Comune\",\"ID\"")
                                                     .arg(ElencoIdentificatoriSQL(nomi), condizione.condizione),
                                                 condizione.valori);
    std::vector<RigaArchivio> righe;
    for (const QVariantList &v : r.righe) {
        RigaArchivio riga;
        for (int i = 0; i < nomi.size(); ++i)
            riga.insert(nomi[i], v.value(i));
        righe.push_back(std::move(riga));
    }
    return righe;
}

std::optional<RigaArchivio> RigaDatiClimaticiPerId(ConnessioneSQL &connessione, const QVariant &id)
{
    const QStringList colonne = TabellaArchivioDaNome(QStringLiteral("DatiClimatici"))->nomiColonne();
    const RisultatoSQL r = connessione.Interroga(
        QStringLiteral("SELECT %1 FROM \"DatiClimatici\" WHERE \"ID\" = ?").arg(ElencoIdentificatoriSQL(colonne)), {id});
    if (!r.riuscito || r.righe.empty())
        return std::nullopt;
    return RigheArchivio(r).front();
}

CondizioneComuni CondizioneNomeComune(const QString &testo, bool esatta)
{
    if (esatta)
        return {CondizioneRicercaUgualeSQL(QStringLiteral("Comune_ricerca")), ParametriRicercaUguale(testo.trimmed())};
    return {QStringLiteral("\"Comune_ricerca\" LIKE ? ESCAPE '!'"),
            {QStringLiteral("%") + TestoSenzaJolly(TestoRicerca(testo.trimmed())) + QStringLiteral("%")}};
}

CondizioneComuni CondizioneComuniDatiClimatici(const QString &testo, bool esatta)
{
    CondizioneComuni c = CondizioneNomeComune(testo, esatta);
    c.condizione = QStringLiteral("COALESCE(\"nascondi\", 0) = 0 AND (") + c.condizione + QLatin1Char(')');
    return c;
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
    const CondizioneComuni c = CondizioneComuniDatiClimatici(testo, esatta);
    const RisultatoSQL r = ConnessioneArchivio().Interroga(
        QStringLiteral("SELECT %1 FROM \"DatiClimatici\" WHERE %2 ORDER BY %3 %4, \"ID\"")
            .arg(ElencoIdentificatoriSQL(colonne), c.condizione, ElencoIdentificatoriSQL({perColonna}),
                 ordine.discendente ? QStringLiteral("DESC") : QStringLiteral("ASC")),
        c.valori);
    if (!r.riuscito)
        return std::nullopt;
    return RigheArchivio(r);
}

std::optional<qint64> InserisciDatiClimaticiArchivio(const TipoDatiClimatici &record, QString *errore)
{
    ConnessioneSQL &c = ConnessioneArchivio();
    const RigaArchivio riga = RigaArchivioDaDatiClimatici(record);
    TransazioneSQL t(c);
    std::optional<qint64> id;
    if (t.Iniziata())
        id = c.Inserisci(QStringLiteral("DatiClimatici"), riga.keys(), riga.values(), QStringLiteral("ID"));
    if (!id || !t.Conferma()) {
        if (errore)
            *errore = c.UltimoErrore();
        return std::nullopt;
    }
    return id;
}
