// The restore of archive tables from a restore database: an SQLite file whose tables have the
// columns of the archive's tables of the same name.
#pragma once

#include <QString>
#include <QStringList>

class ConnessioneSQL;

// Replaces every row of the tables `tabelle` ("Materiali", "DatiClimatici", "PontiTermici",
// "Generatori", or "StruttureEdilizie" followed by "Strati") with the rows of the same tables of the
// restore file, opened read-only; the keys are copied as they are, the first table is emptied (the
// layers go with their structures through the cascading key) and the tables are filled in the order
// given. Everything runs in one transaction on `archivio`: any failure (a table or its key column
// missing from the file, a row the archive refuses) rolls it back and leaves the archive as it was,
// with the reason in `errore`. A column of the archive that the file lacks is left empty; columns
// that the archive derives (the folded search copies) are computed, not copied. On a server the
// key numbering continues after the highest key restored.
bool RipristinaTabelleArchivio(ConnessioneSQL &archivio, const QString &fileRipristino, const QStringList &tabelle,
                               QString *errore = nullptr);
