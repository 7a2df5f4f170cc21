// Typed fields as data. Every text box, list, tick, option array and date picker of an editing window
// is bound to one field of the project by a row of a table; one generic commit and one generic fill
// walk those rows, so no field has code of its own and a test drives the commit without a window.
#pragma once

#include <QString>

#include <span>
#include <utility>
#include <vector>

struct Campo;
enum class Forma : unsigned char;

// The control groups of text boxes; each family carries its differences (messages, undo texts,
// clipboard buttons).
enum class FamigliaCasella : unsigned char {
    Text1,             // general, building, plant and library-card fields
    TextAPE,           // certificate fields: always the signalling check with ending "o", round after
    TextDatiClimatici, // site codes: trimmed text only, no undo texts, no status panel, no buttons
};

// The record a bound field lives in, asked at commit time.
enum class DoveCampo : unsigned char {
    DatiProgetto,
    StrutturaSelezionata, // structure type shown on its card
    PonteSelezionato,     // bridge type shown on its card
    ThetaPint,            // the separate generator value
    DatiClimatici,        // the site record inside DatiProgetto
    // Records that become current on their own cards; until a card sets its slot, nothing is stored.
    ZonaCombo9,           // thermal zone chosen in the generator page's zone list
    Strato,               // current layer of the structure type shown
    Tubazione,            // current pipe of the heating network
    TubazioneACS,         // current pipe of the hot-water network
    Condotta,             // current duct
    // Records edited through the property sheets and grids only, named so that their ranges sit in
    // the ranges' table; no box is bound to them.
    StrutturaDisperdente,
    PonteDisperdente,
    ZonaTemperaturaCostante,
    ZonaNonRiscaldata,
    Serramento,           // a window's glazing and frame
    PannelloSerramento,   // a window's panel
    ZonaIlluminazione,    // a lighting zone, edited through its dialog
    UnitaApeConvenzionale, // a unit of the conventional certificate, edited through its dialog
};

enum class TipoLegame : unsigned char { Testo, Numero, Intero };
enum class ControlloLegame : unsigned char { Nessuno, Semplice, ConSegnale };
enum class ArrotondamentoIntero : unsigned char {
    PrimaDelControllo, // rounded down before the check
    DopoPari,          // the checked value rounded half to even when stored
};
enum class FiltroLegame : unsigned char { Nessuno, SenzaSegno, ConSegno };
enum class AllineamentoLegame : unsigned char { Sinistra, Destra, Centro };

// What the window shows again after a follow-up ran (flags).
enum RidisegnoLegame : unsigned {
    NessunRidisegno = 0,
    RidisegnaStruttureDisperdenti = 1, // the placed-structure and bridge sheets
    RidisegnaStrutturaSelezionata = 2, // the boxes of the structure-type card
    RidisegnaPompaCalore = 4,          // the heat pump's boxes and chart
    RidisegnaSorgenteFredda = 8,       // the cold source's temperature boxes, open by its mode
};

struct SeguitoLegame {
    void (*azione)() = nullptr;        // core action run after the value is stored
    unsigned ridisegno = NessunRidisegno;
};

struct Legame {
    FamigliaCasella famiglia = FamigliaCasella::Text1;
    int indice = 0;                    // index of the box in its family
    const char *elemento = nullptr;    // element name of the field (array element included)
    DoveCampo dove = DoveCampo::DatiProgetto;
    TipoLegame tipo = TipoLegame::Numero;
    bool taglia = true;                // texts: leading and trailing blanks removed when stored
    ControlloLegame controllo = ControlloLegame::Semplice;
    double minimo = 0;
    double massimo = 0;
    double (*massimoDaDati)() = nullptr; // a maximum read from the project at commit time
    const char *etichetta = "";        // status-bar label
    int genere = 0;                    // 1 feminine ending "a", otherwise "o"
    const char *modello = "";          // pattern the box is rewritten in after a commit
    const char *modelloVisualizza = nullptr; // pattern of the display, when another
    FiltroLegame filtro = FiltroLegame::Nessuno;
    int bit = 16;                      // integers: storage width
    ArrotondamentoIntero arrotonda = ArrotondamentoIntero::PrimaDelControllo;
    SeguitoLegame seguito{};
    bool (*guardia)() = nullptr;       // committed only while true
    int lunghezzaMassima = 0;          // 0: no limit
    AllineamentoLegame allineamento = AllineamentoLegame::Sinistra;
    const char *didascalia = nullptr; // caption beside the box on its page, when not the status label
    bool multiriga = false;            // a multi-line box with a vertical scroll bar
    int passo = 0;                     // the display step that shows it; 0: its page's own step
};

// A bound field found in its record: its address and how it is held.
struct CampoLegato {
    void *indirizzo = nullptr;
    Forma forma{};
};

// A numeric field's value (0 for a text), its store (integers truncated) and its text in a pattern (texts
// as stored).
double ValoreCampoLegato(const CampoLegato &c);
void ScriviCampoLegato(const CampoLegato &c, double v);
QString TestoCampoLegato(const CampoLegato &c, const char *modello);

// Slots of the records that are current on the window's cards (StrutturaSelezionata, PonteSelezionato,
// the current pipe, ...); the project window installs them, 0 until it does.
struct SlotCorrentiLegami {
    int (*slot)(DoveCampo dove) = nullptr;
};
void ImpostaSlotCorrentiLegami(SlotCorrentiLegami s);
int SlotCorrente(DoveCampo dove);

// The field of a binding in the open project; nullopt-like empty address when the element names no
// field of its record's table, or the record is not current (slot outside its table).
CampoLegato TrovaCampoLegato(DoveCampo dove, const char *elemento);
// Whether the element names a field of the table of its record (whatever slot is current).
bool ElementoRisolto(DoveCampo dove, const char *elemento);

// The family's differences applied: TextAPE always signals with ending "o" and rounds after.
Legame LegameEffettivo(const Legame &legame);

struct EsitoConferma {
    QString testo;                     // what the box shows afterwards
    bool memorizzato = false;          // a value reached the field
    unsigned ridisegno = NessunRidisegno;
};

// Commits what a box shows: status panel 1 emptied (not for the site codes), the text parsed, checked,
// held to its storage width, stored, the follow-up run; the answer is the text the box then shows. A
// text that is not a number keeps the field and shows its value again; a false guard, or a record not
// current, leaves box and field as they are.
EsitoConferma ConfermaCasellaEsito(const Legame &legame, const QString &testo);
QString ConfermaCasella(const Legame &legame, const QString &testo);
// Commits a value as the box would after reading it from its text: checked, held to its storage width,
// stored, the follow-up run; no text is written. False, storing nothing, for a text binding, a false
// guard or a record not current.
bool ConfermaValore(const Legame &legame, double valore);
// The field in its display pattern (texts as stored).
QString TestoCasella(const Legame &legame);

// Commits every (binding, text) pair in order with ConfermaCampiInCorso set (cleared again on every
// exit); answers the texts the boxes then show, in the same order.
std::vector<QString> ConfermaCampi(std::span<const std::pair<const Legame *, QString>> caselle);

// ---- Choice bindings ---------------------------------------------------------------------------------

enum class FormaScelta : unsigned char {
    Posizione, // the item's position from 0, -1 none
    Codice,    // a code of the table `codici` by position ("" none): categoria, tipog, fluido
    Spunta,    // tick 0/1
    Opzione,   // index of the chosen option button
    Data,      // date text "dd/MM/yyyy"
};

struct LegameScelta {
    const char *controllo = "";        // control name, "ComboGeneratore(5)"
    const char *elemento = nullptr;    // field element name; nullptr for a list that stores nothing
    DoveCampo dove = DoveCampo::DatiProgetto;
    FormaScelta forma = FormaScelta::Posizione;
    std::span<const char *const> codici{};
    void (*seguito)() = nullptr;
    bool seguitoInVisualizzazione = false; // the follow-up also runs when the display sets the control
    bool segnaInVisualizzazione = false;   // the display's own setting stores and marks modified
};

// The control's state from the field: a position (-1 none), a tick 0/1 or an option index. For dates
// see TestoDataScelta.
int PosizioneScelta(const LegameScelta &legame);
QString TestoDataScelta(const LegameScelta &legame);
// The control was set to `valore` (position, tick, option). A user's change stores it, marks the
// project modified and runs the follow-up; the display's own setting does so only as the binding says.
// False when nothing was stored.
bool ConfermaScelta(const LegameScelta &legame, int valore, bool dallUtente);
bool ConfermaDataScelta(const LegameScelta &legame, const QString &ddMMyyyy, bool dallUtente);

// ---- Pages -------------------------------------------------------------------------------------------

// One step on the way to a page: a tab control and its page.
struct PassoSchede {
    const char *schede;
    int pagina;
};

// State of the tab controls, asked by the enable rules: the page of a control, -1 when unknown.
using PaginaDiSchede = int (*)(const char *schede, const void *contesto);

struct RegolaAbilitazione {
    bool (*condizione)(PaginaDiSchede pagina, const void *contesto);
    std::span<const char *const> abilita{};
    std::span<const char *const> disabilita{};
    std::span<const char *const> mostra{};
    std::span<const char *const> nascondi{};
};

// A grid laid out from a table: one row per slot (library lists) or one column per slot with a row per
// property (zone and element sheets).
enum class OrientamentoGriglia : unsigned char { RigaPerSlot, ColonnaPerSlot };
enum class StileCella : unsigned char { Normale, Grassetto };

// A column of a list (row per slot) or a property row of a sheet (column per slot).
struct ColonnaGriglia {
    int posizione;                     // the column (list) or row (sheet) it fills
    const char *intestazione;
    int larghezza = 0;                 // twips; 0 leaves the grid's
    AllineamentoLegame allineamento = AllineamentoLegame::Destra;
    // The cell's text for a slot; a null text writes nothing (the cell keeps what it had).
    QString (*formattatore)(int slot) = nullptr;
    StileCella stile = StileCella::Normale;
    unsigned (*sfondo)(int slot) = nullptr; // 0xRRGGBB of the cell, or NessunoSfondo
    bool sempre = false;               // written for free slots too (the codes of the library lists)
};
inline constexpr unsigned NessunoSfondo = 0xFFFFFFFFu;

struct TabellaGriglia {
    const char *griglia;               // control name, "VSFlexGrid1"
    OrientamentoGriglia orientamento;
    int slot;                          // slots 1..slot
    bool (*usato)(int slot);
    std::span<const ColonnaGriglia> colonne; // in the order the cells are written
};

// The cells of slot `slot`, in the table's order: (row or column, text) with the style, for the rows or
// columns a used slot (or, for `sempre` entries, any slot) writes.
struct CellaSlot {
    int posizione;
    QString testo;
    StileCella stile;
    unsigned sfondo;
};
std::vector<CellaSlot> CelleSlot(const TabellaGriglia &tabella, int slot);

struct DescrizionePagina {
    const char *chiave;                // tree key of the page, "" when it has none
    std::span<const PassoSchede> percorso;
    std::span<const Legame> caselle{};
    std::span<const LegameScelta> scelte{};
    std::span<const TabellaGriglia *const> griglie{};
    std::span<const RegolaAbilitazione> regole{};
    int passoVisualizzazione = 0;      // the step of VisualizzaProgetto that fills it
};

// ---- The display as a table of steps ------------------------------------------------------------

struct PassoVisualizzazione {
    int numero;                        // 1..38
    const char *nome;                  // the page fill or routine the step runs
    void (*esegui)(void *finestra);
};

// Runs the steps in order with VisualizzazioneProgettoInCorso set from the first to the last (also when
// a step throws).
void EseguiPassiVisualizzazione(std::span<const PassoVisualizzazione> passi, void *finestra);

extern bool VisualizzazioneProgettoInCorso;
