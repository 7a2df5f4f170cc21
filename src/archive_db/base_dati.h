// The archive connection of the run and the small queries through which the rest of the program
// reads single values of the archive.
#pragma once

#include "archive_db/origine_dati.h"
#include "platform/connessione_sql.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// The one connection to the archive, open from ApriBaseDati to ChiudiBaseDati.
ConnessioneSQL &ConnessioneArchivio();

// Opens the archive of OrigineDati and brings it up to date. A missing archive file is created (in
// an existing folder). When the archive cannot be opened the user is told why and chooses: try again,
// use another archive for this session only (the settings keep the configured one), or give up.
// False when no archive could be opened (the user gave up, or ten attempts failed): the program then
// ends. Once open, the climate archive of the model (archivioDatiClimatici) answers from it.
bool ApriBaseDati();
void ChiudiBaseDati();
// The archive open now cannot be written (its file or folder is read only): it was opened read only,
// and the commands that would change it refuse.
bool ArchivioInSolaLettura();
// True, with the reason told to the user, when the archive open now is read only: the command that
// asks would change it and stops.
bool RifiutaArchivioSolaLettura(const QString &titolo);

// Earlier versions kept the archive beside the program. At start, before ApriBaseDati: when the
// settings name that file (or no file) and the user's data folder has no archive yet, the file is
// copied there whole, checked, and becomes the archive of the settings; the user is told, with both
// paths. The original is left as it is. An ODBC source, a server or a file chosen elsewhere stay.
void TrasferisciArchivioPrecedente();

// What the shell offers when the user asks for another archive: a file dialog answering the path of
// an archive file, or an empty text when cancelled. Without one, the archive file in the user's data
// folder is used.
using SceltaArchivioAlternativo = std::function<QString(const QString &archivioFallito)>;
void ImpostaSceltaArchivioAlternativo(SceltaArchivioAlternativo scelta);

// Opens the source `o` on a connection of its own and closes it again: nothing when it opens, else
// the source and the reason, for the user. The archive connection of the run is not touched.
std::optional<QString> ProvaOrigineDati(const ImpostazioniOrigineDati &o);

// Path of the archive file open now (empty in the ODBC and server modes).
QString PercorsoArchivioAperto();

// Creates a new archive file at `percorso` with its tables, regions, provinces and air-gap materials.
// The file is built under another name and renamed into place, so a failure never leaves a partial
// archive; an existing file is never touched. False with the reason in `errore` on failure.
bool CreaArchivioVuoto(const QString &percorso, QString *errore = nullptr);

// First column of the first row of a query, as a single-precision number: 0 for no row and for NULL.
// `riuscito` tells a failed query from those (the query's failure also gives 0).
float LeggiValoreSQL(const QString &sql, const QVariantList &parametri = {}, bool *riuscito = nullptr);
// A query with bound parameters on the archive, every row in memory.
RisultatoSQL RigheSQL(const QString &sql, const QVariantList &parametri = {});

// Name of the capital of a province (two-letter code), trimmed; empty when there is none.
QString LeggiCapoluogoProvincia(const QString &sigla, bool *riuscito = nullptr);
// Region of a province, trimmed; empty for a blank code, a code no capital carries, or any failure.
QString LeggiRegioneProvincia(const QString &sigla);

// First column of the first row of a query on the regional code table "CodiciEmiliaRomagna.db"
// beside the program (read only); no value when the file, the row or a number is missing.
std::optional<int> LeggiCodiceEmiliaRomagna(const QString &sql, const QVariantList &parametri = {});
inline constexpr const char *NomeFileCodiciEmiliaRomagna = "CodiciEmiliaRomagna.db";

QString SostituisciVirgolaConPunto(const QString &testo);
