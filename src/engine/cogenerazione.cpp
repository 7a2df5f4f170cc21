// Monthly balance of a cogeneration unit: the demand it faces, its load factor, the electricity and
// heat it gives, the fuel it burns, the heat left to the main generator, its auxiliaries, the storage
// it needs and the split of its fuel between heating and hot water (UNI/TS 11300-4).

#include "engine/ambiente_calcolo.h"
#include "engine/bilancio_servizi.h"
#include "engine/impianto_comune.h"
#include "engine/stato_servizi.h"
#include "model/progetto.h"
#include "platform/valori.h"

#include <algorithm>
#include <cmath>

namespace {

// Kind of hot-water generator "Integrato nel sistema di cogenerazione".
constexpr int ApparecchioACSCogenerazione = 10;

// Checks the unit's data against the first law: heat and electricity above the fuel refuse the unit,
// with a note that stops the calculation (and -1 returned); a stated electric efficiency apart from
// what the powers give is noted, and the powers' is used. The electric efficiency used otherwise.
double RendimentoElettricoVerificato(const DatiCogenerazione &c)
{
    const double etaT = c.rendimento_temico, etaE = RendimentoElettricoCogenerazione(c);
    if (etaT > 0 && etaT + etaE > 1 + 1e-6) {
        impianto::NotaBloccante(
            QStringLiteral("Cogenerazione: i dati dell'unità danno più energia di quella del combustibile (rendimento "
                           "termico %1 + rendimento elettrico %2 = %3 > 1). Controllare potenze e rendimenti.")
                .arg(Formato(etaT, u"0.000"), Formato(etaE, u"0.000"), Formato(etaT + etaE, u"0.000")));
        return -1;
    }
    const double dichiarato = c.rendimento_elettrico;
    if (c.potenza_ele_sezione_coge > 0 && c.potenza_termica_sezione_coge > 0 && dichiarato > 0 &&
        std::abs(dichiarato - etaE) > 0.005)
        ElencoNote.AggiungiUnaVolta(
            QStringLiteral("Cogenerazione: il rendimento elettrico indicato (%1) non è coerente con le potenze e il "
                           "rendimento termico dell'unità (Pel x rendimento termico / Pth = %2): il calcolo usa %2.")
                .arg(Formato(dichiarato, u"0.000"), Formato(etaE, u"0.000")));
    return etaE;
}

} // namespace

double RendimentoElettricoCogenerazione(const DatiCogenerazione &c)
{
    // At nominal load the ratio of the powers is the ratio of the efficiencies: etaE = Pel x etaT / Pth.
    const double Pel = c.potenza_ele_sezione_coge, Pth = c.potenza_termica_sezione_coge;
    if (Pel > 0)
        return Pth > 0 ? Pel * c.rendimento_temico / Pth : 0.0;
    return c.rendimento_elettrico;
}

void CalcolaCogenerazione()
{
    TracciaPasso("CalcolaCogenerazione");
    const TipoDatiProgetto &dp = DatiProgetto;
    const DatiCogenerazione &c = dp.cogenerazione;
    const double etaE = RendimentoElettricoVerificato(c);
    // A unit refused by the first law gives nothing: its whole load stays the back-up's.
    const double Pth = etaE < 0 ? 0.0 : double(c.potenza_termica_sezione_coge), etaT = c.rendimento_temico;
    // The engine's names of the heat chain: QH,gn,out (heating, and the hot water when the heating
    // generator makes it), QH,d,out; the heating-season days.
    SerieMesi &QH_gn_out = Q_gn_out;
    float &QH_gn_out_totale = Q_gn_out_tot;
    const SerieMesi &QH_d_out = Qd_out_Mese;
    const SerieMesiInt &hd = GGme;

    // The hot water the unit makes beside what the heating load already holds: only a unit that makes
    // it apart ("Integrato nel sistema di cogenerazione"); with ACSInRisc the heating load has it.
    const bool acs_apart = dp.acqua_calda_tipo_apparecchio == ApparecchioACSCogenerazione && dp.ACSInRisc == 0;
    const bool acs = acs_apart || dp.ACSInRisc != 0;
    // The unit runs whenever it is asked heat: over the heating days, and every day of the month when
    // it makes the hot water too.
    SerieMesi ore{};
    for (int m = 1; m <= MesiAnno; ++m)
        ore[m] = float(24.0 * (acs ? std::max(hd[m], GGme_acs[m]) : hd[m]));

    SerieMesi W{}, S{};
    SerieMesi &quota_W = CogenerazioneQuotaACS;
    quota_W = {};
    const double dTheta = double(c.acqua_calda_accumulo_theta_s) - c.acqua_calda_accumulo_theta_a;
    for (int m = 1; m <= MesiAnno; ++m) {
        if (acs_apart)
            W[m] = QW_integrazione[m];
        const double t = ore[m];
        if (c.acqua_calda_accumulo_Kboll != 0)
            S[m] = float(c.acqua_calda_accumulo_Kboll * dTheta * t * 3.6 / 1000);
        else if (c.acqua_calda_accumulo_d > 0)
            S[m] = float(double(c.acqua_calda_accumulo_S) / c.acqua_calda_accumulo_d * c.acqua_calda_accumulo_lambda * dTheta
                         * t * 3.6 / 1000);
    }
    CogenerazioneFabbisognoACS = W;
    CogenerazionePerditeAccumulo = S;
    CogenerazioneFabbisognoTotale = {};
    SerieMesi acqua_carico{};
    for (int m = 1; m <= MesiAnno; ++m) {
        CogenerazioneFabbisognoTotale[m] = QH_gn_out[m] + W[m] + S[m];
        // The hot water's part of the load, for the service its fuel is charged to.
        const double acqua = double(W[m]) + S[m] + (dp.ACSInRisc != 0 ? QW_integrazione[m] : 0.0f);
        acqua_carico[m] = float(std::clamp(acqua, 0.0, double(CogenerazioneFabbisognoTotale[m])));
        if (CogenerazioneFabbisognoTotale[m] > 0)
            quota_W[m] = float(std::clamp(acqua / CogenerazioneFabbisognoTotale[m], 0.0, 1.0));
    }

    CogenerazioneAccumuloRichiesto = {};
    CogenerazioneRapportoAccumulo = {};
    CogenerazioneEnergiaAccumulo = float(double(c.capacita_accumulo_inerziale) * 987 / 1000 * 4.186
                                         * (double(c.temperatura_mandata) - c.temperatura_ritorno) / 3600 * 3.6);
    for (int m = 1; m <= MesiAnno; ++m) {
        if (hd[m] <= 0)
            continue;
        const double R = (0.29 * W[m] + 0.25 * QH_d_out[m]) / hd[m];
        CogenerazioneAccumuloRichiesto[m] = float(std::min(R, 3 * Pth * 3.6));
        if (CogenerazioneAccumuloRichiesto[m] != 0)
            CogenerazioneRapportoAccumulo[m] = CogenerazioneEnergiaAccumulo / CogenerazioneAccumuloRichiesto[m];
    }

    // The unit gives what it is asked up to its thermal power over the hours, its electricity in the
    // ratio of its powers; the rest of the load is its back-up's, the main generator, whose input the
    // generation step forms from the heat left to it (UNI/TS 11300-4, cogeneration).
    RisultatiCogenerazione &r = Servizi().cogenerazione;
    r.CogenerazioneOre = {};
    r.CogenerazionePotenzaMedia = {};
    r.CogenerazioneFattoreCarico = {};
    r.CogenerazioneOreEquivalenti = {};
    r.CogenerazioneEnergiaElettrica = {};
    r.CogenerazioneEnergiaTermica = {};
    r.CogenerazioneEnergiaCombustibile = {};
    r.CogenerazioneEnergiaCombustibileNominale = {};
    CogenerazioneDeficit = {};
    for (int m = 1; m <= MesiAnno; ++m) {
        const double t = ore[m];
        const double domanda = CogenerazioneFabbisognoTotale[m];
        if (t <= 0) {
            CogenerazioneDeficit[m] = float(std::max(domanda, 0.0));
            continue;
        }
        const double Pm = domanda / 3.6 / t;
        const double massimo = t * Pth * 3.6;
        // The unit covers each load in the hours it exists (UNI/TS 11300-4): heating and hot water over
        // the heating days, the hot water alone, spread evenly over its hours, over the other days.
        const double ore_stagione = std::min(24.0 * hd[m], t), ore_fuori = t - ore_stagione;
        const double acqua_fuori = acqua_carico[m] * ore_fuori / t;
        const double termica = std::clamp(domanda - acqua_fuori, 0.0, ore_stagione * Pth * 3.6) +
                               std::clamp(acqua_fuori, 0.0, ore_fuori * Pth * 3.6);
        const double F = massimo > 0 ? termica / massimo : 0.0;
        CogenerazioneOre[m] = float(t);
        CogenerazionePotenzaMedia[m] = float(Pm);
        CogenerazioneFattoreCarico[m] = float(F);
        CogenerazioneOreEquivalenti[m] = float(t * F);
        CogenerazioneEnergiaTermica[m] = float(termica);
        // Its electricity is the fuel it burns at its electric efficiency.
        CogenerazioneEnergiaElettrica[m] = etaT > 0 && etaE > 0 ? float(termica / etaT * etaE) : 0.0f;
        if (etaT > 0) {
            CogenerazioneEnergiaCombustibile[m] = float(termica / etaT);
            CogenerazioneEnergiaCombustibileNominale[m] = float(massimo / etaT);
        }
        CogenerazioneDeficit[m] = float(std::max(domanda - termica, 0.0));
    }

    QH_gn_out_totale = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        QH_gn_out[m] = CogenerazioneDeficit[m];
        QH_gn_out_totale += QH_gn_out[m];
        // The unit's heat in the balance record, divided between the services as its load is; one
        // capacity for both.
        const float termica = CogenerazioneEnergiaTermica[m];
        const float capacita = float(ore[m] * Pth * 3.6);
        const auto quota = [&](float calore) {
            return QuotaGeneratoreBilancio{TipoGeneratoreBilancio::Cogeneratore, VettoreBilancio::Combustibile, calore,
                                           etaT > 0 ? float(calore / etaT) : 0.0f, capacita, 3, float(etaT),
                                           dp.fp_n_ren_fossile, dp.fp_ren_fossile};
        };
        // Its electricity goes with its heat, in the same shares.
        const float elettrica = CogenerazioneEnergiaElettrica[m];
        QuotaGeneratoreBilancio &h = BilancioMese(ServizioBilancio::Riscaldamento, m).generatori[bilancio::Cogeneratore];
        h = quota(termica * (1 - quota_W[m]));
        h.elettricita = elettrica * (1 - quota_W[m]);
        QuotaGeneratoreBilancio &w = BilancioMese(ServizioBilancio::AcquaCalda, m).generatori[bilancio::Cogeneratore];
        w = acs ? quota(termica * quota_W[m]) : QuotaGeneratoreBilancio{};
        w.elettricita = acs ? elettrica * quota_W[m] : 0.0f;
    }

    CogenerazioneEnergiaAusiliari = {};
    const int tipoAux = c.tipo_funzionamento_ausiliari_elettrici;
    const double Fa = tipoAux == 0 ? 1.0 : tipoAux == 1 ? 0.6 : 0.0;
    for (int m = 1; m <= MesiAnno; ++m) {
        const double t = ore[m];
        if (t <= 0 || CogenerazioneEnergiaTermica[m] <= 0)
            continue;
        const double g = tipoAux == 1 && dp.potenza_utile > 0 ? (QH_gn_out[m] / 3.6 / t) / dp.potenza_utile : 1.0;
        CogenerazioneEnergiaAusiliari[m] = float(Fa * g * c.potenza_elettrica_ausiliari * t / 1000 * 3.6);
    }

    // The unit's fuel by the use it is charged to: heating and hot water as the balance record shares it
    // with the unit's heat, the fuel it burns for its heat and its electricity together (D.Lgs. 20/2007
    // All. III); the electricity is its by-product, and the uses it covers are charged none of the fuel.
    AllocazioneUsiTermiciCogeneratore = {};
    for (int m = 1; m <= MesiAnno; ++m) {
        ValoriServizi &th = AllocazioneUsiTermiciCogeneratore[m];
        th.H = BilancioMese(ServizioBilancio::Riscaldamento, m).generatori[bilancio::Cogeneratore].ingresso;
        th.W = BilancioMese(ServizioBilancio::AcquaCalda, m).generatori[bilancio::Cogeneratore].ingresso;
        th.Totale = th.H + th.W;
        ValoriServizi &anno = AllocazioneUsiTermiciCogeneratore[0];
        anno.H += th.H;
        anno.W += th.W;
        anno.Totale += th.Totale;
    }
}
