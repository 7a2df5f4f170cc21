// The names by which the results window and the reports read the result store: each is a reference
// into the store under the name those readers give the quantity, beside the store's own name. Energies
// in MJ; months 1..12; per-zone arrays are [month][zone]; ValoriServizi arrays by month hold the year
// in element 0.
#pragma once

#include "engine/stato_calcolo.h"

// ---- Envelope and gains of the building ---------------------------------------------------------
extern SerieMesi &QH_D_Mese;            // Qt_Mese: transmission to the outside
extern SerieMesi &Extraflusso_Mese;     // Q_r_zona_edificio: radiation to the sky
extern SerieMesi &Extraflusso_U_Mese;   // Q_r_znr_edificio: the same of the unheated zones
extern SerieMesi &Qsol_op_Mese;         // Q_sol_op_risc_edificio: opaque solar gains, heating days
extern SerieMesi &Qsol_w_Mese;          // Q_sol_w_risc_edificio: glazed solar gains, heating days

// ---- Heating chain ------------------------------------------------------------------------------
extern SerieMesi &QH_nd_Mese;           // Q_H_edificio_tot_mese
extern SerieMesi &QH_l_e_Mese;          // Q_l_e_mese
extern SerieMesi &QH_l_rg_Mese;         // Q_l_rg_mese
extern SerieMesi &QH_l_d_Mese;          // Q_l_d_mese
extern SerieMesi &QH_d_out;             // Qgn_out_Mese_positivo: generation output, negatives as 0
extern SerieMesi &QH_l_gn_Mese;         // Q_l_gn_mese
extern SerieMesi &QH_gn_in_Mese;        // Qgn_in_Mese
extern SerieMesi &QHW_gn_in_Mese;       // Qgn_in_HW (element 0: the year)
extern SerieMesi &EH_aux_Mese;          // Ene_ele_tot_aux_risc
extern SerieMesi &EH_ph_in_Mese;        // E_PDC_ingresso: electricity into the heating heat pump

// ---- Cooling ------------------------------------------------------------------------------------
extern SerieMesi &QC_nd_Mese;           // Q_C_edificio_mese
extern SerieMesi &QC_l_e_Mese;          // QC_l_e_k
extern SerieMesi &QC_l_rg_Mese;         // QC_l_rg_k
extern SerieMesi &QC_d_out_Mese;        // QC_r: what the cooling generation delivers
extern SerieMesi &E_el_C;               // Qe_l: electricity of the cooling generation

// ---- Hot water and solar thermal ----------------------------------------------------------------
extern SerieMesi &QW_gn_out_Mese;       // QW_gn_out
extern SerieMesi &QW_l_gn_Mese;         // QW_gn_Mese: generation losses of the hot water
extern SerieMesi &QW_eccesso_Mese;      // QW_eccesso_solare
extern float &QW_eccesso_tot;           // QW_eccesso_solare_tot
extern SerieMesi &QW_integrazione_Mese; // QW_integrazione
extern SerieMesi &QW_gn_in_termica;     // fab_ACS_in: heat into the hot-water generator
extern SerieMesi &IntegrazioneMeseACS;  // Q_PDC_ACS_integrazione

// ---- Efficiencies -------------------------------------------------------------------------------
extern MesiZone &RendimentoEmissioneZona;     // rendimento_emissioneMese
extern MesiZone &RendimentoRegolazioneZona;   // rendimento_regolazioneMese
extern SerieMesi &RendimentoDistribuzioneMese;  // rendimento_distribuzione_mese_riepilogo
extern SerieMesi &RendimentoGenerazioneMese;    // rendimento_generazione_mese
extern SerieMesi &COPMedioMese;               // COP_medio_mensile_PDC

// ---- Energy balance by carrier ------------------------------------------------------------------
extern ServiziMesi &energia_elettrica_ausiliari;      // fabbisogno_elettrico_ausiliari
extern ServiziMesi &AusiliariPerServizio;             // fabbisogno_elettrico_ausiliari
extern ServiziMesi &energia_elettrica_totale;         // fabbisogno_elettrico_totale
extern ServiziMesi &ripartizione_energia_elettrica;   // ripartizione_fabbisogno_elettrico
extern ServiziMesi &producibilita_per_servizio;       // produzione_in_situ_servizi
extern ServiziMesi &allocazione_termica_cogeneratore;   // AllocazioneUsiTermiciCogeneratore
extern ServiziMesi &allocazione_elettrica_cogeneratore; // AllocazioneUsiElettriciCogeneratore
extern ServiziMesi &energia_biomasse_onsite;          // energia_biomassa

// ---- Biomass and district heating ---------------------------------------------------------------
extern SerieMesi &Qgn_out_biomasse;     // Q_gn_out_bio
extern SerieMesi &Ql_gn_biomasse;       // Q_bio_l
extern SerieMesi &Ql_gn_s_biomasse;     // Q_bio_accumulo
extern SerieMesi &Q_gn_in_biomasse;     // Q_bio_in
extern SerieMesi &Qgn_aux_el_biomasse;  // Q_bio_aux
extern SerieMesi &Qll_ss_env;           // Q_tele_l
extern SerieMesi &Qss_in;               // Q_tele_in: the substation's input passed on to generation

// ---- Cogeneration -------------------------------------------------------------------------------
extern SerieMesi &QW_d_out_CG;                 // CogenerazioneFabbisognoACS
extern SerieMesi &Ql_CG_s;                     // CogenerazionePerditeAccumulo
extern SerieMesi &QCG_ter_out;                 // CogenerazioneFabbisognoTotale
extern SerieMesi &QCG_s_design;                // CogenerazioneAccumuloRichiesto
extern SerieMesi &alpha_CG;                    // CogenerazioneRapportoAccumulo
extern SerieMesi &periodo_attivazione_CG;      // CogenerazioneOre
extern SerieMesi &potenza_termica_picco_CG;    // CogenerazionePotenzaMedia
extern SerieMesi &fattore_carico_CG;           // CogenerazioneFattoreCarico
extern SerieMesi &ore_funzionamento_CG;        // CogenerazioneOreEquivalenti
extern SerieMesi &energia_elettrica_CG;        // CogenerazioneEnergiaElettrica
extern SerieMesi &energia_termica_uscita_CG;   // CogenerazioneEnergiaTermica
extern SerieMesi &energia_termica_entrata_CG;  // CogenerazioneEnergiaCombustibile
extern SerieMesi &energia_integrazione_CG;     // CogenerazioneDeficit
extern SerieMesi &energia_combustione_CG;      // CogenerazioneEnergiaCombustibileNominale
extern SerieMesi &energia_ausiliari_CG;        // CogenerazioneEnergiaAusiliari

// ---- Legal checks and the reference building ----------------------------------------------------
extern float &Asol_est;                 // A_sol_est
extern int &YieCalcolato;               // Yie_applicabile: nonzero when a structure gave Yie
extern float &EP_H_nd_lim;              // EP_H_nd_rif
extern float &EP_C_nd_lim;              // EP_C_nd_rif
extern float &EP_W_nd_lim;              // EP_W_nd_rif
extern ValoriServizi &EPI_nren_lim;     // EP_nren_rif
extern ValoriServizi &EPI_tot_lim;      // EP_tot_rif
extern float &eta_2105_H_lim;           // eta_H_rif
extern float &eta_2105_C_lim;           // eta_C_rif
extern float &eta_2105_W_lim;           // eta_W_rif
extern float &COP_lim;                  // COP_riferimento: the minimum COP of a replaced heat pump
