// Services pass: cooling generation, ventilation, heat pumps, generator losses by service, lighting,
// lifts, then the energy balance by carrier, the indices and the renewable obligations.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"
#include "engine/freddo_pdc.h"
#include "engine/impianto_comune.h"
#include "engine/riferimento.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_servizi.h"
#include "model/progetto.h"

#include <algorithm>
#include <utility>

namespace {

bool ZonaInUso(int z) { return SlotUsato(ZoneTermiche[std::size_t(z)].usato); }

// Losses of the combustion generator, and with hot water from the same generator their shares of
// heating and hot water: the shares of the generator's output, as its fuel is shared (a month without
// output has no losses). Behind a heat pump, the hot water's share of what the pump leaves, or the last
// month's when it leaves nothing.
void CalcolaPerditeGeneratore()
{
    Q_l_gn_H_mese = {};
    Q_l_gn_W_mese = {};
    const QString &tipog = DatiProgetto.tipog;
    if (tipog != QLatin1String("C") && tipog != QLatin1String("T"))
        return;
    // The generation step has summed its own losses already; the year is the sum of these months.
    Q_l_gn_anno = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        if (tipog == QLatin1String("T"))
            Q_gn_out[m] = Q_PDC_integrazione[m];
        const float eta = rendimento_generazione_mese[m];
        if (eta > 0) {
            Q_l_gn_mese[m] = (1 - eta) * Q_gn_out[m] / eta;
            Q_l_gn_H_mese[m] = Q_l_gn_mese[m];
            Qgn_in_HW[m] = Q_gn_out[m] + Q_l_gn_mese[m];
            Q_l_gn_anno += Q_l_gn_mese[m];
        }
    }
    if (DatiProgetto.ACSInRisc != 1)
        return;
    float S_W = 0, S_H = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        S_W += QW_integrazione[m];
        S_H += Qd_out_Mese[m];
    }
    float quota_H = 0, quota_W = 0;
    if (S_W + S_H != 0) {
        quota_H = S_H / (S_W + S_H);
        quota_W = S_W / (S_W + S_H);
    }
    for (int m = 1; m <= MesiAnno; ++m) {
        if (tipog == QLatin1String("T")) {
            // Behind a heat pump the generator makes what the heat pump leaves of each service.
            if (Q_PDC_integrazione[m] > 0) {
                quota_W = QuotaIntegrazioneACSPDC(m);
                quota_H = 1 - quota_W;
            }
        } else {
            // The heating's share of the output is the heat entering its distribution, not what leaves it.
            quota_H = proporzione_H[m];
            quota_W = proporzione_W[m];
        }
        Q_l_gn_W_mese[m] = quota_W * Q_l_gn_mese[m];
        Q_l_gn_H_mese[m] = quota_H * Q_l_gn_mese[m];
        Q_gn_in_H_mese[m] = quota_H * Q_l_gn_mese[m] + Qgn_out_Mese_positivo[m];
    }
}

// Heat of a bin calculation's pump could give in the month: its power in each bin times the bin's hours.
template <typename Bin> float CapacitaPDC(const Bin &r, int m)
{
    float c = 0;
    for (std::size_t b = 0; b < r.potenza_PDC_bin.size(); ++b)
        c += r.potenza_PDC_bin[b][m] * r.ore_bin[b][m] * 3.6f;
    return c;
}

// The heating plant's generators in the balance record, heating's and, when they make it, hot water's.
void RegistraGeneratoriRiscaldamento()
{
    const TipoDatiProgetto &d = DatiProgetto;
    const QString tipog = d.tipog.trimmed();
    const bool acs = d.ACSInRisc == 1;
    // A plant without a generator is simulated by a boiler on the project's fuel (its efficiency the
    // generation step's), unless a district network serves it.
    const bool simulato = tipog == QLatin1String("A") && d.rinnovabili_teleriscaldamento != 1;
    const bool caldaia = tipog == QLatin1String("C") || simulato, pdc = tipog == QLatin1String("P") || tipog == QLatin1String("T");
    const FreddoPompeCalore &f = Stato().freddo_pdc;
    for (int m = 1; m <= MesiAnno; ++m) {
        BilancioServizioMese &H = BilancioMese(ServizioBilancio::Riscaldamento, m);
        BilancioServizioMese &W = BilancioMese(ServizioBilancio::AcquaCalda, m);
        H.generatori[bilancio::Principale] = {};
        H.generatori[bilancio::Integrazione] = {};
        H.generatori[bilancio::Affiancato] = {};
        if (acs) {
            W.generatori[bilancio::Principale] = {};
            W.generatori[bilancio::Integrazione] = {};
        }
        // A fuel generator: its heat and input shared between the services by the heat each asked.
        // The heating keeps what the hot water's share leaves, so that the two add up to the input.
        const auto combustione = [&](float calore_totale, float calore_W) {
            const float eta = rendimento_generazione_mese[m];
            const float ingresso = Qgn_in_HW[m];
            const float ingresso_W = calore_totale != 0 ? ingresso * calore_W / calore_totale : 0.0f;
            const auto quota = [&](float calore, float in) {
                return QuotaGeneratoreBilancio{TipoGeneratoreBilancio::Caldaia, VettoreBilancio::Combustibile, calore, in,
                                               d.potenza_utile * 24.0f * float(GGme_acs[m]) * 3.6f, 1, eta,
                                               d.fp_n_ren_fossile, d.fp_ren_fossile, 0, 0, d.TipoCombustibile};
            };
            return std::pair{quota(calore_totale - calore_W, calore_totale != 0 ? ingresso - ingresso_W : 0.0f),
                             quota(calore_W, ingresso_W)};
        };
        // Behind a cogenerator the boiler is asked what the unit leaves, heating and hot water in the
        // shares of the unit's load.
        const bool coge = d.rinnovabili_cogenerazione == 1;
        const bool acs_coge = coge && CogenerazioneQuotaACS[m] > 0;
        const float calore_W = coge ? CogenerazioneQuotaACS[m] * Q_gn_out[m] : (acs ? QW_integrazione[m] : 0.0f);
        if (acs_coge && !acs)
            W.generatori[bilancio::Principale] = {};
        if (caldaia) {
            const auto [h, w] = combustione(Q_gn_out[m], calore_W);
            H.generatori[bilancio::Principale] = h;
            // Its burner's auxiliaries whole in its heating slot (the services' subsystems share them).
            H.generatori[bilancio::Principale].ausiliari = Q_gn_aux_mese[m];
            if (acs || acs_coge)
                W.generatori[bilancio::Principale] = w;
            // A biomass generator beside the boiler gives its zones' share, at its own efficiency.
            if (d.rinnovabili_biomasse == 1)
                H.generatori[bilancio::Integrazione] = {TipoGeneratoreBilancio::Biomassa, VettoreBilancio::Biomassa,
                                                        Q_gn_out_bio[m], Q_bio_in[m],
                                                        d.biomasse.potenza_utile_nominale * 24.0f * float(GGme[m]) * 3.6f, 4,
                                                        RendimentoBiomassaMese(m), d.fp_n_ren_bio, d.fp_ren_bio,
                                                        0, Q_bio_aux[m]};
        } else if (tipog == QLatin1String("B")) {
            // The biomass main generator's heating (its hot water is written where its input is formed).
            H.generatori[bilancio::Principale] = {TipoGeneratoreBilancio::Biomassa, VettoreBilancio::Biomassa, Q_gn_out_bio[m],
                                                  Q_bio_in[m], d.biomasse.potenza_utile_nominale * 24.0f * float(GGme[m]) * 3.6f,
                                                  1, rendimento_generazione_mese[m], d.fp_n_ren_bio, d.fp_ren_bio, 0, Q_bio_aux[m]};
        } else if (d.rinnovabili_teleriscaldamento == 1 && (tipog == QLatin1String("L") || tipog == QLatin1String("A"))) {
            // The substation gives heating and hot water; what enters it is shared as the heat is.
            const float calore = Q_gn_out[m];
            const float ingresso = Qgn_in_HW[m];
            const float capacita = d.teleriscaldamento.potenza_nominale_sottostazione * 24.0f * float(GGme_acs[m]) * 3.6f;
            const auto quota = [&](float q) {
                return QuotaGeneratoreBilancio{TipoGeneratoreBilancio::Teleriscaldamento, VettoreBilancio::Teleriscaldamento, q,
                                               calore != 0 ? ingresso * q / calore : 0.0f, capacita, 1, 0,
                                               d.fp_n_ren_tele, d.fp_ren_tele};
            };
            H.generatori[bilancio::Principale] = quota(calore - calore_W);
            if (acs || acs_coge)
                W.generatori[bilancio::Principale] = quota(calore_W);
            // Its auxiliaries run every day it serves: the heating days the heating's, the other days
            // it makes hot water the hot water's.
            const impianto::GiorniSottostazione giorni = impianto::GiorniServizioSottostazione(m);
            H.generatori[bilancio::Principale].ausiliari = impianto::EnergiaAusiliariSottostazione(giorni.riscaldamento);
            if (acs || acs_coge)
                W.generatori[bilancio::Principale].ausiliari = impianto::EnergiaAusiliariSottostazione(giorni.acqua_calda);
        } else if (pdc) {
            const float sodd_W = acs ? f.pdc_acs_risc.Q_soddisfatto[m] : 0.0f;
            const float in_W = acs ? f.pdc_acs_risc.E_ingresso[m] : 0.0f;
            const float int_W = acs ? f.pdc_acs_risc.Q_integrazione[m] : 0.0f;
            H.generatori[bilancio::Principale] = {TipoGeneratoreBilancio::PompaCalore, VettoreBilancio::Elettricita,
                                        f.pdc.Q_soddisfatto[m] - sodd_W, f.pdc.E_ingresso[m] - in_W, CapacitaPDC(f.pdc, m), 1, 0,
                                        d.fp_n_ren_ele, d.fp_ren_ele};
            // The generation auxiliaries are the pump's alone, the boiler's beside it.
            if (tipog == QLatin1String("P"))
                H.generatori[bilancio::Principale].ausiliari = Q_gn_aux_mese[m];
            if (acs)
                W.generatori[bilancio::Principale] = {TipoGeneratoreBilancio::PompaCalore, VettoreBilancio::Elettricita, sodd_W, in_W,
                                            CapacitaPDC(f.pdc_acs_risc, m), 1, 0, d.fp_n_ren_ele, d.fp_ren_ele};
            if (tipog == QLatin1String("T")) {
                const auto [h, w] = combustione(Q_gn_out[m], acs ? QuotaIntegrazioneACSPDC(m) * Q_gn_out[m] : 0.0f);
                H.generatori[bilancio::Integrazione] = h;
                H.generatori[bilancio::Integrazione].ausiliari = Q_gn_aux_mese[m];
                if (acs)
                    W.generatori[bilancio::Integrazione] = w;
                // A biomass generator beside the pump and its boiler gives its zones' share, at its own
                // efficiency.
                if (d.rinnovabili_biomasse == 1)
                    H.generatori[bilancio::Affiancato] = {TipoGeneratoreBilancio::Biomassa, VettoreBilancio::Biomassa,
                                                          Q_gn_out_bio[m], Q_bio_in[m],
                                                          d.biomasse.potenza_utile_nominale * 24.0f * float(GGme[m]) * 3.6f, 4,
                                                          RendimentoBiomassaMese(m), d.fp_n_ren_bio, d.fp_ren_bio,
                                                          0, Q_bio_aux[m]};
            } else {
                // An electric resistance of efficiency 1 makes what the pump leaves.
                const float r_H = f.pdc.Q_integrazione[m] - int_W;
                H.generatori[bilancio::Integrazione] = {TipoGeneratoreBilancio::ResistenzaElettrica, VettoreBilancio::Elettricita, r_H,
                                              r_H, 0, 1, 0, d.fp_n_ren_ele, d.fp_ren_ele};
                if (acs)
                    W.generatori[bilancio::Integrazione] = {TipoGeneratoreBilancio::ResistenzaElettrica, VettoreBilancio::Elettricita,
                                                  int_W, int_W, 0, 1, 0, d.fp_n_ren_ele, d.fp_ren_ele};
            }
        }
    }
}

// The generation subsystem of each service, once every generator of the pass stands: what the
// generators beside the sun take in (their carriers' energy and a heat pump's ambient heat), what of it
// is lost (a boiler's by its efficiency, a cogenerator's fuel that is neither its heat nor its
// electricity) and the electricity a cogenerator makes beside its heat (UNI/TS 11300-4: its fuel =
// heat + electricity + losses). Its output is the chain's (the heat asked of it), so the subsystem
// closes only where the generators give what the chain asks and a boiler takes in what its efficiency
// asks.
void RegistraGenerazioneBilancio()
{
    for (const ServizioBilancio s : {ServizioBilancio::Riscaldamento, ServizioBilancio::AcquaCalda})
        for (int m = 1; m <= MesiAnno; ++m) {
            BilancioServizioMese &b = BilancioMese(s, m);
            SottosistemaBilancio &g = b.Sottosistema(bilancio::Sottosistema::Generazione);
            g.ingresso = g.perdite = g.recuperato = g.elettricita = 0;
            for (const int r : {bilancio::Principale, bilancio::Integrazione, bilancio::Cogeneratore, bilancio::Affiancato}) {
                const QuotaGeneratoreBilancio &q = b.generatori[std::size_t(r)];
                if (!q.Presente())
                    continue;
                g.ingresso += q.ingresso + q.Ambiente();
                // A boiler's loss by its generation efficiency (UNI/TS 11300-2: Ql,gn = Qgn,out (1 - eta) /
                // eta), not by the input written beside it: the two must agree for the subsystem to close.
                const float eta = q.rendimento_generazione;
                g.perdite += q.tipo == TipoGeneratoreBilancio::Caldaia && eta > 0 ? q.calore * (1 - eta) / eta : q.Perdite();
            }
            g.elettricita = b.ElettricitaGeneratori();
        }
}

bool IlluminazioneZoneAutonome()
{
    if (!VerificaIlluminazioneAutonoma())
        return false;
    const int n = std::min(DatiProgetto.numero_zone_illuminazione, MaxZoneIlluminazione);
    for (int i = 1; i <= n; ++i)
        if (ZoneIlluminazione[std::size_t(i)].impianto_installato_illuminazione == 1)
            return true;
    return false;
}

bool IlluminazioneZoneTermiche()
{
    for (int z = 1; z <= MaxZoneCalcolo; ++z)
        if (ZonaInUso(z) && ZoneTermiche[std::size_t(z)].impianto_installato_illuminazione == 1)
            return true;
    return false;
}

} // namespace

bool IlluminazioneAutonomaCalcolata()
{
    return DatiProgetto.numero_zone_illuminazione >= 1 && IlluminazioneZoneAutonome();
}

void CalcolaServizi()
{
    TracciaPasso("CalcolaServizi");
    const TipoDatiProgetto &d = DatiProgetto;

    CalcolaRaffrescamento();
    if (d.UTA != 0)
        CalcolaVentilazioneUTA();
    else
        CalcolaVentilazioneSenzaUTA();
    AzzeraRisultatiPDC();
    if ((d.tipog == QLatin1String("P") || d.tipog == QLatin1String("T")) && d.dati11300.ComboTipologiaSistema >= 0) {
        CalcolaPDCBin();
        CorreggiPrestazioniPDC();
        if (CalcoloRiferimentoInCorso == 1)
            RendimentiStagionaliPompaCaloreRiferimento();
        float integrazione = 0;
        for (int m = 1; m <= MesiAnno; ++m)
            integrazione += std::max(Q_PDC_integrazione[m], 0.0f);
        if (d.tipog == QLatin1String("P") && integrazione > 0 && CalcoloRiferimentoInCorso == 0)
            ElencoNote.Aggiungi(QStringLiteral("La quota di calore non coperta dalla pompa di calore è fornita da una "
                                               "resistenza elettrica con rendimento 1"));
    }
    CalcolaPerditeGeneratore();
    RegistraGeneratoriRiscaldamento();
    CalcolaEntalpiaAriaEsterna();
    CalcolaEnergiaLatenteVentilazione();

    AzzeraRisultatiIlluminazione();
    // Either step computes the exterior lighting too, so one of them runs in every pass: the
    // autonomous zones when one has a plant, otherwise the thermal zones' plants.
    const bool A = IlluminazioneAutonomaCalcolata();
    if (A)
        CalcolaIlluminazioneZoneAutonome();
    else
        CalcolaIlluminazioneZoneTermiche();
    const bool B = IlluminazioneZoneTermiche();

    if (d.TipoCombustibile == 0 && d.acqua_calda_tipo_apparecchio == 12)
        ElencoNote.Aggiungi(QStringLiteral("Attenzione! Non possono essere indicati un impianto di riscaldamento a gas "
                                           "naturale e un impianto ACS a GPL nello stesso progetto"));
    if (A && B)
        ElencoNote.Aggiungi(QStringLiteral("Attenzione! L'illuminazione interna è stata definita sia nelle zone termiche "
                                           "che come zone di illuminazione autonome."));

    // A pass without lifts leaves no transport energy of an earlier project behind.
    if (d.trasporto.impianto_installato == 1)
        CalcolaFabbisognoAscensori();
    else
        AzzeraRisultatiAscensori();

    CalcolaEnergiaPrimaria();
    // After the primary-energy step, whose hot-water biomass step writes its generator last.
    RegistraGenerazioneBilancio();
    CalcolaIndiciPrestazione();
    CalcolaObblighiRinnovabili();
}
