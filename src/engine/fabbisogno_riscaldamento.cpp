// The heating pass: season and envelope, the monthly heating balance of every zone, hot water, and the
// heating plant chain.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"
#include "engine/calcolo.h"
#include "engine/stato_calcolo.h"
#include "model/calcoli.h"
#include "model/progetto.h"

namespace {

bool ZonaUsata(int z)
{
    return SlotUsato(ZoneTermiche[std::size_t(z)].usato);
}

// A dwelling without its own hot-water system is calculated with a standard one; the project keeps
// its own fields.
void FabbisognoACSSistemaStandard()
{
    TipoDatiProgetto &d = DatiProgetto;
    struct CampoIntero { int TipoDatiProgetto::*campo; int standard; };
    struct CampoReale { float TipoDatiProgetto::*campo; float standard; };
    static constexpr CampoIntero interi[] = {
        {&TipoDatiProgetto::acqua_calda, 1},
        {&TipoDatiProgetto::ACSInRisc, 1},
        {&TipoDatiProgetto::acqua_calda_tipo_sistema, 0},
        {&TipoDatiProgetto::acqua_calda_tipo_apparecchio, 0},
        {&TipoDatiProgetto::acqua_calda_pompa_ricircolo_tipo, 0},
        {&TipoDatiProgetto::acqua_calda_accumulo, 0},
    };
    static constexpr CampoReale reali[] = {
        {&TipoDatiProgetto::acqua_calda_pompa_ricircolo_watt, 0},
        {&TipoDatiProgetto::acqua_calda_pompa_collegamento_watt, 0},
        {&TipoDatiProgetto::acqua_calda_pompa_collegamento_termica, 0},
        {&TipoDatiProgetto::acqua_calda_accumulo_S, 0},
        {&TipoDatiProgetto::acqua_calda_accumulo_d, 0},
        {&TipoDatiProgetto::acqua_calda_accumulo_lambda, 0},
        {&TipoDatiProgetto::acqua_calda_accumulo_theta_s, 60},
        {&TipoDatiProgetto::acqua_calda_accumulo_theta_a, 20},
        {&TipoDatiProgetto::acqua_calda_accumulo_Kboll, 0},
    };
    struct Ripristino {
        std::array<int, std::size(interi)> i{};
        std::array<float, std::size(reali)> r{};
        ~Ripristino()
        {
            for (std::size_t n = 0; n < std::size(interi); ++n)
                DatiProgetto.*interi[n].campo = i[n];
            for (std::size_t n = 0; n < std::size(reali); ++n)
                DatiProgetto.*reali[n].campo = r[n];
        }
    } ripristino;
    for (std::size_t n = 0; n < std::size(interi); ++n) {
        ripristino.i[n] = d.*interi[n].campo;
        d.*interi[n].campo = interi[n].standard;
    }
    for (std::size_t n = 0; n < std::size(reali); ++n) {
        ripristino.r[n] = d.*reali[n].campo;
        d.*reali[n].campo = reali[n].standard;
    }
    CalcolaFabbisognoACS();
}

// The envelope coefficients the steps below accumulate. Of the coefficient of each zone and structure
// only the rows of zones that own a structure can hold a value.
void AzzeraCoefficientiZone()
{
    H_D = {};
    H_g = {};
    H_a = {};
    H_D_primo_T = {};
    H_g_primo_T = {};
    H_a_primo_T = {};
    H_D_esterno = {};
    H_ve_adj = {};
    UA_struttura = {};
    std::array<bool, MaxZoneCalcolo + 1> proprietaria{};
    for (int s = 1; s <= MaxStruttureEdilizie; ++s) {
        const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
        if (SlotUsato(st.usato) && st.zona_termica >= 1 && st.zona_termica <= MaxZoneCalcolo)
            proprietaria[std::size_t(st.zona_termica)] = true;
    }
    for (int z = 1; z <= MaxZoneCalcolo; ++z) {
        if (proprietaria[std::size_t(z)])
            UA_zona_struttura[z] = {};
    }
}

void CatenaImpianto()
{
    const QString tipog = DatiProgetto.tipog.trimmed();
    CalcolaRendimentoEmissione();
    CalcolaRegolazione();
    CalcolaCatenaRiscaldamento();
    CalcolaDistribuzione();
    AzzeraArrayGenerazione();
    Q_l_gn_mese = {};
    Q_l_gn_anno = 0;
    if (DatiProgetto.rinnovabili_biomasse == 1)
        CalcolaBiomasse();
    if (tipog == QLatin1String("C") || tipog == QLatin1String("T") || tipog == QLatin1String("A")) {
        switch (DatiProgetto.tipo_calcolo_rendimento_generazione) {
        case 0:
            CalcolaGenerazionePrecalcolata();
            CalcolaAusiliariGenerazione();
            break;
        case 1:
            CalcolaGenerazioneDirettiva();
            break;
        case 2:
            CalcolaGenerazioneAnalitica();
            break;
        default:
            break;
        }
    }
    if (tipog == QLatin1String("A")) {
        for (int m = 1; m <= MesiAnno; ++m)
            Qgn_in_HW[m] = Q_gn_out[m];
    }
    if (DatiProgetto.rinnovabili_teleriscaldamento == 1)
        CalcolaTeleriscaldamento();
    if (ImpostazioniInUso().ModalitaDebug != 0)
        ScriviRisultatiGenerazione();
    CalcolaCatenaRiscaldamento();
}

} // namespace

void CalcolaFabbisognoRiscaldamento()
{
    TracciaPasso("CalcolaFabbisognoRiscaldamento");
    ElencoNote.Azzera();
    ElencoAvvisiFabbisogno.Azzera();
    AzzeraRisultatiACS();
    AzzeraCoefficientiZone();

    InizializzaLegendeBilanci();
    ImpostaEtichetteIlluminazione();
    ImpostaEtichetteUTA();
    InizializzaLegendaAscensori();

    const IndiceInvolucroCondiviso indice;
    CalcolaPeriodoRiscaldamento();
    CalcolaTemperatureEsterneEffettive();
    CalcolaRadiazioneVersoCielo();
    CalcolaProprietaDinamiche();
    CalcolaZoneNonRiscaldate();
    CalcolaCoefficienteH_D();
    CalcolaCoefficienteH_g();
    CalcolaCoefficienteH_a();
    CalcolaApportiInterni();
    CalcolaApportiSolari();

    VentilazioneMeccanicaPresente = 0;
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (ZonaUsata(z) && ZoneTermiche[std::size_t(z)].tipo_ventilazione == 1) {
            VentilazioneMeccanicaPresente = -1;
            break;
        }
    }
    CalcolaCoefficienteH_ve();

    // Transmission coefficient of each zone by component, and the zone sums.
    H_tr_adj = {};
    H_D_tot = {};
    H_D_esterno_tot = {};
    H_g_tot = {};
    H_a_tot = {};
    H_u_tot = {};
    H_tr_adj_tot = {};
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!ZonaUsata(z))
            continue;
        for (int k = 1; k <= ComponentiTrasmissione; ++k) {
            H_tr_adj[z][k] = H_D[z][k] + H_g[z][k] + H_a[z][k];
            H_D_tot[z] += H_D[z][k];
            H_D_esterno_tot[z] += H_D_esterno[z][k];
            H_g_tot[z] += H_g[z][k];
            H_a_tot[z] += H_a[z][k];
            H_u_tot[z] += H_u[z][k];
            H_tr_adj_tot[z] += H_tr_adj[z][k];
        }
    }

    // The monthly balance of the zones is computed here, between the coefficients and hot water.

    if (DatiProgetto.acqua_calda == 1)
        CalcolaFabbisognoACS();
    else if (!VerificaCategoriaNonE1())
        FabbisognoACSSistemaStandard();

    CatenaImpianto();
}

void CalcolaRegolazione()
{
    TracciaPasso("CalcolaRegolazione");
    const bool assente = DatiProgetto.tipog.trimmed() == QLatin1String("A");
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!ZonaUsata(z))
            continue;
        const float etac = ZoneTermiche[std::size_t(z)].etac;
        for (int m = 1; m <= MesiAnno; ++m) {
            const float eg = eta_H_gn_mese[m][z] * gamma_H_mese[m][z];
            float r = etac;
            if (etac == -1)
                r = 1 - 0.6f * eg;
            else if (etac == -2)
                r = 0.98f - 0.6f * eg;
            else if (etac == -3)
                r = 0.94f - 0.6f * eg;
            r = std::clamp(r, 0.0f, 1.0f);
            rendimento_regolazioneMese[m][z] = assente ? 1.0f : r;
        }
    }
}
