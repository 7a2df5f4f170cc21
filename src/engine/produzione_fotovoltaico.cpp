// Photovoltaic plant: irradiation on the module plane and electricity produced.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"
#include "engine/irradiazione_solare.h"
#include "engine/moduli_acs_rinnovabili.h"
#include "engine/stato_calcolo.h"
#include "model/progetto.h"
#include "platform/valori.h"

namespace {

// Performance factor by module ventilation code 0..2; no production for any other code.
constexpr float TabellaFattorePrestazioneFV[3] = {0.7f, 0.75f, 0.8f};

QString ListaFotovoltaico(const IrradiazioneMese &r)
{
    const SeparatoriNumero sep = SeparatoriLocale();
    QString t = QStringLiteral("Variabile;Valore\r\n");
    const auto riga = [&](const char *etichetta, float valore, const char *modello) {
        t += QLatin1String(etichetta) + Formato(valore, QString::fromLatin1(modello), sep) + QStringLiteral("\r\n");
    };
    riga("phi;", r.phi, "#0.00");
    riga("beta;", r.beta, "#0.00");
    riga("gamma;", r.gamma, "#0.00");
    riga("omega_s_;", r.omega_s, "#0.00");
    riga("H_ho;", r.H0, "#0.00");
    riga("delta_;", r.delta, "#0.00");
    riga("t;", r.t, "####0.000");
    riga("u;", r.u, "####0.000");
    riga("v;", r.v, "####0.000");
    riga("Th;", r.Th, "####0.000");
    riga("Uh;", r.Uh, "####0.000");
    riga("Vh;", 0, "####0.000");
    riga("omega_primo;", r.omega_primo, "####0.00");
    riga("omega_secondo;", r.omega_secondo, "####0.00");
    riga("theta;", r.rho, "####0.000");
    riga("Hbh;", r.Hbh, "####0.000");
    riga("Hb;", r.Hb, "####0.000");
    riga("Rb;", r.Rb, "####0.000");
    riga("R;", r.R, "####0.000");
    riga("Hh;", r.Hh, "####0.000");
    riga("Hd;", r.Hd, "####0.000");
    riga("frazione_diffusa;", r.frazione_diffusa, "####0.000");
    riga("H;", r.H, "####0.000");
    return t;
}

} // namespace

void CalcolaIrradiazioneFotovoltaico()
{
    TracciaPasso("CalcolaIrradiazioneFotovoltaico");
    ImpostaTabelleSolari();
    Irradiazione_media_mensile_giornaliera_H_fv = {};
    Irradiazione_media_mensile_giornaliera_H_fv_tot = 0;
    AngoloOrarioTramontoMese = {};
    IrradiazioneExtraatmosfericaMese = {};
    const TipoDatiProgetto &d = DatiProgetto;
    const TipoDatiClimatici &clima = d.DatiClimatici;
    const float rho = AlbedoSuperficie(d.rinnovabili_fv_tipo_superficie);
    float Rb = 0;
    IrradiazioneMese r;
    for (int m = 1; m <= MesiAnno; ++m) {
        r = CalcolaIrradiazioneMese(m, LatitudineDecimale(clima.latitudine), d.rinnovabili_fv_inclinazione, d.rinnovabili_fv_azimut, rho,
                                    clima.irraggiamenti[m][2], clima.irraggiamenti[m][1],
                                    VarianteIrradiazione::Fotovoltaico, Rb);
        Rb = r.Rb;
        AngoloOrarioTramontoMese[m] = r.omega_s;
        IrradiazioneExtraatmosfericaMese[m] = r.H0;
        Irradiazione_media_mensile_giornaliera_H_fv[m] = r.risultato;
        Irradiazione_media_mensile_giornaliera_H_fv_tot += r.risultato;
    }
    // The listing holds the last month computed.
    if (FileSviluppatoreAttivi())
        ScriviFileSviluppatore(QStringLiteral("risultatiFotovoltaico.csv"), ListaFotovoltaico(r));
}

void CalcolaProduzioneFotovoltaico()
{
    TracciaPasso("CalcolaProduzioneFotovoltaico");
    E_el_pv_out = {};
    E_el_pv_out_prim = {};
    E_el_pv_out_tot = 0;
    E_el_pv_out_prim_tot = 0;
    const TipoDatiProgetto &d = DatiProgetto;
    const int v = d.rinnovabili_fv_tipo_ventilazione;
    const float fpv = v >= 0 && v < 3 ? TabellaFattorePrestazioneFV[v] : 0.0f;
    for (int m = 1; m <= MesiAnno; ++m) {
        const float H = Irradiazione_media_mensile_giornaliera_H_fv[m];
        E_el_pv_out[m] = CalcoloRiferimentoInCorso == 1 ? d.rinnovabili_fv_sup_tot * H * 0.1f
                                                         : fpv * d.rinnovabili_fv_Kpv * d.rinnovabili_fv_sup_tot * H;
        E_el_pv_out_tot += E_el_pv_out[m];
        if (etasen > 0) {
            E_el_pv_out_prim[m] = E_el_pv_out[m] / etasen;
            E_el_pv_out_prim_tot += E_el_pv_out_prim[m];
        }
    }
}
