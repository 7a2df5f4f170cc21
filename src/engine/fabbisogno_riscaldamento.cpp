// The heating pass: season and envelope, the monthly heating balance of every zone, hot water, and the
// heating plant chain.

#include "engine/fabbisogno.h"
#include "engine/freddo_pdc.h"
#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"
#include "engine/bilancio_riscaldamento_zona.h"
#include "engine/calcolo.h"
#include "engine/memoria_valori.h"
#include "engine/slot_in_uso.h"
#include "engine/stagione_zona.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_servizi.h"
#include "model/calcoli.h"
#include "model/progetto.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

bool ZonaUsata(int z)
{
    return ZonaTermicaInUso(z);
}

// The zones in use whose air the air-handling unit supplies, read once for a pass.
using ZoneServite = std::array<bool, MaxZoneTermiche + 1>;
ZoneServite ZoneServiteDaUTA()
{
    ZoneServite servite{};
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        servite[std::size_t(z)] = ZonaUsata(z) && ZonaServitaDaUTA(z);
    return servite;
}

// A dwelling without its own hot-water system is calculated with a standard one; the project keeps
// its own fields.
void FabbisognoACSSistemaStandard()
{
    TipoDatiProgetto &d = DatiProgetto;
    struct CampoIntero { int TipoDatiProgetto::*campo; int standard; };
    struct CampoReale { float TipoDatiProgetto::*campo; float standard; };
    static constexpr CampoIntero interi[] = {
        {&TipoDatiProgetto::acqua_calda, 1},
        {&TipoDatiProgetto::ACSInRisc, 1},
        {&TipoDatiProgetto::acqua_calda_tipo_sistema, 0},
        {&TipoDatiProgetto::acqua_calda_tipo_apparecchio, 0},
        {&TipoDatiProgetto::acqua_calda_pompa_ricircolo_tipo, 0},
        {&TipoDatiProgetto::acqua_calda_accumulo, 0},
    };
    static constexpr CampoReale reali[] = {
        {&TipoDatiProgetto::acqua_calda_pompa_ricircolo_watt, 0},
        {&TipoDatiProgetto::acqua_calda_pompa_collegamento_watt, 0},
        {&TipoDatiProgetto::acqua_calda_pompa_collegamento_termica, 0},
        {&TipoDatiProgetto::acqua_calda_accumulo_S, 0},
        {&TipoDatiProgetto::acqua_calda_accumulo_d, 0},
        {&TipoDatiProgetto::acqua_calda_accumulo_lambda, 0},
        {&TipoDatiProgetto::acqua_calda_accumulo_theta_s, 60},
        {&TipoDatiProgetto::acqua_calda_accumulo_theta_a, 20},
        {&TipoDatiProgetto::acqua_calda_accumulo_Kboll, 0},
    };
    struct Ripristino {
        std::array<int, std::size(interi)> i{};
        std::array<float, std::size(reali)> r{};
        ~Ripristino()
        {
            for (std::size_t n = 0; n < std::size(interi); ++n)
                DatiProgetto.*interi[n].campo = i[n];
            for (std::size_t n = 0; n < std::size(reali); ++n)
                DatiProgetto.*reali[n].campo = r[n];
        }
    } ripristino;
    for (std::size_t n = 0; n < std::size(interi); ++n) {
        ripristino.i[n] = d.*interi[n].campo;
        d.*interi[n].campo = interi[n].standard;
    }
    for (std::size_t n = 0; n < std::size(reali); ++n) {
        ripristino.r[n] = d.*reali[n].campo;
        d.*reali[n].campo = reali[n].standard;
    }
    CalcolaFabbisognoACS();
}

// The envelope coefficients the steps below accumulate. Of the coefficient of each zone and structure
// only the rows of zones that own a structure can hold a value.
void AzzeraCoefficientiZone()
{
    H_ve_adj = {};
    // The transmission coefficients kept by the run's passes stay.
    if (InvolucroDeiPassi::Tenuto())
        return;
    H_D = {};
    H_g = {};
    H_a = {};
    H_D_primo_T = {};
    H_g_primo_T = {};
    H_a_primo_T = {};
    A_primo_T = {};
    H_D_esterno = {};
    UA_struttura = {};
    // The building run starts from a cleared store and each structure writes only its own zone's
    // cell, so those cells are all a pass has to clear (not the whole row of 2,000 structures for
    // each zone).
    const RaccoltaSlotInUso raccolta;
    for (const int s : SlotUsatiCalcolo().strutture) {
        const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
        if (st.zona_termica >= 1 && st.zona_termica <= MaxZoneCalcolo)
            UA_zona_struttura[std::size_t(st.zona_termica)][std::size_t(s)] = 0;
    }
}

// The outputs of the balance, cleared at the start of each pass.
void AzzeraBilancio()
{
    StatoCalcolo &st = Stato();
    st.riscaldamento = {};
    ApportiFabbisogno &f = st.fabbisogno;
    f.Q_tr_base_zona = {};
    f.Q_tr_netto_zona = {};
    f.Q_tr_base_convenzionale = {};
    f.Q_tr_convenzionale = {};
    f.Q_ve_convenzionale = {};
    f.Q_r_zona = {};
    f.Q_r_zona_convenzionale = {};
    f.Q_r_znr = {};
    f.Q_r_znr_convenzionale = {};
    f.Phi_r_znr_strutture = {};
    f.Q_gn_H = {};
    f.Q_ls_H = {};
    f.Q_ls_convenzionale = {};
    f.Q_gn_mese_intero = {};
    f.tau_H = {};
    f.a_H = {};
    f.Q_sol_w_risc_tot = {};
    f.Q_sol_w_risc_edificio = {};
    rendimento_regolazioneMese = {};
}

} // namespace

// Outdoor temperature of zone z's heating days of month m: the monthly mean over the whole month, the
// mean over the zone's own days of a month partly in its season.
float TemperaturaGiorniRiscaldamentoZona(int z, int m)
{
    const float D = GGme_zona[m][z];
    if (!(D > 0) || D >= float(GGme_acs[m]))
        return DatiProgetto.DatiClimatici.temperature_esterne[m];
    return TemperaturaMeseParziale(m, GGme_zona[m == 1 ? MesiAnno : m - 1][z], D);
}

namespace {

// The flows the unheated zones pass on to each zone (their sky radiation by each one's coupling, and
// what their own temperature moves between zones of other set points), W: the same for the calendar
// month and for the zone's days, summed once a pass.
using FlussiNonRiscaldate = std::array<std::array<float, MesiAnno + 1>, MaxZoneTermiche + 1>;

// The share of the indoor-outdoor difference the ventilation loss of zone z takes in month m: the air an
// air-handling unit supplies enters at the temperature its heat recovery gives it (the coil's further
// heating is the unit's own term), the infiltration beside it at the outdoor temperature.
float CoefficienteVentilazione(int z, int m, bool servita, float theta_int, float dT)
{
    float b_ve = 1;
    if (servita && EfficienzaRecuperatore > 0 && dT > 0)
        b_ve = std::clamp((theta_int - TemperaturaUscitaRecuperatore[m]) / dT, 0.0f, 1.0f);
    const float H_x = H_ve_infiltrazione[z];
    return b_ve * (H_ve_adj[z] - H_x) + H_x;
}

// Monthly transmission and ventilation losses over the calendar month, the design load and the time
// constant of every zone: what the seasons are found on. None of it depends on the seasons, so a pass
// forms it once, with the unheated zones' flows the losses over the zones' days take again.
void PerditeCalendario(const ZoneServite &servite, FlussiNonRiscaldate &flussi)
{
    const SerieMensile &te = DatiProgetto.DatiClimatici.temperature_esterne;
    potenza_progetto = 0;
    // A stairwell the zone is not coupled to adds 0.
    const NonRiscaldateAccoppiate accoppiate(Phi_r_znr);
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!ZonaUsata(z))
            continue;
        const float theta_int = ZoneTermiche[std::size_t(z)].temperatura_interna;
        const float H = H_tr_adj_tot[z];
        const bool servita = servite[std::size_t(z)];
        for (int m = 1; m <= MesiAnno; ++m) {
            const float dT = theta_int - te[m];
            const float G = float(GGme_acs[m]);
            // Formed in registers and stored once, each term as before.
            const float base_convenzionale = H * dT * G * 0.0864f;
            float convenzionale = base_convenzionale + Energia(Phi_r_zona[z][m], G);
            float s = 0;
            for (const int n : accoppiate.Di(z))
                s += B_trl_z[z][n] * Phi_r_znr[n][m];
            // What the unheated spaces' own temperature moves between zones of other set points.
            s += Phi_iu_temperature[z];
            flussi[std::size_t(z)][std::size_t(m)] = s;
            convenzionale += Energia(s, G) - Q_sol_op_mese[m][z];
            Q_tr_base_convenzionale[m][z] = base_convenzionale;
            Q_tr_convenzionale[m][z] = convenzionale;
            Q_ve_convenzionale[m][z] = dT * CoefficienteVentilazione(z, m, servita, theta_int, dT) * G * 0.0864f;
        }
        potenza_progetto += (H + H_ve_adj[z]) * (theta_int - DatiProgetto.DatiClimatici.temprif);
        const float Ht = H + H_ve_adj[z];
        if (Ht > 0) {
            tau_H[z] = Cm[z] / 3.6f / Ht;
            a_H[z] = 1 + tau_H[z] / 15;
        }
    }
}

// Monthly transmission and ventilation losses over the zone's heating days, and their year sums.
void PerditeMensili(const ZoneServite &servite, const FlussiNonRiscaldate &flussi)
{
    const SerieMensile &te = DatiProgetto.DatiClimatici.temperature_esterne;
    TemperatureMesiParziali parziali;
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!ZonaUsata(z))
            continue;
        const float theta_int = ZoneTermiche[std::size_t(z)].temperatura_interna;
        const float H = H_tr_adj_tot[z];
        const bool servita = servite[std::size_t(z)];
        for (int m = 1; m <= MesiAnno; ++m) {
            const float dT = theta_int - te[m];
            const float D = GGme_zona[m][z];
            const float G = float(GGme_acs[m]);
            // A month wholly in the zone's season, or wholly out of it, takes the monthly mean; a month
            // partly in it the mean of its days (TemperaturaGiorniRiscaldamentoZona).
            const float dT_h =
                theta_int - (!(D > 0) || D >= G ? te[m]
                                                : parziali.Temperatura(m, GGme_zona[m == 1 ? MesiAnno : m - 1][z], D));
            const float base_zona = H * dT_h * D * 0.0864f;
            float zona = base_zona + Energia(Phi_r_zona[z][m], D);
            zona += Energia(flussi[std::size_t(z)][std::size_t(m)], D) - Q_sol_op_risc[m][z];
            Q_tr_base_zona[m][z] = base_zona;
            Qh_tr_mese[m][z] = zona;
            const float H_x = H_ve_infiltrazione[z];
            const float H_ve = CoefficienteVentilazione(z, m, servita, theta_int, dT);
            Qh_ve_mese[m][z] = dT_h * H_ve * D * 0.0864f;
            Qh_ve_infiltrazione_mese[m][z] = dT_h * H_x * D * 0.0864f;
        }
    }
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!ZonaUsata(z))
            continue;
        for (int m = 1; m <= MesiAnno; ++m) {
            Qh_tr_tot[z] += Qh_tr_mese[m][z];
            Qh_ve_tot[z] += Qh_ve_mese[m][z];
            Qh_int_tot[z] += Qh_int_mese[m][z];
        }
    }
}

// Sky radiation of the zones' own structures and the share of the unheated zones' over the calendar
// month. Only the outer structures radiate to the sky (every other row of Phi_r_struttura is 0), and the
// sky-radiation step summed theirs by zone and by unheated zone in slot order: the same sums, not walked
// again over the 2,000 structures at each pass.
void RadiazioneCieloCalendario()
{
    const ZoneMesi &R = Phi_r_zona;
    const NonRiscaldateAccoppiate accoppiate(Phi_r_znr);
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!ZonaUsata(z))
            continue;
        for (int m = 1; m <= MesiAnno; ++m) {
            const float G = float(GGme_acs[m]);
            Q_r_zona_convenzionale[m][z] = Energia(R[std::size_t(z)][std::size_t(m)], G);
            // Summed in registers, in the same order; a stairwell the zone does not face adds 0.
            float convenzionale = Q_r_znr_convenzionale[m][z];
            for (const int n : accoppiate.Di(z)) {
                const float phi = B_trl_z[z][n] * Phi_r_znr[std::size_t(n)][std::size_t(m)];
                if (phi != 0)
                    convenzionale += Energia(phi, G);
            }
            Q_r_znr_convenzionale[m][z] = convenzionale;
        }
    }
}

// The same over the zone's heating days, and the net transmission loss of those days.
void RadiazioneCieloZone()
{
    const ZoneMesi &R = Phi_r_zona;
    Phi_r_znr_strutture = Phi_r_znr;
    const NonRiscaldateAccoppiate accoppiate(Phi_r_znr_strutture);
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!ZonaUsata(z))
            continue;
        for (int m = 1; m <= MesiAnno; ++m) {
            const float D = GGme_zona[m][z];
            if (D > 0)
                Q_r_zona[m][z] = Energia(R[std::size_t(z)][std::size_t(m)], D);
            float giorni = Q_r_znr[m][z];
            for (const int n : accoppiate.Di(z)) {
                const float phi = B_trl_z[z][n] * Phi_r_znr_strutture[std::size_t(n)][std::size_t(m)];
                if (phi != 0)
                    giorni += Energia(phi, D);
            }
            Q_r_znr[m][z] = giorni;
            if (D > 0)
                Q_tr_netto_zona[m][z] = Q_tr_base_zona[m][z] - Q_sol_op_risc[m][z];
        }
    }
}

// Zone z's heat transfer over the whole of month m, with or without its ventilation, and its gains:
// the terms the seasons are found on.
float PerditeMeseIntero(int m, int z, bool conVentilazione)
{
    float ls = Q_tr_base_convenzionale[m][z] - Q_sol_op_mese[m][z] + Q_r_zona_convenzionale[m][z] +
               Q_r_znr_convenzionale[m][z];
    if (conVentilazione)
        ls += Q_ve_convenzionale[m][z];
    return ls;
}

float ApportiMeseIntero(int m, int z) { return Qh_int_mese_intero[m][z] + Q_sol_w_mese[m][z]; }

// The whole-month gains and heat transfer of every zone (the heating balance's with its ventilation,
// the cooling one's at its set-point), then the zones' seasons on them.
void StagioniZone()
{
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!ZonaUsata(z))
            continue;
        for (int m = 1; m <= MesiAnno; ++m) {
            Q_gn_mese_intero[m][z] = ApportiMeseIntero(m, z);
            Q_ls_convenzionale[m][z] = PerditeMeseIntero(m, z, true);
        }
    }
    CalcolaDispersioniMeseInteroRaffrescamento();
    CalcolaStagioniZona();

    // The plant runs over the days its zones heat, not the legal period's: each month the most days any
    // zone heats (the zones' days of a month lie at the same end of it, so the most of them is their
    // union). The outdoor temperature of those days follows them.
    SerieMesiInt impianto{};
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        if (ZonaUsata(z))
            for (int m = 1; m <= MesiAnno; ++m)
                impianto[m] = std::max(impianto[m], int(GGme_zona[m][z]));
    GGme = impianto;
    numero_mesi_riscaldamento = 0;
    for (int m = 1; m <= MesiAnno; ++m)
        numero_mesi_riscaldamento += GGme[m] > 0 ? 1 : 0;
    CalcolaTemperatureEsterneEffettive();
}

// The shading tables hold the standard's own cells only for the horizon of October to December: a
// project whose windows are shaded is told which of its factors are computed.
void NotaOmbreggiamentoCalcolato()
{
    const RaccoltaSlotInUso raccolta;
    for (const int s : SlotUsatiCalcolo().strutture) {
        const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
        if (st.adiacenza == AdiacenzaEsterno && (st.angolo > 0 || st.angoloOrizz > 0 || st.angoloVert > 0)) {
            ElencoNote.AggiungiUnaVolta(QStringLiteral(
                "Fattori di ombreggiatura: per l'ostruzione dell'orizzonte in ottobre, novembre e dicembre sono "
                "quelli dei prospetti D.10-D.12 della UNI/TS 11300-1:2014 (in dicembre fino a 10° e in parte a 20°); "
                "gli altri (l'orizzonte degli altri mesi e il resto di dicembre, gli aggetti e le alette) sono calcolati "
                "con un modello a cielo sereno, i prospetti della norma non essendo disponibili."));
            return;
        }
    }
}

// The sums over the zones' days the loss and sky-radiation steps accumulate, before they run on the
// zones' seasons (the calendar month's terms stay as the pass formed them).
void AzzeraTerminiGiorniZona()
{
    Qh_tr_tot = {};
    Qh_ve_tot = {};
    Qh_int_tot = {};
    Q_r_zona = {};
    Q_r_znr = {};
    Phi_r_znr_strutture = {};
    Q_tr_netto_zona = {};
}

const char *const NomiMesi[] = {"", "gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno",
                                "luglio", "agosto", "settembre", "ottobre", "novembre", "dicembre"};

} // namespace

namespace {

float FattoreUtilizzazioneCalcolato(float gamma, float a)
{
    double eta = 0;
    if (gamma != 1) {
        const double den = 1 - std::pow(double(gamma), double(a) + 1);
        if (den != 0)
            eta = (1 - std::pow(double(gamma), double(a))) / den;
    } else if (a + 1 != 0) {
        eta = double(a) / (double(a) + 1);
    }
    if (!std::isfinite(eta))
        return 0;
    return float(std::clamp(eta, 0.0, 1.0));
}

} // namespace

float FattoreUtilizzazioneApporti(float gamma, float a)
{
    // The passes of a building run and its zones ask the same pairs again and again: each pair's
    // factor is kept, by the two values' bits, in a small table.
    struct Voce {
        std::uint64_t chiave = 0;
        float eta = 0;
        bool piena = false;
    };
    static MemoriaValori<Voce, 1024> voci;
    const std::uint64_t chiave =
        std::uint64_t(std::bit_cast<std::uint32_t>(gamma)) << 32 | std::bit_cast<std::uint32_t>(a);
    Voce &v = voci[std::size_t((chiave * 0x9E3779B97F4A7C15ull) >> 54)];
    if (!v.piena || v.chiave != chiave)
        v = {chiave, FattoreUtilizzazioneCalcolato(gamma, a), true};
    return v.eta;
}

// Ledger: fabbisogno_riscaldamento.md row 5.
BilancioRiscaldamentoMese CalcolaBilancioRiscaldamento(const IngressoBilancioRiscaldamento &in)
{
    BilancioRiscaldamentoMese out;
    out.Q_ls = in.Q_tr + in.Q_ve;
    out.Q_gn = in.Q_int + in.Q_sol;
    if (out.Q_ls > 0) {
        out.gamma = std::max(out.Q_gn / out.Q_ls, 0.0f);
        out.eta = FattoreUtilizzazioneApporti(out.gamma, in.a_H);
        // A loss too small beside the gains for their ratio to be held.
        if (!std::isfinite(out.gamma))
            out.gamma = out.eta = 0;
    }
    out.Q_H_nd = out.Q_ls - out.eta * out.Q_gn;
    out.Q_H = std::max(out.Q_H_nd, 0.0f);
    return out;
}

namespace {

// Ledger: fabbisogno_riscaldamento.md row 5 (the store's terms to the balance and back).
// One variant of the monthly balance of every zone: without the ventilation loss (the need the heating
// plant serves when the air-handling units carry the ventilation) or with it.
void Bilancio(const ZoneServite &servite, bool conVentilazione)
{
    Q_gn_H = {};
    // The whole-month terms stay those of the balance with its ventilation, the variant run last.
    if (conVentilazione) {
        Q_gn_mese_intero = {};
        Q_ls_convenzionale = {};
    }
    Q_H_tot = {};
    Q_sol_w_risc_tot = {};
    Q_sol_w_risc_edificio = {};
    Q_H_edificio_tot_mese = {};
    const bool ventilazioneMeccanica = VentilazioneMeccanicaPresente != 0;
    const bool lato_impianto = !conVentilazione || !ventilazioneMeccanica;
    for (int m = 1; m <= MesiAnno; ++m) {
        float impianto_edificio = 0;
        float impianto_ventilato = 0;
        float somma_non_limitata = 0;
        for (int z = 1; z <= MaxZoneTermiche; ++z) {
            if (!ZonaUsata(z))
                continue;
            IngressoBilancioRiscaldamento in;
            in.Q_tr = Q_tr_netto_zona[m][z] + Q_r_zona[m][z] + Q_r_znr[m][z];
            if (conVentilazione) {
                in.Q_ve = Qh_ve_mese[m][z];
            } else {
                // The unit's coil heats the unit's air only: the infiltration stays the zone's loss.
                in.Q_ve = Qh_ve_infiltrazione_mese[m][z];
            }
            in.Q_int = Qh_int_mese[m][z];
            in.Q_sol = Q_sol_w_risc[z][m];
            in.a_H = a_H[z];
            const BilancioRiscaldamentoMese b = CalcolaBilancioRiscaldamento(in);
            Q_ls_H[m][z] = b.Q_ls;
            Q_gn_H[m][z] = b.Q_gn;
            if (conVentilazione) {
                Q_gn_mese_intero[m][z] = ApportiMeseIntero(m, z);
                Q_ls_convenzionale[m][z] = PerditeMeseIntero(m, z, true);
            }
            Q_sol_w_risc_edificio[m] += Q_sol_w_risc[z][m];
            Q_sol_w_risc_tot[z] += Q_sol_w_risc[z][m];

            const float QH = b.Q_H_nd;
            // Only a zone whose air the air-handling unit supplies leaves its ventilation loss to the
            // unit; every other zone's generator supplies the zone's whole need.
            const bool unita = ventilazioneMeccanica && servite[std::size_t(z)];
            if (!conVentilazione || !unita)
                Q_H_impianto_mese[m][z] = QH;
            Q_H_mese[m][z] = b.Q_H;
            gamma_H_mese[m][z] = b.gamma;
            eta_H_gn_mese[m][z] = b.eta;
            Q_H_tot[z] += Q_H_mese[m][z];
            Q_H_edificio_tot_mese[m] += Q_H_mese[m][z];
            if (conVentilazione) {
                if (!unita)
                    Q_H_impianto_mese[m][z] = Q_H_mese[m][z];
                // The year's heat the zone's emitters give: a month whose gains exceed its losses
                // gives none and takes nothing from the others.
                Q_H_impianto_tot[z] += std::max(Q_H_impianto_mese[m][z], 0.0f);
                impianto_ventilato += unita ? std::max(Q_H_impianto_mese[m][z], 0.0f) : Q_H_mese[m][z];
            } else {
                impianto_edificio += std::max(QH, 0.0f);
            }
            if (lato_impianto)
                somma_non_limitata += QH;
        }
        if (!conVentilazione)
            Q_H_edificio_impianto_mese[m] = impianto_edificio;
        else
            Q_H_edificio_impianto_mese[m] = impianto_ventilato;
        if (lato_impianto && somma_non_limitata < 0)
            ElencoAvvisiFabbisogno.Aggiungi(QStringLiteral("Il valore del fabbisogno QH,nd per il mese di ") +
                                            QLatin1String(NomiMesi[m]) +
                                            QStringLiteral(" è inferiore agli apporti energetici"));
    }
}

// The monthly balance of every zone in its variants, and the building sums.
void BilancioZone(const ZoneServite &servite)
{
    Q_H_impianto_mese = {};
    Q_H_impianto_tot = {};
    if (VentilazioneMeccanicaPresente != 0)
        Bilancio(servite, false);
    Bilancio(servite, true);
    // The rooms' need in the balance record: a zone whose air an air-handling unit supplies needs the
    // balance without ventilation (the unit's coil is a term of its own), every other zone the whole one.
    for (int m = 1; m <= MesiAnno; ++m) {
        float fabbisogno = 0;
        for (int z = 1; z <= MaxZoneTermiche; ++z) {
            if (!ZonaUsata(z))
                continue;
            fabbisogno += servite[std::size_t(z)] ? std::max(Q_H_impianto_mese[m][z], 0.0f) : Q_H_mese[m][z];
        }
        BilancioMese(ServizioBilancio::Riscaldamento, m).fabbisogno = fabbisogno;
        // The building's terms of the balance over the zones' heating days, as the zones' tables hold them.
        InvolucroBilancio v;
        for (int z = 1; z <= MaxZoneTermiche; ++z) {
            if (!ZonaUsata(z))
                continue;
            v.extra_flusso += Q_r_zona[m][z];
            v.trasmissione += Qh_tr_mese[m][z];
            v.ventilazione += Qh_ve_mese[m][z];
            v.apporti_solari += Q_sol_w_risc[z][m];
            v.apporti_interni += Qh_int_mese[m][z];
        }
        v.fabbisogno = Q_H_edificio_tot_mese[m];
        BilancioMese(ServizioBilancio::Riscaldamento, m).involucro = v;
    }
    if (DatiProgetto.rinnovabili_cogenerazione == 1) {
        for (int m = 1; m <= MesiAnno; ++m) {
            if (Q_H_residuo_cogenerazione[m] == 0)
                Q_H_edificio_impianto_mese[m] = 0;
        }
    }
    Q_H_edificio_totale = Q_H_edificio_impianto_totale = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        Q_H_edificio_totale += Q_H_edificio_tot_mese[m];
        Q_H_edificio_impianto_totale += Q_H_edificio_impianto_mese[m];
    }
}

void CatenaImpianto()
{
    const QString tipog = DatiProgetto.tipog.trimmed();
    CalcolaRendimentoEmissione();
    CalcolaRegolazione();
    CalcolaCatenaRiscaldamento();
    CalcolaDistribuzione();
    // The heat that enters each zone's distribution at this pass's network efficiencies (a pipe by pipe
    // network gives them only now), as the generators are asked it.
    CalcolaCatenaRiscaldamento();
    AzzeraArrayGenerazione();
    Q_l_gn_mese = {};
    Q_l_gn_anno = 0;
    if (DatiProgetto.rinnovabili_biomasse == 1)
        CalcolaBiomasse();
    if (tipog == QLatin1String("C") || tipog == QLatin1String("T") || tipog == QLatin1String("A")) {
        switch (DatiProgetto.tipo_calcolo_rendimento_generazione) {
        case 0:
            CalcolaGenerazionePrecalcolata();
            CalcolaAusiliariGenerazione();
            break;
        case 1:
            CalcolaGenerazioneDirettiva();
            break;
        case 2:
            CalcolaGenerazioneAnalitica();
            break;
        default:
            break;
        }
    }
    if (tipog == QLatin1String("A")) {
        for (int m = 1; m <= MesiAnno; ++m)
            Qgn_in_HW[m] = Q_gn_out[m];
    }
    if (DatiProgetto.rinnovabili_teleriscaldamento == 1)
        CalcolaTeleriscaldamento();
    if (ImpostazioniInUso().ModalitaDebug != 0)
        ScriviRisultatiGenerazione();
    CalcolaCatenaRiscaldamento();
    // The chain as it stands now, every efficiency of the pass computed.
    RifiutaRendimentiNulli();
}

} // namespace

void CalcolaFabbisognoRiscaldamento()
{
    TracciaPasso("CalcolaFabbisognoRiscaldamento");
    ElencoNote.Azzera();
    ElencoAvvisiFabbisogno.Azzera();
    AzzeraRisultatiACS();
    AzzeraCoefficientiZone();
    AzzeraBilancio();

    InizializzaLegendeBilanci();
    ImpostaEtichetteIlluminazione();
    ImpostaEtichetteUTA();
    InizializzaLegendaAscensori();

    const RaccoltaSlotInUso raccolta;
    const IndiceInvolucroCondiviso indice;
    CalcolaPeriodoRiscaldamento();
    CalcolaTemperatureEsterneEffettive();
    CalcolaRadiazioneVersoCielo();
    CalcolaProprietaDinamiche();
    CalcolaZoneNonRiscaldate();
    CalcolaCoefficienteH_D();
    CalcolaCoefficienteH_g();
    CalcolaCoefficienteH_a();
    CalcolaApportiInterni();
    // The gains' terms over the zones' days wait for the zones' seasons below.
    CalcolaApportiSolari(false);
    InvolucroDeiPassi::Fatto();

    VentilazioneMeccanicaPresente = 0;
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (ZonaUsata(z) && ZoneTermiche[std::size_t(z)].tipo_ventilazione == 1) {
            VentilazioneMeccanicaPresente = -1;
            break;
        }
    }
    CalcolaCoefficienteH_ve();

    // Transmission coefficient of each zone by component, and the zone sums.
    H_tr_adj = {};
    H_D_tot = {};
    H_D_esterno_tot = {};
    H_g_tot = {};
    H_a_tot = {};
    H_u_tot = {};
    H_tr_adj_tot = {};
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!ZonaUsata(z))
            continue;
        for (int k = 1; k <= ComponentiTrasmissione; ++k) {
            H_tr_adj[z][k] = H_D[z][k] + H_g[z][k] + H_a[z][k];
            H_D_tot[z] += H_D[z][k];
            H_D_esterno_tot[z] += H_D_esterno[z][k];
            H_g_tot[z] += H_g[z][k];
            H_a_tot[z] += H_a[z][k];
            H_u_tot[z] += H_u[z][k];
            H_tr_adj_tot[z] += H_tr_adj[z][k];
        }
    }

    // Which zones the air-handling unit supplies, and the unheated zones' flows: the pass's own.
    const ZoneServite servite = ZoneServiteDaUTA();
    FlussiNonRiscaldate flussi;
    PerditeCalendario(servite, flussi);
    RadiazioneCieloCalendario();
    // UNI/TS 11300-1:2014 § 10: each zone's season from its whole-month balance, limited by the legal
    // period, before the balance that runs over its days. The whole-month terms above take no season;
    // the terms over the zone's days are formed on the season found.
    StagioniZone();
    // The hot water's losses recovered in the heating season, over the days the plant heats.
    if (DatiProgetto.acqua_calda == 1)
        CalcolaFabbisognoACS();
    else if (!VerificaCategoriaNonE1())
        FabbisognoACSSistemaStandard();
    NotaOmbreggiamentoCalcolato();
    CalcolaApportiInterni();
    CalcolaApportiSolariSuiGiorniZone();
    AzzeraTerminiGiorniZona();
    PerditeMensili(servite, flussi);
    RadiazioneCieloZone();
    BilancioZone(servite);

    CatenaImpianto();
}

void CalcolaRegolazione()
{
    TracciaPasso("CalcolaRegolazione");
    const bool assente = DatiProgetto.tipog.trimmed() == QLatin1String("A");
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!ZonaUsata(z))
            continue;
        const float etac = ZoneTermiche[std::size_t(z)].etac;
        for (int m = 1; m <= MesiAnno; ++m) {
            const float eg = eta_H_gn_mese[m][z] * gamma_H_mese[m][z];
            float r = etac;
            if (etac == -1)
                r = 1 - 0.6f * eg;
            else if (etac == -2)
                r = 0.98f - 0.6f * eg;
            else if (etac == -3)
                r = 0.94f - 0.6f * eg;
            r = std::clamp(r, 0.0f, 1.0f);
            rendimento_regolazioneMese[m][z] = assente ? 1.0f : r;
        }
    }
}
