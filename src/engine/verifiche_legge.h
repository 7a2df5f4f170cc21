// Which legal checks of the building as a whole, and of its components, each kind of intervention asks
// for. One table each, read by the results window, the calculation report and the Law 10 report, so that a verdict a certifier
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
};
inline constexpr int NumeroControlliLegge = 12;

// Number of kinds of intervention (`ambito2015` 0..11, the items of the list "Ambito di intervento").
inline constexpr int NumeroAmbitiIntervento = 12;

// The checks of the single components of the envelope.
enum class ControlloComponente {
    Trasmittanza,   // U of the renovated elements against DM 26/06/2015 Appendice B Tabelle 1-4
    Divisori,       // U of the structures toward other dwellings against 0.8 W/m²K
    Yie,            // periodic transmittance
    GglSh,          // ggl+sh of the windows facing E through S to W, Appendice B Tabella 5
};
inline constexpr int NumeroControlliComponenti = 4;

// Whether `ambito2015` asks for the component check `controllo`; as below, no kind chosen asks for all.
bool ControlloComponenteRichiesto(int ambito2015, ControlloComponente controllo);

// Whether `ambito2015` asks for `controllo`. A value outside the list (no kind chosen) asks for every
// check, so that nothing is waived by default.
bool ControlloRichiesto(int ambito2015, ControlloLegge controllo);
