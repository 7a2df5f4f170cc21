// Result groups of the service modules (lighting, lifts, air-handling unit, cogeneration and its
// curves, label tables of the energy balances). Included by stato_calcolo.h inside the store's
// definition, after the store's array types; include engine/stato_servizi.h for the global names.
#pragma once

#include <QString>

#include <array>

inline constexpr int MaxCondotteCalcolo = 100;
using PerCondotta = std::array<float, MaxCondotteCalcolo + 1>;              // [duct 0..100]
using MesiCondotte = std::array<PerCondotta, MesiAnno + 1>;                 // [month][duct]
using PuntiCurva = std::array<float, 11>;                                  // [point 1..10]

struct RisultatiIlluminazione {
    MesiZone EnergiaIlluminazioneZone{}, EnergiaParassitaZone{};
    SerieMesi EnergiaIlluminazioneInterna{}, EnergiaParassitaInterna{}, EnergiaIlluminazioneEsterna{};
    SerieMesi FabbisognoIlluminazione{};
    SerieMesi EnergiaInternaEParassita{};   // the indoor lighting with its parasitic energy
    std::array<QString, MaxZoneCalcolo + 1> TestoDumpIlluminazione{};
    std::array<QString, 5> DescrizioniIlluminazione{}, SimboliIlluminazione{};   // rows 0..4
    float eta_2105_L = 0;

    bool operator==(const RisultatiIlluminazione &) const = default;
};

struct RisultatiTrasporto {
    SerieMesi FabbisognoAscensori{}, FabbisognoPiattaforme{}, FabbisognoMontacarichi{};
    SerieMesi FabbisognoScaleMobili{}, FabbisognoMarciapiediMobili{}, FabbisognoTrasporto{};
    std::array<QString, 6> DescrizioniTrasporto{}, SimboliTrasporto{};           // rows 0..5
    float eta_2105_T = 0;

    bool operator==(const RisultatiTrasporto &) const = default;
};

struct RisultatiUTA {
    SerieMesi EnergiaVentilatoreRipresa{}, EnergiaVentilatoreMandata{};
    PerZona PortataMeccanicaZona{}, PortataInfiltrazioneZona{}, PortataUTAZona{};
    PerZona RicambiN50Zona{}, CoefficienteSchermaturaZona{}, CoefficienteFacciataZona{};
    float PortataUTATotale = 0;
    PerCondotta DiametroEquivalenteCondotta{}, DiametroEquivalenteEsternoCondotta{};
    PerCondotta PortataZoneServiteCondotta{}, TrasmittanzaLineicaCondotta{};
    MesiCondotte TemperaturaInizioCondotta{}, TemperaturaAmbienteCondotta{}, TemperaturaFineCondotta{};
    float EfficienzaRecuperatore = 0;
    SerieMesi TemperaturaUscitaRecuperatore{}, EnergiaVentilazioneUTA{};
    SerieMesi EnergiaPompaCollegamentoCombustione{}, EnergiaPompaCollegamentoPDC{};
    float TotaleEnergiaPompaCollegamentoCombustione = 0, TotaleEnergiaPompaCollegamentoPDC = 0;
    std::array<QString, 4> DescrizioniVentilazione{}, SimboliVentilazione{};     // rows 1..3

    bool operator==(const RisultatiUTA &) const = default;
};

// The deficit (heat left to the main generator) and the auxiliaries' energy are the quantities the
// next pass reads: they live in GrandezzeTraPassi as Q_H_residuo_cogenerazione and Qaux_d_coge.
struct RisultatiCogenerazione {
    SerieMesi CogenerazioneFabbisognoACS{}, CogenerazionePerditeAccumulo{}, CogenerazioneFabbisognoTotale{};
    SerieMesi CogenerazioneAccumuloRichiesto{}, CogenerazioneRapportoAccumulo{};
    float CogenerazioneEnergiaAccumulo = 0;
    SerieMesi CogenerazioneOre{}, CogenerazionePotenzaMedia{}, CogenerazioneFattoreCarico{};
    SerieMesi CogenerazioneOreEquivalenti{}, CogenerazioneEnergiaElettrica{}, CogenerazioneEnergiaTermica{};
    SerieMesi CogenerazioneEnergiaCombustibile{}, CogenerazioneEnergiaCombustibileNominale{};
    ServiziMesi AllocazioneUsiTermiciCogeneratore{};   // the unit's fuel charged to heating and hot water
    // The hot water's share of the unit's load (its heat and its back-up's divide so).
    SerieMesi CogenerazioneQuotaACS{};

    bool operator==(const RisultatiCogenerazione &) const = default;
};

// Working performance curves of the cogeneration unit (kept for the whole run) and the derived ones.
struct CurveCogeneratore {
    PuntiCurva CurvaFattoreCarico{}, CurvaGamma{}, CurvaDelta{};
    PuntiCurva CurvaPotenzaElettrica{}, CurvaPotenzaTermica{}, CurvaPotenzaCombustibile{};

    bool operator==(const CurveCogeneratore &) const = default;
};

// Rows from 1: element 0 is unused.
struct LegendeBilanci {
    std::array<QString, 14> DescrizioniBilancioACS{}, SimboliBilancioACS{};                    // 1..13
    std::array<QString, 15> DescrizioniBilancioRiscaldamento{}, SimboliBilancioRiscaldamento{};  // 1..14
    std::array<QString, 11> DescrizioniScambiTermici{}, SimboliScambiTermici{};                // 1..10
    std::array<QString, 4> DescrizioniApporti{}, SimboliApporti{};                             // 1..3

    bool operator==(const LegendeBilanci &) const = default;
};

struct ModuliServizi {
    RisultatiIlluminazione illuminazione;
    RisultatiTrasporto trasporto;
    RisultatiUTA uta;
    RisultatiCogenerazione cogenerazione;
    CurveCogeneratore curve;
    LegendeBilanci legende;

    bool operator==(const ModuliServizi &) const = default;
};

