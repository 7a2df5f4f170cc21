// Hot-water and renewables pass: summary of the heating balance, losses of the heating subsystems,
// CO2 and fuel, reference efficiencies, hot-water generation, solar thermal plant, the heat asked of
// the heating generator, its split by service, the auxiliaries and the cogeneration unit.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"
#include "engine/impianto_comune.h"
#include "engine/moduli_acs_rinnovabili.h"
#include "engine/letture_bilancio.h"
#include "engine/slot_in_uso.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_energia_primaria.h"
#include "engine/stato_fabbisogno.h"
#include "model/calcoli.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// The zones in use, taken once at the start of the pass (the pass does not change the project).
std::array<bool, MaxZoneCalcolo + 1> zoneUsate{};

bool ZonaUsata(int z)
{
    return zoneUsate[std::size_t(z)];
}

// CO2 emission factor, kg per kWh delivered, by fuel code: ENEA/CTI's table for the certificate
// ("Poteri calorifici inferiori dei combustibili e fattori di emissione della CO2"). The table has no
// petrol: its factor is the IPCC 2006 Guidelines' default for motor gasoline (Vol. 2 ch. 1 Tab. 1.4,
// 69 300 kg CO2/TJ = 0.2495 kg/kWh), never 0. "Other" is the certifier's to document, and keeps the
// program's 0.3.
float FattoreCO2(int combustibile)
{
    switch (combustibile) {
    case 0: return 0.1969f;   // natural gas
    case 1: return 0.2291f;   // LPG, the table's commercial blend (70 % propane, 30 % butane)
    case 2: return 0.2642f;   // gas oil
    case 3: return 0.3402f;   // coal
    case 4:                   // dry wood
    case 9: return 0.0412f;   // pellets: solid biomass
    case 5: return 0.2308f;   // butane
    case 6: return 0.2495f;   // petrol: 69.3 kg/GJ x 3.6 MJ/kWh
    case 7:                   // ethyl alcohol
    case 8: return 0.0823f;   // turpentine: liquid biomass, as their primary-energy factors
    case 10: return 0.3f;     // other
    default: return 0;
    }
}

// The same table's grid electricity and district heat, kg per kWh delivered.
constexpr float FattoreCO2Elettricita = 0.4332f;
constexpr float FattoreCO2Teleriscaldamento = 0.3088f;

void CalcolaRiepilogoRiscaldamento()
{
    TracciaPasso("CalcolaRiepilogoRiscaldamento");
    const TipoDatiProgetto &d = DatiProgetto;
    for (int m = 1; m <= MesiAnno; ++m) {
        // The outdoor temperature of the heating days, as the balance takes it: the effective one of a
        // month partly in the season.
        const float te = GGme[m] > 0 ? temperature_esterne_effettive_mese[m] : d.DatiClimatici.temperature_esterne[m];
        const float G = float(GGme[m]);
        for (int z = 1; z <= MaxZoneCalcolo; ++z) {
            if (!ZonaUsata(z))
                continue;
            const float k = (ZoneTermiche[std::size_t(z)].temperatura_interna - te) * G * 0.0864f;
            Qv_Mese[m] += k * H_ve_adj[z];
            Qg_Mese[m] += k * H_g_tot[z];
            Qa_Mese[m] += k * H_a_tot[z];
            Qt_Mese[m] += k * H_D_tot[z];
            Qu_Mese[m] += k * H_u_tot[z];
            Qi_Mese[m] += Qh_int_mese[m][z];
            Qs_Mese[m] += Qh_sol_mese[m][z];
            Qut_Mese[m] += Q_gn_H[m][z];
            Q_ls_H_edificio[m] += Q_ls_H[m][z];
        }
        Ql_Mese[m] = Qt_Mese[m] + Qa_Mese[m] + Qg_Mese[m];
        Stato().riepilogo.QD_Mese[m] = Qt_Mese[m] - Qu_Mese[m];
        Qu_Totale += Qu_Mese[m];
        Qa_Totale += Qa_Mese[m];
        Qg_Totale += Qg_Mese[m];
        Qt_Totale += Qt_Mese[m];
        Qv_Totale += Qv_Mese[m];
        if (Qi_Mese[m] >= 0) {
            Qi_Totale += Qi_Mese[m];
            Qs_Totale += Qs_Mese[m];
        }
        Qut_Totale += Qut_Mese[m];
    }
    Ql_Totale = Qa_Totale + Qt_Totale + Qg_Totale;

    if (d.tipog.trimmed() != QLatin1String("P"))
        return;
    const float TestNom = d.TestNom;
    for (int m = 1; m <= MesiAnno; ++m) {
        if (GGme[m] <= 0)
            continue;
        const float te = d.DatiClimatici.temperature_esterne[m];
        COPMese[m] = te == -80 || TestNom == -20 || d.fluido.trimmed() == QLatin1String("H")
            ? d.COP
            : d.COP * (te + 20) / (TestNom + 20) * (TestNom + 80) / (te + 80);
        if (COPMese[m] != 0 && etasen > 0) {
            // The heat the zones' emitters give: a zone whose gains exceed its losses gives none.
            float Q = 0;
            for (int z = 1; z <= MaxZoneCalcolo; ++z)
                if (ZonaUsata(z))
                    Q += std::max(Q_H_impianto_mese[m][z], 0.0f);
            Qp_H_Mese[m] = Q / COPMese[m] / etasen;
            Qp_H_tot += Qp_H_Mese[m];
        }
    }
}

// Loss of a subsystem of efficiency eta fed with `ingresso`: none where the efficiency is not positive.
float Perdita(float ingresso, float eta)
{
    return eta > 0 ? ingresso * (1 - eta) / eta : 0.0f;
}

void CalcolaPerditeEmissione()
{
    TracciaPasso("CalcolaPerditeEmissione");
    for (int m = 1; m <= MesiAnno; ++m)
        for (int z = 1; z <= MaxZoneCalcolo; ++z)
            if (ZonaUsata(z)) {
                Q_l_e_zona[m][z] = Perdita(Q_H_netto_zona[m][z], rendimento_emissioneMese[m][z]);
                Q_l_e_mese[m] += Q_l_e_zona[m][z];
            }
    for (int m = 1; m <= MesiAnno; ++m)
        Q_l_e_anno += Q_l_e_mese[m];
}

void CalcolaPerditeRegolazione()
{
    TracciaPasso("CalcolaPerditeRegolazione");
    for (int m = 1; m <= MesiAnno; ++m)
        for (int z = 1; z <= MaxZoneCalcolo; ++z)
            if (ZonaUsata(z)) {
                Q_l_rg_zona[m][z] = Perdita(Q_H_netto_zona[m][z] + Q_l_e_zona[m][z], rendimento_regolazioneMese[m][z]);
                Q_l_rg_mese[m] += Q_l_rg_zona[m][z];
            }
}

void CalcolaPerditeDistribuzione()
{
    TracciaPasso("CalcolaPerditeDistribuzione");
    int primaZona = 0;
    for (int m = 1; m <= MesiAnno; ++m)
        for (int z = 1; z <= MaxZoneCalcolo; ++z)
            if (ZonaUsata(z)) {
                if (!primaZona)
                    primaZona = z;
                Q_l_d_zona[m][z] = Perdita(Q_H_netto_zona[m][z] + Q_l_e_zona[m][z] + Q_l_rg_zona[m][z],
                                           rendimento_distribuzioneMese[m][z]);
                Q_l_d_mese[m] += Q_l_d_zona[m][z];
            }
    Qd_rh_netto = Q_l_d_mese;
    if (DatiProgetto.tipo_calcolo_etad == 2) {
        // Network calculation: the network's own loss, less what is recovered and what the connection
        // pump gave back to the water in the previous pass, sets the efficiency of every zone.
        for (int m = 1; m <= MesiAnno; ++m) {
            if (GGme[m] <= 0)
                continue;
            const float perdita = Qd_l_mese[m] - Qd_l_rh_mese[m] - impianto::CaloreRecuperatoPompeRiscaldamento(m);
            Q_l_d_mese[m] = Qd_rh_netto[m] = perdita;
            const float den = Qd_out_Mese[m] + perdita;
            const float eta = den != 0 ? std::clamp(Qd_out_Mese[m] / den, 0.0f, 1.0f) : 0.0f;
            for (int z = 1; z <= MaxZoneCalcolo; ++z)
                if (ZonaUsata(z))
                    rendimento_distribuzioneMese[m][z] = eta;
        }
    }
    for (int m = 1; m <= MesiAnno; ++m) {
        if (primaZona)
            rendimento_distribuzione_mese_riepilogo[m] = rendimento_distribuzioneMese[m][primaZona];
        else if (DatiProgetto.tipo_calcolo_etad == 0)
            rendimento_distribuzione_mese_riepilogo[m] = DatiProgetto.etad_11300_2;
    }
}

// The year's emissions of a service (or of the total), kg: every carrier the balance delivers at its
// own factor. The boiler's fuel (with the cogenerator's, which has no fuel of its own) at the fuel
// chosen; a hot-water heater burning a fuel of its kind at that fuel's; district heat at its own
// factor, whatever the network burns; the biomass generator's fuel at solid biomass's; grid electricity
// at its own.
float EmissioniAnno(float ValoriServizi::*servizio)
{
    const TipoDatiProgetto &d = DatiProgetto;
    const bool acqua = servizio == &ValoriServizi::W || servizio == &ValoriServizi::Totale;
    const float proprio = acqua ? CombustibileApparecchioACSProprio(0) : 0.0f;
    const int codice_proprio = CombustibileApparecchioACS(d.acqua_calda_tipo_apparecchio);
    const float fossile = energia_fossile_nearby[0].*servizio - proprio;
    using V = VettoreBilancio;
    return (FattoreCO2VettoreBilancio(V::Combustibile) * fossile + FattoreCO2VettoreBilancio(V::Combustibile, codice_proprio) * proprio
            + FattoreCO2VettoreBilancio(V::Teleriscaldamento) * energia_teleriscaldamento[0].*servizio
            + FattoreCO2VettoreBilancio(V::Biomassa) * energia_biomassa[0].*servizio
            + FattoreCO2VettoreBilancio(V::Elettricita) * energia_elettrica_nearby[0].*servizio) / 3.6f;
}

// What the emissions are given per: the floor area of a dwelling, the volume of any other building.
float RiferimentoCO2()
{
    return VerificaCategoriaE1Calcolo() ? DatiProgetto.area_pavi : DatiProgetto.volume;
}

void CalcolaCO2()
{
    TracciaPasso("CalcolaCO2");
    CO2_equivalenti_totali = EmissioniAnno(&ValoriServizi::Totale);
    if (const float r = RiferimentoCO2(); r > 0)
        CO2_equivalenti = CO2_equivalenti_totali / r;
}

void CalcolaRendimentiRiferimento()
{
    TracciaPasso("CalcolaRendimentiRiferimento");
    const TipoDatiProgetto &d = DatiProgetto;
    const QString tipog = d.tipog.trimmed();
    float P = tipog == QLatin1String("C") ? d.potenza_utile : tipog == QLatin1String("P") ? d.resa : 0.0f;
    P = std::min(P, 400.0f);
    eta100 = (2 * Log10(P) + 90) / 100;
    eta30 = 0;
    if (tipog != QLatin1String("P"))
        return;
    switch (d.dati11300.ComboTipologiaSistema) {
    case 0: COP_riferimento = 3.5f; break;
    case 2: COP_riferimento = P < 35 ? 3.8f : 3.5f; break;
    case 1:
    case 3: COP_riferimento = 4.2f; break;
    default: break;
    }
}

// Energy of a mean power P in watts over `giorni` days, MJ.
float Energia(float P, float giorni)
{
    return P * giorni * 24 / 1000 * 3.6f;
}

// Sky radiation of the zones and of the unheated zones over the cooling days.
void CalcolaRadiazioneGiorniRaffrescamento()
{
    // A stairwell the zone is not coupled to adds 0.
    const NonRiscaldateAccoppiate accoppiate(Phi_r_znr_strutture);
    for (int z = 1; z <= MaxZoneCalcolo; ++z) {
        if (!ZonaUsata(z))
            continue;
        for (int m = 1; m <= MesiAnno; ++m) {
            const float g = GGme_raffrescamento[m][z];
            if (g > 0)
                Q_r_zona_raffrescamento[m][z] = g * Q_r_zona_convenzionale[m][z] / float(GGme_acs[m]);
            for (const int n : accoppiate.Di(z))
                Q_r_znr_raffrescamento[m][z] += Energia(Phi_r_znr_strutture[n][m], g) * B_trl_z[z][n];
        }
    }
}

// Gains and heat transfer of the cooling days that the cooling balance reads.
void CalcolaScambiGiorniRaffrescamento()
{
    Q_sol_w_raffrescamento = Q_gn_C = Q_ht_C = Q_ht_C_tr = MesiZone{};
    Qh_sol_c_mese = {};
    Qh_sol_c_tot = {};
    for (int z = 1; z <= MaxZoneCalcolo; ++z) {
        if (!ZonaUsata(z))
            continue;
        for (int m = 1; m <= MesiAnno; ++m) {
            const float g = GGme_raffrescamento[m][z];
            Q_sol_w_raffrescamento[m][z] = Energia(Q_sol_w_zona[m][z], g);
            Q_gn_C[m][z] = Q_sol_w_raffrescamento[m][z] + Qh_int_c_mese[m][z];
            // The zone tables' head block and the exports read the glazing gains under this name.
            Qh_sol_c_mese[m][z] = Q_sol_w_raffrescamento[m][z];
            if (g > 0) {
                const float r = Q_r_znr_raffrescamento[m][z] + Q_r_zona_raffrescamento[m][z];
                Q_ht_C[m][z] = r + Qc_ve_mese[m][z] + Qc_tr_netto[m][z];
                Q_ht_C_tr[m][z] = r + Qc_tr_netto[m][z];
                Qh_sol_c_tot[z] += Qh_sol_c_mese[m][z];
            }
        }
    }
}

// Solar power on the opaque structures of each zone that face outside or another zone, W; the passes
// of a building run that keep the structures' gains keep it with them.
MesiZone PotenzaSolareOpaca()
{
    if (const MesiZone *tenuta = InvolucroDeiPassi::SolareOpaco())
        return *tenuta;
    MesiZone R{};
    for (const RaccoltaSlotInUso raccolta; const int s : SlotUsatiCalcolo().strutture) {
        const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
        const int z = st.zona_termica;
        if (z < 1 || z > MaxZoneCalcolo || st.adiacenza >= 3000 || st.struttura_tipo < 1
            || st.struttura_tipo > MaxStruttureEdilizieTipo
            || GenereTipo(StruttureEdilizieTipo[std::size_t(st.struttura_tipo)]) != 'O')
            continue;
        for (int m = 1; m <= MesiAnno; ++m)
            R[m][z] += Q_sol_struttura[s][m];
    }
    InvolucroDeiPassi::TieniSolareOpaco(R);
    return R;
}

// Opaque solar gains of the cooling days, before the cooling balance that subtracts them: the pass's
// own cooling days, not the previous pass's.
void CalcolaApportiSolariOpachiRaffrescamento(const MesiZone &R)
{
    for (int z = 1; z <= MaxZoneCalcolo; ++z) {
        if (!ZonaUsata(z))
            continue;
        for (int m = 1; m <= MesiAnno; ++m) {
            const float g = GGme_raffrescamento[m][z];
            Q_sol_op_raffrescamento[m][z] = Energia(R[m][z], g) + Energia(Q_sol_znr_zona[m][z], g);
        }
    }
}

// Opaque solar gains of the calendar days, and the building sums of the envelope.
void CalcolaApportiSolariOpachi(const MesiZone &R)
{
    for (int z = 1; z <= MaxZoneCalcolo; ++z) {
        if (!ZonaUsata(z))
            continue;
        Qh_tr_tot[z] = 0;
        for (int m = 1; m <= MesiAnno; ++m) {
            const float giorni = float(GGme_acs[m]);
            Q_sol_op_mese[m][z] = Energia(R[m][z], giorni) + Energia(Q_sol_znr_zona[m][z], giorni);
            Stato().fabbisogno.Q_tr_netto_convenzionale[m][z] = Q_tr_base_convenzionale[m][z] - Q_sol_op_mese[m][z];
            Q_r_zona_edificio[m] += Q_r_zona[m][z];
            Q_r_znr_edificio[m] += Q_r_znr[m][z];
            Qh_tr_edificio[m] += Qh_tr_mese[m][z];
            Qh_tr_tot[z] += Qh_tr_mese[m][z];
        }
    }
    SerieMesi &scambio = Stato().acs_rinnovabili.Q_scambio_netto_edificio;
    for (int m = 1; m <= MesiAnno; ++m) {
        if (GGme[m] > 0) {
            Q_sol_w_risc_anno += Q_sol_w_risc_edificio[m];
            Q_sol_op_risc_anno += Q_sol_op_risc_edificio[m];
        }
        scambio[m] = Ql_Mese[m] + Q_r_zona_edificio[m] + Q_r_znr_edificio[m] - Q_sol_op_risc_edificio[m];
    }
}

// Distribution losses of hot water that the generator sees.
void CalcolaPerditeRecuperateACS()
{
    Qlrh_W_Mese = {};
    Qlrh_W_tot = 0;
    const TipoDatiProgetto &d = DatiProgetto;
    if (d.numero_tubazioniACS < 1) {
        float f_l = 0;
        switch (d.acqua_calda_tipo_sistema) {
        case 0: f_l = 0.12f; break;
        case 1: case 2: f_l = 0.08f; break;
        default: break;
        }
        Q_l_W_ristagno_mese = {};
        Q_l_W_tubi_mese = {};
        for (int m = 1; m <= MesiAnno; ++m) {
            Q_l_W_ristagno_mese[m] = (Qh_W_Mese[m] - QW_er_Mese[m]) * f_l;
            Q_l_W_tubi_mese[m] += Q_l_W_ristagno_mese[m];
        }
    } else {
        for (int m = 1; m <= MesiAnno; ++m) {
            Q_l_W_tubi_mese[m] += Q_l_W_ristagno_mese[m];
        }
    }
    // The losses recovered are the ones the zones' heating needs were lowered by.
    for (int m = 1; m <= MesiAnno; ++m) {
        for (int z = 1; z <= MaxZoneTermiche; ++z)
            if (ZonaTermicaInUso(z))
                Qlrh_W_Mese[m] += Q_W_recuperate_zona[m][z];
        Qlrh_W_tot += Qlrh_W_Mese[m];
    }
    if (CalcoloRiferimentoInCorso == 1)
        for (int m = 1; m <= MesiAnno; ++m) {
            Q_l_W_ristagno_mese[m] = (Qh_W_Mese[m] - QW_er_Mese[m]) * 0.3f / 0.7f;
            Q_l_W_tubi_mese[m] += Q_l_W_ristagno_mese[m];
        }
    // Without a network of pipes the distribution loss is this share of the need (the pipe step
    // writes the network's own otherwise).
    if (d.numero_tubazioniACS < 1 || CalcoloRiferimentoInCorso == 1)
        for (int m = 1; m <= MesiAnno; ++m) {
            BilancioServizioMese &b = BilancioMese(ServizioBilancio::AcquaCalda, m);
            b.perdite[bilancio::Distribuzione] = Q_l_W_ristagno_mese[m];
            b.Sottosistema(bilancio::Sottosistema::Distribuzione).perdite = Q_l_W_ristagno_mese[m];
        }
}

} // namespace

float FattoreCO2VettoreBilancio(VettoreBilancio vettore, int combustibile)
{
    switch (vettore) {
    case VettoreBilancio::Combustibile: return FattoreCO2(combustibile >= 0 ? combustibile : DatiProgetto.TipoCombustibile);
    case VettoreBilancio::Elettricita: return FattoreCO2Elettricita;
    case VettoreBilancio::Teleriscaldamento: return FattoreCO2Teleriscaldamento;
    // The biomass generator's fuel: solid biomass.
    case VettoreBilancio::Biomassa: return FattoreCO2(9);
    default: return 0;
    }
}

float CO2Servizio(float ValoriServizi::*servizio)
{
    const float r = RiferimentoCO2();
    return r > 0 ? EmissioniAnno(servizio) / r : 0;
}

ValoriServizi CO2Servizi()
{
    using S = ValoriServizi;
    return {CO2Servizio(&S::H), CO2Servizio(&S::C), CO2Servizio(&S::W), CO2Servizio(&S::V),
            CO2Servizio(&S::L), CO2Servizio(&S::T), CO2Servizio(&S::Totale)};
}

void CalcolaACSRinnovabili()
{
    TracciaPasso("CalcolaACSRinnovabili");
    for (int z = 1; z <= MaxZoneCalcolo; ++z)
        zoneUsate[std::size_t(z)] = ZonaTermicaInUso(z);
    // Every sum of the pass starts from zero, so the last pass's values are the pass's own.
    for (SerieMesi *s : {&Qv_Mese, &Qg_Mese, &Qa_Mese, &Qt_Mese, &Qu_Mese, &Ql_Mese, &Qi_Mese, &Qs_Mese, &Qut_Mese,
                         &Q_ls_H_edificio, &COPMese, &Q_l_e_mese, &Q_l_rg_mese, &Q_l_d_mese, &Qd_rh_netto,
                         &rendimento_distribuzione_mese_riepilogo})
        *s = {};
    Qv_Totale = Qg_Totale = Qa_Totale = Qt_Totale = Qu_Totale = Ql_Totale = Qi_Totale = Qs_Totale = Qut_Totale = 0;
    Q_l_e_anno = 0;
    Q_l_e_zona = Q_l_rg_zona = Q_l_d_zona = Q_d_out_zona = Q_d_in_zona = MesiZone{};
    // Q_sol_op_mese keeps the solar gains' values until step 12: the cooling need subtracts them first.
    Q_r_zona_raffrescamento = Q_r_znr_raffrescamento = MesiZone{};
    Q_r_zona_edificio = Q_r_znr_edificio = Qh_tr_edificio = Stato().acs_rinnovabili.Q_scambio_netto_edificio = SerieMesi{};
    Q_sol_w_risc_anno = Q_sol_op_risc_anno = 0;

    const TipoDatiProgetto &d = DatiProgetto;
    CalcolaRiepilogoRiscaldamento();
    CalcolaPerditeEmissione();
    CalcolaPerditeRegolazione();
    CalcolaPerditeDistribuzione();
    for (int m = 1; m <= MesiAnno; ++m)
        for (int z = 1; z <= MaxZoneCalcolo; ++z)
            if (ZonaUsata(z)) {
                Q_d_out_zona[m][z] = Q_H_netto_zona[m][z] + Q_l_e_zona[m][z] + Q_l_rg_zona[m][z];
                Q_d_in_zona[m][z] = Q_d_out_zona[m][z] + Q_l_d_zona[m][z];
            }
    CalcolaCO2();
    CalcolaRadiazioneGiorniRaffrescamento();
    CalcolaRendimentiRiferimento();
    {
        // The structures' gains stay as the heating pass left them through the cooling steps: summed
        // by zone once for both.
        const MesiZone solareOpaco = PotenzaSolareOpaca();
        CalcolaApportiSolariOpachiRaffrescamento(solareOpaco);
        CalcolaFabbisognoRaffrescamento();
        CalcolaScambiGiorniRaffrescamento();
        CalcolaApportiSolariOpachi(solareOpaco);
    }
    CalcolaPerditeRecuperateACS();
    CalcolaGenerazioneACS();
    // The hot water's fuel from the pass's own generation: the heating need clears the earlier one.
    FabbisognoCombustibile_acs = d.PCI > 0 ? Qp_W_tot / d.PCI : 0.0f;

    QW_integrazione = {};
    QW_integrazione_tot = 0;
    if (d.rinnovabili_solare_termico == 1) {
        CalcolaIrradiazioneCollettori();
        CalcolaSolareTermico();
        CalcolaPerditeAccumuloSolare();
    } else {
        // No plant, no solar share and no solar store: an earlier plant's must not stay in the project
        // and its files.
        DatiProgetto.Percentuale_acs_rinnovabile = 0;
        Q_l_W_s = {};
        Q_l_W_s_tot = 0;
        for (int m = 1; m <= MesiAnno; ++m) {
            QW_integrazione[m] = QW_gn_out[m];
            QW_integrazione_tot += QW_gn_out[m];
            // Without the sun the generators give what enters the store.
            BilancioMese(ServizioBilancio::AcquaCalda, m).Sottosistema(bilancio::Sottosistema::Generazione).uscita = QW_integrazione[m];
        }
    }

    const bool biomassa = d.rinnovabili_biomasse != 0 && d.tipog.trimmed() != QLatin1String("B");
    Q_gn_out_tot = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        Qgn_out_Mese_positivo[m] = std::max(Qgn_out_Mese[m], 0.0f);
        Q_gn_out[m] = Qgn_out_Mese[m] + (d.ACSInRisc == 1 ? QW_integrazione[m] : 0.0f) - (biomassa ? Q_gn_out_bio[m] : 0.0f);
        Q_gn_out_tot += Q_gn_out[m];
        Qd_outHW[m] = Qgn_out_Mese[m] + QW_integrazione[m];
    }
    // The tabulated boiler's auxiliaries run the hours its heat takes: the pass's own heat, now formed,
    // not an earlier pass's (a single pass, as the Turin one, has no earlier). Beside a heat pump the
    // boiler's heat is what the pump leaves, which the services pass forms: that one keeps the heating
    // pass's figure.
    if (d.tipo_calcolo_rendimento_generazione == 0 && d.tipog.trimmed() == QLatin1String("C"))
        CalcolaAusiliariGenerazione();
    CalcolaProporzioniGenerazione();
    // Heating's fuel is what its generator burns for it, the heating share of the generator's input,
    // over the fuel's heating value (the hot water's share is its own fuel need): the auxiliaries'
    // electricity, in the heating service's Qp,H beside it, is no fuel; without a generator none burns.
    float ingresso = 0;
    if (d.tipog.trimmed() != QLatin1String("A"))
        for (int m = 1; m <= MesiAnno; ++m)
            ingresso += (d.ACSInRisc == 1 ? proporzione_H[m] : 1.0f) * Qgn_in_HW[m];
    FabbisognoCombustibile = d.PCI > 0 ? ingresso / d.PCI : 0.0f;
    CalcolaAusiliariBiomasse();
    CalcolaAusiliariElettrici();
    if (d.rinnovabili_cogenerazione == 1)
        CalcolaCogenerazione();
}
