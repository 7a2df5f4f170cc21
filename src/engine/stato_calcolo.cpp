#include "engine/stato_calcolo.h"

#include "engine/memoria_valori.h"
#include "engine/slot_in_uso.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

namespace {
// Initialised by the compiler, not by code at start-up: the 2 MB store is part of the program's data
// from the start, so nothing clears it before main() and only the pages a run touches are ever loaded.
// Its address never changes, and it exists before any other global reads it.
constinit StatoCalcolo stato{};
unsigned raccoltaAzzerata = 0;
} // namespace

// `t` as a fresh one but for its members from `primo` to `ultimo` (adjacent, in declaration order),
// left as they are.
template <class T, class M, class N> void AzzeraTranne(T &t, const M &primo, const N &ultimo)
{
    static_assert(std::is_trivially_copyable_v<T>);
    static const T vuoto{};
    auto *inizio = reinterpret_cast<unsigned char *>(&t);
    const auto *da = reinterpret_cast<const unsigned char *>(&vuoto);
    const std::size_t prima = std::size_t(reinterpret_cast<const unsigned char *>(&primo) - inizio);
    const std::size_t dopo = std::size_t(reinterpret_cast<const unsigned char *>(&ultimo) - inizio) + sizeof(N);
    std::memcpy(inizio, da, prima);
    std::memcpy(inizio + dopo, da + dopo, sizeof(T) - dopo);
}

// The rows of the structures in use of a table by structure.
template <class T> void AzzeraStruttureInUso(T &t)
{
    for (const int n : SlotUsatiCalcolo().strutture)
        if (std::size_t(n) < t.size())
            t[std::size_t(n)] = {};
}

bool RisultatiAzzeratiInQuestaRaccolta()
{
    const unsigned r = RaccoltaSlotInUso::InCorso();
    return r != 0 && r == raccoltaAzzerata;
}

StatoCalcolo &Stato() { return stato; }

namespace {
struct MemoriaRegistrata {
    void *memoria;
    void (*svuota)(void *);
};
std::vector<MemoriaRegistrata> &MemorieRegistrate()
{
    static std::vector<MemoriaRegistrata> memorie;
    return memorie;
}
} // namespace

void RegistraMemoriaValori(void *memoria, void (*svuota)(void *)) { MemorieRegistrate().push_back({memoria, svuota}); }

void SvuotaMemorieValori()
{
    for (const MemoriaRegistrata &m : MemorieRegistrate())
        m.svuota(m.memoria);
}

// Ledger: stato_calcolo.md row 5.
void RipristinaStatoIniziale()
{
    SvuotaMemorieValori();
    static const StatoCalcolo iniziale{};
    stato = iniziale;
    raccoltaAzzerata = 0;
}

BilancioServizioMese &BilancioMese(ServizioBilancio servizio, int mese)
{
    return stato.bilancio_servizi.mese[std::size_t(servizio)][std::size_t(mese)];
}

void BilancioServizioMese::Aggiungi(const BilancioServizioMese &m)
{
    fabbisogno += m.fabbisogno;
    for (std::size_t k = 0; k < perdite.size(); ++k)
        perdite[k] += m.perdite[k];
    recuperato += m.recuperato;
    for (std::size_t k = 0; k < ausiliari.size(); ++k)
        ausiliari[k] += m.ausiliari[k];
    ausiliari_fotovoltaico += m.ausiliari_fotovoltaico;
    elettricita_esportata += m.elettricita_esportata;
    elettricita_esportata_cogeneratore += m.elettricita_esportata_cogeneratore;
    volume_acqua += m.volume_acqua;
    involucro.Aggiungi(m.involucro);
    freddo.Aggiungi(m.freddo);
    ventilazione.Aggiungi(m.ventilazione);
    for (std::size_t k = 0; k < sottosistemi.size(); ++k)
        sottosistemi[k].Aggiungi(m.sottosistemi[k]);
    for (std::size_t k = 0; k < generatori.size(); ++k) {
        QuotaGeneratoreBilancio &a = generatori[k];
        const QuotaGeneratoreBilancio &b = m.generatori[k];
        if (!b.Presente())
            continue;
        if (!a.Presente()) {
            a.tipo = b.tipo;
            a.vettore = b.vettore;
            a.generatore = b.generatore;
            a.combustibile = b.combustibile;
        }
        a.fp_nren = b.fp_nren;
        a.fp_ren = b.fp_ren;
        a.AggiungiEnergie(b);
        a.capacita += b.capacita;
        a.potenza_nominale = std::max(a.potenza_nominale, b.potenza_nominale);
        a.rendimento_generazione = b.rendimento_generazione > 0 && a.ingresso > 0 ? a.calore / a.ingresso : a.rendimento_generazione;
    }
}

BilancioServizioMese BilancioAnno(ServizioBilancio servizio)
{
    BilancioServizioMese anno;
    for (int m = 1; m <= MesiBilancio; ++m)
        anno.Aggiungi(BilancioMese(servizio, m));
    return anno;
}

BilancioServizioMese BilancioMeseOAnno(ServizioBilancio servizio, int mese)
{
    return mese > 0 ? BilancioMese(servizio, mese) : BilancioAnno(servizio);
}

std::optional<float> SPFPompeCalore()
{
    bool presente = false;
    QuotaGeneratoreBilancio pompe;
    for (const ServizioBilancio s : {ServizioBilancio::Riscaldamento, ServizioBilancio::AcquaCalda})
        for (int m = 1; m <= MesiBilancio; ++m)
            for (const QuotaGeneratoreBilancio &g : BilancioMese(s, m).generatori)
                if (g.tipo == TipoGeneratoreBilancio::PompaCalore) {
                    presente = true;
                    pompe.AggiungiEnergie(g);
                }
    if (!presente)
        return std::nullopt;
    return pompe.Efficienza();
}

QuotaGeneratoreBilancio Macchina(TipoGeneratoreBilancio tipo, int generatore, int mese)
{
    // Month by month, the services' shares of a month together first: the year is then the sum of the
    // machine's months, as its own monthly series would give it.
    QuotaGeneratoreBilancio q;
    for (int m = mese > 0 ? mese : 1; m <= (mese > 0 ? mese : MesiBilancio); ++m) {
        QuotaGeneratoreBilancio k;
        for (const ServizioBilancio s : {ServizioBilancio::Riscaldamento, ServizioBilancio::AcquaCalda})
            for (const QuotaGeneratoreBilancio &g : BilancioMese(s, m).generatori) {
                if (g.tipo != tipo || g.generatore != generatore)
                    continue;
                q.tipo = g.tipo;
                q.vettore = g.vettore;
                q.generatore = g.generatore;
                q.combustibile = g.combustibile;
                k.AggiungiEnergie(g);
            }
        q.AggiungiEnergie(k);
    }
    return q;
}

void AzzeraRisultati()
{
    StatoCalcolo &s = Stato();
    const bool giaAzzerati = RisultatiAzzeratiInQuestaRaccolta();
    // The coefficient of each zone and structure is a table of 800 KB: after a first run of the
    // calculation cleared it, each run writes only the cell of each structure in use under its zone.
    if (giaAzzerati) {
        ZoneStrutture &ua = s.involucro.UA_zona_struttura;
        for (const int n : SlotUsatiCalcolo().strutture) {
            const int z = StruttureEdilizie[std::size_t(n)].zona_termica;
            if (z >= 1 && z <= MaxZoneCalcolo && n <= MaxStruttureCalcolo)
                ua[std::size_t(z)][std::size_t(n)] = 0;
        }
        AzzeraTranne(s.involucro, ua, ua);
    } else {
        s.involucro = {};
    }
    s.riscaldamento = {};
    s.stagione = {};
    s.raffrescamento = {};
    s.impianto = {};
    s.acs = {};
    s.riepilogo = {};
    FabbisognoCombustibile = 0;
    FabbisognoCombustibile_acs = 0;
    s.indici = {};
    s.rinnovabili = {};
    // The sky radiation and solar gains of each structure (200 KB) are written only in the rows of
    // the structures in use, like the coefficient table.
    if (giaAzzerati) {
        ApportiFabbisogno &f = s.fabbisogno;
        static_assert(offsetof(ApportiFabbisogno, Q_sol_struttura) ==
                      offsetof(ApportiFabbisogno, Phi_r_struttura) + sizeof(StruttureMesi));
        AzzeraStruttureInUso(f.Phi_r_struttura);
        AzzeraStruttureInUso(f.Q_sol_struttura);
        AzzeraTranne(f, f.Phi_r_struttura, f.Q_sol_struttura);
    } else {
        s.fabbisogno = {};
    }
    s.freddo_pdc = {};
    s.servizi.cogenerazione = {};
    s.DatiTorinoMancanti.clear();
    // Written only when the project has lifts or an air-handling unit: never carried to another project.
    s.servizi.trasporto.eta_2105_T = 0;
    s.servizi.uta.EfficienzaRecuperatore = 0;
    s.acs_rinnovabili = {};
    s.indici_prestazione = {};
    // The zones' record (180 KB) is made whole by the run's last step, which alone reads or writes it
    // in a run (RegistraBilancioZone); a run that stops before it clears it on its way out.
    s.bilancio_servizi = {};
    AzzeraRisultatiACS();
    AzzeraGrandezzeTraPassi();
    raccoltaAzzerata = RaccoltaSlotInUso::InCorso();
}

void AzzeraRisultatiACS()
{
    AcquaCalda &a = Stato().acs;
    a.Qh_W_Mese = {};
    a.Qh_W_tot = 0;
    a.Qp_W_Mese = {};
    a.Qp_W_tot = 0;
    a.QW_er_Mese = {};
    a.QW_er_tot = 0;
    a.QW_d_Mese = {};
    a.QW_d_tot = 0;
    a.QW_s_Mese = {};
    a.QW_s_tot = 0;
    a.QW_gn_tot = 0;
    a.Qlrh_W_Mese = {};
    a.Qlrh_W_tot = 0;
}

void AzzeraArrayGenerazione()
{
    Stato().generazione = {};
}

void AzzeraGrandezzeTraPassi()
{
    StatoCalcolo &s = Stato();
    s.tra_passi = {};
    // Set by each heating pass; the season step of the next pass reads it before the flag is set again.
    s.VentilazioneMeccanicaPresente = 0;
    // The first pass's CO2 step reads the balance by carrier before the services pass refills it.
    s.vettori = {};
    s.energia_primaria = {};
}

void AzzeraValoriNegativiFotovoltaico()
{
    Rinnovabili &r = Stato().rinnovabili;
    for (int m = 1; m <= MesiAnno; ++m) {
        r.Irradiazione_media_mensile_giornaliera_H_fv[m] = std::max(r.Irradiazione_media_mensile_giornaliera_H_fv[m], 0.0f);
        r.E_el_pv_out[m] = std::max(r.E_el_pv_out[m], 0.0f);
    }
    r.Irradiazione_media_mensile_giornaliera_H_fv_tot = std::max(r.Irradiazione_media_mensile_giornaliera_H_fv_tot, 0.0f);
    r.E_el_pv_out_tot = std::max(r.E_el_pv_out_tot, 0.0f);
}

// ---- Global names ---------------------------------------------------------------------------------
int &CalcoloRiferimentoInCorso = Stato().CalcoloRiferimentoInCorso;
int &CalcoloNonValido = Stato().CalcoloNonValido;
int &CalcoloInterventoRinnovabili = Stato().CalcoloInterventoRinnovabili;
int &VentilazioneMeccanicaPresente = Stato().VentilazioneMeccanicaPresente;
int &RipetizioneInCorso = Stato().RipetizioneInCorso;
float &EPgl_nren_rif_simili_nuovi = Stato().EPgl_nren_rif_simili_nuovi;
ValoriServizi &EPI_tot_edificio = Stato().EPI_tot_edificio;
ValoriServizi &EPI_nren_edificio = Stato().EPI_nren_edificio;
double &IstanteInizioCalcolo = Stato().IstanteInizioCalcolo;
double &IstanteFineCalcolo = Stato().IstanteFineCalcolo;
float &etasen = Stato().etasen;
float &Ep_gl_nren_edi_rif2019_2021 = Stato().Ep_gl_nren_edi_rif2019_2021;
ElencoMessaggi &ElencoNote = Stato().ElencoNote;
QString &DatiTorinoMancanti = Stato().DatiTorinoMancanti;
ElencoMessaggi &ElencoAvvisiFabbisogno = Stato().ElencoAvvisiFabbisogno;
const SerieMesiInt &GGme_acs = Stato().GGme_acs;
ZoneComponenti &H_D = Stato().involucro.H_D;
ZoneComponenti &H_g = Stato().involucro.H_g;
ZoneComponenti &H_u = Stato().involucro.H_u;
ZoneComponenti &H_a = Stato().involucro.H_a;
ZoneComponenti &H_tr_adj = Stato().involucro.H_tr_adj;
ZoneComponenti &H_D_primo_T = Stato().involucro.H_D_primo_T;
ZoneComponenti &H_g_primo_T = Stato().involucro.H_g_primo_T;
ZoneComponenti &H_a_primo_T = Stato().involucro.H_a_primo_T;
ZoneComponenti &H_D_esterno = Stato().involucro.H_D_esterno;
PerZona &A_primo_T = Stato().involucro.A_primo_T;
PerZona &H_D_tot = Stato().involucro.H_D_tot;
PerZona &H_D_esterno_tot = Stato().involucro.H_D_esterno_tot;
PerZona &H_g_tot = Stato().involucro.H_g_tot;
PerZona &H_a_tot = Stato().involucro.H_a_tot;
PerZona &H_u_tot = Stato().involucro.H_u_tot;
PerZona &H_tr_adj_tot = Stato().involucro.H_tr_adj_tot;
PerZona &H_ve_adj = Stato().involucro.H_ve_adj;
PerZona &H_ve_infiltrazione = Stato().involucro.H_ve_infiltrazione;
PerStruttura &UA_struttura = Stato().involucro.UA_struttura;
ZoneStrutture &UA_zona_struttura = Stato().involucro.UA_zona_struttura;
PerZonaNR &Htr_ue = Stato().involucro.Htr_ue;
PerZonaNR &Hve_ue = Stato().involucro.Hve_ue;
PerZonaNR &H_ue = Stato().involucro.H_ue;
PerZonaNR &Hiu = Stato().involucro.Hiu;
PerZona &Phi_iu_temperature = Stato().involucro.Phi_iu_temperature;
PerZonaNR &BtrU = Stato().tra_passi.BtrU;
ZoneZoneNR &Htr_iu_z = Stato().involucro.Htr_iu_z;
ZoneZoneNR &Hve_iu_z = Stato().involucro.Hve_iu_z;
ZoneZoneNR &Hiu_z = Stato().involucro.Hiu_z;
ZoneZoneNR &B_trl_z = Stato().tra_passi.B_trl_z;
SerieMesi &temperature_esterne_effettive_mese = Stato().involucro.temperature_esterne_effettive_mese;
MesiZone &Qh_tr_mese = Stato().riscaldamento.Qh_tr_mese;
MesiZone &Qh_ve_mese = Stato().riscaldamento.Qh_ve_mese;
MesiZone &Qh_ve_infiltrazione_mese = Stato().riscaldamento.Qh_ve_infiltrazione_mese;
MesiZone &Qh_int_mese = Stato().riscaldamento.Qh_int_mese;
MesiZone &Qh_int_mese_intero = Stato().riscaldamento.Qh_int_mese_intero;
MesiZone &Qh_sol_mese = Stato().riscaldamento.Qh_sol_mese;
MesiZone &gamma_H_mese = Stato().riscaldamento.gamma_H_mese;
MesiZone &eta_H_gn_mese = Stato().riscaldamento.eta_H_gn_mese;
MesiZone &Q_H_mese = Stato().riscaldamento.Q_H_mese;
MesiZone &Q_H_impianto_mese = Stato().riscaldamento.Q_H_impianto_mese;
PerZona &Qh_tr_tot = Stato().riscaldamento.Qh_tr_tot;
PerZona &Qh_ve_tot = Stato().riscaldamento.Qh_ve_tot;
PerZona &Qh_int_tot = Stato().riscaldamento.Qh_int_tot;
PerZona &Qh_sol_tot = Stato().riscaldamento.Qh_sol_tot;
PerZona &Q_H_tot = Stato().riscaldamento.Q_H_tot;
PerZona &Q_H_impianto_tot = Stato().riscaldamento.Q_H_impianto_tot;
SerieMesi &Q_H_edificio_tot_mese = Stato().riscaldamento.Q_H_edificio_tot_mese;
SerieMesi &Q_H_edificio_impianto_mese = Stato().riscaldamento.Q_H_edificio_impianto_mese;
float &Q_H_edificio_totale = Stato().riscaldamento.Q_H_edificio_totale;
float &Q_H_edificio_impianto_totale = Stato().riscaldamento.Q_H_edificio_impianto_totale;
float &potenza_progetto = Stato().riscaldamento.potenza_progetto;
SerieMesiInt &GGme = Stato().stagione.GGme;
MesiZone &GGme_zona = Stato().stagione.GGme_zona;
MesiZone &GGme_zona_salvati = Stato().stagione.GGme_zona_salvati;
MesiZone &GGme_raffrescamento_salvati = Stato().stagione.GGme_raffrescamento_salvati;
int &numero_mesi_riscaldamento = Stato().stagione.numero_mesi_riscaldamento;
MesiZone &Qc_tr_mese = Stato().raffrescamento.Qc_tr_mese;
MesiZone &Qc_ve_mese = Stato().raffrescamento.Qc_ve_mese;
MesiZone &Qh_int_c_mese = Stato().raffrescamento.Qh_int_c_mese;
MesiZone &Qh_sol_c_mese = Stato().raffrescamento.Qh_sol_c_mese;
MesiZone &gamma_C_mese = Stato().raffrescamento.gamma_C_mese;
MesiZone &eta_C_ls_mese = Stato().raffrescamento.eta_C_ls_mese;
MesiZone &Q_C_mese = Stato().raffrescamento.Q_C_mese;
MesiZone &GGme_raffrescamento = Stato().raffrescamento.GGme_raffrescamento;
PerZona &Q_C_tot = Stato().raffrescamento.Q_C_tot;
PerZona &Qc_tr_tot = Stato().raffrescamento.Qc_tr_tot;
PerZona &Qc_ve_tot = Stato().raffrescamento.Qc_ve_tot;
PerZona &Qh_int_c_tot = Stato().raffrescamento.Qh_int_c_tot;
PerZona &Qh_sol_c_tot = Stato().raffrescamento.Qh_sol_c_tot;
float &Q_C_edificio_totale = Stato().raffrescamento.Q_C_edificio_totale;
SerieMesi &temperature_esterne_effettive_rafrescamento = Stato().raffrescamento.temperature_esterne_effettive_rafrescamento;
MesiZone &rendimento_emissioneMese = Stato().impianto.rendimento_emissioneMese;
MesiZone &rendimento_regolazioneMese = Stato().impianto.rendimento_regolazioneMese;
MesiZone &rendimento_distribuzioneMese = Stato().impianto.rendimento_distribuzioneMese;
SerieMesi &Qd_out_Mese = Stato().impianto.Qd_out_Mese;
SerieMesi &Qgn_in_Mese = Stato().impianto.Qgn_in_Mese;
SerieMesi &Qgn_out_Mese = Stato().impianto.Qgn_out_Mese;
SerieMesi &Qaux_d_Mese = Stato().impianto.Qaux_d_Mese;
SerieMesi &Qp_H_Mese = Stato().impianto.Qp_H_Mese;
SerieMesi &Qp_H_rip_Mese = Stato().impianto.Qp_H_rip_Mese;
SerieMesi &Q_primo_H_Mese = Stato().impianto.Q_primo_H_Mese;
SerieMesi &Q_gn_out = Stato().impianto.Q_gn_out;
SerieMesi &Qgn_in_HW = Stato().impianto.Qgn_in_HW;
SerieMesi &Q_l_gn_mese = Stato().impianto.Q_l_gn_mese;
float &Qd_out_tot = Stato().impianto.Qd_out_tot;
float &Qgn_in_tot = Stato().impianto.Qgn_in_tot;
float &Qgn_out_tot = Stato().impianto.Qgn_out_tot;
float &Qaux_d_tot = Stato().impianto.Qaux_d_tot;
float &Qp_H_tot = Stato().impianto.Qp_H_tot;
float &Qp_H_rip_tot = Stato().impianto.Qp_H_rip_tot;
float &Q_primo_H_tot = Stato().impianto.Q_primo_H_tot;
float &Q_gn_out_tot = Stato().impianto.Q_gn_out_tot;
float &Q_l_gn_anno = Stato().impianto.Q_l_gn_anno;
MesiZone &Q_l_e_zona = Stato().impianto.Q_l_e_zona;
MesiZone &Q_l_rg_zona = Stato().impianto.Q_l_rg_zona;
MesiZone &Q_l_d_zona = Stato().impianto.Q_l_d_zona;
MesiZone &Q_H_netto_zona = Stato().impianto.Q_H_netto_zona;
SerieMesi &Qd_l_mese = Stato().impianto.Qd_l_mese;
SerieMesi &Qd_l_rb_mese = Stato().impianto.Qd_l_rb_mese;
SerieMesi &Qd_l_rh_mese = Stato().impianto.Qd_l_rh_mese;
SerieMesi &teta_gn_w_mese = Stato().impianto.teta_gn_w_mese;
SerieMesi &rendimento_generazione_mese = Stato().impianto.rendimento_generazione_mese;
SerieMesi &Q_gn_aux_mese = Stato().impianto.Q_gn_aux_mese;
SerieMesi &Q_gn_aux_prim_mese = Stato().impianto.Q_gn_aux_prim_mese;
SerieMesi &Q_gn_l_direttiva_mese = Stato().impianto.Q_gn_l_direttiva_mese;
SerieMesi &Q_gn_out_bio = Stato().impianto.Q_gn_out_bio;
SerieMesi &Q_bio_l = Stato().impianto.Q_bio_l;
SerieMesi &Q_bio_accumulo = Stato().impianto.Q_bio_accumulo;
SerieMesi &Q_bio_aux = Stato().impianto.Q_bio_aux;
SerieMesi &Q_bio_in = Stato().impianto.Q_bio_in;
SerieMesi &Q_tele_l = Stato().impianto.Q_tele_l;
SerieMesi &Q_bio_W_in = Stato().impianto.Q_bio_W_in;
SerieMesi &Q_bio_richiesta = Stato().impianto.Q_bio_richiesta;
SerieMesi &Qd_rh_netto = Stato().impianto.Qd_rh_netto;
TubiMesi &Qd_l_tubo = Stato().impianto.Qd_l_tubo;
TubiMesi &Qd_l_rb_tubo = Stato().impianto.Qd_l_rb_tubo;
TubiMesi &Qd_l_rh_tubo = Stato().impianto.Qd_l_rh_tubo;
TubiMesi &FC_uex_tubo = Stato().impianto.FC_uex_tubo;
TubiMesi &DT_tubo = Stato().impianto.DT_tubo;
TuboZonaMese &T_ambiente_tubo = Stato().impianto.T_ambiente_tubo;
TuboZonaMese &T_media_tubo = Stato().impianto.T_media_tubo;
TuboZonaMese &T_ritorno_tubo = Stato().impianto.T_ritorno_tubo;
TuboZonaMese &T_mandata_tubo = Stato().impianto.T_mandata_tubo;
TuboZonaMese &Qd_l_tubo_zona = Stato().impianto.Qd_l_tubo_zona;
TuboZonaMese &Qd_l_rb_tubo_zona = Stato().impianto.Qd_l_rb_tubo_zona;
TuboZonaMese &Qd_l_rh_tubo_zona = Stato().impianto.Qd_l_rh_tubo_zona;
MesiZone &Qd_l_zona_mese = Stato().impianto.Qd_l_zona_mese;
MesiZone &rendimento_generazione_zona = Stato().impianto.rendimento_generazione_zona;
MesiZone &Q_e_in = Stato().impianto.Q_e_in;
MesiZone &Q_d_in_catena = Stato().impianto.Q_d_in_catena;
MesiZone &Q_aux_d = Stato().impianto.Q_aux_d;
MesiZone &Q_aux_gn_zona = Stato().impianto.Q_aux_gn_zona;
MesiZone &Q_gn_in_zona = Stato().impianto.Q_gn_in_zona;
MesiZone &Q_tot_zona = Stato().impianto.Q_tot_zona;
float &Qgn_in_HW_tot = Stato().impianto.Qgn_in_HW_tot;
float &Q_gn_aux_tot = Stato().impianto.Q_gn_aux_tot;
float &Q_gn_aux_prim_tot = Stato().impianto.Q_gn_aux_prim_tot;
PerZona &Q_e_in_anno = Stato().impianto.Q_e_in_anno;
SerieMesi &Ene_ele_pompa_collegamento_recuperata = Stato().tra_passi.Ene_ele_pompa_collegamento_recuperata;
SerieMesi &Qh_W_Mese = Stato().acs.Qh_W_Mese;
SerieMesi &Qp_W_Mese = Stato().acs.Qp_W_Mese;
SerieMesi &Qp_W_rip = Stato().acs.Qp_W_rip;
SerieMesi &QW_er_Mese = Stato().acs.QW_er_Mese;
SerieMesi &QW_d_Mese = Stato().acs.QW_d_Mese;
SerieMesi &QW_s_Mese = Stato().acs.QW_s_Mese;
SerieMesi &QW_gn_Mese = Stato().acs.QW_gn_Mese;
SerieMesi &Qlrh_W_Mese = Stato().acs.Qlrh_W_Mese;
SerieMesi &Q_l_W_s = Stato().acs.Q_l_W_s;
float &Qh_W_tot = Stato().acs.Qh_W_tot;
float &Qp_W_tot = Stato().acs.Qp_W_tot;
float &Qp_W_rip_tot = Stato().acs.Qp_W_rip_tot;
float &QW_er_tot = Stato().acs.QW_er_tot;
float &QW_d_tot = Stato().acs.QW_d_tot;
float &QW_s_tot = Stato().acs.QW_s_tot;
float &QW_gn_tot = Stato().acs.QW_gn_tot;
float &Qlrh_W_tot = Stato().acs.Qlrh_W_tot;
float &Q_l_W_s_tot = Stato().acs.Q_l_W_s_tot;
SerieMesi &Ql_Mese = Stato().riepilogo.Ql_Mese;
SerieMesi &Qt_Mese = Stato().riepilogo.Qt_Mese;
SerieMesi &Qg_Mese = Stato().riepilogo.Qg_Mese;
SerieMesi &Qu_Mese = Stato().riepilogo.Qu_Mese;
SerieMesi &Qv_Mese = Stato().riepilogo.Qv_Mese;
SerieMesi &Qa_Mese = Stato().riepilogo.Qa_Mese;
SerieMesi &Qi_Mese = Stato().riepilogo.Qi_Mese;
SerieMesi &Qs_Mese = Stato().riepilogo.Qs_Mese;
float &Ql_Totale = Stato().riepilogo.Ql_Totale;
float &Qt_Totale = Stato().riepilogo.Qt_Totale;
float &Qg_Totale = Stato().riepilogo.Qg_Totale;
float &Qu_Totale = Stato().riepilogo.Qu_Totale;
float &Qv_Totale = Stato().riepilogo.Qv_Totale;
float &Qa_Totale = Stato().riepilogo.Qa_Totale;
float &Qi_Totale = Stato().riepilogo.Qi_Totale;
float &Qs_Totale = Stato().riepilogo.Qs_Totale;
SerieMesi &Qut_Mese = Stato().riepilogo.Qut_Mese;
SerieMesi &COPMese = Stato().riepilogo.COPMese;
float &Qut_Totale = Stato().riepilogo.Qut_Totale;
float &eta100 = Stato().riepilogo.eta100;
float &eta30 = Stato().riepilogo.eta30;
float &CO2_equivalenti = Stato().riepilogo.CO2_equivalenti;
float &EPi = Stato().indici.EPi;
float &EPi_lim = Stato().indici.EPi_lim;
float &EPiInv = Stato().indici.EPiInv;
float &EPgl = Stato().indici.EPgl;
float &Ep_acs = Stato().indici.Ep_acs;
float &Ep_acs_lim = Stato().indici.Ep_acs_lim;
float &EPe = Stato().indici.EPe;
float &EPe_lim = Stato().indici.EPe_lim;
float &etag = Stato().indici.etag;
float &etag_lim = Stato().indici.etag_lim;
float &ssuv = Stato().indici.ssuv;
float &EP_H_nd = Stato().indici.EP_H_nd;
float &prestazione_estiva = Stato().indici.prestazione_estiva;
SerieMesi &Q_sol_out = Stato().rinnovabili.Q_sol_out;
SerieMesi &Q_sol_out_cope = Stato().rinnovabili.Q_sol_out_cope;
SerieMesi &Irradiazione_media_mensile_giornaliera_H_st = Stato().rinnovabili.Irradiazione_media_mensile_giornaliera_H_st;
SerieMesi &Irradiazione_media_mensile_giornaliera_H_fv = Stato().rinnovabili.Irradiazione_media_mensile_giornaliera_H_fv;
SerieMesi &E_el_pv_out = Stato().rinnovabili.E_el_pv_out;
SerieMesi &E_el_pv_out_prim = Stato().rinnovabili.E_el_pv_out_prim;
float &Q_sol_out_tot = Stato().rinnovabili.Q_sol_out_tot;
float &Irradiazione_media_mensile_giornaliera_H_st_tot = Stato().rinnovabili.Irradiazione_media_mensile_giornaliera_H_st_tot;
float &Irradiazione_media_mensile_giornaliera_H_fv_tot = Stato().rinnovabili.Irradiazione_media_mensile_giornaliera_H_fv_tot;
float &E_el_pv_out_tot = Stato().rinnovabili.E_el_pv_out_tot;
float &E_el_pv_out_prim_tot = Stato().rinnovabili.E_el_pv_out_prim_tot;
ServiziMesi &energia_termica_onsite = Stato().vettori.energia_termica_onsite;
ServiziMesi &energia_elettrica_onsite = Stato().vettori.energia_elettrica_onsite;
ServiziMesi &energia_fossile_nearby = Stato().vettori.energia_fossile_nearby;
float &fossile_scaldacqua = Stato().vettori.fossile_scaldacqua;
float &fossile_riscaldamento = Stato().vettori.fossile_riscaldamento;
ServiziMesi &energia_elettrica_nearby = Stato().vettori.energia_elettrica_nearby;
ServiziMesi &energia_termica_exported = Stato().vettori.energia_termica_exported;
ServiziMesi &energia_elettrica_exported = Stato().vettori.energia_elettrica_exported;
ServiziMesi &energia_primaria_ren = Stato().vettori.energia_primaria_ren;
ServiziMesi &energia_primaria_nren = Stato().vettori.energia_primaria_nren;
ServiziMesi &energia_primaria_tot = Stato().vettori.energia_primaria_tot;
ServiziMesi &QR = Stato().vettori.QR;
ServiziZone &percentuali_ripartizioni_energia_primaria = Stato().vettori.percentuali_ripartizioni_energia_primaria;
ServiziZone &ripartizioni_energia_primaria_ren = Stato().vettori.ripartizioni_energia_primaria_ren;
ServiziZone &ripartizioni_energia_primaria_nren = Stato().vettori.ripartizioni_energia_primaria_nren;
ServiziZone &ripartizioni_energia_primaria_tot = Stato().vettori.ripartizioni_energia_primaria_tot;
ServiziZone &EPI_ren = Stato().vettori.EPI_ren;
ServiziZone &EPI_nren = Stato().vettori.EPI_nren;
ServiziZone &EPI_tot = Stato().vettori.EPI_tot;
float &kg_di_biomassa = Stato().vettori.kg_di_biomassa;
float &rinno_perc_acs = Stato().vettori.rinno_perc_acs;
float &rinno_perc_tot = Stato().vettori.rinno_perc_tot;
float &rinno_P_installata = Stato().vettori.rinno_P_installata;
float &rinno_perc_acs_lim = Stato().vettori.rinno_perc_acs_lim;
float &rinno_perc_tot_lim = Stato().vettori.rinno_perc_tot_lim;
float &rinno_P_installata_lim = Stato().vettori.rinno_P_installata_lim;
float &rinno_perc_clima = Stato().vettori.rinno_perc_clima;
float &rinno_perc_clima_lim = Stato().vettori.rinno_perc_clima_lim;
bool &rinno_quote_non_applicabili = Stato().vettori.rinno_quote_non_applicabili;
float &rinno_S_pianta = Stato().vettori.rinno_S_pianta;
SerieMesi &Q_H_residuo_cogenerazione = Stato().tra_passi.Q_H_residuo_cogenerazione;
SerieMesi &Qaux_d_coge = Stato().tra_passi.Qaux_d_coge;
SerieMesi &fab_ACS_in = Stato().tra_passi.fab_ACS_in;
SerieMesi &fab_ACS_out = Stato().tra_passi.fab_ACS_out;
SerieMesi &QW_gn_out = Stato().tra_passi.QW_gn_out;
SerieMesi &QW_integrazione = Stato().tra_passi.QW_integrazione;
SerieMesi &Qd_outHW = Stato().tra_passi.Qd_outHW;
MesiZone &Q_sol_op_raffrescamento = Stato().tra_passi.Q_sol_op_raffrescamento;
ServiziMesi &ripartizione_fabbisogno_elettrico = Stato().tra_passi.ripartizione_fabbisogno_elettrico;
SerieMesi &Fattore_rid_tempo_UTA_potenza_collegamento_combustione = Stato().tra_passi.Fattore_rid_tempo_UTA_potenza_collegamento_combustione;
SerieMesi &Fattore_rid_tempo_UTA_potenza_collegamento_PDC = Stato().tra_passi.Fattore_rid_tempo_UTA_potenza_collegamento_PDC;
