// The calculation's result store: one struct holding every array, scalar, flag and message list the
// engine fills, and the global names of its members (references into the one instance), so engine code
// reads as the quantities are named in the results. Energies in MJ, coefficients in W/K, indices in
// kWh/m² year. Months 1..12 (element 0 is the year where an array has one, otherwise unused); zones
// 1..100, structures 1..2000, unheated zones 1..100, components 1..4; slot 0 of a zone index is the
// whole building only in the arrays of ValoriServizi by zone.
#pragma once

#include "engine/bilancio_servizi.h"
#include "engine/stato_fabbisogno.h"

#include <QString>

#include <algorithm>
#include <array>
#include <vector>

inline constexpr int MesiAnno = 12;
inline constexpr int MaxZoneCalcolo = 100;
inline constexpr int MaxZoneNRCalcolo = 100;
inline constexpr int MaxStruttureCalcolo = 2000;
inline constexpr int ComponentiTrasmissione = 4;

// Component kinds of the per-zone transmission arrays.
inline constexpr int ComponenteTrasparente = 1;     // "trasp"
inline constexpr int ComponenteOpaco = 2;           // "opachi_terreno"
inline constexpr int ComponenteOpacoZNR = 3;        // "opachi_znr", never filled
inline constexpr int ComponentePontiTermici = 4;    // "ponti_termici"

// One value per service: heating, cooling, hot water, ventilation, lighting, transport, total.
struct ValoriServizi {
    float H = 0;
    float C = 0;
    float W = 0;
    float V = 0;
    float L = 0;
    float T = 0;
    float Totale = 0;

    bool operator==(const ValoriServizi &) const = default;
};

using SerieMesi = std::array<float, MesiAnno + 1>;                       // [month]
using SerieMesiInt = std::array<int, MesiAnno + 1>;                      // [month]
using PerZona = std::array<float, MaxZoneCalcolo + 1>;                   // [zone]
using PerZonaNR = std::array<float, MaxZoneNRCalcolo + 1>;               // [unheated zone]
using PerStruttura = std::array<float, MaxStruttureCalcolo + 1>;         // [structure]
using MesiZone = std::array<PerZona, MesiAnno + 1>;                      // [month][zone]
using ZoneComponenti = std::array<std::array<float, ComponentiTrasmissione + 1>, MaxZoneCalcolo + 1>;  // [zone][kind]
using ZoneStrutture = std::array<PerStruttura, MaxZoneCalcolo + 1>;      // [zone][structure]
using ZoneZoneNR = std::array<PerZonaNR, MaxZoneCalcolo + 1>;            // [zone][unheated zone]
using ServiziMesi = std::array<ValoriServizi, MesiAnno + 1>;             // [month], 0 = year
using ServiziZone = std::array<ValoriServizi, MaxZoneCalcolo + 1>;       // [zone], 0 = building
inline constexpr int MaxTubiCalcolo = 100;
using TubiMesi = std::array<SerieMesi, MaxTubiCalcolo + 1>;              // [pipe][month]

// Values by pipe, zone and month, sized to the pipes of the last network run and empty otherwise, so
// a project without an analytic network keeps the store small. Outside the size a value reads 0.
class TuboZonaMese {
public:
    void Dimensiona(int tubi)
    {
        tubi_ = tubi;
        v_.assign(std::size_t(tubi + 1) * (MaxZoneCalcolo + 1) * (MesiAnno + 1), 0.0f);
    }
    void Azzera()
    {
        tubi_ = 0;
        v_.clear();
    }
    float &operator()(int tubo, int zona, int mese) { return v_[Indice(tubo, zona, mese)]; }
    float operator()(int tubo, int zona, int mese) const
    {
        return tubo >= 0 && tubo <= tubi_ && !v_.empty() ? v_[Indice(tubo, zona, mese)] : 0.0f;
    }
    bool operator==(const TuboZonaMese &) const = default;

private:
    static std::size_t Indice(int tubo, int zona, int mese)
    {
        return (std::size_t(tubo) * (MaxZoneCalcolo + 1) + std::size_t(zona)) * (MesiAnno + 1) + std::size_t(mese);
    }
    int tubi_ = 0;
    std::vector<float> v_;
};

// A list of messages numbered from 1; the heating pass empties it, so it holds the last pass's.
class ElencoMessaggi {
public:
    void Aggiungi(const QString &testo) { testi_.push_back(testo); }
    // The message once: a later pass or run that meets the same case adds nothing.
    void AggiungiUnaVolta(const QString &testo)
    {
        if (std::find(testi_.begin(), testi_.end(), testo) == testi_.end())
            testi_.push_back(testo);
    }
    void Azzera() { testi_.clear(); }
    int Conteggio() const { return int(testi_.size()); }
    // Message n, 1..Conteggio().
    const QString &Testo(int n) const { return testi_.at(std::size_t(n - 1)); }
    const std::vector<QString> &Testi() const { return testi_; }

    bool operator==(const ElencoMessaggi &) const = default;

private:
    std::vector<QString> testi_;
};

#include "engine/risultati_servizi.h"

// Transmission, ventilation and unheated-zone coefficients of the envelope.
struct CoefficientiInvolucro {
    ZoneComponenti H_D{}, H_g{}, H_u{}, H_a{}, H_tr_adj{};
    ZoneComponenti H_D_primo_T{}, H_g_primo_T{}, H_a_primo_T{}, H_D_esterno{};
    PerZona A_primo_T{};   // area of the structures whose terms the H'T shares hold
    PerZona H_D_tot{}, H_D_esterno_tot{}, H_g_tot{}, H_a_tot{}, H_u_tot{}, H_tr_adj_tot{}, H_ve_adj{};
    // The part of H_ve_adj the infiltration beside an air-handling unit's air makes (W/K): it enters the
    // zone at the outdoor temperature, and the zone's own plant supplies it.
    PerZona H_ve_infiltrazione{};
    PerStruttura UA_struttura{};
    ZoneStrutture UA_zona_struttura{};
    PerZonaNR Htr_ue{}, Hve_ue{}, H_ue{}, Hiu{};
    ZoneZoneNR Htr_iu_z{}, Hve_iu_z{}, Hiu_z{};
    // The heat flow (W) a zone exchanges, beyond btr Hiu (theta_i - theta_e), through unheated spaces
    // it shares with zones of other set points: EN ISO 13789's theta_u of the space's balance.
    PerZona Phi_iu_temperature{};
    SerieMesi temperature_esterne_effettive_mese{};

    bool operator==(const CoefficientiInvolucro &) const = default;
};

// Monthly heating balance of every zone and of the building.
struct BilancioRiscaldamento {
    MesiZone Qh_tr_mese{}, Qh_ve_mese{}, Qh_int_mese{}, Qh_int_mese_intero{}, Qh_sol_mese{};
    MesiZone Qh_ve_infiltrazione_mese{};   // the infiltration's share of Qh_ve_mese
    MesiZone gamma_H_mese{}, eta_H_gn_mese{}, Q_H_mese{}, Q_H_impianto_mese{};
    PerZona Qh_tr_tot{}, Qh_ve_tot{}, Qh_int_tot{}, Qh_sol_tot{}, Q_H_tot{}, Q_H_impianto_tot{};
    SerieMesi Q_H_edificio_tot_mese{}, Q_H_edificio_impianto_mese{};
    float Q_H_edificio_totale = 0, Q_H_edificio_impianto_totale = 0;
    float potenza_progetto = 0;

    bool operator==(const BilancioRiscaldamento &) const = default;
};

// Heating days of the building and of each zone, and the zone seasons kept for the repeat.
struct StagioneRiscaldamento {
    // The legal period's days of each month until the zones' seasons are found, then the days the plant
    // runs: the most days any zone heats.
    SerieMesiInt GGme{};
    // Days of each month before the legal period's first day in it (0 where the month's first day is in it).
    SerieMesiInt giorni_prima_legali{};
    MesiZone GGme_zona{};
    int numero_mesi_riscaldamento = 0;
    MesiZone GGme_zona_salvati{}, GGme_raffrescamento_salvati{};
    // Set by the driver for the repeat of a building run: the seasons are the saved ones.
    bool stagioni_imposte = false;

    bool operator==(const StagioneRiscaldamento &) const = default;
};

struct BilancioRaffrescamento {
    MesiZone Qc_tr_mese{}, Qc_ve_mese{}, Qh_int_c_mese{}, Qh_sol_c_mese{}, gamma_C_mese{}, eta_C_ls_mese{};
    MesiZone Q_C_mese{}, GGme_raffrescamento{};
    PerZona Q_C_tot{}, Qc_tr_tot{}, Qc_ve_tot{}, Qh_int_c_tot{}, Qh_sol_c_tot{};
    float Q_C_edificio_totale = 0;
    SerieMesi temperature_esterne_effettive_rafrescamento{};

    bool operator==(const BilancioRaffrescamento &) const = default;
};

struct ImpiantoRiscaldamento {
    MesiZone rendimento_emissioneMese{}, rendimento_regolazioneMese{}, rendimento_distribuzioneMese{};
    SerieMesi Qd_out_Mese{}, Qgn_in_Mese{}, Qgn_out_Mese{}, Qaux_d_Mese{}, Qp_H_Mese{}, Qp_H_rip_Mese{};
    SerieMesi Q_primo_H_Mese{}, Q_gn_out{}, Qgn_in_HW{}, Q_l_gn_mese{};
    float Qd_out_tot = 0, Qgn_in_tot = 0, Qgn_out_tot = 0, Qaux_d_tot = 0, Qp_H_tot = 0, Qp_H_rip_tot = 0;
    float Q_primo_H_tot = 0, Q_gn_out_tot = 0, Q_l_gn_anno = 0;
    MesiZone Q_l_e_zona{}, Q_l_rg_zona{}, Q_l_d_zona{}, Q_H_netto_zona{};

    // Distribution: network totals, per pipe, per pipe and zone, per served zone.
    SerieMesi Qd_l_mese{}, Qd_l_rb_mese{}, Qd_l_rh_mese{}, teta_gn_w_mese{};
    TubiMesi Qd_l_tubo{}, Qd_l_rb_tubo{}, Qd_l_rh_tubo{}, FC_uex_tubo{}, DT_tubo{};
    TuboZonaMese T_ambiente_tubo, T_media_tubo, T_ritorno_tubo, T_mandata_tubo;
    TuboZonaMese Qd_l_tubo_zona, Qd_l_rb_tubo_zona, Qd_l_rh_tubo_zona;
    MesiZone Qd_l_zona_mese{};

    // Generation of the main generator.
    SerieMesi rendimento_generazione_mese{}, Q_gn_aux_mese{}, Q_gn_aux_prim_mese{}, Q_gn_l_direttiva_mese{};
    float Qgn_in_HW_tot = 0, Q_gn_aux_tot = 0, Q_gn_aux_prim_tot = 0;
    MesiZone rendimento_generazione_zona{};

    // Biomass generator and district-heating substation.
    SerieMesi Q_gn_out_bio{}, Q_bio_l{}, Q_bio_accumulo{}, Q_bio_aux{}, Q_bio_in{}, Q_tele_l{};
    // What a main biomass generator takes in for the hot water it makes; what a biomass generator was
    // asked before its power limited it.
    SerieMesi Q_bio_W_in{}, Q_bio_richiesta{};
    // What enters the substation and goes on to generation: its losses plus the heat delivered.
    SerieMesi Q_tele_in{};

    // Energy chain of the plant.
    MesiZone Q_e_in{}, Q_d_in_catena{}, Q_aux_d{}, Q_aux_gn_zona{}, Q_gn_in_zona{}, Q_tot_zona{};
    PerZona Q_e_in_anno{};
    SerieMesi Qd_rh_netto{};

    bool operator==(const ImpiantoRiscaldamento &) const = default;
};

// Working values of the generation step, cleared just before it runs: those of the Directive method,
// kept per month for the developer file.
struct LavoroGenerazione {
    SerieMesi carico{}, fattore_carico{}, rapporto_Pint_Pn{}, eta_Pn_cor{}, eta_Pint_cor{};
    SerieMesi phi_l_Pn{}, phi_l_Pint{}, phi_l_P0{}, phi_l_P0_cor{}, phi_l_Px{}, W_aux_px{};
    SerieMesi Q_aux{}, Q_env_rl{}, Q_aux_rl{}, Q_rl{};

    bool operator==(const LavoroGenerazione &) const = default;
};

struct AcquaCalda {
    SerieMesi Qh_W_Mese{}, Qp_W_Mese{}, Qp_W_rip{}, QW_er_Mese{}, QW_d_Mese{}, QW_s_Mese{}, QW_gn_Mese{};
    SerieMesi Qlrh_W_Mese{}, Q_l_W_s{};
    float Qh_W_tot = 0, Qp_W_tot = 0, Qp_W_rip_tot = 0, QW_er_tot = 0, QW_d_tot = 0, QW_s_tot = 0;
    float QW_gn_tot = 0, Qlrh_W_tot = 0, Q_l_W_s_tot = 0;

    bool operator==(const AcquaCalda &) const = default;
};

struct RiepilogoEdificio {
    SerieMesi Ql_Mese{}, Qt_Mese{}, Qg_Mese{}, Qu_Mese{}, Qv_Mese{}, Qa_Mese{}, Qi_Mese{}, Qs_Mese{};
    float Ql_Totale = 0, Qt_Totale = 0, Qg_Totale = 0, Qu_Totale = 0, Qv_Totale = 0, Qa_Totale = 0;
    float Qi_Totale = 0, Qs_Totale = 0;
    SerieMesi Qut_Mese{}, COPMese{};
    SerieMesi QD_Mese{};   // transmission straight to the outdoors: Qt_Mese less what goes to unheated rooms
    float Qut_Totale = 0, eta100 = 0, eta30 = 0, CO2_equivalenti = 0;
    // The fuel needs FabbisognoCombustibile and FabbisognoCombustibile_acs are the project model's
    // (model/stato_progetto.h); the reset clears them with this group.

    bool operator==(const RiepilogoEdificio &) const = default;
};

struct IndiciVerifiche {
    float EPi = 0, EPi_lim = 0, EPiInv = 0, EPgl = 0, Ep_acs = 0, Ep_acs_lim = 0, EPe = 0, EPe_lim = 0;
    float etag = 0, etag_lim = 0, ssuv = 0, EP_H_nd = 0, prestazione_estiva = 0;

    bool operator==(const IndiciVerifiche &) const = default;
};

struct Rinnovabili {
    SerieMesi Q_sol_out{}, Q_sol_out_cope{};
    SerieMesi Irradiazione_media_mensile_giornaliera_H_st{}, Irradiazione_media_mensile_giornaliera_H_fv{};
    SerieMesi E_el_pv_out{}, E_el_pv_out_prim{};
    float Q_sol_out_tot = 0, Irradiazione_media_mensile_giornaliera_H_st_tot = 0;
    float Irradiazione_media_mensile_giornaliera_H_fv_tot = 0, E_el_pv_out_tot = 0, E_el_pv_out_prim_tot = 0;

    bool operator==(const Rinnovabili &) const = default;
};

// Energy balance by carrier, primary energy and the indices per zone; refilled by every services pass.
struct BilancioVettori {
    ServiziMesi energia_termica_onsite{}, energia_elettrica_onsite{}, energia_fossile_nearby{};
    // The year's fuels by the fuel burnt: what a hot-water heater of its own burns of a fuel other than
    // the heating's, and the rest (the heating's fuel), MJ.
    float fossile_scaldacqua = 0, fossile_riscaldamento = 0;
    ServiziMesi energia_elettrica_nearby{}, energia_termica_exported{}, energia_elettrica_exported{};
    ServiziMesi energia_primaria_ren{}, energia_primaria_nren{}, energia_primaria_tot{}, QR{};
    ServiziZone percentuali_ripartizioni_energia_primaria{}, ripartizioni_energia_primaria_ren{};
    ServiziZone ripartizioni_energia_primaria_nren{}, ripartizioni_energia_primaria_tot{};
    ServiziZone EPI_ren{}, EPI_nren{}, EPI_tot{};
    float kg_di_biomassa = 0;
    float rinno_perc_acs = 0, rinno_perc_tot = 0, rinno_P_installata = 0;
    float rinno_perc_acs_lim = 0, rinno_perc_tot_lim = 0, rinno_P_installata_lim = 0;
    // Share of heating and cooling alone, and the footprint the required power was formed from.
    float rinno_perc_clima = 0, rinno_perc_clima_lim = 0, rinno_S_pianta = 0;
    // True where the rules of the date do not ask the shares of this building: its heating and hot
    // water all come from a district network.
    bool rinno_quote_non_applicabili = false;

    bool operator==(const BilancioVettori &) const = default;
};

// Every quantity that one pass reads as an earlier pass left it. They are all zero at the start of each
// building run, so a run never depends on what ran before it; this is the one list of them.
struct GrandezzeTraPassi {
    // Unheated zones: the reduction and coupling factors, read through the adjacency of a structure.
    PerZonaNR BtrU{};
    ZoneZoneNR B_trl_z{};
    // Cogeneration: the heat left to the other generators, and its distribution auxiliaries.
    SerieMesi Q_H_residuo_cogenerazione{}, Qaux_d_coge{};
    // Hot-water generation: heat asked of and given to the generator, and heat left after the solar plant.
    SerieMesi fab_ACS_in{}, fab_ACS_out{}, QW_gn_out{}, QW_integrazione{}, Qd_outHW{};
    // Auxiliary electricity: the losses of the distribution pumps recovered as heat.
    SerieMesi Ene_ele_pompa_collegamento_recuperata{};
    // Opaque solar gains of the cooling days, formed before the cooling balance of the pass reads them.
    MesiZone Q_sol_op_raffrescamento{};
    // Shares of each service in the electricity need of each month.
    ServiziMesi ripartizione_fabbisogno_elettrico{};
    // Time-reduction factors of the heat pump that the air-handling unit reads.
    SerieMesi Fattore_rid_tempo_UTA_potenza_collegamento_combustione{};
    SerieMesi Fattore_rid_tempo_UTA_potenza_collegamento_PDC{};
    // Losses of each recirculated hot-water pipe, which the hot-water need reads before the pipe step.
    MesiTubazioni Q_l_W_tubo{};

    bool operator==(const GrandezzeTraPassi &) const = default;
};

#include "engine/stato_freddo_pdc.h"
#include "engine/stato_acs_rinnovabili.h"
#include "engine/stato_riferimento.h"
#include "engine/stato_energia_primaria.h"
#include "engine/stato_indici.h"
#include "engine/bilancio_zone.h"

struct StatoCalcolo {
    // Driver.
    int CalcoloRiferimentoInCorso = 0;
    int CalcoloNonValido = 0;
    int CalcoloInterventoRinnovabili = 0;
    int VentilazioneMeccanicaPresente = 0;
    int RipetizioneInCorso = 0;
    float EPgl_nren_rif_simili_nuovi = 0;
    ValoriServizi EPI_tot_edificio{}, EPI_nren_edificio{};
    double IstanteInizioCalcolo = 0, IstanteFineCalcolo = 0;
    // Electricity to primary energy in inverse form for this run: the project's factor when it has
    // one, else the user's setting (which the calculation never changes).
    float etasen = 0;
    // Reference building: the class run's non-renewable global index.
    float Ep_gl_nren_edi_rif2019_2021 = 0;
    // The reference building written into the project: its hot water's generation efficiency (0 while
    // none is written) and whether the building's own fuel water heater makes that hot water.
    float rendimento_acs_riferimento_scritto = 0;
    bool scaldacqua_proprio_riferimento_scritto = false;
    // The reference's tables this calculation takes: the region's (Lombardia) or the national ones.
    bool tabelle_riferimento_lombardia = false;

    ElencoMessaggi ElencoNote, ElencoAvvisiFabbisogno;
    // What the TORINO row lacks for the Piemonte classification, found by the last building run's
    // Turin pass; empty when it is complete or the scheme is another.
    QString DatiTorinoMancanti;

    // Calendar days of each month (February 28), never cleared.
    SerieMesiInt GGme_acs{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

    CoefficientiInvolucro involucro;
    BilancioRiscaldamento riscaldamento;
    StagioneRiscaldamento stagione;
    BilancioRaffrescamento raffrescamento;
    ImpiantoRiscaldamento impianto;
    LavoroGenerazione generazione;
    AcquaCalda acs;
    RiepilogoEdificio riepilogo;
    IndiciVerifiche indici;
    Rinnovabili rinnovabili;
    BilancioVettori vettori;
    GrandezzeTraPassi tra_passi;
    ApportiFabbisogno fabbisogno;
    FreddoPompeCalore freddo_pdc;
    ModuliServizi servizi;
    RisultatiACSRinnovabili acs_rinnovabili;
    RisultatiRiferimento riferimento;
    BilancioEnergiaPrimaria energia_primaria;
    IndiciPrestazione indici_prestazione;
    BilancioPerZona bilancio_zone;
    BilancioServizi bilancio_servizi;

    bool operator==(const StatoCalcolo &) const = default;
};

// The one result store; its address never changes.
StatoCalcolo &Stato();
// The store put back as the program starts with it, the tables of answers kept by their inputs
// (MemoriaValori) emptied: nothing of an earlier calculation left.
void RipristinaStatoIniziale();

// Start of every building run: clears every result group except the balance by carrier (its steps
// clear it) and the values that survive (calendar days, driver summaries, reference results, the
// message lists), then the hot-water chain and the quantities carried between passes.
void AzzeraRisultati();
// True while the gathering of slots in use in force is the one of the last AzzeraRisultati: since
// then only the engine's steps, for the slots in use, have written the store.
bool RisultatiAzzeratiInQuestaRaccolta();
// The hot-water chain.
void AzzeraRisultatiACS();
// The working values of the generation step.
void AzzeraArrayGenerazione();
// Everything one pass reads from an earlier one: GrandezzeTraPassi, the balance by carrier and the
// mechanical-ventilation flag. (The zone seasons kept for the repeat are cleared with the season.)
void AzzeraGrandezzeTraPassi();
// A negative PV irradiation or production of a month or of the year becomes 0.
void AzzeraValoriNegativiFotovoltaico();

// ---- Global names of the store ------------------------------------------------------------------
extern int &CalcoloRiferimentoInCorso;
extern int &CalcoloNonValido;
extern int &CalcoloInterventoRinnovabili;
extern int &VentilazioneMeccanicaPresente;
extern int &RipetizioneInCorso;
extern float &EPgl_nren_rif_simili_nuovi;
extern ValoriServizi &EPI_tot_edificio;
extern ValoriServizi &EPI_nren_edificio;
extern double &IstanteInizioCalcolo;
extern double &IstanteFineCalcolo;
extern float &etasen;
extern float &Ep_gl_nren_edi_rif2019_2021;
extern ElencoMessaggi &ElencoNote;
extern QString &DatiTorinoMancanti;
extern ElencoMessaggi &ElencoAvvisiFabbisogno;
extern const SerieMesiInt &GGme_acs;

extern ZoneComponenti &H_D, &H_g, &H_u, &H_a, &H_tr_adj, &H_D_primo_T, &H_g_primo_T, &H_a_primo_T, &H_D_esterno;
extern PerZona &A_primo_T;
extern PerZona &H_D_tot, &H_D_esterno_tot, &H_g_tot, &H_a_tot, &H_u_tot, &H_tr_adj_tot, &H_ve_adj;
extern PerZona &H_ve_infiltrazione;
extern PerStruttura &UA_struttura;
extern ZoneStrutture &UA_zona_struttura;
extern PerZonaNR &Htr_ue, &Hve_ue, &H_ue, &Hiu, &BtrU;
extern PerZona &Phi_iu_temperature;
extern ZoneZoneNR &Htr_iu_z, &Hve_iu_z, &Hiu_z, &B_trl_z;
extern SerieMesi &temperature_esterne_effettive_mese;

extern MesiZone &Qh_tr_mese, &Qh_ve_mese, &Qh_int_mese, &Qh_int_mese_intero, &Qh_sol_mese;
extern MesiZone &Qh_ve_infiltrazione_mese;
extern MesiZone &gamma_H_mese, &eta_H_gn_mese, &Q_H_mese, &Q_H_impianto_mese;
extern PerZona &Qh_tr_tot, &Qh_ve_tot, &Qh_int_tot, &Qh_sol_tot, &Q_H_tot, &Q_H_impianto_tot;
extern SerieMesi &Q_H_edificio_tot_mese, &Q_H_edificio_impianto_mese;
extern float &Q_H_edificio_totale, &Q_H_edificio_impianto_totale, &potenza_progetto;

extern SerieMesiInt &GGme;
extern MesiZone &GGme_zona, &GGme_zona_salvati, &GGme_raffrescamento_salvati;
extern int &numero_mesi_riscaldamento;

extern MesiZone &Qc_tr_mese, &Qc_ve_mese, &Qh_int_c_mese, &Qh_sol_c_mese, &gamma_C_mese, &eta_C_ls_mese;
extern MesiZone &Q_C_mese, &GGme_raffrescamento;
extern PerZona &Q_C_tot, &Qc_tr_tot, &Qc_ve_tot, &Qh_int_c_tot, &Qh_sol_c_tot;
extern float &Q_C_edificio_totale;
extern SerieMesi &temperature_esterne_effettive_rafrescamento;

extern MesiZone &rendimento_emissioneMese, &rendimento_regolazioneMese, &rendimento_distribuzioneMese;
extern SerieMesi &Qd_out_Mese, &Qgn_in_Mese, &Qgn_out_Mese, &Qaux_d_Mese, &Qp_H_Mese, &Qp_H_rip_Mese;
extern SerieMesi &Q_primo_H_Mese, &Q_gn_out, &Qgn_in_HW, &Q_l_gn_mese;
extern float &Qd_out_tot, &Qgn_in_tot, &Qgn_out_tot, &Qaux_d_tot, &Qp_H_tot, &Qp_H_rip_tot;
extern float &Q_primo_H_tot, &Q_gn_out_tot, &Q_l_gn_anno;
extern MesiZone &Q_l_e_zona, &Q_l_rg_zona, &Q_l_d_zona, &Q_H_netto_zona;
extern SerieMesi &Qd_l_mese, &Qd_l_rb_mese, &Qd_l_rh_mese, &teta_gn_w_mese;
extern TubiMesi &Qd_l_tubo, &Qd_l_rb_tubo, &Qd_l_rh_tubo, &FC_uex_tubo, &DT_tubo;
extern TuboZonaMese &T_ambiente_tubo, &T_media_tubo, &T_ritorno_tubo, &T_mandata_tubo;
extern TuboZonaMese &Qd_l_tubo_zona, &Qd_l_rb_tubo_zona, &Qd_l_rh_tubo_zona;
extern MesiZone &Qd_l_zona_mese;
extern SerieMesi &rendimento_generazione_mese, &Q_gn_aux_mese, &Q_gn_aux_prim_mese, &Q_gn_l_direttiva_mese;
extern float &Qgn_in_HW_tot, &Q_gn_aux_tot, &Q_gn_aux_prim_tot;
extern MesiZone &rendimento_generazione_zona;
extern SerieMesi &Q_gn_out_bio, &Q_bio_l, &Q_bio_accumulo, &Q_bio_aux, &Q_bio_in, &Q_tele_l, &Q_bio_W_in, &Q_bio_richiesta;
extern MesiZone &Q_e_in, &Q_d_in_catena, &Q_aux_d, &Q_aux_gn_zona, &Q_gn_in_zona, &Q_tot_zona;
extern PerZona &Q_e_in_anno;
extern SerieMesi &Qd_rh_netto;
extern SerieMesi &Ene_ele_pompa_collegamento_recuperata;

extern SerieMesi &Qh_W_Mese, &Qp_W_Mese, &Qp_W_rip, &QW_er_Mese, &QW_d_Mese, &QW_s_Mese, &QW_gn_Mese;
extern SerieMesi &Qlrh_W_Mese, &Q_l_W_s;
extern float &Qh_W_tot, &Qp_W_tot, &Qp_W_rip_tot, &QW_er_tot, &QW_d_tot, &QW_s_tot, &QW_gn_tot;
extern float &Qlrh_W_tot, &Q_l_W_s_tot;

extern SerieMesi &Ql_Mese, &Qt_Mese, &Qg_Mese, &Qu_Mese, &Qv_Mese, &Qa_Mese, &Qi_Mese, &Qs_Mese;
extern float &Ql_Totale, &Qt_Totale, &Qg_Totale, &Qu_Totale, &Qv_Totale, &Qa_Totale, &Qi_Totale, &Qs_Totale;
extern SerieMesi &Qut_Mese, &COPMese;
extern float &Qut_Totale, &eta100, &eta30, &CO2_equivalenti;

extern float &EPi, &EPi_lim, &EPiInv, &EPgl, &Ep_acs, &Ep_acs_lim, &EPe, &EPe_lim, &etag, &etag_lim, &ssuv;
extern float &EP_H_nd, &prestazione_estiva;

extern SerieMesi &Q_sol_out, &Q_sol_out_cope, &Irradiazione_media_mensile_giornaliera_H_st;
extern SerieMesi &Irradiazione_media_mensile_giornaliera_H_fv, &E_el_pv_out, &E_el_pv_out_prim;
extern float &Q_sol_out_tot, &Irradiazione_media_mensile_giornaliera_H_st_tot;
extern float &Irradiazione_media_mensile_giornaliera_H_fv_tot, &E_el_pv_out_tot, &E_el_pv_out_prim_tot;

extern ServiziMesi &energia_termica_onsite, &energia_elettrica_onsite, &energia_fossile_nearby;
extern float &fossile_scaldacqua, &fossile_riscaldamento;
extern ServiziMesi &energia_elettrica_nearby, &energia_termica_exported, &energia_elettrica_exported;
extern ServiziMesi &energia_primaria_ren, &energia_primaria_nren, &energia_primaria_tot, &QR;
extern ServiziZone &percentuali_ripartizioni_energia_primaria, &ripartizioni_energia_primaria_ren;
extern ServiziZone &ripartizioni_energia_primaria_nren, &ripartizioni_energia_primaria_tot;
extern ServiziZone &EPI_ren, &EPI_nren, &EPI_tot;
extern float &kg_di_biomassa, &rinno_perc_acs, &rinno_perc_tot, &rinno_P_installata;
extern float &rinno_perc_acs_lim, &rinno_perc_tot_lim, &rinno_P_installata_lim;
extern float &rinno_perc_clima, &rinno_perc_clima_lim, &rinno_S_pianta;
extern bool &rinno_quote_non_applicabili;

extern SerieMesi &Q_H_residuo_cogenerazione, &Qaux_d_coge, &fab_ACS_in, &fab_ACS_out, &QW_gn_out;
extern SerieMesi &QW_integrazione, &Qd_outHW;
extern MesiZone &Q_sol_op_raffrescamento;
extern ServiziMesi &ripartizione_fabbisogno_elettrico;
extern SerieMesi &Fattore_rid_tempo_UTA_potenza_collegamento_combustione;
extern SerieMesi &Fattore_rid_tempo_UTA_potenza_collegamento_PDC;
