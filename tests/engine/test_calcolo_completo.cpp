// The whole calculation on four small projects: a boiler house, a heat pump with PV and solar thermal,
// a cooled building with one mechanically ventilated zone, and a house in Piemonte. For each: the
// energy chain holds, the project comes back unchanged, two calculations agree to the bit, the real run
// does not depend on the reference runs before it, and the class bands hold at their edges.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"
#include "progetti_prova.h"

#include "engine/calcolo.h"
#include "engine/indici_verifiche.h"
#include "engine/classi_energetiche.h"
#include "engine/freddo_pdc.h"
#include "engine/passi_calcolo.h"
#include "engine/riferimento.h"
#include "engine/servizi_presenti.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_fabbisogno.h"
#include "engine/stato_servizi.h"
#include "engine/nomi_risultati.h"
#include "engine/stato_indici.h"
#include "engine/verifiche_componenti.h"
#include "model/abitazioni.h"
#include "model/calcoli.h"
#include "model/ombreggiamento.h"
#include "model/stato_progetto.h"
#include "model/valori_predefiniti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// The four projects are the shared ones of progetti_prova.h.
const auto &Progetti = ProgettiProva;


class CalcoloCompleto : public testing::TestWithParam<CasoProgetto> {
protected:
    void SetUp() override
    {
        InizializzaTabelleOmbreggiamento1();
        InizializzaTabelleOmbreggiamento2();
        InizializzaTabelleOmbreggiamento3();
        GetParam().costruisci(ambiente);
        CostruttoreProgetto::DerivaAreeSolariProgetto();
    }
    AmbienteProva ambiente;
};

std::unique_ptr<StatoCalcolo> Risultati() { return std::make_unique<StatoCalcolo>(Stato()); }

using Campo = float ValoriServizi::*;
const Campo Servizi[] = {&ValoriServizi::H, &ValoriServizi::C, &ValoriServizi::W,
                         &ValoriServizi::V, &ValoriServizi::L, &ValoriServizi::T};

bool Vicini(double a, double b) { return std::abs(a - b) <= 1e-3 * std::max({1.0, std::abs(a), std::abs(b)}); }

TEST_P(CalcoloCompleto, EnergyChainHolds)
{
    EseguiCalcolo();
    const TipoDatiProgetto &d = DatiProgetto;
    ASSERT_GT(Q_H_edificio_totale, 0);
    ASSERT_GT(energia_primaria_nren[0].Totale, 0);
    const bool pdc = d.tipog == "P";
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(testing::Message() << "month " << m);
        // Heating: heat asked of the generator = net need of each zone through emission, regulation and
        // distribution (the simplified distribution has no network of its own).
        double richiesta = 0;
        for (int z = 1; z <= MaxZoneTermiche; ++z) {
            if (!SlotUsato(ZoneTermiche[std::size_t(z)].usato))
                continue;
            const double eta = double(rendimento_emissioneMese[m][z]) * rendimento_regolazioneMese[m][z] *
                               rendimento_distribuzioneMese[m][z];
            EXPECT_LE(Q_H_netto_zona[m][z], Q_H_impianto_mese[m][z] + 1e-3f);
            if (eta > 0)
                richiesta += Q_H_netto_zona[m][z] / eta;
        }
        EXPECT_TRUE(Vicini(Qgn_out_Mese[m], richiesta)) << Qgn_out_Mese[m] << " vs " << richiesta;
        if (!pdc) {
            // Combustion: fuel = generator output / generation efficiency, split between heating and
            // hot water.
            if (rendimento_generazione_mese[m] > 0) {
                EXPECT_TRUE(Vicini(Qgn_in_HW[m] * rendimento_generazione_mese[m], Q_gn_out[m]));
            }
            EXPECT_TRUE(Vicini(energia_fossile_nearby[m].H + energia_fossile_nearby[m].W, Qgn_in_HW[m]));
        }
        for (Campo k : Servizi) {
            // Electricity: what the services need is used on site or drawn from the grid.
            EXPECT_TRUE(Vicini(energia_elettrica_utilizzata[m].*k + energia_elettrica_da_integrare[m].*k,
                               fabbisogno_elettrico_totale[m].*k));
            EXPECT_TRUE(Vicini(energia_elettrica_nearby[m].*k, energia_elettrica_da_integrare[m].*k));
            // Non-renewable primary energy: delivered carriers times their factors, less the exported
            // ones, never below 0.
            const float fv = d.rinnovabili_fotovoltaico == 1 ? d.fp_n_ren_foto : 0.0f;
            const double atteso = std::max(
                0.0, double(energia_elettrica_nearby[m].*k) * d.fp_n_ren_ele +
                         double(energia_fossile_nearby[m].*k) * d.fp_n_ren_fossile +
                         double(energia_termica_onsite[m].*k) * d.fp_n_ren_sole +
                         double(energia_elettrica_onsite[m].*k) * fv - double(energia_elettrica_exported[m].*k) * fv);
            EXPECT_TRUE(Vicini(energia_primaria_nren[m].*k, atteso)) << energia_primaria_nren[m].*k << " vs " << atteso;
        }
        // The month's PV used on site up to the counted services' need, each service in proportion to
        // its own; the rest exported (a dwelling counts no lighting nor lifts).
        const bool tutti = !CategoriaResidenzialeDecreto(d.categoria);
        const ValoriServizi &f = fabbisogno_elettrico_totale[m];
        const double bisogno = double(f.H) + f.C + f.W + f.V + (tutti ? double(f.L) + f.T : 0.0);
        const double usata = std::min(double(E_el_pv_out[m]), bisogno);
        const ValoriServizi u = FotovoltaicoUtilizzatoMese(m);
        for (Campo k : {&ValoriServizi::H, &ValoriServizi::C, &ValoriServizi::W, &ValoriServizi::V, &ValoriServizi::L,
                        &ValoriServizi::T}) {
            const bool contato = tutti || (k != &ValoriServizi::L && k != &ValoriServizi::T);
            const double atteso = contato && bisogno > 0 ? usata * (f.*k) / bisogno : 0.0;
            EXPECT_TRUE(Vicini(u.*k, atteso)) << "PV used " << u.*k << " vs " << atteso;
        }
        EXPECT_TRUE(Vicini(u.Totale, usata));
    }
    // The year and the index per floor area.
    double anno = 0;
    for (int m = 1; m <= 12; ++m)
        anno += energia_primaria_nren[m].Totale;
    EXPECT_TRUE(Vicini(energia_primaria_nren[0].Totale, anno));
    EXPECT_TRUE(Vicini(EPI_nren[0].Totale, anno / d.area_pavi / 3.6));
    // What each plant delivers against what it must cover.
    if (pdc) {
        const float elettricita = fabbisogno_elettrico_totale[0].H;
        EXPECT_GT(elettricita, 0);
        EXPECT_LT(elettricita, Qgn_out_tot);   // a COP above 1
        EXPECT_GT(E_el_pv_out_tot, 0);
        EXPECT_GT(Q_sol_out_tot, 0);
        // The solar heat used: what exceeds a month's need is not delivered.
        EXPECT_NEAR(energia_termica_onsite[0].W, Q_sol_out_tot - QW_eccesso_solare_tot, 1e-2);
        // Covered and back-up heat make up the load, hot water included.
        for (int m = 1; m <= 12; ++m)
            EXPECT_TRUE(Vicini(Q_PDC_soddisfatto[m] + Q_PDC_integrazione[m], std::max(Qgn_out_Mese[m] + QW_integrazione[m], 0.0f)))
                << m;
    } else {
        EXPECT_GT(energia_fossile_nearby[0].H, Q_primo_H_tot);
        EXPECT_GT(energia_fossile_nearby[0].W, Qh_W_tot);
    }
    if (VerificaImpiantoRaffrescamento()) {
        EXPECT_GT(Q_C_edificio_totale, 0);
        EXPECT_GT(fabbisogno_elettrico_totale[0].C, 0);
        EXPECT_LT(fabbisogno_elettrico_totale[0].C, Q_C_edificio_totale);   // an EER above 1
        EXPECT_GT(energia_primaria_nren[0].C, 0);
    }
}

TEST_P(CalcoloCompleto, ProjectComesBackUnchanged)
{
    const auto prima = std::make_unique<Progetto>(ProgettoAperto());
    EseguiCalcolo();
    // What the calculation writes into the project by design: the index of similar new buildings in
    // the certificate data, the solar share of hot water and the heat pump's EER at the light loads.
    prima->DatiProgetto.datiApe.EPgl_nren_simili_nuovi = DatiProgetto.datiApe.EPgl_nren_simili_nuovi;
    prima->DatiProgetto.Percentuale_acs_rinnovabile = DatiProgetto.Percentuale_acs_rinnovabile;
    for (std::size_t i = 5; i <= 10; ++i)
        prima->DatiProgetto.dati11300.EER[i] = DatiProgetto.dati11300.EER[i];
    EXPECT_TRUE(ProgettoAperto().DatiProgetto == prima->DatiProgetto);
    EXPECT_TRUE(ProgettoAperto().ZoneTermiche == prima->ZoneTermiche);
    EXPECT_TRUE(ProgettoAperto().StruttureEdilizie == prima->StruttureEdilizie);
    EXPECT_TRUE(ProgettoAperto().StruttureEdilizieTipo == prima->StruttureEdilizieTipo);
    EXPECT_TRUE(ProgettoAperto().PontiTermiciTipo == prima->PontiTermiciTipo);
    EXPECT_TRUE(ProgettoAperto().ZoneIlluminazione == prima->ZoneIlluminazione);
    EXPECT_TRUE(ProgettoAperto() == *prima);
}

TEST_P(CalcoloCompleto, TwoCalculationsAgreeToTheBit)
{
    EseguiCalcolo();
    const auto primo = Risultati();
    EseguiCalcolo();
    auto secondo = Risultati();
    // The clock of the test environment moves on at every reading.
    secondo->IstanteInizioCalcolo = primo->IstanteInizioCalcolo;
    secondo->IstanteFineCalcolo = primo->IstanteFineCalcolo;
    EXPECT_TRUE(*secondo == *primo);
    // Bit for bit as well, where a value may be a NaN or a signed zero.
    const ServiziZone &a = primo->vettori.EPI_nren, &b = EPI_nren;
    EXPECT_EQ(std::memcmp(a.data(), b.data(), sizeof a), 0);
    EXPECT_EQ(std::memcmp(&primo->vettori.energia_primaria_nren, &energia_primaria_nren, sizeof energia_primaria_nren), 0);
}

TEST_P(CalcoloCompleto, RealRunDoesNotDependOnTheReferenceRuns)
{
    EseguiCalcolo();
    const auto dopo = Risultati();
    GetParam().costruisci(ambiente);
    CostruttoreProgetto::DerivaAreeSolariProgetto();
    CalcoloRiferimentoInCorso = 0;
    CalcolaEdificio();
    VerificaDatiCalcolo();
    auto solo = Risultati();
    // What only the whole calculation keeps: the reference results and their summaries.
    solo->EPgl_nren_rif_simili_nuovi = dopo->EPgl_nren_rif_simili_nuovi;
    solo->Ep_gl_nren_edi_rif2019_2021 = dopo->Ep_gl_nren_edi_rif2019_2021;
    solo->riferimento = dopo->riferimento;
    solo->IstanteInizioCalcolo = dopo->IstanteInizioCalcolo;
    solo->IstanteFineCalcolo = dopo->IstanteFineCalcolo;
    EXPECT_TRUE(solo->vettori == dopo->vettori);
    EXPECT_TRUE(solo->riscaldamento == dopo->riscaldamento);
    EXPECT_TRUE(*solo == *dopo);
}

TEST_P(CalcoloCompleto, BuildingClassIsTheBandOfItsIndexOverTheReference)
{
    EseguiCalcolo();
    const float rif = Ep_gl_nren_edi_rif2019_2021;
    ASSERT_GT(rif, 0);
    const double rapporto = double(EPI_nren[0].Totale) / rif;
    const char *nomi[] = {"A4", "A3", "A2", "A1", "B", "C", "D", "E", "F", "G"};
    const double limiti[] = {0.40, 0.60, 0.80, 1.00, 1.20, 1.50, 2.00, 2.60, 3.50, 1e30};
    int k = 0;
    while (rapporto > limiti[k])
        ++k;
    EXPECT_EQ(DeterminaClasseEnergetica(EPI_nren[0].Totale, rif), nomi[k]) << rapporto;
}

INSTANTIATE_TEST_SUITE_P(Progetti, CalcoloCompleto, testing::ValuesIn(Progetti),
                         [](const testing::TestParamInfo<CasoProgetto> &i) { return std::to_string(i.index); });

// The shading tables and the project `progetto` built, with its solar areas.
void Costruisci(AmbienteProva &a, void (*progetto)(AmbienteProva &))
{
    InizializzaTabelleOmbreggiamento1();
    InizializzaTabelleOmbreggiamento2();
    InizializzaTabelleOmbreggiamento3();
    progetto(a);
    CostruttoreProgetto::DerivaAreeSolariProgetto();
}

// Better walls and windows as recommended interventions on the boiler house: the index they reach is
// lower than the house's, lower still after the second, and the house comes back as it was.
TEST(CalcoloCompletoInterventi, BetterEnvelopeLowersTheReachableIndex)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, CasaCaldaia);
    EseguiCalcolo();
    const float attuale = EPI_nren[0].Totale;
    ASSERT_GT(attuale, 0);

    int muro = 0, finestra = 0;
    for (int t = 1; t <= MaxStruttureEdilizieTipo; ++t)
        if (!SlotUsato(StruttureEdilizieTipo[std::size_t(t)].usato)) {
            muro ? finestra = t : muro = t;
            if (finestra)
                break;
        }
    StruttureEdilizieTipo[std::size_t(muro)] = StruttureEdilizieTipo[1];
    StruttureEdilizieTipo[std::size_t(muro)].trasmittanza = 0.15f;
    StruttureEdilizieTipo[std::size_t(finestra)] = StruttureEdilizieTipo[2];
    StruttureEdilizieTipo[std::size_t(finestra)].trasmittanza = 0.9f;
    DatiApe &a = DatiProgetto.datiApe;
    a.InterventoEpi = {0, 1, 1, 0, 0, 0, 0};
    a.Matrice_sostituzioni[1][1] = muro;
    a.Matrice_sostituzioni[2][2] = finestra;
    a.Costo_investimento = {0, 8000, 6000, 0, 0, 0, 0};
    a.Costo_energia_prima = {0, 0.9, 0.9, 0, 0, 0, 0};
    a.Costo_energia_dopo = {0, 0.9, 0.9, 0, 0, 0, 0};
    const auto prima = std::make_unique<Progetto>(ProgettoAperto());

    std::vector<float> indici;
    ambiente.alPasso = [&](const QString &passo) {
        if (passo == "VerificaDatiCalcolo")
            indici.push_back(EPI_nren[0].Totale);
    };
    CalcolaClasseGeneratoreSostitutivo();
    ASSERT_EQ(indici.size(), 3u);
    EXPECT_FLOAT_EQ(indici[0], attuale);
    EXPECT_LT(indici[1], indici[0]);
    EXPECT_LT(indici[2], indici[1]);
    EXPECT_FLOAT_EQ(prestazione_raggiungibile, indici[2]);
    // The years as computed, never held at 20: 14,000 EUR for the gas the walls and windows save.
    EXPECT_GT(tempo_ritorno_interventi, 20);
    prima->DatiProgetto.datiApe.EPgl_nren_simili_nuovi = DatiProgetto.datiApe.EPgl_nren_simili_nuovi;
    EXPECT_TRUE(ProgettoAperto() == *prima);
}

// A gas heater of its own beside collectors burns for the heat it makes, the part of the generator's
// output the sun leaves: that heat over the heater's 0.80, never the sun's share.
TEST(CalcoloCompleto, OwnHotWaterHeaterBurnsOnlyForTheHeatTheSunLeaves)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, CasaCaldaia);
    DatiProgetto.ACSInRisc = 0;
    DatiProgetto.acqua_calda_tipo_apparecchio = 2;   // gas heater, 0.80
    CollettoriSolari();
    EseguiCalcolo();
    double uscita = 0, integrazione = 0;
    for (int m = 1; m <= 12; ++m) {
        uscita += QW_gn_out[m];
        integrazione += QW_integrazione[m];
    }
    ASSERT_GT(uscita - integrazione, 0.05 * uscita) << "the sun covers part of the hot water";
    EXPECT_NEAR(Qp_W_tot, integrazione / 0.80, 1e-3 * Qp_W_tot);
    EXPECT_NEAR(QW_gn_in_tot, integrazione / 0.80, 1e-3 * Qp_W_tot);
    // The hot water's index is its primary energy: that fuel at natural gas's 1.05 at least.
    EXPECT_GE(Ep_acs, 1.05 * integrazione / 0.80 / DatiProgetto.area_pavi / 3.6 * 0.999);
    EXPECT_FLOAT_EQ(Ep_acs, EPI_tot[0].W);
    EXPECT_NEAR(FabbisognoCombustibile_acs, integrazione / 0.80 / DatiProgetto.PCI, 1e-3 * FabbisognoCombustibile_acs);
}

// The gas a boiler burns is its input over the fuel's heating value: the pump's and the burner's
// electricity, which the heating service's Qp,H holds beside it, is no gas. A boiler of heating alone,
// so that the whole of its input is heating's.
TEST(CalcoloCompleto, TheFuelNeedIsTheGeneratorsInputOverTheHeatingValue)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, CasaCaldaia);
    DatiProgetto.potenza_elettrica_distribuzione = 45;
    DatiProgetto.potenza_ausiliari = 0.1f;
    DatiProgetto.ACSInRisc = 0;
    DatiProgetto.acqua_calda_tipo_apparecchio = 2;
    EseguiCalcolo();
    double ingresso = 0;
    for (int m = 1; m <= 12; ++m)
        ingresso += Qgn_in_HW[m];
    ASSERT_GT(ingresso, 0);
    ASSERT_GT(Qaux_d_tot, 0.01 * ingresso) << "the pump's primary energy is in Qp,H";
    EXPECT_NEAR(FabbisognoCombustibile, ingresso / DatiProgetto.PCI, 1e-4 * FabbisognoCombustibile);
}

// A boiler making heating and hot water at its typed efficiency (0.92): its input each month is all it
// gives over 0.92, so heating burns heating's own heat at the generator over 0.92 and over the PCI; the
// hot water's heat, which the boiler gives beside it and alone in summer, is no part of it. The boiler
// house: 26,300.9 MJ of heating / 0.92 / 34.02 MJ/Sm3 = 840.3 Sm3, where its whole input would give
// 1,045.2 (6,412.8 MJ of hot water beside it).
TEST(CalcoloCompleto, TheFuelNeedOfAGeneratorMakingBothServicesIsHeatingsHeatOverItsEfficiency)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, CasaCaldaia);
    DatiProgetto.potenza_elettrica_distribuzione = 45;
    ASSERT_EQ(DatiProgetto.ACSInRisc, 1);
    EseguiCalcolo();
    const double eta = DatiProgetto.rend_generazione;
    ASSERT_FLOAT_EQ(eta, 0.92f);
    double calore = 0, acqua = 0;
    for (int m = 1; m <= 12; ++m) {
        acqua += QW_integrazione[m];
        calore += std::max(Qgn_out_Mese[m], 0.0f);
    }
    ASSERT_GT(acqua, 0.2 * calore) << "the boiler makes the hot water too";
    EXPECT_NEAR(FabbisognoCombustibile, calore / eta / DatiProgetto.PCI, 1e-3 * FabbisognoCombustibile);
}

// The reachable index of all the interventions together is that of the project with their plants
// typed in: east-facing collectors are computed east-facing, as the single evaluation does.
TEST(CalcoloCompletoInterventi, AllInterventionsTogetherEqualTheProjectWithTheirPlants)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, CasaCaldaia);
    const auto prima = std::make_unique<Progetto>(ProgettoAperto());
    const auto conCollettori = [&](float azimut) {
        ProgettoAperto() = *prima;
        CollettoriSolari();
        DatiProgetto.rinnovabili_st_azimut = azimut;
        EseguiCalcolo();
        return EPI_nren[0].Totale;
    };
    const float est = conCollettori(-90);
    ASSERT_GT(est - conCollettori(0), 0.1f) << "east-facing collectors give less than south-facing ones";

    ProgettoAperto() = *prima;
    DatiApe &a = DatiProgetto.datiApe;
    a.Tipo_intervento = {0, 3, 0, 0, 0, 0, 0};
    a.InterventoEpi = {0, 1, 0, 0, 0, 0, 0};
    DatiRinnovabili &r = a.rinnovabili[1];
    r.st_tipo_sistema = 0;
    r.st_tipo_collettore = 2;
    r.numero_pannelli = 2;
    r.st_sup_tot = 2;
    r.st_inclinazione = 45;
    r.st_azimut = -90;
    r.st_V_nom = 300;
    r.st_f_aux = 0.4f;
    r.st_temp_accumulo_locali = 15;
    r.st_tipo_superficie = -1;   // the project's own defaults, as in the copy
    r.st_temp_accumulo = 60;
    CalcolaClasseGeneratoreSostitutivo();
    EXPECT_NEAR(prestazione_raggiungibile, est, 0.01);
}

// ---- Whole calculations that once went wrong --------------------------------------------------------

// The whole-month cooling transfer subtracts the opaque solar gains of the heating balance.
TEST(CalcoloCompletoRaffrescamento, WholeMonthTransferLessTheOpaqueSolarGains)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, EdificioRaffrescato);
    EseguiCalcolo();
    const FreddoPompeCalore &f = Stato().freddo_pdc;
    for (int z : {1, 2}) {
        for (int m : {6, 7, 8}) {
            SCOPED_TRACE(testing::Message() << "zone " << z << " month " << m);
            ASSERT_GT(Q_sol_op_mese[m][z], 0);
            const double atteso = double(f.Qc_ve_mese_intero[m][z]) + f.Qc_tr_mese_intero[m][z] +
                                  Q_r_zona_convenzionale[m][z] + Q_r_znr_convenzionale[m][z] - Q_sol_op_mese[m][z];
            EXPECT_NEAR(f.Q_ht_C_mese_intero[m][z], atteso, 1e-3 * std::abs(atteso));
        }
    }
}

// A calculation of a project with lifts, an air-handling unit with heat recovery and a recommended
// generator leaves nothing behind in the next project's results.
TEST(CalcoloCompletoProgetti, AProjectCalculatedBetweenLeavesNothingBehind)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, CasaCaldaia);
    EseguiCalcolo();
    const auto primo = Risultati();
    ASSERT_GT(EPI_nren[0].Totale, 0);

    Costruisci(ambiente, CasaCaldaia);
    TipoDatiProgetto &d = DatiProgetto;
    d.progetto = "Altro";
    d.trasporto.impianto_installato = 1;
    d.trasporto.portata = 480;
    d.numero_piani = 4;
    d.UTA = 1;
    d.UTA_efficenza_nominale_recuperatore = 0.7f;
    ambiente.generatori[5] = QVariantMap{{"ID_generatore", 5}, {"TipologiaGenerazione", QVariant()}, {"Tipo", 0},
                                         {"PotenzaNom", 24.0}, {"TipoCombustibile", 0}};
    d.datiApe.InterventoEpi = {0, 1, 0, 0, 0, 0, 0};
    d.datiApe.NuovoID_generatore[1] = 5;
    EseguiCalcolo();
    ASSERT_FLOAT_EQ(EfficienzaRecuperatore, 0.56f);
    ASSERT_GT(eta_2105_T, 0);
    CalcolaClasseGeneratoreSostitutivo();
    ASSERT_FALSE(MessaggioGeneratoreSostitutivo.isEmpty());

    Costruisci(ambiente, CasaCaldaia);
    EseguiCalcolo();
    auto secondo = Risultati();
    secondo->IstanteInizioCalcolo = primo->IstanteInizioCalcolo;
    secondo->IstanteFineCalcolo = primo->IstanteFineCalcolo;
    EXPECT_EQ(eta_2105_T, 0);
    EXPECT_EQ(EfficienzaRecuperatore, 0);
    EXPECT_TRUE(MessaggioGeneratoreSostitutivo.isEmpty());
    // The intervention results are those of the last intervention calculation until the next one.
    secondo->riferimento.prestazione_raggiungibile = primo->riferimento.prestazione_raggiungibile;
    secondo->riferimento.tempo_ritorno_interventi = primo->riferimento.tempo_ritorno_interventi;
    EXPECT_TRUE(*secondo == *primo);
}

// The replaced generator's note stands beside the intervention's results.
TEST(CalcoloCompletoProgetti, ReplacedGeneratorNoteInTheInterventionRun)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, CasaCaldaia);
    ambiente.generatori[5] = QVariantMap{{"ID_generatore", 5}, {"TipologiaGenerazione", QVariant()}, {"Tipo", 0}};
    DatiProgetto.datiApe.InterventoEpi = {0, 1, 0, 0, 0, 0, 0};
    DatiProgetto.datiApe.NuovoID_generatore[1] = 5;
    CalcolaClasseGeneratoreSostitutivo();
    bool trovata = false;
    for (int i = 1; i <= ElencoNote.Conteggio(); ++i)
        trovata = trovata || ElencoNote.Testo(i).startsWith("Occorre definire la tipologia di generazione");
    EXPECT_TRUE(trovata);
}

// Layers of a heavy wall (0.3 m, 0.8 W/mK, 1800 kg/m³, 1 kJ/kgK) on every opaque type of the house.
void StratiPesanti()
{
    for (int t = 1; t <= MaxStruttureEdilizieTipo; ++t) {
        StrutturaEdiliziaTipo &tipo = StruttureEdilizieTipo[std::size_t(t)];
        if (!SlotUsato(tipo.usato) || tipo.tipos != "O")
            continue;
        tipo.resistenza_termica_sup_interna = 0.13f;
        tipo.resistenza_termica_sup_esterna = 0.04f;
        Strato &s = tipo.Strati[1];
        s.spessore = 0.3f;
        s.materiale.usato = "S";
        s.materiale.conducibilita = 0.8f;
        s.materiale.densita = 1800;
        s.materiale.capacita_termica = 1.0f;
    }
}

// The reference building keeps the project's heat capacity, computed from the layers or typed.
TEST(CalcoloCompletoRiferimento, HeatCapacityComputedOrTypedGivesTheSameReferenceAndClass)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, CasaCaldaia);
    StratiPesanti();
    ZoneTermiche[1].capacita_termica = -1000;
    EseguiCalcolo();
    const float Cm_calcolata = Cm[1];
    ASSERT_GT(Cm_calcolata, 10000);
    const float rif_calcolata = Ep_gl_nren_edi_rif2019_2021;
    const QString classe_calcolata = DeterminaClasseEnergetica(EPI_nren[0].Totale, rif_calcolata);

    ZoneTermiche[1].capacita_termica = Cm_calcolata / ZoneTermiche[1].superficie;
    EseguiCalcolo();
    EXPECT_NEAR(Cm[1], Cm_calcolata, 1e-3 * Cm_calcolata);
    EXPECT_NEAR(Ep_gl_nren_edi_rif2019_2021, rif_calcolata, 1e-4 * rif_calcolata);
    EXPECT_EQ(DeterminaClasseEnergetica(EPI_nren[0].Totale, Ep_gl_nren_edi_rif2019_2021), classe_calcolata);
}

// A structure's Yie is its layers' (UNI EN ISO 13786) whichever way the zone's heat capacity is taken:
// a typed capacity stays the zone's, and the walls keep their Yie and their check.
TEST(CalcoloCompletoRiferimento, TypedCapacityKeepsTheStructuresYieAndItsCheck)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, CasaCaldaia);
    StratiPesanti();
    DatiProgetto.ambito2015 = 0;   // a new building: the check is asked
    struct Esito {
        float Yie = 0;
        int applicabile = 0;
        std::vector<std::pair<float, EsitoVerifica>> righe;
    };
    const auto calcola = [](float capacita) {
        ZoneTermiche[1].capacita_termica = capacita;
        EseguiCalcolo();
        Esito e{Yie, Yie_applicabile, {}};
        for (const RigaParametriDinamici &r : VerificheParametriDinamici())
            e.righe.emplace_back(r.Yie, r.esito);
        return e;
    };
    const Esito tabellare = calcola(165);
    EXPECT_FLOAT_EQ(Cm[1], 165 * ZoneTermiche[1].superficie) << "the typed capacity is the zone's";
    EXPECT_EQ(YieCalcolata, -1);
    const Esito calcolata = calcola(-1000);
    // 0.3 m of 0.8 W/mK, 1800 kg/m³, 1 kJ/kgK between Rsi 0.13 and Rse 0.04: |Yie| 0.476 W/m²K.
    EXPECT_NEAR(tabellare.Yie, 0.476, 0.0005);
    EXPECT_FLOAT_EQ(tabellare.Yie, calcolata.Yie);
    EXPECT_EQ(tabellare.applicabile, -1);
    EXPECT_EQ(calcolata.applicabile, -1);
    ASSERT_FALSE(tabellare.righe.empty());
    EXPECT_EQ(tabellare.righe, calcolata.righe);
    for (const auto &[y, esito] : tabellare.righe)
        EXPECT_NE(esito, EsitoVerifica::NonCalcolabile) << y;
}

// The building summary's losses are the balance's own: over the heating days, at their outdoor
// temperature (the effective one of a month partly in the season).
TEST(CalcoloCompletoRiepilogo, BuildingTransmissionSummaryIsTheBalancesOwn)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, CasaCaldaia);
    EseguiCalcolo();
    double anno = 0;
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(testing::Message() << "month " << m);
        ASSERT_EQ(GGme_zona[m][1], GGme[m]);
        EXPECT_NEAR(Ql_Mese[m], Q_tr_base_zona[m][1], 1e-4 * std::max(1.0f, Q_tr_base_zona[m][1]));
        anno += Q_tr_base_zona[m][1];
    }
    ASSERT_GT(GGme[4], 0);
    ASSERT_LT(GGme[4], 30);
    EXPECT_NEAR(Ql_Totale, anno, 1e-4 * anno);
}

// ---- Piemonte scheme --------------------------------------------------------------------------------

// The cooled building on a site of climatic zone F (TORINO's climate, 2 K colder): every value of the
// legal checks by the national scheme and then by the Piemonte one.
struct VerificheLegge {
    float EPe, EPe_lim, EPiInv, Ep_acs, ssuv;
    std::vector<float> limiti, con_ponti;
    std::vector<int> verifiche;
};

VerificheLegge Verifiche()
{
    VerificheLegge v{EPe, EPe_lim, EPiInv, Ep_acs, ssuv, {}, {}, {}};
    for (int i = 1; i <= MaxStruttureEdilizie; ++i)
        if (SlotUsato(StruttureEdilizie[std::size_t(i)].usato)) {
            v.limiti.push_back(trasmittanza_limite[i]);
            v.con_ponti.push_back(trasmittanza_con_ponti[i]);
            v.verifiche.push_back(verifica_trasmittanza[i]);
        }
    return v;
}

// The cooled building with natural ventilation only: one run of passes.
void EdificioRaffrescatoNaturale(AmbienteProva &a)
{
    EdificioRaffrescato(a);
    ZoneTermiche[2].tipo_ventilazione = 0;
}

void SitoZonaF(AmbienteProva &a)
{
    EdificioRaffrescatoNaturale(a);
    TipoDatiClimatici &c = DatiProgetto.DatiClimatici;
    c.comune = "CUNEO";
    c.provincia = "CN";
    c.zona_climatica = "F";
    c.gradi_giorno = 3012;
    for (int m = 1; m <= 12; ++m)
        c.temperature_esterne[std::size_t(m)] -= 2;
}

TEST(CalcoloCompletoPiemonte, SummerIndexChecksAndLimitsComeFromTheSiteClassIndicesFromTurin)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, SitoZonaF);
    EseguiCalcolo();
    const VerificheLegge nazionale = Verifiche();
    ASSERT_GT(nazionale.EPe, 0);

    // The same house on TORINO's own climate: the class indices the Piemonte scheme takes.
    Costruisci(ambiente, EdificioRaffrescatoNaturale);
    EseguiCalcolo();
    const float EPiInv_torino = EPiInv;
    const float EPi_torino = EPI_tot[0].H;

    Costruisci(ambiente, SitoZonaF);
    ambiente.impostazioni.TipoTarga = 2;
    EseguiCalcolo();
    const VerificheLegge piemonte = Verifiche();
    EXPECT_FLOAT_EQ(piemonte.EPe, nazionale.EPe);
    EXPECT_FLOAT_EQ(piemonte.EPe_lim, nazionale.EPe_lim);
    EXPECT_FLOAT_EQ(piemonte.ssuv, nazionale.ssuv);
    EXPECT_EQ(piemonte.limiti, nazionale.limiti);
    EXPECT_EQ(piemonte.con_ponti, nazionale.con_ponti);
    EXPECT_EQ(piemonte.verifiche, nazionale.verifiche);
    // Zone F's wall limit from 2019 on, not zone E's.
    EXPECT_FLOAT_EQ(piemonte.limiti[0], 0.26f);
    // The heating index of the class is Turin's; the hot-water one the site's own.
    EXPECT_NEAR(EPiInv, EPiInv_torino, 1e-3 * EPiInv_torino);
    EXPECT_LT(EPiInv, nazionale.EPiInv);
    EXPECT_FLOAT_EQ(Ep_acs, nazionale.Ep_acs);
    EXPECT_GT(Ep_acs, 0);
    // EPi is Turin's heating primary energy per floor area, and the scheme's EPgl = EPi + EPacs.
    ASSERT_GT(EPi_torino, 0);
    EXPECT_NEAR(EPi, EPi_torino, 1e-3 * EPi_torino);
    EXPECT_FLOAT_EQ(EPgl, EPi + Ep_acs);
    EXPECT_EQ(CalcoloNonValido, 0);
}

bool NotaCon(const QString &parte)
{
    for (const QString &t : ElencoNote.Testi())
        if (t.contains(parte))
            return true;
    return false;
}

TEST(CalcoloCompletoPiemonte, MissingOrIncompleteTurinRowIsABlockingNote)
{
    AmbienteProva ambiente;
    const auto torino = [&]() -> RigaArchivio & {
        for (RigaArchivio &r : ambiente.righe)
            if (r["Comune"].toString() == "TORINO")
                return r;
        throw std::runtime_error("no TORINO row");
    };
    ambiente.impostazioni.TipoTarga = 2;
    const RigaArchivio completa = torino();

    Costruisci(ambiente, CasaPiemonte);
    EseguiCalcolo();
    EXPECT_FALSE(NotaCon("TORINO"));
    EXPECT_EQ(CalcoloNonValido, 0);

    struct Caso {
        const char *nome;
        std::function<void(RigaArchivio &)> guasta;
        const char *manca;
    };
    const Caso casi[] = {
        {"no temperatures", [](RigaArchivio &r) { for (const char *m : {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"}) r.remove(QString("Te_") + m); }, "temperature"},
        {"no irradiation", [](RigaArchivio &r) { for (const char *m : {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"}) r.remove(QString("Irr_N_") + m); }, "irradiazion"},
        {"no climatic zone", [](RigaArchivio &r) { r["ZonaClimatica"] = "X"; }, "zona climatica"},
    };
    // The site's own climate comes from the complete row; the calculation then finds the row broken.
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        torino() = completa;
        Costruisci(ambiente, CasaPiemonte);
        c.guasta(torino());
        EseguiCalcolo();
        EXPECT_TRUE(NotaCon("TORINO"));
        EXPECT_TRUE(NotaCon(c.manca));
        EXPECT_EQ(CalcoloNonValido, -1);
    }

    torino() = completa;
    Costruisci(ambiente, CasaPiemonte);
    torino()["Comune"] = "TORINO VECCHIA";
    EseguiCalcolo();
    EXPECT_TRUE(NotaCon("TORINO"));
    EXPECT_EQ(CalcoloNonValido, -1);
}

// ---- Blocking checks ---------------------------------------------------------------------------------

TEST(CalcoloCompletoVerifiche, BlankOrInvalidClimaticZoneLeavesNoReferenceAndBlocks)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, CasaCaldaia);
    EseguiCalcolo();
    ASSERT_GT(Ep_gl_nren_edi_rif2019_2021, 0);
    ASSERT_GT(DatiProgetto.datiApe.EPgl_nren_simili_nuovi, 0);
    for (const char *zona : {" ", "", "X"}) {
        SCOPED_TRACE(zona);
        Costruisci(ambiente, CasaCaldaia);
        DatiProgetto.DatiClimatici.zona_climatica = zona;
        EseguiCalcolo();
        EXPECT_EQ(Ep_gl_nren_edi_rif2019_2021, 0);
        EXPECT_EQ(EPgl_nren_rif_simili_nuovi, 0);
        EXPECT_EQ(DatiProgetto.datiApe.EPgl_nren_simili_nuovi, 0);
        EXPECT_EQ(EP_nren_rif.Totale, 0);
        EXPECT_TRUE(NotaCon("zona climatica"));
        EXPECT_EQ(CalcoloNonValido, -1);
    }
}

TEST(CalcoloCompletoVerifiche, ZeroEmissionEfficiencyBlocks)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, CasaCaldaia);
    EseguiCalcolo();
    EXPECT_FALSE(NotaCon("Il rendimento di emissione non può essere nullo"));
    const int valido = CalcoloNonValido;

    Costruisci(ambiente, CasaCaldaia);
    ZoneTermiche[1].rendimento_emissione = 0;
    EseguiCalcolo();
    EXPECT_TRUE(NotaCon("Il rendimento di emissione non può essere nullo"));
    EXPECT_EQ(valido, 0);
    EXPECT_EQ(CalcoloNonValido, -1);
}

// ---- Zones that do not start at slot 1 -------------------------------------------------------------

// The cooled house with its zones moved to slots 2 and 5: the same building, the same results.
void InAltriSlot()
{
    for (int z : {5, 2}) {
        const int da = z == 2 ? 1 : 2;
        ZoneTermiche[std::size_t(z)] = ZoneTermiche[std::size_t(da)];
        ZoneTermiche[std::size_t(da)] = ZonaTermica{};
        ZoneTermiche[std::size_t(da)].usato = "N";
        for (StrutturaEdilizia &s : StruttureEdilizie)
            if (SlotUsato(s.usato) && s.zona_termica == da)
                s.zona_termica = z;
    }
}

TEST(CalcoloCompletoSlot, CooledZonesInSlotsTwoAndFiveGiveTheSameBuilding)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, EdificioRaffrescato);
    EseguiCalcolo();
    const float EPe_1 = EPe, QC_1 = Q_C_edificio_totale, EP_1 = EPI_nren[0].Totale, rif_1 = Ep_gl_nren_edi_rif2019_2021;
    ASSERT_GT(EPe_1, 0);

    Costruisci(ambiente, EdificioRaffrescato);
    InAltriSlot();
    EseguiCalcolo();
    double QC = 0;
    for (int m = 1; m <= 12; ++m)
        QC += Stato().freddo_pdc.Q_C_edificio_mese[m];
    EXPECT_NEAR(Q_C_edificio_totale, QC, 1e-3 * QC);
    EXPECT_NEAR(Q_C_edificio_totale, QC_1, 1e-4 * QC_1);
    EXPECT_NEAR(EPe, EPe_1, 1e-4 * EPe_1);
    EXPECT_NEAR(EPI_nren[0].Totale, EP_1, 1e-4 * EP_1);
    EXPECT_NEAR(Ep_gl_nren_edi_rif2019_2021, rif_1, 1e-4 * rif_1);
}

// ---- Repeat for mechanical ventilation ------------------------------------------------------------

// The gains of the heating balance are counted over the zone's own heating days, as its losses are.
TEST(CalcoloCompletoRipetizione, GainsOverTheZoneHeatingDaysOfTheRepeat)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, EdificioRaffrescato);
    EseguiCalcolo();
    ASSERT_FALSE(ambiente.TracciaDi({"Ripetizione"}).isEmpty());   // the run was repeated
    bool diversi = false;
    for (int z : {1, 2}) {
        for (int m = 1; m <= 12; ++m) {
            SCOPED_TRACE(testing::Message() << "zone " << z << " month " << m);
            const float D = GGme_zona[m][z];
            diversi = diversi || (D > 0 && D != float(GGme_acs[m]));
            const double quota = double(D) / GGme_acs[m];
            EXPECT_NEAR(Qh_int_mese[m][z], Qh_int_mese_intero[m][z] * quota, 1e-4 * Qh_int_mese_intero[m][z]);
            EXPECT_NEAR(Q_sol_w_risc[z][m], Q_sol_w_mese[m][z] * quota, 1e-4 * Q_sol_w_mese[m][z]);
        }
    }
    EXPECT_TRUE(diversi) << "no month is partly heated";
}

// The heat-pump house without PV and sun, with or without hot water, and with the grid's capacities
// scaled. What the heat pump covers and what it leaves to the back-up add up to the heat the generator
// must deliver, and every part of it reaches an energy carrier: for "P" the back-up is an electric
// resistance (efficiency 1), for "T" the combustion generator.
struct EsitoPompaCalore {
    double elettricita = 0, fossile = 0, ep_nren = 0;
};

EsitoPompaCalore CalcolaCasaPompaCalore(AmbienteProva &a, const char *tipog, bool acqua_calda, float scala)
{
    InizializzaTabelleOmbreggiamento1();
    InizializzaTabelleOmbreggiamento2();
    InizializzaTabelleOmbreggiamento3();
    CasaPompaCalore(a);
    TipoDatiProgetto &d = DatiProgetto;
    d.tipog = QString::fromLatin1(tipog);
    d.rinnovabili_fotovoltaico = 0;
    d.rinnovabili_solare_termico = 0;
    d.acqua_calda = acqua_calda ? 1 : 0;
    for (auto &riga : d.dati11300.pompa_calore.potenze_termiche_)
        for (float &p : riga)
            p *= scala;
    CostruttoreProgetto::DerivaAreeSolariProgetto();
    EseguiCalcolo();

    EsitoPompaCalore e;
    double acs = 0;
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(testing::Message() << tipog << (acqua_calda ? " with" : " without") << " hot water, x" << scala
                                        << ", month " << m);
        const double carico = std::max(Qgn_out_Mese[m] + QW_integrazione[m], 0.0f);
        acs += QW_integrazione[m];
        EXPECT_TRUE(Vicini(Q_PDC_soddisfatto[m] + Q_PDC_integrazione[m], carico)) << Q_PDC_soddisfatto[m] << " + "
                                                                                     << Q_PDC_integrazione[m] << " vs " << carico;
        EXPECT_GE(Q_PDC_integrazione[m], -1e-3f);
        const double resistenza = d.tipog == "P" ? Q_PDC_integrazione[m] : 0.0;
        const double h = double(Ene_ele_tot_aux_risc[m]) + E_PDC_ingresso[m] + resistenza;
        if (Qd_outHW[m] != 0) {
            EXPECT_TRUE(Vicini(fabbisogno_elettrico_totale[m].H + fabbisogno_elettrico_totale[m].W, h))
                << fabbisogno_elettrico_totale[m].H << " + " << fabbisogno_elettrico_totale[m].W << " vs " << h;
        }
        if (d.tipog == "T") {
            EXPECT_TRUE(Vicini(Q_gn_out[m], Q_PDC_integrazione[m]));
            // The back-up's losses go to each service by what the pump leaves of it, and add up.
            if (d.ACSInRisc == 1 && Q_PDC_integrazione[m] > 0) {
                EXPECT_TRUE(Vicini(Q_l_gn_H_mese[m] + Q_l_gn_W_mese[m], Q_l_gn_mese[m]));
                EXPECT_TRUE(Vicini(Q_l_gn_W_mese[m], Q_l_gn_mese[m] * Q_PDC_integrazione_W[m] / Q_PDC_integrazione[m]));
            }
            if (rendimento_generazione_mese[m] > 0) {
                EXPECT_TRUE(Vicini(energia_fossile_nearby[m].H + energia_fossile_nearby[m].W,
                                   Q_PDC_integrazione[m] / rendimento_generazione_mese[m]));
            }
        } else {
            EXPECT_EQ(energia_fossile_nearby[m].H + energia_fossile_nearby[m].W, 0);
        }
    }
    if (acqua_calda) {
        EXPECT_GT(acs, 1000);
    } else {
        EXPECT_EQ(acs, 0);
    }
    e.elettricita = fabbisogno_elettrico_totale[0].H + fabbisogno_elettrico_totale[0].W;
    e.fossile = energia_fossile_nearby[0].H + energia_fossile_nearby[0].W;
    e.ep_nren = energia_primaria_nren[0].H + energia_primaria_nren[0].W;
    return e;
}

TEST(CalcoloCompletoPompaCalore, HotWaterAndBackUpReachACarrier)
{
    AmbienteProva ambiente;
    for (const char *tipog : {"P", "T"}) {
        const EsitoPompaCalore senza = CalcolaCasaPompaCalore(ambiente, tipog, false, 1);
        const EsitoPompaCalore con = CalcolaCasaPompaCalore(ambiente, tipog, true, 1);
        // Hot water costs energy.
        EXPECT_GT(con.elettricita + con.fossile, senza.elettricita + senza.fossile + 300) << tipog;
        EXPECT_GT(con.ep_nren, senza.ep_nren + 300) << tipog;
        // A smaller heat pump leaves more to the back-up and never lowers the primary energy.
        const EsitoPompaCalore piccola = CalcolaCasaPompaCalore(ambiente, tipog, true, 0.15f);
        EXPECT_GT(piccola.ep_nren, con.ep_nren) << tipog;
    }
    // The resistance is named to the user.
    CalcolaCasaPompaCalore(ambiente, "P", true, 1);
    const auto &note = ElencoNote.Testi();
    EXPECT_NE(std::find(note.begin(), note.end(), QStringLiteral(
                            "La quota di calore non coperta dalla pompa di calore è fornita da una resistenza "
                            "elettrica con rendimento 1")),
              note.end());
}

// ---- Two flats: each unit its own share of the building's services ------------------------------

// The boiler house (flat 1, 100 m2) with a flat of 60 m2 beside it that has mechanical ventilation
// (two 20 W fans) and a lift serving both. The daily hot-water volumes are a dwelling's of UNI/TS
// 11300-2 by its floor: 1.067 x 100 + 36.67 = 143.37 l and 1.067 x 60 + 36.67 = 100.69 l. The
// certificate is the small flat's.
constexpr float LitriGrande = 1.067f * 100 + 36.67f, LitriPiccolo = 1.067f * 60 + 36.67f;

void DueAppartamenti(AmbienteProva &a)
{
    CostruttoreProgetto c = CostruttoreProgetto::Casa();
    const int z2 = c.Zona(60, 162);
    c.Struttura(z2, AdiacenzaEsterno, 1, 30, "N ");
    c.Struttura(z2, AdiacenzaEsterno, 1, 18, "E ");
    c.Struttura(z2, AdiacenzaEsterno, 2, 6, "S ");
    c.Struttura(z2, AdiacenzaEsterno, 3, 60, "OZ");
    TipoDatiProgetto &d = c.dati();
    d.area_pavi = 160;
    d.volume = 540;
    d.numero_appartamenti = 2;
    Predefiniti();
    ClimaTorino(a);
    CostruttoreProgetto::Caldaia();
    d.numero_piani = 2;
    c.zona(1).litri_giorno_acs = LitriGrande;
    c.zona(z2).litri_giorno_acs = LitriPiccolo;
    d.Volume_acqua_calda = LitriGrande + LitriPiccolo;
    ZonaTermica &v = c.zona(z2);
    v.tipo_ventilazione = 1;
    v.ventilazione.ventilazione_meccanica_Qve_0 = 0.3f;
    d.UTA_potenza_nominale_mandata = 20;
    d.UTA_potenza_nominale_ripresa = 20;
    DatiTrasporto &t = d.trasporto;
    t.impianto_installato = 1;
    t.portata = 480;
    t.tipo_ascensore = 1;
    t.altezza_media_lorda = 3;
    t.tipo_comando = 1;
    d.datiApe.oggetto_attestato = 1;
    d.datiApe.zona_termica_attestato = z2 - 1;
}

TEST(CalcoloCompletoDueAppartamenti, EachFlatTakesItsOwnHotWaterFansAndLift)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, DueAppartamenti);
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);

    // The shares of the small flat, zone 2, written out from the flats' own quantities.
    const float quotaW = LitriPiccolo / (LitriGrande + LitriPiccolo);
    struct Quota {
        Campo servizio;
        float piccolo;
        const char *cosa;
    };
    const Quota quote[] = {
        {&ValoriServizi::W, quotaW, "hot water by the flats' daily volumes"},
        {&ValoriServizi::V, 1, "the fans all to the ventilated flat"},
        {&ValoriServizi::T, 60.0f / 160, "the lift by floor"},
    };
    for (const Quota &q : quote) {
        SCOPED_TRACE(q.cosa);
        ASSERT_GT(energia_primaria_nren[0].*q.servizio, 0);
        EXPECT_NEAR(percentuali_ripartizioni_energia_primaria[2].*q.servizio, q.piccolo, 1e-5);
        EXPECT_NEAR(ripartizioni_energia_primaria_nren[2].*q.servizio, q.piccolo * energia_primaria_nren[0].*q.servizio,
                    1e-4 * energia_primaria_nren[0].*q.servizio);
    }
    // Every service of the two flats adds up to the building's, in every kind of primary energy.
    for (const ServiziZone *r : {&ripartizioni_energia_primaria_ren, &ripartizioni_energia_primaria_nren,
                                 &ripartizioni_energia_primaria_tot})
        for (Campo k : {&ValoriServizi::H, &ValoriServizi::C, &ValoriServizi::W, &ValoriServizi::V, &ValoriServizi::L,
                        &ValoriServizi::T, &ValoriServizi::Totale})
            EXPECT_TRUE(Vicini((*r)[1].*k + (*r)[2].*k, (*r)[0].*k)) << (*r)[1].*k + (*r)[2].*k << " " << (*r)[0].*k;

    // The unit's global index is its heating, cooling, hot water and fans (a dwelling: no lift) over
    // its own floor.
    const ValoriServizi &piccolo = ripartizioni_energia_primaria_nren[2];
    ASSERT_GT(piccolo.V, 0);
    EXPECT_NEAR(EPI_nren[2].Totale, (piccolo.H + piccolo.C + piccolo.W + piccolo.V) / 60 / 3.6, 1e-4 * EPI_nren[2].Totale);
}

// The two flats with the daily volume left to the standard's: each flat draws its own dwelling's volume
// (tests/engine/mano/ripartizione_zone.py: 143.37 and 100.69 l/d, shares 0.587438 and 0.412562, not the
// floor's 0.625 and 0.375), whatever volumes the zones kept from an earlier use of the volume dialog.
TEST(CalcoloCompletoDueAppartamenti, EachFlatDrawsItsOwnStandardVolume)
{
    AmbienteProva ambiente;
    for (const float rimasti : {0.0f, 300.0f}) {
        SCOPED_TRACE(rimasti);
        Costruisci(ambiente, DueAppartamenti);
        DatiProgetto.Volume_acqua_calda = 0;
        ZoneTermiche[1].litri_giorno_acs = rimasti;
        ZoneTermiche[2].litri_giorno_acs = rimasti / 10;
        ASSERT_TRUE(VolumeAcquaCaldaDallaNorma());
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0);
        EXPECT_NEAR(VolumeAcquaCaldaCalcolo(), 244.06, 0.01);
        const BilancioPerZona &b = Stato().bilancio_zone;
        EXPECT_NEAR(b.acs_litri_giorno[1], 143.37, 0.01);
        EXPECT_NEAR(b.acs_litri_giorno[2], 100.69, 0.01);
        ASSERT_GT(energia_primaria_nren[0].W, 0);
        EXPECT_NEAR(percentuali_ripartizioni_energia_primaria[2].W, 0.412562, 1e-5);
        EXPECT_NEAR(ripartizioni_energia_primaria_nren[2].W, 0.412562 * energia_primaria_nren[0].W,
                    1e-4 * energia_primaria_nren[0].W);
        // What the rooms recover of the hot water's losses follows the same shares, each flat's over its
        // own heating days: the small flat's season starts a day later (182 days against 183), 0.411235.
        ASSERT_EQ(GGme_zona[10][1], 17);
        ASSERT_EQ(GGme_zona[10][2], 16);
        float recuperate[3] = {};
        for (int m = 1; m <= 12; ++m)
            for (int z = 1; z <= 2; ++z)
                recuperate[z] += Q_W_recuperate_zona[std::size_t(m)][std::size_t(z)];
        ASSERT_GT(recuperate[1] + recuperate[2], 0);
        EXPECT_NEAR(recuperate[2] / (recuperate[1] + recuperate[2]), 0.411235, 1e-5);
    }
}

// The two flats on an analytic network, each with a circuit of its own outdoors at the radiators' 52 °C:
// 10 m of 0.2 W/mK for the large flat, 15 m of 0.3 W/mK for the small one. Each circuit's loss is its
// flat's own, over its own season (tests/engine/mano/ripartizione_zone.py: 1,467.988 MJ over Turin's
// 183 days, 3,287.576 MJ over the small flat's 182, its October a day shorter);
// the heating's primary energy goes to each flat by what it asks of the shared generator, the heat its
// emitters take and its own circuit's loss, and the flats still add up to the building.
TEST(CalcoloCompletoDueAppartamenti, EachFlatKeepsItsOwnCircuitsLoss)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, DueAppartamenti);
    TipoDatiProgetto &d = DatiProgetto;
    d.tipo_calcolo_etad = 2;
    d.numero_tubazioni = 2;
    const float circuiti[3][2] = {{}, {10, 0.2f}, {15, 0.3f}};
    for (int z = 1; z <= 2; ++z) {
        Tubazione &t = elementi_rete[std::size_t(z)];
        t = {};
        t.usato = QStringLiteral("S");
        t.lunghezza = circuiti[z][0];
        t.trasmittanza_lineica = circuiti[z][1];
        t.posizione_tubazione = 5;       // outdoors
        t.temp_fluido_tipo = 0;          // high-temperature radiators, 52 °C
        t.temp_fluido_tipo_regolazione = z;
    }
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    const double perdite[3] = {0, 1467.988, 3287.576};
    double base[3] = {};
    for (int z = 1; z <= 2; ++z) {
        double anno = 0;
        for (int m = 1; m <= 12; ++m)
            anno += Qd_l_zona_mese[std::size_t(m)][std::size_t(z)];
        EXPECT_NEAR(anno, perdite[z], 1e-3 * perdite[z]) << z;
        base[z] = Q_e_in_anno[std::size_t(z)] + perdite[z];
    }
    const double quota = base[2] / (base[1] + base[2]);
    ASSERT_GT(energia_primaria_nren[0].H, 0);
    EXPECT_NEAR(percentuali_ripartizioni_energia_primaria[2].H, quota, 1e-4);
    for (const ServiziZone *r : {&ripartizioni_energia_primaria_ren, &ripartizioni_energia_primaria_nren,
                                 &ripartizioni_energia_primaria_tot})
        EXPECT_TRUE(Vicini((*r)[1].H + (*r)[2].H, (*r)[0].H)) << (*r)[1].H + (*r)[2].H << " " << (*r)[0].H;
    EXPECT_NEAR(EPI_nren[2].H, quota * energia_primaria_nren[0].H / 60 / 3.6, 1e-4 * EPI_nren[2].H);
}

} // namespace
