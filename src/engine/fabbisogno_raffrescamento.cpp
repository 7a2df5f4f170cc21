// Cooling need of the zones by the monthly balance in cooling mode (UNI/TS 11300-1); each zone's
// season is stagione_zona.cpp's.
#include "engine/freddo_pdc.h"
#include "engine/stagione_zona.h"
#include "engine/stato_acs_rinnovabili.h"

#include "engine/ambiente_calcolo.h"
#include "engine/freddo_pdc_sviluppatore.h"
#include "engine/memoria_valori.h"
#include "engine/passi_calcolo.h"
#include "engine/stagione_apporti.h"
#include "engine/slot_in_uso.h"
#include "engine/stato_servizi.h"
#include "model/calcoli.h"
#include "model/progetto.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

bool ZonaInUso(int z) { return ZonaTermicaInUso(z); }

float Giorni(int m) { return float(GGme_acs[m]); }

float TemperaturaEsterna(int m) { return DatiProgetto.DatiClimatici.temperature_esterne[std::size_t(m)]; }

// Glazed area of each zone toward outside air, from one walk over the placed structures; the passes of
// a building run that keep their envelope terms keep it with them.
PerZona AreeVetrate()
{
    if (const PerZona *tenute = InvolucroDeiPassi::AreeVetrate())
        return *tenute;
    PerZona aree{};
    for (const RaccoltaSlotInUso raccolta; const int s : SlotUsatiCalcolo().strutture) {
        const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
        if (st.adiacenza != 1 || st.zona_termica < 1 || st.zona_termica > MaxZoneCalcolo)
            continue;
        if (st.struttura_tipo < 1 || st.struttura_tipo > MaxStruttureEdilizieTipo)
            continue;
        if (GenereTipo(StruttureEdilizieTipo[std::size_t(st.struttura_tipo)]) == 'V')
            aree[std::size_t(st.zona_termica)] += st.superficie;
    }
    InvolucroDeiPassi::TieniAreeVetrate(aree);
    return aree;
}

// Utilisation parameter of the cooling balance for a zone with glazed area `Aw`; false (nothing
// computed) when the zone has no heat transfer.
bool ParametroUtilizzo(int z, float Aw, float &a)
{
    const float H = H_tr_adj_tot[z] + H_ve_adj[z];
    if (!(H > 0))
        return false;
    const float Af = ZoneTermiche[std::size_t(z)].superfice_utile;
    a = Af > 0 ? Cm[z] / 3.6f / H / 17 + 8.1f - 13 * Aw / Af : 0;
    a = std::max(a, 0.0f);
    return true;
}

// Utilisation factor of the heat losses for the gain-loss ratio `g`; false when it cannot be
// computed (the value is then left as it was).
bool FattoreUtilizzoCalcolato(float g, float a, float &eta)
{
    double v = 0;
    if (g == 1 && a + 1 != 0) {
        v = double(a) / (double(a) + 1);
    } else if (g <= 0) {
        v = 1;
    } else {
        const double den = 1 - std::pow(double(g), -(double(a) + 1));
        if (den == 0 || !std::isfinite(den))
            return false;
        v = (1 - std::pow(double(g), -double(a))) / den;
        if (!std::isfinite(v))
            return false;
    }
    eta = std::clamp(float(v), 0.0f, 1.0f);
    return true;
}

// The same, each pair's answer kept by the two values' bits in a small table: the
// passes of a building run and its zones ask the same pairs again and again.
bool FattoreUtilizzo(float g, float a, float &eta)
{
    struct Voce {
        std::uint64_t chiave = 0;
        float eta = 0;
        bool piena = false, calcolato = false;
    };
    static MemoriaValori<Voce, 1024> voci;
    const std::uint64_t chiave = std::uint64_t(std::bit_cast<std::uint32_t>(g)) << 32 | std::bit_cast<std::uint32_t>(a);
    Voce &v = voci[std::size_t((chiave * 0x9E3779B97F4A7C15ull) >> 54)];
    if (!v.piena || v.chiave != chiave) {
        float valore = 0;
        const bool calcolato = FattoreUtilizzoCalcolato(g, a, valore);
        v = {chiave, valore, true, calcolato};
    }
    if (v.calcolato)
        eta = v.eta;
    return v.calcolato;
}

// The cooling set-point of the building's category.
float TemperaturaInternaRaffrescamento()
{
    const QString categoria = DatiProgetto.categoria.trimmed();
    if (categoria == QLatin1String("E.6(1)"))
        return 28;
    if (categoria == QLatin1String("E.6(2)"))
        return 24;
    return 26;
}

} // namespace

void CalcolaFabbisognoRaffrescamento()
{
    TracciaPasso("CalcolaFabbisognoRaffrescamento");
    FreddoPompeCalore &f = Stato().freddo_pdc;
    f.theta_int_set_C = TemperaturaInternaRaffrescamento();
    CalcolaTemperatureEsterneRaffrescamento();
    CalcolaDispersioniRaffrescamento();

    // Internal gains of the cooling days. The glazing gains are those of the days' exchanges, made
    // after this first balance: cleared here, so that every pass's first balance reads the same.
    f.Q_C_edificio_mese = {};
    Qh_int_c_mese = {};
    Qh_sol_c_mese = {};
    const PerZona flussi = FlussiApportiInterni();
    for (int z = 1; z <= MaxZoneCalcolo; ++z) {
        if (!ZonaInUso(z))
            continue;
        const float phi = flussi[std::size_t(z)];
        for (int m = 1; m <= MesiAnno; ++m)
            if (GGme_raffrescamento[m][z] > 0)
                Qh_int_c_mese[m][z] = ApportiInterniGiorni(phi, GGme_raffrescamento[m][z]);
    }

    // First balance, on the gains and heat transfer of the previous pass.
    gamma_C_mese = {};
    eta_C_ls_mese = {};
    f.gamma_C_bilancio = {};
    f.eta_C_bilancio = {};
    Q_C_mese = {};
    Q_C_tot = {};
    f.Q_C_edificio_mese = {};
    const PerZona aree = AreeVetrate();
    float a = 0;
    for (int z = 1; z <= MaxZoneCalcolo; ++z) {
        if (!ZonaInUso(z))
            continue;
        for (int m = 1; m <= MesiAnno; ++m) {
            if (!(GGme_raffrescamento[m][z] > 0))
                continue;
            const float L = Qc_tr_mese[m][z] + Qc_ve_mese[m][z];
            if (L != 0) {
                gamma_C_mese[m][z] = std::max((Qh_int_c_mese[m][z] + Qh_sol_c_mese[m][z]) / L, 0.0f);
                if (f.Q_ht_C[m][z] != 0)
                    f.gamma_C_bilancio[m][z] = std::max(f.Q_gn_C[m][z] / f.Q_ht_C[m][z], 0.0f);
                if (ParametroUtilizzo(z, aree[std::size_t(z)], a))
                    f.a_C[z] = a;
                FattoreUtilizzo(gamma_C_mese[m][z], a, eta_C_ls_mese[m][z]);
            }
            Q_C_mese[m][z] = Qh_int_c_mese[m][z] + Qh_sol_c_mese[m][z] - L * eta_C_ls_mese[m][z];
            Q_C_tot[z] += Q_C_mese[m][z];
            f.Q_C_edificio_mese[m] += Q_C_mese[m][z];
            f.eta_C_bilancio[m][z] = eta_C_ls_mese[m][z];
            gamma_C_mese[m][z] = f.gamma_C_bilancio[m][z];
        }
    }
    Qh_int_c_tot = {};
    Qh_sol_c_tot = {};
    for (int z = 1; z <= MaxZoneCalcolo; ++z)
        for (int m = 1; m <= MesiAnno; ++m)
            if (GGme_raffrescamento[m][z] > 0) {
                Qh_int_c_tot[z] += Qh_int_c_mese[m][z];
                Qh_sol_c_tot[z] += Qh_sol_c_mese[m][z];
            }
    f.Q_sol_w_raffrescamento = {};
}

void CalcolaTemperatureEsterneRaffrescamento()
{
    TracciaPasso("CalcolaTemperatureEsterneRaffrescamento");
    temperature_esterne_effettive_rafrescamento = {};
    for (int m = 1; m <= MesiAnno; ++m) {
        const float G = GGme_raffrescamento[m][1];
        if (G == 0)
            continue;
        if (G == Giorni(m))
            temperature_esterne_effettive_rafrescamento[m] = TemperaturaEsterna(m);
        else
            temperature_esterne_effettive_rafrescamento[m] =
                TemperaturaMeseParziale(m, GGme_raffrescamento[m == 1 ? MesiAnno : m - 1][1], G);
    }
}

void CalcolaDispersioniRaffrescamento()
{
    TracciaPasso("CalcolaDispersioniRaffrescamento");
    FreddoPompeCalore &f = Stato().freddo_pdc;
    Qc_tr_mese = {};
    Qc_ve_mese = {};
    Qc_tr_tot = {};
    Qc_ve_tot = {};
    // The whole-month terms the seasons used, as the heating pass formed them.
    CalcolaDispersioniMeseInteroRaffrescamento();
    for (int z = 1; z <= MaxZoneCalcolo; ++z) {
        if (!ZonaInUso(z))
            continue;
        for (int m = 1; m <= MesiAnno; ++m) {
            const float delta = f.theta_int_set_C - TemperaturaEsterna(m);
            const float G = GGme_raffrescamento[m][z];
            Qc_tr_mese[m][z] = delta * H_tr_adj_tot[z] * G * 0.0864f;
            Qc_ve_mese[m][z] = delta * H_ve_adj[z] * G * 0.0864f;
            if (G > 0)
                f.Qc_tr_netto[m][z] = Qc_tr_mese[m][z] - Q_sol_op_raffrescamento[m][z];
            Qc_tr_tot[z] += Qc_tr_mese[m][z];
            Qc_ve_tot[z] += Qc_ve_mese[m][z];
        }
    }
    if (FileSviluppatoreAttivi())
        ScriviRisultatiRaffrescamento();
}

void CalcolaBilancioRaffrescamento()
{
    TracciaPasso("CalcolaBilancioRaffrescamento");
    FreddoPompeCalore &f = Stato().freddo_pdc;
    f.gamma_C_bilancio = {};
    f.eta_C_bilancio = {};
    f.Q_C_impianto = {};
    Q_C_tot = {};
    f.Q_C_edificio_mese = {};
    f.Q_C_edificio_mese_impianto = {};
    const PerZona aree = AreeVetrate();
    float a = 0;
    for (int z = 1; z <= MaxZoneCalcolo; ++z) {
        if (!ZonaInUso(z))
            continue;
        if (ParametroUtilizzo(z, aree[std::size_t(z)], a))
            f.a_C[z] = a;
        const bool servita = VentilazioneMeccanicaPresente != 0 && ZonaServitaDaUTA(z);
        for (int m = 1; m <= MesiAnno; ++m) {
            const float Qgn = f.Q_gn_C[m][z], Qht = f.Q_ht_C[m][z];
            if (Qht != 0)
                f.gamma_C_bilancio[m][z] = Qgn / Qht;
            FattoreUtilizzo(f.gamma_C_bilancio[m][z], a, f.eta_C_bilancio[m][z]);
            eta_C_ls_mese[m][z] = f.eta_C_bilancio[m][z];
            gamma_C_mese[m][z] = f.gamma_C_bilancio[m][z];
            Q_C_mese[m][z] = Qgn - eta_C_ls_mese[m][z] * Qht;
            if (servita) {
                // The plant serves the need without the ventilation losses of the unit's air, which the
                // unit handles; the infiltration beside it stays the zone's.
                const float infiltrazione = H_ve_adj[z] > 0 ? Qc_ve_mese[m][z] * H_ve_infiltrazione[z] / H_ve_adj[z] : 0.0f;
                const float Qht_impianto = f.Q_ht_C_tr[m][z] + (GGme_raffrescamento[m][z] > 0 ? infiltrazione : 0.0f);
                float g = 0, eta = 0;
                if (Qht_impianto != 0)
                    g = Qgn / Qht_impianto;
                FattoreUtilizzo(g, a, eta);
                f.Q_C_impianto[m][z] = Qgn - eta * Qht_impianto;
            } else {
                f.Q_C_impianto[m][z] = Q_C_mese[m][z];
            }
            Q_C_tot[z] += Q_C_mese[m][z];
            f.Q_C_edificio_mese[m] += Q_C_mese[m][z];
            f.Q_C_edificio_mese_impianto[m] += f.Q_C_impianto[m][z];
        }
    }
    for (int z = 1; z <= MaxZoneCalcolo; ++z)
        for (int m = 1; m <= MesiAnno; ++m)
            if (!(GGme_raffrescamento[m][z] > 0)) {
                f.eta_C_bilancio[m][z] = 0;
                eta_C_ls_mese[m][z] = 0;
            }
    // The cooled zones' terms of the balance in the record, as the balance took them: the
    // transmission with the sky radiation and less the opaque gains, over the cooling days.
    for (int m = 1; m <= MesiAnno; ++m) {
        InvolucroBilancio v;
        for (int z = 1; z <= MaxZoneCalcolo; ++z) {
            if (!ZonaRaffrescataBilancio(z) || !(GGme_raffrescamento[m][z] > 0))
                continue;
            v.extra_flusso += Q_r_zona_raffrescamento[m][z];
            v.trasmissione += f.Q_ht_C_tr[m][z];
            v.ventilazione += Qc_ve_mese[m][z];
            v.apporti_solari += Qh_sol_c_mese[m][z];
            v.apporti_interni += Qh_int_c_mese[m][z];
            v.fabbisogno += Q_C_mese[m][z];
        }
        BilancioMese(ServizioBilancio::Raffrescamento, m).involucro = v;
    }
}

void CalcolaDispersioniMeseInteroRaffrescamento()
{
    FreddoPompeCalore &f = Stato().freddo_pdc;
    f.theta_int_set_C = TemperaturaInternaRaffrescamento();
    f.Qc_tr_mese_intero = {};
    f.Qc_ve_mese_intero = {};
    f.Q_ht_C_mese_intero = {};
    f.Q_ht_C_tr_mese_intero = {};
    const PerZona aree = AreeVetrate();
    float a = 0;
    for (int z = 1; z <= MaxZoneCalcolo; ++z) {
        if (!ZonaInUso(z))
            continue;
        if (ParametroUtilizzo(z, aree[std::size_t(z)], a))
            f.a_C[z] = a;
        for (int m = 1; m <= MesiAnno; ++m) {
            const float delta = f.theta_int_set_C - TemperaturaEsterna(m);
            f.Qc_tr_mese_intero[m][z] = delta * H_tr_adj_tot[z] * Giorni(m) * 0.0864f;
            f.Qc_ve_mese_intero[m][z] = delta * H_ve_adj[z] * Giorni(m) * 0.0864f;
            const float cielo_sole = Q_r_zona_convenzionale[m][z] + Q_r_znr_convenzionale[m][z] - Q_sol_op_mese[m][z];
            f.Q_ht_C_mese_intero[m][z] = f.Qc_ve_mese_intero[m][z] + f.Qc_tr_mese_intero[m][z] + cielo_sole;
            f.Q_ht_C_tr_mese_intero[m][z] = f.Qc_tr_mese_intero[m][z] + cielo_sole;
        }
    }
}
