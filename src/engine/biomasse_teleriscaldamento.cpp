// Generation by a biomass generator (heat to its zones, efficiency, losses, storage, auxiliaries,
// fuel mass) and by a district-heating substation (its losses).

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"
#include "engine/bilancio_servizi.h"
#include "engine/freddo_pdc.h"
#include "engine/impianto_comune.h"
#include "model/vettori_file.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace impianto;

namespace {

// The biomass's kilograms of its heat content: the certificate's heating value for solid biomass.
float ChiliBiomassa(float MJ) { return float(QuantitaCombustibile(CombustibileBiomassaSolida, MJ)); }

// Decrement (percent) for the oversizing factor f1 (1..4) of the kinds without fan-fed loading
// (0, 1, 4) and of the automatic ones (2, 3, 5).
float DecrementoManuale(float f1)
{
    if (f1 >= 1 && f1 <= 2)
        return Retta(1, 0, 2, -2, f1);
    if (f1 > 2 && f1 <= 4)
        return Retta(2, -2, 4, -6, f1);
    return f1 >= 4 ? -6.0f : 0.0f;
}

float DecrementoAutomatico(float f1)
{
    if (f1 >= 1 && f1 <= 1.5f)
        return Retta(1, 0, 1.5f, -1, f1);
    // From 1.5 to 2 the decrement goes on to the value that holds from 2 upwards.
    if (f1 > 1.5f && f1 < 2)
        return Retta(1.5f, -1, 2, -2, f1);
    return f1 >= 2 ? -2.0f : 0.0f;
}

// Decrement of the return temperature class 1..3 of a condensing biomass boiler.
constexpr std::array<float, 3> DecrementoRitornoBiomasse = {3, 5, 6};

float PercentualeBiomassa(const DatiBiomasse &b, float f1)
{
    const bool dichiarato = b.rendimento_dichiarato != 0;
    float p = 100 * b.rendimento_dichiarato;
    switch (b.tipologia_generatore) {
    case 0:
    case 4:
        if (!dichiarato)
            p = 50;
        p += DecrementoManuale(f1);
        if (b.camino_max_10_m == 1)
            p -= 4;
        break;
    case 1:
        if (!dichiarato)
            p = b.potenza_utile_nominale > 0 ? 6 * std::log10(b.potenza_utile_nominale) + 47 : 53.0f;
        p += DecrementoManuale(f1);
        if (b.installazione_esterno == 1)
            p -= 9;
        if (b.camino_max_10_m == 1)
            p -= 2;
        if (b.temperatura_max_65_C == 1)
            p -= 2;
        break;
    case 2:
    case 3:
    case 5:
        if (!dichiarato)
            p = 75;
        p += DecrementoAutomatico(f1);
        if (b.tipologia_generatore == 5)
            break;
        if (b.installazione_esterno == 1)
            p -= 1;
        if (b.tipologia_generatore == 2 && b.temperatura_max_65_C == 1)
            p -= 1;
        if (b.generatore_monostadio == 1)
            p -= 1;
        if (b.camino_max_10_m_no_chiusura == 1)
            p -= 2;
        if (b.tipologia_generatore == 3 && b.temperatura_ritorno >= 1 && b.temperatura_ritorno <= 3)
            p -= DecrementoRitornoBiomasse[std::size_t(b.temperatura_ritorno - 1)];
        break;
    default:
        break;
    }
    return p;
}

// F1 of the biomass generator: its power over the design load of the zones it serves, one figure
// for the year; 0 (no oversizing correction) without its power or without a load to cover.
float FattoreSovradimensionamentoBiomassa(const DatiBiomasse &b)
{
    return FattoreSovradimensionamento(b.potenza_utile_nominale, PotenzaProgettoZone(ZoneServite(b.zone_servite)));
}

// The generator's efficiency at its oversizing factor f1, held within the tables' 1 to 4; an inertial
// store takes the oversizing away.
float RendimentoBiomassa(const DatiBiomasse &b, float f1)
{
    if (f1 > 0)
        f1 = std::clamp(f1, 1.0f, 4.0f);
    if (b.serbatoio_inerziale == 1)
        f1 = 1;
    return std::clamp(PercentualeBiomassa(b, f1) / 100, 0.0f, 2.0f);
}

} // namespace

void CalcolaBiomasse()
{
    TracciaPasso("CalcolaBiomasse");
    const TipoDatiProgetto &d = DatiProgetto;
    const DatiBiomasse &b = d.biomasse;
    Q_gn_out_bio = {};
    Q_bio_richiesta = {};
    Q_bio_l = {};
    Q_bio_accumulo = {};
    Q_bio_aux = {};
    Q_bio_in = {};
    kg_di_biomassa = 0;
    const bool principale = d.tipog.trimmed() == QLatin1String("B");

    // As a second generator it covers half of the heat of its zones: the heat that enters their
    // distribution, the air-handling unit's coil included, as any generator is asked.
    const float quota = principale ? 1.0f : 2.0f;
    for (const int z : ZoneServite(b.zone_servite))
        for (int m = 1; m <= MesiAnno; ++m)
            Q_gn_out_bio[m] += Q_d_in_catena[m][z] / quota;
    // The main generator supplies the network's net losses too.
    if (principale)
        for (int m = 1; m <= MesiAnno; ++m)
            if (GGme[m] > 0)
                Q_gn_out_bio[m] += Qd_l_mese[m] - Qd_l_rh_mese[m] - Ene_ele_pompa_collegamento_recuperata[m];

    const float eta_generatore = RendimentoBiomassa(b, FattoreSovradimensionamentoBiomassa(b));
    const float pn = b.potenza_utile_nominale;
    // A second generator gives at most its power over the heating hours; the main generator, asked
    // what is left, supplies the rest.
    Q_bio_richiesta = Q_gn_out_bio;
    if (!principale && pn > 0)
        for (int m = 1; m <= MesiAnno; ++m)
            Q_gn_out_bio[m] = std::min(Q_gn_out_bio[m], pn * 24.0f * float(GGme[m]) * 3.6f);
    for (int m = 1; m <= MesiAnno; ++m) {
        if (GGme[m] <= 0)
            continue;
        const float eta = eta_generatore;
        rendimento_generazione_mese[m] = eta;
        // The losses are what the generator takes in beyond the heat it gives.
        Q_bio_l[m] = eta > 0 ? (1 - eta) / eta * Q_gn_out_bio[m] : 0.0f;
        if (b.serbatoio_accumulo_inerziale == 1) {
            float k = b.acqua_calda_accumulo_Kboll;
            if (k == 0 && b.acqua_calda_accumulo_d > 0)
                k = b.acqua_calda_accumulo_S / b.acqua_calda_accumulo_d * b.acqua_calda_accumulo_lambda;
            Q_bio_accumulo[m] = (b.acqua_calda_accumulo_theta_s - b.acqua_calda_accumulo_theta_a) * k * float(GGme[m]) * 24
                                * 3.6f / 1000;
        }
        Q_bio_aux[m] = EnergiaAusiliariBiomassa(pn, b.potenza_ele_ausiliari_carico_nullo, b.potenza_ele_ausiliari_carico_parziale,
                                                b.potenza_ele_ausiliari_carico_pieno, GGme[m], Q_gn_out_bio[m]);
        if (etasen != 0)
            Q_gn_aux_prim_mese[m] = Q_bio_aux[m] / etasen;
    }
    float totale = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        Q_bio_in[m] = Q_gn_out_bio[m] + Q_bio_l[m] + Q_bio_accumulo[m];
        totale += Q_bio_in[m];
    }
    kg_di_biomassa = ChiliBiomassa(totale);
    if (principale) {
        Qgn_in_HW_tot = 0;
        for (int m = 1; m <= MesiAnno; ++m) {
            Qgn_in_HW[m] = Q_bio_in[m];
            Qgn_in_HW_tot += Qgn_in_HW[m];
        }
    }
}

void CalcolaBiomasseACS()
{
    TracciaPasso("CalcolaBiomasseACS");
    Q_bio_W_in = {};
    const TipoDatiProgetto &d = DatiProgetto;
    // What a hot-water heat pump of its own leaves, the biomass boiler makes (its input formed with the
    // hot water's generation).
    if (PompaCaloreACSPropria() && IntegrazionePompaCaloreACS() == IntegrazionePDCACS::Biomassa) {
        float totale = 0;
        for (int m = 1; m <= MesiAnno; ++m) {
            Q_bio_W_in[m] = fab_ACS_in[m];
            totale += Q_bio_W_in[m];
        }
        kg_di_biomassa += ChiliBiomassa(totale);
        return;
    }
    if (d.rinnovabili_biomasse != 1 || d.tipog.trimmed() != QLatin1String("B") || d.ACSInRisc != 1)
        return;
    // The main biomass generator makes the hot water too, at its own efficiency: the heating month's,
    // or outside the season the generator's own (its F1 is one figure for the year).
    const float eta_generatore = RendimentoBiomassa(d.biomasse, FattoreSovradimensionamentoBiomassa(d.biomasse));
    float totale = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        float eta = GGme[m] > 0 ? rendimento_generazione_mese[m] : 0.0f;
        if (!(eta > 0) && GGme_acs[m] > 0)
            eta = eta_generatore;
        if (eta > 0)
            Q_bio_W_in[m] = fab_ACS_out[m] / eta;
        totale += Q_bio_W_in[m];
        BilancioMese(ServizioBilancio::AcquaCalda, m).generatori[bilancio::Principale] = {
            TipoGeneratoreBilancio::Biomassa, VettoreBilancio::Biomassa, fab_ACS_out[m], Q_bio_W_in[m],
            d.biomasse.potenza_utile_nominale * 24.0f * float(GGme_acs[m]) * 3.6f, 1, eta, d.fp_n_ren_bio, d.fp_ren_bio};
    }
    kg_di_biomassa += ChiliBiomassa(totale);
}

float RendimentoBiomassaMese(int m)
{
    const DatiBiomasse &b = DatiProgetto.biomasse;
    return GGme[m] > 0 ? RendimentoBiomassa(b, FattoreSovradimensionamentoBiomassa(b)) : 0.0f;
}

void CalcolaAusiliariBiomasse()
{
    TracciaPasso("CalcolaAusiliariBiomasse");
    const TipoDatiProgetto &d = DatiProgetto;
    if (d.rinnovabili_biomasse != 1 || d.tipog.trimmed() != QLatin1String("B") || d.ACSInRisc != 1 || d.acqua_calda != 1)
        return;
    // Making the hot water too, the generator runs every day it serves either, the hot water's days
    // without heating among them, at the load of both services' heat (as a boiler's auxiliaries do,
    // UNI/TS 11300-2: W_aux at the load factor, over the generator's hours of service).
    const DatiBiomasse &b = d.biomasse;
    for (int m = 1; m <= MesiAnno; ++m) {
        const float calore = Q_gn_out_bio[m] + QW_integrazione[m];
        const int giorni = GiorniServizioSottostazione(GGme[m], GGme_acs[m], true, calore).Totale();
        Q_bio_aux[m] = EnergiaAusiliariBiomassa(b.potenza_utile_nominale, b.potenza_ele_ausiliari_carico_nullo,
                                                b.potenza_ele_ausiliari_carico_parziale, b.potenza_ele_ausiliari_carico_pieno,
                                                giorni, calore);
        Q_gn_aux_prim_mese[m] = etasen != 0 ? Q_bio_aux[m] / etasen : 0.0f;
    }
}

void CalcolaTeleriscaldamento()
{
    TracciaPasso("CalcolaTeleriscaldamento");
    const DatiTeleriscaldamento &tr = DatiProgetto.teleriscaldamento;
    Q_tele_l = {};
    Stato().impianto.Q_tele_in = {};
    float theta_sub = 0;
    if (tr.tipo_rete == 0)
        theta_sub = 70;
    else if (tr.tipo_rete == 1)
        theta_sub = 90;
    else if (tr.tipo_rete == 2)
        theta_sub = tr.temperatura_media_sottostazione;
    Qgn_in_HW_tot = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        // The substation loses toward the room it stands in, as a generator does: the plant room at
        // 15 °C, the heated space at its temperature, outdoors at the month's. It is kept hot every hour
        // it serves: the whole month when it makes the hot water (a partly heated month too), the
        // heating days otherwise.
        float theta_a = TemperaturaEsterna(m);
        if (tr.ubicazione_sottostazione == 0)
            theta_a = 15;
        else if (tr.ubicazione_sottostazione == 1)
            theta_a = ZoneTermiche[1].temperatura_interna;
        const int giorni = GiorniServizioSottostazione(m).Totale();
        const float perdita = tr.fattore_perdita_sottostazione > 0
                                  ? (theta_sub - theta_a) * tr.fattore_perdita_sottostazione / 1000   // kW
                                  : 0.0f;
        Q_tele_l[m] = perdita * 24 * float(giorni) * 3.6f;
        Qgn_in_HW[m] = Q_tele_l[m] + Q_gn_out[m];
        Stato().impianto.Q_tele_in[m] = Qgn_in_HW[m];
        Qgn_in_HW_tot += Qgn_in_HW[m];
    }
    const QString tipog = DatiProgetto.tipog.trimmed();
    for (int m = 1; m <= MesiAnno; ++m) {
        if (tipog == QLatin1String("A")) {
            if (CalcoloRiferimentoInCorso == 1)
                rendimento_generazione_mese[m] = 0.97f;
            else
                rendimento_generazione_mese[m] = Qgn_in_HW[m] != 0 ? Q_gn_out[m] / Qgn_in_HW[m] : 0.0f;
        } else if (tipog == QLatin1String("L")) {
            rendimento_generazione_mese[m] = 1;
        }
    }
}
