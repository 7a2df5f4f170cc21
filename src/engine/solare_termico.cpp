// Solar thermal plant for hot water: irradiation on the collectors, monthly production by the f-chart
// correlation, the need left to the generators, and the storage loss.

#include "engine/moduli_acs_rinnovabili.h"

#include "engine/ambiente_calcolo.h"
#include "engine/bilancio_servizi.h"
#include "engine/irradiazione_solare.h"
#include "engine/stato_calcolo.h"
#include "model/progetto.h"

#include <algorithm>
#include <cmath>

namespace {

// Collector characteristics by type code 0..3 (any other code takes the glazed flat collector).
struct Collettore {
    float eta0, a1, a2, IAM;
};
constexpr Collettore TabellaCollettori[4] = {
    {0.9f, 1.8f, 0.008f, 0.97f}, {0.9f, 1.8f, 0.008f, 1.0f}, {0.78f, 3.5f, 0.015f, 0.94f}, {0.76f, 15, 0, 1.0f}};
constexpr Collettore CollettorePredefinito{0.78f, 3.5f, 0.015f, 0.94f};

// f-chart coefficients a..f by system type code 0..1 (none for any other code).
constexpr float TabellaCoefficientiFChart[2][6] = {{1.029f, -0.065f, -0.245f, 0.0018f, 0.0215f, 0},
                                                   {0.863f, -0.147f, -0.263f, 0.008f, 0.029f, 0.025f}};

constexpr float eta_loop = 0.8f;
constexpr float pw = 1.0f;
constexpr float theta_w = 40;

const char *const NomiMesi[12] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                  "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};

} // namespace

void CalcolaIrradiazioneCollettori()
{
    TracciaPasso("CalcolaIrradiazioneCollettori");
    ImpostaTabelleSolari();
    Irradiazione_media_mensile_giornaliera_H_st = {};
    Irradiazione_media_mensile_giornaliera_H_st_tot = 0;
    AngoloOrarioTramontoMese = {};
    IrradiazioneExtraatmosfericaMese = {};
    const TipoDatiProgetto &d = DatiProgetto;
    const TipoDatiClimatici &clima = d.DatiClimatici;
    const float rho = AlbedoSuperficie(d.rinnovabili_st_tipo_superficie);
    float Rb = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        const IrradiazioneMese r = CalcolaIrradiazioneMese(m, LatitudineDecimale(clima.latitudine), d.rinnovabili_st_inclinazione,
                                                           d.rinnovabili_st_azimut, rho, clima.irraggiamenti[m][2],
                                                           clima.irraggiamenti[m][1], VarianteIrradiazione::Collettori, Rb);
        Rb = r.Rb;
        AngoloOrarioTramontoMese[m] = r.omega_s;
        IrradiazioneExtraatmosfericaMese[m] = r.H0;
        Irradiazione_media_mensile_giornaliera_H_st[m] = r.risultato;
        Irradiazione_media_mensile_giornaliera_H_st_tot += r.risultato;
    }
}

void CalcolaSolareTermico()
{
    TracciaPasso("CalcolaSolareTermico");
    Q_sol_out = {};
    Q_sol_out_cope = {};
    Xw = {};
    Yw = {};
    delta_T = {};
    QW_eccesso_solare = {};
    QW_integrazione = {};
    Q_d_in = {};
    Q_sol_out_tot = Q_sol_out_cope_tot = QW_eccesso_solare_tot = QW_integrazione_tot = Q_d_in_tot = 0;

    TipoDatiProgetto &d = DatiProgetto;
    const int sistema = d.rinnovabili_st_tipo_sistema;
    static constexpr float nessuno[6] = {};
    const float *k = sistema == 0 || sistema == 1 ? TabellaCoefficientiFChart[sistema] : nessuno;
    const int tc = d.rinnovabili_st_tipo_collettore;
    const Collettore c = tc >= 0 && tc < 4 ? TabellaCollettori[tc] : CollettorePredefinito;

    const float A = d.rinnovabili_st_sup_tot;
    const float NA = float(d.rinnovabili_numero_pannelli) * A;
    // The loop's pipes grow with the whole field: their loss is 5 + 0.5 W/K per m² of the field's area.
    const float Uloop = NA > 0 ? c.a1 + 40 * c.a2 + (5 + 0.5f * NA) / NA : 0.0f;
    for (int m = 1; m <= MesiAnno; ++m) {
        Q_d_in[m] = Qh_W_Mese[m] + QW_er_Mese[m] + QW_d_Mese[m];
        Q_d_in_tot += Q_d_in[m];
    }

    // The storage correction rests on the plant's whole aperture area.
    const float Vsol = (1 - d.rinnovabili_st_f_aux) * d.rinnovabili_st_V_nom;
    const float solare_f_st = Vsol > 0 ? std::clamp(std::pow(75 * NA / Vsol, 0.25f), 0.25f, 2.0f) : 0.25f;
    // The reference temperature of the hot-water correlation rests on the cold water fed to the store.
    const float theta_cw = d.Progetto_TempRete;
    float coperta = 0, fabbisogno = 0;
    SerieMesi eta_ref{};
    for (int m = 1; m <= MesiAnno; ++m) {
        const float te = d.DatiClimatici.temperature_esterne[m];
        eta_ref[m] = 11.6f + 1.18f * theta_w + 3.86f * theta_cw - 1.32f * te;
        delta_T[m] = eta_ref[m] - te;
        const float QW = QW_gn_out[m];
        if (QW <= 0)
            continue;
        const float dt = float(GGme_acs[m]) * 24;
        Xw[m] = std::clamp(NA * pw * eta_loop * Uloop * delta_T[m] * solare_f_st * dt / (QW * 1000 / 3.6f), 0.0f, 18.0f);
        float y = NA * c.IAM * c.eta0 * eta_loop * Irradiazione_media_mensile_giornaliera_H_st[m] / QW;
        Yw[m] = y <= 0 ? 0.0f : std::min(y, 3.0f);
        const float X = Xw[m], Y = Yw[m];
        float q = (k[0] * Y + k[1] * X + k[2] * Y * Y + k[3] * X * X + k[4] * Y * Y * Y + k[5] * X * X * X) * QW;
        if (q < 0 || sistema == 1)
            q = 0;
        Q_sol_out[m] = q;
        Q_sol_out_tot += q;
        QW_eccesso_solare[m] = std::max(0.0f, q - QW);
        QW_integrazione[m] = std::max(0.0f, QW - q);
        QW_eccesso_solare_tot += QW_eccesso_solare[m];
        QW_integrazione_tot += QW_integrazione[m];
        Q_sol_out_cope[m] = std::min(q / QW, 1.0f);
        coperta += std::min(q, QW);
        fabbisogno += QW;
    }
    // The solar heat the hot water uses, in the balance record.
    for (int m = 1; m <= MesiAnno; ++m) {
        BilancioMese(ServizioBilancio::AcquaCalda, m).Sottosistema(bilancio::Sottosistema::Generazione).uscita = QW_integrazione[m];
        QuotaGeneratoreBilancio &g = BilancioMese(ServizioBilancio::AcquaCalda, m).generatori[bilancio::Solare];
        g = {};
        if (Q_sol_out[m] > 0) {
            const float usato = QW_gn_out[m] - QW_integrazione[m];
            g = {TipoGeneratoreBilancio::SolareTermico, VettoreBilancio::Sole, usato, usato, 0, 3, 0, d.fp_n_ren_sole,
                 d.fp_ren_sole};
        }
    }
    // The yearly coverage is the solar heat used over the need of the year.
    Q_sol_out_cope_tot = fabbisogno > 0 ? coperta / fabbisogno : 0.0f;
    d.Percentuale_acs_rinnovabile = 100 * Q_sol_out_cope_tot;
    if (sistema == 1)
        ElencoNote.Aggiungi(QStringLiteral("Il Sistema diretto (riscaldamento a pannelli) per ACS non può essere utilizzato"));
    if (!FileSviluppatoreAttivi())
        return;

    QString t;
    const auto riga = [&](const char *etichetta, auto valore) {
        t += QLatin1String(etichetta);
        for (int m = 1; m <= MesiAnno; ++m)
            t += QString::number(double(valore(m)), 'g', 7).replace(QLatin1Char('.'), QLatin1Char(',')) + QLatin1Char(';');
        t += QStringLiteral("\r\n");
    };
    t += QStringLiteral("Mese;");
    for (const char *n : NomiMesi)
        t += QLatin1String(n) + QLatin1Char(';');
    t += QStringLiteral("\r\n");
    riga("Area;", [&](int) { return A; });
    riga("Uloop;", [&](int) { return Uloop; });
    const char *nomiK[6] = {"a;", "b;", "c;", "d;", "e;", "f;"};
    for (int i = 0; i < 6; ++i)
        riga(nomiK[i], [&](int) { return k[i]; });
    riga("a1;", [&](int) { return c.a1; });
    riga("a2;", [&](int) { return c.a2; });
    riga("eta0;", [&](int) { return c.eta0; });
    riga("IAM;", [&](int) { return c.IAM; });
    riga("Xw;", [&](int m) { return Xw[m]; });
    riga("Yw;", [&](int m) { return Yw[m]; });
    riga("pw;", [&](int) { return pw; });
    riga("eta_loop;", [&](int) { return eta_loop; });
    riga("eta_ref;", [&](int m) { return eta_ref[m]; });
    riga("eta_e_avg;", [&](int m) { return d.DatiClimatici.temperature_esterne[m]; });
    riga("delta_T;", [&](int m) { return delta_T[m]; });
    riga("solare_f_st;", [&](int) { return solare_f_st; });
    riga("Q_d_in;", [&](int m) { return Q_d_in[m]; });
    riga("Q_l_W_s;", [&](int m) { return Q_l_W_s[m]; });
    riga("QW_gn_out;", [&](int m) { return QW_gn_out[m]; });
    riga("Q_sol_out;", [&](int m) { return Q_sol_out[m]; });
    riga("Q_sol_out_cope;", [&](int m) { return Q_sol_out_cope[m]; });
    ScriviFileSviluppatore(QStringLiteral("risSolare.csv"), t);
}

float PerditaAccumuloSolare(float theta_accumulo, float theta_locale, float coefficiente, int giorni)
{
    return (theta_accumulo - theta_locale) * (float(giorni) * 24) * coefficiente / 1000 * 3.6f;
}

float PerditaAccumuloSolare(int m)
{
    const TipoDatiProgetto &d = DatiProgetto;
    if (d.rinnovabili_solare_termico != 1)
        return 0;
    return PerditaAccumuloSolare(d.rinnovabili_st_temp_accumulo, d.rinnovabili_st_temp_accumulo_locali,
                                 d.rinnovabili_st_coeff_accumulo, GGme_acs[m]);
}

void CalcolaPerditeAccumuloSolare()
{
    TracciaPasso("CalcolaPerditeAccumuloSolare");
    Q_l_W_s = {};
    Q_l_W_s_tot = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        Q_l_W_s[m] = PerditaAccumuloSolare(m);
        Q_l_W_s_tot += Q_l_W_s[m];
        // The solar store's loss is asked of the hot water's generators beside the hot-water store's: the
        // need step's storage losses hold both, this month's.
        BilancioServizioMese &b = BilancioMese(ServizioBilancio::AcquaCalda, m);
        b.perdite[bilancio::Accumulo] = QW_s_Mese[m];
        b.Sottosistema(bilancio::Sottosistema::Accumulo).perdite = QW_s_Mese[m];
    }
}
