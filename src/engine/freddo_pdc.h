// Cooling need and generation, and the heat pumps by bins: the steps the passes call by name, and the
// global names of their results.
#pragma once

#include "engine/stato_calcolo.h"
#include "engine/stato_fabbisogno.h"

#include <QString>

// Cooling need: set-point, effective temperatures and heat transfer of the cooling days, internal gains
// and the first balance (called by the hot-water and renewables pass).
void CalcolaFabbisognoRaffrescamento();
void CalcolaTemperatureEsterneRaffrescamento();
void CalcolaDispersioniRaffrescamento();
// Final balance of the pass, then the zone seasons (CalcolaBilancioRaffrescamento is in passi_calcolo.h).
void CalcolaStagioniZona();
// First and last cooling day of the building from its cooling days of each month 1..12.
void CalcolaDateStagioneRaffrescamento(const std::array<float, 13> &giorni);

// Cooling generation of the zones' plants (services pass).
void CalcolaRaffrescamento();
// What the heating heat pump does in cooling mode in a month, MJ (all 0 where it does not cool).
struct QuotaPompaCaloreRaffrescamento {
    bool presente = false;
    float fabbisogno = 0, perdita_emissione = 0, perdita_regolazione = 0, calore = 0, elettricita = 0, capacita = 0;
};
// The cooling service's month in the balance record: the zones' own chillers as CalcolaRaffrescamento
// left them and the heat pump's share. Each call sets the whole month.
void RegistraBilancioRaffrescamento(int m, const QuotaPompaCaloreRaffrescamento &pompa);
// True for a zone in use whose cooling a generator computes: its own chiller, or the heating heat pump
// that cools the zones without one.
bool ZonaRaffrescataBilancio(int z);
// A zone's cooling emission efficiency by its terminals, and its cooling control efficiency by its
// control kind: the same for whichever machine cools the zone.
float RendimentoEmissioneRaffrescamento(int terminali);
float RendimentoRegolazioneRaffrescamento(int regolazione);

// Heat pumps by bins. The services pass clears their results, then, for a heat-pump generator, runs
// CalcolaPDCBin and CorreggiPrestazioniPDC; the hot-water generation runs CalcolaPDCBinACS first.
void AzzeraRisultatiPDC();
void CalcolaPDCBin();
void CalcolaPDCBinACS();
void PreparaDatiRaffrescamentoPDC();
void CorreggiPrestazioniPDC();
// True for a zone in use without a cooling plant of its own: the one a heating heat pump that also
// cools serves (a zone with its own chiller keeps it).
bool ZonaRaffrescataDallaPDC(int z);
// After the project window has taken a new nominal power into `resa` (`miglioramenti_resa`): loads the
// default grid when the heat pump's grid holds no positive capacity or COP. True when it did, so the
// window shows the new grid and redraws its EER chart.
bool CaricaPrestazioniPDCPredefinite();
bool CaricaPrestazioniPDCInterventoPredefinite();

// Inputs that other steps fill (per zone and month over the calendar days unless said otherwise).
// The heating balance's whole-month gains and heat transfer, radiation to the sky, opaque solar gains,
// heat capacity and a_H are the heating need's (engine/stato_fabbisogno.h).
// Glazed solar gains of the cooling days.
extern MesiZone &Q_sol_w_raffrescamento;
// Hot-water and renewables pass: gains, heat transfer and heat transfer without ventilation of the
// cooling days.
extern MesiZone &Q_gn_C, &Q_ht_C, &Q_ht_C_tr;
// Air-handling unit: heat of its coil, supplied by the heating generator, MJ per month.
extern SerieMesi &fabbisogno_UTA_riscaldamento;

// Cooling need and seasons.
extern float &theta_int_set_C;
extern MesiZone &Qc_tr_mese_intero, &Qc_ve_mese_intero, &Qc_tr_netto, &Q_ht_C_mese_intero, &Q_ht_C_tr_mese_intero;
extern MesiZone &gamma_C_bilancio, &eta_C_bilancio, &Q_C_impianto, &FC_zona, &FH_zona, &rapporto_H_mese, &rapporto_C_mese;
extern MesiZone &giorni_riscaldamento_zona, &giorni_riscaldamento_zona_interi, &temperature_esterne_effettive_zona;
extern PerZona &a_C;
extern SerieMesi &Q_C_edificio_mese, &Q_C_edificio_mese_impianto, &GG_raffrescamento_edificio;

// Global names of these results.
extern PerZona &eta_e_C, &eta_rg_C, &QC_r_zona_tot;
extern MesiZone &QC_l_e_k_zona, &QC_l_rg_k_zona, &QC_r_zona, &Qmax_zona, &Qv_raff_zona, &Fk_zona;
extern MesiZone &EER_zona, &eta1_zona, &etaMM_zona, &Qe_l_zona, &QC_P_zona;
extern SerieMesi &QC_l_e_k, &QC_l_rg_k, &QC_r, &Qmax, &Qe_l, &QC_P, &Ene_ele_raff_zone;
extern SerieMesi &Q_PDC_soddisfatto, &Q_PDC_integrazione, &E_PDC_ingresso, &E_PDC_primaria, &COP_medio_mensile_PDC;
extern SerieMesi &energia_ambiente_PDC;
// The hot-water part of the heating heat pump's totals when it makes the hot water: heat covered, heat
// left to the back-up, electricity and ambient heat.
extern SerieMesi &Q_PDC_soddisfatto_W, &Q_PDC_integrazione_W, &E_PDC_ingresso_W, &energia_ambiente_PDC_W;
// The note for a heat pump whose bins with load lie more than 5 K beyond its declared source
// temperatures, naming the months and how far; empty when none does. Read after the calculation.
enum class PompaCaloreBin { Riscaldamento, ACSRiscaldamento, ACS };
QString AvvisoPDCFuoriDatiDichiarati(PompaCaloreBin pompa);
// Share of month m's back-up heat that is the hot water's (0 when nothing is left to the back-up).
float QuotaIntegrazioneACSPDC(int m);
extern float &E_PDC_ingresso_totale, &E_PDC_primaria_totale;
extern int &DatiPDCInsufficienti;
extern SerieMesi &Q_PDC_ACS_soddisfatto, &Q_PDC_ACS_integrazione, &E_PDC_ACS_ingresso, &E_PDC_ACS_primaria;
extern SerieMesi &COP_medio_mensile_PDC_ACS;
// Who makes what the hot-water heat pump leaves: the heating generator where it burns fuel, is a
// district substation or a biomass boiler (at its carrier and efficiency), the pump's own electric
// resistance beside a heating heat pump.
enum class IntegrazionePDCACS { Combustibile, Resistenza, Teleriscaldamento, Biomassa };
IntegrazionePDCACS IntegrazionePompaCaloreACS();
// The hot water made by a heat pump of its own (appliance kind 11), not by the heating plant.
bool PompaCaloreACSPropria();
extern QDate &primo_giorno_raffrescamento, &ultimo_giorno_raffrescamento;

// True when a thermal zone in use has a cooling plant, or else the heating heat pump also cools.
bool VerificaImpiantoRaffrescamento();
