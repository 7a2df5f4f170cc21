// The checks after the calculation: each note from a minimal project that differs from a clean one in
// one thing, with its exact text, and the notes that make the calculation not valid.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"

#include "engine/freddo_pdc.h"
#include "engine/nomi_risultati.h"
#include "engine/passi_calcolo.h"
#include "engine/riferimento.h"
#include "engine/stato_calcolo.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A project and a result store that give no note at all.
struct ProgettoPulito {
    // The builder must stay the first member: it is constructed before the constructor body, which
    // fills the global project data and then calls it.
    CostruttoreProgetto p;
    // These three hold the slot numbers that the builder returned, so that a case can reach the
    // same zone, type or structure and alter it.
    int zona = 0;
    int tipo = 0;
    int struttura = 0;

    // The constructor writes to global state, not only to its own members. Building a new
    // ProgettoPulito is therefore what undoes the changes of the previous case.
    ProgettoPulito()
    {
        TipoDatiProgetto &d = DatiProgetto;
        // The same 100 goes to the single zone below. If the two differed at one decimal, the note
        // on the sum of the zone areas would appear in each case.
        d.area_pavi = 100;
        d.volume = 300;
        d.superficie = 250;
        d.datiApe.EPgl_nren_simili_esistenti = 120;
        d.acqua_calda = 1;
        d.ambito2015 = 7;   // an energy upgrade: no renewable power to form from a footprint
        TipoDatiClimatici &c = d.DatiClimatici;
        // Months run from 1 to 12 and index the arrays directly, so slot 0 is not filled here.
        for (int m = 1; m <= 12; ++m) {
            // Any value above zero will do: the checks on pressures and irradiation ask whether a
            // series is defined, not whether it is plausible. The seven irradiation columns have
            // one note each (19 to 25).
            c.pressioni[std::size_t(m)] = 800;
            for (std::size_t k = 1; k <= 7; ++k)
                c.irraggiamenti[std::size_t(m)][k] = 5;
        }
        zona = p.Zona(100, 300);
        tipo = p.Tipo("O", 0.3f);
        struttura = p.Struttura(zona, AdiacenzaEsterno, tipo, 30);
        // With an equivalent area of 0, a structure toward outside raises note 32.
        p.struttura(struttura).areaeq = 1.2f;

        // The results are reset before the values below are written; in the opposite order the
        // reset could wipe them.
        AzzeraRisultati();
        ElencoNote.Azzera();
        // One case fills this list with warnings, which end up among the notes. Without this line
        // they would show up in the cases that follow.
        ElencoAvvisiFabbisogno.Azzera();
        // 0 stands for a valid calculation; a blocking check turns it into -1.
        CalcoloNonValido = 0;
        // An accepted conversion factor: the first cases show that 0.4 passes too, while 0.1 and 1
        // raise the note.
        etasen = 0.5f;
        // Flags here use -1 for true. A YieCalcolata of 0 means that the value could not be
        // calculated and raises note 35.
        CapacitaTermicaCalcolata = -1;
        YieCalcolata = -1;
        for (int m = 1; m <= 12; ++m) {
            // Making the two series equal marks each month as fully in the heating season. Checks
            // 38 to 41 look at such months alone, so a bad efficiency is noticed in whichever
            // month a case puts it, for instance July or December.
            GGme[m] = GGme_acs[m];
            // The four efficiencies stay above the level where they are reported as probably
            // wrong; the cases below go under it with values such as 0.69 and 0.6.
            rendimento_emissioneMese[m][zona] = 0.9f;
            rendimento_regolazioneMese[m][zona] = 0.95f;
            rendimento_distribuzione_mese_riepilogo[m] = 0.9f;
            rendimento_generazione_mese[m] = 0.92f;
        }
    }
};

// One row of the table: a change to the clean project and the complete outcome expected from it.
struct Caso {
    // Printed when an expectation fails. The number is the one by which the cases refer to a
    // check, so "33 and 38" expects the notes of two checks.
    const char *nome;
    // Runs on a freshly built clean project. Many cases ignore the argument because they change
    // global data; the others need it for the builder and the slot numbers.
    std::function<void(ProgettoPulito &)> modifica;
    // The whole list of notes, in order. An empty list is a real expectation: the change must
    // raise nothing, which is how the bounds and exemptions are tested.
    QStringList note;
    // True when the notes must also make the calculation not valid. The default lets rows with
    // harmless notes leave the field out.
    bool bloccante = false;
};

const QString TestoPdcMax =
    "La temperatura limite di disatt. ACS Theta W,off per la PDC non può essere superiore alla massima temperatura di pozzo caldo";
const QString TestoMandataMax =
    "La temperatura di progetto di mandata [°C] per la PDC non può essere superiore alla massima temperatura di pozzo caldo";
const QString TestoCutOff = "La temperatura di cut off minima supera -2°C. Si suggerisce di verificare il dato sulla base "
                            "delle caratteristiche della pompa di calore.";

// A heat pump that raises none of the heat-pump notes by itself.
void PompaCalore(ProgettoPulito &, const char *tipog = "P")
{
    // "P" is a heat pump as the only generator, to which checks 3 to 5 apply; "T" is also a heat
    // pump, but those checks skip it.
    DatiProgetto.tipog = tipog;
    DatiPompaCalore &pdc = DatiProgetto.dati11300.pompa_calore;
    // The highest hot-well temperature is 55, the limit for the two values that follow. The zeros
    // are unused places and do not affect the maximum.
    pdc.temperaturePozzoCaldo = {0, 35, 45, 55, 0, 0, 0};
    // Exactly at the maximum of 55, which is still allowed; case 3 goes one degree above it.
    pdc.TlimDisACS = 55;
    pdc.TempProgettoMandata = 45;
    // Well under the -2 °C above which the cut-off note appears.
    pdc.TlimSorgFredda = -7;
}

// Notes 19 to 25 share their beginning and end and differ in the description of the surface.
QString Irradiazione(const char *descrizione)
{
    return QStringLiteral("Nei dati climatici i valori dell'irradiazione solare giornaliera ") + QString::fromUtf8(descrizione) +
           QStringLiteral(" non sono definiti");
}

// Builds the change for cases 19 to 25, which clear one irradiation column for the whole year and
// leave the other six defined, so that a single note is expected.
std::function<void(ProgettoPulito &)> SenzaIrradiazione(std::size_t k)
{
    // k is captured by value because the returned function is stored in the table and runs long
    // after this call has ended.
    return [k](ProgettoPulito &) {
        for (int m = 1; m <= 12; ++m)
            DatiProgetto.DatiClimatici.irraggiamenti[std::size_t(m)][k] = 0;
    };
}

const QString NotaAreaZone = "La superficie utile totale di pavimento dell'edificio è diversa dalla somma delle superfici "
                             "utili delle singole zone termiche";

const QString NotaAmpliamento = "Ampliamento: l'edificio è verificato come nuova costruzione, assumendo che il volume lordo "
                                "climatizzato dell'ampliamento superi il 15% di quello esistente";

// The clean project has no floor on the ground: a new building's renewable power takes its floor area.
QString NotaImpronta()
{
    // The 100.0 is the floor area of the clean project. It is formatted with the default locale,
    // so the decimal separator in the expected text follows the locale, just as in the note.
    return QStringLiteral("Nessuna struttura verso il terreno: la superficie in pianta S per la potenza elettrica da "
                          "fonti rinnovabili è posta pari alla superficie utile (") +
           QLocale().toString(100.0, 'f', 1) + QStringLiteral(" m²)");
}

// The cases do not depend on one another, so a new one can go anywhere in the table. It has to
// list each note that its change causes, including those of other checks.
const std::vector<Caso> &Casi()
{
    // Built at the first call, inside the running test, when the namespace-level texts above are
    // already initialised. The texts formatted through QLocale keep the default locale in force at
    // that moment.
    static const std::vector<Caso> casi = {
        {"1 etasen 1", [](ProgettoPulito &) { etasen = 1; },
         {"Il fattore di conversione tra energia elettrica ed energia primaria non è valorizzato correttamente"}},
        {"1 etasen 0.1", [](ProgettoPulito &) { etasen = 0.1f; },
         {"Il fattore di conversione tra energia elettrica ed energia primaria non è valorizzato correttamente"}},
        {"1 etasen 0.4", [](ProgettoPulito &) { etasen = 0.4f; }, {}},
        {"heat pump without notes", [](ProgettoPulito &c) { PompaCalore(c); }, {}},
        {"2", [](ProgettoPulito &c) {
             PompaCalore(c);
             // The amount is judged at one decimal: 0.06 becomes 0.1 and asks for another
             // generator, while 0.04 in the next case becomes 0.0 and passes.
             Q_PDC_integrazione[5] = 0.06f;
         },
         {"Occorre integrare la PDC con un altro sottosistema di generazione"}},
        {"2 rounds to 0", [](ProgettoPulito &c) {
             PompaCalore(c);
             Q_PDC_integrazione[5] = 0.04f;
         },
         {}},
        {"3", [](ProgettoPulito &c) {
             PompaCalore(c);
             // One degree above the 55 that PompaCalore sets as the highest hot-well temperature.
             DatiProgetto.dati11300.pompa_calore.TlimDisACS = 56;
         },
         {TestoPdcMax}},
        {"4", [](ProgettoPulito &c) {
             PompaCalore(c);
             DatiProgetto.dati11300.pompa_calore.TempProgettoMandata = 60;
         },
         {TestoMandataMax}},
        {"5", [](ProgettoPulito &c) {
             PompaCalore(c);
             // -1 is above the -2 °C threshold, so the cut-off temperature is reported.
             DatiProgetto.dati11300.pompa_calore.TlimSorgFredda = -1;
         },
         {TestoCutOff}},
        {"3 4 5 only for a heat pump alone", [](ProgettoPulito &c) {
             // With type "P", the 90 and the 5 set below would raise notes 3 and 5; with "T" the
             // same values must pass.
             PompaCalore(c, "T");
             DatiProgetto.dati11300.pompa_calore.TlimDisACS = 90;
             DatiProgetto.dati11300.pompa_calore.TlimSorgFredda = 5;
         },
         {}},
        {"6", [](ProgettoPulito &c) {
             PompaCalore(c);
             // A small negative value that still counts: at one decimal it is -0.1, not zero.
             energia_estratta_PDC[2] = -0.06f;
         },
         {"L'energia estratta dalla PDC non può essere negativa"}},
        {"7", [](ProgettoPulito &) {
             DatiProgetto.acqua_calda_tipo_apparecchio = 11;
             // The supplement needed in March is 10 and the solar output is 9.9, so 0.1 stays
             // uncovered and the note appears.
             Q_PDC_ACS_integrazione[3] = 10;
             Q_sol_out[3] = 9.9f;
         },
         {"Occorre integrare la PDC ACS con un altro sottosistema di generazione"}},
        {"8", [](ProgettoPulito &c) {
             PompaCalore(c, "T");
             DatiPDCInsufficienti = -1;
         },
         {"I dati relativi alle prestazioni in condizioni di riferimento della PDC non sono sufficienti per il calcolo "
          "secondo le UNI/TS 11300 3-4"}},
        {"9", [](ProgettoPulito &c) {
             PompaCalore(c);
             // -1 is a choice list with nothing selected. Without the type of heat pump the
             // calculation cannot go on, so this case is blocking.
             DatiProgetto.dati11300.ComboTipologiaSistema = -1;
         },
         {"Non è stata indicata la tipologia della pompa di calore. Il calcolo non può essere effettuato"}, true},
        {"heat pumps far outside their declared source temperatures", [](ProgettoPulito &) {
             // No heat pump is set up in the project here: these notes come from the stored
             // deviations alone. December is 6.5 K below the range, over the 5 K tolerance, while
             // January at exactly 5 K must not be mentioned.
             Stato().freddo_pdc.pdc.fuori_sotto[12] = 6.5f;
             Stato().freddo_pdc.pdc.fuori_sopra[1] = 5;   // not more than 5 K
             // Two months of the same pump must be joined in one note in calendar order, while the
             // heating pump keeps a note of its own.
             Stato().freddo_pdc.pdc_acs.fuori_sopra[7] = 13;
             Stato().freddo_pdc.pdc_acs.fuori_sopra[8] = 12;
         },
         {QStringLiteral("Pompa di calore per il riscaldamento: la temperatura della sorgente fredda esce di oltre 5 K "
                         "dall'intervallo delle temperature delle prestazioni dichiarate; le prestazioni sono estrapolate "
                         "e meno attendibili (UNI/TS 11300-4) in dicembre ") +
              QLocale().toString(6.5, 'f', 1) + QStringLiteral(" K sotto la più fredda"),
          QStringLiteral("Pompa di calore ACS: la temperatura della sorgente fredda esce di oltre 5 K dall'intervallo "
                         "delle temperature delle prestazioni dichiarate; le prestazioni sono estrapolate e meno "
                         "attendibili (UNI/TS 11300-4) in luglio ") +
              QLocale().toString(13.0, 'f', 1) + QStringLiteral(" K sopra la più calda, agosto ") +
              QLocale().toString(12.0, 'f', 1) + QStringLiteral(" K sopra la più calda")}},
        {"10", [](ProgettoPulito &) { DatiProgetto.volume = 0; },
         {"Il volume lordo riscaldato dell'edificio non può essere nullo"}, true},
        {"11", [](ProgettoPulito &) { DatiProgetto.superficie = -1; },
         {"La superficie che racchiude il volume lordo riscaldato dell'edificio non può essere nulla"}, true},
        {"12", [](ProgettoPulito &) { DatiProgetto.categoria = "  "; }, {"Categoria dell'edificio non definita"}, true},
        {"13", [](ProgettoPulito &c) {
             // Both areas go to zero together. Clearing one of them would leave the total and the
             // sum of the zones different and could bring in note 15.
             DatiProgetto.area_pavi = 0;
             c.p.zona(c.zona).superfice_utile = 0;
         },
         {"La superficie utile totale dell'edificio non può essere nulla"}, true},
        {"14", [](ProgettoPulito &) { DatiProgetto.datiApe.EPgl_nren_simili_esistenti = 0; },
         {"Occorre indicare la classificazione media immobili simili esistenti nella scheda APE->Raccomandazioni"}},
        {"15 same at one decimal", [](ProgettoPulito &c) {
             // The comparison is made at one decimal: 120.04 becomes 120.0 and equals the zone,
             // whereas 120.06 in the next case becomes 120.1 and does not.
             DatiProgetto.area_pavi = 120.04f;
             c.p.zona(c.zona).superfice_utile = 120.0f;
         },
         {}},
        {"15", [](ProgettoPulito &c) {
             DatiProgetto.area_pavi = 120.06f;
             c.p.zona(c.zona).superfice_utile = 120.0f;
         },
         {NotaAreaZone}},
        {"16 skips the climate series", [](ProgettoPulito &) {
             // A blank name counts as no climate data at all. The two series are emptied as well
             // to prove that their own notes, 17 and 18, are then left out.
             DatiProgetto.DatiClimatici.comune = " ";
             DatiProgetto.DatiClimatici.pressioni = {};
             DatiProgetto.DatiClimatici.temperature_esterne = {};
         },
         {"Dati climatici non definiti"}, true},
        {"17", [](ProgettoPulito &) { DatiProgetto.DatiClimatici.pressioni = {}; },
         {"Non sono caricate le pressioni di saturazione nei dati climatici. Ricaricarli nel progetto"}},
        {"17 one month is enough", [](ProgettoPulito &) {
             // Twelve empty months would raise note 17; a single value, here in December, is
             // enough to count the series as loaded.
             DatiProgetto.DatiClimatici.pressioni = {};
             DatiProgetto.DatiClimatici.pressioni[12] = 1;
         },
         {}},
        {"18", [](ProgettoPulito &) { DatiProgetto.DatiClimatici.temperature_esterne.fill(-1); },
         {"Nei dati climatici le temperature esterne non sono definite"}, true},
        {"19", SenzaIrradiazione(1), {Irradiazione("media diretta sul piano orizzontale")}},
        {"20", SenzaIrradiazione(2), {Irradiazione("media diffusa sul piano orizzontale")}},
        {"21", SenzaIrradiazione(3), {Irradiazione("sul piano verticale su superficie esposta a S")}},
        {"22", SenzaIrradiazione(4), {Irradiazione("sul piano verticale su superficie esposta a SO-SE")}},
        {"23", SenzaIrradiazione(5), {Irradiazione("sul piano verticale su superficie esposta a E-O")}},
        {"24", SenzaIrradiazione(6), {Irradiazione("sul piano verticale su superficie esposta a NO-NE")}},
        {"25", SenzaIrradiazione(7), {Irradiazione("sul piano verticale su superficie esposta a N")}},
        {"26", [](ProgettoPulito &c) {
             // An empty "usato" takes the zone out of use. The total area is cleared too, so that
             // it matches the sum over no zones; this gives note 13 in place of a mismatch.
             c.p.zona(c.zona).usato = "";
             DatiProgetto.area_pavi = 0;
         },
         {"La superficie utile totale dell'edificio non può essere nulla", "Nessuna zona termica definita"}, true},
        {"27 skips the structure checks", [](ProgettoPulito &c) {
             // With no type in use, the checks on the single structures are skipped. The zone set
             // to 0 on the next line would otherwise raise note 30.
             StruttureEdilizieTipo[std::size_t(c.tipo)].usato = "";
             c.p.struttura(c.struttura).zona_termica = 0;
         },
         {"Nessuna struttura di progetto definita"}, true},
        {"28 in slot order", [](ProgettoPulito &c) {
             // Freeing the clean project's type lets the seven types of the loop take slots 1 to
             // 7, so that n = 3 and n = 7 become the S3 and S7 named in the notes.
             StruttureEdilizieTipo[std::size_t(c.tipo)].usato = "";
             c.p.struttura(c.struttura).usato = "";
             // The third type gets 0.1, which is too low, and the seventh 20, which is too high;
             // the other five have an ordinary 1.5 and must stay silent.
             for (int n = 1; n <= 7; ++n)
                 c.p.Tipo("V", n == 3 ? 0.1f : n == 7 ? 20.0f : 1.5f);
             // The original structure was taken out of use, so a new one is needed to avoid note
             // 29. It uses type 2, whose transmittance is ordinary.
             c.p.struttura(c.p.Struttura(c.zona, AdiacenzaEsterno, 2, 5)).areaeq = 1;
         },
         {"La trasmittanza della struttura di progetto S3 è probabilmente troppo bassa",
          "La trasmittanza della struttura di progetto S7 è probabilmente troppo elevata"}},
        {"29", [](ProgettoPulito &c) { c.p.struttura(c.struttura).usato = "N"; },
         {"Nessuna struttura disperdente definita"}, true},
        {"30", [](ProgettoPulito &c) { c.p.struttura(c.struttura).zona_termica = 0; },
         {"In alcune strutture edilizie disperdenti non è stata definita la zona di appartenenza"}, true},
        {"31 with its count", [](ProgettoPulito &c) {
             // The type is created with a normal transmittance and then zeroed in its slot. It is
             // the second type of the project, hence S2 in the note.
             const int nulla = c.p.Tipo("O", 0.3f);
             StruttureEdilizieTipo[std::size_t(nulla)].trasmittanza = 0;
             // Two structures share the zero type. The low-transmittance note appears once, for
             // the type, while the blocking note counts the structures and says 2. The equivalent
             // area of 1 keeps note 32 away.
             c.p.struttura(c.p.Struttura(c.zona, AdiacenzaEsterno, nulla, 5)).areaeq = 1;
             c.p.struttura(c.p.Struttura(c.zona, AdiacenzaEsterno, nulla, 5)).areaeq = 1;
         },
         {"La trasmittanza della struttura di progetto S2 è probabilmente troppo bassa",
          "Sono presenti 2 strutture edilizie disperdenti con trasmittanza nulla"},
         true},
        {"32 counts only structures toward outside", [](ProgettoPulito &c) {
             // This structure faces outside and is counted. The one on the ground also has no
             // equivalent area, yet the total stays at 1.
             c.p.struttura(c.struttura).areaeq = 0;
             // The ground transmittance is given so that the blocking note of the next case does
             // not appear here.
             c.p.struttura(c.p.Struttura(c.zona, AdiacenzaTerreno, c.tipo, 50)).trasm_pavi = 0.3f;
         },
         {"Sono presenti 1 strutture edilizie disperdenti senza indicazione dell'area equivalente"}},
        {"a floor on the ground without its equivalent U", [](ProgettoPulito &c) {
             // No equivalent transmittance toward the ground is set on this structure, and that
             // alone makes the calculation not valid.
             const int n = c.p.Struttura(c.zona, AdiacenzaTerreno, c.tipo, 50);
             c.p.struttura(n).areaeq = 1;
             // The expected text contains the number 2. If the builder gave another slot, this
             // would fail first and show why; the assertion leaves the lambda only, so the checks
             // of the case still run.
             ASSERT_EQ(n, 2);
         },
         {"La struttura disperdente n. 2 verso il terreno non ha la trasmittanza equivalente verso il terreno: "
          "calcolarla con la finestra della dispersione verso il terreno"},
         true},
        {"33 and 38", [](ProgettoPulito &c) { rendimento_emissioneMese[7][c.zona] = 0; },
         {"Il rendimento di emissione non può essere nullo",
          "Il valore del rendimento di emissione è probabilmente non corretto"},
         true},
        {"34", [](ProgettoPulito &) { ScambiatoreNonCongruente = -1; },
         {"La potenza termica dello scambiatore di calore del circuito generatore - pompa di collegamento - accumulo "
          "non è congruente"}},
        {"35", [](ProgettoPulito &) { YieCalcolata = 0; },
         {"Il valore di YIE non può essere calcolato: nessuna struttura opaca delle zone termiche ha la stratigrafia o "
          "un valore di Yie indicato"}},
        {"36", [](ProgettoPulito &) {
             // 0.25 out of 24 is about 1.04 %, just over the accepted share. In the next case 0.25
             // out of 25 is exactly 1 %, which passes.
             DatiProgetto.potenza_utile = 24;
             DatiProgetto.potenza_ausiliari = 0.25f;
         },
         {"Il valore della potenza degli ausiliari elettrici del generatore di calore è probabilmente troppo elevato. "
          "Deve essere indicato in [kW]"}},
        {"36 at the bound", [](ProgettoPulito &) {
             DatiProgetto.potenza_utile = 25;
             DatiProgetto.potenza_ausiliari = 0.25f;
         },
         {}},
        {"37", [](ProgettoPulito &c) {
             // Type "A" means that there is no generator, so a zone without its etac value is
             // explained by that and the calculation stays valid.
             DatiProgetto.tipog = "A";
             c.p.zona(c.zona).etac = 0;
         },
         {"L'impianto di generazione è assente: il rendimento di regolazione non può essere calcolato"}},
        {"38 only in months fully in the season", [](ProgettoPulito &c) {
             // April now has fewer days than a full month of the season. The four values of 0.5
             // below would raise notes 38 to 41 in a full month, but here they are ignored.
             GGme[4] = 14;
             rendimento_emissioneMese[4][c.zona] = 0.5f;
             rendimento_regolazioneMese[4][c.zona] = 0.5f;
             rendimento_distribuzione_mese_riepilogo[4] = 0.5f;
             rendimento_generazione_mese[4] = 0.5f;
         },
         {}},
        {"39", [](ProgettoPulito &c) { rendimento_regolazioneMese[1][c.zona] = 0.69f; },
         {"Il valore del rendimento di regolazione è probabilmente non corretto"}},
        {"40", [](ProgettoPulito &) { rendimento_distribuzione_mese_riepilogo[12] = 0.69f; },
         {"Il valore del rendimento di distribuzione è probabilmente non corretto"}},
        {"41", [](ProgettoPulito &) { rendimento_generazione_mese[2] = 0.6f; },
         {"Il valore del rendimento di generazione è probabilmente non corretto"}},
        {"41 not for a heat pump", [](ProgettoPulito &c) {
             PompaCalore(c);
             // The same value raises note 41 in the previous case. A heat pump is exempt from that
             // check.
             rendimento_generazione_mese[2] = 0.6f;
         },
         {}},
        {"42", [](ProgettoPulito &) {
             DatiProgetto.rinnovabili_biomasse = 1;
             // Blanks alone count as no zone served.
             DatiProgetto.biomasse.zone_servite = "  ";
         },
         {"Occorre indicare quali sono le zone termiche servite dal generatore a biomasse nella sezione 'Energie "
          "rinnovabili'"}, true},
        // A generator that serves no zone in use, and a heated zone that no generator serves: no results.
        {"42 only zones not in use", [](ProgettoPulito &) {
             DatiProgetto.rinnovabili_biomasse = 1;
             // The list holds zone numbers in fields three characters wide: "  7" and " 12".
             // Neither zone exists in the clean project, so the generator serves nothing.
             DatiProgetto.biomasse.zone_servite = "  7 12";
         },
         {"Occorre indicare quali sono le zone termiche servite dal generatore a biomasse nella sezione 'Energie "
          "rinnovabili'"}, true},
        {"biomass main generator leaves a zone unserved", [](ProgettoPulito &c) {
             // A second zone with no floor area, so that the total of 100 still matches the sum of
             // the zones.
             const int z2 = c.p.Zona(0, 10);
             for (int m = 1; m <= 12; ++m) {
                 // The new zone needs its own efficiencies; left at zero they would add notes 33
                 // and 38.
                 rendimento_emissioneMese[m][z2] = 0.9f;
                 rendimento_regolazioneMese[m][z2] = 0.95f;
             }
             DatiProgetto.tipog = "B";
             DatiProgetto.rinnovabili_biomasse = 1;
             // Padding to three characters gives "  1" for zone 1, the layout that the list of
             // served zones uses. Zone 2 is left out on purpose and must be named in the note.
             DatiProgetto.biomasse.zone_servite = QStringLiteral("%1").arg(c.zona, 3);
         },
         {"La zona termica 2 non è servita da alcun generatore: indicarla tra le zone servite dal generatore a "
          "biomasse nella sezione 'Energie rinnovabili'"}, true},
        {"biomass beside a boiler may serve one zone", [](ProgettoPulito &c) {
             const int z2 = c.p.Zona(0, 10);
             for (int m = 1; m <= 12; ++m) {
                 rendimento_emissioneMese[m][z2] = 0.9f;
                 rendimento_regolazioneMese[m][z2] = 0.95f;
             }
             // The main generator keeps its clean setting, so it can heat zone 2. The same list of
             // served zones that blocks the previous case is accepted here.
             DatiProgetto.rinnovabili_biomasse = 1;
             DatiProgetto.biomasse.zone_servite = QStringLiteral("%1").arg(c.zona, 3);
         },
         {}},
        {"43", [](ProgettoPulito &) { DatiProgetto.tipog = "B"; },
         {"Occorre definire il generatore a biomasse nella sezione 'Energie rinnovabili'"}, true},
        {"district heating without its data", [](ProgettoPulito &) { DatiProgetto.tipog = "L"; },
         {"Occorre definire il teleriscaldamento nella sezione 'Energie rinnovabili'"}, true},
        {"44", [](ProgettoPulito &) { DatiProgetto.UTA = 1; },
         {"Viene utilizzato un sistema UTA con zone a ventilazione naturale"}},
        {"45 by zone", [](ProgettoPulito &c) {
             const int z2 = c.p.Zona(0, 10);
             // Both zones have a cooling plant with no type selected, so each zone gets its own
             // note.
             for (int z : {c.zona, z2}) {
                 c.p.zona(z).raffrescamento.impianto_installato = 1;
                 c.p.zona(z).raffrescamento.ComboTipologiaSistema = -1;
             }
             // Only zone 2 lacks the nominal power; zone 1 gets 5 below. The notes must name the
             // zone at fault.
             c.p.zona(z2).raffrescamento.PotenzaMacchinaFrigorifera = 0;
             c.p.zona(c.zona).raffrescamento.PotenzaMacchinaFrigorifera = 5;
             for (int m = 1; m <= 12; ++m) {
                 rendimento_emissioneMese[m][z2] = 0.9f;
                 rendimento_regolazioneMese[m][z2] = 0.9f;
             }
         },
         {"Indicare la tipologia di sistema per la PDC Zona 1", "Indicare la tipologia di sistema per la PDC Zona 2",
          "Indicare la potenza nominale per la PDC Zona 2"}},
        {"46", [](ProgettoPulito &c) {
             // With this flag the cooling is tied to the heat pump of the project. The single note
             // names no zone, and the unselected type of the zone is not reported.
             DatiProgetto.dati11300.pompa_calore.CheckPDC_raffrescamento = 1;
             c.p.zona(c.zona).raffrescamento.impianto_installato = 1;
             c.p.zona(c.zona).raffrescamento.ComboTipologiaSistema = -1;
         },
         {"Indicare la potenza nominale per la PDC"}},
        {"47", [](ProgettoPulito &) {
             DatiProgetto.rinnovabili_solare_termico = 1;
             DatiProgetto.rinnovabili_st_tipo_collettore = -1;
             // One month with irradiation is enough to keep note 51 away, which leaves the missing
             // collector type as the only finding.
             Irradiazione_media_mensile_giornaliera_H_st[6] = 10;
         },
         {"Occorre indicare il tipo di collettore per il solare termico nelle caratteristiche dei pannelli solari"}},
        {"48", [](ProgettoPulito &) {
             DatiProgetto.rinnovabili_solare_termico = 1;
             DatiProgetto.acqua_calda_tipo_apparecchio = 9;
             Irradiazione_media_mensile_giornaliera_H_st[6] = 10;
             // Full coverage in each month, then 0.99 in November: a single month below 1 is
             // enough for the note.
             Q_sol_out_cope.fill(1);
             Q_sol_out_cope[11] = 0.99f;
         },
         {"La copertura di fabbisogno dell'ACS da parte dell'impianto solare termico non copre il 100% per tutti i "
          "mesi"}},
        {"49", [](ProgettoPulito &) { DatiProgetto.acqua_calda_tipo_apparecchio = 9; },
         {"E' stato selezionato 'Impianto solare per ACS' ma non è stato indicato come installato l'impianto solare "
          "nella sezione 'Energie rinnovabili'"}},
        {"50 and 51", [](ProgettoPulito &) {
             DatiProgetto.rinnovabili_solare_termico = 1;
             // The store at 40 is colder than the room at 45, which gives note 50. No month of
             // irradiation is set, so note 51 follows it.
             DatiProgetto.rinnovabili_st_temp_accumulo = 40;
             DatiProgetto.rinnovabili_st_temp_accumulo_locali = 45;
         },
         {"La temperatura media di accumulo nel solare termico non può essere inferiore alla temperatura media del "
          "locale tecnico",
          "L'irradiazione solare media mensile è nulla per tutti i mesi"}},
        {"52", [](ProgettoPulito &) { MessaggioGeneratoreSostitutivo = " Generatore sostituito: verificare i dati "; },
         {" Generatore sostituito: verificare i dati "}},
        {"53", [](ProgettoPulito &) { DatiProgetto.acqua_calda = 0; },
         {"Ai sensi delle linee guida dell'APE è obbligatorio considerare la produzione di ACS per edifici di tipo "
          "residenziale"}},
        // DPR 412/93 art. 3: the bare class E.1(1) is residential too.
        {"53 for the bare E.1(1)", [](ProgettoPulito &) {
             // No hot water in a residential building is reported but does not block. The class
             // code without a description must be recognised as well.
             DatiProgetto.acqua_calda = 0;
             DatiProgetto.categoria = "E.1(1)";
         },
         {"Ai sensi delle linee guida dell'APE è obbligatorio considerare la produzione di ACS per edifici di tipo "
          "residenziale"}},
        {"54", [](ProgettoPulito &) {
             DatiProgetto.numero_zone_illuminazione = 1;
             // The lighting zone must be in use and have a plant installed, besides being covered
             // by the number of zones set above.
             ZoneIlluminazione[1].usato = "S";
             ZoneIlluminazione[1].impianto_installato_illuminazione = 1;
         },
         {"Per gli edifici di tipo residenziale non vanno considerati gli impianti di illuminazione"}},
        {"54 not for colleges, whose lighting counts", [](ProgettoPulito &) {
             // The class code is the same residential one, but the description exempts the
             // building, so the lighting set up as in the previous case is accepted.
             DatiProgetto.categoria = "E.1(1) collegi, case di pena, conventi e caserme";
             DatiProgetto.numero_zone_illuminazione = 1;
             ZoneIlluminazione[1].usato = "S";
             ZoneIlluminazione[1].impianto_installato_illuminazione = 1;
         },
         {}},
        {"55", [](ProgettoPulito &) { DatiProgetto.datiApe.codice_certificato = QString(37, QLatin1Char('7')); },
         {"Il codice certificato dell'APE non deve essere maggior di 36 caratteri"}},
        {"55 at 36 with blanks", [](ProgettoPulito &) {
             // The blanks bring the text to 39 characters, yet it passes: the length is measured
             // without them, and 36 is the longest allowed.
             DatiProgetto.datiApe.codice_certificato = "  " + QString(36, QLatin1Char('7')) + " ";
         },
         {}},
        {"footprint without a floor on the ground", [](ProgettoPulito &) { DatiProgetto.ambito2015 = 0; }, {NotaImpronta()}},
        // DM 26/06/2015 Allegato 1 § 1.4.1 b): an extension is held to the new buildings' rules "sempre che
        // la nuova porzione abbia un volume lordo climatizzato superiore al 15% di quello esistente o
        // comunque superiore a 500 m3"; the project holds the new part's volume only, so up to 500 m³ the
        // 15 % is an assumption the notes must say, above 500 m³ the law settles it.
        {"extension of 300 m³", [](ProgettoPulito &) { DatiProgetto.ambito2015 = 4; }, {NotaImpronta(), NotaAmpliamento}},
        {"extension of 500 m³", [](ProgettoPulito &) {
             DatiProgetto.ambito2015 = 4;
             // Exactly 500 is still within the range where the 15 % has to be assumed, so both
             // notes remain.
             DatiProgetto.volume = 500;
         },
         {NotaImpronta(), NotaAmpliamento}},
        {"extension of 501 m³", [](ProgettoPulito &) {
             DatiProgetto.ambito2015 = 4;
             // Just over the bound: the note on the assumption goes, while the one on the
             // footprint does not depend on the volume and stays.
             DatiProgetto.volume = 501;
         },
         {NotaImpronta()}},
        {"warnings of the need follow", [](ProgettoPulito &) {
             // The same warning is added twice and must appear twice, because duplicates are kept.
             // Although added before the checks run, the warnings come after the notes of the
             // checks.
             ElencoAvvisiFabbisogno.Aggiungi("primo avviso");
             ElencoAvvisiFabbisogno.Aggiungi("primo avviso");
             DatiProgetto.UTA = 1;
         },
         {"Viene utilizzato un sistema UTA con zone a ventilazione naturale", "primo avviso", "primo avviso"}},
    };
    return casi;
}

TEST(VerificaDatiCalcolo, EachCheckAddsItsNoteAndTheBlockingOnesInvalidateTheCalculation)
{
    AmbienteProva ambiente;
    for (const Caso &c : Casi()) {
        // Built anew in each round so that the global data starts clean; it must come before the
        // change of the case.
        ProgettoPulito progetto;
        // The clean project does not reset this message, so it is cleared here. It has to happen
        // before the change, since case 52 sets the message there.
        MessaggioGeneratoreSostitutivo.clear();
        c.modifica(progetto);
        VerificaDatiCalcolo();
        // Comparing the full lists makes an extra, missing, repeated or misplaced note fail, not
        // just a wrong text. The expectation does not stop the loop, and the name tells which case
        // failed.
        EXPECT_EQ(QStringList(ElencoNote.Testi().begin(), ElencoNote.Testi().end()), c.note) << c.nome;
        EXPECT_EQ(CalcoloNonValido, c.bloccante ? -1 : 0) << c.nome;
    }
    // Leaves no message behind for the tests that run afterwards in the same process.
    MessaggioGeneratoreSostitutivo.clear();
}

TEST(VerificaDatiCalcolo, NotesAreAppendedAfterThoseAlreadyThere)
{
    AmbienteProva ambiente;
    ProgettoPulito progetto;
    // Added after the project is built, because its constructor empties the list.
    ElencoNote.Aggiungi("nota del calcolo");
    // A blocking fault together with a harmless one: the earlier note must stay first and the two
    // new ones follow in the order of the checks.
    DatiProgetto.volume = 0;
    DatiProgetto.UTA = 1;
    VerificaDatiCalcolo();
    EXPECT_EQ(QStringList(ElencoNote.Testi().begin(), ElencoNote.Testi().end()),
              (QStringList{"nota del calcolo", "Il volume lordo riscaldato dell'edificio non può essere nullo",
                           "Viene utilizzato un sistema UTA con zone a ventilazione naturale"}));
    // The harmless note that comes after the blocking one must not make the calculation valid
    // again.
    EXPECT_EQ(CalcoloNonValido, -1);
}

} // namespace
