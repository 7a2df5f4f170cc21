// The pick lists of the project's own records: the three zone tables, the placed structures, the
// opaque or glazed structure types and the bridge types, each shown in the list dialog "ricerca".
// One procedure over the tables; it leaves the shared answers as the other users of the list read
// them, and hands the chosen slot back.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The row picked in the last list, from 1 (0 after a list with nothing to pick).
extern int16_t IndiceEsitoDialogo;
// The number in the code of the row picked ("S12" gives 12).
extern int16_t NumeroEsitoDialogo;
// Entry r (from 1) is the slot shown on row r of the last list; entries 1..2000.
extern std::vector<int16_t> ElencoRicerca;

enum class ElencoProgetto {
    ZoneTermiche,
    ZoneTemperaturaCostante,
    ZoneNonRiscaldate,
    StruttureDisperdenti,
    StruttureOpache,       // project structure types "O"
    StruttureVetrate,      // project structure types "V"
    PontiTipo,             // project bridge types
};

// Lists the slots in use of `elenco` and lets the user pick one; `modo` is the form of the answer the
// dialog writes in EsitoDialogo ("zonet", "edilizie lt", "ponti lt", anything else "OK"). Returns the
// chosen slot, nullopt when the user cancelled or there was nothing to list: a zone list with nothing
// in use tells the user, opens no dialog and leaves EsitoDialogo "1"; the placed structures' list does
// the same silently; a type list opens empty, so the user can only cancel.
std::optional<int> ScegliDaElenco(ElencoProgetto elenco, const QString &modo = {});

std::optional<int> SelezionaZonaTermica();
std::optional<int> SelezionaZonaTemperaturaCostante();
std::optional<int> SelezionaZonaNonRiscaldata();
std::optional<int> SelezionaStrutturaDisperdente();
std::optional<int> RicercaStrutturaProgetto(bool vetrata = false);
std::optional<int> RicercaPonteProgetto();

// The zone lists reached by name through the dialog provider ("SelezionaZonaTermica", ...), answering
// "esito" and "indice" (the slot).
void RegistraElenchiProgetto();
