// Heat-transfer coefficients of the envelope: transmission toward outside, ground, constant-temperature
// and unheated zones, ventilation, the unheated zones' reduction and coupling factors, and the
// effective outdoor temperature of the months partly inside the heating season.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"
#include "engine/calcolo_terreno.h"
#include "engine/fabbisogno.h"
#include "engine/indici_verifiche.h"
#include "engine/slot_in_uso.h"
#include "engine/stagione_zona.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_servizi.h"
#include "model/calcoli.h"
#include "model/progetto.h"

#include <optional>
#include <vector>

namespace {

bool ZonaUsata(int z)
{
    return ZonaTermicaInUso(z);
}

bool ZonaNRUsata(int j)
{
    return ZonaNonRiscaldataInUso(j);
}

const StrutturaEdiliziaTipo *TipoDi(const StrutturaEdilizia &s)
{
    if (s.struttura_tipo < 1 || s.struttura_tipo > MaxStruttureEdilizieTipo)
        return nullptr;
    return &StruttureEdilizieTipo[std::size_t(s.struttura_tipo)];
}

bool Trasparente(const StrutturaEdiliziaTipo &t)
{
    return GenereTipo(t) == 'V';
}

// Whether a structure of a heated zone's envelope takes part in H'T: every one, but in a second-level
// renovation only those ticked as part of the works (DM 26/06/2015 asks H'T there of the surfaces the
// works involve). Outside that kind the tick is neither shown nor read.
bool ContaPerH_primo_T(const StrutturaEdilizia &st)
{
    return DatiProgetto.ambito2015 != 6 || st.contribuisceH_primo_T == 1;
}

// U of a glazed structure with its type's shutter: open 0.4 of the time, closed 0.6; an opaque one's own U.
float TrasmittanzaConChiusura(float U, const StrutturaEdiliziaTipo &t)
{
    if (!Trasparente(t))
        return U;
    const float Ush = U > 0 ? 1 / (1 / U + t.resistenza_tapparella) : 0.0f;
    return 0.4f * U + 0.6f * Ush;
}

// The placed structures in use and the bridges of each, in slot order; rebuilt for each step, since
// a step may follow a change of the project.
struct IndiceInvolucro {
    std::vector<int> strutture;                 // slots in use
    std::vector<int> inizioPonti;               // bridges of structure s: ponti[inizioPonti[s] .. inizioPonti[s+1])
    std::vector<int> ponti;

    IndiceInvolucro()
    {
        const RaccoltaSlotInUso raccolta;
        const SlotInUso &u = SlotUsatiCalcolo();
        strutture = u.strutture;
        std::vector<int> conta(MaxStruttureEdilizie + 2, 0);
        for (const int b : u.ponti) {
            const PonteTermico &p = PontiTermici[std::size_t(b)];
            if (p.struttura_edilizia >= 1 && p.struttura_edilizia <= MaxStruttureEdilizie)
                ++conta[std::size_t(p.struttura_edilizia) + 1];
        }
        inizioPonti.assign(MaxStruttureEdilizie + 2, 0);
        for (int s = 1; s <= MaxStruttureEdilizie + 1; ++s)
            inizioPonti[std::size_t(s)] = inizioPonti[std::size_t(s) - 1] + conta[std::size_t(s)];
        ponti.resize(std::size_t(inizioPonti.back()));
        std::vector<int> pos(inizioPonti.begin(), inizioPonti.end());
        for (const int b : u.ponti) {
            const PonteTermico &p = PontiTermici[std::size_t(b)];
            if (p.struttura_edilizia >= 1 && p.struttura_edilizia <= MaxStruttureEdilizie)
                ponti[std::size_t(pos[std::size_t(p.struttura_edilizia)]++)] = b;
        }
    }

    // psi x L of each bridge of structure s, in slot order.
    template <class F> void PerPonte(int s, F &&f) const
    {
        for (int n = inizioPonti[std::size_t(s)]; n < inizioPonti[std::size_t(s) + 1]; ++n) {
            const PonteTermico &p = PontiTermici[std::size_t(ponti[std::size_t(n)])];
            const float psi = p.ponte_tipo >= 1 && p.ponte_tipo <= MaxPontiTermiciTipo
                                  ? PontiTermiciTipo[std::size_t(p.ponte_tipo)].trasm_lin
                                  : 0.0f;
            f(psi * p.lunghezza);
        }
    }

    float SommaPonti(int s) const
    {
        float somma = 0;
        PerPonte(s, [&](float psiL) { somma += psiL; });
        return somma;
    }
};

IndiceInvolucro *indiceCondiviso = nullptr;

// The shared index while the heating pass holds one, else one built for the step.
class IndiceDelPasso {
public:
    IndiceDelPasso()
    {
        if (!indiceCondiviso)
            proprio_.emplace();
    }
    const IndiceInvolucro &operator*() const { return indiceCondiviso ? *indiceCondiviso : *proprio_; }
    const IndiceInvolucro *operator->() const { return &**this; }

private:
    std::optional<IndiceInvolucro> proprio_;
};

int NumeroZonaNR(int codice)
{
    const int j = codice - BaseCodiceZonaNonRiscaldata;
    return j >= 1 && j <= MaxZoneNRCalcolo ? j : 0;
}

} // namespace

namespace {
// The terms live in the one result store of the process, so one set of passes is in force for the
// process, whichever thread runs it.
InvolucroDeiPassi *passiInCorso = nullptr;
} // namespace

// A building run started inside another's passes clears and rewrites the store the outer run's terms
// were read from: the outer run makes them again at its next pass.
InvolucroDeiPassi::InvolucroDeiPassi() : prima_(passiInCorso)
{
    if (prima_)
        prima_->Dimentica();
    passiInCorso = this;
}

InvolucroDeiPassi::~InvolucroDeiPassi() { passiInCorso = prima_; }

void InvolucroDeiPassi::Dimentica()
{
    fatto_ = false;
    areeTenute_ = solareTenuto_ = false;
    illuminazione_.presente = false;
}

bool InvolucroDeiPassi::Tenuto() { return passiInCorso && passiInCorso->fatto_; }

void InvolucroDeiPassi::Fatto()
{
    if (passiInCorso)
        passiInCorso->fatto_ = true;
}

void InvolucroDeiPassi::TieniNoteProprieta(std::vector<QString> note)
{
    if (passiInCorso)
        passiInCorso->noteProprieta_ = std::move(note);
}

const std::vector<QString> &InvolucroDeiPassi::NoteProprieta()
{
    static const std::vector<QString> nessuna;
    return passiInCorso ? passiInCorso->noteProprieta_ : nessuna;
}

const PerZona *InvolucroDeiPassi::AreeVetrate()
{
    if (!Tenuto() || !passiInCorso->areeTenute_)
        return nullptr;
    return &passiInCorso->aree_;
}

void InvolucroDeiPassi::TieniAreeVetrate(const PerZona &aree)
{
    if (!Tenuto())
        return;
    passiInCorso->aree_ = aree;
    passiInCorso->areeTenute_ = true;
}

const MesiZone *InvolucroDeiPassi::SolareOpaco()
{
    if (!Tenuto() || !passiInCorso->solareTenuto_)
        return nullptr;
    return &passiInCorso->solare_;
}

void InvolucroDeiPassi::TieniSolareOpaco(const MesiZone &solare)
{
    if (!Tenuto())
        return;
    passiInCorso->solare_ = solare;
    passiInCorso->solareTenuto_ = true;
}

InvolucroDeiPassi::Illuminazione *InvolucroDeiPassi::IlluminazioneTenuta()
{
    return Tenuto() ? &passiInCorso->illuminazione_ : nullptr;
}

// An inner holder leaves the outer one's index in place.
IndiceInvolucroCondiviso::IndiceInvolucroCondiviso() : proprio_(!indiceCondiviso)
{
    if (proprio_)
        indiceCondiviso = new IndiceInvolucro;
}

IndiceInvolucroCondiviso::~IndiceInvolucroCondiviso()
{
    if (proprio_) {
        delete indiceCondiviso;
        indiceCondiviso = nullptr;
    }
}

void CalcolaTemperatureEsterneEffettive()
{
    TracciaPasso("CalcolaTemperatureEsterneEffettive");
    const SerieMensile &te = DatiProgetto.DatiClimatici.temperature_esterne;
    temperature_esterne_effettive_mese = {};
    for (int m = 1; m <= MesiAnno; ++m) {
        if (GGme[m] == 0)
            continue;
        if (GGme[m] == GGme_acs[m]) {
            temperature_esterne_effettive_mese[m] = te[m];
            continue;
        }
        // A partly heated month, whichever it is: the mean over its heating days, its first ones when
        // the month before was heated (the season ends in it), else its last ones.
        temperature_esterne_effettive_mese[m] =
            TemperaturaMeseParziale(m, float(GGme[m == 1 ? MesiAnno : m - 1]), float(GGme[m]));
    }
}

void CalcolaZoneNonRiscaldate()
{
    TracciaPasso("CalcolaZoneNonRiscaldate");
    if (InvolucroDeiPassi::Tenuto())
        return;
    const IndiceDelPasso passo;
    const IndiceInvolucro &indice = *passo;
    // Every slot starts from zero, so a slot not in use never carries a value of an earlier project.
    H_u = {};
    Htr_ue = {};
    Hve_ue = {};
    H_ue = {};
    Hiu = {};
    BtrU = {};
    Phi_iu_temperature = {};
    // The couplings of each zone with each unheated zone are written for zones and unheated zones in
    // use only: in the building run that cleared the store those cells are all there is to clear
    // (each table is 100 x 100, and the step runs several times a pass).
    if (RisultatiAzzeratiInQuestaRaccolta()) {
        const SlotInUso &u = SlotUsatiCalcolo();
        for (const int i : u.zone)
            for (const int j : u.zoneNonRiscaldate) {
                if (i > MaxZoneCalcolo || j > MaxZoneNRCalcolo)
                    continue;
                Htr_iu_z[std::size_t(i)][std::size_t(j)] = 0;
                Hve_iu_z[std::size_t(i)][std::size_t(j)] = 0;
                Hiu_z[std::size_t(i)][std::size_t(j)] = 0;
                B_trl_z[std::size_t(i)][std::size_t(j)] = 0;
            }
    } else {
        Htr_iu_z = {};
        Hve_iu_z = {};
        Hiu_z = {};
        B_trl_z = {};
    }

    for (int s : indice.strutture) {
        const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
        const StrutturaEdiliziaTipo *t = TipoDi(st);
        if (!t)
            continue;
        const int proprietaria = NumeroZonaNR(st.zona_termica);
        if (proprietaria && ZonaNRUsata(proprietaria)) {
            if (st.adiacenza == AdiacenzaEsterno)
                Htr_ue[proprietaria] += TrasmittanzaStruttura(st, *t) * st.superficie + indice.SommaPonti(s);
            else if (st.adiacenza == AdiacenzaTerreno)
                Htr_ue[proprietaria] += st.trasm_pavi * st.superficie + indice.SommaPonti(s);
        }
        const int verso = NumeroZonaNR(st.adiacenza);
        if (st.zona_termica >= 1 && st.zona_termica <= MaxZoneCalcolo && ZonaUsata(st.zona_termica) && verso
            && ZonaNRUsata(verso))
            Htr_iu_z[st.zona_termica][verso] += TrasmittanzaStruttura(st, *t) * st.superficie + indice.SommaPonti(s);
    }

    for (int j = 1; j <= MaxZoneNRCalcolo; ++j) {
        if (!ZonaNRUsata(j))
            continue;
        const ZonaNonRiscaldata &u = ZoneNonRiscaldate[std::size_t(j)];
        Hve_ue[j] = u.numero_ricambi_aria * u.volume / 3;
        H_ue[j] = Htr_ue[j] + Hve_ue[j];

        // The air exchanged with the heated zones is counted once: shared among the zones in proportion
        // to their transmission toward this zone, or given whole to the zone it names when none borders it.
        const float ventilazione = u.numero_ricambi_aria_zt * u.volume / 3;
        float confine = 0;
        for (int i = 1; i <= MaxZoneCalcolo; ++i) {
            if (ZonaUsata(i))
                confine += Htr_iu_z[i][j];
        }
        for (int i = 1; i <= MaxZoneCalcolo; ++i) {
            if (!ZonaUsata(i))
                continue;
            if (confine > 0)
                Hve_iu_z[i][j] = ventilazione * (Htr_iu_z[i][j] / confine);
            else if (i == u.zona_termica)
                Hve_iu_z[i][j] = ventilazione;
            Hiu_z[i][j] = Htr_iu_z[i][j] + Hve_iu_z[i][j];
            Hiu[j] += Hiu_z[i][j];
        }

        if (u.tipo_calcolo <= 0)
            BtrU[j] = Hiu[j] + H_ue[j] > 0 ? H_ue[j] / (Hiu[j] + H_ue[j]) : 0.0f;
        else
            BtrU[j] = u.Btrx;
        for (int i = 1; i <= MaxZoneCalcolo; ++i) {
            if (!ZonaUsata(i))
                continue;
            // The share of the unheated zone's gains that reaches heated zone i: 1 - btr of the whole,
            // split by the zones' coupling. A typed btr sets that whole as it sets the losses.
            if (u.tipo_calcolo <= 0)
                B_trl_z[i][j] = Hiu[j] + H_ue[j] > 0 ? Hiu_z[i][j] / (Hiu[j] + H_ue[j]) : 0.0f;
            else
                B_trl_z[i][j] = Hiu[j] > 0 ? (1 - BtrU[j]) * Hiu_z[i][j] / Hiu[j] : 0.0f;
            // Reported only: the zone's own coupling with the unheated zone, reduced by its btr.
            H_u[i][ComponenteOpaco] += BtrU[j] * Hiu_z[i][j];
            // The space's own temperature (EN ISO 13789: theta_u = (sum Hiu,k theta_k + Hue theta_e) /
            // (sum Hiu,k + Hue)) shares the loss: zone i loses Hiu,i (theta_i - theta_u), which is
            // btr Hiu,i (theta_i - theta_e) plus Hiu,i / (sum Hiu + Hue) sum_k Hiu,k (theta_i - theta_k).
            // The zones' terms cancel in the sum, so the building's loss is the same. A typed btr gives
            // no balance to share by.
            if (u.tipo_calcolo <= 0 && Hiu[j] + H_ue[j] > 0 && Hiu_z[i][j] != 0) {
                const float ti = ZoneTermiche[std::size_t(i)].temperatura_interna;
                float scambio = 0;
                for (int k = 1; k <= MaxZoneCalcolo; ++k)
                    if (k != i && ZonaUsata(k) && Hiu_z[k][j] != 0)
                        scambio += Hiu_z[k][j] * (ti - ZoneTermiche[std::size_t(k)].temperatura_interna);
                Phi_iu_temperature[i] += Hiu_z[i][j] / (Hiu[j] + H_ue[j]) * scambio;
            }
        }
    }
}

void CalcolaCoefficienteH_D()
{
    TracciaPasso("CalcolaCoefficienteH_D");
    const int metodo = DatiProgetto.metodo_pt;
    // The pass's notes start empty: a kept pass still says it.
    if (metodo == 1)
        ElencoNote.AggiungiUnaVolta(QString::fromUtf8(AvvisoPontiPercentuali));
    if (InvolucroDeiPassi::Tenuto())
        return;
    const IndiceDelPasso passo;
    const IndiceInvolucro &indice = *passo;
    for (int s : indice.strutture) {
        const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
        const int i = st.zona_termica;
        if (i < 1 || i > MaxZoneCalcolo || !ZonaUsata(i))
            continue;
        const bool esterno = st.adiacenza == AdiacenzaEsterno;
        if (!esterno && !(st.adiacenza > BaseCodiceZonaNonRiscaldata && st.adiacenza < AdiacenzaTerreno))
            continue;
        const StrutturaEdiliziaTipo *t = TipoDi(st);
        if (!t)
            continue;
        const float U = TrasmittanzaConChiusura(TrasmittanzaStruttura(st, *t), *t);
        const float A = st.superficie;
        const int j = NumeroZonaNR(st.adiacenza);
        const float b = esterno ? 1.0f : (j ? BtrU[j] : 0.0f);
        // H'T takes this structure's own terms and its area, so that its numerator and its area are
        // the same structures.
        const bool primoT = ContaPerH_primo_T(st);

        if (metodo == 0) {
            indice.PerPonte(s, [&](float psiL) {
                H_D[i][ComponentePontiTermici] += b * psiL;
                if (primoT) {
                    H_D_esterno[i][ComponentePontiTermici] += b * psiL;
                    H_D_primo_T[i][ComponentePontiTermici] += b * psiL;
                }
            });
        } else if (metodo == 1 && st.Fpt > 0) {
            // The bridges add their percentage of the structure's own term, not the structure again.
            const float ponte = st.Fpt / 100 * U * A * b;
            H_D[i][ComponentePontiTermici] += ponte;
            if (primoT) {
                H_D_esterno[i][ComponentePontiTermici] += ponte;
                H_D_primo_T[i][ComponentePontiTermici] += ponte;
            }
        }

        const int k = Trasparente(*t) ? ComponenteTrasparente : ComponenteOpaco;
        H_D[i][k] += U * A * b;
        if (primoT) {
            H_D_primo_T[i][k] += U * A * b;
            A_primo_T[i] += A;
        }
        if (esterno)
            H_D_esterno[i][k] += U * A * b;
        UA_struttura[s] = U * A;
        UA_zona_struttura[i][s] = U * A;
    }
    // The air a heated zone exchanges with an unheated zone is lost through it as its structures are
    // (EN ISO 13789: H_U = (H_tr,iu + H_ve,iu) b_tr); a transfer coefficient of the zone, not of its
    // envelope's surfaces, so H'T leaves it out.
    // The unheated zones in use walked as their list, in slot order.
    const RaccoltaSlotInUso raccolta;
    const std::vector<int> &nonRiscaldate = SlotUsatiCalcolo().zoneNonRiscaldate;
    for (int i = 1; i <= MaxZoneCalcolo; ++i) {
        if (!ZonaUsata(i))
            continue;
        for (const int j : nonRiscaldate)
            if (j <= MaxZoneNRCalcolo && Hve_iu_z[i][j] != 0)
                H_D[i][ComponenteOpaco] += BtrU[j] * Hve_iu_z[i][j];
    }
}

void CalcolaCoefficienteH_g()
{
    TracciaPasso("CalcolaCoefficienteH_g");
    if (InvolucroDeiPassi::Tenuto())
        return;
    const IndiceDelPasso passo;
    const IndiceInvolucro &indice = *passo;
    const int metodo = DatiProgetto.metodo_pt;
    for (int s : indice.strutture) {
        const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
        const int i = st.zona_termica;
        if (i < 1 || i > MaxZoneCalcolo || st.adiacenza != AdiacenzaTerreno)
            continue;
        const StrutturaEdiliziaTipo *t = TipoDi(st);
        if (!t || GenereTipo(*t) != 'O')
            continue;
        const float Ug = st.trasm_pavi;
        const float A = st.superficie;
        const float ponti = metodo == 0                  ? indice.SommaPonti(s)
                            : metodo == 1 && st.Fpt > 0 ? st.Fpt / 100 * Ug * A
                                                        : 0.0f;
        H_g[i][ComponentePontiTermici] += ponti;
        H_g[i][ComponenteOpaco] += Ug * A;
        UA_struttura[s] = Ug * A;
        UA_zona_struttura[i][s] = Ug * A;
        if (ContaPerH_primo_T(st)) {
            H_g_primo_T[i][ComponentePontiTermici] += ponti;
            H_g_primo_T[i][ComponenteOpaco] += Ug * A;
            // A heated basement's floor carries its walls below ground: their area is envelope too.
            const PareteInterrato pareti = PareteInterratoRiscaldato(st);
            A_primo_T[i] += A + (pareti.valide ? float(pareti.area) : 0.0f);
        }
    }
}

void CalcolaCoefficienteH_a()
{
    TracciaPasso("CalcolaCoefficienteH_a");
    if (InvolucroDeiPassi::Tenuto())
        return;
    const IndiceDelPasso passo;
    const IndiceInvolucro &indice = *passo;
    const float temprif = DatiProgetto.DatiClimatici.temprif;
    for (int s : indice.strutture) {
        const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
        const int i = st.zona_termica;
        const int j = st.adiacenza - BaseCodiceZonaTemperaturaCostante;
        if (i < 1 || i > MaxZoneCalcolo || !ZonaUsata(i) || j < 1 || j > MaxZoneATemperaturaCostante
            || !SlotUsato(ZoneATemperaturaCostante[std::size_t(j)].usato))
            continue;
        const StrutturaEdiliziaTipo *t = TipoDi(st);
        if (!t)
            continue;
        const float ti = ZoneTermiche[std::size_t(i)].temperatura_interna;
        const float ta = ZoneATemperaturaCostante[std::size_t(j)].temperatura_interna;
        const float b = ti != temprif ? (ti - ta) / (ti - temprif) : 0.0f;
        const float UA = TrasmittanzaStruttura(st, *t) * st.superficie;
        const int k = Trasparente(*t) ? ComponenteTrasparente : ComponenteOpaco;
        H_a[i][k] += UA * b;
        if (ContaPerH_primo_T(st)) {
            H_a_primo_T[i][k] += UA * b;
            A_primo_T[i] += st.superficie;
        }
        UA_struttura[s] = UA;
        UA_zona_struttura[i][s] = UA;
    }
}

void CalcolaCoefficienteH_ve()
{
    TracciaPasso("CalcolaCoefficienteH_ve");
    H_ve_adj = {};
    H_ve_infiltrazione = {};
    // Every run counts the ventilation, the first run of a building with mechanical ventilation too:
    // the heating and cooling seasons it keeps for the repeat come from the balance with ventilation.
    // A zone whose air the air-handling unit supplies has one flow, the unit's (FCve times the design
    // flow, the same air the unit's coil heats), and beside it the infiltration of a balanced unit;
    // every other zone its own air changes.
    for (int i = 1; i <= MaxZoneCalcolo; ++i) {
        if (!ZonaUsata(i))
            continue;
        const ZonaTermica &z = ZoneTermiche[std::size_t(i)];
        if (ZonaServitaDaUTA(i)) {
            const PortateAriaZona p = CalcolaPortateAriaZona(i);
            H_ve_infiltrazione[i] = p.infiltrazione * 1200 / 3600;
            H_ve_adj[i] = (p.immessa + p.infiltrazione) * 1200 / 3600;
        } else {
            H_ve_adj[i] = z.volume * 1200 * z.numero_ricambi_aria / 3600;
        }
    }
}

float TrasmittanzaConChiusuraTipo(const StrutturaEdiliziaTipo &t)
{
    return TrasmittanzaConChiusura(t.trasmittanza, t);
}

float TrasmittanzaConChiusuraStruttura(const StrutturaEdilizia &s, const StrutturaEdiliziaTipo &t)
{
    return TrasmittanzaConChiusura(TrasmittanzaStruttura(s, t), t);
}
