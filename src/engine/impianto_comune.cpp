#include "engine/impianto_comune.h"

#include "engine/ambiente_calcolo.h"
#include "engine/calcolo.h"
#include "model/elenco_zone.h"
#include "platform/valori.h"


#include <algorithm>

namespace impianto {

std::vector<int> ZoneServite(const QString &elenco)
{
    std::vector<int> zone;
    for (const int z : NumeriElencoZone(elenco))
        if (z >= 1 && z <= MaxZoneTermiche && ZonaUsata(z) && std::find(zone.begin(), zone.end(), z) == zone.end())
            zone.push_back(z);
    return zone;
}

float PotenzaProgettoZone(const std::vector<int> &zone)
{
    const float theta_e = DatiProgetto.DatiClimatici.temprif;
    float w = 0;
    for (const int z : zone) {
        const float salto = ZoneTermiche[std::size_t(z)].temperatura_interna - theta_e;
        if (salto > 0)
            w += (H_tr_adj_tot[z] + H_ve_adj[z]) * salto;
    }
    return w / 1000;
}

float FattoreSovradimensionamento(float pn, float potenza_progetto)
{
    return pn > 0 && potenza_progetto > 0 ? pn / potenza_progetto : 0.0f;
}

void PotenzaAusiliariCarico(float beta, float w0, float w_parziale, float w_pieno, float &w)
{
    if (beta < 0)
        w = w0;
    else if (beta <= 0.3f)
        w = w0 + (w_parziale - w0) * beta / 0.3f;
    else if (beta <= 1)
        w = w_parziale + (w_pieno - w_parziale) * (beta - 0.3f) / 0.7f;
    else
        // A load beyond the generator's power runs its auxiliaries at full load, whatever the month before.
        w = w_pieno;
}

float EnergiaAusiliariBiomassa(float pn, float w0, float w_parziale, float w_pieno, int giorni, float calore)
{
    if (!(pn > 0) || giorni <= 0)
        return 0;
    const float t = 24.0f * float(giorni);
    float w = 0;
    PotenzaAusiliariCarico(calore / 3.6f / t / pn, w0, w_parziale, w_pieno, w);
    return t * w / 1000 * 3.6f;
}

float CaloreZoneDistribuzione(int m)
{
    float q = 0;
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        if (ZonaUsata(z))
            q += Q_d_in_catena[m][z];
    return q;
}

float CaloreDistribuzioneRiscaldamento(int m)
{
    return CaloreZoneDistribuzione(m) + Qd_l_mese[m] - Qd_l_rh_mese[m];
}

float EnergiaPompaDistribuzione(int tipo, float potenza, int giorni, float calore, float potenza_utile)
{
    if (giorni <= 0 || !(potenza > 0))
        return 0;
    const float ore = 24.0f * float(giorni);
    float fattore = 0;
    if (tipo == 0) {
        fattore = 1;
    } else if (tipo == 1) {
        float fc = 1;
        if (potenza_utile > 0)
            fc = std::clamp(calore / 3.6f / ore / potenza_utile, 0.0f, 1.0f);
        fattore = 0.6f * fc;
    }
    return fattore * potenza * ore / 1000 * 3.6f;
}

float EnergiaPompaDistribuzione(int m)
{
    const TipoDatiProgetto &d = DatiProgetto;
    return EnergiaPompaDistribuzione(d.tipo_pompa_elettrica_distribuzione, d.potenza_elettrica_distribuzione, GGme[m],
                                     CaloreDistribuzioneRiscaldamento(m), d.potenza_utile);
}

GiorniSottostazione GiorniServizioSottostazione(int giorni_riscaldamento, int giorni_acqua_calda, bool fa_acqua_calda,
                                                float calore_generato)
{
    if (!(giorni_riscaldamento > 0 || (fa_acqua_calda && calore_generato > 0)))
        return {};
    const int riscaldamento = std::max(giorni_riscaldamento, 0);
    return {riscaldamento, fa_acqua_calda ? std::max(giorni_acqua_calda - riscaldamento, 0) : 0};
}

GiorniSottostazione GiorniServizioSottostazione(int m)
{
    const TipoDatiProgetto &d = DatiProgetto;
    return GiorniServizioSottostazione(GGme[m], GGme_acs[m], d.acqua_calda == 1 && d.ACSInRisc == 1, Q_gn_out[m]);
}

float EnergiaAusiliariSottostazione(float potenza, int giorni)
{
    if (!(potenza > 0) || giorni <= 0)
        return 0;
    return potenza / 1000 * 3.6f * float(giorni) * 24;
}

float EnergiaAusiliariSottostazione(int giorni)
{
    const TipoDatiProgetto &d = DatiProgetto;
    const QString tipog = d.tipog.trimmed();
    if (d.rinnovabili_teleriscaldamento != 1 || (tipog != QLatin1String("L") && tipog != QLatin1String("A")))
        return 0;
    return EnergiaAusiliariSottostazione(d.teleriscaldamento.potenza_ausiliari_ele, giorni);
}

float CaloreRecuperatoPompeRiscaldamento(int giorni_riscaldamento, bool rete_calcolata, float pompa_distribuzione,
                                         float calore_collegamento, float quota)
{
    if (giorni_riscaldamento <= 0)
        return 0;
    return (rete_calcolata ? quota * pompa_distribuzione : 0.0f) + calore_collegamento;
}

float CaloreRecuperatoPompeRiscaldamento(int m)
{
    if (GGme[m] <= 0)
        return 0;
    const bool rete = DatiProgetto.tipo_calcolo_etad == 2;
    return CaloreRecuperatoPompeRiscaldamento(GGme[m], rete, rete ? EnergiaPompaDistribuzione(m) : 0.0f,
                                              Ene_ele_pompa_collegamento_recuperata[m]);
}

bool UnitaKWh()
{
    return ImpostazioniInUso().u_misura.trimmed() == QLatin1String("kWh");
}

float DivisoreUnita()
{
    return UnitaKWh() ? 3.6f : 1.0f;
}

QString RigaMensile(const QString &etichetta, const SerieMesi &valori, const QString &formato, float divisore,
                    bool totale, bool chiudi)
{
    QString r = etichetta;
    float somma = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        r += Formato(valori[std::size_t(m)] / divisore, formato);
        somma += valori[std::size_t(m)];
        if (chiudi || m < MesiAnno || totale)
            r += QLatin1Char(';');
    }
    if (totale)
        r += Formato(somma / divisore, formato);
    return r + QStringLiteral("\n\n");
}

float RapportoPotereCalorifico(int combustibile)
{
    switch (combustibile) {
    case 1:   // LPG
        return 1.087f;
    case 2:   // gas oil
        return 1.064f;
    case 5:   // butane
        return 1.082f;
    default:   // natural gas
        return 1.109f;
    }
}

void NotaBloccante(const QString &testo)
{
    ElencoNote.AggiungiUnaVolta(testo);
    CalcoloNonValido = -1;
}

} // namespace impianto
