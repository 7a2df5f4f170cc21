// The thermal-bridge archive: its tables for the archive framework and its own rules.
#pragma once

#include "archives/controllore_archivio.h"

#include <span>

struct RecordPonteTermico;
struct SchedaArchivio;

const DescrizioneArchivio &ArchivioPontiTermici();
const SchedaArchivio &SchedaPontiTermici();

// A row of `PontiTermici` as the record the project window and the report read.
RecordPonteTermico PonteTermicoDaRiga(const RigaArchivio &riga);

// The colours of the diagram pictures, shown as the card's legend.
struct VoceLegendaPonti {
    int indice;
    const char *didascalia;
    int rosso, verde, blu;
};
std::span<const VoceLegendaPonti> LegendaPontiTermici();
