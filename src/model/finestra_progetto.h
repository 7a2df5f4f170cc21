// The project window as the rest of the program sees it: the writer, the calculation, the model and
// the main window ask this one interface. The project window installs itself once it exists; until
// then (and in tests that install nothing) a default answers that does nothing and has nothing typed.
// Lives in the model so that every floor above it may ask.
#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// Plant pages of the project window whose controls follow the page's "Impianto installato" check box.
enum class PaginaImpianto {
    SolareTermico,
    Fotovoltaico,
    Cogenerazione,
    Biomasse,
    Teleriscaldamento,
    UTA,
    ACS,
    Trasporto,
};

// Place and size of the project window and of its parts, in twips, as a new project lays it out.
struct DisposizioneFinestraProgetto {
    int alto = 0;
    int sinistra = 0;
    int altezza = 11208;
    int larghezza = 17598;
    int larghezzaAlbero = 3255;      // the tree; the splitter stands at its right edge
    int larghezzaDivisore = 60;      // the splitter; the page tab fills the rest of the window
};

// Position and size of the project window (twips) and its tree, as the project file keeps them.
struct GeometriaFinestraProgetto {
    double top = 0;
    double left = 0;
    double height = 0;
    double width = 0;
    double larghezzaAlbero = 0;
    int statoFinestra = 0;   // 0 normal, 1 minimised, 2 maximised
    QString nodoCorrente;    // key of the tree node shown; blank means none
};

// The window's layout as a project file holds it; a value the file lacks is absent.
struct LayoutFinestraLetta {
    std::optional<float> Top, Left, Width, Height;
    std::optional<float> LarghezzaAlbero;   // FormTreeViewWidth
    std::optional<QString> Nodo;            // FormTreeViewNode
    std::optional<int> WindowState;         // FormWindowState
};

class FinestraProgetto {
public:
    virtual ~FinestraProgetto() = default;

    // ---- Typed values ----
    // Commits every text box into the project, as leaving each box would (before a save or a
    // calculation, so that what the user typed last counts).
    virtual void ConfermaCampiProgetto() {}
    // Text of the box Text1(indice), untrimmed; nothing when no window shows it (the field then keeps
    // its value).
    virtual std::optional<QString> TestoCasella(int indice);
    // Date of the picker "Data di richiesta del titolo edilizio"; nothing without a window.
    virtual std::optional<QDate> DataRichiestaTitolo();
    // Empties every text box.
    virtual void SvuotaCaselleTestoProgetto() {}

    // ---- The window ----
    // Creates the window when none exists, without loading or showing it. The default creates it
    // through the creator (ImpostaCreatoreFinestraProgetto), if any, and hands the call on.
    virtual void CaricaFormProgetto();
    // Shows the window (creating it when needed) as a project loads; the default likewise.
    virtual void MostraFinestraProgetto();
    // Fills every control from the project.
    virtual void VisualizzaProgetto() {}
    // Enables or disables the button "Interventi migliorativi..." (off while a file loads).
    virtual void AbilitaInterventiMigliorativi(bool /*abilita*/) {}

    // ---- Geometry, tree and captions ----
    // Position, size, tree width, state and node shown, for the project file.
    virtual GeometriaFinestraProgetto GeometriaFinestra() { return {}; }
    // The layout of a new project.
    virtual void DisponiFinestraProgetto(const DisposizioneFinestraProgetto &) {}
    // The layout a loaded file saved (GeometriaFinestraLetta holds it within the main window).
    virtual void RipristinaLayoutFinestraProgetto(const LayoutFinestraLetta &) {}
    // Shows the page of the tree node with this key.
    virtual void AttivaNodo(const QString & /*nodo*/) {}
    virtual void ImpostaTitoloFinestraProgetto(const QString & /*titolo*/) {}
    // Captions of the generator tab, separated by "|".
    virtual void ImpostaSchedeGeneratore(const QString & /*schede*/) {}
    // Removes the picture of the header image.
    virtual void RimuoviImmagineFinestraProgetto() {}

    // ---- Pages ----
    // The plan page is the one shown (the drawing toolbar then stays on).
    virtual bool PaginaPianoVisibile() { return false; }
    // A new project's empty drawing on the plan page. The plan itself is started anew by the plan's
    // own share, window or not; this is the window's part of it.
    virtual void NuovoDisegnoProgetto() {}
    // Enables or disables the controls of a plant page from its check box.
    virtual void AggiornaPaginaImpianto(PaginaImpianto) {}
};

// The installed project window, or the do-nothing default.
FinestraProgetto &finestraProgetto();
// Installs `f` (not owned); nullptr puts back the default. The window takes itself back as it goes.
void InstallaFinestraProgetto(FinestraProgetto *f);
// Whether a project window is installed (not the default).
bool FinestraProgettoInstallata();
// How the project window comes into being: `crea` builds it, and the window installs itself. The
// composition root sets it; an empty function takes it away (no window is ever created then).
void ImpostaCreatoreFinestraProgetto(std::function<void()> crea);
