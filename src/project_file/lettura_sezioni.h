// The sections of a project file, read into a project in the order the reader takes them. Included
// by the reader's .cpp files only.
#pragma once

#include "project_file/lettura.h"
#include "project_file/lettura_xml.h"

#include <map>

struct Progetto;

// Slot maps of the lists read, from each number in the file to the slot the record went to; the
// references between tables are taken through them once every list is in.
struct MappeSlot {
    std::map<int, int> zone;
    std::map<int, std::map<int, int>> spazi;   // per zone slot
};

struct StatoLettura {
    Progetto &p;
    RisultatoLettura &r;
    ContestoLettura &ctx;
    IndiceFigli &radice;           // the root's children, for the flat runs
    const pugi::xml_node &nodoRadice;
    MappeSlot mappe{};
};

// Brings a fresh project to the state a reading starts from: the defaults of a new project.
void PreparaProgettoDaLeggere(Progetto &p);

// Every section between the header and the plan, in reading order.
void LeggiSezioni(StatoLettura &s);
// After every section: references remapped to the compacted slots, conversions that need the whole
// project.
void ConcludiSezioni(StatoLettura &s);

// Sections, each also callable alone (tests).
void LeggiZoneTermiche(StatoLettura &s);
