// Heat pumps by the monthly bin method (UNI/TS 11300-4): space heating, hot water, the cooling mode of
// the heating heat pump, and the default grids loaded when a nominal power is entered.
#include "engine/freddo_pdc.h"

#include "engine/ambiente_calcolo.h"
#include "engine/freddo_pdc_sviluppatore.h"
#include "engine/impianto_comune.h"
#include "engine/correzione_eer.h"
#include "engine/parametri_riferimento.h"
#include "engine/slot_in_uso.h"
#include "model/calcoli.h"
#include "model/progetto.h"
#include "model/valori_predefiniti.h"
#include "model/verifica_termoigrometrica.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// What differs between the space-heating and the hot-water bin calculation.
struct ParametriBin {
    DatiPompaCalore griglia;           // working copy (a single declared row is doubled here)
    int tipo = -1;                     // heat-pump type 0..3
    float theta_des = 0;               // design flow temperature
    SerieMesi giorni{};                // hours of the month = days x 24
    SerieMesi carico{};                // heat asked of the heat pump, MJ (may be negative for hot water)
    bool acqua_calda = false;          // weights by hours, Cc taken as 1, Cd on the DX types
    float theta_i = 0;                 // indoor temperature for the degree-hours (space heating)
    // Share of each bin's hours the pump already runs for another service, [bin][month]: one
    // capacity serves both services in the same hours.
    std::array<SerieMesi, BinPDCACS> occupato{};
    // A water or ground source: the pump is rated at the source's temperature of the month, while the
    // outdoor bins still spread the building's load.
    bool sorgente_propria = false;
    SerieMesi theta_sorgente{};
};

// Water-air and water-water kinds draw their heat from water or the ground, not the outdoor air.
bool SorgenteAcquaTerreno(int tipo) { return tipo == 1 || tipo == 3; }

// The cold source's temperature of each month: the months typed, the constant typed, or by default the
// site's mean annual outdoor temperature, which the undisturbed ground and its water keep the year
// round.
SerieMesi TemperatureSorgenteFredda(const DatiPompaCalore &g)
{
    SerieMesi t{};
    float media = 0;
    for (int m = 1; m <= MesiAnno; ++m)
        media += DatiProgetto.DatiClimatici.temperature_esterne[std::size_t(m)] / float(MesiAnno);
    for (int m = 1; m <= MesiAnno; ++m)
        t[m] = g.sorgente_fredda_modalita == 2   ? g.sorgente_fredda_temperature_mese[std::size_t(m)]
               : g.sorgente_fredda_modalita == 1 ? g.sorgente_fredda_temperatura
                                                 : media;
    return t;
}

void ImpostaSorgente(ParametriBin &p)
{
    p.sorgente_propria = SorgenteAcquaTerreno(p.tipo);
    if (p.sorgente_propria)
        p.theta_sorgente = TemperatureSorgenteFredda(p.griglia);
}

// Hours the compressor runs in month m: each bin's heat over its capacity.
template <int N> float OreFunzionamento(const CalcoloBinPDC<N> &r, int m)
{
    float ore = 0;
    for (int b = 0; b < N; ++b)
        if (r.potenza_PDC_bin[std::size_t(b)][m] > 0)
            ore += r.fabbisogno_soddisfacibile_bin[std::size_t(b)][m] / r.potenza_PDC_bin[std::size_t(b)][m];
    return ore;
}

// Electricity of the source-side pump of `g` over `ore` hours, MJ.
float PompaSorgente(const DatiPompaCalore &g, int tipo, float ore)
{
    return SorgenteAcquaTerreno(tipo) ? std::max(g.sorgente_fredda_pompa_potenza_elettrica, 0.0f) / 1000 * ore * 3.6f : 0.0f;
}

// A cell counts as declared when its capacity is positive.
bool Dichiarata(const DatiPompaCalore &g, int i, int j) { return g.potenze_termiche_[std::size_t(i)][std::size_t(j)] > 0; }

// Monthly statistics of the outdoor temperature (the same for both heat pumps).
void CalcolaStatisticheTemperatura()
{
    const TipoDatiClimatici &c = DatiProgetto.DatiClimatici;
    FreddoPompeCalore &f = Stato().freddo_pdc;
    for (int m = 1; m <= MesiAnno; ++m)
        f.Hmese[m] = c.irraggiamenti[std::size_t(m)][1] + c.irraggiamenti[std::size_t(m)][2];
    const float d = c.temperature_esterne[1] - c.temprif;
    const float delta = -0.502f - 0.15825f * d + 0.06375f * d * d - 0.16f * f.Hmese[1];
    for (int m = 1; m <= MesiAnno; ++m) {
        const float w = m == 1 ? 1.0f : (m == 2 || m == 12) ? 0.5f : 0.0f;
        f.delta_sigma_max[m] = delta;
        f.sigma_mese[m] = 0.16f * f.Hmese[m] + 1.8f + w * delta;
    }
}

// Value of the grid quantity `q` (capacity or second-law efficiency) of column j at the design flow
// temperature: interpolated between the bracketing hot-sink rows, or row 1 without a bracket.
float ValoreAMandata(const GrigliaValoriPDC &q, const DatiPompaCalore &g, int ih, int j, float theta_des)
{
    if (ih == 0)
        return q[1][std::size_t(j)];
    return InterpolaLineare(q[std::size_t(ih)][std::size_t(j)], g.temperaturePozzoCaldo[std::size_t(ih)],
                            q[std::size_t(ih + 1)][std::size_t(j)], g.temperaturePozzoCaldo[std::size_t(ih + 1)], theta_des);
}

int RigaMandata(const DatiPompaCalore &g, float theta_des)
{
    int ih = 0;
    for (int i = 1; i <= 5; ++i)
        if (g.temperaturePozzoCaldo[std::size_t(i)] <= theta_des && theta_des <= g.temperaturePozzoCaldo[std::size_t(i + 1)])
            ih = i;
    return ih;
}

template <int N> bool CalcolaBin(CalcoloBinPDC<N> &r, ParametriBin &p, bool segnala_dati)
{
    DatiPompaCalore &g = p.griglia;
    const FreddoPompeCalore &f = Stato().freddo_pdc;
    const auto &te = DatiProgetto.DatiClimatici.temperature_esterne;
    const auto tc = [&](int j) { return float(g.temperatureSorgenteFredda[std::size_t(j)]); };

    // Extents of the declared grid.
    int imin = 1000, imax = 0, jmin = 1000, jmax = 0;
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 8; ++j)
            if (Dichiarata(g, i, j)) {
                imin = std::min(imin, i);
                imax = std::max(imax, i);
                jmin = std::min(jmin, j);
                jmax = std::max(jmax, j);
            }
    if (imin == 1 && imax == 1) {
        g.temperaturePozzoCaldo[2] = g.temperaturePozzoCaldo[1];
        g.potenze_termiche_[2] = g.potenze_termiche_[1];
        g.COP_[2] = g.COP_[1];
    }

    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 8; ++j) {
            const float th = g.temperaturePozzoCaldo[std::size_t(i)];
            if (th - tc(j) != 0)
                r.COP_max_griglia[std::size_t(i)][std::size_t(j)] = (th + 273.15f) / (th - tc(j));
            if (th + 273.15f != 0)
                r.rendimento_II_griglia[std::size_t(i)][std::size_t(j)] =
                    g.COP_[std::size_t(i)][std::size_t(j)] * (th - tc(j)) / (th + 273.15f);
        }

    // Hours of each bin, renormalised to the month's hours.
    for (int m = 1; m <= MesiAnno; ++m) {
        const float sigma = f.sigma_mese[m];
        const float ore_mese = p.giorni[m] * 24;
        if (sigma == 0)
            continue;
        float somma = 0;
        for (int b = 0; b < N; ++b) {
            const float tb = float(TemperaturaPrimoBinPDC + b);
            const float z = (tb - te[std::size_t(m)]) / sigma;
            r.Kbin_mese[b][m] = std::exp(-0.5f * z * z) / (sigma * std::sqrt(2 * PiGreco));
            r.ore_bin[b][m] = ore_mese * r.Kbin_mese[b][m];
            if (r.ore_bin[b][m] < 0.015f * ore_mese)
                r.ore_bin[b][m] = 0;
            somma += r.ore_bin[b][m];
        }
        if (somma > 0)
            for (int b = 0; b < N; ++b)
                r.ore_bin[b][m] *= ore_mese / somma;
    }

    // Load of each bin: by degree-hours for space heating, by hours for hot water. A negative load
    // (solar output above the need) is no load.
    for (int m = 1; m <= MesiAnno; ++m) {
        float D = 0;
        for (int b = 0; b < N; ++b) {
            const float tb = float(TemperaturaPrimoBinPDC + b);
            r.gradi_ora_bin[b][m] = p.acqua_calda ? std::max(r.ore_bin[b][m], 0.0f)
                                                  : std::max((p.theta_i - tb) * r.ore_bin[b][m], 0.0f);
            D += r.gradi_ora_bin[b][m];
        }
        if (D <= 0)
            continue;
        for (int b = 0; b < N; ++b) {
            const float tb = float(TemperaturaPrimoBinPDC + b);
            float carico = p.carico[m] / 3.6f * r.gradi_ora_bin[b][m] / D;
            if (p.acqua_calda)
                carico = std::max(carico, 0.0f);
            r.fabbisogno_bin[b][m] = carico;
            const float ts = p.sorgente_propria ? p.theta_sorgente[m] : tb;
            // Bivalent alternative operation: below the bivalent temperature the back-up works alone.
            const bool spenta = g.modalita_bivalente == 1 && tb < g.Tbivalente;
            if (g.TlimSorgFredda <= ts && tb <= g.TlimPozzoCaldo && !spenta)
                r.fabbisogno_bin_limiti[b][m] = carico;
        }
    }

    // The declared edges of the source: the coldest and warmest column with a capacity, and the coldest
    // and warmest column of row 1 with a second-law efficiency. Between the coldest declared point and
    // the operating limit, and above the warmest, the pump works at the edge's own capacity and
    // second-law efficiency at the design flow (UNI/TS 11300-4 extrapolates with the second-law
    // efficiency held), so capacity and COP run on continuously across the edge.
    int jp_freddo = 0, jp_caldo = 0, je_freddo = 0, je_caldo = 0;
    for (int j = 1; j <= 8; ++j) {
        bool capacita = false;
        for (int i = std::max(imin, 1); i <= imax; ++i)
            capacita = capacita || Dichiarata(g, i, j);
        if (capacita) {
            if (jp_freddo == 0 || tc(j) < tc(jp_freddo))
                jp_freddo = j;
            if (jp_caldo == 0 || tc(j) > tc(jp_caldo))
                jp_caldo = j;
        }
        if (r.rendimento_II_griglia[1][std::size_t(j)] > 0) {
            if (je_freddo == 0 || tc(j) < tc(je_freddo))
                je_freddo = j;
            if (je_caldo == 0 || tc(j) > tc(je_caldo))
                je_caldo = j;
        }
    }

    const int ih = RigaMandata(g, p.theta_des);
    GrigliaValoriPDC potenze{};
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 8; ++j)
            potenze[std::size_t(i)][std::size_t(j)] = g.potenze_termiche_[std::size_t(i)][std::size_t(j)];

    for (int m = 1; m <= MesiAnno; ++m) {
        for (int b = 0; b < N; ++b) {
            const float tb = float(TemperaturaPrimoBinPDC + b);
            const bool partecipa = p.acqua_calda ? r.ore_bin[b][m] > 0 : r.gradi_ora_bin[b][m] > 0;
            if (!partecipa)
                continue;
            // The temperature the pump draws its heat at: the bin's air, or its own source's.
            const float ts = p.sorgente_propria ? p.theta_sorgente[m] : tb;
            // Capacity: bracket among the declared cold-source temperatures, then the design flow;
            // beyond the declared edges, the edge's.
            int jc = 0;
            for (int i = std::max(imin, 1); i <= imax; ++i)
                for (int j = jmin; j <= jmax - 1; ++j)
                    if (Dichiarata(g, i, j) && Dichiarata(g, i, j + 1) && tc(j) <= ts && ts <= tc(j + 1))
                        jc = j;
            const int jp_bordo = jc != 0 || jp_freddo == 0 ? 0 : ts < tc(jp_freddo) ? jp_freddo : ts > tc(jp_caldo) ? jp_caldo : 0;
            if (jc != 0 || jp_bordo != 0) {
                if (segnala_dati && (ih < imin || ih > imax) && p.tipo != 0)
                    DatiPDCInsufficienti = -1;
            }
            if (jc != 0) {
                const float Plo = ValoreAMandata(potenze, g, ih, jc, p.theta_des);
                const float Phi = ValoreAMandata(potenze, g, ih, jc + 1, p.theta_des);
                r.potenza_PDC_bin[b][m] = InterpolaLineare(Plo, tc(jc), Phi, tc(jc + 1), ts);
            } else if (jp_bordo != 0) {
                r.potenza_PDC_bin[b][m] = ValoreAMandata(potenze, g, ih, jp_bordo, p.theta_des);
            }
            const float q = r.ore_bin[b][m] > 0 ? r.fabbisogno_bin[b][m] / r.ore_bin[b][m] : 0;
            if (r.potenza_PDC_bin[b][m] > 0 && r.fabbisogno_bin_limiti[b][m] > 0)
                r.fattore_carico_bin[b][m] = q / r.potenza_PDC_bin[b][m];
            if (r.fabbisogno_bin_limiti[b][m] > 0 && jp_freddo != 0) {
                r.fuori_sotto[m] = std::max(r.fuori_sotto[m], tc(jp_freddo) - ts);
                r.fuori_sopra[m] = std::max(r.fuori_sopra[m], ts - tc(jp_caldo));
            }

            // Second-law efficiency along row 1's declared points, the edge's beyond them.
            int je = 0;
            for (int j = 1; j <= 7; ++j)
                if (r.rendimento_II_griglia[1][std::size_t(j)] > 0 && r.rendimento_II_griglia[1][std::size_t(j + 1)] > 0 &&
                    tc(j) <= ts && ts <= tc(j + 1))
                    je = j;
            const int je_bordo = je != 0 || je_freddo == 0 ? 0 : ts < tc(je_freddo) ? je_freddo : ts > tc(je_caldo) ? je_caldo : 0;
            if (je != 0) {
                const float elo = ValoreAMandata(r.rendimento_II_griglia, g, ih, je, p.theta_des);
                const float ehi = ValoreAMandata(r.rendimento_II_griglia, g, ih, je + 1, p.theta_des);
                r.rendimento_II_bin[b][m] = InterpolaLineare(elo, tc(je), ehi, tc(je + 1), ts);
            } else if (je_bordo != 0) {
                r.rendimento_II_bin[b][m] = ValoreAMandata(r.rendimento_II_griglia, g, ih, je_bordo, p.theta_des);
            }

            // The heat pump covers its load up to its capacity over the bin's hours; the rest is
            // left to the back-up generator.
            const float libero = b < BinPDCACS ? std::clamp(1 - p.occupato[std::size_t(b)][m], 0.0f, 1.0f) : 1.0f;
            const float copribile = std::max(r.potenza_PDC_bin[b][m], 0.0f) * r.ore_bin[b][m] * libero;
            r.fabbisogno_soddisfacibile_bin[b][m] = std::min(r.fabbisogno_bin_limiti[b][m], copribile);
        }
    }

    const float Cc = p.acqua_calda ? 1.0f : g.FattoreCc;
    // A bin the pump heats at a COP of 0 would make heat from no electricity.
    bool senza_cop = false;
    for (int m = 1; m <= MesiAnno; ++m) {
        float cop_precedente = 0;
        for (int b = 0; b < N; ++b) {
            const float tb = p.sorgente_propria ? p.theta_sorgente[m] : float(TemperaturaPrimoBinPDC + b);
            r.Q_soddisfatto[m] += r.fabbisogno_soddisfacibile_bin[b][m] * 3.6f;
            if (r.fabbisogno_bin_limiti[b][m] <= 0)
                continue;
            if (tb < p.theta_des) {
                r.COP_max_bin[b][m] = (p.theta_des + 273.15f) / (p.theta_des - tb);
                r.COP_effettivo_bin[b][m] = r.COP_max_bin[b][m] * r.rendimento_II_bin[b][m];
                const float CR = r.fattore_carico_bin[b][m];
                const float eff = r.COP_effettivo_bin[b][m];
                float cop = eff;
                if (p.acqua_calda) {
                    if (!(CR > g.CaricoMinimoDiModulazione))
                        cop = (p.tipo == 0 || p.tipo == 1) ? eff * (1 - (1 - CR) * g.FattoreCd) : (CR != 0 ? eff : 0);
                } else if (!(CR > g.CaricoMinimoDiModulazione || Cc == 1)) {
                    if (p.tipo == 0 || p.tipo == 1) {
                        cop = eff * (1 - Cc * (1 - CR));
                    } else {
                        const float den = Cc * CR + 1 - Cc;
                        cop = den != 0 ? eff * CR / den : 0;
                    }
                }
                r.COP_corretto_bin[b][m] = cop;
            } else {
                // At and above the design flow temperature the Carnot COP has no meaning: the bin
                // keeps the COP of the warmest colder bin, so the COP runs on continuously.
                r.COP_corretto_bin[b][m] = cop_precedente;
            }
            if (r.COP_corretto_bin[b][m] != 0) {
                cop_precedente = r.COP_corretto_bin[b][m];
                r.energia_ingresso_bin[b][m] = r.fabbisogno_soddisfacibile_bin[b][m] / r.COP_corretto_bin[b][m];
                r.E_ingresso[m] += r.energia_ingresso_bin[b][m] * 3.6f;
            }
            if (r.fabbisogno_soddisfacibile_bin[b][m] > 0 && !(r.COP_corretto_bin[b][m] > 0))
                senza_cop = true;
        }
    }

    const float fp = DatiProgetto.fp_n_ren_ele;
    for (int m = 1; m <= MesiAnno; ++m) {
        if (r.E_ingresso[m] != 0)
            r.COP_medio_mensile[m] = r.Q_soddisfatto[m] / r.E_ingresso[m];
        if (fp > 0)
            r.E_primaria[m] = r.E_ingresso[m] * fp;
    }
    return senza_cop;
}

// The heat pump's heat at a COP of 0 refuses the calculation: its declared COPs are missing.
void RifiutaCOPNullo(bool senza_cop, const QString &pompa)
{
    if (senza_cop && CalcoloRiferimentoInCorso != 1)
        impianto::NotaBloccante(QStringLiteral("Il COP della ") + pompa +
                                QStringLiteral(" non può essere nullo: indicare i COP dichiarati nelle prestazioni "
                                               "della pompa di calore"));
}

// Electricity of a heat pump's distribution pump of `watt` over `ore` hours in which the pump is asked
// `carico` MJ at a capacity of `kW`: a constant-speed pump run continuously draws its power the whole
// time; an intermittent or variable-speed one in proportion to the load factor, as the plant's
// distribution pump does. MJ.
float AusiliariDistribuzionePDC(const DatiPompaCalore &g, float kW, float ore, float carico)
{
    const float watt = g.ausiliari_distribuzione_potenza_elettrica;
    if (!(watt > 0) || !(ore > 0))
        return 0;
    float FC = 1;
    const bool sempre = g.ausiliari_distribuzione_modalita_funzionamento == 0 && g.ausiliari_distribuzione_velocita_funzionamento == 0;
    if (!sempre)
        FC = kW > 0 ? std::clamp(carico / 3.6f / (kW * ore), 0.0f, 1.0f) : 1.0f;
    return watt / 1000 * ore * FC * 3.6f;
}

} // namespace

void AzzeraRisultatiPDC()
{
    FreddoPompeCalore &f = Stato().freddo_pdc;
    f.pdc = {};
    f.pdc_acs_risc = {};
    f.Hmese = {};
    f.sigma_mese = {};
    f.delta_sigma_max = {};
    f.energia_ambiente_PDC = {};
    f.energia_ambiente_PDC_W = {};
    f.ausiliari_distribuzione_PDC = f.ausiliari_sorgente_PDC = f.ausiliari_sorgente_PDC_W = {};
    f.E_PDC_primaria_totale = 0;
    f.coefficienti_raffrescamento_PDC = {};
    Fattore_rid_tempo_UTA_potenza_collegamento_combustione = {};
    Fattore_rid_tempo_UTA_potenza_collegamento_PDC = {};
}

namespace {

// The hot water that the heating heat pump makes: its sink is the storage's temperature, or the
// delivery's without a storage. The heat pump heats the water up to the highest hot-sink temperature
// it declares (and no higher than its hot-water switch-off limit when one is given); the back-up gives
// the rest of the rise from the mains temperature.
struct ACSPompaCalore {
    float theta_pdc = 0;   // the heat pump's sink temperature for the hot water
    float quota = 1;       // share of the hot water's heat that the heat pump can give
};

ACSPompaCalore ACSDellaPompaCalore(const TipoDatiProgetto &d, const DatiPompaCalore &g)
{
    const float theta_w = d.acqua_calda_accumulo == 1 && d.acqua_calda_accumulo_theta_s > 0 ? d.acqua_calda_accumulo_theta_s
                                                                                            : d.Progetto_TempErog;
    float theta_max = -1000;
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 8; ++j)
            if (Dichiarata(g, i, j))
                theta_max = std::max(theta_max, g.temperaturePozzoCaldo[std::size_t(i)]);
    if (g.TlimDisACS > 0)
        theta_max = std::min(theta_max, g.TlimDisACS);
    ACSPompaCalore a;
    a.theta_pdc = std::min(theta_w, theta_max);
    const float rete = d.Progetto_TempRete;
    if (theta_w > rete && a.theta_pdc < theta_w)
        a.quota = std::clamp((a.theta_pdc - rete) / (theta_w - rete), 0.0f, 1.0f);
    return a;
}

} // namespace

// Ledger: pompe_calore.md rows 1, 2.
void CalcolaPDCBin()
{
    TracciaPasso("CalcolaPDCBin");
    PreparaDatiRaffrescamentoPDC();
    FreddoPompeCalore &f = Stato().freddo_pdc;
    const TipoDatiProgetto &d = DatiProgetto;
    // Space heating with the unit's coil (the heating chain gives it through the distribution), less
    // what a biomass generator beside it covers, on the heating bins; the hot water the heat pump makes
    // on bins of its own, every month of the year (what the biomass generator gives beyond the heating
    // lowers it).
    const bool biomassa = d.rinnovabili_biomasse != 0 && d.tipog.trimmed() != QLatin1String("B");
    const bool acs = d.ACSInRisc == 1;
    SerieMesi carico{}, carico_W{};
    for (int m = 1; m <= MesiAnno; ++m) {
        const float riscaldamento = Qgn_out_Mese[m] - (biomassa ? Q_gn_out_bio[m] : 0.0f);
        carico[m] = std::max(riscaldamento, 0.0f);
        if (acs)
            carico_W[m] = std::max(QW_integrazione[m] + std::min(riscaldamento, 0.0f), 0.0f);
    }
    f.pdc = {};
    f.pdc_acs_risc = {};
    f.Hmese = f.delta_sigma_max = f.sigma_mese = f.energia_ambiente_PDC = f.energia_ambiente_PDC_W = {};
    f.E_PDC_ingresso_totale = f.E_PDC_primaria_totale = 0;
    DatiPDCInsufficienti = 0;

    CalcolaStatisticheTemperatura();
    // A pump making both services runs them in turn in the same hours: the hot water first, as
    // UNI/TS 11300-4 orders a combined service, and the heating in the hours each bin has left.
    ParametriBin p;
    if (acs) {
        const ACSPompaCalore a = ACSDellaPompaCalore(d, d.dati11300.pompa_calore);
        ParametriBin w;
        w.griglia = d.dati11300.pompa_calore;
        // The upper cut-off is the heating's: the hot water is made in the warm months too.
        w.griglia.TlimPozzoCaldo = std::numeric_limits<float>::max();
        w.tipo = d.dati11300.ComboTipologiaSistema;
        ImpostaSorgente(w);
        w.theta_des = a.theta_pdc;
        w.acqua_calda = true;
        for (int m = 1; m <= MesiAnno; ++m) {
            w.giorni[m] = float(GGme_acs[m]);
            w.carico[m] = a.quota * carico_W[m];
        }
        CalcoloBinPDC<BinPDCACS> &r = f.pdc_acs_risc;
        RifiutaCOPNullo(CalcolaBin(r, w, false), QStringLiteral("pompa di calore"));
        for (int m = 1; m <= MesiAnno; ++m)
            for (int b = 0; b < BinPDCACS; ++b)
                if (r.potenza_PDC_bin[std::size_t(b)][m] > 0 && r.ore_bin[std::size_t(b)][m] > 0)
                    p.occupato[std::size_t(b)][m] = r.fabbisogno_soddisfacibile_bin[std::size_t(b)][m] /
                                                    r.potenza_PDC_bin[std::size_t(b)][m] / r.ore_bin[std::size_t(b)][m];
    }
    p.griglia = d.dati11300.pompa_calore;
    p.tipo = d.dati11300.ComboTipologiaSistema;
    ImpostaSorgente(p);
    p.theta_des = p.griglia.TempProgettoMandata;
    p.theta_i = ZoneTermiche[1].temperatura_interna;
    for (int m = 1; m <= MesiAnno; ++m) {
        p.giorni[m] = float(GGme[m]);
        p.carico[m] = carico[m];
    }
    RifiutaCOPNullo(CalcolaBin(f.pdc, p, true), QStringLiteral("pompa di calore"));
    f.ausiliari_distribuzione_PDC = f.ausiliari_sorgente_PDC = f.ausiliari_sorgente_PDC_W = {};
    for (int m = 1; m <= MesiAnno; ++m) {
        f.ausiliari_distribuzione_PDC[m] = AusiliariDistribuzionePDC(p.griglia, d.resa, 24.0f * float(GGme[m]), carico[m]);
        f.ausiliari_sorgente_PDC[m] = PompaSorgente(p.griglia, p.tipo, OreFunzionamento(f.pdc, m));
        if (acs)
            f.ausiliari_sorgente_PDC_W[m] = PompaSorgente(p.griglia, p.tipo, OreFunzionamento(f.pdc_acs_risc, m));
    }
    for (int m = 1; m <= MesiAnno; ++m) {
        f.pdc.Q_integrazione[m] = carico[m] - f.pdc.Q_soddisfatto[m];
        f.pdc.richiesta[m] = carico[m];
        if (carico[m] > 0) {
            // The heat pump's circuit runs for the share it covers, the back-up's for the rest.
            Fattore_rid_tempo_UTA_potenza_collegamento_PDC[m] = f.pdc.Q_soddisfatto[m] / carico[m];
            Fattore_rid_tempo_UTA_potenza_collegamento_combustione[m] = 1 - Fattore_rid_tempo_UTA_potenza_collegamento_PDC[m];
        }
    }

    if (acs) {
        CalcoloBinPDC<BinPDCACS> &r = f.pdc_acs_risc;
        for (int m = 1; m <= MesiAnno; ++m) {
            r.Q_integrazione[m] = carico_W[m] - r.Q_soddisfatto[m];
            r.richiesta[m] = carico_W[m];
            f.pdc.richiesta[m] += carico_W[m];
            f.energia_ambiente_PDC_W[m] = r.Q_soddisfatto[m] - r.E_ingresso[m];
            f.pdc.Q_soddisfatto[m] += r.Q_soddisfatto[m];
            f.pdc.Q_integrazione[m] += r.Q_integrazione[m];
            f.pdc.E_ingresso[m] += r.E_ingresso[m];
            f.pdc.E_primaria[m] += r.E_primaria[m];
            f.pdc.COP_medio_mensile[m] = f.pdc.E_ingresso[m] != 0 ? f.pdc.Q_soddisfatto[m] / f.pdc.E_ingresso[m] : 0.0f;
        }
    }

    for (int m = 1; m <= MesiAnno; ++m) {
        f.E_PDC_primaria_totale += f.pdc.E_primaria[m];
        f.energia_ambiente_PDC[m] = f.pdc.Q_soddisfatto[m] - f.pdc.E_ingresso[m];
        f.E_PDC_ingresso_totale += f.pdc.E_ingresso[m];
    }
    if (FileSviluppatoreAttivi())
        ScriviRisultatiPDC();
}

namespace {

// The months of `r` whose bins with load lie more than 5 K beyond the declared source temperatures,
// with how far: "gennaio 6,5 K sotto la più fredda, luglio 13,0 K sopra la più calda"; empty when none.
template <int N> QString MesiFuoriDatiDichiarati(const CalcoloBinPDC<N> &r)
{
    constexpr float limite = 5;
    QStringList mesi;
    const auto K = [](float v) { return QLocale().toString(v, 'f', 1) + QStringLiteral(" K"); };
    for (int m = 1; m <= MesiAnno; ++m) {
        if (r.fuori_sotto[m] > limite)
            mesi << NomeMese(m - 1) + QLatin1Char(' ') + K(r.fuori_sotto[m]) + QStringLiteral(" sotto la più fredda");
        if (r.fuori_sopra[m] > limite)
            mesi << NomeMese(m - 1) + QLatin1Char(' ') + K(r.fuori_sopra[m]) + QStringLiteral(" sopra la più calda");
    }
    return mesi.join(QStringLiteral(", "));
}

} // namespace

QString AvvisoPDCFuoriDatiDichiarati(PompaCaloreBin pompa)
{
    const FreddoPompeCalore &f = Stato().freddo_pdc;
    QString nome, mesi;
    switch (pompa) {
    case PompaCaloreBin::Riscaldamento:
        nome = QStringLiteral("Pompa di calore per il riscaldamento");
        mesi = MesiFuoriDatiDichiarati(f.pdc);
        break;
    case PompaCaloreBin::ACSRiscaldamento:
        nome = QStringLiteral("Pompa di calore per l'ACS prodotta dall'impianto di riscaldamento");
        mesi = MesiFuoriDatiDichiarati(f.pdc_acs_risc);
        break;
    case PompaCaloreBin::ACS:
        nome = QStringLiteral("Pompa di calore ACS");
        mesi = MesiFuoriDatiDichiarati(f.pdc_acs);
        break;
    }
    if (mesi.isEmpty())
        return {};
    return nome + QStringLiteral(": la temperatura della sorgente fredda esce di oltre 5 K dall'intervallo delle "
                                 "temperature delle prestazioni dichiarate; le prestazioni sono estrapolate e meno "
                                 "attendibili (UNI/TS 11300-4) in ") + mesi;
}

float QuotaIntegrazioneACSPDC(int m)
{
    const float totale = Q_PDC_integrazione[m];
    return totale > 0 ? std::clamp(Q_PDC_integrazione_W[m] / totale, 0.0f, 1.0f) : 0.0f;
}

// Ledger: pompe_calore.md rows 1, 2.
void CalcolaPDCBinACS()
{
    TracciaPasso("CalcolaPDCBinACS");
    FreddoPompeCalore &f = Stato().freddo_pdc;
    f.pdc_acs = {};
    f.Q_PDC_ACS_coperto = f.fabbisogno_ACS_distribuito = {};
    DatiPDCInsufficienti = 0;

    CalcolaStatisticheTemperatura();
    // Like the heating pump's hot water, it heats the water to the store's temperature (the delivery's
    // without a store), as far as its grid goes; the rest of the rise is the back-up's.
    const ACSPompaCalore a = ACSDellaPompaCalore(DatiProgetto, DatiProgetto.dati11300_ACS.pompa_calore);
    ParametriBin p;
    p.griglia = DatiProgetto.dati11300_ACS.pompa_calore;
    p.tipo = DatiProgetto.dati11300_ACS.ComboTipologiaSistema;
    ImpostaSorgente(p);
    p.theta_des = a.theta_pdc;
    p.acqua_calda = true;
    for (int m = 1; m <= MesiAnno; ++m) {
        p.giorni[m] = float(GGme_acs[m]);
        p.carico[m] = a.quota * (QW_gn_out[m] - Q_sol_out[m]);
    }
    RifiutaCOPNullo(CalcolaBin(f.pdc_acs, p, false), QStringLiteral("pompa di calore per ACS"));
    f.ausiliari_distribuzione_PDC_ACS = f.ausiliari_sorgente_PDC_ACS = {};
    for (int m = 1; m <= MesiAnno; ++m) {
        f.ausiliari_distribuzione_PDC_ACS[m] =
            AusiliariDistribuzionePDC(p.griglia, DatiProgetto.resaACS, 24.0f * float(GGme_acs[m]), std::max(p.carico[m], 0.0f));
        f.ausiliari_sorgente_PDC_ACS[m] = PompaSorgente(p.griglia, p.tipo, OreFunzionamento(f.pdc_acs, m));
    }

    for (int m = 1; m <= MesiAnno; ++m) {
        f.Q_PDC_ACS_coperto[m] = f.pdc_acs.Q_soddisfatto[m];
        for (int b = 0; b < BinPDCACS; ++b)
            f.fabbisogno_ACS_distribuito[m] += f.pdc_acs.fabbisogno_bin[b][m] * 3.6f;
        // Solar output above the need leaves nothing to another generator.
        f.pdc_acs.Q_integrazione[m] = std::max(QW_gn_out[m] - f.pdc_acs.Q_soddisfatto[m] - Q_sol_out[m], 0.0f);
    }
    if (FileSviluppatoreAttivi())
        ScriviRisultatiPDCACS();
}

namespace {

DatiInstallazioneEER InstallazioneEER(const DatiImpianto11300 &d)
{
    return {d.ComboVelocitaVentilatore, d.ComboFattoreSporcamento, d.lunghezza_equivalente,
            d.percentuale_portata_nominale_interna, d.percentuale_portata_nominale_esterna, d.percentuale_portata_acqua,
            d.percentuale_portata_glicole, d.differenza_temperatura_riferimento, d.valvola_press_term};
}

bool GrigliaVuota(const DatiPompaCalore &g)
{
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 8; ++j)
            if (g.potenze_termiche_[std::size_t(i)][std::size_t(j)] > 0 || g.COP_[std::size_t(i)][std::size_t(j)] > 0)
                return false;
    return true;
}

} // namespace

void PreparaDatiRaffrescamentoPDC()
{
    DatiImpianto11300 &d = DatiProgetto.dati11300;
    FreddoPompeCalore &f = Stato().freddo_pdc;
    const int tipo = d.ComboTipologiaSistema;
    if (tipo >= 0 && tipo <= 3) {
        static constexpr std::array<float, 6> espansione{0.94f, 0.85f, 0.73f, 0.50f, 0.26f, 0.14f};
        static constexpr std::array<float, 6> idronici{0.95f, 0.94f, 0.87f, 0.71f, 0.46f, 0.29f};
        const auto &r = tipo <= 1 ? espansione : idronici;
        for (int k = 5; k <= 10; ++k)
            d.EER[std::size_t(k)] = d.EER[4] * r[std::size_t(k - 5)];
    }
    f.coefficienti_raffrescamento_PDC = CoefficientiInstallazioneEER(tipo, InstallazioneEER(d));
    f.EER_PDC = d.EER;
}

bool ZonaRaffrescataDallaPDC(int z)
{
    return ZonaTermicaInUso(z) && ZoneTermiche[std::size_t(z)].raffrescamento.impianto_installato != 1;
}

void CorreggiPrestazioniPDC()
{
    TracciaPasso("CorreggiPrestazioniPDC");
    const DatiImpianto11300 &d = DatiProgetto.dati11300;
    if (d.pompa_calore.CheckPDC_raffrescamento != 1)
        return;
    FreddoPompeCalore &f = Stato().freddo_pdc;
    const int tipo = d.ComboTipologiaSistema;
    // The reference building cools at the decree's efficiencies, as a chiller of the same kind.
    const bool riferimento = CalcoloRiferimentoInCorso == 1;
    // The heat pump cools the zones without a cooling plant of their own; each zone's own chiller keeps
    // its zone (UNI/TS 11300-3: each zone's requirement by the generator that serves it), so the
    // chillers' sums stay and the heat pump's are added to them. Each zone it serves cools through its
    // own terminals and control at its own indoor temperature, as it does when the same machine is
    // typed as its chiller; the machine's load is that of the zones it serves.
    const auto &eta = f.coefficienti_raffrescamento_PDC;
    const auto &te = DatiProgetto.DatiClimatici.temperature_esterne;
    for (int m = 1; m <= MesiAnno; ++m) {
        const float D = f.GG_raffrescamento_edificio[m];
        if (!(D > 0))
            continue;
        std::array<float, MaxZoneCalcolo + 1> richiesta{};
        float l_e_pdc = 0, l_rg_pdc = 0, QC_r_pdc = 0, fabbisogno = 0;
        for (int z = 1; z <= MaxZoneCalcolo; ++z) {
            if (!ZonaRaffrescataDallaPDC(z))
                continue;
            const RaffrescamentoZona &r = ZoneTermiche[std::size_t(z)].raffrescamento;
            const float Q = f.Q_C_impianto[m][z];
            const float eta_e = riferimento ? RendimentoUtilizzazioneRaffrescamentoRiferimento(tipo)
                                            : RendimentoEmissioneRaffrescamento(r.ComboTipologiaTerminali);
            const float eta_rg = riferimento ? 1.0f : RendimentoRegolazioneRaffrescamento(r.ComboTipologiaRegolazione);
            const float l_e = Q * (1 - eta_e) / eta_e;
            const float l_rg = (Q + l_e) * (1 - eta_rg) / eta_rg;
            richiesta[std::size_t(z)] = Q + l_e + l_rg;
            fabbisogno += Q;
            l_e_pdc += l_e;
            l_rg_pdc += l_rg;
            QC_r_pdc += richiesta[std::size_t(z)];
        }
        const float Qmax_pdc = DatiProgetto.resa * D * 24 * 3.6f;
        const float F = Qmax_pdc > 0 ? 100 * QC_r_pdc / Qmax_pdc : 0;
        const float EER_carico = eta[2] * eta[3] * eta[4] * eta[5] * eta[6] * eta[7] * EERCaricoParziale(f.EER_PDC, F);
        float elettricita = 0;
        for (int z = 1; z <= MaxZoneCalcolo; ++z) {
            if (!(richiesta[std::size_t(z)] > 0))
                continue;
            const float theta_i = ZoneTermiche[std::size_t(z)].raffrescamento.temperatura_raffrescamento;
            const float theta_m = TemperaturaLatoMacchinaEER(tipo, theta_i > 0 ? theta_i : theta_int_set_C);
            const float EER_eff =
                riferimento ? EERRiferimento : CoefficienteCorrezioneEER(tipo, te[std::size_t(m)], theta_m, F) * EER_carico;
            if (EER_eff > 0)
                elettricita += richiesta[std::size_t(z)] / EER_eff;
        }
        RegistraBilancioRaffrescamento(m, {true, fabbisogno, l_e_pdc, l_rg_pdc, QC_r_pdc, elettricita, Qmax_pdc});
        f.QC_l_e_k[m] += l_e_pdc;
        f.QC_l_rg_k[m] += l_rg_pdc;
        f.QC_r[m] += QC_r_pdc;
        f.Qmax[m] += Qmax_pdc;
        f.Qe_l[m] += elettricita;
        if (DatiProgetto.fp_n_ren_ele > 0)
            f.QC_P[m] = f.Qe_l[m] * DatiProgetto.fp_n_ren_ele;
    }
}

bool CaricaPrestazioniPDCPredefinite()
{
    if (!GrigliaVuota(DatiProgetto.dati11300.pompa_calore))
        return false;
    CaricaGrigliaPDCPredefinita(DatiProgetto.resa);
    return true;
}

bool CaricaPrestazioniPDCInterventoPredefinite()
{
    if (!GrigliaVuota(DatiProgetto.miglioramenti.dati11300.pompa_calore))
        return false;
    CaricaGrigliaPDCInterventoPredefinita(DatiProgetto.miglioramenti.resa);
    return true;
}
