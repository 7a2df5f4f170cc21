// Archive exchange files: each archive table written to XML files of at most 60 records (named
// "<name>_001.xml", "<name>_002.xml", ...) and read back into the same table of another archive.
#pragma once

#include <span>

#include <QString>
#include <QVariantMap>

// Writes the table `tabella` ("Materiali", "DatiClimatici", "StruttureEdilizie", "PontiTermici",
// "Generatori"): the whole table when `chiave` is below 1, otherwise the row with that key. `percorso`
// is the path chosen in the save dialog (".xml" is replaced by the file numbers). Files of an earlier
// export under the same name beyond the new set are removed, so a set never mixes two exports; when a
// file cannot be written nothing of the earlier set is lost and the user is told. False on failure
// (no row is no failure).
bool EsportaArchivioXML(const QString &percorso, const QString &tabella, int chiave);

// Writes one record as it stands, not as the archive holds it (the edits of a card), into the exchange
// file `percorso`, which the import reads back as a new record. The reason of a failure, or an empty
// text.
QString ScriviRecordScambioXML(const QString &percorso, const QString &tabella, const QVariantMap &riga);

// Records processed by the last import.
extern int NumeroRecordImportati;

// Adds the records of an exchange file to `tabella`, each as a new row. A file of a numbered set
// brings the whole set, every file of it or none. Everything goes in one transaction: a file that is
// missing, damaged or holds unknown columns, or a record that cannot be stored, leaves the archive as
// it was, with a message. Records the archive already holds with the same data are counted first and
// the user chooses to leave them out (the default), take them again, or import nothing; the summary
// says how many there were. 0 when the import ran (also when the user declined it at a question about
// data already loaded), 10 when nothing was imported because of the file.
// A number of the file whose text is not a whole finite number is stored as the rules of the file read
// it and named in the import's summary; but a record with a number outside the range `intervalli` gives
// its column (the archive card's box), or with a text that is no number read as a value outside it, is
// left out, named in the summary, and the other records are imported.
struct IntervalloColonna {
    QString colonna;
    double minimo, massimo;
};
int ImportaArchivioXML(const QString &percorso, const QString &tabella, std::span<const IntervalloColonna> intervalli = {});

// Comment line of the files the program writes for its own use.
QString CommentoFileXML();
