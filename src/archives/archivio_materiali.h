// The materials archive: its tables for the archive framework and its own rules.
#pragma once

#include "archives/controllore_archivio.h"

struct MaterialeArchivio;
struct SchedaArchivio;
struct TracciatoFisso;

const DescrizioneArchivio &ArchivioMateriali();
// The window's size, list columns and card boxes.
const SchedaArchivio &SchedaMateriali();

// The record of the old materials file (".qom"), which the old structure file embeds in its layers.
const TracciatoFisso &TracciatoQom();

// A row of `Materiali` as the project's material record, and back (the columns a save writes).
MaterialeArchivio MaterialeDaRiga(const RigaArchivio &riga);

// The conductivity/conductance option applied to what the box shows: the absolute value held within
// 0.0001..500 under its label, stored in the chosen quantity, the other set to 0. Answers the value.
double ScegliConduttanza(RigaArchivio &riga, bool conduttanza, const QString &testoCasella);
