// Energy balance by carrier: electricity balance, thermal and fuel carriers, primary energy by carrier
// and service, renewable share, division among the zones and the indices per floor area.
//
// Two inputs are the previous pass's: the shares of the electricity need (PV to the auxiliaries) and
// the hot-water generator input (an electric storage heater's electricity). Both are zero at the start
// of every building run.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"
#include "engine/freddo_pdc.h"
#include "engine/impianto_comune.h"
#include "engine/letture_bilancio.h"
#include "engine/moduli_acs_rinnovabili.h"
#include "engine/nomi_risultati.h"
#include "engine/riferimento.h"
#include "engine/servizi_presenti.h"
#include "engine/slot_in_uso.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_servizi.h"
#include "model/abitazioni.h"
#include "model/calcoli.h"
#include "model/progetto.h"
#include "platform/valori.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Campo = float ValoriServizi::*;
// The six services, and the six with the total.
constexpr std::array<Campo, 6> Servizi6{&ValoriServizi::H, &ValoriServizi::C, &ValoriServizi::W,
                                        &ValoriServizi::V, &ValoriServizi::L, &ValoriServizi::T};
constexpr std::array<Campo, 7> Servizi7{&ValoriServizi::H, &ValoriServizi::C, &ValoriServizi::W, &ValoriServizi::V,
                                        &ValoriServizi::L, &ValoriServizi::T, &ValoriServizi::Totale};

bool Tipog(const char *codice) { return DatiProgetto.tipog == QLatin1String(codice); }
bool PompaCalore() { return Tipog("P") || Tipog("T"); }
// The hot-water heat pump of its own whose rest its own resistance makes.
bool PompaCaloreACSConResistenza()
{
    return PompaCaloreACSPropria() && IntegrazionePompaCaloreACS() == IntegrazionePDCACS::Resistenza;
}
// Ambient heat the hot-water heat pump of its own took in month m: the heat it gave less what drove it.
float AmbientePompaCaloreACS(int m)
{
    return PompaCaloreACSPropria() ? std::max(Q_PDC_ACS_soddisfatto[m] - E_PDC_ACS_ingresso[m], 0.0f) : 0.0f;
}
// Ventilation fans run with an air-handling unit and with any mechanically ventilated zone.
bool VentilatoriInFunzione() { return DatiProgetto.UTA == 1 || VentilazioneMeccanicaPresente != 0; }

// DM 26/06/2015: the global index of a residential building (E.1(1) but colleges, convents, prisons and
// barracks, and E.1(2)) leaves out lighting and the transport of people and goods. Their energy is
// still computed and shown by service; it takes no share of the on-site electricity and no part of any
// total, so the indices, the class and the reference runs go by the same rule.
bool IlluminazioneTrasportoNelTotale() { return !CategoriaResidenzialeDecreto(DatiProgetto.categoria); }

float SommaServizi(const ValoriServizi &v)
{
    const float s = v.H + v.C + v.W + v.V;
    return IlluminazioneTrasportoNelTotale() ? s + v.L + v.T : s;
}

// The pumps of the circuits that bring the generators' heat to the air unit's coil: heating's.
float PompeCollegamentoUTA(int m)
{
    return DatiProgetto.UTA != 0 ? EnergiaPompaCollegamentoCombustione[m] + EnergiaPompaCollegamentoPDC[m] : 0.0f;
}

// The heat pumps' distribution and source-side pumps: the heating pump's in heating (its source pump
// in the hot water too for the hours it makes that), the hot-water pump's in hot water.
float AusiliariPDC_H(int m)
{
    const FreddoPompeCalore &f = Stato().freddo_pdc;
    return PompaCalore() ? f.ausiliari_distribuzione_PDC[m] + f.ausiliari_sorgente_PDC[m] : 0.0f;
}
float AusiliariPDC_W(int m)
{
    const FreddoPompeCalore &f = Stato().freddo_pdc;
    float w = PompaCaloreACSPropria() ? f.ausiliari_distribuzione_PDC_ACS[m] + f.ausiliari_sorgente_PDC_ACS[m] : 0.0f;
    if (PompaCalore() && DatiProgetto.ACSInRisc == 1)
        w += f.ausiliari_sorgente_PDC_W[m];
    return w;
}

// The auxiliaries a generator that makes both services shares between them by the heat each takes: its
// own (the boiler's, a main biomass generator's, the substation's over its heating days). The emitters'
// and the heating network's electricity (UNI/TS 11300-2 W_H,e, W_H,d), the cogenerator's and a biomass
// generator's beside the boiler (it serves its zones' heating alone) stay heating's.
float AusiliariGeneratoreCondivisi(int m)
{
    const bool biomassa = DatiProgetto.rinnovabili_biomasse == 1 && Tipog("B");
    return Q_gn_aux_mese[m] + (biomassa ? Q_bio_aux[m] : 0.0f)
           + impianto::EnergiaAusiliariSottostazione(impianto::GiorniServizioSottostazione(m).riscaldamento);
}

// Year entry: the sum of the months of every field.
void AnnoSomma(ServiziMesi &s)
{
    s[0] = {};
    for (int m = 1; m <= MesiAnno; ++m)
        for (Campo k : Servizi7)
            s[0].*k += s[m].*k;
}

// CHP electricity of a month (0 without a unit: its results are cleared with every run).
float ElettricitaCogenerazione(int m) { return CogenerazioneEnergiaElettrica[m]; }

// Step 2: PV electricity to the auxiliaries of heating, cooling and hot water, with the shares of the
// electricity need that the previous pass left.
void CalcolaFotovoltaicoAusiliari()
{
    struct Servizio {
        Campo k;
        SerieMesi &ausiliari_fv, &utilizzata, &eccedente;
        const SerieMesi &ausiliari;
    };
    const Servizio servizi[3] = {
        {&ValoriServizi::H, fv_ausiliari_H, fv_utilizzata_H, fv_eccedente_H, Ene_ele_tot_aux_risc},
        {&ValoriServizi::C, fv_ausiliari_C, fv_utilizzata_C, fv_eccedente_C, Ene_ele_raff_zone},
        {&ValoriServizi::W, fv_ausiliari_W, fv_utilizzata_W, fv_eccedente_W, Ene_ele_tot_aux_acs},
    };
    fv_utilizzata = {};
    fv_eccedente = {};
    const ServiziMesi &quote = ripartizione_fabbisogno_elettrico;
    for (const Servizio &s : servizi) {
        s.ausiliari_fv = s.utilizzata = s.eccedente = {};
        for (int m = 1; m <= MesiAnno; ++m) {
            const float fv = quote[m].*s.k * E_el_pv_out[m];
            s.ausiliari_fv[m] = fv;
            s.utilizzata[m] = s.ausiliari[m] < fv ? s.ausiliari[m] : fv;
            s.eccedente[m] = fv - s.utilizzata[m];
            s.utilizzata[0] += s.utilizzata[m];
            fv_utilizzata[m] += s.utilizzata[m];
        }
        // The year's share of the year's production, not the sum of the months.
        s.ausiliari_fv[0] = E_el_pv_out_tot * quote[0].*s.k;
        s.eccedente[0] = s.ausiliari_fv[0] - s.utilizzata[0];
    }
    for (int m = 1; m <= MesiAnno; ++m) {
        fv_eccedente[m] = E_el_pv_out[m] - fv_utilizzata[m];
        fv_utilizzata[0] += fv_utilizzata[m];
    }
    fv_eccedente[0] = E_el_pv_out_tot - fv_utilizzata[0];
    // What of heating's and hot water's auxiliaries the PV meets, in the balance record.
    for (int m = 1; m <= MesiAnno; ++m) {
        BilancioMese(ServizioBilancio::Riscaldamento, m).ausiliari_fotovoltaico = fv_utilizzata_H[m];
        BilancioMese(ServizioBilancio::AcquaCalda, m).ausiliari_fotovoltaico = fv_utilizzata_W[m];
    }
}

// Step 4: auxiliary electricity by service.
void CalcolaAusiliariServizi()
{
    const TipoDatiProgetto &d = DatiProgetto;
    const FreddoPompeCalore &f = Stato().freddo_pdc;
    fabbisogno_elettrico_ausiliari = {};
    for (int m = 1; m <= MesiAnno; ++m) {
        ValoriServizi &a = fabbisogno_elettrico_ausiliari[m];
        a.H = Ene_ele_tot_aux_risc[m];
        a.W = Ene_ele_tot_aux_acs[m];
        // The same electricity by subsystem, in the balance record. Heating: the emitters', the
        // network's pumps (the cogenerator's circuit among them), the rest its generators' (burner,
        // biomass, substation); hot water: its recirculation pump, and its solar loop, store link
        // and substation days at generation.
        std::array<float, bilancio::NumeroAusiliari> h{Ene_ele_ausiliari_emisssione[m], Qaux_d_ele[m] + Qaux_d_coge[m], 0};
        h[bilancio::AusiliariGenerazione] = a.H - h[bilancio::AusiliariEmissione] - h[bilancio::AusiliariDistribuzione];
        std::array<float, bilancio::NumeroAusiliari> w{0, Ene_ele_pompa_ricircolo[m], a.W - Ene_ele_pompa_ricircolo[m]};
        // The generator's own auxiliaries shared with the hot water it makes, beside the hot water's own
        // pumps (solar loop, recirculation, store connection): the emitters' and the network's stay the
        // heating's, and the hot water's share is charged at its generation.
        if (d.ACSInRisc == 1) {
            const float c = AusiliariGeneratoreCondivisi(m) * proporzione_W[m];
            a.H -= c;
            a.W += c;
            h[bilancio::AusiliariGenerazione] -= c;
            w[bilancio::AusiliariGenerazione] += c;
        }
        a.H += AusiliariPDC_H(m);
        a.W += AusiliariPDC_W(m);
        a.H += PompeCollegamentoUTA(m);
        if (PompaCalore()) {
            h[bilancio::AusiliariDistribuzione] += f.ausiliari_distribuzione_PDC[m];
            h[bilancio::AusiliariGenerazione] += f.ausiliari_sorgente_PDC[m];
        }
        if (PompaCaloreACSPropria()) {
            w[bilancio::AusiliariDistribuzione] += f.ausiliari_distribuzione_PDC_ACS[m];
            w[bilancio::AusiliariGenerazione] += f.ausiliari_sorgente_PDC_ACS[m];
        }
        if (PompaCalore() && d.ACSInRisc == 1)
            w[bilancio::AusiliariGenerazione] += f.ausiliari_sorgente_PDC_W[m];
        // The pumps that bring the generators' heat to the air unit's coil are a distribution circuit.
        h[bilancio::AusiliariDistribuzione] += PompeCollegamentoUTA(m);
        BilancioMese(ServizioBilancio::Riscaldamento, m).ausiliari = h;
        BilancioMese(ServizioBilancio::AcquaCalda, m).ausiliari = w;
        const float ventilatori = VentilatoriInFunzione() ? EnergiaVentilatoreRipresa[m] + EnergiaVentilatoreMandata[m] : 0.0f;
        if (VentilatoriInFunzione())
            a.V = ventilatori;
        BilancioMese(ServizioBilancio::Ventilazione, m).ventilazione.ventilatori = ventilatori;
        // The cooling machines' own auxiliaries are in their EER: what the service is charged is its network's.
        BilancioMese(ServizioBilancio::Raffrescamento, m).ausiliari = {0, a.C, 0};
        a.Totale = SommaServizi(a);
    }
    AnnoSomma(fabbisogno_elettrico_ausiliari);
}

// Step 5: electricity need by service and the share of each service in it.
void CalcolaFabbisognoElettrico()
{
    const TipoDatiProgetto &d = DatiProgetto;
    fabbisogno_elettrico_totale = {};
    for (int m = 1; m <= MesiAnno; ++m) {
        ValoriServizi &e = fabbisogno_elettrico_totale[m];
        // The heat pump's electricity, with a heat pump alone the electric resistance that makes the heat
        // it leaves to the back-up; when it also makes the hot water, each service's own.
        float pdc = 0, pdc_W = 0;
        if (PompaCalore()) {
            pdc = E_PDC_ingresso[m];
            pdc_W = E_PDC_ingresso_W[m];
            if (Tipog("P")) {
                pdc += std::max(Q_PDC_integrazione[m], 0.0f);
                pdc_W += std::max(Q_PDC_integrazione_W[m], 0.0f);
            }
        }
        e.H = Ene_ele_tot_aux_risc[m];
        e.C = Qe_l[m] + fabbisogno_elettrico_ausiliari[m].C;
        e.W = Ene_ele_tot_aux_acs[m];
        if (d.acqua_calda_tipo_apparecchio == 11 && d.dati11300_ACS.ComboTipologiaAzionamento < 2)
            e.W += E_PDC_ACS_ingresso[m];
        // Beside a heating heat pump, what the hot-water heat pump leaves its own resistance makes.
        if (PompaCaloreACSConResistenza())
            e.W += Q_PDC_ACS_integrazione[m] + QW_gn_Mese[m];
        if (d.ACSInRisc == 1) {
            const float w = AusiliariGeneratoreCondivisi(m) * proporzione_W[m];
            e.H -= w;
            e.W += w;
            e.W += pdc_W;
            e.H += pdc - pdc_W;
        } else {
            e.H += pdc;
        }
        e.H += AusiliariPDC_H(m);
        e.W += AusiliariPDC_W(m);
        e.H += PompeCollegamentoUTA(m);
        // An electric storage heater: its input as the previous pass left it.
        if (d.acqua_calda_tipo_apparecchio == 6)
            e.W += fab_ACS_in[m];
        e.L = FabbisognoIlluminazione[m];
        e.V = VentilatoriInFunzione() ? fabbisogno_elettrico_ausiliari[m].V : 0.0f;
        e.T = FabbisognoTrasporto[m];
        e.Totale = SommaServizi(e);
    }
    AnnoSomma(fabbisogno_elettrico_totale);

    ripartizione_fabbisogno_elettrico = {};
    for (int m = 0; m <= MesiAnno; ++m) {
        const ValoriServizi &e = fabbisogno_elettrico_totale[m];
        if (!(e.Totale > 0))
            continue;
        ValoriServizi &r = ripartizione_fabbisogno_elettrico[m];
        for (Campo k : Servizi6)
            r.*k = e.*k / e.Totale;
        if (!IlluminazioneTrasportoNelTotale())
            r.L = r.T = 0;
        r.Totale = 1;
    }
}

// Step 6: on-site electricity (PV and CHP) by service, the part used at once, the excess and the
// electricity still to be drawn from the grid.
void CalcolaBilancioElettrico()
{
    produzione_in_situ_servizi = {};
    energia_elettrica_utilizzata = {};
    energia_elettrica_eccesso = {};
    energia_elettrica_da_integrare = {};
    for (int m = 1; m <= MesiAnno; ++m) {
        const float in_situ = ElettricitaCogenerazione(m) + E_el_pv_out[m];
        for (Campo k : Servizi7) {
            const float prod = in_situ * (ripartizione_fabbisogno_elettrico[m].*k);
            const float fabb = fabbisogno_elettrico_totale[m].*k;
            produzione_in_situ_servizi[m].*k = prod;
            if (fabb < prod) {
                energia_elettrica_utilizzata[m].*k = fabb;
                energia_elettrica_eccesso[m].*k = prod - fabb;
            } else {
                energia_elettrica_utilizzata[m].*k = prod;
                energia_elettrica_da_integrare[m].*k = fabb - prod;
            }
        }
    }
    for (ServiziMesi *s : {&produzione_in_situ_servizi, &energia_elettrica_utilizzata, &energia_elettrica_eccesso,
                           &energia_elettrica_da_integrare})
        AnnoSomma(*s);
}

// Step 7: heat produced on site (solar) and PV electricity counted as delivered on site.
void CalcolaProduzioneInSitu()
{
    energia_termica_onsite = {};
    for (int m = 1; m <= MesiAnno; ++m) {
        ValoriServizi &t = energia_termica_onsite[m];
        // Solar heat above the month's hot-water need serves nothing: it is not delivered.
        t.W = std::max(Q_sol_out[m] - QW_eccesso_solare[m], 0.0f);
        t.Totale = t.H + t.C + t.W + t.V + t.L;
    }
    AnnoSomma(energia_termica_onsite);

    // PV used on site is renewable whatever service uses it: ventilation, lighting and lifts take their
    // share of the month's production as the on-site balance does.
    energia_elettrica_onsite = {};
    for (int m = 1; m <= MesiAnno; ++m) {
        ValoriServizi &e = energia_elettrica_onsite[m];
        const ValoriServizi &quota = ripartizione_fabbisogno_elettrico[m];
        e.H = fv_ausiliari_H[m];
        e.C = fv_ausiliari_C[m];
        e.W = fv_ausiliari_W[m];
        e.V = quota.V * E_el_pv_out[m];
        e.L = quota.L * E_el_pv_out[m];
        e.T = quota.T * E_el_pv_out[m];
        e.Totale = SommaServizi(e);
    }
    AnnoSomma(energia_elettrica_onsite);
    ValoriServizi &anno = energia_elettrica_onsite[0];
    anno.H = fv_ausiliari_H[0];
    anno.C = fv_ausiliari_C[0];
    anno.W = fv_ausiliari_W[0];
}

// Seasonal efficiency of the hot-water generator by `acqua_calda_tipo_apparecchio`; the solar plant (9),
// code 10 and the heat pump (11, its own input) have none.
struct RendimentoApparecchioACS {
    int tipo;
    float rendimento;
};
constexpr RendimentoApparecchioACS RendimentiGeneratoreACS[] = {
    {0, 0.45f},   // gas, instantaneous, type B with pilot
    {1, 0.77f},   // gas, instantaneous, type B without pilot
    {2, 0.80f},   // gas, instantaneous, type C without pilot
    {3, 0.40f},   // gas, storage, type B with pilot
    {4, 0.72f},   // gas, storage, type B without pilot
    {5, 0.75f},   // gas, storage, type C without pilot
    {6, 0.75f},   // electric storage heater
    {7, 0.70f},   // direct-fired storage, open chamber
    {8, 0.90f},   // direct-fired storage, condensing
    {12, 0.80f},  // LPG, instantaneous, type C without pilot
};

float RendimentoGeneratoreACS(int tipo)
{
    for (const RendimentoApparecchioACS &r : RendimentiGeneratoreACS)
        if (r.tipo == tipo)
            return r.rendimento;
    return 0;
}

// Step 8: heat asked of the hot-water generator and the energy it takes in.
void CalcolaGeneratoreACS()
{
    const TipoDatiProgetto &d = DatiProgetto;
    fab_ACS_out = {};
    fab_ACS_in = {};
    const float eta = CalcoloRiferimentoInCorso == 1 ? RendimentoGenerazioneACSRiferimento() : RendimentoGeneratoreACS(d.acqua_calda_tipo_apparecchio);
    for (int m = 1; m <= MesiAnno; ++m) {
        fab_ACS_out[m] = d.rinnovabili_solare_termico == 1 ? QW_integrazione[m] : QW_gn_out[m];
        if (d.acqua_calda_tipo_apparecchio == 11)
            fab_ACS_in[m] = Q_PDC_ACS_integrazione[m] + QW_gn_Mese[m];
        else if (d.ACSInRisc == 1)
            fab_ACS_in[m] = fab_ACS_out[m];
        else if (eta > 0)
            fab_ACS_in[m] = fab_ACS_out[m] + (1 - eta) * fab_ACS_out[m] / eta;
    }
}

// Step 9: fossil fuel and grid electricity delivered.
void CalcolaEnergiaFornita()
{
    const TipoDatiProgetto &d = DatiProgetto;
    energia_fossile_nearby = {};
    energia_teleriscaldamento = {};
    // The district network's heat is its own carrier, at the factors of the supplier's declaration.
    const bool teleriscaldamento = d.rinnovabili_teleriscaldamento == 1 && (Tipog("L") || Tipog("A"));
    for (int m = 1; m <= MesiAnno; ++m) {
        ValoriServizi &f = energia_fossile_nearby[m];
        // The main generator's input by service, then the carrier it is charged to.
        float gen_H = 0, gen_W = 0;
        if (Tipog("B")) {
            // The biomass itself is its own carrier; so is the hot water it makes.
            if (d.ACSInRisc != 1)
                f.W = fab_ACS_in[m];
        } else if (d.ACSInRisc == 0) {
            // A cogenerator that makes the hot water apart (kind 10) leaves what it cannot give to the
            // heating boiler: that part of the boiler's input is the hot water's, as the record has it.
            const QuotaGeneratoreBilancio &w = BilancioMese(ServizioBilancio::AcquaCalda, m).generatori[bilancio::Principale];
            if (d.rinnovabili_cogenerazione == 1 && d.acqua_calda_tipo_apparecchio == 10 &&
                w.tipo == TipoGeneratoreBilancio::Caldaia && w.generatore == 1)
                gen_W = w.ingresso;
            gen_H = Qgn_in_HW[m] - gen_W;
            f.W = fab_ACS_in[m];
        } else if (Tipog("T")) {
            // The combustion back-up of a heat pump that makes the hot water: each service its own back-up.
            const float quota_W = QuotaIntegrazioneACSPDC(m);
            gen_H = (1 - quota_W) * Qgn_in_HW[m];
            gen_W = quota_W * Qgn_in_HW[m];
        } else {
            gen_H = proporzione_H[m] * Qgn_in_HW[m];
            gen_W = proporzione_W[m] * Qgn_in_HW[m];
        }
        // What the hot-water heat pump leaves goes to the carrier of the generator that makes it.
        float resto_W_tele = 0;
        if (PompaCaloreACSPropria() && IntegrazionePompaCaloreACS() != IntegrazionePDCACS::Combustibile) {
            if (IntegrazionePompaCaloreACS() == IntegrazionePDCACS::Teleriscaldamento)
                resto_W_tele = f.W;
            f.W = 0;
        }
        if (teleriscaldamento) {
            ValoriServizi &t = energia_teleriscaldamento[m];
            t.H = gen_H;
            t.W = gen_W + resto_W_tele;
            t.Totale = t.H + t.W;
        } else {
            f.H += gen_H;
            f.W += gen_W;
        }
        if (d.acqua_calda_tipo_apparecchio == 6)
            f.W = 0;
        f.Totale = f.H + f.C + f.W + f.V + f.L;
    }
    AnnoSomma(energia_fossile_nearby);
    AnnoSomma(energia_teleriscaldamento);

    energia_elettrica_nearby = energia_elettrica_da_integrare;
}

// Step 10: fuel of the CHP unit, charged to heating and hot water as the balance record shares it.
void AggiungiCombustibileCogenerazione()
{
    if (DatiProgetto.rinnovabili_cogenerazione != 1)
        return;
    for (int m = 1; m <= MesiAnno; ++m)
        for (const auto &[servizio, k] : {std::pair{ServizioBilancio::Riscaldamento, &ValoriServizi::H},
                                          std::pair{ServizioBilancio::AcquaCalda, &ValoriServizi::W}}) {
            const float combustibile = BilancioMese(servizio, m).generatori[bilancio::Cogeneratore].ingresso;
            for (ValoriServizi *v : {&energia_fossile_nearby[m], &energia_fossile_nearby[0]}) {
                v->*k += combustibile;
                v->Totale += combustibile;
            }
        }
}

// Step 10a: the year's fuels by the fuel burnt: a hot-water heater of its own burning another fuel
// than the heating's (a gas heater beside a gas-oil boiler) apart from the rest.
void RipartisciCombustibili()
{
    const TipoDatiProgetto &d = DatiProgetto;
    fossile_scaldacqua = CombustibileScaldacqua(d) != d.TipoCombustibile ? CombustibileApparecchioACSProprio(0) : 0.0f;
    fossile_riscaldamento = energia_fossile_nearby[0].Totale - fossile_scaldacqua;
}

// Step 11: exported electricity. What a service exports is the on-site production above its own need;
// PV that the service's generators use on site beyond their auxiliaries is not exported. In a month
// with no electricity need at all, the whole on-site production (PV and CHP) is exported.
void CalcolaEnergiaEsportata()
{
    energia_elettrica_exported = {};
    for (int m = 1; m <= MesiAnno; ++m) {
        energia_elettrica_exported[m] = energia_elettrica_eccesso[m];
        if (!(fabbisogno_elettrico_totale[m].Totale > 0))
            energia_elettrica_exported[m].Totale += E_el_pv_out[m] + ElettricitaCogenerazione(m);
    }
    AnnoSomma(energia_elettrica_exported);
    energia_termica_exported = {};
}

using Fattori = FattoriEnergiaPrimaria;

} // namespace

FattoriEnergiaPrimaria FattoriVettoreBilancio(VettoreBilancio vettore, int combustibile)
{
    const TipoDatiProgetto &d = DatiProgetto;
    switch (vettore) {
    case VettoreBilancio::Combustibile: {
        FattoriEnergiaPrimaria f{d.fp_ren_fossile, d.fp_n_ren_fossile, d.fp_tot_fossile};
        if (combustibile >= 0 && combustibile != d.TipoCombustibile)
            FattoriCombustibile(combustibile, f);
        return f;
    }
    case VettoreBilancio::Elettricita: return {d.fp_ren_ele, d.fp_n_ren_ele, d.fp_tot_ele};
    case VettoreBilancio::Biomassa: return {d.fp_ren_bio, d.fp_n_ren_bio, d.fp_tot_bio};
    case VettoreBilancio::Teleriscaldamento: return {d.fp_ren_tele, d.fp_n_ren_tele, d.fp_tot_tele};
    case VettoreBilancio::Sole: return {d.fp_ren_sole, d.fp_n_ren_sole, d.fp_tot_sole};
    case VettoreBilancio::Nessuno: break;
    }
    return {};
}

// The fuel of a hot-water heater of its own whose kind names its fuel (a gas or LPG heater), month m,
// the year at 0: the hot water's fossil fuel delivered when the heating generator does not make it. A
// reference run's hot-water generator is the building's fuel generator, whatever kind stands for it,
// unless the reference keeps the building's own heater.
float CombustibileApparecchioACSProprio(int m)
{
    const TipoDatiProgetto &d = DatiProgetto;
    if ((CalcoloRiferimentoInCorso == 1 && !AcquaCaldaRiferimentoDaScaldacquaProprio()) || d.ACSInRisc == 1 ||
        (d.ACSInRisc != 0 && !Tipog("B")) || CombustibileApparecchioACS(d.acqua_calda_tipo_apparecchio) < 0)
        return 0;
    if (m > 0)
        return fab_ACS_in[m];
    float anno = 0;
    for (int k = 1; k <= MesiAnno; ++k)
        anno += fab_ACS_in[k];
    return anno;
}

namespace {

// The PV part of the electricity each service exports, by month (the year at 0). PV covers the uses
// first and a cogenerator's electricity what PV leaves (UNI/TS 11300-4 sets no order between them):
// a service exports its PV share above its need, and the rest of its excess is the cogenerator's. In a
// month without any electricity need the whole production leaves, PV with it.
ServiziMesi EsportataFotovoltaico()
{
    ServiziMesi fv{};
    for (int m = 1; m <= MesiAnno; ++m)
        fv[m] = FotovoltaicoEsportatoMese(E_el_pv_out[m], fabbisogno_elettrico_totale[m],
                                          ripartizione_fabbisogno_elettrico[m], energia_elettrica_exported[m]);
    AnnoSomma(fv);
    return fv;
}

} // namespace

ValoriServizi FotovoltaicoEsportatoMese(float produzione, const ValoriServizi &fabbisogno,
                                        const ValoriServizi &ripartizione, const ValoriServizi &esportata)
{
    ValoriServizi fv{};
    if (!(fabbisogno.Totale > 0)) {
        fv.Totale = std::min(produzione, esportata.Totale);
        return fv;
    }
    for (const auto k : Servizi7) {
        const float eccesso = ripartizione.*k * produzione - fabbisogno.*k;
        fv.*k = std::clamp(eccesso, 0.0f, std::max(esportata.*k, 0.0f));
    }
    return fv;
}

ValoriServizi FotovoltaicoUtilizzatoMese(const ValoriServizi &in_situ, const ValoriServizi &esportato,
                                         bool illuminazione_trasporto)
{
    ValoriServizi v{};
    for (const auto k : Servizi6)
        v.*k = std::max(in_situ.*k - esportato.*k, 0.0f);
    const float s = v.H + v.C + v.W + v.V;
    v.Totale = illuminazione_trasporto ? s + v.L + v.T : s;
    return v;
}

float FotovoltaicoEsportatoAnno() { return EsportataFotovoltaico()[0].Totale; }

float FotovoltaicoUtilizzatoAnno() { return std::max(E_el_pv_out_tot - FotovoltaicoEsportatoAnno(), 0.0f); }

ValoriServizi FotovoltaicoUtilizzatoMese(int m)
{
    if (m < 1 || m > MesiAnno)
        return {};
    return FotovoltaicoUtilizzatoMese(energia_elettrica_onsite[m], EsportataFotovoltaico()[m],
                                      IlluminazioneTrasportoNelTotale());
}

namespace {

// Each fuel at its own factors (DM 26/06/2015, Allegato 1, Tab. 1): the project's fossil factors are
// the main generator's fuel's; a hot-water heater burning another fuel is charged at that fuel's.
void FattoriCombustibileACSProprio(int m, const Fattori &fossile)
{
    const float proprio = CombustibileApparecchioACSProprio(m);
    if (!(proprio > 0))
        return;
    const FattoriEnergiaPrimaria acs = FattoriVettoreBilancio(VettoreBilancio::Combustibile, CombustibileScaldacqua(DatiProgetto));
    for (Campo k : {&ValoriServizi::W, &ValoriServizi::Totale}) {
        energia_primaria_ren_fossile_nearby[m].*k += (acs.ren - fossile.ren) * proprio;
        energia_primaria_nren_fossile_nearby[m].*k += (acs.nren - fossile.nren) * proprio;
        energia_primaria_tot_fossile_nearby[m].*k += (acs.tot - fossile.tot) * proprio;
    }
}

// Step 12: primary energy by carrier, by service, the renewable share and the warnings.
void CalcolaEnergiaPrimariaServizi()
{
    const TipoDatiProgetto &d = DatiProgetto;
    const Fattori ele = FattoriVettoreBilancio(VettoreBilancio::Elettricita);
    const Fattori fossile = FattoriVettoreBilancio(VettoreBilancio::Combustibile);
    const Fattori sole = FattoriVettoreBilancio(VettoreBilancio::Sole);
    const Fattori tele = FattoriVettoreBilancio(VettoreBilancio::Teleriscaldamento);
    const Fattori bio = FattoriVettoreBilancio(VettoreBilancio::Biomassa);
    const bool fv = d.rinnovabili_fotovoltaico == 1, coge = d.rinnovabili_cogenerazione == 1;
    // On-site electricity is PV's (the cogenerator's is charged as its fuel). Exported electricity leaves
    // at the factors of the carrier that made it, the PV's part at the PV's and the rest at the
    // cogenerator's; a biomass generator makes none.
    Fattori foto{0, 0, 0}, cogenerata{0, 0, 0};
    if (fv)
        foto = {d.fp_ren_foto, d.fp_n_ren_foto, d.fp_tot_foto};
    if (coge)
        cogenerata = {d.fp_ren_coge, d.fp_n_ren_coge, d.fp_tot_coge};
    const ServiziMesi esportata_fv = EsportataFotovoltaico();

    for (ServiziMesi *s :
         {&energia_primaria_ren_elettrica_onsite, &energia_primaria_nren_elettrica_onsite, &energia_primaria_tot_elettrica_onsite,
          &energia_primaria_ren_termica_onsite, &energia_primaria_nren_termica_onsite, &energia_primaria_tot_termica_onsite,
          &energia_primaria_ren_elettrica_nearby, &energia_primaria_nren_elettrica_nearby, &energia_primaria_tot_elettrica_nearby,
          &energia_primaria_ren_fossile_nearby, &energia_primaria_nren_fossile_nearby, &energia_primaria_tot_fossile_nearby,
          &energia_primaria_ren_elettrica_exported, &energia_primaria_nren_elettrica_exported,
          &energia_primaria_tot_elettrica_exported, &energia_primaria_ren_termica_exported,
          &energia_primaria_nren_termica_exported, &energia_primaria_tot_termica_exported,
          &energia_primaria_ren, &energia_primaria_nren,
          &energia_primaria_tot, &QR, &energia_biomassa, &energia_primaria_ren_senza_fotovoltaico})
        *s = {};

    for (int m = 0; m <= MesiAnno; ++m) {
        for (Campo k : Servizi7) {
            const float el_onsite = energia_elettrica_onsite[m].*k, th_onsite = energia_termica_onsite[m].*k;
            const float el_nearby = energia_elettrica_nearby[m].*k, fos = energia_fossile_nearby[m].*k;
            const float el_exp = energia_elettrica_exported[m].*k, th_exp = energia_termica_exported[m].*k;
            energia_primaria_ren_elettrica_onsite[m].*k = d.fp_ren_foto * el_onsite;
            energia_primaria_nren_elettrica_onsite[m].*k = foto.nren * el_onsite;
            energia_primaria_tot_elettrica_onsite[m].*k = foto.tot * el_onsite;
            energia_primaria_ren_termica_onsite[m].*k = sole.ren * th_onsite;
            energia_primaria_nren_termica_onsite[m].*k = sole.nren * th_onsite;
            energia_primaria_tot_termica_onsite[m].*k = sole.tot * th_onsite;
            energia_primaria_ren_elettrica_nearby[m].*k = ele.ren * el_nearby;
            energia_primaria_nren_elettrica_nearby[m].*k = ele.nren * el_nearby;
            energia_primaria_tot_elettrica_nearby[m].*k = ele.tot * el_nearby;
            energia_primaria_ren_fossile_nearby[m].*k = fossile.ren * fos;
            energia_primaria_nren_fossile_nearby[m].*k = fossile.nren * fos;
            energia_primaria_tot_fossile_nearby[m].*k = fossile.tot * fos;
            const float exp_fv = esportata_fv[m].*k, exp_coge = el_exp - exp_fv;
            energia_primaria_ren_elettrica_exported[m].*k = foto.ren * exp_fv + cogenerata.ren * exp_coge;
            energia_primaria_nren_elettrica_exported[m].*k = foto.nren * exp_fv + cogenerata.nren * exp_coge;
            energia_primaria_tot_elettrica_exported[m].*k = foto.tot * exp_fv + cogenerata.tot * exp_coge;
            energia_primaria_ren_termica_exported[m].*k = sole.ren * th_exp;
            energia_primaria_nren_termica_exported[m].*k = sole.nren * th_exp;
            energia_primaria_tot_termica_exported[m].*k = sole.tot * th_exp;
        }
        // Heating's and hot water's export in the balance record, the cogenerator's part apart.
        if (m >= 1)
            for (const auto &[servizio, k] : {std::pair{ServizioBilancio::Riscaldamento, &ValoriServizi::H},
                                              std::pair{ServizioBilancio::AcquaCalda, &ValoriServizi::W}}) {
                BilancioServizioMese &b = BilancioMese(servizio, m);
                b.elettricita_esportata = energia_elettrica_exported[m].*k;
                b.elettricita_esportata_cogeneratore = energia_elettrica_exported[m].*k - esportata_fv[m].*k;
            }
        FattoriCombustibileACSProprio(m, fossile);
        // Ambient heat of the heat pumps counts as renewable with factor 1 (its year entry is 0), for the
        // service whose heat it made: the heating pump's hot-water part, and the hot-water pump's own.
        float ambiente_W = PompaCalore() && m >= 1 ? energia_ambiente_PDC_W[m] : 0.0f;
        if (m >= 1)
            ambiente_W += AmbientePompaCaloreACS(m);
        energia_primaria_ren_termica_onsite[m].H += energia_estratta_PDC[m] - ambiente_W;
        energia_primaria_ren_termica_onsite[m].W += ambiente_W;
        energia_primaria_ren_termica_onsite[m].Totale += energia_estratta_PDC[m];
        if (m >= 1) {
            energia_biomassa[m].H = Q_bio_in[m];
            energia_biomassa[m].W = Q_bio_W_in[m];
            energia_biomassa[m].Totale = Q_bio_in[m] + Q_bio_W_in[m];
        }
    }
    AnnoSomma(energia_biomassa);

    const auto netto = [](const ServiziMesi &el_onsite, const ServiziMesi &th_onsite, const ServiziMesi &el_nearby,
                          const ServiziMesi &fos, const ServiziMesi &el_exp, const ServiziMesi &th_exp, int m, Campo k) {
        return th_onsite[m].*k + el_onsite[m].*k + el_nearby[m].*k + fos[m].*k - el_exp[m].*k - th_exp[m].*k;
    };
    bool sovrastima = false;
    for (int m = 1; m <= MesiAnno; ++m) {
        ValoriServizi &ren = energia_primaria_ren[m];
        for (Campo k : Servizi6) {
            ren.*k = netto(energia_primaria_ren_elettrica_onsite, energia_primaria_ren_termica_onsite,
                           energia_primaria_ren_elettrica_nearby, energia_primaria_ren_fossile_nearby,
                           energia_primaria_ren_elettrica_exported, energia_primaria_ren_termica_exported, m, k);
            // Biomass and district heat, each at its own factor.
            ren.*k += bio.ren * (energia_biomassa[m].*k) + tele.ren * (energia_teleriscaldamento[m].*k);
            // The same without the PV's electricity: what it gives the service on site, less what the
            // service exports of it.
            const float fotovoltaico = energia_primaria_ren_elettrica_onsite[m].*k - foto.ren * (esportata_fv[m].*k);
            energia_primaria_ren_senza_fotovoltaico[m].*k = std::max(ren.*k - fotovoltaico, 0.0f);
            if (ren.*k < 0) {
                ren.*k = 0;
                sovrastima = true;
            }
        }
        ren.Totale = SommaServizi(ren);
        for (Campo k : {&ValoriServizi::H, &ValoriServizi::C, &ValoriServizi::W})
            energia_primaria_ren_senza_fotovoltaico[0].*k += energia_primaria_ren_senza_fotovoltaico[m].*k;

        ValoriServizi &nren = energia_primaria_nren[m];
        for (Campo k : Servizi6)
            nren.*k = netto(energia_primaria_nren_elettrica_onsite, energia_primaria_nren_termica_onsite,
                            energia_primaria_nren_elettrica_nearby, energia_primaria_nren_fossile_nearby,
                            energia_primaria_nren_elettrica_exported, energia_primaria_nren_termica_exported, m, k);
        for (Campo k : Servizi6)
            nren.*k += bio.nren * (energia_biomassa[m].*k) + tele.nren * (energia_teleriscaldamento[m].*k);
        for (Campo k : Servizi6)
            if (nren.*k < 0)
                nren.*k = 0;
        nren.Totale = SommaServizi(nren);

        for (Campo k : Servizi7) {
            energia_primaria_ren[0].*k += ren.*k;
            energia_primaria_nren[0].*k += nren.*k;
        }
    }

    if (d.acqua_calda == 1 && d.Volume_acqua_calda == 0) {
        const float volume = VolumeAcquaCaldaCalcolo();
        if (VolumeAcquaCaldaDallaNorma() && volume > 0)
            ElencoAvvisiFabbisogno.Aggiungi(
                QStringLiteral("Acqua calda richiesta per ACS non indicata: assunto il volume giornaliero delle "
                               "abitazioni della UNI/TS 11300-2, ") +
                Formato(volume, u"#####0.0") + QStringLiteral(" l/giorno"));
        else
            ElencoAvvisiFabbisogno.Aggiungi(QStringLiteral("Occorre indicare l'acqua calda richiesta per ACS"));
    }
    if (sovrastima && CalcoloRiferimentoInCorso == 0)
        ElencoAvvisiFabbisogno.Aggiungi(QStringLiteral("Gli impianti di energia rinnovabile sono probabilmente sovrastimati"));

    for (int m = 0; m <= MesiAnno; ++m)
        for (Campo k : Servizi7) {
            const float tot = energia_primaria_nren[m].*k + energia_primaria_ren[m].*k;
            energia_primaria_tot[m].*k = tot;
            if (tot > 0)
                QR[m].*k = energia_primaria_ren[m].*k / tot;
        }
}

// Each zone's useful floor area, the base a share falls back to.
PerZona SuperficiZone()
{
    PerZona superfici{};
    for (int z = 1; z <= MaxZoneCalcolo; ++z)
        superfici[std::size_t(z)] = ZoneTermiche[std::size_t(z)].superfice_utile;
    return superfici;
}

// Lighting: each zone its own lamps and controls (those of the autonomous lighting zones it holds,
// where they are computed); the exterior lighting and any lighting zone not placed in a zone in use
// serve the whole building and go by the floor area.
PerZona BaseIlluminazioneZone()
{
    PerZona interna{};
    double comune = 0;
    const auto anno = [](int i) {
        double e = 0;
        for (int m = 1; m <= MesiAnno; ++m)
            e += double(EnergiaIlluminazioneZone[m][std::size_t(i)]) + EnergiaParassitaZone[m][std::size_t(i)];
        return e;
    };
    if (IlluminazioneAutonomaCalcolata()) {
        for (int i = 1; i <= MaxZoneIlluminazione; ++i) {
            if (!SlotUsato(ZoneIlluminazione[std::size_t(i)].usato))
                continue;
            // The lighting zone names its thermal zone from 0.
            const int z = ZoneIlluminazione[std::size_t(i)].zona_termica + 1;
            if (z >= 1 && z <= MaxZoneCalcolo && SlotUsato(ZoneTermiche[std::size_t(z)].usato))
                interna[std::size_t(z)] += float(anno(i));
            else
                comune += anno(i);
        }
    } else {
        for (int z = 1; z <= MaxZoneCalcolo; ++z)
            if (SlotUsato(ZoneTermiche[std::size_t(z)].usato))
                interna[std::size_t(z)] = float(anno(z));
    }
    for (int m = 1; m <= MesiAnno; ++m)
        comune += EnergiaIlluminazioneEsterna[m];
    const PerZona area = QuoteZone(SuperficiZone());
    for (int z = 1; z <= MaxZoneCalcolo; ++z)
        interna[std::size_t(z)] += float(comune * area[std::size_t(z)]);
    return interna;
}

// Ventilation fans: each zone by the outdoor air they move for it, the air-handling unit's flow to the
// zones its ducts serve, or without the unit the mechanical flow of each mechanically ventilated zone.
// Where no flow is given, the mechanically ventilated zones share them by floor area.
PerZona BaseVentilazioneZone()
{
    PerZona portata{}, superfici{};
    for (int z = 1; z <= MaxZoneCalcolo; ++z) {
        const ZonaTermica &zt = ZoneTermiche[std::size_t(z)];
        if (!SlotUsato(zt.usato))
            continue;
        if (DatiProgetto.UTA == 1)
            portata[std::size_t(z)] = PortataUTAZona[std::size_t(z)];
        else if (zt.tipo_ventilazione == 1)
            portata[std::size_t(z)] = CalcolaPortateAriaZona(z).immessa;
        if (zt.tipo_ventilazione == 1)
            superfici[std::size_t(z)] = zt.superfice_utile;
    }
    for (int z = 1; z <= MaxZoneCalcolo; ++z)
        if (portata[std::size_t(z)] > 0)
            return portata;
    return superfici;
}

// Heating: what each zone asks of the parts the zones share (the generation, the network of the whole
// building): the heat its emitters and their control take, and the loss of its own circuit less what
// its rooms recover of it. Its own subsystems' losses stay its own; the shared parts' go by that heat.
PerZona BaseRiscaldamentoZone()
{
    PerZona base = Q_e_in_anno;
    const TuboZonaMese &perdite = Qd_l_tubo_zona, &recuperate = Qd_l_rh_tubo_zona;
    const int tubi = std::clamp(DatiProgetto.numero_tubazioni, 0, MaxTubazioni);
    for (int z = 1; z <= MaxZoneCalcolo; ++z)
        for (int m = 1; m <= MesiAnno; ++m)
            for (int t = 1; t <= tubi; ++t)
                base[std::size_t(z)] += perdite(t, z, m) - recuperate(t, z, m);
    return base;
}

// Step 13: the year's primary energy divided among the zones, and the indices per floor area. Each
// zone takes of each service its own share: heating by the heat it asks of the shared parts, cooling by its
// cooling need, hot water by its daily volume, lighting and fans as above, and lifts by the floor area
// (the lifts' trips grow with the people the zones hold, and no zone data of the lifts is asked).
void CalcolaRipartizioneZone()
{
    percentuali_ripartizioni_energia_primaria = {};
    ripartizioni_energia_primaria_ren = {};
    ripartizioni_energia_primaria_nren = {};
    ripartizioni_energia_primaria_tot = {};
    EPI_ren = {};
    EPI_nren = {};
    EPI_tot = {};

    const std::pair<Campo, PerZona> basi[] = {
        {&ValoriServizi::H, QuoteZone(BaseRiscaldamentoZone())},
        {&ValoriServizi::C, QuoteZone(QC_r_zona_tot)},
        {&ValoriServizi::W, QuoteAcquaCaldaZone()},
        {&ValoriServizi::V, QuoteZone(BaseVentilazioneZone())},
        {&ValoriServizi::L, QuoteZone(BaseIlluminazioneZone())},
        {&ValoriServizi::T, QuoteZone(SuperficiZone())},
    };
    ServiziZone &quote = percentuali_ripartizioni_energia_primaria;
    for (int z = 1; z <= MaxZoneCalcolo; ++z) {
        if (!SlotUsato(ZoneTermiche[std::size_t(z)].usato))
            continue;
        for (const auto &[k, q] : basi) {
            // A service the building does not have gives no zone a share of it.
            if (energia_primaria_tot[0].*k == 0 && energia_primaria_nren[0].*k == 0 && energia_primaria_ren[0].*k == 0)
                continue;
            quote[z].*k = q[std::size_t(z)];
            quote[0].*k += q[std::size_t(z)];
        }
    }

    const bool file = FileSviluppatoreAttivi();
    QString testo;
    const struct {
        ServiziZone &zone;
        const ServiziMesi &anno;
        ServiziZone &indice;
    } tipi[3] = {{ripartizioni_energia_primaria_ren, energia_primaria_ren, EPI_ren},
                 {ripartizioni_energia_primaria_nren, energia_primaria_nren, EPI_nren},
                 {ripartizioni_energia_primaria_tot, energia_primaria_tot, EPI_tot}};
    for (int z = 1; z <= MaxZoneCalcolo; ++z) {
        if (!SlotUsato(ZoneTermiche[std::size_t(z)].usato))
            continue;
        for (const auto &t : tipi) {
            ValoriServizi &v = t.zone[z];
            for (Campo k : Servizi6)
                v.*k = quote[z].*k * (t.anno[0].*k);
            v.Totale = SommaServizi(v);
        }
        if (file) {
            const ValoriServizi &v = ripartizioni_energia_primaria_nren[z];
            testo += QStringLiteral("Zona ") + QString::number(z) + QStringLiteral("\r\n\r\n");
            const std::pair<const char *, float> righe[6] = {{"H ", v.H}, {"C ", v.C}, {"W ", v.W},
                                                             {"L ", v.L}, {"V ", v.V}, {"T ", v.T}};
            for (const auto &[nome, valore] : righe)
                testo += QLatin1String(nome) + Formato(valore / 3.6f, u"#############0") + QStringLiteral("\r\n");
        }
    }
    if (file)
        ScriviFileSviluppatore(QStringLiteral("ripartizioniEnergiaPrimaria.txt"), testo);

    for (const auto &t : tipi)
        t.zone[0] = t.anno[0];

    for (int z = 1; z <= MaxZoneCalcolo; ++z) {
        if (!SlotUsato(ZoneTermiche[std::size_t(z)].usato))
            continue;
        const float A = ZoneTermiche[std::size_t(z)].superfice_utile != 0 ? ZoneTermiche[std::size_t(z)].superfice_utile : 1.0f;
        for (const auto &t : tipi)
            for (Campo k : Servizi7)
                t.indice[z].*k = t.zone[z].*k / A / 3.6f;
    }
    const float A = DatiProgetto.area_pavi != 0 ? DatiProgetto.area_pavi : 1.0f;
    for (const auto &t : tipi)
        for (Campo k : Servizi7)
            t.indice[0].*k = t.zone[0].*k / A / 3.6f;
}

} // namespace

void CalcolaEnergiaPrimaria()
{
    TracciaPasso("CalcolaEnergiaPrimaria");
    energia_biomassa = {};
    CalcolaFotovoltaicoAusiliari();
    energia_estratta_PDC = {};
    for (int m = 1; m <= MesiAnno; ++m)
        energia_estratta_PDC[m] = (PompaCalore() ? energia_ambiente_PDC[m] : 0.0f) + AmbientePompaCaloreACS(m);
    CalcolaAusiliariServizi();
    CalcolaFabbisognoElettrico();
    CalcolaBilancioElettrico();
    CalcolaProduzioneInSitu();
    CalcolaGeneratoreACS();
    CalcolaBiomasseACS();
    CalcolaEnergiaFornita();
    AggiungiCombustibileCogenerazione();
    RipartisciCombustibili();
    CalcolaEnergiaEsportata();
    CalcolaEnergiaPrimariaServizi();
    CalcolaRipartizioneZone();
}

PerZona QuoteZone(const PerZona &parte)
{
    const auto quote = [](const PerZona &base) {
        PerZona q{};
        double somma = 0;
        for (int z = 1; z <= MaxZoneCalcolo; ++z)
            if (ZonaTermicaInUso(z))
                somma += std::max(base[std::size_t(z)], 0.0f);
        if (somma > 0)
            for (int z = 1; z <= MaxZoneCalcolo; ++z)
                if (ZonaTermicaInUso(z))
                    q[std::size_t(z)] = float(std::max(base[std::size_t(z)], 0.0f) / somma);
        return std::pair{q, somma > 0};
    };
    if (const auto [q, data] = quote(parte); data)
        return q;
    PerZona uguali{};
    uguali.fill(1);
    if (const auto [q, data] = quote(SuperficiZone()); data)
        return q;
    return quote(uguali).first;
}

PerZona QuoteAcquaCaldaZone()
{
    PerZona v{};
    if (VolumeAcquaCaldaDallaNorma()) {
        // The building's volume is its dwellings' own, each by its area: each zone draws its dwellings'.
        const std::vector<float> norma = VolumiAcquaCaldaNormaZone();
        for (int z = 1; z <= MaxZoneCalcolo; ++z)
            v[std::size_t(z)] = norma[std::size_t(z)];
    } else {
        for (int z = 1; z <= MaxZoneCalcolo; ++z)
            v[std::size_t(z)] = ZoneTermiche[std::size_t(z)].litri_giorno_acs;
    }
    return QuoteZone(v);
}
