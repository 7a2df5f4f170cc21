// The heating plant's energy chain: the need corrected for recovered hot-water losses, the heat at the
// emission and distribution inputs, the net network losses, the pump and generator auxiliaries, the
// generator input and the monthly primary-side sum of the heating service.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"
#include "engine/impianto_comune.h"
#include "engine/stato_servizi.h"

#include <algorithm>

using namespace impianto;

// An efficiency of 0 on the path of heat that is asked makes the heat disappear from every figure:
// the calculation is refused, naming the zone whose chain holds it (the emission's own check follows
// the results). The reference buildings' efficiencies are the law's, not the user's.
void RifiutaRendimentiNulli()
{
    if (CalcoloRiferimentoInCorso == 1 || GeneratoreAssente())
        return;
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!ZonaUsata(z))
            continue;
        bool regolazione = false, distribuzione = false;
        for (int m = 1; m <= MesiAnno; ++m) {
            if (Q_H_netto_zona[m][z] > 0 && rendimento_emissioneMese[m][z] > 0 && !(rendimento_regolazioneMese[m][z] > 0))
                regolazione = true;
            if (Q_e_in[m][z] > 0 && !(rendimento_distribuzioneMese[m][z] > 0))
                distribuzione = true;
        }
        if (regolazione)
            NotaBloccante(QStringLiteral("Il rendimento di regolazione della zona termica %1 non può essere nullo").arg(z));
        if (distribuzione)
            NotaBloccante(QStringLiteral("Il rendimento di distribuzione della zona termica %1 non può essere nullo").arg(z));
    }
    // A generator that burns a fuel: the heat it gives, heating's and the hot water's, over its efficiency.
    const QString tipog = DatiProgetto.tipog.trimmed();
    if (tipog != QLatin1String("C") && tipog != QLatin1String("T"))
        return;
    // A method the program does not know computes no efficiency: the generator would burn nothing.
    if (const int metodo = DatiProgetto.tipo_calcolo_rendimento_generazione; metodo < 0 || metodo > 2) {
        NotaBloccante(QStringLiteral("Il metodo di calcolo del rendimento di generazione (campo "
                                     "\"tipo_calcolo_rendimento_generazione\" = %1) non è valido: il rendimento di "
                                     "generazione non è calcolato")
                          .arg(metodo));
        return;
    }
    for (int m = 1; m <= MesiAnno; ++m)
        if (Q_gn_out[m] > 0 && !(rendimento_generazione_mese[m] > 0)) {
            NotaBloccante(QStringLiteral("Il rendimento di generazione non può essere nullo"));
            return;
        }
}

void CalcolaCatenaRiscaldamento()
{
    TracciaPasso("CalcolaCatenaRiscaldamento");
    ImpiantoRiscaldamento &im = Stato().impianto;
    im.Q_H_netto_zona = {};
    im.Q_primo_H_Mese = {};
    im.Q_primo_H_tot = 0;
    im.Q_e_in = {};
    im.Q_e_in_anno = {};
    im.Qd_out_Mese = {};
    im.Qd_out_tot = 0;
    im.Q_d_in_catena = {};
    im.Qgn_out_Mese = {};
    im.Qd_rh_netto = {};
    im.Qgn_out_tot = 0;
    im.Q_aux_d = {};
    im.Qaux_d_Mese = {};
    im.Qaux_d_tot = 0;
    im.Q_aux_gn_zona = {};
    im.Q_gn_in_zona = {};
    im.Qgn_in_Mese = {};
    im.Qgn_in_tot = 0;
    im.Q_tot_zona = {};
    im.Qp_H_Mese = {};
    im.Qp_H_tot = 0;

    const int nZ = NumeroZoneUsate();
    if (nZ == 0)
        return;
    const TipoDatiProgetto &d = DatiProgetto;
    // The air-handling unit's heating coil, as the last services pass left it, shared among the zones
    // its ducts serve by the air the unit gives each (the other zones have none): the zone's generator
    // supplies it through its distribution.
    MesiZone batteria{};
    if (d.UTA == 1 && PortataUTATotale > 0)
        for (int z = 1; z <= MaxZoneTermiche; ++z)
            if (ZonaUsata(z))
                for (int m = 1; m <= MesiAnno; ++m)
                    batteria[m][z] = Stato().freddo_pdc.fabbisogno_UTA_riscaldamento[m] * PortataUTAZona[z] / PortataUTATotale;
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!ZonaUsata(z))
            continue;
        for (int m = 1; m <= MesiAnno; ++m) {
            const float q_nd = Q_H_impianto_mese[m][z];
            // The hot-water losses recovered in the zone, by either distribution method.
            const float recuperate = Q_W_recuperate_zona[m][z];
            // Recovered hot-water losses above the need cover it whole; they never add to it.
            const float q_primo = std::max(q_nd - recuperate, 0.0f);
            Q_H_netto_zona[m][z] = q_primo;
            Q_primo_H_Mese[m] += q_primo;

            const float er = rendimento_emissioneMese[m][z] * rendimento_regolazioneMese[m][z];
            if (er > 0)
                Q_e_in[m][z] = q_primo / er;
            Q_e_in_anno[z] += Q_e_in[m][z];
            Qd_out_Mese[m] += Q_e_in[m][z];

            const float eta_d = rendimento_distribuzioneMese[m][z];
            if (eta_d > 0)
                Q_d_in_catena[m][z] = (Q_e_in[m][z] + batteria[m][z]) / eta_d;
            Qgn_out_Mese[m] += Q_d_in_catena[m][z];
        }
    }
    // The circulation pumps give back part of their electricity to the water, off the network's losses
    // of the heating months (the distribution pump's only where those losses are the network's own).
    SerieMesi pompa{}, recuperata{};
    for (int m = 1; m <= MesiAnno; ++m) {
        pompa[m] = EnergiaPompaDistribuzione(m);
        recuperata[m] = CaloreRecuperatoPompeRiscaldamento(m);
    }
    // Emission, control and distribution losses, and the hot-water losses recovered, in the balance record.
    // Emission and control apart (UNI/TS 11300-2: Q'h / eta_e enters the emitters, that over eta_rg
    // the control), each subsystem's heat in and out.
    for (int m = 1; m <= MesiAnno; ++m) {
        float emissione = 0, distribuzione = 0, recuperato = 0;
        float uscita_e = 0, ingresso_e = 0, ingresso_rg = 0, uscita_d = 0, ingresso_d = 0;
        for (int z = 1; z <= MaxZoneTermiche; ++z) {
            if (!ZonaUsata(z))
                continue;
            recuperato += Q_H_impianto_mese[m][z] - Q_H_netto_zona[m][z];
            emissione += Q_e_in[m][z] - Q_H_netto_zona[m][z];
            distribuzione += Q_d_in_catena[m][z] - Q_e_in[m][z] - batteria[m][z];
            uscita_e += Q_H_netto_zona[m][z];
            const float eta_e = rendimento_emissioneMese[m][z];
            if (Q_e_in[m][z] > 0 && eta_e > 0)
                ingresso_e += Q_H_netto_zona[m][z] / eta_e;
            else
                ingresso_e += Q_e_in[m][z];
            ingresso_rg += Q_e_in[m][z];
            uscita_d += Q_e_in[m][z] + batteria[m][z];
            ingresso_d += Q_d_in_catena[m][z];
        }
        // The network's own losses of the heating months, and what its pumps give back of them.
        const float rete = GGme[m] > 0 ? Qd_l_mese[m] - Qd_l_rh_mese[m] : 0.0f;
        const float pompe = GGme[m] > 0 ? recuperata[m] : 0.0f;
        BilancioServizioMese &b = BilancioMese(ServizioBilancio::Riscaldamento, m);
        b.recuperato = recuperato;
        b.perdite[bilancio::EmissioneRegolazione] = emissione;
        b.perdite[bilancio::Distribuzione] = distribuzione + rete - pompe;
        using bilancio::Sottosistema;
        b.Sottosistema(Sottosistema::Emissione) = {ingresso_e, uscita_e, ingresso_e - uscita_e, 0};
        b.Sottosistema(Sottosistema::Regolazione) = {ingresso_rg, ingresso_e, ingresso_rg - ingresso_e, 0};
        b.Sottosistema(Sottosistema::Distribuzione) = {ingresso_d + rete - pompe, uscita_d, distribuzione + rete, pompe};
    }
    for (int m = 1; m <= MesiAnno; ++m) {
        Q_primo_H_tot += Q_primo_H_Mese[m];
        Qd_out_tot += Qd_out_Mese[m];
        if (GGme[m] > 0)
            Qd_rh_netto[m] = Qd_l_mese[m] - Qd_l_rh_mese[m] - recuperata[m];
        Qgn_out_Mese[m] += Qd_rh_netto[m];
        Qgn_out_tot += Qgn_out_Mese[m];
        // What the generation gives the network (its generators' heat is their own steps' to write).
        BilancioMese(ServizioBilancio::Riscaldamento, m).Sottosistema(bilancio::Sottosistema::Generazione).uscita = Qgn_out_Mese[m];
    }

    const QString tipog = d.tipog.trimmed();
    if (tipog == QLatin1String("A")) {
        for (int m = 1; m <= MesiAnno; ++m) {
            if (etasen > 0)
                Qp_H_Mese[m] = Q_primo_H_Mese[m] / etasen;
            Qp_H_tot += Qp_H_Mese[m];
        }
        // The heating's part of the substation's auxiliaries: its heating days (the other days it
        // serves are the hot water's).
        for (int m = 1; m <= MesiAnno; ++m) {
            if (etasen > 0)
                Qaux_d_Mese[m] = EnergiaAusiliariSottostazione(GiorniServizioSottostazione(m).riscaldamento) / etasen;
            Qaux_d_tot += Qaux_d_Mese[m];
        }
        return;
    }
    if (tipog == QLatin1String("P"))
        return;

    const bool velocita_variabile = d.tipo_pompa_elettrica_distribuzione == 1;

    const float potenza_aux_gn = CalcolaPotenzaAusiliariGeneratore() * 1000;   // W

    for (int m = 1; m <= MesiAnno; ++m) {
        if (GGme[m] <= 0)
            continue;
        const float ore = float(GGme[m]) * 24;
        const float calore_zone = CaloreZoneDistribuzione(m);
        for (int z = 1; z <= MaxZoneTermiche; ++z) {
            if (!ZonaUsata(z))
                continue;
            if (etasen > 0) {
                // The one pump runs for the zones together, its electricity that of the auxiliaries'
                // step: a constant-speed pump's shared equally, a variable-speed pump's by the heat
                // each zone takes.
                float f = 1 / float(nZ);
                if (velocita_variabile && calore_zone > 0)
                    f = Q_d_in_catena[m][z] / calore_zone;
                Q_aux_d[m][z] = f * pompa[m] / etasen;
                Qaux_d_Mese[m] += Q_aux_d[m][z];
                Q_aux_gn_zona[m][z] = potenza_aux_gn * ore / 1000 / etasen * 3.6f / float(nZ);
            }
            if (rendimento_generazione_zona[m][z] > 0)
                Q_gn_in_zona[m][z] = Q_d_in_catena[m][z] / rendimento_generazione_zona[m][z];
            Qgn_in_Mese[m] += Q_gn_in_zona[m][z];
            Q_tot_zona[m][z] = Q_gn_in_zona[m][z] + Q_aux_d[m][z] + Q_aux_gn_zona[m][z];
        }
        Qp_H_Mese[m] = Qaux_d_Mese[m] + Qgn_in_HW[m] + Q_gn_aux_prim_mese[m];
    }
    for (int m = 1; m <= MesiAnno; ++m) {
        Qaux_d_tot += Qaux_d_Mese[m];
        Qgn_in_tot += Qgn_in_Mese[m];
        Qp_H_tot += Qp_H_Mese[m];
    }
}
