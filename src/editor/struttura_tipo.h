// The structure-type editor without widgets: the layer commands, the layer card as bindings, the
// totals, resistance and section of a type, the window data of a glazed type and the archive search.
// The page (editor/ui/pagina_struttura) mirrors the card and answers PaginaStrutturaTipo; tests drive
// every rule here with a page of their own.
#pragma once

#include "model/libreria_tipi.h"

#include "model/legami.h"
#include "model/libreria.h"

#include <QImage>
#include <QString>
#include <QVariantMap>

#include <array>
#include <functional>
#include <optional>
#include <span>

class ElencoRetini;
struct DisegnoStruttura;
struct Legame;

// The layer card as its boxes show it: Text3(0)..Text3(9), the option pair Option1m, the hatch list
// Combo1m and the front-mass tick Check1m. `modificato` marks the boxes typed in since they were filled,
// so that a command's commit never re-reads a stored value from its rounded text.
struct SchedaStrato {
    QString Label4m;
    std::array<QString, 10> Text3{};
    std::array<bool, 10> modificato{};
    int Option1m = 0;                  // 0 "Conducibilità [W/m K]", 1 "Conduttanza [W/m² K]"
    int Combo1m = 0;                   // the hatch index, the layer's `pattern`
    bool Check1m = false;
};

// State of the layer editor over the shown type.
struct EditorStrati {
    int struttura = 0;                 // the type these layers belong to (the one last shown)
    // The layer count and the current layer (1..n; -1 when the list has no current row) are the
    // library's own, so its layer list and this editor see one state.
    int &numstrati_struttura_corrente = ::numstrati_struttura_corrente;
    int &strato_corrente = ::strato_corrente;
    Strato StratoSalvato;              // the current layer as it was last shown ("cancel")
    SchedaStrato scheda;
};
EditorStrati &StatoEditorStrati();

// The slot the card's layer bindings write into: the current layer while it is one of 1..n of the type
// shown, else 0 (a commit then writes nothing).
int SlotStratoCorrente();

// What the layer commands ask of the structure page.
class PaginaStrutturaTipo {
public:
    virtual ~PaginaStrutturaTipo() = default;
    virtual int StrutturaSelezionata() const = 0;
    // The project window's caption, for the confirmations' titles.
    virtual QString Didascalia() const = 0;
    // The list takes the focus when its tab is showing, so the card box being edited is left (and
    // committed) before a command runs.
    virtual void LasciaScheda() {}
    // Sorts the layers, refills the list and recomputes the totals and section.
    virtual void RiempiGrigliaStrati() = 0;
    // The list's current row, set without its row-change reaction.
    virtual void SelezionaRiga(int /*riga*/) {}
    // The layer area's tabs after the layer count changed.
    virtual void AggiornaSchedaMateriale() = 0;
    // The card's values were rewritten: the boxes show them again.
    virtual void SchedaCambiata() {}
    // The row of Materiali with that ID_materiale; nullopt when there is none.
    virtual std::optional<QVariantMap> Materiale(int id);
};

// ---- Layers ---------------------------------------------------------------------------------------

inline constexpr int MaxStratiEditor = MaxStratiTipo; // the file and the archive keep slots 1..12

// Runs the layer command `key` ("first", "prev", ... "down") on the shown type; another word does
// nothing.
void Funzioni2(const QString &key, PaginaStrutturaTipo &pagina);
// Shows layer strato_corrente in the card and takes the copy "cancel" puts back.
void MostraStratoCorrente(PaginaStrutturaTipo &pagina);
// The list's current row changed (a user's move or a right click on the row).
void CambioRigaStrati(int riga, PaginaStrutturaTipo &pagina);

// Commits box Text3(Index): 0..9 into the current layer, 10..19 into DatiProgetto. Answers the text the
// box then shows; outside a current layer the layer boxes store nothing.
QString Text3_LostFocus(int Index, const QString &testo);
// The bindings of Text3(0)..Text3(19) (index 1 and 2 are texts; index 3 is the conductivity binding,
// its conductance twin is LegameConduttanza).
std::span<const Legame> LegamiText3();
const Legame &LegameConduttanza();
// The card's label of box Text3(i), 0..9.
QString EtichettaText3(int indice);

// A hatch chosen in Combo1m: stored in the layer; a user's choice also marks the project modified.
void ScegliRetino(int indice, bool dallUtente);
// The front-mass tick clicked by the user.
void CliccaMassaFrontale(bool spuntata);
// The preview of hatch index `indice` for `strato`: nothing for 0, the layer's own picture for 1,
// hatch indice - 1 from 2 on.
QImage AnteprimaRetino(int indice, const Strato &strato, const ElencoRetini &retini);

// Moves the used layers of slots 1..12 to slots 1..n in their order (posizione = slot) and frees the
// rest; answers n.
int CompattaStrati(StrutturaEdiliziaTipo &tipo);

// ---- Totals and section ---------------------------------------------------------------------------

// R of the first n layers with both surface resistances; a result of 0 is reported in the status bar.
double CalcolaResistenzaStrati(const StrutturaEdiliziaTipo &tipo, int n);
// The totals of an opaque type with n layers: thickness and front mass (kept without layers), R and U.
void AggiornaTotaliOpaca(StrutturaEdiliziaTipo &tipo, int n);
// A glazed type: U from its windows, R = 1/U (0 when U is 0).
void AggiornaTrasmittanzaSerramento(int slot);

// The six total boxes: Text1(46), (49), (47), (48), (54), (55) in that order.
struct TestiTotali {
    QString trasmittanza, resistenza, spessore, massa, Ci, Yie;
};
TestiTotali TestiTotaliStruttura(const StrutturaEdiliziaTipo &tipo);

// The section of the first n layers, in the shared drawing of sections (empty without layers).
DisegnoStruttura DisegnoSezioneTipo(const StrutturaEdiliziaTipo &tipo, int n, const ElencoRetini &retini);
// The section of the first n layers in a picture of `dimensione`, in the user scale x 0..200 (left to
// right), y 100..0 (top to bottom); a null picture without layers.
QImage DisegnaSezioneStruttura(const StrutturaEdiliziaTipo &tipo, int n, QSize dimensione, const ElencoRetini &retini);
// The section of structure type `slot` drawn and kept, encoded, in SchemiStruttureTipo (emptied without
// layers); answers the picture.
QImage AggiornaSchemaStruttura(int slot, int n, QSize dimensione);

// ---- Opaque or glazed, windows --------------------------------------------------------------------

// Option11 clicked: 0 "Opaca", 1 "Vetrata". Switching to glazed gives the placed structures of the type
// whose Fc is 0 the Fc 1 (no movable shading). Marks the project modified.
void CambiaTipoStruttura(int slot, int indice);
// The tick of insulation from the inside or in a cavity, which raises the type's limits as a renovated
// element by 30 %; marks the project modified when it changed.
void CliccaIsolamentoInterno(int slot, bool spuntata);
// Option2 clicked: stores nserr; true when it changed (the project is then marked modified).
bool CambiaNumeroSerramenti(int slot, int nserr);

// A row of the window grid VSFlexGrid33.
struct RigaSerramento {
    int riga;
    const char *etichetta;             // column 0
    const char *formato;               // the cell
    const char *dialogo;               // the dialog asked by name
    const char *richiesta;             // inboxs' prompt
    int immagine;                      // inboxs' picture (1 window, 8 panel)
    DoveCampo dove;                    // the field (Serramento or PannelloSerramento), whose range the
    const char *elemento;              // ranges' table holds
    const char *nome;                  // status-bar label
    int genere;                        // 1 "a", 0 "o"
    bool cinqueValori;                 // the five dimensions go through the calculator
    int modoCalcolo;                   // ModoCalcoloInfisso; -1 none
    int rigaCorrente;                  // current row after the store; 0 keeps it
};
std::span<const RigaSerramento> RigheSerramento();
float &ValoreSerramento(StrutturaEdiliziaTipo &tipo, int riga, int finestra);
// The text of cell (riga, finestra) of a type's window grid (empty outside the windows in use).
QString TestoCellaSerramento(const StrutturaEdiliziaTipo &tipo, int riga, int finestra);

// A press on a value cell (riga 1..10, finestra 1..2) of the window grid: the row's dialog, the bounds,
// the store and the recomputed U. False when nothing was stored (a grid not editable, a column not in
// use, a cancelled dialog).
struct EsitoSerramento {
    bool memorizzato = false;
    int rigaCorrente = 0;
};
EsitoSerramento PremiGrigliaSerramenti(int slot, int riga, int finestra);
// "Scegli..." of the resistance between frames (0, dialog "gas") or of the closure (1, "tapparelle2").
bool ScegliResistenzaSerramento(int slot, int indice);

// ---- Lists and archive search ---------------------------------------------------------------------

// A right click on a library list: whether the pop-up opens and whether its delete entry is enabled.
struct MenuElencoTipi {
    bool apri = false;
    bool cancellaAbilitata = false;
};
MenuElencoTipi RegoleMenuElenco(int slotSelezionato, bool ponti);
// The bridge sheet's title.
QString TitoloPonteTipo(int slot);
// The structure sheet's title.
QString TitoloStrutturaTipo(int slot);

// The archive search by description: the search box, the query, the list for several hits, then
// `preleva` with the key taken. False when nothing was taken.
struct CondizioneRicercaTipi {
    QString condizione;                // SQL over fixed text, "?" for the bound values
    QVariantList valori;
};
CondizioneRicercaTipi CondizioneRicercaDescrizione(const QString &testo, bool esatta);
bool RicercaStruttura(const std::function<bool(int id)> &preleva);
bool RicercaPonte(const std::function<bool(int id)> &preleva);
