#include "archivio_prova.h"

#include "archive_db/base_dati.h"

#include <QCoreApplication>
#include <QFile>

std::string NomeModo(Modo modo)
{
    switch (modo) {
    case Modo::File: return "File";
    case Modo::ODBC: return "ODBC";
    case Modo::Server: return "Server";
    }
    return "?";
}

ArchivioProva::ArchivioProva(Modo m) : modo(m)
{
    impostazioni = ImpostazioniOrigineDatiPredefinite();
    fileSQLite = cartella.path() + QStringLiteral("/archivio.db");
    switch (modo) {
    case Modo::File:
        impostazioni.TipoDati = TipoDatiFile;
        impostazioni.DatabaseName = fileSQLite;
        break;
    case Modo::ODBC: {
        QFile driver(QStringLiteral("/etc/odbcinst.ini"));
        if (!driver.open(QIODevice::ReadOnly) || !driver.readAll().contains("[SQLite3]")) {
            motivo = QStringLiteral("the SQLite ODBC driver (libsqliteodbc) is not installed");
            return;
        }
        impostazioni.TipoDati = TipoDatiODBC;
        impostazioni.DNSString = QStringLiteral("Driver=SQLite3;Database=%1;").arg(fileSQLite);
        break;
    }
    case Modo::Server: {
        if (qEnvironmentVariableIsEmpty("DERUVOD_PG_HOST") || qEnvironmentVariableIsEmpty("DERUVOD_PG_PORT")) {
            motivo = QStringLiteral("no PostgreSQL test server: DERUVOD_PG_HOST and DERUVOD_PG_PORT are not set "
                                    "(scripts/test starts one)");
            return;
        }
        static int numero = 0;
        databaseServer = QStringLiteral("deruvod_prova_%1_%2").arg(QCoreApplication::applicationPid()).arg(++numero);
        ConnessioneSQL amministrazione;
        if (!amministrazione.ApriPostgreSQL(Server(qEnvironmentVariable("DERUVOD_PG_DB", QStringLiteral("postgres"))))) {
            motivo = QStringLiteral("the PostgreSQL test server cannot be reached: ") + amministrazione.UltimoErrore();
            return;
        }
        amministrazione.Esegui(QStringLiteral("DROP DATABASE IF EXISTS ") + IdentificatoreSQL(databaseServer));
        if (!amministrazione.Esegui(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0")
                                        .arg(IdentificatoreSQL(databaseServer)))) {
            motivo = QStringLiteral("cannot create a test database: ") + amministrazione.UltimoErrore();
            return;
        }
        const ParametriServerSQL p = Server(databaseServer);
        impostazioni.TipoDati = TipoDatiServer;
        impostazioni.ServerSQL = p.server;
        impostazioni.DataBaseSQL = p.database;
        impostazioni.UserSQLServer = p.utente;
        impostazioni.PwdSQLServer = p.password;
        break;
    }
    }
}

ArchivioProva::~ArchivioProva()
{
    ChiudiBaseDati();
    if (modo == Modo::Server && !databaseServer.isEmpty()) {
        ConnessioneSQL amministrazione;
        if (amministrazione.ApriPostgreSQL(Server(qEnvironmentVariable("DERUVOD_PG_DB", QStringLiteral("postgres")))))
            amministrazione.Esegui(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(IdentificatoreSQL(databaseServer)));
    }
}

ParametriServerSQL ArchivioProva::Server(const QString &database) const
{
    return {qEnvironmentVariable("DERUVOD_PG_HOST") + QLatin1Char(':') + qEnvironmentVariable("DERUVOD_PG_PORT"), database,
            qEnvironmentVariable("DERUVOD_PG_USER"), qEnvironmentVariable("DERUVOD_PG_PASSWORD")};
}

bool ArchivioProva::Apri()
{
    OrigineDati = impostazioni;
    return ApriBaseDati();
}

bool ArchivioProva::ApriDiretta(ConnessioneSQL &c) const
{
    switch (modo) {
    case Modo::File: return c.ApriSQLite(fileSQLite, ConnessioneSQL::ModoFile::Crea);
    case Modo::ODBC: return c.ApriODBC(impostazioni.DNSString);
    case Modo::Server: return c.ApriPostgreSQL(Server(databaseServer));
    }
    return false;
}

QString ArchivioProva::TipoChiave() const
{
    return modo == Modo::Server ? QStringLiteral("SERIAL PRIMARY KEY") : QStringLiteral("INTEGER PRIMARY KEY");
}

QString DescrizioneLunga(int caratteri)
{
    static const QString lettere = QString::fromUtf8("abcdefghijklmnopqrstuvwxyzàèéìòù ");
    QString testo;
    quint32 stato = 12345;
    for (int i = 0; i < caratteri; ++i) {
        stato = stato * 1103515245u + 12345u;
        testo += lettere[int((stato >> 16) % quint32(lettere.size()))];
    }
    return QStringLiteral("Materiale ") + testo;
}
