// Where the archive lives: the settings of section "OrigineDati". The shell reads them at start and
// writes them back at exit; the options dialog edits them; ApriBaseDati reads the global copy.
#pragma once

#include <QString>

inline constexpr int TipoDatiFile = 0;    // SQLite file (the embedded default, in the user's data folder)
inline constexpr int TipoDatiODBC = 1;    // ODBC data source
inline constexpr int TipoDatiServer = 2;  // PostgreSQL server

inline constexpr const char *NomeFileArchivio = "DeruvodZoduzezerazo10ArchiviDati.db";

struct ImpostazioniOrigineDati {
    int TipoDati = TipoDatiFile;
    QString DatabaseName;     // full path of the archive file
    QString PwdArchivio;      // kept for the settings; an SQLite file has no password
    QString DNSString;        // data source name or whole ODBC connection string
    QString ServerSQL;        // server host, optionally ":port"
    QString DataBaseSQL;      // database on the server
    QString UserSQLServer;
    QString PwdSQLServer;

    bool operator==(const ImpostazioniOrigineDati &) const = default;
};

// The archive file in the user's data folder (CartellaDatiUtente), made from the stock at the first
// start.
QString PercorsoArchivioPredefinito();
// Where earlier versions kept it: beside the program.
QString PercorsoArchivioPrecedente();

ImpostazioniOrigineDati ImpostazioniOrigineDatiPredefinite();
// Reads the section, every key with its default; the two passwords, and an ODBC string that carries a
// password, from the secrets file (such a string found in clear in the settings is moved there).
ImpostazioniOrigineDati LeggiImpostazioniOrigineDati();
// Writes the section back; the two passwords, and an ODBC string with a password, go to the secrets
// file only. False when the secrets
// could not be written.
bool SalvaImpostazioniOrigineDati(const ImpostazioniOrigineDati &impostazioni);

// The settings of the run, read by ApriBaseDati (an empty DatabaseName means the file in the user's
// data folder). Filled by the shell with LeggiImpostazioniOrigineDati at start.
extern ImpostazioniOrigineDati OrigineDati;
