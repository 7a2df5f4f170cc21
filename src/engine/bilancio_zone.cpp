// The zones' balance the documents write, formed once at the end of every building run.
#include "engine/stato_calcolo.h"

#include "engine/fabbisogno.h"
#include "engine/freddo_pdc.h"
#include "engine/nomi_risultati.h"
#include "engine/passi_calcolo.h"
#include "engine/servizi_presenti.h"
#include "engine/stato_fabbisogno.h"
#include "engine/stato_servizi.h"
#include "model/progetto.h"
#include "platform/valori.h"

#include <algorithm>

namespace {

// The year of a [month][zone] series: the twelve months' sum, in month order.
void Anno(MesiZone &s, int z)
{
    float a = 0;
    for (int m = 1; m <= MesiAnno; ++m)
        a += s[std::size_t(m)][std::size_t(z)];
    s[0][std::size_t(z)] = a;
}

// Zone z's envelope terms of one service, from its series [month][zone] (the extra flow's too).
void Involucro(InvolucroZona &b, int z, const MesiZone &extra, const MesiZone &tr, const MesiZone &ve,
               const MesiZone &sol, const MesiZone &in, const MesiZone &q)
{
    for (int m = 1; m <= MesiAnno; ++m) {
        const std::size_t k = std::size_t(m), j = std::size_t(z);
        b.extra_flusso[k][j] = extra[k][j];
        b.trasmissione[k][j] = tr[k][j];
        b.ventilazione[k][j] = ve[k][j];
        b.apporti_solari[k][j] = sol[k][j];
        b.apporti_interni[k][j] = in[k][j];
        b.fabbisogno[k][j] = q[k][j];
    }
    for (MesiZone *s : {&b.extra_flusso, &b.trasmissione, &b.ventilazione, &b.apporti_solari, &b.apporti_interni, &b.fabbisogno})
        Anno(*s, z);
}

// The year of a subsystem once its months are in: the sums, the loss of the year as its input less its
// output, the efficiency as the year's output over its input (0 without input).
void AnnoSottosistema(SottosistemaZona &s, int z)
{
    const std::size_t j = std::size_t(z);
    for (int m = 1; m <= MesiAnno; ++m)
        s.perdite[std::size_t(m)][j] = s.ingresso[std::size_t(m)][j] - s.uscita[std::size_t(m)][j];
    Anno(s.uscita, z);
    Anno(s.ingresso, z);
    s.perdite[0][j] = s.ingresso[0][j] - s.uscita[0][j];
    s.rendimento[0][j] = s.ingresso[0][j] > 0 ? s.uscita[0][j] / s.ingresso[0][j] : 0;
}

} // namespace

// Ledger: bilancio_zone.md row 1.
void RegistraBilancioZone()
{
    BilancioPerZona &b = Stato().bilancio_zone;
    b = {};
    const TipoDatiProgetto &d = DatiProgetto;

    // The radiation to the sky each balance counts: the heating's over the zone's heating days, the
    // cooling's over its cooling days (the unheated spaces' share is in the transmission term).
    const ApportiFabbisogno &f = Stato().fabbisogno;
    MesiZone solariH{};
    for (int z = 1; z <= MaxZoneCalcolo; ++z)
        for (int m = 1; m <= MesiAnno; ++m)
            solariH[std::size_t(m)][std::size_t(z)] = f.Q_sol_w_risc[std::size_t(z)][std::size_t(m)];

    const PerZona quote = QuoteAcquaCaldaZone();
    const float litri = VolumeAcquaCaldaCalcolo();
    for (int z = 1; z <= MaxZoneCalcolo; ++z) {
        const std::size_t j = std::size_t(z);
        Involucro(b.riscaldamento, z, f.Q_r_zona, Qh_tr_mese, Qh_ve_mese, solariH, Qh_int_mese, Q_H_mese);
        Involucro(b.raffrescamento, z, Q_r_zona_raffrescamento, Qc_tr_mese, Qc_ve_mese, Qh_sol_c_mese, Qh_int_c_mese, Q_C_mese);

        // Heating emission delivers the need net of the recovered losses and takes it over its
        // efficiency; the control delivers that and takes what the distribution brings the zone.
        for (int m = 1; m <= MesiAnno; ++m) {
            const std::size_t k = std::size_t(m);
            const float e = rendimento_emissioneMese[k][j];
            b.emissione_H.uscita[k][j] = Q_H_netto_zona[k][j];
            b.emissione_H.ingresso[k][j] = e > 0 ? Q_H_netto_zona[k][j] / e : 0;
            b.emissione_H.rendimento[k][j] = e;
            b.regolazione_H.uscita[k][j] = b.emissione_H.ingresso[k][j];
            b.regolazione_H.ingresso[k][j] = Q_e_in[k][j];
            b.regolazione_H.rendimento[k][j] = rendimento_regolazioneMese[k][j];
            // Cooling: as the cooling generation step chains them.
            b.emissione_C.uscita[k][j] = Q_C_mese[k][j];
            b.emissione_C.ingresso[k][j] = Q_C_mese[k][j] + QC_l_e_k_zona[k][j];
            b.emissione_C.rendimento[k][j] = eta_e_C[j];
            b.regolazione_C.uscita[k][j] = b.emissione_C.ingresso[k][j];
            b.regolazione_C.ingresso[k][j] = QC_r_zona[k][j];
            b.regolazione_C.rendimento[k][j] = eta_rg_C[j];
        }
        for (SottosistemaZona *s : {&b.emissione_H, &b.regolazione_H, &b.emissione_C, &b.regolazione_C})
            AnnoSottosistema(*s, z);

        // The building's hot water by the zone's share of it (`QuoteAcquaCaldaZone`).
        b.acs_litri_giorno[j] = litri * quote[j];
        for (int m = 1; m <= MesiAnno; ++m)
            b.acs[std::size_t(m)][j] = Qh_W_Mese[std::size_t(m)] * quote[j];
        Anno(b.acs, z);

        // The fans serve the zones in proportion to the air each takes.
        const float quotaUTA = PortataUTATotale > 0 ? PortataUTAZona[j] / PortataUTATotale : 0;
        for (int m = 1; m <= MesiAnno; ++m)
            b.ventilazione[std::size_t(m)][j] =
                (EnergiaVentilatoreMandata[std::size_t(m)] + EnergiaVentilatoreRipresa[std::size_t(m)]) * quotaUTA;
        Anno(b.ventilazione, z);

        for (int m = 1; m <= MesiAnno; ++m)
            b.illuminazione[std::size_t(m)][j] =
                EnergiaIlluminazioneZone[std::size_t(m)][j] + EnergiaParassitaZone[std::size_t(m)][j];
        Anno(b.illuminazione, z);

        float energia = 0, giorni = 0;
        for (int m = 1; m <= MesiAnno; ++m) {
            energia += Qh_int_mese[std::size_t(m)][j];
            giorni += GGme_zona[std::size_t(m)][j];
        }
        b.carico_sensibile[j] = giorni > 0 ? energia * 1e6f / (giorni * 86400) : 0;
    }

    // The unheated spaces, over the plant's heating days: their temperature from the reduction factor,
    // between the bordering zone's set point and the outdoor air.
    BilancioNonRiscaldata &u = b.non_riscaldate;
    for (int n = 1; n <= std::min(MaxZoneNonRiscaldate, MaxZoneNRCalcolo); ++n) {
        const ZonaNonRiscaldata &zn = ZoneNonRiscaldate[std::size_t(n)];
        if (!SlotUsato(zn.usato))
            continue;
        const std::size_t j = std::size_t(n);
        u.btr[j] = std::clamp(zn.tipo_calcolo == 0 ? BtrU[j] : zn.Btrx, 0.0f, 1.0f);
        const int zt = zn.zona_termica >= 1 && zn.zona_termica <= MaxZoneTermiche ? zn.zona_termica : 1;
        const float ti = ZoneTermiche[std::size_t(zt)].temperatura_interna;
        float sole = 0, cielo = 0;
        for (int m = 1; m <= MesiAnno; ++m) {
            const std::size_t k = std::size_t(m);
            const float te = d.DatiClimatici.temperature_esterne[k];
            u.temperatura[k][j] = ti - u.btr[j] * (ti - te);
            u.apporti_solari[k][j] = Energia(f.Q_sol_znr[k][j], float(GGme[k]));
            u.extra_flusso[k][j] = Energia(f.Phi_r_znr[j][k], float(GGme[k]));
            sole += u.apporti_solari[k][j];
            cielo += u.extra_flusso[k][j];
        }
        u.apporti_solari[0][j] = sole;
        u.extra_flusso[0][j] = cielo;
    }

    // The PV field: what the services use on site of each month's production, and the rest.
    for (int m = 1; m <= MesiAnno; ++m) {
        const std::size_t k = std::size_t(m);
        b.fv_prodotta[k] = std::max(E_el_pv_out[k], 0.0f);
        const ValoriServizi e = FotovoltaicoUtilizzatoMese(m);
        ValoriServizi &usata = b.fv_usata[k];
        usata.H = std::max(e.H, 0.0f);
        usata.C = std::max(e.C, 0.0f);
        usata.W = std::max(e.W, 0.0f);
        usata.V = std::max(e.V, 0.0f);
        usata.L = std::max(e.L, 0.0f);
        usata.T = std::max(e.T, 0.0f);
        float somma = 0;
        for (const float v : {usata.H, usata.C, usata.W, usata.V, usata.L, usata.T})
            somma += v;
        b.fv_esportata[k] = std::max(b.fv_prodotta[k] - somma, 0.0f);
        b.fv_prodotta[0] += b.fv_prodotta[k];
        b.fv_esportata[0] += b.fv_esportata[k];
        for (float ValoriServizi::*s : {&ValoriServizi::H, &ValoriServizi::C, &ValoriServizi::W, &ValoriServizi::V,
                                        &ValoriServizi::L, &ValoriServizi::T})
            b.fv_usata[0].*s += usata.*s;
    }

    b.EP_W_nd_volume = d.volume > 0 ? float(double(Qh_W_tot) / double(d.volume) / 3.6) : 0.0f;

    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        const ZonaTermica &zona = ZoneTermiche[std::size_t(z)];
        if (!SlotUsato(zona.usato))
            continue;
        b.Cm_edificio += Cm[std::size_t(z)];
        b.ricambi_aria += zona.numero_ricambi_aria * zona.volume;
    }
}
