// The steps of a building run, by the unit that computes them. A step that is not computed yet only
// reports its name to the environment's trace, so the order of a run can be seen and tested whole.
#pragma once

#include "engine/stato_calcolo.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct StrutturaEdiliziaTipo;

// Heating season and internal gains.
void CalcolaPeriodoRiscaldamento();
void CalcolaApportiInterni();
// Mean internal heat flow of each thermal zone in use, W, by the building's category: the one flow
// of both the heating and the cooling season.
PerZona FlussiApportiInterni();

// Heating-need balance: the heating pass and its regulation step.
void CalcolaFabbisognoRiscaldamento();
void CalcolaRegolazione();

// Envelope: heat-transfer coefficients.
void CalcolaTemperatureEsterneEffettive();
void CalcolaZoneNonRiscaldate();
void CalcolaCoefficienteH_D();
void CalcolaCoefficienteH_g();
void CalcolaCoefficienteH_a();
void CalcolaCoefficienteH_ve();
// While one lives, the envelope steps share one index of the structures and bridges in use instead of
// each building its own; the heating pass holds one across its steps, which do not change the project.
class IndiceInvolucroCondiviso {
public:
    IndiceInvolucroCondiviso();
    ~IndiceInvolucroCondiviso();
    IndiceInvolucroCondiviso(const IndiceInvolucroCondiviso &) = delete;
    IndiceInvolucroCondiviso &operator=(const IndiceInvolucroCondiviso &) = delete;

private:
    bool proprio_;
};
// While one lives (the three passes of one building run), the envelope terms that read only the
// project, which the passes leave as it is (the sky radiation, the structures' solar gains, the
// structures' dynamic properties and the zones' heat capacity, the unheated zones, the transmission
// coefficients H_D, H_g, H_a), are made at the first heating pass and
// kept by the next ones. Held on the stack of the run (CalcolaEdificio, after it clears the store),
// one in force for the process as the store is one: it never outlives the run, so a project changed
// between two runs is always read afresh, and a run started inside its passes (which clears the store
// again) makes the outer run make its terms again.
class InvolucroDeiPassi {
public:
    InvolucroDeiPassi();
    ~InvolucroDeiPassi();
    InvolucroDeiPassi(const InvolucroDeiPassi &) = delete;
    InvolucroDeiPassi &operator=(const InvolucroDeiPassi &) = delete;

    // True when a step may keep what it made at an earlier pass of these passes.
    static bool Tenuto();
    // Called when the heating pass has made every kept term.
    static void Fatto();
    // The notes the dynamic properties' step gave when it made its terms: each pass's notes start
    // empty, so a pass that keeps the terms gives them again.
    static void TieniNoteProprieta(std::vector<QString> note);
    static const std::vector<QString> &NoteProprieta();
    // The glazed area of each zone toward outside air the cooling steps read, from the same structures
    // as the kept terms: null until a step has kept it while the terms are kept.
    static const PerZona *AreeVetrate();
    static void TieniAreeVetrate(const PerZona &aree);
    // The solar power on each zone's opaque structures the hot-water pass sums from the structures'
    // kept gains, W: null until kept, as above.
    static const MesiZone *SolareOpaco();
    static void TieniSolareOpaco(const MesiZone &solare);
    // The interior lighting's energies (by zone and month, and their sums) with the bits of every
    // input that made them: a pass whose lighting reads the same bits takes them again. Null outside
    // these passes, or while the terms are not kept.
    struct Illuminazione {
        bool presente = false;
        std::vector<std::uint32_t> ingressi;
        MesiZone energia{}, parassita{};
        SerieMesi interna{}, parassita_interna{};
    };
    static Illuminazione *IlluminazioneTenuta();

private:
    void Dimentica();

    InvolucroDeiPassi *prima_;
    bool fatto_ = false;
    std::vector<QString> noteProprieta_;
    bool areeTenute_ = false, solareTenuto_ = false;
    PerZona aree_{};
    MesiZone solare_{};
    Illuminazione illuminazione_;
};

// Of the unheated zones in use, in slot order, those whose term `flussi` (by unheated zone and month)
// times the zone's coupling B_trl_z can be other than 0 for each zone: the ones it is coupled to, and
// any whose term is no ordinary number (a nil coupling times it is not 0). The steps that sum such
// products over every unheated zone walk these alone; the couplings and terms must stay as they were
// read while it is used.
class NonRiscaldateAccoppiate {
public:
    explicit NonRiscaldateAccoppiate(const std::array<std::array<float, 13>, 101> &flussi);
    std::span<const int> Di(int z) const
    {
        return {indici_.data() + inizio_[std::size_t(z)], indici_.data() + inizio_[std::size_t(z) + 1]};
    }

private:
    std::vector<int> indici_;
    std::array<std::size_t, 102> inizio_{};
};

// Envelope: radiation to the sky, solar gains, dynamic properties of the structures.
void CalcolaRadiazioneVersoCielo();
// `giorniZone` false leaves the terms over the zones' days to CalcolaApportiSolariSuiGiorniZone, for a
// pass that finds the zones' seasons after it.
void CalcolaApportiSolari(bool giorniZone = true);
// The solar gains' terms over each zone's days from the structures' and the unheated zones' sums of
// CalcolaApportiSolari, for days found since (those sums do not change with them).
void CalcolaApportiSolariGiorniZone();
// Only those over the zones' days (the calendar month's take no season).
void CalcolaApportiSolariSuiGiorniZone();
void CalcolaProprietaDinamiche();
// The internal areal heat capacity Ci of an opaque type, from its layers or as given with it.
float CapacitaInternaStrati(const StrutturaEdiliziaTipo &t);

// Hot water and renewables pass, hot-water need.
void CalcolaACSRinnovabili();
void CalcolaFabbisognoACS();

// The thermal zones' shares of a building's quantity, each zone's by its own base (index 0 and the
// zones not in use take none): where the bases add up to nothing, by the zones' useful floor area,
// and where those do too, equally; the shares of the zones in use add up to 1.
PerZona QuoteZone(const PerZona &parte);
// Each zone's share of the building's hot water: by its own daily volume (those the hot-water volume
// dialog gives the zones, which add up to the building's), else by its floor area, as the volume of
// a dwelling grows with its floor.
PerZona QuoteAcquaCaldaZone();

// Services pass.
void CalcolaServizi();
// Energy balance by carrier, primary energy and renewable share, division among the zones and EPI.
void CalcolaEnergiaPrimaria();
// The fuel a hot-water heater of its own burns, by its kind (a gas or LPG heater), MJ in month m (the
// year at 0), as the last balance delivered it; 0 where the heating generator makes the hot water.
float CombustibileApparecchioACSProprio(int m);
// Steps of the services pass computed by other units: performance indices, renewable obligations, the
// enthalpy of outdoor air and the latent energy of ventilation.
void CalcolaIndiciPrestazione();
void CalcolaObblighiRinnovabili();
void CalcolaEntalpiaAriaEsterna();
void CalcolaEnergiaLatenteVentilazione();
// True when lighting zones are defined and one in use has its own lighting installed.
bool VerificaIlluminazioneAutonoma();

// Cooling.
void CalcolaBilancioRaffrescamento();

// Photovoltaic irradiation and production.
void CalcolaIrradiazioneFotovoltaico();
void CalcolaProduzioneFotovoltaico();

// Heating plant: emission, distribution, generation, biomass and district heating, energy chain.
void CalcolaRendimentoEmissione();
// The name of emission terminal `terminale` in the list of rooms up to 4 m high or of those over 4 m;
// empty for a code neither list has.
QString NomeTerminaleEmissione(int terminale, bool oltre4m);
void CalcolaDistribuzione();
void CalcolaGenerazionePrecalcolata();
void CalcolaAusiliariGenerazione();
void CalcolaGenerazioneDirettiva();
void CalcolaGenerazioneAnalitica();
void ScriviRisultatiGenerazione();
void CalcolaBiomasse();
// The main biomass generator's input for the hot water it makes (services pass, after the hot-water
// generator step).
void CalcolaBiomasseACS();
// The auxiliaries of a main biomass generator that also makes the hot water, over every day it serves
// either (services pass, once the hot water's heat stands, before the auxiliaries' balance).
void CalcolaAusiliariBiomasse();
// The biomass generator's own generation efficiency in month m (one figure for the year, from its
// kind, its declared value and its oversizing): 0 in a month without heating days.
float RendimentoBiomassaMese(int m);
void CalcolaTeleriscaldamento();
void CalcolaCatenaRiscaldamento();
// Refuses the calculation where a control, distribution or generation efficiency of 0 meets heat the
// building asks, naming the zone; run once the pass's chain stands.
void RifiutaRendimentiNulli();
// Default electric power of the generator's auxiliaries, kW, for the plant page.
float CalcolaPotenzaAusiliariGeneratore();

// The driver's choice of the reference building's tables for this calculation (TabelleRiferimentoPer):
// the national set, or Lombardia's.
void CaricaParametriRiferimentoNazionali();
void CaricaParametriRiferimentoLombardia();

// Reference-building runs. `con_stato` != 0: the run puts back what its reference wrote.
// `impianti_standard` set: the class's reference, with the standard plants in place of the building's.
// The project becomes its reference building; the values it held are handed back (writing them with
// ScriviValoriRiferimento puts it back).
struct ValoriRiferimento;
ValoriRiferimento ApplicaValoriRiferimento(int usa_valori_2015, int impianti_standard = 0);
void CalcolaValoriLimiteRiferimento(int anno, int con_stato, int usa_valori_2015);
void CalcolaIndiceRiferimentoClasse(int con_stato, int usa_valori_2015);

// Performance indices, legal checks, post-calculation checks.
void CalcolaCoefficienteScambioGlobale();
void CalcolaAreaSolareEstiva();
void CalcolaIndiciLegge();
void VerificaDatiCalcolo();

// Label tables of the energy balances (hot water, heating, lighting, ventilation, lifts).
void InizializzaLegendeBilanci();
void ImpostaEtichetteIlluminazione();
void ImpostaEtichetteUTA();
void InizializzaLegendaAscensori();

// Results dump of developer mode: runs the writer installed by the tools, nothing when none is.
void ScriviRisultatiDebug();
void ImpostaScrittoreRisultatiDebug(void (*scrittore)());
