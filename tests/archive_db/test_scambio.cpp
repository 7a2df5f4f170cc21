// Exchange files: every table written out and read back into another archive with nothing lost, in
// each mode; the file format; and bad files that leave the archive as it was.
#include "archivio_prova.h"

#include "archive_db/base_dati.h"
#include "archive_db/scambio_archivio.h"
#include "archive_db/schema_archivio.h"
#include "common/registro_messaggi.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Builds a square picture in one colour and returns its PNG bytes. The buffer writes into the
// local array, so nothing touches the disk. Callers vary side and colour so that different rows
// hold different pictures and a mix-up between rows would show in the comparison.
QByteArray Png(int lato, QRgb colore)
{
    QImage immagine(lato, lato, QImage::Format_RGB32);
    immagine.fill(colore);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    immagine.save(&b, "PNG");
    return bytes;
}

// A value for every column of a row: kinds, signs, small and large numbers, accents, apostrophes,
// pictures, and some missing values.
QVariant ValoreDiProva(const ColonnaArchivio &c, int riga, int colonna)
{
    // One number drives the choices below. 31 has no common factor with the list lengths 5, 7 and
    // 9, so a column moves on to another value at each row: column 0 takes testi[0], then testi[1]
    // at row 1 (31 % 5) and testi[2] at row 2 (62 % 5). In a number column, k = 5 gives a missing
    // value, while k = 36, one row further down, gives a real one.
    const int k = riga * 31 + colonna;
    // Yes/no columns have no missing value: an empty element reads as "no".
    if (k % 11 == 5 && c.tipo != TipoColonna::Testo && c.tipo != TipoColonna::Memo && c.tipo != TipoColonna::SiNo)
        return QVariant();
    // The counter case returns an empty value just to complete the switch: InserisciRighe passes
    // over that column before asking for a value.
    switch (c.tipo) {
    case TipoColonna::Contatore: return QVariant();
    case TipoColonna::Testo: {
        // The text is cut to the column first and trimmed after, since the cut can leave a blank
        // at the end: "Muro d'ambito" in five characters is "Muro " and becomes "Muro". An export
        // writes texts without outer blanks, so a blank left here would come back as a difference.
        static const char *const testi[] = {"Muro d'ambito", "FORLÌ", "àèìòù É", "L'AQUILA", "x"};
        return QString::fromUtf8(testi[k % 5]).left(c.lunghezza).trimmed();
    }
    // The double space inside the text must survive the trip, since only the outer blanks may go.
    // The row number tells the rows of one call apart, but a second call starts again from 0.
    case TipoColonna::Memo: return QStringLiteral("Descrizione n. %1 con l'apostrofo e  due spazi, città").arg(riga);
    case TipoColonna::Reale: {
        // Seven significant digits at most: the file's number text has no more.
        static const float numeri[] = {0.5f, -0.25f, 1e-05f, 1234567.0f, 0.0001f, 3.0f, -7.125f, 1800.0f, 0.84f};
        // RealePerArchivio is applied here as in the other tests, so a real number reaches the
        // insert in the same form everywhere in this program.
        return RealePerArchivio(numeri[k % 9]);
    }
    // Covers -3 to 3, so zero and negative whole numbers are both met: k = 0 gives -3, k = 3 gives
    // 0, k = 6 gives 3.
    case TipoColonna::Intero: return (k % 7) - 3;
    case TipoColonna::SiNo: return k % 2;
    // Sides of 2 to 4 pixels and a red that follows k: k = 31 gives a side of 3 and a red of 31.
    case TipoColonna::Immagine: return Png(2 + k % 3, qRgb(k % 255, 10, 200));
    }
    // Reached only by a kind with no case above; an invalid value then goes to the insert.
    return {};
}

// Inserts rows through the shared archive connection, taking each value from fissi when the column
// is named there and from ValoreDiProva otherwise. Names in fissi are looked up column by column,
// so one that matches no column is ignored without a failure. An ASSERT that fails here leaves
// this function only: the calling test goes on with fewer rows.
void InserisciRighe(const TabellaArchivio &t, int righe, const QVariantMap &fissi = {})
{
    for (int r = 0; r < righe; ++r) {
        QStringList colonne;
        QVariantList valori;
        for (int i = 0; i < int(t.colonne.size()); ++i) {
            const ColonnaArchivio &c = t.colonne[std::size_t(i)];
            // The archive gives the key itself. In a new archive the structures so inserted are
            // numbered from 1, which the layers of the round-trip test rely on when they name
            // structures 1 to 3.
            if (c.tipo == TipoColonna::Contatore)
                continue;
            colonne << c.nome;
            // With one row per call r stays 0, so the generated values are the same at each call
            // and just the columns in fissi tell the rows apart.
            valori << (fissi.contains(c.nome) ? fissi.value(c.nome) : ValoreDiProva(c, r, i));
        }
        ASSERT_TRUE(ConnessioneArchivio().Inserisci(t.nome, colonne, valori, t.chiave))
            << ConnessioneArchivio().UltimoErrore().toStdString();
    }
}

// The rows of a table without their keys, as comparable texts.
QStringList Righe(const TabellaArchivio &t, const QString &filtro = {}, const QStringList &escluse = {})
{
    // Leaves out the counter, because a row that comes back may have another key, and whatever
    // columns the caller excludes for the same reason, such as the layer's link to its structure.
    QStringList colonne;
    for (const ColonnaArchivio &c : t.colonne)
        if (c.tipo != TipoColonna::Contatore && !escluse.contains(c.nome))
            colonne << c.nome;
    // The key is not among the columns compared, but it sets the order. Two archives therefore
    // compare equal only if the rows also went in in the same sequence.
    const RisultatoSQL r = ConnessioneArchivio().Interroga(
        QStringLiteral("SELECT %1 FROM %2 %3 ORDER BY %4")
            .arg(ElencoIdentificatoriSQL(colonne), IdentificatoreSQL(t.nome), filtro, IdentificatoreSQL(t.chiave)));
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function that returns a list. After a failed query the test is marked as failed and goes
    // on with whatever rows there are.
    EXPECT_TRUE(r.riuscito) << r.errore.toStdString();
    QStringList righe;
    for (const QVariantList &riga : r.righe) {
        QStringList campi;
        for (int i = 0; i < colonne.size(); ++i) {
            const ColonnaArchivio *c = t.colonna(colonne[i]);
            const QVariant &v = riga[i];
            // Each kind gets a single spelling, so that the type a database driver picks for a
            // value does not count as a difference. Reals pass through float and are written with
            // nine significant digits, enough to tell any two floats apart. A missing value
            // becomes NULL, which keeps it distinct from an empty text or a zero.
            QString testo;
            if (v.isNull())
                testo = QStringLiteral("NULL");
            else if (c->tipo == TipoColonna::Reale)
                testo = QString::number(double(float(v.toDouble())), 'g', 9);
            else if (c->tipo == TipoColonna::Immagine)
                testo = QString::fromLatin1(v.toByteArray().toHex());
            else if (c->tipo == TipoColonna::Intero || c->tipo == TipoColonna::SiNo)
                testo = QString::number(v.toLongLong());
            else
                testo = v.toString();
            // The column name goes with the value, so a failed comparison shows which column
            // differs.
            campi << colonne[i] + QLatin1Char('=') + testo;
        }
        righe << campi.join(QLatin1Char('|'));
    }
    return righe;
}

// The parameter is the archive mode: each TEST_P of this suite runs once for each mode listed in
// the instantiation below.
class Scambio : public ::testing::TestWithParam<Modo> {};

// Fills a first archive, exports its tables and notes the rows expected back, then imports the
// files into a second, new archive and compares. A second import of the same files must add
// nothing. The comparison is made on texts taken by Righe in both archives, so the two sides are
// read in the same way.
TEST_P(Scambio, OgniTabellaFaIlGiroDeiFileSenzaPerdereNulla)
{
    // Declared outside the block of the first archive, because the files have to outlive it: the
    // second archive reads them from here.
    QTemporaryDir cartella;
    RegistroMessaggi registro;
    const TabellaArchivio &strati = *TabellaArchivioDaNome(QStringLiteral("Strati"));
    const QStringList tabelle = {QStringLiteral("Materiali"), QStringLiteral("DatiClimatici"), QStringLiteral("StruttureEdilizie"),
                                 QStringLiteral("PontiTermici"), QStringLiteral("Generatori")};
    QMap<QString, QStringList> attese;
    QStringList stratiAttesi;
    {
        // ConnessioneArchivio() takes no argument to choose an archive, so only one can be in use.
        // The block ends the first before the second is opened; what is needed later is kept in
        // attese and stratiAttesi.
        ArchivioProva a(GetParam());
        RICHIEDI_ARCHIVIO(a);
        ASSERT_TRUE(a.Apri());
        InserisciRighe(*TabellaArchivioDaNome(QStringLiteral("Materiali")), 3);
        // One row more than a file holds: 60 go to the first file and the last one to a second. It
        // is the only table here that tries an import over several files.
        InserisciRighe(*TabellaArchivioDaNome(QStringLiteral("DatiClimatici")), 61);
        InserisciRighe(*TabellaArchivioDaNome(QStringLiteral("PontiTermici")), 2);
        InserisciRighe(*TabellaArchivioDaNome(QStringLiteral("Generatori")), 2);
        // The order of these two calls matters. The opaque structures get keys 1 and 2 and the
        // glazed one key 3, and the filter on the expected layers counts on that.
        InserisciRighe(*TabellaArchivioDaNome(QStringLiteral("StruttureEdilizie")), 2, {{QStringLiteral("tipos"), QStringLiteral("O")}});
        InserisciRighe(*TabellaArchivioDaNome(QStringLiteral("StruttureEdilizie")), 1, {{QStringLiteral("tipos"), QStringLiteral("V")}});
        // Nine layers, three for each structure, the glazed one included, so that its layers are
        // there to be left out. Positions are fixed at 1 to 3 because an import numbers layers by
        // their order in the file. Thickness and conductivity mark the origin: layer 3 of
        // structure 2 has 0.3 and 1.0.
        for (int struttura = 1; struttura <= 3; ++struttura)
            for (int posizione = 1; posizione <= 3; ++posizione)
                InserisciRighe(strati, 1, {{QStringLiteral("ID_struttura_edilizia"), struttura}, {QStringLiteral("Posizione"), posizione},
                                           {QStringLiteral("Spessore"), RealePerArchivio(0.1f * float(posizione))},
                                           {QString::fromUtf8("conducibilità"), RealePerArchivio(0.5f * float(struttura))},
                                           {QStringLiteral("tipologia"), QStringLiteral("Varie")}});
        ChiudiBaseDati();
        ASSERT_TRUE(a.Apri());   // the invariants of an opening, so the comparison starts from settled data
        for (const QString &t : tabelle) {
            // The export comes before the update below, so the file still carries the hidden flags
            // as generated. With the two swapped, the file would hold visible rows only and the
            // import's handling of the flag would go untested.
            ASSERT_TRUE(EsportaArchivioXML(cartella.filePath(t + QStringLiteral(".xml")), t, 0));
            // What comes back: every value, but every row visible (an import takes no hidden flag).
            ASSERT_TRUE(ConnessioneArchivio().Esegui(QStringLiteral("UPDATE %1 SET \"nascondi\" = 0").arg(IdentificatoreSQL(t))));
            attese[t] = Righe(*TabellaArchivioDaNome(t));
        }
        // Only layers of structures 1 and 2 are expected back. Their link to the structure is left
        // out of the comparison, as it holds a key given by the archive.
        stratiAttesi = Righe(strati, QStringLiteral("WHERE \"ID_struttura_edilizia\" <= 2"), {QStringLiteral("ID_struttura_edilizia")});
    }
    // 61 rows make two files, 60 and 1, and no third one.
    EXPECT_TRUE(QFileInfo::exists(cartella.filePath(QStringLiteral("DatiClimatici_002.xml"))));
    EXPECT_FALSE(QFileInfo::exists(cartella.filePath(QStringLiteral("DatiClimatici_003.xml"))));

    ArchivioProva b(GetParam());
    ASSERT_TRUE(b.Apri());
    // The new archive's own air gaps are in the file as they are in the archive: left out, so the
    // materials come back as the first archive held them.
    for (const QString &t : tabelle) {
        // Only the first file is named. For DatiClimatici the 61 rows compared below can be
        // complete only if the import finds the _002 file by itself.
        EXPECT_EQ(ImportaArchivioXML(cartella.filePath(t + QStringLiteral("_001.xml")), t), 0) << t.toStdString();
        EXPECT_EQ(Righe(*TabellaArchivioDaNome(t)), attese[t]) << t.toStdString();
    }
    // The counter speaks of the last import alone. That is Generatori, the last name in tabelle,
    // with its two rows; reordering the list would change the number expected here.
    EXPECT_EQ(NumeroRecordImportati, 2);
    // Layers of the opaque structures only, in their order.
    EXPECT_EQ(Righe(strati, {}, {QStringLiteral("ID_struttura_edilizia")}), stratiAttesi);
    EXPECT_TRUE(registro.testiBox().filter(QStringLiteral("Errore")).isEmpty()) << registro.testiBox().join(QLatin1Char('\n')).toStdString();
    // One message for the whole set, with the sum of both files, 60 + 1.
    EXPECT_TRUE(registro.testiBox().contains(
        QStringLiteral("Importazione dati nella tabella 'DatiClimatici' terminata. Numero record importati: 61")));

    // The same files again: every record is found in the archive, whatever its numbers, pictures and
    // derived columns, and none comes in twice (the question's default leaves them out).
    for (const QString &t : tabelle) {
        SCOPED_TRACE(t.toStdString());
        // Emptied at each turn so that box[0] is the question of this import and not a message
        // left by an earlier one.
        registro.box.clear();
        EXPECT_EQ(ImportaArchivioXML(cartella.filePath(t + QStringLiteral("_001.xml")), t), 0);
        EXPECT_EQ(NumeroRecordImportati, 0);
        ASSERT_FALSE(registro.box.empty());
        EXPECT_TRUE(registro.box[0].testo.contains(QStringLiteral("già present"))) << registro.box[0].testo.toStdString();
        // A count of zero would not show a record that was changed in place, so the contents are
        // compared again too.
        EXPECT_EQ(Righe(*TabellaArchivioDaNome(t)), attese[t]);
    }
}

// An import is all or nothing when the database itself refuses a row. Three rows are exported, the
// archive is then made to refuse the third, and the import must fail with the table as it was and
// no transaction left open.
TEST_P(Scambio, UnRecordRifiutatoAnnullaTuttaLImportazione)
{
    QTemporaryDir cartella;
    RegistroMessaggi registro;
    ArchivioProva a(GetParam());
    RICHIEDI_ARCHIVIO(a);
    ASSERT_TRUE(a.Apri());
    ConnessioneSQL &c = ConnessioneArchivio();
    // The row to be refused comes last, so that two good records come before it in the file and
    // there is something to undo.
    for (const char *marca : {"A", "B", "ROTTO"})
        ASSERT_TRUE(c.Inserisci(QStringLiteral("Generatori"), {QStringLiteral("Marca")}, {QString::fromLatin1(marca)},
                                QStringLiteral("ID_generatore")));
    ASSERT_TRUE(EsportaArchivioXML(cartella.filePath(QStringLiteral("g.xml")), QStringLiteral("Generatori"), 0));
    // This archive refuses one of the rows, as a server's own rule might.
    if (GetParam() == Modo::Server) {
        // NOT VALID makes the constraint apply to new rows only. Without it the statement would
        // check the rows present, find ROTTO among them and fail.
        ASSERT_TRUE(c.Esegui(QStringLiteral("ALTER TABLE \"Generatori\" ADD CONSTRAINT rifiuta CHECK (\"Marca\" <> 'ROTTO') NOT VALID")));
    } else {
        // RAISE(ABORT) undoes the single statement and leaves the surrounding transaction open, so
        // going back to the starting state is up to the import and is not done by the trigger.
        ASSERT_TRUE(c.Esegui(QStringLiteral("CREATE TRIGGER rifiuta BEFORE INSERT ON \"Generatori\" WHEN NEW.\"Marca\" = 'ROTTO' "
                                            "BEGIN SELECT RAISE(ABORT, 'marca rifiutata'); END")));
    }
    // 10 is the result of an import that failed, here and in the tests below; 0 is an import that
    // ended, even with no record taken.
    EXPECT_EQ(ImportaArchivioXML(cartella.filePath(QStringLiteral("g_001.xml")), QStringLiteral("Generatori")), 10);
    // Still the three rows inserted at the start: the records before the refused one leave no copy
    // behind.
    EXPECT_EQ(c.Valore(QStringLiteral("SELECT COUNT(*) FROM \"Generatori\"")).toInt(), 3);
    ASSERT_FALSE(registro.box.empty());
    // The message gives the position of the record in the file, counted from 1.
    EXPECT_TRUE(registro.box.back().testo.contains(QStringLiteral("record n. 3"))) << registro.box.back().testo.toStdString();
    EXPECT_TRUE(registro.box.back().testo.contains(QStringLiteral("l'archivio non è cambiato")));
    EXPECT_EQ(NumeroRecordImportati, 0);
    // A transaction left open would take in whatever the program wrote next, so a failed import
    // has to close its own.
    EXPECT_FALSE(c.InTransazione());
}

// Runs both tests above in the three modes. The function at the end puts the mode's name in the
// test's name, so a failure tells at once which archive it concerns.
INSTANTIATE_TEST_SUITE_P(Modi, Scambio, ::testing::Values(Modo::File, Modo::ODBC, Modo::Server),
                         [](const auto &info) { return NomeModo(info.param); });

// ---- file format and bad files, on the file archive --------------------------------------------

class FileDiScambio : public ::testing::Test {
protected:
    // A fatal failure here makes the test body be skipped, so the tests can take an open archive
    // for granted.
    void SetUp() override { ASSERT_TRUE(archivio.Apri()); }

    // Only builds a path in the test's folder; whether the file exists is another matter.
    QString File(const QString &nome) const { return cartella.filePath(nome); }
    // Writes the bytes as given, so the encoding is up to the caller. Opening for writing alone
    // empties an existing file, and f closes on leaving the function, so an import called right
    // after finds the whole content.
    void Scrivi(const QString &nome, const QByteArray &testo)
    {
        QFile f(File(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    }
    // Returns the first value of the query as a whole number. An SQL null reads as 0, so it suits
    // counts and keys, where a null has no meaning of its own.
    int Conta(const QString &sql)
    {
        return ConnessioneArchivio().Valore(sql).toInt();
    }
    // Adds n materials with just a description, m0, m1 and so on. Numbering restarts at each call,
    // so two calls give materials with equal descriptions.
    void Materiali(int n)
    {
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(ConnessioneArchivio().Inserisci(QStringLiteral("Materiali"), {QStringLiteral("Descrizione")},
                                                        {QStringLiteral("m%1").arg(i)}, QStringLiteral("ID_materiale")));
    }

    // Declared first, so it is built before the archive and destroyed after it: messages given
    // while the archive opens or closes still find it.
    RegistroMessaggi registro;
    ArchivioProva archivio{Modo::File};
    QTemporaryDir cartella;
};

// Checks the division in files at an exact multiple of 60 and one row past it, then that a smaller
// export over an earlier set removes the files it no longer needs.
TEST_F(FileDiScambio, LeRigheSiDividonoInFileDiSessanta)
{
    // A new archive already holds 42 air gaps, so 78 are added: 78 + 42 = 120, two full files. An
    // exact multiple is the case where an empty third file could slip in.
    Materiali(120 - 42);   // 120 materials with the air gaps
    // The last argument is the key of the one record to export; 0 stands for the whole table.
    ASSERT_TRUE(EsportaArchivioXML(File(QStringLiteral("m.xml")), QStringLiteral("Materiali"), 0));
    // The name given is a base only: the files are numbered even when a single one is enough.
    EXPECT_FALSE(QFileInfo::exists(File(QStringLiteral("m.xml"))));
    for (const char *n : {"m_001.xml", "m_002.xml"}) {
        pugi::xml_document d;
        ASSERT_TRUE(d.load_file(File(QString::fromLatin1(n)).toUtf8().constData()));
        EXPECT_EQ(d.select_nodes("/Materiali/Record").size(), 60u) << n;
    }
    EXPECT_FALSE(QFileInfo::exists(File(QStringLiteral("m_003.xml"))));
    // The count is the total of the set, 120, and not the 60 of the last file. A successful export
    // reports on the panel and opens no box.
    EXPECT_EQ(registro.TestoPannello(1), QStringLiteral("Esportazione dati terminata. Numero record esportati: 120"));

    // 61 rows: one more file with the last row.
    Materiali(1);
    // Written over the two files already there: 121 rows make 60 + 60 + 1.
    ASSERT_TRUE(EsportaArchivioXML(File(QStringLiteral("m.xml")), QStringLiteral("Materiali"), 0));
    pugi::xml_document terzo;
    ASSERT_TRUE(terzo.load_file(File(QStringLiteral("m_003.xml")).toUtf8().constData()));
    EXPECT_EQ(terzo.select_nodes("/Materiali/Record").size(), 1u);

    // A single record over the earlier set: the set's other files go, so no import mixes the two.
    ASSERT_TRUE(EsportaArchivioXML(File(QStringLiteral("m.xml")), QStringLiteral("Materiali"), 5));
    EXPECT_TRUE(QFileInfo::exists(File(QStringLiteral("m_001.xml"))));
    EXPECT_FALSE(QFileInfo::exists(File(QStringLiteral("m_002.xml"))));
    EXPECT_FALSE(QFileInfo::exists(File(QStringLiteral("m_003.xml"))));
    pugi::xml_document uno;
    ASSERT_TRUE(uno.load_file(File(QStringLiteral("m_001.xml")).toUtf8().constData()));
    ASSERT_EQ(uno.select_nodes("/Materiali/Record").size(), 1u);
    // The record written is the one with key 5, not the fifth in some other order.
    EXPECT_STREQ(uno.select_node("/Materiali/Record/ID_materiale").node().child_value(), "5");
    // The exact list of the folder also rules out working files left behind by the export.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), QStringList{QStringLiteral("m_001.xml")});
}

// Nothing to export is a success without effects: an empty table and a key that matches no row
// both return true, write no file and show no message.
TEST_F(FileDiScambio, NessunaRigaNessunFile)
{
    ASSERT_TRUE(EsportaArchivioXML(File(QStringLiteral("g.xml")), QStringLiteral("Generatori"), 0));
    ASSERT_TRUE(EsportaArchivioXML(File(QStringLiteral("m.xml")), QStringLiteral("Materiali"), 9999));
    EXPECT_TRUE(QDir(cartella.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(registro.TestoPannello(1).isEmpty());
    EXPECT_TRUE(registro.box.empty());
}

// Writes one structure with a value of each awkward sort and reads the file back, first as raw
// bytes for its opening and then as XML for the text of the single values.
TEST_F(FileDiScambio, IlTestoDeiValoriSegueLeRegoleDelFormato)
{
    ConnessioneSQL &c = ConnessioneArchivio();
    // Outer blanks, a fraction below 1, a very small number, a negative whole one, a yes, a
    // negative integer and a missing value: each has its own check below.
    ASSERT_TRUE(c.Inserisci(QStringLiteral("StruttureEdilizie"),
                            {QStringLiteral("tipologia"), QStringLiteral("Descrizione"), QStringLiteral("trasmittanza"),
                             QStringLiteral("spessore_totale"), QStringLiteral("massa_frontale"), QStringLiteral("tipos"),
                             QStringLiteral("nascondi"), QStringLiteral("nserr"), QStringLiteral("Ci")},
                            {QStringLiteral("  Pareti  "), QStringLiteral(" Muro d'ambito "), RealePerArchivio(0.5f),
                             RealePerArchivio(1e-05f), RealePerArchivio(-3), QStringLiteral("V"), 1, -2, NullNumero()},
                            QStringLiteral("ID_struttura_edilizia")));
    // The structure is glazed, with tipos V, and yet has a layer in the archive. Without this row,
    // the check that no layer is exported would pass for lack of layers.
    ASSERT_TRUE(c.Inserisci(QStringLiteral("Strati"), {QStringLiteral("ID_struttura_edilizia"), QStringLiteral("Spessore")},
                            {1, RealePerArchivio(0.2f)}, QStringLiteral("ID_strato")));
    ASSERT_TRUE(EsportaArchivioXML(File(QStringLiteral("s.xml")), QStringLiteral("StruttureEdilizie"), 0));

    QFile f(File(QStringLiteral("s_001.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray testo = f.readAll();
    EXPECT_TRUE(testo.startsWith("<!--XML File generated by Deruvod Daruvorezuzi on ")) << testo.left(80).toStdString();
    // The file opens directly with the comment; the usual XML declaration is not written.
    EXPECT_FALSE(testo.contains("<?xml"));
    pugi::xml_document d;
    // pugixml drops comments by default. The added flag keeps them, otherwise the first child
    // would already be the table's element.
    ASSERT_TRUE(d.load_buffer(testo.constData(), size_t(testo.size()), pugi::parse_default | pugi::parse_comments));
    EXPECT_EQ(d.first_child().type(), pugi::node_comment);
    const pugi::xml_node r = d.child("StruttureEdilizie").child("Record");
    EXPECT_STREQ(r.first_child().name(), "ID_struttura_edilizia");
    // Blanks around a text go at export, for a short text as for a memo; the apostrophe in the
    // description stays a plain character.
    EXPECT_STREQ(r.child("tipologia").child_value(), "Pareti");
    EXPECT_STREQ(r.child("Descrizione").child_value(), "Muro d'ambito");
    // Reals have no zero before the point, small ones take a capital E with a two-digit exponent,
    // and whole ones have no decimals: 0.5 is .5, 0.00001 is 1E-05, -3 is -3.
    EXPECT_STREQ(r.child("trasmittanza").child_value(), ".5");
    EXPECT_STREQ(r.child("spessore_totale").child_value(), "1E-05");
    EXPECT_STREQ(r.child("massa_frontale").child_value(), "-3");
    // Yes/no columns are written in words, although the archive holds 1.
    EXPECT_STREQ(r.child("nascondi").child_value(), "True");
    EXPECT_STREQ(r.child("nserr").child_value(), "-2");
    // A missing value still has its element, with nothing inside. Both checks are needed, because
    // child_value() gives an empty text for an absent element too.
    EXPECT_TRUE(r.child("Ci"));
    EXPECT_STREQ(r.child("Ci").child_value(), "");
    // A column that the insert did not name at all is written empty as well.
    EXPECT_STREQ(r.child(QString::fromUtf8("emissività").toUtf8().constData()).child_value(), "");
    // The picture's element declares its encoding even when there is no picture.
    EXPECT_STREQ(r.child("immagine").attribute("dt:dt").value(), "bin.base64");
    EXPECT_STREQ(r.child("immagine").attribute("xmlns:dt").value(), "urn:schemas-microsoft-com:datatypes");
    EXPECT_STREQ(r.child("immagine").child_value(), "");
    EXPECT_FALSE(r.child("strato"));   // a glazed structure carries no layers
    // The exact number of elements catches a column that drops out of the file, or one written
    // twice, which the checks by name would miss.
    EXPECT_EQ(std::distance(r.children().begin(), r.children().end()), 60);
}

// The export is sent to a folder that does not exist. It must return false with a single message,
// and the set written earlier in the other folder stays.
TEST_F(FileDiScambio, UnFileNonScrivibileNonToccaLaSerieEsistente)
{
    Materiali(1);
    ASSERT_TRUE(EsportaArchivioXML(File(QStringLiteral("m.xml")), QStringLiteral("Materiali"), 0));
    EXPECT_FALSE(EsportaArchivioXML(File(QStringLiteral("manca/m.xml")), QStringLiteral("Materiali"), 0));
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_TRUE(registro.box[0].testo.contains(QStringLiteral("Esportazione non riuscita")));
    EXPECT_TRUE(QFileInfo::exists(File(QStringLiteral("m_001.xml"))));
}

// A set goes in whole or not at all. The test damages the second file, then leaves a gap in the
// numbering, then names a file that is not there, and at last repairs the set and imports it to
// show that the earlier refusals left nothing in the way.
TEST_F(FileDiScambio, UnFileGuastoOIncompletoNonImportaNulla)
{
    // 38 new materials and the 42 air gaps make 80, so the files hold 60 and 20 records.
    Materiali(60 + 20 - 42);   // 80 materials: two files
    ASSERT_TRUE(EsportaArchivioXML(File(QStringLiteral("m.xml")), QStringLiteral("Materiali"), 0));
    const int prima = Conta(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\""));

    // The second file cut short: the first file's records do not go in either.
    QFile secondo(File(QStringLiteral("m_002.xml")));
    ASSERT_TRUE(secondo.open(QIODevice::ReadWrite));
    // The whole content is kept before the cut, because the same bytes go back on disk further
    // down.
    const QByteArray intero = secondo.readAll();
    // Half the bytes leave elements without their closing tags, which no XML parser accepts.
    secondo.resize(intero.size() / 2);
    secondo.close();
    EXPECT_EQ(ImportaArchivioXML(File(QStringLiteral("m_001.xml")), QStringLiteral("Materiali")), 10);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\"")), prima);
    // The import was started from m_001.xml, but the message names the file that is damaged.
    EXPECT_TRUE(registro.box.back().testo.contains(QStringLiteral("m_002.xml")));
    EXPECT_TRUE(registro.box.back().testo.contains(QStringLiteral("non è un file XML valido")));

    // A missing file of the set.
    QFile::remove(File(QStringLiteral("m_002.xml")));
    // The 20 records return under number 3, so the set has files 1 and 3 and lacks 2.
    Scrivi(QStringLiteral("m_003.xml"), intero);
    EXPECT_EQ(ImportaArchivioXML(File(QStringLiteral("m_003.xml")), QStringLiteral("Materiali")), 10);
    EXPECT_TRUE(registro.box.back().testo.contains(QStringLiteral("Manca il file"))) << registro.box.back().testo.toStdString();
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\"")), prima);

    // A file that is not there at all.
    EXPECT_EQ(ImportaArchivioXML(File(QStringLiteral("nessuno.xml")), QStringLiteral("Materiali")), 10);

    // With the set whole again, every file goes in (the records the archive holds already too, on "No").
    ASSERT_TRUE(QFile::rename(File(QStringLiteral("m_003.xml")), File(QStringLiteral("m_002.xml"))));
    // All 80 records came from this same archive, so they are recognised as present. By default
    // they would be left out; "No" takes them again, and the table grows by 80.
    registro.risposte = {Risposta::No};
    // Started from the second file, the import still takes the first one's 60 records: any file of
    // a set stands for the whole of it.
    EXPECT_EQ(ImportaArchivioXML(File(QStringLiteral("m_002.xml")), QStringLiteral("Materiali")), 0);
    EXPECT_EQ(NumeroRecordImportati, 80);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\"")), prima + 80);
}

// A file is refused when its root element names another table or when a record has elements that
// are no column of the table. The refusal covers the whole import, even if the fault appears in a
// later file of the set.
TEST_F(FileDiScambio, UnFileDiUnAltroArchivioOConColonneSconosciuteSiRifiuta)
{
    // The archive starts with 42 air gaps, so the material added is number 43. That is the key
    // exported next and also the count expected to the end of the test.
    Materiali(1);
    ASSERT_TRUE(EsportaArchivioXML(File(QStringLiteral("m.xml")), QStringLiteral("Materiali"), 43));
    EXPECT_EQ(ImportaArchivioXML(File(QStringLiteral("m_001.xml")), QStringLiteral("Generatori")), 10);
    EXPECT_TRUE(registro.box.back().testo.endsWith(QStringLiteral("Il file selezionato non contiene dati per l'archivio Generatori")));
    EXPECT_EQ(registro.box.back().icona, Icona::Critico);

    // Two unknown elements in one record: the message must list both, not stop at the first.
    Scrivi(QStringLiteral("strano.xml"), "<Materiali><Record><Descrizione>a</Descrizione><colore>rosso</colore>"
                                         "<peso>3</peso></Record></Materiali>");
    EXPECT_EQ(ImportaArchivioXML(File(QStringLiteral("strano.xml")), QStringLiteral("Materiali")), 10);
    EXPECT_TRUE(registro.box.back().testo.contains(QStringLiteral("colore, peso"))) << registro.box.back().testo.toStdString();
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\"")), 43);

    // In the second file of a set, after the first file's records went in: those go back out.
    Scrivi(QStringLiteral("u_001.xml"), "<Materiali><Record><Descrizione>b</Descrizione></Record></Materiali>");
    // The first file of the pair is good by itself, so its record could go in; the unknown colour
    // in the second must bring that one out too.
    Scrivi(QStringLiteral("u_002.xml"), "<Materiali><Record><Descrizione>c</Descrizione><colore>blu</colore></Record></Materiali>");
    EXPECT_EQ(ImportaArchivioXML(File(QStringLiteral("u_001.xml")), QStringLiteral("Materiali")), 10);
    EXPECT_TRUE(registro.box.back().testo.contains(QStringLiteral("u_002.xml"))) << registro.box.back().testo.toStdString();
    EXPECT_TRUE(registro.box.back().testo.contains(QStringLiteral(": colore.")));
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\"")), 43);
    // The counter goes back to 0 with the records, so it does not report rows that are no longer
    // there.
    EXPECT_EQ(NumeroRecordImportati, 0);
    EXPECT_FALSE(ConnessioneArchivio().InTransazione());
}

// Three imports in a row on the climate table. The first shows how each text becomes a value, the
// second how a town already present is completed, the third how one with different data becomes a
// card of its own. Each step relies on the cards left by the one before.
TEST_F(FileDiScambio, LeRegoleDiLetturaDeiValori)
{
    // The first record has texts too long, numbers with something after them and a word in place
    // of a number. The others have little more than the yes/no column, each with another spelling,
    // so that their missing elements show the defaults.
    Scrivi(QStringLiteral("clima.xml"),
           QString::fromUtf8("<!--x--><DatiClimatici>"
                             "<Record><Comune>Muro d'ambito</Comune><Provincia>ABC</Provincia><Regione>Marche</Regione>"
                             "<ZonaClimatica>EF</ZonaClimatica><Capoluogo>True</Capoluogo><Popolazione>2.5</Popolazione>"
                             "<GradiGiorno>  1E+03xyz</GradiGiorno><Te_gen>abc</Te_gen></Record>"
                             "<Record><Capoluogo>-1</Capoluogo><CAP></CAP></Record>"
                             "<Record><Capoluogo>False</Capoluogo></Record>"
                             "<Record><Capoluogo>0</Capoluogo></Record>"
                             "<Record><Capoluogo></Capoluogo></Record>"
                             "</DatiClimatici>")
               .toUtf8());
    ASSERT_EQ(ImportaArchivioXML(File(QStringLiteral("clima.xml")), QStringLiteral("DatiClimatici")), 0);
    const RisultatoSQL r = RigheSQL(QStringLiteral(
        "SELECT \"Comune\", \"Provincia\", \"regione\", \"ZonaClimatica\", \"Capoluogo\", \"Popolazione\", \"GradiGiorno\", "
        "\"Te_gen\", \"CAP\", \"Istat\", \"Te_feb\" FROM \"DatiClimatici\" ORDER BY \"ID\""));
    ASSERT_EQ(r.righe.size(), 5u);
    const QVariantList &p = r.righe[0];
    EXPECT_EQ(p[0].toString(), QStringLiteral("Muro d'ambito"));
    // Texts are cut to the width of the column: ABC is stored as AB, and EF, in the zone, as E.
    EXPECT_EQ(p[1].toString(), QStringLiteral("AB"));
    EXPECT_EQ(p[2].toString(), QStringLiteral("Marche"));   // the element's letter case does not matter
    EXPECT_EQ(p[3].toString(), QStringLiteral("E"));
    EXPECT_FLOAT_EQ(float(p[5].toDouble()), 2.5f);
    // Leading blanks are passed over and reading stops at the first character that cannot belong
    // to a number: "  1E+03xyz" gives 1000.
    EXPECT_FLOAT_EQ(float(p[6].toDouble()), 1000.0f);
    EXPECT_FLOAT_EQ(float(p[7].toDouble()), 0.0f);        // a word reads as 0
    EXPECT_TRUE(p[10].isNull());                          // no element: no value
    // True and -1 both read as yes.
    for (int i : {0, 1})
        EXPECT_EQ(r.righe[std::size_t(i)][4].toInt(), 1) << i;
    // False, 0 and an empty element all read as no.
    for (int i : {2, 3, 4})
        EXPECT_EQ(r.righe[std::size_t(i)][4].toInt(), 0) << i;
    // The second record has no town element: this column falls back to a dash and is not left
    // null.
    EXPECT_EQ(r.righe[1][0].toString(), QStringLiteral("-"));
    EXPECT_TRUE(r.righe[1][8].isNull());                  // an empty postcode stays empty: "-" is none
    EXPECT_TRUE(r.righe[1][9].isNull());                  // Istat has no default
    // What is read by the leading number is named in the summary.
    EXPECT_EQ(registro.box.back().icona, Icona::Avviso);
    const QString riepilogo = registro.box.back().testo;
    EXPECT_TRUE(riepilogo.startsWith(
        QStringLiteral("Importazione dati nella tabella 'DatiClimatici' terminata. Numero record importati: 5\r\n")))
        << riepilogo.toStdString();
    EXPECT_TRUE(riepilogo.contains(QStringLiteral("record 1, GradiGiorno: «1E+03xyz» non è un numero finito, letto come 1000")))
        << riepilogo.toStdString();
    EXPECT_TRUE(riepilogo.contains(QStringLiteral("record 1, Te_gen: «abc» non è un numero finito, letto come 0")));
    // 2.5 is read to its last character, so it gets no note. Only the values that lost something
    // are listed.
    EXPECT_FALSE(riepilogo.contains(QStringLiteral("Popolazione")));
    EXPECT_FALSE(riepilogo.contains(QStringLiteral("Località già presenti")));

    // The same town again with its months: the card it has is completed where it is empty (its
    // January at 0 with no other month is no series), its own values and name kept.
    const qint64 primo = RigheSQL(QStringLiteral("SELECT MIN(\"ID\") FROM \"DatiClimatici\"")).righe[0][0].toLongLong();
    // The town is written in small letters with a blank at the end, and it still has to match the
    // card. Its degree days equal the card's 1000, so they are no conflict, and its January of 7.5
    // meets the 0 that the word abc left behind.
    Scrivi(QStringLiteral("clima2.xml"), QString::fromUtf8("<DatiClimatici><Record><Comune>muro d'ambito </Comune>"
                                                          "<Provincia>AB</Provincia><GradiGiorno>1000</GradiGiorno>"
                                                          "<Te_gen>7.5</Te_gen><Te_feb>8.5</Te_feb><Pres_gen>0.9</Pres_gen>"
                                                          "<CAP>60100</CAP><ZonaClimatica></ZonaClimatica></Record>"
                                                          "<Record><Comune>Altrove</Comune><Provincia>AB</Provincia></Record>"
                                                          "</DatiClimatici>")
                                             .toUtf8());
    ASSERT_EQ(ImportaArchivioXML(File(QStringLiteral("clima2.xml")), QStringLiteral("DatiClimatici")), 0);
    // Five cards before and two records in the file, but only Altrove adds a row: 5 + 1 = 6.
    EXPECT_EQ(RigheSQL(QStringLiteral("SELECT COUNT(*) FROM \"DatiClimatici\"")).righe[0][0].toInt(), 6);
    const QString scheda = QStringLiteral("SELECT \"Comune\", \"GradiGiorno\", \"Te_gen\", \"Te_feb\", \"Pres_gen\", \"CAP\", "
                                          "\"ZonaClimatica\", \"regione\", \"Capoluogo\" FROM \"DatiClimatici\" WHERE \"ID\" = %1");
    QVariantList q = RigheSQL(scheda.arg(primo)).righe.at(0);
    EXPECT_EQ(q[0].toString(), QStringLiteral("Muro d'ambito"));
    EXPECT_FLOAT_EQ(float(q[1].toDouble()), 1000.0f);
    // The 0 is replaced, which is the one case here where a value already on the card changes.
    EXPECT_FLOAT_EQ(float(q[2].toDouble()), 7.5f);
    EXPECT_FLOAT_EQ(float(q[3].toDouble()), 8.5f);
    EXPECT_FLOAT_EQ(float(q[4].toDouble()), 0.9f);
    EXPECT_EQ(q[5].toString(), QStringLiteral("60100"));
    EXPECT_EQ(q[6].toString(), QStringLiteral("E"));       // the file's empty zone changes nothing
    EXPECT_EQ(q[7].toString(), QStringLiteral("Marche"));
    EXPECT_EQ(q[8].toInt(), 1);                            // no element: the card's yes stays
    QString riepilogo2 = registro.box.back().testo;
    // A record that completes a card counts as imported, so the total is 2 although one row was
    // added.
    EXPECT_TRUE(riepilogo2.contains(QStringLiteral("Numero record importati: 2"))) << riepilogo2.toStdString();
    // The four values are Te_gen, Te_feb, Pres_gen and CAP. The degree days were already equal and
    // the empty zone adds nothing. The town appears as the file spells it, not as the card does.
    EXPECT_TRUE(riepilogo2.contains(QStringLiteral("- muro d'ambito (AB): scheda n. %1, 4 valori aggiunti").arg(primo)))
        << riepilogo2.toStdString();
    EXPECT_FALSE(riepilogo2.contains(QStringLiteral("accanto alla")));
    EXPECT_FALSE(riepilogo2.contains(QStringLiteral("Altrove")));

    // Values that differ from the card's are never written over it: a second card beside it, and the
    // summary says why, naming the columns.
    Scrivi(QStringLiteral("clima3.xml"), QString::fromUtf8("<DatiClimatici><Record><Comune>Muro d'ambito</Comune>"
                                                          "<Provincia>AB</Provincia><GradiGiorno>2000</GradiGiorno>"
                                                          "<Te_gen>9</Te_gen><Te_mar>10</Te_mar></Record></DatiClimatici>")
                                             .toUtf8());
    ASSERT_EQ(ImportaArchivioXML(File(QStringLiteral("clima3.xml")), QStringLiteral("DatiClimatici")), 0);
    // Keys grow, so the highest one belongs to the card just added.
    const qint64 nuovo = RigheSQL(QStringLiteral("SELECT MAX(\"ID\") FROM \"DatiClimatici\"")).righe[0][0].toLongLong();
    q = RigheSQL(scheda.arg(primo)).righe.at(0);
    EXPECT_FLOAT_EQ(float(q[1].toDouble()), 1000.0f);
    EXPECT_FLOAT_EQ(float(q[2].toDouble()), 7.5f);
    // March was empty on the first card and present in the file, but a record in conflict
    // completes nothing: the first card does not take even the values that would fit.
    EXPECT_TRUE(RigheSQL(QStringLiteral("SELECT \"Te_mar\" FROM \"DatiClimatici\" WHERE \"ID\" = %1").arg(primo)).righe[0][0].isNull());
    EXPECT_FLOAT_EQ(float(RigheSQL(scheda.arg(nuovo)).righe.at(0)[1].toDouble()), 2000.0f);
    const QString gemelli = registro.box.back().testo;
    EXPECT_TRUE(gemelli.contains(QStringLiteral("Località già presenti nell'archivio, importate come nuove schede")))
        << gemelli.toStdString();
    // Only the columns where both sides have a value and differ are named: 1000 against 2000 and
    // 7.5 against 9. Te_mar is not listed, as the card had none.
    EXPECT_TRUE(gemelli.contains(QStringLiteral("- Muro d'ambito (AB): scheda n. %1, accanto alla n. %2 (valori diversi da "
                                                "quelli della scheda: GradiGiorno, Te_gen)")
                                     .arg(nuovo)
                                     .arg(primo)))
        << gemelli.toStdString();
}

// The stock archive's BARI (no monthly data) and a card of BARI with its months exported from
// another archive: one card afterwards, the stock's, with the months (12 x 3) and the postcode, 37
// values; its own values kept.
TEST(CompletamentoStock, LaSchedaDiBariDelFileCompletaQuellaDiSerie)
{
    RegistroMessaggi registro;
    ArchivioProva archivio{Modo::File};
    // QFile::copy does not write over an existing file, so whatever is at that path goes first.
    QFile::remove(archivio.fileSQLite);
    ASSERT_TRUE(QFile::copy(QStringLiteral(DERUVOD_STOCK_FILE), archivio.fileSQLite));
    // The copy takes the permissions of its source, which may be read-only, while the import has
    // to write in the archive.
    QFile(archivio.fileSQLite).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(archivio.Apri());
    ConnessioneSQL &c = ConnessioneArchivio();
    const QString bari = QStringLiteral("SELECT \"ID\", \"GradiGiorno\", \"Te_gen\", \"Te_lug\", \"Pres_gen\", \"Irr_S_dic\", "
                                        "\"CodiceCatasto\", \"CAP\" FROM \"DatiClimatici\" WHERE \"Comune\" = 'BARI'");
    const RisultatoSQL prima = c.Interroga(bari);
    ASSERT_EQ(prima.righe.size(), 1u);
    // The test depends on the stock card having no monthly data; if the stock archive gained them,
    // this stops the test here with a clear cause.
    ASSERT_TRUE(prima.righe[0][2].isNull());
    QByteArray mesi;
    const char *const nomi[] = {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"};
    // Each month gets its own values, so a shifted month would show: July, with m = 6, has a
    // temperature of 8.5 + 6 = 14.5, and December, with m = 11, a radiation of 10 + 11 = 21.
    for (int m = 0; m < 12; ++m)
        mesi += QStringLiteral("<Te_%1>%2</Te_%1><Pres_%1>%3</Pres_%1><Irr_S_%1>%4</Irr_S_%1>")
                    .arg(QLatin1String(nomi[m]))
                    .arg(8.5 + m)
                    .arg(900 + 50 * m)
                    .arg(10 + m)
                    .toUtf8();
    QFile f(archivio.cartella.filePath(QStringLiteral("bari.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The key 77 in the file is not that of the stock card, and must neither replace it nor decide
    // which card is matched.
    f.write("<DatiClimatici><Record><ID>77</ID><Comune>BARI</Comune><Provincia>BA</Provincia><regione>Puglia</regione>"
            "<Capoluogo>True</Capoluogo><CodiceCatasto>A662</CodiceCatasto><Altitudine>5</Altitudine>"
            "<ZonaClimatica>C</ZonaClimatica><GradiGiorno>1185</GradiGiorno><TemperaturaEsterna>0</TemperaturaEsterna>" +
            mesi + "<CAP>70121</CAP><nascondi>False</nascondi></Record></DatiClimatici>");
    // Closed by hand, because f lives to the end of the test and bytes still in its buffer would
    // be missing from the file the import reads.
    f.close();
    ASSERT_EQ(ImportaArchivioXML(f.fileName(), QStringLiteral("DatiClimatici")), 0);
    const RisultatoSQL dopo = c.Interroga(bari);
    // Still one card for the town: a second row here would mean the file was taken as a different
    // card.
    ASSERT_EQ(dopo.righe.size(), 1u) << registro.box.back().testo.toStdString();
    const QVariantList &r = dopo.righe[0];
    // The card keeps its own key, so whatever refers to it by number still finds it.
    EXPECT_EQ(r[0], prima.righe[0][0]);
    EXPECT_FLOAT_EQ(float(r[1].toDouble()), 1185.0f);
    EXPECT_FLOAT_EQ(float(r[2].toDouble()), 8.5f);
    EXPECT_FLOAT_EQ(float(r[3].toDouble()), 14.5f);
    EXPECT_FLOAT_EQ(float(r[4].toDouble()), 900.0f);
    EXPECT_FLOAT_EQ(float(r[5].toDouble()), 21.0f);
    EXPECT_EQ(r[6].toString(), QStringLiteral("A662"));
    EXPECT_EQ(r[7].toString(), QStringLiteral("70121"));
    // 12 months by 3 series is 36, and the postcode makes 37. The other values in the file are not
    // counted as added.
    EXPECT_TRUE(registro.box.back().testo.contains(QStringLiteral("- BARI (BA): scheda n. %1, 37 valori aggiunti").arg(r[0].toInt())))
        << registro.box.back().testo.toStdString();
}

// The hidden flag is read and then not kept. The file spells it True and -1, both of which mean
// yes elsewhere, so the test does not pass merely because a spelling was not understood.
TEST_F(FileDiScambio, IRecordImportatiSonoVisibiliQualunqueSiaIlFlagNascostoDelFile)
{
    // A file written from an archive where a record was hidden: every imported row is shown in the
    // archive's lists, so the count of the summary is the count of rows a user finds.
    Scrivi(QStringLiteral("m.xml"), "<Materiali>"
                                    "<Record><Descrizione>visibile</Descrizione><nascondi>False</nascondi></Record>"
                                    "<Record><Descrizione>nascosto</Descrizione><nascondi>True</nascondi></Record>"
                                    "<Record><Descrizione>nascosto2</Descrizione><nascondi>-1</nascondi></Record>"
                                    "</Materiali>");
    const int prima = Conta(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\""));
    ASSERT_EQ(ImportaArchivioXML(File(QStringLiteral("m.xml")), QStringLiteral("Materiali")), 0);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\"")), prima + 3);
    // COALESCE makes a null count as visible: the check is that no row is hidden, whichever way
    // the column says so.
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\" WHERE COALESCE(\"nascondi\", 0) <> 0")), 0);
    // Equality and not contains: the summary must add no note about the flags that were dropped.
    EXPECT_EQ(registro.box.back().testo,
              QStringLiteral("Importazione dati nella tabella 'Materiali' terminata. Numero record importati: 3"));
}

TEST_F(FileDiScambio, GliStratiDiUnaStruttura)
{
    // Every layer comes back, one without thickness (a conductance) too; a structure with more layers
    // than the archive holds is left out whole and named.
    const QByteArray png = Png(3, qRgb(1, 2, 3)).toBase64();
    // Builds a structure with the given number of layers. All of them carry the same key 99 and
    // position 7, so the positions found later can come only from their order in the file. The
    // second has no thickness but a conductance of 4, and the third has a picture.
    const auto struttura = [&](const char *nome, int strati) {
        QByteArray testo = "<Record><Descrizione>" + QByteArray(nome) + "</Descrizione><tipos>O</tipos>";
        for (int i = 0; i < strati; ++i) {
            testo += "<strato><ID_strato>99</ID_strato><Posizione>7</Posizione><Spessore>" +
                     QByteArray(i == 1 ? "0" : ".2") + "</Spessore><conduttanza>" + QByteArray(i == 1 ? "4" : "0") +
                     "</conduttanza><Descrizione>s" + QByteArray::number(i) + "</Descrizione>";
            if (i == 2)
                testo += "<customPattern>" + png + "</customPattern>";
            testo += "</strato>";
        }
        return testo + "</Record>";
    };
    // Twelve layers are accepted and fourteen are not, and the good structure comes first: leaving
    // out the second must not undo it.
    Scrivi(QStringLiteral("s.xml"), "<StruttureEdilizie>" + struttura("muro", 12) + struttura("muro lungo", 14) +
                                        "</StruttureEdilizie>");
    ASSERT_EQ(ImportaArchivioXML(File(QStringLiteral("s.xml")), QStringLiteral("StruttureEdilizie")), 0);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"StruttureEdilizie\"")), 1);
    const RisultatoSQL r = RigheSQL(QStringLiteral(
        "SELECT \"Posizione\", \"Descrizione\", \"customPattern\", \"ID_struttura_edilizia\", \"tipologia\", "
        "\"conduttanza\" FROM \"Strati\" ORDER BY \"Posizione\""));
    // Twelve and not more: no layer of the long structure is left without its parent.
    ASSERT_EQ(r.righe.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        // Positions run from 1 to 12, and not the 7 written in the file.
        EXPECT_EQ(r.righe[std::size_t(i)][0].toInt(), i + 1);
        EXPECT_EQ(r.righe[std::size_t(i)][1].toString(), QStringLiteral("s%1").arg(i));
    }
    EXPECT_DOUBLE_EQ(r.righe[1][5].toDouble(), 4);
    // The base64 text is decoded on the way in: the column holds the bytes of the picture itself.
    EXPECT_EQ(r.righe[2][2].toByteArray(), QByteArray::fromBase64(png));
    EXPECT_TRUE(r.righe[0][2].isNull());
    // The link is the key the archive gave to the new structure.
    EXPECT_EQ(r.righe[0][3].toInt(), 1);
    // The layers in the file have no tipologia, and this column falls back to a dash.
    EXPECT_EQ(r.righe[0][4].toString(), QStringLiteral("-"));
    // Needed before the next line: with fewer than two messages, size() - 2 would wrap round to a
    // huge index.
    ASSERT_GE(registro.box.size(), 2u);
    // The warning about the structure left out comes just before the final summary.
    const auto &avviso = registro.box[registro.box.size() - 2];
    EXPECT_EQ(avviso.icona, Icona::Avviso);
    EXPECT_TRUE(avviso.testo.contains(QStringLiteral("«muro lungo» (14 strati)"))) << avviso.testo.toStdString();
    // The count is of structures, not of their twelve layers.
    EXPECT_EQ(registro.box.back().testo,
              QStringLiteral("Importazione dati nella tabella 'StruttureEdilizie' terminata. Numero record importati: 1"));
}

TEST_F(FileDiScambio, UnaBitmapCheFinisceConUnoZeroTornaIntera)
{
    // A bitmap's rows are padded with zero bytes, so its file usually ends with one; the exchange file
    // carries the picture's own bytes, and the import keeps every one of them.
    QImage nero(3, 2, QImage::Format_RGB32);
    nero.fill(qRgb(0, 0, 0));
    QByteArray bmp;
    QBuffer b(&bmp);
    b.open(QIODevice::WriteOnly);
    ASSERT_TRUE(nero.save(&b, "BMP"));
    // Guards the purpose of the test: if the file did not end with a zero, the comparison at the
    // end would prove nothing about it.
    ASSERT_EQ(bmp.back(), '\0');
    ASSERT_TRUE(ConnessioneArchivio().Inserisci(QStringLiteral("PontiTermici"),
                                                {QStringLiteral("Descrizione"), QStringLiteral("immagine")},
                                                {QStringLiteral("angolo"), bmp}, QStringLiteral("ID_ponte_termico")))
        << ConnessioneArchivio().UltimoErrore().toStdString();
    ASSERT_TRUE(EsportaArchivioXML(File(QStringLiteral("p.xml")), QStringLiteral("PontiTermici"), 0));
    // Without this the record in the file would be found in the archive and left out, and the
    // final comparison would look at the original row.
    ASSERT_TRUE(ConnessioneArchivio().Esegui(QStringLiteral("DELETE FROM \"PontiTermici\"")));
    ASSERT_EQ(ImportaArchivioXML(File(QStringLiteral("p_001.xml")), QStringLiteral("PontiTermici")), 0);
    const RisultatoSQL r = RigheSQL(QStringLiteral("SELECT \"immagine\" FROM \"PontiTermici\""));
    ASSERT_EQ(r.righe.size(), 1u);
    // Compared byte by byte: a picture that merely looked the same after losing its last zero
    // would not pass.
    EXPECT_EQ(r.righe[0][0].toByteArray(), bmp);
}

// Covers the two questions an import can ask. Records with the same data as the archive's bring
// the one with three buttons, where "Sì" leaves them out and "No" takes them again. A description
// already present with other data brings the one with two buttons, where "Sì" imports and "No"
// stops. The row counts, 2, 4 and 5, follow from one step to the next.
TEST_F(FileDiScambio, LaDomandaSuiDatiGiaCaricati)
{
    Scrivi(QStringLiteral("p.xml"), "<PontiTermici><Record><Descrizione>angolo</Descrizione><trasm_lin>.1</trasm_lin></Record>"
                                    "<Record><Descrizione>balcone</Descrizione></Record></PontiTermici>");
    ASSERT_EQ(ImportaArchivioXML(File(QStringLiteral("p.xml")), QStringLiteral("PontiTermici")), 0);
    // A single message: into an empty table there is nothing to ask, and only the summary appears.
    EXPECT_EQ(registro.box.size(), 1u);
    const QString riepilogo = QStringLiteral("Importazione dati nella tabella 'PontiTermici' terminata. Numero record importati: ");

    // The same file again: the two records the archive holds are told, and left out on "Sì".
    registro.box.clear();
    registro.risposte = {Risposta::Si};
    ASSERT_EQ(ImportaArchivioXML(File(QStringLiteral("p.xml")), QStringLiteral("PontiTermici")), 0);
    // The question first, then the summary.
    ASSERT_EQ(registro.box.size(), 2u);
    EXPECT_TRUE(registro.box[0].testo.startsWith(QStringLiteral("Dei 2 record del file, 2 sono già presenti nell'archivio")))
        << registro.box[0].testo.toStdString();
    EXPECT_EQ(registro.box[0].pulsanti, Pulsanti::SiNoAnnulla);
    EXPECT_EQ(registro.box[0].icona, Icona::Domanda);
    EXPECT_EQ(registro.box[1].testo, riepilogo + QStringLiteral("0\r\n\r\nRecord già presenti nell'archivio con gli stessi "
                                                                "dati, non importati: 2"));
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"PontiTermici\"")), 2);
    // "Annulla" imports nothing; "No" takes them again, and the summary says how many were there.
    registro.risposte = {Risposta::Annulla};
    // Giving up is not an error: the result is 0, as for an import that ended well, and only the
    // unchanged count shows that nothing went in.
    ASSERT_EQ(ImportaArchivioXML(File(QStringLiteral("p.xml")), QStringLiteral("PontiTermici")), 0);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"PontiTermici\"")), 2);
    registro.box.clear();
    registro.risposte = {Risposta::No};
    ASSERT_EQ(ImportaArchivioXML(File(QStringLiteral("p.xml")), QStringLiteral("PontiTermici")), 0);
    // Both records come in a second time: 2 + 2.
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"PontiTermici\"")), 4);
    EXPECT_EQ(registro.box.back().testo,
              riepilogo + QStringLiteral("2\r\n\r\nDi questi, 2 erano già presenti nell'archivio con gli stessi dati."));

    // A first description the archive holds with other data: the question of data probably loaded.
    Scrivi(QStringLiteral("q.xml"), "<PontiTermici><Record><Descrizione>angolo</Descrizione><trasm_lin>.3</trasm_lin></Record>"
                                    "</PontiTermici>");
    registro.box.clear();
    registro.risposte = {Risposta::No};
    ASSERT_EQ(ImportaArchivioXML(File(QStringLiteral("q.xml")), QStringLiteral("PontiTermici")), 0);
    // On "No" the import ends there, and no summary follows the question.
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_TRUE(registro.box[0].testo.contains(QStringLiteral("probabilmente già caricati")));
    EXPECT_EQ(registro.box[0].pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"PontiTermici\"")), 4);
    registro.risposte = {Risposta::Si};
    ASSERT_EQ(ImportaArchivioXML(File(QStringLiteral("q.xml")), QStringLiteral("PontiTermici")), 0);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"PontiTermici\"")), 5);

    // No record at all: the question, then an import of nothing.
    Scrivi(QStringLiteral("vuoto.xml"), "<PontiTermici/>");
    registro.risposte = {Risposta::Si};
    ASSERT_EQ(ImportaArchivioXML(File(QStringLiteral("vuoto.xml")), QStringLiteral("PontiTermici")), 0);
    // With no record the summary stops at the 0, without a line on records already present.
    EXPECT_EQ(registro.box.back().testo, riepilogo + QStringLiteral("0"));

    // Materials too: a 0 conductance the archive keeps as empty is the same record, and the one
    // record held is named in the singular.
    Scrivi(QStringLiteral("m.xml"), "<Materiali><Record><Descrizione>x</Descrizione><conduttanza>0</conduttanza></Record>"
                                    "<Record><Descrizione>y</Descrizione></Record></Materiali>");
    ASSERT_EQ(ImportaArchivioXML(File(QStringLiteral("m.xml")), QStringLiteral("Materiali")), 0);
    // The first record repeats one just imported and the second is new, so the default answer must
    // take one and leave one.
    Scrivi(QStringLiteral("m2.xml"), "<Materiali><Record><Descrizione>x</Descrizione><conduttanza>0</conduttanza></Record>"
                                     "<Record><Descrizione>z</Descrizione></Record></Materiali>");
    registro.box.clear();
    ASSERT_EQ(ImportaArchivioXML(File(QStringLiteral("m2.xml")), QStringLiteral("Materiali")), 0);   // "Sì" by default
    ASSERT_EQ(registro.box.size(), 2u);
    EXPECT_TRUE(registro.box[0].testo.startsWith(QStringLiteral("Dei 2 record del file, 1 è già presente nell'archivio")));
    EXPECT_TRUE(registro.box[0].testo.contains(QStringLiteral("Sì: si importano solo i 1 record nuovi.")));
    EXPECT_EQ(NumeroRecordImportati, 1);
    // One row, with a null conductance: the 0 of the file was stored as empty, and the repeat did
    // not go in.
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\" WHERE \"Descrizione\" = 'x' AND \"conduttanza\" IS NULL")), 1);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\" WHERE \"Descrizione\" = 'z'")), 1);
}

// Two structures are the same record only if their layers match too, so a difference in one layer
// is enough to make a new one. The file has one structure unchanged, one with a single thickness
// changed and one that is new.
TEST_F(FileDiScambio, UnaStrutturaGiaPresenteHaAncheGliStessiStrati)
{
    // The thicknesses come as one text divided by blanks, one layer for each: "0.1 0.2" makes a
    // structure of two layers. The rest is equal in all, so only description and thicknesses can
    // tell them apart.
    auto struttura = [](const char *descrizione, const char *spessori) {
        QByteArray r = QByteArray("<Record><tipologia>Pareti</tipologia><Descrizione>") + descrizione +
                       "</Descrizione><trasmittanza>0.5</trasmittanza>";
        for (const QByteArray &s : QByteArray(spessori).split(' '))
            r += "<strato><Descrizione>laterizio</Descrizione><Spessore>" + s + "</Spessore></strato>";
        return r + "</Record>";
    };
    Scrivi(QStringLiteral("s.xml"), "<StruttureEdilizie>" + struttura("A", "0.1 0.2") + struttura("B", "0.1 0.3") +
                                        "</StruttureEdilizie>");
    ASSERT_EQ(ImportaArchivioXML(File(QStringLiteral("s.xml")), QStringLiteral("StruttureEdilizie")), 0);
    // A again as it is, B with a thicker second layer, C new: only A is the same record.
    Scrivi(QStringLiteral("s2.xml"), "<StruttureEdilizie>" + struttura("A", "0.1 0.2") + struttura("B", "0.1 0.4") +
                                         struttura("C", "0.2") + "</StruttureEdilizie>");
    // Counted before the second import, because the last check is on the layers added by it.
    const int strati = Conta(QStringLiteral("SELECT COUNT(*) FROM \"Strati\""));
    registro.box.clear();
    registro.risposte = {Risposta::Si};
    ASSERT_EQ(ImportaArchivioXML(File(QStringLiteral("s2.xml")), QStringLiteral("StruttureEdilizie")), 0);
    ASSERT_FALSE(registro.box.empty());
    EXPECT_TRUE(registro.box[0].testo.startsWith(QStringLiteral("Dei 3 record del file, 1 è già presente")))
        << registro.box[0].testo.toStdString();
    EXPECT_EQ(NumeroRecordImportati, 2);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"StruttureEdilizie\" WHERE \"Descrizione\" = 'A'")), 1);
    // The changed structure goes beside the earlier one, which is not overwritten.
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"StruttureEdilizie\" WHERE \"Descrizione\" = 'B'")), 2);
    // Two layers of the changed B and one of C; the repeated A brings none.
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"Strati\"")), strati + 2 + 1);
}

// The two descriptions differ only in letter case, accented letters included. SQLite's own case
// folding handles plain ASCII letters alone, so À against à is the part that needs care.
TEST_F(FileDiScambio, LaDomandaIgnoraMaiuscoleEMinuscole)
{
    Scrivi(QStringLiteral("p.xml"), QString::fromUtf8("<PontiTermici><Record><Descrizione>Angolo Già Visto</Descrizione></Record></PontiTermici>").toUtf8());
    ASSERT_EQ(ImportaArchivioXML(File(QStringLiteral("p.xml")), QStringLiteral("PontiTermici")), 0);
    Scrivi(QStringLiteral("q.xml"), QString::fromUtf8("<PontiTermici><Record><Descrizione>ANGOLO GIÀ VISTO</Descrizione></Record></PontiTermici>").toUtf8());
    registro.risposte = {Risposta::No};
    ASSERT_EQ(ImportaArchivioXML(File(QStringLiteral("q.xml")), QStringLiteral("PontiTermici")), 0);
    // Two buttons: the case difference makes it data probably loaded, and not the very same
    // record, which would bring three. On "No" the table keeps its one row.
    EXPECT_EQ(registro.box.back().pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"PontiTermici\"")), 1);
}

// A name with a number at the end is part of a set only if the set's first file is beside it. The
// cases show a lone file with a year, a lone file numbered 5, and a set in capitals started from
// either of its files.
TEST_F(FileDiScambio, UnaSerieSiRiconosceSoloDalSuoPrimoFile)
{
    auto materiale = [](const char *descrizione) {
        return QByteArray("<Materiali><Record><Descrizione>") + descrizione + "</Descrizione></Record></Materiali>";
    };
    // Names that look numbered but have no first file beside them: each is a file of its own.
    Scrivi(QStringLiteral("materiali_2024.xml"), materiale("del 2024"));
    Scrivi(QStringLiteral("solo_005.xml"), materiale("solo"));
    // A set whose names were written in capitals on the way.
    Scrivi(QStringLiteral("MAT_001.XML"), materiale("primo"));
    Scrivi(QStringLiteral("MAT_002.XML"), materiale("secondo"));
    // Its extension is in small letters while the set's is in capitals, so it must not be taken as
    // the third file.
    Scrivi(QStringLiteral("MAT_003.xml"), materiale("di un'altra serie"));
    // The order of the cases matters: the set is first imported from its second file, when its
    // records are new, and then from its first, when they are already there.
    const struct {
        const char *file;
        int importati;
    } casi[] = {{"materiali_2024.xml", 1}, {"solo_005.xml", 1}, {"MAT_002.XML", 2}, {"MAT_001.XML", 2}};
    for (const auto &caso : casi) {
        // The set once more from its first file: its records are taken again.
        if (std::strcmp(caso.file, "MAT_001.XML") == 0)
            registro.risposte = {Risposta::No};
        EXPECT_EQ(ImportaArchivioXML(File(QString::fromLatin1(caso.file)), QStringLiteral("Materiali")), 0) << caso.file;
        EXPECT_EQ(NumeroRecordImportati, caso.importati) << caso.file;
    }
    // The doubled quote is how SQL writes an apostrophe inside a text. The row must be absent,
    // since no case names MAT_003.xml directly.
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\" WHERE \"Descrizione\" = 'di un''altra serie'")), 0);
    // Once from each import of the set, which shows that both ways in reach the second file.
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\" WHERE \"Descrizione\" = 'secondo'")), 2);
}

// XML 1.0 has no way to hold most control characters, not even as numeric references, so the
// export has to drop them. Tab and newline are allowed and must stay.
TEST_F(FileDiScambio, LEsportazioneLasciaFuoriICaratteriCheXmlNonAmmette)
{
    // The literals are split because a hexadecimal escape takes in all the hexadecimal digits
    // after it: written in one piece, \x01 followed by b would be a single character.
    ASSERT_TRUE(ConnessioneArchivio().Inserisci(QStringLiteral("Materiali"), {QStringLiteral("Descrizione")},
                                                {QStringLiteral("a\x01" "b\tc\x1f" "d\nef\x0b")},
                                                QStringLiteral("ID_materiale")));
    // The highest key is that of the row just inserted, and exporting it alone makes a file with
    // one record.
    const int id = Conta(QStringLiteral("SELECT MAX(\"ID_materiale\") FROM \"Materiali\""));
    ASSERT_TRUE(EsportaArchivioXML(File(QStringLiteral("m.xml")), QStringLiteral("Materiali"), id));
    QFile f(File(QStringLiteral("m_001.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray testo = f.readAll();
    // A reference such as &#1; would look harmless in the text but make the file invalid XML, so
    // none may appear.
    EXPECT_FALSE(testo.contains("&#")) << testo.toStdString();
    pugi::xml_document d;
    ASSERT_TRUE(d.load_buffer(testo.constData(), size_t(testo.size())));
    // The three characters \x01, \x1f and \x0b are gone without a blank in their place.
    EXPECT_EQ(QString::fromUtf8(d.select_node("/Materiali/Record/Descrizione").node().child_value()),
              QStringLiteral("ab\tcd\nef"));
}

} // namespace

// Densities that are no number, not finite, or far outside what a material can have (the card's box
// takes 0.01..20000): those records are left out, the others imported, and the summary names each with
// its record and column. A text that is no number in a column no box bounds is stored as the file's rule
// reads it, with a note; a structure with one such layer is left out whole, its layers with it.
TEST_F(FileDiScambio, INumeriFuoriIntervalloONonNumericiSonoNominatiNelRiepilogo)
{
    Scrivi(QStringLiteral("m.xml"),
           QByteArray("<!--x--><Materiali>"
                      "<Record><Descrizione>Mattone</Descrizione><densità>1800</densità></Record>"
                      "<Record><Descrizione>Parola</Descrizione><densità>abc</densità></Record>"
                      "<Record><Descrizione>NaN</Descrizione><densità>NaN</densità></Record>"
                      "<Record><Descrizione>Enorme</Descrizione><densità>-1e30</densità></Record>"
                      "<Record><Descrizione>Libera</Descrizione><densità>20000</densità>"
                      "<maggiorazione>xyz</maggiorazione></Record>"
                      "</Materiali>"));
    // A column name with its lowest and highest value. The same list goes with the structures
    // further down, where the column belongs to the layers.
    const IntervalloColonna intervalli[] = {{QString::fromUtf8("densità"), 0.01, 20000}};
    const int prima = Conta(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\""));
    // The result is 0 although three of the five records are left out: a number out of range
    // concerns its own record and does not undo the import.
    ASSERT_EQ(ImportaArchivioXML(File(QStringLiteral("m.xml")), QStringLiteral("Materiali"), intervalli), 0);
    // Mattone and Libera. The second has exactly 20000, so the upper limit itself is accepted.
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\"")), prima + 2);
    EXPECT_EQ(NumeroRecordImportati, 2);
    for (const char *d : {"Parola", "NaN", "Enorme"})
        EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\" WHERE \"Descrizione\" = '%1'").arg(QLatin1String(d))), 0)
            << d;
    const QString riepilogo = registro.box.back().testo;
    EXPECT_EQ(registro.box.back().icona, Icona::Avviso);
    EXPECT_TRUE(riepilogo.contains(QString::fromUtf8("Record non importati perché un loro numero non è valido per l'archivio "
                                                     "(gli altri record sono stati importati): 3")))
        << riepilogo.toStdString();
    EXPECT_TRUE(riepilogo.contains(QString::fromUtf8("record 2, densità: «abc» non è un numero (la casella dell'archivio "
                                                     "accetta da 0.01 a 20000)")));
    EXPECT_TRUE(riepilogo.contains(QString::fromUtf8("record 3, densità: «NaN» non è un numero")));
    // The message repeats the number as the file spells it.
    EXPECT_TRUE(riepilogo.contains(QString::fromUtf8("record 4, densità = -1e30: fuori dall'intervallo da 0.01 a 20000")));
    // No limits were given for this column, so its text is read as 0 and the record stays, with a
    // note.
    EXPECT_TRUE(riepilogo.contains(QString::fromUtf8("record 5, maggiorazione: «xyz» non è un numero finito, letto come 0")));
    EXPECT_FALSE(riepilogo.contains(QStringLiteral("record 1")));

    // Two layers each, the first one good in both structures, so the fault lies in the second and
    // the message must give the right layer number.
    auto struttura = [](const char *descrizione, const char *densita) {
        return QByteArray("<Record><tipologia>Pareti</tipologia><Descrizione>") + descrizione +
               "</Descrizione><trasmittanza>0.5</trasmittanza><strato><Descrizione>intonaco</Descrizione>"
               "<Spessore>0.02</Spessore><densità>1400</densità></strato><strato><Descrizione>laterizio</Descrizione>"
               "<Spessore>0.2</Spessore><densità>" + densita + "</densità></strato></Record>";
    };
    Scrivi(QStringLiteral("s.xml"), "<StruttureEdilizie>" + struttura("Buona", "800") + struttura("Cattiva", "-5") +
                                        "</StruttureEdilizie>");
    const int strati = Conta(QStringLiteral("SELECT COUNT(*) FROM \"Strati\""));
    ASSERT_EQ(ImportaArchivioXML(File(QStringLiteral("s.xml")), QStringLiteral("StruttureEdilizie"), intervalli), 0);
    EXPECT_EQ(NumeroRecordImportati, 1);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"StruttureEdilizie\" WHERE \"Descrizione\" = 'Cattiva'")), 0);
    // Only the two layers of Buona: the good first layer of the other structure does not go in
    // either.
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"Strati\"")), strati + 2);
    // The place is given by record and by layer, both counted from 1. A density of -5 is a proper
    // number, so the message speaks of the range.
    EXPECT_TRUE(registro.box.back().testo.contains(
        QString::fromUtf8("record 2, strato 2, densità = -5: fuori dall'intervallo da 0.01 a 20000")))
        << registro.box.back().testo.toStdString();
}

// A type one character longer than its column holds and a pattern number beyond 32 bits: stored cut and
// empty, as the columns take them, and the summary names both.
TEST_F(FileDiScambio, UnTestoTroppoLungoEUnInteroFuoriMisuraSonoNominatiNelRiepilogo)
{
    const QByteArray tipo(51, 'T');
    // The first record goes just past both limits: 51 characters, and 2147483648, one more than
    // the largest signed 32-bit number. The second has 50 characters and a small number, so it
    // shows that a text of full width draws no note.
    Scrivi(QStringLiteral("m.xml"), QByteArray("<Materiali><Record><Descrizione>Lungo</Descrizione><tipologia>") + tipo +
                                        QByteArray("</tipologia><pattern>2147483648</pattern></Record>"
                                                   "<Record><Descrizione>Giusto</Descrizione><tipologia>") +
                                        QByteArray(50, 'T') + QByteArray("</tipologia><pattern>7</pattern></Record></Materiali>"));
    ASSERT_EQ(ImportaArchivioXML(File(QStringLiteral("m.xml")), QStringLiteral("Materiali")), 0);
    // The query finds the row only if the text was cut to exactly 50 characters and the number was
    // left null, not stored as 0 or as the nearest value that fits.
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\" WHERE \"Descrizione\"='Lungo' AND "
                                   "\"pattern\" IS NULL AND \"tipologia\"='") +
                    QString(50, u'T') + QStringLiteral("'")),
              1);
    ASSERT_FALSE(registro.box.empty());
    const QString riepilogo = registro.box.back().testo;
    EXPECT_TRUE(riepilogo.contains(QStringLiteral("record 1, tipologia: testo di 51 caratteri, tagliato a 50")))
        << riepilogo.toStdString();
    EXPECT_TRUE(riepilogo.contains(
        QStringLiteral("record 1, pattern: «2147483648» non è un numero intero valido per la colonna, lasciato vuoto")));
    // Nothing was lost from the second record, so the summary does not mention it.
    EXPECT_FALSE(riepilogo.contains(QStringLiteral("record 2")));
}
