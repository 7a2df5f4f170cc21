// The generator archive: its tables for the archive framework and its own rules (the two frames and
// the power caption by kind, the six coded lists, the auxiliaries' maximum, the boxes a save checks).
#pragma once

#include "archives/controllore_archivio.h"

struct GeneratoreArchivio;
struct SchedaArchivio;

const DescrizioneArchivio &ArchivioGeneratori();
const SchedaArchivio &SchedaGeneratori();

// A row of `Generatori` as the record the project window and the report read.
GeneratoreArchivio GeneratoreDaRiga(const RigaArchivio &riga);

// The frames of the card: combustion generator fields, heat pump fields.
inline constexpr int CorniceCombustione = 1;
inline constexpr int CornicePompa = 2;
// The power label's caption by kind (0 combustion generator, 1 heat pump).
QString DidascaliaPotenza(int tipo);
