// The one way to remove, copy and paste zones, placed structures and placed bridges, and to keep every
// link to the plan right after an entity left it. The sheets, their pop-up menus, the plan's entity
// delete and the take-off all go through here; each operation leaves the tables dense (used slots
// 1..k) and every bridge naming its own structure. None asks anything or refills a window: callers do.
#pragma once

#include <optional>

// The plan entity an element was linked to.
struct LegameEntita {
    int NumeroEntita = 0;   // 0 none
    int handleDXF = 0;      // 0 none (older files)
};

// The highest slot in use of each table; 0 when none is.
int UltimaZonaTermica();
int UltimaZonaTemperaturaCostante();
int UltimaZonaNonRiscaldata();
int UltimaStrutturaDisperdente();
int UltimoPonteDisperdente();

// Deletes placed structure n with the bridges it carries and compacts both tables; the bridges of the
// structures after n follow them. Returns the removed structure's entity link; nullopt (nothing
// changed) when slot n is out of range or free.
std::optional<LegameEntita> EliminaStrutturaDisperdente(int n);
// Deletes placed bridge n and compacts the bridges.
std::optional<LegameEntita> EliminaPonteDisperdente(int n);

enum class EsitoIncolla {
    Fatto,
    SorgenteLibera,      // the copied slot is not in use (deleted since it was copied)
    DestinazioneNonValida, // beyond the first free slot, or (zones) not the first free slot
    TabellaPiena,        // the copies would need more than the table's slots
};

// Thermal zone c copied into slot n, which must be the first free one: the whole record but its list
// choices, plus every structure that zone c owns directly (owner n in the copy) with its bridges,
// appended after the last ones in use. Refused before anything is copied when the copies do not fit.
EsitoIncolla IncollaZonaTermicaInSlot(int c, int n);
// Element `da` copied over element `a` (a used slot or the first free one). The copy has no plan link:
// two elements never claim one entity. Pasting an element onto itself changes nothing.
EsitoIncolla IncollaStrutturaDisperdenteInSlot(int da, int a);
EsitoIncolla IncollaPonteDisperdenteInSlot(int da, int a);

// Project structure type `codice` given to placed structure n: in use, no room link, the kind of
// equivalent area from the type; a glazed type on a structure whose shading factor Fc is still 0 sets
// it to 1 (0 would count as full movable shading). False when n or the type is out of range or the
// type is free.
bool AssegnaTipoStrutturaDisperdente(int n, int codice);
// Project bridge type `codice` given to placed bridge n: in use; length, structure and notes stay.
bool AssegnaTipoPonteDisperdente(int n, int codice);

// Entity k has left the plan: in the five tables a link to k is cleared and a link to a later entity
// moves down one number. Links by handle are resolved again by the plan afterwards.
void EntitaRimossa(int k);

// Every placed structure, every placed bridge and every zone of the three kinds back to its blank record
// (a thermal zone with its blank list choices). The plan take-off clears the project so before it
// creates its own elements.
void SvuotaStruttureEZone();
