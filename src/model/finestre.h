// How model code reaches the windows. The model never includes a window header: the steps of a model
// routine that act on the main window or the project window go through this interface, which the shell
// and the project window implement; tests install a recorder. The default does nothing.
#pragma once

// Commands of the main window whose enabled state the model sets.
enum class Comando {
    menu_salva,            // "&Salva progetto"
    menu_salvan,           // "Salva progetto con n&ome..."
    mnuFileExportDeruvod,  // export for the previous program version
    menu_fabbisogno,       // "&Fabbisogno energetico e verifiche di Legge"
};

class Finestre {
public:
    virtual ~Finestre() = default;

    virtual void AbilitaComando(Comando, bool) {}
    // Enabled state as the window shows it; false when no main window exists.
    virtual bool ComandoAbilitato(Comando) const { return false; }
};

// The installed implementation, or a do-nothing default.
Finestre &finestre();
// Installs `f` (not owned); nullptr puts back the default.
void InstallaFinestre(Finestre *f);
