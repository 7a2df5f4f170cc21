// The single-value queries and the invariants that every opening restores, in each mode.
#include "archivio_prova.h"

#include "archive_db/aggiornamento_archivio.h"
#include "archive_db/base_dati.h"
#include "common/registro_messaggi.h"
#include "platform/percorsi.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each parameterised case builds an ArchivioProva for one Modo, opens it, writes rows through the
// connection that ConnessioneArchivio returns, and checks what comes back. Part of the checks go
// through the free query functions and part through the connection itself, so both see the same
// data. Rows go in after Apri has succeeded, and the case on invariants needs a second opening
// before its values are right. The two plain tests near the end open no archive: one checks a text
// replacement, the other a small SQLite table found through folder settings that outlive the test.
class Interrogazioni : public ::testing::TestWithParam<Modo> {};

// Returns the key the archive gave the row; chiave names the key column, which the callers leave
// out of colonne. A failed insert marks the case as failed with the connection's error but does
// not stop it, and the caller then gets -1 as the id.
qint64 Nuovo(const QString &tabella, const QString &chiave, const QStringList &colonne, const QVariantList &valori)
{
    const auto id = ConnessioneArchivio().Inserisci(tabella, colonne, valori, chiave);
    EXPECT_TRUE(id.has_value()) << ConnessioneArchivio().UltimoErrore().toStdString();
    return id.value_or(-1);
}

TEST_P(Interrogazioni, ValoriSingoliDelleQuery)
{
    ArchivioProva a(GetParam());
    RICHIEDI_ARCHIVIO(a);
    RegistroMessaggi registro;
    ASSERT_TRUE(a.Apri());
    const QStringList colonne = {QStringLiteral("Comune"), QStringLiteral("Provincia"), QStringLiteral("regione"),
                                 QStringLiteral("Capoluogo"), QStringLiteral("lng_UNI2016")};
    // The name is stored with trailing blanks, so the PRATO expected from LeggiCapoluogoProvincia
    // further down holds only if the lookup trims what it reads. The coordinate goes through
    // RealePerArchivio, and reading it back must give exactly the float 10.7442f.
    Nuovo(QStringLiteral("DatiClimatici"), QStringLiteral("ID"), colonne,
          {QStringLiteral("PRATO  "), QStringLiteral("PO"), QStringLiteral(" Toscana "), 1, RealePerArchivio(10.7442f)});
    Nuovo(QStringLiteral("DatiClimatici"), QStringLiteral("ID"), colonne,
          {QStringLiteral("VAIANO"), QStringLiteral("PO"), QStringLiteral("Toscana"), 0, NullNumero()});

    // A result of 0.0f has four different causes below: a count of zero, no matching row, a NULL
    // and a failed statement. The first three leave ok true, so a caller that must tell an error
    // from a zero has to pass ok.
    bool ok = false;
    EXPECT_EQ(LeggiValoreSQL(QStringLiteral("SELECT COUNT(*) FROM \"DatiClimatici\" WHERE \"Provincia\" = ?"),
                             {QStringLiteral("MI")}, &ok), 0.0f);
    EXPECT_TRUE(ok);
    EXPECT_EQ(LeggiValoreSQL(QStringLiteral("SELECT \"Altitudine\" FROM \"DatiClimatici\" WHERE \"Comune\" = 'NESSUNO'"), {}, &ok), 0.0f);
    EXPECT_TRUE(ok);
    EXPECT_EQ(LeggiValoreSQL(QStringLiteral("SELECT \"lng_UNI2016\" FROM \"DatiClimatici\" WHERE \"Comune\" = 'VAIANO'"), {}, &ok), 0.0f);
    EXPECT_TRUE(ok);
    // Single precision, as the gates of the upgrade compare it.
    EXPECT_EQ(LeggiValoreSQL(QStringLiteral("SELECT \"lng_UNI2016\" FROM \"DatiClimatici\" WHERE \"Capoluogo\" <> 0")), 10.7442f);
    // An unknown column must count as a failure in each mode. SQLite can by default read an
    // unknown name in double quotes as a string, so there the fallback must be off or the text
    // must be turned down as a number.
    EXPECT_EQ(LeggiValoreSQL(QStringLiteral("SELECT \"nessuna\" FROM \"DatiClimatici\""), {}, &ok), 0.0f);
    EXPECT_FALSE(ok);

    EXPECT_EQ(LeggiCapoluogoProvincia(QStringLiteral("PO")), QStringLiteral("PRATO"));
    // A province without rows gives an empty string, not an error. QString equality does not tell
    // null from empty, so callers can rely on isEmpty but not on isNull.
    EXPECT_EQ(LeggiCapoluogoProvincia(QStringLiteral("ZZ")), QString());
    EXPECT_EQ(LeggiRegioneProvincia(QStringLiteral("PO")), QStringLiteral("Toscana"));
    EXPECT_EQ(LeggiRegioneProvincia(QStringLiteral("ZZ")), QString());
    EXPECT_EQ(LeggiRegioneProvincia(QStringLiteral("   ")), QString());

    // The order by name fixes the indexes used below: row 0 is PRATO and row 1 is VAIANO.
    const RisultatoSQL r = RigheSQL(QStringLiteral("SELECT \"Comune\", \"Capoluogo\" FROM \"DatiClimatici\" WHERE \"Provincia\" = ? "
                                                   "ORDER BY \"Comune\""),
                                    {QStringLiteral("PO")});
    ASSERT_TRUE(r.riuscito) << r.errore.toStdString();
    // The size is asserted, not just expected, because the next checks read row 1 by index.
    ASSERT_EQ(r.righe.size(), 2u);
    // The query names the column Comune and the lookup asks for comune: column names in a result
    // are matched without regard to case.
    EXPECT_EQ(r.valore(1, QStringLiteral("comune")).toString(), QStringLiteral("VAIANO"));
    // The row was written with 1 and must read as -1, while 0 stays 0. Code that tests a yes/no
    // value should therefore compare it with 0, not with 1.
    EXPECT_EQ(SiNoDaArchivio(r.valore(0, QStringLiteral("Capoluogo"))), -1);
    EXPECT_EQ(SiNoDaArchivio(r.valore(1, QStringLiteral("Capoluogo"))), 0);
}

// The rows go in with values that break the rules, and nothing is checked until the archive has
// been closed and opened again. A correction made at opening is thus the one thing that can turn
// them into the expected values.
TEST_P(Interrogazioni, OgniAperturaRipristinaGliInvariantiDeiDati)
{
    ArchivioProva a(GetParam());
    RICHIEDI_ARCHIVIO(a);
    RegistroMessaggi registro;
    ASSERT_TRUE(a.Apri());

    // Climatic zone from the degree days.
    struct Zona { QVariant gradi; const char *prima; const char *dopo; };
    // Each upper limit belongs to the lower zone: 600 gives A and 600.5 already gives B, 3000
    // gives E and 3001 gives F. The wrong X shows that the zone is rewritten; 1400 keeps its C,
    // and a row without degree days keeps the D it had.
    const Zona zone[] = {{RealePerArchivio(600), "X", "A"},   {RealePerArchivio(600.5f), "X", "B"},
                         {RealePerArchivio(3000), "X", "E"},  {RealePerArchivio(3001), "X", "F"},
                         {RealePerArchivio(1400), "C", "C"},  {NullNumero(), "D", "D"}};
    // The ids are kept in the order of zone, so that index i pairs a row with its expected zone
    // after the reopening.
    std::vector<qint64> comuni;
    for (const Zona &z : zone)
        comuni.push_back(Nuovo(QStringLiteral("DatiClimatici"), QStringLiteral("ID"),
                               {QStringLiteral("GradiGiorno"), QStringLiteral("ZonaClimatica")},
                               {z.gradi, QString::fromLatin1(z.prima)}));

    // Layer resistance from thickness and conductivity, or conductance; zeros become NULL.
    const QStringList colonneStrato = {QStringLiteral("Spessore"), QString::fromUtf8("conducibilità"),
                                       QStringLiteral("conduttanza")};
    // Thickness over conductivity: 0.3 / 0.9 = 0.3333, stored as 0.333.
    const qint64 s1 = Nuovo(QStringLiteral("Strati"), QStringLiteral("ID_strato"), colonneStrato,
                            {RealePerArchivio(0.3f), RealePerArchivio(0.9f), NullNumero()});
    // With a conductance and no conductivity the thickness plays no part: 1 / 2.5 = 0.4, where 0.3
    // / 2.5 would give 0.12.
    const qint64 s2 = Nuovo(QStringLiteral("Strati"), QStringLiteral("ID_strato"), colonneStrato,
                            {RealePerArchivio(0.3f), NullNumero(), RealePerArchivio(2.5f)});
    // Both divisors are zero, so no resistance can be worked out and it must stay NULL; the two
    // zeros must be NULL as well after the reopening.
    const qint64 s3 = Nuovo(QStringLiteral("Strati"), QStringLiteral("ID_strato"), colonneStrato,
                            {RealePerArchivio(0.3f), RealePerArchivio(0), RealePerArchivio(0)});

    // Surface resistances from the surface conductances, rounded.
    const QStringList colonneStruttura = {QStringLiteral("adduttanza_esterna"), QStringLiteral("resistenza_termica_sup_esterna"),
                                          QStringLiteral("adduttanza_interna"), QStringLiteral("resistenza_termica_sup_interna")};
    // Both resistances are missing and both are derived: 1 / 25 = 0.04 and 1 / 7.7 = 0.1299, which
    // is rounded to 0.13.
    const qint64 t1 = Nuovo(QStringLiteral("StruttureEdilizie"), QStringLiteral("ID_struttura_edilizia"), colonneStruttura,
                            {RealePerArchivio(25), NullNumero(), RealePerArchivio(7.7f), NullNumero()});
    // A resistance already present wins over the conductance: 0.13 stays, although 1 / 25 would
    // give 0.04. The inner conductance of zero must leave its resistance NULL instead of causing a
    // division.
    const qint64 t2 = Nuovo(QStringLiteral("StruttureEdilizie"), QStringLiteral("ID_struttura_edilizia"), colonneStruttura,
                            {RealePerArchivio(25), RealePerArchivio(0.13f), RealePerArchivio(0), NullNumero()});
    // A value already present is still rounded: 0.12345 becomes 0.123 and is not replaced by 0.04.
    const qint64 t3 = Nuovo(QStringLiteral("StruttureEdilizie"), QStringLiteral("ID_struttura_edilizia"), colonneStruttura,
                            {RealePerArchivio(25), RealePerArchivio(0.12345f), NullNumero(), NullNumero()});

    ChiudiBaseDati();
    ASSERT_TRUE(a.Apri());
    // The registro was created before the first opening, so this covers both openings: the
    // corrections must be made without any message box.
    EXPECT_TRUE(registro.box.empty()) << registro.testiBox().join(QLatin1Char('\n')).toStdString();
    ConnessioneSQL &c = ConnessioneArchivio();
    auto valore = [&](const QString &sql, qint64 id) { return c.Valore(sql, {id}); };

    for (std::size_t i = 0; i < comuni.size(); ++i)
        EXPECT_EQ(valore(QStringLiteral("SELECT \"ZonaClimatica\" FROM \"DatiClimatici\" WHERE \"ID\" = ?"), comuni[i]).toString(),
                  QString::fromLatin1(zone[i].dopo)) << i;

    const QString resistenza = QStringLiteral("SELECT \"resistenza_termica\" FROM \"Strati\" WHERE \"ID_strato\" = ?");
    // EXPECT_FLOAT_EQ allows a difference of four units in the last place, so an unrounded 0.33333
    // would fail here.
    EXPECT_FLOAT_EQ(float(valore(resistenza, s1).toDouble()), 0.333f);
    EXPECT_FLOAT_EQ(float(valore(resistenza, s2).toDouble()), 0.4f);
    EXPECT_TRUE(valore(resistenza, s3).isNull());
    EXPECT_TRUE(valore(QString::fromUtf8("SELECT \"conducibilità\" FROM \"Strati\" WHERE \"ID_strato\" = ?"), s3).isNull());
    EXPECT_TRUE(valore(QStringLiteral("SELECT \"conduttanza\" FROM \"Strati\" WHERE \"ID_strato\" = ?"), s3).isNull());

    const QString esterna =
        QStringLiteral("SELECT \"resistenza_termica_sup_esterna\" FROM \"StruttureEdilizie\" WHERE \"ID_struttura_edilizia\" = ?");
    const QString interna =
        QStringLiteral("SELECT \"resistenza_termica_sup_interna\" FROM \"StruttureEdilizie\" WHERE \"ID_struttura_edilizia\" = ?");
    EXPECT_FLOAT_EQ(float(valore(esterna, t1).toDouble()), 0.04f);
    EXPECT_FLOAT_EQ(float(valore(interna, t1).toDouble()), 0.13f);
    EXPECT_FLOAT_EQ(float(valore(esterna, t2).toDouble()), 0.13f);
    EXPECT_TRUE(valore(interna, t2).isNull());
    EXPECT_FLOAT_EQ(float(valore(esterna, t3).toDouble()), 0.123f);
}

// Widened to double, 0.001f is about 0.00100000005 and differs from 0.001, so a plain equality in
// SQL could miss one of the two spellings. The condition must match both and still leave out
// 0.0011, hence a count of 2 from three rows.
TEST_P(Interrogazioni, UnUgualeInSingolaPrecisioneTrovaIlValoreComunqueScritto)
{
    ArchivioProva a(GetParam());
    RICHIEDI_ARCHIVIO(a);
    RegistroMessaggi registro;
    ASSERT_TRUE(a.Apri());
    // The same single-precision value written as its shortest text and as the float widened.
    for (const QVariant &v : {RealePerArchivio(0.001f), QVariant(double(0.001f)), QVariant(0.0011)})
        Nuovo(QStringLiteral("Strati"), QStringLiteral("ID_strato"), {QString::fromUtf8("capacità_termica")}, {v});
    bool ok = false;
    // CondizioneRealeUguale returns SQL text that already contains the value, so no parameter is
    // bound. The column name has to be quoted by the caller first, here with IdentificatoreSQL.
    const int n = ConnessioneArchivio()
                      .Valore(QStringLiteral("SELECT COUNT(*) FROM \"Strati\" WHERE ") +
                                  CondizioneRealeUguale(IdentificatoreSQL(QString::fromUtf8("capacità_termica")), 0.001),
                              {}, &ok)
                      .toInt();
    EXPECT_TRUE(ok) << ConnessioneArchivio().UltimoErrore().toStdString();
    EXPECT_EQ(n, 2);
}

// Without this line the TEST_P bodies would not run. NomeModo supplies the suffix of each test
// name, which GoogleTest requires to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Modi, Interrogazioni, ::testing::Values(Modo::File, Modo::ODBC, Modo::Server),
                         [](const auto &info) { return NomeModo(info.param); });

// This is a replacement of characters, not a reading of numbers: points already there stay, so
// 1.234,5 becomes 1.234.5 with two points.
TEST(TestiPerLeEsportazioni, LaVirgolaDiventaPunto)
{
    EXPECT_EQ(SostituisciVirgolaConPunto(QStringLiteral("12,50")), QStringLiteral("12.50"));
    EXPECT_EQ(SostituisciVirgolaConPunto(QStringLiteral("1.234,5")), QStringLiteral("1.234.5"));
    EXPECT_EQ(SostituisciVirgolaConPunto(QStringLiteral("7.5")), QStringLiteral("7.5"));
}

TEST(CodiciEmiliaRomagna, SiLegganoDallaTabellaAccantoAlProgramma)
{
    QTemporaryDir programma;
    ImpostaCartellaAccantoProgramma(programma.path());
    ImpostaCartellaDatiUtente(programma.path());
    const QString query = QStringLiteral("SELECT \"ID\" FROM \"CodiciCatastali\" WHERE \"Descrizione\" = ?");
    // The folder is still empty, so a missing table file gives no value. The same query succeeds
    // further down, which means that the first miss must not be remembered.
    EXPECT_FALSE(LeggiCodiceEmiliaRomagna(query, {QStringLiteral("BOLOGNA")}).has_value());
    {
        // The inner block ends the life of the writing connection before the lookups read the
        // file.
        ConnessioneSQL c;
        ASSERT_TRUE(c.ApriSQLite(programma.path() + QLatin1Char('/') + QString::fromLatin1(NomeFileCodiciEmiliaRomagna),
                                 ConnessioneSQL::ModoFile::Crea));
        ASSERT_TRUE(c.Esegui(QStringLiteral("CREATE TABLE \"CodiciCatastali\" (\"ID\" INTEGER, \"Descrizione\" TEXT)")));
        ASSERT_TRUE(c.Esegui(QStringLiteral("INSERT INTO \"CodiciCatastali\" VALUES (37006, 'BOLOGNA'), (NULL, 'IMOLA')")));
    }
    // The optional is compared directly with the number; an empty optional never equals a number,
    // so this also checks that a value was found.
    EXPECT_EQ(LeggiCodiceEmiliaRomagna(query, {QStringLiteral("BOLOGNA")}), 37006);
    // A row whose ID is NULL and a name without a row give the same answer, no value, and not a
    // code of 0.
    EXPECT_FALSE(LeggiCodiceEmiliaRomagna(query, {QStringLiteral("IMOLA")}).has_value());
    EXPECT_FALSE(LeggiCodiceEmiliaRomagna(query, {QStringLiteral("CARPI")}).has_value());
    // The folder settings outlive this test while the temporary folder is deleted at its end, so
    // they are cleared for the tests that follow.
    ImpostaCartellaAccantoProgramma({});
    ImpostaCartellaDatiUtente({});
}

} // namespace
