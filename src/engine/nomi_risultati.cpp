#include "engine/nomi_risultati.h"

// Every name is bound through Stato(), never through another global name, whose own binding may not
// have run yet when this file is initialised.


SerieMesi &QH_D_Mese = Stato().riepilogo.Qt_Mese;
SerieMesi &Extraflusso_Mese = Stato().acs_rinnovabili.Q_r_zona_edificio;
SerieMesi &Extraflusso_U_Mese = Stato().acs_rinnovabili.Q_r_znr_edificio;
SerieMesi &Qsol_op_Mese = Stato().fabbisogno.Q_sol_op_risc_edificio;
SerieMesi &Qsol_w_Mese = Stato().fabbisogno.Q_sol_w_risc_edificio;

SerieMesi &QH_nd_Mese = Stato().riscaldamento.Q_H_edificio_tot_mese;
SerieMesi &QH_l_e_Mese = Stato().acs_rinnovabili.Q_l_e_mese;
SerieMesi &QH_l_rg_Mese = Stato().acs_rinnovabili.Q_l_rg_mese;
SerieMesi &QH_l_d_Mese = Stato().acs_rinnovabili.Q_l_d_mese;
SerieMesi &QH_d_out = Stato().acs_rinnovabili.Qgn_out_Mese_positivo;
SerieMesi &QH_l_gn_Mese = Stato().impianto.Q_l_gn_mese;
SerieMesi &QH_gn_in_Mese = Stato().impianto.Qgn_in_Mese;
SerieMesi &QHW_gn_in_Mese = Stato().impianto.Qgn_in_HW;
SerieMesi &EH_aux_Mese = Stato().acs_rinnovabili.Ene_ele_tot_aux_risc;
SerieMesi &EH_ph_in_Mese = Stato().freddo_pdc.pdc.E_ingresso;

SerieMesi &QC_nd_Mese = Stato().freddo_pdc.Q_C_edificio_mese;
SerieMesi &QC_l_e_Mese = Stato().freddo_pdc.QC_l_e_k;
SerieMesi &QC_l_rg_Mese = Stato().freddo_pdc.QC_l_rg_k;
SerieMesi &QC_d_out_Mese = Stato().freddo_pdc.QC_r;
SerieMesi &E_el_C = Stato().freddo_pdc.Qe_l;

SerieMesi &QW_gn_out_Mese = Stato().tra_passi.QW_gn_out;
SerieMesi &QW_l_gn_Mese = Stato().acs.QW_gn_Mese;
SerieMesi &QW_eccesso_Mese = Stato().acs_rinnovabili.QW_eccesso_solare;
float &QW_eccesso_tot = Stato().acs_rinnovabili.QW_eccesso_solare_tot;
SerieMesi &QW_integrazione_Mese = Stato().tra_passi.QW_integrazione;
SerieMesi &QW_gn_in_termica = Stato().tra_passi.fab_ACS_in;
SerieMesi &IntegrazioneMeseACS = Stato().freddo_pdc.pdc_acs.Q_integrazione;

MesiZone &RendimentoEmissioneZona = Stato().impianto.rendimento_emissioneMese;
MesiZone &RendimentoRegolazioneZona = Stato().impianto.rendimento_regolazioneMese;
SerieMesi &RendimentoDistribuzioneMese = Stato().acs_rinnovabili.rendimento_distribuzione_mese_riepilogo;
SerieMesi &RendimentoGenerazioneMese = Stato().impianto.rendimento_generazione_mese;
SerieMesi &COPMedioMese = Stato().freddo_pdc.pdc.COP_medio_mensile;

ServiziMesi &energia_elettrica_ausiliari = Stato().energia_primaria.fabbisogno_elettrico_ausiliari;
ServiziMesi &AusiliariPerServizio = Stato().energia_primaria.fabbisogno_elettrico_ausiliari;
ServiziMesi &energia_elettrica_totale = Stato().energia_primaria.fabbisogno_elettrico_totale;
ServiziMesi &ripartizione_energia_elettrica = Stato().tra_passi.ripartizione_fabbisogno_elettrico;
ServiziMesi &producibilita_per_servizio = Stato().energia_primaria.produzione_in_situ_servizi;
ServiziMesi &allocazione_termica_cogeneratore = Stato().servizi.cogenerazione.AllocazioneUsiTermiciCogeneratore;
ServiziMesi &energia_biomasse_onsite = Stato().energia_primaria.energia_biomassa;

SerieMesi &Qgn_out_biomasse = Stato().impianto.Q_gn_out_bio;
SerieMesi &Ql_gn_biomasse = Stato().impianto.Q_bio_l;
SerieMesi &Ql_gn_s_biomasse = Stato().impianto.Q_bio_accumulo;
SerieMesi &Q_gn_in_biomasse = Stato().impianto.Q_bio_in;
SerieMesi &Qgn_aux_el_biomasse = Stato().impianto.Q_bio_aux;
SerieMesi &Qll_ss_env = Stato().impianto.Q_tele_l;
SerieMesi &Qss_in = Stato().impianto.Q_tele_in;

SerieMesi &QW_d_out_CG = Stato().servizi.cogenerazione.CogenerazioneFabbisognoACS;
SerieMesi &Ql_CG_s = Stato().servizi.cogenerazione.CogenerazionePerditeAccumulo;
SerieMesi &QCG_ter_out = Stato().servizi.cogenerazione.CogenerazioneFabbisognoTotale;
SerieMesi &QCG_s_design = Stato().servizi.cogenerazione.CogenerazioneAccumuloRichiesto;
SerieMesi &alpha_CG = Stato().servizi.cogenerazione.CogenerazioneRapportoAccumulo;
SerieMesi &periodo_attivazione_CG = Stato().servizi.cogenerazione.CogenerazioneOre;
SerieMesi &potenza_termica_picco_CG = Stato().servizi.cogenerazione.CogenerazionePotenzaMedia;
SerieMesi &fattore_carico_CG = Stato().servizi.cogenerazione.CogenerazioneFattoreCarico;
SerieMesi &ore_funzionamento_CG = Stato().servizi.cogenerazione.CogenerazioneOreEquivalenti;
SerieMesi &energia_elettrica_CG = Stato().servizi.cogenerazione.CogenerazioneEnergiaElettrica;
SerieMesi &energia_termica_uscita_CG = Stato().servizi.cogenerazione.CogenerazioneEnergiaTermica;
SerieMesi &energia_termica_entrata_CG = Stato().servizi.cogenerazione.CogenerazioneEnergiaCombustibile;
SerieMesi &energia_integrazione_CG = Stato().tra_passi.Q_H_residuo_cogenerazione;
SerieMesi &energia_combustione_CG = Stato().servizi.cogenerazione.CogenerazioneEnergiaCombustibileNominale;
SerieMesi &energia_ausiliari_CG = Stato().tra_passi.Qaux_d_coge;

float &Asol_est = Stato().indici_prestazione.A_sol_est;
int &YieCalcolato = Stato().indici_prestazione.Yie_applicabile;
float &EP_H_nd_lim = Stato().riferimento.EP_H_nd_rif;
float &EP_C_nd_lim = Stato().riferimento.EP_C_nd_rif;
float &EP_W_nd_lim = Stato().riferimento.EP_W_nd_rif;
ValoriServizi &EPI_nren_lim = Stato().riferimento.EP_nren_rif;
ValoriServizi &EPI_tot_lim = Stato().riferimento.EP_tot_rif;
float &eta_2105_H_lim = Stato().riferimento.eta_H_rif;
float &eta_2105_C_lim = Stato().riferimento.eta_C_rif;
float &eta_2105_W_lim = Stato().riferimento.eta_W_rif;
float &COP_lim = Stato().acs_rinnovabili.COP_riferimento;
float &EP_C_tot = Stato().vettori.EPI_tot[0].C;
float &EP_gl_tot = Stato().vettori.EPI_tot[0].Totale;
float &EP_C_tot_lim = Stato().riferimento.EP_tot_rif.C;
float &EP_gl_tot_lim = Stato().riferimento.EP_tot_rif.Totale;
float &E_el_pv_insitu_tot = Stato().energia_primaria.fv_utilizzata[0];
float &E_el_pv_exp_tot = Stato().energia_primaria.fv_eccedente[0];
int &YieCalcolata = Stato().fabbisogno.YieCalcolata;

MesiZone &gamma_H_mese_intero = Stato().freddo_pdc.rapporto_H_mese;
MesiZone &gamma_H_inizio_mese = Stato().freddo_pdc.rapporto_H_inizio_mese;
MesiZone &gamma_H_fine_mese = Stato().freddo_pdc.rapporto_H_fine_mese;
MesiZone &gamma_H1_mese = Stato().freddo_pdc.rapporto_H_minore;
MesiZone &gamma_H2_mese = Stato().freddo_pdc.rapporto_H_maggiore;
MesiZone &f_H_mese = Stato().freddo_pdc.FH_zona;
MesiZone &GG_H_reali_mese = Stato().freddo_pdc.giorni_riscaldamento_zona;
MesiZone &GG_H_arrotondati_mese = Stato().freddo_pdc.giorni_riscaldamento_zona_interi;
MesiZone &GG_H_calcolo_mese = Stato().stagione.GGme_zona;
MesiZone &inv_gamma_C_mese_intero = Stato().freddo_pdc.rapporto_C_mese;
MesiZone &inv_gamma_C_inizio_mese = Stato().freddo_pdc.rapporto_C_inizio_mese;
MesiZone &inv_gamma_C_fine_mese = Stato().freddo_pdc.rapporto_C_fine_mese;
MesiZone &inv_gamma_C1_mese = Stato().freddo_pdc.rapporto_C_minore;
MesiZone &inv_gamma_C2_mese = Stato().freddo_pdc.rapporto_C_maggiore;
MesiZone &f_C_mese = Stato().freddo_pdc.FC_zona;
MesiZone &T_attivazione_mese = Stato().freddo_pdc.temperature_esterne_effettive_zona;

MesiZone &Qh_sol_w_mese_intero = Stato().fabbisogno.Q_sol_w_mese;
MesiZone &Qh_sol_U_mese_intero = Stato().fabbisogno.Q_sol_znr_mese;
MesiZone &Qh_gn_mese_intero = Stato().fabbisogno.Q_gn_mese_intero;
MesiZone &Qh_sol_op_mese_intero = Stato().fabbisogno.Q_sol_op_mese;
MesiZone &Qh_trasm_mese_intero = Stato().fabbisogno.Q_tr_base_convenzionale;
MesiZone &Qh_extra_mese_intero = Stato().fabbisogno.Q_r_zona_convenzionale;
MesiZone &Qh_extra_U_mese_intero = Stato().fabbisogno.Q_r_znr_convenzionale;
MesiZone &Qh_ve_mese_intero = Stato().fabbisogno.Q_ve_convenzionale;
MesiZone &Qh_ht_mese_intero = Stato().fabbisogno.Q_ls_convenzionale;
MesiZone &Qh_gn_mese = Stato().fabbisogno.Q_gn_H;
MesiZone &Qh_sol_op_mese = Stato().fabbisogno.Q_sol_op_risc;
MesiZone &Qh_trasm_mese = Stato().fabbisogno.Q_tr_base_zona;
MesiZone &Qh_trasm_sol_op_mese = Stato().fabbisogno.Q_tr_netto_zona;
MesiZone &Qh_extra_mese = Stato().fabbisogno.Q_r_zona;
MesiZone &Qh_extra_U_mese = Stato().fabbisogno.Q_r_znr;
MesiZone &Qh_ht_mese = Stato().fabbisogno.Q_ls_H;
MesiZone &Qh_nd_eff_mese = Stato().riscaldamento.Q_H_impianto_mese;
MesiZone &Qh_primo_mese = Stato().impianto.Q_H_netto_zona;
MesiZone &Qh_l_e_mese = Stato().impianto.Q_l_e_zona;
MesiZone &Qh_l_rg_mese = Stato().impianto.Q_l_rg_zona;
MesiZone &Qh_d_out_mese = Stato().impianto.Q_e_in;
MesiZone &Qh_l_d_mese = Stato().impianto.Q_l_d_zona;
MesiZone &Qh_d_in_mese = Stato().impianto.Q_d_in_catena;

MesiZone &Qc_sol_w_mese = Stato().freddo_pdc.Q_sol_w_raffrescamento;
MesiZone &Qc_sol_U_mese = Stato().fabbisogno.Q_sol_znr_raff;
MesiZone &Qc_gn_mese = Stato().freddo_pdc.Q_gn_C;
MesiZone &Qc_sol_op_mese = Stato().tra_passi.Q_sol_op_raffrescamento;
MesiZone &Qc_trasm_sol_op_mese = Stato().freddo_pdc.Qc_tr_netto;
MesiZone &Qc_extra_mese = Stato().acs_rinnovabili.Q_r_zona_raffrescamento;
MesiZone &Qc_extra_U_mese = Stato().acs_rinnovabili.Q_r_znr_raffrescamento;
MesiZone &Qc_ht_mese = Stato().freddo_pdc.Q_ht_C;
MesiZone &eta_C_disp_mese = Stato().freddo_pdc.eta_C_bilancio;
MesiZone &Qc_nd_eff_mese = Stato().freddo_pdc.Q_C_impianto;

SerieMesi &COPMedioMeseACS = Stato().freddo_pdc.pdc_acs.COP_medio_mensile;
SerieMesi &EnergiaPrimariaPDCMese = Stato().freddo_pdc.pdc.E_primaria;
SerieMesi &EnergiaPrimariaPDCMeseACS = Stato().freddo_pdc.pdc_acs.E_primaria;

PerZonaNR &Btrx_ZNR = Stato().tra_passi.BtrU;
MesiZone &Phi_sol_u = Stato().fabbisogno.Q_sol_znr_zona;
MesiZone &Phi_sol_u_extra = Stato().fabbisogno.Phi_r_znr_zona;
PerZona &Cm_zona = Stato().fabbisogno.Cm;
PerZona &Tau_zona = Stato().fabbisogno.tau_H;
PerZonaNR &H_iu_znr = Stato().involucro.Hiu;
PerZonaNR &H_ue_znr = Stato().involucro.H_ue;

PerStruttura &HT_struttura = Stato().involucro.UA_struttura;
ZoneStrutture &HT_struttura_zona = Stato().involucro.UA_zona_struttura;
float &Q_gn_in_tot = Stato().impianto.Qgn_in_tot;
SerieMesi &Qdisp_Mese = Stato().acs_rinnovabili.Q_ls_H_edificio;

namespace {
float SommaAnno(const SerieMesi &s)
{
    float t = 0;
    for (int m = 1; m <= MesiAnno; ++m)
        t += s[std::size_t(m)];
    return t;
}
} // namespace

float Qsol_op_Totale() { return SommaAnno(Qsol_op_Mese); }
float Qsol_w_Totale() { return SommaAnno(Qsol_w_Mese); }
