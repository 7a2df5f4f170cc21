// Helpers shared by the steps of the heating plant (emission, distribution, generation, chain).
#pragma once

#include "engine/slot_in_uso.h"
#include "engine/stato_calcolo.h"
#include "model/progetto.h"

#include <QString>

#include <array>
#include <vector>

// Writes `testo` whole as the developer file `nome`, in developer mode and when there is a folder.
void ScriviFileSviluppatore(const QString &nome, const QString &testo);

namespace impianto {

inline bool ZonaUsata(int z)
{
    return ZonaTermicaInUso(z);
}

inline int NumeroZoneUsate()
{
    int n = 0;
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        n += ZonaUsata(z) ? 1 : 0;
    return n;
}

inline bool GeneratoreAssente()
{
    return DatiProgetto.tipog.trimmed() == QLatin1String("A");
}

// Monthly mean outdoor temperature of the project's climate.
inline float TemperaturaEsterna(int m)
{
    return DatiProgetto.DatiClimatici.temperature_esterne[std::size_t(m)];
}

// Value at x of the line through (x1, y1) and (x2, y2).
inline float Retta(float x1, float y1, float x2, float y2, float x)
{
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

// The thermal zones in use that a list of served zones names (NumeriElencoZone), each once, in the
// list's order.
std::vector<int> ZoneServite(const QString &elenco);

// Design heat load (kW) of the zones in `zone`: the sum of (H_tr,adj + H_ve,adj) × (θi − θe,design),
// each zone at its own indoor temperature; a zone whose indoor temperature is not above the design
// outdoor one adds nothing.
float PotenzaProgettoZone(const std::vector<int> &zone);

// Oversizing factor F1 of a generator: its installed power `pn` (kW) over the design load it is
// asked (kW), one figure for the generator whatever the month. 0, read by the efficiency tables as
// no oversizing correction, when either power is not given (no power typed, no heated zone or no
// loss to cover).
float FattoreSovradimensionamento(float pn, float potenza_progetto);

// Electric power of auxiliaries that vary with the load factor beta between zero load, 30 % and full
// load; above full load the full-load power, below zero the zero-load power.
void PotenzaAusiliariCarico(float beta, float w0, float w_parziale, float w_pieno, float &w);

// Electricity of a biomass generator's auxiliaries over `giorni` days it runs (MJ): their power at the
// load factor of the heat `calore` (MJ) it gives in them over its power `pn` (kW) times those hours,
// between the zero-load, 30 % and full-load powers (W). Nothing without its power or a day.
float EnergiaAusiliariBiomassa(float pn, float w0, float w_parziale, float w_pieno, int giorni, float calore);

// The heat the zones' heating distribution takes in, month m (MJ).
float CaloreZoneDistribuzione(int m);

// The heat the heating distribution asks of its generator in month m before any pump's own heat is
// taken off (MJ): what the zones' distribution takes in and the network's net losses.
float CaloreDistribuzioneRiscaldamento(int m);

// Electricity of the heating distribution pump over a month (MJ), one rule for every step that charges
// or recovers it: a pump of kind `tipo` and electric power `potenza` (W) over `giorni` heating days.
// A constant-speed pump (kind 0) runs at its power through the heating hours (P t); a variable-speed
// pump (kind 1) at 0.6 of it times the generator's load factor, 0.6 FC P t, FC the heat the
// distribution asks of the generator, `calore` (MJ), over its useful power `potenza_utile` (kW) times
// the hours, within 0 and 1, 1 without a generator power; any other kind, no power or no heating
// days, nothing.
float EnergiaPompaDistribuzione(int tipo, float potenza, int giorni, float calore, float potenza_utile);
// The project's pump over month m's heating days, at the heat the distribution asks that month.
float EnergiaPompaDistribuzione(int m);

// The days of month m a district-heating substation is kept hot, by the service they serve: the
// heating days, and, when it also makes the hot water, the month's other days, the hot water's alone
// (a month it serves, a partly heated one too, it is kept hot throughout). Its losses and its
// auxiliaries run over these same days; a month it does not serve has none.
struct GiorniSottostazione {
    int riscaldamento = 0, acqua_calda = 0;
    int Totale() const { return riscaldamento + acqua_calda; }
};
// From a month's heating days and days of hot water, whether the substation makes the hot water and
// the heat the generator gave in the month (MJ): a month with no heating day is served only where the
// substation makes the hot water and gave heat in it.
GiorniSottostazione GiorniServizioSottostazione(int giorni_riscaldamento, int giorni_acqua_calda, bool fa_acqua_calda,
                                                float calore_generato);
// The project's substation in month m.
GiorniSottostazione GiorniServizioSottostazione(int m);

// Electricity of auxiliaries of power `potenza` (W) running every hour of `giorni` days (MJ); nothing
// without a power or a day.
float EnergiaAusiliariSottostazione(float potenza, int giorni);
// The project's substation's auxiliaries over `giorni` days of service: their power typed; nothing
// where no district network feeds the plant.
float EnergiaAusiliariSottostazione(int giorni);

// The share of a circulation pump's electricity it returns to the water as heat.
inline constexpr float QuotaRecuperataPompa = 0.85f;

// The pumps' heat given back to the heating water in month m (MJ), taken off the distribution's net
// losses: the store connection pump's, and the distribution pump's where the network's own losses are
// computed (UNI/TS 11300-2: k 0.85 there; the tabulated distribution efficiencies already hold it,
// k 0). Nothing in a month without heating days.
// From the month's heating days, whether the network's own losses are computed, the distribution
// pump's electricity in the month and the share of it returned, and the heat the store connection
// pump gave back (its own step's share of its electricity), MJ.
float CaloreRecuperatoPompeRiscaldamento(int giorni_riscaldamento, bool rete_calcolata, float pompa_distribuzione,
                                         float calore_collegamento, float quota = QuotaRecuperataPompa);
// The project's pumps in month m.
float CaloreRecuperatoPompeRiscaldamento(int m);

// Developer files of the plant steps: energies in the unit of the settings (MJ divided by 3.6 for
// "kWh"); they are written by the engine's one writer of developer files, ScriviFileSviluppatore.
float DivisoreUnita();
bool UnitaKWh();
// A record of a developer file: the label, the twelve monthly values (divided by `divisore`), each
// followed by ";" when `chiudi` is set and separated by ";" otherwise, then the year total when asked
// for, and two line breaks (the record's and the write's).
QString RigaMensile(const QString &etichetta, const SerieMesi &valori, const QString &formato, float divisore,
                    bool totale, bool chiudi);

// Adds a note once and marks the calculation as not valid (a data error the results cannot carry).
void NotaBloccante(const QString &testo);

// The seasonal mean water temperature (°C) of the terminal kinds 0..4 of the lists of pipes and zones
// (high- and low-temperature radiators, fan coils, embedded panels, constant-temperature primary
// circuits), where the terminals' design data do not give it (UNI/TS 11300-2).
inline constexpr std::array<float, 5> TemperaturaMediaTerminali = {52, 46, 38, 27, 70};

// The ratio of a fuel's gross to net calorific value, Hs/Hi, by fuel code: no boiler gives more heat
// than its fuel's gross calorific value, so no efficiency on the net one exceeds it. Fuels without a
// figure of their own are held to natural gas's, the highest of the fuels a boiler burns.
float RapportoPotereCalorifico(int combustibile);

} // namespace impianto
