// Results of the hot-water and renewables pass, of the solar plants and of the auxiliary electricity,
// with the quantities of other steps that they read and that the store does not hold elsewhere yet.
// Part of the result store (StatoCalcolo::acs_rinnovabili); included by stato_calcolo.h only.
#pragma once

// Included from stato_calcolo.h after its series types.
using StruttureMesi = std::array<SerieMesi, MaxStruttureCalcolo + 1>;   // [structure][month]

struct RisultatiACSRinnovabili {
    // Solar geometry of the site for the running plant: sunset hour angle and extraterrestrial
    // irradiation of each month.
    SerieMesi AngoloOrarioTramontoMese{}, IrradiazioneExtraatmosfericaMese{};

    // Solar thermal plant.
    SerieMesi Q_d_in{}, Xw{}, Yw{}, delta_T{}, QW_eccesso_solare{};
    float Q_d_in_tot = 0, Q_sol_out_cope_tot = 0, QW_eccesso_solare_tot = 0, QW_integrazione_tot = 0;

    // Summary of the heating balance and losses of the heating subsystems.
    SerieMesi Q_ls_H_edificio{}, Q_l_e_mese{}, Q_l_rg_mese{}, Q_l_d_mese{};
    SerieMesi rendimento_distribuzione_mese_riepilogo{}, Qgn_out_Mese_positivo{};
    float Q_l_e_anno = 0;
    MesiZone Q_d_out_zona{}, Q_d_in_zona{};
    float CO2_equivalenti_totali = 0, COP_riferimento = 0;

    // Cooling-day quantities for the cooling balance, opaque solar gains, building sums.
    MesiZone Q_r_zona_raffrescamento{}, Q_r_znr_raffrescamento{};
    SerieMesi Q_r_zona_edificio{}, Q_r_znr_edificio{}, Qh_tr_edificio{};
    // The envelope's heat exchange of the heating: its losses with the radiation to the sky, less the
    // opaque structures' solar gains (UNI/TS 11300-1 Q_H,tr), the row the results grid prints.
    SerieMesi Q_scambio_netto_edificio{};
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
    float Ene_ele_tot_aux_acs_tot = 0, Ene_ele_tot_aux_risc_tot = 0, Ene_ele_pompa_ricircolo_tot = 0;
    int ScambiatoreNonCongruente = 0;

    // Read here, filled by generation: the generator's losses charged to hot water. (The other
    // quantities of earlier steps that this pass reads live with their steps.)
    SerieMesi Q_l_gn_W_mese{};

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
extern SerieMesi &rendimento_distribuzione_mese_riepilogo;
extern SerieMesi &Qgn_out_Mese_positivo;
extern float &Q_l_e_anno;
extern MesiZone &Q_d_out_zona;
extern MesiZone &Q_d_in_zona;
extern float &CO2_equivalenti_totali;
extern float &COP_riferimento;
extern MesiZone &Q_r_zona_raffrescamento;
extern MesiZone &Q_r_znr_raffrescamento;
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
extern float &Ene_ele_pompa_ricircolo_tot;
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
extern SerieMesi &Q_l_gn_W_mese;
