// The enabling rules of the two buttons of the biomass and cogeneration pages. What those pages show
// of the project is in the pages' own tables (the project window's).
#pragma once

#include <optional>

struct StatoPulsantiRinnovabili {
    bool datiAccumuloBiomasse;               // "Dati..." of the biomass storage
    std::optional<bool> curveCostruttore;    // "Imposta..." of the manufacturer's curves; none: unchanged
};
StatoPulsantiRinnovabili StatoPulsantiDatiRinnovabili();
