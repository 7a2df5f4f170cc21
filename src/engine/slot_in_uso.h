// The slots in use of the project's tables, gathered once for a building run so that its steps walk
// short lists instead of testing the flag text of every slot (a project made by New or read from a
// file holds a flag in every blank slot). A run does not change which slots are in use. While no
// holder lives, each request gathers them anew from the project as it is.
#pragma once

#include <array>
#include <vector>

struct StrutturaEdiliziaTipo;

struct SlotInUso {
    // Slots in use, in slot order.
    std::vector<int> zone, zoneNonRiscaldate, strutture, ponti, tipi;
    // By slot: true when in use (slot 0 never).
    std::array<bool, 101> zona{}, zonaNonRiscaldata{};
    std::array<bool, 201> tipo{};
    std::array<bool, 2001> struttura{}, ponte{};
    // Kind of every structure type slot, in use or not (see GenereTipo).
    std::array<char, 201> genere{};
};

// The gathering of the holder that lives, or a fresh one (taken anew at each call while none lives:
// walk its lists only inside a holder).
const SlotInUso &SlotUsatiCalcolo();

// While one lives, SlotUsatiCalcolo answers from one gathering; an inner holder keeps the outer one's.
class RaccoltaSlotInUso {
public:
    // A number of its own for each outermost holder while it lives; 0 while none lives.
    static unsigned InCorso();
    RaccoltaSlotInUso();
    ~RaccoltaSlotInUso();
    RaccoltaSlotInUso(const RaccoltaSlotInUso &) = delete;
    RaccoltaSlotInUso &operator=(const RaccoltaSlotInUso &) = delete;
};

// One flag of the gathering in force, or of the project's table while no holder lives. Slots out of
// range are not in use.
bool ZonaNonRiscaldataInUso(int n);

namespace slot_in_uso {
// The gathering in force; null while no holder lives.
extern const SlotInUso *inVigore;
// The project's flags, asked while no holder lives.
bool ZonaTermicaNelProgetto(int z);
bool StrutturaNelProgetto(int s);
} // namespace slot_in_uso

// Asked in the loops over zones and structures of every step of a pass, so answered inline.
inline bool ZonaTermicaInUso(int z)
{
    if (z < 1 || z > 100)
        return false;
    if (const SlotInUso *r = slot_in_uso::inVigore)
        return r->zona[std::size_t(z)];
    return slot_in_uso::ZonaTermicaNelProgetto(z);
}

inline bool StrutturaInUso(int s)
{
    if (s < 1 || s > 2000)
        return false;
    if (const SlotInUso *r = slot_in_uso::inVigore)
        return r->struttura[std::size_t(s)];
    return slot_in_uso::StrutturaNelProgetto(s);
}

// The kind of a structure type: its `tipos` without blanks when it is one letter ('O', 'V', 'S'),
// else 0. A type of the open project's table is answered from the gathering in force.
char GenereTipo(const StrutturaEdiliziaTipo &t);
