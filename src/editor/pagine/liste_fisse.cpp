/*
 * Builds one table of the fixed lists, each row joining a control name, a label, a tab step, a
 * binding to a stored field and the item texts. Small helpers make the binding by position, by
 * code or with no field at all. The table is built during static initialization; the first call to
 * ListeFisseProgetto copies it, attaches the category codes to one row and keeps that copy until
 * the program ends. TrovaListaFissa searches the same copy, so both entry points give rows with
 * the codes in place. The first call has to come after the globals of this file have been
 * constructed.
 */
#include "editor/pagine/liste_fisse.h"

#include "editor/pagine/caselle.h"
#include "model/abitazioni.h"

#include <cstring>

namespace {

using D = DoveCampo;

// Runs parallel to the six items of ComboGeneratore(5): the code at an index belongs to the item
// at the same index. Index 1 pairs "P" with "Pompa di calore", index 3 pairs "T" with the heat
// pump plus combustion generator. Moving an entry on one side only would store the code of another
// generator type.
const char *const CodiciTipog[] = {"C", "P", "A", "T", "B", "L"};
// Parallel to the items of ComboGeneratore(6): "H" goes with "Acqua" and "N" with "Aria". Like the
// array above it lives at namespace scope, because the binding keeps only a span over it and the
// array has to outlast the table.
const char *const CodiciFluido[] = {"H", "N"};

// Binds a list to a field that holds the place of the chosen item. The order of the items thus
// becomes part of the saved data: inserting an item in the middle gives a new meaning to the
// values already stored for the items after it, while appending at the end leaves them alone. Rows
// that edit a layer, a pipe, a duct or a zone pass their own `dove`; the others fall back on the
// project data.
LegameScelta Posizione(const char *lista, const char *elemento, D dove = D::DatiProgetto)
{
    return LegameScelta{lista, elemento, dove, FormaScelta::Posizione};
}

// Binds a list to a field that holds a code instead of a place, so items can be reordered without
// touching saved data, provided the codes are reordered with them. The field is looked for in the
// project data, since no other place can be passed. The span does not own the codes, so the array
// behind it must live as long as the row. An empty span is accepted here and is used by Combo1,
// whose codes arrive later.
LegameScelta Codice(const char *lista, const char *elemento, std::span<const char *const> codici)
{
    return LegameScelta{lista, elemento, D::DatiProgetto, FormaScelta::Codice, codici};
}

// Adds a follow-up function to a finished binding. The binding is taken by value, so the function
// can wrap a call to Posizione directly inside the table, as the row of ComboAmbito2015 does with
// ApplicaAmbitoIntervento.
LegameScelta ConSeguito(LegameScelta l, void (*seguito)())
{
    // The function is only stored at this point and not called, so building the table has no
    // effect on a project.
    l.seguito = seguito;
    return l;
}

// No field of its own here: the plant pages that own the list store it.
LegameScelta Nessuno(const char *lista) { return LegameScelta{lista, nullptr}; }

// Shared by Combo12 and Combo12ACS, which write the same field name into two different records, a
// heating pipe and a hot water pipe. An edit here changes both lists, and as both store the
// position, a reordering changes the meaning of both fields. It must stay above Liste: the globals
// of a file are constructed from top to bottom, and the rows copy this vector while Liste is being
// built.
const std::vector<const char *> TipiLocaleNonRiscaldato = {
    "Ambiente con una parete esterna", "Amb. senza serr. e con 2 pareti esterne",
    "Amb. con serr. e almeno 2 pareti esterne", "Amb. con 3 pareti esterne (vani scala)",
    "Piano interrato o seminterr. senza finestre", "Piano interrato o seminterr. con finestre",
    "Sottotetto con tasso di ventilazione elevato", "Sottotetto: altro tetto non isolato ",
    "Sottotetto: tetto isolato", "Aree interne di circolaz. senza muri esterni",
    "Aree interne di circolaz. liberamente ventilate", "Solette sospese", "Pavimento o parete controterra"};

// Shared by Combo34 for the photovoltaic page and Combo37 for the solar page. The two choices are
// stored apart, in rinnovabili_fv_tipo_superficie and rinnovabili_st_tipo_superficie, but both are
// positions in these fifteen items. It is copied into the rows and so has to be constructed before
// Liste, like the vector above.
const std::vector<const char *> TipiSuperficie = {
    "Neve (caduta di fresco o con film di ghiaccio)", "Superfici acquose", "Suolo (creta, marne)", "Strade sterrate",
    "Bosco di conifere d'inverno", "Bosco in autunno/campi con raccolti maturi e piante", "Asfalto invecchiato",
    "Calcestruzzo invecchiato", "Foglie morte", "Erba secca", "Erba verde", "Tetti o terrazzi in bitume", "Pietrisco",
    "Superfici scure di edifici (mattoni scuri, vernici scure, ecc.)",
    "Superfici chiare di edifici (mattoni chiari, vernici chiare, ecc.)"};

// Items of ComboAscensore(1), which is bound by position. The field therefore receives the place
// of the item in this list and not the number read from its text, so the run from 1 to 20 must
// stay without gaps for place and number to keep in step.
const std::vector<const char *> NumeriAscensori = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10",
                                                   "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"};

// Names one tab step, a tab control and the page to select on it. It gives only the innermost
// step: a row that uses it says nothing of the outer tabs that have to be open for the list to be
// visible.
constexpr PassoSchede Pagina(const char *schede, int pagina) { return {schede, pagina}; }

const PassoSchede DatiGenerali = Pagina("vsIndexTab1", 0);
const PassoSchede EdificioGenerali = Pagina("vsIndexTab2", 0);
// Used by Combo1m alone, which edits a field of a layer (D::Strato) and not of the project.
const PassoSchede SchedaMateriale = Pagina("C1Tab2m", 1);
const PassoSchede GeneratoreGenerali = Pagina("vsIndexTab33", 0);
// This step and the next select two pages of the same control. Combo18 and Combo19 stand on page
// 0, Combo10 and the lists from Combo21 to Combo25 on page 1, so a wrong index would place a list
// on the neighbouring page without any error.
const PassoSchede Combustione = Pagina("vsIndexTab10", 0);
const PassoSchede Rendimento = Pagina("vsIndexTab10", 1);
const PassoSchede PompaCalore = Pagina("C1Tab6", 0);
const PassoSchede Distribuzione = Pagina("vsIndexTab3", 1);
// The heating network and the hot water network are two pages of one control. The page and the
// record have to be chosen together: rows with this step use D::Tubazione, those with the next one
// D::TubazioneACS.
const PassoSchede ReteRiscaldamento = Pagina("C1Tab6Distribuzione", 0);
const PassoSchede ReteACS = Pagina("C1Tab6Distribuzione", 1);
// From here the steps on C1TabImpianti use the pages from 2 to 5. Pages 0 and 1 have no constant
// because no row of the table names them directly; the lists for generators and distribution give
// a deeper tab instead.
const PassoSchede ACS = Pagina("C1TabImpianti", 2);
const PassoSchede Ventilazione = Pagina("C1TabImpianti", 3);
// Used by comboCondotta alone, whose field belongs to a duct (D::Condotta).
const PassoSchede SchedaCondotta = Pagina("C1TabCondotte", 1);
const PassoSchede Illuminazione = Pagina("C1TabImpianti", 4);
const PassoSchede Trasporto = Pagina("C1TabImpianti", 5);
// The five pages of C1Tab4 in index order. The paths in pagine.cpp repeat the same indexes, so a
// page that moves has to be changed in both places.
const PassoSchede Solare = Pagina("C1Tab4", 0);
const PassoSchede Fotovoltaico = Pagina("C1Tab4", 1);
const PassoSchede Biomasse = Pagina("C1Tab4", 2);
const PassoSchede Teleriscaldamento = Pagina("C1Tab4", 3);
const PassoSchede Cogenerazione = Pagina("C1Tab4", 4);
const PassoSchede Certificazione = Pagina("C1Tab5", 0);

// A row gives control name, label, tab step, binding, items and an optional hint, which only
// Combo1 has. The control name is written twice, in the row and in the binding, and the two must
// agree, since lookup uses the first. Rows built with Nessuno (Combo10 and Combo21 to Combo25)
// carry items but no field. For coded lists, item and code meet by index: "Teleriscaldamento" is
// index 5 of ComboGeneratore(5) and so goes with "L". Combo1 has an empty code span in this table,
// so readers must go through ListeFisseProgetto and not use Liste directly.
const std::vector<ListaFissa> Liste = {
    // Step 5.
    {"ComboOggettoAttestato", "Oggetto dell'attestato", Certificazione,
     Posizione("ComboOggettoAttestato", "datiApe_oggetto_attestato"),
     {"Intero edificio", "Unità immobiliare", "Gruppo di unità immobiliari"}},
    {"Combo3", "Tipo pompa ricircolo", ACS, Posizione("Combo3", "acqua_calda_pompa_ricircolo_tipo"),
     {"Ad attivazione continua", "Presenza di dispositivo a tempo",
      "Presenza di disp. basato sulla lettura delle temperature"}},
    // Step 8: the analytic method of the combustion generator.
    {"Combo21", "Tipologia del generatore", Rendimento, Nessuno("Combo21"),
     {"atmosferico tipo B", "di tipo C11 (tiraggio forzato)", "a gas con bruciatore ad aria soffiata",
      "a gasolio/biodiesel con bruciatore ad aria soffiata"}},
    {"Combo22", "Materiale", Rendimento, Nessuno("Combo22"), {"in alluminio", "acciaio", "ghisa"}},
    {"Combo23", "Isolamento", Rendimento, Nessuno("Combo23"),
     {"alto rendimento, ben isolato", "ben isolato e mantenuto", "vecchio, isolamento medio",
      "vecchio, isolamento scadente", "non isolato"}},
    {"Combo24", "Circolazione", Rendimento, Nessuno("Combo24"),
     {"Circolazione permanente di acqua in caldaia", "Interr. della circol. a temp. ambiente raggiunta "}},
    {"Combo25", "Camino", Rendimento, Nessuno("Combo25"), {"Altezza camino <10 m", "Altezza camino >10 m"}},
    // Step 9.
    {"Combo27", "Ubicazione del serbatoio ", ACS, Posizione("Combo27", "ubicazione_serbatoio_accumulo"),
     {"All'interno dell'ambiente riscaldato", "All'esterno dell'ambiente riscaldato"}},
    {"Combo26", "Tipo funzionamento ausiliari elettrici", Distribuzione,
     Posizione("Combo26", "tipo_pompa_elettrica_distribuzione"),
     {"Pompa a velocità costante", "Pompa a velocità variabile"}},
    {"ComboPotenzaAuxEleCogenerazione(0)", "Tipo funzionamento ausiliari elettrici", Cogenerazione,
     Posizione("ComboPotenzaAuxEleCogenerazione(0)", "cogenerazione_tipo_funzionamento_ausiliari_elettrici"),
     {"A velocità costante", "A velocità variabile"}},
    {"Combo20", "Tipologia dei terminali", GeneratoreGenerali, Posizione("Combo20", "tipo_terminale", D::ZonaCombo9),
     {"Radiatori alta temperatura", "Radiatori bassa temperatura", "Ventilconvettori", "Pannelli radianti annegati",
      "Circuiti primari a temperatura costante", "Circuiti primari a temperatura variabile"}},
    {"Combo18", "Tipologia del bruciatore", Combustione, Posizione("Combo18", "tipo_bruciatore"),
     {"Atmosferico", "Ad aria soffiata"}},
    {"Combo19", "Ubicazione del generatore", Combustione, Posizione("Combo19", "ubicazione_generatore"),
     {"All'aperto", "In centrale termica", "Entro lo spazio riscaldato"}},
    {"ComboGeneratore(5)", "Tipologia", GeneratoreGenerali, Codice("ComboGeneratore(5)", "tipog", CodiciTipog),
     {"Generatore a combustione", "Pompa di calore", "Assente", "Pompa di calore + Generatore a combustione",
      "Generatore a biomasse", "Teleriscaldamento"}},
    {"ComboGeneratore(6)", "Fluido termovettore", GeneratoreGenerali,
     Codice("ComboGeneratore(6)", "fluido", CodiciFluido), {"Acqua", "Aria"}},
    {"ComboGeneratore(7)", "Tipo caldaia", Combustione, Posizione("ComboGeneratore(7)", "TipoCaldaia"),
     {"Standard", "A bassa temperatura", "A condensazione "}},
    {"Combo1", "Categoria (D.P.R. 412/93)", EdificioGenerali, Codice("Combo1", "categoria", {}),
     {"E.1(1) Ab. res. incl. collegi, carceri, conventi e caserme",
      "E.1(1) Ab. res. escl. collegi, carceri, conventi e caserme", "E.1(2) Abitaz. resid. con occupazione saltuaria",
      "E.1(3) Alberghi, pensioni ed attività similari", "E.2 Uffici e assimilabili",
      "E.3 Ospedali, cliniche o case di cura", "E.4(1) Cinema e teatri, sale di riunioni per congressi",
      "E.4(2) Mostre, musei e biblioteche, luoghi di culto", "E.4(3) Bar, ristoranti, sale da ballo",
      "E.5 Attività commerciali e assimilabili", "E.6(1) Piscine, saune e assimilabili",
      "E.6(2) Palestre e assimilabili", "E.6(3) Servizi di supporto alle attività sportive",
      "E.7 Attività scolastiche a tutti i livelli e assimilabili",
      "E.8 Attività industriali ed artigianali e assimilabili"},
     "Classificazione generale dell'edificio come all'art 3 del D.P.R. 412/93"},
    {"ComboGeneratore(4)", "Combustibile", Combustione, Posizione("ComboGeneratore(4)", "TipoCombustibile"),
     {"Metano", "GPL", "Gasolio"}},
    {"Combo1m", "Retino", SchedaMateriale, Posizione("Combo1m", "pattern", D::Strato),
     {"Nessuno", "Utente", "Acqua", "Amianto", "Aria", "Calcestruzzo", "Carta", "Fibre min.", "Impermeabilizzanti",
      "Intercapedini", "Intonaci", "Laterizi", "Legnami", "Mat.sfusi", "Plastiche", "Metalli", "Pannelli",
      "Porcellana", "Rocce", "Solai", "Vetro"}},
    // Step 11.
    {"ComboTipoACS", "Tipologia", ReteACS, Posizione("ComboTipoACS", "tipo_tubo", D::TubazioneACS),
     {"Distribuzione finale alle utenze", "Rete di ricircolo"}},
    {"Combo12", "Tipo locale non riscaldato", ReteRiscaldamento,
     Posizione("Combo12", "locale_non_riscaldato_tipo", D::Tubazione), TipiLocaleNonRiscaldato},
    {"Combo12ACS", "Tipo locale non riscaldato", ReteACS,
     Posizione("Combo12ACS", "locale_non_riscaldato_tipo", D::TubazioneACS), TipiLocaleNonRiscaldato},
    {"Combo13", "Determinazione della temperatura media delle reti", ReteRiscaldamento,
     Posizione("Combo13", "temp_fluido_tipo", D::Tubazione),
     {"Radiatori alta temperatura (52 °C)", "Radiatori bassa temperatura (46 °C)", "Ventilconvettori (38 °C)",
      "Pannelli radianti annegati (27 °C)", "Circuiti primari a temperatura costante (70 °C)",
      "Determinazione analitica"}},
    {"Combo15", "Tipologia del sistema", ACS, Posizione("Combo15", "acqua_calda_tipo_sistema"),
     {"Installati prima dell'entrata in vigore della legge 373/76",
      "Inst. dopo L. 373/76 rete distr. parz. in amb. climatizzato",
      "Inst. dopo L. 373/76 rete distr. in amb. tot. climatizzato"}},
    {"Combo16", "Tipo di apparecchio", ACS, Posizione("Combo16", "acqua_calda_tipo_apparecchio"),
     {"Generatore a gas di tipo istantaneo tipo B con pilota", "Generatore a gas di tipo istantaneo tipo B senza pilota",
      "Generatore a gas di tipo istantaneo tipo C senza pilota", "Generatore a gas ad accumulo tipo B con pilota",
      "Generatore a gas ad accumulo tipo B senza pilota", "Generatore a gas ad accumulo tipo C senza pilota",
      "Bollitore elettrico ad accumulo", "Bollitori ad accumulo a fuoco diretto a camera aperta",
      "Bollitori ad accumulo a fuoco diretto a condensazione", "Impianto solare per ACS",
      "Integrato nel sistema di cogenerazione", "Pompa di calore per ACS",
      "Generatore a GPL di tipo istantaneo tipo C senza pilota"}},
    {"Combo17", "Serbatoio di accumulo", ACS, Posizione("Combo17", "acqua_calda_accumulo"),
     {"All'interno del generatore", "All'esterno del generatore"}},
    {"Combo32", "Serbatoio di accumulo inerziale", Biomasse,
     Posizione("Combo32", "biomasse_serbatoio_accumulo_inerziale"),
     {"All'interno del generatore", "All'esterno del generatore"}},
    // Step 14.
    {"Combo10", "Temperatura di ritorno nel mese più freddo", Rendimento, Nessuno("Combo10"),
     {"40", "50", "60", "> 60"}},
    // Step 15.
    {"Combo34", "Tipo di superficie dell'ambiente circostante", Fotovoltaico,
     Posizione("Combo34", "rinnovabili_fv_tipo_superficie"), TipiSuperficie},
    {"Combo35", "Tipologia di ventilazione dei moduli", Fotovoltaico,
     Posizione("Combo35", "rinnovabili_fv_tipo_ventilazione"),
     {"Moduli non ventilati", "Moduli moderatamente ventilati", "Moduli molto ventilati o con ventilazione forzata"}},
    {"Combo33", "Tipo di sistema", Solare, Posizione("Combo33", "rinnovabili_st_tipo_sistema"),
     {"Sistema collegato ad accumulo", "Sistema diretto (riscaldamento a pannelli)"}},
    {"Combo36", "Caratteristiche dei pannelli solari", Solare, Posizione("Combo36", "rinnovabili_st_tipo_collettore"),
     {"Collettori a tubi sottovuoto con assorbitore piano", "Collettori a tubi sottovuoto con assorbitore circolare",
      "Collettori piani vetrati", "Collettori non vetrati"}},
    {"Combo37", "Tipo di superficie dell'ambiente circostante", Solare,
     Posizione("Combo37", "rinnovabili_st_tipo_superficie"), TipiSuperficie},
    {"ComboTipologiaSistema", "Tipologia di sistema", PompaCalore,
     Posizione("ComboTipologiaSistema", "dati11300_3_ComboTipologiaSistema"),
     {"Ad espansione diretta \"aria-aria\" (raffreddate ad aria)",
      "Ad espansione diretta \"acqua-aria\" (raffreddate ad acqua)",
      "Sistemi idronici \"aria-acqua\" (raffreddati ad aria)", "Sistemi idronici \"acqua-acqua\" (raffreddati ad acqua)"}},
    {"ComboTipologiaMacchina", "Tipologia di macchina", PompaCalore,
     Posizione("ComboTipologiaMacchina", "dati11300_3_ComboTipologiaMacchina"),
     {"A compressione di vapore", "A motore endotermico"}},
    {"ComboTipologiaAzionamento", "Tipologia di azionamento", PompaCalore,
     Posizione("ComboTipologiaAzionamento", "dati11300_3_ComboTipologiaAzionamento"), {"Elettrico", "A gas"}},
    {"ComboVelocitaVentilatore", "Velocità del ventilatore", PompaCalore,
     Posizione("ComboVelocitaVentilatore", "dati11300_3_ComboVelocitaVentilatore"),
     {"Alta (nominale)", "Media", "Bassa"}},
    {"ComboFattoreSporcamento", "Fattore di sporcamento [m²K/kW]", PompaCalore,
     Posizione("ComboFattoreSporcamento", "dati11300_3_ComboFattoreSporcamento"),
     {"0,02202", "0,04403", "0,08806", "0,13209", "0,17612"}},
    {"Combo8(0)", "Modalità di funzionamento", Ventilazione,
     Posizione("Combo8(0)", "UTA_modalita_collegamento_combustione"), {"Continua", "Intermittente"}},
    {"Combo8(1)", "Modalità di funzionamento", Ventilazione, Posizione("Combo8(1)", "UTA_modalita_collegamento_PDC"),
     {"Continua", "Intermittente"}},
    {"ComboVel(0)", "Velocità di funzionamento", Ventilazione,
     Posizione("ComboVel(0)", "UTA_velocita_collegamento_combustione"), {"Costante", "Non costante"}},
    {"ComboVel(1)", "Velocità di funzionamento", Ventilazione, Posizione("ComboVel(1)", "UTA_velocita_collegamento_PDC"),
     {"Costante", "Non costante"}},
    {"comboCondotta", "Tipologia", SchedaCondotta, Posizione("comboCondotta", "tipologia", D::Condotta),
     {"Estrazione", "Immissione"}},
    {"ComboGeneratoreBiomasse", "Tipologia di generatore", Biomasse,
     Posizione("ComboGeneratoreBiomasse", "biomasse_tipologia_generatore"),
     {"Termocamini, termostufe e termocucine a caricamento manuale", "A caricamento manuale aspirati e con ventilatore",
      "A caricamento automatico con ventilatore - Fluido term. acqua",
      "A condensazione a caricamento automatico con ventilatore",
      "Caminetti, inserti a focolare chiuso, stufe e cucine a caricamento manuale",
      "A caricamento automatico con ventilatore  - Fluido term. aria"}},
    {"ComboGeneratoreBiomasseTemp", "Temperatura di ritorno in caldaia nel mese più freddo", Biomasse,
     Posizione("ComboGeneratoreBiomasseTemp", "biomasse_temperatura_ritorno"), {"40", "50", "60", ">60"}},
    {"ComboTele(0)", "Tipo combustibile", Teleriscaldamento,
     Posizione("ComboTele(0)", "teleriscaldamento_tipo_combustibile"),
     {"Gas naturale", "Olio combustibile ", "Rifiuti solidi urbani", "Biomassa", "Carbone"}},
    {"ComboTele(1)", "Ubicazione della sottostazione", Teleriscaldamento,
     Posizione("ComboTele(1)", "teleriscaldamento_ubicazione_sottostazione"),
     {"in centrale termica", "in ambiente riscaldato", "all'esterno"}},
    {"ComboTele(2)", "Tipo rete", Teleriscaldamento, Posizione("ComboTele(2)", "teleriscaldamento_tipo_rete"),
     {"ad acqua calda bassa temperatura", "ad acqua surriscaldata", "valore temp. media indicato"}},
    // Step 17.
    {"ComboSistemaControllo", "Sistema di controllo", Illuminazione,
     Posizione("ComboSistemaControllo", "ill_est_sistema_controllo"),
     {"Assenza di sistemi autom. di riduz. del flusso luminoso",
      "Presenza di sistemi autom. di riduz. del flusso luminoso"}},
    {"ComboTipoCoge", "Tipologia cogenerazione", Cogenerazione, Posizione("ComboTipoCoge", "cogenerazione_tipo_coge"),
     {"Motore a combustione interna", "Turbina a gas con compressore centrifugo", "Motore Stirling"}},
    {"ComboTipoCogeFunzionamento", "Tipologia funzionamento", Cogenerazione,
     Posizione("ComboTipoCogeFunzionamento", "cogenerazione_tipo_coge_funzionamento"),
     {"A carico nominale", "A carico variabile"}},
    {"ComboCogeTipoCurve", "Curve prestazionali", Cogenerazione,
     Posizione("ComboCogeTipoCurve", "cogenerazione_tipo_curve"),
     {"Standard (UNI TS 11300-4)", "Fornite dal costruttore"}},
    // Step 19.
    {"ComboAmbito2015", "Ambito di intervento", DatiGenerali, ConSeguito(Posizione("ComboAmbito2015", "ambito2015"), &ApplicaAmbitoIntervento),
     {"Nuova costruzione", "Edificio esistente (passaggio proprietà)", "Edificio esistente (locazione)",
      "Demolizione e ricostruzione", "Ampliamento", "Ristrutturazione importante di \"I livello\"",
      "Ristrutturazione importante di \"II livello\"", "Riqualificazione energetica", "Altro",
      "Sostituzione generatore", "Riqualificazione energetica + Sostituzione generatore",
      "Riqualificazione energetica + Ristrutt. imp. termico"}},
    {"ComboAscensore(0)", "Tipo illuminazione cabina", Trasporto,
     Posizione("ComboAscensore(0)", "trasporto_tipo_illuminazione_cabina"),
     {"Lampade ad incandescenza tradizionali", "Lampade fluorescenti tradizionali",
      "Lampade fluorescenti ad alta efficienza", "Lampade alogene", "Led"}},
    {"ComboAscensore(1)", "Numero ascensori con uguali caratteristiche", Trasporto,
     Posizione("ComboAscensore(1)", "trasporto_numero_ascensori"), NumeriAscensori},
    {"ComboAscensore(2)", "Tipologia comando", Trasporto, Posizione("ComboAscensore(2)", "trasporto_tipo_comando"),
     {"Relè", "Microprocessore"}},
    {"ComboAscensore(3)", "Tipologia ascensore", Trasporto, Posizione("ComboAscensore(3)", "trasporto_tipo_ascensore"),
     {"Elettrico a fune con contrappeso", "Elettrico a fune ad argano agganciato", "Idraulico"}},
};

} // namespace

// Stands outside the unnamed namespace because the header declares it extern; without that earlier
// declaration a const at this level would be private to the file. Its order has to follow the
// fifteen items of Combo1, one code for each, as the two are joined only by position.
const std::vector<const char *> CodiciCategoria(CategorieDPR412.begin(), CategorieDPR412.end());

// The static is filled on the first call and the same vector is returned afterwards, so references
// and row pointers taken from it stay valid until the program ends. Initialization of a local
// static is also guarded by the language when several threads make the first call together.
const std::vector<ListaFissa> &ListeFisseProgetto()
{
    // The table above is built before CodiciCategoria (defined after it), so the codes join it here.
    static const std::vector<ListaFissa> liste = [] {
        // Liste is const, so the codes have to be written into a copy. The item vectors are
        // duplicated, but the texts themselves are literals and are shared by both tables.
        std::vector<ListaFissa> l = Liste;
        // Names are compared as text because equal literals need not have equal addresses. Only
        // the Combo1 row is changed; ComboGeneratore(5), for example, keeps the span over its own
        // six codes. The new span points into CodiciCategoria, which is const and so never
        // reallocates its storage.
        for (ListaFissa &f : l)
            if (std::strcmp(f.lista, "Combo1") == 0)
                f.legame.codici = std::span<const char *const>(CodiciCategoria.data(), CodiciCategoria.size());
        // Handing the vector over does not disturb the spans, since they point to arrays outside
        // it.
        return l;
    }();
    return liste;
}

// Finds a row by its exact control name, index in brackets included. "ComboTele(1)" finds the
// substation list, while "ComboTele" finds nothing. Case counts too: "comboCondotta" begins with a
// small letter and has to be asked for that way. The name must be a valid C string, as it goes
// straight to strcmp.
const ListaFissa *TrovaListaFissa(const char *lista)
{
    // Iterates by reference so that the address returned is that of the lasting row and not of a
    // loop copy. It walks the completed table, hence a search for Combo1 also yields its codes.
    for (const ListaFissa &f : ListeFisseProgetto())
        if (std::strcmp(f.lista, lista) == 0)
            return &f;
    // A null result means that no fixed list has this name, and callers have to test for it before
    // using the row.
    return nullptr;
}
