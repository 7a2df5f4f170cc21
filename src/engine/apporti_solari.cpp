// Radiation to the sky of the structures facing outside and the monthly solar gains of the zones.

#include "engine/fabbisogno.h"
#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"
#include "engine/slot_in_uso.h"
#include "engine/stato_calcolo.h"
#include "model/calcoli.h"
#include "model/progetto.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const StrutturaEdiliziaTipo *TipoDi(const StrutturaEdilizia &s)
{
    if (s.struttura_tipo < 1 || s.struttura_tipo > MaxStruttureEdilizieTipo)
        return nullptr;
    return &StruttureEdilizieTipo[std::size_t(s.struttura_tipo)];
}

bool Vetrato(const StrutturaEdiliziaTipo &t)
{
    return GenereTipo(t) == 'V';
}

bool Opaco(const StrutturaEdiliziaTipo &t)
{
    return GenereTipo(t) == 'O';
}

bool ZonaUsata(int z)
{
    return z >= 1 && z <= MaxZoneTermiche && ZonaTermicaInUso(z);
}

bool ZonaNRUsata(int j)
{
    return j >= 1 && j <= MaxZoneNonRiscaldate && ZonaNonRiscaldataInUso(j);
}

// Column of the climate record's irradiation for an orientation; 0 for one without orientation ("NS"),
// which receives none.
int ColonnaIrraggiamento(const QString &esposizione)
{
    // "S " 3, "SE" and "SO" 4, "E " and "O " 5, "NE" and "NO" 6, "N " 7; read as two letters, once
    // per structure and run.
    if (esposizione.size() != 2)
        return 0;
    const char16_t a = esposizione[0].unicode(), b = esposizione[1].unicode();
    switch (a) {
    case u'S':
        return b == u' ' ? 3 : b == u'E' || b == u'O' ? 4 : 0;
    case u'E':
    case u'O':
        return b == u' ' ? 5 : 0;
    case u'N':
        return b == u' ' ? 7 : b == u'E' || b == u'O' ? 6 : 0;
    default:
        return 0;
    }
}

// A table of each structure cleared: in the building run that cleared the store only the rows of the
// structures in use can hold a value (2,000 rows of 13 months, at every pass).
void AzzeraPerStruttura(StruttureMesi &t)
{
    if (!RisultatiAzzeratiInQuestaRaccolta()) {
        t = {};
        return;
    }
    for (const int s : SlotUsatiCalcolo().strutture)
        if (std::size_t(s) < t.size())
            t[std::size_t(s)] = {};
}

bool Orizzontale(const StrutturaEdilizia &s)
{
    // "OZ" read as two letters: asked of every structure at each pass.
    const QString &e = s.esposizione;
    return e.size() == 2 && e[0] == u'O' && e[1] == u'Z';
}

// Emissivity of the external surface: opaque 0.9; glazing by the coating of its first window.
float Emissivita(const StrutturaEdiliziaTipo &t)
{
    if (!Vetrato(t))
        return 0.9f;
    static constexpr float rivestite[] = {0.2f, 0.15f, 0.1f, 0.05f};
    const int e = t.Serramenti[1].tipo_emiss;
    return e >= 1 && e <= 4 ? rivestite[e - 1] : 0.837f;
}

// Each month's air-sky temperature difference and the difference of their fourth powers (absolute),
// the same for every structure; the radiative coefficients of the few emissivities asked, each made once.
struct TemperatureCielo {
    std::array<float, 13> delta{}, quarte{};
    struct Coefficienti {
        float eps = 0;
        std::array<float, 13> hr{};
    };
    std::vector<Coefficienti> coefficienti;

    const std::array<float, 13> &Hr(float eps)
    {
        for (const Coefficienti &c : coefficienti)
            if (c.eps == eps)
                return c.hr;
        constexpr float sigma = 5.67e-8f;
        Coefficienti &c = coefficienti.emplace_back();
        c.eps = eps;
        for (int m = 1; m <= MesiAnno; ++m)
            if (delta[std::size_t(m)] != 0)
                c.hr[std::size_t(m)] = eps * sigma * quarte[std::size_t(m)] / delta[std::size_t(m)];
        return c.hr;
    }
};

TemperatureCielo DifferenzeCielo(const std::array<float, 13> &theta_sky)
{
    const SerieMensile &te = DatiProgetto.DatiClimatici.temperature_esterne;
    const auto quarta = [](float x) { return x * x * x * x; };
    TemperatureCielo c;
    for (int m = 1; m <= MesiAnno; ++m) {
        c.delta[std::size_t(m)] = te[m] - theta_sky[std::size_t(m)];
        c.quarte[std::size_t(m)] = quarta(te[m] + 273) - quarta(theta_sky[std::size_t(m)] + 273);
    }
    return c;
}

// Monthly heat flow to the sky of one structure facing outside, W.
std::array<float, 13> RadiazioneStruttura(const StrutturaEdilizia &s, const StrutturaEdiliziaTipo &t,
                                          TemperatureCielo &cielo)
{
    const float U = TrasmittanzaConChiusuraStruttura(s, t);
    const float Fr = Orizzontale(s) ? 1.0f : 0.5f;
    const std::array<float, 13> &hr = cielo.Hr(Emissivita(t));
    const float Fsh = FattoreSchermaturaCielo(s.angolo);
    std::array<float, 13> phi{};
    for (int m = 1; m <= MesiAnno; ++m) {
        const float delta = cielo.delta[std::size_t(m)];
        if (delta == 0)
            continue;
        phi[std::size_t(m)] = Fsh * Fr * t.resistenza_termica_sup_esterna * s.superficie * U * hr[std::size_t(m)] * delta;
    }
    return phi;
}

// Curves of the sky-view shading: (angle, value) points, linear between them, flat outside.
struct Punto { float angolo, valore; };
constexpr Punto CurvaD[] = {{0, 1.0f}, {10, 0.83f}, {20, 0.67f}, {30, 0.52f}, {40, 0.38f}};
constexpr Punto CurvaB[] = {{0, 1.0f}, {30, 0.8f}, {45, 0.72f}, {60, 0.65f}};
constexpr Punto CurvaC[] = {{0, 1.0f}, {30, 0.89f}, {45, 0.85f}, {60, 0.8f}};

template <std::size_t N> float Curva(const Punto (&p)[N], float a)
{
    if (a <= p[0].angolo)
        return p[0].valore;
    for (std::size_t k = 1; k < N; ++k) {
        if (a <= p[k].angolo)
            return InterpolaLineare(p[k - 1].valore, p[k - 1].angolo, p[k].valore, p[k].angolo, a);
    }
    return p[N - 1].valore;
}

} // namespace

std::vector<int> ZoneNonRiscaldateUsate()
{
    const RaccoltaSlotInUso raccolta;
    return SlotUsatiCalcolo().zoneNonRiscaldate;
}

NonRiscaldateAccoppiate::NonRiscaldateAccoppiate(const std::array<std::array<float, 13>, 101> &flussi)
{
    const std::vector<int> nonRiscaldate = ZoneNonRiscaldateUsate();
    std::vector<int> straordinarie;
    for (const int n : nonRiscaldate) {
        const std::array<float, 13> &f = flussi[std::size_t(n)];
        for (int m = 1; m <= MesiAnno; ++m)
            if (!(std::fabs(f[std::size_t(m)]) < 1e30f)) {
                straordinarie.push_back(n);
                break;
            }
    }
    indici_.reserve(nonRiscaldate.size());
    for (int z = 0; z <= MaxZoneTermiche; ++z) {
        inizio_[std::size_t(z)] = indici_.size();
        if (z < 1 || !ZonaTermicaInUso(z))
            continue;
        for (const int n : nonRiscaldate)
            if (B_trl_z[std::size_t(z)][std::size_t(n)] != 0 ||
                std::find(straordinarie.begin(), straordinarie.end(), n) != straordinarie.end())
                indici_.push_back(n);
    }
    inizio_[std::size_t(MaxZoneTermiche) + 1] = indici_.size();
}

float FattoreSchermaturaCielo(const float &angolo)
{
    return std::min(Curva(CurvaB, angolo), Curva(CurvaC, angolo)) * Curva(CurvaD, angolo);
}

void CalcolaAreaEquivalenteStruttura(int n)
{
    if (n < 1 || n > MaxStruttureEdilizie)
        return;
    StrutturaEdilizia &s = StruttureEdilizie[std::size_t(n)];
    s.angoloOrizz = std::clamp(s.angoloOrizz, 0.0f, 90.0f);
    s.angoloVert = std::clamp(s.angoloVert, 0.0f, 90.0f);
}

void CalcolaRadiazioneVersoCielo()
{
    TracciaPasso("CalcolaRadiazioneVersoCielo");
    if (InvolucroDeiPassi::Tenuto())
        return;
    AzzeraPerStruttura(Phi_r_struttura);
    Phi_r_zona = {};
    Phi_r_znr = {};
    Phi_r_znr_mese = {};
    std::array<float, 13> theta_sky{};
    for (int m = 1; m <= MesiAnno; ++m)
        theta_sky[std::size_t(m)] = 18 - 51.6f * std::exp(-DatiProgetto.DatiClimatici.pressioni[m] / 1000);

    TemperatureCielo cielo = DifferenzeCielo(theta_sky);
    const RaccoltaSlotInUso raccolta;
    for (const int s : SlotUsatiCalcolo().strutture) {
        const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
        if (st.adiacenza != AdiacenzaEsterno)
            continue;
        const int j = st.zona_termica - BaseCodiceZonaNonRiscaldata;
        const bool termica = ZonaUsata(st.zona_termica);
        if (!termica && !ZonaNRUsata(j))
            continue;
        const StrutturaEdiliziaTipo *t = TipoDi(st);
        if (!t)
            continue;
        const std::array<float, 13> phi = RadiazioneStruttura(st, *t, cielo);
        for (int m = 1; m <= MesiAnno; ++m) {
            Phi_r_struttura[std::size_t(s)][std::size_t(m)] = phi[std::size_t(m)];
            if (termica) {
                Phi_r_zona[std::size_t(st.zona_termica)][std::size_t(m)] += phi[std::size_t(m)];
            } else {
                Phi_r_znr[std::size_t(j)][std::size_t(m)] += phi[std::size_t(m)];
                Phi_r_znr_mese[std::size_t(m)][std::size_t(j)] += phi[std::size_t(m)];
            }
        }
    }
}

namespace {

// The solar gains' terms over the calendar month: they take no season.
void ApportiSolariMeseIntero()
{
    ApportiFabbisogno &f = Stato().fabbisogno;
    f.Q_sol_w_mese = {};
    f.Q_sol_op_mese = {};
    f.Q_sol_znr_mese = {};
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!ZonaUsata(z))
            continue;
        for (int m = 1; m <= MesiAnno; ++m) {
            const float Qw = f.Q_sol_w_zona[std::size_t(m)][std::size_t(z)];
            f.Q_sol_w_mese[std::size_t(m)][std::size_t(z)] = Energia(Qw, float(GGme_acs[m]));
            const float Sop = f.Q_sol_op_zona[std::size_t(m)][std::size_t(z)];
            const float Qznr = f.Q_sol_znr_zona[std::size_t(m)][std::size_t(z)];
            const float G = float(GGme_acs[m]);
            f.Q_sol_op_mese[std::size_t(m)][std::size_t(z)] = Energia(Sop, G) + Energia(Qznr, G);
            f.Q_sol_znr_mese[std::size_t(m)][std::size_t(z)] = Energia(Qznr, G);
        }
    }
}

} // namespace

void CalcolaApportiSolari(bool giorniZone)
{
    TracciaPasso("CalcolaApportiSolari");
    const auto termini = [giorniZone] {
        if (giorniZone)
            CalcolaApportiSolariGiorniZone();
        else
            ApportiSolariMeseIntero();
    };
    // The structures' gains are kept; their terms over the zones' days follow the pass's seasons.
    if (InvolucroDeiPassi::Tenuto()) {
        termini();
        return;
    }
    ApportiFabbisogno &f = Stato().fabbisogno;
    AzzeraPerStruttura(f.Q_sol_struttura);
    f.Q_sol_znr = {};
    f.Q_sol_w_zona = {};
    f.Q_sol_op_zona = {};

    const IrraggiamentiMensili &irr = DatiProgetto.DatiClimatici.irraggiamenti;
    // Glazed and opaque gains of each thermal zone, W.
    std::array<std::array<float, 101>, 13> &vetrati = f.Q_sol_w_zona, &opachi = f.Q_sol_op_zona;
    const RaccoltaSlotInUso raccolta;
    for (const int s : SlotUsatiCalcolo().strutture) {
        const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
        if (st.adiacenza != AdiacenzaEsterno)
            continue;
        const int z = st.zona_termica;
        const int j = z - BaseCodiceZonaNonRiscaldata;
        const bool termica = ZonaUsata(z);
        if (!termica && !ZonaNRUsata(j))
            continue;   // constant-temperature zones and zones not in use get nothing
        const StrutturaEdiliziaTipo *t = TipoDi(st);
        const int colonna = ColonnaIrraggiamento(st.esposizione);
        const bool vetrato = t && Vetrato(*t), opaco = t && Opaco(*t), orizzontale = Orizzontale(st);
        for (int m = 1; m <= MesiAnno; ++m) {
            float I = 0;
            if (orizzontale)
                I = irr[std::size_t(m)][1] + irr[std::size_t(m)][2];
            else if (colonna > 0)
                I = irr[std::size_t(m)][std::size_t(colonna)];
            const float Q = I * st.aree_equivalenti_Mese[std::size_t(m)] * 1e6f / 86400;
            f.Q_sol_struttura[std::size_t(s)][std::size_t(m)] = Q;
            if (!termica) {
                f.Q_sol_znr[std::size_t(m)][std::size_t(j)] += Q;
            } else if (vetrato) {
                vetrati[std::size_t(m)][std::size_t(z)] += Q;
            } else if (opaco) {
                opachi[std::size_t(m)][std::size_t(z)] += Q;
            }
        }
    }

    // Each zone's share of the unheated zones' gains and sky radiation, by its coupling: they take no
    // days, so the terms over the zones' days below are formed on them however often the days change.
    f.Q_sol_znr_zona = {};
    f.Phi_r_znr_zona = {};
    const std::vector<int> nonRiscaldate = ZoneNonRiscaldateUsate();
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!ZonaUsata(z))
            continue;
        for (int m = 1; m <= MesiAnno; ++m)
            for (const int j : nonRiscaldate) {
                const float b = B_trl_z[std::size_t(z)][std::size_t(j)];
                f.Q_sol_znr_zona[std::size_t(m)][std::size_t(z)] += f.Q_sol_znr[std::size_t(m)][std::size_t(j)] * b;
                f.Phi_r_znr_zona[std::size_t(m)][std::size_t(z)] += Phi_r_znr_mese[std::size_t(m)][std::size_t(j)] * b;
            }
    }

    termini();
}


void CalcolaApportiSolariSuiGiorniZone()
{
    ApportiFabbisogno &f = Stato().fabbisogno;
    f.Q_sol_w_risc = {};
    f.Q_sol_op_risc = {};
    f.Q_sol_op_risc_edificio = {};
    f.Q_sol_znr_risc = {};
    f.Q_sol_znr_raff = {};
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!ZonaUsata(z))
            continue;
        for (int m = 1; m <= MesiAnno; ++m) {
            const float Qw = f.Q_sol_w_zona[std::size_t(m)][std::size_t(z)];
            // Over the zone's heating days, as its losses.
            f.Q_sol_w_risc[std::size_t(z)][std::size_t(m)] = Energia(Qw, GGme_zona[m][z]);
            const float Sop = f.Q_sol_op_zona[std::size_t(m)][std::size_t(z)];
            const float Qznr = f.Q_sol_znr_zona[std::size_t(m)][std::size_t(z)];
            const float Gz = GGme_zona[m][z];
            f.Q_sol_op_risc[std::size_t(m)][std::size_t(z)] = Energia(Sop, Gz) + Energia(Qznr, Gz);
            f.Q_sol_op_risc_edificio[std::size_t(m)] += f.Q_sol_op_risc[std::size_t(m)][std::size_t(z)];
            f.Q_sol_znr_risc[std::size_t(z)][std::size_t(m)] = Energia(Qznr, Gz);
            f.Q_sol_znr_raff[std::size_t(m)][std::size_t(z)] = Energia(Qznr, GGme_raffrescamento[m][z]);
        }
    }
}

void CalcolaApportiSolariGiorniZone()
{
    ApportiSolariMeseIntero();
    CalcolaApportiSolariSuiGiorniZone();
}
