// Generation of the main heating generator by one of three methods: precalculated values with their
// corrections, the Directive 92/42/EEC method and the analytic method; the generator's auxiliaries.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"
#include "engine/calcolo.h"
#include "engine/impianto_comune.h"
#include "engine/servizi_presenti.h"
#include "engine/slot_in_uso.h"
#include "model/progetto.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace impianto;

namespace {

// Precalculated efficiency (percent) of the kinds of generator without an oversizing term: the base
// value and the value when installed outdoors (F2). Kind 8 has no value that can be trusted here.
struct BasePrecalcolata {
    float base, esterno;
};
constexpr BasePrecalcolata GeneratoriAriaCalda[] = {{90, 87}, {93, 91}};   // kinds 6, 7

// Condensing boilers, kinds 3, 4, 5: base, base with F2, decrement of F5, decrements of F7 = 1, 2, 3.
struct Condensazione {
    float base, esterno, monostadio;
    std::array<float, 3> ritorno;
};
constexpr std::array<Condensazione, 3> GeneratoriCondensazione = {{
    {104, 103, 3, {4, 5, 7}},
    {101, 100, 3, {2, 3, 4}},
    {99, 98, 2, {1, 2, 3}},
}};

// Directive method: test temperature and correction factor at Pn and at P_int by boiler kind; the
// condensing boiler burning fuel 2 has its own row.
struct ProvaDirettiva {
    float temp_pn, fattore_pn, temp_pint, fattore_pint;
};
constexpr std::array<ProvaDirettiva, 3> ProveDirettiva = {{
    {70, 0.04f, 50, 0.05f},
    {70, 0.04f, 40, 0.05f},
    {70, 0.2f, 30, 0.2f},
}};
constexpr ProvaDirettiva ProvaDirettivaCondensazioneCombustibile2 = {70, 0.1f, 70, 0.1f};

// Analytic method: shell loss constants (c1, c2) by jacket kind.
constexpr std::array<std::array<float, 2>, 5> PerditeMantello = {{
    {1.72f, 0.44f}, {3.45f, 0.88f}, {6.9f, 1.76f}, {8.36f, 2.2f}, {10.35f, 2.64f},
}};

constexpr int TipoAriaCaldaCondensazione = 8;

float PotenzaAusiliariAtmosferico(float pn) { return 0.148f * pn + 40; }

// Water temperature at which the boiler makes the hot water: the store's when there is one, at least
// the delivery temperature.
float TemperaturaAcquaCaldaSanitaria()
{
    const TipoDatiProgetto &d = DatiProgetto;
    return std::max(d.acqua_calda_accumulo_theta_s, d.Progetto_TempErog);
}

// The boiler works in a month without heating days only for the hot water it also makes.
bool SoloAcquaCalda(int m) { return GGme[m] <= 0 && DatiProgetto.ACSInRisc != 0 && DatiProgetto.acqua_calda == 1; }
float PotenzaAusiliariAriaSoffiata(float pn) { return 45 * std::pow(pn, 0.48f); }

// Limit (no boiler above its fuel's Hs/Hi, whatever value is typed), the absent generator's value, and
// losses and input where there is an efficiency.
void ChiusuraGenerazione()
{
    const bool assente = GeneratoreAssente();
    const float massimo = RapportoPotereCalorifico(DatiProgetto.TipoCombustibile);
    for (int m = 1; m <= MesiAnno; ++m) {
        float &eta = rendimento_generazione_mese[m];
        eta = std::clamp(eta, 0.0f, massimo);
        if (assente)
            eta = 0.95f;
        Q_l_gn_mese[m] = 0;
        Qgn_in_HW[m] = 0;
        if (eta > 0) {
            const float perdite = (1 - eta) * Q_gn_out[m] / eta;
            Q_l_gn_mese[m] = perdite;
            Qgn_in_HW[m] = Q_gn_out[m] + perdite;
        }
    }
    Q_l_gn_anno = 0;
    Qgn_in_HW_tot = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        Q_l_gn_anno += Q_l_gn_mese[m];
        Qgn_in_HW_tot += Qgn_in_HW[m];
    }
}

// Efficiency in percent of method 0 for a kind with an oversizing term, or -1 when the kind is not one.
float PercentualeSovradimensionamento(int tipo, float f1)
{
    const TipoDatiProgetto &d = DatiProgetto;
    switch (tipo) {
    case 0:
    case 10:
    case 11: {
        float p = tipo == 0 ? 90.0f : tipo == 10 ? 84.0f : 88.0f;
        if (f1 > 4)
            p -= 6;
        else if (f1 >= 1 && f1 < 2)
            p += Retta(1, 0, 2, -2, f1);
        else if (f1 >= 2 && f1 <= 4)
            p += Retta(2, -2, 4, -6, f1);
        if (d.rend_generazione_F2 == 1)
            p -= 9;
        if (d.rend_generazione_F3 == 1)
            p -= 2;
        if (d.rend_generazione_F4 == 1)
            p -= 2;
        return p;
    }
    case 1: {
        float p = f1 > 4 ? 88.0f : 93.0f;
        if (f1 >= 1 && f1 < 2)
            p += Retta(1, 0, 2, -2, f1);
        else if (f1 >= 2 && f1 <= 4)
            p += Retta(2, -2, 4, -5, f1);
        if (d.rend_generazione_F2 == 1)
            p -= 4;
        if (d.rend_generazione_F4 == 1)
            p -= 1;
        return p;
    }
    case 2: {
        float p = f1 > 1.5f ? 88.0f : 90.0f;
        // Between 1.25 and 1.5 the value falls along the line from 90 to 88.
        if (f1 >= 1.25f && f1 <= 1.5f)
            p = Retta(1.25f, 90, 1.5f, 88, f1);
        if (d.rend_generazione_F2 == 1)
            p -= 1;
        if (d.rend_generazione_F4 == 1)
            p -= 1;
        if (d.rend_generazione_F5 == 1)
            p -= 1;
        if (d.rend_generazione_F6 == 1)
            p -= 2;
        return p;
    }
    default:
        return -1;
    }
}

} // namespace

void CalcolaGenerazionePrecalcolata()
{
    TracciaPasso("CalcolaGenerazionePrecalcolata");
    const TipoDatiProgetto &d = DatiProgetto;
    const int tipo = d.rend_generazione_tipo_generatore;
    const bool esterno = d.rend_generazione_F2 == 1;
    if (tipo == TipoAriaCaldaCondensazione && !GeneratoreAssente()) {
        NotaBloccante(QStringLiteral("Il rendimento di generazione precalcolato della tipologia \"Ad aria calda a gas "
                                     "a condensazione regolazione modulante aria gas\" non è disponibile: indicare "
                                     "il rendimento con la \"Tipologia non schematizzata\" o un altro metodo"));
    }
    // The generator serves every heated zone: its F1 is its power over the building's design load.
    const float f1 = FattoreSovradimensionamento(d.potenza_utile, PotenzaProgettoZone(SlotUsatiCalcolo().zone));
    for (int m = 1; m <= MesiAnno; ++m) {
        float eta = 0;
        if (const float p = PercentualeSovradimensionamento(tipo, f1); p >= 0) {
            eta = p / 100;
        } else if (tipo >= 3 && tipo <= 5) {
            const Condensazione &c = GeneratoriCondensazione[std::size_t(tipo - 3)];
            float p3 = esterno ? c.esterno : c.base;
            if (d.rend_generazione_F5 == 1)
                p3 -= c.monostadio;
            if (d.rend_generazione_F7 >= 1 && d.rend_generazione_F7 <= 3)
                p3 -= c.ritorno[std::size_t(d.rend_generazione_F7 - 1)];
            eta = p3 / 100;
        } else if (tipo == 6 || tipo == 7) {
            const BasePrecalcolata &b = GeneratoriAriaCalda[std::size_t(tipo - 6)];
            eta = (esterno ? b.esterno : b.base) / 100;
        } else if (tipo == TipoAriaCaldaCondensazione) {
            eta = 0;   // refused above: nothing is computed with it
        } else if (tipo == 9) {
            eta = d.rend_generazione;
        } else {
            eta = 1;
        }
        rendimento_generazione_mese[m] = eta;
    }
    ChiusuraGenerazione();
}

void CalcolaAusiliariGenerazione()
{
    TracciaPasso("CalcolaAusiliariGenerazione");
    Q_gn_aux_mese = {};
    Q_gn_aux_tot = 0;
    if (GeneratoreAssente())
        return;
    const float pn = DatiProgetto.potenza_utile;
    const float w = DatiProgetto.potenza_ausiliari;   // kW
    for (int m = 1; m <= MesiAnno; ++m) {
        // The burner's auxiliaries run while it fires, heating month or hot water alone: the hours at
        // full power the month's heat takes (W_aux FC t), never more than the month's hours of service.
        float ore = 0;
        if (GGme[m] > 0)
            ore = 24.0f * float(GGme[m]);
        else if (SoloAcquaCalda(m))
            ore = 24.0f * float(GGme_acs[m]);
        if (!(ore > 0))
            continue;
        const float piene = pn > 0 ? std::max(Q_gn_out[m], 0.0f) / 3.6f / pn : (GGme[m] > 0 ? ore : 0.0f);
        Q_gn_aux_mese[m] = w * std::min(piene, ore) * 3.6f;
        Q_gn_aux_tot += Q_gn_aux_mese[m];
    }
}

float CalcolaPotenzaAusiliariGeneratore()
{
    const TipoDatiProgetto &d = DatiProgetto;
    const float pn = d.potenza_utile;
    const int metodo = d.tipo_calcolo_rendimento_generazione;
    bool atmosferico = false;
    if (metodo == 0) {
        const int tipo = d.rend_generazione_tipo_generatore;
        atmosferico = tipo == 0 || tipo == 10 || tipo == 11;
    } else if (metodo == 1 || metodo == 2) {
        atmosferico = d.tipo_bruciatore == 0;
    }
    return (atmosferico ? PotenzaAusiliariAtmosferico(pn) : PotenzaAusiliariAriaSoffiata(pn)) / 1000;
}

void CalcolaGenerazioneDirettiva()
{
    TracciaPasso("CalcolaGenerazioneDirettiva");
    const TipoDatiProgetto &d = DatiProgetto;
    LavoroGenerazione &w = Stato().generazione;
    const int tipo = std::clamp(d.TipoCaldaia, 0, 2);
    const ProvaDirettiva prova =
        tipo == 2 && d.TipoCombustibile == 2 ? ProvaDirettivaCondensazioneCombustibile2 : ProveDirettiva[std::size_t(tipo)];
    const bool cogenerazione = d.rinnovabili_cogenerazione == 1;
    const bool acs = d.ACSInRisc != 0;
    const float pn = d.potenza_utile;
    const float p_int = theta_Pint;

    // Water temperature of each month. The zone list of the page shows the first zone in use while none
    // was picked (0 stored): that is the zone computed.
    const int zs = ZonaServitaGeneratore();
    // Without the terminals' design power (or curve) their load cannot be formed: the water is at the
    // standard's mean temperature of the terminal kind, or, for a kind without one, at the terminals'
    // design mean temperature, and a note says so.
    bool temperatura_tipo_terminale = false;
    float theta_senza_dati = 0;
    if (zs >= 1 && zs <= MaxZoneTermiche && !(tipo == 0 && !cogenerazione)) {
        const ZonaTermica &z = ZoneTermiche[std::size_t(zs)];
        if (!(z.potenza_termica_progetto_terminali > 0 && z.esponente_curva_caratteristica > 0)) {
            temperatura_tipo_terminale = true;
            const int k = z.tipo_terminale;
            const float progetto = (z.temp_mandata + z.temp_ritorno) / 2;
            const bool norma = k >= 0 && k < int(TemperaturaMediaTerminali.size());
            if (norma)
                theta_senza_dati = TemperaturaMediaTerminali[std::size_t(k)];
            else
                theta_senza_dati = progetto > z.temperatura_interna ? progetto : TemperaturaMediaTerminali[4];
            const QString nota = QStringLiteral("Non è indicata la potenza termica di progetto dei terminali della zona "
                                               "termica %1: la temperatura dell'acqua nel generatore è assunta pari "
                                               "a %2 °C, %3")
                                    .arg(zs)
                                    .arg(double(theta_senza_dati), 0, 'f', 0)
                                    .arg(norma ? QStringLiteral("il valore della norma per la tipologia dei terminali")
                                               : QStringLiteral("la temperatura media di progetto dei terminali"));
            ElencoNote.AggiungiUnaVolta(nota);
        }
    }
    for (int m = 1; m <= MesiAnno; ++m) {
        if (tipo == 0 && !cogenerazione) {
            teta_gn_w_mese[m] = d.generatore_teta_gn_w;
        } else if (temperatura_tipo_terminale) {
            teta_gn_w_mese[m] = theta_senza_dati;
        } else if (zs >= 1 && zs <= MaxZoneTermiche) {
            const ZonaTermica &z = ZoneTermiche[std::size_t(zs)];
            // The terminals carry their load over their own zone's heating hours, not the plant's (the
            // most days any zone heats): a zone heating fewer days carries its heat in fewer hours. A zone
            // without days of its own has no load of its own: the plant's days then.
            const float propri = ZonaUsata(zs) ? GGme_zona[m][zs] : 0.0f;
            const float giorni = propri > 0 ? propri : float(GGme[m]);
            const float divisore = giorni * z.potenza_termica_progetto_terminali * 24;
            if (divisore > 0 && z.esponente_curva_caratteristica > 0) {
                // The zone's terminals carry their own zone's share of the generator's output, not the
                // other zones' too: its emitters' load over the load of every zone's.
                float tutte = 0;
                for (int u = 1; u <= MaxZoneTermiche; ++u)
                    if (ZonaUsata(u))
                        tutte += Q_e_in[m][u];
                const float quota = tutte > 0 && ZonaUsata(zs) ? Q_e_in[m][zs] / tutte : 1.0f;
                const float fc = std::max(Qgn_out_Mese[m] * quota / 3.6f / divisore, 0.0f);
                teta_gn_w_mese[m] = z.temperatura_interna
                                    + std::pow(fc, 1 / z.esponente_curva_caratteristica)
                                          * ((z.temp_mandata + z.temp_ritorno) / 2 - z.temperatura_interna);
            }
        }
        if (!acs && GGme[m] <= 0)
            teta_gn_w_mese[m] = 0;
        // Without heating the boiler only charges the hot water: its water is at least that warm.
        if (SoloAcquaCalda(m))
            teta_gn_w_mese[m] = std::max(teta_gn_w_mese[m], TemperaturaAcquaCaldaSanitaria());
    }

    // Zero-load loss and the location's temperature and factor.
    const float c = tipo == 0 ? 8.5f : tipo == 1 ? (d.tipo_bruciatore == 0 ? 6.5f : 5.0f) : 4.8f;
    const float e = tipo == 0 ? -0.4f : -0.35f;
    const float p_base = std::min(pn, 400.0f);
    float phi_l_p0 = p_base * 1000 * c / 100 * std::pow(p_base, e);
    if (!std::isfinite(phi_l_p0))
        phi_l_p0 = 0;
    const float f_involucro = d.tipo_bruciatore == 0 ? 0.5f : 0.75f;

    float phi = 0, beta = 0, phi_l_pn = 0, phi_l_pint = 0, phi_l_px = 0, w_aux = 0;
    float eta_gn = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        const float theta_w = teta_gn_w_mese[m];
        const float t = 24.0f * float(acs ? GGme_acs[m] : GGme[m]);
        if (t > 0) {
            const float x = cogenerazione ? Q_H_residuo_cogenerazione[m] : (acs ? Qd_outHW[m] : Q_gn_out[m]);
            phi = x / 3.6f / t;
            if (pn > 0)
                beta = phi / pn;
        }
        const float eta_pn = 100 * d.RendUtile100 + (prova.temp_pn - theta_w) * prova.fattore_pn;
        if (eta_pn > 0)
            phi_l_pn = (100 - eta_pn) / eta_pn * pn * 1000;
        const float eta_pint = 100 * d.RendUtile30 + (prova.temp_pint - theta_w) * prova.fattore_pint;
        if (eta_pint > 0)
            phi_l_pint = (100 - eta_pint) / eta_pint * p_int * 1000;

        float theta_a = 20, k = 0;
        if (d.ubicazione_generatore == 0) {
            theta_a = temperature_esterne_effettive_mese[m];
            k = 1;
        } else if (d.ubicazione_generatore == 1) {
            theta_a = 15;
            k = 0.3f;
        }
        // The stand-by loss, tested at 70 °C water in a 20 °C room, at the month's own water temperature.
        float phi_l_p0_cor = phi_l_p0 * std::pow((theta_w - theta_a) / (70 - 20), 1.25f);
        if (!std::isfinite(phi_l_p0_cor))
            phi_l_p0_cor = 0;

        if (phi >= 0 && phi < p_int && p_int > 0)
            phi_l_px = phi_l_p0_cor + (phi_l_pint - phi_l_p0_cor) * phi / p_int;
        else if (phi >= p_int && phi < pn && pn != p_int)
            phi_l_px = phi_l_pint + (phi_l_pn - phi_l_pint) * (phi - p_int) / (pn - p_int);
        const float perdite = phi_l_px * t / 1000 * 3.6f;

        PotenzaAusiliariCarico(beta, d.potenza_aux_ele_carico_nullo, d.potenza_aux_ele_carico_intermedio,
                               d.potenza_aux_ele_pieno_carico, w_aux);
        float q_aux = w_aux * t / 1000 * 3.6f;
        // Losses are recovered only into rooms that are being heated: over the month's heating days of the
        // hours the boiler runs.
        const float quota_riscaldata = t > 0 ? std::min(24.0f * float(std::max(GGme[m], 0)) / t, 1.0f) : 0.0f;
        const float recupero = (1 - k) * quota_riscaldata;
        const float q_aux_rl = recupero * (1 - 0.75f) * q_aux;
        const float q_env_rl = recupero * phi_l_p0_cor * f_involucro * t / 1000 * 3.6f;
        const float q_rl = q_aux_rl + q_env_rl;

        float ingresso = 0;
        if (cogenerazione)
            ingresso = Q_H_residuo_cogenerazione[m] > 0 ? Q_H_residuo_cogenerazione[m] + perdite - q_rl : 0.0f;
        else
            ingresso = Qd_outHW[m] + perdite - q_rl;
        // The fuel's gross calorific value bounds the heat it gives.
        const float uscita = cogenerazione ? Q_H_residuo_cogenerazione[m] : Qd_outHW[m];
        if (uscita > 0)
            ingresso = std::max(ingresso, uscita / RapportoPotereCalorifico(d.TipoCombustibile));
        const bool fuori_stagione = !acs && GGme[m] <= 0;
        if (fuori_stagione) {
            ingresso = 0;
            q_aux = 0;
        }
        Qgn_in_HW[m] = ingresso;
        Q_gn_aux_mese[m] = q_aux;
        Q_gn_aux_prim_mese[m] = etasen != 0 ? q_aux / etasen : q_aux;
        Q_gn_l_direttiva_mese[m] = fuori_stagione ? 0.0f : perdite;
        if (ingresso > 0)
            eta_gn = std::max((cogenerazione ? Q_H_residuo_cogenerazione[m] : Qd_outHW[m]) / ingresso, 0.0f);
        rendimento_generazione_mese[m] = eta_gn;

        if (!fuori_stagione) {
            w.carico[m] = phi;
            w.fattore_carico[m] = beta;
            w.rapporto_Pint_Pn[m] = pn > 0 ? p_int / pn : 0.0f;
            w.eta_Pn_cor[m] = eta_pn;
            w.eta_Pint_cor[m] = eta_pint;
            w.phi_l_Pn[m] = phi_l_pn;
            w.phi_l_Pint[m] = phi_l_pint;
            w.phi_l_P0[m] = phi_l_p0;
            w.phi_l_P0_cor[m] = phi_l_p0_cor;
            w.phi_l_Px[m] = phi_l_px;
            w.W_aux_px[m] = w_aux;
            w.Q_aux[m] = q_aux;
            w.Q_env_rl[m] = q_env_rl;
            w.Q_aux_rl[m] = q_aux_rl;
            w.Q_rl[m] = q_rl;
        }
    }
    Qgn_in_HW_tot = 0;
    Q_gn_aux_tot = 0;
    Q_gn_aux_prim_tot = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        Qgn_in_HW_tot += Qgn_in_HW[m];
        Q_gn_aux_tot += Q_gn_aux_mese[m];
        Q_gn_aux_prim_tot += Q_gn_aux_prim_mese[m];
    }
}

void CalcolaGenerazioneAnalitica()
{
    TracciaPasso("CalcolaGenerazioneAnalitica");
    const TipoDatiProgetto &d = DatiProgetto;
    const float pn = d.potenza_utile;
    const float base = d.categorizzazione == 0 ? 12.0f : 10.0f;
    const int classe = std::clamp(d.tipo_pareti, 0, 2);
    const float x = 0.05f * float(classe + 1);
    const std::array<float, 2> &cm = PerditeMantello[std::size_t(std::clamp(d.tipo_mantello, 0, 4))];
    const float y = d.tipo_circolazione == 1 ? 0.15f - 0.05f * float(classe) : 0.0f;
    const float bruciatore0 = d.tipo_bruciatore == 0;
    float s = 0.2f;
    if (d.tipo_scarico == 1)
        s = bruciatore0 ? 1.2f : 1.0f;
    else if (d.tipo_scarico == 2)
        s = bruciatore0 ? 1.6f : 1.2f;
    const float w_aux = bruciatore0 ? PotenzaAusiliariAtmosferico(pn) : PotenzaAusiliariAriaSoffiata(pn);
    const float fc_iniziale =
        d.tempo_attivazione > 0 ? d.tempo_attivazione / (d.tempo_attivazione + d.tempo_attesa_bruciatore) : 1.0f;

    // Efficiency of one month: heat given over the fuel burnt (q_out and the powers by hours in kWh),
    // and the load factor. The burner's fan and the pump are electricity, counted apart; what of them
    // reaches the water enters the load factor as the method writes it. Without heating the heating
    // circuit's pump stands still.
    struct Esito {
        float eta, fc;
    };
    const auto rendimento = [&](int m, float q_out, float t, float theta_fl, float theta_m, bool pompa) -> Esito {
        float k = 0.1f, theta_a = 20;
        if (d.ubicazione_generatore == 0) {
            k = 1;
            theta_a = temperature_esterne_effettive_mese[m];
        } else if (d.ubicazione_generatore == 1) {
            k = 0.7f;
            theta_a = 15;
        } else if (d.categorizzazione != 0) {
            k = 0.2f;
        }
        float fc = fc_iniziale;
        float p_env_x = 0, p_ch_off = 0, q_p = 0;
        for (int i = 0; i < 10; ++i) {
            const float p_ch_on = std::pow(fc, x) * ((theta_fl - theta_m) * 0.045f + base);
            const float p_env = cm[0] - cm[1] * std::log10(pn);
            if (theta_fl != 20) {
                const float r = (theta_m - theta_a) / (theta_fl - 20);
                p_env_x = k * p_env * r * std::pow(fc, y);
                p_ch_off = r * s * std::pow(fc, y);
            }
            q_p = pompa ? (2 * pn + 100) * 0.8f * t / 1000 : 0.0f;
            fc = 0;
            if (pn > 0 && pn * t > 0) {
                const float den = ((w_aux * 0.8f / 1000 + pn) * 100 / pn - p_ch_on) + p_ch_off;
                if (den != 0)
                    fc = ((q_out - q_p) * 100 / (pn * t) + p_ch_off + p_env_x) / den;
            }
            fc = std::max(fc, 0.0f);
        }
        // Where the heat recovered from the auxiliaries covers the load, the method's factor falls to 0:
        // the burner still gives the month's heat, at its load factor, the heat given over the heat at
        // full power; never the full power all month.
        if (fc == 0 && q_out > 0 && pn * t > 0)
            fc = q_out / (pn * t);
        const float combustibile = pn * t * fc;
        return {combustibile > 0 ? std::clamp(q_out / combustibile, 0.0f, 2.0f) : 0.0f, fc};
    };

    rendimento_generazione_zona = {};
    Q_gn_aux_mese = {};
    Q_gn_aux_prim_mese = {};
    const int nZ = NumeroZoneUsate();
    const float theta_acs = TemperaturaAcquaCaldaSanitaria();
    Q_gn_aux_tot = 0;
    Q_gn_aux_prim_tot = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        float ore_ausiliari = 0, pompa_kwh = 0;
        if (GGme[m] > 0 && nZ > 0) {
            // One generator, one month: its load is the heat of every zone it serves together (in kWh, as
            // the powers by hours), its water at the zones' temperatures weighted by the heat each asks
            // (the plain mean where none asks any). Its one efficiency is every zone's.
            const float t = 24.0f * float(GGme[m]);
            float q_out = 0, peso_fl = 0, peso_m = 0, somma_fl = 0, somma_m = 0;
            for (int z = 1; z <= MaxZoneTermiche; ++z) {
                if (!ZonaUsata(z))
                    continue;
                const ZonaTermica &zt = ZoneTermiche[std::size_t(z)];
                const float theta_m = (zt.temp_mandata + zt.temp_ritorno) / 2;
                const float prodotto =
                    rendimento_emissioneMese[m][z] * rendimento_regolazioneMese[m][z] * rendimento_distribuzioneMese[m][z];
                const float q = prodotto > 0 ? std::max(Q_H_impianto_mese[m][z], 0.0f) / prodotto / 3.6f : 0.0f;
                q_out += q;
                peso_fl += q * zt.temp_mandata;
                peso_m += q * theta_m;
                somma_fl += zt.temp_mandata;
                somma_m += theta_m;
            }
            const float theta_fl = q_out > 0 ? peso_fl / q_out : somma_fl / float(nZ);
            const float theta_m = q_out > 0 ? peso_m / q_out : somma_m / float(nZ);
            const Esito e = rendimento(m, q_out, t, theta_fl, theta_m, true);
            rendimento_generazione_mese[m] = e.eta;
            for (int z = 1; z <= MaxZoneTermiche; ++z)
                if (ZonaUsata(z))
                    rendimento_generazione_zona[m][z] = e.eta;
            // The burner's fan runs while the burner fires, FC of the month's hours (0.8 is the share of
            // its power recovered into the water, not of its hours); beyond full load, every hour.
            ore_ausiliari = std::min(e.fc, 1.0f) * t;
            // The generator's pump, whose heat the load factor counts as given to the water, runs every
            // heating hour on electricity.
            pompa_kwh = (2 * pn + 100) * t / 1000;
        } else if (SoloAcquaCalda(m) && Q_gn_out[m] > 0) {
            // Only the hot water: the boiler stands by the whole month for it, its water at the store's,
            // and its fan runs while the burner fires.
            const float t = 24.0f * float(GGme_acs[m]);
            const Esito e = rendimento(m, Q_gn_out[m] / 3.6f, t, theta_acs, theta_acs, false);
            rendimento_generazione_mese[m] = e.eta;
            ore_ausiliari = std::min(e.fc, 1.0f) * t;
        }
        Q_gn_aux_mese[m] = (w_aux * ore_ausiliari / 1000 + pompa_kwh) * 3.6f;
        Q_gn_aux_prim_mese[m] = etasen != 0 ? Q_gn_aux_mese[m] / etasen : Q_gn_aux_mese[m];
        Q_gn_aux_tot += Q_gn_aux_mese[m];
        Q_gn_aux_prim_tot += Q_gn_aux_prim_mese[m];
    }
    ChiusuraGenerazione();
}

void ScriviRisultatiGenerazione()
{
    TracciaPasso("ScriviRisultatiGenerazione");
    const float div = DivisoreUnita();
    const QString energia = UnitaKWh() ? QStringLiteral("##############0.0;##############0.0;#\\")
                                       : QStringLiteral("##############0;##############0;\\");
    const QString u = QStringLiteral("[") + ImpostazioniInUso().u_misura + QStringLiteral("]");
    const QString giorni = QStringLiteral("###0;###0;\\ ");
    const QString potenza = QStringLiteral("###0.0;-###0.0;\\ ");
    const QString rendimento = QStringLiteral("###0.00;###0.00;\\ ");
    const LavoroGenerazione &w = Stato().generazione;
    SerieMesi gg{}, ore{}, pint{};
    for (int m = 1; m <= MesiAnno; ++m) {
        gg[m] = float(GGme[m]);
        ore[m] = 24.0f * float(GGme[m]);
        pint[m] = theta_Pint;
    }
    struct Riga {
        QString etichetta;
        const SerieMesi &valori;
        QString formato;
        bool energia, totale;
    };
    const Riga righe[] = {
        {QStringLiteral("gg;"), gg, giorni, false, true},
        {QStringLiteral("h;"), ore, giorni, false, true},
        {QStringLiteral("Q,gn,out ") + u + QStringLiteral(";"), Q_gn_out, energia, true, true},
        {QStringLiteral("teta gn, w [°C] ;"), teta_gn_w_mese, potenza, false, false},
        {QStringLiteral("eta,gn,Pn,cor ;"), w.eta_Pn_cor, rendimento, false, false},
        {QStringLiteral("eta,gn,Pint,cor ;"), w.eta_Pint_cor, rendimento, false, false},
        {QStringLiteral("Fcu,px [W];"), w.fattore_carico, QStringLiteral("###0.000;-###0.000;\\ "), false, false},
        {QStringLiteral("Theta Pint [W];"), pint, potenza, false, false},
        {QStringLiteral("phi,gn,l,Pn,cor [W] ;"), w.phi_l_Pn, potenza, false, false},
        {QStringLiteral("phi,gn,l,Pint,cor [W];"), w.phi_l_Pint, potenza, false, false},
        {QStringLiteral("phi,gn,l,Po,cor [W];"), w.phi_l_P0_cor, potenza, false, false},
        {QStringLiteral("phi,gn,l,Px [W];"), w.phi_l_Px, potenza, false, false},
        {QStringLiteral("phi,gn,px [W];"), w.carico, potenza, false, false},
        {QStringLiteral("phi,gn,l,Po [W];"), w.phi_l_P0, potenza, false, false},
        {QStringLiteral("Qgn,l ") + u + QStringLiteral(";"), Q_gn_l_direttiva_mese, energia, true, true},
        {QStringLiteral("Qgn,aux ") + u + QStringLiteral(";"), w.Q_aux, energia, true, true},
        {QStringLiteral("Qgn,env,rl ") + u + QStringLiteral(";"), w.Q_env_rl, energia, true, true},
        {QStringLiteral("Qgn,aux,rl ") + u + QStringLiteral(";"), w.Q_aux_rl, energia, true, true},
        {QStringLiteral("Qgn,rl ") + u + QStringLiteral(";"), w.Q_rl, energia, true, true},
        {QStringLiteral("Perdite di generazione ") + u + QStringLiteral(";"), Q_l_gn_mese, energia, true, true},
        {QStringLiteral("Eta gen;"), rendimento_generazione_mese, QStringLiteral("###0.000;###0.000;\\ "), false, false},
        {QStringLiteral("Qaux_gn_ele ") + u + QStringLiteral(";"), Q_gn_aux_mese, energia, true, true},
        {QStringLiteral("Waux,px [W];"), w.W_aux_px, potenza, false, false},
    };
    QString testo;
    for (const Riga &r : righe)
        testo += RigaMensile(r.etichetta, r.valori, r.formato, r.energia ? div : 1.0f, r.totale, true);
    ScriviFileSviluppatore(QStringLiteral("risultatiGenerazione.csv"), testo);
}
