/*
 * Holds constant tables that tie the controls of the plant pages and of the structure, thermal
 * bridge and layer cards to the data fields they edit, with captions, ranges, patterns and display
 * steps. Small constexpr builders make a row, wrappers change one aspect of it, and the accessors
 * hand the finished tables out as read-only spans. Fields are named by strings, so a row's element
 * text has to match the field's name. Whatever depends on the current project is left to
 * functions, some stored in rows as pointers, which read DatiProgetto or the selected type when
 * they are called.
 */
#include "editor/pagine/caselle_impianti.h"

#include "editor/pagine/liste_fisse.h"
#include "engine/freddo_pdc.h"
#include "model/finestra_progetto.h"
#include "model/limiti_campi.h"
#include "model/progetto.h"
#include "model/voci_generazione.h"

#include <QLatin1String>

namespace {

using F = FiltroLegame;
using T = TipoLegame;
using C = ControlloLegame;
using D = DoveCampo;

// One-letter names keep the rows below short enough to read as a table. They live in the unnamed
// namespace, so they cannot clash with names in other sources.
constexpr F U = F::SenzaSegno;   // unsigned key filter
// Used where a minus sign may be needed, such as the outdoor temperature of box 23, whose range is
// -30 to 30. With the unsigned filter the lower half of such a range could not be typed.
constexpr F S = F::ConSegno;     // signed key filter
constexpr F N = F::Nessuno;      // any key
constexpr int a = 1;             // feminine ending
// The ending goes with the gender of the label's noun: "Rendimento di combustione" takes o,
// "Potenza nominale" takes a. A new row needs the one that agrees with its own label.
constexpr int o = 0;

// Starts a text row. It has no range, pattern or key filter, and its place defaults to
// DatiProgetto; the card tables pass another place and, for some rows, a false taglia.
constexpr Legame Testo(int indice, const char *elemento, const char *didascalia, int passo,
                       D dove = D::DatiProgetto, bool taglia = true)
{
    // Members not assigned below keep the defaults that Legame declares, so a new member of Legame
    // needs a default that suits text rows too.
    Legame l;
    l.indice = indice;
    l.elemento = elemento;
    l.dove = dove;
    l.tipo = T::Testo;
    l.taglia = taglia;
    l.controllo = C::Nessuno;
    l.didascalia = didascalia;
    l.passo = passo;
    return l;
}

// Starts a numeric row. There is no parameter for the place, so the row keeps Legame's own default
// unless In is wrapped around it. The range is passed as two doubles even for fields that Intero
// later turns into integers.
constexpr Legame Numero(int indice, const char *elemento, const char *didascalia, double minimo, double massimo,
                        const char *etichetta, int genere, const char *modello, F filtro, int passo,
                        C controllo = C::Semplice)
{
    Legame l;
    l.indice = indice;
    l.elemento = elemento;
    l.tipo = T::Numero;
    // C::Semplice is the default; the efficiencies and the COP ask for C::ConSegnale in the last
    // argument, after the step.
    l.controllo = controllo;
    l.minimo = minimo;
    l.massimo = massimo;
    l.etichetta = etichetta;
    l.genere = genere;
    l.modello = modello;
    l.filtro = filtro;
    l.didascalia = didascalia;
    // Set for all numeric rows here; Testo leaves the alignment at its default.
    l.allineamento = AllineamentoLegame::Destra;
    // The step is the number by which existing comments refer to a display pass, for instance 36
    // for the heat pump tables. A wrong number leaves the row otherwise valid but ties it to
    // another pass.
    l.passo = passo;
    return l;
}

// A row whose status label is "Valore" with the ending "o".
constexpr Legame Valore(int indice, const char *elemento, const char *didascalia, double minimo, double massimo,
                        const char *modello, F filtro, int passo)
{
    // Saves repeating the generic label, and it has no control parameter, so a row that needs
    // C::ConSegnale or a label of its own has to be built with Numero.
    return Numero(indice, elemento, didascalia, minimo, massimo, "Valore", o, modello, filtro, passo);
}

// An integer field rounded half to even after the check.
constexpr Legame Intero(Legame l, int bit)
{
    // Replaces the type set by Numero, so it belongs around a numeric row. Since the range is
    // checked before rounding, 2.4 typed for a mode limited to 2 is out of range although it would
    // round to 2.
    l.tipo = T::Intero;
    // Ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, which differs from the usual
    // rounding of halves upwards.
    l.arrotonda = ArrotondamentoIntero::DopoPari;
    l.bit = bit;
    return l;
}

// Gives the row a second pattern for showing the stored value, leaving the one passed to Numero in
// place. The useful power, for example, has "#####0.0##" as its first pattern and "########0.0##"
// for display.
constexpr Legame Mostra(Legame l, const char *modelloVisualizza)
{
    l.modelloVisualizza = modelloVisualizza;
    return l;
}

// Moves a row to another data holder. The wrappers take the row by value and return the changed
// copy, so they nest freely and leave the other settings alone.
constexpr Legame In(Legame l, D dove)
{
    l.dove = dove;
    return l;
}

// Attaches what has to follow a change of the field: a function to call, a redraw mask, or both. A
// null function means that only the redraw is wanted, as for the cold source mode.
constexpr Legame Seguito(Legame l, void (*azione)(), unsigned ridisegno)
{
    // The whole pair is overwritten, so wrapping a row twice keeps only the outer action and mask;
    // combine them in one call instead.
    l.seguito = {azione, ridisegno};
    return l;
}

// Stores a condition as a function pointer. The table is constant, so the answer has to be worked
// out when the guard is called, not when the row is built.
constexpr Legame Guardia(Legame l, bool (*guardia)())
{
    l.guardia = guardia;
    return l;
}

// Stores a function giving the upper limit, for a field whose maximum depends on another field.
// The fixed maximum passed to Numero is then only a placeholder.
constexpr Legame MassimoDaDati(Legame l, double (*massimo)())
{
    l.massimoDaDati = massimo;
    return l;
}

// Runs after the heat pump's nominal power changes: the default performance data are loaded again
// and the outcome is kept in PrestazioniPDCCaricate, so the flag always reflects the latest load
// made from here.
void SeguitoResa() { PrestazioniPDCCaricate = CaricaPrestazioniPDCPredefinite(); }

// Shared by the fp,ren, fp,nren and fp,tot rows of all five renewable tables, so a change here
// alters the decimals of all of them together.
constexpr const char *Fattore = "#############0.00";

// The first number of a row is the index of its box, not its position in the table: these three
// are boxes 14, 30 and 31.
const Legame GeneratoreGenerali[] = {
    Testo(14, "descrizione_generatore", "Descrizione", 3),
    Testo(30, "marca_generatore", "Marca", 3),
    Testo(31, "modello_generatore", "Modello", 3),
};

// A minimum just below zero, such as -0.0001, lets a typed 0 pass whether the range check is
// strict or not. The auxiliaries' row has a fixed maximum of 0 because MassimoAusiliariGeneratore
// supplies the real one. Ranges taken from limiti are shared between rows, so changing
// RendimentoUtile there moves both the 100% and the 30% box.
const Legame Combustione[] = {
    Mostra(Numero(10, "potenza_utile", "Potenza utile nominale [kW]", -0.0001, 100000, "Potenza utile del generatore",
                  a, "#####0.0##", U, 3), "########0.0##"),
    Mostra(Numero(8, "potenza_focolare", "Potenza al focolare [kW]", -0.0001, 100000,
                  "Potenza del focolare del generatore", a, "#####0.0##", U, 3), "########0.0##"),
    MassimoDaDati(Mostra(Numero(9, "potenza_ausiliari", "Potenza degli ausiliari elettrici [kW]", -0.0001, 0,
                                "Potenza degli ausiliari elettrici", a, "#####0.0##", U, 3), "########0.0##"),
                  &MassimoAusiliariGeneratore),
    Testo(29, "combustibile", "Nome del combustibile", 3),
    Numero(20, "RendUtile100", "Rendimento termico utile al 100% della potenza utile nominale",
           limiti::RendimentoUtile.minimo, limiti::RendimentoUtile.massimo,
           "Rendimento termico utile al 100% Pn", o, "0.000", U, 8, C::ConSegnale),
    Numero(21, "RendUtile30", "Rendimento termico utile al 30% della potenza utile nominale",
           limiti::RendimentoUtile.minimo, limiti::RendimentoUtile.massimo,
           "Rendimento termico utile al 30% Pn", o, "0.000", U, 8, C::ConSegnale),
    Numero(22, "RendComb", "Rendimento di combustione", limiti::RendimentoCombustione.minimo,
           limiti::RendimentoCombustione.massimo, "Rendimento di combustione", o, "0.000", U, 8,
           C::ConSegnale),
    Numero(35, "PCI", "Potere calorifico inferiore [MJ/m³ (kg)]", limiti::PotereCalorifico.minimo,
           limiti::PotereCalorifico.massimo, "Potere calorifico inferiore", o,
           "#######0.00", U, 8),
    Numero(36, "PCS", "Potere calorifico superiore [MJ/m³ (kg)]", limiti::PotereCalorifico.minimo,
           limiti::PotereCalorifico.massimo, "Potere calorifico superiore", o,
           "#######0.00", U, 8),
    Numero(84, "generatore_temperatura_mandata", "Temperatura di mandata di progetto [°C]",
           limiti::TemperaturaGeneratore.minimo, limiti::TemperaturaGeneratore.massimo,
           "Temperatura di mandata di progetto", a, "##0.0", S, 8),
    Numero(85, "generatore_temperatura_ritorno", "Temperatura di ritorno di progetto [°C]",
           limiti::TemperaturaGeneratore.minimo, limiti::TemperaturaGeneratore.massimo,
           "Temperatura di ritorno di progetto", a, "##0.0", S, 8),
    Numero(86, "generatore_teta_gn_w", "Temperatura media dell'acqua nel generatore  [°C]",
           limiti::TemperaturaGeneratore.minimo, limiti::TemperaturaGeneratore.massimo,
           "Temperatura media dell'acqua nel generatore", a, "##0.0", S, 8),
};

// The upper limit of 24.00001 hours leaves a full day of 24 acceptable after rounding noise. Box
// 58 is the one row here kept outside DatiProgetto, hence its In with D::ThetaPint. The efficiency
// is filled at step 4, the other rows at step 18.
const Legame Rendimento[] = {
    Numero(40, "rend_generazione", "Rendimento di generazione", limiti::RendimentoGenerazione.minimo,
           limiti::RendimentoGenerazione.massimo, "Rendimento di generazione", o, "0.000", U,
           4, C::ConSegnale),
    Numero(3, "potenza_aux_ele_pieno_carico", "Pot. elettr. ausiliari a pieno carico [W]", -0.001, 100000,
           "Potenza elettrica degli ausiliari a pieno carico", a, "#####0", U, 18),
    Numero(13, "potenza_aux_ele_carico_intermedio", "Pot. elettr. ausiliari a carico parz. [W]", -0.001, 100000,
           "Potenza elettrica ausiliari a carico intermedio", a, "#####0", U, 18),
    Numero(16, "potenza_aux_ele_carico_nullo", "Pot. elettr. ausiliari a carico nullo [W]", -0.001, 100000,
           "Potenza elettrica ausiliari a carico nullo", a, "#####0", U, 18),
    In(Numero(58, "theta_Pint", "Potenza utile a carico intermedio [kW]", -0.001, 100000,
              "Potenza utile ausiliari a carico intermedio", a, "#####0.0", U, 18),
       D::ThetaPint),
    Numero(19, "tempo_attivazione", "Tempo di attivazione del generatore [h]", -0.0001, 24.00001,
           "Tempo di attivazione del generatore", o, "#0.0#", U, 18),
    Numero(17, "tempo_attesa_bruciatore", "Tempo di attesa a bruciatore spento  [h]", -0.0001, 24.00001,
           "Tempo di attesa a bruciatore spento", o, "#0.0#", U, 18),
};

// The heat pump's reference data are shown with its performance tables (step 36).
const Legame PompaCalore[] = {
    Seguito(Mostra(Numero(11, "resa", "Potenza nominale [kW]", -0.0001, 100000,
                          "Potenza nominale della pompa di calore", a, "#####0.0#", U, 3), "########0.0##"),
            &SeguitoResa, RidisegnaPompaCalore),
    Numero(23, "TestNom", "Temperatura esterna nominale [°C]", -30, 30, "Temperatura esterna nominale", a, "##0.0", S,
           8),
    // The COP in one form, typed or shown again: two decimals.
    Mostra(Numero(12, "COP", "COP riferito alla temp. est. nominale", 1, 10,
                  "COP riferito alla temperatura esterna nominale", o, "#0.00", U, 7, C::ConSegnale), "#0.00"),
    Valore(92, "dati11300_3_lunghezza_equivalente",
           "Lunghezza equivalente della tubazione di aspirazione per il collegamento fra unità interna ed unità "
           "esterna [m]", 3, 50, "######0.0", N, 36),
    Valore(91, "dati11300_3_percentuale_portata_nominale_interna",
           "Percentuale della portata nominale dei canali dell'unità interna [%]", 0, 120, "######0", N, 36),
    Valore(87, "dati11300_3_percentuale_portata_nominale_esterna",
           "Percentuale della portata nominale dei canali dell'unità esterna [%]", 0, 120, "######0", U, 36),
    Valore(90, "dati11300_3_percentuale_portata_acqua", "Percentuale portata acqua rispetto alla nominale [%]", 0, 130,
           "######0", N, 36),
    Valore(89, "dati11300_3_percentuale_portata_glicole", "Perc. di glicole aggiunto all'acqua [%]", 0, 30, "######0",
           N, 36),
    Valore(88, "dati11300_3_differenza_temperatura_riferimento",
           "Differenza di temperatura di riferimento fra acqua in ingresso ed in uscita all'evaporatore o al "
           "condensatore [°C]", 3, 10, "######0", S, 36),
    Valore(105, "dati11300_4_TlimSorgFredda",
           "Temperatura limite di funzionamento della sorgente fredda Theta cutoff,min [°C]", -30, 100, "######0.0", S,
           36),
    Valore(106, "dati11300_4_TlimPozzoCaldo",
           "Temperatura limite di funzionamento del pozzo caldo Theta cutoff,max [°C]", -30, 100, "######0.0", S, 36),
    Valore(107, "dati11300_4_Tbivalente", "Temperatura bivalente (intervento di integrazione termica) Theta xx [°C]",
           -30, 100, "######0.0", S, 36),
    Valore(108, "dati11300_4_TlimDisRisc", "Temperatura limite di disattivazione del riscaldamento Theta H,off [°C]",
           -30, 100, "######0.0", S, 36),
    Valore(109, "dati11300_4_TlimDisACS", "Temperatura limite di disatt. ACS Theta W,off [°C]", -30, 100, "######0.0",
           S, 36),
    Valore(110, "dati11300_4_TempProgettoMandata", "Temp. di prog. di mandata [°C]", -30, 100, "######0.0", S, 36),
    Valore(111, "dati11300_4_TempProgettoRitorno", "Temp. di prog. di ritorno [°C]", -30, 100, "######0.0", S, 36),
    Valore(63, "dati11300_4_CaricoMinimoDiModulazione", "Carico min.di modulazione", 0.01, 0.6, "######0.00", U, 36),
    Valore(159, "dati11300_4_FattoreCc", "Fattore Cc", 0.1, 1, "######0.00", U, 36),
    Valore(160, "dati11300_4_FattoreCd", "Fattore Cd", 0.1, 1, "######0.00", U, 36),
    // The cold source of the water-air and water-water kinds (groundwater, ground probes): by default
    // the site's mean annual outdoor temperature, which the undisturbed ground and its water keep.
    Seguito(Intero(Valore(161, "dati11300_4_sorgente_fredda_modalita",
                          "Temperatura sorgente fredda (acqua o terreno): 0 = media annua dell'aria esterna della "
                          "località, 1 = costante, 2 = mensile",
                          0, 2, "######0", U, 36),
                   16),
            nullptr, RidisegnaSorgenteFredda),
    Valore(162, "dati11300_4_sorgente_fredda_temperatura", "Temperatura costante della sorgente fredda [°C]", -30, 40,
           "######0.0", S, 36),
    Valore(164, "dati11300_4_sorgente_fredda_temperature_mese1", "Temperatura sorgente fredda di gennaio [°C]", -30, 40,
           "######0.0", S, 36),
    Valore(165, "dati11300_4_sorgente_fredda_temperature_mese2", "Temperatura sorgente fredda di febbraio [°C]", -30, 40,
           "######0.0", S, 36),
    Valore(166, "dati11300_4_sorgente_fredda_temperature_mese3", "Temperatura sorgente fredda di marzo [°C]", -30, 40,
           "######0.0", S, 36),
    Valore(167, "dati11300_4_sorgente_fredda_temperature_mese4", "Temperatura sorgente fredda di aprile [°C]", -30, 40,
           "######0.0", S, 36),
    Valore(168, "dati11300_4_sorgente_fredda_temperature_mese5", "Temperatura sorgente fredda di maggio [°C]", -30, 40,
           "######0.0", S, 36),
    Valore(169, "dati11300_4_sorgente_fredda_temperature_mese6", "Temperatura sorgente fredda di giugno [°C]", -30, 40,
           "######0.0", S, 36),
    Valore(170, "dati11300_4_sorgente_fredda_temperature_mese7", "Temperatura sorgente fredda di luglio [°C]", -30, 40,
           "######0.0", S, 36),
    Valore(171, "dati11300_4_sorgente_fredda_temperature_mese8", "Temperatura sorgente fredda di agosto [°C]", -30, 40,
           "######0.0", S, 36),
    Valore(172, "dati11300_4_sorgente_fredda_temperature_mese9", "Temperatura sorgente fredda di settembre [°C]", -30, 40,
           "######0.0", S, 36),
    Valore(173, "dati11300_4_sorgente_fredda_temperature_mese10", "Temperatura sorgente fredda di ottobre [°C]", -30, 40,
           "######0.0", S, 36),
    Valore(174, "dati11300_4_sorgente_fredda_temperature_mese11", "Temperatura sorgente fredda di novembre [°C]", -30, 40,
           "######0.0", S, 36),
    Valore(175, "dati11300_4_sorgente_fredda_temperature_mese12", "Temperatura sorgente fredda di dicembre [°C]", -30, 40,
           "######0.0", S, 36),
    Intero(Valore(176, "dati11300_4_modalita_bivalente",
                  "Funzionamento bivalente sotto la temperatura bivalente: 0 = parallelo, 1 = alternativo", 0, 1,
                  "######0", U, 36),
           16),
    Valore(163, "dati11300_4_sorgente_fredda_pompa_potenza_elettrica",
           "Potenza elettrica della pompa lato sorgente (pozzo, sonde) [W]", 0, 10000, "######0", U, 36),
};

// One row for each of the four reference loads, from 100% down to 25%. The load and temperature of
// each are fixed texts in FisseEER and are not editable through this table.
const Legame EER[] = {
    Valore(102, "dati11300_3_EER1", "EER (100 %, 35 °C)", 0, 10, "######0.00", U, 36),
    Valore(99, "dati11300_3_EER2", "EER (75 %, 30 °C)", 0, 10, "######0.00", U, 36),
    Valore(96, "dati11300_3_EER3", "EER (50 %, 25 °C)", 0, 10, "######0.00", U, 36),
    Valore(93, "dati11300_3_EER4", "EER (25 %, 20 °C)", 0, 10, "######0.00", N, 36),
};

// The two condition boxes follow from the index of the EER box they describe: index + 2 holds the
// load and index + 1 the outdoor temperature. For EER1 in box 102 that gives 104 with "100" and
// 103 with "35"; for EER4 in box 93 it gives 95 with "25" and 94 with "20". The texts must agree
// with the captions in EER.
const CasellaFissa FisseEER[] = {{104, "100"}, {103, "35"}, {101, "75"}, {100, "30"},
                                 {98, "50"},   {97, "25"},  {95, "25"},  {94, "20"}};

// The efficiency belongs to step 10 and the auxiliaries' power to step 30, so the two boxes of
// this table are not filled in the same pass.
const Legame Distribuzione[] = {
    Numero(41, "etad_11300_2", "Rendimento di distribuzione", limiti::RendimentoDistribuzione.minimo,
           limiti::RendimentoDistribuzione.massimo, "Rendimento di distribuzione", o, "0.000", N, 10,
           C::ConSegnale),
    Numero(18, "potenza_elettrica_distribuzione", "Potenza degli ausiliari elettrici [W]", -0.0001, 100000,
           "Potenza degli ausiliari elettrici per la distribuzione", a, "#####0.0##", U, 30),
};

// The five boxes with indices 26, 57, 67, 82 and 83 are the fields that AzzeraDatiACSPompaCalore
// clears, so a new numeric field of the appliance may have to be added there as well.
const Legame ACS[] = {
    Numero(25, "Progetto_TempRete", "Temperatura di ingresso [°C]", 4, 20, "Temperatura dell'acqua di rete", a,
           "##0.0", S, 8),
    Numero(24, "Progetto_TempErog", "Temperatura di erogazione [°C]", 4, 150, "Temperatura di erogazione", a, "##0.0",
           S, 8),
    Numero(32, "Volume_acqua_calda", "Acqua calda richiesta [l/giorno]", -0.001, 1000000,
           "Volume dell'acqua calda sanitaria giornaliero richiesto", o, "#############0.0", U, 8),
    Numero(26, "Potenza_acs", "Potenza nominale [kW]", limiti::PotenzaAcquaCalda.minimo,
           limiti::PotenzaAcquaCalda.massimo, "Potenza nominale", a, "#############0.0", U, 20),
    Numero(57, "Efficienza_acs", "Efficienza media stagionale", limiti::EfficienzaAcquaCalda.minimo,
           limiti::EfficienzaAcquaCalda.massimo, "Efficienza media stagionale", a,
           "#############0.00", N, 20),
    Numero(67, "acqua_calda_pompa_ricircolo_watt", "Pot. elettrica pompa ricircolo [W]", -0.00001, 10000,
           "Potenza elettrica pompa di ricircolo", a, "#########0.0", U, 20),
    Numero(82, "acqua_calda_pompa_collegamento_watt", "Pot. elettrica pompa colleg. [W]", -0.00001, 10000,
           "Potenza elettrica pompa di collegamento", a, "#########0", U, 20),
    Numero(83, "acqua_calda_pompa_collegamento_termica", "Pot. term. scamb. pom. colleg.[W]", -0.00001, 100000,
           "Potenza termica scambiatore pompa di collegamento", a, "#########0", U, 20),
    Testo(59, "acqua_calda_marca", "Marca", 20),
    Testo(56, "acqua_calda_modello", "Modello", 20),
    Testo(60, "acqua_calda_descrizione", "Descrizione", 20),
};

// A single row, because the unit's numeric boxes belong to another control array: they are rows 10
// to 19 of Text3.
const Legame Ventilazione[] = {Testo(158, "descrizione_UTA", "Descrizione dell'impianto", 10)};

// Kept as a table of one row so that callers can treat it through a span like the larger ones.
const Legame Illuminazione[] = {
    Valore(125, "ill_est_potenza", "Potenza elettrica installata [W]", -0.0001, 1000000, "#############0", U, 19)};

// The load and the year are integers: Intero rounds them after the check and gives 32 for the
// first and 16 for the second. The year takes its range from 1900 to 2100.
const Legame Trasporto[] = {
    Valore(61, "trasporto_potenza_nominale", "Potenza nominale [kW]", 0, 20000, "#############0.0", U, 26),
    Intero(Valore(33, "trasporto_portata", "Portata [kg]", 100, 20000, "#############0", U, 26), 32),
    Valore(34, "trasporto_altezza_media_lorda", "Altezza media lorda di un piano [m]", 2, 20, "#############0.0", U, 26),
    Valore(27, "trasporto_E_altri_d", "Fabbisogno energetico giornaliero servizi accessori [kWh]", -0.0001, 1000,
           "#############0.0", U, 26),
    Intero(Valore(53, "trasporto_anno_installazione", "Anno di installazione", 1900, 2100, "#############0", S, 26), 16),
};

// The limits on the angles go slightly past the round value, 90.000001 for 90, so that exactly 90
// degrees is accepted. Both temperatures use the short label "Temperatura", and only the caption
// tells them apart.
const Legame Solare[] = {
    Numero(68, "rinnovabili_st_sup_tot", "Superficie del singolo pannello [m²]", -0.0001, 99999.000001, "Superficie",
           a, "#####0.00", S, 21),
    Intero(Numero(66, "rinnovabili_numero_pannelli", "Numero dei pannelli", -0.0001, 100000, "Numero dei pannelli", o,
                  "##########0", U, 21),
           16),
    Numero(74, "rinnovabili_st_azimut", "Angolo azimutale [°]", -90.000001, 90.000001, "Azimut", o, "#####0.0", S, 19),
    Numero(69, "rinnovabili_st_inclinazione", "Angolo di tilt [°]", -0.0001, 90.000001, "Inclinazione", a, "#####0.0",
           S, 19),
    Numero(76, "rinnovabili_st_V_nom", "Volume nominale di accumulo [l]", -0.0001, 99999.000001, "Volume", o,
           "#####0.0", U, 21),
    Mostra(Numero(75, "rinnovabili_st_f_aux", "Frazione del volume di accumulo per ausiliari", -0.0001, 1, "Frazione",
                  a, "#####0.0", U, 21),
           "#####0.00"),
    Numero(77, "rinnovabili_st_temp_accumulo", "Temperatura media di accumulo [°C]", 30, 100, "Temperatura", a,
           "##0.0", S, 21),
    Numero(78, "rinnovabili_st_temp_accumulo_locali", "Temp. media del locale tecnico [°C]", 0, 100, "Temperatura", a,
           "##0.0", S, 21),
    Numero(79, "rinnovabili_st_coeff_accumulo", "Coeff. dispersione serbatoio accumulo [W/K]", -10, 10,
           "Coefficiente di dispersione", o, "##0.000", U, 21),
    Numero(81, "rinnovabili_st_potenza_elettrica_circolo", "Potenza elettrica pompa circuito [W]", -0.0001, 10000,
           "Potenza elettrica", a, "#####0.0", U, 21),
    Valore(148, "fp_ren_sole", "fp,ren", -0.0001, 3, Fattore, N, 19),
    Valore(149, "fp_n_ren_sole", "fp,nren", -0.0001, 3, Fattore, N, 19),
    Valore(150, "fp_tot_sole", "fp,tot", -0.0001, 3, Fattore, N, 19),
};

// Indices do not run the same way in all the tables: here fp,ren, fp,nren and fp,tot are boxes
// 153, 152 and 151, while in Solare they are 148, 149 and 150. Take the index from the row and
// never compute it from the position.
const Legame Fotovoltaico[] = {
    Numero(72, "rinnovabili_fv_Kpv", "Fattore di potenza di picco [kW/m²]", -0.0001, 10.000001,
           "Fattore di potenza di picco", o, "#####0.000", U, 19),
    Numero(73, "rinnovabili_fv_sup_tot", "Superficie complessiva dei moduli [m²]", -0.0001, 99999.000001,
           "Superficie complessiva", a, "#####0.00", U, 19),
    Numero(70, "rinnovabili_fv_azimut", "Angolo azimutale [°]", -90.000001, 90.000001, "Azimut", o, "#####0.0", S, 19),
    Numero(71, "rinnovabili_fv_inclinazione", "Angolo di tilt [°]", -0.0001, 90.000001, "Inclinazione", a, "#####0.0",
           S, 19),
    Valore(153, "fp_ren_foto", "fp,ren", -0.0001, 3, Fattore, N, 19),
    Valore(152, "fp_n_ren_foto", "fp,nren", -0.0001, 3, Fattore, N, 19),
    Valore(151, "fp_tot_foto", "fp,tot", -0.0001, 3, Fattore, N, 19),
};

// The biomass, district-heating and cogeneration data are shown by MostraDatiRinnovabili (step 36),
// their factors with the other factors (step 19).
const Legame Biomasse[] = {
    Valore(135, "biomasse_potenza_utile_nominale", "Potenza utile nominale [kW]", -0.0001, 100000, "#############0.0",
           U, 36),
    Valore(136, "biomasse_rendimento_dichiarato", "Rendimento dichiarato", 0.1, 2, "#############0.000", U, 36),
    Valore(117, "biomasse_potenza_ele_ausiliari_carico_pieno", "Pot. elettr. ausiliari a pieno carico [W]", -0.0001,
           100000, "#############0", U, 36),
    Valore(118, "biomasse_potenza_ele_ausiliari_carico_parziale", "Pot. elettr. ausiliari a carico parz. [W]", -0.0001,
           100000, "#############0", U, 36),
    Valore(119, "biomasse_potenza_ele_ausiliari_carico_nullo", "Pot. elettr. ausiliari a carico nullo [W]", -0.0001,
           100000, "#############0", U, 36),
    Valore(120, "biomasse_volume_serbatoio_inerziale", "Volume serb. accumulo inerziale [m³]", -0.0001, 100000,
           "#############0.0", U, 36),
    Valore(141, "fp_ren_bio", "fp,ren", -0.0001, 3, Fattore, U, 19),
    Valore(140, "fp_n_ren_bio", "fp,nren", -0.0001, 3, Fattore, U, 19),
    Valore(139, "fp_tot_bio", "fp,tot", -0.0001, 3, Fattore, U, 19),
};

// The data rows belong to step 36 and the three factors to step 19, so one table is filled in two
// passes and the step of a row cannot be taken from its neighbours.
const Legame Teleriscaldamento[] = {
    Valore(121, "teleriscaldamento_temperatura_media_sottostazione", "Temp. media fluido nella sottostazione [°C]",
           -0.0001, 100000, "#############0.0", S, 36),
    Valore(122, "teleriscaldamento_potenza_nominale_sottostazione", "Potenza nominale della sottostazione [kW]",
           -0.0001, 100000, "#############0.0", U, 36),
    Valore(123, "teleriscaldamento_fattore_perdita_sottostazione", "Fattore di perdita della sottostazione [W/K]",
           -0.0001, 100, "#############0.0", U, 36),
    Valore(124, "teleriscaldamento_potenza_ausiliari_ele", "Potenza ausiliari elettrici [W]", -0.0001, 100000,
           "#############0", U, 36),
    Valore(142, "fp_ren_tele", "fp,ren", -0.0001, 3, Fattore, U, 19),
    Valore(143, "fp_n_ren_tele", "fp,nren", -0.0001, 3, Fattore, U, 19),
    Valore(144, "fp_tot_tele", "fp,tot", -0.0001, 3, Fattore, U, 19),
};

// Box 62 is built with Numero because its status label names the auxiliaries instead of the
// generic "Valore". The two efficiencies are fractions from 0 to 1, not percentages: 35% is typed
// as 0.35.
const Legame Cogenerazione[] = {
    Valore(112, "cogenerazione_potenza_ele_sezione_coge", "Potenza elettrica nominale [kW]", -0.0001, 100000,
           "#############0.00", U, 36),
    Valore(113, "cogenerazione_potenza_termica_sezione_coge", "Potenza termica nominale [kW]", -0.0001, 100000,
           "#############0.00", U, 36),
    Valore(138, "cogenerazione_rendimento_elettrico", "Rendimento elettrico a carico nominale", 0, 1,
           "#############0.000", U, 36),
    Valore(137, "cogenerazione_rendimento_temico", "Rendimento termico a carico nominale", 0, 1, "#############0.000",
           U, 36),
    Valore(114, "cogenerazione_capacita_accumulo_inerziale", "Capacità sistema di accumulo inerziale [l]", -0.0001,
           100000, "#############0.0", U, 36),
    Valore(115, "cogenerazione_temperatura_mandata", "Temperatura di mandata [°C]", -0.0001, 1000, "#############0.0",
           N, 36),
    Valore(116, "cogenerazione_temperatura_ritorno", "Temperatura di ritorno [°C]", -0.0001, 1000, "#############0.0",
           N, 36),
    Numero(62, "cogenerazione_potenza_elettrica_ausiliari", "Potenza degli ausiliari elettrici [W]", -0.0001, 100000,
           "Potenza degli ausiliari elettrici per la cogenerazione", a, "#####0.0##", U, 36),
    Valore(145, "fp_ren_coge", "fp,ren", -0.0001, 3, Fattore, U, 19),
    Valore(146, "fp_n_ren_coge", "fp,nren", -0.0001, 3, Fattore, U, 19),
    Valore(147, "fp_tot_coge", "fp,tot", -0.0001, 3, Fattore, U, 19),
};

// The cards show the type selected on them; their boxes are filled when the card shows a type.
constexpr Legame Tipo(Legame l) { return In(l, D::StrutturaSelezionata); }
// For fields whose change affects other figures of the selected structure: no function is called,
// only the redraw is requested.
constexpr Legame Ricalcola(Legame l) { return Seguito(l, nullptr, RidisegnaStrutturaSelezionata); }
// Keeps the row for glazed types only. The guard looks at the selected type on each call, so it
// follows the selection without the table being rebuilt.
constexpr Legame Vetrata(Legame l) { return Guardia(l, &StrutturaSelezionataVetrata); }

// All rows edit the type selected on the card, and their step is 0 because the card fills them
// when it shows a type. The two surface resistances are wrapped in Ricalcola, so changing one
// redraws the structure; the other rows carry no follow-up. The last two rows apply to glazed
// types alone. The wrappers write different members, so their nesting order makes no difference.
const Legame StrutturaTipo[] = {
    Testo(42, "categoria", "Tipologia", 0, D::StrutturaSelezionata, false),
    Testo(43, "descrizione", "Descrizione", 0, D::StrutturaSelezionata, false),
    Ricalcola(Tipo(Numero(44, "resistenza_termica_sup_interna", "Interna [m² K/W]",
                          limiti::ResistenzaSuperficiale.minimo, limiti::ResistenzaSuperficiale.massimo,
                          "Resistenza termica superficiale interna", a, "##0.000", U, 0))),
    Ricalcola(Tipo(Numero(45, "resistenza_termica_sup_esterna", "Esterna [m² K/W]",
                          limiti::ResistenzaSuperficiale.minimo, limiti::ResistenzaSuperficiale.massimo,
                          "Resistenza termica superficiale esterna", a, "##0.000", U, 0))),
    Tipo(Numero(49, "resistenza_termica", "Resistenza termica [m² K/W]", limiti::ResistenzaTermica.minimo,
                limiti::ResistenzaTermica.massimo, "Resistenza termica", a,
                "##0.000", U, 0)),
    Tipo(Numero(46, "trasmittanza", "Trasmittanza [W/m² K]", limiti::Trasmittanza.minimo, limiti::Trasmittanza.massimo, "Trasmittanza", a, "##0.000", U, 0)),
    Tipo(Numero(48, "massa_frontale", "Massa frontale [Kg/m²]", limiti::MassaFrontale.minimo, limiti::MassaFrontale.massimo, "Massa frontale", a, "##0.00", U, 0)),
    Tipo(Numero(47, "spessore_totale", "Spessore totale [m]", limiti::Spessore.minimo, limiti::Spessore.massimo, "Spessore totale", o, "##0.000", U, 0)),
    Tipo(Numero(54, "Ci", "Ci [kJ/(m² K)]", -0.001, 1000, "Valore di Ci", o, "########0.0", U, 0)),
    Tipo(Numero(55, "Yie", "Yie [W/(m² K)]", -0.0001, 1000, "Valore di Yie", o, "########0.000", U, 0)),
    Vetrata(Tipo(Numero(50, "resistenza_interspazio", "Res. term. fra i telai [m² K/W]", -0.001, 1000,
                        "Resistenza termica fra i telai", a, "##0.000", U, 0))),
    Vetrata(Tipo(Numero(51, "resistenza_tapparella", "Resistenza termica addizionale della chiusura [m² K/W]", -0.001,
                        1000, "Resistenza termica della tapparella", a, "##0.000", U, 0))),
};

// Edits the thermal bridge selected on the card. Unlike the texts of StrutturaTipo, these keep the
// default true for taglia. The linear transmittance takes the signed filter, since it can be
// negative, and a change redraws the dispersing structures that may use this bridge.
const Legame PonteTipo[] = {
    Testo(37, "tipologia", "Tipologia", 0, D::PonteSelezionato),
    Testo(38, "descrizione", "Descrizione", 0, D::PonteSelezionato),
    Seguito(In(Numero(39, "trasm_lin", "Trasmittanza lineica [W/m K]", limiti::TrasmittanzaLineica.minimo,
                      limiti::TrasmittanzaLineica.massimo,
                      "Trasmittanza lineica del ponte termico", a, "##0.000", S, 0),
               D::PonteSelezionato),
            nullptr, RidisegnaStruttureDisperdenti),
};

// The layer card's boxes Text3(0)..Text3(9) into the current layer and the ventilation unit's
// Text3(10)..Text3(19) into DatiProgetto, by index. Box 3 is the conductivity; its conductance twin
// follows the table. Box 6 shows its stored percentage divided by 100 in "0.00%" (not a pattern of its own).
constexpr Legame Strato(Legame l) { return In(l, D::Strato); }
// Texts are kept as typed, cut and padded to their length (TestoFisso).
constexpr Legame TestoStrato(int indice, const char *elemento, const char *didascalia)
{
    // The false is taglia; the step is 0, as for the other rows of the layer card.
    return Testo(indice, elemento, didascalia, 0, D::Strato, false);
}

// Here the rows are in index order, 0 to 19, with no gaps. The first ten go through Strato, the
// other ten keep the default place, so a row moved across that border without changing its wrapper
// would write to the wrong data. The step is 0 in all of them.
const Legame Text3[] = {
    Strato(Numero(0, "spessore", "Spessore [m]", 0, 2, "Spessore dello strato", o, "##0.000", U, 0)),
    TestoStrato(1, "tipologia", "Tipologia"),
    TestoStrato(2, "descrizione", "Descrizione"),
    Strato(Numero(3, "conducibilità", "Conducibilità [W/m K]", -0.0001, 500, "Conducibilità del materiale", a,
                  "##0.000", U, 0)),
    Strato(Numero(4, "densità", "Densità [kg/m³]", -0.0001, 20000, "Densità del materiale", a, "######0.0", U, 0)),
    Strato(Numero(5, "capacità_termica", "Cap.term. spec. [kJ/kg K]", -0.0001, 10,
                  "Capacità termica specifica del materiale", a, "0.00", U, 0)),
    Strato(Numero(6, "maggiorazione", "Maggior. m [%]", -1, 100, "Maggiorazione percentuale del materiale", a, "", U, 0)),
    Strato(Numero(7, "resistenza_vapore", "Coeff.res. al vapore", -1, 100000000, "Resistenza al vapore del materiale",
                  a, "########0", U, 0)),
    Strato(Numero(8, "permeabilità1", "Perm. [kg/ms Pa]", -0.0001, 300, "Permeabilità in campo asciutto del materiale",
                  a, "##0.000", U, 0)),
    Strato(Numero(9, "permeabilità2", "Perm. [kg/ms Pa]", -0.0001, 300, "Permeabilità in campo umido del materiale", a,
                  "##0.000", U, 0)),
    Valore(10, "UTA_potenza_collegamento_combustione", "Potenza elettrica totale [W]", 0, 100000, "#########0", U, 0),
    Valore(11, "UTA_potenza_collegamento_PDC", "Potenza elettrica totale [W]", 0, 100000, "#########0", U, 0),
    Valore(12, "UTA_portata_nominale_ripresa", "Portata d'aria nominale [m³/h]", 0, 100000, "#########0", U, 0),
    Valore(13, "UTA_potenza_nominale_ripresa", "Potenza elettrica nominale [W]", 0, 100000, "#########0", U, 0),
    Valore(14, "UTA_portata_nominale_mandata", "Portata d'aria nominale [m³/h]", 0, 100000, "#########0", U, 0),
    Valore(15, "UTA_potenza_nominale_mandata", "Potenza elettrica nominale [W]", 0, 100000, "#########0", U, 0),
    Valore(16, "UTA_portata_nominale_recuperatore", "Portata d'aria nominale [m³/h]", 0, 100000, "#########0", U, 0),
    Valore(17, "UTA_efficenza_nominale_recuperatore", "Efficienza alla portata nominale", 0, 1, "0.0##", U, 0),
    Valore(18, "UTA_percentuale_portata_nominale_mandata", "Percentuale portata effett. utilizzata [%]", 0, 100,
           "#########0", U, 0),
    Valore(19, "UTA_percentuale_portata_nominale_ripresa", "Percentuale portata effett. utilizzata [%]", 0, 100,
           "#########0", U, 0),
};
// Has the same index 3 as the conductivity, and the same range, but writes another field of the
// layer. It stays outside Text3 because that table has one row per box; the caller has to choose
// which of the two the box stands for at the moment.
const Legame Conduttanza = Strato(Numero(3, "conduttanza", "Conduttanza [W/m² K]", -0.0001, 500,
                                         "Conduttanza del materiale", a, "##0.000", U, 0));

} // namespace

// The accessors return views on arrays with static storage: nothing is copied, nobody has to free
// anything, and the span stays valid for the rest of the run. The tables themselves stay private
// to this source.
std::span<const Legame> CaselleGeneratoreGenerali() { return GeneratoreGenerali; }
std::span<const Legame> CaselleCombustione() { return Combustione; }
std::span<const Legame> CaselleRendimentoGenerazione() { return Rendimento; }
std::span<const Legame> CasellePompaCalore() { return PompaCalore; }
std::span<const Legame> CaselleEERRiferimento() { return EER; }
std::span<const Legame> CaselleDistribuzione() { return Distribuzione; }
std::span<const Legame> CaselleACS() { return ACS; }
std::span<const Legame> CaselleVentilazione() { return Ventilazione; }
std::span<const Legame> CaselleIlluminazione() { return Illuminazione; }
std::span<const Legame> CaselleTrasporto() { return Trasporto; }
std::span<const Legame> CaselleSolare() { return Solare; }
std::span<const Legame> CaselleFotovoltaico() { return Fotovoltaico; }
std::span<const Legame> CaselleBiomasse() { return Biomasse; }
std::span<const Legame> CaselleTeleriscaldamento() { return Teleriscaldamento; }
std::span<const Legame> CaselleCogenerazione() { return Cogenerazione; }
std::span<const Legame> CaselleStrutturaTipo() { return StrutturaTipo; }
std::span<const Legame> CasellePonteTipo() { return PonteTipo; }
// Covers both the layer card and the ventilation unit. A caller interested in one of them has to
// select by index or by place.
std::span<const Legame> CaselleText3() { return Text3; }
// The single alternative row for box 3, returned by reference to the static object; it does not
// appear in the span of CaselleText3.
const Legame &LegameConduttanzaText3() { return Conduttanza; }
std::span<const CasellaFissa> CaselleFisseEER() { return FisseEER; }

// False until a load has been made; SeguitoResa stores the result of each load it runs. It is
// defined outside the unnamed namespace so that other sources can read and set it.
bool PrestazioniPDCCaricate = false;

// Upper limit for the auxiliaries' power: 5% of the useful power, both in kW. With a useful power
// of 24 the limit is 1.2; with 0 it is 0 as well. It is worked out from the current field, so the
// useful power has to be stored before the auxiliaries are checked.
double MassimoAusiliariGeneratore()
{
    return static_cast<double>(DatiProgetto.potenza_utile * 5.0f / 100.0f);
}

// Tells whether the type selected on the card is a glazed one, which is the condition of the rows
// wrapped in Vetrata.
bool StrutturaSelezionataVetrata()
{
    // The field is looked up by name in whatever structure is selected now, so the address must
    // not be kept after the selection changes.
    const CampoLegato tipos = TrovaCampoLegato(DoveCampo::StrutturaSelezionata, "tipos");
    // A null address gives false, and the test must stay first because the second half
    // dereferences it. The cast is unchecked: it relies on "tipos" being a QString.
    return tipos.indirizzo && *static_cast<const QString *>(tipos.indirizzo) == QLatin1String("V");
}

// Value 1 has no option of its own, as the null entry in MetodiDistribuzione shows. It is turned
// into 0, the simplified method; 0, 2 and other values are left as they are.
void NormalizzaMetodoDistribuzione()
{
    if (DatiProgetto.tipo_calcolo_etad == 1)
        DatiProgetto.tipo_calcolo_etad = 0;
}

// Clears the data of the separate hot-water appliance when the kind is 11, the same kind for which
// StatoACS disables the integrated tick.
void AzzeraDatiACSPompaCalore()
{
    // For the other kinds nothing is touched. The kind therefore has to be stored before this is
    // called, otherwise the check still sees the previous one.
    if (DatiProgetto.acqua_calda_tipo_apparecchio != 11)
        return;
    // These are the five numeric fields edited by boxes 26, 57, 67, 82 and 83. The old values are
    // lost: choosing another kind later does not bring them back. Brand, model and description are
    // kept.
    DatiProgetto.Potenza_acs = 0;
    DatiProgetto.Efficienza_acs = 0;
    DatiProgetto.acqua_calda_pompa_ricircolo_watt = 0;
    DatiProgetto.acqua_calda_pompa_collegamento_watt = 0;
    DatiProgetto.acqua_calda_pompa_collegamento_termica = 0;
}

// ---- Ticks, options, lists -----------------------------------------------------------------------

namespace {

// These constants pair the name of a tab control with a page number, so that the tables below can
// refer to a page by one short name. Renaming a tab control or moving a page is then a change in
// this block only.
constexpr PassoSchede PRendimento{"vsIndexTab10", 1};
constexpr PassoSchede PDistribuzione{"vsIndexTab3", 1};
// The numbers skip from 3 to 5 for this control, so they are positions on the tab control and not
// a running count of the constants.
constexpr PassoSchede PACS{"C1TabImpianti", 2};
constexpr PassoSchede PVentilazione{"C1TabImpianti", 3};
constexpr PassoSchede PTrasporto{"C1TabImpianti", 5};
// The five renewable sources share the control "C1Tab4", with pages counted from 0.
constexpr PassoSchede PSolare{"C1Tab4", 0};
constexpr PassoSchede PFotovoltaico{"C1Tab4", 1};
constexpr PassoSchede PBiomasse{"C1Tab4", 2};
constexpr PassoSchede PTeleriscaldamento{"C1Tab4", 3};
constexpr PassoSchede PCogenerazione{"C1Tab4", 4};

// Builds a tick row: the binding is always to DatiProgetto and always in the tick form, so only
// the names, the caption, the page and the step vary.
constexpr SpuntaImpianto Spunta(const char *controllo, const char *elemento, const char *didascalia,
                                PassoSchede pagina, int passo)
{
    return {LegameScelta{controllo, elemento, DoveCampo::DatiProgetto, FormaScelta::Spunta}, didascalia, pagina, passo};
}

// The eight rows that say a plant is installed are filled at step 24, and their control and
// element names are repeated in Installati, so rename them in both places. The number in a
// CheckBiomasseF name does not give its position: 6 comes before 4, and 5 is on the cogeneration
// page, bound to a cogeneration field.
const SpuntaImpianto Spunte[] = {
    Spunta("CheckF2", "rend_generazione_F2", "Installazione all'esterno", PRendimento, 7),
    Spunta("CheckF3", "rend_generazione_F3", "Camino di altezza maggiore di 10 m", PRendimento, 7),
    Spunta("CheckF4", "rend_generazione_F4",
           "Temperatura media di caldaia maggiore di 65 °C in condizioni di progetto", PRendimento, 7),
    Spunta("CheckF5", "rend_generazione_F5", "Generatore monostadio", PRendimento, 7),
    Spunta("CheckF6", "rend_generazione_F6",
           "Camino di altezza maggiore di 10 m in assenza di chiusura dell'aria comburente all'arresto", PRendimento, 7),
    Spunta("Check2", "acqua_calda", "Impianto installato", PACS, 24),
    Spunta("CheckACSinRisc", "ACSInRisc", "Sistema integrato nel generatore per il riscaldamento", PACS, 9),
    Spunta("CheckUTA", "UTA", "Impianto Unità di trattamento dell'aria UTA installato", PVentilazione, 24),
    Spunta("CheckTrasporto", "trasporto_impianto_installato", "Impianto installato", PTrasporto, 24),
    Spunta("CheckSosta", "trasporto_spegnimento_durante_la_sosta", "Spegnimento automatico durante le fasi di sosta",
           PTrasporto, 26),
    Spunta("CheckCollegamentoManovraAscensori", "trasporto_collegamento_in_gruppo",
           "Collegamento in gruppo con manovra collettiva", PTrasporto, 26),
    Spunta("CheckAscensoreInverter", "trasporto_inverter", "Presenza inverter", PTrasporto, 26),
    Spunta("CheckAscensoreMassaBilanciamento", "trasporto_massa_bilanciamento", "Presenza massa di bilanciamento",
           PTrasporto, 26),
    Spunta("CheckGearless", "trasporto_Gearless", "Presenza meccanismo gearless", PTrasporto, 26),
    Spunta("Check_solare_termico", "rinnovabili_solare_termico", "Impianto installato", PSolare, 24),
    Spunta("Check_fotovoltaico", "rinnovabili_fotovoltaico", "Impianto installato", PFotovoltaico, 24),
    Spunta("CheckUsaFoto", "usaFotovoltaico", "Utilizzo dell'energia prodotta per gli ausiliari", PFotovoltaico, 24),
    Spunta("CheckBiomasse", "rinnovabili_biomasse", "Impianto installato", PBiomasse, 24),
    Spunta("CheckBiomasseF(0)", "biomasse_installazione_esterno", "installazione all’esterno", PBiomasse, 36),
    Spunta("CheckBiomasseF(1)", "biomasse_camino_max_10_m", "camino di altezza maggiore di 10 m", PBiomasse, 36),
    Spunta("CheckBiomasseF(2)", "biomasse_temperatura_max_65_C",
           "temperatura media di caldaia maggiore di 65 °C in condizioni di progetto", PBiomasse, 36),
    Spunta("CheckBiomasseF(3)", "biomasse_generatore_monostadio", "generatore monostadio", PBiomasse, 36),
    Spunta("CheckBiomasseF(6)", "biomasse_serbatoio_inerziale", "generatore con serbatoio inerziale", PBiomasse, 36),
    Spunta("CheckBiomasseF(4)", "biomasse_camino_max_10_m_no_chiusura",
           "camino di altezza maggiore di 10 m in assenza di chiusura dell’aria comburente all’arresto", PBiomasse, 36),
    Spunta("CheckTeleriscaldamento", "rinnovabili_teleriscaldamento", "Impianto installato", PTeleriscaldamento, 24),
    Spunta("CheckCogenerazione", "rinnovabili_cogenerazione", "Impianto installato", PCogenerazione, 24),
    // An absorption chiller on the unit's heat has no data to be computed with: the page says so.
    Spunta("CheckBiomasseF(5)", "cogenerazione_sistema_assorbimento",
           "Sistema ad assorbimento per raffrescamento (non considerato nel calcolo)", PCogenerazione, 36),
};


// The position of a label is the number of its option, so new methods go at the end; inserting one
// earlier would change the meaning of the values already stored.
const char *const MetodiGenerazione[] = {"UNI/TS 11300-02 - Valori precalcolati",
                                         "UNI/TS 11300-02 App. B2 - Direttiva 92/42/CEE ",
                                         "UNI/TS 11300-02 App. B3 - Metodo analitico"};
// The null entry keeps the place of value 1, which has no option, so that the analytic method
// stays at 2. Closing the gap would move it to 1, and NormalizzaMetodoDistribuzione would then
// turn it into the simplified method. The labels contain a line break to fit in two lines.
const char *const MetodiDistribuzione[] = {"UNI/TS 11300-02:2014\r\n(metodo semplificato)", nullptr,
                                           "UNI/TS 11300-02:2014 Appendice A\r\n(metodo analitico)"};

// Like Spunta, but in the option form and without caption or page, which are given in the row of
// Opzioni since they concern the whole group.
constexpr LegameScelta Opzione(const char *nome, const char *elemento)
{
    return LegameScelta{nome, elemento, DoveCampo::DatiProgetto, FormaScelta::Opzione};
}

// One row per group of options, each group sharing one field. The generator kinds take their
// labels from VociGenerazioneProgetto, the other two groups from the arrays above. Code that walks
// the labels has to skip a null, because the distribution group contains one.
const OpzioniImpianto Opzioni[] = {
    {Opzione("Option1", "rend_generazione_tipo_generatore"), VociGenerazioneProgetto, PRendimento, 7},
    {Opzione("OptionGen", "tipo_calcolo_rendimento_generazione"), MetodiGenerazione, PRendimento, 18},
    {Opzione("OptionDis", "tipo_calcolo_etad"), MetodiDistribuzione, PDistribuzione, 18},
};

// Lists grouped by rising step. The third value is the bound field; where it is left out it is
// null, and PosizioneListaVisualizzata looks for the field in the fixed list of the same name
// instead. A new row without a field therefore needs a fixed list with one, or its position will
// be -1.
const ListaVisualizzata Liste[] = {
    {7, "Combo10", "rend_generazione_F7"},
    {15, "ComboGeneratore(4)"},
    {18, "Combo18"},
    {18, "Combo19"},
    {19, "Combo37"},
    {19, "Combo33"},
    {19, "Combo36"},
    {19, "Combo34"},
    {19, "Combo35"},
    {19, "ComboSistemaControllo"},
    {23, "ComboGeneratore(6)"},
    {23, "ComboGeneratore(5)"},
    {24, "Combo8(0)"},
    {24, "ComboVel(0)"},
    {24, "Combo8(1)"},
    {24, "ComboVel(1)"},
    {24, "Combo21", "categorizzazione"},
    {24, "Combo22", "tipo_pareti"},
    {24, "Combo23", "tipo_mantello"},
    {24, "Combo24", "tipo_circolazione"},
    {24, "Combo25", "tipo_scarico"},
    {24, "ComboGeneratore(7)"},
    {24, "Combo3"},
    {24, "Combo15"},
    {24, "Combo16"},
    {24, "Combo17"},
    {26, "ComboAscensore(0)"},
    {26, "ComboAscensore(2)"},
    {26, "ComboAscensore(3)"},
    {26, "ComboAscensore(1)"},
    {30, "Combo26"},
    {36, "ComboGeneratoreBiomasse"},
    {36, "ComboGeneratoreBiomasseTemp"},
    {36, "Combo32"},
    {36, "ComboTele(1)"},
    {36, "ComboTele(2)"},
    {36, "ComboTele(0)"},
    {36, "ComboTipoCoge"},
    {36, "ComboTipoCogeFunzionamento"},
    {36, "ComboCogeTipoCurve"},
    {36, "ComboPotenzaAuxEleCogenerazione(0)"},
};

// The same ten boxes as rows 10 to 19 of Text3, with patterns and captions for showing them. The
// captions add the side in brackets because several in Text3 are equal, such as the nominal air
// flow used by boxes 12, 14 and 16. The order follows the unit's parts, so box 19 comes after 13
// and box 18 after 15; index and element must agree with Text3.
const CasellaMostrata Text3Ventilazione[] = {
    {10, "UTA_potenza_collegamento_combustione", "########0", "Potenza elettrica totale [W] (pompa al generatore)"},
    {11, "UTA_potenza_collegamento_PDC", "########0", "Potenza elettrica totale [W] (pompa alla pompa di calore)"},
    {12, "UTA_portata_nominale_ripresa", "########0", "Portata d'aria nominale [m³/h] (ripresa)"},
    {13, "UTA_potenza_nominale_ripresa", "########0", "Potenza elettrica nominale [W] (ripresa)"},
    {19, "UTA_percentuale_portata_nominale_ripresa", "#####0", "Percentuale portata effett. utilizzata [%] (ripresa)"},
    {14, "UTA_portata_nominale_mandata", "########0", "Portata d'aria nominale [m³/h] (mandata)"},
    {15, "UTA_potenza_nominale_mandata", "########0", "Potenza elettrica nominale [W] (mandata)"},
    {18, "UTA_percentuale_portata_nominale_mandata", "#####0", "Percentuale portata effett. utilizzata [%] (mandata)"},
    {16, "UTA_portata_nominale_recuperatore", "########0", "Portata d'aria nominale [m³/h] (recuperatore)"},
    // An efficiency is typed with two or three decimals: shown as typed, never rounded to one.
    {17, "UTA_efficenza_nominale_recuperatore", "0.0##", "Efficienza alla portata nominale (recuperatore)"},
};

// The complete set of controls that depend on the generator kind. The lists below are subsets of
// it, so a control added to one of them must be added here too, or code that goes through the full
// set will not reach it.
const char *const ControlliOpt[] = {"CheckF2", "CheckF3", "CheckF4", "CheckF5", "CheckF6", "Combo10", "Text1(40)"};
const char *const Opt0[] = {"CheckF2", "CheckF3", "CheckF4"};
const char *const Opt1[] = {"CheckF2", "CheckF4"};
const char *const Opt2[] = {"CheckF2", "CheckF4", "CheckF5", "CheckF6"};
const char *const Opt3[] = {"CheckF2", "CheckF5", "Combo10"};
const char *const Opt6[] = {"CheckF2"};
const char *const Opt9[] = {"Text1(40)"};
// Indexed by generator kind, 0 to 11. Kinds 3, 4 and 5 share one list, and so do 6, 7 and 8; kind
// 9 has only Text1(40), and 10 and 11 have nothing. The empty entries are needed to keep the array
// as long as the range of kinds.
const std::span<const char *const> PerTipologia[] = {Opt0, Opt1, Opt2, Opt3, Opt3, Opt3, Opt6, Opt6, Opt6, Opt9, {}, {}};

// Ties a plant page to its "installed" tick, the field behind it and its tab. The order of rows is
// free because ImpiantoDiPagina searches by page number. The last value is false for the air
// handling unit and true for the other seven.
const ImpiantoInstallato Installati[] = {
    {static_cast<int>(PaginaImpianto::SolareTermico), "Check_solare_termico", "rinnovabili_solare_termico", PSolare, true},
    {static_cast<int>(PaginaImpianto::Fotovoltaico), "Check_fotovoltaico", "rinnovabili_fotovoltaico", PFotovoltaico,
     true},
    {static_cast<int>(PaginaImpianto::Cogenerazione), "CheckCogenerazione", "rinnovabili_cogenerazione", PCogenerazione,
     true},
    {static_cast<int>(PaginaImpianto::Biomasse), "CheckBiomasse", "rinnovabili_biomasse", PBiomasse, true},
    {static_cast<int>(PaginaImpianto::Teleriscaldamento), "CheckTeleriscaldamento", "rinnovabili_teleriscaldamento",
     PTeleriscaldamento, true},
    {static_cast<int>(PaginaImpianto::UTA), "CheckUTA", "UTA", PVentilazione, false},
    {static_cast<int>(PaginaImpianto::ACS), "Check2", "acqua_calda", PACS, true},
    {static_cast<int>(PaginaImpianto::Trasporto), "CheckTrasporto", "trasporto_impianto_installato", PTrasporto, true},
};

} // namespace

// As with the box tables, these spans look directly at static arrays, so the pointers in their
// rows also stay valid.
std::span<const SpuntaImpianto> SpunteImpianti() { return Spunte; }
std::span<const OpzioniImpianto> OpzioniImpianti() { return Opzioni; }
std::span<const ListaVisualizzata> ListeVisualizzateImpianti() { return Liste; }
std::span<const CasellaMostrata> CaselleText3Ventilazione() { return Text3Ventilazione; }
std::span<const char *const> ControlliCheckOpt() { return ControlliOpt; }

// Returns the controls that apply to a generator kind, to be compared with the full set from
// ControlliCheckOpt. Kind 1, for instance, gives CheckF2 and CheckF4, leaving out the other five.
std::span<const char *const> AbilitatiCheckOpt(int tipologia)
{
    // The size is cast to int so that the comparison stays signed. Values such as -1 or 12 give an
    // empty span, the same answer as kinds 10 and 11, so an empty result does not tell the caller
    // whether the kind was valid.
    if (tipologia < 0 || tipologia >= static_cast<int>(std::size(PerTipologia)))
        return {};
    // The cast is harmless only after the test above, since a negative number would become a huge
    // index.
    return PerTipologia[static_cast<std::size_t>(tipologia)];
}

// Finds the position a list should show, trying in order the hot-water exception, the field named
// in the row and the field of the fixed list; -1 means that no entry is selected. The exception
// has to come first, otherwise the stored kind would be shown. Names are compared as text, not as
// pointers.
int PosizioneListaVisualizzata(const ListaVisualizzata &l)
{
    // A heat pump that makes the hot water itself has no hot-water appliance: its disabled list shows
    // none rather than the kind stored for a boiler.
    if (QLatin1String(l.lista) == QLatin1String("Combo16") && DatiProgetto.ACSInRisc == 1 &&
        DatiProgetto.tipog == QLatin1String("P"))
        return -1;
    // Only the control and the element are given here, so the other members of the binding keep
    // their defaults.
    if (l.elemento)
        return PosizioneScelta(LegameScelta{l.lista, l.elemento});
    // Reached by rows without a field of their own; the list is then looked up by its control
    // name.
    const ListaFissa *f = TrovaListaFissa(l.lista);
    // Two cases end in -1: no fixed list has this name, or the list exists but is bound to no
    // field. The pointer is tested before it is used.
    return f && f->legame.elemento ? PosizioneScelta(f->legame) : -1;
}

// Gives all eight rows; ImpiantoDiPagina is the way to get the one for a single page.
std::span<const ImpiantoInstallato> ImpiantiInstallati() { return Installati; }

// A linear search over eight rows that returns the first match. The result points into the static
// table, so it must not be deleted and stays valid.
const ImpiantoInstallato *ImpiantoDiPagina(int pagina)
{
    for (const ImpiantoInstallato &i : Installati)
        if (i.pagina == pagina)
            return &i;
    // Pages without an "installed" tick end up here, so callers have to test for null before
    // reading the row.
    return nullptr;
}

// Works out which parts of the hot-water page are active, without changing any data. The result is
// a snapshot: after a change to the generator, the appliance kind or one of the ticks it has to be
// asked for again.
StatoPaginaACS StatoACS()
{
    // The braces start all members at zero or false, so a member added later has a defined value
    // even before it is assigned here.
    StatoPaginaACS s{};
    // Flags count as set only when they are exactly 1; any other stored number is read as off.
    s.installato = DatiProgetto.acqua_calda == 1;
    // With hot water made by the heating generator, the separate appliance and its generator have
    // nothing to describe, so both are disabled by the same flag.
    s.apparecchioEGeneratoreDisabilitati = DatiProgetto.ACSInRisc == 1;
    // The integrated tick is blocked in two independent cases, generator kind "A" or appliance
    // kind 11. With 11 stored, changing the generator alone does not free it.
    s.integratoDisabilitato = DatiProgetto.tipog == QLatin1String("A") || DatiProgetto.acqua_calda_tipo_apparecchio == 11;
    s.datiAccumulo = DatiProgetto.acqua_calda_accumulo == 1;
    return s;
}
