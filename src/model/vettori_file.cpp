#include "model/vettori_file.h"

#include <cmath>
#include <iterator>

namespace {

// ENEA/CTI, "Poteri calorifici inferiori dei combustibili e fattori di emissione della CO2" for the
// certificate's yearly quantities (p.c.i. on UNI 10389-1:2009): natural gas 9.45 kWh/Sm³, LPG as the
// 70/30 propane-butane blend 26.78 kWh/Sm³, butane 32.25 kWh/Sm³, coal 7.92 kWh/kg, gas oil 11.86 kWh/kg,
// solid biomass 4.88 kWh/kg and liquid biomass 10.93 kWh/kg where the supplier declares none; the
// carriers the table gives in kWh (electricity, "other") counted so. Ethyl alcohol and turpentine are
// charged as liquid biomass, as their primary-energy factors are; petrol, which the table does not
// name, as "other". Carrier codes by the schemas' list (gas oil 14: code 4 is barred after 2016).
constexpr VoceVettoreFile Righe[] = {
    {1, "gasNaturale", 9.45, " Sm³", "4"},       // natural gas
    {2, "gpl", 26.78, " Sm³", "4"},              // LPG
    {14, "gasolio", 11.86, " kg", "2"},          // gas oil
    {3, "carbone", 7.92, " kg", "2"},            // coal
    {5, "biomasseSolide", 4.88, " kg", "2"},     // wood
    {2, "gpl", 32.25, " Sm³", "4"},              // butane
    {13, "altro", 1, " kWh", "3"},               // petrol
    {6, "biomasseLiquide", 10.93, " kg", "2"},   // ethyl alcohol
    {6, "biomasseLiquide", 10.93, " kg", "2"},   // turpentine
    {5, "biomasseSolide", 4.88, " kg", "2"},     // pellets
    {13, "altro", 1, " kWh", "3"},               // any other fuel
    {0, "energiaElettricaRete", 1, " kWh", "3"}, // electricity
};
constexpr int CodiceAltro = 10;

} // namespace

const VoceVettoreFile &VoceCombustibileFile(int codice)
{
    return codice >= 0 && codice < int(std::size(Righe)) ? Righe[codice] : Righe[CodiceAltro];
}

double QuantitaCombustibile(int codice, double MJ)
{
    const double q = MJ / (3.6 * VoceCombustibileFile(codice).kWhPerUnita);
    return std::isfinite(q) ? q : 0.0;
}

int TipoImpiantoPompaCalore(int sistema)
{
    switch (sistema) {
    case 0: return 4;   // "HP elettrica aria-aria"
    case 1: return 6;   // "HP elettrica acqua-aria"
    case 2: return 5;   // "HP elettrica aria-acqua"
    case 3: return 7;   // "HP elettrica acqua-acqua"
    default: return -1;
    }
}

int TipoImpiantoCaldaia(int tipoCaldaia)
{
    return tipoCaldaia == 2 ? tipo_impianto::CaldaiaCondensazione : tipo_impianto::CaldaiaStandard;
}

int TipoImpiantoBiomassa(int tipologia)
{
    switch (tipologia) {
    case 0:   // thermo-fireplaces, thermo-stoves and cookers loaded by hand
    case 4:   // fireplaces, closed inserts, stoves and cookers loaded by hand
    case 5:   // automatic, with a fan, heating the air: a pellet stove
        return tipo_impianto::StufaCaminetto;
    case 3: return tipo_impianto::CaldaiaCondensazione;
    default: return tipo_impianto::CaldaiaStandard;
    }
}

int TipoImpiantoScaldacqua(int apparecchio)
{
    switch (apparecchio) {
    case 0: case 1: case 2: case 12: return tipo_impianto::ScaldacquaIstantaneoGas;
    case 3: case 4: case 5: case 7: case 8: return tipo_impianto::ScaldacquaAccumuloGas;
    case 6: return tipo_impianto::BoilerElettrico;
    case 9: return tipo_impianto::SolareTermico;
    case 10: return tipo_impianto::Cogeneratore;
    case 11: return tipo_impianto::ScaldacquaPompaCalore;
    default: return -1;
    }
}
