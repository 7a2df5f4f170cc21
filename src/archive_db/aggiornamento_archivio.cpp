/*
 * Brings an archive database to the current structure and data when it is opened. A numbered list
 * of migrations runs in order, each in its own transaction together with the row that records its
 * version, so a migration counts as done only if its work was committed with that row. The table
 * of versions, kept in the archive itself, decides what still has to run, and a failure is
 * collected and retried at the next opening. After the list, repeatable statements put derived
 * values right and the folded search columns are completed, and only then is the connection told
 * which of those columns to maintain.
 */
#include "archive_db/aggiornamento_archivio.h"

#include "archive_db/aggiornamento_interno.h"
#include "archive_db/base_dati.h"
#include "archive_db/dati_iniziali.h"
#include "archive_db/schema_archivio.h"
#include "model/messaggi.h"
#include "model/orologio.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace aggiornamento;

namespace {

QString Id(const QString &nome) { return IdentificatoreSQL(nome); }
QString Id(const char *nome) { return IdentificatoreSQL(QString::fromUtf8(nome)); }

// The version number is what the archive stores, so a number already applied somewhere must keep
// its meaning: changing the work behind it has no effect on archives that have recorded it. The
// list is run in the order in which it is written.
struct Migrazione {
    int versione;
    const char *descrizione;
    bool soloDatiStorici;           // corrects data of old stock archives; not needed in a new archive
    bool senzaChiaviEsterne;        // SQLite must rebuild tables with foreign keys switched off
    // Fallita drops the transaction and leaves the version unrecorded; the other results both
    // count as done, NonNecessaria with a note in the recorded description.
    std::function<Esito(Contesto &)> esegui;
    // Versions that must be done first (the order of their data matters); any other failure does not
    // hold this one back.
    std::vector<int> dopo = {};
};

// ---- schema ---------------------------------------------------------------------------------------

bool HaChiaveEsternaStrati(Contesto &x, bool &presente)
{
    // The return value tells whether the catalogue could be read, and `presente` is set only in
    // that case. Kept apart, a failed query is not taken for a missing key, which would make the
    // caller rebuild the table.
    if (x.c.Motore() == MotoreSQL::SQLite) {
        const auto r = x.Interroga(QStringLiteral("PRAGMA foreign_key_list(\"Strati\")"));
        if (!r)
            return false;
        presente = false;
        for (std::size_t i = 0; i < r->righe.size(); ++i)
            if (r->valore(i, QStringLiteral("table")).toString().compare(QLatin1String("StruttureEdilizie"),
                                                                          Qt::CaseInsensitive) == 0 &&
                r->valore(i, QStringLiteral("from")).toString().compare(QLatin1String("ID_struttura_edilizia"),
                                                                         Qt::CaseInsensitive) == 0)
                presente = true;
        return true;
    }
    const auto n = x.Valore(QStringLiteral("SELECT COUNT(*) FROM information_schema.table_constraints "
                                           "WHERE table_name = 'Strati' AND constraint_type = 'FOREIGN KEY'"));
    if (!n)
        return false;
    presente = n->toInt() > 0;
    return true;
}

// SQLite cannot add a constraint to a table: the layers move into a new table that declares it, with
// every column they had, and the new table takes the old one's name. Layers whose structure is
// missing are kept (foreign keys are off while this runs).
bool RicostruisciStratiConChiave(Contesto &x, const TabellaArchivio &strati)
{
    // In SQLite table_info leaves out generated columns, which could not be the target of the
    // INSERT further down.
    const auto info = x.Interroga(QStringLiteral("PRAGMA table_info(\"Strati\")"));
    if (!info)
        return false;
    QStringList colonne;
    QStringList altre;
    for (std::size_t i = 0; i < info->righe.size(); ++i) {
        const QString nome = info->valore(i, QStringLiteral("name")).toString();
        colonne << nome;
        // `colonne` gathers each name for the copy, `altre` only the definitions that the
        // archive's own table description lacks. Without the second list the new table would have
        // no place for those columns and the INSERT would fail.
        if (!strati.colonna(nome)) {
            const QString tipo = info->valore(i, QStringLiteral("type")).toString();
            // A declared type is a run of words and brackets; anything else is left untyped.
            static const QRegularExpression ammesso(QStringLiteral("^[A-Za-z0-9_ (),]*$"));
            altre << Id(nome) + (ammesso.match(tipo).hasMatch() ? QLatin1Char(' ') + tipo : QString());
        }
    }
    const QString nuova = QStringLiteral("Strati_ricostruita");
    // The chain stops at the first failure, so the old table is dropped only after its rows have
    // been copied. A table already bearing the temporary name is removed first, or the creation
    // would fail. The columns are named on both sides of the copy because their order in the new
    // table may differ from the old.
    return x.Esegui(QStringLiteral("DROP TABLE IF EXISTS ") + Id(nuova)) &&
           x.Esegui(CreaTabellaSQL(MotoreSQL::SQLite, strati, nuova, altre)) &&
           x.Esegui(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM \"Strati\"")
                        .arg(Id(nuova), ElencoIdentificatoriSQL(colonne))) &&
           x.Esegui(QStringLiteral("DROP TABLE \"Strati\"")) &&
           x.Esegui(QStringLiteral("ALTER TABLE %1 RENAME TO \"Strati\"").arg(Id(nuova)));
}

// SQLite goes through a rebuild, the other engines through a plain ALTER TABLE. With ON DELETE
// CASCADE the deletion of a structure takes its layers with it.
bool AggiungiChiaveEsternaStrati(Contesto &x, const TabellaArchivio &strati)
{
    if (x.c.Motore() == MotoreSQL::SQLite)
        return RicostruisciStratiConChiave(x, strati);
    // Existing layers whose structure is missing stay: the key binds the rows written from now on.
    const QString validazione = x.c.Motore() == MotoreSQL::PostgreSQL ? QStringLiteral(" NOT VALID") : QString();
    return x.Esegui(QStringLiteral("ALTER TABLE \"Strati\" ADD CONSTRAINT %1 FOREIGN KEY (\"ID_struttura_edilizia\") "
                                   "REFERENCES \"StruttureEdilizie\" (\"ID_struttura_edilizia\") ON DELETE CASCADE")
                        .arg(Id(NomeVincoloStrati)) +
                    validazione);
}

// Fuel codes from the fuel's name, for generators that had no code column: a later match wins.
bool RiempiCodiciCombustibile(Contesto &x)
{
    static const std::pair<const char *, int> codici[] = {
        {"gasolio", 2}, {"carbone", 3}, {"legn", 4},    {"butan", 5}, {"benzina", 6},
        {"alcool", 7},  {"trement", 8}, {"pellet", 9},  {"gpl", 1},   {"metano", 0},
    };
    // Each row starts from 10, which stays for a name that none of the words match and for a null
    // name, as LIKE is not true for null.
    if (!x.Esegui(QStringLiteral("UPDATE \"Generatori\" SET \"TipoCombustibile\" = 10")))
        return false;
    // The order of the table is part of the rule. A fuel named "Butano GPL" is first set to 5 by
    // "butan" and then to 1 by "gpl"; moving "gpl" to the front would leave it at 5.
    for (const auto &[testo, codice] : codici)
        if (!x.Esegui(QStringLiteral("UPDATE \"Generatori\" SET \"TipoCombustibile\" = ? "
                                     "WHERE LOWER(\"Combustibile\") LIKE ?"),
                      {codice, QLatin1Char('%') + QLatin1String(testo) + QLatin1Char('%')}))
            return false;
    return true;
}

// Serves new and existing archives alike: a missing table is created whole, an existing one only
// gains the columns, key and index it lacks. Columns unknown to the description are not removed,
// and existing ones are not retyped.
Esito CreaSchema(Contesto &x)
{
    const MotoreSQL motore = x.c.Motore();
    for (const TabellaArchivio &t : TabelleArchivio()) {
        const bool esisteva = x.c.TabellaEsiste(t.nome);
        if (!esisteva) {
            if (!x.Esegui(CreaTabellaSQL(motore, t)))
                return Esito::Fallita;
        } else {
            const QStringList presenti = x.c.ColonneTabella(t.nome);
            auto presente = [&](const QString &nome) {
                return presenti.contains(nome, Qt::CaseInsensitive);
            };
            bool aggiuntoCombustibile = false;
            for (const ColonnaArchivio &c : t.colonne) {
                if (presente(c.nome))
                    continue;
                // A missing counter is reported instead of added: SQLite's ALTER TABLE cannot add
                // a primary key column, and the other columns can still be completed.
                if (c.tipo == TipoColonna::Contatore) {
                    x.avvisi << QStringLiteral("La tabella %1 non ha la colonna chiave %2.").arg(t.nome, c.nome);
                    continue;
                }
                if (!x.Esegui(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                  .arg(Id(t.nome), Id(c.nome), TipoColonnaSQL(motore, c))))
                    return Esito::Fallita;
                // Remembered because the fuel codes may be derived only when their column has just
                // been added. The filling starts by setting every row to 10, so on a column that
                // was already there it would wipe out the codes in use.
                aggiuntoCombustibile |= c.nome == QLatin1String("TipoCombustibile");
            }
            for (const ColonnaRicerca &r : ColonneRicerca())
                if (r.tabella == t.nome && !presente(r.colonna) &&
                    !x.Esegui(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                                  .arg(Id(t.nome), DefinizioneColonnaRicercaSQL(motore, r))))
                    return Esito::Fallita;
            if (aggiuntoCombustibile && !RiempiCodiciCombustibile(x))
                return Esito::Fallita;
            if (t.nome == QLatin1String("Strati")) {
                bool chiave = false;
                if (!HaChiaveEsternaStrati(x, chiave))
                    return Esito::Fallita;
                if (!chiave && !AggiungiChiaveEsternaStrati(x, t))
                    return Esito::Fallita;
            }
        }
        // Reached by new and existing tables alike. An index already present is left alone;
        // repeated key values in an existing table make the creation fail, and the migration with
        // it.
        if (!x.Esegui(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                          .arg(Id(NomeIndiceChiave(t)), Id(t.nome), Id(t.chiave))))
            return Esito::Fallita;
    }
    return Esito::Applicata;
}

// ---- folded search columns --------------------------------------------------------------------------

// Whether the engine computes a column (the folded columns of earlier versions were computed by it,
// with a fold that knew few accents); no value when the catalogue cannot be read.
std::optional<bool> ColonnaGenerata(Contesto &x, const QString &tabella, const QString &colonna)
{
    // table_xinfo is used because table_info does not list generated columns. Its "hidden" field
    // is 2 for a virtual generated column and 3 for a stored one, while an ordinary column has 0.
    if (x.c.Motore() == MotoreSQL::SQLite) {
        const auto r = x.Interroga(QStringLiteral("PRAGMA table_xinfo(%1)").arg(Id(tabella)));
        if (!r)
            return std::nullopt;
        for (std::size_t i = 0; i < r->righe.size(); ++i)
            if (r->valore(i, QStringLiteral("name")).toString().compare(colonna, Qt::CaseInsensitive) == 0)
                return r->valore(i, QStringLiteral("hidden")).toInt() >= 2;
        // A column that does not exist also gives false, so callers check its presence separately.
        return false;
    }
    if (x.c.Motore() == MotoreSQL::PostgreSQL) {
        const auto n = x.Valore(QStringLiteral("SELECT COUNT(*) FROM information_schema.columns WHERE table_name = ? "
                                               "AND column_name = ? AND is_generated = 'ALWAYS'"),
                                {tabella, colonna});
        if (!n)
            return std::nullopt;
        return n->toInt() > 0;
    }
    return false;
}

// Declared ahead because the migration of the search columns calls it before its definition.
bool RicalcolaColonnaRicerca(ConnessioneSQL &c, const ColonnaRicerca &r, bool tutte, QString &errore);

// Whether a folded column is one the program writes: present, and not computed by the engine.
bool ColonnaDelProgramma(Contesto &x, const ColonnaRicerca &r)
{
    if (x.c.Motore() == MotoreSQL::SQLite) {
        // The one row of the catalogue that tells, rather than every column of the table read twice.
        const RisultatoSQL riga = x.c.Interroga(
            QStringLiteral("SELECT \"hidden\" FROM pragma_table_xinfo(?) WHERE \"name\" = ? COLLATE NOCASE"),
            {r.tabella, r.colonna});
        if (riga.riuscito)
            return !riga.righe.empty() && riga.righe.front().value(0).toInt() < 2;
    }
    // ColonnaGenerata is compared with false and not negated: an empty optional differs from
    // false, so a column whose catalogue entry cannot be read is not treated as the program's, and
    // nothing is written to it.
    return x.c.ColonneTabella(r.tabella).contains(r.colonna, Qt::CaseInsensitive) &&
           ColonnaGenerata(x, r.tabella, r.colonna) == false;
}

// The folded columns become plain columns that the program fills, indexed by their first characters
// only: the index of earlier versions held the whole text, which a server refuses for a long one.
Esito ColonneRicercaDelProgramma(Contesto &x)
{
    for (const ColonnaRicerca &r : ColonneRicerca()) {
        if (!x.c.TabellaEsiste(r.tabella)) {
            x.errore = QStringLiteral("manca la tabella %1").arg(r.tabella);
            return Esito::Fallita;
        }
        // The old index goes before the column is touched, since SQLite refuses to drop a column
        // that an index still uses.
        if (!x.Esegui(QStringLiteral("DROP INDEX IF EXISTS ") + Id(r.tabella + QLatin1Char('_') + r.colonna)))
            return Esito::Fallita;
        bool presente = x.c.ColonneTabella(r.tabella).contains(r.colonna, Qt::CaseInsensitive);
        if (presente) {
            const std::optional<bool> generata = ColonnaGenerata(x, r.tabella, r.colonna);
            if (!generata)
                return Esito::Fallita;
            // PostgreSQL can turn a generated column into a plain one in place. On the other path
            // the column is dropped and `presente` cleared, so that the statement after this block
            // adds it again as a plain column.
            if (*generata) {
                // Its values are computed again by the program's fold below.
                if (x.c.Motore() == MotoreSQL::PostgreSQL) {
                    if (!x.Esegui(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 DROP EXPRESSION").arg(Id(r.tabella), Id(r.colonna))))
                        return Esito::Fallita;
                } else {
                    if (!x.Esegui(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(Id(r.tabella), Id(r.colonna))))
                        return Esito::Fallita;
                    presente = false;
                }
            }
        }
        if (!presente && !x.Esegui(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                                       .arg(Id(r.tabella), DefinizioneColonnaRicercaSQL(x.c.Motore(), r))))
            return Esito::Fallita;
        if (!x.Esegui(CreaIndiceRicercaSQL(r)) || !x.Esegui(CreaIndiceRicercaMancanteSQL(r)))
            return Esito::Fallita;
        // All rows are compared, not just those without a copy: values kept from a generated
        // column are not null, and a search for nulls would miss them.
        if (!RicalcolaColonnaRicerca(x.c, r, true, x.errore))
            return Esito::Fallita;
    }
    return Esito::Applicata;
}

// Writes the fold of the rows whose folded copy differs from it: of every row when `tutte` (the copies
// of an earlier version's fold), otherwise of those that have none (rows written from outside the
// program). An archive in order is only read. Inside the caller's transaction when there is one.
bool RicalcolaColonnaRicerca(ConnessioneSQL &c, const ColonnaRicerca &r, bool tutte, QString &errore)
{
    // The name must be one of the archive's own tables, as the result is dereferenced directly.
    const TabellaArchivio &t = *TabellaArchivioDaNome(r.tabella);
    QString sql = QStringLiteral("SELECT %1, %2, %3 FROM %4").arg(Id(t.chiave), Id(r.origine), Id(r.colonna), Id(t.nome));
    if (!tutte)
        sql += QStringLiteral(" WHERE %1 IS NULL AND %2 IS NOT NULL").arg(Id(r.colonna), Id(r.origine));
    // The rows are read in full before the first UPDATE, so the table is not changed while it is
    // being read. Each row holds the key, the source text and the present copy, in that order.
    const RisultatoSQL righe = c.Interroga(sql);
    if (!righe.riuscito) {
        errore = righe.errore;
        return false;
    }
    std::vector<std::pair<QVariant, QVariant>> daScrivere;
    for (const QVariantList &riga : righe.righe) {
        const QVariant atteso = riga[1].isNull() ? NullTesto() : QVariant(TestoRicerca(riga[1].toString()));
        // Null and empty text both give an empty string, so nullness is compared first. A null
        // source must have a null copy: an empty copy beside it is rewritten as null, whereas
        // comparing the texts alone would find them equal.
        if (atteso.isNull() != riga[2].isNull() || atteso.toString() != riga[2].toString())
            daScrivere.emplace_back(atteso, riga[0]);
    }
    if (daScrivere.empty())
        return true;
    std::optional<TransazioneSQL> transazione;
    // Opens a transaction only when the caller has none. Inside a migration the optional stays
    // empty and the caller confirms; in the final pass of an opening it is filled here and
    // confirmed below. An early return leaves it unconfirmed.
    if (!c.InTransazione() && !transazione.emplace(c).Iniziata()) {
        errore = c.UltimoErrore();
        return false;
    }
    const QString aggiorna = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(Id(t.nome), Id(r.colonna), Id(t.chiave));
    for (const auto &[valore, chiave] : daScrivere)
        if (!c.Esegui(aggiorna, {valore, chiave})) {
            errore = c.UltimoErrore();
            return false;
        }
    if (transazione && !transazione->Conferma()) {
        errore = c.UltimoErrore();
        return false;
    }
    return true;
}

// ---- regions and provinces --------------------------------------------------------------------------

Esito RegioniEProvince(Contesto &x)
{
    const auto regioni = x.Valore(QStringLiteral("SELECT COUNT(*) FROM \"TabellaRegioni\""));
    const auto province = x.Valore(QStringLiteral("SELECT COUNT(*) FROM \"TabellaProvince\""));
    if (!regioni || !province)
        return Esito::Fallita;
    // The initial lists go only into an empty table, so existing rows are not doubled. The
    // corrections that follow run in both cases, on rows just inserted as well as on old ones.
    if (regioni->toInt() == 0)
        for (const RegioneIniziale &r : RegioniIniziali())
            if (!x.Esegui(QStringLiteral("INSERT INTO \"TabellaRegioni\" (\"Regione\") VALUES (?)"),
                          {QString::fromUtf8(r.regione)}))
                return Esito::Fallita;
    if (province->toInt() == 0)
        for (const ProvinciaIniziale &p : ProvinceIniziali())
            if (!x.Esegui(QStringLiteral("INSERT INTO \"TabellaProvince\" (\"Provincia\", \"Sigla\") VALUES (?, ?)"),
                          {QString::fromUtf8(p.provincia), QString::fromUtf8(p.sigla)}))
                return Esito::Fallita;
    if (!x.Esegui(QStringLiteral("UPDATE \"TabellaRegioni\" SET \"Regione\" = 'Abruzzo' WHERE \"Regione\" = 'Abbruzzo'")))
        return Esito::Fallita;
    static const char *const nomi[][2] = {
        {"VB", "VERBANO-CUSIO-OSSOLA"}, {"FC", "FORLÌ-CESENA"}, {"RC", "REGGIO CALABRIA"}, {"RE", "REGGIO EMILIA"}};
    // The two-letter code finds the row and the name is replaced; a code that is not in the table
    // changes nothing.
    for (const auto &n : nomi)
        if (!x.Esegui(QStringLiteral("UPDATE \"TabellaProvince\" SET \"Provincia\" = ? WHERE \"Sigla\" = ?"),
                      {QString::fromUtf8(n[1]), QString::fromUtf8(n[0])}))
            return Esito::Fallita;
    static const char *const nuove[][2] = {
        {"BT", "BARLETTA-ANDRIA-TRANI"}, {"CI", "CARBONIA-IGLESIAS"}, {"FM", "FERMO"},
        {"MB", "MONZA E DELLA BRIANZA"}, {"OT", "OLBIA-TEMPIO"},      {"VS", "MEDIO CAMPIDANO"},
        {"OG", "OGLIASTRA"}};
    // Each province is checked on its own: a table that already has MB but not BT gains BT and
    // keeps its MB row as it is.
    for (const auto &n : nuove) {
        const auto conta =
            x.Valore(QStringLiteral("SELECT COUNT(*) FROM \"TabellaProvince\" WHERE \"Sigla\" = ?"), {QString::fromUtf8(n[0])});
        if (!conta)
            return Esito::Fallita;
        if (conta->toInt() == 0 &&
            !x.Esegui(QStringLiteral("INSERT INTO \"TabellaProvince\" (\"Provincia\", \"Sigla\") VALUES (?, ?)"),
                      {QString::fromUtf8(n[1]), QString::fromUtf8(n[0])}))
            return Esito::Fallita;
    }
    return Esito::Applicata;
}

// ---- municipalities ---------------------------------------------------------------------------------

Esito CorreggiComuni(Contesto &x)
{
    // The same correction as in the table of regions, so that both spell the name alike.
    if (!x.Esegui(QStringLiteral("UPDATE \"DatiClimatici\" SET \"regione\" = 'Abruzzo' WHERE \"regione\" = 'Abbruzzo'")))
        return Esito::Fallita;
    // Capitals of the provinces created after the stock archive was made.
    for (const char *comune : {"TRANI", "IGLESIAS", "FERMO", "MONZA", "LANUSEI", "OLBIA", "SANLURI"})
        if (!x.Esegui(QStringLiteral("UPDATE \"DatiClimatici\" SET \"Capoluogo\" = 1 WHERE UPPER(\"Comune\") = ?"),
                      {QString::fromLatin1(comune)}))
            return Esito::Fallita;
    // Their municipalities, by the province number that opens the ISTAT code.
    const auto monza = x.Valore(QStringLiteral("SELECT COUNT(*) FROM \"DatiClimatici\" WHERE \"Provincia\" = 'MB'"));
    if (!monza)
        return Esito::Fallita;
    // One municipality under MB is enough to take the new codes as already in place, and then the
    // reassignment is skipped for all seven provinces, not just for MB.
    if (monza->toInt() == 0) {
        static const char *const codici[][2] = {{"108", "MB"}, {"110", "BT"}, {"107", "CI"}, {"109", "FM"},
                                                {"104", "OT"}, {"106", "VS"}, {"105", "OG"}};
        // Only the first three characters of the ISTAT code count: a municipality whose code
        // begins with 108 moves to MB, one with 110 to BT, whatever province it had.
        for (const auto &c : codici)
            if (!x.Esegui(QStringLiteral("UPDATE \"DatiClimatici\" SET \"Provincia\" = ? WHERE SUBSTR(\"Istat\", 1, 3) = ?"),
                          {QString::fromLatin1(c[1]), QString::fromLatin1(c[0])}))
                return Esito::Fallita;
    }
    if (!x.Esegui(QStringLiteral("UPDATE \"DatiClimatici\" SET \"CAP\" = '33074' WHERE UPPER(\"Comune\") = 'FONTANAFREDDA'")))
        return Esito::Fallita;
    return Esito::Applicata;
}

// ---- layers -----------------------------------------------------------------------------------------

Esito PermeabilitaStrati(Contesto &x)
{
    // The description names one precise material, so its values are replaced even where the layer
    // already has some.
    const QString perDescrizione = QStringLiteral(
        "UPDATE \"Strati\" SET \"permeabilità1\" = ?, \"permeabilità2\" = ? WHERE TRIM(\"Descrizione\") = ?");
    // A whole category is corrected only where the layer gives no permeability, so a value that a user
    // entered for a layer of that category is never overwritten.
    const QString perCategoria = QStringLiteral(
        "UPDATE \"Strati\" SET \"permeabilità1\" = ?, \"permeabilità2\" = ? WHERE TRIM(\"tipologia\") = ? "
        "AND COALESCE(\"permeabilità1\", 0) = 0 AND COALESCE(\"permeabilità2\", 0) = 0");
    // The two descriptions come before the categories: a layer they have set no longer has zero
    // permeabilities, so the category statements pass it over even if its category matches. The
    // chain stops at the first failure.
    const bool ok =
        x.Esegui(perDescrizione, {RealePerArchivio(36), RealePerArchivio(60),
                                  QStringLiteral("a struttura aperta : di perlite e di vermiculite")}) &&
        x.Esegui(perDescrizione,
                 {RealePerArchivio(2.6f), RealePerArchivio(4),
                  QStringLiteral("calcestruzzo a struttura chiusa : calcestruzzo di argille espanse")}) &&
        x.Esegui(perCategoria, {RealePerArchivio(6), RealePerArchivio(6), QStringLiteral("Materie plastiche")}) &&
        x.Esegui(perCategoria, {RealePerArchivio(3.6f), RealePerArchivio(3.6f), QStringLiteral("Pannelli e lastre")});
    return ok ? Esito::Applicata : Esito::Fallita;
}

// ---- the list -----------------------------------------------------------------------------------------

const std::vector<Migrazione> &Migrazioni()
{
    // In a new archive versions 3 to 9 are recorded beforehand as not needed, so only 1, 2, 10 and
    // 11 run, and 10 finds its condition on 9 already met. In an old archive 8 waits for both 6
    // and 7, because it works on data that they write.
    static const std::vector<Migrazione> m = {
        {1, "Tabelle, colonne, indici e chiave esterna degli strati", false, true, CreaSchema},
        {2, "Regioni e province", false, false, RegioniEProvince},
        {3, "Regioni, capoluoghi, province e CAP dei comuni", true, false, CorreggiComuni},
        {4, "Dati UNI 10349-1:2016 dei comuni riferiti a Prato", true, false, RicalcolaDatiUNI2016Prato},
        {5, "Coordinate dei comuni", true, false, CorreggiCoordinateComuni},
        {6, "Permeabilità degli strati", true, false, PermeabilitaStrati},
        {7, "Proprietà dei materiali di serie", true, false, AggiornaProprietaMateriali},
        {8, "Correzioni di strati e materiali", true, false, CorreggiStratiEMateriali, {6, 7}},
        {9, "Rimozione delle vecchie intercapedini", true, false, RimuoviVecchieIntercapedini},
        {10, "Intercapedini UNI EN ISO 6946", false, false, InserisciIntercapedini, {9}},
        {11, "Colonne di ricerca calcolate dal programma, indicizzate sui primi caratteri", false, false,
         ColonneRicercaDelProgramma},
    };
    return m;
}

// ---- invariants of every opening ----------------------------------------------------------------------

// Rounded to three decimals and taken to single precision, as the REAL column holds it: compared
// with a value rounded in higher precision a stored single-precision number always differs (PostgreSQL
// keeps REAL in 4 bytes), and every row would be written again at every opening.
QString Arrotonda3(const QString &espressione)
{
    // The inner cast is needed because PostgreSQL rounds to a number of decimals only in NUMERIC.
    // A thickness of 0.12 over a conductivity of 0.7 gives 0.1714..., kept as 0.171.
    return QStringLiteral("CAST(ROUND(CAST(%1 AS NUMERIC), 3) AS REAL)").arg(espressione);
}

// Each statement writes only the rows whose value differs, so an archive that is already in order is
// not written at all.
QStringList Invarianti()
{
    // Order matters: zeros become null first, so that the resistance computed next sees a missing
    // value in one form only.
    QStringList s;
    for (const char *tabella : {"Materiali", "Strati"})
        for (const char *colonna : {"conducibilità", "conduttanza"})
            s << QStringLiteral("UPDATE %1 SET %2 = NULL WHERE %2 = 0").arg(Id(tabella), Id(colonna));

    // Conductivity comes before conductance. Thickness 0.3 with conductivity 0.6 gives 0.5;
    // without conductivity, a conductance of 4 gives 0.25; with neither, the resistance becomes
    // null even if one had been stored.
    const QString resistenza =
        QStringLiteral("CASE WHEN \"conducibilità\" > 0 THEN %1 WHEN \"conduttanza\" <> 0 THEN %2 ELSE NULL END")
            .arg(Arrotonda3(QStringLiteral("\"Spessore\" / \"conducibilità\"")),
                 Arrotonda3(QStringLiteral("1.0 / \"conduttanza\"")));
    // IS DISTINCT FROM also compares nulls. With a plain <> a row whose stored or computed
    // resistance is null would never be selected, and a stale value would remain.
    s << QStringLiteral("UPDATE \"Strati\" SET \"resistenza_termica\" = %1 WHERE \"resistenza_termica\" IS DISTINCT FROM %1")
             .arg(resistenza);

    for (const char *lato : {"esterna", "interna"}) {
        const QString r = Id(QStringLiteral("resistenza_termica_sup_") + QLatin1String(lato));
        const QString a = Id(QStringLiteral("adduttanza_") + QLatin1String(lato));
        // A surface resistance is derived only where it is missing: null with an adduttanza of 25
        // becomes 0.04. One already present is just rounded, 0.1234 to 0.123, and does not follow
        // the adduttanza. With both missing it stays null.
        const QString valore = QStringLiteral("CASE WHEN %1 IS NULL AND %2 > 0 THEN %3 ELSE %4 END")
                                   .arg(r, a, Arrotonda3(QStringLiteral("1.0 / ") + a), Arrotonda3(r));
        s << QStringLiteral("UPDATE \"StruttureEdilizie\" SET %1 = %2 WHERE %1 IS DISTINCT FROM %2").arg(r, valore);
    }

    // Each limit belongs to the lower zone: 600 gives A and 601 gives B, 2100 gives D and 2101
    // gives E, 3001 gives F. A zone that disagrees with the degree days is replaced at the next
    // opening.
    const QString zona = QStringLiteral(
        "CASE WHEN \"GradiGiorno\" <= 600 THEN 'A' WHEN \"GradiGiorno\" <= 900 THEN 'B' "
        "WHEN \"GradiGiorno\" <= 1400 THEN 'C' WHEN \"GradiGiorno\" <= 2100 THEN 'D' "
        "WHEN \"GradiGiorno\" <= 3000 THEN 'E' ELSE 'F' END");
    // Rows without degree days are excluded because each comparison with null fails and the ELSE
    // would put them all in zone F.
    s << QStringLiteral("UPDATE \"DatiClimatici\" SET \"ZonaClimatica\" = %1 "
                        "WHERE \"GradiGiorno\" IS NOT NULL AND \"ZonaClimatica\" IS DISTINCT FROM %1")
             .arg(zona);
    return s;
}

QString Adesso() { return OraAttuale().toUTC().toString(Qt::ISODate); }

bool RegistraVersione(ConnessioneSQL &c, int versione, const QString &descrizione)
{
    // The description is cut to the width of its column, since PostgreSQL refuses a longer text.
    // The version is the primary key, so recording the same one twice fails.
    return c.Esegui(QStringLiteral("INSERT INTO %1 (\"Versione\", \"Descrizione\", \"Applicata\") VALUES (?, ?, ?)")
                        .arg(Id(TabellaVersioni)),
                    {versione, descrizione.left(255), Adesso()});
}

// Creates the table of versions when missing. In an archive that holds none of the archive tables
// the corrections of old stock data have nothing to correct: they are recorded as not needed, so
// they never touch rows that the user enters later.
bool PreparaTabellaVersioni(ConnessioneSQL &c, EsitoAggiornamento &esito)
{
    if (c.TabellaEsiste(QString::fromLatin1(TabellaVersioni)))
        return true;
    // New means that not one of the archive's tables exists; a single one is enough for the
    // archive to count as old and for the corrections of stock data to run.
    bool nuovo = true;
    for (const TabellaArchivio &t : TabelleArchivio())
        nuovo = nuovo && !c.TabellaEsiste(t.nome);
    esito.archivioNuovo = nuovo;
    // The table and its first rows are committed together. If the table alone were left behind,
    // the next opening would return at the check above, and the corrections would later run on
    // rows entered by the user.
    TransazioneSQL transazione(c);
    if (!transazione.Iniziata())
        return false;
    if (!c.Esegui(QStringLiteral("CREATE TABLE %1 (\"Versione\" INTEGER PRIMARY KEY, \"Descrizione\" VARCHAR(255), "
                                 "\"Applicata\" VARCHAR(32))")
                      .arg(Id(TabellaVersioni))))
        return false;
    if (nuovo)
        for (const Migrazione &m : Migrazioni())
            if (m.soloDatiStorici &&
                !RegistraVersione(c, m.versione,
                                  QString::fromUtf8(m.descrizione) + QStringLiteral(" (non necessaria: archivio nuovo)")))
                return false;
    return transazione.Conferma();
}

} // namespace

// ---------------------------------------------------------------------------------------------------

namespace aggiornamento {

bool Contesto::Esegui(const QString &sql, const QVariantList &parametri)
{
    if (c.Esegui(sql, parametri))
        return true;
    // Only the first error is kept, as it is the cause: after a failed statement PostgreSQL
    // refuses the following ones in the same transaction, and their messages would hide it.
    if (errore.isEmpty())
        errore = c.UltimoErrore();
    return false;
}

std::optional<QVariant> Contesto::Valore(const QString &sql, const QVariantList &parametri)
{
    // The flag separates a query that failed from one that succeeded with a null value: the first
    // gives an empty optional, the second an optional holding a null QVariant.
    bool ok = false;
    QVariant v = c.Valore(sql, parametri, &ok);
    if (!ok) {
        if (errore.isEmpty())
            errore = c.UltimoErrore();
        return std::nullopt;
    }
    return v;
}

std::optional<RisultatoSQL> Contesto::Interroga(const QString &sql, const QVariantList &parametri)
{
    // A failed query gives an empty optional, while one that finds nothing gives a result without
    // rows, so callers can tell an unreadable catalogue from an empty answer.
    RisultatoSQL r = c.Interroga(sql, parametri);
    if (!r.riuscito) {
        if (errore.isEmpty())
            errore = r.errore;
        return std::nullopt;
    }
    return r;
}

} // namespace aggiornamento

// Builds a condition that finds a number kept in single precision, whether the engine compares it
// as 4 or 8 bytes. The limits lie halfway between the float and its two neighbours: for 1 they are
// about 0.99999997 and 1.00000006. The value must be finite, and the column text enters the SQL as
// it stands, so the caller quotes it.
QString CondizioneRealeUguale(const QString &colonna, double valore)
{
    const float f = float(valore);
    const double sotto = (double(std::nextafter(f, -INFINITY)) + double(f)) / 2;
    const double sopra = (double(std::nextafter(f, INFINITY)) + double(f)) / 2;
    // Seventeen significant digits are enough to give back the same double; fewer could shift a
    // limit.
    return QStringLiteral("(%1 > %2 AND %1 < %3)")
        .arg(colonna, QString::number(sotto, 'g', 17), QString::number(sopra, 'g', 17));
}

QList<int> VersioniApplicate(ConnessioneSQL &c)
{
    QList<int> versioni;
    const RisultatoSQL r = c.Interroga(
        QStringLiteral("SELECT \"Versione\" FROM %1 ORDER BY \"Versione\"").arg(Id(TabellaVersioni)));
    for (const QVariantList &riga : r.righe)
        versioni << riga.value(0).toInt();
    return versioni;
}

// Relies on the list ending with its highest number.
int UltimaVersioneArchivio() { return Migrazioni().back().versione; }

// Once the table of versions is ready a failure no longer stops the work: it is added to the
// outcome and the following steps go on. Calling it again on an archive in order finds the
// versions recorded and nothing to correct.
EsitoAggiornamento AggiornaArchivio(ConnessioneSQL &c)
{
    EsitoAggiornamento esito;
    if (!c.Aperta()) {
        esito.fallite << QStringLiteral("Archivio non aperto");
        return esito;
    }
    if (!PreparaTabellaVersioni(c, esito)) {
        esito.fallite << QStringLiteral("Tabella delle versioni: %1").arg(c.UltimoErrore());
        return esito;
    }
    // While the schema changes no folded column is written; they are all put right at the end.
    c.ImpostaSchemaScrittura(SchemaScritturaArchivio({}));
    QList<int> fatte = VersioniApplicate(c);
    const bool sqlite = c.Motore() == MotoreSQL::SQLite;
    for (const Migrazione &m : Migrazioni()) {
        if (fatte.contains(m.versione))
            continue;
        const QString descrizione = QString::fromUtf8(m.descrizione);
        // Looks for the first prerequisite not yet done. `fatte` grows during the loop, so one
        // completed in this same run counts: if 7 fails, 8 is put off, while 9 and then 10 still
        // run.
        const auto prima = std::find_if(m.dopo.begin(), m.dopo.end(), [&](int v) { return !fatte.contains(v); });
        if (prima != m.dopo.end()) {
            // The result is dereferenced directly, so each number in `dopo` must belong to a
            // migration of the list.
            const auto &altra = *std::find_if(Migrazioni().begin(), Migrazioni().end(),
                                              [&](const Migrazione &n) { return n.versione == *prima; });
            esito.fallite << descrizione + QStringLiteral(": rimandato finché non riesce \"%1\"").arg(QString::fromUtf8(altra.descrizione));
            continue;
        }
        // Foreign keys can be switched off only outside a transaction.
        if (sqlite && m.senzaChiaviEsterne)
            c.Esegui(QStringLiteral("PRAGMA foreign_keys = OFF"));
        Contesto x{c, {}, {}};
        Esito e = Esito::Fallita;
        {
            TransazioneSQL transazione(c);
            if (!transazione.Iniziata()) {
                x.errore = c.UltimoErrore();
            } else {
                e = m.esegui(x);
                if (e != Esito::Fallita) {
                    const QString nota = e == Esito::NonNecessaria ? QStringLiteral(" (non necessaria)") : QString();
                    // A version that cannot be recorded, or a commit that fails, turns a
                    // successful migration into a failed one, to be repeated at the next opening.
                    if (!RegistraVersione(c, m.versione, descrizione + nota) || !transazione.Conferma()) {
                        x.errore = c.UltimoErrore();
                        e = Esito::Fallita;
                    }
                }
            }
        }
        // Done after a failure too, otherwise the rest of the session would run without foreign
        // keys.
        if (sqlite && m.senzaChiaviEsterne)
            c.Esegui(QStringLiteral("PRAGMA foreign_keys = ON"));
        if (e == Esito::Fallita) {
            // Reported and retried at the next opening; the migrations that do not need it still run.
            esito.fallite << descrizione + QStringLiteral(": ") + x.errore;
            continue;
        }
        fatte << m.versione;
        // Warnings are passed on only by migrations that succeeded; a failed one has left the loop
        // body above with its error alone.
        esito.avvisi << x.avvisi;
        if (e == Esito::Applicata)
            esito.applicate << descrizione;
    }
    // Run at each opening, even after failed migrations. Each statement stands by itself, so an
    // error in one is reported and the next is still tried.
    for (const QString &sql : Invarianti())
        if (!c.Esegui(sql))
            esito.fallite << QStringLiteral("Controllo dei dati: ") + c.UltimoErrore();

    // The folded columns that are the program's to write (not those an earlier version left to the
    // engine, while their migration has not yet succeeded).
    QStringList derivate;
    Contesto x{c, {}, {}};
    for (const ColonnaRicerca &r : ColonneRicerca()) {
        if (!ColonnaDelProgramma(x, r))
            continue;
        QString errore;
        // Only the missing copies are filled here. A column enters `derivate`, as table and column
        // joined by a dot, only if this succeeded, so one that could not be completed is not
        // handed to the connection for upkeep.
        if (RicalcolaColonnaRicerca(c, r, false, errore))
            derivate << r.tabella + QLatin1Char('.') + r.colonna;
        else
            esito.fallite << QStringLiteral("Colonna di ricerca %1: %2").arg(r.colonna, errore);
    }
    // Replaces the schema with no folded columns that was set before the migrations.
    c.ImpostaSchemaScrittura(SchemaScritturaArchivio(derivate));
    return esito;
}

bool AggiornaStrutturaArchivio()
{
    ClessidraAttiva clessidra;
    const EsitoAggiornamento esito = AggiornaArchivio(ConnessioneArchivio());
    // Warnings alone also bring up the message, but the value returned at the end depends on the
    // failures only.
    if (!esito.riuscito() || !esito.avvisi.isEmpty()) {
        QString testo;
        if (!esito.riuscito())
            testo = QStringLiteral("Attenzione! Alcuni aggiornamenti dell'archivio non sono riusciti; l'archivio è "
                                   "rimasto com'era per ciascuno di essi e saranno ritentati alla prossima apertura:\r\n\r\n- ") +
                    esito.fallite.join(QStringLiteral("\r\n- "));
        // The blank line is put in only when the failures come first, so a message made of
        // warnings alone does not begin with empty lines.
        if (!esito.avvisi.isEmpty())
            testo += (testo.isEmpty() ? QString() : QStringLiteral("\r\n\r\n")) + QStringLiteral("Attenzione!\r\n") +
                     esito.avvisi.join(QStringLiteral("\r\n"));
        messaggi().Mostra(testo, Pulsanti::Ok, Icona::Avviso, QStringLiteral("Aggiornamento archivio"));
    }
    return esito.riuscito();
}
