// The sheet of one building structure: its data, its layers or window components, its pictures
// and, for glazed structures, the legend of the window symbols. The record and the pictures come in
// as arguments: a project type copied into an archive record, or the archive window's record.
#pragma once

#include "documents/genera_documento.h"

#include <QHash>
#include <QImage>
#include <QString>

class ControlloTesto;
struct StrutturaEdiliziaArchivio;

enum class IntestazioneSchedaStruttura {
    Progetto,   // "Struttura edilizia di progetto Codice S" n
    Archivio,   // the archive's current record, centred "Scheda struttura edilizia"
    Lotto,      // a sheet of the batch: a page break, no heading
};

struct ImmaginiSchedaStruttura {
    QImage schema;         // the section drawing of a project type
    QImage temperature;    // the archive window's temperature diagram of the record
    QImage glaser;         // and its Glaser diagram
};

void ScriviSchedaStrutturaRecord(ControlloTesto &ctl, const StrutturaEdiliziaArchivio &r, IntestazioneSchedaStruttura tipo,
                                 int n, const ImmaginiSchedaStruttura &immagini);
// n > 0: project structure type n, the archive's published record left as it is; n = 0: the
// published record (without the archive window's diagrams).
void ScriviSchedaStrutturaProgetto(ControlloTesto &ctl, int n);
// The published record as a sheet of the batch.
void ScriviSchedaStrutturaArchivio(ControlloTesto &ctl, const ImmaginiSchedaStruttura &immagini);

// The sheet generators for the dispatcher's built-in table; also installs the structure sheet behind
// the calculation report's entry point.
QHash<QString, GeneratoreDocumento> GeneratoriSchede();
