// Results of the hot-water and renewables pass, of the solar plants and of the auxiliary electricity,
// with the quantities of other steps that they read and that the store does not hold elsewhere yet.
// Part of the result store (StatoCalcolo::acs_rinnovabili); included by stato_calcolo.h only.
#pragma once

// Included from stato_calcolo.h after its series types.
using StruttureMesi = std::array<SerieMesi, MaxStruttureCalcolo + 1>;   // [structure][month]
using ZoneNRMesi = std::array<SerieMesi, MaxZoneNRCalcolo + 1>;          // [unheated zone][month]
inline constexpr int MaxTubazioniCalcolo = 100;
using MesiTubazioni = std::array<std::array<float, MaxTubazioniCalcolo + 1>, MesiAnno + 1>;   // [month][pipe]

struct RisultatiACSRinnovabili {
    // Solar geometry of the site for the running plant: sunset hour angle and extraterrestrial
    // irradiation of each month.
    SerieMesi AngoloOrarioTramontoMese{}, IrradiazioneExtraatmosfericaMese{};

    // Solar thermal plant.
    SerieMesi Q_d_in{}, Xw{}, Yw{}, delta_T{}, QW_eccesso_solare{};
    float Q_d_in_tot = 0, Q_sol_out_cope_tot = 0, QW_eccesso_solare_tot = 0, QW_integrazione_tot = 0;

    // Summary of the heating balance and losses of the heating subsystems.
    SerieMesi Q_ls_H_edificio{}, Q_l_e_mese{}, Q_l_rg_mese{}, Q_l_d_mese{}, Qd_rh_netto{};
    SerieMesi rendimento_distribuzione_mese_riepilogo{}, Qgn_out_Mese_positivo{};
    float Q_l_e_anno = 0;
    MesiZone Q_d_out_zona{}, Q_d_in_zona{};
    float CO2_equivalenti_totali = 0, COP_riferimento = 0;

    // Cooling-day quantities for the cooling balance, opaque solar gains, building sums.
    MesiZone Q_r_zona_raffrescamento{}, Q_r_znr_raffrescamento{}, Q_sol_w_raffrescamento{}, Q_gn_C{}, Q_ht_C{};
    MesiZone Q_ht_C_tr{}, Q_sol_op_mese{};
    SerieMesi Q_r_zona_edificio{}, Q_r_znr_edificio{}, Qh_tr_edificio{};
    float Q_sol_w_risc_anno = 0, Q_sol_op_risc_anno = 0;

    // Hot-water generation.
    SerieMesi QW_recupero_docce{}, QW_netto_recupero{}, QW_gn_in{};
    float QW_gn_out_tot = 0, QW_gn_in_tot = 0;

    // Generator output by service.
    SerieMesi proporzione_H{}, proporzione_W{};

    // Auxiliary electricity.
    SerieMesi Qaux_d_ele{}, Ene_ele_ausiliari_emisssione{}, Ene_ele_pompa_ricircolo{}, Ene_ele_pompa_solare{};
    SerieMesi Ene_ele_pompa_collegamento{};
    SerieMesi Ene_ele_tot_aux_acs{}, Ene_ele_tot_aux_risc{}, Ene_ele_tot_aux{}, Ele_eccesso{};
    float Ene_ele_tot_aux_acs_tot = 0, Ene_ele_tot_aux_risc_tot = 0;
    int ScambiatoreNonCongruente = 0;
    MesiZone Ene_ele_raff_zone{};
    float Ene_ele_raff_zone_tot = 0;

    // Read here, filled by other steps: the balance's gains and losses of each zone (heating pass),
    // the generator's monthly efficiency, auxiliaries and the losses charged to hot water (generation),
    // the biomass generator's output, the standing-water losses of the hot-water pipes (hot-water need),
    // the hot-water heat pump's back-up heat and input.
    MesiZone Q_gn_H{}, Q_ls_H{};
    SerieMesi rendimento_generazione_mese{}, Q_gn_aux_mese{}, Q_gn_aux_prim_mese{}, Q_l_gn_W_mese{};
    SerieMesi Q_gn_out_bio{}, Q_l_W_ristagno_mese{}, Q_l_W_tubi_mese{};
    SerieMesi Q_l_W_tubi_rec_ridotte_mese{}, Q_l_W_ristagno_recuperate_mese{};
    SerieMesi Q_PDC_ACS_integrazione{}, E_PDC_ACS_ingresso{};
    MesiTubazioni Q_l_W_tubo{};
    // Also filled elsewhere: sky radiation and solar gains of the envelope (W for the powers), and
    // the net transmission of the cooling days.
    MesiZone Q_r_zona_convenzionale{}, Q_sol_w_zona{}, Q_sol_znr_zona{}, Q_r_zona{}, Q_r_znr{}, Qc_tr_netto{};
    ZoneNRMesi Phi_r_znr_strutture{};
    StruttureMesi Q_sol_struttura{};
    SerieMesi Q_sol_w_risc_edificio{}, Q_sol_op_risc_edificio{};
    // The heating network's losses and their recovered part (distribution by network calculation).
    SerieMesi Qd_l_mese{}, Qd_l_rh_mese{};

    bool operator==(const RisultatiACSRinnovabili &) const = default;
};

extern SerieMesi &AngoloOrarioTramontoMese;
extern SerieMesi &IrradiazioneExtraatmosfericaMese;
extern SerieMesi &Q_d_in;
extern SerieMesi &Xw;
extern SerieMesi &Yw;
extern SerieMesi &delta_T;
extern SerieMesi &QW_eccesso_solare;
extern float &Q_d_in_tot;
extern float &Q_sol_out_cope_tot;
extern float &QW_eccesso_solare_tot;
extern float &QW_integrazione_tot;
extern SerieMesi &Q_ls_H_edificio;
extern SerieMesi &Q_l_e_mese;
extern SerieMesi &Q_l_rg_mese;
extern SerieMesi &Q_l_d_mese;
extern SerieMesi &Qd_rh_netto;
extern SerieMesi &rendimento_distribuzione_mese_riepilogo;
extern SerieMesi &Qgn_out_Mese_positivo;
extern float &Q_l_e_anno;
extern MesiZone &Q_d_out_zona;
extern MesiZone &Q_d_in_zona;
extern float &CO2_equivalenti_totali;
extern float &COP_riferimento;
extern MesiZone &Q_r_zona_raffrescamento;
extern MesiZone &Q_r_znr_raffrescamento;
extern MesiZone &Q_sol_w_raffrescamento;
extern MesiZone &Q_gn_C;
extern MesiZone &Q_ht_C;
extern MesiZone &Q_ht_C_tr;
extern MesiZone &Q_sol_op_mese;
extern SerieMesi &Q_r_zona_edificio;
extern SerieMesi &Q_r_znr_edificio;
extern SerieMesi &Qh_tr_edificio;
extern float &Q_sol_w_risc_anno;
extern float &Q_sol_op_risc_anno;
extern SerieMesi &QW_recupero_docce;
extern SerieMesi &QW_netto_recupero;
extern SerieMesi &QW_gn_in;
extern float &QW_gn_out_tot;
extern float &QW_gn_in_tot;
extern SerieMesi &proporzione_H;
extern SerieMesi &proporzione_W;
extern SerieMesi &Qaux_d_ele;
extern SerieMesi &Ene_ele_ausiliari_emisssione;
extern SerieMesi &Ene_ele_pompa_ricircolo;
extern SerieMesi &Ene_ele_pompa_solare;
extern SerieMesi &Ene_ele_pompa_collegamento;
extern SerieMesi &Ene_ele_pompa_collegamento_recuperata;
extern SerieMesi &Ene_ele_tot_aux_acs;
extern SerieMesi &Ene_ele_tot_aux_risc;
extern SerieMesi &Ene_ele_tot_aux;
extern SerieMesi &Ele_eccesso;
extern float &Ene_ele_tot_aux_acs_tot;
extern float &Ene_ele_tot_aux_risc_tot;
extern int &ScambiatoreNonCongruente;
extern MesiZone &Ene_ele_raff_zone;
extern float &Ene_ele_raff_zone_tot;
extern MesiZone &Q_gn_H;
extern MesiZone &Q_ls_H;
extern SerieMesi &rendimento_generazione_mese;
extern SerieMesi &Q_gn_aux_mese;
extern SerieMesi &Q_gn_aux_prim_mese;
extern SerieMesi &Q_l_gn_W_mese;
extern SerieMesi &Q_gn_out_bio;
extern SerieMesi &Q_l_W_ristagno_mese;
extern SerieMesi &Q_l_W_tubi_mese;
extern SerieMesi &Q_l_W_tubi_rec_ridotte_mese;
extern SerieMesi &Q_l_W_ristagno_recuperate_mese;
extern SerieMesi &Q_PDC_ACS_integrazione;
extern SerieMesi &E_PDC_ACS_ingresso;
extern MesiTubazioni &Q_l_W_tubo;
extern MesiZone &Q_r_zona_convenzionale;
extern MesiZone &Q_sol_w_zona;
extern MesiZone &Q_sol_znr_zona;
extern MesiZone &Q_r_zona;
extern MesiZone &Q_r_znr;
extern MesiZone &Qc_tr_netto;
extern ZoneNRMesi &Phi_r_znr_strutture;
extern StruttureMesi &Q_sol_struttura;
extern SerieMesi &Q_sol_w_risc_edificio;
extern SerieMesi &Q_sol_op_risc_edificio;
extern SerieMesi &Qd_l_mese;
extern SerieMesi &Qd_l_rh_mese;
