// The monthly results of the last calculation as "risultati.csv", written in developer mode into the
// developer folder: seven sections, ";" between cells, CR LF at the end of each line.
#pragma once

#include <QString>

#include <functional>

// The month and total cells of a title line: ";Gen" .. ";Dic" and ";Totale".
QString IntestazioneMesiDebug();
// Appends one row: the label, the twelve months (`valore` is called with 1..12, in megajoules) and
// their total; `kWh` divides by 3.6 and writes a zero as "-", otherwise a zero is an empty cell.
void ScriviRigaDebug(QString &testo, const std::function<float(int mese)> &valore, const QString &etichetta,
                     bool kWh);
// The whole text of the file for the unit setting `u_misura` (exactly "kWh" gives kilowatt-hours).
QString TestoRisultatiDebug(const QString &u_misura);
// Writes the file into `cartella`; false, after the error box, when it could not be written.
bool ScriviFileRisultatiDebug(const QString &cartella, const QString &u_misura);

// Makes the calculation's developer step write this file (the engine calls it by name).
void InstallaRisultatiDebug();
