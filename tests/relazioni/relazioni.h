// What the relations share: the figures of a whole calculation that the law makes the same for the same
// building (needs, losses, auxiliaries, primary energy by service, the index, CO2, the limits, the class
// and the verdicts), their comparison within a tolerance, and the record of a break: the seed, what the
// project holds, the figures that differ, and the project files written out to be opened.
#pragma once

#include "generatore_progetti.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

struct Cifre {
    std::vector<std::pair<QString, double>> numeri;
    std::vector<std::pair<QString, QString>> esiti;   // the class and the verdicts
};

// The figures of the calculation the result store holds.
Cifre CifreCalcolo();

// The lines that differ beyond `tolleranza` (relative, with 0.01 absolute below it); none when they agree.
// Figures named in `escluse` are left out (a relation that cannot hold for them by law says why).
QStringList Differenze(const Cifre &a, const Cifre &b, double tolleranza, const QStringList &escluse = {});

// The open project as its file (written from the store as it stands).
QByteArray FileProgetto();

// `file` opened as the user opens a project file (written to a temporary folder and read): whether it
// was read; a refusal fails the test with the reader's message.
bool Riapri(const QByteArray &file);

// A break of `relazione` on project `p`: a test failure naming the seed, the project and the lines, and
// the two forms of the project written beside the test program as relazioni_rotte/<relazione>_<seme>_*.osv.
void SegnalaRottura(const char *relazione, const ProgettoGenerato &p, const QStringList &righe,
                    const QByteArray &primo, const QByteArray &secondo);

// The whole calculation of the open project, as the calculation command runs it.
void Calcola();

// The certificate's own data, which the generator leaves empty and the national file requires, filled
// as the export tests fill them; the generated project's use, dwellings, works, site and lifts kept.
void DatiDelCertificato();
