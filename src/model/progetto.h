// The open project: one struct holding every project table and the scalar project data. One global
// instance is the open project; the global names below are references to its members, so code reads
// as the project's own vocabulary. A load fills a fresh Progetto and replaces the open one only when it
// succeeds; a calculation's snapshot is a plain copy.
#pragma once

#include "model/piano_progetto.h"
#include "model/zone.h"

#include <array>
#include <memory>

inline constexpr int MaxZoneTermiche = 100;

// Tables are indexed from 1; slot 0 exists and is never used.
using TabellaZoneTermiche = std::array<ZonaTermica, MaxZoneTermiche + 1>;

struct Progetto {
    TabellaZoneTermiche ZoneTermiche{};
    PianoProgetto PianoDisegno{};

    bool operator==(const Progetto &) const = default;
};

// The open project. Its address never changes for the whole run.
Progetto &ProgettoAperto();

// Replaces the open project with `nuovo` (typically a project just read into a fresh instance).
// References to the open project's members stay valid.
void SostituisciProgettoAperto(Progetto &&nuovo);

// A fresh project on the heap: the tables are large, so never put a Progetto on the stack.
std::unique_ptr<Progetto> NuovaIstanzaProgetto();

// Global names of the open project's tables.
extern TabellaZoneTermiche &ZoneTermiche;

// Only "S" marks a slot in use; anything else (also an erased, empty flag) means free.
inline bool SlotUsato(const QString &usato) { return usato == QLatin1String("S"); }

// Number of thermal zones in use; since zones are dense it is also the highest slot in use.
int ContaZoneTermiche();
int ContaZoneTermiche(const Progetto &p);

// Restores the open project from `copia` when it goes out of scope, on every exit path. A calculation
// that changes the project for a reference run takes one of these first.
class CopiaProgetto {
public:
    CopiaProgetto();
    ~CopiaProgetto();
    CopiaProgetto(const CopiaProgetto &) = delete;
    CopiaProgetto &operator=(const CopiaProgetto &) = delete;

private:
    std::unique_ptr<Progetto> copia_;
};
