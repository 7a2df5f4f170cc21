// Monthly balance of a cogeneration unit: the demand it faces, its load factor, the electricity and
// heat it gives, the fuel it burns, the heat left to the main generator, its auxiliaries, the storage
// it needs and the split of its fuel between the electric and the thermal uses (UNI/TS 11300-4).

#include "engine/ambiente_calcolo.h"
#include "engine/stato_servizi.h"
#include "model/progetto.h"

#include <algorithm>

namespace {

// Share of the unit's fuel charged to the electric uses, per unit of electricity share.
constexpr double QuotaCombustibileUsiElettrici = 0.54309523;

// Kind of hot-water generator "Integrato nel sistema di cogenerazione".
constexpr int ApparecchioACSCogenerazione = 10;

float ValoreServizio(const ValoriServizi &v, int campo)
{
    const float ValoriServizi::*campi[] = {&ValoriServizi::H, &ValoriServizi::C, &ValoriServizi::W, &ValoriServizi::V,
                                           &ValoriServizi::L, &ValoriServizi::T, &ValoriServizi::Totale};
    return v.*campi[campo];
}

float &ValoreServizio(ValoriServizi &v, int campo)
{
    float ValoriServizi::*campi[] = {&ValoriServizi::H, &ValoriServizi::C, &ValoriServizi::W, &ValoriServizi::V,
                                     &ValoriServizi::L, &ValoriServizi::T, &ValoriServizi::Totale};
    return v.*campi[campo];
}

} // namespace

void CalcolaCogenerazione()
{
    TracciaPasso("CalcolaCogenerazione");
    const TipoDatiProgetto &dp = DatiProgetto;
    const DatiCogenerazione &c = dp.cogenerazione;
    const double Pel = c.potenza_ele_sezione_coge, Pth = c.potenza_termica_sezione_coge, etaT = c.rendimento_temico;
    // The engine's names of the heat chain: QH,gn,out, QH,d,out, QH,d,in, QW,gn,out, QH+W,gn,in; the
    // heating-season days and the electricity shares of the previous pass.
    SerieMesi &QH_gn_out = Q_gn_out;
    float &QH_gn_out_totale = Q_gn_out_tot;
    const SerieMesi &QH_d_out = Qd_out_Mese;
    const SerieMesi &QH_d_in = Qgn_out_Mese;
    SerieMesi &QHW_gn_in = Qgn_in_HW;      // element 0: the year
    const SerieMesiInt &hd = GGme;
    const ServiziMesi &QuoteElettricheServizi = ripartizione_fabbisogno_elettrico;

    SerieMesi W{}, S{};
    const double dTheta = double(c.acqua_calda_accumulo_theta_s) - c.acqua_calda_accumulo_theta_a;
    for (int m = 1; m <= MesiAnno; ++m) {
        if (dp.acqua_calda_tipo_apparecchio != ApparecchioACSCogenerazione && dp.ACSInRisc != 0)
            W[m] = QW_gn_out[m];
        const double ore = hd[m] * 24.0;
        if (c.acqua_calda_accumulo_Kboll != 0)
            S[m] = float(c.acqua_calda_accumulo_Kboll * dTheta * ore * 3.6 / 1000);
        else if (c.acqua_calda_accumulo_d > 0)
            S[m] = float(double(c.acqua_calda_accumulo_S) / c.acqua_calda_accumulo_d * c.acqua_calda_accumulo_lambda * dTheta
                         * ore * 3.6 / 1000);
    }
    CogenerazioneFabbisognoACS = W;
    CogenerazionePerditeAccumulo = S;
    CogenerazioneFabbisognoTotale = {};
    for (int m = 1; m <= MesiAnno; ++m)
        CogenerazioneFabbisognoTotale[m] = QH_gn_out[m] + W[m] + S[m];

    // Generator input: at nominal load the main generator burns for the months the unit left uncovered
    // in the previous pass.
    QHW_gn_in = {};
    if (c.tipo_coge_funzionamento == 0 && etaT > 0) {
        for (int m = 1; m <= MesiAnno; ++m)
            if (CogenerazioneDeficit[m] > 0) {
                QHW_gn_in[m] = float(QH_gn_out[m] / etaT);
                QHW_gn_in[0] += QHW_gn_in[m];
            }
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
        if (hd[m] <= 0)
            continue;
        const double t = hd[m] * 24.0;
        const double Pm = (double(QH_gn_out[m]) + W[m]) / 3.6 / t;
        const double F = Pth > 0 ? std::min(Pm / Pth, 1.0) : 0.0;
        CogenerazioneOre[m] = float(t);
        CogenerazionePotenzaMedia[m] = float(Pm);
        CogenerazioneFattoreCarico[m] = float(F);
        CogenerazioneOreEquivalenti[m] = float(t * F);
        CogenerazioneEnergiaElettrica[m] = float(t * F * Pel * 3.6);
        // The heat follows the load factor as the electricity does.
        CogenerazioneEnergiaTermica[m] = float(t * F * Pth * 3.6);
        if (etaT > 0) {
            CogenerazioneEnergiaCombustibile[m] = float(CogenerazioneEnergiaTermica[m] / etaT);
            CogenerazioneEnergiaCombustibileNominale[m] = float(t * Pth * 3.6 / etaT);
        }
        CogenerazioneDeficit[m] = std::max(0.0f, QH_d_out[m] + W[m] - CogenerazioneEnergiaTermica[m]);
        if (CogenerazioneDeficit[m] == 0) {
            CogenerazioneEnergiaTermica[m] = QH_d_in[m];
            if (etaT > 0)
                CogenerazioneEnergiaCombustibile[m] = float(QH_d_in[m] / etaT);
        }
    }

    QH_gn_out_totale = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        QH_gn_out[m] = CogenerazioneDeficit[m];
        QH_gn_out_totale += QH_gn_out[m];
    }

    CogenerazioneEnergiaAusiliari = {};
    const int tipoAux = c.tipo_funzionamento_ausiliari_elettrici;
    const double Fa = tipoAux == 0 ? 1.0 : tipoAux == 1 ? 0.6 : 0.0;
    for (int m = 1; m <= MesiAnno; ++m) {
        if (hd[m] <= 0)
            continue;
        const double t = hd[m] * 24.0;
        const double g = tipoAux == 1 && dp.potenza_utile > 0 ? (QH_gn_out[m] / 3.6 / t) / dp.potenza_utile : 1.0;
        CogenerazioneEnergiaAusiliari[m] = float(Fa * g * c.potenza_elettrica_ausiliari * hd[m] * 24 / 1000 * 3.6);
    }

    AllocazioneUsiElettriciCogeneratore = {};
    AllocazioneUsiTermiciCogeneratore = {};
    for (int m = 1; m <= MesiAnno; ++m) {
        ValoriServizi &el = AllocazioneUsiElettriciCogeneratore[m];
        ValoriServizi &th = AllocazioneUsiTermiciCogeneratore[m];
        for (int campo = 0; campo < 7; ++campo)
            ValoreServizio(el, campo) = float(ValoreServizio(QuoteElettricheServizi[m], campo)
                                              * double(CogenerazioneEnergiaCombustibile[m]) * QuotaCombustibileUsiElettrici);
        th.H = th.Totale = CogenerazioneEnergiaCombustibile[m] - el.Totale;
        for (int campo = 0; campo < 7; ++campo) {
            ValoreServizio(AllocazioneUsiElettriciCogeneratore[0], campo) += ValoreServizio(el, campo);
            ValoreServizio(AllocazioneUsiTermiciCogeneratore[0], campo) += ValoreServizio(th, campo);
        }
    }
}
