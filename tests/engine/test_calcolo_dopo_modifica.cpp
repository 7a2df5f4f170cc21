// A calculation after the user changes one input of a calculated project gives what a fresh process
// gives for the changed project: whatever the calculation keeps between its runs or passes (kept
// envelope terms, solar areas and shading factors, lighting energies, the reference runs' envelopes,
// the settings and date of a calculation, the partial clears of the result store) follows the input.
// Each row changes one kind of input; the fresh calculation builds the changed project anew from a
// store reset as the program starts with it.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"
#include "progetti_prova.h"

#include "engine/calcolo.h"
#include "engine/stato_calcolo.h"
#include "model/nuovo_progetto.h"
#include "model/ombreggiamento.h"
#include "model/progetto.h"
#include "model/tabelle_progetto.h"
#include "model/stato_progetto.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

namespace {

// Two cooled zones (the second ventilated mechanically, so the building run repeats), a boiler making
// the hot water with solar collectors, a layered wall, lit office zones.
void Ufficio(AmbienteProva &a)
{
    EdificioRaffrescato(a);
    CollettoriSolari();
    DatiProgetto.categoria = QStringLiteral("E.2");
    StrutturaEdiliziaTipo &muro = StruttureEdilizieTipo[1];
    ASSERT_EQ(muro.tipos, "O");
    muro.resistenza_termica_sup_interna = 0.13f;
    muro.resistenza_termica_sup_esterna = 0.04f;
    for (const auto &[k, s, lambda, rho] : {std::tuple{1, 0.25f, 0.8f, 1800.0f}, std::tuple{2, 0.08f, 0.04f, 30.0f}}) {
        Strato &strato = muro.Strati[std::size_t(k)];
        strato.spessore = s;
        strato.materiale.usato = QStringLiteral("S");
        strato.materiale.conducibilita = lambda;
        strato.materiale.densita = rho;
        strato.materiale.capacita_termica = 1.0f;
    }
    for (const int z : {1, 2}) {
        ZonaTermica &zona = ZoneTermiche[std::size_t(z)];
        zona.impianto_installato_illuminazione = 1;
        zona.potenza_elettrica_illuminazione = 1200;
        zona.lx_illuminazione = 500;
        zona.Foc = 1;
    }
}

int PrimaFinestra()
{
    for (int n = 1; n <= MaxStruttureEdilizie; ++n) {
        const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(n)];
        if (SlotUsato(s.usato) && StruttureEdilizieTipo[std::size_t(s.struttura_tipo)].tipos == "V")
            return n;
    }
    return 0;
}

int PrimoPonte()
{
    for (int n = 1; n <= MaxPontiTermici; ++n)
        if (SlotUsato(PontiTermici[std::size_t(n)].usato))
            return n;
    return 0;
}

struct Modifica {
    const char *nome;
    std::function<void(AmbienteProva &)> cambia;
};

const Modifica Modifiche[] = {
    {"a layer's conductivity", [](AmbienteProva &) { StruttureEdilizieTipo[1].Strati[1].materiale.conducibilita = 1.9f; }},
    {"a layer's density", [](AmbienteProva &) { StruttureEdilizieTipo[1].Strati[1].materiale.densita = 900; }},
    {"an opaque type's U", [](AmbienteProva &) { StruttureEdilizieTipo[1].trasmittanza = 0.45f; }},
    {"a window type's U", [](AmbienteProva &) {
         StruttureEdilizieTipo[std::size_t(StruttureEdilizie[std::size_t(PrimaFinestra())].struttura_tipo)].trasmittanza = 2.8f;
     }},
    {"a window's g", [](AmbienteProva &) { StruttureEdilizie[std::size_t(PrimaFinestra())].g = 0.35f; }},
    {"a window's movable shading", [](AmbienteProva &) { StruttureEdilizie[std::size_t(PrimaFinestra())].Fc = 0.3f; }},
    {"a window's overhang angle", [](AmbienteProva &) { StruttureEdilizie[std::size_t(PrimaFinestra())].angoloOrizz = 45; }},
    {"a window's horizon angle", [](AmbienteProva &) { StruttureEdilizie[std::size_t(PrimaFinestra())].angolo = 30; }},
    {"a window's exposure", [](AmbienteProva &) { StruttureEdilizie[std::size_t(PrimaFinestra())].esposizione = "N "; }},
    {"a structure's area", [](AmbienteProva &) { StruttureEdilizie[1].superficie = 40; }},
    {"a structure moved to the other zone", [](AmbienteProva &) { StruttureEdilizie[1].zona_termica = 2; }},
    // Deleting closes up the table: the later structures and bridges move down a slot.
    {"a structure deleted", [](AmbienteProva &) { ASSERT_TRUE(EliminaStrutturaDisperdente(2)); }},
    {"a bridge deleted", [](AmbienteProva &) { ASSERT_TRUE(EliminaPonteDisperdente(PrimoPonte())); }},
    // The ventilated zone with its structures: no repeat of the building run any more.
    {"the second zone deleted", [](AmbienteProva &) { ASSERT_TRUE(EliminaZonaTermica(2)); }},
    {"a zone's area", [](AmbienteProva &) { ZoneTermiche[2].superfice_utile = ZoneTermiche[2].superficie = 120; }},
    {"a zone's volume", [](AmbienteProva &) { ZoneTermiche[1].volume = 330; }},
    {"a zone's air changes", [](AmbienteProva &) { ZoneTermiche[1].numero_ricambi_aria = 0.9f; }},
    {"a bridge's psi", [](AmbienteProva &) { PontiTermiciTipo[1].trasm_lin = 0.5f; }},
    {"a bridge's length", [](AmbienteProva &) { PontiTermici[std::size_t(PrimoPonte())].lunghezza = 30; }},
    {"the climate's January and July", [](AmbienteProva &) {
         DatiProgetto.DatiClimatici.temperature_esterne[1] = -4;
         DatiProgetto.DatiClimatici.temperature_esterne[7] = 27;
     }},
    {"the climate's irradiation", [](AmbienteProva &) { DatiProgetto.DatiClimatici.irraggiamenti[3][3] = 14; }},
    {"the site's latitude", [](AmbienteProva &) { DatiProgetto.DatiClimatici.latitudine = 40.30f; }},
    {"the generator's efficiency", [](AmbienteProva &) { DatiProgetto.rend_generazione = 0.81f; }},
    {"the distribution's efficiency", [](AmbienteProva &) { DatiProgetto.etad_11300_2 = 0.85f; }},
    {"a zone's emission efficiency", [](AmbienteProva &) { ZoneTermiche[2].rendimento_emissione = 0.85f; }},
    {"a zone's cooler EER", [](AmbienteProva &) { ZoneTermiche[1].raffrescamento.EER4 = 2.1f; }},
    {"the lighting power", [](AmbienteProva &) { ZoneTermiche[1].potenza_elettrica_illuminazione = 3000; }},
    {"the lighting removed", [](AmbienteProva &) { ZoneTermiche[2].impianto_installato_illuminazione = 0; }},
    {"the hot-water volume", [](AmbienteProva &) { ZoneTermiche[1].litri_giorno_acs = 400; }},
    {"the solar collectors' area", [](AmbienteProva &) { DatiProgetto.rinnovabili_st_sup_tot = 6; }},
    {"the category", [](AmbienteProva &) { DatiProgetto.categoria = QStringLiteral("E.3"); }},
    {"the permit date", [](AmbienteProva &) { DatiProgetto.DataRichiestaTitolo = QStringLiteral("15/03/2019"); }},
    {"the electricity factor", [](AmbienteProva &) { DatiProgetto.fp_tot_ele = 1.95f; }},
    {"the settings' heating season", [](AmbienteProva &a) { a.impostazioni.Periodi[5].fine = QDate(2026, 3, 31); }},
    {"the calculation's date", [](AmbienteProva &a) { a.data = QDate(2019, 3, 15); }},
};

struct Esito {
    std::unique_ptr<StatoCalcolo> stato;
    std::unique_ptr<Progetto> progetto;
};

Esito Calcola()
{
    EseguiCalcolo();
    Esito e{std::make_unique<StatoCalcolo>(Stato()), std::make_unique<Progetto>(ProgettoAperto())};
    // The test clock moves on at every reading.
    e.stato->IstanteInizioCalcolo = e.stato->IstanteFineCalcolo = 0;
    return e;
}

// The change entered as the project window commits it: the structures' solar areas derived again.
void Cambia(AmbienteProva &a, const Modifica &m)
{
    m.cambia(a);
    CostruttoreProgetto::DerivaAreeSolariProgetto();
}

// Every group of the store byte for byte where it is plain data (a NaN or a signed zero differs too).
template <class T> void StessiBit(const T &a, const T &b, const char *gruppo)
{
    if constexpr (std::is_trivially_copyable_v<T>)
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << gruppo;
    else
        EXPECT_TRUE(a == b) << gruppo;
}

class CalcoloDopoModifica : public testing::TestWithParam<Modifica> {};

TEST_P(CalcoloDopoModifica, GivesTheFreshCalculationOfTheChangedProject)
{
    Esito prima, dopo, fresco;
    {
        AmbienteProva ambiente;
        CostruisciProgettoProva(ambiente, Ufficio);
        prima = Calcola();
        Cambia(ambiente, GetParam());
        dopo = Calcola();
    }
    {
        RipristinaStatoIniziale();
        AmbienteProva ambiente;
        CostruisciProgettoProva(ambiente, Ufficio);
        Cambia(ambiente, GetParam());
        fresco = Calcola();
    }
    ASSERT_GT(fresco.stato->vettori.EPI_nren[0].Totale, 0);
    // The change reaches the results: a row whose input the calculation ignores proves nothing.
    EXPECT_FALSE(*fresco.stato == *prima.stato);

    const StatoCalcolo &d = *dopo.stato, &f = *fresco.stato;
    StessiBit(d.involucro, f.involucro, "involucro");
    StessiBit(d.riscaldamento, f.riscaldamento, "riscaldamento");
    StessiBit(d.stagione, f.stagione, "stagione");
    StessiBit(d.raffrescamento, f.raffrescamento, "raffrescamento");
    StessiBit(d.impianto, f.impianto, "impianto");
    StessiBit(d.generazione, f.generazione, "generazione");
    StessiBit(d.acs, f.acs, "acs");
    StessiBit(d.riepilogo, f.riepilogo, "riepilogo");
    StessiBit(d.indici, f.indici, "indici");
    StessiBit(d.rinnovabili, f.rinnovabili, "rinnovabili");
    StessiBit(d.vettori, f.vettori, "vettori");
    StessiBit(d.fabbisogno, f.fabbisogno, "fabbisogno");
    StessiBit(d.freddo_pdc, f.freddo_pdc, "freddo_pdc");
    StessiBit(d.servizi, f.servizi, "servizi");
    StessiBit(d.acs_rinnovabili, f.acs_rinnovabili, "acs_rinnovabili");
    StessiBit(d.riferimento, f.riferimento, "riferimento");
    StessiBit(d.energia_primaria, f.energia_primaria, "energia_primaria");
    StessiBit(d.indici_prestazione, f.indici_prestazione, "indici_prestazione");
    StessiBit(d.bilancio_zone, f.bilancio_zone, "bilancio_zone");
    StessiBit(d.bilancio_servizi, f.bilancio_servizi, "bilancio_servizi");
    EXPECT_TRUE(d == f) << "the whole store";
    // What the calculation writes into the project (the certificate's similar-building index, the
    // solar share of hot water, the cooler's light-load EER) and the derived solar data.
    const Progetto &pd = *dopo.progetto, &pf = *fresco.progetto;
    EXPECT_TRUE(pd.DatiProgetto == pf.DatiProgetto);
    EXPECT_TRUE(pd.ZoneTermiche == pf.ZoneTermiche);
    EXPECT_TRUE(pd.StruttureEdilizieTipo == pf.StruttureEdilizieTipo);
    for (int n = 1; n <= MaxStruttureEdilizie; ++n)
        EXPECT_TRUE(pd.StruttureEdilizie[std::size_t(n)] == pf.StruttureEdilizie[std::size_t(n)]) << "structure " << n;
    EXPECT_TRUE(pd == pf) << "the project after the calculation";
}

INSTANTIATE_TEST_SUITE_P(Modifiche, CalcoloDopoModifica, testing::ValuesIn(Modifiche),
                         [](const testing::TestParamInfo<Modifica> &i) {
                             std::string n;
                             for (const char c : std::string(i.param.nome))
                                 n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });

} // namespace
