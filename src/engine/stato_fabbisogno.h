// Results of the heating-need steps: radiation to the sky and solar gains, the zones' heat capacity,
// the terms of the monthly balance, and the hot-water losses. Included by stato_calcolo.h only.
#pragma once

#include <array>

inline constexpr int MaxTubazioniCalcolo = 100;

using ZoneMesi = std::array<std::array<float, 13>, 101>;                        // [zone][month]
using StruttureMesi = std::array<std::array<float, 13>, 2001>;                  // [structure][month]
using MesiTubazioni = std::array<std::array<float, MaxTubazioniCalcolo + 1>, 13>;   // [month][pipe]

struct ApportiFabbisogno {
    // Radiation to the sky (W) and solar gains (W, or MJ where the name says a period).
    StruttureMesi Phi_r_struttura{}, Q_sol_struttura{};
    ZoneMesi Phi_r_zona{}, Phi_r_znr{}, Q_sol_w_risc{}, Q_sol_znr_risc{};
    std::array<std::array<float, 101>, 13> Phi_r_znr_mese{}, Q_sol_znr{}, Q_sol_w_zona{}, Q_sol_w_mese{};
    std::array<std::array<float, 101>, 13> Q_sol_znr_zona{}, Phi_r_znr_zona{}, Q_sol_op_mese{}, Q_sol_op_risc{};
    std::array<std::array<float, 101>, 13> Q_sol_znr_mese{}, Q_sol_znr_raff{};
    std::array<float, 13> Q_sol_op_risc_edificio{};
    // The opaque structures' solar gains of each zone, W [month][zone], beside the glazing's Q_sol_w_zona.
    std::array<std::array<float, 101>, 13> Q_sol_op_zona{};

    // Internal heat capacity of each zone (kJ/K) and its areal capacity (kJ/m²K).
    std::array<float, 101> Cm{}, capacita_termica_areica{};
    int CapacitaTermicaCalcolata = 0;
    int YieCalcolata = 0;   // -1 when a placed opaque structure has layers or a typed Yie

    // Terms of the monthly heating balance, [month][zone], MJ.
    std::array<std::array<float, 101>, 13> Q_tr_base_zona{}, Q_tr_netto_zona{}, Q_tr_base_convenzionale{};
    // The whole month's transmission less the opaque solar gains of the calendar days, zone by zone.
    std::array<std::array<float, 101>, 13> Q_tr_netto_convenzionale{};
    std::array<std::array<float, 101>, 13> Q_tr_convenzionale{}, Q_ve_convenzionale{}, Q_r_zona{};
    std::array<std::array<float, 101>, 13> Q_r_zona_convenzionale{}, Q_r_znr{}, Q_r_znr_convenzionale{};
    std::array<std::array<float, 101>, 13> Q_gn_H{}, Q_ls_H{}, Q_ls_convenzionale{}, Q_gn_mese_intero{};
    ZoneMesi Phi_r_znr_strutture{};
    std::array<float, 101> tau_H{}, a_H{}, Q_sol_w_risc_tot{};
    std::array<float, 13> Q_sol_w_risc_edificio{};

    // Hot-water losses: recoverable parts, pipes, standing water, recovered per zone.
    std::array<float, 13> Q_l_W_d_rec_mese{}, Q_l_W_s_rec_mese{};
    MesiTubazioni Q_l_W_tubo_rec{}, Q_l_W_tubo_rec_ridotte{}, theta_amb_tubo{};
    std::array<float, 13> Q_l_W_tubi_mese{}, Q_l_W_tubi_rec_mese{}, Q_l_W_tubi_rec_ridotte_mese{};
    std::array<float, 13> Q_l_W_ristagno_mese{}, Q_l_W_ristagno_recuperate_mese{};
    std::array<std::array<float, 101>, 13> Q_l_W_ristagno_zona{}, Q_l_W_ristagno_recuperate{};
    std::array<std::array<float, 101>, 13> Q_W_recuperate_zona{};
    float Q_W_recuperate_totale = 0;

    bool operator==(const ApportiFabbisogno &) const = default;
};

using MesiZoneF = std::array<std::array<float, 101>, 13>;

extern StruttureMesi &Phi_r_struttura, &Q_sol_struttura;
extern ZoneMesi &Phi_r_zona, &Phi_r_znr, &Q_sol_w_risc, &Q_sol_znr_risc;
extern MesiZoneF &Phi_r_znr_mese, &Q_sol_znr, &Q_sol_w_zona, &Q_sol_w_mese, &Q_sol_znr_zona, &Phi_r_znr_zona;
extern MesiZoneF &Q_sol_op_mese, &Q_sol_op_risc, &Q_sol_znr_mese, &Q_sol_znr_raff;
extern std::array<float, 13> &Q_sol_op_risc_edificio;

extern std::array<float, 101> &Cm, &capacita_termica_areica;
extern int &CapacitaTermicaCalcolata;

extern MesiZoneF &Q_tr_base_zona, &Q_tr_netto_zona, &Q_tr_base_convenzionale, &Q_tr_convenzionale;
extern MesiZoneF &Q_ve_convenzionale, &Q_r_zona, &Q_r_zona_convenzionale, &Q_r_znr, &Q_r_znr_convenzionale;
extern MesiZoneF &Q_gn_H, &Q_ls_H, &Q_ls_convenzionale, &Q_gn_mese_intero;
extern ZoneMesi &Phi_r_znr_strutture;
extern std::array<float, 101> &tau_H, &a_H, &Q_sol_w_risc_tot;
extern std::array<float, 13> &Q_sol_w_risc_edificio;

extern std::array<float, 13> &Q_l_W_d_rec_mese, &Q_l_W_s_rec_mese;
extern MesiTubazioni &Q_l_W_tubo, &Q_l_W_tubo_rec, &Q_l_W_tubo_rec_ridotte, &theta_amb_tubo;
extern std::array<float, 13> &Q_l_W_tubi_mese, &Q_l_W_tubi_rec_mese, &Q_l_W_tubi_rec_ridotte_mese;
extern std::array<float, 13> &Q_l_W_ristagno_mese, &Q_l_W_ristagno_recuperate_mese;
extern MesiZoneF &Q_l_W_ristagno_zona, &Q_l_W_ristagno_recuperate, &Q_W_recuperate_zona;
extern float &Q_W_recuperate_totale;
