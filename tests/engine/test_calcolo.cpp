// The calculation driver: order of the runs and passes, the settings it reads, what it leaves in the
// project, and runs that do not depend on what ran before them.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"

#include "engine/calcolo.h"
#include "engine/indici_verifiche.h"
#include "engine/passi_calcolo.h"
#include "engine/riferimento.h"
#include "engine/slot_in_uso.h"
#include "engine/stato_calcolo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <memory>
#include <stdexcept>

namespace {

// The steps whose order the driver fixes.
const QStringList PassiDriver = {
    "EseguiCalcolo", "CaricaParametriRiferimentoNazionali", "CaricaParametriRiferimentoLombardia",
    "CalcolaRiferimentoSimiliNuovi", "CalcolaValoriLimiteRiferimento",
    "CalcolaIndiceRiferimentoClasse", "ApplicaValoriRiferimento", "CalcolaEdificio", "ConfermaCampiProgetto",
    "LeggiDatiClimaticiComune", "CalcolaFabbisognoRiscaldamento", "CalcolaIrradiazioneFotovoltaico",
    "CalcolaProduzioneFotovoltaico", "CalcolaACSRinnovabili", "CalcolaBilancioRaffrescamento", "CalcolaServizi",
    "CalcolaIndiciLegge", "Ripetizione", "CalcolaCoefficienteScambioGlobale", "CalcolaAreaSolareEstiva",
    "ScriviRisultatiDebug", "VerificaDatiCalcolo"};

struct Corsa {
    bool reale = true;
    bool piemonte = false;
    bool fotovoltaico = false;
    bool ripetizione = false;
};

QStringList Passate(const Corsa &c)
{
    QStringList t;
    const QStringList pv = c.fotovoltaico ? QStringList{"CalcolaIrradiazioneFotovoltaico", "CalcolaProduzioneFotovoltaico"}
                                          : QStringList{};
    if (c.piemonte)
        t << "LeggiDatiClimaticiComune(TORINO)" << "CalcolaFabbisognoRiscaldamento" << pv << "CalcolaACSRinnovabili"
          << "CalcolaServizi" << "CalcolaIndiciLegge";
    for (int passo = 1; passo <= 3; ++passo) {
        t << "CalcolaFabbisognoRiscaldamento";
        if (passo == 1)
            t << pv;
        t << "CalcolaACSRinnovabili" << "CalcolaBilancioRaffrescamento" << "CalcolaServizi";
    }
    // The legal checks are the site's under every scheme; the Turin pass adds only its class indices.
    t << "CalcolaIndiciLegge";
    return t;
}

QStringList Edificio(const Corsa &c)
{
    QStringList t{"CalcolaEdificio"};
    if (c.reale)
        t << "ConfermaCampiProgetto";
    t << Passate(c);
    if (c.ripetizione)
        t << "Ripetizione" << Passate(c);
    t << "CalcolaCoefficienteScambioGlobale" << "CalcolaAreaSolareEstiva";
    return t;
}

QStringList Calcolo(const QString &parametri, const Corsa &reale, bool riferimenti = true)
{
    Corsa rif = reale;
    rif.reale = false;
    const QStringList corsaRif = riferimenti ? Edificio(rif) : QStringList{};
    auto applica = [&](const char *v) { return riferimenti ? QStringList{QString("ApplicaValoriRiferimento(%1)").arg(v)} : QStringList{}; };
    QStringList t{"EseguiCalcolo", parametri, "CalcolaRiferimentoSimiliNuovi"};
    t << "CalcolaValoriLimiteRiferimento(2026,-1,-1)" << applica("-1") << corsaRif;
    t << "CalcolaIndiceRiferimentoClasse(-1,-1)" << applica("-1") << corsaRif;
    t << "CalcolaValoriLimiteRiferimento(2026,-1,0)" << applica("0") << corsaRif;
    t << "CalcolaIndiceRiferimentoClasse(-1,0)" << applica("0") << corsaRif;
    t << Edificio(reale) << "VerificaDatiCalcolo";
    return t;
}

TEST(Driver, NationalOrderRunsFourReferenceBuildingsThenTheRealOne)
{
    AmbienteProva ambiente;
    CostruttoreProgetto::Casa();
    EseguiCalcolo();
    EXPECT_EQ(ambiente.TracciaDi(PassiDriver), Calcolo("CaricaParametriRiferimentoNazionali", {}));
    EXPECT_EQ(ambiente.conferme, 1);   // only the real run takes the window's typed values
    EXPECT_EQ(ambiente.clessidra, 0);
    EXPECT_EQ(ambiente.massimaClessidra, 1);
    EXPECT_EQ(ambiente.lettureImpostazioni, 1);
    EXPECT_EQ(CalcoloRiferimentoInCorso, 0);
}

TEST(Driver, LombardiaTablesForARegionWithBlanksAndCapitals)
{
    AmbienteProva ambiente;
    // The archive trims its blanks; its capitals reach the calculation as they are stored.
    for (RigaArchivio &r : ambiente.righe)
        if (r["Provincia"].toString() == QLatin1String("MI"))
            r["Regione"] = QStringLiteral(" LOMBARDIA ");
    CostruttoreProgetto::Casa().dati().DatiClimatici.provincia = "MI";
    EseguiCalcolo();
    EXPECT_EQ(ambiente.TracciaDi({"CaricaParametriRiferimentoNazionali", "CaricaParametriRiferimentoLombardia"}),
              QStringList{"CaricaParametriRiferimentoLombardia"});
}

TEST(Driver, PiemonteAddsATurinPassForItsClassIndicesAndPutsTheClimateBack)
{
    AmbienteProva ambiente;
    ambiente.impostazioni.TipoTarga = 2;
    CostruttoreProgetto casa = CostruttoreProgetto::Casa();
    casa.dati().rinnovabili_fotovoltaico = 1;
    const TipoDatiClimatici prima = DatiProgetto.DatiClimatici;
    CalcolaEdificio();
    EXPECT_EQ(ambiente.TracciaDi(PassiDriver), Edificio({.piemonte = true, .fotovoltaico = true}));
    EXPECT_TRUE(DatiProgetto.DatiClimatici == prima);
}

TEST(Driver, MechanicalVentilationRepeatsTheRunOfPassesOnce)
{
    for (const int targa : {0, 2}) {
        SCOPED_TRACE(targa);
        AmbienteProva ambiente;
        ambiente.impostazioni.TipoTarga = targa;
        CostruttoreProgetto casa = CostruttoreProgetto::Casa();
        casa.zona(1).tipo_ventilazione = 1;
        CalcolaEdificio();
        EXPECT_EQ(ambiente.TracciaDi(PassiDriver), Edificio({.piemonte = targa == 2, .ripetizione = true}));
        EXPECT_EQ(ambiente.TracciaDi({"CalcolaFabbisognoRiscaldamento"}).size(), targa == 2 ? 8 : 6);
        // The repetition is the run's own: none is left behind for a later step or run.
        EXPECT_EQ(RipetizioneInCorso, 0);
    }
}

TEST(Driver, BlankClimaticZoneSkipsTheReferenceRuns)
{
    AmbienteProva ambiente;
    CostruttoreProgetto::Casa().dati().DatiClimatici.zona_climatica = " ";
    EseguiCalcolo();
    EXPECT_EQ(ambiente.TracciaDi(PassiDriver), Calcolo("CaricaParametriRiferimentoNazionali", {}, false));
}

TEST(Driver, ReferenceRunsPutTheProjectBackAlsoWhenARunFails)
{
    AmbienteProva ambiente;
    CostruttoreProgetto::Casa().DerivaAreeSolari();
    const auto prima = std::make_unique<Progetto>(ProgettoAperto());
    // The reference values change the project; the real run must see it as it was, whatever the
    // reference's own calculation does to what the reference wrote.
    float uRealeVista = -1;
    ambiente.alPasso = [&](const QString &passo) {
        if (passo == "CalcolaEdificio" && CalcoloRiferimentoInCorso == 1)
            StruttureEdilizieTipo[1].trasmittanza = 0.1f;
        if (passo == "ConfermaCampiProgetto")
            uRealeVista = StruttureEdilizieTipo[1].trasmittanza;
    };
    EseguiCalcolo();
    EXPECT_FLOAT_EQ(uRealeVista, 0.30f);
    // Written into the project by design: the index of similar new buildings and the solar share.
    ASSERT_GT(DatiProgetto.datiApe.EPgl_nren_simili_nuovi, 0);
    prima->DatiProgetto.datiApe.EPgl_nren_simili_nuovi = DatiProgetto.datiApe.EPgl_nren_simili_nuovi;
    prima->DatiProgetto.Percentuale_acs_rinnovabile = DatiProgetto.Percentuale_acs_rinnovabile;
    EXPECT_TRUE(ProgettoAperto() == *prima);

    // A failure inside a reference run: the project, the flag and the hourglass are put back.
    ambiente.alPasso = [&](const QString &passo) {
        if (passo == "CalcolaEdificio" && CalcoloRiferimentoInCorso == 1)
            StruttureEdilizieTipo[1].trasmittanza = 0.1f;
        if (passo == "CalcolaServizi")
            throw std::runtime_error("guasto");
    };
    ASSERT_FALSE(Stato().bilancio_zone == *std::make_unique<BilancioPerZona>());
    EXPECT_THROW(EseguiCalcolo(), std::runtime_error);
    EXPECT_TRUE(ProgettoAperto() == *prima);
    EXPECT_EQ(CalcoloRiferimentoInCorso, 0);
    EXPECT_EQ(ambiente.clessidra, 0);
    // The zones' record of the calculation before is not left as if the failed run had made it.
    EXPECT_TRUE(Stato().bilancio_zone == *std::make_unique<BilancioPerZona>());

    // A failure inside the Turin pass leaves the project's own climate in place.
    ambiente.impostazioni.TipoTarga = 2;
    ambiente.alPasso = [&](const QString &passo) {
        if (passo == "CalcolaIndiciLegge")
            throw std::runtime_error("guasto");
    };
    EXPECT_THROW(CalcolaEdificio(), std::runtime_error);
    EXPECT_TRUE(DatiProgetto.DatiClimatici == prima->DatiProgetto.DatiClimatici);
    ambiente.alPasso = nullptr;
    EseguiCalcolo();   // and the next calculation runs as usual
    EXPECT_EQ(ambiente.clessidra, 0);
}

TEST(Driver, IndexOfSimilarNewBuildingsComesFromTheClassRunWithThe2015Tables)
{
    struct Caso {
        const char *nome;
        int convenzionale, oggetto, zona;
        float edificio, zona1;
        float atteso;
    };
    const Caso casi[] = {
        {"whole building", 0, 0, -1, 80, 30, 80},
        {"one unit: its zone", 0, 1, 0, 80, 30, 30},
        {"negative index", 0, 0, -1, -5, 30, 0},
        {"conventional certificate", 1, 0, -1, 80, 30, 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        AmbienteProva ambiente;
        CostruttoreProgetto casa = CostruttoreProgetto::Casa();
        casa.dati().datiApe.ApeConvenzionale = c.convenzionale;
        casa.dati().datiApe.oggetto_attestato = c.oggetto;
        casa.dati().datiApe.zona_termica_attestato = c.zona;
        // Each building run ends with its indices in place; the first class run is the one with 2015 tables.
        int corse = 0;
        ambiente.alPasso = [&](const QString &passo) {
            if (passo == "CalcolaAreaSolareEstiva") {
                ++corse;
                EPI_nren[0].Totale = corse == 2 ? c.edificio : 999;
                EPI_nren[1].Totale = corse == 2 ? c.zona1 : 999;
            }
        };
        EseguiCalcolo();
        EXPECT_FLOAT_EQ(EPgl_nren_rif_simili_nuovi, c.convenzionale ? std::max(c.edificio, 0.0f) : c.atteso);
        EXPECT_FLOAT_EQ(DatiProgetto.datiApe.EPgl_nren_simili_nuovi, c.atteso);
    }
}

TEST(Driver, ProjectPrimaryFactorOverridesTheSettingForTheRunOnly)
{
    AmbienteProva ambiente;
    ambiente.impostazioni.etasen = 0.45f;
    CostruttoreProgetto casa = CostruttoreProgetto::Casa();
    casa.dati().fp_tot_ele = 2.5f;
    EseguiCalcolo();
    EXPECT_FLOAT_EQ(etasen, 0.4f);
    casa.dati().fp_tot_ele = 0;
    EseguiCalcolo();
    EXPECT_FLOAT_EQ(etasen, 0.45f);   // the earlier project's factor did not replace the setting
    EXPECT_FLOAT_EQ(ambiente.impostazioni.etasen, 0.45f);
}

TEST(Driver, DeveloperModeShowsTheElapsedTimeAndWritesTheDump)
{
    const QLocale prima;
    QLocale::setDefault(QLocale::c());
    {
        AmbienteProva ambiente;
        CostruttoreProgetto::Casa();
        EseguiCalcolo();
        EXPECT_TRUE(ambiente.stato.isEmpty());
        EXPECT_TRUE(ambiente.TracciaDi({"ScriviRisultatiDebug"}).isEmpty());
    }
    {
        AmbienteProva ambiente;
        ambiente.impostazioni.ModalitaDebug = -1;
        CostruttoreProgetto::Casa();
        EseguiCalcolo();
        // The clock is read at the start and after the real run: one step of 0.125 s apart.
        EXPECT_EQ(ambiente.stato, QStringList{"Tempo impiegato per il calcolo: 0.1250 sec."});
        EXPECT_EQ(ambiente.TracciaDi({"ScriviRisultatiDebug", "VerificaDatiCalcolo"}),
                  (QStringList{"ScriviRisultatiDebug", "VerificaDatiCalcolo"}));
    }
    QLocale::setDefault(prima);
}

TEST(Driver, RenewableInterventionsGoIntoTheProjectLaterOnesWinning)
{
    AmbienteProva ambiente;
    CostruttoreProgetto casa = CostruttoreProgetto::Casa();
    DatiApe &ape = casa.dati().datiApe;
    // Slot 5 is not active, slot 6 comes after the intervention being calculated.
    ape.Tipo_intervento = {0, 3, 4, -1, 3, 3, 3};
    ape.InterventoEpi = {0, 50, 40, 0, 30, 0, 10};
    ape.rinnovabili[5].st_sup_tot = 7.0f;
    ape.rinnovabili[1].st_sup_tot = 2.0f;
    ape.rinnovabili[1].numero_pannelli = 2;
    ape.rinnovabili[4].st_sup_tot = 2.5f;
    ape.rinnovabili[4].numero_pannelli = 4;
    ape.rinnovabili[4].st_azimut = 15;
    ape.rinnovabili[2].fv_sup_tot = 18;
    ape.rinnovabili[2].fv_Kpv = 0.15f;
    ape.rinnovabili[2].usaFotovoltaico = 1;
    ape.rinnovabili[6].st_sup_tot = 9.0f;
    CalcoloInterventoRinnovabili = -1;
    InterventoRinnovabiliCorrente = 5;
    CalcolaEdificio();
    CalcoloInterventoRinnovabili = 0;
    InterventoRinnovabiliCorrente = 0;
    const TipoDatiProgetto &d = DatiProgetto;
    EXPECT_EQ(d.rinnovabili_solare_termico, 1);
    EXPECT_FLOAT_EQ(d.rinnovabili_st_sup_tot, 2.5f);
    EXPECT_EQ(d.rinnovabili_numero_pannelli, 4);
    EXPECT_FLOAT_EQ(d.rinnovabili_st_azimut, 15) << "the collectors' own azimuth";
    EXPECT_EQ(d.rinnovabili_fotovoltaico, 1);
    EXPECT_FLOAT_EQ(d.rinnovabili_fv_sup_tot, 18);
    EXPECT_FLOAT_EQ(d.rinnovabili_fv_Kpv, 0.15f);
    EXPECT_EQ(d.usaFotovoltaico, 1);
    // With PV now present, pass 1 runs the PV steps.
    EXPECT_EQ(ambiente.TracciaDi({"CalcolaProduzioneFotovoltaico"}).size(), 1);

    // The reference building never gets them; the real run of the same calculation does.
    const DatiApe interventi = ape;
    casa = CostruttoreProgetto::Casa();
    casa.dati().datiApe = interventi;
    int rifConImpianti = 0, realeConImpianti = 0;
    ambiente.alPasso = [&](const QString &passo) {
        if (passo != "CalcolaACSRinnovabili")
            return;
        const bool impianti = DatiProgetto.rinnovabili_solare_termico != 0 || DatiProgetto.rinnovabili_fotovoltaico != 0;
        (CalcoloRiferimentoInCorso != 0 ? rifConImpianti : realeConImpianti) += impianti ? 1 : 0;
    };
    CalcoloInterventoRinnovabili = -1;
    InterventoRinnovabiliCorrente = 2;
    EseguiCalcolo();
    CalcoloInterventoRinnovabili = 0;
    InterventoRinnovabiliCorrente = 0;
    EXPECT_EQ(rifConImpianti, 0);
    EXPECT_EQ(realeConImpianti, 3);
}

TEST(Driver, NegativePhotovoltaicValuesAreReportedAsZero)
{
    Irradiazione_media_mensile_giornaliera_H_fv = {0, -1, 2, -0.5f, 3, 0, 0, 0, 0, 0, 0, 0, 4};
    E_el_pv_out = {0, 5, -2, 1, 0, 0, 0, 0, 0, 0, 0, 0, -7};
    Irradiazione_media_mensile_giornaliera_H_fv_tot = -3;
    E_el_pv_out_tot = -1;
    AzzeraValoriNegativiFotovoltaico();
    EXPECT_EQ(Irradiazione_media_mensile_giornaliera_H_fv, (SerieMesi{0, 0, 2, 0, 3, 0, 0, 0, 0, 0, 0, 0, 4}));
    EXPECT_EQ(E_el_pv_out, (SerieMesi{0, 5, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Irradiazione_media_mensile_giornaliera_H_fv_tot, 0);
    EXPECT_EQ(E_el_pv_out_tot, 0);
}

// The result store without the driver's own summary and timing values.
std::unique_ptr<StatoCalcolo> Risultati()
{
    auto s = std::make_unique<StatoCalcolo>(Stato());
    s->IstanteInizioCalcolo = s->IstanteFineCalcolo = 0;
    return s;
}

// A project with an unheated zone, so that its factors are in the store when the next project runs.
void CalcolaProgettoConZonaNonRiscaldata()
{
    CostruttoreProgetto c = CostruttoreProgetto::Casa();
    const int u = c.ZonaNonRiscaldata(120, 1.0f, 0.5f);
    c.Struttura(1, CodiceZonaNonRiscaldata(u), c.Tipo("O", 0.8f), 15);
    c.Struttura(CodiceZonaNonRiscaldata(u), AdiacenzaEsterno, c.Tipo("O", 1.5f), 40);
    EseguiCalcolo();
    ASSERT_GT(BtrU[u], 0);
}

// The house, with one wall toward an unheated-zone slot that this project does not use.
void Casa()
{
    CostruttoreProgetto c = CostruttoreProgetto::Casa();
    c.Struttura(1, CodiceZonaNonRiscaldata(1), c.Tipo("O", 0.8f), 15);
}

TEST(Driver, RunsDoNotDependOnWhatRanBefore)
{
    AmbienteProva ambiente;
    CalcolaProgettoConZonaNonRiscaldata();
    Casa();
    EseguiCalcolo();
    const auto primo = Risultati();
    EseguiCalcolo();
    EXPECT_TRUE(*Risultati() == *primo) << "two calculations in a row differ";

    CalcolaProgettoConZonaNonRiscaldata();
    Casa();
    CalcolaEdificio();
    auto solo = Risultati();
    // Only the reference results and their summary, and the checks that follow the whole calculation,
    // may differ from the real run alone.
    solo->EPgl_nren_rif_simili_nuovi = primo->EPgl_nren_rif_simili_nuovi;
    solo->Ep_gl_nren_edi_rif2019_2021 = primo->Ep_gl_nren_edi_rif2019_2021;
    solo->riferimento = primo->riferimento;
    VerificaDatiCalcolo();
    solo->ElencoNote = ElencoNote;
    solo->CalcoloNonValido = CalcoloNonValido;
    EXPECT_TRUE(*solo == *primo) << "the real run alone differs from the real run after the reference runs";
    // The wall toward the unused slot counts nothing: walls 0.30 x 93 m² and roof 0.25 x 100 m².
    EXPECT_NEAR(H_D[1][ComponenteOpaco], 0.30 * 93 + 0.25 * 100, 1e-4);
}

// A project made by New or read from its file holds the flag "N" in every slot not in use, the
// builder's an empty one: the calculation walks the slots in use alike.
TEST(Driver, TheFlagOfTheSlotsNotInUseDoesNotMatter)
{
    AmbienteProva ambiente;
    CostruttoreProgetto c = CostruttoreProgetto::Casa();
    const int z = c.Zona(40, 110, 20, 0.5f, 4);   // zones in slots 1 and 4
    c.zona(z).tipo_rendimento_emissione = 1;
    c.zona(z).rendimento_emissione = 0.9f;
    c.Struttura(z, AdiacenzaEsterno, 1, 30, "S ");
    c.Struttura(z, AdiacenzaEsterno, 2, 4, "S ");
    c.dati().area_pavi = 140;
    c.DerivaAreeSolari();
    EseguiCalcolo();
    auto primo = Risultati();
    ASSERT_GT(EPI_nren[0].Totale, 0);

    const auto segna = [](auto &tabella) {
        for (std::size_t n = 1; n < tabella.size(); ++n)
            if (!SlotUsato(tabella[n].usato))
                tabella[n].usato = QStringLiteral("N");
    };
    segna(ZoneTermiche);
    segna(ZoneNonRiscaldate);
    segna(ZoneATemperaturaCostante);
    segna(StruttureEdilizie);
    segna(PontiTermici);
    segna(StruttureEdilizieTipo);
    segna(PontiTermiciTipo);
    EseguiCalcolo();
    auto secondo = Risultati();
    secondo->IstanteInizioCalcolo = primo->IstanteInizioCalcolo;
    secondo->IstanteFineCalcolo = primo->IstanteFineCalcolo;
    EXPECT_TRUE(*secondo == *primo);
}

TEST(Driver, CarriedQuantitiesStartFromZeroInEveryRun)
{
    AmbienteProva ambiente;
    CostruttoreProgetto::Casa();
    Q_H_residuo_cogenerazione[1] = 5;
    fab_ACS_in[2] = 3;
    Fattore_rid_tempo_UTA_potenza_collegamento_PDC[1] = 0.4f;
    ripartizione_fabbisogno_elettrico[0].H = 0.5f;
    energia_fossile_nearby[0].Totale = 900;
    BtrU[3] = 0.7f;
    B_trl_z[1][3] = 0.2f;
    // Seen as the first heating pass starts (the house's plant fills them again by the end).
    bool primo = true, azzerate = false;
    ambiente.alPasso = [&](const QString &passo) {
        if (passo == "CalcolaFabbisognoRiscaldamento" && primo) {
            primo = false;
            azzerate = Stato().tra_passi == GrandezzeTraPassi{} && energia_fossile_nearby[0].Totale == 0 &&
                       BtrU[3] == 0 && B_trl_z[1][3] == 0;
        }
    };
    CalcolaEdificio();
    EXPECT_TRUE(azzerate);
    // The house has a plant, hot water and sun.
    EXPECT_GT(energia_fossile_nearby[0].Totale, 0);
    EXPECT_GT(Qh_W_tot, 0);
    EXPECT_GT(EPI_nren[0].Totale, 0);
    EXPECT_EQ(GGme_acs[2], 28);
}

} // namespace

// The shading of the structures changes between two calculations (horizon and overhangs entered, the
// site's latitude corrected): the second calculation gives what the changed project gives alone.
TEST(Driver, ShadingChangedBetweenCalculationsIsSeen)
{
    AmbienteProva ambiente;
    const auto ombreggia = [] {
        DatiProgetto.DatiClimatici.latitudine = 41.54f;
        for (std::size_t n = 1; n < StruttureEdilizie.size(); ++n)
            if (StrutturaEdilizia &s = StruttureEdilizie[n]; SlotUsato(s.usato)) {
                s.angolo = 20;
                s.angoloOrizz = 40;
            }
    };
    CostruttoreProgetto::Casa();
    EseguiCalcolo();
    const auto senza = Risultati();
    ombreggia();
    EseguiCalcolo();
    const auto dopo = Risultati();
    EXPECT_FALSE(*dopo == *senza) << "the shading changes nothing: the test shows nothing";

    CostruttoreProgetto::Casa();
    ombreggia();
    EseguiCalcolo();
    EXPECT_TRUE(*Risultati() == *dopo) << "the shading of the calculation before was kept";
}

// A calculation keeps nothing of the one before it in the coefficients of each zone and structure and
// of each zone and unheated zone, which the runs of one calculation clear only where its structures
// and zones write: a wall moved to another zone, a wall toward an unheated zone turned outward, then
// the unheated zone no longer in use.
TEST(Driver, ACalculationKeepsNoCouplingOfTheProjectBefore)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p = CostruttoreProgetto::Casa();
    const int z2 = p.Zona(50, 135);
    const int u = p.ZonaNonRiscaldata(60, 1, 0.5f, 1);
    const int muro = p.Struttura(1, AdiacenzaEsterno, p.Tipo("O", 0.5f), 12, QStringLiteral("N "));
    const int verso = p.Struttura(1, CodiceZonaNonRiscaldata(u), p.Tipo("O", 0.8f), 10);
    EseguiCalcolo();
    ASSERT_FLOAT_EQ(UA_zona_struttura[1][muro], 6);   // 0.5 W/m²K x 12 m²
    // 0.8 x 10 by transmission, and the exchanged air 0.5 x 60 / 3 all to the zone that borders it.
    ASSERT_FLOAT_EQ(Htr_iu_z[1][u], 8);
    ASSERT_FLOAT_EQ(Hiu_z[1][u], 18);

    StruttureEdilizie[std::size_t(muro)].zona_termica = z2;
    StruttureEdilizie[std::size_t(verso)].adiacenza = AdiacenzaEsterno;
    EseguiCalcolo();
    EXPECT_EQ(UA_zona_struttura[1][muro], 0);
    EXPECT_FLOAT_EQ(UA_zona_struttura[z2][muro], 6);
    EXPECT_FLOAT_EQ(UA_zona_struttura[1][verso], 8);
    EXPECT_EQ(Htr_iu_z[1][u], 0);
    // The air alone, given to the zone it names; 10 / (10 + 1 x 60 / 3).
    EXPECT_FLOAT_EQ(Hiu_z[1][u], 10);
    EXPECT_FLOAT_EQ(B_trl_z[1][u], 1.0f / 3);

    ZoneNonRiscaldate[std::size_t(u)].usato = QString();
    EseguiCalcolo();
    EXPECT_EQ(Hve_iu_z[1][u], 0);
    EXPECT_EQ(Hiu_z[1][u], 0);
    EXPECT_EQ(B_trl_z[1][u], 0);
}

// The passes of a run keep the envelope terms made at their first heating pass (sky radiation, the
// structures' solar gains, the unheated zones, H_D, H_g, H_a, and what is summed from them: the zones'
// glazed area and opaque solar power). A calculation after an input of one of
// those steps changed gives what the changed project gives from the store as the program starts, one
// input at a time; the change must show in the step's own output.
TEST(Driver, TheEnvelopeKeptByThePassesIsTheProjectOfThisCalculation)
{
    struct Caso {
        const char *nome;
        std::function<void()> cambia;
        std::function<float()> uscita;
    };
    int finestra = 0, muro = 0, suolo = 0, verso = 0, u = 0, negozio = 0, parete = 0;
    const auto progetto = [&] {
        CostruttoreProgetto c = CostruttoreProgetto::Casa();
        c.Pressioni({600, 620, 700, 900, 1200, 1500, 1700, 1700, 1400, 1100, 850, 650});
        u = c.ZonaNonRiscaldata(120, 1.0f, 0.5f);
        verso = c.Struttura(1, CodiceZonaNonRiscaldata(u), c.Tipo("O", 0.8f), 15);
        c.Struttura(CodiceZonaNonRiscaldata(u), AdiacenzaEsterno, c.Tipo("O", 1.5f), 40, "E ");
        c.Struttura(CodiceZonaNonRiscaldata(u), AdiacenzaEsterno, c.Tipo("V", 2.8f), 6, "S ");
        negozio = c.ZonaTemperaturaCostante(12);
        parete = c.Struttura(1, CodiceZonaTemperaturaCostante(negozio), c.Tipo("O", 0.9f), 18);
        // The external surface resistance the structure archive gives its types (EN ISO 6946).
        for (int t = 1; t <= MaxStruttureEdilizieTipo; ++t)
            if (SlotUsato(StruttureEdilizieTipo[std::size_t(t)].usato))
                StruttureEdilizieTipo[std::size_t(t)].resistenza_termica_sup_esterna = 0.04f;
        c.DerivaAreeSolari();
        for (int n = 1; n <= MaxStruttureEdilizie; ++n) {
            const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(n)];
            if (!SlotUsato(s.usato))
                continue;
            const char k = GenereTipo(StruttureEdilizieTipo[std::size_t(s.struttura_tipo)]);
            if (s.adiacenza == AdiacenzaEsterno && s.zona_termica == 1 && k == 'V' && !finestra)
                finestra = n;
            if (s.adiacenza == AdiacenzaEsterno && s.zona_termica == 1 && k == 'O' && !muro)
                muro = n;
            if (s.adiacenza == AdiacenzaTerreno)
                suolo = n;
        }
    };
    const std::vector<Caso> casi = {
        {"vapour pressure (sky radiation)", [] { DatiProgetto.DatiClimatici.pressioni[1] = 1500; },
         [] { return Phi_r_zona[1][1]; }},
        {"window's orientation (solar gains)",
         [&] { StruttureEdilizie[std::size_t(finestra)].esposizione = QStringLiteral("E "); },
         [] { return Stato().fabbisogno.Q_sol_w_zona[1][1]; }},
        {"zone's heat capacity (dynamic properties)", [] { ZoneTermiche[1].capacita_termica = 165000; },
         [] { return Cm[1]; }},
        {"unheated zone's air changes", [&] { ZoneNonRiscaldate[std::size_t(u)].numero_ricambi_aria = 3; },
         [&] { return BtrU[u]; }},
        {"wall's area (H_D)", [&] { StruttureEdilizie[std::size_t(muro)].superficie += 10; },
         [] { return H_D[1][ComponenteOpaco]; }},
        {"wall toward the unheated zone (its coupling)",
         [&] { StruttureEdilizie[std::size_t(verso)].superficie += 10; }, [&] { return B_trl_z[1][u]; }},
        {"floor's transmittance (H_g)", [&] { StruttureEdilizie[std::size_t(suolo)].trasm_pavi = 0.5f; },
         [] { return H_g[1][ComponenteOpaco]; }},
        {"constant-temperature zone (H_a)",
         [&] { ZoneATemperaturaCostante[std::size_t(negozio)].temperatura_interna = 16; },
         [] { return H_a[1][ComponenteOpaco]; }},
        {"window's area (the cooling balance's glazed area)",
         [&] { StruttureEdilizie[std::size_t(finestra)].superficie += 4; }, [] { return Stato().freddo_pdc.a_C[1]; }},
        {"wall's colour (the opaque solar power of the hot-water pass)",
         [&] { StruttureEdilizie[std::size_t(muro)].colore = 0.9f; },
         [] { return Stato().fabbisogno.Q_sol_op_mese[1][1]; }},
    };
    AmbienteProva ambiente;
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        progetto();
        EseguiCalcolo();
        ASSERT_GT(EPI_nren[0].Totale, 0);
        ASSERT_NE(parete, 0);
        const float prima = caso.uscita();
        caso.cambia();
        EseguiCalcolo();
        const auto dopo = Risultati();
        EXPECT_NE(caso.uscita(), prima) << "the change shows nothing: the case tests nothing";

        RipristinaStatoIniziale();
        progetto();
        caso.cambia();
        EseguiCalcolo();
        EXPECT_TRUE(*Risultati() == *dopo) << "a value of the project before was kept";
    }
}

// The Piemonte scheme's pass on Turin's climate comes before the site's passes: their envelope terms
// are the site's, as without the scheme.
TEST(Driver, TheSitesPassesKeepNoEnvelopeTermOfTheTurinPass)
{
    AmbienteProva ambiente;
    const auto termini = [] {
        CostruttoreProgetto c = CostruttoreProgetto::Casa();
        c.Pressioni({600, 620, 700, 900, 1200, 1500, 1700, 1700, 1400, 1100, 850, 650});
        c.Temperature({-1.5f, 1.0f, 6.0f, 11.0f, 15.5f, 20.0f, 22.5f, 21.5f, 17.5f, 11.5f, 5.5f, 0.5f});
        for (int t = 1; t <= MaxStruttureEdilizieTipo; ++t)
            if (SlotUsato(StruttureEdilizieTipo[std::size_t(t)].usato))
                StruttureEdilizieTipo[std::size_t(t)].resistenza_termica_sup_esterna = 0.04f;
        c.DerivaAreeSolari();
        CalcolaEdificio();
        return std::make_tuple(Phi_r_zona[1], Stato().fabbisogno.Q_sol_w_zona, Stato().fabbisogno.Q_sol_op_zona,
                               H_D[1], Q_H_edificio_tot_mese);
    };
    ambiente.impostazioni.TipoTarga = 0;
    const auto sito = termini();
    ASSERT_GT(std::get<0>(sito)[1], 0);
    ambiente.impostazioni.TipoTarga = 2;
    const auto piemonte = termini();
    ASSERT_EQ(ambiente.TracciaDi({"LeggiDatiClimaticiComune"}).size(), 1);
    EXPECT_EQ(std::get<0>(piemonte), std::get<0>(sito)) << "sky radiation";
    EXPECT_EQ(std::get<1>(piemonte), std::get<1>(sito)) << "glazed solar gains";
    EXPECT_EQ(std::get<2>(piemonte), std::get<2>(sito)) << "opaque solar gains";
    EXPECT_EQ(std::get<3>(piemonte), std::get<3>(sito)) << "H_D";
    EXPECT_EQ(std::get<4>(piemonte), std::get<4>(sito)) << "the building's heating need";
}

// Each pass's notes start empty: the passes that keep the envelope terms give the notes of the steps
// that made them (bridges as a percentage, a structure whose Yie cannot be formed) as the first does.
TEST(Driver, PassesThatKeepTheEnvelopeGiveItsNotesAgain)
{
    AmbienteProva ambiente;
    CostruttoreProgetto c = CostruttoreProgetto::Casa();
    c.dati().metodo_pt = 1;
    c.zona(1).capacita_termica = -1000;
    // A partition of 0.3 m of 0.8 W/mK, 1800 kg/m³, 1 kJ/kgK: no periodic transmittance toward outside.
    const int massivo = c.Tipo("O", 1 / 0.545f);
    StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(massivo)];
    t.resistenza_termica_sup_interna = 0.13f;
    t.resistenza_termica_sup_esterna = 0.04f;
    Strato &s = t.Strati[1];
    s.spessore = 0.3f;
    s.materiale.usato = QStringLiteral("S");
    s.materiale.conducibilita = 0.8f;
    s.materiale.densita = 1800;
    s.materiale.capacita_termica = 1.0f;
    const int parete = c.Struttura(1, AdiacenzaInterno, massivo, 10);
    std::vector<std::vector<QString>> note;
    ambiente.alPasso = [&](const QString &passo) {
        if (passo == "CalcolaACSRinnovabili" && CalcoloRiferimentoInCorso == 0)
            note.push_back(ElencoNote.Testi());
    };
    CalcolaEdificio();
    ASSERT_EQ(note.size(), 3u);
    const QString yie = QStringLiteral("Non è possibile calcolare la Yie per la struttura numero  %1").arg(parete);
    EXPECT_NE(std::find(note[0].begin(), note[0].end(), yie), note[0].end());
    EXPECT_NE(std::find(note[0].begin(), note[0].end(), QString::fromUtf8(AvvisoPontiPercentuali)), note[0].end());
    EXPECT_EQ(note[1], note[0]);
    EXPECT_EQ(note[2], note[0]);
}
