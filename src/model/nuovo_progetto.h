// Blank records, the deletes that follow a deleted zone, the compaction that keeps every table dense,
// and the reset of the open project for a new project.
#pragma once

#include "model/libreria.h"
#include "model/strutture.h"
#include "model/zone.h"

#include <QtContainerFwd>

#include <functional>

struct Progetto;

// Blank records. Each record type has one blank instance that only its reset routine writes; copying
// it into a slot frees the slot and gives it the defaults of a new element. Callers reset a blank
// before they copy it.
extern const ZonaTermica &ZonaTermicaVuota;                     // with its 200 spaces flagged "N"
extern const SelezioniZonaTermica &SelezioniZonaTermicaVuota;
extern const ZonaATemperaturaCostante &ZonaATemperaturaCostanteVuota;
extern const ZonaNonRiscaldata &ZonaNonRiscaldataVuota;
extern const StrutturaEdilizia &StrutturaDisperdenteVuota;
extern const PonteTermico &PonteDisperdenteVuoto;
extern const MaterialeStrato &MaterialeStratoVuoto;
extern const Serramento &SerramentoVuoto;
extern const StrutturaEdiliziaTipo &StrutturaEdiliziaVuota;
extern const PonteTermicoTipo &PonteTermicoVuoto;

// Rebuild the blank thermal zone, its blank choices and the blank constant-temperature and unheated
// zones.
void PreparaZonaTermicaVuota();
void PreparaStrutturaDisperdenteVuota();
void PreparaPonteDisperdenteVuoto();
// Rebuilds the blank material of a layer.
void PreparaStratoVuoto();
// Rebuilds the blank structure type (and the blank material and window it holds).
void PreparaStrutturaEdiliziaVuota();
void PreparaPonteTermicoVuoto();

// Blanks placed structure i and every bridge placed on it (with the blanks prepared). Flags are not
// tested: a matching record is blanked whether or not it was in use. It leaves holes: callers compact.
void EliminaStrutturaConPonti(Progetto &p, int i);

// What goes with a deleted zone n. Each blanks every placed structure owned by the zone or facing it,
// with the bridges placed on them; the one for a thermal zone also blanks the constant-temperature and
// unheated zones that border it, with their structures. They leave holes in the tables: callers use
// the EliminaZona... routines below, which compact afterwards.
void EliminaStruttureZonaTermica(int n);
void EliminaStruttureZonaTemperaturaCostante(int n);
void EliminaStruttureZonaNonRiscaldata(int n);

// Moves the constant-temperature and the unheated zones in use to slots 1..k in their order, blanks the
// other slots, and carries every code that names a moved zone along: owner and adjacency codes of the
// placed structures, positions of the pipes that run in an unheated zone. A structure's code that names
// a zone no longer in use is carried to a free slot, so that it never names another zone; a pipe that
// ran in such a zone gets position 0, since the next zone created would take that free slot. Returns
// where such a pipe is ("tubazione 2 del riscaldamento (posizione)"), for the caller's note.
QStringList CompattaZoneConfinanti();

// Carries every reference to a thermal zone along to the slot that `slot(n)` gives zone n: the owner
// codes of the placed structures and of the spaces, the bordering zones, the lighting zones, the ducts
// (where they run, the zones they serve, where they start), the zone each pipe serves, the zone the
// generator serves, the biomass plant's zones and the certificate's zone. Where `slot(n)` is 0 zone n is
// gone and the reference is cleared: 0 (for a pipe: every zone), -1 where the reference counts from 0,
// dropped from a list of zones; `tolto(dove, n)` hears of each. Records not in use are left alone. The
// zone delete and the project file reader both clear references this way.
void RimappaRiferimentiZoneTermiche(Progetto &p, const std::function<int(int)> &slot,
                                    const std::function<void(const QString &dove, int n)> &tolto);
// Moves the placed structures in use to slots 1..k in their order and blanks the other slots; every
// placed bridge follows its structure (a bridge whose structure is gone names none, 0), and so does a
// copied structure waiting to be pasted.
void CompattaStruttureDisperdenti();
// Moves the placed bridges in use to slots 1..k in their order and blanks the other slots.
void CompattaPontiDisperdenti();

// Deletes a zone with everything that goes with it and leaves every table dense: blanks the zone (a
// thermal zone also its choices), runs the deletes above and the three compactions in order. A thermal
// zone can be deleted only when it is the last one in use; the bordering zones can be deleted from any
// slot. They return false, changing nothing, for a slot out of range or not in use (or, for a thermal
// zone, not the last). The caller then refills the project window and marks the project changed.
bool EliminaZonaTermica(int n);
bool EliminaZonaTemperaturaCostante(int n);
bool EliminaZonaNonRiscaldata(int n);

// Resets the open project to a new project: every table blank or erased, the session state reset, the
// windows put back as for a project without a file.
void NuovoProgetto();

// One text per thermal zone in use, in slot order, for the zone lists of the windows: item i is zone
// i + 1. Numbers follow the locale.
QStringList RiempiElencoZone();

// Creates the project window when none exists, without loading or showing it.
void CaricaFormProgetto();

// Copy project structure type n, or project bridge type n (1..200), with its picture into the record
// that the archive sheets print; the record's archive identifier is left as it is.
void PreparaDatiStrutturaStampa(int n);
void PreparaDatiRecordStampa(int n);
