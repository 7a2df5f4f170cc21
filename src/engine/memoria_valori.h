// A small table of answers of a pure step kept by the bits of every input they were made from: an
// answer is taken again only for the same bits, so no change of the project ever makes one stale and
// none is emptied when the project changes. One table for the process, as the result store is one
// (the calculation runs on one thread). RipristinaStatoIniziale empties every table, so that the
// calculation after it is the one a fresh process makes, also when a table keeps a wrong answer.
#pragma once

#include <array>
#include <cstddef>

void RegistraMemoriaValori(void *memoria, void (*svuota)(void *));
void SvuotaMemorieValori();

template <class Voce, std::size_t N> class MemoriaValori {
public:
    MemoriaValori()
    {
        RegistraMemoriaValori(this, [](void *m) { static_cast<MemoriaValori *>(m)->voci_.fill(Voce{}); });
    }
    MemoriaValori(const MemoriaValori &) = delete;
    MemoriaValori &operator=(const MemoriaValori &) = delete;

    Voce &operator[](std::size_t i) { return voci_[i]; }

private:
    std::array<Voce, N> voci_{};
};
