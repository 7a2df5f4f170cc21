// Each zone's heating and cooling season from its whole-month balance, the legal heating period and the
// calendar; the outdoor temperature of a month's days in a season.
#include "engine/stagione_zona.h"

#include "engine/ambiente_calcolo.h"
#include "engine/freddo_pdc.h"
#include "engine/slot_in_uso.h"
#include "engine/stato_servizi.h"
#include "model/calcoli.h"
#include "model/progetto.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

bool ZonaInUso(int z) { return ZonaTermicaInUso(z); }

float Giorni(int m) { return float(GGme_acs[m]); }

float TemperaturaEsterna(int m) { return DatiProgetto.DatiClimatici.temperature_esterne[std::size_t(m)]; }

// Fraction of month m in the season for the monthly ratio r (months 0 and 13 wrap round) and the limit.
struct RapportiMese {
    float inizio, fine, minore, maggiore;
};

RapportiMese Rapporti(const std::array<float, 14> &r, int m)
{
    const float s = (r[std::size_t(m - 1)] + r[std::size_t(m)]) / 2;
    const float e = (r[std::size_t(m)] + r[std::size_t(m + 1)]) / 2;
    return {s, e, std::min(s, e), std::max(s, e)};
}

// Share of the half month between the month's middle (ratio rm) and one of its ends (rb) that lies below
// the limit, the ratio linear between them.
float MetaInStagione(float rm, float rb, float limite)
{
    if (rm <= limite && rb <= limite)
        return 1;
    if (rm > limite && rb >= limite)
        return 0;
    return rm <= limite ? (limite - rm) / (rb - rm) : (limite - rb) / (rm - rb);
}

float FrazioneStagione(const std::array<float, 14> &r, int m, float limite)
{
    // Each half of the month on its own: a month may cross the limit in both halves (its middle above
    // the limit and both ends below, or the reverse).
    const RapportiMese q = Rapporti(r, m);
    const float rm = r[std::size_t(m)];
    const float f = (MetaInStagione(rm, q.inizio, limite) + MetaInStagione(rm, q.fine, limite)) / 2;
    return std::clamp(f, 0.0f, 1.0f);
}

// Days of month m (of d) in the season that lie from day `da` to day `a` (days from the month's start):
// each half's part below the limit sits at the half's middle side where the month's middle is below it,
// at the month's end side otherwise.
float GiorniStagioneEntro(const std::array<float, 14> &r, int m, float limite, float d, float da, float a)
{
    const RapportiMese q = Rapporti(r, m);
    const float rm = r[std::size_t(m)];
    const float meta = d / 2;
    const float q1 = std::clamp(MetaInStagione(rm, q.inizio, limite), 0.0f, 1.0f) * meta;
    const float q2 = std::clamp(MetaInStagione(rm, q.fine, limite), 0.0f, 1.0f) * meta;
    const bool centro = rm <= limite;
    const float parti[2][2] = {{centro ? meta - q1 : 0.0f, centro ? meta : q1},
                               {centro ? meta : d - q2, centro ? meta + q2 : d}};
    float giorni = 0;
    for (const auto &p : parti)
        giorni += std::max(std::min(p[1], a) - std::max(p[0], da), 0.0f);
    return giorni;
}

} // namespace

float TemperaturaMediaGiorni(int m, float da, float a)
{
    const int prima = m == 1 ? MesiAnno : m - 1;
    const int dopo = m == MesiAnno ? 1 : m + 1;
    const float d = Giorni(m), meta = d / 2;
    // The line between two months' middles at day t of month m.
    const auto valore = [&](float t) {
        return t <= meta ? InterpolaLineare(TemperaturaEsterna(prima), -Giorni(prima) / 2, TemperaturaEsterna(m), meta, t)
                         : InterpolaLineare(TemperaturaEsterna(m), meta, TemperaturaEsterna(dopo), d + Giorni(dopo) / 2, t);
    };
    da = std::clamp(da, 0.0f, d);
    a = std::clamp(a, da, d);
    if (!(a > da))
        return valore(da);
    // Linear on each side of the middle: each piece's mean is the value at its own middle.
    double somma = 0;
    const float pezzi[2][2] = {{da, std::min(a, meta)}, {std::max(da, meta), a}};
    for (const auto &p : pezzi)
        if (p[1] > p[0])
            somma += double(p[1] - p[0]) * valore((p[0] + p[1]) / 2);
    return float(somma / double(a - da));
}

float TemperaturaMeseParziale(int m, float giorni_prima, float giorni)
{
    const float d = Giorni(m);
    return giorni_prima > 0 ? TemperaturaMediaGiorni(m, 0, giorni) : TemperaturaMediaGiorni(m, d - giorni, d);
}

namespace {

// The outdoor temperature of zone z's days of a season in month m: the monthly mean over the whole
// month, the partial month's rule over part of it; NaN without days.
float TemperaturaGiorniZona(TemperatureMesiParziali &parziali, const MesiZone &giorni, int z, int m)
{
    const float G = giorni[m][z];
    if (!(G > 0))
        return std::numeric_limits<float>::quiet_NaN();
    if (G >= Giorni(m))
        return TemperaturaEsterna(m);
    return parziali.Temperatura(m, giorni[m == 1 ? MesiAnno : m - 1][z], G);
}

} // namespace

void CalcolaDateStagioneRaffrescamento(const std::array<float, 13> &giorni)
{
    // The days are those of a year of 365, as the monthly calendar counts them. The season's first
    // month holds its days at its end and its last month at its start; a season inside one month
    // lies at the month's end before August and at its start from August on, so it never ends
    // before it begins.
    FreddoPompeCalore &f = Stato().freddo_pdc;
    f.primo_giorno_raffrescamento = {};
    f.ultimo_giorno_raffrescamento = {};
    int primo = 0, ultimo = 0;
    for (int m = 1; m <= MesiAnno; ++m)
        if (giorni[std::size_t(m)] > 0) {
            primo = primo == 0 ? m : primo;
            ultimo = m;
        }
    if (primo == 0)
        return;
    const auto giorni_mese = [](int m) { return QDate(2009, m, 1).daysInMonth(); };
    const auto n = [&](int m) { return std::clamp(int(giorni[std::size_t(m)]), 1, giorni_mese(m)); };
    if (primo == ultimo && primo < 8) {
        f.primo_giorno_raffrescamento = QDate(2009, primo, giorni_mese(primo) - n(primo) + 1);
        f.ultimo_giorno_raffrescamento = QDate(2009, primo, giorni_mese(primo));
    } else if (primo == ultimo) {
        f.primo_giorno_raffrescamento = QDate(2009, primo, 1);
        f.ultimo_giorno_raffrescamento = QDate(2009, primo, n(primo));
    } else {
        f.primo_giorno_raffrescamento = QDate(2009, primo, giorni_mese(primo) - n(primo) + 1);
        f.ultimo_giorno_raffrescamento = QDate(2009, ultimo, n(ultimo));
    }
}

namespace {

StagioneZona StagioneZonaCalcolata(const IngressoStagioneZona &in)
{
    StagioneZona out;
    const float aH = in.a_H, aC = in.a_C;
    const float limite_H = aH != 0 ? (aH + 1) / aH : 0;
    // As a_C falls to 0 the cooling limit (a_C + 1) / a_C grows without bound: every month is in the
    // cooling season (its utilisation factor is then 0 and its need the gains).
    const float limite_C = aC > 0 ? (aC + 1) / aC : std::numeric_limits<float>::infinity();
    const float senza_riscaldamento = std::numeric_limits<float>::infinity();
    std::array<float, 14> rH{}, rC{}, rH_segno{};
    // Each month by its own ratio: a month is never given another month's value.
    for (int m = 1; m <= MesiAnno; ++m) {
        const std::size_t k = std::size_t(m);
        const float Qgn = in.Q_gn[k], Qht = in.Q_ht_H[k];
        if (Qht != 0)
            out.rapporto_H[k] = Qgn / Qht;
        if (Qgn != 0)
            out.rapporto_C[k] = in.Q_ht_C[k] / Qgn;
        // The two ratios' signs read in reverse. A cooling ratio below 0 (the envelope brings heat in)
        // lies below any positive limit: the month is wholly in the cooling season. A heating month
        // whose heat transfer is negative, or nil beside its gains, needs no heat: its ratio lies above
        // any limit, and the half months toward it are out of the season as it is.
        rH_segno[k] = out.rapporto_H[k];
        rH[k] = Qht < 0 || (Qht == 0 && Qgn > 0) ? senza_riscaldamento : out.rapporto_H[k];
        rC[k] = out.rapporto_C[k];
    }
    for (std::array<float, 14> *r : {&rH, &rC, &rH_segno}) {
        (*r)[0] = (*r)[12];
        (*r)[13] = (*r)[1];
    }
    const auto mostrati = [](const RapportiMese &r) { return LimitiRapporto{r.inizio, r.fine, r.minore, r.maggiore}; };
    for (int m = 1; m <= MesiAnno; ++m) {
        const std::size_t k = std::size_t(m);
        const float d = float(in.giorni_mese[k]);
        out.FH[k] = FrazioneStagione(rH, m, limite_H);
        out.FC[k] = FrazioneStagione(rC, m, limite_C);
        out.limiti_H[k] = mostrati(Rapporti(rH_segno, m));
        out.limiti_C[k] = mostrati(Rapporti(rC, m));
        out.giorni_H[k] = d * out.FH[k];
        out.giorni_H_interi[k] = std::floor(out.giorni_H[k]);
        // The computed season within the legal period's dates (DPR 412/93): its days that lie in the
        // period, not a count bounded by the period's.
        const float da = float(std::clamp(in.giorni_prima_legali[k], 0, in.giorni_mese[k]));
        const float a = std::min(da + float(std::max(in.giorni_legali[k], 0)), d);
        if (da == 0 && a >= d)
            out.GG_H[k] = out.giorni_H_interi[k];
        else
            out.GG_H[k] = std::floor(GiorniStagioneEntro(rH, m, limite_H, d, da, a) + 1e-4f);
        out.GG_C[k] = std::floor(d * out.FC[k]);
    }
    return out;
}

} // namespace

StagioneZona CalcolaStagioneZona(const IngressoStagioneZona &in)
{
    // The three passes of a building run ask each zone's season again, mostly of the same record: each
    // record's season is kept, by the record's bytes, in a small table of this thread.
    static_assert(sizeof(IngressoStagioneZona) == 6 * sizeof(std::array<float, 13>) + 2 * sizeof(float),
                  "the record is compared byte by byte: no padding");
    struct Voce {
        IngressoStagioneZona in;
        StagioneZona out;
        bool piena = false;
    };
    thread_local std::vector<Voce> voci;
    if (voci.empty())
        voci.resize(256);
    // Hashed eight bytes at a time (the record is compared whole below, so the hash only spreads).
    std::array<std::uint64_t, sizeof(IngressoStagioneZona) / 8> parole{};
    std::memcpy(parole.data(), &in, sizeof parole);
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (const std::uint64_t p : parole) {
        h = (h ^ p) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 32;
    }
    Voce &v = voci[std::size_t((h ^ (h >> 32)) & 255)];
    if (!v.piena || std::memcmp(&v.in, &in, sizeof in) != 0) {
        v.in = in;
        v.out = StagioneZonaCalcolata(in);
        v.piena = true;
    }
    return v.out;
}

void CalcolaStagioniZona()
{
    TracciaPasso("CalcolaStagioniZona");
    FreddoPompeCalore &f = Stato().freddo_pdc;
    StagioneRiscaldamento &st = Stato().stagione;
    GGme_raffrescamento = {};
    GGme_zona = {};
    f.temperature_esterne_effettive_zona = {};
    f.rapporto_H_mese = {};
    f.rapporto_C_mese = {};
    f.FH_zona = {};
    f.FC_zona = {};
    for (MesiZone *serie : {&f.rapporto_H_inizio_mese, &f.rapporto_H_fine_mese, &f.rapporto_H_minore,
                            &f.rapporto_H_maggiore, &f.rapporto_C_inizio_mese, &f.rapporto_C_fine_mese,
                            &f.rapporto_C_minore, &f.rapporto_C_maggiore})
        *serie = {};
    TemperatureMesiParziali parziali;
    for (int z = 1; z <= MaxZoneCalcolo; ++z) {
        if (!ZonaInUso(z))
            continue;
        IngressoStagioneZona in;
        for (int m = 1; m <= MesiAnno; ++m) {
            in.Q_gn[std::size_t(m)] = Q_gn_mese_intero[m][z];
            in.Q_ht_H[std::size_t(m)] = Q_ls_convenzionale[m][z];
            in.Q_ht_C[std::size_t(m)] = f.Q_ht_C_mese_intero[m][z];
            in.giorni_legali[std::size_t(m)] = GGme[m];
            in.giorni_prima_legali[std::size_t(m)] = st.giorni_prima_legali[m];
            in.giorni_mese[std::size_t(m)] = GGme_acs[m];
        }
        in.a_H = a_H[z];
        in.a_C = f.a_C[z];
        const StagioneZona s = CalcolaStagioneZona(in);
        for (int m = 1; m <= MesiAnno; ++m) {
            const std::size_t k = std::size_t(m);
            f.rapporto_H_mese[m][z] = s.rapporto_H[k];
            f.rapporto_C_mese[m][z] = s.rapporto_C[k];
            f.FH_zona[m][z] = s.FH[k];
            f.FC_zona[m][z] = s.FC[k];
            f.rapporto_H_inizio_mese[m][z] = s.limiti_H[k].inizio;
            f.rapporto_H_fine_mese[m][z] = s.limiti_H[k].fine;
            f.rapporto_H_minore[m][z] = s.limiti_H[k].minore;
            f.rapporto_H_maggiore[m][z] = s.limiti_H[k].maggiore;
            f.rapporto_C_inizio_mese[m][z] = s.limiti_C[k].inizio;
            f.rapporto_C_fine_mese[m][z] = s.limiti_C[k].fine;
            f.rapporto_C_minore[m][z] = s.limiti_C[k].minore;
            f.rapporto_C_maggiore[m][z] = s.limiti_C[k].maggiore;
            f.giorni_riscaldamento_zona[m][z] = s.giorni_H[k];
            f.giorni_riscaldamento_zona_interi[m][z] = s.giorni_H_interi[k];
            // The repeat of a building run takes the seasons its first run found, as the driver gives them.
            GGme_zona[m][z] = st.stagioni_imposte ? st.GGme_zona_salvati[m][z] : s.GG_H[k];
            GGme_raffrescamento[m][z] = st.stagioni_imposte ? st.GGme_raffrescamento_salvati[m][z] : s.GG_C[k];
        }

        // The outdoor temperature of each season's days, first heating then cooling, in one series.
        MesiZone &t = f.temperature_esterne_effettive_zona;
        for (int m = 1; m <= MesiAnno; ++m) {
            const float g = TemperaturaGiorniZona(parziali, GGme_zona, z, m);
            if (!std::isnan(g))
                t[m][z] = g;
        }
        for (int m = 1; m <= MesiAnno; ++m) {
            const float g = TemperaturaGiorniZona(parziali, GGme_raffrescamento, z, m);
            if (!std::isnan(g))
                t[m][z] = g;
        }
    }

    // The cooling days of the heating heat pump: the longest cooling season of the zones it cools, in
    // months with heating days too (each zone's need of the month is supplied over its cooling days);
    // and the first and last cooling day of the building.
    std::array<float, 13> massimo_C{};
    // Which zones count, asked once rather than for every month.
    std::array<signed char, MaxZoneCalcolo + 1> conta{};   // 1 in use, 2 also cooled by the heat pump
    for (int z = 1; z <= MaxZoneCalcolo; ++z)
        if (ZonaInUso(z))
            conta[std::size_t(z)] = ZonaRaffrescataDallaPDC(z) ? 2 : 1;
    for (int m = 1; m <= MesiAnno; ++m) {
        float maxC = -1000, maxC_pdc = 0;
        for (int z = 1; z <= MaxZoneCalcolo; ++z)
            if (conta[std::size_t(z)] != 0) {
                maxC = std::max(maxC, GGme_raffrescamento[m][z]);
                if (conta[std::size_t(z)] == 2)
                    maxC_pdc = std::max(maxC_pdc, GGme_raffrescamento[m][z]);
            }
        f.GG_raffrescamento_edificio[m] = maxC_pdc;
        massimo_C[std::size_t(m)] = std::max(maxC, 0.0f);
    }
    CalcolaDateStagioneRaffrescamento(massimo_C);
}
