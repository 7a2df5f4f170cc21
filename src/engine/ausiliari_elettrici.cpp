// Auxiliary electricity of the plants: distribution pumps, emission auxiliaries, the hot-water pumps,
// their totals for heating and hot water, and what the photovoltaic production leaves.

#include "engine/ausiliari_elettrici.h"
#include "engine/moduli_acs_rinnovabili.h"

#include "engine/ambiente_calcolo.h"
#include "engine/impianto_comune.h"
#include "engine/stato_calcolo.h"
#include "model/progetto.h"
#include "platform/valori.h"

#include <algorithm>

namespace {

bool ZonaUsata(int z)
{
    return SlotUsato(ZoneTermiche[std::size_t(z)].usato);
}

// Running fraction of the recirculation pump by kind 0..2 (continuous, timer, temperature reading).
constexpr float TabellaFunzionamentoRicircolo[3] = {1.0f, 0.5f, 0.8f};

QString RigaValori(const SerieMesi &s)
{
    QString t;
    float anno = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        t += Formato(s[m] / 3.6f, u"#############0") + QLatin1Char(' ');
        anno += s[m];
    }
    return t + QStringLiteral(" - Tot.: ") + Formato(anno / 3.6f, u"#############0") + QStringLiteral("\r\n");
}

void CalcolaPompaRicircolo()
{
    const TipoDatiProgetto &d = DatiProgetto;
    Ene_ele_pompa_ricircolo_tot = 0;
    if (d.acqua_calda == 0)
        return;
    for (int m = 1; m <= MesiAnno; ++m) {
        Ene_ele_pompa_ricircolo[m] =
            ausiliari::EnergiaPompaRicircolo(d.acqua_calda_pompa_ricircolo_tipo, d.acqua_calda_pompa_ricircolo_watt, GGme_acs[m]);
        Ene_ele_pompa_ricircolo_tot += Ene_ele_pompa_ricircolo[m];
    }
}

void CalcolaPompaSolare()
{
    Ene_ele_pompa_solare =
        ausiliari::EnergiaPompaSolare(DatiProgetto.rinnovabili_st_potenza_elettrica_circolo, Irradiazione_media_mensile_giornaliera_H_st);
}

void CalcolaPompaCollegamento()
{
    const TipoDatiProgetto &d = DatiProgetto;
    // The store is charged in every month of hot water, heated or not.
    const ausiliari::PompaCollegamento pompa = ausiliari::EnergiaPompaCollegamentoAccumulo(
        d.acqua_calda_pompa_collegamento_termica, d.acqua_calda_pompa_collegamento_watt, GGme_acs, QW_integrazione);
    ScambiatoreNonCongruente = pompa.scambiatore_non_congruente ? -1 : 0;
    Ene_ele_pompa_collegamento = pompa.energia;
    for (int m = 1; m <= MesiAnno; ++m)
        Ene_ele_pompa_collegamento_recuperata[m] = impianto::QuotaRecuperataPompa * Ene_ele_pompa_collegamento[m];
}

void CalcolaAusiliariEmissione()
{
    for (int z = 1; z <= MaxZoneCalcolo; ++z) {
        const ZonaTermica &zona = ZoneTermiche[std::size_t(z)];
        const float Pa = zona.potenza_ausiliari_pannelli_radianti;
        if (!ZonaUsata(z) || Pa <= 0)
            continue;
        const bool per_carico = zona.modalita_funzionamento_ausiliari_pannelli_radianti == 1;
        // The zone's emitters run over the zone's own heating days.
        for (int m = 1; m <= MesiAnno; ++m)
            if (int(GGme_zona[m][z]) > 0)
                Ene_ele_ausiliari_emisssione[m] += ausiliari::EnergiaAusiliariPannelli(
                    Pa, zona.potenza_totale_pannelli_radianti, per_carico, int(GGme_zona[m][z]), Q_H_netto_zona[m][z]);
    }
}

void CalcolaAusiliariDistribuzione()
{
    const TipoDatiProgetto &d = DatiProgetto;
    const bool file = FileSviluppatoreAttivi();
    const SeparatoriNumero sep = file ? SeparatoriLocale() : SeparatoriInvarianti();
    QString blocchi;
    float FC_mostrato = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        const int g = GGme[m];
        if (file)
            blocchi += QStringLiteral("Mese %1\r\n").arg(m);
        if (g > 0) {
            const float richiesta = impianto::CaloreDistribuzioneRiscaldamento(m) / 3.6f / (float(g) * 24);
            if (d.potenza_utile > 0)
                FC_mostrato = richiesta / d.potenza_utile;
            // The chain's own rule: the pump's kind says whether it follows the load.
            Qaux_d_ele[m] = impianto::EnergiaPompaDistribuzione(m);
            if (file)
                blocchi += QStringLiteral("potenza_di_progetto_richiesta=") + Formato(richiesta, u"#############0.00", sep)
                + QStringLiteral("\r\n");
        }
        if (!file)
            continue;
        blocchi += QStringLiteral("FC_gn_u=") + Formato(FC_mostrato, u"#############0.00", sep) + QStringLiteral("\r\n")
            + QStringLiteral("potenza_elettrica_distribuzione=")
            + Formato(d.potenza_elettrica_distribuzione, u"#############0.00", sep) + QStringLiteral("\r\n")
            + QStringLiteral("Giorni mese=%1\r\nOre=%2\r\n").arg(g).arg(g * 24) + QStringLiteral("Qaux_d_ele=")
            + Formato(Qaux_d_ele[m] / 3.6f, u"#############0") + QStringLiteral("\r\n\r\n");
    }
    if (file)
        ScriviFileSviluppatore(QStringLiteral("ausiliariElettriciDistribuzione.txt"),
                           QStringLiteral("Qaux_d_ele(j)\r\n") + RigaValori(Qaux_d_ele) + blocchi);
}

void CalcolaAusiliariPrimari()
{
    if (!(etasen > 0) || DatiProgetto.usaFotovoltaico == 0)
        return;
    for (int m = 1; m <= MesiAnno; ++m)
        if (Ele_eccesso[m] >= 0) {
            Qaux_d_Mese[m] = 0;
            Q_gn_aux_prim_mese[m] = 0;
        }
    // The year is the sum of its months: a covered month takes out only its own auxiliaries.
    Qaux_d_tot = 0;
    for (int m = 1; m <= MesiAnno; ++m)
        Qaux_d_tot += Qaux_d_Mese[m];
}

// The grid electricity of the heating generators that are no boiler of the main generation step, month
// m: a biomass generator's auxiliaries (main or beside the boiler) and a district-heating substation's
// over its heating days.
float AusiliariGeneratoriRiscaldamento(int m)
{
    float e = 0;
    if (DatiProgetto.rinnovabili_biomasse == 1)
        e += Q_bio_aux[m];
    e += impianto::EnergiaAusiliariSottostazione(impianto::GiorniServizioSottostazione(m).riscaldamento);
    return e;
}

// A substation that makes the hot water runs on the days it serves the hot water alone too: those
// days' auxiliaries are the hot water's.
float AusiliariSottostazioneAcqua(int m)
{
    return impianto::EnergiaAusiliariSottostazione(impianto::GiorniServizioSottostazione(m).acqua_calda);
}

} // namespace

namespace ausiliari {

float EnergiaAusiliariPannelli(float potenza, float potenza_pannelli, bool per_carico, int giorni, float calore)
{
    if (!(potenza > 0) || giorni <= 0)
        return 0;
    float c = 1;
    if (per_carico && potenza_pannelli > 0)
        c = calore / 3.6f / (float(giorni) * 24) / potenza_pannelli;
    c = std::clamp(c, 0.0f, 1.0f);
    return float(giorni) * potenza * 24 * 3.6f / 1000 * c;
}

float EnergiaPompaRicircolo(int tipo, float potenza, int giorni)
{
    const float r = tipo >= 0 && tipo < 3 ? TabellaFunzionamentoRicircolo[tipo] : 0.0f;
    return r * float(giorni) * 24 * 3.6f / 1000 * potenza;
}

// The collectors' step holds each month's whole irradiation (its mean daily irradiation times its
// days), so a short month of the same daily sun takes fewer hours.
SerieMesi EnergiaPompaSolare(float potenza, const SerieMesi &irradiazione)
{
    SerieMesi e{};
    double S = 0;
    for (int m = 1; m <= MesiAnno; ++m)
        S += std::max(irradiazione[m], 0.0f);
    if (S <= 0)
        return e;
    for (int m = 1; m <= MesiAnno; ++m) {
        const double ore = 2000 * std::max(irradiazione[m], 0.0f) / S;
        e[m] = float(potenza * ore / 1000 * 3.6);
    }
    return e;
}

PompaCollegamento EnergiaPompaCollegamentoAccumulo(float potenza_scambiatore, float potenza, const SerieMesiInt &giorni,
                                                   const SerieMesi &calore)
{
    PompaCollegamento r;
    if (potenza_scambiatore == 0 && potenza == 0)
        return r;
    float p = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        const float t = float(giorni[m]) * 24;
        if (t > 0)
            p = calore[m] / t * 1000 / 3.6f;
        float f = potenza_scambiatore > 0 ? p / potenza_scambiatore : 0.0f;
        if (f > 1) {
            f = 1;
            r.scambiatore_non_congruente = true;
        }
        f = std::max(f, 0.0f);
        r.energia[m] = f * t * potenza / 1000 * 3.6f;
    }
    return r;
}

} // namespace ausiliari

void CalcolaAusiliariElettrici()
{
    TracciaPasso("CalcolaAusiliariElettrici");
    for (SerieMesi *s : {&Qaux_d_ele, &Ene_ele_ausiliari_emisssione, &Ene_ele_pompa_ricircolo, &Ene_ele_pompa_solare,
                         &Ene_ele_pompa_collegamento, &Ene_ele_pompa_collegamento_recuperata, &Ene_ele_tot_aux_acs,
                         &Ene_ele_tot_aux_risc, &Ene_ele_tot_aux, &Ele_eccesso})
        *s = {};
    Ene_ele_tot_aux_acs_tot = Ene_ele_tot_aux_risc_tot = 0;
    Ene_ele_raff_zone = {};

    CalcolaPompaRicircolo();
    CalcolaPompaSolare();
    CalcolaPompaCollegamento();
    CalcolaAusiliariEmissione();
    CalcolaAusiliariDistribuzione();
    for (int m = 1; m <= MesiAnno; ++m) {
        Ene_ele_tot_aux_acs[m] = Ene_ele_pompa_solare[m] + Ene_ele_pompa_ricircolo[m] + Ene_ele_pompa_collegamento[m] +
                                 AusiliariSottostazioneAcqua(m);
        Ene_ele_tot_aux_risc[m] = Qaux_d_ele[m] + Q_gn_aux_mese[m] + Ene_ele_ausiliari_emisssione[m] + Qaux_d_coge[m] +
                                  AusiliariGeneratoriRiscaldamento(m);
        Ene_ele_tot_aux[m] = Ene_ele_tot_aux_risc[m] + Ene_ele_tot_aux_acs[m];
        Ele_eccesso[m] = E_el_pv_out[m] - Ene_ele_tot_aux[m];
        Ene_ele_tot_aux_risc_tot += Ene_ele_tot_aux_risc[m];
        Ene_ele_tot_aux_acs_tot += Ene_ele_tot_aux_acs[m];
    }
    CalcolaAusiliariPrimari();
    if (!FileSviluppatoreAttivi())
        return;

    QString t;
    const auto coppia = [&](const char *titolo, const SerieMesi &s) { t += QLatin1String(titolo) + QStringLiteral("\r\n") + RigaValori(s); };
    coppia("Ene_ele_tot_aux_acs(j) = Ene_ele_pompa_ricircolo(j) + Ene_ele_pompa_solare(j) + Ene_ele_pompa_collegamento(j)",
           Ene_ele_tot_aux_acs);
    coppia("Ene_ele_pompa_ricircolo", Ene_ele_pompa_ricircolo);
    coppia("Ene_ele_pompa_solare", Ene_ele_pompa_solare);
    coppia("Ene_ele_pompa_collegamento", Ene_ele_pompa_collegamento);
    coppia("Ene_ele_tot_aux_risc = Qaux_gn_ele(j) + Qaux_d_ele(j) + Ene_ele_ausiliari_emisssione(j)+Qaux_d_coge(j)",
           Ene_ele_tot_aux_risc);
    coppia("Qaux_gn_ele", Q_gn_aux_mese);
    coppia("Qaux_d_ele", Qaux_d_ele);
    coppia("Qaux_d_coge", Qaux_d_coge);
    coppia(" Ene_ele_tot_aux_risc(j) = Qaux_gn_ele(j) + Qaux_d_ele(j) + Ene_ele_ausiliari_emisssione(j)",
           Ene_ele_ausiliari_emisssione);
    coppia("Ene_ele_tot_aux(j) = Ene_ele_tot_aux_risc(j) + Ene_ele_tot_aux_acs(j)", Ene_ele_tot_aux);
    coppia("Ene_ele_tot_aux_risc", Ene_ele_tot_aux_risc);
    coppia("Ene_ele_tot_aux_acs", Ene_ele_tot_aux_acs);
    coppia("Ele_eccesso(j) = E_el_pv_out(j) - Ene_ele_tot_aux(j)", Ele_eccesso);
    coppia("E_el_pv_out", E_el_pv_out);
    coppia("Ene_ele_tot_aux", Ene_ele_tot_aux);
    t += QStringLiteral("\r\nTutti i valori in kWh\r\n");
    ScriviFileSviluppatore(QStringLiteral("ausiliariElettrici.txt"), t);
}
