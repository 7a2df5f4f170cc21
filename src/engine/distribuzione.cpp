// Distribution efficiency of every zone: the simplified value, or the analytic run of the pipe network
// with its losses, recoverable and recovered parts and water temperatures.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"
#include "engine/calcolo.h"
#include "engine/impianto_comune.h"
#include "engine/posizione_tubazione.h"

#include <array>
#include <cmath>

using namespace impianto;

namespace {

constexpr int EtadSemplificato = 0;
constexpr int EtadAnalitico = 2;

// The fixed regimes of `temp_fluido_tipo` 0..4 have the terminal kinds' mean water temperature; 5 is
// computed.
constexpr int RegimeAnalitico = 5;

// A pipe under "Determinazione analitica" whose terminals' data leave the curve without a value.
QString NotaTubazioneSenzaDatiTerminali(int numero, const Tubazione &t, const QString &caselle)
{
    const QString nome = t.descrizione.trimmed().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(t.descrizione.trimmed());
    return QStringLiteral("Tubazione n. %1%2 della rete di riscaldamento: la temperatura del fluido è in "
                          "\"Determinazione analitica\" ma %3; senza questo dato la temperatura dell'acqua non è "
                          "determinabile e il calcolo non è valido. Completare i dati dei terminali della tubazione "
                          "o scegliere un tipo di terminale a temperatura media fissa.")
        .arg(numero)
        .arg(nome, caselle);
}

// A pipe whose way of setting the water's mean temperature is none of the list, without the terminals'
// data that would let the curve set it.
QString NotaTubazioneSenzaRegime(int numero, const Tubazione &t)
{
    const QString nome = t.descrizione.trimmed().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(t.descrizione.trimmed());
    return QStringLiteral("Tubazione n. %1%2 della rete di riscaldamento: non è indicato come determinare la "
                          "temperatura media del fluido (\"Determinazione della temperatura media delle reti\") e "
                          "mancano i dati dei terminali; il calcolo non è valido.")
        .arg(numero)
        .arg(nome);
}

void CalcolaPerditeRete(int m, int z)
{
    const float ore = 24.0f * float(GGme[m]);
    const int nZ = NumeroZoneUsate();
    const float theta_e = TemperaturaEsterna(m);
    const float theta_i = ZoneTermiche[std::size_t(z)].temperatura_interna;
    // The run that counts a one-zone pipe: its zone's, or the first used zone's when its zone is not used.
    const auto zona_conteggio = [](int zs) {
        if (ZonaUsata(zs))
            return zs;
        for (int u = 1; u <= MaxZoneTermiche; ++u)
            if (ZonaUsata(u))
                return u;
        return zs;
    };
    for (int t = 1; t <= std::min(DatiProgetto.numero_tubazioni, MaxTubazioni); ++t) {
        const Tubazione &tubo = elementi_rete[std::size_t(t)];
        if (!SlotUsato(tubo.usato))
            continue;
        const int zs = tubo.temp_fluido_tipo_regolazione >= 1 && tubo.temp_fluido_tipo_regolazione <= MaxZoneCalcolo
                           ? tubo.temp_fluido_tipo_regolazione
                           : 1;
        const float k = RecuperabilitaTubazione(tubo);
        // Each pipe at its own place's temperature.
        const std::optional<float> luogo = TemperaturaLuogoTubazione(tubo, theta_i, theta_e, H_ue, Hiu);
        if (!luogo)
            ElencoNote.AggiungiUnaVolta(NotaLuogoTubazioneSenzaTemperatura(QStringLiteral("di riscaldamento"), t, tubo));
        const float theta_a = luogo.value_or(theta_e);

        // The load of the emitters the pipe feeds: its zone's, or the whole building's for a pipe of the
        // whole network (and for one whose zone is not in use, counted in another zone's run).
        const bool di_zona = tubo.temp_fluido_tipo_regolazione >= 1 && ZonaUsata(zs);
        const float carico = di_zona ? Q_e_in[m][zs] : Qd_out_Mese[m];
        // A zone's own circuit is hot over its zone's heating days, the whole network over the plant's
        // (the most days any zone heats).
        const float ore_tubo = di_zona ? 24.0f * std::max(GGme_zona[m][zs], 0.0f) : ore;
        const float phi = ore_tubo > 0 ? std::max(carico / 3.6f / ore_tubo, 0.0f) : 0.0f;
        const float theta_i_zs = ZoneTermiche[std::size_t(zs)].temperatura_interna;
        const float salto_progetto =
            (tubo.temp_fluido_temperatura_mandata + tubo.temp_fluido_temperatura_ritorno) / 2 - theta_i_zs;
        const float pn = tubo.temp_fluido_potenza_nominale_terminali;
        const float n = tubo.temp_fluido_esponente_curva_caratteristica;
        const int regime = tubo.temp_fluido_tipo;
        float theta_m = 0;
        if (regime >= 0 && regime < RegimeAnalitico) {
            theta_m = TemperaturaMediaTerminali[std::size_t(regime)];
        } else {
            // The terminals' curve needs their design power, exponent and mean water above the room: a box
            // left blank would leave the water at 0 °C and the loss below 0, so the result is refused.
            const QString mancante =
                !(pn > 0) ? QStringLiteral("la casella \"Potenza nominale di progetto [kW]\" è vuota o nulla")
                : !(n > 0) ? QStringLiteral("la casella \"Esponente della curva caratteristica\" è vuota o nulla")
                : !(salto_progetto > 0)
                    ? QStringLiteral("le caselle \"Temperatura di mandata di progetto [°C]\" e \"Temperatura di "
                                     "ritorno di progetto [°C]\" danno un'acqua non più calda del locale")
                    : QString();
            if (!mancante.isEmpty()) {
                NotaBloccante(regime == RegimeAnalitico ? NotaTubazioneSenzaDatiTerminali(t, tubo, mancante)
                                                        : NotaTubazioneSenzaRegime(t, tubo));
                continue;
            }
            theta_m = TemperaturaMediaCurvaTerminali(theta_i_zs, salto_progetto, phi, pn, n);
        }
        float theta_ret = 0;
        float theta_fl = 0;
        if (tubo.portata_acqua > 0) {
            const float dT = phi / (tubo.portata_acqua * 0.001162f);
            DT_tubo[t][m] = dT;
            theta_ret = theta_m - dT / 2;
            theta_fl = theta_m + dT / 2;
        }
        T_ambiente_tubo(t, z, m) = theta_a;
        T_media_tubo(t, z, m) = theta_m;
        T_ritorno_tubo(t, z, m) = theta_ret;
        T_mandata_tubo(t, z, m) = theta_fl;
        teta_gn_w_mese[m] = theta_ret;
        if (ore_tubo * pn != 0)
            FC_uex_tubo[t][m] = std::clamp(carico / 3.6f / (ore_tubo * pn), 0.0f, 1.0f);

        const float q = PerditaTubazione(theta_m, theta_a, tubo.trasmittanza_lineica, tubo.lunghezza, ore_tubo);
        const float q_rb = k * q;
        const float q_rh = 0.95f * q_rb;
        if (tubo.temp_fluido_tipo_regolazione < 1) {
            if (nZ == 0)
                continue;
            Qd_l_tubo[t][m] = q;
            Qd_l_rb_tubo[t][m] = q_rb;
            Qd_l_rh_tubo[t][m] = q_rh;
            Qd_l_mese[m] += q / float(nZ);
            Qd_l_rb_mese[m] += q_rb / float(nZ);
            Qd_l_rh_mese[m] += q_rh / float(nZ);
        } else if (z == zona_conteggio(zs)) {
            // The network runs once per zone; a pipe of one zone counts its loss in one run only.
            Qd_l_tubo_zona(t, zs, m) = q;
            Qd_l_rb_tubo_zona(t, zs, m) = q_rb;
            Qd_l_rh_tubo_zona(t, zs, m) = q_rh;
            Qd_l_zona_mese[m][zs] += q;
            Qd_l_tubo[t][m] += q;
            Qd_l_rb_tubo[t][m] += q_rb;
            Qd_l_rh_tubo[t][m] += q_rh;
            Qd_l_mese[m] += q;
            Qd_l_rb_mese[m] += q_rb;
            Qd_l_rh_mese[m] += q_rh;
        }
    }
}

void ScriviRisultatiDistribuzione()
{
    const float div = DivisoreUnita();
    const QString energia = UnitaKWh() ? QStringLiteral("###############0;-#################0;\\-")
                                       : QStringLiteral("##############0;##############0;\\");
    const QString giorni = QStringLiteral("###0;###0;\\-");
    SerieMesi gg{}, ore{};
    for (int m = 1; m <= MesiAnno; ++m) {
        gg[m] = float(GGme[m]);
        ore[m] = 24.0f * float(GGme[m]);
    }
    QString testo = RigaMensile(QStringLiteral("gg;"), gg, giorni, 1, true, false);
    testo.chop(1);   // days and hours are one write
    testo += RigaMensile(QStringLiteral("h;"), ore, giorni, 1, true, false);
    testo += RigaMensile(QStringLiteral("Fabbisogno in uscita alla distribuzione Qd,out;"), Qd_out_Mese, energia, div, true, false);
    testo += RigaMensile(QStringLiteral("Perdite di distribuzione Qd,l;"), Qd_l_mese, energia, div, true, false);
    testo += RigaMensile(QStringLiteral("Perdite di distribuzione recuperabili Qd,l,rb;"), Qd_l_rb_mese, energia, div, true, false);
    QString recuperate = RigaMensile(QStringLiteral("Perdite di distribuzione recuperate Qd,l,rh;"), Qd_l_rh_mese, energia, div, true, false);
    recuperate.chop(1);
    testo += recuperate + QStringLiteral("Perdite recuperate dagli aux di distribuzione Qd,l,rh,aux;\n\n");
    testo += RigaMensile(QString(), Ene_ele_pompa_collegamento_recuperata, energia, div, true, false);
    testo += RigaMensile(QStringLiteral("Perdite di distribuzione nette Qd,rh;"), Qd_rh_netto, energia, div, true, false);
    ScriviFileSviluppatore(QStringLiteral("risultatiDistrubuzione.csv"), testo);
}

} // namespace

void CalcolaDistribuzione()
{
    TracciaPasso("CalcolaDistribuzione");
    ImpiantoRiscaldamento &im = Stato().impianto;
    im.rendimento_distribuzioneMese = {};
    im.Qd_l_mese = {};
    im.Qd_l_rb_mese = {};
    im.Qd_l_rh_mese = {};
    im.Qd_l_tubo = {};
    im.Qd_l_rb_tubo = {};
    im.Qd_l_rh_tubo = {};
    im.FC_uex_tubo = {};
    im.DT_tubo = {};
    im.Qd_l_zona_mese = {};
    for (TuboZonaMese *a : {&im.T_ambiente_tubo, &im.T_media_tubo, &im.T_ritorno_tubo, &im.T_mandata_tubo,
                            &im.Qd_l_tubo_zona, &im.Qd_l_rb_tubo_zona, &im.Qd_l_rh_tubo_zona})
        a->Azzera();

    const int metodo = DatiProgetto.tipo_calcolo_etad;
    const bool riferimento = CalcoloRiferimentoInCorso == 1;
    if (metodo != EtadSemplificato && metodo != EtadAnalitico && !riferimento) {
        // Without a method the chain would drop the whole distribution input: stop the result instead.
        NotaBloccante(QStringLiteral("Il metodo di calcolo del rendimento di distribuzione (campo "
                                     "\"tipo_calcolo_etad\" = %1) non è valido: il rendimento di distribuzione "
                                     "non è calcolato")
                          .arg(metodo));
        return;
    }
    if (metodo == EtadAnalitico) {
        const int tubi = std::clamp(DatiProgetto.numero_tubazioni, 0, MaxTubazioni);
        for (TuboZonaMese *a : {&im.T_ambiente_tubo, &im.T_media_tubo, &im.T_ritorno_tubo, &im.T_mandata_tubo,
                                &im.Qd_l_tubo_zona, &im.Qd_l_rb_tubo_zona, &im.Qd_l_rh_tubo_zona})
            a->Dimensiona(tubi);
    }
    const bool assente = GeneratoreAssente();
    // The need at the emission input; where a zone's month has no efficiencies the last one stands.
    float a = 0;
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!ZonaUsata(z))
            continue;
        if (metodo == EtadSemplificato) {
            for (int m = 1; m <= MesiAnno; ++m)
                rendimento_distribuzioneMese[m][z] = DatiProgetto.etad_11300_2;
        } else if (metodo == EtadAnalitico) {
            // The final efficiency comes later from the network totals; a positive need marks it 1.
            for (int m = 1; m <= MesiAnno; ++m) {
                if (GGme[m] <= 0)
                    continue;
                CalcolaPerditeRete(m, z);
                const float er = rendimento_emissioneMese[m][z] * rendimento_regolazioneMese[m][z];
                if (er > 0)
                    a = Q_H_impianto_mese[m][z] / er;
                if (a > 0)
                    rendimento_distribuzioneMese[m][z] = 1;
            }
        }
        for (int m = 1; m <= MesiAnno; ++m) {
            float &eta = rendimento_distribuzioneMese[m][z];
            // The reference building's, as its set-up took it from App. A Tab. 7 (0.81 by water, 0.83 by air).
            if (riferimento)
                eta = DatiProgetto.etad_11300_2;
            eta = std::clamp(eta, 0.0f, 1.0f);
            if (assente)
                eta = 0.81f;
        }
    }
    if (ImpostazioniInUso().ModalitaDebug != 0)
        ScriviRisultatiDistribuzione();
}
