// The carriers and generator kinds as the certificate and its files name them, one table for every
// writer: each fuel code of DatiCombustibile with the carrier code of the files' list, the element its
// yearly quantity goes under, the heating value the quantity is formed with and its unit; and the
// generator kinds (`tipoImpianto`) by the plant, by the schemas' own list.
// Ledger: tabelle_legge.md, "Heating values and CO2 factors for the certificate".
#pragma once

#include <QString>

struct VoceVettoreFile {
    int vettore;              // `vettoriEnergeticiUtilizzati/vettore` code
    const char *elemento;     // `prestazioneImpianti` element of the yearly quantity
    // ENEA/CTI's heating value for the certificate, kWh per unit; 1 for a carrier counted in kWh.
    double kWhPerUnita;
    const char *unita;        // the unit after the number on paper, with its leading blank
    const char *codiceUnita;  // `typeConsumoAnnuoUM`: 2 kg, 3 kWh, 4 Sm³
};

// The row of a fuel code (0..11, DatiCombustibile's); "other" for a code outside the list.
const VoceVettoreFile &VoceCombustibileFile(int codice);
// The yearly quantity, in the row's unit, of `MJ` of that fuel; 0 for no energy or a result that is not
// finite.
double QuantitaCombustibile(int codice, double MJ);
// The fuel code whose row the solid biomass of a biomass generator is charged at (wood and pellets share it).
inline constexpr int CombustibileBiomassaSolida = 9;

// `tipoImpianto` of `typeImpianto`.
namespace tipo_impianto {
inline constexpr int CaldaiaStandard = 0;
inline constexpr int CaldaiaCondensazione = 1;
inline constexpr int StufaCaminetto = 2;
inline constexpr int SolareTermico = 16;
inline constexpr int Cogeneratore = 18;
inline constexpr int Teleriscaldamento = 19;
inline constexpr int Ventilatori = 21;
inline constexpr int Altro = 31;
inline constexpr int ScaldacquaIstantaneoGas = 32;
inline constexpr int ScaldacquaAccumuloGas = 33;
inline constexpr int ScaldacquaPompaCalore = 35;
inline constexpr int BoilerElettrico = 36;
} // namespace tipo_impianto

// An electric heat pump by its system (`ComboTipologiaSistema` 0 air-air, 1 water-air, 2 air-water,
// 3 water-water): 4..7; -1 out of range.
int TipoImpiantoPompaCalore(int sistema);
// A fuel boiler by `TipoCaldaia` (2 condensing).
int TipoImpiantoCaldaia(int tipoCaldaia);
// A biomass generator by `biomasse.tipologia_generatore`: the stoves, fireplaces and thermo-stoves a
// stove, the condensing boiler a condensing boiler, the other boilers a boiler.
int TipoImpiantoBiomassa(int tipologia);
// A water heater of its own by `acqua_calda_tipo_apparecchio`; -1 for a kind the list does not hold.
int TipoImpiantoScaldacqua(int apparecchio);
