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
extern float &EP_C_tot;                 // EPI_tot[0].C: the cooling share of the year's total index
extern float &EP_gl_tot;                // EPI_tot[0].Totale
extern float &EP_C_tot_lim;             // EP_tot_rif.C (a negative value reads as 0 to the checks)
extern float &EP_gl_tot_lim;            // EP_tot_rif.Totale
// The PV electricity the auxiliaries of H, C and W take and what their shares leave over, MJ: not
// the building's use and export (FotovoltaicoUtilizzatoAnno, FotovoltaicoEsportatoAnno).
extern float &E_el_pv_insitu_tot;       // fv_utilizzata[0]
extern float &E_el_pv_exp_tot;          // fv_eccedente[0]
// From the last calculation's balance by carrier, MJ: the year's PV electricity that leaves the
// building, and what of the year's production the building uses (production less export).
float FotovoltaicoEsportatoAnno();
float FotovoltaicoUtilizzatoAnno();
// The PV electricity each service uses on site in month m (1..12), MJ: its share of the month's
// production less what of that share it exports (`energia_elettrica_onsite` holds the whole share).
ValoriServizi FotovoltaicoUtilizzatoMese(int m);
// The same of a month's own figures (MJ): each service's on-site PV less its PV export, not below 0; the
// total leaves out lighting and lifts unless `illuminazione_trasporto`.
ValoriServizi FotovoltaicoUtilizzatoMese(const ValoriServizi &in_situ, const ValoriServizi &esportato,
                                         bool illuminazione_trasporto);
// A month's PV export by service (MJ): each service's share of the production `produzione` above its
// electricity need, within what the balance exports for it (`esportata`); a month without any need
// exports its whole production, within the balance's export.
ValoriServizi FotovoltaicoEsportatoMese(float produzione, const ValoriServizi &fabbisogno,
                                        const ValoriServizi &ripartizione, const ValoriServizi &esportata);
// Nonzero when a placed opaque structure of a zone in use has layers or a typed Yie, whichever way the
// zone's heat capacity is taken.
extern int &YieCalcolata;

// ---- Zone heat balances: the activation period ------------------------------------------------------
extern MesiZone &gamma_H_mese_intero;   // rapporto_H_mese: whole-month gains over losses
extern MesiZone &gamma_H_inizio_mese;   // rapporto_H_inizio_mese
extern MesiZone &gamma_H_fine_mese;     // rapporto_H_fine_mese
extern MesiZone &gamma_H1_mese;         // rapporto_H_minore
extern MesiZone &gamma_H2_mese;         // rapporto_H_maggiore
extern MesiZone &f_H_mese;              // FH_zona
extern MesiZone &GG_H_reali_mese;       // giorni_riscaldamento_zona
extern MesiZone &GG_H_arrotondati_mese; // giorni_riscaldamento_zona_interi
extern MesiZone &GG_H_calcolo_mese;     // GGme_zona
extern MesiZone &inv_gamma_C_mese_intero;  // rapporto_C_mese: whole-month losses over gains
extern MesiZone &inv_gamma_C_inizio_mese;  // rapporto_C_inizio_mese
extern MesiZone &inv_gamma_C_fine_mese; // rapporto_C_fine_mese
extern MesiZone &inv_gamma_C1_mese;     // rapporto_C_minore
extern MesiZone &inv_gamma_C2_mese;     // rapporto_C_maggiore
extern MesiZone &f_C_mese;              // FC_zona
extern MesiZone &T_attivazione_mese;    // temperature_esterne_effettive_zona

// ---- Zone heat balances: heating --------------------------------------------------------------------
extern MesiZone &Qh_sol_w_mese_intero;  // Q_sol_w_mese: whole months
extern MesiZone &Qh_sol_U_mese_intero;  // Q_sol_znr_mese
extern MesiZone &Qh_gn_mese_intero;     // Q_gn_mese_intero
extern MesiZone &Qh_sol_op_mese_intero; // Q_sol_op_mese
extern MesiZone &Qh_trasm_mese_intero;  // Q_tr_base_convenzionale
extern MesiZone &Qh_extra_mese_intero;  // Q_r_zona_convenzionale
extern MesiZone &Qh_extra_U_mese_intero;  // Q_r_znr_convenzionale
extern MesiZone &Qh_ve_mese_intero;     // Q_ve_convenzionale
extern MesiZone &Qh_ht_mese_intero;     // Q_ls_convenzionale
extern MesiZone &Qh_gn_mese;            // Q_gn_H: heating days
extern MesiZone &Qh_sol_op_mese;        // Q_sol_op_risc
extern MesiZone &Qh_trasm_mese;         // Q_tr_base_zona
extern MesiZone &Qh_trasm_sol_op_mese;  // Q_tr_netto_zona
extern MesiZone &Qh_extra_mese;         // Q_r_zona
extern MesiZone &Qh_extra_U_mese;       // Q_r_znr
extern MesiZone &Qh_ht_mese;            // Q_ls_H
extern MesiZone &Qh_nd_eff_mese;        // Q_H_impianto_mese: the need the plant serves
extern MesiZone &Qh_primo_mese;         // Q_H_netto_zona
extern MesiZone &Qh_l_e_mese;           // Q_l_e_zona
extern MesiZone &Qh_l_rg_mese;          // Q_l_rg_zona
extern MesiZone &Qh_d_out_mese;         // Q_e_in: what leaves the distribution
extern MesiZone &Qh_l_d_mese;           // Q_l_d_zona
extern MesiZone &Qh_d_in_mese;          // Q_d_in_catena

// ---- Zone heat balances: cooling --------------------------------------------------------------------
extern MesiZone &Qc_sol_w_mese;         // Q_sol_w_raffrescamento
extern MesiZone &Qc_sol_U_mese;         // Q_sol_znr_raff
extern MesiZone &Qc_gn_mese;            // Q_gn_C
extern MesiZone &Qc_sol_op_mese;        // Q_sol_op_raffrescamento
extern MesiZone &Qc_trasm_sol_op_mese;  // Qc_tr_netto
extern MesiZone &Qc_extra_mese;         // Q_r_zona_raffrescamento
extern MesiZone &Qc_extra_U_mese;       // Q_r_znr_raffrescamento
extern MesiZone &Qc_ht_mese;            // Q_ht_C
extern MesiZone &eta_C_disp_mese;       // eta_C_bilancio
extern MesiZone &Qc_nd_eff_mese;        // Q_C_impianto

// ---- Heat-pump bins (bin 0 is -5 degC) --------------------------------------------------------------
extern SerieMesi &COPMedioMeseACS;      // COP_medio_mensile
extern SerieMesi &EnergiaPrimariaPDCMese;  // E_primaria
extern SerieMesi &EnergiaPrimariaPDCMeseACS;  // E_primaria

// ---- Analytic detail of the zones ---------------------------------------------------------------
extern PerZonaNR &Btrx_ZNR;             // BtrU: the b factor of each unheated zone
extern MesiZone &Phi_sol_u;             // Q_sol_znr_zona: solar flow from the unheated zones, W
extern MesiZone &Phi_sol_u_extra;       // Phi_r_znr_zona: their extra flow to the sky, W
extern PerZona &Cm_zona;                // Cm: heat capacity of the zone, kJ/K
extern PerZona &Tau_zona;               // tau_H: time constant of the zone, h
extern PerZonaNR &H_iu_znr;             // Hiu: from the conditioned space to the unheated zone, W/K
extern PerZonaNR &H_ue_znr;             // H_ue: from the unheated zone to the outside, W/K

// ---- The charts window ----------------------------------------------------------------------------
extern PerStruttura &HT_struttura;          // UA_struttura: U x A of each placed structure, W/K
extern ZoneStrutture &HT_struttura_zona;    // UA_zona_struttura: the same under its zone, [zone][structure]
extern float &Q_gn_in_tot;                  // Qgn_in_tot: energy entering the generators, MJ
extern SerieMesi &Qdisp_Mese;               // Q_ls_H_edificio: the zones' monthly total losses, MJ
// Opaque and glazed solar gains summed over the months of the heating days, MJ.
float Qsol_op_Totale();
float Qsol_w_Totale();
