// The restore of archive tables from a restore database, in each mode: rows, keys and layers come
// from the file, and any failure leaves the archive as it was.
#include "archivio_prova.h"

#include "archive_db/base_dati.h"
#include "archive_db/ripristino_archivio.h"
#include "archive_db/schema_archivio.h"
#include "common/registro_messaggi.h"

#include <gtest/gtest.h>

namespace {

// Each case fills the archive of one mode, builds a separate SQLite file with FileRipristino and
// hands its path to RipristinaTabelleArchivio. Success is judged by reading the archive back as
// lines of text with Righe; failure by comparing such lines with a snapshot taken before the call.
// The archive must be open before the rows that are to be replaced are inserted, and the file must
// be filled before the restore is called.
class Ripristino : public ::testing::TestWithParam<Modo> {};

// A restore database as the maker builds it: the archive's tables for SQLite, the given rows.
struct FileRipristino {
    // The connection stays open for the life of the object, also while the restore reads the same
    // path. Tabella and Riga open no transaction, so SQLite commits each statement at once and the
    // rows are visible to another reader.
    explicit FileRipristino(const QString &percorso) : file(percorso)
    {
        EXPECT_TRUE(c.ApriSQLite(percorso, ConnessioneSQL::ModoFile::Crea)) << c.UltimoErrore().toStdString();
    }
    // `senzaChiave`: the table without key constraints, so that the file can hold what no archive takes.
    void Tabella(const QString &nome, bool senzaChiave = false)
    {
        // The lookup result is dereferenced without a check, so nome has to be a table that the
        // archive schema knows.
        const TabellaArchivio &t = *TabellaArchivioDaNome(nome);
        QString sql = CreaTabellaSQL(MotoreSQL::SQLite, t);
        // A plain INTEGER column in SQLite accepts repeated keys and keeps text such as "dodici",
        // which a primary key would refuse. The replacement relies on the exact wording that
        // CreaTabellaSQL produces: if that changes, the table silently keeps its key.
        if (senzaChiave)
            sql.replace(QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"), QStringLiteral("INTEGER"));
        // The file's own tables carry no foreign key: the archive checks the layers itself.
        const qsizetype vincolo = sql.indexOf(QStringLiteral(", CONSTRAINT"));
        // All the text from the first constraint on is cut and one bracket closes the list again:
        // "(a, CONSTRAINT ...)" becomes "(a)". This works as long as the constraints come after
        // the last column.
        if (vincolo > 0)
            sql = sql.left(vincolo) + QLatin1Char(')');
        EXPECT_TRUE(c.Esegui(sql)) << c.UltimoErrore().toStdString();
    }
    void Riga(const QString &tabella, const QStringList &colonne, const QVariantList &valori)
    {
        // One placeholder for each column: the values are bound, so apostrophes and accents need
        // no escaping, but valori must have the same length and order as colonne.
        QStringList segnaposto;
        for (qsizetype i = 0; i < colonne.size(); ++i)
            segnaposto << QStringLiteral("?");
        EXPECT_TRUE(c.Esegui(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(IdentificatoreSQL(tabella), ElencoIdentificatoriSQL(colonne), segnaposto.join(',')),
                             valori))
            << c.UltimoErrore().toStdString();
    }
    QString file;
    ConnessioneSQL c;
};

// Each row becomes one string with its values joined by a bar, and NULL is spelled out so that it
// differs from an empty text. A failed query marks the test as failed and yields an empty list.
QStringList Righe(const QString &sql)
{
    const RisultatoSQL r = RigheSQL(sql);
    EXPECT_TRUE(r.riuscito) << r.errore.toStdString();
    QStringList righe;
    for (const QVariantList &riga : r.righe) {
        QStringList valori;
        for (const QVariant &v : riga)
            valori << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        righe << valori.join('|');
    }
    return righe;
}

// The value lists passed to Riga follow this order, so a change here must be made in those lists
// too. The key is included because the restore has to preserve it.
const QStringList ColonneStruttura = {"ID_struttura_edilizia", "tipologia", "Descrizione", "tipos"};
const QStringList ColonneStrato = {"ID_strato", "ID_struttura_edilizia", "Posizione", "Spessore", "Descrizione"};

// Leaves two structures with two layers each, numbered by the archive. An ASSERT in here returns
// from this helper alone, not from the test that called it.
void StruttureEsistenti()
{
    ConnessioneSQL &a = ConnessioneArchivio();
    for (const char *d : {"Muro vecchio", "Solaio vecchio"}) {
        const auto id = a.Inserisci("StruttureEdilizie", {"tipologia", "Descrizione", "tipos"}, {"Parete", QString::fromUtf8(d), "O"},
                                    "ID_struttura_edilizia");
        ASSERT_TRUE(id) << a.UltimoErrore().toStdString();
        for (int p = 1; p <= 2; ++p)
            ASSERT_TRUE(a.Inserisci("Strati", {"ID_struttura_edilizia", "Posizione", "Descrizione"},
                                    {*id, p, QStringLiteral("strato vecchio")}, "ID_strato"));
    }
}

// Sorting by the key makes the lists comparable, since without it the engine may return the rows
// in any order.
const char *const TuttoStrutture = "SELECT \"ID_struttura_edilizia\", \"Descrizione\" FROM \"StruttureEdilizie\" ORDER BY 1";
const char *const TuttoStrati =
    "SELECT \"ID_strato\", \"ID_struttura_edilizia\", \"Posizione\", \"Descrizione\" FROM \"Strati\" ORDER BY 1";

TEST_P(Ripristino, LeStruttureHannoEsattamenteGliStratiDelFileConLeLoroChiavi)
{
    ArchivioProva a(GetParam());
    RICHIEDI_ARCHIVIO(a);
    RegistroMessaggi registro;
    ASSERT_TRUE(a.Apri());
    StruttureEsistenti();

    FileRipristino f(a.cartella.filePath("ripristino.db"));
    f.Tabella("StruttureEdilizie");
    f.Tabella("Strati");
    // Key 40 is written before key 7, and the keys have gaps, so a restore that renumbered the
    // rows in sequence would be noticed. The layers point to their structure by these same
    // numbers.
    f.Riga("StruttureEdilizie", ColonneStruttura, {40, "Parete", QString::fromUtf8("Muro in laterizio, città"), "O"});
    f.Riga("StruttureEdilizie", ColonneStruttura, {7, "Solaio", "Solaio & <sottotetto>", "O"});
    f.Riga("Strati", ColonneStrato, {100, 40, 1, 0.012, "Intonaco"});
    f.Riga("Strati", ColonneStrato, {101, 40, 2, 0.3, "Laterizio"});
    f.Riga("Strati", ColonneStrato, {5, 7, 1, 0.05, "Massetto"});

    QString errore;
    ASSERT_TRUE(RipristinaTabelleArchivio(ConnessioneArchivio(), f.file, {"StruttureEdilizie", "Strati"}, &errore))
        << errore.toStdString();
    // The old structures are missing from the expected list: a restore replaces the content of the
    // table and does not add to it.
    EXPECT_EQ(Righe(TuttoStrutture), (QStringList{"7|Solaio & <sottotetto>", QString::fromUtf8("40|Muro in laterizio, città")}));
    EXPECT_EQ(Righe(TuttoStrati), (QStringList{"5|7|1|Massetto", "100|40|1|Intonaco", "101|40|2|Laterizio"}));

    // New records are numbered after the restored ones.
    const auto nuova = ConnessioneArchivio().Inserisci("StruttureEdilizie", {"Descrizione"}, {"Nuova"}, "ID_struttura_edilizia");
    ASSERT_TRUE(nuova) << ConnessioneArchivio().UltimoErrore().toStdString();
    // The highest restored key is 40, so the next one must be at least 41. An engine that keeps
    // its own counter has to have it moved forward, or a later insert could run into a restored
    // key.
    EXPECT_GT(*nuova, 40);
}

TEST_P(Ripristino, LaColonnaDiRicercaSiCalcolaDalTestoRipristinato)
{
    ArchivioProva a(GetParam());
    RICHIEDI_ARCHIVIO(a);
    RegistroMessaggi registro;
    ASSERT_TRUE(a.Apri());
    FileRipristino f(a.cartella.filePath("ripristino.db"));
    f.Tabella("Materiali");
    // The file's folded copy is stale: the archive computes its own.
    f.Riga("Materiali", {"ID_materiale", "Descrizione", "Descrizione_ricerca", "nascondi"}, {3, QString::fromUtf8("Calcestruzzo ALLEGGERITO à"), "xyz", 0});
    QString errore;
    ASSERT_TRUE(RipristinaTabelleArchivio(ConnessioneArchivio(), f.file, {"Materiali"}, &errore)) << errore.toStdString();
    // The expected text is computed with TestoRicerca from the description; the "xyz" held by the
    // file must not reach the archive.
    EXPECT_EQ(Righe("SELECT \"ID_materiale\", \"Descrizione_ricerca\" FROM \"Materiali\""),
              QStringList{"3|" + TestoRicerca(QString::fromUtf8("Calcestruzzo ALLEGGERITO à"))});
}

// The cases run one after another on the same archive, so whatever one of them left behind would
// also show up in the next comparison.
TEST_P(Ripristino, UnErroreAMetaCopiaLasciaLArchivioComEra)
{
    ArchivioProva a(GetParam());
    RICHIEDI_ARCHIVIO(a);
    RegistroMessaggi registro;
    ASSERT_TRUE(a.Apri());
    StruttureEsistenti();
    // The snapshot is taken before the first attempt, and the two size checks that follow make
    // sure that it is not empty; otherwise an emptied archive could pass as unchanged.
    const QStringList strutture = Righe(TuttoStrutture), strati = Righe(TuttoStrati);
    ASSERT_EQ(strutture.size(), 2);
    ASSERT_EQ(strati.size(), 4);

    struct Caso {
        const char *nome;
        std::function<void(FileRipristino &)> prepara;
    };
    const Caso casi[] = {
        {"chiave ripetuta nelle strutture",
         [](FileRipristino &f) {
             // The key constraint is left out so that SQLite accepts key 2 twice; the repeated row
             // comes after two good ones.
             f.Tabella("StruttureEdilizie", true);
             f.Tabella("Strati");
             f.Riga("StruttureEdilizie", ColonneStruttura, {1, "Parete", "prima", "O"});
             f.Riga("StruttureEdilizie", ColonneStruttura, {2, "Parete", "seconda", "O"});
             f.Riga("StruttureEdilizie", ColonneStruttura, {2, "Parete", "ripetuta", "O"});
         }},
        {"strato di una struttura che non c'è",
         [](FileRipristino &f) {
             f.Tabella("StruttureEdilizie");
             f.Tabella("Strati");
             f.Riga("StruttureEdilizie", ColonneStruttura, {1, "Parete", "prima", "O"});
             f.Riga("Strati", ColonneStrato, {1, 1, 1, 0.1, "buono"});
             // No structure has key 99, while the layer before it is valid, so one orphan is
             // enough to refuse both tables.
             f.Riga("Strati", ColonneStrato, {2, 99, 1, 0.1, "orfano"});
         }},
        {"manca la tabella degli strati", [](FileRipristino &f) {
             // The restore asks for both tables, so a good structure table must not be copied when
             // the layers are absent.
             f.Tabella("StruttureEdilizie");
             f.Riga("StruttureEdilizie", ColonneStruttura, {1, "Parete", "prima", "O"});
         }},
        // A key that is no number would take a new number of the archive, and the layers that name
        // it would hang from another structure.
        {"chiave non numerica", [](FileRipristino &f) {
             f.Tabella("StruttureEdilizie", true);
             f.Tabella("Strati");
             f.Riga("StruttureEdilizie", ColonneStruttura, {1, "Parete", "prima", "O"});
             f.Riga("StruttureEdilizie", ColonneStruttura, {"dodici", "Parete", "seconda", "O"});
         }},
        {"tabella senza la colonna chiave", [](FileRipristino &f) {
             // The table is created by hand because Tabella always includes the key column. It
             // stays empty, so the missing column itself has to cause the failure, not a row.
             EXPECT_TRUE(f.c.Esegui("CREATE TABLE \"StruttureEdilizie\" (\"Descrizione\" TEXT)"));
             f.Tabella("Strati");
         }},
    };
    int n = 0;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case gets a new file, ripristino1.db, ripristino2.db and so on, since creating the
        // same tables again in one file would fail.
        FileRipristino f(a.cartella.filePath(QStringLiteral("ripristino%1.db").arg(++n)));
        c.prepara(f);
        QString errore;
        EXPECT_FALSE(RipristinaTabelleArchivio(ConnessioneArchivio(), f.file, {"StruttureEdilizie", "Strati"}, &errore));
        EXPECT_FALSE(errore.isEmpty());
        // A failed restore must have ended its transaction; one left open would take in the work
        // of the next case.
        EXPECT_FALSE(ConnessioneArchivio().InTransazione());
        EXPECT_EQ(Righe(TuttoStrutture), strutture);
        EXPECT_EQ(Righe(TuttoStrati), strati);
    }
    QString errore;
    // Here the file does not exist at all, and this too must be reported as a failure that leaves
    // the structures untouched.
    EXPECT_FALSE(RipristinaTabelleArchivio(ConnessioneArchivio(), a.cartella.filePath("manca.db"), {"Materiali"}, &errore));
    EXPECT_EQ(Righe(TuttoStrutture), strutture);
}

INSTANTIATE_TEST_SUITE_P(Modi, Ripristino, ::testing::Values(Modo::File, Modo::ODBC, Modo::Server),
                         [](const auto &info) { return NomeModo(info.param); });

} // namespace
