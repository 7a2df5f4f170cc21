// Hot-water need, storage losses, recirculation and standing-water losses of the pipes, and the part
// of them recovered inside the zones.

#include "engine/fabbisogno.h"
#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"
#include "engine/moduli_acs_rinnovabili.h"
#include "engine/posizione_tubazione.h"
#include "engine/servizi_presenti.h"
#include "engine/slot_in_uso.h"
#include "engine/stato_calcolo.h"
#include "model/calcoli.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"

namespace {

bool ZonaUsata(int z)
{
    return ZonaTermicaInUso(z);
}

// Standing water cools three times a day; what of it a branch in the heated rooms gives back. A
// branch elsewhere gives back that share of what its place recovers, the place's share being the
// pipes' own (`RecuperabilitaTubazione`).
constexpr float RecuperoRistagno = 0.95f * 0.95f;

// Loss share f_l and recoverable share f_rec of the distribution by `acqua_calda_tipo_sistema`.
struct PerditeDistribuzione { float f_l, f_rec; };
constexpr PerditeDistribuzione PerditeDistribuzioneSistema[] = {{0.12f, 0.5f}, {0.08f, 0.5f}, {0.08f, 0.9f}};

// Zone a pipe serves: its number, 1 when none is given.
int ZonaTubo(const Tubazione &t)
{
    return std::clamp(t.temp_fluido_tipo_regolazione, 1, MaxZoneTermiche);
}

bool ZonaTuboData(const Tubazione &t)
{
    return t.temp_fluido_tipo_regolazione > 0;
}

// Share of the day the recirculation loop's water circulates, by the pump's control 0..2 (continuous,
// timer, temperature reading): the pump's own running share, which its electricity takes too. The loop
// loses its heat at 48 °C only while the water circulates (UNI/TS 11300-2: the loop's losses over its
// hours of operation); a control outside the list runs all day.
float OreRicircoloGiorno()
{
    constexpr float Quota[3] = {1.0f, 0.5f, 0.8f};
    const int k = DatiProgetto.acqua_calda_pompa_ricircolo_tipo;
    return 24 * (k >= 0 && k < 3 ? Quota[k] : 1.0f);
}

int NumeroTubiACS()
{
    return std::clamp(DatiProgetto.numero_tubazioniACS, 0, std::min(MaxTubazioni, MaxTubazioniCalcolo));
}

} // namespace

void CalcolaFabbisognoACS()
{
    TracciaPasso("CalcolaFabbisognoACS");
    ApportiFabbisogno &f = Stato().fabbisogno;
    AcquaCalda &a = Stato().acs;
    a.Qh_W_Mese = {};
    a.Qh_W_tot = 0;
    a.QW_er_Mese = {};
    a.QW_er_tot = 0;
    a.QW_d_Mese = {};
    a.QW_d_tot = 0;
    a.QW_s_Mese = {};
    a.QW_s_tot = 0;
    a.Qlrh_W_Mese = {};
    a.Qlrh_W_tot = 0;
    f.Q_l_W_d_rec_mese = {};
    f.Q_l_W_s_rec_mese = {};
    f.Q_l_W_ristagno_mese = {};

    TipoDatiProgetto &d = DatiProgetto;
    if (d.acqua_calda == 0)
        return;

    // Files written before the daily volume was asked gave the flow and the daily use instead.
    if (d.Volume_acqua_calda == 0 && VersioneFile > 0 && VersioneFile < 4.6f)
        d.Volume_acqua_calda = d.Progetto_Portata * d.Progetto_Giornaliero;

    // A dwelling whose volume the project leaves at 0 takes the standard's (the notes say so).
    const float volume = VolumeAcquaCaldaCalcolo();
    std::array<float, 13> QW_h{};
    const float dT = d.Progetto_TempErog - d.Progetto_TempRete;
    for (int m = 1; m <= MesiAnno; ++m) {
        const float QW = std::max(dT * volume * float(GGme_acs[m]) * 1162 / 1e6f * 3.6f, 0.0f);
        a.Qh_W_Mese[m] = QW;
        a.Qh_W_tot += QW;
        QW_h[std::size_t(m)] = std::max(dT * volume * float(GGme[m]) * 1162 / 1e6f * 3.6f, 0.0f);
    }

    const int sistema = d.acqua_calda_tipo_sistema;
    const bool sistemaNoto = sistema >= 0 && sistema < int(std::size(PerditeDistribuzioneSistema));
    const float salto = d.acqua_calda_accumulo_theta_s - d.acqua_calda_accumulo_theta_a;
    const auto accumulo = [&](float giorni) -> float {
        if (d.acqua_calda_accumulo_Kboll != 0)
            return d.acqua_calda_accumulo_Kboll * salto * giorni * 24 * 3.6f / 1000;
        if (d.acqua_calda_accumulo_d > 0)
            return d.acqua_calda_accumulo_S / d.acqua_calda_accumulo_d * d.acqua_calda_accumulo_lambda * salto *
                   giorni * 24 * 3.6f / 1000;
        return 0.0f;
    };
    // The distribution loss QW,d is the one the hot-water generator supplies: its step writes it.
    for (int m = 1; m <= MesiAnno; ++m) {
        const bool riscaldamento = GGme[m] > 0;
        if (riscaldamento && sistemaNoto) {
            const PerditeDistribuzione &pd = PerditeDistribuzioneSistema[sistema];
            f.Q_l_W_d_rec_mese[std::size_t(m)] = pd.f_rec * QW_h[std::size_t(m)] * pd.f_l;
        }
        float perditaAccumulo = 0;
        if (d.acqua_calda_accumulo == 1) {
            perditaAccumulo = accumulo(float(GGme_acs[m]));
            if (riscaldamento)
                f.Q_l_W_s_rec_mese[std::size_t(m)] = float(1 - d.ubicazione_serbatoio_accumulo) * accumulo(float(GGme[m]));
        }
        // The solar store's loss is the month's own, not what the solar step of an earlier run left.
        const float solare = PerditaAccumuloSolare(m);
        a.QW_s_Mese[m] = perditaAccumulo + solare;
        a.QW_s_tot += perditaAccumulo + solare;

        a.Qlrh_W_Mese[m] = f.Q_l_W_s_rec_mese[std::size_t(m)] + f.Q_l_W_d_rec_mese[std::size_t(m)];
        a.Qlrh_W_tot += a.Qlrh_W_Mese[m];

        BilancioServizioMese &b = BilancioMese(ServizioBilancio::AcquaCalda, m);
        b.fabbisogno = a.Qh_W_Mese[m];
        b.perdite[bilancio::Accumulo] = a.QW_s_Mese[m];
        b.volume_acqua = volume * float(GGme_acs[m]) / 1000;
        // The heat drawn at the taps is what the delivery gives out; it has no loss of its own.
        b.Sottosistema(bilancio::Sottosistema::Emissione).uscita = a.Qh_W_Mese[m];
        b.Sottosistema(bilancio::Sottosistema::Emissione).perdite = 0;
        b.Sottosistema(bilancio::Sottosistema::Accumulo).perdite = a.QW_s_Mese[m];
    }
    CalcolaPerditeReteACS();
}

void CalcolaPerditeReteACS()
{
    ApportiFabbisogno &f = Stato().fabbisogno;
    Q_l_W_tubo = {};
    f.Q_l_W_tubo_rec = {};
    f.Q_l_W_tubo_rec_ridotte = {};
    f.theta_amb_tubo = {};
    f.Q_l_W_tubi_mese = {};
    f.Q_l_W_tubi_rec_mese = {};
    f.Q_l_W_tubi_rec_ridotte_mese = {};
    f.Q_l_W_ristagno_mese = {};
    f.Q_l_W_ristagno_recuperate_mese = {};
    f.Q_l_W_ristagno_zona = {};
    f.Q_l_W_ristagno_recuperate = {};
    f.Q_W_recuperate_zona = {};
    f.Q_W_recuperate_totale = 0;

    int Z = 0;
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        Z += ZonaUsata(z) ? 1 : 0;
    if (Z == 0)
        return;
    const TipoDatiProgetto &d = DatiProgetto;
    const SerieMensile &te = d.DatiClimatici.temperature_esterne;
    const int tubi = NumeroTubiACS();
    const PerZona quota = QuoteAcquaCaldaZone();
    const float oreRicircolo = OreRicircoloGiorno();

    for (int m = 1; m <= MesiAnno; ++m) {
        const float Ga = float(GGme_acs[m]);
        for (int p = 1; p <= tubi; ++p) {
            const Tubazione &t = elementi_reteACS[std::size_t(p)];
            if (!SlotUsato(t.usato))
                continue;
            const int v = ZonaTubo(t);
            const float theta_int = ZoneTermiche[std::size_t(v)].temperatura_interna;
            // Each pipe at its own place's temperature.
            const std::optional<float> luogo = TemperaturaLuogoTubazione(t, theta_int, te[m], H_ue, Hiu);
            if (!luogo)
                ElencoNote.AggiungiUnaVolta(
                    NotaLuogoTubazioneSenzaTemperatura(QStringLiteral("dell'acqua calda sanitaria"), p, t));
            const float theta_a = luogo.value_or(te[m]);
            // What of the loss the pipe's place gives back, the same for a recirculation pipe and a branch.
            const float r = RecuperabilitaTubazione(t);

            if (t.tipo_tubo != 0) {
                const float perdita =
                    (48 - theta_a) * (t.trasmittanza_lineica * t.lunghezza) * Ga * oreRicircolo / 1000 * 3.6f;
                float &tubo = Q_l_W_tubo[std::size_t(m)][std::size_t(p)];
                tubo += perdita;
                f.Q_l_W_tubo_rec[std::size_t(m)][std::size_t(p)] = r * tubo;
                f.Q_l_W_tubo_rec_ridotte[std::size_t(m)][std::size_t(p)] = 0.8f * r * tubo;
                f.theta_amb_tubo[std::size_t(m)][std::size_t(p)] = theta_a;
            } else {
                const float di = t.trasmittanza_lineica_di;
                const float perdita = (48 - theta_a) * (di * di * t.lunghezza / 4 * PiGreco * 3 * Ga) * 1.162f * 3.6f;
                const float recuperata = perdita * r * RecuperoRistagno;
                if (ZonaTuboData(t)) {
                    f.Q_l_W_ristagno_zona[std::size_t(m)][std::size_t(v)] += perdita;
                    f.Q_l_W_ristagno_mese[std::size_t(m)] += perdita;
                    f.Q_l_W_ristagno_recuperate[std::size_t(m)][std::size_t(v)] += recuperata;
                    f.Q_l_W_ristagno_recuperate_mese[std::size_t(m)] += recuperata;
                } else {
                    // A branch of the whole building's hot water: its water stands at the taps the
                    // zones share by their hot water. It is one branch, its loss counted once.
                    f.Q_l_W_ristagno_mese[std::size_t(m)] += perdita;
                    f.Q_l_W_ristagno_recuperate_mese[std::size_t(m)] += recuperata;
                    for (int z = 1; z <= MaxZoneTermiche; ++z) {
                        if (!ZonaUsata(z))
                            continue;
                        const float q = quota[std::size_t(z)];
                        f.Q_l_W_ristagno_zona[std::size_t(m)][std::size_t(z)] += perdita * q;
                        f.Q_l_W_ristagno_recuperate[std::size_t(m)][std::size_t(z)] += recuperata * q;
                    }
                }
            }
        }
    }

    for (int m = 1; m <= MesiAnno; ++m) {
        if (GGme[m] <= 0)
            continue;
        for (int p = 1; p <= tubi; ++p) {
            const Tubazione &t = elementi_reteACS[std::size_t(p)];
            if (!SlotUsato(t.usato))
                continue;
            if (t.tipo_tubo != 0)
                f.Q_l_W_tubi_mese[std::size_t(m)] += Q_l_W_tubo[std::size_t(m)][std::size_t(p)];
            f.Q_l_W_tubi_rec_mese[std::size_t(m)] += f.Q_l_W_tubo_rec[std::size_t(m)][std::size_t(p)];
            f.Q_l_W_tubi_rec_ridotte_mese[std::size_t(m)] += f.Q_l_W_tubo_rec_ridotte[std::size_t(m)][std::size_t(p)];
        }
    }

    // The network's losses in the balance record: the branches' stagnation and the hot-water pipes.
    for (int m = 1; m <= MesiAnno; ++m) {
        float distribuzione = f.Q_l_W_ristagno_mese[std::size_t(m)];
        for (int p = 1; p <= tubi; ++p) {
            const Tubazione &t = elementi_reteACS[std::size_t(p)];
            if (SlotUsato(t.usato) && t.tipo_tubo == 1)
                distribuzione += Q_l_W_tubo[std::size_t(m)][std::size_t(p)];
        }
        BilancioServizioMese &b = BilancioMese(ServizioBilancio::AcquaCalda, m);
        b.perdite[bilancio::Distribuzione] = distribuzione;
        b.Sottosistema(bilancio::Sottosistema::Distribuzione).perdite = distribuzione;
    }

    // What the zones recover of the hot water's losses, the heating need's reduction and the report's
    // Qlrh,W alike: the store in heated space, and the network's. A network described by its pipes gives
    // back its branches' recovered standing water and its recirculation pipes' 0.8 of their recoverable
    // loss; without one, the system's recoverable share of the need. All of it only over the month's
    // heating days, as the store's and the system share's are: the pipes' losses are the whole month's.
    // A zone recovers them only over its own heating days: the store's and the system share's, formed
    // over the plant's days (the most days any zone heats), are cut to the zone's.
    // What serves the whole building reaches each zone by its share of the hot water; a pipe named to a
    // zone gives that zone its own.
    const bool rete = tubi >= 1;
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!ZonaUsata(z))
            continue;
        const float q = quota[std::size_t(z)];
        for (int m = 1; m <= MesiAnno; ++m) {
            if (GGme[m] <= 0)
                continue;
            const float giorni_zona = std::max(GGme_zona[std::size_t(m)][std::size_t(z)], 0.0f);
            const float della_zona = std::min(giorni_zona / float(GGme[m]), 1.0f);
            const float giorni = float(GGme_acs[m]);
            const float riscaldati = giorni > 0 ? std::min(giorni_zona / giorni, 1.0f) : 0.0f;
            float &zona = f.Q_W_recuperate_zona[std::size_t(m)][std::size_t(z)];
            zona += f.Q_l_W_s_rec_mese[std::size_t(m)] * q * della_zona;
            if (!rete) {
                zona += f.Q_l_W_d_rec_mese[std::size_t(m)] * q * della_zona;
            } else {
                float tubazioni = f.Q_l_W_ristagno_recuperate[std::size_t(m)][std::size_t(z)];
                for (int p = 1; p <= tubi; ++p) {
                    const Tubazione &t = elementi_reteACS[std::size_t(p)];
                    if (!SlotUsato(t.usato) || t.tipo_tubo != 1)
                        continue;
                    const float recuperata = f.Q_l_W_tubo_rec_ridotte[std::size_t(m)][std::size_t(p)];
                    if (!ZonaTuboData(t))
                        tubazioni += recuperata * q;
                    else if (ZonaTubo(t) == z)
                        tubazioni += recuperata;
                }
                zona += tubazioni * riscaldati;
            }
            f.Q_W_recuperate_totale += zona;
        }
    }
}
