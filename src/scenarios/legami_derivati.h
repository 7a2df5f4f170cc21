// A page's binding table laid onto another record: the same rows (box, check, range, labels, patterns,
// filter, rounding, ...) with their element names mapped, and the few differences of the new page as
// overrides of single rows. The element names of the derived rows live as long as the program.
#pragma once

#include "model/legami.h"

#include <functional>
#include <span>
#include <vector>

// What differs in one row of the derived table, by box index; an unset member keeps the source's.
struct VarianteLegame {
    int indice = 0;
    bool togli = false;                          // the new page has no such box
    const char *etichetta = nullptr;             // another status-bar label
    const char *didascalia = nullptr;            // another caption
    bool cambiaSeguito = false;
    SeguitoLegame seguito{};                     // with cambiaSeguito: another follow-up
    bool cambiaMassimo = false;
    double (*massimoDaDati)() = nullptr;         // with cambiaMassimo: another maximum from the data
};

// Maps a source element to the derived one; nullptr keeps the row's element as it is.
using MappaElementi = std::function<const char *(const char *elemento)>;

// The rows of `sorgente`, in order, with their elements mapped (a mapped row lives in DatiProgetto)
// and the variants applied; rows a variant removes are left out.
std::vector<Legame> DerivaLegami(std::span<const Legame> sorgente, const MappaElementi &mappa,
                                 std::span<const VarianteLegame> varianti = {});

// A name kept for the program's lifetime (the element names of derived rows).
const char *NomePermanente(const QByteArray &nome);
