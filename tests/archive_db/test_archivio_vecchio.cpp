// An archive of an earlier version, built by hand with fewer columns, no foreign key, no record of
// versions and some old stock data: the upgrade brings the schema up to date, keeps every user row,
// corrects the stock data once, and a migration that fails leaves the archive as it was.
#include "archivio_prova.h"

#include "archive_db/aggiornamento_archivio.h"
#include "archive_db/base_dati.h"
#include "archive_db/schema_archivio.h"
#include "common/registro_messaggi.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Drives the archive's upgrade from the outside: a test writes an old archive by hand through the
// raw connection `c`, closes it, and lets `a->Apri()` open the same archive as the program does,
// upgrade included. Writing and reading use different connections: `CreaTabelle` and `Riga` write
// through `c`, while `Valore` and `Reale` ask the program's connection, so they work only after
// `a->Apri()`. Messages shown during any opening gather in `registro`. Every test runs once per
// `Modo`, and where engines differ in types or syntax the code chooses by `a->modo`.
class ArchivioVecchio : public ::testing::TestWithParam<Modo> {
protected:
    // Creates the tables of the schema less the `omesse` columns, with the engine's raw types.
    void CreaTabelle(const QSet<QString> &omesse, const QString &senzaChiavePrimaria = {})
    {
        // The tables come from the current schema list, so a column added there later also appears
        // in these old archives unless a test names it in `omesse`.
        for (const TabellaArchivio &t : TabelleArchivio()) {
            QStringList def;
            for (const ColonnaArchivio &c : t.colonne) {
                // Entries are written "Table.Column" and compared exactly, letter case and accents
                // included. An entry that matches nothing leaves no column out and gives no error.
                if (omesse.contains(t.nome + QLatin1Char('.') + c.nome))
                    continue;
                QString tipo;
                switch (c.tipo) {
                // A plain INTEGER column has no uniqueness, so the table named in
                // `senzaChiavePrimaria` can hold the same key twice. The other tables get the
                // engine's own key type and can number their rows themselves.
                case TipoColonna::Contatore: tipo = t.nome == senzaChiavePrimaria ? QStringLiteral("INTEGER") : a->TipoChiave(); break;
                case TipoColonna::Testo: tipo = QStringLiteral("VARCHAR(%1)").arg(c.lunghezza); break;
                case TipoColonna::Memo: tipo = QStringLiteral("TEXT"); break;
                case TipoColonna::Reale: tipo = QStringLiteral("REAL"); break;
                case TipoColonna::Intero: tipo = QStringLiteral("INTEGER"); break;
                case TipoColonna::SiNo: tipo = QStringLiteral("SMALLINT"); break;
                // BYTEA is PostgreSQL's binary type; the other two modes take BLOB.
                case TipoColonna::Immagine: tipo = a->modo == Modo::Server ? QStringLiteral("BYTEA") : QStringLiteral("BLOB"); break;
                }
                // Only name and type are written: no foreign key, default, NOT NULL or index, so
                // whatever of these the tests find afterwards was put there by the upgrade.
                def << IdentificatoreSQL(c.nome) + QLatin1Char(' ') + tipo;
            }
            // ASSERT needs a function returning void, and on failure it leaves only that function.
            // This is why the helpers that write return nothing.
            ASSERT_TRUE(c.Esegui(QStringLiteral("CREATE TABLE %1 (%2)").arg(IdentificatoreSQL(t.nome), def.join(QLatin1Char(',')))))
                << c.UltimoErrore().toStdString();
        }
    }

    // Inserts one row through `c`, so it must be called before `c.Chiudi()`. Columns absent from
    // `valori` stay null, or are numbered by the engine when they are the key.
    void Riga(const QString &tabella, const QVariantMap &valori)
    {
        QStringList colonne;
        QStringList segni;
        QVariantList v;
        // One pass over the map fills the three lists, so the n-th column, placeholder and value
        // always belong together. The map sorts by column name, so the order in which a test
        // writes its pairs does not matter.
        for (auto i = valori.begin(); i != valori.end(); ++i) {
            colonne << i.key();
            segni << QStringLiteral("?");
            v << i.value();
        }
        // Names are quoted as identifiers because some carry accents and capitals; values are
        // bound, so apostrophes and nulls need no special care.
        ASSERT_TRUE(c.Esegui(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(IdentificatoreSQL(tabella), ElencoIdentificatoriSQL(colonne), segni.join(QLatin1Char(','))),
                             v))
            << c.UltimoErrore().toStdString();
    }

    // Reads one value from the upgraded archive. The check on `ok` matters because a failed query
    // gives an invalid value that would turn into 0 or an empty string, which several tests expect
    // as a good result.
    QVariant Valore(const QString &sql, const QVariantList &p = {})
    {
        bool ok = false;
        const QVariant v = ConnessioneArchivio().Valore(sql, p, &ok);
        EXPECT_TRUE(ok) << sql.toStdString() << ": " << ConnessioneArchivio().UltimoErrore().toStdString();
        return v;
    }
    // Narrows to float because engines may hand back a REAL as a double: 0.05 stored from a float
    // and read as a double is not equal to the double 0.05.
    float Reale(const QString &sql, const QVariantList &p = {}) { return float(Valore(sql, p).toDouble()); }

    void SetUp() override
    {
        // Where the mode's engine is not available `c` stays closed, so each test calls
        // RICHIEDI_ARCHIVIO before it touches the connection.
        a = std::make_unique<ArchivioProva>(GetParam());
        if (a->Disponibile()) {
            ASSERT_TRUE(a->ApriDiretta(c)) << c.UltimoErrore().toStdString();
        }
    }
    void TearDown() override
    {
        // `c` is open on the archive that `a` manages, so it is closed first. Closing it again
        // after a test has already done so is expected here.
        c.Chiudi();
        a.reset();
    }

    std::unique_ptr<ArchivioProva> a;
    ConnessioneSQL c;
    // Lives as long as the test, so its list of boxes adds up over several openings. A count that
    // stays the same after a second opening means that opening showed nothing new.
    RegistroMessaggi registro;
};

// Gives twelve columns, January to December, a value one higher each month: `Mesi("Te_", 5)` sets
// Te_gen to 5 and Te_dic to 16. As no two months are equal, a value copied to the wrong month
// shows up in the checks.
QVariantMap Mesi(const QString &prefisso, double base)
{
    QVariantMap m;
    for (int i = 0; i < 12; ++i)
        m[prefisso + ChiaviMesi()[i]] = RealePerArchivio(float(base + i));
    return m;
}

// Joins two sets of columns into one row. `a` is a copy, so the caller's map is unchanged; where
// both have the same column the value of `b` wins, and the column still appears only once in the
// INSERT.
QVariantMap Unisci(QVariantMap a, const QVariantMap &b)
{
    for (auto i = b.begin(); i != b.end(); ++i)
        a[i.key()] = i.value();
    return a;
}

// Builds one old archive with a case for each correction, opens it once, checks every table, then
// edits some data and opens it again to see that no correction is repeated. The expected values at
// the end depend on the exact rows inserted at the start, so the two parts must change together.
TEST_P(ArchivioVecchio, SiAggiornaSenzaToccareIDatiDellUtente)
{
    RICHIEDI_ARCHIVIO(*a);
    // Six columns are missing across four tables; the loop over the schema after the opening looks
    // for every one of them.
    CreaTabelle({QStringLiteral("Generatori.TipologiaGenerazione"), QStringLiteral("Generatori.TipoCombustibile"),
                 QStringLiteral("StruttureEdilizie.Ci"), QStringLiteral("StruttureEdilizie.Yie"),
                 QStringLiteral("Materiali.customPattern"), QStringLiteral("DatiClimatici.VelVen_direzione")});
    const QString r = QStringLiteral("regione"), p = QStringLiteral("Provincia"), co = QStringLiteral("Comune");

    // Regions and provinces of an old archive: one province renamed since, the new ones missing but MB.
    Riga(QStringLiteral("TabellaRegioni"), {{QStringLiteral("Regione"), QStringLiteral("Abbruzzo")}});
    // This name is already right. With two regions before and two after, the misspelled one must
    // be renamed in place and not joined by a second row.
    Riga(QStringLiteral("TabellaRegioni"), {{QStringLiteral("Regione"), QStringLiteral("Toscana")}});
    Riga(QStringLiteral("TabellaProvince"), {{p, QStringLiteral("VERBANIA")}, {QStringLiteral("Sigla"), QStringLiteral("VB")}});
    // The code MB is taken already, under another name. The upgrade must see it by its code and
    // add only the other six new provinces, hence 2 + 6 rows later on.
    Riga(QStringLiteral("TabellaProvince"), {{p, QStringLiteral("MONZA")}, {QStringLiteral("Sigla"), QStringLiteral("MB")}});

    // Generators without fuel codes.
    for (const QVariant &combustibile : {QVariant(QStringLiteral("Gasolio")), NullTesto(), QVariant(QStringLiteral("GPL o metano")),
                                         QVariant(QStringLiteral("Pellet di legna"))})
        Riga(QStringLiteral("Generatori"), {{QStringLiteral("Marca"), QStringLiteral("M")}, {QStringLiteral("Combustibile"), combustibile}});

    // Municipalities: Prato's capital with the old coordinates, Florence, two municipalities referred
    // to Prato, the municipality whose old latitude marks the old coordinates, a new capital.
    const QVariantMap clima = Unisci(Mesi(QStringLiteral("Irr_dif_"), 1), Mesi(QStringLiteral("Irr_dir_"), 20));
    // Prato's own series: temperatures from 5, diffuse irradiation from 1, direct from 20. Its
    // ranges differ from those of Florence, so a derived value tells which capital it came from.
    Riga(QStringLiteral("DatiClimatici"),
         Unisci(Unisci(clima, Mesi(QStringLiteral("Te_"), 5)),
                {{co, QStringLiteral("PRATO")}, {p, QStringLiteral("PO")}, {r, QStringLiteral("Toscana")}, {QStringLiteral("Capoluogo"), 1},
                 {QStringLiteral("Istat"), QStringLiteral("100005")}, {QStringLiteral("lng_UNI2016"), RealePerArchivio(10.7442f)},
                 {QStringLiteral("lat_UNI2016"), RealePerArchivio(43.88f)}, {QStringLiteral("Altitudine_UNI2016"), RealePerArchivio(65)},
                 {QStringLiteral("Gradiente_temperatura"), RealePerArchivio(0.006f)}}));
    // Florence has temperatures from 10 and diffuse irradiation from 101, and no direct
    // irradiation. Altitude 50 and gradient 0.005 enter the temperature correction checked for
    // SESTO.
    Riga(QStringLiteral("DatiClimatici"),
         Unisci(Unisci(Mesi(QStringLiteral("Irr_dif_"), 101), Mesi(QStringLiteral("Te_"), 10)),
                {{co, QStringLiteral("FIRENZE")}, {p, QStringLiteral("FI")}, {r, QStringLiteral("Toscana")}, {QStringLiteral("Capoluogo"), 1},
                 {QStringLiteral("Istat"), QStringLiteral("048017")}, {QStringLiteral("lng_UNI2016"), RealePerArchivio(11.25f)},
                 {QStringLiteral("lat_UNI2016"), RealePerArchivio(43.77f)}, {QStringLiteral("Altitudine_UNI2016"), RealePerArchivio(50)},
                 {QStringLiteral("Gradiente_temperatura"), RealePerArchivio(0.005f)}}));
    // Starts out referred to PO, though its coordinates lie about 0.01 degrees from Florence in
    // both directions and about 0.19 degrees of longitude from Prato's corrected position. The row
    // has no monthly values, so those read later were all derived by the upgrade.
    Riga(QStringLiteral("DatiClimatici"),
         {{co, QStringLiteral("SESTO")}, {p, QStringLiteral("FI")}, {QStringLiteral("SiglaProvinciaVicina"), QStringLiteral("PO")},
          {QStringLiteral("lat"), RealePerArchivio(43.78f)}, {QStringLiteral("lng"), RealePerArchivio(11.24f)},
          {QStringLiteral("Altitudine"), RealePerArchivio(150)}});
    // Sensitive to the order of the corrections. With Prato at longitude 11.04944 this place is
    // nearer to Prato, but with the old 10.7442 it would be nearer to Florence. Its reference can
    // stay PO by distance only if Prato's longitude is corrected first.
    Riga(QStringLiteral("DatiClimatici"),
         {{co, QStringLiteral("VAIANO")}, {p, QStringLiteral("PO")}, {QStringLiteral("SiglaProvinciaVicina"), QStringLiteral("PO")},
          {QStringLiteral("lat"), RealePerArchivio(43.80f)}, {QStringLiteral("lng"), RealePerArchivio(11.06f)},
          {QStringLiteral("Altitudine"), RealePerArchivio(65)}});
    // Carries the misspelled region too: the name has to be corrected in the municipalities' rows
    // as well as in the table of regions.
    Riga(QStringLiteral("DatiClimatici"), {{co, QStringLiteral("ZAFFERANA")}, {QStringLiteral("Istat"), QStringLiteral("087052")},
                                           {QStringLiteral("lat"), RealePerArchivio(46.32366f)}, {r, QStringLiteral("Abbruzzo")}});
    // The future capital still sits in its old province with the flag at 0, so both fields have to
    // change.
    Riga(QStringLiteral("DatiClimatici"), {{co, QStringLiteral("Monza")}, {p, QStringLiteral("MI")}, {QStringLiteral("Istat"), QStringLiteral("108033")},
                                           {QStringLiteral("Capoluogo"), 0}});

    // Materials: 120 stock rows (300 to 419) still without capacities, a user's row past them, two old
    // air gaps and a row of the new air-gap category that the user already had.
    for (int id = 300; id < 420; ++id)
        Riga(QStringLiteral("Materiali"), {{QStringLiteral("ID_materiale"), id}, {QStringLiteral("tipologia"), QStringLiteral("Varie")},
                                           {QString::fromUtf8("capacità_termica"), id == 307 ? RealePerArchivio(0.001f) : RealePerArchivio(0)},
                                           {QString::fromUtf8("permeabilità1"), RealePerArchivio(0)},
                                           {QString::fromUtf8("permeabilità2"), RealePerArchivio(0)},
                                           {QStringLiteral("resistenza_vapore"), RealePerArchivio(0)}});
    // Permeability is given while capacity and resistance are zero, just what the stock rows have
    // filled in. The resistance must still be 0 afterwards, because the identifier lies outside
    // the stock range.
    Riga(QStringLiteral("Materiali"), {{QStringLiteral("ID_materiale"), 900}, {QStringLiteral("Descrizione"), QStringLiteral("mio")},
                                       {QString::fromUtf8("capacità_termica"), RealePerArchivio(0)},
                                       {QString::fromUtf8("permeabilità1"), RealePerArchivio(10)},
                                       {QStringLiteral("resistenza_vapore"), RealePerArchivio(0)}});
    // A description longer than a server takes in an index entry.
    const QString lunga = DescrizioneLunga(4000);
    Riga(QStringLiteral("Materiali"), {{QStringLiteral("ID_materiale"), 904}, {QStringLiteral("Descrizione"), lunga}});
    // Two rows of the old category, which must have no row left after the upgrade.
    for (int id : {901, 902})
        Riga(QStringLiteral("Materiali"), {{QStringLiteral("ID_materiale"), id}, {QStringLiteral("tipologia"), QStringLiteral("Intercapedini")}});
    // One of the 42 new air gaps is already present, with a conductance of its own. It must count
    // among the 42 without being doubled, and keep its 6.5.
    Riga(QStringLiteral("Materiali"),
         {{QStringLiteral("ID_materiale"), 903}, {QStringLiteral("tipologia"), QStringLiteral("Intercapedini non ventillate")},
          {QStringLiteral("Descrizione"), QStringLiteral("intercapedine (flusso termico orizzontale) di 10 mm. - UNI EN ISO 6946")},
          {QStringLiteral("conduttanza"), RealePerArchivio(6.5f)}});

    // A structure with its layers, and a layer whose structure is gone.
    Riga(QStringLiteral("StruttureEdilizie"), {{QStringLiteral("ID_struttura_edilizia"), 5}, {QStringLiteral("Descrizione"), QStringLiteral("muro")}});
    // The lambda below picks these names by position, so their order must match its indices 0 to
    // 5.
    const QStringList colonneStrato = {QStringLiteral("ID_strato"), QStringLiteral("ID_struttura_edilizia"), QStringLiteral("tipologia"),
                                       QStringLiteral("Descrizione"), QString::fromUtf8("permeabilità1"),
                                       QString::fromUtf8("permeabilità2")};
    // A permeability of 0 stands for "not given" in these rows; the corrections may fill only
    // those.
    auto strato = [&](int id, int struttura, const char *tipologia, const char *descrizione, float p1, float p2) {
        Riga(QStringLiteral("Strati"), {{colonneStrato[0], id}, {colonneStrato[1], struttura},
                                        {colonneStrato[2], QString::fromUtf8(tipologia)}, {colonneStrato[3], QString::fromUtf8(descrizione)},
                                        {colonneStrato[4], RealePerArchivio(p1)}, {colonneStrato[5], RealePerArchivio(p2)}});
    };
    strato(1, 5, "Materie plastiche", "lastra", 0, 0);
    strato(2, 5, "Materie plastiche", "lastra misurata", 3, 3);
    strato(3, 5, "Varie", "strato d'aria di 4 cm.", 0, 0);
    // No structure 999 exists. The upgrade has to add the foreign key in spite of this layer, and
    // without deleting it.
    strato(4, 999, "Varie", "orfano", 1, 1);
    // The hand-made connection must be gone before the program opens the archive, since the
    // upgrade alters tables and another open connection could hold locks on them.
    c.Chiudi();

    ASSERT_TRUE(a->Apri());
    EXPECT_TRUE(registro.box.empty()) << registro.testiBox().join(QLatin1Char('\n')).toStdString();
    // Valid until `ChiudiBaseDati()` further down; after the second opening the checks go through
    // `Valore`, which asks for the connection anew.
    ConnessioneSQL &x = ConnessioneArchivio();

    // Schema: every column, the foreign key, the record of versions.
    for (const TabellaArchivio &t : TabelleArchivio())
        for (const QString &colonna : t.nomiColonne())
            EXPECT_TRUE(x.ColonneTabella(t.nome).contains(colonna, Qt::CaseInsensitive)) << t.nome.toStdString() << "." << colonna.toStdString();
    // Each migration leaves one version in the record, numbered up to the last, so an equal count
    // means that none was left out.
    EXPECT_EQ(VersioniApplicate(x).size(), UltimaVersioneArchivio());

    // Fuel codes filled once, by name.
    const RisultatoSQL codici = x.Interroga(QStringLiteral("SELECT \"TipoCombustibile\" FROM \"Generatori\" ORDER BY \"ID_generatore\""));
    // The rows are indexed just below, so a wrong count must stop the test here.
    ASSERT_EQ(codici.righe.size(), 4u);
    // Codes follow insertion order: "Gasolio" gives 2, a null fuel 10, the text naming two fuels 0
    // and the pellets 9. A missing name and an ambiguous one thus end with different codes.
    EXPECT_EQ(codici.righe[0][0].toInt(), 2);
    EXPECT_EQ(codici.righe[1][0].toInt(), 10);
    EXPECT_EQ(codici.righe[2][0].toInt(), 0);
    EXPECT_EQ(codici.righe[3][0].toInt(), 9);

    // Regions and provinces.
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"TabellaRegioni\"")).toInt(), 2);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"TabellaRegioni\" WHERE \"Regione\" = 'Abruzzo'")).toInt(), 1);
    EXPECT_EQ(Valore(QStringLiteral("SELECT \"Provincia\" FROM \"TabellaProvince\" WHERE \"Sigla\" = 'VB'")).toString(),
              QStringLiteral("VERBANO-CUSIO-OSSOLA"));
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"TabellaProvince\" WHERE \"Sigla\" = 'MB'")).toInt(), 1);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"TabellaProvince\"")).toInt(), 2 + 6);

    // Municipalities: Prato's data derived again, the coordinates, the new capital and province.
    const QString cl = QStringLiteral("SELECT %1 FROM \"DatiClimatici\" WHERE \"Comune\" = ?");
    EXPECT_FLOAT_EQ(Reale(cl.arg(QStringLiteral("\"lng_UNI2016\"")), {QStringLiteral("PRATO")}), 11.04944f);
    EXPECT_EQ(Valore(cl.arg(QStringLiteral("\"SiglaProvinciaVicina\"")), {QStringLiteral("SESTO")}).toString(), QStringLiteral("FI"));
    EXPECT_FLOAT_EQ(Reale(cl.arg(QStringLiteral("\"Te_gen\"")), {QStringLiteral("SESTO")}), 9.5f);   // 10 - 0.005 * (150 - 50)
    // Florence's December is 10 + 11 = 21, less the same 0.5 for 100 m of height: the correction
    // applies to every month alike.
    EXPECT_FLOAT_EQ(Reale(cl.arg(QStringLiteral("\"Te_dic\"")), {QStringLiteral("SESTO")}), 20.5f);
    EXPECT_FLOAT_EQ(Reale(cl.arg(QStringLiteral("\"Irr_dif_gen\"")), {QStringLiteral("SESTO")}), 101.0f);  // own province
    EXPECT_EQ(Valore(cl.arg(QStringLiteral("\"SiglaProvinciaVicina\"")), {QStringLiteral("VAIANO")}).toString(), QStringLiteral("PO"));
    EXPECT_FLOAT_EQ(Reale(cl.arg(QStringLiteral("\"Te_mar\"")), {QStringLiteral("VAIANO")}), 7.0f);  // same altitude as the capital
    // February is the second month of Prato's direct series, 20 + 1. Irradiation is taken over
    // unchanged, with no correction for altitude.
    EXPECT_FLOAT_EQ(Reale(cl.arg(QStringLiteral("\"Irr_dir_feb\"")), {QStringLiteral("VAIANO")}), 21.0f);
    EXPECT_FLOAT_EQ(Reale(cl.arg(QStringLiteral("\"lat\"")), {QStringLiteral("ZAFFERANA")}), 37.58167f);
    EXPECT_EQ(Valore(cl.arg(QStringLiteral("\"regione\"")), {QStringLiteral("ZAFFERANA")}).toString(), QStringLiteral("Abruzzo"));
    // `SiNoDaArchivio` gives a yes as -1, not 1, so a comparison with 1 would fail on a flag that
    // is set.
    EXPECT_EQ(SiNoDaArchivio(Valore(cl.arg(QStringLiteral("\"Capoluogo\"")), {QStringLiteral("Monza")})), -1);
    EXPECT_EQ(Valore(cl.arg(QStringLiteral("\"Provincia\"")), {QStringLiteral("Monza")}).toString(), QStringLiteral("MB"));

    // Materials: stock properties where they were missing, the user's row untouched, air gaps replaced.
    const QString ma = QString::fromUtf8("SELECT %1 FROM \"Materiali\" WHERE \"ID_materiale\" = ?");
    EXPECT_FLOAT_EQ(Reale(ma.arg(QString::fromUtf8("\"capacità_termica\"")), {300}), 4.186f);
    // This row started at 0.001 and not at 0: so small a capacity counts as missing and is
    // replaced like a zero.
    EXPECT_FLOAT_EQ(Reale(ma.arg(QString::fromUtf8("\"capacità_termica\"")), {307}), 0.05f);
    EXPECT_FLOAT_EQ(Reale(ma.arg(QString::fromUtf8("\"permeabilità1\"")), {307}), 18.75f);
    EXPECT_FLOAT_EQ(Reale(ma.arg(QString::fromUtf8("\"permeabilità2\"")), {314}), 1.6f);
    EXPECT_FLOAT_EQ(Reale(ma.arg(QStringLiteral("\"resistenza_vapore\"")), {314}), 38.6f);
    EXPECT_FLOAT_EQ(Reale(ma.arg(QString::fromUtf8("\"capacità_termica\"")), {333}), 0.88f);
    // A row inside the stock range for which the upgrade has no capacity: it keeps its zero.
    EXPECT_FLOAT_EQ(Reale(ma.arg(QString::fromUtf8("\"capacità_termica\"")), {350}), 0.0f);
    EXPECT_FLOAT_EQ(Reale(ma.arg(QStringLiteral("\"resistenza_vapore\"")), {900}), 0.0f);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\" WHERE \"tipologia\" = 'Intercapedini'")).toInt(), 0);
    // The pattern has a space before the percent sign, so it takes the new categories, such as
    // "Intercapedini non ventillate", and never the bare old one.
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\" WHERE \"tipologia\" LIKE 'Intercapedini %'")).toInt(), 42);
    EXPECT_FLOAT_EQ(Reale(ma.arg(QStringLiteral("\"conduttanza\"")), {903}), 6.5f);
    // Looks for the 4000-character text in capitals and must find that very row: the search
    // ignores letter case and also works on texts too long to be indexed whole.
    EXPECT_EQ(Valore(QStringLiteral("SELECT \"ID_materiale\" FROM \"Materiali\" WHERE %1")
                         .arg(CondizioneRicercaUgualeSQL(QStringLiteral("Descrizione_ricerca"))),
                     ParametriRicercaUguale(lunga.toUpper()))
                  .toInt(),
              904);

    // Layers: the category fill only where nothing was given, the renamed air layer, the orphan kept.
    const QString st = QString::fromUtf8("SELECT %1 FROM \"Strati\" WHERE \"ID_strato\" = ?");
    EXPECT_FLOAT_EQ(Reale(st.arg(QString::fromUtf8("\"permeabilità1\"")), {1}), 6.0f);
    EXPECT_FLOAT_EQ(Reale(st.arg(QString::fromUtf8("\"permeabilità1\"")), {2}), 3.0f);
    EXPECT_EQ(Valore(st.arg(QStringLiteral("\"Descrizione\"")), {3}).toString(), QStringLiteral("aria in quiete a 293 K"));
    // The renamed air layer takes on the properties of still air too, not just the new
    // description; its row was inserted without a density.
    EXPECT_FLOAT_EQ(Reale(st.arg(QString::fromUtf8("\"densità\"")), {3}), 1.3f);
    EXPECT_EQ(Valore(st.arg(QStringLiteral("\"Descrizione\"")), {4}).toString(), QStringLiteral("orfano"));

    // The foreign key now holds: a structure takes its layers with it.
    ASSERT_TRUE(x.Esegui(QStringLiteral("DELETE FROM \"StruttureEdilizie\" WHERE \"ID_struttura_edilizia\" = 5")));
    // Layers 1, 2 and 3 go with structure 5; the one left is the orphan, which belonged to no
    // structure.
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"Strati\"")).toInt(), 1);

    // Later openings run nothing again: edited codes stay, a material filed as "Intercapedini" stays.
    ASSERT_TRUE(x.Esegui(QStringLiteral("UPDATE \"Generatori\" SET \"TipoCombustibile\" = 5")));
    // Inserted after the upgrade, so this is the user's own choice of category. Run again, the
    // air-gap correction would remove it.
    ASSERT_TRUE(x.Inserisci(QStringLiteral("Materiali"), {QStringLiteral("tipologia")}, {QStringLiteral("Intercapedini")},
                            QStringLiteral("ID_materiale")));
    ChiudiBaseDati();
    ASSERT_TRUE(a->Apri());
    // A second run of the fuel correction would bring back 2, 10, 0 and 9 in place of the four
    // fives.
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"Generatori\" WHERE \"TipoCombustibile\" = 5")).toInt(), 4);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\" WHERE \"tipologia\" = 'Intercapedini'")).toInt(), 1);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\" WHERE \"tipologia\" LIKE 'Intercapedini %'")).toInt(), 42);
    EXPECT_TRUE(registro.box.empty());
}

// Four layers are corrected by their fixed identifiers, and only while their values still look as
// supplied. Two rows here are in that state and two are not; the decision concerns the whole row,
// not the single field.
TEST_P(ArchivioVecchio, QuattroStratiDiSerieSiCorreggonoSoloSeAncoraComeForniti)
{
    RICHIEDI_ARCHIVIO(*a);
    CreaTabelle({});
    Riga(QStringLiteral("StruttureEdilizie"), {{QStringLiteral("ID_struttura_edilizia"), 5}});
    // Same description and density as the layers, but capacity 0.9. If a layer took its capacity
    // from the matching material it would end at 0.9; the expected 0.84 shows that the fixed
    // correction prevails.
    Riga(QStringLiteral("Materiali"), {{QStringLiteral("Descrizione"), QStringLiteral("laterizio")},
                                       {QString::fromUtf8("densità"), RealePerArchivio(800)},
                                       {QString::fromUtf8("capacità_termica"), RealePerArchivio(0.9f)}});
    const QString p1 = QString::fromUtf8("permeabilità1"), p2 = QString::fromUtf8("permeabilità2"),
                  ct = QString::fromUtf8("capacità_termica");
    // The parameters are QVariant so that a row can hold a null as well as a number; both forms
    // count as "not given".
    auto strato = [&](int id, QVariant v1, QVariant v2, QVariant capacita) {
        Riga(QStringLiteral("Strati"), {{QStringLiteral("ID_strato"), id}, {QStringLiteral("ID_struttura_edilizia"), 5},
                                        {QStringLiteral("Descrizione"), QStringLiteral("laterizio")},
                                        {QString::fromUtf8("densità"), RealePerArchivio(800)}, {p1, v1}, {p2, v2}, {ct, capacita}});
    };
    strato(1557, RealePerArchivio(0), RealePerArchivio(0), RealePerArchivio(0));      // as shipped; a material matches
    strato(1561, NullNumero(), NullNumero(), RealePerArchivio(0.001f));                // as shipped
    strato(1566, RealePerArchivio(5), RealePerArchivio(7), RealePerArchivio(1.2f));    // edited by the user
    // The permeabilities are zero as in the first row, but the capacity is not. They must stay
    // zero: one edited value is enough to leave the whole layer alone.
    strato(1576, RealePerArchivio(0), RealePerArchivio(0), RealePerArchivio(1.0f));    // capacity given by the user
    c.Chiudi();

    ASSERT_TRUE(a->Apri());
    // The columns come back as p1, p2, ct, the order in which the loop below reads them.
    const QString sql = QStringLiteral("SELECT %1 FROM \"Strati\" WHERE \"ID_strato\" = ?")
                            .arg(ElencoIdentificatoriSQL({p1, p2, ct}));
    const struct {
        int id;
        float p1, p2, capacita;
    } attesi[] = {{1557, 12.86f, 12.86f, 0.84f}, {1561, 12.86f, 12.86f, 0.84f}, {1566, 5, 7, 1.2f}, {1576, 0, 0, 1.0f}};
    for (const auto &s : attesi) {
        const RisultatoSQL r = ConnessioneArchivio().Interroga(sql, {s.id});
        ASSERT_EQ(r.righe.size(), 1u) << s.id;
        EXPECT_FLOAT_EQ(float(r.righe[0][0].toDouble()), s.p1) << s.id;
        EXPECT_FLOAT_EQ(float(r.righe[0][1].toDouble()), s.p2) << s.id;
        EXPECT_FLOAT_EQ(float(r.righe[0][2].toDouble()), s.capacita) << s.id;
    }
}

// Starts from an archive recorded as upgraded up to version 10, whose search columns the engine
// computes itself. The opening must replace them with columns filled by the program's own folding,
// without losing a row.
TEST_P(ArchivioVecchio, LeColonneDiRicercaDellaVersionePrecedenteSiRicalcolano)
{
    RICHIEDI_ARCHIVIO(*a);
    CreaTabelle({});
    // As the previous version left them: computed by the engine with a fold that knew few accents, and
    // indexed whole.
    const char *const ricerca[][3] = {{"DatiClimatici", "Comune_ricerca", "Comune"}, {"Materiali", "Descrizione_ricerca", "Descrizione"}};
    for (const auto &r : ricerca) {
        const QString t = IdentificatoreSQL(QString::fromLatin1(r[0])), col = IdentificatoreSQL(QString::fromLatin1(r[1]));
        // This folding knows only one accent: "FORLÌ" becomes "forli", but the Ö of "VÖLS" is
        // never reduced to a plain o. The two modes differ because SQLite's ADD COLUMN accepts a
        // computed column only as VIRTUAL.
        ASSERT_TRUE(c.Esegui(QString::fromUtf8("ALTER TABLE %1 ADD COLUMN %2 TEXT GENERATED ALWAYS AS (lower(replace(%3, 'Ì', 'i'))) %4")
                                 .arg(t, col, IdentificatoreSQL(QString::fromLatin1(r[2])),
                                      a->modo == Modo::Server ? QStringLiteral("STORED") : QStringLiteral("VIRTUAL"))))
            << c.UltimoErrore().toStdString();
        // The index is named after table and column, for example DatiClimatici_Comune_ricerca, and
        // covers the entire text. On a server such an index refuses very long descriptions.
        ASSERT_TRUE(c.Esegui(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                                 .arg(IdentificatoreSQL(QString::fromLatin1(r[0]) + QLatin1Char('_') + QString::fromLatin1(r[1])), t, col)));
    }
    ASSERT_TRUE(c.Esegui(QStringLiteral("CREATE TABLE \"VersioneSchema\" (\"Versione\" INTEGER PRIMARY KEY, "
                                        "\"Descrizione\" VARCHAR(255), \"Applicata\" VARCHAR(32))")));
    // Marks the first ten migrations as done although none has run, so the opening applies only
    // the later ones. Without these records it would treat the archive as one that was never
    // upgraded.
    for (int v = 1; v <= 10; ++v)
        Riga(QStringLiteral("VersioneSchema"), {{QStringLiteral("Versione"), v}, {QStringLiteral("Descrizione"), QStringLiteral("fatta")}});
    // Only the name is given: the search column is still computed by the engine, and a computed
    // column cannot be written.
    for (const char *comune : {"VÖLS AM SCHLERN", "FORLÌ"})
        Riga(QStringLiteral("DatiClimatici"), {{QStringLiteral("Comune"), QString::fromUtf8(comune)}});
    c.Chiudi();

    ASSERT_TRUE(a->Apri());
    EXPECT_TRUE(registro.box.empty()) << registro.testiBox().join(QLatin1Char('\n')).toStdString();
    // Counts rows as the program's search finds them. The condition and its parameters come from
    // two functions that belong together, since the placeholders of one are filled by the values
    // of the other.
    auto conta = [&](const char *tabella, const char *colonna, const QString &cercato) {
        return Valore(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                          .arg(IdentificatoreSQL(QString::fromLatin1(tabella)), CondizioneRicercaUgualeSQL(QString::fromLatin1(colonna))),
                      ParametriRicercaUguale(cercato))
            .toInt();
    };
    // Found only if the stored text was folded anew: the searched name goes through the program's
    // folding, and the old column's value for the Ö would not match it.
    EXPECT_EQ(conta("DatiClimatici", "Comune_ricerca", QString::fromUtf8("völs am schlern")), 1);
    EXPECT_EQ(conta("DatiClimatici", "Comune_ricerca", QStringLiteral("Forli")), 1);
    // The whole-text index is gone: a long description goes in on every engine, and is found.
    const QString lunga = DescrizioneLunga(6000);
    ASSERT_TRUE(ConnessioneArchivio().Inserisci(QStringLiteral("Materiali"), {QStringLiteral("Descrizione")}, {lunga},
                                                QStringLiteral("ID_materiale")))
        << ConnessioneArchivio().UltimoErrore().toStdString();
    EXPECT_EQ(conta("Materiali", "Descrizione_ricerca", lunga), 1);
    EXPECT_EQ(VersioniApplicate(ConnessioneArchivio()).size(), UltimaVersioneArchivio());
}

// Once the program's folded columns are recorded, another writer may still take one away or make it
// the engine's: each opening then leaves that column alone, says nothing, and no insertion writes it.
TEST_P(ArchivioVecchio, UnaColonnaDiRicercaToltaOCalcolataDaAltriNonSiScrive)
{
    RICHIEDI_ARCHIVIO(*a);
    // `c` has written nothing here. The opening that follows builds the whole archive by itself,
    // and the changes are then made to an up-to-date one.
    c.Chiudi();
    ASSERT_TRUE(a->Apri());
    // With every version recorded, no migration is due at the next openings, so none of them can
    // put the columns back.
    ASSERT_EQ(VersioniApplicate(ConnessioneArchivio()).size(), UltimaVersioneArchivio());
    ChiudiBaseDati();
    ASSERT_TRUE(a->ApriDiretta(c));
    // The first case, a column taken away: under its new name the program no longer finds it.
    ASSERT_TRUE(c.Esegui(QStringLiteral("ALTER TABLE \"DatiClimatici\" RENAME COLUMN \"Comune_ricerca\" TO \"Comune_altro\"")))
        << c.UltimoErrore().toStdString();
    // The second case. The program's column has to be renamed first to free its name for the
    // computed one added next.
    ASSERT_TRUE(c.Esegui(QStringLiteral("ALTER TABLE \"Materiali\" RENAME COLUMN \"Descrizione_ricerca\" TO \"Descrizione_altra\"")));
    ASSERT_TRUE(c.Esegui(QStringLiteral("ALTER TABLE \"Materiali\" ADD COLUMN \"Descrizione_ricerca\" TEXT GENERATED ALWAYS AS "
                                        "(lower(\"Descrizione\")) %1")
                             .arg(a->modo == Modo::Server ? QStringLiteral("STORED") : QStringLiteral("VIRTUAL"))))
        << c.UltimoErrore().toStdString();
    c.Chiudi();

    // Two rounds, because the state must hold: what the first opening and its insertions leave
    // behind must not upset the second.
    for (int apertura = 0; apertura < 2; ++apertura) {
        ASSERT_TRUE(a->Apri());
        EXPECT_TRUE(registro.box.empty()) << registro.testiBox().join(QLatin1Char('\n')).toStdString();
        // Fetched again in each round, since the round ends by closing the program's connection.
        ConnessioneSQL &x = ConnessioneArchivio();
        EXPECT_TRUE(x.Inserisci(QStringLiteral("DatiClimatici"), {QStringLiteral("Comune")}, {QStringLiteral("NUOVO")},
                                QStringLiteral("ID")))
            << x.UltimoErrore().toStdString();
        // An insertion that tried to write the search column would be refused by the engine here,
        // as it would be above, where the column does not exist.
        EXPECT_TRUE(x.Inserisci(QStringLiteral("Materiali"), {QStringLiteral("Descrizione")}, {QStringLiteral("Nuovo")},
                                QStringLiteral("ID_materiale")))
            << x.UltimoErrore().toStdString();
        // The engine computed 'nuovo' by itself. Each round adds one such row, so the count is 1
        // and then 2.
        EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\" WHERE \"Descrizione_ricerca\" = 'nuovo'")).toInt(),
                  apertura + 1);
        ChiudiBaseDati();
    }
}

TEST_P(ArchivioVecchio, UnaMigrazioneFallitaSiSegnalaENonFermaLeAltre)
{
    RICHIEDI_ARCHIVIO(*a);
    // Keys without a primary key, one of them twice: the unique index of the key cannot be built. The
    // layers lack a column, so their permeability fix fails too, and the corrections that must follow
    // it wait.
    CreaTabelle({QStringLiteral("Generatori.TipoCombustibile"), QString::fromUtf8("Strati.permeabilità1")}, QStringLiteral("Generatori"));
    // Both rows have key 7, which is possible only because this table was created without a
    // primary key.
    for (const char *combustibile : {"Gasolio", "Gasolio"})
        Riga(QStringLiteral("Generatori"), {{QStringLiteral("ID_generatore"), 7}, {QStringLiteral("Combustibile"), QString::fromLatin1(combustibile)}});
    Riga(QStringLiteral("Materiali"), {{QStringLiteral("Descrizione"), QStringLiteral("mio")}});
    c.Chiudi();

    // The opening succeeds even though migrations failed: the archive stays usable and the user is
    // told in a single box that lists them all.
    ASSERT_TRUE(a->Apri());
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_TRUE(registro.box[0].testo.contains(QStringLiteral("Tabelle, colonne, indici"))) << registro.box[0].testo.toStdString();
    EXPECT_TRUE(registro.box[0].testo.contains(QString::fromUtf8("Correzioni di strati e materiali: rimandato finché non riesce "
                                                                 "\"Permeabilità degli strati\"")))
        << registro.box[0].testo.toStdString();
    ConnessioneSQL &x = ConnessioneArchivio();
    // The failed migration left everything of its own as it was ...
    EXPECT_FALSE(x.ColonneTabella(QStringLiteral("Generatori")).contains(QStringLiteral("TipoCombustibile")));
    EXPECT_FALSE(VersioniApplicate(x).contains(1));
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"Generatori\"")).toInt(), 2);
    // ... and the others ran: the air gaps are in, the names can be searched.
    EXPECT_EQ(VersioniApplicate(x).size(), UltimaVersioneArchivio() - 3);
    EXPECT_FALSE(VersioniApplicate(x).contains(8));
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\"")).toInt(), 1 + 42);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\" WHERE %1")
                         .arg(CondizioneRicercaUgualeSQL(QStringLiteral("Descrizione_ricerca"))),
                     ParametriRicercaUguale(QStringLiteral("MIO")))
                  .toInt(),
              1);

    // Once the user mends the data the next opening completes the upgrade.
    ASSERT_TRUE(x.Esegui(QStringLiteral("DELETE FROM \"Generatori\"")));
    // The key is written out because this table's column is a plain INTEGER and does not number
    // its rows.
    ASSERT_TRUE(x.Esegui(QStringLiteral("INSERT INTO \"Generatori\" (\"ID_generatore\", \"Combustibile\") VALUES (1, 'Gasolio')")));
    ChiudiBaseDati();
    ASSERT_TRUE(a->Apri());
    // Still the one box from the first opening: the second had nothing to report.
    EXPECT_EQ(registro.box.size(), 1u) << registro.testiBox().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(VersioniApplicate(ConnessioneArchivio()).size(), UltimaVersioneArchivio());
    EXPECT_EQ(Valore(QStringLiteral("SELECT \"TipoCombustibile\" FROM \"Generatori\"")).toInt(), 2);
    // The air gaps had gone in at the first opening and were recorded, so completing the upgrade
    // does not add them again.
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\"")).toInt(), 1 + 42);
}

// The name function puts the mode in each test's name. GoogleTest wants these names to be distinct
// and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Modi, ArchivioVecchio, ::testing::Values(Modo::File, Modo::ODBC, Modo::Server),
                         [](const auto &info) { return NomeModo(info.param); });

} // namespace
