#include "attesi_zone_climatizzate.h"

#include "engine/freddo_pdc.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_fabbisogno.h"
#include "model/progetto.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using Mese = std::function<float(int)>;   // MJ, or kWh where said

struct Scrittura {
    Foglie f;
    void A(const QString &p, const QString &v) { f.emplace_back(QStringLiteral("datiCalcolo/zone/") + p, v); }

    void Testa(const QString &p, int z)
    {
        const ZonaTermica &zt = ZoneTermiche[std::size_t(z)];
        A(p + "identificativo/id", QString::number(z));
        A(p + "identificativo/descrizione", zt.Note.trimmed().isEmpty() ? QStringLiteral("Zona termica %1").arg(z) : zt.Note.trimmed());
        A(p + "superficieNetta", F(zt.superfice_utile, 2));
        A(p + "volumeNetto", F(zt.volume, 2));
        A(p + "altezzaNettaMedia", F(zt.superfice_utile > 0 ? zt.volume / zt.superfice_utile : 0, 2));
    }
    // The envelope: the extra flow already in kWh, the other five series in MJ.
    void Involucro(const QString &p, int z, const Mese &extra, const Mese &tr, const Mese &ve, const Mese &sol, const Mese &in,
                   const Mese &q)
    {
        A(p + "capacitaTermica", F(Cm[std::size_t(z)], 2));
        const Mese serie[] = {extra, tr, ve, sol, in, q};
        float anno[6] = {};
        for (int m = 1; m <= 12; ++m) {
            const QString x = p + "valoriMensili/mese/";
            A(x + "HTR", F(H_tr_adj_tot[std::size_t(z)], 4));
            A(x + "HVE", F(H_ve_adj[std::size_t(z)], 4));
            const char *nomi[] = {"extraFlusso", "trasmissione", "ventilazione", "apportiSolari", "apportiInterni"};
            for (int k = 0; k < 6; ++k)
                anno[k] += serie[k](m);
            for (int k = 0; k < 5; ++k)
                A(x + nomi[k], F(k == 0 ? serie[k](m) : serie[k](m) / 3.6f, 2));
            A(x + "apportiInterniLatenti", "0");
            A(x + "fabbisogno", F(serie[5](m) / 3.6f, 2));
        }
        const QString y = p + "valoriAnnuali/";
        A(y + "HTR", F(H_tr_adj_tot[std::size_t(z)], 4));
        A(y + "HVE", F(H_ve_adj[std::size_t(z)], 4));
        A(y + "extraFlusso", F(anno[0], 2));
        A(y + "trasmissione", F(anno[1] / 3.6f, 2));
        A(y + "ventilazione", F(anno[2] / 3.6f, 2));
        A(y + "apportiSolari", F(anno[3] / 3.6f, 2));
        A(y + "apportiInterni", F(anno[4] / 3.6f, 2));
        A(y + "apportiInterniLatenti", "0");
        A(y + "fabbisogno", F(anno[5] / 3.6f, 2));
    }
    void Sottosistema(const QString &p, const Mese &uscita, const Mese &ingresso, const Mese &efficienza)
    {
        float u = 0, i = 0;
        for (int m = 1; m <= 12; ++m) {
            const QString x = p + "valoriMensili/mese/";
            u += uscita(m);
            i += ingresso(m);
            A(x + "fabbisogno", F(uscita(m) / 3.6f, 2));
            A(x + "energiaInIngresso", F(ingresso(m) / 3.6f, 2));
            A(x + "perdite", F((ingresso(m) - uscita(m)) / 3.6f, 2));
            A(x + "energiaElettrica", "0");
            A(x + "efficienza", F(efficienza(m), 4));
        }
        const QString y = p + "valoriAnnuali/";
        A(y + "fabbisogno", F(u / 3.6f, 2));
        A(y + "energiaInIngresso", F(i / 3.6f, 2));
        A(y + "perdite", F((i - u) / 3.6f, 2));
        A(y + "energiaElettrica", "0");
        A(y + "efficienza", F(i > 0 ? u / i : 0, 4));
    }
};

} // namespace

Foglie AttesiZoneClimatizzate()
{
    Scrittura s;
    const bool assente = DatiProgetto.tipog.trimmed() == "A";
    std::vector<int> zone, fredde;
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        const ZonaTermica &zt = ZoneTermiche[std::size_t(z)];
        if (zt.usato != "S")
            continue;
        zone.push_back(z);
        if (zt.raffrescamento.impianto_installato == 1 && zt.raffrescamento.PotenzaMacchinaFrigorifera > 0)
            fredde.push_back(z);
    }
    for (const int z : zone) {
        const ZonaTermica &zt = ZoneTermiche[std::size_t(z)];
        const QString p = "zoneHeating/zonaH/";
        s.Testa(p, z);
        // The emission dialog's lists as the schema's codes: up to 4 m, and higher rooms.
        const int finoA4[] = {0, 1, 2, 3, 11, 7, 9, 10, 6};
        const int oltre4[] = {0, 1, 2, 11, 12, 4, 13, 5, 6, 7, 8};
        const int t = zt.tipo_terminale_erogazione;
        const int codice = zt.tipo_altezza_interna <= 0 ? (t >= 0 && t < 9 ? finoA4[t] : -1) : (t >= 0 && t < 11 ? oltre4[t] : -1);
        if (!assente && codice >= 0 && zt.potenza_totale_pannelli_radianti >= 0.01f) {
            s.A(p + "emissione/tipoEmettitore", QString::number(codice));
            s.A(p + "emissione/potenzaTermica", F(zt.potenza_totale_pannelli_radianti, 2));
            s.A(p + "emissione/potenzaElettrica", F(zt.potenza_ausiliari_pannelli_radianti / 1000, 4));
        }
        const SelezioniZonaTermica &r = SelezioniZoneTermiche[std::size_t(z)];
        if (!assente && r.RegolazioneTipo11300 >= 0 && r.RegolazioneTipo11300 <= 4) {
            s.A(p + "regolazione/tipoRegolazione", QString::number(r.RegolazioneTipo11300 + 1));
            s.A(p + "regolazione/caratteristiche",
                QString::number(r.RegolazioneTipo11300 == 0 ? 0 : std::clamp(r.RegolazioneCaratteristiche11300, 0, 4)));
        }
        s.Involucro(p + "risultati/involucro/", z, [z](int m) { return Q_r_zona[m][z] / 3.6f; },
                    [z](int m) { return Qh_tr_mese[m][z]; }, [z](int m) { return Qh_ve_mese[m][z]; },
                    [z](int m) { return Q_sol_w_risc[z][m]; }, [z](int m) { return Qh_int_mese[m][z]; },
                    [z](int m) { return Q_H_mese[m][z]; });
        const Mese emissione = [z](int m) {
            const float e = rendimento_emissioneMese[m][z];
            return e > 0 ? Q_H_netto_zona[m][z] / e : 0.0f;
        };
        s.Sottosistema(p + "risultati/emissione/", [z](int m) { return Q_H_netto_zona[m][z]; }, emissione,
                       [z](int m) { return rendimento_emissioneMese[m][z]; });
        s.Sottosistema(p + "risultati/regolazione/", emissione, [z](int m) { return Q_e_in[m][z]; },
                       [z](int m) { return rendimento_regolazioneMese[m][z]; });
    }
    if (fredde.empty())
        s.A("zoneCooling", "");
    for (const int z : fredde) {
        const RaffrescamentoZona &r = ZoneTermiche[std::size_t(z)].raffrescamento;
        const QString p = "zoneCooling/zonaC/";
        s.Testa(p, z);
        const char *terminali[] = {"0", "6", "1", "8", "4", "5"};
        const char *regolazioni[] = {"1", "1", "2", "2", "2", "3", "3", "3"};
        const char *caratteristiche[] = {"0", "5", "0", "1", "2", "0", "1", "2"};
        const int k = r.ComboTipologiaTerminali, g = r.ComboTipologiaRegolazione;
        s.A(p + "emissione/tipoEmettitore", k >= 0 && k <= 5 ? terminali[k] : "0");
        s.A(p + "emissione/potenzaTermica", F(r.PotenzaMacchinaFrigorifera, 2));
        s.A(p + "emissione/potenzaElettrica", "0");
        s.A(p + "regolazione/tipoRegolazione", g >= 0 && g <= 7 ? regolazioni[g] : "0");
        s.A(p + "regolazione/caratteristiche", g >= 0 && g <= 7 ? caratteristiche[g] : "0");
        s.Involucro(p + "risultati/involucro/", z,
                    [z](int m) { return Phi_r_zona[z][m] * GGme_raffrescamento[m][z] * 24 / 1000; },
                    [z](int m) { return Qc_tr_mese[m][z]; }, [z](int m) { return Qc_ve_mese[m][z]; },
                    [z](int m) { return Qh_sol_c_mese[m][z]; }, [z](int m) { return Qh_int_c_mese[m][z]; },
                    [z](int m) { return Q_C_mese[m][z]; });
        const Mese emissione = [z](int m) { return Q_C_mese[m][z] + QC_l_e_k_zona[m][z]; };
        s.Sottosistema(p + "risultati/emissione/", [z](int m) { return Q_C_mese[m][z]; }, emissione,
                       [z](int) { return eta_e_C[std::size_t(z)]; });
        s.Sottosistema(p + "risultati/regolazione/", emissione, [z](int m) { return QC_r_zona[m][z]; },
                       [z](int) { return eta_rg_C[std::size_t(z)]; });
    }
    return s.f;
}
