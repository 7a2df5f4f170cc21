// Hot-water generation: the heat asked of the hot-water generator after the shower heat recovery and
// with the storage and pipe losses, and the generator's losses and input by generator kind.

#include "engine/moduli_acs_rinnovabili.h"

#include "engine/ambiente_calcolo.h"
#include "engine/riferimento.h"
#include "engine/stato_calcolo.h"
#include "model/calcoli.h"
#include "model/progetto.h"

#include <algorithm>

namespace {

// Generation efficiency by hot-water generator kind 0..12 (0 = none; kind 6 needs an electric
// factor, kind 11 is the heat pump).
constexpr float TabellaRendimentoGenerazioneACS[13] = {0.45f, 0.77f, 0.80f, 0.40f, 0.72f, 0.75f, 0.75f,
                                                       0.70f, 0.90f, 0,     0,     0,     0.80f};
constexpr int BollitoreElettrico = 6;
constexpr int PompaCaloreACS = 11;

// Share of the hot-water need drawn by the showers with drain heat recovery: a shower counts 0.4 of a
// bathtub, every shower in the count.
// Efficiency of what makes the heat the hot-water heat pump leaves in month m: 1 for its own
// resistance, else the heating generator's of the month, or its season's mean `eta_stagione` in a
// month it does not heat (it still makes the hot water then).
float RendimentoIntegrazionePDCACS(int m, float eta_stagione)
{
    if (IntegrazionePompaCaloreACS() == IntegrazionePDCACS::Resistenza)
        return 1;
    return rendimento_generazione_mese[m] > 0 ? rendimento_generazione_mese[m] : eta_stagione;
}

float QuotaDocceRecupero(const TipoDatiProgetto &d)
{
    const float con = d.acqua_calda_docce_recupero_numero_docce_con;
    const float den = 0.4f * (con + d.acqua_calda_docce_recupero_numero_docce_senza) + d.acqua_calda_docce_recupero_numero_vasche;
    return den > 0 ? std::clamp(0.4f * con / den, 0.0f, 1.0f) : 0.0f;
}

} // namespace

bool PompaCaloreACSPropria()
{
    return DatiProgetto.acqua_calda_tipo_apparecchio == PompaCaloreACS && DatiProgetto.ACSInRisc != 1;
}

IntegrazionePDCACS IntegrazionePompaCaloreACS()
{
    const TipoDatiProgetto &d = DatiProgetto;
    const QString tipog = d.tipog.trimmed();
    if (tipog == QLatin1String("P"))
        return IntegrazionePDCACS::Resistenza;
    if (d.rinnovabili_teleriscaldamento == 1 && (tipog == QLatin1String("L") || tipog == QLatin1String("A")))
        return IntegrazionePDCACS::Teleriscaldamento;
    if (d.rinnovabili_biomasse == 1 && tipog == QLatin1String("B"))
        return IntegrazionePDCACS::Biomassa;
    return IntegrazionePDCACS::Combustibile;
}

void CalcolaGenerazioneACS()
{
    TracciaPasso("CalcolaGenerazioneACS");
    const TipoDatiProgetto &d = DatiProgetto;
    if (d.acqua_calda == 0)
        return;
    const int tipo = d.acqua_calda_tipo_apparecchio;
    if (tipo == PompaCaloreACS) {
        CalcolaPDCBinACS();
        if (CalcoloRiferimentoInCorso == 1)
            RendimentoStagionalePompaCaloreACSRiferimento();
    }
    QW_gn_out = {};
    QW_gn_in = {};
    QW_gn_out_tot = QW_gn_in_tot = Qp_W_tot = 0;
    QW_recupero_docce = {};
    QW_netto_recupero = {};
    QW_d_Mese = {};
    QW_d_tot = 0;
    const float s = d.acqua_calda_docce_recupero == 1 ? QuotaDocceRecupero(d) : 0.0f;
    for (int m = 1; m <= MesiAnno; ++m) {
        QW_recupero_docce[m] = s * 0.85f * d.acqua_calda_docce_recupero_efficenza * Qh_W_Mese[m];
        QW_netto_recupero[m] = Qh_W_Mese[m] - QW_recupero_docce[m];
        // The distribution loss: the branches' standing water of the month (or, without a network, the
        // system's share of the need) and every recirculation pipe, the whole building's and a zone's
        // alike: the hot-water generator heats the water that runs in them all.
        QW_d_Mese[m] = Q_l_W_ristagno_mese[m];
        for (int t = 1; t <= std::min(d.numero_tubazioniACS, MaxTubazioniCalcolo); ++t) {
            const Tubazione &tubo = elementi_reteACS[std::size_t(t)];
            if (SlotUsato(tubo.usato) && tubo.tipo_tubo == 1)
                QW_d_Mese[m] += Q_l_W_tubo[m][t];
        }
        QW_d_tot += QW_d_Mese[m];
        // The storage losses, the hot-water store's and the solar store's, and the distribution loss
        // are the generator's to supply, each once.
        QW_gn_out[m] = QW_netto_recupero[m] + QW_s_Mese[m] + QW_d_Mese[m];
        QW_gn_out_tot += QW_gn_out[m];
    }

    float eta_W = 0;
    if (d.ACSInRisc == 0 && tipo >= 0 && tipo <= 12)
        eta_W = tipo == BollitoreElettrico && etasen <= 0 ? 0.0f : TabellaRendimentoGenerazioneACS[tipo];
    if (CalcoloRiferimentoInCorso == 1)
        eta_W = RendimentoGenerazioneACSRiferimento();

    Qp_W_Mese = {};
    QW_gn_Mese = {};
    QW_gn_tot = 0;
    float somma = 0;
    int mesi = 0;
    for (int m = 1; m <= MesiAnno; ++m)
        if (rendimento_generazione_mese[m] > 0) {
            somma += rendimento_generazione_mese[m];
            ++mesi;
        }
    const float eta_H = mesi ? somma / float(mesi) : 0.0f;
    for (int k = 1; k <= MesiAnno; ++k) {
        if (d.ACSInRisc == 1) {
            if (eta_H > 0)
                Qp_W_Mese[k] = QW_integrazione[k] / eta_H;
            QW_gn_Mese[k] = Q_l_gn_W_mese[k];
        } else if (tipo == PompaCaloreACS) {
            const float e = RendimentoIntegrazionePDCACS(k, eta_H);
            if (e > 0)
                QW_gn_Mese[k] = (1 - e) * Q_PDC_ACS_integrazione[k] / e;
        } else if (eta_W > 0) {
            // The heater burns for the heat it gives, not for the share the sun covers.
            QW_gn_Mese[k] = (1 - eta_W) * QW_integrazione[k] / eta_W;
            Qp_W_Mese[k] = QW_integrazione[k] + QW_gn_Mese[k];
        }
        if (tipo == BollitoreElettrico && etasen != 0)
            Qp_W_Mese[k] /= etasen;
        QW_gn_in[k] = tipo == PompaCaloreACS ? E_PDC_ACS_ingresso[k] : QW_integrazione[k] + QW_gn_Mese[k];
        QW_gn_tot += QW_gn_Mese[k];
        Qp_W_tot += Qp_W_Mese[k];
        QW_gn_in_tot += QW_gn_in[k];

        // The hot-water generator of its own in the balance record (the heating plant's writes its share).
        BilancioServizioMese &b = BilancioMese(ServizioBilancio::AcquaCalda, k);
        b.recuperato = QW_recupero_docce[k];
        // The heat each subsystem passes on, as this step adds the losses up to the generators: the
        // taps take the need, the network that and its loss; the store (and the solar store) takes
        // what the generators and the sun give, the drain water's recovered heat warming the water
        // that enters it.
        using bilancio::Sottosistema;
        b.Sottosistema(Sottosistema::Emissione).ingresso = Qh_W_Mese[k];
        SottosistemaBilancio &rete = b.Sottosistema(Sottosistema::Distribuzione);
        rete.uscita = Qh_W_Mese[k];
        rete.ingresso = Qh_W_Mese[k] + QW_d_Mese[k];
        SottosistemaBilancio &accumulo = b.Sottosistema(Sottosistema::Accumulo);
        accumulo.uscita = rete.ingresso;
        accumulo.ingresso = QW_gn_out[k];
        accumulo.recuperato = QW_recupero_docce[k];
        if (d.ACSInRisc == 1)
            continue;
        b.generatori[bilancio::Principale] = {};
        b.generatori[bilancio::Integrazione] = {};
        if (tipo == PompaCaloreACS) {
            const FreddoPompeCalore &f = Stato().freddo_pdc;
            b.generatori[bilancio::Principale] = {TipoGeneratoreBilancio::PompaCalore, VettoreBilancio::Elettricita,
                                        f.pdc_acs.Q_soddisfatto[k], E_PDC_ACS_ingresso[k], 0, 2, 0, d.fp_n_ren_ele, d.fp_ren_ele};
            // What the pump leaves is made by the generator that makes it, at its carrier.
            const float resto = Q_PDC_ACS_integrazione[k], ingresso = resto + QW_gn_Mese[k];
            const float e = RendimentoIntegrazionePDCACS(k, eta_H);
            QuotaGeneratoreBilancio &g = b.generatori[bilancio::Integrazione];
            switch (IntegrazionePompaCaloreACS()) {
            case IntegrazionePDCACS::Resistenza:
                g = {TipoGeneratoreBilancio::ResistenzaElettrica, VettoreBilancio::Elettricita, resto, ingresso, 0, 2, 0,
                     d.fp_n_ren_ele, d.fp_ren_ele};
                break;
            case IntegrazionePDCACS::Teleriscaldamento:
                g = {TipoGeneratoreBilancio::Teleriscaldamento, VettoreBilancio::Teleriscaldamento, resto, ingresso, 0, 1, 0,
                     d.fp_n_ren_tele, d.fp_ren_tele};
                break;
            case IntegrazionePDCACS::Biomassa:
                g = {TipoGeneratoreBilancio::Biomassa, VettoreBilancio::Biomassa, resto, ingresso, 0, 1, e,
                     d.fp_n_ren_bio, d.fp_ren_bio};
                break;
            case IntegrazionePDCACS::Combustibile:
                g = {TipoGeneratoreBilancio::Caldaia, VettoreBilancio::Combustibile, resto, ingresso, 0, 1, e,
                     d.fp_n_ren_fossile, d.fp_ren_fossile, 0, 0, d.TipoCombustibile};
                break;
            }
        } else if (tipo == BollitoreElettrico) {
            b.generatori[bilancio::Principale] = {TipoGeneratoreBilancio::ResistenzaElettrica, VettoreBilancio::Elettricita,
                                        QW_integrazione[k], QW_gn_in[k], 0, 2, 0, d.fp_n_ren_ele, d.fp_ren_ele};
        } else if (eta_W > 0) {
            // A heater burning a fuel of its own, at that fuel's factors; a reference run's is the
            // building's fuel generator unless it keeps the building's own heater.
            const bool delGeneratore = CalcoloRiferimentoInCorso == 1 && !AcquaCaldaRiferimentoDaScaldacquaProprio();
            const FattoriEnergiaPrimaria f = delGeneratore ? FattoriEnergiaPrimaria{d.fp_ren_fossile, d.fp_n_ren_fossile, d.fp_tot_fossile}
                                                           : FattoriCombustibileACS();
            b.generatori[bilancio::Principale] = {TipoGeneratoreBilancio::Caldaia, VettoreBilancio::Combustibile, QW_integrazione[k],
                                        QW_gn_in[k], 0, 2, eta_W, f.nren, f.ren, 0, 0,
                                        delGeneratore ? d.TipoCombustibile : CombustibileScaldacqua(d)};
        }
    }
}
