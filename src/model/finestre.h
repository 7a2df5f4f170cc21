// How model code reaches the main window. The model never includes a window header: the steps of a
// model routine that act on the main window's menus and buttons go through this interface, which the
// shell implements; tests install a recorder. The default does nothing. The project window has its
// own interface (finestra_progetto.h).
#pragma once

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
};

// The installed implementation, or a do-nothing default.
Finestre &finestre();
// Installs `f` (not owned); nullptr puts back the default.
void InstallaFinestre(Finestre *f);
