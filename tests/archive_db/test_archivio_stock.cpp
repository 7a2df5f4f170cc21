// The stock archive: what the build's generator wrote from the public sources, the join's rules, and a
// missing archive that starts as a copy of the stock.
#include "archivio_prova.h"

#include "archive_db/aggiornamento_archivio.h"
#include "archive_db/archivio_stock.h"
#include "archive_db/base_dati.h"
#include "archive_db/dati_iniziali.h"
#include "archive_db/stock_comuni.h"
#include "archive_db/ricerca_localita.h"
#include "archive_db/trasferimenti_libreria.h"
#include "model/dati_progetto.h"
#include "model/generatore_progetto.h"
#include "model/limiti_campi.h"
#include "model/progetto.h"
#include "common/registro_messaggi.h"
#include "model/clima.h"
#include "model/dati_climatici.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QString FileStock = QStringLiteral(DERUVOD_STOCK_FILE);
const QString FontiStock = QStringLiteral(DERUVOD_STOCK_SOURCES);

QString Rapporto()
{
    QFile f(FileStock.left(FileStock.size() - 3) + QStringLiteral("-unione.txt"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QByteArray Impronta(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class ArchivioStock : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(stock.ApriSQLite(FileStock, ConnessioneSQL::ModoFile::SoloLettura)) << stock.UltimoErrore().toStdString(); }
    QVariant Valore(const QString &sql, const QVariantList &p = {})
    {
        bool ok = false;
        QVariant v = stock.Valore(sql, p, &ok);
        EXPECT_TRUE(ok) << sql.toStdString() << ": " << stock.UltimoErrore().toStdString();
        return v;
    }
    ConnessioneSQL stock;
};

TEST_F(ArchivioStock, HoldsEveryMunicipalityOfTheIstatListOnceAndEveryCapital)
{
    QFile istat(FontiStock + QStringLiteral("/comuni-istat.csv"));
    ASSERT_TRUE(istat.open(QIODevice::ReadOnly));
    const int righeIstat = int(istat.readAll().trimmed().count('\n'));   // the header is not counted
    EXPECT_EQ(righeIstat, 7904);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"DatiClimatici\"")).toInt(), righeIstat);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(DISTINCT \"Istat\") FROM \"DatiClimatici\"")).toInt(), righeIstat);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"DatiClimatici\" WHERE \"Comune\" <> UPPER(\"Comune\") "
                                    "OR \"nascondi\" <> 0 OR \"CodiceCatasto\" IS NULL")).toInt(), 0);

    // One capital in each of the 110 provinces of the province table, and no province outside it.
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"DatiClimatici\" WHERE \"Capoluogo\" <> 0")).toInt(), 110);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(DISTINCT \"Provincia\") FROM \"DatiClimatici\" WHERE \"Capoluogo\" <> 0")).toInt(), 110);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"DatiClimatici\" d WHERE NOT EXISTS (SELECT 1 FROM "
                                    "\"TabellaProvince\" p WHERE p.\"Sigla\" = d.\"Provincia\")")).toInt(), 0);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"DatiClimatici\" d WHERE NOT EXISTS (SELECT 1 FROM "
                                    "\"TabellaRegioni\" r WHERE r.\"Regione\" = d.\"regione\")")).toInt(), 0);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"TabellaRegioni\"")).toInt(), 20);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\"")).toInt(), 42);
    // The Sardinian municipalities are back in the eight provinces of the table.
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"DatiClimatici\" WHERE \"Provincia\" = 'CI'")).toInt(), 23);
    EXPECT_EQ(Valore(QStringLiteral("SELECT \"Comune\" FROM \"DatiClimatici\" WHERE \"Capoluogo\" <> 0 AND \"Provincia\" = 'BT'")).toString(),
              QStringLiteral("TRANI"));

    // No monthly series: they are not public for the municipalities.
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"DatiClimatici\" WHERE \"Te_gen\" IS NOT NULL OR "
                                    "\"Pres_lug\" IS NOT NULL OR \"Irr_S_dic\" IS NOT NULL OR \"ZonaVento\" IS NOT NULL")).toInt(), 0);
}

TEST_F(ArchivioStock, ZonesDegreeDaysAndDesignTemperaturesAreTheDecreesValues)
{
    struct Caso {
        const char *comune, *provincia, *zona;
        double gradiGiorno, giorni, altitudine, temperatura;
    };
    // Degree days and altitudes of DPR 412/93; temperatures of DPR 1052/77. A capital takes the table's
    // value; Cortina (1211 m) and Livigno (1816 m) take their capital's (Belluno -10 at 389 m, Sondrio
    // -10 at 307 m) lowered by 1 degree for every full 200 m above it; Lampedusa (16 m) lies 214 m
    // below Agrigento and is one degree warmer than its 3.
    const Caso casi[] = {
        {"MILANO", "MI", "E", 2404, 183, 122, -5},
        {"ROMA", "RM", "D", 1415, 166, 20, 0},
        {"PALERMO", "PA", "B", 751, 121, 14, 5},
        {"TORINO", "TO", "E", 2617, 183, 239, -8},
        {"AOSTA", "AO", "E", 2850, 183, 583, -10},
        // Zone F: DPR 412/93 art. 9 "nessuna limitazione", the whole year.
        {"CORTINA D'AMPEZZO", "BL", "F", 4433, 365, 1211, -14},
        {"LIVIGNO", "SO", "F", 4648, 365, 1816, -17},
        {"LAMPEDUSA E LINOSA", "AG", "A", 568, 105, 16, 4},
        // The table's sub-zones that name their municipalities give them their value as it stands:
        // Tarvisio -15 (not Udine's -5 lowered for its 732 m), the provinces of Como and Piacenza -7
        // outside their capitals, Cernobbio at Como's height and Bobbio 211 m above Piacenza alike.
        {"TARVISIO", "UD", "F", 3959, 365, 732, -15},
        {"CERNOBBIO", "CO", "E", 2228, 183, 201, -7},
        {"COMO", "CO", "E", 2228, 183, 201, -5},
        {"BOBBIO", "PC", "E", 2802, 183, 272, -7},
        {"PIACENZA", "PC", "E", 2715, 183, 61, -5},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.comune);
        const RisultatoSQL r = stock.Interroga(
            QStringLiteral("SELECT \"Provincia\", \"ZonaClimatica\", \"GradiGiorno\", \"PeriodoRiscaldamento\", "
                           "\"Altitudine\", \"TemperaturaEsterna\" FROM \"DatiClimatici\" WHERE \"Comune\" = ?"),
            {QString::fromUtf8(c.comune)});
        ASSERT_EQ(r.righe.size(), 1u);
        const QVariantList &v = r.righe[0];
        EXPECT_EQ(v[0].toString(), QLatin1String(c.provincia));
        EXPECT_EQ(v[1].toString(), QLatin1String(c.zona));
        EXPECT_EQ(v[2].toDouble(), c.gradiGiorno);
        EXPECT_EQ(v[3].toDouble(), c.giorni);
        EXPECT_EQ(v[4].toDouble(), c.altitudine);
        EXPECT_EQ(v[5].toDouble(), c.temperatura);
    }
}

TEST_F(ArchivioStock, WhatTheJoinCannotMatchStaysEmptyAndIsReported)
{
    // Valsamoggia was formed in 2014; Ferentino has two rows of different values in the source; Lecco
    // is found under Como, the province it belonged to in 1993; Carbonia under Cagliari; Luni under its
    // old name Ortonovo, Nonantola under the source's misspelling "MONANTOLA".
    const RisultatoSQL r = stock.Interroga(QStringLiteral(
        "SELECT \"Comune\", \"ZonaClimatica\", \"GradiGiorno\", \"Altitudine\", \"TemperaturaEsterna\", \"PeriodoRiscaldamento\" "
        "FROM \"DatiClimatici\" WHERE \"Comune\" IN ('VALSAMOGGIA', 'FERENTINO', 'LECCO', 'CARBONIA', 'LUNI', 'NONANTOLA') "
        "ORDER BY \"Comune\""));
    ASSERT_EQ(r.righe.size(), 6u);
    for (const QVariantList &v : r.righe) {
        const bool vuoto = v[0] == QLatin1String("VALSAMOGGIA") || v[0] == QLatin1String("FERENTINO");
        for (int i = 1; i < 6; ++i)
            EXPECT_EQ(v[i].isNull(), vuoto) << v[0].toString().toStdString() << " column " << i;
    }
    const QString rapporto = Rapporto();
    EXPECT_TRUE(rapporto.contains(QStringLiteral("Comuni senza dati del DPR 412/93 (zona, gradi giorno e altitudine lasciati vuoti): 124")));
    EXPECT_TRUE(rapporto.contains(QStringLiteral("037061 VALSAMOGGIA (BO): nessuna riga")));
    EXPECT_TRUE(rapporto.contains(QStringLiteral("FERENTINO (FR): righe con lo stesso nome e valori diversi")));
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM \"DatiClimatici\" WHERE \"GradiGiorno\" IS NULL")).toInt(), 124);
    // The decree's misspellings of four municipalities are read under today's names.
    for (const char *comune : {"GROTTAZZOLINA", "MAGLIANO DI TENNA", "MONTE URANO", "SAN GIOVANNI IN MARIGNANO"})
        EXPECT_FALSE(Valore(QStringLiteral("SELECT \"GradiGiorno\" FROM \"DatiClimatici\" WHERE \"Comune\" = ?"),
                            {QString::fromLatin1(comune)}).isNull()) << comune;
}

TEST(UnioneStock, NamesOfTheSourcesMeetOnOneKey)
{
    const std::pair<const char *, const char *> uguali[] = {
        {"Forlì", "FORLI'"},
        {"San Giorgio Canavese", "S. GIORGIO CANAVESE"},
        {"Sant'Antioco", "S. ANTIOCO"},
        {"Santa Maria Capua Vetere", "S.MARIA CAPUA VETERE"},
        {"Sanremo", "SAN REMO"},
        {"Castello-Molina di Fiemme", "CASTELLO MOLINA DI FIEMME"},
        {"Aquila d'Arroscia", "AQUILA DI ARROSCIA"},
        {"Bajardo", "BAIARDO"},
        {"Nughedu San Nicolò", "NUGHEDU SAN NICOLO"},
    };
    for (const auto &[a, b] : uguali)
        EXPECT_EQ(ChiaveNomeComune(QString::fromUtf8(a)), ChiaveNomeComune(QString::fromUtf8(b))) << a;
    const std::pair<const char *, const char *> diversi[] = {
        {"Santa Maria", "Santa Marina"}, {"Forlì", "Forlimpopoli"}, {"Bastia", "Bastia Umbra"}};
    for (const auto &[a, b] : diversi)
        EXPECT_NE(ChiaveNomeComune(QString::fromUtf8(a)), ChiaveNomeComune(QString::fromUtf8(b))) << a;
}

TEST(UnioneStock, AltitudeRuleAndHeatingSeason)
{
    struct Caso { double riferimento, altitudine, altitudineRiferimento, attesa; };
    const Caso casi[] = {
        {-5, 300, 122, -5},    // 178 m higher: unchanged
        {-5, 322, 122, -6},    // 200 m higher
        {-5, 721, 122, -7},    // 599 m higher: two full steps
        {0, 20, 546, 2},       // 526 m lower: warmer
        {3, 50, 249, 3},       // 199 m lower
    };
    for (const Caso &c : casi)
        EXPECT_EQ(TemperaturaCorretta(c.riferimento, c.altitudine, c.altitudineRiferimento), c.attesa)
            << c.altitudine << " from " << c.altitudineRiferimento;
    EXPECT_EQ(GiorniRiscaldamentoZona(QStringLiteral("A")), 105);
    EXPECT_EQ(GiorniRiscaldamentoZona(QStringLiteral("E")), 183);
    EXPECT_EQ(GiorniRiscaldamentoZona(QStringLiteral("F")), 365);
    EXPECT_FALSE(GiorniRiscaldamentoZona(QString()).has_value());
}

TEST(UnioneStock, AMissingSourceFailsAndWritesNothing)
{
    QTemporaryDir cartella;
    const QString file = cartella.path() + QStringLiteral("/stock.db");
    QString errore;
    EXPECT_FALSE(GeneraArchivioStock(cartella.path() + QStringLiteral("/nessuna"), file, {}, errore));
    EXPECT_TRUE(errore.contains(QStringLiteral("comuni-istat.csv"))) << errore.toStdString();
    EXPECT_FALSE(QFile::exists(file));
}

// ---- a missing archive starts as the stock ---------------------------------------------------------

class ArchivioDaStock : public ::testing::Test {
protected:
    void TearDown() override { ImpostaPercorsoArchivioStock({}); }
    int Comuni()
    {
        return ConnessioneArchivio().Valore(QStringLiteral("SELECT COUNT(*) FROM \"DatiClimatici\"")).toInt();
    }
};

TEST_F(ArchivioDaStock, AMissingArchiveIsACopyOfTheStockAndItsUpgradeHasNothingToDo)
{
    ArchivioProva a(Modo::File);
    ImpostaPercorsoArchivioStock(FileStock);
    const QByteArray prima = Impronta(FileStock);
    RegistroMessaggi registro;
    ASSERT_TRUE(a.Apri());
    EXPECT_TRUE(registro.box.empty()) << registro.testiBox().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Comuni(), 7904);
    EXPECT_EQ(Impronta(FileStock), prima);   // the stock itself is only read

    // The opening's upgrade changed nothing: a further one neither applies a migration nor writes.
    ChiudiBaseDati();
    const QByteArray archivio = Impronta(a.fileSQLite);
    EXPECT_EQ(archivio, prima);
    {
        ConnessioneSQL c;
        ASSERT_TRUE(c.ApriSQLite(a.fileSQLite));
        const EsitoAggiornamento esito = AggiornaArchivio(c);
        EXPECT_TRUE(esito.riuscito()) << esito.fallite.join(QLatin1Char(';')).toStdString();
        EXPECT_TRUE(esito.applicate.isEmpty()) << esito.applicate.join(QLatin1Char(';')).toStdString();
        EXPECT_EQ(VersioniApplicate(c).size(), UltimaVersioneArchivio());
    }
    EXPECT_EQ(Impronta(a.fileSQLite), archivio);

    // The stock's rows as the project reads them, found whatever the accents and the letter case.
    ASSERT_TRUE(a.Apri());
    for (const char *nome : {"FORLI", "forlì", "Forli'"}) {
        SCOPED_TRACE(nome);
        RegistroMessaggi stato;
        TipoDatiClimatici r;
        ASSERT_TRUE(LeggiDatiClimaticiComune(r, QString::fromUtf8(nome)));
        EXPECT_EQ(r.comune, QString::fromUtf8("FORLÌ"));
        EXPECT_EQ(r.provincia, "FC");
        EXPECT_EQ(r.regione, "Emilia Romagna");
        EXPECT_EQ(r.Istat, "040012");
        EXPECT_EQ(r.CodiceCatasto, "D704");
        EXPECT_EQ(r.zona_climatica, "D");
        EXPECT_EQ(r.gradi_giorno, 2087.0f);
        EXPECT_EQ(r.periodo_riscaldamento, 166.0f);
        EXPECT_EQ(r.altezza_slm, 34.0f);
        EXPECT_EQ(r.temprif, -5.0f);
        EXPECT_EQ(r.temperature_esterne[1], 0.0f);
        EXPECT_EQ(stato.TestoPannello(1),
                  QString::fromUtf8("Attenzione! Nei dati climatici di FORLÌ mancano: zona di vento, temperature mensili, "
                                    "pressioni di vapore mensili, irraggiamenti mensili"));
    }
}

TEST_F(ArchivioDaStock, AnExistingArchiveIsKeptAndWithoutAUsableStockTheArchiveStartsEmpty)
{
    RegistroMessaggi registro;
    {
        // No stock: the empty archive, as before.
        ArchivioProva a(Modo::File);
        ImpostaPercorsoArchivioStock(a.cartella.path() + QStringLiteral("/nessuno.db"));
        ASSERT_TRUE(a.Apri());
        EXPECT_EQ(Comuni(), 0);
        // An existing archive is opened as it is, even once the stock is there.
        ChiudiBaseDati();
        ImpostaPercorsoArchivioStock(FileStock);
        ASSERT_TRUE(a.Apri());
        EXPECT_EQ(Comuni(), 0);
    }
    EXPECT_TRUE(registro.box.empty());
    {
        // A damaged stock: the user is told, and gets the empty archive.
        ArchivioProva a(Modo::File);
        const QString guasto = a.cartella.path() + QStringLiteral("/guasto.db");
        QFile f(guasto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not an archive at all, just text");
        f.close();
        ImpostaPercorsoArchivioStock(guasto);
        ASSERT_TRUE(a.Apri());
        EXPECT_EQ(Comuni(), 0);
        EXPECT_EQ(ConnessioneArchivio().Valore(QStringLiteral("SELECT COUNT(*) FROM \"TabellaProvince\"")).toInt(), 110);
        ASSERT_EQ(registro.box.size(), 1u);
        EXPECT_TRUE(registro.box[0].testo.contains(QStringLiteral("archivio vuoto"))) << registro.box[0].testo.toStdString();
        EXPECT_FALSE(QFile::exists(a.fileSQLite + QStringLiteral(".creazione")));
    }
}

} // namespace

// ---- every stock row can enter a project -------------------------------------------------------------

// Each row of the stock archive, taken into a project as the takes copy it (a climate record into the
// site card, a generator into the plant's page, a structure or bridge type into its slot), gives values
// the project's reader accepts: a certifier's file built on the stock always opens again.
TEST_F(ArchivioStock, EveryRowTakenIntoAProjectIsOneTheReaderAccepts)
{
    const auto righe = [this](const char *tabella) {
        const RisultatoSQL r = stock.Interroga(QStringLiteral("SELECT * FROM \"%1\"").arg(QString::fromUtf8(tabella)));
        EXPECT_TRUE(r.riuscito) << tabella << ": " << r.errore.toStdString();
        return RigheArchivio(r);
    };
    int climi = 0;
    for (const RigaArchivio &riga : righe("DatiClimatici")) {
        TipoDatiClimatici record;
        RiempiDatiClimaticiDaRiga(record, riga);
        CopiaDaArchivio copia;
        DatiProgetto.DatiClimatici = record;
        const std::optional<QString> rifiuto = copia.Rifiuto(QStringLiteral("dei dati climatici"), record.comune);
        EXPECT_FALSE(rifiuto) << rifiuto.value_or(QString()).toStdString();
        copia.Ripristina();
        ++climi;
    }
    EXPECT_GT(climi, 7000) << "every municipality";
    for (const RigaArchivio &riga : righe("Generatori")) {
        const GeneratoreArchivio g = GeneratoreDaRigaRicerca(riga);
        CopiaDaArchivio copia;
        ScriviGeneratoreNelProgetto(g, {});
        const std::optional<QString> rifiuto = copia.Rifiuto(NomeArchivioGeneratori, NomeRigaGeneratore(g));
        EXPECT_FALSE(rifiuto) << rifiuto.value_or(QString()).toStdString();
        copia.Ripristina();
    }
    for (const RigaArchivio &riga : righe("StruttureEdilizie")) {
        StrutturaEdiliziaTipo t;
        QByteArray immagine, schema;
        const EsitoPrelievo e = PrelevaStrutturaDaArchivio(stock, riga.value(QStringLiteral("ID_struttura_edilizia")).toLongLong(),
                                                           t, immagine, schema);
        EXPECT_TRUE(e.riuscito && e.rifiuto.isEmpty()) << e.rifiuto.toStdString();
    }
    for (const RigaArchivio &riga : righe("PontiTermici")) {
        PonteTermicoTipo t;
        QByteArray immagine;
        const EsitoPrelievo e = PrelevaPonteDaArchivio(stock, riga.value(QStringLiteral("ID_ponte_termico")).toLongLong(), t, immagine);
        EXPECT_TRUE(e.riuscito && e.rifiuto.isEmpty()) << e.rifiuto.toStdString();
    }
}
