// A fresh archive for a test in each of the three modes: an SQLite file in a temporary folder, an ODBC
// data source over the SQLite ODBC driver, a database of its own on the PostgreSQL test server that
// scripts/test starts (DERUVOD_PG_* variables). A mode that the machine cannot offer is reported by
// `motivo` and the test skips.
#pragma once

#include "archive_db/origine_dati.h"
#include "platform/connessione_sql.h"

#include <QString>
#include <QTemporaryDir>

#include <string>

enum class Modo { File, ODBC, Server };

std::string NomeModo(Modo modo);

class ArchivioProva {
public:
    explicit ArchivioProva(Modo modo);
    ~ArchivioProva();
    ArchivioProva(const ArchivioProva &) = delete;
    ArchivioProva &operator=(const ArchivioProva &) = delete;

    bool Disponibile() const { return motivo.isEmpty(); }

    // Installs the settings of this archive as the run's and opens it with ApriBaseDati.
    bool Apri();
    // A second connection to the same database, for building old archives and for checks.
    bool ApriDiretta(ConnessioneSQL &c) const;
    // Column type of an automatic key in raw SQL of this engine.
    QString TipoChiave() const;

    Modo modo;
    QString motivo;
    QTemporaryDir cartella;
    ImpostazioniOrigineDati impostazioni;
    QString fileSQLite;       // the file behind the File and ODBC modes
    QString databaseServer;   // the database of the Server mode

private:
    ParametriServerSQL Server(const QString &database) const;
};

// A description of `caratteri` letters and blanks that does not compress (a server compresses a long
// index entry, so a repetitive text would fit in one), accented letters among them.
QString DescrizioneLunga(int caratteri);

// Skips the current test when the archive's mode is not available here.
#define RICHIEDI_ARCHIVIO(a)                                                                         \
    do {                                                                                             \
        if (!(a).Disponibile())                                                                      \
            GTEST_SKIP() << (a).motivo.toStdString();                                                \
    } while (0)

#include <ostream>

// Readable QString values in the messages of failed expectations.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
