// Loads one building unit of the conventional certificate from the project file in which the unit was
// computed. The project in memory is never read or changed: everything comes from the unit's file.
#pragma once

#include <QByteArray>
#include <QString>

struct UnitaImmobiliareApeConvenzionale;

// The values of the unit for the boxes of its row.
struct UnitaCaricata {
    QString descrizione;
    float superficie = 0;
    float EPi = 0;
    float EPren = 0;
    float EPglnrenRif = 0;
};

// Fills `riga` and `caricata` from the document. 0 read; 10 not a project file of this program; -10 a
// project file older than version 10 (the user has been warned); -11 a value that is no number, or one
// for the row's boxes outside their range (the user has been told which). On any result but 0 neither
// `riga` nor `caricata` is touched.
int LeggiUnitaApeConvenzionale(const QByteArray &contenuto, UnitaImmobiliareApeConvenzionale &riga,
                               UnitaCaricata &caricata);

// The command of row `row` (0 to 59): reads `path` into that row of UnitaImmobiliariApeConvenzionale
// and the UnitaCaricata... globals. Besides the results above, -1 when the file cannot be read or the
// row does not exist.
int CaricaDatiProgettoApeConvenzionale(const QString &path, int row);
