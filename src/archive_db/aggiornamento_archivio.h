// Bringing an archive up to date: versioned migrations recorded in the table "VersioneSchema", each run
// once in a transaction of its own, then the few invariants of the data that every opening restores.
#pragma once

#include <QString>
#include <QStringList>

class ConnessioneSQL;

struct EsitoAggiornamento {
    bool archivioNuovo = false;     // the archive held none of the archive tables
    QStringList applicate;          // migrations applied by this opening
    QStringList fallite;            // "description: reason" of the migrations that failed (retried next time)
    QStringList avvisi;             // things left as they were, for the user to know
    bool riuscito() const { return fallite.isEmpty(); }
};

// Runs on `connessione` whatever is not yet recorded as done; a migration that fails is reported and
// does not hold back the others, but those that must follow it. An archive that holds none of the
// archive tables is created from scratch, with its regions, provinces and air-gap materials, and the
// corrections of old stock data are recorded as not needed in it. Afterwards the folded search
// columns that rows lack are filled, and every later insertion and record-set update on the
// connection writes them. Shows nothing.
EsitoAggiornamento AggiornaArchivio(ConnessioneSQL &connessione);

// The archive's upgrade at every opening, on the archive connection; tells the user, in one message,
// what failed. False when a migration failed.
bool AggiornaStrutturaArchivio();

// Versions recorded as done in an archive, ascending.
QList<int> VersioniApplicate(ConnessioneSQL &connessione);
// The highest version this program knows.
int UltimaVersioneArchivio();

inline constexpr const char *TabellaVersioni = "VersioneSchema";

// SQL condition that a REAL column equals `valore` as a single-precision number: every stored double
// that rounds to the same float matches, in any engine.
QString CondizioneRealeUguale(const QString &colonna, double valore);
