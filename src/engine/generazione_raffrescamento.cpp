// Cooling generation of the zones' plants (UNI/TS 11300-3): emission and regulation losses, load
// factor of the machine, EER at that load corrected by eta1..eta7, electricity and primary energy.
#include "engine/freddo_pdc.h"

#include "engine/ambiente_calcolo.h"
#include "engine/freddo_pdc_sviluppatore.h"
#include "engine/correzione_eer.h"
#include "engine/parametri_riferimento.h"
#include "engine/slot_in_uso.h"
#include "model/progetto.h"

namespace {

bool ZonaInUso(int z) { return ZonaTermicaInUso(z); }

DatiInstallazioneEER InstallazioneEER(const RaffrescamentoZona &r)
{
    return {r.ComboVelocitaVentilatore, r.ComboFattoreSporcamento, r.lunghezza_equivalente, r.percentuale_portata_nominale_interna,
            r.percentuale_portata_nominale_esterna, r.percentuale_portata_acqua, r.percentuale_portata_glicole,
            r.differenza_temperatura_riferimento, r.valvola_press_term};
}

// EER at the ten loads: the declared four, and the lighter loads derived from the 25 % value.
std::array<float, 11> EERZona(const RaffrescamentoZona &r)
{
    std::array<float, 11> eer{0, r.EER1, r.EER2, r.EER3, r.EER4};
    const int tipo = r.ComboTipologiaSistema;
    if (tipo >= 0 && tipo <= 3) {
        static constexpr std::array<float, 6> espansione{0.94f, 0.85f, 0.73f, 0.50f, 0.26f, 0.14f};
        static constexpr std::array<float, 6> idronici{0.96f, 0.94f, 0.87f, 0.71f, 0.46f, 0.29f};
        const auto &k = tipo <= 1 ? espansione : idronici;
        for (int i = 5; i <= 10; ++i)
            eer[std::size_t(i)] = r.EER4 * k[std::size_t(i - 5)];
    }
    return eer;
}

} // namespace

bool VerificaImpiantoRaffrescamento()
{
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        if (ZonaInUso(z) && ZoneTermiche[std::size_t(z)].raffrescamento.impianto_installato == 1)
            return true;
    return DatiProgetto.dati11300.pompa_calore.CheckPDC_raffrescamento == 1;
}

float RendimentoEmissioneRaffrescamento(int terminali)
{
    return (terminali == 0 || terminali == 5) ? 0.98f : (terminali >= 1 && terminali <= 4) ? 0.97f : 1.0f;
}

float RendimentoRegolazioneRaffrescamento(int rg)
{
    static constexpr std::array<float, 8> regolazione{0.84f, 0.90f, 0.93f, 0.95f, 0.97f, 0.94f, 0.96f, 0.98f};
    return rg >= 0 && rg <= 7 ? regolazione[std::size_t(rg)] : 1.0f;
}

bool ZonaRaffrescataBilancio(int z)
{
    if (!ZonaInUso(z))
        return false;
    if (ZoneTermiche[std::size_t(z)].raffrescamento.impianto_installato == 1)
        return true;
    const TipoDatiProgetto &d = DatiProgetto;
    const bool pompa = (d.tipog == QLatin1String("P") || d.tipog == QLatin1String("T")) && d.dati11300.ComboTipologiaSistema >= 0 &&
                       d.dati11300.pompa_calore.CheckPDC_raffrescamento == 1;
    return pompa && ZonaRaffrescataDallaPDC(z);
}

// Ledger: generazione_raffrescamento.md row 5.
void RegistraBilancioRaffrescamento(int m, const QuotaPompaCaloreRaffrescamento &pompa)
{
    const FreddoPompeCalore &f = Stato().freddo_pdc;
    bool refrigeratori = false;
    float fabbisogno = 0, emissione = 0, regolazione = 0, calore = 0, elettricita = 0, capacita = 0, potenza = 0;
    for (int z = 1; z <= MaxZoneCalcolo; ++z) {
        if (!ZonaInUso(z) || ZoneTermiche[std::size_t(z)].raffrescamento.impianto_installato != 1)
            continue;
        refrigeratori = true;
        potenza += ZoneTermiche[std::size_t(z)].raffrescamento.PotenzaMacchinaFrigorifera;
        if (!(GGme_raffrescamento[m][z] > 0))
            continue;
        // The need each chiller's requirement was built on (CalcolaRaffrescamento).
        fabbisogno += Q_C_mese[m][z];
        emissione += f.QC_l_e_k_zona[m][z];
        regolazione += f.QC_l_rg_k_zona[m][z];
        calore += f.QC_r_zona[m][z];
        elettricita += f.Qe_l_zona[m][z];
        capacita += f.Qmax_zona[m][z];
    }
    BilancioServizioMese &b = BilancioMese(ServizioBilancio::Raffrescamento, m);
    const TipoDatiProgetto &d = DatiProgetto;
    const auto macchina = [&](float q, float e, float c, int generatore) {
        return QuotaGeneratoreBilancio{TipoGeneratoreBilancio::PompaCalore, VettoreBilancio::Elettricita, q, e, c, generatore, 0,
                                       d.fp_n_ren_ele, d.fp_ren_ele};
    };
    b.generatori = {};
    if (refrigeratori) {
        b.generatori[bilancio::Refrigeratori] = macchina(calore, elettricita, capacita, 0);
        b.generatori[bilancio::Refrigeratori].potenza_nominale = potenza;
    }
    // The heating heat pump is the heating plant's generator 1, at the power its capacity is of.
    if (pompa.presente) {
        b.generatori[bilancio::PompaCaloreRaffrescamento] = macchina(pompa.calore, pompa.elettricita, pompa.capacita, 1);
        b.generatori[bilancio::PompaCaloreRaffrescamento].potenza_nominale = d.resa;
    }
    b.fabbisogno = fabbisogno + pompa.fabbisogno;
    const float e = emissione + pompa.perdita_emissione, rg = regolazione + pompa.perdita_regolazione;
    // The calculation has no cooling network or store: their losses are 0 (UNI/TS 11300-3 leaves them
    // to the plant's data, which the project does not hold).
    const float distribuzione = 0, accumulo = 0;
    b.perdite = {};
    b.perdite[bilancio::EmissioneRegolazione] = e + rg;
    b.perdite[bilancio::Distribuzione] = distribuzione;
    b.perdite[bilancio::Accumulo] = accumulo;
    b.recuperato = 0;
    b.freddo.perdita_emissione = e;
    b.freddo.perdita_regolazione = rg;
    b.freddo.ingresso_emissione = b.fabbisogno + e;
    b.freddo.uscita_distribuzione = b.fabbisogno + e + rg;
    b.freddo.ingresso_distribuzione = b.freddo.uscita_distribuzione + distribuzione;
    // The same chain by subsystem, from the rooms back to the network: each one's input, output and
    // losses, so that its efficiency is its output over its input like the heating's.
    using bilancio::Sottosistema;
    b.sottosistemi = {};
    b.Sottosistema(Sottosistema::Emissione) = {b.freddo.ingresso_emissione, b.fabbisogno, e, 0};
    b.Sottosistema(Sottosistema::Regolazione) = {b.freddo.uscita_distribuzione, b.freddo.ingresso_emissione, rg, 0};
    b.Sottosistema(Sottosistema::Distribuzione) = {b.freddo.ingresso_distribuzione, b.freddo.uscita_distribuzione, distribuzione, 0};
}

// Ledger: generazione_raffrescamento.md row 2.
void CalcolaRaffrescamento()
{
    TracciaPasso("CalcolaRaffrescamento");
    FreddoPompeCalore &f = Stato().freddo_pdc;
    f.eta_e_C = f.eta_rg_C = {};
    f.coefficienti_raffrescamento = {};
    f.theta_wb_int = 0;
    for (MesiZone *s : {&f.QC_l_e_k_zona, &f.QC_l_rg_k_zona, &f.QC_r_zona, &f.Qmax_zona, &f.Qv_raff_zona, &f.Fk_zona, &f.EER_zona,
                        &f.eta1_zona, &f.etaMM_zona, &f.Qe_l_zona, &f.QC_P_zona})
        *s = {};
    for (PerZona *s : {&f.QC_r_zona_tot, &f.QC_l_e_k_zona_tot, &f.QC_l_rg_k_zona_tot, &f.Qmax_zona_tot, &f.Qv_raff_zona_tot,
                       &f.Qe_l_zona_tot, &f.QC_P_zona_tot})
        *s = {};
    for (SerieMesi *s : {&f.QC_l_e_k, &f.QC_l_rg_k, &f.QC_r, &f.Qmax, &f.Qe_l, &f.QC_P, &f.Ene_ele_raff_zone})
        *s = {};
    Q_C_edificio_totale = 0;

    const auto &te = DatiProgetto.DatiClimatici.temperature_esterne;
    for (int z = 1; z <= MaxZoneCalcolo; ++z) {
        if (!ZonaInUso(z))
            continue;
        const RaffrescamentoZona &r = ZoneTermiche[std::size_t(z)].raffrescamento;
        if (r.impianto_installato != 1)
            continue;
        f.eta_e_C[z] = RendimentoEmissioneRaffrescamento(r.ComboTipologiaTerminali);
        f.eta_rg_C[z] = RendimentoRegolazioneRaffrescamento(r.ComboTipologiaRegolazione);
        const int tipo = r.ComboTipologiaSistema;
        // The reference building's plant is the decree's efficiencies, not the project's choices.
        const bool riferimento = CalcoloRiferimentoInCorso == 1;
        if (riferimento) {
            f.eta_e_C[z] = RendimentoUtilizzazioneRaffrescamentoRiferimento(tipo);
            f.eta_rg_C[z] = 1.0f;
        }
        const std::array<float, 8> eta = CoefficientiInstallazioneEER(tipo, InstallazioneEER(r));
        f.coefficienti_raffrescamento[std::size_t(z)] = eta;
        f.theta_wb_int = TemperaturaBulboUmido(r.temperatura_raffrescamento);
        const float theta_m = TemperaturaLatoMacchinaEER(tipo, r.temperatura_raffrescamento);
        const std::array<float, 11> eer = EERZona(r);

        for (int m = 1; m <= MesiAnno; ++m) {
            const float G = GGme_raffrescamento[m][z];
            if (!(G > 0))
                continue;
            const float Q = Q_C_mese[m][z];
            if (f.eta_e_C[z] > 0)
                f.QC_l_e_k_zona[m][z] = (1 - f.eta_e_C[z]) * Q / f.eta_e_C[z];
            if (f.eta_rg_C[z] > 0)
                f.QC_l_rg_k_zona[m][z] = (Q + f.QC_l_e_k_zona[m][z]) * (1 - f.eta_rg_C[z]) / f.eta_rg_C[z];
            f.QC_r_zona[m][z] = Q + f.QC_l_e_k_zona[m][z] + f.QC_l_rg_k_zona[m][z];
            f.Qmax_zona[m][z] = G * r.PotenzaMacchinaFrigorifera * 24 * 3.6f;
            if (f.Qmax_zona[m][z] > 0)
                f.Fk_zona[m][z] = (f.Qv_raff_zona[m][z] + f.QC_r_zona[m][z]) / f.Qmax_zona[m][z];
            const float F = 100 * f.Fk_zona[m][z];
            f.EER_zona[m][z] = EERCaricoParziale(eer, F);
            f.eta1_zona[m][z] = CoefficienteCorrezioneEER(tipo, te[std::size_t(m)], theta_m, F);
            f.etaMM_zona[m][z] = f.eta1_zona[m][z] * eta[2] * eta[3] * eta[4] * eta[5] * eta[6] * eta[7] * f.EER_zona[m][z];
            if (riferimento) {
                f.EER_zona[m][z] = f.etaMM_zona[m][z] = EERRiferimento;
                f.eta1_zona[m][z] = 1.0f;
            }
            if (f.etaMM_zona[m][z] > 0)
                f.Qe_l_zona[m][z] = (f.Qv_raff_zona[m][z] + f.QC_r_zona[m][z]) / f.etaMM_zona[m][z];
            if (etasen > 0)
                f.QC_P_zona[m][z] = f.Qe_l_zona[m][z] / etasen;

            f.QC_l_e_k[m] += f.QC_l_e_k_zona[m][z];
            f.QC_l_rg_k[m] += f.QC_l_rg_k_zona[m][z];
            f.QC_r[m] += f.QC_r_zona[m][z];
            f.Qmax[m] += f.Qmax_zona[m][z];
            f.Qe_l[m] += f.Qe_l_zona[m][z];
            f.QC_P[m] += f.QC_P_zona[m][z];
            f.QC_l_e_k_zona_tot[z] += f.QC_l_e_k_zona[m][z];
            f.QC_l_rg_k_zona_tot[z] += f.QC_l_rg_k_zona[m][z];
            f.QC_r_zona_tot[z] += f.QC_r_zona[m][z];
            f.Qmax_zona_tot[z] += f.Qmax_zona[m][z];
            f.Qe_l_zona_tot[z] += f.Qe_l_zona[m][z];
            f.QC_P_zona_tot[z] += f.QC_P_zona[m][z];
        }
    }

    // The months in which any zone in use has cooling days.
    for (int m = 1; m <= MesiAnno; ++m) {
        bool raffrescato = false;
        for (int z = 1; z <= MaxZoneCalcolo && !raffrescato; ++z)
            raffrescato = ZonaInUso(z) && GGme_raffrescamento[m][z] > 0;
        if (raffrescato)
            Q_C_edificio_totale += f.Q_C_edificio_mese[m];
    }
    if (VerificaImpiantoRaffrescamento() && Q_C_edificio_totale == 0)
        ElencoNote.Aggiungi(QStringLiteral("Fabbisogno energetico per il raffrescamento nullo. Controllare le esposizioni delle "
                                           "superfici disperdenti e/o le loro aree equivalenti."));
    for (int m = 1; m <= MesiAnno; ++m) {
        for (int z = 1; z <= MaxZoneCalcolo; ++z)
            if (ZonaInUso(z))
                f.Ene_ele_raff_zone[m] += f.Qe_l_zona[m][z];
        f.Ene_ele_raff_zone[0] += f.Ene_ele_raff_zone[m];
    }
    for (int m = 1; m <= MesiAnno; ++m)
        RegistraBilancioRaffrescamento(m, {});
    if (FileSviluppatoreAttivi())
        ScriviRisultatiGenerazioneRaffrescamento();
}
