// Which legal checks of the building as a whole each kind of intervention asks for. One table, read
// by the results window, the calculation report and the Law 10 report, so that a verdict a certifier
// signs is the same wherever it is printed.
#pragma once

// The checks of the building against its limits, in the order the verdict tables show them.
enum class ControlloLegge {
    TrasmissioneHT,          // H'T against its table by S/V and climatic zone
    AreaSolareEstiva,        // Asol,est/Asup utile
    FabbisognoRiscaldamento, // EPH,nd against the reference building
    EfficienzaRiscaldamento, // eta H
    EfficienzaAcs,           // eta W
    FabbisognoRaffrescamento,// EPC,nd
    EfficienzaRaffrescamento,// eta C
    PrestazioneGlobale,      // EPgl,tot
    QuotaRinnovabileAcs,     // renewable share of hot water
    QuotaRinnovabileTotale,  // renewable share of heating + hot water + cooling
    PotenzaRinnovabile,      // electric power of renewable plants
    RendimentoGeneratore,    // generator efficiency at full load, or the heat pump's COP
    QuotaRinnovabileClimatizzazione, // renewable share of heating + cooling (D.Lgs. 5/2026 renovations)
};
inline constexpr int NumeroControlliLegge = 13;

// Number of kinds of intervention (`ambito2015` 0..11, the items of the list "Ambito di intervento").
inline constexpr int NumeroAmbitiIntervento = 12;

// Whether `ambito2015` asks for `controllo`. A value outside the list (no kind chosen) asks for every
// check, so that nothing is waived by default.
bool ControlloRichiesto(int ambito2015, ControlloLegge controllo);
