#include "editor/pagine/caselle.h"

#include "model/calcoli.h"
#include "model/limiti_campi.h"
#include "model/orologio.h"
#include "model/progetto.h"
#include "platform/valori.h"

#include <algorithm>
#include <array>

namespace {

using A = ArrotondamentoIntero;
using F = FamigliaCasella;
using T = TipoLegame;

constexpr const char *Uno = "#####0.0;#####0.0;\\ ";   // one decimal, zero as one blank
constexpr const char *Intero4 = "###0;###0;\\ ";      // integer, zero as one blank
constexpr const char *Anno = "###########";           // integer, zero as empty text

constexpr Legame Testo(F famiglia, int indice, const char *elemento, const char *didascalia, int caratteri = 0)
{
    Legame l;
    l.famiglia = famiglia;
    l.indice = indice;
    l.elemento = elemento;
    l.tipo = T::Testo;
    l.controllo = ControlloLegame::Nessuno;
    l.didascalia = didascalia;
    l.lunghezzaMassima = caratteri;
    return l;
}

constexpr Legame Generale(int indice, const char *elemento, const char *didascalia)
{
    return Testo(F::Text1, indice, elemento, didascalia);
}

// A number of Text1: the unsigned filter, the plain check unless told.
constexpr Legame Numero1(int indice, const char *elemento, const char *didascalia, T tipo, double minimo,
                         double massimo, const char *etichetta, int genere, const char *modello,
                         ControlloLegame controllo = ControlloLegame::Semplice, A arrotonda = A::PrimaDelControllo,
                         const char *modelloVisualizza = nullptr)
{
    Legame l;
    l.indice = indice;
    l.elemento = elemento;
    l.tipo = tipo;
    l.controllo = controllo;
    l.minimo = minimo;
    l.massimo = massimo;
    l.etichetta = etichetta;
    l.genere = genere;
    l.modello = modello;
    l.modelloVisualizza = modelloVisualizza;
    l.filtro = FiltroLegame::SenzaSegno;
    l.arrotonda = arrotonda;
    l.didascalia = didascalia;
    return l;
}

constexpr Legame Fattore(int indice, const char *elemento, const char *didascalia)
{
    return Numero1(indice, elemento, didascalia, T::Numero, -0.0001, 3, "Valore", 0, "#############0.00");
}

constexpr Legame TestoApe(int indice, const char *elemento, const char *didascalia, int caratteri = 0)
{
    return Testo(F::TextAPE, indice, elemento, didascalia, caratteri);
}

// A number of TextAPE: the family adds the signalling check, the ending "o" and the round after.
constexpr Legame NumeroApe(int indice, const char *elemento, const char *didascalia, T tipo, double minimo,
                           double massimo, const char *etichetta, const char *modello, int caratteri,
                           FiltroLegame filtro = FiltroLegame::SenzaSegno,
                           AllineamentoLegame allineamento = AllineamentoLegame::Destra)
{
    Legame l;
    l.famiglia = F::TextAPE;
    l.indice = indice;
    l.elemento = elemento;
    l.tipo = tipo;
    l.controllo = ControlloLegame::ConSegnale;
    l.minimo = minimo;
    l.massimo = massimo;
    l.etichetta = etichetta;
    l.modello = modello;
    l.filtro = filtro;
    l.arrotonda = A::DopoPari;
    l.lunghezzaMassima = caratteri;
    l.allineamento = allineamento;
    l.didascalia = didascalia;
    return l;
}

constexpr Legame AnnoImpianto(int indice, const char *elemento, FiltroLegame filtro = FiltroLegame::SenzaSegno)
{
    return NumeroApe(indice, elemento, "Anno di installazione", T::Intero, 0, 2099, "Anno", Anno, 4, filtro);
}

// Shown from the project, a year 0 leaves the box empty; rewritten after typing, it is one blank.
constexpr Legame AnnoRinnovabile(int indice, const char *elemento)
{
    Legame l = NumeroApe(indice, elemento, "Anno di installazione", T::Intero, 1900, 2100, "Anno", Intero4, 4);
    l.modelloVisualizza = "######";
    return l;
}

constexpr Legame Multiriga(Legame l)
{
    l.multiriga = true;
    return l;
}

constexpr Legame CodiceCatasto(int indice, const char *elemento)
{
    return TestoApe(indice, elemento, "Codice catasto", 20);
}

constexpr Legame Validita()
{
    Legame l = NumeroApe(50, "datiApe_anni_validita", "Validità [anni]", T::Intero, 0, 10, "Valore", Anno, 2,
                         FiltroLegame::Nessuno, AllineamentoLegame::Sinistra);
    l.seguito.azione = &AggiornaScadenzaValidita;
    return l;
}

constexpr Legame DatiGenerali[] = {
    Generale(0, "progetto", "Descrizione del progetto"),
    Generale(1, "committente", "Committente (proprietà)"),
    Generale(65, "committente_indirizzo", "Indirizzo"),
    Generale(64, "committente_telefono", "Telefono"),
    Generale(80, "committente_email", "E-mail"),
    Generale(2, "progettista", "Progettista(i) degli impianti"),
    Generale(28, "direttore", "Direttore(i) dei lavori degli impianti"),
    Fattore(126, "fp_ren_ele", "Energia elettrica da rete: fp,ren"),
    Fattore(127, "fp_n_ren_ele", "Energia elettrica da rete: fp,nren"),
    Fattore(128, "fp_tot_ele", "Energia elettrica da rete: fp,tot"),
    Fattore(129, "fp_ren_fossile", "Combustibili fossili: fp,ren"),
    Fattore(130, "fp_n_ren_fossile", "Combustibili fossili: fp,nren"),
    Fattore(131, "fp_tot_fossile", "Combustibili fossili: fp,tot"),
};

constexpr Legame EdificioGenerali[] = {
    Generale(4, "edificio", "Descrizione"),
    Numero1(5, "volume", "Volume lordo riscaldato [m³]", T::Numero, limiti::VolumeEdificio.minimo,
            limiti::VolumeEdificio.massimo,
            "Volume riscaldato dell'edificio", 0, "#################0.0#"),
    Numero1(6, "superficie", "Superficie disperdente che racchiude il volume lordo riscaldato [m²]", T::Numero,
            limiti::SuperficieEdificio.minimo, limiti::SuperficieEdificio.massimo, "Superficie disperdente dell'edificio", 1, "#################0.0#",
            ControlloLegame::Semplice, A::PrimaDelControllo, "##############0.00"),
    Numero1(7, "numero_piani", "Numero dei piani", T::Intero, limiti::NumeroPiani.minimo, limiti::NumeroPiani.massimo, "Numero dei piani dell'edificio", 0,
            "#################0"),
    Numero1(15, "area_pavi", "Superficie totale utile [m²]", T::Numero, limiti::SuperficieEdificio.minimo,
            limiti::SuperficieEdificio.massimo,
            "Area utile del pavimento", 1, "#################0.0#", ControlloLegame::Semplice, A::PrimaDelControllo,
            "########0.00"),
    Numero1(133, "numero_appartamenti", "Num. unità immob.", T::Intero, limiti::NumeroUnita.minimo, limiti::NumeroUnita.massimo,
            "Numero degli appartamenti o unità immobiliari dell'edificio", 0, "##########0"),
    Numero1(134, "anno_costruzione", "Anno costruzione", T::Intero, limiti::AnnoCostruzione.minimo,
            limiti::AnnoCostruzione.massimo, "Anno", 0, "##########0",
            ControlloLegame::ConSegnale, A::DopoPari, "###############"),
    Generale(303, "immobile_indirizzo", "Indirizzo"),
    Generale(304, "immobile_civico", "n."),
    Generale(305, "immobile_interno", "Interno"),
    Generale(157, "immobile_piano", "Piano"),
    Generale(306, "immobile_comune_catasto", "Catasto del Comune di"),
    Generale(307, "immobile_codice_catastale", "Codice catastale/Sezione"),
    Generale(308, "immobile_foglio", "Foglio"),
    Generale(309, "immobile_particella", "Numero/Particella"),
    Generale(310, "immobile_sub", "Sub"),
    Generale(154, "immobile_sub2", "Sub"),
    Generale(155, "immobile_sub3", "Sub"),
    Generale(156, "immobile_sub4", "Sub"),
};

constexpr Legame Certificazione[] = {
    TestoApe(58, "datiApe_codice_certificato", "Codice certificato", 200),
    TestoApe(59, "datiApe_codice_certificatore", "Codice certificatore", 200),
    Validita(),
    TestoApe(36, "datiApe_Certificazione", "Nome e cognome certificatore", 200),
    TestoApe(37, "datiApe_Certificazione_Indirizzo", "Indirizzo", 200),
    TestoApe(38, "datiApe_Certificazione_Telefono", "Telefono", 20),
    TestoApe(39, "datiApe_Certificazione_Email", "E-mail", 50),
    TestoApe(40, "datiApe_Certificazione_Titolo", "Titolo", 200),
    TestoApe(41, "datiApe_Certificazione_Ordine", "Ordine/Iscrizione", 200),
    Multiriga(TestoApe(42, "datiApe_Dichiarazione_indipendenza", "Dichiarazione di indipendenza")),
    Multiriga(TestoApe(43, "datiApe_Informazioni_aggiuntive", "Informazioni aggiuntive", 255)),
    Multiriga(TestoApe(35, "datiApe_Note", "Note/Informazioni sul miglioramento della prestazione energetica", 255)),
    TestoApe(66, "datiApe_tipologia_copertura_2015", "Tipologia coperture", 200),
    TestoApe(67, "datiApe_tipologia_struttura_2015", "Tipologia struttura", 200),
    TestoApe(68, "datiApetipologia_telaio_2015", "Tipologia telaio finestre", 200),
    TestoApe(69, "datiApe_tipologia_vetro_2015", "Tipologia vetro finestre", 200),
    TestoApe(70, "datiApe_tipologia_ombreggiatura_2015", "Tipologia ombreggiatura finestre", 200),
    NumeroApe(71, "datiApe_area_telaio2015", "Superficie telaio finestre [m²]", T::Numero, 0, 10000, "Valore", Uno, 10),
    NumeroApe(72, "datiApe_area_vetro2015", "Superficie vetro finestre [m²]", T::Numero, 0, 10000, "Valore", Uno, 10),
    NumeroApe(73, "datiApe_area_ombreggiatura2015", "Superficie ombreggiatura finestre [m²]", T::Numero, 0, 10000,
              "Valore", Uno, 10),
};

// Row k of the interventions: the text, the index and the years (boxes of rows 1..5 and of row 6).
constexpr int BoxIntervento[6][3] = {{17, 18, 19}, {20, 21, 22}, {23, 24, 25}, {26, 27, 28}, {29, 30, 31}, {62, 61, 60}};
constexpr const char *Elementi[6][3] = {
    {"datiApe_Intervento1", "datiApe_InterventoEpi1", "datiApe_InterventoAnni1"},
    {"datiApe_Intervento2", "datiApe_InterventoEpi2", "datiApe_InterventoAnni2"},
    {"datiApe_Intervento3", "datiApe_InterventoEpi3", "datiApe_InterventoAnni3"},
    {"datiApe_Intervento4", "datiApe_InterventoEpi4", "datiApe_InterventoAnni4"},
    {"datiApe_Intervento5", "datiApe_InterventoEpi5", "datiApe_InterventoAnni5"},
    {"datiApe_Intervento6", "datiApe_InterventoEpi6", "datiApe_InterventoAnni6"},
};

constexpr const char *Didascalie[6][3] = {
    {"Intervento 1", "Intervento 1: EPgl,nren", "Intervento 1: Anni"},
    {"Intervento 2", "Intervento 2: EPgl,nren", "Intervento 2: Anni"},
    {"Intervento 3", "Intervento 3: EPgl,nren", "Intervento 3: Anni"},
    {"Intervento 4", "Intervento 4: EPgl,nren", "Intervento 4: Anni"},
    {"Intervento 5", "Intervento 5: EPgl,nren", "Intervento 5: Anni"},
    {"Intervento 6", "Intervento 6: EPgl,nren", "Intervento 6: Anni"},
};

// Years of payback a box keeps: far beyond any the recommendations compute, so that a computed figure is
// never held by its box when the page is committed.
constexpr double MassimoAnniRitorno = 9999;

constexpr Legame Intervento(int k, int colonna)
{
    const int box = BoxIntervento[k][colonna];
    const char *e = Elementi[k][colonna];
    const char *d = Didascalie[k][colonna];
    if (colonna == 0)
        return TestoApe(box, e, d, 200);
    if (colonna == 1)
        return NumeroApe(box, e, d, T::Numero, 0, 1000, "Epi", Uno, 10);
    // The payback as computed: the certificate asks for the years and sets no bound.
    return NumeroApe(box, e, d, T::Numero, 0, MassimoAnniRitorno, "Anno", Uno, 6);
}

#define RIGA(k) Intervento(k, 0), Intervento(k, 1), Intervento(k, 2)

constexpr Legame Raccomandazioni[] = {
    RIGA(0), RIGA(1), RIGA(2), RIGA(3), RIGA(4), RIGA(5),
#undef RIGA
    Numero1(52, "prestazione_energetica_raggiungibile", "Prestazione energetica raggiungibile: EPi [kWh/m² anno]",
            T::Numero, 0, 1000, "Prestazione energetica raggiungibile", 0, Uno, ControlloLegame::ConSegnale),
    Numero1(132, "prestazione_energetica_raggiungibile_anni", "Prestazione energetica raggiungibile: Anni",
            T::Numero, 0, MassimoAnniRitorno, "Anno", 0, Uno, ControlloLegame::ConSegnale),
    NumeroApe(64, "datiApe_EPgl_nren_simili_esistenti",
              "Classificazione media immobili simili esistenti EPgl,nren [kWh/m² anno]", T::Numero, 0, 20000,
              "Valore", Uno, 10),
};

constexpr Legame ApeH[] = {CodiceCatasto(65, "datiApe_codice_catasto_impianti"),
                           AnnoImpianto(44, "datiApe_anno_riscaldamento")};
constexpr Legame ApeC[] = {CodiceCatasto(6, "datiApe_codice_catasto_impiantiC"),
                           AnnoImpianto(46, "datiApe_anno_raffrescamento")};
constexpr Legame ApeW[] = {CodiceCatasto(7, "datiApe_codice_catasto_impiantiW"), AnnoImpianto(45, "datiApe_anno_acs")};
constexpr Legame ApeV[] = {CodiceCatasto(8, "datiApe_codice_catasto_impiantiV")};
// Letters pass into the lighting year (no key filter): the commit then stores its minimum.
constexpr Legame ApeL[] = {CodiceCatasto(9, "datiApe_codice_catasto_impiantiL"),
                           AnnoImpianto(74, "datiApe_anno_illuminazione", FiltroLegame::Nessuno)};
constexpr Legame ApeT[] = {CodiceCatasto(10, "datiApe_codice_catasto_impiantiT")};
constexpr Legame ApeSolare[] = {AnnoRinnovabile(1, "datiApe_anno_installazione_solare_termico")};
constexpr Legame ApeFotovoltaico[] = {AnnoRinnovabile(2, "datiApe_anno_installazione_fotovoltaico")};
constexpr Legame ApeBiomasse[] = {AnnoRinnovabile(3, "datiApe_anno_installazione_biomasse")};
constexpr Legame ApeTeleriscaldamento[] = {AnnoRinnovabile(4, "datiApe_anno_installazione_teleriscaldamento")};
constexpr Legame ApeCogenerazione[] = {AnnoRinnovabile(5, "datiApe_anno_installazione_cogenerazione")};

} // namespace

std::span<const Legame> CaselleDatiGenerali() { return DatiGenerali; }
std::span<const Legame> CaselleEdificioGenerali() { return EdificioGenerali; }
std::span<const Legame> CaselleCertificazione() { return Certificazione; }
std::span<const Legame> CaselleRaccomandazioni() { return Raccomandazioni; }
std::span<const Legame> CaselleApeImpiantoH() { return ApeH; }
std::span<const Legame> CaselleApeImpiantoC() { return ApeC; }
std::span<const Legame> CaselleApeImpiantoW() { return ApeW; }
std::span<const Legame> CaselleApeImpiantoV() { return ApeV; }
std::span<const Legame> CaselleApeImpiantoL() { return ApeL; }
std::span<const Legame> CaselleApeImpiantoT() { return ApeT; }
std::span<const Legame> CaselleApeSolare() { return ApeSolare; }
std::span<const Legame> CaselleApeFotovoltaico() { return ApeFotovoltaico; }
std::span<const Legame> CaselleApeBiomasse() { return ApeBiomasse; }
std::span<const Legame> CaselleApeTeleriscaldamento() { return ApeTeleriscaldamento; }
std::span<const Legame> CaselleApeCogenerazione() { return ApeCogenerazione; }

void AggiornaScadenzaValidita()
{
    const int anni = DatiProgetto.datiApe.anni_validita;
    if (anni < 1)
        return;
    // QDate::addYears keeps the day where it can and turns 29 February into 28 in a common year.
    const QDate scadenza = DataOdierna().addYears(anni);
    DatiProgetto.datiApe.scadenza_validita = FormatoData(QDateTime(scadenza, QTime(0, 0)), u"dd/MM/yyyy");
}

namespace {

constexpr SpuntaPagina Spunta(const char *controllo, const char *elemento, const char *didascalia)
{
    LegameScelta l;
    l.controllo = controllo;
    l.elemento = elemento;
    l.forma = FormaScelta::Spunta;
    return {l, didascalia};
}

constexpr SpuntaPagina EdificioPubblico[] = {
    Spunta("CheckEdificioPubblico", "EdificioPubblico", "Edificio pubblico"),
    Spunta("CheckInvolucroRistrutturato", "involucro_ristrutturato", "Ristrutturazione integrale dell'involucro edilizio"),
    Spunta("CheckCentroStorico", "centro_storico", "Edificio in centro storico (zona A del DM 1444/1968)"),
    Spunta("CheckEdificioVincolato", "edificio_vincolato", "Edificio vincolato (D.Lgs. 42/2004, Parte II e art. 136 c. 1 b-c)"),
};

constexpr SpuntaPagina SpunteApe[] = {
    Spunta("CheckAPE(0)", "datiApe_ApeConvenzionale", "APE \"convenzionale\""),
    Spunta("CheckAPE(2)", "datiApe_Tecnico_abilitato", "Tecnico abilitato"),
    Spunta("CheckAPE(3)", "datiApe_Ente_pubblico", "Ente/Organismo pubblico"),
    Spunta("CheckAPE(4)", "datiApe_Organismo_Societa", "Organismo/Società"),
    Spunta("CheckAPE(5)", "datiApe_Energy_Manager", "Energy Manager"),
    // The public building has one box, on the building's page, the flag the obligations and the exports read.
};

} // namespace

const LegameScelta &LegameZonaAttestato()
{
    static const LegameScelta l{"ComboZonaTermicaAttestato", "datiApe_zona_termica_attestato"};
    return l;
}

const LegameScelta &LegameCodiceREN(int k)
{
    static const char *const elementi[] = {"datiApe_codiciREN1", "datiApe_codiciREN2", "datiApe_codiciREN3",
                                           "datiApe_codiciREN4", "datiApe_codiciREN5", "datiApe_codiciREN6"};
    static const char *const controlli[] = {"ComboREN(0)", "ComboREN(1)", "ComboREN(2)",
                                            "ComboREN(3)", "ComboREN(4)", "ComboREN(5)"};
    static const auto legami = [] {
        std::array<LegameScelta, 6> l{};
        for (std::size_t i = 0; i < l.size(); ++i)
            l[i] = LegameScelta{controlli[i], elementi[i]};
        return l;
    }();
    return legami[static_cast<std::size_t>(std::clamp(k, 1, 6) - 1)];
}

const LegameScelta &LegameRistrutturazioneImportante(int k)
{
    static const char *const elementi[] = {
        "datiApe_RistrutturazioneImportante1", "datiApe_RistrutturazioneImportante2",
        "datiApe_RistrutturazioneImportante3", "datiApe_RistrutturazioneImportante4",
        "datiApe_RistrutturazioneImportante5", "datiApe_RistrutturazioneImportante6"};
    static const char *const controlli[] = {
        "CheckRistrutturazioneImportante(0)", "CheckRistrutturazioneImportante(1)",
        "CheckRistrutturazioneImportante(2)", "CheckRistrutturazioneImportante(3)",
        "CheckRistrutturazioneImportante(4)", "CheckRistrutturazioneImportante(5)"};
    static const auto legami = [] {
        std::array<LegameScelta, 6> l{};
        for (std::size_t i = 0; i < l.size(); ++i)
            l[i] = LegameScelta{controlli[i], elementi[i], DoveCampo::DatiProgetto, FormaScelta::Spunta};
        return l;
    }();
    return legami[static_cast<std::size_t>(std::clamp(k, 1, 6) - 1)];
}

int CasellaIntervento(int k, int colonna)
{
    return BoxIntervento[std::clamp(k, 1, 6) - 1][std::clamp(colonna, 0, 2)];
}

const LegameScelta &LegameRichiestaTitolo()
{
    static const LegameScelta l{"DTPickerRichiestaTitolo", "DataRichiestaTitolo", DoveCampo::DatiProgetto,
                                FormaScelta::Data};
    return l;
}

const LegameScelta &LegameScadenzaValidita()
{
    static const LegameScelta l{"DTPickerDataScadenzaAPE", "datiApe_scadenza_validita", DoveCampo::DatiProgetto,
                                FormaScelta::Data};
    return l;
}

std::span<const SpuntaPagina> SpunteEdificioGenerali() { return EdificioPubblico; }
std::span<const SpuntaPagina> SpunteCertificazione() { return SpunteApe; }

void ApplicaAmbitoIntervento()
{
    if (DatiProgetto.ambito2015 == 6)
        return;
    for (int i = 1; i <= MaxStruttureEdilizie; ++i)
        if (StruttureEdilizie[static_cast<std::size_t>(i)].usato == QLatin1String("S"))
            StruttureEdilizie[static_cast<std::size_t>(i)].contribuisceH_primo_T = 1;
}

void NormalizzaCategoria()
{
    if (DatiProgetto.categoria.trimmed() == QLatin1String("E.1(1)"))
        DatiProgetto.categoria = QStringLiteral("E.1(1) esclusi collegi, case di pena, conventi e caserme");
}

QString UnitaIndicePrestazione = QStringLiteral("[kWh/m² anno]");

void AggiornaUnitaIndicePrestazione()
{
    UnitaIndicePrestazione = VerificaCategoriaE1Calcolo() ? QStringLiteral("[kWh/m² anno]")
                                                          : QStringLiteral("[kWh/m³ anno]");
}
