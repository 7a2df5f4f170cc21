// Opening the archive when something is wrong: a missing folder, a damaged file, a server that does not
// answer. The user is told and chooses; the settings never take the fallback.
#include "archivio_prova.h"

#include "archive_db/base_dati.h"
#include "archive_db/origine_dati.h"
#include "common/registro_messaggi.h"
#include "platform/impostazioni.h"
#include "platform/percorsi.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Apertura : public ::testing::Test {
protected:
    void SetUp() override
    {
        ImpostaCartellaAccantoProgramma(programma.path());
        ImpostaCartellaDatiUtente(programma.path());
    }
    void TearDown() override
    {
        ChiudiBaseDati();
        ImpostaSceltaArchivioAlternativo({});
        ImpostaCartellaAccantoProgramma({});
        ImpostaCartellaDatiUtente({});
    }

    QTemporaryDir programma;   // stands for the folder beside the program
    QTemporaryDir dati;
    RegistroMessaggi registro;
};

QByteArray Contenuto(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(Apertura, UnaCartellaInesistenteNonCreaNullaEIlRipiegoNonSiRicorda)
{
    const QString configurato = dati.path() + QStringLiteral("/manca/archivio.db");
    OrigineDati = ImpostazioniOrigineDatiPredefinite();
    OrigineDati.DatabaseName = configurato;
    registro.risposte = {Risposta::Ignora};

    ASSERT_TRUE(ApriBaseDati());
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_EQ(registro.box[0].pulsanti, Pulsanti::InterrompiRiprovaIgnora);
    EXPECT_TRUE(registro.box[0].testo.contains(QStringLiteral("non esiste"))) << registro.box[0].testo.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dati.path() + QStringLiteral("/manca")));

    EXPECT_EQ(PercorsoArchivioAperto(), PercorsoArchivioPredefinito());
    EXPECT_TRUE(QFileInfo::exists(PercorsoArchivioPredefinito()));
    EXPECT_EQ(OrigineDati.DatabaseName, configurato);
    EXPECT_EQ(LeggiImpostazione(QStringLiteral("OrigineDati"), QStringLiteral("DatabaseName"), QStringLiteral("<none>")),
              QStringLiteral("<none>"));
}

TEST_F(Apertura, IgnoraApreLArchivioSceltoDallUtente)
{
    const QString scelto = dati.path() + QStringLiteral("/scelto.db");
    QString fallito;
    ImpostaSceltaArchivioAlternativo([&](const QString &archivio) {
        fallito = archivio;
        return scelto;
    });
    OrigineDati = ImpostazioniOrigineDatiPredefinite();
    OrigineDati.DatabaseName = dati.path() + QStringLiteral("/manca/archivio.db");
    registro.risposte = {Risposta::Ignora};

    ASSERT_TRUE(ApriBaseDati());
    EXPECT_TRUE(fallito.contains(QStringLiteral("manca")));
    EXPECT_EQ(PercorsoArchivioAperto(), scelto);
    EXPECT_FALSE(QFileInfo::exists(PercorsoArchivioPredefinito()));
    EXPECT_EQ(ConnessioneArchivio().Valore(QStringLiteral("SELECT COUNT(*) FROM \"TabellaProvince\"")).toInt(), 110);
}

TEST_F(Apertura, UnFileDanneggiatoSiSegnalaESiLasciaComEra)
{
    const QString file = dati.path() + QStringLiteral("/archivio.db");
    QByteArray spazzatura("questo non e' un archivio");
    spazzatura += QByteArray(5000, '\x5a');
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(spazzatura);
    }
    OrigineDati = ImpostazioniOrigineDatiPredefinite();
    OrigineDati.DatabaseName = file;
    registro.risposte = {Risposta::Riprova, Risposta::Interrompi};

    EXPECT_FALSE(ApriBaseDati());
    ASSERT_EQ(registro.box.size(), 2u);
    EXPECT_TRUE(registro.box[0].testo.contains(QStringLiteral("Errore nell'apertura della base dati")));
    EXPECT_TRUE(registro.box[0].testo.contains(QStringLiteral("danneggiato")));
    EXPECT_TRUE(registro.box[0].testo.contains(QStringLiteral("archivio.db")));
    EXPECT_EQ(Contenuto(file), spazzatura);
    EXPECT_FALSE(ConnessioneArchivio().Aperta());
    EXPECT_FALSE(QFileInfo::exists(PercorsoArchivioPredefinito()));
}

TEST_F(Apertura, DopoDieciTentativiFallitiIlProgrammaSiFerma)
{
    OrigineDati = ImpostazioniOrigineDatiPredefinite();
    OrigineDati.DatabaseName = dati.path() + QStringLiteral("/manca/archivio.db");
    registro.risposte.assign(20, Risposta::Riprova);
    EXPECT_FALSE(ApriBaseDati());
    ASSERT_EQ(registro.box.size(), 10u);
    EXPECT_EQ(registro.box.back().icona, Icona::Critico);
    EXPECT_TRUE(registro.box.back().testo.startsWith(QStringLiteral("Errore nell'apertura della base dati")));
    EXPECT_EQ(registro.clessidra, 0);
}

TEST_F(Apertura, UnServerCheNonRispondeSiSegnalaEIgnoraUsaIlFile)
{
    OrigineDati = ImpostazioniOrigineDatiPredefinite();
    OrigineDati.TipoDati = TipoDatiServer;
    OrigineDati.ServerSQL = QStringLiteral("127.0.0.1:1");
    OrigineDati.DataBaseSQL = QStringLiteral("archivio");
    OrigineDati.UserSQLServer = QStringLiteral("utente");
    OrigineDati.PwdSQLServer = QStringLiteral("segreta-123");
    registro.risposte = {Risposta::Ignora};

    ASSERT_TRUE(ApriBaseDati());
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_TRUE(registro.box[0].testo.contains(QStringLiteral("server \"127.0.0.1:1\""))) << registro.box[0].testo.toStdString();
    EXPECT_FALSE(registro.box[0].testo.contains(QStringLiteral("segreta-123")));
    EXPECT_EQ(PercorsoArchivioAperto(), PercorsoArchivioPredefinito());
    EXPECT_EQ(OrigineDati.TipoDati, TipoDatiServer);
}

TEST_F(Apertura, UnTipoDiArchivioSconosciutoSiSegnala)
{
    OrigineDati = ImpostazioniOrigineDatiPredefinite();
    OrigineDati.TipoDati = 7;
    registro.risposte = {Risposta::Interrompi};
    EXPECT_FALSE(ApriBaseDati());
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_TRUE(registro.box[0].testo.contains(QStringLiteral("(7) non è valido")));
}

TEST_F(Apertura, LaSorgenteODBCSiIndicaPerNomeOConDSN)
{
    ArchivioProva a(Modo::ODBC);
    RICHIEDI_ARCHIVIO(a);
    const QString ini = dati.path() + QStringLiteral("/odbc.ini");
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[ArchivioDiProva]\nDriver=SQLite3\nDatabase=%1\n").arg(a.fileSQLite).toUtf8());
    }
    qputenv("ODBCINI", ini.toLocal8Bit());
    for (const char *sorgente : {"ArchivioDiProva", "DSN=ArchivioDiProva"}) {
        OrigineDati = a.impostazioni;
        OrigineDati.DNSString = QString::fromLatin1(sorgente);
        ASSERT_TRUE(ApriBaseDati()) << sorgente << ": " << registro.testiBox().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(ConnessioneArchivio().Motore(), MotoreSQL::SQLite);
        EXPECT_EQ(ConnessioneArchivio().Valore(QStringLiteral("SELECT COUNT(*) FROM \"TabellaRegioni\"")).toInt(), 20);
        ChiudiBaseDati();
    }
    qunsetenv("ODBCINI");
    EXPECT_TRUE(registro.box.empty());
}

TEST_F(Apertura, UnFileEsistenteNonSiRicreaMai)
{
    const QString file = dati.path() + QStringLiteral("/a.db");
    QString errore;
    ASSERT_TRUE(CreaArchivioVuoto(file, &errore)) << errore.toStdString();
    const QByteArray prima = Contenuto(file);
    EXPECT_FALSE(CreaArchivioVuoto(file, &errore));
    EXPECT_TRUE(errore.contains(QStringLiteral("esiste già")));
    EXPECT_EQ(Contenuto(file), prima);
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral(".creazione")));
}

} // namespace
