// What the tables of sources of `datiCalcolo` share: the row form, the number forms of the complete
// schema's types and the project's lists the repeated elements walk.
#pragma once

#include "engine/vista_risultati.h"
#include "exports/ape2015/dati_calcolo.h"
#include "exports/valori_xml.h"

#include <QString>

#include <optional>
#include <vector>

struct StrutturaEdilizia;
struct TipoDatiProgetto;
struct ZonaTermica;
struct StrutturaEdiliziaTipo;

namespace fonti_calcolo {

using Valore = std::optional<QString>;
using C = ContestoDatiCalcolo;
using I = IndiciDatiCalcolo;

// A row whose value is an expression over the context `c` and the indices `i`.
#define RIGA(percorso, origine, espressione)                                                                         \
    FonteDatoCalcolo                                                                                                  \
    {                                                                                                                 \
        percorso, origine, [](const ContestoDatiCalcolo &c, const IndiciDatiCalcolo &i) -> std::optional<QString> {    \
            (void)c;                                                                                                  \
            (void)i;                                                                                                  \
            return espressione;                                                                                       \
        }                                                                                                             \
    }

// The fixed-decimal forms of the schema's decimal types.
inline QString D2(float v) { return FormattaNumeroXML(v, 2); }
inline QString D3(float v) { return FormattaNumeroXML(v, 3); }
inline QString D4(float v) { return FormattaNumeroXML(v, 4); }
// A store energy in MJ as kWh with two decimals.
inline QString KWh(float mj) { return FormattaNumeroXML(mj / 3.6f, 2); }
inline QString Testo(int n) { return QString::number(n); }

// A month's days in the calculation's year-less calendar.
int GiorniMese(int mese);

// The calculation's balance of a service in a month (1..12): its need, losses by subsystem, what its
// generators give and take in, its auxiliaries by subsystem.
const BilancioServizioMese &Bilancio(const VistaRisultati &r, ServizioBilancio servizio, int mese);
// The hot-water network's losses in a month (MJ), as the balance holds them: the pipes and branches,
// not the store (the storage block holds its own).
float PerditeReteAcs(const VistaRisultati &r, int mese);
// The carrier the heating block's fuel names (the boiler's beside a heat pump), and the hot water's: the
// heating's where its generator makes it, else its heater's. Each service's other carrier: the one of
// a generator that burns or draws something else beside the named one in some month (a heat pump
// beside its boiler, a heat pump's back-up boiler; the heating's biomass generator has a block of its
// own); Nessuno when none does.
VettoreBilancio VettoreRiscaldamentoBilancio(const TipoDatiProgetto &d);
VettoreBilancio VettoreAcsBilancio(const TipoDatiProgetto &d);
VettoreBilancio AltroVettoreRiscaldamento(const VistaRisultati &r, const TipoDatiProgetto &d);
VettoreBilancio AltroVettoreAcs(const VistaRisultati &r, const TipoDatiProgetto &d);

// The thermal zones in use, the cooled ones, the unheated and constant-temperature zones in use.
std::vector<int> ZoneInUso();
std::vector<int> ZoneRaffrescate();
std::vector<int> ZoneNonRiscaldateInUso();
std::vector<int> ZoneTemperaturaCostanteInUso();

// The schema's code of a zone's heating terminal (tipo_terminale_erogazione in the list of its room
// height); -1 when none is chosen.
int CodiceEmettitore(const ZonaTermica &z);

// The sum of the zones' net floor areas (superfice_utile).
float SuperficieUtileZone();

// The type of a placed structure, nullptr when its slot names none in use.
const StrutturaEdiliziaTipo *TipoStruttura(const StrutturaEdilizia &s);
bool Vetrata(const StrutturaEdilizia &s);
bool Opaca(const StrutturaEdilizia &s);
// A build-up `componenti` lists: layers with thickness, each with its conductivity (or conductance),
// specific heat and density.
bool StratigrafiaCompleta(const StrutturaEdiliziaTipo &t);

// Where a placed structure of a thermal zone stands in its room: one of the five boundaries.
enum class Confine { Nessuno, Esterno, NonClimatizzato, Climatizzato, Terreno, Interno };
Confine ConfineStruttura(const StrutturaEdilizia &s);
// The lists below are made once for a writing: the writer forgets them before and after it.
void AzzeraIndiceStrutture();
// The placed structures of thermal zone `zona` under `confine`, opaque or glazed, in slot order.
std::vector<int> StruttureZona(int zona, Confine confine, bool vetrate);
// The placed bridges carried by a structure of thermal zone `zona` under `confine`, in slot order.
std::vector<int> PontiZona(int zona, Confine confine);
// The id of the neighbouring space of a placed structure: "U3" unheated zone 3, "T2" constant-temperature
// zone 2.
QString IdAmbienteConfinante(const StrutturaEdilizia &s);

// The dispersing surfaces' totals: the structures of thermal zones whose boundary has a temperature
// difference (all but the internal one); the means weighted by area.
struct TotaliDisperdenti {
    float areaOpaca = 0, areaVetrata = 0;
    float mediaOpaca = 0, mediaVetrata = 0;
};
TotaliDisperdenti CalcolaTotaliDisperdenti();

// The lists of a plant's parts (defined with the plants' rows): its generators, the optional blocks of
// its generation, storage, air-handling unit, solar plant and distribution circuit, and the kind of
// generator written.
std::vector<int> GeneratoriImpianto(const C &c, const I &i);
std::vector<int> SeGenerazione(const C &c, const I &i);
std::vector<int> SeAccumuloSolare(const C &c, const I &i);
std::vector<int> SeUTA(const C &c, const I &i);
std::vector<int> SeSolareTermico(const C &c, const I &i);
std::vector<int> SeCircuitoIdraulico(const C &c, const I &i);
std::vector<int> SeCircuitoACS(const C &c, const I &i);
std::vector<int> SeGeneratoreCombustione(const C &c, const I &i);
std::vector<int> SeGeneratorePompaCalore(const C &c, const I &i);
std::vector<int> SeGeneratoreTeleriscaldamento(const C &c, const I &i);
std::vector<int> SeGeneratoreResistenza(const C &c, const I &i);
std::vector<int> SeGeneratoreBollitore(const C &c, const I &i);
std::vector<int> SeGeneratoreCogeneratore(const C &c, const I &i);

// A glazed type's second window, when the type has two (nserr 1) and the second has glass; its own Uw
// by the window calculation; its glazing's id in `componenti`.
bool SecondoInfisso(const StrutturaEdiliziaTipo &t);
float TrasmittanzaSecondoInfisso(const StrutturaEdiliziaTipo &t);
QString IdSecondoInfisso(int tipo);

// The schema's eight directions of a collector or module field (azimuth 0 south, negative toward east,
// by 45 degrees, E 2 .. W 6); 8 lying flat.
int OrientamentoCampo(float inclinazione, float azimut);

// The schema's fuel code of the project's fuel list (TipoCombustibile 0..11).
// The fuel (a code of DatiCombustibile) the balance has the hot water's own heater burn; before a
// calculation, the one its kind burns by the same rule.
int CombustibileScaldacquaBilancio(const VistaRisultati &r, const TipoDatiProgetto &d);
int CodiceCombustibile(int tipoCombustibile);

} // namespace fonti_calcolo
