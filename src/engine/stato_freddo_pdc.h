// Results of the cooling generation and of the heat pumps by bins (space heating, hot water, cooling
// mode). Months 1..12 (element 0 is the year where a series has one); zones 1..100.
// Included by stato_calcolo.h after its series types; include that header, not this one.
#pragma once

#include <QDate>

inline constexpr int BinPDCRiscaldamento = 30;   // -5 .. 24 degC
inline constexpr int BinPDCACS = 41;             // -5 .. 35 degC
inline constexpr int TemperaturaPrimoBinPDC = -5;

using GrigliaValoriPDC = std::array<std::array<float, 9>, 7>;   // [hot-sink 1..6][cold-source 1..8]

// One bin calculation; `N` bins from -5 degC, arrays [bin 0..N-1][month 1..12].
template <int N> struct CalcoloBinPDC {
    using SerieBin = std::array<SerieMesi, std::size_t(N)>;
    SerieBin Kbin_mese{}, ore_bin{}, gradi_ora_bin{}, fabbisogno_bin{}, fabbisogno_bin_limiti{};
    SerieBin potenza_PDC_bin{}, fabbisogno_soddisfacibile_bin{}, fattore_carico_bin{}, rendimento_II_bin{};
    SerieBin COP_max_bin{}, COP_effettivo_bin{}, COP_corretto_bin{}, energia_ingresso_bin{};
    GrigliaValoriPDC COP_max_griglia{}, rendimento_II_griglia{};
    // Covered, left to the back-up, energy input and its primary energy, mean COP (MJ; 0 = year).
    SerieMesi Q_soddisfatto{}, Q_integrazione{}, E_ingresso{}, E_primaria{}, COP_medio_mensile{};
    // What the pump is asked (MJ): covered plus back-up, the base of the shares the report prints.
    SerieMesi richiesta{};
    // How far, in K, the source of the month's bins that carry load lies below the coldest and above
    // the warmest declared source temperature (0 inside the declared points).
    SerieMesi fuori_sotto{}, fuori_sopra{};

    bool operator==(const CalcoloBinPDC &) const = default;
};

struct FreddoPompeCalore {
    // Cooling need and the zone seasons.
    float theta_int_set_C = 0;
    MesiZone Qc_tr_mese_intero{}, Qc_ve_mese_intero{}, Qc_tr_netto{}, Q_ht_C_mese_intero{}, Q_ht_C_tr_mese_intero{};
    MesiZone gamma_C_bilancio{}, eta_C_bilancio{}, Q_C_impianto{}, FC_zona{}, FH_zona{};
    MesiZone rapporto_H_mese{}, rapporto_C_mese{}, giorni_riscaldamento_zona{}, giorni_riscaldamento_zona_interi{};
    MesiZone temperature_esterne_effettive_zona{};
    // The ratios at the start and at the end of each month (means with the month before and after)
    // and their smaller and larger, from which the season fractions come; the cooling ones are
    // losses over gains.
    MesiZone rapporto_H_inizio_mese{}, rapporto_H_fine_mese{}, rapporto_H_minore{}, rapporto_H_maggiore{};
    MesiZone rapporto_C_inizio_mese{}, rapporto_C_fine_mese{}, rapporto_C_minore{}, rapporto_C_maggiore{};
    PerZona a_C{};
    SerieMesi Q_C_edificio_mese{}, Q_C_edificio_mese_impianto{}, GG_raffrescamento_edificio{};
    // Filled by other steps for the cooling balance (the heating balance's quantities it reads live
    // with the heating need): the gains and heat transfer of the cooling days of the hot-water and
    // renewables pass, the air-handling unit's heating coil. Q_gn_C and Q_ht_C reach the first balance
    // as the previous pass left them; like the rest of this group they are zero at the start of every
    // building run.
    MesiZone Q_sol_w_raffrescamento{}, Q_gn_C{}, Q_ht_C{}, Q_ht_C_tr{};
    SerieMesi fabbisogno_UTA_riscaldamento{};

    // Cooling generation of the zones.
    PerZona eta_e_C{}, eta_rg_C{};
    std::array<std::array<float, 8>, MaxZoneCalcolo + 1> coefficienti_raffrescamento{};   // [zone][2..7]
    float theta_wb_int = 0;
    MesiZone QC_l_e_k_zona{}, QC_l_rg_k_zona{}, QC_r_zona{}, Qmax_zona{}, Qv_raff_zona{}, Fk_zona{};
    MesiZone EER_zona{}, eta1_zona{}, etaMM_zona{}, Qe_l_zona{}, QC_P_zona{};
    PerZona QC_r_zona_tot{}, QC_l_e_k_zona_tot{}, QC_l_rg_k_zona_tot{}, Qmax_zona_tot{}, Qv_raff_zona_tot{};
    PerZona Qe_l_zona_tot{}, QC_P_zona_tot{};
    SerieMesi QC_l_e_k{}, QC_l_rg_k{}, QC_r{}, Qmax{}, Qe_l{}, QC_P{}, Ene_ele_raff_zone{};

    // Heat pump for space heating (its results carry the names of the bin method).
    CalcoloBinPDC<BinPDCRiscaldamento> pdc;
    SerieMesi Hmese{}, delta_sigma_max{}, sigma_mese{}, energia_ambiente_PDC{};
    float E_PDC_ingresso_totale = 0, E_PDC_primaria_totale = 0;
    int DatiPDCInsufficienti = 0;
    std::array<float, 8> coefficienti_raffrescamento_PDC{};   // [2..7]
    // EER at the ten loads of the heating heat pump's cooling record, from its EER1..EER4.
    std::array<float, 11> EER_PDC{};

    // The hot water that the heating heat pump makes, on its own bins (the year's outdoor temperatures,
    // the hot water's sink temperature); the heat pump's totals above hold it too.
    CalcoloBinPDC<BinPDCACS> pdc_acs_risc;
    SerieMesi energia_ambiente_PDC_W{};

    // Hot-water heat pump.
    CalcoloBinPDC<BinPDCACS> pdc_acs;
    SerieMesi Q_PDC_ACS_coperto{}, fabbisogno_ACS_distribuito{};

    // Electricity of the heat pumps' distribution pumps, MJ: the heating pump's and the hot-water pump's.
    SerieMesi ausiliari_distribuzione_PDC{}, ausiliari_distribuzione_PDC_ACS{};
    // Electricity of the source-side pumps of water and ground sources, MJ: the heating pump's for the
    // heating and for the hot water it makes, the hot-water pump's.
    SerieMesi ausiliari_sorgente_PDC{}, ausiliari_sorgente_PDC_W{}, ausiliari_sorgente_PDC_ACS{};

    // Cooling days of the building: first and last day, null when no zone cools.
    QDate primo_giorno_raffrescamento, ultimo_giorno_raffrescamento;

    bool operator==(const FreddoPompeCalore &) const = default;
};
