// How model code reaches the windows. The model never includes a window header: the steps of a model
// routine that act on the main window or the project window go through this interface, which the shell
// and the project window implement; tests install a recorder. The default does nothing.
#pragma once

#include "model/finestra_progetto.h"

class QString;

// Commands of the main window whose enabled state or check mark the model sets.
enum class Comando {
    menu_salva,            // "&Salva progetto"
    menu_salvan,           // "Salva progetto con n&ome..."
    mnuFileExportDeruvod,  // export for the previous program version
    menu_fabbisogno,       // "&Fabbisogno energetico e verifiche di Legge"
    // Snap modes of the drawing, checked one at a time.
    mnuDisegnoSnapNessuno, // "Nessuno"
    mnuDisegnoSnapMedio,   // "Punto medio"
    mnuDisegnoSnapInter,   // "Intersezione"
    mnuDisegnoSnapCentro,  // "Centro (arco o circonferenza)"
    mnuDisegnoSnapPerp,    // "Perpendicolare"
    mnuDisegnoSnapFine,    // "Punto finale"
    // What the drawing shows besides its entities.
    mnuShowGrid,
    mnuShowAxes,
    mnuShowBasePoint,
    mnuShowLimits,
};

// The object name of the command's menu item, which is also its name in the enum.
const char *NomeComando(Comando c);

class Finestre {
public:
    virtual ~Finestre() = default;

    virtual void AbilitaComando(Comando, bool) {}
    // Enabled state as the window shows it; false when no main window exists.
    virtual bool ComandoAbilitato(Comando) const { return false; }
    virtual void SpuntaComando(Comando, bool) {}

    // The main window's state for a project without changes: closes the charts, results and report
    // windows, disables Save, Save As, the older-version export, the project menus, the drawing
    // toolbar and the Cut, Copy and Paste buttons.
    virtual void AggiornaPulsantiAppunti() {}

    // Creates the project window when none exists, without loading or showing it.
    virtual void CaricaFormProgetto() {}
    // Empties every text box of the project window.
    virtual void SvuotaCaselleTestoProgetto() {}
    // Captions of the project window's generator tab, separated by "|".
    virtual void ImpostaSchedeGeneratore(const QString &) {}
    virtual void DisponiFinestraProgetto(const DisposizioneFinestraProgetto &) {}
    // Shows the page of the project window's tree node with this key.
    virtual void AttivaNodo(const QString &) {}
    // Fills every control of the project window from the project.
    virtual void VisualizzaProgetto() {}
    virtual void ImpostaTitoloFinestraProgetto(const QString &) {}
    // Removes the picture of the project window's header image.
    virtual void RimuoviImmagineFinestraProgetto() {}
    // Starts an empty drawing in the project window (settings, standard layers, zoom to the limits)
    // and marks it new and unchanged.
    virtual void NuovoDisegnoProgetto() {}
    // Enables or disables the controls of a plant page from its check box.
    virtual void AggiornaPaginaImpianto(PaginaImpianto) {}
};

// The installed implementation, or a do-nothing default.
Finestre &finestre();
// Installs `f` (not owned); nullptr puts back the default.
void InstallaFinestre(Finestre *f);
