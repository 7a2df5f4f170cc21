#include "archive_db/ripristino_archivio.h"

#include "archive_db/schema_archivio.h"
#include "model/input.h"
#include "model/messaggi.h"
#include "platform/connessione_sql.h"

#include <QFileInfo>

namespace {

QString Id(const QString &n) { return IdentificatoreSQL(n); }

bool ColonnaDerivata(const QString &tabella, const QString &colonna)
{
    for (const ColonnaRicerca &r : ColonneRicerca())
        if (r.tabella == tabella && r.colonna.compare(colonna, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A value of the file in the type of the archive's column (SQLite keeps any type in any column).
QVariant ValoreArchivio(const ColonnaArchivio &c, const QVariant &v)
{
    const bool nullo = v.isNull();
    switch (c.tipo) {
    case TipoColonna::Contatore:
    case TipoColonna::Intero:
    case TipoColonna::SiNo: {
        if (nullo)
            return NullNumero();
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        if (ok)
            return n;
        const double d = v.toDouble(&ok);
        return ok ? QVariant(qlonglong(std::llround(d))) : NullNumero();
    }
    case TipoColonna::Reale: {
        if (nullo)
            return NullNumero();
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? RealePerArchivio(float(d)) : NullNumero();
    }
    case TipoColonna::Testo:
        return nullo ? NullTesto() : QVariant(TagliaTesto(v.toString(), c.lunghezza));
    case TipoColonna::Memo:
        return nullo ? NullTesto() : QVariant(v.toString());
    case TipoColonna::Immagine:
        return nullo ? NullBinario() : QVariant(v.toByteArray());
    }
    return v;
}

struct Copia {
    ConnessioneSQL &archivio;
    ConnessioneSQL &sorgente;
    QString errore;
    qint64 totale = 0;   // rows of every table, for the progress bar
    qint64 copiate = 0;

    bool Tabella(const TabellaArchivio &t)
    {
        const QStringList presenti = sorgente.ColonneTabella(t.nome);
        if (presenti.isEmpty()) {
            errore = QStringLiteral("l'archivio di ripristino non contiene la tabella %1.").arg(t.nome);
            return false;
        }
        std::vector<const ColonnaArchivio *> colonne;
        QStringList nomi;
        for (const ColonnaArchivio &c : t.colonne) {
            if (ColonnaDerivata(t.nome, c.nome) || !presenti.contains(c.nome, Qt::CaseInsensitive))
                continue;
            colonne.push_back(&c);
            nomi << c.nome;
        }
        if (!nomi.contains(t.chiave)) {
            errore = QStringLiteral("la tabella %1 dell'archivio di ripristino non ha la colonna %2.").arg(t.nome, t.chiave);
            return false;
        }
        CursoreSQL righe(sorgente, QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                       .arg(ElencoIdentificatoriSQL(nomi), Id(t.nome), Id(t.chiave)));
        if (!righe.Riuscito()) {
            errore = righe.Errore();
            return false;
        }
        int numero = 0;
        while (righe.Avanti()) {
            QStringList scritte = nomi;
            QVariantList valori;
            valori.reserve(qsizetype(colonne.size()));
            for (std::size_t i = 0; i < colonne.size(); ++i) {
                const QVariant v = righe.Valore(int(i));
                // A key that is no whole number would get a new one of the archive's numbering, and
                // the rows that name it would lose it: the restore stops.
                if (colonne[i]->nome == t.chiave) {
                    bool ok = false;
                    v.toLongLong(&ok);
                    if (v.isNull() || !ok) {
                        errore = QStringLiteral("il record della tabella %1 con chiave \"%2\" non ha una chiave numerica.")
                                     .arg(t.nome, v.toString());
                        return false;
                    }
                }
                valori << ValoreArchivio(*colonne[i], v);
            }
            if (const SchemaScrittura *s = archivio.Schema())
                s->AggiungiDerivate(t.nome, scritte, valori);
            QStringList segnaposto;
            for (qsizetype i = 0; i < scritte.size(); ++i)
                segnaposto << QStringLiteral("?");
            const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(Id(t.nome), ElencoIdentificatoriSQL(scritte), segnaposto.join(QLatin1Char(',')));
            if (!archivio.Esegui(sql, valori)) {
                errore = QStringLiteral("il record %1 della tabella %2 non può essere copiato: %3")
                             .arg(righe.Valore(t.chiave).toString(), t.nome, archivio.UltimoErrore());
                return false;
            }
            ++copiate;
            if (++numero % 200 == 0) {
                if (totale > 0)
                    MostraAvanzamento(float(double(copiate) / double(totale) * 100.0));
                messaggi().ElaboraEventi();
            }
        }
        if (!righe.Errore().isEmpty()) {
            errore = righe.Errore();
            return false;
        }
        // An identity column of a server does not move past keys written explicitly.
        if (archivio.Motore() == MotoreSQL::PostgreSQL) {
            const QString sql = QStringLiteral("SELECT setval(pg_get_serial_sequence(?, ?), "
                                               "COALESCE((SELECT MAX(%1) FROM %2), 0) + 1, false)")
                                    .arg(Id(t.chiave), Id(t.nome));
            bool ok = false;
            archivio.Valore(sql, {Id(t.nome), t.chiave}, &ok);
            if (!ok) {
                errore = archivio.UltimoErrore();
                return false;
            }
        }
        return true;
    }
};

} // namespace

bool RipristinaTabelleArchivio(ConnessioneSQL &archivio, const QString &fileRipristino, const QStringList &tabelle,
                               QString *errore)
{
    auto fallisce = [errore](const QString &motivo) {
        if (errore)
            *errore = motivo;
        return false;
    };
    std::vector<const TabellaArchivio *> elenco;
    for (const QString &nome : tabelle) {
        const TabellaArchivio *t = TabellaArchivioDaNome(nome);
        if (!t)
            return fallisce(QStringLiteral("la tabella %1 non fa parte dell'archivio.").arg(nome));
        elenco.push_back(t);
    }
    if (elenco.empty())
        return fallisce(QStringLiteral("nessuna tabella da ripristinare."));
    if (!QFileInfo(fileRipristino).isFile())
        return fallisce(QStringLiteral("manca l'archivio di ripristino \"%1\".").arg(fileRipristino));
    ConnessioneSQL sorgente;
    if (!sorgente.ApriSQLite(fileRipristino, ConnessioneSQL::ModoFile::SoloLettura))
        return fallisce(QStringLiteral("l'archivio di ripristino non può essere aperto: ") + sorgente.UltimoErrore());
    if (!archivio.Aperta())
        return fallisce(QStringLiteral("l'archivio non è aperto."));

    TransazioneSQL transazione(archivio);
    if (!transazione.Iniziata())
        return fallisce(archivio.UltimoErrore());
    if (!archivio.Esegui(QStringLiteral("DELETE FROM ") + Id(elenco.front()->nome)))
        return fallisce(archivio.UltimoErrore());
    Copia copia{archivio, sorgente, {}};
    for (const TabellaArchivio *t : elenco)
        if (sorgente.TabellaEsiste(t->nome))
            copia.totale += sorgente.Valore(QStringLiteral("SELECT COUNT(*) FROM ") + Id(t->nome)).toLongLong();
    struct Avanzamento {
        ~Avanzamento() { CancellaAvanzamento(); }
    } avanzamento;
    MostraAvanzamento(0);
    for (const TabellaArchivio *t : elenco)
        if (!copia.Tabella(*t))
            return fallisce(copia.errore);
    if (!transazione.Conferma())
        return fallisce(archivio.UltimoErrore());
    return true;
}
