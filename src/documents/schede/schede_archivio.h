// The sheets of an archive record (generator, material, thermal bridge) as a two-column table, and the
// legend picture of the thermal-bridge diagrams. Each writer takes the record it prints.
#pragma once

#include <QByteArray>
#include <QImage>

class ControlloTesto;
struct GeneratoreArchivio;
struct MaterialeArchivio;
struct RecordPonteTermico;

// `immagine` is the picture the generator archive window shows (empty for none).
void ScriviSchedaGeneratore(ControlloTesto &ctl, const GeneratoreArchivio &g, const QByteArray &immagine);
void ScriviSchedaMateriale(ControlloTesto &ctl, const MaterialeArchivio &m);
// Code 0: the archive's record; n > 0: project bridge type Pn.
void ScriviSchedaPonteTermicoRecord(ControlloTesto &ctl, const RecordPonteTermico &p, int codice);
void ScriviSchedaPonteTermicoSenzaTitolo(ControlloTesto &ctl, const RecordPonteTermico &p);
// Project bridge type n as the report prints it; the archive's published record is left as it is.
void ScriviSchedaPonteTermicoProgetto(ControlloTesto &ctl, int n);

// The legend of the thermal-bridge diagrams' colours, drawn by the program.
QImage ImmagineLegendaPonti();
